// The help line: outlines of circles, arcs and polylines, full-circle and
// closing rules, extents, the stored record in every version, scaling,
// reversing, the attached list and the editor's selection record.

#include <cmath>
#include <random>

#include "../../ModelUmgebung.h"
#include "geometry/Spline.h"
#include "model/blocks/hilfslinie/HelplineAuswahl.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineEditorZustand.h"

namespace {

using test_support::Bytes;
using test_support::F32;
using test_support::F64;
using test_support::Join;
using test_support::Le16;
using test_support::Le32;

constexpr double kPi = 3.14159265358979323846;
// The block's own record ahead of the help line's part.
constexpr size_t kBausteinBytes = 106;

class Helpline : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        // The mark is global and outlives a test, so it is cleared here and a test that finds it
        // set has caused the change itself.
        SetHelplinesChanged(false);
    }
    Bytes Speichere(CHelplineBaustein& line) {
        return Store(design, [&](CArchive& ar) { line.Serialize(ar); });
    }
    // The help line's own part of its record.
    Bytes Eigenteil(CHelplineBaustein& line) {
        // The whole record is written and the leading block part cut off, so the expected bytes in
        // the tests need not contain ids or other values of the block.
        const Bytes all = Speichere(line);
        EXPECT_GE(all.size(), kBausteinBytes);
        return Bytes(all.begin() + std::ptrdiff_t(kBausteinBytes), all.end());
    }
    size_t Lade(CHelplineBaustein& line, const Bytes& bytes) {
        return Load(design, bytes, [&](CArchive& ar) { line.Serialize(ar); });
    }
    // The block's part of a fresh block, followed by the help line's part.
    Bytes MitBaustein(const Bytes& eigen) {
        // The leading part comes from a real block, so a test can write the help line's part by
        // hand in any version and still get a record that loads.
        CHelplineBaustein leer;
        const Bytes all = Speichere(leer);
        return Join({Bytes(all.begin(), all.begin() + std::ptrdiff_t(kBausteinBytes)), eigen});
    }

    FakeDesign design{1, FALSE};
};

CSFloatVectArray Punkte(std::initializer_list<CSFloatVect> points) {
    CSFloatVectArray array;
    for (const CSFloatVect& p : points) {
        array.Add(p);
    }
    return array;
}

// Widened to double before subtracting, so that no precision is lost on large coordinates.
double Abstand(const CFloatVect& a, const CFloatVect& b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

Bytes Punkt(float x, float y, WORD kind) {
    return Join({F32(x), F32(y), Le16(kind)});
}

TEST_F(Helpline, StartsAsAnEmptyPolylineWithoutColours) {
    CHelplineBaustein line;
    EXPECT_TRUE(line.IsEmpty());
    EXPECT_TRUE(line.IsPolyline());
    EXPECT_FALSE(line.IsCircle());
    // The value -1 stands for no colour, in memory as well as in the answers of the getters.
    EXPECT_EQ(line.GetLineColor(), COLORREF(-1));
    EXPECT_EQ(line.GetFillColor(), COLORREF(-1));
    EXPECT_EQ(line.GetAutoClosePoint(), -1);
    EXPECT_TRUE(line.IsHelpline());
    EXPECT_TRUE(line.IsFreeHelpline());
    EXPECT_FALSE(line.IsShape());
}

TEST_F(Helpline, FullCircleOutlineHasEighteenPointsOnTheCircle) {
    CHelplineBaustein line;
    line.SetCircle(100, 200, 50);
    CSFloatVectArray outline;
    ASSERT_TRUE(line.GetOutline(outline));
    // The end point, sixteen points at the odd multiples 1 to 31 of pi/16, and the start point,
    // which on a full circle falls on the end point again: 1 + 16 + 1 = 18.
    ASSERT_EQ(outline.GetSize(), 18);
    for (int i = 0; i < outline.GetSize(); ++i) {
        // A full circle's points carry 0x0006, those of an open arc 0x0002.
        EXPECT_EQ(outline.GetAt(i).kind, 0x0006) << i;
        EXPECT_NEAR(Abstand(outline.GetAt(i), CFloatVect(100, 200)), 50, 1e-3) << i;
    }
    // End angle first (the top), then odd multiples of pi/16 before it.
    EXPECT_NEAR(outline.GetAt(0).x, 100, 1e-3);
    EXPECT_NEAR(outline.GetAt(0).y, 250, 1e-3);
    EXPECT_NEAR(outline.GetAt(1).x, 100 + 50 * std::cos(kPi / 2 - kPi / 16), 1e-3);
    EXPECT_NEAR(Abstand(outline.GetAt(17), outline.GetAt(0)), 0, 1e-3);
}

TEST_F(Helpline, ShortArcOutlineHasHalfStepsAtBothEnds) {
    CHelplineBaustein line;
    line.SetCircle(0, 0, 1000);
    const double start = 0.2;
    const double span = 0.6;  // below pi/4
    line.SetStartAngle(start);
    line.SetEndAngle(start + span);
    ASSERT_FALSE(line.IsFullCircle());
    CSFloatVectArray outline;
    ASSERT_TRUE(line.GetOutline(outline));
    ASSERT_EQ(outline.GetSize(), 4);
    // The angles are 0.8, 0.65, 0.35 and 0.2: one full step of 0.3 in the middle and half of it at
    // either end. The outline runs from the end angle back to the start angle.
    const double winkel[] = {start + span, start + span - span / 4, start + span / 4, start};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(outline.GetAt(i).x, 1000 * std::cos(winkel[i]), 1e-2) << i;
        EXPECT_NEAR(outline.GetAt(i).y, 1000 * std::sin(winkel[i]), 1e-2) << i;
        EXPECT_EQ(outline.GetAt(i).kind, 0x0002);
    }
}

TEST_F(Helpline, FullCircleWithinTwoDegreesOfNoneOrAWholeTurn) {
    struct Fall {
        const char* name;
        double start;
        double end;
        bool full;
    };
    const double grad = kPi / 180;
    // The span counts from start to end in the positive direction, so an end that lies a quarter
    // turn before the start leaves 270 degrees and stays an open arc.
    const Fall faelle[] = {
        {"equal angles", 1.0, 1.0, true},
        {"span 1.5 degrees", 1.0, 1.0 + 1.5 * grad, true},
        {"span 358.5 degrees", 1.0, 1.0 + 358.5 * grad, true},
        {"span 90 degrees", 1.0, 1.0 + kPi / 2, false},
        {"end before start wraps", 1.0, 1.0 - kPi / 2, false},
    };
    for (const Fall& f : faelle) {
        CHelplineBaustein line;
        // On this radius even 1.5 degrees are about 262 units long, so the rule for short arcs
        // cannot close the circle and the angle alone decides.
        line.SetCircle(0, 0, 10000);
        line.SetStartAngle(f.start);
        line.SetEndAngle(f.end);
        EXPECT_EQ(line.IsFullCircle(), f.full) << f.name;
        EXPECT_EQ(line.HasEnds(), !f.full) << f.name;
    }
    CHelplineBaustein polyline;
    EXPECT_FALSE(polyline.IsFullCircle());
}

TEST_F(Helpline, ClosedPolylineGetsAClosingCopyOnlyForAMiddleGap) {
    struct Fall {
        const char* name;
        float gap;
        int count;
    };
    // The gap is the distance between the last and the first point. At 8 the ends count as
    // touching and at 60 as too far apart, so only 30 gets a copy of the first point at the end.
    const Fall faelle[] = {{"gap 30", 30, 4}, {"gap 8", 8, 3}, {"gap 60", 60, 3}};
    for (const Fall& f : faelle) {
        CHelplineBaustein line;
        line.SetPolyline(Punkte({{0, 0, 0x0006}, {500, 0, 0x0006}, {f.gap, 0, 0x0006}}));
        CSFloatVectArray outline;
        ASSERT_TRUE(line.GetOutline(outline)) << f.name;
        ASSERT_EQ(outline.GetSize(), f.count) << f.name;
        EXPECT_EQ(outline.GetAt(f.count - 1).x, f.count == 4 ? 0.0F : f.gap) << f.name;
        // The point kind decides this and not the gap, so even ends 60 apart belong to a closed
        // line.
        EXPECT_FALSE(line.IsOpenPolyline()) << f.name;
    }
}

TEST_F(Helpline, PolylinePointsAreKeptRelativeToTheFirst) {
    CHelplineBaustein line;
    // The first point becomes the origin (10, 20) and the stored points are offsets from it: 110 -
    // 10 = 100. GetPoint adds the origin back and takes -1 as the last point, while an index past
    // the end returns false.
    line.SetPolyline(Punkte({{10, 20, 2}, {110, 20, 1}, {110, 120, 2}}));
    EXPECT_EQ(line.GetOrigin().x, 10);
    EXPECT_EQ(line.GetOrigin().y, 20);
    EXPECT_EQ(line.GetPoints().GetAt(1).x, 100);
    EXPECT_EQ(line.GetPoints().GetAt(1).kind, 1);
    CSFloatVect last;
    ASSERT_TRUE(line.GetPoint(last, -1));
    EXPECT_EQ(last.x, 110);
    EXPECT_EQ(last.y, 120);
    EXPECT_FALSE(line.GetPoint(last, 3));
    // The distance decides: 30 from the start is near and 50 is not. The point tested against the
    // end is 40 away from it.
    EXPECT_TRUE(line.IsNearStart(CFloatVect(40, 20)));
    EXPECT_FALSE(line.IsNearStart(CFloatVect(60, 20)));
    EXPECT_TRUE(line.IsNearEnd(CFloatVect(110, 80)));
    EXPECT_TRUE(line.HasEnds());
}

TEST_F(Helpline, ArcExtentsTakeTheQuadrantPointsItPasses) {
    struct Fall {
        const char* name;
        double start;
        double end;
        CRect box;
    };
    // The end points alone do not give the box. From 45 to 135 degrees they reach only y = 70, and
    // the top at 90 degrees raises it to 100. The 70.7 at the ends is cut to 70 towards zero, on
    // the negative side too.
    const Fall faelle[] = {
        {"first quadrant", 0.0, kPi / 2, CRect(0, 0, 100, 100)},
        {"over the top", kPi / 4, 3 * kPi / 4, CRect(-70, 70, 70, 100)},
        {"through zero", 7 * kPi / 4, kPi / 4, CRect(70, -70, 100, 70)},
        {"three quarters from pi", kPi, kPi / 2, CRect(-100, -100, 100, 100)},
    };
    for (const Fall& f : faelle) {
        CHelplineBaustein line;
        // The circle comes first because SetCircle sets both angles itself and would overwrite
        // those of the row.
        line.SetCircle(0, 0, 100);
        line.SetStartAngle(f.start);
        line.SetEndAngle(f.end);
        EXPECT_EQ(line.GetBoxMin().x, f.box.left) << f.name;
        EXPECT_EQ(line.GetBoxMin().y, f.box.top) << f.name;
        EXPECT_EQ(line.GetBoxMax().x, f.box.right) << f.name;
        EXPECT_EQ(line.GetBoxMax().y, f.box.bottom) << f.name;
        // The rectangle for picking points is 10 units wider than the box on each side.
        EXPECT_EQ(line.GetPointRect().left, f.box.left - 10) << f.name;
        EXPECT_EQ(line.GetPointRect().bottom, f.box.bottom + 10) << f.name;
    }
}

TEST_F(Helpline, RecordWithoutColoursIsVersionTwo) {
    CHelplineBaustein line;
    line.SetCircle(5, 6, 40);
    // SetCircle leaves both angles at the shortened 1.570796326795 and not at kPi / 2. The bytes
    // are compared exactly, so the literals must have the same digits.
    const Bytes expected = Join({Le16(2), F64(40), F64(1.570796326795), F64(1.570796326795),
                                 Le16(1), Le32(1), Le16(10), Punkt(0, 0, 0)});
    EXPECT_EQ(Eigenteil(line), expected);
}

TEST_F(Helpline, RecordWithALineColourIsVersionThree) {
    CHelplineBaustein line;
    line.SetPolyline(Punkte({{0, 0, 2}, {30, 40, 1}}));
    line.SetLineColor(0x00FF00);
    // A single colour is enough for the newer version. Both colours are then written between the
    // circle mark and the point count, the one that is not set as 0xFFFFFFFF.
    const Bytes expected =
        Join({Le16(3), F64(0), F64(0), F64(0), Le16(0), Le32(0x00FF00), Le32(0xFFFFFFFF), Le32(2),
              Le16(10), Punkt(0, 0, 2), Punkt(30, 40, 1)});
    EXPECT_EQ(Eigenteil(line), expected);
}

TEST_F(Helpline, RecordRoundTripKeepsGeometryAndColours) {
    CHelplineBaustein line;
    line.SetCircle(5, 6, 300);
    line.SetStartAngle(0.5);
    line.SetEndAngle(2.0);
    line.SetFillColor(0x123456);
    const Bytes bytes = Speichere(line);
    CHelplineBaustein loaded;
    EXPECT_EQ(Lade(loaded, bytes), 0U);
    EXPECT_TRUE(loaded.IsValidCircle());
    EXPECT_DOUBLE_EQ(loaded.GetRadius(), 300);
    EXPECT_DOUBLE_EQ(loaded.GetStartAngle(), 0.5);
    EXPECT_DOUBLE_EQ(loaded.GetEndwinkel(), 2.0);
    EXPECT_EQ(loaded.GetFillColor(), 0x123456U);
    EXPECT_EQ(loaded.GetLineColor(), COLORREF(-1));
    // The arc spans 2.0 - 0.5 = 1.5 radians, times the radius 300 gives 450.
    EXPECT_NEAR(loaded.GetArcLength(), 450, 1e-6);
    // Storing the loaded line again must give the same bytes, which also covers fields that the
    // checks above do not read.
    EXPECT_EQ(Speichere(loaded), bytes);
}

TEST_F(Helpline, OlderRecordsReadTheRadiusAsSixteenBitsAndHaveNoColours) {
    struct Fall {
        WORD version;
        Bytes radius;
    };
    // Versions 0 and 1 hold the radius in two bytes, version 2 in eight. Everything after it has
    // the same layout, so a radius read in the wrong width would shift all that follows.
    const Fall faelle[] = {
        {0, Le16(WORD(int16_t(120)))}, {1, Le16(WORD(int16_t(120)))}, {2, F64(120)}};
    for (const Fall& f : faelle) {
        const Bytes record = MitBaustein(Join({Le16(f.version), f.radius, F64(0), F64(0), Le16(1),
                                               Le32(1), Le16(10), Punkt(0, 0, 0)}));
        CHelplineBaustein line;
        // The colour is set before loading to show that a record without colours resets it and
        // does not keep the old value.
        line.SetLineColor(7);
        EXPECT_EQ(Lade(line, record), 0U) << f.version;
        EXPECT_DOUBLE_EQ(line.GetRadius(), 120) << f.version;
        EXPECT_TRUE(line.IsFullCircle()) << f.version;
        EXPECT_EQ(line.GetLineColor(), COLORREF(-1)) << f.version;
        EXPECT_EQ(line.GetBoxMax().x, 120) << f.version;
    }
}

TEST_F(Helpline, UnusableStoredCircleValuesLoadAsAnEmptyCircle) {
    struct Fall {
        const char* name;
        double radius;
        double end;
    };
    // Such values do not make loading fail. The record is read to the end and the line stays a
    // circle without a valid radius, whose box is empty.
    const Fall faelle[] = {
        {"radius not a number", std::nan(""), 0},
        {"radius far beyond a design", 1e30, 0},
        {"negative huge radius", -1e30, 0},
        {"end angle infinite", 100, INFINITY},
        {"end angle not a number", 100, std::nan("")},
    };
    for (const Fall& f : faelle) {
        const Bytes record = MitBaustein(Join({Le16(2), F64(f.radius), F64(0), F64(f.end), Le16(1),
                                               Le32(1), Le16(10), Punkt(0, 0, 0)}));
        CHelplineBaustein line;
        EXPECT_EQ(Lade(line, record), 0U) << f.name;
        EXPECT_FALSE(line.IsValidCircle()) << f.name;
        EXPECT_EQ(line.GetBoxMax().x, 0) << f.name;
    }
}

TEST_F(Helpline, TooShortOrTooNearlyClosedArcsBecomeFullCircles) {
    struct Fall {
        const char* name;
        double radius;
        double span;
        bool full;
    };
    // The length along the circle decides: 100 * 0.3 = 30 closes the arc and 60 does not, and the
    // same holds for the part left open. An angle of 0.3 is about 17 degrees, far outside the
    // two-degree rule.
    const Fall faelle[] = {
        {"arc of length 30", 100, 0.3, true},
        {"arc of length 60", 100, 0.6, false},
        {"leaves 30 open", 100, 2 * kPi - 0.3, true},
        {"leaves 60 open", 100, 2 * kPi - 0.6, false},
    };
    for (const Fall& f : faelle) {
        CHelplineBaustein line;
        line.SetCircle(0, 0, f.radius);
        // Until the end angle is set the arc runs from 0.1 to pi/2 and is about 147 long, so this
        // step does not already close the circle.
        line.SetStartAngle(0.1);
        line.SetEndAngle(0.1 + f.span);
        EXPECT_EQ(line.IsFullCircle(), f.full) << f.name;
        // Loading such an arc normalises it the same way.
        const Bytes record = MitBaustein(Join({Le16(2), F64(f.radius), F64(0.1), F64(0.1 + f.span),
                                               Le16(1), Le32(1), Le16(10), Punkt(0, 0, 0)}));
        CHelplineBaustein loaded;
        Lade(loaded, record);
        EXPECT_EQ(loaded.IsFullCircle(), f.full) << f.name;
    }
}

TEST_F(Helpline, ScalingACircleNeverGoesBelowRadiusTen) {
    struct Fall {
        double factor;
        double radius;
    };
    // The factor 0.1 would give 40 * 0.1 = 4 and is held at 10.
    const Fall faelle[] = {{0.1, 10}, {2.0, 80}, {0.5, 20}};
    for (const Fall& f : faelle) {
        CHelplineBaustein line;
        line.SetCircle(0, 0, 40);
        line.Scale(f.factor, nullptr);
        EXPECT_DOUBLE_EQ(line.GetRadius(), f.radius) << f.factor;
        // Repeated scaling in one drag starts from the saved radius.
        line.Scale(f.factor, nullptr);
        EXPECT_DOUBLE_EQ(line.GetRadius(), f.radius) << f.factor;
        // The factor is also measured against the saved radius: 80 / 40 = 2, whatever radius the
        // scaling above has left.
        EXPECT_DOUBLE_EQ(line.ScaleFactorTo(CFloatVect(0, 80)), 2.0);
        EXPECT_TRUE(GetHelplinesChanged());
    }
    CHelplineBaustein polyline;
    polyline.SetPolyline(Punkte({{0, 0, 2}, {30, 40, 2}}));
    polyline.Scale(2, nullptr);
    // A polyline ignores the factor and keeps its points, and accordingly reports 1 as the factor
    // to any place.
    EXPECT_EQ(polyline.GetPoints().GetAt(1).x, 30);
    EXPECT_DOUBLE_EQ(polyline.ScaleFactorTo(CFloatVect(0, 80)), 1.0);
}

TEST_F(Helpline, ReversingKeepsTheAbsoluteShapeAndMapsTheSelection) {
    CHelplineBaustein line;
    line.SetPolyline(
        Punkte({{10, 10, 0x0002}, {50, 10, 0x0001}, {50, 60, 0x0002}, {90, 70, 0x0002}}));
    HelplineAuswahl auswahl;
    auswahl.m_aPunkte.Add(0);
    auswahl.m_aPunkte.Add(2);
    line.RestoreSelection(auswahl);
    CSFloatVectArray before;
    line.GetOutline(before);

    line.Reverse();
    CSFloatVectArray after;
    line.GetOutline(after);
    ASSERT_EQ(after.GetSize(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(after.GetAt(i).x, before.GetAt(3 - i).x) << i;
        EXPECT_EQ(after.GetAt(i).y, before.GetAt(3 - i).y) << i;
    }
    // The former last point (90, 70) is now the first and therefore the origin, so the stored
    // points have to be recomputed for the outline to stay in place.
    EXPECT_EQ(line.GetOrigin().x, 90);
    EXPECT_EQ(line.GetPoints().GetAt(0).x, 0);
    ASSERT_EQ(line.GetSelectedPoints().GetSize(), 2);
    // With four points index i becomes 3 - i, so 0 and 2 turn into 3 and 1, and they are stored in
    // ascending order.
    EXPECT_EQ(line.GetSelectedPoints()[0], 1U);
    EXPECT_EQ(line.GetSelectedPoints()[1], 3U);

    line.Reverse();
    CSFloatVectArray twice;
    line.GetOutline(twice);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(twice.GetAt(i).x, before.GetAt(i).x) << i;
        EXPECT_EQ(twice.GetAt(i).y, before.GetAt(i).y) << i;
        // The kinds are compared only after the second reversal, which has to restore them
        // together with the places.
        EXPECT_EQ(twice.GetAt(i).kind, before.GetAt(i).kind) << i;
    }
}

TEST_F(Helpline, CircleTurnsIntoThePolylineOfItsOutline) {
    CHelplineBaustein line;
    line.SetCircle(100, 100, 50);
    line.SetLineColor(0xFF);
    CSFloatVectArray outline;
    line.GetOutline(outline);

    // The copy leaves the circle itself as it is. ConvertToPolyline further down changes the line
    // in place and clears its radius.
    std::unique_ptr<CBaustein> copy(line.CreatePolylineCopy());
    auto* polyline = dynamic_cast<CHelplineBaustein*>(copy.get());
    ASSERT_NE(polyline, nullptr);
    EXPECT_TRUE(polyline->IsPolyline());
    EXPECT_EQ(polyline->GetLineColor(), 0xFFU);
    EXPECT_EQ(polyline->GetPointCount(), outline.GetSize());

    line.ConvertToPolyline();
    EXPECT_FALSE(line.IsCircle());
    EXPECT_EQ(line.GetRadius(), 0);
    CSFloatVectArray converted;
    line.GetOutline(converted);
    ASSERT_EQ(converted.GetSize(), outline.GetSize());
    for (int i = 0; i < outline.GetSize(); ++i) {
        EXPECT_EQ(converted.GetAt(i).x, outline.GetAt(i).x) << i;
    }
}

TEST_F(Helpline, AttachedBlocksAreListedOnceAndMoveWithTheLine) {
    CHelplineBaustein line;
    line.SetPolyline(Punkte({{0, 0, 2}, {100, 0, 2}}));
    CBaustein text;
    EXPECT_TRUE(line.Attach(&text));
    // Attaching again succeeds but adds no second entry, as the end shows: one Detach leaves the
    // list empty.
    EXPECT_TRUE(line.Attach(&text));
    EXPECT_FALSE(line.IsFreeHelpline());
    EXPECT_TRUE(line.MoveBy(CFloatVect(5, 7)));
    EXPECT_EQ(text.GetOrigin().x, 5);
    EXPECT_EQ(text.GetOrigin().y, 7);
    EXPECT_TRUE(GetHelplinesChanged());
    // The answer tells whether the mark was set. The line clears its attached blocks as well, so
    // asking the text afterwards gives false.
    EXPECT_TRUE(line.ClearMoved());
    EXPECT_FALSE(text.ClearMoved());  // cleared with the line
    EXPECT_FALSE(line.Detach(&text));
    EXPECT_FALSE(line.HasAttached());
}

TEST_F(Helpline, CopyTakesGeometryAndColoursButNoAttachedBlocks) {
    // The attached block outlives the line, whose destructor lets it go.
    CBaustein text;
    CHelplineBaustein line;
    line.SetCircle(1, 2, 70);
    line.SetLineColor(3);
    line.Attach(&text);
    std::unique_ptr<CBaustein> clone(line.Clone());
    auto* copy = dynamic_cast<CHelplineBaustein*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsValidCircle());
    EXPECT_DOUBLE_EQ(copy->GetRadius(), 70);
    EXPECT_EQ(copy->GetLineColor(), 3U);
    EXPECT_FALSE(copy->HasAttached());
    // Only the help line's own part has to match, since the copy is a block of its own with its
    // own leading part.
    EXPECT_EQ(Eigenteil(*copy), Eigenteil(line));
}

TEST_F(Helpline, TextAnglesAndLengthsAreInverseOnACircle) {
    CHelplineBaustein line;
    line.SetCircle(0, 0, 200);
    for (double length : {0.0, 100.0, 314.0, 1000.0}) {
        const double angle = line.LengthToTextAngle(length);
        EXPECT_GE(angle, 0);
        const double back = line.TextAngleToLength(angle);
        // Lengths agree up to whole turns.
        const double turn = 2 * kPi * 200;
        // Two lengths that differ by a whole turn of about 1256.6 mean the same place. The
        // remainder is the one nearest to zero, so a tiny error just below a full turn does not
        // look like a large one.
        EXPECT_NEAR(std::remainder(back - length, turn), 0, 1e-6) << length;
    }
    // At the reference angle (the top) the text stands upright.
    EXPECT_NEAR(std::remainder(line.LengthToTextAngle(0), 360.0), 0, 1e-6);
    CHelplineBaustein polyline;
    // Without a circle there is no angle to convert, and both functions hand the value through
    // unchanged.
    EXPECT_EQ(polyline.LengthToTextAngle(42), 42);
    EXPECT_EQ(polyline.TextAngleToLength(42), 42);
}

TEST_F(Helpline, SelectionRecordOfACircleCarriesOnlyTheHandle) {
    HelplineAuswahl frisch;
    EXPECT_EQ(frisch.GetId(), 0U);
    EXPECT_EQ(frisch.m_nKreisGriff, 0);
    EXPECT_EQ(frisch.m_aPunkte.GetSize(), 0);

    struct Fall {
        const char* name;
        bool circle;
        int points;
    };
    const Fall faelle[] = {{"circle", true, 0}, {"polyline", false, 2}};
    for (const Fall& f : faelle) {
        CHelplineBaustein line;
        if (f.circle) {
            line.SetCircle(0, 0, 100);
        } else {
            line.SetPolyline(Punkte({{0, 0, 2}, {10, 0, 2}, {20, 0, 2}}));
        }
        HelplineAuswahl vorgabe;
        vorgabe.m_nKreisGriff = kGriffEnde;
        vorgabe.m_aPunkte.Add(2);
        vorgabe.m_aPunkte.Add(0);
        line.RestoreSelection(vorgabe);

        HelplineAuswahl record;
        // The old entry shows that SaveSelection clears the record first: otherwise the circle
        // would end with one point and the polyline with three.
        record.m_aPunkte.Add(9);
        line.SaveSelection(record);
        EXPECT_EQ(record.GetId(), UINT(line.GetId())) << f.name;
        EXPECT_EQ(record.m_nKreisGriff, kGriffEnde) << f.name;
        ASSERT_EQ(record.m_aPunkte.GetSize(), f.points) << f.name;
        if (f.points == 2) {
            // The points keep the order in which they were selected and are not sorted.
            EXPECT_EQ(record.m_aPunkte[0], 2U);
            EXPECT_EQ(record.m_aPunkte[1], 0U);
        }
        line.ClearKreisGriff();
        EXPECT_EQ(line.GetKreisGriff(), kGriffKreis) << f.name;
    }
}

TEST_F(Helpline, PointKindsOfThePointsAndOfTheEditorsCurrentPoint) {
    CHelplineBaustein line;
    line.SetPolyline(Punkte({{0, 0, 0x0002}, {10, 0, 0x0009}}));
    EXPECT_EQ(line.GetPunktArt(1), 0x0009);
    // An index outside the points, on either side, gives 0xFFFF and no access to the array.
    EXPECT_EQ(line.GetPunktArt(2), 0xFFFF);
    EXPECT_EQ(line.GetPunktArt(-1), 0xFFFF);
    CHelplineEditorZustand editor;
    // The editor's current point lies past both points, so the line answers with the kind of its
    // last one. An empty line falls back to 0x0002, and a circle gives 0x1000 whatever the editor
    // holds.
    editor.m_nCurrentPoint = 7;
    EXPECT_EQ(line.GetPointKind(editor), 0x0009);
    CHelplineBaustein leer;
    EXPECT_EQ(leer.GetPointKind(editor), 0x0002);
    CHelplineBaustein circle;
    circle.SetCircle(0, 0, 10);
    EXPECT_EQ(circle.GetPointKind(editor), 0x1000);
}

}  // namespace

namespace {

// All four edges count as inside, unlike CRect::PtInRect, which leaves out the right and bottom
// edge.
bool Innen(const CRect& rect, const CFloatVect& p) {
    return p.x >= rect.left && p.x <= rect.right && p.y >= rect.top && p.y <= rect.bottom;
}

// Brute force: the curve sampled densely passes through the rectangle.
bool Abgetastet(const CHelplineBaustein& line, const CRect& rect) {
    const auto inside = [&](const CFloatVect& p) { return Innen(rect, p); };
    CSpline spline;
    if (!line.BuildSpline(spline)) {
        return false;
    }
    const double length = spline.GetLength();
    // The step is much smaller than the margin of 2 used by the caller, so a curve that slips past
    // a corner between two samples falls among the cases left out there.
    for (double s = 0; s <= length; s += 0.25) {
        if (inside(spline.GetPoint(s, -1))) {
            return true;
        }
    }
    return false;
}

TEST_F(Helpline, RubberBandAgreesWithTheSampledCurve) {
    // The fixed seed makes a failure repeatable, and the message names the line and the band it
    // happened with.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-300, 300);
    std::uniform_int_distribution<int> size(4, 120);
    int treffer = 0;
    for (int n = 0; n < 60; ++n) {
        CHelplineBaustein line;
        if (n % 2 == 0) {
            line.SetPolyline(Punkte({{float(coordinate(random)), float(coordinate(random)), 1},
                                     {float(coordinate(random)), float(coordinate(random)), 1},
                                     {float(coordinate(random)), float(coordinate(random)), 1}}));
        } else {
            line.SetCircle(float(coordinate(random)), float(coordinate(random)), size(random) + 60);
            line.SetEndAngle(2.5);
        }
        for (int k = 0; k < 20; ++k) {
            const int x = coordinate(random);
            const int y = coordinate(random);
            const CRect band(x, y, x + size(random), y + size(random));
            const bool expected = Abgetastet(line, band);
            CRect inner = band;
            // A band of the smallest size 4 shrinks to no width at all. Sampling then practically
            // misses it, so a curve crossing such a band is left out of the comparison.
            inner.DeflateRect(2, 2);
            CRect outer = band;
            outer.InflateRect(2, 2);
            // Away from the borders the two agree exactly; the centre of a
            // circle is a pick point of its own.
            if (Abgetastet(line, inner) == Abgetastet(line, outer) &&
                !(line.IsCircle() && Innen(outer, line.GetOrigin()))) {
                EXPECT_EQ(line.IsInRect(band) != 0, expected) << n << " " << k;
                treffer += expected ? 1 : 0;
            }
        }
    }
    // Most random bands may miss the curve, so this makes sure that enough real hits were compared
    // and not only misses.
    EXPECT_GT(treffer, 10);
}

TEST_F(Helpline, RubberBandInsideAClosedLineDoesNotSelectIt) {
    CHelplineBaustein line;
    line.SetPolyline(
        Punkte({{-200, -200, 5}, {200, -200, 5}, {200, 200, 5}, {-200, 200, 5}, {-200, -200, 5}}));
    // The band lies in the enclosed area and touches no part of the line, which is what selects
    // it. The band around x = 200 further down crosses the right side and does.
    EXPECT_EQ(line.IsInRect(CRect(-20, -20, 20, 20)), 0);
    EXPECT_EQ(line.IsInRect(CRect(-300, -300, 300, 300)), 1) << "wholly inside";
    EXPECT_EQ(line.IsInRect(CRect(190, -5, 210, 5)), 1);
    CHelplineBaustein circle;
    circle.SetCircle(0, 0, 200);
    EXPECT_EQ(circle.IsInRect(CRect(-20, -20, 20, 20)), 1) << "the centre picks a circle";
    // The band is between about 102 and 127 away from the centre, so it contains neither the
    // centre nor any part of the circle at 200.
    EXPECT_EQ(circle.IsInRect(CRect(100, 20, 120, 40)), 0);
    CHelplineBaustein huge;
    // The band is less than 200 from the centre while the arc is a million away. The test must
    // also finish in reasonable time on an arc of this length.
    huge.SetCircle(0, 0, 1e6);
    huge.SetEndAngle(3);
    EXPECT_EQ(huge.IsInRect(CRect(100, 100, 140, 140)), 0) << "ends on a huge circle";
}

}  // namespace
