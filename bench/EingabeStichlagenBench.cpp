// "Schnitte berechnen" then "Lagen berechnen" of a complex fill through the
// element input context, beside the same two calls of the punching library
// alone, on the figures the punching benchmarks share
// (tests/vaskort/VaskortFiguren.h): rect150x100_3holes and square300_16holes.
// The difference of the two is the context's share: copying the contours,
// carrying out the old cuts, rebuilding the fill from the results.

#include <benchmark/benchmark.h>

#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "model/EingabeKontext.h"
#include "model/outline/OutlineObject.h"
#include "vaskort/exports/VaskortExports.h"

#include "../tests/vaskort/VaskortFiguren.h"

namespace {

using namespace vaskort_test;

void KontextBench(benchmark::State& state, void (*figur)(Figur&)) {
    Figur f;
    figur(f);
    for (auto _ : state) {
        state.PauseTiming();
        COutlineObject fill;
        fill.GetAussenkurve().Copy(f.aussen);
        f.loecher.CopyTo(fill.GetLochkurven());
        fill.SetKonturenClosed(1);
        CEingabeKontext kontext;
        kontext.m_nStichModus = 0;
        kontext.m_pObject = &fill;
        state.ResumeTiming();
        BOOL changed = FALSE;
        benchmark::DoNotOptimize(kontext.SchnitteBerechnen(changed));
        benchmark::DoNotOptimize(kontext.LagenBerechnen());
        state.PauseTiming();
        kontext.m_pObject = nullptr;
        state.ResumeTiming();
    }
}

void BibliothekBench(benchmark::State& state, void (*figur)(Figur&)) {
    Figur f;
    figur(f);
    const Liste keine;
    for (auto _ : state) {
        CSFloatVectArray aussen;
        Liste konturen;
        ErrorVaskort fehler;
        benchmark::DoNotOptimize(SchnitteBerechnen(f.aussen, keine, f.loecher,
                                                   COutlineObject::GetSchnittMindestabstand(), true,
                                                   false, aussen, konturen, &fehler));
        CListeKonturenMitLagen lagen;
        Liste mittelLinien;
        StichlagenBerechnen(aussen, konturen, nullptr, false, COutlineObject::GetSchnittParameter3(),
                            lagen, mittelLinien, &fehler);
        benchmark::DoNotOptimize(lagen.GetCount());
    }
}

}  // namespace

BENCHMARK_CAPTURE(KontextBench, rect150x100_3holes, Rect150x100Holes3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BibliothekBench, rect150x100_3holes, Rect150x100Holes3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KontextBench, square300_16holes, Square300Holes16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BibliothekBench, square300_16holes, Square300Holes16)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
