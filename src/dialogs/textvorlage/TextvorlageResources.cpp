// The text template dialogs' templates and texts.

#include <iterator>

#include "dialogs/textvorlage/TextvorlageSpeichernDlg.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

// Builds the two template dialogs and their message texts as in-memory resources and registers
// them for the program module under the numeric ids of the header. Both dialog constructors call
// AddTextvorlageResources, so the templates are registered before DoModal asks for them. The texts
// are fetched later by id, when a handler has a message to show.
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kFeld = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// LBS_MULTIPLESEL lets each click toggle an entry, which is why the handlers work on a list of
// indices. Without LBS_SORT, entries stay in the order they are added.
constexpr DWORD kListe = LBS_NOTIFY | LBS_MULTIPLESEL | LBS_WANTKEYBOARDINPUT | LBS_NOINTEGRALHEIGHT |
                         LBS_HASSTRINGS | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

// Umlauts are written as single-byte hex escapes. The literal is split after \xDC because the
// following "be" would otherwise be read as more hex digits. Texts with %s take one template name;
// the last has none and is shown directly by id.
const StringResource kTexte[] = {
    {IDS_TV_UMBENENNEN_BELEGT,
     "Textvorlage <%s> wird bereits verwendet, Umbenennen nicht m\xF6glich!"},
    {IDS_TV_LOESCHEN, "Textvorlage <%s> l\xF6schen?"},
    {IDS_TV_UEBERSCHREIBEN, "Textvorlage <%s> wird bereits verwendet. \xDC" "berschreiben?"},
    {IDS_TV_UNGUELTIG, "Ung\xFCltiger Name !"},
};

}  // namespace

void AddTextvorlageResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    gdi::AddStringResources(program, kTexte, std::size(kTexte));
    // ES_NUMBER only keeps letters out of the two width edits; the range of 20 to 400 is tested in
    // the dialog's DoDataExchange. Labels carry -1, since no code addresses them.
    ui::AddDialogResource(
        program, IDD_TEXTVORLAGE_SPEICHERN,
        {"Textvorlage speichern",
         kModal,
         0,
         0,
         250,
         190,
         "MS Sans Serif",
         8,
         {{-1, "STATIC", SS_LEFT, "Name:", 7, 9, 30, 8},
          {IDC_TV_NAME, "EDIT", kFeld, "", 40, 7, 140, 12},
          {IDC_TV_LISTE, "LISTBOX", kListe, "", 7, 24, 173, 110},
          {IDC_TV_SPEICHERN, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "Speichern", 188, 7, 55, 14},
          {IDC_TV_LOESCHEN, "BUTTON", kKnopf, "L\xF6schen", 188, 24, 55, 14},
          {IDC_TV_UMBENENNEN, "BUTTON", kKnopf, "Umbenennen", 188, 41, 55, 14},
          {IDC_TV_STANDARD, "BUTTON", kKnopf, "Standard", 188, 58, 55, 14},
          {IDC_TV_ANZEIGEN, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, "Textvorlagen anzeigen", 7, 140, 120, 10},
          {-1, "STATIC", SS_LEFT, "Feldbreite Textvorlagen:", 7, 155, 90, 8},
          {IDC_TV_BREITE_VORLAGE, "EDIT", kFeld | ES_NUMBER, "", 100, 153, 30, 12},
          {-1, "STATIC", SS_LEFT, "Feldbreite Schriftart:", 7, 171, 90, 8},
          {IDC_TV_BREITE_SCHRIFT, "EDIT", kFeld | ES_NUMBER, "", 100, 169, 30, 12},
          {IDC_TV_SCHLIESSEN, "BUTTON", kKnopf, "Schliessen", 188, 169, 55, 14}}});
    // IDC_TV_ALTER_NAME has the same number, 1808, as IDC_TV_BREITE_VORLAGE. That works because
    // the two controls sit in different dialogs and each id is looked up within its own window.
    ui::AddDialogResource(program, IDD_TEXTVORLAGE_UMBENENNEN,
                          {"Textvorlage umbenennen",
                           kModal,
                           0,
                           0,
                           200,
                           100,
                           "MS Sans Serif",
                           8,
                           {{-1, "BUTTON", BS_GROUPBOX, "alter Name", 7, 4, 186, 28},
                            {IDC_TV_ALTER_NAME, "EDIT", kFeld | ES_READONLY, "", 14, 14, 172, 12},
                            {-1, "BUTTON", BS_GROUPBOX, "neuer Name", 7, 36, 186, 28},
                            {IDC_TV_NEUER_NAME, "EDIT", kFeld, "", 14, 46, 172, 12},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 84, 78, 50, 14},
                            {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 143, 78, 50, 14}}});
}
