// The zoom box tool over a real design view: a click zooms one step in,
// Ctrl carries the box, the wheel does not scroll, and a box dragged
// either way zooms alike.

#include "EditViewUmgebung.h"

#include "document/DesignBloecke.h"
#include "model/WerkzeugZustand.h"
#include "platform/ui/Messages.h"
#include "views/tools/BSModusZoomBox.h"

namespace views_test {
namespace {

// Runs the zoom box tool on a view whose document holds one 1000 by 500 block. The tool is a
// member here and its handlers are called directly, without making it the view's current tool.
class ZoomBoxTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        // A fixed calibration keeps the zoom results independent of the screen. It is static, so
        // TearDown sets it back to zero.
        CVuqView::SetCalibration(CSize(40, 40));
        doc.m_bAutoDelete = FALSE;
        CDatenBaustein* block = design_test::Block(CFloatVect(0, 0), {{1000, 0}, {1000, 500}});
        doc.GetBausteine().AddTail(block);
        doc.GetStichfolgeListe().AddTail(block);
        view = new TestEditView();
        ASSERT_TRUE(view->Erzeuge(rahmen, &doc));
    }
    void TearDown() override {
        g_nAktion = kAktionKeine;
        // Both lists hold the same block. This one is only emptied, then the other deletes the
        // block, so it is deleted exactly once.
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        CVuqView::SetCalibration(CSize(0, 0));
        AnsichtUmgebung::TearDown();
    }
    // Press at a, move to b (with the flags), release at b.
    void Ziehe(CFloatVect a, CFloatVect b, UINT moveFlags = MK_LBUTTON) {
        view->SetCapture();
        box.OnLButtonDown(view, MK_LBUTTON, &a);
        box.OnMouseMove(view, moveFlags, &b);
        box.OnLButtonUp(view, 0, &b);
        ::ReleaseCapture();
    }

    CEdit_Doc doc;
    TestEditView* view = nullptr;
    BSModusZoomBox box;
};

TEST_F(ZoomBoxTest, AClickZoomsOneStepInAroundThePoint) {
    const CFloatVect p(400, 250);
    // Press, move and release on one point give a box without size, which counts as a click.
    Ziehe(p, p);
    EXPECT_NEAR(view->GetZoomFactor(), 2.0, 1e-9);
}

TEST_F(ZoomBoxTest, DraggingWithCtrlMovesTheBoxInsteadOfResizingIt) {
    view->SetCapture();
    const CFloatVect a(100, 100);
    const CFloatVect b(200, 150);
    const CFloatVect c(250, 200);
    box.OnLButtonDown(view, MK_LBUTTON, &a);
    box.OnMouseMove(view, MK_LBUTTON, &b);
    EXPECT_EQ(g_ptDown, a);
    box.OnMouseMove(view, MK_LBUTTON | MK_CONTROL, &c);
    // From b to c the mouse went (50, 50), so the start corner follows from (100, 100) to (150,
    // 150).
    EXPECT_EQ(g_ptDown, CFloatVect(150, 150));
    ::ReleaseCapture();
}

TEST_F(ZoomBoxTest, TheWheelDoesNotScrollWhileTheBoxIsTheTool) {
    const CFloatVect p(100, 100);
    // TRUE reports the wheel as handled, which keeps it from scrolling the view.
    EXPECT_TRUE(box.OnMouseWheel(view, 0, -120, &p));
    EXPECT_FALSE(box.CanCopy(view));
    EXPECT_FALSE(box.CanPaste(view));
}

TEST_F(ZoomBoxTest, ABoxDraggedBackwardsZoomsLikeTheSameBoxForwards) {
    Ziehe(CFloatVect(100, 100), CFloatVect(500, 400));
    const double vor = view->GetZoomFactor();
    // Both drags must start from the same zoom, or their results could not be compared.
    view->Zoom1zu1();
    Ziehe(CFloatVect(500, 400), CFloatVect(100, 100));
    EXPECT_NEAR(view->GetZoomFactor(), vor, 1e-9);
    // Without this, a tool that ignored both boxes would pass the comparison.
    EXPECT_GT(vor, 1.0);
}

}  // namespace
}  // namespace views_test
