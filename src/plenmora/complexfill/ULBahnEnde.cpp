// The ends of a course curve: the underlay rows keep the end distance
// ("Randabstand bei Endlagen") from the region's end lines unless the course
// continues there into a joined neighbour or a junction. An end is rebuilt by
// replacing the inner contour's end stretch with new end corners and moving
// the rows onto the rebuilt contour.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/ContourAnalysis.h"
#include "geometry/FloatLine.h"
#include "geometry/OffsetContour.h"
#include "geometry/PointArray.h"
#include "geometry/Spline.h"
#include "plenmora/complexfill/InnenKontur.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/records/ULBahn.h"

namespace {

constexpr uint16_t kGeradeEcke = PointKind::Straight | PointKind::Corner;  // kind 9
// A new end corner nearer than this to its row point gives no end.
constexpr double kMinEckAbstand = 1.0;
// Below this the end distance counts as none.
constexpr double kKeinAbstand = 0.1;
// An end row farther than this many edge distances from the end line is
// left alone.
constexpr double kMaxEndFaktor = 3.0;
// The junction edge's corners lie at contour nodes: within the complex
// fill's tolerance plus 1 of the node, and within five tolerances along the
// contour.
constexpr double kKnotenNaehe = 3.0;
constexpr double kKnotenWeg = 10.0;
constexpr double kKurvenStrecke = 3.0;

// The end row of the course curve and its two contour points.
struct CEndReihe {
    int index = -1;
    CCurveNode knoten;
    CSplinePos p1;  // first end
    CSplinePos p2;  // second end
    CFloatVect q1;
    CFloatVect q2;
};

bool HoleEndReihe(const CCurveElement* E, int ende, CEndReihe& r) {
    const int n = E->m_Nodes.GetSize();
    if (n == 0) {
        return false;
    }
    const CSpline& I = E->m_ThirdSpline;
    r.index = ende == 0 ? 0 : n - 1;
    r.knoten = E->m_Nodes.GetAt(r.index);
    r.p1 = I.GetPos(r.knoten.m_dForward);
    r.p2 = I.GetPos(r.knoten.m_dBackward);
    r.q1 = I.GetPointAtPos(r.p1);
    r.q2 = I.GetPointAtPos(r.p2);
    return true;
}

// The direction from the end row towards the region: towards the row next to
// it, or towards the contour's middle for a single row.
CFloatVect ZumGebiet(const CCurveElement* E, const CEndReihe& r, int ende) {
    const CSpline& I = E->m_ThirdSpline;
    const int n = E->m_Nodes.GetSize();
    CFloatVect ziel;
    if (n >= 2) {
        const CCurveNode k = E->m_Nodes.GetAt(ende == 0 ? 1 : n - 2);
        ziel = (I.GetPoint(k.m_dForward, -1) + I.GetPoint(k.m_dBackward, -1)) * 0.5;
    } else {
        ziel = I.GetPoint(I.GetLength() * 0.5, -1);
    }
    const CFloatVect B = r.q2 - r.q1;
    CFloatVect nrm = B.GetNormal();
    if (nrm.Dot(ziel - (r.q1 + r.q2) * 0.5) < 0.0) {
        nrm = nrm.Negate();
    }
    return nrm;
}

// Rebuilds the inner contour with a new end: the contour kept from length
// von forward to length bis (the old end stretch between them dropped), then
// the given points and the closing segment back to von. Every row is carried
// over onto the rebuilt contour by its end points; the end row takes the
// first and the last point of the new end (its first end on the side of the
// row's first end), and with neueReihe they become an extra end row instead.
void ErsetzeULEnde(CCurveElement* E, int ende, const CEndReihe& r, double von, double bis,
                   const std::vector<CFloatVect>& neu, const CFloatVect& neuErstes,
                   const CFloatVect& neuZweites, bool neueReihe, int16_t wort) {
    CSpline& I = E->m_ThirdSpline;
    CSFloatVectArray alt;
    alt.Copy(*E->m_pSourcePoints);
    if (alt.GetSize() < I.GetSegmentCount() + 1) {
        return;
    }
    std::vector<CFloatVect> punkte1;  // every row's ends before the change
    std::vector<CFloatVect> punkte2;
    for (int i = 0; i < E->m_Nodes.GetSize(); ++i) {
        const CCurveNode k = E->m_Nodes.GetAt(i);
        punkte1.push_back(I.GetPoint(k.m_dForward, -1));
        punkte2.push_back(I.GetPoint(k.m_dBackward, -1));
    }
    CSFloatVectArray kontur;
    SammleKonturStrecke(alt, I, von, bis, kontur);
    if (kontur.GetSize() < 2) {
        return;
    }
    for (const CFloatVect& p : neu) {
        kontur.Add(CSFloatVect(p, kGeradeEcke));
    }
    kontur.Add(kontur.GetAt(0));
    CSpline S;
    if (S.Create(kontur, 0, -1, -1) == 0) {
        return;
    }
    E->m_pSourcePoints->Copy(kontur);
    E->m_nLastSource = int16_t(kontur.GetSize() - 1);
    I = std::move(S);
    auto laenge = [&I](const CFloatVect& p) {
        double t = 0.0;
        int16_t seg = 0;
        I.GetNearestPos(p, &t, &seg);
        return I.GetLengthAt(t, seg);
    };
    for (int i = 0; i < E->m_Nodes.GetSize(); ++i) {
        CCurveNode k = E->m_Nodes.GetAt(i);
        k.m_dForward = laenge(punkte1[size_t(i)]);
        k.m_dBackward = laenge(punkte2[size_t(i)]);
        E->m_Nodes.SetAt(i, k);
    }
    CCurveNode k = r.knoten;
    k.m_dForward = laenge(neuErstes);
    k.m_dBackward = laenge(neuZweites);
    if (!neueReihe) {
        E->m_Nodes.SetAt(r.index, k);
    } else if (ende == 0) {
        E->m_Nodes.InsertAt(0, k);
    } else {
        E->m_Nodes.Add(k);
    }
    for (int i = 0; i < E->m_Nodes.GetSize(); ++i) {
        E->m_Nodes.ElementAt(i).m_nRowDistance = wort;
    }
}

// Whether the end stretch of the end row runs forward from its first end to
// its second (else from the second to the first): the side away from the
// row next to it.
bool EndStreckeVomErsten(const CCurveElement* E, int ende, const CEndReihe& r) {
    const CSpline& I = E->m_ThirdSpline;
    const double s1 = I.GetLengthAtPos(r.p1);
    const double s2 = I.GetLengthAtPos(r.p2);
    const int n = E->m_Nodes.GetSize();
    if (n < 2) {
        return I.GetDistanceBetween(s1, s2, 1) <= I.GetDistanceBetween(s2, s1, 1);
    }
    const CCurveNode k = E->m_Nodes.GetAt(ende == 0 ? 1 : n - 2);
    return !I.IsLengthBetween(k.m_dForward, s1, s2) && !I.IsLengthBetween(k.m_dBackward, s1, s2);
}

}  // namespace

void CCxOutlineParameter::BerechneULBahnEnde(CCurveElement* kurve, CULBahn& bahn, int ende) {
    const double e = GetULRandAbstand();
    if (e == 0.0) {
        bahn.m_Ende1.m_bAnschliessbar = 1;
        bahn.m_Ende2.m_bAnschliessbar = 1;
        return;
    }
    const CCurveElement* D = m_LagenKurven.FindByNr(kurve->m_nNr, true);
    if (kurve->m_Nodes.GetSize() == 0 || D == nullptr || D->m_Nodes.GetSize() < 2 ||
        kurve->m_ThirdSpline.GetSegmentCount() == 0) {
        return;
    }
    const CCurveNode dk = D->m_Nodes.GetAt(ende == 0 ? 0 : D->m_Nodes.GetSize() - 1);
    CFloatLine L(D->m_pFirstRail->GetPoint(dk.m_dForward, -1),
                 D->m_pFirstRail->GetPoint(dk.m_dBackward, -1));
    CEndReihe r;
    HoleEndReihe(kurve, ende, r);
    CULBahnEnde& rec = bahn.GetEnde(ende);
    double g = std::min(double(m_ULFlaecheAbstandEndlage), e);
    const int16_t paar = ende == 0 ? 2 : 0;
    if ((rec.m_pKettenEnde != nullptr &&
         rec.m_pKettenEnde->IsKanteZusammenhaengend(paar, false, false)) ||
        rec.m_bKnoten != 0 || bahn.m_KnotenMarke == (ende == 0 ? 1 : 2)) {
        g = 0.0;
    }
    if (rec.m_bAnschliessbar == 0 && e - g >= 1.0 && L.GetLength() >= 2.0 * e + 1.0) {
        // The end line shortened by the edge distance, or to the rows' feet.
        const CFloatVect u = (L.B - L.A) / L.GetLength();
        CFloatLine K(L.A + u * e, L.B - u * e);
        if (K.IsFootOnSegment(r.q1)) {
            K.A = K.GetFoot(r.q1);
        }
        if (K.IsFootOnSegment(r.q2)) {
            K.B = K.GetFoot(r.q2);
        }
        if (std::max(K.GetDistanceToLine(r.q1), K.GetDistanceToLine(r.q2)) > kMaxEndFaktor * e) {
            return;
        }
        CFloatVect c1 = K.A;
        CFloatVect c2 = K.B;
        if (g > kKeinAbstand) {
            CFloatVect n = ZumGebiet(kurve, r, ende);
            n.SetLength(g);
            const CFloatLine Ls(K.A + n, K.B + n);
            if (!Ls.IntersectsSegment(r.q1, K.A) || !Ls.IntersectsSegment(r.q2, K.B)) {
                return;
            }
            bool f1 = false;
            bool f2 = false;
            c1 = Ls.IntersectLines(r.q1, K.A, &f1);
            c2 = Ls.IntersectLines(r.q2, K.B, &f2);
            if (!f1 || !f2 || (c1 - r.q1).GetLength() < kMinEckAbstand ||
                (c2 - r.q2).GetLength() < kMinEckAbstand) {
                return;
            }
        }
        // The contour runs on from the end row out to the new end and back.
        const CSpline& I = kurve->m_ThirdSpline;
        const bool vomErsten = EndStreckeVomErsten(kurve, ende, r);
        const double s1 = I.GetLengthAtPos(r.p1);
        const double s2 = I.GetLengthAtPos(r.p2);
        // Kept: from the end stretch's end to its start, then out to the new
        // corners, from the start's side to the end's side.
        const std::vector<CFloatVect> neu =
            vomErsten ? std::vector<CFloatVect>{c1, c2} : std::vector<CFloatVect>{c2, c1};
        ErsetzeULEnde(kurve, ende, r, vomErsten ? s2 : s1, vomErsten ? s1 : s2, neu, c1, c2, true,
                      GetULDichteWort());
        if (g <= kKeinAbstand) {
            rec.m_bAnschliessbar = 1;
        }
        return;
    }
    if (rec.m_bAnschliessbar != 0 && g >= 1.0) {
        FuegeULEndeEin(kurve, bahn, ende, g);
    }
}

void CCxOutlineParameter::FuegeULEndeEin(CCurveElement* kurve, CULBahn& /*bahn*/, int ende,
                                         double abstand) {
    CEndReihe r;
    if (!HoleEndReihe(kurve, ende, r) || (r.q2 - r.q1).GetLength() <= 0.0) {
        return;
    }
    CFloatVect n = ZumGebiet(kurve, r, ende);
    n.SetLength(abstand);
    const CSpline& I = kurve->m_ThirdSpline;
    CXSplineLineArray treffer;
    I.IntersectLine(CFloatLine(r.q1 + n, r.q2 + n), 0, treffer, -1, -1);
    double best1 = 1e9;
    double best2 = 1e9;
    int i1 = -1;
    int i2 = -1;
    for (INT_PTR h = 0; h < treffer.GetSize(); ++h) {
        const CSplinePos p = treffer[h].GetPos();
        const double d1 = I.GetShortestDistanceBetweenPos(r.p1, p);
        const double d2 = I.GetShortestDistanceBetweenPos(r.p2, p);
        if (d1 < best1) {
            best1 = d1;
            i1 = int(h);
        }
        if (d2 < best2) {
            best2 = d2;
            i2 = int(h);
        }
    }
    if (i1 < 0 || i2 < 0 || i1 == i2) {
        return;
    }
    // The moved corners are on the contour: the old end between them goes.
    const CSplinePos x1 = treffer[i1].GetPos();
    const CSplinePos x2 = treffer[i2].GetPos();
    const bool vomErsten = EndStreckeVomErsten(kurve, ende, r);
    const double l1 = I.GetLengthAtPos(x1);
    const double l2 = I.GetLengthAtPos(x2);
    ErsetzeULEnde(kurve, ende, r, vomErsten ? l2 : l1, vomErsten ? l1 : l2, {}, treffer[i1].point,
                  treffer[i2].point, false, GetULDichteWort());
}

uint8_t CCxOutlineParameter::BerechneULKnotenBahn(CCurveElement* kurve, CULBahn& bahn) {
    const int marke = bahn.m_KnotenMarke;
    if (marke != 1 && marke != 2) {
        return 0;
    }
    const CSubBlockOutl* X = marke == 1 ? bahn.m_Ende1.m_pKettenEnde : bahn.m_Ende2.m_pKettenEnde;
    if (X == nullptr || kurve->m_Nodes.GetSize() == 0 || kurve->m_pSourcePoints == nullptr ||
        kurve->m_pFirstRail == nullptr) {
        return 0;
    }
    const double e = GetULRandAbstand();
    const int16_t paar = marke == 1 ? 2 : 0;
    const int16_t c1 = marke == 1 ? 0 : 3;  // P1's corner
    const int16_t c2 = marke == 1 ? 1 : 2;  // P2's corner
    const double kante = X->GetKantenVektor(paar).GetLength();
    if (kante < 2.0 * e + 1.0) {
        return 0;
    }
    // Only a junction narrower than its edge gets a course of its own: the
    // depth of the chain behind it, less the end distance, must fit.
    const CSubBlockOutl* fern = X;
    for (INT_PTR i = 0; i <= m_SubBlocks3.GetCount(); ++i) {
        const CSubBlockOutl* n = fern->GetFortsetzung(int16_t(paar == 2 ? 0 : 2));
        if (n == nullptr || n == fern) {
            break;
        }
        fern = n;
    }
    const CFloatLine linie(X->GetEckPunkt(c1), X->GetEckPunkt(c2));
    const int16_t f0 = paar == 2 ? 2 : 0;
    double tiefe = std::min(linie.GetDistanceToLine(fern->GetEckPunkt(f0)),
                            linie.GetDistanceToLine(fern->GetEckPunkt(int16_t(f0 ^ 1))));
    if (!X->IsKanteZusammenhaengend(paar, false, false)) {
        tiefe -= double(m_ULFlaecheAbstandEndlage);
    }
    double breite = 0.0;
    const CSpline& K = *kurve->m_pFirstRail;
    for (int i = 0; i < kurve->m_Nodes.GetSize(); ++i) {
        const CCurveNode n = kurve->m_Nodes.GetAt(i);
        breite += (K.GetPoint(n.m_dForward, -1) - K.GetPoint(n.m_dBackward, -1)).GetLength();
    }
    breite *= GetULZeilenAbstand();
    if (tiefe > kante - 2.0 * e || tiefe > breite - 2.0 * e) {
        return 0;
    }
    // The junction edge must be one segment of the element's contour: its
    // two corners at neighbouring nodes.
    const CSFloatVectArray& Q = *kurve->m_pSourcePoints;
    const int N = kurve->m_nLastSource;
    if (N < 3 || Q.GetSize() <= N) {
        return 0;
    }
    auto knotenBei = [&](const CFloatVect& p, double laenge) {
        int best = -1;
        double bestD = kKnotenNaehe;
        for (int j = 0; j < N; ++j) {
            const double d = (CFloatVect(Q.GetAt(j)) - p).GetLength();
            if (d < bestD && K.GetShortestDistance(LaengeAnPunkt(K, j), laenge) < kKnotenWeg) {
                bestD = d;
                best = j;
            }
        }
        return best;
    };
    const CFloatVect P1 = K.GetPoint(X->GetEckLaenge(c1), -1);
    const CFloatVect P2 = K.GetPoint(X->GetEckLaenge(c2), -1);
    const int j1 = knotenBei(P1, X->GetEckLaenge(c1));
    const int j2 = knotenBei(P2, X->GetEckLaenge(c2));
    if (j1 < 0 || j2 < 0) {
        return 0;
    }
    int j = -1;
    if ((j1 + 1) % N == j2) {
        j = j1;
    } else if ((j2 + 1) % N == j1) {
        j = j2;
    } else {
        return 0;
    }
    // The contour without the junction edge, moved inside by e.
    CSFloatVectArray L;
    for (int i = 1; i <= N; ++i) {
        L.Add(Q.GetAt((j + i) % N));
    }
    SetPointKinds(L, 0, PointKind::StartMark | PointKind::EndMark);
    OffsetContour(L, float(e), OffsetFlags::RemoveLoops, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr, nullptr);
    CSpline S;
    if (L.GetSize() < 2 || S.Create(L, 0, -1, -1) == 0) {
        return 0;
    }
    const CFloatVect v = P2 - P1;
    const CFloatLine G(P1, P2);
    if (v.GetLength() <= 0.0) {
        return 0;
    }
    const CFloatVect u = v / v.GetLength();
    const double d1 = G.GetDistanceToLine(L.GetAt(0));
    const double d2 = G.GetDistanceToLine(L.GetAt(L.GetSize() - 1));
    const bool startOffen = d1 > kKeinAbstand && v.Cross(CFloatVect(L.GetAt(0)) - P1) > 0.0;
    const bool endeOffen =
        d2 > kKeinAbstand && v.Cross(CFloatVect(L.GetAt(L.GetSize() - 1)) - P1) > 0.0;
    CXSplineLine hitA;
    CXSplineLine hitB;
    bool mitA = false;
    bool mitB = false;
    if (startOffen || endeOffen) {
        CXSplineLineArray treffer;
        S.IntersectLine(G, 0, treffer, -1, -1);
        double bestA = 1e9;
        double bestB = 1e9;
        for (INT_PTR i = 0; i < treffer.GetSize(); ++i) {
            const double s = S.GetLengthAt(treffer[i].t, treffer[i].segment);
            if (s < bestA) {
                bestA = s;
                hitA = treffer[i];
                mitA = true;
            }
            if (S.GetLength() - s < bestB) {
                bestB = S.GetLength() - s;
                hitB = treffer[i];
                mitB = true;
            }
        }
    }
    // The end side, then the start side, cut at the junction line or closed
    // along it at e from its ends.
    if (endeOffen) {
        if (!mitB) {
            return 0;
        }
        const int k = hitB.segment;
        const double t = hitB.t;
        const uint16_t art = L.GetAt(k).kind;
        L.RemoveFrom(k + 1);
        if (t > kKurvenStrecke && !S.IsSegmentStraight(k)) {
            L.Add(CSFloatVect(S.GetPoint(0.7 * t, k), PointKind::Curved));
        }
        if (t > kMinEckAbstand) {
            L.Add(CSFloatVect(hitB.point, art));
        }
    } else if (d2 < kKeinAbstand) {
        L.ElementAtLast().AssignVect(G.GetFoot(L.GetAt(L.GetSize() - 1)));
    } else {
        L.ElementAtLast().kind = kGeradeEcke;
        L.Add(CSFloatVect(P1 + u * e, kGeradeEcke));
    }
    if (S.Create(L, 0, -1, -1) == 0) {
        return 0;
    }
    if (startOffen) {
        if (!mitA) {
            return 0;
        }
        const int k = hitA.segment;
        const double t = hitA.t;
        const double r = S.GetSegmentLength(k) - t;
        const uint16_t art = L.GetAt(k).kind;
        L.RemoveAt(0, k + 1);
        if (r > kKurvenStrecke && !S.IsSegmentStraight(k)) {
            L.InsertAt(0, CSFloatVect(S.GetPoint(t + 0.3 * r, k), PointKind::Curved));
        }
        if (r > kMinEckAbstand) {
            L.InsertAt(0, CSFloatVect(hitA.point, art));
        }
    } else if (d1 < kKeinAbstand) {
        L.ElementAt(0).AssignVect(G.GetFoot(L.GetAt(0)));
    } else {
        L.ElementAt(0).kind |= PointKind::Corner;
        L.InsertAt(0, CSFloatVect(P2 - u * e, kGeradeEcke));
    }
    if (L.GetSize() < 3) {
        return 0;
    }
    L.ElementAt(0).kind |= PointKind::Corner;
    L.ElementAtLast().kind = kGeradeEcke;
    L.Add(L.GetAt(0));
    CSpline R;
    if (R.Create(L, CSpline::OptionClosed, -1, -1) == 0 ||
        R.GetOrientation(nullptr, nullptr, nullptr, nullptr) < 0) {
        return 0;
    }
    kurve->m_pSourcePoints->Copy(L);
    kurve->m_nLastSource = int16_t(L.GetSize() - 1);
    kurve->m_ThirdSpline = std::move(R);
    // The junction end runs along the junction line from the contour's last
    // point to its first; its first end is the one on the end row's first
    // side.
    const CSpline& I = kurve->m_ThirdSpline;
    const double ende = LaengeAnPunkt(I, L.GetSize() - 2);
    const CCurveNode n = kurve->m_Nodes.GetAt(marke == 1 ? 0 : kurve->m_Nodes.GetSize() - 1);
    const CFloatVect erstesEnde = K.GetPoint(n.m_dForward, -1);
    const bool erstesAmEnde = (CFloatVect(L.GetAt(L.GetSize() - 2)) - erstesEnde).GetLength() <=
                              (CFloatVect(L.GetAt(0)) - erstesEnde).GetLength();
    CULKonturEnden enden;
    enden.SetEnde(marke == 1 ? 1 : 2, erstesAmEnde ? ende : 0.0, erstesAmEnde ? 0.0 : ende);
    PasseULZeilenAnKontur(kurve, enden);
    BerechneULBahnEnde(kurve, bahn, marke == 1 ? 1 : 0);
    bahn.m_bSonderBau = 1;
    return 1;
}
