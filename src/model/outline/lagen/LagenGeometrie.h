#pragma once
// Small shared pieces of the direction-curve operations of the complex fill:
// the unset position, the crossing sense of a line at a contour, and the
// curve's two ends read on a spline. Internal to the outline sources.
#include <cstdint>
#include <vector>

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"
#include "geometry/VectorAngles.h"
#include "model/outline/lagen/LagenListe.h"

class CSpline;

namespace lagen {

// A position that names no place (segment -1).
inline CSplinePos Ungesetzt() { return CSplinePos(0.0, -1, 0); }
inline bool IstGesetzt(const CSplinePos& pos) { return pos.segment >= 0; }

// The line of direction d meets the contour with tangent T and enters the
// area (T x d against the orientation), or leaves it (T x d with it); both
// false for orientation 0.
inline bool IsEnteringCrossing(const CFloatVect& d, const CFloatVect& T, int16_t orientation) {
    return IsCrossOnOtherSide(T, d, orientation, false);
}
inline bool IsLeavingCrossing(const CFloatVect& d, const CFloatVect& T, int16_t orientation) {
    return IsCrossOnOrientedSide(T, d, orientation, false);
}
// Direction v at a contour node with incoming tangent `in` and outgoing
// tangent `out` points into the area.
inline bool IsDirectionIntoArea(const CFloatVect& v, const CFloatVect& in, const CFloatVect& out,
                                int16_t orientation) {
    return IsDirectionInsideCorner(v, in, out, orientation, false);
}

// Both ends of a curve, absolute on the spline; false for an invalid curve.
struct Enden {
    CSplinePos start;
    CSplinePos ende;
};
bool LeseEnden(CLageOutl& lage, const CSpline& spline, Enden& out);

// A relative t (fraction of a segment) from an absolute one; a segment of
// (nearly) no length gives 0 so that no quotient is ever NaN or infinite.
double RelativT(double t, double laenge);

// Absolute position at node k (t 0, segment k wrapped into the spline).
CSplinePos KnotenPos(const CSpline& spline, int k);
// Position at the end of segment k (wrapped): t = its length.
CSplinePos SegmentEndePos(const CSpline& spline, int k);
// k wrapped into 0 .. count - 1.
int Umlauf(int k, int count);

// The curves of a list in their order now, for walks that remove curves.
std::vector<CLageOutl*> Kurven(const CLagenListe& liste);
// Removes the curve from the list and deletes it.
void Entferne(CLagenListe& liste, CLageOutl* lage);

}  // namespace lagen
