#pragma once
// Analysis and cleaning of contours given as point lists with their point
// kinds: the nesting of two closed contours, a bounding rectangle, and a
// cleaning pipeline that removes near, collinear and redundant points, marks
// sharp corners and cuts out small loops where a contour crosses itself.
//
// Points with a start or end mark are never removed or moved by these passes.
//
// Keep flags: one byte per point of the list as it was when a pass started,
// 1 for a point that survived the pass and 0 for one that was removed.

#include "geometry/FloatRect.h"
#include "geometry/SFloatVectArray.h"
#include "platform/core/Types.h"
#include "platform/core/WordArrays.h"

// -1 when contour a lies inside contour b, 1 when b lies inside a, 0 when
// neither does (disjoint, crossing, or undecided). Both are read as closed.
int GetContourNesting(const CSFloatVectArray& a, const CSFloatVectArray& b);

// More than 2 points: the box of the curve through the points (closed when
// closed is non-zero), bulges of curved segments included. 1 or 2 points: the
// box spanned by the points. No points: all four coordinates 0.
CFloatRect GetContourBoundingRect(const CSFloatVectArray& points, int closed);

// For every point: kind = bits | (kind & ~mask). Clears kinds with bits 0, or
// sets a kind on every point.
void SetPointKinds(CSFloatVectArray& points, WORD bits, WORD mask);

// Folds the keep flags of one pass into the overall keep flags: the j-th
// surviving entry of overall becomes 0 when entry j of pass is 0. False for a
// null overall; false, with overall emptied, when pass is null or its size
// differs from the number of survivors in overall.
bool CombineKeepFlags(CByteArray* overall, const CByteArray* pass);

// The whole cleaning pipeline: sharp corners, near points (minDistance),
// sharp corners again, collinear points, points between corners (maxDeviation,
// minStraightLength) and, when loopTolerance is above 0, small loops. keepFlags,
// when given, ends up with one byte per point handed in. True when the list
// changed.
bool SimplifyContour(CSFloatVectArray& points, double minDistance, double maxDeviation,
                     double minStraightLength, double loopTolerance, CByteArray* keepFlags);

// Removes points closer than 0.1 to each other (keepFlags gets that pass's
// flags) and marks as corners the interior points where two straight segments
// turn by more than about 70 degrees. True when points were removed.
bool MarkSharpCorners(CSFloatVectArray& points, CByteArray* keepFlags);

// Removes interior points of straight runs whose direction stays within about
// 3.6 degrees of the last kept direction; never the first or last point, a
// corner or a marked point. True when points were removed.
bool RemoveCollinearPoints(CSFloatVectArray& points, CByteArray* keepFlags);

// Between consecutive corners, keeps only the points that the curve through
// the kept points misses by more than maxDeviation; the kept points' segments
// become straight when the stretch they replace holds a straight segment longer
// than minStraightLength, else curved. True when the list changed.
bool ReducePointsBetweenCorners(CSFloatVectArray& points, double maxDeviation,
                                double minStraightLength, CByteArray* keepFlags);

// Whether some segment r, from <= r < to, is straight and longer than
// minLength. False when from >= to.
bool HasLongStraightSegment(const CSFloatVectArray& points, int from, int to, double minLength);

// Cuts out, one at a time, the shorter piece at every crossing of the contour
// with itself and puts one corner point at the crossing. Stops, returning
// false, at a loop that is not small (more than an eighth of the rest) or that
// holds a marked point; the cuts made before stay. *changed (when given) tells
// whether anything was cut.
bool RemoveContourLoops(CSFloatVectArray& points, double tolerance, bool* changed,
                        CByteArray* keepFlags);
