/*
 * Checks how tool tip text is found, how a drag image follows the mouse and how deferred window
 * moves are applied. For tips, a hit test names the tool under a point, the window is then asked
 * for the text, and the string table serves when no handler answers. The drag test walks through
 * one drag in its required order of begin, enter, move and end, all on state shared through static
 * CImageList calls. The last test collects moves in a batch and shows that window positions change
 * only when the batch is ended.
 */
#include "BarTestSupport.h"

#include "platform/gdi/CodePage.h"
#include "platform/ui/bars/DeferWindowPos.h"
#include "platform/ui/bars/ToolTips.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ImageList.h"
#include "platform/ui/controls/ListCtrl.h"

#include <QWidget>

#include <cstring>

namespace bartest {
namespace {

constexpr UINT kTabTool = 2310;
constexpr UINT kWideTool = 2312;
constexpr UINT kNoTool = 2316;

// A bar-like window with three tools of its own: one answered through the
// ANSI request, one through the wide request, one left to the string table.
class TipWnd : public CWnd {
    DECLARE_MESSAGE_MAP()
public:
    // Splits the top 20 pixels into tools 50 wide: x = 10, 60 and 110 give columns 0, 1 and 2.
    // Other points go to the base class, which is how the button child is found.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override {
        const UINT ids[] = {kTabTool, kWideTool, kNoTool};
        const int column = point.x / 50;
        if (point.y >= 20 || column < 0 || column >= 3) {
            return CWnd::OnToolHitTest(point, pTI);  // the child controls
        }
        pTI->hwnd = m_hWnd;
        pTI->uId = ids[column];
        // The callback value stands in place of a text, so the text is requested through
        // OnToolTipText when it is needed.
        pTI->lpszText = LPSTR_TEXTCALLBACK;
        return INT_PTR(ids[column]);
    }
    // Codes of the text requests in order of arrival, recorded whether or not they are answered.
    std::vector<UINT> requests;

protected:
    // Returning TRUE ends the search with the text filled in; FALSE lets it go on. kTabTool
    // answers only the ANSI code and kWideTool only the wide one, so the second tool has to let
    // the first request pass unanswered.
    BOOL OnToolTipText(UINT id, NMHDR* header, LRESULT* result) {
        requests.push_back(header->code);
        if (header->code == TTN_NEEDTEXTA && id == kTabTool) {
            auto* ansi = reinterpret_cast<TOOLTIPTEXTA*>(header);
            // strncpy fills the rest of the count with zeros, so the short text is terminated
            // within the buffer.
            std::strncpy(ansi->szText, "Blockauswahl", sizeof ansi->szText - 1);
            *result = 0;
            return TRUE;
        }
        if (header->code == TTN_NEEDTEXTW && id == kWideTool) {
            auto* wide = reinterpret_cast<TOOLTIPTEXTW*>(header);
            const char16_t text[] = u"Sichtbar/Unsichtbar \u00E4";
            // sizeof counts the terminator as well: 21 characters and the closing zero are 22
            // units of two bytes, 44 bytes in all.
            std::memcpy(wide->szText, text, sizeof text);
            return TRUE;
        }
        return FALSE;
    }
};

// Both codes lead to one handler, which tells them apart by header->code. The range up to 0xFFFF
// lets a request for any 16-bit tool id reach it.
BEGIN_MESSAGE_MAP(TipWnd, CWnd)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, &TipWnd::OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &TipWnd::OnToolTipText)
END_MESSAGE_MAP()

TEST_F(BarTest, ToolTipsComeFromTheAnsiOrWideRequestOrTheStringTable) {
    static const StringResource strings[] = {
        {kNoTool, "Gruppierung ein/aus\nGruppierung"},
        {1201, "Schaltet um\nUmschalten"},
    };
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), strings, std::size(strings));
    TipWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 200, 100));
    CButton button;
    ASSERT_TRUE(button.Create("X", WS_CHILD | WS_VISIBLE, CRect(10, 40, 60, 60), &wnd, 1201));
    EXPECT_TRUE(wnd.EnableToolTips(TRUE));
    EXPECT_TRUE(ui::ToolTipsEnabled(wnd.m_hWnd));

    EXPECT_EQ(ui::ToolTipTextAt(&wnd, CPoint(10, 5)), CString("Blockauswahl"));
    // The single entry shows that the ANSI request goes out first and that no wide request follows
    // once it is answered.
    EXPECT_EQ(wnd.requests, std::vector<UINT>{TTN_NEEDTEXTA});
    // The wide text comes back as a CString, with U+00E4 converted to the single byte E4.
    EXPECT_EQ(ui::ToolTipTextAt(&wnd, CPoint(60, 5)), CString("Sichtbar/Unsichtbar \xE4"));
    // Neither request is answered for this tool, so the part of its string after the line break is
    // used.
    EXPECT_EQ(ui::ToolTipTextAt(&wnd, CPoint(110, 5)), CString("Gruppierung"));
    EXPECT_EQ(ui::ToolTipTextAt(&wnd, CPoint(20, 50)), CString("Umschalten"));  // the child by its id
    EXPECT_EQ(ui::ToolTipTextAt(&wnd, CPoint(180, 90)), CString());  // no tool

    MSG move{wnd.m_hWnd, WM_MOUSEMOVE, 0, 0, 0, {0, 0}};
    CPoint screen(10, 5);
    // MSG::pt holds a screen position, so the client point inside the first tool is converted
    // first.
    wnd.ClientToScreen(&screen);
    move.pt = screen;
    // FALSE means the message was not consumed; the mouse move still has to reach the window after
    // the tip is set.
    EXPECT_FALSE(wnd.FilterToolTipMessage(&move));
    EXPECT_EQ(wnd.GetWidget()->toolTip(), QString("Blockauswahl"));
    EXPECT_TRUE(wnd.EnableToolTips(FALSE));
    EXPECT_FALSE(ui::ToolTipsEnabled(wnd.m_hWnd));
}

TEST_F(BarTest, AToolBarButtonIsAToolOfItsCommand) {
    CToolBar bar;
    ASSERT_TRUE(MakeToolBar(bar, m_frame, AFX_IDW_TOOLBAR, kMainButtons, 27));
    CRect open;
    bar.GetItemRect(1, &open);
    TOOLINFO info{};
    // The hit test answers with the button's command id rather than its index 1, and that id is
    // what finds the string.
    EXPECT_EQ(bar.OnToolHitTest(open.CenterPoint(), &info), INT_PTR(kOpen));
    EXPECT_EQ(info.uId, kOpen);
    EXPECT_EQ(ui::ToolTipTextAt(&bar, open.CenterPoint()), CString("\xD6" "ffnen"));
}

// --- drag images -------------------------------------------------------------------------------------

TEST_F(BarTest, ADraggedRowImageFollowsTheMouseWithItsHotSpot) {
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), m_frame, 1500));
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 200);
    list.InsertItem(0, "Erste");
    list.InsertItem(1, "Zweite");
    CPoint itemOrigin(-1, -1);
    // The caller owns the returned image list, so it goes straight into a unique_ptr.
    std::unique_ptr<CImageList> image(list.CreateDragImage(1, &itemOrigin));
    ASSERT_NE(image, nullptr);
    CRect row;
    list.GetItemRect(1, &row, LVIR_BOUNDS);
    EXPECT_EQ(itemOrigin, row.TopLeft());
    int cx = 0;
    int cy = 0;
    ASSERT_TRUE(image->GetImageSize(cx, cy));
    EXPECT_EQ(cy, row.Height());
    // The list has rows 0 and 1 only; a row that does not exist gives null instead of an empty
    // image.
    EXPECT_EQ(list.CreateDragImage(7, nullptr), nullptr);

    EXPECT_FALSE(CImageList::DragMove(CPoint(1, 1)));  // no drag yet
    ASSERT_TRUE(image->BeginDrag(0, CPoint(8, 8)));
    // BeginDrag only prepares the image and its hot spot. Nothing is shown until DragEnter
    // supplies a position.
    EXPECT_FALSE(CImageList::IsDragImageShown());
    ASSERT_TRUE(CImageList::DragEnter(nullptr, CPoint(400, 300)));
    CPoint topLeft;
    EXPECT_TRUE(CImageList::IsDragImageShown(&topLeft));
    // The hot spot stays under the mouse, so the image starts at 400 - 8 = 392 and 300 - 8 = 292.
    // After the move to (410, 320) it starts at (402, 312).
    EXPECT_EQ(topLeft, CPoint(392, 292));
    EXPECT_TRUE(CImageList::DragMove(CPoint(410, 320)));
    EXPECT_TRUE(CImageList::IsDragImageShown(&topLeft));
    EXPECT_EQ(topLeft, CPoint(402, 312));
    EXPECT_TRUE(CImageList::DragShowNolock(FALSE));
    EXPECT_FALSE(CImageList::IsDragImageShown());
    EXPECT_TRUE(CImageList::DragShowNolock(TRUE));
    CPoint at;
    CPoint hotSpot;
    ASSERT_NE(CImageList::GetDragImage(&at, &hotSpot), nullptr);
    // Hiding and showing the image leaves the drag position alone. This is the mouse point, not
    // the corner of the image.
    EXPECT_EQ(at, CPoint(410, 320));
    EXPECT_EQ(hotSpot, CPoint(8, 8));
    // The drag state is static, so it has to be ended here or it would outlast this test.
    CImageList::EndDrag();
    EXPECT_EQ(CImageList::GetDragImage(nullptr, nullptr), nullptr);
    EXPECT_FALSE(CImageList::IsDragImageShown());
    image.reset();  // the drag kept its own copy
}

}  // namespace
}  // namespace bartest

namespace bartest {
namespace {

TEST_F(BarTest, DeferredMovesApplyTogetherAtTheEnd) {
    CWnd first;
    CWnd second;
    ASSERT_TRUE(first.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), m_frame, 1));
    ASSERT_TRUE(second.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), m_frame, 2));
    HDWP moves = BeginDeferWindowPos(2);
    ASSERT_NE(moves, nullptr);
    // The returned handle replaces the old one after each call, since the batch may be reallocated
    // and a failure is reported as null.
    moves = DeferWindowPos(moves, first.m_hWnd, nullptr, 5, 6, 20, 30, SWP_NOZORDER);
    moves = DeferWindowPos(moves, second.m_hWnd, nullptr, 40, 0, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
    ASSERT_NE(moves, nullptr);
    EXPECT_EQ(WindowRect(first).Width(), 10);  // nothing moved yet
    EXPECT_TRUE(EndDeferWindowPos(moves));
    CRect rect = WindowRect(first);
    m_frame->ScreenToClient(&rect);
    // The deferred call takes a position and a size: 5 + 20 = 25 and 6 + 30 = 36. WindowRect gives
    // screen coordinates, hence the conversion before comparing.
    EXPECT_EQ(rect, CRect(5, 6, 25, 36));
    rect = WindowRect(second);
    m_frame->ScreenToClient(&rect);
    // SWP_NOSIZE makes the zero width and height count for nothing, so the window keeps its 10 by
    // 10.
    EXPECT_EQ(rect, CRect(40, 0, 50, 10));
    EXPECT_FALSE(EndDeferWindowPos(moves));  // ended already
    HDWP broken = BeginDeferWindowPos(1);
    // A handle that is no window makes the call return null, and the batch is given up rather than
    // ended.
    EXPECT_EQ(DeferWindowPos(broken, reinterpret_cast<HWND>(intptr_t(12345)), nullptr, 0, 0, 1, 1, 0), nullptr);
    EXPECT_EQ(BeginDeferWindowPos(-1), nullptr);
}

}  // namespace
}  // namespace bartest
