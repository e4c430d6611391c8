// Nearest positions and nearest approaches of points and curves far from a
// long curve, where a refinement step crosses hundreds of segments at once:
// their answers pinned bit for bit, so that a faster crossing finds exactly
// the same positions.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "support/FnvHash.h"

namespace {

// A gently waving polyline of `count` points, 3 units apart.
void WavingLine(CSpline& spline, int count, uint16_t kind) {
    CSFloatVectArray points;
    for (int i = 0; i < count; ++i) {
        const double x = 3.0 * i;
        points.Add(CSFloatVect(x, 40.0 * std::sin(x / 150.0), kind));
    }
    ASSERT_EQ(spline.Create(points, 0, -1, -1), 1);
}

// The nearest positions of points beside the line at distances from near to
// far, and the nearest approach of short curves there, in both directions.
uint64_t FarQueriesFingerprint(const CSpline& line) {
    CFnvHash print;
    const double length = line.GetLength();
    const double offsets[] = {-3000.0, -500.0, -45.0, 2.0, 60.0, 700.0, 3000.0, 12000.0};
    for (int i = 0; i < 12; ++i) {
        const double x = length * (i + 0.37) / 12.0;
        for (const double offset : offsets) {
            const CFloatVect point(x, 40.0 * std::sin(x / 150.0) + offset);
            double t = -1.0;
            int16_t segment = -1;
            print.Add(line.GetNearestPos(point, &t, &segment));
            print.Add(t);
            print.Add(segment);
        }
    }
    for (int i = 0; i < 4; ++i) {
        const double x = length * (i + 1) / 5.0;
        CSFloatVectArray points;
        for (int k = 0; k < 5; ++k) {
            points.Add(CSFloatVect(x + 10.0 * k, (i % 2 == 0 ? -30.0 : 3000.0) + 12.0 * k,
                                   PointKind::Straight));
        }
        CSpline small;
        EXPECT_EQ(small.Create(points, 0, -1, -1), 1);
        for (const bool fromLine : {true, false}) {
            int16_t segA = -1;
            int16_t segB = -1;
            double tA = -1.0;
            double tB = -1.0;
            const double d = fromLine ? line.GetMinDistance(small, &segA, &segB, &tA, &tB)
                                      : small.GetMinDistance(line, &segA, &segB, &tA, &tB);
            print.Add(d);
            print.Add(segA);
            print.Add(segB);
            print.Add(tA);
            print.Add(tB);
        }
    }
    return print.Value();
}

}  // namespace

TEST(SplineFarQuery, FarPointsAndCurvesFindTheSamePositionsAsBefore) {
    struct Case {
        const char* name;
        int points;
        uint16_t kind;
        uint64_t fingerprint;
    };
    const Case cases[] = {
        {"straight pieces, 12,000 points", 12000, PointKind::Straight, 0xf9b3b6ae7058724fULL},
        {"straight pieces, 2,000 points", 2000, PointKind::Straight, 0xf5ffd0e3e9dbb65aULL},
        {"curved, 5,000 points", 5000, PointKind::Curved, 0x33c2b80a955dd296ULL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSpline line;
        WavingLine(line, c.points, c.kind);
        const uint64_t fingerprint = FarQueriesFingerprint(line);
        EXPECT_EQ(fingerprint, c.fingerprint) << std::hex << "0x" << fingerprint;
    }
}
