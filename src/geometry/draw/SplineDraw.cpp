// Drawing a curve into a device context: the line through sampled points,
// dashed or solid, open or closed, with node markers and direction arrows.

#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

#include "geometry/GeoMath.h"
#include "geometry/Spline.h"
#include "platform/gdi/DC.h"

namespace {

// A curve is sampled at least this often and at most this often over its
// whole length, whatever the pixel step asks for.
constexpr int kMinSamples = 5;
constexpr int kMaxSamples = 10000;
constexpr double kMinSampleFraction = 0.2;
constexpr double kMaxSampleFraction = 0.0001;
// Room in the point buffer beyond one point per sample and node.
constexpr int kBufferSlack = 10;
// Arrow sizes in device pixels.
constexpr double kDirectionArrowHalfLength = 7.0;
constexpr double kDirectionArrowHalfWidth = 3.0;
constexpr double kMarkerArrowHalfWidth = 2.0;

struct DevicePoint {
    double x;
    double y;
};

// Beyond the int range saturates and NaN gives 0, so that no conversion is
// undefined.
LONG TruncateToLong(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    constexpr double kMax = double(std::numeric_limits<LONG>::max());
    constexpr double kMin = double(std::numeric_limits<LONG>::min());
    if (v >= kMax) {
        return std::numeric_limits<LONG>::max();
    }
    if (v <= kMin) {
        return std::numeric_limits<LONG>::min();
    }
    return LONG(v);
}

POINT Rounded(const DevicePoint& p) {
    return POINT{RoundToInt(p.x), RoundToInt(p.y)};
}

// The mapping the context had on entry. Drawing itself happens in device
// units, so the curve's points are converted here, not by the context.
class DeviceMap {
public:
    explicit DeviceMap(const CDC& dc)
        : m_windowOrg(dc.GetWindowOrg()),
          m_windowExt(dc.GetWindowExt()),
          m_viewportOrg(dc.GetViewportOrg()),
          m_viewportExt(dc.GetViewportExt()) {}

    bool IsValid() const {
        return m_windowExt.cx != 0 && m_windowExt.cy != 0 && m_viewportExt.cx != 0 &&
               m_viewportExt.cy != 0;
    }
    // Design units per device pixel, taken along x for both directions.
    double PixelSize() const { return double(m_windowExt.cx) / double(m_viewportExt.cx); }

    DevicePoint Exact(const CFloatVect& p) const {
        return DevicePoint{
            (double(p.x) - m_windowOrg.x) * m_viewportExt.cx / m_windowExt.cx + m_viewportOrg.x,
            (double(p.y) - m_windowOrg.y) * m_viewportExt.cy / m_windowExt.cy + m_viewportOrg.y};
    }
    // The line's points are truncated, markers and arrows rounded.
    POINT Truncated(const CFloatVect& p) const {
        const DevicePoint d = Exact(p);
        return POINT{TruncateToLong(d.x), TruncateToLong(d.y)};
    }
    POINT Rounded(const CFloatVect& p) const { return ::Rounded(Exact(p)); }

private:
    POINT m_windowOrg;
    SIZE m_windowExt;
    POINT m_viewportOrg;
    SIZE m_viewportExt;
};

// An arrow head from tail to tip: a four-point polygon through both, halfWidth
// pixels to either side of the tail across the direction.
void DrawArrow(CDC& dc, const DevicePoint& tail, const DevicePoint& tip, double halfWidth) {
    const double dx = tip.x - tail.x;
    const double dy = tip.y - tail.y;
    const double length = std::hypot(dx, dy);
    DevicePoint normal{0.0, 0.0};
    if (length > 0.0) {
        normal = DevicePoint{-dy / length * halfWidth, dx / length * halfWidth};
    }
    const POINT corners[4] = {Rounded(tip), Rounded({tail.x + normal.x, tail.y + normal.y}),
                              Rounded(tail), Rounded({tail.x - normal.x, tail.y - normal.y})};
    dc.Polygon(corners, 4);
}

// A circle around a node: the node's pixel grown by size pixels on every side.
void DrawCircleMarker(CDC& dc, POINT node, int size) {
    const RECT box{node.x - size, node.y - size, node.x + 1 + size, node.y + 1 + size};
    if (dc.RectVisible(&box)) {
        dc.Ellipse(&box);
    }
}

// Receives the line's points in device units. Solid lines are gathered and
// drawn in one call; dashed lines, and solid ones when no buffer could be
// had, go to the context point by point.
class LineSink {
public:
    LineSink(CDC& dc, bool dashed, double step, size_t capacity)
        : m_dc(dc), m_dashed(dashed), m_step(step) {
        if (!dashed) {
            try {
                m_points.reserve(capacity);
                m_buffered = true;
            } catch (const std::bad_alloc&) {
                m_buffered = false;
            }
        }
    }

    void Start(POINT p) {
        if (m_buffered) {
            m_points.push_back(p);
        } else {
            m_dc.MoveTo(p);
        }
    }

    // advance is the design length from the previous point, which drives the
    // dashes: once the current dash or gap would grow beyond one step, the
    // pen switches and this piece starts the next one.
    void Add(POINT p, double advance) {
        if (m_dashed) {
            m_run += advance;
            if (m_run > m_step) {
                m_run = advance;
                m_penDown = !m_penDown;
            }
            if (m_penDown) {
                m_dc.LineTo(p);
            } else {
                m_dc.MoveTo(p);
            }
        } else if (m_buffered) {
            m_points.push_back(p);
        } else {
            m_dc.LineTo(p);
        }
    }

    void Finish(bool closed) {
        if (m_points.size() > 1) {
            if (closed) {
                m_dc.Polygon(m_points.data(), int(m_points.size()));
            } else {
                m_dc.Polyline(m_points.data(), int(m_points.size()));
            }
        }
    }

private:
    CDC& m_dc;
    bool m_dashed;
    bool m_buffered = false;
    double m_step;
    double m_run = 0.0;
    bool m_penDown = true;
    std::vector<POINT> m_points;
};

}  // namespace

void CSpline::Draw(CDC* dc, CFloatVect offset, int16_t first, int16_t last, uint32_t flags,
                   int16_t pixelStep) const {
    const int count = m_nSegments;
    const int from = first < 0 ? 0 : first;
    const int to = last == -1 || last > count ? count : last;
    if (dc == nullptr || count == 0 || to <= from) {
        return;
    }
    const DeviceMap map(*dc);
    if (!map.IsValid()) {
        return;
    }
    const int markerSize = int(flags & DrawMarkerSizeMask);
    const bool dashed = (flags & DrawDashed) != 0;
    const bool arrowMarkers = (flags & DrawArrowMarkers) != 0;
    const double pixel = map.PixelSize();
    const double markerLength = markerSize * pixel;

    // The sampling step in design units, bounded so that the whole curve
    // gets between kMinSamples and kMaxSamples samples. A zero step on an
    // empty length (NaN ratio) takes the lower bound.
    double step = pixelStep * pixel;
    int samples;
    const double ratio = m_dLength / step;
    if (ratio >= kMaxSamples + 1) {
        samples = kMaxSamples;
        step = m_dLength * kMaxSampleFraction;
    } else if (!(ratio >= kMinSamples)) {
        samples = kMinSamples;
        step = m_dLength * kMinSampleFraction;
    } else {
        samples = int(ratio);
    }

    if (dc->SaveDC() == 0) {
        return;  // the mapping below could not be undone
    }
    dc->SetMapMode(MM_TEXT);
    dc->SetWindowOrg(0, 0);
    dc->SetViewportOrg(0, 0);

    auto pointAt = [&](double t, int segment) { return GetPoint(t, segment) + offset; };
    LineSink line(*dc, dashed, step, size_t(count) + kBufferSlack + size_t(samples));

    const CFloatVect start = pointAt(0.0, from);
    if (markerSize > 0) {
        if (arrowMarkers) {
            DrawArrow(*dc, map.Exact(start), map.Exact(pointAt(markerLength, from)),
                      kMarkerArrowHalfWidth);
        } else {
            DrawCircleMarker(*dc, map.Rounded(start), markerSize);
        }
    }
    line.Start(map.Truncated(start));

    for (int i = from; i < to; ++i) {
        const double length = m_pLengths[i];
        const bool curved =
            m_pX[i].c2 != 0.0 || m_pX[i].c3 != 0.0 || m_pY[i].c2 != 0.0 || m_pY[i].c3 != 0.0;
        double sampled = 0.0;
        if ((curved || dashed) && step > 0.0) {
            // t = j * step rather than a running sum, so that no rounding
            // drift adds or drops a sample near the segment's end.
            for (int j = 1;; ++j) {
                const double t = j * step;
                if (!(t < length)) {
                    break;
                }
                line.Add(map.Truncated(pointAt(t, i)), step);
                sampled = t;
            }
        }
        const CFloatVect node = pointAt(length, i);
        line.Add(map.Truncated(node), length - sampled);

        if (markerSize > 0) {
            if (arrowMarkers) {
                // Segment i + 1 at the curve's end gives the end point itself.
                DrawArrow(*dc, map.Exact(pointAt(length - markerLength, i)),
                          map.Exact(pointAt(markerLength, i + 1)), kMarkerArrowHalfWidth);
            } else {
                DrawCircleMarker(*dc, map.Rounded(node), markerSize);
            }
        }
    }
    line.Finish((flags & DrawClosed) != 0);

    if ((flags & DrawDirectionArrow) != 0) {
        double middle;
        double halfLength;
        int segment;
        if (arrowMarkers) {
            middle = m_dLength * 0.5;
            halfLength = markerLength;
            segment = -1;
        } else {
            segment = to - 1;
            const double length = m_pLengths[segment];
            middle = length * 0.5;
            halfLength = kDirectionArrowHalfLength * pixel;
            if (middle <= halfLength) {
                halfLength = length * 0.25;
            }
        }
        DrawArrow(*dc, map.Exact(pointAt(middle - halfLength, segment)),
                  map.Exact(pointAt(middle + halfLength, segment)), kDirectionArrowHalfWidth);
    }

    dc->RestoreDC(-1);
}
