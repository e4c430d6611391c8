// A route that crosses from the head of one junction branch straight into
// the head of the other still holds the way round the junction's end that
// the route search made; that detour is cut out.

#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// A turn at pair edge kante of the branch's tail: two consecutive records
// of that sub-block meeting at that edge.
bool IsWendeAmZweig(const CAnfahrPunktArray& weg, INT_PTR w, const CSubBlockOutl* ende,
                    int16_t kante) {
    if (w < 0 || w + 1 >= weg.GetSize()) {
        return false;
    }
    const CAnfahrPunkt& a = weg.GetAt(w);
    const CAnfahrPunkt& b = weg.GetAt(w + 1);
    return a.m_pBlock == b.m_pBlock && a.m_pBlock == ende && a.m_ZuKante >= 0 &&
           IsGeradeKante(a.m_ZuKante) != 0 && a.m_ZuKante == b.m_VonKante && a.m_ZuKante == kante;
}

}  // namespace

void CCxOutlineParameter::EntferneUmwegAnTeilung(CAnfahrPunktArray& weg, uint8_t listenFlag) {
    const CSubBlockListOutl& liste = listenFlag != 0 ? m_SubBlocks3 : m_SubBlocks;
    for (INT_PTR i = 0; i + 1 < weg.GetSize();) {
        const CAnfahrPunkt r = weg.GetAt(i);
        const CAnfahrPunkt s = weg.GetAt(i + 1);
        INT_PTR weiter = i + 1;
        if (r.m_pBlock != nullptr && r.m_ZuKante >= 0 && IsUngeradeKante(r.m_ZuKante) != 0 &&
            s.m_VonKante >= 0 && IsUngeradeKante(s.m_VonKante) != 0 &&
            r.m_pBlock->GetNachbar(r.m_ZuEcke, r.m_ZuKante) == s.m_pBlock) {
            for (POSITION pos = liste.m_Verzweigungen.GetHeadPosition();
                 pos != nullptr && weiter == i + 1;) {
                const CSubBlockVerzweigung* J = liste.m_Verzweigungen.GetNext(pos);
                if (J->m_ZweigA.IsEmpty() || J->m_ZweigB.IsEmpty()) {
                    continue;
                }
                for (int j = 0; j < 2 && weiter == i + 1; ++j) {
                    const CTypedObList<CSubBlockOutl>& kette = j == 0 ? J->m_ZweigA : J->m_ZweigB;
                    const CTypedObList<CSubBlockOutl>& andere = j == 0 ? J->m_ZweigB : J->m_ZweigA;
                    const int16_t wj = j == 0 ? J->m_EckeA : J->m_EckeB;
                    const int16_t wa = j == 0 ? J->m_EckeB : J->m_EckeA;
                    const int16_t kanteJ = GetGegenKantenPaar(int16_t(wj ^ 2));
                    const int16_t kanteA = GetGegenKantenPaar(int16_t(wa ^ 2));
                    if (kette.GetHead() != r.m_pBlock || andere.GetHead() != s.m_pBlock ||
                        GetQuerKante(wj) != r.m_ZuKante || GetQuerKante(wa) != s.m_VonKante ||
                        r.m_VonKante != kanteJ || s.m_ZuKante != kanteA) {
                        continue;
                    }
                    INT_PTR b = i;
                    while (b >= 0 && !IsWendeAmZweig(weg, b, kette.GetTail(), kanteJ)) {
                        --b;
                    }
                    INT_PTR k = i + 1;
                    while (k < weg.GetSize() && !IsWendeAmZweig(weg, k, andere.GetTail(), kanteA)) {
                        ++k;
                    }
                    ++k;  // the pair is (k - 1, k)
                    if (b >= 0 && k < weg.GetSize() && k - b > 1) {
                        weg.RemoveAt(b + 1, k - b - 1);
                        weiter = b + 1;
                    }
                }
            }
        }
        i = weiter;
    }
}
