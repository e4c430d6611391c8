// Running stitches through the export: a long main line, and a network of
// many short curves hanging on it (each join becomes a branch of the route).

#include <benchmark/benchmark.h>

#include "../tests/plenmora/running/RunningLines.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/exports/RunningExport.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/records/RunningStructs.h"
#include "plenmora/running/RunningPositions.h"

namespace {

using namespace running_lines;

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
// A curved line of about 1,675 mm with bends from wide to tight: most of its
// time goes into pulling stitch ends back until their chords keep to the
// curve.
BENCHMARK(BM_RunningBerechnen<FillBends>)
    ->Name("RunningBerechnen/bends_length")
    ->Arg(16750)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunningBerechnen<FillSpiral>)
    ->Name("RunningBerechnen/spiral_turns")
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunningBerechnen<FillNetwork>)
    ->Name("RunningBerechnen/network_edges")
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunningBerechnen<FillLongNetwork>)
    ->Name("RunningBerechnen/long_line_network")
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);

// The stitch ends alone along the curve of bends_length (3 mm stitches
// shortened to 1.5 mm): the walk to the first chord long enough and the
// pull-back of each end until its chord keeps to the curve, without the
// route and the emission around them.
void BM_StichPositionenBends(benchmark::State& state) {
    RunningStruct record;
    FillBends(record, int(state.range(0)));
    CSpline spline;
    if (spline.Create(record.m_Linie, 0, -1, -1) != 1) {
        state.SkipWithError("curve not built");
        return;
    }
    int64_t positions = 0;
    for (auto _ : state) {
        CSPArray out;
        CalcStichPositionen(spline, 30, 15, out, -1, -1, -1.0, -1.0, 1, false);
        positions = out.GetSize();
        benchmark::DoNotOptimize(positions);
    }
    state.counters["positions"] = double(positions);
}

BENCHMARK(BM_StichPositionenBends)
    ->Name("CalcStichPositionen/bends_length")
    ->Arg(16750)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
