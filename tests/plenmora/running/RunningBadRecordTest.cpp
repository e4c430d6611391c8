// Running records a damaged design or another program could hand over: each
// returns in bounded time, and a record that gives no stitches says so
// (a negative result) and leaves the caller's points alone.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "plenmora/exports/RunningExport.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/parameters/RunningParameter.h"
#include "plenmora/records/RunningStructs.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// The points the caller had in its output before the call.
const CSFloatVect kCallersPoint(7.0, 8.0, 3);

// Ends the test program when fn runs longer than `seconds`: a case that
// hangs must fail, not stall the suite.
void WithinSeconds(double seconds, const char* name, const std::function<void()>& fn) {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!finished.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return done; })) {
            std::fprintf(stderr, "%s: still running after %.0f s\n", name, seconds);
            std::_Exit(EXIT_FAILURE);
        }
    });
    fn();
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    finished.notify_one();
    watchdog.join();
}

void AddLine(CSFloatVectArray& line, std::initializer_list<CFloatVect> points) {
    for (const CFloatVect& p : points) {
        line.Add(CSFloatVect(p, PointKind::Straight));
    }
}

// A straight line from a to b; the record's end point is b.
void StraightLine(RunningStruct& record, CFloatVect a, CFloatVect b) {
    AddLine(record.m_Linie, {a, b});
    record.m_EndPunkt = b;
}

// A square macro figure of `points` points, one unit wide.
void SetMacro(RunningStruct& record, int points, float length, float spacing) {
    for (int i = 0; i < points; ++i) {
        record.m_RunningMakro.Add(
            CSFloatVect(double(i) / points, i % 2 == 0 ? 0.0 : 0.5, PointKind::Straight));
    }
    record.m_MakroSkalierung = length;
    record.m_RunMakroAbstand = spacing;
    record.m_RunMakroBreite = 100;
    record.m_RunMakroHoehe = 100;
}

// The longest main line one curve holds, waving, with eight small curves:
// four cross it, four lie far beside it and join where they come closest.
void LongLineWithSmallCurves(RunningStruct& record) {
    const int count = CSpline::MaxSegments + 1;
    for (int i = 0; i < count; ++i) {
        const double x = 3.0 * i;
        record.m_Linie.Add(CSFloatVect(x, 40.0 * std::sin(x / 150.0), PointKind::Straight));
    }
    record.m_EndPunkt = CFloatVect(record.m_Linie.GetLast());
    constexpr int kSmallCurves = 8;
    const double length = 3.0 * (count - 1);
    for (int i = 0; i < kSmallCurves; ++i) {
        const double x = length * (i + 1) / (kSmallCurves + 1);
        const double y = 40.0 * std::sin(x / 150.0) + (i % 2 == 0 ? -30.0 : 3000.0);
        auto* small = new CSFloatVectArray;
        for (int k = 0; k < 5; ++k) {
            small->Add(CSFloatVect(x + 10.0 * k, y + 12.0 * k, PointKind::Straight));
        }
        record.m_WeitereKurven.AddTail(small);
    }
}

struct Ergebnis {
    int result = 0;
    CSFloatVectArray out;
};

void Berechne(RunningStruct& record, Ergebnis& e) {
    ResetPlenmoraState();
    e.out.Add(kCallersPoint);
    e.result = RunningBerechnen(record, e.out, 0);
}

void ExpectCallersPointsKept(const Ergebnis& e) {
    EXPECT_EQ(e.result, kRunningKeineStiche);
    ASSERT_EQ(e.out.GetSize(), 1);
    EXPECT_EQ(e.out.GetAt(0), kCallersPoint);
}

void ExpectFiniteStitches(const Ergebnis& e) {
    EXPECT_EQ(e.result, kRunningBerechnet);
    ASSERT_GT(e.out.GetSize(), 1);
    for (int i = 0; i < e.out.GetSize(); ++i) {
        ASSERT_TRUE(IsFinite(CFloatVect(e.out.GetAt(i)))) << "stitch " << i;
    }
}

struct Fall {
    const char* name;
    void (*fill)(RunningStruct&);
    void (*check)(const Ergebnis&);
    double seconds;  // far above its time under the sanitizers
};

const Fall kFaelle[] = {
    // Once the run-in from the origin ran for ever.
    {"RunInMinimalStitchBelowHalfTheRunLength",
     [](RunningStruct& r) {
         StraightLine(r, {100, 0}, {300, 0});
         r.m_RunLaenge = 40;
         r.m_MinimalerStich = -21;
     },
     [](const Ergebnis& e) {
         ExpectFiniteStitches(e);
         // Run-in at 40 and 80, then the line's start at 100.
         EXPECT_EQ(CFloatVect(e.out.GetAt(1)).x, 40.0f);
         EXPECT_EQ(CFloatVect(e.out.GetAt(3)).x, 100.0f);
     },
     5.0},
    {"LineFarFromTheOrigin",
     [](RunningStruct& r) { StraightLine(r, {2e9, 0}, {2e9 + 300, 0}); }, ExpectCallersPointsKept,
     5.0},
    {"LineWhereFloatStepsOfOneStall",
     [](RunningStruct& r) {
         StraightLine(r, {2e7, 0}, {2e7 + 300, 0});
         r.m_RunLaenge = 1;
     },
     ExpectCallersPointsKept, 5.0},
    // Once the nearest-position sampling never ended.
    {"HugeFiniteCoordinate", [](RunningStruct& r) { StraightLine(r, {0, 0}, {3e38f, 0}); },
     ExpectCallersPointsKept, 5.0},
    {"LineOfAKilometreAndMore", [](RunningStruct& r) { StraightLine(r, {0, 0}, {1e9, 0}); },
     ExpectCallersPointsKept, 5.0},
    {"LineAtTheEdgeOfWhatADesignHolds",
     [](RunningStruct& r) {
         StraightLine(r, {-kMaxRunningKoordinate, 0}, {kMaxRunningKoordinate, 0});
     },
     ExpectFiniteStitches, 30.0},
    // Once reported as computed with the origin alone.
    {"NoMainLine", [](RunningStruct&) {}, ExpectCallersPointsKept, 5.0},
    {"MainLineOfOnePoint", [](RunningStruct& r) { AddLine(r.m_Linie, {{10, 10}}); },
     ExpectCallersPointsKept, 5.0},
    {"MainLineWithNaN",
     [](RunningStruct& r) { AddLine(r.m_Linie, {{0, 0}, {kNaN, 50}, {100, 0}}); },
     ExpectCallersPointsKept, 5.0},
    {"EndPointNaN",
     [](RunningStruct& r) {
         StraightLine(r, {0, 0}, {100, 0});
         r.m_EndPunkt = CFloatVect(kNaN, 0);
     },
     ExpectCallersPointsKept, 5.0},
    {"FurtherCurveWithoutMainLine",
     [](RunningStruct& r) {
         auto* further = new CSFloatVectArray;
         AddLine(*further, {{0, 0}, {100, 0}});
         r.m_WeitereKurven.AddTail(further);
         r.m_EndPunkt = CFloatVect(100, 0);
     },
     ExpectCallersPointsKept, 5.0},
    {"FurtherCurveWithInfinity",
     [](RunningStruct& r) {
         StraightLine(r, {0, 0}, {100, 0});
         auto* further = new CSFloatVectArray;
         AddLine(*further, {{50, 0}, {50, kInf}});
         r.m_WeitereKurven.AddTail(further);
     },
     ExpectCallersPointsKept, 5.0},
    {"MinimalStitchLongerThanTheLine",
     [](RunningStruct& r) {
         StraightLine(r, {0, 0}, {300, 0});
         r.m_MinimalerStich = std::numeric_limits<int32_t>::max();
     },
     ExpectCallersPointsKept, 5.0},
    // Once took minutes: every pass measured every candidate again.
    {"LongLineWithSmallCurves", LongLineWithSmallCurves,
     [](const Ergebnis& e) {
         ExpectFiniteStitches(e);
         const CSFloatVect last = e.out.GetLast();
         EXPECT_NEAR(last.x, 3.0 * CSpline::MaxSegments, 0.01);
     },
     120.0},
    // Once made non-finite stitches and reported success.
    {"MacroPointInfinite",
     [](RunningStruct& r) {
         StraightLine(r, {0, 0}, {300, 0});
         SetMacro(r, 4, 20, 20);
         r.m_RunningMakro.SetAt(2, CSFloatVect(kInf, 0.0, PointKind::Straight));
     },
     ExpectCallersPointsKept, 5.0},
    {"MacroLengthInfinite",
     [](RunningStruct& r) {
         StraightLine(r, {0, 0}, {300, 0});
         SetMacro(r, 4, kInf, 20);
     },
     ExpectCallersPointsKept, 5.0},
    {"MacroLengthBeyondAnyDesign",
     [](RunningStruct& r) {
         StraightLine(r, {0, 0}, {300, 0});
         SetMacro(r, 4, 3e38f, 20);
     },
     ExpectCallersPointsKept, 5.0},
    {"MacroOfFourPoints",
     [](RunningStruct& r) {
         StraightLine(r, {0, 0}, {300, 0});
         SetMacro(r, 4, 20, 20);
     },
     ExpectFiniteStitches, 5.0},
    // Once grew to gigabytes and, when memory ran out, reported success
    // with no stitches.
    {"HugeMacroAtSpacingOne",
     [](RunningStruct& r) {
         StraightLine(r, {0, 0}, {3000, 0});
         SetMacro(r, 100000, 1, 1);
     },
     ExpectCallersPointsKept, 60.0},
    {"StitchRepeatOnStitchesOfOneUnit",
     [](RunningStruct& r) {
         StraightLine(r, {0, 0}, {3000, 0});
         r.m_RunLaenge = 1;
         r.m_RunLaengeVerkuerzt = 1;
         r.m_StichRepeat = 32767;
     },
     ExpectCallersPointsKept, 60.0},
};

}  // namespace

TEST(RunningBadRecord, EachRecordEndsInTimeAndItsResultSaysWhatItComputed) {
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.name);
        Ergebnis e;
        WithinSeconds(f.seconds, f.name, [&] {
            RunningStruct record;
            f.fill(record);
            Berechne(record, e);
        });
        f.check(e);
    }
}

// A curve over the segment limit would have to be split into curves that
// the network joins with its own stitch lengths; it is refused whole.
TEST(RunningBadRecord, LineOverTheSegmentLimitIsRefusedNotTruncated) {
    WithinSeconds(60.0, "LineOverTheSegmentLimit", [] {
        RunningStruct record;
        for (int i = 0; i <= CSpline::MaxSegments + 1; ++i) {
            record.m_Linie.Add(CSFloatVect(i, 0.0, PointKind::Straight));
        }
        record.m_EndPunkt = CFloatVect(record.m_Linie.GetLast());
        Ergebnis e;
        Berechne(record, e);
        ExpectCallersPointsKept(e);
    });
}
