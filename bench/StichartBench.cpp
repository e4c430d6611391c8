// The stitch-type library on a program profile of 20 area groups with 99
// types each: listing one group with its parameter strings, and loading the
// 99th type of a group into a set (the search walks all 99 names first).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "parameters/ParaSatz.h"
#include "parameters/StichartBibliothek.h"
#include "platform/core/Profile.h"

namespace {

// Both benchmarks ask for "Gruppe10", so this must stay at 10 or more for that section to exist.
constexpr int kGruppen = 20;

// Writes the profile once per process and installs it.
void Profil() {
    // The static initialiser runs on the first call only. Later calls, from the other benchmark or
    // from the library repeating a benchmark to settle its iteration count, find the profile in
    // place and skip the writing.
    static const bool ready = [] {
        // The process id in the folder name keeps benchmark processes running side by side from
        // writing the same profile.
        const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                             ("quillet_bench_stichart_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        const std::string file = (folder / "VezEzerevu8.ini").string();
        // A file left by an earlier process with the same id is dropped first; a missing file is
        // no error here.
        std::filesystem::remove(file);
        CParaSatz set;
        set.SetDefaults(kElementFlaeche);
        // One set of default strings serves every slot, so the types differ in name only.
        const CParaSatz::StichartStrings strings = set.BuildStichartStrings(kElementFlaeche);
        for (int gruppe = 1; gruppe <= kGruppen; ++gruppe) {
            std::vector<std::pair<std::string, std::string>> entries;
            entries.emplace_back("Anzahl", std::to_string(kStichartSlotsMax));
            for (int slot = 1; slot <= kStichartSlotsMax; ++slot) {
                entries.emplace_back(std::string(StichartIndexKey(slot, "Name")),
                                     "Typ" + std::to_string(slot));
                // keys[k] names strings[k], so this list needs at least as many names as there are
                // strings. Empty strings get no entry.
                const char* keys[] = {"Para", "Para2", "Para3", "Para4", "Para5"};
                for (size_t k = 0; k < strings.size(); ++k) {
                    if (!strings[k].IsEmpty()) {
                        entries.emplace_back(std::string(StichartIndexKey(slot, keys[k])),
                                             std::string(strings[k]));
                    }
                }
            }
            // The element suffix is part of the section name: group 10 is written as
            // "Gruppe10Flaechen", while the benchmarks pass "Gruppe10" and kElementFlaeche
            // separately.
            const std::string section = "Gruppe" + std::to_string(gruppe) + "Flaechen";
            WritePrivateProfileEntries(section.c_str(), entries, file.c_str());
        }
        SetProgramProfileName(file.c_str());
        return true;
    }();
    benchmark::DoNotOptimize(ready);
}

void BM_LoadStichartListe(benchmark::State& state) {
    Profil();
    CStringList names;
    CStringList parameters;
    for (auto _ : state) {
        LoadStichartListe(names, "Gruppe10", kElementFlaeche, &parameters, nullptr);
        benchmark::DoNotOptimize(names.GetCount());
    }
}
BENCHMARK(BM_LoadStichartListe)->Unit(benchmark::kMillisecond);

void BM_LoadStichartLastType(benchmark::State& state) {
    Profil();
    CParaSatz set;
    set.m_StichGruppe = CString("Gruppe10");
    // The last slot's name, tied to kStichartSlotsMax being 99; with another limit this would no
    // longer be the longest search.
    set.m_StichName = CString("Typ99");
    for (auto _ : state) {
        set.LoadStichart(kElementFlaeche);
        benchmark::DoNotOptimize(set.m_Stichdichte.Get());
    }
}
BENCHMARK(BM_LoadStichartLastType)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
