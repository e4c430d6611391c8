// The main frame's film strip: made at start and shown by its setting,
// hidden with its state saved, released by a view, and the pass-through
// operations with and without a bar.

#include "ProgrammUmgebung.h"
#include "app/main/MainFrame.h"
#include "dialogs/film/FilmBar.h"
#include "platform/core/Profile.h"

namespace progtest {
namespace {

// Starts the program with a written profile, drives the film strip through the main frame's own
// methods and checks what the frame reports back. Each run writes the profile before Starte and
// closes with Beende, so a start finds the settings meant for it. The view arguments are nullptr
// throughout, so the tests cover the strip's life and state rather than its contents.
class MainFrameFilmTest : public ProgrammUmgebung {};

TEST_F(MainFrameFilmTest, TheStripIsMadeAtStartAndShowsByItsSetting) {
    struct Fall {
        const char* name;
        const char* profil;
        bool sichtbar;
    };
    for (const Fall& fall : {Fall{"default: hidden", "", false},
                             Fall{"FilmSichtbar=1", "[Einstellungen]\nFilmSichtbar=1\n", true}}) {
        SchreibeProfil(fall.profil);
        CMainFrame* frame = Starte();
        ASSERT_NE(frame, nullptr) << fall.name;
        ASSERT_NE(frame->GetFilmBar(), nullptr) << fall.name;
        EXPECT_EQ(frame->GetFilmBar()->GetDlgCtrlID(), int(kFilmListeId)) << fall.name;
        EXPECT_EQ(frame->IsFilmStripVisible(), fall.sichtbar) << fall.name;
        EXPECT_EQ(frame->IsFilmStripStickreihenfolge(), 0) << fall.name;
        // A null view still gives true although the strip keeps its state, so the result does not
        // tell whether the strip is visible.
        EXPECT_TRUE(frame->ShowFilmStrip(nullptr)) << fall.name;
        EXPECT_EQ(frame->IsFilmStripVisible(), fall.sichtbar) << "no view changes nothing: " << fall.name;
        // The result is the state before the call: false in the first case and true in the second,
        // where the strip was showing.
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
        // Taken before the rebuild, since afterwards the frame only gives access to the new
        // window.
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
    // -1 marks the missing bar and so stays distinct from 0, the value after a start, and from 1,
    // the tab selected above.
    EXPECT_EQ(frame->IsFilmStripStickreihenfolge(), -1);
    EXPECT_FALSE(frame->IsFilmStripVisible());
    EXPECT_FALSE(frame->HideFilmStrip());
    EXPECT_TRUE(frame->ReleaseFilmStrip(nullptr, true));
    // These calls have no result to compare: the check is that each one returns with neither a bar
    // nor a view.
    frame->InvalidateFilmStrip();
    frame->SelectFilmStripTab(1);
    frame->SetFilmStripAuswahl(nullptr);
    frame->SelectFilmStripBlock(nullptr);
    frame->DrawFilmStripMarks(nullptr);
    frame->UpdateFilmStrip();
    frame->SaveFilmStripState();
    // Made again on the next show.
    EXPECT_TRUE(frame->ShowFilmStrip(nullptr));
    EXPECT_NE(frame->GetFilmBar(), nullptr);
    Beende();
}

}  // namespace
}  // namespace progtest
