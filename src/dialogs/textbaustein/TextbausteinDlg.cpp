/*
 * Edits the number and text of one text module and checks both when the data is saved.
 */
#include "dialogs/textbaustein/TextbausteinDlg.h"

#include "dialogs/textbaustein/TextbausteinVerzeichnisDlg.h"

IMPLEMENT_DYNAMIC(CTextbausteinDlg, CDialog)

CTextbausteinDlg::CTextbausteinDlg(CWnd* parent) : CDialog(IDD_TEXTBAUSTEIN, parent) {
    AddTextbausteinResources();
}

void CTextbausteinDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TB_TEXT, m_strText);
    DDV_MaxChars(pDX, m_strText, kMaxText);
    DDX_Text(pDX, IDC_TB_NUMMER, m_nNummer);
    // The initial number 0 lies below the minimum, so OK is refused until a number of at least 1
    // is entered.
    DDV_MinMaxUInt(pDX, m_nNummer, 1, kMaxNummer);
}
