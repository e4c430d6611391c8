#pragma once
// The pictures of the vectoriser benchmarks: a 1-bit drawing (black discs,
// rings and one-pixel diagonal lines on white) and a greyscale one (the same
// shapes in five grey levels over a gradient with noise), both from a fixed
// seed, with the program's default tolerance and cleaning.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "vuzevedur/Vuzevedur.h"

namespace vuz_bench {

constexpr int kToleranz = 4389;       // "Toleranz" 150
constexpr float kSaeubern = 0.0006f;  // "Saeubern" 60

struct Form {
    int cx, cy, r;
    bool ring;
    int grey;
};

// Shapes scaled to the picture: discs and rings of random sizes, and lines.
inline DI_IMAGE_VUQ_RGBA* Zeichnung(int size, bool greyscale) {
    DI_IMAGE_VUQ_RGBA* image = NewImage_RGBA(size, size);
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> position(0, size - 1);
    std::uniform_int_distribution<int> radius(size / 100 + 2, size / 12 + 3);
    const int greys[5] = {0, 60, 110, 160, 200};
    std::vector<Form> forms;
    for (int i = 0; i < 40; ++i) {
        forms.push_back(
            {position(random), position(random), radius(random), i % 2 == 1, greys[i % 5]});
    }
    std::uniform_int_distribution<int> noise(-10, 10);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int value =
                greyscale ? std::clamp(225 + (x * 30) / size - 15 + noise(random), 0, 255) : 255;
            for (const Form& f : forms) {
                const int dx = x - f.cx;
                const int dy = y - f.cy;
                const int d2 = dx * dx + dy * dy;
                const bool inside =
                    f.ring ? d2 < f.r * f.r && d2 > (f.r - 3) * (f.r - 3) : d2 < f.r * f.r;
                if (inside) {
                    value = greyscale ? f.grey : 0;
                }
            }
            // Diagonal lines one pixel wide in both directions.
            if ((x - y) % (size / 5) == 0 || (x + y) % (size / 4) == 0) {
                value = greyscale ? greys[(x / 97) % 5] : 0;
            }
            image->m_Rows[y][x] = PIXEL{uint8_t(value), uint8_t(value), uint8_t(value), 0};
        }
    }
    return image;
}

// A fingerprint (FNV-1a, cut to 32 bits so that a benchmark counter holds it
// exactly) of a picture's colours, and of an edge list: every edge's region,
// colour, hole flag and counts and every point's position and flags.
class CFingerabdruck {
public:
    template <class T>
    void Add(const T& value) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
        for (size_t i = 0; i < sizeof(T); ++i) {
            m_Hash = (m_Hash ^ bytes[i]) * 1099511628211ull;
        }
    }
    double Wert() const { return double(uint32_t(m_Hash ^ (m_Hash >> 32))); }

private:
    uint64_t m_Hash = 1469598103934665603ull;
};

inline double BildFingerabdruck(const DI_IMAGE_VUQ_RGBA& image) {
    CFingerabdruck f;
    for (int y = 0; y < image.m_Height; ++y) {
        for (int x = 0; x < image.m_Width; ++x) {
            const PIXEL& p = image.m_Rows[y][x];
            f.Add(p.m_R);
            f.Add(p.m_G);
            f.Add(p.m_B);
        }
    }
    return f.Wert();
}

inline double KantenFingerabdruck(const CEDGE_RGBA_List& list) {
    CFingerabdruck f;
    POSITION pos = list.GetHeadPosition();
    while (pos != nullptr) {
        const auto* edge = static_cast<const CEDGE_RGBA*>(list.GetNext(pos));
        f.Add(edge->m_Region);
        f.Add(edge->m_Colour.m_R);
        f.Add(edge->m_Colour.m_G);
        f.Add(edge->m_Colour.m_B);
        f.Add(edge->m_Hole);
        f.Add(edge->m_PointCount);
        f.Add(edge->m_RegionPixels);
        for (const CEDGE_POINT* p = edge->m_pFirst; p != nullptr; p = p->m_pNext) {
            f.Add(p->m_X);
            f.Add(p->m_Y);
            f.Add(p->m_Flags);
        }
    }
    return f.Wert();
}

}  // namespace vuz_bench
