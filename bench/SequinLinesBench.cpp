// The sequin engine's line geometry on a 1000 mm wave of 2000 points (four
// periods, 20 mm high): computing its pieces, the circle crossings and the
// nearest point that the placement asks for sequin after sequin, and the
// parallel line of the E and V stitches.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "../tests/plenmora/sequins/SequinFixtures.h"
#include "plenmora/sequins/KreisSchnitt.h"
#include "plenmora/sequins/LinienStuecke.h"
#include "plenmora/sequins/ParallelPfad.h"
#include "plenmora/sequins/PfadSchnitt.h"

namespace {

using namespace Pailletten;

// The wave loaded with its module box set and its pieces computed.
std::unique_ptr<LinienPfad> Welle() {
    return sequin_test::GeladeneWelle(2000);
}

void BM_SplineBerechnen(benchmark::State& state) {
    const auto pfad = Welle();
    for (auto _ : state) {
        pfad->koeffGueltig = 0;
        SplineBerechnen(*pfad, 0, pfad->letzterPunkt);
        benchmark::DoNotOptimize(pfad->koeffX[1000][3]);
    }
    state.SetItemsProcessed(state.iterations() * pfad->letzterPunkt);
}
BENCHMARK(BM_SplineBerechnen);

// A 6 mm circle around every 20th point, as the placement steps along.
void BM_PfadKreisSchnitt(benchmark::State& state) {
    const auto pfad = Welle();
    int64_t kreise = 0;
    int64_t treffer = 0;
    for (auto _ : state) {
        for (int i = 20; i < pfad->letzterPunkt - 20; i += 20) {
            SchnittKnoten* liste = nullptr;
            PfadKreisSchnitt(*pfad, int16_t(i - 20), int16_t(i + 20), pfad->Punkt(i), 60.0, liste);
            for (const SchnittKnoten* k = liste; k != nullptr; k = k->naechster) {
                ++treffer;
            }
            SchnittListeFreigeben(liste);
            ++kreise;
        }
    }
    state.SetItemsProcessed(kreise);
    state.counters["crossings per circle"] = double(treffer) / double(kreise);
}
BENCHMARK(BM_PfadKreisSchnitt);

// The nearest point of the whole wave to points beside it.
void BM_NaechsterPunkt(benchmark::State& state) {
    const auto pfad = Welle();
    int64_t abfragen = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            SchnittListe liste;
            NaechsterPunkt(*pfad, 0, int16_t(pfad->letzterPunkt - 1), {1000.0 * i + 333.0, 150.0},
                           liste);
            benchmark::DoNotOptimize(liste.punkte[1]);
            ++abfragen;
        }
    }
    state.SetItemsProcessed(abfragen);
}
BENCHMARK(BM_NaechsterPunkt);

// The V stitch's parallel at 2.1 mm.
void BM_ParallelPfadBilden(benchmark::State& state) {
    const auto welle = Welle();
    const auto kontext = NeuerPaillettenKontext();
    kontext->stichart = int32_t(Stichart::VStich);
    kontext->ueberstechwert = 6;
    kontext->lochAbstand = 15;
    for (auto _ : state) {
        PfadKopieren(*welle, kontext->pfad);
        PfadKopieren(*welle, kontext->pfadKopie);
        kontext->seite = 1;
        ParallelPfadBilden(*kontext);
        benchmark::DoNotOptimize(kontext->pfad.letzterPunkt);
    }
    state.counters["points"] = kontext->pfad.letzterPunkt + 1;
}
BENCHMARK(BM_ParallelPfadBilden);

}  // namespace

BENCHMARK_MAIN();
