// The parameter bars' idle updates in a design window over 500 blocks and
// 157,000 stitches: 1,000 update passes of the stitch-programming bar's
// Schiffli layout (machine kind 2) with the current stitch at the end of
// the last block, where every pass asks each function of the layout at
// that stitch and checks the element once; and 1,000 passes of the
// help-line bar with a circle selected; and 1,000 passes of the block bar
// while a handle of the one marked block is dragged.

#include <benchmark/benchmark.h>

#include "EditViewBenchUmgebung.h"
#include "bars/BausteinParaBar.h"
#include "bars/HelplineParaBar.h"
#include "bars/ProgParaBar.h"
#include "bars/ProgParaBarResources.h"
#include "controls/ParaEditBox.h"
#include "model/EingabeKontext.h"
#include "model/MaschinenZustand.h"
#include "model/StichObject.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/TransformFrame.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/app/WinApp.h"
#include "shell/welcome/WelcomeWnd.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineEditor.h"

namespace {

constexpr int kProgBenchPaesse = 1000;
constexpr UINT kProgBenchRahmen = 9101;

class ProgBenchApp : public CWinApp {};

// The tool images the help-line bar shows are the program's (bitmap 152):
// a plain strip of 48 grey images stands in for them.
void AddWerkzeugBitmap() {
    constexpr int kBilder = 48;
    const std::vector<uint8_t> dib =
        MakePackedDib24(kBilder * 16, 15, +[](int, int) { return COLORREF(RGB(192, 192, 192)); });
    gdi::AddBitmapResource(gdi::ModuleHandle(gdi::kProgramModule), CHelplineParaBar::kBitmap, dib.data(), dib.size());
}

// Offers every command to its parameter bar first, as the main frame does.
class ProgBenchRahmen : public CMDIFrameWnd {
public:
    CParaBar* paraBar = nullptr;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override {
        if (paraBar != nullptr && paraBar->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
            return TRUE;
        }
        return CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

struct ProgBenchUmgebung {
    ProgBenchApp app;
    ProgBenchRahmen* rahmen = new ProgBenchRahmen();
    CMDIChildWnd* kind = new CMDIChildWnd();
    CEdit_Doc doc;
    CEdit_View* view = nullptr;
    CProgParaBar bar;
    CHelplineParaBar helplineBar;
    CBausteinParaBar bausteinBar;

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
        rahmen->ShowWindow(SW_SHOW);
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
        AddHelplineParaBarResources();
        AddBausteinParaBarResources();
        AddWerkzeugBitmap();
        bar.CreateControls(rahmen);
        helplineBar.CreateControls(rahmen);
        bausteinBar.CreateControls(rahmen);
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
        view->GetHelplineEditor().Clear();
        doc.GetZeichenlinien().DeleteAll();
        g_nAktion = 0;
        bausteinBar.DestroyWindow();
        helplineBar.DestroyWindow();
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
    umgebung.rahmen->paraBar = &umgebung.bar;
    umgebung.helplineBar.ShowWindow(SW_HIDE);
    umgebung.bar.ShowWindow(SW_SHOW);
    // The stop at the current stitch is allowed only when the pass sees the block.
    umgebung.bar.OnUpdateCmdUI(umgebung.rahmen, TRUE);
    if ((umgebung.bar.GetButtonStyle(umgebung.bar.CommandToIndex(32902)) & TBBS_DISABLED) != 0) {
        state.SkipWithError("the current block is not seen");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < kProgBenchPaesse; ++i) {
            umgebung.bar.OnUpdateCmdUI(umgebung.rahmen, TRUE);
        }
    }
    state.SetItemsProcessed(state.iterations() * kProgBenchPaesse);
}
BENCHMARK(BM_ProgBarManuellUpdate)->Unit(benchmark::kMillisecond);

void BM_HelplineBarKreisUpdate(benchmark::State& state) {
    ProgBenchUmgebung umgebung;
    if (umgebung.view == nullptr) {
        state.SkipWithError("no design view");
        return;
    }
    auto* kreis = new CHelplineBaustein();
    kreis->SetCircle(400, 300, 250);
    umgebung.doc.GetZeichenlinien().AddTail(kreis);
    CHelplineEditor& editor = umgebung.view->GetHelplineEditor();
    editor.SetInsertMode(false);
    editor.SelectBaustein(kreis);
    umgebung.rahmen->paraBar = &umgebung.helplineBar;
    // The frame shows one parameter bar at a time.
    umgebung.bar.ShowWindow(SW_HIDE);
    umgebung.helplineBar.ShowWindow(SW_SHOW);
    umgebung.helplineBar.OnUpdateCmdUI(umgebung.rahmen, TRUE);
    if ((umgebung.helplineBar.GetAbschnitte() & CHelplineParaBar::kAbschnittKreis) == 0) {
        state.SkipWithError("the circle is not seen");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < kProgBenchPaesse; ++i) {
            umgebung.helplineBar.OnUpdateCmdUI(umgebung.rahmen, TRUE);
        }
    }
    state.SetItemsProcessed(state.iterations() * kProgBenchPaesse);
}
BENCHMARK(BM_HelplineBarKreisUpdate)->Unit(benchmark::kMillisecond);

void BM_BausteinBarGriffZug(benchmark::State& state) {
    ProgBenchUmgebung umgebung;
    if (umgebung.view == nullptr) {
        state.SkipWithError("no design view");
        return;
    }
    umgebung.view->SetToolCmd(kWerkzeugBaustein);
    CBaustein* block = umgebung.doc.GetBausteine().GetBaustein(umgebung.doc.GetBausteine().GetHeadPosition());
    umgebung.view->SelectBaustein(block, false);
    umgebung.rahmen->paraBar = &umgebung.bausteinBar;
    umgebung.bar.ShowWindow(SW_HIDE);
    umgebung.helplineBar.ShowWindow(SW_HIDE);
    umgebung.bausteinBar.ShowWindow(SW_SHOW);
    umgebung.bausteinBar.SetModeFromSelection();
    // The right edge's handle dragged 14 mm outwards.
    g_nAktion = 4;
    g_nGriff = kHandleEdge12;
    g_ptDown = CFloatVect(0, 0);
    g_ptAktuell = CFloatVect(140, 0);
    umgebung.bausteinBar.OnUpdateCmdUI(umgebung.rahmen, TRUE);
    CParaEditBox* breite = umgebung.bausteinBar.GetEditBox(33131);
    if (breite == nullptr || !breite->IsWindowVisible()) {
        g_nAktion = 0;
        state.SkipWithError("the transform section does not show");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < kProgBenchPaesse; ++i) {
            umgebung.bausteinBar.OnUpdateCmdUI(umgebung.rahmen, TRUE);
        }
    }
    g_nAktion = 0;
    state.SetItemsProcessed(state.iterations() * kProgBenchPaesse);
}
BENCHMARK(BM_BausteinBarGriffZug)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return edit_view_bench::FensterBenchMain(argc, argv);
}
