// The help line's transform and parallel line: circles become polylines
// under any real change, parallel lines are taken from the saved points and
// the distance the mouse shows puts the parallel line through the mouse.

#include <cmath>

#include "../../ModelUmgebung.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"

namespace {

// Checks what scaling, rotating and parallel shifting do to a help line's points. ResetTransform
// runs once the shape is set and before a transform or offset; parallel lines are then computed
// from the points saved there, not from the last result. OffsetDistanceTo is the counterpart of
// OffsetLine: it turns a mouse position into the signed distance that OffsetLine takes.
class HelplineTransform : public ModelUmgebung {};

// The caller owns the returned line. It runs in +x along y = 0, so a parallel shift shows up in y
// alone.
CHelplineBaustein* Gerade() {
    auto* line = new CHelplineBaustein;
    CSFloatVectArray points;
    points.Add(CSFloatVect(0, 0, 0x0001));
    points.Add(CSFloatVect(100, 0, 0x0001));
    points.Add(CSFloatVect(200, 0, 0x0001));
    line->SetPolyline(points);
    line->ResetTransform();
    return line;
}

TEST_F(HelplineTransform, RotatingACircleLeavesThePolylineOfItsOutline) {
    CHelplineBaustein line;
    line.SetCircle(0, 0, 100);
    line.ResetTransform();
    line.SetTransform(100, 100, 0, 0);
    EXPECT_TRUE(line.IsCircle()) << "the identity keeps the circle";

    line.SetTransform(100, 100, 30, 0);
    EXPECT_FALSE(line.IsCircle());
    EXPECT_EQ(line.GetPointCount(), 18);
    CSFloatVectArray outline;
    line.GetOutline(outline);
    // The circle is centred on the origin, so the distance of an outline point from (0, 0) must
    // equal the radius.
    for (int i = 0; i < outline.GetSize(); ++i) {
        EXPECT_NEAR(std::hypot(outline.GetAt(i).x, outline.GetAt(i).y), 100, 1e-2) << i;
    }
}

TEST_F(HelplineTransform, ScalingMapsThePointsAboutTheReferencePoint) {
    std::unique_ptr<CHelplineBaustein> line(Gerade());
    ASSERT_EQ(line->GetRefPoint().x, 100);
    // The factors are percentages: about x = 100, the point at 0 goes to 100 - 100 * 2 = -100 and
    // the one at 200 to 100 + 100 * 2 = 300.
    line->SetTransform(200, 100, 0, 0);
    CSFloatVect first;
    CSFloatVect last;
    line->GetPoint(first, 0);
    line->GetPoint(last, -1);
    EXPECT_NEAR(first.x, -100, 1e-3);
    EXPECT_NEAR(last.x, 300, 1e-3);
    EXPECT_EQ(last.kind, 0x0001);
}

TEST_F(HelplineTransform, ParallelLineIsTakenFromTheSavedPoints) {
    std::unique_ptr<CHelplineBaustein> line(Gerade());
    struct Fall {
        float distance;
        float y;
    };
    // A positive distance goes to the right of the direction of the line.
    const Fall faelle[] = {{20, -20}, {-35, 35}, {20, -20}, {0.5F, 0}};
    // One line takes the offsets in turn. If they added up, -35 after 20 would end at y = 15
    // instead of 35.
    for (const Fall& f : faelle) {
        line->OffsetLine(f.distance);
        CSFloatVectArray outline;
        line->GetOutline(outline);
        ASSERT_GE(outline.GetSize(), 2) << f.distance;
        for (int i = 0; i < outline.GetSize(); ++i) {
            EXPECT_NEAR(outline.GetAt(i).y, f.y, 1e-2) << f.distance << " point " << i;
        }
        if (f.distance < 1) {
            // Below 1 nothing moves: the line keeps the previous offset.
            break;
        }
    }
    EXPECT_TRUE(GetHelplinesChanged());
}

TEST_F(HelplineTransform, MouseDistancePutsTheParallelLineThroughTheMouse) {
    struct Fall {
        const char* name;
        CFloatVect mouse;
        double distance;
    };
    // The line runs towards +x, so a mouse at larger y gives a negative distance. From (260, 40)
    // the end point (200, 0) is about 72 away, yet only the 40 across the line counts.
    const Fall faelle[] = {
        {"above the middle", CFloatVect(100, 30), -30},
        {"below the middle", CFloatVect(60, -12), 12},
        {"beyond the end counts only across", CFloatVect(260, 40), -40},
        {"before the start counts only across", CFloatVect(-50, -25), 25},
    };
    for (const Fall& f : faelle) {
        std::unique_ptr<CHelplineBaustein> line(Gerade());
        const double d = line->OffsetDistanceTo(f.mouse);
        EXPECT_NEAR(d, f.distance, 1e-2) << f.name;
        line->OffsetLine(float(d));
        CSFloatVect first;
        line->GetPoint(first, 0);
        EXPECT_NEAR(first.y, f.mouse.y, 1e-2) << f.name;
    }
    CHelplineBaustein circle;
    circle.SetCircle(0, 0, 50);
    // A circle yields 0 although this mouse position lies 30 outside its outline.
    EXPECT_EQ(circle.OffsetDistanceTo(CFloatVect(80, 0)), 0);
}

}  // namespace
