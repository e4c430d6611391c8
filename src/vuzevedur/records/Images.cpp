/*
 * Creates, frees, copies, fills and enlarges pixel planes. Every plane is a table of row pointers
 * into one contiguous block, and rows[0] is the block's address: freeing, copying and filling all
 * go through it, so row pointers must not be swapped or redirected. Creation checks the size
 * first, then takes the memory, and reports failure as null after giving back what it had taken.
 * The caller owns the result, and the stored height must stay as it was, because the release
 * depends on it.
 */
#include "vuzevedur/records/Images.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>

#include "vuzevedur/records/Colour.h"
#include "vuzevedur/records/ZeroedBlocks.h"

namespace {

// The pixel count of a width x height plane whose bytes (and row table) fit
// the address space; false for a negative size or one that overflows. Sizes
// come from picture files, so they are checked before anything is allocated.
bool PlaneCount(int width, int height, size_t elementSize, size_t& count) {
    if (width < 0 || height < 0) {
        return false;
    }
    const uint64_t pixels = uint64_t(width) * uint64_t(height);
    // Dividing the limit avoids a byte product that could overflow; the pixel product itself fits,
    // as two non-negative ints multiply to less than 2^62. With a 32-bit ptrdiff_t and 4-byte
    // elements the limit is 536,870,911 pixels, so 30,000 x 20,000 is refused.
    const uint64_t limit = uint64_t(std::numeric_limits<ptrdiff_t>::max()) / elementSize;
    if (pixels > limit) {
        return false;
    }
    count = size_t(pixels);
    return true;
}

// Row table of `height` pointers into one block of width x height elements,
// zero unless the caller overwrites every element; null rows and block on
// failure, with nothing left allocated.
template <class T>
bool AllocatePlane(int width, int height, T**& rows, bool zeroed = true) {
    size_t count = 0;
    rows = nullptr;
    if (!PlaneCount(width, height, sizeof(T), count)) {
        return false;
    }
    // A plane without rows succeeds with a null row table, so null rows alone do not mean failure.
    if (height == 0) {
        return true;
    }
    rows = new (std::nothrow) T*[size_t(height)];
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "a plane's elements are used as zero bytes");
    // With width 0 but some rows, one element is still requested, so the row pointers have a real
    // block to point to and rows[0] can be released.
    const size_t bytes = std::max<size_t>(count, 1) * sizeof(T);
    T* block = nullptr;
    if (rows != nullptr) {
        block = static_cast<T*>(zeroed ? AllocateZeroedBlock(bytes, EBlockNutzung::Ganz)
                                       : AllocateOverwrittenBlock(bytes));
    }
    // Also reached when the row table itself failed, since block is then still null; delete[]
    // accepts null.
    if (block == nullptr) {
        delete[] rows;
        rows = nullptr;
        return false;
    }
    for (int y = 0; y < height; ++y) {
        // The product is formed in size_t because an offset such as 50,000 * 49,999 does not fit
        // an int.
        rows[y] = block + size_t(y) * size_t(width);
    }
    return true;
}

// The height must be the one the plane was allocated with: it tells whether rows[0] exists to be
// read.
template <class T>
void ReleasePlane(T** rows, int height) {
    if (rows != nullptr && height > 0) {
        ReleaseZeroedBlock(rows[0]);
    }
    delete[] rows;
}

template <class Image, class T>
Image* NewPlaneImage(int width, int height, bool zeroed = true) {
    auto* image = new (std::nothrow) Image;
    if (image == nullptr) {
        return nullptr;
    }
    image->m_Width = width;
    image->m_Height = height;
    if (!AllocatePlane<T>(width, height, image->m_Rows, zeroed)) {
        delete image;
        return nullptr;
    }
    return image;
}

// Doubling with edge care: the lower-right sub-pixel of P takes the
// neighbour that continues the nearest pair, so diagonal edges stay smooth.
PIXEL LowerRightOfDouble(const PIXEL& p, const PIXEL& r, const PIXEL& d, const PIXEL& s) {
    // The six distances are the four sides of the 2 x 2 block and its diagonals g (p to s) and h
    // (r to d). A corner wins when both its sides are shorter than the diagonal it does not touch
    // or, for p and s, the one between them. With p black and the others white, g is 195,075 and l
    // and m are 0, so s is returned and the corner is rounded off. All comparisons are strict, so
    // a flat area falls through to p.
    const int e = FarbAbstand(p, r);
    const int f = FarbAbstand(p, d);
    const int g = FarbAbstand(p, s);
    const int h = FarbAbstand(r, d);
    const int l = FarbAbstand(r, s);
    const int m = FarbAbstand(d, s);
    if (e < g && f < g) {
        return p;
    }
    if (e < h && l < h) {
        return r;
    }
    if (f < h && m < h) {
        return d;
    }
    if (l < g && m < g) {
        return s;
    }
    return p;
}

DI_IMAGE_VUQ_RGBA* DoubleWithEdgeCare(const DI_IMAGE_VUQ_RGBA& source) {
    const int width = source.m_Width;
    const int height = source.m_Height;
    // Checked in 64 bits before the int products below, which would otherwise overflow.
    if (int64_t(width) * 2 > std::numeric_limits<int>::max() ||
        int64_t(height) * 2 > std::numeric_limits<int>::max()) {
        return nullptr;
    }
    DI_IMAGE_VUQ_RGBA* target = NewImage_RGBA(width * 2, height * 2);
    if (target == nullptr) {
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const PIXEL& p = PixelAt(source, x, y);
            const bool hasRight = x + 1 < width;
            const bool hasDown = y + 1 < height;
            // Missing neighbours are replaced by p, which makes the last column and the last row
            // plain repetitions of their pixel.
            const PIXEL& r = hasRight ? PixelAt(source, x + 1, y) : p;
            const PIXEL& d = hasDown ? PixelAt(source, x, y + 1) : p;
            const PIXEL& s = hasRight && hasDown ? PixelAt(source, x + 1, y + 1) : p;
            PixelAt(*target, 2 * x, 2 * y) = p;
            PixelAt(*target, 2 * x + 1, 2 * y) = p;
            PixelAt(*target, 2 * x, 2 * y + 1) = p;
            PixelAt(*target, 2 * x + 1, 2 * y + 1) = LowerRightOfDouble(p, r, d, s);
        }
    }
    return target;
}

// Needs a factor above 0, because it divides by it. Target row 7 at factor 3 reads source row 2.
DI_IMAGE_VUQ_RGBA* RepeatPixels(const DI_IMAGE_VUQ_RGBA& source, int factor) {
    const int64_t width = int64_t(source.m_Width) * factor;
    const int64_t height = int64_t(source.m_Height) * factor;
    if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max()) {
        return nullptr;
    }
    DI_IMAGE_VUQ_RGBA* target = NewImage_RGBA(int(width), int(height));
    if (target == nullptr) {
        return nullptr;
    }
    for (int y = 0; y < int(height); ++y) {
        const PIXEL* from = source.m_Rows[y / factor];
        PIXEL* to = target->m_Rows[y];
        for (int x = 0; x < int(width); ++x) {
            to[x] = from[x / factor];
        }
    }
    return target;
}

}  // namespace

DI_IMAGE_VUQ* NewImage(int width, int height) {
    return NewPlaneImage<DI_IMAGE_VUQ, uint8_t>(width, height);
}

// Returns 1 in every case, also for null.
int FreeImage(DI_IMAGE_VUQ* image) {
    if (image != nullptr) {
        ReleasePlane(image->m_Rows, image->m_Height);
        delete image;
    }
    return 1;
}

DI_IMAGE_VUQ_RGBA* NewImage_RGBA(int width, int height) {
    return NewPlaneImage<DI_IMAGE_VUQ_RGBA, PIXEL>(width, height);
}

void FreeImage_RGBA(DI_IMAGE_VUQ_RGBA* image) {
    if (image != nullptr) {
        ReleasePlane(image->m_Rows, image->m_Height);
        delete image;
    }
}

AbstaendeZuGrenzen* NeueAbstaendeMap(int width, int height) {
    // The wider plane decides whether the size fits, before anything is taken.
    size_t count = 0;
    if (!PlaneCount(width, height, sizeof(int32_t), count)) {
        return nullptr;
    }
    auto* map = new (std::nothrow) AbstaendeZuGrenzen;
    if (map == nullptr) {
        return nullptr;
    }
    map->m_Width = width;
    map->m_Height = height;
    // If the second plane fails the first is already allocated; FreeAbstaendeMap releases it and
    // accepts the null rows of the failed one.
    if (!AllocatePlane<uint16_t>(width, height, map->m_Abstaende) ||
        !AllocatePlane<int32_t>(width, height, map->m_Regionen)) {
        FreeAbstaendeMap(map);
        return nullptr;
    }
    return map;
}

void FreeAbstaendeMap(AbstaendeZuGrenzen* map) {
    if (map == nullptr) {
        return;
    }
    ReleasePlane(map->m_Abstaende, map->m_Height);
    ReleasePlane(map->m_Regionen, map->m_Height);
    delete map;
}

// The sign of factor selects the method: any negative value doubles with edge care, so -5 still
// gives twice the size, and a positive one repeats each pixel factor times both ways. Zero gives
// an empty image rather than null. Exceptions end here as null.
DI_IMAGE_VUQ_RGBA* UpScaler_RGBA(const DI_IMAGE_VUQ_RGBA* source, int factor) {
    if (source == nullptr) {
        return nullptr;
    }
    try {
        if (factor < 0) {
            return DoubleWithEdgeCare(*source);
        }
        if (factor == 0) {
            return NewImage_RGBA(0, 0);
        }
        return RepeatPixels(*source, factor);
    } catch (...) {
        return nullptr;
    }
}

CRgbaImagePtr MakeRgbaImage(int width, int height) {
    return CRgbaImagePtr(NewImage_RGBA(width, height));
}

// Skips the zeroing, so the caller must write every pixel before reading any.
CRgbaImagePtr MakeRgbaImageToOverwrite(int width, int height) {
    return CRgbaImagePtr(NewPlaneImage<DI_IMAGE_VUQ_RGBA, PIXEL>(width, height, false));
}

CRgbaImagePtr MakeRgbaImageCopy(const DI_IMAGE_VUQ_RGBA& source) {
    CRgbaImagePtr copy(
        NewPlaneImage<DI_IMAGE_VUQ_RGBA, PIXEL>(source.m_Width, source.m_Height, false));
    if (copy) {
        CopyImage(source, *copy);
    }
    return copy;
}

// One memcpy covers all rows, so the target must have the source's width and at least its height;
// another width would shift the rows. The guard comes first because an image without rows has no
// rows[0].
void CopyImage(const DI_IMAGE_VUQ_RGBA& source, DI_IMAGE_VUQ_RGBA& target) {
    if (source.m_Height <= 0 || source.m_Width <= 0) {
        return;
    }
    std::memcpy(target.m_Rows[0], source.m_Rows[0],
                size_t(source.m_Width) * size_t(source.m_Height) * sizeof(PIXEL));
}

void FillImage(DI_IMAGE_VUQ_RGBA& image, const PIXEL& colour) {
    if (image.m_Height <= 0 || image.m_Width <= 0) {
        return;
    }
    std::fill_n(image.m_Rows[0], size_t(image.m_Width) * size_t(image.m_Height), colour);
}
