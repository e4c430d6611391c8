#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/SvgDump.h"
#include "GeometryAsserts.h"
#include "geometry/OffsetJoints.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"

namespace {

constexpr uint16_t kStraight = PointKind::Straight;

CSFloatVectArray MakeList(const std::vector<CFloatVect>& points) {
    CSFloatVectArray list;
    for (const CFloatVect& p : points) {
        list.Add(CSFloatVect(p, kStraight));
    }
    return list;
}

int OrientationOf(const CSFloatVectArray& source) {
    return CSpline(source, false).GetOrientation(nullptr, nullptr, nullptr, nullptr);
}

// The four end nodes of a pair cut's bridges.
struct Bridges {
    int16_t a1;
    int16_t b1;
    int16_t b2;
    int16_t a2;
};

// Source: a rectangle with a V notch cut in from the top, tip at (50, 25);
// clockwise, so that the material lies to the right of travel.
CSFloatVectArray NotchedSource() {
    return MakeList({{0, 0}, {0, 60}, {40, 60}, {50, 25}, {60, 60}, {100, 60}, {100, 0}, {0, 0}});
}

// The offset contour right after a pair cut inside the notched source: a
// left part and a right lobe joined by the straight double bridge X <-> Z at
// y = 45, which cuts across the notch.
const CFloatVect kX(20, 45);
const CFloatVect kZ(80, 45);
CSFloatVectArray KeyholeContour() {
    return MakeList(
        {{10, 10}, {10, 50}, kX, kZ, {90, 50}, {90, 10}, {70, 10}, kZ, kX, {30, 10}, {10, 10}});
}
constexpr Bridges kKeyholeBridges{2, 3, 7, 8};

// Every insertion the callback is told of, checked against the two lists.
struct InsertLog {
    struct Entry {
        int index;
        CFloatVect point;
        bool listsAgree;  // after is before with one point added at index
        int orientation;
    };
    std::vector<Entry> entries;

    static void Record(void* context, const CSFloatVectArray& before, int index,
                       const CSFloatVectArray& after, int orientation) {
        bool agree =
            after.GetSize() == before.GetSize() + 1 && index >= 0 && index < after.GetSize();
        for (int i = 0; agree && i < before.GetSize(); ++i) {
            const CSFloatVect b = before.GetAt(i);
            const CSFloatVect a = after.GetAt(i < index ? i : i + 1);
            agree = a.x == b.x && a.y == b.y && a.kind == b.kind;
        }
        static_cast<InsertLog*>(context)->entries.push_back(
            {index, after.GetAt(index), agree, orientation});
    }
};

// The second bridge runs through the first's points in reverse.
::testing::AssertionResult BridgesMirror(const CSFloatVectArray& p, const Bridges& b) {
    const int m = p.GetSize() - 1;  // distinct nodes of the closed list
    const auto wrap = [m](int i) { return ((i % m) + m) % m; };
    const int length = wrap(b.b1 - b.a1);
    if (wrap(b.a2 - b.b2) != length) {
        return ::testing::AssertionFailure()
               << "bridge lengths " << length << " and " << wrap(b.a2 - b.b2);
    }
    for (int k = 0; k <= length; ++k) {
        const CSFloatVect first = p.GetAt(wrap(b.a1 + k));
        const CSFloatVect second = p.GetAt(wrap(b.a2 - k));
        if (!(first.x == second.x && first.y == second.y)) {
            return ::testing::AssertionFailure()
                   << "node " << k << " of the first bridge (" << first.x << ", " << first.y
                   << ") is not mirrored (" << second.x << ", " << second.y << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// Independent oracle: a closed list whose segments meet only at shared nodes
// of neighbours, and never fold back onto each other.
double Orient(const CFloatVect& a, const CFloatVect& b, const CFloatVect& c) {
    return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
}
bool OnSegment(const CFloatVect& a, const CFloatVect& b, const CFloatVect& p) {
    return std::fabs(Orient(a, b, p)) < 1e-9 && std::min(a.x, b.x) <= p.x &&
           p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}
bool SegmentsMeet(const CFloatVect& a, const CFloatVect& b, const CFloatVect& c,
                  const CFloatVect& d) {
    const double d1 = Orient(c, d, a);
    const double d2 = Orient(c, d, b);
    const double d3 = Orient(a, b, c);
    const double d4 = Orient(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
        return true;
    }
    return OnSegment(c, d, a) || OnSegment(c, d, b) || OnSegment(a, b, c) || OnSegment(a, b, d);
}
::testing::AssertionResult IsSimpleClosed(const CSFloatVectArray& p) {
    const int n = p.GetSize();
    if (n < 4 || !p.IsFirstEqualLast()) {
        return ::testing::AssertionFailure() << "not a closed list of " << n << " points";
    }
    const int m = n - 1;
    for (int i = 0; i < m; ++i) {
        const CFloatVect a = p.GetAt(i);
        const CFloatVect b = p.GetAt(i + 1);
        const CFloatVect c = p.GetAt((i + 2) % m);
        if (std::fabs(Orient(a, b, c)) < 1e-9 && (b - a).Dot(c - b) < 0.0) {
            return ::testing::AssertionFailure() << "folds back at node " << i + 1;
        }
        for (int j = i + 2; j < m; ++j) {
            if (i == 0 && j == m - 1) {
                continue;  // neighbours over the seam
            }
            if (SegmentsMeet(a, b, p.GetAt(j), p.GetAt(j + 1))) {
                return ::testing::AssertionFailure()
                       << "segments " << i << " and " << j << " meet; picture: "
                       << test_support::DumpSvg("OffsetJoints_" + std::to_string(n),
                                                {{&p, "black"}});
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The list rotated to start at node r of the ring, closed again, with the
// bridge indices following their nodes.
CSFloatVectArray Rotate(const CSFloatVectArray& p, int r, Bridges* b) {
    const int m = p.GetSize() - 1;
    CSFloatVectArray out;
    for (int i = 0; i <= m; ++i) {
        out.Add(p.GetAt((r + i) % m));
    }
    for (int16_t* index : {&b->a1, &b->b1, &b->b2, &b->a2}) {
        *index = int16_t(((*index - r) % m + m) % m);
    }
    return out;
}

// The three steps in their calling order; unseparated (when given) gets the
// list as it was before the separation.
void RebuildJoint(CSFloatVectArray& p, Bridges& b, const CSFloatVectArray& source, float d,
                  InsertLog* log, CSFloatVectArray* unseparated = nullptr) {
    const int y = OrientationOf(source);
    ASSERT_TRUE(RerouteBridgeInside(p, &b.a1, &b.b1, &b.b2, &b.a2, source, y, log,
                                    log ? &InsertLog::Record : nullptr));
    CenterBridgeInChannel(p, &b.a1, &b.b1, &b.b2, &b.a2, source, y, log,
                          log ? &InsertLog::Record : nullptr);
    ASSERT_TRUE(BridgesMirror(p, b));
    if (unseparated != nullptr) {
        unseparated->Copy(p);
    }
    SeparateBridges(p, d, &b.a1, &b.b1, &b.b2, &b.a2);
}

TEST(OffsetJointRules, OutwardTestAndBridgeShift) {
    // Tangent (1, 0): (0, 1) lies to its left, (0, -1) to its right.
    const CFloatVect t(1, 0);
    EXPECT_TRUE(PointsOutOfContour(CFloatVect(0, 1), t, 1));  // area on the right
    EXPECT_FALSE(PointsOutOfContour(CFloatVect(0, -1), t, 1));
    EXPECT_TRUE(PointsOutOfContour(CFloatVect(0, -1), t, -1));
    EXPECT_FALSE(PointsOutOfContour(CFloatVect(0, 1), t, -1));
    EXPECT_FALSE(PointsOutOfContour(CFloatVect(0, 1), t, 0));
    EXPECT_FALSE(PointsOutOfContour(CFloatVect(0, -1), t, 0));

    // Unit length whatever the tangent's, on the side away from the offset.
    EXPECT_VECT_NEAR(GetBridgeShift(CFloatVect(3, 0), 2.5f), CFloatVect(0, 1), 1e-6);
    EXPECT_VECT_NEAR(GetBridgeShift(CFloatVect(3, 0), -2.5f), CFloatVect(0, -1), 1e-6);
    EXPECT_VECT_NEAR(GetBridgeShift(CFloatVect(0, -0.5), 1.0f), CFloatVect(1, 0), 1e-6);
    EXPECT_VECT_NEAR(GetBridgeShift(CFloatVect(0, 0), 1.0f), CFloatVect(0, 0), 0.0);
}

TEST(OffsetJointReroute, BridgeAcrossNotchGoesHalfwayToTheWallBehind) {
    const CSFloatVectArray source = NotchedSource();
    const int y = OrientationOf(source);
    ASSERT_EQ(y, 1);
    CSFloatVectArray p = KeyholeContour();
    Bridges b = kKeyholeBridges;
    InsertLog log;
    ASSERT_TRUE(
        RerouteBridgeInside(p, &b.a1, &b.b1, &b.b2, &b.a2, source, y, &log, &InsertLog::Record));

    // Halfway between the notch tip (50, 25) and the bottom wall below it.
    const CFloatVect expected(50, 12.5);
    ASSERT_EQ(p.GetSize(), 13);
    EXPECT_EQ(b.a1, 2);
    EXPECT_EQ(b.b1, 4);
    EXPECT_EQ(b.b2, 8);
    EXPECT_EQ(b.a2, 10);
    EXPECT_VECT_NEAR(p.GetAt(3), expected, 0.05);
    EXPECT_EQ(p.GetAt(3).kind, kStraight);
    EXPECT_TRUE(BridgesMirror(p, b));

    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].index, 3);
    EXPECT_EQ(log.entries[1].index, 9);
    for (const InsertLog::Entry& e : log.entries) {
        EXPECT_TRUE(e.listsAgree);
        EXPECT_EQ(e.orientation, y);
        EXPECT_VECT_NEAR(e.point, expected, 0.05);
    }
}

TEST(OffsetJointReroute, ANearSideWallWinsOverTheWallStraightBehind) {
    // A slot cut in from the right ends at (55, 11..15), 11.2 beside the
    // notch tip: nearer than half the way to the bottom wall 25 below it.
    const CSFloatVectArray source = MakeList({{0, 0},
                                              {0, 60},
                                              {40, 60},
                                              {50, 25},
                                              {60, 60},
                                              {100, 60},
                                              {100, 15},
                                              {55, 15},
                                              {55, 11},
                                              {100, 11},
                                              {100, 0},
                                              {0, 0}});
    const int y = OrientationOf(source);
    CSFloatVectArray p = KeyholeContour();
    Bridges b = kKeyholeBridges;
    InsertLog log;
    ASSERT_TRUE(
        RerouteBridgeInside(p, &b.a1, &b.b1, &b.b2, &b.a2, source, y, &log, &InsertLog::Record));
    // Halfway from the tip to the slot's corner.
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_VECT_NEAR(log.entries[0].point, CFloatVect(52.5, 20), 0.05);
    EXPECT_TRUE(BridgesMirror(p, b));
}

TEST(OffsetJointReroute, BridgeInsideTheMaterialIsLeftAlone) {
    // The same contour inside a source without the notch.
    const CSFloatVectArray source = MakeList({{0, 0}, {0, 60}, {100, 60}, {100, 0}, {0, 0}});
    CSFloatVectArray p = KeyholeContour();
    Bridges b = kKeyholeBridges;
    InsertLog log;
    EXPECT_TRUE(RerouteBridgeInside(p, &b.a1, &b.b1, &b.b2, &b.a2, source, OrientationOf(source),
                                    &log, &InsertLog::Record));
    EXPECT_EQ(p.GetSize(), KeyholeContour().GetSize());
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(b.a1, kKeyholeBridges.a1);
    EXPECT_EQ(b.a2, kKeyholeBridges.a2);
}

TEST(OffsetJointReroute, GivesUpAfterAThousandSegmentTests) {
    const CSFloatVectArray source = MakeList({{0, 0}, {0, 60}, {100, 60}, {100, 0}, {0, 0}});
    struct Case {
        const char* name;
        int segments;
        bool result;
    };
    for (const Case& c : {Case{"a thousand tests", 1000, true}, Case{"one more", 1001, false}}) {
        SCOPED_TRACE(c.name);
        // Open list: the first bridge along y = 30, then the second back.
        std::vector<CFloatVect> nodes;
        for (int k = 0; k <= c.segments; ++k) {
            nodes.emplace_back(10.0 + 80.0 * k / c.segments, 30.0);
        }
        for (int k = c.segments; k >= 0; --k) {
            nodes.emplace_back(10.0 + 80.0 * k / c.segments, 30.0);
        }
        CSFloatVectArray p = MakeList(nodes);
        Bridges b{0, int16_t(c.segments), int16_t(c.segments + 1), int16_t(2 * c.segments + 1)};
        EXPECT_EQ(RerouteBridgeInside(p, &b.a1, &b.b1, &b.b2, &b.a2, source, OrientationOf(source),
                                      nullptr, nullptr),
                  c.result);
        EXPECT_EQ(p.GetSize(), int(nodes.size()));
    }
}

TEST(OffsetJointReroute, RefusesBridgesThatDoNotFitTheList) {
    const CSFloatVectArray source = NotchedSource();
    struct Case {
        const char* name;
        Bridges bridges;
    };
    const Case cases[] = {
        {"index behind the list", {2, 3, 7, 11}},
        {"negative index", {-1, 3, 7, 8}},
        {"bridges of different lengths", {2, 3, 6, 8}},
        {"overlapping bridges", {2, 4, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSFloatVectArray p = KeyholeContour();
        Bridges b = c.bridges;
        EXPECT_FALSE(RerouteBridgeInside(p, &b.a1, &b.b1, &b.b2, &b.a2, source,
                                         OrientationOf(source), nullptr, nullptr));
        CenterBridgeInChannel(p, &b.a1, &b.b1, &b.b2, &b.a2, source, OrientationOf(source), nullptr,
                              nullptr);
        SeparateBridges(p, 3.0f, &b.a1, &b.b1, &b.b2, &b.a2);
        EXPECT_EQ(p.GetSize(), KeyholeContour().GetSize());
        EXPECT_TRUE(p.GetAt(3) == KeyholeContour().GetAt(3));
    }
}

TEST(OffsetJointChannel, BridgeNearOneWallMovesToTheChannelMiddle) {
    // Channels 20 wide whose bottom wall rises in bumps; a straight bridge
    // runs from x = 50 to x = 150 below the middle.
    const std::vector<CFloatVect> oneBump = {{0, 0},   {0, 20},  {200, 20}, {200, 0},
                                             {110, 0}, {100, 5}, {90, 0},   {0, 0}};
    const std::vector<CFloatVect> twoBumps = {{0, 0},    {0, 20},  {200, 20}, {200, 0},
                                              {130, 0},  {120, 5}, {110, 0},  {90, 0},
                                              {80, 5.5}, {70, 0},  {0, 0}};
    struct Case {
        const char* name;
        const std::vector<CFloatVect>* source;
        double height;  // of the bridge
        bool moved;
        CFloatVect middle;  // of the channel where the bridge came nearest to a wall
    };
    const Case cases[] = {
        {"3 above a bump in a 15 wide gap", &oneBump, 8.0, true, {100, 12.5}},
        {"7 above a bump, more than a third of the gap", &oneBump, 12.0, false, {}},
        // The nearer bump moves the bridge; the pieces of the split segment
        // are not tested again, so the other bump adds nothing.
        {"two bumps under one segment", &twoBumps, 7.0, true, {80, 12.75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CSFloatVectArray source = MakeList(*c.source);
        const CFloatVect x(50, c.height);
        const CFloatVect z(150, c.height);
        CSFloatVectArray p = MakeList({{30, 10}, x, z, {170, 10}, z, x, {30, 10}});
        Bridges b{1, 2, 4, 5};
        InsertLog log;
        CenterBridgeInChannel(p, &b.a1, &b.b1, &b.b2, &b.a2, source, OrientationOf(source), &log,
                              &InsertLog::Record);
        if (!c.moved) {
            EXPECT_EQ(p.GetSize(), 7);
            EXPECT_TRUE(log.entries.empty());
            continue;
        }
        // The channel's middle, in both bridges.
        ASSERT_EQ(p.GetSize(), 9);
        EXPECT_EQ(b.b1, 3);
        EXPECT_EQ(b.a2, 7);
        EXPECT_VECT_NEAR(p.GetAt(2), c.middle, 0.05);
        EXPECT_TRUE(BridgesMirror(p, b));
        ASSERT_EQ(log.entries.size(), 2u);
        EXPECT_EQ(log.entries[0].index, 2);
        EXPECT_EQ(log.entries[1].index, 6);
        EXPECT_TRUE(log.entries[0].listsAgree && log.entries[1].listsAgree);
    }
}

// Signed distance of p from the line through a and b, positive on its left.
double LeftDistance(const CFloatVect& a, const CFloatVect& b, const CFloatVect& p) {
    return Orient(a, b, p) / (b - a).GetLength();
}

TEST(OffsetJointSeparate, EachBridgeMovesOneUnitToItsOwnSide) {
    const CSFloatVectArray source = NotchedSource();
    for (const float d : {4.0f, -4.0f}) {
        SCOPED_TRACE(d);
        CSFloatVectArray p = KeyholeContour();
        Bridges b = kKeyholeBridges;
        CSFloatVectArray before;
        RebuildJoint(p, b, source, d, nullptr, &before);
        ASSERT_FALSE(HasFailure());
        // The notch midpoint and any channel middles made the bridge longer.
        const int length = b.b1 - b.a1;
        ASSERT_GE(length, 2);
        ASSERT_EQ(b.a2 - b.b2, length);
        const double side = d > 0 ? 1.0 : -1.0;  // away from the offset
        for (int k = 0; k < length; ++k) {
            SCOPED_TRACE(k);
            const CFloatVect a = before.GetAt(b.a1 + k);
            const CFloatVect z = before.GetAt(b.a1 + k + 1);
            // Every segment of the first bridge a -> z and of the second
            // z -> a lies parallel on its own left (right) side, so that the
            // two lie 2.0 apart.
            EXPECT_NEAR(LeftDistance(a, z, p.GetAt(b.a1 + k)), side, 0.02);
            EXPECT_NEAR(LeftDistance(a, z, p.GetAt(b.a1 + k + 1)), side, 0.02);
            EXPECT_NEAR(LeftDistance(z, a, p.GetAt(b.a2 - k)), side, 0.02);
            EXPECT_NEAR(LeftDistance(z, a, p.GetAt(b.a2 - k - 1)), side, 0.02);
        }
        // Nodes off the bridges stay.
        EXPECT_TRUE(p.GetAt(0) == before.GetAt(0));
        EXPECT_TRUE(p.GetAt(b.b1 + 1) == before.GetAt(b.b1 + 1));
        EXPECT_TRUE(p.IsFirstEqualLast());
        if (d > 0) {
            // The offset ran inwards (to the right of travel): moved away from
            // it the bridges no longer touch.
            EXPECT_TRUE(IsSimpleClosed(p));
        }
    }
}

// A pair cut whose removal ran over the end of the list leaves a bridge that
// passes from the last node over the closing point to the first. The rebuild
// must come out the same as for the list that starts elsewhere: every
// inserted point of a bridge crossing the seam goes in before the closing
// point, so the first point stays, the closing point stays its copy, and
// the two bridges still run through the same points in opposite directions.
TEST(OffsetJointWrap, RebuildDoesNotDependOnWhereTheClosedListStarts) {
    const CSFloatVectArray source = NotchedSource();
    const float d = 4.0f;
    CSFloatVectArray reference = KeyholeContour();
    Bridges referenceBridges = kKeyholeBridges;
    RebuildJoint(reference, referenceBridges, source, d, nullptr);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(IsSimpleClosed(reference));
    const int m = reference.GetSize() - 1;
    const int grown = m - (KeyholeContour().GetSize() - 1);

    struct Case {
        const char* name;
        int rotation;
        bool a2OnClosingPoint;
        bool reversed;  // the pair seen from its other side: the first bridge runs Z -> X
    };
    const Case cases[] = {
        {"second bridge ends at the first node", 8, false, false},
        {"second bridge ends at the closing point", 8, true, false},
        {"first bridge ends at the first node", 3, false, false},
        {"first bridge starts at the first node", 2, false, false},
        {"second bridge starts at the first node", 7, false, false},
        {"second bridge before the first", 5, false, false},
        {"seam inside the left part", 9, false, false},
        {"reversed pair", 0, false, true},
        {"reversed pair, first bridge ends at the first node", 8, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bridges b = kKeyholeBridges;
        if (c.reversed) {
            b = Bridges{kKeyholeBridges.b2, kKeyholeBridges.a2, kKeyholeBridges.a1,
                        kKeyholeBridges.b1};
        }
        CSFloatVectArray p = Rotate(KeyholeContour(), c.rotation, &b);
        const CSFloatVect first = p.GetAt(0);
        if (c.a2OnClosingPoint) {
            ASSERT_EQ(b.a2, 0);
            b.a2 = int16_t(p.GetSize() - 1);
        }
        InsertLog log;
        RebuildJoint(p, b, source, d, &log);
        ASSERT_FALSE(HasFailure());

        ASSERT_EQ(p.GetSize(), m + 1);
        EXPECT_TRUE(p.IsFirstEqualLast());
        EXPECT_TRUE(IsSimpleClosed(p));
        if (c.a2OnClosingPoint) {
            EXPECT_EQ(b.a2, m);
        }
        // Every insertion went in between the first and the closing point.
        ASSERT_EQ(int(log.entries.size()), grown);
        for (const InsertLog::Entry& e : log.entries) {
            EXPECT_TRUE(e.listsAgree);
            EXPECT_GT(e.index, 0);
        }
        // The same ring as the reference, only starting at another node.
        int shift = -1;
        for (int s = 0; s < m && shift < 0; ++s) {
            bool same = true;
            for (int i = 0; i < m && same; ++i) {
                const CSFloatVect x = reference.GetAt((s + i) % m);
                const CSFloatVect y = p.GetAt(i);
                same = std::fabs(x.x - y.x) < 1e-4 && std::fabs(x.y - y.y) < 1e-4;
            }
            shift = same ? s : -1;
        }
        ASSERT_GE(shift, 0) << test_support::DumpSvg(
            std::string("OffsetJointsWrap_") + std::to_string(c.rotation),
            {{&reference, "grey"}, {&p, "red"}});
        // The first point moved only when it is a bridge node.
        const bool bridgeNode =
            c.rotation == 2 || c.rotation == 3 || c.rotation == 7 || c.rotation == 8;
        if (!bridgeNode) {
            EXPECT_TRUE(p.GetAt(0) == first);
        }
        // The indices name the same nodes as the reference's.
        Bridges expected = referenceBridges;
        if (c.reversed) {
            expected = Bridges{referenceBridges.b2, referenceBridges.a2, referenceBridges.a1,
                               referenceBridges.b1};
        }
        const auto at = [&](int i) { return p.GetAt(i % m); };
        EXPECT_VECT_NEAR(at(b.a1), reference.GetAt(expected.a1), 1e-4);
        EXPECT_VECT_NEAR(at(b.b1), reference.GetAt(expected.b1), 1e-4);
        EXPECT_VECT_NEAR(at(b.b2), reference.GetAt(expected.b2), 1e-4);
        EXPECT_VECT_NEAR(at(b.a2), reference.GetAt(expected.a2), 1e-4);
    }
}

}  // namespace
