// Painting: update regions become the WM_PAINT rectangle, erase comes first,
// client contexts draw at once without WM_PAINT, and the frame and scroll
// bars shape the client area.

#include "UiTestSupport.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowTable.h"

namespace {

// Checks when windows paint, which part they paint and how frame and scroll bars shrink the client
// area. The test window journals its erase and paint calls, keeps each paint rectangle and fills
// its client area with one colour. Tests first let the initial paint finish, clear the journal,
// then trigger the case under test. The result is read from the journal and from pixels of the
// window's back buffer.
class PaintWnd : public CWnd {
    DECLARE_MESSAGE_MAP()
public:
    std::vector<std::string> journal;
    std::vector<CRect> paintRects;
    // Changed between two paints, so that fresh pixels can be told from old ones.
    COLORREF fill = RGB(0, 0, 255);

protected:
    BOOL OnEraseBkgnd(CDC* pDC) {
        journal.push_back("erase");
        return CWnd::OnEraseBkgnd(pDC);
    }
    void OnPaint() {
        // As in MFC, making this context begins the paint, and a pending erase goes out then. The
        // journal entry therefore comes after it, which gives "erase", "paint".
        CPaintDC dc(this);
        journal.push_back("paint");
        paintRects.push_back(CRect(dc.m_ps.rcPaint));
        CRect client;
        GetClientRect(&client);
        CBrush brush;
        brush.CreateSolidBrush(fill);
        dc.FillRect(&client, &brush);  // clipped to the update region
    }
};
BEGIN_MESSAGE_MAP(PaintWnd, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

COLORREF Pixel(CWnd& wnd, int x, int y) {
    const QImage* buffer = ui::BackBuffer(wnd.m_hWnd);
    const QRect client = ui::Lookup(wnd.m_hWnd)->ClientRect();
    // The buffer covers the whole window with its frame, so client coordinates are shifted by the
    // client area's corner. The point isn't checked and must lie inside the buffer.
    const QRgb p = buffer->pixel(client.left() + x, client.top() + y);
    // COLORREF keeps red in its low byte, QRgb keeps blue there, so the channels are moved one by
    // one.
    return RGB(BYTE(qRed(p)), BYTE(qGreen(p)), BYTE(qBlue(p)));
}

using PaintTest = UiTest;

TEST_F(PaintTest, InvalidatedRectangleIsThePaintRectangle) {
    PaintWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 120, 100));
    wnd.UpdateWindow();
    ASSERT_EQ(wnd.journal, (std::vector<std::string>{"erase", "paint"}));
    EXPECT_EQ(Pixel(wnd, 60, 50), RGB(0, 0, 255));
    wnd.journal.clear();
    wnd.paintRects.clear();
    wnd.fill = RGB(255, 0, 0);
    CRect rect(10, 20, 30, 45);
    wnd.InvalidateRect(&rect, FALSE);
    // No UpdateWindow here: the paint has to arrive through the event loop by itself.
    ASSERT_TRUE(WaitUntil([&] { return !wnd.paintRects.empty(); }));
    EXPECT_EQ(wnd.journal, (std::vector<std::string>{"paint"}));  // no erase asked
    EXPECT_EQ(wnd.paintRects[0], rect);
    // Only the invalid part was painted.
    EXPECT_EQ(Pixel(wnd, 10, 20), RGB(255, 0, 0));
    // Right and bottom are exclusive: for (10, 20, 30, 45) the last painted pixel is (29, 44), and
    // x = 30 keeps the old blue.
    EXPECT_EQ(Pixel(wnd, 29, 44), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(wnd, 30, 44), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(wnd, 9, 20), RGB(0, 0, 255));
}

TEST_F(PaintTest, ValidatedRegionIsNotPainted) {
    PaintWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 50, 50));
    wnd.UpdateWindow();
    wnd.journal.clear();
    wnd.Invalidate(TRUE);
    CRect box;
    EXPECT_TRUE(wnd.GetUpdateRect(&box));
    EXPECT_EQ(box, CRect(0, 0, 50, 50));
    // Null validates the whole client area, which drops the pending erase along with the paint.
    wnd.ValidateRect(nullptr);
    EXPECT_FALSE(wnd.GetUpdateRect(&box));
    wnd.UpdateWindow();
    Pump(30);
    EXPECT_TRUE(wnd.journal.empty());
}

TEST_F(PaintTest, XorLinesThroughAClientContextRestoreThePixelsWithoutPaint) {
    PaintWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 60, 40));
    wnd.UpdateWindow();
    Pump(30);
    wnd.journal.clear();
    // A copy of the image, since the lines change the buffer itself.
    const QImage before = *ui::BackBuffer(wnd.m_hWnd);
    auto rubberLine = [&wnd] {
        CClientDC dc(&wnd);
        CPen pen;
        pen.CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
        dc.SelectObject(&pen);
        // XOR with white turns blue (0, 0, 255) into (255, 255, 0), and the same line drawn again
        // turns it back.
        dc.SetROP2(R2_XORPEN);
        dc.MoveTo(0, 20);
        dc.LineTo(60, 20);
    };
    rubberLine();
    EXPECT_NE(Pixel(wnd, 30, 20), RGB(0, 0, 255));  // shown at once
    rubberLine();
    Pump(30);
    EXPECT_EQ(*ui::BackBuffer(wnd.m_hWnd), before);
    EXPECT_TRUE(wnd.journal.empty());
}

TEST_F(PaintTest, ClientContextStartsAtTheClientArea) {
    PaintWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(WS_EX_CLIENTEDGE, nullptr, "w", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, nullptr, 0));
    wnd.UpdateWindow();
    CDC* dc = wnd.GetDC();
    ASSERT_NE(dc, nullptr);
    // Client point (0, 0) is buffer point (2, 2) behind the client edge.
    dc->SetPixel(0, 0, RGB(0, 255, 0));
    EXPECT_EQ(wnd.ReleaseDC(dc), 1);
    const QRgb corner = ui::BackBuffer(wnd.m_hWnd)->pixel(2, 2);  // inside the 2-pixel edge
    EXPECT_EQ(corner, qRgb(0, 255, 0));
}

TEST_F(PaintTest, ScrollInfoKeepsThePositionWhereAFullPageFits) {
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "w", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, 0));
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 1000000, 1000, 2000000, 0};
    wnd.SetScrollInfo(SB_HORZ, &si);
    // The last position still shows a full page: 1000000 - 1000 + 1 = 999001. The requested
    // 2000000 is cut to that.
    EXPECT_EQ(wnd.GetScrollPos(SB_HORZ), 999001);
    EXPECT_EQ(wnd.GetScrollLimit(SB_HORZ), 999001);
    // The bar appeared and took its height from the client area.
    EXPECT_NE(wnd.GetStyle() & WS_HSCROLL, 0u);
    CRect client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(client.Height(), 100 - 17);
    SCROLLINFO read{};
    ASSERT_TRUE(wnd.GetScrollInfo(SB_HORZ, &read, SIF_ALL));
    EXPECT_EQ(read.nMax, 1000000);
    EXPECT_EQ(read.nPage, 1000u);
    // With no drag going on, the track position equals the position, not the 0 passed in.
    EXPECT_EQ(read.nTrackPos, 999001);
    // Nothing to scroll: the bar goes.
    SCROLLINFO all{sizeof(SCROLLINFO), SIF_PAGE, 0, 0, 2000000, 0, 0};
    // Only SIF_PAGE is set, so the zero range in the structure is ignored. The old range stays,
    // and a page of 2000000 covers all of it.
    wnd.SetScrollInfo(SB_HORZ, &all);
    EXPECT_EQ(wnd.GetStyle() & WS_HSCROLL, 0u);
}

}  // namespace
