/*
 * Computes the pin button's bitmap pixel by pixel instead of loading it from a file, enters it as
 * a resource, and draws owner-drawn pin buttons from it. AddPinBitmap must have run before
 * ZeichnePinKnopf, which otherwise finds no bitmap and draws at most the focus rectangle. The
 * layout made by Pixel and the offsets used for drawing must match.
 */
#include "views/werkzeug/PinKnopf.h"

#include <cstdlib>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/OwnerDrawTypes.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlStyles.h"
#include "shell/welcome/WelcomeWnd.h"

namespace {

// Four large pictures of 24 pixels give the width of 96; the large row starts at 24 and is 24
// high, which gives 48.
constexpr int kBreite = 96;
constexpr int kHoehe = 48;
constexpr COLORREF kFlaeche = RGB(192, 192, 192);
constexpr COLORREF kHell = RGB(255, 255, 255);
constexpr COLORREF kDunkel = RGB(128, 128, 128);
constexpr COLORREF kNadel = RGB(64, 64, 64);
constexpr COLORREF kKopf = RGB(200, 0, 0);

// One picture of the size: index 0 to 3 as in the header.
COLORREF PinPixel(int x, int y, int groesse, int index) {
    // Bit 0 of the index means pressed and bit 1 means pushed in, so index 3 is both.
    const bool gedrueckt = (index & 1) != 0;
    const bool eingesteckt = index >= 2;
    const int rand = groesse - 1;
    // The one-pixel border comes first, so the shifted pin can't paint over it. Light and dark
    // edges change places when pressed, which makes the button look sunken.
    if (x == 0 || y == 0) {
        return gedrueckt ? kDunkel : kHell;
    }
    if (x == rand || y == rand) {
        return gedrueckt ? kHell : kDunkel;
    }
    // A pressed button's picture moves one pixel right and down.
    const int versatz = gedrueckt ? 1 : 0;
    const int px = x - versatz;
    const int py = y - versatz;
    const int mitte = groesse / 2;
    const int kopf = groesse / 5;
    if (eingesteckt) {
        // Seen from above: the head with the needle's shadow below right.
        const int dx = px - mitte;
        const int dy = py - mitte;
        if (dx * dx + dy * dy <= kopf * kopf) {
            return kKopf;
        }
        // For size 20 the head has radius 4 and covers the diagonal up to dx = 2 (4 + 4 <= 16), so
        // the shadow shows from dx = 3 to 7.
        return dx > 0 && dx == dy && dx <= kopf + 3 ? kNadel : kFlaeche;
    }
    // Lying sideways: the head on the left, the needle to the right.
    const int kopfX = groesse / 4 + 1;
    const int dx = px - kopfX;
    const int dy = py - mitte;
    if (dx * dx + dy * dy <= kopf * kopf) {
        return kKopf;
    }
    // For size 20 the head is centred at 6 and reaches 10, so the needle shows from 11 to 16.
    if (std::abs(dy) == 0 && px > kopfX && px < groesse - 3) {
        return kNadel;
    }
    return kFlaeche;
}

COLORREF Pixel(int x, int y) {
    if (y < kPinKlein) {
        // x = 50 falls in picture 2 at column 10. The small row ends at x = 80, and the rest is
        // plain face colour.
        return x < 4 * kPinKlein ? PinPixel(x % kPinKlein, y, kPinKlein, x / kPinKlein) : kFlaeche;
    }
    if (y >= kPinZeileGross) {
        return PinPixel(x % kPinGross, y - kPinZeileGross, kPinGross, x / kPinGross);
    }
    return kFlaeche;
}

}  // namespace

void AddPinBitmap() {
    const std::vector<uint8_t> dib = MakePackedDib24(kBreite, kHoehe, Pixel);
    gdi::AddBitmapResource(gdi::ModuleHandle(gdi::kProgramModule), IDB_PIN, dib.data(), dib.size());
}

void ZeichnePinKnopf(const DRAWITEMSTRUCT& item, int groesse, int zeile, bool immerAnzeigen) {
    CDC* dc = CDC::FromHandle(item.hDC);
    if (dc == nullptr) {
        return;
    }
    CRect fokus(item.rcItem);
    fokus.DeflateRect(2, 2);
    // A pure focus change draws only the rectangle. DrawFocusRect inverts pixels, so a second call
    // at the same place removes the first one.
    if ((item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) == 0) {
        if ((item.itemAction & ODA_FOCUS) != 0) {
            dc->DrawFocusRect(&fokus);
        }
        return;
    }
    CBitmap bild;
    if (bild.Attach(
            ::LoadBitmap(gdi::ModuleHandle(gdi::kProgramModule), MAKEINTRESOURCE(IDB_PIN)))) {
        // With size 24, pressed and flag set, x is 24 + 48 = 72, the fourth picture.
        const int x = groesse * ((item.itemState & ODS_SELECTED) != 0 ? 1 : 0) +
                      2 * groesse * (immerAnzeigen ? 1 : 0);
        CDC speicher;
        speicher.CreateCompatibleDC(dc);
        CBitmap* alt = speicher.SelectObject(&bild);
        dc->BitBlt(item.rcItem.left, item.rcItem.top, groesse, groesse, &speicher, x, zeile,
                   SRCCOPY);
        // The bitmap must be out of the memory context before bild deletes it at the end of the
        // block.
        speicher.SelectObject(alt);
    }
    if ((item.itemState & ODS_FOCUS) != 0) {
        dc->DrawFocusRect(&fokus);
    }
}
