/*
 * Builds the templates of two layout dialogs, help lines and grid, in code and registers them
 * under the program module. A dialog class finds its template by the same ID constant that is used
 * here, and its controls by the IDC constants in each row. The style constants keep both templates
 * alike. Each row gives ID, window class, style, text, then left, top, width and height.
 */
#include "dialogs/layout/GitterDlg.h"
#include "dialogs/layout/HilfslinienDlg.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// Has no WS_TABSTOP: only the first button of a radio group adds it, together with WS_GROUP, and
// the arrow keys move within the group.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;

}  // namespace

void AddLayoutResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    // The WS_GROUP on the position edit ends the radio group begun by the horizontal button.
    // Without it the group would run on into the controls after it. Row order is also the tab
    // order, so moving a row changes keyboard use.
    ui::AddDialogResource(
        program, IDD_HILFSLINIEN,
        {"Hilfslinien einrichten",
         kModal,
         0,
         0,
         200,
         160,
         "MS Sans Serif",
         8,
         {{IDC_HL_HORIZONTAL, "BUTTON", kRadio | WS_GROUP | WS_TABSTOP, "Horizontale Hilfslinien", 7, 7, 90, 10},
          {IDC_HL_VERTIKAL, "BUTTON", kRadio, "Vertikale Hilfslinien", 7, 20, 90, 10},
          {IDC_HL_POSITION, "EDIT", kEdit | WS_GROUP, "", 7, 36, 50, 12},
          {-1, "STATIC", SS_LEFT, "mm", 60, 38, 15, 8},
          {IDC_HL_LISTE, "LISTBOX", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, "", 7, 52, 70, 80},
          {IDC_HL_HINZUFUEGEN, "BUTTON", kKnopf, "Hinzuf\xFCgen", 85, 36, 55, 14},
          {IDC_HL_VERSCHIEBEN, "BUTTON", kKnopf, "Verschieben", 85, 53, 55, 14},
          {IDC_HL_LOESCHEN, "BUTTON", kKnopf, "L\xF6schen", 85, 70, 55, 14},
          {IDC_HL_ALLE_LOESCHEN, "BUTTON", kKnopf, "Alle l\xF6schen", 85, 87, 55, 14},
          {IDC_HL_ANZEIGEN, "BUTTON", kCheck, "Hilfslinien anzeigen", 7, 140, 90, 10},
          {IDC_HL_STANDARD, "BUTTON", kKnopf, "Speichern als Standard", 85, 118, 108, 14},
          {IDOK, "BUTTON", kOk, "OK", 143, 7, 50, 14},
          {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 143, 24, 50, 14}}});
    // Here the "Gitter anzeigen" box carries the WS_GROUP that closes the three radio buttons of
    // the display form. Both templates leave 7 units right of OK: 133 + 50 = 183 of 190.
    ui::AddDialogResource(
        program, IDD_GITTER,
        {"Gittereinstellungen",
         kModal,
         0,
         0,
         190,
         110,
         "MS Sans Serif",
         8,
         {{IDC_GI_RAPPORT, "BUTTON", kCheck, "Rapportgitter", 7, 7, 80, 10},
          {IDC_GI_H_LABEL, "STATIC", SS_LEFT, "Horizontaler Abstand:", 7, 24, 75, 8},
          {IDC_GI_H_ABSTAND, "EDIT", kEdit, "", 85, 22, 40, 12},
          {-1, "STATIC", SS_LEFT, "mm", 128, 24, 12, 8},
          {IDC_GI_V_LABEL, "STATIC", SS_LEFT, "Vertikaler Abstand:", 7, 40, 75, 8},
          {IDC_GI_V_ABSTAND, "EDIT", kEdit, "", 85, 38, 40, 12},
          {-1, "STATIC", SS_LEFT, "mm", 128, 40, 12, 8},
          {IDC_GI_FORM, "BUTTON", BS_GROUPBOX, "Darstellungsform", 7, 55, 118, 28},
          {IDC_GI_PUNKTE, "BUTTON", kRadio | WS_GROUP | WS_TABSTOP, "Punkte", 12, 67, 35, 10},
          {IDC_GI_KREUZE, "BUTTON", kRadio, "Kreuze", 48, 67, 35, 10},
          {IDC_GI_LINIEN, "BUTTON", kRadio, "Linien", 85, 67, 35, 10},
          {IDC_GI_ANZEIGEN, "BUTTON", kCheck | WS_GROUP, "Gitter anzeigen", 7, 92, 80, 10},
          {IDOK, "BUTTON", kOk, "OK", 133, 7, 50, 14},
          {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 133, 24, 50, 14}}});
}
