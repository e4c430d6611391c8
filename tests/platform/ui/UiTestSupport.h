#pragma once
// Windows in tests: one QApplication for the process, a fixture that leaves
// no window, hook or queued message behind, and a bounded wait so that no
// test can block.

#include "platform/ui/MessageQueue.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/UiState.h"
#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

inline QApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "test_platform_ui";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* made = new QApplication(argc, argv);
        // Tests close windows all the time; Qt's quit on the last one would
        // end whatever nested loop runs when its event arrives.
        QApplication::setQuitOnLastWindowClosed(false);
        return made;
    }();
    return *app;
}

// Runs the event loop until the condition holds or the time is up.
inline bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 2000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Runs what is waiting now, for a short while.
inline void Pump(int milliseconds = 0) {
    QElapsedTimer clock;
    clock.start();
    do {
        ui::PumpMessages();
    } while (clock.elapsed() < milliseconds);
}

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        ui::ResetForTests();
        ui::TakeModalFailures();
    }
    void TearDown() override {
        ui::ResetForTests();
        const std::vector<std::string> failures = ui::TakeModalFailures();
        for (const std::string& failure : failures) {
            ADD_FAILURE() << "modal: " << failure;
        }
    }
};

// A window that logs the messages it gets, as numbers.
class LogWnd : public CWnd {
public:
    std::vector<UINT> log;
    // Messages not worth logging in most tests.
    static bool Noise(UINT message) {
        return message == WM_NCHITTEST || message == WM_SETCURSOR || message == WM_NCPAINT ||
               message == WM_ERASEBKGND || message == WM_PAINT || message == WM_GETTEXT ||
               message == WM_GETTEXTLENGTH || message == WM_WINDOWPOSCHANGED ||
               message == WM_WINDOWPOSCHANGING || message == WM_MOVE || message == WM_SIZE ||
               message == WM_SHOWWINDOW || message == WM_NCCALCSIZE || message == WM_ACTIVATE ||
               message == WM_SETFOCUS || message == WM_KILLFOCUS;
    }
    std::vector<UINT> Logged() const {
        std::vector<UINT> kept;
        for (UINT m : log) {
            if (!Noise(m)) {
                kept.push_back(m);
            }
        }
        return kept;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        log.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A visible top-level window of the given client size at the given place.
inline BOOL CreateTopLevel(CWnd& wnd, int x, int y, int width, int height, DWORD style = WS_POPUP) {
    return wnd.CreateEx(0, nullptr, "test", style | WS_VISIBLE, x, y, width, height, nullptr, 0);
}
