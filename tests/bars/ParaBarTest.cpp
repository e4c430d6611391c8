// The parameter-bar base: commands only while shown, the boxes' notices
// handed to the main window, controls and icons placed into slots, group
// labels, slot widths and images, and the bar's position across a switch.

#include "ParaBarTestSupport.h"

#include "TestParaBar.h"

#include "bars/BarImages.h"
#include "controls/ControlNotices.h"
#include "platform/gdi/Font.h"
#include "platform/ui/controls/Static.h"

#include <QImage>
#include <QWidget>

namespace bartest {
namespace {

// The tests address the items of the bar by index: 0 is the slot of the edit box, 1 the bar's own
// command button, 2 the slot of the combo box and 3 the slot used for the icon and the group
// label. Slot and ChildRect both answer in client coordinates of the bar, so a placed control can
// be compared directly with its slot.
class ParaBarBaseTest : public ParaBarTest {
protected:
    void SetUp() override {
        ParaBarTest::SetUp();
        ASSERT_TRUE(m_bar.CreateControls(m_frame));
    }
    CRect Slot(int index) const { return ItemRectOf(m_bar, index); }
    CRect ChildRect(const CWnd& child) const {
        CRect rect = WindowRectOf(child);
        // A child's window rectangle is in screen coordinates; without this step it would match a
        // slot only if the bar stood at the screen's origin.
        m_bar.ScreenToClient(&rect);
        return rect;
    }
    TestParaBar m_bar;
};

TEST_F(ParaBarBaseTest, RunTimeClassNamesTheToolBarAsBase) {
    // The object is a TestParaBar, yet it answers with the class record of CParaBar.
    const CRuntimeClass* cls = m_bar.GetRuntimeClass();
    EXPECT_STREQ(cls->m_lpszClassName, "CParaBar");
    ASSERT_NE(cls->m_pBaseClass, nullptr);
    EXPECT_STREQ(cls->m_pBaseClass->m_lpszClassName, "CToolBar");
}

TEST_F(ParaBarBaseTest, AHiddenBarNeitherHandlesNorUpdatesCommands) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        m_bar.ShowBar(&m_bar, shown ? SW_SHOW : SW_HIDE);
        m_bar.ran.clear();
        // A new state for each round: the 0 expected of the hidden bar cannot be hidden by the 1
        // that the shown bar wrote.
        CTestCmdUI state;
        state.m_nID = kOwnCommand;
        // OnCmdMsg returns a BOOL; comparing it with FALSE gives a true bool that can be matched
        // with shown.
        EXPECT_EQ(m_bar.OnCmdMsg(kOwnCommand, CN_UPDATE_COMMAND_UI, &state, nullptr) != FALSE,
                  shown);
        EXPECT_EQ(state.m_nCheck, shown ? 1 : 0);
        EXPECT_EQ(m_bar.OnCmdMsg(kOwnCommand, CN_COMMAND, nullptr, nullptr) != FALSE, shown);
        EXPECT_EQ(m_bar.ran.size(), shown ? 1u : 0u);
    }
    // A bar without a window counts as hidden, and the call must get by without a window handle.
    TestParaBar windowless;
    EXPECT_FALSE(windowless.OnCmdMsg(kOwnCommand, CN_COMMAND, nullptr, nullptr));
}

// The bar's own update handler answers before the frame, which has none for
// the button and would disable it.
TEST_F(ParaBarBaseTest, TheIdleUpdateAsksTheBarFirst) {
    Idle(m_bar);
    const UINT style = m_bar.GetButtonStyle(1);
    EXPECT_EQ(style & TBBS_DISABLED, 0u);
    // Mask and expected value are the same two bits, so the button must be both a check box and
    // checked.
    EXPECT_EQ(style & (TBBS_CHECKBOX | TBBS_CHECKED), TBBS_CHECKBOX | TBBS_CHECKED);
}

TEST_F(ParaBarBaseTest, AControlTakesItsSlotOrHidesWhenTheBarHasNone) {
    struct Case {
        const char* name;
        bool large;
        // Negative dx and dy shrink the slot on both sides. extraBottom then lowers the bottom
        // edge, and lessRight takes from the right edge alone.
        int dx, dy, extraBottom, lessRight;
    };
    const Case cases[] = {
        {"plain", false, 0, 0, 0, 0},
        {"inflated and trimmed", false, -2, -3, 4, 5},
        {"large buttons", true, -1, 2, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBasisToolBar::SetLargeButtons(c.large);
        // The size is a setting of the class, not of this bar. The bar has to reload its bitmap
        // and the frame to lay it out again before Slot returns rectangles of the new size.
        m_bar.ReloadButtonBitmap();
        m_frame->RecalcLayout();
        CFont* font = c.large ? CBasisToolBar::GetLargeFont() : CBasisToolBar::GetSmallFont();

        ASSERT_TRUE(
            m_bar.PlaceControl(kBoxSlot, &m_bar.box, c.dx, c.dy, c.extraBottom, c.lessRight));
        // Traced for the second case with a slot of 0, 0, 100, 22: inflating by -2, -3 gives 2, 3,
        // 98, 19, then the bottom becomes 23 and the right edge 93. The box is 91 wide and 20
        // high.
        CRect expected = Slot(0);
        expected.InflateRect(c.dx, c.dy);
        expected.bottom += c.extraBottom;
        expected.right -= c.lessRight;
        EXPECT_EQ(ChildRect(m_bar.box), expected);
        EXPECT_TRUE(m_bar.box.IsWindowVisible());
        EXPECT_EQ(m_bar.box.GetFont(), font);

        // A combo box also moves down by dy; its fields are the slot height less 6.
        ASSERT_TRUE(
            m_bar.PlaceControl(kComboSlot, &m_bar.combo, c.dx, c.dy, c.extraBottom, c.lessRight));
        expected = Slot(2);
        expected.InflateRect(c.dx, c.dy);
        // At the top edge the two steps cancel out: with dy = -3 inflating lowers the top by 3 and
        // the shift raises it by 3. The combo box thus starts level with its slot for every dy,
        // and only the bottom takes dy twice.
        expected.OffsetRect(0, c.dy);
        expected.bottom += c.extraBottom;
        expected.right -= c.lessRight;
        // The outer height is not compared; the item heights below stand for it.
        EXPECT_EQ(ChildRect(m_bar.combo).TopLeft(), expected.TopLeft());
        EXPECT_EQ(ChildRect(m_bar.combo).Width(), expected.Width());
        // Index -1 asks for the selection field, index 0 for an entry of the list. Both must be
        // set, or the closed box and its list would differ in height.
        EXPECT_EQ(m_bar.combo.GetItemHeight(-1), Slot(2).Height() - 6);
        EXPECT_EQ(m_bar.combo.GetItemHeight(0), Slot(2).Height() - 6);
    }
    // The loop left the box visible, so this shows that an unknown slot not only fails but also
    // hides the control.
    EXPECT_FALSE(m_bar.PlaceControl(4711, &m_bar.box, 0, 0, 0, 0));
    EXPECT_FALSE(m_bar.box.IsWindowVisible());
    // The same path for a control without a window: there is nothing to hide, and the call still
    // has to return FALSE.
    CParaEditBox windowless;
    EXPECT_FALSE(m_bar.PlaceControl(4711, &windowless, 0, 0, 0, 0));
}

TEST_F(ParaBarBaseTest, AnIconStandsCentredAtTheRightEndOfItsSlot) {
    struct Case {
        const char* name;
        bool large;
        short margin;
        // The icon is 15 high. In a slot of 22 the difference is 7, half of it 3.5, and the result
        // 4; cutting off the fraction would give 3.
        int top;  // half the height difference, rounded half away from zero
    };
    const Case cases[] = {
        {"small", false, 3, 4}, {"large", true, 0, 7}, {"beyond the right edge", false, -2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBasisToolBar::SetLargeButtons(c.large);
        m_bar.ReloadButtonBitmap();
        m_frame->RecalcLayout();
        CStatic icon;
        // Created one pixel in size and without WS_VISIBLE, so both the size and the visibility
        // checked below come from PlaceControlRight.
        ASSERT_TRUE(
            icon.Create(nullptr, WS_CHILD | SS_BITMAP, CRect(0, 0, 1, 1), &m_bar, kBarIconId));
        m_bar.PlaceControlRight(&icon, 2, 16, 15, c.margin);
        const CRect slot = Slot(2);
        // The margin is measured from the slot's right edge. With 3 the icon spans right - 19 to
        // right - 3; with -2 it spans right - 14 to right + 2 and so sticks out of the slot.
        EXPECT_EQ(ChildRect(icon), CRect(slot.right - c.margin - 16, slot.top + c.top,
                                         slot.right - c.margin, slot.top + c.top + 15));
        EXPECT_TRUE(icon.IsWindowVisible());
    }
}

TEST_F(ParaBarBaseTest, SlotWidthsAndButtonImages) {
    // The third value depends on the item: for a separator it is the width, for a button the image
    // index.
    const auto info = [&](int index) {
        UINT id = 0;
        UINT style = 0;
        int image = 0;
        m_bar.GetButtonInfo(index, id, style, image);
        return std::make_tuple(id, style, image);
    };
    EXPECT_FALSE(m_bar.SetSlotWidth(4711, 30));
    EXPECT_TRUE(m_bar.SetSlotWidth(kComboSlot, 90));
    EXPECT_EQ(info(2), std::make_tuple(kComboSlot, TBBS_SEPARATOR, 90));
    EXPECT_TRUE(m_bar.SetSlotWidth(kComboSlot, 120));
    EXPECT_EQ(info(2), std::make_tuple(kComboSlot, TBBS_SEPARATOR, 120));
    // The bar is not reloaded here, so the scaling must take place in SetSlotWidth itself, by the
    // setting in force at the call.
    CBasisToolBar::SetLargeButtons(true);
    EXPECT_TRUE(m_bar.SetSlotWidth(kComboSlot, 90));
    EXPECT_EQ(std::get<2>(info(2)), 120);  // 90 scaled by 4/3

    EXPECT_FALSE(m_bar.SetButtonImage(4711, 5));
    // Gives the button a style worth losing: the check below then shows that a new image leaves id
    // and style untouched.
    m_bar.SetButtonStyle(1, TBBS_CHECKBOX | TBBS_CHECKED);
    EXPECT_TRUE(m_bar.SetButtonImage(kOwnCommand, 33));
    EXPECT_EQ(info(1), std::make_tuple(kOwnCommand, TBBS_CHECKBOX | TBBS_CHECKED, 33));
    // Setting the image it already has still succeeds. The result tells whether the button was
    // found, not whether anything changed.
    EXPECT_TRUE(m_bar.SetButtonImage(kOwnCommand, 33));
}

TEST_F(ParaBarBaseTest, TheBoxesNoticesReachTheMainWindowAndConfirmationsReturnTheFocus) {
    struct Case {
        // The first two messages confirm or abandon the entry and send the focus back; the others
        // are merely passed on, and the focus stays in the box.
        UINT message;
        bool focusReturns;
    };
    const Case cases[] = {{UM_CTRL_ESCAPE, true},
                          {UM_CTRL_ENTER, true},
                          {UM_CTRL_FOCUS_LOST, false},
                          {UM_TAB_STEP, false}};
    m_bar.UpdateFromSelection();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_bar.box.SetFocus();
        // Cleared after SetFocus, so notices raised by moving the focus into the box do not count.
        m_frame->commands.clear();
        m_bar.SendMessage(c.message, kBoxSlot, 0);
        // The notice is packed like a WM_COMMAND: slot id in the low word, message in the high
        // word, and the bar as the sender, not the box. The cast to WORD is needed because only 16
        // bits are free for the message.
        std::vector<Command> expected{
            {MAKEWPARAM(kBoxSlot, WORD(c.message)), reinterpret_cast<LPARAM>(m_bar.m_hWnd)}};
        if (c.focusReturns) {
            // The box then loses the focus to the main window, a window of the program.
            expected.push_back({MAKEWPARAM(kBoxSlot, WORD(UM_CTRL_FOCUS_LOST)),
                                reinterpret_cast<LPARAM>(m_bar.m_hWnd)});
        }
        // The vectors are compared in order, so the confirmation must arrive before the loss of
        // focus that it causes.
        EXPECT_EQ(Notifications(), expected);
        EXPECT_EQ(CWnd::GetFocus(), c.focusReturns ? static_cast<CWnd*>(m_frame) : &m_bar.box);
    }
    // Escape typed into the box: handed on, and the focus goes back.
    m_bar.box.SetFocus();
    m_frame->commands.clear();
    // A real key press tests the whole way from the box through the bar, where the loop above
    // started at the bar.
    QTest::keyClick(m_bar.box.GetWidget(), Qt::Key_Escape);
    // front() on an empty vector is undefined, so the test stops here if nothing arrived. Only the
    // first notice is compared, as the loss of focus may follow it.
    ASSERT_FALSE(Notifications().empty());
    EXPECT_EQ(Notifications().front(), (Command{MAKEWPARAM(kBoxSlot, WORD(UM_CTRL_ESCAPE)),
                                                reinterpret_cast<LPARAM>(m_bar.m_hWnd)}));
    EXPECT_EQ(CWnd::GetFocus(), m_frame);
}

TEST_F(ParaBarBaseTest, APositionSavedFloatingRestoresFloatingAndADockedOneDocks) {
    CDockBar* top = m_bar.m_pDockBar;
    ASSERT_NE(top, nullptr);
    m_bar.SaveBarPosition(&m_bar);
    EXPECT_EQ(m_bar.GetBarPosition().bDocked, 1);
    EXPECT_EQ(m_bar.GetBarPosition().pDockBar, top);

    // Floated by the frame, so the record still describes the docked place until the next save.
    m_frame->FloatControlBar(&m_bar, CPoint(310, 220));
    m_bar.SaveBarPosition(&m_bar);
    EXPECT_EQ(m_bar.GetBarPosition().bDocked, 0);
    EXPECT_EQ(m_bar.GetBarPosition().pDockBar, nullptr);
    const CRect frame = WindowRectOf(*m_bar.GetDockingFrame());
    // The record holds a corner and a size, while CRect wants two corners, hence the sums.
    // Together they give the whole floating frame, not the bar inside it.
    EXPECT_EQ(CRect(m_bar.GetBarPosition().x, m_bar.GetBarPosition().y,
                    m_bar.GetBarPosition().x + m_bar.GetBarPosition().cx,
                    m_bar.GetBarPosition().y + m_bar.GetBarPosition().cy),
              frame);

    // Hidden and docked again while another bar showed: floats back.
    m_bar.ShowBar(&m_bar, SW_HIDE);
    EXPECT_FALSE(m_bar.GetDockingFrame()->IsWindowVisible());
    // Neither hiding nor docking writes to the record, which still says floating at 310, 220.
    m_frame->DockControlBar(&m_bar);
    m_bar.RestoreBarPosition(&m_bar);
    ASSERT_TRUE(m_bar.IsFloating());
    EXPECT_EQ(WindowRectOf(*m_bar.GetDockingFrame()).TopLeft(), CPoint(310, 220));
    // Floating already: only moved.
    m_bar.GetDockingFrame()->SetWindowPos(nullptr, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    CFrameWnd* floating = m_bar.GetDockingFrame();
    m_bar.RestoreBarPosition(&m_bar);
    // The same pointer means the existing frame was moved back from 50, 60; a second float would
    // have made a new frame.
    EXPECT_EQ(m_bar.GetDockingFrame(), floating);
    EXPECT_EQ(WindowRectOf(*floating).TopLeft(), CPoint(310, 220));
    m_bar.ShowBar(&m_bar, SW_SHOW);
    EXPECT_TRUE(floating->IsWindowVisible());
}

TEST_F(ParaBarBaseTest, AnIconCutFromTheStrip) {
    CDC strip;
    CDC work;
    ASSERT_TRUE(strip.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(work.CreateCompatibleDC(nullptr));
    CBitmap stripBitmap;
    ASSERT_TRUE(
        stripBitmap.Attach(::LoadBitmap(AfxGetResourceHandle(), MAKEINTRESOURCE(kStripId))));
    // A bitmap can be read through a device context only while it is selected there. The former
    // object is kept to be put back at the end.
    CBitmap* oldStrip = strip.SelectObject(&stripBitmap);
    CStatic icon;
    CBitmap iconBitmap;
    // Takes image 7 from the strip and slot 3 for the static. The new bitmap stays selected in
    // work, which is why its pixels can be read there, and the object it displaced is returned to
    // the caller.
    CGdiObject* previous = m_bar.CreateBitmapStatic(&icon, &iconBitmap, 7, 3, &strip, &work);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(work.GetPixel(6, 2), RGB(7, 0, 193));  // image 7's frame
    EXPECT_EQ(work.GetPixel(6, 5), RGB(192, 192, 192));
    // Both bitmaps are declared after the contexts and so are destroyed before them. They must be
    // deselected first, since GDI does not delete a bitmap that is still selected.
    work.SelectObject(previous);
    strip.SelectObject(oldStrip);
    BITMAP info{};
    iconBitmap.GetBitmap(&info);
    EXPECT_EQ(CSize(info.bmWidth, info.bmHeight), CSize(16, 15));
    EXPECT_EQ(icon.GetDlgCtrlID(), int(kBarIconId));
    EXPECT_EQ(icon.GetBitmap(), static_cast<HBITMAP>(iconBitmap.GetSafeHandle()));
    // Until it is placed, the static fills its slot and stays hidden. PlaceControlRight then
    // shrinks it to 16 by 15 and shows it, so that the grab below matches the image pixel for
    // pixel.
    EXPECT_EQ(ChildRect(icon), Slot(3));
    EXPECT_FALSE(icon.IsWindowVisible());
    EXPECT_EQ(icon.GetParent(), &m_bar);
    // The picture shows the image.
    m_bar.PlaceControlRight(&icon, 3, 16, 15, 0);
    const QImage shown = icon.GetWidget()->grab().toImage();
    // The same point as in the work context above, so the picture must be drawn unshifted and
    // unscaled.
    EXPECT_EQ(shown.pixelColor(6, 2), QColor(7, 0, 193));
}

TEST_F(ParaBarBaseTest, OnlyTheExactGreyGivesWayToTheFace) {
    // The bar's face is the classic grey itself; the replacement is checked
    // with another colour.
    CBitmap bitmap;
    // At 32 bits per pixel the colours are stored exactly; with fewer bits 192 and 193 could fall
    // together and the test would lose its point.
    ASSERT_TRUE(bitmap.CreateBitmap(3, 1, 1, 32, nullptr));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.SetPixel(0, 0, RGB(192, 192, 192));
    // Differs from the grey by a single step in red, the closest miss there is.
    dc.SetPixel(1, 0, RGB(193, 192, 192));
    dc.SetPixel(2, 0, RGB(10, 20, 30));
    ReplaceBackgroundGrey(dc, 0, RGB(1, 2, 3));
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(dc.GetPixel(1, 0), RGB(193, 192, 192));
    EXPECT_EQ(dc.GetPixel(2, 0), RGB(10, 20, 30));
    // The first pixel was replaced above, so the grey has to be put back for the second function
    // to find any.
    dc.SetPixel(0, 0, RGB(192, 192, 192));
    CParaBar::ReplaceGrey(&dc);
    EXPECT_EQ(dc.GetPixel(0, 0), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(dc.GetPixel(1, 0), RGB(193, 192, 192));
    dc.SelectObject(old);
}

TEST_F(ParaBarBaseTest, AGroupLabelInASunkenFrame) {
    struct Case {
        const char* name;
        BOOL framed;
        BOOL greyed;
    };
    const Case cases[] = {{"framed", TRUE, FALSE}, {"plain grey", FALSE, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_bar.label = "mm";
        m_bar.labelFramed = c.framed;
        m_bar.labelGreyed = c.greyed;
        // Invalidate only marks the bar; UpdateWindow paints it at once, with the label fields set
        // just before.
        m_bar.Invalidate();
        m_bar.UpdateWindow();
        const QImage image = m_bar.GetWidget()->grab().toImage();
        CRect rect = Slot(3);
        // Repeats the label's insets: 1 at the left and right, 3 at the top and 4 at the bottom. A
        // slot 22 high leaves a frame 15 high.
        rect.DeflateRect(1, 2);
        rect.top += 1;
        rect.bottom -= 2;
        // A sunken frame is dark at the upper left and light at the lower right. The right and
        // bottom edges of a rectangle lie just outside it, hence the 1 taken off for the light
        // corner.
        const QColor shadow = image.pixelColor(rect.left, rect.top);
        const QColor light = image.pixelColor(rect.right - 1, rect.bottom - 1);
        // Works in both directions: the framed case must show the colour, and the plain one must
        // not.
        EXPECT_EQ(shadow == QColor(128, 128, 128), bool(c.framed));
        EXPECT_EQ(light == QColor(255, 255, 255), bool(c.framed));
        const COLORREF text = GetSysColor(c.greyed ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
        int textPixels = 0;
        // Starts and ends one pixel inside, because the grey of the text can equal the shadow's
        // colour and the frame would then be counted as text.
        for (int y = rect.top + 1; y < rect.bottom - 1; ++y) {
            for (int x = rect.left + 1; x < rect.right - 1; ++x) {
                textPixels += image.pixelColor(x, y) ==
                              QColor(GetRValue(text), GetGValue(text), GetBValue(text));
            }
        }
        // The number of pixels depends on the font and its smoothing, so one pixel in the exact
        // text colour is enough.
        EXPECT_GT(textPixels, 0);
    }
}

}  // namespace
}  // namespace bartest
