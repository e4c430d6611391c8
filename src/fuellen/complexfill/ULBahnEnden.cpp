// The ends of a course curve where another course of the same direction
// curve continues across the end edge: the two course regions must meet, so
// the end edge of this region is moved towards the neighbouring course curve
// and gets a new end node (the stretch that the sewing start keeps away
// from).

#include <algorithm>
#include <cmath>

#include "fuellen/curves/CurveElement.h"
#include "fuellen/parameters/CxOutlineParameter.h"
#include "fuellen/records/SubBlockOutl.h"
#include "fuellen/records/ULBahn.h"
#include "geometry/Spline.h"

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

// The length of the spline from its start to node k.
double KnotenLaenge(const CSpline& s, int k) {
    return k <= 0 ? 0.0 : s.GetLengthBetween(0, k - 1);
}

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
    // A neighbour built by the junction course routine gets its straight
    // end edge first; the junction below then works from it.
    SetzeULBahnEndeAnNachbar(bahn, liste);
    if (K->m_Nodes.GetSize() == 0) {
        return;
    }
    for (int ende = 0; ende < 2; ++ende) {
        if (VerschiebeULBahnEnde(bahn, K, D, ende)) {
            bahn.GetEnde(ende).m_bVerbunden = 1;
        }
    }
}

bool CCxOutlineParameter::VerschiebeULBahnEnde(CULBahn& bahn, CCurveElement* K, CCurveElement* D,
                                               int ende) {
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
    CSpline& ref = K->m_ThirdSpline;
    const CSpline& dKontur = *D->m_pFirstRail;
    const CFloatVect pP = dKontur.GetPoint(S->GetPosZwischenEcken(eckeP, 0.0), -1);
    const CFloatVect pQ = dKontur.GetPoint(S->GetPosZwischenEcken(eckeQ, 0.0), -1);
    CFloatVect n = (pQ - pP).GetNormal();
    if (n.GetLength() <= 0.0) {
        return false;
    }
    n.SetLength(1.0);
    const int nKnoten = K->m_Nodes.GetSize();
    const CCurveNode alt = K->m_Nodes.GetAt(ende == 0 ? 0 : nKnoten - 1);
    const double lA = ende == 0 ? alt.m_dForward : alt.m_dBackward;
    const double lB = ende == 0 ? alt.m_dBackward : alt.m_dForward;
    const CSplinePos posA = ref.GetPos(lA);
    const CSplinePos posB = ref.GetPos(lB);
    const CFloatVect ptA = ref.GetPointAtPos(posA);
    const CFloatVect ptB = ref.GetPointAtPos(posB);
    const int a = RundeAufKnoten(ref, posA);
    const int b = RundeAufKnoten(ref, posB);
    const int segmente = int(ref.GetSegmentCount());
    if (!(a - b == 1 || (a == 0 && b == segmente - 1))) {
        return false;
    }
    const double breite = (ptA - ptB).GetLength();
    const double altSegment = ref.GetSegmentLength(b);
    const double altA = KnotenLaenge(ref, a);
    const double altB = KnotenLaenge(ref, b);
    const double altGesamt = ref.GetLength();

    // Only a neighbour meeting with a cross edge moves the end edge; the
    // overlap into a neighbour meeting with a pair edge is not made here.
    if (IsUngeradeKante(e) == 0) {
        return false;
    }
    const CSpline& nRef = NK->m_ThirdSpline;
    CFloatVect mA;
    CFloatVect mB;
    if (!Mitte(nRef, ptA, n, mA) || !Mitte(nRef, ptB, n, mB)) {
        return false;
    }
    const double r = GetULRandAbstand();
    const double k = GetULZeilenAbstand();
    double d = std::min((ptA - mA).GetLength(), (ptB - mB).GetLength());
    d = std::min({d, kBreitenAnteil * breite + r, kZeilenFaktor * k + r});
    CFloatVect v = n;
    v.SetLength(d);

    CSFloatVectArray& punkte = *K->m_pSourcePoints;
    if (b < 0 || b >= punkte.GetSize()) {
        return false;
    }
    CSFloatVect kb = punkte.GetAt(b);
    kb.kind = kEndKante;
    punkte.SetAt(b, kb);
    punkte.InsertAt(b + 1, CSFloatVect(ptB + v, kEndKante));
    punkte.InsertAt(b + 2, CSFloatVect(ptA + v, kEndKante));
    K->m_nLastSource = int16_t(K->m_nLastSource + 2);
    ref.Create(punkte, 0, -1, K->m_nLastSource);
    K->m_pFirstRail->CopySegments(ref, -1, -1);

    // The node lengths beyond the end edge move by its growth; the new end
    // node spans the moved edge.
    const int a2 = a < b ? a : a + 2;
    const double neu = ref.GetDistanceBetween(KnotenLaenge(ref, b), KnotenLaenge(ref, a2), 1);
    const double g = neu - altSegment;
    const double schwelle = a2 == 0 ? altGesamt : 0.5 * (altA + altB);
    for (int i = 0; i < nKnoten; ++i) {
        CCurveNode knoten = K->m_Nodes.GetAt(i);
        if (knoten.m_dForward >= schwelle) {
            knoten.m_dForward += g;
        }
        if (knoten.m_dBackward >= schwelle) {
            knoten.m_dBackward += g;
        }
        K->m_Nodes.SetAt(i, knoten);
    }
    CCurveNode knoten;
    knoten.m_nRowDistance = alt.m_nRowDistance;
    const double zoneStart = KnotenLaenge(ref, b + 1);
    const double zoneEnde = KnotenLaenge(ref, b + 2);
    if (ende == 0) {
        knoten.m_dBackward = zoneStart;
        knoten.m_dForward = zoneEnde;
        K->m_Nodes.InsertAt(0, knoten);
    } else {
        knoten.m_dForward = zoneStart;
        knoten.m_dBackward = zoneEnde;
        K->m_Nodes.Add(knoten);
    }
    return true;
}
