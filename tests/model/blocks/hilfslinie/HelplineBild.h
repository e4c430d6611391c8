#pragma once
// Counting pixels of the small images the help-line drawing tests paint on.

#include "platform/gdi/DC.h"

namespace helpline_test {

// Pixels of the colour in the square of half size 2 around (x, y).
inline int Pixel(CDC& dc, int x, int y, COLORREF colour) {
    int n = 0;
    for (int j = y - 2; j <= y + 2; ++j) {
        for (int i = x - 2; i <= x + 2; ++i) {
            n += dc.GetPixel(i, j) == colour ? 1 : 0;
        }
    }
    return n;
}

}  // namespace helpline_test
