/*
 * Exercises a list of 2D points, where a point carries a bit field called kind, as the contour of
 * a shape: its turning sum and cached orientation, closing, reversal, thinning, transforms, bounds
 * and end extension. The small builders at the top make lists from literals or random numbers, and
 * two flatteners turn a list back into plain vectors of kinds or coordinates for comparison. Most
 * tests loop over a table of named cases, copy or build a list, run one operation on it and
 * compare the outcome. The operations work in place, so a case table stays const and its lists are
 * copied before use. Random tests use fixed seeds and report the round, so a failure can be
 * repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "GeometryAsserts.h"
#include "geometry/ContourAnalysis.h"
#include "geometry/SFloatVectArray.h"

namespace {

using Kinds = std::vector<uint16_t>;

CSFloatVectArray MakeList(std::initializer_list<CSFloatVect> points) {
    CSFloatVectArray list;
    for (const CSFloatVect& p : points) {
        list.Add(p);
    }
    return list;
}

Kinds KindsOf(const CSFloatVectArray& list) {
    Kinds kinds;
    for (int i = 0; i < list.GetSize(); ++i) {
        kinds.push_back(list.GetAt(i).kind);
    }
    return kinds;
}

// Storing into a vector of CFloatVect drops the kind, so coordinate checks and kind checks fail
// independently of one another.
std::vector<CFloatVect> CoordsOf(const CSFloatVectArray& list) {
    std::vector<CFloatVect> coords;
    for (int i = 0; i < list.GetSize(); ++i) {
        coords.push_back(list.GetAt(i));
    }
    return coords;
}

::testing::AssertionResult SameCoords(const std::vector<CFloatVect>& actual,
                                      const std::vector<CFloatVect>& expected, double tolerance) {
    // The size check has to come first, because the loop below indexes expected with positions
    // taken from actual.
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure()
               << actual.size() << " points, expected " << expected.size();
    }
    for (size_t i = 0; i < actual.size(); ++i) {
        // The tolerance applies to x and y separately, not to the distance between the points. A
        // difference equal to it still passes, so a tolerance of 0.0 demands exactly equal
        // coordinates.
        if (std::fabs(double(actual[i].x) - expected[i].x) > tolerance ||
            std::fabs(double(actual[i].y) - expected[i].y) > tolerance) {
            return ::testing::AssertionFailure()
                   << "point " << i << " = (" << actual[i].x << ", " << actual[i].y
                   << "), expected (" << expected[i].x << ", " << expected[i].y << ") within "
                   << tolerance;
        }
    }
    return ::testing::AssertionSuccess();
}

// An open contour: the first corner is not repeated at the end. Its order gives a turning sum of
// -360 and an orientation of -1, which later tests rely on when they plant a cache of 1 as a
// recognisably different value.
CSFloatVectArray Square() {
    return MakeList({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
}

// A simple polygon around the origin, counter-clockwise in a y-up frame: its
// vertices lie at increasing angles, no two more than half a turn apart.
CSFloatVectArray RandomStarPolygon(std::mt19937& random) {
    std::uniform_int_distribution<int> countDist(3, 24);
    std::uniform_real_distribution<double> jitter(0.0, 0.5);
    std::uniform_real_distribution<double> radius(5.0, 50.0);
    const int n = countDist(random);
    CSFloatVectArray polygon;
    for (int i = 0; i < n; ++i) {
        // The jitter stays below half a step, so the angles keep rising and neighbours lie between
        // 0.5/n and 1.5/n of a turn apart. With the smallest n, 3, the widest gap is 1.5/3, just
        // under half a turn. A larger jitter or a smaller n would break the guarantee stated
        // above.
        const double angle = (i + jitter(random)) / n * 2.0 * M_PI;
        const double r = radius(random);
        polygon.Add(CSFloatVect(r * std::cos(angle), r * std::sin(angle), 0));
    }
    return polygon;
}

}  // namespace

// The sum is in whole degrees and signed, and the cached orientation is its sign: -360 gives -1,
// 360 gives 1 and 0 gives 0. Lists that enclose nothing, such as two points or a path there and
// back, must give 0.
TEST(PointListOrientation, TurningSumOfNamedLists) {
    struct Case {
        std::string name;
        CSFloatVectArray list;
        int sum;
        SHORT orientation;
    };
    CSFloatVectArray closedSquare = Square();
    closedSquare.Add(CSFloatVect(0, 0, 0));
    CSFloatVectArray reversedSquare = Square();
    reversedSquare.Reverse();
    const Case cases[] = {
        {"open square", Square(), -360, -1},
        {"square with closing point", CSFloatVectArray(closedSquare), -360, -1},
        {"reversed square", CSFloatVectArray(reversedSquare), 360, 1},
        {"repeated corner adds no turn",
         MakeList({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10, 10, 0}, {0, 10, 0}}), -360, -1},
        {"two points", MakeList({{0, 0, 0}, {10, 0, 0}}), 0, 0},
        {"one point", MakeList({{3, 4, 0}}), 0, 0},
        {"empty", CSFloatVectArray(), 0, 0},
        {"all points equal", MakeList({{2, 2, 0}, {2, 2, 0}, {2, 2, 0}, {2, 2, 0}}), 0, 0},
        {"there and back", MakeList({{0, 0, 0}, {10, 0, 0}, {0, 0, 0}}), 0, 0},
    };
    for (const Case& c : cases) {
        CSFloatVectArray list(c.list);
        // 5 is an orientation that no case expects, so a match below proves that
        // ComputeOrientation overwrote the cache, even for the empty list, where the result is 0.
        list.SetOrientation(5);
        EXPECT_EQ(list.ComputeOrientation(), c.sum) << c.name;
        EXPECT_EQ(list.GetOrientationCache(), c.orientation) << c.name;
    }
}

TEST(PointListOrientation, ReversingASimplePolygonNegatesTheSum) {
    // The sum is truncated, so a float sum just short of a full turn reads 359.
    std::mt19937 random(20240611);
    for (int round = 0; round < 200; ++round) {
        CSFloatVectArray polygon = RandomStarPolygon(random);
        const int sum = polygon.ComputeOrientation();
        EXPECT_TRUE(sum == -360 || sum == -359) << "round " << round << ": " << sum;
        // The cache holds the sign alone, so it must read -1 whether the truncated sum came out as
        // -360 or -359.
        EXPECT_EQ(polygon.GetOrientationCache(), -1) << "round " << round;
        polygon.Reverse();
        // Read before the sum is computed again: Reverse itself must flip the cached sign. The
        // second check further down then confirms that a fresh computation agrees with the flipped
        // value.
        EXPECT_EQ(polygon.GetOrientationCache(), 1) << "round " << round;
        const int reversed = polygon.ComputeOrientation();
        EXPECT_TRUE(reversed == 360 || reversed == 359) << "round " << round << ": " << reversed;
        EXPECT_EQ(polygon.GetOrientationCache(), 1) << "round " << round;
    }
}

TEST(PointListOrientation, CacheIsComputedOnlyWhenAskedAndMissing) {
    CSFloatVectArray square = Square();
    // A fresh list has no orientation, shown as 0. Had this call computed it despite the false
    // argument, it would have returned -1, as the next line does.
    EXPECT_EQ(square.GetOrientation(false), 0);
    EXPECT_EQ(square.GetOrientation(true), -1);
    // A cached value is returned as it is, without computing again.
    square.SetOrientation(1);
    // Computing would give -1 for this square, so getting 1 back shows that the planted value was
    // used.
    EXPECT_EQ(square.GetOrientation(true), 1);
}

TEST(PointListOrientation, CacheAfterEachOperation) {
    const CFloatVect shift(1, 2);
    struct Case {
        std::string name;
        // A plain function pointer accepts lambdas without captures only, which is why the cases
        // below write their offsets as literals and do not use shift.
        void (*op)(CSFloatVectArray&);
        SHORT expected;  // starting from a cache of 1 on the square
    };
    const Case cases[] = {
        {"Reverse negates", [](CSFloatVectArray& a) { a.Reverse(); }, -1},
        {"rotation keeps",
         [](CSFloatVectArray& a) {
             // The arguments are scale x and scale y in percent, rotation and slant in degrees,
             // and the fixed point. 100 and 100 leave the size alone, and a rotation does not
             // change the turning direction.
             a.Transform(100, 100, 30, 0, {1, 1});
         },
         1},
        {"scaling both by minus keeps",
         [](CSFloatVectArray& a) {
             // Two negative scales mirror twice, which amounts to half a turn, so the direction
             // survives. The cache follows the sign of the product of both scales; the slant has
             // no influence.
             a.Transform(-50, -200, 0, 10, {0, 0});
         },
         1},
        {"mirror negates",
         [](CSFloatVectArray& a) {
             a.Transform(-100, 100, 0, 0, {5, 0});
         },
         -1},
        {"zero scale negates",
         [](CSFloatVectArray& a) {
             // A product of zero is handled like a negative one: the cache becomes -1 and is not
             // reset to 0.
             a.Transform(0, 100, 0, 0, {0, 0});
         },
         -1},
        {"Offset resets",
         [](CSFloatVectArray& a) {
             a.Offset({1, 2});
         },
         0},
        {"operator-= resets", [](CSFloatVectArray& a) { a -= CFloatVect(1, 2); }, 0},
        {"SetClosed keeps", [](CSFloatVectArray& a) { a.SetClosed(true); }, 1},
        {"CloseContour resets", [](CSFloatVectArray& a) { a.CloseContour(1.0); }, 0},
        {"RemoveNearPoints without removal keeps",
         [](CSFloatVectArray& a) { a.RemoveNearPoints(1.0); }, 1},
        {"RemoveNearPoints with removal resets",
         [](CSFloatVectArray& a) { a.RemoveNearPoints(20.0); }, 0},
        {"ExtendEnds resets", [](CSFloatVectArray& a) { a.ExtendEnds(2, 5.0); }, 0},
    };
    for (const Case& c : cases) {
        CSFloatVectArray square = Square();
        // Starting from 1 makes the outcomes distinct: kept reads 1, negated -1 and reset 0. The
        // square's sides are 10 long, so RemoveNearPoints drops nothing at distance 1 but does at
        // 20, and just the second call touches the cache.
        square.SetOrientation(1);
        c.op(square);
        EXPECT_EQ(square.GetOrientationCache(), c.expected) << c.name;
    }

    // The new lists start without cache and closed flag.
    CSFloatVectArray square = Square();
    square.SetOrientation(1);
    square.SetClosed(true);
    const CSFloatVectArray moved = square + shift;
    // The transform is the identity, so the coordinates stay the same; even so the result must not
    // inherit the orientation or the closed flag of its source.
    const CSFloatVectArray mapped = square.GetTransformed(CTransform2D(1, 0, 0, 1, 0, 0));
    for (const CSFloatVectArray* a : {&moved, &mapped}) {
        EXPECT_EQ(a->GetOrientationCache(), 0);
        EXPECT_FALSE(a->HasClosedFlag());
    }
}

TEST(PointListClosing, ClosedFlagMarksThePoints) {
    CSFloatVectArray list = MakeList({{0, 0, 0x0002}, {10, 0, 0x0001}, {10, 10, 0x1000}});
    list.SetClosed(true);
    // Closing sets 0x0004 on all points and the corner bit 0x0008 on the first one as well: 0x0002
    // becomes 0x000E, 0x0001 becomes 0x0005 and 0x1000 becomes 0x1004. Bits that were there before
    // remain, and a second call changes nothing.
    EXPECT_EQ(KindsOf(list), (Kinds{0x000E, 0x0005, 0x1004}));
    list.SetClosed(true);
    EXPECT_EQ(KindsOf(list), (Kinds{0x000E, 0x0005, 0x1004}));
    // Clearing takes back the flag of the list but leaves the bits on the points, so the kinds
    // alone do not tell whether a list is flagged as closed.
    list.SetClosed(false);
    EXPECT_FALSE(list.HasClosedFlag());
    EXPECT_EQ(KindsOf(list), (Kinds{0x000E, 0x0005, 0x1004}));

    // A single point is no contour start: it gets no corner.
    CSFloatVectArray single = MakeList({{1, 1, 0x0002}});
    single.SetClosed(true);
    EXPECT_EQ(KindsOf(single), (Kinds{0x0006}));
    CSFloatVectArray empty;
    // The flag can be set on an empty list, yet IsClosed stays false because there is no first
    // point that a last one could repeat.
    empty.SetClosed(true);
    EXPECT_TRUE(empty.HasClosedFlag());
    EXPECT_FALSE(empty.IsClosed());
}

TEST(PointListClosing, ClosedNeedsFlagAndRepeatedFirstPoint) {
    CSFloatVectArray list = MakeList({{0, 0, 0}, {10, 0, 0}, {0, 0, 0}});
    EXPECT_TRUE(list.IsFirstEqualLast());
    EXPECT_FALSE(list.IsClosed());
    list.SetClosed(true);
    EXPECT_TRUE(list.IsClosed());
    // The flag is still set here, so IsClosed must compare the coordinates at the time of the
    // call, and exactly: a gap of 0.001 is enough to open the contour.
    list.SetAt(2, CSFloatVect(0, 0.001, 0));
    EXPECT_FALSE(list.IsClosed());
    EXPECT_FALSE(list.IsFirstEqualLast());
    EXPECT_TRUE(list.IsClosedWithin(0.01));
    // Open interval: a distance equal to the tolerance is not near.
    EXPECT_FALSE(list.IsClosedWithin(0.001f));
    // In a list of one point the first and the last are the same element, but this does not count
    // as closed, however large the tolerance.
    EXPECT_FALSE(MakeList({{0, 0, 0}}).IsFirstEqualLast());
    EXPECT_FALSE(MakeList({{0, 0, 0}}).IsClosedWithin(1.0));
}

// A last point nearer than the distance is moved onto the first; otherwise a copy of the first is
// appended. With distance 1.0, a last point at 0.5 moves, while one at exactly 1 stays and gets a
// closing point after it. Lists that are already closed or have a single point keep their points
// and kinds, hence the last kind of 1 in the closed case.
TEST(PointListClosing, CloseContourMovesOrAppends) {
    struct Case {
        std::string name;
        CSFloatVectArray list;
        std::vector<CFloatVect> expected;
        uint16_t lastKind;  // a closing point copies the first, kind included
    };
    const Case cases[] = {
        {"near last point moves",
         MakeList({{0, 0, 7}, {10, 0, 0}, {10, 10, 0}, {0.5, 0, 0}}),
         {{0, 0}, {10, 0}, {10, 10}, {0, 0}},
         7},
        {"far last point gets a closing point",
         MakeList({{0, 0, 7}, {10, 0, 0}, {10, 10, 0}, {3, 0, 0}}),
         {{0, 0}, {10, 0}, {10, 10}, {3, 0}, {0, 0}},
         7},
        {"gap equal to the distance appends",
         MakeList({{0, 0, 7}, {10, 0, 0}, {1, 0, 0}}),
         {{0, 0}, {10, 0}, {1, 0}, {0, 0}},
         7},
        {"already closed",
         MakeList({{0, 0, 7}, {10, 0, 0}, {0, 0, 1}}),
         {{0, 0}, {10, 0}, {0, 0}},
         1},
        {"one point", MakeList({{0, 0, 7}}), {{0, 0}}, 7},
        {"empty", CSFloatVectArray(), {}, 0xFFFF},
    };
    for (const Case& c : cases) {
        CSFloatVectArray list(c.list);
        list.CloseContour(1.0);
        // No tolerance is allowed, since the closing point must match the first exactly for
        // IsFirstEqualLast to hold.
        EXPECT_TRUE(SameCoords(CoordsOf(list), c.expected, 0.0)) << c.name;
        // For the empty list this relies on GetLast returning a point with kind 0xFFFF.
        EXPECT_EQ(list.GetLast().kind, c.lastKind) << c.name;
    }
}

// Either 0x1000 or 0x2000 counts as a mark; the corner bit 0x0008 does not. The index may lie
// outside the list: 3, one past the end, answers false, while -1 answers true for this list.
TEST(PointListMarks, HasStartEndMarkByIndex) {
    const CSFloatVectArray list = MakeList({{0, 0, 0x1000}, {1, 0, 0x0008}, {2, 0, 0x2001}});
    EXPECT_TRUE(list.HasStartEndMark(0));
    EXPECT_FALSE(list.HasStartEndMark(1));
    EXPECT_TRUE(list.HasStartEndMark(2));
    EXPECT_FALSE(list.HasStartEndMark(3));
    EXPECT_TRUE(list.HasStartEndMark(-1));
    EXPECT_FALSE(CSFloatVectArray().HasStartEndMark(0));
}

// The low three bits describe the segment that leaves a point, so reversal has to shift them by
// one point, while the corner bit stays with its point. For 1, 2, 8 the old last point comes first
// and takes the 2 of its former predecessor, giving 0x000A; the next takes 1, and the new last
// point keeps its own 1. The marks 0x1000 and 0x2000 trade places, so 0x1000 still comes before
// 0x2000. A single point is left as it is.
TEST(PointListReverse, KindsKeepTheirMeaning) {
    struct Case {
        std::string name;
        Kinds before;
        Kinds after;
    };
    const Case cases[] = {
        {"segment bits move to the other end", {0x0001, 0x0002, 0x0008}, {0x000A, 0x0001, 0x0001}},
        {"marked piece at points 3 and 4 of 7",
         {0x0001, 0x0001, 0x0001, 0x1001, 0x2001, 0x0001, 0x0001},
         {0x0001, 0x0001, 0x1001, 0x2001, 0x0001, 0x0001, 0x0001}},
        {"closed bit of the last point reaches the first",
         {0x0005, 0x0001, 0x0006},
         {0x0005, 0x0005, 0x0005}},
        {"one point", {0x2002}, {0x2002}},
    };
    for (const Case& c : cases) {
        CSFloatVectArray list;
        for (size_t i = 0; i < c.before.size(); ++i) {
            // x records the original index, so after the reversal position i must hold size - 1 -
            // i.
            list.Add(CSFloatVect(double(i), 0, c.before[i]));
        }
        list.Reverse();
        EXPECT_EQ(KindsOf(list), c.after) << c.name;
        for (int i = 0; i < list.GetSize(); ++i) {
            EXPECT_EQ(list.GetAt(i).x, float(list.GetSize() - 1 - i)) << c.name;
        }
    }
    CSFloatVectArray empty;
    empty.Reverse();
    EXPECT_EQ(empty.GetSize(), 0);
}

// Of two near points the one without a corner or mark goes, and the survivor takes segment bits
// from the later of the two, because that segment now leaves it. Corners at the same place are
// merged as well. The end points stay: 3.00001 is not exactly 3, but close enough for the corner
// before it to be dropped in favour of the last point.
TEST(PointListNearPoints, NamedCases) {
    struct Case {
        std::string name;
        CSFloatVectArray list;
        std::vector<BYTE> keep;
        Kinds kinds;  // of the result
    };
    const Case cases[] = {
        {"near middle point goes",
         MakeList({{0, 0, 1}, {0.5, 0, 2}, {5, 0, 1}}),
         {1, 0, 1},
         {0x0002, 0x0001}},
        {"corner stays",
         MakeList({{0, 0, 1}, {0.5, 0, 8}, {5, 0, 1}}),
         {1, 1, 1},
         {0x0001, 0x0008, 0x0001}},
        {"start mark stays",
         MakeList({{0, 0, 1}, {0.5, 0, 0x1000}, {5, 0, 1}}),
         {1, 1, 1},
         {0x0001, 0x1000, 0x0001}},
        {"earlier point goes when the later one is a corner",
         MakeList({{0, 0, 0}, {3, 0, 0x0001}, {3.5, 0, 0x0008}, {9, 0, 0}}),
         {1, 0, 1, 1},
         {0x0000, 0x0008, 0x0000}},
        {"exact duplicate of corners loses the later one",
         MakeList({{0, 0, 0}, {3, 0, 0x0009}, {3, 0, 0x000A}, {9, 0, 0}}),
         {1, 1, 0, 1},
         {0x0000, 0x000A, 0x0000}},
        {"exact duplicate at the end loses the earlier one",
         MakeList({{0, 0, 0}, {3, 0, 0x1000}, {3, 0, 0x2001}}),
         {1, 0, 1},
         {0x0000, 0x3001}},
        {"coincident corner gives way to the end",
         MakeList({{0, 0, 0}, {3, 0, 0x0008}, {3.00001, 0, 0x0001}}),
         {1, 0, 1},
         {0x0000, 0x0009}},
        {"first and last of two never go",
         MakeList({{0, 0, 0}, {0, 0, 0}}),
         {1, 1},
         {0x0000, 0x0000}},
        {"one point", MakeList({{0, 0, 0}}), {1}, {0x0000}},
        {"empty", CSFloatVectArray(), {}, {}},
    };
    for (const Case& c : cases) {
        CSFloatVectArray list(c.list);
        CByteArray keep;
        keep.Add(7);  // emptied first
        // The return value must be true exactly when at least one point was dropped, so it is
        // derived from the zeros in the expected keep bytes.
        const bool expectRemoved = std::find(c.keep.begin(), c.keep.end(), 0) != c.keep.end();
        EXPECT_EQ(list.RemoveNearPoints(1.0, &keep), expectRemoved) << c.name;
        // keep holds one byte per input point, 1 for kept and 0 for dropped. An empty list must
        // leave it empty, so the 7 has to vanish even when there is nothing to examine.
        EXPECT_EQ(std::vector<BYTE>(keep.GetData(), keep.GetData() + keep.GetSize()), c.keep)
            << c.name;
        EXPECT_EQ(KindsOf(list), c.kinds) << c.name;
    }
}

TEST(PointListNearPoints, MergedKindOfTheSurvivor) {
    // Point 0 always stays, so the near point 1 goes and point 0 takes the
    // merged kind.
    struct Case {
        std::string name;
        uint16_t earlier;
        uint16_t later;
        uint16_t merged;
    };
    // The other bits follow rules of their own. 0x4000 survives if both points have it. 0x8000 of
    // one point survives beside a plain point but not beside a corner. With 0x0804 and 0x0001 the
    // result is 0x0001: the survivor loses its own 0x0800, and its 0x0004 gives way to the segment
    // bits of the later point.
    const Case cases[] = {
        {"segment bits of the later point", 0x0001, 0x0002, 0x0002},
        {"corner of either", 0x0008, 0x0001, 0x0009},
        {"marks of either", 0x1000, 0x0000, 0x1000},
        {"0x4000 of both", 0x4000, 0x4001, 0x4001},
        {"0x4000 of one is dropped", 0x4000, 0x0001, 0x0001},
        {"0x8000 of one beside a plain point", 0x8001, 0x0002, 0x8002},
        {"0x8000 of one beside a corner is dropped", 0x0008, 0x8000, 0x0008},
        {"0x8000 of both", 0x8008, 0x8000, 0x8008},
        {"other bits are not carried", 0x0804, 0x0001, 0x0001},
    };
    for (const Case& c : cases) {
        // The third point is needed because the last point of a list is not removed, and at 5 it
        // is too far away to take part. None of the later kinds has a corner or mark bit, which
        // would keep point 1 in the list.
        CSFloatVectArray list = MakeList({{0, 0, c.earlier}, {0.5, 0, c.later}, {5, 0, 0}});
        ASSERT_TRUE(list.RemoveNearPoints(1.0)) << c.name;
        ASSERT_EQ(list.GetSize(), 2) << c.name;
        EXPECT_EQ(list.GetAt(0).kind, c.merged) << c.name;
    }
}

TEST(PointListNearPoints, SurvivorsAreApartUnlessOneIsKept) {
    const double distance = 1.0;
    const uint16_t kindChoices[] = {0x0001, 0x0002, 0x0008, 0x1000, 0x2000, 0x8001, 0x0001};
    std::mt19937 random(7);
    std::uniform_int_distribution<int> countDist(0, 30);
    std::uniform_real_distribution<double> step(-1.5, 1.5);
    std::uniform_int_distribution<int> kindDist(0, 6);
    std::uniform_int_distribution<int> repeat(0, 5);
    for (int round = 0; round < 500; ++round) {
        CSFloatVectArray list;
        double x = 0;
        double y = 0;
        const int count = countDist(random);
        for (int i = 0; i < count; ++i) {
            // About one point in six repeats the previous position exactly, so duplicates occur
            // alongside points that are merely near.
            if (repeat(random) != 0) {
                x += step(random);
                y += step(random);
            }
            list.Add(CSFloatVect(x, y, kindChoices[kindDist(random)]));
        }
        // RemoveNearPoints changes the list in place, so the input is saved for comparison with
        // the keep bytes.
        const CSFloatVectArray original(list);
        CByteArray keep;
        list.RemoveNearPoints(distance, &keep);

        ASSERT_EQ(keep.GetSize(), count);
        std::vector<CFloatVect> survivors;
        for (int i = 0; i < count; ++i) {
            if (keep[i]) {
                survivors.push_back(original.GetAt(i));
            }
        }
        // Rebuilding the result from keep and comparing without tolerance shows that survivors are
        // neither moved nor reordered, and that the bytes match what was really removed.
        ASSERT_TRUE(SameCoords(CoordsOf(list), survivors, 0.0)) << "round " << round;
        if (count > 0) {
            EXPECT_EQ(keep[0], 1) << "round " << round;
        }
        const int n = list.GetSize();
        for (int i = 0; i + 1 < n; ++i) {
            const CSFloatVect a = list.GetAt(i);
            const CSFloatVect b = list.GetAt(i + 1);
            // The gap is measured in double from the stored floats, and a gap equal to the
            // distance counts as far enough.
            if (std::hypot(double(a.x) - b.x, double(a.y) - b.y) >= distance) {
                continue;
            }
            auto kept = [](const CSFloatVect& p) {
                return (p.kind & 0x0008) != 0 || p.HasStartEndMark();
            };
            // Near neighbours may remain in two situations: the pair contains the first or last
            // point of the result, or at least one of the two is a corner or carries a mark.
            EXPECT_TRUE(i == 0 || i + 1 == n - 1 || kept(a) || kept(b))
                << "round " << round << ": points " << i << " and " << i + 1 << " too close";
        }
        // Every mark of the input is still somewhere in the output.
        int marksBefore = 0;
        int marksAfter = 0;
        for (int i = 0; i < count; ++i) {
            // The marks are combined with OR and not counted, since two merged points with the
            // same mark leave just one behind. What must not happen is that a kind of mark
            // disappears from the list.
            marksBefore |= original.GetAt(i).kind & 0x3000;
        }
        for (int i = 0; i < n; ++i) {
            marksAfter |= list.GetAt(i).kind & 0x3000;
        }
        EXPECT_EQ(marksAfter, marksBefore) << "round " << round;
    }
}

TEST(PointListTransform, IdentityAndInverse) {
    const CSFloatVectArray original =
        MakeList({{0, 0, 1}, {10, 0, 2}, {10, 10, 0x1008}, {-3.5, 7.25, 0}});
    const std::vector<CFloatVect> points = CoordsOf(original);

    CSFloatVectArray same(original);
    same.Transform(100, 100, 0, 0, CFloatVect(3, 4));
    EXPECT_TRUE(SameCoords(CoordsOf(same), points, 1e-5));

    struct Params {
        double sx, sy, rotation, slant;
    };
    // No scale may be zero here, because the inverse below divides by it.
    const Params params[] = {{200, 50, 0, 0},
                             {100, 100, 90, 0},
                             {150, -80, 33, 20},
                             {-100, 100, 0, 0},
                             {70, 120, -145, -40}};
    const CFloatVect origin(5, -2);
    for (const Params& p : params) {
        CSFloatVectArray list(original);
        list.Transform(p.sx, p.sy, p.rotation, p.slant, origin);
        // Undo rotation, slant and scale in reverse order.
        list.Transform(100, 100, -p.rotation, 0, origin);
        // Transform scales first, then slants, then rotates, so one call with negated values would
        // not undo it. The steps are taken back in separate calls, about the same fixed point.
        list.Transform(100, 100, 0, -p.slant, origin);
        // Scales are percentages, so the inverse of s is 10000 / s: 200 is undone by 50 and -80 by
        // -125. The looser tolerance of 1e-3 leaves room for float rounding over four passes.
        list.Transform(10000 / p.sx, 10000 / p.sy, 0, 0, origin);
        EXPECT_TRUE(SameCoords(CoordsOf(list), points, 1e-3))
            << p.sx << " " << p.sy << " " << p.rotation << " " << p.slant;
        EXPECT_EQ(KindsOf(list), KindsOf(original));
    }
}

TEST(PointListTransform, MirrorAboutOriginAndRotation) {
    CSFloatVectArray list = MakeList({{0, 0, 3}, {10, 0, 0}, {10, 4, 0}});
    list.SetOrientation(1);
    // Mirroring about x = 5 maps x to 10 - x and leaves y alone, so (10, 4) lands on (0, 4).
    list.Transform(-100, 100, 0, 0, CFloatVect(5, 0));
    EXPECT_TRUE(SameCoords(CoordsOf(list), {{10, 0}, {0, 0}, {0, 4}}, 1e-5));
    EXPECT_EQ(list.GetOrientationCache(), -1);
    EXPECT_EQ(list.GetAt(0).kind, 3);

    // Rotation by 90 degrees maps (1, 0) to (0, -1) about the origin.
    CSFloatVectArray turned = MakeList({{6, 5, 0}, {5, 6, 0}});
    // Relative to (5, 5) the points are (1, 0) and (0, 1); they turn into (0, -1) and (1, 0),
    // which gives (5, 4) and (6, 5).
    turned.Transform(100, 100, 90, 0, CFloatVect(5, 5));
    EXPECT_TRUE(SameCoords(CoordsOf(turned), {{5, 4}, {6, 5}}, 1e-5));
}

TEST(PointListTransform, NewAndMovedLists) {
    const CSFloatVectArray list = MakeList({{1, 2, 0x1001}, {-3, 4, 0x0002}});
    const CSFloatVectArray moved = list + CFloatVect(10, 20);
    EXPECT_TRUE(SameCoords(CoordsOf(moved), {{11, 22}, {7, 24}}, 0.0));
    EXPECT_EQ(KindsOf(moved), KindsOf(list));

    // With the arguments read as a, b, c, d, e, f, a point maps to (a*x + c*y + e, b*x + d*y + f).
    // So (1, 2) becomes (9, 7) and (-3, 4) becomes (13, 3). Small whole numbers are exact in
    // float, which permits a tolerance of 0.
    const CSFloatVectArray mapped = list.GetTransformed(CTransform2D(0, 1, 2, 0, 5, 6));
    EXPECT_TRUE(SameCoords(
        CoordsOf(mapped),
        {{1 * 0 + 2 * 2 + 5, 1 * 1 + 2 * 0 + 6}, {-3 * 0 + 4 * 2 + 5, -3 * 1 + 4 * 0 + 6}}, 0.0));
    EXPECT_EQ(KindsOf(mapped), KindsOf(list));
    EXPECT_TRUE(SameCoords(CoordsOf(list), {{1, 2}, {-3, 4}}, 0.0)) << "source unchanged";

    CSFloatVectArray shifted(list);
    shifted.Offset(CFloatVect(1, 1));
    shifted -= CFloatVect(3, 3);
    EXPECT_TRUE(SameCoords(CoordsOf(shifted), {{-1, 0}, {-5, 2}}, 0.0));
    EXPECT_EQ(KindsOf(shifted), KindsOf(list));
}

TEST(PointListBounds, BoundingRectSpansThePointsOnly) {
    const CFloatRect none = CSFloatVectArray().GetBoundingRect();
    EXPECT_TRUE(none.IsNull());
    // The origin lies outside these points and must not enter the box.
    const CFloatRect box = MakeList({{5, 7, 0}, {9, 3, 0}, {6, 12, 0}}).GetBoundingRect();
    EXPECT_EQ(box.Left(), 5.0f);
    // Top is the smallest y and Bottom the largest, as in a frame where y grows downwards.
    EXPECT_EQ(box.Top(), 3.0f);
    EXPECT_EQ(box.Right(), 9.0f);
    EXPECT_EQ(box.Bottom(), 12.0f);
    // One point gives a box of no size that still lies at the point.
    const CFloatRect single = MakeList({{-2, -3, 0}}).GetBoundingRect();
    EXPECT_EQ(single.TopLeft(), CFloatVect(-2, -3));
    EXPECT_EQ(single.BottomRight(), CFloatVect(-2, -3));
}

// The rule is kind = (kind & ~mask) | bits. Replacing the segment bits of 0x100E with mask 0x0007
// first leaves 0x1008 and then gives 0x1009. The bits are not limited to the mask, so a mask of 0
// simply adds them.
TEST(PointListKinds, SetPointKindsReplacesMaskedBits) {
    struct Case {
        std::string name;
        WORD bits;
        WORD mask;
        Kinds after;
    };
    const Case cases[] = {
        {"clear the closed bit", 0, 0x0004, {0x0001, 0x100A, 0x0000}},
        {"set corner on every point", 0x0008, 0x0008, {0x000D, 0x100E, 0x000C}},
        {"replace the segment bits", 0x0001, 0x0007, {0x0001, 0x1009, 0x0001}},
        {"bits outside the mask are added too", 0x0010, 0, {0x0015, 0x101E, 0x0014}},
    };
    for (const Case& c : cases) {
        CSFloatVectArray list = MakeList({{0, 0, 0x0005}, {1, 0, 0x100E}, {2, 0, 0x0004}});
        SetPointKinds(list, c.bits, c.mask);
        EXPECT_EQ(KindsOf(list), c.after) << c.name;
    }
}

// The first argument is a set of flags: 1 extends the start, 2 the end and 3 both. A new point is
// placed at the given length beyond the end, along the direction of the list there. The old end
// point becomes a corner, so a start at (0, 0) is now an inner corner behind (-20, 0).
TEST(PointListExtend, StraightListGrowsAtBothEnds) {
    CSFloatVectArray list = MakeList({{0, 0, 0}, {10, 0, 0}});
    list.ExtendEnds(3, 20);
    EXPECT_TRUE(SameCoords(CoordsOf(list), {{-20, 0}, {0, 0}, {10, 0}, {30, 0}}, 1e-3));
    ASSERT_EQ(list.GetSize(), 4);
    EXPECT_EQ(list.GetAt(1).kind, 0x0008);
    EXPECT_EQ(list.GetAt(2).kind, 0x0009);
    EXPECT_EQ(list.GetAt(3).kind, 0x0000);

    CSFloatVectArray endOnly = MakeList({{0, 0, 2}, {0, 10, 2}});
    endOnly.ExtendEnds(2, 5);
    EXPECT_TRUE(SameCoords(CoordsOf(endOnly), {{0, 0}, {0, 10}, {0, 15}}, 1e-3));
    // The old last point had segment bits 2 and now reads 0x0009: its segment bits are replaced by
    // 1 for the added piece and the corner bit is set. The first point is untouched because the
    // start was not extended.
    EXPECT_EQ(KindsOf(endOnly), (Kinds{0x0002, 0x0009, 0x0000}));

    CSFloatVectArray startOnly = MakeList({{0, 0, 0}, {0, 10, 0}});
    startOnly.ExtendEnds(1, 5);
    EXPECT_TRUE(SameCoords(CoordsOf(startOnly), {{0, -5}, {0, 0}, {0, 10}}, 1e-3));
    EXPECT_EQ(startOnly.GetAt(1).kind, 0x0008);
}

TEST(PointListExtend, DegenerateListsStayDefined) {
    CSFloatVectArray single = MakeList({{1, 1, 0}});
    single.ExtendEnds(3, 20);
    // One point gives no direction to extend in, so the list must come back unchanged, although
    // both ends were requested.
    EXPECT_TRUE(SameCoords(CoordsOf(single), {{1, 1}}, 0.0));
    CSFloatVectArray empty;
    empty.ExtendEnds(3, 20);
    EXPECT_EQ(empty.GetSize(), 0);

    // A list whose points coincide has no tangent; whatever comes out must be
    // finite.
    CSFloatVectArray same = MakeList({{2, 2, 0}, {2, 2, 0}, {2, 2, 0}});
    same.ExtendEnds(3, 20);
    for (int i = 0; i < same.GetSize(); ++i) {
        EXPECT_TRUE(std::isfinite(same.GetAt(i).x) && std::isfinite(same.GetAt(i).y)) << i;
    }
}
