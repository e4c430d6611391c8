// The design view's block arrangement: grouping takes the place of the
// first block taken, ungrouping puts the members back marked and in order,
// the order commands and "tauschen" are offered by the marked block's
// place, marking everything, and a drawing line carrying blocks refuses.

#include "BlockAnsicht.h"

#include <vector>

#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/ui/app/CmdUI.h"
#include "views/undo/GruppierenCommand.h"

namespace views_test {
namespace {

// Whether the view offers the command.
struct GruppierenAngebot : CCmdUI {
    // Starts as false, so a command whose update handler never calls Enable counts as not offered.
    bool an = false;
    void Enable(BOOL on) override { an = on != FALSE; }
};

class EditViewGruppieren : public BlockAnsichtTest {
protected:
    void SetUp() override {
        BlockAnsichtTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            // The three squares are made 200 apart and kept in the order they join the design, so
            // bloecke is also the block list expected before any change.
            bloecke.push_back(Dazu(Quadrat(200.0F * float(i), 0)));
        }
    }
    bool Angeboten(UINT id) {
        GruppierenAngebot ui;
        ui.m_nID = id;
        view->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.an;
    }
    void Markiere(std::initializer_list<int> indizes) {
        // Earlier marks are dropped first, then the blocks are added in the order given. That
        // order counts, since grouping follows it.
        view->DeselectBaustein(nullptr);
        for (int i : indizes) {
            view->SelectBaustein(bloecke[size_t(i)], true);
        }
    }
    std::vector<CBaustein*> Liste() {
        std::vector<CBaustein*> liste;
        for (POSITION pos = doc.GetBausteine().GetHeadPosition(); pos != nullptr;) {
            liste.push_back(doc.GetBausteine().GetNextBaustein(pos));
        }
        return liste;
    }
    std::vector<CBaustein*> bloecke;  // A, B, C
};

TEST_F(EditViewGruppieren, GroupingCThenATakesThePlaceOfCAfterB) {
    // From A, B, C with C marked first the group stands where C was, and A leaves the front: B,
    // group. Taking the place of A instead would give group, B.
    Markiere({2, 0});
    ASSERT_TRUE(view->CanGroup());
    CBaustein* gruppe = view->Gruppieren();
    ASSERT_NE(gruppe, nullptr);
    EXPECT_EQ(Liste(), (std::vector<CBaustein*>{bloecke[1], gruppe}));
    auto* g = dynamic_cast<CGruppe*>(gruppe);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetChildren().GetHead(), bloecke[2]) << "members in the order they were marked";
    EXPECT_EQ(Markiert().GetCount(), 1);
    EXPECT_EQ(Markiert().GetHead(), gruppe);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(EditViewGruppieren, UngroupingMarksAllMembersAndKeepsTheirOrderInItsPlace) {
    view->SelectBaustein(bloecke[0], false);
    view->SelectBaustein(bloecke[1], true);
    view->SelectBaustein(bloecke[2], true);
    CBaustein* gruppe = view->Gruppieren();
    ASSERT_NE(gruppe, nullptr);
    ASSERT_EQ(Liste(), (std::vector<CBaustein*>{gruppe}));
    EXPECT_TRUE(Angeboten(32811));
    CDWordArray ids;
    ASSERT_TRUE(view->GruppeAufloesen(&ids));
    // Compared by address: ungrouping must put back the very same blocks, not copies of them.
    EXPECT_EQ(Liste(), bloecke);
    ASSERT_EQ(ids.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        // The ids come in the members' order, so a caller can match them to the blocks by place.
        EXPECT_EQ(int(ids[i]), bloecke[size_t(i)]->GetId());
        EXPECT_NE(Markiert().Find(bloecke[size_t(i)]), nullptr);
    }
    // A marked block that is no group refuses and drops the marks.
    Markiere({1});
    EXPECT_FALSE(Angeboten(32811));
    EXPECT_FALSE(view->GruppeAufloesen(&ids));
    EXPECT_EQ(Markiert().GetCount(), 0);
    EXPECT_EQ(Liste(), bloecke);
}

TEST_F(EditViewGruppieren, OrderCommandsFollowTheMarkedBlocksPlaceAndTheMode) {
    struct Fall {
        int markiert;
        bool vor;      // 32807, 32805: towards the end
        bool zurueck;  // 32808, 32806: towards the start
    };
    // With three blocks the first has nothing before it and the last nothing after it, so each
    // lacks one direction; the middle one has both.
    for (const Fall& fall : {Fall{0, true, false}, Fall{1, true, true}, Fall{2, false, true}}) {
        Markiere({fall.markiert});
        EXPECT_EQ(Angeboten(32807), fall.vor) << fall.markiert;
        EXPECT_EQ(Angeboten(32805), fall.vor) << fall.markiert;
        EXPECT_EQ(Angeboten(32808), fall.zurueck) << fall.markiert;
        EXPECT_EQ(Angeboten(32806), fall.zurueck) << fall.markiert;
    }
    Markiere({0, 1});
    EXPECT_FALSE(Angeboten(32807)) << "two marked blocks";
    // B is the block offered in both directions in block mode, so the refusals that follow come
    // from the change of mode alone.
    Markiere({1});
    view->Setze(kWerkzeugStich, kEbeneBausteine);
    for (UINT id : {32805u, 32806u, 32807u, 32808u}) {
        EXPECT_FALSE(Angeboten(id)) << "outside block mode: " << id;
    }
    EXPECT_FALSE(Angeboten(32809));
    view->Setze(kWerkzeugBaustein, kEbeneBausteine);
    EXPECT_FALSE(Angeboten(32809)) << "tauschen is never offered";
    // One on: B after C.
    view->OnCmdMsg(32807, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(Liste(), (std::vector<CBaustein*>{bloecke[0], bloecke[2], bloecke[1]}));
}

TEST_F(EditViewGruppieren, SelectAllMarksEveryBlockOfTheEditList) {
    EXPECT_TRUE(Angeboten(32870));
    view->OnCmdMsg(32870, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(Markiert().GetCount(), 3);
    view->Setze(kWerkzeugStich, kEbeneBausteine);
    EXPECT_FALSE(Angeboten(32870));
    view->Setze(kWerkzeugBaustein, kEbeneBausteine);
    // Through the document's command, undone whole.
    ASSERT_TRUE(view->ExecuteCommand(new GruppierenCommand()));
    EXPECT_EQ(Liste().size(), 1u);
    ASSERT_TRUE(doc.GetUndoManager().Undo(view));
    EXPECT_EQ(Liste().size(), 3u);
}

TEST_F(EditViewGruppieren, ADrawingLineCarryingBlocksIsNotGrouped) {
    CHelplineBaustein* a = Polylinie(doc, {{0, 0}, {100, 0}});
    CHelplineBaustein* b = Polylinie(doc, {{0, 50}, {100, 50}});
    view->Setze(kWerkzeugBaustein, kEbeneZeichnung);
    view->DeselectBaustein(nullptr);
    view->SelectBaustein(a, true);
    view->SelectBaustein(b, true);
    // The check before anything is attached: the same two lines can be grouped, so the refusal
    // below comes from the text that one of them carries.
    EXPECT_TRUE(view->CanGroup());
    auto* text = new CTextBaustein();
    doc.GetBausteine().AddTail(text);
    a->Attach(text);
    EXPECT_TRUE(a->HasAttached());
    EXPECT_FALSE(view->CanGroup());
    // Untied again before the fixture clears up, so that no line still carries a text when the
    // blocks are deleted.
    a->Detach(text);
    view->DeselectBaustein(nullptr);
    // Template pictures never group.
    view->Setze(kWerkzeugBaustein, kEbeneVorlagebilder);
    // Squares of the kind grouped in the first test, so the refusal here is due to the layer and
    // not to the blocks.
    view->SelectBaustein(bloecke[0], true);
    view->SelectBaustein(bloecke[1], true);
    EXPECT_FALSE(view->CanGroup());
}

}  // namespace
}  // namespace views_test
