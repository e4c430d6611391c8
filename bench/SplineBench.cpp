// Building curves over a large closed contour of curve points, and the
// queries the fills make most: points and positions at distances.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"

namespace {

constexpr int kContourPoints = 10000;
constexpr int kLengths = 100000;
constexpr double kPi = 3.14159265358979323846;

// A wavy closed contour of curve points; every cornerEvery-th point is a
// corner (0: none, which makes the whole contour one periodic run).
CSFloatVectArray Contour(int cornerEvery) {
    CSFloatVectArray points;
    for (int k = 0; k < kContourPoints; ++k) {
        const double a = 2.0 * kPi * k / kContourPoints;
        const double r = 5000.0 + 40.0 * std::sin(37.0 * a);
        uint16_t kind = PointKind::Curved;
        if (k == 0) {
            kind |= PointKind::Closed;
        }
        if (cornerEvery > 0 && k % cornerEvery == cornerEvery / 2) {
            kind |= PointKind::Corner;
        }
        points.Add(CSFloatVect(r * std::cos(a), r * std::sin(a), kind));
    }
    points.Add(points.GetAt(0));
    return points;
}

std::vector<double> Lengths(double total) {
    std::mt19937 gen(1);
    std::uniform_real_distribution<double> along(0.0, total);
    std::vector<double> lengths(kLengths);
    for (double& s : lengths) {
        s = along(gen);
    }
    return lengths;
}

void BM_BuildPeriodicContour(benchmark::State& state) {
    const CSFloatVectArray points = Contour(0);
    for (auto _ : state) {
        CSpline curve;
        benchmark::DoNotOptimize(curve.Create(points, 0, -1, -1));
    }
    state.SetItemsProcessed(state.iterations() * kContourPoints);
}
BENCHMARK(BM_BuildPeriodicContour)->Unit(benchmark::kMillisecond);

// Runs between corners, with the seam runs solved across the seam.
void BM_BuildContourWithCorners(benchmark::State& state) {
    const CSFloatVectArray points = Contour(100);
    for (auto _ : state) {
        CSpline curve;
        benchmark::DoNotOptimize(curve.Create(points, 0, -1, -1));
    }
    state.SetItemsProcessed(state.iterations() * kContourPoints);
}
BENCHMARK(BM_BuildContourWithCorners)->Unit(benchmark::kMillisecond);

void BM_GetPointAtLengths(benchmark::State& state) {
    CSpline curve;
    curve.Create(Contour(0), 0, -1, -1);
    const std::vector<double> lengths = Lengths(curve.GetLength());
    for (auto _ : state) {
        for (double s : lengths) {
            benchmark::DoNotOptimize(curve.GetPoint(s, -1));
        }
    }
    state.SetItemsProcessed(state.iterations() * kLengths);
}
BENCHMARK(BM_GetPointAtLengths)->Unit(benchmark::kMillisecond);

// Distance -> position -> distance, as the fills convert back and forth.
void BM_PositionRoundTrip(benchmark::State& state) {
    CSpline curve;
    curve.Create(Contour(0), 0, -1, -1);
    const std::vector<double> lengths = Lengths(curve.GetLength());
    for (auto _ : state) {
        double sum = 0.0;
        for (double s : lengths) {
            sum += curve.GetLengthAtPos(curve.GetPos(s));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kLengths);
}
BENCHMARK(BM_PositionRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
