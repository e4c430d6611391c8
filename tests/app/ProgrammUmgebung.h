#pragma once
// The program under test: a program folder of its own with its profile, a
// private runtime folder (start lock, instance sockets and the machine
// program's socket), and an application object whose program file lies in
// that folder. Every process-wide state of the shell and the bars is reset
// around each test.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "app/PalettenSaetze.h"
#include "app/ParaBarRegistry.h"
#include "app/ProgrammResourcen.h"
#include "app/QuilletApp.h"
#include "bars/FlyoutToolBar.h"
#include "common/ProgramFolders.h"
#include "controls/BitteWartenFenster.h"
#include "controls/ControlState.h"
#include "document/EditDoc.h"
#include "document/schablone/SchablonenPara.h"
#include "model/EingabeView.h"
#include "model/ProgrammHilfen.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/app/Accelerator.h"
#include "shell/welcome/VersionTexts.h"
#include "views/ActiveView.h"
#include "views/edit/EditView.h"
#include "views/tablet/Tablett.h"

namespace progtest {

// An application object whose program file lies in the test's folder.
class TestApp : public CQuilletApp {
public:
    explicit TestApp(std::string programFile) : m_programFile(std::move(programFile)) {}
    CString GetProgrammdatei() const override { return CString(m_programFile.c_str()); }

private:
    std::string m_programFile;
};

inline std::string LeseDatei(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
inline void SchreibeDatei(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// An empty design file; with a layout type >= 0 a template design.
inline bool SchreibeLeeresMuster(const std::string& path, int layoutTyp = -1) {
    CEdit_Doc doc;
    doc.m_bAutoDelete = FALSE;
    if (!doc.OnNewDocument()) {
        return false;
    }
    if (layoutTyp >= 0) {
        CSchablonenPara schablone;
        schablone.m_nLayoutTyp = layoutTyp;
        doc.SetSchablone(schablone);
    }
    return doc.OnSaveDocument(path.c_str()) != FALSE;
}

inline void ResetShellState() {
    ResetControlStatesForTests();
    ResetFlyoutToolBarForTests();
    ResetPopupToolBarForTests();
    ResetBasisToolBarForTests();
    ResetParaBarRegistry();
    ResetZoomSatz();
    ResetMaschinenFenster();
    ResetProgramVersionText();
    ResetTablett();
    SetActiveVuqViewLookup(nullptr);
    CBitteWartenAnzeige::Uninstall();
    SetProgramProfileName(nullptr);
    ResetPfade();
    // The program's minimum stitch is read from the profile once; each test
    // has a profile of its own.
    ResetMinimalerStich();
}

// The keys of an accelerator resource (a design window's: IDR_MUSTER).
inline std::vector<ACCEL> Tastenliste(UINT id) {
    HACCEL tabelle = ::LoadAccelerators(nullptr, MAKEINTRESOURCE(id));
    if (tabelle == nullptr) {
        return {};
    }
    std::vector<ACCEL> tasten(size_t(::CopyAcceleratorTable(tabelle, nullptr, 0)));
    ::CopyAcceleratorTable(tabelle, tasten.data(), int(tasten.size()));
    ::DestroyAcceleratorTable(tabelle);
    return tasten;
}

class ProgrammUmgebung : public ::testing::Test {
protected:
    void SetUp() override {
        // The file chooser makes the chosen file's folder the working
        // folder; the test's folder goes at its end, so the working folder
        // is put back then (a deleted one left by a test before is replaced).
        std::error_code ordnerFehler;
        m_arbeitsordner = std::filesystem::current_path(ordnerFehler);
        if (ordnerFehler) {
            m_arbeitsordner = std::filesystem::temp_directory_path();
            std::filesystem::current_path(m_arbeitsordner, ordnerFehler);
        }
        TestApplication();
        ui::ResetForTests();
        ui::TakeModalFailures();
        ResetShellState();
        // Short: the sockets in the runtime folder must fit a socket address.
        static int s_nummer = 0;
        m_root = std::filesystem::temp_directory_path() /
                 ("qp" + std::to_string(::getpid()) + "_" + std::to_string(++s_nummer));
        std::filesystem::remove_all(m_root);
        m_folder = m_root / "programm";
        m_runtime = m_root / "laufzeit";
        std::filesystem::create_directories(m_folder);
        std::filesystem::create_directories(m_runtime);
        ::chmod(m_runtime.c_str(), 0700);
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        m_oldRuntime = old != nullptr ? old : "";
        ::setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
        m_profil = Pfad(kProfilName);
    }
    void TearDown() override {
        m_app.reset();
        ui::ResetForTests();
        ui::SetModalHook(nullptr);
        for (const std::string& failure : ui::TakeModalFailures()) {
            ADD_FAILURE() << "modal: " << failure;
        }
        ResetShellState();
        CBasisToolBar::SetLargeButtons(false);
        if (m_oldRuntime.empty()) {
            ::unsetenv("XDG_RUNTIME_DIR");
        } else {
            ::setenv("XDG_RUNTIME_DIR", m_oldRuntime.c_str(), 1);
        }
        std::error_code ordnerFehler;
        std::filesystem::current_path(m_arbeitsordner, ordnerFehler);
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        std::filesystem::remove_all(m_root);
    }

    std::string Pfad(const std::string& name) const { return (m_folder / name).string(); }
    void SchreibeProfil(const std::string& text = "") { SchreibeDatei(m_profil, text); }

    // A new application object (the previous one goes first).
    TestApp& NeueApp() {
        m_app.reset();
        m_app = std::make_unique<TestApp>(Pfad("quillet"));
        return *m_app;
    }
    // The start of a fresh application object; the main frame when it started.
    CMainFrame* Starte() {
        if (!NeueApp().InitInstance()) {
            return nullptr;
        }
        return GetMainFrame();
    }
    // The program started without the picture question at a new design,
    // with a new design open: its view, or null.
    CEdit_View* StarteMitNeuemMuster(const std::string& profil = "") {
        SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n" + profil);
        if (Starte() == nullptr || m_app->CreateNewDocument(kNeuesMuster) == nullptr) {
            return nullptr;
        }
        return GetActiveEditView();
    }
    // The frame closed as the user closes it, then the program's exit.
    void Beende() {
        if (CMainFrame* frame = GetMainFrame()) {
            frame->SendMessage(WM_CLOSE, 0, 0);
        }
        if (m_app) {
            m_app->ExitInstance();
        }
    }
    std::string Profilwert(const char* section, const char* key) const {
        char buffer[512] = {};
        GetPrivateProfileString(section, key, "<fehlt>", buffer, sizeof(buffer), m_profil.c_str());
        return buffer;
    }

    std::filesystem::path m_arbeitsordner;
    std::filesystem::path m_root;
    std::filesystem::path m_folder;
    std::filesystem::path m_runtime;
    std::string m_oldRuntime;
    std::string m_profil;
    std::unique_ptr<TestApp> m_app;
};

}  // namespace progtest
