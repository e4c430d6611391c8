#pragma once
// Fingerprints for showing that a faster reduction or tracing gives the same
// result: FNV-1a over a picture's colours, or over an edge list (every
// edge's region, colour, hole flag and counts and every point's position and
// flags), cut to 32 bits so that a benchmark counter holds it exactly.

#include <cstddef>
#include <cstdint>

#include "vuzevedur/Vuzevedur.h"

namespace vuz_test {

class CFingerabdruck {
public:
    template <class T>
    void Add(const T& value) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
        for (size_t i = 0; i < sizeof(T); ++i) {
            m_Hash = (m_Hash ^ bytes[i]) * 1099511628211ull;
        }
    }
    uint32_t Wert() const { return uint32_t(m_Hash ^ (m_Hash >> 32)); }

private:
    uint64_t m_Hash = 1469598103934665603ull;
};

inline uint32_t BildFingerabdruck(const DI_IMAGE_VUQ_RGBA& image) {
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

inline uint32_t KantenFingerabdruck(const CEDGE_RGBA_List& list) {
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

}  // namespace vuz_test
