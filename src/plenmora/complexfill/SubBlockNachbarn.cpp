// Neighbour tests of a sub-block: who lies across a whole edge, whether the
// strip continues there on the same contour element, whether an edge is open.

#include <cmath>

#include "geometry/Spline.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// Corner lengths within this count as the same place when a strip continues.
constexpr double kGleicheEckLaenge = 0.01;
// Walks along an edge give up after this many sub-blocks.
constexpr int kMaxKantenSchritte = 1000;

// The two corners of each edge in forward contour order. IsLaengeAnKante takes them as the start
// and end of a range, so swapping a pair would select the rest of the contour.
constexpr int16_t kKantenEcken[4][2] = {{3, 2}, {1, 3}, {0, 1}, {2, 0}};

bool IsKante(int16_t kante) {
    return kante >= 0 && kante <= 3;
}

// The other corner of an edge.
int16_t AndereEcke(int16_t ecke, int16_t kante) {
    // Corner numbers pair up by bits: a chord joins corners that differ in bit 0 (0 and 1, 2 and
    // 3), a contour side corners that differ in bit 1 (0 and 2, 1 and 3).
    return int16_t(ecke ^ (IsGeradeKante(kante) ? 1 : 2));
}

bool Gesperrt(const CSubBlockOutl* b, bool nichtVerkettet, bool nichtGefuellt) {
    return (nichtVerkettet && b->IsVerkettet()) || (nichtGefuellt && b->IsGefuellt());
}

}  // namespace

// Both corners of the edge must link to the same edge of the same sub-block, and that edge must be
// a chord. An edge shared by two neighbours, or one lying against a contour side, gives null and
// leaves nachbarKante at -1.
CSubBlockOutl* CSubBlockOutl::GetNachbarUeberKante(int16_t kante, int16_t* nachbarKante) const {
    if (nachbarKante != nullptr) {
        *nachbarKante = -1;
    }
    if (!IsKante(kante)) {
        return nullptr;
    }
    int16_t c1 = -1, e1 = -1, c2 = -1, e2 = -1;
    CSubBlockOutl* n1 = GetEckenData(kKantenEcken[kante][0], kante, c1, e1);
    CSubBlockOutl* n2 = GetEckenData(kKantenEcken[kante][1], kante, c2, e2);
    if (n1 == nullptr || n1 != n2 || e1 != e2 || IsUngeradeKante(e1)) {
        return nullptr;
    }
    if (nachbarKante != nullptr) {
        *nachbarKante = e1;
    }
    return n1;
}

CSubBlockOutl* CSubBlockOutl::GetNachbarEcke(int16_t kante, int16_t ecke,
                                             int16_t& nachbarEcke) const {
    int16_t andere = -1;
    CSubBlockOutl* n = GetNachbarUeberKante(kante, &andere);
    nachbarEcke = -1;
    if (n != nullptr) {
        // From chord 0 to a neighbour's chord 2, corner 3 meets corner 1 (3 ^ 2). If the neighbour
        // lies there with its own chord 0, it is turned round and corner 3 meets corner 2 (3 ^ 1).
        nachbarEcke = int16_t(andere == kante ? ecke ^ 1 : ecke ^ 2);
    }
    return n;
}

// A link alone is not enough, since a contour element can also touch itself at places far apart
// along its length. Both corner pairs must lie at the same contour lengths too.
CSubBlockOutl* CSubBlockOutl::GetFortsetzung(int16_t kante) const {
    if (kante != 0 && kante != 2) {
        return nullptr;
    }
    CSubBlockOutl* n = GetNachbarUeberKante(kante, nullptr);
    if (n == nullptr || n->m_pKurve != m_pKurve || GetKurve() == nullptr) {
        return nullptr;
    }
    const CSpline& kurve = *GetKurve();
    // Edge 2 (corners 0, 1) meets the neighbour's corners 2, 3 and the other
    // way round.
    const int16_t eigene = kante == 2 ? 0 : 2;
    for (int16_t i = 0; i < 2; ++i) {
        const double a = m_EckLaenge[eigene + i];
        const double b = n->m_EckLaenge[(eigene ^ 2) + i];
        // Measured round the closed contour, so corners just before and just after its start still
        // match. The negated test also refuses a distance that is not a number.
        if (!(kurve.GetShortestDistance(a, b) < kGleicheEckLaenge)) {
            return nullptr;
        }
    }
    return n;
}

// The sub-block itself is not a hit: a ring that leads back here ends with false, even when ziel
// is this sub-block. The step limit ends walks caught in a ring that does not pass through here.
bool CSubBlockOutl::IsFortsetzungBis(int16_t kante, const CSubBlockOutl* ziel) const {
    const CSubBlockOutl* b = this;
    for (int i = 0; i < kMaxKantenSchritte; ++i) {
        b = b->GetFortsetzung(kante);
        if (b == nullptr || b == this) {
            return false;
        }
        if (b == ziel) {
            return true;
        }
    }
    return false;
}

// One corner is enough to close a chord. The lengths are compared exactly, which holds after a
// split because TeileAnKonturPos gives both halves the same chord values.
bool CSubBlockOutl::IsKanteOffen(int16_t kante) const {
    if (!IsKante(kante)) {
        return false;
    }
    if (IsUngeradeKante(kante)) {
        return true;
    }
    for (int16_t ecke : kKantenEcken[kante]) {
        int16_t c = -1, e = -1;
        const CSubBlockOutl* n = GetEckenData(ecke, kante, c, e);
        if (n != nullptr && n->m_pKurve == m_pKurve && c >= 0 && c <= 3 &&
            n->m_EckLaenge[c] == m_EckLaenge[ecke]) {
            return false;
        }
    }
    return true;
}

bool CSubBlockOutl::IsLaengeAnKante(double s, int16_t kante, double d) const {
    const CSpline* kurve = GetKurve();
    if (kurve == nullptr || !IsKanteOffen(kante)) {
        return false;
    }
    // With a contour of 100, an edge from 95 to 5 and d = 2, the range runs from 93 over the start
    // to 7, so s = 1 lies in it.
    const double von = kurve->WrapLength(m_EckLaenge[kKantenEcken[kante][0]] - d);
    const double bis = kurve->WrapLength(m_EckLaenge[kKantenEcken[kante][1]] + d);
    return kurve->IsLengthBetween(s, von, bis);
}

// The edge counts as connected when the sub-blocks at its two corners are the same or are joined
// by an unbroken row along it. With the flags set, chained or filled sub-blocks interrupt the row,
// the two at its ends included.
bool CSubBlockOutl::IsKanteZusammenhaengend(int16_t kante, bool nichtVerkettet,
                                            bool nichtGefuellt) const {
    if (!IsKante(kante)) {
        return false;
    }
    int16_t c1 = -1, e1 = -1, c2 = -1, e2 = -1;
    const CSubBlockOutl* n1 = GetEckenData(kKantenEcken[kante][0], kante, c1, e1);
    const CSubBlockOutl* n2 = GetEckenData(kKantenEcken[kante][1], kante, c2, e2);
    if (n1 == nullptr || n2 == nullptr || Gesperrt(n1, nichtVerkettet, nichtGefuellt) ||
        Gesperrt(n2, nichtVerkettet, nichtGefuellt)) {
        return false;
    }
    if (n1 == n2) {
        return true;
    }
    // Along the edge: from n1's far corner of the shared edge into the
    // sub-block beyond its other edge there, and on until n2.
    const CSubBlockOutl* b = n1;
    int16_t ecke = c1;
    int16_t linie = e1;
    for (int i = 0; i < kMaxKantenSchritte; ++i) {
        // Arriving at corner 0 along edge 2, the walk goes on to corner 1 and leaves there over
        // edge 1. The edge that meets the arrival edge at the new corner then becomes the next one
        // to follow.
        const int16_t weiter = AndereEcke(ecke, linie);
        int16_t c = -1, e = -1;
        const CSubBlockOutl* x = b->GetEckenData(weiter, GetAndereKante(weiter, linie), c, e);
        // Coming back to this sub-block means the walk has turned round a corner and left the
        // edge.
        if (x == nullptr || x == this || Gesperrt(x, nichtVerkettet, nichtGefuellt)) {
            return false;
        }
        if (x == n2) {
            return true;
        }
        b = x;
        ecke = c;
        linie = GetAndereKante(c, e);
    }
    return false;
}

// Compares this edge with the contour distance between the two linked neighbour corners, so both
// neighbours must lie on the same element. Corners at 40 and 52 fit an edge of length 12 within
// the tolerance.
bool CSubBlockOutl::IsKanteGleichLang(int16_t kante, bool nurUngerade) const {
    if (!IsKanteZusammenhaengend(kante, false, false) || GetKurve() == nullptr) {
        return false;
    }
    int16_t c1 = -1, e1 = -1, c2 = -1, e2 = -1;
    const CSubBlockOutl* n1 = GetEckenData(kKantenEcken[kante][0], kante, c1, e1);
    const CSubBlockOutl* n2 = GetEckenData(kKantenEcken[kante][1], kante, c2, e2);
    if (n1 == nullptr || n2 == nullptr || n1->m_pKurve != n2->m_pKurve || c1 < 0 || c2 < 0 ||
        (nurUngerade && !IsUngeradeKante(e1)) || n1->GetKurve() == nullptr) {
        return false;
    }
    const double abstand =
        n1->GetKurve()->GetShortestDistance(n1->m_EckLaenge[c1], n2->m_EckLaenge[c2]);
    return std::abs(abstand - GetKantenLaenge(kante)) < GetCxToleranz();
}
