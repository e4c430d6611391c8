/*
 * Builds dialog templates and icons in code and enters them into the program's module.
 * AddTemplatesResources is the way in: it writes some dialogs out in place and takes the others
 * from helpers that each return a finished template. The control ids tie a template to the code
 * that runs the dialog, and ids formed as base plus index must stay consecutive. Positions and
 * sizes are dialog units; umlauts are written as single ANSI bytes such as \xF6.
 */
#include "templates/TemplatesResources.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

// WS_CHILD and DS_CONTROL make the template a page that sits inside another dialog and joins its
// tab order.
constexpr DWORD kSeite = WS_CHILD | WS_CAPTION | DS_CONTROL;
// ES_NUMBER is not set, so the box accepts any character and whoever reads it has to check the
// text.
constexpr DWORD kZahl = ES_RIGHT | WS_BORDER | WS_TABSTOP;

// An element page of the frame dialog; with the border width or not, and
// with the needle or not.
DialogTemplate ElementSeite(int basis, const char* caption, const char* element, bool nadel,
                            bool breite) {
    // Each id is the page's base plus a fixed offset, so one helper serves several pages as long
    // as their id ranges do not overlap. A row that is left out has no control at all, and the
    // code of that page must not expect one. The width row keeps its height on the page even
    // without the needle row.
    DialogTemplate seite{caption, kSeite, 0, 0, 200, 120, "MS Sans Serif", 8, {}};
    seite.items.push_back(
        {basis + kRahmenElement, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, element, 10, 10, 150, 12});
    if (nadel) {
        seite.items.push_back({-1, "STATIC", SS_LEFT, "Nadel:", 10, 32, 60, 10});
        seite.items.push_back({basis + kRahmenNadel, "EDIT", kZahl, "", 80, 30, 40, 12});
    }
    if (breite) {
        seite.items.push_back({-1, "STATIC", SS_LEFT, "Randbreite (mm):", 10, 52, 65, 10});
        seite.items.push_back({basis + kRahmenBreite, "EDIT", kZahl, "", 80, 50, 40, 12});
    }
    return seite;
}

// A label and a number box on one line.
void ZahlZeile(DialogTemplate& seite, int id, const char* label, short x, short y) {
    // The label sits 2 units lower so that its text lines up with the text in the box. Example: x
    // = 10, y = 24 puts the label at (10, 26), ending at 80, and the box at (82, 24), ending at
    // 122.
    seite.items.push_back({-1, "STATIC", SS_LEFT, label, x, short(y + 2), 70, 10});
    seite.items.push_back({id, "EDIT", kZahl, "", short(x + 72), y, 40, 12});
}

DialogTemplate AnordnungSeite() {
    DialogTemplate seite{"Anordnung", kSeite, 0, 0, 250, 140, "MS Sans Serif", 8, {}};
    const char* arten[] = {"Raster", "Folge", "Festes Raster"};
    // The button ids follow the order of the texts, so reordering the texts changes which id
    // stands for which choice. WS_GROUP on the first button alone makes the three exclude one
    // another; the tab stop is there too. They start at 10, 85 and 160.
    for (int i = 0; i < 3; ++i) {
        seite.items.push_back({IDC_SW_ART + i, "BUTTON",
                               BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0u), arten[i],
                               short(10 + 75 * i), 8, 70, 10});
    }
    const std::pair<int, const char*> zahlen[] = {
        {IDC_SW_ZELLEN, "Zellen:"},
        {IDC_SW_SPALTEN, "Spalten:"},
        {IDC_SW_ZEILEN, "Zeilen:"},
        {IDC_SW_BREITE, "Zellenbreite (0,1 mm):"},
        {IDC_SW_HOEHE, "Zellenh\xF6he (0,1 mm):"},
        {IDC_SW_SPALTENABSTAND, "Spaltenabstand:"},
        {IDC_SW_ZEILENABSTAND, "Zeilenabstand:"},
    };
    // Seven rows in steps of 15 start at 24 to 114, and the last box ends at 126 of 140. An eighth
    // row would end at 141, below the page.
    short y = 24;
    for (const auto& [id, label] : zahlen) {
        ZahlZeile(seite, id, label, 10, y);
        y = short(y + 15);
    }
    // The check boxes share the lines of the first two number rows; those end at 122, so a column
    // from 140 stays clear of them.
    seite.items.push_back(
        {IDC_SW_ZEILENWEISE, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, "Zeilenweise", 140, 24, 100, 10});
    seite.items.push_back({IDC_SW_SCHLANGE, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP,
                           "Schlangenlinie", 140, 39, 100, 10});
    return seite;
}

DialogTemplate TextSeite() {
    DialogTemplate seite{"Text", kSeite, 0, 0, 250, 140, "MS Sans Serif", 8, {}};
    ZahlZeile(seite, IDC_SW_FELDER, "Textfelder:", 10, 8);
    // The height of 100 includes the dropped-down list. Closed, the box takes one line, so the
    // controls placed below it are not covered. The template holds no entries; they have to be
    // added at run time.
    seite.items.push_back({IDC_SW_FELD, "COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
                           "", 10, 28, 80, 100});
    seite.items.push_back({-1, "STATIC", SS_LEFT, "Schriftart:", 10, 48, 60, 10});
    seite.items.push_back({IDC_SW_SCHRIFT, "COMBOBOX",
                           CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, "", 82, 46, 120, 100});
    seite.items.push_back({-1, "STATIC", SS_LEFT, "Text:", 10, 66, 60, 10});
    // ES_AUTOHSCROLL lets the text grow beyond the visible width; without it typing would stop at
    // the right edge.
    seite.items.push_back(
        {IDC_SW_TEXT, "EDIT", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, "", 82, 64, 120, 12});
    const char* ausrichtungen[] = {"Links", "Mitte", "Rechts"};
    // Same scheme as the arrangement buttons: consecutive ids, one group. They start at 82, 127
    // and 172, and the last ends at 214 of 250.
    for (int i = 0; i < 3; ++i) {
        seite.items.push_back({IDC_SW_AUSRICHTUNG + i, "BUTTON",
                               BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0u),
                               ausrichtungen[i], short(82 + 45 * i), 84, 42, 10});
    }
    return seite;
}

DialogTemplate StickereiSeite() {
    DialogTemplate seite{"Stickerei", kSeite, 0, 0, 250, 140, "MS Sans Serif", 8, {}};
    seite.items.push_back({-1, "STATIC", SS_LEFT, "Startpunkt:", 10, 10, 60, 10});
    seite.items.push_back({IDC_SW_START, "COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
                           "", 72, 8, 80, 100});
    seite.items.push_back({-1, "STATIC", SS_LEFT, "Endpunkt:", 10, 26, 60, 10});
    seite.items.push_back({IDC_SW_ENDE, "COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
                           "", 72, 24, 80, 100});
    const std::pair<int, const char*> zahlen[] = {
        {IDC_SW_START_X, "Start x:"},      {IDC_SW_START_Y, "Start y:"},
        {IDC_SW_ENDE_X, "Ende x:"},        {IDC_SW_ENDE_Y, "Ende y:"},
        {IDC_SW_SKALA_X, "Rahmen x (%):"}, {IDC_SW_SKALA_Y, "Rahmen y (%):"},
    };
    // Six rows from 42 reach 117, and the last box ends at 129 of 140.
    short y = 42;
    for (const auto& [id, label] : zahlen) {
        ZahlZeile(seite, id, label, 10, y);
        y = short(y + 15);
    }
    seite.items.push_back({IDC_SW_HORIZONTAL, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP,
                           "Horizontal ausrichten", 140, 42, 100, 10});
    seite.items.push_back({IDC_SW_VERTIKAL, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP,
                           "Vertikal ausrichten", 140, 57, 100, 10});
    // The fields name no icon in the template, so their pictures have to be set at run time. They
    // start at 160, 180, 200 and 220, level with the start point's box.
    for (int i = 0; i < 4; ++i) {
        seite.items.push_back({IDC_SW_ICON + i, "STATIC", SS_ICON, "", short(160 + 20 * i), 8, 16, 16});
    }
    return seite;
}

// The embroidery page's icons, drawn here: a coloured disc each with a dot
// in a corner of its own.
std::array<uint32_t, 16 * 16> StickereiIcon(int index) {
    // One colour per icon, so the index must stay within 0 to 3.
    static constexpr uint32_t kFarben[] = {0xFF2060C0u, 0xFF20A040u, 0xFFC03020u, 0xFF806020u};
    std::array<uint32_t, 16 * 16> pixels{};
    // Index 0 gives the dot (4, 4), 1 gives (11, 4), 2 gives (4, 11) and 3 gives (11, 11), so the
    // icons differ by more than their colour.
    const int punktX = index % 2 == 0 ? 4 : 11;
    const int punktY = index < 2 ? 4 : 11;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The centre of 16 pixels lies at 7.5; doubled coordinates avoid the fraction and run
            // from -15 to 15. Example: (7, 0) gives 1 + 225 = 226, more than 225, so the outermost
            // rows and columns stay empty and the disc covers 1 to 14.
            const int dx = 2 * x - 15;
            const int dy = 2 * y - 15;
            uint32_t pixel = dx * dx + dy * dy <= 15 * 15 ? kFarben[index] : 0u;
            // The dot is 3 x 3 pixels and is set after the disc colour, so it wins; for index 0 it
            // covers 3 to 5 both ways.
            if (std::abs(x - punktX) <= 1 && std::abs(y - punktY) <= 1) {
                pixel = 0xFFFFFFFFu;
            }
            pixels[size_t(y * 16 + x)] = pixel;
        }
    }
    return pixels;
}

}  // namespace

void AddTemplatesResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    ui::AddDialogResource(program, IDD_RAHMEN,
                          {"Rahmen",
                           kSeite,
                           0,
                           0,
                           200,
                           120,
                           "MS Sans Serif",
                           8,
                           {{-1, "STATIC", SS_LEFT, "Bibliothek:", 10, 8, 50, 10},
                            {IDC_RAHMEN_LIB, "COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
                             "", 10, 20, 90, 80},
                            {IDC_RAHMEN_LISTE, "LISTBOX",
                             LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, "", 10, 38, 90, 70},
                            {-1, "STATIC", SS_LEFT, "Breite (mm):", 110, 10, 45, 10},
                            {IDC_RAHMEN_BREITE, "EDIT", kZahl, "", 155, 8, 40, 12},
                            {-1, "STATIC", SS_LEFT,
                             "H\xF6he (mm):",
                             110, 26, 45, 10},
                            {IDC_RAHMEN_HOEHE, "EDIT", kZahl, "", 155, 24, 40, 12},
                            {IDC_RAHMEN_BILD, "STATIC", SS_LEFT, "", 110, 44, 80, 64}}});
    // The two flags choose the rows: the filling has a needle but no width, the border has both,
    // and the border line has just its check box.
    ui::AddDialogResource(
        program, IDD_RAHMEN_FUELLUNG,
        ElementSeite(IDC_RAHMEN_FUELLUNG, "F\xFCllung", "Mit F\xFCllung", true, false));
    ui::AddDialogResource(program, IDD_RAHMEN_RAND,
                          ElementSeite(IDC_RAHMEN_RAND, "Rand", "Mit Satinrand", true, true));
    ui::AddDialogResource(
        program, IDD_RAHMEN_RANDLINIE,
        ElementSeite(IDC_RAHMEN_RANDLINIE, "Randlinie", "Mit Randlinie", false, false));
    // The three option buttons use the ids from IDC_STENCIL_OPTION to IDC_STENCIL_OPTION + 2 and
    // form one group, started by the first. The third stands in a second column to save height.
    // The picture field is an empty static that the template gives no content.
    ui::AddDialogResource(
        program, IDD_STENCIL_AUSWAHL,
        {"Stencilauswahl",
         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
         0,
         0,
         230,
         150,
         "MS Sans Serif",
         8,
         {{IDC_STENCIL_LISTE, "LISTBOX", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, "", 7, 7,
           100, 110},
          {IDC_STENCIL_BILD, "STATIC", SS_LEFT, "", 115, 7, 108, 60},
          {-1, "STATIC", SS_LEFT, "Breite (mm):", 115, 74, 55, 10},
          {IDC_STENCIL_BREITE, "EDIT", kZahl, "", 175, 72, 48, 12},
          {-1, "STATIC", SS_LEFT, "Verschub:", 115, 90, 55, 10},
          {IDC_STENCIL_VERSCHUB, "EDIT", kZahl, "", 175, 88, 48, 12},
          {IDC_STENCIL_OPTION, "BUTTON", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, "Option 1",
           115, 104, 50, 10},
          {IDC_STENCIL_OPTION + 1, "BUTTON", BS_AUTORADIOBUTTON, "Option 2", 115, 114, 50, 10},
          {IDC_STENCIL_OPTION + 2, "BUTTON", BS_AUTORADIOBUTTON, "Option 3", 170, 104, 50, 10},
          {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 115, 130, 50, 14},
          {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 173, 130, 50, 14}}});
    ui::AddDialogResource(program, IDD_HUELLFORM_AUSWAHL,
                          {"H\xFCllformauswahl",
                           WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                           0,
                           0,
                           230,
                           130,
                           "MS Sans Serif",
                           8,
                           {{IDC_HUELLFORM_LISTE, "LISTBOX",
                             LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, "", 7, 7, 90, 100},
                            {IDC_HUELLFORM_BILD, "STATIC", SS_LEFT, "", 105, 7, 118, 100},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 115, 110, 50, 14},
                            {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 173, 110,
                             50, 14}}});
    ui::AddDialogResource(program, IDD_SCHABLONE_ANORDNUNG, AnordnungSeite());
    ui::AddDialogResource(program, IDD_SCHABLONE_TEXT, TextSeite());
    ui::AddDialogResource(program, IDD_SCHABLONE_STICKEREI, StickereiSeite());
    // Static storage keeps the pixel addresses passed on below valid after the return, and the
    // icons are computed once even when the function runs again.
    static const std::array<std::array<uint32_t, 16 * 16>, 4> icons = {
        StickereiIcon(0), StickereiIcon(1), StickereiIcon(2), StickereiIcon(3)};
    // The position in the array pairs an icon with its id, so kStickereiIcons needs an entry for
    // each of the four.
    for (size_t i = 0; i < icons.size(); ++i) {
        gdi::AddIconResource(program, {kStickereiIcons[i], 16, 16, POINT{8, 8}, icons[i].data()});
    }
}
