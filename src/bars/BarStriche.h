#pragma once
// Strokes drawn into the pixels of a bar image that a bar makes itself
// (its bitmap resources are drawn, not loaded).

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "platform/gdi/GdiTypes.h"

// A straight stroke from (x0, y0) to (x1, y1) into the image of the given
// width and height (row by row); pixels outside are left out.
void BarStrich(std::vector<COLORREF>& bild, int breite, int hoehe, int x0, int y0, int x1, int y1,
               COLORREF farbe);

// A ring of radius r around (cx, cy) into the image.
void BarRing(std::vector<COLORREF>& bild, int breite, int hoehe, int cx, int cy, int r, COLORREF farbe);

// One stroke of a drawn image: from (x0, y0) to (x1, y1); a negative x1
// makes a ring of radius y1 around (x0, y0).
struct BarStrichDaten {
    int x0;
    int y0;
    int x1;
    int y1;
};
// The strokes of image `index` of a strip, in one colour.
struct BarBildDaten {
    int index;
    COLORREF farbe;
    std::initializer_list<BarStrichDaten> striche;
};

// A strip of `bilder` images of breite x hoehe side by side (row by row),
// the background grey, each listed image drawn from its strokes.
std::vector<COLORREF> BarStreifen(int bilder, int breite, int hoehe, const BarBildDaten* liste, size_t anzahl,
                                  COLORREF grund);
