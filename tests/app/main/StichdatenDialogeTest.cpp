// The program's dialogs for the block commands: they are registered, a
// cancelled "Nadel / Stop zuordnen" or "Standardfarben übernehmen" leaves no
// history, and a confirmed needle and stop assignment is undone whole.

#include "../../document/undo/LayoutDesign.h"
#include "../../platform_ui/dialogs/DialogTestSupport.h"
#include "ProgrammUmgebung.h"
#include "document/undo/stichdaten/DialogCommands.h"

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

}  // namespace
