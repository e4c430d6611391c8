/*
 * Builds the texts and dialog templates of the repeat pattern dialogs in code and registers them
 * under the program's module handle. AddRapportResources is the entry point, called by the
 * constructors of the pattern, copy and directory dialogs, so a template is present before its
 * window is created. Each template gives title, style, rectangle and font, followed by its
 * controls with ID, class, style, text and rectangle. The IDs come from the dialogs' headers, and
 * the dialog classes find their controls by them, so both sides must agree.
 */
#include <iterator>

#include "dialogs/rapport/RapportDarstellungDlg.h"
#include "dialogs/rapport/RapportMusterDlg.h"
#include "dialogs/rapport/RapportVerzeichnisDlg.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

// Shared by the directory, pattern and copy dialogs; the display dialog spells out its own style
// without DS_MODALFRAME.
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP;
// The default button, which the Enter key presses; each template here has one, on IDOK.
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// LBS_HASSTRINGS makes the owner-drawn list keep its item texts, which the directory's
// FindStringExact depends on. Without LBS_NOTIFY there would be no LBN_SELCHANGE or LBN_DBLCLK,
// and the handlers for selection and double-click would stay silent. Sorting is left to the single
// template.
constexpr DWORD kListe = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

// Umlauts are written as single-byte escapes, \xF6 for o umlaut and \xE4 for a umlaut. A hex
// escape takes in all hex digits that follow, so a letter from a to f directly after one would
// need a split literal. The %u leaves room for the pattern's number.
const StringResource kTexte[] = {
    {IDS_RV_LOESCHEN, "Rapportmuster <%u> wirklich l\xF6schen?"},
    {IDS_RV_EXISTIERT, "Rapportmuster <%u> existiert bereits!\nAndere Nummer w\xE4hlen!"},
    {IDS_RM_WIEDERHOLEN_AB, "Wiederholen ab Satz"},
    {IDS_RM_MAL_INSGESAMT, "mal insgesamt"},
    {IDS_RM_UNENDLICH, "Nadeln pro Stickebene unendlich; Wiederholung jedoch nicht!"},
    {IDS_RM_ZU_VIELE, "Es wurden mehr Nadeln als vorgegeben erzeugt!"},
    {IDS_RD_KOPFANZAHL, "Kopfanzahl"},
    {IDS_RD_NADELANZAHL, "Nadelanzahl"},
};

// The labels above the list head the columns of its owner-drawn rows; "Nadel" and "anzahl" are one
// heading on two lines, at 2 and 10. List and buttons end at the same right edge, 7 + 246 = 208 +
// 45 = 253, which leaves the margin of 7 in a width of 260.
void AddVerzeichnis(HINSTANCE program) {
    // The list keeps the order the dialog adds its "%05u" items in.
    ui::AddDialogResource(program, IDD_RAPPORT_VERZEICHNIS,
                          {"Rapportmuster Verzeichnis",
                           kModal,
                           0,
                           0,
                           260,
                           190,
                           "MS Sans Serif",
                           8,
                           {{-1, "STATIC", SS_RIGHT, "Nummer", 7, 10, 28, 8},
                            {-1, "STATIC", SS_LEFT, "Name", 42, 10, 40, 8},
                            {-1, "STATIC", SS_CENTER, "Nadel", 160, 2, 30, 8},
                            {-1, "STATIC", SS_CENTER, "anzahl", 160, 10, 30, 8},
                            {-1, "STATIC", SS_LEFT, "Datum", 200, 10, 40, 8},
                            {IDC_RV_LISTE, "LISTBOX", kListe | LBS_SORT, "", 7, 20, 246, 143},
                            {IDC_RV_NEU, "BUTTON", kKnopf, "&Neu", 7, 169, 45, 14},
                            {IDC_RV_BEARBEITEN, "BUTTON", kKnopf, "&Bearbeiten", 56, 169, 45, 14},
                            {IDC_RV_LOESCHEN, "BUTTON", kKnopf, "&L\xF6schen", 105, 169, 45, 14},
                            {IDOK, "BUTTON", kOk, "OK", 159, 169, 45, 14},
                            {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 208, 169, 45, 14}}});
}

// Registers the pattern dialog and the copy dialog it opens. The needle count lacks ES_NUMBER
// because it accepts '*' for unlimited, as does the repetition count; the pattern number has it.
// The three cell editors have no WS_TABSTOP, so the dialog's Tab order passes them by, and their
// positions are provisional, since StarteEdit moves them over a cell before showing them. The
// headings 10 to 50 stand 38 apart, the width allowed for ten needles, and must be moved if font
// or needle column change.
void AddMuster(HINSTANCE program) {
    // The rows are added in their order; a sorted list would put row 1000
    // of a long sequence before the end item "999".
    ui::AddDialogResource(
        program, IDD_RAPPORT_MUSTER,
        {"Rapportmuster",
         kModal,
         0,
         0,
         330,
         230,
         "MS Sans Serif",
         8,
         {{-1, "STATIC", SS_LEFT, "Nummer:", 7, 9, 40, 8},
          {IDC_RM_NUMMER, "EDIT", kEdit | ES_NUMBER, "", 50, 7, 40, 12},
          {-1, "STATIC", SS_LEFT, "Name:", 100, 9, 25, 8},
          {IDC_RM_NAME, "EDIT", kEdit, "", 128, 7, 100, 12},
          {-1, "STATIC", SS_LEFT, "Nadelanzahl:", 7, 25, 45, 8},
          {IDC_RM_NADELANZAHL, "EDIT", kEdit, "", 55, 23, 35, 12},
          {-1, "STATIC", SS_LEFT, "freie Nadeln:", 100, 25, 45, 8},
          {IDC_RM_FREI, "EDIT", ES_AUTOHSCROLL | ES_READONLY | WS_BORDER, "", 148, 23, 35, 12},
          {-1, "STATIC", SS_LEFT, "Satz", 7, 42, 20, 8},
          {-1, "STATIC", SS_LEFT, "Nadelfolge", 30, 42, 40, 8},
          {-1, "STATIC", SS_LEFT, "10", 75, 42, 10, 8},
          {-1, "STATIC", SS_LEFT, "20", 113, 42, 10, 8},
          {-1, "STATIC", SS_LEFT, "30", 151, 42, 10, 8},
          {-1, "STATIC", SS_LEFT, "40", 189, 42, 10, 8},
          {-1, "STATIC", SS_LEFT, "50", 227, 42, 10, 8},
          {-1, "STATIC", SS_RIGHT, "belegte Nadeln", 255, 42, 55, 8},
          {IDC_RM_LISTE, "LISTBOX", kListe, "", 7, 52, 316, 150},
          {IDC_RM_NADELN, "EDIT", ES_AUTOHSCROLL | WS_BORDER, "", 30, 60, 200, 12, 0, true},
          {IDC_RM_START, "EDIT", ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER, "", 140, 60, 20, 12, 0, true},
          {IDC_RM_ANZAHL, "EDIT", ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER, "", 185, 60, 20, 12, 0, true},
          {IDC_RM_NADELMUSTER, "BUTTON", kKnopf, "&Nadelmuster", 7, 209, 50, 14},
          {IDC_RM_WIEDERHOLUNG, "BUTTON", kKnopf, "&Wiederholung", 60, 209, 55, 14},
          {IDC_RM_LOESCHEN, "BUTTON", kKnopf, "&L\xF6schen", 118, 209, 45, 14},
          {IDC_RM_KOPIEREN, "BUTTON", kKnopf, "&Kopieren", 166, 209, 45, 14},
          {IDOK, "BUTTON", kOk, "OK", 224, 209, 45, 14},
          {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 273, 209, 50, 14}}});
    // ES_NUMBER keeps signs and letters out of the row number; the range is checked by the
    // dialog's DDV_MinMaxInt against the current number of rows.
    ui::AddDialogResource(program, IDD_DATENSATZ_KOPIEREN,
                          {"Datensatz kopieren",
                           kModal,
                           0,
                           0,
                           150,
                           50,
                           "MS Sans Serif",
                           8,
                           {{-1, "STATIC", SS_LEFT, "Satznummer:", 7, 9, 45, 8},
                            {IDC_DK_SATZ, "EDIT", kEdit | ES_NUMBER, "", 55, 7, 30, 12},
                            {IDOK, "BUTTON", kOk, "OK", 40, 30, 50, 14},
                            {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 93, 30, 50, 14}}});
}

void AddDarstellung(HINSTANCE program) {
    // The first label has an ID of its own and no text, unlike the fixed labels with -1, so it can
    // be addressed and filled at run time. The colour button is BS_OWNERDRAW: Windows paints
    // nothing on it, its owner has to. IDOK and IDCANCEL carry the captions "Zuweisen" and
    // "Beenden" but send the usual commands.
    ui::AddDialogResource(program, IDD_RAPPORT_DARSTELLUNG,
                          {"Rapportdarstellung",
                           WS_POPUP | WS_CAPTION | WS_SYSMENU,
                           0,
                           0,
                           150,
                           80,
                           "MS Sans Serif",
                           8,
                           {{IDC_RD_LABEL, "STATIC", SS_LEFT, "", 7, 9, 55, 8},
                            {IDC_RD_ANZAHL, "EDIT", kEdit | ES_NUMBER, "", 65, 7, 30, 12},
                            {IDC_RD_BEIDSEITIG, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, "beidseitig", 7, 24, 60, 10},
                            {IDC_RD_EINFARBIG, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, "einfarbig", 7, 38, 60, 10},
                            {IDC_RD_FARBE, "BUTTON", BS_OWNERDRAW | WS_TABSTOP, "", 70, 36, 30, 14},
                            {IDOK, "BUTTON", kOk, "Zuweisen", 7, 59, 60, 14},
                            {IDCANCEL, "BUTTON", kKnopf, "Beenden", 83, 59, 60, 14}}});
}

}  // namespace

// Runs for each dialog object constructed, with the same data every time. The number of texts
// comes from the array itself, so a new entry in kTexte needs no change here; a new template needs
// its call.
void AddRapportResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    gdi::AddStringResources(program, kTexte, std::size(kTexte));
    AddVerzeichnis(program);
    AddMuster(program);
    AddDarstellung(program);
}
