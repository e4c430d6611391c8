// Freehand input over a real design view in drawing mode on a clock the
// test sets: a quick stroke inputs its first point, two or three recorded
// points are never smoothed, a closed-figure click inputs nothing, moves
// within 1.0 add nothing, a long stroke without a line in work makes a new
// drawing line, and the drawing tool's press, moves and release drive it.

#include "EditViewUmgebung.h"

#include <cmath>

#include "model/EingabeKontext.h"
#include "model/FreihandEinstellungen.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "views/hilfslinie/HelplineEditor.h"
#include "views/hilfslinie/HelplineUndoCommand.h"
#include "views/hilfslinie/ZeichenlinienZustand.h"
#include "views/tools/BSModusZeichnung.h"

namespace views_test {
namespace {

// Feeds freehand strokes to a view in drawing mode and checks what reaches the drawing. A stroke
// starts with one recorded point, collects moves in the view's buffer and is judged at its end by
// duration and point count: it becomes a single point, a thinned line or nothing. Time comes from
// the view's own uhr, which the tests move forward by hand. Tool lookup, tool state, drawing line
// state and freehand settings are shared beyond one test, so they are set up before each test and
// put back after it.
class FreihandTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        SetMausWerkzeugLookup([](int id) -> CMausWerkzeug* { return BSModus::GetTool(id); });
        ResetWerkzeugZustand();
        ResetZeichenlinienZustand();
        ResetFreihandEinstellungen();
        doc.m_bAutoDelete = FALSE;
        ASSERT_TRUE(doc.OnNewDocument());
        view = new UhrEditView();
        ASSERT_TRUE(view->Erzeuge(rahmen, &doc));
        view->SwitchEditMode(kWerkzeugZeichnung, kEbeneZeichnung);
        view->GetHelplineEditor().SetInsertMode(true);
        view->SetFreihand(TRUE);
    }
    void TearDown() override {
        view->SetFreihand(FALSE);
        // The editor and the undo manager give up their hold on the lines before DeleteAll frees
        // them, so neither is left with a pointer to a deleted line.
        view->GetHelplineEditor().Clear();
        SetMausWerkzeugLookup(nullptr);
        ResetWerkzeugZustand();
        ResetZeichenlinienZustand();
        ResetFreihandEinstellungen();
        doc.GetUndoManager().Clear();
        doc.GetZeichenlinien().DeleteAll();
        AnsichtUmgebung::TearDown();
    }
    // A stroke along a wave of n points that lasts ms milliseconds.
    bool Strich(int n, DWORD ms, bool geschlossen = false, CFloatVect von = CFloatVect(0, 0)) {
        // The start records the first point itself, so the loop begins at 1 and n counts that
        // point too. Points lie at least 20 units apart, far enough for each to be recorded.
        view->StartFreihandlinie(von, geschlossen);
        for (int i = 1; i < n; ++i) {
            view->AddFreihandpunkt(von + CFloatVect(float(i * 20), float(40 * std::sin(i * 0.3))));
        }
        // The clock moves only here, so a stroke lasts exactly ms, however slowly the test runs.
        view->uhr += ms;
        return view->EndeFreihandlinie();
    }
    CHelplineBaustein* Linie() { return view->GetHelplineEditor().GetCurrent(); }
    // A line in work with one point.
    CHelplineBaustein* NeueLinie() {
        // The command is handed over to the view and not deleted here. The line it makes becomes
        // the editor's current one.
        view->ExecuteCommand(new LinieErstellenCommand(CFloatVect(-500, -500)));
        return Linie();
    }

    CEdit_Doc doc;
    UhrEditView* view = nullptr;
};

TEST_F(FreihandTest, ClicksAndQuickOrTinyStrokesInputOnlyTheirFirstPoint) {
    ASSERT_TRUE(view->IsFreihand());
    CHelplineBaustein* linie = NeueLinie();
    ASSERT_NE(linie, nullptr);
    struct Fall {
        const char* name;
        int punkte;
        DWORD ms;
    };
    for (const Fall& f : {Fall{"quicker than the minimum duration", 40, 499},
                          Fall{"two recorded points", 2, 2000},
                          Fall{"three recorded points", 3, 2000}}) {
        SCOPED_TRACE(f.name);
        const int vorher = linie->GetPointCount();
        // The start moves with the point count: with one point in the line it is (1000, 300), then
        // (2000, 300). No two cases share a first point.
        const CFloatVect anfang(float(vorher * 1000), 300);
        EXPECT_TRUE(Strich(f.punkte, f.ms, false, anfang));
        ASSERT_EQ(Linie(), linie);
        ASSERT_EQ(linie->GetPointCount(), vorher + 1);
        CSFloatVect p;
        // Indices start at 0, so the old count is the index of the point just added.
        ASSERT_TRUE(linie->GetPoint(p, vorher));
        EXPECT_NEAR(p.x, anfang.x, 0.01);
        EXPECT_NEAR(p.y, anfang.y, 0.01);
        EXPECT_EQ(view->GetFreihandlinie().GetSize(), 0);
    }
    const int vorher = linie->GetPointCount();
    EXPECT_FALSE(Strich(2, 2000, true)) << "a closed figure's click inputs nothing";
    EXPECT_EQ(linie->GetPointCount(), vorher);
}

TEST_F(FreihandTest, MovesWithinOneUnitAddNothing) {
    view->StartFreihandlinie(CFloatVect(10, 10), false);
    // The move is 0.6 on each axis, about 0.85 in all, and is dropped. The next one lies 1.5 from
    // the recorded point and is kept.
    view->AddFreihandpunkt(CFloatVect(10.6f, 10.6f));
    EXPECT_EQ(view->GetFreihandlinie().GetSize(), 1);
    view->AddFreihandpunkt(CFloatVect(11.5f, 10));
    EXPECT_EQ(view->GetFreihandlinie().GetSize(), 2);
    EXPECT_EQ(view->GetFreihandlinie().GetAt(1).kind, 0x402);
}

TEST_F(FreihandTest, ALongStrokeWithoutALineInWorkMakesANewLineFromItsFirstPoint) {
    ASSERT_EQ(Linie(), nullptr);
    // 60 points over 1.5 seconds pass both the duration and the point count that the test above
    // fails on purpose.
    EXPECT_TRUE(Strich(60, 1500));
    ASSERT_EQ(doc.GetZeichenlinien().GetCount(), 1);
    auto* neu = AlsHelpline(static_cast<CBaustein*>(doc.GetZeichenlinien().GetHead()));
    ASSERT_NE(neu, nullptr);
    CSFloatVect erster;
    ASSERT_TRUE(neu->GetPoint(erster, 0));
    EXPECT_NEAR(erster.x, 0, 0.01);
    EXPECT_NEAR(erster.y, 0, 0.01);
    EXPECT_GE(neu->GetPointCount(), 3);
    EXPECT_LT(neu->GetPointCount(), 60) << "the stroke was thinned";
}

TEST_F(FreihandTest, TheDrawingToolsPressMovesAndReleaseDrawAStroke) {
    auto& werkzeug = *static_cast<BSModusZeichnung*>(BSModus::GetTool(kWerkzeugZeichnung));
    // The view finds its tool through the lookup set in SetUp, so this is the same object the test
    // calls directly.
    ASSERT_EQ(view->GetCurrentTool(), &werkzeug);
    view->SetCapture();
    CFloatVect p(0, 0);
    werkzeug.OnLButtonDown(view, MK_LBUTTON, &p);
    EXPECT_EQ(view->GetFreihandlinie().GetSize(), 1);
    for (int i = 1; i <= 40; ++i) {
        // Steps of 15 units, so no move is dropped for being too short.
        p = CFloatVect(float(i * 15), float(60 * std::sin(i * 0.25)));
        werkzeug.OnMouseMove(view, MK_LBUTTON, &p);
    }
    view->uhr += 1000;
    werkzeug.OnLButtonUp(view, 0, &p);
    ::ReleaseCapture();
    EXPECT_EQ(view->GetFreihandlinie().GetSize(), 0);
    ASSERT_EQ(doc.GetZeichenlinien().GetCount(), 1);
    EXPECT_GE(AlsHelpline(static_cast<CBaustein*>(doc.GetZeichenlinien().GetHead()))->GetPointCount(),
              3);
}

TEST_F(FreihandTest, FreehandIsPossibleInDrawingModeAndInTheLineInputsOfReferencePoints) {
    EXPECT_TRUE(view->CanFreihand());
    view->SwitchEditMode(kWerkzeugKoordinaten, kEbeneBausteine);
    CEingabeKontext* kontext = view->GetEingabeKontext();
    struct Fall {
        uint16_t eingabe;
        bool moeglich;
    };
    for (const Fall& f : {Fall{kEingabeLinie, true}, Fall{kEingabeManuell, false},
                          Fall{kEingabePaarweise, false}, Fall{kEingabeAussenkontur, true}}) {
        kontext->m_nEingabeArt = f.eingabe;
        EXPECT_EQ(view->CanFreihand() != FALSE, f.moeglich) << f.eingabe;
        // IsFreihand follows what the input kind allows although the switch stays on throughout;
        // IsFreihandEingeschaltet below reads the switch alone. Comparing with FALSE turns the
        // BOOL into a bool first.
        EXPECT_EQ(view->IsFreihand() != FALSE, f.moeglich) << f.eingabe;
    }
    kontext->m_nEingabeArt = kEingabeManuell;
    view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    EXPECT_FALSE(view->CanFreihand());
    EXPECT_TRUE(view->IsFreihandEingeschaltet()) << "the switch survives the mode";
}

}  // namespace
}  // namespace views_test
