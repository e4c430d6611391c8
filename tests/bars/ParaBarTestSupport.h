#pragma once
// Bar tests: an application whose main window is a frame with dock bars on
// every side, which records the commands that reach it, the mouse presses
// it gets and the update answers it gives; bitmap strips drawn here; every
// process-wide state of the bars reset around each test.

#include "../platform/ui/UiTestSupport.h"

#include "bars/BasisToolBar.h"
#include "bars/DockToolBar.h"
#include "bars/FlyoutToolBar.h"
#include "controls/ControlState.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/app/WinApp.h"

#include <QTest>

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace bartest {

// One WM_COMMAND as the main window got it.
struct Command {
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Command&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Command& c) {
    return out << "{id " << LOWORD(c.wParam) << ", code " << HIWORD(c.wParam) << ", " << c.lParam
               << "}";
}

// Commands the frame handles, and one it disables while asked to.
constexpr UINT kFirstCommand = 41000;
constexpr UINT kLastCommand = 41099;
constexpr UINT kSwitched = 41050;

class MainFrame : public CFrameWnd {
    DECLARE_MESSAGE_MAP()
public:
    std::vector<Command> commands;  // every WM_COMMAND
    std::vector<UINT> handled;      // the commands its handler ran
    std::vector<CPoint> presses;    // WM_LBUTTONDOWN, client points
    bool switchedEnabled = true;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND) {
            commands.push_back({wParam, lParam});
        } else if (message == WM_LBUTTONDOWN) {
            presses.emplace_back(short(LOWORD(DWORD(lParam))), short(HIWORD(DWORD(lParam))));
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    void OnCommandRange(UINT id) { handled.push_back(id); }
    void OnUpdateSwitched(CCmdUI* pCmdUI) { pCmdUI->Enable(switchedEnabled); }
};

inline void ResetBarStates() {
    ResetControlStatesForTests();
    ResetFlyoutToolBarForTests();
    ResetPopupToolBarForTests();
    ResetBasisToolBarForTests();
}

// The colour of a strip's pixel: image index, column and row in it.
using StripPixel = std::function<COLORREF(int image, int x, int y)>;

// Glyphs on the resources' grey: image i a frame of colour (i, 0, 200 - i).
inline COLORREF DefaultGlyph(int image, int x, int y) {
    const bool edge = x == 2 || x == 13 || y == 2 || y == 12;
    const bool inside = x >= 2 && x <= 13 && y >= 2 && y <= 12;
    return inside && edge ? RGB(BYTE(image), 0, BYTE(200 - image)) : RGB(192, 192, 192);
}

// A 32-bit top-down packed DIB of images 16 wide side by side.
inline std::vector<uint8_t> StripDib(int images, int rows, const StripPixel& pixel) {
    const int width = images * 16;
    std::vector<uint8_t> dib(40 + size_t(width) * size_t(rows) * 4, 0);
    const BITMAPINFOHEADER header{40, width, -rows, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::memcpy(dib.data(), &header, 40);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF c = pixel(x / 16, x % 16, y);
            uint8_t* p = dib.data() + 40 + (size_t(y) * size_t(width) + size_t(x)) * 4;
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
        }
    }
    return dib;
}

inline bool AddStrip(UINT id, int images, int rows = 15, const StripPixel& pixel = DefaultGlyph) {
    const std::vector<uint8_t> dib = StripDib(images, rows, pixel);
    return gdi::AddBitmapResource(gdi::ModuleHandle(gdi::kProgramModule), id, dib.data(),
                                  dib.size()) != FALSE;
}

// The colour of a pixel of a bitmap.
inline COLORREF PixelOf(CBitmap& bitmap, int x, int y) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    const COLORREF c = dc.GetPixel(x, y);
    dc.SelectObject(old);
    return c;
}

inline CRect WindowRectOf(const CWnd& wnd) {
    CRect rect;
    wnd.GetWindowRect(&rect);
    return rect;
}

inline CRect ItemRectOf(const CToolBar& bar, int index) {
    CRect rect;
    bar.GetItemRect(index, &rect);
    return rect;
}

class ParaBarTest : public UiTest {
public:
    // The 84-image strip every test has.
    static constexpr UINT kStripId = 9700;

protected:
    static constexpr UINT kStrip = kStripId;

    void SetUp() override {
        UiTest::SetUp();
        ResetBarStates();
        m_app = std::make_unique<CWinApp>("Quillet");
        m_frame = new MainFrame;
        ASSERT_TRUE(m_frame->CreateEx(0, nullptr, "Rahmen", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20,
                                      20, 760, 480, nullptr, 0));
        m_frame->EnableDocking(CBRS_ALIGN_ANY);
        m_frameHandle = m_frame->m_hWnd;
        m_app->m_pMainWnd = m_frame;
        ui::SetMainWindow(m_frame->m_hWnd);
        ASSERT_TRUE(AddStrip(kStrip, 84));
    }
    void TearDown() override {
        m_app->m_pMainWnd = nullptr;
        if (IsWindow(m_frameHandle)) {
            m_frame->DestroyWindow();
        }
        ResetBarStates();
        m_app.reset();
        UiTest::TearDown();
    }
    // The idle update pass of one bar.
    static void Idle(CWnd& bar) { bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0); }
    // The commands the main window got with a notification code.
    std::vector<Command> Notifications() const {
        std::vector<Command> kept;
        for (const Command& c : m_frame->commands) {
            if (HIWORD(c.wParam) != 0) {
                kept.push_back(c);
            }
        }
        return kept;
    }
    // The desktop: every monitor together.
    static CRect Desktop() {
        const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
        const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
        return CRect(left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                     top + GetSystemMetrics(SM_CYVIRTUALSCREEN));
    }

    std::unique_ptr<CWinApp> m_app;
    MainFrame* m_frame = nullptr;
    HWND m_frameHandle = nullptr;
};

}  // namespace bartest
