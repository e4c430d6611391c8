#include "geometry/SegmentReach.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Room around a segment's box, as a share of the sum of its coefficient terms:
// far more than the rounding of the box's corners, of the evaluation by
// Horner's rule (a few units of 1e-16) and of the point's rounding to float
// coordinates (6e-8).
constexpr double kEvaluationSlack = 1e-6;
// A measured distance is at least the true one shortened by this factor: the
// coordinate differences are taken in float (6e-8 each), the length in double.
constexpr double kMeasureShrink = 1.0 - 1e-6;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The range of c0 + c1 t + c2 t^2 + c3 t^3 over [0, length], from the
// Bernstein coefficients of the cubic (its values lie within their hull).
void CubicRange(const double c[4], double length, double& lo, double& hi) {
    const double a1 = c[1] * length;
    const double a2 = c[2] * length * length;
    const double a3 = c[3] * length * length * length;
    const double b0 = c[0];
    const double b1 = c[0] + a1 / 3.0;
    const double b2 = c[0] + 2.0 * a1 / 3.0 + a2 / 3.0;
    const double b3 = c[0] + a1 + a2 + a3;
    const double slack =
        kEvaluationSlack * (std::fabs(c[0]) + std::fabs(a1) + std::fabs(a2) + std::fabs(a3));
    lo = std::min({b0, b1, b2, b3}) - slack;
    hi = std::max({b0, b1, b2, b3}) + slack;
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(length >= 0.0)) {
        lo = -kInfinity;
        hi = kInfinity;
    }
}

}  // namespace

void CSegmentReach::Allocate(int first, int last) {
    m_first = first;
    m_count = std::max(last - first + 1, 0);
    m_levelStart.clear();
    m_levelSize.clear();
    m_segments.clear();
    m_hasStraight = false;
    int size = (m_count + GroupSize - 1) / GroupSize;
    int total = 0;
    while (size > 0) {
        m_levelStart.push_back(total);
        m_levelSize.push_back(size);
        total += size;
        size = size == 1 ? 0 : (size + 1) / 2;
    }
    // A group starts empty, out of every reach, and grows with its segments.
    m_boxes.assign(size_t(total), Box{kInfinity, kInfinity, -kInfinity, -kInfinity});
}

void CSegmentReach::AddToGroup(int k, const Cubic& cubic) {
    Box segment;
    CubicRange(cubic.x, cubic.length, segment.minX, segment.maxX);
    CubicRange(cubic.y, cubic.length, segment.minY, segment.maxY);
    // Each coordinate of a straight segment is evaluated as c1 t + c0, both
    // finite: rounded products and sums, and the rounding to float, keep
    // their order in t.
    const bool straight =
        cubic.x[2] == 0.0 && cubic.x[3] == 0.0 && cubic.y[2] == 0.0 && cubic.y[3] == 0.0 &&
        std::isfinite(cubic.x[0]) && std::isfinite(cubic.x[1]) && std::isfinite(cubic.y[0]) &&
        std::isfinite(cubic.y[1]) && std::isfinite(cubic.length) && cubic.length >= 0.0;
    // Only a straight segment asks for the boxes of the segments after it:
    // they are kept from the first one on (the others read as curved).
    if (straight && m_segments.empty()) {
        m_segments.resize(size_t(m_count));
        m_hasStraight = true;
    }
    if (m_hasStraight) {
        m_segments[size_t(k)] = Segment{segment, straight};
    }
    Box& group = m_boxes[size_t(k / GroupSize)];
    group = Box{std::min(group.minX, segment.minX), std::min(group.minY, segment.minY),
                std::max(group.maxX, segment.maxX), std::max(group.maxY, segment.maxY)};
}

void CSegmentReach::Join() {
    for (size_t level = 1; level < m_levelSize.size(); ++level) {
        const Box* below = &m_boxes[size_t(m_levelStart[level - 1])];
        const int belowSize = m_levelSize[level - 1];
        Box* row = &m_boxes[size_t(m_levelStart[level])];
        for (int i = 0; i < m_levelSize[level]; ++i) {
            const Box& a = below[2 * i];
            const Box& b = 2 * i + 1 < belowSize ? below[2 * i + 1] : a;
            row[i] = Box{std::min(a.minX, b.minX), std::min(a.minY, b.minY),
                         std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY)};
        }
    }
}

bool CSegmentReach::IsWithin(const Box& box, const CFloatVect& point, double reach) {
    const double px = point.x;
    const double py = point.y;
    const double dx = std::max({box.minX - px, px - box.maxX, 0.0});
    const double dy = std::max({box.minY - py, py - box.maxY, 0.0});
    // Written so that a distance that is not a number counts as within.
    return !((dx * dx + dy * dy) * (kMeasureShrink * kMeasureShrink) > reach * reach);
}

int CSegmentReach::ReachableUpTo(const CFloatVect& point, double reach, int from, int to) const {
    from = std::max(from - m_first, 0);
    to = std::min(to - m_first, m_count - 1);
    if (from > to || !(reach >= 0.0)) {
        return from > to ? -1 : m_first + from;
    }
    const int toGroup = to / GroupSize;
    // Up from the first group: the right-hand neighbour of every node on the
    // way covers the next stretch of groups, in order.
    int group = FirstGroupBelow(0, from / GroupSize, point, reach, toGroup);
    const int levels = int(m_levelSize.size());
    for (int level = 0, index = from / GroupSize; group < 0 && level + 1 < levels;
         ++level, index /= 2) {
        const int next = index + 1;
        if (index % 2 == 1 || next >= m_levelSize[size_t(level)]) {
            continue;
        }
        if ((next << level) > toGroup) {
            break;
        }
        group = FirstGroupBelow(level, next, point, reach, toGroup);
    }
    if (group < 0) {
        return -1;
    }
    return m_first + std::min(group * GroupSize + GroupSize - 1, m_count - 1);
}

bool CSegmentReach::IsStraightRestOutOfReach(const CFloatVect& point, double reach, int segment,
                                             const CFloatVect& here, const CFloatVect& end,
                                             int to) const {
    const int k = segment - m_first;
    to = std::min(to - m_first, m_count - 1);
    if (k < 0 || k > to || !IsStraight(segment)) {
        return false;
    }
    // The rest of the segment: the box of its two evaluated ends needs no
    // room for rounding, only the measuring's.
    const Box rest{std::min(double(here.x), double(end.x)), std::min(double(here.y), double(end.y)),
                   std::max(double(here.x), double(end.x)),
                   std::max(double(here.y), double(end.y))};
    if (IsWithin(rest, point, reach)) {
        return false;
    }
    // The later segments of its group one by one, then the groups after it.
    const int groupEnd = std::min(k - k % GroupSize + GroupSize - 1, to);
    for (int j = k + 1; j <= groupEnd; ++j) {
        if (IsWithin(m_segments[size_t(j)].box, point, reach)) {
            return false;
        }
    }
    return groupEnd == to || ReachableUpTo(point, reach, m_first + groupEnd + 1, m_first + to) < 0;
}

int CSegmentReach::FirstGroupBelow(int level, int index, const CFloatVect& point, double reach,
                                   int toGroup) const {
    if ((index << level) > toGroup || !IsWithin(BoxAt(level, index), point, reach)) {
        return -1;
    }
    if (level == 0) {
        return index;
    }
    const int left = FirstGroupBelow(level - 1, 2 * index, point, reach, toGroup);
    if (left >= 0 || 2 * index + 1 >= m_levelSize[size_t(level - 1)]) {
        return left;
    }
    return FirstGroupBelow(level - 1, 2 * index + 1, point, reach, toGroup);
}
