// The successor of a sub-block in its chain: seven strategies tried in turn
// around the corners of its exit edge, from the block marked by the border
// walks down to the first free strip end of the area.

#include "plenmora/complexfill/Kette.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

bool Frei(const CSubBlockOutl* b) {
    return b != nullptr && !b->IsVerkettet();
}

// GGKP names the even pair edge at a corner and GQK the odd cross edge. Throughout these searches
// ecke ^ 1 is the other corner of the same pair edge, and kante ^ 2 the opposite edge.
int16_t GGKP(int16_t ecke) {
    return GetGegenKantenPaar(ecke);
}
int16_t GQK(int16_t ecke) {
    return GetQuerKante(ecke);
}

using CNachfolger = CSubBlockListOutl::CNachfolger;

bool Annehmen(CNachfolger& n, CSubBlockOutl* z, int16_t ecke, int16_t d, uint8_t sprung) {
    return NimmNachfolger(n, z, ecke, d, sprung);
}

// The six neighbour strategies start with this reset, so nothing entered by the one tried before
// survives into the next. The jump is preset to 1, and an accepted candidate overwrites it.
void Zuruecksetzen(CNachfolger& n) {
    n = CNachfolger{};
    n.m_Sprung = 1;
}

// The neighbour across x at corner d with its corner and edge there.
struct Quer {
    // Stays null with corner and edge at -1 until the lookup fills it; k and m are corner and edge
    // numbers of the neighbour n, not of the block asked.
    CSubBlockOutl* n = nullptr;
    int16_t k = -1;
    int16_t m = -1;
};
Quer QuerNachbar(const CSubBlockOutl* b, int16_t d, int16_t x) {
    Quer q;
    q.n = b->GetEckenData(d, x, q.k, q.m);
    return q;
}

// The flag has to be tested along with the bits, since the start corner counts here just when
// EckeGesetzt says that it was set. z must not be null; the caller tests Frei first.
bool HatKettenEcke(const CSubBlockOutl* z, int16_t ecke) {
    return (z->m_Flags & CSubBlockOutl::EckeGesetzt) != 0 && z->GetStartEckeBits() == ecke;
}

}  // namespace

// Enters z at its corner ecke, reached from corner d of the current block: the entry edges come
// from ecke, the exit cross edge from d. An entry over edge 0 gives m_GegenKante 2, and the other
// way round. The result is true in every case, so a strategy can fill n and report success in one
// return.
bool NimmNachfolger(CNachfolger& n, CSubBlockOutl* z, int16_t ecke, int16_t d, uint8_t sprung) {
    n.m_pBlock = z;
    n.m_EingangKante = GGKP(ecke);
    n.m_EingangQuer = GQK(ecke);
    n.m_GegenKante = int16_t(n.m_EingangKante ^ 2);
    n.m_AusgangQuer = GQK(d);
    n.m_Sprung = sprung;
    return true;
}

// Gathers candidates at both corners of edge x and takes the one with the highest m_Stempel,
// unlike the later strategies, which stop at their first hit. A candidate must be unchained and
// carry its set start corner at the very corner where it was found.
bool CSubBlockListOutl::SucheMarkiertenNachfolger(CSubBlockOutl* b, int16_t x, int16_t c,
                                                  CNachfolger& n) {
    Zuruecksetzen(n);
    CSubBlockOutl* bester = nullptr;
    int16_t besteEcke = -1;
    int16_t vonEcke = -1;
    auto kandidat = [&](CSubBlockOutl* z, int16_t ecke, int16_t d) {
        // The strict comparison keeps the earlier find when two stamps are equal, so the corner c,
        // searched first, wins a tie. Frei comes first because it also filters out the null
        // results of the searches.
        if (Frei(z) && HatKettenEcke(z, ecke) &&
            (bester == nullptr || z->m_Stempel > bester->m_Stempel)) {
            bester = z;
            besteEcke = ecke;
            vonEcke = d;
        }
    };
    const int16_t ecken[2] = {c, int16_t(c ^ 1)};
    for (int16_t d : ecken) {
        for (int16_t kante : {x, GQK(d)}) {
            int16_t oc = -1;
            int16_t oe = -1;
            CSubBlockOutl* z = b->SucheBestenUmEcke(d, kante, oc, oe);
            kandidat(z, oc, d);
        }
    }
    for (int16_t d : ecken) {
        const Quer q = QuerNachbar(b, d, x);
        if (q.n == nullptr) {
            continue;
        }
        kandidat(q.n, q.k, d);
        // The search goes on at the neighbour's next corner: along its side when it was met over a
        // pair edge, along its pair edge otherwise. With q.k = 0 that is corner 2 for an even q.m
        // and corner 1 for an odd one.
        const int16_t fern = int16_t(q.k ^ (IsGeradeKante(q.m) ? 2 : 1));
        for (int16_t kante : {GGKP(fern), GQK(fern)}) {
            int16_t oc = -1;
            int16_t oe = -1;
            CSubBlockOutl* z = q.n->SucheBestenUmEcke(fern, kante, oc, oe);
            // A block behind the neighbour counts just when its stamp is higher than the
            // neighbour's own; otherwise the marks do not lead onward through q.n.
            if (z != nullptr && z->m_Stempel > q.n->m_Stempel) {
                kandidat(z, oc, d);
            }
        }
    }
    if (bester == nullptr) {
        return false;
    }
    int16_t m = -1;
    CSubBlockOutl* ganz = b->GetNachbarUeberKante(x, &m);
    // A neighbour that shares the whole edge x and is entered over that edge is judged by its far
    // edge m ^ 2. When that one can be left, the step needs no jump; otherwise the entry edge
    // decides below between jump 0 and 1.
    if (ganz == bester && GGKP(besteEcke) == m && IsAusgangMoeglich(bester, int16_t(m ^ 2))) {
        Annehmen(n, bester, besteEcke, vonEcke, 0);
        return true;
    }
    Annehmen(n, bester, besteEcke, vonEcke,
             IsAusgangMoeglich(bester, GGKP(besteEcke)) ? uint8_t(0) : uint8_t(1));
    return true;
}

// Looks for a block beside the current one, first around the corners of b itself, then around the
// corner of a free neighbour across x. A find is entered with jump 1.
bool CSubBlockListOutl::SucheSeitenNachfolger(CSubBlockOutl* b, int16_t x, int16_t c,
                                              CNachfolger& n) {
    Zuruecksetzen(n);
    const int16_t ecken[2] = {c, int16_t(c ^ 1)};
    for (int16_t d : ecken) {
        const CSubBlockOutl* n0 = b->GetNachbar(d, x);
        int16_t z = -1;
        int16_t e = -1;
        CSubBlockOutl* y = b->SucheErstenUmEcke(d, GQK(d), z, e);
        // The lambda holds z by reference and so judges the corner written by the latest search;
        // it has to be called after that search and before the next one. The direct neighbour n0
        // across x is excluded, as are candidates that are blocked or would close a loop.
        auto passt = [&](CSubBlockOutl* kandidat) {
            return kandidat != nullptr && kandidat->IsEckeAmAusgang(z) && kandidat->IsEckeOffen(z) &&
                   kandidat != n0 && !SperrtSeitenNachfolger(b, d, x, kandidat) &&
                   !BildetSeitenSchleife(b, d, kandidat, z);
        };
        // The first find around the corner is accepted here just when it was met over an odd edge.
        // If it fails, the second search overwrites y, z and e, and its result passes the same
        // test without a condition on the edge.
        if (y != nullptr && IsUngeradeKante(e) && passt(y)) {
            return Annehmen(n, y, z, d, 1);
        }
        y = b->SucheUmEcke(d, GQK(d), z, e);
        if (passt(y)) {
            return Annehmen(n, y, z, d, 1);
        }
    }
    for (int16_t d : ecken) {
        const Quer q = QuerNachbar(b, d, x);
        if (!Frei(q.n)) {
            continue;
        }
        int16_t z = -1;
        int16_t e = -1;
        CSubBlockOutl* y = IsGeradeKante(q.m) ? q.n->SucheUmEcke(q.k, GQK(q.k), z, e)
                                              : q.n->SucheUmEcke(q.k, GGKP(q.k), z, e);
        if (y == nullptr || !IsGeradeKante(e) || !y->IsAustrittsKante(e) || !y->IsEckeOffen(z)) {
            continue;
        }
        if (IsGeradeKante(q.m) && SperrtSeitenNachfolger(b, d, x, y)) {
            continue;
        }
        Annehmen(n, y, z, d, 1);
        // Here the edge e that the search met is the entry edge, which need not be the one that
        // NimmNachfolger derives from the corner z. Both fields are therefore replaced after the
        // call; done before it, they would be overwritten.
        n.m_EingangKante = e;
        n.m_GegenKante = int16_t(e ^ 2);
        return true;
    }
    return false;
}

// Five passes over both corners, from near to far and back to b: the neighbours across x, the
// blocks around their corners, the same at their other corner, the free neighbours themselves, and
// last the blocks around the corners of b.
bool CSubBlockListOutl::SuchePflichtNachfolger(CSubBlockOutl* b, int16_t x, int16_t c,
                                               CNachfolger& n) {
    Zuruecksetzen(n);
    const int16_t ecken[2] = {c, int16_t(c ^ 1)};
    for (int16_t d : ecken) {
        const Quer q = QuerNachbar(b, d, x);
        // PruefePflichtAusgang receives n and nothing is entered here after it, so whenever it
        // returns true it must have filled in the successor itself.
        if (q.n != nullptr && PruefePflichtAusgang(q.n, q.k, d, n)) {
            return true;
        }
    }
    for (int16_t d : ecken) {
        const Quer q = QuerNachbar(b, d, x);
        if (q.n == nullptr) {
            continue;
        }
        int16_t z = -1;
        int16_t e = -1;
        // A neighbour met over one of its cross edges is searched on over its pair edge, and one
        // met over a pair edge over its cross edge, so the search turns away from the edge shared
        // with b. The neighbour may be chained already; it just serves as the pivot.
        if (IsUngeradeKante(q.m)) {
            CSubBlockOutl* y = q.n->SucheUmEcke(q.k, GGKP(q.k), z, e);
            if (PruefePflichtNachfolger(y, z, e)) {
                return Annehmen(n, y, z, d, 1);
            }
            continue;
        }
        int16_t k2 = -1;
        int16_t m2 = -1;
        CSubBlockOutl* seite = q.n->GetEckenData(q.k, GQK(q.k), k2, m2);
        if (seite != nullptr && PruefePflichtAusgang(seite, k2, d, n)) {
            return true;
        }
        CSubBlockOutl* y = q.n->SucheUmEcke(q.k, GQK(q.k), z, e);
        if (PruefePflichtNachfolger(y, z, e) && !SperrtSeitenNachfolger(b, d, x, y)) {
            return Annehmen(n, y, z, d, 1);
        }
        if (q.n->IsVerkettet()) {
            y = q.n->SucheErstenUmEcke(q.k, GQK(q.k), z, e);
            // For a chained neighbour the first find is tested with the other edge at its corner z
            // instead of the edge e over which it was met.
            if (y != nullptr && PruefePflichtNachfolger(y, z, GetAndereKante(z, e))) {
                return Annehmen(n, y, z, d, 1);
            }
        }
    }
    for (int16_t d : ecken) {
        const Quer q = QuerNachbar(b, d, x);
        // Across a pair edge the neighbour's second corner is skipped when the blocks along x form
        // one run of unchained blocks.
        if (!Frei(q.n) || (IsGeradeKante(q.m) && b->IsKanteZusammenhaengend(x, true, false))) {
            continue;
        }
        const int16_t k1 = int16_t(q.k ^ 1);
        int16_t k2 = -1;
        int16_t m2 = -1;
        CSubBlockOutl* seite = q.n->GetEckenData(k1, GQK(k1), k2, m2);
        if (seite != nullptr && PruefePflichtAusgang(seite, k2, d, n)) {
            return true;
        }
        for (int16_t kante : {GGKP(k1), GQK(k1)}) {
            int16_t z = -1;
            int16_t e = -1;
            CSubBlockOutl* y = q.n->SucheUmEcke(k1, kante, z, e);
            if (PruefePflichtNachfolger(y, z, e)) {
                return Annehmen(n, y, z, d, 1);
            }
        }
    }
    for (int16_t d : ecken) {
        const Quer q = QuerNachbar(b, d, x);
        if (!Frei(q.n)) {
            continue;
        }
        const int16_t ek = GGKP(q.k);
        // Met over a pair edge, the neighbour itself is taken with jump 0 if it can be left, or
        // with jump 1 if its edge is a duty edge and its corner is open. Otherwise the pass goes
        // to the next corner without the tests below.
        if (IsGeradeKante(q.m)) {
            if (IsAusgangMoeglich(q.n, ek)) {
                return Annehmen(n, q.n, q.k, d, 0);
            }
            if (q.n->IsPflichtKante(ek) && q.n->IsEckeOffen(q.k)) {
                return Annehmen(n, q.n, q.k, d, 1);
            }
            continue;
        }
        int16_t nc = -1;
        int16_t ne = -1;
        // Met over a cross edge, the neighbour is passed over while a free block adjoins its edge
        // ek with a pair edge, at either end of ek. nc and ne are shared by both lookups, so each
        // test has to follow its own lookup.
        const CSubBlockOutl* n1 = q.n->GetEckenData(q.k, ek, nc, ne);
        if (Frei(n1) && IsGeradeKante(ne)) {
            continue;
        }
        const CSubBlockOutl* n2 = q.n->GetEckenData(int16_t(q.k ^ 1), ek, nc, ne);
        if (Frei(n2) && IsGeradeKante(ne)) {
            continue;
        }
        if (IsAusgangMoeglich(q.n, ek)) {
            return Annehmen(n, q.n, q.k, d, 0);
        }
    }
    for (int16_t d : ecken) {
        int16_t z = -1;
        int16_t e = -1;
        CSubBlockOutl* y = b->SucheUmEcke(d, GQK(d), z, e);
        if (PruefePflichtNachfolger(y, z, e)) {
            return Annehmen(n, y, z, d, 1);
        }
        int16_t wz = -1;
        int16_t we = -1;
        CSubBlockOutl* w = b->SucheErstenUmEcke(d, GQK(d), wz, we);
        // w != y spares a second test of the same block. With y null, a w that was found still
        // gets its chance.
        if (w != nullptr && w != y && w->IsPflichtKante(GGKP(wz)) && w->IsEckeOffen(wz)) {
            return Annehmen(n, w, wz, d, 1);
        }
    }
    return false;
}

// Takes blocks that can be left or are at least open without a duty on the opposite side. After
// the two rounds below come dead ends with jump 0, open neighbours with jump 1, the corners of b,
// and last the far corners of the free neighbours.
bool CSubBlockListOutl::SucheAusgangsNachfolger(CSubBlockOutl* b, int16_t x, int16_t c,
                                                CNachfolger& n) {
    Zuruecksetzen(n);
    const int16_t ecken[2] = {c, int16_t(c ^ 1)};
    // Test 0: can be left (jump 0); test 1: free (jump 1).
    auto pruefe = [&](CSubBlockOutl* z, int16_t ecke, int16_t d, bool frei) {
        if (z == nullptr || ecke < 0) {
            return false;
        }
        if (!frei) {
            return IsAusgangMoeglich(z, GGKP(ecke)) && Annehmen(n, z, ecke, d, 0);
        }
        return IsOffenOhneGegenpflicht(z, ecke) && Annehmen(n, z, ecke, d, 1);
    };
    const bool zusammen = b->IsKanteZusammenhaengend(x, true, false);
    // The whole round runs with the stronger test before it is repeated with the weaker one. A
    // block that can be left at the second corner thus wins over one that is merely open at the
    // first.
    for (bool frei : {false, true}) {
        for (int16_t d : ecken) {
            const Quer q = QuerNachbar(b, d, x);
            if (q.n == nullptr) {
                continue;
            }
            int16_t z = -1;
            int16_t e = -1;
            if (IsGeradeKante(q.m)) {
                if (pruefe(q.n->SucheUmEcke(q.k, GQK(q.k), z, e), z, d, frei)) {
                    return true;
                }
                if (q.n->IsVerkettet() &&
                    pruefe(q.n->SucheErstenUmEcke(q.k, GQK(q.k), z, e), z, d, frei)) {
                    return true;
                }
            } else if (pruefe(q.n->SucheUmEcke(q.k, GGKP(q.k), z, e), z, d, frei)) {
                return true;
            }
        }
        for (int16_t d : ecken) {
            const Quer q = QuerNachbar(b, d, x);
            if (!Frei(q.n) || (IsGeradeKante(q.m) && zusammen)) {
                continue;
            }
            const int16_t k1 = int16_t(q.k ^ 1);
            int16_t z = -1;
            int16_t e = -1;
            if (pruefe(q.n->SucheUmEcke(k1, GGKP(k1), z, e), z, d, frei) ||
                pruefe(q.n->SucheUmEcke(k1, GQK(k1), z, e), z, d, frei)) {
                return true;
            }
        }
    }
    for (int16_t d : ecken) {
        const Quer q = QuerNachbar(b, d, x);
        if (Frei(q.n) && q.n->IsSackgasse(GGKP(q.k))) {
            return Annehmen(n, q.n, q.k, d, 0);
        }
    }
    for (int16_t d : ecken) {
        const Quer q = QuerNachbar(b, d, x);
        if (Frei(q.n) && IsOffenOhneGegenpflicht(q.n, q.k)) {
            return Annehmen(n, q.n, q.k, d, 1);
        }
    }
    for (int16_t d : ecken) {
        int16_t z = -1;
        int16_t e = -1;
        CSubBlockOutl* y = b->SucheUmEcke(d, GQK(d), z, e);
        if (PruefeAusgangsNachfolger(y, z, d, n)) {
            return true;
        }
        int16_t wz = -1;
        int16_t we = -1;
        CSubBlockOutl* w = b->SucheErstenUmEcke(d, GQK(d), wz, we);
        if (w != y && PruefeAusgangsNachfolger(w, wz, d, n)) {
            return true;
        }
    }
    for (int16_t d : ecken) {
        const Quer q = QuerNachbar(b, d, x);
        if (!Frei(q.n)) {
            continue;
        }
        // ganz means that the same neighbour lies across x at both corners. Met over a cross edge
        // it is skipped; met over a pair edge just its corner q.k is followed, since the other
        // corner belongs to the turn of d ^ 1.
        const bool ganz = q.n == b->GetNachbar(int16_t(d ^ 1), x);
        if (IsUngeradeKante(q.m) && ganz) {
            continue;
        }
        for (int16_t j : {q.k, int16_t(q.k ^ 1)}) {
            if (j != q.k && IsGeradeKante(q.m) && ganz) {
                break;
            }
            // j ^ 2 is the corner at the far end of the neighbour's side: for q.k = 0 the loop
            // looks around corner 2 and then around corner 3.
            const int16_t j2 = int16_t(j ^ 2);
            for (int16_t kante : {GQK(j2), GGKP(j2)}) {
                int16_t z = -1;
                int16_t e = -1;
                CSubBlockOutl* y = q.n->SucheUmEcke(j2, kante, z, e);
                if (y == nullptr) {
                    continue;
                }
                if (IsAusgangMoeglich(y, GGKP(z))) {
                    return Annehmen(n, y, z, d, 0);
                }
                if (y->IsPflichtKante(e) && y->IsEckeOffen(z)) {
                    return Annehmen(n, y, z, d, 1);
                }
            }
        }
    }
    return false;
}

// Asks no more of a candidate than an open corner, so it runs after the strategies that also look
// at exits and duties, and enters its find with jump 1.
bool CSubBlockListOutl::SucheOffenenNachfolger(CSubBlockOutl* b, int16_t x, int16_t c,
                                               CNachfolger& n) {
    Zuruecksetzen(n);
    const int16_t ecken[2] = {c, int16_t(c ^ 1)};
    auto offen = [&](CSubBlockOutl* z, int16_t ecke, int16_t d) {
        return z != nullptr && z->IsEckeOffen(ecke) && Annehmen(n, z, ecke, d, 1);
    };
    for (int16_t d : ecken) {
        const Quer q = QuerNachbar(b, d, x);
        if (q.n == nullptr) {
            continue;
        }
        int16_t z = -1;
        int16_t e = -1;
        if (IsGeradeKante(q.m)) {
            if (offen(q.n->SucheUmEcke(q.k, GQK(q.k), z, e), z, d)) {
                return true;
            }
            if (q.n->IsVerkettet() && offen(q.n->SucheErstenUmEcke(q.k, GQK(q.k), z, e), z, d)) {
                return true;
            }
        } else if (offen(q.n->SucheUmEcke(q.k, GGKP(q.k), z, e), z, d)) {
            return true;
        }
    }
    for (int16_t d : ecken) {
        const Quer q = QuerNachbar(b, d, x);
        if (!Frei(q.n) || (IsGeradeKante(q.m) && q.n == b->GetNachbar(int16_t(d ^ 1), x))) {
            continue;
        }
        const int16_t k1 = int16_t(q.k ^ 1);
        int16_t z = -1;
        int16_t e = -1;
        CSubBlockOutl* y = q.n->SucheUmEcke(k1, GQK(k1), z, e);
        // The pair edge is tried when the cross edge yields no block at all. A block that was
        // found but is not open does not lead to a second search.
        if (y == nullptr) {
            y = q.n->SucheUmEcke(k1, GGKP(k1), z, e);
        }
        if (offen(y, z, d)) {
            return true;
        }
    }
    for (int16_t d : ecken) {
        const Quer q = QuerNachbar(b, d, x);
        if (Frei(q.n) && offen(q.n, q.k, d)) {
            return true;
        }
    }
    for (int16_t d : ecken) {
        int16_t z = -1;
        int16_t e = -1;
        CSubBlockOutl* y = b->SucheUmEcke(d, GQK(d), z, e);
        if (offen(y, z, d)) {
            return true;
        }
        int16_t wz = -1;
        int16_t we = -1;
        CSubBlockOutl* w = b->SucheErstenUmEcke(d, GQK(d), wz, we);
        if (w != y && offen(w, wz, d)) {
            return true;
        }
    }
    for (int16_t d : ecken) {
        const Quer q = QuerNachbar(b, d, x);
        if (!Frei(q.n) || (IsUngeradeKante(q.m) && q.n == b->GetNachbar(int16_t(d ^ 1), x))) {
            continue;
        }
        for (int16_t j : {q.k, int16_t(q.k ^ 1)}) {
            const int16_t j2 = int16_t(j ^ 2);
            int16_t z = -1;
            int16_t e = -1;
            CSubBlockOutl* y = q.n->SucheUmEcke(j2, GQK(j2), z, e);
            if (y == nullptr) {
                y = q.n->SucheUmEcke(j2, GGKP(j2), z, e);
            }
            if (offen(y, z, d)) {
                return true;
            }
        }
    }
    return false;
}

// The last strategy among the neighbours: whatever block the searches return is accepted without a
// test of its corner. It would take blocks that the stricter strategies ought to judge first, so
// it has to stay behind them.
bool CSubBlockListOutl::SucheNachfolgerUmEcke(CSubBlockOutl* b, int16_t x, int16_t c,
                                              CNachfolger& n) {
    Zuruecksetzen(n);
    const int16_t ecken[2] = {c, int16_t(c ^ 1)};
    for (int16_t d : ecken) {
        int16_t z = -1;
        int16_t e = -1;
        CSubBlockOutl* y = b->SucheUmEcke(d, x, z, e);
        if (y == nullptr) {
            y = b->SucheUmEcke(d, GQK(d), z, e);
        }
        if (y != nullptr) {
            return Annehmen(n, y, z, d, 1);
        }
    }
    // The neighbour's remaining corners in order of distance: with q.k = 0 these are 1, 2 and 3.
    // The trailing underscore is needed because xor is an operator token in C++.
    for (int16_t xor_ : {int16_t(1), int16_t(2), int16_t(3)}) {
        for (int16_t d : ecken) {
            const Quer q = QuerNachbar(b, d, x);
            if (q.n == nullptr) {
                continue;
            }
            const int16_t k = int16_t(q.k ^ xor_);
            const int16_t erst = xor_ == 1 ? GGKP(k) : GQK(k);
            const int16_t dann = xor_ == 1 ? GQK(k) : GGKP(k);
            int16_t z = -1;
            int16_t e = -1;
            CSubBlockOutl* y = q.n->SucheUmEcke(k, erst, z, e);
            if (y == nullptr) {
                y = q.n->SucheUmEcke(k, dann, z, e);
            }
            if (y != nullptr) {
                return Annehmen(n, y, z, d, 1);
            }
        }
    }
    return false;
}

// Leaves m_AusgangQuer at its default and the jump at 0, because no block being left is known
// here. A caller that comes from a block has to set both, as SucheNachfolger does.
bool CSubBlockListOutl::SucheFreiesStreifenende(int32_t gebiet, CNachfolger& n) const {
    n = CNachfolger{};
    int16_t ecke = -1;
    bool mitEcke = false;
    CSubBlockOutl* b = SucheGruppenAnfang(gebiet, ecke, &mitEcke);
    if (b == nullptr) {
        return false;
    }
    // The group start names the free pair edge by a corner of its side:
    // corner 0 for edge 0, corner 2 for edge 2; without one the strip is a
    // ring and is entered at edge 0.
    n.m_pBlock = b;
    n.m_EingangKante = mitEcke && ecke == 2 ? int16_t(2) : int16_t(0);
    n.m_EingangQuer = 1;
    n.m_GegenKante = int16_t(n.m_EingangKante ^ 2);
    n.m_Sprung = 0;
    return true;
}

// ausgang has to be an even edge up to 2 and quer an odd one up to 3; other input returns false
// with n at its defaults. Together they name the corner c where each strategy starts before it
// turns to c ^ 1.
bool CSubBlockListOutl::SucheNachfolger(CSubBlockOutl* b, int16_t ausgang, int16_t quer,
                                        CNachfolger& n) {
    n = CNachfolger{};
    if (b == nullptr || !IsGeradeKante(ausgang) || ausgang > 2 || !IsUngeradeKante(quer) ||
        quer > 3) {
        return false;
    }
    const int16_t c = GetEckeAusKanten(ausgang, quer);
    // The order is the ranking: || stops at the first strategy that succeeds, so moving one
    // changes which successor is chosen even where several would find one.
    if (SucheMarkiertenNachfolger(b, ausgang, c, n) || SucheSeitenNachfolger(b, ausgang, c, n) ||
        SuchePflichtNachfolger(b, ausgang, c, n) || SucheAusgangsNachfolger(b, ausgang, c, n) ||
        SucheOffenenNachfolger(b, ausgang, c, n) || SucheNachfolgerUmEcke(b, ausgang, c, n)) {
        return true;
    }
    if (SucheFreiesStreifenende(b->GetGebiet(), n)) {
        // A free strip end elsewhere in the area is no neighbour: reached by
        // a jump with its path.
        n.m_AusgangQuer = b->IsEckeFrei(c) ? GQK(c) : GQK(int16_t(c ^ 1));
        n.m_Sprung = 1;
        return true;
    }
    // Even without a successor n tells over which cross edge the block is left: the one at c if
    // that corner is free, otherwise the one at c ^ 1. The caller has to go by the return value,
    // not by n.
    n = CNachfolger{};
    n.m_AusgangQuer = b->IsEckeFrei(c) ? GQK(c) : GQK(int16_t(c ^ 1));
    return false;
}
