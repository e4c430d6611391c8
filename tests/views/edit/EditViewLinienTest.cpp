// The drawing-line operations of block mode at the drawing-line level over
// a real design view: a marked circle becomes a polyline of its outline
// (undone whole), and the point clean-up thins a marked polyline and
// passes over circles.

#include "EditViewUmgebung.h"

#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "views/undo/InLinieCommand.h"
#include "views/undo/LinieSaeubernCommand.h"

namespace views_test {
namespace {

// Both tests start from one circle and one polyline in the document's drawing list, with a real
// view in block mode at the drawing-line level. The tests differ in what they mark before running
// the operation.
class EditViewLinienTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        // The document is a fixture member, so the framework must not delete it when its last view
        // closes.
        doc.m_bAutoDelete = FALSE;
        ASSERT_TRUE(doc.OnNewDocument());
        kreis = new CHelplineBaustein();
        kreis->SetCircle(0, 0, 100);
        kreis->RecalcExtents();
        doc.GetZeichenlinien().AddTail(kreis);
        // The first two points lie 1 unit apart and the others at least 199, so a limit of 5 can
        // catch just one pair.
        linie = Polylinie(doc, {{200, 0}, {201, 0}, {400, 0}, {400, 200}});
        view = new TestEditView();
        ASSERT_TRUE(view->Erzeuge(rahmen, &doc));
        view->SwitchEditMode(kWerkzeugBaustein, kEbeneZeichnung);
    }
    void TearDown() override {
        // Selection and undo history are emptied before DeleteAll frees the lines, so neither
        // still refers to a deleted block.
        view->GetMarkierteBausteine()->RemoveAll();
        doc.GetUndoManager().Clear();
        doc.GetZeichenlinien().DeleteAll();
        AnsichtUmgebung::TearDown();
    }
    CEdit_Doc doc;
    TestEditView* view = nullptr;
    CHelplineBaustein* kreis = nullptr;
    CHelplineBaustein* linie = nullptr;
};

TEST_F(EditViewLinienTest, AMarkedCircleBecomesAPolylineAndUndoBringsTheCircleBack) {
    view->SelectBaustein(linie, false);
    EXPECT_FALSE(view->CanConvertToCurve()) << "a polyline alone has nothing to convert";
    view->SelectBaustein(kreis, true);
    ASSERT_TRUE(view->CanConvertToCurve());
    // The id is read before the command runs, because afterwards the block is looked up by id and
    // the old pointer is no longer used.
    const int id = kreis->GetId();
    ASSERT_TRUE(view->ExecuteCommand(new InLinieCommand()));
    CBaustein* neu = view->FindInZeichnung(id);
    ASSERT_NE(neu, nullptr);
    EXPECT_TRUE(neu->IsPolylineHelpline());
    EXPECT_GT(AlsHelpline(neu)->GetPointCount(), 4);
    ASSERT_TRUE(view->Undo());
    CBaustein* zurueck = view->FindInZeichnung(id);
    ASSERT_NE(zurueck, nullptr);
    EXPECT_TRUE(AlsHelpline(zurueck)->IsCircleLine());
}

TEST_F(EditViewLinienTest, TheCleanUpRemovesNearPointsOfMarkedPolylinesOnly) {
    view->SelectBaustein(kreis, false);
    CDWordArray ids;
    EXPECT_FALSE(view->SaeubereLinien(kSaeubernNahePunkte, 5, &ids)) << "circles are passed over";
    view->SelectBaustein(linie, true);
    ASSERT_TRUE(view->SaeubereLinien(kSaeubernNahePunkte, 5, &ids));
    ASSERT_EQ(ids.GetSize(), 1);
    EXPECT_EQ(int(ids.GetAt(0)), linie->GetId());
    // Of the points at x = 200 and x = 201 one goes, which leaves 3 of 4.
    EXPECT_EQ(linie->GetPointCount(), 3);
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace
}  // namespace views_test
