// The program's dialogs for the block commands: they are registered, a
// cancelled "Nadel / Stop zuordnen" or "Standardfarben übernehmen" leaves no
// history, and a confirmed needle and stop assignment is undone whole.

#include "../views/undo/DistanzBaustein.h"
#include "../views/undo/LayoutDesign.h"
#include "../platform/ui/dialogs/DialogTestSupport.h"
#include "ProgrammUmgebung.h"
#include "dialogs/transform/StichdatenDlg.h"
#include "views/edit/EditView.h"
#include "views/undo/stichdaten/DialogCommands.h"
#include "views/undo/stichdaten/StichdatenCommandName.h"

#include <vector>

namespace {

using progtest::ProgrammUmgebung;

class StichdatenDialogeTest : public ProgrammUmgebung {};

TEST_F(StichdatenDialogeTest, CancelledDialogsLeaveNoHistoryAndOkIsUndone) {
    ASSERT_NE(GetStichdatenDialoge(), nullptr);
    layout_test::LayoutDesign d;
    const layout_test::Abdruck vorher = d.Nimm();
    {
        ui::ModalScript script;
        script.Then(DialogStep("Nadel / Stop", [](ui::DialogDriver& drv) { drv.Click(IDCANCEL); }));
        script.Then(
            DialogStep("Standardfarben", [](ui::DialogDriver& drv) { drv.Click(IDCANCEL); }));
        EXPECT_FALSE(d.Fuehre(new NadelStopZuordnenCommand()));
        EXPECT_FALSE(d.Fuehre(new StandardfarbenCommand()));
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_FALSE(d.doc.GetUndoManager().CanUndo());
    EXPECT_EQ(d.Nimm(), vorher);
    {
        ui::ModalScript script;
        script.Then(DialogStep("Nadel / Stop", [](ui::DialogDriver& drv) { drv.Click(IDOK); }));
        EXPECT_TRUE(d.Fuehre(new NadelStopZuordnenCommand()));
        EXPECT_EQ(script.Remaining(), 0u);
    }
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.Nimm(), vorher);
}

// The view's commands reach the program's own dialogs: a cancelled
// "Saeubern" leaves no history, a confirmed "Laserautomatik" runs its
// command with the dialog's length.
TEST_F(StichdatenDialogeTest, ViewCommandsOpenTheProgramsDialogs) {
    AddStichdatenCommandTexte();
    layout_test::LayoutDesign d;
    d.view.CVuqView::SetToolCmd(kWerkzeugBaustein);
    const layout_test::Abdruck vorher = d.Nimm();
    {
        ui::ModalScript script;
        script.Then(DialogStep("Saeubern", [](ui::DialogDriver& drv) { drv.Click(IDCANCEL); }));
        d.view.OnCmdMsg(kCmdSaeubern, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_FALSE(d.doc.GetUndoManager().CanUndo());
    EXPECT_EQ(d.Nimm(), vorher);
    {
        ui::ModalScript script;
        script.Then(DialogStep("Laserautomatik", [](ui::DialogDriver& drv) { drv.Click(IDOK); }));
        d.view.OnCmdMsg(kCmdLaserautomatik, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    ASSERT_TRUE(d.doc.GetUndoManager().CanUndo());
    EXPECT_EQ(std::string(d.doc.GetUndoManager().GetUndoName()), "Laserautomatik");
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.Nimm(), vorher);
}

// The program's "Distanzanpassung" shows its defaults, and what is typed
// into its fields reaches the block operation in the record's order:
// satin distance, running distance, running stitch length, running-line
// length, rhythm (irregular: 9).
TEST_F(StichdatenDialogeTest, TheDistanceDialogsFieldsReachTheBlocksInTheirPlaces) {
    AddStichdatenCommandTexte();
    layout_test::LayoutDesign d(0);
    undo_test::DistanzBaustein* block = undo_test::DistanzBausteine(d, 1).front();
    CString gezeigt;
    {
        ui::ModalScript script;
        script.Then(DialogStep("Distanzanpassung", [&](ui::DialogDriver& drv) {
            gezeigt = drv.Text(IDC_DA_PLATTSTICH);
            // The satin distance follows the running distance as it is typed.
            drv.SetText(IDC_DA_STEPPSTICH, "120");
            drv.SetText(IDC_DA_PLATTSTICH, "150");
            drv.SetText(IDC_DA_STICHLAENGE, "80");
            drv.SetText(IDC_DA_STEPPLINIE, "60");
            drv.Check(IDC_DA_IRREGULAER, BST_CHECKED);
            drv.Click(IDOK);
        }));
        d.view.OnCmdMsg(kCmdDistanzAnpassung, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_EQ(gezeigt, CString("100"));
    ASSERT_TRUE(d.doc.GetUndoManager().CanUndo());
    EXPECT_EQ(block->erhalten, (std::vector<int32_t>{150, 120, 80, 60, 9}));
}

}  // namespace
