// Stitch-direction curves on a changed node list: node insertion and
// removal, thinning and simplification, invalid curves and replaced
// stretches.
#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"

// Keeps the curve lists as they are when the node list changes and answers each search for a
// curve's new ends with a refusal. The list methods have empty bodies; the search methods return
// false with their outputs set to CSplinePos(0.0, -1). No member is read or written, so the calls
// depend on no order.
void COutlineObject::ShiftLagenForInsertedPoint(CLagenListe*, const CSpline&, double, int) {}

void COutlineObject::ShiftLagenForRemovedPoint(CLagenListe*, const CSpline&, int) {}

void COutlineObject::ReanchorLagenListe(CSFloatVectArray*, const CSpline&, const CByteArray*,
                                        int16_t) {}

bool COutlineObject::MapLageToNewKontur(CSplinePos, CSplinePos, const CSpline&, const CSpline&,
                                        int16_t, const CByteArray&, CSplinePos& newStart,
                                        CSplinePos& newEnd) {
    // Both ends are overwritten even on a false result, so a caller that passes its current
    // positions as outputs must keep its own copy.
    newStart = CSplinePos(0.0, -1);
    newEnd = CSplinePos(0.0, -1);
    return false;
}

bool COutlineObject::RefindLageEnds(CSplinePos, CSplinePos, const CSpline&, const CSpline&,
                                    int16_t, bool, CSplinePos& newStart, CSplinePos& newEnd) {
    newStart = CSplinePos(0.0, -1);
    newEnd = CSplinePos(0.0, -1);
    return false;
}

bool COutlineObject::RefindLageEnd(CSplinePos, CSplinePos, const CSpline&, const CSpline&,
                                   int16_t, int, CSplinePos& out, int) {
    out = CSplinePos(0.0, -1);
    return false;
}

void COutlineObject::RemoveInvalidLagen() {}

void COutlineObject::RemoveLagenInKonturRange(CLagenListe*, const CSpline&, int, int) {}

bool COutlineObject::UpdateEndpunkt() { return false; }
