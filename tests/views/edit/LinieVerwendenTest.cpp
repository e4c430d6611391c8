// A drawing line used for the element over a real design view: the
// section between a start and an end point (reversed on an open line,
// wrapping on a closed one, the closed bit cleared, the shape points
// kept), the line-use tool's steps by clicks, Esc and its palette, and the
// drawing block mode left when the drawing is emptied.

#include "EditViewUmgebung.h"

#include <cmath>
#include <vector>

#include "document/DesignBloecke.h"
#include "model/EingabeKontext.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/running/RunningObject.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/controls/ColourPicker.h"
#include "platform/ui/dialogs/Dialog.h"
#include "views/hilfslinie/HelplineEditor.h"
#include "views/tools/BSModusLinieVerwenden.h"

namespace views_test {
namespace {

// Checks how a section is cut from a drawing line and how the line-use tool collects the choices
// for it. The first tests call the static SchneideAbschnitt on bare point lists, without a window.
// The others click through a real view: the tool counts its steps in m_nSchritt, 0 for the line, 1
// for its start and 2 for its end, and the last click applies the section to the running object of
// the block. VerwendenView keeps a copy of the line handed over, and FakePalette stands in for the
// tool's window. Tool and palette state outlive a test, so the fixture resets them.
constexpr WORD kArtGeradeTest = 0x1;
constexpr WORD kArtKurveTest = 0x2;

// Every point gets the same kind, so a test line is either all straight or all curve.
CSFloatVectArray Punkte(std::initializer_list<CFloatVect> punkte, WORD art) {
    CSFloatVectArray folge;
    for (const CFloatVect& p : punkte) {
        folge.Add(CSFloatVect(p, art));
    }
    return folge;
}

std::vector<CFloatVect> Als(const CSFloatVectArray& folge) {
    std::vector<CFloatVect> v;
    for (int i = 0; i < folge.GetSize(); ++i) {
        v.emplace_back(folge.GetAt(i).x, folge.GetAt(i).y);
    }
    return v;
}

// The size is asserted first because the loop indexes ist by the length of soll. A failed ASSERT
// leaves only this helper, not the test that called it.
void ErwartePunkte(const CSFloatVectArray& ist, const std::vector<CFloatVect>& soll) {
    ASSERT_EQ(ist.GetSize(), int(soll.size()));
    for (size_t i = 0; i < soll.size(); ++i) {
        EXPECT_NEAR(ist.GetAt(int(i)).x, soll[i].x, 0.05) << i;
        EXPECT_NEAR(ist.GetAt(int(i)).y, soll[i].y, 0.05) << i;
    }
}

// The cases tell direction from wrapping. On the open line from 0 to 300, start 250 and end 50
// give 250, 200, 100, 50. On the closed square the start lies on the third side and the end on the
// second, so the section runs on over (0, 0), which appears once although the line holds it as
// both first and last point.
TEST(LinieAbschnittTest, AStartBehindTheEndReversesAnOpenLineAndWrapsAClosedOne) {
    struct Fall {
        const char* name;
        CSFloatVectArray linie;
        CFloatVect start;
        CFloatVect ende;
        bool geschlossen;
        std::vector<CFloatVect> soll;
    };
    const Fall faelle[] = {
        {"open, in order", Punkte({{0, 0}, {100, 0}, {200, 0}, {300, 0}}, kArtGeradeTest), {50, 0},
         {250, 0}, false, {{50, 0}, {100, 0}, {200, 0}, {250, 0}}},
        {"open, start behind the end", Punkte({{0, 0}, {100, 0}, {200, 0}, {300, 0}}, kArtGeradeTest),
         {250, 0}, {50, 0}, false, {{250, 0}, {200, 0}, {100, 0}, {50, 0}}},
        {"open, both in one segment", Punkte({{0, 0}, {100, 0}, {200, 0}}, kArtGeradeTest), {20, 0},
         {80, 0}, false, {{20, 0}, {80, 0}}},
        {"closed, wrapping round its start",
         Punkte({{0, 0}, {200, 0}, {200, 200}, {0, 200}, {0, 0}}, kArtGeradeTest), {100, 200},
         {200, 100}, true, {{100, 200}, {0, 200}, {0, 0}, {200, 0}, {200, 100}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each true says that the point after it is given.
        const CSFloatVectArray q =
            CEdit_View::SchneideAbschnitt(f.linie, true, f.start, true, f.ende, f.geschlossen);
        ErwartePunkte(q, f.soll);
    }
}

TEST(LinieAbschnittTest, TheSectionLosesTheClosedBitAndKeepsTheCurveWithShapePoints) {
    // Curve points with the closed and the mark bit.
    const WORD art = kArtKurveTest | 0x4 | 0x8;
    const CSFloatVectArray linie = Punkte({{0, 0}, {300, 100}, {600, 0}, {900, 100}}, art);
    const CFloatVect start(150, 60);
    const CFloatVect ende(750, 60);
    const CSFloatVectArray q = CEdit_View::SchneideAbschnitt(linie, true, start, true, ende, false);
    // Start, a shape point behind it, the two inner nodes, a shape point
    // before the end, the end.
    ASSERT_EQ(q.GetSize(), 6);
    // The closed bit must go from every point, since a section is open even when its line was not.
    // The curve bit must stay, or the section would turn straight.
    for (int i = 0; i < q.GetSize(); ++i) {
        EXPECT_EQ(q.GetAt(i).kind & 0x4, 0) << i;
        EXPECT_NE(q.GetAt(i).kind & kArtKurveTest, 0) << i;
    }
    EXPECT_EQ(q.GetAt(0).kind & 0x8, 0) << "the start point drops the mark";
    EXPECT_EQ(q.GetAt(5).kind & 0x8, 0) << "the end point drops the mark";
    EXPECT_NEAR(q.GetAt(2).x, 300, 0.01);
    EXPECT_NEAR(q.GetAt(3).x, 600, 0.01);
    // The ends lie on the curve near the chosen points.
    EXPECT_LT(std::hypot(q.GetAt(0).x - start.x, q.GetAt(0).y - start.y), 30.0);
    // The chosen points need not lie on the curve and are moved onto it, so the ends are compared
    // by distance and not by exact position.
    EXPECT_LT(std::hypot(q.GetAt(5).x - ende.x, q.GetAt(5).y - ende.y), 30.0);
    // The shape points must lie strictly inside the two cut segments: the first between the start
    // and the node at 300, the last between the node at 600 and the end.
    EXPECT_GT(q.GetAt(1).x, q.GetAt(0).x);
    EXPECT_LT(q.GetAt(1).x, 300);
    EXPECT_GT(q.GetAt(4).x, 600);
    EXPECT_LT(q.GetAt(4).x, q.GetAt(5).x);
}

TEST(LinieAbschnittTest, WithoutAnEndTheSectionRunsToTheLinesEnd) {
    const CSFloatVectArray linie = Punkte({{0, 0}, {100, 0}, {200, 0}}, kArtGeradeTest);
    // With false before it the end point is ignored, so its empty value does not matter. From 150
    // the section takes in the last node at 200.
    ErwartePunkte(CEdit_View::SchneideAbschnitt(linie, true, {150, 0}, false, {}, false),
                  {{150, 0}, {200, 0}});
}

// The design view that keeps what the use-line command received.
class VerwendenView : public TestEditView {
public:
    // Copies the outline of the first line at every call that finds one, then returns the list
    // unchanged. An empty list leaves the last copy alone, so the test can still read the section
    // after the tool has finished with the list.
    CBausteinList* GetUebernahmeLinien() override {
        CBausteinList* linien = TestEditView::GetUebernahmeLinien();
        if (!linien->IsEmpty()) {
            if (auto* linie = AlsHelpline(static_cast<CBaustein*>(linien->GetHead()))) {
                // Emptied first, so the copy holds one outline only and not those of earlier
                // calls.
                uebernommen.RemoveAll();
                linie->GetOutline(uebernommen);
            }
        }
        return linien;
    }
    CSFloatVectArray uebernommen;
};

// A palette that records what the tool asks of it.
class FakePalette : public BSModusLinieVerwenden::Palette {
public:
    // The button mask is kept as it comes, so a test can check which buttons the current step
    // offers.
    void SetButtonStates(UINT knoepfe) override { g_knoepfe = knoepfe; }
    void Zeige() override { ++g_gezeigt; }
    // The result goes both ways: the test sets it as the user's choice, the tool reads it here and
    // writes back its own value afterwards.
    int GetErgebnis() const override { return g_ergebnis; }
    void SetErgebnis(int ergebnis) override { g_ergebnis = ergebnis; }
    // Static because the tool creates and drops the palette object through the factory; the test
    // needs the values without holding the object.
    static inline UINT g_knoepfe = 0;
    static inline int g_gezeigt = 0;
    static inline int g_ergebnis = 0;
};

std::unique_ptr<BSModusLinieVerwenden::Palette> MacheFakePalette(CEdit_View*) {
    return std::make_unique<FakePalette>();
}

// Holds one block with a running object and, far away from it, an L-shaped drawing line, with the
// view set to line input for that object. Polylinie puts the line into the document, so TearDown
// frees it with the drawing lines.
class LinieVerwendenTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        SetMausWerkzeugLookup([](int id) -> CMausWerkzeug* { return BSModus::GetTool(id); });
        ResetWerkzeugZustand();
        BSModusLinieVerwenden::SetPaletteFabrik(&MacheFakePalette);
        FakePalette::g_gezeigt = 0;
        FakePalette::g_ergebnis = 0;
        // Keeps the palette from opening by itself, so that the count of showings rises only when
        // a test asks for it.
        WriteProfileInt("LinienVerwenden", "ImmerAnzeigen", 0);
        doc.m_bAutoDelete = FALSE;
        ASSERT_TRUE(doc.OnNewDocument());
        // The element stands far from the line.
        block = new CDatenBaustein();
        block->SetOrigin(CFloatVect(3000, 3000));
        block->GetDataList()->AddTail(new CRunningObject());
        block->RecalcExtents();
        doc.GetBausteine().AddTail(block);
        doc.GetStichfolgeListe().AddTail(block);
        linie = Polylinie(doc, {{0, 0}, {400, 0}, {400, 200}});
        view = new VerwendenView();
        ASSERT_TRUE(view->Erzeuge(rahmen, &doc));
        // The mode, the chosen element with its object, and the line input kind together make up
        // the state in which the use-line command is offered.
        view->SwitchEditMode(kWerkzeugKoordinaten, kEbeneBausteine);
        CEingabeKontext* kontext = view->GetEingabeKontext();
        kontext->SetElement(block);
        kontext->m_pObject = block->GetFirstObject();
        kontext->m_nEingabeArt = kEingabeLinie;
    }
    void TearDown() override {
        view->SetBearbeitungsart(kArtKeine);
        // The tool object is not created anew for each test. A step left at 1 or 2 would make the
        // next test's first click pick a point instead of a line.
        werkzeug().m_nSchritt = 0;
        view->GetEingabeKontext()->m_nEingabeArt = kEingabeManuell;
        view->GetEingabeKontext()->Reset(TRUE);
        BSModusLinieVerwenden::SetPaletteFabrik(nullptr);
        SetMausWerkzeugLookup(nullptr);
        ResetWerkzeugZustand();
        // Undo steps go before the blocks and lines they may refer to.
        doc.GetUndoManager().Clear();
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        doc.GetZeichenlinien().DeleteAll();
        AnsichtUmgebung::TearDown();
    }
    static BSModusLinieVerwenden& werkzeug() {
        return *static_cast<BSModusLinieVerwenden*>(BSModus::GetTool(kWerkzeugLinieVerwenden));
    }
    // Press and release at the same design point while the view holds the capture. p is a copy,
    // because the tool takes a pointer.
    void Klick(CFloatVect p) {
        view->SetCapture();
        werkzeug().OnLButtonDown(view, MK_LBUTTON, &p);
        werkzeug().OnLButtonUp(view, 0, &p);
        ::ReleaseCapture();
    }
    UINT Prompt() {
        UINT id = 0;
        LPCSTR text = nullptr;
        werkzeug().GetIdleMessage(view, &id, &text);
        return id;
    }
    // Runs the view's real update handlers, which may also change the view. TRUE disables a
    // command that has no handler, so such a command counts as not offered.
    bool Angeboten(UINT id) {
        CTestCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(view, TRUE);
        return ui.m_bEnabled != FALSE;
    }

    CEdit_Doc doc;
    VerwendenView* view = nullptr;
    CDatenBaustein* block = nullptr;
    CHelplineBaustein* linie = nullptr;
};

TEST_F(LinieVerwendenTest, ThreeClicksPickTheLineItsStartAndItsEndAndApplyTheSection) {
    EXPECT_TRUE(Angeboten(33113));
    view->SendMessage(WM_COMMAND, 33113, 0);
    ASSERT_EQ(view->GetBearbeitungsart(), kArtLinieVerwenden);
    ASSERT_EQ(view->GetCurrentTool(), &werkzeug());
    EXPECT_EQ(Prompt(), 32783u);

    // The nearest point of the line is its end at (400, 200), about 447 units away, so nothing is
    // hit.
    Klick(CFloatVect(200, 600));
    EXPECT_EQ(werkzeug().m_nSchritt, 0) << "a click beside every line changes nothing";
    EXPECT_TRUE(view->GetUebernahmeLinien()->IsEmpty());
    EXPECT_EQ(Prompt(), 32783u);

    Klick(CFloatVect(200, 0));
    EXPECT_EQ(werkzeug().m_nSchritt, 1);
    EXPECT_EQ(view->GetUebernahmeLinien()->GetCount(), 1);
    EXPECT_EQ(Prompt(), 32784u);
    // One unit beside the line: the start is moved onto it, to about (100, 0).
    Klick(CFloatVect(100, 1));
    ASSERT_EQ(werkzeug().m_nSchritt, 2);
    EXPECT_NEAR(view->GetStartpunkt().x, 100, 1.0);
    EXPECT_EQ(Prompt(), 32823u);

    // Esc in the end step goes back and keeps the line; the start again.
    werkzeug().Cancel(view);
    // Cancel goes back one step at a time. Only the start is given up here; the line stays picked,
    // so the next click sets a start again.
    EXPECT_EQ(werkzeug().m_nSchritt, 1);
    EXPECT_FALSE(view->GetUebernahmeLinien()->IsEmpty());
    Klick(CFloatVect(100, 1));
    ASSERT_EQ(werkzeug().m_nSchritt, 2);

    // One unit left of the upright leg, which puts the end at (400, 100). The section then runs
    // over the corner: (100, 0), (400, 0), (400, 100).
    Klick(CFloatVect(399, 100));
    EXPECT_EQ(werkzeug().m_nSchritt, 0);
    EXPECT_EQ(view->GetBearbeitungsart(), kArtKeine) << "the use ends the line use";
    ASSERT_GE(view->uebernommen.GetSize(), 3);
    const std::vector<CFloatVect> punkte = Als(view->uebernommen);
    EXPECT_NEAR(punkte.front().x, 100, 1.0);
    EXPECT_NEAR(punkte.front().y, 0, 1.0);
    EXPECT_NEAR(punkte.back().x, 400, 1.0);
    EXPECT_NEAR(punkte.back().y, 100, 1.0);
    EXPECT_TRUE(doc.GetUndoManager().CanUndo()) << "the use is one undoable step";
    // The running line runs from the start point to the end point.
    auto* running = static_cast<CRunningObject*>(block->GetFirstObject());
    const CSFloatVectArray* kurve = running->GetKurve(0);
    ASSERT_NE(kurve, nullptr);
    ASSERT_GE(kurve->GetSize(), 2);
    // The running object's start is relative to the block, and its curve points are relative to
    // that start, so both are added up to get back to the design.
    const CFloatVect start = block->GetOrigin() + running->GetStartpunkt();
    const CSFloatVect letzter = kurve->GetAt(kurve->GetSize() - 1);
    // With the start at (100, 0) the last curve point is about (300, 100), which gives (400, 100).
    EXPECT_NEAR(start.x + letzter.x, 400, 1.0);
    EXPECT_NEAR(start.y + letzter.y, 100, 1.0);
}

TEST_F(LinieVerwendenTest, EscInTheFirstStepLeavesAndThePaletteReversesTheLineAndStays) {
    view->SendMessage(WM_COMMAND, 33113, 0);
    ASSERT_EQ(view->GetBearbeitungsart(), kArtLinieVerwenden);
    EXPECT_EQ(FakePalette::g_gezeigt, 0) << "not shown automatically when the profile says so";
    Klick(CFloatVect(200, 0));
    ASSERT_EQ(werkzeug().m_nSchritt, 1);

    // A right click shows the palette with the buttons of the step.
    const CFloatVect p(10, 10);
    // The tool gets both halves of the right click, and the palette is checked only after the
    // release.
    werkzeug().OnRButtonDown(view, MK_RBUTTON, &p);
    werkzeug().OnRButtonUp(view, 0, &p);
    ASSERT_EQ(FakePalette::g_gezeigt, 1);
    EXPECT_EQ(FakePalette::g_knoepfe & (BSModusLinieVerwenden::kKnopfRueckwaerts |
                                        BSModusLinieVerwenden::kKnopfAbbrechen),
              UINT(BSModusLinieVerwenden::kKnopfRueckwaerts | BSModusLinieVerwenden::kKnopfAbbrechen));
    // Running to the line's end makes sense only once a start is set, so its button is missing in
    // step 1.
    EXPECT_EQ(FakePalette::g_knoepfe & BSModusLinieVerwenden::kKnopfBisEnde, 0u);

    // "Kurve rückwärts": command 104 from the palette.
    FakePalette::g_ergebnis = BSModusLinieVerwenden::kPaletteRueckwaerts;
    // The choice is placed in the palette beforehand, because the command itself carries none and
    // the tool asks the palette for it.
    view->SendMessage(WM_COMMAND, 104, 0);
    auto* kopie = AlsHelpline(static_cast<CBaustein*>(view->GetUebernahmeLinien()->GetHead()));
    ASSERT_NE(kopie, nullptr);
    CSFloatVectArray umgekehrt;
    kopie->GetOutline(umgekehrt);
    // The copy now begins at the original's last point, (400, 200).
    EXPECT_NEAR(umgekehrt.GetAt(0).x, 400, 0.01);
    EXPECT_NEAR(umgekehrt.GetAt(0).y, 200, 0.01);
    EXPECT_NE(werkzeug().GetPalette(), nullptr) << "the palette stays";
    // The tool puts the result back, so the same choice is not taken a second time.
    EXPECT_EQ(FakePalette::g_ergebnis, BSModusLinieVerwenden::kPaletteSchliessen);

    // From step 1 this drops the picked line but stays in line use; it takes a second Cancel, from
    // step 0, to leave.
    werkzeug().Cancel(view);
    EXPECT_EQ(werkzeug().m_nSchritt, 0);
    EXPECT_TRUE(view->GetUebernahmeLinien()->IsEmpty());
    EXPECT_EQ(view->GetBearbeitungsart(), kArtLinieVerwenden);
    werkzeug().Cancel(view);
    EXPECT_EQ(view->GetBearbeitungsart(), kArtKeine) << "Esc in the first step leaves";
    EXPECT_EQ(werkzeug().GetPalette(), nullptr) << "leaving closes the palette";
}

TEST_F(LinieVerwendenTest, ThePickSquareKeepsTwoUnitsAtTheStrongestZoom) {
    const CPoint mitte(400, 300);
    const CRect normal = view->GetZeichnungTrefferRechteck(mitte);
    view->ZoomMax();
    ASSERT_GT(view->GetZoomFactor(), 1.0);
    const CRect nah = view->GetZeichnungTrefferRechteck(mitte);
    EXPECT_LT(nah.Width(), normal.Width()) << "the square shrinks with the zoom";
    // Without this lower limit the square would shrink with the factor until no line could be hit.
    EXPECT_GE(nah.Width(), 2);
    EXPECT_GE(nah.Height(), 2);
    // A line one unit beside the point's design position is still hit.
    const CFloatVect d = view->ClientToDesign(CFloatVect(float(mitte.x), float(mitte.y)));
    // This also frees the fixture's linie, which must not be used from here on.
    doc.GetZeichenlinien().DeleteAll();
    // 0.9 above the middle is still inside a square 2 units high, which reaches 1 unit to either
    // side.
    const float y = float(nah.top + nah.bottom) / 2.0f + 0.9f;
    Polylinie(doc, {{d.x - 50, y}, {d.x + 50, y}});
    EXPECT_TRUE(view->PickZeichnungslinie(mitte, false));
    view->Zoom1zu1();
}

TEST_F(LinieVerwendenTest, SeveralResultLinesGoIntoTheDrawingAsOneGroupThatTheEditorTakes) {
    view->SwitchEditMode(kWerkzeugZeichnung, kEbeneZeichnung);
    EXPECT_EQ(view->TakeTracedOutlines(), nullptr) << "nothing without result lines";
    CBausteinList* ergebnis = view->GetUebernahmeLinien();
    // The lines are handed over with the list: they end up in the drawing, whose DeleteAll frees
    // them in TearDown.
    ergebnis->AddTail(design_test::Linie(30));
    ergebnis->AddTail(design_test::Linie(50));
    CBaustein* block = view->TakeTracedOutlines();
    ASSERT_NE(block, nullptr);
    CGruppe* gruppe = AlsGruppe(block);
    ASSERT_NE(gruppe, nullptr);
    EXPECT_EQ(gruppe->GetCount(), 2);
    // The list must be empty afterwards, or the lines would belong to the drawing and the list at
    // once.
    EXPECT_TRUE(ergebnis->IsEmpty());
    EXPECT_EQ(doc.GetZeichenlinien().GetTail(), block);
    EXPECT_EQ(view->GetHelplineEditor().GetGroup(), gruppe) << "the editor works on it";
    EXPECT_EQ(view->GetBearbeitungsart(), kArtKeine);

    // One line goes in as it is.
    ergebnis->AddTail(design_test::Linie(70));
    // A single line gets no group around it, so callers must be ready for either kind of block.
    CBaustein* einzeln = view->TakeTracedOutlines();
    ASSERT_NE(AlsHelpline(einzeln), nullptr);
    EXPECT_EQ(doc.GetZeichenlinien().GetTail(), einzeln);
    // TearDown does not clear the editor, so a test that leaves something in it does so itself
    // before the lines are freed.
    view->GetHelplineEditor().Clear();
}

TEST_F(LinieVerwendenTest, TheColourPopupsNoColourButtonGivesTheLineAndTheEditorNoColour) {
    view->SwitchEditMode(kWerkzeugZeichnung, kEbeneZeichnung);
    CHelplineEditor& editor = view->GetHelplineEditor();
    // A real colour first, so that the missing colour found later must come from the popup.
    linie->SetLineColor(RGB(10, 20, 30));
    editor.SelectBaustein(linie);
    ASSERT_NE(editor.HasSelection(), 0);
    EXPECT_TRUE(Angeboten(33039));
    // The command does not return while the popup is open, so the click has to be scripted before
    // it is sent.
    ui::ModalScript script;
    ui::ModalScript::Step farbe;
    farbe.kind = ui::ModalKind::Dialog;
    farbe.act = [](HWND popup) { ui::DialogDriver(popup).Click(kColourPopupDefault); };
    script.Then(farbe);
    view->SendMessage(WM_COMMAND, 33039, 0);
    // Nothing left over shows that the popup really opened and was answered.
    EXPECT_EQ(script.Remaining(), 0u);
    // "No colour" has all 32 bits set, which reads as -1 in an int.
    EXPECT_EQ(int(linie->GetLineColor()), -1);
    EXPECT_EQ(int(editor.GetNewLineColor()), -1);
    EXPECT_EQ(view->SendMessage(CPN_SELENDOK, RGB(1, 2, 3), 4711), 0) << "another popup's answer";
    editor.Clear();
}

TEST_F(LinieVerwendenTest, AnEmptiedDrawingLeavesTheDrawingBlockModeAtTheNextUpdate) {
    view->SendMessage(WM_COMMAND, 33095, 0);
    ASSERT_TRUE(view->IsBausteinModus(false));
    ASSERT_EQ(view->GetEditLevel(), kEbeneZeichnung);
    EXPECT_TRUE(Angeboten(33095));
    // Emptied directly in the document, without telling the view, which still stands on the
    // drawing level.
    doc.GetZeichenlinien().DeleteAll();
    // Called for its effect, not its answer: the update handlers notice the empty drawing and move
    // the view to the block level.
    Angeboten(33095);
    // Block mode holds on both levels, so only the level below shows that the drawing was left.
    EXPECT_TRUE(view->IsBausteinModus(false));
    EXPECT_EQ(view->GetEditLevel(), kEbeneBausteine);
    EXPECT_FALSE(Angeboten(33095));
    EXPECT_FALSE(Angeboten(33361)) << "nothing to export";
}

}  // namespace
}  // namespace views_test
