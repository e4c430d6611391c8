// Running lines split at the current point and joined with a neighbour,
// each undone by the block copy.

#include <gtest/gtest.h>

#include "../../../document/DocumentUmgebung.h"
#include "PunchDesign.h"
#include "model/running/RunningObject.h"
#include "views/undo/punch/ObjektTrennenCommand.h"

namespace {

using punch_test::PunchDesign;

// Splits and joins running lines in a block built by hand, and checks the object count and the
// undone design. SetUp enters an empty block in both the block list and the stitch sequence; Linie
// then appends lines to it, and Waehle picks the object and point at which the command works. Undo
// puts back a copy of the block, so the block pointer and the lines in it are read before an undo
// and must be fetched anew after it.
class ObjektTrennenTest : public DocumentUmgebung {
protected:
    void SetUp() override {
        DocumentUmgebung::SetUp();
        d = std::make_unique<PunchDesign>();
        block = new CDatenBaustein();
        d->doc.GetBausteine().AddTail(block);
        d->doc.GetStichfolgeListe().AddTail(block);
    }
    void TearDown() override {
        d.reset();
        DocumentUmgebung::TearDown();
    }
    // A running line through the points (relative to its start).
    CRunningObject* Linie(CFloatVect start, std::initializer_list<CFloatVect> punkte) {
        auto* linie = new CRunningObject();
        linie->SetStartpunkt(start);
        CSFloatVectArray liste;
        for (const CFloatVect& p : punkte) {
            liste.Add(CSFloatVect(p, 0));
        }
        linie->SetKurven(liste, nullptr);
        block->GetDataList()->AddTail(linie);
        return linie;
    }
    int Objekte() { return int(block->GetDataList()->GetCount()); }
    std::unique_ptr<PunchDesign> d;
    CDatenBaustein* block = nullptr;
};

TEST_F(ObjektTrennenTest, SplitGivesTwoLinesAndUndoTheOneAgain) {
    Linie(CFloatVect(0, 0), {{0, 0}, {20, 0}, {40, 10}, {60, 0}});
    d->view.RenumberLists();
    // Point 2 counts from 0 and is (40, 10), an inner point, so there is a stretch of line on both
    // sides of the split.
    d->Waehle(1, 2);
    const auto vorher = d->Nimm();
    ASSERT_TRUE(d->Fuehre(new ObjektAuftrennenCommand()));
    EXPECT_EQ(Objekte(), 2);
    const auto nachher = d->Nimm();
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm(), vorher);
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->Nimm(), nachher);
}

TEST_F(ObjektTrennenTest, JoinAtTheFirstPointOfTheFirstObjectIsRefused) {
    Linie(CFloatVect(0, 0), {{0, 0}, {20, 0}});
    Linie(CFloatVect(30, 0), {{0, 0}, {20, 0}});
    // The first object has no neighbour before it that its first point could be joined to.
    d->Waehle(1, 0);
    EXPECT_FALSE(d->Fuehre(new ObjektVerbindenCommand()));
    EXPECT_EQ(Objekte(), 2);
}

// The joint point of the second line is dropped when it lies strictly
// within 2.0 of the first line's end in x and in y.
TEST_F(ObjektTrennenTest, JoinDropsAJointPointThatRepeatsTheEnd) {
    struct Fall {
        CFloatVect versatz;
        int punkte;
    };
    // Two lines of two points give four. At an offset of (1.5, 0.5) both distances are below 2.0
    // and one point is dropped, leaving 3; at (2.0, 0) the x distance is not strictly below 2.0
    // and all 4 stay.
    const Fall faelle[] = {{CFloatVect(1.5F, 0.5F), 3}, {CFloatVect(2.0F, 0), 4}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.punkte);
        auto* erste = Linie(CFloatVect(0, 0), {{0, 0}, {20, 0}});
        Linie(CFloatVect(20, 0) + fall.versatz, {{0, 0}, {20, 0}});
        d->view.RenumberLists();
        d->Waehle(1, 1);
        const auto vorher = d->Nimm();
        ASSERT_TRUE(d->Fuehre(new ObjektVerbindenCommand()));
        EXPECT_EQ(Objekte(), 1);
        EXPECT_EQ(erste->GetKurve(0)->GetSize(), fall.punkte);
        ASSERT_TRUE(d->Undo());
        EXPECT_EQ(d->Nimm(), vorher);
        d->doc.GetUndoManager().Clear();
        // The context is reset before the objects are deleted, so that it does not keep pointing
        // at one of them. The block is then fetched again for the next case, which must start
        // empty.
        d->k().Reset(TRUE);
        d->Block()->GetDataList()->DeleteAll();
        block = d->Block();
    }
}

}  // namespace
