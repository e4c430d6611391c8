// Stitch-direction curves carried over after one contour point was
// inserted, deleted or moved.
#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"

// Leaves the curve arrays unchanged after a single point was inserted, deleted or moved, and
// refuses to carry a curve over, since ReanchorLage returns false for any input.
void COutlineObject::ReanchorLagenForInsertedPoint(CSFloatVectArray*, const CSpline&, int,
                                                   int16_t) {}

void COutlineObject::ReanchorLagenForDeletedPoint(CSFloatVectArray*, const CSpline&, int) {}

void COutlineObject::ReanchorLagenForMovedPoint(CSFloatVectArray*, const CSpline&, int) {}

bool COutlineObject::ReanchorLage(CSplinePos, CSplinePos, CSplinePos& newStart,
                                  CSplinePos& newEnd, const CSpline&, const CSpline&, int16_t,
                                  const CLagenListe*, int, int) {
    // The outputs are replaced on false too, so an earlier position in them is lost.
    newStart = CSplinePos(0.0, -1);
    newEnd = CSplinePos(0.0, -1);
    return false;
}
