#pragma once
// Colour distance and pixel access shared by every step of the library.

#include <cstdint>

#include "vuzevedur/Vuzevedur.h"

// Squared RGB distance, 0 to 3 * 255^2; alpha is ignored. Every tolerance of
// the library is compared against this value, never against its root.
inline int FarbAbstand(const PIXEL& a, const PIXEL& b) {
    const int r = int(a.m_R) - int(b.m_R);
    const int g = int(a.m_G) - int(b.m_G);
    const int bl = int(a.m_B) - int(b.m_B);
    return r * r + g * g + bl * bl;
}

inline PIXEL MakePixel(int r, int g, int b) {
    return PIXEL{uint8_t(r), uint8_t(g), uint8_t(b), 0};
}

inline bool IsInside(const DI_IMAGE_VUQ_RGBA& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.m_Width && y < image.m_Height;
}

inline PIXEL& PixelAt(DI_IMAGE_VUQ_RGBA& image, int x, int y) {
    return image.m_Rows[y][x];
}
inline const PIXEL& PixelAt(const DI_IMAGE_VUQ_RGBA& image, int x, int y) {
    return image.m_Rows[y][x];
}

// Sums of red, green and blue over many pixels, in 64 bits so that whole
// pictures of any size keep counting exactly.
struct CFarbSumme {
    int64_t m_R = 0;
    int64_t m_G = 0;
    int64_t m_B = 0;
    int64_t m_Count = 0;

    void Add(const PIXEL& p, int64_t weight = 1) {
        m_R += int64_t(p.m_R) * weight;
        m_G += int64_t(p.m_G) * weight;
        m_B += int64_t(p.m_B) * weight;
        m_Count += weight;
    }
    // Mean per channel, truncated; black when empty.
    PIXEL Mean() const {
        if (m_Count <= 0) {
            return PIXEL{};
        }
        return MakePixel(int(m_R / m_Count), int(m_G / m_Count), int(m_B / m_Count));
    }
};
