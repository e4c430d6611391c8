// The data block's conversion of stitch data into objects over 100,000
// records: runs of stitches, machine functions between them and running-line
// descriptions (object start, parameters, construction points, object end).

#include <benchmark/benchmark.h>

#include "model/EingabeKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/stichdaten/DatenArray.h"

namespace {

constexpr int kSaetze = 100000;
constexpr int kStichLauf = 40;
constexpr int kLaeufeJeObjekt = 10;
constexpr int kObjektPunkte = 12;
constexpr int kModusObjekte = 2;

StichDaten Satz(WORD w1, WORD w0) {
    StichDaten record;
    record.w0 = w0;
    record.w1 = w1;
    return record;
}

void Saetze(CDatenArray& records) {
    records.Add(Satz(0x9F00, 0));  // end of the header: functions wanted
    int lauf = 0;
    while (records.GetSize() < kSaetze) {
        for (int i = 0; i < kStichLauf; ++i) {
            records.Add(StichDaten(5 + i % 7, (i % 2 == 0) ? 3 : -3));
        }
        StichDaten f;
        f.SetFunktion(lauf % 2 == 0 ? 1 : 5);
        records.Add(f);
        if (++lauf % kLaeufeJeObjekt == 0) {
            records.Add(Satz(0xA314, 0x0100));  // object start, running
            records.Add(Satz(0x850E, 0x0002));  // a running object
            records.Add(Satz(0x8505, 0x0020));  // stitch length
            for (int p = 0; p < kObjektPunkte; ++p) {
                records.Add(Satz(WORD((p * 9) & 0x7FFF), WORD((p * 11) & 0x7FFF)));
            }
            records.Add(Satz(0xC314, 0x0001));  // object end
        }
    }
}

void BM_ConvertStitchesToObjects(benchmark::State& state) {
    CDatenArray records;
    Saetze(records);
    for (auto _ : state) {
        CDatenBaustein block;
        CEingabeKontext context;
        CFloatVect ende;
        const int n =
            block.ConvertStitchesToObjects(&ende, &context, &records, kModusObjekte, 0, 0, 0);
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * records.GetSize());
}
BENCHMARK(BM_ConvertStitchesToObjects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
