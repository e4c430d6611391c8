// The course curve of a course of the turning area underlay: a copy of the
// course's contour element whose direction lines take the underlay's row
// spacing and whose region is shrunk to the inner contour at the underlay
// edge distance; the rows are then moved onto that inner contour, so that
// every row ends on the contour the underlay keeps to.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/PointArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/complexfill/InnenKontur.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/ULBahn.h"

namespace {

// Halving searches for a row that meets the inner contour.
constexpr int kMaxHalbierungen = 7;
constexpr double kMinHalbSchritt = 1.0;
// Two ends of a row closer than this along the contour are spread apart by
// kSpreizung each; consecutive rows that overlap are pulled kRueckzug inside
// the previous row's interval.
constexpr double kMinPaarAbstand = 0.1;
constexpr double kSpreizung = 1.0;
constexpr double kRueckzug = 1.0;
constexpr double kNahFaktor = 1.1;

// The crossings of the line from a to b with the curve (the infinite line).
int Kreuzungen(const CSpline& s, const CFloatVect& a, const CFloatVect& b, CXSplineLineArray& out) {
    out.RemoveAll();
    if ((b - a).GetLength() <= 0.0 || s.GetSegmentCount() == 0) {
        return 0;
    }
    s.IntersectLine(CFloatLine(a, b), 1, out, -1, -1);
    return int(out.GetSize());
}

// The middle of the shorter way between two lengths of a closed curve.
double Mitte(const CSpline& s, double a, double b) {
    return s.GetDistanceBetween(a, b, 1) <= s.GetDistanceBetween(b, a, 1) ? s.GetMidLength(a, b)
                                                                          : s.GetMidLength(b, a);
}

// The row halfway between rows a and b, interpolated on the direction curve
// at the middle of the pair of ends farther apart; false when both pairs
// are within kMinHalbSchritt or no row results.
bool MittelReihe(const CCurveElement& D, const CSpline& S, const CCurveNode& a, const CCurveNode& b,
                 double w, CCurveNode& m) {
    const double dF = S.GetShortestDistance(a.m_dForward, b.m_dForward);
    const double dB = S.GetShortestDistance(a.m_dBackward, b.m_dBackward);
    if (std::max(dF, dB) < kMinHalbSchritt) {
        return false;
    }
    const double mitte =
        dF >= dB ? Mitte(S, a.m_dForward, b.m_dForward) : Mitte(S, a.m_dBackward, b.m_dBackward);
    // The interpolation wants the two rows in the curve's order, and the
    // boundary search may hand them either way: a row counts only when both
    // its ends lie between the two rows' ends.
    double aEnde = -1.0;
    double bEnde = -1.0;
    auto innen = [&S](double x, double von, double bis) {
        return S.GetDistanceBetween(von, bis, 1) <= S.GetDistanceBetween(bis, von, 1)
                   ? S.IsLengthBetween(x, von, bis)
                   : S.IsLengthBetween(x, bis, von);
    };
    auto zwischen = [&](const CCurveNode& x, const CCurveNode& y) {
        return D.InterpoliereLage(mitte, x.m_dBackward, x.m_dForward, y.m_dBackward, y.m_dForward,
                                  false, w, 0, 0, aEnde, bEnde, nullptr) &&
               aEnde >= 0.0 && bEnde >= 0.0 && innen(bEnde, a.m_dForward, b.m_dForward) &&
               innen(aEnde, a.m_dBackward, b.m_dBackward);
    };
    if (!zwischen(a, b) && !zwischen(b, a)) {
        return false;
    }
    m = a;
    m.m_dForward = bEnde;
    m.m_dBackward = aEnde;
    return true;
}

// A row as its two contour positions (first end, second end).
struct CPaar {
    CSplinePos p1{0.0, -1, 0};
    CSplinePos p2{0.0, -1, 0};
    bool Gesetzt() const { return p1.segment >= 0 && p2.segment >= 0; }
};

}  // namespace

void CCxOutlineParameter::BerechneULBahnKurve(CCurveElement* kurve, CULBahn& bahn) {
    if (kurve == nullptr) {
        return;
    }
    if (kurve->m_pSourcePoints == nullptr) {
        kurve->CreateSourceArrays();
    }
    const CCurveElement* D = m_LagenKurven.FindByNr(bahn.m_KurvenNr, true);
    if (D != nullptr) {
        kurve->CopyFrom(*D);
    }
    const int16_t wort = GetULDichteWort();
    for (int i = 0; i < kurve->m_Nodes.GetSize(); ++i) {
        kurve->m_Nodes.ElementAt(i).m_nRowDistance = wort;
    }
    if (kurve->m_Nodes.GetSize() == 0) {
        return;
    }
    if (bahn.m_KnotenMarke != 0 && BerechneULKnotenBahn(kurve, bahn) != 0) {
        return;
    }
    const double e = GetULRandAbstand();
    if (e >= 1.0) {
        CULKonturEnden enden;
        CSFloatVectArray punkte;
        if (BerechneInnenKontur(kurve, e, kurve->m_ThirdSpline, &punkte, enden) == 0) {
            bahn.m_Zustand = CULBahn::KurveFehlt;
            return;
        }
        bahn.m_Ende1.m_bAnschliessbar = enden.m_Flag1;
        bahn.m_Ende2.m_bAnschliessbar = enden.m_Flag2;
        kurve->m_pSourcePoints->Copy(punkte);
        kurve->m_nLastSource = int16_t(punkte.GetSize() - 1);
        PasseULZeilenAnKontur(kurve, enden);
    } else {
        kurve->m_ThirdSpline.Create(*kurve->m_pSourcePoints, 0, -1, kurve->m_nLastSource);
        bahn.m_Ende1.m_bAnschliessbar = 1;
        bahn.m_Ende2.m_bAnschliessbar = 1;
    }
    BerechneULBahnEnde(kurve, bahn, 0);
    BerechneULBahnEnde(kurve, bahn, 1);
    kurve->m_pFirstRail->CopySegments(kurve->m_ThirdSpline, -1, -1);
}

void CCxOutlineParameter::PasseULZeilenAnKontur(CCurveElement* kurve, const CULKonturEnden& enden) {
    const CCurveElement* D = m_LagenKurven.FindByNr(kurve->m_nNr, false);
    if (D == nullptr || D->m_pFirstRail == nullptr || kurve->m_Nodes.GetSize() == 0) {
        return;
    }
    const CSpline& S = *D->m_pFirstRail;
    const CSpline& I = kurve->m_ThirdSpline;
    if (I.GetSegmentCount() == 0) {
        return;
    }
    const double w = GetULZeilenAbstand();
    auto linie = [&](const CCurveNode& n, CFloatVect& pb, CFloatVect& pa) {
        pb = S.GetPoint(n.m_dForward, -1);
        pa = S.GetPoint(n.m_dBackward, -1);
    };
    // At least one row must cross the inner contour.
    SucheULKonturZeilen(kurve, *D, w);
    CXSplineLineArray treffer;

    const int n = kurve->m_Nodes.GetSize();
    std::vector<CPaar> paare(static_cast<size_t>(n));
    const bool ende1 = enden.m_Flag1 != 0 && enden.m_A1 >= 0.0 && enden.m_B1 >= 0.0;
    const bool ende2 = enden.m_Flag2 != 0 && enden.m_A2 >= 0.0 && enden.m_B2 >= 0.0;
    CPaar E1;
    CPaar E2;
    if (ende1) {
        E1 = CPaar{I.GetPos(enden.m_B1), I.GetPos(enden.m_A1)};
        paare.front() = E1;
    }
    if (ende2) {
        E2 = CPaar{I.GetPos(enden.m_B2), I.GetPos(enden.m_A2)};
        paare.back() = E2;
    }
    // The body of the contour seen from a straight end: the stretch between
    // the end's two positions that holds the other end (the longer one
    // without it), so that the rows must lie on it.
    auto rumpf = [&I](const CPaar& ende, const CPaar* andere) {
        bool vor = I.GetDistanceBetweenPos(ende.p1, ende.p2, 1) >=
                   I.GetDistanceBetweenPos(ende.p2, ende.p1, 1);
        if (andere != nullptr && andere->Gesetzt()) {
            vor = I.IsPosBetween(andere->p1, ende.p1, ende.p2) ||
                  I.IsPosBetween(andere->p2, ende.p1, ende.p2);
        }
        return vor ? ende : CPaar{ende.p2, ende.p1};
    };
    const CPaar rumpf1 = ende1 ? rumpf(E1, ende2 ? &E2 : nullptr) : CPaar{};
    const CPaar rumpf2 = ende2 ? rumpf(E2, ende1 ? &E1 : nullptr) : CPaar{};
    // Rows that cross the inner contour twice take the two crossings.
    for (int i = 0; i < n; ++i) {
        if (paare[size_t(i)].Gesetzt()) {
            continue;
        }
        CFloatVect pb;
        CFloatVect pa;
        linie(kurve->m_Nodes.GetAt(i), pb, pa);
        if (Kreuzungen(I, pb, pa, treffer) != 2) {
            continue;
        }
        CXSplineLine h1 = treffer[0];
        CXSplineLine h2 = treffer[1];
        if ((h1.point - pb).GetLength() > (h2.point - pb).GetLength()) {
            std::swap(h1, h2);
        }
        CSplinePos p1 = h1.GetPos();
        CSplinePos p2 = h2.GetPos();
        if (I.GetTangentAtPos(p1).Cross(pa - pb) > 0.0 &&
            I.GetTangentAtPos(p2).Cross(pa - pb) < 0.0) {
            std::swap(p1, p2);
        }
        if ((ende1 && !(I.IsPosBetween(p1, rumpf1.p1, rumpf1.p2) &&
                        I.IsPosBetween(p2, rumpf1.p1, rumpf1.p2))) ||
            (ende2 && !(I.IsPosBetween(p1, rumpf2.p1, rumpf2.p2) &&
                        I.IsPosBetween(p2, rumpf2.p1, rumpf2.p2)))) {
            continue;
        }
        paare[size_t(i)] = CPaar{p1, p2};
    }
    // Rows beyond the first and the last row with a pair are bridged onto the
    // contour points nearest their ends; gaps between rows with pairs stay.
    int erster = -1;
    int letzter = -1;
    for (int i = 0; i < n; ++i) {
        if (paare[size_t(i)].Gesetzt()) {
            erster = erster < 0 ? i : erster;
            letzter = i;
        }
    }
    auto nahePos = [&](const CFloatVect& p, const CPaar* N, CSplinePos& out) {
        CSPArray nahe;
        const int last = I.GetSegmentCount() - 1;
        I.FindNearPositions(p, nahe, 0, 0.0, last, I.GetSegmentLength(last), kNahFaktor);
        double best = 1e9;
        out = CSplinePos(0.0, -1, 0);
        for (int k = 0; k < nahe.GetSize(); ++k) {
            const CSplinePos q = nahe.GetAt(k);
            if (N != nullptr && !I.IsPosBetween(q, N->p1, N->p2) &&
                !I.IsPosBetween(q, N->p2, N->p1)) {
                continue;
            }
            const double d = (I.GetPointAtPos(q) - p).GetLength();
            if (d < best) {
                best = d;
                out = q;
            }
        }
        return out.segment >= 0;
    };
    auto bruecke = [&](int i, int nachbar) {
        const CPaar* N = &paare[size_t(nachbar)];
        CCurveNode k = kurve->m_Nodes.GetAt(i);
        SucheULKonturGrenze(kurve, *D, kurve->m_Nodes.GetAt(nachbar), k, w);
        CFloatVect pb;
        CFloatVect pa;
        linie(k, pb, pa);
        CPaar r;
        if (!nahePos(pb, N, r.p1) || !nahePos(pa, N, r.p2)) {
            return false;
        }
        if (I.GetShortestDistanceBetweenPos(r.p1, r.p2) < kMinPaarAbstand) {
            r.p1 = I.MovePos(r.p1, -kSpreizung);
            r.p2 = I.MovePos(r.p2, kSpreizung);
        }
        paare[size_t(i)] = r;
        kurve->m_Nodes.SetAt(i, k);
        return true;
    };
    if (erster > 0) {
        for (int i = erster - 1; i >= 0; --i) {
            if (!bruecke(i, i + 1)) {
                break;
            }
        }
    }
    if (letzter >= 0) {
        for (int i = letzter + 1; i < n; ++i) {
            if (!bruecke(i, i - 1)) {
                break;
            }
            CFloatVect pb;
            CFloatVect pa;
            linie(kurve->m_Nodes.GetAt(i), pb, pa);
            if (Kreuzungen(I, pb, pa, treffer) == 0) {
                break;
            }
        }
    }
    // The nodes rebuilt from the pairs, kept in order along the contour.
    const CCurveNode vorlage = kurve->m_Nodes.GetAt(0);
    kurve->m_Nodes.RemoveAll();
    for (const CPaar& p : paare) {
        if (!p.Gesetzt()) {
            continue;
        }
        CCurveNode k = vorlage;
        k.m_dForward = I.GetLengthAtPos(p.p1);
        k.m_dBackward = I.GetLengthAtPos(p.p2);
        kurve->m_Nodes.Add(k);
    }
    // Consecutive rows must not overlap: each row's ends stay inside the
    // stretch of the row before that faces the rows after it.
    const int m = kurve->m_Nodes.GetSize();
    if (m < 2) {
        return;
    }
    const CCurveNode N0 = kurve->m_Nodes.GetAt(0);
    const CCurveNode Nm = kurve->m_Nodes.GetAt(m - 1);
    const bool vorwaerts = I.IsLengthBetween(Nm.m_dForward, N0.m_dForward, N0.m_dBackward) ||
                           I.IsLengthBetween(Nm.m_dBackward, N0.m_dForward, N0.m_dBackward);
    for (int i = 1; i < m; ++i) {
        const CCurveNode A = kurve->m_Nodes.GetAt(i - 1);
        CCurveNode B = kurve->m_Nodes.GetAt(i);
        const double von = vorwaerts ? A.m_dForward : A.m_dBackward;
        const double bis = vorwaerts ? A.m_dBackward : A.m_dForward;
        const double r = vorwaerts ? kRueckzug : -kRueckzug;
        if (!I.IsLengthBetween(B.m_dBackward, von, bis)) {
            B.m_dBackward = I.AddLength(A.m_dBackward, -r);
        }
        if (!I.IsLengthBetween(B.m_dForward, von, bis)) {
            B.m_dForward = I.AddLength(A.m_dForward, r);
        }
        kurve->m_Nodes.SetAt(i, B);
    }
}

namespace {

// A row's line on the direction curve (from its second to its first end).
int ReihenKreuzungen(const CSpline& I, const CSpline& S, const CCurveNode& n,
                     CXSplineLineArray& out) {
    return Kreuzungen(I, S.GetPoint(n.m_dForward, -1), S.GetPoint(n.m_dBackward, -1), out);
}

// A row found by the halving, with whether it meets the inner contour (and
// so goes into the course curve's nodes).
struct CHalbReihe {
    CCurveNode knoten;
    bool trifft = false;
};

// Up to kMaxHalbierungen rounds of halving between rows a and b: each round
// puts a row between every two neighbouring rows of the interval that lie
// far enough apart. Rows that meet the inner contour are collected in
// order into neu; true when one crosses it exactly twice (the search ends).
bool HalbiereIntervall(const CCurveElement& D, const CSpline& S, const CSpline& I,
                       const CCurveNode& a, const CCurveNode& b, double w,
                       std::vector<CCurveNode>& neu) {
    std::vector<CHalbReihe> liste{{a, false}, {b, false}};
    CXSplineLineArray treffer;
    bool fertig = false;
    for (int runde = 0; runde < kMaxHalbierungen && !fertig; ++runde) {
        bool geteilt = false;
        for (int k = int(liste.size()) - 2; k >= 0 && !fertig; --k) {
            CCurveNode m;
            if (!MittelReihe(D, S, liste[size_t(k)].knoten, liste[size_t(k) + 1].knoten, w, m)) {
                continue;
            }
            const int n = ReihenKreuzungen(I, S, m, treffer);
            liste.insert(liste.begin() + k + 1, CHalbReihe{m, n > 0});
            geteilt = true;
            fertig = n == 2;
        }
        if (!geteilt) {
            break;
        }
    }
    for (size_t k = 1; k + 1 < liste.size(); ++k) {
        if (liste[k].trifft) {
            neu.push_back(liste[k].knoten);
        }
    }
    return fertig;
}

}  // namespace

void CCxOutlineParameter::SucheULKonturZeilen(CCurveElement* kurve, const CCurveElement& richtung,
                                              double abstand) {
    if (kurve == nullptr || richtung.m_pFirstRail == nullptr) {
        return;
    }
    const CSpline& S = *richtung.m_pFirstRail;
    const CSpline& I = kurve->m_ThirdSpline;
    const int n = kurve->m_Nodes.GetSize();
    if (I.GetSegmentCount() == 0 || n == 0) {
        return;
    }
    // The rows that meet the inner contour; one crossing it twice is enough.
    CXSplineLineArray treffer;
    std::vector<bool> trifft(static_cast<size_t>(n), false);
    bool einer = false;
    for (int i = 0; i < n; ++i) {
        const int k = ReihenKreuzungen(I, S, kurve->m_Nodes.GetAt(i), treffer);
        if (k == 2) {
            return;
        }
        trifft[size_t(i)] = k > 0;
        einer = einer || k > 0;
    }
    if (n < 2) {
        return;
    }
    // The intervals to halve: all of them, from the one that holds the inner
    // contour's start, when no row meets the contour; else those on either
    // side of each row that does.
    std::vector<int> intervalle;
    if (!einer) {
        int start = 0;
        double t = 0.0;
        int16_t seg = -1;
        S.GetNearestPos(I.GetPoint(0.0, -1), &t, &seg);
        int a = -1;
        int b = -1;
        bool rueck = false;
        if (seg >= 0 && richtung.FindNodeAt(S.GetLengthAt(t, seg), a, b, rueck) && a >= 0 &&
            a < n - 1) {
            start = a;
        }
        for (int j = 0; j < n - 1; ++j) {
            intervalle.push_back((start + j) % (n - 1));
        }
    } else {
        for (int i = 0; i < n; ++i) {
            if (!trifft[size_t(i)]) {
                continue;
            }
            for (int j : {i - 1, i}) {
                if (j >= 0 && j < n - 1 &&
                    std::find(intervalle.begin(), intervalle.end(), j) == intervalle.end()) {
                    intervalle.push_back(j);
                }
            }
        }
    }
    // The rows found per interval, put between its two rows afterwards.
    std::vector<std::vector<CCurveNode>> neu(static_cast<size_t>(n - 1));
    for (int j : intervalle) {
        if (HalbiereIntervall(richtung, S, I, kurve->m_Nodes.GetAt(j), kurve->m_Nodes.GetAt(j + 1),
                              abstand, neu[size_t(j)])) {
            break;
        }
    }
    for (int j = n - 2; j >= 0; --j) {
        const std::vector<CCurveNode>& rows = neu[size_t(j)];
        for (size_t k = rows.size(); k-- > 0;) {
            kurve->m_Nodes.InsertAt(j + 1, rows[k]);
        }
    }
}

uint8_t CCxOutlineParameter::SucheULKonturGrenze(const CCurveElement* kurve,
                                                 const CCurveElement& richtung,
                                                 const CCurveNode& trifft, CCurveNode& fehlt,
                                                 double abstand) {
    if (kurve == nullptr || richtung.m_pFirstRail == nullptr) {
        return 0;
    }
    const CSpline& S = *richtung.m_pFirstRail;
    const CSpline& I = kurve->m_ThirdSpline;
    CXSplineLineArray treffer;
    // A row that misses the contour but passes within half its length of it
    // still counts as meeting it.
    auto nahe = [&](const CCurveNode& n) {
        const CFloatVect b = S.GetPoint(n.m_dForward, -1);
        const CFloatVect a = S.GetPoint(n.m_dBackward, -1);
        double t = 0.0;
        int16_t seg = 0;
        return I.GetNearestPos((a + b) * 0.5, &t, &seg) < 0.5 * (a - b).GetLength();
    };
    if (ReihenKreuzungen(I, S, trifft, treffer) == 0 ||
        ReihenKreuzungen(I, S, fehlt, treffer) > 0 || nahe(fehlt)) {
        return 0;
    }
    CCurveNode innen = trifft;
    CCurveNode aussen = fehlt;
    for (int runde = 0; runde < kMaxHalbierungen; ++runde) {
        CCurveNode m;
        if (!MittelReihe(richtung, S, innen, aussen, abstand, m)) {
            break;
        }
        if (ReihenKreuzungen(I, S, m, treffer) > 0 || nahe(m)) {
            innen = m;
        } else {
            aussen = m;
        }
    }
    fehlt = innen;
    return 1;
}
