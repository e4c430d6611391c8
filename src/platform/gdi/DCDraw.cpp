// Lines, polygons, rectangles, ellipses and single pixels of CDC.

#include "platform/gdi/DC.h"

#include "platform/gdi/DCImpl.h"
#include "platform/gdi/PaletteTable.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

using gdi::kBrush;
using gdi::kPen;
using gdi::kPenGap;

namespace {

// Beyond this size a styled ellipse is drawn solid rather than walking its
// whole outline.
constexpr int kMaxStyledEllipse = 1 << 15;
constexpr double kMaxDashes = 100000;

// The area a wide pen covers along a path through pixels.
std::vector<QPolygonF> Stroke(const QPainterPath& path, const PenGeometry& pen) {
    QPainterPathStroker stroker;
    stroker.setWidth(pen.width);
    stroker.setCapStyle(pen.endCap == PS_ENDCAP_FLAT     ? Qt::FlatCap
                        : pen.endCap == PS_ENDCAP_SQUARE ? Qt::SquareCap
                                                         : Qt::RoundCap);
    stroker.setJoinStyle(pen.join == PS_JOIN_BEVEL   ? Qt::BevelJoin
                         : pen.join == PS_JOIN_MITER ? Qt::MiterJoin
                                                     : Qt::RoundJoin);
    // A miter may reach ten pen widths from corner to corner: five widths
    // out from the join point, as Qt measures it.
    stroker.setMiterLimit(5.0);
    int total = 0;
    for (int run : pen.runs) {
        total += std::max(run, 0);
    }
    // A dash pattern over an absurdly long path (far outside the image) is
    // left out rather than cut into millions of dashes.
    if (total > 0 && path.length() / total <= kMaxDashes) {
        // An odd number of lengths repeats once more, so that on and off
        // alternate through the whole cycle.
        std::vector<int> runs = pen.runs;
        if (runs.size() % 2 != 0) {
            runs.insert(runs.end(), pen.runs.begin(), pen.runs.end());
        }
        QList<qreal> dashes;
        for (int run : runs) {
            dashes.append(std::max(run, 0) / pen.width);
        }
        stroker.setDashPattern(dashes);
    }
    const QList<QPolygonF> polygons = stroker.createStroke(path).toSubpathPolygons();
    return std::vector<QPolygonF>(polygons.begin(), polygons.end());
}

QPainterPath PathThrough(const std::vector<QPoint>& points, bool closed) {
    QPainterPath path;
    path.moveTo(QPointF(points.front()));
    for (size_t i = 1; i < points.size(); ++i) {
        path.lineTo(QPointF(points[i]));
    }
    if (closed) {
        path.closeSubpath();
    }
    return path;
}

QRect BoundsOf(const std::vector<QPolygonF>& polygons) {
    QRectF bounds;
    for (const QPolygonF& polygon : polygons) {
        bounds |= polygon.boundingRect();
    }
    return bounds.toAlignedRect();
}

bool AllSame(const std::vector<QPoint>& points) {
    return std::all_of(points.begin(), points.end(),
                       [&](const QPoint& p) { return p == points.front(); });
}

// Labels the outline of a closed one-pixel figure in the mask, each segment
// leaving out its end (which the next segment starts with).
void ThinOutline(gdi::Mask& mask, const std::vector<QPoint>& points, const PenGeometry& pen) {
    gdi::LineStyle style(pen.runs);
    for (size_t i = 0; i < points.size(); ++i) {
        gdi::ThinLine(points[i], points[(i + 1) % points.size()], mask.Bounds(), style,
                      [&](int x, int y, bool on) { mask.Set(x, y, on ? kPen : kPenGap); });
    }
}

// One drawing call: the image, the clip and the colours.
struct Drawing {
    explicit Drawing(const CDC::Impl& impl)
        : surface(impl.Surface()),
          bottomUp(impl.SurfaceBottomUp()),
          clip(impl.EffectiveClip()),
          pen(impl.Pen()),
          source(impl.Source()) {}
    bool CanDraw() const { return surface != nullptr && !clip.isEmpty(); }

    QImage* surface;
    bool bottomUp;
    QRegion clip;
    PenGeometry pen;
    gdi::PaintSource source;
};

// Draws an open polyline in device pixels. One-pixel segments are painted
// one by one, as separate lines; a wide pen paints the joined path once.
void DrawPolyline(const CDC::Impl& impl, const std::vector<QPoint>& points) {
    Drawing drawing(impl);
    if (!drawing.CanDraw() || !drawing.pen.visible || points.size() < 2) {
        return;
    }
    gdi::Rasterizer rasterizer(*drawing.surface, drawing.clip, drawing.source, drawing.bottomUp);
    if (drawing.pen.thin) {
        gdi::LineStyle style(drawing.pen.runs);
        // Stitches are drawn this way by the hundred thousand: solid pen
        // pixels stored straight into the surface's format.
        if (style.Solid() && rasterizer.StorePen([&](auto store) {
                for (size_t i = 0; i + 1 < points.size(); ++i) {
                    gdi::SolidThinLine(points[i], points[i + 1], rasterizer.ClipBounds(), store);
                }
            })) {
            return;
        }
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            gdi::ThinLine(
                points[i], points[i + 1], rasterizer.ClipBounds(), style,
                [&](int x, int y, bool on) { rasterizer.Plot(x, y, on ? kPen : kPenGap); });
        }
        return;
    }
    if (AllSame(points)) {
        return;
    }
    // The stroke is one pen label throughout, so its spans go straight to
    // the surface: no mask over the stroke's bounding box, which for a
    // sloped polyline is many times its pixels.
    const std::vector<QPolygonF> stroke = Stroke(PathThrough(points, false), drawing.pen);
    gdi::ScanPolygons(
        BoundsOf(stroke) & rasterizer.ClipBounds(), stroke, true,
        [&](int y, int left, int right) { rasterizer.PaintSpan(y, left, right, kPen); });
}

std::vector<QPoint> ToDevice(const CDC::Impl& impl, const POINT* points, int count) {
    std::vector<QPoint> device;
    device.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const POINT p = impl.ToDevice(points[i]);
        device.emplace_back(p.x, p.y);
    }
    return device;
}

// Row y of an ellipse: all its pixels, and the inner part of them that is
// not on the one-pixel outline (a pixel is on the outline unless its four
// neighbours are all inside).
struct EllipseRowParts {
    gdi::Span row;
    gdi::Span inner;
};

EllipseRowParts EllipseParts(const QRect& box, int y) {
    const gdi::Span row = gdi::EllipseRow(box, y);
    const gdi::Span up = gdi::EllipseRow(box, y - 1);
    const gdi::Span down = gdi::EllipseRow(box, y + 1);
    if (up.left > up.right || down.left > down.right) {
        return {row, {0, -1}};
    }
    return {row,
            {std::max({row.left + 1, up.left, down.left}),
             std::min({row.right - 1, up.right, down.right})}};
}

// The outline pixels of an ellipse in angular order, counter-clockwise on
// the screen from the rightmost point, for walking a line style round it.
std::vector<QPoint> EllipseOutlineInOrder(const QRect& box) {
    std::vector<QPoint> pixels;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const EllipseRowParts parts = EllipseParts(box, y);
        // Only the row's ends are outline: walking the inside too would cost
        // the ellipse's area instead of its perimeter.
        const bool hollow = parts.inner.left <= parts.inner.right;
        const int leftEnd =
            hollow ? std::min(parts.row.right, parts.inner.left - 1) : parts.row.right;
        for (int x = parts.row.left; x <= leftEnd; ++x) {
            pixels.emplace_back(x, y);
        }
        if (hollow) {
            for (int x = std::max(parts.row.left, parts.inner.right + 1); x <= parts.row.right;
                 ++x) {
                pixels.emplace_back(x, y);
            }
        }
    }
    const double cx = box.left() + box.width() / 2.0;
    const double cy = box.top() + box.height() / 2.0;
    auto angle = [&](const QPoint& p) {
        const double a = std::atan2(cy - (p.y() + 0.5), p.x() + 0.5 - cx);
        return a < 0 ? a + 2 * std::numbers::pi : a;
    };
    std::stable_sort(pixels.begin(), pixels.end(),
                     [&](const QPoint& a, const QPoint& b) { return angle(a) < angle(b); });
    return pixels;
}

}  // namespace

namespace gdi {

void PaintPolyline(const CDC::Impl& impl, const std::vector<QPoint>& points) {
    DrawPolyline(impl, points);
}

void PaintFigure(const CDC::Impl& impl, const std::vector<std::vector<QPoint>>& contours, bool fill,
                 bool outline) {
    Drawing drawing(impl);
    if (!drawing.CanDraw() || contours.empty()) {
        return;
    }
    std::vector<QPolygonF> areas;
    std::vector<QPolygonF> stroke;
    QRect bounds;
    for (const std::vector<QPoint>& points : contours) {
        if (points.empty()) {
            continue;
        }
        QPolygonF area;
        for (const QPoint& p : points) {
            area.append(QPointF(p));
        }
        areas.push_back(area);
        bounds |= QPolygon(QList<QPoint>(points.begin(), points.end())).boundingRect();
        if (outline && drawing.pen.visible && !drawing.pen.thin && !AllSame(points)) {
            const std::vector<QPolygonF> part = Stroke(PathThrough(points, true), drawing.pen);
            stroke.insert(stroke.end(), part.begin(), part.end());
        }
    }
    gdi::Rasterizer rasterizer(*drawing.surface, drawing.clip, drawing.source, drawing.bottomUp);
    gdi::Mask mask((bounds | BoundsOf(stroke)) & rasterizer.ClipBounds());
    // The outline is labelled over the fill, so every pixel is painted once.
    if (fill && drawing.source.brushStyle != BS_NULL) {
        gdi::FillPolygons(mask, areas, impl.state.polyFillMode == WINDING, kBrush);
    }
    if (outline && drawing.pen.visible) {
        if (drawing.pen.thin) {
            for (const std::vector<QPoint>& points : contours) {
                if (!points.empty()) {
                    ThinOutline(mask, points, drawing.pen);
                }
            }
        } else {
            gdi::FillPolygons(mask, stroke, true, kPen);
        }
    }
    rasterizer.Apply(mask);
}

}  // namespace gdi

// --- lines ------------------------------------------------------------------------

CPoint CDC::MoveTo(int x, int y) {
    if (m_impl->path.open) {
        const POINT p = m_impl->ToDevice(x, y);
        m_impl->path.figures.push_back({{QPoint(p.x, p.y)}, false});
    }
    return std::exchange(m_impl->state.position, POINT{x, y});
}

CPoint CDC::MoveTo(POINT point) {
    return MoveTo(point.x, point.y);
}

CPoint CDC::GetCurrentPosition() const {
    return m_impl->state.position;
}

BOOL CDC::LineTo(int x, int y) {
    const POINT points[2] = {m_impl->state.position, {x, y}};
    m_impl->state.position = points[1];
    if (m_impl->path.open) {
        gdi::PathLineTo(*m_impl, ToDevice(*m_impl, points, 2));
        return TRUE;
    }
    if (m_impl->Surface() == nullptr) {
        return FALSE;
    }
    DrawPolyline(*m_impl, ToDevice(*m_impl, points, 2));
    return TRUE;
}

BOOL CDC::LineTo(POINT point) {
    return LineTo(point.x, point.y);
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount) {
    if (lpPoints != nullptr && nCount >= 2 && m_impl->path.open) {
        m_impl->path.figures.push_back({ToDevice(*m_impl, lpPoints, nCount), false});
        return TRUE;
    }
    if (lpPoints == nullptr || nCount < 2 || m_impl->Surface() == nullptr) {
        return FALSE;
    }
    DrawPolyline(*m_impl, ToDevice(*m_impl, lpPoints, nCount));
    return TRUE;
}

BOOL CDC::PolylineTo(const POINT* lpPoints, int nCount) {
    if (lpPoints != nullptr && nCount >= 1 && m_impl->path.open) {
        std::vector<QPoint> device = ToDevice(*m_impl, &m_impl->state.position, 1);
        for (const QPoint& p : ToDevice(*m_impl, lpPoints, nCount)) {
            device.push_back(p);
        }
        m_impl->state.position = lpPoints[nCount - 1];
        gdi::PathLineTo(*m_impl, device);
        return TRUE;
    }
    if (lpPoints == nullptr || nCount < 1 || m_impl->Surface() == nullptr) {
        return FALSE;
    }
    std::vector<QPoint> device;
    const POINT start = m_impl->ToDevice(m_impl->state.position);
    device.emplace_back(start.x, start.y);
    for (const QPoint& p : ToDevice(*m_impl, lpPoints, nCount)) {
        device.push_back(p);
    }
    m_impl->state.position = lpPoints[nCount - 1];
    DrawPolyline(*m_impl, device);
    return TRUE;
}

// --- filled figures -------------------------------------------------------------------

BOOL CDC::Polygon(const POINT* lpPoints, int nCount) {
    if (lpPoints == nullptr || nCount < 2) {
        return FALSE;
    }
    if (m_impl->path.open) {
        m_impl->path.figures.push_back({ToDevice(*m_impl, lpPoints, nCount), true});
        return TRUE;
    }
    if (m_impl->Surface() == nullptr) {
        return FALSE;
    }
    gdi::PaintFigure(*m_impl, {ToDevice(*m_impl, lpPoints, nCount)}, true, true);
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    if (m_impl->Surface() == nullptr) {
        return FALSE;
    }
    Drawing drawing(*m_impl);
    const QRect box = m_impl->DeviceRect(x1, y1, x2, y2);
    if (!drawing.CanDraw() || box.isEmpty()) {
        return TRUE;
    }
    gdi::Rasterizer rasterizer(*drawing.surface, drawing.clip, drawing.source, drawing.bottomUp);
    if (!drawing.pen.visible) {
        // Without a pen the fill stops one pixel short of the right and
        // bottom edges, where the pen would have been.
        gdi::Mask mask(box.adjusted(0, 0, -1, -1) & rasterizer.ClipBounds());
        mask.SetRect(mask.Bounds(), kBrush);
        rasterizer.Apply(mask);
        return TRUE;
    }
    const std::vector<QPoint> corners = {box.topLeft(), box.topRight(), box.bottomRight(),
                                         box.bottomLeft()};
    std::vector<QPolygonF> stroke;
    if (!drawing.pen.thin) {
        stroke = Stroke(PathThrough(corners, true), drawing.pen);
    }
    gdi::Mask mask((box | BoundsOf(stroke)) & rasterizer.ClipBounds());
    mask.SetRect(box.adjusted(1, 1, -1, -1), kBrush);
    if (!drawing.pen.thin) {
        gdi::FillPolygons(mask, stroke, true, kPen);
    } else if (box.width() == 1 || box.height() == 1) {
        mask.SetRect(box, kPen);
    } else {
        ThinOutline(mask, corners, drawing.pen);
    }
    rasterizer.Apply(mask);
    return TRUE;
}

BOOL CDC::Rectangle(LPCRECT lpRect) {
    return lpRect != nullptr && Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) {
    if (m_impl->Surface() == nullptr) {
        return FALSE;
    }
    Drawing drawing(*m_impl);
    QRect box = m_impl->DeviceRect(x1, y1, x2, y2);
    if (!drawing.pen.visible) {
        box.adjust(0, 0, -1, -1);
    }
    if (!drawing.CanDraw() || box.isEmpty()) {
        return TRUE;
    }
    gdi::Rasterizer rasterizer(*drawing.surface, drawing.clip, drawing.source, drawing.bottomUp);
    std::vector<QPolygonF> stroke;
    if (drawing.pen.visible && !drawing.pen.thin) {
        QPainterPath path;
        path.addEllipse(QRectF(box.left(), box.top(), box.width() - 1.0, box.height() - 1.0));
        stroke = Stroke(path, drawing.pen);
    }
    gdi::Mask mask((box | BoundsOf(stroke)) & rasterizer.ClipBounds());
    const bool thinOutline = drawing.pen.visible && drawing.pen.thin;
    const int top = std::max(box.top(), mask.Bounds().top());
    const int bottom = std::min(box.bottom(), mask.Bounds().bottom());
    for (int y = top; y <= bottom; ++y) {
        if (!thinOutline) {
            const gdi::Span row = gdi::EllipseRow(box, y);
            mask.SetSpan(y, row.left, row.right, kBrush);
            continue;
        }
        const EllipseRowParts parts = EllipseParts(box, y);
        mask.SetSpan(y, parts.row.left, parts.row.right, kPen);
        mask.SetSpan(y, parts.inner.left, parts.inner.right, kBrush);
    }
    if (thinOutline && !drawing.pen.runs.empty() && box.width() <= kMaxStyledEllipse &&
        box.height() <= kMaxStyledEllipse) {
        gdi::LineStyle style(drawing.pen.runs);
        for (const QPoint& p : EllipseOutlineInOrder(box)) {
            mask.Set(p.x(), p.y(), style.On() ? kPen : kPenGap);
            style.Advance(1);
        }
    }
    if (!stroke.empty()) {
        gdi::FillPolygons(mask, stroke, true, kPen);
    }
    rasterizer.Apply(mask);
    return TRUE;
}

BOOL CDC::Ellipse(LPCRECT lpRect) {
    return lpRect != nullptr && Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

// --- pixels -------------------------------------------------------------------------------

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) {
    QImage* surface = m_impl->Surface();
    const POINT p = m_impl->ToDevice(x, y);
    if (surface == nullptr || !m_impl->EffectiveClip().contains(QPoint(p.x, p.y))) {
        return CLR_INVALID;
    }
    gdi::PixelAccess pixels(*surface, m_impl->SurfaceBottomUp());
    uint32_t rgb = gdi::RgbFromColorRef(m_impl->Resolve(crColor));
    if (pixels.IsMono()) {
        rgb = gdi::NearestMono(rgb);
    }
    pixels.Write(p.x, p.y, rgb);
    return gdi::ColorRefFromRgb(rgb);
}

COLORREF CDC::SetPixel(POINT point, COLORREF crColor) {
    return SetPixel(point.x, point.y, crColor);
}

COLORREF CDC::GetPixel(int x, int y) const {
    const QImage* surface = m_impl->Surface();
    const POINT p = m_impl->ToDevice(x, y);
    if (surface == nullptr || !m_impl->EffectiveClip().contains(QPoint(p.x, p.y))) {
        return CLR_INVALID;
    }
    return gdi::ColorRefFromRgb(gdi::ReadPixel(*surface, p.x, p.y, m_impl->SurfaceBottomUp()));
}

COLORREF CDC::GetPixel(POINT point) const {
    return GetPixel(point.x, point.y);
}
