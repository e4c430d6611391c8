// The realistic renderer: its shades, its picture and the copies of the
// picture into a device context.

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "common/Farbmodell.h"
#include "geometry/GeoMath.h"
#include "kalvo/Kalvo.h"
#include "kalvo/frame/KalvoApp.h"
#include "kalvo/verimo/VerimoDaten.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Mapping.h"

namespace {

// Strengths of the seven shades at normal brightness: 0..3 lightened,
// 4..6 darkened; brightness moves them all one way.
constexpr double kAufhellen[4] = {0.45, 0.32, 0.18, 0.03};
// Indexed with k - 4, so together with kAufhellen the table covers shades 0 to 6.
constexpr double kAbdunkeln[3] = {0.07, 0.18, 0.28};
// Initial reservation for the point list, not a limit on it.
constexpr unsigned short kErsteKapazitaet = 10000;
// Empty pixels of a transparent picture are white, so no shade may be.
constexpr BYTE kWeissGesperrt = 254;

// RGBQUAD stores blue first, whereas COLORREF has red in its low byte.
RGBQUAD AlsQuad(COLORREF c) {
    return {GetBValue(c), GetGValue(c), GetRValue(c), 0};
}

// Moves value toward 255 and saturation toward 0 by the share v. With v = 0.45, value 100 gains 70
// and becomes 170, and saturation 200 drops to 110.
CHSV Aufhellen(CHSV hsv, double v) {
    hsv.m_Value = BYTE(std::min(255, hsv.m_Value + RoundToInt((255 - hsv.m_Value) * v)));
    hsv.m_Saturation = BYTE(std::max(0, hsv.m_Saturation - RoundToInt(hsv.m_Saturation * v)));
    return hsv;
}

// The reverse of Aufhellen: value falls toward 0 and saturation rises toward 255, each by the
// share v of the distance left.
CHSV Abdunkeln(CHSV hsv, double v) {
    hsv.m_Value = BYTE(std::max(0, hsv.m_Value - RoundToInt(hsv.m_Value * v)));
    hsv.m_Saturation =
        BYTE(std::min(255, hsv.m_Saturation + RoundToInt((255 - hsv.m_Saturation) * v)));
    return hsv;
}

// Shade k of a colour: lightened or darkened by its strength, the hue kept.
CHSV Schattierung(const CHSV& hsv, int k, double d) {
    // Brightness can turn a light shade dark. At d = -0.5, shade 0 gets 0.45 - 0.5 = -0.05 and is
    // darkened by 0.05, while shade 4 is darkened by 0.57.
    if (k < 4) {
        const double s = std::clamp(d + kAufhellen[k], -1.0, 1.0);
        return s > 0 ? Aufhellen(hsv, s) : Abdunkeln(hsv, -s);
    }
    const double s = std::clamp(kAbdunkeln[k - 4] - d, -1.0, 1.0);
    return s >= 0 ? Abdunkeln(hsv, s) : Aufhellen(hsv, -s);
}

// Fills the table with one run of shades per colour; colour 0, the background, takes only the
// first slot. The mode, transparency and repeat colour must already be set in v.
void BaueSchattenTabelle(VerimoDaten& v, const unsigned long* farben, short helligkeit) {
    // A brightness of 100 gives d = 0 and so the plain strengths; 150 gives 0.5 and 50 gives -0.5.
    const double d = helligkeit * 0.01 - 1.0;
    v.schatten.fill(RGBQUAD{0, 0, 0, 0});
    v.schatten[0] = AlsQuad(COLORREF(farben[0]));
    for (int f = 1; f < kVerimoFarben; ++f) {
        CHSV hsv;
        hsv.FromRGB(f == kVerimoRapportFarbe ? v.rapportFarbe : COLORREF(farben[f]));
        for (int k = 0; k < kVerimoSchattierungen; ++k) {
            RGBQUAD q = AlsQuad(Schattierung(hsv, k, d).ToRGB());
            // Pure white marks an empty pixel for BaueMaske, so a white shade gives up one step of
            // blue.
            if (q.rgbBlue == 255 && q.rgbGreen == 255 && q.rgbRed == 255) {
                q.rgbBlue = kWeissGesperrt;
            }
            v.schatten[size_t(f * kVerimoSchattierungen + k)] = q;
        }
    }
    // Index 0 must be white here, since the AND copy in SetToDevice leaves the device unchanged
    // only under white.
    if (v.palettenModus != 0 && v.transparent != 0) {
        v.schatten[0] = RGBQUAD{255, 255, 255, 0};
    }
}

void FuelleBildInfo(VerimoDaten& v) {
    v.bildInfo = VerimoBildInfo{};
    BITMAPINFOHEADER& h = v.bildInfo.header;
    // Size in bytes of a BITMAPINFOHEADER. The positive height below makes the picture bottom-up,
    // with the lowest row first in memory.
    h.biSize = 40;
    h.biWidth = v.breite;
    h.biHeight = v.hoehe;
    h.biPlanes = 1;
    h.biBitCount = v.palettenModus != 0 ? 8 : 24;
    if (v.palettenModus != 0) {
        std::copy_n(v.schatten.begin(), 256, v.bildInfo.farben);
        if (v.transparent != 0) {
            // The mask uses index 255 for empty pixels, and black there lets the OR copy leave the
            // device alone. Index 0, which is white, marks the drawn ones.
            v.bildInfo.farben[255] = RGBQUAD{0, 0, 0, 0};
        }
    }
}

// The picture and the mask, or neither when they would be too large.
bool ErzeugeBilder(VerimoDaten& v) {
    const int64_t pixel = int64_t(v.breite) * v.hoehe;
    if (v.breite <= 0 || v.hoehe <= 0 || pixel > kVerimoMaxPixel) {
        return false;
    }
    // Rows need no padding, because Init has already rounded the width to a multiple of four.
    const size_t bytes = size_t(pixel) * (v.palettenModus != 0 ? 1 : 3);
    const BYTE leer = v.palettenModus != 0 ? 0 : 255;
    try {
        v.bild.assign(bytes, leer);
        if (v.transparent != 0) {
            v.maske.assign(bytes, leer);
        }
        v.punkte.reserve(kErsteKapazitaet);
    } catch (const std::bad_alloc&) {
        // Some buffers may already be filled at this point; Init empties them and sets the size to
        // 0.
        return false;
    }
    return true;
}

// Where the picture is pure white (index 0), the device stays as it was.
void BaueMaske(VerimoDaten& v) {
    // Mask bytes are palette indices in this mode: 0 shows as white for a drawn pixel and 255 as
    // black for an empty one. The true colour branch below writes white and black directly, so its
    // values are the other way round.
    if (v.palettenModus != 0) {
        for (size_t i = 0; i < v.bild.size(); ++i) {
            v.maske[i] = v.bild[i] != 0 ? 0 : 255;
        }
        return;
    }
    for (size_t i = 0; i + 2 < v.bild.size(); i += 3) {
        const bool leer = v.bild[i] == 255 && v.bild[i + 1] == 255 && v.bild[i + 2] == 255;
        const BYTE m = leer ? 0 : 255;
        v.maske[i] = v.maske[i + 1] = v.maske[i + 2] = m;
    }
}

}  // namespace

// Maps a logical point to the device by the values from SetScaling. MulDiv multiplies in 64 bits
// and rounds. With window origin 10, extents 200 to 100 and viewport origin 5, x = 50 becomes 40 *
// 200 / 100 + 5 = 85.
POINT VerimoDaten::Abbilden(POINT p) const {
    return {MulDiv(p.x - windowOrg.x, viewportExt.cx, windowExt.cx) + viewportOrg.x,
            MulDiv(p.y - windowOrg.y, viewportExt.cy, windowExt.cy) + viewportOrg.y};
}

// The allocation may fail without throwing, so the methods test m_p before they use it.
CVerimo::CVerimo(unsigned long* farben, short helligkeit, int palettenModus, int transparent,
                 unsigned long rapportFarbe)
    : m_p(new (std::nothrow) VerimoDaten) {
    KALVO_MODUL;
    if (m_p == nullptr) {
        return;
    }
    // These three fields come before the table is built, because BaueSchattenTabelle reads them.
    m_p->palettenModus = palettenModus;
    m_p->transparent = transparent;
    m_p->rapportFarbe = COLORREF(rapportFarbe);
    if (farben != nullptr) {
        BaueSchattenTabelle(*m_p, farben, helligkeit);
    }
}

CVerimo::~CVerimo() {
    KALVO_MODUL;
    delete m_p;
}

// Sets up a picture of a given size and may be called again for another. On failure the object
// stays usable with an empty picture of size 0.
void CVerimo::Init(unsigned long x, unsigned long y, unsigned long breite, unsigned long hoehe,
                   unsigned short stiftBreite, short lichtWinkel, int beleuchtungEin) {
    KALVO_MODUL;
    if (m_p == nullptr) {
        return;
    }
    VerimoDaten& v = *m_p;
    v.bild.clear();
    v.maske.clear();
    v.zielX = int(x);
    v.zielY = int(y);
    // A width of 101 becomes 104. Computing in 64 bits keeps the rounding from wrapping for widths
    // near the 32-bit limit.
    const uint64_t gerundet = (uint64_t(breite) + 3) & ~uint64_t(3);
    const bool passt = gerundet <= uint64_t(INT32_MAX) && hoehe <= uint64_t(INT32_MAX);
    v.breite = passt ? int(gerundet) : 0;
    v.hoehe = passt ? int(hoehe) : 0;
    v.stiftBreite = stiftBreite;
    v.beleuchtungEin = beleuchtungEin;
    if (!ErzeugeBilder(v)) {
        v.bild.clear();
        v.maske.clear();
        v.breite = v.hoehe = 0;
    }
    // Comes after the size is final, since the header copies the width and height.
    FuelleBildInfo(v);
    const double a0 = (lichtWinkel - 90) * 0.017453292519944444;
    // Turns the angle in degrees into a direction: 90 gives pi and the vector (-1, 0), 180 gives
    // pi / 2 and (0, 1).
    v.lichtWinkel = 3.14159265359 - a0;
    v.licht = CFloatVect(float(std::cos(v.lichtWinkel)), float(std::sin(v.lichtWinkel)));
    // A fixed seed makes the random sequence repeat for each picture; ClearDIBs restarts it in the
    // same way.
    v.zufall.Seed(1);
}

void CVerimo::SetScaling(POINT viewportOrg, SIZE viewportExt, POINT windowOrg, SIZE windowExt) {
    KALVO_MODUL;
    if (m_p == nullptr) {
        return;
    }
    m_p->viewportOrg = viewportOrg;
    m_p->viewportExt = viewportExt;
    m_p->windowOrg = windowOrg;
    m_p->windowExt = windowExt;
}

void CVerimo::SetFarbIndex(unsigned char farbe) {
    KALVO_MODUL;
    if (m_p == nullptr) {
        return;
    }
    // Beyond the shade table a colour is taken as the design drawing takes
    // a needle number.
    m_p->farbe = farbe < kVerimoFarben ? farbe : (unsigned char)((farbe - 1) % 99 + 1);
}

void CVerimo::SetRapportFarbe(unsigned long farbe) {
    KALVO_MODUL;
    if (m_p != nullptr) {
        m_p->rapportFarbe = COLORREF(farbe);
    }
}

void CVerimo::ClearDIBs() {
    KALVO_MODUL;
    if (m_p == nullptr) {
        return;
    }
    // Empties the picture for the next band while keeping its buffers and size. What counts as
    // empty depends on the mode: index 0 with a palette, white when transparent, otherwise the
    // background colour.
    VerimoDaten& v = *m_p;
    v.zufall.Seed(1);
    if (v.palettenModus != 0) {
        std::fill(v.bild.begin(), v.bild.end(), BYTE(0));
        std::fill(v.maske.begin(), v.maske.end(), BYTE(0));
    } else if (v.transparent != 0) {
        std::fill(v.bild.begin(), v.bild.end(), BYTE(255));
        std::fill(v.maske.begin(), v.maske.end(), BYTE(255));
    } else {
        const RGBQUAD& c = v.schatten[0];
        for (size_t i = 0; i + 2 < v.bild.size(); i += 3) {
            v.bild[i] = c.rgbBlue;
            v.bild[i + 1] = c.rgbGreen;
            v.bild[i + 2] = c.rgbRed;
        }
    }
}

// Writes the first shades as COLORREF values and returns how many; 0 means there was nothing to
// read or nowhere to write.
int CVerimo::GetPalette(unsigned long* out) {
    KALVO_MODUL;
    // As many as a 256-entry table holds beside the design's own colours.
    constexpr int kMaxEintraege = 184;
    if (m_p == nullptr || out == nullptr) {
        return 0;
    }
    const int n = std::min(kVerimoEintraege, kMaxEintraege);
    for (int i = 0; i < n; ++i) {
        const RGBQUAD& q = m_p->schatten[size_t(i)];
        out[i] = RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
    }
    if (m_p->palettenModus != 0 && m_p->transparent != 0) {
        // Matches the black entry 255 of the bitmap's colour table. In this mode the caller's
        // array must therefore hold 256 entries, although the returned count is smaller.
        out[255] = 0;
    }
    return n;
}

// Builds a palette from the shade table, selects and realizes it, and returns the previously
// selected one so that the caller can put it back.
CPalette* CVerimo::SetPalette(CDC* device) {
    KALVO_MODUL;
    if (m_p == nullptr || device == nullptr) {
        return nullptr;
    }
    // Up to 36 colours all shades fit; beyond, one short of a full table.
    constexpr int kVolleFarben = 37;
    constexpr int kVolleTabelle = 255;
    const int n = kVerimoFarben < kVolleFarben ? kVerimoEintraege : kVolleTabelle;
    // LOGPALETTE already contains one entry, so the buffer has room for one more than n.
    std::vector<BYTE> speicher(sizeof(LOGPALETTE) + size_t(n) * sizeof(PALETTEENTRY));
    auto* log = reinterpret_cast<LOGPALETTE*>(speicher.data());
    log->palVersion = 0x300;
    log->palNumEntries = WORD(n);
    for (int i = 0; i < n; ++i) {
        const RGBQUAD& q = m_p->schatten[size_t(i)];
        // PC_NOCOLLAPSE asks the system for an entry of its own rather than a match with an equal
        // colour already present.
        log->palPalEntry[i] = {q.rgbRed, q.rgbGreen, q.rgbBlue, PC_NOCOLLAPSE};
    }
    auto palette = std::make_unique<CPalette>();
    palette->CreatePalette(log);
    CPalette* vorher = device->SelectPalette(palette.get(), FALSE);
    device->RealizePalette();
    // The renderer keeps ownership, so the palette outlives this call while the device still has
    // it selected. Moving the pointer does not move the palette itself.
    m_p->paletten.push_back(std::move(palette));
    return vorher;
}

void CVerimo::SetToDevice(HDC device, unsigned short band, unsigned long hoehe) {
    KALVO_MODUL;
    CDC* dc = CDC::FromHandle(device);
    if (m_p == nullptr || !m_p->HatBild() || dc == nullptr) {
        return;
    }
    VerimoDaten& v = *m_p;
    // Mapping mode and origins are changed below to address raw pixels; RestoreDC at the end gives
    // the caller its settings back.
    const int gespeichert = dc->SaveDC();
    dc->SetMapMode(MM_TEXT);
    dc->SetViewportOrg(0, 0);
    dc->SetWindowOrg(0, 0);
    // The mask is derived from the finished picture, so it has to be built just before the copy.
    if (v.transparent != 0) {
        BaueMaske(v);
    }
    const int x = v.zielX;
    // Bands count from 1: with a picture height of 100, band 3 starts 200 pixels below zielY.
    const int y = (int(band) - 1) * v.hoehe + v.zielY;
    // A partial last band takes the picture's top rows, which a bottom-up
    // picture counts from its bottom.
    const int h = hoehe == 0 || hoehe > (unsigned long)v.hoehe ? v.hoehe : int(hoehe);
    // For 30 rows of a picture 100 high, the source starts at 70, counted from the bottom.
    const int quelleY = v.hoehe - h;
    if (v.transparent != 0) {
        // The OR copy first turns the drawn pixels white on the device. The AND copy then puts the
        // colours there, while white empty pixels keep what the device showed. Swapping the two
        // would leave the drawn area white.
        StretchDIBits(device, x, y, v.breite, h, 0, quelleY, v.breite, h, v.maske.data(),
                      v.bildInfo.Info(), DIB_RGB_COLORS, SRCPAINT);
        StretchDIBits(device, x, y, v.breite, h, 0, quelleY, v.breite, h, v.bild.data(),
                      v.bildInfo.Info(), DIB_RGB_COLORS, SRCAND);
    } else {
        StretchDIBits(device, x, y, v.breite, h, 0, quelleY, v.breite, h, v.bild.data(),
                      v.bildInfo.Info(), DIB_RGB_COLORS, SRCCOPY);
    }
    dc->RestoreDC(gespeichert);
}
