// A dock bar's layout when a bar leaves its row while it is being laid
// out (a row too short for its bars sends one to a row of its own).

#include "BarTestSupport.h"

namespace bartest {
namespace {

// A bar that asks for a row of its own the first time it is laid out docked.
class RowLeavingBar : public CControlBar {
public:
    bool leave = false;
    int lengthSeen = -1;  // the dock bar's layout length while asked
    BOOL Create(CFrameWnd* frame, UINT id) {
        return CreateBar(nullptr, WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_SIZE_DYNAMIC, CRect(0, 0, 40, 100), frame,
                         id);
    }
    CSize CalcDynamicLayout(int, DWORD dwMode) override {
        if (m_pDockBar != nullptr) {
            lengthSeen = m_pDockBar->m_rectLayout.Height();
        }
        if (leave && (dwMode & LM_VERTDOCK) != 0 && m_pDockBar != nullptr) {
            leave = false;
            m_pDockBar->MoveToOwnRow(this);
        }
        return CSize(40, 100);
    }
};

TEST_F(BarTest, ABarThatLeavesItsRowDuringTheLayoutGetsARowOfItsOwnAtOnce) {
    RowLeavingBar bars[3];
    CDockBar* left = nullptr;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(bars[i].Create(m_frame, 4000 + UINT(i)));
        bars[i].EnableDocking(CBRS_ALIGN_LEFT);
        CRect place;
        if (i > 0) {
            bars[i - 1].GetWindowRect(&place);
            place.OffsetRect(0, place.Height() - 4);
        }
        m_frame->DockControlBar(&bars[i], AFX_IDW_DOCKBAR_LEFT, i > 0 ? &place : nullptr);
        left = bars[i].m_pDockBar;
    }
    ASSERT_NE(left, nullptr);
    ASSERT_EQ(left->GetRowOf(&bars[0]).size(), 3u);
    bars[1].leave = true;
    m_frame->RecalcLayout();
    EXPECT_EQ(left->GetRowOf(&bars[1]), std::vector<CControlBar*>{&bars[1]});
    EXPECT_EQ(left->GetRowOf(&bars[0]), (std::vector<CControlBar*>{&bars[0], &bars[2]}));
    // Laid out in the new rows already: two columns of 40 pixels.
    EXPECT_EQ(WindowRect(*left).Width(), 80);
    EXPECT_EQ(WindowRect(bars[1]).left - WindowRect(bars[0]).left, 40);
}

TEST_F(BarTest, BarsAskedForTheirSizeSeeTheLengthOfTheirSideBeingLaidOut) {
    RowLeavingBar bar;
    ASSERT_TRUE(bar.Create(m_frame, 4000));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    m_frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    CToolBar top;
    ASSERT_TRUE(MakeToolBar(top, m_frame, AFX_IDW_TOOLBAR, kMainButtons, 5));
    m_frame->RecalcLayout();
    CRect client;
    m_frame->GetClientRect(&client);
    EXPECT_EQ(bar.lengthSeen, client.Height() - WindowRect(top).Height());
    m_frame->ShowControlBar(&top, FALSE, FALSE);  // the side grows at once
    EXPECT_EQ(bar.lengthSeen, client.Height());
}

}  // namespace
}  // namespace bartest
