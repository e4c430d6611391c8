// Arcs, chords, pies, rounded rectangles, polygon sets, Bezier curves,
// paths and the owner-drawing helpers.

#include "GdiTestSupport.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/Pen.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Whether every changed pixel lies in [left, right) x [top, bottom).
bool InkInside(const Canvas& canvas, int width, int height, const CRect& box) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Ink means any colour but white, so this works only on a canvas with the default
            // white background.
            if (canvas.At(x, y) != kWhite && !box.PtInRect(CPoint(x, y))) {
                return false;
            }
        }
    }
    return true;
}

int InkCount(const Canvas& canvas, int width, int height) {
    int count = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            count += canvas.At(x, y) != kWhite;
        }
    }
    return count;
}

TEST(CurvedShapes, FiguresStayInsideTheirRectangle) {
    struct Case {
        const char* name;
        std::function<void(CDC&)> draw;
    };
    // The second Arc has the same point for both rays, which gives the whole ellipse instead of an
    // empty arc.
    const Case cases[] = {
        {"RoundRect", [](CDC& dc) { dc.RoundRect(3, 4, 27, 19, 8, 6); }},
        {"Arc", [](CDC& dc) { dc.Arc(3, 4, 27, 19, 30, 4, 0, 19); }},
        {"full Arc", [](CDC& dc) { dc.Arc(3, 4, 27, 19, 30, 4, 30, 4); }},
        {"Chord", [](CDC& dc) { dc.Chord(3, 4, 27, 19, 30, 11, 0, 11); }},
        {"Pie", [](CDC& dc) { dc.Pie(3, 4, 27, 19, 30, 4, 30, 19); }},
    };
    for (const Case& c : cases) {
        Canvas canvas(32, 24);
        CBrush brush(RGB(128, 128, 128));
        canvas.dc.SelectObject(&brush);
        c.draw(canvas.dc);
        // Without this check a figure that drew nothing would pass the containment test below.
        EXPECT_GT(InkCount(canvas, 32, 24), 0) << c.name;
        EXPECT_TRUE(InkInside(canvas, 32, 24, CRect(3, 4, 27, 19))) << c.name << "\n"
                                                                    << canvas.Picture();
    }
}

TEST(CurvedShapes, AnArcRunsCounterClockwiseFromItsStartRay) {
    Canvas canvas(21, 21);
    // From the right (3 o'clock) to the left (9 o'clock): the upper half.
    canvas.dc.Arc(0, 0, 21, 21, 30, 10, -10, 10);
    int upper = 0;
    // Row 10 is the centre row and counts as lower, hence the allowance of two pixels where the
    // arc meets it at either end.
    int lower = 0;
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 21; ++x) {
            if (canvas.At(x, y) != kWhite) {
                (y < 10 ? upper : lower)++;
            }
        }
    }
    EXPECT_GT(upper, 20);
    EXPECT_LE(lower, 2);
}

TEST(CurvedShapes, PolyPolygonFillsAnOverlapUnderWindingOnly) {
    // Two squares wound the same way, overlapping in [6, 10) x [6, 10).
    const POINT points[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {6, 6}, {16, 6}, {16, 16}, {6, 16}};
    const int counts[] = {4, 4};
    for (int mode : {WINDING, ALTERNATE}) {
        Canvas canvas(20, 20);
        CBrush black(RGB(0, 0, 0));
        canvas.dc.SelectObject(&black);
        // Without an outline the sampled pixels can only come from the fill.
        canvas.dc.SelectStockObject(NULL_PEN);
        canvas.dc.SetPolyFillMode(mode);
        canvas.dc.PolyPolygon(points, counts, 2);
        // Pixel (8, 8) lies in both squares: its winding number is 2, so WINDING fills it, while
        // ALTERNATE sees an even number of crossings and leaves it out.
        EXPECT_EQ(canvas.At(8, 8) == RGB(0, 0, 0), mode == WINDING);
        EXPECT_EQ(canvas.At(2, 2), RGB(0, 0, 0));
        EXPECT_EQ(canvas.At(13, 13), RGB(0, 0, 0));
    }
}

TEST(CurvedShapes, BezierEndsAtItsLastPointAndPathsFillWhatTheyOutline) {
    Canvas canvas(20, 20);
    const POINT curve[] = {{1, 1}, {15, 1}, {1, 15}, {15, 15}};
    // One start point plus three points per curve, so 4 points make one curve and the 3 passed
    // further down are refused.
    canvas.dc.PolyBezier(curve, 4);
    EXPECT_EQ(canvas.At(1, 1), RGB(0, 0, 0));
    // The last control point shares row 15 with the end point, so the curve arrives horizontally
    // and (14, 15) is the pixel just before its end.
    EXPECT_EQ(canvas.At(14, 15), RGB(0, 0, 0));
    EXPECT_FALSE(canvas.dc.PolyBezier(curve, 3));

    Canvas path(20, 20);
    CBrush black(RGB(0, 0, 0));
    path.dc.SelectObject(&black);
    path.dc.BeginPath();
    path.dc.MoveTo(2, 2);
    path.dc.LineTo(12, 2);
    path.dc.LineTo(12, 12);
    path.dc.LineTo(2, 12);
    // Supplies the fourth side, from (2, 12) back to (2, 2), which no LineTo call drew.
    path.dc.CloseFigure();
    path.dc.EndPath();
    EXPECT_EQ(InkCount(path, 20, 20), 0);  // recorded, not drawn
    EXPECT_TRUE(path.dc.StrokeAndFillPath());
    EXPECT_EQ(path.At(7, 7), RGB(0, 0, 0));
    // The outline itself runs along column 12 and row 12, so the exclusive bounds are 13.
    EXPECT_TRUE(InkInside(path, 20, 20, CRect(2, 2, 13, 13)));
    EXPECT_FALSE(path.dc.StrokePath());  // the path is gone
}

TEST(OwnerDrawing, DrawFocusRectTwiceRestoresThePixels) {
    Canvas canvas(12, 8);
    CBrush red(RGB(255, 0, 0));
    const CRect half(0, 0, 6, 8);
    canvas.dc.FillRect(&half, &red);
    // Drawing the focus rectangle inverts pixels, so a second identical call has to undo the
    // first. The red half shows that this holds on a coloured background as well as on white.
    const std::string before = canvas.Picture();
    const CRect focus(1, 1, 11, 7);
    canvas.dc.DrawFocusRect(&focus);
    EXPECT_NE(canvas.Picture(), before);
    EXPECT_EQ(canvas.At(1, 1), RGB(0, 255, 255));  // red inverted
    canvas.dc.DrawFocusRect(&focus);
    EXPECT_EQ(canvas.Picture(), before);
}

TEST(OwnerDrawing, EdgesAndButtonsUseTheSystemColours) {
    Canvas canvas(10, 8);
    CRect rect(0, 0, 10, 8);
    ASSERT_TRUE(canvas.dc.DrawFrameControl(&rect, DFC_BUTTON, DFCS_BUTTONPUSH));
    EXPECT_EQ(canvas.At(0, 0), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(canvas.At(9, 7), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(canvas.At(1, 1), GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(canvas.At(5, 4), GetSysColor(COLOR_3DFACE));
    // Painted over the raised button without clearing, so the pushed look has to replace the old
    // corner colour.
    canvas.dc.DrawFrameControl(&rect, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
    EXPECT_EQ(canvas.At(0, 0), GetSysColor(COLOR_3DSHADOW));
    // BF_ADJUST shrinks the rectangle it is given, so a copy is passed and rect keeps its full
    // size for Draw3dRect. An etched edge is two pixels thick, which turns (0, 0, 10, 8) into (2,
    // 2, 8, 6).
    CRect inner = rect;
    canvas.dc.DrawEdge(&inner, EDGE_ETCHED, BF_RECT | BF_ADJUST);
    EXPECT_EQ(inner, CRect(2, 2, 8, 6));
    canvas.dc.Draw3dRect(&rect, RGB(255, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(canvas.At(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(9, 7), RGB(0, 0, 255));
    // The top right corner belongs to both the top and the right side; the second colour wins
    // there.
    EXPECT_EQ(canvas.At(9, 0), RGB(0, 0, 255));
}

}  // namespace
