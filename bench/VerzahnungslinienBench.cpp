// The automatic interlock lines of a complex fill: the 300 x 300 mm outer
// contour with a base line through its middle at 30 degrees, regenerated
// with the default band widths (COutlineObject::BerechneAutoVerzahnungslinien).

#include <benchmark/benchmark.h>

#include <cmath>

#include "model/outline/OutlineObject.h"

namespace {

void Fuelle(COutlineObject& fill) {
    CSFloatVectArray& aussen = fill.GetAussenkurve();
    aussen.Add(CSFloatVect(0, 0, PointKind::Straight));
    aussen.Add(CSFloatVect(3000, 0, PointKind::Straight));
    aussen.Add(CSFloatVect(3000, 3000, PointKind::Straight));
    aussen.Add(CSFloatVect(0, 3000, PointKind::Straight));
    aussen.Add(CSFloatVect(0, 0, PointKind::Straight));
    const double w = 30.0 * M_PI / 180.0;
    const CFloatVect mitte(1500, 1500);
    const CFloatVect halb(1000 * std::cos(w), 1000 * std::sin(w));
    auto* basis = new CSFloatVectArray();
    basis->Add(CSFloatVect(mitte - halb, PointKind::Straight));
    basis->Add(CSFloatVect(mitte + halb, PointKind::Straight));
    auto* gruppe = new CSFloatVectArrayList();
    gruppe->AddTail(basis);
    fill.GetVerzahnungslinien().AddTail(gruppe);
    fill.SetVerzahnungsAutomatik(0, 20.0, 10.0);
}

void BM_BerechneAutoVerzahnungslinien(benchmark::State& state) {
    COutlineObject fill;
    Fuelle(fill);
    for (auto _ : state) {
        benchmark::DoNotOptimize(fill.BerechneAutoVerzahnungslinien());
    }
    state.counters["lines"] = fill.GetVerzahnungslinienAnzahl();
}
BENCHMARK(BM_BerechneAutoVerzahnungslinien)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
