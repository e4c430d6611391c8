// The frame's and the application's settings commands: the quick-start
// answers, the import-dialog switch, AutoScroll, undo steps and the about
// box, each through its dialog.
#include "ProgrammUmgebung.h"
#include "dialogs/einstellungen/EinfacheEinstellungen.h"
#include "dialogs/schnellstart/SchnellstartDlg.h"
#include "document/undo/UndoManager.h"
#include "platform/ui/app/CmdUI.h"
#include "shell/shell/AutoScrollWerte.h"
#include "views/tools/BSModus.h"
#include "../platform/ui/dialogs/DialogTestSupport.h"

namespace {

using progtest::ProgrammUmgebung;

// Runs each test against a started program. The import-dialog switch, undo count and AutoScroll
// values are reset through free functions, before the start and again after the end, so no test
// inherits values from the one before.
class EinstellungsBefehleTest : public ProgrammUmgebung {
protected:
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        SchreibeProfil();
        ResetOpenImportDialogShown();
        ResetMaxUndoCount();
        ResetAutoScrollWerte();
        // The assertion also stores the frame. If it is null, GoogleTest skips the test body but
        // still runs TearDown.
        ASSERT_NE(m_frame = Starte(), nullptr);
    }
    void TearDown() override {
        Beende();
        ResetOpenImportDialogShown();
        ResetMaxUndoCount();
        ResetAutoScrollWerte();
        ProgrammUmgebung::TearDown();
    }
    CMainFrame* m_frame = nullptr;
};

// Needs no running program: the mapping from button to command is a plain function, and 0 stands
// for no command.
TEST(SchnellstartBefehlTest, EachButtonSendsItsCommandAndTheHooksNone) {
    const struct {
        INT_PTR knopf;
        UINT befehl;
    } faelle[] = {{IDC_SS_OEFFNEN, 32769}, {IDC_SS_NEU, 32768},    {IDC_SS_LETZTES, 57616},
                  {IDC_SS_SCHABLONE, 33163}, {IDC_SS_EXIT, 32786}, {IDC_SS_MASCHINE, 33024},
                  {IDC_SS_DRUCK, 0},        {IDC_SS_BACKUP, 0},    {IDCANCEL, 0}};
    for (const auto& f : faelle) {
        EXPECT_EQ(SchnellstartBefehl(f.knopf), f.befehl) << f.knopf;
    }
}

TEST_F(EinstellungsBefehleTest, TheImportDialogSwitchTogglesWithItsCheckMark) {
    CTestCmdUI ui;
    ui.m_nID = ID_IMPORTDIALOG_ANZEIGEN;
    ui.DoUpdate(m_frame, FALSE);
    EXPECT_EQ(ui.m_nCheck, 1);
    EXPECT_TRUE(ui.m_bEnabled);
    // SendMessage returns only after the command is handled, so the next update already sees the
    // new state.
    m_frame->SendMessage(WM_COMMAND, ID_IMPORTDIALOG_ANZEIGEN, 0);
    ui.DoUpdate(m_frame, FALSE);
    EXPECT_EQ(ui.m_nCheck, 0);
    // The profile holds the opposite of the check mark: check 0 is stored as "1".
    EXPECT_EQ(Profilwert("OpenImport", "NichtMehrAnzeigen"), "1");
}

TEST_F(EinstellungsBefehleTest, QuickStartCancelledSendsNothingAndUndoStepsAreStored) {
    // The script must be filled before the commands are sent, because each dialog runs modally
    // inside SendMessage and takes its answer from there.
    ui::ModalScript script;
    script.Then(DialogStep("Schnellstart", [](ui::DialogDriver& d) {
        ::PostMessage(d.Window(), WM_COMMAND, IDCANCEL, 0);
    }));
    script.Then(DialogStep("Schritte", [](ui::DialogDriver& d) {
        d.SetText(1748, "77");
        d.Click(IDOK);
    }));
    m_frame->SendMessage(WM_COMMAND, ID_SCHNELLSTART, 0);
    m_frame->SendMessage(WM_COMMAND, ID_UNDO_SCHRITTE, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(GetMaxUndoCount(), 77);
    EXPECT_NE(GetMainFrame(), nullptr);
}

TEST_F(EinstellungsBefehleTest, AutoScrollStoresTheIntervalAndShowsItsCheckMark) {
    ui::ModalScript script;
    script.Then(DialogStep("AutoScroll", [](ui::DialogDriver& d) {
        d.Check(1605, BST_CHECKED);
        ::SendMessage(d.Item(1003), TBM_SETPOS, TRUE, -30);
        d.Click(IDOK);
    }));
    script.Then(DialogStep("Vuq Quillet", [](ui::DialogDriver& d) { ::PostMessage(d.Window(), WM_COMMAND, IDCANCEL, 0); }));
    // These two commands go to the application object rather than the frame, so the check mark is
    // also asked of m_app.
    m_app->OnCmdMsg(ID_AUTOSCROLL, CN_COMMAND, nullptr, nullptr);
    m_app->OnCmdMsg(ID_APP_ABOUT, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(GetAutoScrollZeit(), 30u);
    EXPECT_EQ(GetAutoScrollAktiv(), 1u);
    EXPECT_EQ(Profilwert("AutoScroll", "Zeit"), "30");
    EXPECT_EQ(Profilwert("AutoScroll", "Weg"), "100");
    CTestCmdUI ui;
    ui.m_nID = ID_AUTOSCROLL;
    ui.DoUpdate(m_app.get(), FALSE);
    EXPECT_EQ(ui.m_nCheck, 1);
}

TEST_F(EinstellungsBefehleTest, NewKeyStepsReachTheMouseToolsAfterOk) {
    // The key steps are static and not among the fixture's resets, so this test restores them
    // itself at both ends. Starting from 1 shows that the 7 came from the dialog.
    BSModus::ResetKeySettings();
    EXPECT_EQ(BSModus::GetPfeilLinks(), 1);
    ui::ModalScript script;
    script.Then(DialogStep("Tastatur", [](ui::DialogDriver& d) {
        d.SetText(1597, "7");
        d.Click(IDOK);
    }));
    m_frame->SendMessage(WM_COMMAND, ID_TASTATUR, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(BSModus::GetPfeilLinks(), 7);
    // The checks above are non-fatal, so this reset runs even when one fails.
    BSModus::ResetKeySettings();
}

}  // namespace
