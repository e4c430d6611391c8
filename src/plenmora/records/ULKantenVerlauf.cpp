// The counters and end points of the edge courses.

#include "plenmora/records/ULKantenVerlauf.h"

namespace {

int16_t QuerKanteAnEcke(int16_t ecke) {
    return (ecke & 1) != 0 ? 1 : 3;
}

}  // namespace

int16_t CULKantenVerlauf::GetZaehler(int16_t querKante) const {
    return querKante == 1 ? m_Zaehler1 : m_Zaehler3;
}

int16_t CULKantenVerlauf::GetZaehlerAnEcke(int16_t ecke) const {
    return GetZaehler(QuerKanteAnEcke(ecke));
}

void CULKantenVerlauf::ErhoeheZaehler(int16_t querKante) {
    if (querKante == 1) {
        ++m_Zaehler1;
    } else if (querKante == 3) {
        ++m_Zaehler3;
    }
}

void CULKantenVerlauf::ErhoeheZaehlerAnEcke(int16_t ecke) {
    ErhoeheZaehler(QuerKanteAnEcke(ecke));
}

void CULKantenVerlauf::VermindereZaehlerAnEcke(int16_t ecke) {
    int16_t& z = QuerKanteAnEcke(ecke) == 1 ? m_Zaehler1 : m_Zaehler3;
    if (z > 0) {
        --z;
    }
}

INT_PTR CULKantenVerlauf::GetAnzahl(int16_t kante) const {
    if (kante == 1) {
        return m_Verlauf1.GetSize();
    }
    return kante == 3 ? m_Verlauf3.GetSize() : 0;
}

CULVerlaufPunkt CULKantenVerlauf::GetEndPunkt(int16_t ecke) const {
    if (ecke < 0 || ecke > 3) {
        return CULVerlaufPunkt{};
    }
    const CULVerlaufPunktArray& v = GetVerlauf(QuerKanteAnEcke(ecke));
    if (v.IsEmpty()) {
        return CULVerlaufPunkt{};
    }
    return ecke < 2 ? v.GetAt(0) : v.GetAt(v.GetUpperBound());
}

void CULKantenVerlauf::Leeren() {
    m_Verlauf1.RemoveAll();
    m_Verlauf3.RemoveAll();
    m_bBerechnet = 0;
}
