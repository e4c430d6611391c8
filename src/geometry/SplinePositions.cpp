// Distances from the start and positions (t, segment) on a curve: conversions,
// moving and comparing positions on closed curves, distances along the curve
// and chord lengths.

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "geometry/GeoMath.h"
#include "geometry/Spline.h"

namespace {

// Values this many periods away are reduced with fmod first, so that the
// period-by-period steps below always end; nearer values take the steps
// unchanged.
constexpr double kMaxPeriodSteps = 64.0;
// Position tolerance of IsPosBetween for from = to.
constexpr double kClosedTolerance = 0.1;
// A distance up to this far beyond the end still lies in an interval over the
// seam.
constexpr double kSeamSlack = 1.0;
// A chord walk starting more samples than this before its segment starts at
// the segment start instead. A sample count, not kFarAway: it keeps the count
// inside a 32-bit long before the conversion.
constexpr double kMaxSkippedSamples = 1e9;

// sum plus lengths[first], ..., lengths[end - 1], added in that order.
inline double SplinePositionsAddForward(const double* lengths, int first, int end, double sum) {
    for (int k = first; k < end; ++k) {
        sum += lengths[k];
    }
    return sum;
}

// sum plus lengths[first], lengths[first - 1], ..., lengths[end + 1].
inline double SplinePositionsAddBackward(const double* lengths, int first, int end, double sum) {
    for (int k = first; k > end; --k) {
        sum += lengths[k];
    }
    return sum;
}

// The way from (tA, segA) to (tB, segB) over a closed curve of n segments
// with these lengths, forward for direction > 0, else backward; both
// positions inside their segments. The whole segments between the two are
// added one by one in the order of the walk, over the seam in two runs.
double SplinePositionsWalk(const double* lengths, int n, int segA, int segB, double tA, double tB,
                           int direction) {
    if (direction > 0) {
        if (segA == segB && tA <= tB) {
            return tB - tA;
        }
        double sum = std::fabs(lengths[segA] - tA);
        if (segB > segA) {
            sum = SplinePositionsAddForward(lengths, segA + 1, segB, sum);
        } else {
            sum = SplinePositionsAddForward(lengths, segA + 1, n, sum);
            sum = SplinePositionsAddForward(lengths, 0, segB, sum);
        }
        return sum + tB;
    }
    if (segA == segB && tA > tB) {
        return tA - tB;
    }
    double sum = tA;
    if (segB < segA) {
        sum = SplinePositionsAddBackward(lengths, segA - 1, segB, sum);
    } else {
        sum = SplinePositionsAddBackward(lengths, segA - 1, -1, sum);
        sum = SplinePositionsAddBackward(lengths, n - 1, segB, sum);
    }
    return sum + lengths[segB] - tB;
}

}  // namespace

double WrapPeriodic(double x, double p) {
    if (p == 0.0 || !std::isfinite(x) || !std::isfinite(p)) {
        return x;
    }
    if (std::fabs(x) > kMaxPeriodSteps * std::fabs(p)) {
        x = std::fmod(x, p);
    }
    if (p > 0.0) {
        while (x < 0.0) {
            x += p;
        }
        while (x > p) {
            x -= p;
        }
    } else {
        while (x > 0.0) {
            x += p;
        }
        while (x < p) {
            x -= p;
        }
    }
    return x;
}

double CSpline::GetLengthBetween(int a, int b) const {
    if (IsArc()) {
        return m_dLength;
    }
    const int n = m_nSegments;
    if (n == 0 || a < 0) {
        return 0.0;
    }
    a = std::min(a, n - 1);
    b = std::clamp(b, 0, n - 1);
    if (a > b) {
        std::swap(a, b);
    }
    double sum = 0.0;
    for (int k = a; k <= b; ++k) {
        sum += m_pLengths[k];
    }
    return sum;
}

double CSpline::GetLengthAtPos(const CSplinePos& pos) const {
    return GetLengthAt(pos.t, pos.segment);
}

double CSpline::GetLengthAt(double t, int segment) const {
    if (m_nSegments == 0) {
        return t;
    }
    return m_pStarts[std::clamp(segment, 0, int(m_nSegments))] + t;
}

double CSpline::GetLengthAtRelPos(const CSplinePos& pos) const {
    const double before =
        m_nSegments == 0 ? 0.0 : m_pStarts[std::clamp(int(pos.segment), 0, int(m_nSegments))];
    return before + pos.t * GetSegmentLength(pos.segment);
}

double CSpline::SplitLength(double s, int16_t& segment) const {
    if (std::isnan(s)) {
        s = 0.0;
    }
    const int n = m_nSegments;
    segment = 0;
    if (IsArc() || n == 0) {
        return s;
    }
    if (s >= m_dLength) {
        segment = int16_t(n - 1);
        return m_pLengths[n - 1];
    }
    if (s < 0.0) {
        return 0.0;
    }
    const int k = FindSegment(s);
    if (k >= n) {
        segment = int16_t(n - 1);
        return m_pLengths[n - 1];
    }
    segment = int16_t(k);
    return s - m_pStarts[k];
}

CSplinePos CSpline::GetPos(double s) const {
    int16_t segment;
    const double t = SplitLength(s, segment);
    return CSplinePos(t, segment, 0);
}

double CSpline::WrapLength(double s) const {
    return WrapPeriodic(s, m_dLength);
}

double CSpline::AddLength(double s, double ds) const {
    return WrapAdd(s, ds, m_dLength);
}

CSplinePos CSpline::MovePos(const CSplinePos& pos, double ds) const {
    if (!std::isfinite(ds) || !std::isfinite(pos.t)) {
        return pos;
    }
    const int n = m_nSegments;
    if (n == 0) {
        return CSplinePos(WrapAdd(pos.t, ds, m_dLength), 0, pos.tag);
    }
    int segment = pos.segment;
    double t = pos.t + ds;
    if (segment < 0) {
        segment = 0;
    } else if (segment >= n) {
        // The position behind the last segment is its end.
        segment = n - 1;
        t += m_pLengths[segment];
    }
    // Whole turns around the curve change nothing but the rounding.
    if (std::fabs(t) > kMaxPeriodSteps * m_dLength) {
        t = std::fmod(t, m_dLength);
    }
    // Each step moves by at least the shortest segment; the bound only stops
    // a walk that rounding would keep from ending on an absurdly long curve.
    const long maxSteps = long(kMaxPeriodSteps + 2.0) * n;
    long steps = 0;
    while (t < 0.0 && steps++ < maxSteps) {
        segment = PrevSegment(segment);
        t += m_pLengths[segment];
    }
    while (t > m_pLengths[segment] && steps++ < maxSteps) {
        t -= m_pLengths[segment];
        segment = NextSegment(segment);
    }
    return CSplinePos(t, segment, pos.tag);
}

void CSpline::MovePosBy(CSplinePos& pos, double ds) const {
    if (ds == 0.0 || std::isnan(ds)) {
        return;
    }
    double s = GetLengthAtPos(pos) + ds;
    if (ds > 0.0 && s > m_dLength) {
        s -= m_dLength;
    }
    if (ds < 0.0 && s < 0.0) {
        s += m_dLength;
    }
    pos = GetPos(s);
}

double CSpline::GetMidLength(double a, double b) const {
    if (a <= b) {
        return (a + b) / 2.0;
    }
    double c = a + (b + (m_dLength - a)) / 2.0;
    if (c > m_dLength) {
        c -= m_dLength;
    }
    return c;
}

CSplinePos CSpline::GetMidPos(const CSplinePos& a, const CSplinePos& b) const {
    return GetPos(GetMidLength(GetLengthAtPos(a), GetLengthAtPos(b)));
}

CSplinePos CSpline::GetMidPosDirected(const CSplinePos& a, const CSplinePos& b,
                                      int direction) const {
    return direction < 1 ? GetMidPos(b, a) : GetMidPos(a, b);
}

bool CSpline::IsLengthBetween(double s, double from, double to) const {
    if (from <= to) {
        return from <= s && s <= to;
    }
    if (s > m_dLength + kSeamSlack) {
        return false;
    }
    return s >= from || s <= to;
}

bool CSpline::IsLengthBetweenDirected(double s, double from, double to, int direction) const {
    return direction <= 0 ? IsLengthBetween(s, to, from) : IsLengthBetween(s, from, to);
}

bool CSpline::IsPosBetween(const CSplinePos& pos, const CSplinePos& from,
                           const CSplinePos& to) const {
    if (pos.segment < 0) {
        return false;
    }
    // On a closed curve the position behind the last segment is the start.
    auto isEnd = [this](const CSplinePos& p) { return p.t == 0.0 && p.segment == m_nSegments; };
    CSplinePos p = pos;
    CSplinePos a = from;
    CSplinePos b = to;
    if ((isEnd(p) || isEnd(a) || isEnd(b)) && IsClosed(kClosedTolerance)) {
        for (CSplinePos* q : {&p, &a, &b}) {
            if (isEnd(*q)) {
                q->segment = 0;
            }
        }
    }
    if (a <= b && a <= p && p <= b) {
        return true;
    }
    if (b < a && (a <= p || p <= b)) {
        return true;
    }
    const bool same = a.segment == b.segment && a.t == b.t;
    return same && p.IsEqual(a);
}

bool CSpline::IsPosBetweenDirected(const CSplinePos& pos, const CSplinePos& from,
                                   const CSplinePos& to, int direction) const {
    if (direction == 1) {
        return IsPosBetween(pos, from, to);
    }
    if (direction == -1) {
        return IsPosBetween(pos, to, from);
    }
    return false;
}

double CSpline::GetLengthBetween(int segA, int segB, double tA, double tB, int direction) const {
    const int n = m_nSegments;
    if (IsArc() || n == 0 || segA < 0 || segA >= n || segB < 0 || segB >= n) {
        return 0.0;
    }
    auto clampT = [this](double t, int segment) {
        return std::isnan(t) ? 0.0 : std::clamp(t, 0.0, m_pLengths[segment]);
    };
    return SplinePositionsWalk(m_pLengths.get(), n, segA, segB, clampT(tA, segA), clampT(tB, segB),
                               direction);
}

double CSpline::GetDistanceBetweenPos(const CSplinePos& a, const CSplinePos& b,
                                      int direction) const {
    return GetLengthBetween(a.segment, b.segment, a.t, b.t, direction);
}

double CSpline::GetDistanceBetween(double a, double b, int direction) const {
    if (direction < 0) {
        std::swap(a, b);
    }
    return b >= a ? b - a : b + (m_dLength - a);
}

double CSpline::GetShortestDistanceBetweenPos(const CSplinePos& a, const CSplinePos& b) const {
    // The two ways round add up to the curve's length, so the node distances
    // from the start tell which one is shorter unless the two come within the
    // rounding of such sums (far below the band): only that way is summed.
    const int n = m_nSegments;
    if (!IsArc() && n > 0 && a.segment >= 0 && a.segment < n && b.segment >= 0 &&
        b.segment < n && std::isfinite(a.t) && std::isfinite(b.t)) {
        // The positions clamped into their segments, as GetLengthBetween
        // takes them.
        const double rawA = a.t;  // packed members: copied before clamp binds them
        const double rawB = b.t;
        const double tA = std::clamp(rawA, 0.0, m_pLengths[a.segment]);
        const double tB = std::clamp(rawB, 0.0, m_pLengths[b.segment]);
        const double total = m_pStarts[n];
        const double from = m_pStarts[a.segment] + tA;
        const double to = m_pStarts[b.segment] + tB;
        const bool ahead = a.segment < b.segment || (a.segment == b.segment && tA <= tB);
        const double forward = ahead ? to - from : total - (from - to);
        const double band = 1e-12 * (n + 4) * std::fabs(total) + 1e-9;
        if (std::isfinite(total) && std::isfinite(forward)) {
            if (forward < 0.5 * total - band) {
                return SplinePositionsWalk(m_pLengths.get(), n, a.segment, b.segment, tA, tB, 1);
            }
            if (forward > 0.5 * total + band) {
                return SplinePositionsWalk(m_pLengths.get(), n, a.segment, b.segment, tA, tB, -1);
            }
        }
    }
    return std::min(GetDistanceBetweenPos(a, b, 1), GetDistanceBetweenPos(a, b, -1));
}

double CSpline::GetShortestDistance(double a, double b) const {
    return std::min(GetDistanceBetween(a, b, 1), GetDistanceBetween(a, b, -1));
}

double CSpline::GetShortestDistancePosLength(const CSplinePos& a, double b) const {
    return GetShortestDistance(GetLengthAtPos(a), b);
}

double CSpline::GetShortestDistanceLengthPos(double a, const CSplinePos& b) const {
    return GetShortestDistance(a, GetLengthAtPos(b));
}

double CSpline::GetChordLength(int segment, double t0, double t1, int steps) const {
    if (IsArc() || segment < 0 || segment >= m_nSegments) {
        return 0.0;
    }
    const double length = m_pLengths[segment];
    if (length == 0.0) {
        return 0.0;
    }
    if (std::isnan(t0)) {
        t0 = 0.0;
    }
    if (std::isnan(t1) || t1 < 0.0 || t1 > length) {
        t1 = length;
    }
    if (t1 < t0) {
        return 0.0;
    }
    const double step = length / (steps < 1 ? 1 : steps);
    CFloatVect previous = EvalPoint(segment, std::clamp(t0, 0.0, length));
    double sum = 0.0;
    // Samples before the segment start all lie on its start point and add
    // nothing; the walk begins at the last of them.
    long k = 1;
    if (t0 < 0.0) {
        const double before = std::floor(-t0 / step);
        if (before > kMaxSkippedSamples) {
            t0 = 0.0;
        } else {
            k = std::max(1L, long(before));
        }
    }
    for (;; ++k) {
        const double t = t0 + double(k) * step;
        if (!(t < t1)) {
            break;
        }
        const CFloatVect p = EvalPoint(segment, std::max(t, 0.0));
        sum += (p - previous).GetLength();
        previous = p;
    }
    return sum + (EvalPoint(segment, t1) - previous).GetLength();
}

double CSpline::GetChordLengthBetween(const CSplinePos& a, const CSplinePos& b, int steps) const {
    const int n = m_nSegments;
    if (IsArc() || n == 0 || a.segment < 0 || a.segment >= n || b.segment < 0 || b.segment >= n) {
        return 0.0;
    }
    auto clampT = [this](double t, int segment) {
        return std::isnan(t) ? 0.0 : std::clamp(t, 0.0, m_pLengths[segment]);
    };
    const double ta = clampT(a.t, a.segment);
    const double tb = clampT(b.t, b.segment);
    // Behind a in a's own segment: the walk goes once around the curve.
    bool goAround = ta > tb;
    int segment = a.segment;
    double start = ta;
    double sum = 0.0;
    for (int visited = 0; visited <= n; ++visited) {
        if (segment == b.segment && !(segment == a.segment && goAround)) {
            return sum + GetChordLength(segment, start, tb, steps);
        }
        sum += GetChordLength(segment, start, m_pLengths[segment], steps);
        goAround = false;
        segment = NextSegment(segment);
        start = 0.0;
    }
    return sum;
}
