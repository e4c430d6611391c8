/*
 * Empties both contour lists when a letter is destroyed, and makes the second list only when it is
 * first asked for.
 */
#include "model/blocks/buchstabe/LagenBuchstabe.h"

CLagenBuchstabe::CLagenBuchstabe() = default;

CLagenBuchstabe::~CLagenBuchstabe() {
    m_Konturen.DeleteAll();
    if (m_pKonturen2 != nullptr) {
        m_pKonturen2->DeleteAll();
    }
}

CListeKonturenMitLagen& CLagenBuchstabe::GetKonturen2() {
    if (m_pKonturen2 == nullptr) {
        m_pKonturen2 = std::make_unique<CListeKonturenMitLagen>();
    }
    return *m_pKonturen2;
}
