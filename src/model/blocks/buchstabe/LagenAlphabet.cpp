#include "model/blocks/buchstabe/LagenAlphabet.h"

#include <algorithm>
#include <cmath>

#include "model/blocks/buchstabe/Schrift.h"

namespace {

// Word spacing factors closer than this count as equal (a bar's text field
// gives whole percent).
constexpr float kWortabstandToleranz = 1e-4F;

bool CodeKleiner(const std::unique_ptr<CLagenBuchstabe>& buchstabe, WORD code) {
    return buchstabe->m_nCharCode < code;
}

}  // namespace

CLagenAlphabet::~CLagenAlphabet() = default;

void CLagenAlphabet::Leeren() {
    m_Buchstaben.clear();
    m_bGeladen = false;
    m_bDBCS = FALSE;
    m_nAbstandVor = 0;
    m_nAbstandNach = 0;
    m_nSchriftgroesse = 0;
    m_fWortabstand = 1.0F;
}

bool CLagenAlphabet::LadeAusSchrift(const CString& titel) {
    Leeren();
    CSchrift schrift;
    if (schrift.Load(titel) == 0 || !schrift.IsAlphabet()) {
        return false;
    }
    m_bDBCS = schrift.IsDBCS();
    m_nSchriftgroesse = schrift.m_nGroesse;
    for (std::unique_ptr<CLagenBuchstabe>& buchstabe : schrift.m_Alphabet) {
        if (buchstabe != nullptr) {
            SetzeBuchstabe(std::move(buchstabe));
        }
    }
    schrift.m_Alphabet.clear();
    m_bGeladen = true;
    return true;
}

std::vector<std::unique_ptr<CLagenBuchstabe>>::const_iterator CLagenAlphabet::Stelle(WORD code) const {
    return std::lower_bound(m_Buchstaben.begin(), m_Buchstaben.end(), code, CodeKleiner);
}

CLagenBuchstabe* CLagenAlphabet::GetBuchstabeAt(int index) const {
    return index >= 0 && index < GetAnzahl() ? m_Buchstaben[size_t(index)].get() : nullptr;
}

CLagenBuchstabe* CLagenAlphabet::FindBuchstabe(WORD code) const {
    const auto it = Stelle(code);
    return it != m_Buchstaben.end() && (*it)->m_nCharCode == code ? it->get() : nullptr;
}

WORD CLagenAlphabet::GetErsterCode() const {
    return m_Buchstaben.empty() ? 0 : m_Buchstaben.front()->m_nCharCode;
}

WORD CLagenAlphabet::GetVorherigerCode(WORD code) const {
    const auto it = Stelle(code);
    return it == m_Buchstaben.begin() ? 0 : (*(it - 1))->m_nCharCode;
}

WORD CLagenAlphabet::GetNaechsterCode(WORD code) const {
    auto it = Stelle(code);
    if (it != m_Buchstaben.end() && (*it)->m_nCharCode == code) {
        ++it;
    }
    return it == m_Buchstaben.end() ? 0 : (*it)->m_nCharCode;
}

void CLagenAlphabet::SetzeBuchstabe(std::unique_ptr<CLagenBuchstabe> buchstabe) {
    if (buchstabe == nullptr) {
        return;
    }
    const WORD code = buchstabe->m_nCharCode;
    const auto stelle = Stelle(code);
    const auto index = stelle - m_Buchstaben.begin();
    if (stelle != m_Buchstaben.end() && (*stelle)->m_nCharCode == code) {
        m_Buchstaben[size_t(index)] = std::move(buchstabe);
    } else {
        m_Buchstaben.insert(m_Buchstaben.begin() + index, std::move(buchstabe));
    }
}

bool CLagenAlphabet::SetDBCS(BOOL dbcs) {
    const BOOL neu = dbcs != FALSE ? TRUE : FALSE;
    if (neu == m_bDBCS) {
        return false;
    }
    m_bDBCS = neu;
    return true;
}

bool CLagenAlphabet::SetAbstandVor(int prozent) {
    if (prozent == m_nAbstandVor) {
        return false;
    }
    m_nAbstandVor = prozent;
    return true;
}

bool CLagenAlphabet::SetAbstandNach(int prozent) {
    if (prozent == m_nAbstandNach) {
        return false;
    }
    m_nAbstandNach = prozent;
    return true;
}

bool CLagenAlphabet::SetSchriftgroesse(int groesse) {
    if (groesse == m_nSchriftgroesse) {
        return false;
    }
    m_nSchriftgroesse = groesse;
    return true;
}

bool CLagenAlphabet::SetWortabstand(float faktor) {
    if (std::fabs(faktor - m_fWortabstand) < kWortabstandToleranz) {
        return false;
    }
    m_fWortabstand = faktor;
    return true;
}
