/*
 * Builds the dialog templates and their texts in code and enters them for the program module. The
 * dialogs' constructors call AddSuchenResources, so the entries are there before a window is
 * created from its id. Within a template the order of the controls matters as much as their ids:
 * it sets the tab order and, for radio buttons, the index that DDX_Radio exchanges.
 */
#include "dialogs/suchen/SuchenResources.h"

#include <iterator>

#include "dialogs/suchen/FunktionsListe.h"
#include "model/funktionen/FunktionsTexte.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/dialogs/Dialog.h"

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kModeless = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP;
// WS_GROUP is left out here and added to the first button of a group only; on every button it
// would split the group, and one choice would no longer clear the others.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
constexpr DWORD kEdit = ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP;
// LBS_MULTIPLESEL is what lets the list code set and query rows one by one. LBS_SORT is absent, so
// rows keep the order in which they are added.
constexpr DWORD kListe = LBS_MULTIPLESEL | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

// Only the markings list's own first row; the function names come from AddFunktionsTexte. The
// literal is split because a hex escape takes in all hex digits that follow, and the c of "cke" is
// one.
const StringResource kTexte[] = {
    {IDS_BLOECKE,
     "Bl\xF6"
     "cke"},
};

// The radio group starts at the first button and ends at the list, which carries WS_GROUP. The
// four buttons in between get the indices 0 to 3 in template order, which must match
// CSuchenDlg::Art. Positions and sizes are in dialog units.
void AddSuchen(HINSTANCE program) {
    ui::AddDialogResource(
        program, IDD_SUCHEN,
        {"Suchen",
         kModeless,
         0,
         0,
         196,
         160,
         "MS Sans Serif",
         8,
         {{IDC_SU_FUNKTIONEN, "BUTTON", kRadio | WS_GROUP | WS_TABSTOP, "Maschinenfunktionen", 7, 7,
           90, 10},
          {IDC_SU_STICHLAENGE, "BUTTON", kRadio, "Stichl\xE4nge", 110, 7, 70, 10},
          {IDC_SU_STICHNUMMER, "BUTTON", kRadio, "Stichnummer", 110, 44, 70, 10},
          {IDC_SU_BLOCKGRENZEN, "BUTTON", kRadio, "Blockgrenzen", 110, 76, 70, 10},
          {IDC_FUNKTIONSLISTE, "LISTBOX", kListe | WS_GROUP, "", 7, 20, 95, 114},
          {IDC_SU_MIN_LAENGE, "EDIT", kEdit, "", 118, 20, 28, 12},
          {-1, "STATIC", SS_CENTER, "-", 147, 22, 6, 8},
          {IDC_SU_MAX_LAENGE, "EDIT", kEdit, "", 154, 20, 28, 12},
          {-1, "STATIC", SS_LEFT, "mm", 184, 22, 12, 8},
          {IDC_SU_NUMMER, "EDIT", kEdit, "", 118, 57, 50, 12},
          {IDC_SU_VORHERIGES, "BUTTON", kKnopf, "<<", 110, 120, 38, 14},
          {IDC_SU_NAECHSTES, "BUTTON", kOk, ">>", 152, 120, 38, 14},
          {IDCANCEL, "BUTTON", kKnopf, "Schliessen", 110, 140, 80, 14}}});
}

// With just two radio buttons the indices are 0 and 1, matching CBlockgrenzeDlg::Kriterium. The
// control ids are those of the search dialog, so the shared field functions work on both.
void AddBlockgrenze(HINSTANCE program) {
    ui::AddDialogResource(program, IDD_BLOCKGRENZE,
                          {"Blockgrenze bei",
                           kModal,
                           0,
                           0,
                           196,
                           150,
                           "MS Sans Serif",
                           8,
                           {{IDC_SU_FUNKTIONEN, "BUTTON", kRadio | WS_GROUP | WS_TABSTOP,
                             "Maschinenfunktionen", 7, 7, 90, 10},
                            {IDC_SU_STICHLAENGE, "BUTTON", kRadio, "Stichlaenge", 110, 7, 70, 10},
                            {IDC_FUNKTIONSLISTE, "LISTBOX", kListe | WS_GROUP, "", 7, 20, 95, 122},
                            {IDC_SU_MIN_LAENGE, "EDIT", kEdit, "", 118, 20, 28, 12},
                            {-1, "STATIC", SS_CENTER, "-", 147, 22, 6, 8},
                            {IDC_SU_MAX_LAENGE, "EDIT", kEdit, "", 154, 20, 28, 12},
                            {-1, "STATIC", SS_LEFT, "mm", 184, 22, 12, 8},
                            {IDOK, "BUTTON", kOk, "OK", 139, 108, 50, 14},
                            {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 139, 128, 50, 14}}});
}

// There are no radio buttons to separate from the list, so it needs no WS_GROUP.
void AddMarkierungen(HINSTANCE program) {
    ui::AddDialogResource(program, IDD_MARKIERUNGEN,
                          {"Markierungen bei",
                           kModal,
                           0,
                           0,
                           170,
                           150,
                           "MS Sans Serif",
                           8,
                           {{IDC_FUNKTIONSLISTE, "LISTBOX", kListe, "", 7, 7, 95, 136},
                            {IDOK, "BUTTON", kOk, "OK", 113, 7, 50, 14},
                            {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 113, 26, 50, 14}}});
}

}  // namespace

// Runs many times, from each dialog's constructor and from each FuelleFunktionsListe call, so
// anything added here has to tolerate being entered again.
void AddSuchenResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    AddFunktionsTexte();
    gdi::AddStringResources(program, kTexte, std::size(kTexte));
    AddSuchen(program);
    AddBlockgrenze(program);
    AddMarkierungen(program);
}
