// The tool-bar base: both button sizes, the button bitmap, separators,
// columns, the hide-disabled rule, the right-click notice and the rescue
// of floating bars that left the screen.

#include "ParaBarTestSupport.h"

#include "platform/gdi/Font.h"

namespace bartest {
namespace {

// Builds tool bars on the fixture's frame and compares their sizes, bitmap pixels, button styles,
// notices and window positions with worked-out numbers. Most tests get their bar from MakeBar;
// those that need a special strip or button list call CreateDocked themselves. The button size is
// a static setting shared by the bars, so a test sets it before it creates a bar, or reloads the
// bitmap after switching. Item rectangles are read only after the frame has laid out the bar.
class BasisToolBarTest : public ParaBarTest {
protected:
    // A docked bar of `count` buttons (ids from kFirstCommand) with the strip loaded.
    bool MakeBar(CDockToolBar& bar, int count, UINT id = 2001) {
        m_ids.resize(size_t(count));
        for (int i = 0; i < count; ++i) {
            m_ids[size_t(i)] = kFirstCommand + UINT(i);
        }
        // The order matters: the window must exist before it takes a bitmap and buttons, and the
        // first failing step skips the rest.
        if (!bar.CreateDocked(m_frame, id) || !bar.LoadButtonBitmap(kStrip) ||
            !bar.SetButtons(m_ids.data(), count)) {
            return false;
        }
        m_frame->RecalcLayout();
        return true;
    }
    std::vector<UINT> m_ids;
};

struct ModeCase {
    const char* name;
    bool large;
    CSize button;
    CSize image;
    int glyphTop;     // where row 0 of the resource lands
    int separator30;  // a separator set to 30
};

TEST_F(BasisToolBarTest, BothButtonSizesFromOneResource) {
    // The large separator follows from the scale of about 1.33: 30 becomes 40. The large image is
    // 21 rows high and the glyph starts at row 3, so resource row 2 lands on row 5.
    const ModeCase cases[] = {
        {"small", false, CSize(23, 22), CSize(16, 15), 0, 30},
        {"large", true, CSize(30, 28), CSize(16, 21), 3, 40},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CBasisToolBar::SetLargeButtons(c.large);
        CDockToolBar bar;
        ASSERT_TRUE(MakeBar(bar, 4));
        bar.SetButtonInfo(1, 0, TBBS_SEPARATOR, 30);
        m_frame->RecalcLayout();
        EXPECT_EQ(bar.GetButtonSize(), c.button);
        EXPECT_EQ(bar.GetImageSize(), c.image);
        EXPECT_EQ(ItemRectOf(bar, 1).Width(), c.separator30);

        CBitmap built;
        // Starts at a value that no case expects, so an offset left unwritten would fail the
        // comparison.
        CPoint offset(-1, -1);
        ASSERT_TRUE(bar.BuildButtonBitmap(built, &offset));
        EXPECT_EQ(offset, CPoint(0, c.glyphTop));
        BITMAP info{};
        built.GetBitmap(&info);
        // The bitmap is one row of 84 images, each 16 pixels wide, so image 5 begins at x = 80 and
        // the column probed below is x = 86.
        EXPECT_EQ(info.bmWidth, 84 * 16);
        EXPECT_EQ(info.bmHeight, c.button.cy);
        // Image 5's frame: its top edge (resource row 2) in the glyph's colour,
        // the rows above it button face.
        const COLORREF edge = RGB(5, 0, 195);
        EXPECT_EQ(PixelOf(built, 5 * 16 + 6, c.glyphTop + 2), edge);
        EXPECT_EQ(PixelOf(built, 5 * 16 + 6, c.glyphTop + 1), GetSysColor(COLOR_BTNFACE));
        EXPECT_EQ(PixelOf(built, 5 * 16 + 6, c.glyphTop + 12), edge);
        EXPECT_EQ(PixelOf(built, 5 * 16 + 6, c.button.cy - 1), GetSysColor(COLOR_BTNFACE));
    }
}

TEST_F(BasisToolBarTest, ReloadFollowsTheSwitchedSize) {
    CDockToolBar bar;
    ASSERT_TRUE(MakeBar(bar, 6));
    const int smallHeight = WindowRectOf(bar).Height();
    CBasisToolBar::SetLargeButtons(true);
    bar.ReloadButtonBitmap();
    m_frame->RecalcLayout();
    EXPECT_EQ(bar.GetButtonSize(), CSize(30, 28));
    // The bar grows by just the difference between the button heights, 28 - 22 = 6; its borders
    // stay the same.
    EXPECT_EQ(WindowRectOf(bar).Height(), smallHeight + 6);
    EXPECT_EQ(bar.GetButtonBitmapId(), kStrip);
}

TEST_F(BasisToolBarTest, OnlyNearGreyBecomesTheButtonFace) {
    struct Case {
        COLORREF pixel;
        bool becomesFace;
    };
    // A pixel counts as near grey when each channel is at most 7 away from 192. 199, 186 and 185
    // differ by 7, 6 and 7 and are replaced; a single channel at 200 or 184 differs by 8 and keeps
    // the whole pixel as it is.
    const Case cases[] = {
        {RGB(199, 186, 185), true},  {RGB(200, 192, 192), false}, {RGB(185, 199, 192), true},
        {RGB(192, 192, 184), false}, {RGB(0, 0, 0), false},       {RGB(255, 255, 255), false},
    };
    constexpr UINT kProbe = 9701;
    // The position within the image is ignored, so each image is one flat colour and a single
    // pixel of it is enough to check its case.
    const StripPixel probe = [&](int image, int, int) { return cases[image].pixel; };
    ASSERT_TRUE(AddStrip(kProbe, int(std::size(cases)), 15, probe));
    CDockToolBar bar;
    ASSERT_TRUE(bar.CreateDocked(m_frame, 2001));
    ASSERT_TRUE(bar.LoadButtonBitmap(kProbe));
    CBitmap built;
    ASSERT_TRUE(bar.BuildButtonBitmap(built));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const COLORREF expected =
            cases[i].becomesFace ? GetSysColor(COLOR_BTNFACE) : cases[i].pixel;
        EXPECT_EQ(PixelOf(built, int(i) * 16 + 7, 7), expected) << "case " << i;
    }
}

// Regression: the glyph copy took 15 rows whatever the resource had.
TEST_F(BasisToolBarTest, AShortResourceGivesTheRowsItHas) {
    constexpr UINT kShort = 9702;
    const StripPixel black = [](int, int, int) { return RGB(0, 0, 0); };
    ASSERT_TRUE(AddStrip(kShort, 2, 10, black));
    // In the large size the glyph starts at row 3 even for a short strip, so these 10 rows fill
    // rows 3 to 12 and row 13 must be button face again.
    CBasisToolBar::SetLargeButtons(true);
    CDockToolBar bar;
    ASSERT_TRUE(bar.CreateDocked(m_frame, 2001));
    ASSERT_TRUE(bar.LoadButtonBitmap(kShort));
    CBitmap built;
    ASSERT_TRUE(bar.BuildButtonBitmap(built));
    EXPECT_EQ(PixelOf(built, 3, 3), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(built, 3, 3 + 9), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(built, 3, 3 + 10), GetSysColor(COLOR_BTNFACE));
}

TEST_F(BasisToolBarTest, NoBitmapWithoutAResource) {
    CDockToolBar bar;
    ASSERT_TRUE(bar.CreateDocked(m_frame, 2001));
    EXPECT_FALSE(bar.LoadButtonBitmap(0));
    // No strip is added under this id, so loading fails just as it does for 0, and the bar is left
    // with nothing to build from.
    EXPECT_FALSE(bar.LoadButtonBitmap(9799));
    CBitmap built;
    EXPECT_FALSE(bar.BuildButtonBitmap(built));
}

TEST_F(BasisToolBarTest, ColumnsOfAFloatingBar) {
    CDockToolBar bar;
    ASSERT_TRUE(MakeBar(bar, 12));
    bar.FloatAt(200, 150);
    ASSERT_TRUE(bar.IsFloating());
    // Counts the different top and left edges of the items, which gives rows and columns: 12
    // buttons in 2 columns have 6 tops and 2 lefts.
    const auto rowsAndColumns = [&] {
        std::set<int> tops;
        std::set<int> lefts;
        for (int i = 0; i < bar.GetCount(); ++i) {
            tops.insert(ItemRectOf(bar, i).top);
            lefts.insert(ItemRectOf(bar, i).left);
        }
        return std::make_pair(tops.size(), lefts.size());
    };
    EXPECT_TRUE(bar.SetColumns(2));
    EXPECT_EQ(bar.GetColumns(), 2);
    EXPECT_EQ(rowsAndColumns(), std::make_pair(size_t(6), size_t(2)));
    // The remembered floating width has to match the new column count: both borders plus two small
    // buttons of 23, which is 46 without the borders.
    EXPECT_EQ(bar.m_nMRUWidth, bar.m_cxLeftBorder + bar.m_cxRightBorder + 2 * 23);
    // False means that nothing changed, here because the bar already has 2 columns.
    EXPECT_FALSE(bar.SetColumns(2));
    EXPECT_TRUE(bar.SetColumns(3));
    EXPECT_EQ(rowsAndColumns(), std::make_pair(size_t(4), size_t(3)));
    // Regression: 0 columns divided by zero; now it changes nothing.
    EXPECT_FALSE(bar.SetColumns(0));
    EXPECT_EQ(bar.GetColumns(), 3);
    EXPECT_EQ(rowsAndColumns(), std::make_pair(size_t(4), size_t(3)));
}

TEST_F(BasisToolBarTest, SeparatorWidthsAndButtonStyles) {
    // An id of 0 makes a separator, so the separators sit at indexes 1, 3 and 5.
    static const UINT ids[] = {kFirstCommand, 0, kFirstCommand + 1, 0, kFirstCommand + 2, 0};
    CBasisToolBar::SetLargeButtons(true);
    CDockToolBar bar;
    ASSERT_TRUE(bar.CreateDocked(m_frame, 2001));
    ASSERT_TRUE(bar.SetButtons(ids, 6));
    bar.SetSeparatorWidths(10, 4);
    // For a separator, GetButtonInfo hands back its width through the image argument.
    const auto width = [&](int i) {
        UINT id = 0;
        UINT style = 0;
        int image = 0;
        bar.GetButtonInfo(i, id, style, image);
        return image;
    };
    // The width is scaled in the large size: 10 * 1.3333334 is 13.33, cut to 13. The count of 4
    // covers items and not separators, so index 5 keeps its 8.
    EXPECT_EQ(width(1), 13);
    EXPECT_EQ(width(3), 13);
    EXPECT_EQ(width(5), 8);  // beyond the count
    // A count of 0 sets no limit, so the last separator gets the width too.
    bar.SetSeparatorWidths(10, 0);
    EXPECT_EQ(width(5), 13);

    // The button is found by its command id: kFirstCommand + 1 sits at index 2 because a separator
    // comes between.
    bar.AddButtonStyle(kFirstCommand + 1, TBSTYLE_CHECK);
    EXPECT_NE(bar.GetButtonStyle(2) & TBBS_CHECKBOX, 0u);
    EXPECT_EQ(bar.GetButtonStyle(0) & TBBS_CHECKBOX, 0u);
}

TEST_F(BasisToolBarTest, HideDisabledHidesAButtonWhileItsHandlerDisablesIt) {
    for (const bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hides disabled" : "keeps disabled");
        CDockToolBar bar;
        ASSERT_TRUE(MakeBar(bar, 60));
        bar.SetHideDisabled(hide);
        // The index stays valid through both passes, as hiding a button sets a style bit and does
        // not remove the item.
        const int index = bar.CommandToIndex(kSwitched);
        m_frame->switchedEnabled = false;
        Idle(bar);
        EXPECT_NE(bar.GetButtonStyle(index) & TBBS_DISABLED, 0u);
        EXPECT_EQ((bar.GetButtonStyle(index) & TBBS_HIDDEN) != 0, hide);
        m_frame->switchedEnabled = true;
        Idle(bar);
        // Enabling must clear both bits; a hidden bit left behind would keep a usable button out
        // of sight.
        EXPECT_EQ(bar.GetButtonStyle(index) & (TBBS_DISABLED | TBBS_HIDDEN), 0u);
        // A button whose command the frame handles without an update handler stays.
        EXPECT_EQ(bar.GetButtonStyle(0) & (TBBS_DISABLED | TBBS_HIDDEN), 0u);
    }
}

TEST_F(BasisToolBarTest, RightClickNoticeOnlyForPressAndReleaseOnOneButton) {
    struct Case {
        const char* name;
        int press;  // button index, -1 beyond the buttons
        int release;
        bool notice;
    };
    const Case cases[] = {
        {"same button", 2, 2, true},
        {"other button", 2, 3, false},
        {"pressed outside", -1, 2, false},
        {"released outside", 2, -1, false},
    };
    CDockToolBar bar;
    ASSERT_TRUE(MakeBar(bar, 5));
    const auto pointOf = [&](int index) {
        // Index -1 becomes a point 40 pixels to the right of the last button, index 4, where no
        // button lies.
        return index >= 0 ? ItemRectOf(bar, index).CenterPoint()
                          : CPoint(ItemRectOf(bar, 4).right + 40, 5);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame collects commands across the cases, so an earlier notice would otherwise be
        // counted again.
        m_frame->commands.clear();
        const CPoint down = pointOf(c.press);
        const CPoint up = pointOf(c.release);
        bar.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(down.x, down.y));
        bar.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(up.x, up.y));
        // A release without a press of its own reports nothing either.
        bar.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(up.x, up.y));
        Pump();
        std::vector<Command> expected;
        if (c.notice) {
            // The low word carries the id of the button at index 2, the high word the notice code,
            // and lParam the bar's window handle.
            expected.push_back({MAKEWPARAM(kFirstCommand + 2, kRightClickNotification),
                                reinterpret_cast<LPARAM>(bar.m_hWnd)});
        }
        EXPECT_EQ(Notifications(), expected);
    }
}

TEST_F(BasisToolBarTest, AFloatingBarOffTheDesktopComesBack) {
    struct Case {
        const char* name;
        int barLeftFromRight;  // bar left = desktop right - this (when set)
        int barRightFromLeft;  // bar right = desktop left + this (when set)
        int barTopFromBottom;  // bar top = desktop bottom - this (when set)
        CPoint shift;          // expected, given by the rule's numbers
    };
    const CRect desktop = Desktop();
    // The rule wants at least 14 pixels inside the left or right edge and 50 above the bottom. A
    // left edge only 5 inside the right one moves by 5 - 14 = -9, and a top 4 above the bottom by
    // 4 - 50 = -46. A 0 in the three distances means that this edge is not placed.
    const Case cases[] = {
        {"left edge 5 inside the right edge", 5, 0, 0, CPoint(5 - 14, 0)},
        {"right edge 5 inside the left edge", 0, 5, 0, CPoint(14 - 5, 0)},
        {"top 4 above the bottom", 0, 0, 4, CPoint(0, 4 - 50)},
        {"well inside", 0, 0, 0, CPoint(0, 0)},
    };
    CDockToolBar bar;
    ASSERT_TRUE(MakeBar(bar, 4));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Floating anew in each turn gives every case the same start, whatever the one before did
        // to the bar.
        bar.FloatAt(desktop.left + 100, desktop.top + 100);
        CFrameWnd* frame = bar.GetDockingFrame();
        ASSERT_TRUE(bar.IsFloating());
        CRect barRect = WindowRectOf(bar);
        CPoint target = barRect.TopLeft();
        if (c.barLeftFromRight != 0) {
            target.x = desktop.right - c.barLeftFromRight;
        }
        if (c.barRightFromLeft != 0) {
            target.x = desktop.left + c.barRightFromLeft - barRect.Width();
        }
        if (c.barTopFromBottom != 0) {
            target.y = desktop.bottom - c.barTopFromBottom;
        }
        // The cases place the bar, but SetWindowPos moves the frame around it, so the gap between
        // the two corners is taken off the target.
        const CPoint frameOffset(barRect.left - WindowRectOf(*frame).left,
                                 barRect.top - WindowRectOf(*frame).top);
        frame->SetWindowPos(nullptr, target.x - frameOffset.x, target.y - frameOffset.y, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_EQ(WindowRectOf(bar).TopLeft(), target);
        const CPoint frameBefore = WindowRectOf(*frame).TopLeft();
        bar.KeepOnScreen();
        // The frame goes to where the bar's rectangle was shifted to.
        const CPoint expected = c.shift == CPoint(0, 0) ? frameBefore : target + c.shift;
        EXPECT_EQ(WindowRectOf(*frame).TopLeft(), expected);
    }
    // A docked bar never moves.
    bar.RestorePlacement();
    m_frame->DockControlBar(&bar);
    const CRect docked = WindowRectOf(bar);
    bar.KeepOnScreen();
    EXPECT_EQ(WindowRectOf(bar), docked);
}

TEST_F(BasisToolBarTest, SharedFontsAndSeparatorScaleMadeOnce) {
    CDockToolBar first;
    CFont* small = CBasisToolBar::GetSmallFont();
    CFont* large = CBasisToolBar::GetLargeFont();
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    LOGFONT smallFont{};
    LOGFONT largeFont{};
    small->GetLogFont(&smallFont);
    large->GetLogFont(&largeFont);
    // A negative lfHeight gives the character height without internal leading, so the two fonts
    // are 12 and 16 units high.
    EXPECT_EQ(smallFont.lfHeight, -12);
    EXPECT_EQ(largeFont.lfHeight, -16);
    EXPECT_EQ(smallFont.lfWeight, 700);
    EXPECT_EQ(smallFont.lfPitchAndFamily, 0x22);
    EXPECT_STREQ(largeFont.lfFaceName, "MS Sans Serif");
    // This is the float nearest to 4/3, so an exact comparison works.
    EXPECT_EQ(CBasisToolBar::GetSeparatorScale(), 1.3333334f);
    CDockToolBar second;
    // The same pointers after a second bar show that the fonts are shared and not made again per
    // bar.
    EXPECT_EQ(CBasisToolBar::GetSmallFont(), small);
    EXPECT_EQ(CBasisToolBar::GetBarFont(), small);
    CBasisToolBar::SetLargeButtons(true);
    EXPECT_EQ(CBasisToolBar::GetBarFont(), large);
    // The reset also puts the shared size setting back to small, which otherwise would last beyond
    // the bars.
    ResetBasisToolBarForTests();
    EXPECT_FALSE(CBasisToolBar::IsLargeButtons());
}

}  // namespace
}  // namespace bartest
