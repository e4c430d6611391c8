// The tests of the chaining: required edges and exits, row-order corners,
// whether a sub-block is open at a corner, whether an edge is a dead end
// that the chain may leave by, rings of the strips and the refusals of side
// successors.

#include "plenmora/complexfill/Kette.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// The ring search's walks stop after these many steps.
constexpr int kMaxRingSchritte = 999;
constexpr int kMaxRingInnen = 1000;
// Strip walks across whole edges give up after this many sub-blocks.
constexpr int kMaxStreifenSchritte = 1000;

bool Frei(const CSubBlockOutl* b) {
    return b != nullptr && !b->IsVerkettet();
}

bool Zus(const CSubBlockOutl* b, int16_t kante) {
    return b->IsKanteZusammenhaengend(kante, true, false);
}

int16_t GGKP(int16_t ecke) {
    return GetGegenKantenPaar(ecke);
}
int16_t GQK(int16_t ecke) {
    return GetQuerKante(ecke);
}

// The corner of a mark in one of the orders of GetUmlaufQuerungen.
struct Ordnung {
    int16_t ecke[4];
    int16_t kante[4];
};
constexpr Ordnung kErsteVon3 = {{0, 0, 1, 1}, {3, 2, 2, 1}};
constexpr Ordnung kLetzteVon3 = {{2, 2, 3, 3}, {3, 0, 0, 1}};
constexpr Ordnung kErsteVon1 = {{1, 1, 0, 0}, {1, 2, 2, 3}};
constexpr Ordnung kLetzteVon1 = {{3, 3, 2, 2}, {1, 0, 0, 3}};

// The index of the first marked pair in the order, 4 when none is marked.
int ErsteMarke(const uint8_t tabelle[4][4], const Ordnung& o) {
    for (int i = 0; i < 4; ++i) {
        if (tabelle[o.ecke[i]][o.kante[i]] != 0) {
            return i;
        }
    }
    return 4;
}

// Mark index i comes before j: it exists and j is absent or later.
bool Vor(int i, int j) {
    // Both tables marking the same pair gives equal indices and therefore false, so neither counts
    // as first.
    return i < 4 && i < j;
}

}  // namespace

// ---- Sub-block tests ----

bool CSubBlockOutl::IsPflichtKante(int16_t kante) const {
    // The pair holds one even and one odd required edge. A missing one is -1 and matches no valid
    // edge.
    int16_t p = -1;
    int16_t q = -1;
    GetKantenPaar(p, q);
    if (kante < 0 || kante > 3) {
        return false;
    }
    return IsGeradeKante(kante) ? kante == p : kante == q;
}

bool CSubBlockOutl::IsPflichtGegenkante(int16_t kante) const {
    return kante >= 0 && kante <= 3 && IsPflichtKante(int16_t(kante ^ 2));
}

// A corner results only if both a pair edge and a cross edge are required; a single required edge
// gives -1.
int16_t CSubBlockOutl::GetPflichtEcke() const {
    int16_t p = -1;
    int16_t q = -1;
    GetKantenPaar(p, q);
    return p < 0 || q < 0 ? int16_t(-1) : GetEckeAusKanten(p, q);
}

bool CSubBlockOutl::GetPflichtAusgang(int16_t& paarKante, int16_t& querKante) const {
    paarKante = -1;
    querKante = -1;
    if (!IsMarkiert()) {
        return false;
    }
    paarKante = GetMarkiertePaarKante();
    querKante = GetMarkierteQuerKante();
    return true;
}

// The row order decides which even edge is the entry: 0 for order 2, and 2 for order 3. With
// another value, or for an odd edge, neither this test nor IsAustrittsKante holds.
bool CSubBlockOutl::IsEintrittsKante(int16_t kante) const {
    const int16_t v = GetZeilenFolge();
    return (v == 2 && kante == 0) || (v == 3 && kante == 2);
}

bool CSubBlockOutl::IsAustrittsKante(int16_t kante) const {
    const int16_t v = GetZeilenFolge();
    return (v == 3 && kante == 0) || (v == 2 && kante == 2);
}

bool CSubBlockOutl::IsEckeAmEintritt(int16_t ecke) const {
    return ecke >= 0 && ecke <= 3 && IsEintrittsKante(GGKP(ecke));
}

bool CSubBlockOutl::IsEckeAmAusgang(int16_t ecke) const {
    return ecke >= 0 && ecke <= 3 && IsAustrittsKante(GGKP(ecke));
}

bool CSubBlockOutl::IsFestEckpunkt(int16_t ecke) const {
    return ecke >= 0 && ecke <= 3 && (IsFestEcke(ecke, GGKP(ecke)) || IsFestEcke(ecke, GQK(ecke)));
}

// Tells whether the corner may be used despite a required cross edge. Connected edges release it;
// otherwise the first sub-blocks met in both directions around the corner must not be fixed there.
// A missing one counts as not fixed.
bool CSubBlockOutl::IsEckeFrei(int16_t z) {
    if (z < 0 || z > 3) {
        return false;
    }
    int16_t p = -1;
    int16_t q = -1;
    GetKantenPaar(p, q);
    // Only a required cross edge on the side opposite the corner restricts it. Corner 0 lies on
    // edge 3, so it is restricted only if edge 1 is required; no required cross edge leaves it
    // free.
    if ((GQK(z) ^ 2) != q) {
        return true;
    }
    if (Zus(this, GGKP(z))) {
        return true;
    }
    if (Zus(this, GQK(z)) && Zus(this, int16_t(GGKP(z) ^ 2))) {
        return true;
    }
    int16_t yc = -1;
    int16_t ye = -1;
    CSubBlockOutl* y = SucheErstenUmEcke(z, GGKP(z), yc, ye);
    if (y != nullptr && y->IsFestEcke(yc, ye)) {
        return false;
    }
    y = SucheErstenUmEcke(z, GQK(z), yc, ye);
    return y == nullptr || !y->IsFestEcke(yc, ye);
}

bool CSubBlockOutl::IsEckeOffen(int16_t z) {
    return !IsVerkettet() && !IsEckeAmEintritt(z) && IsEckeFrei(z);
}

// Derives up to two crossings from the entry and exit marks of a circulation. The a values are
// corners 0 or 1, the b values corners 2 or 3, and a pair that is not found stays at -1.
bool CSubBlockOutl::GetUmlaufQuerungen(int16_t& a1, int16_t& b1, int16_t& a2,
                                       int16_t& b2) const {
    a1 = b1 = a2 = b2 = -1;
    if (m_UmlaufRichtung == 0) {
        return false;
    }
    const bool positiv = m_UmlaufRichtung > 0;
    // Entry and exit exchange their roles for a negative sense.
    const auto& ein = positiv ? m_EingangTabelle : m_AusgangTabelle;
    const auto& aus = positiv ? m_AusgangTabelle : m_EingangTabelle;
    const int e1 = ErsteMarke(ein, kErsteVon3);
    const int x1 = ErsteMarke(aus, kErsteVon3);
    const int e2 = ErsteMarke(ein, kLetzteVon3);
    const int x2 = ErsteMarke(aus, kLetzteVon3);
    // With a positive sense, an entry mark at corner 0, edge 3 and exit marks at corner 1, edge 2
    // and corner 2, edge 3 give e1 = 0, x1 = 2, x2 = 0 and e2 = 4. Both orders hold, so the
    // crossing runs from corner 0 to corner 2.
    if (Vor(e1, x1) && Vor(x2, e2)) {
        a1 = kErsteVon3.ecke[e1];
        b1 = kLetzteVon3.ecke[x2];
    }
    const int e3 = ErsteMarke(ein, kErsteVon1);
    const int x3 = ErsteMarke(aus, kErsteVon1);
    const int e4 = ErsteMarke(ein, kLetzteVon1);
    const int x4 = ErsteMarke(aus, kLetzteVon1);
    if (Vor(x3, e3) && Vor(e4, x4)) {
        a2 = kErsteVon1.ecke[x3];
        b2 = kLetzteVon1.ecke[e4];
    }
    return a1 >= 0 || a2 >= 0;
}

// Fills q with the possible crossings, where the first index is corner 0 or 1 and the second is
// corner 2 or 3 less 2. Three sources are merged: connected side edges, the ring marks and the
// circulation. Returns whether at least one crossing exists.
bool CSubBlockOutl::GetQuerungen(bool q[2][2]) const {
    q[0][0] = q[0][1] = q[1][0] = q[1][1] = false;
    // The parameter q is a pointer, so capturing it by value still writes into the caller's table.
    auto setze = [q](int a, int b) { q[a][b - 2] = true; };
    const bool z0 = Zus(this, 0);
    const bool z2 = Zus(this, 2);
    // A crossing along side 3 joins corners 0 and 2. A connected edge 2 also lets it begin at
    // corner 1, and a connected edge 0 lets it end at corner 3. With edge 0 alone connected, 0 to
    // 2 and 0 to 3 are set.
    auto seite3 = [&]() {
        setze(0, 2);
        if (z2) {
            setze(1, 2);
        }
        if (z0) {
            setze(0, 3);
            if (z2) {
                setze(1, 3);
            }
        }
    };
    auto seite1 = [&]() {
        setze(1, 3);
        if (z2) {
            setze(0, 3);
        }
        if (z0) {
            setze(1, 2);
            if (z2) {
                setze(0, 2);
            }
        }
    };
    if (Zus(this, 3)) {
        seite3();
    }
    if (Zus(this, 1)) {
        seite1();
    }
    // Bit 0 stands for side 3 and bit 1 for side 1; with the value 3 both are entered.
    if (m_RingSeiten > 0) {
        if ((m_RingSeiten & 1) != 0) {
            seite3();
        }
        if ((m_RingSeiten & 2) != 0) {
            seite1();
        }
    }
    int16_t a[2] = {-1, -1};
    int16_t b[2] = {-1, -1};
    GetUmlaufQuerungen(a[0], b[0], a[1], b[1]);
    for (int i = 0; i < 2; ++i) {
        // Skips a missing pair; its -1 would index outside the table.
        if (a[i] < 0 || b[i] < 2) {
            continue;
        }
        setze(a[i], b[i]);
        // Flipping the lowest bit moves along one even edge: 2 and 3 change places on edge 0, 0
        // and 1 on edge 2.
        if (z0) {
            setze(a[i], b[i] ^ 1);
        }
        if (z2) {
            setze(a[i] ^ 1, b[i]);
            if (z0) {
                setze(a[i] ^ 1, b[i] ^ 1);
            }
        }
    }
    return q[0][0] || q[0][1] || q[1][0] || q[1][1];
}

// Corners 0 and 1 select a row of the table and corners 2 and 3 a column, so one crossing counts
// at both of its ends.
bool CSubBlockOutl::HatQuerungAnEcke(const bool q[2][2], int16_t ecke) {
    if (ecke == 0 || ecke == 1) {
        return q[ecke][0] || q[ecke][1];
    }
    if (ecke == 2 || ecke == 3) {
        return q[0][ecke - 2] || q[1][ecke - 2];
    }
    return false;
}

// The order of the surroundings matters: a chained sub-block met before ziel blocks the way, one
// behind it does not.
bool CSubBlockOutl::IsUmEckeErreichbar(int16_t ecke, int16_t kante, const CSubBlockOutl* ziel) {
    CSubBlockEckenListe um;
    GetUmgebung(ecke, kante, um);
    for (POSITION pos = um.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockOutl* n = um.GetNext(pos)->m_pBlock;
        if (n->IsVerkettet()) {
            return false;
        }
        if (n == ziel) {
            return true;
        }
    }
    return false;
}

namespace {

// Steps 4.1 and 4.3 of the dead-end test at corner c of edge e.
bool FestAnEcke(CSubBlockOutl* p, int16_t c, int16_t e, bool mitQuerung, const bool q[2][2]) {
    int16_t oc = -1;
    int16_t oe = -1;
    // A best neighbour in either direction around the corner holds it at once, whatever crossings
    // exist. A crossing only spares the corner the fixed-neighbour test below.
    if (p->SucheBestenUmEcke(c, e, oc, oe) != nullptr ||
        p->SucheBestenUmEcke(c, GQK(c), oc, oe) != nullptr) {
        return true;
    }
    if (mitQuerung && CSubBlockOutl::HatQuerungAnEcke(q, c)) {
        return false;
    }
    for (int16_t k : {e, GQK(c)}) {
        int16_t nc = -1;
        int16_t ne = -1;
        CSubBlockOutl* n = p->GetEckenData(c, k, nc, ne);
        if (Frei(n) && n->IsFestEcke(nc, ne)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Decides whether the sub-block may be treated as a dead end at the even edge e. Each test looks
// for something that still ties it down there and answers false when it finds it; true is what
// remains. Chained sub-blocks and exit edges are refused at once, so the answer can change while
// the chain grows.
bool CSubBlockOutl::IsSackgasse(int16_t e) {
    if (e < 0 || e > 3 || IsUngeradeKante(e) || IsVerkettet() || IsAustrittsKante(e)) {
        return false;
    }
    bool q[2][2];
    const bool querung = GetQuerungen(q);
    if (IsPflichtKante(e) && !querung) {
        return false;
    }
    // A required corner on this edge blocks the dead end unless a crossing reaches that very
    // corner; a crossing elsewhere does not help.
    const int16_t pflicht = GetPflichtEcke();
    if (pflicht >= 0 && GGKP(pflicht) == e && !HatQuerungAnEcke(q, pflicht)) {
        return false;
    }
    // Sides 1 and 3 give the two corners of the edge, which are corners 1 and 0 for e = 2. One
    // held corner is enough to refuse.
    for (int16_t seite : {int16_t(1), int16_t(3)}) {
        if (FestAnEcke(this, GetEckeAusKanten(e, seite), e, true, q)) {
            return false;
        }
    }
    const int16_t g = int16_t(e ^ 2);
    for (int16_t seite : {int16_t(1), int16_t(3)}) {
        const int16_t j = GetEckeAusKanten(g, seite);
        // A corner of the opposite edge matters only if the side across from it is required, or if
        // its partner on the same edge is fixed and it is not. A connected opposite edge cancels
        // the check, and crossings are no excuse here.
        const bool pruefen = IsPflichtGegenkante(GQK(j)) ||
                             (IsFestEckpunkt(int16_t(j ^ 1)) && !IsFestEckpunkt(j));
        if (!pruefen || Zus(this, g)) {
            continue;
        }
        if (FestAnEcke(this, j, g, false, q)) {
            return false;
        }
    }
    // An end sub-block that carries both flags must also have nothing around the corners of its
    // opposite edge.
    if ((m_Flags & EndBlock) != 0 && (m_Flags & EndStelle) != 0) {
        for (int16_t seite : {int16_t(1), int16_t(3)}) {
            const int16_t j = GetEckeAusKanten(g, seite);
            for (int16_t k : {GGKP(j), GQK(j)}) {
                int16_t oc = -1;
                int16_t oe = -1;
                if (SucheUmEcke(j, k, oc, oe) != nullptr) {
                    return false;
                }
            }
        }
    }
    return true;
}

// ---- List ----

bool CSubBlockListOutl::IsAusgangMoeglich(CSubBlockOutl* p, int16_t e) {
    if (p == nullptr || !p->IsSackgasse(e) || Frei(p->m_pPartner) || IsNichtDurchgangSeite(p)) {
        return false;
    }
    int16_t c1 = -1, m1 = -1, c3 = -1, m3 = -1;
    CSubBlockOutl* n1 = p->GetEckenData(GetEckeAusKanten(e, 1), e, c1, m1);
    CSubBlockOutl* n3 = p->GetEckenData(GetEckeAusKanten(e, 3), e, c3, m3);
    // One free sub-block covering both corners of the edge is a natural continuation, so p is no
    // exit, unless that sub-block is met at its own entry edge.
    if (n1 != nullptr && n1 == n3 && Frei(n1) && IsGeradeKante(m1) && !n1->IsEintrittsKante(m1)) {
        return false;
    }
    int16_t rp = -1;
    int16_t rq = -1;
    const bool pflicht = p->GetPflichtAusgang(rp, rq);
    for (int16_t d : {int16_t(1), int16_t(3)}) {
        // A side that is the required exit, or a node edge on the side of the pass, is exempt from
        // the neighbour tests.
        if ((pflicht && rq == d) || (IsDurchgangSeite(p) && IsKnotenKante(p, d))) {
            continue;
        }
        const int16_t ce = GetEckeAusKanten(e, d);
        int16_t rc = -1, re = -1, sc = -1, se = -1;
        CSubBlockOutl* r = p->GetEckenData(ce, d, rc, re);
        CSubBlockOutl* s = p->GetEckenData(GetEckeAusKanten(int16_t(e ^ 2), d), d, sc, se);
        // Two free neighbours of the same sequence, both fixed towards p, would be separated by
        // passing here. A closed strip ring still connects them and lifts the refusal.
        if (Frei(r) && Frei(s) && r->m_FolgeNr == s->m_FolgeNr && r->IsFestEcke(rc, re) &&
            s->IsFestEcke(sc, se) && !IsStreifenRing(p, ce)) {
            return false;
        }
        // When p is fixed at both ends of side d, the opposite side is examined instead: a free
        // neighbour there must be reachable through a ring.
        if (p->IsFestEcke(GetEckeAusKanten(0, d), d) && p->IsFestEcke(GetEckeAusKanten(2, d), d)) {
            const int16_t d2 = int16_t(d ^ 2);
            const int16_t cg = GetEckeAusKanten(e, d2);
            if (Frei(p->GetNachbar(cg, d2)) && !IsStreifenRing(p, cg)) {
                return false;
            }
        }
    }
    return true;
}

bool CSubBlockListOutl::IsOffenOhneGegenpflicht(CSubBlockOutl* z, int16_t ecke) {
    return z != nullptr && ecke >= 0 && ecke <= 3 && z->IsEckeOffen(ecke) &&
           !z->IsPflichtKante(int16_t(GGKP(ecke) ^ 2));
}

// Checks whether the strip leading away from corner c comes back to the neighbour beside it. The
// far corner of that neighbour supplies two possible meeting points, and the walk from block must
// arrive at one of them.
bool CSubBlockListOutl::IsStreifenRing(CSubBlockOutl* block, int16_t c) {
    if (block == nullptr || c < 0 || c > 3) {
        return false;
    }
    int16_t nc = -1;
    int16_t ne = -1;
    CSubBlockOutl* n = block->GetEckenData(c, GQK(c), nc, ne);
    if (!Frei(n) || !IsGeradeKante(ne)) {
        return false;
    }
    const int16_t andere = int16_t(nc ^ 1);
    const CSubBlockOutl* ueberPaar = n->GetNachbar(andere, ne);
    const CSubBlockOutl* ueberQuer = n->GetNachbar(andere, GQK(andere));
    // The strip away from the even edge of c.
    int16_t kante = int16_t(GGKP(c) ^ 2);
    const CSubBlockOutl* y = block;
    for (int i = 0; i < kMaxStreifenSchritte; ++i) {
        int16_t weiter = -1;
        y = y->GetNachbarUeberKante(kante, &weiter);
        // A gap, a chained sub-block or a return to the start means there is no ring. Since y is
        // not null past this test, a missing meeting point cannot match below.
        if (!Frei(y) || y == block) {
            return false;
        }
        if (y == ueberPaar || y == ueberQuer) {
            return true;
        }
        // The walk goes straight on by leaving through the edge opposite the one it came in by: in
        // at 2, out at 0.
        kante = int16_t(weiter ^ 2);
    }
    return false;
}

// Walks from block over free sub-blocks and remembers each with the corner and edge where it was
// met. A ring is closed when the surroundings of the newest one contain an earlier one; paar then
// holds the earlier as P and the newest as R. On false, paar is back at its defaults.
bool SucheRingPaar(CSubBlockOutl* block, int16_t ecke, int16_t kante, CRingPaar& paar) {
    paar = CRingPaar{};
    if (block == nullptr || ecke < 0 || ecke > 3 || kante < 0 || kante > 3) {
        return false;
    }
    struct Treffer {
        CSubBlockOutl* b;
        int16_t c;
        int16_t e;
    };
    Treffer gesehen[kMaxRingSchritte + 1];
    int anzahl = 0;
    CSubBlockOutl* y = block;
    int16_t c = ecke;
    int16_t e = kante;
    int innen = 0;
    CSubBlockEckenListe um;
    for (int i = 0; i < kMaxRingSchritte; ++i) {
        int16_t nc = -1;
        int16_t ne = -1;
        CSubBlockOutl* n = y->GetEckenData(c, e, nc, ne);
        // The walk must stay on free sub-blocks and may not return to its start, so a ring that
        // includes block itself is not reported.
        if (!Frei(n) || n == block || n->IstDurchlaufAnEcke(nc, ne)) {
            return false;
        }
        // Around the far corner of the new sub-block: an earlier one met
        // again, other than the one it was entered from, closes a ring.
        const int16_t fern = int16_t(nc ^ (IsGeradeKante(ne) ? 2 : 1));
        n->GetUmgebung(fern, GetAndereKante(fern, ne), um);
        for (POSITION pos = um.GetHeadPosition(); pos != nullptr && innen < kMaxRingInnen;
             ++innen) {
            const CSubBlockEcke* m = um.GetNext(pos);
            // The last remembered entry is left out because it is the sub-block the walk has just
            // come from and would always seem to close a ring.
            for (int j = 0; j + 1 < anzahl; ++j) {
                if (gesehen[j].b == m->m_pBlock && Frei(m->m_pBlock)) {
                    paar.m_pP = gesehen[j].b;
                    paar.m_PEcke = gesehen[j].c;
                    paar.m_PKante = gesehen[j].e;
                    paar.m_pR = n;
                    paar.m_REcke = nc;
                    paar.m_RKante = ne;
                    return true;
                }
            }
        }
        gesehen[anzahl++] = Treffer{n, nc, ne};
        y = n;
        c = fern;
        e = IsGeradeKante(ne) ? int16_t(ne ^ 2) : GetAndereKante(fern, ne);
    }
    return false;
}

// Returns true also when the walk finds no pair at all. A pair that is found must pass the tests
// of sequence, fixed corners and start corners below, so false means a ring that fails them.
bool CSubBlockListOutl::HatRingPaar(CSubBlockOutl* b, int16_t d, int16_t x) {
    CRingPaar paar;
    if (!SucheRingPaar(b, d, x, paar)) {
        return true;
    }
    int16_t k = -1;
    int16_t m = -1;
    CSubBlockOutl* n = b->GetEckenData(d, x, k, m);
    if (n == nullptr) {
        return false;
    }
    int16_t k2 = -1;
    int16_t m2 = -1;
    CSubBlockOutl* n2 = n->GetEckenData(k, GQK(k), k2, m2);
    if (n2 == nullptr) {
        return false;
    }
    CSubBlockOutl* p = paar.m_pP;
    CSubBlockOutl* r = paar.m_pR;
    // Refuses when the near sub-block and P belong to the same sequence and are fixed at the
    // compared corners while a start corner lies on the other branch.
    if ((n2->HasStartEcke() || r->HasStartEcke()) && n->m_FolgeNr == p->m_FolgeNr &&
        n->IsFestEcke(k, GetAndereKante(k, m)) && p->IsFestEcke(paar.m_PEcke, paar.m_PKante)) {
        return false;
    }
    // The other branch has to match as well: same sequence and fixed at both ends. Beyond that,
    // both ends must be one sub-block, or a start corner must lie on the near branch.
    return n2->m_FolgeNr == r->m_FolgeNr && n2->IsFestEcke(k2, m2) &&
           r->IsFestEcke(paar.m_REcke, paar.m_RKante) &&
           (n2 == r || n->HasStartEcke() || p->HasStartEcke());
}

// Tests whether going to z would close a loop beside b. y1 and y2 are the neighbours met around
// corner d in the two directions, and a walk from y1 to y2 must succeed.
bool CSubBlockListOutl::BildetSeitenSchleife(CSubBlockOutl* b, int16_t d, CSubBlockOutl* z,
                                             int16_t ecke) {
    int16_t k1 = -1, m1 = -1, k2 = -1, m2 = -1;
    CSubBlockOutl* y1 = b->SucheUmEcke(d, GGKP(d), k1, m1);
    CSubBlockOutl* y2 = b->SucheUmEcke(d, GQK(d), k2, m2);
    if (!Frei(y1) || !Frei(y2) || IsUngeradeKante(m1)) {
        return false;
    }
    // The loop concerns z only if y2 is z itself or its neighbour at the given corner.
    if (y2 != z && z->GetNachbar(ecke, GGKP(ecke)) != y2) {
        return false;
    }
    // Both ends of the side of y1 must be open to the outside; a neighbour there ends the test.
    if (y1->GetNachbar(k1, GQK(k1)) != nullptr ||
        y1->GetNachbar(int16_t(k1 ^ 2), GQK(int16_t(k1 ^ 2))) != nullptr) {
        return false;
    }
    // The visit marks read below come from the walk, so marks of an earlier one have to be cleared
    // first.
    ResetArbeitsdaten();
    const int16_t zielEcke = int16_t(k2 ^ 2);
    if (!LaufeZuEcke(y1, int16_t(k1 ^ 2), int16_t(m1 ^ 2), y2, zielEcke, GGKP(zielEcke), 0,
                     nullptr, -1, nullptr)) {
        return false;
    }
    const uint8_t* mk = y1->m_Umlauf.m_EckeBesucht;
    const bool m13 = mk[1] || mk[3];
    const bool m02 = mk[0] || mk[2];
    const bool m23 = mk[2] || mk[3];
    const bool m01 = mk[0] || mk[1];
    // True when the visited corners lie on one side only. Corners 0 and 2 give m02 without m13, so
    // the result is true; corners 0 and 3 touch both sides and both even edges, so it is false.
    return m13 != m02 || m23 != m01;
}

// Tells whether the side successor z must be refused because the neighbour n across edge x would
// be left behind as a dead end. The order of the tests counts: a required exit on n's side blocks
// even while its partner is free, whereas the later reasons apply only without a free partner.
bool CSubBlockListOutl::SperrtSeitenNachfolger(CSubBlockOutl* b, int16_t d, int16_t x,
                                               CSubBlockOutl* z) {
    int16_t k = -1;
    int16_t m = -1;
    CSubBlockOutl* n = b->GetEckenData(d, x, k, m);
    if (n == nullptr || IsUngeradeKante(m) || !n->IsSackgasse(m)) {
        return false;
    }
    int16_t rp = -1;
    int16_t rq = -1;
    if (n->GetPflichtAusgang(rp, rq) && rq == GQK(k)) {
        return true;
    }
    if (Frei(n->m_pPartner)) {
        return false;
    }
    if (IsDurchgangSeite(n) && IsKnotenKante(n, GQK(k))) {
        return true;
    }
    if (!IsAusgangMoeglich(n, m)) {
        return false;
    }
    if (!n->IsUmEckeErreichbar(k, GQK(k), z)) {
        return false;
    }
    // The refusal is lifted only if HatRingPaar holds and n has no strip ring; either a strip ring
    // or a failed pair test keeps it.
    return !(HatRingPaar(b, d, x) && !IsStreifenRing(n, k));
}


// Ranks the ways to accept z. A possible exit makes it a direct successor, and an open corner only
// a point to jump from. A required edge opposite the entry rules out the second way but not the
// first.
bool CSubBlockListOutl::PruefeAusgangsNachfolger(CSubBlockOutl* z, int16_t ecke, int16_t d,
                                                 CNachfolger& n) {
    if (!Frei(z) || ecke < 0 || ecke > 3) {
        return false;
    }
    if (IsAusgangMoeglich(z, GGKP(ecke))) {
        NimmNachfolger(n, z, ecke, d, 0);
        return true;
    }
    if (z->IsPflichtKante(int16_t(GGKP(ecke) ^ 2))) {
        return false;
    }
    if (z->IsEckeOffen(ecke)) {
        NimmNachfolger(n, z, ecke, d, 1);
        return true;
    }
    return false;
}

bool CSubBlockListOutl::PruefePflichtNachfolger(CSubBlockOutl* z, int16_t ecke, int16_t kante) {
    return Frei(z) && ecke >= 0 && ecke <= 3 && z->IsPflichtKante(kante) && z->IsEckeOffen(ecke);
}

// Looks for a way to enter p so that its required exit is kept. Corner f must lie on the required
// cross edge. n is written only on acceptance, and the first matching case wins, so the order of
// the cases is part of the rule.
bool CSubBlockListOutl::PruefePflichtAusgang(CSubBlockOutl* p, int16_t f, int16_t d,
                                             CNachfolger& n) {
    int16_t r = -1;
    int16_t q = -1;
    if (!Frei(p) || f < 0 || f > 3 || !p->GetPflichtAusgang(r, q) || GQK(f) != q) {
        return false;
    }
    auto annehmen = [&](int16_t eingang, uint8_t sprung) {
        n.m_pBlock = p;
        n.m_EingangKante = eingang;
        n.m_EingangQuer = GQK(f);
        // For a direct successor the counter edge is the opposite one, for a jump it is the entry
        // edge itself: entry 2 gives 0 or 2.
        n.m_GegenKante = sprung == 0 ? int16_t(eingang ^ 2) : eingang;
        n.m_AusgangQuer = GQK(d);
        n.m_Sprung = sprung;
        return true;
    };
    if (GGKP(f) == r) {
        const int16_t f2 = int16_t(f ^ 2);
        int16_t k = -1, m = -1, k2 = -1, m2 = -1;
        CSubBlockOutl* nb = p->GetEckenData(f2, int16_t(r ^ 2), k, m);
        CSubBlockOutl* s = p->GetEckenData(f2, q, k2, m2);
        CSubBlockOutl* t = nullptr;
        if (s != nullptr && IsUngeradeKante(m2)) {
            t = s->GetNachbar(k2, GGKP(k2));
        }
        // Both neighbours at the far end lead to the same free sub-block t, which rules out the
        // entry from that end.
        const bool tSperrt = Frei(t) && nb != nullptr && nb->GetNachbar(k, GQK(k)) == t;
        // The neighbour behind the opposite edge requires the edge it shares with p, so p is
        // entered from there. With r = 2 and f = 0, that is edge 0, as a jump.
        if (Frei(nb) && IsGeradeKante(m) && nb->IsPflichtKante(m) && !p->IsPflichtGegenkante(r) &&
            p->IsEckeOffen(f) && !tSperrt) {
            return annehmen(int16_t(r ^ 2), 1);
        }
        if (p->IsSackgasse(r)) {
            return annehmen(r, 0);
        }
        if (p->IsEckeOffen(f)) {
            return annehmen(r, 1);
        }
        return false;
    }
    // From here on, f lies on the even edge that is not the required exit.
    const int16_t e = GGKP(f);
    int16_t k = -1;
    int16_t m = -1;
    CSubBlockOutl* nb = p->GetEckenData(f, e, k, m);
    if (!Frei(nb) && p->IsSackgasse(e)) {
        return annehmen(e, 0);
    }
    if (Frei(nb) && IsGeradeKante(m)) {
        // Tested before the plain dead end, because a free neighbour that requires the shared edge
        // and is open there calls for a jump instead of a direct entry.
        if (nb->IsPflichtKante(m) && nb->IsEckeOffen(k)) {
            return annehmen(e, 1);
        }
        // A neighbour that is required on its far edge, or marked as part of a ring, moves the
        // entry to the opposite edge of p, provided that edge is a dead end.
        if ((nb->IsPflichtKante(int16_t(m ^ 2)) || nb->m_RingSeiten > 0) &&
            p->IsSackgasse(int16_t(e ^ 2))) {
            return annehmen(int16_t(e ^ 2), 0);
        }
    }
    if (p->IsSackgasse(e)) {
        return annehmen(e, 0);
    }
    if (p->IsEckeOffen(f)) {
        return annehmen(e, 1);
    }
    return false;
}

double GetStreifenLaenge(CSubBlockOutl* block, int16_t c, int16_t d, CSubBlockOutl** letzter,
                         int16_t* letzteEcke) {
    // Both outputs are reset before the first check, so a result of 0 leaves nullptr and -1
    // behind.
    if (letzter != nullptr) {
        *letzter = nullptr;
    }
    if (letzteEcke != nullptr) {
        *letzteEcke = -1;
    }
    if (block == nullptr || c < 0 || c > 3 || d < 0 || d > 3) {
        return 0.0;
    }
    if (IsGeradeKante(d)) {
        int16_t c1 = -1, m1 = -1, c2 = -1, m2 = -1;
        const CSubBlockOutl* n1 = block->GetEckenData(c, d, c1, m1);
        const CSubBlockOutl* n2 = block->GetEckenData(int16_t(c ^ 1), d, c2, m2);
        // One sub-block must cover the whole edge, so both corners have to see the same neighbour
        // at the same even edge. Two neighbours sharing the edge give 0.
        if (n1 == nullptr || n1 != n2 || IsUngeradeKante(m1) || m1 != m2) {
            return 0.0;
        }
        if (letzter != nullptr) {
            *letzter = block;
        }
        if (letzteEcke != nullptr) {
            *letzteEcke = int16_t(c ^ 1);
        }
        return block->GetKantenLaenge(d);
    }
    // Along the strip beyond the odd edge: the sub-blocks of the same
    // contour element that continue one another.
    int16_t nc = -1;
    int16_t ne = -1;
    CSubBlockOutl* n = block->GetEckenData(c, d, nc, ne);
    if (n == nullptr || n->GetKurvenNr() != block->GetKurvenNr()) {
        return 0.0;
    }
    // The side of block itself is always counted. If its side measures 30 and two accepted
    // continuations measure 20 and 25, the result is 75.
    double summe = block->GetSeitenLaenge(d);
    CSubBlockOutl* x = block;
    int16_t xc = c;
    for (int i = 0; i < kMaxStreifenSchritte; ++i) {
        CSubBlockOutl* y = x->GetFortsetzung(int16_t(GGKP(xc) ^ 2));
        if (y == nullptr || y == block || y->GetNachbar(int16_t(xc ^ 2), d) == nullptr) {
            break;
        }
        summe += y->GetSeitenLaenge(d);
        x = y;
    }
    if (letzter != nullptr) {
        *letzter = x;
    }
    if (letzteEcke != nullptr) {
        *letzteEcke = int16_t(xc ^ 2);
    }
    return summe;
}
