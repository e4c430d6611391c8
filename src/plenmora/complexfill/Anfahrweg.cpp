// Short approach paths between two corners that share a corner point, or
// that an intermediate sub-block around the first corner point joins.

#include "plenmora/complexfill/UmEckeZiel.h"
#include "plenmora/parameters/CxOutlineParameter.h"

namespace {

// B's corner at the point of (von, ecke), walking round it from edge kante;
// -1 when the walk does not meet B.
int16_t ZielEckeUmEcke(CSubBlockOutl* von, int16_t ecke, int16_t kante, const CSubBlockOutl* ziel) {
    const CUmEckeZiel um = SucheZielUmEcke(von, ecke, kante, ziel);
    return um.m_bErreicht ? um.m_Ecke : int16_t(-1);
}

}  // namespace

bool CCxOutlineParameter::SucheZwischenBlock(CSubBlockOutl* a, int16_t ecke, CSubBlockOutl* b,
                                             int16_t zielEcke, CZwischenBlock& ergebnis) {
    ergebnis = CZwischenBlock{};
    if (a == nullptr || b == nullptr || ecke < 0 || ecke > 3) {
        return false;
    }
    CSubBlockEckenListe umA;
    bool kandidat = false;
    for (int16_t kanteA : {GetGegenKantenPaar(ecke), GetQuerKante(ecke)}) {
        a->GetUmgebung(ecke, kanteA, umA);
        for (POSITION pos = umA.GetHeadPosition(); pos != nullptr;) {
            const CSubBlockEcke* um = umA.GetNext(pos);
            CSubBlockOutl* r = um->m_pBlock;
            if (r->IsGefuellt()) {
                continue;
            }
            for (int16_t k = 0; k < 4; ++k) {
                for (int16_t w : {GetGegenKantenPaar(k), GetQuerKante(k)}) {
                    const int16_t s = ZielEckeUmEcke(r, k, w, b);
                    if (s < 0) {
                        continue;
                    }
                    if (s == zielEcke) {
                        ergebnis = CZwischenBlock{r, um->m_Ecke, k, w, -1};
                        return true;
                    }
                    const int16_t alt = ergebnis.m_ErreichtEcke;
                    const bool besser =
                        !kandidat ||
                        (GetGegenKantenPaar(s) == GetGegenKantenPaar(zielEcke) &&
                         GetGegenKantenPaar(alt) != GetGegenKantenPaar(zielEcke)) ||
                        (GetQuerKante(s) == GetQuerKante(zielEcke) &&
                         GetQuerKante(alt) != GetQuerKante(zielEcke));
                    if (besser) {
                        ergebnis = CZwischenBlock{r, um->m_Ecke, k, w, s};
                        kandidat = true;
                    }
                }
            }
        }
    }
    return kandidat;
}

void CCxOutlineParameter::BerechneAnfahrweg(CSubBlockOutl* a, int16_t ecke, CSubBlockOutl* b,
                                            int16_t zielEcke, CAnfahrPunktArray& weg) {
    weg.RemoveAll();
    if (a == nullptr || b == nullptr || ecke < 0 || ecke > 3 || zielEcke < 0 || zielEcke > 3) {
        return;
    }
    auto schritt = [&weg](CSubBlockOutl* block, int16_t von, int16_t zu) {
        weg.Add(CAnfahrPunkt(block, von, GetGegenKantenPaar(von), zu, GetGegenKantenPaar(zu)));
    };
    if (a == b) {
        if (ecke != zielEcke) {
            schritt(b, ecke, zielEcke);
        }
        return;
    }
    for (int16_t kante : {GetGegenKantenPaar(ecke), GetQuerKante(ecke)}) {
        const int16_t d = ZielEckeUmEcke(a, ecke, kante, b);
        if (d >= 0) {
            if (d != zielEcke) {
                schritt(b, d, zielEcke);
            }
            return;
        }
    }
    CZwischenBlock z;
    if (!SucheZwischenBlock(a, ecke, b, zielEcke, z)) {
        return;
    }
    schritt(z.m_pBlock, z.m_Ecke, z.m_ZielEcke);
    if (z.m_ErreichtEcke >= 0 && z.m_ErreichtEcke != zielEcke) {
        schritt(b, z.m_ErreichtEcke, zielEcke);
    }
}
