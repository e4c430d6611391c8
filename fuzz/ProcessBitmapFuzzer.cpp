// Reduces small pictures made from arbitrary bytes (pictures come from files
// of any content): the first bytes choose the size, the flags, the tolerance
// and the cleaning, the rest are the pixels. Besides not crashing: the result
// has the source's size, the source is unchanged, and a second run gives the
// same bytes.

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

    FreeImage_RGBA(second);
    FreeImage_RGBA(first);
    FreeImage_RGBA(borders);
    FreeImage_RGBA(copy);
    FreeImage_RGBA(source);
    return 0;
}
