// The program's dialogs for the block commands: they are registered, a
// cancelled "Nadel / Stop zuordnen" or "Standardfarben übernehmen" leaves no
// history, and a confirmed needle and stop assignment is undone whole.

#include "../../document/undo/LayoutDesign.h"
#include "../../platform_ui/dialogs/DialogTestSupport.h"
#include "ProgrammUmgebung.h"
#include "document/ansicht/EditView.h"
#include "document/undo/stichdaten/DialogCommands.h"
#include "document/undo/stichdaten/StichdatenCommandName.h"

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

}  // namespace
