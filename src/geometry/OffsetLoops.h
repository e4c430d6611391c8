#pragma once
// Removal of the loops that a contour forms after every point was moved
// sideways by an offset distance: the moved contour crosses itself wherever
// the distance exceeds the radius of an inner bend or two parts of the contour
// come closer than twice the distance. Each self-crossing is classified by
// tracing the sub-contour that starts there; cuttable loops are cut one at a
// time, and the curve through the moved contour is rebuilt after every cut.
//
// Callers that attach data to the points are told of every inserted and
// removed point through the offset's callbacks; each may be null.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/OffsetCallbacks.h"
#include "geometry/SplinePos.h"

class CSFloatVectArray;
class CSpline;
class CXPointArray;

// Cuts the loops of the moved contour points (edited in place) until none
// that may be cut is left. source is the contour before the offset, distance
// the offset distance; rebuild rebuilds the joints of pair cuts, chains cuts
// chains of two and four reversed crossings. True when no cuttable loop is
// left; false after 1000 passes or when a pair cut failed, with every cut made
// so far kept. Loops holding a node with a start or end mark stay.
bool RemoveOffsetLoops(CSFloatVectArray& points, float distance, const CSFloatVectArray& source,
                       bool rebuild, bool chains, void* context,
                       OffsetPointInsertedFn pointInserted, OffsetPointsRemovedFn pointsRemoved,
                       OffsetRangeRemovedFn rangeRemoved);

// The class of a self-crossing of the moved contour, read from the sub-contour
// that starts there (the numbers are the classifiers' own). Only LoopEnd, Loop
// and ReversedLoop lead to a cut.
enum class OffsetCrossingClass : int {
    // The side readings of the sub-contour contradict each other: left alone.
    Undecided = 0,
    // Seen from the part of the contour that stays: where a loop ends, the
    // partner of a Loop crossing in a pair cut.
    LoopEnd = 1,
    // Opens a loop that folded over to the wrong side: cut, alone or with the
    // loop end that follows it.
    Loop = 2,
    // The sub-contour is the contour itself (or a part of it that stays).
    Kept = 3,
    // Opens a loop that runs against the contour's orientation: cut when it is
    // small, or with its partners in a chain of two or four.
    ReversedLoop = 4,
    // The sub-contour keeps the contour's side, but the crossing turns
    // towards the offset: left alone.
    KeptTurning = 5,
};

// The class of the crossing at a, whose other branch is b, on the open curve
// through points. crossings are all self-crossings of that curve,
// orientation is that of the source.
OffsetCrossingClass ClassifyOffsetCrossing(const CSFloatVectArray& points, const CSpline& curve,
                                           int orientation, float distance, const CSplinePos& a,
                                           const CSplinePos& b, const CXPointArray& crossings,
                                           const CSFloatVectArray& source);
// The classifiers for a curve closed within 5 % of its length and for an open
// one (LoopEnd, Loop and Kept only).
OffsetCrossingClass ClassifyCrossingClosed(const CSFloatVectArray& points, const CSpline& curve,
                                           int orientation, const CSplinePos& a,
                                           const CSplinePos& b, const CXPointArray& crossings,
                                           const CSFloatVectArray& source);
OffsetCrossingClass ClassifyCrossingOpen(const CSFloatVectArray& points, const CSpline& curve,
                                         float distance, const CSplinePos& a, const CSplinePos& b,
                                         const CXPointArray& crossings,
                                         const CSFloatVectArray& source);

// On which side of the source contour the part of the moved contour from the
// crossing point towards its far node lies, probed along probe: the
// orientation (-1, 0, +1) of the sub-contour of the source that the probe cuts
// off; 0 when nothing is cut off or the sub-contour holds a marked point.
int IsOnOffsetSide(const CSFloatVectArray& source, const CFloatVect& crossing,
                   const CFloatVect& farNode, const CFloatVect& probe, bool positive);

// Whether a cut of the loop of crossing (with the pair partner, or none) would
// remove a node with a start or end mark.
bool HasMarkedNodesInLoop(const CSFloatVectArray& points, const CXPoint& crossing,
                          const CXPoint* partner);

// Cuts the loop from the crossing's first position to its second (positions
// on curve, the open curve through points): the crossing becomes one corner
// node. curve is rebuilt through the points afterwards.
void CutOffsetLoop(CSFloatVectArray& points, CSpline& curve, const CXPoint& crossing,
                   int orientation, void* context, OffsetPointInsertedFn pointInserted,
                   OffsetRangeRemovedFn rangeRemoved);

// Cuts the two loops between the crossings x and z, which must lie in the
// order x first, z first, z second, x second along the curve, and joins the
// rest by two straight bridges between the crossing points (rebuilt along the
// source contour when rebuild is set). False, with nothing changed, when the
// order does not hold, and false when the joint rebuild gave up.
bool CutOffsetLoopPair(CSFloatVectArray& points, CSpline& curve, const CXPoint& x, const CXPoint& z,
                       const CSFloatVectArray& source, int orientation, float distance,
                       bool rebuild, void* context, OffsetPointInsertedFn pointInserted,
                       OffsetPointsRemovedFn pointsRemoved);

// A position after a node was inserted at (inserted.segment, inserted.t).
CSplinePos ShiftPosAfterInsert(const CSplinePos& pos, const CSplinePos& inserted);
// An index above the removed nodes first ... first + count - 1 goes down by
// count.
int ShiftIndexAfterRemove(int index, int first, int count);
