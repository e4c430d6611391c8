#pragma once
// Rebuilding the joint left by a pair cut of the offset loop removal.
//
// A pair cut on crossings X and Z joins the two remaining parts of an offset
// contour P by two straight bridges that run through the same two crossing
// points in opposite directions. Their end nodes are four indices into P:
//   a1 (X, first branch) -> b1 (Z, first branch)    the first bridge,
//   b2 (Z, second branch) -> a2 (X, second branch)  the second bridge.
// The rebuild leads the first bridge through the material of the source
// contour O and the middle of narrow channels, mirrors every point it inserts
// into the second bridge so that the second stays the exact reverse of the
// first, and finally pulls the two apart by one unit to each side.
//
// The four indices are updated in place by every insertion. A closed P (its
// last point repeating the first) is read as a ring, so that either bridge
// may run over the end of the list, as it does after a pair cut whose removal
// wrapped: a point that belongs between P's last distinct node and its first
// goes in just before the closing point. So no insertion ever changes P's
// first point or its closing copy, and an index handed in on the closing
// point comes back on the (new) closing point. When a separated bridge node
// is P's first point, the closing point moves with it.
//
// The indices must name two bridges of equal length lying in the order a1,
// b1, b2, a2 around a closed P, or, on an open P, a1 <= b1 and b2 <= a2 with
// neither bridge holding the other's inner nodes. Otherwise nothing changes
// and RerouteBridgeInside returns false.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/OffsetCallbacks.h"
#include "geometry/SFloatVectArray.h"

// Whether w points out of a contour of the given orientation (1: the area
// lies to the right of travel, -1: to the left) at a point with tangent t.
// False for orientation 0.
bool PointsOutOfContour(const CFloatVect& w, const CFloatVect& t, int orientation);

// The unit normal of t on the side opposite to an offset by distance: left of
// t for a positive distance, right for a negative one. (0, 0) for a zero t.
CFloatVect GetBridgeShift(const CFloatVect& t, float distance);

// Inserts, wherever the first bridge runs outside the source contour across
// a notch, a point halfway between the notch's deepest point and the wall
// opposite it, into both bridges. orientation is that of the source contour.
// False when more than 1000 segment tests were needed (the points inserted
// so far stay in P), when the list would outgrow 16-bit indices, or for
// indices that do not name two bridges (see above).
bool RerouteBridgeInside(CSFloatVectArray& points, int16_t* a1, int16_t* b1, int16_t* b2,
                         int16_t* a2, const CSFloatVectArray& source, int orientation,
                         void* context, OffsetPointInsertedFn pointInserted);

// Inserts, wherever a segment of the first bridge runs much closer to one
// wall of a channel of the source contour than to the other, the channel's
// middle there into both bridges. Stops after more than 100 insertions in a
// row.
void CenterBridgeInChannel(CSFloatVectArray& points, int16_t* a1, int16_t* b1, int16_t* b2,
                           int16_t* a2, const CSFloatVectArray& source, int orientation,
                           void* context, OffsetPointInsertedFn pointInserted);

// Moves each bridge by 1.0 to its own side opposite to the offset (distance
// is the offset's), so that the two coinciding bridges end up 2.0 apart.
void SeparateBridges(CSFloatVectArray& points, float distance, int16_t* a1, int16_t* b1,
                     int16_t* b2, int16_t* a2);
