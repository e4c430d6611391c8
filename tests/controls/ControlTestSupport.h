#pragma once
// Control tests: the layer's window fixture with the kit's resources and
// process-wide states reset around every test, a parent window that logs
// the private messages its controls send, and a main window.

#include "../platform/ui/dialogs/DialogTestSupport.h"

#include "controls/ControlResources.h"
#include "controls/ControlState.h"

#include <vector>

// One private message as the parent saw it.
struct Notice {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Notice&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Notice& n) {
    return out << "{" << n.message << ", " << n.wParam << ", " << n.lParam << "}";
}

// A window that records the controls' private messages (1100 to 1199).
class NoticeWnd : public CWnd {
public:
    std::vector<Notice> notices;
    std::vector<WPARAM> commands;  // WM_COMMAND
    // Called inside the handling of a notice (a parent reacting).
    std::function<void(const Notice&)> react;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message >= 1100 && message < 1200) {
            notices.push_back({message, wParam, lParam});
            if (react) {
                react(notices.back());
            }
            return 0;
        }
        if (message == WM_COMMAND) {
            commands.push_back(wParam);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class ControlTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ResetControlStatesForTests();
        AddControlResources();
    }
    void TearDown() override {
        ResetControlStatesForTests();
        DialogTest::TearDown();
    }

    // A visible top-level window made the application's main window.
    void MakeMainWindow(CWnd& wnd) {
        ASSERT_TRUE(CreateTopLevel(wnd, 100, 100, 400, 300, WS_OVERLAPPEDWINDOW));
        ui::SetMainWindow(wnd.m_hWnd);
    }
};
