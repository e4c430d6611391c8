// The stitch-programming bar's idle update in manual input: 1,000 update
// passes of the Schiffli layout (machine kind 2) over a design of 500
// blocks and 157,000 stitches, the current stitch at the end of the last
// block. Every pass asks each function of the layout at that stitch and
// checks the element once.

#include <benchmark/benchmark.h>

#include "EditViewBenchUmgebung.h"
#include "document/ansicht/edit/EditView.h"
#include "model/EingabeKontext.h"
#include "model/MaschinenZustand.h"
#include "model/StichObject.h"
#include "parameters/bars/ProgParaBar.h"
#include "parameters/bars/ProgParaBarResources.h"
#include "platform/core/Profile.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/app/WinApp.h"

namespace {

constexpr int kProgBenchPaesse = 1000;
constexpr UINT kProgBenchRahmen = 9101;

class ProgBenchApp : public CWinApp {};

struct ProgBenchUmgebung {
    ProgBenchApp app;
    CMDIFrameWnd* rahmen = new CMDIFrameWnd();
    CMDIChildWnd* kind = new CMDIChildWnd();
    CEdit_Doc doc;
    CEdit_View* view = nullptr;
    CProgParaBar bar;

    ProgBenchUmgebung() {
        static const std::string pfad =
            (std::filesystem::temp_directory_path() / ("quillet_progbench_" + std::to_string(getpid()) + ".ini"))
                .string();
        SetProgramProfileName(pfad.c_str());
        doc.m_bAutoDelete = FALSE;
        doc.GetAnfangszustand().m_Art = kZustandMit;
        for (int i = 0; i < edit_view_bench::kBloecke; ++i) {
            CDatenBaustein* block = edit_view_bench::ZickzackBlock(i);
            doc.GetBausteine().AddTail(block);
            doc.GetStichfolgeListe().AddTail(block);
        }
        rahmen->LoadFrame(kProgBenchRahmen, WS_OVERLAPPEDWINDOW);
        app.m_pMainWnd = rahmen;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CEdit_View);
        context.m_pCurrentDoc = &doc;
        kind->LoadFrame(kProgBenchRahmen, WS_CHILD | WS_OVERLAPPEDWINDOW, rahmen, &context);
        kind->ShowWindow(SW_SHOW);
        rahmen->MDIActivate(kind);
        POSITION pos = doc.GetFirstViewPosition();
        view = pos != nullptr ? dynamic_cast<CEdit_View*>(doc.GetNextView(pos)) : nullptr;
        if (view != nullptr) {
            kind->SetActiveView(view);
            view->OnInitialUpdate();
        }
        // The bar's bitmaps and labels, as the program enters them at start.
        AddProgParaBarResources();
        bar.CreateControls(rahmen);
        if (view == nullptr) {
            return;
        }
        // Manual input at the last stitch of the last block.
        CEingabeKontext* context2 = view->GetEingabeKontext();
        auto* letzter = static_cast<CDatenBaustein*>(doc.GetStichfolgeListe().GetTail());
        context2->SetEingabeArt(kEingabeManuell);
        context2->SetElement(letzter);
        auto* stiche = static_cast<CStichObject*>(letzter->GetFirstObject());
        context2->m_pObject = stiche;
        context2->m_EditAuswahl.m_PunktIndex = stiche->GetStichAnzahl() - 1;
        bar.UpdateFromSelection();
    }
    ~ProgBenchUmgebung() {
        bar.DestroyWindow();
        rahmen->DestroyWindow();
        app.m_pMainWnd = nullptr;
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
    }
};

void BM_ProgBarManuellUpdate(benchmark::State& state) {
    ProgBenchUmgebung umgebung;
    if (umgebung.view == nullptr || umgebung.bar.GetItemID(0) != 33043) {
        state.SkipWithError("no design view with the Schiffli layout");
        return;
    }
    // The stop at the current stitch is allowed only when the pass sees the block.
    umgebung.bar.OnUpdateCmdUI(umgebung.rahmen, FALSE);
    if ((umgebung.bar.GetButtonStyle(umgebung.bar.CommandToIndex(32902)) & TBBS_DISABLED) != 0) {
        state.SkipWithError("the current block is not seen");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < kProgBenchPaesse; ++i) {
            umgebung.bar.OnUpdateCmdUI(umgebung.rahmen, FALSE);
        }
    }
    state.SetItemsProcessed(state.iterations() * kProgBenchPaesse);
}
BENCHMARK(BM_ProgBarManuellUpdate)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return edit_view_bench::FensterBenchMain(argc, argv);
}
