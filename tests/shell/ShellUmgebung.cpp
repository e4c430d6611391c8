#include "ShellUmgebung.h"

#include "platform/gdi/Resources.h"
#include "platform/ui/app/Menu.h"
#include "views/ActiveView.h"

namespace shelltest {

IMPLEMENT_DYNCREATE(TestDoc, CDocument)
IMPLEMENT_DYNCREATE(CTestVuqView, CView)
IMPLEMENT_DYNCREATE(AndereView, CView)
IMPLEMENT_DYNCREATE(TestChild, CMDIChildWnd)
IMPLEMENT_DYNCREATE(TestMain, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(TestMain, CMDIFrameWnd)
    ON_COMMAND(ID_QUICKSTART, &TestMain::OnQuickStart)
END_MESSAGE_MAP()

void ShellUmgebung::SetUp() {
    AppUmgebung::SetUp();
    TestApplication();
    ui::ResetForTests();
    ui::TakeModalFailures();
    ui::ResetMenus();
    gdi::ResetResourceModule();
    const HINSTANCE module = gdi::ModuleHandle(gdi::kProgramModule);
    static const StringResource strings[] = {
        {kMainId, "Quillet"},
        {kDesignId, "\nMuster\n\n\n.NC\n"},
        {kAndereId, "\nAndere\n\n\n.XX\n"},
    };
    gdi::AddStringResources(module, strings, std::size(strings));
    static const MenuResourceItem menu[] = {{"&Datei > &Beenden", 32786}};
    ui::AddMenuResource(module, kMainId, menu, std::size(menu));
    ui::AddMenuResource(module, kDesignId, menu, std::size(menu));
    ui::AddMenuResource(module, kAndereId, menu, std::size(menu));
    SetDesignViewClassForTests("CTestVuqView");
    SetPfad(kPfadSchriften, Pfad("fonts").c_str());

    m_app = std::make_unique<TestBasisApp>();
    m_design = new CMultiDocTemplate(kDesignId, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestChild),
                                     RUNTIME_CLASS(CTestVuqView));
    m_andere = new CMultiDocTemplate(kAndereId, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestChild),
                                     RUNTIME_CLASS(AndereView));
    m_app->AddDocTemplate(m_design);
    m_app->AddDocTemplate(m_andere);
    m_main = new TestMain;
    ASSERT_TRUE(m_main->LoadFrame(kMainId, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    m_app->m_pMainWnd = m_main;
    m_main->ShowWindow(SW_SHOW);
    InstallActiveViewLookup();
}

void ShellUmgebung::TearDown() {
    SetActiveVuqViewLookup(nullptr);
    SetDesignViewClassForTests(nullptr);
    if (m_app) {
        m_app->CloseAllDocuments(TRUE);
    }
    if (IsWindow(SafeHwnd(AfxGetMainWnd()))) {
        AfxGetMainWnd()->DestroyWindow();
    }
    ui::ResetQueue();
    m_app.reset();
    ui::ResetMenus();
    gdi::ResetResourceModule();
    ui::SetModalHook(nullptr);
    EXPECT_TRUE(ui::TakeModalFailures().empty());
    ui::ResetForTests();
    AppUmgebung::TearDown();
}

CView* ShellUmgebung::OeffneView(CMultiDocTemplate* vorlage) {
    CDocument* doc = vorlage->OpenDocumentFile(nullptr);
    if (doc == nullptr) {
        return nullptr;
    }
    CMDIChildWnd* child = m_main->MDIGetActive();
    return child != nullptr ? child->GetActiveView() : nullptr;
}

}  // namespace shelltest
