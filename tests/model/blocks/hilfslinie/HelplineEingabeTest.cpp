// The help line's point selection and point kinds.

#include <cmath>

#include "../../ModelUmgebung.h"
#include "model/blocks/hilfslinie/HelplineAuswahl.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineEditorZustand.h"

namespace {

// Drives polylines and circles through selection, kind changes, mouse input and deletion, and
// checks the points that result. A line is filled with SetPolyline, SetCircle or AddPoint, the
// call under test changes it, and the line is read back, often together with the editor state.
// That state carries the current point, the point kind and the last mouse position between calls,
// so a test sets the fields a call depends on first. Kinds are bit sets: 1 straight, 2 curved, 4
// closed, 8 corner.
class HelplineEingabe : public ModelUmgebung {
protected:
    // The points form a zigzag, (0, 0), (100, 50), (200, 0), (300, 50), all curved, so valid
    // indices run from 0 to 3.
    void SetUp() override {
        ModelUmgebung::SetUp();
        CSFloatVectArray points;
        for (int i = 0; i < 4; ++i) {
            points.Add(CSFloatVect(i * 100.0, (i % 2) * 50.0, 0x0002));
        }
        line.SetPolyline(points);
        // Cleared after the line is built, so that a flag set later comes from the test's own
        // calls.
        SetHelplinesChanged(false);
    }

    CHelplineBaustein line;
    CHelplineEditorZustand editor;
};

TEST_F(HelplineEingabe, SelectionKeepsItsOrderAndHoldsEachPointOnce) {
    line.AddToSelection(2);
    line.AddToSelection(0);
    // Point 2 is already selected: adding it again neither raises the count nor moves it behind 0.
    line.AddToSelection(2);
    ASSERT_EQ(line.GetSelectedCount(), 2);
    EXPECT_EQ(line.GetSelectedPoints()[0], 2U);
    EXPECT_TRUE(line.IsFirstPointSelected());
    EXPECT_FALSE(line.IsLastPointSelected());
    line.SelectAllPoints();
    EXPECT_EQ(line.GetSelectedCount(), 4);
    EXPECT_TRUE(line.IsLastPointSelected());
    line.ClearSelection();
    EXPECT_EQ(line.GetSelectedCount(), 0);
}

TEST_F(HelplineEingabe, RestoredSelectionDropsPointsTheLineNoLongerHas) {
    HelplineAuswahl record;
    // With four points index 7 does not exist, so 3, 7, 1 is restored as 3, 1 in the record's
    // order.
    for (UINT i : {3U, 7U, 1U}) {
        record.m_aPunkte.Add(i);
    }
    line.RestoreSelection(record);
    ASSERT_EQ(line.GetSelectedCount(), 2);
    EXPECT_EQ(line.GetSelectedPoints()[0], 3U);
    EXPECT_EQ(line.GetSelectedPoints()[1], 1U);
}

TEST_F(HelplineEingabe, ChangesOfSelectedPointKinds) {
    struct Fall {
        const char* name;
        int change;
        WORD kind;
    };
    // Starting from 0x0002, straight replaces the curve bit (0x0001), curved changes nothing,
    // corner flips 8 in (0x000A) and closed flips 4 in (0x0006).
    const Fall faelle[] = {
        {"straight", 1, 0x0001},
        {"curved", 2, 0x0002},
        {"corner toggled", 8, 0x000A},
        {"closed toggled", 4, 0x0006},
    };
    for (const Fall& f : faelle) {
        // The passes share one line, so selection and kinds are put back first; a toggle would
        // otherwise start from the previous result.
        line.ClearSelection();
        line.AddToSelection(1);
        for (int i = 0; i < 4; ++i) {
            line.GetPoints().ElementAt(i).kind = 0x0002;
        }
        editor.m_nCurrentPoint = 1;
        // Zeroed so that the expected value has to come from the call, which hands the new kind of
        // the current point back to the editor.
        editor.m_wKind = 0;
        line.ChangeSelectedPoints(editor, f.change);
        EXPECT_EQ(line.GetPunktArt(1), f.kind) << f.name;
        EXPECT_EQ(line.GetPunktArt(0), 0x0002) << f.name;
        EXPECT_EQ(editor.m_wKind, f.kind) << f.name;
        EXPECT_TRUE(GetHelplinesChanged()) << f.name;
    }
}

TEST_F(HelplineEingabe, CornerAndClosedBits) {
    // Index -1 addresses the last point, here 3; the corner bit 8 turns 0x0002 into 0x000A and
    // goes again without touching the curve bit.
    line.SetCornerPoint(-1, true);
    EXPECT_EQ(line.GetPunktArt(3), 0x000A);
    line.SetCornerPoint(-1, false);
    EXPECT_EQ(line.GetPunktArt(3), 0x0002);
    // Unlike the corner bit, the closed bit 4 goes onto every point of the line.
    line.SetClosedFlag(true);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(line.GetPunktArt(i), 0x0006) << i;
    }
    EXPECT_FALSE(line.IsOpenPolyline());
    line.SetClosedFlag(false);
    EXPECT_TRUE(line.IsOpenPolyline());
    editor.m_nCurrentPoint = 2;
    line.SetCurrentPointKind(editor, 0x0009);
    EXPECT_EQ(line.GetPunktArt(2), 0x0009);
}

TEST_F(HelplineEingabe, ClosingAppendsACornerCopyOfTheFirstPoint) {
    line.ClosePolyline();
    ASSERT_EQ(line.GetPointCount(), 5);
    // The former last point turns from curved to straight and gains the corner and closed bits;
    // the appended copy is a curved corner, and the first point gains only the closed bit.
    EXPECT_EQ(line.GetPunktArt(3), 0x000D);
    EXPECT_EQ(line.GetPunktArt(4), 0x000E);
    EXPECT_EQ(line.GetPunktArt(0), 0x0006);
    EXPECT_EQ(line.GetPoints().GetAt(4).x, line.GetPoints().GetAt(0).x);
    EXPECT_TRUE(line.IsClosed(1));
    EXPECT_FALSE(line.HasEnds());
}

TEST_F(HelplineEingabe, CircleHandleDragIsNoWholeMove) {
    CHelplineBaustein circle;
    circle.SetCircle(0, 0, 100);
    HelplineAuswahl record;
    for (int griff : {0, 1, 2, 3}) {
        // Handles 0 and 1 count as moving the whole circle, 2 and 3 do not; RestoreSelection
        // carries the handle from the record into the circle.
        record.m_nKreisGriff = griff;
        circle.RestoreSelection(record);
        EXPECT_EQ(circle.IsWholeMove(), griff < 2) << griff;
    }
    line.RestoreSelection(record);
    EXPECT_TRUE(line.IsWholeMove());
}

}  // namespace

#include "../../FakeView.h"

namespace {

class HelplineMaus : public ModelUmgebung {
protected:
    class ShiftView : public FakeView {
    public:
        BOOL IsShiftGedrueckt() const override { return shift; }
        void InvalidateDIB(const CRect& rect) override { offscreen.push_back(rect); }
        BOOL shift = FALSE;
        std::vector<CRect> offscreen;
    };
    void SetUp() override {
        ModelUmgebung::SetUp();
        editor.m_pView = &view;
    }
    // The kind in editor.m_wKind decides what the points become, so it has to be set before this
    // runs.
    void Eingabe(CHelplineBaustein& line, std::initializer_list<CFloatVect> points) {
        for (const CFloatVect& p : points) {
            line.AddPoint(editor, p);
        }
    }

    ShiftView view;
    CHelplineEditorZustand editor;
};

TEST_F(HelplineMaus, CollinearCirclePointsGiveAFullCircleAroundTheFirst) {
    struct Fall {
        const char* name;
        CFloatVect second;
        double radius;
    };
    // Three points on one line have no circle through them, so the first becomes the centre. The
    // radius is the distance to the second point, 100, but 30 counts as too near and the third
    // point's 300 is taken.
    const Fall faelle[] = {{"second point far", CFloatVect(100, 0), 100},
                           {"second point near", CFloatVect(30, 0), 300}};
    for (const Fall& f : faelle) {
        CHelplineBaustein line;
        editor.m_wKind = 0x1002;
        Eingabe(line, {CFloatVect(0, 0), f.second, CFloatVect(300, 0)});
        EXPECT_TRUE(line.IsValidCircle()) << f.name;
        EXPECT_TRUE(line.IsFullCircle()) << f.name;
        EXPECT_DOUBLE_EQ(line.GetRadius(), f.radius) << f.name;
        EXPECT_EQ(line.GetOrigin().x, 0) << f.name;
        EXPECT_EQ(line.GetPointCount(), 1) << f.name;
        EXPECT_EQ(editor.m_nCurrentPoint, 0) << f.name;
    }
}

TEST_F(HelplineMaus, ArcThroughThreePointsPassesTheMiddleInEitherOrder) {
    const CFloatVect a(100, 0);
    const CFloatVect b(0, 100);
    const CFloatVect c(-100, 0);
    // All three points lie 100 from (0, 0), at 0, 90 and 180 degrees. Even when entered from c to
    // a, the arc has its start at 0 and runs the half turn through b.
    for (bool reversed : {false, true}) {
        CHelplineBaustein line;
        editor.m_wKind = 0x1002;
        if (reversed) {
            Eingabe(line, {c, b, a});
        } else {
            Eingabe(line, {a, b, c});
        }
        EXPECT_NEAR(line.GetRadius(), 100, 1e-3) << reversed;
        EXPECT_NEAR(line.GetOrigin().x, 0, 1e-3);
        // A start on the positive x axis may read as a whole turn.
        EXPECT_NEAR(std::remainder(line.GetStartAngle(), 2 * 3.14159265358979), 0, 1e-6)
            << reversed;
        EXPECT_FALSE(line.IsFullCircle());
        EXPECT_NEAR(line.GetEndwinkel(), 3.14159265358979, 1e-6) << reversed;
        EXPECT_EQ(editor.m_InputRef.x, line.GetOrigin().x);
    }
}

TEST_F(HelplineMaus, ClosedInputClosesSnapsAndReopens) {
    CHelplineBaustein line;
    editor.m_wKind = 0x0006;
    Eingabe(line, {CFloatVect(0, 0), CFloatVect(500, 0), CFloatVect(500, 500)});
    EXPECT_EQ(line.GetAutoClosePoint(), -1);
    line.AddPoint(editor, CFloatVect(50, 0));  // within 200, 50 away: a copy of the start
    ASSERT_EQ(line.GetPointCount(), 5);
    EXPECT_EQ(line.GetAutoClosePoint(), 4);
    EXPECT_EQ(line.GetPoints().GetAt(4).x, 0);

    CHelplineBaustein snap;
    // (15, 5) is about 16 from the start: instead of a closing copy being added, the point itself
    // is moved onto the start, so four points remain four.
    Eingabe(snap, {CFloatVect(0, 0), CFloatVect(500, 0), CFloatVect(500, 500), CFloatVect(15, 5)});
    ASSERT_EQ(snap.GetPointCount(), 4);
    EXPECT_EQ(snap.GetPoints().GetAt(3).x, 0) << "snapped onto the start";
    EXPECT_EQ(snap.GetPoints().GetAt(3).y, 0);

    CHelplineBaustein away;
    Eingabe(away, {CFloatVect(0, 0), CFloatVect(500, 0), CFloatVect(50, 0)});
    EXPECT_EQ(away.GetAutoClosePoint(), 3);
    away.AddPoint(editor, CFloatVect(300, 300));  // inserted after the closing copy? appended
    EXPECT_EQ(away.GetAutoClosePoint(), -1);
}

TEST_F(HelplineMaus, PickingWithShiftTakesASelectedPointAway) {
    CHelplineBaustein line;
    editor.m_wKind = 0x0002;
    Eingabe(line, {CFloatVect(0, 0), CFloatVect(100, 0), CFloatVect(200, 0)});
    const CRect amPunkt(95, -5, 106, 6);
    ASSERT_TRUE(line.PickForEditing(editor, amPunkt, false));
    EXPECT_EQ(editor.m_nCurrentPoint, 1);
    EXPECT_EQ(editor.m_bPointHit, 1);
    EXPECT_EQ(editor.m_bNewlySelected, 1);
    EXPECT_TRUE(line.IsPointSelected(1));

    ASSERT_TRUE(line.PickForEditing(editor, amPunkt, false));
    EXPECT_TRUE(line.IsPointSelected(1)) << "without Shift it stays";
    EXPECT_EQ(editor.m_bNewlySelected, 0);
    view.shift = TRUE;
    ASSERT_TRUE(line.PickForEditing(editor, amPunkt, false));
    EXPECT_FALSE(line.IsPointSelected(1));
    EXPECT_FALSE(view.offscreen.empty());

    EXPECT_FALSE(line.PickForEditing(editor, CRect(95, 40, 106, 51), false)) << "off the curve";
}

TEST_F(HelplineMaus, PickingBetweenPointsMakesTheNearerNeighbourCurrent) {
    CHelplineBaustein line;
    editor.m_wKind = 0x0001;
    Eingabe(line, {CFloatVect(0, 0), CFloatVect(100, 0), CFloatVect(200, 0)});
    line.ClearSelection();
    struct Fall {
        int x;
        int current;
    };
    // The nearer end of the segment wins: 70 lies between 0 and 100 and goes to point 1. The
    // squares reach 5 to each side and so touch no point.
    const Fall faelle[] = {{30, 0}, {70, 1}, {130, 1}, {180, 2}};
    for (const Fall& f : faelle) {
        ASSERT_TRUE(line.PickForEditing(editor, CRect(f.x - 5, -5, f.x + 6, 6), false)) << f.x;
        EXPECT_EQ(editor.m_nCurrentPoint, f.current) << f.x;
        EXPECT_EQ(editor.m_bPointHit, 0);
    }
}

TEST_F(HelplineMaus, DraggingMovesSelectedPointsOrTheWholeLine) {
    CHelplineBaustein line;
    editor.m_wKind = 0x0001;
    Eingabe(line, {CFloatVect(0, 0), CFloatVect(100, 0), CFloatVect(200, 0)});
    ASSERT_TRUE(line.PickForEditing(editor, CRect(195, -5, 206, 6), false));
    // A drag moves by the difference to the last mouse position, here (10, 30), so this is set
    // before DragEdit.
    editor.m_LastMouse = CFloatVect(200, 0);
    ASSERT_TRUE(line.DragEdit(editor, CFloatVect(210, 30)));
    CSFloatVect p;
    line.GetPoint(p, 2);
    EXPECT_EQ(p.x, 210);
    EXPECT_EQ(p.y, 30);
    line.GetPoint(p, 0);
    EXPECT_EQ(p.x, 0);

    // Without a hit on a point the drag moves the whole line by (5, 5), including point 0, which
    // the first drag left alone.
    editor.m_bPointHit = 0;
    editor.m_LastMouse = CFloatVect(0, 0);
    ASSERT_TRUE(line.DragEdit(editor, CFloatVect(5, 5)));
    line.GetPoint(p, 0);
    EXPECT_EQ(p.x, 5);
    EXPECT_FALSE(view.rechtecke.empty());
}

TEST_F(HelplineMaus, CircleRadiusFollowsTheMouse) {
    CHelplineBaustein line;
    line.SetCircle(0, 0, 50);
    line.SizeTo(editor, CFloatVect(30, 40));
    EXPECT_DOUBLE_EQ(line.GetRadius(), 50);
    // (300, 400) is 500 from the centre. The last position below is only 5 away, which is too
    // little for a circle and gives radius 0.
    line.SizeTo(editor, CFloatVect(300, 400));
    EXPECT_NEAR(line.GetRadius(), 500, 1e-3);
    line.SizeTo(editor, CFloatVect(3, 4));
    EXPECT_EQ(line.GetRadius(), 0);
}

}  // namespace

namespace {

class HelplineLoeschen : public ModelUmgebung {
protected:
    CHelplineBaustein* Linie(int n) {
        auto* line = new CHelplineBaustein;
        CSFloatVectArray points;
        for (int i = 0; i < n; ++i) {
            points.Add(CSFloatVect(i * 100.0, 0, 0x0002));
        }
        line->SetPolyline(points);
        return line;
    }
    CHelplineEditorZustand editor;
};

TEST_F(HelplineLoeschen, SelectedPointsGoByTheirIndicesBeforeTheDeletion) {
    std::unique_ptr<CHelplineBaustein> line(Linie(5));
    line->AddToSelection(1);
    line->AddToSelection(3);
    editor.m_pCurrent = line.get();
    // Removing index 1 shifts the later points down; taking 3 literally afterwards would delete x
    // = 400 and leave 0, 200, 300.
    line->DeletePoints(editor);
    ASSERT_EQ(line->GetPointCount(), 3);
    const float expected[] = {0, 200, 400};
    for (int i = 0; i < 3; ++i) {
        CSFloatVect p;
        line->GetPoint(p, i);
        EXPECT_EQ(p.x, expected[i]) << i;
    }
    EXPECT_EQ(line->GetSelectedCount(), 0);
    EXPECT_EQ(editor.m_nCurrentPoint, 2);
}

TEST_F(HelplineLoeschen, PointsThatAttachedTextsNeedStay) {
    struct Fall {
        const char* name;
        int points;
        int selected;
        int left;
    };
    // A line with an attached block keeps at least two points. A deletion that would leave fewer
    // is refused as a whole: with two of three selected, all three stay. With nothing selected the
    // current point is the one to go.
    const Fall faelle[] = {
        {"two points, current one", 2, 0, 2},
        {"three points, two selected", 3, 2, 3},
        {"three points, one selected", 3, 1, 2},
    };
    for (const Fall& f : faelle) {
        // The attached block outlives the line, whose destructor lets it go.
        CBaustein text;
        std::unique_ptr<CHelplineBaustein> line(Linie(f.points));
        line->Attach(&text);
        for (int i = 0; i < f.selected; ++i) {
            line->AddToSelection(i);
        }
        editor.m_pCurrent = line.get();
        editor.m_nCurrentPoint = 0;
        line->DeletePoints(editor);
        EXPECT_EQ(line->GetPointCount(), f.left) << f.name;
    }
    CBaustein text;
    CHelplineBaustein circle;
    circle.SetCircle(0, 0, 50);
    circle.Attach(&text);
    circle.DeletePoints(editor);
    EXPECT_EQ(circle.GetPointCount(), 1);
    EXPECT_FALSE(circle.HasDeletablePoints());
}

TEST_F(HelplineLoeschen, CleanUpChangesKindsAndDropsNearPoints) {
    struct Fall {
        const char* name;
        WORD flags;
        int count;
        WORD kind;
    };
    // The points at x = 100 and 103 are closer than the limit of 10, so flag 0x08 drops one of
    // them. The other flags change kinds and keep all four points.
    const Fall faelle[] = {
        {"corners cleared", 0x01, 4, 0x0002},
        {"straight", 0x02, 4, 0x0009},
        {"curved", 0x04, 4, 0x000A},
        {"near points", 0x08, 3, 0x000A},
    };
    for (const Fall& f : faelle) {
        CHelplineBaustein line;
        CSFloatVectArray points;
        points.Add(CSFloatVect(0, 0, 0x000A));
        points.Add(CSFloatVect(100, 0, 0x0002));
        points.Add(CSFloatVect(103, 0, 0x0002));
        points.Add(CSFloatVect(200, 50, 0x000A));
        line.SetPolyline(points);
        line.AddToSelection(1);
        line.KoordinatenSaeubern(f.flags, 10);
        EXPECT_EQ(line.GetPointCount(), f.count) << f.name;
        // The mask leaves out the closed bit 4 and compares only straight, curved and corner.
        EXPECT_EQ(line.GetPunktArt(0) & 0x000B, f.kind) << f.name;
        EXPECT_EQ(line.GetSelectedCount(), 0) << f.name;
    }
    CHelplineBaustein kurz;
    CSFloatVectArray eins;
    eins.Add(CSFloatVect(0, 0, 2));
    kurz.SetPolyline(eins);
    kurz.KoordinatenSaeubern(0x01, 10);
    EXPECT_TRUE(kurz.IsEmpty()) << "fewer than two points leave none";
}

}  // namespace
