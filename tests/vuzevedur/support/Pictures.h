/*
 * Builds pictures in memory, either in one colour or from a function of x and y, and compares or
 * counts the results cell by cell. Both builders hand back an owning pointer, so a test passes
 * `*picture` on and frees nothing itself.
 */
#pragma once
// Pictures built in code for the vectoriser tests.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "vuzevedur/Vuzevedur.h"
#include "vuzevedur/records/Colour.h"
#include "vuzevedur/records/Images.h"
#include "vuzevedur/records/RegionMap.h"

// Declared outside vuz_test, beside PIXEL, so that gtest's lookup by argument type finds it when
// an expectation fails. The int casts print channels as numbers, not characters.
inline std::ostream& operator<<(std::ostream& out, const PIXEL& p) {
    return out << "(" << int(p.m_R) << ", " << int(p.m_G) << ", " << int(p.m_B) << ", "
               << int(p.m_A) << ")";
}

namespace vuz_test {

inline const PIXEL kWeiss = MakePixel(255, 255, 255);
inline const PIXEL kSchwarz = MakePixel(0, 0, 0);

// A width x height picture of one colour.
inline CRgbaImagePtr Bild(int width, int height, PIXEL colour = kWeiss) {
    CRgbaImagePtr image = MakeRgbaImage(width, height);
    EXPECT_TRUE(image);
    FillImage(*image, colour);
    return image;
}

// A picture whose pixel (x, y) is colour(x, y).
inline CRgbaImagePtr Bild(int width, int height, const std::function<PIXEL(int, int)>& colour) {
    CRgbaImagePtr image = MakeRgbaImage(width, height);
    EXPECT_TRUE(image);
    // Calls run row by row, left to right, once per pixel, so a callback that keeps state sees
    // scan order.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            PixelAt(*image, x, y) = colour(x, y);
        }
    }
    return image;
}

inline bool GleicheBytes(const DI_IMAGE_VUQ_RGBA& a, const DI_IMAGE_VUQ_RGBA& b) {
    // Unequal sizes return early, which keeps the loops inside both pictures.
    if (a.m_Width != b.m_Width || a.m_Height != b.m_Height) {
        return false;
    }
    for (int y = 0; y < a.m_Height; ++y) {
        for (int x = 0; x < a.m_Width; ++x) {
            if (!(PixelAt(a, x, y) == PixelAt(b, x, y))) {
                return false;
            }
        }
    }
    return true;
}

inline int Zaehle(const CRegionMap& map, int32_t value) {
    int count = 0;
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) {
            count += map.At(x, y) == value ? 1 : 0;
        }
    }
    return count;
}

}  // namespace vuz_test
