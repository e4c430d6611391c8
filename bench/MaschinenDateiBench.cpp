// The machine stitch file: a design's stitch data of 157,000 stitches (moves
// up to 40 mm, so long ones are split, a trim every 500 stitches and a
// needle change every 3,140) behind its leading machine header, written as a
// machine stitch file into memory.

#include <benchmark/benchmark.h>

#include "document/EditDoc.h"
#include "document/maschinendatei/MaschinenDatei.h"
#include "model/stichdaten/DatenArray.h"
#include "platform/core/File.h"

namespace {

constexpr int kStiche = 157000;

void Fuelle(const CEdit_Doc& doc, CDatenArray& daten) {
    doc.SchreibeAnfangszustand(daten);
    for (int i = 0; i < kStiche; ++i) {
        if (i % 3140 == 0) {
            StichDaten nadel;
            nadel.SetNadelwechsel(1 + (i / 3140) % 6);
            daten.Add(nadel);
        }
        daten.Add(StichDaten((i * 37) % 400 - 200, (i * 53) % 60 - 30));
        if (i % 500 == 499) {
            StichDaten trim;
            trim.SetFadenschneiden();
            daten.Add(trim);
        }
    }
    CEdit_Doc::AnhaengenEnde(daten);
}

void BM_SchreibeMaschinenDatei(benchmark::State& state) {
    CEdit_Doc doc;
    CDatenArray daten;
    Fuelle(doc, daten);
    for (auto _ : state) {
        CMemFile file(1 << 20);
        CMaschinenDatei datei(file);
        doc.SchreibeMaschinenDatei(datei, daten);
        datei.Close();
        benchmark::DoNotOptimize(datei.GetAnzahl());
    }
}
BENCHMARK(BM_SchreibeMaschinenDatei)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
