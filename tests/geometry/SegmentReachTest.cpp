// The segment index of the crossing search: what it rules out must truly lie
// out of reach, checked against dense samples of the cubics evaluated and
// measured as the curve and the crossing search do it.

#include "geometry/SegmentReach.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using Cubic = CSegmentReach::Cubic;

constexpr int kSamplesPerSegment = 200;

// A chain of random cubic segments wandering over a few hundred units, each
// starting where the previous one ended.
std::vector<Cubic> RandomChain(std::mt19937& gen, int count) {
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_real_distribution<double> length(0.5, 40.0);
    std::vector<Cubic> chain;
    double x = 0.0;
    double y = 0.0;
    for (int k = 0; k < count; ++k) {
        const double l = length(gen);
        Cubic c{{x, unit(gen), unit(gen) / l, unit(gen) / (l * l)},
                {y, unit(gen), unit(gen) / l, unit(gen) / (l * l)},
                l};
        x = ((c.x[3] * l + c.x[2]) * l + c.x[1]) * l + c.x[0];
        y = ((c.y[3] * l + c.y[2]) * l + c.y[1]) * l + c.y[0];
        chain.push_back(c);
    }
    return chain;
}

// A point of the cubic as the curve evaluates it: Horner's rule, then float
// coordinates.
CFloatVect PointAt(const Cubic& c, double t) {
    return CFloatVect(((c.x[3] * t + c.x[2]) * t + c.x[1]) * t + c.x[0],
                      ((c.y[3] * t + c.y[2]) * t + c.y[1]) * t + c.y[0]);
}

// The nearest sample of segments from..to to point, measured as the crossing
// search measures it.
double NearestSample(const std::vector<Cubic>& chain, int from, int to, const CFloatVect& point) {
    double nearest = std::numeric_limits<double>::infinity();
    for (int k = from; k <= to; ++k) {
        for (int s = 0; s <= kSamplesPerSegment; ++s) {
            const double t = chain[size_t(k)].length * s / kSamplesPerSegment;
            nearest = std::min(nearest, (point - PointAt(chain[size_t(k)], t)).GetLength());
        }
    }
    return nearest;
}

CSegmentReach IndexOf(const std::vector<Cubic>& chain, int first) {
    return CSegmentReach(first, first + int(chain.size()) - 1,
                         [&](int k) { return chain[size_t(k - first)]; });
}

TEST(SegmentReach, WhatItRulesOutLiesOutOfReach) {
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> offset(-40.0, 40.0);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    std::uniform_real_distribution<double> reachOf(0.01, 30.0);
    const int first = 3;  // the index covers segments 3.., as a range of a curve
    const std::vector<Cubic> chain = RandomChain(gen, 101);
    const CSegmentReach reach = IndexOf(chain, first);
    const int last = first + int(chain.size()) - 1;
    int ruledOut = 0;
    int found = 0;
    for (int k = 0; k < 400; ++k) {
        // Near some point of the chain, so that both answers occur.
        const Cubic& near = chain[gen() % chain.size()];
        const CFloatVect point =
            PointAt(near, share(gen) * near.length) + CFloatVect(offset(gen), offset(gen));
        const double distance = reachOf(gen);
        const int from = first + int(gen() % chain.size());
        const int to = std::min(last, from + int(gen() % 60));
        const int upTo = reach.ReachableUpTo(point, distance, from, to);
        if (upTo < 0) {
            ++ruledOut;
            EXPECT_GT(NearestSample(chain, from - first, to - first, point), distance)
                << "segments " << from << ".." << to << " ruled out";
            continue;
        }
        ++found;
        // The answer ends a group that starts at or after from and lies in
        // the range; the groups before it are out of reach.
        const int groupStart = upTo - (upTo - first) % CSegmentReach::GroupSize;
        EXPECT_GE(upTo, from);
        EXPECT_LE(groupStart, to);
        if (groupStart > from) {
            EXPECT_GT(NearestSample(chain, from - first, groupStart - 1 - first, point), distance)
                << "segments " << from << ".." << groupStart - 1 << " passed over";
        }
    }
    // Both answers must occur for the check to mean anything.
    EXPECT_GT(ruledOut, 50);
    EXPECT_GT(found, 50);
}

// Every point of a segment, and the segment's group, is within the least
// reach; strongly bent segments test the box's corners.
TEST(SegmentReach, EveryPointOfASegmentIsInReach) {
    std::mt19937 gen(11);
    std::vector<Cubic> chain = RandomChain(gen, 37);
    for (size_t k = 0; k < chain.size(); k += 3) {
        for (double* c : {chain[k].x, chain[k].y}) {
            c[2] *= 20.0;
            c[3] *= 20.0;
        }
    }
    const CSegmentReach reach = IndexOf(chain, 0);
    const int last = int(chain.size()) - 1;
    for (int k = 0; k <= last; ++k) {
        const Cubic& c = chain[size_t(k)];
        for (int s = 0; s <= kSamplesPerSegment; ++s) {
            const CFloatVect point = PointAt(c, c.length * s / kSamplesPerSegment);
            const int upTo = reach.ReachableUpTo(point, 1e-9, k, last);
            ASSERT_GE(upTo, k) << "segment " << k << " sample " << s;
            ASSERT_EQ(upTo - upTo % CSegmentReach::GroupSize, k - k % CSegmentReach::GroupSize)
                << "segment " << k << " sample " << s;
        }
    }
}

TEST(SegmentReach, NonFiniteSegmentIsAlwaysInReachAndEmptyRangeNever) {
    std::mt19937 gen(3);
    std::vector<Cubic> chain = RandomChain(gen, 9);
    chain[5].x[2] = std::numeric_limits<double>::quiet_NaN();
    chain[5].y[3] = std::numeric_limits<double>::infinity();
    const CSegmentReach reach = IndexOf(chain, 0);
    const CFloatVect far(1e6, 1e6);
    EXPECT_EQ(reach.ReachableUpTo(far, 1.0, 4, 8), 7);
    EXPECT_EQ(reach.ReachableUpTo(far, 1.0, 8, 8), -1);
    EXPECT_EQ(reach.ReachableUpTo(far, 1.0, 9, 20), -1);
    EXPECT_EQ(CSegmentReach(0, -1, [&](int) { return chain[0]; }).ReachableUpTo(far, 1e9, 0, 5),
              -1);
}

// A closed polygon of straight segments with a few curved ones between, as
// the contours of a fill are: long sides, so that the rest of one side is
// often out of reach where its start is not.
std::vector<Cubic> PolygonChain(std::mt19937& gen, int count) {
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_real_distribution<double> length(1.0, 300.0);
    std::vector<Cubic> chain;
    double x = 0.0;
    double y = 0.0;
    for (int k = 0; k < count; ++k) {
        const double l = length(gen);
        const double angle = 3.14159 * unit(gen);
        Cubic c{{x, std::cos(angle), 0.0, 0.0}, {y, std::sin(angle), 0.0, 0.0}, l};
        if (k % 5 == 4) {
            c.x[2] = unit(gen) / l;
            c.y[3] = unit(gen) / (l * l);
        }
        x = ((c.x[3] * l + c.x[2]) * l + c.x[1]) * l + c.x[0];
        y = ((c.y[3] * l + c.y[2]) * l + c.y[1]) * l + c.y[0];
        chain.push_back(c);
    }
    return chain;
}

// What the straight-rest rule rules out (the rest of a straight segment from
// some parameter on, and the segments after it) must lie out of reach; it
// never speaks for a curved segment.
TEST(SegmentReach, WhatTheStraightRestRuleRulesOutLiesOutOfReach) {
    std::mt19937 gen(19);
    std::uniform_real_distribution<double> offset(-60.0, 60.0);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    std::uniform_real_distribution<double> reachOf(0.01, 80.0);
    const int first = 2;
    const std::vector<Cubic> chain = PolygonChain(gen, 23);
    const CSegmentReach reach = IndexOf(chain, first);
    ASSERT_TRUE(reach.HasStraight());
    const int last = first + int(chain.size()) - 1;
    int ruledOut = 0;
    int kept = 0;
    for (int k = 0; k < 3000; ++k) {
        const int segment = first + int(gen() % chain.size());
        const Cubic& c = chain[size_t(segment - first)];
        EXPECT_EQ(reach.IsStraight(segment), c.x[2] == 0.0 && c.y[3] == 0.0);
        const double t = share(gen) * c.length;
        const CFloatVect here = PointAt(c, t);
        const CFloatVect point = here + CFloatVect(offset(gen), offset(gen));
        const double distance = reachOf(gen);
        const int to = std::min(last, segment + int(gen() % 12));
        if (!reach.IsStraightRestOutOfReach(point, distance, segment, here, PointAt(c, c.length),
                                            to)) {
            ++kept;
            continue;
        }
        ++ruledOut;
        EXPECT_TRUE(reach.IsStraight(segment));
        double nearest = std::numeric_limits<double>::infinity();
        for (int s = 0; s <= kSamplesPerSegment; ++s) {
            const double u = t + (c.length - t) * s / kSamplesPerSegment;
            nearest = std::min(nearest, (point - PointAt(c, u)).GetLength());
        }
        if (to > segment) {
            nearest =
                std::min(nearest, NearestSample(chain, segment + 1 - first, to - first, point));
        }
        EXPECT_GT(nearest, distance) << "segment " << segment << " from " << t << " to " << to;
    }
    EXPECT_GT(ruledOut, 200);
    EXPECT_GT(kept, 200);
    // A chain of curved segments has none.
    EXPECT_FALSE(IndexOf(RandomChain(gen, 9), 0).HasStraight());
}

}  // namespace
