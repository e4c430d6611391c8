// The program's document commands: new designs replace an empty one, an
// open file is brought forward and an "@" path opened again, the help
// trace, and the tutorial launcher through its start seam.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProgrammUmgebung.h"
#include "app/QuilletApp.h"
#include "document/EditDoc.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/dialogs/Dialog.h"
#include "views/edit/EditView.h"
#include "views/edit/EditViewVorgaben.h"

namespace progtest {
namespace {

// Runs the program's document, help and tutorial commands and checks the open documents, the
// recorded help calls and the recorded program starts. The fixture puts a recording function in
// place of the program starter, so no player is really launched. Each test writes its profile
// first and then calls Starte, after which it works through the application object or sends menu
// commands to the main frame. Where a box or dialog will appear, its answer is queued beforehand.
constexpr UINT kCmdNeu = 32768;

struct Start {
    std::string programm;
    std::string argument;
    std::string ordner;
};
// Global because the start seam takes a plain function, which has no fixture to write to. SetUp
// empties it so that starts of an earlier test don't count.
std::vector<Start> g_starts;

bool MerkeStart(const CString& programm, const CString& argument, const CString& ordner) {
    g_starts.push_back({std::string(programm), std::string(argument), std::string(ordner)});
    // Tells the program that the start succeeded.
    return true;
}

// A new, empty design saved under the path (its own name: the program
// tests' SchreibeMuster writes a design with blocks).
void SchreibeNeuesLeeresMuster(const std::string& pfad) {
    CEdit_Doc doc;
    // The document lives on the stack, so the framework must not delete it.
    doc.m_bAutoDelete = FALSE;
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_TRUE(doc.OnSaveDocument(pfad.c_str()));
}

class DokumenteOeffnenTest : public ProgrammUmgebung {
protected:
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        g_starts.clear();
        CQuilletApp::SetProgrammStarter(&MerkeStart);
    }
    void TearDown() override {
        // Takes the recorder out again, since the starter is set for the class and would outlast
        // this test.
        CQuilletApp::SetProgrammStarter(nullptr);
        ProgrammUmgebung::TearDown();
    }
};

TEST_F(DokumenteOeffnenTest, AnOpenFileIsBroughtForwardAndAnAtPathOpensOnceMore) {
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n");
    ASSERT_NE(Starte(), nullptr);
    const std::string pfad = Pfad("Probe.NC");
    SchreibeNeuesLeeresMuster(pfad);
    CDocument* erstes = m_app->OpenDocumentFile(pfad.c_str());
    ASSERT_NE(erstes, nullptr);
    // The design has a block now: it is no empty design to make room.
    auto* doc = dynamic_cast<CEdit_Doc*>(erstes);
    ASSERT_NE(doc, nullptr);
    doc->GetHorizontaleHilfslinien().push_back(10);
    doc->GetZeichenlinien().AddTail(new CHelplineBaustein());
    // The same pointer and a count of 1 show that the open document was reused, not loaded a
    // second time.
    EXPECT_EQ(m_app->OpenDocumentFile(pfad.c_str()), erstes);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 1);

    const std::filesystem::path vorher = std::filesystem::current_path();
    // The path has to begin with "@", so the file is opened by its bare name from the working
    // directory.
    std::filesystem::current_path(m_folder);
    std::filesystem::copy_file(pfad, m_folder / "@Probe.NC");
    CDocument* at = m_app->OpenDocumentFile("@Probe.NC");
    ASSERT_NE(at, nullptr);
    auto* atDoc = dynamic_cast<CEdit_Doc*>(at);
    // With a block in it, this document is not empty and won't give way to the next one opened.
    atDoc->GetZeichenlinien().AddTail(new CHelplineBaustein());
    CDocument* nochmal = m_app->OpenDocumentFile("@Probe.NC");
    // The working directory belongs to the whole process and must not stay changed for later
    // tests.
    std::filesystem::current_path(vorher);
    EXPECT_NE(nochmal, nullptr);
    EXPECT_NE(nochmal, at);
    // Probe.NC once and @Probe.NC twice.
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 3);
}

TEST_F(DokumenteOeffnenTest, NewReplacesAnEmptyDesign) {
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    frame->SendMessage(WM_COMMAND, kCmdNeu, 0);
    ASSERT_EQ(m_app->GetOpenDocumentCount(), 1);
    // The untouched design from the first command makes room for the new one, so the count stays
    // at 1 instead of rising to 2.
    frame->SendMessage(WM_COMMAND, kCmdNeu, 0);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 1);
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    EXPECT_NE(dynamic_cast<CEdit_View*>(kind->GetActiveView()), nullptr);
}

TEST_F(DokumenteOeffnenTest, TheHelpTraceShowsTheRequestAndCancelDropsIt) {
    SchreibeProfil("[VERSION]\nHelpCmd=1\n");
    ASSERT_NE(Starte(), nullptr);
    // Taken after the start, so that help calls made until then don't disturb the comparison.
    const size_t vorher = m_app->GetHelpCalls().size();
    {
        ui::ModalScript script;
        // The first number is shown in hex, 0x2a as "2a", and command 1 by its name. Command 77
        // has no name and appears as a decimal number.
        script.AnswerMessageBox(IDCANCEL, "WinHelp: 2a Command HELP_CONTEXT     ");
        script.AnswerMessageBox(IDOK, "Unknown 77");
        m_app->WinHelp(0x2a, 1);
        m_app->WinHelp(0x2a, 77);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    // Two requests add just one call: Cancel dropped command 1, and OK let 77 through.
    ASSERT_EQ(m_app->GetHelpCalls().size(), vorher + 1);
    EXPECT_EQ(m_app->GetHelpCalls().back().command, 77u);
}

TEST_F(DokumenteOeffnenTest, TheTutorialStartsThePlayerOfTheUsersFolderWithTheDatabaseAlone) {
    const std::filesystem::path ordner = m_folder / "velmora";
    std::filesystem::create_directories(ordner / "English");
    // The player lies in the folder itself and the database in its language subfolder. One byte of
    // content is enough, as neither file is ever run or read by the recorder.
    SchreibeDatei((ordner / CQuilletApp::kVelmoraPlayer).string(), "x");
    SchreibeDatei((ordner / "English" / "Velmora Main english.dbd").string(), "x");
    SchreibeProfil("[Version]\nVelmoraEnglish=" + ordner.string() + "\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    frame->SendMessage(WM_COMMAND, ID_VELMORA_ENGLISCH, 0);
    ASSERT_EQ(g_starts.size(), 1u);
    EXPECT_EQ(g_starts[0].programm, (ordner / CQuilletApp::kVelmoraPlayer).string());
    // The argument is the bare path, without quotes or switches, even though the file name
    // contains spaces.
    EXPECT_EQ(g_starts[0].argument, (ordner / "English" / "Velmora Main english.dbd").string());
    EXPECT_EQ(g_starts[0].ordner, ordner.string());
    // Without a German folder nothing starts.
    frame->SendMessage(WM_COMMAND, ID_VELMORA_DEUTSCH, 0);
    // Still the one English start from above.
    EXPECT_EQ(g_starts.size(), 1u);
}

TEST_F(DokumenteOeffnenTest, CancelWhenThePlayerIsMissingStartsNothing) {
    const std::filesystem::path ordner = m_folder / "leer";
    // The folder exists but holds no player, which makes the program open a common dialog.
    std::filesystem::create_directories(ordner);
    SchreibeProfil("[Version]\nVelmoraDeutsch=" + ordner.string() + "\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    ui::ModalScript script;
    ui::ModalScript::Step abbrechen;
    abbrechen.kind = ui::ModalKind::CommonDialog;
    abbrechen.answerAtOnce = true;
    abbrechen.answer = IDCANCEL;
    // Must be queued before the command, because SendMessage returns only after the handler, and
    // the dialog inside it, has finished.
    script.Then(abbrechen);
    frame->SendMessage(WM_COMMAND, ID_VELMORA_DEUTSCH, 0);
    // Proves the dialog came up, so the empty start list below is due to Cancel and not to an
    // ignored command.
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_TRUE(g_starts.empty());
}

TEST_F(DokumenteOeffnenTest, TheProgramKeepsTheViewsDisplaySettings) {
    SchreibeProfil();
    ASSERT_NE(Starte(), nullptr);
    EditAnsichtVorgabe v;
    v.nWerkzeug = kWerkzeugStich;
    // Sets the highest bit and the two lowest, so a value cut short on the way would be noticed.
    v.dwMarkierungen = 0x80000003u;
    v.nKurvenGummiband = 2;
    GetEditAnsichtVorgaben().Schreiben(v);
    // The settings written through the view's interface arrive in the application under other
    // field names: nWerkzeug as nModus, dwMarkierungen as dwSonderfunktionen and nKurvenGummiband
    // as nKurven.
    const AnzeigeEinstellungen& a = m_app->GetAnzeigeEinstellungen();
    EXPECT_EQ(a.nModus, kWerkzeugStich);
    EXPECT_EQ(a.dwSonderfunktionen, 0x80000003u);
    EXPECT_EQ(a.nKurven, 2);
    EXPECT_EQ(GetEditAnsichtVorgaben().Lesen().nWerkzeug, kWerkzeugStich);
}

}  // namespace
}  // namespace progtest
