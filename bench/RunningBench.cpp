// Running stitches through the export: a long main line, and a network of
// many short curves hanging on it (each join becomes a branch of the route).

#include <benchmark/benchmark.h>

#include <cmath>

#include "geometry/SFloatVectArray.h"
#include "plenmora/exports/RunningExport.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/records/RunningStructs.h"

namespace {

// A gently waving polyline of `count` points, 3 units apart.
void FillPolyline(RunningStruct& record, int count) {
    for (int i = 0; i < count; ++i) {
        const double x = 3.0 * i;
        record.m_Linie.Add(CSFloatVect(x, 40.0 * std::sin(x / 150.0), PointKind::Straight));
    }
    record.m_EndPunkt = CFloatVect(record.m_Linie.GetLast());
}

// A straight main line with `edges` / 2 side curves standing on it, each cut
// into two network pieces where it joins.
void FillNetwork(RunningStruct& record, int edges) {
    const int sides = edges / 2;
    const double length = 50.0 * (sides + 1);
    record.m_Linie.Add(CSFloatVect(0.0, 0.0, PointKind::Straight));
    record.m_Linie.Add(CSFloatVect(length, 0.0, PointKind::Straight));
    for (int i = 1; i <= sides; ++i) {
        auto* side = new CSFloatVectArray;
        const double x = 50.0 * i;
        side->Add(CSFloatVect(x, -60.0, PointKind::Straight));
        side->Add(CSFloatVect(x, 60.0, PointKind::Straight));
        record.m_WeitereKurven.AddTail(side);
    }
    record.m_EndPunkt = CFloatVect(length, 0.0);
}

// The waving main line of `count` points with eight small curves: four cross
// it, four lie beside it and join at their nearest approach.
void FillLongNetwork(RunningStruct& record, int count) {
    FillPolyline(record, count);
    constexpr int kSmallCurves = 8;
    const double length = 3.0 * (count - 1);
    for (int i = 0; i < kSmallCurves; ++i) {
        const double x = length * (i + 1) / (kSmallCurves + 1);
        const double y = 40.0 * std::sin(x / 150.0);
        const double offset = i % 2 == 0 ? -30.0 : 3000.0;
        auto* small = new CSFloatVectArray;
        for (int k = 0; k < 5; ++k) {
            small->Add(CSFloatVect(x + 10.0 * k, y + offset + 12.0 * k, PointKind::Straight));
        }
        record.m_WeitereKurven.AddTail(small);
    }
}

template <void (*Fill)(RunningStruct&, int)>
void BM_RunningBerechnen(benchmark::State& state) {
    const int size = int(state.range(0));
    int64_t stitches = 0;
    for (auto _ : state) {
        // The calculation consumes the record's curves: a fresh record per run.
        state.PauseTiming();
        ResetPlenmoraState();
        RunningStruct record;
        record.m_RunLaenge = 30;
        record.m_RunLaengeVerkuerzt = 15;
        Fill(record, size);
        CSFloatVectArray out;
        state.ResumeTiming();

        benchmark::DoNotOptimize(RunningBerechnen(record, out, 0));
        stitches = out.GetSize();
    }
    state.counters["stitches"] = double(stitches);
}

BENCHMARK(BM_RunningBerechnen<FillPolyline>)
    ->Name("RunningBerechnen/polyline")
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunningBerechnen<FillNetwork>)
    ->Name("RunningBerechnen/network_edges")
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunningBerechnen<FillLongNetwork>)
    ->Name("RunningBerechnen/long_line_network")
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
