#pragma once
// The design view tests' surroundings: a program profile of the test's own,
// a frame to hold the views, and reading the pixels a window shows.

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Profile.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UiState.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/app/FrameWnd.h"
#include "views/edit/EditViewVorgaben.h"

namespace views_test {

class AnsichtUmgebung : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        ui::ResetForTests();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_ordner = std::filesystem::temp_directory_path() /
                   ("quillet_ansicht_" + std::string(info->name()) + "_" + std::to_string(getpid()));
        std::filesystem::create_directories(m_ordner);
        SetProgramProfileName((m_ordner / "quillet.ini").string().c_str());
        // Several tests share a process: the design views' defaults that a
        // test writes go back as they were in TearDown.
        m_vorgabe = GetEditAnsichtVorgaben().Lesen();
        rahmen = new CFrameWnd();
        ASSERT_TRUE(rahmen->CreateEx(0, nullptr, "Rahmen", WS_OVERLAPPEDWINDOW, 0, 0, 900, 700,
                                     nullptr, 0));
    }
    void TearDown() override {
        ::ReleaseCapture();
        rahmen->DestroyWindow();
        ui::ResetForTests();
        GetEditAnsichtVorgaben().Schreiben(m_vorgabe);
        SetProgramProfileName("");
        std::error_code ignoriert;
        std::filesystem::remove_all(m_ordner, ignoriert);
    }

    CFrameWnd* rahmen = nullptr;
    std::filesystem::path m_ordner;
    EditAnsichtVorgabe m_vorgabe;
};

// The colour a window shows at a client point.
inline COLORREF ClientPixel(CWnd& wnd, int x, int y) {
    const QImage* buffer = ui::BackBuffer(wnd.m_hWnd);
    const QRect client = ui::Lookup(wnd.m_hWnd)->ClientRect();
    const QRgb p = buffer->pixel(client.left() + x, client.top() + y);
    return RGB(BYTE(qRed(p)), BYTE(qGreen(p)), BYTE(qBlue(p)));
}

}  // namespace views_test
