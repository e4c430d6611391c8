// The centre line of a contour: start search, path choice, end trimming,
// assembly, the end operations and the invariants of the whole line.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "MittelLinienFiguren.h"
#include "vaskort/abbruch/VaskortAbbruch.h"

using namespace vaskort_test;

namespace {

// The x of the first and of the last point, the smaller and the larger.
float KleinesEnde(const CSFloatVectArray& linie) {
    // Either end may come first in the array, so the tests compare the ends by x and not by index.
    // The line must hold at least one point.
    const float a = linie.GetAt(0).x;
    const float b = linie.GetAt(linie.GetSize() - 1).x;
    return a < b ? a : b;
}
float GrossesEnde(const CSFloatVectArray& linie) {
    const float a = linie.GetAt(0).x;
    const float b = linie.GetAt(linie.GetSize() - 1).x;
    return a > b ? a : b;
}

bool GleicheLinien(const CSFloatVectArray& a, const CSFloatVectArray& b) {
    // The length check comes first because the loop indexes both arrays with the same i.
    if (a.GetSize() != b.GetSize()) {
        return false;
    }
    for (int i = 0; i < a.GetSize(); ++i) {
        // The kind is compared on its own next to the point comparison, so two lines with the same
        // course but different point kinds count as different.
        if (!(a[i] == b[i]) || a[i].kind != b[i].kind) {
            return false;
        }
    }
    return true;
}

// Each call builds its own CMittelLinie, so nothing found by an earlier call is reused. The
// success flag is dropped; callers look at the size or contents of the returned line instead.
CSFloatVectArray Linie(const CSFloatVectArray& kontur) {
    CMittelLinie ml(kontur);
    CSFloatVectArray out;
    ml.GetMittelLinie(out);
    return out;
}

CSFloatVectArray SStrich() {
    Figur f;
    SStroke(f);
    return FigurRechts(f.aussen);
}

TEST(MittelLinie, FigureNarrowerThanTheSmallestStartWidthHasNoStart) {
    // A diamond at most 20 wide: every segment sees its opposite side nearer
    // than 12.5.
    CMittelLinie ml(Vieleck({{0, 0}, {1000, 10}, {2000, 0}, {1000, -10}}));
    EXPECT_FALSE(ml.SucheMittelLinie());
    CSFloatVectArray out;
    // The array starts with one point so that the size check below proves a failed call empties
    // it.
    out.Add(CSFloatVect(1, 1, 0));
    EXPECT_FALSE(ml.GetMittelLinie(out));
    EXPECT_EQ(out.GetSize(), 0);
}

TEST(MittelLinie, WideFigureStartsAtItsFirstSegmentInPassOne) {
    CMittelLinie ml(RechteckRechts(0, 0, 2000, 1000));
    ASSERT_TRUE(ml.SucheMittelLinie());
    // Segment 0 is the left side: its inward normal meets the right side
    // 2000 away, wider than the first pass asks.
    EXPECT_TRUE(ml.GetStartPunkt().IsNear(CFloatVect(1000, 500), 0.01));
    CFloatVect p;
    // The width is a lower bound: the 2000 seen from the left side passes 200, while the 1000 seen
    // from the top side misses 1000.5 by half a unit.
    EXPECT_TRUE(ml.SucheStartKandidat(0, 200.0, p));
    EXPECT_FALSE(ml.SucheStartKandidat(1, 1000.5, p));  // the top side sees the bottom at 1000
}

TEST(MittelLinie, UnusableContoursHaveNoCentreLine) {
    CSFloatVectArray offen = RechteckRechts(0, 0, 2000, 1000);
    // Without its last point the rectangle no longer returns to its start, so the contour is open.
    offen.RemoveAt(offen.GetSize() - 1);
    CSFloatVectArray nan = RechteckRechts(0, 0, 2000, 1000);
    nan.ElementAt(2).x = std::numeric_limits<float>::quiet_NaN();
    // This contour is closed but has only two distinct points, so it encloses no area.
    CSFloatVectArray dreiPunkte = Punkte({{0, 0}, {0, 100}, {0, 0}});
    for (const CSFloatVectArray* kontur : {&offen, &nan, &dreiPunkte}) {
        CMittelLinie ml(*kontur);
        CSFloatVectArray out;
        EXPECT_FALSE(ml.GetMittelLinie(out));
        EXPECT_EQ(out.GetSize(), 0);
    }
}

TEST(MittelLinie, StripLineRunsAlongTheMiddleWithTheSharedPointOnce) {
    CMittelLinie ml(RechteckRechts(0, 0, 2000, 100));
    CSFloatVectArray out;
    ASSERT_TRUE(ml.GetMittelLinie(out));
    ASSERT_GT(out.GetSize(), 10);
    for (int i = 0; i < out.GetSize(); ++i) {
        EXPECT_NEAR(float(out.GetAt(i).y), 50.0, 2.0) << i;
        // Neighbours must lie at least about 1 apart, which would catch the start point being
        // stored twice where the two halves meet.
        if (i > 0) {
            EXPECT_FALSE(out[i].IsNear(out[i - 1], 1.0)) << i;
        }
    }
    // Both halves begin at the start point, so points near it are counted over the whole line;
    // exactly one may remain.
    int start = 0;
    for (int i = 0; i < out.GetSize(); ++i) {
        start += out[i].IsNear(ml.GetStartPunkt(), 1.0) ? 1 : 0;
    }
    EXPECT_EQ(start, 1);
    // From end A through the middle to end B: one end on each side.
    EXPECT_LT(KleinesEnde(out), 200.0f);
    EXPECT_GT(GrossesEnde(out), 1800.0f);
    // A second call hands out the same line without a new search.
    CSFloatVectArray zweite;
    ASSERT_TRUE(ml.GetMittelLinie(zweite));
    EXPECT_TRUE(GleicheLinien(out, zweite));
}

TEST(MittelLinie, TLeavesItsShortestArmOut) {
    CMittelLinie ml(TFigur(600));
    CSFloatVectArray out;
    ASSERT_TRUE(ml.GetMittelLinie(out));
    for (int i = 0; i < out.GetSize(); ++i) {
        EXPECT_GT(float(out.GetAt(i).y), -20.0f) << i;  // nothing in the stem
    }
    // Ends this far out on both sides show that the line crosses the whole bar and that the stem
    // is the arm left out.
    EXPECT_LT(KleinesEnde(out), 300.0f);
    EXPECT_GT(GrossesEnde(out), 1700.0f);
}

TEST(MittelLinie, BarLosesAShortSpurNearItsEnd) {
    // A bar 2000 x 200 with a stub 60 wide and 80 high on its top near the
    // right end.
    CMittelLinie ml(Vieleck({{0, 0}, {0, 200}, {1800, 200}, {1800, 280}, {1860, 280},
                             {1860, 200}, {2000, 200}, {2000, 0}}));
    CSFloatVectArray out;
    ASSERT_TRUE(ml.GetMittelLinie(out));
    for (int i = 0; i < out.GetSize(); ++i) {
        // The bar's middle is y = 100. A line that turned into the stub, which reaches up to y =
        // 280, would leave the 2 units allowed here.
        EXPECT_NEAR(float(out.GetAt(i).y), 100.0f, 2.0f) << i;
    }
    // Dropping the stub must not cost the bar its own end, which lies at x = 2000.
    EXPECT_GT(GrossesEnde(out), 1750.0f);
}

TEST(MittelLinie, EndMovesEndWithinTheNumberOfBranches) {
    for (const CSFloatVectArray& kontur :
         {RechteckRechts(0, 0, 2000, 100), TFigur(600), YFigur(), SStrich()}) {
        CMittelLinie ml(kontur);
        CSFloatVectArray out;
        ASSERT_TRUE(ml.GetMittelLinie(out));
        // The branches are counted before any end is moved, and this count bounds both loops
        // below. An end that kept moving would fail the assertion, which leaves the test instead
        // of looping on.
        const size_t zweige = AlleZweige(ml).size();
        size_t a = 0;
        while (ml.EndeAWeiter()) {
            ASSERT_LE(++a, zweige);
            // The line must still be obtainable after each move, not just after the last one.
            ASSERT_TRUE(ml.GetMittelLinie(out));
        }
        EXPECT_FALSE(ml.EndeAWeiter());
        size_t b = 0;
        while (ml.EndeBWeiter()) {
            ASSERT_LE(++b, zweige);
        }
        EXPECT_FALSE(ml.EndeBWeiter());
    }
}

TEST(MittelLinie, EndThatCannotMoveKeepsTheLine) {
    CMittelLinie ml(RechteckRechts(0, 0, 2000, 100));
    CSFloatVectArray vorher;
    ASSERT_TRUE(ml.GetMittelLinie(vorher));
    while (ml.EndeAWeiter()) {
        // Fetched again after each successful move, so that vorher holds the line as it stood just
        // before the first refused move.
        ASSERT_TRUE(ml.GetMittelLinie(vorher));
    }
    // Once every branch has been tried the end stays where it is.
    EXPECT_FALSE(ml.EndeAWeiter());
    CSFloatVectArray nachher;
    ASSERT_TRUE(ml.GetMittelLinie(nachher));
    EXPECT_TRUE(GleicheLinien(vorher, nachher));
}

TEST(MittelLinie, ForkRatioAtAnEndNeedsTwoChildren) {
    CMittelLinie ml(RechteckRechts(0, 0, 2000, 100));
    CSFloatVectArray out;
    ASSERT_TRUE(ml.GetMittelLinie(out));
    // The negative start value lets the last check show that the call writes a ratio of zero or
    // more, whatever it returns.
    double verhaeltnis = -1.0;
    // Success together with an end branch that has no children is the forbidden case. The branch
    // is looked at only after the call has returned true.
    EXPECT_FALSE(ml.GetVerzweigungsVerhaeltnisA(verhaeltnis) && ml.EndeA().Zweig->Kinder().empty());
    EXPECT_GE(verhaeltnis, 0.0);
}

struct InvariantenFall {
    // Becomes the suffix of the test name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    void (*figur)(Figur&);
};

class MittelLinieInvarianten : public testing::TestWithParam<InvariantenFall> {};

TEST_P(MittelLinieInvarianten, LinePointsLieInsideAndRepeat) {
    Figur f;
    GetParam().figur(f);
    // Only the outer contour is passed on, so rect150x100_3holes is tested here without its holes.
    const CSFloatVectArray kontur = FigurRechts(f.aussen);
    CMittelLinie ml(kontur);
    CSFloatVectArray out;
    ASSERT_TRUE(ml.GetMittelLinie(out));
    ASSERT_GT(out.GetSize(), 5);
    for (int i = 0; i < out.GetSize(); ++i) {
        EXPECT_TRUE(Innerhalb(ml.Kurve(), out[i])) << i << " " << float(out.GetAt(i).x) << "," << float(out.GetAt(i).y);
    }
    // The second line comes from a new object, so equality shows that the search itself repeats
    // and not merely that a stored result is returned.
    EXPECT_TRUE(GleicheLinien(out, Linie(kontur)));
}

INSTANTIATE_TEST_SUITE_P(Figuren, MittelLinieInvarianten,
                         testing::Values(InvariantenFall{"s_stroke", SStroke},
                                         InvariantenFall{"bend_v", BendV},
                                         InvariantenFall{"star8", Star8},
                                         InvariantenFall{"rect150x100_3holes", Rect150x100Holes3}),
                         [](const testing::TestParamInfo<InvariantenFall>& info) {
                             return std::string(info.param.name);
                         });

TEST(MittelLinie, SameLineOnEightThreadsAtOnce) {
    const CSFloatVectArray kontur = SStrich();
    const CSFloatVectArray referenz = Linie(kontur);
    // Empty lines would compare equal to each other, so a failed reference has to be ruled out
    // before the threads start.
    ASSERT_GT(referenz.GetSize(), 5);
    std::atomic<int> gleich{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        // The threads share the contour and the reference for reading only, and each builds its
        // own CMittelLinie. The counter is the one thing they all write, hence the atomic.
        threads.emplace_back([&] {
            if (GleicheLinien(Linie(kontur), referenz)) {
                ++gleich;
            }
        });
    }
    for (std::thread& t : threads) {
        // All threads are joined before the counter is read and before the locals they captured by
        // reference go away.
        t.join();
    }
    EXPECT_EQ(gleich.load(), 8);
}

TEST(MittelLinie, CombOfAThousandTeethEndsCleanly) {
    CMittelLinie ml(Kamm(30));
    CSFloatVectArray out;
    const auto start = std::chrono::steady_clock::now();
    const bool ok = ml.GetMittelLinie(out);
    // Either outcome is accepted, but it must match the output: success needs at least two points,
    // and failure may not leave a line behind.
    EXPECT_EQ(ok, out.GetSize() > 1);
    for (const CMittelLinienZweig* z : AlleZweige(ml)) {
        EXPECT_LT(z->Ebene(), CMittelLinie::kMaxEbenen);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(MittelLinie, CancelFlagsStopTheWalkAndTheEndTrimming) {
    CMittelLinie ml(RechteckRechts(0, 0, 2000, 100));
    // The search runs before the flags are set, so the start point already exists and the
    // cancelled call below is stopped later, in the trimming.
    ASSERT_TRUE(ml.SucheMittelLinie());
    // Only EXPECT checks stand between setting and clearing the flags, since a failed ASSERT would
    // leave the test with them still set.
    VaskortAbbruchSetzen();
    // The trimming polls the first flag, every walk step the second.
    CSFloatVectArray out;
    EXPECT_FALSE(ml.GetMittelLinie(out));
    EXPECT_EQ(out.GetSize(), 0);
    // A branch built by hand on the curve and frame of ml tests a single walk directly. It starts
    // in the middle of the strip, 50 from both long sides, and must end without keeping a point.
    CMittelLinienZweig zweig(&ml, &ml.Kurve(), ml.Rahmen(), nullptr);
    EXPECT_FALSE(zweig.Verfolge(CFloatVect(1000, 50), CFloatVect(25, 0), 25.0, nullptr, nullptr,
                                nullptr));
    EXPECT_EQ(zweig.Punkte().GetSize(), 0);
    CMittelLinie strich(SStrich());
    EXPECT_FALSE(strich.SucheMittelLinie());
    // No set-up in this suite clears the flags, so the test does it itself. The search that was
    // just refused must then succeed on the same object.
    VaskortAbbruchLoeschen();
    EXPECT_TRUE(strich.SucheMittelLinie());
}

}  // namespace
