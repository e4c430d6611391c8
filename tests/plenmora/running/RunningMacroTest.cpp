#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/SplineList.h"
#include "geometry/TypedArrays.h"
#include "plenmora/parameters/RunningParameter.h"
#include "plenmora/running/RunningMacro.h"
#include "plenmora/running/RunningNetwork.h"

namespace {

constexpr double kTol = 1e-3;

// Kind words that mark a copy's first and last stitch in the output.
constexpr uint16_t kFirstKind = 0x0100;
constexpr uint16_t kLastKind = 0x0400;

// A figure normalised to its base line: a peak of 0.4 base lengths half way.
void MakeShape(CSFloatVectArray& shape) {
    shape.Add(CSFloatVect(0.0, 0.0, kFirstKind));
    shape.Add(CSFloatVect(0.5, 0.4, 0));
    shape.Add(CSFloatVect(1.0, 0.0, kLastKind));
}

void SetMacro(CRunningParameter& parameter, CSFloatVectArray& shape, double length,
              double spacing) {
    parameter.m_pMakroKurve = &shape;
    parameter.m_MakroSkalierung = float(length);
    parameter.m_RunMakroAbstand = float(spacing);
    parameter.m_RunMakroBreite = 100;
    parameter.m_RunMakroHoehe = 100;
    parameter.SetMinStichlaenge(5);
}

CSpline* AddPolyline(CSplineList& splines, const std::vector<CFloatVect>& points,
                     uint16_t extraKind = 0) {
    CSFloatVectArray nodes;
    for (const CFloatVect& p : points) {
        nodes.Add(CSFloatVect(p, uint16_t(PointKind::Straight | extraKind)));
    }
    auto* spline = new CSpline;
    EXPECT_EQ(spline->Create(nodes, 0, -1, -1), 1);
    splines.AddTail(spline);
    return spline;
}

void AddEntry(CNetzPunktArray& list, const CSplinePos& pos, int curve) {
    list.Add(CNetzPunkt(CSplinePos(pos.t, pos.segment, curve), -1, false, false));
}

struct Copy {
    CFloatVect first;
    CFloatVect peak;
    CFloatVect last;
};

// The copies in the output, told by the kind words of their first and last
// stitch.
std::vector<Copy> Copies(const CSFloatVectArray& result) {
    std::vector<Copy> out;
    for (int i = 0; i + 2 < result.GetSize(); ++i) {
        if (result.GetAt(i).kind == kFirstKind && result.GetAt(i + 2).kind == kLastKind) {
            out.push_back(Copy{result.GetAt(i), result.GetAt(i + 1), result.GetAt(i + 2)});
        }
    }
    return out;
}

double Distance(const CFloatVect& a, const CFloatVect& b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

}  // namespace

TEST(RunningMacro, ActiveOnlyWithShapeLengthWidthAndHeight) {
    CSFloatVectArray shape;
    MakeShape(shape);
    CSFloatVectArray empty;
    struct Case {
        const char* name;
        CSFloatVectArray* shape;
        float length;
        int16_t width;
        int16_t height;
        bool active;
    };
    const Case cases[] = {
        {"complete", &shape, 20.0f, 100, 100, true},
        {"no shape", nullptr, 20.0f, 100, 100, false},
        {"empty shape", &empty, 20.0f, 100, 100, false},
        {"no length", &shape, 0.0f, 100, 100, false},
        {"no width", &shape, 20.0f, 0, 100, false},
        {"no height", &shape, 20.0f, 100, 0, false},
    };
    for (const Case& c : cases) {
        CRunningParameter parameter;
        parameter.m_pMakroKurve = c.shape;
        parameter.m_MakroSkalierung = c.length;
        parameter.m_RunMakroBreite = c.width;
        parameter.m_RunMakroHoehe = c.height;
        EXPECT_EQ(parameter.IsMakroActive(), c.active) << c.name;
    }
}

// A straight line of ten spacings gets ten copies, one per spacing, each
// filling its room and the last ending on the line's end; the figure stands
// on the left of the running direction, or on the right when mirrored.
TEST(RunningMacro, CopiesFillAStraightLineAtTheSpacing) {
    for (const bool mirrored : {false, true}) {
        CSFloatVectArray shape;
        MakeShape(shape);
        CRunningParameter parameter;
        SetMacro(parameter, shape, 20.0, 20.0);
        parameter.m_RunMakroFlag = mirrored ? 0x10 : 0;
        CSplineList splines;
        CSpline* line = AddPolyline(splines, {{0, 0}, {200, 0}});
        CNetzPunktArray list;
        AddEntry(list, CSplinePos(0.0, 0), 0);
        AddEntry(list, line->GetEndPos(), 0);

        CSFloatVectArray result;
        result.Add(CSFloatVect(0.0, 0.0, 0));
        EXPECT_TRUE(parameter.PlaceMakroSpan(list, 0, 1, splines, result, false, false));

        const std::vector<Copy> copies = Copies(result);
        ASSERT_EQ(copies.size(), 10u);
        // No connecting stitches: the copies join end to start.
        EXPECT_EQ(result.GetSize(), 1 + 3 * 10);
        const double side = mirrored ? -1.0 : 1.0;
        for (size_t k = 0; k < copies.size(); ++k) {
            const std::string what = "copy " + std::to_string(k);
            EXPECT_NEAR(copies[k].first.x, 20.0 * k, kTol) << what;
            EXPECT_NEAR(copies[k].last.x, 20.0 * (k + 1), kTol) << what;
            EXPECT_NEAR(copies[k].first.y, 0.0, kTol) << what;
            EXPECT_NEAR(copies[k].peak.x, 20.0 * k + 10.0, kTol) << what;
            EXPECT_NEAR(copies[k].peak.y, side * 8.0, kTol) << what;
        }
    }
}

// A macro shorter than its spacing keeps its own length: the copies stand
// apart, joined by a stitch to each one's start, and the last copy is moved
// so that it ends exactly on the line's end.
TEST(RunningMacro, ShortMacroEndsExactlyOnTheLineEnd) {
    CSFloatVectArray shape;
    MakeShape(shape);
    CRunningParameter parameter;
    SetMacro(parameter, shape, 10.0, 20.0);
    CSplineList splines;
    CSpline* line = AddPolyline(splines, {{0, 0}, {200, 0}});
    CNetzPunktArray list;
    AddEntry(list, CSplinePos(0.0, 0), 0);
    AddEntry(list, line->GetEndPos(), 0);

    CSFloatVectArray result;
    result.Add(CSFloatVect(0.0, 0.0, 0));
    parameter.PlaceMakroSpan(list, 0, 1, splines, result, false, false);

    const std::vector<Copy> copies = Copies(result);
    ASSERT_GE(copies.size(), 10u);
    for (size_t k = 0; k < copies.size(); ++k) {
        const std::string what = "copy " + std::to_string(k);
        EXPECT_NEAR(Distance(copies[k].first, copies[k].last), 10.0, kTol) << what;
        EXPECT_NEAR(copies[k].peak.y, 4.0, kTol) << what;
        if (k > 0) {
            const double gap = copies[k].first.x - copies[k - 1].first.x;
            EXPECT_GE(gap, 10.0 - kTol) << what;
            EXPECT_LE(gap, 30.0) << what;
        }
    }
    EXPECT_NEAR(copies.front().first.x, 0.0, kTol);
    EXPECT_NEAR(copies.back().last.x, 200.0, kTol);
    EXPECT_NEAR(copies.back().first.x, 190.0, kTol);
    // Every copy after the first is reached by one stitch to its start.
    EXPECT_EQ(result.GetSize(), 1 + int(copies.size()) * 4 - 1);

    // A side branch does not end the line: no copy is moved to its end.
    CSFloatVectArray branch;
    parameter.PlaceMakroSpan(list, 0, 1, splines, branch, true, false);
    const std::vector<Copy> branchCopies = Copies(branch);
    ASSERT_FALSE(branchCopies.empty());
    EXPECT_LT(branchCopies.back().last.x, 200.0 - 1.0);
}

// A run against its curve's direction gets the copies of the forward run on
// the reversed curve.
TEST(RunningMacro, BackwardRunMatchesTheReversedCurve) {
    CSFloatVectArray shape;
    MakeShape(shape);
    CRunningParameter parameter;
    SetMacro(parameter, shape, 15.0, 15.0);
    const std::vector<CFloatVect> points = {{0, 0}, {50, 0}, {120, 30}, {160, 100}};

    CSplineList splines;
    CSpline* curve = AddPolyline(splines, points);
    CNetzPunktArray backward;
    AddEntry(backward, curve->GetEndPos(), 0);
    AddEntry(backward, CSplinePos(0.0, 0), 0);
    CSFloatVectArray viaBackward;
    parameter.PlaceMakroSpan(backward, 0, 1, splines, viaBackward, false, false);

    CSFloatVectArray reversedPoints;
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        reversedPoints.Add(CSFloatVect(*it, PointKind::Straight));
    }
    CSplineList reversedSplines;
    auto* reversed = new CSpline;
    ASSERT_EQ(reversed->Create(reversedPoints, 0, -1, -1), 1);
    reversedSplines.AddTail(reversed);
    CNetzPunktArray forward;
    AddEntry(forward, CSplinePos(0.0, 0), 0);
    AddEntry(forward, reversed->GetEndPos(), 0);
    CSFloatVectArray viaForward;
    parameter.PlaceMakroSpan(forward, 0, 1, reversedSplines, viaForward, false, false);

    ASSERT_GT(Copies(viaForward).size(), 5u);
    ASSERT_EQ(viaBackward.GetSize(), viaForward.GetSize());
    for (int i = 0; i < viaForward.GetSize(); ++i) {
        EXPECT_LT(Distance(viaBackward.GetAt(i), viaForward.GetAt(i)), kTol) << i;
        EXPECT_EQ(viaBackward.GetAt(i).kind, viaForward.GetAt(i).kind) << i;
    }
}

// A closed list whose run ends where it starts goes once round the closed
// curve; the same run on a list that is not closed places nothing.
TEST(RunningMacro, ShortRunOnAClosedListGoesRoundTheLoop) {
    CSFloatVectArray shape;
    MakeShape(shape);
    CRunningParameter parameter;
    SetMacro(parameter, shape, 20.0, 20.0);
    CSplineList splines;
    AddPolyline(splines, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}, PointKind::Closed);
    CNetzPunktArray list;
    AddEntry(list, CSplinePos(50.0, 0), 0);
    AddEntry(list, CSplinePos(50.0, 0), 0);

    CSFloatVectArray result;
    result.Add(CSFloatVect(50.0, 0.0, 0));
    parameter.PlaceMakroSpan(list, 0, 1, splines, result, false, true);
    const std::vector<Copy> copies = Copies(result);
    // About one copy per spacing; the corners cut the loop into pieces of
    // their own.
    ASSERT_GE(copies.size(), 19u);
    ASSERT_LE(copies.size(), 22u);
    double covered = 0.0;
    for (const Copy& c : copies) {
        covered += Distance(c.first, c.last);
    }
    EXPECT_NEAR(covered, 400.0, 0.5);
    EXPECT_LT(Distance(copies.front().first, CFloatVect(50.0, 0.0)), kTol);
    EXPECT_LT(Distance(copies.back().last, CFloatVect(50.0, 0.0)), kTol);

    CSFloatVectArray open;
    parameter.PlaceMakroSpan(list, 0, 1, splines, open, false, false);
    EXPECT_EQ(open.GetSize(), 0);
}

// The last copy's start lies a macro length (as the crow flies) before the
// curve's end, but not beyond the last corner.
TEST(RunningMacro, FindMakroEndeStopsAtTheLastCorner) {
    CSplineList splines;
    CSpline* straight = AddPolyline(splines, {{0, 0}, {100, 0}, {200, 0}});
    CSplinePos pos;
    ASSERT_TRUE(FindMakroEnde(*straight, 30.0, pos));
    const CFloatVect p = straight->GetPointAtPos(pos);
    EXPECT_NEAR(p.x, 170.0, 0.02);
    EXPECT_NEAR(p.y, 0.0, kTol);

    CSpline* bent = AddPolyline(splines, {{0, 0}, {100, 0}, {100, 20}});
    ASSERT_TRUE(FindMakroEnde(*bent, 30.0, pos));
    EXPECT_LT(Distance(bent->GetPointAtPos(pos), CFloatVect(100.0, 0.0)), kTol);

    EXPECT_FALSE(FindMakroEnde(*straight, 500.0, pos));
    EXPECT_FALSE(FindMakroEnde(*straight, 0.0, pos));
}

// A mirrored position names the same point on the curve built from the
// reversed nodes, and ReverseSPArray turns a list round.
TEST(RunningMacro, MirroredPositionIsTheSamePlaceOnTheReversedCurve) {
    CSFloatVectArray nodes;
    for (const CFloatVect& p : std::vector<CFloatVect>{{0, 0}, {40, 30}, {90, -10}, {150, 20}}) {
        nodes.Add(CSFloatVect(p, PointKind::Curved));
    }
    CSpline curve;
    ASSERT_EQ(curve.Create(nodes, 0, -1, -1), 1);
    CSFloatVectArray reversedNodes;
    curve.GetPoints(reversedNodes);
    reversedNodes.Reverse();
    CSpline reversed;
    ASSERT_EQ(reversed.Create(reversedNodes, 0, -1, -1), 1);

    CSPArray positions;
    for (const double s : {0.0, 17.5, 60.0, curve.GetLength() * 0.8, curve.GetLength()}) {
        positions.Add(curve.GetPos(s));
    }
    for (int i = 0; i < positions.GetSize(); ++i) {
        const CSplinePos mirrored = MirrorSplinePos(curve, positions.GetAt(i));
        EXPECT_LT(
            Distance(curve.GetPointAtPos(positions.GetAt(i)), reversed.GetPointAtPos(mirrored)),
            0.01)
            << i;
    }

    const CSplinePos first = positions.GetAt(0);
    const CSplinePos last = positions.GetAt(positions.GetUpperBound());
    ReverseSPArray(positions);
    EXPECT_EQ(positions.GetAt(0).t, last.t);
    EXPECT_EQ(positions.GetAt(positions.GetUpperBound()).t, first.t);
}
