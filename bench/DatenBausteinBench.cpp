// The data block's stitch output over a large block and the entry and exit
// join between two large complex fills.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "geometry/SFloatVectArray.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"

namespace {

// Times two operations on data blocks filled with synthetic objects. The first collects the
// stitches of many small objects from one block into an array; the second joins a block holding
// one circular fill to a previous block holding another. The append benchmark reuses its block,
// while the join builds a new pair for each iteration.
constexpr int kObjekte = 500;
constexpr int kStiche = 200000;
constexpr int kKonturPunkte = 2000;

void BM_DatenBausteinAppendStitches(benchmark::State& state) {
    CDatenBaustein block;
    // 200000 / 500 gives 400 stitches per object. The division must leave no remainder, or the
    // item count reported from kStiche would be too high.
    const int jeObjekt = kStiche / kObjekte;
    for (int k = 0; k < kObjekte; ++k) {
        auto* object = new CStichObject();
        object->SetStartpunkt(CFloatVect(float(k * 40), 0));
        for (int i = 0; i < jeObjekt; ++i) {
            object->GetStiche().Add(CSFloatVect(float(i % 40), float((i * 7) % 30), 0));
        }
        block.GetDataList()->AddTail(object);
    }
    for (auto _ : state) {
        // A new array per iteration keeps the output from growing across iterations.
        CSFloatVectArray out;
        block.AppendStitches(out);
        benchmark::DoNotOptimize(out.GetSize());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kStiche);
}
BENCHMARK(BM_DatenBausteinAppendStitches)->Unit(benchmark::kMillisecond);

COutlineObject* Kreisflaeche(CFloatVect mitte, double radius) {
    auto* fill = new COutlineObject();
    CSFloatVectArray* kontur = fill->GetKontur(0, 0, 0, 0, 0);
    for (int i = 0; i <= kKonturPunkte; ++i) {
        // The modulo closes the contour exactly: i = 2000 gives angle 0 again, so the last of the
        // 2001 points equals the first without rounding error.
        const double w = 2.0 * M_PI * (i % kKonturPunkte) / kKonturPunkte;
        kontur->Add(CSFloatVect(mitte.x + radius * std::cos(w), mitte.y + radius * std::sin(w),
                                PointKind::Straight));
    }
    return fill;
}

void BM_DatenBausteinJoinWithPrevious(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        CDatenBaustein vorher;
        CDatenBaustein block;
        vorher.GetDataList()->AddTail(Kreisflaeche(CFloatVect(0, 0), 500.0));
        // With radius 500 and centres 1100 apart, the circles leave a gap of 100, from x = 500 to
        // x = 600.
        block.GetDataList()->AddTail(Kreisflaeche(CFloatVect(1100, 0), 500.0));
        vorher.SetConnectionsEnabled(true);
        block.SetConnectionsEnabled(true);
        state.ResumeTiming();
        benchmark::DoNotOptimize(block.JoinWithPrevious(&vorher, CFloatVect(0, 0), false));
    }
}
BENCHMARK(BM_DatenBausteinJoinWithPrevious)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
