// The parallel offset of a large closed contour, inwards and outwards, plain
// and with the loop removal that follows it.

#include <benchmark/benchmark.h>

#include <cmath>

#include "geometry/GeoConstants.h"
#include "geometry/OffsetContour.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"

namespace {

constexpr int kPoints = 5000;
constexpr float kDistance = 20.0f;

// A wavy closed contour of curve points with a few corners, kPoints points
// including the closing copy.
CSFloatVectArray Contour() {
    CSFloatVectArray points;
    const int n = kPoints - 1;
    for (int k = 0; k < n; ++k) {
        const double a = 2.0 * kPi * k / n;
        const double r = 4000.0 + 150.0 * std::sin(23.0 * a);
        uint16_t kind = PointKind::Curved | PointKind::Closed;
        if (k % (n / 8) == 0) {
            kind |= PointKind::Corner;
        }
        points.Add(CSFloatVect(r * std::cos(a), r * std::sin(a), kind));
    }
    points.Add(points.GetAt(0));
    return points;
}

// range(0): 1 inwards, 0 outwards; range(1): the offset flags.
void BM_OffsetContour(benchmark::State& state) {
    const CSFloatVectArray contour = Contour();
    const int orientation =
        CSpline(contour, false).GetOrientation(nullptr, nullptr, nullptr, nullptr);
    // A positive distance moves to the right of travel, inwards for a contour
    // whose area lies on the right (orientation 1).
    const bool inwards = state.range(0) != 0;
    const float distance = (inwards == (orientation > 0)) ? kDistance : -kDistance;
    const int flags = int(state.range(1));
    for (auto _ : state) {
        CSFloatVectArray points(contour);
        bool failed = false;
        OffsetContour(points, distance, flags, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      &failed);
        benchmark::DoNotOptimize(points.GetSize());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.SetLabel(inwards ? "inwards" : "outwards");
}
BENCHMARK(BM_OffsetContour)
    ->ArgsProduct({{1, 0}, {0, 0x04}})
    ->ArgNames({"inwards", "flags"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
