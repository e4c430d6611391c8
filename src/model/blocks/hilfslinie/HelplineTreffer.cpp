// Rubber-band hit testing of help lines.

#include <algorithm>
#include <cmath>

#include "geometry/Spline.h"
#include "model/EingabeView.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"

namespace {

// The arc is sampled about this many pixels apart.
constexpr int kProbePixel = 5;
// A huge radius would take endlessly small steps; this many samples cover
// any arc finely enough for a rubber band.
constexpr double kMaxProben = 100000.0;
// A design span wide enough to measure the view's scale.
constexpr double kMessStrecke = 1000.0;

// The design length of kProbePixel pixels in the active view, at least 1.
double ProbeLaenge() {
    const CEingabeView* view = GetActiveVuqView();
    if (view == nullptr) {
        return 1.0;
    }
    const CRect pixels = view->LogicalToClient(CFloatRect(0, 0, kMessStrecke, kMessStrecke));
    const double perUnit = std::abs(double(pixels.right) - pixels.left) / kMessStrecke;
    if (perUnit <= 0) {
        return 1.0;
    }
    return std::max(kProbePixel / perUnit, 1.0);
}

bool Inside(const CRect& rect, double x, double y) {
    const LONG px = LONG(std::lround(x));
    const LONG py = LONG(std::lround(y));
    return px >= rect.left && px < rect.right && py >= rect.top && py < rect.bottom;
}

}  // namespace

int CHelplineBaustein::IsInRect(CRect rect) const {
    rect.NormalizeRect();
    CNeedleSet all;
    all.SetAll();
    if (IsInsideRect(rect, all)) {
        return 1;
    }
    CRect area = m_PointRect;
    area.OffsetRect(LONG(std::lround(m_Origin.x)), LONG(std::lround(m_Origin.y)));
    CRect both;
    if (!both.IntersectRect(&area, &rect)) {
        return 0;
    }
    if (m_bCircle != 0) {
        return ArcTouchesRect(rect) ? 1 : 0;
    }
    CSpline spline;
    if (spline.Create(m_Points, 0, -1, -1) == 0) {
        return 0;
    }
    rect.OffsetRect(-LONG(std::lround(m_Origin.x)), -LONG(std::lround(m_Origin.y)));
    return spline.IntersectsRect(rect.left, rect.top, rect.right, rect.bottom) == 1 ? 1 : 0;
}

bool CHelplineBaustein::ArcTouchesRect(const CRect& rect) const {
    if (m_bCircle == 0) {
        return false;
    }
    const double cx = m_Origin.x;
    const double cy = m_Origin.y;
    if (m_dRadius > 0) {
        const double step = std::max(ProbeLaenge() / m_dRadius, Span() / kMaxProben);
        const bool wraps = m_dEndAngle <= m_dStartAngle;
        bool wrapped = !wraps;
        double a = m_dStartAngle;
        for (;;) {
            if (Inside(rect, cx + m_dRadius * std::cos(a), cy + m_dRadius * std::sin(a))) {
                return true;
            }
            a += step;
            if (!wrapped && a > kZweiPi) {
                a -= kZweiPi;
                wrapped = true;
            }
            if (wrapped && a > m_dEndAngle) {
                break;
            }
        }
    }
    return Inside(rect, cx, cy) || Inside(rect, cx + m_EndHandle.x, cy + m_EndHandle.y) ||
           Inside(rect, cx + m_StartHandle.x, cy + m_StartHandle.y);
}
