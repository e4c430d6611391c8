// Running stitches through the export: a long main line, and a network of
// many short curves hanging on it (each join becomes a branch of the route).

#include <benchmark/benchmark.h>

#include "../tests/plenmora/running/RunningLines.h"
#include "geometry/SFloatVectArray.h"
#include "plenmora/exports/RunningExport.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/records/RunningStructs.h"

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

}  // namespace

BENCHMARK_MAIN();
