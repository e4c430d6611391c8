// The block command base: blocks removed by id and re-inserted from
// snapshots come back under their ids, at their list places and at their
// stitch-order places; the design view base finds them and runs commands.

#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "../../document/DesignBloecke.h"
#include "../../document/DocumentUmgebung.h"
#include "FakeEditView.h"
#include "TestCommands.h"
#include "document/undo/UndoManager.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "views/alphabet/AlphEditView.h"
#include "views/schablone/SchabloneView.h"
#include "views/undo/BausteinUndoCommand.h"

namespace {

using design_test::Block;
using design_test::Linie;
using design_test::TextAuf;
using undo_test::FakeDesign;
using undo_test::FakeEditView;
using undo_test::LoeschCommand;

// Moves one block, found by id at every call.
class SchiebeCommand : public UndoCommand {
public:
    // Keeps the id and not a pointer, because a block that is deleted and restored is a new object
    // under the same id.
    SchiebeCommand(int id, CFloatVect weg) : m_nId(id), m_Weg(weg) {}
    bool Do(CVuqView* view) override { return Schiebe(view, m_Weg); }
    bool Undo(CVuqView* view) override { return Schiebe(view, CFloatVect(-m_Weg.x, -m_Weg.y)); }
    bool Redo(CVuqView* view) override { return Schiebe(view, m_Weg); }

private:
    // Answers false and changes nothing when there is no view or no block with this id.
    bool Schiebe(CVuqView* view, CFloatVect weg) {
        CBaustein* block = view == nullptr ? nullptr : view->FindBaustein(m_nId);
        if (block == nullptr) {
            return false;
        }
        block->ClearMoved();
        return block->MoveBy(weg);
    }
    int m_nId;
    CFloatVect m_Weg;
};

// An id array written in place.
struct Array : CDWordArray {
    Array(std::initializer_list<int> ids) {
        for (int id : ids) {
            Add(DWORD(id));
        }
    }
};

// Changes nothing and always succeeds.
class NullCommand : public UndoCommand {
public:
    bool Do(CVuqView*) override { return true; }
    bool Undo(CVuqView*) override { return true; }
    bool Redo(CVuqView*) override { return true; }
};

class BausteinUndoTest : public DocumentUmgebung {
protected:
    // n data blocks in the design list and the stitch order, numbered.
    std::vector<int> Fuellen(int n) {
        // Block i starts at x = 10 * i and has two records, so index, list place and origin follow
        // from each other: ids[1] stands second, at (10, 0). The ids are read before RenumberLists
        // and must stay valid after it.
        std::vector<int> ids;
        for (int i = 0; i < n; ++i) {
            CBaustein* block = view.Einsetzen(Block(CFloatVect(10.0f * i, 0), {{5, 5}, {10, 0}}));
            ids.push_back(block->GetId());
        }
        view.RenumberLists();
        return ids;
    }
    static std::vector<int> Ids(const CBausteinList& list) {
        std::vector<int> ids;
        // GetNextBaustein returns the element at pos and moves pos on, to null after the last one.
        // An empty list gives an empty vector.
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
            ids.push_back(list.GetNextBaustein(pos)->GetId());
        }
        return ids;
    }
    void Waehle(std::initializer_list<int> ids) {
        // Clears the whole selection first, so a call replaces it and an empty list leaves nothing
        // selected. The blocks are then selected in the order given, which need not be the list
        // order.
        view.DeselectBaustein(nullptr);
        for (int id : ids) {
            view.SelectBausteinById(id, true);
        }
    }
    // Must stay ahead of the references below, which bind to its parts while the fixture is
    // constructed.
    FakeDesign design;
    FakeEditView& view = design.view;
    CEdit_Doc& doc = design.doc;
    CUndoManager& manager = design.doc.GetUndoManager();
};

TEST_F(BausteinUndoTest, DeletedBlocksReturnAtTheirPlacesUnderTheirIds) {
    const std::vector<int> ids = Fuellen(5);
    Waehle({ids[3], ids[1]});
    ASSERT_TRUE(view.ExecuteCommand(new LoeschCommand));
    EXPECT_EQ(Ids(doc.GetBausteine()), (std::vector<int>{ids[0], ids[2], ids[4]}));
    EXPECT_EQ(Ids(doc.GetStichfolgeListe()), (std::vector<int>{ids[0], ids[2], ids[4]}));

    // The order of re-insertion matters. Putting ids[3] back first, at place 3 of {0, 2, 4}, would
    // append it, and ids[1] at place 1 would then give 0, 1, 2, 4, 3. Filling the lower place
    // first restores the old order.
    ASSERT_TRUE(manager.Undo(&view));
    EXPECT_EQ(Ids(doc.GetBausteine()), ids);
    EXPECT_EQ(Ids(doc.GetStichfolgeListe()), ids);
    // Selected out of list order, yet back in place; selected again.
    EXPECT_EQ(view.AuswahlIds(), (std::vector<int>{ids[1], ids[3]}));

    ASSERT_TRUE(manager.Redo(&view));
    EXPECT_EQ(Ids(doc.GetStichfolgeListe()), (std::vector<int>{ids[0], ids[2], ids[4]}));
}

TEST_F(BausteinUndoTest, AnOlderCommandFindsARestoredBlock) {
    const std::vector<int> ids = Fuellen(3);
    // Takes the block from (10, 0) to (17, 3) before it is deleted, so the history holds a move
    // that is older than the deletion.
    ASSERT_TRUE(view.ExecuteCommand(new SchiebeCommand(ids[1], CFloatVect(7, 3))));
    Waehle({ids[1]});
    ASSERT_TRUE(view.ExecuteCommand(new LoeschCommand));
    EXPECT_EQ(view.FindBaustein(ids[1]), nullptr);

    ASSERT_TRUE(manager.Undo(&view));
    // The first Undo brought the block back as a copy. This one belongs to the older move and must
    // find that copy by its id; with a stored pointer it would reach for the deleted object.
    ASSERT_TRUE(manager.Undo(&view));
    const CBaustein* zurueck = view.FindBaustein(ids[1]);
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(zurueck->GetOrigin(), CFloatVect(10, 0));
    EXPECT_EQ(Ids(doc.GetStichfolgeListe()), ids);
    ASSERT_TRUE(manager.Redo(&view));
    EXPECT_EQ(view.FindBaustein(ids[1])->GetOrigin(), CFloatVect(17, 3));
}

TEST_F(BausteinUndoTest, RemoveByIdsRemovesEveryBlockFound) {
    struct Fall {
        const char* name;
        std::vector<int> indices;  // -1: an id no block has
        bool alle;
        std::vector<int> bleiben;
    };
    const Fall faelle[] = {
        {"all found", {0, 2}, true, {1, 3}},
        {"a missing id in the middle", {0, -1, 2}, false, {1, 3}},
        {"a missing id first", {-1, 3}, false, {0, 1, 2}},
        {"no ids", {}, true, {0, 1, 2, 3}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case starts from an emptied document and four new blocks, so the cases name blocks
        // by index and the ids are looked up afterwards.
        doc.DeleteContents();
        const std::vector<int> ids = Fuellen(4);
        CDWordArray entfernen;
        for (int i : fall.indices) {
            entfernen.Add(DWORD(i < 0 ? ids.back() + 1000 : ids[i]));
        }
        LoeschCommand command;
        // A missing id turns the answer to false but does not stop the run: with {0, -1, 2}, block
        // 2 is removed as well. An empty array counts as success. The command is called directly
        // and not through the manager, so these removals do not enter the undo history.
        EXPECT_EQ(command.RemoveByIds(&view, entfernen), fall.alle);
        std::vector<int> bleiben;
        for (int i : fall.bleiben) {
            bleiben.push_back(ids[i]);
        }
        EXPECT_EQ(Ids(doc.GetBausteine()), bleiben);
        EXPECT_EQ(Ids(doc.GetStichfolgeListe()), bleiben);
    }
}

TEST_F(BausteinUndoTest, SnapshotByIdsCopiesEveryBlockFound) {
    const std::vector<int> ids = Fuellen(3);
    CBausteinList kopien;
    kopien.AddTail(Block(CFloatVect(0, 0), {}));  // replaced, not kept
    // The copies come in the order of the ids asked for, not in list order. The unknown id is
    // skipped and makes the answer false, yet the block after it is still copied.
    EXPECT_FALSE(BausteinUndoCommand::SnapshotByIds(&view, Array({ids[2], 999999, ids[0]}), kopien));
    EXPECT_EQ(Ids(kopien), (std::vector<int>{ids[2], ids[0]}));
    // Same id but a different object: a snapshot must not share the block that is still in the
    // design.
    EXPECT_NE(kopien.GetHead(), view.FindBaustein(ids[2]));
    // The copies belong to this test and not to the document, so they are deleted here.
    kopien.DeleteAll();
}

TEST_F(BausteinUndoTest, ARemovedGroupTakesItsDataBlocksOutOfTheStitchOrder) {
    const std::vector<int> ids = Fuellen(3);
    Waehle({ids[0], ids[1]});
    CBaustein* gruppe = view.Gruppieren();
    ASSERT_NE(gruppe, nullptr);
    LoeschCommand command;
    // One element leaves the design list, but two entries must leave the stitch order, which holds
    // the data blocks inside the group. Taking out only the group would leave both of them behind
    // there.
    EXPECT_TRUE(command.RemoveBaustein(&view, gruppe));
    EXPECT_EQ(Ids(doc.GetBausteine()), (std::vector<int>{ids[2]}));
    EXPECT_EQ(Ids(doc.GetStichfolgeListe()), (std::vector<int>{ids[2]}));
}

TEST_F(BausteinUndoTest, OnlyTheDesignViewRemovesAndInserts) {
    const std::vector<int> ids = Fuellen(1);
    LoeschCommand command;
    // A null view and an unknown id are refused with false, and the design keeps its block.
    EXPECT_FALSE(command.RemoveById(nullptr, ids[0]));
    EXPECT_FALSE(command.InsertCopy(nullptr, view.FindBaustein(ids[0]), false));
    EXPECT_FALSE(command.RemoveById(&view, ids[0] + 1000));
    EXPECT_EQ(Ids(doc.GetBausteine()), ids);
}

TEST_F(BausteinUndoTest, DrawingLinesAreForgottenAtLevelTwo) {
    auto* linie = new CHelplineBaustein();
    view.Einsetzen(linie);
    EXPECT_EQ(view.FindListOf(linie->GetId()), &doc.GetZeichenlinien());
    view.ebene = kEbeneZeichnung;
    LoeschCommand command;
    EXPECT_TRUE(command.RemoveById(&view, linie->GetId()));
    // Only the address is compared. The line itself must not be read after its removal, which is
    // why its id is fetched in the call above.
    EXPECT_EQ(view.vergessen, (std::vector<CBaustein*>{linie}));
    EXPECT_TRUE(doc.GetZeichenlinien().IsEmpty());
}

TEST_F(BausteinUndoTest, ListsAreSearchedPicturesThenLinesThenDesign) {
    auto* linie = new CHelplineBaustein();
    view.Einsetzen(linie);
    CBaustein* block = view.Einsetzen(Block(CFloatVect(0, 0), {{1, 1}}));
    // The same id in the drawing lines too: those are searched first.
    CBaustein* doppel = block->CloneWithId();
    doc.GetZeichenlinien().AddTail(doppel);
    EXPECT_EQ(view.FindBaustein(block->GetId()), doppel);
    EXPECT_EQ(view.FindListOf(block->GetId()), &doc.GetZeichenlinien());
    EXPECT_EQ(view.GetListFor(linie), &doc.GetZeichenlinien());
    // GetListFor does not search by id: this block's id is found first among the drawing lines,
    // yet its own list is the design list. Null gets the design list too.
    EXPECT_EQ(view.GetListFor(block), &doc.GetBausteine());
    EXPECT_EQ(view.GetListFor(nullptr), &doc.GetBausteine());
    // 0 finds nothing, although the design holds blocks.
    EXPECT_EQ(view.FindBaustein(0), nullptr);
    EXPECT_TRUE(view.IsInZeichnung(linie->GetId()));
}

TEST_F(BausteinUndoTest, RestoredTextBlocksFindTheirDrawingLineAgain) {
    // Two lines with the text on the second, so a restored text that simply took the first line
    // would be noticed.
    doc.GetZeichenlinien().AddTail(Linie(500));
    auto* linie = Linie(2000);
    doc.GetZeichenlinien().AddTail(linie);
    doc.GetZeichenlinien().SetParent(0);
    CBaustein* text = view.Einsetzen(TextAuf(linie));
    auto* gruppe = new CGruppe;
    gruppe->GetChildren().AddTail(TextAuf(linie));
    view.Einsetzen(gruppe);
    const int textId = text->GetId();
    const int gruppenId = gruppe->GetId();
    Waehle({textId, gruppenId});
    ASSERT_TRUE(view.ExecuteCommand(new LoeschCommand));
    // Two rounds, because the snapshots must serve again after a Redo: each Undo creates the text
    // anew and has to set its line pointer again. The Redo at the end of a round deletes the
    // blocks for the next one.
    for (int runde = 0; runde < 2; ++runde) {
        SCOPED_TRACE(runde);
        ASSERT_TRUE(manager.Undo(&view));
        auto* zurueck = dynamic_cast<CTextBaustein*>(view.FindBaustein(textId));
        auto* zurueckGruppe = dynamic_cast<CGruppe*>(view.FindBaustein(gruppenId));
        ASSERT_NE(zurueck, nullptr);
        ASSERT_NE(zurueckGruppe, nullptr);
        EXPECT_EQ(zurueck->GetHelpline(), linie);
        // Links inside groups must be restored as well; a pass over the top-level blocks alone
        // would miss this text.
        auto* innen = dynamic_cast<CTextBaustein*>(zurueckGruppe->GetFirstBaustein());
        ASSERT_NE(innen, nullptr);
        EXPECT_EQ(innen->GetHelpline(), linie);
        EXPECT_EQ(innen->GetHelplineLink(), 2);
        ASSERT_TRUE(manager.Redo(&view));
    }
}

TEST_F(BausteinUndoTest, CollectByIdsTakesTopLevelElementsOnce) {
    const std::vector<int> ids = Fuellen(3);
    CBausteinList ziel;
    // The result follows the order of the id array, not the list. The repeated ids[2] is taken
    // once and the unknown id is passed over.
    CollectByIds(Array({ids[2], ids[0], ids[2], 999999}), doc.GetBausteine(), ziel);
    EXPECT_EQ(Ids(ziel), (std::vector<int>{ids[2], ids[0]}));
    EXPECT_TRUE(ContainsId(Array({4, 5}), 5));
    EXPECT_FALSE(ContainsId(Array({}), 5));
}

TEST_F(BausteinUndoTest, UndoAndRedoTakeTheViewBackToTheCommandsTool) {
    const std::vector<int> ids = Fuellen(2);
    // The move below runs with this tool and level, and they are what its Undo and Redo must bring
    // back.
    view.SwitchEditMode(kWerkzeugStich, kEbeneZeichnung);
    ASSERT_TRUE(view.ExecuteCommand(new SchiebeCommand(ids[0], CFloatVect(1, 1))));
    // Added without a view: no tool state, the view's tool stays.
    ASSERT_TRUE(manager.Add(nullptr, new NullCommand));
    view.SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);

    // Undoes the NullCommand, which has no tool state, so the tool chosen last stays. The next
    // Undo reaches the move and switches both tool and level.
    ASSERT_TRUE(manager.Undo(&view));
    EXPECT_EQ(view.werkzeug, kWerkzeugBaustein);
    ASSERT_TRUE(manager.Undo(&view));
    EXPECT_EQ(view.werkzeug, kWerkzeugStich);
    EXPECT_EQ(view.ebene, kEbeneZeichnung);
    // Chooses a third tool, so the check after Redo cannot pass just because the tool was still
    // set from the Undo.
    view.SwitchEditMode(kWerkzeugText, kEbeneBausteine);
    ASSERT_TRUE(manager.Redo(&view));
    EXPECT_EQ(view.werkzeug, kWerkzeugStich);
}

TEST_F(BausteinUndoTest, ExecuteCommandMarksTheDocumentOnlyOnSuccess) {
    const std::vector<int> ids = Fuellen(1);
    doc.SetModifiedFlag(FALSE);
    // With nothing selected the delete command fails, which provides the failing case. The
    // modified flag is cleared before it, since filling the design may have set it.
    Waehle({});
    EXPECT_FALSE(view.ExecuteCommand(new LoeschCommand));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(view.nachBefehl, 0);
    EXPECT_TRUE(view.ExecuteCommand(new SchiebeCommand(ids[0], CFloatVect(1, 0))));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(view.nachBefehl, 1);
    // One entry only: the failed command was not recorded, so a later Undo cannot meet it.
    EXPECT_EQ(manager.GetCount(), 1);
}

TEST_F(BausteinUndoTest, BroadcastReachesTheOtherViewsAfterTheirHookThenTheSender) {
    FakeEditView zweite;
    doc.AddView(&zweite);
    // The sender gets the hint but not the hook call, so its nachBefehl stays 0 while the other
    // view's goes to 1.
    CVuqView::BroadcastUpdate(&view, kHinweisAuswahl, nullptr);
    EXPECT_EQ(zweite.hinweise, (std::vector<int>{kHinweisAuswahl}));
    EXPECT_EQ(zweite.nachBefehl, 1);
    EXPECT_EQ(view.hinweise, (std::vector<int>{kHinweisAuswahl}));
    EXPECT_EQ(view.nachBefehl, 0);
    // Without a sender nothing is sent; the one hint still there comes from the call before.
    CVuqView::BroadcastUpdate(nullptr, kHinweisAuswahl, nullptr);
    EXPECT_EQ(view.hinweise.size(), 1u);
    // zweite is local to this test, so it leaves the document while it still exists.
    doc.RemoveView(&zweite);
}

TEST_F(BausteinUndoTest, TheInputContextsViewReachesTheDocument) {
    FakeEditView zweite;
    doc.AddView(&zweite);
    CEingabeView& eingabe = view;
    eingabe.UpdateAllViews(kHinweisAusdehnung, nullptr);
    // Every view, the sending one included.
    EXPECT_EQ(view.hinweise, (std::vector<int>{kHinweisAusdehnung}));
    EXPECT_EQ(zweite.hinweise, (std::vector<int>{kHinweisAusdehnung}));
    view.BroadcastUpdateRect(CRect(1, 2, 30, 40));
    EXPECT_EQ(zweite.hinweise.back(), kHinweisRechteck);
    doc.SetModifiedFlag(FALSE);
    eingabe.SetModifiedFlag(TRUE);
    EXPECT_TRUE(doc.IsModified());
    // The cast converts the document pointer to its design base, so both sides are compared as the
    // same type and the address is adjusted if the base lies elsewhere in the object.
    EXPECT_EQ(eingabe.GetDesign(), static_cast<const CDesignInfo*>(&doc));
    doc.RemoveView(&zweite);
}

TEST_F(BausteinUndoTest, ViewClassesAreToldApartByRunTimeClass) {
    EXPECT_TRUE(view.IsKindOf(RUNTIME_CLASS(CVuqView)));
    EXPECT_TRUE(view.IsKindOf(RUNTIME_CLASS(CEdit_View)));
    EXPECT_FALSE(view.IsKindOf(RUNTIME_CLASS(CSchabloneView)));
    EXPECT_FALSE(view.IsKindOf(RUNTIME_CLASS(CAlphEditView)));
    EXPECT_TRUE(RUNTIME_CLASS(CSchabloneView)->IsDerivedFrom(RUNTIME_CLASS(CVuqView)));
    // The alphabet view is not a kind of CEdit_View, so a check for that class does not cover it;
    // code that means both must ask for both.
    EXPECT_FALSE(RUNTIME_CLASS(CAlphEditView)->IsDerivedFrom(RUNTIME_CLASS(CEdit_View)));
    EXPECT_EQ(doc.GetVuqView(), &view);
}

TEST_F(BausteinUndoTest, StitchNumbersRoundTripThroughTheEditContext) {
    Fuellen(3);  // two records each
    view.werkzeug = kWerkzeugBaustein;
    // With the block tool there is no stitch to go to: the call answers null and the number reads
    // 0.
    EXPECT_EQ(GotoStitchNumber(&view, 4), nullptr);
    EXPECT_EQ(GetContextStitchNumber(&view), 0);
    for (int werkzeug : {int(kWerkzeugStich), int(kWerkzeugKoordinaten)}) {
        view.werkzeug = werkzeug;
        // Three blocks of two records make six numbers: 2 ends the first block, 3 begins the
        // second and 6 is the last. The block borders are where a count that is off by one shows.
        // 0 lies before the first record and must come back as well.
        for (int nummer : {0, 2, 3, 6}) {
            SCOPED_TRACE(nummer);
            // The context answered must be the view's own, because the next check reads the number
            // back through the view.
            ASSERT_EQ(GotoStitchNumber(&view, nummer), view.GetEingabeKontext());
            EXPECT_EQ(GetContextStitchNumber(&view), nummer);
        }
    }
}

// Random deletes and moves with undos and redos: undoing everything gives
// back every block under its id at its list and stitch-order place, and no
// id ever stands twice in the design.
TEST_F(BausteinUndoTest, RandomHistoriesUndoToTheStart) {
    const std::vector<int> start = Fuellen(8);
    std::vector<CFloatVect> orte;
    for (int id : start) {
        orte.push_back(view.FindBaustein(id)->GetOrigin());
    }
    // The fixed seed makes a failure repeatable, and the step number printed with it tells where
    // the history went wrong.
    std::mt19937 zufall(69);
    for (int schritt = 0; schritt < 200; ++schritt) {
        const std::vector<int> jetzt = Ids(doc.GetBausteine());
        switch (zufall() % 4) {
        case 0:
            // An empty design skips the step, since the modulo by its size would divide by zero.
            if (!jetzt.empty()) {
                // Both picks can name the same block, so a step deletes one block or two.
                Waehle({jetzt[zufall() % jetzt.size()], jetzt[zufall() % jetzt.size()]});
                view.ExecuteCommand(new LoeschCommand);
            }
            break;
        case 1:
            if (!jetzt.empty()) {
                view.ExecuteCommand(new SchiebeCommand(jetzt[zufall() % jetzt.size()],
                                                       CFloatVect(float(zufall() % 9), 1)));
            }
            break;
        // The answer is not checked, because there may be nothing to undo at this point; the same
        // goes for Redo below.
        case 2: manager.Undo(&view); break;
        default: manager.Redo(&view); break;
        }
        std::vector<int> ids = Ids(doc.GetBausteine());
        // adjacent_find compares neighbours only, so equal ids must first be sorted next to each
        // other.
        std::sort(ids.begin(), ids.end());
        ASSERT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << schritt;
        // Holds because this design has single data blocks and no groups: both lists then carry
        // the same ids in the same order.
        ASSERT_EQ(Ids(doc.GetStichfolgeListe()), Ids(doc.GetBausteine())) << schritt;
    }
    while (manager.CanUndo()) {
        // ASSERT ends the test when an Undo fails, so the loop cannot run on for ever. The
        // comparisons below hold only if the manager has kept every command since the start.
        ASSERT_TRUE(manager.Undo(&view));
    }
    EXPECT_EQ(Ids(doc.GetBausteine()), start);
    EXPECT_EQ(Ids(doc.GetStichfolgeListe()), start);
    for (size_t i = 0; i < start.size(); ++i) {
        // The moves are small whole numbers, which float adds and subtracts exactly, so the
        // origins can be compared for equality.
        EXPECT_EQ(view.FindBaustein(start[i])->GetOrigin(), orte[i]) << i;
    }
}

}  // namespace
