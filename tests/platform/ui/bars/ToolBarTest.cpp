/*
 * Drives a tool bar of 27 items, hosted by a test frame, through layout, command updates, button
 * messages, floating, docking and prompts. The fixture builds the bar anew for each test; the
 * tests then act through window messages or docking calls and read back item rectangles, style
 * bits and window sizes. Tests that change button sizes or hide a button call RecalcLayout on the
 * frame before they measure. Many expected positions are written as sums of borders, buttons and
 * separators, so a change to one metric shows up in several tests.
 */
#include "BarTestSupport.h"

#include "platform/gdi/CodePage.h"

#include <QWidget>

#include <set>

namespace bartest {
namespace {

class ToolBarTest : public BarTest {
protected:
    // The base set-up runs first because MakeToolBar needs the frame that BarTest provides. A
    // failed ASSERT here keeps the test body from running against a bar that was not made.
    void SetUp() override {
        BarTest::SetUp();
        ASSERT_TRUE(MakeToolBar(m_bar, m_frame, AFX_IDW_TOOLBAR, kMainButtons, 27));
    }
    // TRUE asks for buttons without a handler to be disabled, which the check on command 32771
    // relies on. Sending it directly spares the tests a message loop that would have to go idle.
    void Idle() { m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0); }
    CToolBar m_bar;
};

TEST_F(ToolBarTest, TheMainBarDocksAtTheTopInOneRowWithEightPixelSeparators) {
    EXPECT_FALSE(m_bar.IsFloating());
    EXPECT_TRUE(m_bar.IsHorzDocked());
    EXPECT_EQ(m_bar.GetDockingFrame(), m_frame);
    EXPECT_EQ(m_bar.GetCount(), 27);
    // 20 buttons of 23 and 7 separators of 8 between borders of 6.
    const CRect first = ItemRect(m_bar, 0);
    // Left border 6 and top border 3, then a button of 23 by 22: 6 + 23 = 29 and 3 + 22 = 25.
    EXPECT_EQ(first, CRect(6, 3, 29, 25));
    EXPECT_EQ(ItemRect(m_bar, 6).Width(), 8);
    // 6 + 460 + 56 = 522. The equal tops checked next show that the bar has not wrapped to reach
    // this width.
    EXPECT_EQ(ItemRect(m_bar, 26).right, 6 + 20 * 23 + 7 * 8);
    EXPECT_EQ(ItemRect(m_bar, 26).top, first.top);
    EXPECT_EQ(WindowRect(m_bar).Height(), 3 + 22 + 3);
    EXPECT_EQ(m_bar.CommandToIndex(33215), 26);
    // An id that no button carries gives -1, so a caller has to test the result before using it as
    // an index.
    EXPECT_EQ(m_bar.CommandToIndex(1), -1);
    // The bar's row takes the top of the frame.
    CWnd* top = m_frame->GetDlgItem(int(AFX_IDW_DOCKBAR_TOP));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(WindowRect(*top).Height(), 28);
}

TEST_F(ToolBarTest, UpdateHandlersDisableAndCheckAndUnhandledButtonsAreDisabled) {
    Idle();
    EXPECT_NE(m_bar.GetButtonStyle(m_bar.CommandToIndex(kOpen)) & TBBS_DISABLED, 0u);
    EXPECT_EQ(m_bar.GetButtonStyle(m_bar.CommandToIndex(kNew)) & TBBS_DISABLED, 0u);
    EXPECT_NE(m_bar.GetButtonStyle(m_bar.CommandToIndex(32771)) & TBBS_DISABLED, 0u);  // nobody
    const UINT film = m_bar.GetButtonStyle(m_bar.CommandToIndex(kFilm));
    EXPECT_NE(film & TBBS_CHECKED, 0u);
    EXPECT_NE(film & TBBS_CHECKBOX, 0u);
    EXPECT_EQ(film & TBBS_DISABLED, 0u);

    // A click on an enabled button sends its command; a disabled one does nothing.
    const CPoint newButton = ItemRect(m_bar, 0).CenterPoint();
    m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(newButton.x, newButton.y));
    m_bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(newButton.x, newButton.y));
    const CPoint openButton = ItemRect(m_bar, 1).CenterPoint();
    m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(openButton.x, openButton.y));
    m_bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(openButton.x, openButton.y));
    // Both buttons got the same press and release, yet only kNew arrives: Idle() had disabled
    // kOpen. Without that call first, this would not test the disabled case.
    EXPECT_EQ(m_frame->commands, std::vector<UINT>{kNew});
}

TEST_F(ToolBarTest, LargeButtonsLayTheBarOutAgain) {
    // The button has to leave room around the image: 16 + 7 = 23 fits in 30, and 21 + 6 = 27 fits
    // in 28.
    m_bar.SetSizes(CSize(30, 28), CSize(16, 21));
    m_frame->RecalcLayout();
    EXPECT_EQ(ItemRect(m_bar, 0), CRect(6, 3, 36, 31));
    // 6 + 600 + 56 = 662: the separators keep their width of 8 when the buttons grow.
    EXPECT_EQ(ItemRect(m_bar, 26).right, 6 + 20 * 30 + 7 * 8);
    EXPECT_EQ(WindowRect(m_bar).Height(), 3 + 28 + 3);
    EXPECT_EQ(WindowRect(*m_frame->GetDlgItem(int(AFX_IDW_DOCKBAR_TOP))).Height(), 34);
}

TEST_F(ToolBarTest, ButtonInfoMessagesHideButtonsAndChangeStyleBytes) {
    EXPECT_EQ(m_bar.SendMessage(TB_BUTTONCOUNT), 27);
    TBBUTTONINFO info{};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_STYLE;
    // The message is addressed by command id but answers with the button's index, here 20. Only
    // the style is filled in, as dwMask names nothing else.
    EXPECT_EQ(m_bar.SendMessage(TB_GETBUTTONINFO, kFilm, reinterpret_cast<LPARAM>(&info)), 20);
    EXPECT_EQ(info.fsStyle, TBSTYLE_BUTTON);
    info.fsStyle |= TBSTYLE_CHECK;
    EXPECT_TRUE(m_bar.SendMessage(TB_SETBUTTONINFO, kFilm, reinterpret_cast<LPARAM>(&info)));
    EXPECT_NE(m_bar.GetButtonStyle(20) & TBBS_CHECKBOX, 0u);
    // An unknown command id is reported as -1, not as index 0, which is a real button.
    EXPECT_EQ(m_bar.SendMessage(TB_GETBUTTONINFO, 4711, reinterpret_cast<LPARAM>(&info)), -1);

    const int before = ItemRect(m_bar, 2).left;
    EXPECT_TRUE(m_bar.SendMessage(TB_HIDEBUTTON, kOpen, MAKELPARAM(TRUE, 0)));
    m_frame->RecalcLayout();
    EXPECT_NE(m_bar.GetButtonStyle(1) & TBBS_HIDDEN, 0u);
    EXPECT_TRUE(ItemRect(m_bar, 1).IsRectEmpty());
    // A hidden button keeps its index but takes no room: item 2 moves from 6 + 2 * 23 = 52 to 29.
    EXPECT_EQ(ItemRect(m_bar, 2).left, before - 23);
}

TEST_F(ToolBarTest, TwelveButtonsInTwoColumnsFloatAsSixRows) {
    UINT ids[12];
    for (UINT i = 0; i < 12; ++i) {
        ids[i] = 40000 + i;
    }
    CToolBar palette;
    ASSERT_TRUE(MakeToolBar(palette, m_frame, 2001, ids, 12));
    RECT rows{};
    palette.SendMessage(TB_SETROWS, MAKEWPARAM(6, TRUE), reinterpret_cast<LPARAM>(&rows));
    // The remembered width decides how a floating bar wraps, so it is set before FloatControlBar.
    // Room for 2 * 23 = 46 between the borders gives two columns, and twelve buttons then make six
    // rows.
    palette.m_nMRUWidth = palette.m_cxLeftBorder + palette.m_cxRightBorder + 2 * 23;
    m_frame->FloatControlBar(&palette, CPoint(100, 100));
    ASSERT_TRUE(palette.IsFloating());
    std::set<int> tops;
    std::set<int> lefts;
    for (int i = 0; i < 12; ++i) {
        tops.insert(ItemRect(palette, i).top);
        lefts.insert(ItemRect(palette, i).left);
    }
    // Sets drop duplicates, so their sizes count the distinct rows and columns whatever the order
    // of the buttons.
    EXPECT_EQ(tops.size(), 6u);
    EXPECT_EQ(lefts.size(), 2u);
    EXPECT_EQ(palette.SendMessage(TB_GETROWS), 6);
    // The small frame fits the bar.
    CFrameWnd* floating = palette.GetDockingFrame();
    ASSERT_NE(floating, nullptr);
    EXPECT_NE(floating, m_frame);
    CRect client;
    floating->GetClientRect(&client);
    EXPECT_EQ(client.Size(), WindowRect(palette).Size());
    // 3 + 132 + 3 = 138, with the six rows touching each other.
    EXPECT_EQ(client.Height(), 3 + 6 * 22 + 3);
    EXPECT_EQ(WindowRect(*floating).TopLeft(), CPoint(100, 100));
}

TEST_F(ToolBarTest, ABarFloatedFarOffScreenComesBackToItsDockedPlace) {
    m_frame->FloatControlBar(&m_bar, CPoint(15000, 15000), CBRS_ALIGN_TOP);
    ASSERT_TRUE(m_bar.IsFloating());
    CFrameWnd* floating = m_bar.GetDockingFrame();
    ASSERT_NE(floating, nullptr);
    EXPECT_EQ(WindowRect(*floating).TopLeft(), CPoint(15000, 15000));
    // Floating, the bar keeps its one row (the width it remembers is 15000).
    EXPECT_EQ(ItemRect(m_bar, 26).top, ItemRect(m_bar, 0).top);
    EXPECT_EQ(WindowRect(*m_frame->GetDlgItem(int(AFX_IDW_DOCKBAR_TOP))).Height(), 0);
    // The handle is kept because docking destroys the floating frame; the pointer must not be used
    // after that, while IsWindow can still be asked about the handle.
    const HWND floatingHandle = floating->m_hWnd;

    // The dock context's double-click toggle docks it where it was.
    m_bar.m_pDockContext->ToggleDocking();
    EXPECT_FALSE(m_bar.IsFloating());
    EXPECT_TRUE(m_bar.IsHorzDocked());
    EXPECT_EQ(m_bar.GetDockingFrame(), m_frame);
    EXPECT_FALSE(IsWindow(floatingHandle));
    EXPECT_EQ(WindowRect(*m_frame->GetDlgItem(int(AFX_IDW_DOCKBAR_TOP))).Height(), 28);
    // And floats it again where it floated.
    m_bar.m_pDockContext->ToggleDocking();
    ASSERT_TRUE(m_bar.IsFloating());
    EXPECT_EQ(WindowRect(*m_bar.GetDockingFrame()).TopLeft(), CPoint(15000, 15000));
}

TEST_F(ToolBarTest, DraggingABarToTheLeftEdgeDocksItThereAsAColumn) {
    CRect client;
    m_frame->GetClientRect(&client);
    // The drag calls take screen points, so the client rectangle is converted before the drop
    // points are derived from it.
    m_frame->ClientToScreen(&client);
    m_bar.m_pDockContext->StartDrag(WindowRect(m_bar).TopLeft());
    // Five pixels inside the left edge is near enough to dock there; the later drop, 300 pixels in
    // from the left and the top, is not near an edge and floats.
    m_bar.m_pDockContext->EndDrag(CPoint(client.left + 5, client.top + 200));
    EXPECT_TRUE(m_bar.IsVertDocked());
    EXPECT_EQ(WindowRect(m_bar).Width(), 6 + 23 + 6);
    EXPECT_EQ(ItemRect(m_bar, 1).top, ItemRect(m_bar, 0).bottom);
    // Dropped in the middle of the frame it floats there.
    m_bar.m_pDockContext->StartDrag(WindowRect(m_bar).TopLeft());
    m_bar.m_pDockContext->EndDrag(CPoint(client.left + 300, client.top + 300));
    EXPECT_TRUE(m_bar.IsFloating());
}

TEST_F(ToolBarTest, TooltipAndFlyByShowTheTwoHalvesOfTheCommandString) {
    CStatusBar status;
    ASSERT_TRUE(status.Create(m_frame));
    const UINT panes[] = {ID_SEPARATOR};
    status.SetIndicators(panes, 1);
    // The literal is split because a hex escape takes in all hex digits that follow, and the two
    // letters f would otherwise become part of it.
    EXPECT_EQ(m_bar.GetButtonTip(1), CString("\xD6" "ffnen"));
    const CPoint openButton = ItemRect(m_bar, 1).CenterPoint();
    // One mouse move has two effects: the tip takes the part of the command string after the line
    // break, and the status pane the part before it.
    m_bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(openButton.x, openButton.y));
    EXPECT_EQ(m_bar.GetWidget()->toolTip(), gdi::FromAnsi("\xD6" "ffnen"));
    EXPECT_EQ(status.GetPaneText(0), CString("\xD6" "ffnet ein Muster"));
    // Off the buttons the idle prompt returns, here the frame's own.
    m_bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(status.GetPaneText(0), CString(kToolPrompt));
}

}  // namespace
}  // namespace bartest
