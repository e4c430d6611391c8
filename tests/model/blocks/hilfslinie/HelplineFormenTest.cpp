// The help-line shapes: spanning the frame with the mouse, rounded corners,
// polygon counts and proportions, ellipse starts, mirroring, scaling, a
// frame with a zero edge, closed outlines and the shapes' records.

#include <cmath>

#include "../../ModelUmgebung.h"
#include "model/blocks/hilfslinie/HelplineEditorZustand.h"
#include "model/blocks/hilfslinie/HelplineFormen.h"

namespace {

using test_support::Bytes;
using test_support::F32;
using test_support::F64;
using test_support::Join;
using test_support::Le16;
using test_support::Le32;

// Spans rectangles, polygons and ellipses the way the mouse does and checks frame, outline,
// transform and record. A shape keeps four frame points: 0 left and 1 right at the larger y, 2
// right and 3 left at the smaller y; the outline is computed from them and ends in a copy of its
// first point. Spanne builds the frame, Punkt reads it back and Eigenteil cuts a stored record
// down to the shape's own bytes. The polygon's corner count is remembered beyond the single
// object, which the fixture has to undo around each test.
constexpr size_t kBausteinBytes = 106;

class HelplineFormen : public ModelUmgebung {
protected:
    // SetCornerCount changes what later polygons start with, so without the reset one test's count
    // would leak into the next.
    void SetUp() override {
        ModelUmgebung::SetUp();
        CHelplineSymPolygonBS::ResetDefaults();
    }
    void TearDown() override {
        CHelplineSymPolygonBS::ResetDefaults();
        ModelUmgebung::TearDown();
    }
    // The record behind the block's own part.
    Bytes Eigenteil(CHelplineBaustein& line) {
        // Stores the whole block and drops its first 106 bytes; if the length of that leading part
        // changes, the record comparisons here shift with it.
        const Bytes all = Store(design, [&](CArchive& ar) { line.Serialize(ar); });
        return Bytes(all.begin() + std::ptrdiff_t(kBausteinBytes), all.end());
    }

    FakeDesign design{1, FALSE};
    CHelplineEditorZustand editor;
};

// A frame spanned from the click to the corner, as the mouse does it.
template <class Shape>
void Spanne(Shape& shape, CHelplineEditorZustand& editor, CFloatVect click, CFloatVect corner) {
    shape.AddPoint(editor, click);
    shape.SizeTo(editor, corner);
}

CFloatVect Punkt(const CHelplineBaustein& line, int i) {
    CSFloatVect p;
    line.GetPoint(p, i);
    return p;
}

double Abstand(const CFloatVect& a, const CFloatVect& b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

TEST_F(HelplineFormen, FrameIsAtLeastFortyOnTheSideOfTheDrag) {
    struct Fall {
        const char* name;
        CFloatVect drag;  // relative to the click
        CFloatVect min;   // frame point 3, relative to the click
        CFloatVect max;   // frame point 1, relative to the click
    };
    // Each direction is treated by itself: a drag of (10, -50) is widened to 40 on the right but
    // keeps its 50 downwards, one of -5 becomes -40 on the left, and no drag at all grows towards
    // positive x and y.
    const Fall faelle[] = {
        {"no drag", CFloatVect(0, 0), CFloatVect(0, 0), CFloatVect(40, 40)},
        {"short drag right and down", CFloatVect(10, -50), CFloatVect(0, -50), CFloatVect(40, 0)},
        {"short drag left", CFloatVect(-5, 100), CFloatVect(-40, 0), CFloatVect(0, 100)},
        {"long drag", CFloatVect(300, 200), CFloatVect(0, 0), CFloatVect(300, 200)},
    };
    for (const Fall& f : faelle) {
        CHelplineRectBS rect;
        const CFloatVect click(1000, 2000);
        Spanne(rect, editor, click, click + f.drag);
        ASSERT_EQ(rect.GetPointCount(), 4) << f.name;
        EXPECT_EQ(Punkt(rect, 3).x - click.x, f.min.x) << f.name;
        EXPECT_EQ(Punkt(rect, 3).y - click.y, f.min.y) << f.name;
        EXPECT_EQ(Punkt(rect, 1).x - click.x, f.max.x) << f.name;
        EXPECT_EQ(Punkt(rect, 1).y - click.y, f.max.y) << f.name;
        EXPECT_EQ(Punkt(rect, 0).x, Punkt(rect, 3).x) << f.name;
        EXPECT_EQ(Punkt(rect, 0).y, Punkt(rect, 1).y) << f.name;
        EXPECT_EQ(editor.m_pInput, &rect);
    }
}

TEST_F(HelplineFormen, ConstrainedDragGivesASquare) {
    CHelplineEllipseBS ellipse;
    ellipse.AddPoint(editor, CFloatVect(0, 0));
    // The longer side, 100, is used for both while each keeps its own direction, so the corner
    // lands at (100, -100).
    ellipse.SizeToConstrained(editor, CFloatVect(100, -30));
    EXPECT_NEAR(ellipse.GetWidth(), 100, 1e-4);
    EXPECT_NEAR(ellipse.GetHeight(), 100, 1e-4);
    EXPECT_EQ(Punkt(ellipse, 2).x, 100);
    EXPECT_EQ(Punkt(ellipse, 2).y, -100);
}

TEST_F(HelplineFormen, CornerRadiusIsLimitedToHalfTheHeight) {
    CHelplineRectBS rect;
    Spanne(rect, editor, CFloatVect(0, 0), CFloatVect(200, 100));
    // Half of the height 100 is 50, so 80 is cut to 50 and 30 passes.
    rect.SetCornerRadius(80);
    EXPECT_DOUBLE_EQ(rect.GetCornerRadius(), 50);
    rect.SetCornerRadius(30);
    EXPECT_DOUBLE_EQ(rect.GetCornerRadius(), 30);
}

TEST_F(HelplineFormen, RoundedRightCornersHaveThreeArcPointsBetweenTangentPoints) {
    CHelplineRectBS rect;
    Spanne(rect, editor, CFloatVect(0, 0), CFloatVect(200, 100));
    rect.SetCornerRadius(20);
    CSFloatVectArray outline;
    ASSERT_TRUE(rect.GetOutline(outline));
    // Per corner tangent point, three arc points and the other tangent
    // point, and the closing copy.
    ASSERT_EQ(outline.GetSize(), 4 * 5 + 1);
    // Corner 1 at (200, 100): centre (180, 80); tangent point on the top edge.
    EXPECT_NEAR(outline.GetAt(0).x, 180, 1e-3);
    EXPECT_NEAR(outline.GetAt(0).y, 100, 1e-3);
    // Degrees in the quarter from the top tangent point (90) to the right one (0): 30 apart, with
    // 15 left at either end.
    const double winkel[] = {75, 45, 15};
    for (int i = 0; i < 3; ++i) {
        const double a = winkel[i] * 3.14159265358979 / 180;
        EXPECT_NEAR(outline.GetAt(1 + i).x, 180 + 20 * std::cos(a), 1e-3) << i;
        EXPECT_NEAR(outline.GetAt(1 + i).y, 80 + 20 * std::sin(a), 1e-3) << i;
        EXPECT_EQ(outline.GetAt(1 + i).kind, 0x0006);
    }
    EXPECT_NEAR(outline.GetAt(4).x, 200, 1e-3);
    EXPECT_NEAR(outline.GetAt(4).y, 80, 1e-3);
    // Closed and straight, 4 plus 1, since the straight right edge starts here; the arc points
    // before it are closed and curved, 4 plus 2.
    EXPECT_EQ(outline.GetAt(4).kind, 0x0005);

    // A radius of 2 is too small to round: four corners and the closing copy remain. The count of
    // 5 also shows that GetOutline replaces the old content of the array.
    rect.SetCornerRadius(2);
    ASSERT_TRUE(rect.GetOutline(outline));
    EXPECT_EQ(outline.GetSize(), 5) << "sharp corners";
}

TEST_F(HelplineFormen, CornerCountsAreKeptBetweenThreeAndFifty) {
    struct Fall {
        int requested;
        short stored;
    };
    // Values outside 3 to 50 are moved to the nearer limit instead of being refused.
    const Fall faelle[] = {{2, 3}, {60, 50}, {6, 6}};
    for (const Fall& f : faelle) {
        CHelplineSymPolygonBS polygon;
        Spanne(polygon, editor, CFloatVect(0, 0), CFloatVect(200, 200));
        polygon.SetCornerCount(f.requested, false);
        EXPECT_EQ(polygon.GetCornerCount(), f.stored) << f.requested;
        CSFloatVectArray outline;
        ASSERT_TRUE(polygon.GetOutline(outline));
        EXPECT_EQ(outline.GetSize(), f.stored + 1) << f.requested;
        // The default is taken on construction and is the limited count, 3 for a request of 2, not
        // the requested one.
        CHelplineSymPolygonBS next;
        EXPECT_EQ(next.GetCornerCount(), f.stored) << "the next polygon takes the count";
    }
}

TEST_F(HelplineFormen, FittedHexagonHasItsOwnProportions) {
    CHelplineSymPolygonBS polygon;
    Spanne(polygon, editor, CFloatVect(0, 0), CFloatVect(200, 200));
    // Of width and height, the one that is larger relative to the hexagon's shape stays. The ratio
    // is about 0.866, so in a 200 by 200 frame the width is kept and the height grows to about
    // 231.
    polygon.SetCornerCount(6, true);
    // The hexagon with a corner on top is sqrt(3)/2 times as wide as high.
    EXPECT_NEAR(polygon.GetWidth() / polygon.GetHeight(), std::sqrt(3.0) / 2, 1e-3);
    EXPECT_NEAR(polygon.GetWidth(), 200, 1e-3) << "the larger relative dimension stays";
    CSFloatVectArray outline;
    ASSERT_TRUE(polygon.GetOutline(outline));
    // Corner 0 in the middle of the first edge.
    const CFloatVect mitte = (Punkt(polygon, 0) + Punkt(polygon, 1));
    // mitte holds the sum of the two points, hence the halving.
    EXPECT_NEAR(outline.GetAt(0).x, mitte.x / 2, 1e-2);
    EXPECT_NEAR(outline.GetAt(0).y, mitte.y / 2, 1e-2);
}

TEST_F(HelplineFormen, EllipseStartsAtTheMiddleOfItsLongerSide) {
    struct Fall {
        const char* name;
        CFloatVect size;
        int j;  // the frame point that ends the start edge with point 0
    };
    // The wide frame starts at the middle of edge 0-1, (160, 120), the tall one at the middle of
    // edge 0-3, (10, 170).
    const Fall faelle[] = {{"wide", CFloatVect(300, 100), 1}, {"tall", CFloatVect(100, 300), 3}};
    for (const Fall& f : faelle) {
        CHelplineEllipseBS ellipse;
        Spanne(ellipse, editor, CFloatVect(10, 20), CFloatVect(10, 20) + f.size);
        CSFloatVectArray outline;
        ASSERT_TRUE(ellipse.GetOutline(outline)) << f.name;
        ASSERT_EQ(outline.GetSize(), 20) << f.name;
        const CFloatVect start = Punkt(ellipse, 0) + Punkt(ellipse, f.j);
        EXPECT_NEAR(outline.GetAt(0).x, start.x / 2, 1e-2) << f.name;
        EXPECT_NEAR(outline.GetAt(0).y, start.y / 2, 1e-2) << f.name;
        const CFloatRect box = outline.GetBoundingRect();
        EXPECT_NEAR(box.Width(), f.size.x, 1) << f.name;
        EXPECT_NEAR(std::abs(box.Height()), f.size.y, 1) << f.name;
    }
}

TEST_F(HelplineFormen, OutlinesOfEveryShapeAreClosed) {
    CHelplineRectBS rect;
    CHelplineSymPolygonBS polygon;
    CHelplineEllipseBS ellipse;
    CHelplinePrimitivBS* shapes[] = {&rect, &polygon, &ellipse};
    for (CHelplinePrimitivBS* shape : shapes) {
        Spanne(*shape, editor, CFloatVect(-50, 30), CFloatVect(170, 190));
        rect.SetCornerRadius(25);
        CSFloatVectArray outline;
        ASSERT_TRUE(shape->GetOutline(outline));
        // Compared exactly: the last point has to be a copy of the first, not a newly computed one
        // that could differ by rounding.
        EXPECT_EQ(outline.GetAt(0).x, outline.GetLast().x);
        EXPECT_EQ(outline.GetAt(0).y, outline.GetLast().y);
        EXPECT_FALSE(shape->HasEnds());
        EXPECT_TRUE(shape->IsClosedHelpline());
        EXPECT_FALSE(shape->IsFreeHelpline());
        EXPECT_GT(shape->GetOutlineSpline().GetSegmentCount(), 0);
    }
    CHelplineEditorZustand any;
    EXPECT_EQ(rect.GetPointKind(any), 0x2000);
    EXPECT_EQ(polygon.GetPointKind(any), 0x4000);
    EXPECT_EQ(ellipse.GetPointKind(any), 0x8000);
}

TEST_F(HelplineFormen, MirroredPolygonFoldsItsFrameBack) {
    CHelplineSymPolygonBS polygon;
    Spanne(polygon, editor, CFloatVect(0, 0), CFloatVect(200, 100));
    // A scale of -100 in x mirrors the frame, which would leave point 0 on the right. After
    // ResetTransform it has to be the left one at the larger y again.
    polygon.SetTransform(-100, 100, 0, 0);
    polygon.ResetTransform();
    const CFloatVect p0 = Punkt(polygon, 0);
    for (int i = 1; i < 4; ++i) {
        EXPECT_LE(p0.x, Punkt(polygon, i).x + 1e-3) << i;
        EXPECT_GE(p0.y, Punkt(polygon, i).y - 1e-3) << i;
    }
    CTransform2D matrix;
    polygon.GetTransform(matrix);
    double sx = 0;
    double sy = 0;
    double angle = 0;
    double slant = 0;
    polygon.GetTransformValues(sx, sy, angle, slant);
    EXPECT_EQ(sx, 100);
}

TEST_F(HelplineFormen, ScalingDoublesTheDistancesFromTheSavedCentre) {
    CHelplineRectBS rect;
    Spanne(rect, editor, CFloatVect(0, 0), CFloatVect(200, 100));
    const CFloatVect centre(100, 50);
    CFloatVect before[4];
    for (int i = 0; i < 4; ++i) {
        before[i] = Punkt(rect, i);
    }
    rect.Scale(2, nullptr);
    // Each call starts from the saved frame, so two calls with 2 give twice the size, not four
    // times; the factor passed is the total one, not a step.
    rect.Scale(2, nullptr);  // from the saved state again
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(Abstand(Punkt(rect, i), centre), 2 * Abstand(before[i], centre), 1e-3) << i;
    }
    CFloatVect now;
    rect.GetCenter(now);
    EXPECT_NEAR(now.x, 100, 1e-3);
    EXPECT_NEAR(now.y, 50, 1e-3);
}

TEST_F(HelplineFormen, ScaleHandleFollowsTheMouseAlongTheRay) {
    struct Fall {
        const char* name;
        CFloatVect mouse;
        double factor;
    };
    // A 200 by 100 rectangle around (100, 50).
    const Fall faelle[] = {
        {"right edge twice as far", CFloatVect(300, 50), 2.0},
        {"top edge at half", CFloatVect(100, 75), 0.5},
        {"corner direction", CFloatVect(400, 200), 3.0},
    };
    for (const Fall& f : faelle) {
        CHelplineRectBS rect;
        Spanne(rect, editor, CFloatVect(0, 0), CFloatVect(200, 100));
        // The factor is the mouse's distance from the centre over the outline's distance in the
        // same direction: (300, 50) is 200 away and the edge 100, giving 2; (100, 75) is 25
        // against 50, giving 0.5.
        EXPECT_NEAR(rect.ScaleFactorTo(f.mouse), f.factor, 1e-3) << f.name;
        rect.Scale(rect.ScaleFactorTo(f.mouse), nullptr);
        EXPECT_NEAR(rect.GetWidth(), 200 * f.factor, 0.5) << f.name;
    }
}

TEST_F(HelplineFormen, FrameWithAZeroEdgeIsLeftUnchanged) {
    CHelplineSymPolygonBS polygon;
    Spanne(polygon, editor, CFloatVect(0, 0), CFloatVect(200, 100));
    // Collapse the frame to zero width, as a zero scale or a record can.
    CSFloatVectArray& frame = polygon.GetPoints();
    // Points 1 and 2 take the x of their left neighbours, so the width becomes 0 while the height
    // stays 100.
    frame.ElementAt(1).x = frame.GetAt(0).x;
    frame.ElementAt(2).x = frame.GetAt(3).x;
    CSFloatVectArray before(frame);
    // No factor leads from width 0 to 300, so the frame has to stay as it is.
    polygon.SetWidth(300);
    polygon.FitProportions();
    CHelplineRectBS rect;
    Spanne(rect, editor, CFloatVect(0, 0), CFloatVect(200, 100));
    rect.GetPoints().ElementAt(2).y = rect.GetPoints().GetAt(1).y;
    rect.GetPoints().ElementAt(3).y = rect.GetPoints().GetAt(0).y;
    rect.SetHeight(50);
    EXPECT_EQ(rect.GetHeight(), 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(polygon.GetPoints().GetAt(i).x, before.GetAt(i).x) << i;
        EXPECT_EQ(polygon.GetPoints().GetAt(i).y, before.GetAt(i).y) << i;
        EXPECT_TRUE(std::isfinite(rect.GetPoints().GetAt(i).x)) << i;
    }
}

TEST_F(HelplineFormen, RubberBandSelectsAShapeWhoseOutlineItCrosses) {
    CHelplineRectBS rect;
    Spanne(rect, editor, CFloatVect(100, 100), CFloatVect(300, 200));
    struct Fall {
        const char* name;
        CRect band;
        int hit;
    };
    // Only crossing the outline counts: a band inside the shape touches no edge and does not
    // select it.
    const Fall faelle[] = {
        {"across the left edge", CRect(90, 140, 110, 160), 1},
        {"wholly inside", CRect(150, 120, 250, 180), 0},
        {"outside", CRect(400, 400, 500, 500), 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(rect.IsInRect(f.band), f.hit) << f.name;
    }
}

TEST_F(HelplineFormen, RecordsAppendCornerRadiusOrCornerCount) {
    CHelplineRectBS rect;
    Spanne(rect, editor, CFloatVect(0, 0), CFloatVect(200, 100));
    rect.SetCornerRadius(12.5);
    // The point count and a 16-bit field, then x, y and kind for each of the four frame points
    // from 0 to 3.
    const Bytes frame = Join({Le32(4), Le16(10), F32(0), F32(100), Le16(0), F32(200), F32(100),
                              Le16(0), F32(200), F32(0), Le16(0), F32(0), F32(0), Le16(0)});
    const Bytes kopf = Join({Le16(2), F64(0), F64(0), F64(0), Le16(0)});
    EXPECT_EQ(Eigenteil(rect), Join({kopf, frame, F64(12.5)}));

    CHelplineSymPolygonBS polygon;
    Spanne(polygon, editor, CFloatVect(0, 0), CFloatVect(200, 100));
    polygon.SetCornerCount(7, false);
    EXPECT_EQ(Eigenteil(polygon), Join({kopf, frame, Le16(7)}));

    // Loading keeps only counts the editor can make.
    Bytes record = Store(design, [&](CArchive& ar) { polygon.Serialize(ar); });
    // This is the low byte of the little-endian count at the end: 7 becomes 200, which loading
    // limits to 50.
    record[record.size() - 2] = 200;
    // Starts with 7, the count last set, so the 50 below has to come from the record.
    CHelplineSymPolygonBS loaded;
    EXPECT_EQ(Load(design, record, [&](CArchive& ar) { loaded.Serialize(ar); }), 0U);
    EXPECT_EQ(loaded.GetCornerCount(), 50);
    EXPECT_NEAR(loaded.GetWidth(), 200, 1e-4);
}

TEST_F(HelplineFormen, PolylineCopyFollowsTheOutline) {
    CHelplineEllipseBS ellipse;
    Spanne(ellipse, editor, CFloatVect(0, 0), CFloatVect(300, 100));
    ellipse.SetFillColor(0x00FF00);
    // The caller owns the copy. It is a plain line with the 20 outline points and the fill colour,
    // whereas Clone keeps the ellipse type.
    std::unique_ptr<CBaustein> copy(ellipse.CreatePolylineCopy());
    auto* line = dynamic_cast<CHelplineBaustein*>(copy.get());
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->IsShape());
    EXPECT_EQ(line->GetPointCount(), 20);
    EXPECT_EQ(line->GetFillColor(), 0x00FF00U);
    std::unique_ptr<CBaustein> clone(ellipse.Clone());
    EXPECT_NE(dynamic_cast<CHelplineEllipseBS*>(clone.get()), nullptr);
}

}  // namespace
