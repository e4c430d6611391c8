#include "model/outline/konturen/EckpunktFang.h"

#include "geometry/Spline.h"
#include "geometry/VectorAngles.h"

namespace {

// A node is a corner when its turn exceeds these (unit cross products): the
// near snap takes only clear corners, the directed snap also gentle ones that
// the curve's line points at.
constexpr double kEckToleranzNah = 0.1;
constexpr double kEckToleranzRichtung = 0.5;
// The directed snap takes a corner only when the curve's line points at it
// within this angle (degrees) and the corner is at least this far from P.
constexpr double kRichtungsWinkel = 2.0;
constexpr double kMindestAbstand = 3.0;

bool IsEcke(const CSpline& spline, int knoten, double toleranz) {
    return spline.GetCornerTurn(knoten, toleranz) != 0;
}

int NextNode(const CSpline& spline, int segment) {
    const int count = spline.GetSegmentCount();
    const int next = segment + 1;
    return next >= count ? next - count : next;
}

// Whether the corner at `knoten` lies on the line from P in direction r, far
// enough away, and P is seen from it inside the area.
bool LiegtInRichtung(const CSpline& spline, int knoten, int16_t orientierung, const CFloatVect& P,
                     const CFloatVect& r) {
    const CFloatVect punkt = spline.GetPoint(0.0, knoten);
    const CFloatVect v = punkt - P;
    if (r.GetLineAngleTo(v) >= kRichtungsWinkel || v.GetLength() < kMindestAbstand) {
        return false;
    }
    const CFloatVect hinein = spline.GetSegmentEndTangent(knoten);
    const CFloatVect hinaus = spline.GetSegmentStartTangent(knoten);
    return IsDirectionInsideCorner(P - punkt, hinein, hinaus, orientierung, false);
}

}  // namespace

bool SnapToEckpunktNah(CSplinePos& pos, const CSpline& spline, double d) {
    if (spline.GetSegmentCount() == 0 || pos.segment < 0) {
        return false;
    }
    if (pos.t < d && IsEcke(spline, pos.segment, kEckToleranzNah)) {
        pos.t = 0.0;
        return true;
    }
    if (spline.GetSegmentLength(pos.segment) - pos.t < d) {
        const int next = NextNode(spline, pos.segment);
        if (IsEcke(spline, next, kEckToleranzNah)) {
            pos.t = 0.0;
            pos.segment = int16_t(next);
            return true;
        }
    }
    return false;
}

bool SnapToEckpunktRichtung(CSplinePos& pos, const CSpline& spline, int16_t orientierung,
                            const CFloatVect& P, const CFloatVect& r, const CSplinePos& grenze) {
    if (pos.t == 0.0 || spline.GetSegmentCount() == 0 || pos.segment < 0) {
        return false;
    }
    const int knoten = pos.segment;
    if (IsEcke(spline, knoten, kEckToleranzRichtung) &&
        (knoten != grenze.segment || pos.t < grenze.t) &&
        LiegtInRichtung(spline, knoten, orientierung, P, r)) {
        pos.t = 0.0;
        return true;
    }
    const int next = NextNode(spline, pos.segment);
    if (IsEcke(spline, next, kEckToleranzRichtung) && (next != grenze.segment || pos.t > grenze.t) &&
        LiegtInRichtung(spline, next, orientierung, P, r)) {
        pos.t = 0.0;
        pos.segment = int16_t(next);
        return true;
    }
    return false;
}
