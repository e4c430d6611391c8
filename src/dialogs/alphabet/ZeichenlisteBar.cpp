#include "dialogs/alphabet/ZeichenlisteBar.h"

#include <cstdio>

#include "document/alphabet/AlphEditDoc.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "views/alphabet/AlphEditView.h"

IMPLEMENT_DYNAMIC(CZeichenlisteBar, CInitDialogBar)

namespace {

// Codes from here on print as themselves in code page 1252.
constexpr WORD kErstesDruckbaresZeichen = 0x21;
constexpr WORD kLetztesEinbyteZeichen = 0xFF;

}  // namespace

void AddZeichenlisteResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    ui::AddDialogResource(program, IDD_ZEICHENLISTE,
                          DialogTemplate{"Zeichen", WS_CHILD, 0, 0, 70, 200, "MS Sans Serif", 8,
                                         {{IDC_ZEICHENLISTE, "LISTBOX",
                                           WS_BORDER | WS_VSCROLL | LBS_NOTIFY, "", 4, 4, 62, 192}}});
}

CString CZeichenlisteBar::ZeilenText(WORD code, BOOL dbcs) {
    char text[32];
    if (!dbcs && code >= kErstesDruckbaresZeichen && code <= kLetztesEinbyteZeichen) {
        std::snprintf(text, sizeof text, "%c   (%u)", char(code), unsigned(code));
    } else {
        std::snprintf(text, sizeof text, "(%u)", unsigned(code));
    }
    return CString(text);
}

BOOL CZeichenlisteBar::InitControls() {
    if (!CInitDialogBar::InitControls()) {
        return FALSE;
    }
    m_Liste.SubclassDlgItem(IDC_ZEICHENLISTE, this);
    Aktualisiere();
    return TRUE;
}

void CZeichenlisteBar::SetView(CAlphEditView* view) {
    m_pView = view;
    Aktualisiere();
}

int CZeichenlisteBar::FindeZeile(WORD code) const {
    if (m_Liste.GetSafeHwnd() == nullptr) {
        return -1;
    }
    for (int i = 0; i < m_Liste.GetCount(); ++i) {
        if (WORD(m_Liste.GetItemData(i)) == code) {
            return i;
        }
    }
    return -1;
}

void CZeichenlisteBar::Aktualisiere() {
    if (m_Liste.GetSafeHwnd() == nullptr) {
        return;
    }
    m_Liste.ResetContent();
    CAlphEditDoc* doc = m_pView != nullptr ? m_pView->GetDocument() : nullptr;
    if (doc == nullptr) {
        return;
    }
    const CLagenAlphabet& alphabet = doc->GetAlphabet();
    for (int i = 0; i < alphabet.GetAnzahl(); ++i) {
        const WORD code = alphabet.GetBuchstabeAt(i)->m_nCharCode;
        const int zeile = m_Liste.AddString(ZeilenText(code, alphabet.IsDBCS()));
        m_Liste.SetItemData(zeile, code);
    }
    m_Liste.SetCurSel(FindeZeile(m_pView->GetZeichen()));
}

void CZeichenlisteBar::OnAuswahl() {
    const int zeile = m_Liste.GetCurSel();
    if (m_pView == nullptr || zeile < 0) {
        return;
    }
    const WORD code = WORD(m_Liste.GetItemData(zeile));
    if (!m_pView->GeheZuZeichen(code, TRUE)) {
        m_Liste.SetCurSel(FindeZeile(m_pView->GetZeichen()));
    }
}

BOOL CZeichenlisteBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_ZEICHENLISTE) {
        if (HIWORD(wParam) == LBN_SELCHANGE) {
            OnAuswahl();
        }
        return TRUE;
    }
    return CInitDialogBar::OnCommand(wParam, lParam);
}
