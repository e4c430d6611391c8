// The punching cut of a curve with a straight line (CSpline::IntersectLine of
// this library's geometry build) and the punching nearest-position queries.

#include "vaskort/spline/SplineVaskort.h"

#include <algorithm>
#include <cmath>

#include "geometry/DoubleArray.h"
#include "geometry/SplineIntersect.h"
#include "geometry/TypedArrays.h"

namespace {

// Distance of "no crossing root" when the cubic delivered none.
constexpr double kKeineWurzel = 1000000000.0;
// How far from a segment end a cubic root may be the displaced image of a
// crossing just outside the segment.
constexpr double kEndBereich = 10.0;
// Start of the nearest-position search of a range: beyond any working length.
constexpr double kKeinAbstand = 1000000.0;

}  // namespace

void SolveIntersectionCubic(double c3, double c2, double c1, double c0, const CSpline& curve,
                            int16_t segment, double tMax, CFloatLine line, uint32_t* count,
                            double roots[3]) {
    *count = 0;
    int32_t cubicCount = 0;
    double cubic[3];
    SolveCubic(c3, c2, c1, c0, tMax, &cubicCount, cubic);
    if (std::fabs(c3) > LineCut::kNearlyQuadratic) {
        std::copy(cubic, cubic + cubicCount, roots);
        *count = uint32_t(cubicCount);
        return;
    }
    // The cubic term nearly vanishes: the cubic's roots may be displaced.
    double quadratic[2];
    uint32_t quadraticCount = 0;
    CDoubleArray all;
    SolveQuadratic(c2, c1, c0, tMax, &quadraticCount, quadratic, &all);
    auto dist = [&](double s) { return line.GetDistanceToLine(curve.GetPoint(s, segment)); };
    auto nearest = [&](const double* r, int n, double none) {
        double best = none;
        for (int k = 0; k < n; ++k) {
            best = std::min(best, dist(r[k]));
        }
        return best;
    };

    if (quadraticCount > 0) {
        const double dC = nearest(cubic, cubicCount, kKeineWurzel);
        const double dQ = nearest(quadratic, int(quadraticCount), kKeineWurzel);
        if (dC > LineCut::kCubicRootOnLine && dQ < dC) {
            std::copy(quadratic, quadratic + quadraticCount, roots);
            *count = quadraticCount;
        } else {
            std::copy(cubic, cubic + cubicCount, roots);
            *count = uint32_t(cubicCount);
        }
        return;
    }

    // No quadratic root in the segment: a cubic root near an end for which a
    // quadratic root just beyond that end lies nearer to the line is that
    // crossing's displaced image.
    auto hasNearerOutside = [&](double r, bool atStart) {
        const double dr = dist(r);
        for (int k = 0; k < all.GetSize(); ++k) {
            const double a = all.GetAt(k);
            const bool beside =
                atStart ? std::fabs(a) < kEndBereich : (a > tMax && a < tMax + kEndBereich);
            if (beside && dist(a) < dr) {
                return true;
            }
        }
        return false;
    };
    double kept[3];
    int keptCount = 0;
    for (int k = 0; k < cubicCount; ++k) {
        if (!(cubic[k] < kEndBereich && hasNearerOutside(cubic[k], true))) {
            kept[keptCount++] = cubic[k];
        }
    }
    for (int k = 0; k < keptCount; ++k) {
        if (!(kept[k] > tMax - kEndBereich && hasNearerOutside(kept[k], false))) {
            roots[(*count)++] = kept[k];
        }
    }
}

int CSpline::IntersectLine(const CFloatLine& line, int mode, CXSplineLineArray& hits, int first,
                           int last) const {
    if (IsArc()) {
        return 0;
    }
    const int n = m_nSegments;
    if (n == 0 || !m_pX || !m_pY || !m_pLengths) {
        return -1;
    }
    first = std::max(first, 0);
    if (last < 0) {
        last = n - 1;
    }
    // A range beyond the curve is the caller's mistake: no hits rather than
    // the hits of another range.
    if (last >= n || last < first) {
        return -1;
    }
    const int base = hits.GetSize();
    CFloatVect u = line.B - line.A;
    const double lineLength = u.GetLength();
    if (lineLength == 0.0 || !std::isfinite(lineLength)) {
        return -1;
    }
    u.SetLength(1.0);
    CFloatVect shift = u.GetNormal();
    shift.SetLength(LineCut::kLineShift);
    const double ux = std::fabs(u.x) < LineCut::kAxisComponent ? 0.0 : double(u.x);
    const double uy = std::fabs(u.y) < LineCut::kAxisComponent ? 0.0 : double(u.y);

    CFloatLine working = line;
    int restarts = 0;
    for (;;) {
        LineCut::HitCollector collector(mode, lineLength);
        bool nodeHit = false;

        for (int i = first; i <= last && !nodeHit; ++i) {
            double c3, c2, c1, c0;
            GetLineCubic(i, working, ux, uy, c3, c2, c1, c0);
            const double length = m_pLengths[i];
            const double tMax = length + LineCut::kRootLimitSlack;
            double roots[3];
            uint32_t count = 0;
            if (c3 == 0.0) {
                SolveQuadratic(c2, c1, c0, tMax, &count, roots, nullptr);
            } else {
                SolveIntersectionCubic(c3, c2, c1, c0, *this, int16_t(i), tMax, working, &count,
                                       roots);
            }
            for (uint32_t k = 0; k < count; ++k) {
                const double t = roots[k];
                if (t < LineCut::kNodeHitTolerance || length - t < LineCut::kNodeHitTolerance) {
                    nodeHit = true;
                    break;
                }
                const CFloatVect point = EvalPoint(i, t);
                const CFloatVect v = point - working.A;
                collector.Take(hits, t, i, point, v.GetLength(), u.Dot(v) >= 0.0);
            }
        }

        if (!nodeHit) {
            collector.Finish(hits);
            return collector.Result();
        }
        // A hit on a node: drop this pass and cut again with the line moved
        // a little to its left, so that the node is passed on one side.
        hits.RemoveAt(base, hits.GetSize() - base);
        if (restarts == LineCut::kMaxLineShifts) {
            return 0;
        }
        ++restarts;
        working.A += shift;
        working.B += shift;
    }
}

double GetNearestPosInSegment(const CSpline& curve, double* t, CFloatVect point, int16_t segment,
                              double t1, double t2) {
    if (t == nullptr) {
        return 0.0;
    }
    *t = -1.0;
    const double length = curve.GetSegmentLength(segment);
    t1 = std::max(t1, 0.0);
    if (t2 < 0.0 || t2 > length) {
        t2 = length;
    }
    t2 = std::max(t2, t1);

    const CFloatVect va = curve.GetPoint(t1, segment) - point;
    const CFloatVect vb = curve.GetPoint(t2, segment) - point;
    const double ka = curve.GetCurvature(t1, segment);
    const double kb = curve.GetCurvature(t2, segment);
    // Leaving a forwards, the distance grows; arriving at b, it still grows.
    const bool growsAtA = va.Dot(curve.GetTangent(t1, segment)) >= 0.0;
    const double atB = vb.Dot(curve.GetTangent(t2, segment));
    if (ka * kb >= 0.0) {
        if (growsAtA && atB > 0.0) {
            *t = t1;
            return va.GetLength();
        }
        if (growsAtA) {
            const bool bNearer = vb.GetLength() <= va.GetLength();
            *t = bNearer ? t2 : t1;
            return bNearer ? vb.GetLength() : va.GetLength();
        }
        if (atB < 0.0) {
            *t = t2;
            return vb.GetLength();
        }
    }
    int16_t found = 0;
    return curve.GetNearestPosBetween(point, t, &found, segment, segment, t1, t2);
}

double GetNearestPosInRange(const CSpline& curve, CFloatVect point, double* t, int16_t* segment,
                            CSplinePos from, CSplinePos to) {
    if (segment != nullptr) {
        *segment = -1;
    }
    if (t != nullptr) {
        *t = -1.0;
    }
    if (from.segment < 0) {
        from = CSplinePos(0.0, 0);
    }
    from.t = std::max(from.t, 0.0);
    if (to.segment < 0) {
        to = curve.GetPos(curve.GetLength());
    }
    if (to.t < 0.0) {
        to.t = curve.GetSegmentLength(to.segment);
    }
    const int n = curve.GetSegmentCount();
    if (from.segment >= n || to.segment >= n) {
        return 0.0;
    }

    double best = kKeinAbstand;
    int bestSegment = -1;
    double bestT = -1.0;
    // The walk: from's segment forward to to's, once around the curve when
    // both lie on one segment with from after to.
    bool firstVisit = true;
    int s = from.segment;
    for (int pieces = 0; pieces <= n; ++pieces) {
        const double start = firstVisit && s == from.segment ? from.t : 0.0;
        double end = curve.GetSegmentLength(s);
        bool done = false;
        if (s == to.segment && !(firstVisit && s == from.segment && from.t > to.t)) {
            end = to.t;
            done = true;
        }
        double pieceT = -1.0;
        const double d = GetNearestPosInSegment(curve, &pieceT, point, int16_t(s), start, end);
        if (d < best) {
            best = d;
            bestSegment = s;
            bestT = pieceT;
        }
        firstVisit = false;
        if (done) {
            break;
        }
        s = s + 1 < n ? s + 1 : 0;
    }

    if (segment != nullptr) {
        *segment = int16_t(bestSegment);
        if (t != nullptr) {
            *t = bestT;
        }
    } else if (t != nullptr) {
        *t = bestSegment > 0 ? bestT + curve.GetLengthBetween(0, bestSegment - 1) : bestT;
    }
    return best;
}

// The punching cut needs no segment boxes: it keeps its own cut for every
// line, so the boxes stay empty and the boxed query is the plain one.
CSpline::LineCutBoxes::LineCutBoxes(const CSpline& /*curve*/) {}

int CSpline::IntersectLine(const CFloatLine& line, int mode, CXSplineLineArray& hits,
                           const LineCutBoxes& /*boxes*/) const {
    return IntersectLine(line, mode, hits, -1, -1);
}
