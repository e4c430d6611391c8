// Reduces small pictures made from arbitrary bytes (pictures come from files
// of any content): the first bytes choose the size, the flags, the tolerance
// and the cleaning, the rest are the pixels. Besides not crashing: the result
// has the source's size, the source is unchanged, and a second run gives the
// same bytes. The reduced picture then goes through the edge list (all
// regions, and the region under a point the bytes choose) and the curve fit:
// every call returns and every chain is a sound closed chain.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "vuzevedur/Vuzevedur.h"

namespace {

constexpr size_t kKopf = 6;
constexpr int kGroesste = 32;  // small pictures keep every run fast

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool Gleich(const DI_IMAGE_VUQ_RGBA& a, const DI_IMAGE_VUQ_RGBA& b) {
    return a.m_Width == b.m_Width && a.m_Height == b.m_Height &&
           (a.m_Width == 0 || a.m_Height == 0 ||
            std::memcmp(a.m_Rows[0], b.m_Rows[0], size_t(a.m_Width) * size_t(a.m_Height) * 4) == 0);
}

// The links run both ways, the ends and the count agree; a traced chain has
// more than 5 points, a fitted one at least one, each with a flag.
void PruefeListe(const CEDGE_RGBA_List* list, bool fitted) {
    Require(list != nullptr);
    POSITION pos = list->GetHeadPosition();
    while (pos != nullptr) {
        const auto* edge = static_cast<const CEDGE_RGBA*>(list->GetNext(pos));
        Require(edge != nullptr && edge->m_pFirst != nullptr);
        Require(edge->m_pFirst->m_pPrevious == nullptr && edge->m_pLast->m_pNext == nullptr);
        int count = 0;
        const CEDGE_POINT* previous = nullptr;
        for (const CEDGE_POINT* p = edge->m_pFirst; p != nullptr; p = p->m_pNext) {
            Require(p->m_pPrevious == previous);
            Require(!fitted || p->m_Flags != 0);
            previous = p;
            ++count;
        }
        Require(previous == edge->m_pLast && count == edge->m_PointCount);
        Require(fitted ? count >= 1 : count > 5);
    }
}

// Edge lists of the reduced picture, fitted.
void PruefeKanten(DI_IMAGE_VUQ_RGBA* picture, uint8_t flags, int tolerance, float fraction,
                  const uint8_t* data) {
    const bool outerOnly = (flags & 4) != 0;
    const bool find = (flags & 8) != 0;
    AbstaendeZuGrenzen* map = NeueAbstaendeMap(picture->m_Width, picture->m_Height);
    Require(map != nullptr);
    CEDGE_RGBA_List* list = DI_MakeEdgelist(picture, map, nullptr, tolerance, fraction, outerOnly,
                                            find, PIXEL{data[0], data[1], data[3], 0});
    PruefeListe(list, false);
    const float fitTolerance = float(data[4] % 16) / 4.0f;
    const double smoothing = double(data[5] % 100);
    Require(DI_CurveFitting(list, 0, fitTolerance, 0, smoothing) == list);
    PruefeListe(list, true);
    FreeEdgeList(list);
    if (picture->m_Width > 0 && picture->m_Height > 0) {
        const int x = data[3] % picture->m_Width;
        const int y = data[4] % picture->m_Height;
        list = DI_MakeEdgelistFromPoint(picture, map, nullptr, x, y, tolerance, fraction);
        PruefeListe(list, false);
        DI_SmoothEdges(list, smoothing);
        FreeEdgeList(list);
    }
    FreeAbstaendeMap(map);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kKopf) {
        return 0;
    }
    const int width = data[0] % (kGroesste + 1);
    const int height = data[1] % (kGroesste + 1);
    const bool keepDark = (data[2] & 1) != 0;
    const bool undither = (data[2] & 2) != 0;
    // Tolerances across the whole range of squared distances, negative included.
    const int tolerance = int(int16_t(uint16_t(data[3]) | uint16_t(data[4]) << 8)) * 8;
    const float fraction = float(data[5]) / 2000.0f;
    DI_IMAGE_VUQ_RGBA* source = NewImage_RGBA(width, height);
    Require(source != nullptr);
    const uint8_t* pixels = data + kKopf;
    const size_t available = size - kKopf;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 3;
            PIXEL& p = source->m_Rows[y][x];
            if (available > 0) {
                p.m_R = pixels[i % available];
                p.m_G = pixels[(i + 1) % available];
                p.m_B = pixels[(i + 2) % available];
            }
        }
    }
    DI_IMAGE_VUQ_RGBA* copy = UpScaler_RGBA(source, 1);
    Require(copy != nullptr);

    DI_IMAGE_VUQ_RGBA* borders = nullptr;
    DI_IMAGE_VUQ_RGBA* first =
        DI_ProcessBitmap(source, &borders, nullptr, keepDark, undither, tolerance, fraction);
    Require(first != nullptr && borders != nullptr);
    Require(first->m_Width == width && first->m_Height == height);
    Require(Gleich(*source, *copy));
    DI_IMAGE_VUQ_RGBA* second =
        DI_ProcessBitmap(source, nullptr, nullptr, keepDark, undither, tolerance, fraction);
    Require(second != nullptr && Gleich(*first, *second));
    PruefeKanten(first, data[2], tolerance, fraction, data);

    FreeImage_RGBA(second);
    FreeImage_RGBA(first);
    FreeImage_RGBA(borders);
    FreeImage_RGBA(copy);
    FreeImage_RGBA(source);
    return 0;
}
