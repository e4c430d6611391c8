// The element setting commands: flags and forms undone by the old value,
// stitch settings by object copies or, without an element, by the
// snapshot's parameter set.

#include <gtest/gtest.h>

#include "../../../document/DocumentUmgebung.h"
#include "PunchDesign.h"
#include "model/ObjektTyp.h"
#include "views/undo/punch/BlockgrenzeCommand.h"
#include "views/undo/punch/ElementEinstellungCommand.h"

namespace {

using punch_test::PunchDesign;

using ElementEinstellungTest = punch_test::PunchMusterTest;

TEST_F(ElementEinstellungTest, NamesComeFromTheCommands) {
    EXPECT_EQ(PunchStichteilungCommand(32876).GetName(), CString("rhythmisch"));
    EXPECT_EQ(RandartCommand(32880).GetName(), CString("einseitig"));
    EXPECT_EQ(EckeCommand(TRUE).GetName(), CString("Ecke"));
    EXPECT_TRUE(EingabeArtCommand(kEingabeLinie).GetName().IsEmpty());
}

// Undone by the inverse flag, "Ecke" on a point that already was a corner
// would clear the user's corner.
TEST_F(ElementEinstellungTest, CornerUndoKeepsACornerThatWasThereBefore) {
    d->Waehle(d->ObjektDerArt(kObjektOutline), 1);
    d->k().SetEcke(TRUE);
    ASSERT_TRUE(d->k().GetEcke());
    const auto vorher = d->Nimm();
    ASSERT_TRUE(d->Fuehre(new EckeCommand(TRUE)));
    ASSERT_TRUE(d->Undo());
    EXPECT_TRUE(d->k().GetEcke());
    EXPECT_EQ(d->Nimm(), vorher);
}

TEST_F(ElementEinstellungTest, CornerSetAndUndoneIsNoCornerAgain) {
    d->Waehle(d->ObjektDerArt(kObjektOutline), 1);
    d->k().SetEcke(FALSE);
    ASSERT_TRUE(d->Fuehre(new EckeCommand(TRUE)));
    EXPECT_TRUE(d->k().GetEcke());
    ASSERT_TRUE(d->Undo());
    EXPECT_FALSE(d->k().GetEcke());
    ASSERT_TRUE(d->Redo());
    EXPECT_TRUE(d->k().GetEcke());
}

// Setting the flag also marks the object for recalculation (and a fill
// re-anchors its layers): setting the flag back left the object changed.
TEST_F(ElementEinstellungTest, CornerUndoGivesBackTheObjectAsItWas) {
    for (int art : {kObjektSegment, kObjektOutline}) {
        d->Waehle(d->ObjektDerArt(art), 1);
        const auto vorher = d->Nimm();
        ASSERT_TRUE(d->Fuehre(new EckeCommand(!d->k().GetEcke())));
        const auto nachher = d->Nimm();
        ASSERT_TRUE(d->Undo());
        EXPECT_EQ(d->Nimm(), vorher) << art;
        ASSERT_TRUE(d->Redo());
        EXPECT_EQ(d->Nimm(), nachher) << art;
    }
}

TEST_F(ElementEinstellungTest, ClosedUndoKeepsAContourThatWasClosedBefore) {
    d->Waehle(d->ObjektDerArt(kObjektRunning), 1);
    d->k().SetGeschlossen(TRUE);
    const BOOL vorher = d->k().GetGeschlossen();
    ASSERT_TRUE(d->Fuehre(new GeschlossenCommand(TRUE)));
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->k().GetGeschlossen(), vorher);
}

TEST_F(ElementEinstellungTest, FormUndoneGivesTheFormReadBefore) {
    d->Waehle(d->ObjektDerArt(kObjektRunning), 1);
    d->k().SetForm(0);
    const int vorher = d->k().GetPunktTyp();
    ASSERT_TRUE(d->Fuehre(new FormCommand(3)));
    EXPECT_NE(d->k().GetPunktTyp(), vorher);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->k().GetPunktTyp(), vorher);
}

TEST_F(ElementEinstellungTest, WidthIsTruncated) {
    d->k().Reset(TRUE);
    ASSERT_TRUE(d->Fuehre(new BreiteCommand(3.9)));
    EXPECT_EQ(d->k().CParaSatz::GetBreite(), 3);
}

TEST_F(ElementEinstellungTest, StitchDistanceIsStoredInHundredths) {
    d->k().Reset(TRUE);
    ASSERT_TRUE(d->Fuehre(new StichdistanzCommand(0.355)));
    EXPECT_NEAR(d->k().GetStichdichte(), 0.35, 1e-9);
}

TEST_F(ElementEinstellungTest, StitchTypeWithoutElementIsUndoneFromTheSnapshot) {
    d->k().Reset(TRUE);
    const CString vorher = d->k().CParaSatz::GetStichName();
    ASSERT_TRUE(d->Fuehre(new StichartCommand(CString("Zickzack"))));
    EXPECT_EQ(d->k().CParaSatz::GetStichName(), CString("Zickzack"));
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->k().CParaSatz::GetStichName(), vorher);
}

TEST_F(ElementEinstellungTest, StitchSettingsOnAnElementUndoByObjectCopy) {
    d->Waehle(d->ObjektDerArt(kObjektOutline), 0);
    const auto vorher = d->Nimm();
    ASSERT_TRUE(d->Fuehre(new RandartCommand(32881)));
    const auto nachher = d->Nimm();
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm(), vorher);
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->Nimm(), nachher);
}

TEST_F(ElementEinstellungTest, InputKindSwitchUndoneBringsTheBlockBack) {
    d->Waehle(d->ObjektDerArt(kObjektRunning), 1);
    d->k().m_nEingabeArt = kEingabeLinie;
    const auto vorher = d->Nimm();
    EXPECT_FALSE(d->Fuehre(new EingabeArtCommand(kEingabeLinie)));
    ASSERT_TRUE(d->Fuehre(new EingabeArtCommand(kEingabePaarweise)));
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm(), vorher);
    EXPECT_EQ(d->k().GetEingabeArtFeld(), kEingabeLinie);
}

}  // namespace

namespace {

// Switching away from an empty element deletes it; when the element the
// context falls back to cannot be calculated the switch is refused, but
// the deletion had been made: not recorded, it stayed outside the
// history.
TEST_F(ElementEinstellungTest, RefusedInputKindSwitchLeavesTheDesignAsItWas) {
    // A block of two elements of one point each, a fill and a running line.
    d->k().m_nEingabeArt = kEingabeGegliedert;
    ASSERT_TRUE(d->Fuehre(new NeuerBausteinCommand(CFloatVect(250, 80))));
    d->k().m_pGemerktesObject = d->k().m_pObject;
    d->k().m_pObject = nullptr;
    d->k().m_EditAuswahl = EditAuswahl{};
    d->k().m_nEingabeArt = kEingabeLinie;
    d->Block(1)->InsertPointAtCurrent(&d->k(), CFloatVect(260, 90));
    ASSERT_EQ(d->Block(1)->GetDataList()->GetCount(), 2);
    d->doc.GetUndoManager().Clear();
    d->Waehle(1, 0, 1);
    const auto vorher = d->Nimm();
    const auto lage = d->Kontextlage();
    EXPECT_FALSE(d->Fuehre(new EingabeArtCommand(kEingabeManuell)));
    EXPECT_EQ(d->Nimm(), vorher);
    EXPECT_EQ(d->Kontextlage(), lage);
    EXPECT_FALSE(d->Undo());
}

}  // namespace

namespace {

// A switch away from a new element of one point deletes it, and its block
// when that held nothing else. Undo put the block back only when the state
// after the switch named a current block: with the design's only block
// gone it named none, and the block stayed lost.
TEST_F(ElementEinstellungTest, SwitchThatEmptiedTheOnlyBlockIsUndoneWithTheBlock) {
    PunchDesign e;
    e.k().m_nEingabeArt = kEingabeGegliedert;
    ASSERT_TRUE(e.Fuehre(new NeuerBausteinCommand(CFloatVect(250, 80))));
    e.doc.GetUndoManager().Clear();
    const auto vorher = e.Nimm();
    const auto lage = e.Kontextlage();
    ASSERT_TRUE(e.Fuehre(new EingabeArtCommand(kEingabeLinie)));
    const auto nachher = e.Nimm();
    ASSERT_TRUE(nachher.stichfolge.empty());
    punch_test::UndoRedoRunden(e, vorher, nachher);
    ASSERT_TRUE(e.Undo());
    EXPECT_EQ(e.Kontextlage(), lage);
}

}  // namespace
