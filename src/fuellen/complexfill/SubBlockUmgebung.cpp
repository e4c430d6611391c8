// Walks around a corner point: from sub-block to sub-block across the edges
// that meet at the point, each step entering the neighbour at its own number
// of the corner and leaving it by the other edge there.

#include "fuellen/records/SubBlockOutl.h"

namespace {

// Calls schritt(N, c', e') for every step of the walk from (start, c, e)
// until it returns true, the walk comes back to start, meets an empty slot
// or has made CSubBlockOutl::kMaxUmlaufSchritte steps.
template <class Schritt>
void LaufeUmEcke(CSubBlockOutl* start, int16_t ecke, int16_t kante, Schritt schritt) {
    CSubBlockOutl* block = start;
    for (int i = 0; i < CSubBlockOutl::kMaxUmlaufSchritte; ++i) {
        int16_t nEcke = -1;
        int16_t nKante = -1;
        CSubBlockOutl* nachbar = block->GetEckenData(ecke, kante, nEcke, nKante);
        if (nachbar == nullptr || nachbar == start) {
            return;
        }
        if (schritt(nachbar, nEcke, nKante)) {
            return;
        }
        block = nachbar;
        ecke = nEcke;
        kante = GetAndereKante(nEcke, nKante);
    }
}

}  // namespace

void CSubBlockOutl::GetUmgebung(int16_t ecke, int16_t kante, CSubBlockEckenListe& liste) {
    liste.DeleteAll();
    LaufeUmEcke(this, ecke, kante, [&liste](CSubBlockOutl* n, int16_t c, int16_t e) {
        liste.AddTail(new CSubBlockEcke(n, c, e));
        return false;
    });
}

bool CSubBlockOutl::IsErreichbar(int16_t ecke, int16_t kante, const CSubBlockOutl* ziel,
                                 bool* verkettetPassiert, bool* gefuelltPassiert) {
    bool erreicht = false;
    bool verkettet = false;
    bool gefuellt = false;
    LaufeUmEcke(this, ecke, kante, [&](CSubBlockOutl* n, int16_t, int16_t) {
        if (n == ziel) {
            erreicht = true;
            return true;
        }
        verkettet = verkettet || n->IsVerkettet();
        gefuellt = gefuellt || n->IsGefuellt();
        return false;
    });
    if (verkettetPassiert != nullptr) {
        *verkettetPassiert = verkettet;
    }
    if (gefuelltPassiert != nullptr) {
        *gefuelltPassiert = gefuellt;
    }
    return erreicht;
}

CSubBlockOutl* CSubBlockOutl::SucheUmEcke(int16_t ecke, int16_t kante, int16_t& outEcke,
                                          int16_t& outKante) {
    CSubBlockOutl* gefunden = nullptr;
    outEcke = -1;
    outKante = -1;
    LaufeUmEcke(this, ecke, kante, [&](CSubBlockOutl* n, int16_t c, int16_t e) {
        if (!n->IsVerkettet() && !n->IsGefuellt()) {
            gefunden = n;
            outEcke = c;
            outKante = e;
        }
        return false;
    });
    return gefunden;
}
