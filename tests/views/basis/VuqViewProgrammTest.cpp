// What the program around the design views supplies to them and asks of
// them: the input language re-evaluated for the new layout, the mouse
// reaching the tools while the application's current modeless dialog is
// active, the zero point as a command, and a view without a scanner source
// passing every message on.

#include "../edit/AnsichtUmgebung.h"

#include "../tools/FakeWerkzeugView.h"
#include "../edit/StillesWerkzeug.h"
#include "document/EditDoc.h"
#include "document/undo/UndoManager.h"
#include "platform/ui/app/WinApp.h"
#include "shell/helpers/InputLanguage.h"

namespace views_test {
namespace {

// The count is the evidence in the mouse test: it grows by one for each move the view hands to the
// tool, so an unchanged count shows that the move was held back.
class ZaehlWerkzeug : public StillesWerkzeug {
public:
    BOOL OnMouseMove(CView*, UINT, const CFloatVect*) override {
        ++moves;
        return FALSE;
    }
    int moves = 0;
};

ZaehlWerkzeug* g_werkzeug = nullptr;
// Ignores its argument, so whichever tool the view asks for, it gets the fixture's one, or null
// once TearDown has cleared the pointer.
CMausWerkzeug* FindeWerkzeug(int) {
    return g_werkzeug;
}

HWND g_modeless = nullptr;
// Reads the global on each call, so a test can change the answer after the lookup has been
// registered.
HWND AktuellerDialog() {
    return g_modeless;
}

DWORD_PTR g_layout = 0;
int g_aufrufe = 0;
void MerkeLayout(DWORD_PTR layout) {
    g_layout = layout;
    ++g_aufrufe;
}

class VuqViewProgrammTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        // The document is a member of the fixture. With auto-delete on, closing its last view
        // would delete an object that never came from new.
        doc.m_bAutoDelete = FALSE;
        view = new FakeDesignView();
        ASSERT_TRUE(view->Erzeuge(rahmen, &doc));
        rahmen->SetActiveView(view, FALSE);
        app.m_pMainWnd = rahmen;
        g_werkzeug = &werkzeug;
        SetMausWerkzeugLookup(&FindeWerkzeug);
    }
    void TearDown() override {
        // The lookups and the hook are static and outlive the fixture. Left set, they would lead
        // the next test to this one's tool and dialog.
        SetMausWerkzeugLookup(nullptr);
        CVuqView::SetModelessLookup(nullptr);
        CVuqView::SetInputLangHook(nullptr);
        g_werkzeug = nullptr;
        g_modeless = nullptr;
        ResetInputLanguage();
        // Only the modeless dialog test creates this window; in the others the handle is null.
        if (dialog.GetSafeHwnd() != nullptr) {
            dialog.DestroyWindow();
        }
        app.m_pMainWnd = nullptr;
        AnsichtUmgebung::TearDown();
    }
    // SendMessage returns after the view has handled the move, so the count can be checked on the
    // next line without pumping messages.
    void Bewege() { view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(40, 40)); }

    CWinApp app{"Quillet"};
    CEdit_Doc doc;
    FakeDesignView* view = nullptr;
    ZaehlWerkzeug werkzeug;
    CWnd dialog;
};

TEST_F(VuqViewProgrammTest, TheInputLanguageChangeHandsTheNewLayoutToTheHook) {
    g_aufrufe = 0;
    EXPECT_EQ(view->SendMessage(WM_INPUTLANGCHANGE, 0, 0x040D), 0);  // no hook: nothing
    CVuqView::SetInputLangHook(&MerkeLayout);
    // The two parameters differ on purpose: a hook given wParam would record 177 instead of
    // 0x040D.
    EXPECT_EQ(view->SendMessage(WM_INPUTLANGCHANGE, 177, 0x040D), 0);
    EXPECT_EQ(g_aufrufe, 1);
    EXPECT_EQ(g_layout, DWORD_PTR(0x040D));
}

TEST_F(VuqViewProgrammTest, HebrewInputTurnsTheReorderingOnAndEnglishOff) {
    CVuqView::SetInputLangHook(&UpdateInputLanguage);
    view->SendMessage(WM_INPUTLANGCHANGE, 0, 0x040D);
    EXPECT_TRUE(IsInputLanguageReordered());
    view->SendMessage(WM_INPUTLANGCHANGE, 0, 0x0409);
    EXPECT_FALSE(IsInputLanguageReordered());
}

TEST_F(VuqViewProgrammTest, TheMouseMovesTheToolWhileTheCurrentModelessDialogIsActive) {
    rahmen->ShowWindow(SW_SHOW);
    rahmen->SetActiveWindow();
    ASSERT_TRUE(WaitUntil([&] { return CWnd::GetActiveWindow() == rahmen; }));
    Bewege();
    EXPECT_EQ(werkzeug.moves, 1);
    ASSERT_TRUE(dialog.CreateEx(0, nullptr, "Suchen", WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50, 200,
                                100, nullptr, 0));
    dialog.SetActiveWindow();
    ASSERT_TRUE(WaitUntil([&] { return CWnd::GetActiveWindow() == &dialog; }));
    // Another program window is active: the tool hears nothing.
    Bewege();
    EXPECT_EQ(werkzeug.moves, 1);
    // The lookup is registered but still answers null, and that must not count as a match for the
    // active dialog.
    CVuqView::SetModelessLookup(&AktuellerDialog);
    Bewege();
    EXPECT_EQ(werkzeug.moves, 1);
    g_modeless = dialog.m_hWnd;
    // The same dialog is still active. Only the lookup's answer has changed, and that alone lets
    // the move through, from 1 to 2.
    Bewege();
    EXPECT_EQ(werkzeug.moves, 2);
}

TEST_F(VuqViewProgrammTest, TheZeroPointIsSetAsAnUndoableCommand) {
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(view->SetNullpunkt(CPoint(100, -50)));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.GetUndoManager().CanUndo());
    EXPECT_TRUE(view->Undo());
    // One Undo empties the undo side, so setting the zero point made exactly one command.
    EXPECT_FALSE(doc.GetUndoManager().CanUndo());
    doc.GetUndoManager().Clear();
}

TEST_F(VuqViewProgrammTest, WithoutAScannerSourceEveryMessageGoesOn) {
    MSG msg{};
    msg.hwnd = view->m_hWnd;
    msg.message = WM_MOUSEMOVE;
    EXPECT_FALSE(view->IsLoaded());
    // FALSE from PreTranslateMessage means the message goes on to normal dispatch.
    EXPECT_FALSE(view->PreTranslateMessage(&msg));
    EXPECT_FALSE(view->IsSourceEnabled());
}

}  // namespace
}  // namespace views_test
