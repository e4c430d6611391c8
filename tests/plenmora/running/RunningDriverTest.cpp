#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "RunningNetzFixture.h"
#include "geometry/SFloatVectArray.h"
#include "plenmora/exports/RunningExport.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/parameters/RunningParameter.h"
#include "plenmora/records/RunningStructs.h"
#include "plenmora/running/RunningDriver.h"
#include "plenmora/running/RunningNetwork.h"
#include "plenmora/running/RunningPlacement.h"

namespace {

using Linie = std::vector<CFloatVect>;

// A running object: the main line, the further curves and the values the
// checks depend on. Coordinates are relative to the object's start point.
struct Objekt {
    Linie main;
    std::vector<Linie> further;
    CFloatVect end;
    int runLaenge = 30;
    int minStich = 5;
    int linienRepeat = 1;
    int swing = 0;
    int ueberstech = 0;
};

void FillRecord(const Objekt& o, RunningStruct& record) {
    record.m_StartPunkt = CFloatVect(1234.0, 567.0);
    record.m_EndPunkt = o.end;
    record.m_MinimalerStich = o.minStich;
    for (const CFloatVect& p : o.main) {
        record.m_Linie.Add(CSFloatVect(p, PointKind::Straight));
    }
    for (const Linie& curve : o.further) {
        auto* array = new CSFloatVectArray;
        for (const CFloatVect& p : curve) {
            array->Add(CSFloatVect(p, PointKind::Straight));
        }
        record.m_WeitereKurven.AddTail(array);
    }
    record.m_RunLaenge = uint16_t(o.runLaenge);
    record.m_RunLaengeVerkuerzt = uint16_t(o.runLaenge);
    record.m_LinienRepeat = int16_t(o.linienRepeat);
    record.m_UeberstechFaktor = int16_t(o.ueberstech);
    std::fill(std::begin(record.m_Swing), std::end(record.m_Swing), int16_t(o.swing));
}

std::vector<CSFloatVect> Stitch(const Objekt& o, int* result = nullptr) {
    ResetPlenmoraState();
    RunningStruct record;
    FillRecord(o, record);
    CSFloatVectArray out;
    const int r = RunningBerechnen(record, out, 0);
    if (result != nullptr) {
        *result = r;
    }
    std::vector<CSFloatVect> points;
    for (int i = 0; i < out.GetSize(); ++i) {
        points.push_back(out[i]);
    }
    return points;
}

double DistanceToSegment(const CFloatVect& p, const CFloatVect& a, const CFloatVect& b) {
    const CFloatVect ab = b - a;
    const double len2 = ab.x * ab.x + ab.y * ab.y;
    double u = len2 > 0.0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0.0;
    u = std::clamp(u, 0.0, 1.0);
    return (p - (a + ab * u)).GetLength();
}

double DistanceToLines(const CFloatVect& p, const Objekt& o) {
    double best = 1e30;
    auto scan = [&](const Linie& line) {
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            best = std::min(best, DistanceToSegment(p, line[i], line[i + 1]));
        }
    };
    scan(o.main);
    for (const Linie& curve : o.further) {
        scan(curve);
    }
    return best;
}

bool IsJump(const CSFloatVect& p) {
    return (p.kind & kStichSprung) != 0;
}

// Every point of the input lines (sampled every 2 units) lies within
// tolerance of a stitch segment.
void ExpectEveryLineStitched(const Objekt& o, const std::vector<CSFloatVect>& stitches,
                             double tolerance) {
    auto check = [&](const Linie& line, const std::string& name) {
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            const double len = (line[i + 1] - line[i]).GetLength();
            for (double s = 0.0; s <= len; s += 2.0) {
                const CFloatVect q = line[i] + (line[i + 1] - line[i]) * (s / len);
                double best = 1e30;
                for (size_t k = 0; k + 1 < stitches.size(); ++k) {
                    if (!IsJump(stitches[k + 1])) {
                        best = std::min(best, DistanceToSegment(q, stitches[k], stitches[k + 1]));
                    }
                }
                ASSERT_LE(best, tolerance)
                    << name << " unstitched near (" << q.x << ", " << q.y << ")";
            }
        }
    };
    check(o.main, "main line");
    for (size_t c = 0; c < o.further.size(); ++c) {
        check(o.further[c], "further curve " + std::to_string(c));
    }
}

struct NamedObjekt {
    const char* name;
    Objekt objekt;
};

std::vector<NamedObjekt> Fixtures() {
    Objekt open;
    open.main = {{0, 0}, {120, 0}, {200, 80}, {320, 60}};
    open.end = {320, 60};

    Objekt ring;
    ring.main = {{0, 0}, {200, 0}, {200, 150}, {0, 150}, {0, 0}};
    ring.end = {0, 0};

    Objekt tee;
    tee.main = {{0, 0}, {400, 0}};
    tee.further = {{{200, 0}, {200, 200}}};
    tee.end = {400, 0};

    // A side branch that carries a branch of its own: after stitching that
    // one, the side branch must still return to the main line.
    Objekt tree;
    tree.main = {{0, 0}, {300, 0}, {300, 300}};
    tree.further = {{{100, 0}, {100, -150}}, {{100, -100}, {220, -100}}};
    tree.end = {300, 300};

    return {{"open polyline", open},
            {"closed ring", ring},
            {"T-junction", tee},
            {"branch carrying a branch", tree}};
}

}  // namespace

// From the origin straight to a line that starts away from it, in stitches of
// the running length; the last one takes up to a minimal stitch more.
TEST(RunningDriver, RunInLeadsFromTheOriginToTheLine) {
    Objekt o;
    o.main = {{100, 0}, {300, 0}};
    o.end = {300, 0};
    int result = 0;
    const auto stitches = Stitch(o, &result);
    ASSERT_EQ(result, 1);
    const double expected[] = {0, 30, 60, 90, 100};
    ASSERT_GT(stitches.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_NEAR(stitches[i].x, expected[i], 1e-3) << "stitch " << i;
        EXPECT_NEAR(stitches[i].y, 0.0, 1e-3) << "stitch " << i;
        EXPECT_EQ(stitches[i].kind, 0) << "stitch " << i;
    }
    EXPECT_NEAR(stitches.back().x, 300.0, 1e-3);
}

TEST(RunningDriver, StitchesFollowTheNetworkFromStartToEnd) {
    for (const NamedObjekt& f : Fixtures()) {
        SCOPED_TRACE(f.name);
        const Objekt& o = f.objekt;
        int result = 0;
        const auto stitches = Stitch(o, &result);
        ASSERT_EQ(result, 1);
        ASSERT_GE(stitches.size(), 3u);
        EXPECT_EQ(stitches.front().x, 0.0f);
        EXPECT_EQ(stitches.front().y, 0.0f);
        EXPECT_NEAR((stitches.back() - o.end).GetLength(), 0.0, 0.01) << "route ends at the end";

        for (size_t i = 0; i < stitches.size(); ++i) {
            EXPECT_LE(DistanceToLines(stitches[i], o), 0.01) << "stitch " << i << " off the lines";
            // Even spreading stretches a stitch by at most half the running
            // length.
            if (i > 0 && !IsJump(stitches[i])) {
                EXPECT_LE((stitches[i] - stitches[i - 1]).GetLength(), 1.5 * o.runLaenge + 0.01)
                    << "stitch " << i;
            }
        }
        ExpectEveryLineStitched(o, stitches, 0.05);

        EXPECT_EQ(stitches, Stitch(o)) << "same record, same stitches";
    }
}

// Swing moves the stitch points sideways (at most 1/0.3 of the swing at a
// hairpin), repeated passes cover the line again, and no repeat count reaches
// beyond the five swing and shift entries.
TEST(RunningDriver, SwingAndRepeatStayNearTheLines) {
    for (const NamedObjekt& f : Fixtures()) {
        for (const int repeat : {1, 2, 3, 4, 5}) {
            SCOPED_TRACE(std::string(f.name) + ", repeat " + std::to_string(repeat));
            Objekt o = f.objekt;
            o.swing = 8;
            o.linienRepeat = repeat;
            int result = 0;
            const auto stitches = Stitch(o, &result);
            ASSERT_EQ(result, 1);
            for (size_t i = 0; i < stitches.size(); ++i) {
                EXPECT_LE(DistanceToLines(stitches[i], o), o.swing / 0.3 + 0.01) << "stitch " << i;
            }
            EXPECT_NEAR((stitches.back() - o.end).GetLength(), 0.0, 0.01);
        }
    }
}

TEST(RunningDriver, RepeatCountsOutsideTheTableAreSafe) {
    const Objekt tee = Fixtures()[2].objekt;
    for (const int repeat : {0, -3, 6, 9, 32767}) {
        SCOPED_TRACE(repeat);
        ResetPlenmoraState();
        RunningStruct record;
        FillRecord(tee, record);
        CRunningParameter parameter;
        parameter.Load(record);
        parameter.m_LinienRepeat = int16_t(repeat);  // as if the loader let it through
        CSFloatVectArray out;
        EXPECT_EQ(parameter.BerechneRunning(out), 1);
        EXPECT_GT(out.GetSize(), 2);
    }
}

// A branch at a right angle: the stitch arriving at the junction ends the
// overstitch length beyond it, away from the branch, and the branch's return
// ends on the same point; a branch going straight on gets no overstitch.
TEST(RunningDriver, JunctionIsOverstitched) {
    Objekt tee = Fixtures()[2].objekt;
    tee.ueberstech = 10;
    auto stitches = Stitch(tee);
    const CFloatVect offset(200, -10);
    const auto near = [&](const CFloatVect& q) {
        return std::count_if(stitches.begin(), stitches.end(),
                             [&](const CSFloatVect& p) { return (p - q).GetLength() < 0.01; });
    };
    EXPECT_EQ(near(offset), 2);

    Objekt straight;
    straight.main = {{0, 0}, {200, 0}, {200, 200}};
    straight.further = {{{200, 0}, {400, 0}}};
    straight.end = {200, 200};
    straight.ueberstech = 10;
    stitches = Stitch(straight);
    EXPECT_EQ(near(CFloatVect(200, 0)), 2) << "out to the branch and back through the junction";
    for (const CSFloatVect& p : stitches) {
        EXPECT_LE(DistanceToLines(p, straight), 0.01);
    }
}

TEST(RunningDriver, UnloadableRecordLeavesTheOutputAlone) {
    const RunningLoader standard = g_pRunningLoader;
    g_pRunningLoader = [](CRunningParameter&, RunningStruct&) { throw std::runtime_error("load"); };
    RunningStruct record;
    FillRecord(Fixtures()[0].objekt, record);
    CSFloatVectArray out;
    out.Add(CSFloatVect(7.0, 8.0, 3));
    const int result = RunningBerechnen(record, out, 0);
    g_pRunningLoader = standard;
    EXPECT_EQ(result, 0);
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_EQ(out[0], CSFloatVect(7.0, 8.0, 3));
}

// A network the graph refuses (here its end out of reach) fails the calculation without
// an exception and without stitches.
TEST(RunningDriver, UnroutableNetworkFailsQuietly) {
    running_fixture::Kurven kurven;
    kurven.Add({{0, 0}, {100, 0}});
    kurven.Add({{0, 50}, {100, 50}});
    CNetzArray apart;  // the end mark lies on a piece nothing links to
    apart.AddListe();
    apart[0].Add(CNetzPunkt(CSplinePos(0, 0, 0), -1, true, false));
    apart[0].Add(CNetzPunkt(CSplinePos(100, 0, 0), -1, false, false));
    apart.AddListe();
    apart[1].Add(CNetzPunkt(CSplinePos(0, 0, 1), -1, false, false));
    apart[1].Add(CNetzPunkt(CSplinePos(80, 0, 1), -1, false, true));

    CRunningParameter parameter;
    CSFloatVectArray stitches;
    stitches.Add(CSFloatVect(0.0, 0.0, 0));
    int result = -1;
    EXPECT_NO_THROW(result = parameter.StitchNetz(apart, kurven.m_Splines, stitches));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(stitches.GetSize(), 1);
}

TEST(RunningDriver, NearestCurvePositionNamesItsCurve) {
    running_fixture::Kurven kurven;
    kurven.Add({{0, 0}, {100, 0}});
    kurven.Add({{0, 50}, {100, 50}});
    const CSplinePos pos = FindNearestKurvenPos(kurven.m_Splines, CFloatVect(30, 40));
    EXPECT_EQ(pos.tag, 1);
    EXPECT_NEAR(kurven.Spline(1).GetLengthAtPos(pos), 30.0, 0.01);
}
