// The flyout palettes: opening below (or above) the owner's button, and
// closing on the next press anywhere, which still reaches its window.

#include "ParaBarTestSupport.h"

namespace bartest {
namespace {

// Stands at index 2 of kOwnerIds. DropDownOnScreen uses that index as a plain number, so both must
// change together.
constexpr UINT kDropDown = kFirstCommand + 2;
const UINT kOwnerIds[] = {kFirstCommand, kFirstCommand + 1, kDropDown, kFirstCommand + 3};
const UINT kFlyoutIds[] = {kFirstCommand + 10, kFirstCommand + 11, kFirstCommand + 12};
// Runs parallel to kFlyoutIds; the 3 passed to Open is the length of both.
const int kFlyoutImages[] = {24, 26, 41};

// The fixture owns one palette through m_flyout. Open takes that pointer by reference, deletes
// what it holds and stores the new palette there, so tests read the result from the member and
// need not delete it.
class FlyoutTest : public ParaBarTest {
protected:
    void SetUp() override {
        ParaBarTest::SetUp();
        ASSERT_TRUE(m_owner.CreateDocked(m_frame, 2001));
        ASSERT_TRUE(m_owner.LoadButtonBitmap(kStrip));
        ASSERT_TRUE(m_owner.SetButtons(kOwnerIds, 4));
        m_frame->RecalcLayout();
    }
    void TearDown() override {
        // Goes first because the palette floats in m_frame, which belongs to the base class.
        // Deleting it also ends its watch, so no hook is carried into the next test; a null
        // pointer is harmless here.
        delete m_flyout;
        m_flyout = nullptr;
        ParaBarTest::TearDown();
    }
    CFlyoutToolBar* Open() {
        return CFlyoutToolBar::Open(m_flyout, m_frame, m_owner, kDropDown, kFlyoutIds,
                                    kFlyoutImages, 3);
    }
    CRect DropDownOnScreen() const {
        // Worked out on each call, so the result stays right after a test has moved the owner.
        CRect item = ItemRectOf(m_owner, 2);
        m_owner.ClientToScreen(&item);
        return item;
    }
    void ClickFrame() {
        // The press goes through Qt's event delivery, where the flyout's hook can see it. The hook
        // only posts the closing, so the queue must be pumped before a test looks at the outcome.
        QTest::mouseClick(m_frame->GetWidget(), Qt::LeftButton, {}, QPoint(400, 300));
        Pump();
    }
    CDockToolBar m_owner;
    CFlyoutToolBar* m_flyout = nullptr;
};

TEST_F(FlyoutTest, OpensBelowItsButtonInOneColumnWithoutCaption) {
    ASSERT_NE(Open(), nullptr);
    CFrameWnd* frame = m_flyout->GetFloatingFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetStyle() & WS_CAPTION, 0u);
    // The lower left corner of the button becomes the upper left corner of the palette's frame.
    EXPECT_EQ(WindowRectOf(*frame).TopLeft(),
              CPoint(DropDownOnScreen().left, DropDownOnScreen().bottom));
    EXPECT_EQ(m_flyout->GetColumns(), 1);
    EXPECT_EQ(m_flyout->GetButtonBitmapId(), kStrip);
    for (int i = 0; i < 3; ++i) {
        UINT id = 0;
        UINT style = 0;
        int image = 0;
        m_flyout->GetButtonInfo(i, id, style, image);
        EXPECT_EQ(image, kFlyoutImages[i]);
        EXPECT_EQ(ItemRectOf(*m_flyout, i).left, ItemRectOf(*m_flyout, 0).left);
    }
    EXPECT_EQ(GetWatchedFlyoutForTests(), m_flyout->m_hWnd);
}

TEST_F(FlyoutTest, NearTheDesktopBottomItOpensUpwards) {
    const int screenBottom = GetSystemMetrics(SM_CYSCREEN);
    // Leaves 45 pixels from the owner's top to the end of the desktop, too few for a column of
    // three below the button. On a desktop 1080 high the owner floats at y = 1035.
    m_owner.FloatAt(100, screenBottom - 45);
    ASSERT_NE(Open(), nullptr);
    const CRect frame = WindowRectOf(*m_flyout->GetFloatingFrame());
    EXPECT_EQ(frame.left, DropDownOnScreen().left);
    EXPECT_EQ(frame.bottom, DropDownOnScreen().top);
}

TEST_F(FlyoutTest, APressElsewhereClosesItAndStillReachesItsWindow) {
    ASSERT_NE(Open(), nullptr);
    ClickFrame();
    EXPECT_EQ(m_frame->presses.size(), 1u);
    // Closed does not mean deleted: the object and its hidden frame can still be queried, and the
    // fixture still owns them.
    EXPECT_TRUE(m_flyout->IsClosed());
    EXPECT_FALSE(m_flyout->GetFloatingFrame()->IsWindowVisible());
    EXPECT_EQ(GetWatchedFlyoutForTests(), nullptr);
    EXPECT_TRUE(m_frame->handled.empty());
}

TEST_F(FlyoutTest, AButtonClickRunsItsCommandAndTheNextPressEndsTheWatch) {
    ASSERT_NE(Open(), nullptr);
    const CPoint button = ItemRectOf(*m_flyout, 1).CenterPoint();
    QTest::mouseClick(m_flyout->GetWidget(), Qt::LeftButton, {}, QPoint(button.x, button.y));
    Pump();
    EXPECT_EQ(m_frame->handled, std::vector<UINT>{kFlyoutIds[1]});
    EXPECT_TRUE(m_flyout->IsClosed());
    EXPECT_FALSE(m_flyout->GetFloatingFrame()->IsWindowVisible());
    // The click closes the palette but leaves the watch in place. Closed and unwatched are
    // separate states, and the next press, here on the main frame, ends the second.
    EXPECT_EQ(GetWatchedFlyoutForTests(), m_flyout->m_hWnd);
    ClickFrame();
    EXPECT_EQ(GetWatchedFlyoutForTests(), nullptr);
    // The earlier click went to the palette's own window, so the frame has seen just this one.
    EXPECT_EQ(m_frame->presses.size(), 1u);
}

TEST_F(FlyoutTest, ASecondFlyoutLeavesTheWatchWithTheFirst) {
    ASSERT_NE(Open(), nullptr);
    const HWND first = m_flyout->m_hWnd;
    // Needs a pointer of its own: passing m_flyout again would delete the first palette.
    CFlyoutToolBar* second = nullptr;
    ASSERT_NE(
        CFlyoutToolBar::Open(second, m_frame, m_owner, kDropDown, kFlyoutIds, kFlyoutImages, 3),
        nullptr);
    // There is one watch for all flyouts, and the one that holds it keeps it. The press below
    // therefore closes the first and leaves the second open.
    EXPECT_EQ(GetWatchedFlyoutForTests(), first);
    ClickFrame();
    EXPECT_TRUE(m_flyout->IsClosed());
    EXPECT_FALSE(second->IsClosed());
    // TearDown knows only m_flyout, so this one is deleted here.
    delete second;
}

TEST_F(FlyoutTest, ReplacingOrDeletingTheWatchedFlyoutEndsTheWatch) {
    ASSERT_NE(Open(), nullptr);
    const HWND first = m_flyout->m_hWnd;
    ASSERT_NE(Open(), nullptr);  // the old one is deleted first
    EXPECT_NE(m_flyout->m_hWnd, first);
    // Deleting the old palette freed the watch before the new one asked for it; otherwise the new
    // one would be left unwatched, like the second flyout in the test above.
    EXPECT_EQ(GetWatchedFlyoutForTests(), m_flyout->m_hWnd);
    delete m_flyout;
    m_flyout = nullptr;
    EXPECT_EQ(GetWatchedFlyoutForTests(), nullptr);
    ClickFrame();  // no hook left to post to a dead window
    EXPECT_EQ(m_frame->presses.size(), 1u);
}

TEST_F(FlyoutTest, NothingOpensForAButtonNotOnTheOwner) {
    EXPECT_EQ(CFlyoutToolBar::Open(m_flyout, m_frame, m_owner, 4711, kFlyoutIds, kFlyoutImages, 3),
              nullptr);
    EXPECT_EQ(m_flyout, nullptr);
    // This button is on the owner, so the missing image array alone causes the refusal.
    EXPECT_EQ(CFlyoutToolBar::Open(m_flyout, m_frame, m_owner, kDropDown, kFlyoutIds, nullptr, 3), nullptr);
    EXPECT_EQ(GetWatchedFlyoutForTests(), nullptr);
    CFlyoutToolBar lone;
    CWnd plain;
    // Gives the parent a real window, so that Create fails over its kind and not over a missing
    // handle.
    ASSERT_TRUE(CreateTopLevel(plain, 0, 0, 50, 50));
    EXPECT_FALSE(lone.Create(&plain, AFX_IDW_TOOLBAR));  // a palette floats only in a frame
}

}  // namespace
}  // namespace bartest
