#pragma once
// The design document's test surroundings: a program profile of the test's
// own in a temporary folder, so profile defaults are those of a fresh
// installation unless a test writes keys.

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Profile.h"
#include "platform/ui/ModalHook.h"

class DocumentUmgebung : public ::testing::Test {
protected:
    void SetUp() override {
        // Several tests share a process: unanswered boxes an earlier test
        // left recorded are not this test's.
        ui::TakeModalFailures();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = std::filesystem::temp_directory_path() /
                   ("quillet_document_" + std::to_string(::getpid()) + "_" +
                    info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        m_profil = (m_folder / "Quillet.ini").string();
        SetProgramProfileName(m_profil.c_str());
    }
    void TearDown() override {
        SetProgramProfileName(nullptr);
        std::filesystem::remove_all(m_folder);
    }

    static void SetzeProfil(const char* key, int wert) {
        WriteProfileInt("Einstellungen", key, wert);
    }

    std::filesystem::path m_folder;
    std::string m_profil;
};
