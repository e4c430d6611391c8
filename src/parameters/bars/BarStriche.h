#pragma once
// Strokes drawn into the pixels of a bar image that a bar makes itself
// (its bitmap resources are drawn, not loaded).

#include <vector>

#include "platform/gdi/GdiTypes.h"

// A straight stroke from (x0, y0) to (x1, y1) into the image of the given
// width and height (row by row); pixels outside are left out.
void BarStrich(std::vector<COLORREF>& bild, int breite, int hoehe, int x0, int y0, int x1, int y1,
               COLORREF farbe);
