// Runs along contours and straight lines: how the ends, the direction and
// the clearance from nearby stitches are chosen.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KonturFixture.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/parameters/PlenmoraState.h"

using namespace kontur_fixture;

namespace {

class KonturLauf : public ::testing::Test {
protected:
    void SetUp() override { ResetPlenmoraState(); }
};

bool Enthaelt(const std::vector<CFloatVect>& stitches, const CFloatVect& point) {
    return std::any_of(stitches.begin(), stitches.end(),
                       [&](const CFloatVect& s) { return Abstand(s, point) < 1e-3; });
}

}  // namespace

TEST_F(KonturLauf, StraightRunPlacesRunningStitchesAlongTheLine) {
    struct Case {
        const char* name;
        CFloatVect a, b;
        bool withFirst, keepLast;
        std::vector<CFloatVect> expectedEnds;  // first and last stitch; empty: none
    };
    const CFloatVect a(10, 20);
    const CFloatVect b(130, 20);
    const Case cases[] = {
        {"identical points", a, a, false, true, {}},
        {"identical points with first", a, a, true, false, {a, a}},
        {"keep last", a, b, false, true, {a, b}},
        {"last left to the caller", a, b, false, false, {a}},
        {"with first", a, b, true, true, {a, b}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFlaechenParameter p;
        p.m_RunMax = 40;
        p.m_RunMin = 10;
        CSFloatVectArray out;
        out.Add(CSFloatVect(CFloatVect(-7, -7), 0));  // emptied first
        p.AddGeradenLauf(c.a, c.b, c.withFirst, &out, c.keepLast);
        const std::vector<CFloatVect> run = Ab(out, 0);
        if (c.expectedEnds.empty()) {
            EXPECT_TRUE(run.empty());
            continue;
        }
        ASSERT_FALSE(run.empty());
        EXPECT_TRUE(run.front() == c.expectedEnds.front());
        if (c.expectedEnds.size() > 1) {
            EXPECT_TRUE(run.back() == c.expectedEnds.back());
        } else {
            EXPECT_FALSE(Enthaelt(run, c.b));
            EXPECT_GT(run.size(), 1u);
        }
        for (size_t i = 1; i < run.size(); ++i) {
            EXPECT_FLOAT_EQ(run[i].y, 20.0f) << "stitch " << i;
            EXPECT_LE(Abstand(run[i - 1], run[i]), MaxLaufStich(40.0)) << "stitch " << i;
        }
    }
}

// Without an output array the straight run goes through AddStich; between
// identical points only the first point is stitched.
TEST_F(KonturLauf, StraightRunBetweenIdenticalPointsStitchesOnlyTheFirstPoint) {
    CFlaechenParameter p;
    StarteFern(p);
    p.AddGeradenLauf(CFloatVect(5, 5), CFloatVect(5, 5), true, nullptr, true);
    const std::vector<CFloatVect> added = Ab(p.m_Stiche, 1);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_TRUE(added[0].IsAt(5.0f, 5.0f));
    p.AddGeradenLauf(CFloatVect(5, 5), CFloatVect(5, 5), false, nullptr, true);
    EXPECT_EQ(p.GetStichAnzahl(), 2);
}

// From length 0 to 200 on the square both ways are 200 long: the shorter
// run goes forward over the corner (100, 0), the pushed-away one backward
// over (0, 100).
TEST_F(KonturLauf, EqualWaysGoForwardUnlessPushedAway) {
    CSpline square;
    Quadrat(square);
    const CFloatVect farAway(-500, -500);
    struct Case {
        const char* name;
        bool pushedAway;
        CFloatVect passes, avoids;
    };
    const Case cases[] = {
        {"shorter run", false, CFloatVect(100, 0), CFloatVect(0, 100)},
        {"shorter pushed-away run", true, CFloatVect(0, 100), CFloatVect(100, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFlaechenParameter p;
        StarteFern(p);
        if (c.pushedAway) {
            EXPECT_EQ(p.AddKuerzerenAbgesetztenKonturLauf(&square, 0.0, 200.0, farAway, true), 1);
        } else {
            p.AddKuerzerenKonturLauf(&square, 0.0, 200.0);
        }
        const std::vector<CFloatVect> run = Ab(p.m_Stiche, 1);
        ASSERT_GE(run.size(), 2u);
        EXPECT_TRUE(run.front().IsAt(0.0f, 0.0f));
        EXPECT_TRUE(run.back().IsAt(100.0f, 100.0f));
        EXPECT_TRUE(Enthaelt(run, c.passes));
        EXPECT_FALSE(Enthaelt(run, c.avoids));
        ErwarteLaufAufKurve(run, square, p.m_RunMax);
    }
}

// The shorter way round the closed curve, also over its joint.
TEST_F(KonturLauf, ShorterWayMayPassTheJointOfAClosedCurve) {
    CSpline square;
    Quadrat(square);
    CFlaechenParameter p;
    StarteFern(p);
    p.AddKuerzerenKonturLaufPos(&square, square.GetPos(350.0), square.GetPos(50.0));
    const std::vector<CFloatVect> run = Ab(p.m_Stiche, 1);
    ASSERT_GE(run.size(), 3u);
    EXPECT_TRUE(run.front().IsAt(0.0f, 50.0f));
    EXPECT_TRUE(run.back().IsAt(50.0f, 0.0f));
    EXPECT_TRUE(Enthaelt(run, CFloatVect(0, 0)));
    ErwarteLaufAufKurve(run, square, p.m_RunMax);
}

TEST_F(KonturLauf, ShorterWayBelowTheMinimalStitchLengthIsOneStitchAtTheTarget) {
    CSpline square;
    Quadrat(square);
    for (const double to : {103.0, 97.0}) {
        SCOPED_TRACE(to);
        CFlaechenParameter p;
        p.SetMinStichlaenge(5);
        StarteFern(p);
        p.AddKuerzerenKonturLauf(&square, 100.0, to);
        const std::vector<CFloatVect> added = Ab(p.m_Stiche, 1);
        ASSERT_EQ(added.size(), 1u);
        EXPECT_LT(Abstand(added[0], square.GetPoint(to, -1)), 1e-4);
    }
}

// Regression: the other way round an open row curve is a jump from one end
// to the other, however much shorter the closed-curve rule would find it.
TEST_F(KonturLauf, OpenRowCurveIsNeverRunOverItsEnds) {
    CSpline row;
    Offen(row, {CFloatVect(0, 0), CFloatVect(100, 10), CFloatVect(200, 0)});
    const double length = row.GetLength();
    struct Case {
        const char* name;
        double from, to;
    };
    const Case cases[] = {
        {"forward", 0.1 * length, 0.9 * length},
        {"backward", 0.9 * length, 0.1 * length},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFlaechenParameter p;
        StarteFern(p);
        p.AddKuerzerenKonturLauf(&row, c.from, c.to);
        std::vector<CFloatVect> run = Ab(p.m_Stiche, 1);
        ASSERT_GE(run.size(), 2u);
        EXPECT_LT(Abstand(run.front(), row.GetPoint(c.from, -1)), 1e-3);
        EXPECT_LT(Abstand(run.back(), row.GetPoint(c.to, -1)), 1e-3);
        ErwarteLaufAufKurve(run, row, p.m_RunMax);

        CFlaechenParameter q;
        StarteFern(q);
        EXPECT_EQ(
            q.AddKuerzerenAbgesetztenKonturLauf(&row, c.from, c.to, CFloatVect(-500, 0), true), 1);
        ErwarteLaufAufKurve(Ab(q.m_Stiche, 1), row, q.m_RunMax);
    }
}

// A point to keep clear of that lies on the curve (nearer than 1.0, on
// either side) is the run's own end: a checked end is not pushed away from
// it. An unchecked end, or a point off the curve, pushes the run's first stitch the minimal stitch
// length + 0.5 away.
TEST_F(KonturLauf, PushAwayPointOnTheCurveDoesNotPush) {
    CSpline square;
    Quadrat(square);
    const CSplinePos from = square.GetPos(20.0);
    const CSplinePos to = square.GetPos(90.0);
    struct Case {
        const char* name;
        CFloatVect s;
        bool check;
        bool pushed;
    };
    const Case cases[] = {
        {"on the curve, checked", CFloatVect(20, 0), true, false},
        {"0.9 off, checked", CFloatVect(20, 0.9f), true, false},
        {"1.5 off, checked", CFloatVect(20, 1.5f), true, true},
        {"0.9 outside, checked", CFloatVect(20, -0.9f), true, false},
        // Beyond every side's box the check needs no nearest search.
        {"2.5 off, checked", CFloatVect(20, 2.5f), true, true},
        {"3 outside, checked", CFloatVect(20, -3), true, true},
        {"on the curve, unchecked", CFloatVect(20, 0), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFlaechenParameter p;
        p.SetMinStichlaenge(5);
        StarteFern(p);
        p.AddKonturLaufMitAbstandGeprueft(&square, from, to, 1, true, c.s, false, CFloatVect(),
                                          c.check, false);
        const std::vector<CFloatVect> run = Ab(p.m_Stiche, 1);
        ASSERT_GE(run.size(), 2u);
        EXPECT_TRUE(run.back().IsAt(90.0f, 0.0f));
        if (c.pushed) {
            EXPECT_GE(Abstand(run.front(), c.s), 5.5 - 1e-3);
            EXPECT_LT(Abstand(run.front(), c.s), 8.0);
        } else {
            EXPECT_TRUE(run.front().IsAt(20.0f, 0.0f));
        }
    }
}

// The end pushed away from a point, the start, both, or neither, as the two
// flags choose.
TEST_F(KonturLauf, RunWithClearanceKeepsTheFlaggedEndsAway) {
    CSpline square;
    Quadrat(square);
    const CFloatVect s(30, 0);
    const CFloatVect e(70, 0);
    struct Case {
        bool withStart, withEnd;
    };
    for (const Case c :
         {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.withStart) + std::to_string(c.withEnd));
        CFlaechenParameter p;
        p.SetMinStichlaenge(5);
        StarteFern(p);
        p.AddKonturLaufMitAbstand(&square, square.GetPos(30.0), square.GetPos(70.0), 1, c.withStart,
                                  s, c.withEnd, e);
        const std::vector<CFloatVect> run = Ab(p.m_Stiche, 1);
        ASSERT_GE(run.size(), 2u);
        EXPECT_NEAR(Abstand(run.front(), s), c.withStart ? 5.5 : 0.0, 0.05);
        EXPECT_NEAR(Abstand(run.back(), e), c.withEnd ? 5.5 : 0.0, 0.05);
        ErwarteLaufAufKurve(run, square, p.m_RunMax);
    }
}

// A short range whose ends cannot both keep clear of the two points, and
// that is no longer than ten clearances, gets no run; nor does a pushed end
// that leaves the range.
TEST_F(KonturLauf, RangeTooShortToClearStitchesNothing) {
    CSpline square;
    Quadrat(square);
    CFlaechenParameter p;
    p.SetMinStichlaenge(5);
    StarteFern(p);
    p.AddFreienKonturLauf(&square, 10.0, 18.0, 1, CFloatVect(10, 0), CFloatVect(18, 0));
    EXPECT_EQ(p.AddAbgesetztenKonturLauf(&square, 10.0, 13.0, 1, CFloatVect(10, 0), true), 0);
    EXPECT_EQ(p.AddAbgesetztenKonturLaufPos(&square, square.GetPos(10.0), square.GetPos(13.0), 1,
                                            CFloatVect(13, 0), false),
              0);
    EXPECT_EQ(p.GetStichAnzahl(), 1);
}

// Every run of the family, on closed contours and in both directions, keeps
// its stitches on the curve and within the walker's bound, and gives the same
// stitches twice.
TEST_F(KonturLauf, RunsStayOnTheCurveWithinTheRunLength) {
    struct Kurve {
        const char* name;
        void (*build)(CSpline&);
    };
    const Kurve curves[] = {
        {"square", [](CSpline& c) { Quadrat(c); }},
        {"circle", [](CSpline& c) { Kreis(c, 120.0, 16); }},
        {"notch",
         [](CSpline& c) {
             Vieleck(c, {CFloatVect(0, 0), CFloatVect(200, 0), CFloatVect(200, 150),
                         CFloatVect(110, 150), CFloatVect(100, 20), CFloatVect(90, 150),
                         CFloatVect(0, 150)});
         }},
    };
    for (const Kurve& k : curves) {
        CSpline curve;
        k.build(curve);
        const double length = curve.GetLength();
        for (const int runMax : {12, 40, 80}) {
            for (const int16_t direction : {int16_t(1), int16_t(-1)}) {
                for (const double from : {0.0, 0.3 * length, 0.85 * length}) {
                    const double to = curve.AddLength(from, 0.55 * length);
                    SCOPED_TRACE(std::string(k.name) + " RunMax " + std::to_string(runMax) +
                                 " direction " + std::to_string(direction) + " from " +
                                 std::to_string(from));
                    std::vector<CFloatVect> runs[2];
                    for (std::vector<CFloatVect>& run : runs) {
                        CFlaechenParameter p;
                        p.m_RunMax = uint16_t(runMax);
                        p.m_RunMin = uint16_t(runMax / 3);
                        StarteFern(p);
                        p.AddKonturLauf(&curve, from, to, direction);
                        run = Ab(p.m_Stiche, 1);
                    }
                    ASSERT_GE(runs[0].size(), 2u);
                    EXPECT_LT(Abstand(runs[0].front(), curve.GetPoint(from, -1)), 1e-3);
                    EXPECT_LT(Abstand(runs[0].back(), curve.GetPoint(to, -1)), 1e-3);
                    ErwarteLaufAufKurve(runs[0], curve, runMax);
                    EXPECT_EQ(runs[0], runs[1]);
                }
            }
        }
    }
}

// "RunMax" is the length the walker aims at, not a hard bound: a straight
// run of 100 at 30 is spread into three stitches of 33 1/3 rather than ending
// in a short one.
TEST_F(KonturLauf, StraightRunSpreadsItsStitchesEvenly) {
    CFlaechenParameter p;
    p.m_RunMax = 30;
    p.m_RunMin = 10;
    CSFloatVectArray out;
    p.AddGeradenLauf(CFloatVect(0, 0), CFloatVect(100, 0), false, &out, true);
    const std::vector<CFloatVect> run = Ab(out, 0);
    ASSERT_EQ(run.size(), 4u);
    for (size_t i = 0; i < run.size(); ++i) {
        EXPECT_NEAR(run[i].x, 100.0 * double(i) / 3.0, 1e-3) << "stitch " << i;
    }
}
