// The block list's calculation pass over a design of many raw-stitch blocks,
// with gaps that join, tie off and trim in turn.

#include <benchmark/benchmark.h>

#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"

namespace {

constexpr int kBloecke = 500;
constexpr int kStiche = 60;
// Gaps between consecutive blocks: joined, tied off, trimmed.
constexpr float kLuecken[] = {3.0f, 50.0f, 200.0f};

CDatenBaustein* Rohstichblock(float x) {
    auto* block = new CDatenBaustein();
    auto* object = new CStichObject();
    object->SetStartpunkt(CFloatVect(0, 0));
    for (int i = 0; i < kStiche; ++i) {
        object->GetStiche().Add(CSFloatVect(float(i), float((i * 7) % 30), 0));
    }
    object->SetModeBits(1);
    object->UpdateExtent(0);
    block->GetDataList()->AddTail(object);
    block->SetOrigin(CFloatVect(x, 0));
    block->SetConnectionsEnabled(true);
    return block;
}

void BM_BausteinListCalcStitches(benchmark::State& state) {
    CBausteinList list;
    float x = 0;
    for (int i = 0; i < kBloecke; ++i) {
        list.AddTail(Rohstichblock(x));
        x += float(kStiche) + kLuecken[i % 3];
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.CalcStitches(0, nullptr, nullptr));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kBloecke);
    list.DeleteAll();
}
BENCHMARK(BM_BausteinListCalcStitches)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
