/*
 * Checks a resizable docking bar through the messages a mouse would cause, and a dialog bar
 * through the frame's command routing. SetUp docks one film bar at the top of the frame; Screen
 * turns points relative to its window into screen points for HitTest and DragEdge, which send
 * their messages directly to the bar, without a real cursor. The sizes for horizontal docking,
 * vertical docking and floating are kept apart, so a drag at one side must leave the size for the
 * other direction alone.
 */
#include "BarTestSupport.h"

#include "../../core/ScratchFolder.h"
#include "platform/core/Profile.h"
#include "platform/ui/bars/DialogBar.h"
#include "platform/ui/bars/SizingControlBar.h"
#include "platform/ui/dialogs/Dialog.h"

namespace bartest {
namespace {

constexpr UINT kFilmBar = 2007;

class SizingBarTest : public BarTest {
protected:
    void SetUp() override {
        BarTest::SetUp();
        SetProgramProfileName((m_folder.Path() / "quillet.ini").c_str());
        ASSERT_TRUE(MakeBar(m_bar, m_frame));
    }
    void TearDown() override {
        BarTest::TearDown();
        SetProgramProfileName("");
    }
    static bool MakeBar(CSizingControlBar& bar, CFrameWnd* frame) {
        if (!bar.Create("Film", frame, CSize(80, 80), TRUE, kFilmBar)) {
            return false;
        }
        bar.SetBarStyle(bar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_FLOATING);
        bar.EnableDocking(CBRS_ALIGN_ANY);
        frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
        return true;
    }
    // A screen point at a window-relative point of the bar.
    CPoint Screen(CPoint local) const {
        const CRect window = WindowRect(m_bar);
        return CPoint(window.left + local.x, window.top + local.y);
    }
    // WM_NCHITTEST takes screen coordinates; the answer is the area code, such as HTBOTTOM for the
    // resize edge.
    LRESULT HitTest(CPoint local) { return m_bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(Screen(local).x, Screen(local).y)); }
    // Drags the resize edge by (dx, dy) pixels as the mouse would.
    void DragEdge(int dx, int dy) {
        const CRect edge = m_bar.GetEdgeRect(m_bar.GetResizeEdge());
        const CPoint start = Screen(edge.CenterPoint());
        m_bar.SendMessage(WM_NCLBUTTONDOWN, m_bar.GetResizeEdge(), MAKELPARAM(start.x, start.y));
        // The press carries a screen point because it hits the non-client edge; the move and the
        // release carry client points, so the target is converted in between.
        CPoint to(start.x + dx, start.y + dy);
        m_bar.ScreenToClient(&to);
        m_bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        m_bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    }
    CSizingControlBar m_bar;
    quillet_test::ScratchFolder m_folder;
};

TEST_F(SizingBarTest, DockedAtTheTopItHasAGripperACloseButtonAndABottomEdge) {
    EXPECT_TRUE(m_bar.IsHorzDocked());
    EXPECT_EQ(WindowRect(m_bar).Size(), CSize(80, 80));
    EXPECT_EQ(m_bar.GetResizeEdge(), UINT(HTBOTTOM));
    CRect client;
    m_bar.GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(80 - 12, 80 - 5));  // gripper band left, edge below
    // The edge takes the last 5 of 80 rows, 75 to 79, so row 78 lies on it.
    EXPECT_EQ(HitTest(CPoint(40, 78)), HTBOTTOM);
    EXPECT_EQ(HitTest(m_bar.GetCloseButtonRect().CenterPoint()), HTCLOSE);
    EXPECT_EQ(HitTest(CPoint(40, 40)), HTCLIENT);

    m_frame->DockControlBar(&m_bar, AFX_IDW_DOCKBAR_RIGHT);
    EXPECT_TRUE(m_bar.IsVertDocked());
    EXPECT_EQ(m_bar.GetResizeEdge(), UINT(HTLEFT));
    m_bar.GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(80 - 5, 80 - 12));  // gripper band on top, edge at the left
    EXPECT_EQ(HitTest(CPoint(2, 40)), HTLEFT);
    EXPECT_EQ(HitTest(m_bar.GetCloseButtonRect().CenterPoint()), HTCLOSE);
}

TEST_F(SizingBarTest, DraggingTheEdgeResizesDownToTheMinimum) {
    // 80 + 30 = 110: the drag changes m_szHorz, and the layout then gives the window and its side
    // that height.
    DragEdge(0, 30);
    EXPECT_FALSE(m_bar.IsTracking());
    EXPECT_EQ(m_bar.m_szHorz.cy, 110);
    m_frame->RecalcLayout();
    EXPECT_EQ(WindowRect(m_bar).Height(), 110);
    EXPECT_EQ(WindowRect(*m_frame->GetDlgItem(int(AFX_IDW_DOCKBAR_TOP))).Height(), 110);
    // 110 - 500 would be -390; the minimum stops it.
    DragEdge(0, -500);
    EXPECT_EQ(m_bar.m_szHorz.cy, m_bar.m_szMinHorz.cy);
    // Docked at the left, the right edge changes the width.
    m_frame->DockControlBar(&m_bar, AFX_IDW_DOCKBAR_LEFT);
    DragEdge(25, 0);
    // 80 + 25 = 105; docked at a vertical side the bar uses m_szVert.
    EXPECT_EQ(m_bar.m_szVert.cx, 105);
    EXPECT_EQ(m_bar.m_szHorz.cy, m_bar.m_szMinHorz.cy);  // the other size stays
}

TEST_F(SizingBarTest, TheCloseButtonHidesTheBarAndTheFrameShowsItAgain) {
    const CPoint close = Screen(m_bar.GetCloseButtonRect().CenterPoint());
    // The press only marks the button as pushed; the release on it hides the bar.
    m_bar.SendMessage(WM_NCLBUTTONDOWN, HTCLOSE, MAKELPARAM(close.x, close.y));
    EXPECT_TRUE(m_bar.m_bClosePushed);
    m_bar.SendMessage(WM_NCLBUTTONUP, HTCLOSE, MAKELPARAM(close.x, close.y));
    EXPECT_FALSE(m_bar.IsVisible());
    // The bar was alone at the top, so the side shrinks to nothing until it is shown again.
    EXPECT_EQ(WindowRect(*m_frame->GetDlgItem(int(AFX_IDW_DOCKBAR_TOP))).Height(), 0);
    m_frame->ShowControlBar(&m_bar, TRUE, FALSE);
    EXPECT_TRUE(m_bar.IsVisible());
    EXPECT_EQ(WindowRect(*m_frame->GetDlgItem(int(AFX_IDW_DOCKBAR_TOP))).Height(), 80);
}

TEST_F(SizingBarTest, TheThreeSizesAndThePlaceSurviveTheStateRoundTrip) {
    // Six different numbers, so a size stored under another's key would show.
    m_bar.m_szHorz = CSize(100, 120);
    m_bar.m_szVert = CSize(150, 300);
    m_bar.m_szFloat = CSize(200, 90);
    m_frame->FloatControlBar(&m_bar, CPoint(240, 250));
    // LM_MRUWIDTH asks for the floating size, so m_szFloat answers here.
    EXPECT_EQ(m_bar.CalcDynamicLayout(-1, LM_MRUWIDTH | LM_HORZ), CSize(200, 90));
    m_bar.SaveState("Film");
    // The section joins the name given to SaveState with the bar's id; the new bar has to use the
    // same id to find it.
    EXPECT_EQ(GetProfileInt("Film-SCBar-2007", "sizeVertCY", 0), 300u);

    m_frame->DestroyWindow();
    m_frame = NewFrame();
    ASSERT_NE(m_frame, nullptr);
    CSizingControlBar again;
    ASSERT_TRUE(MakeBar(again, m_frame));
    // MakeBar docked the new bar at the top; loading has to float it again at the stored point as
    // well as restore the sizes.
    again.LoadState("Film");
    EXPECT_EQ(again.m_szHorz, CSize(100, 120));
    EXPECT_EQ(again.m_szVert, CSize(150, 300));
    EXPECT_EQ(again.m_szFloat, CSize(200, 90));
    ASSERT_TRUE(again.IsFloating());
    EXPECT_EQ(WindowRect(*again.GetDockingFrame()).TopLeft(), CPoint(240, 250));
    CRect client;
    again.GetDockingFrame()->GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(200, 90));

    // Sizes below the minimum load as the minimum.
    WriteProfileInt("Film-SCBar-2007", "sizeHorzCX", 10);
    WriteProfileInt("Film-SCBar-2007", "sizeHorzCY", -4);
    again.LoadState("Film");
    EXPECT_EQ(again.m_szHorz, again.m_szMinHorz);
}

// --- dialog bars -----------------------------------------------------------------------------------

TEST_F(BarTest, ADialogBarTakesItsTemplatesControlsAndSizeAndRoutesCommandsToTheFrame) {
    // Three controls for three cases: an edit field, a button whose command the frame handles and
    // a button whose command it does not.
    DialogTemplate layout{"", WS_CHILD, 0, 0, 80, 100, "MS Sans Serif", 8,
                          {{1001, "EDIT", WS_BORDER, "", 4, 4, 72, 12},
                           {int(kNew), "BUTTON", BS_PUSHBUTTON, "Neu", 4, 20, 40, 14},
                           {1003, "BUTTON", BS_PUSHBUTTON, "Ohne", 4, 40, 40, 14}}};
    ui::AddDialogResource(gdi::ModuleHandle(gdi::kProgramModule), 279, layout);
    CDialogBar bar;
    ASSERT_TRUE(bar.Create(m_frame, 279, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT | CBRS_SIZE_DYNAMIC, 3000));
    EXPECT_FALSE(bar.Create(m_frame, 4711, WS_CHILD, 3001));  // no such template
    // Dialog units depend on the font, so the expected pixel size is worked out from the same font
    // instead of written down.
    const SIZE units = ui::DialogBaseUnits("MS Sans Serif", 8);
    const RECT pixels = ui::MapDialogUnits(RECT{0, 0, 80, 100}, units);
    EXPECT_EQ(bar.m_sizeDefault, CSize(pixels.right, pixels.bottom));
    ASSERT_NE(bar.GetDlgItem(1001), nullptr);
    bar.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    m_frame->DockControlBar(&bar);
    EXPECT_TRUE(bar.IsVertDocked());
    EXPECT_EQ(WindowRect(bar).Size(), bar.m_sizeDefault);

    m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    // BarFrame has no update handler for kNew; its command handler alone keeps the button enabled.
    EXPECT_TRUE(bar.GetDlgItem(int(kNew))->IsWindowEnabled());
    EXPECT_FALSE(bar.GetDlgItem(1003)->IsWindowEnabled());  // nobody handles it
    ui::DialogDriver(bar.m_hWnd).Click(int(kNew));
    EXPECT_EQ(m_frame->commands, std::vector<UINT>{kNew});
}

}  // namespace
}  // namespace bartest
