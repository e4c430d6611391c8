// The program's start: profile found or migrated, the folder and profile
// checks with their messages, one copy at a time, the start lock, the
// templates and the main frame, and what closing and exit leave behind.

#include <clocale>
#include <cstdio>
#include <future>
#include <set>
#include <thread>

#include "ProgrammUmgebung.h"
#include "Programmlauf.h"
#include "app/EinzelInstanz.h"
#include "app/MultiExtDocTemplate.h"
#include "model/blocks/Baustein.h"

namespace progtest {
namespace {

class StartTest : public ProgrammUmgebung {};

std::set<std::string> Dateien(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST_F(StartTest, AStartWithItsProfileShowsTheFrameWithTemplatesAndRecordsThePath) {
    SchreibeProfil();
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_FALSE(m_app->IsStartAborted());
    EXPECT_EQ(GetWindowClassName(frame->m_hWnd), CString(kRahmenKlasse));
    EXPECT_EQ(Profilwert("Version", "PathName"), Pfad("quillet"));
    EXPECT_EQ(std::string(GetPfad(kPfadProgramm)), m_folder.string());
    EXPECT_NE(GetAppHandleBitmap(), nullptr);

    // Three templates in order: designs, templates, alphabets (several extensions).
    std::vector<CDocTemplate*> templates;
    for (POSITION pos = m_app->GetFirstDocTemplatePosition(); pos != nullptr;) {
        templates.push_back(m_app->GetNextDocTemplate(pos));
    }
    ASSERT_EQ(templates.size(), 3u);
    EXPECT_EQ(templates[0]->m_nIDResource, IDR_MUSTER);
    EXPECT_EQ(templates[1]->m_nIDResource, IDR_SCHABLONE);
    EXPECT_EQ(templates[2]->m_nIDResource, IDR_ALPHABETEDIT);
    EXPECT_STREQ(templates[0]->m_pViewClass->m_lpszClassName, "CEdit_View");
    EXPECT_STREQ(templates[1]->m_pViewClass->m_lpszClassName, "CSchabloneView");
    EXPECT_STREQ(templates[2]->m_pViewClass->m_lpszClassName, "CAlphEditView");
    EXPECT_NE(dynamic_cast<CMultiExtDocTemplate*>(templates[2]), nullptr);
    Beende();
    EXPECT_EQ(GetMainFrame(), nullptr);
}

TEST_F(StartTest, TheDataFoldersComeFromTheDataPathFileAndTheProfile) {
    std::filesystem::create_directories(m_folder / "daten" / "stencil");
    std::filesystem::create_directories(m_folder / "daten" / "rahmen");
    SchreibeDatei(Pfad("vuq_data.ini"), "[DATEN PFAD]\nFONT DATA=" + Pfad("daten/fonts") +
                                            "\nRAHMEN DATA=" + Pfad("daten/rahmen") + "\n");
    SchreibeProfil("[Einstellungen]\nStencilData=" + Pfad("daten/stencil") + "\nMakroData=" +
                   Pfad("daten/fehlt") + "\n");
    ASSERT_NE(Starte(), nullptr);
    EXPECT_EQ(std::string(GetPfad(kPfadSchriften)), Pfad("daten/fonts"));
    EXPECT_EQ(std::string(GetPfad(kPfadRahmen)), Pfad("daten/rahmen"));
    EXPECT_EQ(std::string(GetPfad(kPfadSchablonen)), Pfad("daten/stencil"));
    EXPECT_EQ(std::string(GetPfad(kPfadMakros)), "");
    Beende();
    // A frame folder that does not exist names none.
    SchreibeDatei(Pfad("vuq_data.ini"), "[DATEN PFAD]\nRAHMEN DATA=" + Pfad("daten/keine") + "\n");
    ASSERT_NE(Starte(), nullptr);
    EXPECT_EQ(std::string(GetPfad(kPfadRahmen)), "");
    Beende();
    // Without the file the fonts take the installation's folder; frames,
    // stencils and macros on a drive letter name no folder here.
    SchreibeProfil();
    std::filesystem::remove(Pfad("vuq_data.ini"));
    ASSERT_NE(Starte(), nullptr);
    EXPECT_EQ(std::string(GetPfad(kPfadSchriften)), "C:\\VUQ\\VUQ_DATA\\FONTS");
    EXPECT_EQ(std::string(GetPfad(kPfadRahmen)), "");
    EXPECT_EQ(std::string(GetPfad(kPfadSchablonen)), "");
    Beende();
}

TEST_F(StartTest, OnlyTheOldProfileIsCopiedToTheNewNameAndKept) {
    SchreibeDatei(Pfad(kAlterProfilName), "[Einstellungen]\nMainWindowSize=10 20 610 420\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(std::filesystem::exists(Pfad(kAlterProfilName)));
    EXPECT_EQ(Profilwert("Einstellungen", "MainWindowSize"), "10 20 610 420");
    EXPECT_EQ(GetProgramProfileName(), m_profil);
    Beende();
    // The old file is left as it was.
    EXPECT_EQ(LeseDatei(Pfad(kAlterProfilName)), "[Einstellungen]\nMainWindowSize=10 20 610 420\n");
}

TEST_F(StartTest, WithoutAProfileMessageFourEndsTheStartAndNothingIsWritten) {
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK, std::string("<") + m_folder.string() + "\\" + kProfilName +
                                      "> nicht gefunden.");
    EXPECT_EQ(Starte(), nullptr);
    EXPECT_TRUE(m_app->IsStartAborted());
    EXPECT_EQ(script.Remaining(), 0u);
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(script.Seen()[0].type & MB_ICONSTOP, MB_ICONSTOP);
    m_app->ExitInstance();
    EXPECT_FALSE(std::filesystem::exists(m_profil));
}

// The write test used to create "\Testfile.txt" for writing and delete it:
// a user's file of that name was truncated and removed.
TEST_F(StartTest, AUsersTestfileSurvivesTheFolderWriteTest) {
    SchreibeProfil();
    SchreibeDatei(Pfad("Testfile.txt"), "meine Notizen");
    const auto before = Dateien(m_folder);
    NeueApp();
    SetPfad(kPfadProgramm, m_folder.string().c_str());
    SetProgramProfileName(m_profil.c_str());
    EXPECT_TRUE(m_app->CheckFolders());
    EXPECT_EQ(LeseDatei(Pfad("Testfile.txt")), "meine Notizen");
    EXPECT_EQ(Dateien(m_folder), before);
}

TEST_F(StartTest, AReadOnlyProgramFolderGivesMessageThreeAndLeavesNothing) {
    SchreibeProfil();
    SchreibeDatei(Pfad("Testfile.txt"), "meine Notizen");
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_write |
                                               std::filesystem::perms::group_write |
                                               std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    const auto before = Dateien(m_folder);
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK, "Vollzugriff auf <" + m_folder.string() + "> Ordner nicht vorhanden.");
    EXPECT_EQ(Starte(), nullptr);
    EXPECT_TRUE(m_app->IsStartAborted());
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(Dateien(m_folder), before);
    EXPECT_EQ(LeseDatei(Pfad("Testfile.txt")), "meine Notizen");
}

TEST_F(StartTest, AReadOnlyProfileGivesMessageFiveAndStaysWhole) {
    SchreibeProfil("[Einstellungen]\nModus=2\n");
    std::filesystem::permissions(m_profil, std::filesystem::perms::owner_read);
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK, "Vollzugriff auf <" + m_folder.string() + "\\" + kProfilName +
                                      "> nicht vorhanden.");
    EXPECT_EQ(Starte(), nullptr);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(LeseDatei(m_profil), "[Einstellungen]\nModus=2\n");
}

TEST_F(StartTest, AMissingOrNonFolderProgramFolderIsReported) {
    NeueApp();
    SetPfad(kPfadProgramm, Pfad("fehlt").c_str());
    {
        ui::ModalScript script;
        script.AnswerMessageBox(IDOK, "Ordner <" + Pfad("fehlt") + "> nicht gefunden.");
        EXPECT_FALSE(m_app->CheckFolders());
        EXPECT_EQ(script.Remaining(), 0u);
    }
    SchreibeDatei(Pfad("datei"), "x");
    SetPfad(kPfadProgramm, Pfad("datei").c_str());
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK, "<" + Pfad("datei") + "> ist kein Ordner.");
    EXPECT_FALSE(m_app->CheckFolders());
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(StartTest, NumbersAreWrittenWithAPointUnderAGermanEnvironment) {
    SchreibeProfil();
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    std::setlocale(LC_ALL, "");  // as Qt's application object does
    ASSERT_NE(Starte(), nullptr);
    char text[32];
    std::snprintf(text, sizeof(text), "%f", 1.5);
    EXPECT_STREQ(text, "1.500000");
    ::unsetenv("LC_ALL");
    Beende();
    std::setlocale(LC_ALL, "C");
}

// The frame of a copy that runs, answering on its socket; the question is
// asked from another thread while this one serves it, after being busy
// for the given time.
bool FrageAusThread(bool activate, int busyMs = 0) {
    auto answer = std::async(std::launch::async, [activate] { return FindeLaufendeInstanz(activate); });
    std::this_thread::sleep_for(std::chrono::milliseconds(busyMs));
    EXPECT_TRUE(WaitUntil([&] {
        return answer.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready;
    }, 3000));
    return answer.get();
}

TEST_F(StartTest, ARunningCopyIsFoundOnlyWhileItsFrameShowsAndIsRestoredWhenMinimised) {
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->CreateEx(0, nullptr, "Erste", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr, 0));
    CInstanzServer server;
    // Named as another copy's: a copy never asks its own frame.
    ASSERT_TRUE(server.Oeffne(frame, 1));
    // Hidden: not found, so a second copy starts.
    EXPECT_FALSE(FrageAusThread(true));
    frame->ShowWindow(SW_SHOWMINIMIZED);
    ASSERT_TRUE(frame->IsIconic());
    EXPECT_TRUE(FrageAusThread(true));
    EXPECT_FALSE(frame->IsIconic());
    EXPECT_TRUE(frame->IsWindowVisible());
    // Asking only changes nothing.
    frame->ShowWindow(SW_SHOWMINIMIZED);
    EXPECT_TRUE(FrageAusThread(false));
    EXPECT_TRUE(frame->IsIconic());
    server.Schliesse();
    EXPECT_FALSE(FrageAusThread(false));
    frame->DestroyWindow();
}

// A copy busy for a second (its event loop not running) is still found.
TEST_F(StartTest, ACopyThatAnswersLateIsFoundAllTheSame) {
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->CreateEx(0, nullptr, "Erste", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr, 0));
    frame->ShowWindow(SW_SHOW);
    CInstanzServer server;
    ASSERT_TRUE(server.Oeffne(frame, 1));
    EXPECT_TRUE(FrageAusThread(false, 1000));
    server.Schliesse();
    frame->DestroyWindow();
}

TEST_F(StartTest, TheSocketOfACopyThatWentIsRemoved) {
    const std::string stale = (m_runtime / (std::string(kRahmenKlasse) + "-999999")).string();
    SchreibeDatei(stale, "");
    EXPECT_FALSE(FindeLaufendeInstanz(false));
    EXPECT_FALSE(std::filesystem::exists(stale));
}

TEST_F(StartTest, TwoStartsRunTheirStartOneAfterTheOther) {
    std::atomic<int> step{0};
    std::atomic<int> secondSaw{-1};
    std::promise<void> firstHolds;
    std::thread first([&] {
        const CStartSperre sperre;
        EXPECT_TRUE(sperre.IsGehalten());
        firstHolds.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        step = 1;
    });
    firstHolds.get_future().wait();
    std::thread second([&] {
        const CStartSperre sperre;
        secondSaw = step.load();
    });
    first.join();
    second.join();
    EXPECT_EQ(secondSaw.load(), 1);
}

TEST_F(StartTest, ClosingStoresPlacementAndAnAbortedStartStoresNothing) {
    SchreibeProfil("[Controlbars-Bar57]\nBarID=1\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    frame->SetWindowPos(nullptr, 30, 40, 700, 500, SWP_NOZORDER);
    CRect normal;
    frame->GetWindowRect(&normal);
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    Beende();
    EXPECT_EQ(Profilwert("Einstellungen", "MainWindowMaximized"), "1");
    CString expected;
    expected.Format("%d %d %d %d", normal.left, normal.top, normal.right, normal.bottom);
    EXPECT_EQ(Profilwert("Einstellungen", "MainWindowSize"), std::string(expected));
    EXPECT_EQ(Profilwert("Einstellungen", "GrosseToolbarButtons"), "0");
    EXPECT_EQ(Profilwert("Einstellungen", "FilmSichtbar"), "0");
    EXPECT_NE(Profilwert("Controlbars-Summary", "Bars"), "<fehlt>");
    // The stale section of a bar entry beyond the saved ones is gone.
    EXPECT_EQ(Profilwert("Controlbars-Bar57", "BarID"), "<fehlt>");

    // A second copy finds no visible frame once the first is gone; when its
    // start is aborted, its exit writes nothing.
    const std::string saved = LeseDatei(m_profil);
    NeueApp();
    m_app->SetStartAborted(true);
    m_app->ExitInstance();
    EXPECT_EQ(LeseDatei(m_profil), saved);
}

// A start under the sanitizers, beside the other tests on a small machine,
// can take most of a minute.
constexpr int kProgrammStartMs = 90000;

TEST_F(StartTest, AStartedProgramShowsItsFrameAndASecondStartEndsSilently) {
    const std::filesystem::path programm = m_folder / "quillet";
    std::error_code error;
    std::filesystem::create_hard_link(QUILLET_PROGRAM_PATH, programm, error);
    if (error) {
        std::filesystem::copy_file(QUILLET_PROGRAM_PATH, programm, error);
    }
    ASSERT_FALSE(error) << error.message();
    SchreibeProfil();
    const std::map<std::string, std::string> umgebung = {
        {"QT_QPA_PLATFORM", "offscreen"}, {"XDG_RUNTIME_DIR", m_runtime.string()}};
    Programmlauf first;
    ASSERT_TRUE(first.Starte(programm.string(), m_folder.string(), umgebung,
                             (m_root / "erste.log").string()));
    ASSERT_TRUE(Warte([] { return FindeLaufendeInstanz(false); }, kProgrammStartMs))
        << first.Ausgabe();

    Programmlauf second;
    ASSERT_TRUE(second.Starte(programm.string(), m_folder.string(), umgebung,
                              (m_root / "zweite.log").string()));
    const std::optional<int> code = second.WarteAufEnde(kProgrammStartMs);
    ASSERT_TRUE(code.has_value()) << second.Ausgabe();
    EXPECT_EQ(*code, 0) << second.Ausgabe();
    EXPECT_TRUE(first.Laeuft()) << first.Ausgabe();
    // In this process too: a start while the program runs ends silently.
    EXPECT_EQ(Starte(), nullptr);
    EXPECT_TRUE(m_app->IsStartAborted());

    ::kill(first.GetPid(), SIGKILL);
    first.WarteAufEnde(5000);
    EXPECT_EQ(Profilwert("Version", "PathName"), programm.string()) << first.Ausgabe();
}

}  // namespace
}  // namespace progtest
