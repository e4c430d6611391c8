// The page templates of the stitch parameter sheet and its message texts.
// Positions are in dialog units; the apply check boxes of several-objects
// mode stand just left of the value they belong to.

#include "bars/sheet/FlaechenParaDlg.h"
#include "bars/sheet/FlaechenParaIds.h"
#include "controls/GezeichneteBilder.h"
#include "dialogs/randart/RandartErweitertResources.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "shell/welcome/WelcomeWnd.h"

namespace {

// WS_CHILD and DS_CONTROL let a page live inside the sheet and take part in its keyboard
// navigation. The caption is not drawn as a title bar there; the property sheet uses its text for
// the tab.
constexpr DWORD kSeite = WS_CHILD | WS_CAPTION | DS_CONTROL;
// ES_NUMBER is left out because it would refuse the decimal separator and the sign. Range and
// format are therefore not checked by the control itself.
constexpr DWORD kZahl = ES_RIGHT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// A drop-down list without a text field: the user can pick an entry but not type one.
constexpr DWORD kListe = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// The owner draws the entries, while CBS_HASSTRINGS makes the combo keep their texts, so they can
// still be read back and found by text.
constexpr DWORD kBildListe = kListe | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
// All pages have one size. The layouts keep to x = 4 to 256 and end at y = 160 or above; content
// beyond 260 by 170 would be cut off.
constexpr short kSeitenBreite = 260;
constexpr short kSeitenHoehe = 170;
// Row metrics. For one y an edit covers y to y + 12, a check box y + 1 to y + 11 and a label y + 2
// to y + 10, so all three are centred on y + 6. The helpers add these offsets; callers pass the
// same y for a whole row.
constexpr short kZeile = 10;
constexpr short kEditHoehe = 12;
constexpr short kCheckBreite = 10;

// Labels that no code needs to address get id -1. The casts to short are needed because y + 2 is
// an int, and narrowing it inside braces does not compile.
DialogItemTemplate Text(int id, const char* text, short x, short y, short cx) {
    return {id, "STATIC", SS_LEFT, text, x, short(y + 2), cx, kZeile - 2};
}
DialogItemTemplate Zahl(int id, short x, short y, short cx) { return {id, "EDIT", kZahl, "", x, y, cx, kEditHoehe}; }
// A check box without text, 10 units wide. Callers put the label of the row 12 units further
// right, for example box at 8 and label at 20.
DialogItemTemplate An(int id, short x, short y) {
    return {id, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, "", x, short(y + 1), kCheckBreite, kZeile};
}
// A check box with its own caption unless another button style is passed. Being an auto check box,
// it toggles by itself and does not clear its neighbours.
DialogItemTemplate Knopf(int id, const char* text, short x, short y, short cx, DWORD art = BS_AUTOCHECKBOX) {
    return {id, "BUTTON", art | WS_TABSTOP, text, x, short(y + 1), cx, kZeile};
}
// Pass erster = true for the first button of each choice. WS_GROUP starts a new group that runs to
// the next control with WS_GROUP; inside it a click clears the other radio buttons and the arrow
// keys move. Without it two choices side by side would merge into one.
DialogItemTemplate Radio(int id, const char* text, short x, short y, short cx, bool erster) {
    return {id, "BUTTON", BS_AUTORADIOBUTTON | (erster ? WS_GROUP | WS_TABSTOP : 0), text, x, short(y + 1), cx, kZeile};
}
// A frame only: the controls inside are not its children, so hiding or moving the box leaves them
// as they are. An id is needed just where the frame itself has to be addressed.
DialogItemTemplate Gruppe(const char* text, short x, short y, short cx, short cy, int id = -1) {
    return {id, "BUTTON", BS_GROUPBOX, text, x, y, cx, cy};
}
// For a combo box the template height includes the dropped list, so 80 is the room when open and
// not the height of the closed field.
DialogItemTemplate Liste(int id, short x, short y, short cx) { return {id, "COMBOBOX", kListe, "", x, y, cx, 80}; }
// TBS_AUTOTICKS sets tick marks from the slider's range, which a template cannot carry; the range
// has to be set at run time.
DialogItemTemplate Schieber(int id, short x, short y, short cx, short cy, DWORD art = TBS_HORZ) {
    return {id, TRACKBAR_CLASS, art | TBS_AUTOTICKS | WS_TABSTOP, "", x, y, cx, cy};
}
DialogItemTemplate Schalter(int id, const char* text, short x, short y, short cx) {
    return {id, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, text, x, y, cx, 14};
}

// BS_BITMAP only announces a picture. The template names none, so the button stays blank until a
// bitmap is assigned to it.
DialogItemTemplate Bildknopf(int id, short x, short y) {
    return {id, "BUTTON", BS_PUSHBUTTON | BS_BITMAP | WS_TABSTOP, "", x, y, 20, 14};
}

// Dialog units are derived from the font, so another font or point size would rescale every
// position on the page. The order of items is both the tab order and the Z order, and the sheet
// hands out mnemonic letters in Z order; moving an item changes both.
DialogTemplate Seite(const char* caption, std::vector<DialogItemTemplate> items) {
    return {caption, kSeite, 0, 0, kSeitenBreite, kSeitenHoehe, "MS Sans Serif", 8, std::move(items)};
}

// Several fields share a place because they belong to different kinds. At x = 10, y = 88 lie the
// labels of kSeite1 and kRandLaenge, at x = 138, y = 88 those of kTeilenBei and kLaengeVon, and at
// y = 116 rhythm and angle. Which of them is visible cannot be seen from the template. For that
// reason their labels have ids too, so a label can be switched together with its field.
DialogTemplate Stichart() {
    using namespace st;
    return Seite("Stichart",
                 {Gruppe("Stichart", 4, 2, 252, 42),
                  An(kGruppeAn, 8, 12),
                  Text(-1, "Gruppe", 20, 12, 40),
                  Liste(kGruppe, 64, 12, 120),
                  Text(-1, "Bezeichnung", 20, 27, 40),
                  Liste(kName, 64, 27, 120),
                  Schalter(kSpeichern, "Einstellung speichern", 190, 12, 62),
                  An(kDichteAn, 8, 48),
                  Text(-1, "Stichdistanz", 20, 48, 50),
                  Zahl(kDichte, 74, 48, 36),
                  Text(-1, "mm", 113, 48, 14),
                  Knopf(kProzentual, "Prozentual", 132, 48, 46),
                  Zahl(kDichteProzent, 180, 48, 28),
                  Text(kProzentLabel, "%", 211, 48, 10),
                  Gruppe("Randart", 4, 62, 124, 70),
                  Text(-1, "Randart", 10, 73, 30),
                  {kRandArt, "COMBOBOX", kBildListe, "", 44, 73, 40, 80},
                  Text(kSeite1Label, "Seite 1", 10, 88, 30),
                  Zahl(kSeite1, 44, 88, 30),
                  Text(kSeite2Label, "Seite 2", 10, 102, 30),
                  Zahl(kSeite2, 44, 102, 30),
                  Text(kRandLaengeLabel, "Randstichl\xE4nge", 10, 88, 50),
                  Zahl(kRandLaenge, 64, 88, 30),
                  Radio(kZufaellig, "zuf\xE4llig", 80, 88, 44, true),
                  Radio(kRegelmaessig, "regelm\xE4ssig", 80, 100, 44, false),
                  {kErweitert, "BUTTON", BS_OWNERDRAW | WS_TABSTOP, "Erweitert", 80, 112, 44, 16},
                  Gruppe("Stichteilung", 132, 62, 124, 70),
                  Text(-1, "Stichteilung", 138, 73, 44),
                  {kTeilung, "COMBOBOX", kBildListe, "", 184, 73, 40, 80},
                  Text(kTeilenBeiLabel, "Teilen bei", 138, 88, 40),
                  Zahl(kTeilenBei, 184, 88, 30),
                  Text(kMindestLabel, "Mindestl\xE4nge", 138, 102, 44),
                  Zahl(kMindest, 184, 102, 30),
                  Text(kLaengeVonLabel, "Stichl\xE4nge", 138, 88, 40),
                  Zahl(kLaengeVon, 180, 88, 24),
                  Text(kStrich, "-", 206, 88, 6),
                  Zahl(kLaengeBis, 214, 88, 24),
                  Text(kLaengeLabel, "Stichl\xE4nge", 138, 102, 40),
                  Zahl(kLaenge, 184, 102, 30),
                  Text(kMmLabel, "mm", 240, 102, 14),
                  Text(kRhythmusLabel, "Rhythmus", 138, 116, 40),
                  Zahl(kRhythmus, 184, 116, 20),
                  Knopf(kGespiegelt, "gespiegelt", 206, 116, 46),
                  Text(kWinkelLabel, "Winkel", 138, 116, 40),
                  Zahl(kWinkel, 184, 116, 24),
                  Text(kGradLabel, "\xB0", 210, 116, 8),
                  Knopf(kStencil, "Stencil", 8, 140, 40),
                  Bildknopf(kStencilKnopf, 50, 138),
                  Knopf(kMakro, "Makro", 90, 140, 40),
                  Bildknopf(kMakroKnopf, 132, 138)});
}

// Two columns of group boxes: x = 4 to 128 and 132 to 256. In the distance group the ramp button
// and its number take the same row as the kDistanzArt combo, which covers x = 20 to 120. The combo
// is written out in full because the Liste helper has no parameter for the shorter list or for the
// two trailing values. Literals such as "\xDC" "berlappung" are split because b is a hex digit and
// would otherwise be read as part of the escape.
DialogTemplate Allgemein() {
    using namespace dk;
    return Seite("Deckstiche",
                 {Gruppe("Verk\xFCrzung", 4, 2, 124, 66),
                  An(kVerkuerzungAn, 8, 12),
                  Text(-1, "nie", 20, 12, 14),
                  Schieber(kSlider, 34, 12, 60, 14),
                  Text(-1, "oft", 96, 12, 14),
                  Zahl(kVerkuerzung, 64, 28, 30),
                  Text(-1, "%", 96, 28, 10),
                  Text(-1, "L\xE4nge", 20, 42, 40),
                  Zahl(kLaenge, 64, 42, 30),
                  Text(-1, "%", 96, 42, 10),
                  Text(-1, "Verschub", 20, 55, 40),
                  Zahl(kVerschub, 64, 55, 30),
                  Text(-1, "%", 96, 55, 10),
                  Gruppe("Zugausgleich", 132, 2, 124, 40),
                  An(kFaktorAn, 136, 12),
                  Text(-1, "Faktor", 148, 12, 40),
                  Zahl(kFaktor, 196, 12, 30),
                  Text(-1, "%", 228, 12, 10),
                  An(kObergrenzeAn, 136, 27),
                  Text(-1, "Obergrenze", 148, 27, 44),
                  Zahl(kObergrenze, 196, 27, 30),
                  Text(-1, "mm", 228, 27, 14),
                  Gruppe("\xDC" "berlappung", 132, 44, 124, 24),
                  An(kOverlapAn, 136, 54),
                  Text(kAbsolut, "Absolut", 148, 54, 30),
                  Zahl(kUeberlappung, 180, 54, 20),
                  Text(kStichreihen, "Stichreihen", 204, 54, 44),
                  Gruppe("Distanzkompensation", 4, 70, 124, 28),
                  An(kDistanzAn, 8, 81),
                  Schalter(kRampen, "Rampen", 20, 80, 40),
                  Zahl(kRampeNr, 64, 81, 20),
                  {kDistanzArt, "COMBOBOX", kListe, "", 20, 81, 100, 40, 0, true},
                  Gruppe("Stichlage", 132, 70, 124, 28),
                  An(kWinkelAn, 136, 81),
                  Text(kWinkelLabel, "Winkel", 148, 81, 30),
                  Zahl(kWinkel, 180, 81, 30),
                  Text(kGradLabel, "\xB0", 212, 81, 8),
                  Knopf(kKurzLang, "Kurz-Lang Regel", 8, 104, 80),
                  Gruppe("Swing", 132, 100, 124, 26),
                  An(kSwingAn, 136, 110),
                  Text(-1, "Maximum", 148, 110, 30),
                  Zahl(kSwing, 180, 110, 30),
                  Text(-1, "mm", 212, 110, 14),
                  Gruppe("Insel", 4, 120, 124, 24),
                  Knopf(kInsel, "ohne Einstich auf Kontur", 8, 130, 110)});
}

// Holds three separate radio choices, started by kBeiKontur, kAmStueck and kHolKontur. The check
// box between the first two does not separate them; the WS_GROUP of kAmStueck does. A label with a
// fixed mnemonic such as "S&wing" must stay directly before its edit, because the letter moves the
// focus to the next control that can take it.
DialogTemplate ULKontur() {
    using namespace ulk;
    return Seite("Linienunterleger",
                 {An(kRandabstandAn, 4, 4),
                  Text(-1, "Randabstand", 16, 4, 60),
                  Zahl(kRandabstand, 80, 4, 30),
                  Text(-1, "mm", 112, 4, 14),
                  An(kLaengeAn, 4, 18),
                  Text(-1, "Stichl\xE4nge", 16, 18, 60),
                  Zahl(kLaengeVon, 80, 18, 24),
                  Text(-1, "-", 106, 18, 6),
                  Zahl(kLaengeBis, 114, 18, 24),
                  Text(-1, "mm", 140, 18, 14),
                  Gruppe("Konturunterleger", 4, 32, 252, 100),
                  Knopf(kAktiv, "Aktiv", 10, 42, 40),
                  An(kLageAn, 10, 56),
                  Radio(kBeiKontur, "bei Kontur", 22, 56, 50, true),
                  Radio(kAufMitte, "auf Mittellinie", 76, 56, 60, false),
                  An(kStueckAn, 140, 56),
                  Radio(kAmStueck, "am St\xFC" "ck", 152, 56, 40, true),
                  Radio(kOptimiert, "Anzahl optimiert", 194, 56, 60, false),
                  An(kReihenfolgeAn, 10, 70),
                  Text(kReihenfolgeLabel, "Reihenfolge", 22, 70, 50),
                  {kReihenfolge, "COMBOBOX", kListe, "", 76, 70, 110, 60},
                  An(kAnzahlAn, 10, 84),
                  Text(kAnzahlLabel, "Anzahl", 22, 84, 50),
                  Zahl(kAnzahl, 76, 84, 20),
                  An(kEndlageAn, 10, 98),
                  Text(kEndlageLabel, "Randabstand bei Endlagen", 22, 98, 90),
                  Zahl(kEndlage, 116, 98, 30),
                  Text(kEndlageMm, "mm", 148, 98, 14),
                  An(kSwingAn, 10, 112),
                  Text(kSwingLabel, "S&wing", 22, 112, 30),
                  Zahl(kSwing, 54, 112, 30),
                  An(kSwingRandAn, 90, 112),
                  Text(kSwingRandLabel, "Swing Mind&est-Randabstand", 102, 112, 100),
                  Zahl(kSwingRand, 204, 112, 30),
                  Text(kSwingRandMm, "mm", 236, 112, 14),
                  Gruppe("Beiholstiche", 4, 134, 252, 26),
                  An(kHolAn, 10, 145),
                  Radio(kHolKontur, "bei Kontur", 22, 145, 50, true),
                  Radio(kHolMitte, "auf Mittellinie", 76, 145, 60, false),
                  Radio(kHolKeine, "keine", 140, 145, 40, false)});
}

// kEinfach and kDoppelt are check boxes, not radio buttons, so the controls themselves allow both
// or neither to be ticked. In the Knick block the frame, the slider's end labels and the percent
// sign have ids as well, so the whole block can be addressed.
DialogTemplate ULFlaeche() {
    using namespace ulf;
    return Seite("Fl\xE4" "chenunterleger",
                 {Knopf(kEinfach, "einfach", 4, 4, 44),
                  Knopf(kDoppelt, "doppelt", 52, 4, 44),
                  Knopf(kTeilung, "Stichteilung", 100, 4, 60),
                  An(kRandabstandAn, 4, 20),
                  Text(kRandabstandLabel, "Randabstand", 16, 20, 90),
                  Zahl(kRandabstand, 110, 20, 30),
                  An(kEndlageAn, 4, 34),
                  Text(kEndlageLabel, "Randabstand bei Endlagen", 16, 34, 90),
                  Zahl(kEndlage, 110, 34, 30),
                  Text(kEndlageMm, "mm", 142, 34, 14),
                  An(kLaengeAn, 4, 48),
                  Text(kLaengeLabel, "Stichl\xE4nge", 16, 48, 90),
                  Zahl(kLaenge, 110, 48, 30),
                  An(kDichteAn, 4, 62),
                  Text(kDichteLabel, "Stichdistanz", 16, 62, 90),
                  Zahl(kDichte, 110, 62, 30),
                  An(kWinkelAn, 4, 76),
                  Text(kWinkelLabel, "&Stichlage", 16, 76, 90),
                  Zahl(kWinkel, 110, 76, 30),
                  Text(-1, "\xB0", 142, 76, 8),
                  An(kDrehAn, 4, 90),
                  Radio(kMitdrehend, "mitdrehend (f\xFCr Plattstichfl\xE4" "chen)", 16, 90, 140, true),
                  Radio(kNichtDrehend, "nicht drehend (f\xFCr Steppfl\xE4" "chen)", 16, 101, 140, false),
                  An(kSwingAn, 4, 114),
                  Text(kSwingLabel, "Swing", 16, 114, 90),
                  Zahl(kSwing, 110, 114, 30),
                  Gruppe("Sonderbehandlung bei Knick", 4, 128, 252, 32, kKnickGruppe),
                  An(kKnickAn, 10, 141),
                  Text(kKnickNie, "nie", 22, 141, 14),
                  Schieber(kKnickSlider, 36, 140, 100, 14),
                  Text(kKnickOft, "oft", 138, 141, 14),
                  Zahl(kKnick, 160, 141, 30),
                  Text(kKnickProzent, "%", 192, 141, 10)});
}

// The width can appear in two fields of one row, in mm and in percent. Only the percent sign has
// an id of its own; the mm text is fixed.
DialogTemplate Mitte() {
    using namespace mi;
    return Seite("Mittellinie", {An(kBreiteAn, 4, 8),
                                 Text(-1, "&Breite", 16, 8, 40),
                                 Zahl(kBreite, 60, 8, 30),
                                 Text(-1, "mm", 92, 8, 14),
                                 Knopf(kProzentual, "Prozentual", 110, 8, 50),
                                 Zahl(kProzent, 162, 8, 30),
                                 Text(kProzentLabel, "%", 194, 8, 10),
                                 An(kWinkelAn, 4, 24),
                                 Text(-1, "&Stichlage", 16, 24, 40),
                                 Zahl(kWinkel, 60, 24, 30),
                                 Text(-1, "\xB0", 92, 24, 8)});
}

// Items that need the two trailing values are written out, since the helpers leave those at their
// defaults. Written-out items get no row offset: the label of kBereich stands at 42 beside an edit
// at 40, which is what Text would have made of y = 40. The first radio button comes from the
// helper and lands at 13.
DialogTemplate Lage() {
    using namespace sl;
    return Seite("Sonderlage", {Gruppe("Sonderlage Form", 4, 2, 120, 46),
                                Radio(kGehrung, "Gehrung", 10, 12, 60, true),
                                {kKappe, "BUTTON", BS_AUTORADIOBUTTON, "Kappe", 10, 24, 60, kZeile, 0, true},
                                {kFischgraet, "BUTTON", BS_AUTORADIOBUTTON, "Fischgr\xE4t", 10, 36, 60, kZeile, 0, true},
                                Text(kUeberstechenLabel, "\xDC" "berstechen", 130, 12, 60),
                                Zahl(kUeberstechen, 192, 12, 30),
                                Text(kUeberstechenMm, "mm", 224, 12, 14),
                                Text(kEckenLabel, "Eckenk\xFCrzung", 130, 26, 60),
                                Zahl(kEcken, 192, 26, 30),
                                Text(kEckenMm, "mm", 224, 26, 14),
                                {kBereichLabel, "STATIC", SS_LEFT, "\xDC" "berlappungsbereich ab", 130, 42, 60, 8, 0, true},
                                {kBereich, "EDIT", kZahl, "", 192, 40, 30, kEditHoehe, 0, true},
                                {kBereichMm, "STATIC", SS_LEFT, "mm", 224, 42, 14, 8, 0, true},
                                Knopf(kAlle, "Bei allen Sonderlagen anwenden", 4, 56, 140)});
}

// BS_PUSHLIKE makes a radio button look like a push button that stays down; Radio cannot add it,
// so these four are written out. kMit and kStichdistanz carry WS_GROUP and thereby form two
// independent pairs. The list is a local variable because the columns are appended in a loop.
DialogTemplate Verzahn() {
    using namespace vz;
    std::vector<DialogItemTemplate> items = {
        Gruppe("Verschub", 4, 2, 80, 26),
        {kMit, "BUTTON", BS_AUTORADIOBUTTON | BS_PUSHLIKE | WS_GROUP | WS_TABSTOP, "mit", 8, 12, 34, 12},
        {kOhne, "BUTTON", BS_AUTORADIOBUTTON | BS_PUSHLIKE, "ohne", 44, 12, 34, 12},
        Gruppe("Optimierung nach gleichbleibender", 88, 2, 168, 26),
        {kStichdistanz, "BUTTON", BS_AUTORADIOBUTTON | BS_PUSHLIKE | WS_GROUP | WS_TABSTOP, "Stichdistanz", 92, 12,
         70, 12},
        {kVerzahnung, "BUTTON", BS_AUTORADIOBUTTON | BS_PUSHLIKE, "Verzahnung", 166, 12, 70, 12},
        Text(-1, "min. Stich\xFC" "berlappung", 4, 32, 90),
        Zahl(kMinUeberlapp, 96, 32, 30),
        Text(kMaxLabel, "max. Stich\xFC" "berlappung", 132, 32, 90),
        Zahl(kMaxUeberlapp, 224, 32, 30),
        Text(-1, "Stichl\xE4ngenkorrektur zur Grabenvermeidung (0.5 - 1.0 mm)", 4, 46, 200),
        Zahl(kGraben, 224, 46, 30),
        Knopf(kMindestStich, "Mindestl\xE4nge Verzahnungsstich", 4, 60, 120),
        Zahl(kErsatzLaenge, 128, 60, 30),
        Text(-1, "Mindestbreite f\xFCr Verzahnung", 4, 74, 120),
        Zahl(kMindestBreite, 128, 74, 30),
        Text(-1, "Unterleger", 164, 60, 40),
        Radio(kUnterlegerGetrennt, "f\xFCr jede Teilfl\xE4" "che getrennt", 164, 70, 92, true),
        Radio(kUnterlegerGesamt, "gesamt", 164, 80, 92, false),
        Text(-1, "Verzahnungsfolge:", 4, 90, 80),
    };
    // Columns are 20 units apart, from x = 4 for i = 0 to x = 164 for i = 8. The last edit ends at
    // 182, short of the preset combo at 190; a tenth column would start at 184 and run into it.
    for (int i = 0; i < kSpalten; ++i) {
        const short x = short(4 + i * 20);
        // Check box, slider and edit are added column by column, so the tab key goes down one
        // column before it moves to the next.
        items.push_back(An(kCheck[i], x, 100));
        // The vertical slider covers y = 112 to 146, between the check box above and the edit at
        // 148.
        items.push_back(Schieber(kSlider[i], x, 112, 14, 34, TBS_VERT));
        items.push_back(Zahl(kEdit[i], x, 148, 18));
    }
    // Also drawn by its owner. The height of 280 is again the room of the open list, which may
    // extend beyond the page.
    items.push_back({kVorlagen, "COMBOBOX", kBildListe, "", 190, 100, 66, 280});
    // Three buttons of 20 units with gaps of 3, at 190, 213 and 236; they end at 256, flush with
    // the combo above.
    items.push_back(Bildknopf(kVorlageNeu, 190, 146));
    items.push_back(Bildknopf(kVorlageErsetzen, 213, 146));
    items.push_back(Bildknopf(kVorlageLoeschen, 236, 146));
    return Seite("Verzahnung", std::move(items));
}

// Shares the group, name and save numbers with the Stichart page, but its layout is its own. The
// table is a report list view without columns, as a template cannot define them; they must be
// inserted before rows show anything. LVS_EDITLABELS lets the user edit only the first column in
// place, and LVS_SINGLESEL keeps the selection to one row.
DialogTemplate Run() {
    using namespace rn;
    return Seite("Stepplinien",
                 {An(kGruppeAn, 4, 4),
                  Text(-1, "Gruppe", 16, 4, 40),
                  Liste(kGruppe, 60, 4, 110),
                  Text(-1, "Bezeichnung", 16, 18, 40),
                  Liste(kName, 60, 18, 110),
                  Schalter(kSpeichern, "speichern", 176, 4, 50),
                  An(kLaengeAn, 4, 34),
                  Text(-1, "Stichl\xE4nge", 16, 34, 50),
                  Zahl(kLaenge, 70, 34, 30),
                  Text(-1, "mm", 102, 34, 14),
                  Knopf(kProzentual, "Prozentual", 120, 34, 50),
                  Zahl(kProzent, 172, 34, 26),
                  Text(kProzentLabel, "%", 200, 34, 10),
                  An(kVerkuerzungAn, 4, 48),
                  Text(-1, "Verk\xFCrzung", 16, 48, 50),
                  Zahl(kVerkuerzung, 70, 48, 30),
                  Text(-1, "%", 102, 48, 10),
                  An(kUeberstechenAn, 4, 62),
                  Text(-1, "&\xDC" "berstechen", 16, 62, 50),
                  Zahl(kUeberstechen, 70, 62, 30),
                  Text(-1, "mm", 102, 62, 14),
                  Gruppe("E - Stich", 120, 48, 136, 30),
                  An(kBreiteAn, 124, 58),
                  Text(-1, "&Breite", 136, 58, 26),
                  Zahl(kBreite, 162, 58, 26),
                  An(kWinkelAn, 192, 58),
                  Text(-1, "&Winkel", 204, 58, 26),
                  Zahl(kWinkel, 230, 58, 22),
                  Knopf(kMakro, "Makro", 4, 80, 40),
                  Bildknopf(kMakroKnopf, 46, 78),
                  Knopf(kBohnenstich, "Bohnenstich", 76, 80, 54),
                  Zahl(kBohnenBreite, 132, 80, 26),
                  Text(-1, "mm", 160, 80, 14),
                  Gruppe("Wiederholung", 4, 96, 252, 64),
                  An(kSticheAn, 10, 108),
                  Text(-1, "&Stiche", 22, 108, 30),
                  Zahl(kStiche, 54, 108, 20),
                  An(kLinienAn, 10, 122),
                  Text(-1, "&Linien", 22, 122, 30),
                  Zahl(kLinien, 54, 122, 20),
                  An(kTabelleAn, 90, 108),
                  {kTabelle, WC_LISTVIEW, LVS_REPORT | LVS_EDITLABELS | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP, "", 102, 106, 150, 50}});
}

// ---- the pages' pictures ------------------------------------------------------
// Small pictograms drawn by the program: stitch columns whose ends show the
// edge kind, and whose breaks show the division kind.

constexpr COLORREF kBildGrund = RGB(192, 192, 192);
constexpr COLORREF kBildStich = RGB(0, 0, 128);
// First and last row of a full stitch, both included: 11 of the 15 rows, leaving two free above
// and below.
constexpr int kStichOben = 2;
constexpr int kStichUnten = 12;

// Gives the six columns 2, 4, 6, 8, 10 and 12, with a background column between each two.
bool IstStichSpalte(int lx) { return lx >= 2 && lx <= 13 && lx % 2 == 0; }

// The upper and lower end of the stitch column at lx for an edge kind.
void RandEnden(int zelle, int lx, int& oben, int& unten) {
    // Looks irregular but is fixed by lx, so the picture is the same each time. Columns 2 to 12
    // give 4, 3, 2, 1, 0, 4.
    const int zufall = (lx * 7) % 5;
    oben = kStichOben;
    unten = kStichUnten;
    // Cells 0, 5 and 6 take the default and keep full columns; cell 7 is handled by the caller and
    // does not get here.
    switch (zelle) {
    case 1: oben += zufall; break;
    // Both ends are ragged; the lower one rises by 2 in every other column. The shortest stitch,
    // at lx = 2, still runs from row 6 to row 10, so the ends never cross.
    case 2: oben += zufall; unten -= (lx * 3) % 4; break;
    // A repeating step pattern: columns 2 to 12 start 2, 2, 0, 2, 2, 0 rows lower.
    case 3: oben += lx % 6 < 3 ? lx % 3 : 3 - lx % 3; break;
    // A slanted edge: integer division gives 0, 1, 2, 2, 3, 4 for columns 2 to 12.
    case 4: oben += lx / 3; break;
    default: break;
    }
}

// Colour of one pixel of the whole strip. x runs over all cells and is split into the cell number
// and the column inside it; y is used as it is.
COLORREF RandArtPixel(int x, int y) {
    const int zelle = x / kArtBildBreite;
    const int lx = x % kArtBildBreite;
    if (zelle == 7) {
        // Mixed: a chequered field.
        return ((lx / 4 + y / 4) % 2) != 0 ? kBildStich : kBildGrund;
    }
    // Cell 5 gets a line along the top edge and cell 6 one along both edges. This has to come
    // before the column test, which would return background for the odd columns and break the line
    // up.
    if ((zelle == 5 || zelle == 6) && lx >= 2 && lx <= 13 && (y == kStichOben || (zelle == 6 && y == kStichUnten))) {
        return kBildStich;  // the edge stitch along the border
    }
    int oben = 0;
    int unten = 0;
    RandEnden(zelle, lx, oben, unten);
    return IstStichSpalte(lx) && y >= oben && y <= unten ? kBildStich : kBildGrund;
}

// Where the column at lx is divided for a picture cell of the division combo.
bool IstTeilung(int zelle, int lx, int y) {
    // Each case gives the row left blank in column lx; cell 0 falls to the default and stays
    // undivided.
    switch (zelle) {
    case 1: return y == 7;
    // The break steps through three heights: rows 6, 8, 4, 6, 8, 4 for columns 2 to 12. Case 3
    // does the same with wider steps: 6, 9, 3, 6, 9, 3.
    case 2: return y == 4 + (lx / 2) % 3 * 2;
    case 3: return y == 3 + (lx / 2) % 3 * 3;
    // A diagonal of breaks. Integer division puts them in rows 3, 4, 6, 7, 9 and 10 for columns 2
    // to 12, so they stay inside the stitch.
    case 4: return y == 2 + lx * 10 / 14;
    case 5: return y == 5 || y == 9;
    default: return false;
    }
}

// Works like RandArtPixel, but here the columns always have full length and IstTeilung removes
// single pixels from them.
COLORREF TeilungPixel(int x, int y) {
    const int zelle = x / kArtBildBreite;
    const int lx = x % kArtBildBreite;
    if (zelle == 6) {
        return ((lx / 4 + y / 4) % 2) != 0 ? kBildStich : kBildGrund;
    }
    const bool stich = IstStichSpalte(lx) && y >= kStichOben && y <= kStichUnten;
    return stich && !IstTeilung(zelle, lx, y) ? kBildStich : kBildGrund;
}

// The stencil button: a letter outline; the macro buttons: a motif row.
COLORREF StencilPixel(int x, int y) {
    // Two uprights, closed at the top by dach and joined in the middle by quer, give a shape like
    // a capital A.
    const bool balken = (x == 4 || x == 11) && y >= 3 && y <= 12;
    const bool quer = y == 7 && x >= 4 && x <= 11;
    const bool dach = y == 3 && x >= 5 && x <= 10;
    return balken || quer || dach ? kBildStich : kBildGrund;
}
COLORREF MakroPixel(int x, int y) {
    const int lx = x % 5;
    // A motif five pixels wide: columns 0 to 4 set the rows 4, 7, 10, 10 and 7, above the
    // continuous line in row 12. Since 16 is no multiple of 5, the last pixel column starts a
    // fourth motif.
    const bool zacke = y >= 4 && y <= 11 && (y - 4) == (lx < 3 ? lx * 3 : (5 - lx) * 3);
    return zacke || y == 12 ? kBildStich : kBildGrund;
}
COLORREF RunMakroPixel(int x, int y) {
    const bool linie = y == 8;
    // Blocks two pixels wide at x = 2, 8 and 14, three rows above and below the stitch line in row
    // 8.
    const bool motiv = (x % 6 == 2 || x % 6 == 3) && y >= 5 && y <= 11;
    return linie || motiv ? kBildStich : kBildGrund;
}

// The strips are one bitmap each with all cells side by side, so their width must be cell width
// times cell count; a smaller count would cut off the chequered cell at the end.
void AddBilder(HINSTANCE program) {
    const std::vector<uint8_t> rand = MakePackedDib24(kArtBildBreite * kRandArtZellen, kArtBildHoehe, RandArtPixel);
    gdi::AddBitmapResource(program, IDB_FLPARA_RANDARTEN, rand.data(), rand.size());
    const std::vector<uint8_t> teilung =
        MakePackedDib24(kArtBildBreite * kTeilungsZellen, kArtBildHoehe, TeilungPixel);
    gdi::AddBitmapResource(program, IDB_FLPARA_TEILUNGEN, teilung.data(), teilung.size());
    static const GezeichnetesBild kKnopfBilder[] = {
        {IDB_FLPARA_STENCIL, StencilPixel}, {IDB_FLPARA_MAKRO, MakroPixel}, {IDB_RUNPARA_MAKRO, RunMakroPixel}};
    // These pictures are single squares, so their functions take x and y directly and do no cell
    // arithmetic.
    AddGezeichneteBilder(kKnopfBilder, std::size(kKnopfBilder), kKnopfBildSeite);
}

// Holds all strings of FlaechenParaIds.h and the two captions from FlaechenParaDlg.h. The count is
// taken with std::size, so a new text needs only its row here and its number in a header.
const StringResource kTexte[] = {
    {IDS_NEUKALKULATION, "Neukalkulation"},
    {IDS_PARAMETER, "Parameter"},
    {IDS_RUN_SWING, "Swing"},
    {IDS_RUN_SHIFT, "Shift"},
    {IDS_GERADE_UEBERLAPPUNG, "Geben Sie bitte eine gerade \xDC" "berlappungsanzahl ein"},
    {IDS_DISTANZ_MITTELLINIE, "auf Mittellinie"},
    {IDS_DISTANZ_FLAECHE, "fl\xE4" "chenoptimiert"},
    {IDS_ULK_VOR, "vor Fl\xE4" "chenunterleger"},
    {IDS_ULK_NACH, "nach Fl\xE4" "chenunterleger"},
    {IDS_ULK_VOR_NACH, "vor+nach Fl\xE4" "chenunterleger"},
};

}  // namespace

// Must have run before the sheet is opened, because its pages find their templates by number.
// Texts, pictures and templates go in under the same module handle.
void AddFlaechenParaResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    gdi::AddStringResources(program, kTexte, std::size(kTexte));
    AddBilder(program);
    // The interlock page's preset buttons share the edge dialog's pictures.
    AddRandartErweitertResources();
    // Each number must be paired with the builder of its own page. As pages reuse control numbers,
    // a swapped template would still open, but its numbers would reach the wrong controls or none.
    ui::AddDialogResource(program, IDD_FLPARA_STICHART, Stichart());
    ui::AddDialogResource(program, IDD_FLPARA_ALLGEMEIN, Allgemein());
    ui::AddDialogResource(program, IDD_FLPARA_ULKONTUR, ULKontur());
    ui::AddDialogResource(program, IDD_FLPARA_ULFLAECHE, ULFlaeche());
    ui::AddDialogResource(program, IDD_FLPARA_MITTE, Mitte());
    ui::AddDialogResource(program, IDD_FLPARA_LAGE, Lage());
    ui::AddDialogResource(program, IDD_FLPARA_VERZAHN, Verzahn());
    ui::AddDialogResource(program, IDD_RUNPARA_ALLGEMEIN, Run());
}
