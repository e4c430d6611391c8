// The design file: saving and opening a design of 50 (and of 500) raw-stitch
// blocks with 157,000 stitches in all, in memory (the file system's share is
// not the file layout's), and writing that design as a machine stitch file.

#include <benchmark/benchmark.h>

#include <vector>

#include "document/EditDoc.h"
#include "document/maschinendatei/MaschinenDatei.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/stichdaten/DatenArray.h"
#include "platform/core/File.h"

namespace {

constexpr int kStiche = 157000;

CDatenBaustein* Rohstichblock(int nummer, int stiche) {
    auto* object = new CStichObject(kObjektStich);
    object->SetStartpunkt(CFloatVect(0, 0));
    for (int i = 0; i < stiche; ++i) {
        object->GetStiche().Add(CSFloatVect(float((i * 37) % 400), float((i * 53) % 60), 0));
    }
    object->UpdateExtent(0);
    auto* block = new CDatenBaustein(
        object, CFloatVect(float((nummer % 25) * 450), float((nummer / 25) * 80)));
    block->RecalcExtents();
    block->SetNumber(short(nummer));
    return block;
}

void BaueMuster(CEdit_Doc& doc, int bloecke) {
    for (int i = 0; i < bloecke; ++i) {
        doc.GetBausteine().AddTail(Rohstichblock(i, kStiche / bloecke));
    }
    doc.BaueStichfolgeNeu();
}

void BM_DesignDateiSpeichern(benchmark::State& state) {
    CEdit_Doc doc;
    BaueMuster(doc, int(state.range(0)));
    std::vector<BYTE> bytes;
    for (auto _ : state) {
        benchmark::DoNotOptimize(doc.SchreibeDesignBytes(bytes));
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_DesignDateiSpeichern)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_DesignDateiOeffnen(benchmark::State& state) {
    std::vector<BYTE> bytes;
    {
        CEdit_Doc doc;
        BaueMuster(doc, int(state.range(0)));
        doc.SchreibeDesignBytes(bytes);
    }
    for (auto _ : state) {
        CEdit_Doc doc;
        benchmark::DoNotOptimize(doc.LeseDesignBytes(bytes));
        doc.BaueStichfolgeNeu();
    }
}
BENCHMARK(BM_DesignDateiOeffnen)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// The stitch section of the 50-block design as a machine stitch file.
void BM_DesignMaschinenDatei(benchmark::State& state) {
    CEdit_Doc doc;
    BaueMuster(doc, 50);
    doc.GetStichfolgeListe().CalcStitches(0, nullptr, nullptr);
    CDatenArray daten;
    doc.BaueDateiStichdaten(daten);
    for (auto _ : state) {
        CMemFile file(1 << 20);
        CMaschinenDatei datei(file);
        doc.SchreibeMaschinenDatei(datei, daten);
        datei.Close();
        benchmark::DoNotOptimize(datei.GetAnzahl());
    }
}
BENCHMARK(BM_DesignMaschinenDatei)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
