// Arcs, chords, pies, rounded rectangles, polygon sets, Bezier curves and
// paths of CDC. Curved figures become device polygons through the pixel
// centres of their ellipse, so they stay inside [left, right) x [top,
// bottom) and take the polygon rules for fill and outline.

#include "platform/gdi/DC.h"

#include "platform/gdi/DCImpl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// At most this many points per curve piece, whatever its size.
constexpr double kMaxCurvePoints = 20000;
constexpr double kTwoPi = 2 * std::numbers::pi;

// The ellipse through the pixel centres of a device box.
struct DeviceEllipse {
    // An n pixel wide box gives a half axis of (n - 1) / 2, so the outermost points land on the
    // first and last pixel. For columns 0 to 9, cx and a are both 4.5 and the curve runs from 0 to
    // 9. A box one pixel wide has a = 0 and collapses to a single column.
    explicit DeviceEllipse(const QRect& box)
        : cx((box.left() + box.right()) / 2.0),
          cy((box.top() + box.bottom()) / 2.0),
          a((box.width() - 1) / 2.0),
          b((box.height() - 1) / 2.0) {}
    // The angle of the ray from the centre through a point, counter-
    // clockwise on the screen.
    double AngleOf(QPoint p) const { return std::atan2(cy - p.y(), p.x() - cx); }
    // The vertical term is subtracted because device y grows downwards while the angles grow
    // counter-clockwise, the same convention AngleOf uses.
    QPoint At(double angle) const {
        return QPoint(int(std::lround(cx + a * std::cos(angle))),
                      int(std::lround(cy - b * std::sin(angle))));
    }
    // The points from one angle counter-clockwise over `sweep`, about a
    // pixel apart.
    std::vector<QPoint> Points(double from, double sweep) const {
        // The larger half axis times the sweep is an upper bound for the arc's length, so one step
        // moves by about a pixel at most until the cap applies. A radius of 50 over a quarter turn
        // gives ceil(78.54) = 79 steps. The lower bound of 4 keeps tiny ellipses from losing their
        // shape.
        const double steps = std::clamp(std::ceil(std::max(a, b) * sweep), 4.0, kMaxCurvePoints);
        std::vector<QPoint> points;
        points.reserve(size_t(steps) + 1);
        // Both ends are included, hence the extra point reserved above. Neighbouring angles that
        // round to the same pixel are stored once.
        for (int i = 0; i <= int(steps); ++i) {
            const QPoint p = At(from + sweep * i / steps);
            if (points.empty() || points.back() != p) {
                points.push_back(p);
            }
        }
        return points;
    }
    double cx, cy, a, b;
};

QPoint Device(const CDC::Impl& impl, int x, int y) {
    const POINT p = impl.ToDevice(x, y);
    return QPoint(p.x, p.y);
}

// The arc between the rays through two logical points; equal rays give the
// whole ellipse.
std::vector<QPoint> ArcPoints(const CDC::Impl& impl, const QRect& box, int x3, int y3, int x4,
                              int y4) {
    const DeviceEllipse ellipse(box);
    const double start = ellipse.AngleOf(Device(impl, x3, y3));
    const double end = ellipse.AngleOf(Device(impl, x4, y4));
    // Both angles come from atan2, so their difference lies between minus and plus one full turn.
    // Adding two turns makes it positive before fmod, which keeps the sign of its first operand. A
    // start at 90 degrees and an end at -90 degrees give -180 + 720 = 540, reduced to a sweep of
    // 180.
    double sweep = std::fmod(end - start + 2 * kTwoPi, kTwoPi);
    if (sweep <= 0) {
        sweep = kTwoPi;
    }
    return ellipse.Points(start, sweep);
}

// The device points of cubic Bezier pieces from `start` through each three
// control points.
std::vector<QPoint> BezierPoints(QPoint start, const std::vector<QPoint>& controls) {
    // The start point is part of the result, so the list is not empty even without controls.
    // Curves of several pieces share their joints, which appear once because equal neighbours are
    // dropped.
    std::vector<QPoint> points{start};
    QPointF p0 = start;
    // Each round consumes one complete group of three controls; an incomplete group at the end is
    // ignored.
    for (size_t i = 0; i + 2 < controls.size(); i += 3) {
        const QPointF p1 = controls[i];
        const QPointF p2 = controls[i + 1];
        const QPointF p3 = controls[i + 2];
        // The control polygon is at least as long as the curve, which gives a cheap bound without
        // measuring the curve itself. Half of it is the number of steps: a polygon of 100 pixels
        // gives 50 steps, so points lie about two pixels apart or closer on average.
        const double length =
            QLineF(p0, p1).length() + QLineF(p1, p2).length() + QLineF(p2, p3).length();
        const int steps = int(std::clamp(std::ceil(length / 2), 1.0, kMaxCurvePoints));
        // Counting starts at 1 because the point for t = 0 is already stored, as the start or as
        // the end of the previous piece. At s == steps, t is exactly 1 and the sum reduces to p3.
        for (int s = 1; s <= steps; ++s) {
            const double t = double(s) / steps;
            const double u = 1 - t;
            const QPointF q =
                u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
            const QPoint r(int(std::lround(q.x())), int(std::lround(q.y())));
            if (points.back() != r) {
                points.push_back(r);
            }
        }
        p0 = p3;
    }
    if (points.back() != QPointF(p0).toPoint()) {
        points.push_back(QPointF(p0).toPoint());
    }
    return points;
}

// The count must not be negative, since it is converted to an unsigned size for the reservation.
// The callers here check it first.
std::vector<QPoint> DevicePoints(const CDC::Impl& impl, const POINT* points, int count) {
    std::vector<QPoint> device;
    device.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        device.push_back(Device(impl, points[i].x, points[i].y));
    }
    return device;
}

}  // namespace

namespace gdi {

// Extends the open figure of the path, or starts one when there is none or the last one was
// closed. The list must not be empty, and its first point is the current position the line starts
// from.
void PathLineTo(CDC::Impl& impl, const std::vector<QPoint>& points) {
    auto& figures = impl.path.figures;
    if (figures.empty() || figures.back().closed) {
        figures.push_back({{points.front()}, false});
    }
    // The first point is skipped because the figure already ends there or was just created with
    // it. With {A, B, C}, a figure ending in A gains only B and C, and a new one becomes A, B, C.
    figures.back().points.insert(figures.back().points.end(), points.begin() + 1, points.end());
}

}  // namespace gdi

namespace {

// Draws or records an open line.
BOOL Line(CDC::Impl& impl, const std::vector<QPoint>& points, bool continuesPath) {
    // While a path is being recorded nothing is painted, so recording succeeds even without a
    // surface. A line that does not continue the path becomes a figure of its own.
    if (impl.path.open) {
        if (continuesPath) {
            gdi::PathLineTo(impl, points);
        } else {
            impl.path.figures.push_back({points, false});
        }
        return TRUE;
    }
    if (impl.Surface() == nullptr) {
        return FALSE;
    }
    gdi::PaintPolyline(impl, points);
    return TRUE;
}

// Draws or records closed figures.
BOOL Figures(CDC::Impl& impl, std::vector<std::vector<QPoint>> contours) {
    if (impl.path.open) {
        for (auto& contour : contours) {
            impl.path.figures.push_back({std::move(contour), true});
        }
        return TRUE;
    }
    if (impl.Surface() == nullptr) {
        return FALSE;
    }
    gdi::PaintFigure(impl, contours, true, true);
    return TRUE;
}

}  // namespace

// The two points only give directions from the centre and need not lie on the ellipse. An empty
// box counts as success with nothing drawn, and the current position stays unchanged.
BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const QRect box = m_impl->DeviceRect(x1, y1, x2, y2);
    if (box.isEmpty()) {
        return TRUE;
    }
    return Line(*m_impl, ArcPoints(*m_impl, box, x3, y3, x4, y4), false);
}

BOOL CDC::Arc(LPCRECT lpRect, POINT ptStart, POINT ptEnd) {
    return lpRect != nullptr && Arc(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom,
                                    ptStart.x, ptStart.y, ptEnd.x, ptEnd.y);
}

BOOL CDC::ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const QRect box = m_impl->DeviceRect(x1, y1, x2, y2);
    if (box.isEmpty()) {
        return TRUE;
    }
    // The current position comes first, so the connecting line to the start of the arc is part of
    // the same polyline.
    std::vector<QPoint> points{Device(*m_impl, m_impl->state.position.x, m_impl->state.position.y)};
    const std::vector<QPoint> arc = ArcPoints(*m_impl, box, x3, y3, x4, y4);
    points.insert(points.end(), arc.begin(), arc.end());
    // The new position is the last point on the ellipse, not (x4, y4), which is only a direction.
    // It is converted back because the state holds logical coordinates, and it moves even if Line
    // then finds no surface.
    m_impl->state.position =
        m_impl->state.mapping.ToLogical(POINT{points.back().x(), points.back().y()});
    return Line(*m_impl, points, true);
}

BOOL CDC::ArcTo(LPCRECT lpRect, POINT ptStart, POINT ptEnd) {
    return lpRect != nullptr && ArcTo(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom,
                                      ptStart.x, ptStart.y, ptEnd.x, ptEnd.y);
}

BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const QRect box = m_impl->DeviceRect(x1, y1, x2, y2);
    if (box.isEmpty()) {
        return TRUE;
    }
    // Only the arc is listed; closing the figure supplies the straight edge between its ends.
    return Figures(*m_impl, {ArcPoints(*m_impl, box, x3, y3, x4, y4)});
}

BOOL CDC::Chord(LPCRECT lpRect, POINT ptStart, POINT ptEnd) {
    return lpRect != nullptr && Chord(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom,
                                      ptStart.x, ptStart.y, ptEnd.x, ptEnd.y);
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const QRect box = m_impl->DeviceRect(x1, y1, x2, y2);
    if (box.isEmpty()) {
        return TRUE;
    }
    const DeviceEllipse ellipse(box);
    // The centre is the first vertex, so closing the figure yields both radii. Adding 0.5 and
    // flooring rounds halves the same way on both sides of zero: 4.5 becomes 5 and -4.5 becomes
    // -4, so the tip does not shift when a shape crosses the origin.
    std::vector<QPoint> points{
        QPoint(int(std::floor(ellipse.cx + 0.5)), int(std::floor(ellipse.cy + 0.5)))};
    const std::vector<QPoint> arc = ArcPoints(*m_impl, box, x3, y3, x4, y4);
    points.insert(points.end(), arc.begin(), arc.end());
    return Figures(*m_impl, {points});
}

BOOL CDC::Pie(LPCRECT lpRect, POINT ptStart, POINT ptEnd) {
    return lpRect != nullptr && Pie(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom,
                                    ptStart.x, ptStart.y, ptEnd.x, ptEnd.y);
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    const QRect box = m_impl->DeviceRect(x1, y1, x2, y2);
    if (box.isEmpty()) {
        return TRUE;
    }
    const Mapping& mapping = m_impl->state.mapping;
    // x3 and y3 are the full width and height of the corner ellipse, not its radii, so a width of
    // 20 at scale 0.5 gives 10 pixels. The clamp needs a box at least one pixel wide, which the
    // empty check ensures. At 1 the corners become square, and at the full box size the four
    // ellipses coincide and the shape is an ellipse.
    const int w =
        std::clamp(int(std::lround(std::abs(x3) * std::fabs(mapping.ScaleX()))), 1, box.width());
    const int h =
        std::clamp(int(std::lround(std::abs(y3) * std::fabs(mapping.ScaleY()))), 1, box.height());
    // Quarter ellipses in the four corners, counter-clockwise from the
    // top right.
    const QRect corners[4] = {QRect(box.right() - w + 1, box.top(), w, h),
                              QRect(box.left(), box.top(), w, h),
                              QRect(box.left(), box.bottom() - h + 1, w, h),
                              QRect(box.right() - w + 1, box.bottom() - h + 1, w, h)};
    std::vector<QPoint> points;
    // Corner i covers the quarter that starts at i * 90 degrees, so the order of the array must
    // match the angles. The straight sides arise from joining the end of one quarter to the start
    // of the next; where quarters meet in one pixel, it is stored once.
    for (int i = 0; i < 4; ++i) {
        for (const QPoint& p : DeviceEllipse(corners[i]).Points(i * kTwoPi / 4, kTwoPi / 4)) {
            if (points.empty() || points.back() != p) {
                points.push_back(p);
            }
        }
    }
    return Figures(*m_impl, {points});
}

BOOL CDC::RoundRect(LPCRECT lpRect, POINT point) {
    return lpRect != nullptr &&
           RoundRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, point.x, point.y);
}

BOOL CDC::PolyPolygon(const POINT* lpPoints, const int* lpPolyCounts, int nCount) {
    if (lpPoints == nullptr || lpPolyCounts == nullptr || nCount <= 0) {
        return FALSE;
    }
    // All contours are collected before anything is drawn or recorded, so a bad count further on
    // leaves no half-finished output. The points of the contours follow each other in one array,
    // and `next` moves on by each count.
    std::vector<std::vector<QPoint>> contours;
    const POINT* next = lpPoints;
    for (int i = 0; i < nCount; ++i) {
        if (lpPolyCounts[i] < 2) {
            return FALSE;
        }
        contours.push_back(DevicePoints(*m_impl, next, lpPolyCounts[i]));
        next += lpPolyCounts[i];
    }
    return Figures(*m_impl, std::move(contours));
}

BOOL CDC::PolyBezier(const POINT* lpPoints, int nCount) {
    // One start point plus three points for each piece: 4, 7 and 10 are valid counts, 5 and 6 are
    // not.
    if (lpPoints == nullptr || nCount < 4 || (nCount - 1) % 3 != 0) {
        return FALSE;
    }
    const std::vector<QPoint> device = DevicePoints(*m_impl, lpPoints, nCount);
    return Line(*m_impl, BezierPoints(device.front(), {device.begin() + 1, device.end()}), false);
}

BOOL CDC::PolyBezierTo(const POINT* lpPoints, int nCount) {
    // The current position serves as the start point, so here the count is a plain multiple of
    // three.
    if (lpPoints == nullptr || nCount < 3 || nCount % 3 != 0) {
        return FALSE;
    }
    // The start has to be read before the next line overwrites the position. The last point is
    // stored as given, in logical units, with no round trip through device pixels.
    const QPoint start = Device(*m_impl, m_impl->state.position.x, m_impl->state.position.y);
    m_impl->state.position = lpPoints[nCount - 1];
    return Line(*m_impl, BezierPoints(start, DevicePoints(*m_impl, lpPoints, nCount)), true);
}

// --- paths ---------------------------------------------------------------------------

BOOL CDC::BeginPath() {
    // Anything recorded before, finished or not, is dropped.
    m_impl->path = PathRecord{true, {}};
    return TRUE;
}

BOOL CDC::EndPath() {
    if (!m_impl->path.open) {
        return FALSE;
    }
    // The figures stay stored until DrawPath consumes them or another path replaces them.
    m_impl->path.open = false;
    return TRUE;
}

BOOL CDC::AbortPath() {
    m_impl->path = PathRecord{};
    return TRUE;
}

BOOL CDC::CloseFigure() {
    auto& figures = m_impl->path.figures;
    if (!m_impl->path.open || figures.empty()) {
        return FALSE;
    }
    // Only the flag changes; no point is added. The next PathLineTo sees the closed figure and
    // begins a new one.
    figures.back().closed = true;
    return TRUE;
}

namespace {

// Draws the recorded path and discards it; FALSE while it is still open or
// when there is none.
BOOL DrawPath(CDC::Impl& impl, bool fill, bool stroke) {
    if (impl.path.open || impl.path.figures.empty() || impl.Surface() == nullptr) {
        return FALSE;
    }
    // The path is taken out only after the checks above, so a failed call leaves it in place. Once
    // drawing starts it is gone, and a second call returns FALSE.
    const PathRecord path = std::exchange(impl.path, PathRecord{});
    std::vector<std::vector<QPoint>> closed;
    for (const PathFigure& figure : path.figures) {
        // Filling closes every figure.
        if (figure.closed || fill) {
            // Closed figures are gathered and painted together at the end, after the open ones. An
            // open figure of a single point has no line to stroke and is skipped unless the path
            // is filled.
            closed.push_back(figure.points);
        } else if (stroke && figure.points.size() > 1) {
            gdi::PaintPolyline(impl, figure.points);
        }
    }
    gdi::PaintFigure(impl, closed, fill, stroke);
    return TRUE;
}

}  // namespace

BOOL CDC::StrokePath() {
    return DrawPath(*m_impl, false, true);
}

BOOL CDC::FillPath() {
    return DrawPath(*m_impl, true, false);
}

BOOL CDC::StrokeAndFillPath() {
    return DrawPath(*m_impl, true, true);
}
