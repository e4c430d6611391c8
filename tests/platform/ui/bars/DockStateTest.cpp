/*
 * Saves dock layouts to a profile in a scratch folder, loads them into a frame and compares where
 * the bars stand. Populate creates and docks the palettes, which have to exist in the frame before
 * LoadBarState can place them; Describe turns their places into text lines in id order that
 * compare as a whole. SetUp has to name the profile before a test saves, and the damaged layout is
 * made by overwriting single keys after a regular save.
 */
#include "BarTestSupport.h"

#include "../../core/ScratchFolder.h"
#include "platform/core/Profile.h"

#include <memory>

namespace bartest {
namespace {

constexpr const char* kLayout = "Controlbars";
const UINT kPaletteButtons[] = {40001, 40002, 0, 40003};

// A frame with up to four palettes 2001 to 2004, docked at the top in one
// row each, as the program creates them before it loads the layout.
struct Layout {
    // Slot 0 holds 2001 and slot 3 holds 2004; a slot stays null for a palette the test leaves
    // out. The objects belong to the test and outlive a frame window destroyed midway.
    std::unique_ptr<CToolBar> bars[4];
    CToolBar* Bar(UINT id) { return bars[id - 2001].get(); }
};

class DockStateTest : public BarTest {
protected:
    void SetUp() override {
        BarTest::SetUp();
        SetProgramProfileName((m_folder.Path() / "quillet.ini").c_str());
    }
    void TearDown() override {
        // The frame is destroyed while the profile is still in place; the name is changed before
        // m_folder goes with the fixture.
        BarTest::TearDown();
        SetProgramProfileName("");
    }
    void Populate(CFrameWnd* frame, Layout& layout, const std::vector<UINT>& ids) {
        for (UINT id : ids) {
            layout.bars[id - 2001] = std::make_unique<CToolBar>();
            ASSERT_TRUE(MakeToolBar(*layout.bars[id - 2001], frame, id, kPaletteButtons, 4));
        }
    }
    // Where every bar is: its docking frame's kind, its dock bar and its screen rectangle.
    static std::vector<std::string> Describe(Layout& layout) {
        std::vector<std::string> lines;
        for (auto& bar : layout.bars) {
            if (bar == nullptr) {
                continue;
            }
            const CRect rect = WindowRect(*bar);
            char line[160];
            std::snprintf(line, sizeof line, "%d %s %d %s (%ld,%ld,%ld,%ld)", bar->GetDlgCtrlID(),
                          bar->IsFloating() ? "floating" : "docked",
                          bar->m_pDockBar != nullptr ? bar->m_pDockBar->GetDlgCtrlID() : 0,
                          bar->IsVisible() ? "shown" : "hidden", long(rect.left), long(rect.top),
                          long(rect.right), long(rect.bottom));
            lines.emplace_back(line);
        }
        return lines;
    }
    quillet_test::ScratchFolder m_folder;
};

TEST_F(DockStateTest, AFourBarLayoutSurvivesARestartWithOneBarGoneAndLoadsTwiceTheSame) {
    Layout before;
    Populate(m_frame, before, {2001, 2002, 2003, 2004});
    // 2002 joins 2001's row, 2003 docks at the left, 2004 floats and 2001 hides.
    CRect beside = WindowRect(*before.Bar(2001));
    // One pixel past 2001's right edge at the same height, so 2002 lands in that row instead of
    // opening its own.
    beside.OffsetRect(beside.Width() + 1, 0);
    m_frame->DockControlBar(before.Bar(2002), AFX_IDW_DOCKBAR_TOP, &beside);
    m_frame->DockControlBar(before.Bar(2003), AFX_IDW_DOCKBAR_LEFT);
    m_frame->FloatControlBar(before.Bar(2004), CPoint(300, 320));
    EXPECT_EQ(WindowRect(*before.Bar(2002)).top, WindowRect(*before.Bar(2001)).top);
    m_frame->SaveBarState(kLayout);
    // Four sides and the floating frame make five entries, so a sixth shows that bars are stored
    // too.
    EXPECT_GE(GetProfileInt("Controlbars-Summary", "Bars", 0), 6u);
    m_frame->DestroyWindow();

    // The restart: bar 2003 no longer exists.
    m_frame = NewFrame();
    ASSERT_NE(m_frame, nullptr);
    Layout after;
    Populate(m_frame, after, {2001, 2002, 2004});
    EXPECT_NE(WindowRect(*after.Bar(2002)).top, WindowRect(*after.Bar(2001)).top);  // rows of their own
    // The stored layout still names 2003; loading has to pass over it and place the other three.
    m_frame->LoadBarState(kLayout);
    EXPECT_EQ(WindowRect(*after.Bar(2002)).top, WindowRect(*after.Bar(2001)).top);
    EXPECT_GT(WindowRect(*after.Bar(2002)).left, WindowRect(*after.Bar(2001)).left);
    ASSERT_TRUE(after.Bar(2004)->IsFloating());
    EXPECT_EQ(WindowRect(*after.Bar(2004)->GetDockingFrame()).TopLeft(), CPoint(300, 320));
    const std::vector<std::string> once = Describe(after);
    // A second load starts from bars already in place and must not move them or add rows.
    m_frame->LoadBarState(kLayout);
    EXPECT_EQ(Describe(after), once);

    // Hidden state comes back too.
    m_frame->ShowControlBar(after.Bar(2001), FALSE, FALSE);
    m_frame->SaveBarState(kLayout);
    // Shown again after saving, so the hidden state below can come only from the profile.
    m_frame->ShowControlBar(after.Bar(2001), TRUE, FALSE);
    m_frame->LoadBarState(kLayout);
    EXPECT_FALSE(after.Bar(2001)->IsVisible());
}

TEST_F(DockStateTest, ADamagedLayoutLoadsAsFarAsItIsValid) {
    Layout layout;
    Populate(m_frame, layout, {2001, 2002});
    m_frame->SaveBarState(kLayout);
    // Absurd counts, a bar named by two sides and by a floating frame, unknown ids.
    WriteProfileInt("Controlbars-Summary", "Bars", 2000000000);
    WriteProfileInt("Controlbars-Bar0", "Bars", -5);
    WriteProfileInt("Controlbars-Bar1", "Bars", 3);
    WriteProfileInt("Controlbars-Bar1", "Bar#0", 2001);
    WriteProfileInt("Controlbars-Bar1", "Bar#1", 0);
    WriteProfileInt("Controlbars-Bar1", "Bar#2", 999);
    // Entry 6 becomes a floating frame that claims both palettes, while entry 1 already claims
    // 2001.
    WriteProfileInt("Controlbars-Bar6", "DockBar", 1);
    WriteProfileInt("Controlbars-Bar6", "Floating", 1);
    WriteProfileInt("Controlbars-Bar6", "BarID", int(AFX_IDW_DOCKBAR_FLOAT));
    WriteProfileInt("Controlbars-Bar6", "Bars", 2);
    WriteProfileInt("Controlbars-Bar6", "Bar#0", 2001);
    WriteProfileInt("Controlbars-Bar6", "Bar#1", 2002);
    WriteProfileString("Controlbars-Bar7", "MRUWidth", "-77");
    m_frame->LoadBarState(kLayout);
    // Each bar got exactly one place.
    for (UINT id : {2001u, 2002u}) {
        CControlBar* bar = m_frame->GetControlBar(id);
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->m_pDockBar, nullptr);
        int seen = 0;
        for (CControlBar* docked : bar->m_pDockBar->m_arrBars) {
            seen += docked == bar ? 1 : 0;
        }
        EXPECT_EQ(seen, 1);
        EXPECT_GE(bar->m_nMRUWidth, 1);
    }
    CDockState state;
    // Read without a frame: the count of 2000000000 must be cut to the limit by loading itself.
    state.LoadState(kLayout);
    EXPECT_LE(state.m_arrBarInfo.GetSize(), kMaxDockStateEntries);
}

TEST_F(DockStateTest, TheDockStateListsSidesBarsAndFloatingFrames) {
    Layout layout;
    Populate(m_frame, layout, {2001, 2002});
    m_frame->FloatControlBar(layout.Bar(2002), CPoint(50, 60), CBRS_ALIGN_LEFT);
    CDockState state;
    m_frame->GetDockState(state);
    int sides = 0;
    int floating = 0;
    for (INT_PTR i = 0; i < state.m_arrBarInfo.GetSize(); ++i) {
        const auto* info = static_cast<CControlBarInfo*>(state.m_arrBarInfo[i]);
        // Floating frames are dock bars too, so m_bFloating has to separate them from the sides.
        if (info->m_bDockBar && !info->m_bFloating) {
            ++sides;
        }
        if (info->m_bDockBar && info->m_bFloating) {
            ++floating;
            EXPECT_EQ(info->m_pointPos, CPoint(50, 60));
            // Aligned left when floated, so the frame is vertical.
            EXPECT_FALSE(info->m_bHorz);
            ASSERT_EQ(info->m_arrBarID.GetSize(), 1);
            // The array holds ids cast to pointers; they are numbers and must not be dereferenced.
            EXPECT_EQ(reinterpret_cast<UINT_PTR>(info->m_arrBarID[0]), 2002u);
        }
        if (info->m_nBarID == 2001) {
            EXPECT_TRUE(info->m_bDocking);
            EXPECT_EQ(info->m_uMRUDockID, AFX_IDW_DOCKBAR_TOP);
        }
    }
    // The sides are listed even when empty: here only the top has a bar.
    EXPECT_EQ(sides, 4);
    EXPECT_EQ(floating, 1);
}

}  // namespace
}  // namespace bartest
