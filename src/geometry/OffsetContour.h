#pragma once
// Parallel offset of a contour: every point of a point list is pushed sideways
// along the normal of the curve through the points by a signed distance, in
// place. Corners get miter points on their outer side and are trimmed where the
// offset folds over itself on their inner side; points are inserted and
// dropped where a corner needs it, a closed contour is closed again and, on
// request, the loops that the moved contour forms are cut away.
//
// Side convention: a positive distance moves a point to the right of the
// direction of travel, along (t.y, -t.x) for a tangent t (y-up frame); a
// negative one to the left. A closed contour of orientation 1 (its area on the
// right-hand side, CSpline::GetOrientation) so shrinks for a positive distance
// and grows for a negative one; one of orientation -1 the other way round.
//
// Callers that attach data to the points are told of every inserted and
// removed point through callbacks; every callback may be null and receives the
// caller's context first.

#include <cstdint>
#include <vector>

#include "geometry/FloatVect.h"
#include "geometry/OffsetCallbacks.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"

class CSpline;

// Flags of OffsetContour.
namespace OffsetFlags {
// Kinks between a straight and a curved segment take the straight segment's
// normal instead of a joint; with the normal-only variant, the displacements
// are compared with their near neighbours only.
constexpr int Narrow = 0x01;
// Cut away the loops that the moved contour forms (RemoveOffsetLoops).
constexpr int RemoveLoops = 0x04;
// Options handed to the loop removal: rebuild the joints of pair cuts, and cut
// chains of crossings.
constexpr int RebuildJoints = 0x08;
constexpr int CutChains = 0x20;
// No point is inserted or dropped: every point moves from its place towards
// its offset position, and displacements that cross each other are shortened
// instead.
constexpr int NormalOnly = 0x10;
}  // namespace OffsetFlags

// The callbacks (the insert and remove ones are in OffsetCallbacks.h).
// `orientation` is the orientation of the curve through the untouched input
// (CSpline::GetOrientation of an open curve through it).
//
// Reserved for callers that update their per-point data at a corner: the
// offset accepts it but does not call it (the finished callback lists the
// corners). Its arguments would be the list, the corner's index and its moved
// point.
using OffsetCornerFn = void (*)(void* context, const CSFloatVectArray& points, int index,
                                const CFloatVect& point);
// The offset is done apart from the loop removal: the final list, the distance
// and the indices of the nodes that were treated as corners.
using OffsetFinishedFn = void (*)(void* context, const CSFloatVectArray& points, float distance,
                                  const CShortArray& corners);

// A point to insert in front of the node with the given index (numbered as in
// the input list).
struct OffsetJoinPoint {
    CFloatVect point;
    int16_t index = 0;
};
using OffsetJoinPointArray = std::vector<OffsetJoinPoint>;

// Moves the contour by distance (|distance| < 1.0 changes nothing). flags: see
// OffsetFlags. A contour whose ends lie within 10 of each other in both
// coordinates (with NormalOnly, only when its first point also carries the
// closed-contour bit) is closed: it is offset as a loop and closed again
// afterwards. *failed (when given) becomes false at the start and true when
// the loop removal gave up; the contour then holds every cut made so far.
// Lists of fewer than two points, and lists through which no curve can be
// built (a non-finite point, too many points), are left unchanged.
void OffsetContour(CSFloatVectArray& points, float distance, int flags, void* context,
                   OffsetPointInsertedFn pointInserted, OffsetPointsRemovedFn pointsRemoved,
                   OffsetRangeRemovedFn rangeRemoved, OffsetCornerFn corner,
                   OffsetFinishedFn finished, bool* failed);

// distance * (t.y, -t.x) / |t|: the right-hand normal of t for a positive
// distance, the left-hand one for a negative distance, |distance| long.
// (0, 0) for a zero or non-finite tangent.
CFloatVect GetOffsetVector(const CFloatVect& tangent, float distance);

// The steps of OffsetContour. Each works on node `node` of the input list
// `source` with the open curve `spline` through it and writes the moved point
// into `offset` (a list of the same size).

// A corner: trims its inner side when the offset folds there, else mitres it.
// inserts and drops are emptied first and receive the node's joins.
void JoinOffsetCorner(const CSpline& spline, const CSFloatVectArray& source,
                      CSFloatVectArray& offset, int node, float distance,
                      OffsetJoinPointArray& inserts, CShortArray& drops);
// The crossing of the two sides moved along their own normals, at most
// 3 * |distance| from the node; parallel sides leave offset[node] unchanged.
// At the seam of a closed source the other copy of the node follows.
void MiterOffsetCorner(const CSpline& spline, const CSFloatVectArray& source,
                       CSFloatVectArray& offset, int node, float distance);
// The inner side of a corner: offset[node] becomes the crossing of the two
// moved curves nearest to the corner; the nodes it cuts off go to drops and
// support points of curved segments to inserts. windowLo and windowHi (both
// >= 0, distances along spline) limit the search; -1 means no limit. False,
// with nothing changed, when the moved curves do not cross near the corner.
bool TrimInnerOffsetCorner(const CSpline& spline, const CSFloatVectArray& source,
                           CSFloatVectArray& offset, int node, float distance, double windowLo,
                           double windowHi, OffsetJoinPointArray& inserts, CShortArray& drops);
// A smooth node between a straight and a curved segment whose directions still
// differ (unit tangents t1 and t2): the crossing of the two moved tangent
// lines, at most 2.5 * |distance| from the node (and its seam copy, as for a
// miter); parallel lines leave offset[node] unchanged.
void JoinOffsetKink(const CSFloatVectArray& source, CSFloatVectArray& offset, int node,
                    float distance, const CFloatVect& t1, const CFloatVect& t2);
// Applies the joins collected over all corners to points (numbered as source):
// the inserts, then the drops, keeping corners in step and calling the
// callbacks for each change.
void InsertOffsetJoins(CSFloatVectArray& points, OffsetJoinPointArray& inserts, CShortArray& drops,
                       CShortArray& corners, const CSFloatVectArray& source, void* context,
                       OffsetPointInsertedFn pointInserted, OffsetPointsRemovedFn pointsRemoved);
// The normal-only variant: points[i] goes from source[i] towards moved[i], but
// a displacement that crosses another one ends 2 units before the crossing.
// With narrow only the near neighbours (i - 2 ... i + 1) are compared.
void LimitOffsetCrossings(CSFloatVectArray& points, const CSFloatVectArray& source,
                          const CSFloatVectArray& moved, bool narrow);
