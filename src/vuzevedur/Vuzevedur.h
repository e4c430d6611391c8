#pragma once
// The records the bitmap vectorising library "Vuzevedur" exchanges with the
// main program, and its exports. Both deliverables compile these declarations,
// so their layout is the interface: change nothing here without the program.
//
// Ownership: every image and distance map an export returns belongs to the
// caller, who gives it back through the matching release export. No exception
// leaves an export; a failed allocation releases what was taken and gives null.

#include <cstdint>

#include "platform/core/Object.h"
#include "vuzevedur_export.h"

// One colour pixel: red, green, blue, alpha in this byte order. The library
// writes 0 into alpha and never reads it.
struct PIXEL {
    uint8_t m_R = 0;
    uint8_t m_G = 0;
    uint8_t m_B = 0;
    uint8_t m_A = 0;

    friend bool operator==(const PIXEL&, const PIXEL&) = default;
};
static_assert(sizeof(PIXEL) == 4);

// 8-bit image: row y starts at byte y * width of one contiguous block.
struct DI_IMAGE_VUQ {
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    uint8_t** m_Rows = nullptr;
};

// Colour image: row y starts at pixel y * width of one contiguous block; row 0
// is the top row of the picture.
struct DI_IMAGE_VUQ_RGBA {
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    PIXEL** m_Rows = nullptr;
};

// Distance map: per pixel the distance in pixels to its region's border (1 on
// the border, 0 where not computed) and the number of its region.
struct AbstaendeZuGrenzen {
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    uint16_t** m_Abstaende = nullptr;
    int32_t** m_Regionen = nullptr;
};

// Flags of a chain point, set by the curve fit.
constexpr uint16_t kEdgePointKeyPoint = 0x0002;
constexpr uint16_t kEdgePointCorner = 0x0008;

// One point of a chain of points (edges and traced lines). Pixel (c, r) has
// its centre at (c, r); y grows downward.
class CEDGE_POINT : public CObject {
public:
    ~CEDGE_POINT() override = default;

    CEDGE_POINT* m_pPrevious = nullptr;
    CEDGE_POINT* m_pNext = nullptr;
    float m_X = 0.0f;
    float m_Y = 0.0f;
    uint16_t m_Flags = 0;
};

// Progress callback: a fraction from 0 to 1; false asks to stop where the
// export tests the answer. A null callback always continues.
using VuzevedurProgress = bool (*)(float fraction);

// A new image of width x height, every byte 0; 0 x 0 is valid. Null for a
// negative size, for a size whose byte count does not fit the address space,
// or when memory runs out.
VUZEVEDUR_API DI_IMAGE_VUQ* NewImage(int width, int height);
// Releases an image of NewImage; null is ignored. Returns 1.
VUZEVEDUR_API int FreeImage(DI_IMAGE_VUQ* image);
// As NewImage with 4-byte pixels, all bytes 0.
VUZEVEDUR_API DI_IMAGE_VUQ_RGBA* NewImage_RGBA(int width, int height);
// Releases an image made by this library; null is ignored.
VUZEVEDUR_API void FreeImage_RGBA(DI_IMAGE_VUQ_RGBA* image);
// A new distance map of width x height, both planes 0; null as NewImage.
VUZEVEDUR_API AbstaendeZuGrenzen* NeueAbstaendeMap(int width, int height);
// Releases a map of NeueAbstaendeMap; null is ignored.
VUZEVEDUR_API void FreeAbstaendeMap(AbstaendeZuGrenzen* map);
// A new enlarged copy of source: a factor n >= 0 repeats every pixel as an
// n x n block (0 gives 0 x 0); a negative factor doubles with edge care. Null
// for a null source, an enlarged size that does not fit, or no memory. The
// source is not changed.
VUZEVEDUR_API DI_IMAGE_VUQ_RGBA* UpScaler_RGBA(const DI_IMAGE_VUQ_RGBA* source, int factor);

// Reduces the picture to flat colour regions: dark lines kept (keepDarkLines),
// dithering smoothed (undither), thin lines made 4-connected, regions of
// similar colour (tolerance: a squared RGB distance) reworked, regions below
// sizeFraction of the picture's area removed. Returns a new picture of the
// source's size in which every pixel carries its region's colour; when
// regionPicture is not null it receives, on success only, a new picture of the
// region borders (black on white). Null, with regionPicture untouched, for a
// null source, when memory runs out, or when progress answers false at 0.6.
// The source is only read.
VUZEVEDUR_API DI_IMAGE_VUQ_RGBA* DI_ProcessBitmap(const DI_IMAGE_VUQ_RGBA* source,
                                                  DI_IMAGE_VUQ_RGBA** regionPicture,
                                                  VuzevedurProgress progress, bool keepDarkLines,
                                                  bool undither, int tolerance, float sizeFraction);
