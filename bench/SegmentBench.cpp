// Satin segments through the export: a 300 mm satin 8 mm wide on sine rails
// with its underlay courses, and a 1000 mm satin path of that section as one
// piece and through the pieces path.

#include <benchmark/benchmark.h>

#include <cmath>

#include "geometry/SFloatVectArray.h"
#include "plenmora/exports/SegmentExport.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/records/FillStructs.h"

namespace {

constexpr double kBreite = 80.0;  // 8 mm in design units

// Rails kBreite apart either side of a sine centre line `length` long, a
// cross line every `step`, density 800.
void FillSatin(SegmentStruct& record, double length, double step) {
    const int n = int(std::lround(length / step));
    for (int i = 0; i <= n; ++i) {
        const double x = 10.0 + i * step;
        const double y = 200.0 * std::sin(x / 600.0);
        const double slope = 200.0 / 600.0 * std::cos(x / 600.0);
        const double norm = std::sqrt(1.0 + slope * slope);
        const double nx = -slope / norm * kBreite / 2;
        const double ny = 1.0 / norm * kBreite / 2;
        record.m_Schiene1.Add(CSFloatVect(x - nx, y - ny, 0));
        record.m_Schiene2.Add(CSFloatVect(x + nx, y + ny, 0));
        record.m_DichteProSegment.SetAtGrow(record.m_DichteProSegment.GetSize(), 800);
        record.m_VerkuerzungProSegment.SetAtGrow(record.m_VerkuerzungProSegment.GetSize(), 0);
    }
    record.m_EndPunkt = CFloatVect(record.m_Schiene1.GetLast());
}

void Run(benchmark::State& state, SegmentStruct& record) {
    int64_t stitches = 0;
    for (auto _ : state) {
        ResetPlenmoraState();
        CSFloatVectArray out;
        benchmark::DoNotOptimize(SegmentBerechnen(record, out, 0));
        stitches = out.GetSize();
    }
    state.counters["stitches"] = double(stitches);
}

void BM_SegmentBerechnen_Satin300mmUnderlay(benchmark::State& state) {
    SegmentStruct record;
    FillSatin(record, 3000.0, 10.0);
    record.m_UnterlegerArt = 0x8 | 0x4 | 0x1;
    Run(state, record);
}
BENCHMARK(BM_SegmentBerechnen_Satin300mmUnderlay)->Unit(benchmark::kMillisecond);

void BM_SegmentBerechnen_Path1000mm(benchmark::State& state) {
    SegmentStruct record;
    FillSatin(record, 10000.0, 20.0);
    record.m_SegmentOption = state.range(0);
    Run(state, record);
}
BENCHMARK(BM_SegmentBerechnen_Path1000mm)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
