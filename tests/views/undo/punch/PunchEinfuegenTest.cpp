// The clipboard pasted while punching: a new block at the context's
// position, the current block split around it; repeated by the copy
// dialog's values; undone and redone by block copies under their ids.

#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "PunchDesign.h"
#include "geometry/SFloatVectArray.h"
#include "model/DataList.h"
#include "model/ObjektTyp.h"
#include "model/blocks/liste/BausteinList.h"
#include "views/basis/BausteinAblage.h"
#include "views/undo/punch/PunchEinfuegenCommand.h"

namespace {

// Drives a paste command through the view and checks the stitch order, the design's bytes and the
// context's place. Each test starts from the built pattern and a clipboard of one block, which the
// fixture fills and empties because the clipboard is shared beyond the single test. The place is
// chosen before the command runs, since it decides whether the pasted block follows the current
// one, precedes it or splits it.
constexpr double kPi = 3.14159265358979323846;

class PunchEinfuegenTest : public punch_test::PunchMusterTest {
protected:
    void SetUp() override {
        PunchMusterTest::SetUp();
        // The clipboard: the pattern's raw stitches (0, 0) to (20, 0) alone.
        auto* kopie = static_cast<CDatenBaustein*>(d->Block()->Clone());
        CDataList* liste = kopie->GetDataList();
        // Objects are numbered from 1, so the count names the last one. Removing from the tail
        // leaves object 1, the raw stitches entered first. Each object is detached before its
        // deletion so that the block never holds a dangling pointer.
        while (liste->GetCount() > 1) {
            CDataObject* letztes = liste->GetObjectAt(int(liste->GetCount()));
            kopie->DetachObject(letztes);
            delete letztes;
        }
        kopie->RecalcExtents();
        GetBausteinAblage().AddTail(kopie);
    }
    void TearDown() override {
        // Left filled, the clipboard would carry this block into the next test, whose paste would
        // then bring in more than one.
        LeereBausteinAblage();
        PunchMusterTest::TearDown();
    }
    // The pattern's block without a current object; the copy values.
    PunchKopierSatz OhneObjekt(double drehschritt, int wiederholung) {
        d->Waehle(1, 0);
        // Choosing object 1 has set the block and its origin in the context; only the object is
        // taken back.
        d->k().m_pObject = nullptr;
        PunchKopierSatz satz;
        satz.drehschritt = drehschritt;
        satz.wiederholung = wiederholung;
        return satz;
    }
    // Do, then undo to the state before and redo to the state after.
    void PruefeUndoRedo(PunchEinfuegenCommand* befehl) {
        const auto vorher = d->Nimm();
        const auto lageVorher = d->Kontextlage();
        ASSERT_TRUE(d->Fuehre(befehl));
        const auto nachher = d->Nimm();
        const auto lageNachher = d->Kontextlage();
        ASSERT_TRUE(d->Undo());
        EXPECT_EQ(d->Nimm(), vorher);
        EXPECT_EQ(d->Kontextlage(), lageVorher);
        ASSERT_TRUE(d->Redo());
        EXPECT_EQ(d->Nimm(), nachher);
        EXPECT_EQ(d->Kontextlage(), lageNachher);
    }
};

TEST_F(PunchEinfuegenTest, ThreeRepetitionsBy120DegreesGiveCopiesAt120And240And360) {
    PunchKopierSatz satz = OhneObjekt(120, 3);
    satz.zentrum = d->Block()->GetOrigin();
    ASSERT_TRUE(d->Fuehre(new PunchEinfuegenCommand(satz)));
    // No current object: the block stays whole and the paste follows it.
    ASSERT_EQ(d->doc.GetStichfolgeListe().GetCount(), 2);
    CDatenBaustein* neu = d->Block(1);
    const CFloatVect p = neu->GetOrigin();
    CSFloatVectArray stiche;
    neu->AppendStitches(stiche);
    std::set<long> winkel;
    for (int i = 0; i < stiche.GetSize(); ++i) {
        const CFloatVect s = stiche.GetAt(i) - p;
        // Only the outer stitches give a reliable angle. On whole units the tip (-10, 17) lies
        // 19.7 out and rounds to 120 degrees, while (-5, 9) further in would give 119.
        if (std::hypot(s.x, s.y) > 19) {
            long w = std::lround(std::atan2(s.y, s.x) * 180 / kPi);
            // atan2 yields negative angles for the lower half: -120 becomes 240. The copy at 360
            // degrees counts as 0.
            winkel.insert((w + 360) % 360);
        }
    }
    EXPECT_EQ(winkel, (std::set<long>{0, 120, 240}));
}

TEST_F(PunchEinfuegenTest, RepetitionsUndoneAndRedoneByTheirBlocks) {
    PruefeUndoRedo(new PunchEinfuegenCommand(OhneObjekt(90, 2)));
}

TEST_F(PunchEinfuegenTest, APlacementInTheMiddleOfABlockGivesThreeBlocksAndUndoTheOne) {
    // The satin has objects before and after it, so the split leaves a part on either side of the
    // paste.
    d->Waehle(d->ObjektDerArt(kObjektSegment), 0);
    const int id = d->Block()->GetId();
    const CFloatVect start(d->Block()->GetOrigin());
    auto* befehl = new PunchEinfuegenCommand(CTransform2D(1, 0, 0, 1, 0, 0), start,
                                             CFloatVect(300, 300));
    ASSERT_TRUE(d->Fuehre(befehl));
    const auto nachher = d->Nimm();
    ASSERT_EQ(nachher.stichfolge.size(), 3u);
    EXPECT_EQ(nachher.stichfolge[0], id);
    EXPECT_EQ(d->Block(1)->GetOrigin(), CFloatVect(300, 300));
    EXPECT_EQ(d->k().m_nEingabeArt, kEingabeManuell);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm().stichfolge, std::vector<int>{id});
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->Nimm(), nachher);
}

TEST_F(PunchEinfuegenTest, APlacementUndoneGivesBackBytesIdsAndContext) {
    d->Waehle(d->ObjektDerArt(kObjektSegment), 0);
    // The matrix is a quarter turn, so undo and redo are also checked with turned stitches.
    PruefeUndoRedo(new PunchEinfuegenCommand(CTransform2D(0, 1, -1, 0, 0, 0), CFloatVect(0, 0),
                                             CFloatVect(250, 100)));
}

TEST_F(PunchEinfuegenTest, AtTheBlocksStartTheNewBlockGoesBeforeIt) {
    // Nothing lies ahead of the first object's first point, so no part is split off: two blocks
    // result, the old id second.
    d->Waehle(1, 0);
    const int id = d->Block()->GetId();
    ASSERT_TRUE(d->Fuehre(new PunchEinfuegenCommand(CTransform2D(1, 0, 0, 1, 0, 0),
                                                    CFloatVect(0, 0), CFloatVect(0, 0))));
    const auto nachher = d->Nimm();
    ASSERT_EQ(nachher.stichfolge.size(), 2u);
    EXPECT_EQ(nachher.stichfolge[1], id);
    ASSERT_TRUE(d->Undo());
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->Nimm(), nachher);
}

TEST_F(PunchEinfuegenTest, AnEmptyClipboardFailsAndRecordsNothing) {
    LeereBausteinAblage();
    d->Waehle(1, 0);
    const auto vorher = d->Nimm();
    EXPECT_FALSE(d->Fuehre(new PunchEinfuegenCommand(PunchKopierSatz{})));
    EXPECT_EQ(d->Nimm(), vorher);
    // Holds only because building the pattern ends by clearing the history.
    EXPECT_FALSE(d->doc.GetUndoManager().CanUndo());
}

}  // namespace
