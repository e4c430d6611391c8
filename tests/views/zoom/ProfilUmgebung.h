#pragma once
// A test's own temporary program profile; the shared zoom values start as
// at program start.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Profile.h"
#include "views/zoom/ZoomWerte.h"

class ProfilUmgebung : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_profil = (std::filesystem::temp_directory_path() /
                    ("quillet_views_" + std::to_string(::getpid()) + "_" + info->test_suite_name() +
                     "_" + info->name() + ".ini"))
                       .string();
        std::ofstream(m_profil).close();
        SetProgramProfileName(m_profil.c_str());
        zoomwerte::Reset();
    }
    void TearDown() override {
        zoomwerte::Reset();
        SetProgramProfileName(nullptr);
        std::filesystem::remove(m_profil);
    }

    std::string m_profil;
};
