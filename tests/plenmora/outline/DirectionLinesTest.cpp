/*
 * Runs the handling of direction lines on a 1000 x 1000 square: extending ends past the contours,
 * moving a line aside until it crosses none, cutting crossing lines back, and the complete check
 * by PruefeRichtungslinien. Fill joins the square, the holes a test adds and a list of lines in
 * one parameter, which changes the lines in place, so the results are read from the same arrays
 * that went in. VerlaengereLinie is tested alone, without contours. Where a step is refused,
 * GetFehler tells the reason: -11 for a line whose ends coincide, -14 for lines that cross or
 * start too close together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "InsetFixture.h"
#include "geometry/FloatLine.h"
#include "plenmora/outline/DirectionLines.h"
#include "plenmora/parameters/OutlineParameter.h"

using namespace inset_fixture;
using LinienEnde = COutlineParameter::LinienEnde;
using LinienSeite = COutlineParameter::LinienSeite;

namespace {

// The array is allocated here and belongs to the list it is added to; Fill's destructor frees it
// through DeleteAll.
CSFloatVectArray* Line(std::initializer_list<CFloatVect> points) {
    auto* line = new CSFloatVectArray();
    for (const CFloatVect& p : points) {
        line->Add(CSFloatVect(p, PointKind::Straight));
    }
    return line;
}

// Even-odd rule: a ray from p that meets the contour an odd number of times started inside. From
// (350, 500) it leaves the square once, so the point is inside; from (-300, 500) it enters and
// leaves, two hits, so the point is outside. The slanted direction keeps the ray from running
// along the square's level or upright sides.
bool Inside(const CCurveElement& contour, CFloatVect p) {
    CXSplineLineArray hits;
    return contour.m_FirstRail.IntersectLine(CFloatLine(p, p + CFloatVect(1, 0.37)), 2, hits, -1,
                                             -1) %
               2 ==
           1;
}

// A parameter with the 1000 x 1000 square (and holes added by the test) and
// its own list of direction lines.
struct Fill {
    Fill() {
        // The parameter reaches the lines through this pointer only, so tests may add lines after
        // the Fill has been built.
        p.m_pRichtungslinien = &lines;
        CSFloatVectArray points;
        Rechteck(points, CFloatVect(0, 0), CFloatVect(1000, 1000));
        AddKontur(p.m_Kurven, points, kAussen, 0, 0);
    }
    ~Fill() { lines.DeleteAll(); }

    CSFloatVectArray& LineAt(int i) { return *lines.GetAt(i); }

    COutlineParameter p;
    CSFloatVectArrayList lines;
};

}  // namespace

TEST(DirectionLines, AnExtensionContinuesWithFortyPercentOfTheLastTurn) {
    // The last segment turns by 30 degrees against the first, and 40 percent of that is 12. Past
    // the end the line therefore goes on at 30 + 12 = 42 degrees; backwards from the start it
    // leaves at 180 - 12 = 168.
    const double turn = 30.0 * kPi / 180.0;
    const CFloatVect bend(100 + 100 * std::cos(turn), 100 * std::sin(turn));
    const struct {
        const char* name;
        double distance;
        bool atEnd;
        // The step has a lower bound: the short end asks for 20 and gets kMinLinienVerlaengerung,
        // while a request for 100 is met exactly.
        double expectedLength;
        double expectedAngle;  // degrees of the new point seen from the old end
    } cases[] = {{"end", 100, true, 100, 42},
                 {"start", 100, false, 100, 180 - 12},
                 {"short end", 20, true, kMinLinienVerlaengerung, 42}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSFloatVectArray line;
        line.Add(CSFloatVect(0, 0, 1));
        line.Add(CSFloatVect(100, 0, 1));
        // The two ends differ in kind, 1 and 2, so the last check can tell whether the new point
        // matches the end it was added to.
        line.Add(CSFloatVect(bend, 2));
        VerlaengereLinie(c.distance, 2, line, c.atEnd);
        ASSERT_EQ(line.GetSize(), 4);
        // A point added at the start takes index 0 and shifts the others up by one, so the old
        // start is then found at line[1].
        const CSFloatVect neu = c.atEnd ? line[3] : line[0];
        const CFloatVect old = c.atEnd ? line[2] : line[1];
        const CFloatVect step = CFloatVect(neu) - old;
        EXPECT_NEAR(step.GetLength(), c.expectedLength, 1e-3);
        EXPECT_NEAR(step.GetAngle(), c.expectedAngle, 1e-3);
        EXPECT_EQ(neu.kind, c.atEnd ? 2 : 1) << "the end point's kind";
    }
}

TEST(DirectionLines, ExtendingBothEndsStopsOnceTheyAreOutside) {
    Fill fill;
    CSFloatVectArray line;
    line.Add(CSFloatVect(350, 500, 1));
    line.Add(CSFloatVect(700, 500, 1));
    CSpline curve(line, false);
    const int bits = fill.p.VerlaengereBisAussen(fill.p.m_Kurven, line, curve, LinienEnde::Beide);
    EXPECT_EQ(bits, COutlineParameter::kAnfangVerlaengert | COutlineParameter::kEndeVerlaengert);
    const CCurveElement& square = *fill.p.m_Kurven.GetHead();
    EXPECT_FALSE(Inside(square, line[0]));
    EXPECT_FALSE(Inside(square, line[line.GetUpperBound()]));
    EXPECT_TRUE(Inside(square, line[1])) << "one step past the contour is enough";
    // Points and curve are passed in together and must stay in step: n points make n - 1 segments,
    // which is the upper bound of the array.
    EXPECT_EQ(curve.GetSegmentCount(), line.GetUpperBound()) << "the curve follows the points";
}

TEST(DirectionLines, ExtendingOneEndTakesItPastTheContour) {
    Fill fill;
    CSFloatVectArray line;
    line.Add(CSFloatVect(-300, 500, 1));
    line.Add(CSFloatVect(-200, 500, 1));
    CSpline curve(line, false);
    // The start's ray misses the square; the end's ray goes through it.
    EXPECT_EQ(fill.p.VerlaengereBisAussen(fill.p.m_Kurven, line, curve, LinienEnde::Anfang), 0);
    EXPECT_EQ(fill.p.VerlaengereBisAussen(fill.p.m_Kurven, line, curve, LinienEnde::Ende),
              COutlineParameter::kEndeVerlaengert);
    // The end at (-200, 500) was already outside, but the square still lay ahead of it. Being
    // outside is thus not enough: the end moves on until the contour is behind it, beyond x =
    // 1000.
    EXPECT_GT(double(line[line.GetUpperBound()].x), 1000.0);
    EXPECT_EQ(CFloatVect(line[0]), CFloatVect(-300, 500));

    // With no contours there is nothing ahead of either end, so neither bit is set.
    CCurveList empty;
    EXPECT_EQ(fill.p.VerlaengereBisAussen(empty, line, curve, LinienEnde::Beide), 0);
}

TEST(DirectionLines, ALineCrossingTheContoursMovesBesideThemInStepsOfTwenty) {
    for (const int side : {1, -1}) {
        SCOPED_TRACE("side " + std::to_string(side));
        Fill fill;
        CSFloatVectArray line;
        // At y = 900 the line cuts the square's left and right sides. Upwards it has about 100 to
        // go until it is clear, downwards about 900, so the two sides need very different numbers
        // of steps.
        line.Add(CSFloatVect(-100, 900, 1));
        line.Add(CSFloatVect(1100, 900, 1));
        ASSERT_TRUE(fill.p.VerlaengereLagelinie(fill.p.m_Kurven, line, side, false));
        CXPointArray crossings;
        // The curve is built anew from the moved points, so the check covers what the call left in
        // line and not the line as drawn.
        CSpline(line, false)
            .Intersect(fill.p.m_Kurven.GetHead()->m_FirstRail, crossings, 0, 0, -1, -1, 2.0);
        EXPECT_EQ(crossings.GetSize(), 0);
        const double moved = line[0].y - 900.0;
        EXPECT_EQ(moved * side > 0, true) << "to the side asked for (normal (0, 1) x side)";
        EXPECT_NEAR(std::fmod(std::fabs(moved), 20.0), 0.0, 1e-3);
        EXPECT_EQ(double(line[0].y), double(line[1].y)) << "parallel to where it was drawn";
    }
}

// First and last point are both (500, 500), so the direction from start to end is zero and gives
// no normal to move along. The point between them does not help; the call has to give up with an
// error.
TEST(DirectionLines, ALineWhoseEndsCoincideFailsInsteadOfMovingForever) {
    Fill fill;
    CSFloatVectArray line;
    line.Add(CSFloatVect(500, 500, 1));
    line.Add(CSFloatVect(600, 600, 2));
    line.Add(CSFloatVect(500, 500, 1));
    EXPECT_FALSE(fill.p.VerlaengereLagelinie(fill.p.m_Kurven, line, 1, false));
    EXPECT_EQ(fill.p.GetFehler(), -11);
}

TEST(DirectionLines, StartPointsHalfAUnitApartAcrossAHoleGiveMinus14) {
    Fill fill;
    CSFloatVectArray points;
    Rechteck(points, CFloatVect(400, 400), CFloatVect(600, 600));
    AddKontur(fill.p.m_Kurven, points, kLoch, 1, 0);
    // One line starts just inside the hole's bottom edge, the other just
    // below it; neither crosses a contour.
    fill.lines.AddTail(Line({CFloatVect(500, 400.25), CFloatVect(500, 590)}));
    // The starts are 400.25 - 399.75 = 0.5 apart and the lines run away from each other, one up
    // and one down. They never meet, so the error comes from the closeness of the starts alone.
    fill.lines.AddTail(Line({CFloatVect(500, 399.75), CFloatVect(500, 10)}));
    EXPECT_FALSE(fill.p.PruefeRichtungslinien(fill.p.m_Kurven));
    EXPECT_EQ(fill.p.GetFehler(), -14);
}

TEST(DirectionLines, CrossingLinesGiveMinus14) {
    Fill fill;
    // The diagonals meet at (500, 500), the middle of both lines, and lie wholly inside the
    // square.
    fill.lines.AddTail(Line({CFloatVect(200, 200), CFloatVect(800, 800)}));
    fill.lines.AddTail(Line({CFloatVect(200, 800), CFloatVect(800, 200)}));
    EXPECT_FALSE(fill.p.PruefeRichtungslinien(fill.p.m_Kurven));
    EXPECT_EQ(fill.p.GetFehler(), -14);
}

TEST(DirectionLines, LinesCrossingNearTheirStartAreCutBackToTheCrossing) {
    Fill fill;
    fill.lines.AddTail(Line({CFloatVect(0, 0), CFloatVect(100, 100), CFloatVect(200, 120)}));
    fill.lines.AddTail(Line({CFloatVect(0, 100), CFloatVect(100, 0), CFloatVect(200, 20)}));
    // The first segments, (0, 0) to (100, 100) and (0, 100) to (100, 0), meet at (50, 50). That
    // point becomes the start of both lines. Since the crossing lies on the first segment, just
    // the start point is replaced and the count stays at three.
    fill.p.SchneideRichtungslinien(LinienSeite::Anfang);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        const CSFloatVectArray& line = fill.LineAt(i);
        ASSERT_EQ(line.GetSize(), 3) << "no point before the crossing segment is removed";
        EXPECT_NEAR(line[0].x, 50.0, 0.5);
        EXPECT_NEAR(line[0].y, 50.0, 0.5);
        EXPECT_EQ(line[0].kind, PointKind::Straight);
    }

    // Lines that do not cross stay as they are.
    Fill apart;
    apart.lines.AddTail(Line({CFloatVect(0, 0), CFloatVect(100, 0)}));
    apart.lines.AddTail(Line({CFloatVect(0, 50), CFloatVect(100, 50)}));
    // Called for the other end this time: without a crossing there is no point to cut back to, so
    // the ends must not move.
    apart.p.SchneideRichtungslinien(LinienSeite::Ende);
    EXPECT_EQ(CFloatVect(apart.LineAt(0)[1]), CFloatVect(100, 0));
    EXPECT_EQ(CFloatVect(apart.LineAt(1)[1]), CFloatVect(100, 50));
}

TEST(DirectionLines, ASingleLineWithFreeEndsStaysAsDrawn) {
    // The probe from each end runs up through a hole and an island: only
    // the outer and secondary contours count.
    Fill fill;
    CSFloatVectArray points;
    Kreis(points, CFloatVect(-100, 1250), 50, 24);
    AddKontur(fill.p.m_Kurven, points, kLoch, 1, 0);
    Kreis(points, CFloatVect(1100, 1250), 50, 24);
    AddKontur(fill.p.m_Kurven, points, kInsel, 0x8000, 0);
    // The line runs 100 above the square and reaches 100 beyond it on either side, so it crosses
    // no contour. The two circles stand right above its ends, at x = -100 and x = 1100.
    fill.lines.AddTail(Line({CFloatVect(-100, 1100), CFloatVect(1100, 1100)}));
    ASSERT_TRUE(fill.p.PruefeRichtungslinien(fill.p.m_Kurven)) << fill.p.GetFehler();
    const CSFloatVectArray& line = fill.LineAt(0);
    ASSERT_EQ(line.GetSize(), 2);
    EXPECT_EQ(CFloatVect(line[0]), CFloatVect(-100, 1100));
    EXPECT_EQ(CFloatVect(line[1]), CFloatVect(1100, 1100));
    // The check also sets the row offset direction: for a line running along +x it is the unit
    // normal (0, 1).
    EXPECT_EQ(fill.p.m_ZeilenOffsetVektor, CFloatVect(0, 1));
}

TEST(DirectionLines, TwoLinesEndOutsideTheAreaOnOppositeSides) {
    Fill fill;
    // Both lines cross the square as drawn, and they have to pass each other: the lower one, at y
    // = 300, ends above the square and the upper one, at y = 700, below it.
    fill.lines.AddTail(Line({CFloatVect(-50, 300), CFloatVect(1050, 300)}));
    fill.lines.AddTail(Line({CFloatVect(-50, 700), CFloatVect(1050, 700)}));
    ASSERT_TRUE(fill.p.PruefeRichtungslinien(fill.p.m_Kurven)) << fill.p.GetFehler();
    const CSFloatVectArray& first = fill.LineAt(0);
    const CSFloatVectArray& last = fill.LineAt(1);
    // Goes over the points present now, which may be more than the two drawn, as the check can
    // extend a line.
    for (int i = 0; i < first.GetSize(); ++i) {
        EXPECT_GE(double(first[i].y), 1000.0) << "the first line moves along +normal (0, 1)";
    }
    for (int i = 0; i < last.GetSize(); ++i) {
        EXPECT_LE(double(last[i].y), 0.0) << "the last line the other way";
    }
}
