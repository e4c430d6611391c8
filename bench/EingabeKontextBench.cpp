// The element input context's stitch count up to the current position with
// the element in the last of 500 data blocks holding 200,000 stitches.

#include <benchmark/benchmark.h>

#include "model/DesignInfo.h"
#include "model/EingabeKontext.h"
#include "model/EingabeView.h"
#include "model/MaschinenZustand.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "platform/core/ObList.h"

namespace {

constexpr int kBloecke = 500;
constexpr int kStiche = 200000;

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

}  // namespace

BENCHMARK_MAIN();
