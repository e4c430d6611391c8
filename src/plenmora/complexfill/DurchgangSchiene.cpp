// The rail fitting of a pass's index points: each index point moves along
// its row away from the side to which the skipped pass points bulge, so that
// the straight stitches keep their distance from the rail; at sharp turns an
// inner index point moves back along the pass where the stitch from the
// previous index point would cut the contour or come too near the rail.

#include <algorithm>
#include <cmath>

#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/complexfill/DurchgangPunkte.h"
#include "plenmora/complexfill/ULVerlauf.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/records/Durchgang.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// Bulges up to kMinBauch count as none; a side whose clearance exceeds
// kFreiAnteil x RunAbst needs no shift.
constexpr double kMinBauch = 0.1;
constexpr double kFreiAnteil = 0.98;
// The extra shift beyond the bulge: twice a bulge below kKleinerBauch, the
// bulge itself below kMittlererBauch, half a larger one; at most kMaxExtra.
constexpr double kKleinerBauch = 1.0;
constexpr double kMittlererBauch = 2.0;
constexpr double kMaxExtra = 3.0;
// An index point that moved by more than this gets its edge distance anew.
constexpr double kMinVerschiebung = 0.1;
// The move back at a turn: at most kMaxRueckweg and half the next step,
// scaled by the sine of turns below kRechterWinkel; the least rail distance
// is kMinRandAnteil of the edge distance (kSpitzGrund - kSpitzSinus x sine
// of it at such turns), never below kMinRand.
constexpr double kMaxRueckweg = 4.0;
constexpr double kRechterWinkel = 90.0;
constexpr double kGradInRad = 0.017453292519944444;
constexpr double kMinRandAnteil = 0.3;
constexpr double kSpitzGrund = 0.9;
constexpr double kSpitzSinus = 0.6;
constexpr double kMinRand = 1.5;
constexpr int kHalbierungen = 5;
// A move shorter than kFreiFaktor x edge distance - kFreiAbzug cannot reach
// the contour.
constexpr double kFreiFaktor = 0.9;
constexpr double kFreiAbzug = 1.0;
constexpr int kStreckenSchnitt = 1;

// The largest distances of the pass points strictly between i and j from the
// line P(i)-P(j), on its negative and its positive side, each dropped when
// the rail of that side is far enough from the segment.
double Bauch(const CDurchgang& dg, const CSubBlockListOutl* liste, int32_t i, int32_t j,
             double x) {
    const CFloatLine linie(dg.P(i), dg.P(j));
    const CFloatVect r = linie.GetDirection();
    double a = 0.0;
    double b = 0.0;
    for (int32_t k = i + 1; k < j; ++k) {
        const double d = linie.GetDistanceToLine(dg.P(k));
        const double kreuz = r.Cross(dg.P(k) - dg.P(i));
        if (kreuz < 0.0) {
            a = std::max(a, d);
        } else if (kreuz > 0.0) {
            b = std::max(b, d);
        }
    }
    const CDurchgangPunkt& pi = dg.m_Punkte.GetAt(i);
    const CDurchgangPunkt& pj = dg.m_Punkte.GetAt(j);
    if (a > kMinBauch &&
        GetSeitenFreiraum(dg.m_Richtung > 0, false, pi, pj, dg.m_pKurve, liste) > kFreiAnteil * x) {
        a = 0.0;
    }
    if (b > kMinBauch &&
        GetSeitenFreiraum(dg.m_Richtung <= 0, false, pi, pj, dg.m_pKurve, liste) > kFreiAnteil * x) {
        b = 0.0;
    }
    return a - b;
}

double Schienenabstand(const CDurchgangPunkt& p, bool seiteA, const CFloatVect& q,
                       const CCurveElement* k, const CSubBlockListOutl* liste) {
    return GetSeitenAbstand(seiteA, q, p.m_Pos1, p.m_Pos2, p.m_Ende1, p.m_Ende2, k, liste);
}

// Whether the index point keeps its own point at a pass end: X comes within m
// of the neighbouring pass's end point E while its own point is farther.
bool BleibtAmEnde(const CFloatVect& X, const CFloatVect& eigen, const CFloatVect& E, double m) {
    const double dx = (X - E).GetLength();
    return dx < m && (eigen - E).GetLength() > dx;
}

}  // namespace

CFloatVect GetSchienenVersatz(const CDurchgang& dg, const CSubBlockListOutl* liste, int32_t r,
                              int32_t j, const double* ein, int32_t n, double x, double* aus) {
    const int32_t letzter = int32_t(dg.m_Punkte.GetUpperBound());
    double f = 0.0;
    if (n >= 0 && n <= letzter && r < n) {
        f = Bauch(dg, liste, r, n, x);
    }
    double g = 0.0;
    if (ein != nullptr) {
        g = *ein;
    } else if (j >= 0 && j < r) {
        g = Bauch(dg, liste, j, r, x);
    }
    if (aus != nullptr) {
        *aus = f;
    }
    double e = 0.0;
    if (r == 0) {
        e = f;
    } else if (r == letzter) {
        e = g;
    } else if ((f < 0.0 && g > 0.0) || (f > 0.0 && g < 0.0)) {
        e = f + g;
    } else {
        e = std::abs(f) > std::abs(g) ? f : g;
    }
    const CFloatVect P = dg.P(r);
    if (e == 0.0) {
        return P;
    }
    if (dg.m_Richtung < 0) {
        e = -e;
    }
    const CDurchgangPunkt& pr = dg.m_Punkte.GetAt(r);
    const bool zuEnde1 = e < 0.0;
    e = std::abs(e);
    const CFloatVect zu = (zuEnde1 ? pr.m_Ende1 : pr.m_Ende2) - P;
    const double h = 0.5 * zu.GetLength();
    const double e1 = std::min(e, h);
    double o = e1 < kKleinerBauch ? 2.0 * e1 : (e1 < kMittlererBauch ? e1 : 0.5 * e1);
    o = std::min(o, kMaxExtra);
    const double t = e1 + o;
    if (zu.GetLength() == 0.0 || t == 0.0) {
        return P;
    }
    CFloatVect s = zu * (t / zu.GetLength());
    if (t > kMinVerschiebung && Schienenabstand(pr, zuEnde1, P + s, dg.m_pKurve, liste) < x) {
        s = zu * (e1 / zu.GetLength());
    }
    return P + s;
}

void LegeDurchgangAnSchiene(CDurchgang& dg, double m, double x, const CSubBlockListOutl* liste,
                            const CDurchgang* vorher, const CFloatVect* q, const CDurchgang* nachher,
                            const CFloatVect* start) {
    CDurchgangIndexPunktArray& ip = dg.m_IndexPunkte;
    if (ip.GetSize() < 2) {
        return;
    }
    const INT_PTR letzter = ip.GetUpperBound();
    double getragen = 0.0;
    int32_t c = -1;
    for (INT_PTR i = 0; i <= letzter; ++i) {
        const int32_t r = ip.GetAt(i).m_Index;
        if (r < 0 || r > dg.m_Punkte.GetUpperBound() ||
            (i < letzter && ip.GetAt(i + 1).m_Index == -1)) {
            getragen = 0.0;
            continue;
        }
        const int32_t n = i < letzter ? ip.GetAt(i + 1).m_Index : -1;
        double neu = 0.0;
        CFloatVect X = GetSchienenVersatz(dg, liste, r, c, &getragen, n, x, &neu);
        CDurchgangIndexPunkt& p = ip.ElementAt(i);
        const CFloatVect eigen = p.m_Punkt.m_Punkt;
        // At the pass's ends the point stays where it is when the shift
        // would bring it onto the neighbouring pass.
        const auto amEnde = [&](const CDurchgang* anderer, bool ersterPunkt, const CFloatVect* ort) {
            if (anderer != nullptr) {
                if (anderer->m_Punkte.IsEmpty()) {
                    return true;
                }
                const CFloatVect E =
                    ersterPunkt ? anderer->P(anderer->m_Punkte.GetUpperBound()) : anderer->P(0);
                return BleibtAmEnde(X, eigen, E, m);
            }
            return ort == nullptr || BleibtAmEnde(X, eigen, *ort, m);
        };
        if ((i == 0 && amEnde(vorher, true, q)) || (i == letzter && amEnde(nachher, false, start))) {
            X = eigen;
        }
        if ((eigen - X).GetLength() > kMinVerschiebung) {
            const double a = Schienenabstand(p.m_Punkt, dg.m_Querkante == 1, X, dg.m_pKurve, liste);
            p.m_Abstand = a;
            p.m_Punkt.m_Abstand = a;
        }
        p.m_Punkt.m_Punkt = X;
        c = r;
        getragen = neu;
    }
}

void GlaetteDurchgang(CDurchgang& dg, const CSubBlockListOutl* liste, double x) {
    CDurchgangIndexPunktArray& ip = dg.m_IndexPunkte;
    if (ip.GetSize() <= 2) {
        return;
    }
    int32_t p = ip.GetAt(0).m_Index;
    for (INT_PTR i = 1; i + 1 < ip.GetSize(); ++i) {
        const int32_t k = ip.GetAt(i).m_Index;
        const int32_t n = ip.GetAt(i + 1).m_Index;
        double e = -1.0;
        const CFloatVect neu =
            PasseIndexPunktAnEcke(dg, k, p, n, liste, ip.GetAt(i).m_Punkt.m_Punkt, x, &e, nullptr);
        CDurchgangIndexPunkt& ipk = ip.ElementAt(i);
        ipk.m_Punkt.m_Punkt = neu;
        if (e != -1.0) {
            ipk.m_Abstand = e;
            ipk.m_Punkt.m_Abstand = e;
        }
        p = k;
    }
}

CFloatVect PasseIndexPunktAnEcke(CDurchgang& dg, int32_t k, int32_t p, int32_t n,
                                 const CSubBlockListOutl* liste, const CFloatVect& q0, double x,
                                 double* abstand, double* verhaeltnis) {
    if (abstand != nullptr) {
        *abstand = -1.0;
    }
    if (verhaeltnis != nullptr) {
        *verhaeltnis = 1.0;
    }
    const int32_t letzter = int32_t(dg.m_Punkte.GetUpperBound());
    if (k < 0 || p < 0 || n < 0 || k > letzter || p > letzter || n > letzter) {
        return q0;
    }
    const CFloatVect v = dg.P(n) - dg.P(k);
    const CFloatVect w = dg.P(k) - dg.P(p);
    const double A = std::abs(v.GetAngleTo(w));
    const CDurchgangPunkt& pk = dg.m_Punkte.GetAt(k);
    const double kante = pk.m_Abstand;
    const double lv = v.GetLength();
    if (kante == -1.0 || lv == 0.0) {
        return q0;
    }
    double G = std::min(kMaxRueckweg, 0.5 * lv);
    const double sinA = std::sin(A * kGradInRad);
    if (A < kRechterWinkel) {
        G *= sinA;
    }
    bool seiteA = w.Cross(v) < 0.0;
    if (dg.m_Richtung < 0) {
        seiteA = !seiteA;
    }
    const CFloatVect schritt = v * (G / lv);
    // The stitch from the previous index point to the point moved on by G.
    const CFloatVect gemerkt = pk.m_Punkt;
    dg.m_Punkte.ElementAt(k).m_Punkt = q0 + schritt;
    const bool feuert = IsKurveGeschnitten(dg.m_Punkte.GetAt(p), dg.m_Punkte.GetAt(k), dg.m_pKurve) ||
                        IsZuNahAmRand(dg, dg.m_Punkte, liste, p, k, x);
    dg.m_Punkte.ElementAt(k).m_Punkt = gemerkt;
    if (!feuert) {
        return q0;
    }
    double L = A < kRechterWinkel ? (kSpitzGrund - kSpitzSinus * sinA) * kante : kMinRandAnteil * kante;
    L = std::max(L, kMinRand);
    const CDurchgangPunkt& pkk = dg.m_Punkte.GetAt(k);
    const auto messen = [&](const CFloatVect& q) {
        return Schienenabstand(pkk, seiteA, q, dg.m_pKurve, liste);
    };
    const double d0 = messen(q0);
    if (d0 < L) {
        return q0;
    }
    CFloatVect ergebnis = q0 - schritt;
    double e = 0.0;
    if (G <= kMinVerschiebung) {
        e = d0;
    } else {
        const double d1 = messen(ergebnis);
        const CDurchgangIndexPunkt ohneIndex(pkk, -1);
        if (d1 >= L && !IsVerschiebungGeschnitten(dg.m_pKurve, ohneIndex, ergebnis)) {
            e = d1;
        } else {
            CFloatVect best = q0;
            double bestD = d0;
            CFloatVect aktuell = ergebnis;
            double aktuellD = d1;
            CFloatVect u = ergebnis - q0;
            for (int i = 0; i < kHalbierungen; ++i) {
                u = u * 0.5;
                if (aktuellD >= L && !IsVerschiebungGeschnitten(dg.m_pKurve, ohneIndex, aktuell)) {
                    best = aktuell;
                    bestD = aktuellD;
                    aktuell = aktuell + u;
                } else {
                    aktuell = aktuell - u;
                }
                aktuellD = messen(aktuell);
            }
            ergebnis = best;
            e = bestD;
        }
    }
    if (abstand != nullptr) {
        *abstand = e;
    }
    if (verhaeltnis != nullptr && G > 0.0) {
        *verhaeltnis = (ergebnis - q0).GetLength() / G;
    }
    return ergebnis;
}

bool IsVerschiebungGeschnitten(const CCurveElement* kurve, const CDurchgangIndexPunkt& punkt,
                               const CFloatVect& ziel) {
    const CFloatVect z = punkt.m_Punkt.m_Punkt;
    if ((ziel - z).GetLength() <= kFreiFaktor * punkt.m_Punkt.m_Abstand - kFreiAbzug) {
        return false;
    }
    if (kurve == nullptr || kurve->m_pFirstRail == nullptr) {
        return false;
    }
    CXSplineLineArray schnitte;
    return kurve->m_pFirstRail->IntersectLine(CFloatLine(z, ziel), kStreckenSchnitt, schnitte, 0,
                                              -1) >= 0 &&
           schnitte.GetSize() > 0;
}
