/*
 * Prepares a page of the stitch parameter sheet when it is created and each time it becomes
 * active, and gives the pages small helpers for their controls. On activation the sheet is told
 * first, then its current mnemonics are applied.
 */
#include "bars/sheet/FlParaSeite.h"

#include "bars/sheet/FlaechenParaDlg.h"
#include "platform/ui/controls/Button.h"

CFlParaSeite::CFlParaSeite(UINT nIDTemplate, CFlaechenParaDlg* pSheet)
    : CPropertyPage(nIDTemplate), m_pSheet(pSheet) {}

BOOL CFlParaSeite::OnInitDialog() {
    m_nIDHelp = HelpKontext(m_pSheet->GetElementArt());
    CPropertyPage::OnInitDialog();
    if (MnemonicsBeimErstellen()) {
        CFlaechenParaDlg::SeitenMnemonics(*this, CString());
    }
    return TRUE;
}

BOOL CFlParaSeite::OnSetActive() {
    m_pSheet->SeiteAktiviert(this);
    CFlaechenParaDlg::SeitenMnemonics(*this, m_pSheet->GetMnemonics());
    return CPropertyPage::OnSetActive();
}

void CFlParaSeite::SetzeDreiZustaende(int id, bool dreiZustaende) {
    SendDlgItemMessage(id, BM_SETSTYLE, dreiZustaende ? BS_AUTO3STATE : BS_AUTOCHECKBOX, TRUE);
}

void CFlParaSeite::Zeige(int id, bool zeigen) {
    // An id that the page's template lacks gives a null window and is skipped.
    if (CWnd* w = GetDlgItem(id)) {
        w->ShowWindow(zeigen ? SW_SHOW : SW_HIDE);
    }
}

void CFlParaSeite::Aktiviere(int id, bool an) {
    if (CWnd* w = GetDlgItem(id)) {
        w->EnableWindow(an ? TRUE : FALSE);
    }
}
