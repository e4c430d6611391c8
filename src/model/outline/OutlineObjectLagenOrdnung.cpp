// The ladder order of a contour's stitch-direction curves and the placement
// of a curve across a tip or along a straight edge.
#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"

bool COutlineObject::IsLageOrderValid(CLageOutl*, CLageOutl*, const CSpline&) { return false; }

void COutlineObject::CleanupLagenListe(CLagenListe*, const CSpline&, bool, CLageOutl*,
                                       CLageOutl*) {}

bool COutlineObject::PlaceLageAtTip(const CSpline&, int16_t, const CFloatLine&, CSplinePos,
                                    CSplinePos, CSplinePos& first, CSplinePos& second) {
    first = CSplinePos(0.0, 0);
    second = CSplinePos(0.0, 0);
    return false;
}

bool COutlineObject::FindLageAlongEdge(int, CFloatVect, const CSpline&, int& first, int& second) {
    first = -1;
    second = -1;
    return false;
}
