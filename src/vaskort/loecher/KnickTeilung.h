#pragma once
// Helpers the two splits at a sharp bend share: the rays from the apex, the
// marks of a cut edge and the renumbering of positions for a piece's start.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/SFloatVect.h"
#include "geometry/Spline.h"
#include "geometry/SplinePos.h"
#include "vaskort/konturen/Lage.h"

class CKontur;
class CMittelLinienIntervall;

namespace knick {

// The start of a marked straight segment, and its end.
constexpr uint16_t kMarkeStart = 0x1000 | PointKind::Straight;
constexpr uint16_t kMarkeEnde = 0x2000;

// v turned by winkel degrees as the geometry's transform turns it.
CFloatVect Gedreht(CFloatVect v, double winkel);
// The nearest hit of the ray from a through a + r that is not a itself.
CSplinePos StrahlTreffer(const CSpline& kurve, CFloatVect a, CFloatVect r);
// The direction of the lines from the apex: across the corner layer at a
// corner apex (m the vector between the layers' b-ends), else the inward
// normal of the contour there.
CFloatVect SeitenRichtung(const CSpline& kurve, CFloatVect m, const CSplinePos& spitze, bool ecke);
// The ends of the first and last layer of an interval of kontur as the
// inner (a) and outer (b) ends of the first (f) and second (l) layer in the
// turn sense; false without those layers.
bool LagenEndenSuchen(const CKontur& kontur, const CMittelLinienIntervall& intervall,
                      bool positiv, CSplinePos& lb, CSplinePos& fb, CSplinePos& la,
                      CSplinePos& fa);
// The corner bit with the mark that the split set it.
void EckeMarkieren(CSFloatVect& p);
// A point starting a marked straight segment, made a cut corner.
void MarkeStartSetzen(CSFloatVect& p);
// A segment index of a contour that now starts at its former node start
// (n points before, the closing one included).
void NachNeuemStart(CSplinePos& p, int start, int n);

}  // namespace knick
