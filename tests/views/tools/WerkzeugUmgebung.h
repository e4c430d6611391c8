#pragma once
// The tool tests' surroundings: a program profile of the test's own, every
// process-wide value of the tools and the band as at program start, and a
// design document shown by a fake design view inside a frame with rulers.

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "FakeWerkzeugView.h"
#include "model/WerkzeugZustand.h"
#include "platform/core/Profile.h"
#include "platform/ui/UiState.h"
#include "shell/shell/AutoScrollWerte.h"
#include "views/tools/BSModus.h"

namespace views_test {

class WerkzeugUmgebung : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        ui::ResetForTests();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_ordner = std::filesystem::temp_directory_path() /
                   ("quillet_views_" + std::string(info->name()) + "_" + std::to_string(getpid()));
        std::filesystem::create_directories(m_ordner);
        SetProgramProfileName((m_ordner / "quillet.ini").string().c_str());
        ResetWerkzeugZustand();
        ResetAutoScrollWerte();
        BSModus::ResetKeySettings();
        BSModus::ResetToolRegistry();
        CGummiband::ResetProzessWerte();
        doc.m_bAutoDelete = FALSE;
        rahmen = new FakeRahmen();
        ASSERT_TRUE(rahmen->Erzeuge());
        view = new FakeDesignView();
        ASSERT_TRUE(view->Erzeuge(rahmen, &doc));
    }
    void TearDown() override {
        ::ReleaseCapture();
        // The frame takes its children and itself; each deletes itself.
        rahmen->DestroyWindow();
        ui::ResetForTests();
        ResetWerkzeugZustand();
        BSModus::ResetToolRegistry();
        SetProgramProfileName("");
        std::error_code ignoriert;
        std::filesystem::remove_all(m_ordner, ignoriert);
    }

    CEdit_Doc doc;
    FakeRahmen* rahmen = nullptr;
    FakeDesignView* view = nullptr;
    std::filesystem::path m_ordner;
};

}  // namespace views_test
