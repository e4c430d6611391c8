// The design view's digitizer tablet: made with the view, prepared when the
// settings ask for it, switched off while a mode without stitch input is
// current and on again when such a mode is left, stopped with the window.

#include <cstdlib>
#include <string>

#include "views/edit/EditView.h"

#include "platform/core/Profile.h"

namespace {

TablettFabrik g_TablettFabrik = nullptr;

}  // namespace

void CEdit_View::SetTablettFabrik(TablettFabrik fabrik) {
    g_TablettFabrik = fabrik;
}

void CEdit_View::ErzeugeTablett() {
    if (g_TablettFabrik == nullptr) {
        return;
    }
    m_pTablett = g_TablettFabrik();
    if (!m_pTablett) {
        return;
    }
    if (m_bTablettVerwenden) {
        m_pTablett->Init();
    }
    const std::string massstab = GetProfileString("Einstellungen", "Tablett", "");
    if (!massstab.empty()) {
        m_pTablett->SetScale(std::atof(massstab.c_str()));
    }
}

void CEdit_View::MerkeTablett(int alt) {
    // The tablet serves only the stitch input: its state is kept for the
    // way back.
    const bool stichEingabe = alt == kWerkzeugStich || alt == kWerkzeugKoordinaten;
    if (!stichEingabe || !m_bTablettVerwenden || !m_pTablett) {
        return;
    }
    m_nTablettZustand = m_pTablett->GetState();
    m_pTablett->Enable(FALSE);
}

void CEdit_View::SchalteTablettWiederEin() {
    if (m_bTablettVerwenden && m_nTablettZustand != 0 && m_pTablett) {
        m_pTablett->Enable(TRUE);
    }
    m_nTablettZustand = 0;
}

void CEdit_View::BeendeTablett() {
    if (m_pTablett) {
        m_pTablett->Close();
    }
}
