// The walk around a corner point towards a target sub-block.

#include "plenmora/complexfill/UmEckeZiel.h"

#include "plenmora/records/SubBlockOutl.h"

// A corner or edge outside 0 to 3 gives the same default result as a null block: not reached,
// corner -1.
CUmEckeZiel SucheZielUmEcke(CSubBlockOutl* block, int16_t ecke, int16_t kante,
                            const CSubBlockOutl* ziel) {
    CUmEckeZiel ergebnis;
    if (block == nullptr || ziel == nullptr || ecke < 0 || ecke > 3 || kante < 0 || kante > 3) {
        return ergebnis;
    }
    CSubBlockEckenListe umgebung;
    block->GetUmgebung(ecke, kante, umgebung);
    // Both flags are gathered before the target test, and the break ends the walk there, so a
    // sub-block beyond the target does not count.
    for (POSITION pos = umgebung.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockEcke* e = umgebung.GetNext(pos);
        ergebnis.m_bVerkettet = ergebnis.m_bVerkettet || e->m_pBlock->IsVerkettet();
        ergebnis.m_bGefuellt = ergebnis.m_bGefuellt || e->m_pBlock->IsGefuellt();
        if (e->m_pBlock == ziel) {
            ergebnis.m_bErreicht = true;
            ergebnis.m_Ecke = e->m_Ecke;
            break;
        }
    }
    umgebung.DeleteAll();
    return ergebnis;
}
