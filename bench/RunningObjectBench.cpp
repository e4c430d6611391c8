// The running object's share of a calculation over the stitch library: the
// record built from a 10,000-point line, the library call and the follow-ups;
// and the tie-off at trims over a long stitch list.

#include <benchmark/benchmark.h>

#include <cmath>

#include "model/running/RunningObject.h"

namespace {

// The running object with a gently waving main line of `count` points.
void FillLine(CRunningObject& run, int count) {
    CSFloatVectArray linie;
    linie.SetSize(0, count);
    for (int i = 0; i < count; ++i) {
        const double x = 3.0 * i;
        linie.Add(CSFloatVect(x, 40.0 * std::sin(x / 150.0), 0x0001));
    }
    run.SetKurven(linie, nullptr);
}

void BM_RunningCalcStiche(benchmark::State& state) {
    CRunningObject run;
    FillLine(run, int(state.range(0)));
    for (auto _ : state) {
        run.SetCalculated(FALSE);
        benchmark::DoNotOptimize(run.CalcStiche(nullptr, 0, CFloatVect(0, 0)));
    }
    state.counters["stitches"] = run.GetStichAnzahl();
}
BENCHMARK(BM_RunningCalcStiche)->Arg(10000)->Unit(benchmark::kMillisecond);

// A calculated object whose stitches carry `trims` trims, every other one
// before a move long enough to keep it.
class VerstickObjekt : public CRunningObject {
public:
    VerstickObjekt(int count, int trims) {
        m_Stiche.SetSize(0, count);
        float x = 0;
        const int every = count / trims;
        for (int i = 0; i < count; ++i) {
            const bool trim = i > 0 && i % every == 0;
            x += trim ? ((i / every) % 2 == 0 ? 80.0f : 30.0f) : 4.0f;
            m_Stiche.Add(CSFloatVect(x, float((i % 7) * 2), trim ? 0x0800 : 0));
        }
        UpdateFunktionsAnzahl();
    }
};

void BM_ApplyVerstickGrenzen(benchmark::State& state) {
    const VerstickObjekt source(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        VerstickObjekt object(0, 1);
        object.CopyFrom(&source);
        object.SetVerstickenFaellig(1);
        state.ResumeTiming();
        object.ApplyVerstickGrenzen(20, 40);
        benchmark::DoNotOptimize(object.GetStichAnzahl());
    }
}
BENCHMARK(BM_ApplyVerstickGrenzen)->Args({157000, 1000})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
