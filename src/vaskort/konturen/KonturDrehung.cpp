// How a curve turns between two positions, summed to each side.

#include <cmath>

#include "vaskort/konturen/Kontur.h"

namespace {

// Nodes turning by more than this (cross product of the unit tangents) are
// corners for the turn sums.
constexpr double kDrehEcke = 0.1;
// A one-sided turn: the dominant side turns this much more than the other ...
constexpr double kEinseitigUeberschuss = 20.0;
// ... at least this much ...
constexpr double kEinseitigMindestens = 30.0;
// ... while the other side stays below this (degrees).
constexpr double kEinseitigHoechstens = 40.0;

// The argument is the difference of two directions, so one added turn is enough to make it
// non-negative: from 170 to -170 the difference is -340, which reads as a left turn of 20.
double Vollkreis(double winkel) {
    return winkel < 0.0 ? winkel + 360.0 : winkel;
}

// Takes the shorter way round: -340 becomes 20 and 200 becomes -160, while exactly 180 or -180
// stays as it is. A turn of more than half a circle therefore changes sign, so this is for
// stretches whose side is not known beforehand.
double Gefaltet(double winkel) {
    if (winkel > 180.0) {
        return winkel - 360.0;
    }
    if (winkel < -180.0) {
        return winkel + 360.0;
    }
    return winkel;
}

}  // namespace

// Gives 1 when b points to the right of a, -1 when it points to the left, and 0 when the two are
// parallel, whether they point the same way or opposite ways.
int16_t CKontur::Drehsinn(const CLage& a, const CLage& b) const {
    const double c = a.Richtung(*m_Kurve).Cross(b.Richtung(*m_Kurve));
    return c > 0.0 ? -1 : (c == 0.0 ? 0 : 1);
}

void CKontur::Drehsummen(const CSpline& kurve, CSplinePos a, CSplinePos b, double& rechts,
                         double& links) {
    rechts = 0.0;
    links = 0.0;
    const int n = kurve.GetSegmentCount();
    // Both sums are already zero here, so an invalid or empty range reads as no turn. A curve
    // without segments also leaves here, since a.segment >= n then holds.
    if (a.segment < 0 || b.segment < 0 || a.segment >= n || a.IsEqual(b)) {
        return;
    }
    if (b.segment >= n) {
        b = kurve.GetEndPos();
    }
    auto addiere = [&](double x) {
        if (x > 0.0) {
            links += x;
        } else {
            rechts += std::fabs(x);
        }
    };
    auto winkel = [&](double t, int segment) { return kurve.GetTangent(t, segment).GetAngle(); };
    auto kruemmung = [&](double t, int segment) { return kurve.GetCurvature(t, segment); };

    bool uebersprungen = false;
    int vorher = -1;
    int h = a.segment;
    for (int schritt = 0; schritt <= n; ++schritt) {
        const double t0 = schritt == 0 ? a.t : 0.0;
        const double laenge = kurve.GetSegmentLength(h);
        const double t1 = h == b.segment ? b.t : laenge;
        if (uebersprungen) {
            // Across the skipped segment: from where it began to here.
            const double tw = vorher == a.segment && schritt == 1 ? a.t : 0.0;
            addiere(Gefaltet(winkel(t1, h) - winkel(tw, vorher)));
            uebersprungen = false;
        } else {
            const int next = h + 1 < n ? h + 1 : 0;
            // Opposite curvature signs at the two ends mean that the segment bends both ways. A
            // curvature of zero at either end does not count as a flip.
            const bool kippt = kruemmung(0.0, h) * kruemmung(laenge, h) < 0.0;
            const bool kipptNaechstes =
                kruemmung(0.0, next) * kruemmung(kurve.GetSegmentLength(next), next) < 0.0;
            // An S-bend over this segment and the next is measured across
            // both, so that its wiggle adds no turn.
            if ((kippt && kipptNaechstes) ||
                (kippt != kipptNaechstes && kurve.GetCornerTurn(next, kDrehEcke) != 0)) {
                // Nothing is added yet. The next pass takes the change of direction from the start
                // of this segment to its own end, with the corner between them included:
                // directions of 10 and 30 give 20 to the left, however far the curve swung in
                // between.
                uebersprungen = true;
            } else {
                // Only a pass that begins on the node adds its corner, so a walk that starts
                // inside a segment leaves out the corner behind it.
                if (t0 == 0.0 && h != 0) {
                    const int16_t ecke = kurve.GetCornerTurn(h, kDrehEcke);
                    const double p = kurve.GetSegmentEndTangent(h).GetAngle();
                    const double q = winkel(0.0, h);
                    if (ecke < 0) {
                        links += Vollkreis(q - p);
                    } else if (ecke > 0) {
                        rechts += Vollkreis(p - q);
                    }
                }
                const double k0 = kruemmung(t0, h);
                const double k1 = kruemmung(t1, h);
                const double p = winkel(t0, h);
                const double q = winkel(t1, h);
                // One curvature sign at both ends fixes the side, so a turn beyond half a circle
                // keeps its size: from 0 to -160 with positive curvature is 200 to the left. With
                // mixed or zero signs the side is open and the shorter way decides.
                if (k0 > 0.0 && k1 > 0.0) {
                    links += Vollkreis(q - p);
                } else if (k0 < 0.0 && k1 < 0.0) {
                    rechts += Vollkreis(p - q);
                } else {
                    addiere(Gefaltet(q - p));
                }
            }
        }
        if (h == b.segment) {
            break;
        }
        vorher = h;
        h = h + 1 < n ? h + 1 : 0;
    }
}

// Uses the signs of Drehsinn, but weighs the whole stretch instead of its two end directions.
// Equal sums give 0, as does an invalid position.
int16_t CKontur::KurvenDrehsinn(const CSpline& kurve, CSplinePos a, CSplinePos b) {
    if (a.segment < 0 || b.segment < 0) {
        return 0;
    }
    double rechts, links;
    Drehsummen(kurve, a, b, rechts, links);
    return rechts > links ? 1 : (rechts < links ? -1 : 0);
}

// All three limits must hold: 45 against 20 degrees is one-sided, 45 against 30 fails on the
// difference of 15, and 65 against 42 fails because the weaker side is not below 40.
bool CKontur::IstEinseitigGedreht(const CSpline& kurve, CSplinePos a, CSplinePos b) {
    double r, l;
    Drehsummen(kurve, a, b, r, l);
    return (r - l > kEinseitigUeberschuss && r > kEinseitigMindestens &&
            l < kEinseitigHoechstens) ||
           (l - r > kEinseitigUeberschuss && l > kEinseitigMindestens && r < kEinseitigHoechstens);
}

// This is not the opposite of IstEinseitigGedreht: with 55 and 32 degrees both are true, and with
// 25 and 10 neither is.
bool CKontur::IstBeidseitigGedreht(const CSpline& kurve, CSplinePos a, CSplinePos b) {
    double r, l;
    Drehsummen(kurve, a, b, r, l);
    return r > kEinseitigMindestens && l > kEinseitigMindestens;
}
