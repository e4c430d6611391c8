/*
 * Builds the resources of the picture preview and its dialogs in memory and enters them in the
 * program's module. Cursors and button pictures are drawn by code: small shape functions answer,
 * for a pixel position, whether it is black, and DrawCursor or ButtonDib asks them for each pixel.
 * Dialogs and strings are written out as tables. AddPictureUiResources runs the four steps and has
 * to run before anything loads one of these ids from the module.
 */
#include "controls/bilder/PictureUiResources.h"

#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DialogTemplate.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <vector>

namespace {

constexpr int kCursorSize = 32;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

using CursorPixels = std::array<uint32_t, kCursorSize * kCursorSize>;

// A cursor drawn pixel by pixel: `ink` says which pixels are black; each
// gets a white rim so that it shows on dark pictures too.
CursorPixels DrawCursor(const std::function<bool(int, int)>& ink) {
    // Pixels that are neither ink nor next to ink keep this zero, alpha included, and let the
    // picture show through.
    CursorPixels pixels{};
    for (int y = 0; y < kCursorSize; ++y) {
        for (int x = 0; x < kCursorSize; ++x) {
            if (ink(x, y)) {
                pixels[size_t(y * kCursorSize + x)] = kBlack;
                // Without this step the loop below would find the pixel as its own neighbour and
                // turn it white.
                continue;
            }
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // Neighbours may lie outside the square, from -1 to 32, so an ink function
                    // must answer there too, and ink at such a place still gives the edge pixel a
                    // rim.
                    if (ink(x + dx, y + dy)) {
                        pixels[size_t(y * kCursorSize + x)] = kWhite;
                    }
                }
            }
        }
    }
    return pixels;
}

// Works with squared distances and so needs no root. For radius 9 it takes 49 to 81: on the row
// through a centre at x 11 these are the pixels 2 to 4 and 18 to 20. The radius should be at least
// 2, as the inner bound is the square of radius - 2.
bool Ring(int x, int y, int cx, int cy, int radius) {
    const int d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
    return d <= radius * radius && d >= (radius - 2) * (radius - 2);
}

// A magnifier: a ring with a handle towards the lower right, and a sign.
bool Magnifier(int x, int y, int sign) {
    // The ring's last pixel on the diagonal is (17, 17), with 72 of at most 81, so the handle
    // begins at 18 and joins it. The limits on x - y make it three pixels wide.
    const bool handle = x >= 18 && x <= 26 && y >= 18 && y <= 26 && (x - y >= -1 && x - y <= 1);
    // The bar is drawn for either sign and the upright stroke just for a positive one: 1 gives a
    // plus, -1 a minus and 0 an empty lens.
    const bool minus = sign != 0 && y == 11 && x >= 7 && x <= 15;
    const bool plus = sign > 0 && x == 11 && y >= 7 && y <= 15;
    return Ring(x, y, 11, 11, 9) || handle || minus || plus;
}

// Four arrows from the centre (panning); filled centre while dragging.
bool Cross(int x, int y, bool held) {
    const bool bars = (x == 15 && y >= 3 && y <= 27) || (y == 15 && x >= 3 && x <= 27);
    const int ax = x - 15;
    const int ay = y - 15;
    const bool heads = (std::abs(ax) <= 3 - (12 - std::abs(ay)) && std::abs(ay) >= 9 && std::abs(ay) <= 12) ||
                       (std::abs(ay) <= 3 - (12 - std::abs(ax)) && std::abs(ax) >= 9 && std::abs(ax) <= 12);
    const bool centre = held && std::abs(ax) <= 3 && std::abs(ay) <= 3;
    return bars || heads || centre;
}

// A thin cross hair with a gap at the hot spot (measuring).
bool CrossHair(int x, int y) {
    // The gap is five pixels, 13 to 17. The white rim fills its outer ones, so the 3 x 3 pixels
    // around the hot spot stay clear and the measured point can be seen.
    const bool vertical = x == 15 && (y < 13 || y > 17) && y >= 2 && y <= 28;
    const bool horizontal = y == 15 && (x < 13 || x > 17) && x >= 2 && x <= 28;
    return vertical || horizontal;
}

void AddCursors(HINSTANCE program) {
    struct Made {
        UINT id;
        POINT hotSpot;
        CursorPixels pixels;
    };
    // Static, so the cursors are drawn on the first call only and the pixel pointers handed over
    // below stay valid after the return. The hot spots must match the shapes: (15, 15) is the
    // middle of the crosses, (11, 11) the middle of the magnifier's lens.
    static const std::array<Made, 6> cursors = {{
        {IDC_PREVIEW_PAN, {15, 15}, DrawCursor([](int x, int y) { return Cross(x, y, false); })},
        {IDC_PREVIEW_PAN_DRAG, {15, 15}, DrawCursor([](int x, int y) { return Cross(x, y, true); })},
        {IDC_PREVIEW_ZOOM, {11, 11}, DrawCursor([](int x, int y) { return Magnifier(x, y, 0); })},
        {IDC_PREVIEW_ZOOM_IN, {11, 11}, DrawCursor([](int x, int y) { return Magnifier(x, y, 1); })},
        {IDC_PREVIEW_ZOOM_OUT, {11, 11}, DrawCursor([](int x, int y) { return Magnifier(x, y, -1); })},
        {IDC_PREVIEW_LINE, {15, 15}, DrawCursor(CrossHair)},
    }};
    for (const Made& cursor : cursors) {
        gdi::AddCursorResource(program, {cursor.id, kCursorSize, kCursorSize, cursor.hotSpot, cursor.pixels.data()});
    }
}

void AddBitmaps(HINSTANCE program) {
    const std::vector<uint8_t> zoom = ButtonDib([](int x, int y) {
        return Ring(x, y, 6, 6, 5) || (x >= 10 && x <= 14 && x == y);
    });
    // A frame with its diagonals: the whole picture again.
    const std::vector<uint8_t> reset = ButtonDib([](int x, int y) {
        // The frame runs from 2 to 13, and since 2 + 13 is 15, x + y == 15 joins its other two
        // corners. The diagonals leave the corner pixels to the frame.
        const bool frame = (x == 2 || x == 13) && y >= 2 && y <= 13;
        const bool frameRows = (y == 2 || y == 13) && x >= 2 && x <= 13;
        return frame || frameRows || (x == y && x > 2 && x < 13) || (x + y == 15 && x > 2 && x < 13);
    });
    // A ruler: a line with ticks.
    const std::vector<uint8_t> line = ButtonDib([](int x, int y) {
        return (y == 9 && x >= 1 && x <= 14) || ((x == 1 || x == 14) && y >= 5 && y <= 13) ||
               ((x == 5 || x == 10) && y >= 7 && y <= 9);
    });
    gdi::AddBitmapResource(program, IDB_BS_ZOOM_MODE, zoom.data(), zoom.size());
    gdi::AddBitmapResource(program, IDB_BS_RESET_ZOOM, reset.data(), reset.size());
    gdi::AddBitmapResource(program, IDB_BS_LINE_MODE, line.data(), line.size());
}

// Code-page bytes (Windows-1252).
const StringResource kTexte[] = {
    {IDS_FI_OK, "Ok"},
    {IDS_FI_CANCEL, "Abbrechen"},
    {IDS_FI_CAPTION, "Farbintensit\xE4t einstellen"},
    {IDS_FI_BRIGHTNESS, "Helligkeit"},
    {IDS_FI_SATURATION, "S\xE4ttigung"},
    {IDS_FI_TEST, "Test"},
    {IDS_DPI_LABEL, "Aufl\xF6sung (DPI):"},
};

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kReadOnly = kEdit | ES_READONLY;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

// A template gives caption, style, place, size and font, then its controls as id, window class,
// style, text, x, y, width and height. Places are in dialog units, which grow with the font, not
// in pixels. The order of the controls is also the tab order. Labels with -1 cannot be told apart
// by id; other ids have to differ just within one dialog, so 1606 can stand for a check box in two
// of them.
void AddDialogs(HINSTANCE program) {
    // A child without caption or OK button, as it is set into the file dialog. DS_CONTROL lets the
    // Tab key pass between its controls and those of the dialog around it. The controls run from x
    // 287 to 392, which leaves the left part free.
    ui::AddDialogResource(program, IDD_PICTURE_FILE,
                          {"",
                           WS_CHILD | DS_CONTROL | WS_CLIPSIBLINGS,
                           0,
                           0,
                           400,
                           170,
                           "MS Sans Serif",
                           8,
                           {{IDC_PICTURE_PREVIEW, "STATIC", SS_BLACKFRAME, "", 287, 20, 105, 85},
                            {IDC_PF_VORSCHAU, "BUTTON", kCheck, "Vorschau", 287, 108, 105, 10},
                            {IDC_PF_SAVE_IN_DESIGN, "BUTTON", kCheck, "im Muster speichern", 287, 120, 105, 10},
                            {IDC_PF_REDUCE_COLORS, "BUTTON", kCheck, "auf 256 Farben reduzieren", 287, 132, 105, 10},
                            {IDC_PF_LOAD_AT_NEW, "BUTTON", kCheck | BS_MULTILINE,
                             "Automatisch bei neuem Muster aufrufen", 287, 144, 105, 18}}});

    // The right-hand controls end at 205, seven units inside the width of 212. IDOK and IDCANCEL
    // are the standard ids by which a dialog answers Enter and Escape, so they are kept whatever
    // the buttons say.
    ui::AddDialogResource(program, IDD_VORLAGEBILD,
                          {"Vorlagebild Eigenschaften",
                           kModal,
                           0,
                           0,
                           212,
                           192,
                           "MS Sans Serif",
                           8,
                           {{-1, "STATIC", SS_LEFT, "Dateiname:", 7, 7, 60, 8},
                            {IDC_VB_PATH, "EDIT", kEdit, "", 7, 17, 178, 12},
                            {IDC_VB_BROWSE, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "...", 189, 17, 16, 12},
                            {IDC_VB_SAVE_IN_DESIGN, "BUTTON", kCheck, "im Muster speichern", 7, 33, 120, 10},
                            {IDC_PICTURE_PREVIEW, "STATIC", SS_BLACKFRAME, "", 7, 47, 198, 118},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 7, 171, 50, 14},
                            {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 61, 171, 50, 14},
                            {IDC_VB_RELOAD, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Aktualisieren", 155, 171, 50,
                             14}}});

    // The preview fills the top; "Original" (read-only) and "Neu" sit below.
    ui::AddDialogResource(program, IDD_BILD_SKALIERUNG,
                          {"Bild Skalierung",
                           kModal | WS_THICKFRAME,
                           0,
                           0,
                           399,
                           392,
                           "MS Sans Serif",
                           8,
                           {{IDC_PICTURE_PREVIEW, "STATIC", SS_BLACKFRAME, "", 7, 7, 385, 290},
                            {-1, "BUTTON", BS_GROUPBOX, "Original", 7, 301, 150, 64},
                            {IDC_BS_WIDTH_OLD, "EDIT", kReadOnly, "", 13, 313, 40, 12},
                            {-1, "STATIC", SS_CENTER, "x", 55, 315, 8, 8},
                            {IDC_BS_HEIGHT_OLD, "EDIT", kReadOnly, "", 65, 313, 40, 12},
                            {-1, "STATIC", SS_LEFT, "mm", 109, 315, 20, 8},
                            {IDC_BS_DPIX_OLD, "EDIT", kReadOnly, "", 13, 330, 40, 12},
                            {-1, "STATIC", SS_CENTER, "x", 55, 332, 8, 8},
                            {IDC_BS_DPIY_OLD, "EDIT", kReadOnly, "", 65, 330, 40, 12},
                            {-1, "STATIC", SS_LEFT, "dpi", 109, 332, 20, 8},
                            {-1, "STATIC", SS_LEFT, "Messlinie:", 13, 349, 40, 8},
                            {IDC_BS_LINE_OLD, "EDIT", kReadOnly, "", 65, 347, 40, 12},
                            {-1, "STATIC", SS_LEFT, "mm", 109, 349, 20, 8},
                            {-1, "BUTTON", BS_GROUPBOX, "Neu", 163, 301, 150, 64},
                            {IDC_BS_PROPORTIONAL, "BUTTON", kCheck, "proportional", 250, 297, 58, 10},
                            {IDC_BS_WIDTH_NEW, "EDIT", kEdit, "", 169, 313, 40, 12},
                            {-1, "STATIC", SS_CENTER, "x", 211, 315, 8, 8},
                            {IDC_BS_HEIGHT_NEW, "EDIT", kEdit, "", 221, 313, 40, 12},
                            {-1, "STATIC", SS_LEFT, "mm", 265, 315, 20, 8},
                            {IDC_BS_DPIX_NEW, "EDIT", kEdit, "", 169, 330, 40, 12},
                            {-1, "STATIC", SS_CENTER, "x", 211, 332, 8, 8},
                            {IDC_BS_DPIY_NEW, "EDIT", kEdit, "", 221, 330, 40, 12},
                            {-1, "STATIC", SS_LEFT, "dpi", 265, 332, 20, 8},
                            {-1, "STATIC", SS_LEFT, "Messlinie:", 169, 349, 40, 8},
                            {IDC_BS_LINE_NEW, "EDIT", kEdit, "", 221, 347, 40, 12},
                            {-1, "STATIC", SS_LEFT, "mm", 265, 349, 20, 8},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 342, 305, 50, 14},
                            {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Ignorieren", 342, 323, 50, 14},
                            {IDC_BS_RESET_ZOOM, "BUTTON", BS_OWNERDRAW | WS_TABSTOP, "", 7, 371, 16, 16},
                            {IDC_BS_ZOOM_MODE, "BUTTON", BS_OWNERDRAW | WS_TABSTOP, "", 27, 371, 16, 16},
                            {IDC_BS_LINE_MODE, "BUTTON", BS_OWNERDRAW | WS_TABSTOP, "", 47, 371, 16, 16}}});

    // \xE4 is one byte of Windows-1252. A hex escape swallows all hex digits after it, so it works
    // here because a t follows; before a letter from a to f the literal would have to be split.
    ui::AddDialogResource(program, IDD_FARB_INTENSITAET,
                          {"Farb-Intensit\xE4t",
                           kModal,
                           0,
                           0,
                           160,
                           84,
                           "MS Sans Serif",
                           8,
                           {{IDC_FI_BRIGHTNESS_LABEL, "STATIC", SS_CENTER, "Helligkeit", 7, 7, 110, 8},
                            {IDC_FI_BRIGHTNESS_BAR, "SCROLLBAR", SBS_HORZ | WS_TABSTOP, "", 7, 17, 110, 10},
                            {IDC_FI_BRIGHTNESS_VALUE, "STATIC", SS_RIGHT, "+100", 121, 18, 30, 8},
                            {IDC_FI_SATURATION_LABEL, "STATIC", SS_CENTER, "S\xE4ttigung", 7, 33, 110, 8},
                            {IDC_FI_SATURATION_BAR, "SCROLLBAR", SBS_HORZ | WS_TABSTOP, "", 7, 43, 110, 10},
                            {IDC_FI_SATURATION_VALUE, "STATIC", SS_RIGHT, "+100", 121, 44, 30, 8},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "Ok", 7, 63, 45, 14},
                            {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 57, 63, 45, 14},
                            {IDC_FI_TEST, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Test", 107, 63, 45, 14}}});
}

}  // namespace

// A 16 x 16 button picture as a 24-bit packed DIB (rows bottom-up), grey
// face, black where `ink` says.
std::vector<uint8_t> ButtonDib(const std::function<bool(int, int)>& ink) {
    // Rows of a DIB must fill multiples of four bytes. 16 pixels of 3 bytes make 48, so no padding
    // is needed here; another side length could need it.
    constexpr int kSide = 16;
    constexpr int kStride = kSide * 3;
    std::vector<uint8_t> dib(40 + size_t(kStride * kSide), 0);
    // Header size, width and height, in the little-endian order of the platform. The rest of the
    // 40 bytes, apart from the two fields below, stays 0, which means no compression and no colour
    // table, so the pixels begin right after the header.
    const uint32_t header[] = {40, kSide, kSide};
    std::memcpy(dib.data(), header, sizeof(header));
    dib[12] = 1;   // planes
    dib[14] = 24;  // bits per pixel
    for (int y = 0; y < kSide; ++y) {
        // A positive height means that the bottom row comes first: y 15 goes to byte 40 and y 0 to
        // byte 760, in a block of 808.
        uint8_t* row = dib.data() + 40 + size_t((kSide - 1 - y) * kStride);
        for (int x = 0; x < kSide; ++x) {
            const uint8_t value = ink(x, y) ? 0 : 192;
            row[3 * x] = value;
            row[3 * x + 1] = value;
            row[3 * x + 2] = value;
        }
    }
    return dib;
}

void AddPictureUiResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    AddCursors(program);
    AddBitmaps(program);
    gdi::AddStringResources(program, kTexte, std::size(kTexte));
    AddDialogs(program);
}
