// One course of the turning area underlay: the course curve's ends adjusted
// to the neighbouring courses, the rows between its two end nodes computed
// and sewn (three times over with the double underlay: the first half of the
// return pass, the forward rows, the second half), linked to the course
// before and finished towards the next.

#include <utility>

#include "geometry/Spline.h"
#include "plenmora/complexfill/ULBahnHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/records/ULBahn.h"

namespace {

// A course end finds its node within this of a node length.
constexpr double kKnotenToleranz = 1.0;

// The node with a length within tolerance of s along the closed curve; -1
// when none.
int FindeKnotenIndex(const CCurveElement& K, double s, double toleranz) {
    const CSpline& ref = K.m_ThirdSpline;
    for (int i = 0; i < K.m_Nodes.GetSize(); ++i) {
        const CCurveNode& n = K.m_Nodes.GetAt(i);
        if (ref.GetShortestDistance(s, n.m_dForward) <= toleranz ||
            ref.GetShortestDistance(s, n.m_dBackward) <= toleranz) {
            return i;
        }
    }
    return -1;
}

// The length where the tail row of a list ends (-1.0 when the list is
// empty or its end has no position).
double EndLaenge(const CSpline& ref, const CULReihenListe& reihen) {
    if (reihen.IsEmpty()) {
        return -1.0;
    }
    const CULReihe* r = reihen.GetTail();
    CSplinePos p = r->m_Richtung != 0 ? r->m_Pos1 : r->m_Pos2;
    if (p.segment < 0) {
        p = r->m_Pos2.segment >= 0 ? r->m_Pos2 : r->m_Pos1;
    }
    return p.segment >= 0 ? ref.GetLengthAtPos(p) : -1.0;
}

// The three row lists of a course, their rows deleted when it is done.
struct CBahnReihen {
    ~CBahnReihen() {
        vorwaerts.DeleteAll();
        haelfte1.DeleteAll();
        haelfte2.DeleteAll();
    }
    CULReihenListe vorwaerts;
    CULReihenListe haelfte1;
    CULReihenListe haelfte2;
};

}  // namespace

void CCxOutlineParameter::NaeheULBahn(CULBahn& bahn, CULBahnListe& liste, const CULBahn* vorher,
                                      CULBahn* naechste) {
    CCurveElement* K = m_ULBahnKurven.FindByNr(bahn.m_KurvenNr, false);
    CCurveElement* D = m_LagenKurven.FindByNr(bahn.m_KurvenNr, false);
    if (D == nullptr || D->m_pFirstRail == nullptr) {
        return;
    }
    FahreULAnfahrweg(bahn);

    // Without a course curve of its own the course runs along its element.
    if (K == nullptr || bahn.m_Zustand != CULBahn::Offen || bahn.m_bSonderBau != 0) {
        if (bahn.m_Zustand == CULBahn::MitVorgaenger) {
            return;
        }
        const CSplinePos von = GetEckPos(bahn.m_pStart, bahn.m_StartEcke, bahn.m_StartKante);
        const CSplinePos bis = GetEckPos(bahn.m_pEnde, bahn.m_EndEcke, bahn.m_EndKante);
        if (von.segment >= 0 && bis.segment >= 0) {
            FahreZwischenPos(D, von, bis, 1);
        }
        return;
    }

    ErweitereULBahnEnden(bahn, liste);
    if (K->m_pFirstRail != nullptr) {
        K->m_pFirstRail->CopySegments(K->m_ThirdSpline, -1, -1);
    }
    const bool doppelt = HasULBit2();
    const int n = K->m_Nodes.GetSize();
    if (n == 0) {
        return;
    }
    const CSpline& ref = K->m_ThirdSpline;
    const CCurveNode N0 = K->m_Nodes.GetAt(0);
    const CCurveNode NL = K->m_Nodes.GetAt(n - 1);

    // The course's ends on the course curve, kept out of the end zones.
    double s1 = GetLaengeAufULKurve(bahn.GetStartLaenge(), D, K);
    double s2 = GetLaengeAufULKurve(bahn.GetEndLaenge(), D, K);
    s1 = ulbahn::AusEndZone(ref, s1, N0.m_dBackward, N0.m_dForward);
    s1 = ulbahn::AusEndZone(ref, s1, NL.m_dForward, NL.m_dBackward);
    s2 = ulbahn::AusEndZone(ref, s2, N0.m_dBackward, N0.m_dForward);
    s2 = ulbahn::AusEndZone(ref, s2, NL.m_dForward, NL.m_dBackward);
    const bool G = ref.IsLengthBetween(s1, NL.m_dBackward, N0.m_dBackward);
    const bool Dr = ref.IsLengthBetween(s2, NL.m_dBackward, N0.m_dBackward);
    const int iS = FindeKnotenIndex(*K, s1, kKnotenToleranz);
    const int iE = FindeKnotenIndex(*K, s2, kKnotenToleranz);
    if (iS < 0 || iE < 0) {
        return;
    }
    const CCurveNode NS = K->m_Nodes.GetAt(iS);
    const CCurveNode NE = K->m_Nodes.GetAt(iE);
    const bool vorwaerts = G ? ref.IsLengthBetween(NE.m_dBackward, NL.m_dBackward, NS.m_dBackward)
                             : ref.IsLengthBetween(NE.m_dForward, NS.m_dForward, NL.m_dForward);
    int xIndex = 0;
    CCurveNode X = N0;
    int yIndex = n - 1;
    CCurveNode Y = NL;
    if (!vorwaerts) {
        std::swap(xIndex, yIndex);
        std::swap(X, Y);
    }
    double L = G ? X.m_dBackward : X.m_dForward;

    CBahnReihen reihen;
    BerechneULReihen(K, true, xIndex, yIndex, G, Dr, reihen.vorwaerts);
    if (doppelt) {
        L = TeileULReihenAmStart(K, s1, xIndex, yIndex, G, Dr, reihen.haelfte1, reihen.haelfte2);
    } else if (!reihen.vorwaerts.IsEmpty()) {
        const CULReihe* kopf = reihen.vorwaerts.GetHead();
        const CSplinePos& p = G ? kopf->m_Pos2 : kopf->m_Pos1;
        if (p.segment >= 0) {
            L = ref.GetLengthAtPos(p);
        }
    }
    L = FahreZuULBahn(D, K, bahn, vorher, L);

    auto naehe = [&](CULReihenListe& r) {
        NaeheULReihen(K, L, r);
        const double ende = EndLaenge(ref, r);
        if (ende >= 0.0) {
            L = ende;
        }
    };
    if (doppelt) {
        naehe(reihen.haelfte1);
    }
    if (reihen.vorwaerts.IsEmpty()) {
        L = G ? Y.m_dBackward : Y.m_dForward;
    } else {
        naehe(reihen.vorwaerts);
    }
    if (doppelt) {
        naehe(reihen.haelfte2);
    }
    BeendeULBahn(K, D, L, bahn, naechste, liste);
}
