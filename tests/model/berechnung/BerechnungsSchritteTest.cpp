// The steps the calculating objects share around their library call.

#include <gtest/gtest.h>

#include "model/ModelUmgebung.h"
#include "model/berechnung/BerechnungsSchritte.h"
#include "model/berechnung/RechenFakes.h"
#include "model/berechnung/StructAnfang.h"
#include "platform/ui/Cursor.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/RunningStructs.h"

namespace {

// There are two independent reasons to skip: stitches that are already calculated, and a hand
// edit. A fresh object has neither and is calculated.
TEST(BerechnungUeberspringen, HandEditedOrCalculatedStitchesAreLeftAlone) {
    RechenObjekt object;
    EXPECT_FALSE(BerechnungUeberspringen(object));
    object.m_berechnet = TRUE;
    EXPECT_TRUE(BerechnungUeberspringen(object));
    object.m_berechnet = FALSE;
    object.SetStichStatus(1);
    // The hand edit also switched the calculated flag off; it still skips.
    EXPECT_TRUE(BerechnungUeberspringen(object));
}

TEST(CBerechnungsWarten, ShowsTheWaitCursorForItsLifetimeAndStepsWhenAsked) {
    // Show fails without a display, so this must be installed first. Being declared before the
    // dialog it is also destroyed after it, and is still there when the dialog goes.
    ZaehlAnzeige anzeige;
    CBitteWartenDlg dialog;
    // Needed for the dot count: a step while no dialog is shown is ignored, so kMitPunkt would
    // have no effect.
    ASSERT_TRUE(dialog.Show());
    const int before = ui::WaitCursorCount();
    {
        // The inner block ends the object's lifetime, and its destructor must give the cursor
        // count back.
        CBerechnungsWarten warten(CBerechnungsWarten::kOhnePunkt);
        EXPECT_EQ(ui::WaitCursorCount(), before + 1);
    }
    EXPECT_EQ(ui::WaitCursorCount(), before);
    EXPECT_EQ(anzeige.m_punkte, 0);
    { CBerechnungsWarten warten(CBerechnungsWarten::kMitPunkt); }
    EXPECT_EQ(anzeige.m_punkte, 1);
}

// A nested calculation may show the dialog again without knowing that it is open. The inner Show
// returns FALSE and becomes a dot, and the inner Hide returns FALSE and closes nothing.
TEST(CBitteWartenDlg, OnlyTheOpeningInstanceClosesAndNestedShowsStep) {
    ZaehlAnzeige anzeige;
    CBitteWartenDlg::Step();  // nothing shown: no dot
    EXPECT_EQ(anzeige.m_punkte, 0);
    CBitteWartenDlg outer;
    EXPECT_TRUE(outer.Show());
    {
        CBitteWartenDlg inner;
        EXPECT_FALSE(inner.Show());
        EXPECT_EQ(anzeige.m_punkte, 1);
        EXPECT_FALSE(inner.Hide());
    }
    // The inner dialog has also been destroyed by now, so its destructor did not close the window
    // either.
    EXPECT_EQ(anzeige.m_geschlossen, 0);
    CBitteWartenDlg::Step();
    EXPECT_EQ(anzeige.m_punkte, 2);
    EXPECT_TRUE(outer.Hide());
    // A second Hide is harmless: it returns FALSE, and the close count below stays at 1.
    EXPECT_FALSE(outer.Hide());
    EXPECT_EQ(anzeige.m_geoeffnet, 1);
    EXPECT_EQ(anzeige.m_geschlossen, 1);
}

// Relies on no display being installed, which holds because ZaehlAnzeige puts the previous one
// back in its destructor.
TEST(CBitteWartenDlg, WithoutADisplayNothingIsShown) {
    CBitteWartenDlg dialog;
    EXPECT_FALSE(dialog.Show());
    CBitteWartenDlg::Step();
    EXPECT_FALSE(dialog.Hide());
}

// The steps are 30 and about 11.2 long, so the longest stitch is index 1. With Ohne the lengths
// are not computed and the index stays 0; with Mit it becomes 1.
TEST(BerechnungErfolgreich, MarksCalculatedGeneratedAndTieOffDue) {
    RechenObjekt object;
    object.SetzeStiche({{0, 0, 0}, {30, 0, 0}, {35, 10, 0}});
    // Simulates an earlier hand edit, which also clears the calculated flag. Success must undo
    // both, or BerechnungUeberspringen would go on skipping the object.
    object.SetStichStatus(1);
    BerechnungErfolgreich(object, StichLaengen::Ohne);
    EXPECT_TRUE(object.IsCalculated());
    EXPECT_EQ(object.GetStichStatus(), 0);
    EXPECT_EQ(object.IsVerstickenFaellig(), 1);
    EXPECT_EQ(object.GetExtentMax(), CFloatVect(35, 10));
    EXPECT_EQ(object.GetLaengsterStich(nullptr), 0);
    BerechnungErfolgreich(object, StichLaengen::Mit);
    EXPECT_EQ(object.GetLaengsterStich(nullptr), 1);
}

// A running object between the block's generated tie-in and its generated
// connection onwards, with both change bytes set.
struct BlockMitVerbindungen {
    BlockMitVerbindungen() {
        auto* tieIn = new CStichObject();
        tieIn->SetVerbindungsBit(ObjektFlag::StartVerbindung, TRUE);
        auto* onwards = new CStichObject();
        onwards->SetVerbindungsBit(ObjektFlag::NaechsteVerbindung, TRUE);
        // The block's list takes over all three objects and deletes them in the block's
        // destructor; the object member is only a view into that list.
        object = new RechenObjekt();
        // Setting start and end offset is what marks them as changed; the first test below asserts
        // both marks before relying on them.
        object->SetStartpunkt(CFloatVect(100, 0));
        object->SetEndOffset(CFloatVect(50, 0));
        block.m_list.AddTail(tieIn);
        block.m_list.AddTail(object);
        block.m_list.AddTail(onwards);
    }
    // Tie-off limit 20 and trim limit 40.
    FakeBaustein block{20, 40};
    RechenObjekt* object;
};

TEST(BausteinFolgen, RebuildTheGeneratedConnectionsAroundAChangedObject) {
    BlockMitVerbindungen b;
    ASSERT_TRUE(b.object->IsStartVerschoben());
    ASSERT_TRUE(b.object->IsEndGeaendert());
    BausteinFolgenAusfuehren(*b.object, &b.block, BausteinFolgen::MitVerbindungen);
    // Each side is asked first with 0 and then with 1, and the tie-in before the object comes
    // before the connection after it.
    EXPECT_EQ(b.block.m_log, (std::vector<std::string>{"TieIn(0)", "TieIn(1)", "ConnectTo(0)",
                                                       "ConnectTo(1)"}));
    EXPECT_TRUE(b.block.m_functionListGiven);
    // The change bytes are the caller's to clear.
    EXPECT_TRUE(b.object->IsStartVerschoben());
}

// The neighbours are generated connections and both change bytes are set, yet the log stays empty:
// the NurVerstich choice alone suppresses the rebuild.
TEST(BausteinFolgen, SatinRunsOnlyTheTieOff) {
    BlockMitVerbindungen b;
    // Steps of 10 stay below both limits of the block; the step from 30 to 90 is 60 long, above
    // both, and ends on a stitch with the trim flag 0x0800.
    b.object->SetzeStiche({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {90, 0, 0x0800},
                           {100, 0, 0}, {110, 0, 0}});
    b.object->SetVerstickenFaellig(1);
    BausteinFolgenAusfuehren(*b.object, &b.block, BausteinFolgen::NurVerstich);
    EXPECT_TRUE(b.block.m_log.empty());
    EXPECT_EQ(b.object->IsVerstickenFaellig(), 0);
    // Checks only that tie-off stitches were added to the seven, not how many.
    EXPECT_GT(b.object->GetStichAnzahl(), 7);
}

// The flag must fit the side. The predecessor has lost its tie-in flag, and the successor carries
// the tie-in flag instead of the connection flag, so neither is rebuilt although the object has
// changed.
TEST(BausteinFolgen, NeighboursThatAreNotGeneratedConnectionsStay) {
    BlockMitVerbindungen b;
    static_cast<CStichObject*>(b.block.m_list.GetHead())
        ->SetVerbindungsBit(ObjektFlag::StartVerbindung, FALSE);
    static_cast<CStichObject*>(b.block.m_list.GetTail())
        ->SetVerbindungsBit(ObjektFlag::StartVerbindung, TRUE);
    static_cast<CStichObject*>(b.block.m_list.GetTail())
        ->SetVerbindungsBit(ObjektFlag::NaechsteVerbindung, FALSE);
    BausteinFolgenAusfuehren(*b.object, &b.block, BausteinFolgen::MitVerbindungen);
    EXPECT_TRUE(b.block.m_log.empty());
}

TEST(BausteinFolgen, UnchangedObjectLeavesTheConnections) {
    BlockMitVerbindungen b;
    // Clears both change bytes. The neighbours are still generated connections, so this shows that
    // a rebuild also needs a changed object.
    b.object->ResetGeometrieAenderung();
    BausteinFolgenAusfuehren(*b.object, &b.block, BausteinFolgen::MitVerbindungen);
    EXPECT_TRUE(b.block.m_log.empty());
}

// A null block is allowed. The tie-off limits come from the block, so without one nothing is added
// and the due mark stays set.
TEST(BausteinFolgen, WithoutABlockNothingHappens) {
    RechenObjekt object;
    object.SetzeStiche({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {90, 0, 0x0800}});
    object.SetVerstickenFaellig(1);
    BausteinFolgenAusfuehren(object, nullptr, BausteinFolgen::MitVerbindungen);
    EXPECT_EQ(object.IsVerstickenFaellig(), 1);
    EXPECT_EQ(object.GetStichAnzahl(), 5);
}

class StructAnfangTest : public ModelUmgebung {};

TEST_F(StructAnfangTest, HeadTakesStartEndOffsetAndTheMinimumStitch) {
    // Has to come before the first read of the minimum stitch, which is cached; a value read
    // earlier would hide the 7.
    WriteProfileString("Einstellungen", "MinimalerStich", "7");
    CStichObject object;
    object.SetStartpunkt(CFloatVect(12.5, -3));
    object.SetEndOffset(CFloatVect(40, 2));
    RunningStruct running;
    StructAnfang(object, running);
    EXPECT_EQ(running.m_StartPunkt, CFloatVect(12.5, -3));
    // The end stays an offset from the start: (40, 2), not the absolute (52.5, -1).
    EXPECT_EQ(running.m_EndPunkt, CFloatVect(40, 2));
    EXPECT_EQ(running.m_MinimalerStich, 7);
    SegmentStruct segment;
    // A marker value: StructStartpunkt fills only the points and must leave it at 1, while
    // StructAnfang replaces it with 7.
    segment.m_MinimalerStich = 1;
    StructStartpunkt(object, segment);
    EXPECT_EQ(segment.m_EndPunkt, CFloatVect(40, 2));
    EXPECT_EQ(segment.m_MinimalerStich, 1);
    StructAnfang(object, segment);
    EXPECT_EQ(segment.m_StartPunkt, CFloatVect(12.5, -3));
    EXPECT_EQ(segment.m_MinimalerStich, 7);
}

}  // namespace
