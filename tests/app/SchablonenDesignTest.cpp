// Template designs and the application's document services: a new
// template design from the wizard, a template design opened through the
// design template moving into a template view, the waiting descriptor,
// open alphabets by name, and the wait-dialog suppression scope.

#include <string>
#include <vector>

#include "ProgrammUmgebung.h"
#include "document/EditDoc.h"
#include "document/alphabet/AlphEditDoc.h"
#include "document/schablone/SchablonenPara.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/dialogs/PropertySheet.h"
#include "platform/ui/docview/DocTemplate.h"
#include "shell/helpers/WaitDialogSuppressor.h"
#include "support/StummeAnsicht.h"
#include "views/edit/EditView.h"
#include "views/frame/EditFrame.h"
#include "views/schablone/SchabloneView.h"

namespace progtest {

// A template view that can be made by its template.
class TestSchabloneView : public StummeAnsicht<CSchabloneView> {
    DECLARE_DYNCREATE(TestSchabloneView)
public:
    TestSchabloneView() = default;
    // The overrides give fixed answers in place of tool handling: the state is a value-initialised
    // UndoToolState and a tool command is dropped. Tests that need a real tool state therefore
    // look at a CEdit_View.
    UndoToolState GetAnsichtZustand() const override { return UndoToolState{}; }
    void SetToolCmd(int) override {}
};
// The runtime class names CSchabloneView as its direct base, so a run-time check for a template
// view also accepts this class. The macro pair lets a document template create the view from its
// class alone, which needs the default constructor.
IMPLEMENT_DYNCREATE(TestSchabloneView, CSchabloneView)

namespace {

class SchablonenDesignTest : public ProgrammUmgebung {
protected:
    // The profile is written before the start. The view class is swapped right after it, because
    // the templates can only be reached through the running application, and before a document
    // opens, since a view made earlier would keep the old class. A failed start returns null,
    // which each caller asserts on.
    CMainFrame* StarteMitSchablonenAnsicht() {
        SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n");
        CMainFrame* frame = Starte();
        if (frame != nullptr) {
            Vorlage(1)->m_pViewClass = RUNTIME_CLASS(TestSchabloneView);
        }
        return frame;
    }
    // Counts from zero through the application's list: Vorlage(1) steps twice and returns the
    // second template. The tests rely on the order design 0, template design 1, alphabet 2. If the
    // list is shorter than n + 1, the last template comes back; null means the list is empty.
    CDocTemplate* Vorlage(int n) {
        POSITION pos = m_app->GetFirstDocTemplatePosition();
        CDocTemplate* vorlage = nullptr;
        for (int i = 0; i <= n && pos != nullptr; ++i) {
            vorlage = m_app->GetNextDocTemplate(pos);
        }
        return vorlage;
    }
    static std::vector<CView*> Ansichten(CDocument* doc) {
        std::vector<CView*> views;
        // GetNextView moves pos on and sets it to null after the last view, so the loop header has
        // no step of its own.
        for (POSITION pos = doc->GetFirstViewPosition(); pos != nullptr;) {
            views.push_back(doc->GetNextView(pos));
        }
        return views;
    }
};

TEST_F(SchablonenDesignTest, ATemplateDesignOpenedAsDesignMovesIntoTheTemplateView) {
    CMainFrame* frame = StarteMitSchablonenAnsicht();
    ASSERT_NE(frame, nullptr);
    const std::string pfad = Pfad("Schild.NC");
    // The extra argument is what sets this file apart from the plain design below. Both end in
    // .NC, so the extension cannot decide which view opens.
    ASSERT_TRUE(SchreibeLeeresMuster(pfad, 1));
    CDocument* doc = m_app->OpenDocumentFile(pfad.c_str());
    ASSERT_NE(doc, nullptr);
    // Only the view changes: the document still belongs to the design template, while its one view
    // has the class set on Vorlage(1).
    EXPECT_EQ(doc->GetDocTemplate(), Vorlage(0));
    const std::vector<CView*> views = Ansichten(doc);
    ASSERT_EQ(views.size(), 1u);
    auto* view = dynamic_cast<TestSchabloneView*>(views[0]);
    ASSERT_NE(view, nullptr);
    // A single child frame shows that the move left no second window behind.
    EXPECT_EQ(frame->GetChildFrames().size(), 1u);
    // Typing goes on in the template view at once.
    EXPECT_EQ(view->GetTextController().GetView(), static_cast<CEingabeView*>(view));
}

TEST_F(SchablonenDesignTest, APlainDesignStaysInItsDesignWindow) {
    CMainFrame* frame = StarteMitSchablonenAnsicht();
    ASSERT_NE(frame, nullptr);
    const std::string pfad = Pfad("Blume.NC");
    ASSERT_TRUE(SchreibeLeeresMuster(pfad));
    CDocument* doc = m_app->OpenDocumentFile(pfad.c_str());
    ASSERT_NE(doc, nullptr);
    const std::vector<CView*> views = Ansichten(doc);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_NE(dynamic_cast<CEdit_View*>(views[0]), nullptr);
}

TEST_F(SchablonenDesignTest, TheWizardsDescriptorMakesANewTemplateDesignAndWaitsForItsView) {
    CMainFrame* frame = StarteMitSchablonenAnsicht();
    ASSERT_NE(frame, nullptr);
    {
        // The script must exist before the command is sent, because SendMessage returns only once
        // the sheet has closed. Remaining() at 0 proves that the sheet really came up and used the
        // step. The block ends this script before the next one starts.
        ui::ModalScript script;
        script.Then({ui::ModalKind::PropertySheet, "", nullptr, true, IDCANCEL});
        frame->SendMessage(WM_COMMAND, ID_NEUE_SCHABLONE, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
    EXPECT_EQ(m_app->TakePendingSchablone(), nullptr);
    {
        ui::ModalScript script;
        script.Then({ui::ModalKind::PropertySheet, "", nullptr, true, ID_WIZFINISH});
        frame->SendMessage(WM_COMMAND, ID_NEUE_SCHABLONE, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    ASSERT_EQ(m_app->GetOpenDocumentCount(), 1);
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    auto* view = dynamic_cast<TestSchabloneView*>(kind->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    ASSERT_NE(doc, nullptr);
    // A design from the wizard belongs to the template design's own template, unlike a file opened
    // from disk, which stays with Vorlage(0).
    EXPECT_EQ(doc->GetDocTemplate(), Vorlage(1));
    EXPECT_TRUE(doc->IsSchablonenDesign());
    // The template view took the waiting descriptor when it was first shown.
    EXPECT_EQ(m_app->TakePendingSchablone(), nullptr);
}

TEST_F(SchablonenDesignTest, TemplateAndAlphabetWindowsAreDesignFramesWithRulers) {
    CMainFrame* frame = StarteMitSchablonenAnsicht();
    ASSERT_NE(frame, nullptr);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(Vorlage(n)->m_pFrameClass, RUNTIME_CLASS(CEditFrame)) << n;
    }
    // A null path makes a new untitled document together with its frame and view.
    CDocument* doc = Vorlage(1)->OpenDocumentFile(nullptr);
    ASSERT_NE(doc, nullptr);
    auto* rahmen = dynamic_cast<CEditFrame*>(frame->MDIGetActive());
    ASSERT_NE(rahmen, nullptr);
    EXPECT_NE(dynamic_cast<TestSchabloneView*>(rahmen->GetView()), nullptr);
    ASSERT_NE(rahmen->GetLineal(TRUE), nullptr);
    ASSERT_NE(rahmen->GetLineal(FALSE), nullptr);
    doc->OnCloseDocument();
}

TEST_F(SchablonenDesignTest, AnAlphabetIsOpenOnlyInAnAlphabetDocumentOfItsExactName) {
    SchreibeProfil();
    ASSERT_NE(Starte(), nullptr);
    const std::string pfad = Pfad("Block.TFont");
    // CreateNewDocument makes no frame or view, so the name check sees the document's class and
    // path alone. With no window to close them, both documents are closed by hand at the end.
    CDocument* alphabet = Vorlage(2)->CreateNewDocument();
    ASSERT_NE(dynamic_cast<CAlphEditDoc*>(alphabet), nullptr);
    alphabet->SetPathName(pfad.c_str(), FALSE);
    CDocument* design = Vorlage(0)->CreateNewDocument();
    // Same extension but a design document: "Muster" must not count as an open alphabet, so the
    // extension alone is not enough.
    design->SetPathName(Pfad("Muster.TFont").c_str(), FALSE);
    EXPECT_TRUE(m_app->IsAlphabetOpen("Block"));
    EXPECT_FALSE(m_app->IsAlphabetOpen("block"));
    EXPECT_FALSE(m_app->IsAlphabetOpen("Muster"));
    EXPECT_FALSE(m_app->IsAlphabetOpen(nullptr));
    alphabet->OnCloseDocument();
    design->OnCloseDocument();
}

TEST_F(SchablonenDesignTest, FrameEditingOpensANewDesignInDrawingLineEditing) {
    CMainFrame* frame = StarteMitSchablonenAnsicht();
    ASSERT_NE(frame, nullptr);
    {
        ui::ModalScript script;
        script.Then({ui::ModalKind::PropertySheet, "", nullptr, true, IDCANCEL});
        frame->SendMessage(WM_COMMAND, ID_RAHMEN_BEARBEITEN, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
    {
        ui::ModalScript script;
        script.Then({ui::ModalKind::PropertySheet, "", nullptr, true, IDOK});
        frame->SendMessage(WM_COMMAND, ID_RAHMEN_BEARBEITEN, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    ASSERT_EQ(m_app->GetOpenDocumentCount(), 1);
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    auto* view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
    ASSERT_NE(view, nullptr);
    // The tool is already active when the command returns; the test sends no further tool command.
    EXPECT_EQ(view->GetAnsichtZustand().toolCmd, 32989);
    EXPECT_TRUE(view->IsHilfslinienAnzeigen());
}

TEST_F(SchablonenDesignTest, TheAlphabetManagerRunsItsDialog) {
    CMainFrame* frame = StarteMitSchablonenAnsicht();
    ASSERT_NE(frame, nullptr);
    ui::ModalScript script;
    script.Then({ui::ModalKind::Dialog, "", nullptr, true, IDOK});
    frame->SendMessage(WM_COMMAND, ID_ALPHABETE_VERWALTUNG, 0);
    // The count is asserted first because the next line indexes the list of dialogs seen.
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(script.Seen()[0].id, 233u);
}

// The suppression is state shared by the whole process, so the test resets it at both ends and
// needs no running program. The outer scope finds none and sets it; the inner one finds it set,
// reports false and leaves it in place when it ends. Only the outer scope's end lifts it.
TEST(WaitDialogSuppressor, LiftsOnlyTheSuppressionItSet) {
    CBitteWartenDlg::ResetForTests();
    {
        CWaitDialogSuppressor aussen;
        EXPECT_TRUE(aussen.HatUnterdrueckt());
        {
            CWaitDialogSuppressor innen;
            EXPECT_FALSE(innen.HatUnterdrueckt());
        }
        EXPECT_TRUE(CBitteWartenDlg::IsSuppressed());
    }
    EXPECT_FALSE(CBitteWartenDlg::IsSuppressed());
    // A suppression set by the views before stays after the scope.
    CBitteWartenDlg::BeginSuppress();
    { CWaitDialogSuppressor scope; }
    EXPECT_TRUE(CBitteWartenDlg::IsSuppressed());
    CBitteWartenDlg::ResetForTests();
}

}  // namespace
}  // namespace progtest
