// The INI form of stitch parameter sets on a template parameter file of 20
// text fields: 40 sections ("Punchpara", "PunchparaRand", then each with
// "-n"), both parts each, written into a new file and read back. For scale,
// one section written key by key, each key a rewrite of the file.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "parameters/ParaSatz.h"

namespace {

constexpr int kTextfelder = 20;

std::vector<std::string> TemplateSections() {
    std::vector<std::string> sections;
    for (int feld = 1; feld <= kTextfelder; ++feld) {
        // Built piece by piece: GCC 12 warns falsely (-Wrestrict) on
        // "literal" + std::string.
        std::string suffix;
        if (feld > 1) {
            suffix.append(1, '-').append(std::to_string(feld));
        }
        sections.push_back(std::string("Punchpara").append(suffix));
        sections.push_back(std::string("PunchparaRand").append(suffix));
    }
    return sections;
}

std::string BenchFile(const char* name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillet_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

CParaSatz FillSet() {
    CParaSatz set;
    set.SetDefaults(kElementFlaeche);
    set.m_MakroName = CString("Stern.mak");
    return set;
}

void BM_WriteTemplateFile(benchmark::State& state) {
    const std::vector<std::string> sections = TemplateSections();
    const std::string file = BenchFile("write.BPS");
    CParaSatz set = FillSet();
    for (auto _ : state) {
        std::filesystem::remove(file);
        for (const std::string& section : sections) {
            benchmark::DoNotOptimize(
                set.WriteIni(section.c_str(), file.c_str(), CParaSatz::kIniAlles));
        }
    }
    state.counters["sections"] = double(sections.size());
    std::filesystem::remove(file);
}
BENCHMARK(BM_WriteTemplateFile)->Unit(benchmark::kMillisecond);

void BM_ReadTemplateFile(benchmark::State& state) {
    const std::vector<std::string> sections = TemplateSections();
    const std::string file = BenchFile("read.BPS");
    CParaSatz set = FillSet();
    for (const std::string& section : sections) {
        set.WriteIni(section.c_str(), file.c_str(), CParaSatz::kIniAlles);
    }
    for (auto _ : state) {
        for (const std::string& section : sections) {
            CParaSatz back;
            benchmark::DoNotOptimize(
                back.ReadIni(section.c_str(), file.c_str(), CParaSatz::kIniAlles));
        }
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_ReadTemplateFile)->Unit(benchmark::kMillisecond);

// The last section of a full template file, written one key at a time.
void BM_WriteOneSectionKeyByKey(benchmark::State& state) {
    const std::vector<std::string> sections = TemplateSections();
    const std::string file = BenchFile("keys.BPS");
    CParaSatz set = FillSet();
    for (const std::string& section : sections) {
        set.WriteIni(section.c_str(), file.c_str(), CParaSatz::kIniAlles);
    }
    const std::vector<const char*> keys = {
        "StichGruppe",   "StichName", "Stichdichte", "Breite",   "MakroName",
        "UnterlegerArt", "FVReihe",   "RunLaenge",   "Swing[0]", "Shift[4]"};
    for (auto _ : state) {
        for (int repeat = 0; repeat < 10; ++repeat) {
            for (const char* key : keys) {
                benchmark::DoNotOptimize(set.WriteKeyString(key, "1"));
            }
        }
    }
    state.counters["keys"] = 100;
    std::filesystem::remove(file);
}
BENCHMARK(BM_WriteOneSectionKeyByKey)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
