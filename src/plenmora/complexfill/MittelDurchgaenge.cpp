// Pass planning of the centre-line underlay: counting the passes over the
// pair edges, the walk that adds the missing passes there and back, and the
// rings of sub-blocks that lead round into their start.

#include "plenmora/complexfill/MittelDurchgaenge.h"

#include <algorithm>

#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

int16_t& PaarZaehler(CULMittelVerlauf& mv, int16_t kante) {
    return kante == 2 ? mv.m_Durchgaenge2 : mv.m_Durchgaenge0;
}

bool IsErledigt(const CSubBlockOutl* b) {
    return (b->m_Flags & CSubBlockOutl::Erledigt) != 0;
}

// The neighbour across a whole pair edge with the side it is met at.
CSubBlockOutl* KantenNachbar(const CSubBlockOutl* b, int16_t kante, int16_t& seite) {
    seite = -1;
    return b == nullptr ? nullptr : b->GetNachbarUeberKante(kante, &seite);
}

// The pair edges a step passes: both for a straight crossing, else the one
// even edge with the cross edge it turns at (paar -1 when none).
struct CPaarDurchgang {
    bool gerade = false;
    int16_t paar = -1;
    int16_t quer = -1;
};

CPaarDurchgang GetPaarDurchgang(const CAnfahrPunkt& r) {
    CPaarDurchgang d;
    const int16_t e = r.m_VonKante;
    const int16_t x = r.m_ZuKante;
    const bool eGerade = e >= 0 && IsGeradeKante(e) != 0;
    const bool xGerade = x >= 0 && IsGeradeKante(x) != 0;
    if (eGerade && xGerade && e != x) {
        d.gerade = true;
    } else if (eGerade && x >= 0 && !xGerade) {
        d.paar = e;
        d.quer = x;
    } else if (xGerade && e >= 0 && !eGerade) {
        d.paar = x;
        d.quer = e;
    }
    return d;
}

}  // namespace

void ZaehleMittelDurchgang(const CAnfahrPunkt& r) {
    if (r.m_pBlock == nullptr) {
        return;
    }
    CULMittelVerlauf& mv = r.m_pBlock->m_MittelVerlauf;
    const CPaarDurchgang d = GetPaarDurchgang(r);
    if (d.gerade) {
        ++mv.m_Durchgaenge2;
        ++mv.m_Durchgaenge0;
    } else if (d.paar >= 0) {
        ++PaarZaehler(mv, d.paar);
        const int16_t c = GetEckeAusKanten(d.paar, d.quer);
        if (c >= 0 && c < 4) {
            ++mv.m_EckDurchgaenge[c];
        }
    }
}

void VermindereMittelDurchgang(const CAnfahrPunkt& r) {
    if (r.m_pBlock == nullptr) {
        return;
    }
    CULMittelVerlauf& mv = r.m_pBlock->m_MittelVerlauf;
    const CPaarDurchgang d = GetPaarDurchgang(r);
    if (d.gerade) {
        --mv.m_Durchgaenge2;
        --mv.m_Durchgaenge0;
    } else if (d.paar >= 0) {
        --PaarZaehler(mv, d.paar);
    }
    mv.m_Durchgaenge2 = std::max<int16_t>(mv.m_Durchgaenge2, 0);
    mv.m_Durchgaenge0 = std::max<int16_t>(mv.m_Durchgaenge0, 0);
}

void ZaehleMittelDurchgaenge(const CAnfahrPunktArray& weg) {
    for (INT_PTR i = 0; i < weg.GetSize(); ++i) {
        ZaehleMittelDurchgang(weg.GetAt(i));
    }
}

int16_t GetMittelDurchgaenge(const CSubBlockOutl* block, int16_t seite) {
    if (block == nullptr) {
        return 0;
    }
    if (seite == 2) {
        return block->m_MittelVerlauf.m_Durchgaenge2;
    }
    return seite == 0 ? block->m_MittelVerlauf.m_Durchgaenge0 : int16_t(0);
}

void CCxOutlineParameter::ErgaenzeMittelDurchgaenge(CSubBlockOutl* B, int16_t a, int16_t b,
                                                    int16_t K, CAnfahrPunktArray& out, bool reset,
                                                    CObList* liste, const CAnfahrPunkt* vorlauf) {
    out.RemoveAll();
    if (B == nullptr || a < 0 || IsUngeradeKante(a) != 0) {
        return;
    }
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
        zurueck.InsertAt(0, rueck);
        ZaehleMittelDurchgang(rueck);
        if (IsUngeradeKante(r.m_ZuKante) != 0) {
            break;
        }
        int16_t e2 = -1;
        cur = KantenNachbar(cur, int16_t(e ^ 2), e2);
        if (e2 != e) {
            f = int16_t(f ^ 2);
        }
        e = e2;
    }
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

// ---- Completion of a link array and the planning over the fill order ----

namespace {

// Where the sub-block's fill starts: at its entry pair edge (2 when its rows
// run forward), on cross edge 3 when its entry word says so.
int16_t GetStartEcke(const CSubBlockOutl* b) {
    return GetEckeAusKanten(b->m_ZeilenRichtung >= 0 ? 2 : 0, b->m_EintrittEcke3 != 0 ? 3 : 1);
}

bool IsGerade(int16_t kante) {
    return kante >= 0 && IsGeradeKante(kante) != 0;
}

bool IsUngerade(int16_t kante) {
    return kante >= 0 && IsUngeradeKante(kante) != 0;
}

// Passes still missing at pair edge s: none or an even number.
bool FehltGerade(const CSubBlockOutl* b, int16_t s, int16_t K) {
    const int d = K - GetMittelDurchgaenge(b, s);
    return d <= 0 || (d % 2) == 0;
}

void FuegeEin(CAnfahrPunktArray& weg, INT_PTR index, const CAnfahrPunktArray& teil) {
    weg.InsertListe(index, teil);
}

}  // namespace

void CCxOutlineParameter::VervollstaendigeMittelWeg(CAnfahrPunktArray& A, int16_t K,
                                                    CObList* liste) {
    CAnfahrPunktArray R;
    const auto umweg = [&](CSubBlockOutl* X, int16_t s, int16_t l, const CAnfahrPunkt* vorlauf) {
        ErgaenzeMittelDurchgaenge(X, s, l, K, R, true, liste, vorlauf);
    };
    // The start: a first record that crosses its sub-block gets its passes
    // behind its entry pair edge first.
    if (A.GetSize() > 0) {
        CAnfahrPunkt& r = A.ElementAt(0);
        const int16_t p = GetGegenKantenPaar(r.m_VonEcke);
        if (IsGerade(r.m_ZuKante) && r.m_ZuKante != p && FehltGerade(r.m_pBlock, p, K)) {
            r.m_VonKante = p;
            int16_t s = -1;
            CSubBlockOutl* N = KantenNachbar(r.m_pBlock, p, s);
            umweg(N, s, 1, nullptr);
            FuegeEin(A, 0, R);
        }
    }
    // Exits through a cross edge: first out across the far pair edge and back.
    for (INT_PTR i = 0; i < A.GetSize();) {
        const CAnfahrPunkt r = A.GetAt(i);
        const int16_t q = r.m_ZuKante;
        const int16_t p = int16_t(r.m_VonKante ^ 2);
        if (!IsGerade(r.m_VonKante) || !IsUngerade(q) || GetMittelDurchgaenge(r.m_pBlock, p) >= K) {
            ++i;
            continue;
        }
        const int16_t c = GetEckeAusKanten(p, q);
        A.ElementAt(i).m_ZuEcke = c;
        A.ElementAt(i).m_ZuKante = p;
        const CAnfahrPunkt rec1(r.m_pBlock, c, q, c, p);
        const CAnfahrPunkt rec2(r.m_pBlock, c, p, c, q);
        ZaehleMittelDurchgang(rec1);
        ZaehleMittelDurchgang(rec2);
        int16_t s = -1;
        CSubBlockOutl* N = KantenNachbar(r.m_pBlock, p, s);
        umweg(N, s, q, &rec1);
        R.Add(rec2);
        FuegeEin(A, i + 1, R);
        i += R.GetSize();
    }
    // Entries through a cross edge: first out across the near pair edge.
    for (INT_PTR i = 0; i < A.GetSize();) {
        const CAnfahrPunkt r = A.GetAt(i);
        const int16_t q = r.m_VonKante;
        const int16_t x = r.m_ZuKante;
        if (!IsUngerade(q) || !IsGerade(x) || GetMittelDurchgaenge(r.m_pBlock, int16_t(x ^ 2)) >= K ||
            !FehltGerade(r.m_pBlock, x, K)) {
            ++i;
            continue;
        }
        const int16_t p = int16_t(x ^ 2);
        const int16_t c = GetEckeAusKanten(p, q);
        A.ElementAt(i).m_VonEcke = c;
        A.ElementAt(i).m_ZuEcke = c;
        A.ElementAt(i).m_ZuKante = p;
        const CAnfahrPunkt rec1(r.m_pBlock, c, q, c, p);
        ZaehleMittelDurchgang(rec1);
        ZaehleMittelDurchgang(CAnfahrPunkt(r.m_pBlock, c, p, c, q));
        const CAnfahrPunkt rec3(r.m_pBlock, c, p, r.m_ZuEcke, x);
        int16_t s = -1;
        CSubBlockOutl* N = KantenNachbar(r.m_pBlock, p, s);
        umweg(N, s, q, &rec1);
        R.Add(rec3);
        FuegeEin(A, i + 1, R);
        i += R.GetSize() + 1;
    }
    // The end: on beyond the last pair edge.
    if (A.GetSize() > 0) {
        const CAnfahrPunkt r = A.GetAt(A.GetUpperBound());
        if (IsGerade(r.m_ZuKante)) {
            int16_t s = -1;
            CSubBlockOutl* N = KantenNachbar(r.m_pBlock, r.m_ZuKante, s);
            umweg(N, s, GetQuerKante(r.m_ZuEcke), nullptr);
            A.Append(R);
        }
    }
    // Open exits: a pair edge left short where the route does not go on.
    for (INT_PTR i = 0; i < A.GetSize();) {
        const CAnfahrPunkt r = A.GetAt(i);
        const int16_t x = r.m_ZuKante;
        if (!IsGerade(x) || GetMittelDurchgaenge(r.m_pBlock, x) >= K) {
            ++i;
            continue;
        }
        const bool letzter = i == A.GetUpperBound();
        int16_t s = -1;
        const CSubBlockOutl* N = KantenNachbar(r.m_pBlock, x, s);
        const bool weiter = N != nullptr && !letzter && A.GetAt(i + 1).m_pBlock == N &&
                            A.GetAt(i + 1).m_VonKante == s;
        if (!letzter && (weiter || A.GetAt(i + 1).m_pBlock == r.m_pBlock)) {
            ++i;
            continue;
        }
        umweg(r.m_pBlock, x, GetQuerKante(r.m_ZuEcke), nullptr);
        FuegeEin(A, i + 1, R);
        i += R.GetSize() + 1;
    }
}

void CCxOutlineParameter::PlaneULMittelDurchgaenge(CSubBlockListOutl* L) {
    if (L == nullptr) {
        return;
    }
    while (!L->m_GespeicherteWege.IsEmpty()) {
        delete L->m_GespeicherteWege.RemoveTail();
    }
    CSubBlockOutl* S = L->m_pNaechsterBlock;
    if (S == nullptr) {
        return;
    }
    const int16_t K = int16_t(m_ULKonturAnzahl);
    CObList* liste = &L->m_GespeicherteWege;
    BerechneULMittelVerlaeufe(*L, S->GetGebiet());
    // The fill order is a chain of successors; a sub-block met twice ends it.
    const INT_PTR grenze = L->GetCount();
    const auto folge = [&](auto schritt) {
        INT_PTR n = 0;
        for (CSubBlockOutl* b = S; b != nullptr && n < grenze; b = b->m_pNaechster, ++n) {
            schritt(b);
        }
    };
    CSubBlockOutl* vorher = L->m_pDurchgangEnde;
    int16_t vorherEcke = L->m_DurchgangEndeEcke;
    CAnfahrPunktArray weg;
    folge([&](CSubBlockOutl* b) {
        const int16_t k = GetStartEcke(b);
        CAnfahrPunktArray& A = b->m_AnfahrWeg;
        if (A.GetSize() > 0) {
            BerechneAnfahrweg(vorher, vorherEcke, A.GetAt(0).m_pBlock, A.GetAt(0).m_VonEcke, weg);
            A.InsertListe(0, weg);
        } else {
            BerechneAnfahrweg(vorher, vorherEcke, b, k, weg);
            A.Kopiere(weg);
        }
        ZaehleMittelDurchgaenge(A);
        vorherEcke = GetEckeAusKanten(int16_t(GetGegenKantenPaar(k) ^ 2),
                                      b->m_AustrittEcke3 != 0 ? 3 : 1);
        vorher = b;
    });
    CAnfahrPunktArray B;
    folge([&](CSubBlockOutl* b) {
        const int16_t a = GetStartEcke(b);
        CAnfahrPunktArray& A = b->m_AnfahrWeg;
        if (A.GetSize() > 0) {
            const CAnfahrPunkt r = A.GetAt(A.GetUpperBound());
            int16_t s = -1;
            CSubBlockOutl* N = KantenNachbar(r.m_pBlock, r.m_ZuKante, s);
            int16_t l = GetQuerKante(r.m_ZuEcke);
            if (s == r.m_ZuKante) {
                l = int16_t(l ^ 2);
            }
            if (N != nullptr && SucheMittelRing(N, s, GetEckeAusKanten(s, l), K, B)) {
                A.Append(B);
            }
            VervollstaendigeMittelWeg(A, K, liste);
            const CAnfahrPunkt f = A.GetAt(0);
            const int16_t paar = GetGegenKantenPaar(f.m_VonEcke);
            const int fehlt = K - GetMittelDurchgaenge(f.m_pBlock, paar);
            if (fehlt >= 1 && (fehlt % 2) != 0) {
                ErgaenzeMittelDurchgaenge(f.m_pBlock, paar, GetQuerKante(f.m_VonEcke), K, B, true,
                                          liste, nullptr);
                A.InsertListe(0, B);
            } else if (IsGerade(f.m_VonKante)) {
                ErgaenzeMittelDurchgaenge(f.m_pBlock->GetFortsetzung(f.m_VonKante),
                                          int16_t(f.m_VonKante ^ 2), GetQuerKante(f.m_VonEcke), K,
                                          B, true, liste, nullptr);
                A.InsertListe(0, B);
            }
        }
        if (SucheMittelRing(b, GetGegenKantenPaar(a), a, K, B)) {
            A.Append(B);
        }
        ErgaenzeMittelDurchgaenge(b, GetGegenKantenPaar(a), GetQuerKante(a), K, B, true, liste,
                                  nullptr);
        A.Append(B);
        b->m_Flags |= CSubBlockOutl::Erledigt;
    });
}
