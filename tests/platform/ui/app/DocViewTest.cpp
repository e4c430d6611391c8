/*
 * Follows documents, views and child frames through opening, saving, updating and closing, using
 * the program that AppTest sets up. Most tests write a file with WriteDesign, open it through the
 * application and then compare documents, window titles, menus or counts. Where a message box is
 * expected, a ModalScript holds the answer beforehand, and Remaining() at zero shows that the box
 * really came up. Commands are sent to the main frame as WM_COMMAND, so they take the same route
 * as a menu choice.
 */
#include "AppTestSupport.h"

#include <fstream>

namespace apptest {
namespace {

CString TextOf(CWnd* wnd) {
    CString text;
    wnd->GetWindowText(text);
    return text;
}

using DocViewTest = AppTest;

TEST_F(DocViewTest, OpensReopensAndNumbersTheFramesOfADocument) {
    const std::string path = WriteDesign("Rose.NC", "Bl\xFCte");
    auto* doc = static_cast<DesignDoc*>(m_app->OpenDocumentFile(path.c_str()));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetDocTemplate(), m_design);
    EXPECT_EQ(doc->m_text, "Bl\xFCte");
    EXPECT_EQ(doc->GetTitle(), "Rose.NC");
    EXPECT_FALSE(doc->IsModified());
    CMDIChildWnd* first = m_main->MDIGetActive();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextOf(first), "Rose.NC");
    // The main frame adds the active document's title to its own because SetUp loads it with
    // FWS_ADDTOTITLE.
    EXPECT_EQ(TextOf(m_main), "Vuq Quillet - Rose.NC");

    // Already open (the path in other letter case): the same document, no new frame.
    std::string upper = path;
    // Only the extension changes, from "NC" to "nc", so the match must come from comparing paths
    // without regard to case.
    upper.replace(upper.size() - 2, 2, "nc");
    EXPECT_EQ(m_app->OpenDocumentFile(upper.c_str()), doc);
    EXPECT_EQ(m_main->GetChildFrames().size(), 1u);

    // A second frame on it: both frames are numbered.
    m_main->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
    ASSERT_EQ(m_main->GetChildFrames().size(), 2u);
    CMDIChildWnd* second = m_main->MDIGetActive();
    EXPECT_NE(second, first);
    EXPECT_EQ(TextOf(first), "Rose.NC:1");
    EXPECT_EQ(TextOf(second), "Rose.NC:2");
    // Frames of one template share its menu handle instead of loading a copy each.
    EXPECT_EQ(second->m_hMenuShared, m_design->m_hMenuShared);

    // Closing one frame leaves the document and takes the number away.
    second->SendMessage(WM_CLOSE);
    ASSERT_EQ(m_main->GetChildFrames().size(), 1u);
    EXPECT_EQ(TextOf(first), "Rose.NC");
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 1);
    // The last one closes the document.
    first->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
    // Without a child frame, the main frame goes back from the template's menu to its own.
    EXPECT_EQ(GetMenu(m_main->m_hWnd), m_main->m_hMenuDefault);
    EXPECT_EQ(TextOf(m_main), "Vuq Quillet");
}

TEST_F(DocViewTest, TemplatesAreChosenByConfidence) {
    struct Case {
        const char* file;
        CDocTemplate* expected;
    };
    // "b.rfont" matches ".RFont" because case is ignored. In "d.TFont.bak" only the part after the
    // last dot counts, so neither template knows it.
    const Case cases[] = {
        {"a.NC", m_design},
        {"b.rfont", m_font},
        {"c.TFont", m_font},
        {"d.TFont.bak", m_design},  // foreign for both: the first template
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CDocument* doc = m_app->OpenDocumentFile(WriteDesign(c.file, "x").c_str());
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->GetDocTemplate(), c.expected);
    }
    CDocument* match = nullptr;
    // The documents opened in the loop were not closed, so a.NC is found as already open and match
    // points to it.
    EXPECT_EQ(m_design->MatchDocType((m_folder / "a.NC").c_str(), match), CDocTemplate::yesAlreadyOpen);
    EXPECT_NE(match, nullptr);
    // match still holds the document from the call before; a failed search has to set it back to
    // null.
    EXPECT_EQ(m_font->MatchDocType("x.NC", match), CDocTemplate::yesAttemptForeign);
    EXPECT_EQ(match, nullptr);
    EXPECT_EQ(m_design->MatchDocType("noDot", match), CDocTemplate::yesAttemptForeign);
    CString name;
    EXPECT_TRUE(m_font->GetDocString(name, CDocTemplate::docName));
    EXPECT_EQ(name, "AlphabetEdit");
    EXPECT_FALSE(m_font->GetDocString(name, CDocTemplate::regFileTypeName));
}

TEST_F(DocViewTest, NewDocumentsAreNumberedAndAMissingFileOpensNothing) {
    CDocument* first = m_design->OpenDocumentFile(nullptr);
    CDocument* second = m_design->OpenDocumentFile(nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The number is appended to the document name from the template's string, "Muster", and counts
    // up with each new document.
    EXPECT_EQ(first->GetTitle(), "Muster1");
    EXPECT_EQ(second->GetTitle(), "Muster2");

    ui::ModalScript script;
    // The second argument is text expected in the message box. One answer is queued for each of
    // the two failing opens.
    script.AnswerMessageBox(IDOK, "gelesen");
    EXPECT_EQ(m_app->OpenDocumentFile((m_folder / "missing.NC").c_str()), nullptr);
    // A damaged file: the archive runs out; no document stays open.
    const std::string damaged = (m_folder / "damaged.NC").string();
    std::ofstream(damaged, std::ios::binary) << '\x05';
    script.AnswerMessageBox(IDOK, "gelesen");
    EXPECT_EQ(m_app->OpenDocumentFile(damaged.c_str()), nullptr);
    EXPECT_EQ(script.Remaining(), 0u);
    // The two untitled documents from the start are still open; neither failed open added one.
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 2);
}

TEST_F(DocViewTest, UpdateAllViewsSkipsTheSender) {
    CDocument* doc = m_app->OpenDocumentFile(WriteDesign("a.NC", "x").c_str());
    ASSERT_NE(doc, nullptr);
    m_main->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
    POSITION pos = doc->GetFirstViewPosition();
    auto* a = static_cast<DesignView*>(doc->GetNextView(pos));
    auto* b = static_cast<DesignView*>(doc->GetNextView(pos));
    ASSERT_NE(b, nullptr);
    // A null position after two steps proves that the document has exactly two views.
    EXPECT_EQ(pos, nullptr);
    // Opening the frames has already caused updates, so the counts are compared with these values
    // and not with zero.
    const int aBefore = a->updates;
    const int bBefore = b->updates;
    doc->UpdateAllViews(a, 5);
    EXPECT_EQ(a->updates, aBefore);
    EXPECT_EQ(b->updates, bBefore + 1);
    // With no sender, no view is skipped: a gets its first update here and b its second.
    doc->UpdateAllViews(nullptr);
    EXPECT_EQ(a->updates, aBefore + 1);
    EXPECT_EQ(b->updates, bBefore + 2);
}

struct SaveCase {
    const char* name;
    int answer;
    BOOL allowed;      // SaveModified's answer
    const char* file;  // the text on disk afterwards
};

TEST_F(DocViewTest, SaveModifiedAnswersYesNoAndCancel) {
    const SaveCase cases[] = {
        {"yes saves", IDYES, TRUE, "neu"},
        {"no drops", IDNO, TRUE, "alt"},
        {"cancel keeps", IDCANCEL, FALSE, "alt"},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass starts from a file holding "alt", so a result of "neu" can only come from a
        // save in that pass.
        const std::string path = WriteDesign("s.NC", "alt");
        auto* doc = static_cast<DesignDoc*>(m_app->OpenDocumentFile(path.c_str()));
        ASSERT_NE(doc, nullptr);
        EXPECT_TRUE(doc->SaveModified());  // unchanged: no question
        doc->m_text = "neu";
        doc->SetModifiedFlag();
        ui::ModalScript script;
        script.AnswerMessageBox(c.answer, "s.NC");
        EXPECT_EQ(doc->SaveModified(), c.allowed);
        EXPECT_EQ(script.Remaining(), 0u);
        // A separate document reads the file back, which shows what is on disk and not what doc
        // holds in memory. It is on the stack, hence no automatic deletion.
        DesignDoc reader;
        reader.m_bAutoDelete = FALSE;
        ASSERT_TRUE(reader.OnOpenDocument(path.c_str()));
        EXPECT_EQ(reader.m_text, c.file);
        // After "cancel" the document is still modified, so the flag is cleared before closing.
        // The document must be closed, or the next pass would get it back as already open instead
        // of reading the new file.
        doc->SetModifiedFlag(FALSE);
        doc->OnCloseDocument();
    }
}

TEST_F(DocViewTest, ClosingTheMainFrameAsksOnceAndCancelKeepsEverything) {
    auto* doc = static_cast<DesignDoc*>(m_app->OpenDocumentFile(WriteDesign("a.NC", "x").c_str()));
    ASSERT_NE(doc, nullptr);
    doc->SetModifiedFlag();
    {
        ui::ModalScript script;
        script.AnswerMessageBox(IDCANCEL);
        m_main->SendMessage(WM_CLOSE);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_TRUE(IsWindow(m_main->m_hWnd));
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 1);
    ui::ModalScript script;
    script.AnswerMessageBox(IDNO);
    m_main->SendMessage(WM_CLOSE);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    // The frame object deleted itself with its window, so the pointer must not be used any more.
    // TearDown finds no main window and skips destroying it.
    m_main = nullptr;
}

TEST_F(DocViewTest, TheRecentFileListSurvivesARestart) {
    // Sets up a list of up to ten files; it has to come before the opens that are to be recorded.
    m_app->LoadStdProfileSettings(10);
    const std::string a = WriteDesign("a.NC", "a");
    const std::string b = WriteDesign("b.NC", "b");
    ASSERT_NE(m_app->OpenDocumentFile(a.c_str()), nullptr);
    ASSERT_NE(m_app->OpenDocumentFile(b.c_str()), nullptr);
    // Opening a and then b leaves b in front. Adding a again gives a, b and still two entries, the
    // order the restarted program must read back.
    m_app->AddToRecentFileList(a.c_str());  // again: moves to the front, once
    EXPECT_EQ(m_app->GetRecentFileCount(), 2);
    // Writes the list to the profile, which the second application reads from the same test.ini.
    m_app->ExitInstance();

    TestApp restarted;
    restarted.SetProfileName((m_folder / "test.ini").c_str());
    restarted.LoadStdProfileSettings(10);
    ASSERT_EQ(restarted.GetRecentFileCount(), 2);
    EXPECT_EQ(restarted.GetRecentFile(0), a.c_str());
    EXPECT_EQ(restarted.GetRecentFile(1), b.c_str());
    // The first entry's command: enabled with its text, and it opens the file.
    CTestCmdUI state;
    state.m_nID = ID_FILE_MRU_FILE1;
    state.DoUpdate(&restarted, TRUE);
    EXPECT_TRUE(state.m_bEnabled);
    EXPECT_EQ(state.m_strText, CString("&1 ") + a.c_str());
    // The third entry: the list has only two files, so its command must be disabled.
    state.m_nID = ID_FILE_MRU_FILE1 + 2;
    state.DoUpdate(&restarted, TRUE);
    EXPECT_FALSE(state.m_bEnabled);
}

TEST_F(DocViewTest, AReloadedTemplateMenuReachesItsChildFrames) {
    ASSERT_NE(m_app->OpenDocumentFile(WriteDesign("a.NC", "x").c_str()), nullptr);
    // Two child frames are needed to show that the reload reaches inactive frames as well as the
    // active one.
    m_main->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
    const HMENU before = m_design->m_hMenuShared;
    EXPECT_EQ(GetMenu(m_main->m_hWnd), before);

    // Another language: its module holds the design menu in English.
    const HINSTANCE english = gdi::ModuleHandle("English", gdi::ModuleHandle(gdi::kProgramModule));
    static const MenuResourceItem englishMenu[] = {{"&Edit > &Undo\tCtrl+U", kUndo}};
    ui::AddMenuResource(english, kDesignId, englishMenu, std::size(englishMenu));
    // Resource lookups go to the English module only for the reload; the reset after it restores
    // the usual module for the rest of the test.
    AfxSetResourceHandle(english);
    m_design->ReloadTemplate();
    gdi::ResetResourceModule();

    const HMENU after = m_design->m_hMenuShared;
    ASSERT_NE(after, nullptr);
    // The old menu is destroyed by the reload, so a frame that still held the earlier handle would
    // be left with a dead one.
    EXPECT_FALSE(IsMenu(before));
    for (CMDIChildWnd* child : m_main->GetChildFrames()) {
        EXPECT_EQ(child->m_hMenuShared, after);
    }
    EXPECT_EQ(GetMenu(m_main->m_hWnd), after);
    CString text;
    CMenu::FromHandle(after)->GetMenuString(kUndo, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "&Undo\tCtrl+U");
    // The accelerators came along from the program's module.
    EXPECT_NE(m_design->m_hAccelTable, nullptr);
}

TEST_F(DocViewTest, ChildFramesMaximiseAndRestoreInTheClient) {
    ASSERT_NE(m_app->OpenDocumentFile(WriteDesign("a.NC", "x").c_str()), nullptr);
    CMDIChildWnd* child = m_main->MDIGetActive();
    // Taken before maximising, to compare with the size after the restore.
    RECT normal;
    child->GetWindowRect(&normal);
    child->MDIMaximize();
    BOOL maximized = FALSE;
    EXPECT_EQ(m_main->MDIGetActive(&maximized), child);
    EXPECT_TRUE(maximized);
    // Maximised, the child's client area is the client window's; its caption
    // and borders lie outside it, as its buttons are in the menu bar.
    RECT client;
    RECT inner;
    m_main->m_wndMDIClient.GetClientRect(&client);
    child->GetClientRect(&inner);
    EXPECT_EQ(inner.right, client.right);
    EXPECT_EQ(inner.bottom, client.bottom);
    CPoint origin(0, 0);
    child->ClientToScreen(&origin);
    m_main->m_wndMDIClient.ScreenToClient(&origin);
    // The child's client corner, converted to the screen and back into the client window, lands on
    // its corner. Together with the equal sizes this shows that the two areas coincide.
    EXPECT_EQ(origin, CPoint(0, 0));
    // A new child opens maximised while the active one is.
    ASSERT_NE(m_app->OpenDocumentFile(WriteDesign("b.NC", "x").c_str()), nullptr);
    EXPECT_TRUE(m_main->MDIGetActive()->IsZoomed());
    child->MDIRestore();
    RECT restored;
    child->GetWindowRect(&restored);
    EXPECT_EQ(restored.right - restored.left, normal.right - normal.left);
    EXPECT_FALSE(child->IsZoomed());
}

TEST_F(DocViewTest, AViewGoingAloneLeavesItsFrameWithoutActiveViewAndClosesItsDocument) {
    ASSERT_NE(m_app->OpenDocumentFile(WriteDesign("a.NC", "x").c_str()), nullptr);
    CMDIChildWnd* child = m_main->MDIGetActive();
    ASSERT_NE(child->GetActiveView(), nullptr);
    // This is the document's only view, and a document closes when its last view goes.
    child->GetActiveView()->DestroyWindow();
    EXPECT_EQ(child->GetActiveView(), nullptr);
    EXPECT_EQ(child->GetActiveDocument(), nullptr);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
    // The handler is in DesignDoc, and the routing reaches a document only through the active
    // view, so without one the command is disabled.
    EXPECT_FALSE(UpdateState(kDocOnly).m_bEnabled);
}

class PlacedChild : public CMDIChildWnd {
protected:
    // Sets the place before the window exists. The rectangle is 10, 20 to 310, 220, as 10 + 300 =
    // 310 and 20 + 200 = 220.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override {
        cs.x = 10;
        cs.y = 20;
        cs.cx = 300;
        cs.cy = 200;
        return CMDIChildWnd::PreCreateWindow(cs);
    }
};

TEST_F(DocViewTest, AChildFrameKeepsThePlaceItsClassChoseAndReportsItWhileMaximised) {
    auto* child = new PlacedChild;  // deletes itself with its window
    // Loaded directly and not through a template's open, so the frame has no document and no view.
    ASSERT_TRUE(child->LoadFrame(kDesignId, WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, m_main));
    child->ActivateFrame(SW_SHOWMAXIMIZED);
    EXPECT_TRUE(child->IsZoomed());
    EXPECT_EQ(m_main->MDIGetActive(), child);
    WINDOWPLACEMENT placement{};
    // GetWindowPlacement needs the structure's size filled in before the call.
    placement.length = sizeof placement;
    ASSERT_TRUE(child->GetWindowPlacement(&placement));
    EXPECT_EQ(placement.showCmd, UINT(SW_SHOWMAXIMIZED));
    // While maximised, the normal position must still report the place to return to, not the
    // maximised rectangle.
    EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(10, 20, 310, 220));
    child->MDIRestore();
    RECT rect;
    child->GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates, while the chosen place is relative to the
    // client window.
    m_main->m_wndMDIClient.ScreenToClient(&rect);
    EXPECT_EQ(CRect(rect), CRect(10, 20, 310, 220));
    child->DestroyWindow();
    EXPECT_EQ(m_main->MDIGetActive(), nullptr);
}

}  // namespace
}  // namespace apptest
