// The satin object's calculation: the 300 mm satin 8 mm wide on sine rails,
// entered as rail pairs and as a centre line, from the object to its
// stitches (rails from the centre line, record, library call).

#include <benchmark/benchmark.h>

#include <cmath>

#include "model/segment/SegmentObject.h"

namespace {

constexpr double kBreite = 80.0;  // 8 mm in design units
constexpr double kLaenge = 3000.0;
constexpr double kSchritt = 10.0;

void FillSatin(CSegmentObject& satin, bool mittellinie) {
    const int n = int(std::lround(kLaenge / kSchritt));
    satin.SetBreite(int16_t(kBreite));
    for (int i = 0; i <= n; ++i) {
        const double x = i * kSchritt;
        const double y = 200.0 * std::sin(x / 600.0);
        const double slope = 200.0 / 600.0 * std::cos(x / 600.0);
        const double norm = std::sqrt(1.0 + slope * slope);
        const double nx = -slope / norm * kBreite / 2;
        const double ny = 1.0 / norm * kBreite / 2;
        const uint16_t kind = PointKind::Curved | SegmentPunkt::Definiert;
        const CSFloatVect mitte(x, y, uint16_t(PointKind::Curved |
                                               (mittellinie ? SegmentPunkt::Mittelmarke : 0)));
        satin.AddIndex(CSFloatVect(x - nx, y - ny, kind), CSFloatVect(x + nx, y + ny, kind), mitte,
                       100, 800);
    }
}

void Run(benchmark::State& state, bool mittellinie) {
    CSegmentObject satin;
    FillSatin(satin, mittellinie);
    int64_t stitches = 0;
    for (auto _ : state) {
        satin.SetCalculated(FALSE);
        benchmark::DoNotOptimize(satin.CalcStiche(nullptr, 1, CFloatVect()));
        stitches = satin.GetStichAnzahl();
    }
    state.counters["stitches"] = double(stitches);
}

void BM_SegmentObjectCalcStiche_Schienen300mm(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_SegmentObjectCalcStiche_Schienen300mm)->Unit(benchmark::kMillisecond);

void BM_SegmentObjectCalcStiche_Mittellinie300mm(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_SegmentObjectCalcStiche_Mittellinie300mm)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
