// The design child frame: its stored placement, the layout of rulers,
// corner and view, the ruler toggle, the marks and the position pane.

#include <cstdlib>

#include <QImage>

#include "../edit/AnsichtUmgebung.h"
#include "platform/gdi/DC.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/docview/View.h"
#include "views/basis/DIBSectionView.h"
#include "views/frame/EditFrame.h"

namespace views_test {
namespace {

constexpr UINT kFrameId = 9001;

// A ruler or corner stand-in: a plain child window that keeps its mark.
class StandInLineal : public CWnd, public CLinealFenster {
public:
    int marke = 0;
    void SetMarke(int position) override { marke = position; }
    // The window deletes itself when it is destroyed, so it must be made with new and never
    // deleted once it exists as a window.
    void PostNcDestroy() override { delete this; }
};

// Builds the rulers and the corner for the frame in place of the program's own windows. When the
// window cannot be created the object is deleted here and the frame gets nullptr.
CWnd* BaueStandIn(CEditFrame* frame, UINT id, CCreateContext*) {
    auto* wnd = new StandInLineal();
    if (!wnd->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, id)) {
        delete wnd;
        return nullptr;
    }
    return wnd;
}

// A view drawing a 50-pixel grid of dark lines over the whole scroll space.
class RasterView : public CDIBSectionView {
    DECLARE_DYNCREATE(RasterView)
public:
    void OnDraw(CDC* dc) override {
        CRect clip;
        dc->GetClipBox(&clip);
        // Starts at the last multiple of 50 at or left of the clip edge: 1230 / 50 * 50 is 1200.
        // Lines thus sit at fixed places in scroll space, whatever part is repainted.
        for (int x = clip.left / 50 * 50; x < clip.right; x += 50) {
            dc->FillSolidRect(x, clip.top, 1, clip.Height(), RGB(0, 0, 128));
        }
        for (int y = clip.top / 50 * 50; y < clip.bottom; y += 50) {
            dc->FillSolidRect(clip.left, y, clip.Width(), 1, RGB(0, 0, 128));
        }
    }
};
IMPLEMENT_DYNCREATE(RasterView, CDIBSectionView)

class EditFrameTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        // The builder is static and must be set before a frame is loaded, because the frame makes
        // its rulers through it; TearDown takes it away only after the windows are gone.
        CEditFrame::SetFensterbau(BaueStandIn);
        main = new CMDIFrameWnd();
        ASSERT_TRUE(main->LoadFrame(kFrameId, WS_OVERLAPPEDWINDOW));
        main->MoveWindow(0, 0, 1000, 800);
        main->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        main->DestroyWindow();
        CEditFrame::SetFensterbau(nullptr);
        AnsichtUmgebung::TearDown();
    }
    // Loads a child frame as the framework would: the context names the view class and the frame
    // creates the view from it. The frame belongs to its window and goes with it, so callers do
    // not delete it.
    CEditFrame* NeuerRahmen() {
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(RasterView);
        auto* frame = new CEditFrame();
        EXPECT_TRUE(frame->LoadFrame(kFrameId, WS_CHILD | WS_OVERLAPPEDWINDOW, main, &context));
        frame->ShowWindow(SW_SHOW);
        frame->RecalcLayout();
        return frame;
    }
    // Turns a window's screen rectangle into the client coordinates of its parent, so that it can
    // be compared with the expected layout.
    static CRect FensterIn(CWnd* wnd, CWnd* parent) {
        CRect rect;
        wnd->GetWindowRect(&rect);
        parent->ScreenToClient(&rect);
        return rect;
    }
    // Asks a frame for its placement without creating a window. With a null size the profile is
    // left as it is, so the default is seen only while nothing is stored yet.
    static CREATESTRUCT Vorbereitet(const char* groesse) {
        if (groesse != nullptr) {
            WriteProfileString("Einstellungen", "ChildWindowSize", groesse);
        }
        CEditFrame frame;
        // All zero, so there is no parent window and the default size of 300 by 300 applies.
        CREATESTRUCT cs{};
        frame.PreCreateWindow(cs);
        return cs;
    }

    CMDIFrameWnd* main = nullptr;
};

TEST_F(EditFrameTest, TheStoredSizeGivesPositionAndSize) {
    struct Fall {
        const char* wert;
        int x, y, cx, cy;
    };
    // The stored text holds left, top, right and bottom: 10 20 410 320 gives a size of 400 by 300.
    // The default comes first, as later cases leave their entry in the profile. In the last case
    // left and right are held at -16777216 and 16777216, which makes the width 33554432.
    for (Fall f : {Fall{nullptr, 0, 0, 300, 300}, Fall{"10 20 410 320", 10, 20, 400, 300},
                   // Beyond any screen: kept to what a screen can hold, so the size stays an int.
                   Fall{"-99999999999999999999 0 99999999999999999999 5", -16777216, 0, 33554432, 5}}) {
        const CREATESTRUCT cs = Vorbereitet(f.wert);
        EXPECT_EQ(cs.x, f.x) << (f.wert ? f.wert : "default");
        EXPECT_EQ(cs.y, f.y);
        EXPECT_EQ(cs.cx, f.cx);
        EXPECT_EQ(cs.cy, f.cy);
    }
}

// Before any design window stored its size, the first one fills the main
// window's client area; a stored size still comes back as it was.
TEST_F(EditFrameTest, WithoutAStoredSizeTheWindowFillsTheClientArea) {
    CRect client;
    ::GetClientRect(main->m_hWndMDIClient, &client);
    // A client area wider than 300 can't be mistaken for the default size.
    ASSERT_GT(client.Width(), 300);
    for (const char* wert : {static_cast<const char*>(nullptr), "10 20 410 320"}) {
        SCOPED_TRACE(wert != nullptr ? wert : "nothing stored");
        // A null value removes the entry, so the first round runs without a stored size.
        WriteProfileString("Einstellungen", "ChildWindowSize", wert);
        CEditFrame frame;
        CREATESTRUCT cs{};
        // The parent is what sets this test apart from the one before: the frame can take its size
        // from the client area.
        cs.hwndParent = main->m_hWndMDIClient;
        frame.PreCreateWindow(cs);
        const CRect ort(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
        EXPECT_EQ(ort, wert == nullptr ? client : CRect(10, 20, 410, 320));
    }
}

TEST_F(EditFrameTest, RulersAroundTheViewAndTheToggleGivesTheViewEverything) {
    CEditFrame* frame = NeuerRahmen();
    ASSERT_NE(frame->GetView(), nullptr);
    CRect client;
    frame->GetClientRect(&client);
    EXPECT_EQ(FensterIn(frame->GetView(), frame), CRect(20, 20, client.right, client.bottom));
    // The ruler begins one pixel right of the view's edge at 20 but is as long as the view is
    // wide, so its right end lies one pixel past the client area. The vertical ruler does the same
    // downwards.
    EXPECT_EQ(FensterIn(frame->GetLineal(TRUE), frame), CRect(21, 0, 21 + client.Width() - 20, 20));
    EXPECT_EQ(FensterIn(frame->GetLineal(FALSE), frame), CRect(0, 21, 20, 21 + client.Height() - 20));
    EXPECT_EQ(FensterIn(frame->GetEckfenster(), frame), CRect(0, 0, 20, 20));

    frame->SendMessage(WM_COMMAND, kCmdLineal, 0);
    // Switching off removes the ruler windows and does not just hide them; switching on makes new
    // ones, so a pointer to a ruler must not be kept across the command.
    EXPECT_EQ(frame->GetLineal(TRUE), nullptr);
    EXPECT_EQ(frame->GetLineal(FALSE), nullptr);
    EXPECT_EQ(FensterIn(frame->GetView(), frame), client);

    frame->SendMessage(WM_COMMAND, kCmdLineal, 0);
    EXPECT_NE(frame->GetLineal(TRUE), nullptr);
    EXPECT_EQ(FensterIn(frame->GetView(), frame).TopLeft(), CPoint(20, 20));
}

TEST_F(EditFrameTest, ClosingAMaximisedChildStoresItsRestoredPlacement) {
    WriteProfileString("Einstellungen", "ChildWindowSize", "10 20 410 320");
    CEditFrame* frame = NeuerRahmen();
    frame->MDIMaximize();
    // Closing stores the placement and destroys the frame, which must not be used from here on.
    // The size kept is the one from before maximising, with the maximised state in an entry of its
    // own.
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(GetProfileInt("Einstellungen", "ChildWindowMaximized", -1), 1u);
    EXPECT_EQ(GetProfileString("Einstellungen", "ChildWindowSize", ""), "10 20 410 320");
}

TEST_F(EditFrameTest, MarksGoToTheRulersAndThePaneShowsMillimetres) {
    CEditFrame* frame = NeuerRahmen();
    frame->SetLinealMarken(123, -456);
    // The cast holds because BaueStandIn built this window.
    EXPECT_EQ(static_cast<StandInLineal*>(frame->GetLineal(TRUE))->marke, 123);
    EXPECT_EQ(static_cast<StandInLineal*>(frame->GetLineal(FALSE))->marke, -456);
    EXPECT_EQ(frame->GetCursorPosition(), CPoint(123, -456));
    // Positions are in tenths of a millimetre: 123 reads 12.3 and -456 reads -45.6.
    EXPECT_STREQ(LPCSTR(CEditFrame::FormatPosition(123, -456)), "X:  12.3 Y:-45.6   ");
}

TEST_F(EditFrameTest, AScrolledGridShowsInTheFramesView) {
    CEditFrame* frame = NeuerRahmen();
    frame->MoveWindow(0, 0, 600, 450);
    auto* view = static_cast<RasterView*>(frame->GetView());
    view->SetScrollSizes(MM_TEXT, CSize(5000, 4000));
    view->ScrollToPosition(CPoint(1230, 470));
    // Paints main window, frame and view now, so that the pixels read below are up to date.
    main->UpdateWindow();
    frame->UpdateWindow();
    view->UpdateWindow();
    // Grid lines at scroll-space multiples of 50: client x 20 is 1250.
    EXPECT_EQ(ClientPixel(*view, 20, 5), RGB(0, 0, 128));
    // Client (21, 5) is scroll point (1251, 475), which lies on no grid line.
    EXPECT_EQ(ClientPixel(*view, 21, 5), RGB(255, 255, 255));
    EXPECT_EQ(ClientPixel(*view, 5, 30), RGB(0, 0, 128));  // y 500
    // Saves a picture only when the variable names a folder; the checks do not depend on it.
    if (const char* ordner = std::getenv("QUILLET_SCREENSHOTS")) {
        ui::BackBuffer(main->m_hWnd)->save(QString::fromUtf8(ordner) + "/edit_frame.png");
    }
}

}  // namespace
}  // namespace views_test
