/*
 * Draws a one-pixel line with integer steps, both end points included, testing each pixel against
 * the image bounds.
 */
#include "parameters/bars/BarStriche.h"

void BarStrich(std::vector<COLORREF>& bild, int breite, int hoehe, int x0, int y0, int x1, int y1,
               COLORREF farbe) {
    // Bresenham's walk over the longer axis.
    const int dx = x1 > x0 ? x1 - x0 : x0 - x1;
    // Zero or negative, so one error term serves both axes: (0,0) to (3,1) sets (0,0), (1,0),
    // (2,1), (3,1).
    const int dy = y1 > y0 ? y0 - y1 : y1 - y0;
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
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
