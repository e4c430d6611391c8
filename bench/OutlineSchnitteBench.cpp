// The cut list of a complex fill: the 300 x 300 mm fill with 16 round holes,
// each joined into the outer contour by a marked slit, stored into memory and
// loaded back (loading rebuilds the cut list from the marks, as opening a
// design does), and the rebuild (COutlineObject::UpdateSchnittListe) alone.

#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/model/outline/LochSchlitze.h"
#include "model/DesignInfo.h"
#include "model/MaschinenZustand.h"
#include "model/outline/OutlineObject.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"

namespace {

class BenchDesign : public CObject, public CDesignInfo {
public:
    WORD GetFileVersion() const override { return 1; }
    BOOL IsSticheGespeichert() const override { return FALSE; }
    const CMaschinenZustand& GetAnfangszustand() const override { return m_zustand; }
    CMaschinenZustand m_zustand;
};

void Fuelle(COutlineObject& fill) {
    outline_test::LochSchlitzKontur schlitze;
    fill.GetAussenkurve().Copy(schlitze.Kontur());
    fill.UpdateSchnittListe();
}

std::vector<BYTE> Speichere(COutlineObject& fill, BenchDesign& design) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.m_pDocument = &design;
        fill.Serialize(ar);
        ar.Close();
    }
    return file.GetBytes();
}

void BM_OutlineSchnitteSpeichernLaden(benchmark::State& state) {
    BenchDesign design;
    COutlineObject fill;
    Fuelle(fill);
    for (auto _ : state) {
        std::vector<BYTE> bytes = Speichere(fill, design);
        COutlineObject geladen;
        CMemFile file(bytes.data(), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &design;
        geladen.Serialize(ar);
        benchmark::DoNotOptimize(geladen.GetSchnittAnzahl());
    }
}
BENCHMARK(BM_OutlineSchnitteSpeichernLaden);

void BM_UpdateSchnittListe(benchmark::State& state) {
    COutlineObject fill;
    Fuelle(fill);
    for (auto _ : state) {
        benchmark::DoNotOptimize(fill.UpdateSchnittListe());
    }
}
BENCHMARK(BM_UpdateSchnittListe);

}  // namespace

BENCHMARK_MAIN();
