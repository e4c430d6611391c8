/*
 * Lays a bean stitch from (0, 0) to (60, 0) with varying pass counts and widths and compares the
 * points in output order with a table. A second test checks the two helpers that compute a point
 * on a segment and one beside it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/SFloatVectArray.h"
#include "plenmora/rows/BeanStitch.h"

namespace {

struct Point {
    double x;
    double y;
};

}  // namespace

TEST(BeanStitch, PatternsAlongAStitch) {
    struct Case {
        const char* name;
        int32_t count;
        int32_t width;
        // The start of the stitch is not output first: (0, 0) is listed only where a pass comes
        // back to it, and each list ends with (60, 0).
        std::vector<Point> points;
    };
    const double x1 = 60.0 * (0.5 + 1.0 / 6 + 0.05);  // 43: the first pass overshoots the middle
    const double x2 = 60.0 * (0.5 - 0.05 - 1.0 / 6);  // 17
    const Case cases[] = {
        {"one pass: the end alone", 1, 0, {{60, 0}}},
        {"three passes: over and back", 3, 0, {{54, 0}, {0, 0}, {60, 0}}},
        {"no count behaves like two", 0, 0, {{54, 0}, {0, 0}, {60, 0}}},
        {"a negative count behaves like two", -5, 0, {{54, 0}, {0, 0}, {60, 0}}},
        {"four passes", 4, 0, {{x1, 0}, {x2, 0}, {50, 0}, {0, 0}, {60, 0}}},
        {"four passes, width 10", 4, 10, {{x1, 5}, {x2, 5}, {x1, -5}, {x2, -5}, {60, 0}}},
        {"six passes, width 10: back to the start before the end",
         6,
         10,
         {{x1, 5}, {x2, 5}, {x1, -5}, {x2, -5}, {50, 0}, {0, 0}, {60, 0}}},
    };
    for (const Case& c : cases) {
        CSFloatVectArray output;
        // With this point of kind 7 in the array beforehand, clearing or overwriting it would show
        // in the size or in entry 0. It is also why the expected points are looked up at i + 1.
        output.Add(CSFloatVect(-1, -1, 7));
        AddBohnenstich(output, CFloatVect(0, 0), CFloatVect(60, 0), c.count, c.width);
        ASSERT_EQ(output.GetSize(), int(c.points.size()) + 1) << c.name;
        EXPECT_EQ(output.GetAt(0).kind, 7) << c.name << ": appended after what was there";
        for (size_t i = 0; i < c.points.size(); ++i) {
            const CSFloatVect p = output.GetAt(int(i) + 1);
            EXPECT_NEAR(p.x, c.points[i].x, 1e-4) << c.name << " point " << i;
            EXPECT_NEAR(p.y, c.points[i].y, 1e-4) << c.name << " point " << i;
            EXPECT_EQ(p.kind, 0) << c.name << " point " << i;
        }
    }
}

TEST(BeanStitch, PointsOnAndBesideTheSegment) {
    const CFloatVect a(10, 10);
    const CFloatVect b(10, 30);
    // Fractions outside 0 to 1 are held at the ends: -0.5 gives a and 1.5 gives b. Inside, 0.25 of
    // the way from y 10 to y 30 is 15.
    EXPECT_EQ(PunktAufStrecke(a, b, -0.5), a);
    EXPECT_EQ(PunktAufStrecke(a, b, 1.5), b);
    const CFloatVect mid = PunktAufStrecke(a, b, 0.25);
    EXPECT_NEAR(mid.y, 15, 1e-5);
    // Left of the way up is towards negative x.
    const CFloatVect side = PunktNebenStrecke(a, b, 0.25, 3);
    EXPECT_NEAR(side.x, 7, 1e-5);
    EXPECT_NEAR(side.y, 15, 1e-5);
}
