/*
 * Builds strips of bar images from lists of strokes. BarStreifen draws each listed image into one
 * reused scratch image, through BarStrich for lines and BarRing for circles, and then copies it
 * into its place in the strip. Images are held row by row, and the vector passed in must have
 * breite * hoehe pixels.
 */
#include "bars/BarStriche.h"

#include <algorithm>

void BarStrich(std::vector<COLORREF>& bild, int breite, int hoehe, int x0, int y0, int x1, int y1,
               COLORREF farbe) {
    // Bresenham's walk over the longer axis.
    const int dx = x1 > x0 ? x1 - x0 : x0 - x1;
    // dy is kept at or below zero, so err carries the error of both axes in one sum. From (0, 0)
    // to (3, 1) the walk starts with dx 3, dy -1, err 2 and sets (0, 0), (1, 0), (2, 1), (3, 1).
    const int dy = y1 > y0 ? y0 - y1 : y1 - y0;
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        // Clipping skips the pixel but not the step, so a stroke that begins outside enters the
        // image at the right place.
        if (x0 >= 0 && x0 < breite && y0 >= 0 && y0 < hoehe) {
            bild[size_t(y0 * breite + x0)] = farbe;
        }
        if (x0 == x1 && y0 == y1) {
            return;
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void BarRing(std::vector<COLORREF>& bild, int breite, int hoehe, int cx, int cy, int r, COLORREF farbe) {
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            const int d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            // The band is about one pixel wide. For r = 3 it takes squared distances 6 to 12: (2,
            // 2) from the centre with 8 belongs to the ring, (2, 1) with 5 does not.
            if (d >= r * r - r && d <= r * r + r) {
                bild[size_t(y * breite + x)] = farbe;
            }
        }
    }
}

std::vector<COLORREF> BarStreifen(int bilder, int breite, int hoehe, const BarBildDaten* liste, size_t anzahl,
                                  COLORREF grund) {
    std::vector<COLORREF> pixel(size_t(bilder * breite * hoehe), grund);
    std::vector<COLORREF> bild(size_t(breite * hoehe));
    for (size_t n = 0; n < anzahl; ++n) {
        const BarBildDaten& b = liste[n];
        if (b.index < 0 || b.index >= bilder) {
            continue;
        }
        // The scratch image still holds the previous entry. As it is cleared and copied whole, a
        // later entry with the same index replaces the earlier one entirely.
        std::fill(bild.begin(), bild.end(), grund);
        for (const BarStrichDaten& s : b.striche) {
            if (s.x1 < 0) {
                BarRing(bild, breite, hoehe, s.x0, s.y0, s.y1, b.farbe);
            } else {
                BarStrich(bild, breite, hoehe, s.x0, s.y0, s.x1, s.y1, b.farbe);
            }
        }
        for (int y = 0; y < hoehe; ++y) {
            for (int x = 0; x < breite; ++x) {
                // A strip row is bilder * breite long. With 4 images of width 16, pixel (2, 1) of
                // image 3 lands at 64 + 48 + 2 = 114.
                pixel[size_t(y * bilder * breite + b.index * breite + x)] = bild[size_t(y * breite + x)];
            }
        }
    }
    return pixel;
}
