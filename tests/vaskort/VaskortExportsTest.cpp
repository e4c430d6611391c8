/*
 * Checks the exported punching functions and the CVaskort worker behind them against small figures
 * whose results can be worked out by hand. A test builds point arrays, hands them to an export
 * together with a result list and an ErrorVaskort, and then inspects all three outcomes: return
 * value, list and error. Where the scaled values matter, a worker is built directly, because the
 * exports hand back figures in the caller's size. The cancel flags are shared by the whole
 * process, so these tests must not run at the same time as other punching work in one process.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "VaskortFiguren.h"
#include "vaskort/exports/Vaskort.h"
#include "vaskort/exports/VaskortExports.h"
#include "vaskort/konturen/Kontur.h"

using namespace vaskort_test;

namespace {

constexpr double kToleranz = 2.0;
constexpr double kAbstand = 3.0;

// Every test leaves the process-wide cancel flags clear.
class VaskortExports : public ::testing::Test {
protected:
    // Clearing beforehand as well matters because a flag left set by code outside this fixture
    // would make the first punching call return false.
    void SetUp() override { ResetVaskortAbbrechen(); }
    void TearDown() override { ResetVaskortAbbrechen(); }
};

// Keeps tolerance, distance and the fixed switch equal in all calls, so results of different tests
// and threads can be compared. With massstabBehalten left false the figure is scaled to the
// working size first.
bool Punchen(const CSFloatVectArray& aussen, const CSFloatVectArrayList& figuren,
             const CSFloatVectArrayList& loecher, CListeKonturenMitLagen& ergebnis,
             ErrorVaskort& fehler, bool massstabBehalten = false) {
    return AutomatischPunchen(aussen, figuren, loecher, kToleranz, true, massstabBehalten, kAbstand,
                              ergebnis, &fehler);
}

// The vector must have its full size before SaveToBuffer writes through the raw pointer. Comparing
// the saved bytes covers whatever the list stores, not just the contour points.
std::vector<BYTE> Bytes(const CListeKonturenMitLagen& liste) {
    std::vector<BYTE> bytes(liste.GetBufferSize());
    liste.SaveToBuffer(bytes.data());
    return bytes;
}

// The segment is not compared here; a test that cares about it has to check it itself.
void ExpectFehler(const ErrorVaskort& f, int16_t code, int16_t isHole, int16_t index) {
    EXPECT_EQ(f.code, code);
    EXPECT_EQ(f.isHole, isHole);
    EXPECT_EQ(f.contourIndex, index);
}

}  // namespace

TEST_F(VaskortExports, AnEmptyOuterContourGivesAnEmptyResult) {
    const Liste figuren{RechteckRechts(0, 0, 10, 10)};
    // The figure eight would be reported as a self-intersection if it were examined, so success
    // shows that an empty outer contour ends the call before the holes count.
    const Liste loecher{Acht()};
    CListeKonturenMitLagen ergebnis;
    // Filled with ones so that the zeros expected below prove that the export resets the error
    // even on success.
    ErrorVaskort fehler{1, 1, 1, 1};
    EXPECT_TRUE(Punchen(CSFloatVectArray(), figuren, loecher, ergebnis, fehler));
    EXPECT_TRUE(ergebnis.IsEmpty());
    ExpectFehler(fehler, 0, 0, 0);
}

TEST_F(VaskortExports, AOnePointOuterContourIsTwoEqualPointsWithoutOrientation) {
    CVaskort worker(Punkte({{5, 5}}), nullptr, nullptr, kToleranz, true, kAbstand, false, nullptr,
                    nullptr);
    ASSERT_EQ(worker.Konturen().GetCount(), 1);
    EXPECT_DOUBLE_EQ(worker.GetSkalierung(), 1.0);  // no extent: no normalising
    ErrorVaskort fehler;
    worker.GetFehler(&fehler);
    ExpectFehler(fehler, VaskortFehler::Selbstschnitt, 0, 0);

    CListeKonturenMitLagen ergebnis;
    EXPECT_FALSE(Punchen(Punkte({{5, 5}}), Liste{}, Liste{}, ergebnis, fehler));
    EXPECT_TRUE(ergebnis.IsEmpty());
}

TEST_F(VaskortExports, AFigureIsWorkedAtTheWorkingSizeAndHandedBackInItsOwn) {
    const CSFloatVectArray aussen = RechteckRechts(0, 0, 600, 300);
    CVaskort worker(aussen, nullptr, nullptr, kToleranz, true, kAbstand, false, nullptr, nullptr);
    // The larger side is brought to 6000, so 600 gives a factor of 10. Tolerance and distance are
    // lengths too and must grow with the figure: 2 becomes 20 and 3 becomes 30.
    EXPECT_DOUBLE_EQ(worker.GetSkalierung(), 10.0);
    EXPECT_DOUBLE_EQ(worker.GetToleranz(), 20.0);
    EXPECT_DOUBLE_EQ(worker.GetAbstand(), 30.0);
    // The cast is unchecked and relies on the worker's list holding CKontur objects. Point 2 is
    // the corner (600, 300), hence x = 6000 after scaling.
    const auto* kontur = static_cast<const CKontur*>(worker.Konturen().GetHead());
    EXPECT_EQ(kontur->Punkte().GetAt(2).x, 6000.0f);

    CListeKonturenMitLagen ergebnis;
    ErrorVaskort fehler;
    ASSERT_TRUE(Punchen(aussen, Liste{}, Liste{}, ergebnis, fehler));
    ASSERT_EQ(ergebnis.GetCount(), 1);
    // Comparing index by index also pins the start point, the direction and the number of points.
    // Scaling up and back may round, so the coordinates are compared as nearly equal floats.
    const CSFloatVectArray& zurueck = ergebnis.GetHead()->Kontur();
    ASSERT_EQ(zurueck.GetSize(), aussen.GetSize());
    for (int i = 0; i < aussen.GetSize(); ++i) {
        EXPECT_FLOAT_EQ(zurueck.GetAt(i).x, aussen.GetAt(i).x) << i;
        EXPECT_FLOAT_EQ(zurueck.GetAt(i).y, aussen.GetAt(i).y) << i;
    }

    CVaskort behalten(aussen, nullptr, nullptr, kToleranz, true, kAbstand, true, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(behalten.GetSkalierung(), 1.0);
    EXPECT_DOUBLE_EQ(behalten.GetToleranz(), kToleranz);
}

TEST_F(VaskortExports, ResultsComeOutInOrderWithTheHoleCutIn) {
    const CSFloatVectArray aussen = RechteckLinks(0, 0, 1000, 1000);
    // The one-point figure in the middle is dropped without an error, which is why just 2000 and
    // 3000 turn up as figure starts below.
    const Liste figuren{RechteckRechts(2000, 0, 100, 100), Punkte({{7, 7}}),
                        RechteckRechts(3000, 0, 100, 100)};
    const Liste loecher{Kreis(500, 500, 100, 12, false)};
    CListeKonturenMitLagen ergebnis;
    ErrorVaskort fehler;
    ASSERT_TRUE(Punchen(aussen, figuren, loecher, ergebnis, fehler));
    // The square with its hole cut in is a ring open at the cut: it bends
    // round by far more than a right angle and is split once more. The
    // outer contour comes first, in the direction it was given; the two
    // halves of the ring hold the hole between them, and the figures keep
    // their order.
    ASSERT_EQ(ergebnis.GetCount(), 4);
    CSFloatVectArray erste(ergebnis.GetAt(0)->Kontur());
    CSFloatVectArray gegeben(aussen);
    EXPECT_EQ(erste.ComputeOrientation() > 0, gegeben.ComputeOrientation() > 0);
    std::vector<float> starts;
    int ringPunkte = 0;
    for (int i = 0; i < 4; ++i) {
        const CSFloatVectArray& k = ergebnis.GetAt(i)->Kontur();
        // The square ends at x = 1000, so a start at 2000 or beyond belongs to a figure. Starts
        // are collected in result order, so the comparison below checks the order as well.
        if (k.GetAt(0).x >= 2000.0f) {
            starts.push_back(k.GetAt(0).x);
        } else {
            ringPunkte += k.GetSize();
        }
    }
    EXPECT_EQ(starts, (std::vector<float>{2000.0f, 3000.0f}));
    // The square has 5 points and the 12-node circle 13, its first node being repeated to close
    // it. Both halves together must therefore hold at least 18 points.
    EXPECT_GE(ringPunkte, aussen.GetSize() + 13);
}

TEST_F(VaskortExports, ErrorsNameTheContourAmongTheGivenOnes) {
    struct Case {
        const char* name;
        Liste figuren;
        Liste loecher;
        int16_t isHole;
        int16_t index;
    };
    const CSFloatVectArray gut = RechteckRechts(10, 10, 50, 50);
    const CSFloatVectArray kurz = Punkte({{1, 1}});
    // One-point lists are not counted in the index. Figures count from 1, as the outer contour is
    // 0: after the short one is skipped, the eight is 2. Holes count from 0, so the eight behind
    // the short one and the rectangle is 1. With faults in both lists, the figure is the one
    // reported.
    const Case cases[] = {
        {"second figure", Liste{gut, kurz, Acht()}, Liste{gut}, 0, 2},
        {"second hole", Liste{gut}, Liste{kurz, gut, Acht()}, 1, 1},
        {"figure before hole", Liste{Acht()}, Liste{Acht()}, 0, 1},
    };
    for (const Case& c : cases) {
        CListeKonturenMitLagen ergebnis;
        ErrorVaskort fehler;
        EXPECT_FALSE(
            Punchen(RechteckRechts(0, 0, 1000, 1000), c.figuren, c.loecher, ergebnis, fehler))
            << c.name;
        EXPECT_EQ(fehler.code, VaskortFehler::Selbstschnitt) << c.name;
        EXPECT_EQ(fehler.isHole, c.isHole) << c.name;
        EXPECT_EQ(fehler.contourIndex, c.index) << c.name;
        // Segments 0 and 2 of the eight cross, and the lower number is reported.
        EXPECT_EQ(fehler.segment, 0) << c.name;
        EXPECT_TRUE(ergebnis.IsEmpty()) << c.name;
    }
}

TEST_F(VaskortExports, CancelFlagsStopTheWorkUntilCleared) {
    const CSFloatVectArray aussen = RechteckRechts(0, 0, 100, 100);
    CListeKonturenMitLagen ergebnis;
    ErrorVaskort fehler;
    EXPECT_FALSE(IsVaskortAbbrechen());
    VaskortAbbrechen();
    EXPECT_TRUE(IsVaskortAbbrechen());
    EXPECT_FALSE(Punchen(aussen, Liste{}, Liste{}, ergebnis, fehler));
    EXPECT_TRUE(ergebnis.IsEmpty());
    // A cancel returns false like a fault does, but with code 0; that is how a caller can tell the
    // two apart.
    ExpectFehler(fehler, 0, 0, 0);

    // Hole removal runs after a stale cancel and leaves the flags to the
    // threads they were meant for.
    CSFloatVectArray aussenAus;
    Liste weitere;
    EXPECT_TRUE(LoecherEntfernen(aussen, Liste{}, Liste{}, kToleranz, true, false, aussenAus,
                                 weitere, &fehler));
    EXPECT_EQ(aussenAus.GetSize(), 5);
    EXPECT_TRUE(IsVaskortAbbrechen());

    // The flag outlives the calls it stopped, so new work needs this explicit reset.
    ResetVaskortAbbrechen();
    EXPECT_FALSE(IsVaskortAbbrechen());
    EXPECT_TRUE(Punchen(aussen, Liste{}, Liste{}, ergebnis, fehler));
    EXPECT_EQ(ergebnis.GetCount(), 1);
}

// Regression: a cancel during the layer step used to hand out partial
// layers as a success.
TEST_F(VaskortExports, ACancelledLayerComputationHandsOutNothing) {
    const CSFloatVectArray aussen = RechteckRechts(0, 0, 100, 100);
    CListeKonturenMitLagen ergebnis;
    Liste linienAus;
    ErrorVaskort fehler;
    VaskortAbbrechen();
    StichlagenBerechnen(aussen, Liste{}, nullptr, false, kAbstand, ergebnis, linienAus, &fehler);
    EXPECT_TRUE(ergebnis.IsEmpty());
    EXPECT_TRUE(linienAus.IsEmpty());
    CSPArrayList lagen;
    // An entry put in beforehand shows that a cancelled call empties the list rather than just
    // adding nothing.
    lagen.AddTail(new CSPArray);
    StichlagenBerechnen(aussen, false, kAbstand, lagen, nullptr, &fehler);
    EXPECT_TRUE(lagen.IsEmpty());
    CVaskort worker(aussen, nullptr, nullptr, kToleranz, true, kAbstand, false, nullptr, nullptr);
    EXPECT_FALSE(worker.Punchen(CVaskort::SchrittLoecher));

    ResetVaskortAbbrechen();
    StichlagenBerechnen(aussen, Liste{}, nullptr, false, kAbstand, ergebnis, linienAus, &fehler);
    EXPECT_EQ(ergebnis.GetCount(), 1);
    EXPECT_EQ(linienAus.GetCount(), 1);
    // This is the worker that was built and stopped while the flag was set; a cancel does not
    // spoil it for a later run.
    EXPECT_TRUE(worker.Punchen(CVaskort::SchrittLoecher));
}

TEST_F(VaskortExports, CentreLinesAreTakenOnlyOnePerContour) {
    const CSFloatVectArray aussen = RechteckRechts(0, -100, 1000, 200);
    const CSFloatVectArray linie = Punkte({{100, 0}, {400, 0}});
    struct Case {
        const char* name;
        Liste linien;
        int punkte;  // of the centre line handed back; -1: one of its own
    };
    // There is one contour here, so a list of two lines does not match and is ignored as a whole.
    // The given line of two points comes back with three, and that count tells it apart from a
    // computed one.
    const Case cases[] = {
        {"one per contour", Liste{linie}, 3},
        {"one too many", Liste{linie, linie}, -1},
    };
    for (const Case& c : cases) {
        CListeKonturenMitLagen ergebnis;
        Liste linienAus;
        linienAus.AddTail(new CSFloatVectArray);  // kept: the list is appended to
        ErrorVaskort fehler;
        // The cases are const, so the cast relies on the export leaving the given list unchanged.
        StichlagenBerechnen(aussen, Liste{}, const_cast<Liste*>(&c.linien), true, kAbstand,
                            ergebnis, linienAus, &fehler);
        ASSERT_EQ(linienAus.GetCount(), 2) << c.name;
        if (c.punkte >= 0) {
            EXPECT_EQ(linienAus.GetAt(1)->GetSize(), c.punkte) << c.name;
        } else {
            // The layer search computes the centre line itself.
            EXPECT_GT(linienAus.GetAt(1)->GetSize(), 1) << c.name;
            EXPECT_NE(linienAus.GetAt(1)->GetSize(), 3) << c.name;
        }
    }
}

TEST_F(VaskortExports, CutExportsHandOutPointArrays) {
    CSFloatVectArray aussen;
    // The small rectangle must be gone afterwards: unlike the centre-line list above, this one is
    // replaced, not appended to.
    Liste weitere{RechteckRechts(0, 0, 1, 1)};
    ErrorVaskort fehler;
    const Liste figuren{RechteckRechts(2000, 0, 100, 100)};
    ASSERT_TRUE(SchnitteBerechnen(RechteckRechts(0, 0, 1000, 1000), figuren, Liste{}, kToleranz,
                                  true, false, aussen, weitere, &fehler));
    EXPECT_EQ(aussen.GetSize(), 5);
    ASSERT_EQ(weitere.GetCount(), 1);
    EXPECT_EQ(weitere.GetHead()->GetAt(0).x, 2000.0f);

    EXPECT_FALSE(SchnitteBerechnen(Acht(), figuren, Liste{}, kToleranz, true, false, aussen,
                                   weitere, &fehler));
    // Both outputs still hold the result of the successful call, so this shows that a failure
    // clears them.
    EXPECT_EQ(aussen.GetSize(), 0);
    EXPECT_TRUE(weitere.IsEmpty());
    ExpectFehler(fehler, VaskortFehler::Selbstschnitt, 0, 0);
}

TEST_F(VaskortExports, TheLayerFormComputesNothingForAFaultyContour) {
    CSPArrayList lagen;
    lagen.AddTail(new CSPArray);
    ErrorVaskort fehler;
    const Liste andere{RechteckRechts(200, 0, 10, 10)};
    StichlagenBerechnen(Acht(), false, kAbstand, lagen, const_cast<Liste*>(&andere), &fehler);
    EXPECT_TRUE(lagen.IsEmpty());
    ExpectFehler(fehler, VaskortFehler::Selbstschnitt, 0, 0);
}

TEST_F(VaskortExports, ATubeWithoutCentreLineIsPunched) {
    CListeKonturenMitLagen ergebnis;
    ErrorVaskort fehler;
    // The circles run in opposite directions and leave a wall 150 wide. How many pieces it is
    // split into is left open.
    EXPECT_TRUE(SchlauchVaskorten(Kreis(0, 0, 500, 24, true), Kreis(0, 0, 350, 24, false), nullptr,
                                  true, kToleranz, true, false, kAbstand, ergebnis, &fehler));
    EXPECT_GE(ergebnis.GetCount(), 1);
    ExpectFehler(fehler, 0, 0, 0);
}

TEST_F(VaskortExports, EightThreadsGiveWhatOneGives) {
    const CSFloatVectArray aussen = Kreis(0, 0, 1500, 40, true);
    const Liste figuren{RechteckRechts(2000, 0, 300, 900)};
    const Liste loecher{Kreis(-400, 0, 200, 16, false), Kreis(500, 300, 150, 16, false)};
    CListeKonturenMitLagen seriell;
    ErrorVaskort fehler;
    ASSERT_TRUE(Punchen(aussen, figuren, loecher, seriell, fehler));
    const std::vector<BYTE> erwartet = Bytes(seriell);

    // Sized before the threads start, so each thread writes its own element without a lock and
    // nothing is reallocated meanwhile. A thread whose calls all fail leaves its element empty and
    // so fails the comparison.
    std::vector<std::vector<BYTE>> ergebnisse(8);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        // The index is captured by value because the loop goes on changing it. The inputs are
        // shared by reference and outlive the threads, which are joined below.
        threads.emplace_back([&, i] {
            for (int k = 0; k < 5; ++k) {
                CListeKonturenMitLagen ergebnis;
                ErrorVaskort f;
                if (Punchen(aussen, figuren, loecher, ergebnis, f)) {
                    ergebnisse[i] = Bytes(ergebnis);
                }
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(ergebnisse[i], erwartet) << i;
    }
}
