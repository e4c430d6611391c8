// Entering, deleting and carrying out cut lines on a 150 x 100 mm rectangle
// with three square holes (straight edges only, so that nodes inserted on a
// line change no shape): the filled area never changes, the rebuilt list
// holds one sound record per cut.

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/TypedArrays.h"
#include "model/outline/schnitte/SchnittFuellungen.h"

using namespace outline_test;

namespace {

// Left edges of the holes, each 200 wide and 400..600 high, so the centres lie at x + 100: 300,
// 750 and 1200. Ten units are one millimetre.
constexpr float kLochX[] = {200, 650, 1100};

// The tests compare against the area measured before the first cut. A slit runs up and back over
// the same points, so its two runs cancel in the area sum: (300, 0) to (300, 400) adds 120000 and
// the way back takes it off.
class SchnittEdit : public ::testing::Test {
protected:
    void SetUp() override {
        SetzePunkte(fill.GetAussenkurve(), {{0, 0}, {1500, 0}, {1500, 1000}, {0, 1000}, {0, 0}});
        for (float x : kLochX) {
            auto* loch = new CSFloatVectArray();
            SetzePunkte(*loch, {{x, 400}, {x + 200, 400}, {x + 200, 600}, {x, 600}, {x, 400}});
            fill.GetLochkurven().AddTail(loch);
        }
        fill.SetKonturenClosed(1);
        flaeche = Flaeche(fill);
        // 1500000 - 120000 = 1380000. A wrong start value would make the later area checks
        // meaningless, so the failure is fatal here and the test body does not run.
        ASSERT_DOUBLE_EQ(flaeche, 1500.0 * 1000.0 - 3 * 200.0 * 200.0);
    }

    // Every record two-sided, one edge each way with exactly equal points.
    void PruefeListe(int erwartet) {
        // Rebuilding first means that the count below comes from what the contours carry, not from
        // a list left over from the last edit.
        fill.UpdateSchnittListe();
        ASSERT_EQ(fill.GetSchnittAnzahl(), erwartet);
        // Cut numbers start at 1. A failed ASSERT leaves only this helper, so the calling test
        // still goes on.
        for (int n = 1; n <= erwartet; ++n) {
            CSchnitt* s = fill.GetSchnitt(n);
            ASSERT_EQ(s->GetHinweg().GetSize(), 1) << n;
            ASSERT_EQ(s->GetRueckweg().GetSize(), 1) << n;
            EXPECT_TRUE(s->GetHinweg().ElementAt(0).IsReversedEdge(s->GetRueckweg().ElementAt(0))) << n;
        }
        // A joined hole is no longer subtracted on its own; it lowers the sum only if the merged
        // contour walks round it clockwise. Walked the other way, it would add its 40000.
        EXPECT_NEAR(Flaeche(fill), flaeche, 1e-6);
    }

    // The number is returned even when the entry fails, because EXPECT_TRUE does not stop the
    // test.
    int16_t Eingeben(CFloatVect a, CFloatVect b) {
        int16_t nummer = 0;
        EXPECT_TRUE(fill.SchnittEingeben(a, b, nummer));
        return nummer;
    }

    bool KeineMarken() {
        // The bound is inclusive: index 0 plus one index for each secondary contour, so an
        // undivided fill is still looked at once.
        for (int k = 0; k <= int(fill.GetNebenkonturen().GetCount()); ++k) {
            const CSFloatVectArray* kontur = fill.GetKonturByIndex(int16_t(k));
            for (int i = 0; i < kontur->GetSize(); ++i) {
                if ((kontur->GetAt(i).kind & SchnittMarke::Alle) != 0) {
                    return false;
                }
            }
        }
        return true;
    }

    COutlineObject fill;
    double flaeche = 0.0;
};

}  // namespace

TEST_F(SchnittEdit, SegmentFromOutsideIntoAHoleJoinsIt) {
    // The segment starts below the fill and ends in the middle of the first hole. Only the stretch
    // between the bottom edge and the hole's lower edge, (300, 0) to (300, 400), becomes the cut.
    const int16_t n = Eingeben({300, -100}, {300, 500});
    EXPECT_EQ(n, 1);
    // The joined hole leaves the hole list and its points move into the outer contour: 5 points
    // become 13, as (300, 0) and (300, 400) each occur twice beside the hole's four corners.
    EXPECT_EQ(fill.GetLochkurven().GetCount(), 2);
    // The hole's four corners, its closing point again and the two copies
    // of the junction points.
    EXPECT_EQ(fill.GetAussenkurve().GetSize(), 5 + 2 + 5 + 1);
    EXPECT_TRUE(fill.HasLagenListen());
    PruefeListe(1);
    CSchnitt* s = fill.GetSchnitt(1);
    EXPECT_EQ(s->GetStartPoint(), CFloatVect(300, 0));
    EXPECT_EQ(s->GetEndPoint(), CFloatVect(300, 400));
}

// The cuts go in from left to right, the way the outer contour runs along its bottom edge. Order
// of entry and order on the contour therefore give the same numbers.
TEST_F(SchnittEdit, EveryHoleJoinedInTurnKeepsTheArea) {
    for (int i = 0; i < 3; ++i) {
        const float x = kLochX[i] + 100;
        EXPECT_EQ(Eingeben({x, -100}, {x, 500}), i + 1) << i;
        PruefeListe(i + 1);
    }
    EXPECT_TRUE(fill.GetLochkurven().IsEmpty());
}

// At y = 800 the segment passes above the holes, which end at 600, and meets only the left and
// right edges. Two contour points joined in this way split the contour instead of taking in a
// hole.
TEST_F(SchnittEdit, SegmentAcrossTheAreaDividesIt) {
    const int16_t n = Eingeben({-100, 800}, {1600, 800});
    EXPECT_EQ(n, 1);
    ASSERT_EQ(fill.GetNebenkonturen().GetCount(), 1);
    // One list for each of the two pieces.
    EXPECT_EQ(fill.GetLagenListen().GetCount(), 2);
    PruefeListe(1);
    // Both pieces carry the shared edge, reversed.
    CSchnitt* s = fill.GetSchnitt(1);
    // At a slit to a hole both runs belong to one contour; here the two sides lie on different
    // ones.
    EXPECT_NE(s->GetHinweg().ElementAt(0).GetKontur(), s->GetRueckweg().ElementAt(0).GetKontur());
    // The pieces measure 1500 x 800 and 1500 x 200. The holes are still in their own list and do
    // not count here.
    EXPECT_NEAR(KonturFlaeche(fill.GetAussenkurve()) + KonturFlaeche(*fill.GetNebenkonturen().GetHead()),
                1500.0 * 1000.0, 1e-6);
}

TEST_F(SchnittEdit, NothingInsertedWithDirectionLinesOrWithoutAnInsideStretch) {
    int16_t n = 0;
    // Both ends and all between them lie outside the fill, so there is no stretch to cut and the
    // number comes back as -1.
    EXPECT_FALSE(fill.SchnittEingeben({-100, -100}, {-50, -50}, n));
    EXPECT_EQ(n, -1);
    // Even an empty direction line blocks the entry. The segment tried next is the one that joins
    // a hole in the first test.
    fill.GetLagelinien().AddTail(new CSFloatVectArray());
    EXPECT_FALSE(fill.KannSchnitteEingeben());
    EXPECT_FALSE(fill.SchnittEingeben({300, -100}, {300, 500}, n));
    EXPECT_EQ(n, -1);
    EXPECT_EQ(fill.GetLochkurven().GetCount(), 3);
}

TEST_F(SchnittEdit, DeletingCutsRestoresHolesAndContours) {
    Eingeben({300, -100}, {300, 500});
    Eingeben({-100, 800}, {1600, 800});
    PruefeListe(2);
    // The number is both input and output: after a deletion it names a cut that still exists, or 0
    // when none is left, so it can go straight into the next call.
    int16_t nummer = 2;
    bool geaendert = false;
    // Reset because entering the cuts was an edit too; the check below must see the flag set by
    // the deletion.
    fill.SetModified(0);
    ASSERT_TRUE(fill.LoescheSchnitt(nummer, geaendert, true));
    EXPECT_TRUE(geaendert);
    EXPECT_EQ(nummer, 1);  // clamped to the count
    EXPECT_NE(fill.IsModified(), 0);
    PruefeListe(1);
    ASSERT_TRUE(fill.LoescheSchnitt(nummer, geaendert, true));
    EXPECT_EQ(nummer, 0);
    PruefeListe(0);
    EXPECT_EQ(fill.GetLochkurven().GetCount(), 3);
    EXPECT_TRUE(fill.GetNebenkonturen().IsEmpty());
    // The nodes the cuts inserted are gone again.
    EXPECT_EQ(fill.GetAussenkurve().GetSize(), 5);
    // With no cuts left the number is 0. The call fails and also sets geaendert back to false,
    // which the last deletion had left true.
    EXPECT_FALSE(fill.LoescheSchnitt(nummer, geaendert, true));
    EXPECT_FALSE(geaendert);
}

TEST_F(SchnittEdit, DeletingAllWithRenumberingAndClearedMarks) {
    // The dividing cut comes first, so the two slits are entered into a fill that already consists
    // of two contours.
    Eingeben({-100, 800}, {1600, 800});
    Eingeben({300, -100}, {300, 500});
    Eingeben({750, -100}, {750, 500});
    PruefeListe(3);
    CShortArray nummern;
    bool geaendert = false;
    EXPECT_TRUE(fill.LoescheAlleSchnitte(&geaendert, true, &nummern, true));
    EXPECT_TRUE(geaendert);
    PruefeListe(0);
    EXPECT_EQ(fill.GetFehlerCode(), 0);
    EXPECT_TRUE(KeineMarken());
    // Two contours existed before the call, so there are two entries, each giving the contour's
    // index afterwards.
    ASSERT_EQ(nummern.GetSize(), 2);
    EXPECT_EQ(nummern.GetAt(0), 0);
    EXPECT_EQ(nummern.GetAt(1), 0);  // merged into the outer contour
    EXPECT_EQ(fill.GetLochkurven().GetCount(), 3);
}

// Carrying out a cut leaves its slit in the contour as ordinary edges, unlike deleting, which
// takes the nodes out and gives the hole back.
TEST_F(SchnittEdit, CarryingOutKeepsEveryPointAndDropsTheCut) {
    Eingeben({300, -100}, {300, 500});
    Eingeben({750, -100}, {750, 500});
    const int punkte = fill.GetAussenkurve().GetSize();
    ASSERT_TRUE(fill.SchnittDurchfuehren(1));
    EXPECT_EQ(fill.GetAussenkurve().GetSize(), punkte);
    EXPECT_EQ(fill.GetSchnittAnzahl(), 1);
    // If only the list entry had gone and the marks had stayed, this rebuild would find the cut
    // again and count 2.
    fill.UpdateSchnittListe();
    EXPECT_EQ(fill.GetSchnittAnzahl(), 1);
    EXPECT_NEAR(Flaeche(fill), flaeche, 1e-6);
    EXPECT_FALSE(fill.SchnittDurchfuehren(5));
}

// The copy is taken before the first cut, so both objects start from equal contours. Points are
// compared exactly and the kinds, marks included, separately.
TEST_F(SchnittEdit, SameInputTwiceGivesTheSameContours) {
    COutlineObject zweite;
    zweite.CopyFrom(&fill);
    for (COutlineObject* f : {&fill, &zweite}) {
        int16_t n = 0;
        f->SchnittEingeben({300, -100}, {300, 500}, n);
        f->SchnittEingeben({-100, 800}, {1600, 800}, n);
    }
    ASSERT_EQ(fill.GetAussenkurve().GetSize(), zweite.GetAussenkurve().GetSize());
    for (int i = 0; i < fill.GetAussenkurve().GetSize(); ++i) {
        EXPECT_EQ(CFloatVect(fill.GetAussenkurve().GetAt(i)), CFloatVect(zweite.GetAussenkurve().GetAt(i)));
        EXPECT_EQ(fill.GetAussenkurve().GetAt(i).kind, zweite.GetAussenkurve().GetAt(i).kind);
    }
}

TEST(SchnittEditSechzehn, EverySixteenthHoleJoinedFromBelowOrFromTheHoleBelow) {
    COutlineObject fill;
    SechzehnLoecher(fill);
    const double vorher = Flaeche(fill);
    for (int i = 0; i < kLochReihen; ++i) {
        // Going upwards in each column matters: for j > 0 the segment starts in the hole below,
        // which has by then been joined. Hole (0, 1) is reached along x = 650 from y = 720 to
        // 1080.
        for (int j = 0; j < kLochReihen; ++j) {
            EXPECT_GT(VerbindeLoch(fill, i, j), 0) << i << " " << j;
        }
    }
    EXPECT_TRUE(fill.GetLochkurven().IsEmpty());
    // Read without a rebuild, so entering a cut must itself keep the list up to date.
    EXPECT_EQ(fill.GetSchnittAnzahl(), kLochReihen * kLochReihen);
    EXPECT_NEAR(Flaeche(fill), vorher, 1e-3);
    // Every cut deleted again gives the holes back.
    EXPECT_TRUE(fill.LoescheAlleSchnitte(nullptr, true, nullptr, true));
    EXPECT_EQ(fill.GetLochkurven().GetCount(), kLochReihen * kLochReihen);
    EXPECT_EQ(fill.GetAussenkurve().GetSize(), 5);
    EXPECT_NEAR(Flaeche(fill), vorher, 1e-3);
}

TEST(SchnittTreffer, AHoleTouchedFromOutsideWithinTheToleranceIsAHit) {
    // A round hole of radius 100 whose top the segment passes 1.0 (or 3.0)
    // above: only the side outside the hole is the fill's, and only the
    // nearer pass lies within the tolerance of a 100 long segment.
    COutlineObject fill;
    CSFloatVectArray kreis;
    for (int i = 0; i <= 16; ++i) {
        // The modulo gives the last point the angle 0 again, so it equals the first exactly and
        // the circle is closed without a rounding gap.
        const double w = 2.0 * M_PI * (i % 16) / 16.0;
        kreis.Add(CSFloatVect(float(100.0 * std::cos(w)), float(100.0 * std::sin(w)), PointKind::Curved));
    }
    struct Fall {
        float y;
        int side;
        int treffer;
    } faelle[] = {{101.0f, 1, 1}, {101.0f, 0, 0}, {103.0f, 1, 0}};
    for (const Fall& f : faelle) {
        CXSplineLineArray rein;
        CXSplineLineArray raus;
        fill.FindeSchnittTreffer(&kreis, {-50, f.y}, {50, f.y}, rein, raus, f.side);
        // The sum is tested because a touch may be reported as an entry or as an exit.
        EXPECT_EQ(rein.GetSize() + raus.GetSize(), f.treffer) << f.y << " " << f.side;
        for (int k = 0; k < raus.GetSize(); ++k) {
            EXPECT_TRUE(raus.GetAt(k).point.IsNear(CFloatVect(0, 100), 2.0));
        }
    }
}
