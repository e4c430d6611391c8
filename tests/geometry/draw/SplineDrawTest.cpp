#include "../../platform/gdi/GdiTestSupport.h"

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/draw/DeviceMapping.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Pen.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

CSpline MakeCurve(std::initializer_list<CFloatVect> nodes, uint16_t kind, int options = 0) {
    CSFloatVectArray points;
    for (const CFloatVect& p : nodes) {
        points.Add(CSFloatVect(p, kind));
    }
    CSpline curve;
    EXPECT_EQ(curve.Create(points, options, -1, -1), 1);
    return curve;
}

CSpline StraightLine(double length) {
    CSpline curve;
    EXPECT_EQ(curve.CreateLine(CFloatVect(0, 0), CFloatVect(length, 0)), 1);
    return curve;
}

void SetScale(CDC& dc, int windowExt, int viewportExt) {
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(windowExt, windowExt);
    dc.SetViewportExt(viewportExt, viewportExt);
}

// The pixels of row y as '#' (not white) and '.' (white).
std::string Row(const Canvas& canvas, int y, int width) {
    std::string row;
    for (int x = 0; x < width; ++x) {
        row += canvas.At(x, y) == kWhite ? '.' : '#';
    }
    return row;
}

std::string Repeat(const std::string& pattern, size_t width) {
    std::string row;
    while (row.size() < width) {
        row += pattern;
    }
    return row.substr(0, width);
}

// Pixels inked on `with` that are white on `without`.
std::vector<QPoint> ExtraInk(const Canvas& with, const Canvas& without, int width, int height) {
    std::vector<QPoint> extra;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (with.At(x, y) != kWhite && without.At(x, y) == kWhite) {
                extra.emplace_back(x, y);
            }
        }
    }
    return extra;
}

}  // namespace

TEST(SplineDraw, SolidStraightCurvesRunThroughTheirNodesOnly) {
    // Shallow diagonals: a line through sampled points in between would
    // step differently from the direct line, so any sample shows.
    const CSpline open = MakeCurve({{0, 0}, {20, 7}, {26, 18}, {3, 13}}, PointKind::Straight,
                                   CSpline::OptionPolyline);
    // Design (x, y) lands on device 2 * (x + 2.3 - 1, y + 1.3 - 0) + (1, 1),
    // truncated: offset (2.3, 1.3), window origin (1, 0), two pixels per
    // unit, viewport origin (1, 1).
    const POINT device[] = {{3, 3}, {43, 17}, {55, 39}, {9, 29}};
    struct Case {
        const char* name;
        uint32_t flags;
        bool polygon;
    };
    const Case cases[] = {{"polyline", 0, false}, {"closed polygon", CSpline::DrawClosed, true}};
    CBrush grey(RGB(128, 128, 128));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas drawn(60, 42);
        drawn.dc.SelectObject(&grey);
        SetScale(drawn.dc, 1, 2);
        drawn.dc.SetWindowOrg(1, 0);
        drawn.dc.SetViewportOrg(1, 1);
        open.Draw(&drawn.dc, CFloatVect(2.3, 1.3), -1, -1, c.flags, 1);

        Canvas expected(60, 42);
        expected.dc.SelectObject(&grey);
        if (c.polygon) {
            expected.dc.Polygon(device, 4);
        } else {
            expected.dc.Polyline(device, 4);
            // The line leaves out its last pixel, the end node.
            EXPECT_EQ(drawn.At(9, 29), kWhite);
        }
        EXPECT_EQ(drawn.Picture(), expected.Picture());

        // The context comes back with the mapping it had.
        EXPECT_EQ(drawn.dc.GetMapMode(), MM_ANISOTROPIC);
        EXPECT_EQ(drawn.dc.GetWindowOrg(), CPoint(1, 0));
        EXPECT_EQ(drawn.dc.GetViewportOrg(), CPoint(1, 1));
        EXPECT_EQ(drawn.dc.GetViewportExt(), CSize(2, 2));
    }
}

TEST(SplineDraw, SegmentRangeSelectsTheSegmentsDrawn) {
    const CSpline curve =
        MakeCurve({{1, 1}, {9, 1}, {9, 5}, {1, 5}}, PointKind::Straight, CSpline::OptionPolyline);
    struct Case {
        const char* name;
        int16_t first;
        int16_t last;
        std::string picture;
    };
    const Case cases[] = {
        {"all", -5, 99,
         Rows({"..........", ".#########", ".........#", ".........#", ".........#", "..########",
               ".........."})},
        {"middle segment", 1, 2,
         Rows({"..........", ".........#", ".........#", ".........#", ".........#", "..........",
               ".........."})},
        {"empty range", 2, 2,
         Rows({"..........", "..........", "..........", "..........", "..........", "..........",
               ".........."})},
        {"last -2 is no segment count", 0, -2,
         Rows({"..........", "..........", "..........", "..........", "..........", "..........",
               ".........."})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(10, 7);
        curve.Draw(&canvas.dc, CFloatVect(0, 0), c.first, c.last, 0, 1);
        EXPECT_EQ(canvas.Picture(), c.picture);
    }
}

TEST(SplineDraw, DashesAndGapsAlternateEverySamplingStep) {
    // Straight horizontal lines along row 1; each case gives the step that
    // the sampling bounds leave and so the dash pattern, seen from design x
    // = viewFrom on.
    struct Case {
        const char* name;
        double length;  // design units
        int16_t pixelStep;
        int pixelsPerUnit;
        int viewFrom;
        std::string row;
    };
    const Case cases[] = {
        {"step as asked: 10 steps of 4", 40, 4, 1, 0, Repeat("####....", 40) + "........"},
        // The 2 pixels past the last sample at 40 are a dash of their own.
        {"a short end piece still switches", 42, 4, 1, 0, Repeat("####....", 40) + "##......"},
        // 45 / 10 = 4 samples are too few: 5 steps of 9.
        {"fewer than 5 samples", 45, 10, 1, 0, "#########.........#########.........#########..."},
        // A 2-unit curve at pixel step 10 with 10 pixels per unit: 5 steps of
        // 0.4 units (4 pixels) instead of 2 steps of 1.
        {"2 units at step 10", 2, 10, 10, 0, "####....####....####...................."},
        // 40000 / 2 = 20000 samples are too many: 10000 steps of 4 pixels.
        {"more than 10000 samples", 40000, 2, 1, 0, Repeat("####....", 48)},
        {"zero pixel step takes the upper bound", 40000, 0, 1, 0, Repeat("####....", 48)},
        // 20001.8 / 2 truncates to 10000 samples, which stay 2 apart; the
        // bounded step 2.00018 would have drifted a pixel by the end.
        {"10000 samples are kept", 20001.8, 2, 1, 19952, Repeat("##..", 48)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int width = int(c.row.size());
        Canvas canvas(width, 3);
        SetScale(canvas.dc, 1, c.pixelsPerUnit);
        canvas.dc.SetWindowOrg(c.viewFrom, 0);
        canvas.dc.SetViewportOrg(0, 1);
        StraightLine(c.length).Draw(&canvas.dc, CFloatVect(0, 0), 0, -1, CSpline::DrawDashed,
                                    c.pixelStep);
        EXPECT_EQ(Row(canvas, 1, width), c.row);
        EXPECT_EQ(Row(canvas, 0, width), std::string(size_t(width), '.'));
        EXPECT_EQ(Row(canvas, 2, width), std::string(size_t(width), '.'));
    }
}

TEST(SplineDraw, DashesRunOnAcrossNodes) {
    // Two straight segments of 6 and 16 pixels with step 4: samples at 4,
    // end 6 (a 2-pixel piece), then 10, 14, 18, end 22; the pen switches at
    // every point after the first.
    const CSpline curve =
        MakeCurve({{0, 1}, {6, 1}, {22, 1}}, PointKind::Straight, CSpline::OptionPolyline);
    Canvas canvas(24, 3);
    curve.Draw(&canvas.dc, CFloatVect(0, 0), 0, -1, CSpline::DrawDashed, 4);
    EXPECT_EQ(Row(canvas, 1, 24), "####..####....####......");
}

TEST(SplineDraw, MarkersAndArrowsInkOnlyWhereTheyBelong) {
    // A horizontal line on row 10 through nodes at x = 4, 20, 36; every
    // marker and arrow must add ink inside its box and nowhere else.
    const CSpline curve =
        MakeCurve({{4, 10}, {20, 10}, {36, 10}}, PointKind::Straight, CSpline::OptionPolyline);
    struct Case {
        const char* name;
        uint32_t flags;
        std::vector<QRect> boxes;  // inclusive pixel boxes, one per mark
    };
    const Case cases[] = {
        {"circles of size 2",
         2,
         {QRect(QPoint(2, 8), QPoint(6, 12)), QRect(QPoint(18, 8), QPoint(22, 12)),
          QRect(QPoint(34, 8), QPoint(38, 12))}},
        // Arrow heads of length 3 + 3 across each node, 2 pixels wide to
        // either side; the start one from the start point, the end one up to
        // the end point.
        {"arrow heads of size 3",
         3 | CSpline::DrawArrowMarkers,
         {QRect(QPoint(4, 8), QPoint(7, 12)), QRect(QPoint(17, 8), QPoint(23, 12)),
          QRect(QPoint(33, 8), QPoint(36, 12))}},
        // In the middle of the last segment (28), 7 pixels to either side.
        {"direction arrow", CSpline::DrawDirectionArrow, {QRect(QPoint(21, 7), QPoint(35, 13))}},
        // In the middle of the whole curve (20), size 1 to either side; the
        // node's arrow head lies over it.
        {"direction arrow with arrow heads of size 1",
         1 | CSpline::DrawArrowMarkers | CSpline::DrawDirectionArrow,
         {QRect(QPoint(4, 8), QPoint(5, 12)), QRect(QPoint(19, 7), QPoint(21, 13)),
          QRect(QPoint(35, 8), QPoint(36, 12))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas with(40, 20);
        Canvas without(40, 20);
        curve.Draw(&with.dc, CFloatVect(0, 0), 0, -1, c.flags, 4);
        curve.Draw(&without.dc, CFloatVect(0, 0), 0, -1, 0, 4);
        std::vector<int> inkPerBox(c.boxes.size(), 0);
        for (const QPoint& p : ExtraInk(with, without, 40, 20)) {
            bool inside = false;
            for (size_t b = 0; b < c.boxes.size(); ++b) {
                if (c.boxes[b].contains(p)) {
                    ++inkPerBox[b];
                    inside = true;
                }
            }
            EXPECT_TRUE(inside) << "ink at " << p.x() << ", " << p.y() << "\n" << with.Picture();
        }
        for (size_t b = 0; b < c.boxes.size(); ++b) {
            EXPECT_GT(inkPerBox[b], 0) << "nothing in box " << b << "\n" << with.Picture();
        }
    }
}

TEST(SplineDraw, DirectionArrowPointsAlongTheCurve) {
    // Drawn on a right-to-left line, the arrow is wide at its tail (right)
    // and narrows to its tip (left).
    const CSpline curve = MakeCurve({{36, 10}, {4, 10}}, PointKind::Straight);
    Canvas canvas(40, 20);
    canvas.dc.SelectStockObject(BLACK_BRUSH);
    curve.Draw(&canvas.dc, CFloatVect(0, 0), 0, -1, CSpline::DrawDirectionArrow, 4);
    auto columnInk = [&](int x) {
        int ink = 0;
        for (int y = 0; y < 20; ++y) {
            ink += canvas.At(x, y) != kWhite ? 1 : 0;
        }
        return ink;
    };
    EXPECT_EQ(columnInk(27), 7) << canvas.Picture();  // tail: 3 to either side
    EXPECT_EQ(columnInk(13), 1) << canvas.Picture();  // tip on the line
    EXPECT_LT(columnInk(16), columnInk(24)) << canvas.Picture();
}

TEST(SplineDraw, CurveWithMarkersAndArrowsPicture) {
    // A wavy curve drawn with every decoration, saved for a person to look at;
    // the assertions only check that it was drawn and nothing spilled over.
    const CSpline curve =
        MakeCurve({{10, 60}, {40, 20}, {80, 70}, {120, 30}, {150, 60}}, PointKind::Curved);
    CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
    CBrush red(RGB(255, 0, 0));
    Canvas canvas(160, 90);
    canvas.dc.SelectObject(&blue);
    canvas.dc.SelectObject(&red);
    curve.Draw(&canvas.dc, CFloatVect(0, 5), 0, -1, 3 | CSpline::DrawDirectionArrow, 4);
    Canvas arrows(160, 90);
    arrows.dc.SelectObject(&blue);
    arrows.dc.SelectObject(&red);
    curve.Draw(&arrows.dc, CFloatVect(0, 5), 0, -1,
               3 | CSpline::DrawArrowMarkers | CSpline::DrawDirectionArrow | CSpline::DrawDashed,
               4);

    QImage both(160, 180, QImage::Format_RGB32);
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 160; ++x) {
            both.setPixel(x, y, canvas.Image().pixel(x, y));
            both.setPixel(x, y + 90, arrows.Image().pixel(x, y));
        }
    }
    ASSERT_TRUE(QDir().mkpath(QUILLET_TEST_OUTPUT_DIR));
    EXPECT_TRUE(both.scaled(640, 720).save(QString(QUILLET_TEST_OUTPUT_DIR) + "/spline_draw.png"));

    // Circles at every node, filled red, with the node's pixel in the middle.
    EXPECT_EQ(canvas.At(10, 65), RGB(0, 0, 255));
    EXPECT_EQ(canvas.At(150 + 2, 65), RGB(255, 0, 0));
}

TEST(MapLogicalToDevice, FollowsTheFormulaInSinglePrecision) {
    // Expected values from viewportOrg + viewportExt * (x - windowOrg) /
    // windowExt rounded half away from zero; LPtoDP of the same integer
    // point rounds exactly with halves up and differs where noted.
    struct Case {
        const char* name;
        POINT windowOrg;
        SIZE windowExt;
        POINT viewportOrg;
        SIZE viewportExt;
        POINT logical;
        POINT mapped;
        POINT lpToDp;
    };
    const Case cases[] = {
        {"identity", {0, 0}, {1, 1}, {0, 0}, {1, 1}, {17, -4}, {17, -4}, {17, -4}},
        // x: 5 + 3 * 7 / 10 = 7.1; y: 200 + 3 * 3 / -10 = 199.1.
        {"scaled and flipped",
         {100, 50},
         {10, -10},
         {5, 200},
         {3, 3},
         {107, 53},
         {7, 199},
         {7, 199}},
        // -3 / 2 = -1.5 and 3 / 2 = 1.5: halves away from zero here, up in LPtoDP.
        {"halves", {0, 0}, {2, 2}, {0, 0}, {1, 1}, {-3, 3}, {-2, 2}, {-1, 2}},
        // 2^24 + 0.5 is not a float: the half is lost to the sum's rounding.
        {"single precision",
         {0, 0},
         {2, 2},
         {16777216, 0},
         {1, 1},
         {1, 1},
         {16777216, 1},
         {16777217, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(4, 4);
        CDC& dc = canvas.dc;
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowOrg(c.windowOrg);
        dc.SetWindowExt(c.windowExt);
        dc.SetViewportOrg(c.viewportOrg);
        dc.SetViewportExt(c.viewportExt);
        EXPECT_EQ(CPoint(MapLogicalToDevice(&dc, float(c.logical.x), float(c.logical.y))),
                  CPoint(c.mapped));
        POINT p = c.logical;
        dc.LPtoDP(&p);
        EXPECT_EQ(CPoint(p), CPoint(c.lpToDp));
    }

    Canvas canvas(4, 4);
    EXPECT_EQ(CPoint(MapLogicalToDevice(&canvas.dc, 3.4f, -2.5f)), CPoint(3, -3));
    EXPECT_EQ(CPoint(MapLogicalToDevice(nullptr, 3.4f, -2.5f)), CPoint(0, 0));
}
