#pragma once
// The pixel engine under CDC: where a line, polygon or ellipse puts its
// pixels, and how a pixel is painted with a raster operation. Shapes are
// rasterised by rules of our own, never by the Qt rasteriser, so that every
// pixel a figure covers is exact and is painted exactly once.
//
// Colours inside the engine are 0x00RRGGBB.

#include "platform/gdi/GdiTypes.h"

#include <QImage>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace gdi {

uint32_t RgbFromColorRef(COLORREF color);  // color must be a plain RGB
COLORREF ColorRefFromRgb(uint32_t rgb);
// Black or white, whichever is nearer (how colours reach a monochrome image).
uint32_t NearestMono(uint32_t rgb);

uint32_t ApplyRop2(int rop2, uint32_t pen, uint32_t dest);
uint32_t ApplyRop3(DWORD rop, uint32_t pattern, uint32_t source, uint32_t dest);
bool Rop3UsesSource(DWORD rop);
bool Rop3UsesPattern(DWORD rop);

// Whether a format is one the engine reads and writes: the 32-, 24- and
// 1-bit formats of bitmaps and the BGR888, RGB555 and Indexed8 formats of
// DIB sections.
bool IsSupportedFormat(QImage::Format format);
// A pixel of an image in a supported format, as 0x00RRGGBB. A bottom-up
// image holds device row y in image row height - 1 - y.
uint32_t ReadPixel(const QImage& image, int x, int y, bool bottomUp = false);

// Pixel access for one drawing operation on a supported image, in device
// rows (see ReadPixel for bottom-up images). An indexed image takes the
// entry of its colour table nearest a written colour.
class PixelAccess {
public:
    explicit PixelAccess(QImage& image, bool bottomUp = false);
    // Read-only access: Write must not be called.
    static PixelAccess Reading(const QImage& image, bool bottomUp = false);
    uint32_t Read(int x, int y) const;
    void Write(int x, int y, uint32_t rgb);
    // Writes pixels [left, right] of row y with one colour, as Write would
    // pixel by pixel, but a row at a time.
    void FillRow(int y, int left, int right, uint32_t rgb);
    bool IsMono() const { return m_format == QImage::Format_Mono; }
    // The bytes of device row y.
    uchar* Row(int y) const { return m_bits + y * m_stride; }
    // From one device row to the next, in bytes (negative bottom-up).
    qsizetype Stride() const { return m_stride; }
    QImage::Format Format() const { return m_format; }

private:
    PixelAccess(QImage& image, bool bottomUp, const uchar* bits);
    uint8_t NearestIndex(uint32_t rgb);

    uchar* m_bits;
    qsizetype m_stride;
    QImage::Format m_format;
    QList<QRgb> m_colorTable;
    uint32_t m_lastRgb = 0xFFFFFFFFu;
    uint8_t m_lastIndex = 0;
};

// What a pixel of a figure is painted with.
enum Label : uint8_t { kNone = 0, kPen, kPenGap, kBrush };

// The labels of the pixels a figure covers, within a bounding rectangle.
class Mask {
public:
    explicit Mask(const QRect& bounds);
    const QRect& Bounds() const { return m_bounds; }
    uint8_t At(int x, int y) const;
    // Both ignore pixels outside the bounds; right is inclusive.
    void Set(int x, int y, uint8_t label);
    void SetSpan(int y, int left, int right, uint8_t label);
    void SetRect(const QRect& rect, uint8_t label);

private:
    QRect m_bounds;
    std::vector<uint8_t> m_labels;
};

// The on/off pattern of a styled line, in pixels along the line's major
// axis, starting with an "on" run; empty runs are allowed.
class LineStyle {
public:
    LineStyle() = default;  // solid
    explicit LineStyle(std::vector<int> runs);
    // A solid style is on everywhere; a line walks it without counting.
    bool Solid() const { return m_runs.empty(); }
    bool On() const;
    void Advance(int64_t pixels);

private:
    std::vector<int> m_runs;
    int64_t m_total = 0;
    int64_t m_position = 0;
};

// Calls visit(x, y, on) for each pixel of the one-pixel line from `from`
// towards `to` that lies inside `bounds`, leaving out `to` itself; the style
// advances over every pixel of the line, inside the bounds or not. The line
// steps one pixel along its major axis at a time and takes the minor
// coordinate nearest the exact line, halves towards positive infinity, so a
// line covers the same pixels in either direction.
template <class Visit>
void ThinLine(QPoint from, QPoint to, const QRect& bounds, LineStyle& style, Visit&& visit);

// The pixels of ThinLine for a solid style, each handed to store(x, y): the
// same pixels, walked with no style and no test of the major coordinate,
// which the walk keeps inside the bounds.
template <class Store>
void SolidThinLine(QPoint from, QPoint to, const QRect& bounds, Store&& store);

// Labels the pixels inside the polygons. Pixel x, y stands at the point
// x, y, the point one-pixel lines pass through, so an outline drawn with
// ThinLine closes up with the fill; a pixel on a left or top edge is
// inside, on a right or bottom edge outside.
void FillPolygons(Mask& mask, const std::vector<QPolygonF>& polygons, bool winding, uint8_t label);
// The same pixels as FillPolygons, handed out as spans: span(y, left,
// right) for each run of inside pixels of row y within `bounds` (right
// inclusive), the runs of a row disjoint and left to right. A figure
// costs its rows and its pixels rather than its bounding box.
using SpanVisitor = std::function<void(int y, int left, int right)>;
void ScanPolygons(const QRect& bounds, const std::vector<QPolygonF>& polygons, bool winding,
                  const SpanVisitor& span);

// The pixels [left, right] of row y of the ellipse inscribed in `box`
// (which is not empty): the pixel centres inside the ellipse, widened so
// that the figure touches all four sides of the box. Empty (left > right)
// for a row outside the box.
struct Span {
    int left;
    int right;
};
Span EllipseRow(const QRect& box, int y);

// Where a figure's labels get their colours.
struct PaintSource {
    uint32_t pen = 0;
    uint32_t background = 0xFFFFFF;
    bool opaque = true;  // the background mode
    int rop2 = R2_COPYPEN;
    UINT brushStyle = BS_SOLID;
    uint32_t brush = 0;
    int hatch = 0;
};

// Whether the hatch pattern covers device pixel x, y.
bool HatchCovers(int hatch, int x, int y);

// Paints labelled pixels on an image through a clip region.
class Rasterizer {
public:
    // `clip` is in device pixels and already limited to the image.
    Rasterizer(QImage& surface, const QRegion& clip, const PaintSource& source,
               bool bottomUp = false);
    const QRect& ClipBounds() const { return m_clipBounds; }
    bool Visible(int x, int y) const;
    // The pixels of one-pixel lines: a plain store of the pen's colour
    // through a rectangular clip needs neither the destination nor the
    // label's rules.
    void Plot(int x, int y, uint8_t label) {
        if (label == kPen && m_storesPen && m_clipRects.size() == 1) {
            if (x >= m_left && x <= m_right && y >= m_top && y <= m_bottom) {
                m_pixels.Write(x, y, m_penStored);
            }
            return;
        }
        PlotLabel(x, y, label);
    }
    // When the pen's pixels are plain stores through a rectangular clip:
    // calls draw(store) with a store(x, y) for the surface's format, which
    // paints pixel x, y (inside the clip bounds) with the pen, and returns
    // true. Otherwise returns false without calling draw.
    template <class Draw>
    bool StorePen(Draw&& draw);
    // Paints pixels [left, right] of row y that are inside the clip.
    void PaintSpan(int y, int left, int right, uint8_t label);
    void Apply(const Mask& mask);

private:
    void PlotLabel(int x, int y, uint8_t label);
    void Paint(int x, int y, uint8_t label);
    // Whether painting `label` is a plain store of the pen's colour into
    // 32-bit pixels, so a span can be filled as a run of words.
    bool CopiesPenWords(uint8_t label) const;

    PixelAccess m_pixels;
    std::vector<QRect> m_clipRects;
    QRect m_clipBounds;
    int m_left = 0, m_top = 0, m_right = -1, m_bottom = -1;  // the clip bounds, inclusive
    PaintSource m_source;
    bool m_storesPen = false;  // R2_COPYPEN: the pen's colour replaces the pixel
    uint32_t m_penStored = 0;
};

// --- inline and template definitions ---------------------------------------

inline void PixelAccess::Write(int x, int y, uint32_t rgb) {
    uchar* line = m_bits + y * m_stride;
    switch (m_format) {
        case QImage::Format_RGB888: {
            uchar* p = line + 3 * x;
            p[0] = uchar(rgb >> 16);
            p[1] = uchar(rgb >> 8);
            p[2] = uchar(rgb);
            break;
        }
        case QImage::Format_BGR888: {
            uchar* p = line + 3 * x;
            p[0] = uchar(rgb);
            p[1] = uchar(rgb >> 8);
            p[2] = uchar(rgb >> 16);
            break;
        }
        case QImage::Format_RGB555: {
            const uint32_t v =
                (((rgb >> 19) & 0x1F) << 10) | (((rgb >> 11) & 0x1F) << 5) | ((rgb >> 3) & 0x1F);
            line[2 * x] = uchar(v);
            line[2 * x + 1] = uchar(v >> 8);
            break;
        }
        case QImage::Format_Indexed8:
            line[x] = NearestIndex(rgb & 0xFFFFFF);
            break;
        case QImage::Format_Mono: {
            const uchar bit = uchar(0x80 >> (x & 7));
            if (NearestMono(rgb) != 0) {
                line[x >> 3] |= bit;
            } else {
                line[x >> 3] &= uchar(~bit);
            }
            break;
        }
        default:
            reinterpret_cast<uint32_t*>(line)[x] = 0xFF000000u | (rgb & 0xFFFFFF);
            break;
    }
}

template <class Draw>
bool Rasterizer::StorePen(Draw&& draw) {
    if (!m_storesPen || m_clipRects.size() != 1) {
        return false;
    }
    uchar* const bits = m_pixels.Row(0);
    const qsizetype stride = m_pixels.Stride();
    const uint32_t c = m_penStored;
    switch (m_pixels.Format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied: {
            const uint32_t word = 0xFF000000u | c;
            draw([=](int x, int y) { reinterpret_cast<uint32_t*>(bits + y * stride)[x] = word; });
            return true;
        }
        case QImage::Format_BGR888:
        case QImage::Format_RGB888: {
            const bool bgr = m_pixels.Format() == QImage::Format_BGR888;
            // The first two bytes as one little-endian word, then the third.
            const uint16_t low = uint16_t(bgr ? (c & 0xFFFF) : (((c >> 16) & 0xFF) | (c & 0xFF00)));
            const uchar high = uchar(bgr ? c >> 16 : c);
            draw([=](int x, int y) {
                uchar* p = bits + y * stride + 3 * qsizetype(x);
                std::memcpy(p, &low, 2);
                p[2] = high;
            });
            return true;
        }
        default:
            draw([this](int x, int y) { m_pixels.Write(x, y, m_penStored); });
            return true;
    }
}

namespace detail {

// The walk of a one-pixel line from `from` towards `to`: one step a pixel
// along the major axis, the minor offset of step i being
// floor((2 i minor + steps) / (2 steps)) (the exact line, halves towards
// positive infinity), carried from step to step as quotient and remainder.
// Only steps first..last can be inside the bounds' range of the major axis.
struct LineWalk {
    LineWalk(QPoint from, QPoint to, const QRect& bounds) {
        const int64_t dx = int64_t(to.x()) - from.x();
        const int64_t dy = int64_t(to.y()) - from.y();
        const int64_t adx = dx < 0 ? -dx : dx;
        const int64_t ady = dy < 0 ? -dy : dy;
        xMajor = adx >= ady;
        steps = xMajor ? adx : ady;
        if (steps == 0) {
            return;
        }
        major0 = xMajor ? from.x() : from.y();
        minor0 = xMajor ? from.y() : from.x();
        dir = (xMajor ? dx : dy) < 0 ? -1 : 1;
        const int64_t lo = xMajor ? bounds.left() : bounds.top();
        const int64_t hi = xMajor ? bounds.right() : bounds.bottom();  // inclusive
        first = std::max<int64_t>(dir > 0 ? lo - major0 : major0 - hi, 0);
        last = std::min<int64_t>(dir > 0 ? hi - major0 : major0 - lo, steps - 1);
        if (bounds.isEmpty() || first > last) {
            first = 1;
            last = 0;
            return;
        }
        const int64_t minor = xMajor ? dy : dx;
        den = 2 * steps;
        inc = 2 * minor;  // |inc| <= den: one correction a step keeps 0 <= r < den
        q = 0;
        r = steps;
        if (first > 0) {
            const int64_t num = 2 * first * minor + steps;
            q = num / den;
            r = num % den;
            if (r < 0) {
                r += den;
                --q;
            }
        }
    }
    bool Empty() const { return first > last; }
    void Step() {
        r += inc;
        if (r >= den) {
            r -= den;
            ++q;
        } else if (r < 0) {
            r += den;
            --q;
        }
    }

    bool xMajor = true;
    int64_t steps = 0;
    int64_t major0 = 0;
    int64_t minor0 = 0;
    int64_t dir = 1;
    int64_t first = 1;
    int64_t last = 0;
    int64_t den = 1;
    int64_t inc = 0;
    int64_t q = 0;
    int64_t r = 0;
};

}  // namespace detail

template <class Store>
void SolidThinLine(QPoint from, QPoint to, const QRect& bounds, Store&& store) {
    detail::LineWalk walk(from, to, bounds);
    if (walk.steps == 0 || walk.Empty()) {
        return;
    }
    const bool xMajor = walk.xMajor;
    const int minorLo = xMajor ? bounds.top() : bounds.left();
    const int minorHi = xMajor ? bounds.bottom() : bounds.right();
    const int step = int(walk.dir);
    const int end = int(walk.major0 + walk.dir * (walk.last + 1));
    int major = int(walk.major0 + walk.dir * walk.first);
    // The major coordinate stays inside the bounds: only the minor one is
    // tested.
    for (; major != end; major += step) {
        const int m = int(walk.minor0 + walk.q);
        if (m >= minorLo && m <= minorHi) {
            if (xMajor) {
                store(major, m);
            } else {
                store(m, major);
            }
        }
        walk.Step();
    }
}

template <class Visit>
void ThinLine(QPoint from, QPoint to, const QRect& bounds, LineStyle& style, Visit&& visit) {
    detail::LineWalk walk(from, to, bounds);
    if (walk.steps == 0) {
        return;
    }
    if (walk.Empty()) {
        style.Advance(walk.steps);
        return;
    }
    style.Advance(walk.first);
    const bool solid = style.Solid();
    const int64_t left = bounds.left();
    const int64_t right = bounds.right();
    const int64_t top = bounds.top();
    const int64_t bottom = bounds.bottom();
    for (int64_t i = walk.first; i <= walk.last; ++i) {
        const int64_t major = walk.major0 + walk.dir * i;
        const int64_t minor = walk.minor0 + walk.q;
        const int64_t x = walk.xMajor ? major : minor;
        const int64_t y = walk.xMajor ? minor : major;
        if (x >= left && x <= right && y >= top && y <= bottom) {
            visit(int(x), int(y), solid || style.On());
        }
        if (!solid) {
            style.Advance(1);
        }
        walk.Step();
    }
    style.Advance(walk.steps - 1 - walk.last);
}

}  // namespace gdi
