// The frame block: rebuilding a frame of a 2,000-point oval contour with a
// complex fill and a satin border.

#include <benchmark/benchmark.h>

#include <cmath>

#include "model/blocks/rahmen/RahmenBaustein.h"

namespace {

constexpr int kPunkte = 2000;

void BM_RahmenBuildFrame(benchmark::State& state) {
    CRahmenBaustein frame;
    CSFloatVectArray& kontur = frame.GetRahmenKontur();
    for (int k = 0; k <= kPunkte; ++k) {
        const double a = 2.0 * 3.14159265358979 * (k % kPunkte) / kPunkte;
        const uint16_t kind = PointKind::Curved | PointKind::Closed |
                              (k % 500 == 250 ? PointKind::Corner : 0);
        kontur.Add(CSFloatVect(1000 + 900 * std::cos(a), 600 + 500 * std::sin(a), kind));
    }
    frame.SetRahmenRect(100, 100, 1900, 1100);
    frame.SetElementFlags(kRahmenSatinRand | kRahmenFuellung);
    frame.SetFillNeedle(2);
    frame.SetTransform(150, 120, 10, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame.BuildFrame());
    }
}
BENCHMARK(BM_RahmenBuildFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
