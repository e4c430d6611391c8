// The ends of a course curve where another course of the same direction
// curve continues across the end edge: the two course regions must meet, so
// the end edge of this region is moved towards the neighbouring course curve
// and gets a new end node (the stretch that the sewing start keeps away
// from).

#include <algorithm>
#include <cmath>

#include "geometry/Spline.h"
#include "plenmora/complexfill/ULBahnEndKante.h"
#include "plenmora/complexfill/ULBahnHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/records/ULBahn.h"

namespace {

// The kind of a point that bounds a new end edge: straight, contour point,
// corner.
constexpr uint16_t kEndKante = 0x0d;
// Hits of the moved edge nearer than this to its point are its own.
constexpr double kMinTreffer = 1.0;
// The moved edge keeps within these shares of the end zone's width and the
// row spacing (each plus the edge distance).
constexpr double kBreitenAnteil = 0.7;
constexpr double kZeilenFaktor = 2.0;

// The spline node a position rounds to: the segment's end from its middle
// on, else its start; the closing node counts as node 0.
int RundeAufKnoten(const CSpline& s, const CSplinePos& p) {
    int k = p.segment;
    if (p.t >= 0.5 * s.GetSegmentLength(p.segment)) {
        ++k;
    }
    return k >= int(s.GetSegmentCount()) ? 0 : k;
}

using ulbahn::KnotenLaenge;

// The nearest hit of the ray from p along d on the curve beyond 1.0;
// strict with the side test, else any.
bool Treffer(const CSpline& s, const CFloatVect& p, const CFloatVect& d, bool streng,
             CXSplineLine& out) {
    const CSplinePos keine(0.0, -1, 0);
    return s.FindNearestHit(p, d, &out, 1, streng, streng, keine, keine, kMinTreffer) &&
           out.segment >= 0;
}

// The middle between the point and the neighbour's curve along d.
bool Mitte(const CSpline& s, const CFloatVect& p, const CFloatVect& d, CFloatVect& mitte) {
    CXSplineLine h1;
    if (!Treffer(s, p, d, true, h1)) {
        return false;
    }
    CXSplineLine h2;
    if (Treffer(s, p, d, false, h2) && h2.GetPos().IsDifferent(h1.GetPos())) {
        mitte = (h1.point + h2.point) * 0.5;
    } else {
        mitte = (p + h1.point) * 0.5;
    }
    return true;
}

}  // namespace

void CCxOutlineParameter::ErweitereULBahnEnden(CULBahn& bahn, CULBahnListe& liste) {
    CCurveElement* D = m_LagenKurven.FindByNr(bahn.m_KurvenNr, true);
    CCurveElement* K = m_ULBahnKurven.FindByNr(bahn.m_KurvenNr, true);
    if (D == nullptr || K == nullptr || K->m_Nodes.GetSize() == 0 || D->m_pFirstRail == nullptr) {
        return;
    }
    // A marked corner of an end sub-block and a neighbour built by the
    // junction course routine get their ends first; the junction below then
    // works from them.
    PasseULBahnAnEckeAn(bahn);
    SetzeULBahnEndeAnNachbar(bahn, liste);
    if (K->m_Nodes.GetSize() == 0) {
        return;
    }
    for (int ende = 0; ende < 2; ++ende) {
        if (VerschiebeULBahnEnde(bahn, liste, K, D, ende)) {
            bahn.GetEnde(ende).m_bVerbunden = 1;
        }
    }
}

bool CCxOutlineParameter::VerschiebeULBahnEnde(CULBahn& bahn, CULBahnListe& liste,
                                               CCurveElement* K, CCurveElement* D, int ende) {
    CULEndKante kante;
    if (!HoleULEndKante(bahn, K, D, ende, kante)) {
        return false;
    }
    // A neighbour meeting with a cross edge gets the end edge moved towards
    // it; one meeting with an edge of its pair is overlapped.
    if (IsUngeradeKante(kante.e) == 0) {
        return UeberlappeULBahnEnde(liste, K, ende, kante);
    }
    const CSpline& nRef = kante.NK->m_ThirdSpline;
    const CFloatVect& n = kante.n;
    CFloatVect mA;
    CFloatVect mB;
    if (!Mitte(nRef, kante.ptA, n, mA) || !Mitte(nRef, kante.ptB, n, mB)) {
        return false;
    }
    const double r = GetULRandAbstand();
    const double k = GetULZeilenAbstand();
    double d = std::min((kante.ptA - mA).GetLength(), (kante.ptB - mB).GetLength());
    d = std::min({d, kBreitenAnteil * kante.breite + r, kZeilenFaktor * k + r});
    CFloatVect v = n;
    v.SetLength(d);

    CSFloatVectArray& punkte = *K->m_pSourcePoints;
    const int b = kante.b;
    if (b < 0 || b >= punkte.GetSize()) {
        return false;
    }
    CSFloatVect kb = punkte.GetAt(b);
    kb.kind = kEndKante;
    punkte.SetAt(b, kb);
    punkte.InsertAt(b + 1, CSFloatVect(kante.ptB + v, kEndKante));
    punkte.InsertAt(b + 2, CSFloatVect(kante.ptA + v, kEndKante));
    K->m_nLastSource = int16_t(K->m_nLastSource + 2);
    K->m_ThirdSpline.Create(punkte, 0, -1, K->m_nLastSource);
    K->m_pFirstRail->CopySegments(K->m_ThirdSpline, -1, -1);
    SetzeULEndKnoten(K, ende, kante, kante.a < b ? kante.a : kante.a + 2, b + 1, b + 2);
    return true;
}

bool CCxOutlineParameter::HoleULEndKante(CULBahn& bahn, CCurveElement* K, CCurveElement* D,
                                         int ende, CULEndKante& out) {
    // The junction: both corner neighbours across the end edge continue the
    // same direction curve over an edge as long as this one's.
    CULBahnEnde& rec = bahn.GetEnde(ende);
    CSubBlockOutl* S = rec.m_pKettenEnde;
    const int16_t kante = ende == 0 ? 2 : 0;
    if (rec.m_bAnschliessbar == 0 || S == nullptr || S->m_pKurve == nullptr ||
        !S->IsKanteZusammenhaengend(kante, false, false)) {
        return false;
    }
    const int16_t eckeP = ende == 0 ? 0 : 3;
    const int16_t eckeQ = ende == 0 ? 1 : 2;
    int16_t c1 = -1;
    int16_t e = -1;
    int16_t c2 = -1;
    int16_t e2 = -1;
    CSubBlockOutl* N1 = S->GetEckenData(eckeQ, kante, c1, e);
    CSubBlockOutl* N2 = S->GetEckenData(eckeP, kante, c2, e2);
    if (N1 == nullptr || N2 == nullptr || N1->m_pKurve == nullptr ||
        N1->GetKurvenNr() != N2->GetKurvenNr() || N1->m_pKurve->m_pFirstRail == nullptr) {
        return false;
    }
    const CSpline& sKontur = *S->m_pKurve->m_pFirstRail;
    const double eigen =
        sKontur.GetDistanceBetween(S->GetPosZwischenEcken(eckeP, 0.0), S->GetPosZwischenEcken(eckeQ, 0.0), 1);
    const double nachbar = N1->m_pKurve->m_pFirstRail->GetDistanceBetween(
        N1->GetPosZwischenEcken(c1, 0.0), N2->GetPosZwischenEcken(c2, 0.0), 1);
    if (!(std::fabs(eigen - nachbar) < GetCxToleranz())) {
        return false;
    }
    CCurveElement* NK = m_ULBahnKurven.FindByNr(N1->GetKurvenNr(), false);
    if (NK == nullptr || NK->m_ThirdSpline.GetSegmentCount() == 0 ||
        K->m_pSourcePoints == nullptr) {
        return false;
    }

    // The end zone must be exactly one segment of the reference spline.
    const CSpline& ref = K->m_ThirdSpline;
    const CSpline& dKontur = *D->m_pFirstRail;
    out.pP = dKontur.GetPoint(S->GetPosZwischenEcken(eckeP, 0.0), -1);
    out.pQ = dKontur.GetPoint(S->GetPosZwischenEcken(eckeQ, 0.0), -1);
    out.n = (out.pQ - out.pP).GetNormal();
    if (out.n.GetLength() <= 0.0) {
        return false;
    }
    out.n.SetLength(1.0);
    const int nKnoten = K->m_Nodes.GetSize();
    out.alt = K->m_Nodes.GetAt(ende == 0 ? 0 : nKnoten - 1);
    const double lA = ende == 0 ? out.alt.m_dForward : out.alt.m_dBackward;
    const double lB = ende == 0 ? out.alt.m_dBackward : out.alt.m_dForward;
    const CSplinePos posA = ref.GetPos(lA);
    const CSplinePos posB = ref.GetPos(lB);
    out.ptA = ref.GetPointAtPos(posA);
    out.ptB = ref.GetPointAtPos(posB);
    out.a = RundeAufKnoten(ref, posA);
    out.b = RundeAufKnoten(ref, posB);
    const int segmente = int(ref.GetSegmentCount());
    if (!(out.a - out.b == 1 || (out.a == 0 && out.b == segmente - 1))) {
        return false;
    }
    out.S = S;
    out.N1 = N1;
    out.e = e;
    out.NK = NK;
    out.breite = (out.ptA - out.ptB).GetLength();
    out.altSegment = ref.GetSegmentLength(out.b);
    out.altA = KnotenLaenge(ref, out.a);
    out.altB = KnotenLaenge(ref, out.b);
    out.altGesamt = ref.GetLength();
    return true;
}

void CCxOutlineParameter::SetzeULEndKnoten(CCurveElement* K, int ende, const CULEndKante& kante,
                                           int a2, int zoneStart, int zoneEnde) {
    // The node lengths beyond the end edge move by its growth; the new end
    // node spans the new end edge.
    const CSpline& ref = K->m_ThirdSpline;
    const double neu = ref.GetDistanceBetween(KnotenLaenge(ref, kante.b), KnotenLaenge(ref, a2), 1);
    const double g = neu - kante.altSegment;
    const double schwelle = a2 == 0 ? kante.altGesamt : 0.5 * (kante.altA + kante.altB);
    for (int i = 0; i < K->m_Nodes.GetSize(); ++i) {
        CCurveNode knoten = K->m_Nodes.GetAt(i);
        if (knoten.m_dForward >= schwelle) {
            knoten.m_dForward += g;
        }
        if (knoten.m_dBackward >= schwelle) {
            knoten.m_dBackward += g;
        }
        K->m_Nodes.SetAt(i, knoten);
    }
    if (zoneStart < 0 || zoneEnde < 0 || zoneStart > K->m_nLastSource ||
        zoneEnde > K->m_nLastSource) {
        return;
    }
    CCurveNode knoten;
    knoten.m_nRowDistance = kante.alt.m_nRowDistance;
    const double start = KnotenLaenge(ref, zoneStart);
    const double ziel = KnotenLaenge(ref, zoneEnde);
    if (ende == 0) {
        knoten.m_dBackward = start;
        knoten.m_dForward = ziel;
        K->m_Nodes.InsertAt(0, knoten);
    } else {
        knoten.m_dForward = start;
        knoten.m_dBackward = ziel;
        K->m_Nodes.Add(knoten);
    }
}
