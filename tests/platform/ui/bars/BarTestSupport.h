#pragma once
// A frame with docking for the bar tests: update handlers for a few
// commands, the idle prompt replaced like a program's frame does, and the
// resources (command strings, indicator strings) the bars read.

#include "../UiTestSupport.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/bars/ControlBar.h"
#include "platform/ui/bars/DockState.h"
#include "platform/ui/bars/StatusBar.h"
#include "platform/ui/bars/ToolBar.h"

namespace bartest {

constexpr UINT kOpen = 32769;     // disabled by its update handler
constexpr UINT kNew = 32768;      // has a command handler only
constexpr UINT kFilm = 32958;     // checked by its update handler
constexpr UINT kCursorPane = 4;   // "X: -0000.0 Y: -0000.0"
constexpr const char* kToolPrompt = "Mauswerkzeug";

// The main tool bar's buttons, 0 for separators.
inline const UINT kMainButtons[27] = {32768, 32769, 32771, 32793, 32772, 32927, 0,     33024, 32774,
                                      0,     32779, 33146, 32776, 32775, 32777, 0,     32795, 33161,
                                      33002, 0,     32958, 0,     32845, 0,     57669, 0,     33215};

inline void AddBarResources() {
    static const StringResource strings[] = {
        {kOpen, "\xD6" "ffnet ein Muster\n\xD6" "ffnen"},
        {kNew, "Neues Muster\nNeu"},
        {AFX_IDS_IDLEMESSAGE, "F\xFCr Hilfe F1 dr\xFC" "cken\n"},
        {6, "1999.1 x 1999.1 mm #99999999"},
        {5, "Z: 00.00 "},
        {kCursorPane, "X: -0000.0 Y: -0000.0"},
    };
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), strings, std::size(strings));
}

class BarFrame : public CFrameWnd {
    DECLARE_MESSAGE_MAP()
public:
    std::vector<UINT> commands;
    CString cursorText = "X: 1.0 Y: 2.0";

protected:
    void OnNew() { commands.push_back(kNew); }
    void OnUpdateOpen(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnUpdateFilm(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    void OnUpdateCursor(CCmdUI* pCmdUI) { pCmdUI->SetText(cursorText); }
    // The idle prompt gives way to the current tool's, as the program's frame does it.
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam) {
        if (wParam == AFX_IDS_IDLEMESSAGE && lParam == 0) {
            return CFrameWnd::OnSetMessageString(0, reinterpret_cast<LPARAM>(kToolPrompt));
        }
        return CFrameWnd::OnSetMessageString(wParam, lParam);
    }
};


class BarTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AddBarResources();
        m_frame = NewFrame();
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override {
        if (IsWindow(m_frameHandle)) {
            m_frame->DestroyWindow();
        }
        UiTest::TearDown();
    }
    // A visible frame with dock bars on all sides; it deletes itself with its window.
    BarFrame* NewFrame() {
        auto* frame = new BarFrame;
        if (!frame->CreateEx(0, nullptr, "Rahmen", WS_POPUP | WS_VISIBLE, 20, 20, 800, 600, nullptr, 0)) {
            return nullptr;
        }
        frame->EnableDocking(CBRS_ALIGN_ANY);
        m_frameHandle = frame->m_hWnd;
        return frame;
    }
    // A docking tool bar with the buttons, 8-pixel separators and the bar styles 0x35.
    static bool MakeToolBar(CToolBar& bar, CFrameWnd* frame, UINT id, const UINT* ids, int count) {
        if (!bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, id)) {
            return false;
        }
        bar.SetSizes(CSize(23, 22), CSize(16, 15));
        bar.SetButtons(ids, count);
        for (int i = 0; i < count; ++i) {
            if (ids[i] == 0) {
                bar.SetButtonInfo(i, 0, TBBS_SEPARATOR, 8);
            }
        }
        bar.SetBarStyle(bar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_FLOATING);
        bar.m_nMRUWidth = 15000;
        bar.EnableDocking(CBRS_ALIGN_ANY);
        frame->DockControlBar(&bar);
        return true;
    }
    static CRect ItemRect(const CToolBar& bar, int index) {
        CRect rect;
        bar.GetItemRect(index, &rect);
        return rect;
    }
    static CRect WindowRect(const CWnd& wnd) {
        CRect rect;
        wnd.GetWindowRect(&rect);
        return rect;
    }
    BarFrame* m_frame = nullptr;
    HWND m_frameHandle = nullptr;
};

}  // namespace bartest
