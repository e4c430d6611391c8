// The page icons of the template kinds (a ribbon, a border, a single motif)
// that the template view gives its frame. Drawn here, registered with the
// program's resources the first time a view asks for one.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/gdi/Resources.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/app/FrameWnd.h"
#include "views/schablone/SchabloneView.h"

namespace {

constexpr int kGroesse = 32;
using Bild = std::array<uint32_t, kGroesse * kGroesse>;

constexpr uint32_t kLeer = 0x00000000u;
constexpr uint32_t kRand = 0xFF202020u;
constexpr uint32_t kStoff = 0xFFF0E8D0u;
constexpr uint32_t kFaden = 0xFF1060B0u;

// A ribbon: a band across with three cells, each with a stitched line.
uint32_t BaendchenPixel(int x, int y) {
    if (y < 10 || y > 21 || x < 1 || x > 30) {
        return kLeer;
    }
    if (y == 10 || y == 21 || x == 1 || x == 30 || x == 11 || x == 20) {
        return kRand;
    }
    return y == 16 && x % 10 > 2 && x % 10 < 9 ? kFaden : kStoff;
}

// A border: a frame of fabric around an empty middle, stitched all round.
uint32_t BordurePixel(int x, int y) {
    const int rand = std::min(std::min(x, y), std::min(kGroesse - 1 - x, kGroesse - 1 - y));
    if (rand < 2) {
        return kLeer;
    }
    if (rand == 2 || rand == 9) {
        return kRand;
    }
    if (rand > 9) {
        return kLeer;
    }
    return rand == 6 && (x + y) % 3 != 0 ? kFaden : kStoff;
}

// A single motif: a round patch with a stitched ring.
uint32_t EinzelmotivPixel(int x, int y) {
    const double r = std::hypot(x + 0.5 - kGroesse / 2.0, y + 0.5 - kGroesse / 2.0);
    if (r > 14.0) {
        return kLeer;
    }
    if (r > 13.0) {
        return kRand;
    }
    return r > 7.0 && r < 9.0 ? kFaden : kStoff;
}

Bild Zeichne(uint32_t (*pixel)(int, int)) {
    Bild bild{};
    for (int y = 0; y < kGroesse; ++y) {
        for (int x = 0; x < kGroesse; ++x) {
            bild[size_t(y * kGroesse + x)] = pixel(x, y);
        }
    }
    return bild;
}

HINSTANCE Programm() {
    return gdi::ModuleHandle(gdi::kProgramModule);
}

void AddSeitenIcons() {
    static const bool added = [] {
        static const Bild baendchen = Zeichne(&BaendchenPixel);
        static const Bild bordure = Zeichne(&BordurePixel);
        static const Bild motiv = Zeichne(&EinzelmotivPixel);
        const POINT mitte{kGroesse / 2, kGroesse / 2};
        gdi::AddIconResource(Programm(), {UINT(CSchabloneView::kIconBaendchen), kGroesse, kGroesse,
                                          mitte, baendchen.data()});
        gdi::AddIconResource(Programm(), {UINT(CSchabloneView::kIconBordure), kGroesse, kGroesse,
                                          mitte, bordure.data()});
        gdi::AddIconResource(Programm(), {UINT(CSchabloneView::kIconEinzelmotiv), kGroesse,
                                          kGroesse, mitte, motiv.data()});
        return true;
    }();
    (void)added;
}

// One handle per icon for the whole run, as shared resource icons are.
HICON SeitenIcon(int id) {
    static HICON baendchen = nullptr;
    static HICON bordure = nullptr;
    static HICON motiv = nullptr;
    HICON* icon = id == CSchabloneView::kIconBaendchen     ? &baendchen
                  : id == CSchabloneView::kIconBordure     ? &bordure
                  : id == CSchabloneView::kIconEinzelmotiv ? &motiv
                                                           : nullptr;
    if (icon == nullptr) {
        return nullptr;
    }
    if (*icon == nullptr) {
        AddSeitenIcons();
        *icon = LoadIcon(Programm(), MAKEINTRESOURCE(id));
    }
    return *icon;
}

}  // namespace

void CSchabloneView::SetzeSeitenIcon() {
    CFrameWnd* rahmen = GetParentFrame();
    if (rahmen == nullptr || rahmen->m_hWnd == nullptr) {
        return;
    }
    rahmen->SendMessage(WM_SETICON, ICON_BIG,
                        reinterpret_cast<LPARAM>(SeitenIcon(GetSeitenIcon())));
}
