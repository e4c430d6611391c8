// The main frame's film strip: made at start and shown by its setting,
// hidden with its state saved, released by a view, and the pass-through
// operations with and without a bar.

#include "ProgrammUmgebung.h"
#include "app/MainFrame.h"
#include "bars/film/FilmBar.h"
#include "document/DesignBloecke.h"
#include "document/EditDoc.h"
#include "platform/core/Profile.h"
#include "platform/ui/app/MDIWnd.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

// Each test here writes its profile, starts the program, drives the frame and ends with Beende.
// Tests that need a real design view get one through Oeffne, which goes by way of a saved file.
class MainFrameFilmTest : public ProgrammUmgebung {
protected:
    // A design of one block opened in a new window (an empty one would
    // give way to the next); its view.
    CEdit_View* Oeffne(const std::string& name) {
        // Returns null when any step fails, so callers assert the result before they use it.
        const std::string pfad = Pfad(name);
        {
            // The inner scope ends this document's life before the program opens the same file.
            CEdit_Doc doc;
            // The document lives on the stack, so it must not delete itself when it closes.
            doc.m_bAutoDelete = FALSE;
            if (!doc.OnNewDocument()) {
                return nullptr;
            }
            CDatenBaustein* block = design_test::Block({0, 0}, {{20, 60}, {40, 0}, {60, 60}}, 0);
            doc.GetBausteine().AddTail(block);
            // The same block pointer now stands in both lists, but only one of them may delete it.
            doc.GetStichfolgeListe().AddTail(block);
            // The result is kept rather than tested at once, so that the lists are emptied even
            // when saving failed.
            const BOOL gespeichert = doc.OnSaveDocument(pfad.c_str());
            // RemoveAll drops only the pointers; DeleteAll on the other list then frees the block
            // once. The order leaves no list pointing at a freed block.
            doc.GetStichfolgeListe().RemoveAll();
            doc.GetBausteine().DeleteAll();
            if (!gespeichert) {
                return nullptr;
            }
        }
        if (m_app->OpenDocumentFile(pfad.c_str()) == nullptr) {
            return nullptr;
        }
        CMDIChildWnd* kind = GetMainFrame()->MDIGetActive();
        // The cast gives null when the active window shows another kind of view.
        return kind != nullptr ? dynamic_cast<CEdit_View*>(kind->GetActiveView()) : nullptr;
    }
};

TEST_F(MainFrameFilmTest, TheStripIsMadeAtStartAndShowsByItsSetting) {
    // The name goes into the failure messages, to tell which pass of the loop failed.
    struct Fall {
        const char* name;
        const char* profil;
        bool sichtbar;
    };
    for (const Fall& fall : {Fall{"default: hidden", "", false},
                             Fall{"FilmSichtbar=1", "[Einstellungen]\nFilmSichtbar=1\n", true}}) {
        // Written before the start, so that the frame finds the setting when it makes the strip.
        SchreibeProfil(fall.profil);
        CMainFrame* frame = Starte();
        ASSERT_NE(frame, nullptr) << fall.name;
        ASSERT_NE(frame->GetFilmBar(), nullptr) << fall.name;
        EXPECT_EQ(frame->GetFilmBar()->GetDlgCtrlID(), int(kFilmListeId)) << fall.name;
        EXPECT_EQ(frame->IsFilmStripVisible(), fall.sichtbar) << fall.name;
        EXPECT_EQ(frame->IsFilmStripStickreihenfolge(), 0) << fall.name;
        EXPECT_TRUE(frame->ShowFilmStrip(nullptr)) << fall.name;
        EXPECT_EQ(frame->IsFilmStripVisible(), fall.sichtbar) << "no view changes nothing: " << fall.name;
        // The result tells whether the strip was showing until now: false in the default case,
        // true with FilmSichtbar=1.
        EXPECT_EQ(frame->HideFilmStrip(), fall.sichtbar) << fall.name;
        EXPECT_FALSE(frame->IsFilmStripVisible()) << fall.name;
        Beende();
    }
}

TEST_F(MainFrameFilmTest, RebuildingTheBarsMakesTheStripAnewAsItShowed) {
    for (const bool sichtbar : {true, false}) {
        SchreibeProfil(sichtbar ? "[Einstellungen]\nFilmSichtbar=1\n" : "");
        CMainFrame* frame = Starte();
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->GetFilmBar(), nullptr);
        // Only the handle's value is kept, for comparison; the bar itself is fetched again after
        // the rebuild, as the old object may be gone.
        const HWND vorher = frame->GetFilmBar()->GetSafeHwnd();
        frame->RebuildBars();
        ASSERT_NE(frame->GetFilmBar(), nullptr);
        EXPECT_NE(frame->GetFilmBar()->GetSafeHwnd(), nullptr);
        EXPECT_NE(frame->GetFilmBar()->GetSafeHwnd(), vorher) << "a new window";
        EXPECT_EQ(frame->IsFilmStripVisible(), sichtbar);
        EXPECT_EQ(frame->GetFilmBar()->GetDlgCtrlID(), int(kFilmListeId));
        // Without a strip nothing is made.
        frame->DestroyFilmStrip();
        frame->RebuildBars();
        EXPECT_EQ(frame->GetFilmBar(), nullptr);
        Beende();
    }
}

TEST_F(MainFrameFilmTest, WithoutABarThePassThroughsDoNothing) {
    SchreibeProfil("");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->ReleaseFilmStrip(nullptr, true));
    frame->SelectFilmStripTab(1);
    EXPECT_EQ(frame->IsFilmStripStickreihenfolge(), 1);
    frame->DestroyFilmStrip();
    EXPECT_EQ(frame->GetFilmBar(), nullptr);
    // With no bar the answer is -1, distinct from the 0 seen at start and the 1 selected above.
    EXPECT_EQ(frame->IsFilmStripStickreihenfolge(), -1);
    EXPECT_FALSE(frame->IsFilmStripVisible());
    EXPECT_FALSE(frame->HideFilmStrip());
    EXPECT_TRUE(frame->ReleaseFilmStrip(nullptr, true));
    // These calls give no result to check: the test is that they return with no bar and null
    // arguments.
    frame->InvalidateFilmStrip();
    frame->SelectFilmStripTab(1);
    frame->SetFilmStripAuswahl(nullptr);
    frame->SelectFilmStripBlock(nullptr);
    frame->DrawFilmStripMarks(nullptr);
    frame->UpdateFilmStrip();
    frame->SaveFilmStripState();
    // Made again on the next show.
    EXPECT_TRUE(frame->ShowFilmStrip(nullptr));
    // Even a null view is enough to make the bar again.
    EXPECT_NE(frame->GetFilmBar(), nullptr);
    Beende();
}

TEST_F(MainFrameFilmTest, TheStripFollowsTheActiveDesignViewAndGoesWithIt) {
    SchreibeProfil("");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    // This pointer serves the whole test, which neither rebuilds nor destroys the strip.
    CFilmBar* bar = frame->GetFilmBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(frame->IsFilmStripVisible());

    CEdit_View* erste = Oeffne("Erste.NC");
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(bar->GetView(), erste);
    EXPECT_TRUE(frame->IsFilmStripVisible()) << "activation switches the strip on";

    // Losing activation lets go of the strip and hides it.
    erste->OnActivateView(FALSE, nullptr, erste);
    EXPECT_EQ(bar->GetView(), nullptr);
    EXPECT_FALSE(frame->IsFilmStripVisible());
    // Activation is played by calling the view directly; no other window takes part.
    erste->OnActivateView(TRUE, erste, nullptr);
    EXPECT_EQ(bar->GetView(), erste);
    EXPECT_TRUE(frame->IsFilmStripVisible());

    // While the program is minimised the strip is let go but not hidden.
    frame->ShowWindow(SW_MINIMIZE);
    // If the frame were not minimised, the deactivation below would hide the strip as it did
    // above.
    ASSERT_TRUE(frame->IsIconic());
    erste->OnActivateView(FALSE, nullptr, erste);
    EXPECT_EQ(bar->GetView(), nullptr);
    EXPECT_TRUE(bar->IsWindowVisible());
    frame->ShowWindow(SW_RESTORE);
    erste->OnActivateView(TRUE, erste, nullptr);
    EXPECT_EQ(bar->GetView(), erste);

    // A second window takes the strip; closing the first leaves it there.
    CEdit_View* zweite = Oeffne("Zweite.NC");
    ASSERT_NE(zweite, nullptr);
    // The first design holds a block, so its window stays open and the second gets its own.
    ASSERT_NE(zweite, erste);
    EXPECT_EQ(bar->GetView(), zweite);
    // Once this returns, the first view is not used again; the open count falls from 2 to 1.
    erste->GetParentFrame()->SendMessage(WM_CLOSE, 0, 0);
    ASSERT_EQ(m_app->GetOpenDocumentCount(), 1);
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    // The strip's view means something below only if the second window is still the active one.
    ASSERT_EQ(kind->GetActiveView(), zweite);
    EXPECT_EQ(bar->GetView(), zweite);
    EXPECT_TRUE(frame->IsFilmStripVisible());

    // The window showing in the strip takes it along when it closes.
    kind->SendMessage(WM_CLOSE, 0, 0);
    ASSERT_EQ(m_app->GetOpenDocumentCount(), 0);
    EXPECT_EQ(bar->GetView(), nullptr);
    EXPECT_FALSE(frame->IsFilmStripVisible());
    Beende();
}

}  // namespace
}  // namespace progtest
