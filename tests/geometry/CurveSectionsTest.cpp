// Bends and stretches of curves with known shapes, the turn between two
// positions, the curvature sampling rules and the extent of a bend.

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <vector>

#include "geometry/CurveSections.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"

namespace {

constexpr uint16_t S = PointKind::Straight;
constexpr uint16_t C = PointKind::Curved;
constexpr uint16_t CL = PointKind::Closed;
constexpr uint16_t K = PointKind::Corner;
constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

// Points on the arc around (cx, cy) from angle a0 to a1 in `steps` equal
// steps: curve points, the last one of kind lastKind. skipFirst leaves out
// the point at a0 (already added as the end of the previous arc).
void AddArc(CSFloatVectArray& points, double cx, double cy, double r, double a0, double a1,
            int steps, uint16_t lastKind, bool skipFirst = false) {
    for (int i = skipFirst ? 1 : 0; i <= steps; ++i) {
        const double a = a0 + (a1 - a0) * i / steps;
        points.Add(
            CSFloatVect(cx + r * std::cos(a), cy + r * std::sin(a), i == steps ? lastKind : C));
    }
}

CSpline Build(const CSFloatVectArray& points) {
    CSpline curve;
    EXPECT_EQ(curve.Create(points, 0, -1, -1), 1);
    return curve;
}

// The same shape reflected in the x axis: every turn changes its sign.
CSFloatVectArray Mirrored(const CSFloatVectArray& points) {
    CSFloatVectArray out;
    for (int i = 0; i < points.GetSize(); ++i) {
        const CSFloatVect p = points.GetAt(i);
        out.Add(CSFloatVect(p.x, -p.y, p.kind));
    }
    return out;
}

// A closed rounded rectangle, counter-clockwise from the middle of its bottom
// side: segment 0 and 20 are the two halves of the bottom side, segments 1-4,
// 6-9, 11-14 and 16-19 the quarter-circle corners.
CSFloatVectArray RoundedRectPoints(double w, double h, double r) {
    CSFloatVectArray points;
    points.Add(CSFloatVect(w / 2, 0, S | CL));
    AddArc(points, w - r, r, r, -kPi / 2, 0, 4, S);
    AddArc(points, w - r, h - r, r, 0, kPi / 2, 4, S);
    AddArc(points, r, h - r, r, kPi / 2, kPi, 4, S);
    AddArc(points, r, r, r, kPi, 1.5 * kPi, 4, S);
    points.Add(CSFloatVect(w / 2, 0, S));
    return points;
}

// A closed circle through `nodes` curve points, counter-clockwise.
CSpline Circle(double r, int nodes) {
    CSFloatVectArray points;
    for (int k = 0; k < nodes; ++k) {
        const double a = 2.0 * kPi * k / nodes;
        points.Add(CSFloatVect(r * std::cos(a), r * std::sin(a), k == 0 ? C | CL : C));
    }
    points.Add(points.GetAt(0));
    return Build(points);
}

// Straight, a left turn of 90 degrees (radius 30), a right turn of 90 degrees
// (radius 15), straight.
CSFloatVectArray SCurvePoints() {
    CSFloatVectArray points;
    points.Add(CSFloatVect(30, 0, S));
    AddArc(points, 40, 30, 30, -kPi / 2, 0, 4, C);
    AddArc(points, 85, 30, 15, kPi, kPi / 2, 4, S, true);
    points.Add(CSFloatVect(130, 45, S));
    return points;
}

// Straight, a left turn of 90 degrees, a corner node at (70, 30), then a
// second left turn of 90 degrees starting towards -x, straight.
constexpr int kCornerNode = 5;
CSFloatVectArray CornerCurvePoints() {
    CSFloatVectArray points;
    points.Add(CSFloatVect(0, 0, S));
    AddArc(points, 40, 30, 30, -kPi / 2, 0, 4, C | K);
    AddArc(points, 70, 10, 20, kPi / 2, kPi, 4, S, true);
    points.Add(CSFloatVect(50, 5, S));
    return points;
}

// Straight (unless leadIn is false), then three left turns of 60, 40 and 60
// degrees with the radii given, four segments each, then straight: the middle
// arc is a low between two peaks.
CSFloatVectArray ThreeArcPoints(double r1, double r2, double r3, bool leadIn = true) {
    CSFloatVectArray points;
    if (leadIn) {
        points.Add(CSFloatVect(-40, 0, S));
    }
    double x = 0;
    double y = 0;
    double heading = 0;  // direction of travel, radians
    auto arc = [&](double r, double turn, uint16_t lastKind, bool skipFirst) {
        const double cx = x - r * std::sin(heading);
        const double cy = y + r * std::cos(heading);
        const double a0 = heading - kPi / 2;
        AddArc(points, cx, cy, r, a0, a0 + turn, 4, lastKind, skipFirst);
        heading += turn;
        x = cx + r * std::cos(a0 + turn);
        y = cy + r * std::sin(a0 + turn);
    };
    arc(r1, 60 * kDeg, C, false);
    arc(r2, 40 * kDeg, C, true);
    arc(r3, 60 * kDeg, S, true);
    points.Add(CSFloatVect(x + 40 * std::cos(heading), y + 40 * std::sin(heading), S));
    return points;
}

// Owns the records of a search and hands out copies of them.
template <class Record>
class RecordList {
public:
    ~RecordList() { Clear(); }
    CObList& List() { return m_list; }
    std::vector<Record> Records() const {
        std::vector<Record> out;
        for (POSITION p = m_list.GetHeadPosition(); p != nullptr;) {
            out.push_back(*static_cast<const Record*>(m_list.GetNext(p)));
        }
        return out;
    }
    void Clear() {
        if constexpr (std::is_same_v<Record, CCurveSection>) {
            DeleteCurveSections(m_list);
        } else {
            DeleteCurveStretches(m_list);
        }
    }

private:
    CObList m_list;
};

using SectionList = RecordList<CCurveSection>;
using StretchList = RecordList<CCurveStretch>;

std::vector<CCurveSection> Sections(const CSpline& curve, double ratio = 2.0) {
    SectionList list;
    FindCurveSections(curve, list.List(), ratio, -1, -1);
    return list.Records();
}

bool SamePos(const CSplinePos& a, const CSplinePos& b) {
    return a.segment == b.segment && a.t == b.t && a.tag == b.tag;
}

// Whether pos lies on the node `node` or after it (an end at the very end of
// the segment before the node counts as on the node).
bool AtOrAfterNode(const CSpline& curve, const CSplinePos& pos, int node) {
    return pos.segment >= node ||
           (pos.segment == node - 1 && pos.t >= curve.GetSegmentLength(node - 1));
}

TEST(CurveSections, RoundedRectangleHasFourQuarterBends) {
    struct Case {
        const char* name;
        bool mirrored;
        double sign;
    };
    for (const Case& c : {Case{"counter-clockwise", false, 1.0}, Case{"clockwise", true, -1.0}}) {
        SCOPED_TRACE(c.name);
        const CSFloatVectArray points = RoundedRectPoints(100, 100, 40);
        const CSpline curve = Build(c.mirrored ? Mirrored(points) : points);
        const std::vector<CCurveSection> bends = Sections(curve);
        ASSERT_EQ(bends.size(), 4u);
        double sum = 0.0;
        for (size_t i = 0; i < bends.size(); ++i) {
            const CCurveSection& b = bends[i];
            SCOPED_TRACE(i);
            EXPECT_NEAR(b.m_dTurn, c.sign * kPi / 2, 0.2);
            EXPECT_GT(b.m_dPeakCurvature * c.sign, 0.0);
            // The peak lies on the corner's arc, the bend runs from the
            // straight side before it to the one after it.
            const int firstArcSegment = 1 + 5 * int(i);
            EXPECT_GE(b.m_nKeySegment, firstArcSegment);
            EXPECT_LE(b.m_nKeySegment, firstArcSegment + 3);
            EXPECT_LT(b.m_start.segment, firstArcSegment);
            EXPECT_GT(b.m_end.segment, firstArcSegment + 3);
            EXPECT_NEAR(b.m_dStartCurvature, 0.0, 1e-9);
            EXPECT_NEAR(b.m_dEndCurvature, 0.0, 1e-9);
            if (i > 0) {
                EXPECT_TRUE(SamePos(b.m_start, bends[i - 1].m_end));
            }
            sum += b.m_dTurn;
        }
        EXPECT_NEAR(sum, c.sign * 2 * kPi, 0.5);

        // The same search again gives the same records, bit for bit.
        const std::vector<CCurveSection> again = Sections(curve);
        ASSERT_EQ(again.size(), bends.size());
        for (size_t i = 0; i < bends.size(); ++i) {
            EXPECT_EQ(again[i].m_nKeySegment, bends[i].m_nKeySegment);
            EXPECT_EQ(again[i].m_dKeyT, bends[i].m_dKeyT);
            EXPECT_EQ(again[i].m_dTurn, bends[i].m_dTurn);
            EXPECT_EQ(again[i].m_dPeakCurvature, bends[i].m_dPeakCurvature);
            EXPECT_TRUE(SamePos(again[i].m_start, bends[i].m_start));
            EXPECT_TRUE(SamePos(again[i].m_end, bends[i].m_end));
        }
    }
}

TEST(CurveSections, SCurveHasTwoBendsOfOppositeSign) {
    const CSpline curve = Build(SCurvePoints());
    const std::vector<CCurveSection> bends = Sections(curve);
    ASSERT_EQ(bends.size(), 2u);
    EXPECT_NEAR(bends[0].m_dTurn, kPi / 2, 0.3);
    EXPECT_NEAR(bends[1].m_dTurn, -kPi / 2, 0.3);
    // The bend ends where the curvature changes its sign.
    EXPECT_EQ(bends[0].m_dEndCurvature, 0.0);
    EXPECT_EQ(bends[1].m_dStartCurvature, 0.0);
    EXPECT_TRUE(SamePos(bends[1].m_start, bends[0].m_end));
}

TEST(CurveSections, StraightCurvesHaveNoBends) {
    CSpline line;
    ASSERT_EQ(line.CreateLine(CFloatVect(0, 0), CFloatVect(100, 50)), 1);
    EXPECT_TRUE(Sections(line).empty());
    // Straight pieces joined smoothly by curve points: curvature 0 all along.
    CSFloatVectArray points;
    for (int i = 0; i <= 6; ++i) {
        points.Add(CSFloatVect(10.0 * i, 5.0 * i, i == 6 ? S : C));
    }
    EXPECT_TRUE(Sections(Build(points)).empty());
}

TEST(CurveSections, CornerNodeEndsTheBend) {
    const CSpline curve = Build(CornerCurvePoints());
    ASSERT_NE(curve.GetCornerTurn(kCornerNode, 0.05), 0);
    const std::vector<CCurveSection> bends = Sections(curve);
    ASSERT_EQ(bends.size(), 2u);
    // Two quarter turns, each on its own side of the corner.
    for (const CCurveSection& b : bends) {
        EXPECT_NEAR(b.m_dTurn, kPi / 2, 0.3);
    }
    EXPECT_LT(bends[0].m_end.segment, kCornerNode);
    EXPECT_GE(bends[1].m_start.segment, kCornerNode);
    // A turn is never measured across the corner.
    EXPECT_EQ(GetTurnBetween(curve, CSplinePos(1.0, 2), CSplinePos(1.0, kCornerNode + 1)), 0.0);
}

TEST(CurveSections, NeighbouringBendsMergeOnlyOverAShallowLow) {
    struct Case {
        const char* name;
        double r1, r2, r3;
        std::vector<double> turns;
    };
    const Case cases[] = {
        // Curvature 0.03, low 0.02, peak 0.05: the low is not half the
        // first peak, so the two bends come out as one turning 160 degrees.
        {"shallow low", 33.3, 50.0, 20.0, {160 * kDeg}},
        // Curvature 0.05, low 0.01, peak 0.05: two bends of 60 degrees, the
        // 40 degrees of the low shared out between them.
        {"deep low", 20.0, 100.0, 20.0, {80 * kDeg, 80 * kDeg}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CCurveSection> bends = Sections(Build(ThreeArcPoints(c.r1, c.r2, c.r3)));
        ASSERT_EQ(bends.size(), c.turns.size());
        for (size_t i = 0; i < bends.size(); ++i) {
            EXPECT_NEAR(bends[i].m_dTurn, c.turns[i], 0.3);
        }
    }
}

TEST(CurveSections, RiseAfterAShallowLowMovesTheStartToTheLow) {
    // Searched from inside the first arc (curvature 0.05) over a low of 0.036
    // (segments 4 to 7) to a peak of 0.056, too little of a rise for a new
    // bend: the low, being lower than the bend's start, becomes its start.
    const CSpline curve = Build(ThreeArcPoints(20.0, 28.0, 18.0, false));
    SectionList list;
    FindCurveSections(curve, list.List(), 2.0, 2, -1);
    const std::vector<CCurveSection> bends = list.Records();
    ASSERT_EQ(bends.size(), 1u);
    EXPECT_GE(bends[0].m_start.segment, 4);
    EXPECT_LE(bends[0].m_start.segment, 7);
    EXPECT_NEAR(bends[0].m_dStartCurvature, 1.0 / 28.0, 0.004);
    EXPECT_GE(bends[0].m_nKeySegment, 8);
}

CCurveSection Bend(double turn, double startCurvature, double peak, double endCurvature,
                   int keySegment) {
    CCurveSection b;
    b.m_dTurn = turn;
    b.m_dStartCurvature = startCurvature;
    b.m_dPeakCurvature = peak;
    b.m_dEndCurvature = endCurvature;
    b.m_nKeySegment = int16_t(keySegment);
    b.m_dKeyT = 1.5 * keySegment;
    b.m_start = CSplinePos(0.5, keySegment - 1);
    b.m_end = CSplinePos(0.5, keySegment + 1);
    return b;
}

TEST(CurveSections, MergeRules) {
    const CSpline curve = Circle(50, 16);
    struct Case {
        const char* name;
        CCurveSection a, b;
        bool merges;
        double peak;      // of the merged record
        int keySegment;   // of the merged record
        double startLow;  // of the merged record
        double endLow;    // of the merged record
    };
    const Case cases[] = {
        {"deep low between", Bend(1.0, 0.01, 0.05, 0.01, 2), Bend(1.0, 0.01, 0.06, 0.01, 6), false,
         0, 0, 0, 0},
        {"opposite turns", Bend(1.0, 0.0, 0.05, 0.04, 2), Bend(-1.0, 0.04, -0.06, 0.0, 6), false, 0,
         0, 0, 0},
        {"no peak", Bend(1.0, 0.0, 0.0, 0.04, 2), Bend(1.0, 0.04, 0.06, 0.0, 6), false, 0, 0, 0, 0},
        {"shallow end of a", Bend(1.0, 0.02, 0.05, 0.03, 2), Bend(1.0, 0.03, 0.06, 0.01, 6), true,
         0.06, 6, 0.02, 0.01},
        {"shallow start of b", Bend(1.0, 0.02, 0.05, 0.01, 2), Bend(1.0, 0.04, 0.06, 0.03, 6), true,
         0.06, 6, 0.02, 0.03},
        {"a hardly turns", Bend(0.01, 0.001, 0.05, 0.001, 2), Bend(1.0, 0.001, 0.06, 0.01, 6), true,
         0.06, 6, 0.001, 0.01},
        {"stronger peak in a", Bend(1.0, 0.002, 0.08, 0.03, 2), Bend(1.0, 0.03, 0.05, 0.04, 6),
         true, 0.08, 2, 0.002, 0.03},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCurveSection a = c.a;
        CCurveSection b = c.b;
        ASSERT_EQ(MergeCurveSections(curve, a, b, 2.0), c.merges);
        if (!c.merges) {
            EXPECT_EQ(a.m_dTurn, c.a.m_dTurn);
            EXPECT_EQ(b.m_dTurn, c.b.m_dTurn);
            EXPECT_EQ(b.m_dPeakCurvature, c.b.m_dPeakCurvature);
            continue;
        }
        EXPECT_EQ(b.m_dTurn, c.a.m_dTurn + c.b.m_dTurn);
        EXPECT_EQ(b.m_dPeakCurvature, c.peak);
        EXPECT_EQ(b.m_nKeySegment, c.keySegment);
        EXPECT_EQ(b.m_dStartCurvature, c.startLow);
        EXPECT_EQ(b.m_dEndCurvature, c.endLow);
        // The merged bend keeps the later bend's positions; a is emptied.
        EXPECT_TRUE(SamePos(b.m_start, c.b.m_start));
        EXPECT_TRUE(SamePos(b.m_end, c.b.m_end));
        EXPECT_EQ(a.m_dPeakCurvature, 0.0);
        EXPECT_EQ(a.m_start.segment, -1);
    }
}

// A stretch on the circle of Circle(50, 16) (curvature 0.02, segments of
// about 19.5): start, minimum and end at the start of the segments given.
CCurveStretch Stretch(int start, int minimum, int end, double minCurvature, double entryPeak,
                      double exitPeak, bool signChange = false) {
    CCurveStretch s;
    s.m_start = CSplinePos(0, start);
    s.m_entryPeak = CSplinePos(0, start);
    s.m_nKeySegment = int16_t(minimum);
    s.m_dKeyT = 0.0;
    s.m_end = CSplinePos(0, end);
    s.m_exitPeak = CSplinePos(0, end);
    s.m_dMinCurvature = minCurvature;
    s.m_dEntryPeakCurvature = entryPeak;
    s.m_dExitPeakCurvature = exitPeak;
    s.m_dTurn = 0.02 * 19.5 * (end - start);
    s.m_bSignChange = signChange ? 1 : 0;
    return s;
}

TEST(CurveSections, StretchMergeRules) {
    const CSpline curve = Circle(50, 16);
    struct Case {
        const char* name;
        CCurveStretch a, b;
        bool merges;
        int keySegment;    // of the merged record
        double minimum;    // of the merged record
        double entryPeak;  // of the merged record
        double exitPeak;   // of the merged record
    };
    const Case cases[] = {
        // Deep minima, and 4 + 1 segments (about 2 radians) on both sides of
        // the join.
        {"deep minima, large turn", Stretch(0, 2, 6, 0.001, 0.05, 0.05),
         Stretch(6, 7, 10, 0.002, 0.05, 0.05), false, 0, 0, 0, 0},
        {"no stretch in a", Stretch(0, -1, 6, 0.001, 0.05, 0.05),
         Stretch(6, 7, 10, 0.03, 0.05, 0.05), false, 0, 0, 0, 0},
        // One segment on each side: about 0.78 radians, above 30 degrees...
        {"turn across above the angle", Stretch(0, 5, 6, 0.001, 0.05, 0.05),
         Stretch(6, 7, 10, 0.002, 0.05, 0.05), false, 0, 0, 0, 0},
        // ...one segment in all: about 0.39 radians, below it. a's minimum
        // is the smaller one and wins, with a's entry peak.
        {"turn across below the angle", Stretch(0, 5, 6, 0.001, 0.04, 0.05),
         Stretch(6, 6, 10, 0.002, 0.05, 0.06), true, 5, 0.001, 0.04, 0.06},
        // a's minimum is not half its exit peak: weak, whatever the turn.
        {"weak minimum", Stretch(0, 2, 6, 0.03, 0.05, 0.05), Stretch(6, 7, 10, 0.002, 0.05, 0.05),
         true, 7, 0.002, 0.05, 0.05},
        // b keeps its smaller minimum and takes a's stronger entry peak.
        {"b's minimum wins", Stretch(0, 2, 6, 0.03, 0.07, 0.05),
         Stretch(6, 7, 10, 0.002, 0.05, 0.04), true, 7, 0.002, 0.07, 0.04},
        // (weak a.) A minimum of 0 from a sign change loses against a's
        // real minimum; a's stronger exit peak goes with it.
        {"sign change loses", Stretch(0, 2, 6, 0.03, 0.05, 0.05),
         Stretch(6, 7, 10, 0.0, 0.05, 0.04, true), true, 2, 0.03, 0.05, 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCurveStretch a = c.a;
        CCurveStretch b = c.b;
        ASSERT_EQ(MergeCurveStretches(curve, a, b, 2.0, 30.0), c.merges);
        if (!c.merges) {
            EXPECT_EQ(a.m_dTurn, c.a.m_dTurn);
            EXPECT_EQ(b.m_dTurn, c.b.m_dTurn);
            EXPECT_TRUE(SamePos(b.m_start, c.b.m_start));
            continue;
        }
        EXPECT_EQ(b.m_dTurn, c.a.m_dTurn + c.b.m_dTurn);
        EXPECT_TRUE(SamePos(b.m_start, c.a.m_start));
        EXPECT_TRUE(SamePos(b.m_end, c.b.m_end));
        EXPECT_EQ(b.m_nKeySegment, c.keySegment);
        EXPECT_EQ(b.m_dMinCurvature, c.minimum);
        EXPECT_EQ(b.m_dEntryPeakCurvature, c.entryPeak);
        EXPECT_EQ(b.m_dExitPeakCurvature, c.exitPeak);
        EXPECT_EQ(a.m_nKeySegment, -1);
    }
}

TEST(CurveSections, TurnOverCircleArcIsItsAngle) {
    const double r = 50.0;
    const CSpline curve = Circle(r, 64);
    const double length = curve.GetLength();
    struct Case {
        const char* name;
        double from, to;  // distances from the start
    };
    const Case cases[] = {
        {"quarter", 10.0, 10.0 + length / 4},
        {"over the seam", length - 20.0, 60.0},
        {"three quarters", 3.0, 3.0 + 0.75 * length},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CSplinePos from = curve.GetPos(c.from);
        const CSplinePos to = curve.GetPos(c.to);
        const double way = curve.GetDistanceBetweenPos(from, to, 1);
        // The angle of the arc: its share of the full turn.
        EXPECT_NEAR(GetTurnBetween(curve, from, to), 2 * kPi * way / length, 0.005);
        double mean = 0.0;
        ASSERT_TRUE(GetMeanCurvatureBetweenLengths(mean, curve, c.from, c.to));
        EXPECT_NEAR(mean, 2 * kPi / length, 1e-4);
    }
    EXPECT_EQ(GetTurnBetween(curve, CSplinePos(0, -1), CSplinePos(1, 3)), 0.0);
    EXPECT_EQ(GetTurnBetween(curve, CSplinePos(1, 3), CSplinePos(0, -1)), 0.0);
}

TEST(CurveSections, SampleCurvatureSteps) {
    CSpline line;
    ASSERT_EQ(line.CreateLine(CFloatVect(0, 0), CFloatVect(100, 0)), 1);
    struct Case {
        const char* name;
        double from, to, step;
        int samples;
    };
    const Case cases[] = {
        // 0, 5, ..., 100 and the last sample again at 100.
        {"given step", 0.0, 100.0, 5.0, 22},
        // A step above a tenth of the way becomes that tenth.
        {"step too large", 0.0, 100.0, 50.0, 12},
        // A tenth of the way below 0.1 gives the step 0.1.
        {"short way", 0.0, 0.3, 0.05, 4},
        // to before from on one segment: the sample at from, then at to.
        {"to before from", 60.0, 20.0, 1.0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double negative = -1.0;
        double positive = -1.0;
        int16_t count = 0;
        ASSERT_TRUE(SampleCurvature(negative, positive, line, CSplinePos(c.from, 0),
                                    CSplinePos(c.to, 0), c.step, &count));
        EXPECT_EQ(count, c.samples);
        EXPECT_EQ(negative, 0.0);
        EXPECT_EQ(positive, 0.0);
    }

    // Positive and negative curvature are summed apart.
    const CSpline s = Build(SCurvePoints());
    double negative = 0.0;
    double positive = 0.0;
    ASSERT_TRUE(SampleCurvature(negative, positive, s, CSplinePos(0, 0), s.GetEndPos(), 1.0));
    EXPECT_GT(negative, 0.0);
    EXPECT_GT(positive, 0.0);

    // A corner between the two positions: false, both sums 0.
    const CSpline corner = Build(CornerCurvePoints());
    int16_t count = -1;
    EXPECT_FALSE(SampleCurvature(negative, positive, corner, CSplinePos(1, 2),
                                 CSplinePos(1, kCornerNode + 1), 1.0, &count));
    EXPECT_EQ(negative, 0.0);
    EXPECT_EQ(positive, 0.0);
    double mean = 1.0;
    EXPECT_FALSE(GetMeanCurvature(mean, corner, CSplinePos(1, 2), CSplinePos(1, kCornerNode + 1)));
    EXPECT_EQ(mean, 0.0);
}

TEST(CurveSections, ExtentOfABendAroundItsPeak) {
    const CSpline curve = Build(RoundedRectPoints(100, 100, 40));
    // The second corner: arc segments 6 to 9 between straight sides.
    const CSplinePos peak(2.0, 7);
    CSplinePos start;
    CSplinePos end;
    FindSectionExtent(curve, peak, 2.0, start, end);
    // Within one sampling step (a tenth of the segment) of the arc's ends.
    EXPECT_EQ(start.segment, 6);
    EXPECT_LE(start.t, 0.1 * curve.GetSegmentLength(6) + 1e-9);
    EXPECT_EQ(end.segment, 9);
    EXPECT_GE(end.t, 0.9 * curve.GetSegmentLength(9) - 1e-9);

    // On the S-curve the bend ends where the curvature changes its sign.
    const CSpline s = Build(SCurvePoints());
    const std::vector<CCurveSection> bends = Sections(s);
    ASSERT_EQ(bends.size(), 2u);
    FindSectionExtent(s, bends[0].GetPos(), 2.0, start, end);
    EXPECT_GT(s.GetCurvatureAtPos(end), 0.0);
    EXPECT_LE(s.GetLengthAtPos(end), s.GetLengthAtPos(bends[1].m_start) + 1.0);
}

// Where the curvature changes its sign inside a segment: between (tLow,
// segment) and (tHigh, segment).
bool FindInflection(const CSpline& curve, int& segment, double& tLow, double& tHigh) {
    for (segment = 0; segment < curve.GetSegmentCount(); ++segment) {
        tLow = 0.0;
        tHigh = curve.GetSegmentLength(segment);
        const double kLow = curve.GetCurvature(tLow, segment);
        if (kLow * curve.GetCurvature(tHigh, segment) < 0.0) {
            for (int i = 0; i < 60; ++i) {
                const double mid = 0.5 * (tLow + tHigh);
                (curve.GetCurvature(mid, segment) * kLow > 0.0 ? tLow : tHigh) = mid;
            }
            return true;
        }
    }
    return false;
}

TEST(CurveSections, ExtentStopsAtOnce_WhereTheSignChangesOneStepOn) {
    // A zigzag of curve points: the middle segment turns from left to right.
    CSFloatVectArray points;
    points.Add(CSFloatVect(0, 0, C));
    points.Add(CSFloatVect(30, 20, C));
    points.Add(CSFloatVect(60, -20, C));
    points.Add(CSFloatVect(90, 0, C));
    const CSpline curve = Build(points);
    int segment = 0;
    double tLow = 0.0;
    double tHigh = 0.0;
    ASSERT_TRUE(FindInflection(curve, segment, tLow, tHigh));
    ASSERT_EQ(segment, 1);
    // Just behind the inflection the first backward step (a tenth of t)
    // crosses it.
    const CSplinePos pos(tHigh * 1.05, segment);
    CSplinePos start;
    CSplinePos end;
    FindSectionExtent(curve, pos, 2.0, start, end);
    EXPECT_TRUE(SamePos(start, pos));
    EXPECT_GT(curve.GetLengthAtPos(end), curve.GetLengthAtPos(pos));
}

// Closed curves on which no walk of the extent would ever stop by itself: it
// stops once it has come round to its start again.
TEST(CurveSections, ExtentWalkStopsAfterOneRound) {
    struct Case {
        const char* name;
        CSpline curve;
        CSplinePos pos;
    };
    Case cases[] = {
        // Constant curvature and no corner.
        {"circle", Circle(50, 16), CSplinePos(5.0, 3)},
        // Curvature 0 at the start position: no sample falls below it.
        {"straight side of a rounded rectangle", Build(RoundedRectPoints(100, 100, 40)),
         CSplinePos(5.0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSplinePos start;
        CSplinePos end;
        FindSectionExtent(c.curve, c.pos, 2.0, start, end);
        // The bend is the whole curve: it ends just before pos and starts
        // just after it, both within pos's segment.
        EXPECT_EQ(end.segment, c.pos.segment);
        EXPECT_LT(end.t, c.pos.t);
        EXPECT_EQ(start.segment, c.pos.segment);
        EXPECT_GT(start.t, c.pos.t);
        const double segmentLength = c.curve.GetSegmentLength(c.pos.segment);
        EXPECT_GT(c.curve.GetDistanceBetweenPos(start, end, 1),
                  c.curve.GetLength() - segmentLength);
    }
}

TEST(CurveSections, StretchesRunFromPeakToPeak) {
    const CSpline curve = Build(RoundedRectPoints(100, 100, 40));
    StretchList list;
    FindCurveStretches(curve, list.List(), 2.0, 30.0, CSplinePos(0, -1), CSplinePos(0, -1));
    const std::vector<CCurveStretch> stretches = list.Records();
    // The minima lie on the five straight pieces; the stretches between them
    // follow on from each other from the start to the end of the curve.
    ASSERT_EQ(stretches.size(), 5u);
    EXPECT_TRUE(SamePos(stretches.front().m_start, CSplinePos(0, 0)));
    EXPECT_TRUE(SamePos(stretches.back().m_end, curve.GetEndPos()));
    for (size_t i = 0; i < stretches.size(); ++i) {
        const CCurveStretch& s = stretches[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(s.m_nKeySegment % 5, 0);
        EXPECT_NEAR(s.m_dMinCurvature, 0.0, 1e-9);
        EXPECT_GT(s.m_dTurn, 0.0);
        EXPECT_EQ(s.m_bSignChange, 0);
        if (i > 0) {
            EXPECT_TRUE(SamePos(s.m_start, stretches[i - 1].m_end));
            EXPECT_TRUE(SamePos(s.m_entryPeak, stretches[i - 1].m_exitPeak));
        }
    }

    // From and to on one segment, to before from: once around the curve.
    const CSplinePos from(5.0, 0);
    const CSplinePos to(4.0, 0);
    FindCurveStretches(curve, list.List(), 2.0, 30.0, from, to);
    const std::vector<CCurveStretch> round = list.Records();
    ASSERT_EQ(round.size(), 5u);
    EXPECT_TRUE(SamePos(round.front().m_start, from));
    EXPECT_TRUE(SamePos(round.back().m_end, to));
    double way = 0.0;
    for (const CCurveStretch& s : round) {
        way += curve.GetDistanceBetweenPos(s.m_start, s.m_end, 1);
    }
    EXPECT_NEAR(way, curve.GetLength() - 1.0, 1e-9);
}

TEST(CurveSections, StretchesEndAtCornersAndSignChanges) {
    StretchList list;
    const CSpline corner = Build(CornerCurvePoints());
    FindCurveStretches(corner, list.List(), 2.0, 30.0, CSplinePos(0, -1), CSplinePos(0, -1));
    const std::vector<CCurveStretch> stretches = list.Records();
    ASSERT_FALSE(stretches.empty());
    bool endsAtCorner = false;
    for (const CCurveStretch& s : stretches) {
        // Every stretch lies on one side of the corner.
        EXPECT_EQ(AtOrAfterNode(corner, s.m_start, kCornerNode), s.m_end.segment >= kCornerNode);
        endsAtCorner |=
            SamePos(s.m_end, CSplinePos(corner.GetSegmentLength(kCornerNode - 1), kCornerNode - 1));
    }
    EXPECT_TRUE(endsAtCorner);

    // The S-curve: the curvature changes its sign without passing exactly 0.
    const CSpline s = Build(SCurvePoints());
    FindCurveStretches(s, list.List(), 2.0, 30.0, CSplinePos(0, -1), CSplinePos(0, -1));
    bool signChange = false;
    for (const CCurveStretch& r : list.Records()) {
        signChange |= r.m_bSignChange != 0 && r.m_dMinCurvature == 0.0;
    }
    EXPECT_TRUE(signChange);
}

TEST(CurveSections, AddCurveStretchCopyNeedsAStretch) {
    StretchList list;
    CCurveStretch s;
    AddCurveStretchCopy(list.List(), s);  // key segment -1
    s.m_nKeySegment = 2;
    s.m_start = CSplinePos(1.0, 2);
    s.m_end = CSplinePos(1.005, 2);
    AddCurveStretchCopy(list.List(), s);  // start equals end within 0.01
    EXPECT_EQ(list.List().GetCount(), 0);
    s.m_end = CSplinePos(1.02, 2);
    s.m_dTurn = 0.25;
    AddCurveStretchCopy(list.List(), s);
    const std::vector<CCurveStretch> records = list.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].m_dTurn, 0.25);
    EXPECT_TRUE(SamePos(records[0].m_end, s.m_end));
}

TEST(CurveSections, RecordsAfterReset) {
    const CCurveSection b;
    EXPECT_EQ(b.m_nKeySegment, 0);
    EXPECT_EQ(b.m_dPeakCurvature, 0.0);
    EXPECT_EQ(b.m_dStartCurvature, 1e9);
    EXPECT_EQ(b.m_dEndCurvature, 1e9);
    EXPECT_TRUE(SamePos(b.m_start, CSplinePos(0, -1)));
    const CCurveStretch s;
    EXPECT_EQ(s.m_nKeySegment, -1);
    EXPECT_EQ(s.m_dMinCurvature, 1e9);
    EXPECT_TRUE(SamePos(s.m_exitPeak, CSplinePos(0, -1)));
}

// Empty curves, arcs and positions off the curve end with defined results.
TEST(CurveSections, DegenerateInput) {
    CSpline empty;
    CSpline arc;
    ASSERT_EQ(arc.CreateArc(CFloatVect(0, 0), 20.0, 0.0, 2.0), 1);
    const CSpline circle = Circle(50, 16);
    SectionList sections;
    StretchList stretches;

    for (const CSpline* curve : {&empty, &arc}) {
        FindCurveSections(*curve, sections.List(), 2.0, -1, -1);
        EXPECT_EQ(sections.List().GetCount(), 0);
        FindCurveStretches(*curve, stretches.List(), 2.0, 30.0, CSplinePos(0, -1),
                           CSplinePos(0, -1));
        CSplinePos start;
        CSplinePos end;
        FindSectionExtent(*curve, CSplinePos(1.0, 0), 2.0, start, end);
        EXPECT_LE(start.segment, 0);
        EXPECT_LE(end.segment, 0);
    }
    stretches.Clear();

    // A first segment beyond the curve: nothing.
    FindCurveSections(circle, sections.List(), 2.0, 40, -1);
    EXPECT_EQ(sections.List().GetCount(), 0);
    FindCurveStretches(circle, stretches.List(), 2.0, 30.0, CSplinePos(0, 40), CSplinePos(0, -1));
    EXPECT_EQ(stretches.List().GetCount(), 0);

    // Positions off the curve.
    double negative = 0.0;
    double positive = 0.0;
    EXPECT_FALSE(
        SampleCurvature(negative, positive, circle, CSplinePos(0, 16), CSplinePos(1, 0), 1.0));
    EXPECT_FALSE(
        SampleCurvature(negative, positive, circle, CSplinePos(NAN, 2), CSplinePos(1, 20), 1.0));
    // A step that is not positive is read as one that is too large.
    int16_t count = 0;
    EXPECT_TRUE(SampleCurvature(negative, positive, circle, CSplinePos(0, 2), CSplinePos(5, 2), 0.0,
                                &count));
    EXPECT_EQ(count, 12);
    EXPECT_TRUE(SampleCurvature(negative, positive, circle, CSplinePos(NAN, 2), CSplinePos(5, 2),
                                NAN, &count));
    CSplinePos start;
    CSplinePos end;
    const CSplinePos off(3.0, 99, 7);
    FindSectionExtent(circle, off, 2.0, start, end);
    EXPECT_TRUE(SamePos(start, off));
    EXPECT_TRUE(SamePos(end, off));
}

}  // namespace
