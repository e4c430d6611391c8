// Stitch-direction curves carried over after a run of contour points was
// removed, inserted or replaced.
#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"

// Carries no curve across a removed, inserted or replaced run of contour points: the three list
// methods return without touching the arrays, and the three methods for a single curve return
// false. The latter first set both new ends to CSplinePos(0.0, -1), whatever positions, contours
// or point numbers come in. No member is used, so no order of calls is required.
void COutlineObject::ReanchorLagenForRemovedPoints(CSFloatVectArray*, const CSpline&, int16_t,
                                                   int, int) {}

void COutlineObject::ReanchorLagenForInsertedPoints(CSFloatVectArray*, const CSpline&, int,
                                                    const CSFloatVectArray&, int16_t) {}

void COutlineObject::ReanchorLagenForReplacedRange(CSFloatVectArray*, const CSFloatVectArray&,
                                                   int16_t, CSplinePos, CSplinePos, int, int) {}

bool COutlineObject::ReanchorLageRemovedPoints(CSplinePos, CSplinePos, CSplinePos& newStart,
                                               CSplinePos& newEnd, const CSpline&,
                                               const CSpline&, int16_t, const CLagenListe*, int,
                                               int) {
    // The old ends arrive by value and the new ones by reference, so on false the old pair is
    // intact unless the caller passes the same variables for both.
    newStart = CSplinePos(0.0, -1);
    newEnd = CSplinePos(0.0, -1);
    return false;
}

bool COutlineObject::ReanchorLageInsertedPoints(CSplinePos, CSplinePos, CSplinePos& newStart,
                                                CSplinePos& newEnd, const CSpline&,
                                                const CSpline&, int16_t, const CLagenListe*, int,
                                                int) {
    newStart = CSplinePos(0.0, -1);
    newEnd = CSplinePos(0.0, -1);
    return false;
}

bool COutlineObject::ReanchorLageReplacedRange(CSplinePos, CSplinePos, CSplinePos& newStart,
                                               CSplinePos& newEnd, const CSpline&,
                                               const CSpline&, int16_t, const CLagenListe*,
                                               CSplinePos, CSplinePos, int, int, int,
                                               CSplinePos) {
    newStart = CSplinePos(0.0, -1);
    newEnd = CSplinePos(0.0, -1);
    return false;
}
