// Running lines at the size limit of one curve, whose positions carry 16-bit
// segment indices.

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "plenmora/exports/RunningExport.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/parameters/RunningParameter.h"
#include "plenmora/records/RunningStructs.h"
#include "plenmora/running/RunningPlacement.h"

namespace {

constexpr int kRunLaenge = 30;
constexpr int kRunLaengeVerkuerzt = 15;
// A stitch ends on the curve within half a unit; the chord of a stitch along
// this gentle wave stays that close to the run length.
constexpr double kLengthTolerance = 1.0;
// The last stitch lies on the line's end point (float coordinates).
constexpr double kEndTolerance = 0.01;
// Stitches never run back along the line by more than this: the walk goes
// once from start to end.
constexpr double kBackTolerance = 0.5;

// A line two curves would be needed for.
constexpr int kLongLinePoints = 40000;

// A gently waving line of `count` points, 3 units apart, starting at the
// object's origin.
void FillLine(RunningStruct& record, int count) {
    ASSERT_TRUE(record.m_Linie.SetSize(count));
    for (int i = 0; i < count; ++i) {
        const double x = 3.0 * i;
        record.m_Linie.SetAt(i, CSFloatVect(x, 40.0 * std::sin(x / 150.0), PointKind::Straight));
    }
    record.m_EndPunkt = CFloatVect(record.m_Linie.GetLast());
    record.m_RunLaenge = kRunLaenge;
    record.m_RunLaengeVerkuerzt = kRunLaengeVerkuerzt;
}

double LineLength(int count) {
    double length = 0.0;
    for (int i = 1; i < count; ++i) {
        const double x0 = 3.0 * (i - 1);
        const double x1 = 3.0 * i;
        length += std::hypot(x1 - x0, 40.0 * (std::sin(x1 / 150.0) - std::sin(x0 / 150.0)));
    }
    return length;
}

}  // namespace

TEST(RunningLongLine, LongestLineOneCurveHoldsIsStitchedToItsEnd) {
    static_assert(CSpline::MaxSegments == 32767, "32,768 points make the longest curve");
    const int points = CSpline::MaxSegments + 1;
    ResetPlenmoraState();
    RunningStruct record;
    FillLine(record, points);
    const CFloatVect end = record.m_EndPunkt;
    CSFloatVectArray out;
    ASSERT_EQ(RunningBerechnen(record, out, 0), 1);

    const int count = out.GetSize();
    const double length = LineLength(points);
    // Every stitch at most the run length and, but for one per corner-free
    // stretch, at least the shortened length.
    EXPECT_GE(count, int(length / (kRunLaenge + kLengthTolerance)));
    EXPECT_LE(count, int(length / kRunLaengeVerkuerzt) + 1);
    ASSERT_GT(count, 1);
    const CSFloatVect last = out.GetLast();
    EXPECT_NEAR(last.x, end.x, kEndTolerance);
    EXPECT_NEAR(last.y, end.y, kEndTolerance);
    for (int i = 1; i < count; ++i) {
        const CSFloatVect a = out.GetAt(i - 1);
        const CSFloatVect b = out.GetAt(i);
        ASSERT_EQ(b.kind & kStichSprung, 0) << "jump at stitch " << i;
        ASSERT_LE((CFloatVect(b) - CFloatVect(a)).GetLength(), kRunLaenge + kLengthTolerance)
            << "stitch " << i;
        ASSERT_GE(b.x, a.x - kBackTolerance) << "stitch " << i << " runs back";
    }
}

// Such a line once came back as computed with its start stitch alone: a
// curve one spline cannot hold is refused, and out keeps its points.
TEST(RunningLongLine, LineBeyondOneCurveIsNotReportedAsComputed) {
    struct Case {
        const char* name;
        bool asFurtherCurve;
    };
    const Case cases[] = {{"MainLine", false}, {"FurtherCurve", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetPlenmoraState();
        RunningStruct record;
        FillLine(record, kLongLinePoints);
        if (c.asFurtherCurve) {
            auto* further = new CSFloatVectArray(record.m_Linie);
            record.m_WeitereKurven.AddTail(further);
            record.m_Linie.RemoveAll();
            record.m_Linie.Add(CSFloatVect(0.0, 0.0, PointKind::Straight));
            record.m_Linie.Add(CSFloatVect(0.0, 100.0, PointKind::Straight));
        }
        CSFloatVectArray out;
        out.Add(CSFloatVect(7.0, 8.0, 0));
        EXPECT_EQ(RunningBerechnen(record, out, 0), kRunningKeineStiche);
        ASSERT_EQ(out.GetSize(), 1);
        EXPECT_EQ(out.GetAt(0).x, 7.0f);
        EXPECT_EQ(out.GetAt(0).y, 8.0f);
    }
}
