// The curve queries the fills run most often on large contours: the nearest
// position of a point, and the crossings of two curves.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/SplineDistance.h"
#include "geometry/TypedArrays.h"

namespace {

constexpr int kSegments = 1000;
constexpr int kQueryPoints = 1000;
constexpr double kPi = 3.14159265358979323846;

// A wavy closed contour of curve points with kSegments segments.
CSpline Contour(double cx, double waves, double phase) {
    CSFloatVectArray points;
    for (int k = 0; k < kSegments; ++k) {
        const double a = 2.0 * kPi * k / kSegments;
        const double r = 3000.0 + 60.0 * std::sin(waves * a + phase);
        const uint16_t kind = k == 0 ? PointKind::Curved | PointKind::Closed : PointKind::Curved;
        points.Add(CSFloatVect(cx + r * std::cos(a), r * std::sin(a), kind));
    }
    points.Add(points.GetAt(0));
    CSpline curve;
    curve.Create(points, 0, -1, -1);
    return curve;
}

// Points spread over the contour's box, some near the curve, some far.
std::vector<CFloatVect> QueryPoints() {
    std::mt19937 gen(1);
    std::uniform_real_distribution<double> coordinate(-3500.0, 3500.0);
    std::vector<CFloatVect> points(kQueryPoints);
    for (CFloatVect& p : points) {
        p = CFloatVect(coordinate(gen), coordinate(gen));
    }
    return points;
}

void BM_GetNearestPos(benchmark::State& state) {
    const CSpline curve = Contour(0.0, 37.0, 0.0);
    const std::vector<CFloatVect> points = QueryPoints();
    for (auto _ : state) {
        for (const CFloatVect& p : points) {
            double t;
            int16_t segment;
            benchmark::DoNotOptimize(curve.GetNearestPos(p, &t, &segment));
        }
    }
    state.SetItemsProcessed(state.iterations() * kQueryPoints);
}
BENCHMARK(BM_GetNearestPos)->Unit(benchmark::kMillisecond);

// Two contours shifted against each other cross near both sides, and their
// waves make them cross many times there.
void BM_IntersectCurves(benchmark::State& state) {
    const CSpline a = Contour(0.0, 37.0, 0.0);
    const CSpline b = Contour(150.0, 41.0, 1.0);
    CXPointArray crossings;
    for (auto _ : state) {
        crossings.RemoveAll();
        a.Intersect(b, crossings, 0, 0, -1, -1, 2.0);
        benchmark::DoNotOptimize(crossings.GetSize());
    }
    state.counters["crossings"] = double(crossings.GetSize());
}
BENCHMARK(BM_IntersectCurves)->Unit(benchmark::kMillisecond);

// The running stitch's deviation question on a fill plate's hole (72 curve
// points, radius 120): the points at a half, three quarters and a quarter of
// chords from 22 to 40 units long, and the distance of the farthest of them
// from the curve between the chord's ends. The largest distance alone against
// all three distances.
struct ChordQuestion {
    CSplinePos from;
    CSplinePos to;
    CFloatVect points[3];
};

std::vector<ChordQuestion> HoleChords(const CSpline& hole) {
    std::vector<ChordQuestion> questions;
    for (double s = 0.0; s + 40.0 < hole.GetLength(); s += 7.0) {
        for (double chord = 22.0; chord <= 40.0; chord += 2.0) {
            ChordQuestion q{hole.GetPos(s), hole.GetPos(s + chord), {}};
            const CFloatVect a = hole.GetPoint(s, -1);
            const CFloatVect b = hole.GetPoint(s + chord, -1);
            const double fractions[] = {0.5, 0.75, 0.25};
            for (int i = 0; i < 3; ++i) {
                q.points[i] = CFloatVect(a.x + (double(b.x) - a.x) * fractions[i],
                                         a.y + (double(b.y) - a.y) * fractions[i]);
            }
            questions.push_back(q);
        }
    }
    return questions;
}

CSpline Hole() {
    CSFloatVectArray points;
    for (int k = 0; k < 72; ++k) {
        const double a = 2.0 * kPi * k / 72;
        const uint16_t kind = k == 0 ? PointKind::Curved | PointKind::Closed : PointKind::Curved;
        points.Add(CSFloatVect(120.0 * std::cos(a), 120.0 * std::sin(a), kind));
    }
    points.Add(points.GetAt(0));
    CSpline curve;
    curve.Create(points, 0, -1, -1);
    return curve;
}

void BM_LargestNearestDistanceBetween(benchmark::State& state) {
    const CSpline hole = Hole();
    const std::vector<ChordQuestion> questions = HoleChords(hole);
    for (auto _ : state) {
        for (const ChordQuestion& q : questions) {
            benchmark::DoNotOptimize(hole.GetLargestNearestDistanceBetween(
                q.points, 3, q.from.segment, q.to.segment, q.from.t, q.to.t));
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(questions.size()));
}
BENCHMARK(BM_LargestNearestDistanceBetween)->Unit(benchmark::kMicrosecond);

// The same questions as the tries of one stitch ask them: from each start
// the chords from the longest to the shortest, sharing one memo.
void BM_LargestNearestDistanceBetweenRemembered(benchmark::State& state) {
    const CSpline hole = Hole();
    const std::vector<ChordQuestion> questions = HoleChords(hole);
    for (auto _ : state) {
        CSplineSampleMemo memo;
        for (size_t i = questions.size(); i-- > 0;) {
            const ChordQuestion& q = questions[i];
            if (i + 1 < questions.size() && (questions[i + 1].from.segment != q.from.segment ||
                                             questions[i + 1].from.t != q.from.t)) {
                memo = CSplineSampleMemo();
            }
            benchmark::DoNotOptimize(hole.GetLargestNearestDistanceBetween(
                q.points, 3, q.from.segment, q.to.segment, q.from.t, q.to.t, &memo, true));
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(questions.size()));
}
BENCHMARK(BM_LargestNearestDistanceBetweenRemembered)->Unit(benchmark::kMicrosecond);

void BM_NearestPositionsBetween(benchmark::State& state) {
    const CSpline hole = Hole();
    const std::vector<ChordQuestion> questions = HoleChords(hole);
    double distances[3];
    for (auto _ : state) {
        for (const ChordQuestion& q : questions) {
            hole.GetNearestPositionsBetween(q.points, 3, distances, nullptr, nullptr,
                                            q.from.segment, q.to.segment, q.from.t, q.to.t);
            benchmark::DoNotOptimize(distances[0]);
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(questions.size()));
}
BENCHMARK(BM_NearestPositionsBetween)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
