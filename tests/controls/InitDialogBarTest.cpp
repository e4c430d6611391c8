// The resizable dialog bar: its sizes from the creation size and the
// profile, the sharing of a dock row, edges, gripper and close button where
// it docks, and resizing with a tracker or live.

#include "ControlTestSupport.h"

#include "../platform/core/ScratchFolder.h"
#include "controls/InitDialogBar.h"
#include "platform/core/Profile.h"
#include "platform/ui/Input.h"
#include "platform/ui/dialogs/DialogTemplate.h"

#include <QDir>
#include <QPainter>
#include <memory>
#include <random>

namespace {

constexpr UINT kTemplate = 9279;
constexpr UINT kLowTemplate = 9280;  // low enough for six bars in one column
// Dock numbers its bars upwards from here. The number is also part of the profile section a bar
// saves its sizes in.
constexpr UINT kFirstBar = 3000;

class BarSite : public CFrameWnd {};

class InitDialogBarTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // Sizes saved by a test go to a file in the scratch folder. TearDown resets the name.
        SetProgramProfileName((m_folder.Path() / "quillet.ini").c_str());
        ui::AddDialogResource(Program(), kTemplate,
                              DialogTemplate{"Zeichen", WS_CHILD, 0, 0, 70, 90, "MS Sans Serif", 8,
                                             {{1001, "EDIT", WS_BORDER, "", 4, 4, 60, 12},
                                              {1002, "LISTBOX", WS_BORDER, "", 4, 20, 60, 60}}});
        ui::AddDialogResource(Program(), kLowTemplate,
                              DialogTemplate{"Klein", WS_CHILD, 0, 0, 70, 16, "MS Sans Serif", 8,
                                             {{1001, "EDIT", WS_BORDER, "", 4, 2, 60, 12}}});
        m_site = NewSite();
        ASSERT_NE(m_site, nullptr);
    }
    void TearDown() override {
        // The bars go before the frame they are docked in. A test may have destroyed the frame
        // already, and as in MFC a frame object deletes itself with its window, so the stored
        // handle is asked and m_site is not touched unless the window still exists.
        m_bars.clear();
        if (IsWindow(m_siteHandle)) {
            m_site->DestroyWindow();
        }
        SetProgramProfileName("");
        ControlTest::TearDown();
    }
    BarSite* NewSite() {
        auto* site = new BarSite;
        if (!site->CreateEx(0, nullptr, "Rahmen", WS_POPUP | WS_VISIBLE, 20, 20, 800, 600, nullptr, 0)) {
            return nullptr;
        }
        // The frame must allow docking before a bar can be docked, so this belongs to its
        // creation.
        site->EnableDocking(CBRS_ALIGN_ANY);
        m_siteHandle = site->m_hWnd;
        return site;
    }
    // A bar docked at a side; with `after`, in the same row behind it.
    CInitDialogBar* Dock(UINT side, CInitDialogBar* after = nullptr, UINT layout = kTemplate) {
        auto bar = std::make_unique<CInitDialogBar>();
        // m_bars does not shrink during a test, even when a bar's window is destroyed, so each bar
        // gets a number not used before.
        const UINT id = kFirstBar + UINT(m_bars.size());
        if (!bar->Create(m_site, layout, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT | CBRS_SIZE_DYNAMIC, id)) {
            ADD_FAILURE() << "no bar";
            return nullptr;
        }
        bar->EnableDocking(CBRS_ALIGN_ANY);
        if (after == nullptr) {
            m_site->DockControlBar(bar.get(), side);
        } else {
            CRect place;
            after->GetWindowRect(&place);
            const bool horz = side == AFX_IDW_DOCKBAR_TOP || side == AFX_IDW_DOCKBAR_BOTTOM;
            // The rectangle of the earlier bar is moved along the row by its own length less 4
            // pixels. A bar 100 high in the left column gives a place 96 further down, which
            // overlaps the earlier bar by 4 and so lands in its row, behind it.
            place.OffsetRect(horz ? place.Width() - 4 : 0, horz ? 0 : place.Height() - 4);
            m_site->DockControlBar(bar.get(), side, &place);
        }
        // The layout is done at once, because a following Dock reads the window rectangle of this
        // bar to find its place.
        m_site->RecalcLayout();
        // The vector owns the bars through pointers, so the address returned stays valid when the
        // vector grows.
        m_bars.push_back(std::move(bar));
        return m_bars.back().get();
    }
    static CRect WindowRect(const CWnd& wnd) {
        CRect rect;
        wnd.GetWindowRect(&rect);
        return rect;
    }
    // Takes a point counted from the window's top left corner, borders included, and turns it into
    // the screen coordinates that WM_NCHITTEST expects.
    static LRESULT HitTest(CInitDialogBar& bar, CPoint local) {
        const CRect window = WindowRect(bar);
        return bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(window.left + local.x, window.top + local.y));
    }
    // The creation size of a bar from the template.
    static CSize Created() {
        // Dialog units depend on the font, so the pixel size is worked out from the same font and
        // the same 70 x 90 units as in kTemplate, not written down as a number.
        const SIZE units = ui::DialogBaseUnits("MS Sans Serif", 8);
        const RECT pixels = ui::MapDialogUnits(RECT{0, 0, 70, 90}, units);
        return CSize(pixels.right - pixels.left, pixels.bottom - pixels.top);
    }
    // Drags an edge by an offset (screen pixels); stops before the release when asked.
    void DragEdge(CInitDialogBar& bar, UINT edge, CSize offset, bool release = true) {
        // The hit rectangle is relative to the window. It is moved to screen coordinates because
        // the non-client press carries a screen point, whereas the move and the release carry
        // client points and need ScreenToClient.
        CRect rect = bar.GetEdgeHitRect(edge);
        const CRect window = WindowRect(bar);
        rect.OffsetRect(window.left, window.top);
        const CPoint start = rect.CenterPoint();
        bar.SendMessage(WM_NCLBUTTONDOWN, edge, MAKELPARAM(start.x, start.y));
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(bar.IsResizing());
        CPoint to(start.x + offset.cx, start.y + offset.cy);
        bar.ScreenToClient(&to);
        bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        if (release) {
            bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
            EXPECT_FALSE(bar.IsResizing());
            // A new size is applied to the windows by the frame's idle update. Without this
            // message the size members would be right but the window rectangles still old.
            m_site->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        }
    }
    quillet_test::ScratchFolder m_folder;
    BarSite* m_site = nullptr;
    HWND m_siteHandle = nullptr;
    std::vector<std::unique_ptr<CInitDialogBar>> m_bars;
};

TEST_F(InitDialogBarTest, ItStartsWithItsCreationSizeWidenedInEveryStateAndIsListedWhileItLives) {
    CInitDialogBar created;
    // The number 2999 lies below kFirstBar, so this bar cannot clash with those made by Dock.
    ASSERT_TRUE(created.Create(m_site, kTemplate, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT | CBRS_SIZE_DYNAMIC, 2999));
    // The bar adds 10 pixels to the template's width and nothing to its height. All three states
    // start with this size, and it is the minimum too.
    const CSize expected = Created() + CSize(10, 0);
    EXPECT_EQ(created.m_szHorz, expected);
    EXPECT_EQ(created.m_szVert, expected);
    EXPECT_EQ(created.m_szFloat, expected);
    EXPECT_EQ(created.m_szMin, expected);
    EXPECT_EQ(created.m_nGripperSize, 12);
    EXPECT_STREQ(created.GetRuntimeClass()->m_lpszClassName, "CInitDialogBar");
    EXPECT_EQ(CInitDialogBar::GetBars(), std::vector<CInitDialogBar*>{&created});
    // The bar leaves the list when its window is destroyed; the object itself lives on until the
    // end of the test.
    created.DestroyWindow();
    EXPECT_TRUE(CInitDialogBar::GetBars().empty());
    // Never smaller: by its edge, by a floating length.
    CInitDialogBar* bar = Dock(AFX_IDW_DOCKBAR_LEFT);
    // 500 pixels are more than the bar is wide, so the drag has to stop at the minimum.
    DragEdge(*bar, HTRIGHT, CSize(-500, 0));
    EXPECT_EQ(bar->m_szVert.cx, expected.cx);
    EXPECT_EQ(bar->CalcDynamicLayout(5, LM_LENGTHY), expected);
    // LM_LENGTHY makes the length a height, without it the length is a width. A length of 5 is
    // below the minimum either way, so both calls give the minimum.
    EXPECT_EQ(bar->CalcDynamicLayout(5, 0), expected);

    CInitDialogBar* second = Dock(AFX_IDW_DOCKBAR_TOP);
    bar->DestroyWindow();
    EXPECT_EQ(CInitDialogBar::GetBars(), std::vector<CInitDialogBar*>{second});
    m_site->DestroyWindow();  // the frame takes its bars along
    EXPECT_TRUE(CInitDialogBar::GetBars().empty());
}

TEST_F(InitDialogBarTest, ProfileSizesAreKeptBetweenTheMinimumAndTheLargestSize) {
    CInitDialogBar* bar = Dock(AFX_IDW_DOCKBAR_LEFT);
    // A small minimum set by hand, so that the sizes used here are not raised by the larger one
    // from creation.
    bar->m_szMin = CSize(33, 32);
    bar->m_szHorz = CSize(100, 120);
    bar->m_szVert = CSize(150, 300);
    bar->m_szFloat = CSize(200, 90);
    bar->SaveSizes("Alphabet");
    // The section joins the name given, "-SCBar-" and the bar's number. This is the first bar
    // docked, hence "Alphabet-SCBar-3000".
    const CString section = "Alphabet-SCBar-" + CString(std::to_string(kFirstBar).c_str());
    EXPECT_EQ(GetProfileInt(section, "sizeVertCY", 0), 300u);
    struct Case {
        const char* name;
        int cx;
        int cy;
        CSize loaded;
    };
    // Width and height are limited separately to the range from the minimum to 32767. The -4 must
    // be read back as a signed number: taken as unsigned it would be huge and end at the upper
    // limit, not at 32.
    const Case cases[] = {{"kept", 500, 60, CSize(500, 60)},
                          {"raised to the minimum", 10, -4, CSize(33, 32)},
                          {"limited", 99999, 40000, CSize(32767, 32767)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteProfileInt(section, "sizeFloatCX", c.cx);
        WriteProfileInt(section, "sizeFloatCY", c.cy);
        bar->LoadSizes("Alphabet");
        EXPECT_EQ(bar->m_szFloat, c.loaded);
        // LoadSizes reads all three sizes. Only the floating one was overwritten in the profile,
        // so the other two come back as SaveSizes left them.
        EXPECT_EQ(bar->m_szHorz, CSize(100, 120));
        EXPECT_EQ(bar->m_szVert, CSize(150, 300));
    }
}

TEST_F(InitDialogBarTest, WhereItDocksDecidesItsEdgeGripperAndCloseButton) {
    struct Case {
        const char* name;
        UINT side;
        DWORD edges;
        CPoint edgePoint;  // from the window's far corner for right and bottom
        UINT edgeCode;
        // The border takes 10 pixels in each direction and the gripper another 12. A bar at the
        // top or bottom has its gripper at the left end and loses 22 of its width; an upright one
        // has it above and loses 22 of its height.
        CSize clientLoss;  // border and gripper
        bool horizontal;
    };
    // The edge that can be dragged is the one facing the middle of the frame: docked at the top it
    // is the bottom edge, docked at the left the right edge.
    const Case cases[] = {
        {"top", AFX_IDW_DOCKBAR_TOP, CInitDialogBar::EdgeBottom, CPoint(50, -2), HTBOTTOM, CSize(22, 10), true},
        {"bottom", AFX_IDW_DOCKBAR_BOTTOM, CInitDialogBar::EdgeTop, CPoint(50, 2), HTTOP, CSize(22, 10), true},
        {"left", AFX_IDW_DOCKBAR_LEFT, CInitDialogBar::EdgeRight, CPoint(-2, 50), HTRIGHT, CSize(10, 22), false},
        {"right", AFX_IDW_DOCKBAR_RIGHT, CInitDialogBar::EdgeLeft, CPoint(2, 50), HTLEFT, CSize(10, 22), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CInitDialogBar* bar = Dock(c.side);
        EXPECT_EQ(bar->m_nDockBarID, c.side);
        EXPECT_EQ(bar->m_dwEdges, c.edges);
        const CRect window = WindowRect(*bar);
        CRect client;
        bar->GetClientRect(&client);
        EXPECT_EQ(window.Size() - client.Size(), c.clientLoss);
        // A negative coordinate counts from the far side: -2 in a window 200 wide means x = 198.
        const CPoint edge(c.edgePoint.x < 0 ? window.Width() + c.edgePoint.x : c.edgePoint.x,
                          c.edgePoint.y < 0 ? window.Height() + c.edgePoint.y : c.edgePoint.y);
        EXPECT_EQ(HitTest(*bar, edge), LRESULT(c.edgeCode));
        // The button lies in the gripper: at its upper end on a horizontal bar, at its right end
        // on an upright one, each 4 pixels below the window's top.
        const CPoint close = c.horizontal ? CPoint(4, 4) : CPoint(window.Width() - 16, 4);
        EXPECT_EQ(bar->m_closeButton.m_ptOrg, close);
        EXPECT_EQ(HitTest(*bar, close + CSize(5, 5)), HTCLOSE);
        EXPECT_EQ(HitTest(*bar, CPoint(window.Width() / 2, window.Height() / 2)), HTCLIENT);
        // Once hidden, the bar takes no dock space when the next side is tried.
        m_site->ShowControlBar(bar, FALSE, FALSE);
    }
}

TEST_F(InitDialogBarTest, BarsOfARowGetEdgesBetweenThemAndResizeAgainstEachOther) {
    CInitDialogBar* upper = Dock(AFX_IDW_DOCKBAR_LEFT);
    CInitDialogBar* lower = Dock(AFX_IDW_DOCKBAR_LEFT, upper);
    ASSERT_EQ(upper->RowBars(), (std::vector<CInitDialogBar*>{upper, lower}));
    // Both bars keep the outer edge towards the frame's middle. In addition each gets an edge only
    // on the side where it has a neighbour, so the column's own ends cannot be dragged.
    EXPECT_EQ(upper->m_dwEdges, DWORD(CInitDialogBar::EdgeRight | CInitDialogBar::EdgeBottom));
    EXPECT_EQ(lower->m_dwEdges, DWORD(CInitDialogBar::EdgeRight | CInitDialogBar::EdgeTop));
    // Shared: the column's height, each at least its minimum.
    const int length = WindowRect(*m_site->GetDlgItem(int(AFX_IDW_DOCKBAR_LEFT))).Height() - 2;
    // Each bar counts with 2 pixels less than its size, and the row adds 2 once. In a column 500
    // high, sizes of 200 and 302 fit: 198 + 300 = 498 = 500 - 2.
    EXPECT_EQ(upper->m_szVert.cy - 2 + lower->m_szVert.cy - 2, length);
    const int upperBefore = upper->m_szVert.cy;
    const int lowerBefore = lower->m_szVert.cy;
    // Moving the common edge up by 20 takes the pixels from the upper bar and gives them to the
    // lower one, so their sum stays the same.
    DragEdge(*upper, HTBOTTOM, CSize(0, -20));
    EXPECT_EQ(upper->m_szVert.cy, upperBefore - 20);
    EXPECT_EQ(lower->m_szVert.cy, lowerBefore + 20);
    // Not beyond the neighbour's minimum.
    DragEdge(*upper, HTBOTTOM, CSize(0, 2000));
    EXPECT_EQ(lower->m_szVert.cy, lower->m_szMin.cy);
    EXPECT_EQ(upper->m_szVert.cy + lower->m_szVert.cy, upperBefore + lowerBefore);
    // The outer edge makes the whole row wider.
    DragEdge(*lower, HTRIGHT, CSize(30, 0));
    // Neither bar had been widened before, so the 30 pixels are added to the minimum width.
    EXPECT_EQ(lower->m_szVert.cx, lower->m_szMin.cx + 30);
    EXPECT_EQ(upper->m_szVert.cx, lower->m_szVert.cx);
}

TEST_F(InitDialogBarTest, TheTrackerShowsOnlyWithoutFullWindowDragging) {
    struct Case {
        const char* name;
        BOOL fullWindows;
        bool trackerWhileDragging;
        bool followsBeforeRelease;
    };
    const Case cases[] = {{"full-window dragging", TRUE, false, true}, {"tracker", FALSE, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CInitDialogBar* bar = Dock(AFX_IDW_DOCKBAR_LEFT);
        // Set on the bar itself, so the result does not depend on the desktop's setting.
        bar->m_bDragFullWindows = c.fullWindows;
        for (int idle = 0; idle < 2; ++idle) {
            m_site->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);  // what docking left to do
        }
        // Measured only after the idle rounds, since a layout still pending would change the width
        // during the drag.
        const int before = WindowRect(*bar).Width();
        DragEdge(*bar, HTRIGHT, CSize(40, 0), false);
        EXPECT_EQ(bar->IsTrackerShown(), c.trackerWhileDragging);
        m_site->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        // Compares two truth values: dragging live, the window is already 40 wider at this idle
        // update; with the tracker it must still have its old width.
        EXPECT_EQ(WindowRect(*bar).Width() == before + 40, c.followsBeforeRelease);
        bar->SendMessage(WM_RBUTTONDOWN, 0, 0);  // ends the resize as well
        EXPECT_FALSE(bar->IsResizing());
        EXPECT_FALSE(bar->IsTrackerShown());
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        m_site->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        // The right button ends the drag but does not undo it: in both modes the width dragged to
        // is taken over.
        EXPECT_EQ(WindowRect(*bar).Width(), before + 40);
        m_site->ShowControlBar(bar, FALSE, FALSE);
    }
}

TEST_F(InitDialogBarTest, TheCloseButtonHidesTheBarAndTheFrameShowsItAgain) {
    CInitDialogBar* bar = Dock(AFX_IDW_DOCKBAR_LEFT);
    const CRect window = WindowRect(*bar);
    // The button's rectangle is relative to the window, the messages below want screen points.
    const CPoint close = window.TopLeft() + bar->m_closeButton.GetRect().CenterPoint();
    ASSERT_EQ(bar->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(close.x, close.y)), HTCLOSE);
    // Hiding takes a press and a release, both over the button.
    bar->SendMessage(WM_NCLBUTTONDOWN, HTCLOSE, MAKELPARAM(close.x, close.y));
    bar->SendMessage(WM_NCLBUTTONUP, HTCLOSE, MAKELPARAM(close.x, close.y));
    EXPECT_FALSE(bar->IsVisible());
    // With its only bar hidden, the dock column shrinks to nothing.
    EXPECT_EQ(WindowRect(*m_site->GetDlgItem(int(AFX_IDW_DOCKBAR_LEFT))).Width(), 0);
    m_site->ShowControlBar(bar, TRUE, FALSE);
    EXPECT_TRUE(bar->IsVisible());
    // Hiding does not lose the size: shown again, the bar has the width it keeps for upright
    // docking.
    EXPECT_EQ(WindowRect(*bar).Width(), bar->m_szVert.cx);
}

TEST_F(InitDialogBarTest, TheCloseButtonIsRaisedWhileTheCursorIsOverIt) {
    CInitDialogBar* bar = Dock(AFX_IDW_DOCKBAR_TOP);
    const CRect window = WindowRect(*bar);
    const CPoint over = window.TopLeft() + bar->m_closeButton.GetRect().CenterPoint();
    struct Case {
        const char* name;
        CPoint cursor;
        BOOL raised;
    };
    const Case cases[] = {{"over it", over, TRUE}, {"away", window.CenterPoint(), FALSE}, {"back", over, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCursorPos(c.cursor.x, c.cursor.y);
        // No mouse message is sent. The bar looks up the cursor position itself during the idle
        // update, so the cursor has to be moved before this call.
        bar->OnUpdateCmdUI(m_site, TRUE);
        EXPECT_EQ(bar->m_closeButton.m_bRaised, c.raised);
        EXPECT_FALSE(bar->m_closeButton.m_bPushed);  // the button is up
    }
}

TEST_F(InitDialogBarTest, ADoubleClickFloatsTheBarAndDocksItAgainAPressDragsIt) {
    CInitDialogBar* bar = Dock(AFX_IDW_DOCKBAR_LEFT);
    // Sent straight to the bar, so a control lying at this point does not take the click.
    bar->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(20, 40));
    EXPECT_TRUE(bar->IsFloating());
    EXPECT_FALSE(bar->IsDocked());
    EXPECT_EQ(bar->m_nDockBarID, AFX_IDW_DOCKBAR_FLOAT);
    // Floating, the size follows the floating frame's length.
    EXPECT_EQ(bar->CalcDynamicLayout(400, LM_LENGTHY).cy, 400);
    bar->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(20, 40));
    // The second double click returns the bar to the side it was floated from.
    EXPECT_EQ(bar->m_nDockBarID, AFX_IDW_DOCKBAR_LEFT);
    bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 40));
    ASSERT_NE(bar->m_pDockContext, nullptr);
    EXPECT_TRUE(bar->m_pDockContext->IsDragging());
    // The drag is ended here, so that it does not run on into the teardown.
    bar->m_pDockContext->CancelDrag();
}

TEST_F(InitDialogBarTest, ThreeBarsWithTooLittleLengthSendTheLaidOutBarToARowOfItsOwn) {
    CInitDialogBar* first = Dock(AFX_IDW_DOCKBAR_LEFT);
    CInitDialogBar* second = Dock(AFX_IDW_DOCKBAR_LEFT, first);
    CInitDialogBar* third = Dock(AFX_IDW_DOCKBAR_LEFT, second);
    ASSERT_EQ(first->RowBars().size(), 3u);
    // The least length a row needs is 2 plus each minimum less 2. With a minimum height of 100
    // that is 2 + 3 * 98 = 296.
    const int minimal = 2 + 3 * (first->m_szMin.cy - 2);
    // One pixel too little is enough to refuse. The bar asked is the one that leaves; the other
    // two stay together in their order.
    EXPECT_FALSE(second->ShareRowSpace(minimal - 1, FALSE));
    EXPECT_EQ(first->RowBars(), (std::vector<CInitDialogBar*>{first, third}));
    EXPECT_EQ(second->RowBars(), std::vector<CInitDialogBar*>{second});
}

// Invariant: a row of three to six bars of random minimums and lengths,
// some just shown, shares any length its minimums allow exactly, none below
// its minimum; a length they do not fit sends the bar to a row of its own.
TEST_F(InitDialogBarTest, SharingARowFillsItExactlyOrMovesTheBarOut) {
    // The fixed seed repeats the same rows on every run, so a failing round can be found again by
    // its number.
    std::mt19937 random(81);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const int count = 3 + int(random() % 4);
        std::vector<CInitDialogBar*> row{Dock(AFX_IDW_DOCKBAR_LEFT, nullptr, kLowTemplate)};
        for (int i = 1; i < count; ++i) {
            row.push_back(Dock(AFX_IDW_DOCKBAR_LEFT, row.back(), kLowTemplate));
        }
        // Checked before any sizes are set: the rest of the round relies on all bars standing in
        // one row, in the order they were docked.
        ASSERT_EQ(row.front()->RowBars(), row);
        int minimal = 2;
        for (CInitDialogBar* bar : row) {
            // Minimum heights run from 20 to 99 and start lengths from the minimum to 199 above
            // it, so no bar starts below its minimum. The thicknesses differ on purpose, because
            // sharing has to even them out.
            bar->m_szMin = CSize(33, 20 + int(random() % 80));
            bar->m_szVert = CSize(40 + int(random() % 60), bar->m_szMin.cy + int(random() % 200));
            // About one bar in three is marked; sharing must clear the mark on each of them.
            bar->m_bKeepSize = random() % 3 == 0 ? TRUE : FALSE;
            minimal += bar->m_szMin.cy - 2;
        }
        // Lengths run from 40 below the least possible to 859 above it, so both outcomes can occur
        // and a row may have to grow or shrink.
        const int length = minimal - 40 + int(random() % 900);
        const BOOL shared = row.front()->ShareRowSpace(length, FALSE);
        EXPECT_EQ(shared != FALSE, length >= minimal);
        if (!shared) {
            EXPECT_EQ(row.front()->RowBars(), std::vector<CInitDialogBar*>{row.front()});
        } else {
            int total = 0;
            for (CInitDialogBar* bar : row) {
                EXPECT_GE(bar->m_szVert.cy, bar->m_szMin.cy);
                EXPECT_EQ(bar->m_szVert.cx, row.front()->m_szVert.cx);  // one thickness
                EXPECT_FALSE(bar->m_bKeepSize);
                total += bar->m_szVert.cy - 2;
            }
            // No pixel may be lost or left over when the length is divided, hence the exact sum.
            EXPECT_EQ(total, length);
        }
        // Empties the column for the next round. The objects stay in m_bars, so later bars still
        // get new numbers.
        for (CInitDialogBar* bar : row) {
            bar->DestroyWindow();
        }
    }
}

TEST_F(InitDialogBarTest, Screenshot) {
    CInitDialogBar* upper = Dock(AFX_IDW_DOCKBAR_LEFT);
    Dock(AFX_IDW_DOCKBAR_LEFT, upper);
    CInitDialogBar* floating = Dock(AFX_IDW_DOCKBAR_TOP);
    m_site->FloatControlBar(floating, CPoint(400, 200));
    EXPECT_FALSE(floating->IsDocked());
    // Docking and floating leave layout work for idle time. A few rounds of events and idle
    // updates let it finish before sizes are compared and pictures taken.
    for (int idle = 0; idle < 3; ++idle) {
        Pump(5);
        m_site->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    }
    // The column is shared out: the two bars reach its end.
    const CRect column = WindowRect(*m_site->GetDlgItem(int(AFX_IDW_DOCKBAR_LEFT)));
    // The last bar of the row is the lower one, and the sum is the one used for two bars sharing a
    // column: each size less 2, the column less 2.
    EXPECT_EQ(upper->m_szVert.cy - 2 + upper->RowBars().back()->m_szVert.cy - 2, column.Height() - 2);
    const QImage site = m_site->GetWidget()->grab().toImage();
    CWnd* mini = floating->GetDockingFrame();
    ASSERT_NE(mini, nullptr);
    const QImage frame = mini->GetWidget()->grab().toImage();
    // Frame and floating bar are put side by side with a gap of 20 pixels, as high as the taller
    // of the two.
    QImage shot(site.width() + frame.width() + 20, std::max(site.height(), frame.height()), QImage::Format_RGB32);
    shot.fill(Qt::darkGray);
    QPainter painter(&shot);
    painter.drawImage(0, 0, site);
    painter.drawImage(site.width() + 20, 0, frame);
    // The painter has to let go of the image before it is saved.
    painter.end();
    const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/dialogs";
    // Creates missing parent folders as well and does no harm when the folder exists.
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(folder + "/dialog_bars.png"));
}

}  // namespace
