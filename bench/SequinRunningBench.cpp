// Running lines with sequins through the running export: 1000 mm lines
// (straight; a wave of 2000 points; a zigzag turning every 10 mm) in the
// 2-point row with "Abstand" 0 and 20, "Ohne Rest" and "Ecke anfahren" on;
// and the E stitch with its hole centred on the wave.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "../tests/plenmora/sequins/SequinFixtures.h"
#include "plenmora/exports/RunningExport.h"
#include "plenmora/records/RunningStructs.h"

namespace {

enum Linie : int64_t { Gerade = 0, Welle = 1, Zickzack = 2 };

void Ecke(CSFloatVectArray& linie, double x, double y) {
    linie.Add(CSFloatVect(x, y, PointKind::Straight | PointKind::Corner));
}

// Size 66 x 66, inner 20 x 20, overstitch 6, running stitches 3 mm at most
// and 1 mm at least.
void Datensatz(RunningStruct& r, Linie form, int16_t abstand, int16_t stichart) {
    r.m_PaillettenModus = 1;
    r.m_PaillettenOptionen[0] = 1;  // "Ohne Rest"
    r.m_PaillettenOptionen[1] = 1;  // "Ecke anfahren"
    r.m_PaillettenWert1 = 1;
    const int16_t werte[10] = {1, stichart, abstand, 6, 30, 10, 30, 120, 0, 0};
    for (int i = 0; i < 10; ++i) {
        r.m_PaillettenWerte[i] = werte[i];
    }
    r.m_PaillettenGroesseAussen[0] = 66;
    r.m_PaillettenGroesseAussen[1] = 66;
    r.m_PaillettenGroesseInnen[0] = 20;
    r.m_PaillettenGroesseInnen[1] = 20;
    r.m_PaillettenLochAbstand = 5;
    switch (form) {
        case Gerade:
            Ecke(r.m_Linie, 0.0, 0.0);
            Ecke(r.m_Linie, 10000.0, 0.0);
            break;
        case Welle:
            sequin_test::Welle(r.m_Linie, 2000);
            break;
        case Zickzack:
            for (int i = 0; i <= 1000; ++i) {
                Ecke(r.m_Linie, 10.0 * i, i % 2 == 0 ? 0.0 : 100.0);
            }
            break;
    }
    const CSFloatVect ende = r.m_Linie.GetAt(r.m_Linie.GetSize() - 1);
    r.m_EndPunkt = CFloatVect(ende.x, ende.y);
}

void Berechnen(benchmark::State& state, int16_t stichart, uint8_t lochZentrisch) {
    RunningStruct r;
    Datensatz(r, Linie(state.range(0)), int16_t(state.range(1)), stichart);
    r.m_PaillettenLochZentrisch = lochZentrisch;
    int64_t punkte = 0;
    for (auto _ : state) {
        CSFloatVectArray out;
        benchmark::DoNotOptimize(RunningBerechnen(r, out, 0));
        punkte = out.GetSize();
    }
    state.counters["stitches"] = double(punkte);
}

void BM_RunningBerechnenPailletten(benchmark::State& state) {
    Berechnen(state, 1, 0);
}
BENCHMARK(BM_RunningBerechnenPailletten)
    ->ArgsProduct({{Gerade, Welle, Zickzack}, {0, 20}})
    ->Unit(benchmark::kMillisecond);

void BM_RunningBerechnenEStichLochZentrisch(benchmark::State& state) {
    Berechnen(state, 5, 1);
}
BENCHMARK(BM_RunningBerechnenEStichLochZentrisch)
    ->Args({Welle, 20})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
