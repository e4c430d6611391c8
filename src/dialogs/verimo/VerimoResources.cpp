/*
 * Enters the template of the modeless settings dialog, which the dialog's constructor requests
 * before the window is created.
 */
#include "dialogs/verimo/VerimoEinstellungDlg.h"
#include "platform/gdi/Resources.h"

namespace {

// No DS_MODALFRAME here, in contrast to a modal dialog; the window stays open beside the view.
constexpr DWORD kModeless = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kEdit = ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

}  // namespace

void AddVerimoResources() {
    // IDOK and IDCANCEL are kept for "Zuweisen" and "Beenden", so Enter and Escape reach OnOK and
    // OnCancel although neither closes the window directly. "Stiche ab" stands directly before the
    // length field it switches on and off, which keeps the two neighbours in the tab order.
    ui::AddDialogResource(
        gdi::ModuleHandle(gdi::kProgramModule), IDD_VERIMO_EINSTELLUNG,
        {"Verimo Einstellung",
         kModeless,
         0,
         0,
         150,
         140,
         "MS Sans Serif",
         8,
         {{-1, "STATIC", SS_LEFT, "Strichdicke", 7, 9, 55, 8},
          {IDC_VE_STRICHDICKE, "EDIT", kEdit, "", 70, 7, 40, 12},
          {-1, "STATIC", SS_LEFT, "mm", 114, 9, 15, 8},
          {-1, "STATIC", SS_LEFT, "Helligkeit", 7, 25, 55, 8},
          {IDC_VE_HELLIGKEIT, "EDIT", kEdit, "", 70, 23, 40, 12},
          {IDC_VE_LICHTQUELLE, "BUTTON", kCheck, "Lichtquelle", 7, 41, 60, 10},
          {IDC_VE_WINKEL, "EDIT", kEdit, "", 70, 39, 40, 12},
          {-1, "STATIC", SS_LEFT, "Grad", 114, 41, 20, 8},
          {-1, "BUTTON", BS_GROUPBOX, "Ausblenden", 7, 56, 136, 44},
          {IDC_VE_STICHE_AB, "BUTTON", kCheck, "Stiche ab", 13, 68, 55, 10},
          {IDC_VE_AUSBLENDEN_AB, "EDIT", kEdit, "", 70, 66, 40, 12},
          {-1, "STATIC", SS_LEFT, "mm", 114, 68, 15, 8},
          {IDC_VE_FADENSCHNEIDEN, "BUTTON", kCheck, "Fadenschneiden", 13, 84, 70, 10},
          {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "Zuweisen", 7, 117, 60, 14},
          {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Beenden", 83, 117, 60, 14}}});
}
