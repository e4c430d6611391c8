#include "platform/gdi/DeviceCaps.h"

#include "platform/gdi/DC.h"

#include <array>

namespace {

// Millimetres of the screen: its pixels at 96 dpi.
constexpr int kMillimetresPer10Inch = 254;
constexpr int kScreenWidthMm = (gdi::kScreenWidth * kMillimetresPer10Inch + 480) / 960;
constexpr int kScreenHeightMm = (gdi::kScreenHeight * kMillimetresPer10Inch + 480) / 960;

// The classic grey scheme: 3-D faces light grey (192), shadows dark grey
// (128), highlights white, text black, selections dark blue.
constexpr std::array<COLORREF, COLOR_MENUBAR + 1> kSysColors = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(0, 128, 128),    // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
    RGB(192, 192, 192),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(0, 0, 0),        // COLOR_3DDKSHADOW
    RGB(223, 223, 223),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(0, 0, 0),        // 25: unused
    RGB(0, 0, 255),      // COLOR_HOTLIGHT
    RGB(16, 132, 208),   // COLOR_GRADIENTACTIVECAPTION
    RGB(181, 181, 181),  // COLOR_GRADIENTINACTIVECAPTION
    RGB(0, 0, 128),      // COLOR_MENUHILIGHT
    RGB(192, 192, 192),  // COLOR_MENUBAR
};

}  // namespace

int CDC::GetDeviceCaps(int nIndex) const {
    switch (nIndex) {
        case DRIVERVERSION:
            return 0x4000;
        case TECHNOLOGY:
            return DT_RASDISPLAY;
        case HORZSIZE:
            return kScreenWidthMm;
        case VERTSIZE:
            return kScreenHeightMm;
        case HORZRES:
        case DESKTOPHORZRES:
            return gdi::kScreenWidth;
        case VERTRES:
        case DESKTOPVERTRES:
            return gdi::kScreenHeight;
        case BITSPIXEL:
            return 32;
        case PLANES:
            return 1;
        case NUMBRUSHES:
        case NUMPENS:
        case NUMCOLORS:
            return -1;  // more than a palette holds
        case NUMFONTS:
            return 0;
        case RASTERCAPS:
            return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT |
                   RC_FLOODFILL | RC_STRETCHDIB;
        case ASPECTX:
        case ASPECTY:
            return 36;
        case ASPECTXY:
            return 51;
        case LOGPIXELSX:
        case LOGPIXELSY:
            return gdi::kScreenDpi;
        case SIZEPALETTE:
        case NUMRESERVED:
            return 0;
        case COLORRES:
            return 24;
        case VREFRESH:
            return 60;
        default:
            return 0;
    }
}

int GetDeviceCaps(HDC hDC, int nIndex) {
    const CDC* dc = CDC::FromHandle(hDC);
    return dc != nullptr ? dc->GetDeviceCaps(nIndex) : 0;
}

UINT GetSystemPaletteEntries(HDC /*hDC*/, UINT /*iStartIndex*/, UINT /*nEntries*/,
                             PALETTEENTRY* /*lppe*/) {
    return 0;
}

UINT GetSystemPaletteUse(HDC /*hDC*/) {
    return SYSPAL_STATIC;
}

COLORREF GetSysColor(int nIndex) {
    if (nIndex < 0 || nIndex >= int(kSysColors.size())) {
        return RGB(0, 0, 0);
    }
    return kSysColors[size_t(nIndex)];
}
