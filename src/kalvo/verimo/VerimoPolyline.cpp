// Stitch segments as shaded thread: each segment is a run of pixels in
// seven shades, dark at the ends, its highlight toward the light.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kalvo/Kalvo.h"
#include "kalvo/frame/KalvoApp.h"
#include "kalvo/verimo/VerimoDaten.h"
#include "kalvo/verimo/VerimoProfil.h"

namespace {

// One run of a segment: points [von, bis) of the boundaries in one shade.
struct Lauf {
    int von;  // boundary index; 11 stands for the point count
    int bis;
    int schattierung;
};

// Later runs paint over earlier ones where a wide pen overlaps; the order
// differs with the direction so that the highlight side lies on top.
constexpr Lauf kVorwaerts[11] = {{0, 1, 6}, {10, 11, 6}, {6, 7, 0}, {1, 2, 5},
                                 {7, 8, 3}, {9, 10, 5},  {5, 6, 1}, {2, 3, 4},
                                 {8, 9, 4}, {4, 5, 2},   {3, 4, 3}};
constexpr Lauf kGespiegelt[11] = {{0, 1, 6},  {10, 11, 6}, {6, 7, 0}, {1, 2, 5},
                                  {9, 10, 5}, {5, 6, 1},   {2, 3, 4}, {8, 9, 4},
                                  {4, 5, 2},  {7, 8, 3},   {3, 4, 3}};

// Half up, for a positive divisor.
int64_t RundeDiv(int64_t a, int64_t n) {
    const int64_t z = 2 * a + n;
    const int64_t d = 2 * n;
    return z >= 0 ? z / d : -((-z + d - 1) / d);
}

// The pixel square of the pen around (x, r), clipped to the picture.
void Stift(VerimoDaten& v, POINT p, int eintrag) {
    const int w = v.stiftBreite;
    int von = 0;
    int bis = 0;
    if (w > 1) {
        von = w % 2 == 1 ? -(w - 1) / 2 : -w / 2;
        bis = w % 2 == 1 ? (w - 1) / 2 : w / 2 - 1;
    }
    const int x0 = std::max(0, p.x + von);
    const int x1 = std::min(v.breite - 1, p.x + bis);
    const int r0 = std::max(0, p.y + von);
    const int r1 = std::min(v.hoehe - 1, p.y + bis);
    if (x0 > x1 || r0 > r1) {
        return;
    }
    // The square is clipped already: its rows are written straight.
    if (v.palettenModus != 0) {
        for (int r = r0; r <= r1; ++r) {
            BYTE* zeile = v.bild.data() + size_t(r) * size_t(v.breite);
            std::fill(zeile + x0, zeile + x1 + 1, BYTE(eintrag & 0xFF));
        }
        return;
    }
    const RGBQUAD& q = v.schatten[size_t(eintrag)];
    for (int r = r0; r <= r1; ++r) {
        BYTE* punkt = v.bild.data() + 3 * (size_t(r) * size_t(v.breite) + size_t(x0));
        for (int x = x0; x <= x1; ++x, punkt += 3) {
            punkt[0] = q.rgbBlue;
            punkt[1] = q.rgbGreen;
            punkt[2] = q.rgbRed;
        }
    }
}

// Both ends beyond one side, or the spanned rectangle off the picture, by
// more than the pen reaches: a segment just outside a band's edge still
// paints its rows next to the edge, as it does in an unbanded picture.
bool Unsichtbar(const VerimoDaten& v, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    const int64_t m = v.stiftBreite / 2 + 2;
    const int64_t w = v.breite;
    const int64_t h = v.hoehe;
    if ((y0 < -m && y1 < -m) || (y0 > h + m && y1 > h + m) || (x0 < -m && x1 < -m) ||
        (x0 > w + m && x1 > w + m)) {
        return true;
    }
    int64_t l = std::min(x0, x1), r = std::max(x0, x1);
    int64_t t = std::min(y0, y1), b = std::max(y0, y1);
    if (l == r || t == b) {
        l = std::min(x1 + 1, x0);
        r = std::max(x1 + 1, x0);
        t = std::min(y1 + 1, y0);
        b = std::max(y1 + 1, y0);
    }
    if (l == r || t == b) {
        return true;
    }
    return std::max<int64_t>(l, -m) >= std::min(r, w + m) ||
           std::max<int64_t>(t, -m) >= std::min(b, h + m);
}

// The indices i in [0, n) for which a + i * b lies within [lo, hi].
void Einschraenken(double a, double b, double lo, double hi, int64_t n, int64_t& von,
                   int64_t& bis) {
    if (b == 0.0) {
        if (a < lo || a > hi) {
            von = bis = 0;
        }
        return;
    }
    double i0 = (lo - a) / b;
    double i1 = (hi - a) / b;
    if (i0 > i1) {
        std::swap(i0, i1);
    }
    // Clamped before the conversion: far-off ends give indices beyond any
    // integer.
    von = std::max(von, int64_t(std::clamp(std::floor(i0), 0.0, double(n))));
    bis = std::min(bis, int64_t(std::clamp(std::ceil(i1) + 1.0, 0.0, double(n))));
}

// The line walk's points of the segment that the pen can reach inside the
// picture, the indices counted along the whole segment.
void SammlePunkte(VerimoDaten& v, int64_t x0, int64_t r0, int64_t dx, int64_t dr, int64_t n,
                  int64_t& von, int64_t& bis) {
    const double rand = v.stiftBreite / 2 + 2;
    von = 0;
    bis = n;
    Einschraenken(double(x0), double(dx) / double(n), -rand, v.breite - 1 + rand, n, von, bis);
    Einschraenken(double(r0), double(dr) / double(n), -rand, v.hoehe - 1 + rand, n, von, bis);
    v.punkte.clear();
    if (von >= bis) {
        return;
    }
    v.punkte.reserve(size_t(bis - von));
    for (int64_t i = von; i < bis; ++i) {
        v.punkte.push_back(POINT{int(x0 + RundeDiv(i * dx, n)), int(r0 + RundeDiv(i * dr, n))});
    }
}

void ZeichneSegment(VerimoDaten& v, POINT a, POINT b) {
    const int64_t dx = int64_t(b.x) - a.x;
    const int64_t dy = int64_t(b.y) - a.y;
    const int64_t laenge = std::max(std::llabs(dx), std::llabs(dy));
    // Every segment draws its weights, visible or not, so that what follows
    // is shaded alike whatever part of the design is in view.
    VerimoGewichte w{};
    for (int k = 1; k <= 11; ++k) {
        w[size_t(k)] = 0.07 + v.zufall.Next() * 0.1 / CVerimoZufall::kMax;
    }
    // The light and the profile only for a segment that is drawn: a banded
    // picture passes every segment once per band.
    if (laenge == 0 || Unsichtbar(v, a.x, a.y, b.x, b.y)) {
        return;
    }
    const CFloatVect s{float(dx), float(dy)};
    double cosinus = v.licht.GetCosine(s);
    double sinus = v.licht.GetSine(s);
    if (v.beleuchtungEin == 0) {
        sinus = 1.0;
    }
    const VerimoProfil p = BerechneStichProfil(std::fabs(sinus), w);
    int64_t grenzen[12];
    for (int k = 0; k < 11; ++k) {
        grenzen[k] = int64_t(double(laenge) * p[size_t(k)]);
    }
    grenzen[11] = laenge;
    if (v.beleuchtungEin == 0) {
        cosinus = 0.0;
    }
    const bool gespiegelt = cosinus < 0.0;
    int64_t von = 0;
    int64_t bis = 0;
    // Rows count from the bottom, as the picture stores them.
    SammlePunkte(v, a.x, int64_t(v.hoehe) - a.y, dx, -dy, laenge, von, bis);
    if (von >= bis) {
        return;
    }
    // Mirrored, run index i is point laenge - 1 - i.
    const int64_t sichtVon = gespiegelt ? laenge - bis : von;
    const int64_t sichtBis = gespiegelt ? laenge - von : bis;
    const int basis = v.farbe * kVerimoSchattierungen;
    for (const Lauf& lauf : gespiegelt ? kGespiegelt : kVorwaerts) {
        const int64_t i0 = std::max(grenzen[lauf.von], sichtVon);
        const int64_t i1 = std::min(grenzen[lauf.bis], sichtBis);
        for (int64_t i = i0; i < i1; ++i) {
            const int64_t punkt = gespiegelt ? laenge - 1 - i : i;
            Stift(v, v.punkte[size_t(punkt - von)], basis + lauf.schattierung);
        }
    }
}

}  // namespace

void VerimoDaten::SetzePixel(int x, int r, int eintrag) {
    if (x < 0 || x >= breite || r < 0 || r >= hoehe) {
        return;
    }
    const size_t i = size_t(r) * size_t(breite) + size_t(x);
    if (palettenModus != 0) {
        bild[i] = BYTE(eintrag & 0xFF);
        return;
    }
    const RGBQUAD& q = schatten[size_t(eintrag)];
    bild[3 * i] = q.rgbBlue;
    bild[3 * i + 1] = q.rgbGreen;
    bild[3 * i + 2] = q.rgbRed;
}

int CVerimo::Polyline(const POINT* points, int count) {
    KALVO_MODUL;
    if (m_p == nullptr || points == nullptr || count < 2) {
        return 0;
    }
    VerimoDaten& v = *m_p;
    if (!v.HatBild()) {
        return 1;
    }
    POINT vorher = v.Abbilden(points[0]);
    for (int i = 1; i < count; ++i) {
        const POINT jetzt = v.Abbilden(points[i]);
        ZeichneSegment(v, vorher, jetzt);
        vorher = jetzt;
    }
    return 1;
}
