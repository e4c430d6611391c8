// The letter block: placing and rebuilding a line of 100 letters from their
// glyph (a satin and a running element) and lettering values, rebuilding an
// alphabet letter whose contour has 200 points, and storing and reading the
// letter record.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "model/DesignInfo.h"
#include "model/MaschinenZustand.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "vaskort/ergebnis/KonturMitLagen.h"

namespace {

constexpr int kBuchstaben = 100;

// The design whose format the records follow.
class Design : public CObject, public CDesignInfo {
public:
    // The answers are constant, so storing and loading agree on the record's format.
    WORD GetFileVersion() const override { return 1; }
    BOOL IsSticheGespeichert() const override { return FALSE; }
    const CMaschinenZustand& GetAnfangszustand() const override { return m_zustand; }

private:
    CMaschinenZustand m_zustand;
};

// Packs a command into one stitch record: the parameter's low byte in w0, everything else in w1
// under the top bit 0x8000. Befehl(3, 0x2000, 1) gives w1 = 0xA301, and Befehl(5, 0, 14, 2) gives
// w0 = 2, w1 = 0x850E. The group must stay below 32, or its shifted bits run into the flags.
StichDaten Befehl(int group, WORD flags, int code, int parameter = 0) {
    StichDaten r;
    r.w0 = WORD(parameter & 0xFF);
    r.w1 = WORD(0x8000 | flags | (group << 8) | code);
    return r;
}

// The index varies the letters: i = 27 gives 'B' again, but with width 427, angle 27 and slant 12,
// so letters sharing a character still differ.
void SetzeGlyphe(CBuchstabe& letter, int i) {
    letter.m_nFontKind = 5;
    letter.m_nCharCode = WORD('A' + i % 26);
    letter.m_GlyphMaxX = short(400 + i);
    letter.m_GlyphMaxY = 1000;
    letter.m_nGlyphTop = 1000;
    letter.m_nDrehwinkel = short(i % 30);
    letter.m_nKursiv = short(i % 15);
    // A satin of 20 rail pairs, then a running line of 40 points.
    letter.m_StitchData.Add(Befehl(3, 0x2000, 1));
    letter.m_StitchData.Add(Befehl(5, 0, 14, 0));
    // Each round adds one pair at x = 10 and x = 60 on the same height; the heights run from 0 to
    // 760.
    for (int k = 0; k < 20; ++k) {
        letter.m_StitchData.Add(StichDaten(10, k * 40));
        letter.m_StitchData.Add(StichDaten(60, k * 40));
    }
    letter.m_StitchData.Add(Befehl(3, 0x4000, 0));
    letter.m_StitchData.Add(Befehl(3, 0x2000, 20));
    letter.m_StitchData.Add(Befehl(5, 0, 14, 2));
    for (int k = 0; k < 40; ++k) {
        letter.m_StitchData.Add(StichDaten(k * 10, (k * 7) % 50));
    }
    letter.m_StitchData.Add(Befehl(3, 0x4000, 0));
}

void BM_BuchstabeRebuild(benchmark::State& state) {
    std::vector<std::unique_ptr<CBuchstabe>> letters;
    for (int i = 0; i < kBuchstaben; ++i) {
        letters.push_back(std::make_unique<CBuchstabe>());
        SetzeGlyphe(*letters.back(), i);
    }
    for (auto _ : state) {
        // Placement is timed together with the rebuild here, while the alphabet letter below is
        // placed once before its loop.
        for (auto& letter : letters) {
            letter->UpdatePlacement();
            benchmark::DoNotOptimize(letter->Rebuild());
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kBuchstaben);
}
BENCHMARK(BM_BuchstabeRebuild)->Unit(benchmark::kMicrosecond);

void BM_BuchstabeAlphabetRebuild(benchmark::State& state) {
    CBuchstabe letter;
    letter.m_nFontKind = 12;
    letter.m_nCharCode = 'O';
    letter.m_GlyphMaxX = 1000;
    letter.m_GlyphMaxY = 1000;
    letter.m_nGlyphTop = 1000;
    CSFloatVectArray punkte;
    constexpr int kPunkte = 200;
    // The loop runs one past the count, and the modulo brings k = 200 back to angle 0, so the last
    // point equals the first, (900, 500), exactly and the contour is closed.
    for (int k = 0; k <= kPunkte; ++k) {
        const double a = 2.0 * 3.14159265358979 * (k % kPunkte) / kPunkte;
        punkte.Add(CSFloatVect(CFloatVect(float(500 + 400 * std::cos(a)),
                                          float(500 + 400 * std::sin(a))),
                               1));
    }
    auto* kontur = new CKonturMitLagen;
    kontur->SetKontur(punkte);
    letter.m_pKonturen = new CListeKonturenMitLagen;
    letter.m_pKonturen->AddTail(kontur);
    letter.UpdatePlacement();
    for (auto _ : state) {
        benchmark::DoNotOptimize(letter.Rebuild());
    }
}
BENCHMARK(BM_BuchstabeAlphabetRebuild)->Unit(benchmark::kMicrosecond);

void BM_BuchstabeRecord(benchmark::State& state) {
    CBuchstabe letter;
    SetzeGlyphe(letter, 3);
    letter.SetBlockCalculated(TRUE);
    Design design;
    for (auto _ : state) {
        CMemFile file;
        {
            // The inner block ends the storing archive's life before the file is rewound: its
            // destructor flushes the buffered bytes into the memory file, and without that the
            // loading archive could meet a short record.
            CArchive ar(&file, CArchive::store);
            ar.m_pDocument = &design;
            letter.Serialize(ar);
        }
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &design;
        // Reading into a new letter each round keeps the previous round's data from piling up or
        // being reused.
        CBuchstabe read;
        read.Serialize(ar);
        benchmark::DoNotOptimize(read.GetStitchData().GetSize());
    }
}
BENCHMARK(BM_BuchstabeRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
