// The main tool bars: docked creation, button sets, remembered placements
// with the borders that follow them, and the popup twins.

#include "ParaBarTestSupport.h"

namespace bartest {
namespace {

// Six items: four buttons and two separators of 12 (small size).
const UINT kSetIds[] = {kFirstCommand,    kFirstCommand + 1, 0, kFirstCommand + 2, 0,
                        kFirstCommand + 3};
// One array serves both kinds of item. Where the id is 0 the entry is the separator's width,
// elsewhere it is the image index: entries 2 and 4 are the widths of 12, while 7, 3, 9 and 1 are
// images.
const int kSetImages[] = {7, 3, 12, 9, 12, 1};
// Shares no id with the first set and differs in length, so a change of sets shows in the count
// alone: 2 instead of 6.
const UINT kOtherIds[] = {kFirstCommand + 4, kFirstCommand + 5};
const int kOtherImages[] = {0, 1};

class DockToolBarTest : public ParaBarTest {
protected:
    void SetUp() override {
        ParaBarTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a bar
        // that lacks its window or its images.
        ASSERT_TRUE(m_bar.CreateDocked(m_frame, 2001));
        ASSERT_TRUE(m_bar.LoadButtonBitmap(kStrip));
    }
    // Destroyed with the fixture object, hence after TearDown: the C++ object outlasts the
    // teardown of the base class.
    CDockToolBar m_bar;
};

TEST_F(DockToolBarTest, CreatedDockedAtTheTopWithTipsAndFlyByPrompts) {
    EXPECT_TRUE(m_bar.IsHorzDocked());
    EXPECT_EQ(m_bar.GetDockingFrame(), m_frame);
    // The mask limits the comparison to the low six style bits. Within them equality is strict, so
    // a fixed-size bit set by mistake would fail here.
    EXPECT_EQ(m_bar.GetBarStyle() & 0x3F,
              CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_FLOATING);
    // Comparing with the whole mask demands every side; a mere non-zero test would pass with one
    // side allowed.
    EXPECT_EQ(m_bar.m_dwDockStyle & CBRS_ALIGN_ANY, CBRS_ALIGN_ANY);
}

TEST_F(DockToolBarTest, AButtonSetGivesImagesAndSeparatorWidthsAndIsKeptWhileCurrent) {
    m_bar.SetButtonSet(kSetIds, kSetImages, 6);
    ASSERT_EQ(m_bar.GetCount(), 6);
    for (int i = 0; i < 6; ++i) {
        UINT id = 0;
        UINT style = 0;
        int image = 0;
        m_bar.GetButtonInfo(i, id, style, image);
        EXPECT_EQ(id, kSetIds[i]) << i;
        // Both sides are truth values: for item 2 the id is 0 and both are true, for item 0 both
        // are false.
        EXPECT_EQ((style & TBBS_SEPARATOR) != 0, kSetIds[i] == 0) << i;
        EXPECT_EQ(image, kSetImages[i]) << i;
    }
    EXPECT_EQ(ItemRectOf(m_bar, 2).Width(), 12);
    // The current arrays again neither reset the buttons nor lay them out anew.
    m_bar.SetButtonStyle(0, m_bar.GetButtonStyle(0) | TBBS_CHECKED);
    m_bar.SetButtonSet(kSetIds, kSetImages, 6);
    EXPECT_NE(m_bar.GetButtonStyle(0) & TBBS_CHECKED, 0u);
    // Once another set has been current, the first one counts as new again: it is built afresh and
    // the marker is gone.
    m_bar.SetButtonSet(kOtherIds, kOtherImages, 2);
    EXPECT_EQ(m_bar.GetCount(), 2);
    m_bar.SetButtonSet(kSetIds, kSetImages, 6);
    EXPECT_EQ(m_bar.GetButtonStyle(0) & TBBS_CHECKED, 0u);
}

TEST_F(DockToolBarTest, AButtonSetKeepsTheColumnsOfAFloatingBar) {
    m_bar.FloatAt(300, 200);
    m_bar.SetButtonSet(kOtherIds, kOtherImages, 2);
    // The single column is chosen with two buttons on the bar and has to survive the change to six
    // items.
    EXPECT_TRUE(m_bar.SetColumns(1));
    m_bar.SetButtonSet(kSetIds, kSetImages, 6);
    // Collects the distinct left edges of the four buttons. One column yields one value, two
    // buttons side by side would yield two. Separators are left out, as only buttons mark a
    // column.
    std::set<int> lefts;
    for (int i = 0; i < 6; ++i) {
        if (kSetIds[i] != 0) {
            lefts.insert(ItemRectOf(m_bar, i).left);
        }
    }
    EXPECT_EQ(lefts.size(), 1u);
}

TEST_F(DockToolBarTest, PlacementsComeBackDockedOrFloating) {
    m_bar.SetButtonSet(kSetIds, kSetImages, 6);
    m_frame->RecalcLayout();
    CDockBar* top = m_bar.m_pDockBar;
    ASSERT_NE(top, nullptr);

    // Saved docked: the record names its dock bar; restored after floating it docks there.
    m_bar.SavePlacement();
    EXPECT_EQ(m_bar.GetPlacement().bDocked, 1);
    EXPECT_EQ(m_bar.GetPlacement().pDockBar, top);
    // Docked, the record holds the corner of the bar's own window; floating, further down, it
    // holds the corner of the frame around the bar.
    EXPECT_EQ(CPoint(m_bar.GetPlacement().x, m_bar.GetPlacement().y),
              WindowRectOf(m_bar).TopLeft());
    m_bar.FloatAt(320, 240);
    ASSERT_TRUE(m_bar.IsFloating());
    EXPECT_EQ(WindowRectOf(*m_bar.GetDockingFrame()).TopLeft(), CPoint(320, 240));
    m_bar.RestorePlacement();
    EXPECT_FALSE(m_bar.IsFloating());
    EXPECT_EQ(m_bar.m_pDockBar, top);
    EXPECT_EQ(m_bar.GetBorders(), CRect(6, 3, 6, 3));

    // Saved floating: docked again, it floats back at the frame's place.
    m_bar.FloatAt(330, 250);
    // Overwrites the docked record. With the dock bar null and the flag 0, the next restore has to
    // float.
    m_bar.SavePlacement();
    EXPECT_EQ(m_bar.GetPlacement().bDocked, 0);
    EXPECT_EQ(m_bar.GetPlacement().pDockBar, nullptr);
    EXPECT_EQ(CPoint(m_bar.GetPlacement().x, m_bar.GetPlacement().y), CPoint(330, 250));
    // Docking through the frame leaves the record alone, so it still says 330, 250 when it is
    // restored.
    m_frame->DockControlBar(&m_bar);
    m_bar.RestorePlacement();
    ASSERT_TRUE(m_bar.IsFloating());
    EXPECT_EQ(WindowRectOf(*m_bar.GetDockingFrame()).TopLeft(), CPoint(330, 250));
    // A floating bar is moved, not floated anew.
    CFrameWnd* floating = m_bar.GetDockingFrame();
    m_bar.FloatAt(100, 90);
    EXPECT_EQ(m_bar.GetDockingFrame(), floating);
    EXPECT_EQ(WindowRectOf(*floating).TopLeft(), CPoint(100, 90));
}

TEST_F(DockToolBarTest, PaintingGivesThinBordersFloatingAndThickOnesDocked) {
    m_bar.SetButtonSet(kSetIds, kSetImages, 6);
    // Dragged off its dock bar by the frame, not through the placements.
    m_frame->FloatControlBar(&m_bar, CPoint(300, 300));
    // The frame floated the bar without the bar's own methods, so painting is what brings the
    // borders into line. SendMessage returns after the handler has run, and they can be read at
    // once.
    m_bar.SendMessage(WM_PAINT);
    EXPECT_EQ(m_bar.GetBorders(), CRect(2, 2, 2, 2));
    m_frame->DockControlBar(&m_bar);
    m_bar.SendMessage(WM_PAINT);
    EXPECT_EQ(m_bar.GetBorders(), CRect(6, 3, 6, 3));
}

TEST_F(DockToolBarTest, ShowingAndHidingFloatingAndDocked) {
    m_bar.SetButtonSet(kSetIds, kSetImages, 6);
    m_bar.ShowBar(SW_HIDE);
    EXPECT_FALSE(m_bar.IsWindowVisible());
    m_bar.ShowBar(SW_SHOW);
    EXPECT_TRUE(m_bar.IsWindowVisible());
    m_bar.FloatAt(300, 300);
    // Floating, the frame must vanish and return together with the bar, or an empty frame would
    // stay on the screen.
    CFrameWnd* floating = m_bar.GetDockingFrame();
    m_bar.ShowBar(SW_HIDE);
    EXPECT_FALSE(floating->IsWindowVisible());
    m_bar.ShowBar(SW_SHOW);
    EXPECT_TRUE(floating->IsWindowVisible());
    EXPECT_TRUE(m_bar.IsWindowVisible());
}

// Needs static storage because the handler lambda captures nothing. It keeps its value between
// tests, so it is zeroed before use.
int g_hidePopupsCalls = 0;

TEST_F(DockToolBarTest, APopupParksOffScreenPopsUpAndRetracts) {
    CPopupToolBar popup;
    ASSERT_TRUE(popup.CreateFloating(m_frame, 2004));
    popup.LoadButtonBitmap(kStrip);
    popup.SetButtonSet(kSetIds, kSetImages, 6);
    ASSERT_TRUE(popup.IsFloating());
    // The parking place lies far outside a usual desktop: the popup is a complete floating window
    // before it is first needed.
    EXPECT_EQ(WindowRectOf(*popup.GetDockingFrame()).TopLeft(), CPoint(15000, 15000));
    EXPECT_EQ(popup.GetBarStyle() & 0x3F,
              CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_FIXED | CBRS_FLOATING);
    // Parking and PopupAt both move the frame, yet neither counts as a move by the user.
    EXPECT_FALSE(popup.IsMovedByUser());

    popup.PopupAt(250, 180);
    CFrameWnd* floating = popup.GetDockingFrame();
    EXPECT_EQ(WindowRectOf(*floating).TopLeft(), CPoint(250, 180));
    EXPECT_TRUE(floating->IsWindowVisible());
    EXPECT_FALSE(popup.IsMovedByUser());
    // Stands in for a drag: 10 pixels to the right, made on the frame and not through PopupAt,
    // which is what sets the mark.
    floating->SetWindowPos(nullptr, 260, 180, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(popup.IsMovedByUser());

    // A click on the popup lets the main frame retract its popups.
    g_hidePopupsCalls = 0;
    CPopupToolBar::SetHidePopupsHandler([] { ++g_hidePopupsCalls; });
    popup.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
    EXPECT_EQ(g_hidePopupsCalls, 1);

    popup.HidePopup();
    EXPECT_FALSE(floating->IsWindowVisible());
    // Hiding clears the mark, so the next popup starts as unmoved.
    EXPECT_FALSE(popup.IsMovedByUser());
}

TEST_F(DockToolBarTest, ARetractedPopupGoesBackToItsSavedPlace) {
    CPopupToolBar popup;
    ASSERT_TRUE(popup.CreateFloating(m_frame, 2004));
    popup.SetButtonSet(kSetIds, kSetImages, 6);
    popup.FloatAt(400, 120);
    // The order matters: the record takes 400, 120 before PopupAt moves the frame. PopupAt does
    // not write to the record, so HidePopup finds the old place there.
    popup.SavePlacement();
    popup.PopupAt(250, 180);
    popup.HidePopup();
    EXPECT_EQ(WindowRectOf(*popup.GetDockingFrame()).TopLeft(), CPoint(400, 120));
}

}  // namespace
}  // namespace bartest
