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

#include <QDir>
#include <QImage>

#include "../../platform_ui/dialogs/DialogTestSupport.h"
#include "dialogs/controls/ControlResources.h"
#include "parameters/ProgramFolders.h"
#include "parameters/sheet/FlaechenParaDlg.h"
#include "pictures/digitizing/KivoResources.h"
#include "pictures/ui/PictureUiResources.h"
#include "platform/core/Profile.h"
#include "platform/ui/controls/ListBox.h"

class KivoTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = std::filesystem::temp_directory_path() /
                   ("quillet_kivo_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" +
                    info->name());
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
    static QString OutputFolder() {
        const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/digitizing";
        QDir().mkpath(folder);
        return folder;
    }
    // Saves a picture of the window; whether it was written.
    static bool Picture(HWND window, const char* name) {
        const QImage image = CWnd::FromHandle(window)->GetWidget()->grab().toImage();
        return !image.isNull() && image.save(OutputFolder() + "/" + name);
    }

    // The entries of a dialog's list box, each followed by ";".
    static CString ListEntries(HWND dialog, int id) {
        auto* list = static_cast<CListBox*>(CWnd::FromHandle(ui::DialogDriver(dialog).Item(id)));
        CString all;
        for (int i = 0; i < list->GetCount(); ++i) {
            CString entry;
            list->GetText(i, entry);
            all += entry + ";";
        }
        return all;
    }

    std::filesystem::path m_folder;
    std::string m_profil;
};
