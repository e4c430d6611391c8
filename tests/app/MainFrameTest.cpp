// The main frame: its bars and panes, the embedded layout beside the
// machine-control program, the stored placement and dock layout, the
// caption, the undo texts and the multi-extension template.

#include "../shell/QemTestPeer.h"
#include "ProgrammUmgebung.h"
#include "app/MultiExtDocTemplate.h"
#include "document/EditDoc.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/bars/DockState.h"
#include "platform/ui/docview/View.h"

namespace progtest {

class TestView : public CView {
    DECLARE_DYNCREATE(TestView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(TestView, CView)

namespace {

class MainFrameTest : public ProgrammUmgebung {
protected:
    CMainFrame* StarteMitProfil(const std::string& profil = "") {
        SchreibeProfil(profil);
        return Starte();
    }
    // A design document in a window of its own (the design views come later).
    CEdit_Doc* OeffneDesign(CMainFrame* frame) {
        auto* vorlage = new CMultiDocTemplate(IDR_MUSTER, RUNTIME_CLASS(CEdit_Doc),
                                              RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(TestView));
        m_app->AddDocTemplate(vorlage);
        auto* doc = dynamic_cast<CEdit_Doc*>(vorlage->OpenDocumentFile(nullptr));
        frame->RecalcLayout();
        return doc;
    }
};

TEST_F(MainFrameTest, TheFrameCarriesItsBarsPalettesAndFivePanes) {
    CMainFrame* frame = StarteMitProfil();
    ASSERT_NE(frame, nullptr);
    CBasisToolBar& tools = frame->GetMainToolBar();
    ASSERT_EQ(tools.GetCount(), kMainToolBarCount);
    EXPECT_EQ(tools.GetItemID(0), 32768u);
    EXPECT_EQ(tools.GetItemID(18), 33002u);
    EXPECT_EQ(tools.GetItemID(26), 33215u);
    EXPECT_EQ(tools.GetBarStyle() & 0x35u, 0x35u);
    EXPECT_EQ(tools.m_nMRUWidth, kEineZeile);
    EXPECT_FALSE(tools.IsFloating());

    CStatusBar& status = frame->GetStatusBar();
    ASSERT_EQ(status.GetCount(), 5);
    EXPECT_EQ(status.GetItemID(1), ID_INDICATOR_OVR);
    for (int pane = 2; pane < 5; ++pane) {
        UINT id = 0;
        UINT style = 0;
        int width = 0;
        status.GetPaneInfo(pane, id, style, width);
        EXPECT_EQ(width, status.TextWidth(LoadResourceString(id))) << pane;
    }
    UINT id = 0;
    UINT style = 0;
    int width = 0;
    status.GetPaneInfo(0, id, style, width);
    EXPECT_NE(style & SBPS_STRETCH, 0u);

    // The parameter bar of mode 0 (a bare one until its class registers), docked.
    ParaBarArt art = ParaBarArt::Text;
    ASSERT_TRUE(frame->GetParaBarArt(art));
    EXPECT_EQ(art, ParaBarArt::Prog);
    EXPECT_FALSE(frame->GetParaBar()->IsFloating());
    EXPECT_EQ(frame->GetParaBar()->GetDlgCtrlID(), int(kParaBarId));
    // The docked palettes and their floating popup twins.
    EXPECT_EQ(frame->GetPalette(kPaletteModus1).GetCount(), StandardSatz().count);
    EXPECT_EQ(frame->GetPalette(kPaletteModus1).GetColumns(), 2);
    EXPECT_EQ(frame->GetPalette(kPaletteModus2).GetCount(), ModusSatz().count);
    EXPECT_EQ(frame->GetPalette(kPaletteZoom).GetCount(), ZoomSatz().count);
    for (UINT popup : {kPopupModus1, kPopupModus2, kPopupZoom}) {
        EXPECT_TRUE(frame->GetPopup(popup).IsFloating()) << popup;
        EXPECT_EQ(frame->GetPopup(popup).m_dwDockStyle & CBRS_ALIGN_ANY, 0u) << popup;
    }
    Beende();
}

TEST_F(MainFrameTest, EmbeddedBesideTheMachineProgramTheFrameIsFixed) {
    QemTestPeer peer(QemSocketPath(), QemTestPeer::Antwort::Richtig);
    ASSERT_TRUE(peer.Lauscht());
    CMainFrame* frame = StarteMitProfil("[Einstellungen]\nMainWindowSize=100 100 900 700\n"
                                        "MainWindowMaximized=1\n");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsEingebettet());
    CRect rect;
    frame->GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(0, 0, kEingebettetBreite, kEingebettetHoehe));
    EXPECT_FALSE(frame->IsZoomed());
    EXPECT_EQ(frame->GetStyle() & (WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0u);
    // Dragging the caption moves nothing.
    frame->SetWindowPos(nullptr, 200, 150, 600, 400, SWP_NOZORDER);
    frame->GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(0, 0, kEingebettetBreite, kEingebettetHoehe));
    Beende();
}

TEST(MainWindowSize, MissingNumbersAreZero) {
    struct Fall {
        const char* text;
        RECT expected;
    };
    const Fall faelle[] = {
        {"50 50 590 430", {50, 50, 590, 430}},
        {"60 70", {60, 70, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"-5 7 abc 9", {-5, 7, 0, 0}},
        // Numbers beyond any screen are kept to what a screen can hold.
        {"-99999999999999999999 0 99999999999 16777216", {-16777216, 0, 16777216, 16777216}},
    };
    for (const Fall& fall : faelle) {
        const RECT r = LeseFensterRechteck(fall.text);
        EXPECT_EQ(CRect(r), CRect(fall.expected)) << fall.text;
    }
}

TEST_F(MainFrameTest, AStoredLayoutComesBackAndABarThatNoLongerExistsIsCleanedAway) {
    CMainFrame* frame = StarteMitProfil();
    ASSERT_NE(frame, nullptr);
    frame->GetPalette(kPaletteZoom).FloatAt(300, 260);
    frame->ShowControlBar(&frame->GetStatusBar(), FALSE, FALSE);
    Beende();

    // An entry of a bar that this program no longer has.
    const std::string count = Profilwert("Controlbars-Summary", "Bars");
    const int n = std::stoi(count);
    CString section;
    section.Format("Controlbars-Bar%d", n);
    WritePrivateProfileString(section, "BarID", "4711", m_profil.c_str());
    WritePrivateProfileString(section, "Docking", "1", m_profil.c_str());
    WritePrivateProfileString(section, "MRUDockID", "59419", m_profil.c_str());
    WritePrivateProfileString("Controlbars-Summary", "Bars", std::to_string(n + 1).c_str(),
                              m_profil.c_str());

    frame = Starte();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->GetPalette(kPaletteZoom).IsFloating());
    CFrameWnd* floating = GetFloatingFrameOf(frame->GetPalette(kPaletteZoom));
    ASSERT_NE(floating, nullptr);
    CRect rect;
    floating->GetWindowRect(&rect);
    EXPECT_EQ(rect.TopLeft(), CPoint(300, 260));
    EXPECT_FALSE(frame->GetMainToolBar().IsFloating());
    EXPECT_EQ(frame->GetControlBar(4711), nullptr);
    Beende();
}

TEST_F(MainFrameTest, ADamagedStoredLayoutLoadsAsFarAsItIsValid) {
    CMainFrame* frame = StarteMitProfil(
        "[Controlbars-Summary]\nBars=99999\nScreenCX=abc\n"
        "[Controlbars-Bar0]\nBarID=59419\nBars=70000\nBar#0=2001\nBar#1=-5\nBar#2=xyz\n"
        "[Controlbars-Bar1]\nBarID=2003\nFloating=1\nXPos=99999999999\nMRUWidth=-1\n");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_NE(frame->GetParaBar(), nullptr);
    Beende();
}

TEST_F(MainFrameTest, CleaningDropsWhatTheFrameCannotPlace) {
    CMainFrame* frame = StarteMitProfil();
    ASSERT_NE(frame, nullptr);
    CDockState state;
    auto add = [&](UINT id, bool floating, bool dockBar, bool docking, std::vector<UINT> bars) {
        auto* info = new CControlBarInfo;
        info->m_nBarID = id;
        info->m_bFloating = floating;
        info->m_bDockBar = dockBar;
        info->m_bDocking = docking;
        for (UINT bar : bars) {
            info->m_arrBarID.Add(reinterpret_cast<void*>(UINT_PTR(bar)));
        }
        state.m_arrBarInfo.Add(info);
    };
    add(0, false, false, true, {});                                     // id 0
    add(AFX_IDW_DOCKBAR_FLOAT, true, true, false, {kPaletteZoom});      // kept
    add(AFX_IDW_DOCKBAR_FLOAT + 1, true, true, false, {kPaletteZoom});  // names it again
    add(4711, false, false, true, {});                                  // no such bar
    add(kPaletteModus1, false, false, true, {});                        // kept
    add(AFX_IDW_DOCKBAR_TOP, false, true, false, {});                   // no bars
    add(AFX_IDW_DOCKBAR_BOTTOM, false, true, false, {0, kPaletteModus2});  // kept
    frame->CleanDockState(state);
    std::vector<UINT> kept;
    for (INT_PTR i = 0; i < state.m_arrBarInfo.GetSize(); ++i) {
        kept.push_back(static_cast<CControlBarInfo*>(state.m_arrBarInfo[i])->m_nBarID);
    }
    EXPECT_EQ(kept, (std::vector<UINT>{AFX_IDW_DOCKBAR_FLOAT, kPaletteModus1, AFX_IDW_DOCKBAR_BOTTOM}));
    Beende();
}

TEST_F(MainFrameTest, TheCaptionNamesVersionDocumentAndTemplateKind) {
    CMainFrame* frame = StarteMitProfil();
    ASSERT_NE(frame, nullptr);
    const CString base = CString("Vuq Quillet ") + GetProgramVersionText();
    frame->OnUpdateFrameTitle(TRUE);
    CString caption;
    frame->GetWindowText(caption);
    EXPECT_EQ(caption, base);

    CEdit_Doc* doc = OeffneDesign(frame);
    ASSERT_NE(doc, nullptr);
    CSchablonenPara schablone;
    schablone.m_strName = "Rosen";
    doc->SetSchablone(schablone);
    doc->SetSchablonenArt(2);
    doc->SetTitle("Muster1");
    doc->SetModifiedFlag(FALSE);
    frame->OnUpdateFrameTitle(TRUE);
    frame->GetWindowText(caption);
    EXPECT_EQ(caption, base + " - Muster1 [Bord\xFCre:Rosen]");
    doc->SetModifiedFlag(TRUE);
    frame->OnUpdateFrameTitle(TRUE);
    frame->GetWindowText(caption);
    EXPECT_EQ(caption, base + " - Muster1 [Bord\xFCre:Rosen] *");
    doc->SetModifiedFlag(FALSE);
    Beende();
}

TEST_F(MainFrameTest, TheSameUndoNameTwiceChangesTheMenuOnce) {
    CMainFrame* frame = StarteMitProfil();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(OeffneDesign(frame), nullptr);
    HMENU menu = ::GetMenu(frame->m_hWnd);
    ASSERT_NE(menu, nullptr);
    auto text = [&](UINT id) {
        char buffer[128] = {};
        ::GetMenuString(menu, id, buffer, sizeof(buffer), MF_BYCOMMAND);
        return std::string(buffer);
    };
    frame->SetUndoText("Verschieben");
    EXPECT_EQ(text(ID_EDIT_UNDO), "R\xFC" "ckg\xE4ngig: Verschieben\tStrg+U");
    ::ModifyMenu(menu, ID_EDIT_UNDO, MF_BYCOMMAND | MF_STRING, ID_EDIT_UNDO, "anders");
    frame->SetUndoText("Verschieben");
    EXPECT_EQ(text(ID_EDIT_UNDO), "anders");
    frame->SetRedoText("Drehen");
    EXPECT_EQ(text(ID_EDIT_REDO), "Wiederherstellen: Drehen\tStrg+Shift+U");
    Beende();
}

TEST_F(MainFrameTest, TheMachineProgramsWindowIsAnsweredAndActivatedAtExit) {
    CMainFrame* frame = StarteMitProfil();
    ASSERT_NE(frame, nullptr);
    auto* maschine = new CFrameWnd;
    ASSERT_TRUE(maschine->CreateEx(0, nullptr, "Kesto", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 10, 200,
                                   100, nullptr, 0));
    const LRESULT answer = frame->SendMessage(GetKestoBackHwndMessage(), WPARAM(maschine->m_hWnd), 0);
    EXPECT_EQ(answer, 100);
    EXPECT_EQ(frame->GetMaschinenFenster(), maschine->m_hWnd);
    frame->SetActiveWindow();
    Beende();
    EXPECT_TRUE(WaitUntil([&] { return CWnd::GetActiveWindow() == maschine; }, 2000));
    maschine->DestroyWindow();
}

TEST_F(MainFrameTest, CommandsWithoutActionAreDisabledAndTheBarsToggle) {
    CMainFrame* frame = StarteMitProfil();
    ASSERT_NE(frame, nullptr);
    struct Zustand : CCmdUI {
        BOOL enabled = TRUE;
        int check = -1;
        void Enable(BOOL on) override { enabled = on; }
        void SetCheck(int c) override { check = c; }
    };
    // Printer set-up has no action; the ring-buffer settings have one.
    for (const auto& [id, enabled] : {std::pair{ID_DRUCKER, FALSE}, std::pair{ID_RINGBUFFER, TRUE}}) {
        Zustand state;
        state.m_nID = id;
        state.DoUpdate(frame, TRUE);
        EXPECT_EQ(state.enabled, enabled) << id;
    }
    EXPECT_TRUE(frame->GetStatusBar().IsVisible());
    frame->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR, 0);
    EXPECT_FALSE(frame->GetStatusBar().IsVisible());
    Zustand status;
    status.m_nID = ID_VIEW_STATUS_BAR;
    status.DoUpdate(frame, TRUE);
    EXPECT_EQ(status.check, 0);
    frame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR, 0);
    EXPECT_FALSE(frame->GetMainToolBar().IsVisible());
    frame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR, 0);
    EXPECT_TRUE(frame->GetMainToolBar().IsVisible());
    Beende();
}

// ---- the multi-extension template

TEST_F(MainFrameTest, AlphabetFilesAreRecognisedByAnyOfTheirExtensions) {
    SchreibeProfil();
    NeueApp();
    EnterProgramResources();
    CMultiExtDocTemplate vorlage(IDR_ALPHABETEDIT, RUNTIME_CLASS(CEdit_Doc), RUNTIME_CLASS(CMDIChildWnd),
                                 RUNTIME_CLASS(TestView));
    vorlage.LoadTemplate();
    CDocument* match = reinterpret_cast<CDocument*>(1);
    struct Fall {
        const char* path;
        CDocTemplate::Confidence expected;
    };
    const Fall faelle[] = {
        {"C:\\Schriften\\Block.rfontdbcs", CDocTemplate::yesAttemptNative},
        {"C:\\Schriften\\Block.TFont", CDocTemplate::yesAttemptNative},
        {"C:\\Schriften\\Block.TFontDBCS.bak", CDocTemplate::yesAttemptForeign},
        {"C:\\Schriften\\Block", CDocTemplate::yesAttemptForeign},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(vorlage.MatchDocType(fall.path, match), fall.expected) << fall.path;
        EXPECT_EQ(match, nullptr);
    }
    // An open document of the path is found whatever its extension.
    auto* doc = static_cast<CDocument*>(RUNTIME_CLASS(CEdit_Doc)->CreateObject());
    doc->SetPathName("C:\\Schriften\\Offen.xyz", FALSE);
    vorlage.AddDocument(doc);
    EXPECT_EQ(vorlage.MatchDocType("c:\\schriften\\OFFEN.XYZ", match), CDocTemplate::yesAlreadyOpen);
    EXPECT_EQ(match, doc);
    vorlage.RemoveDocument(doc);
    delete doc;

    // A list that begins with a semicolon is one whole extension: it matches nothing.
    gdi::SetStringResource(gdi::ModuleHandle(gdi::kProgramModule), 9999, "\nX\n\n\n;.TFont;.RFont\n");
    CMultiExtDocTemplate leading(9999, RUNTIME_CLASS(CEdit_Doc), RUNTIME_CLASS(CMDIChildWnd),
                                 RUNTIME_CLASS(TestView));
    leading.LoadTemplate();
    EXPECT_EQ(leading.MatchDocType("a.TFont", match), CDocTemplate::yesAttemptForeign);
    EXPECT_EQ(leading.MatchDocType("a.RFont", match), CDocTemplate::yesAttemptForeign);
}

}  // namespace
}  // namespace progtest
