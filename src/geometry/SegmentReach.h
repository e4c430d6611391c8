#pragma once
// Boxes around the cubic segments of a curve, kept in a balanced tree, that
// tell which segments of a range can come within a distance of a point. The
// crossing search asks it whether the rest of a curve lies out of its reach,
// so that it can stop a scan that could not find anything more.
//
// The answer is conservative: a segment is reported as within reach whenever
// some point that the curve's evaluation could return for it (rounded to
// float coordinates), measured as the crossing search measures it, might lie
// within the distance. A coordinate whose coefficients are not all finite is
// not bounded at all.

#include <vector>

#include "geometry/FloatVect.h"

class CSegmentReach {
public:
    // The coefficients of one segment: x(t) = x[0] + x[1] t + x[2] t^2 +
    // x[3] t^3 (y likewise) for 0 <= t <= length.
    struct Cubic {
        double x[4];
        double y[4];
        double length;
    };

    CSegmentReach() = default;
    // An index of the segments first..last; segment(k) gives segment k's
    // coefficients. No segment for last < first.
    template <class SegmentFn>
    CSegmentReach(int first, int last, SegmentFn segment);

    // The segments are boxed in groups of this many neighbours: a scan passes
    // a few segments more before it stops, and a long curve's index stays
    // small enough to be allocated anew for every search.
    static constexpr int GroupSize = 4;

    // -1 when no point of the segments from..to (clamped to the indexed
    // range) can lie within reach of point; else the last segment of the
    // first group among them that can.
    int ReachableUpTo(const CFloatVect& point, double reach, int from, int to) const;

    // The last segment of the group that holds segment (which may lie
    // beyond the indexed range).
    int GroupEndOf(int segment) const {
        const int k = segment - m_first;
        return m_first + k - k % GroupSize + GroupSize - 1;
    }

    // Whether segment (within the indexed range) is straight, with finite
    // coefficients and length: its points, as the curve evaluates them, then
    // run monotonically in each coordinate, so that every point from one
    // parameter to the end lies in the box of the two points evaluated there.
    bool IsStraight(int segment) const {
        return m_hasStraight && m_segments[size_t(segment - m_first)].straight;
    }
    // Whether any indexed segment is.
    bool HasStraight() const { return m_hasStraight; }

    // Whether no point of the straight segment from here (evaluated at some
    // parameter) to end (evaluated at its length), nor of any later segment
    // up to to, can lie within reach of point, as ReachableUpTo tells reach.
    bool IsStraightRestOutOfReach(const CFloatVect& point, double reach, int segment,
                                  const CFloatVect& here, const CFloatVect& end, int to) const;

private:
    struct Box {
        double minX;
        double minY;
        double maxX;
        double maxY;
    };

    void Allocate(int first, int last);
    void AddToGroup(int k, const Cubic& cubic);
    // Fills the levels above the groups.
    void Join();
    static bool IsWithin(const Box& box, const CFloatVect& point, double reach);
    const Box& BoxAt(int level, int index) const {
        return m_boxes[size_t(m_levelStart[size_t(level)] + index)];
    }
    // The first group up to toGroup within reach below node index of level;
    // -1 when none.
    int FirstGroupBelow(int level, int index, const CFloatVect& point, double reach,
                        int toGroup) const;

    int m_first = 0;
    int m_count = 0;
    // Level 0 holds one box per group, every level above one per pair of the
    // level below, up to a single box; m_levelStart[l] is where level l
    // starts in m_boxes and m_levelSize[l] its box count.
    std::vector<int> m_levelStart;
    std::vector<int> m_levelSize;
    std::vector<Box> m_boxes;
    // Per segment from the first straight one on (none without one), its
    // own box and whether it is straight (IsStraight).
    struct Segment {
        Box box;
        bool straight = false;
    };
    std::vector<Segment> m_segments;
    bool m_hasStraight = false;
};

template <class SegmentFn>
CSegmentReach::CSegmentReach(int first, int last, SegmentFn segment) {
    Allocate(first, last);
    for (int k = 0; k < m_count; ++k) {
        AddToGroup(k, segment(first + k));
    }
    Join();
}

// The index of segments first..last of a curve kept as coefficient records
// (members c0 to c3) with their lengths.
template <class CubicRecord>
CSegmentReach MakeSegmentReach(const CubicRecord* xs, const CubicRecord* ys, const double* lengths,
                               int first, int last) {
    return CSegmentReach(first, last, [&](int k) {
        const CubicRecord& x = xs[k];
        const CubicRecord& y = ys[k];
        return CSegmentReach::Cubic{{x.c0, x.c1, x.c2, x.c3}, {y.c0, y.c1, y.c2, y.c3}, lengths[k]};
    });
}
