#pragma once
// The digitizing tests' surroundings: the dialog templates entered, a
// program profile and the program folder (where the parameter sets live)
// in a temporary folder of the test's own, and a place for the pictures a
// person looks at (test-output/digitizing).

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../../platform/ui/dialogs/DialogTestSupport.h"
#include "bars/kivo/KivoResources.h"
#include "bars/sheet/FlaechenParaDlg.h"
#include "common/ProgramFolders.h"
#include "controls/ControlResources.h"
#include "controls/bilder/PictureUiResources.h"
#include "platform/core/Profile.h"
#include "support/FensterBild.h"

class KivoTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = std::filesystem::temp_directory_path() /
                   ("quillet_kivo_" + std::to_string(::getpid()) + "_" + info->test_suite_name() +
                    "_" + info->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder / "Programm");
        m_profil = (m_folder / "Quillet.ini").string();
        SetProgramProfileName(m_profil.c_str());
        SetPfad(kPfadProgramm, CString((m_folder / "Programm").string().c_str()));
        AddControlResources();
        AddPictureUiResources();
        AddFlaechenParaResources();
        AddKivoResources();
    }
    void TearDown() override {
        ResetPfade();
        SetProgramProfileName(nullptr);
        std::filesystem::remove_all(m_folder);
        DialogTest::TearDown();
    }

    std::filesystem::path Programm() const { return m_folder / "Programm"; }
    static std::string Lies(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A picture of the window under test-output/digitizing.
    static bool Picture(HWND window, const char* name) {
        return SpeichereFensterBild(window, "digitizing", name);
    }
    static CString ListEntries(HWND dialog, int id) { return ListBoxEintraege(dialog, id); }

    std::filesystem::path m_folder;
    std::string m_profil;
};
