/*
 * Pins how a block reacts to the mouse: which part a point hits, which cursor and handle picture
 * belong to that part, how the handles are painted, and what a drag does to scale, angle and
 * slant. The first fixture lays out one block with corners (10, 10), (110, 10), (110, 60) and (10,
 * 60) and installs a view on request, because handle hits are measured in screen pixels. The
 * second adds a device context over an image so that painted pixels can be read back. Cursors,
 * glyphs, painting and drags depend on the selection state, so those tests set it with
 * CycleSelection first.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <vector>

#include "../FakeView.h"
#include "GeometrieBaustein.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/HandleGlyphs.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

namespace {

// The lookup passed to SetActiveVuqViewLookup is a plain function without arguments, so the view
// it returns has to sit in a variable outside the fixture.
FakeView* s_view = nullptr;
CEingabeView* AktiveAnsicht() {
    return s_view;
}

// A block without transform, box (0, 0)-(100, 50) at origin (10, 10).
class BausteinGriffe : public ::testing::Test {
protected:
    void SetUp() override {
        Einrichten(m_block, CFloatVect(0, 0), CFloatVect(100, 50), CFloatVect(10, 10));
    }
    // Both the pointer and the lookup outlive the fixture, while m_view does not. Without this
    // reset a later test could reach a destroyed view.
    void TearDown() override {
        s_view = nullptr;
        SetActiveVuqViewLookup(nullptr);
    }
    // Kept out of SetUp so that a test can also see what the block answers while no view is
    // installed.
    void MitAnsicht() {
        s_view = &m_view;
        SetActiveVuqViewLookup(&AktiveAnsicht);
    }

    GeometrieBaustein m_block;
    FakeView m_view;  // design units twice their size, shifted by (100, 50)
};

TEST_F(BausteinGriffe, HitTestTellsTheHalvesApart) {
    const CNeedleSet alle(-1);
    EXPECT_EQ(m_block.HitTest(CFloatVect(20, 20), alle), 1);
    // The halves meet at x = 60. This point is 10 away from side 1-2 and 90 from side 3-0, so the
    // answer is 2.
    EXPECT_EQ(m_block.HitTest(CFloatVect(100, 20), alle), 2);
    EXPECT_EQ(m_block.HitTest(CFloatVect(120, 20), alle), 0);
    EXPECT_EQ(m_block.HitTest(CFloatVect(20, 61), alle), 0);
    EXPECT_EQ(m_block.HitTest(CFloatVect(10, 10), alle), 1);  // corner 0 itself
    EXPECT_EQ(m_block.HitTest(CFloatVect(60, 35), alle), 2);  // the middle belongs to side 1-2
}

TEST_F(BausteinGriffe, InvisibleBlocksAndBlocksOutsideTheNeedleFilterAreNeverHit) {
    m_block.SetVisible(0);
    EXPECT_EQ(m_block.HitTest(CFloatVect(20, 20), CNeedleSet(-1)), 0);
    m_block.SetVisible(1);
    // This set has needle 1 in common with the filters below but not needle 3. The filter {3}
    // therefore misses, and adding needle 1 is enough for a hit: one shared needle counts, not
    // full agreement.
    m_block.nadeln = CNeedleSet(2);
    CNeedleSet drei;
    drei.Set(3, true);
    EXPECT_EQ(m_block.HitTest(CFloatVect(20, 20), drei), 0);
    drei.Set(1, true);
    EXPECT_EQ(m_block.HitTest(CFloatVect(20, 20), drei), 1);
    // A block without needles is hit only with the full set.
    CBaustein ohneNadeln;
    Einrichten(ohneNadeln, CFloatVect(0, 0), CFloatVect(100, 50), CFloatVect(10, 10));
    EXPECT_EQ(ohneNadeln.HitTest(CFloatVect(20, 20), CNeedleSet(127)), 0);
    EXPECT_EQ(ohneNadeln.HitTest(CFloatVect(20, 20), CNeedleSet(-1)), 1);
}

TEST_F(BausteinGriffe, AFrameWithoutWidthMeasuresFromItsPoints) {
    // Corners 0 and 1 coincide, as do 2 and 3: the lines through them are
    // points, and the distances are taken from those points.
    GeometrieBaustein strich;
    Einrichten(strich, CFloatVect(0, 0), CFloatVect(0, 50), CFloatVect(10, 10));
    const CNeedleSet alle(-1);
    // The point is 20 from (10, 10) and 30 from (10, 60), which together make the frame's height
    // of 50. One unit to the side the sum is already a little over 50, and at (10, 65) it is 60,
    // so both of those miss.
    EXPECT_EQ(strich.HitTest(CFloatVect(10, 30), alle), 2);
    EXPECT_EQ(strich.HitTest(CFloatVect(11, 30), alle), 0);
    EXPECT_EQ(strich.HitTest(CFloatVect(10, 65), alle), 0);
}

TEST_F(BausteinGriffe, HandleTestNeedsAViewAndPrefersTheReferencePoint) {
    const CFloatVect nearCorner2(112, 60);  // 4 pixels right of corner 2 (110, 60)
    // No view is installed yet, so there is no scale to turn the distance into pixels and the
    // answer is 0 even this close to a corner.
    EXPECT_EQ(m_block.HitTestHandle(nearCorner2), 0);
    MitAnsicht();
    EXPECT_EQ(m_block.HitTestHandle(nearCorner2), kHandleCorner0 + 2);
    // Both handles are now in reach: the reference point is about 2.8 pixels from the tested
    // point, corner 2 still 4. The reference point wins.
    m_block.SetRefPoint(CFloatVect(111, 61));
    EXPECT_EQ(m_block.HitTestHandle(nearCorner2), kHandleRefPoint);
    // Back to the middle of the block, so that it does not cover corner 2 in the cases that
    // follow.
    m_block.SetRefPoint(CFloatVect(60, 35));
    struct Case {
        const char* name;
        CFloatVect point;
        int code;
    };
    const Case cases[] = {
        {"corner 0", CFloatVect(10, 11), kHandleCorner0},
        {"corner 3 just inside 5 px", CFloatVect(12, 61), kHandleCorner0 + 3},
        {"beyond 5 px of corner 3", CFloatVect(12.5f, 58.5f), kHandleInside},
        {"edge 0-1", CFloatVect(60, 11), kHandleEdge01},
        {"edge 1-2", CFloatVect(109, 35), kHandleEdge12},
        {"edge 2-3", CFloatVect(60, 59), kHandleEdge23},
        {"edge 3-0", CFloatVect(11, 35), kHandleEdge30},
        {"inside", CFloatVect(40, 30), kHandleInside},
        {"outside", CFloatVect(200, 30), kHandleNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m_block.HitTestHandle(c.point), c.code);
    }
}

TEST_F(BausteinGriffe, CycleSelectionStepsAndKeepsUnrotatableBlocksInState1) {
    // The return value is the state before the call. Stepping with -1 runs 0, 1, 2 and then back
    // to 1, so a selected block does not drop to 0 by stepping.
    EXPECT_EQ(m_block.CycleSelection(-1), 0);
    EXPECT_EQ(m_block.CycleSelection(-1), 1);
    EXPECT_EQ(m_block.GetSelection(), 2);
    EXPECT_EQ(m_block.CycleSelection(-1), 2);
    EXPECT_EQ(m_block.GetSelection(), 1);
    m_block.CycleSelection(0);
    m_block.CycleSelection(-2);
    EXPECT_EQ(m_block.GetSelection(), 1);
    m_block.CycleSelection(3);
    EXPECT_EQ(m_block.GetSelection(), 3);

    GeometrieBaustein gruppe;
    gruppe.typ = kTypGruppeAufLinie;
    GeometrieBaustein kreis;
    kreis.kreis = true;
    // A group on a line and a circle stay out of state 2 both when stepped and when asked for it
    // directly; the direct request for 2 ends in state 1.
    for (GeometrieBaustein* b : {&gruppe, &kreis}) {
        for (int i = 0; i < 4; ++i) {
            b->CycleSelection(-1);
            EXPECT_NE(b->GetSelection(), 2);
        }
        b->CycleSelection(2);
        EXPECT_EQ(b->GetSelection(), 1);
    }
}

TEST_F(BausteinGriffe, CursorsByStateAndHandle) {
    struct Case {
        int state;
        int code;
        UINT cursor;
    };
    // The code carries modifier flags next to the handle number. Ctrl turns the move cursor into
    // the copy cursor inside the block, while the proportional and symmetric flags leave the
    // cursor of their handle as it is. A code of no handle gives the grip cursor in state 1 but
    // the arrow in state 2.
    const Case cases[] = {
        {0, kHandleInside, kCursorPfeil},
        {0, kHandleCorner0, kCursorPfeil},
        {1, kHandleInside, kCursorVerschieben},
        {1, kHandleInside | kHandleCtrl, kCursorKopieren},
        {1, kHandleCorner0 | kHandleProportional, kCursorGriff},
        {1, kHandleRefPoint, kCursorGriff},
        {1, kHandleNone, kCursorGriff},
        {3, kHandleInside, kCursorVerschieben},
        {2, kHandleInside | kHandleCtrl, kCursorKopieren},
        {2, kHandleCorner0 + 3, kCursorDrehen},
        {2, kHandleEdge30 | kHandleSymmetric, kCursorDrehen},
        {2, kHandleRefPoint, kCursorGriff},
        {2, kHandleNone, kCursorPfeil},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " code " << c.code);
        m_block.CycleSelection(c.state);
        EXPECT_EQ(m_block.GetHandleCursor(c.code), c.cursor);
    }
}

TEST(HandleGlyphs, ColumnsChangeExactlyAtTheirAngleLimits) {
    struct Case {
        double angle;
        int size, slant;
    };
    // Angles repeat after 180 degrees: -10 counts as 170 and lands in column 0, -150 counts as 30
    // and lands in column 10. The size columns also repeat after 90 degrees, so slant column 50
    // goes with size column 10, and 70 with 30.
    const Case cases[] = {
        {10.9, 0, 0},   {11, 10, 10},   {33.9, 10, 10}, {34, 20, 20},   {78.9, 30, 30},
        {79, 0, 40},    {100.9, 0, 40}, {101, 10, 50},  {168.9, 30, 70}, {169, 0, 0},
        {-10, 0, 0},    {-170, 0, 0},   {-150, 10, 10}, {270, 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(SizeGlyphColumn(c.angle), c.size);
        EXPECT_EQ(SlantGlyphColumn(c.angle), c.slant);
    }
    // Rotation arrows have a direction, so these columns repeat after 360 degrees: -45 counts as
    // 315, which lies below the limit at 337 and gives 20, and -135 counts as 225 and gives 0.
    const std::pair<double, int> rotate[] = {{21.9, 30}, {22, 40}, {66.9, 40}, {67, 50},
                                             {202, 0},   {247, 10}, {336.9, 20}, {337, 30},
                                             {-45, 20},  {-135, 0}};
    for (const auto& [angle, column] : rotate) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(RotateGlyphColumn(angle), column);
    }
}

TEST_F(BausteinGriffe, GlyphsFollowTheFrameAndTheState) {
    m_block.CycleSelection(1);
    // A glyph is named by the top left pixel of its cell in the handle bitmap: x is the column
    // chosen by the angle, y the row. Row 0 serves sizing, row 10 rotating at the corners and row
    // 20 slanting at the edges.
    EXPECT_EQ(m_block.GetHandleGlyph(kHandleCorner0), CPoint(0, 0));       // u = (0, 50): 90
    EXPECT_EQ(m_block.GetHandleGlyph(kHandleEdge01), CPoint(0, 0));        // 0 degrees
    EXPECT_EQ(m_block.GetHandleGlyph(kHandleRefPoint), CPoint(70, 0));
    m_block.CycleSelection(2);
    EXPECT_EQ(m_block.GetHandleGlyph(kHandleCorner0 + 2), CPoint(0, 10));  // bisector -135
    EXPECT_EQ(m_block.GetHandleGlyph(kHandleCorner0), CPoint(40, 10));     // bisector 45
    EXPECT_EQ(m_block.GetHandleGlyph(kHandleEdge12), CPoint(40, 20));      // 90 degrees
    // A circle has no direction to show, so corner and edge get the same cell whatever their
    // angle.
    m_block.kreis = true;
    m_block.CycleSelection(1);
    EXPECT_EQ(m_block.GetHandleGlyph(kHandleCorner0 + 1), CPoint(60, 0));
    EXPECT_EQ(m_block.GetHandleGlyph(kHandleEdge23), CPoint(60, 0));
}

// ---- drawing ---------------------------------------------------------------

class BausteinZeichnen : public BausteinGriffe {
protected:
    // The base SetUp has to run first, since it gives the block the geometry that the pixel
    // positions below rely on.
    void SetUp() override {
        BausteinGriffe::SetUp();
        // Every glyph cell white: each handle paints its whole cell.
        std::vector<uint32_t> white(80 * 30, 0xFFFFFFFFu);
        // 80 by 30 pixels hold eight columns and three rows of 10 by 10 cells, matching the
        // offsets 0 to 70 and 0 to 20 that GetHandleGlyph returns.
        ASSERT_TRUE(m_glyphs.CreateBitmap(80, 30, 1, 32, white.data()));
        m_block.SetHandleBitmap(&m_glyphs);
        m_image = QImage(200, 100, QImage::Format_RGB32);
        m_image.fill(Qt::white);
        ASSERT_TRUE(m_dc.AttachImage(&m_image));
    }
    CBitmap m_glyphs;
    QImage m_image;
    // Declared after m_image and so destroyed before it; the context does not outlive the image it
    // is attached to.
    CDC m_dc;
};

TEST_F(BausteinZeichnen, NothingInState0) {
    // copy() makes a deep copy, so painting into m_image cannot change the picture it is compared
    // with.
    const QImage before = m_image.copy();
    m_block.DrawHandles(&m_dc);
    EXPECT_EQ(m_image, before);
}

TEST_F(BausteinZeichnen, CornerBrushStandsOutFromTheBackground) {
    struct Case {
        const char* name;
        COLORREF background;
        COLORREF corner;
    };
    const Case cases[] = {
        {"white background", RGB(255, 255, 255), RGB(0, 0, 255)},
        {"near blue", RGB(0, 0, 200), RGB(255, 0, 0)},
        {"red background", RGB(255, 0, 0), RGB(0, 0, 255)},
    };
    m_block.CycleSelection(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes the handles of the previous case. The pixels stay white in all cases, so the
        // corner colour can follow nothing but the background colour set on the context.
        m_image.fill(Qt::white);
        m_dc.SetBkColor(c.background);
        m_block.DrawHandles(&m_dc);
        // The samples sit a few pixels off the handle centres, inside the painted cells but away
        // from the outline. Near a blue background the corner turns red, while the edge handle
        // stays blue and the reference point red. The last sample lies between the handles and
        // must stay white.
        EXPECT_EQ(m_dc.GetPixel(12, 13), c.corner);    // corner 0 at (10, 10)
        EXPECT_EQ(m_dc.GetPixel(62, 13), RGB(0, 0, 255));  // edge 0-1 at (60, 10)
        EXPECT_EQ(m_dc.GetPixel(62, 37), RGB(255, 0, 0));  // reference point (60, 35)
        EXPECT_EQ(m_dc.GetPixel(40, 30), RGB(255, 255, 255));
    }
}

TEST_F(BausteinZeichnen, WithoutBitmapOnlyTheOutline) {
    m_block.SetHandleBitmap(nullptr);
    m_block.CycleSelection(1);
    m_block.DrawHandles(&m_dc);
    EXPECT_EQ(m_dc.GetPixel(12, 13), RGB(255, 255, 255));
    int dark = 0;
    for (int x = 10; x <= 110; ++x) {
        // Row 10 is the top edge of the frame, 101 pixels long. Asking for more than 10 dark ones
        // accepts a broken line as well as a solid one.
        dark += m_dc.GetPixel(x, 10) != RGB(255, 255, 255) ? 1 : 0;
    }
    EXPECT_GT(dark, 10);
}

// ---- drags -----------------------------------------------------------------

TEST_F(BausteinGriffe, SizeDragsStopAt5PercentAndMirrorAcrossCorner0) {
    m_block.CycleSelection(1);
    double sx, sy, angle, slant;
    CFloatVect ref;
    // CalcDragTransform computes without changing the block, so each call here starts again from
    // the 100 by 50 frame. A width of 100 - 97 = 3 percent is raised to the limit of 5, and -150
    // gives 100 - 150 = -50, a mirrored block.
    m_block.CalcDragTransform(kHandleCorner0 + 1, CFloatVect(-97, 0), sx, sy, angle, slant, ref);
    EXPECT_DOUBLE_EQ(sx, 5);
    EXPECT_DOUBLE_EQ(sy, 100);
    m_block.CalcDragTransform(kHandleCorner0 + 1, CFloatVect(-150, 0), sx, sy, angle, slant, ref);
    EXPECT_DOUBLE_EQ(sx, -50);
    m_block.CalcDragTransform(kHandleCorner0 + 1, CFloatVect(-101, 0), sx, sy, angle, slant, ref);
    EXPECT_DOUBLE_EQ(sx, -5);  // the limit first, then the mirror
    // Dragging corner 0 outwards makes the frame 110 by 55, 110 percent both ways. The returned
    // shift carries corner 0 along with the mouse.
    const CFloatVect shift = m_block.CalcDragTransform(kHandleCorner0, CFloatVect(-10, -5), sx, sy,
                                                       angle, slant, ref);
    EXPECT_EQ(shift, CFloatVect(-10, -5));
    EXPECT_DOUBLE_EQ(sx, 110);
    EXPECT_DOUBLE_EQ(sy, 110);
}

TEST_F(BausteinGriffe, SizeDragOfAFrameWithoutHeightKeepsThatScale) {
    // Corners 2 and 3 lie on corners 1 and 0: the old height is 0, and the
    // drag that opens the frame again leaves the scale y where it was.
    GeometrieBaustein strich;
    Einrichten(strich, CFloatVect(0, 0), CFloatVect(100, 0), CFloatVect(10, 10));
    strich.CycleSelection(1);
    double sx, sy, angle, slant;
    CFloatVect ref;
    // The width grows from 100 to 110, but a height going from 0 to 50 has no ratio, so sy keeps
    // its 100 instead of becoming a division by zero.
    strich.CalcDragTransform(kHandleCorner0 + 2, CFloatVect(10, 50), sx, sy, angle, slant, ref);
    EXPECT_DOUBLE_EQ(sx, 110);
    EXPECT_DOUBLE_EQ(sy, 100);
    strich.CycleSelection(2);
    strich.CalcDragTransform(kHandleEdge12, CFloatVect(0, 50), sx, sy, angle, slant, ref);
    EXPECT_TRUE(std::isfinite(sx));
    EXPECT_DOUBLE_EQ(sy, 100);
}

TEST_F(BausteinGriffe, DragHandleCarriesTheBlockWithTheFrame) {
    EXPECT_EQ(m_block.DragHandle(kHandleCorner0 + 2, CFloatVect(100, 50)), 0);  // not selected
    m_block.CycleSelection(1);
    // The reference point moves, yet the result is 0: moving it does not transform the block.
    EXPECT_EQ(m_block.DragHandle(kHandleRefPoint, CFloatVect(1, 2)), 0);
    EXPECT_EQ(m_block.GetRefPoint(), CFloatVect(61, 37));
    m_block.SetRefPoint(CFloatVect(60, 35));

    EXPECT_EQ(m_block.DragHandle(kHandleCorner0 + 2, CFloatVect(100, 50)), 1);
    double sx, sy, angle, slant;
    m_block.GetTransformValues(sx, sy, angle, slant);
    EXPECT_DOUBLE_EQ(sx, 200);
    EXPECT_DOUBLE_EQ(sy, 200);
    CTransformFrame f;
    m_block.GetFrame(f, 0);
    EXPECT_EQ(f.P[0], CFloatVect(10, 10));
    EXPECT_EQ(f.P[2], CFloatVect(210, 110));
    // The reference point scales with the frame: it was (50, 25) away from corner 0, is now (100,
    // 50) away, and so lies at (110, 60).
    EXPECT_EQ(f.R, CFloatVect(110, 60));
}

TEST_F(BausteinGriffe, RotateAndSlantDragsGiveAngleAndSlant) {
    GeometrieBaustein b;
    Einrichten(b, CFloatVect(0, 0), CFloatVect(100, 50), CFloatVect(0, 0));
    b.SetRefPoint(CFloatVect(0, 0));
    b.CycleSelection(2);
    double sx, sy, angle, slant;
    CFloatVect ref;
    // Corner 1 goes from (100, 0) to (0, 100), a quarter turn about the reference point at the
    // origin. The angle has the opposite sign to the direction of edge 0-1 as measured from the
    // coordinates.
    b.CalcDragTransform(kHandleCorner0 + 1, CFloatVect(-100, 100), sx, sy, angle, slant, ref);
    EXPECT_NEAR(angle, -90, 1e-9);
    EXPECT_NEAR(slant, 0, 1e-9);
    EXPECT_EQ(sx, 100);

    // Sliding edge 1-2 down by 50 slants the frame by 45 degrees and keeps
    // the block's width and height along its own axes.
    b.CalcDragTransform(kHandleEdge12, CFloatVect(0, 50), sx, sy, angle, slant, ref);
    // Edge 0-1 now ends at (100, 50), and atan(50 / 100) is 26.565 degrees. It appears with a
    // minus in the angle and a plus in the slant. The edge has grown to 111.8, which is where sx
    // comes from.
    EXPECT_NEAR(angle, -26.565051177, 1e-6);
    EXPECT_NEAR(slant, 90 - 90 + 26.565051177, 1e-6);
    EXPECT_NEAR(sx, 100 * std::hypot(100, 50) / 100, 1e-4);

    EXPECT_EQ(b.DragHandle(kHandleCorner0 + 1, CFloatVect(-100, 100)), 1);
    CTransformFrame f;
    b.GetFrame(f, 0);
    EXPECT_NEAR(f.P[1].x, 0, 1e-4);
    EXPECT_NEAR(f.P[1].y, 100, 1e-4);
    // Corner 3 turns with the frame from (0, 50) to (-50, 0), so the rotation reaches the corners
    // that were not dragged.
    EXPECT_NEAR(f.P[3].x, -50, 1e-4);
    EXPECT_NEAR(f.P[3].y, 0, 1e-4);
}

}  // namespace
