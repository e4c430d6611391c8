// End distances of the passes: a pass that ends at a pair edge where the run
// does not go on into the following sub-block keeps the edge distance at end
// positions from that edge; its points are cut at that distance.

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "plenmora/complexfill/LaufeAnfahrweg.h"
#include "plenmora/records/Durchgang.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// The least distance of a pass end; with bMindestens2 the distance is at
// least kMindestens2.
constexpr double kMinEndAbstand = 0.1;
constexpr double kMindestens2 = 2.0;
// A first pass point farther than this from the marked corner's cross edge
// lies across it.
constexpr double kQuerAbstand = 1.0;

// The run continues into a neighbour across s whose pair edge has the same
// length as this one: a short distance is enough.
bool IstGleichLangerNachbar(const CSubBlockOutl* b, int16_t c, int16_t s) {
    if (!b->IsKanteZusammenhaengend(s, false, true)) {
        return false;
    }
    int16_t k1 = -1, e1 = -1, k2 = -1, e2 = -1;
    const CSubBlockOutl* n1 = b->GetEckenData(c, s, k1, e1);
    const CSubBlockOutl* n2 = b->GetEckenData(int16_t(c ^ 1), s, k2, e2);
    if (n1 == nullptr || n2 == nullptr || n1->GetKurvenNr() != n2->GetKurvenNr() ||
        n1->GetKurve() == nullptr) {
        return false;
    }
    const double t = b->GetKantenLaenge(s);
    const double u = n1->GetKurve()->GetShortestDistance(n1->GetPosZwischenEcken(k1, 0.0),
                                                        n2->GetPosZwischenEcken(k2, 0.0));
    return std::abs(t - u) < GetCxToleranz();
}

// At the marked corner's pair edge, a pass whose first point lies across the
// cross edge of the marked corner from the other corner of the pair edge,
// while the run goes on around that corner.
bool IstUmMarkierteEcke(const CSubBlockOutl* b, int16_t s, const CFloatVect& P) {
    if (!b->IsMarkiert() || b->GetMarkiertePaarKante() != s) {
        return false;
    }
    const int16_t q = b->GetMarkierteQuerKante();
    const int16_t m = GetEckeAusKanten(s, q);
    int16_t k = -1, j = -1;
    const CSubBlockOutl* K = b->GetEckenData(m, q, k, j);
    if (K == nullptr || !IsUngeradeKante(j) || K->IsGefuellt()) {
        return false;
    }
    const CSubBlockOutl* weiter = K->GetNachbarUeberKante(GetGegenKantenPaar(k), nullptr);
    if (weiter == nullptr || weiter->IsGefuellt()) {
        return false;
    }
    const CFloatVect E = b->GetEckPunkt(m);
    const CFloatVect E1 = b->GetEckPunkt(int16_t(m ^ 1));
    const CFloatVect v = b->GetEckPunkt(int16_t(m ^ 2)) - E;
    return v.Cross(P - E) * v.Cross(E1 - E) < 0.0 &&
           CFloatLine(E, E + v).GetDistanceToLine(P) > kQuerAbstand;
}

double EndAbstand(const CSubBlockOutl* b, int16_t c, const CFloatVect& P, double abstand) {
    if (b == nullptr || c < 0 || c > 3) {
        return std::max(abstand, kMinEndAbstand);
    }
    const int16_t s = GetGegenKantenPaar(c);
    const CSubBlockOutl* f = b->GetFortsetzung(s);
    if (f != nullptr && !f->IsGefuellt()) {
        return 0.0;  // the run goes on into the following sub-block
    }
    if (IstGleichLangerNachbar(b, c, s) || IstUmMarkierteEcke(b, s, P)) {
        return kMinEndAbstand;
    }
    return std::max(abstand, kMinEndAbstand);
}

}  // namespace

void SetzeEndlagenAbstand(CDurchgangListe& liste, double abstand, bool bMindestens2) {
    if (bMindestens2 && abstand < kMindestens2) {
        abstand = kMindestens2;
    }
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CDurchgang* d = liste.GetNext(pos);
        if (d->m_Punkte.IsEmpty()) {
            continue;
        }
        // The marked-corner test reads the first pass point at both ends.
        const CFloatVect erster = d->P(0);
        KuerzeDurchgangAmEnde(*d, true, EndAbstand(d->m_pStartBlock, d->m_StartEcke, erster, abstand));
        if (d->m_Punkte.IsEmpty()) {
            continue;
        }
        KuerzeDurchgangAmEnde(*d, false, EndAbstand(d->m_pEndBlock, d->m_EndEcke, d->P(0), abstand));
    }
}

void KuerzeDurchgangAmEnde(CDurchgang& d, bool bStart, double abstand) {
    const CSubBlockOutl* b = bStart ? d.m_pStartBlock : d.m_pEndBlock;
    const int16_t c = bStart ? d.m_StartEcke : d.m_EndEcke;
    const INT_PTR letzter = d.m_Punkte.GetUpperBound();
    if (b == nullptr || c < 0 || c > 3 || letzter < 0) {
        return;
    }
    // L runs from corner 0 to 1 or from corner 3 to 2.
    CFloatVect s = b->GetEckPunkt(c);
    CFloatVect z = b->GetEckPunkt(int16_t(c ^ 1));
    if (c == 1 || c == 2) {
        std::swap(s, z);
    }
    const CFloatVect e = z - s;
    const INT_PTR schritt = bStart ? 1 : -1;
    INT_PTR i = bStart ? 0 : letzter;
    const auto drin = [&](INT_PTR k) { return k >= 0 && k <= letzter; };
    while (drin(i) && !(e.Cross(d.P(i) - s) < 0.0)) {
        i += schritt;
    }
    if (!drin(i)) {
        return;
    }
    const CFloatLine L(s, z);
    const INT_PTR ende = bStart ? letzter : 0;
    while (L.GetDistanceToLine(d.P(i)) < abstand && i != ende) {
        i += schritt;
    }
    if (i != (bStart ? 0 : letzter)) {
        CFloatVect n(e.y, -e.x);  // the right-hand normal
        const double nl = n.GetLength();
        if (nl > 0.0) {
            n = n * (abstand / nl);
        }
        const CFloatLine verschoben(s + n, z + n);
        const CFloatVect nachbar = d.P(i - schritt);
        if (verschoben.IntersectsSegment(nachbar, d.P(i))) {
            bool gefunden = false;
            const CFloatVect x = verschoben.IntersectLines(nachbar, d.P(i), &gefunden);
            if (gefunden) {
                d.m_Punkte.ElementAt(i).m_Punkt = x;
            }
        }
    }
    if (bStart) {
        d.m_Punkte.RemoveAt(0, i);
    } else {
        d.m_Punkte.RemoveAt(i + 1, letzter - i);
    }
}
