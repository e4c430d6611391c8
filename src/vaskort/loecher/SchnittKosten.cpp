// The cost of a straight cut and the searches for the far end of a cut whose
// start is given: along a corner's edges, by walking along the target
// contour, and among the target's positions nearest to the start.

#include <cmath>
#include <cstdlib>

#include "geometry/FloatLine.h"
#include "geometry/TypedArrays.h"
#include "geometry/VectorAngles.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// A ray hit this near its start is the start itself; one this far is none.
constexpr double kStrahlMindestens = 1.0;
constexpr double kStrahlHoechstens = 1e7;
// The walk along the target starts with this step and ends once a step of
// at most kKleinsterSchritt would be halved.
constexpr double kStartSchritt = 100.0;
constexpr double kKleinsterSchritt = 10.0;
// Where the cut meets the target nearly along its tangent (sine below this)
// a cheaper place counts only at half the cost.
constexpr double kFlacherWinkel = 0.052;
// A cost this far above the best turns the walk back.
constexpr double kUmkehrFaktor = 1.2;
constexpr double kKeinBestes = 1e13;
// Near positions of the target are local minima of the distance within this
// factor.
constexpr double kNaheFaktor = 1.1;
// A near position farther than this is none.
constexpr double kFernGrenze = 1e8;
// Guard against a walk that keeps going back: far more steps than a walk of
// halving steps once around any contour takes.
constexpr int kHoechstSchritte = 200000;

double Drehwinkel(const CFloatVect& u, const CFloatVect& v) {
    double w = u.GetAngle() - v.GetAngle();
    if (w > 180.0) {
        w -= 360.0;
    } else if (w < -180.0) {
        w += 360.0;
    }
    return w;
}

bool Verschieden(const CFloatVect& a, const CFloatVect& b) {
    return a.x != b.x || a.y != b.y;
}

}  // namespace

double CKontur::SeitenKosten(bool seite, CFloatVect p, CFloatVect q, CFloatVect tinP,
                             CFloatVect toutP, CFloatVect tinQ, CFloatVect toutQ) const {
    const CFloatVect d = q - p;
    const double laenge = d.GetLength();
    const double w1 = seite ? Drehwinkel(tinP, d) : Drehwinkel(d * -1.0, toutP);
    const double w2 = seite ? Drehwinkel(d, toutQ) : Drehwinkel(tinQ, d * -1.0);
    double a = (std::fabs(w1) + std::fabs(w2)) / 90.0;
    // Concave ends make the cut cheaper, by as much as the cut leaves them
    // straight.
    double b = 0.0;
    if (Verschieden(tinP, toutP)) {
        const double x = Drehwinkel(tinP, toutP);
        if (x < 0.0) {
            b = std::fabs(x);
        }
        if (w1 < 0.0) {
            b -= std::fabs(w1);
        }
    }
    if (Verschieden(tinQ, toutQ)) {
        const double y = Drehwinkel(tinQ, toutQ);
        if (y < 0.0) {
            b += std::fabs(y);
        }
        if (w2 < 0.0) {
            b -= std::fabs(w2);
        }
    }
    if (m_WinkelLinear == 0) {
        a *= a;
    }
    return (8.0 * a + 1.0) * laenge / (4.0 * b / 360.0 + 1.0);
}

double CKontur::Verbindungskosten(CFloatVect p, CFloatVect q, CFloatVect tinP, CFloatVect toutP,
                                  CFloatVect tinQ, CFloatVect toutQ) const {
    return std::min(SeitenKosten(true, p, q, tinP, toutP, tinQ, toutQ),
                    SeitenKosten(false, p, q, tinP, toutP, tinQ, toutQ));
}

double CKontur::StrahlVerbindung(bool seite, CFloatVect p, CFloatVect tinP, CFloatVect toutP,
                                 int16_t& segment, double& t) const {
    segment = -1;
    t = 0.0;
    const CFloatVect durch = seite ? p + tinP : p - toutP;
    CXSplineLineArray treffer;
    m_Kurve->IntersectLine(CFloatLine(p, durch), 2, treffer, -1, -1);
    if (treffer.GetSize() == 0) {
        return -1.0;
    }
    int gewaehlt = 0;
    double naechster = -1.0;
    for (int i = 0; i < treffer.GetSize(); ++i) {
        const double abstand = (treffer.GetAt(i).point - p).GetLength();
        if (abstand > kStrahlMindestens && abstand < kStrahlHoechstens &&
            (naechster < 0.0 || abstand < naechster)) {
            naechster = abstand;
            gewaehlt = i;
        }
    }
    segment = treffer.GetAt(gewaehlt).segment;
    t = treffer.GetAt(gewaehlt).t;
    const CFloatVect q = m_Kurve->GetPoint(t, segment);
    const CFloatVect tangente = m_Kurve->GetTangent(t, segment);
    return Verbindungskosten(p, q, tinP, toutP, tangente, tangente);
}

double CKontur::BesteVerbindungsPosition(const CSpline& kurve, CFloatVect p, CFloatVect tinP,
                                         CFloatVect toutP, CSplinePos start, int16_t& segment,
                                         double& t) const {
    segment = -1;
    t = 0.0;
    const int n = kurve.GetSegmentCount();
    if (n == 0 || start.segment < 0 || start.segment >= n) {
        return -1.0;
    }
    const CFloatVect tin = Einheit(tinP);
    const CFloatVect tout = Einheit(toutP);
    const CFloatVect t0 = Einheit(kurve.GetTangentAtPos(start));
    bool vorwaerts = true;
    bool rueckwaerts = true;
    if (tin.Dot(t0) > 0.0 && tout.Dot(t0) < 0.0) {
        rueckwaerts = false;
    } else if (tin.Dot(t0) < 0.0 && tout.Dot(t0) > 0.0) {
        vorwaerts = false;
    }
    int stopSegment = -1;

    struct Ergebnis {
        double kosten = kKeinBestes;
        CSplinePos pos{0.0, -1};
    };
    auto gehen = [&](bool vor) {
        Ergebnis best;
        double schritt = kStartSchritt;
        CSplinePos x = start;
        // Moves x by the step; false when the walk leaves its stop segment.
        auto weiter = [&](bool imSegment) {
            if (vor) {
                x.t += schritt;
                while (x.t > kurve.GetSegmentLength(x.segment)) {
                    if (imSegment) {
                        x.t = kurve.GetSegmentLength(x.segment);
                        break;
                    }
                    if (x.segment == stopSegment) {
                        return false;
                    }
                    x.t -= kurve.GetSegmentLength(x.segment);
                    if (++x.segment >= n) {
                        x.segment = 0;
                        if (stopSegment < 0) {
                            stopSegment = start.segment;
                        }
                    }
                }
            } else {
                x.t -= schritt;
                while (x.t < 0.0) {
                    if (imSegment) {
                        x.t = 0.0;
                        break;
                    }
                    if (x.segment == stopSegment) {
                        return false;
                    }
                    if (--x.segment < 0) {
                        x.segment = int16_t(n - 1);
                        if (stopSegment < 0) {
                            stopSegment = start.segment;
                        }
                    }
                    x.t += kurve.GetSegmentLength(x.segment);
                }
            }
            return true;
        };
        for (int zaehler = 0; zaehler < kHoechstSchritte; ++zaehler) {
            const CFloatVect q = kurve.GetPointAtPos(x);
            const CFloatVect tangente = Einheit(kurve.GetTangentAtPos(x));
            const CFloatVect r = Einheit(q - p);
            const double u = std::fabs(tangente.Cross(r));
            if (IsVectorBetween(r, tout, tin * -1.0) &&
                IsVectorBetween(r * -1.0, tangente, tangente * -1.0)) {
                const double c = SeitenKosten(vor, p, q, tin, tout, tangente, tangente);
                if (c < best.kosten) {
                    if (u > kFlacherWinkel || c < best.kosten / 2.0) {
                        best.kosten = c;
                        best.pos = x;
                    }
                } else if (c > kUmkehrFaktor * best.kosten) {
                    if (schritt <= kKleinsterSchritt) {
                        break;
                    }
                    schritt /= 2.0;
                    x = best.pos;
                }
                if (!weiter(false)) {
                    break;
                }
            } else {
                if (schritt <= kKleinsterSchritt) {
                    break;
                }
                schritt /= 2.0;
                x = best.pos.segment >= 0 ? best.pos : start;
                if (!weiter(true)) {
                    break;
                }
            }
        }
        return best;
    };
    const Ergebnis vor = vorwaerts ? gehen(true) : Ergebnis();
    const Ergebnis zurueck = rueckwaerts ? gehen(false) : Ergebnis();
    const Ergebnis* gewaehlt = nullptr;
    if (vor.pos.segment >= 0 && vor.kosten < zurueck.kosten) {
        gewaehlt = &vor;
    } else if (zurueck.pos.segment >= 0 && zurueck.kosten < vor.kosten) {
        gewaehlt = &zurueck;
    }
    if (gewaehlt == nullptr) {
        return -1.0;
    }
    segment = gewaehlt->pos.segment;
    t = gewaehlt->pos.t;
    return gewaehlt->kosten;
}

bool CKontur::SucheGegenPosition(bool seite, CFloatVect p, CFloatVect tinP, CFloatVect toutP,
                                 CSplinePos& out) const {
    out = CSplinePos(0.0, -1);
    const CSpline& kurve = *m_Kurve;
    const int n = kurve.GetSegmentCount();
    if (n == 0) {
        return false;
    }
    CSPArray nahe;
    kurve.FindNearPositions(p, nahe, 0, 0.0, n - 1, kurve.GetSegmentLength(n - 1), kNaheFaktor);
    for (int i = 0; i < nahe.GetSize(); ++i) {
        const CSplinePos x = nahe.GetAt(i);
        const CFloatVect r = kurve.GetPointAtPos(x) - p;
        if (r.GetLength() >= kFernGrenze || !IsVectorBetween(r, toutP, tinP * -1.0)) {
            continue;
        }
        const CFloatVect tangente = kurve.GetTangentAtPos(x);
        if (x.t >= 1.0) {
            // p lies on the material side of the target.
            if (tangente.Cross(r) < 0.0) {
                continue;
            }
        } else {
            CFloatVect ein;
            EinlaufTangente(ein, x.segment);
            if (!IsVectorBetween(r * -1.0, tangente, ein * -1.0)) {
                continue;
            }
        }
        if ((seite ? tinP.Cross(r) : toutP.Cross(r)) < 0.0) {
            out = x;
        }
    }
    return out.segment >= 0;
}
