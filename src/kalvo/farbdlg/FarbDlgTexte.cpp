/*
 * Builds the colour dialogs' texts and templates in memory and hands them out by language.
 * AddResources runs once per module: it enters the string table first, then the three dialog
 * templates, each paired with ten sets of texts. Text later reads a string back from the same
 * module by adding the language number to a base, so it depends on AddResources having run.
 * Sprache brings a language number into 1 to 10 before Text or CodePage uses it. The bytes are
 * stored unconverted in each language's code page, which CodePage names for whoever shows them.
 */
#include "kalvo/farbdlg/FarbDlgTexte.h"

#include <iterator>
#include <vector>

#include "kalvo/farbdlg/StandardfarbenDlg.h"
#include "kalvo/frame/KalvoApp.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace farbdlg {

namespace {

// Window style shared by the three dialog templates. WS_SYSMENU shows its close button only
// together with WS_CAPTION.
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// Style of the right-aligned number edits. It sets no range; CFarbEditor::Verbinde gives the six
// colour edits 0 to 255.
constexpr DWORD kZahl = ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP;
// Buffer size for Text: LoadString cuts a longer string to 511 bytes and a terminating null.
constexpr int kTextGroesse = 512;

// One language's string-table texts (German and English as the dialogs
// were written; the others keep the English questions and their own labels).
struct SprachTexte {
    const char* speichernFrage;
    const char* nameUngueltig;
    const char* tabelleExistiert;
    const char* nadel;
    const char* hintergrund;
    const char* paillette;
    const char* tabelleFrage;
    const char* standardTitel;
    const char* darstellungTitel;
    const char* nadelBis;
};

// Umlauts are bytes of code page 1252. A hex escape takes in every hex digit that follows it, so a
// literal has to be split where the next letter is one of a to f: \xFC directly followed by
// "berschreiben" would swallow the b. The same split appears in the title tables below.
constexpr SprachTexte kDeutschTexte = {
    "Wollen Sie die Farbeinstellungen\nund Kollektionsauswahl speichern?",
    "Ung\xFCltiger Dateiname\n(jede Tabelle mu\xDF einen\nanderen Anfangsbuchstaben haben)",
    "Es besteht bereits eine Farbtabelle mit diesem Namen!\nWollen Sie diese \xFC"
    "berschreiben?",
    "N%2d",
    "H.G.",
    "Pa.",
    "Wollen Sie die Farbtabelle speichern?",
    "Standardfarben",
    "Darstellungsfarben",
    "Speichern bis Nadel",
};

// These texts also serve languages 3 to 10, which use other code pages. They are plain ASCII and
// so read the same in 1250, 1251, 1252, 1254 and 950; an accented letter here would show
// differently from page to page.
constexpr SprachTexte kEnglischTexte = {
    "Do you want to save the Color settings\nand Collection selection?",
    "Illegal Name\n(each Color Table has to have\na unique first letter)",
    "Color table with this name exists!\nDo you want to overwrite this?",
    "N%2d",
    "B.G.",
    "Se.",
    "Do you want to save the Color table?",
    "Standard colours",
    "Display colours",
    "Save up to needle",
};

// Labels of languages 1..10 (code-page bytes).
constexpr const char* kNadelLabel[kSprachen] = {"N%2d", "N%2d", "A%2d", "A%2d", "A%2d",
                                                "I%2d", "N%2d", "A%2d", "T%2d", "N%2d"};
// Indexed by language number minus 1, like the other tables of this kind: Turkish, language 6, is
// entry 5. A new language needs an entry in each of them, at the same place, and a larger
// kSprachen.
constexpr const char* kHintergrundLabel[kSprachen] = {"H.G.",
                                                      "B.G.",
                                                      "Fond",
                                                      "Sfondo",
                                                      "Fdo.",
                                                      "Z.R.",
                                                      "\xAD\x49\xB4\xBA",
                                                      "B.G.",
                                                      "H.T.",
                                                      "\xC7\xE0\xE4\xED\xE8\xE9\x20\xF4\xEE\xED"};
constexpr const char* kPaillettenLabel[kSprachen] = {
    "Pa.", "Se.", "Pai", "Pa.", "Le.", "Pa.", "Se.", "La.", "Se.", "\xC1\xEB\xB8\xF1\xF2\xEA\xE8"};

// Used twice: as the caption of the standard-colour dialog in all ten languages, and in the string
// table for languages 3 to 10.
constexpr const char* kStandardTitel[kSprachen] = {
    "Standardfarben",
    "Standard colours",
    "Couleurs standard",
    "Colori standard",
    "Colores b\xE1sicos",
    "Standart Renkler",
    "\xBC\xD0\xB7\xC7\xC3"
    "C"
    "\xA6\xE2",
    "Cores padr\xE3o",
    "Standard sz\xEDnek",
    "\xD1\xF2\xE0\xED\xE4\xE0\xF0\xF2\xED\xFB\xE5\x20\xF6\xE2\xE5\xF2\xE0"};
constexpr const char* kDefinierenTitel[kSprachen] = {
    "Farben definieren",
    "define colors",
    "D\xE9"
    "finir couleurs",
    "Definire colori",
    "Definir colores",
    "Renk Yarat",
    "\xA9\x77\xB8\x71\xC3"
    "C"
    "\xA6\xE2",
    "Definir cores",
    "Sz\xEDnek megad\xE1sa",
    "\xCE\xEF\xF0\xE5\xE4\xE5\xEB\xE8\xF2\xFC\x20\xF6\xE2\xE5\xF2"};
constexpr const char* kEinstellenTitel[kSprachen] = {
    "Farbe einstellen",
    "set color",
    "R\xE9glage couleur",
    "Impost. colore",
    "Ajuste colorido",
    "Renk ayari",
    "\xB3\x5D\xA9\x77\xC3"
    "C"
    "\xA6\xE2",
    "Configurar cores",
    "Sz\xEDn be\xE1ll\xEDt\xE1sok",
    "\xED\xE0\xF1\xF2\xF0\xEE\xE8\xF2\xFC\x20\xF6\xE2\xE5\xF2\xE0"};

// Any number other than German gives the English set. The reference points to a constant, so it
// stays valid for the whole run.
const SprachTexte& Texte(int sprache) {
    return sprache == kDeutsch ? kDeutschTexte : kEnglischTexte;
}

// Enters ten strings for each of the ten languages, each under its base plus the language number.
// The bases lie 20 apart, so the blocks cannot overlap: the first fills 1001 to 1010 and the next
// starts at 1021. A language number of 20 or more would run into the next block.
void AddStrings(HINSTANCE modul) {
    std::vector<StringResource> tabelle;
    for (int s = 1; s <= kSprachen; ++s) {
        const SprachTexte& t = Texte(s);
        const UINT u = UINT(s);
        tabelle.push_back({IDS_FARB_SPEICHERN_FRAGE + u, t.speichernFrage});
        tabelle.push_back({IDS_FARB_NAME_UNGUELTIG + u, t.nameUngueltig});
        tabelle.push_back({IDS_FARB_TABELLE_EXISTIERT + u, t.tabelleExistiert});
        tabelle.push_back({IDS_FARB_NADEL + u, kNadelLabel[s - 1]});
        tabelle.push_back({IDS_FARB_HINTERGRUND + u, kHintergrundLabel[s - 1]});
        tabelle.push_back({IDS_FARB_PAILLETTE + u, kPaillettenLabel[s - 1]});
        tabelle.push_back({IDS_FARB_TABELLE_FRAGE + u, t.tabelleFrage});
        // From language 3 on, t is the English set, so the title has to come from the table of the
        // languages' own titles.
        tabelle.push_back({IDS_FARB_STANDARD_TITEL + u,
                           s <= kEnglisch ? t.standardTitel : kStandardTitel[s - 1]});
        tabelle.push_back({IDS_FARB_DARSTELLUNG_TITEL + u, t.darstellungTitel});
        tabelle.push_back({IDS_FARB_NADEL_BIS + u, t.nadelBis});
    }
    gdi::AddStringResources(modul, tabelle.data(), tabelle.size());
}

// The colour-setting dialog: the editor's field, bar, sample and six
// number edits, then OK and Cancel.
void AddFarbeEinstellen(HINSTANCE modul) {
    // Positions and sizes are in dialog units. The order of the items matters twice. The text
    // lists below match them by position, and a label has to stand directly before its edit,
    // because a static's mnemonic moves the focus to the next control that can take it: the label
    // for red is item 10 and IDC_FE_ROT is item 11. SS_NOTIFY lets the field and the bar get mouse
    // clicks, which a plain static passes through to the window below.
    const DialogTemplate layout{
        "",
        kModal,
        0,
        0,
        150,
        195,
        "MS Sans Serif",
        8,
        {{IDC_FE_FELD, "STATIC", SS_NOTIFY, "", 4, 4, 120, 120},
         {IDC_FE_BALKEN, "STATIC", SS_NOTIFY, "", 126, 4, 20, 120},
         {IDC_FE_PROBE, "STATIC", 0, "", 4, 128, 40, 24},
         {-1, "STATIC", SS_CENTER, "", 4, 154, 40, 8},
         {-1, "STATIC", SS_LEFT, "", 48, 130, 22, 8},
         {IDC_FE_FARBE, "EDIT", kZahl, "", 70, 128, 24, 12},
         {-1, "STATIC", SS_LEFT, "", 48, 144, 22, 8},
         {IDC_FE_SAETTIGUNG, "EDIT", kZahl, "", 70, 142, 24, 12},
         {-1, "STATIC", SS_LEFT, "", 48, 158, 22, 8},
         {IDC_FE_HELL, "EDIT", kZahl, "", 70, 156, 24, 12},
         {-1, "STATIC", SS_LEFT, "", 98, 130, 22, 8},
         {IDC_FE_ROT, "EDIT", kZahl, "", 120, 128, 24, 12},
         {-1, "STATIC", SS_LEFT, "", 98, 144, 22, 8},
         {IDC_FE_GRUEN, "EDIT", kZahl, "", 120, 142, 24, 12},
         {-1, "STATIC", SS_LEFT, "", 98, 158, 22, 8},
         {IDC_FE_BLAU, "EDIT", kZahl, "", 120, 156, 24, 12},
         {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 4, 176, 50, 14},
         {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "", 96, 176, 50, 14}}};
    // One entry per item of the layout, 18 in all. nullptr stands where the layout has no
    // language-dependent text: edits, drawn controls, and the OK button, whose text is in the
    // layout itself. An item added to the layout needs an entry at the same place in both lists,
    // or all later labels move to the wrong control.
    const std::vector<const char*> deutsch = {
        nullptr,     nullptr, nullptr,  "Farbe", "&Farbe:", nullptr,
        "&S\xE4tt:", nullptr, "H&ell:", nullptr, "&Rot:",   nullptr,
        "&Gr\xFCn:", nullptr, "&Blau:", nullptr, nullptr,   "Abbrechen"};
    const std::vector<const char*> englisch = {
        nullptr, nullptr, nullptr, "Hue",     "Hue:",  nullptr,  "&Satur:", nullptr, "V&alue:",
        nullptr, "&Red:", nullptr, "&Green:", nullptr, "&Blue:", nullptr,   nullptr, "Cancel"};
    std::vector<DialogTexts> sprachen;
    for (int s = 1; s <= kSprachen; ++s) {
        // Each language has its own title, but languages 2 to 10 share the English labels. An
        // entry carries no language number; its place in the list alone tells the language, so the
        // loop has to run from 1 upwards without gaps.
        sprachen.push_back({kEinstellenTitel[s - 1], s == kDeutsch ? deutsch : englisch});
    }
    ui::AddDialogLanguageResources(modul, IDD_FARBE_EINSTELLEN, layout, sprachen);
}

// The standard-colour dialog: the colour table on the left, the needle
// table on the right, the preview and the collections below.
void AddStandardfarben(HINSTANCE modul) {
    // LBS_HASSTRINGS makes the owner-drawn list keep its strings, which CFarbTabListe and NadelTab
    // read back with GetText to save the entries. LBS_SORT is left out on purpose of order:
    // NadelTab takes an item's index as the number of its needle or sequin, so the items have to
    // stay as they were added.
    constexpr DWORD kListe =
        LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
    // LBS_WANTKEYBOARDINPUT sends the parent WM_VKEYTOITEM for keys pressed in the needle lists,
    // so the dialog can see letters that NadelTab::OnChar drops.
    constexpr DWORD kNadelListe = kListe | LBS_WANTKEYBOARDINPUT;
    constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP;
    // Not constant, because the collections and the bottom row are appended below. Every item
    // pushed here needs one push to deutsch and one to englisch in the same step. The 11 items
    // listed here are followed by radio buttons at 11 to 26, check boxes at 27 to 42 and the
    // bottom row at 43 to 48.
    DialogTemplate layout{
        "",
        kModal,
        0,
        0,
        355,
        312,
        "MS Sans Serif",
        8,
        {{-1, "BUTTON", BS_GROUPBOX, "", 7, 7, 165, 200},
         {IDC_SF_TABELLEN, "COMBOBOX", CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, "",
          14, 19, 150, 100},
         {IDC_SF_TABELLE, "LISTBOX", kListe | LBS_MULTICOLUMN | WS_HSCROLL, "", 14, 36, 150, 148},
         {IDC_SF_DEFINIEREN, "BUTTON", kKnopf, "", 14, 188, 150, 14},
         {-1, "BUTTON", BS_GROUPBOX, "", 178, 7, 170, 200},
         {IDC_SF_HINTERGRUND, "LISTBOX", kNadelListe, "", 185, 19, 156, 18},
         {IDC_SF_NADELN, "LISTBOX", kNadelListe, "", 185, 40, 156, 120},
         {IDC_SF_PAILLETTEN, "LISTBOX", kNadelListe, "", 185, 163, 156, 38},
         {-1, "BUTTON", BS_GROUPBOX, "", 7, 210, 165, 76},
         {IDC_SF_VORSCHAU, "BUTTON", BS_OWNERDRAW | WS_TABSTOP, "", 14, 221, 150, 60},
         {-1, "BUTTON", BS_GROUPBOX, "", 178, 210, 170, 76}}};
    std::vector<const char*> deutsch = {"Farbtabelle",
                                        nullptr,
                                        nullptr,
                                        "Farben definieren...",
                                        "Nadeltabelle",
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        "Muster - clicken zum Neuzeichnen",
                                        nullptr,
                                        "Musterkollektionen"};
    std::vector<const char*> englisch = {"Color table",
                                         nullptr,
                                         nullptr,
                                         "define colors...",
                                         "Needle table",
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         "Design - click for redraw",
                                         nullptr,
                                         "Design collections"};
    static const char* const kRadioDe[16] = {"K 1",  "K 2",  "K 3",  "K 4",  "K 5",  "K 6",
                                             "K 7",  "K 8",  "K 9",  "K 10", "K 11", "K 12",
                                             "K 13", "K 14", "K 15", "K 16"};
    static const char* const kRadioEn[16] = {"C 1",  "C 2",  "C 3",  "C 4",  "C 5",  "C 6",
                                             "C 7",  "C 8",  "C 9",  "C 10", "C 11", "C 12",
                                             "C 13", "C 14", "C 15", "C 16"};
    // Four rows of four: each collection's radio button with its box.
    for (int i = 0; i < 16; ++i) {
        // Column is i % 4 and row is i / 4. Collection index 5 lies in column 1, row 1: x = 183 +
        // 41 = 224 and y = 221 + 14 = 235.
        const short x = short(183 + (i % 4) * 41);
        const short y = short(221 + (i / 4) * 14);
        // WS_GROUP on the first button opens the group within which BS_AUTORADIOBUTTON unchecks
        // the others. The ids run on from IDC_SF_KOLLEKTION, so an id minus that base is the
        // collection's index.
        layout.items.push_back({IDC_SF_KOLLEKTION + i, "BUTTON",
                                DWORD(i == 0 ? BS_AUTORADIOBUTTON | WS_GROUP : BS_AUTORADIOBUTTON),
                                "", x, y, 28, 10});
        deutsch.push_back(kRadioDe[i]);
        englisch.push_back(kRadioEn[i]);
    }
    // A second loop keeps the radio buttons next to each other in the template, whose order is
    // also the tab order. The boxes start at 211, just where a radio button of width 28 at 183
    // ends; index 5 gives x = 252 and y = 235, on the line of its radio button.
    for (int i = 0; i < 16; ++i) {
        const short x = short(211 + (i % 4) * 41);
        const short y = short(221 + (i / 4) * 14);
        layout.items.push_back(
            {IDC_SF_BENUTZT + i, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, "", x, y, 10, 10});
        // No text of its own: the radio button to the left carries the label.
        deutsch.push_back(nullptr);
        englisch.push_back(nullptr);
    }
    // Import, Export and OK read the same in every language, so their text stands here and the two
    // lists below hold nullptr for them.
    const DialogItemTemplate unten[] = {
        {IDC_SF_SPEICHERN, "BUTTON", kKnopf, "", 7, 292, 50, 14},
        {IDC_SF_IMPORT, "BUTTON", kKnopf, "Import", 64, 292, 50, 14},
        {IDC_SF_EXPORT, "BUTTON", kKnopf, "Export", 121, 292, 50, 14},
        {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 240, 292, 50, 14},
        {IDCANCEL, "BUTTON", kKnopf, "", 298, 292, 50, 14},
        {IDC_SF_REFERENZ, "EDIT", ES_AUTOHSCROLL | WS_BORDER | WS_DISABLED, "", 0, 0, 30, 10, 0,
         true}};
    const char* const untenDe[] = {"Speichern", nullptr, nullptr, nullptr, "Abbrechen", nullptr};
    const char* const untenEn[] = {"Save", nullptr, nullptr, nullptr, "Cancel", nullptr};
    // The loop is bounded by unten alone but also indexes untenDe and untenEn, so the three arrays
    // must have the same length, now six.
    for (size_t i = 0; i < std::size(unten); ++i) {
        layout.items.push_back(unten[i]);
        deutsch.push_back(untenDe[i]);
        englisch.push_back(untenEn[i]);
    }
    std::vector<DialogTexts> sprachen;
    for (int s = 1; s <= kSprachen; ++s) {
        sprachen.push_back({kStandardTitel[s - 1], s == kDeutsch ? deutsch : englisch});
    }
    ui::AddDialogLanguageResources(modul, IDD_STANDARDFARBEN, layout, sprachen);
}

// The colour-definition dialog: the table on the left, the colour editor
// on the right.
void AddFarbenDefinieren(HINSTANCE modul) {
    // Uses the same IDC_FE_ ids for the editor's controls as the colour-setting dialog, only at
    // other positions. That is why CFarbEditor::Verbinde and the message map of CFarbEditorDlg
    // work with either template.
    constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP;
    const DialogTemplate layout{
        "",
        kModal,
        0,
        0,
        355,
        242,
        "MS Sans Serif",
        8,
        {{-1, "BUTTON", BS_GROUPBOX, "", 7, 7, 200, 228},
         {217, "COMBOBOX", CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP, "", 14, 19, 150, 100},
         {218, "LISTBOX",
          LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_MULTICOLUMN | WS_HSCROLL |
              WS_BORDER | WS_TABSTOP,
          "", 14, 36, 186, 170},
         {221, "BUTTON", kKnopf, "", 14, 212, 45, 14},
         {222, "BUTTON", kKnopf, "", 62, 212, 45, 14},
         {259, "EDIT", kZahl | WS_DISABLED, "", 0, 0, 30, 10, 0, true},
         {IDC_FE_FELD, "STATIC", SS_NOTIFY, "", 212, 7, 120, 120},
         {IDC_FE_BALKEN, "STATIC", SS_NOTIFY, "", 334, 7, 20, 120},
         {IDC_FE_PROBE, "STATIC", 0, "", 212, 131, 40, 24},
         {-1, "STATIC", SS_CENTER, "", 212, 157, 40, 8},
         {-1, "STATIC", SS_LEFT, "", 256, 133, 22, 8},
         {IDC_FE_FARBE, "EDIT", kZahl, "", 278, 131, 24, 12},
         {-1, "STATIC", SS_LEFT, "", 256, 147, 22, 8},
         {IDC_FE_SAETTIGUNG, "EDIT", kZahl, "", 278, 145, 24, 12},
         {-1, "STATIC", SS_LEFT, "", 256, 161, 22, 8},
         {IDC_FE_HELL, "EDIT", kZahl, "", 278, 159, 24, 12},
         {-1, "STATIC", SS_LEFT, "", 306, 133, 22, 8},
         {IDC_FE_ROT, "EDIT", kZahl, "", 328, 131, 24, 12},
         {-1, "STATIC", SS_LEFT, "", 306, 147, 22, 8},
         {IDC_FE_GRUEN, "EDIT", kZahl, "", 328, 145, 24, 12},
         {-1, "STATIC", SS_LEFT, "", 306, 161, 22, 8},
         {IDC_FE_BLAU, "EDIT", kZahl, "", 328, 159, 24, 12},
         {252, "BUTTON", kKnopf, "", 212, 176, 80, 14},
         {224, "BUTTON", kKnopf, "", 212, 194, 45, 14},
         {241, "BUTTON", kKnopf, "", 260, 194, 45, 14},
         {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 212, 216, 45, 14},
         {IDCANCEL, "BUTTON", kKnopf, "", 260, 216, 45, 14}}};
    // 27 entries, matched by position to the items above: entry 16 is the label for red and entry
    // 17, nullptr, is its edit.
    const std::vector<const char*> deutsch = {"Farbtabelle",
                                              nullptr,
                                              nullptr,
                                              "&Einf\xFCgen",
                                              "&L\xF6schen",
                                              nullptr,
                                              nullptr,
                                              nullptr,
                                              nullptr,
                                              "Farbe",
                                              "&Farbe:",
                                              nullptr,
                                              "&S\xE4tt:",
                                              nullptr,
                                              "H&ell:",
                                              nullptr,
                                              "&Rot:",
                                              nullptr,
                                              "&Gr\xFCn:",
                                              nullptr,
                                              "&Blau:",
                                              nullptr,
                                              "Farbe ein&tragen",
                                              "Neu",
                                              "Speichern",
                                              nullptr,
                                              "Abbrechen"};
    const std::vector<const char*> englisch = {
        "Color table", nullptr,        nullptr, "&Insert", "&Delete", nullptr,   nullptr,
        nullptr,       nullptr,        "Hue",   "Hue:",    nullptr,   "&Satur:", nullptr,
        "V&alue:",     nullptr,        "&Red:", nullptr,   "&Green:", nullptr,   "&Blue:",
        nullptr,       "En&ter color", "New",   "Save",    nullptr,   "Cancel"};
    std::vector<DialogTexts> sprachen;
    for (int s = 1; s <= kSprachen; ++s) {
        sprachen.push_back({kDefinierenTitel[s - 1], s == kDeutsch ? deutsch : englisch});
    }
    ui::AddDialogLanguageResources(modul, IDD_FARBEN_DEFINIEREN, layout, sprachen);
}

}  // namespace

// Keeps base + language inside the base's own block. Without it, language 21 with base 1000 would
// give 1021, the German text of the next base; with it, 21 becomes 2 and gives 1002.
int Sprache(int nummer) {
    return nummer >= 1 && nummer <= kSprachen ? nummer : kEnglisch;
}

// The number goes through Sprache first, so one outside 1 to 10 counts as English and gets 1252.
UINT CodePage(int sprache) {
    switch (Sprache(sprache)) {
        case 6:
            return 1254;
        case 7:
            return 950;
        case 9:
            return 1250;
        case 10:
            return 1251;
        default:
            return 1252;
    }
}

// Needs the application object, whose module handle the resources are entered under. Text loads
// with the same handle; under another one it would not find them.
void AddResources() {
    const HINSTANCE modul = KalvoApp().GetModul();
    AddStrings(modul);
    AddFarbeEinstellen(modul);
    AddStandardfarben(modul);
    AddFarbenDefinieren(modul);
}

// Returns the string as stored, with its pattern unfilled: base 1060 and language 3 load id 1063,
// which is "A%2d".
CString Text(UINT basis, int sprache) {
    char text[kTextGroesse] = "";
    // The result is not checked: the buffer starts empty, so an id that is not found gives an
    // empty text.
    LoadString(KalvoApp().GetModul(), basis + UINT(Sprache(sprache)), text, sizeof text);
    return CString(text);
}

// Takes the work area, which leaves out the taskbar, and puts half of the spare room on each side:
// a window 600 wide on an area 1000 wide starts 200 from its left edge. The window has to be
// top-level, because a child's position would be counted from its parent.
void ZentriereAufSchirm(CWnd& fenster) {
    CRect schirm;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &schirm, 0);
    CRect rect;
    fenster.GetWindowRect(&rect);
    // SWP_NOSIZE and SWP_NOZORDER make the zero size and the null window before them count for
    // nothing, and SWP_NOACTIVATE leaves the active window as it is.
    fenster.SetWindowPos(nullptr, schirm.left + (schirm.Width() - rect.Width()) / 2,
                         schirm.top + (schirm.Height() - rect.Height()) / 2, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The limit counts bytes, not characters. A character of two bytes in code page 950 counts twice,
// so the four-byte Chinese background label passes a limit of 4 whole.
CString Kuerze(const CString& text, int bytes) {
    return text.GetLength() <= bytes ? text : text.Left(bytes);
}

}  // namespace farbdlg
