// The colour-gradient export FarbVerlaufsGebietBerechnen over all areas of a
// gradient, in a fixed order (left to right, each marked done after its
// call): the 150 x 100 mm plate with 3 holes cut into 3 areas and the
// 300 x 300 mm plate with 16 holes cut into 4, by vertical interlock zones
// between the holes; 0.25 mm rows at 30 degrees, 3 mm stitches. Every run
// gets a fresh record, made untimed.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "../tests/plenmora/gradientareas/ZweiGebieteZone.h"
#include "plenmora/exports/FarbVerlaufsGebietExport.h"
#include "plenmora/parameters/PlenmoraState.h"

namespace {

std::unique_ptr<OutlineFarbverlaufStruct> Record(bool gross) {
    auto record = std::make_unique<OutlineFarbverlaufStruct>();
    if (gross) {
        outline_fixtures::Platte300x300(*record);
        zwei_gebiete::Streifen(*record, 3000, 3000, {900.0, 1500.0, 2100.0});
    } else {
        outline_fixtures::Platte150x100(*record);
        zwei_gebiete::Streifen(*record, 1500, 1000, {670.0, 1270.0});
    }
    return record;
}

void FarbVerlauf(benchmark::State& state, bool gross) {
    int64_t stitches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetPlenmoraState();
        auto record = Record(gross);
        std::vector<CFarbVerlaufsGebiet*> areas;
        for (POSITION pos = record->m_Gebiete.GetHeadPosition(); pos != nullptr;) {
            areas.push_back(record->m_Gebiete.GetNext(pos));
        }
        stitches = 0;
        state.ResumeTiming();
        for (CFarbVerlaufsGebiet* area : areas) {
            record->m_AktuellesGebiet = area->m_nId;
            CSFloatVectArray out;
            const int result = FarbVerlaufsGebietBerechnen(*record, 0, out);
            state.PauseTiming();
            if (result == 0) {
                state.SkipWithError("an area failed");
                break;
            }
            area->m_bFertig = 1;
            record->m_VorherigesGebiet = area->m_nId;
            stitches += out.GetSize();
            state.ResumeTiming();
        }
    }
    state.counters["stitches"] = double(stitches);
}

void BM_FarbVerlaufsGebietBerechnen_Platte150x100_3Gebiete(benchmark::State& state) {
    FarbVerlauf(state, false);
}
void BM_FarbVerlaufsGebietBerechnen_Platte300x300_4Gebiete(benchmark::State& state) {
    FarbVerlauf(state, true);
}

}  // namespace

BENCHMARK(BM_FarbVerlaufsGebietBerechnen_Platte150x100_3Gebiete)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FarbVerlaufsGebietBerechnen_Platte300x300_4Gebiete)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
