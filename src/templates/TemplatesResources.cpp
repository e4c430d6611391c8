#include "templates/TemplatesResources.h"

#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr DWORD kSeite = WS_CHILD | WS_CAPTION | DS_CONTROL;
constexpr DWORD kZahl = ES_RIGHT | WS_BORDER | WS_TABSTOP;

// An element page of the frame dialog; with the border width or not, and
// with the needle or not.
DialogTemplate ElementSeite(int basis, const char* caption, const char* element, bool nadel,
                            bool breite) {
    DialogTemplate seite{caption, kSeite, 0, 0, 200, 120, "MS Sans Serif", 8, {}};
    seite.items.push_back(
        {basis + kRahmenElement, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, element, 10, 10, 150, 12});
    if (nadel) {
        seite.items.push_back({-1, "STATIC", SS_LEFT, "Nadel:", 10, 32, 60, 10});
        seite.items.push_back({basis + kRahmenNadel, "EDIT", kZahl, "", 80, 30, 40, 12});
    }
    if (breite) {
        seite.items.push_back({-1, "STATIC", SS_LEFT, "Randbreite (mm):", 10, 52, 65, 10});
        seite.items.push_back({basis + kRahmenBreite, "EDIT", kZahl, "", 80, 50, 40, 12});
    }
    return seite;
}

}  // namespace

void AddTemplatesResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    ui::AddDialogResource(program, IDD_RAHMEN,
                          {"Rahmen",
                           kSeite,
                           0,
                           0,
                           200,
                           120,
                           "MS Sans Serif",
                           8,
                           {{-1, "STATIC", SS_LEFT, "Bibliothek:", 10, 8, 50, 10},
                            {IDC_RAHMEN_LIB, "COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
                             "", 10, 20, 90, 80},
                            {IDC_RAHMEN_LISTE, "LISTBOX",
                             LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, "", 10, 38, 90, 70},
                            {-1, "STATIC", SS_LEFT,
                             "Gr\xF6\xDF"
                             "e:",
                             110, 20, 80, 10},
                            {IDC_RAHMEN_GROESSE, "STATIC", SS_LEFT, "", 110, 32, 80, 10},
                            {IDC_RAHMEN_BILD, "STATIC", SS_LEFT, "", 110, 48, 80, 60}}});
    ui::AddDialogResource(
        program, IDD_RAHMEN_FUELLUNG,
        ElementSeite(IDC_RAHMEN_FUELLUNG, "F\xFCllung", "Mit F\xFCllung", true, false));
    ui::AddDialogResource(program, IDD_RAHMEN_RAND,
                          ElementSeite(IDC_RAHMEN_RAND, "Rand", "Mit Satinrand", true, true));
    ui::AddDialogResource(
        program, IDD_RAHMEN_RANDLINIE,
        ElementSeite(IDC_RAHMEN_RANDLINIE, "Randlinie", "Mit Randlinie", false, false));
    ui::AddDialogResource(
        program, IDD_STENCIL_AUSWAHL,
        {"Stencilauswahl",
         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
         0,
         0,
         230,
         150,
         "MS Sans Serif",
         8,
         {{IDC_STENCIL_LISTE, "LISTBOX", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, "", 7, 7,
           100, 110},
          {IDC_STENCIL_BILD, "STATIC", SS_LEFT, "", 115, 7, 108, 60},
          {-1, "STATIC", SS_LEFT, "Breite (mm):", 115, 74, 55, 10},
          {IDC_STENCIL_BREITE, "EDIT", kZahl, "", 175, 72, 48, 12},
          {-1, "STATIC", SS_LEFT, "Verschub:", 115, 90, 55, 10},
          {IDC_STENCIL_VERSCHUB, "EDIT", kZahl, "", 175, 88, 48, 12},
          {IDC_STENCIL_OPTION, "BUTTON", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, "Option 1",
           115, 104, 50, 10},
          {IDC_STENCIL_OPTION + 1, "BUTTON", BS_AUTORADIOBUTTON, "Option 2", 115, 114, 50, 10},
          {IDC_STENCIL_OPTION + 2, "BUTTON", BS_AUTORADIOBUTTON, "Option 3", 170, 104, 50, 10},
          {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 115, 130, 50, 14},
          {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 173, 130, 50, 14}}});
    ui::AddDialogResource(program, IDD_HUELLFORM_AUSWAHL,
                          {"H\xFCllformauswahl",
                           WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                           0,
                           0,
                           230,
                           130,
                           "MS Sans Serif",
                           8,
                           {{IDC_HUELLFORM_LISTE, "LISTBOX",
                             LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, "", 7, 7, 90, 100},
                            {IDC_HUELLFORM_BILD, "STATIC", SS_LEFT, "", 105, 7, 118, 100},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 115, 110, 50, 14},
                            {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 173, 110,
                             50, 14}}});
}
