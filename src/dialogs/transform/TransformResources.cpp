/*
 * Enters the templates of four transform and stitch-data dialogs as data, in place of a compiled
 * resource script. Each entry gives title, window style, position, size and font, then the
 * controls as id, window class, style, text and rectangle. The sequence of the controls is also
 * their tab order and decides which radio buttons belong together, so moving a line changes
 * behaviour and not just looks. AddTransformResources has to run before one of these dialogs is
 * opened.
 */
#include "dialogs/transform/DehnenDrehenDlg.h"
#include "dialogs/transform/StichdatenDlg.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

// WS_POPUP with caption and system menu gives a free-standing window with a close box, and
// DS_MODALFRAME its fixed dialog border.
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP;
// ES_AUTOHSCROLL lets a number longer than the field be typed; ES_RIGHT lines the digits up at the
// right edge. The field takes any character, so decimal signs and minus signs get through to the
// data exchange.
constexpr DWORD kEdit = ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// Without WS_TABSTOP, because a radio group needs just one tab stop; its first button adds the
// style where the group is built. The arrow keys move within the group.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;

// Ten of the labels carry ids that run from IDC_DD_ERSTES_LABEL in template order to
// IDC_DD_LETZTES_LABEL, so code can address them as a range; keep them consecutive when a label is
// added. Labels with id -1 cannot be told apart by id. Positions are dialog units, which scale
// with the font. The right margin is 7: the preview ends at 165 + 78 = 243 of 250, as do the
// buttons at 193 + 50. Labels sit 2 units below the top of their edit field so that the texts line
// up.
void AddDehnenDrehen(HINSTANCE program) {
    ui::AddDialogResource(
        program, IDD_DEHNEN_DREHEN,
        {"Dehnen und Drehen",
         kModal,
         0,
         0,
         250,
         160,
         "MS Sans Serif",
         8,
         {{IDC_DD_ERSTES_LABEL, "STATIC", SS_LEFT, "Breite", 7, 9, 40, 8},
          {IDC_DD_BREITE, "EDIT", kEdit, "", 50, 7, 40, 12},
          {IDC_DD_ERSTES_LABEL + 1, "STATIC", SS_LEFT, "%", 93, 9, 10, 8},
          {IDC_DD_BREITE_MM, "EDIT", kEdit, "", 105, 7, 40, 12},
          {IDC_DD_ERSTES_LABEL + 2, "STATIC", SS_LEFT, "mm", 148, 9, 12, 8},
          {IDC_DD_ERSTES_LABEL + 3, "STATIC", SS_LEFT, "H\xF6he", 7, 25, 40, 8},
          {IDC_DD_HOEHE, "EDIT", kEdit, "", 50, 23, 40, 12},
          {IDC_DD_ERSTES_LABEL + 4, "STATIC", SS_LEFT, "%", 93, 25, 10, 8},
          {IDC_DD_HOEHE_MM, "EDIT", kEdit, "", 105, 23, 40, 12},
          {IDC_DD_ERSTES_LABEL + 5, "STATIC", SS_LEFT, "mm", 148, 25, 12, 8},
          {IDC_DD_ERSTES_LABEL + 6, "STATIC", SS_LEFT, "Drehwinkel", 7, 43, 40, 8},
          {IDC_DD_DREHWINKEL, "EDIT", kEdit, "", 50, 41, 40, 12},
          {IDC_DD_ERSTES_LABEL + 7, "STATIC", SS_LEFT, "Grad", 93, 43, 20, 8},
          {IDC_DD_ERSTES_LABEL + 8, "STATIC", SS_LEFT, "Kippwinkel", 7, 59, 40, 8},
          {IDC_DD_KIPPWINKEL, "EDIT", kEdit, "", 50, 57, 40, 12},
          {IDC_DD_LETZTES_LABEL, "STATIC", SS_LEFT, "Grad", 93, 59, 20, 8},
          {-1, "STATIC", SS_LEFT, "Verschiebung X", 7, 79, 55, 8},
          {IDC_DD_VERSCHIEBUNG_X, "EDIT", kEdit, "", 65, 77, 40, 12},
          {-1, "STATIC", SS_LEFT, "Verschiebung Y", 7, 95, 55, 8},
          {IDC_DD_VERSCHIEBUNG_Y, "EDIT", kEdit, "", 65, 93, 40, 12},
          {IDC_DD_KOPIE, "BUTTON", kCheck, "auf Kopie anwenden", 7, 112, 100, 10},
          {IDC_DD_DISTANZ, "BUTTON", kCheck, "mit automatischer Distanzanpassung", 7, 126, 150, 10},
          {IDC_DD_VORSCHAU, "STATIC", SS_LEFT, "", 165, 45, 78, 78},
          {IDOK, "BUTTON", kOk, "OK", 193, 7, 50, 14},
          {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 193, 24, 50, 14}}});
}

void AddStichdaten(HINSTANCE program) {
    // The & marks a mnemonic. A static text cannot take the focus, so Alt+H passes it to the next
    // control in the template; each label must therefore stay directly before its edit field.
    ui::AddDialogResource(program, IDD_DUPLIZIER_VERSCHIEBUNG,
                          {"Duplizierverschiebung",
                           kModal,
                           0,
                           0,
                           160,
                           70,
                           "MS Sans Serif",
                           8,
                           {{-1, "STATIC", SS_LEFT, "&Horizontal :", 7, 9, 45, 8},
                            {IDC_DV_HORIZONTAL, "EDIT", kEdit, "", 55, 7, 40, 12},
                            {-1, "STATIC", SS_LEFT, "&Vertikal :", 7, 25, 45, 8},
                            {IDC_DV_VERTIKAL, "EDIT", kEdit, "", 55, 23, 40, 12},
                            {-1, "STATIC", SS_LEFT, "Drehwinkel :", 7, 41, 45, 8},
                            {IDC_DV_DREHWINKEL, "EDIT", kEdit, "", 55, 39, 40, 12},
                            {IDOK, "BUTTON", kOk, "OK", 103, 7, 50, 14},
                            {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 103, 24, 50, 14}}});
    // The group boxes are plain siblings of the fields they surround, so the coordinates inside
    // them still count from the dialog's corner, and moving a box does not move its contents. The
    // umlauts are written as single-byte hex escapes; such an escape swallows every following hex
    // digit, which is why the next letter matters: \xE4 before "n" ends properly, before "b" it
    // would not.
    ui::AddDialogResource(program, IDD_DISTANZ_ANPASSUNG,
                          {"Distanzanpassung",
                           kModal,
                           0,
                           0,
                           200,
                           120,
                           "MS Sans Serif",
                           8,
                           {{-1, "BUTTON", BS_GROUPBOX, "Distanz", 7, 4, 130, 40},
                            {-1, "STATIC", SS_LEFT, "Steppstich", 13, 16, 50, 8},
                            {IDC_DA_STEPPSTICH, "EDIT", kEdit, "", 70, 14, 30, 12},
                            {-1, "STATIC", SS_LEFT, "Plattstich", 13, 30, 50, 8},
                            {IDC_DA_PLATTSTICH, "EDIT", kEdit, "", 70, 28, 30, 12},
                            {-1, "BUTTON", BS_GROUPBOX, "Steppstich", 7, 46, 130, 24},
                            {-1, "STATIC", SS_LEFT, "Stichl\xE4nge", 13, 57, 50, 8},
                            {IDC_DA_STICHLAENGE, "EDIT", kEdit, "", 70, 55, 30, 12},
                            {-1, "BUTTON", BS_GROUPBOX, "Stepplinie", 7, 72, 130, 40},
                            {-1, "STATIC", SS_LEFT, "Stichl\xE4nge", 13, 83, 50, 8},
                            {IDC_DA_STEPPLINIE, "EDIT", kEdit, "", 70, 81, 30, 12},
                            {IDC_DA_RHYTHMUS, "BUTTON", kCheck, "Rhythmus", 13, 97, 45, 10},
                            {IDC_DA_RHYTHMUS_WERT, "EDIT", kEdit, "", 60, 96, 20, 12},
                            {IDC_DA_IRREGULAER, "BUTTON", kCheck, "irregul\xE4r", 85, 97, 45, 10},
                            {IDOK, "BUTTON", kOk, "OK", 143, 7, 50, 14},
                            {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 143, 24, 50, 14}}});
    // WS_GROUP on the first radio button opens the group and WS_GROUP on the minimum field closes
    // it, so checking one of the four kinds clears the other three and nothing else. The two edit
    // fields form one range in millimetres, minimum on the left and length on the right of the
    // dash.
    ui::AddDialogResource(program, IDD_STICHTEILUNG,
                          {"Stichteilung (Stichdaten)",
                           kModal,
                           0,
                           0,
                           190,
                           90,
                           "MS Sans Serif",
                           8,
                           {{IDC_ST_KEINE, "BUTTON", kRadio | WS_GROUP | WS_TABSTOP, "keine", 7, 7, 50, 10},
                            {IDC_ST_EINFACH, "BUTTON", kRadio, "einfach", 7, 20, 50, 10},
                            {IDC_ST_REGULAER, "BUTTON", kRadio, "regul\xE4r", 7, 33, 50, 10},
                            {IDC_ST_IRREGULAER, "BUTTON", kRadio, "irregul\xE4r", 7, 46, 50, 10},
                            {-1, "STATIC", SS_LEFT, "Stichl\xE4nge", 7, 66, 40, 8},
                            {IDC_ST_MINIMUM, "EDIT", kEdit | WS_GROUP, "", 50, 64, 30, 12},
                            {-1, "STATIC", SS_CENTER, "-", 82, 66, 8, 8},
                            {IDC_ST_LAENGE, "EDIT", kEdit, "", 92, 64, 30, 12},
                            {-1, "STATIC", SS_LEFT, "mm", 125, 66, 12, 8},
                            {IDOK, "BUTTON", kOk, "OK", 133, 7, 50, 14},
                            {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 133, 24, 50, 14}}});
}

}  // namespace

// All four templates are entered under the program's own module handle, with which a dialog has to
// look them up by number.
void AddTransformResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    AddDehnenDrehen(program);
    AddStichdaten(program);
}
