#pragma once
// The state of one realistic renderer behind CVerimo's private pointer.

#include <array>
#include <memory>
#include <vector>

#include "geometry/FloatVect.h"
#include "kalvo/verimo/PaillettenBild.h"
#include "kalvo/verimo/VerimoZufall.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/Palette.h"

constexpr int kVerimoFarben = 105;  // background, needles 1..99, sequins 100..103, repeat 104
constexpr int kVerimoErstePaillettenFarbe = kVerimoFarben - 5;
constexpr int kVerimoRapportFarbe = 104;
constexpr int kVerimoSchattierungen = 7;
constexpr int kVerimoEintraege = kVerimoFarben * kVerimoSchattierungen;
// Larger pictures are refused rather than allocated (as DIB sections are).
constexpr int64_t kVerimoMaxPixel = int64_t(1) << 28;

// The header of the picture with a full colour table (palette mode).
struct VerimoBildInfo {
    BITMAPINFOHEADER header{};
    RGBQUAD farben[256]{};

    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(this); }
    BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(this); }
};

struct VerimoDaten {
    std::vector<BYTE> bild;   // rows bottom-up; empty: no picture
    std::vector<BYTE> maske;  // transparent mode only
    std::vector<POINT> punkte;  // the visible part of the current segment
    unsigned char farbe = 0;
    int stiftBreite = 1;
    int hoehe = 0;
    int breite = 0;
    int zielX = 0;
    int zielY = 0;
    VerimoBildInfo bildInfo;
    int palettenModus = 0;
    double lichtWinkel = 0.0;
    CFloatVect licht;
    int beleuchtungEin = 0;
    std::array<RGBQUAD, kVerimoEintraege> schatten{};
    POINT windowOrg{0, 0};
    SIZE windowExt{1, 1};
    POINT viewportOrg{0, 0};
    SIZE viewportExt{1, 1};
    int transparent = 0;
    COLORREF rapportFarbe = 0;
    std::unique_ptr<CPaillettenBild> paillette;
    // Palettes handed out by SetPalette, freed with the renderer.
    std::vector<std::unique_ptr<CPalette>> paletten;
    CVerimoZufall zufall;

    bool HatBild() const { return !bild.empty(); }
    // A caller's point in picture pixels (y down).
    POINT Abbilden(POINT p) const;
    // Pixel (x, row from the bottom) in shade entry c, dropped outside.
    void SetzePixel(int x, int r, int eintrag);
};
