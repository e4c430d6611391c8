/*
 * Draws rectangles, ellipses, polygons, fills and hatches on small canvases and checks the pixels
 * they leave. A case sets up a Canvas, selects pens and brushes into its context, draws, and then
 * reads the result back, either whole as rows of letters through Picture or pixel by pixel through
 * At. In the pictures a dot is white, # black, g grey and r red. State carries over between calls
 * on one canvas, so cases that need default attributes start with a fresh one. The last test saves
 * its drawing to disk and compares no pixels.
 */
#include "GdiTestSupport.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/Pen.h"

#include <gtest/gtest.h>
#include <QDir>
#include <cmath>
#include <numbers>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
// Differs from both the white background and the black default pen, so fill, outline and untouched
// ground can be told apart.
const COLORREF kGrey = RGB(128, 128, 128);

// The smallest rectangle holding every pixel that is not white; empty when
// all are white.
QRect InkBounds(const Canvas& canvas, int width, int height) {
    // A default QRect is null, and uniting a null rectangle with another gives the other. The
    // first inked pixel therefore sets the bounds alone, without pulling in the point 0,0.
    QRect bounds;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (canvas.At(x, y) != kWhite) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

}  // namespace

// The corners 1,1 and 6,5 cover columns 1 to 5 and rows 1 to 4, because the right and bottom
// coordinates are exclusive.
TEST(Shapes, RectangleLeavesOutTheRightAndBottomEdges) {
    CBrush grey(kGrey);
    const std::string framed =
        Rows({"........", ".#####..", ".#ggg#..", ".#ggg#..", ".#####..", "........"});
    {
        SCOPED_TRACE("device units");
        Canvas canvas(8, 6);
        canvas.dc.SelectObject(&grey);
        EXPECT_TRUE(canvas.dc.Rectangle(1, 1, 6, 5));
        EXPECT_EQ(canvas.Picture(), framed);
    }
    {
        SCOPED_TRACE("y up, corners given the other way round");
        Canvas canvas(8, 6);
        canvas.dc.SelectObject(&grey);
        canvas.dc.SetMapMode(MM_ANISOTROPIC);
        canvas.dc.SetWindowExt(1, -1);
        canvas.dc.SetViewportExt(1, 1);
        // Device y is now 6 minus logical y, so the logical rows 1 and 5 land on 5 and 1. The
        // corners arrive swapped on both axes and must be put in order before drawing to give the
        // same frame.
        canvas.dc.SetViewportOrg(0, 6);
        EXPECT_TRUE(canvas.dc.Rectangle(6, 1, 1, 5));
        EXPECT_EQ(canvas.Picture(), framed);
    }
    {
        SCOPED_TRACE("null pen: the fill stops a pixel short");
        Canvas canvas(8, 6);
        canvas.dc.SelectObject(&grey);
        canvas.dc.SelectStockObject(NULL_PEN);
        EXPECT_TRUE(canvas.dc.Rectangle(1, 1, 6, 5));
        // Without a pen the fill covers columns 1 to 4 and rows 1 to 3, the area left when the
        // last column and row of the framed figure are dropped too.
        EXPECT_EQ(canvas.Picture(),
                  Rows({"........", ".gggg...", ".gggg...", ".gggg...", "........", "........"}));
    }
}

TEST(Shapes, EllipseFillsExactlyItsBoxWithoutRightAndBottomEdges) {
    // Every size up to 14 x 14: the ink's bounds are the box, the figure is
    // mirror-symmetric, and the fill is closed in by the outline.
    CBrush grey(kGrey);
    for (int w = 1; w <= 14; ++w) {
        for (int h = 1; h <= 14; ++h) {
            SCOPED_TRACE(testing::Message() << w << " x " << h);
            Canvas canvas(18, 18);
            canvas.dc.SelectObject(&grey);
            // The box starts at 2,3 and is at most 14 wide and high, so it ends at column 15 and
            // row 16. That leaves a white margin on the 18 x 18 canvas, and the neighbour reads
            // below stay inside the surface.
            ASSERT_TRUE(canvas.dc.Ellipse(2, 3, 2 + w, 3 + h));
            ASSERT_EQ(InkBounds(canvas, 18, 18), QRect(2, 3, w, h));
            for (int y = 3; y < 3 + h; ++y) {
                for (int x = 2; x < 2 + w; ++x) {
                    const COLORREF c = canvas.At(x, y);
                    // The mirrored column is w + 3 - x: for w = 5, column 2 pairs with column 6.
                    // Rows pair in the same way through h + 5 - y.
                    ASSERT_EQ(c, canvas.At(2 + w - 1 - (x - 2), y)) << x << "," << y;
                    ASSERT_EQ(c, canvas.At(x, 3 + h - 1 - (y - 3))) << x << "," << y;
                    // A grey pixel with a white neighbour would mean a gap in the outline or fill
                    // spilling past it. Boxes too thin to have an interior have no grey pixels and
                    // pass this step.
                    if (c == kGrey) {
                        ASSERT_NE(canvas.At(x - 1, y), kWhite);
                        ASSERT_NE(canvas.At(x + 1, y), kWhite);
                        ASSERT_NE(canvas.At(x, y - 1), kWhite);
                        ASSERT_NE(canvas.At(x, y + 1), kWhite);
                    }
                }
            }
        }
    }
}

// The default black pen and the black brush both count as ink, so the sum is the area of the whole
// figure. For the 60 x 40 box that is about 1885 pixels, with a tolerance of about 57.
TEST(Shapes, EllipseAreaIsThatOfTheInscribedEllipse) {
    Canvas canvas(64, 48);
    canvas.dc.SelectStockObject(BLACK_BRUSH);
    canvas.dc.Ellipse(2, 4, 62, 44);
    int ink = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            ink += canvas.At(x, y) != kWhite ? 1 : 0;
        }
    }
    const double expected = std::numbers::pi / 4 * 60 * 40;
    EXPECT_NEAR(ink, expected, expected * 0.03);
}

TEST(Shapes, SmallCircle) {
    CBrush grey(kGrey);
    Canvas canvas(9, 9);
    canvas.dc.SelectObject(&grey);
    canvas.dc.Ellipse(1, 1, 8, 8);
    EXPECT_EQ(canvas.Picture(),
              Rows({".........", "...###...", "..#ggg#..", ".#ggggg#.", ".#ggggg#.", ".#ggggg#.",
                    "..#ggg#..", "...###...", "........."}));
}

TEST(Shapes, PolygonFillModesOnASelfOverlappingStar) {
    // A five-pointed star drawn in one stroke: its centre pentagon is
    // crossed twice, so ALTERNATE leaves it empty and WINDING fills it.
    const POINT star[] = {{20, 2}, {31, 36}, {2, 15}, {38, 15}, {9, 36}};
    const struct {
        const char* name;
        int mode;
        COLORREF centre;
    } cases[] = {{"alternate", ALTERNATE, kWhite}, {"winding", WINDING, RGB(0, 0, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(40, 40);
        // Without an outline, what is found at the sampled points comes from the fill mode alone.
        canvas.dc.SelectStockObject(NULL_PEN);
        canvas.dc.SelectStockObject(BLACK_BRUSH);
        // SetPolyFillMode answers the previous mode. Each case has a new canvas, so that is the
        // default ALTERNATE both times.
        EXPECT_EQ(canvas.dc.SetPolyFillMode(c.mode), ALTERNATE);
        EXPECT_TRUE(canvas.dc.Polygon(star, 5));
        EXPECT_EQ(canvas.At(20, 20), c.centre);
        EXPECT_EQ(canvas.At(20, 6), RGB(0, 0, 0));  // the top point
        EXPECT_EQ(canvas.At(5, 16), RGB(0, 0, 0));  // the left point
        EXPECT_EQ(canvas.At(20, 38), kWhite);       // between the feet
    }
}

// The pen reaches the vertices themselves: columns 1 to 5 and rows 1 to 4 are covered. Rectangle
// with the same corners, 1,1 and 5,4, would stop at column 4 and row 3.
TEST(Shapes, PolygonWithPenCoversItsWholeOutline) {
    Canvas canvas(7, 6);
    CBrush grey(kGrey);
    canvas.dc.SelectObject(&grey);
    const POINT square[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
    canvas.dc.Polygon(square, 4);
    EXPECT_EQ(canvas.Picture(),
              Rows({".......", ".#####.", ".#ggg#.", ".#ggg#.", ".#####.", "......."}));
}

TEST(Shapes, RectangleFillsAndFrames) {
    CBrush black(RGB(0, 0, 0));
    CBrush grey(kGrey);
    Canvas canvas(8, 5);
    const CRect rect(1, 1, 7, 4);
    // If the mode did apply, grey on white would come out as 127 and the black frame would change
    // nothing, so the picture below would not match.
    canvas.dc.SetROP2(R2_XORPEN);  // ignored by the fills
    canvas.dc.FillRect(&rect, &grey);
    canvas.dc.FrameRect(&rect, &black);
    EXPECT_EQ(canvas.Picture(), Rows({"........", ".######.", ".#gggg#.", ".######.", "........"}));
    const CRect inner(2, 2, 4, 3);
    // Inverting turns 128 into 255 - 128 = 127. The right edge 4 is exclusive, so columns 2 and 3
    // change and column 4 keeps its grey.
    canvas.dc.InvertRect(&inner);
    EXPECT_EQ(canvas.At(2, 2), RGB(127, 127, 127));
    EXPECT_EQ(canvas.At(4, 2), kGrey);
}

TEST(Shapes, HatchedBrushPaintsItsPatternOverTheBackground) {
    CBrush cross(HS_CROSS, RGB(0, 0, 0));
    Canvas canvas(10, 10);
    canvas.dc.SetBkColor(RGB(255, 0, 0));
    const CRect all(0, 0, 10, 10);
    canvas.dc.FillRect(&all, &cross);
    // A picture row is ten letters and a line break, so 22 characters are the first two rows. The
    // hatch repeats after 8 pixels, which puts its vertical lines in columns 0 and 8.
    EXPECT_EQ(canvas.Picture().substr(0, 22), "##########\n#rrrrrrr#r\n");

    // In a figure the gaps follow the background mode.
    Canvas transparent(10, 10);
    transparent.dc.SelectObject(&cross);
    transparent.dc.SelectStockObject(NULL_PEN);
    transparent.dc.SetBkMode(TRANSPARENT);
    // With the null pen the fill stops a pixel short, so 11 is needed to cover the ten columns and
    // rows.
    transparent.dc.Rectangle(0, 0, 11, 11);
    EXPECT_EQ(transparent.Picture().substr(0, 22), "##########\n#.......#.\n");
}

// Coordinates near the limits of 32 bits must neither overflow nor make the drawing walk billions
// of pixels or dashes outside the surface.
TEST(Shapes, HugeFiguresDrawOnlyTheirVisiblePart) {
    Canvas canvas(8, 4);
    CPen dotted(PS_DOT, 0, RGB(0, 0, 0));
    canvas.dc.SelectObject(&dotted);
    canvas.dc.SelectStockObject(NULL_BRUSH);
    // The canvas lies deep inside this ellipse and the rectangle after it. Their outlines pass far
    // outside and the brush is null, so nothing may appear.
    canvas.dc.Ellipse(-1000000000, -1000000000, 1000000000, 1000000000);
    LOGBRUSH black{BS_SOLID, RGB(0, 0, 0), 0};
    const DWORD dashes[] = {2, 1};
    CPen wide(PS_GEOMETRIC | PS_USERSTYLE, 3, &black, 2, dashes);
    canvas.dc.SelectObject(&wide);
    canvas.dc.Rectangle(-1000000000, -1000000000, 1000000000, 1000000000);
    EXPECT_EQ(canvas.Picture(), Rows({"........", "........", "........", "........"}));

    canvas.dc.SelectStockObject(BLACK_PEN);
    // The line is 4,000,000,000 units long, more than a signed 32-bit integer holds, so a length
    // computed in int would overflow. The triangle's top edge has the same span.
    canvas.dc.MoveTo(-2000000000, 1);
    canvas.dc.LineTo(2000000000, 1);
    canvas.dc.SelectStockObject(NULL_PEN);
    canvas.dc.SelectStockObject(GRAY_BRUSH);
    const POINT triangle[] = {{-2000000000, 2}, {2000000000, 2}, {0, 2000000000}};
    canvas.dc.Polygon(triangle, 3);
    // The line fills row 1. The triangle begins at row 2 and is still far wider than the canvas at
    // row 3, so both rows are grey throughout.
    EXPECT_EQ(canvas.Picture(), Rows({"........", "########", "gggggggg", "gggggggg"}));
}

// Fails only when the folder or the picture cannot be written; how the drawing looks is left to
// the eye.
TEST(Shapes, DrawingSavedForInspection) {
    Canvas canvas(96, 64);
    CPen blue(PS_SOLID, 0, RGB(0, 0, 255));
    CBrush grey(kGrey);
    CBrush hatch(HS_DIAGCROSS, RGB(0, 128, 0));
    LOGBRUSH red{BS_SOLID, RGB(255, 0, 0), 0};
    const DWORD dashes[] = {20, 10};
    CPen dashed(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 3, &red, 2, dashes);

    canvas.dc.SelectObject(&grey);
    canvas.dc.Rectangle(4, 4, 40, 28);
    canvas.dc.SelectObject(&blue);
    canvas.dc.SelectObject(&hatch);
    canvas.dc.Ellipse(46, 4, 92, 30);
    canvas.dc.SelectStockObject(BLACK_PEN);
    canvas.dc.SelectStockObject(LTGRAY_BRUSH);
    canvas.dc.SetPolyFillMode(WINDING);
    const POINT star[] = {{20, 32}, {31, 60}, {6, 42}, {34, 42}, {9, 60}};
    canvas.dc.Polygon(star, 5);
    canvas.dc.SelectObject(&dashed);
    canvas.dc.MoveTo(44, 40);
    canvas.dc.LineTo(92, 58);
    canvas.dc.SelectStockObject(BLACK_PEN);
    CPen dotted(PS_DOT, 0, RGB(0, 0, 0));
    canvas.dc.SelectObject(&dotted);
    // R2_NOT inverts what lies under the dots, so the line shows on the white ground and also
    // where it crosses the tip of the star.
    canvas.dc.SetROP2(R2_NOT);
    canvas.dc.SetBkMode(TRANSPARENT);
    canvas.dc.MoveTo(0, 34);
    canvas.dc.LineTo(96, 34);

    const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/platform_gdi";
    // mkpath also succeeds when the folder exists, so repeated runs overwrite the same picture.
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(canvas.Image().save(folder + "/drawing.png"));
}
