// Tie-in profiles of 10k, 100k and 1M points read from the program profile:
// the point lists are cut in one pass, so the time grows linearly with the
// points. Two profiles are read in turn, so that every read parses its
// lists (a profile read again unchanged reuses its points).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "parameters/VerstickProfil.h"
#include "platform/core/Profile.h"

namespace {

std::string BenchProfil() {
    const std::filesystem::path ordner =
        std::filesystem::temp_directory_path() / ("quillet_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    return (ordner / "verstick.ini").string();
}

void BM_VerstickProfilLesen(benchmark::State& state) {
    const int punkte = int(state.range(0));
    const std::string datei = BenchProfil();
    std::filesystem::remove(datei);
    SetProgramProfileName(datei.c_str());
    // Two different profiles, so that neither read finds the other's points.
    CVerstickPunktArray gespeichert;
    CVerstickPunktArray anders;
    for (int i = 0; i < punkte; ++i) {
        gespeichert.Add(CPoint(i % 600, (i * 7) % 500));
        anders.Add(CPoint((i + 1) % 600, (i * 3) % 500));
    }
    const CVerstickProfil erstes(false, 1);
    const CVerstickProfil zweites(false, 2);
    if (!erstes.Save(gespeichert) || !zweites.Save(anders)) {
        state.SkipWithError("the profile could not be written");
        return;
    }
    CVerstickPunktArray gelesen;
    bool umschalten = false;
    for (auto _ : state) {
        const CVerstickProfil& profil = umschalten ? zweites : erstes;
        umschalten = !umschalten;
        benchmark::DoNotOptimize(profil.LoadNormiert(gelesen));
        if (gelesen.GetSize() != punkte) {
            state.SkipWithError("points lost");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * punkte);
    SetProgramProfileName(nullptr);
    std::filesystem::remove_all(std::filesystem::path(datei).parent_path());
}
BENCHMARK(BM_VerstickProfilLesen)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
