#include "BarTestSupport.h"

namespace bartest {
namespace {

class StatusBarTest : public BarTest {
protected:
    void SetUp() override {
        BarTest::SetUp();
        ASSERT_TRUE(m_status.Create(m_frame));
        const UINT panes[] = {ID_SEPARATOR, ID_INDICATOR_OVR, 6, 5, kCursorPane};
        ASSERT_TRUE(m_status.SetIndicators(panes, 5));
        UINT id = 0;
        UINT style = 0;
        int width = 0;
        m_status.GetPaneInfo(0, id, style, width);
        m_status.SetPaneInfo(0, id, SBPS_NOBORDERS | SBPS_STRETCH, width);
        m_frame->RecalcLayout();
    }
    CRect Pane(int index) const {
        CRect rect;
        m_status.GetItemRect(index, &rect);
        return rect;
    }
    CStatusBar m_status;
};

TEST_F(StatusBarTest, PanesAreAsWideAsTheirStringsAndTheMessagePaneStretches) {
    EXPECT_EQ(m_status.GetCount(), 5);
    EXPECT_EQ(Pane(4).Width(), m_status.TextWidth("X: -0000.0 Y: -0000.0"));
    EXPECT_GT(Pane(4).Width(), m_status.TextWidth("Z: 00.00 "));
    EXPECT_EQ(m_status.GetPaneText(1), CString("OVR"));  // the layer's own indicator text
    EXPECT_EQ(m_status.CommandToIndex(kCursorPane), 4);
    // The panes fill the bar: pane 0 takes what the others leave.
    CRect client;
    m_status.GetClientRect(&client);
    EXPECT_EQ(Pane(4).right, client.right);
    EXPECT_EQ(Pane(0).left, 2);
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(Pane(i).left, Pane(i - 1).right + 2) << i;
    }
    // The bar lies along the frame's bottom edge, below everything else.
    CRect frameClient;
    m_frame->GetClientRect(&frameClient);
    CRect bar;
    m_status.GetWindowRect(&bar);
    m_frame->ScreenToClient(&bar);
    EXPECT_EQ(bar.bottom, frameClient.bottom);
    EXPECT_EQ(bar.Width(), frameClient.Width());
    // A pane the string table lacks stays, empty, and says so.
    const UINT missing[] = {ID_SEPARATOR, 4712};
    EXPECT_FALSE(m_status.SetIndicators(missing, 2));
    EXPECT_EQ(m_status.GetCount(), 2);
}

TEST_F(StatusBarTest, TheIdlePromptCanBeReplacedAndPanesUpdateThroughTheirHandlers) {
    m_frame->SendMessage(WM_SETMESSAGESTRING, kOpen, 0);
    EXPECT_EQ(m_status.GetPaneText(0), CString("\xD6" "ffnet ein Muster"));
    m_frame->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
    EXPECT_EQ(m_status.GetPaneText(0), CString(kToolPrompt));
    // Without the replacement the idle prompt is the text before "\n".
    CString idle;
    m_frame->GetMessageString(AFX_IDS_IDLEMESSAGE, idle);
    EXPECT_EQ(idle, CString("F\xFCr Hilfe F1 dr\xFC" "cken"));

    m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_EQ(m_status.GetPaneText(4), CString("X: 1.0 Y: 2.0"));
    EXPECT_EQ(m_status.GetPaneText(3), CString("Z: 00.00 "));  // no handler: unchanged
    EXPECT_EQ(m_status.GetPaneStyle(3) & SBPS_DISABLED, 0u);
}

TEST_F(StatusBarTest, ControlsInPaneZeroSitInItsRectangle) {
    // A progress bar in the right half of the message pane and a square button beside it.
    const CRect pane = Pane(0);
    const CRect barRect(pane.right - pane.Width() / 2, pane.top, pane.right - pane.Height(), pane.bottom);
    CWnd progress;
    ASSERT_TRUE(progress.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, barRect, &m_status, 1));
    CRect placed;
    progress.GetWindowRect(&placed);
    m_status.ScreenToClient(&placed);
    EXPECT_EQ(placed, barRect);
    EXPECT_EQ(m_status.SetPaneText(9, "x"), FALSE);
}

}  // namespace
}  // namespace bartest
