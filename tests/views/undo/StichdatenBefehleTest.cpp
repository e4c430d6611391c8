// The design view routes the block mode's stitch-data commands to their
// undoable commands under the tests the view makes, and offers them in
// their updates under the same tests.

#include <gtest/gtest.h>

#include <string>

#include "LayoutDesign.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/CmdUI.h"
#include "views/edit/EditView.h"
#include "views/undo/stichdaten/StichdatenCommandName.h"
#include "Angebot.h"

namespace {

using layout_test::LayoutDesign;

using undo_test::Angebot;

// Builds a script step that answers the message box containing the given text at once, so the test
// does not wait for a user.
ui::ModalScript::Step Antwort(const char* text, INT_PTR antwort) {
    ui::ModalScript::Step step;
    step.kind = ui::ModalKind::MessageBox;
    step.textContains = text;
    step.answerAtOnce = true;
    step.answer = antwort;
    return step;
}

// A block whose stitches could not all be made.
class FehlerBaustein : public CDatenBaustein {
public:
    // The count is a plain member, so a test can see directly whether a command has cleared it: it
    // starts at 1 and ClearCalcErrors sets it to 0.
    int CountCalcErrors() const override { return fehler; }
    void ClearCalcErrors() override { fehler = 0; }
    int fehler = 1;
};

class StichdatenBefehleTest : public ::testing::Test {
protected:
    // The commands are offered in block mode only, so each test starts with the block tool. The
    // qualified call runs CVuqView's own version, whatever a derived view overrides.
    void SetUp() override { d.view.CVuqView::SetToolCmd(kWerkzeugBaustein); }

    // True means that the view handled the message, not that a command ran: refused commands
    // answer true as well. Tests must look at the undo history or the design to see an effect.
    bool Sende(UINT id) { return d.view.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr) != FALSE; }
    // The result of OnCmdMsg is dropped because the answer is in the Angebot, which is made anew
    // for each query.
    bool Angeboten(UINT id) {
        Angebot ui;
        ui.m_nID = id;
        d.view.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.an;
    }
    std::string LetzterSchritt() {
        return std::string(d.doc.GetUndoManager().GetUndoName());
    }

    // The test framework makes a new fixture object for each test, so each one starts with six
    // fresh blocks and an empty history.
    LayoutDesign d;
};

TEST_F(StichdatenBefehleTest, MenuCommandsRunTheirUndoableCommands) {
    struct Fall {
        UINT id;
        bool markiert;
        const char* name;
    };
    // The coordinate processor runs with and without a selection, stitching backwards only with
    // one. The first name is split after \xFC because the "c" that follows is a hex digit and
    // would be read as part of the escape.
    const Fall faelle[] = {
        {kCmdRueckwaertsSticken, true, "r\xFC" "ckw\xE4rts sticken"},
        {kCmdKoordinatenprozessor, false, "Koordinatenprozessor"},
        {kCmdKoordinatenprozessor, true, "Koordinatenprozessor"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.id);
        // Without this, a step left from the case before could satisfy CanUndo. The undo at the
        // end of each round gives the next case the unchanged design.
        d.doc.GetUndoManager().Clear();
        if (fall.markiert) {
            d.Waehle({1, 2});
        } else {
            d.Waehle({});
        }
        EXPECT_TRUE(Angeboten(fall.id));
        EXPECT_TRUE(Sende(fall.id));
        ASSERT_TRUE(d.doc.GetUndoManager().CanUndo());
        EXPECT_EQ(LetzterSchritt(), fall.name);
        EXPECT_TRUE(d.Undo());
    }
}

TEST_F(StichdatenBefehleTest, CommandsOutsideTheirTestsAreNotOfferedAndDoNothing) {
    const layout_test::Abdruck vorher = d.Nimm();
    // Stitching backwards needs marked blocks.
    d.Waehle({});
    EXPECT_FALSE(Angeboten(kCmdRueckwaertsSticken));
    // Sent although not offered: the handler has to make the same test itself. That nothing
    // happened is checked at the end by the empty history and the fingerprint.
    EXPECT_TRUE(Sende(kCmdRueckwaertsSticken));
    // Plain blocks without stitch objects have no coordinates to convert.
    d.Waehle({0});
    EXPECT_FALSE(Angeboten(kCmdKoordinatenInStiche));
    EXPECT_FALSE(Angeboten(kCmdTextInKoordinaten));
    // Outside block mode nothing of it is offered.
    d.view.CVuqView::SetToolCmd(kWerkzeugStich);
    for (UINT id : {kCmdRueckwaertsSticken, kCmdKoordinatenprozessor, kCmdOptimieren,
                    kCmdRahmenImportieren}) {
        EXPECT_FALSE(Angeboten(id)) << id;
        EXPECT_TRUE(Sende(id));
    }
    EXPECT_FALSE(d.doc.GetUndoManager().CanUndo());
    EXPECT_EQ(d.Nimm(), vorher);
}

// A plain block that holds reference data, and a text block (kind 1).
class KoordinatenBaustein : public CDatenBaustein {
public:
    bool HasStitchObjects() const override { return true; }
};
class TextArtBaustein : public CDatenBaustein {
public:
    short GetTyp() const override { return 1; }
};

TEST_F(StichdatenBefehleTest, APlainSelectionMixedWithATextBlockLeavesCoordinatesToStitchesOff) {
    auto* koordinaten = new KoordinatenBaustein();
    auto* text = new TextArtBaustein();
    // Both lists need the blocks, but the design-block list owns them: LayoutDesign deletes
    // through that list and merely empties the stitch order, so the test must not delete them.
    for (CBaustein* block : {static_cast<CBaustein*>(koordinaten), static_cast<CBaustein*>(text)}) {
        d.doc.GetBausteine().AddTail(block);
        d.doc.GetStichfolgeListe().AddTail(block);
    }
    d.view.DeselectBaustein(nullptr);
    d.view.SelectBaustein(koordinaten, false);
    EXPECT_TRUE(Angeboten(kCmdKoordinatenInStiche)) << "plain blocks, one with reference data";
    // With true the text block joins the selection instead of replacing it, so the block with
    // reference data is still selected when the offer goes away.
    d.view.SelectBaustein(text, true);
    EXPECT_FALSE(Angeboten(kCmdKoordinatenInStiche)) << "a text block among them";
    d.view.DeselectBaustein(nullptr);
}

TEST_F(StichdatenBefehleTest, OptimisingIsOffForADesignWithAnInitialMachineState) {
    // Nothing is selected here: optimising takes the whole design when the selection is empty.
    EXPECT_TRUE(Angeboten(kCmdOptimieren));
    d.doc.GetAnfangszustand().m_Art = kZustandMit;
    EXPECT_FALSE(Angeboten(kCmdOptimieren));
    const layout_test::Abdruck vorher = d.Nimm();
    EXPECT_TRUE(Sende(kCmdOptimieren));
    EXPECT_FALSE(d.doc.GetUndoManager().CanUndo());
    EXPECT_EQ(d.Nimm(), vorher);
    d.doc.GetAnfangszustand().m_Art = kZustandOhne;
}

TEST_F(StichdatenBefehleTest, CoordinateProcessorReportsBlocksWithoutStitchesOnce) {
    auto* block = new FehlerBaustein();
    d.doc.GetBausteine().AddTail(block);
    d.doc.GetStichfolgeListe().AddTail(block);
    d.view.RenumberLists();
    // The new block was added at the tail, so its index is the count less one: six fixture blocks
    // and this one make 7, giving index 6.
    d.Waehle({int(d.doc.GetBausteine().GetCount()) - 1});
    {
        ui::ModalScript script;
        script.Then(Antwort("Fehler in Berechnung der Stiche", IDOK));
        EXPECT_TRUE(Sende(kCmdKoordinatenprozessor));
        // An empty remainder proves that the message box really came up; without this check a
        // missing report would pass unnoticed.
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_EQ(LetzterSchritt(), "Koordinatenprozessor");
    // The error is reported once: the next run finds none.
    EXPECT_EQ(block->fehler, 0);
    // Empties the selection list only; the blocks stay in the design, which deletes them later.
    d.view.GetMarkierteBausteine()->RemoveAll();
}

TEST_F(StichdatenBefehleTest, JoiningEverythingAsksFirst) {
    const layout_test::Abdruck vorher = d.Nimm();
    EXPECT_TRUE(Angeboten(kCmdAllesVerbinden));
    {
        ui::ModalScript script;
        script.Then(Antwort("verschmelzen", IDNO));
        // Answering no still counts as handled, so the refusal shows only in the empty history and
        // the unchanged fingerprint below.
        EXPECT_TRUE(Sende(kCmdAllesVerbinden));
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_FALSE(d.doc.GetUndoManager().CanUndo());
    EXPECT_EQ(d.Nimm(), vorher);
    {
        ui::ModalScript script;
        script.Then(Antwort("verschmelzen", IDYES));
        EXPECT_TRUE(Sende(kCmdAllesVerbinden));
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_EQ(LetzterSchritt(), "verbinden");
    // The six blocks of the fixture have become one. The undo below must bring all six back with
    // their ids, places and bytes, not just their number.
    EXPECT_EQ(d.doc.GetStichfolgeListe().GetCount(), 1);
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.Nimm(), vorher);
}

}  // namespace
