// Freehand strokes and keyboard moves of the current point.

#include "../../FakeView.h"
#include "../../ModelUmgebung.h"
#include "model/FreihandEinstellungen.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineEditorZustand.h"

namespace {

// Checks how a freehand stroke joins a help line and how the calls for first, last, next and
// previous move the editor's current point. The fixture gives each test a line of five points, 100
// apart on y = 0, and an editor state whose view is a fake with a settable Shift key. The calls
// read and write that state, so a test sets the current point first and then reads the new index
// back from it.
class TastenView : public FakeView {
public:
    BOOL IsShiftGedrueckt() const override { return shift; }
    BOOL shift = FALSE;
};

class HelplineTastatur : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        editor.m_pView = &view;
        CSFloatVectArray points;
        for (int i = 0; i < 5; ++i) {
            points.Add(CSFloatVect(i * 100.0, 0, WORD(i == 2 ? 0x0009 : 0x0002)));
        }
        line.SetPolyline(points);
    }

    TastenView view;
    CHelplineEditorZustand editor;
    CHelplineBaustein line;
};

CSFloatVectArray Strich(float x0, int n, float y = 50) {
    CSFloatVectArray stroke;
    for (int i = 0; i < n; ++i) {
        stroke.Add(CSFloatVect(x0 + i * 10.0F, y, 0x0002));
    }
    return stroke;
}

TEST_F(HelplineTastatur, StrokeIsAppendedOrInsertedAfterTheCurrentPoint) {
    CHelplineBaustein leer;
    editor.m_wKind = 0x0002;
    leer.AddStroke(editor, Strich(1000, 4));
    EXPECT_EQ(leer.GetPointCount(), 4);
    EXPECT_EQ(leer.GetOrigin().x, 1000);
    EXPECT_EQ(editor.m_nCurrentPoint, 3);

    // Three points go in behind index 1: they take indexes 2 to 4, the current point moves to the
    // last of them, 1 + 3 = 4, and the old point at x = 200 slides to index 5.
    editor.m_nCurrentPoint = 1;
    line.AddStroke(editor, Strich(1000, 3));
    ASSERT_EQ(line.GetPointCount(), 8);
    EXPECT_EQ(editor.m_nCurrentPoint, 4);
    CSFloatVect p;
    line.GetPoint(p, 2);
    EXPECT_EQ(p.x, 1000);
    line.GetPoint(p, 5);
    EXPECT_EQ(p.x, 200) << "the old point 2 follows the stroke";
}

TEST_F(HelplineTastatur, StrokeStartingAtTheCurrentPointDropsItsFirstPoint) {
    editor.m_nCurrentPoint = 4;
    // The stroke starts one point spacing away from the current point at x = 400, which still
    // counts as too near, so 5 + 3 - 1 = 7 points remain.
    const float near = float(400 + GetFreihandPunktabstand());
    line.AddStroke(editor, Strich(near, 3, 0));
    EXPECT_EQ(line.GetPointCount(), 7);
    EXPECT_EQ(editor.m_nCurrentPoint, 6);
}

TEST_F(HelplineTastatur, MovesStopAtTheEndsAndTakeTheKind) {
    editor.m_nCurrentPoint = 1;
    ASSERT_TRUE(line.NextPoint(editor));
    EXPECT_EQ(editor.m_nCurrentPoint, 2);
    EXPECT_EQ(editor.m_wKind, 0x0009);
    EXPECT_TRUE(line.LastPoint(editor));
    EXPECT_EQ(editor.m_nCurrentPoint, 4);
    EXPECT_FALSE(line.NextPoint(editor));
    EXPECT_EQ(editor.m_nCurrentPoint, 4);
    EXPECT_TRUE(line.FirstPoint(editor));
    EXPECT_FALSE(line.PreviousPoint(editor));
    EXPECT_EQ(editor.m_nCurrentPoint, 0);
    EXPECT_EQ(line.GetSelectedCount(), 0);
    EXPECT_FALSE(view.rechtecke.empty());
}

TEST_F(HelplineTastatur, ShiftMarksThePointsPassedOver) {
    view.shift = TRUE;
    editor.m_nCurrentPoint = 0;
    line.NextPoint(editor);
    line.NextPoint(editor);
    EXPECT_TRUE(line.IsPointSelected(0));
    EXPECT_TRUE(line.IsPointSelected(1));
    line.PreviousPoint(editor);  // leaves 2, selects it
    line.PreviousPoint(editor);  // leaves 1 again: deselects it
    EXPECT_TRUE(line.IsPointSelected(2));
    EXPECT_FALSE(line.IsPointSelected(1));
    // Points 0 and 2 are marked by now. A count of 5 means the jump selects the whole range, its
    // target included, instead of toggling points as the single steps do.
    line.LastPoint(editor);
    EXPECT_EQ(line.GetSelectedCount(), 5);

    editor.m_nInputMode = 1;
    line.FirstPoint(editor);
    EXPECT_EQ(line.GetSelectedCount(), 0) << "input mode clears the selection";
}

}  // namespace
