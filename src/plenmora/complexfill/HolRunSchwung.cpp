// The swing of a centred run's path element. Every interior travel point
// moves sideways from the course, the side alternating from point to point,
// by the swing amount where the contour leaves room; a move that would make
// a neighbouring stitch leave the area or come nearer the contour than the
// smallest clearance (or than it already was) is halved until it fits.

#include "plenmora/complexfill/HolRunSchwung.h"

#include <algorithm>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/complexfill/HolRunPunkte.h"
#include "plenmora/complexfill/MittelVerlauf.h"
#include "plenmora/complexfill/MittelWegRecords.h"
#include "plenmora/curves/CurveElement.h"

namespace {

// The least clearance a swung point keeps, whatever is asked.
constexpr double kKleinsterAbstand = 1.0;
// A stitch may come this much nearer the contour than it was.
constexpr double kAbstandsSpiel = 0.1;
constexpr int kVersuche = 5;
// Mode of CSpline::IntersectLine: only the nearest hit ahead.
constexpr int kNaechsterTrefferVorn = 4;

CFloatVect AufLaengeEins(const CFloatVect& v) {
    const double l = v.GetLength();
    return l > 0.0 ? v * (1.0 / l) : CFloatVect();
}

// The distance from p to the contour in direction n (unit); -1 without a hit.
double Freiraum(const CCurveElement* kurve, const CFloatVect& p, const CFloatVect& n) {
    if (kurve == nullptr || kurve->m_pFirstRail == nullptr) {
        return -1.0;
    }
    CXSplineLineArray treffer;
    if (kurve->m_pFirstRail->IntersectLine(CFloatLine(p, p + n), kNaechsterTrefferVorn, treffer, 0,
                                           -1) < 0 ||
        treffer.GetSize() == 0) {
        return -1.0;
    }
    double h = -1.0;
    for (INT_PTR i = 0; i < treffer.GetSize(); ++i) {
        const double d = treffer.GetAt(i).distance;
        if (d > 0.0 && (h < 0.0 || d < h)) {
            h = d;
        }
    }
    return h;
}

}  // namespace

void SchwingeAbschnitt(CHolRunAbschnitt& e, double betrag, double abstand, int16_t vorzeichen,
                       uint8_t bVorzeichenHalten) {
    CHolRunPunktArray& T = e.m_HolRunPunkte;
    const INT_PTR n = T.GetSize();
    if (betrag == 0.0 || n < 3) {
        return;
    }
    const double c = std::max(abstand, kKleinsterAbstand);
    int16_t s = vorzeichen;
    if (bVorzeichenHalten == 0 && n % 2 == 0) {
        s = int16_t(-s);
    }
    e.m_StartSchwung = s;
    for (INT_PTR u = 1; u + 1 < n; ++u) {
        const CFloatVect d1 = AufLaengeEins(T.GetAt(u).m_Referenz - T.GetAt(u - 1).m_Referenz);
        const CFloatVect d2 = AufLaengeEins(T.GetAt(u + 1).m_Referenz - T.GetAt(u).m_Referenz);
        const CFloatVect summe = d1 + d2;
        // Turned by +90 degrees to the side of the sign.
        const CFloatVect richtung = AufLaengeEins(CFloatVect(-summe.y, summe.x) * double(s));
        CHolRunPunkt& q = T.ElementAt(u);
        const CFloatVect P = q.m_Punkt;
        const double h = richtung.GetLength() > 0.0 ? Freiraum(e.m_pKurve, P, richtung) : -1.0;
        const double o = h < 0.0 ? 0.0 : std::min(betrag, std::max(h - c, 0.0));
        if (o > 0.0) {
            const double D1 = GetStreckeRandAbstand(T.GetAt(u - 1), q, e.m_pKurve);
            const double D2 = GetStreckeRandAbstand(q, T.GetAt(u + 1), e.m_pKurve);
            CHolRunPunkt kandidat = q;
            double schritt = o;
            double versatz = o;
            for (int v = 0; v < kVersuche; ++v) {
                schritt *= 0.5;
                kandidat.m_Punkt = P + richtung * versatz;
                const CHolRunPunkt& vor = T.GetAt(u - 1);
                const CHolRunPunkt& nach = T.GetAt(u + 1);
                const bool schlecht = VerlaesstStreckeFlaeche(vor, kandidat, e.m_pKurve) ||
                                      VerlaesstStreckeFlaeche(kandidat, nach, e.m_pKurve) ||
                                      GetStreckeRandAbstand(vor, kandidat, e.m_pKurve) <
                                          std::min(c, D1 - kAbstandsSpiel) ||
                                      GetStreckeRandAbstand(kandidat, nach, e.m_pKurve) <
                                          std::min(c, D2 - kAbstandsSpiel);
                if (schlecht) {
                    versatz -= schritt;
                    continue;
                }
                q.m_Punkt = kandidat.m_Punkt;
                if (v == 0) {
                    break;
                }
                versatz = std::min(versatz + schritt, o);
            }
        }
        q.m_Abstand =
            GetMittelRandAbstand(q.m_Punkt, q.m_PosStart, q.m_PosEnde, e.m_pKurve, q.m_pBlock);
        e.m_EndSchwung = s;
        s = int16_t(-s);
    }
}
