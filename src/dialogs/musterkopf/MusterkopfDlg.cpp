/*
 * Shows a design's header values and lets two of them be edited. The values travel by reference:
 * the dialog formats them into its fields on opening and writes back to the same MusterkopfWerte
 * once both inputs have passed their checks in OnOK. The template and messages are built in code
 * and entered by the constructor, so they exist before DoModal looks for them. Installing hands
 * the opening function to the document side, which calls it through that pointer.
 */
#include "dialogs/musterkopf/MusterkopfDlg.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"

namespace {

// The stitch limits are in tenths of a millimetre: 1 is 0.1 mm and 255 is 25.5 mm.
constexpr int kMusterkopfMinStich = 1;
constexpr int kMusterkopfMaxStich = 255;
constexpr int kMusterkopfMaxAbstand = 6553599;

INT_PTR ZeigeMusterkopfDialog(MusterkopfWerte& werte) {
    CMusterkopfDlg dlg(werte);
    return dlg.DoModal();
}

}  // namespace

void AddMusterkopfResources() {
    const HINSTANCE programm = gdi::ModuleHandle(gdi::kProgramModule);
    constexpr DWORD kFeld = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
    // The label for the size is written as two literals because a hex escape takes in all hex
    // digits that follow, and the "e" after \xDF is one.
    ui::AddDialogResource(
        programm, kMusterkopfDialogId,
        {"Musterkopf",
         DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER,
         0,
         0,
         230,
         128,
         "MS Sans Serif",
         8,
         {{-1, "STATIC", SS_LEFT, "Muster:", 7, 9, 93, 8},
          {IDC_MK_NAME, "STATIC", SS_LEFT, "", 103, 9, 120, 8},
          {-1, "STATIC", SS_LEFT, "Gr\xF6\xDF" "e:", 7, 23, 93, 8},
          {IDC_MK_GROESSE, "STATIC", SS_LEFT, "", 103, 23, 120, 8},
          {-1, "STATIC", SS_LEFT, "Stiche:", 7, 37, 93, 8},
          {IDC_MK_STICHE, "STATIC", SS_LEFT, "", 103, 37, 120, 8},
          {-1, "STATIC", SS_LEFT, "Startnadel:", 7, 51, 93, 8},
          {IDC_MK_STARTNADEL, "STATIC", SS_LEFT, "", 103, 51, 120, 8},
          {-1, "STATIC", SS_LEFT, "&Kopfabstand:", 7, 67, 93, 8},
          {IDC_MK_KOPFABSTAND, "EDIT", kFeld | ES_NUMBER, "", 103, 65, 62, 12},
          {-1, "STATIC", SS_LEFT, "&Minimale Stichl\xE4nge (mm):", 7, 83, 93, 8},
          {IDC_MK_MINIMALER_STICH, "EDIT", kFeld, "", 103, 81, 62, 12},
          {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 110, 107, 53, 14},
          {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 170, 107, 53, 14}}});
    static const StringResource kTexte[] = {
        {IDS_MK_KOPFABSTAND, "Bitte einen Kopfabstand von 0 bis 6553599 eingeben."},
        {IDS_MK_MINIMALER_STICH, "Bitte eine minimale Stichl\xE4nge von 0.1 bis 25.5 mm eingeben."}};
    gdi::AddStringResources(programm, kTexte, std::size(kTexte));
}

// The dialog keeps a reference, so the caller's werte must outlive it.
CMusterkopfDlg::CMusterkopfDlg(MusterkopfWerte& werte, CWnd* parent)
    : CDialog(kMusterkopfDialogId, parent), m_Werte(werte) {
    AddMusterkopfResources();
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
    // Stored tenths become millimetres with one decimal: 5 shows as "0.5".
    std::snprintf(text, sizeof text, "%.1f", m_Werte.minimalerStich / 10.0);
    SetDlgItemText(IDC_MK_MINIMALER_STICH, text);
    return TRUE;
}

void CMusterkopfDlg::OnOK() {
    CString text;
    GetDlgItemText(IDC_MK_KOPFABSTAND, text);
    char* ende = nullptr;
    // ende must reach the terminator, so "12a" is refused. Empty text needs its own test, since it
    // would parse as 0 with ende already at the end. A number too large for long comes back as the
    // largest long and fails the upper limit.
    const long abstand = std::strtol(text, &ende, 10);
    if (text.IsEmpty() || *ende != '\0' || abstand < 0 || abstand > kMusterkopfMaxAbstand) {
        AfxMessageBox(IDS_MK_KOPFABSTAND, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    GetDlgItemText(IDC_MK_MINIMALER_STICH, text);
    CString punkt = text;
    // A comma is accepted as decimal sign too: "2,5" is parsed as "2.5".
    punkt.Replace(',', '.');
    const double mm = std::strtod(punkt, &ende);
    // The range is checked after rounding to tenths: 25.54 gives 255 and passes, 0.04 gives 0 and
    // is refused.
    const long zehntel = std::lround(mm * 10.0);
    if (punkt.IsEmpty() || *ende != '\0' || zehntel < kMusterkopfMinStich || zehntel > kMusterkopfMaxStich) {
        AfxMessageBox(IDS_MK_MINIMALER_STICH, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Reached with both inputs valid, so a refused second field cannot leave a changed head
    // distance behind. The refusals above return without closing the dialog.
    m_Werte.kopfabstand = int(abstand);
    m_Werte.minimalerStich = int(zehntel);
    EndDialog(IDOK);
}

void InstallMusterkopfDialog() {
    SetMusterkopfDialog(&ZeigeMusterkopfDialog);
}
