#pragma once
// Tests of dialogs that talk to the main window: a recording main window
// made the application's, a profile of the test's own and, on request, a
// fake screen of two monitors side by side (the primary with a panel at its
// bottom).

#include "ControlTestSupport.h"

#include "platform/core/Profile.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/controls/ListBox.h"

#include <QTemporaryDir>
#include <memory>

// Whether the item of a list box is selected.
inline bool ListeGewaehlt(HWND liste, int index) {
    auto* box = dynamic_cast<CListBox*>(CWnd::FromHandlePermanent(liste));
    return box != nullptr && box->GetSel(index) > 0;
}

class HauptfensterTest : public ControlTest {
protected:
    // Primary 1280 x 1024 with a 40-pixel panel; the second to its right.
    static constexpr RECT kPrimaer{0, 0, 1280, 1024};
    static constexpr RECT kArbeit{0, 0, 1280, 984};
    static constexpr RECT kZweiter{1280, 0, 2560, 1024};

    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        SetProgramProfileName((dir.path() + "/VezEzerevu8.ini").toUtf8().constData());
        app = std::make_unique<CWinApp>("Quillet");
        MakeMainWindow(main);
        app->m_pMainWnd = &main;
    }
    void TearDown() override {
        app->m_pMainWnd = nullptr;
        main.DestroyWindow();
        app.reset();
        SetProgramProfileName("");
        ControlTest::TearDown();
    }
    static void ZweiMonitore() { SetScreensForTests({{kPrimaer, kArbeit}, {kZweiter, kZweiter}}); }
    static CRect Fenster(const CWnd& wnd) {
        CRect r;
        wnd.GetWindowRect(&r);
        return r;
    }
    static bool Aktiv(HWND item) { return ::IsWindowEnabled(item) != FALSE; }
    static bool Gecheckt(ui::DialogDriver& d, int id) {
        return ::SendMessage(d.Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    QTemporaryDir dir;
    std::unique_ptr<CWinApp> app;
    NoticeWnd main;
};
