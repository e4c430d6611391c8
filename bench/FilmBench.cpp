// The film strip and the stitch-out simulation over 500 blocks with 157,000
// stitches: a refill and the drawing of every thumbnail of the strip, fast
// play over the whole stitch order (at the fastest speed, 299 records a
// tick, into one prepared device context), and a redraw of the whole path.

#include <QApplication>
#include <benchmark/benchmark.h>

#include "EditViewBenchUmgebung.h"
#include "bars/film/FilmBar.h"
#include "dialogs/stickablauf/StickAblauf.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/app/FrameWnd.h"

namespace {

using namespace edit_view_bench;

void BM_FilmRefillUndZeichnen500Bloecke(benchmark::State& state) {
    ZeichenUmgebung u;
    u.view->SwitchEditMode(kWerkzeugStich, kEbeneBausteine);
    u.rahmen->EnableDocking(CBRS_ALIGN_ANY);
    CFilmBar bar;
    bar.CreateBar(u.rahmen);
    u.rahmen->DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    u.rahmen->RecalcLayout();
    bar.SetView(u.view);
    for (auto _ : state) {
        bar.Invalidate();
        bar.Refill(TRUE);
        // Every item drawn, as a full repaint of a long strip would.
        CClientDC dc(&bar.GetListe());
        for (int i = 0; i < bar.GetListe().GetCount(); ++i) {
            DRAWITEMSTRUCT dis{};
            dis.CtlType = ODT_LISTBOX;
            dis.CtlID = kFilmListeId;
            dis.itemID = UINT(i);
            dis.itemAction = ODA_DRAWENTIRE;
            dis.hwndItem = bar.GetListe().m_hWnd;
            dis.hDC = dc.GetSafeHdc();
            dis.rcItem = RECT{0, 0, 100, 102};
            bar.SendMessage(WM_DRAWITEM, kFilmListeId, LPARAM(&dis));
        }
    }
    bar.DestroyWindow();
    state.counters["Stiche"] = double(kBloecke) * kSticheProBlock;
    state.SetItemsProcessed(state.iterations() * kBloecke);
}
BENCHMARK(BM_FilmRefillUndZeichnen500Bloecke)->Unit(benchmark::kMillisecond);

void BM_StickAblaufSchnellLauf(benchmark::State& state) {
    ZeichenUmgebung u;
    CStickAblauf ablauf;
    ablauf.Load(&u.doc.GetStichfolgeListe(), &u.doc.GetAnfangszustand());
    for (auto _ : state) {
        ablauf.SetCurrent(-1);
        CClientDC dc(u.view);
        u.view->OnPrepareDC(&dc);
        // Ticks of 299 records until the end.
        bool weiter = true;
        while (weiter) {
            for (int n = 0; n < 299 && weiter; ++n) {
                weiter = ablauf.StepForward(&dc) != FALSE;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * ablauf.GetEnd());
}
BENCHMARK(BM_StickAblaufSchnellLauf)->Unit(benchmark::kMillisecond);

void BM_StickAblaufRedrawGanzerPfad(benchmark::State& state) {
    ZeichenUmgebung u;
    CStickAblauf ablauf;
    ablauf.Load(&u.doc.GetStichfolgeListe(), &u.doc.GetAnfangszustand());
    ablauf.SetCurrent(ablauf.GetEnd() / 2);
    CClientDC dc(u.view);
    u.view->OnPrepareDC(&dc);
    for (auto _ : state) {
        ablauf.Redraw(&dc);
    }
    state.SetItemsProcessed(state.iterations() * ablauf.GetEnd());
}
BENCHMARK(BM_StickAblaufRedrawGanzerPfad)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return edit_view_bench::FensterBenchMain(argc, argv);
}
