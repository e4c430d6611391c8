#include "model/outline/farbverlauf/VerzahnungsSchnittpunkt.h"

void CVerzahnungsSchnittpunkt::LoescheLaufMarken() {
    m_bGelaufenPlus = 0;
    m_bGelaufenMinus = 0;
    m_bSchenkelPlus = 0;
    m_bSchenkelMinus = 0;
}

void CSchnittpunktListe::DeleteAll() {
    while (!IsEmpty()) {
        delete RemoveTail();
    }
}

CVerzahnungsBruecke::~CVerzahnungsBruecke() {
    delete m_pErsetzt;
}

void CBrueckenListe::DeleteAll() {
    while (!IsEmpty()) {
        delete RemoveTail();
    }
}
