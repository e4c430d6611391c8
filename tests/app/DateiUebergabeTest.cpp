// How a design reaches the program from outside: named on the command line
// (as the desktop entry passes a file manager's double click) it opens in a
// design window on the main frame's timer; a second start hands its file to
// the running copy, whose frame opens it; and an installed program starts
// from the user's own folders, made from the shipped files, leaving its
// prefix alone.

#include <sys/stat.h>

#include <chrono>
#include <future>
#include <set>

#include "app/EinzelInstanz.h"
#include "ProgrammUmgebung.h"

namespace progtest {
namespace {

namespace fs = std::filesystem;

constexpr int kOeffnenZeitMs = 10000;

class DateiUebergabeTest : public ProgrammUmgebung {
protected:
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        m_muster = (m_root / "Probe.NC").string();
        fs::copy_file(QUILLET_TEST_DATA_DIR "/muster/kleines_muster.NC", m_muster);
    }

    // The design of the active design window, once one shows the file.
    bool ZeigtMuster() {
        return WaitUntil(
            [&] {
                CEdit_View* view = GetActiveEditView();
                return view != nullptr && view->GetDocument() != nullptr &&
                       std::string(view->GetDocument()->GetPathName()) == m_muster;
            },
            kOeffnenZeitMs);
    }
    std::string Titel(CMainFrame* frame) {
        frame->OnUpdateFrameTitle(TRUE);
        CString titel;
        frame->GetWindowText(titel);
        return std::string(titel);
    }

    std::string m_muster;
};

TEST_F(DateiUebergabeTest, ADesignOnTheCommandLineOpensInADesignWindowOnTheFramesTimer) {
    SchreibeProfil("[Einstellungen]\nShowAuswahl=0\n");
    NeueApp();
    EXPECT_FALSE(m_app->QueueOpenFile(std::string(kMaxOpenFileName + 1, 'a').c_str()));
    EXPECT_FALSE(m_app->QueueOpenFile(""));
    ASSERT_TRUE(m_app->QueueOpenFile(m_muster.c_str()));
    EXPECT_EQ(m_app->GetQueuedOpenFiles(), std::vector<std::string>{m_muster});
    ASSERT_TRUE(m_app->InitInstance());
    CMainFrame* frame = GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(GetActiveEditView(), nullptr);
    // The timer's tick posts the queued name; the frame's message opens it.
    frame->SendMessage(WM_TIMER, kRahmenTimer, 0);
    ASSERT_TRUE(ZeigtMuster());
    EXPECT_NE(Titel(frame).find("Probe.NC"), std::string::npos) << Titel(frame);
    EXPECT_TRUE(m_app->GetQueuedOpenFiles().empty());
    Beende();
}

TEST_F(DateiUebergabeTest, ASecondStartsFileIsHandedToTheRunningCopyWhoseVisibleFrameOpensIt) {
    SchreibeProfil("[Einstellungen]\nShowAuswahl=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    CInstanzServer server;
    // Named as another copy's: a copy never asks its own frame.
    ASSERT_TRUE(server.Oeffne(frame, 1));
    const auto uebergib = [&](const std::string& datei) {
        auto antwort = std::async(std::launch::async, [datei] {
            return FindeLaufendeInstanz(true, {datei});
        });
        EXPECT_TRUE(WaitUntil(
            [&] { return antwort.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; },
            kOeffnenZeitMs));
        return antwort.get();
    };
    // A hidden frame takes nothing: the second copy starts itself.
    frame->ShowWindow(SW_HIDE);
    EXPECT_FALSE(uebergib(m_muster));
    Pump(50);
    EXPECT_EQ(GetActiveEditView(), nullptr);
    frame->ShowWindow(SW_SHOW);
    // A name longer than the open-file message carries is refused.
    EXPECT_FALSE(uebergib(std::string(kMaxOpenFileName + 1, 'a')));
    EXPECT_TRUE(uebergib(m_muster));
    ASSERT_TRUE(ZeigtMuster());
    EXPECT_NE(Titel(frame).find("Probe.NC"), std::string::npos) << Titel(frame);
    server.Schliesse();
    Beende();
}

// The prefix's files with their sizes and times, to tell that nothing changed.
std::set<std::string> Stand(const fs::path& ordner) {
    std::set<std::string> stand;
    for (const auto& e : fs::recursive_directory_iterator(ordner)) {
        struct stat st {};
        ::stat(e.path().c_str(), &st);
        stand.insert(e.path().string() + " " + std::to_string(st.st_size) + " " +
                     std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec));
    }
    return stand;
}

TEST_F(DateiUebergabeTest, AnInstalledProgramStartsFromTheUsersFoldersAndLeavesItsPrefixAlone) {
    const fs::path prefix = m_root / "prefix";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share/quillet");
    fs::copy_file(QUILLET_SOURCE_DIR "/packaging/programmordner/VezEzerevu8.ini",
                  prefix / "share/quillet/VezEzerevu8.ini");
    const fs::path config = m_root / "cfg";
    const fs::path data = m_root / "data";
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    // Read-only, as a system's prefix is to its users; writable again at the end.
    struct Schreibschutz {
        fs::path ordner;
        void Setze(fs::perm_options wie) const {
            for (const auto& e : fs::recursive_directory_iterator(ordner)) {
                fs::permissions(e.path(), fs::perms::owner_write, wie);
            }
            fs::permissions(ordner, fs::perms::owner_write, wie);
        }
        ~Schreibschutz() {
            Setze(fs::perm_options::add);
            ::unsetenv("XDG_CONFIG_HOME");
            ::unsetenv("XDG_DATA_HOME");
        }
    } schutz{prefix};
    schutz.Setze(fs::perm_options::remove);
    const std::set<std::string> vorher = Stand(prefix);

    m_app = std::make_unique<TestApp>((prefix / "bin/quillet").string());
    ASSERT_TRUE(m_app->QueueOpenFile(m_muster.c_str()));
    ASSERT_TRUE(m_app->InitInstance());
    const std::string benutzer = (config / "quillet").string();
    EXPECT_EQ(std::string(GetPfad(kPfadProgramm)), benutzer);
    EXPECT_EQ(std::string(GetProgramProfileName()), benutzer + "/" + kProfilName);
    EXPECT_EQ(std::string(GetPfad(kPfadSchablonen)), (data / "quillet/STENCIL").string());
    EXPECT_EQ(std::string(GetPfad(kPfadSchriften)), (data / "quillet/FONTS").string());
    // The program's own font went into the user's empty font folder.
    EXPECT_FALSE(fs::is_empty(data / "quillet/FONTS"));
    GetMainFrame()->SendMessage(WM_TIMER, kRahmenTimer, 0);
    EXPECT_TRUE(ZeigtMuster());
    Beende();
    m_app.reset();
    m_profil = benutzer + "/" + kProfilName;
    EXPECT_NE(Profilwert("Einstellungen", "MainWindowSize"), "<fehlt>");
    EXPECT_EQ(Profilwert("Version", "PathName"), (prefix / "bin/quillet").string());
    EXPECT_EQ(Stand(prefix), vorher);
}

}  // namespace
}  // namespace progtest
