/*
 * Builds the templates of the two lettering dialogs in code and registers them with the program
 * module under their ids. The dialog classes pass the same ids to CDialog and find their controls
 * by the ids set here.
 */
#include "lettering/dialoge/LetteringResources.h"

#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// LBS_SORT is left out on purpose of order: rows stay as added, and the character table uses the
// row number as an index into its codes.
constexpr DWORD kListe = LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

}  // namespace

void AddLetteringResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    // The caption of the IDOK button is split after \xDC because a hex escape takes in every hex
    // digit that follows, here the b and e of the next letters.
    ui::AddDialogResource(
        program, IDD_ZEICHENTABELLE,
        {"Zeichentabelle",
         kModal,
         0,
         0,
         200,
         160,
         "MS Sans Serif",
         8,
         {{IDC_ZT_LISTE, "LISTBOX", kListe, "", 7, 7, 110, 120},
          {IDC_ZT_WAEHLEN, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "W\xE4hlen", 125, 7, 68, 14},
          {IDC_ZT_GEWAEHLT, "STATIC", SS_LEFT, "", 7, 132, 186, 10},
          {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP,
           "\xDC"
           "bernehmen",
           125, 95, 68, 14},
          {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 125, 113, 68, 14}}});
    // IDOK is the only button here, as the list offers nothing to choose or cancel. Its caption is
    // split after \xDF for the same reason as above.
    ui::AddDialogResource(program, IDD_ALPHABETE_VERWALTUNG,
                          {"Alphabete-Verwaltung",
                           kModal,
                           0,
                           0,
                           180,
                           150,
                           "MS Sans Serif",
                           8,
                           {{IDC_AV_LISTE, "LISTBOX", kListe, "", 7, 7, 166, 115},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP,
                             "Schlie\xDF"
                             "en",
                             123, 129, 50, 14}}});
}
