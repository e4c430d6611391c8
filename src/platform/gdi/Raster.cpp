/*
 * Draws shapes into QImage pixels in software, with colours passed around as 0xRRGGBB. Polygon and
 * ellipse code yields row spans, which can be collected as labels in a Mask or handed on directly.
 * Rasterizer clips them, turns each label into a colour from its PaintSource, combines that with
 * the destination and stores it through PixelAccess. Going through a Mask paints a pixel once even
 * where parts of a figure overlap, which matters for operations such as XOR.
 */
#include "platform/gdi/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gdi {

// COLORREF keeps red in the low byte, while the pixel code wants it high: 0x000000FF becomes
// 0xFF0000.
uint32_t RgbFromColorRef(COLORREF color) {
    return (uint32_t(GetRValue(color)) << 16) | (uint32_t(GetGValue(color)) << 8) |
           GetBValue(color);
}

COLORREF ColorRefFromRgb(uint32_t rgb) {
    return RGB(BYTE((rgb >> 16) & 0xFF), BYTE((rgb >> 8) & 0xFF), BYTE(rgb & 0xFF));
}

uint32_t NearestMono(uint32_t rgb) {
    const uint32_t sum = ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF);
    // The threshold is half the range: grey 128 sums to 384 and turns white, grey 127 sums to 381
    // and turns black.
    return sum >= 384 ? 0xFFFFFF : 0;
}

// R2_XORPEN is 7, so the table is 6, binary 0110: the two middle terms apply, and together they
// are pen XOR dest. R2_COPYPEN is 13, table 12, and its last two terms reduce to pen.
uint32_t ApplyRop2(int rop2, uint32_t pen, uint32_t dest) {
    // The code minus one is the truth table over (pen bit, dest bit).
    const unsigned table = unsigned(rop2 - 1) & 0xF;
    uint32_t result = 0;
    if (table & 1) {
        result |= ~pen & ~dest;
    }
    if (table & 2) {
        result |= ~pen & dest;
    }
    if (table & 4) {
        result |= pen & ~dest;
    }
    if (table & 8) {
        result |= pen & dest;
    }
    return result & 0xFFFFFF;
}

// Each set table bit adds one product of the three inputs, all 24 bits at once. SRCCOPY has 0xCC
// there, bits 2, 3, 6 and 7, which are the terms with the source bit set, so the result is the
// source. The final mask clears the high byte that the complements fill.
uint32_t ApplyRop3(DWORD rop, uint32_t pattern, uint32_t source, uint32_t dest) {
    // Bits 16..23 are the truth table over (pattern, source, dest) bits.
    const unsigned table = (rop >> 16) & 0xFF;
    uint32_t result = 0;
    for (unsigned term = 0; term < 8; ++term) {
        if ((table >> term) & 1) {
            result |= ((term & 4) ? pattern : ~pattern) & ((term & 2) ? source : ~source) &
                      ((term & 1) ? dest : ~dest);
        }
    }
    return result & 0xFFFFFF;
}

bool Rop3UsesSource(DWORD rop) {
    const unsigned table = (rop >> 16) & 0xFF;
    // Source is bit 1 of the term number, so terms 2, 3, 6, 7 are compared with 0, 1, 4, 5. If
    // they agree, the source has no influence: PATCOPY's 0xF0 gives 0x30 on both sides.
    return ((table >> 2) & 0x33) != (table & 0x33);
}

bool Rop3UsesPattern(DWORD rop) {
    const unsigned table = (rop >> 16) & 0xFF;
    // Pattern is bit 2 of the term number, so the upper half of the table is compared with the
    // lower. SRCCOPY's 0xCC has equal halves and needs no pattern.
    return ((table >> 4) & 0x0F) != (table & 0x0F);
}

// Check a format here before using the pixel code: ReadAt and FillRow treat any format they do not
// name as 32-bit words.
bool IsSupportedFormat(QImage::Format format) {
    switch (format) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
        case QImage::Format_RGB888:
        case QImage::Format_BGR888:
        case QImage::Format_RGB555:
        case QImage::Format_Indexed8:
        case QImage::Format_Mono:
            return true;
        default:
            return false;
    }
}

namespace {

// A five-bit channel widened to eight bits, so that white stays white.
uint32_t Widen5(uint32_t v) {
    // The top bits are repeated at the bottom: 31 becomes 248 + 7 = 255, and 16 becomes 128 + 4 =
    // 132.
    return (v << 3) | (v >> 2);
}

uint32_t ReadAt(const uchar* line, QImage::Format format, int x, const QList<QRgb>* table) {
    switch (format) {
        case QImage::Format_RGB888: {
            const uchar* p = line + 3 * x;
            return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        }
        case QImage::Format_BGR888: {
            const uchar* p = line + 3 * x;
            return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
        }
        case QImage::Format_RGB555: {
            const uint32_t v = uint32_t(line[2 * x]) | (uint32_t(line[2 * x + 1]) << 8);
            return (Widen5((v >> 10) & 0x1F) << 16) | (Widen5((v >> 5) & 0x1F) << 8) |
                   Widen5(v & 0x1F);
        }
        case QImage::Format_Indexed8: {
            const uchar index = line[x];
            // An index past the end of the colour table reads as black.
            return table != nullptr && index < table->size() ? (*table)[index] & 0xFFFFFF : 0;
        }
        case QImage::Format_Mono:
            // The leftmost pixel is the highest bit of its byte: x = 10 is bit 5 of byte 1. A set
            // bit reads as white without consulting the image's colour table.
            return ((line[x >> 3] >> (7 - (x & 7))) & 1) ? 0xFFFFFF : 0;
        default:
            return reinterpret_cast<const uint32_t*>(line)[x] & 0xFFFFFF;
    }
}

}  // namespace

uint32_t ReadPixel(const QImage& image, int x, int y, bool bottomUp) {
    // In a bottom-up image y = 0 is the last scan line: with height 10, y = 0 reads row 9.
    const int row = bottomUp ? image.height() - 1 - y : y;
    if (image.format() == QImage::Format_Indexed8) {
        const QList<QRgb> table = image.colorTable();
        return ReadAt(image.constScanLine(row), image.format(), x, &table);
    }
    return ReadAt(image.constScanLine(row), image.format(), x, nullptr);
}

// The non-const bits call detaches an image that shares its data, so writing here leaves other
// copies alone. The stored pointer is good only while the image keeps this buffer.
PixelAccess::PixelAccess(QImage& image, bool bottomUp)
    : PixelAccess(image, bottomUp, image.bits()) {}

PixelAccess PixelAccess::Reading(const QImage& image, bool bottomUp) {
    // constBits never detaches a shared image, and this access only reads.
    return PixelAccess(const_cast<QImage&>(image), bottomUp, image.constBits());
}

PixelAccess::PixelAccess(QImage& image, bool bottomUp, const uchar* bits)
    : m_bits(const_cast<uchar*>(bits)), m_stride(image.bytesPerLine()), m_format(image.format()) {
    // Starting at the last line with a negative stride flips the image once, so the row arithmetic
    // elsewhere needs no test for the orientation.
    if (bottomUp && image.height() > 0) {
        m_bits += (image.height() - 1) * m_stride;
        m_stride = -m_stride;
    }
    if (m_format == QImage::Format_Indexed8) {
        m_colorTable = image.colorTable();
    }
}

uint32_t PixelAccess::Read(int x, int y) const {
    return ReadAt(m_bits + y * m_stride, m_format, x, &m_colorTable);
}

uint8_t PixelAccess::NearestIndex(uint32_t rgb) {
    // Runs of one colour are common, so the last search is remembered. The answer depends on the
    // colour table copied at construction.
    if (rgb == m_lastRgb) {
        return m_lastIndex;
    }
    int64_t best = INT64_MAX;
    uint8_t bestIndex = 0;
    // The result must fit a byte, so at most 256 entries are searched. The first of equally near
    // entries wins, and an empty table gives index 0.
    for (qsizetype i = 0; i < m_colorTable.size() && i < 256; ++i) {
        const int64_t dr = int64_t(qRed(m_colorTable[i])) - ((rgb >> 16) & 0xFF);
        const int64_t dg = int64_t(qGreen(m_colorTable[i])) - ((rgb >> 8) & 0xFF);
        const int64_t db = int64_t(qBlue(m_colorTable[i])) - (rgb & 0xFF);
        const int64_t distance = dr * dr + dg * dg + db * db;
        if (distance < best) {
            best = distance;
            bestIndex = uint8_t(i);
        }
    }
    m_lastRgb = rgb;
    m_lastIndex = bestIndex;
    return bestIndex;
}

// Both ends are inclusive, and nothing is clipped here: the caller must pass a row and columns
// inside the image.
void PixelAccess::FillRow(int y, int left, int right, uint32_t rgb) {
    if (left > right) {
        return;
    }
    uchar* line = m_bits + y * m_stride;
    const size_t count = size_t(right - left) + 1;
    switch (m_format) {
        case QImage::Format_RGB888:
        case QImage::Format_BGR888: {
            // One pixel written as Write writes it, then copied along in
            // doubling blocks.
            Write(left, y, rgb);
            uchar* start = line + 3 * size_t(left);
            const size_t total = 3 * count;
            size_t done = 3;
            // Five pixels are 15 bytes: 3 are written, then 3, 6 and 3 are copied. A chunk is
            // never longer than the finished part, so source and target do not overlap, as memcpy
            // requires.
            while (done < total) {
                const size_t chunk = std::min(done, total - done);
                std::memcpy(start + done, start, chunk);
                done += chunk;
            }
            break;
        }
        case QImage::Format_RGB555: {
            Write(left, y, rgb);
            // The converted pixel is read back so that the colour is converted once for the whole
            // row.
            const uint16_t word = uint16_t(line[2 * left] | (line[2 * left + 1] << 8));
            for (int x = left + 1; x <= right; ++x) {
                line[2 * x] = uchar(word);
                line[2 * x + 1] = uchar(word >> 8);
            }
            break;
        }
        case QImage::Format_Indexed8:
            std::memset(line + left, NearestIndex(rgb & 0xFFFFFF), count);
            break;
        case QImage::Format_Mono:
            for (int x = left; x <= right; ++x) {
                Write(x, y, rgb);
            }
            break;
        default: {
            auto* words = reinterpret_cast<uint32_t*>(line);
            // The alpha byte is set to 0xFF, which keeps the ARGB formats opaque.
            std::fill(words + left, words + right + 1, 0xFF000000u | (rgb & 0xFFFFFF));
            break;
        }
    }
}

// Invalid bounds become an empty rectangle with no labels; At then gives kNone and the setters do
// nothing. The label count is computed from m_bounds, so that member has to be initialised first.
Mask::Mask(const QRect& bounds)
    : m_bounds(bounds.isValid() ? bounds : QRect()),
      m_labels(size_t(m_bounds.isValid() ? m_bounds.width() : 0) *
                   size_t(m_bounds.isValid() ? m_bounds.height() : 0),
               kNone) {}

uint8_t Mask::At(int x, int y) const {
    if (!m_bounds.contains(x, y)) {
        return kNone;
    }
    return m_labels[size_t(y - m_bounds.top()) * size_t(m_bounds.width()) +
                    size_t(x - m_bounds.left())];
}

void Mask::Set(int x, int y, uint8_t label) {
    if (m_bounds.contains(x, y)) {
        m_labels[size_t(y - m_bounds.top()) * size_t(m_bounds.width()) +
                 size_t(x - m_bounds.left())] = label;
    }
}

void Mask::SetSpan(int y, int left, int right, uint8_t label) {
    if (y < m_bounds.top() || y > m_bounds.bottom()) {
        return;
    }
    // Spans may reach outside the mask and are cut to it. Both ends are inclusive, hence the + 1
    // in the fill below.
    left = std::max(left, m_bounds.left());
    right = std::min(right, m_bounds.right());
    if (left > right) {
        return;
    }
    auto row = m_labels.begin() + ptrdiff_t(size_t(y - m_bounds.top()) * size_t(m_bounds.width()));
    std::fill(row + (left - m_bounds.left()), row + (right - m_bounds.left() + 1), label);
}

void Mask::SetRect(const QRect& rect, uint8_t label) {
    const QRect area = rect & m_bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        SetSpan(y, area.left(), area.right(), label);
    }
}

// Negative runs count as zero. A pattern without any length is cleared, which makes the line
// solid.
LineStyle::LineStyle(std::vector<int> runs) : m_runs(std::move(runs)) {
    for (int run : m_runs) {
        m_total += std::max(run, 0);
    }
    if (m_total == 0) {
        m_runs.clear();
    }
}

// Runs alternate on and off, starting with on. For runs 4, 2 position 3 is on, while position 5
// leaves 1 after the first run and falls into the gap.
bool LineStyle::On() const {
    if (m_runs.empty()) {
        return true;
    }
    int64_t position = m_position;
    for (size_t i = 0; i < m_runs.size(); ++i) {
        const int64_t run = std::max(m_runs[i], 0);
        if (position < run) {
            return i % 2 == 0;
        }
        position -= run;
    }
    return true;
}

void LineStyle::Advance(int64_t pixels) {
    if (m_total > 0 && pixels > 0) {
        // Reducing the step first keeps the sum below two periods however long the step, and the
        // position always stays within one period.
        m_position = (m_position + pixels % m_total) % m_total;
    }
}

namespace {

struct Edge {
    double x0, y0, x1, y1;
    int direction;  // +1 downwards, -1 upwards
    double Top() const { return std::min(y0, y1); }
    double Bottom() const { return std::max(y0, y1); }
    // Divides by the height of the edge, so horizontal edges must be left out, as ScanPolygons
    // does.
    double XAt(double y) const { return x0 + (y - y0) * (x1 - x0) / (y1 - y0); }
};

// The first pixel at or right of x.
int64_t FirstPixelFrom(double x) {
    // Used for both sides of a span, this makes the right side exclusive: two shapes sharing an
    // edge neither overlap nor leave a gap.
    return int64_t(std::ceil(x));
}

}  // namespace

void FillPolygons(Mask& mask, const std::vector<QPolygonF>& polygons, bool winding, uint8_t label) {
    ScanPolygons(mask.Bounds(), polygons, winding,
                 [&](int y, int left, int right) { mask.SetSpan(y, left, right, label); });
}

void ScanPolygons(const QRect& bounds, const std::vector<QPolygonF>& polygons, bool winding,
                  const SpanVisitor& span) {
    if (bounds.isEmpty()) {
        return;
    }
    std::vector<Edge> edges;
    for (const QPolygonF& polygon : polygons) {
        const qsizetype n = polygon.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QPointF& a = polygon[i];
            // The modulo joins the last point to the first, so polygons need not be closed by the
            // caller.
            const QPointF& b = polygon[(i + 1) % n];
            if (a.y() == b.y() || !std::isfinite(a.x()) || !std::isfinite(b.x()) ||
                !std::isfinite(a.y()) || !std::isfinite(b.y())) {
                continue;
            }
            edges.push_back({a.x(), a.y(), b.x(), b.y(), b.y() > a.y() ? 1 : -1});
        }
    }
    // Sorted by top, each edge enters the active list once as the rows advance. The list holds
    // pointers into this vector, so no edge may be added after this point.
    std::sort(edges.begin(), edges.end(),
              [](const Edge& a, const Edge& b) { return a.Top() < b.Top(); });

    std::vector<const Edge*> active;
    std::vector<std::pair<double, int>> crossings;
    size_t next = 0;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        const double sampleY = y;
        // An edge spans the rows in [top, bottom).
        while (next < edges.size() && edges[next].Top() <= sampleY) {
            active.push_back(&edges[next]);
            ++next;
        }
        // Dropping edges that end on this row counts a shared vertex once: with edges from 0 to 5
        // and 5 to 10, row 5 meets only the second.
        std::erase_if(active, [&](const Edge* e) { return e->Bottom() <= sampleY; });
        crossings.clear();
        for (const Edge* e : active) {
            if (e->Top() <= sampleY) {
                crossings.emplace_back(e->XAt(sampleY), e->direction);
            }
        }
        std::sort(crossings.begin(), crossings.end());
        int wind = 0;
        // After crossing i the count describes the stretch up to crossing i + 1. Two nested
        // squares of equal direction count 1, 2, 1, 0 by winding, which fills everything; the
        // alternate rule finds 2 even and leaves a hole.
        for (size_t i = 0; i + 1 < crossings.size(); ++i) {
            wind += winding ? crossings[i].second : 1;
            const bool inside = winding ? wind != 0 : (wind % 2) != 0;
            if (!inside) {
                continue;
            }
            const int64_t left =
                std::max<int64_t>(FirstPixelFrom(crossings[i].first), bounds.left());
            // The pixel at the right crossing belongs to the next stretch: crossings at 2.0 and
            // 5.0 fill pixels 2 to 4.
            const int64_t right =
                std::min<int64_t>(FirstPixelFrom(crossings[i + 1].first) - 1, bounds.right());
            if (left <= right) {
                span(y, int(left), int(right));
            }
        }
    }
}

// The result is an inclusive span, and {0, -1} means an empty row. In a 4 by 4 box at the origin,
// row 0 has v = 1.5 and a half width of about 1.32, so left is ceil(0.18) = 1 and the span is 1 to
// 2; row 1 has v = 0.5 and takes the full 0 to 3.
Span EllipseRow(const QRect& box, int y) {
    if (box.isEmpty() || y < box.top() || y > box.bottom()) {
        return {0, -1};
    }
    const int64_t l = box.left();
    const int64_t r = int64_t(box.right()) + 1;  // exclusive
    const double cx = double(l + r) / 2.0;
    const double cy = (double(box.top()) + double(box.bottom()) + 1.0) / 2.0;
    const double a = box.width() / 2.0;
    const double b = box.height() / 2.0;
    const double v = std::fabs(y + 0.5 - cy);
    int64_t left = l;
    // The middle row of an odd height, or the middle two of an even one, keep the full width so
    // that the figure touches both sides of the box.
    if (v > 0.5) {
        const double t = v / b;
        const double halfWidth = a * std::sqrt(std::max(0.0, 1.0 - t * t));
        left = int64_t(std::ceil(cx - halfWidth - 0.5));
        // At least the middle pixel (odd width) or pair (even width), so
        // the figure reaches the top and bottom of the box.
        int64_t middle = l + r - 1;
        // Halves rounding down also for boxes left of the origin: -3 gives -2, where plain
        // division would give -1.
        middle = middle >= 0 ? middle / 2 : -((-middle + 1) / 2);
        left = std::clamp(left, l, middle);
    }
    // The right end mirrors the left one, so each row is exactly symmetric within the box.
    return {int(left), int(l + r - 1 - left)};
}

bool HatchCovers(int hatch, int x, int y) {
    // The pattern repeats every 8 pixels from the origin of the coordinates, not of the shape, so
    // neighbouring areas join up. Masking also works for negative values: -1 gives 7.
    const int hx = x & 7;
    const int hy = y & 7;
    const bool horizontal = hy == 0;
    const bool vertical = hx == 0;
    const bool forward = ((hx - hy) & 7) == 0;   // "\" falling to the right
    const bool backward = ((hx + hy) & 7) == 7;  // "/" rising to the right
    switch (hatch) {
        case HS_HORIZONTAL:
            return horizontal;
        case HS_VERTICAL:
            return vertical;
        case HS_FDIAGONAL:
            return forward;
        case HS_BDIAGONAL:
            return backward;
        case HS_CROSS:
            return horizontal || vertical;
        case HS_DIAGCROSS:
            return forward || backward;
        default:
            return false;
    }
}

Rasterizer::Rasterizer(QImage& surface, const QRegion& clip, const PaintSource& source,
                       bool bottomUp)
    : m_pixels(surface, bottomUp), m_clipBounds(clip.boundingRect()), m_source(source) {
    for (const QRect& rect : clip) {
        m_clipRects.push_back(rect);
    }
    m_left = m_clipBounds.left();
    m_top = m_clipBounds.top();
    m_right = m_clipBounds.right();
    m_bottom = m_clipBounds.bottom();
    m_storesPen = source.rop2 == R2_COPYPEN;
    // The pen colour is reduced to what the surface can store once, here, instead of for each
    // pixel.
    m_penStored = m_pixels.IsMono() ? NearestMono(source.pen) : source.pen & 0xFFFFFF;
}

bool Rasterizer::Visible(int x, int y) const {
    if (!m_clipBounds.contains(x, y)) {
        return false;
    }
    // A region of one rectangle equals its bounding box, which has just been tested.
    if (m_clipRects.size() == 1) {
        return true;
    }
    for (const QRect& rect : m_clipRects) {
        if (rect.contains(x, y)) {
            return true;
        }
    }
    return false;
}

void Rasterizer::PlotLabel(int x, int y, uint8_t label) {
    if (label != kNone && Visible(x, y)) {
        Paint(x, y, label);
    }
}

void Rasterizer::PaintSpan(int y, int left, int right, uint8_t label) {
    if (label == kNone || y < m_clipBounds.top() || y > m_clipBounds.bottom()) {
        return;
    }
    // The rectangles of a QRegion do not overlap, so no pixel of the span is painted twice, which
    // would undo an XOR.
    for (const QRect& clipRect : m_clipRects) {
        if (y < clipRect.top() || y > clipRect.bottom()) {
            continue;
        }
        const int from = std::max(left, clipRect.left());
        const int to = std::min(right, clipRect.right());
        if (from > to) {
            continue;
        }
        // The shortcut must give the same pixels as the loop below it, so a change to how Paint
        // treats kPen has to be matched here.
        if (CopiesPenWords(label)) {
            // What Paint writes for each pixel, a row at a time.
            auto* row = reinterpret_cast<uint32_t*>(m_pixels.Row(y));
            std::fill(row + from, row + to + 1, 0xFF000000u | (m_source.pen & 0xFFFFFF));
            continue;
        }
        for (int x = from; x <= to; ++x) {
            Paint(x, y, label);
        }
    }
}

// Only pen pixels that replace the destination qualify. Gaps and brushes may skip pixels, and
// other raster operations have to read the old pixel first.
bool Rasterizer::CopiesPenWords(uint8_t label) const {
    const QImage::Format format = m_pixels.Format();
    return label == kPen && m_source.rop2 == R2_COPYPEN &&
           (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
            format == QImage::Format_ARGB32_Premultiplied);
}

void Rasterizer::Apply(const Mask& mask) {
    for (const QRect& clipRect : m_clipRects) {
        // Intersecting first limits the loops to pixels that are both in the mask and visible.
        const QRect area = clipRect & mask.Bounds();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const uint8_t label = mask.At(x, y);
                if (label != kNone) {
                    Paint(x, y, label);
                }
            }
        }
    }
}

// Finds the label's colour, or returns early to leave the pixel untouched, then combines and
// stores it. Callers must have clipped the position already, as no check is made here.
void Rasterizer::Paint(int x, int y, uint8_t label) {
    uint32_t color = 0;
    switch (label) {
        case kPen:
            color = m_source.pen;
            break;
        case kPenGap:
            if (!m_source.opaque) {
                return;
            }
            color = m_source.background;
            break;
        case kBrush:
            if (m_source.brushStyle == BS_NULL) {
                return;
            }
            // Pixels between the hatch lines take the background colour in opaque mode and stay as
            // they are otherwise.
            if (m_source.brushStyle == BS_HATCHED && !HatchCovers(m_source.hatch, x, y)) {
                if (!m_source.opaque) {
                    return;
                }
                color = m_source.background;
            } else {
                color = m_source.brush;
            }
            break;
        default:
            return;
    }
    // The reduction to black or white comes before the raster operation, so that the operation
    // combines colours a mono surface can hold.
    if (m_pixels.IsMono()) {
        color = NearestMono(color);
    }
    // A plain copy needs no look at the old pixel, so the read is saved.
    if (m_source.rop2 == R2_COPYPEN) {
        m_pixels.Write(x, y, color);
        return;
    }
    m_pixels.Write(x, y, ApplyRop2(m_source.rop2, color, m_pixels.Read(x, y)));
}

}  // namespace gdi
