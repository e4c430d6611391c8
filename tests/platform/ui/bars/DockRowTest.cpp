// A dock bar's layout when a bar leaves its row while it is being laid
// out (a row too short for its bars sends one to a row of its own).

#include "BarTestSupport.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/ui/WindowTable.h"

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


// Three main tool bars in one row of the top side.
class ReihenTest : public BarTest {
protected:
    CToolBar bars[3];
    CDockBar* top = nullptr;
    bool Mache() {
        for (int i = 0; i < 3; ++i) {
            if (!MakeToolBar(bars[i], m_frame, 4100 + UINT(i), kMainButtons, 27)) {
                return false;
            }
            bars[i].EnableDocking(CBRS_ALIGN_ANY);
            m_frame->DockControlBar(&bars[i], AFX_IDW_DOCKBAR_TOP);
        }
        top = bars[0].m_pDockBar;
        if (top == nullptr) {
            return false;
        }
        top->JoinRow(&bars[1], &bars[0]);
        top->JoinRow(&bars[2], &bars[1]);
        m_frame->RecalcLayout();
        return true;
    }
};

TEST_F(ReihenTest, ARowLongerThanItsSideContinuesBelowAndJoinsUpOnceTheSideIsLongEnough) {
    ASSERT_TRUE(Mache());
    ASSERT_EQ(top->GetRowOf(&bars[0]), (std::vector<CControlBar*>{&bars[0], &bars[1], &bars[2]}));
    const CRect a = WindowRect(bars[0]);
    ASSERT_GT(2 * a.Width(), 800) << "two bars are wider than the frame";
    // Each bar below the one before, starting at the side's left end, and
    // every bar inside the frame.
    EXPECT_EQ(WindowRect(bars[1]).top, a.bottom);
    EXPECT_EQ(WindowRect(bars[1]).left, a.left);
    EXPECT_EQ(WindowRect(bars[2]).top, WindowRect(bars[1]).bottom);
    EXPECT_EQ(WindowRect(*top).Height(), 3 * a.Height());
    // The row stays one row: a wider frame lays it out in one band again.
    m_frame->SetWindowPos(nullptr, 0, 0, 3 * a.Width() + 40, 600, SWP_NOMOVE | SWP_NOZORDER);
    m_frame->RecalcLayout();
    EXPECT_EQ(WindowRect(bars[1]).top, WindowRect(bars[0]).top);
    EXPECT_EQ(WindowRect(bars[1]).left, WindowRect(bars[0]).right);
    EXPECT_EQ(WindowRect(bars[2]).left, WindowRect(bars[1]).right);
    EXPECT_EQ(WindowRect(*top).Height(), a.Height());
}

TEST_F(ReihenTest, ABarDockedInPlaceOfAHiddenOneTakesItsPlaceInTheRow) {
    ASSERT_TRUE(Mache());
    m_frame->ShowControlBar(&bars[1], FALSE, FALSE);
    CToolBar neu;
    ASSERT_TRUE(MakeToolBar(neu, m_frame, 4200, kMainButtons, 5));
    neu.EnableDocking(CBRS_ALIGN_ANY);
    m_frame->FloatControlBar(&neu, CPoint(15000, 15000), CBRS_ALIGN_TOP);
    top->DockInPlaceOf(&neu, &bars[1]);
    EXPECT_EQ(neu.m_pDockBar, top);
    EXPECT_EQ(top->GetRowOf(&neu), (std::vector<CControlBar*>{&bars[0], &neu, &bars[1], &bars[2]}));
    bars[1].DestroyWindow();
    top->RemoveControlBar(&bars[1]);
    m_frame->RecalcLayout();
    EXPECT_EQ(top->GetRowOf(&neu), (std::vector<CControlBar*>{&bars[0], &neu, &bars[2]}));
    EXPECT_EQ(WindowRect(neu).left, WindowRect(bars[0]).right);
    EXPECT_EQ(WindowRect(neu).top, WindowRect(bars[0]).top);
    // A bar that is not here: the new one starts a row at the end.
    CToolBar weiterer;
    ASSERT_TRUE(MakeToolBar(weiterer, m_frame, 4201, kMainButtons, 3));
    top->DockInPlaceOf(&weiterer, &bars[1]);
    EXPECT_EQ(top->GetRowOf(&weiterer), std::vector<CControlBar*>{&weiterer});
}

TEST_F(BarTest, TheSidesShowTheBarsFaceWhereNoBarStands) {
    for (UINT id : {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_RIGHT}) {
        CWnd* side = m_frame->GetDlgItem(int(id));
        ASSERT_NE(side, nullptr) << id;
        const ui::WindowRecord* record = ui::Lookup(side->m_hWnd);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->background, GetSysColor(COLOR_BTNFACE)) << id;
    }
}

}  // namespace
}  // namespace bartest
