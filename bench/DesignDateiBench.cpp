// The design file: saving and opening a design of 500 raw-stitch blocks with
// 157,000 stitches in all, in memory (the file system's share is not the
// file layout's).

#include <benchmark/benchmark.h>

#include <vector>

#include "document/EditDoc.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"

namespace {

constexpr int kBloecke = 500;
constexpr int kStiche = 157000;
constexpr int kSticheJeBlock = kStiche / kBloecke;

CDatenBaustein* Rohstichblock(int nummer) {
    auto* object = new CStichObject(kObjektStich);
    object->SetStartpunkt(CFloatVect(0, 0));
    for (int i = 0; i < kSticheJeBlock; ++i) {
        object->GetStiche().Add(CSFloatVect(float((i * 37) % 400), float((i * 53) % 60), 0));
    }
    object->UpdateExtent(0);
    auto* block = new CDatenBaustein(
        object, CFloatVect(float((nummer % 25) * 450), float((nummer / 25) * 80)));
    block->RecalcExtents();
    block->SetNumber(short(nummer));
    return block;
}

void BaueMuster(CEdit_Doc& doc) {
    for (int i = 0; i < kBloecke; ++i) {
        doc.GetBausteine().AddTail(Rohstichblock(i));
    }
    doc.BaueStichfolgeNeu();
}

void BM_DesignDateiSpeichern(benchmark::State& state) {
    CEdit_Doc doc;
    BaueMuster(doc);
    std::vector<BYTE> bytes;
    for (auto _ : state) {
        benchmark::DoNotOptimize(doc.SchreibeDesignBytes(bytes));
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_DesignDateiSpeichern)->Unit(benchmark::kMillisecond);

void BM_DesignDateiOeffnen(benchmark::State& state) {
    std::vector<BYTE> bytes;
    {
        CEdit_Doc doc;
        BaueMuster(doc);
        doc.SchreibeDesignBytes(bytes);
    }
    for (auto _ : state) {
        CEdit_Doc doc;
        benchmark::DoNotOptimize(doc.LeseDesignBytes(bytes));
        doc.BaueStichfolgeNeu();
    }
}
BENCHMARK(BM_DesignDateiOeffnen)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
