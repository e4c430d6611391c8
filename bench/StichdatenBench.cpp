// The design's machine stitch data: a data block's object list of 50 raw
// stitch objects with 157,000 stitches in all, a trim every 500 stitches and
// a needle change at the start of every object, written into the 4-byte
// stitch data, read back, appended to the 12-byte stitch list and counted.

#include <benchmark/benchmark.h>

#include <cmath>

#include "model/DataList.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/stichdaten/DatenArray.h"

namespace {

constexpr int kObjekte = 50;
// Shared out by integer division, 157000 / 50 = 3140 stitches per object. A count that 50 doesn't
// divide would lose its remainder.
constexpr int kStiche = 157000;

// Hands 50 newly allocated objects to the list; each benchmark calls DeleteAll after its timed
// loop.
void Fuelle(CDataList& list) {
    for (int o = 0; o < kObjekte; ++o) {
        auto* object = new CStichObject();
        object->SetStartpunkt(CFloatVect(o * 40.0, 0));
        object->SetNadel(int16_t(1 + o % 6));
        const int n = kStiche / kObjekte;
        CSFloatVectArray& stiche = object->GetStiche();
        stiche.SetSize(n);
        for (int i = 0; i < n; ++i) {
            // With 3140 stitches this marks indices 499, 999 and so on up to 2999, six trims per
            // object, and never meets the needle change at index 1.
            uint16_t flags = i % 500 == 499 ? StichFlag::Fadenschneiden : 0;
            if (i == 1) {
                // The low bits take the new needle and the shifted bits the old one. The old one
                // equals this object's SetNadel value and the new one is the next object's: object
                // 0 changes from 1 to 2, object 5 from 6 back to 1.
                flags |= StichFlag::Nadelwechsel | uint16_t(1 + (o + 1) % 6) |
                         uint16_t((1 + o % 6) << StichFlag::AlteNadelShift);
            }
            // x advances by half a unit while y jumps by 30 between neighbours on a slow sine, so
            // successive stitches differ in both direction and length.
            stiche.SetAt(i, CSFloatVect(i * 0.5, (i % 2) * 30.0 + 100.0 * std::sin(i * 0.01), flags));
        }
        object->UpdateExtent(0);
        list.AddTail(object);
    }
}

// The context of a block's first object.
void Beginne(CEingabeKontext& context, CDataList& list) {
    // The list must already be filled, since its head is dereferenced. Both positions start at the
    // same rounded point.
    context.m_nErsterStich = 1;
    context.m_StichdatenPosition = list.GetHead()->GetRoundedPos(CFloatVect());
    context.m_Position = context.m_StichdatenPosition;
}

void BM_WriteStichdaten(benchmark::State& state) {
    CDataList list;
    Fuelle(list);
    for (auto _ : state) {
        // The context is passed by pointer, so a new one per pass keeps changes made in one pass
        // out of the next.
        CEingabeKontext context;
        Beginne(context, list);
        CDatenArray out;
        list.WriteStichdaten(&out, CFloatVect(), &context);
        benchmark::DoNotOptimize(out.GetSize());
    }
    list.DeleteAll();
}
BENCHMARK(BM_WriteStichdaten)->Unit(benchmark::kMillisecond);

void BM_ReadStichdaten(benchmark::State& state) {
    CDataList list;
    Fuelle(list);
    CEingabeKontext context;
    Beginne(context, list);
    CDatenArray data;
    // Written once before the loop, so only the reading is timed. The list that produced the data
    // is also the one that reads it back.
    list.WriteStichdaten(&data, CFloatVect(), &context);
    for (auto _ : state) {
        list.ReadStichdaten(&data, nullptr);
        benchmark::DoNotOptimize(list.GetHead());
    }
    list.DeleteAll();
}
BENCHMARK(BM_ReadStichdaten)->Unit(benchmark::kMillisecond);

void BM_AppendStichListe(benchmark::State& state) {
    CDataList list;
    Fuelle(list);
    for (auto _ : state) {
        CEingabeKontext context;
        Beginne(context, list);
        // A new array per pass; appending to a shared one would make it grow with the iteration
        // count.
        CLDatenArray out;
        list.AppendStichListe(&out, CFloatVect(), &context);
        benchmark::DoNotOptimize(out.GetSize());
    }
    list.DeleteAll();
}
BENCHMARK(BM_AppendStichListe)->Unit(benchmark::kMillisecond);

void BM_CountStichdaten(benchmark::State& state) {
    CDataList list;
    Fuelle(list);
    for (auto _ : state) {
        CEingabeKontext context;
        Beginne(context, list);
        benchmark::DoNotOptimize(list.CountStichdaten(CFloatVect(), &context, nullptr));
    }
    list.DeleteAll();
}
BENCHMARK(BM_CountStichdaten)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
