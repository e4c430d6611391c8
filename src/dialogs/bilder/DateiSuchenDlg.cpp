#include "dialogs/bilder/DateiSuchenDlg.h"

#include <filesystem>

#include "controls/bilder/PictureFileDialog.h"
#include "platform/core/File.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"

void AddDateiSuchenResources() {
    ui::AddDialogResource(
        gdi::ModuleHandle(gdi::kProgramModule), IDD_DATEI_SUCHEN,
        {"Achtung!",
         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
         0,
         0,
         240,
         78,
         "MS Sans Serif",
         8,
         {{IDC_DS_TEXT, "STATIC", SS_LEFT,
           "Die angegebene Datei konnte nicht gefunden werden!\nBitte geben Sie den richtigen Dateinamen an.", 8, 8,
           224, 20},
          {IDC_DS_PFAD, "EDIT", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, "", 8, 34, 224, 12},
          {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 8, 56, 60, 14},
          {IDC_DS_IGNORIEREN, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Ignorieren", 90, 56, 60, 14},
          {IDC_DS_SUCHEN, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Suchen...", 172, 56, 60, 14}}});
}

BEGIN_MESSAGE_MAP(CDateiSuchenDlg, CDialog)
ON_COMMAND(IDC_DS_SUCHEN, &CDateiSuchenDlg::OnSuchen)
END_MESSAGE_MAP()

CDateiSuchenDlg::CDateiSuchenDlg(CWnd* parent) : CDialog(IDD_DATEI_SUCHEN, parent) {
    AddDateiSuchenResources();
}

BOOL CDateiSuchenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    SendDlgItemMessage(IDC_DS_PFAD, EM_SETSEL, 0, LPARAM(-1));
    GetDlgItem(IDC_DS_PFAD)->SetFocus();
    return FALSE;  // the focus is set
}

void CDateiSuchenDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DS_PFAD, m_strPfad);
}

void CDateiSuchenDlg::OnSuchen() {
    UpdateData(TRUE);
    CPictureFileDialog chooser(AfxGetMainWnd(), m_strPfad);
    if (chooser.DoModal() == IDOK) {
        m_strPfad = chooser.GetPathName();
        UpdateData(FALSE);
    }
}

bool SucheDatei(CString& pfad, CWnd* parent) {
    CString gesucht = pfad;
    std::error_code error;
    while (!std::filesystem::is_regular_file(ResolveWindowsPath(std::string(gesucht)), error)) {
        CDateiSuchenDlg dlg(parent);
        dlg.m_strPfad = gesucht;
        if (dlg.DoModal() != IDOK) {
            return false;
        }
        gesucht = dlg.m_strPfad;
    }
    pfad = gesucht;
    return true;
}
