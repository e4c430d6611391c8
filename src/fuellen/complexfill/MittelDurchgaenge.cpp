// Pass planning of the centre-line underlay: counting the passes over the
// pair edges, the walk that adds the missing passes there and back, and the
// rings of sub-blocks that lead round into their start.

#include "fuellen/complexfill/MittelDurchgaenge.h"

#include <algorithm>

#include "fuellen/parameters/CxOutlineParameter.h"
#include "fuellen/records/SubBlockOutl.h"

namespace {

int16_t& PaarZaehler(CULMittelVerlauf& mv, int16_t kante) {
    // Any edge other than 2 falls to the counter of edge 0, so callers must have made sure that
    // the edge is a pair edge (0 or 2).
    return kante == 2 ? mv.m_Durchgaenge2 : mv.m_Durchgaenge0;
}

bool IsErledigt(const CSubBlockOutl* b) {
    return (b->m_Flags & CSubBlockOutl::Erledigt) != 0;
}

// The neighbour across a whole pair edge with the side it is met at.
CSubBlockOutl* KantenNachbar(const CSubBlockOutl* b, int16_t kante, int16_t& seite) {
    // Preset so that a null block leaves no stale side behind for the caller.
    seite = -1;
    return b == nullptr ? nullptr : b->GetNachbarUeberKante(kante, &seite);
}

}  // namespace

// Books one step under the edges it enters and leaves by. From pair edge to pair edge both pair
// counters rise; between a pair edge and a cross edge, the pair edge's counter and that of the
// corner where the two meet. A step from 2 to 1 thus raises m_Durchgaenge2 and the corner of 2 and
// 1. Steps with a missing edge, two cross edges or the same edge twice count nothing.
void ZaehleMittelDurchgang(const CAnfahrPunkt& r) {
    if (r.m_pBlock == nullptr) {
        return;
    }
    CULMittelVerlauf& mv = r.m_pBlock->m_MittelVerlauf;
    const int16_t e = r.m_VonKante;
    const int16_t x = r.m_ZuKante;
    const bool eGerade = e >= 0 && IsGeradeKante(e) != 0;
    const bool xGerade = x >= 0 && IsGeradeKante(x) != 0;
    if (eGerade && xGerade && e != x) {
        ++mv.m_Durchgaenge2;
        ++mv.m_Durchgaenge0;
        return;
    }
    const auto anEcke = [&](int16_t paar, int16_t quer) {
        ++PaarZaehler(mv, paar);
        const int16_t c = GetEckeAusKanten(paar, quer);
        if (c >= 0 && c < 4) {
            ++mv.m_EckDurchgaenge[c];
        }
    };
    if (eGerade && x >= 0 && !xGerade) {
        anEcke(e, x);
    } else if (xGerade && e >= 0 && !eGerade) {
        anEcke(x, e);
    }
}

void ZaehleMittelDurchgaenge(const CAnfahrPunktArray& weg) {
    for (INT_PTR i = 0; i < weg.GetSize(); ++i) {
        ZaehleMittelDurchgang(weg.GetAt(i));
    }
}

// Null blocks and cross edges report 0, so to a caller comparing with K they look as if they still
// need passes.
int16_t GetMittelDurchgaenge(const CSubBlockOutl* block, int16_t seite) {
    if (block == nullptr) {
        return 0;
    }
    if (seite == 2) {
        return block->m_MittelVerlauf.m_Durchgaenge2;
    }
    return seite == 0 ? block->m_MittelVerlauf.m_Durchgaenge0 : int16_t(0);
}

// Walks from B, entered by pair edge a, through sub-blocks whose entry edge has fewer than K
// passes, then returns the same way, so out ends where it began. It then calls itself for the
// other side of B or, if that gives nothing, for B again. There and back raises an entry counter
// by two: with K = 3 a counter goes 0, 2, 4 and stops.
void CCxOutlineParameter::ErgaenzeMittelDurchgaenge(CSubBlockOutl* B, int16_t a, int16_t b,
                                                    int16_t K, CAnfahrPunktArray& out, bool reset,
                                                    CObList* liste, const CAnfahrPunkt* vorlauf) {
    out.RemoveAll();
    if (B == nullptr || a < 0 || IsUngeradeKante(a) != 0) {
        return;
    }
    // Only the outermost call should reset; the recursive calls pass false so that they share one
    // budget of steps and calls.
    if (reset) {
        m_MittelSchritte = 0;
        m_MittelAufrufe = 1;
    } else {
        ++m_MittelAufrufe;
    }
    if (m_MittelAufrufe > kMaxMittelAufrufe) {
        return;
    }
    CAnfahrPunktArray zurueck;
    CSubBlockOutl* cur = B;
    int16_t e = a;
    int16_t f = b;
    while (cur != nullptr) {
        // The step counter stands last, so a sub-block refused by the first two tests uses up no
        // step.
        if (IsErledigt(cur) || GetMittelDurchgaenge(cur, e) >= K ||
            ++m_MittelSchritte > kMaxMittelSchritte) {
            break;
        }
        CAnfahrPunkt r(cur, GetEckeAusKanten(e, f), e, -1, -1);
        if (GetMittelDurchgaenge(cur, int16_t(e ^ 2)) < K) {
            r.m_ZuKante = int16_t(e ^ 2);
            r.m_ZuEcke = GetEckeAusKanten(r.m_ZuKante, f);
        } else {
            // The far pair edge is saturated: the walk turns out through a
            // cross edge, chosen by the parity of the corner counters.
            const int16_t m = GetEckeAusKanten(e, f);
            const int16_t* C = cur->m_MittelVerlauf.m_EckDurchgaenge;
            // With m the entry corner, u compares the two ends of cross edge f and v those of the
            // opposite one. The walk changes sides for an odd positive v unless u is odd and
            // positive too: v = 1, u = 0 changes, v = 1, u = 1 or v = 2 stays.
            const int u = C[m ^ 2] - C[m];
            const int v = C[m ^ 3] - C[m ^ 1];
            if (v > 0 && (v % 2) != 0 && (u < 0 || (u % 2) == 0)) {
                f = int16_t(f ^ 2);
            }
            r.m_ZuKante = f;
            r.m_ZuEcke = GetEckeAusKanten(e, f);
        }
        out.Add(r);
        ZaehleMittelDurchgang(r);
        const CAnfahrPunkt rueck = r.Umkehren();
        // Inserted in front, so the way back runs from the last sub-block to the first.
        zurueck.InsertAt(0, rueck);
        ZaehleMittelDurchgang(rueck);
        if (IsUngeradeKante(r.m_ZuKante) != 0) {
            break;
        }
        int16_t e2 = -1;
        cur = KantenNachbar(cur, int16_t(e ^ 2), e2);
        // A neighbour met at the same side number is numbered in the same sense. Otherwise its
        // cross edges are swapped, and f must change (1 to 3) to stay on the same side of the
        // walk.
        if (e2 != e) {
            f = int16_t(f ^ 2);
        }
        e = e2;
    }
    // Must come before the way back is appended: the list entry holds only the way out, led by
    // vorlauf if given. The entry is allocated here and a CObList does not delete its elements, so
    // the list's holder must.
    if (liste != nullptr && (vorlauf != nullptr || out.GetSize() > 0)) {
        auto* umweg = new CSubBlockWeg;
        umweg->m_Wert = -1;
        if (vorlauf != nullptr) {
            umweg->m_Weg.Add(*vorlauf);
        }
        umweg->m_Weg.Append(out);
        liste->AddTail(umweg);
    }
    out.Append(zurueck);
    if (out.GetSize() > 0) {
        CAnfahrPunktArray R;
        // An empty result ends the recursion. The other side of B is tried first, entered by the
        // opposite pair edge.
        ErgaenzeMittelDurchgaenge(B->GetFortsetzung(a), int16_t(a ^ 2), b, K, R, false, liste,
                                  nullptr);
        if (R.GetSize() > 0) {
            out.Append(R);
        } else {
            ErgaenzeMittelDurchgaenge(B, a, b, K, R, false, liste, nullptr);
            out.Append(R);
        }
    }
}

bool CCxOutlineParameter::SucheMittelRing(CSubBlockOutl* B0, int16_t s0, int16_t k0, int16_t K,
                                          CAnfahrPunktArray& out) {
    out.RemoveAll();
    if (B0 == nullptr || s0 < 0 || IsUngeradeKante(s0) != 0) {
        return false;
    }
    bool geschlossen = false;
    CAnfahrPunktArray T;
    for (;;) {
        T.RemoveAll();
        const int16_t s = s0;
        int16_t l = GetQuerKante(k0);
        // Each closed round raises this counter by one through B0's own step, which ends the loop:
        // from 0 with K = 2 there are two rounds.
        if (GetMittelDurchgaenge(B0, s) >= K) {
            break;
        }
        T.Add(CAnfahrPunkt(B0, k0, s, int16_t(k0 ^ 2), int16_t(s ^ 2)));
        int16_t vorher = s;
        int16_t s2 = -1;
        CSubBlockOutl* cur = KantenNachbar(B0, int16_t(s ^ 2), s2);
        while (cur != nullptr) {
            if (s2 != vorher) {
                l = int16_t(l ^ 2);
            }
            vorher = s2;
            const int16_t c = GetEckeAusKanten(s2, l);
            // Has to be tested before Enthaelt, because B0 is in T from the start and would end
            // the walk as a repeat. Meeting B0 at another side does not close the ring.
            if (cur == B0 && s2 == s0) {
                geschlossen = true;
                break;
            }
            // Saturated only above K here: the ring may pass a pair edge
            // that has its passes once more.
            if (T.Enthaelt(cur) || IsErledigt(cur) || GetMittelDurchgaenge(cur, s2) > K) {
                break;
            }
            T.Add(CAnfahrPunkt(cur, c, s2, int16_t(c ^ 2), int16_t(s2 ^ 2)));
            // The edge is passed by value, so it is worked out from the old s2 before the helper
            // overwrites s2 with the new side.
            cur = KantenNachbar(cur, int16_t(s2 ^ 2), s2);
        }
        if (!geschlossen) {
            break;
        }
        // Stamps stay distinct within the fill and are never 0 ("no ring").
        m_MittelRingStempel = int16_t(m_MittelRingStempel >= INT16_MAX ? 1 : m_MittelRingStempel + 1);
        for (INT_PTR i = 0; i < T.GetSize(); ++i) {
            T.ElementAt(i).m_RingStempel = m_MittelRingStempel;
        }
        out.Append(T);
        ZaehleMittelDurchgaenge(T);
    }
    return out.GetSize() > 0;
}
