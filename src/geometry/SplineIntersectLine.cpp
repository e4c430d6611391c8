// The cut of a curve with a straight line on which every line query of the
// geometry rests. A deliverable with its own rules for this cut builds the
// geometry without this file and defines CSpline::IntersectLine itself.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/GeoConstants.h"
#include "geometry/Spline.h"
#include "geometry/SplineIntersect.h"
#include "geometry/TypedArrays.h"

namespace {

// True when a3 t^3 + a2 t^2 + a1 t + a0 keeps one sign on all of [0, limit]
// with room to spare, so that no solver, however it rounds, can find a root
// there. The polynomial's Bernstein coefficients over the interval bound it
// from both sides; they must all lie on one side of zero by more than a
// rounding margin of the coefficients' size. Most segments of a contour lie
// far from any one fill row, and this test is far cheaper than the cubic.
//
// A line that crosses the segment, the common case of the rows, has end
// values of opposite signs: the answer is then no whatever the margin (at
// least 1e-12, or not a number, which fails both tests too), so the other
// points and the margin are not formed.
bool LineCutKeepsItsSign(double a3, double a2, double a1, double a0, double limit) {
    const double b1 = a1 * limit;
    const double b2 = a2 * limit * limit;
    const double b3 = a3 * limit * limit * limit;
    const double p0 = a0;
    const double p3 = a0 + b1 + b2 + b3;
    if ((p0 < 0.0 && p3 > 0.0) || (p0 > 0.0 && p3 < 0.0)) {
        return false;
    }
    const double p1 = a0 + b1 / 3.0;
    const double p2 = a0 + (2.0 * b1 + b2) / 3.0;
    const double margin =
        1e-9 * (std::fabs(a0) + std::fabs(b1) + std::fabs(b2) + std::fabs(b3)) + 1e-12;
    const double low = std::min(std::min(p0, p1), std::min(p2, p3));
    const double high = std::max(std::max(p0, p1), std::max(p2, p3));
    return low > margin || high < -margin;
}

// True when the curved segment x, y (its cubics) lies so far to one side of
// the working line through (px, py), of direction (dx, dy) as the cut takes
// it, that both tests of SolveSegmentLine must hold: told without the
// divisions that build the cut polynomial. Its Bernstein points over
// [0, limit] (its control points there) all lie beyond the threshold.
//
// The cut polynomial's Bernstein coefficients over [0, limit] are the
// distances of these points across the line, divided by dx dy (or by -dy,
// dx on an axis). The margin of LineCutKeepsItsSign is at most 1e-9 of the
// coefficients' size, which is at most size / |dx dy|, plus 1e-12; dropping a
// cubic term of at most kNearlyQuadratic, as the nearly quadratic case does,
// moves the last coefficient by at most kNearlyQuadratic limit^3. The
// threshold holds all of that and every rounding many times over.
//
// End points on opposite sides of the line (a row crossing the segment)
// answer no at once: the threshold is not negative while limit is not, and
// not a number fails both tests as well.
bool CurvedCutKeepsItsSign(const double (&x)[4], const double (&y)[4], double px, double py,
                           double dx, double dy, double limit) {
    const double l2 = limit * limit;
    const double l3 = l2 * limit;
    const double x0 = x[0] - px;
    const double x1 = x[1] * limit;
    const double x2 = x[2] * l2;
    const double x3 = x[3] * l3;
    const double y0 = y[0] - py;
    const double y1 = y[1] * limit;
    const double y2 = y[2] * l2;
    const double y3 = y[3] * l3;
    const double d0 = dx * y0 - dy * x0;
    const double d3 = dx * (y0 + y1 + y2 + y3) - dy * (x0 + x1 + x2 + x3);
    if (!(limit < 0.0) && ((d0 < 0.0 && d3 > 0.0) || (d0 > 0.0 && d3 < 0.0))) {
        return false;
    }
    const double size = std::fabs(x0) + std::fabs(x1) + std::fabs(x2) + std::fabs(x3) +
                        std::fabs(y0) + std::fabs(y1) + std::fabs(y2) + std::fabs(y3);
    const double threshold = 1e-6 * size + 1e-3 + 2.0 * LineCut::kNearlyQuadratic * l3;
    const double d1 = dx * (y0 + y1 / 3.0) - dy * (x0 + x1 / 3.0);
    const double d2 = dx * (y0 + (2.0 * y1 + y2) / 3.0) - dy * (x0 + (2.0 * x1 + x2) / 3.0);
    const double low = std::min(std::min(d0, d1), std::min(d2, d3));
    const double high = std::max(std::max(d0, d1), std::max(d2, d3));
    return low > threshold || high < -threshold;
}

// A straight segment's cut polynomial is linear, e1 t + e0, its cubic and
// quadratic terms zero (of either sign): the quadratic solver would take its
// one root -e0 / e1, which is all that is left to do. The sign tests before
// it are not needed: they pass a segment by only when that root lies outside
// [0, limit) by far more than any rounding, and then the range test drops it
// as well. e1 and e0 are formed exactly as GetLineCubic forms them.
// x0 + x1 t, y0 + y1 t is the segment, (px, py) the working line's point.
int SolveStraightSegmentLine(double x0, double x1, double y0, double y1, double px, double py,
                             double dx, double dy, double limit, double roots[3]) {
    double e1;
    double e0;
    if (dx == 0.0) {
        e1 = x1;
        e0 = x0 - px;
    } else if (dy == 0.0) {
        e1 = y1;
        e0 = y0 - py;
    } else {
        e1 = y1 / dy - x1 / dx;
        e0 = (y0 - py) / dy - (x0 - px) / dx;
    }
    if (e1 == 0.0) {
        return 0;
    }
    const double root = -e0 / e1;
    if (root >= 0.0 && root < limit) {
        roots[0] = root;
        return 1;
    }
    return 0;
}

// The clearance below which a segment's box does not count as clear of a
// line: CurvedCutKeepsItsSign's threshold, with the sizes bounded from the
// box's segment and the line's point, taken twice over.
constexpr double kBoxRelativeClearance = 2e-6;
constexpr double kBoxFixedClearance = 2e-3;

// What a run's box gives away beyond its segments' boxes, relative to the
// coordinates' size: far more than the rounding of either box test, so that
// a line the run's box is clear of is clear of every segment box in it by the
// segment test as the cut computes it, not just in exact arithmetic.
constexpr double kGroupBoxSlack = 1e-9;

// One box holding the boxes [from, to): the hull of their extents, widened by
// the slack, and the largest of their thresholds, so that a line it is clear
// of is clear of each of them. A run with a box that is not finite gets a
// threshold that no line clears.
template <typename Box>
Box LineCutGroupBox(const std::vector<Box>& boxes, size_t from, size_t to) {
    double xLow = boxes[from].centreX - boxes[from].halfX;
    double xHigh = boxes[from].centreX + boxes[from].halfX;
    double yLow = boxes[from].centreY - boxes[from].halfY;
    double yHigh = boxes[from].centreY + boxes[from].halfY;
    double threshold = boxes[from].threshold;
    bool finite = true;
    for (size_t i = from; i < to; ++i) {
        const Box& box = boxes[i];
        finite = finite && std::isfinite(box.centreX) && std::isfinite(box.centreY) &&
                 std::isfinite(box.halfX) && std::isfinite(box.halfY) &&
                 std::isfinite(box.threshold);
        xLow = std::min(xLow, box.centreX - box.halfX);
        xHigh = std::max(xHigh, box.centreX + box.halfX);
        yLow = std::min(yLow, box.centreY - box.halfY);
        yHigh = std::max(yHigh, box.centreY + box.halfY);
        threshold = std::max(threshold, box.threshold);
    }
    const double slack =
        kGroupBoxSlack * (std::fabs(xLow) + std::fabs(xHigh) + std::fabs(yLow) + std::fabs(yHigh)) +
        kGroupBoxSlack;
    Box group;
    group.centreX = 0.5 * (xLow + xHigh);
    group.centreY = 0.5 * (yLow + yHigh);
    group.halfX = 0.5 * (xHigh - xLow) + slack;
    group.halfY = 0.5 * (yHigh - yLow) + slack;
    group.threshold = threshold;
    if (!finite || !std::isfinite(group.centreX) || !std::isfinite(group.centreY) ||
        !std::isfinite(group.halfX) || !std::isfinite(group.halfY)) {
        group.threshold = std::numeric_limits<double>::quiet_NaN();
    }
    return group;
}

// The three forms of a straight segment's cut polynomial: for a line along
// the y axis, along the x axis, or neither (see SolveStraightSegmentLine).
enum class ParallelCutForm { AlongY, AlongX, Oblique };

// A hit's distance from the line's point as a row crossing keeps it, in
// float: float(ParallelCutFloatLength(v)) is float(v.GetLength()). The root of
// the sum of squares (exact squares of floats, one rounding each for sum and
// root) and the hypotenuse both lie within a few units in the last place of
// the true length; where the float rounding of every value a good deal
// wider round the root is the same, it is the float of the hypotenuse too.
// Only a root that close to the middle between two floats (a few lengths in
// a million) asks the hypotenuse itself.
double ParallelCutFloatLength(const CFloatVect& v) {
    if (v.x == 0.0f) {
        return std::fabs(double(v.y));
    }
    if (v.y == 0.0f) {
        return std::fabs(double(v.x));
    }
    const double x = v.x;
    const double y = v.y;
    const double root = std::sqrt(x * x + y * y);
    const double slack = root * 0x1p-44;
    if (float(root - slack) == float(root + slack)) {
        return root;
    }
    return std::hypot(x, y);
}

}  // namespace

CSpline::LineCutBoxes::LineCutBoxes(const CSpline& curve) {
    if (curve.IsArc()) {
        return;
    }
    const int n = curve.m_nSegments;
    m_boxes.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        // The Bernstein points over [0, limit] as CurvedCutKeepsItsSign
        // takes them, before the line's point is subtracted.
        const double limit = curve.m_pLengths[i] + LineCut::kRootLimitSlack;
        const double l2 = limit * limit;
        const double l3 = l2 * limit;
        const Cubic& x = curve.m_pX[i];
        const Cubic& y = curve.m_pY[i];
        const double x1 = x.c1 * limit;
        const double x2 = x.c2 * l2;
        const double x3 = x.c3 * l3;
        const double y1 = y.c1 * limit;
        const double y2 = y.c2 * l2;
        const double y3 = y.c3 * l3;
        const double xs[4] = {x.c0, x.c0 + x1 / 3.0, x.c0 + (2.0 * x1 + x2) / 3.0,
                              x.c0 + x1 + x2 + x3};
        const double ys[4] = {y.c0, y.c0 + y1 / 3.0, y.c0 + (2.0 * y1 + y2) / 3.0,
                              y.c0 + y1 + y2 + y3};
        // The same extremes as any order of comparison finds, but without
        // the list that a minmax over all four goes through.
        const double xLow = std::min(std::min(xs[0], xs[1]), std::min(xs[2], xs[3]));
        const double xHigh = std::max(std::max(xs[0], xs[1]), std::max(xs[2], xs[3]));
        const double yLow = std::min(std::min(ys[0], ys[1]), std::min(ys[2], ys[3]));
        const double yHigh = std::max(std::max(ys[0], ys[1]), std::max(ys[2], ys[3]));
        const double size = std::fabs(x.c0) + std::fabs(x1) + std::fabs(x2) + std::fabs(x3) +
                            std::fabs(y.c0) + std::fabs(y1) + std::fabs(y2) + std::fabs(y3);
        Box& box = m_boxes[size_t(i)];
        box.centreX = 0.5 * (xLow + xHigh);
        box.centreY = 0.5 * (yLow + yHigh);
        box.halfX = 0.5 * (xHigh - xLow);
        box.halfY = 0.5 * (yHigh - yLow);
        box.threshold = kBoxRelativeClearance * size + kBoxFixedClearance +
                        4.0 * LineCut::kNearlyQuadratic * l3;
    }
    if (n >= kGroupedFrom) {
        m_groups.reserve(size_t((n + kGroupSize - 1) / kGroupSize));
        for (int from = 0; from < n; from += kGroupSize) {
            m_groups.push_back(
                LineCutGroupBox(m_boxes, size_t(from), size_t(std::min(n, from + kGroupSize))));
        }
    }
    // A span's box holds its runs' boxes as a run's holds its segments', so
    // a line clear of it is clear of each run in it by the run test.
    if (n >= kSpannedFrom) {
        const int runs = int(m_groups.size());
        m_spans.reserve(size_t((runs + kRunsPerSpan - 1) / kRunsPerSpan));
        for (int from = 0; from < runs; from += kRunsPerSpan) {
            m_spans.push_back(LineCutGroupBox(m_groups, size_t(from),
                                              size_t(std::min(runs, from + kRunsPerSpan))));
        }
    }
}

// Built into both of its callers, the general cut's and the parallel lines'.
[[gnu::always_inline]] inline int CSpline::SolveSegmentCubic(int i, const CFloatLine& working,
                                                             double limit, double e3, double e2,
                                                             double e1, double e0,
                                                             double roots[3]) const {
    // The nearly quadratic case may solve the quadratic without the cubic
    // term, so both polynomials must be free of roots.
    if (LineCutKeepsItsSign(e3, e2, e1, e0, limit) &&
        (std::fabs(e3) > LineCut::kNearlyQuadratic ||
         LineCutKeepsItsSign(0.0, e2, e1, e0, limit))) {
        return 0;
    }
    if (e3 == 0.0) {
        uint32_t count = 0;
        SolveQuadratic(e2, e1, e0, limit, &count, roots, nullptr);
        return int(count);
    }
    if (std::fabs(e3) > LineCut::kNearlyQuadratic) {
        int32_t count = 0;
        SolveCubic(e3, e2, e1, e0, limit, &count, roots);
        return count;
    }
    // Nearly quadratic: keep whichever root set lies nearer to the line.
    int32_t cubicCount = 0;
    SolveCubic(e3, e2, e1, e0, limit, &cubicCount, roots);
    double quadratic[2];
    uint32_t quadraticCount = 0;
    SolveQuadratic(e2, e1, e0, limit, &quadraticCount, quadratic, nullptr);
    auto nearest = [&](const double* r, int n) {
        double best = kFarAway;
        for (int k = 0; k < n; ++k) {
            best = std::min(best, working.GetDistanceToLine(GetPoint(r[k], i)));
        }
        return best;
    };
    const double cubicBest = nearest(roots, cubicCount);
    const double quadraticBest = nearest(quadratic, int(quadraticCount));
    if (cubicBest > LineCut::kCubicRootOnLine && quadraticBest < cubicBest && quadraticCount > 0) {
        std::copy(quadratic, quadratic + quadraticCount, roots);
        return int(quadraticCount);
    }
    return cubicCount;
}

// Curved segments only: CutLineOver, the one caller, solves a straight one
// (SolveStraightSegmentLine) without the call.
int CSpline::SolveSegmentLine(int i, const CFloatLine& working, double dx, double dy,
                              double roots[3]) const {
    const double limit = m_pLengths[i] + LineCut::kRootLimitSlack;
    const Cubic& x = m_pX[i];
    const Cubic& y = m_pY[i];
    if (CurvedCutKeepsItsSign({x.c0, x.c1, x.c2, x.c3}, {y.c0, y.c1, y.c2, y.c3}, working.A.x,
                              working.A.y, dx, dy, limit)) {
        return 0;
    }
    double e3, e2, e1, e0;
    GetLineCubic(i, working, dx, dy, e3, e2, e1, e0);
    return SolveSegmentCubic(i, working, limit, e3, e2, e1, e0, roots);
}

int CSpline::IntersectLine(const CFloatLine& line, int mode, CXSplineLineArray& out, int first,
                           int last) const {
    if (IsArc()) {
        return 0;
    }
    const int n = m_nSegments;
    if (n == 0) {
        return -1;
    }
    first = std::max(first, 0);
    if (last < 0 || last >= n) {
        last = n - 1;
    }
    if (last < first) {
        return -1;
    }
    return CutLineOver(line, mode, out, first, last, nullptr, 0);
}

int CSpline::IntersectLine(const CFloatLine& line, int mode, CXSplineLineArray& out,
                           const LineCutBoxes& boxes) const {
    if (IsArc()) {
        return 0;
    }
    const int n = m_nSegments;
    if (n == 0) {
        return -1;
    }
    // Boxes of another curve, or of this one before it changed, pass by
    // nothing.
    const bool fits = boxes.m_boxes.size() == size_t(n);
    return CutLineOver(line, mode, out, 0, n - 1, nullptr, 0, fits ? &boxes : nullptr);
}

int CSpline::IntersectLineSegments(const CFloatLine& line, int mode, CXSplineLineArray& out,
                                   const int* segments, int count) const {
    if (IsArc()) {
        return 0;
    }
    if (m_nSegments == 0) {
        return -1;
    }
    // An empty list (whose pointer may be null) cuts no segment.
    static constexpr int kNoSegment = 0;
    return CutLineOver(line, mode, out, 0, m_nSegments - 1,
                       segments != nullptr ? segments : &kNoSegment, std::max(count, 0));
}

// Built into each of the cuts above, which fix some of its arguments.
[[gnu::always_inline]] inline int CSpline::CutLineOver(const CFloatLine& line, int mode,
                                                       CXSplineLineArray& out, int first, int last,
                                                       const int* segments, int count,
                                                       const LineCutBoxes* boxes) const {
    const int visits = segments != nullptr ? count : last - first + 1;
    const int base = out.GetSize();
    // The line's length and unit direction depend on nothing but the bits
    // of B - A, which the rows of one fill mostly share: the last ones are
    // remembered (per thread). The sideways move off a node is made from the
    // direction only when a node is hit, which most lines (and the many
    // rays of one direction each) never are.
    struct Direction {
        uint64_t bits = 0;
        bool filled = false;
        double lineLength = 0.0;
        CFloatVect u;
    };
    thread_local Direction remembered;
    const CFloatVect difference = line.B - line.A;
    const uint64_t bits = std::bit_cast<uint64_t>(difference);
    if (!remembered.filled || remembered.bits != bits) {
        Direction d;
        d.bits = bits;
        d.filled = true;
        d.u = difference;
        d.lineLength = d.u.GetLength();
        if (d.lineLength != 0.0 && std::isfinite(d.lineLength)) {
            d.u.SetLength(1.0);
        }
        remembered = d;
    }
    const double lineLength = remembered.lineLength;
    if (lineLength == 0.0 || !std::isfinite(lineLength)) {
        return -1;
    }
    const CFloatVect u = remembered.u;
    const double dx = std::fabs(u.x) < LineCut::kAxisComponent ? 0.0 : double(u.x);
    const double dy = std::fabs(u.y) < LineCut::kAxisComponent ? 0.0 : double(u.y);

    auto fail = [&]() {
        out.RemoveAt(base, out.GetSize() - base);
        return -1;
    };

    CFloatLine working = line;
    for (int shifts = 0;; ++shifts) {
        LineCut::HitCollector collector(mode, lineLength);
        bool nodeHit = false;
        bool appendFailed = false;
        const double px = working.A.x;
        const double py = working.A.y;
        const double lineShare = kBoxRelativeClearance * (std::fabs(px) + std::fabs(py));
        // The run boxes' slack for the line's point, as their own slack is
        // for their coordinates.
        const double groupShare = lineShare + kGroupBoxSlack * (std::fabs(px) + std::fabs(py));
        // The control points' distances across the line lie within the box's
        // reach of its centre's: all clear on one side by more than
        // CurvedCutKeepsItsSign asks means no root.
        const auto clearOf = [&](const LineCutBoxes::Box& box, double share) {
            const double centre = dx * (box.centreY - py) - dy * (box.centreX - px);
            const double reach = std::fabs(dx) * box.halfY + std::fabs(dy) * box.halfX;
            const double clearance = box.threshold + share;
            return centre - reach > clearance || centre + reach < -clearance;
        };
        // The run boxes are laid over the segments from 0 on, which only the
        // boxed cut of the whole curve visits in that order.
        const bool grouped =
            boxes != nullptr && !boxes->m_groups.empty() && segments == nullptr && first == 0;
        const bool spanned = grouped && !boxes->m_spans.empty();

        for (int visit = 0; visit < visits && !nodeHit; ++visit) {
            const int i = segments != nullptr ? segments[visit] : first + visit;
            if (boxes != nullptr) {
                if (grouped && i % LineCutBoxes::kGroupSize == 0) {
                    if (spanned && i % LineCutBoxes::kSpanSize == 0 &&
                        clearOf(boxes->m_spans[size_t(i / LineCutBoxes::kSpanSize)],
                                groupShare)) {
                        visit += LineCutBoxes::kSpanSize - 1;
                        continue;
                    }
                    if (clearOf(boxes->m_groups[size_t(i / LineCutBoxes::kGroupSize)],
                                groupShare)) {
                        visit += LineCutBoxes::kGroupSize - 1;
                        continue;
                    }
                }
                if (clearOf(boxes->m_boxes[size_t(i)], lineShare)) {
                    continue;
                }
            }
            double roots[3];
            // Straight segments (all of a polygon's) are solved here, without
            // the call that the curved ones take.
            const Cubic& x = m_pX[i];
            const Cubic& y = m_pY[i];
            const int count =
                x.c2 == 0.0 && x.c3 == 0.0 && y.c2 == 0.0 && y.c3 == 0.0
                    ? SolveStraightSegmentLine(x.c0, x.c1, y.c0, y.c1, px, py, dx, dy,
                                               m_pLengths[i] + LineCut::kRootLimitSlack, roots)
                    : SolveSegmentLine(i, working, dx, dy, roots);
            for (int k = 0; k < count; ++k) {
                const double t = roots[k];
                if (t < LineCut::kNodeHitTolerance ||
                    m_pLengths[i] - t < LineCut::kNodeHitTolerance) {
                    nodeHit = true;
                    break;
                }
                const CFloatVect point = EvalPoint(i, t);
                const CFloatVect v = point - working.A;
                const double dist = v.GetLength();
                const bool forward = u.Dot(v) >= 0.0;
                appendFailed = !collector.Take(out, t, i, point, dist, forward) || appendFailed;
            }
        }

        if (!nodeHit) {
            appendFailed = !collector.Finish(out) || appendFailed;
            if (appendFailed) {
                return fail();
            }
            return collector.Result();
        }
        // Everything this pass found is discarded: the moved line may meet
        // the curve elsewhere.
        out.RemoveAt(base, out.GetSize() - base);
        if (shifts == LineCut::kMaxLineShifts) {
            // The line runs along a row of nodes; its hits are unknown.
            return fail();
        }
        CFloatVect shift = u.GetNormal();
        shift.SetLength(LineCut::kLineShift);
        working.A += shift;
        working.B += shift;
    }
}

CSpline::ParallelLineCut::ParallelLineCut(const CSpline& curve) : m_curve(&curve) {
    if (curve.IsArc()) {
        return;
    }
    m_straight = true;
    m_segments.resize(curve.m_nSegments);
    for (int i = 0; i < curve.m_nSegments; ++i) {
        const Cubic& x = curve.m_pX[i];
        const Cubic& y = curve.m_pY[i];
        Segment& s = m_segments[size_t(i)];
        s.x0 = x.c0;
        s.x1 = x.c1;
        s.y0 = y.c0;
        s.y1 = y.c1;
        s.length = curve.m_pLengths[i];
        s.limit = curve.m_pLengths[i] + LineCut::kRootLimitSlack;
        s.e3 = 0.0;
        s.e2 = 0.0;
        s.e1 = 0.0;
        s.made = 0;
        s.straight = x.c2 == 0.0 && x.c3 == 0.0 && y.c2 == 0.0 && y.c3 == 0.0;
        s.linearPoint = s.straight && (x.c1 != 0.0 || x.c0 != 0.0) && (y.c1 != 0.0 || y.c0 != 0.0);
        m_straight = m_straight && s.straight;
    }
}

// Whatever the short way cannot take (a node hit, an arc, a line of no
// length) the general cut does from the start, as it would have
// done without this one.
int CSpline::ParallelLineCut::CutAsEveryLine(const CFloatLine& line, const int* segments,
                                             int count, CXSplineLineArray& out, int base) const {
    out.RemoveAt(base, out.GetSize() - base);
    return m_curve->IntersectLineSegments(line, LineCut::ModeAll, out, segments, count);
}

// CutLineOver's first pass in mode 0, step for step: for a straight segment
// SolveStraightSegmentLine's polynomial and its root's range, for a curved
// one SolveSegmentLine's sign test and solution, then the node test and the
// hit's point, distance and side, each formed as there. Of the cut
// polynomial only e0 depends on the line's point: the other terms are made
// once per segment and direction.
int CSpline::ParallelLineCut::Cut(const CFloatLine& line, const int* segments, int count,
                                  CXSplineLineArray& out) {
    int buffered = -1;
    return CutInto(line, segments, count, nullptr, 0, out, &buffered);
}

// The hits stay in the caller's buffer until one more than it holds comes:
// then those found so far go to out, in their order, and every later one
// after them. Whatever falls back to the general cut leaves them in out.
int CSpline::ParallelLineCut::CutInto(const CFloatLine& line, const int* segments, int count,
                                      CXSplineLine* buffer, int capacity, CXSplineLineArray& out,
                                      int* buffered, Distances distances) {
    const int base = out.GetSize();
    *buffered = -1;
    if (m_segments.empty() || segments == nullptr) {
        return CutAsEveryLine(line, segments, count, out, base);
    }
    const CFloatVect difference = line.B - line.A;
    const uint64_t bits = std::bit_cast<uint64_t>(difference);
    if (m_direction == 0 || bits != m_bits) {
        m_bits = bits;
        ++m_direction;
        if (m_direction == 0) {
            // Wrapped round: no segment may keep a slope made for another.
            for (Segment& s : m_segments) {
                s.made = 0;
            }
            m_direction = 1;
        }
        CFloatVect u = difference;
        const double lineLength = u.GetLength();
        m_usable = lineLength != 0.0 && std::isfinite(lineLength);
        if (m_usable) {
            u.SetLength(1.0);
        }
        m_u = u;
        m_dx = std::fabs(u.x) < LineCut::kAxisComponent ? 0.0 : double(u.x);
        m_dy = std::fabs(u.y) < LineCut::kAxisComponent ? 0.0 : double(u.y);
    }
    if (!m_usable) {
        return CutAsEveryLine(line, segments, count, out, base);
    }
    const double dx = m_dx;
    const double dy = m_dy;
    const double px = line.A.x;
    const double py = line.A.y;
    // The hits in buffer; -1 once they go to out. False when an append to
    // out failed.
    int held = 0;
    const auto take = [&](double t, int i, const CFloatVect& point) __attribute__((always_inline)) {
        const CFloatVect v = point - line.A;
        const double dist =
            distances == Distances::Float ? ParallelCutFloatLength(v) : v.GetLength();
        const bool forward = m_u.Dot(v) >= 0.0;
        if (held >= 0 && held < capacity) {
            buffer[held++] = CXSplineLine(t, i, forward ? dist : -dist, point);
            return true;
        }
        for (int h = 0; h < held; ++h) {
            if (out.Add(buffer[h]) < 0) {
                return false;
            }
        }
        held = -1;
        return out.Add(CXSplineLine(t, i, forward ? dist : -dist, point)) >= 0;
    };

    // A curve of straight segments only (every polygon's) has one root per
    // segment at most and no sign test: its own loop, one for each form of
    // the polynomial, so that the line's direction is not asked per segment.
    // Each step as in the general loop below.
    if (m_straight) {
        const auto cutStraight = [&](auto form) __attribute__((always_inline)) {
            for (int visit = 0; visit < count; ++visit) {
                const int i = segments[visit];
                Segment& s = m_segments[size_t(i)];
                if (s.made != m_direction) {
                    s.made = m_direction;
                    if constexpr (form == ParallelCutForm::AlongY) {
                        s.e1 = s.x1;
                    } else if constexpr (form == ParallelCutForm::AlongX) {
                        s.e1 = s.y1;
                    } else {
                        s.e1 = s.y1 / dy - s.x1 / dx;
                    }
                }
                if (s.e1 == 0.0) {
                    continue;
                }
                double e0;
                if constexpr (form == ParallelCutForm::AlongY) {
                    e0 = s.x0 - px;
                } else if constexpr (form == ParallelCutForm::AlongX) {
                    e0 = s.y0 - py;
                } else {
                    e0 = (s.y0 - py) / dy - (s.x0 - px) / dx;
                }
                const double t = -e0 / s.e1;
                if (!(t >= 0.0 && t < s.limit)) {
                    continue;
                }
                if (t < LineCut::kNodeHitTolerance || s.length - t < LineCut::kNodeHitTolerance) {
                    return false;
                }
                // The cubic's zero terms add nothing to a non-zero sum (no
                // fused multiply-add joins its steps): the same point.
                CFloatVect point;
                if (s.linearPoint) {
                    point.x = SplineCoordinate(s.x1 * t + s.x0);
                    point.y = SplineCoordinate(s.y1 * t + s.y0);
                } else {
                    point = m_curve->EvalPoint(i, t);
                }
                if (!take(t, i, point)) {
                    return false;
                }
            }
            return true;
        };
        const bool done =
            dx == 0.0   ? cutStraight(std::integral_constant<ParallelCutForm, ParallelCutForm::AlongY>())
            : dy == 0.0 ? cutStraight(std::integral_constant<ParallelCutForm, ParallelCutForm::AlongX>())
                        : cutStraight(std::integral_constant<ParallelCutForm, ParallelCutForm::Oblique>());
        if (!done) {
            return CutAsEveryLine(line, segments, count, out, base);
        }
        *buffered = held;
        return 0;
    }

    for (int visit = 0; visit < count; ++visit) {
        const int i = segments[visit];
        Segment& s = m_segments[size_t(i)];
        double roots[3];
        int rootCount = 0;
        if (!s.straight) {
            const Cubic& x = m_curve->m_pX[i];
            const Cubic& y = m_curve->m_pY[i];
            if (CurvedCutKeepsItsSign({x.c0, x.c1, x.c2, x.c3}, {y.c0, y.c1, y.c2, y.c3}, px, py,
                                      dx, dy, s.limit)) {
                continue;
            }
        }
        if (s.made != m_direction) {
            // GetLineCubic's terms that the line's point does not enter.
            const Cubic& x = m_curve->m_pX[i];
            const Cubic& y = m_curve->m_pY[i];
            s.made = m_direction;
            if (dx == 0.0) {
                s.e3 = x.c3;
                s.e2 = x.c2;
                s.e1 = x.c1;
            } else if (dy == 0.0) {
                s.e3 = y.c3;
                s.e2 = y.c2;
                s.e1 = y.c1;
            } else {
                s.e3 = y.c3 / dy - x.c3 / dx;
                s.e2 = y.c2 / dy - x.c2 / dx;
                s.e1 = y.c1 / dy - x.c1 / dx;
            }
        }
        if (s.straight && s.e1 == 0.0) {
            continue;
        }
        const double e0 = dx == 0.0   ? s.x0 - px
                          : dy == 0.0 ? s.y0 - py
                                      : (s.y0 - py) / dy - (s.x0 - px) / dx;
        if (s.straight) {
            const double root = -e0 / s.e1;
            if (!(root >= 0.0 && root < s.limit)) {
                continue;
            }
            roots[0] = root;
            rootCount = 1;
        } else {
            rootCount = m_curve->SolveSegmentCubic(i, line, s.limit, s.e3, s.e2, s.e1, e0, roots);
        }
        for (int k = 0; k < rootCount; ++k) {
            const double t = roots[k];
            if (t < LineCut::kNodeHitTolerance || s.length - t < LineCut::kNodeHitTolerance ||
                !take(t, i, m_curve->EvalPoint(i, t))) {
                return CutAsEveryLine(line, segments, count, out, base);
            }
        }
    }
    *buffered = held;
    return 0;
}
