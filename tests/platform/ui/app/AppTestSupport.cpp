/*
 * Builds the small program that the application tests run against. The message maps connect each
 * command to a handler that appends a word to the shared Log, so a test can read which object took
 * a command. AppTest::SetUp enters the resources first, because the templates and the main frame
 * look up their strings, menus and accelerators by id, and TearDown closes documents before the
 * frame and the application go.
 */
#include "AppTestSupport.h"

#include "platform/ui/MessageBox.h"

#include <cstring>
#include <fstream>
#include <strings.h>
#include <unistd.h>

namespace apptest {

// The runtime class entries let a template create its document, child frame and view itself; the
// template constructors below name them through RUNTIME_CLASS.
IMPLEMENT_DYNCREATE(DesignDoc, CDocument)
IMPLEMENT_DYNCREATE(DesignView, CView)
IMPLEMENT_DYNCREATE(DesignChild, CMDIChildWnd)
IMPLEMENT_DYNCREATE(MainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(DesignDoc, CDocument)
    ON_COMMAND(kDocOnly, &DesignDoc::OnDocOnly)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(DesignView, CView)
    ON_COMMAND(kUndo, &DesignView::OnUndo)
    ON_COMMAND(kViewAndFrame, &DesignView::OnViewAndFrame)
    ON_COMMAND(kFirstToParamBar, &DesignView::OnFirstToParamBar)
    ON_COMMAND(kChecked, &DesignView::OnChecked)
    ON_UPDATE_COMMAND_UI(kChecked, &DesignView::OnUpdateChecked)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(DesignChild, CMDIChildWnd)
    ON_COMMAND(kChildOnly, &DesignChild::OnChildOnly)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(MainFrame, CMDIFrameWnd)
    ON_COMMAND(kViewAndFrame, &MainFrame::OnViewAndFrame)
    ON_COMMAND(kF7, &MainFrame::OnF7)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(DesignTemplate, CMultiDocTemplate)
    ON_COMMAND(kTemplateOnly, &DesignTemplate::OnTemplateOnly)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(TestApp, CWinApp)
    ON_COMMAND(kAppOnly, &TestApp::OnAppOnly)
END_MESSAGE_MAP()

std::vector<std::string>& Log() {
    // One list for the whole process, created on first use. It outlives a test, which is why SetUp
    // clears it.
    static std::vector<std::string> log;
    return log;
}

void AddResources() {
    const HINSTANCE module = gdi::ModuleHandle(gdi::kProgramModule);
    // Template strings are fields separated by newlines: the second is the document name, the
    // fifth the extension list. Both end after the sixth, so asking for regFileTypeName, the
    // seventh, fails.
    static const StringResource strings[] = {
        {kMainId, "Vuq Quillet"},
        {kDesignId, "\nMuster\n\n\n.NC\n"},
        {kFontId, "\nAlphabetEdit\n\n\n.TFont;.RFont\n"},
    };
    gdi::AddStringResources(module, strings, std::size(strings));
    static const MenuResourceItem mainMenu[] = {
        {"&Datei > &Neu\tStrg+N", 32768},
        {"&Datei > -", 0},
        {"&Datei > &Beenden", 32786},
    };
    ui::AddMenuResource(module, kMainId, mainMenu, std::size(mainMenu));
    // The literals are split after \xFC because the following c or f would otherwise be read as
    // another hex digit of the escape.
    static const MenuResourceItem designMenu[] = {
        {"&Datei > &Neu\tStrg+N", 32768},
        {"&Bearbeiten > &R\xFC" "ckg\xE4ngig\tStrg+U", kUndo},
        {"&Bearbeiten > -", 0},
        {"&Bearbeiten > Gepr\xFC" "ft", kChecked},
        {"&Bearbeiten > Niemand", kNobody},
        {"&Anzeigen > Neu&zeichnen\tStrg+Z", 40060},
        {"&Fenster > &Neues Fenster", ID_WINDOW_NEW},
    };
    ui::AddMenuResource(module, kDesignId, designMenu, std::size(designMenu));
    static const ACCEL frameKeys[] = {
        {FVIRTKEY, WORD(VK_F1 + 6), WORD(kF7)},
        {FVIRTKEY, WORD(VK_F1 + 7), 40052},
        {FVIRTKEY, WORD(VK_F1 + 8), 40053},
    };
    ui::AddAcceleratorResource(module, kMainId, frameKeys, std::size(frameKeys));
    static const ACCEL designKeys[] = {
        {FVIRTKEY | FCONTROL, WORD('U'), WORD(kUndo)},
        {FVIRTKEY | FCONTROL | FSHIFT, WORD('U'), 33146},
    };
    ui::AddAcceleratorResource(module, kDesignId, designKeys, std::size(designKeys));
}

void DesignDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_text;
    } else {
        ar >> m_text;
    }
}

BOOL MainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    // Taken before the normal routing, so the view's own handler for this command is not reached.
    // A non-null pHandlerInfo only asks whether a handler exists; the answer is TRUE, but nothing
    // is logged.
    if (nID == kFirstToParamBar && nCode == CN_COMMAND) {
        if (pHandlerInfo == nullptr) {
            Log().push_back("param-bar");
        }
        return TRUE;
    }
    return CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

DesignTemplate::DesignTemplate()
    : CMultiDocTemplate(kDesignId, RUNTIME_CLASS(DesignDoc), RUNTIME_CLASS(DesignChild),
                        RUNTIME_CLASS(DesignView)) {}

FontTemplate::FontTemplate()
    : CMultiDocTemplate(kFontId, RUNTIME_CLASS(DesignDoc), RUNTIME_CLASS(DesignChild),
                        RUNTIME_CLASS(DesignView)) {}

CDocTemplate::Confidence FontTemplate::MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch) {
    const Confidence base = CMultiDocTemplate::MatchDocType(lpszPathName, rpDocMatch);
    // An open document wins over any comparison of extensions.
    if (base == yesAlreadyOpen) {
        return base;
    }
    CString list;
    GetDocString(list, filterExt);
    const char* dot = std::strrchr(lpszPathName, '.');
    // For ".TFont;.RFont" the pieces run from 0 to 6 and from 7 to 13; start then becomes 14, past
    // the length, and the loop ends. A path without a dot skips the loop and is foreign.
    for (int start = 0; dot != nullptr && start <= list.GetLength();) {
        int end = list.Find(';', start);
        if (end < 0) {
            end = list.GetLength();
        }
        if (strcasecmp(list.Mid(start, end - start), dot) == 0) {
            return yesAttemptNative;
        }
        start = end + 1;
    }
    return yesAttemptForeign;
}

BOOL TestApp::OnIdle(LONG lCount) {
    idleCounts.push_back(lCount);
    // A set onIdle replaces the base class's idle work instead of adding to it.
    return onIdle ? onIdle(lCount) : CWinApp::OnIdle(lCount);
}

void AppTest::SetUp() {
    UiTest::SetUp();
    ui::ResetMenus();
    ui::ResetAccelerators();
    gdi::ResetResourceModule();
    AddResources();
    Log().clear();
    // Process id and test name keep the folders of tests running side by side apart.
    m_folder = std::filesystem::temp_directory_path() /
               ("quillet_app_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder);
    m_app = std::make_unique<TestApp>();
    m_app->SetProfileName((m_folder / "test.ini").c_str());
    m_design = new DesignTemplate;
    m_font = new FontTemplate;
    // The order matters: with equal confidence the template added first gets the file.
    m_app->AddDocTemplate(m_design);
    m_app->AddDocTemplate(m_font);
    m_main = new MainFrame;
    ASSERT_TRUE(m_main->LoadFrame(kMainId, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    m_app->m_pMainWnd = m_main;
    m_main->ShowWindow(SW_SHOW);
}

void AppTest::TearDown() {
    if (m_app) {
        m_app->CloseAllDocuments(TRUE);
    }
    // Asks for the current main window instead of using m_main, since a test may already have
    // closed the frame.
    if (IsWindow(SafeHwnd(AfxGetMainWnd()))) {
        AfxGetMainWnd()->DestroyWindow();
    }
    ui::ResetQueue();  // the main frame's quit message
    m_app.reset();
    SetProgramProfileName(nullptr);
    std::filesystem::remove_all(m_folder);
    ui::ResetMenus();
    ui::ResetAccelerators();
    UiTest::TearDown();
}

std::string AppTest::WriteDesign(const std::string& name, const char* text) {
    const std::string path = (m_folder / name).string();
    DesignDoc doc;
    // The document lives on the stack, so the framework must not delete it.
    doc.m_bAutoDelete = FALSE;
    doc.m_text = text;
    EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
    return path;
}

CTestCmdUI AppTest::UpdateState(UINT id) {
    CTestCmdUI state;
    state.m_nID = id;
    // TRUE disables the command when the routing finds no handler for it.
    state.DoUpdate(m_main, TRUE);
    return state;
}

}  // namespace apptest
