#pragma once
// A small multi-document program for the tests of the application layer:
// resources (strings, menus, accelerators), a design document that
// serialises one text, a view, child and main frames and the application,
// each logging the commands it handles.

#include "../UiTestSupport.h"
#include "platform/core/Archive.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/app/Accelerator.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/docview/DocTemplate.h"
#include "platform/ui/docview/Document.h"
#include "platform/ui/docview/ScrollView.h"

#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

namespace apptest {

// Resource ids: the main frame, the design template and the font template.
constexpr UINT kMainId = 2;
constexpr UINT kDesignId = 7;
constexpr UINT kFontId = 10;

// Commands and where their handlers are.
constexpr UINT kUndo = 32779;         // view (Ctrl+U in the design template's table)
constexpr UINT kDocOnly = 40100;
constexpr UINT kViewAndFrame = 40101;
constexpr UINT kAppOnly = 40102;
constexpr UINT kNobody = 40103;
constexpr UINT kChildOnly = 40104;
constexpr UINT kTemplateOnly = 40105;
constexpr UINT kFirstToParamBar = 40106;  // view has one, the frame's OnCmdMsg takes it first
constexpr UINT kChecked = 40107;          // view: update handler checks it
constexpr UINT kF7 = 40051;               // main frame (F7 in the frame's table)

std::vector<std::string>& Log();

// Enters the resources into the program's module.
void AddResources();

class DesignDoc : public CDocument {
    DECLARE_DYNCREATE(DesignDoc)
    DECLARE_MESSAGE_MAP()
public:
    CString m_text;
    void Serialize(CArchive& ar) override;
    void DeleteContents() override { m_text.Empty(); }

protected:
    void OnDocOnly() { Log().push_back("doc"); }
};

class DesignView : public CView {
    DECLARE_DYNCREATE(DesignView)
    DECLARE_MESSAGE_MAP()
public:
    std::vector<UINT> keys;
    int updates = 0;
    void OnDraw(CDC*) override {}
    void OnUpdate(CView*, LPARAM, CObject*) override { ++updates; }

protected:
    void OnUndo() { Log().push_back("view-undo"); }
    void OnViewAndFrame() { Log().push_back("view"); }
    void OnFirstToParamBar() { Log().push_back("view-param"); }
    void OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    void OnChecked() { Log().push_back("view-checked"); }
    void OnKeyDown(UINT nChar, UINT, UINT) { keys.push_back(nChar); }
};

class DesignChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(DesignChild)
    DECLARE_MESSAGE_MAP()

protected:
    void OnChildOnly() { Log().push_back("child"); }
};

class MainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(MainFrame)
    DECLARE_MESSAGE_MAP()
public:
    // Every command is offered here first, as to a parameter bar.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

protected:
    void OnViewAndFrame() { Log().push_back("frame"); }
    void OnF7() { Log().push_back("frame-f7"); }
};

class DesignTemplate : public CMultiDocTemplate {
    DECLARE_MESSAGE_MAP()
public:
    DesignTemplate();

protected:
    void OnTemplateOnly() { Log().push_back("template"); }
};

// Recognises a font file by any extension of its list (".TFont;.RFont").
class FontTemplate : public CMultiDocTemplate {
public:
    FontTemplate();
    Confidence MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch) override;
};

class TestApp : public CWinApp {
    DECLARE_MESSAGE_MAP()
public:
    std::vector<LONG> idleCounts;
    std::function<BOOL(LONG)> onIdle;
    BOOL OnIdle(LONG lCount) override;

protected:
    void OnAppOnly() { Log().push_back("app"); }
};

// A fixture with the resources, an application with both templates and
// its main frame, and a folder for files.
class AppTest : public UiTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes a design file holding the text through the document's Serialize.
    std::string WriteDesign(const std::string& name, const char* text);
    // The update state of a command as the main frame's routing answers it.
    CTestCmdUI UpdateState(UINT id);

    std::unique_ptr<TestApp> m_app;
    MainFrame* m_main = nullptr;
    DesignTemplate* m_design = nullptr;
    FontTemplate* m_font = nullptr;
    std::filesystem::path m_folder;
};

}  // namespace apptest
