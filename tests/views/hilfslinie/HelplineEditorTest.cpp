// The help-line editor driven as the drawing-line tool drives it: clicks
// and rubber bands with Shift and Ctrl, drags with their dead zones and
// idle steps, the end of an input, the switch of the insert mode, the
// import of vector files and the snapshot that undo restores.

#include <functional>

#include "HelplineDesign.h"
#include "model/gummiband/Gummiband.h"

namespace {

using helpline_test::HelplineDesign;

// Each test starts with two horizontal polylines, a at y = 0 and b at y = 2000. Their points 0, 1
// and 2 lie at x = 0, 500 and 1000, so a click position tells which point it hits. The lines are
// far enough apart that a click rectangle, 20 units wide, touches only one of them.
class HelplineEditorTest : public HelplineDesign {
protected:
    void SetUp() override {
        HelplineDesign::SetUp();
        a = Linie({{0, 0}, {500, 0}, {1000, 0}});
        b = Linie({{0, 2000}, {500, 2000}, {1000, 2000}});
    }
    // A click in overwrite mode with the keys as given.
    CBaustein* Klick(float x, float y, bool shift = false) {
        view.shift = shift;
        CBaustein* picked = Editor().Pick(Um(x, y));
        // Shift is released again, so the next click does not inherit it.
        view.shift = false;
        return picked;
    }
    CBaustein* Gummiband(const CRect& rect, bool shift, bool ctrl) {
        view.shift = shift;
        view.ctrl = ctrl;
        // The flag is set just for this Pick; a later Klick must count as a click again.
        Editor().SetRubberBand(true);
        CBaustein* picked = Editor().Pick(rect);
        Editor().SetRubberBand(false);
        view.shift = view.ctrl = false;
        return picked;
    }
    // A group of one line far right of a and b, in the drawing.
    CGruppe* GruppeRechts() {
        auto* gruppe = new CGruppe();
        auto* mitglied = Linie({{5000, 0}, {5100, 0}});
        // Linie has already put the line in the drawing. It has to leave that list before the
        // group takes it, or it would stand in the document twice.
        Zeichnung().RemoveAt(Zeichnung().Find(mitglied));
        gruppe->GetChildren().AddTail(mitglied);
        // The child went straight into the child list, so the extents are brought up to date by
        // hand.
        gruppe->RecalcExtents();
        Zeichnung().AddTail(gruppe);
        return gruppe;
    }
    // Shared edges count as enclosed.
    static bool Umschliesst(const CRect& aussen, const CRect& innen) {
        return aussen.left <= innen.left && aussen.top <= innen.top &&
               aussen.right >= innen.right && aussen.bottom >= innen.bottom;
    }
    // Both lines belong to the drawing list. After an undo, look them up by id instead of using
    // these pointers.
    CHelplineBaustein* a = nullptr;
    CHelplineBaustein* b = nullptr;
};

TEST_F(HelplineEditorTest, ClickOnSelectedLineMakesItCurrentAndKeepsTheSelection) {
    Klick(500, 0);            // a, its middle point
    Klick(1000, 2000, true);  // b added with Shift, its last point
    Klick(0, 0, true);        // a: a second point with Shift
    // a was clicked last and is current, so the plain click below really has to change the current
    // line.
    ASSERT_EQ(Editor().GetCurrent(), a);
    const auto punkteA = Punkte(a);
    const auto punkteB = Punkte(b);
    // Point 2 of b lies at (1000, 2000), so the next click meets a point that is already selected.
    ASSERT_EQ(punkteB, std::vector<UINT>{2});
    // A plain click on b's selected point: b becomes current, nothing else changes.
    EXPECT_EQ(Klick(1000, 2000), b);
    EXPECT_EQ(Editor().GetCurrent(), b);
    EXPECT_EQ(AuswahlIds(), (std::vector<int>{a->GetId(), b->GetId()}));
    EXPECT_EQ(Punkte(a), punkteA);
    EXPECT_EQ(Punkte(b), punkteB);
}

TEST_F(HelplineEditorTest, NewPointClearsOtherLinesPointsUnlessShiftIsHeld) {
    struct Fall {
        const char* name;
        bool shift;
        std::vector<UINT> punkteA;
    };
    for (const Fall& f : {Fall{"plain", false, {}}, Fall{"shift", true, {1}}}) {
        // Both rounds use the same lines, so the selection and the points of the first must not
        // reach the second.
        Editor().Clear();
        a->ClearSelection();
        b->ClearSelection();
        Klick(500, 0);
        Klick(0, 2000, true);  // b joins the selection
        // Sets the points directly: a has point 1 selected and b none. The click at (500, 2000)
        // then meets an unselected point of b. Without Shift it empties a's points, with Shift a
        // keeps {1}.
        a->ClearSelection();
        a->AddToSelection(1);
        b->ClearSelection();
        Klick(500, 2000, f.shift);  // a new point of b
        EXPECT_EQ(Punkte(a), f.punkteA) << f.name;
        EXPECT_TRUE(b->IsPointSelected(1)) << f.name;
    }
}

TEST_F(HelplineEditorTest, ShiftClickAwayFromPointsDeselectsAndHeadBecomesCurrent) {
    Klick(500, 0);
    Klick(500, 2000, true);
    Klick(250, 0, true);  // a, between its points, still selected -> leaves
    EXPECT_EQ(AuswahlIds(), std::vector<int>{b->GetId()});
    EXPECT_EQ(Editor().GetCurrent(), b);
    // Taking over as current line starts at point 0, although b had been clicked at its point 1.
    EXPECT_EQ(Editor().GetPointIndex(), 0);
}

TEST_F(HelplineEditorTest, CtrlRubberBandSelectsPointsOrWholeLines) {
    Klick(500, 0);
    // a stays a selected line but has no selected points, so the points found below come from the
    // rubber band.
    a->ClearSelection();
    // Over the selected line: the points inside are selected.
    Gummiband(CRect(-10, -10, 600, 10), false, true);
    // The band reaches from x = -10 to 600 and so takes the points at 0 and 500, but not the one
    // at 1000.
    EXPECT_EQ(Punkte(a), (std::vector<UINT>{0, 1}));
    // Nowhere near a selected line: every line inside, all points.
    Gummiband(CRect(-10, 1990, 1010, 2010), false, true);
    // The band replaces the selection: a is gone from it, although Ctrl was held.
    EXPECT_EQ(AuswahlIds(), std::vector<int>{b->GetId()});
    EXPECT_EQ(Punkte(b), (std::vector<UINT>{0, 1, 2}));
}

TEST_F(HelplineEditorTest, RubberBandAroundAGroupOnlyMakesTheGroupCurrent) {
    auto* gruppe = new CGruppe();
    // b moves from the drawing into the group, so the band can meet it only as part of the group.
    Zeichnung().RemoveAt(Zeichnung().Find(b));
    gruppe->GetChildren().AddTail(b);
    gruppe->RecalcExtents();
    Zeichnung().AddTail(gruppe);
    EXPECT_EQ(Gummiband(CRect(-10, 1900, 1100, 2100), false, false), gruppe);
    EXPECT_EQ(Editor().GetGroup(), gruppe);
    // A current group and a current line exclude each other.
    EXPECT_EQ(Editor().GetCurrent(), nullptr);
    EXPECT_EQ(g_nAktion, kZeichenAusgewaehlt);
    // With Shift the group is not taken.
    Editor().Clear();
    EXPECT_EQ(Gummiband(CRect(-10, 1900, 1100, 2100), true, false), nullptr);
    EXPECT_EQ(Editor().GetGroup(), nullptr);
}

// The polyline is dragged from y = 0 to 2, which is below 3 units. The circle has radius 500 and
// is dragged from 500 to 503 units off its centre, a factor of 503 / 500 = 1.006. Both stay within
// the dead zone, so the command must report failure, leave the stored bytes alone and add no undo
// entry.
TEST_F(HelplineEditorTest, CtrlDragInsideItsDeadZoneLeavesNoStep) {
    auto* c1 = Kreis(5000, 5000, 500);
    struct Fall {
        const char* name;
        CFloatVect klick;
        CFloatVect ziel;
    };
    // Offsets of less than 3 units; a factor within 0.99 to 1.01.
    for (const Fall& f :
         {Fall{"polyline", {500, 0}, {500, 2}}, Fall{"circle", {5500, 5000}, {5503, 5000}}}) {
        Editor().Clear();
        Klick(f.klick.x, f.klick.y);
        // The drag is measured from this anchor, here the clicked point itself.
        Editor().SetDragRef(f.klick);
        const auto vorher = Bytes();
        EXPECT_FALSE(Run(new LinienVerschiebenCommand(f.klick, f.ziel, true))) << f.name;
        EXPECT_EQ(Bytes(), vorher) << f.name;
        EXPECT_FALSE(Undo().CanUndo()) << f.name;
    }
    (void)c1;
}

TEST_F(HelplineEditorTest, IdleStepAppliesThePendingPointOnceEvery500Ms) {
    Klick(250, 0);
    const CFloatVect start(250, 0);
    Editor().SetDragRef(start);
    // Puts the editor in the middle of a drag: start point, action and pressed button are set by
    // hand, as no mouse messages arrive here.
    g_ptDown = start;
    g_nAktion = kZeichenZiehen;
    view.links = true;
    view.shift = true;
    struct Schritt {
        DWORD tick;
        CFloatVect maus;
        float erwartetX;  // a's first point afterwards
    };
    // The clock starts at 0. At 501 the first 500 ms are over and the offset 300 - 250 = 50 is
    // applied. 900 is only 399 ms after that step, 1002 is 501 ms after it, so the whole offset of
    // 100 then holds. At 1600 enough time has passed, but the mouse has not moved.
    const Schritt schritte[] = {
        {400, {300, 0}, 0},     // too early
        {501, {300, 0}, 50},    // applied
        {900, {350, 0}, 50},    // too early again
        {1002, {350, 0}, 100},  // applied
        {1600, {350, 0}, 100},  // nothing pending
    };
    for (const Schritt& s : schritte) {
        view.tick = s.tick;
        g_ptAktuell = s.maus;
        Editor().ContinueDrag();
        EXPECT_FLOAT_EQ(P(a, 0).x, s.erwartetX) << s.tick;
    }
    // The two steps share the anchor: one entry in the history.
    ASSERT_TRUE(Undo().CanUndo());
    // One undo takes back both steps, from x = 100 to 0, and empties the history.
    Undo().Undo(&view);
    EXPECT_FLOAT_EQ(P(a, 0).x, 0);
    EXPECT_FALSE(Undo().CanUndo());
}

TEST_F(HelplineEditorTest, FinishKeepsOrEndsAndAlwaysRemovesDegenerateLines) {
    struct Fall {
        const char* name;
        int punkte;  // input points of a new polyline
        bool nurEntartet;
        bool bleibtAktuell;
        bool bleibt;
    };
    const Fall faelle[] = {
        {"valid, only degenerate", 2, true, true, true},
        {"valid, end", 2, false, false, true},
        {"one point, only degenerate", 1, true, false, false},
        {"one point, end", 1, false, false, false},
    };
    for (const Fall& f : faelle) {
        Editor().Clear();
        // The view and the editor are each told about the insert mode, so a test sets both.
        view.SetInsertMode(TRUE);
        Editor().SetInsertMode(true);
        CHelplineBaustein* line = Editor().CreateLine(CFloatVect(3000, 3000));
        // The id is kept because Finish may remove the line, after which the pointer must not be
        // used.
        const int id = line->GetId();
        if (f.punkte > 1) {
            Editor().AddPoint(CFloatVect(3500, 3000));
        }
        // With true, a line of two points stays current and its input can go on. With false it is
        // no longer current but stays in the drawing. A line of one point leaves the drawing in
        // both cases.
        Editor().Finish(f.nurEntartet);
        EXPECT_EQ(Editor().GetCurrent() != nullptr, f.bleibtAktuell) << f.name;
        EXPECT_EQ(view.FindInZeichnung(id) != nullptr, f.bleibt) << f.name;
        // The rubber band was hidden in all four cases, even where the line stays current.
        EXPECT_EQ(view.gummiband, 0) << f.name;
    }
}

TEST_F(HelplineEditorTest, LeavingInsertModeDropsAOnePointLineAndSelectsALongerOne) {
    for (int punkte : {1, 2}) {
        Editor().Clear();
        view.SetInsertMode(TRUE);
        Editor().SetInsertMode(true);
        CHelplineBaustein* line = Editor().CreateLine(CFloatVect(3000, 3000));
        const int id = line->GetId();
        if (punkte == 2) {
            Editor().AddPoint(CFloatVect(3500, 3000));
        }
        view.SetInsertMode(FALSE);
        Editor().SetInsertMode(false);
        // Called after both modes are switched, because it acts on the mode that now holds.
        Editor().OnInsertModeChanged();
        if (punkte == 1) {
            EXPECT_EQ(view.FindInZeichnung(id), nullptr);
            EXPECT_EQ(Editor().GetCurrent(), nullptr);
        } else {
            // A line with two points survives and becomes the whole selection, ready for editing.
            EXPECT_EQ(AuswahlIds(), std::vector<int>{id});
        }
    }
}

// Hands out what a test prepared.
class FakeLeser : public CVektorLeser {
public:
    // Ignores the path and the view. The prepared block is given away once; a second call returns
    // null, so no two callers get the same block.
    CBaustein* Lese(const CString&, CEdit_View*) override {
        // Counted even when there is nothing to hand out, so a test can see whether the reader was
        // reached.
        ++aufrufe;
        CBaustein* out = ergebnis;
        ergebnis = nullptr;
        return out;
    }
    CBaustein* ergebnis = nullptr;
    int aufrufe = 0;
};

TEST_F(HelplineEditorTest, ImportOfOneContourGivesALineAndEpsIsNoVectorFile) {
    FakeLeser leser;
    SetVektorLeser(kVektorDxf, &leser);
    auto* gruppe = new CGruppe();
    auto* kontur = new CHelplineBaustein();
    kontur->SetCircle(100, 100, 50);
    gruppe->GetChildren().AddTail(kontur);
    leser.ergebnis = gruppe;
    // Starts from another tool, so that the switch to the drawing tool below is visible.
    view.werkzeug = kWerkzeugBaustein;
    // The extension is in capitals here and must still find the reader registered for DXF.
    CBaustein* result = Editor().ImportVectorFile("C:\\Zeichnung.DXF");
    // The reader returned a group, but with a single contour in it the import yields the line
    // itself.
    ASSERT_NE(AlsHelpline(result), nullptr);
    EXPECT_EQ(Zeichnung().GetTail(), result);
    EXPECT_EQ(Editor().GetCurrent(), result);
    EXPECT_EQ(view.werkzeug, kWerkzeugZeichnung);
    EXPECT_FALSE(Editor().IsInsertMode());

    struct Fall {
        const char* ext;
        bool vektor;
    };
    for (const Fall& f : {Fall{"dxf", true}, Fall{"WMF", true}, Fall{"emf", true}, Fall{"Ai", true},
                          Fall{"eps", false}, Fall{"", false}}) {
        EXPECT_EQ(CHelplineEditor::IsVectorFileExtension(f.ext), f.vektor) << f.ext;
    }
    EXPECT_EQ(Editor().ImportVectorFile("bild.eps"), nullptr);
    EXPECT_EQ(Editor().ImportVectorFile("ohne_endung"), nullptr);
    // Still the one call from the first import: neither rejected name got as far as this reader.
    EXPECT_EQ(leser.aufrufe, 1);
    // Takes the entry out again, since it points to a local object of this test.
    SetVektorLeser(kVektorDxf, nullptr);
}

TEST_F(HelplineEditorTest, UndoOfADragRestoresTheEditorsSnapshot) {
    Klick(500, 0);
    Klick(0, 2000, true);
    Klick(1000, 2000, true);
    // Adds the corner flag to the editor's kind, so the check after the undo compares a value set
    // on purpose.
    Editor().SetKind(WORD(Editor().GetKind() | kArtEcke));
    HelplineEditorState vorher;
    Editor().GetState(vorher);
    const auto punkteA = Punkte(a);
    const auto punkteB = Punkte(b);
    // Index and kind belong to the editor, not to a line, so they are noted separately before the
    // drag.
    const int index = Editor().GetPointIndex();
    const WORD art = Editor().GetKind();
    Editor().SetDragRef(CFloatVect(1000, 2000));
    // Moves the selection by (100, 300), which takes b's last point from (1000, 2000) to (1100,
    // 2300).
    ASSERT_TRUE(Run(new LinienVerschiebenCommand({1000, 2000}, {1100, 2300}, false)));
    const int idA = a->GetId();
    const int idB = b->GetId();
    ASSERT_TRUE(Undo().Undo(&view));
    EXPECT_EQ(AuswahlIds(), (std::vector<int>{idA, idB}));
    // Found anew by id, as the undo may have put other objects in place of a and b.
    auto* neuA = AlsHelpline(view.FindInZeichnung(idA));
    auto* neuB = AlsHelpline(view.FindInZeichnung(idB));
    EXPECT_EQ(Punkte(neuA), punkteA);
    EXPECT_EQ(Punkte(neuB), punkteB);
    EXPECT_EQ(Editor().GetCurrent(), neuB);
    EXPECT_EQ(Editor().GetPointIndex(), index);
    EXPECT_EQ(Editor().GetKind(), art);
    EXPECT_FALSE(Editor().IsInsertMode());
    // The last point is back where it was before the drag.
    EXPECT_FLOAT_EQ(P(neuB, -1).x, 1000);
    EXPECT_FLOAT_EQ(P(neuB, -1).y, 2000);
}

TEST_F(HelplineEditorTest, SelectionQueriesFollowTheMode) {
    CGruppe* gruppe = GruppeRechts();
    struct Fall {
        const char* name;
        // Brings the editor into the state of the case; runs after the editor has been cleared.
        std::function<void()> setze;
        // Expected result of HasSelection, which is a number and not just yes or no: 2 for two
        // lines, 1 for a group or for the current line in insert mode.
        int hat;
        std::vector<CBaustein*> auswahl;  // GetSelection
        size_t liste;                     // GetSelectionList
    };
    const Fall faelle[] = {
        {"nothing", [] {}, 0, {}, 0},
        {"two lines",
         [&] {
             Klick(500, 0);
             Klick(500, 2000, true);
         },
         2,
         {a, b},
         2},
        {"group", [&] { Editor().SetCurrent(gruppe); }, 1, {gruppe}, 1},
        {"insert mode",
         [&] {
             // In insert mode the current line still counts as selected and GetSelection returns
             // it, while GetSelectionList is empty. Code that needs the line being input must not
             // rely on the list.
             Klick(500, 0);
             Editor().SetInsertMode(true);
             Editor().OnInsertModeChanged();
         },
         1,
         {a},
         0},
    };
    for (const Fall& f : faelle) {
        // Insert mode is left first, so that Clear and the setup of each case run in the normal
        // mode.
        Editor().SetInsertMode(false);
        Editor().Clear();
        f.setze();
        EXPECT_EQ(Editor().HasSelection(), f.hat) << f.name;
        CObList out;
        Editor().GetSelection(&out);
        std::vector<CBaustein*> got;
        for (POSITION pos = out.GetHeadPosition(); pos != nullptr;) {
            got.push_back(static_cast<CBaustein*>(out.GetNext(pos)));
        }
        EXPECT_EQ(got, f.auswahl) << f.name;
        EXPECT_EQ(size_t(Editor().GetSelectionList()->GetCount()), f.liste) << f.name;
        // Holds in insert mode too, where the block is missing from the selection list.
        for (CBaustein* block : f.auswahl) {
            EXPECT_TRUE(Editor().IsEdited(block)) << f.name;
        }
    }
    Editor().SetInsertMode(false);
}

TEST_F(HelplineEditorTest, SelectionRectangleFollowsTheModeAndTheGroup) {
    CRect rect;
    // With nothing selected the result is an empty rectangle at the origin.
    EXPECT_EQ(Editor().GetSelectionRect(&rect), CRect(0, 0, 0, 0));
    Klick(500, 0);
    Klick(500, 2000, true);
    Editor().GetSelectionRect(&rect);
    // Checks only that the rectangle encloses both lines, so it may be larger than their points.
    EXPECT_TRUE(Umschliesst(rect, CRect(0, 0, 1000, 2000)));
    // Insert mode: the current line alone, in design coordinates.
    view.SetInsertMode(TRUE);
    Editor().SetInsertMode(true);
    Editor().OnInsertModeChanged();
    // b was clicked last, so it is the line the rectangle must now follow.
    ASSERT_EQ(Editor().GetCurrent(), b);
    Editor().GetSelectionRect(&rect);
    EXPECT_TRUE(Umschliesst(rect, CRect(0, 2000, 1000, 2000)));
    // Rules out a: its points at y = 0 would pull the top edge far above 1900.
    EXPECT_GE(rect.top, 1900);
    view.SetInsertMode(FALSE);
    Editor().SetInsertMode(false);
    Editor().OnInsertModeChanged();
}

// The film strip selects one block: a group drops the selected lines and
// the current line, a help line joins the selection, none ends it all.
TEST_F(HelplineEditorTest, FilmStripSelectionKeepsGroupAndLinesApart) {
    CGruppe* gruppe = GruppeRechts();
    Klick(500, 0);
    ASSERT_EQ(Editor().GetCurrent(), a);
    Editor().SelectBaustein(gruppe);
    EXPECT_EQ(Editor().GetGroup(), gruppe);
    EXPECT_EQ(Editor().GetCurrent(), nullptr);
    EXPECT_EQ(Editor().GetCurrentOrGroup(), gruppe);
    // The group replaces the lines: a leaves the selection and also loses its selected point.
    EXPECT_TRUE(AuswahlIds().empty());
    EXPECT_TRUE(Punkte(a).empty());
    EXPECT_EQ(g_nAktion, int(kZeichenAusgewaehlt));
    Editor().SelectBaustein(nullptr);
    EXPECT_EQ(Editor().GetCurrentOrGroup(), nullptr);
    EXPECT_EQ(g_nAktion, int(kZeichenKeine));
    Editor().SelectBaustein(b);
    EXPECT_EQ(Editor().GetCurrent(), b);
    // b stands alone, because a had already been dropped when the group was selected.
    EXPECT_EQ(AuswahlIds(), std::vector<int>{b->GetId()});
}

// A line about to leave the document: the head of the selection takes over.
TEST_F(HelplineEditorTest, ForgettingTheCurrentLineMakesTheHeadCurrent) {
    Klick(500, 0);
    Klick(500, 2000, true);
    ASSERT_EQ(Editor().GetCurrent(), b);
    // b is both selected and current. It leaves the selection, and a, now the head, takes over at
    // point 0, although a had been clicked at point 1.
    Editor().ForgetBaustein(b);
    EXPECT_EQ(Editor().GetCurrent(), a);
    EXPECT_EQ(Editor().GetPointIndex(), 0);
    EXPECT_EQ(AuswahlIds(), std::vector<int>{a->GetId()});
    // No line is left to take over, so the current line is empty and the action falls back to
    // none.
    Editor().ForgetBaustein(a);
    EXPECT_EQ(Editor().GetCurrentOrGroup(), nullptr);
    EXPECT_EQ(g_nAktion, int(kZeichenKeine));
}

// An editor that was never given a view must answer with neutral values and change nothing,
// whichever call comes first.
TEST_F(HelplineEditorTest, WithoutAViewNothingHappens) {
    CHelplineEditor allein;
    EXPECT_EQ(allein.GetPointIndex(), -1);
    EXPECT_EQ(allein.GetKind(), 2);
    EXPECT_EQ(allein.GetNewLineColor(), COLORREF(-1));
    EXPECT_FALSE(allein.IsRubberBandShown());
    allein.SetModified(true);
    allein.UpdateViews(5, nullptr);
    HelplineEditorState zustand;
    // A value that differs from the editor's own -1, so it would show if SetState took the
    // snapshot over.
    zustand.m_nPointIndex = 7;
    allein.SetState(&zustand);
    EXPECT_EQ(allein.GetPointIndex(), -1);
    EXPECT_FALSE(allein.DragTo(CFloatVect(10, 10), nullptr));
    EXPECT_EQ(allein.CreateLine(CFloatVect(0, 0)), nullptr);
    EXPECT_EQ(allein.ImportVectorFile("a.dxf"), nullptr);
    // SetModified(true) above had no view through which to reach a document, so the fixture's
    // document stays unmodified.
    EXPECT_FALSE(doc.IsModified() != FALSE);
}

TEST_F(HelplineEditorTest, TinyLineUnderTheCursorWinsAndVanishedLinesLeave) {
    // A short line lying wholly inside the pick rectangle, crossing a.
    auto* winzig = Linie({{498, -3}, {502, 3}});
    // The pick rectangle runs from 490 to 510 and from -10 to 10. It holds the short line whole
    // and also a's middle point at (500, 0), and the short line is preferred.
    EXPECT_EQ(Klick(500, 0), winzig);
    // At x = 250 the short line is out of reach, so Shift adds a as the second line.
    Klick(250, 0, true);
    ASSERT_EQ(AuswahlIds(), (std::vector<int>{winzig->GetId(), a->GetId()}));
    // The line vanishes from the drawing behind the editor's back.
    Zeichnung().RemoveAt(Zeichnung().Find(winzig));
    // Validate compares the selection with the drawing, drops the line that is no longer there and
    // returns the remaining one as current.
    EXPECT_EQ(Editor().Validate(), a);
    EXPECT_EQ(AuswahlIds(), std::vector<int>{a->GetId()});
    // Out of the list, the line belongs to the test. It is deleted only after Validate has taken
    // it out of the selection.
    delete winzig;
}

TEST_F(HelplineEditorTest, DoubleClickTogglesTheCornerOfTheCurrentPoint) {
    Klick(500, 0);
    ASSERT_EQ(Editor().GetPointIndex(), 1);
    // The first double click sets the corner, the second takes it away again.
    for (bool ecke : {true, false}) {
        Editor().ToggleCorner();
        EXPECT_EQ((a->GetPunktArt(1) & kArtEcke) != 0, ecke);
        // Only the point of the line changes; the kind the editor holds keeps its corner flag
        // clear.
        EXPECT_EQ(Editor().GetKind() & kArtEcke, 0);
    }
    // The neighbouring point is untouched by both toggles.
    EXPECT_EQ(a->GetPunktArt(0) & kArtEcke, 0);
}

TEST_F(HelplineEditorTest, RubberBandFollowsOnlyAPolylineBeingInput) {
    view.SetInsertMode(TRUE);
    Editor().SetInsertMode(true);
    Editor().CreateLine(CFloatVect(3000, 3000));
    Editor().AddPoint(CFloatVect(3400, 3100));
    CGummiband band;
    // The input point is the last: the band runs from it alone.
    ASSERT_EQ(Editor().GetPointIndex(), 1);
    Editor().UpdateGummiband(band);
    EXPECT_EQ(band.GetStartpunkt(), CFloatVect(3400, 3100));
    // No further points are attached, since nothing follows the last point of the line.
    EXPECT_EQ(band.GetAnzahl(), 0);
    // Out of insert mode the band is reset.
    view.SetInsertMode(FALSE);
    Editor().SetInsertMode(false);
    Editor().OnInsertModeChanged();
    Editor().UpdateGummiband(band);
    EXPECT_EQ(band.GetAnzahl(), 0);
    // The start point is back to its default as well, so nothing of the finished input remains in
    // the band.
    EXPECT_EQ(band.GetStartpunkt(), CFloatVect());
}

}  // namespace
