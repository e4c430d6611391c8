// Preparation of an approach path for the pass pipeline: every sub-block on
// the path gets its edge courses, and the path is rewritten so that each of
// its records runs along one cross edge of its sub-block: a diagonal
// crossing gets a separate run along a pair edge, a record that only
// touches a corner becomes a run along a cross edge or is dropped.

#include "plenmora/complexfill/LaufeAnfahrweg.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// The run along the pair edge through corner k, from k to k xor 1.
CAnfahrPunkt PaarKantenLauf(CSubBlockOutl* b, int16_t k) {
    return CAnfahrPunkt(b, k, GetGegenKantenPaar(k), int16_t(k ^ 1), GetGegenKantenPaar(k));
}

// A diagonal crossing (the corners on different cross edges, the edges
// different) gets its pair-edge run in front (first record or odd from
// edge) or behind; the index of the next record to examine.
INT_PTR TeileDiagonale(CAnfahrPunktArray& weg, INT_PTR i) {
    CAnfahrPunkt& r = weg.ElementAt(i);
    if (GetQuerKante(r.m_ZuEcke) == GetQuerKante(r.m_VonEcke) || r.m_VonKante == r.m_ZuKante) {
        return i + 1;
    }
    if (i == 0 || IsUngeradeKante(r.m_VonKante)) {
        const int16_t k = r.m_VonEcke;
        if (GetQuerKante(k) == r.m_VonKante) {
            r.m_VonKante = int16_t(r.m_VonKante ^ 2);
        }
        r.m_VonEcke = int16_t(k ^ 1);
        weg.InsertAt(i, PaarKantenLauf(r.m_pBlock, k));
        return i + 1;  // the record itself once more
    }
    const int16_t x = r.m_ZuEcke;
    if (GetQuerKante(x) == r.m_ZuKante) {
        r.m_ZuKante = int16_t(r.m_ZuKante ^ 2);
    }
    r.m_ZuEcke = int16_t(x ^ 1);
    CSubBlockOutl* b = r.m_pBlock;
    weg.InsertAt(i + 1, PaarKantenLauf(b, int16_t(x ^ 1)));
    return i + 2;
}

// Sides and corner records; false when record i was removed.
bool RichteSeiten(CAnfahrPunktArray& weg, INT_PTR i, const CSubBlockListOutl& liste) {
    CAnfahrPunkt& r = weg.ElementAt(i);
    if (GetGegenKantenPaar(r.m_VonEcke) != GetGegenKantenPaar(r.m_ZuEcke) &&
        GetQuerKante(r.m_VonEcke) == GetQuerKante(r.m_ZuEcke)) {
        r.m_VonKante = GetQuerKante(r.m_VonEcke);
        r.m_ZuKante = r.m_VonKante;
    }
    if (r.m_VonEcke != r.m_ZuEcke) {
        return true;
    }
    const INT_PTR j = i + 1;
    if (j < weg.GetSize()) {
        CAnfahrPunkt& n = weg.ElementAt(j);
        if (n.m_VonEcke == n.m_ZuEcke &&
            SucheKnotenAmAnfang(liste, r.m_pBlock, int16_t(r.m_ZuEcke ^ 2), n.m_pBlock,
                                int16_t(n.m_VonEcke ^ 2), nullptr)) {
            // Two corner records at a junction: both run along their cross
            // edge, away from and back to the junction.
            r.m_VonKante = GetQuerKante(r.m_VonEcke);
            r.m_ZuKante = r.m_VonKante;
            r.m_ZuEcke = int16_t(r.m_ZuEcke ^ 2);
            n.m_VonKante = GetQuerKante(n.m_VonEcke);
            n.m_ZuKante = n.m_VonKante;
            n.m_VonEcke = int16_t(n.m_VonEcke ^ 2);
            return true;
        }
    }
    if (IsUngeradeKante(r.m_VonKante) != IsUngeradeKante(r.m_ZuKante)) {
        r.m_VonKante = GetQuerKante(r.m_VonEcke);
        r.m_ZuKante = GetQuerKante(r.m_ZuEcke);
        return true;
    }
    weg.RemoveAt(i);
    return false;
}

}  // namespace

void CCxOutlineParameter::BereiteAnfahrwegVor(CAnfahrPunktArray* weg, CSubBlockListOutl* liste) {
    if (weg == nullptr || liste == nullptr) {
        return;
    }
    for (INT_PTR i = 0; i < weg->GetSize(); ++i) {
        CSubBlockOutl* b = weg->GetAt(i).m_pBlock;
        if (b != nullptr && b->m_ULVerlauf.m_bBerechnet == 0) {
            BerechneULVerlauf(b, liste);
            b->m_ULVerlauf.m_bBerechnet = 1;  // the pass planning marks what it computed
        }
    }
    MarkiereVerbindungsBloecke(*liste);
    for (INT_PTR i = 0; i < weg->GetSize();) {
        i = TeileDiagonale(*weg, i);
    }
    for (INT_PTR i = 0; i < weg->GetSize();) {
        if (RichteSeiten(*weg, i, *liste)) {
            ++i;
        }
    }
}

void MarkiereVerbindungsBloecke(CSubBlockListOutl& liste) {
    for (POSITION pos = liste.m_Verzweigungen.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockVerzweigung* v = liste.m_Verzweigungen.GetNext(pos);
        if (v->m_ZweigA.IsEmpty() || v->m_ZweigB.IsEmpty()) {
            continue;
        }
        CSubBlockOutl* s[2] = {nullptr, nullptr};
        int16_t e[2] = {-1, -1};
        const CTypedObList<CSubBlockOutl>* zweige[2] = {&v->m_ZweigA, &v->m_ZweigB};
        const int16_t ecken[2] = {v->m_EckeA, v->m_EckeB};
        for (int k = 0; k < 2; ++k) {
            const int16_t w = int16_t(ecken[k] ^ 3);
            int16_t c = -1;
            s[k] = zweige[k]->GetTail()->GetEckenData(w, GetGegenKantenPaar(w), c, e[k]);
        }
        if (s[0] != nullptr && s[0] == s[1] && e[0] == e[1] && IsGeradeKante(e[0])) {
            s[0]->m_ULVerlauf.m_bVerbunden = 1;
            s[0]->m_ULVerlauf.m_VerbundKante = e[0];
        }
    }
}
