/*
 * Drives the application object through start, idle passes and window changes in the surroundings
 * that ShellUmgebung sets up. Time stands still unless a test moves m_app->ticks, and idle work
 * happens when a test calls OnIdle, whose argument is the number of the pass within an idle run.
 * Messages are pumped by hand before effects that may arrive late are checked.
 */
#include <string>

#include "ShellUmgebung.h"
#include "model/EingabeView.h"
#include "model/ProgrammHilfen.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/controls/Edit.h"
#include "shell/welcome/WelcomeWnd.h"
#include "views/ActiveView.h"

namespace shelltest {
namespace {

class BasisAppTest : public ShellUmgebung {};

// One grey for all pixels; the welcome bitmap's content doesn't matter to these tests, it just has
// to load.
COLORREF Hell(int, int) {
    return RGB(200, 200, 200);
}

TEST_F(BasisAppTest, TheActiveDesignViewIsFoundOnlyWhileEnabled) {
    EXPECT_EQ(GetActiveVuqView(), nullptr);
    CView* view = OeffneView(m_design);
    ASSERT_NE(view, nullptr);
    auto* design = dynamic_cast<CTestVuqView*>(view);
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(GetActiveDesignView(), view);
    // The view is compared through its CEingabeView base, as a base class pointer may differ in
    // address from the CView pointer to the same object.
    EXPECT_EQ(GetActiveVuqView(), static_cast<CEingabeView*>(design));

    view->EnableWindow(FALSE);  // as during a modal progress dialog
    EXPECT_EQ(GetActiveVuqView(), nullptr);
    view->EnableWindow(TRUE);
    EXPECT_EQ(GetActiveVuqView(), static_cast<CEingabeView*>(design));

    SetFocusToActiveView();
    EXPECT_EQ(CWnd::GetFocus(), view);

    // Another kind of view in the active frame is no design view.
    ASSERT_NE(OeffneView(m_andere), nullptr);
    EXPECT_EQ(GetActiveVuqView(), nullptr);
    SetFocusToActiveView();
    // With no design view to take it, the focus goes to the main window.
    EXPECT_EQ(CWnd::GetFocus(), m_main);

    // The sequin and minimal-stitch helpers answer from the program then.
    EXPECT_EQ(GetMinimalerStich(), 5);
}

TEST_F(BasisAppTest, WelcomeWindowClosesAfterASecondThenOffersTheQuickStart) {
    const auto dib = MakePackedDib24(40, 30, &Hell);
    ASSERT_TRUE(gdi::AddBitmapResource(gdi::ModuleHandle(gdi::kProgramModule), kWelcomeBitmapId,
                                  dib.data(), dib.size()));
    // The quick start is expected when the setting is on and no design is open; either condition
    // alone is not enough.
    const struct {
        const char* name;
        int showAuswahl;
        bool mitDesign;
        int erwartet;
    } faelle[] = {
        {"offered", 1, false, 1},
        {"switched off", 0, false, 0},
        {"a design is open", 1, true, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        WriteProfileInt("Einstellungen", "ShowAuswahl", fall.showAuswahl);
        // Closes what the row before may have left open, so mitDesign alone decides whether a
        // design is there.
        m_app->CloseAllDocuments(TRUE);
        if (fall.mitDesign) {
            ASSERT_NE(OeffneView(m_design), nullptr);
        }
        m_main->quickStarts = 0;
        m_app->ticks = 5000;
        ASSERT_TRUE(m_app->InitInstance());
        ASSERT_NE(m_app->GetWelcomeWnd(), nullptr);
        // The handle is kept because the window object can't be asked once it is closed; IsWindow
        // below then proves that the real window went too.
        const HWND welcome = m_app->GetWelcomeWnd()->m_hWnd;
        EXPECT_TRUE(IsWindowVisible(welcome));

        EXPECT_TRUE(m_app->OnIdle(0));  // the showing time starts now
        // Exactly 1000 ms after the first idle pass the window still stands; it takes 1001 to
        // close it.
        m_app->ticks = 6000;
        EXPECT_TRUE(m_app->OnIdle(1));
        EXPECT_NE(m_app->GetWelcomeWnd(), nullptr);
        m_app->ticks = 6001;
        m_app->OnIdle(2);
        EXPECT_EQ(m_app->GetWelcomeWnd(), nullptr);
        EXPECT_FALSE(IsWindow(welcome));
        // Gives an offer still waiting in the message queue its chance, which matters most for the
        // rows that expect none.
        Pump(20);
        EXPECT_EQ(m_main->quickStarts, fall.erwartet);
        // Nothing is left to close, so the call reports FALSE.
        EXPECT_FALSE(m_app->CloseWelcome());
    }
}

TEST_F(BasisAppTest, AMissingAlphabetFolderIsReportedWhenTheWelcomeCloses) {
    const auto dib = MakePackedDib24(40, 30, &Hell);
    ASSERT_TRUE(gdi::AddBitmapResource(gdi::ModuleHandle(gdi::kProgramModule), kWelcomeBitmapId,
                                  dib.data(), dib.size()));
    SetPfad(kPfadSchriften, "");
    ui::ModalScript script;
    // The script answers one message box with this text; Remaining() being 0 further down proves
    // that the box did appear.
    script.AnswerMessageBox(IDOK, "Alphabetverzeichnis ist ung");
    ui::SetModalHook(&script);
    ASSERT_TRUE(m_app->InitInstance());
    m_app->OnIdle(0);
    // One tick past the 1000 ms showing time that began with the idle pass above.
    m_app->ticks += 1001;
    m_app->OnIdle(0);
    EXPECT_EQ(script.Remaining(), 0u);
    Pump(20);
    EXPECT_EQ(m_main->quickStarts, 1);  // no alphabet file was accepted
    // The script is a local object, so the hook must let go of it before the test returns.
    ui::SetModalHook(nullptr);
}

TEST_F(BasisAppTest, AnOwnedWindowGivesTheActivationBack) {
    m_app->OnIdle(0);  // the first pass only updates the caption
    CWnd palette;
    ASSERT_TRUE(palette.CreateEx(0, nullptr, "Palette", WS_POPUP | WS_CAPTION, 10, 10, 100, 80,
                                 m_main->m_hWnd, 0));
    palette.ShowWindow(SW_SHOW);
    // Activation can take effect with a delay, so it is waited for, up to a second, instead of
    // being read once.
    auto aktiv = [](CWnd* wnd) {
        return WaitUntil([wnd] { return CWnd::GetActiveWindow() == wnd; }, 1000);
    };

    palette.SetActiveWindow();
    ASSERT_TRUE(aktiv(&palette));
    m_app->OnIdle(1);  // only the first pass of a run looks
    // Without the pump a wrongly requested change of activation could still be pending and the
    // check would pass too early.
    Pump(20);
    EXPECT_EQ(CWnd::GetActiveWindow(), &palette);
    // Pass 0 starts a new idle run, and there the activation returns to the owner.
    m_app->OnIdle(0);
    EXPECT_TRUE(aktiv(m_main));

    // Nor while the user types in it.
    CEdit feld;
    ASSERT_TRUE(feld.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(2, 2, 60, 20), &palette,
                            100));
    palette.SetActiveWindow();
    ASSERT_TRUE(aktiv(&palette));
    feld.SetFocus();
    ASSERT_TRUE(WaitUntil([&] { return CWnd::GetFocus() == &feld; }, 1000));
    m_app->OnIdle(0);
    Pump(20);
    EXPECT_EQ(CWnd::GetActiveWindow(), &palette);
    // Removes the edit field, so that in the next step the modeless setting is the one reason left
    // for the palette to stay active.
    feld.DestroyWindow();

    // The current modeless window keeps it.
    palette.SetActiveWindow();
    ASSERT_TRUE(aktiv(&palette));
    m_app->SetCurrentModeless(palette.m_hWnd);
    m_app->OnIdle(0);
    Pump(20);
    EXPECT_EQ(CWnd::GetActiveWindow(), &palette);
    // Cleared while the window still exists, so the application doesn't keep the handle of a
    // destroyed window.
    m_app->SetCurrentModeless(nullptr);
    palette.DestroyWindow();
}

TEST_F(BasisAppTest, SaveAllModifiedAnswersZeroOrOne) {
    EXPECT_EQ(m_app->SaveAllModified(), 1);
}

}  // namespace
}  // namespace shelltest
