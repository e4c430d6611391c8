// The design display object on the benchmark design square300_16holes
// (about 155,000 stitches): opening, measuring under 200 % and 30 degrees, a
// whole record delivery in calls of 512 records, opening and delivering
// together, and the statistics.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "KalvoBenchMuster.h"
#include "kalvo/Kalvo.h"
#include "kalvo/frame/KalvoApp.h"
#include "platform/core/File.h"

namespace {

// The design, written once into a folder of its own.
const std::string& MusterPfad() {
    static const std::string pfad = [] {
        const auto ordner = std::filesystem::temp_directory_path() /
                            ("quillet_kalvo_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(ordner);
        KalvoApp().SetOrdner(ordner.string().c_str());
        int stiche = 0;
        const muster_datei::Bytes bytes = kalvo_bench::Square300Holes16(&stiche);
        std::printf("square300_16holes: %d stitches, %zu records\n", stiche, bytes.size() / 4);
        const std::string datei = (ordner / "square300_16holes.NC").string();
        muster_datei::SchreibeDatei(datei, bytes);
        return datei;
    }();
    return pfad;
}

void BM_MusterDarstOeffnen(benchmark::State& state) {
    const std::string& pfad = MusterPfad();
    for (auto _ : state) {
        CMusterDarst darst(nullptr, pfad.c_str(), 1, 0, 16000);
        benchmark::DoNotOptimize(darst.GetKopfG());
    }
}
BENCHMARK(BM_MusterDarstOeffnen)->Unit(benchmark::kMicrosecond);

void BM_SetFaktoren(benchmark::State& state) {
    CMusterDarst darst(nullptr, MusterPfad().c_str(), 1, 0, 16000);
    for (auto _ : state) {
        darst.SetFaktoren(200, 200, 30, 0x0105);
        benchmark::DoNotOptimize(darst.GetMusterRect());
    }
}
BENCHMARK(BM_SetFaktoren)->Unit(benchmark::kMillisecond);

void BM_GetDataLieferung(benchmark::State& state) {
    CMusterDarst darst(nullptr, MusterPfad().c_str(), 1, 0, 16000);
    darst.SetFaktoren(200, 200, 30, 0x8105);
    std::vector<BYTE> puffer(4 * 512);
    int64_t saetze = 0;
    for (auto _ : state) {
        darst.GetDataInit();
        for (int n; (n = darst.GetData(puffer.data(), 512)) > 0;) {
            saetze += n;
        }
    }
    state.counters["records"] = benchmark::Counter(double(saetze), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GetDataLieferung)->Unit(benchmark::kMillisecond);

// What a viewer does with a design it is handed: open it and take all its
// records in calls of 512.
void BM_OeffnenUndLiefern(benchmark::State& state) {
    const std::string& pfad = MusterPfad();
    std::vector<BYTE> puffer(4 * 512);
    int64_t saetze = 0;
    const long long vorher = CFile::GetOpenCount();
    for (auto _ : state) {
        CMusterDarst darst(nullptr, pfad.c_str(), 1, 0, 16000);
        darst.GetDataInit();
        for (int n; (n = darst.GetData(puffer.data(), 512)) > 0;) {
            saetze += n;
        }
    }
    state.counters["records"] = benchmark::Counter(double(saetze), benchmark::Counter::kIsRate);
    state.counters["file_opens"] = benchmark::Counter(double(CFile::GetOpenCount() - vorher),
                                                      benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OeffnenUndLiefern)->Unit(benchmark::kMillisecond);

void BM_CalcStatistik(benchmark::State& state) {
    CMusterDarst darst(nullptr, MusterPfad().c_str(), 1, 0, 16000);
    STAT_AUSWAHL auswahl{};
    auswahl.laengsterStich = 127;
    for (int k = 0; k < 4; ++k) {
        auswahl.klasseMin[k] = int16_t(10 * k);
        auswahl.klasseMax[k] = int16_t(10 * k + 9);
    }
    STATISTIK statistik{};
    statistik.groesse = sizeof(STATISTIK);
    for (auto _ : state) {
        benchmark::DoNotOptimize(darst.Calc_Statistik(&auswahl, &statistik, nullptr, nullptr));
    }
    state.counters["stitches"] = double(statistik.sticheProNadel[0] + statistik.sticheProNadel[1] +
                                        statistik.sticheProNadel[2] + statistik.sticheProNadel[3]);
}
BENCHMARK(BM_CalcStatistik)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
