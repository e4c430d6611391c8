// The parameter bar and the palettes of the editing modes: switching by
// mode and tool, the registry of bar constructors, replacing a docked bar in
// its row, Layout > Parameter, the popup palettes at a point, large buttons
// and the start and end marks on the main tool bar's bitmap.

#include <cstdlib>

#include "ProgrammUmgebung.h"
#include "platform/gdi/DC.h"

namespace progtest {
namespace {

// A parameter bar of its own width for the registry: count separator
// slots of the width.
template <int Slots, int Width>
class BreiteParaBar : public CParaBar {
public:
    // Static, so the count spans all bars of one instantiation and lives on from test to test; the
    // fixture's SetUp sets it back to 0.
    static int made;
    static bool fail;
    BreiteParaBar() { ++made; }
    // Gives the bar its window and its slots. FALSE means there is no usable bar, which is the
    // case the failure test provokes through the flag.
    BOOL CreateControls(CFrameWnd* pParent) override {
        // The flag is tested first, so a forced failure returns before any window is created.
        if (fail || !CToolBar::Create(pParent, WS_CHILD | WS_VISIBLE | CBRS_TOP, kParaBarId)) {
            return FALSE;
        }
        static const UINT ids[Slots] = {};
        // This call only fixes the number of slots. The loop below makes each one a separator, for
        // which the last argument of SetButtonInfo is a width in pixels and not an image index:
        // three slots of 60 give 180 pixels of content.
        SetButtons(ids, Slots);
        for (int i = 0; i < Slots; ++i) {
            SetButtonInfo(i, 0, TBBS_SEPARATOR, Width);
        }
        SetBarStyle(GetBarStyle() | CBRS_SIZE_DYNAMIC | CBRS_FLOATING);
        // The frame can dock the bar only after the bar has allowed it, and any side is allowed
        // here.
        EnableDocking(CBRS_ALIGN_ANY);
        return TRUE;
    }
    void UpdateFromSelection() override {}
};
template <int Slots, int Width>
int BreiteParaBar<Slots, Width>::made = 0;
template <int Slots, int Width>
bool BreiteParaBar<Slots, Width>::fail = false;

using BausteinBar = BreiteParaBar<3, 60>;
// The plain function whose address the tests register. Each call makes a new bar and raises its
// count by one, but the bar has no window until CreateControls has run.
CParaBar* NeueBausteinBar() {
    return new BausteinBar;
}

// Keeps the order of the buttons, so comparing two results checks number, identity and order at
// once.
std::vector<UINT> IdsOf(const CToolBar& bar) {
    std::vector<UINT> ids;
    for (int i = 0; i < bar.GetCount(); ++i) {
        ids.push_back(bar.GetItemID(i));
    }
    return ids;
}
// The same form for a button set, so that a bar can be compared directly with the set it should
// show.
std::vector<UINT> IdsOf(const ButtonSatz& set) {
    return std::vector<UINT>(set.ids, set.ids + set.count);
}
// Screen coordinates, so bars and floating frames with different parents can be compared with each
// other.
CRect RectOf(const CWnd& wnd) {
    CRect rect;
    wnd.GetWindowRect(&rect);
    return rect;
}

class ParaBarSwitchTest : public ProgrammUmgebung {
protected:
    // The static counters are cleared before the program starts, so nothing from an earlier test
    // is counted. If the start fails, the fatal assertion keeps the test body from running on a
    // null frame; TearDown runs all the same.
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        BausteinBar::made = 0;
        BausteinBar::fail = false;
        SchreibeProfil();
        m_frame = Starte();
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override {
        // The program ends before the base class takes down the surroundings it ran in.
        Beende();
        ProgrammUmgebung::TearDown();
    }
    CMainFrame* m_frame = nullptr;
};

TEST_F(ParaBarSwitchTest, ToolToToolKeepsTheStitchBarAndChangesOnlyTheModePalettes) {
    CParaBar* bar = m_frame->GetParaBar();
    m_frame->SwitchParaBar(32798, 0, -1, -1);
    EXPECT_EQ(m_frame->GetParaBar(), bar);
    EXPECT_EQ(IdsOf(m_frame->GetPalette(kPaletteModus1)), IdsOf(WerkzeugSatz(32798)));
    EXPECT_EQ(IdsOf(m_frame->GetPopup(kPopupModus1)), IdsOf(WerkzeugSatz(32798)));
    EXPECT_TRUE(m_frame->GetPalette(kPaletteModus1).IsHideDisabled());
    EXPECT_EQ(m_frame->GetPopup(kPopupModus1).GetColumns(), 2);
    // Taken after the first tool was chosen, so the comparison after the second one shows that
    // this palette does not depend on the tool.
    const auto modus = IdsOf(m_frame->GetPalette(kPaletteModus2));

    m_frame->SwitchParaBar(32801, 0, -1, -1);
    EXPECT_EQ(m_frame->GetParaBar(), bar);
    EXPECT_EQ(IdsOf(m_frame->GetPalette(kPaletteModus1)), IdsOf(WerkzeugSatz(32801)));
    EXPECT_EQ(m_frame->GetPopup(kPopupModus1).GetColumns(), 3);
    EXPECT_EQ(IdsOf(m_frame->GetPalette(kPaletteModus2)), modus);

    // The manual tool shows the default set and hides no disabled button.
    m_frame->SwitchParaBar(32865, 0, -1, -1);
    EXPECT_EQ(IdsOf(m_frame->GetPalette(kPaletteModus1)), IdsOf(StandardSatz()));
    EXPECT_FALSE(m_frame->GetPalette(kPaletteModus1).IsHideDisabled());
    EXPECT_EQ(m_frame->GetPopup(kPopupModus1).GetColumns(), 2);
}

TEST_F(ParaBarSwitchTest, AModeWithARegisteredBarGetsItAndOthersTheBareOne) {
    RegisterParaBar(ParaBarArt::Baustein, &NeueBausteinBar);
    m_frame->SwitchParaBar(32835, 0, -1, -1);
    // Starts with a value other than the expected one, so a call that returned true without
    // writing the result would be noticed.
    ParaBarArt art = ParaBarArt::Prog;
    ASSERT_TRUE(m_frame->GetParaBarArt(art));
    EXPECT_EQ(art, ParaBarArt::Baustein);
    EXPECT_NE(dynamic_cast<BausteinBar*>(m_frame->GetParaBar()), nullptr);
    EXPECT_EQ(BausteinBar::made, 1);
    // Block mode again keeps the bar; the alphabet's picture mode shares it.
    m_frame->SwitchParaBar(33265, 0, -1, -1);
    // A rebuilt bar would have raised the count to 2.
    EXPECT_EQ(BausteinBar::made, 1);
    // Text mode has no registered class: the bare bar, docked all the same.
    m_frame->SwitchParaBar(32838, 0, -1, -1);
    ASSERT_TRUE(m_frame->GetParaBarArt(art));
    EXPECT_EQ(art, ParaBarArt::Text);
    EXPECT_NE(dynamic_cast<CLeereParaBar*>(m_frame->GetParaBar()), nullptr);
    EXPECT_FALSE(m_frame->GetParaBar()->IsFloating());
    EXPECT_EQ(IdsOf(m_frame->GetPalette(kPaletteModus1)), IdsOf(StandardSatz()));
    m_frame->SwitchParaBar(32989, 0, -1, -1);
    EXPECT_EQ(IdsOf(m_frame->GetPalette(kPaletteModus1)), IdsOf(ZeichenlinienSatz()));
    m_frame->SwitchParaBar(33202, 0, -1, -1);
    EXPECT_EQ(IdsOf(m_frame->GetPalette(kPaletteModus1)), IdsOf(AlphabetSatz()));
    ASSERT_TRUE(m_frame->GetParaBarArt(art));
    EXPECT_EQ(art, ParaBarArt::AlphEdit);
}

TEST_F(ParaBarSwitchTest, ABarWhoseControlsFailLeavesTheOldOne) {
    RegisterParaBar(ParaBarArt::Baustein, &NeueBausteinBar);
    BausteinBar::fail = true;
    CParaBar* bar = m_frame->GetParaBar();
    // Two ways to fail: a registered bar whose controls are refused, and a number that is no mode
    // at all. Neither may touch the bar in place.
    EXPECT_FALSE(m_frame->CreateParaBar(32835));
    EXPECT_FALSE(m_frame->CreateParaBar(4711));
    EXPECT_EQ(m_frame->GetParaBar(), bar);
    // The same refusal by way of the mode switch, where only the unchanged pointer tells the
    // outcome.
    m_frame->SwitchParaBar(32835, 0, -1, -1);
    EXPECT_EQ(m_frame->GetParaBar(), bar);
}

TEST_F(ParaBarSwitchTest, ReplacingADockedBarOfAnotherWidthKeepsTheBarsToItsRightInTheirOrder) {
    // The width leaves room for three bars in one row. With SWP_NOZORDER the null window argument
    // is ignored.
    m_frame->SetWindowPos(nullptr, 0, 0, 1200, 600, SWP_NOZORDER);
    m_frame->RecalcLayout();
    CParaBar* old = m_frame->GetParaBar();
    CDockBar* row = old->m_pDockBar;
    // A bar that is not docked has no dock bar, and the rest of the test needs the row.
    ASSERT_NE(row, nullptr);
    // The zoom and mode palettes docked to the right of the parameter bar, in its row.
    const CRect oldRect = RectOf(*old);
    CDockToolBar& zoom = m_frame->GetPalette(kPaletteZoom);
    CDockToolBar& modus = m_frame->GetPalette(kPaletteModus2);
    // The target starts 5 pixels right of the parameter bar and is 35 wide: a bar ending at 500
    // gives 505 to 540.
    CRect at(oldRect.right + 5, oldRect.top, oldRect.right + 40, oldRect.bottom);
    m_frame->DockControlBar(&zoom, row, &at);
    m_frame->RecalcLayout();
    // Computed from the zoom palette's real position, which is known only after the layout just
    // above.
    at = CRect(RectOf(zoom).right + 5, oldRect.top, RectOf(zoom).right + 40, oldRect.bottom);
    m_frame->DockControlBar(&modus, row, &at);
    m_frame->RecalcLayout();
    // Preconditions: had a palette wrapped into another row, the checks after the switch would
    // prove nothing about this one.
    ASSERT_EQ(RectOf(zoom).top, RectOf(*old).top);
    ASSERT_EQ(RectOf(modus).top, RectOf(*old).top);
    ASSERT_LT(RectOf(zoom).left, RectOf(modus).left);

    RegisterParaBar(ParaBarArt::Baustein, &NeueBausteinBar);
    m_frame->SwitchParaBar(32835, 0, -1, -1);
    m_frame->RecalcLayout();
    CParaBar* bar = m_frame->GetParaBar();
    ASSERT_NE(dynamic_cast<BausteinBar*>(bar), nullptr);
    EXPECT_EQ(bar->m_pDockBar, row);
    const CRect barRect = RectOf(*bar);
    // With equal widths the neighbours would not have to move and the test would miss its case.
    EXPECT_NE(barRect.Width(), oldRect.Width());
    EXPECT_EQ(RectOf(zoom).top, barRect.top) << barRect.left << " " << barRect.right;
    EXPECT_EQ(RectOf(modus).top, barRect.top);
    // No overlap with the new bar; together with the next check this fixes the order bar, zoom,
    // mode.
    EXPECT_GE(RectOf(zoom).left, barRect.right);
    EXPECT_LT(RectOf(zoom).left, RectOf(modus).left);
    EXPECT_FALSE(m_frame->GetMainToolBar().IsFloating());
}

TEST_F(ParaBarSwitchTest, ModeZeroHidesTheBarsAndTheNextModeBringsThemBack) {
    m_frame->SwitchParaBar(0, 0, -1, -1);
    EXPECT_FALSE(m_frame->GetParaBar()->IsVisible());
    for (UINT id : {kPaletteModus1, kPaletteModus2, kPaletteZoom}) {
        EXPECT_FALSE(m_frame->GetPalette(id).IsVisible()) << id;
    }
    m_frame->SwitchParaBar(32836, 0, -1, -1);
    EXPECT_TRUE(m_frame->GetParaBar()->IsVisible());
    for (UINT id : {kPaletteModus1, kPaletteModus2, kPaletteZoom}) {
        EXPECT_TRUE(m_frame->GetPalette(id).IsVisible()) << id;
    }
    // An unknown mode only lays the frame out.
    const auto ids = IdsOf(m_frame->GetPalette(kPaletteModus1));
    m_frame->SwitchParaBar(4711, 0, -1, -1);
    EXPECT_EQ(IdsOf(m_frame->GetPalette(kPaletteModus1)), ids);
    // Nothing at all while the frame is minimised.
    m_frame->ShowWindow(SW_SHOWMINIMIZED);
    // This mode would otherwise load the set of another test above, so unchanged ids show that the
    // call was skipped.
    m_frame->SwitchParaBar(32989, 0, -1, -1);
    EXPECT_EQ(IdsOf(m_frame->GetPalette(kPaletteModus1)), ids);
    m_frame->ShowWindow(SW_RESTORE);
}

TEST_F(ParaBarSwitchTest, WithLayoutParameterOffModesChangeButtonsButShowNoBars) {
    // The command is a toggle, sent once for off and again further down for on. SendMessage
    // returns after it is handled, so the state can be read at once.
    m_frame->SendMessage(WM_COMMAND, ID_LAYOUT_PARAMETER, 0);
    EXPECT_FALSE(m_frame->IsPalettesShown());
    m_frame->SwitchParaBar(32798, 0, -1, -1);
    EXPECT_EQ(IdsOf(m_frame->GetPalette(kPaletteModus1)), IdsOf(WerkzeugSatz(32798)));
    EXPECT_FALSE(m_frame->GetParaBar()->IsVisible());
    for (UINT id : {kPaletteModus1, kPaletteModus2, kPaletteZoom}) {
        EXPECT_FALSE(m_frame->GetPalette(id).IsVisible()) << id;
    }
    // On again: the parameter bar and the palettes come back where they were.
    m_frame->SendMessage(WM_COMMAND, ID_LAYOUT_PARAMETER, 0);
    // The mode is the same as before, so what changes now comes from the layout setting alone.
    m_frame->SwitchParaBar(32798, 0, -1, -1);
    EXPECT_TRUE(m_frame->GetParaBar()->IsVisible());
    EXPECT_FALSE(m_frame->GetParaBar()->IsFloating());
    for (UINT id : {kPaletteModus1, kPaletteModus2, kPaletteZoom}) {
        EXPECT_TRUE(m_frame->GetPalette(id).IsVisible()) << id;
    }
}

TEST_F(ParaBarSwitchTest, APointPopsThePalettesUpCentredThereAndNoPointShowsNone) {
    m_frame->SwitchParaBar(32798, 0, -1, -1);
    // -1, -1 stands for no point, so the popup seen next is due to the coordinates.
    EXPECT_FALSE(m_frame->IsPopupShown());
    m_frame->SwitchParaBar(32798, 0, 400, 300);
    ASSERT_TRUE(m_frame->IsPopupShown());
    CFrameWnd* first = GetFloatingFrameOf(m_frame->GetPopup(kPopupModus1));
    CFrameWnd* second = GetFloatingFrameOf(m_frame->GetPopup(kPopupModus2));
    CFrameWnd* zoom = GetFloatingFrameOf(m_frame->GetPopup(kPopupZoom));
    // All three are checked before any is dereferenced, since a palette without a floating frame
    // gives null.
    ASSERT_TRUE(first != nullptr && second != nullptr && zoom != nullptr);
    for (CFrameWnd* frame : {first, second, zoom}) {
        EXPECT_TRUE(frame->IsWindowVisible());
    }
    const CRect r1 = RectOf(*first);
    // One pixel of tolerance for rounding: a frame 101 wide centred on 400 would have to start at
    // 349.5.
    EXPECT_LE(std::abs(r1.CenterPoint().x - 400), 1) << r1.left << " " << r1.right;
    // Vertically the point need only lie within the frame's height: at a height of 80, a centre
    // from 260 to 340 passes.
    EXPECT_LE(std::abs(r1.CenterPoint().y - 300), r1.Height() / 2);
    EXPECT_EQ(RectOf(*second).top, r1.top);
    EXPECT_GT(RectOf(*second).left, r1.left);
    EXPECT_GT(RectOf(*zoom).left, RectOf(*second).left);

    // A tool with more columns while the popup shows: shown again at the point.
    m_frame->SwitchParaBar(32801, 0, -1, -1);
    EXPECT_TRUE(m_frame->IsPopupShown());
    EXPECT_EQ(m_frame->GetPopupPoint(), CPoint(400, 300));

    // A closed popup palette ends the popup of all three.
    m_frame->GetPopup(kPopupModus2).ShowBar(SW_HIDE);
    // The same tool once more: in this switch the other two palettes follow the one hidden
    // directly.
    m_frame->SwitchParaBar(32801, 0, -1, -1);
    EXPECT_FALSE(m_frame->IsPopupShown());
    EXPECT_FALSE(m_frame->GetPopup(kPopupModus1).IsVisible());
    EXPECT_FALSE(m_frame->GetPopup(kPopupZoom).IsVisible());
}

TEST_F(ParaBarSwitchTest, LargeButtonsReloadTheBarsAndKeepThePopupAtItsPoint) {
    m_frame->SwitchParaBar(32798, 0, 500, 300);
    m_frame->SendMessage(WM_COMMAND, ID_GROSSE_BUTTONS, 0);
    EXPECT_TRUE(CBasisToolBar::IsLargeButtons());
    EXPECT_EQ(m_frame->GetMainToolBar().GetButtonSize(),
              CSize(CBasisToolBar::kLargeButtonWidth, CBasisToolBar::kLargeButtonHeight));
    EXPECT_EQ(m_frame->GetPalette(kPaletteModus1).GetButtonSize().cx, CBasisToolBar::kLargeButtonWidth);
    EXPECT_TRUE(m_frame->IsPopupShown());
    // The floating frame is asked for anew after the reload, not kept from before it.
    const CRect r1 = RectOf(*GetFloatingFrameOf(m_frame->GetPopup(kPopupModus1)));
    EXPECT_LE(std::abs(r1.CenterPoint().x - 500), 1);
    // The setting is class-wide, not per bar, so the test leaves it off again.
    m_frame->SendMessage(WM_COMMAND, ID_GROSSE_BUTTONS, 0);
    EXPECT_FALSE(CBasisToolBar::IsLargeButtons());
}

// The pixels of the start-and-end image in the tool bar's bitmap.
std::vector<COLORREF> MarkenBild(CBasisToolBar& bar) {
    CBitmap* bitmap = CBitmap::FromHandle(bar.GetImageWell());
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // The previous bitmap is kept because the tool bar's own one must be out of this DC before the
    // DC goes away; GDI lets a bitmap be selected into only one DC at a time.
    CBitmap* old = dc.SelectObject(bitmap);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < CBasisToolBar::kSmallButtonHeight; ++y) {
        for (int x = 0; x < CBasisToolBar::kImageWidth; ++x) {
            // The images lie side by side, so image n starts at column n times the width. Rows are
            // stored one after the other, which puts pixel x, y of the image at index y * width +
            // x.
            pixels.push_back(dc.GetPixel(kStartEndImage * CBasisToolBar::kImageWidth + x, y));
        }
    }
    dc.SelectObject(old);
    return pixels;
}

int Anzahl(const std::vector<COLORREF>& pixels, COLORREF colour) {
    return int(std::count(pixels.begin(), pixels.end(), colour));
}

TEST_F(ParaBarSwitchTest, StartAndEndMarksAreDrawnIntoTheToolBarImage) {
    CBasisToolBar& bar = m_frame->GetMainToolBar();
    const auto plain = MarkenBild(bar);
    // None of this colour beforehand, so every such pixel counted later belongs to a mark.
    ASSERT_EQ(Anzahl(plain, RGB(255, 0, 255)), 0);

    // Start and end at the same position share one magenta square of 3 by 3 pixels, hence 9.
    m_frame->ShowStartEndMarks(3, 3);
    auto marked = MarkenBild(bar);
    EXPECT_EQ(Anzahl(marked, RGB(255, 0, 255)), 9);
    // The square of position 3 (upper right): columns 11-13, rows 1-3 of the glyphs.
    CPoint offset;
    CBitmap scratch;
    // Called only for the offset at which the glyphs sit in the image; the bitmap itself is not
    // used.
    ASSERT_TRUE(bar.BuildButtonBitmap(scratch, &offset));
    // The middle of the square: row 2 of the glyphs, moved down by the offset, and column 12.
    EXPECT_EQ(marked[size_t((offset.y + 2) * CBasisToolBar::kImageWidth + 12)], RGB(255, 0, 255));

    m_frame->ShowStartEndMarks(1, 9);
    marked = MarkenBild(bar);
    // The earlier square must be gone: new marks replace the old ones and do not add to them.
    EXPECT_EQ(Anzahl(marked, RGB(255, 0, 255)), 0);
    EXPECT_EQ(Anzahl(marked, RGB(0, 255, 0)), 9);
    EXPECT_EQ(Anzahl(marked, RGB(255, 0, 0)), 9);
    // Position 1 is the upper left, centred on column 2, row 2, and green for the start; position
    // 9 is the lower right, centred on 12, 12, and red for the end.
    EXPECT_EQ(marked[size_t((offset.y + 2) * CBasisToolBar::kImageWidth + 2)], RGB(0, 255, 0));
    EXPECT_EQ(marked[size_t((offset.y + 12) * CBasisToolBar::kImageWidth + 12)], RGB(255, 0, 0));

    m_frame->ShowStartEndMarks(0, 0);
    // Comparing the whole image shows that the pixels under the marks come back too, not just that
    // the mark colours vanish.
    EXPECT_EQ(MarkenBild(bar), plain);
}

TEST_F(ParaBarSwitchTest, TheZoomButtonIsSetOnBothZoomPalettes) {
    m_frame->SetZoomButton(2, 33157, 6);
    EXPECT_EQ(m_frame->GetPalette(kPaletteZoom).GetItemID(2), 33157u);
    EXPECT_EQ(m_frame->GetPopup(kPopupZoom).GetItemID(2), 33157u);
    // The zoom popup stays a single column, unlike the first mode popup with its 2 or 3.
    EXPECT_EQ(m_frame->GetPopup(kPopupZoom).GetColumns(), 1);
}

}  // namespace
}  // namespace progtest
