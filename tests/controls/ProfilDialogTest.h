#pragma once
// Dialog tests on a program profile of their own (an empty temporary file
// per test), and a run of a dialog through one scripted step.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "ControlTestSupport.h"
#include "platform/core/Profile.h"
#include "platform/ui/ModalHook.h"

class ProfilDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        m_profil = (std::filesystem::temp_directory_path() /
                    ("quillet_dialogprofil_" + std::to_string(::getpid()) + ".ini"))
                       .string();
        std::ofstream(m_profil).close();
        SetProgramProfileName(m_profil.c_str());
    }
    void TearDown() override {
        SetProgramProfileName(nullptr);
        std::filesystem::remove(m_profil);
        DialogTest::TearDown();
    }
    // Runs the dialog with one scripted step; its result.
    static INT_PTR Run(CDialog& dlg, const char* caption, std::function<void(ui::DialogDriver&)> act) {
        ui::ModalScript script;
        script.Then(DialogStep(caption, std::move(act)));
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(script.Remaining(), 0u);
        return result;
    }
    // The same for whichever dialog comes up.
    static INT_PTR Run(CDialog& dlg, std::function<void(ui::DialogDriver&)> act) {
        return Run(dlg, "", std::move(act));
    }

    std::string m_profil;
};
