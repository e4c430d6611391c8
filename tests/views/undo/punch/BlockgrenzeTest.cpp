// Block boundaries while punching: split, join and a new block, each
// undone by serial ids so that blocks come back under their own ids at
// their places in the stitch order.

#include <gtest/gtest.h>

#include "../../../document/DocumentUmgebung.h"
#include "PunchDesign.h"
#include "model/ObjektTyp.h"
#include "views/undo/punch/BlockgrenzeCommand.h"
#include "views/undo/punch/PunchLoeschenCommand.h"

namespace {

using punch_test::PunchDesign;

class BlockgrenzeTest : public DocumentUmgebung {
protected:
    void SetUp() override {
        DocumentUmgebung::SetUp();
        d = std::make_unique<PunchDesign>();
    }
    void TearDown() override {
        d.reset();
        DocumentUmgebung::TearDown();
    }
    // The pattern split before its satin, the history empty, the second
    // block's first element current.
    layout_test::Abdruck ZweiBloecke() {
        d->BaueMuster();
        d->Waehle(d->ObjektDerArt(kObjektSegment), 0);
        EXPECT_TRUE(d->Fuehre(new BlockgrenzeCommand()));
        d->doc.GetUndoManager().Clear();
        d->Waehle(1, 0, 1);
        return d->Nimm();
    }
    std::unique_ptr<PunchDesign> d;
};

TEST_F(BlockgrenzeTest, SplitUndoneAndRedoneGivesTheSameBlocksAndIds) {
    d->BaueMuster();
    d->Waehle(d->ObjektDerArt(kObjektSegment), 0);
    const auto vorher = d->Nimm();
    ASSERT_TRUE(d->Fuehre(new BlockgrenzeCommand()));
    const auto geteilt = d->Nimm();
    ASSERT_EQ(geteilt.stichfolge.size(), 2u);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm(), vorher);
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->Nimm(), geteilt);
}

TEST_F(BlockgrenzeTest, RemovingTheBoundaryJoinsAndUndoBringsBothBack) {
    const auto geteilt = ZweiBloecke();
    ASSERT_TRUE(d->Fuehre(new BlockgrenzeEntfernenCommand()));
    const auto verbunden = d->Nimm();
    EXPECT_EQ(verbunden.stichfolge.size(), 1u);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm(), geteilt);
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->Nimm(), verbunden);
}

// At the start of a block with no object current (input goes on after the
// previous block's last element) the join was done and undone, but its
// redo asked for a current object and failed.
TEST_F(BlockgrenzeTest, RemovingTheBoundaryWithNoObjectCurrentIsRedoneToo) {
    const auto geteilt = ZweiBloecke();
    d->k().m_pObject = nullptr;
    ASSERT_TRUE(d->Fuehre(new BlockgrenzeEntfernenCommand()));
    const auto verbunden = d->Nimm();
    ASSERT_EQ(verbunden.stichfolge.size(), 1u);
    punch_test::UndoRedoRunden(*d, geteilt, verbunden);
}

TEST_F(BlockgrenzeTest, RemovingTheBoundaryBeforeTheFirstBlockIsUndoneAndRedoneAsNothing) {
    d->BaueMuster();
    d->Waehle(1, 0);
    const auto vorher = d->Nimm();
    const auto lage = d->Kontextlage();
    ASSERT_TRUE(d->Fuehre(new BlockgrenzeEntfernenCommand()));
    EXPECT_EQ(d->Nimm(), vorher);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm(), vorher);
    EXPECT_EQ(d->Kontextlage(), lage);
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->Nimm(), vorher);
}

TEST_F(BlockgrenzeTest, UndoOfADeleteThatEmptiedABlockGivesTheBlocksAfterItTheirNumbers) {
    d->BaueMuster();
    const int satin = d->ObjektDerArt(kObjektSegment) + 1;
    d->Waehle(satin, 0);
    ASSERT_TRUE(d->Fuehre(new BlockgrenzeCommand()));
    d->Waehle(d->ObjektDerArt(kObjektSegment), 0);
    ASSERT_TRUE(d->Fuehre(new BlockgrenzeCommand()));
    ASSERT_EQ(d->doc.GetStichfolgeListe().GetCount(), 3);
    d->doc.GetUndoManager().Clear();
    // The middle block holds the running line alone: deleting its points
    // empties it and it leaves the design.
    d->Waehle(1, 0, 1);
    std::vector<layout_test::Abdruck> zustaende{d->Nimm()};
    while (d->doc.GetStichfolgeListe().GetCount() == 3) {
        d->Waehle(1, 0, 1);
        ASSERT_TRUE(d->Fuehre(new LoeschenBausteinCommand()));
        zustaende.push_back(d->Nimm());
        ASSERT_LT(zustaende.size(), 10u);
    }
    for (size_t i = zustaende.size() - 1; i > 0; --i) {
        ASSERT_TRUE(d->Undo());
        EXPECT_EQ(d->Nimm(), zustaende[i - 1]) << "undo " << i;
    }
}

// A block that input emptied leaves the design without the blocks after
// it getting their new places in the design's list; a split kept its copy
// with the old place, and its undo put the block back behind its
// neighbour.
TEST_F(BlockgrenzeTest, SplitAfterAnEmptiedBlockLeftIsUndoneToTheSameDesignOrder) {
    d->BaueMuster();
    d->Waehle(d->ObjektDerArt(kObjektRunning), 0);
    ASSERT_TRUE(d->Fuehre(new BlockgrenzeCommand()));
    ASSERT_TRUE(d->Fuehre(new NeuerBausteinCommand(CFloatVect(250, 80))));
    // The raw stitches in front are deleted point by point until their
    // block is gone.
    for (int i = 0; d->doc.GetStichfolgeListe().GetCount() == 3; ++i) {
        ASSERT_LT(i, 10);
        d->Waehle(1, 0, 0);
        ASSERT_TRUE(d->Fuehre(new LoeschenBausteinCommand()));
    }
    d->doc.GetUndoManager().Clear();
    d->Waehle(2, 0, 0);
    const auto vorher = d->Nimm();
    ASSERT_TRUE(d->Fuehre(new BlockgrenzeCommand()));
    const auto geteilt = d->Nimm();
    ASSERT_EQ(geteilt.stichfolge.size(), 3u);
    punch_test::UndoRedoRunden(*d, vorher, geteilt);
}

TEST_F(BlockgrenzeTest, NewBlockInAnEmptyDesignSetsTheNeedleStatusAndUndoRemovesIt) {
    d->k().m_nEingabeArt = kEingabeLinie;
    ASSERT_TRUE(d->Fuehre(new NeuerBausteinCommand(CFloatVect(12.5F, 7))));
    EXPECT_EQ(d->doc.GetStichfolgeListe().GetCount(), 1);
    EXPECT_EQ(int(d->k().m_Zustand.m_NadelStatus), 1);
    const auto nachher = d->Nimm();
    ASSERT_TRUE(d->Undo());
    EXPECT_TRUE(d->doc.GetStichfolgeListe().IsEmpty());
    EXPECT_TRUE(d->doc.GetBausteine().IsEmpty());
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->Nimm(), nachher);
}

TEST_F(BlockgrenzeTest, NewBlockUnderManualInputStartsOnWholeUnits) {
    d->k().m_nEingabeArt = kEingabeManuell;
    auto* befehl = new NeuerBausteinCommand(CFloatVect(12.5F, -3.5F));
    ASSERT_TRUE(d->Fuehre(befehl));
    EXPECT_EQ(befehl->GetPunkt(), CFloatVect(13, -4));
}

}  // namespace
