#pragma once
// A program shell under test: an application object of the base class
// with a fake clock and a stand-in for the machine program, its MDI main
// window, a template of design views and one of other views, in a folder of
// its own with its profile.

#include <memory>
#include <string>
#include <vector>

#include "../common/AppUmgebung.h"
#include "model/FakeView.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/docview/DocTemplate.h"
#include "platform/ui/docview/Document.h"
#include "platform/ui/docview/View.h"
#include "shell/shell/BasisApp.h"

namespace shelltest {

constexpr UINT kMainId = 2;
constexpr UINT kDesignId = 7;
constexpr UINT kAndereId = 8;

class TestDoc : public CDocument {
    DECLARE_DYNCREATE(TestDoc)
};

// Stands for the design views: tested by its class name.
class CTestVuqView : public CView, public FakeView {
    DECLARE_DYNCREATE(CTestVuqView)
public:
    void OnDraw(CDC*) override {}
};

class AndereView : public CView {
    DECLARE_DYNCREATE(AndereView)
public:
    void OnDraw(CDC*) override {}
};

class TestChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(TestChild)
};

class TestMain : public CMDIFrameWnd {
    DECLARE_DYNCREATE(TestMain)
    DECLARE_MESSAGE_MAP()
public:
    int quickStarts = 0;

protected:
    void OnQuickStart() { ++quickStarts; }
};

class TestBasisApp : public CBasisApp {
public:
    void ReloadMenus() override {}
    DWORD ticks = 5000;
    bool maschine = false;

protected:
    DWORD GetTicks() const override { return ticks; }
    bool IsMachineProgramPresent() const override { return maschine; }
};

class ShellUmgebung : public AppUmgebung {
protected:
    void SetUp() override;
    void TearDown() override;
    // Opens a new document of the template; its view.
    CView* OeffneView(CMultiDocTemplate* vorlage);

    std::unique_ptr<TestBasisApp> m_app;
    TestMain* m_main = nullptr;
    CMultiDocTemplate* m_design = nullptr;
    CMultiDocTemplate* m_andere = nullptr;
};

}  // namespace shelltest
