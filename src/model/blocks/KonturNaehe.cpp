// The nearness searches between contours.

#include "model/blocks/KonturNaehe.h"

// The result is -1.0 and the three reference outputs are not written, so they still hold the
// caller's values.
double ContourClosestPoints(const CSFloatVectArray&, const CSFloatVectArray&, CFloatVect,
                            CFloatVect, double&, double&, double&) {
    return -1.0;
}

double ContourClosestPointsAlong(const CSFloatVectArray&, const CSFloatVectArray&, CFloatVect,
                                 CFloatVect, CFloatVect, double&, double&, double&) {
    return -1.0;
}

// As with the contour searches, -1.0 comes back with the hit point and parameter unchanged.
double SplineRayHit(const CSpline&, CFloatVect, CFloatVect, CFloatVect&, double&) {
    return -1.0;
}

void ContourSortHits(std::vector<KonturTreffer>&) {}
