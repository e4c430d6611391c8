// The design view follows the cursor through its mouse hook (0x47B): once
// per move, over a ruler and over the scroll bars beside it; and its
// activation runs once per change and takes in a pending drawing-line
// change, its help-line editor letting go of a line that left the drawing.

#include "EditViewUmgebung.h"

#include "document/DesignBloecke.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SystemMetrics.h"
#include "views/basis/EditRahmen.h"

namespace views_test {
namespace {

// A frame whose one window beside the view is its ruler.
class LinealRahmen : public CFrameWnd, public CEditRahmen {
public:
    void InvalidateLineale(int) override {}
    void SetLinealMarken(int x, int y) override { marken.emplace_back(x, y); }
    BOOL IsLinealFenster(HWND wnd) const override { return wnd == lineal.m_hWnd; }
    CWnd lineal;
    std::vector<CPoint> marken;
};

class HakenView : public TestEditView {
public:
    std::vector<std::pair<WPARAM, LPARAM>> posten;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kMsgMausPosition) {
            posten.emplace_back(wParam, lParam);
        }
        return TestEditView::WindowProc(message, wParam, lParam);
    }
};

class Rollansicht : public CScrollView {
public:
    void OnDraw(CDC*) override {}
};

class EditViewMausTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        doc.m_bAutoDelete = FALSE;
        CDatenBaustein* block = design_test::Block(CFloatVect(0, 0), {{1000, 0}, {1000, 500}});
        doc.GetBausteine().AddTail(block);
        doc.GetStichfolgeListe().AddTail(block);
        ASSERT_TRUE(lr->CreateEx(0, nullptr, "Lineale", WS_OVERLAPPEDWINDOW, 0, 0, 900, 700, nullptr, 0));
        ASSERT_TRUE(lr->lineal.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 20), lr, 5));
        ASSERT_TRUE(view->Erzeuge(lr, &doc));
        view->MoveWindow(0, 20, 600, 500);
        ASSERT_TRUE(rolle->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(600, 20, 900, 320), lr, 6));
        rolle->SetScrollSizes(MM_TEXT, CSize(3000, 200));
    }
    void TearDown() override {
        CEdit_View::RemoveMouseHook();
        lr->DestroyWindow();
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        CEdit_View::ResetZeichenWerte();
        AnsichtUmgebung::TearDown();
    }
    void Bewege(CWnd& wnd, CPoint client, UINT hit) {
        POINT p = client;
        wnd.ClientToScreen(&p);
        MOUSEHOOKSTRUCT record{p, wnd.m_hWnd, hit, 0};
        ui::RunMouseHooks(WM_MOUSEMOVE, record);
        Pump(5);
    }

    CEdit_Doc doc;
    LinealRahmen* lr = new LinealRahmen();
    HakenView* view = new HakenView();
    Rollansicht* rolle = new Rollansicht();
};

TEST_F(EditViewMausTest, TheHookPostsOncePerMoveAndNothingWhileTheCursorStands) {
    view->InstallMouseHook();
    ASSERT_EQ(CEdit_View::GetHookView(), view);
    Bewege(*view, CPoint(100, 100), HTCLIENT);
    Bewege(*view, CPoint(100, 100), HTCLIENT);
    ASSERT_EQ(view->posten.size(), 1u);
    EXPECT_EQ(view->posten[0].first, 1u);
    // The rulers' marks follow the design point under the cursor.
    ASSERT_FALSE(lr->marken.empty());
    const CFloatVect design = view->ClientToDesign(CFloatVect(100, 100));
    EXPECT_EQ(lr->marken.back(), CPoint(int(std::lround(design.x)), int(std::lround(design.y))));
}

TEST_F(EditViewMausTest, OverARulerTheHookPostsTwoAndOverAScrollBarThumbZero) {
    view->InstallMouseHook();
    Bewege(lr->lineal, CPoint(50, 5), HTCLIENT);
    CRect client;
    rolle->GetClientRect(&client);
    const int pfeil = GetSystemMetrics(SM_CXHSCROLL);
    Bewege(*rolle, CPoint(pfeil + 1, client.bottom - 3), HTHSCROLL);  // on the thumb
    Bewege(*rolle, CPoint(client.right - pfeil - 4, client.bottom - 3), HTHSCROLL);  // beside it
    Bewege(*rolle, CPoint(2, client.bottom - 3), HTHSCROLL);  // on the arrow
    ASSERT_EQ(view->posten.size(), 4u);
    EXPECT_EQ(view->posten[0].first, 2u);
    EXPECT_EQ(view->posten[1].first, 0u);
    EXPECT_EQ(view->posten[1].second, 0);
    EXPECT_EQ(view->posten[2].first, 2u);
    EXPECT_EQ(view->posten[3].first, 0u);
}

TEST_F(EditViewMausTest, ActivatingTwiceRunsTheActivationOnceAndTakesInAPendingChange) {
    CBausteinList aenderung;
    CEdit_View::SetPendingHelplineChange(&aenderung);
    view->OnActivateView(TRUE, view, nullptr);
    EXPECT_EQ(CEdit_View::GetPendingHelplineChange(), nullptr);
    EXPECT_EQ(CEdit_View::GetHookView(), view);
    CEdit_View::SetPendingHelplineChange(&aenderung);
    view->OnActivateView(TRUE, view, nullptr);
    EXPECT_EQ(CEdit_View::GetPendingHelplineChange(), &aenderung);
    view->OnActivateView(FALSE, nullptr, view);
    EXPECT_EQ(CEdit_View::GetHookView(), nullptr);
}

TEST_F(EditViewMausTest, OnActivationTheHelpLineEditorLetsGoOfALineThatLeftTheDrawing) {
    struct Fall {
        const char* name;
        bool entfernt;  // the line left the drawing (and was deleted) meanwhile
    };
    const Fall faelle[] = {
        {"line gone", true},
        {"line still there", false},
    };
    CBausteinList aenderung;
    for (const Fall& f : faelle) {
        CHelplineBaustein* linie = design_test::Linie(100);
        doc.GetZeichenlinien().AddTail(linie);
        CHelplineEditor& editor = view->GetHelplineEditor();
        editor.SetCurrent(linie);
        ASSERT_EQ(editor.GetCurrent(), linie) << f.name;
        if (f.entfernt) {
            // As another view's delete leaves it: out of the list and gone.
            doc.GetZeichenlinien().RemoveAll();
            delete linie;
        }
        CEdit_View::SetPendingHelplineChange(&aenderung);
        view->OnActivateView(TRUE, view, nullptr);
        EXPECT_EQ(editor.GetCurrent(), f.entfernt ? nullptr : linie) << f.name;
        EXPECT_EQ(editor.HasSelection(), f.entfernt ? 0 : 1) << f.name;
        EXPECT_EQ(CEdit_View::GetPendingHelplineChange(), nullptr) << f.name;
        // The drawing pass after the activation reads what the editor holds.
        view->UpdateWindow();
        Pump(20);
        view->OnActivateView(FALSE, nullptr, view);
        editor.Clear();
        doc.GetZeichenlinien().DeleteAll();
    }
}

}  // namespace
}  // namespace views_test
