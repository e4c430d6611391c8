// The help line's point selection and point kinds.

#include "../../ModelUmgebung.h"
#include "model/blocks/hilfslinie/HelplineAuswahl.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineEditor.h"

namespace {

class HelplineEingabe : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        CSFloatVectArray points;
        for (int i = 0; i < 4; ++i) {
            points.Add(CSFloatVect(i * 100.0, (i % 2) * 50.0, 0x0002));
        }
        line.SetPolyline(points);
        SetHelplinesChanged(false);
    }

    CHelplineBaustein line;
    CHelplineEditor editor;
};

TEST_F(HelplineEingabe, SelectionKeepsItsOrderAndHoldsEachPointOnce) {
    line.AddToSelection(2);
    line.AddToSelection(0);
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
    const Fall faelle[] = {
        {"straight", 1, 0x0001},
        {"curved", 2, 0x0002},
        {"corner toggled", 8, 0x000A},
        {"closed toggled", 4, 0x0006},
    };
    for (const Fall& f : faelle) {
        line.ClearSelection();
        line.AddToSelection(1);
        for (int i = 0; i < 4; ++i) {
            line.GetPoints().ElementAt(i).kind = 0x0002;
        }
        editor.m_nCurrentPoint = 1;
        editor.m_wKind = 0;
        line.ChangeSelectedPoints(editor, f.change);
        EXPECT_EQ(line.GetPunktArt(1), f.kind) << f.name;
        EXPECT_EQ(line.GetPunktArt(0), 0x0002) << f.name;
        EXPECT_EQ(editor.m_wKind, f.kind) << f.name;
        EXPECT_TRUE(GetHelplinesChanged()) << f.name;
    }
}

TEST_F(HelplineEingabe, CornerAndClosedBits) {
    line.SetCornerPoint(-1, true);
    EXPECT_EQ(line.GetPunktArt(3), 0x000A);
    line.SetCornerPoint(-1, false);
    EXPECT_EQ(line.GetPunktArt(3), 0x0002);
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
        record.m_nKreisGriff = griff;
        circle.RestoreSelection(record);
        EXPECT_EQ(circle.IsWholeMove(), griff < 2) << griff;
    }
    line.RestoreSelection(record);
    EXPECT_TRUE(line.IsWholeMove());
}

}  // namespace
