#pragma once
// The pictures and edge lists the digitizing tests make: a 400 x 300
// picture of three discs, a ring 2 pixels wide and a thin line on white,
// and edge lists of squares with holes built point by point.

#include "pictures/DibImage.h"
#include "vuzevedur/Vuzevedur.h"

namespace kivo_test {

// Every pixel of a colour image.
template <class F>
void Male(DI_IMAGE_VUQ_RGBA& bild, F farbe) {
    for (int y = 0; y < bild.m_Height; ++y) {
        for (int x = 0; x < bild.m_Width; ++x) {
            bild.m_Rows[y][x] = farbe(x, y);
        }
    }
}

inline PIXEL Pixel(uint8_t r, uint8_t g, uint8_t b) {
    PIXEL p;
    p.m_R = r;
    p.m_G = g;
    p.m_B = b;
    return p;
}

inline CDibImage Testbild(int w = 400, int h = 300) {
    DI_IMAGE_VUQ_RGBA* bild = NewImage_RGBA(w, h);
    const auto in = [](int x, int y, int cx, int cy, int r) {
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
    Male(*bild, [&](int x, int y) {
        if (in(x, y, 80, 80, 55)) {
            return Pixel(220, 30, 30);
        }
        if (in(x, y, 220, 90, 45)) {
            return Pixel(30, 160, 40);
        }
        if (in(x, y, 330, 200, 40)) {
            return Pixel(30, 40, 200);
        }
        // A ring 2 pixels wide and a thin line, both black.
        if (in(x, y, 120, 220, 50) && !in(x, y, 120, 220, 48)) {
            return Pixel(0, 0, 0);
        }
        if (y >= 40 && y <= 41 && x >= 290 && x <= 380) {
            return Pixel(0, 0, 0);
        }
        return Pixel(255, 255, 255);
    });
    CDibImage dib;
    dib.FromRGBA24(bild);
    FreeImage_RGBA(bild);
    return dib;
}

// A closed square edge of pixel side `a` at (x, y), points along the sides
// every pixel.
inline CEDGE_RGBA* Quadrat(int region, bool loch, float x, float y, int a, int pixel, int abstand,
                           PIXEL farbe = Pixel(10, 20, 30)) {
    auto* kante = new CEDGE_RGBA();
    kante->m_Region = region;
    kante->m_Hole = loch ? 1 : 0;
    kante->m_Colour = farbe;
    kante->m_RegionPixels = pixel;
    kante->m_InnerDistance = abstand;
    const float ecken[4][2] = {{x, y}, {x + a, y}, {x + a, y + a}, {x, y + a}};
    CEDGE_POINT* vorher = nullptr;
    for (int s = 0; s < 4; ++s) {
        const float* p = ecken[s];
        const float* q = ecken[(s + 1) % 4];
        for (int i = 0; i < a; ++i) {
            auto* punkt = new CEDGE_POINT();
            punkt->m_X = p[0] + (q[0] - p[0]) * float(i) / float(a);
            punkt->m_Y = p[1] + (q[1] - p[1]) * float(i) / float(a);
            punkt->m_Flags = i == 0 ? kEdgePointCorner : 0;
            punkt->m_pPrevious = vorher;
            if (vorher != nullptr) {
                vorher->m_pNext = punkt;
            } else {
                kante->m_pFirst = punkt;
            }
            vorher = punkt;
            ++kante->m_PointCount;
        }
    }
    kante->m_pLast = vorher;
    return kante;
}

}  // namespace kivo_test
