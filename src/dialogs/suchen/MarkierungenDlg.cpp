/*
 * Shows the markable functions as a list, filled from m_dwMaske on load and read back on save, so
 * cancelling leaves the mask as it was.
 */
#include "dialogs/suchen/MarkierungenDlg.h"

IMPLEMENT_DYNAMIC(CMarkierungenDlg, CDialog)

CMarkierungenDlg::CMarkierungenDlg(CWnd* parent) : CDialog(IDD_MARKIERUNGEN, parent) {
    AddSuchenResources();
}

BOOL CMarkierungenDlg::OnInitDialog() {
    // Must come before the base call, whose UpdateData(FALSE) already fills the list.
    m_Liste.SubclassDlgItem(IDC_FUNKTIONSLISTE, this);
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CMarkierungenDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    if (pDX->m_bSaveAndValidate) {
        m_dwMaske = FunktionsMaske(m_Liste);
    } else {
        FuelleFunktionsListe(m_Liste, FunktionsListeArt::Markierungen, m_Typ, m_dwMaske);
    }
}
