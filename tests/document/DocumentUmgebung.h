#pragma once
// The design document's test surroundings: a program profile of the test's
// own in a temporary folder, so profile defaults are those of a fresh
// installation unless a test writes keys.

#include <unistd.h>

#include <algorithm>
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
        // Parameterised names hold slashes ("Faelle/Suite", "Name/0"): one
        // folder, not a tree whose upper part would stay behind.
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        m_folder = std::filesystem::temp_directory_path() /
                   ("quillet_document_" + std::to_string(::getpid()) + "_" + name);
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
