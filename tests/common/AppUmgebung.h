/*
 * Gives each test a fresh temporary folder to act as the program folder, with an empty profile in
 * it. SetUp makes the folder, writes the profile and names it to the program before it points the
 * program path there; TearDown resets that shared state before it deletes the folder. A derived
 * fixture calls this SetUp first and this TearDown last, because its own files lie in m_folder.
 */
#pragma once
// A test's own program folder with the profile "VezEzerevu8.ini": the
// process-wide state of the program shell starts as at program start.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "common/ProgramFolders.h"
#include "platform/core/Profile.h"

class AppUmgebung : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = std::filesystem::temp_directory_path() /
                   ("quillet_app_" + std::to_string(::getpid()) + "_" + info->test_suite_name() +
                    "_" + info->name());
        // An earlier run with the same process number may have left files here.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        m_profil = Pfad("VezEzerevu8.ini");
        SchreibeDatei(m_profil, "");
        SetProgramProfileName(m_profil.c_str());
        ResetPfade();
        SetPfad(kPfadProgramm, m_folder.string().c_str());
    }
    void TearDown() override {
        SetProgramProfileName(nullptr);
        ResetPfade();
        std::filesystem::remove_all(m_folder);
    }

    std::string Pfad(const std::string& name) const { return (m_folder / name).string(); }

    static std::string LeseDatei(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void SchreibeDatei(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::filesystem::path m_folder;
    std::string m_profil;
};
