// The tie-off at trims on a calculated object's stitches.

#include <gtest/gtest.h>

#include <vector>

#include "model/berechnung/RechenFakes.h"
#include "model/stichedit/Verstich.h"

namespace {

// A stitch of kind 0 carries no function, so a trim that has been dropped shows in the tests as
// kind 0 instead of T.
constexpr uint16_t T = StichFlag::Fadenschneiden;
// Tie-off limit 20, trim limit 40.
constexpr int kTieOff = 20;
// The moves under test are 10, 30 and 60 long, so each falls clearly below both limits, between
// them or above both. What happens at exactly 20 or 40 is not fixed by these tests.
constexpr int kTrim = 40;

// A straight run of stitches 10 apart along x from 0 to 40, a move of the
// given length to the trim stitch, then stitches 10 apart.
void LaufMitTrim(RechenObjekt& object, float move, int after = 3) {
    // The trim stitch ends up at index 5 and the object holds 6 + after stitches, 9 by default.
    // The indices and counts in the tests rest on this.
    std::vector<CSFloatVect> stitches;
    for (int i = 0; i <= 4; ++i) {
        stitches.emplace_back(10.0 * i, 0.0, 0);
    }
    const float landing = 40.0f + move;
    stitches.emplace_back(landing, 0.0, T);
    for (int i = 1; i <= after; ++i) {
        stitches.emplace_back(landing + 10.0 * i, 0.0, 0);
    }
    object.GetStiche().RemoveAll();
    for (const CSFloatVect& p : stitches) {
        object.GetStiche().Add(p);
    }
    // The function count has to follow the new stitches and the tie-off has to be due, because
    // ApplyVerstickGrenzen leaves the stitches alone if either is zero.
    object.UpdateFunktionsAnzahl();
    object.SetVerstickenFaellig(1);
}

// Reduces the stitches to their x values so that a whole run can be compared at once. A y other
// than 0 is reported with its index, and the list is still completed because EXPECT does not end
// the test.
std::vector<float> Xs(const CStichObject& object) {
    std::vector<float> xs;
    for (int i = 0; i < object.GetStichAnzahl(); ++i) {
        EXPECT_EQ(float(object.GetStiche()[i].y), 0.0f) << i;
        xs.push_back(object.GetStiche()[i].x);
    }
    return xs;
}

TEST(ApplyVerstickGrenzen, LongMoveKeepsItsTrimWithTieOffAndTieIn) {
    RechenObjekt object;
    LaufMitTrim(object, 60);
    EXPECT_TRUE(object.ApplyVerstickGrenzen(kTieOff, kTrim));
    // Back 10 and forward before the trim, 10 along the next move and back
    // after the landing.
    EXPECT_EQ(Xs(object), (std::vector<float>{0, 10, 20, 30, 40, 30, 40, 100, 110, 100, 110,
                                              120, 130}));
    // The two tie-off stitches go in before the trim and push it from index 5 to 7.
    EXPECT_EQ(object.GetStiche()[7].kind, T);
    EXPECT_EQ(object.GetFunktionsAnzahl(), 1);
    EXPECT_EQ(object.IsVerstickenFaellig(), 0);
    // The inserted stitches must be plain ones; a copied trim flag would add further trims.
    for (int i : {5, 6, 8, 9}) {
        EXPECT_EQ(object.GetStiche()[i].kind, 0) << i;
    }
}

TEST(ApplyVerstickGrenzen, MediumMoveLosesItsTrimButIsStillSecured) {
    RechenObjekt object;
    // 30 is over the tie-off limit but under the trim limit, so the same four stitches are added
    // and only the flag at index 7 goes.
    LaufMitTrim(object, 30);
    object.ApplyVerstickGrenzen(kTieOff, kTrim);
    EXPECT_EQ(Xs(object),
              (std::vector<float>{0, 10, 20, 30, 40, 30, 40, 70, 80, 70, 80, 90, 100}));
    EXPECT_EQ(object.GetStiche()[7].kind, 0);
    EXPECT_EQ(object.GetFunktionsAnzahl(), 0);
}

TEST(ApplyVerstickGrenzen, ShortMoveLosesItsTrimAndGetsNothing) {
    RechenObjekt object;
    LaufMitTrim(object, 10);
    object.ApplyVerstickGrenzen(kTieOff, kTrim);
    EXPECT_EQ(Xs(object), (std::vector<float>{0, 10, 20, 30, 40, 50, 60, 70, 80}));
    EXPECT_EQ(object.GetStiche()[5].kind, 0);
    EXPECT_EQ(object.GetFunktionsAnzahl(), 0);
}

TEST(ApplyVerstickGrenzen, TieInGoesTenAlongALongerMoveAndBack) {
    RechenObjekt object;
    // With no stitches after it, the landing at 100 is followed by a move of 25 to the stitch at
    // 125. The tie-in still goes just 10 along that move, to 110, and not to its end.
    LaufMitTrim(object, 60, 0);
    // The function count taken in LaufMitTrim stays right, as the stitches added here have kind 0.
    object.GetStiche().Add(CSFloatVect(125.0, 0.0, 0));
    object.GetStiche().Add(CSFloatVect(135.0, 0.0, 0));
    object.GetStiche().Add(CSFloatVect(145.0, 0.0, 0));
    object.ApplyVerstickGrenzen(kTieOff, kTrim);
    EXPECT_EQ(Xs(object), (std::vector<float>{0, 10, 20, 30, 40, 30, 40, 100, 110, 100, 125,
                                              135, 145}));
}

TEST(ApplyVerstickGrenzen, LandingAmongTheLastTwoStitchesGetsNoTieIn) {
    RechenObjekt object;
    // The landing is index 5 of 7 stitches. Only the tie-off before the trim is added, which makes
    // 9.
    LaufMitTrim(object, 60, 1);
    object.ApplyVerstickGrenzen(kTieOff, kTrim);
    EXPECT_EQ(Xs(object), (std::vector<float>{0, 10, 20, 30, 40, 30, 40, 100, 110}));
}

TEST(ApplyVerstickGrenzen, TrimOnStitchOneOrTwoGetsNoTieOffButATieIn) {
    for (int trimAt : {1, 2}) {
        RechenObjekt object;
        // Stitches 10 apart, except a move of 60 onto the trim stitch.
        std::vector<CSFloatVect> stitches;
        float x = 0;
        for (int i = 0; i < 5; ++i) {
            // For trimAt 1 the x values are 0, 60, 70, 80, 90; for trimAt 2 they are 0, 10, 70,
            // 80, 90.
            x += i == 0 ? 0 : (i == trimAt ? 60 : 10);
            stitches.emplace_back(x, 0.0, i == trimAt ? T : 0);
        }
        for (const CSFloatVect& p : stitches) {
            object.GetStiche().Add(p);
        }
        object.UpdateFunktionsAnzahl();
        object.SetVerstickenFaellig(1);
        object.ApplyVerstickGrenzen(kTieOff, kTrim);
        // Five stitches plus two for the tie-in. ASSERT ends the test on a wrong count, which
        // keeps the indices below within the list.
        ASSERT_EQ(object.GetStichAnzahl(), 7) << trimAt;
        EXPECT_EQ(object.GetStiche()[trimAt].kind, T) << trimAt;
        const float landing = object.GetStiche()[trimAt].x;
        EXPECT_FLOAT_EQ(float(object.GetStiche()[trimAt + 1].x), landing + 10) << trimAt;
        EXPECT_FLOAT_EQ(float(object.GetStiche()[trimAt + 2].x), landing) << trimAt;
    }
}

TEST(ApplyVerstickGrenzen, NothingWhileTheTieOffIsNotDueOrWithoutFunctions) {
    RechenObjekt object;
    LaufMitTrim(object, 60);
    object.SetVerstickenFaellig(0);
    object.ApplyVerstickGrenzen(kTieOff, kTrim);
    EXPECT_EQ(object.GetStichAnzahl(), 9);

    RechenObjekt plain;
    LaufMitTrim(plain, 60);
    // This removes the only function, so the count has to be taken again before the call.
    plain.GetStiche().ElementAt(5).kind = 0;
    plain.UpdateFunktionsAnzahl();
    plain.ApplyVerstickGrenzen(kTieOff, kTrim);
    EXPECT_EQ(plain.GetStichAnzahl(), 9);
    // Without functions the tie-off stays due.
    EXPECT_EQ(plain.IsVerstickenFaellig(), 1);
}

TEST(GetVerstichRichtungen, TooEarlyATrimHasNoDirection) {
    CSFloatVectArray stitches;
    for (int i = 0; i < 5; ++i) {
        stitches.Add(CSFloatVect(10.0 * i, 0.0, 0));
    }
    CFloatVect a;
    CFloatVect b;
    // The second argument is the index of the trim stitch; 3 is the first that yields directions,
    // which agrees with the absent tie-off for trims on stitch 1 or 2.
    EXPECT_FALSE(GetVerstichRichtungen(stitches, 2, &a, &b));
    EXPECT_TRUE(GetVerstichRichtungen(stitches, 3, &a, &b));
}

TEST(GetVerstichRichtungen, CornerGivesTheLastRunAndTheReversedRunBeforeIt) {
    // Up 3 x 10, then right 2 x 10, then the trim stitch.
    CSFloatVectArray stitches;
    for (const CFloatVect& p :
         {CFloatVect(0, 0), CFloatVect(0, 10), CFloatVect(0, 20), CFloatVect(0, 30),
          CFloatVect(10, 30), CFloatVect(20, 30), CFloatVect(90, 30)}) {
        stitches.Add(CSFloatVect(p, 0));
    }
    CFloatVect a;
    CFloatVect b;
    // b covers both moves to the right, from (0, 30) to (20, 30), but not the move of 70 onto the
    // trim stitch.
    ASSERT_TRUE(GetVerstichRichtungen(stitches, 6, &a, &b));
    // The first move is never gathered into the run before the last.
    EXPECT_EQ(b, CFloatVect(20, 0));
    // Without the first move the earlier run goes from (0, 10) to (0, 30). Reversed, that is (0,
    // -20) and not (0, -30).
    EXPECT_EQ(a, CFloatVect(0, -20));
}

TEST(GetVerstichRichtungen, SBendAimsBothAlongTheLastRun) {
    // A left bend of 30 degrees gathered into the run before the last, then
    // a right turn of 90 onto the last move: the turns have opposite signs.
    CSFloatVectArray stitches;
    // The gathered moves are (5, 8.66) at 60 degrees and (0, 10) at 90 degrees, each 10 long; the
    // last run is (5, 0) at 0 degrees.
    for (const CFloatVect& p :
         {CFloatVect(0, 0), CFloatVect(10, 0), CFloatVect(10, -10), CFloatVect(15, -1.34),
          CFloatVect(15, 8.66), CFloatVect(20, 8.66), CFloatVect(90, 8.66)}) {
        stitches.Add(CSFloatVect(p, 0));
    }
    CFloatVect a;
    CFloatVect b;
    ASSERT_TRUE(GetVerstichRichtungen(stitches, 6, &a, &b));
    EXPECT_EQ(b, CFloatVect(5, 0));
    // At a plain corner a would point back along the earlier run; here it has to equal b.
    EXPECT_EQ(a, b);
}

}  // namespace
