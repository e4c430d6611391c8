#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/FloatVect.h"
#include "plenmora/parameters/ZeilenStichGerade.h"

namespace {

// The points of a straight row as the row placement makes them: base +
// way x (position - offset), for positions from 0 on in steps of the given
// sizes, as long as every coordinate stays below 16384 in size.
std::vector<CFloatVect> RowPoints(const CFloatVect& base, const CFloatVect& way, double offset,
                                  const std::vector<float>& positions) {
    std::vector<CFloatVect> points;
    for (float position : positions) {
        const CFloatVect d = base + way * (double(position) - offset);
        if (!(std::fabs(d.x) < 16384.0f && std::fabs(d.y) < 16384.0f)) {
            break;
        }
        points.push_back(d);
    }
    return points;
}

}  // namespace

TEST(ZeilenStichGerade, TakesDirectionsOnAnAxisOrClearOfBoth) {
    struct Case {
        CFloatVect way;
        bool fit;
    };
    const Case cases[] = {
        {CFloatVect(1, 0), true},      {CFloatVect(0, -1), true},
        {CFloatVect(0.8f, 0.6f), true}, {CFloatVect(1, 0.02f), true},
        {CFloatVect(1, 0.005f), false}, {CFloatVect(-0.005f, 1), false},
        {CFloatVect(0, 0), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZeilenStichGerade::IsTauglicheRichtung(c.way), c.fit)
            << c.way.x << ", " << c.way.y;
    }
}

// Whenever the line is said to lie farther than a bound, every segment
// between its points measures more than the bound: over seeded rows far from
// the origin and near it, on the axes and at any fit angle, with points
// apart by a fraction of a unit up to long stitches, and bounds from just
// inside the line's distance (less the deviations) to far below it.
TEST(ZeilenStichGerade, EverySegmentOfTheLineMeasuresFartherThanTheBound) {
    std::mt19937 random(148);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int farther = 0;
    int checked = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const double angle = trial % 10 == 0 ? (trial / 10 % 4) * M_PI / 2 : unit(random) * 2 * M_PI;
        const double scale = 0.5 + unit(random);
        CFloatVect way(std::cos(angle) * scale, std::sin(angle) * scale);
        if (trial % 10 == 0) {
            way = std::fabs(way.x) > std::fabs(way.y) ? CFloatVect(way.x, 0) : CFloatVect(0, way.y);
        }
        if (!ZeilenStichGerade::IsTauglicheRichtung(way)) {
            continue;
        }
        const double reach = trial % 3 == 0 ? 16000.0 : 500.0;
        const CFloatVect base((unit(random) * 2 - 1) * reach, (unit(random) * 2 - 1) * reach);
        const double offset = float(unit(random) * 40.0);
        std::vector<float> positions;
        const double step = trial % 4 == 0 ? 0.3 + unit(random) : 1.0 + unit(random) * 60.0;
        for (double t = 0.0; t < 4000.0 && positions.size() < 60; t += step * (0.5 + unit(random))) {
            positions.push_back(float(t));
        }
        const std::vector<CFloatVect> points = RowPoints(base, way, offset, positions);
        if (points.size() < 2) {
            continue;
        }
        ZeilenStichGerade line;
        line.m_Erster = 0;
        line.m_Basis = base;
        line.m_Weg = way;
        // A point beside the line, somewhere along it or beyond its ends.
        const CFloatVect along = points[random() % points.size()];
        const CFloatVect normal =
            CFloatVect(-way.y, way.x) * (1.0 / std::hypot(double(way.x), double(way.y)));
        const double side = trial % 5 == 0 ? unit(random) * 0.2 : unit(random) * 80.0;
        const CFloatVect p =
            along + normal * (unit(random) < 0.5 ? side : -side) + CFloatVect(way.x, way.y) *
                                                                       ((unit(random) - 0.5) * 50.0);
        for (double margin : {1.0, 0.2, 0.0501, 0.05, 0.0}) {
            const double bound = side - margin;
            if (bound <= 0.0 || !line.IsFernerAls(p, bound)) {
                continue;
            }
            ++farther;
            for (size_t i = 0; i + 1 < points.size(); ++i) {
                ++checked;
                EXPECT_GT(CFloatLine(points[i], points[i + 1]).GetDistanceToSegment(p), bound)
                    << "trial " << trial << " segment " << i << " margin " << margin;
            }
        }
        EXPECT_FALSE(line.IsFernerAls(p, side + 0.01)) << "trial " << trial;
    }
    EXPECT_GT(farther, 3000);
    EXPECT_GT(checked, 30000);
}

TEST(ZeilenStichGerade, AWayWithoutLengthIsNeverFarther) {
    ZeilenStichGerade line;
    line.m_Erster = 0;
    line.m_Basis = CFloatVect(10, 10);
    line.m_Weg = CFloatVect(0, 0);
    EXPECT_FALSE(line.IsFernerAls(CFloatVect(500, 500), 1.0));
    line.m_Weg = CFloatVect(NAN, 1);
    EXPECT_FALSE(line.IsFernerAls(CFloatVect(500, 500), 1.0));
}
