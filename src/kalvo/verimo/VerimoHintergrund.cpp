// A packed DIB as the background of the realistic picture, once or tiled,
// at the print resolution of the library's profile.

#include <algorithm>
#include <cstdlib>

#include "geometry/GeoMath.h"
#include "kalvo/Kalvo.h"
#include "kalvo/frame/KalvoApp.h"
#include "kalvo/verimo/VerimoDaten.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"

namespace {

// Dots per inch where the profile has no usable value.
constexpr int kStandardAufloesung = 150;
// A size of n pixels at d dots per inch is n * 254 / d tenths of a millimetre: 300 pixels at 150
// dpi give 508.
constexpr double kZehntelMmProZoll = 254.0;

// A value below 1 falls back to the default, so the callers can divide by the result.
int Aufloesung(const char* key) {
    const int wert = int(KalvoApp().GetProfileInt("Druck Einstellung", key, kStandardAufloesung));
    return wert < 1 ? kStandardAufloesung : wert;
}

// The smallest odd whole number not below n.
int Ungerade(int n) {
    // An odd count leaves one tile in the middle, which the centring in DrawBackgroundDIB relies
    // on; 6 becomes 7, 7 stays.
    return n % 2 == 0 ? n + 1 : n;
}

// Where the tiles go, in picture pixels.
struct Kacheln {
    int x0 = 0;
    int y0 = 0;
    int pw = 0;
    int ph = 0;
    int nx = 1;
    int ny = 1;
    POINT versatz{0, 0};  // added to every tile
};

}  // namespace

// Returns 0 only for a null dib; the other early exits return 1 although nothing was drawn.
int CVerimo::DrawBackgroundDIB(HDC device, void* dib, HPALETTE /*palette*/, CRect rechteck1,
                               CRect rechteck2, CRect rechteck3, double skala,
                               unsigned short kachelnX, unsigned short kachelnY, CPoint versatz,
                               CPoint verschiebung, CRect* ergebnis, int option1, int option2,
                               KalvoAbbruch abbruch) {
    KALVO_MODUL;
    if (dib == nullptr) {
        return 0;
    }
    auto* header = static_cast<const BITMAPINFOHEADER*>(dib);
    const void* bits = DIBBits(header);
    const int breite = header->biWidth;
    // A top-down DIB has a negative height; only the size matters here, as StretchDIBits reads the
    // row order from the header itself.
    const int hoehe = std::abs(header->biHeight);
    if (m_p == nullptr || !m_p->HatBild() || bits == nullptr || breite <= 0 || hoehe <= 0) {
        return 1;
    }
    VerimoDaten& v = *m_p;
    const POINT groesse{RoundToInt(breite * kZehntelMmProZoll / Aufloesung("ResolutionX")),
                        RoundToInt(hoehe * kZehntelMmProZoll / Aufloesung("ResolutionY"))};

    const POINT r2a = v.Abbilden(rechteck2.TopLeft());
    const POINT r2b = v.Abbilden(rechteck2.BottomRight());
    const POINT r3a = v.Abbilden(rechteck3.TopLeft());
    const POINT r1a = v.Abbilden(rechteck1.TopLeft());
    const POINT r1b = v.Abbilden(rechteck1.BottomRight());
    // Abbilden moves points by the origins as well as scaling them, so a length is the difference
    // to the mapped zero point: if 0 lands on 40 and the far edge on 140, the tile is 100 pixels
    // wide.
    const POINT null = v.Abbilden(POINT{0, 0});
    const POINT g = v.Abbilden(groesse);
    const POINT o = v.Abbilden(versatz);
    Kacheln k;
    k.pw = g.x - null.x;
    k.ph = std::abs(g.y - null.y);
    const POINT off{o.x - null.x, o.y - null.y};
    const int w1 = std::abs(r1b.x - r1a.x);
    const int h1 = std::abs(r1b.y - r1a.y);
    const int h2 = std::abs(r2b.y - r2a.y);
    POINT versatz2{r2a.x - r3a.x, r2a.y - r3a.y};

    // Several tiles, or option2, start at the corner of rechteck1. A single tile is centred
    // instead: with w1 = 400 and pw = 100 it begins 150 pixels in. Without option1 the vertical
    // centre comes from the scaled height of rechteck2, not from rechteck1.
    if (int(kachelnX) * int(kachelnY) != 1 || option2 != 0) {
        k.x0 = r1a.x + (option2 != 0 ? 0 : off.x);
        k.y0 = r1a.y + (option2 != 0 ? 0 : off.y);
    } else {
        k.x0 = r1a.x + off.x + w1 / 2 - k.pw / 2;
        k.y0 = option1 != 0 ? r1a.y + off.y + h1 / 2 - k.ph / 2
                            : r1a.y + off.y + RoundToInt(h2 * skala) / 2 - k.ph / 2;
    }
    versatz2 = {RoundToInt(versatz2.x * skala), RoundToInt(versatz2.y * skala)};
    // Reports the first tile in picture pixels, without verschiebung, which only shifts the
    // drawing. With option2 the caller's rectangle stays untouched.
    if (option2 == 0 && ergebnis != nullptr) {
        *ergebnis = CRect(k.x0 + versatz2.x, k.y0 + versatz2.y, k.x0 + versatz2.x + k.pw,
                          k.y0 + versatz2.y + k.ph);
    }
    k.versatz = {versatz2.x + verschiebung.x, versatz2.y + verschiebung.y};
    if (option2 != 0) {
        // Tiles of no size cannot be counted.
        if (k.pw <= 0 || k.ph <= 0) {
            return 1;
        }
        // The two extra tiles cover the edges and the shift below puts the middle tile on the
        // centre. With kachelnX = 1, w1 = 400 and pw = 100 the count is 6, made 7, and x0 moves by
        // 200 - 300 - 50 = -150: the tiles span -150 to 550 and the fourth covers 150 to 250.
        k.nx = Ungerade(kachelnX * w1 / k.pw + 2);
        k.ny = Ungerade(kachelnY * h1 / k.ph + 2);
        k.x0 += kachelnX * w1 / 2 - k.pw * ((k.nx + 1) / 2 - 1) - k.pw / 2;
        k.y0 += kachelnY * h1 / 2 - k.ph * ((k.ny + 1) / 2 - 1) - k.ph / 2;
    }

    CDC speicher;
    speicher.CreateCompatibleDC(CDC::FromHandle(device));
    CBitmap bitmap;
    // Made compatible with the device, not with the memory DC: a new memory DC holds a monochrome
    // bitmap, and the tiles would lose their colours.
    bitmap.CreateCompatibleBitmap(CDC::FromHandle(device), v.breite, v.hoehe);
    CBitmap* alteBitmap = speicher.SelectObject(&bitmap);
    speicher.SetMapMode(MM_TEXT);
    speicher.SetViewportOrg(0, 0);
    speicher.SetWindowOrg(0, 0);
    CBrush weiss;
    weiss.CreateSolidBrush(RGB(255, 255, 255));
    CPen stift;
    stift.CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    CBrush* alterPinsel = speicher.SelectObject(&weiss);
    CPen* alterStift = speicher.SelectObject(&stift);
    // White shows wherever no tile reaches; the earlier picture is not carried over into this
    // bitmap.
    speicher.Rectangle(0, 0, v.breite + 1, v.hoehe + 1);
    for (int c = 0; c < k.nx; ++c) {
        for (int r = 0; r < k.ny; ++r) {
            // A false answer skips just this tile: the callback is asked again for the next one,
            // and the tiles already drawn still reach the picture.
            if (abbruch != nullptr && !abbruch(0)) {
                continue;
            }
            StretchDIBits(speicher.GetSafeHdc(), k.x0 + c * k.pw + k.versatz.x,
                          k.y0 + r * k.ph + k.versatz.y, k.pw, k.ph, 0, 0, breite, hoehe, bits,
                          reinterpret_cast<const BITMAPINFO*>(header), DIB_RGB_COLORS, SRCCOPY);
        }
    }
    // The old objects go back in first: GDI cannot delete a selected object, and GetDIBits needs a
    // bitmap that is not selected into a DC.
    speicher.SelectObject(alterStift);
    speicher.SelectObject(alterPinsel);
    speicher.SelectObject(alteBitmap);
    // The memory bitmap is read back at the picture's depth; a palette-mode
    // picture has no such reading and keeps its pixels.
    if (v.palettenModus == 0) {
        // Replaces the whole picture, so a background drawn after stitches or sequins wipes them
        // out.
        GetDIBits(speicher.GetSafeHdc(), bitmap, 0, UINT(v.hoehe), v.bild.data(),
                  v.bildInfo.Info(), DIB_RGB_COLORS);
    }
    return 1;
}
