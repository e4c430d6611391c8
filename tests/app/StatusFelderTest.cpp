// The status panes of the main window: empty without a design, the open
// design's size and stitch count, the zoom and the cursor position.

#include <string>

#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/bars/StatusBar.h"

namespace progtest {
namespace {

class StatusFelderTest : public ProgrammUmgebung {
protected:
    // The pane texts after the idle update the frame runs between messages.
    static std::string Feld(CMainFrame* frame, UINT id) {
        CStatusBar& bar = frame->GetStatusBar();
        bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        const int index = bar.CommandToIndex(id);
        return index < 0 ? std::string("<kein Feld>") : std::string(bar.GetPaneText(index));
    }
};

TEST_F(StatusFelderTest, EmptyWithoutADesignThenTheDesignsSizeAndStitches) {
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    for (UINT id : {ID_PANE_GROESSE, ID_PANE_ZOOM, ID_PANE_POSITION}) {
        EXPECT_EQ(Feld(frame, id), "") << id;
    }

    const std::string pfad = Pfad("Probe.NC");
    SchreibeMuster(pfad);
    auto* doc = dynamic_cast<CEdit_Doc*>(m_app->OpenDocumentFile(pfad.c_str()));
    ASSERT_NE(doc, nullptr);
    // Three blocks from their origins at x -300, 0, 200 to their last
    // stitches 300 further right, from y -300 to 60, in 0.1 mm.
    EXPECT_EQ(Feld(frame, ID_PANE_GROESSE), "80.0 x 36.0 mm #" + std::to_string(doc->GetGesamtStichzahl()));
    EXPECT_GE(doc->GetGesamtStichzahl(), 45);
    EXPECT_EQ(Feld(frame, ID_PANE_ZOOM).rfind("Z: ", 0), 0u) << Feld(frame, ID_PANE_ZOOM);
    EXPECT_EQ(Feld(frame, ID_PANE_POSITION).rfind("X: ", 0), 0u) << Feld(frame, ID_PANE_POSITION);

    // A new, empty design in front: nothing to measure, no stitches.
    frame->SendMessage(WM_COMMAND, 32768, 0);
    EXPECT_EQ(Feld(frame, ID_PANE_GROESSE), "0.0 x 0.0 mm #0");

    // All windows closed: the panes are empty again.
    m_app->CloseAllDocuments(FALSE);
    EXPECT_EQ(Feld(frame, ID_PANE_GROESSE), "");
    Beende();
}

TEST_F(StatusFelderTest, TheValuePanesShowNoSizingTextBeforeTheFirstIdleUpdate) {
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    CStatusBar& bar = frame->GetStatusBar();
    for (UINT id : {ID_PANE_GROESSE, ID_PANE_ZOOM, ID_PANE_POSITION}) {
        const int index = bar.CommandToIndex(id);
        ASSERT_GE(index, 0) << id;
        // No idle update has run on the bar: the text is what it was made with.
        EXPECT_EQ(std::string(bar.GetPaneText(index)), "") << id;
        // The pane keeps the width its resource text gave it.
        UINT paneId = 0;
        UINT style = 0;
        int width = 0;
        bar.GetPaneInfo(index, paneId, style, width);
        EXPECT_GT(width, 40) << id;
    }
    Beende();
}

}  // namespace
}  // namespace progtest
