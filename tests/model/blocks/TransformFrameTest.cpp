#include <gtest/gtest.h>

#include <QImage>

#include "geometry/Transform2D.h"
#include "model/blocks/TransformFrame.h"
#include "platform/gdi/DC.h"

namespace {

CTransformFrame Rechteck(float w = 100, float h = 50, CFloatVect r = CFloatVect(50, 25)) {
    CTransformFrame f;
    f.P[0] = CFloatVect(0, 0);
    f.P[1] = CFloatVect(w, 0);
    f.P[2] = CFloatVect(w, h);
    f.P[3] = CFloatVect(0, h);
    f.R = r;
    return f;
}

void ExpectPoint(const CFloatVect& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-4) << "x of (" << p.x << ", " << p.y << ")";
    EXPECT_NEAR(p.y, y, 1e-4) << "y of (" << p.x << ", " << p.y << ")";
}

void ExpectFrame(const CTransformFrame& f, std::initializer_list<CFloatVect> corners) {
    int i = 0;
    for (const CFloatVect& c : corners) {
        SCOPED_TRACE(i);
        ExpectPoint(f.P[i++], c.x, c.y);
    }
}

TEST(TransformFrame, ProportionalCornerDragScalesBothEdgesByTheMouseComponent) {
    CTransformFrame f = Rechteck();
    f.DragHandle((kHandleCorner0 + 2) | kHandleProportional, CFloatVect(10, 40));
    ExpectFrame(f, {CFloatVect(0, 0), CFloatVect(110, 0), CFloatVect(110, 55), CFloatVect(0, 55)});
}

TEST(TransformFrame, FreeCornerDragKeepsTheOppositeCornerAndCarriesR) {
    CTransformFrame f = Rechteck();
    f.DragHandle(kHandleCorner0 + 2, CFloatVect(10, 40));
    ExpectFrame(f, {CFloatVect(0, 0), CFloatVect(110, 0), CFloatVect(110, 90), CFloatVect(0, 90)});
    EXPECT_EQ(f.P[0], CFloatVect(0, 0));
    // R keeps its place relative to the frame: the centre stays the centre.
    ExpectPoint(f.R, 55, 45);
}

TEST(TransformFrame, SymmetricDragsKeepTheCentre) {
    struct Case {
        const char* name;
        int code;
        CFloatVect offset;
    };
    const Case cases[] = {
        {"corner 0", kHandleCorner0, CFloatVect(-7, -3)},
        {"corner 3 proportional", (kHandleCorner0 + 3) | kHandleProportional, CFloatVect(-10, 8)},
        {"edge 0-1", kHandleEdge01, CFloatVect(3, -6)},
        {"edge 1-2", kHandleEdge12, CFloatVect(12, 30)},
        {"edge 2-3", kHandleEdge23, CFloatVect(0, 9)},
        {"edge 3-0", kHandleEdge30, CFloatVect(-4, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTransformFrame f = Rechteck();
        f.DragHandle(c.code | kHandleSymmetric, c.offset);
        ExpectPoint(f.GetCenter(), 50, 25);
        ExpectPoint(f.R, 50, 25);
        EXPECT_FALSE(f == Rechteck());
    }
}

TEST(TransformFrame, SymmetricFreeCornerDragMovesTheOppositeCornerBack) {
    CTransformFrame f = Rechteck();
    f.DragHandle(kHandleCorner0 | kHandleSymmetric, CFloatVect(-7, -3));
    ExpectPoint(f.P[0], -7, -3);
    ExpectPoint(f.P[2], 107, 53);
}

TEST(TransformFrame, EdgeDragMovesOnlyItsCorners) {
    CTransformFrame f = Rechteck();
    f.DragHandle(kHandleEdge12, CFloatVect(20, 33));
    ExpectFrame(f, {CFloatVect(0, 0), CFloatVect(120, 0), CFloatVect(120, 50), CFloatVect(0, 50)});
}

TEST(TransformFrame, OnlyRMovesForCode10AndOtherCodesChangeNothing) {
    CTransformFrame f = Rechteck();
    f.DragHandle(kHandleRefPoint, CFloatVect(3, 4));
    EXPECT_TRUE(f == Rechteck(100, 50, CFloatVect(53, 29)));
    for (int code : {int(kHandleNone), int(kHandleInside), 11, 0x55}) {
        SCOPED_TRACE(code);
        CTransformFrame g = Rechteck();
        g.DragHandle(code, CFloatVect(3, 4));
        g.DragHandle2(code, CFloatVect(3, 4));
        EXPECT_TRUE(g == Rechteck());
    }
}

TEST(TransformFrame, IntersectLinesSplitsAlongTwoDirections) {
    struct Case {
        const char* name;
        CFloatVect u, p, w, expected;
    };
    const Case cases[] = {
        {"u vertical", CFloatVect(0, 1), CFloatVect(3, 4), CFloatVect(1, 0), CFloatVect(0, 4)},
        {"w vertical", CFloatVect(2, 1), CFloatVect(4, 7), CFloatVect(0, 1), CFloatVect(4, 2)},
        {"oblique", CFloatVect(1, 1), CFloatVect(3, 1), CFloatVect(1, -1), CFloatVect(2, 2)},
        {"both vertical", CFloatVect(0, 1), CFloatVect(3, 4), CFloatVect(0, -2), CFloatVect(0, 0)},
        {"parallel", CFloatVect(1, 2), CFloatVect(3, 4), CFloatVect(-2, -4), CFloatVect(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CFloatVect r = CTransformFrame::IntersectLines(c.u, c.p, c.w);
        ExpectPoint(r, c.expected.x, c.expected.y);
    }
}

TEST(TransformFrame, EdgeDragOnACollapsedFrameDoesNotMoveAndKeepsR) {
    CTransformFrame f = Rechteck(100, 0, CFloatVect(50, 0));
    f.DragHandle(kHandleEdge01, CFloatVect(30, 0));
    ExpectFrame(f, {CFloatVect(0, 0), CFloatVect(100, 0), CFloatVect(100, 0), CFloatVect(0, 0)});
    ExpectPoint(f.R, 50, 0);
}

TEST(TransformFrame, CornerDragOfACollapsedFrameCarriesRWithCorner0) {
    CTransformFrame f = Rechteck(100, 0, CFloatVect(50, 0));
    f.DragHandle(kHandleCorner0, CFloatVect(-5, -5));
    ExpectPoint(f.P[0], -5, -5);
    // No mapping from a frame without area: R keeps its offset from P0.
    ExpectPoint(f.R, 45, -5);
}

TEST(TransformFrame, RotateDragTurnsAboutRAndStraightAwayTurnsNothing) {
    CTransformFrame f = Rechteck(100, 50, CFloatVect(0, 0));
    f.DragHandle2(kHandleCorner0 + 2, CFloatVect(20, 10));  // along R -> P2
    EXPECT_TRUE(f == Rechteck(100, 50, CFloatVect(0, 0)));

    CTransformFrame g = Rechteck(100, 50, CFloatVect(0, 0));
    g.DragHandle2(kHandleCorner0 + 1, CFloatVect(-100, 100));  // P1 to (0, 100): +90 degrees
    ExpectFrame(g, {CFloatVect(0, 0), CFloatVect(0, 100), CFloatVect(-50, 100), CFloatVect(-50, 0)});
    ExpectPoint(g.R, 0, 0);
}

TEST(TransformFrame, SlantDragSlidesTheEdgeAlongItself) {
    CTransformFrame f = Rechteck();
    f.DragHandle2(kHandleEdge23 | kHandleProportional, CFloatVect(20, 7));
    ExpectFrame(f, {CFloatVect(0, 0), CFloatVect(100, 0), CFloatVect(120, 50), CFloatVect(20, 50)});
    ExpectPoint(f.R, 60, 25);
}

TEST(TransformFrame, EqualityIsExactAndCopyingKeepsTheDrawnRectangle) {
    CTransformFrame a = Rechteck();
    CTransformFrame b = Rechteck();
    EXPECT_TRUE(a == b);
    b.P[2].x = std::nextafter(b.P[2].x, 200.0f);
    EXPECT_FALSE(a == b);

    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&image));
    CTransformFrame filled = Rechteck(10, 5, CFloatVect(0, 0));
    filled.Apply(CFloatVect(2, 3));
    filled.DrawFilled(&dc, -1);
    EXPECT_EQ(filled.GetDrawnRect(), CRect(2, 3, 13, 9));
    filled = Rechteck();
    EXPECT_EQ(filled.GetDrawnRect(), CRect(2, 3, 13, 9));
    EXPECT_TRUE(filled == Rechteck());
    const CTransformFrame copy(filled);
    EXPECT_TRUE(copy.GetDrawnRect().IsRectNull());
}

TEST(TransformFrame, DrawMarksRUnlessAskedNotTo) {
    for (int flags : {0, kFrameNoRefMarker}) {
        SCOPED_TRACE(flags);
        QImage image(60, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        CDC dc;
        ASSERT_TRUE(dc.AttachImage(&image));
        dc.SetTextColor(RGB(0, 0, 0));
        CTransformFrame f = Rechteck(40, 30, CFloatVect(20, 15));
        f.Apply(CFloatVect(5, 5));
        f.Draw(&dc, flags);
        const COLORREF atR = dc.GetPixel(25, 20);
        EXPECT_EQ(atR, flags == 0 ? RGB(5, 5, 5) : RGB(255, 255, 255));
        // The outline is drawn in both cases, dotted: some pixel of the top edge is dark.
        int dark = 0;
        for (int x = 5; x <= 45; ++x) {
            dark += dc.GetPixel(x, 5) == RGB(0, 0, 0) ? 1 : 0;
        }
        EXPECT_GT(dark, 5);
    }
}

TEST(TransformFrame, EdgeCirclesSitOnTheEdgeMiddles) {
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&image));
    dc.SetTextColor(RGB(200, 200, 200));
    CTransformFrame f = Rechteck(40, 30, CFloatVect(20, 15));
    f.Apply(CFloatVect(5, 5));
    f.Draw(&dc, kFrameEdgeCircles | kFrameNoRefMarker);
    // Edge 1-2 has its middle at (45, 20): the circle of radius 3 around it.
    auto markerPixels = [&](int cx, int cy) {
        int n = 0;
        for (int y = cy - 4; y <= cy + 4; ++y) {
            for (int x = cx - 4; x <= cx + 4; ++x) {
                n += dc.GetPixel(x, y) == RGB(5, 5, 5) ? 1 : 0;
            }
        }
        return n;
    };
    EXPECT_GT(markerPixels(45, 20), 4);
    EXPECT_GT(markerPixels(25, 5), 4);
    EXPECT_EQ(markerPixels(25, 20), 0);  // no marker at R
}

TEST(TransformFrame, SimpleShapesAndMeasures) {
    CTransformFrame f;
    f.P[0] = CFloatVect(10, 20);
    f.R = CFloatVect(1, 1);
    f.SetFromSize(30, -10);
    ExpectFrame(f, {CFloatVect(10, 20), CFloatVect(40, 20), CFloatVect(40, 10), CFloatVect(10, 10)});
    EXPECT_EQ(f.GetBoundSize(), CFloatVect(30, 10));
    EXPECT_DOUBLE_EQ(f.GetFirstEdgeLength(), 30.0);
    f.MoveTo(CFloatVect(0, 0));
    ExpectPoint(f.R, -9, -19);
    ExpectPoint(f.P[2], 30, -10);

    CTransformFrame g = Rechteck();
    g.Stretch(2);
    ExpectFrame(g, {CFloatVect(0, 0), CFloatVect(200, 0), CFloatVect(200, 50), CFloatVect(0, 50)});
    g.Inset(10, 20, 5, -5);
    ExpectFrame(g, {CFloatVect(10, -5), CFloatVect(180, -5), CFloatVect(180, 45), CFloatVect(10, 45)});

    CTransformFrame h = Rechteck(2.5f, -0.5f, CFloatVect(0, 0));
    EXPECT_EQ(h.GetBoundRect(), CRect(0, -1, 3, 0));
}

TEST(TransformFrame, RotateSlantAndTransformWorkAboutR) {
    CTransformFrame f = Rechteck(100, 50, CFloatVect(0, 0));
    f.RotateSlant(-90, 0);
    ExpectFrame(f, {CFloatVect(0, 0), CFloatVect(0, 100), CFloatVect(-50, 100), CFloatVect(-50, 0)});

    CTransformFrame g = Rechteck();
    const CTransform2D shift(1, 0, 0, 1, 5, -5);
    g.Transform(&shift);
    ExpectFrame(g, {CFloatVect(5, -5), CFloatVect(105, -5), CFloatVect(105, 45), CFloatVect(5, 45)});
    ExpectPoint(g.R, 50, 25);
}

}  // namespace
