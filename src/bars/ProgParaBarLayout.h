#pragma once
// The slot layouts of the stitch-programming bar as plain data: for each
// layout kind (an input command, the laser layout 33201 or the manual layout
// 32865) and machine kind the 43 slots with their ids, styles and images or
// widths. The bar writes them into its tool bar; the tests compare them.

#include <array>

#include "platform/ui/bars/ToolBar.h"

// The layout kinds besides the input commands.
constexpr UINT kProgLayoutManuell = 32865;
constexpr UINT kProgLayoutLaser = 33201;

constexpr int kProgBarSlotAnzahl = 43;

// One slot: a button (style TBBS_BUTTON, maybe TBBS_DROPDOWN, image index),
// a separator (TBBS_SEPARATOR, width in small-button pixels; a control's
// slot carries the control's id) or a hidden separator of width 0.
struct ProgBarSlot {
    UINT id = 0;
    UINT style = TBBS_SEPARATOR | TBBS_HIDDEN;
    int image = 0;
    bool operator==(const ProgBarSlot&) const = default;
};
using ProgBarSlots = std::array<ProgBarSlot, kProgBarSlotAnzahl>;

// What else of the element input context and the design decides a layout.
struct ProgBarLage {
    int randArt = 0;       // border kind 0 ... 6
    int teilung = 0;       // division kind 0 ... 5
    bool sonderstichAutomatik = false;  // line input: the sequin automatic is on
    bool verzahnung = false;  // outer contour on a complex fill with interlock lines
    bool kKopf = false;       // manual: the K head is the head type
    bool drehzahl = false;    // manual: the design has speed functions
    int betriebsart = 0;      // manual: the design's operating mode
};

// The bitmap a layout's buttons show: 203 for the manual and laser layouts
// and the input-type flyout, 205 for the element layouts and the other flyouts.
constexpr UINT kProgBitmapManuell = 203;
constexpr UINT kProgBitmapElement = 205;
UINT ProgBarBitmap(UINT layoutArt);

// The whole layout; an unknown kind gives 43 hidden separators.
ProgBarSlots ProgBarLayout(UINT layoutArt, int maschinenArt, const ProgBarLage& lage);
// Slots 12 to 16 for the border kind, 18 to 22 for the division kind.
void ProgBarRandFelder(ProgBarSlots& belegung, int randArt);
void ProgBarTeilungFelder(ProgBarSlots& belegung, int teilung);

// The image of the input-type button for an input command (0 for manual
// input and every other command).
int GetEingabeartBild(UINT command);
// The images of the division button by division kind and of the border
// button by border kind; the flyout command of each kind.
int TeilungBild(int teilung);
int RandBild(int randArt);
