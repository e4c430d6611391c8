// The drawing-element commands through the undo manager: merged drags,
// the input of a line as one rolled-back group, exact restoration of the
// drawing-line list (ids, order, stored bytes) by Undo and Redo, and seeded
// random sequences of editor actions undone and redone as a whole.

#include <functional>
#include <memory>
#include <random>

#include "HelplineDesign.h"
#include "model/blocks/text/TextBaustein.h"

namespace {

using helpline_test::HelplineDesign;

// Adds the steps nearly every test needs: choosing blocks, switching the insert mode and counting
// the history. Bytes() and Ids() from the base give the stored content and the order of the
// drawing, which the tests compare before and after.
class HelplineCommandTest : public HelplineDesign {
protected:
    // Replaces the selection: the editor is cleared first, so nothing of an earlier selection
    // stays in.
    void Waehle(std::initializer_list<CBaustein*> blocks) {
        Editor().Clear();
        CObList list;
        for (CBaustein* block : blocks) {
            list.AddTail(block);
        }
        Editor().SelectList(&list, false);
    }
    // View and editor each keep an insert mode. Both are set to the same value before the editor
    // is told of the change.
    void Einfuegemodus(bool on) {
        view.SetInsertMode(on ? TRUE : FALSE);
        Editor().SetInsertMode(on);
        Editor().OnInsertModeChanged();
    }
    // Counts entries of the history; commands merged into one entry count once.
    int Schritte() { return int(Undo().GetCount()); }
};

TEST_F(HelplineCommandTest, ThreeStepDragIsOneStepUndoneAndRedoneWhole) {
    auto* a = Linie({{0, 0}, {500, 0}, {1000, 0}});
    auto* b = Linie({{0, 1000}, {1000, 1000}});
    Waehle({a, b});
    const auto vorher = Bytes();
    const CFloatVect anker(250, 0);
    // The reference point is set once at the start of the drag, before the first command runs.
    Editor().SetDragRef(anker);
    // Each command names the whole way from the anchor to the present mouse place, not the way
    // since the last one. Only the last target counts: 400 - 250 moves the lines by 150, not by
    // the sum of the steps.
    for (float x : {260.0f, 300.0f, 400.0f}) {
        ASSERT_TRUE(Run(new LinienVerschiebenCommand(anker, CFloatVect(x, 50), false)));
    }
    // Ends the drag: the states the editor kept for it are dropped.
    Editor().DiscardSavedStates();
    const auto nachher = Bytes();
    EXPECT_EQ(Schritte(), 1);
    EXPECT_EQ(Undo().GetUndoName(), CString("Verschieben"));
    // Looked up by id, since the command may have put a copy in place of a.
    EXPECT_FLOAT_EQ(P(AlsHelpline(view.FindInZeichnung(a->GetId())), 0).x, 150);
    ASSERT_TRUE(Undo().Undo(&view));
    EXPECT_EQ(Bytes(), vorher);
    ASSERT_TRUE(Undo().Redo(&view));
    EXPECT_EQ(Bytes(), nachher);
}

TEST_F(HelplineCommandTest, TinyDragLeavesNothing) {
    auto* a = Linie({{0, 0}, {1000, 0}});
    Waehle({a});
    Editor().SetDragRef(CFloatVect(250, 0));
    // A way of 0.1 and 0.15 is too short to count as a drag: Run refuses the command and the
    // history stays empty.
    EXPECT_FALSE(Run(new LinienVerschiebenCommand({250, 0}, {250.1f, 0.15f}, false)));
    EXPECT_EQ(Schritte(), 0);
}

TEST_F(HelplineCommandTest, WholeDragMergedWithAPointDragIsUndoneFromCopies) {
    auto* a = Linie({{0, 0}, {500, 0}, {1000, 0}});
    Waehle({a});
    const auto vorher = Bytes();
    const CFloatVect anker(250, 0);
    Editor().SetDragRef(anker);
    ASSERT_TRUE(Run(new LinienVerschiebenCommand(anker, {300, 0}, false)));
    // The same drag continues on a picked point.
    a->AddToSelection(1);
    Editor().Pick(Um(550, 0));
    Editor().SetDragRef(CFloatVect(550, 0));
    // Still names the first anchor although the reference point is new. The expected single
    // history entry shows that it joined the step before it.
    ASSERT_TRUE(Run(new LinienVerschiebenCommand(anker, {550, 100}, false)));
    Editor().DiscardSavedStates();
    EXPECT_EQ(Schritte(), 1);
    const auto nachher = Bytes();
    // The merged entry holds a move of the whole line and a move of one point. No single offset
    // undoes both, so the line has to come back from a saved copy.
    ASSERT_TRUE(Undo().Undo(&view));
    EXPECT_EQ(Bytes(), vorher);
    ASSERT_TRUE(Undo().Redo(&view));
    EXPECT_EQ(Bytes(), nachher);
}

TEST_F(HelplineCommandTest, InputOfALineIsOneGroupThatAShortInputRollsBack) {
    Einfuegemodus(true);
    ASSERT_TRUE(Run(new LinieErstellenCommand({0, 0})));
    ASSERT_TRUE(Run(new LinienPunktEinfuegenCommand({300, 0})));
    Editor().Finish(false);
    ASSERT_EQ(Zeichnung().GetCount(), 1);
    EXPECT_EQ(AlsHelpline(static_cast<CBaustein*>(Zeichnung().GetHead()))->GetPointCount(), 2);
    // Creating the line and adding its point are two entries, although the input belongs together
    // as one group.
    EXPECT_EQ(Schritte(), 2);

    ASSERT_TRUE(Run(new LinieErstellenCommand({0, 500})));
    EXPECT_EQ(Zeichnung().GetCount(), 2);
    // A line with a single point is no line: Finish removes it from the drawing and takes its
    // creation out of the history.
    Editor().Finish(false);
    EXPECT_EQ(Zeichnung().GetCount(), 1);
    // The creation left the history; only the first input remains undoable,
    // and the rejected one cannot be redone.
    EXPECT_EQ(Undo().GetUndoName(), CString("Punkt einf\xFCgen"));
    // A removal that went through an ordinary undo would leave the creation ready for redo.
    EXPECT_FALSE(Undo().CanRedo());
}

// A freehand stroke is a step of the input like a point: a circle input
// that a stroke could not complete vanishes with all its history entries,
// and the input before it stays undoable.
TEST_F(HelplineCommandTest, StrokeOfADegenerateInputIsRolledBackWithIt) {
    Einfuegemodus(true);
    ASSERT_TRUE(Run(new LinieErstellenCommand({0, 0})));
    ASSERT_TRUE(Run(new LinienPunktEinfuegenCommand({300, 0})));
    Editor().Finish(false);
    const auto vorher = Bytes();
    // From here on the input makes a circle, while the finished input before it was a polyline.
    Editor().SetKind(WORD(kArtKreis | kArtGerade));
    ASSERT_TRUE(Run(new LinieErstellenCommand({1000, 1000})));
    CSFloatVectArray strich;
    // The three points rise by a quarter of their distance: (1060, 1015), (1120, 1030) and (1180,
    // 1045), so the stroke runs straight away from the start.
    for (float x : {1060.0f, 1120.0f, 1180.0f}) {
        strich.Add(CSFloatVect(CFloatVect(x, 1000 + (x - 1000) / 4), kArtGerade));
    }
    // The result is left unchecked, because the test asks only what Finish leaves behind.
    Run(new LinienStrichEinfuegenCommand(strich));
    Editor().Finish(false);
    EXPECT_EQ(Bytes(), vorher);
    // The escape is the code page byte for the umlaut and ends before the g, which is no hex
    // digit.
    EXPECT_EQ(Undo().GetUndoName(), CString("Punkt einf\xFCgen"));
    // Two undos empty the drawing: one for the added point and one for the creation of the first
    // line. Nothing of the circle input is left between them.
    ASSERT_TRUE(Undo().Undo(&view));
    ASSERT_TRUE(Undo().Undo(&view));
    EXPECT_EQ(Zeichnung().GetCount(), 0);
}

TEST_F(HelplineCommandTest, PasteDuringAOnePointInputRollsTheInputBack) {
    auto* vorlage = new CHelplineBaustein();
    CSFloatVectArray pts;
    pts.Add(CSFloatVect(CFloatVect(0, 0), kArtGerade));
    pts.Add(CSFloatVect(CFloatVect(100, 100), kArtGerade));
    vorlage->SetPolyline(pts);
    // The clipboard is filled directly, so no copy command has touched the selection or the
    // history.
    GetZeichnungsAblage().AddTail(vorlage);
    Einfuegemodus(true);
    ASSERT_TRUE(Run(new LinieErstellenCommand({500, 500})));
    // The input started above is still open with one point. The paste has to end it first, which
    // rolls it back; only the pasted line and its single history entry remain.
    ASSERT_TRUE(Run(new LinienEinfuegenCommand()));
    ASSERT_EQ(Zeichnung().GetCount(), 1);
    EXPECT_EQ(AlsHelpline(static_cast<CBaustein*>(Zeichnung().GetHead()))->GetPointCount(), 2);
    EXPECT_EQ(Schritte(), 1);
    ASSERT_TRUE(Undo().Undo(&view));
    EXPECT_EQ(Zeichnung().GetCount(), 0);
    EXPECT_FALSE(Undo().CanUndo());
}

TEST_F(HelplineCommandTest, DeleteOfPointsRestoresExactlyTheTouchedLines) {
    auto* a = Linie({{0, 0}, {100, 0}, {200, 0}});
    auto* b = Linie({{0, 500}, {100, 500}, {200, 500}});
    auto* c = Linie({{0, 900}, {100, 900}});
    Waehle({a, b, c});
    Editor().SetCurrent(a);
    // Line a keeps two of its points and stays. Line b loses two of three, and the one point left
    // makes no line, so b goes as a whole. Line c is selected but has no selected point and is
    // left alone.
    a->AddToSelection(1);
    b->AddToSelection(0);
    b->AddToSelection(1);
    const auto vorher = Bytes();
    const auto ids = Ids();
    ASSERT_TRUE(Run(new LinienLoeschenCommand(false)));
    // The order counts as well as the content: a stays ahead of c.
    EXPECT_EQ(Ids(), (std::vector<int>{a->GetId(), c->GetId()}));
    const auto nachher = Bytes();
    ASSERT_TRUE(Undo().Undo(&view));
    EXPECT_EQ(Ids(), ids);
    EXPECT_EQ(Bytes(), vorher);
    // c was not touched: the very same object is still in the list.
    EXPECT_EQ(view.FindInZeichnung(c->GetId()), c);
    ASSERT_TRUE(Undo().Redo(&view));
    EXPECT_EQ(Bytes(), nachher);
}

TEST_F(HelplineCommandTest, GroupUndoAndRedoKeepTheGroupsId) {
    auto* a = Linie({{0, 0}, {100, 0}});
    auto* b = Linie({{0, 500}, {100, 500}});
    Waehle({a, b});
    const auto vorher = Bytes();
    ASSERT_TRUE(Run(new LinienGruppierenCommand()));
    // Kept as a number, because undo dissolves the group and its pointer must not be used after
    // that.
    const int gruppe = Editor().GetGroup()->GetId();
    ASSERT_TRUE(Undo().Undo(&view));
    EXPECT_EQ(Bytes(), vorher);
    EXPECT_EQ(AuswahlIds(), (std::vector<int>{a->GetId(), b->GetId()}));
    ASSERT_TRUE(Undo().Redo(&view));
    ASSERT_NE(view.FindInZeichnung(gruppe), nullptr);
    // Later entries of the history refer to the group by id, so a redo that gave out a new id
    // would cut them off from it.
    EXPECT_EQ(Editor().GetGroup()->GetId(), gruppe);
    // A later command finds the group by its id.
    ASSERT_TRUE(Run(new LinienGruppeAufloesenCommand()));
    ASSERT_TRUE(Undo().Undo(&view));
    EXPECT_NE(view.FindInZeichnung(gruppe), nullptr);
}

// A group is only ever current in overwrite mode; the undo of a grouping
// and the redo of an ungrouping find the editor in whatever mode the
// neighbouring step left it.
TEST_F(HelplineCommandTest, GroupStepsUndoAndRedoAfterAnInputInInsertMode) {
    // The history will hold four entries: the grouping, the new line, its second point and the
    // ungrouping. Undo and redo pass each of them and so meet the editor in both modes.
    auto* a = Linie({{0, 0}, {100, 0}});
    auto* b = Linie({{0, 500}, {100, 500}});
    Waehle({a, b});
    const auto vorher = Bytes();
    ASSERT_TRUE(Run(new LinienGruppierenCommand()));
    Einfuegemodus(true);
    ASSERT_TRUE(Run(new LinieErstellenCommand({2000, 0})));
    ASSERT_TRUE(Run(new LinienPunktEinfuegenCommand({2400, 0})));
    Editor().Finish(false);
    Einfuegemodus(false);
    // The group once more, dissolved after the input.
    Editor().SetRubberBand(true);
    // The rectangle holds both lines of the group, at y 0 and 500 with x up to 100. The line
    // entered in between starts at x 2000 and stays out.
    Editor().Pick(CRect(-50, -50, 150, 550));
    Editor().SetRubberBand(false);
    ASSERT_TRUE(Editor().HasGroup());
    ASSERT_TRUE(Run(new LinienGruppeAufloesenCommand()));
    const auto nachher = Bytes();
    // One round for each of the four entries; the index in the message tells which one failed.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Undo().Undo(&view)) << i;
    }
    EXPECT_EQ(Bytes(), vorher);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Undo().Redo(&view)) << i;
    }
    EXPECT_EQ(Bytes(), nachher);
}

TEST_F(HelplineCommandTest, ValueCommandsRefuseUnchangedValues) {
    auto* kreis = Kreis(0, 0, 300);
    kreis->SetStartAngle(1.0);
    kreis->SetEndAngle(2.0);
    auto* rechteck = Rechteck(1000, 0, 400, 200);
    Waehle({kreis});
    // One attempt to set a value. The field geht says whether the command must be accepted.
    struct Fall {
        const char* name;
        UndoCommand* befehl;
        bool geht;
    };
    const double grad = 3.14159265358979 / 180;
    CFloatVect mitte;
    kreis->GetCenter(mitte);
    // The commands are built at once and run in this order. Each refused change comes before the
    // accepted one for the same value, so it is judged against the value set up above. For the
    // sizes whole units count: 400.3 and 199.6 round to 400 and 200, which the rectangle already
    // has.
    const Fall faelle[] = {
        {"centre within 1",
         new MittelpunktVerschiebenCommand(kreis, mitte + CFloatVect(0.5f, -0.5f)), false},
        {"centre", new MittelpunktVerschiebenCommand(kreis, mitte + CFloatVect(2, 0)), true},
        {"same angles", new KreisWinkelCommand(kreis, 1.0 + 1e-9, 2.0), false},
        {"one degree", new KreisWinkelCommand(kreis, 1.0 + grad, 2.0), true},
        {"radius within 0.5", new KreisRadiusCommand(kreis, 300.4), false},
        {"radius", new KreisRadiusCommand(kreis, 310), true},
        {"radius of a rectangle", new KreisRadiusCommand(rechteck, 310), false},
        {"size rounds equal", new FormGroesseCommand(rechteck, 400.3, 199.6), false},
        {"size", new FormGroesseCommand(rechteck, 500, 200), true},
    };
    for (const Fall& f : faelle) {
        const int vorher = Schritte();
        EXPECT_EQ(Run(f.befehl), f.geht) << f.name;
        // A refused command must leave no entry, or the user would later undo a step that did
        // nothing.
        EXPECT_EQ(Schritte(), vorher + (f.geht ? 1 : 0)) << f.name;
    }
}

TEST_F(HelplineCommandTest, ReverseIsRefusedForAllButOnePolylineAndIsItsOwnInverse) {
    auto* a = Linie({{0, 0}, {100, 0}, {300, 0}});
    auto* b = Linie({{0, 500}, {100, 500}});
    auto* kreis = Kreis(2000, 0, 100);
    auto* rechteck = Rechteck(3000, 0, 200, 200);
    // A circle and a rectangle have no direction to turn round, and two lines at once are refused
    // as well.
    for (auto blocks : {std::vector<CBaustein*>{kreis}, std::vector<CBaustein*>{rechteck},
                        std::vector<CBaustein*>{a, b}}) {
        Editor().Clear();
        CObList list;
        for (CBaustein* block : blocks) {
            list.AddTail(block);
        }
        Editor().SelectList(&list, false);
        EXPECT_FALSE(Run(new LinieRueckwaertsCommand()));
    }
    Waehle({a});
    ASSERT_TRUE(Run(new LinieRueckwaertsCommand()));
    // The points were at 0, 100 and 300, so the first one is now the former last.
    EXPECT_FLOAT_EQ(P(a, 0).x, 300);
    ASSERT_TRUE(Undo().Undo(&view));
    EXPECT_FLOAT_EQ(P(a, 0).x, 0);
    ASSERT_TRUE(Undo().Redo(&view));
    EXPECT_FLOAT_EQ(P(a, 0).x, 300);
}

TEST_F(HelplineCommandTest, ColourOfAGroupIsUndoneLineByLine) {
    auto* a = Linie({{0, 0}, {100, 0}});
    auto* b = Linie({{0, 500}, {100, 500}});
    // The two lines start with different colours, so a single remembered colour for the group
    // could not restore both. The value -1 of the second is no RGB colour and has to come back
    // unchanged too.
    a->SetLineColor(RGB(1, 2, 3));
    b->SetLineColor(COLORREF(-1));
    Waehle({a, b});
    ASSERT_TRUE(Run(new LinienGruppierenCommand()));
    ASSERT_TRUE(Run(new LinienFarbeCommand(RGB(200, 0, 0))));
    // The colour is set on the group but read from the lines themselves: it has to reach the
    // members.
    EXPECT_EQ(a->GetLineColor(), RGB(200, 0, 0));
    EXPECT_EQ(b->GetLineColor(), RGB(200, 0, 0));
    ASSERT_TRUE(Undo().Undo(&view));
    EXPECT_EQ(a->GetLineColor(), RGB(1, 2, 3));
    EXPECT_EQ(b->GetLineColor(), COLORREF(-1));
}

// ---- every command: Undo gives back the stored lines exactly, Redo the change ---------

// Hands out a copy of a prepared block at every read.
class VorlageLeser : public CVektorLeser {
public:
    // Path and view are ignored, so no file is needed. A new group is built at each call, so two
    // imports never share a block.
    CBaustein* Lese(const CString&, CEdit_View*) override {
        auto* gruppe = new CGruppe();
        for (int i = 0; i < 2; ++i) {
            auto* line = new CHelplineBaustein();
            line->SetCircle(float(100 + 300 * i), 100, 50);
            gruppe->GetChildren().AddTail(line);
        }
        // The children went straight into the list, so the group's extents have to be worked out
        // afterwards.
        gruppe->RecalcExtents();
        return gruppe;
    }
};

TEST_F(HelplineCommandTest, EachCommandUndoesAndRedoesToTheSameBytes) {
    // The command is made by a function, because its blocks can exist only after the loop has
    // emptied the drawing for this case.
    struct Fall {
        const char* name;
        // Prepares the drawing and the selection; returns the command.
        std::function<UndoCommand*()> befehl;
    };
    VorlageLeser leser;
    // The reader is registered outside the fixture and points to a local object, so it must be
    // taken out again before the test ends.
    SetVektorLeser(kVektorDxf, &leser);
    // A line of four points, a line of two and a circle. The cases pick from them by index, so the
    // order of the result matters.
    auto drei = [this] {
        auto* a = Linie({{0, 0}, {300, 0}, {600, 200}, {900, 0}});
        auto* b = Linie({{0, 800}, {300, 900}});
        auto* k = Kreis(2000, 2000, 300);
        return std::vector<CBaustein*>{a, b, k};
    };
    const Fall faelle[] = {
        {"Duplizieren",
         [&] {
             auto v = drei();
             Waehle({v[0], v[1]});
             return new LinienDuplizierenCommand();
         }},
        {"Linie duplizieren",
         [&] {
             auto v = drei();
             Waehle({v[0]});
             return new LinieParallelDuplizierenCommand(25);
         }},
        {"Gruppieren",
         [&] {
             auto v = drei();
             Waehle({v[0], v[2]});
             return new LinienGruppierenCommand();
         }},
        {"Gruppe aufloesen",
         [&] {
             auto v = drei();
             Waehle({v[0], v[1]});
             Run(new LinienGruppierenCommand());
             // Grouping was only preparation; the history then holds nothing but the command under
             // test.
             Undo().Clear();
             return new LinienGruppeAufloesenCommand();
         }},
        {"Auftrennen",
         [&] {
             auto v = drei();
             Waehle({v[0]});
             // The command takes no place to split at, so the editor's current point has to be
             // moved along the line first.
             AlsHelpline(v[0])->NextPoint(Editor());
             return new LinieAuftrennenCommand();
         }},
        {"In Linie",
         [&] {
             auto v = drei();
             auto* r = Rechteck(3000, 0, 400, 200);
             Waehle({v[2], r});
             return new KreisInLinieCommand();
         }},
        {"Saeubern",
         [&] {
             // The first three points lie within 8 units, well under the limit of 30 passed below,
             // so cleaning has something to remove.
             auto* a = Linie({{0, 0}, {5, 0}, {8, 0}, {300, 0}, {600, 0}});
             Waehle({a});
             return new LinienSaeubernCommand(kSaeubernNahePunkte | kSaeubernKurve, 30);
         }},
        {"Verbinden",
         [&] {
             auto v = drei();
             // The two-point line is named first, so the selection order differs from the order in
             // the drawing.
             Waehle({v[1], v[0]});
             return new LinienVerbindenCommand();
         }},
        {"Rueckwaerts",
         [&] {
             auto v = drei();
             Waehle({v[0]});
             return new LinieRueckwaertsCommand();
         }},
        {"Punktart",
         [&] {
             auto v = drei();
             Waehle({v[0]});
             // The kind is changed on the selected points, so selecting the line alone would not
             // be enough.
             AlsHelpline(v[0])->SelectAllPoints();
             return new PunktArtCommand(kArtKurve);
         }},
        {"Schliessen",
         [&] {
             auto v = drei();
             Waehle({v[0], v[1]});
             return new KurveSchliessenCommand(1);
         }},
        {"Farbe",
         [&] {
             auto v = drei();
             Waehle({v[0], v[2]});
             return new LinienFarbeCommand(RGB(9, 8, 7));
         }},
        {"Ausschneiden",
         [&] {
             auto v = drei();
             // The deletion runs with true here, the cut; the test of deleted points uses false.
             Waehle({v[1], v[2]});
             return new LinienLoeschenCommand(true);
         }},
        {"Einfuegen",
         [&] {
             auto v = drei();
             // Clones go to the clipboard, so that it and the drawing do not hold the same
             // objects.
             GetZeichnungsAblage().AddTail(v[0]->Clone());
             GetZeichnungsAblage().AddTail(v[2]->Clone());
             return new LinienEinfuegenCommand();
         }},
        {"Mittelpunkt",
         [&] {
             auto v = drei();
             // This command and the others that set a single value get their block directly and
             // need no selection.
             return new MittelpunktVerschiebenCommand(v[2], {2100, 1900});
         }},
        {"Radius",
         [&] {
             auto v = drei();
             return new KreisRadiusCommand(v[2], 120);
         }},
        {"Kreiswinkel",
         [&] {
             auto v = drei();
             return new KreisWinkelCommand(v[2], 0.5, 2.5);
         }},
        {"Eckenradius",
         [&] {
             auto* r = Rechteck(0, 0, 400, 300);
             return new EckenradiusCommand(r, 40);
         }},
        {"Groesse",
         [&] {
             auto* r = Rechteck(0, 0, 400, 300);
             return new FormGroesseCommand(r, 500, 250);
         }},
        {"Eckenanzahl",
         [&] {
             // The polygon is drawn up as with the mouse, from a first corner and a drag to the
             // opposite one. DiscardState then drops what was kept for the drag, before the block
             // enters the drawing.
             auto* p = new CHelplineSymPolygonBS();
             CHelplineEditorZustand spanne;
             p->AddPoint(spanne, CFloatVect(0, 0));
             p->SizeTo(spanne, CFloatVect(500, 300));
             p->DiscardState();
             Zeichnung().AddTail(p);
             return new EckenanzahlCommand(p, 7, 0);
         }},
        {"Gleichseitig",
         [&] {
             auto* p = new CHelplineSymPolygonBS();
             CHelplineEditorZustand spanne;
             p->AddPoint(spanne, CFloatVect(0, 0));
             // At 900 by 200 the shape is far from even sides, so the command has something to
             // change and the check for a difference holds.
             p->SizeTo(spanne, CFloatVect(900, 200));
             p->DiscardState();
             Zeichnung().AddTail(p);
             return new GleichseitigesVieleckCommand(p);
         }},
        {"Vektorisieren",
         [&] {
             drei();
             auto* t = new CHelplineBaustein();
             t->SetCircle(5000, 5000, 80);
             // The view hands out this circle as the traced result. It is not part of the drawing
             // before the command runs.
             view.nachgezeichnet = t;
             return new LinieVektorisierenCommand();
         }},
        {"Importieren",
         [&] {
             drei();
             // The name is never opened: the reader registered above ignores it.
             return new VektordatenImportierenCommand("x.dxf");
         }},
    };
    for (const Fall& f : faelle) {
        // History and editor are cleared before the blocks are deleted, so neither keeps hold of
        // one that is gone. The clipboard is emptied too, since one case fills it.
        Undo().Clear();
        Editor().Clear();
        Zeichnung().DeleteAll();
        LeereZeichnungsAblage();
        // Called before the snapshots, so the prepared blocks belong to the state that undo has to
        // bring back.
        UndoCommand* befehl = f.befehl();
        const auto vorher = Bytes();
        const auto idsVorher = Ids();
        ASSERT_TRUE(Run(befehl)) << f.name;
        Editor().DiscardSavedStates();
        const auto nachher = Bytes();
        const auto idsNachher = Ids();
        // A command that changed nothing would pass all the comparisons that follow.
        EXPECT_NE(nachher, vorher) << f.name;
        // The second round starts from what the first redo left, so it also covers blocks that
        // were replaced on the way.
        for (int runde = 0; runde < 2; ++runde) {
            ASSERT_TRUE(Undo().Undo(&view)) << f.name;
            // Ids and bytes are compared separately: a line could return with the right shape and
            // a new id, and later entries would no longer find it.
            EXPECT_EQ(Ids(), idsVorher) << f.name;
            EXPECT_EQ(Bytes(), vorher) << f.name;
            ASSERT_TRUE(Undo().Redo(&view)) << f.name;
            EXPECT_EQ(Ids(), idsNachher) << f.name;
            EXPECT_EQ(Bytes(), nachher) << f.name;
        }
    }
    SetVektorLeser(kVektorDxf, nullptr);
}

// ---- a text laid along a line follows every copy that replaces the line ----------------

TEST_F(HelplineCommandTest, TextOnALineFollowsEveryReplacementOfTheLine) {
    struct Fall {
        const char* name;
        // Prepares the selection around the line that carries the text.
        std::function<UndoCommand*(CHelplineBaustein*)> befehl;
    };
    const Fall faelle[] = {
        {"Punktart",
         [&](CHelplineBaustein* a) {
             Waehle({a});
             a->SelectAllPoints();
             return new PunktArtCommand(kArtKurve);
         }},
        {"Schliessen",
         [&](CHelplineBaustein* a) {
             Waehle({a});
             return new KurveSchliessenCommand(1);
         }},
        {"Saeubern",
         [&](CHelplineBaustein* a) {
             Waehle({a});
             // Points 0 and 1 are only 4 units apart, under the limit of 30, so the line is really
             // changed.
             return new LinienSaeubernCommand(kSaeubernNahePunkte, 30);
         }},
        {"Punkt ziehen",
         [&](CHelplineBaustein* a) {
             Waehle({a});
             // Picks the point at (300, 0), so the drag moves one point and not the whole line.
             Editor().Pick(Um(300, 0, 4));
             Editor().SetDragRef(CFloatVect(300, 0));
             return new LinienVerschiebenCommand({300, 0}, {300, 80}, false);
         }},
        {"Punkt einfuegen",
         [&](CHelplineBaustein* a) {
             // Adding points needs the insert mode; the loop switches it off again for the next
             // case.
             Einfuegemodus(true);
             // Names the line that takes the point.
             Editor().SetCurrent(a);
             return new LinienPunktEinfuegenCommand({1200, 300});
         }},
        {"Auftrennen",
         [&](CHelplineBaustein* a) {
             Waehle({a});
             // Two steps along the line lead away from its start, so both parts of the split keep
             // points.
             a->NextPoint(Editor());
             a->NextPoint(Editor());
             return new LinieAuftrennenCommand();
         }},
        {"Verbinden",
         [&](CHelplineBaustein* a) {
             // The text's line is selected first, and its id is the one that must survive the
             // joining.
             auto* b = Linie({{1000, 500}, {1500, 500}});
             Waehle({a, b});
             return new LinienVerbindenCommand();
         }},
    };
    for (const Fall& f : faelle) {
        Undo().Clear();
        Editor().Clear();
        Einfuegemodus(false);
        Zeichnung().DeleteAll();
        auto* a = Linie({{0, 0}, {4, 0}, {300, 0}, {600, 200}, {900, 0}});
        // Taken now, because the command may replace the line; afterwards only the id is used to
        // find it.
        const int id = a->GetId();
        auto* text = new CTextBaustein();
        // The text lives in the document's blocks and not among the drawing lines, so the end of
        // the loop deletes it separately.
        doc.GetBausteine().AddTail(text);
        text->AttachToHelpline(a, 0, 1, 1, 0, 100);
        // Checks the link from both sides: the text must name the line now in the drawing, and
        // that line must list the text. A failed lookup leaves only this helper, while the loop
        // goes on.
        auto folgt = [&](const char* schritt) {
            auto* line = AlsHelpline(view.FindInZeichnung(id));
            ASSERT_NE(line, nullptr) << f.name << " " << schritt;
            EXPECT_EQ(text->GetHelpline(), line) << f.name << " " << schritt;
            EXPECT_NE(line->GetAttached().Find(text), nullptr) << f.name << " " << schritt;
        };
        ASSERT_TRUE(Run(f.befehl(a))) << f.name;
        Editor().DiscardSavedStates();
        folgt("Do");
        // Twice, so that a link repaired on the first undo and lost on the next redo is noticed.
        for (int runde = 0; runde < 2; ++runde) {
            ASSERT_TRUE(Undo().Undo(&view)) << f.name;
            folgt("Undo");
            ASSERT_TRUE(Undo().Redo(&view)) << f.name;
            folgt("Redo");
        }
        Undo().Clear();
        Editor().Clear();
        Zeichnung().DeleteAll();
        doc.GetBausteine().DeleteAll();
    }
}

// ---- invariant: random action sequences undone and redone as a whole -------------------

class HelplineZufall : public HelplineCommandTest {
protected:
    // Runs the command; the editor's state before the first one that stays
    // in the history is kept.
    void Lauf(UndoCommand* command) {
        auto vorher = std::make_unique<HelplineEditorState>();
        Editor().GetState(*vorher);
        // Read before the command runs, since a successful one fills the history itself.
        const bool leer = !Undo().CanUndo();
        if (Run(command)) {
            // The first snapshot is kept and never overwritten within a sequence; it is what the
            // editor must look like after everything has been undone.
            if (leer && erster == nullptr) {
                erster = std::move(vorher);
            }
            // Renewed after every command that was accepted, so at the end it holds the state that
            // redoing all has to reach.
            letzter = std::make_unique<HelplineEditorState>();
            Editor().GetState(*letzter);
        }
    }
    std::unique_ptr<HelplineEditorState> erster;
    std::unique_ptr<HelplineEditorState> letzter;

    // The text laid along the first line runs on whatever block has that
    // line's id now.
    void TextFolgt(const char* schritt, unsigned seed) {
        // Searches by id each time: commands, undo and redo may all exchange the block behind it.
        auto* line = AlsHelpline(view.FindInZeichnung(textLinie));
        ASSERT_NE(line, nullptr) << schritt << " " << seed;
        EXPECT_EQ(text->GetHelpline(), line) << schritt << " " << seed;
        EXPECT_NE(line->GetAttached().Find(text), nullptr) << schritt << " " << seed;
    }
    CTextBaustein* text = nullptr;
    // An id and not a pointer, because the line may be replaced many times during a sequence.
    int textLinie = 0;

    // Selection, point selections, current line and group, point index and
    // mode of two snapshots (the drag reference point is left out: a merged
    // drag keeps the after state of its first step).
    static void GleicheAuswahl(const HelplineEditorState& ist, const HelplineEditorState& soll,
                               unsigned seed) {
        EXPECT_EQ(ist.m_nCurrentId, soll.m_nCurrentId) << seed;
        EXPECT_EQ(ist.m_nGroupId, soll.m_nGroupId) << seed;
        // Ends the comparison when the sizes differ, as the loop reads both lists with the same
        // index.
        ASSERT_EQ(ist.m_aAuswahl.size(), soll.m_aAuswahl.size()) << seed;
        for (size_t i = 0; i < ist.m_aAuswahl.size(); ++i) {
            // Compared place by place, so the order of the selection has to match as well.
            EXPECT_EQ(ist.m_aAuswahl[i]->GetId(), soll.m_aAuswahl[i]->GetId()) << seed;
            const CUIntArray& a = ist.m_aAuswahl[i]->m_aPunkte;
            const CUIntArray& b = soll.m_aAuswahl[i]->m_aPunkte;
            ASSERT_EQ(a.GetSize(), b.GetSize()) << seed;
            for (INT_PTR k = 0; k < a.GetSize(); ++k) {
                EXPECT_EQ(a[k], b[k]) << seed;
            }
        }
        EXPECT_EQ(ist.m_nPointIndex, soll.m_nPointIndex) << seed;
        EXPECT_EQ(ist.m_nInsertMode, soll.m_nInsertMode) << seed;
    }
    // Does one random editing step and then makes a selection for the next one. Many commands will
    // not suit what is selected; Lauf accepts their refusal and the sequence just goes on.
    void Aktion(std::mt19937& rng) {
        // Twelve numbers for eleven cases and the default: 11 leads to the cleaning at the end.
        std::uniform_int_distribution<int> was(0, 11);
        std::uniform_real_distribution<float> ort(0, 3000);
        // Rounded to whole units, from 0 to 3000 in both directions.
        const CFloatVect p(std::round(ort(rng)), std::round(ort(rng)));
        switch (was(rng)) {
            case 0: {  // a new line of two or three points
                Einfuegemodus(true);
                Lauf(new LinieErstellenCommand(p));
                Lauf(new LinienPunktEinfuegenCommand(p + CFloatVect(200, 30)));
                if (rng() % 2 == 0) {
                    Lauf(new LinienPunktEinfuegenCommand(p + CFloatVect(400, -60)));
                }
                // The input is closed within the same step, so no other command meets a half-made
                // line.
                Editor().Finish(false);
                Einfuegemodus(false);
                break;
            }
            case 1: {  // a pick and a plain drag of three steps
                Editor().Pick(Um(p.x, p.y, 400));
                Editor().SetDragRef(p);
                for (int i = 1; i <= 3; ++i) {
                    // The targets are (20, 10), (40, 20) and (60, 30), all counted from p, so the
                    // three commands can merge into one entry.
                    Lauf(new LinienVerschiebenCommand(p, p + CFloatVect(20.0f * i, 10.0f * i),
                                                      false));
                }
                // Ends this drag, so that the next one does not continue it.
                Editor().DiscardSavedStates();
                break;
            }
            case 2: {  // a Ctrl drag
                Editor().Pick(Um(p.x, p.y, 400));
                Editor().SetDragRef(p);
                Lauf(new LinienVerschiebenCommand(p, p + CFloatVect(0, 40), true));
                Editor().DiscardSavedStates();
                break;
            }
            case 3:
                Lauf(new PunktArtCommand(rng() % 2 == 0 ? kArtKurve : kArtEcke));
                break;
            case 4:
                Lauf(new LinienLoeschenCommand(false));
                break;
            case 5:
                Lauf(new LinienGruppierenCommand());
                break;
            case 6:
                Lauf(new LinieAuftrennenCommand());
                break;
            case 7:
                Lauf(new LinienVerbindenCommand());
                break;
            case 8:
                Lauf(new KreisInLinieCommand());
                break;
            case 9: {  // a line input by a click and a freehand stroke
                Einfuegemodus(true);
                Lauf(new LinieErstellenCommand(p));
                CSFloatVectArray strich;
                for (int i = 1; i <= 4; ++i) {
                    // The stroke moves on by 60 at each point while its height alternates between
                    // 25 and 0, so it is a zigzag and not a straight line.
                    strich.Add(CSFloatVect(p + CFloatVect(60.0f * i, 25.0f * float(i % 2)),
                                           kArtGerade));
                }
                Lauf(new LinienStrichEinfuegenCommand(strich));
                Editor().Finish(false);
                Einfuegemodus(false);
                break;
            }
            case 10:
                Lauf(new LinienGruppeAufloesenCommand());
                break;
            default:
                Lauf(new LinienSaeubernCommand(kSaeubernNahePunkte, 30));
                break;
        }
        // Some selection for the next action: a rubber band over part of the design.
        Editor().SetRubberBand(true);
        // A square of 3000 units around p, large enough to catch several blocks in most places of
        // the design.
        Editor().Pick(
            CRect(LONG(p.x) - 1500, LONG(p.y) - 1500, LONG(p.x) + 1500, LONG(p.y) + 1500));
        // Switched off again, because the picks in the drag cases are meant as clicks and not as
        // marquees.
        Editor().SetRubberBand(false);
    }
};

TEST_F(HelplineZufall, UndoingAllRestoresTheDrawingAndRedoingAllTheEnd) {
    // Thirty actions add up to three entries each, so 1000 is ample. With a lower limit old
    // entries could be dropped and undoing all would stop short of the start.
    SetMaxUndoCount(1000);
    for (unsigned seed = 1; seed <= 10; ++seed) {
        Undo().Clear();
        Editor().Clear();
        Zeichnung().DeleteAll();
        doc.GetBausteine().DeleteAll();
        // Made first, so it heads the list and is the block selected below. It carries the text
        // whose link is checked after every step.
        CHelplineBaustein* getragen = Linie({{100, 100}, {600, 100}, {900, 400}});
        text = new CTextBaustein();
        doc.GetBausteine().AddTail(text);
        text->AttachToHelpline(getragen, 0, 1, 1, 0, 100);
        textLinie = getragen->GetId();
        Kreis(2000, 2000, 300);
        Rechteck(200, 2000, 400, 300);
        Waehle({static_cast<CBaustein*>(Zeichnung().GetHead())});
        const auto anfang = Bytes();
        const auto anfangIds = Ids();
        // Both snapshots belong to one sequence; one left from the last seed would be compared
        // with the wrong drawing.
        erster.reset();
        letzter.reset();
        // Seeded with the loop's number, so a failing sequence can be repeated from the seed in
        // the message.
        std::mt19937 rng(seed);
        for (int i = 0; i < 30; ++i) {
            Aktion(rng);
        }
        const auto ende = Bytes();
        const auto endeIds = Ids();
        TextFolgt("Ende", seed);
        // The link is checked after each single undo, not just at the end, which shows the step at
        // which a text lost its line.
        while (Undo().CanUndo()) {
            ASSERT_TRUE(Undo().Undo(&view)) << seed;
            TextFolgt("Undo", seed);
        }
        EXPECT_EQ(Ids(), anfangIds) << seed;
        EXPECT_EQ(Bytes(), anfang) << seed;
        // At least one command must have been accepted, otherwise there is nothing to compare. It
        // also covers letzter, which is set whenever erster is.
        ASSERT_NE(erster, nullptr) << seed;
        HelplineEditorState zustand;
        Editor().GetState(zustand);
        // The drawing alone is not enough: selection, current block and mode have to be back as
        // they were before the first command.
        GleicheAuswahl(zustand, *erster, seed);
        while (Undo().CanRedo()) {
            ASSERT_TRUE(Undo().Redo(&view)) << seed;
            TextFolgt("Redo", seed);
        }
        EXPECT_EQ(Ids(), endeIds) << seed;
        EXPECT_EQ(Bytes(), ende) << seed;
        HelplineEditorState danach;
        Editor().GetState(danach);
        // After all redos the editor must stand where the last accepted command had left it.
        GleicheAuswahl(danach, *letzter, seed);
    }
    // The editor lets go of its selection before the blocks are deleted.
    Editor().Clear();
    Zeichnung().DeleteAll();
    doc.GetBausteine().DeleteAll();
    // The limit is not part of the fixture and would otherwise hold for later tests too.
    ResetMaxUndoCount();
}

}  // namespace
