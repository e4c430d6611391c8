#pragma once
// The extra chord at a curved cap of a complex-fill contour: where the
// contour bulges beyond the first or the last stitch-direction chord, the
// rows that fill the bulge need a chord of their own to follow.

#include "geometry/SFloatVectArray.h"

class CSpline;

// The cap is the contour from length von forward to length bis. When it lies
// more than tolerance from the straight line between its ends, the new chord
// is parallel to that line, three row spacings (zeilenAbstand; at least the
// tolerance) short of the cap's largest depth, or farther back, at most to
// half the depth, where a chord there would be too short or would miss a
// half of the cap; its ends lie on the two halves of the cap (ersteLaenge on
// the half after von, zweiteLaenge on the half before bis, each the crossing
// nearest to the deepest point). False, outputs -1.0, for a flat cap, no
// crossing on a half, or a chord shorter than the minimal stitch length.
bool BestimmeEndLagen(const CSFloatVectArray& points, const CSpline& contour, double von,
                      double bis, double tolerance, double zeilenAbstand, int minStichlaenge,
                      double& ersteLaenge, double& zweiteLaenge);
