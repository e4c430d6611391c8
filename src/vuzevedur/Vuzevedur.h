#pragma once
// The records the bitmap vectorising library "Vuzevedur" exchanges with the
// main program, and its exports. Both deliverables compile these declarations,
// so their layout is the interface: change nothing here without the program.
//
// Ownership: every image and distance map an export returns belongs to the
// caller, who gives it back through the matching release export. No exception
// leaves an export; a failed allocation releases what was taken and gives null.

#include <cstddef>
#include <cstdint>

#include "platform/core/ObList.h"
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
class VUZEVEDUR_API CEDGE_POINT : public CObject {
public:
    ~CEDGE_POINT() override = default;
    // Points come from blocks of the library's point pool, since an edge list
    // holds millions of them; `delete` of a point gives it back.
    static void* operator new(size_t size);
    static void operator delete(void* point, size_t size) noexcept;

    CEDGE_POINT* m_pPrevious = nullptr;
    CEDGE_POINT* m_pNext = nullptr;
    float m_X = 0.0f;
    float m_Y = 0.0f;
    uint16_t m_Flags = 0;
};

// Edge flag: the chain has corner points (set by the curve fit).
constexpr uint16_t kEdgeHasCorners = 0x0002;

// One closed edge of a region: the last point connects back to the first.
// Points lie on the midpoints of pixel sides. Deleting an edge deletes its
// whole chain.
class VUZEVEDUR_API CEDGE_RGBA : public CObject {
public:
    CEDGE_RGBA() = default;
    ~CEDGE_RGBA() override;
    CEDGE_RGBA(const CEDGE_RGBA&) = delete;
    CEDGE_RGBA& operator=(const CEDGE_RGBA&) = delete;

    int32_t m_Region = -1;  // the region's number; -1 when new
    PIXEL m_Colour{};       // the region's colour, alpha 0
    uint8_t m_Hole = 0;     // 0 for the region's outer border, 1 for a hole
    CEDGE_POINT* m_pFirst = nullptr;
    CEDGE_POINT* m_pLast = nullptr;
    int32_t m_PointCount = 0;
    uint16_t m_Flags = 0;          // kEdgeHasCorners
    int32_t m_RegionPixels = 0;    // pixel count of the region
    int32_t m_InnerDistance = 0;   // the region's inner distance; 0 without a distance map
    int32_t m_Reserved = 0;
};

// The edges of a picture: regions by ascending number, each with its outer
// edge first and then its holes. The list owns its edges.
class VUZEVEDUR_API CEDGE_RGBA_List : public CObList {
public:
    CEDGE_RGBA_List() : CObList(10) {}
    ~CEDGE_RGBA_List() override;
    // Deletes every edge and empties the list.
    void DeleteEdges();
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

// The closed edges of every region of picture (normally a result of
// DI_ProcessBitmap, only read), after the same region building and
// post-processing. Background regions (colour within tolerance of the detected
// colour with findBackground, else of `background`) are left out: only those
// along the picture's border with outerBackgroundOnly, else all. distanceMap
// (may be null) must have the picture's size and receives every region's
// border distances. Progress is tested at 0.3, 0.6 and 0.8. Null for a null
// picture, a distance map of another size, a cancel or no memory; an empty
// list when no region qualifies. Release the list with FreeEdgeList.
VUZEVEDUR_API CEDGE_RGBA_List* DI_MakeEdgelist(DI_IMAGE_VUQ_RGBA* picture,
                                               AbstaendeZuGrenzen* distanceMap,
                                               VuzevedurProgress progress, int tolerance,
                                               float sizeFraction, bool outerBackgroundOnly,
                                               bool findBackground, PIXEL background);
// The edges of the region of similar colour around pixel (x, y); progress is
// tested at 0.1, 0.5 and 0.8. Null, besides as DI_MakeEdgelist, for a point
// outside the picture.
VUZEVEDUR_API CEDGE_RGBA_List* DI_MakeEdgelistFromPoint(DI_IMAGE_VUQ_RGBA* picture,
                                                        AbstaendeZuGrenzen* distanceMap,
                                                        VuzevedurProgress progress, int x, int y,
                                                        int tolerance, float sizeFraction);
// Deletes every edge of a list of this library, with its points, and the
// list; null is ignored.
VUZEVEDUR_API void FreeEdgeList(CEDGE_RGBA_List* list);

// Reduces every edge of list in place to its corners and the key points of a
// natural-spline fit of the smoothed outline that stays within tolerance
// (squared pixels, at least 1.0); smoothing is the weight of the smoother.
// The first float and first double are not used. Returns list (null stays
// null).
VUZEVEDUR_API CEDGE_RGBA_List* DI_CurveFitting(CEDGE_RGBA_List* list, float unused,
                                               float tolerance, double unusedToo,
                                               double smoothing);
// Only the smoothing step of DI_CurveFitting, in place; null is ignored.
VUZEVEDUR_API void DI_SmoothEdges(CEDGE_RGBA_List* list, double smoothing);
