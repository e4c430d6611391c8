// The contour run: running stitches along a curve between two places.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KonturFixture.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/parameters/PlenmoraState.h"

using namespace kontur_fixture;

namespace {

class KonturStiche : public ::testing::Test {
protected:
    void SetUp() override { ResetPlenmoraState(); }
};

}  // namespace

// The swing goes to the left of the curve's own direction, (-t.y, t.x), on
// the first stitch whichever way the run walks, and alternates from there.
TEST_F(KonturStiche, ZigzagAlternatesAlongTheCurvesNormal) {
    struct Case {
        const char* name;
        CFloatVect a, b;  // the line the curve runs along
        int16_t direction;
    };
    const Case cases[] = {
        {"along x forward", CFloatVect(0, 0), CFloatVect(200, 0), 1},
        {"along x backward", CFloatVect(0, 0), CFloatVect(200, 0), -1},
        {"along y forward", CFloatVect(0, 0), CFloatVect(0, 200), 1},
        {"against x backward", CFloatVect(200, 50), CFloatVect(0, 50), -1},
    };
    constexpr int16_t kWidth = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSpline line;
        ASSERT_EQ(line.CreateLine(c.a, c.b), 1);
        const CFloatVect t = (c.b - c.a) * (1.0 / line.GetLength());
        const CFloatVect normal(-t.y, t.x);
        CFlaechenParameter p;
        CSFloatVectArray out;
        const double from = c.direction == 1 ? 0.0 : line.GetLength();
        p.AddKonturSticheZwischenLaengen(&line, from, line.GetLength() - from, c.direction, 40, 10,
                                         kWidth, &out, nullptr);
        ASSERT_GE(out.GetSize(), 5);
        double side = 1.0;
        for (int i = 0; i < out.GetSize(); ++i) {
            const CFloatVect s = Punkt(out.GetAt(i));
            const double offset = (s - c.a).Dot(normal);
            EXPECT_NEAR(offset, kWidth * side, 1e-3) << "stitch " << i;
            EXPECT_EQ(out.GetAt(i).kind, 0) << "stitch " << i;
            side = -side;
        }
    }
}

// A run into an output array leaves the working stitches, the current point
// and the minimum-distance filter of the working array out of it: stitches
// closer than the minimal stitch length stay.
TEST_F(KonturStiche, WithAnOutputArrayTheWorkingStitchesStayUntouched) {
    CSpline square;
    Quadrat(square);
    CFlaechenParameter p;
    p.SetMinStichlaenge(30);
    p.StartFill(10.0f, 10.0f);
    p.AddStich(CFloatVect(60, 60), 0, false);
    const std::vector<CFloatVect> before = Ab(p.m_Stiche, 0);
    const CFloatVect current = p.GetStartPunkt();

    CSFloatVectArray out;
    out.Add(CSFloatVect(CFloatVect(-5, -5), 7));  // kept: the run appends
    p.AddKonturStiche(&square, 0, 1, 0.0, 50.0, 1, 20, 8, 0, &out, nullptr);

    EXPECT_EQ(Ab(p.m_Stiche, 0), before);
    EXPECT_TRUE(p.GetStartPunkt() == current);
    ASSERT_GE(out.GetSize(), 2);
    EXPECT_TRUE(Punkt(out.GetAt(0)).IsAt(-5.0f, -5.0f));
    const std::vector<CFloatVect> run = Ab(out, 1);
    EXPECT_TRUE(run.front().IsAt(0.0f, 0.0f));
    EXPECT_TRUE(run.back().IsAt(100.0f, 50.0f));
    ErwarteLaufAufKurve(run, square, 20);
    // 150 in stitches of at most 20: at least 8 of them, each shorter than
    // the minimal stitch length of 30 the working array would enforce.
    EXPECT_GE(run.size(), 9u);
}

// Without an output array the stitches go through AddStich: the first, on
// the current point, is passed over.
TEST_F(KonturStiche, WithoutAnOutputArrayTheRunGoesToTheWorkingStitches) {
    CSpline square;
    Quadrat(square);
    CFlaechenParameter p;
    p.StartFill(0.0f, 0.0f);
    p.AddKonturStiche(&square, 0, 1, 0.0, 50.0, 1, 40, 10, 0, nullptr, nullptr);
    const std::vector<CFloatVect> stitches = Ab(p.m_Stiche, 0);
    ASSERT_GE(stitches.size(), 5u);
    EXPECT_TRUE(stitches.front().IsAt(0.0f, 0.0f));
    EXPECT_FALSE(stitches[1].IsAt(0.0f, 0.0f));
    EXPECT_TRUE(stitches.back().IsAt(100.0f, 50.0f));
    EXPECT_TRUE(p.GetStartPunkt().IsAt(100.0f, 50.0f));
    ErwarteLaufAufKurve(stitches, square, 40);
}

TEST_F(KonturStiche, NothingToWalkAddsNothing) {
    CFlaechenParameter p;
    p.StartFill(1.0f, 2.0f);
    CSpline empty;
    CSFloatVectArray out;
    p.AddKonturStiche(nullptr, 0, -1, 0.0, -1.0, 1, 40, 10, 0, &out, nullptr);
    p.AddKonturStiche(&empty, 0, -1, 0.0, -1.0, 1, 40, 10, 0, &out, nullptr);
    p.AddKonturSticheZwischenLaengen(nullptr, 0.0, 10.0, 1, 40, 10, 0, nullptr, nullptr);
    p.AddKonturStiche(&empty, 0, -1, 0.0, -1.0, 1, 40, 10, 0, nullptr, nullptr);
    EXPECT_EQ(out.GetSize(), 0);
    EXPECT_EQ(p.GetStichAnzahl(), 1);
}

// From length 0 to the curve's length the run covers the whole curve, from
// its start point to its end point, on the curve and within the run length.
TEST_F(KonturStiche, BetweenLengthsZeroAndTheLengthCoversTheWholeCurve) {
    struct Case {
        std::string name;
        void (*build)(CSpline&);
    };
    const Case cases[] = {
        {"square", [](CSpline& c) { Quadrat(c); }},
        {"circle", [](CSpline& c) { Kreis(c, 150.0, 12); }},
        {"open wave",
         [](CSpline& c) {
             Offen(c, {CFloatVect(0, 0), CFloatVect(80, 60), CFloatVect(160, -40),
                       CFloatVect(240, 30)});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSpline curve;
        c.build(curve);
        CFlaechenParameter p;
        CSFloatVectArray out;
        p.AddKonturSticheZwischenLaengen(&curve, 0.0, curve.GetLength(), 1, 35, 12, 0, &out,
                                         nullptr);
        const std::vector<CFloatVect> run = Ab(out, 0);
        ASSERT_GE(run.size(), 2u);
        EXPECT_LT(Abstand(run.front(), curve.GetPoint(0.0, -1)), 1e-3);
        EXPECT_LT(Abstand(run.back(), curve.GetPoint(curve.GetLength(), -1)), 1e-3);
        ErwarteLaufAufKurve(run, curve, 35);
        double walked = 0.0;
        for (size_t i = 1; i < run.size(); ++i) {
            walked += Abstand(run[i - 1], run[i]);
        }
        // The chords of a run round the whole curve add up to nearly its
        // length.
        EXPECT_GT(walked, 0.98 * curve.GetLength());
    }
}
