// Orienting and resampling the stitch-direction lines before rows are laid
// between them.

#include <gtest/gtest.h>

#include "OutlineFixtures.h"
#include "geometry/Spline.h"

using namespace outline_fixtures;

// Four points decide the answer: start and end of the previous line, then start and end of the
// current one. Offset to either side, stagger and length must not sway it: (-50, 30) to (180, 40)
// stays as it is, while the same points swapped ask for a turn.
TEST(DirectionLineOrder, MussUmdrehenTurnsOnlyALineRunningTheOtherWay) {
    // The previous line runs from (0, 0) to (100, 0).
    const CFloatVect a(0, 0);
    const CFloatVect b(100, 0);
    const struct {
        const char* name;
        CFloatVect c;
        CFloatVect d;
        bool turn;
    } cases[] = {
        {"same way, left", {0, 10}, {100, 10}, false},
        {"same way, right", {0, -10}, {100, -10}, false},
        {"other way, left", {100, 10}, {0, 10}, true},
        {"other way, right", {100, -10}, {0, -10}, true},
        {"same way, staggered and longer", {-50, 30}, {180, 40}, false},
        {"other way, staggered and longer", {180, 40}, {-50, 30}, true},
        {"same way, far away", {0, 500}, {100, 520}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(COutlineParameter::MussUmdrehen(a, b, c.c, c.d), c.turn);
        // The answer is about the pairing: the previous line turned round
        // asks the same of the current line turned round.
        EXPECT_EQ(COutlineParameter::MussUmdrehen(a, b, c.d, c.c), !c.turn);
    }
}

TEST(DirectionLineOrder, LinesDrawnOppositeWaysEndUpRunningOneWay) {
    CSFloatVectArrayList lines;
    lines.AddTail(Lagelinie({CFloatVect(1000, 0), CFloatVect(0, 0)}));
    lines.AddTail(Lagelinie({CFloatVect(0, 100), CFloatVect(1000, 120)}));
    lines.AddTail(Lagelinie({CFloatVect(1000, 200), CFloatVect(0, 220)}));
    COutlineParameter p;
    // The parameter works on the test's own list in place, so the result is read from lines, and
    // the test frees the arrays itself at the end.
    p.m_pRichtungslinien = &lines;
    p.RichteLagelinienAus();
    for (int k = 0; k < 3; ++k) {
        const CSFloatVectArray& line = *lines.GetAt(k);
        // The first line was drawn from x = 1000 to 0, so it has to be turned as well, not just
        // fitted to by the lines after it.
        EXPECT_LT(line[0].x, line[1].x) << "line " << k;
    }
    lines.DeleteAll();
}

TEST(DirectionLineOrder, ResamplingGivesCorrespondingPointsAndKeepsTheEnds) {
    CSFloatVectArrayList lines;
    // The lines start with three and four points; afterwards both must have the same number, so
    // that equal indices belong together.
    lines.AddTail(Lagelinie({CFloatVect(0, 0), CFloatVect(300, 0), CFloatVect(1000, 0)}));
    lines.AddTail(Lagelinie({CFloatVect(0, 100), CFloatVect(1000, 100), CFloatVect(1000, 102),
                             CFloatVect(2000, 100)}));
    COutlineParameter p;
    p.m_pRichtungslinien = &lines;
    p.GleicheLagelinienAn();
    const CSFloatVectArray& a = *lines.GetAt(0);
    const CSFloatVectArray& b = *lines.GetAt(1);
    ASSERT_EQ(a.GetSize(), b.GetSize());
    EXPECT_EQ(CFloatVect(a[0]), CFloatVect(0, 0));
    EXPECT_EQ(CFloatVect(a[a.GetUpperBound()]), CFloatVect(1000, 0));
    EXPECT_EQ(CFloatVect(b[0]), CFloatVect(0, 100));
    EXPECT_EQ(CFloatVect(b[b.GetUpperBound()]), CFloatVect(2000, 100));
    // The second line is twice as long: its points lie twice as far along.
    const CSpline curveB(b, false);
    // The loop stops short of the end point, so the last gap is not held to the minimum spacing.
    // The tolerance of 2.0 leaves room for the second line's small step from y = 100 to 102, which
    // makes its path slightly longer than the 2000 it covers in x.
    for (int i = 1; i < a.GetUpperBound(); ++i) {
        EXPECT_GE(a[i].x - a[i - 1].x, COutlineParameter::kMinLagenPunktAbstand - 1e-3);
        EXPECT_NEAR(b[i].x, 2.0 * a[i].x, 2.0) << "point " << i;
    }
    lines.DeleteAll();
}

TEST(DirectionLineOrder, NeighbouringLinesThatCrossFailTheDistanceCheck) {
    CSFloatVectArrayList lines;
    // A zig-zag across a straight line.
    lines.AddTail(Lagelinie({CFloatVect(0, 0), CFloatVect(1000, 0)}));
    lines.AddTail(Lagelinie({CFloatVect(0, 50), CFloatVect(200, -50), CFloatVect(400, 50),
                             CFloatVect(600, -50), CFloatVect(800, 50), CFloatVect(1000, -50)}));
    COutlineParameter p;
    p.m_pRichtungslinien = &lines;
    // Resampling comes first, so the distance check gets two lines with equal point counts. The
    // zig-zag changes sides between each two drawn points, from y = 50 to -50 and back.
    p.GleicheLagelinienAn();
    EXPECT_FALSE(p.PruefeLagelinienAbstand());
    EXPECT_EQ(p.GetFehler(), -14);
    lines.DeleteAll();
}
