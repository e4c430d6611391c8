// The design file's object records: a data block's object list of 50 raw
// stitch objects with 157,000 stitches in all, stored into memory with their
// stitch lists and loaded back, as a design that keeps its stitches is saved
// and opened.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "model/DataList.h"
#include "model/DesignInfo.h"
#include "model/MaschinenZustand.h"
#include "model/StichObject.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"

namespace {

constexpr int kObjekte = 50;
constexpr int kStiche = 157000;

class BenchDesign : public CObject, public CDesignInfo {
public:
    WORD GetFileVersion() const override { return 1; }
    BOOL IsSticheGespeichert() const override { return TRUE; }
    const CMaschinenZustand& GetAnfangszustand() const override { return m_zustand; }
    CMaschinenZustand m_zustand;
};

// Zigzag stitches of 3 mm along a wave, a trim every 500 stitches.
void Fuelle(CDataList& list) {
    for (int o = 0; o < kObjekte; ++o) {
        auto* object = new CStichObject();
        object->SetStartpunkt(CFloatVect(o * 40.0, 0));
        const int n = kStiche / kObjekte;
        CSFloatVectArray& stiche = object->GetStiche();
        stiche.SetSize(n);
        for (int i = 0; i < n; ++i) {
            const uint16_t flags = i % 500 == 499 ? StichFlag::Fadenschneiden : 0;
            stiche.SetAt(i,
                         CSFloatVect(i * 0.5, (i % 2) * 30.0 + 100.0 * std::sin(i * 0.01), flags));
        }
        object->UpdateExtent(0);
        list.AddTail(object);
    }
}

// A memory file growing in steps of 1 MB: the default 1 KB step would make
// the file's reallocations, not the records, the measured cost.
constexpr UINT kDateiSchritt = 1u << 20;

std::vector<BYTE> Speichere(CDataList& list, BenchDesign& design) {
    CMemFile file(kDateiSchritt);
    {
        CArchive ar(&file, CArchive::store);
        ar.m_pDocument = &design;
        list.Serialize(ar);
        ar.Close();
    }
    return file.GetBytes();
}

void BM_DataListStore(benchmark::State& state) {
    BenchDesign design;
    CDataList list;
    Fuelle(list);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Speichere(list, design));
    }
    list.DeleteAll();
}
BENCHMARK(BM_DataListStore)->Unit(benchmark::kMillisecond);

void BM_DataListLoad(benchmark::State& state) {
    BenchDesign design;
    CDataList list;
    Fuelle(list);
    std::vector<BYTE> bytes = Speichere(list, design);
    list.DeleteAll();
    for (auto _ : state) {
        CMemFile file(bytes.data(), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &design;
        CDataList loaded;
        loaded.Serialize(ar);
        benchmark::DoNotOptimize(loaded.GetCount());
        loaded.DeleteAll();
    }
}
BENCHMARK(BM_DataListLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
