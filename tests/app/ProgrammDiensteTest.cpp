// What the program keeps for the design windows and how it sees them: the
// block and drawing-line clipboards emptied with the application, the
// alphabet editor's letter copy buffer, the stitch-list setting and its
// command, and a design view's scanner source seen as an active scan.

#include "ProgrammUmgebung.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "controls/bilder/twain/TwainLink.h"
#include "controls/bilder/twain/TwainStandIn.h"
#include "lettering/LetterCopyBuffer.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/ui/ModuleLoader.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/MDIWnd.h"
#include "views/ActiveView.h"
#include "views/basis/BausteinAblage.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/ZeichenlinienZustand.h"

namespace progtest {
namespace {

class ProgrammDiensteTest : public ProgrammUmgebung {};

TEST_F(ProgrammDiensteTest, TheClipboardsAndTheLetterBufferGoWithTheApplication) {
    NeueApp();
    EXPECT_TRUE(m_app->GetLetterCopyBuffer().IsEmpty());
    m_app->GetLetterCopyBuffer().Put(std::make_unique<CBaustein>());
    GetBausteinAblage().AddTail(new CBaustein());
    GetZeichnungsAblage().AddTail(new CBaustein());
    // Both clipboards are reached through free functions, not through m_app, so they can still be
    // read after the reset. Nothing else here empties them, so the application's end must do it.
    m_app.reset();
    // The sanitizer sees the letter go; the lists are empty for the next.
    EXPECT_TRUE(GetBausteinAblage().IsEmpty());
    EXPECT_TRUE(GetZeichnungsAblage().IsEmpty());
}

TEST_F(ProgrammDiensteTest, TheStitchListCommandBelongsToTheStitchAndCoordinateModes) {
    // With 0 the new design opens without the picture question, for which this test scripts no
    // answer.
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(m_app->CreateNewDocument(kNeuesMuster), nullptr);
    CEdit_View* view = GetActiveEditView();
    ASSERT_NE(view, nullptr);
    auto zustand = [&] {
        CTestCmdUI ui;
        ui.m_nID = CMainFrame::kCmdStichanzeige;
        // 7 is neither of the expected marks: an update that leaves the check alone would return 7
        // and fail the comparison with 0 or 1.
        ui.m_nCheck = 7;
        ui.DoUpdate(frame, FALSE);
        return std::make_pair(ui.m_bEnabled != FALSE, ui.m_nCheck);
    };
    // Block mode: disabled without a check mark; the command changes nothing.
    view->SetToolCmd(kWerkzeugBaustein);
    ASSERT_TRUE(view->IsBausteinModus(false));
    EXPECT_EQ(zustand(), std::make_pair(false, 0));
    // The command is tried in block mode with the bar hidden here and with it shown below, so that
    // both a toggle and a fixed value would be noticed.
    frame->SendMessage(WM_COMMAND, CMainFrame::kCmdStichanzeige, 0);
    EXPECT_FALSE(frame->IsStichanzeigeSichtbar());
    frame->SetStichanzeigeSichtbar();
    frame->ClearStichanzeigeSichtbar();  // a bar closed outside those modes
    EXPECT_TRUE(frame->IsStichanzeigeSichtbar());
    frame->SendMessage(WM_COMMAND, CMainFrame::kCmdStichanzeige, 0);
    EXPECT_TRUE(frame->IsStichanzeigeSichtbar());

    // Each pass begins with the bar shown: the first command takes the check from 1 to 0, the
    // second brings it back, which is also the starting state of the next mode.
    for (int modus : {int(kWerkzeugStich), int(kWerkzeugKoordinaten)}) {
        view->SetToolCmd(modus);
        EXPECT_EQ(zustand(), std::make_pair(true, 1)) << modus;
        frame->SendMessage(WM_COMMAND, CMainFrame::kCmdStichanzeige, 0);
        EXPECT_EQ(zustand(), std::make_pair(true, 0)) << modus;
        frame->SendMessage(WM_COMMAND, CMainFrame::kCmdStichanzeige, 0);
        EXPECT_TRUE(frame->IsStichanzeigeSichtbar()) << modus;
    }
    // In coordinate mode the same call takes effect that block mode ignored above. The command
    // after it shows the bar again, so the value to be saved is 1.
    frame->ClearStichanzeigeSichtbar();
    EXPECT_FALSE(frame->IsStichanzeigeSichtbar());
    frame->SendMessage(WM_COMMAND, CMainFrame::kCmdStichanzeige, 0);
    Beende();
    // The profile written at the top has no such key, and Profilwert gives "<fehlt>" for a missing
    // one, so "1" was written by the program.
    EXPECT_EQ(Profilwert("Einstellungen", "StichanzeigeSichtbar"), "1");
}

// The size question of a scanned picture answered with its own size.
ui::ModalScript::Step GroesseBehalten() {
    ui::ModalScript::Step groesse;
    groesse.kind = ui::ModalKind::Dialog;
    groesse.textContains = "Bild Skalierung";
    groesse.answerAtOnce = true;
    groesse.answer = IDCANCEL;
    return groesse;
}

class ScanTest : public ProgrammUmgebung {
protected:
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        // The folder must be known before LoadLibrary looks for the manager.
        ui::AddModuleSearchFolder(TWAIN_STANDIN_DIR);
        // Held until TearDown, because m_calls points into the library.
        m_library = ::LoadLibrary(CTwainLink::kManagerLibrary);
        ASSERT_NE(m_library, nullptr);
        m_calls = reinterpret_cast<TwainStandInCallsProc>(::GetProcAddress(m_library, kTwainStandInCalls));
        auto configure = reinterpret_cast<TwainStandInConfigureProc>(
            ::GetProcAddress(m_library, kTwainStandInConfigure));
        ASSERT_NE(m_calls, nullptr);
        ASSERT_NE(configure, nullptr);
        TwainStandInSettings settings;
        settings.pictures = 2;
        configure(&settings);
    }
    void TearDown() override {
        // Null when the load failed: GoogleTest runs TearDown even after a failed assertion in
        // SetUp.
        if (m_library != nullptr) {
            ::FreeLibrary(m_library);
        }
        ui::ResetModuleSearchFolders();
        ProgrammUmgebung::TearDown();
    }
    int Transfers() const {
        // The first call, without a buffer, only asks how many calls were recorded; the second
        // fills a vector of that size.
        std::vector<TwainStandInCall> calls(size_t(m_calls(nullptr, 0)));
        m_calls(calls.data(), int(calls.size()));
        return int(std::count_if(calls.begin(), calls.end(), [](const TwainStandInCall& c) {
            return c.argument == DAT_IMAGENATIVEXFER && c.message == MSG_GET;
        }));
    }

    HMODULE m_library = nullptr;
    TwainStandInCallsProc m_calls = nullptr;
};

TEST_F(ScanTest, AnEnabledSourceOfTheActiveDesignViewIsAnActiveScanAndGetsItsEvents) {
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(m_app->CreateNewDocument(kNeuesMuster), nullptr);
    CEdit_View* view = GetActiveEditView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(IsScanActive());
    // Each picture fetched becomes a template picture, which asks its size.
    ui::ModalScript skript;
    for (int i = 0; i < 2; ++i) {
        skript.Then(GroesseBehalten());
    }
    // The order matters: the manager is opened for the view's window, then a source is chosen, and
    // only then can that source be enabled.
    ASSERT_TRUE(view->LoadSourceManager(view->m_hWnd));
    ASSERT_TRUE(view->ChooseSource());
    ASSERT_TRUE(view->StartAcquire(-1));
    // The scan counts as active as soon as the source is enabled, before the pump has let any
    // picture through.
    EXPECT_TRUE(IsScanActive());
    // The source's events come to the view's window; the view hands them to
    // its link, which fetches both pictures.
    Pump(30);
    EXPECT_EQ(Transfers(), 2);
    view->DisableDataSource();
    EXPECT_FALSE(IsScanActive());
    // The inserted pictures change the design; with the flag cleared, the close in Beende has no
    // reason to ask about saving.
    view->GetDocument()->SetModifiedFlag(FALSE);
    Beende();
}

TEST_F(ScanTest, TheScannerCommandInsertsEveryDeliveredPictureAsItsOwnStep) {
    CEdit_View* view = StarteMitNeuemMuster();
    ASSERT_NE(view, nullptr);
    CMainFrame* frame = GetMainFrame();
    ui::ModalScript skript;
    for (int i = 0; i < 2; ++i) {
        skript.Then(GroesseBehalten());
    }
    // One command covers the manager, the source and the start, which the test above calls one by
    // one.
    frame->SendMessage(WM_COMMAND, kCmdVorlagebildScannen, 0);
    Pump(30);
    EXPECT_EQ(Transfers(), 2);
    ASSERT_EQ(view->GetVorlagebilder()->GetCount(), 2);
    EXPECT_EQ(view->GetMarkierteBausteine()->GetCount(), 1) << "the last one marked";
    EXPECT_TRUE(view->Undo());
    EXPECT_TRUE(view->Undo());
    // The third undo finding nothing also shows that opening the new design left no step of its
    // own.
    EXPECT_FALSE(view->Undo()) << "two pictures, two steps";
    EXPECT_TRUE(view->GetVorlagebilder()->IsEmpty());
    view->DisableDataSource();
    view->GetDocument()->SetModifiedFlag(FALSE);
    Beende();
}

}  // namespace
}  // namespace progtest
