/*
 * Builds the texts, the pan bitmap and the dialog templates of the Kivo pages and dialogs in code
 * and registers them with the program module under their IDs. AddKivoResources is the one entry
 * point and has to run before any of these resources is loaded. The three pages start from a
 * common frame, to which each adds its own controls; the other dialogs are written out whole.
 * Positions are dialog units, and the order of the items is also the tab order, so moving an entry
 * changes keyboard use as well as layout.
 */
#include "bars/kivo/KivoResources.h"

#include "controls/bilder/PictureUiResources.h"

#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DialogTemplate.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

// Code-page bytes (Windows-1252).
const StringResource kTexte[] = {
    {IDS_KIVO_OPTIMIZED_COLOURS, "Optimiertes Bild / %d Farben"},
    {IDS_KIVO_SOURCE_COLOURS, "Originalbild / %d Farben"},
    {IDS_KIVO_OVERWRITE,
     "Parametersatz <%s> \xFC"
     "berschreiben?"},
    {IDS_KIVO_NO_NAME, "Keine Parametersatzbezeichnung eingegeben!"},
    {IDS_KIVO_EDIT_ENTRY, "-- bearbeiten --"},
    {IDS_KIVO_CALC_ERROR,
     "Fehler in Berechnung der Stiche!\nTeilweise wurden keine Stiche erzeugt"},
    {IDS_KIVO_INVALID_NAME, "Ung\xFCltiger Name !"},
    {IDS_KIVO_PARAMETER, "Parameter"},
    {IDS_KIVO_SCHREIBFEHLER, "Die Datei %s konnte nicht geschrieben werden."},
};

// A page is a child window inside another one; DS_CONTROL lets the Tab key pass between its
// controls and those of the parent. The dialogs with kModal are popups of their own.
constexpr DWORD kSeite = WS_CHILD | WS_CAPTION | DS_CONTROL;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// WS_GROUP opens a radio group that lasts until the next control with WS_GROUP. The kRadio buttons
// must therefore follow their kRadioFirst directly, and a later control has to close the group.
constexpr DWORD kRadioFirst = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kBitmapButton = BS_PUSHBUTTON | BS_BITMAP | WS_TABSTOP;
constexpr DWORD kSlider = TBS_HORZ | TBS_NOTICKS | WS_TABSTOP;
// Neither UDS_AUTOBUDDY nor UDS_SETBUDDYINT is set, so the template alone ties no spin control to
// its edit field.
constexpr DWORD kSpin = UDS_ALIGNRIGHT | UDS_ARROWKEYS;
// For a drop-down list the height in the template includes the opened list, hence the 100 units in
// the entries that use this style.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

using Items = std::vector<DialogItemTemplate>;

// What the three pages share: the view buttons, the progress bar between
// the previews and "Neu berechnen".
Items PageFrame(int leftPreview, const char* leftTitle, int rightPreview, const char* rightTitle) {
    // AddPages reaches the two titles by index, as entries 3 and 4, so nothing may be inserted
    // before them. Across the page, the left preview spans 7 to 252, the progress bar 255 to 263
    // and the right preview 266 to 503, which leaves a margin of 7 in the width of 510. The
    // previews end at 190, just above the groups that start at 195.
    return {
        {IDC_KIVO_RESET_VIEW, "BUTTON", kBitmapButton, "", 7, 4, 16, 14},
        {IDC_KIVO_ZOOM_MODE, "BUTTON", kBitmapButton, "", 25, 4, 16, 14},
        {IDC_KIVO_PAN_MODE, "BUTTON", kBitmapButton, "", 43, 4, 16, 14},
        {-1, "STATIC", SS_LEFT, leftTitle, 65, 8, 150, 8},
        {-1, "STATIC", SS_LEFT, rightTitle, 266, 8, 150, 8},
        {leftPreview, "STATIC", SS_BLACKFRAME | SS_NOTIFY, "", 7, 20, 245, 170},
        {IDC_KIVO_PROGRESS, PROGRESS_CLASS, PBS_VERTICAL | WS_BORDER, "", 255, 20, 8, 170},
        {rightPreview, "STATIC", SS_BLACKFRAME | SS_NOTIFY, "", 266, 20, 237, 170},
        {IDC_KIVO_RECOMPUTE, "BUTTON", kPush, "Neu berechnen", 7, 279, 80, 14},
    };
}

// A group with an edit and a slider, "weniger" and "mehr" under its ends.
Items Schiebergruppe(const char* titel, int edit, int slider, short x, short breite) {
    // With x = 110 and breite = 190 the right edge is 300: the slider runs from 150 to 295,
    // "weniger" starts at 152 and "mehr" ends at 293, so both labels stay under the slider's ends.
    const short rechts = short(x + breite);
    return {
        {-1, "BUTTON", BS_GROUPBOX, titel, x, 195, breite, 46},
        {edit, "EDIT", kEdit, "", short(x + 6), 208, 30, 12},
        {slider, TRACKBAR_CLASS, kSlider, "", short(x + 40), 206, short(breite - 45), 14},
        {-1, "STATIC", SS_LEFT, "weniger", short(x + 42), 226, 40, 8},
        {-1, "STATIC", SS_RIGHT, "mehr", short(rechts - 47), 226, 40, 8},
    };
}

// Appending puts the new controls after the existing ones in the tab order too.
void Anhaengen(Items& items, Items mehr) {
    items.insert(items.end(), mehr.begin(), mehr.end());
}

// Size and font are fixed here for every page, so the coordinates of PageFrame fit all three.
void AddPage(HINSTANCE program, UINT id, const char* caption, Items items) {
    ui::AddDialogResource(program, id,
                          {caption, kSeite, 0, 0, 510, 300, "MS Sans Serif", 8, std::move(items)});
}

void AddPages(HINSTANCE program) {
    Items eins = PageFrame(IDC_K1_SOURCE_PREVIEW, "Originalbild / 256 Farben",
                           IDC_K1_RESULT_PREVIEW, "Optimiertes Bild / 256 Farben");
    // PageFrame gives both titles the ID -1, which cannot be addressed. Page 1 needs real IDs to
    // change the colour count at run time; the string table holds the same two texts with %d in
    // place of 256.
    eins[3].id = IDC_K1_SOURCE_TEXT;
    eins[4].id = IDC_K1_RESULT_TEXT;
    // The check box "Schwarz hervorheben" carries WS_GROUP to end the radio group of "Clipart" and
    // "Gescanntes Bild". Without it the arrow keys would move from the radio buttons on to the
    // controls after them.
    eins.insert(
        eins.end(),
        {
            {IDC_K1_AS_CONTOUR, "BUTTON", kCheck, "als Kontur anzeigen", 420, 7, 83, 10},
            {IDC_K1_CLIPART, "BUTTON", kRadioFirst, "Clipart", 7, 200, 80, 10},
            {IDC_K1_SCANNED, "BUTTON", kRadio, "Gescanntes Bild", 7, 213, 80, 10},
            {IDC_K1_KEEP_BLACK, "BUTTON", kCheck | WS_GROUP, "Schwarz hervorheben", 7, 230, 90, 10},
            {IDC_K1_TAKE_ORIGINAL, "BUTTON", kPush,
             "Originalbild \xFC"
             "bernehmen",
             293, 279, 103, 14},
            {IDC_K1_TAKE_OPTIMIZED, "BUTTON", kPush,
             "Optimiertes Bild \xFC"
             "bernehmen",
             400, 279, 103, 14},
        });
    Anhaengen(eins, Schiebergruppe("Farben zusammenfassen", IDC_K1_TOLERANCE,
                                   IDC_K1_TOLERANCE_SLIDER, 110, 190));
    // The literal is split after \xE4 because a hex escape takes in every hex digit that follows,
    // and the c of "chen" is one. "Kurvengl\xE4ttung" on page 2 stays whole, as t is no hex digit.
    Anhaengen(eins, Schiebergruppe("kleine Fl\xE4"
                                   "chen entfernen",
                                   IDC_K1_CLEANING, IDC_K1_CLEANING_SLIDER, 310, 193));
    AddPage(program, IDD_KIVO_STEP1, "Kivo: Bild optimieren", std::move(eins));

    Items zwei = PageFrame(IDC_K2_PICTURE_PREVIEW, "Optimiertes Bild", IDC_K2_VECTOR_PREVIEW,
                           "Vektorgraphik");
    // The titles of this page keep the ID -1, since their text is fixed. The background group
    // covers 207 to 503 and leaves 7 to 197 for the smoothing group appended below.
    zwei.insert(zwei.end(),
                {
                    {-1, "BUTTON", BS_GROUPBOX, "Hintergrund", 207, 195, 296, 46},
                    {IDC_K2_BACKGROUND, "BUTTON", BS_OWNERDRAW | WS_TABSTOP, "", 213, 208, 30, 24},
                    {IDC_K2_LEAVE_OUT, "BUTTON", kCheck,
                     "Fl\xE4"
                     "chen mit Hintergrundfarbe nicht verwenden",
                     250, 208, 248, 10},
                    {IDC_K2_AUTOMATIC, "BUTTON", kCheck, "Hintergrundfarbe automatisch erkennen",
                     250, 222, 248, 10},
                    {IDC_K2_TAKE_DRAWING, "BUTTON", kPush,
                     "als Zeichnung \xFC"
                     "bernehmen",
                     400, 279, 103, 14},
                });
    Anhaengen(zwei, Schiebergruppe("Kurvengl\xE4ttung", IDC_K2_SMOOTHING, IDC_K2_SMOOTHING_SLIDER,
                                   7, 190));
    AddPage(program, IDD_KIVO_STEP2, "Kivo: Vektoren erzeugen", std::move(zwei));

    Items drei =
        PageFrame(IDC_K3_VECTOR_PREVIEW, "Vektorgraphik", IDC_K3_PUNCH_PREVIEW, "Punchdaten");
    // Each spin control starts where its edit field ends, for example 13 + 40 = 53. The three
    // groups are 34 high instead of 46, as they have no row of slider labels.
    drei.insert(drei.end(), {
                                {-1, "BUTTON", BS_GROUPBOX, "Plattstichbreite", 7, 195, 160, 34},
                                {IDC_K3_SATIN_FROM, "EDIT", kEdit, "", 13, 209, 40, 12},
                                {IDC_K3_SATIN_FROM_SPIN, UPDOWN_CLASS, kSpin, "", 53, 209, 10, 12},
                                {-1, "STATIC", SS_CENTER, "-", 66, 211, 10, 8},
                                {IDC_K3_SATIN_TO, "EDIT", kEdit, "", 79, 209, 40, 12},
                                {IDC_K3_SATIN_TO_SPIN, UPDOWN_CLASS, kSpin, "", 119, 209, 10, 12},
                                {-1, "STATIC", SS_LEFT, "mm", 133, 211, 20, 8},
                                {-1, "BUTTON", BS_GROUPBOX, "Parametersatz", 175, 195, 180, 34},
                                {IDC_K3_SETS, "COMBOBOX", kList, "", 181, 209, 168, 100},
                                {-1, "BUTTON", BS_GROUPBOX,
                                 "\xDC"
                                 "berlappung",
                                 363, 195, 140, 34},
                                {IDC_K3_OVERLAP, "EDIT", kEdit, "", 369, 209, 40, 12},
                                {IDC_K3_OVERLAP_SPIN, UPDOWN_CLASS, kSpin, "", 409, 209, 10, 12},
                                {-1, "STATIC", SS_LEFT, "mm", 423, 211, 20, 8},
                            });
    AddPage(program, IDD_KIVO_STEP3, "Kivo: Punchobjekte erzeugen", std::move(drei));
}

void AddParaDialogs(HINSTANCE program) {
    // LBS_SORT makes the list box order the entries itself, so an entry's index need not match the
    // order of insertion; select by text. There is no OK button: "Schließen" sends IDCANCEL, so
    // the normal way out runs through the dialog's OnCancel.
    ui::AddDialogResource(
        program, IDD_KIVO_PARA_LIST,
        {"Kivo Parameters\xE4tze",
         kModal,
         0,
         0,
         235,
         170,
         "MS Sans Serif",
         8,
         {{IDC_KP_LIST, "LISTBOX",
           LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, "",
           7, 7, 160, 156},
          {IDC_KP_INSERT, "BUTTON", kPush, "Einf\xFCgen", 175, 7, 53, 14},
          {IDC_KP_EDIT, "BUTTON", kPush, "Bearbeiten", 175, 25, 53, 14},
          {IDC_KP_DELETE, "BUTTON", kPush, "L\xF6schen", 175, 43, 53, 14},
          {IDCANCEL, "BUTTON", kPush,
           "Schlie\xDF"
           "en",
           175, 149, 53, 14}}});
    // "Speichern" has the ID IDOK and is the default button, so the Enter key saves as well and
    // ends up in OnOK. The three buttons with the same caption differ by ID and by the group box
    // around them.
    ui::AddDialogResource(
        program, IDD_KIVO_PARA_EDIT,
        {"Kivo Parameter \xE4ndern",
         kModal,
         0,
         0,
         200,
         194,
         "MS Sans Serif",
         8,
         {{-1, "BUTTON", BS_GROUPBOX, "Bezeichnung", 7, 7, 186, 32},
          {IDC_KP_NAME, "EDIT", kEdit, "", 13, 19, 174, 12},
          {-1, "BUTTON", BS_GROUPBOX, "Stepplinie", 7, 45, 186, 32},
          {IDC_KP_RUNNING, "BUTTON", kPush, "Parameter einstellen", 13, 57, 90, 14},
          {-1, "BUTTON", BS_GROUPBOX, "Plattstich", 7, 83, 186, 32},
          {IDC_KP_SATIN, "BUTTON", kPush, "Parameter einstellen", 13, 95, 90, 14},
          {-1, "BUTTON", BS_GROUPBOX,
           "Fl\xE4"
           "chen",
           7, 121, 186, 32},
          {IDC_KP_FILL, "BUTTON", kPush, "Parameter einstellen", 13, 133, 90, 14},
          {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "Speichern", 7, 173, 60, 14},
          {IDCANCEL, "BUTTON", kPush, "Abbrechen", 133, 173, 60, 14}}});
}

void AddVectorKivoDialog(HINSTANCE program) {
    // The two large group boxes have no caption because a check box lies on the top edge of each
    // and serves as its title: "Füllung" at y = 6 on the frame at 7, "Rand" at 78 on the frame at
    // 79. The owner-drawn colour buttons carry WS_GROUP, which closes the radio group before them,
    // so the choices for fill and border stay independent.
    ui::AddDialogResource(
        program, IDD_VECTOR_KIVO,
        {"Kivo",
         kModal,
         0,
         0,
         233,
         169,
         "MS Sans Serif",
         8,
         {{-1, "BUTTON", BS_GROUPBOX, "", 7, 7, 219, 66},
          {IDC_VK_FILL, "BUTTON", kCheck, "F\xFCllung", 13, 6, 50, 10},
          {IDC_VK_FILL_STANDARD, "BUTTON", kRadioFirst, "Standard", 13, 20, 50, 10},
          {IDC_VK_FILL_GEGLIEDERT, "BUTTON", kRadio, "Gegliedert", 13, 32, 50, 10},
          {IDC_VK_FILL_COLOUR_LABEL, "STATIC", SS_LEFT, "Nadelfarbe:", 13, 48, 40, 8},
          {IDC_VK_FILL_COLOUR, "BUTTON", BS_OWNERDRAW | WS_TABSTOP | WS_GROUP, "", 55, 45, 30, 14},
          {IDC_VK_FILL_GROUP, "COMBOBOX", kList, "", 95, 18, 110, 100},
          {IDC_VK_FILL_TYPE, "COMBOBOX", kList, "", 95, 34, 110, 100},
          {IDC_VK_FILL_PARA, "BUTTON", kPush, "...", 208, 34, 14, 13},
          {IDC_VK_AUTO_DIRECTION, "BUTTON", kCheck, "Stichlage automatisch", 95, 52, 110, 10},
          {-1, "BUTTON", BS_GROUPBOX, "", 7, 79, 219, 56},
          {IDC_VK_BORDER, "BUTTON", kCheck, "Rand", 13, 78, 40, 10},
          {IDC_VK_BORDER_SATIN, "BUTTON", kRadioFirst, "Plattstich", 13, 92, 50, 10},
          {IDC_VK_BORDER_RUNNING, "BUTTON", kRadio, "Stepplinie", 13, 104, 50, 10},
          {IDC_VK_BORDER_COLOUR_LABEL, "STATIC", SS_LEFT, "Nadelfarbe:", 13, 120, 40, 8},
          {IDC_VK_BORDER_COLOUR, "BUTTON", BS_OWNERDRAW | WS_TABSTOP | WS_GROUP, "", 55, 117, 30,
           14},
          {IDC_VK_BORDER_GROUP, "COMBOBOX", kList, "", 95, 90, 110, 100},
          {IDC_VK_BORDER_TYPE, "COMBOBOX", kList, "", 95, 106, 110, 100},
          {IDC_VK_BORDER_PARA, "BUTTON", kPush, "...", 208, 106, 14, 13},
          {IDC_VK_OPTIMISE, "BUTTON", kCheck, "Punkte optimieren", 7, 140, 90, 10},
          {IDC_VK_TIE_OFF, "BUTTON", kCheck, "automatisch verstechen", 7, 152, 100, 10},
          {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 122, 148, 50, 14},
          {IDCANCEL, "BUTTON", kPush, "Abbrechen", 176, 148, 50, 14}}});
}

// The pan button: four arrows from the centre.
void AddPanBitmap(HINSTANCE program) {
    // ax and ay are the distances from the middle of a 16 by 16 image. Columns 7 and 8 both give
    // 0, columns 0 and 15 both give 7, so one formula draws all four directions symmetrically.
    const std::vector<uint8_t> dib = ButtonDib([](int x, int y) {
        const int ax = x < 8 ? 7 - x : x - 8;
        const int ay = y < 8 ? 7 - y : y - 8;
        // The cross is two pixels thick and runs from 1 to 14, which keeps the outermost rows and
        // columns free.
        const bool bars =
            (x == 7 || x == 8) ? y >= 1 && y <= 14 : (y == 7 || y == 8) && x >= 1 && x <= 14;
        // An arrow head narrows towards the edge: at ay = 4 ax may reach 3, which is 8 pixels
        // wide, at 5 it is 6 pixels and at 6, the tip, 4. The second half does the same with the
        // axes exchanged.
        const bool heads =
            (ay >= 4 && ay <= 6 && ax <= 6 - ay + 1) || (ax >= 4 && ax <= 6 && ay <= 6 - ax + 1);
        return bars || heads;
    });
    gdi::AddBitmapResource(program, IDB_KIVO_PAN_MODE, dib.data(), dib.size());
}

}  // namespace

// The parts do not build on each other, so their order is free, but all must use the same module
// handle. A new dialog or page has to be added to this chain to be found.
void AddKivoResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    // The count comes from the array, so a new row in kTexte is registered without a change here.
    gdi::AddStringResources(program, kTexte, std::size(kTexte));
    AddPanBitmap(program);
    AddPages(program);
    AddParaDialogs(program);
    AddVectorKivoDialog(program);
}
