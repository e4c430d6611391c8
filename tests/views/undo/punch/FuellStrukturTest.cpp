// The complex fill's structure lines as commands: a stitch-direction line
// undone by deleting it, cut lines and calculations by copies of the fill.

#include <gtest/gtest.h>

#include "../../../document/DocumentUmgebung.h"
#include "PunchDesign.h"
#include "model/ObjektTyp.h"
#include "model/outline/OutlineObject.h"
#include "views/undo/punch/FuellStrukturCommand.h"
#include "views/undo/punch/PunktEinfuegenCommand.h"
#include "views/undo/punch/PunktVerschiebenCommand.h"

namespace {

using punch_test::PunchDesign;

// Puts structure lines on the fill of a sample design and checks what undo and redo make of them.
// SetUp builds the pattern and selects its outline object, so a test starts with a current fill.
// The tests set the mode with SetStichlagenModus before a line command, run the command through
// Fuehre and compare snapshots taken with Nimm around Undo and Redo. The fill pointer belongs to
// the design and must not be used after TearDown resets it.
class FuellStrukturTest : public DocumentUmgebung {
protected:
    void SetUp() override {
        DocumentUmgebung::SetUp();
        d = std::make_unique<PunchDesign>();
        d->BaueMuster();
        fill = dynamic_cast<COutlineObject*>(d->Waehle(d->ObjektDerArt(kObjektOutline), 0));
        ASSERT_NE(fill, nullptr);
    }
    void TearDown() override {
        d.reset();
        DocumentUmgebung::TearDown();
    }
    std::unique_ptr<PunchDesign> d;
    COutlineObject* fill = nullptr;
};

// Two lines are added so that the undo has to pick the right one: the count goes from eine to eine
// + 1 and back to eine, not to zero. Reading through fill after the undo works because this undo
// deletes a line and keeps the fill object itself.
TEST_F(FuellStrukturTest, StitchLayerUndoneDeletesExactlyTheLineAdded) {
    d->k().SetStichlagenModus(kModusStichlagen, FALSE);
    ASSERT_TRUE(d->Fuehre(new StichlagenCommand(CFloatVect(130, 30), CFloatVect(210, 30), 0)));
    const int eine = fill->GetStichlagekurvenAnzahl();
    ASSERT_TRUE(d->Fuehre(new StichlagenCommand(CFloatVect(130, 15), CFloatVect(210, 15), 0)));
    ASSERT_EQ(fill->GetStichlagekurvenAnzahl(), eine + 1);
    const auto zwei = d->Nimm();
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(fill->GetStichlagekurvenAnzahl(), eine);
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->Nimm(), zwei);
}

// Deleting the point again would leave the curves re-anchored: the fill
// comes back whole.
TEST_F(FuellStrukturTest, PointInsertedIntoAFillWithStitchLayersUndoesExactly) {
    d->k().SetStichlagenModus(kModusStichlagen, FALSE);
    ASSERT_TRUE(d->Fuehre(new StichlagenCommand(CFloatVect(130, 30), CFloatVect(210, 30), 0)));
    // The structure line needs its own mode, the contour point the point mode, so the mode is
    // switched back and the outline selected again before the snapshot.
    d->k().SetStichlagenModus(kModusPunkte, FALSE);
    d->Waehle(d->ObjektDerArt(kObjektOutline), 1);
    const auto vorher = d->Nimm();
    ASSERT_TRUE(d->Fuehre(new PunktEinfuegenCommand(CFloatVect(205, 30))));
    const auto nachher = d->Nimm();
    EXPECT_NE(nachher, vorher);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm(), vorher);
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->Nimm(), nachher);
}

TEST_F(FuellStrukturTest, StitchLayerOutsideItsLevelIsRefused) {
    // With the point mode set the command must be refused, and the failing Undo shows that a
    // refused command leaves no entry in the history.
    d->k().SetStichlagenModus(kModusPunkte, FALSE);
    EXPECT_FALSE(d->Fuehre(new StichlagenCommand(CFloatVect(150, 10), CFloatVect(190, 50), 0)));
    EXPECT_FALSE(d->Undo());
}

TEST_F(FuellStrukturTest, CutLineUndoneGivesBackTheFillExactly) {
    d->k().SetStichlagenModus(kModusSchnitte, FALSE);
    const auto vorher = d->Nimm();
    ASSERT_TRUE(d->Fuehre(new KonturschnittCommand(CFloatVect(170, -10), CFloatVect(170, 70))));
    const auto nachher = d->Nimm();
    // Without this check a cut that changed nothing would also pass the undo and redo comparisons.
    EXPECT_NE(nachher, vorher);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm(), vorher);
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->Nimm(), nachher);
}

// A cut moved twice is not the cut moved once: the redo puts back the
// block as the move left it.
TEST_F(FuellStrukturTest, MovedCutHandleRedoneGivesTheBlockTheMoveLeft) {
    d->k().SetStichlagenModus(kModusSchnitte, FALSE);
    ASSERT_TRUE(d->Fuehre(new KonturschnittCommand(CFloatVect(170, -10), CFloatVect(170, 70))));
    auto* befehl = new PunktVerschiebenBausteinCommand(CFloatVect(175, 70));
    ASSERT_TRUE(d->Fuehre(befehl));
    // Shows that the move began in cut mode, so the point it took hold of is the cut's end at
    // (170, 70), shifted by 5 in x.
    ASSERT_EQ(befehl->GetVorher().m_nStichlagenModus, kModusSchnitte);
    const auto nachher = d->Nimm();
    ASSERT_TRUE(d->Undo());
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->Nimm(), nachher);
}

// The sample fill has no automatic interlock, which the first assertion secures; both values of
// the flag must then be refused.
TEST_F(FuellStrukturTest, InterlockAutomaticOnHandDrawnLinesFailsInBothVariants) {
    ASSERT_FALSE(fill->IsVerzahnungsAutomatik());
    EXPECT_FALSE(d->Fuehre(new VerzahnungAutomatikCommand(TRUE)));
    EXPECT_FALSE(d->Fuehre(new VerzahnungAutomatikCommand(FALSE)));
    EXPECT_EQ(VerzahnungAutomatikCommand(TRUE).GetName(),
              CString("Verzahnungslinienautomatik entfernen"));
}

TEST_F(FuellStrukturTest, ParallelInterlockNeedsALineAndADistanceAboveOne) {
    // 1.0 and -0.5 break the rule for the distance; 1.5 meets it and still fails, because no
    // interlock line is there to be copied.
    for (double abstand : {1.0, -0.5, 1.5}) {
        EXPECT_FALSE(d->Fuehre(new ParalleleVerzahnungCommand(abstand))) << abstand;
    }
}

}  // namespace
