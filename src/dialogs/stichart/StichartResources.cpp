/*
 * Builds the templates for saving, grouping and renaming stitch types in code and registers them
 * under the program's module. The constructors of the three dialogs call AddStichartResources, so
 * the templates are in place before DoModal needs them, and each call enters all three again. The
 * style constants give matching controls the same behaviour in every template.
 */
#include "dialogs/stichart/StichartResources.h"

#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP;
// The default push button is the one that the Enter key triggers.
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// LBS_MULTIPLESEL lets delete and rename work on several rows. LBS_WANTKEYBOARDINPUT makes the
// list send WM_VKEYTOITEM, from which CStichartSpeichernDlg gets the Delete key. LBS_SORT must
// stay out: the handlers use a row number as the index into their string lists.
constexpr DWORD kListe = LBS_NOTIFY | LBS_MULTIPLESEL | LBS_WANTKEYBOARDINPUT |
                         LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

}  // namespace

void AddStichartResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    // The leading numbers are position and size in dialog units, followed by the font and its
    // size. Labels have the id -1 because no code addresses them. Umlauts are single-byte hex
    // escapes; such an escape runs on over all following hex digits, so it works in "L\xF6schen"
    // because "s" is none.
    ui::AddDialogResource(
        program, IDD_STICHART_SPEICHERN,
        {"Stichart Speichern",
         kModal,
         0,
         0,
         200,
         190,
         "MS Sans Serif",
         8,
         {{-1, "STATIC", SS_LEFT, "Gruppe:", 7, 9, 40, 8},
          {IDC_SS_GRUPPE, "COMBOBOX", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, "", 48, 7, 88, 80},
          {IDC_SS_BEARBEITEN, "BUTTON", kKnopf, "Bearbeiten", 140, 6, 53, 14},
          {-1, "STATIC", SS_LEFT, "Bitte Bezeichnung eingeben:", 7, 27, 140, 8},
          {IDC_SS_NAME, "EDIT", kEdit, "", 7, 38, 186, 12},
          {IDC_SS_LISTE, "LISTBOX", kListe, "", 7, 55, 126, 128},
          {IDOK, "BUTTON", kOk, "Speichern", 140, 55, 53, 14},
          {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 140, 73, 53, 14},
          {IDC_ST_LOESCHEN, "BUTTON", kKnopf, "L\xF6schen", 140, 100, 53, 14},
          {IDC_ST_UMBENENNEN, "BUTTON", kKnopf, "Umbenennen", 140, 118, 53, 14}}});
    // Delete and rename have the same ids here as in the template above; each dialog's own message
    // map decides what they do.
    ui::AddDialogResource(program, IDD_STICHART_GRUPPE,
                          {"Gruppe",
                           kModal,
                           0,
                           0,
                           186,
                           160,
                           "MS Sans Serif",
                           8,
                           {{IDC_SG_NAME, "EDIT", kEdit, "", 7, 7, 112, 12},
                            {IDC_SG_EINFUEGEN, "BUTTON", kKnopf, "Einf\xFCgen", 126, 6, 53, 14},
                            {IDC_SG_LISTE, "LISTBOX", kListe, "", 7, 24, 112, 129},
                            {IDC_ST_LOESCHEN, "BUTTON", kKnopf, "L\xF6schen", 126, 24, 53, 14},
                            {IDC_ST_UMBENENNEN, "BUTTON", kKnopf, "Umbenennen", 126, 42, 53, 14},
                            {IDOK, "BUTTON", kOk, "OK", 126, 121, 53, 14},
                            {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 126, 139, 53, 14}}});
    // The edit shares its number 1693 with the name edit of the group dialog, which is possible
    // because control ids need to differ only within one dialog.
    ui::AddDialogResource(program, IDD_UMBENENNEN,
                          {"Umbenennen",
                           kModal,
                           0,
                           0,
                           180,
                           44,
                           "MS Sans Serif",
                           8,
                           {{IDC_UB_NAME, "EDIT", kEdit, "", 7, 7, 166, 12},
                            {IDOK, "BUTTON", kOk, "OK", 62, 25, 53, 14},
                            {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 120, 25, 53, 14}}});
}
