// The numeric box's spin arrows: two auto-repeat buttons beside the box
// whose presses step the value, drawn from bitmaps built here.

#include "controls/AutoRepeatButton.h"
#include "controls/ControlNotices.h"
#include "controls/ParaEditBox.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DibSection.h"

#include <array>
#include <cstring>

namespace {

// The six colours of the arrow images.
enum Farbe : BYTE {
    // The values index kPalette and go into the image bits as 4-bit numbers, so both lists must
    // keep the same order and hold at most 16 entries.
    kSchwarz = 0,
    kWeiss = 1,
    kGrau = 2,
    kHellgrau = 3,
    kPfeil = 4,
    kPfeilFokus = 5
};
const RGBQUAD kPalette[6] = {{0, 0, 0, 0},       {255, 255, 255, 0}, {127, 127, 127, 0},
                             {192, 192, 192, 0}, {0, 0, 0, 0},       {0, 0, 0, 0}};

constexpr int kW = CParaEditBox::kArrowWidth;
constexpr int kH = CParaEditBox::kArrowHeight;
// The arrow's middle column and the width of its stem.
constexpr int kMitte = 6;
// Counted to each side of the middle column: 1 gives 3 pixels.
constexpr int kSchaft = 1;

using Pixel = std::array<std::array<BYTE, kW>, kH>;  // rows from the top

// The shift must keep the arrow inside the image. Unshifted it covers rows 2 to 8 and columns 2 to
// 10; shifted by 1 and 1 it reaches row 9 and column 11, still within 12 rows of 14.
void Pfeil(Pixel& p, bool up, BYTE farbe, int dx, int dy) {
    // Seen from the tip: rows of 1, 3, 5, 7 and 9 pixels, then a 3-pixel stem.
    for (int i = 0; i < 7; ++i) {
        const int half = i < 5 ? i : kSchaft;
        const int row = up ? 2 + i : 8 - i;
        for (int x = kMitte - half; x <= kMitte + half; ++x) {
            p[size_t(row + dy)][size_t(x + dx)] = farbe;
        }
    }
}

Pixel Bild(int kind, bool up) {
    Pixel p;
    for (auto& row : p) {
        row.fill(kHellgrau);
    }
    if (kind == 1) {
        // Pressed: the light falls the other way and the arrow sinks in.
        for (int x = 0; x < kW; ++x) {
            p[0][size_t(x)] = kGrau;
            p[kH - 1][size_t(x)] = kWeiss;
        }
        for (int y = 0; y < kH; ++y) {
            p[size_t(y)][0] = kGrau;
            p[size_t(y)][kW - 1] = kWeiss;
        }
        Pfeil(p, up, kPfeilFokus, 1, 1);
        return p;
    }
    for (int x = 0; x < kW; ++x) {
        p[0][size_t(x)] = kWeiss;
    }
    for (int y = 0; y < kH; ++y) {
        p[size_t(y)][0] = kWeiss;
    }
    // The grey edges come after the white ones and take over the shared corners; the bottom rows
    // start at column 1 so that the white left edge runs down to the last row.
    for (int y = 0; y < kH; ++y) {
        p[size_t(y)][kW - 2] = kGrau;
        p[size_t(y)][kW - 1] = kGrau;
    }
    for (int x = 1; x < kW; ++x) {
        p[kH - 2][size_t(x)] = kGrau;
        p[kH - 1][size_t(x)] = kGrau;
    }
    Pfeil(p, up, kind == 2 ? kPfeilFokus : kPfeil, 0, 0);
    return p;
}

}  // namespace

void CParaEditBox::ArrowBits(int kind, bool up, BYTE bits[kArrowHeight * kArrowRowBytes]) {
    const Pixel p = Bild(kind, up);
    // Pixels are or-ed in half a byte at a time, so the buffer must start at zero; 14 pixels fill
    // 7 bytes and the eighth pads the row to the multiple of 4 a DIB needs.
    std::memset(bits, 0, size_t(kArrowHeight * kArrowRowBytes));
    for (int y = 0; y < kH; ++y) {
        BYTE* row = bits + (kH - 1 - y) * kArrowRowBytes;  // bottom-up
        for (int x = 0; x < kW; ++x) {
            const BYTE value = p[size_t(y)][size_t(x)];
            row[x / 2] |= BYTE((x % 2) == 0 ? value << 4 : value);
        }
    }
}

void CParaEditBox::CreateArrows(BOOL atRight, WORD repeatRate) {
    // Taken over even when the arrows exist already; PlaceArrows uses the side at the next move.
    m_bArrowsRight = atRight;
    if (m_pUpArrow != nullptr || m_pDownArrow != nullptr) {
        return;
    }
    // BITMAPINFO itself has room for one colour only, so the header is followed here by all six,
    // and the header's colour count of 6 keeps GDI from reading a full table of 16.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[6];
    } info{};
    info.header = {40, kW, kH, 1, 4, BI_RGB, DWORD(kH * kArrowRowBytes), 0, 0, 6, 6};
    std::memcpy(info.colours, kPalette, sizeof kPalette);
    const auto* bitmapInfo = reinterpret_cast<const BITMAPINFO*>(&info);

    CDC* dc = GetDC();
    HBITMAP images[2][3] = {};
    for (int arrow = 0; arrow < 2; ++arrow) {
        for (int kind = 0; kind < 3; ++kind) {
            BYTE bits[kArrowHeight * kArrowRowBytes];
            ArrowBits(kind, arrow == 0, bits);
            images[arrow][kind] =
                ::CreateDIBitmap(dc != nullptr ? dc->GetSafeHdc() : nullptr, &info.header, CBM_INIT,
                                 bits, bitmapInfo, DIB_RGB_COLORS);
        }
    }
    if (dc != nullptr) {
        ReleaseDC(dc);
    }

    CRect rect;
    GetWindowRect(&rect);
    CWnd* parent = GetParent();
    if (parent != nullptr) {
        parent->ScreenToClient(&rect);
    }
    // One pixel stays free between box and arrow: for a box from 100 to 160 the arrow starts at
    // 161 on the right, or at 85 on the left and ends before 99. PlaceArrows must use the same
    // offsets.
    const int x = atRight ? rect.right + 1 : rect.left - 15;
    auto make = [&](WORD id, int y, HBITMAP* image) {
        BitmapButtonParams params;
        params.id = id;
        params.style = WS_CHILD | WS_VISIBLE;
        params.x = WORD(x);
        params.y = WORD(y);
        params.parent = parent;
        params.normalImage = reinterpret_cast<UINT_PTR>(image[0]);
        params.pressedImage = reinterpret_cast<UINT_PTR>(image[1]);
        params.focusedImage = reinterpret_cast<UINT_PTR>(image[2]);
        params.repeatRate = repeatRate;
        auto* button = new CAutoRepeatButton(params);
        button->SetTarget(this);
        button->SetFocusBackAfterClick(TRUE);
        return button;
    };
    // The control ids are the very requests Validate compares with, kStepDown and kStepUp.
    m_pDownArrow = make(WORD(kStepDown), rect.bottom - 12, images[1]);
    m_pUpArrow = make(WORD(kStepUp), rect.top - 1, images[0]);
}

void CParaEditBox::PlaceArrows() {
    if (m_pUpArrow == nullptr || m_pDownArrow == nullptr || m_pUpArrow->m_hWnd == nullptr ||
        m_pDownArrow->m_hWnd == nullptr) {
        return;
    }
    CRect rect;
    GetWindowRect(&rect);
    if (CWnd* parent = GetParent(); parent != nullptr) {
        parent->ScreenToClient(&rect);
    }
    const int x = m_bArrowsRight ? rect.right + 1 : rect.left - 15;
    CRect up;
    m_pUpArrow->GetWindowRect(&up);
    CRect down;
    m_pDownArrow->GetWindowRect(&down);
    m_pUpArrow->MoveWindow(x, rect.top - 1, up.Width(), up.Height());
    m_pDownArrow->MoveWindow(x, rect.bottom - 12, down.Width(), down.Height());
}
