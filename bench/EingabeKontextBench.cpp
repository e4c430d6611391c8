// The element input context: the stitch count up to the current position
// with the element in the last of 500 data blocks holding 200,000 stitches;
// 10,000 input points into one block with a switch of the input kind every
// 100 points; the rubber band prepared per mouse move in a design of 500
// blocks.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "model/DesignInfo.h"
#include "model/EingabeKontext.h"
#include "model/EingabeView.h"
#include "model/MaschinenZustand.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/gummiband/Gummiband.h"
#include "platform/core/ObList.h"
#include "platform/core/Profile.h"

namespace {

constexpr int kBloecke = 500;
constexpr int kStiche = 200000;
constexpr int kEingabePunkte = 10000;
constexpr int kPunkteJeArt = 100;
// Running line, raw stitches and satin pairs in turn.
constexpr uint16_t kArtFolge[] = {kEingabeLinie, kEingabeManuell, kEingabePaarweise};

class BlockDesign : public CDesignInfo {
public:
    ~BlockDesign() override {
        for (POSITION pos = m_bloecke.GetHeadPosition(); pos != nullptr;) {
            delete m_bloecke.GetNext(pos);
        }
    }
    WORD GetFileVersion() const override { return 1; }
    BOOL IsSticheGespeichert() const override { return TRUE; }
    const CMaschinenZustand& GetAnfangszustand() const override { return m_zustand; }
    const CObList* GetBausteinListe() const override { return &m_bloecke; }
    const CObList* GetStichfolge() const override { return &m_bloecke; }

    CObList m_bloecke;
    CMaschinenZustand m_zustand;
};

class DesignView : public CEingabeView {
public:
    explicit DesignView(const CDesignInfo* design) : m_design(design) {}
    void InvalidateView() override {}
    void InvalidateRect(const CRect&) override {}
    CRect LogicalToClient(const CFloatRect&) const override { return CRect(); }
    void StartRefreshTimer() override {}
    void UpdateAllViews(int, CObject*) override {}
    void UpdateAllViewsBaustein(int, CDatenBaustein*) override {}
    void SetModifiedFlag(BOOL) override {}
    const CDesignInfo* GetDesign() const override { return m_design; }
    BOOL IsAlphabetView() const override { return FALSE; }
    BOOL IsKoordinatenModus() const override { return FALSE; }
    BOOL IsGummibandModus() const override { return FALSE; }
    void RefreshGummiband() override {}
    CDataObject* GetBuchstabenObjekt() const override { return nullptr; }
    BOOL IsCtrlGedrueckt() const override { return FALSE; }
    BOOL IsAltGedrueckt() const override { return FALSE; }

private:
    const CDesignInfo* m_design;
};

void BM_EingabeKontextGetStichNummer(benchmark::State& state) {
    BlockDesign design;
    const int jeBlock = kStiche / kBloecke;
    CDatenBaustein* letzter = nullptr;
    CDataObject* element = nullptr;
    for (int b = 0; b < kBloecke; ++b) {
        auto* block = new CDatenBaustein();
        block->SetOriginRaw(CFloatVect(float(b * 50), 0));
        auto* stiche = new CStichObject();
        stiche->GetStiche().SetSize(0, jeBlock);
        for (int i = 0; i < jeBlock; ++i) {
            stiche->GetStiche().Add(CSFloatVect(float(i % 40), float((i * 7) % 30), 0));
        }
        block->GetDataList()->AddTail(stiche);
        design.m_bloecke.AddTail(block);
        letzter = block;
        element = stiche;
    }
    DesignView view(&design);
    CEingabeKontext kontext;
    kontext.SetView(&view);
    kontext.SetElement(letzter);
    kontext.m_pObject = element;
    kontext.m_EditAuswahl.m_PunktIndex = jeBlock / 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kontext.GetStichNummer());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kStiche);
}
BENCHMARK(BM_EingabeKontextGetStichNummer)->Unit(benchmark::kMillisecond);

// The switches remember stitch types in the program profile: a file of the
// benchmark's own.
class TempProfil {
public:
    TempProfil()
        : m_pfad((std::filesystem::temp_directory_path() /
                  ("quillet_bench_eingabe_" + std::to_string(::getpid()) + ".ini"))
                     .string()) {
        SetProgramProfileName(m_pfad.c_str());
    }
    ~TempProfil() {
        SetProgramProfileName(nullptr);
        std::filesystem::remove(m_pfad);
    }

private:
    std::string m_pfad;
};

void BM_EingabeKontextPunkteMitWechsel(benchmark::State& state) {
    TempProfil profil;
    for (auto _ : state) {
        state.PauseTiming();
        auto* design = new BlockDesign();
        auto* view = new DesignView(design);
        auto* kontext = new CEingabeKontext();
        kontext->SetView(view);
        kontext->m_nStichModus = 0;
        auto* block = new CDatenBaustein();
        design->m_bloecke.AddTail(block);
        kontext->SetElement(block);
        state.ResumeTiming();
        for (int i = 0; i < kEingabePunkte; ++i) {
            if (i % kPunkteJeArt == 0) {
                kontext->SwitchEingabeArt(kArtFolge[(i / kPunkteJeArt) % 3]);
            }
            // A zigzag, so that satin pairs have width.
            block->InsertPointAtCurrent(kontext, CFloatVect(float(i * 3), float((i % 2) * 40)));
        }
        state.PauseTiming();
        delete kontext;
        delete view;
        delete design;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kEingabePunkte);
}
BENCHMARK(BM_EingabeKontextPunkteMitWechsel)->Unit(benchmark::kMillisecond);

void BM_EingabeKontextPrepareGummiband(benchmark::State& state) {
    BlockDesign design;
    CDatenBaustein* mitte = nullptr;
    for (int b = 0; b < kBloecke; ++b) {
        auto* block = new CDatenBaustein();
        block->SetOriginRaw(CFloatVect(float(b * 50), 0));
        auto* stiche = new CStichObject();
        for (int i = 0; i < 20; ++i) {
            stiche->GetStiche().Add(CSFloatVect(float(i), float(i % 3), 0));
        }
        block->GetDataList()->AddTail(stiche);
        design.m_bloecke.AddTail(block);
        if (b == kBloecke / 2) {
            mitte = block;
        }
    }
    DesignView view(&design);
    CEingabeKontext kontext;
    kontext.SetView(&view);
    kontext.SetElement(mitte);
    kontext.m_pObject = mitte->GetFirstObject();
    kontext.m_EditAuswahl.m_PunktIndex = 0;
    CGummiband band;
    for (auto _ : state) {
        kontext.PrepareGummiband(&band);
        benchmark::DoNotOptimize(band.GetAnzahl());
    }
}
BENCHMARK(BM_EingabeKontextPrepareGummiband);

}  // namespace

BENCHMARK_MAIN();
