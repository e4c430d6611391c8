// The outline fill's preparation on the two plates of the fill fixtures
// (150 x 100 mm with three holes, 300 x 300 mm with 16 holes; density 500,
// rows at 30 degrees): contour set-up and checks, and the straight scan rows
// with their numbered crossings; curved rows between two direction lines.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "../tests/plenmora/outline/OutlineFixtures.h"
#include "plenmora/scanrows/HashList.h"

namespace {

using namespace outline_fixtures;

void Platte(Outlinestruct& record, int64_t shape) {
    if (shape == 0) {
        Platte150x100(record);
    } else {
        Platte300x300(record);
    }
}

// A fresh copy of prototype loaded into parameter: the set-up edits the
// record's contours.
void Laden(const Outlinestruct& prototype, Outlinestruct& record, COutlineParameter& parameter) {
    record = prototype;
    parameter.LoadOutline(record);
}

const char* Name(int64_t shape) {
    return shape == 0 ? "150 x 100 mm, 3 holes" : "300 x 300 mm, 16 holes";
}

// range(0): the plate.
void BM_KonturenVorbereiten(benchmark::State& state) {
    Outlinestruct prototype;
    Platte(prototype, state.range(0));
    int64_t curves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Outlinestruct record;
        COutlineParameter parameter;
        Laden(prototype, record, parameter);
        state.ResumeTiming();
        benchmark::DoNotOptimize(BereiteKonturenVor(parameter));
        curves = parameter.m_Kurven.GetCount();
    }
    state.counters["curves"] = double(curves);
    state.SetLabel(Name(state.range(0)));
}

// Times CalcZeilen on fresh copies of prototype, counting rows and crossings.
void Zeilen(benchmark::State& state, const Outlinestruct& prototype, const char* label) {
    int64_t rowCount = 0;
    int64_t crossings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Outlinestruct record;
        COutlineParameter parameter;
        Laden(prototype, record, parameter);
        BereiteKonturenVor(parameter);
        CHashList rows;
        state.ResumeTiming();
        benchmark::DoNotOptimize(parameter.CalcZeilen(rows, &parameter.m_Kurven));
        state.PauseTiming();
        rowCount = rows.GetCount();
        crossings = 0;
        for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
            crossings += rows.GetNext(pos)->GetElementCount();
        }
        rows.DeleteAll();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rowCount);
    state.counters["crossings"] = double(crossings);
    state.SetLabel(label);
}

void BM_GeradeZeilen(benchmark::State& state) {
    Outlinestruct prototype;
    Platte(prototype, state.range(0));
    Zeilen(state, prototype, Name(state.range(0)));
}

// Curved rows between two direction lines over the 150 x 100 mm plate,
// the lines' preparation included.
void BM_KurvenZeilen(benchmark::State& state) {
    Outlinestruct prototype;
    Platte150x100ZweiLagelinien(prototype);
    Zeilen(state, prototype, "150 x 100 mm, two direction lines");
}

}  // namespace

BENCHMARK(BM_KurvenZeilen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KonturenVorbereiten)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeradeZeilen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
