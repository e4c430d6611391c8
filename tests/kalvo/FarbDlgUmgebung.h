#pragma once
// The colour dialogs' test surroundings: windows as in every dialog test,
// and the library pointed at a temporary folder of the test's own.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "../platform/ui/dialogs/DialogTestSupport.h"
#include "kalvo/frame/KalvoApp.h"
#include "platform/gdi/Resources.h"

namespace muster_test {

class FarbDlgUmgebung : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_ordner = std::filesystem::temp_directory_path() /
                   ("quillet_farbdlg_" + std::to_string(::getpid()) + "_" + info->name());
        std::filesystem::remove_all(m_ordner);
        std::filesystem::create_directories(m_ordner / "Farbtabellen");
        KalvoApp().SetOrdner(m_ordner.string().c_str());
    }
    void TearDown() override {
        DialogTest::TearDown();
        gdi::ResetResourceModule();
        std::filesystem::remove_all(m_ordner);
    }
    std::string Pfad(const char* name) const { return (m_ordner / name).string(); }

    std::filesystem::path m_ordner;
};

}  // namespace muster_test
