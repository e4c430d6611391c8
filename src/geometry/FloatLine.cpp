/*
 * Relates points, lines and rectangles to the segment AB. The segment crossing test takes only
 * signs from Ccw, so it needs no division or tolerance, and IntersectsRect builds on it. Distances
 * and nearest points start from GetFoot, which works with the slope, and then check whether the
 * foot falls between A and B.
 */
#include "geometry/FloatLine.h"

#include <cmath>

namespace {

// Cross products of the directions below this count as parallel lines.
constexpr double kParallelTolerance = 0.00001;
// Direction components and slopes within this of 0 make a line axis-parallel
// for the foot of a perpendicular.
constexpr double kAxisTolerance = 0.00001;
// Beyond this slope the line counts as vertical, where the slope formula loses
// its precision.
constexpr double kSlopeLimit = 10000.0;

// Orientation of x relative to the directed line from p through q.
int CcwOfPoints(const CFloatVect& p, const CFloatVect& q, const CFloatVect& x) {
    return Ccw(q - p, x - p);
}

// The bounds may come in either order, because A and B are not sorted.
bool InClosedRange(double v, double a, double b) {
    return a <= b ? (a <= v && v <= b) : (b <= v && v <= a);
}

}  // namespace

void CFloatLine::Offset(const CFloatVect& v) {
    A += v;
    B += v;
}

CFloatVect CFloatLine::IntersectLines(const CFloatVect& q1, const CFloatVect& q2,
                                      bool* found) const {
    const CFloatVect d1 = B - A;
    const CFloatVect d2 = q2 - q1;
    const double c = d1.Cross(d2);
    // This guards the division below. The cross product grows with both lengths, so the limit is
    // not a pure angle limit.
    if (std::fabs(c) < kParallelTolerance) {
        if (found != nullptr) {
            *found = false;
        }
        return q1;
    }
    if (found != nullptr) {
        *found = true;
    }
    // u is the position along q1q2, not along AB. For A (0, 0), B (4, 0), q1 (1, 2), q2 (1, -2), c
    // is -16 and u is -8 / -16 = 0.5, which gives (1, 0).
    const double u = ((double(B.y) - q1.y) * d1.x - (double(B.x) - q1.x) * d1.y) / c;
    return CFloatVect(q1.x + u * d2.x, q1.y + u * d2.y);
}

bool CFloatLine::IntersectsSegment(const CFloatVect& q1, const CFloatVect& q2) const {
    // A product of 1 means both ends lie on the same side. The 0 that Ccw gives for a point on AB
    // itself passes, so touching counts.
    if (CcwOfPoints(A, B, q1) * CcwOfPoints(A, B, q2) >= 1) {
        return false;
    }
    return CcwOfPoints(q1, q2, A) * CcwOfPoints(q1, q2, B) <= 0;
}

CFloatVect CFloatLine::GetFoot(const CFloatVect& p) const {
    const CFloatVect d = B - A;
    // A vertical line has no slope, so it must be caught before the division. A == B also ends
    // here.
    if (std::fabs(d.x) <= kAxisTolerance) {
        return CFloatVect(A.x, p.y);
    }
    const double m = double(d.y) / d.x;
    if (std::fabs(d.y) <= kAxisTolerance || std::fabs(m) < kAxisTolerance) {
        return CFloatVect(p.x, A.y);
    }
    if (std::fabs(m) > kSlopeLimit) {
        return CFloatVect(A.x, p.y);
    }
    // The slope m is not near 0 here, so footX can divide by it. A (0, 0), B (2, 2) and p (2, 0)
    // give m = 1 and the foot (1, 1).
    const double footY = (m * (m * p.y + p.x - A.x) + A.y) / (m * m + 1.0);
    const double footX = (footY - A.y) / m + A.x;
    return CFloatVect(footX, footY);
}

double CFloatLine::GetDistanceToLine(const CFloatVect& p) const {
    return (GetFoot(p) - p).GetLength();
}

double CFloatLine::GetDistanceToSegment(const CFloatVect& p) const {
    const CFloatVect foot = GetFoot(p);
    // The foot is on the line, so lying in the box spanned by A and B means lying on the segment.
    if (InClosedRange(foot.x, A.x, B.x) && InClosedRange(foot.y, A.y, B.y)) {
        return (foot - p).GetLength();
    }
    return std::fmin((A - p).GetLength(), (B - p).GetLength());
}

CFloatVect CFloatLine::GetNearestPoint(const CFloatVect& p) const {
    const CFloatVect foot = GetFoot(p);
    if (InClosedRange(foot.x, A.x, B.x) && InClosedRange(foot.y, A.y, B.y)) {
        return foot;
    }
    return (B - p).GetLength() > (A - p).GetLength() ? A : B;
}

bool CFloatLine::IsFootOnSegment(const CFloatVect& p) const {
    if (A == B) {
        return false;
    }
    const CFloatVect d = B - A;
    // Opposite signs put the foot between the ends, and a 0 puts it on an end. No slope is needed,
    // so the tolerances of GetFoot play no part.
    const double toA = d.Dot(A - p);
    const double toB = d.Dot(B - p);
    const bool sameSide = (toA > 0.0 && toB > 0.0) || (toA < 0.0 && toB < 0.0);
    return !sameSide;
}

bool CFloatLine::IntersectsRect(const CFloatRect& rect) const {
    CFloatRect r = rect;
    r.NormalizeRect();
    const float left = r.Left();
    const float top = r.Top();
    const float right = r.Right();
    const float bottom = r.Bottom();
    if ((A.x < left && B.x < left) || (A.x > right && B.x > right) || (A.y < top && B.y < top) ||
        (A.y > bottom && B.y > bottom)) {
        return false;
    }
    if (r.PtInRect(A.x, A.y, 0.0) || r.PtInRect(B.x, B.y, 0.0)) {
        return true;
    }
    const CFloatVect topLeft(left, top);
    const CFloatVect topRight(right, top);
    // A segment that runs through the interior with both ends outside meets two edges, so one of
    // these three is among them.
    return IntersectsSegment(topLeft, CFloatVect(left, bottom)) ||
           IntersectsSegment(topLeft, topRight) ||
           IntersectsSegment(topRight, CFloatVect(right, bottom));
}
