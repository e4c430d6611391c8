/*
 * Enters two dialog templates and two message texts for the program module: a directory list of
 * text modules and the editor for a single one. CTextbausteinDlg calls AddTextbausteinResources in
 * its constructor, so the template is there before its window is created. The layouts are plain
 * data, while the control styles decide part of the behaviour, such as sorting and what Enter
 * does.
 */
#include <iterator>

#include "dialogs/textbaustein/TextbausteinDlg.h"
#include "dialogs/textbaustein/TextbausteinVerzeichnisDlg.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP;
// The owner draws the rows, but LBS_HASSTRINGS makes the list keep their strings, and LBS_SORT
// orders by these. A new row can therefore land anywhere, so use the index AddString returns.
// LBS_DISABLENOSCROLL keeps the scroll bar visible, greyed, when all rows fit.
constexpr DWORD kListe = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_SORT | LBS_NOTIFY | LBS_DISABLENOSCROLL |
                         WS_VSCROLL | WS_BORDER | WS_TABSTOP;

// Each text is a format with one %u and needs exactly one unsigned value. The hex escapes need no
// split literal here, as the letters after them, s and h, are not hex digits.
const StringResource kTexte[] = {
    {IDS_TB_LOESCHEN, "Text <%u> wirklich l\xF6schen?"},
    {IDS_TB_EXISTIERT, "Text <%u> existiert bereits!\nAndere Nummer w\xE4hlen!"},
};

}  // namespace

void AddTextbausteinResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    gdi::AddStringResources(program, kTexte, std::size(kTexte));
    // The column headings are separate labels above the list, at x 7, 42, 155 and 205. They do not
    // follow the owner-drawn rows, so a change to the columns has to be made in both places.
    ui::AddDialogResource(program, IDD_TEXTBAUSTEIN_VERZEICHNIS,
                          {"Textbaustein Verzeichnis",
                           kModal,
                           0,
                           0,
                           260,
                           190,
                           "System",
                           10,
                           {{-1, "STATIC", SS_RIGHT, "Nummer", 7, 7, 28, 8},
                            {-1, "STATIC", SS_LEFT, "Name", 42, 7, 40, 8},
                            {-1, "STATIC", SS_RIGHT, "L\xE4nge", 155, 7, 30, 8},
                            {-1, "STATIC", SS_LEFT, "Datum", 205, 7, 40, 8},
                            {IDC_TBV_LISTE, "LISTBOX", kListe, "", 7, 18, 246, 145},
                            {IDC_TBV_NEU, "BUTTON", kKnopf, "&Neu", 7, 169, 45, 14},
                            {IDC_TBV_BEARBEITEN, "BUTTON", kKnopf, "&Bearbeiten", 56, 169, 45, 14},
                            {IDC_TBV_LOESCHEN, "BUTTON", kKnopf, "&L\xF6schen", 105, 169, 45, 14},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 159, 169, 45, 14},
                            {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 208, 169, 45, 14}}});
    // ES_WANTRETURN makes Enter start a new line in the text instead of pressing OK. ES_NUMBER
    // only keeps other characters from being typed; the range is checked in
    // CTextbausteinDlg::DoDataExchange.
    ui::AddDialogResource(program, IDD_TEXTBAUSTEIN,
                          {"Textbaustein",
                           kModal,
                           0,
                           0,
                           208,
                           215,
                           "MS Sans Serif",
                           8,
                           {{-1, "STATIC", SS_LEFT, "Textnummer:", 7, 9, 45, 8},
                            {IDC_TB_NUMMER, "EDIT", ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_TABSTOP, "", 55, 7,
                             40, 12},
                            {IDC_TB_TEXT, "EDIT",
                             ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, "",
                             7, 24, 194, 166},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 97, 195, 50, 14},
                            {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 151, 195, 50, 14}}});
}
