#include "dialogs/musterkopf/MusterkopfDlg.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/ui/MessageBox.h"

namespace {

constexpr int kMusterkopfMinStich = 1;
constexpr int kMusterkopfMaxStich = 255;
constexpr int kMusterkopfMaxAbstand = 6553599;

ui::DialogResource MusterkopfVorlage() {
    ui::DialogResource t;
    t.caption = "Musterkopf";
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER;
    t.rect = RECT{0, 0, 230, 128};
    t.faceName = "MS Sans Serif";
    t.pointSize = 8;
    const DWORD feld = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
    t.items = {
        {-1, "STATIC", SS_LEFT, "Muster:", RECT{7, 9, 100, 17}, 0, false},
        {IDC_MK_NAME, "STATIC", SS_LEFT, "", RECT{103, 9, 223, 17}, 0, false},
        {-1, "STATIC", SS_LEFT, "Gr\xF6\xDF" "e:", RECT{7, 23, 100, 31}, 0, false},
        {IDC_MK_GROESSE, "STATIC", SS_LEFT, "", RECT{103, 23, 223, 31}, 0, false},
        {-1, "STATIC", SS_LEFT, "Stiche:", RECT{7, 37, 100, 45}, 0, false},
        {IDC_MK_STICHE, "STATIC", SS_LEFT, "", RECT{103, 37, 223, 45}, 0, false},
        {-1, "STATIC", SS_LEFT, "Startnadel:", RECT{7, 51, 100, 59}, 0, false},
        {IDC_MK_STARTNADEL, "STATIC", SS_LEFT, "", RECT{103, 51, 223, 59}, 0, false},
        {-1, "STATIC", SS_LEFT, "&Kopfabstand:", RECT{7, 67, 100, 75}, 0, false},
        {IDC_MK_KOPFABSTAND, "EDIT", feld | ES_NUMBER, "", RECT{103, 65, 165, 77}, 0, false},
        {-1, "STATIC", SS_LEFT, "&Minimale Stichl\xE4nge (mm):", RECT{7, 83, 100, 91}, 0, false},
        {IDC_MK_MINIMALER_STICH, "EDIT", feld, "", RECT{103, 81, 165, 93}, 0, false},
        {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", RECT{110, 107, 163, 121}, 0, false},
        {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", RECT{170, 107, 223, 121}, 0, false},
    };
    return t;
}

INT_PTR ZeigeMusterkopfDialog(MusterkopfWerte& werte) {
    CMusterkopfDlg dlg(werte);
    return dlg.DoModal();
}

}  // namespace

CMusterkopfDlg::CMusterkopfDlg(MusterkopfWerte& werte, CWnd* parent)
    : CDialog(kMusterkopfDialogId, parent), m_Werte(werte) {}

const ui::DialogResource* CMusterkopfDlg::GetTemplate() const {
    m_Vorlage = MusterkopfVorlage();
    return &m_Vorlage;
}

BOOL CMusterkopfDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    char text[96];
    SetDlgItemText(IDC_MK_NAME, m_Werte.name);
    std::snprintf(text, sizeof text, "%.1f x %.1f mm", m_Werte.breiteMm, m_Werte.hoeheMm);
    SetDlgItemText(IDC_MK_GROESSE, text);
    std::snprintf(text, sizeof text, "%ld", m_Werte.stiche);
    SetDlgItemText(IDC_MK_STICHE, text);
    std::snprintf(text, sizeof text, "%d", m_Werte.startNadel);
    SetDlgItemText(IDC_MK_STARTNADEL, text);
    std::snprintf(text, sizeof text, "%d", m_Werte.kopfabstand);
    SetDlgItemText(IDC_MK_KOPFABSTAND, text);
    std::snprintf(text, sizeof text, "%.1f", m_Werte.minimalerStich / 10.0);
    SetDlgItemText(IDC_MK_MINIMALER_STICH, text);
    return TRUE;
}

void CMusterkopfDlg::OnOK() {
    CString text;
    GetDlgItemText(IDC_MK_KOPFABSTAND, text);
    char* ende = nullptr;
    const long abstand = std::strtol(text, &ende, 10);
    if (text.IsEmpty() || *ende != '\0' || abstand < 0 || abstand > kMusterkopfMaxAbstand) {
        AfxMessageBox("Bitte einen Kopfabstand von 0 bis 6553599 eingeben.", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    GetDlgItemText(IDC_MK_MINIMALER_STICH, text);
    CString punkt = text;
    punkt.Replace(',', '.');
    const double mm = std::strtod(punkt, &ende);
    const long zehntel = std::lround(mm * 10.0);
    if (punkt.IsEmpty() || *ende != '\0' || zehntel < kMusterkopfMinStich || zehntel > kMusterkopfMaxStich) {
        AfxMessageBox("Bitte eine minimale Stichl\xE4nge von 0.1 bis 25.5 mm eingeben.",
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_Werte.kopfabstand = int(abstand);
    m_Werte.minimalerStich = int(zehntel);
    EndDialog(IDOK);
}

void InstallMusterkopfDialog() {
    SetMusterkopfDialog(&ZeigeMusterkopfDialog);
}
