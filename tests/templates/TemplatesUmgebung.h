#pragma once
// The templates' test surroundings: a window fixture with the dialog
// templates entered, a program profile and the frame and stencil data
// folders of the test's own in a temporary folder, and a place for the
// pictures a person looks at (test-output/templates).

#include <unistd.h>

#include <filesystem>
#include <string>

#include <QDir>
#include <QImage>

#include "../platform/ui/dialogs/DialogTestSupport.h"
#include "common/ProgramFolders.h"
#include "controls/ControlResources.h"
#include "model/StichObject.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "platform/core/Profile.h"
#include "platform/ui/controls/ListBox.h"
#include "templates/TemplatesResources.h"

class TemplatesTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = std::filesystem::temp_directory_path() /
                   ("quillet_templates_" + std::to_string(::getpid()) + "_" +
                    info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder / "Rahmendaten");
        std::filesystem::create_directories(m_folder / "Schablonen");
        m_profil = (m_folder / "Quillet.ini").string();
        SetProgramProfileName(m_profil.c_str());
        SetPfad(kPfadRahmen, CString((m_folder / "Rahmendaten").string().c_str()));
        SetPfad(kPfadSchablonen, CString((m_folder / "Schablonen").string().c_str()));
        CStichObject::ResetEinstellungen();
        AddBuchstabeTexte();
        AddControlResources();
        AddTemplatesResources();
    }
    void TearDown() override {
        ResetPfade();
        SetProgramProfileName(nullptr);
        CStichObject::ResetEinstellungen();
        std::filesystem::remove_all(m_folder);
        DialogTest::TearDown();
    }

    static QString OutputFolder() {
        const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/templates";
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
