// Walks around a corner point: from sub-block to sub-block across the edges
// that meet at the point, each step entering the neighbour at its own number
// of the corner and leaving it by the other edge there.

#include "plenmora/records/SubBlockOutl.h"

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

namespace {

// The last (with erster: the first) sub-block of the walk that passes the
// test, with its corner and edge; null, -1, -1 when none does.
template <class Test>
CSubBlockOutl* SucheAufUmlauf(CSubBlockOutl* start, int16_t ecke, int16_t kante, bool erster,
                              int16_t& outEcke, int16_t& outKante, Test test) {
    CSubBlockOutl* gefunden = nullptr;
    outEcke = -1;
    outKante = -1;
    LaufeUmEcke(start, ecke, kante, [&](CSubBlockOutl* n, int16_t c, int16_t e) {
        if (test(n, c, e)) {
            gefunden = n;
            outEcke = c;
            outKante = e;
            return erster;
        }
        return false;
    });
    return gefunden;
}

bool IstFrei(const CSubBlockOutl* n, int16_t, int16_t) {
    return !n->IsVerkettet() && !n->IsGefuellt();
}

bool HatKettenEckeDort(const CSubBlockOutl* n, int16_t c, int16_t) {
    return (n->m_Flags & CSubBlockOutl::EckeGesetzt) != 0 && n->GetStartEckeBits() == c;
}

bool HatFestEckeDort(const CSubBlockOutl* n, int16_t c, int16_t e) {
    return n->IsFestEcke(c, e);
}

}  // namespace

CSubBlockOutl* CSubBlockOutl::SucheUmEcke(int16_t ecke, int16_t kante, int16_t& outEcke,
                                          int16_t& outKante) {
    return SucheAufUmlauf(this, ecke, kante, false, outEcke, outKante, IstFrei);
}

CSubBlockOutl* CSubBlockOutl::SucheErstenUmEcke(int16_t ecke, int16_t kante, int16_t& outEcke,
                                                int16_t& outKante) {
    return SucheAufUmlauf(this, ecke, kante, true, outEcke, outKante, IstFrei);
}

CSubBlockOutl* CSubBlockOutl::SucheUmEckeKettenEcke(int16_t ecke, int16_t kante, bool erster,
                                                    int16_t& outEcke, int16_t& outKante) {
    return SucheAufUmlauf(this, ecke, kante, erster, outEcke, outKante, HatKettenEckeDort);
}

CSubBlockOutl* CSubBlockOutl::SucheUmEckeFestEcke(int16_t ecke, int16_t kante, bool erster,
                                                  int16_t& outEcke, int16_t& outKante) {
    return SucheAufUmlauf(this, ecke, kante, erster, outEcke, outKante, HatFestEckeDort);
}

CSubBlockOutl* CSubBlockOutl::SucheBestenUmEcke(int16_t ecke, int16_t kante, int16_t& outEcke,
                                                int16_t& outKante) {
    CSubBlockOutl* bester = nullptr;
    outEcke = -1;
    outKante = -1;
    LaufeUmEcke(this, ecke, kante, [&](CSubBlockOutl* n, int16_t c, int16_t e) {
        const bool kandidat = !n->IsVerkettet() && HatKettenEckeDort(n, c, e) && n->m_Stempel > 0;
        if (kandidat && (bester == nullptr || n->m_Stempel > bester->m_Stempel)) {
            bester = n;
            outEcke = c;
            outKante = e;
        }
        return false;
    });
    return bester;
}
