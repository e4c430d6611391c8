// The letter block: placing and rebuilding a line of 100 letters from their
// glyph and lettering values, and storing and reading the letter record.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "model/DesignInfo.h"
#include "model/MaschinenZustand.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"

namespace {

constexpr int kBuchstaben = 100;

// The design whose format the records follow.
class Design : public CObject, public CDesignInfo {
public:
    WORD GetFileVersion() const override { return 1; }
    BOOL IsSticheGespeichert() const override { return FALSE; }
    const CMaschinenZustand& GetAnfangszustand() const override { return m_zustand; }

private:
    CMaschinenZustand m_zustand;
};

void SetzeGlyphe(CBuchstabe& letter, int i) {
    letter.m_nFontKind = 5;
    letter.m_nCharCode = WORD('A' + i % 26);
    letter.m_GlyphMaxX = short(400 + i);
    letter.m_GlyphMaxY = 1000;
    letter.m_nGlyphTop = 1000;
    letter.m_nDrehwinkel = short(i % 30);
    letter.m_nKursiv = short(i % 15);
    for (int k = 0; k < 200; ++k) {
        letter.m_StitchData.Add(StichDaten(k % 20, (k * 7) % 20));
    }
}

void BM_BuchstabeRebuild(benchmark::State& state) {
    std::vector<std::unique_ptr<CBuchstabe>> letters;
    for (int i = 0; i < kBuchstaben; ++i) {
        letters.push_back(std::make_unique<CBuchstabe>());
        SetzeGlyphe(*letters.back(), i);
    }
    for (auto _ : state) {
        for (auto& letter : letters) {
            letter->UpdatePlacement();
            benchmark::DoNotOptimize(letter->Rebuild());
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kBuchstaben);
}
BENCHMARK(BM_BuchstabeRebuild)->Unit(benchmark::kMicrosecond);

void BM_BuchstabeRecord(benchmark::State& state) {
    CBuchstabe letter;
    SetzeGlyphe(letter, 3);
    letter.SetBlockCalculated(TRUE);
    Design design;
    for (auto _ : state) {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            ar.m_pDocument = &design;
            letter.Serialize(ar);
        }
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &design;
        CBuchstabe read;
        read.Serialize(ar);
        benchmark::DoNotOptimize(read.GetStitchData().GetSize());
    }
}
BENCHMARK(BM_BuchstabeRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
