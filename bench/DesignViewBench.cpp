// The design views' paint path: a 1920 x 1080 paint that only copies from
// the off-screen bitmap, one that moves the bitmap's window and renders it
// again; flushing 500 queued blocks; sorting 500 blocks in the stitch order.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "document/EditDoc.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "platform/core/Profile.h"
#include "platform/gdi/DC.h"
#include "platform/ui/UiState.h"
#include "platform/ui/app/FrameWnd.h"
#include "views/basis/VuqView.h"

#include "../tests/support/StummeAnsicht.h"

namespace {

// A view rendering 16-pixel cells over its whole scroll space.
class ZellenView : public CDIBSectionView {
public:
    void OnDraw(CDC* dc) override {
        CRect clip;
        dc->GetClipBox(&clip);
        for (int y = clip.top / 16 * 16; y < clip.bottom; y += 16) {
            for (int x = clip.left / 16 * 16; x < clip.right; x += 16) {
                dc->FillSolidRect(x, y, 16, 16, RGB(BYTE(x), BYTE(y), BYTE(x + y)));
            }
        }
    }
};

// The least design view that a document can carry.
class BenchVuqView : public StummeAnsicht<CVuqView> {};

// A program profile of its own whose bitmap covers a 1920 x 1080 client.
void EigenesProfil() {
    static const std::string pfad =
        (std::filesystem::temp_directory_path() / ("quillet_bench_" + std::to_string(getpid()) + ".ini"))
            .string();
    SetProgramProfileName(pfad.c_str());
    WriteProfileInt("Virtual Screen", "BitmapWidth", 2400);
    WriteProfileInt("Virtual Screen", "BitmapHeight", 1400);
    WriteProfileInt("Einstellungen", "UpdateDirekt", 0);
}

struct PaintUmgebung {
    CFrameWnd* rahmen = new CFrameWnd();
    ZellenView* view = new ZellenView();
    PaintUmgebung() {
        EigenesProfil();
        rahmen->CreateEx(0, nullptr, "Bench", WS_OVERLAPPEDWINDOW, 0, 0, 2000, 1200, nullptr, 0);
        view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1920, 1080), rahmen, 1);
        view->SetScrollSizes(MM_TEXT, CSize(20000, 20000));
        view->UpdateWindow();
    }
    ~PaintUmgebung() {
        rahmen->DestroyWindow();
        ui::ResetForTests();
    }
};

void PaintCopyOnly(benchmark::State& state) {
    PaintUmgebung u;
    for (auto _ : state) {
        u.view->Invalidate(FALSE);
        u.view->UpdateWindow();
    }
}
BENCHMARK(PaintCopyOnly)->Unit(benchmark::kMillisecond);

void PaintMovingTheBitmap(benchmark::State& state) {
    PaintUmgebung u;
    int schritt = 0;
    for (auto _ : state) {
        // Each position lies outside the bitmap's window of the one before.
        u.view->ScrollToPosition(CPoint((schritt % 2) * 9000, (schritt % 3) * 6000));
        u.view->UpdateWindow();
        ++schritt;
    }
}
BENCHMARK(PaintMovingTheBitmap)->Unit(benchmark::kMillisecond);

CDatenBaustein* Block(float x, float y, short nummer) {
    auto* object = new CStichObject(kObjektStich);
    object->SetStartpunkt(CFloatVect(0, 0));
    object->GetStiche().Add(CSFloatVect(0, 0, 0));
    object->GetStiche().Add(CSFloatVect(10, 0, 0));
    object->GetStiche().Add(CSFloatVect(10, 20, 0));
    object->UpdateExtent(0);
    auto* block = new CDatenBaustein(object, CFloatVect(x, y));
    block->RecalcExtents();
    block->SetNumber(nummer);
    return block;
}

// A design of 500 blocks in 20 rows, shuffled in the stitch order.
struct DesignUmgebung {
    CFrameWnd* rahmen = new CFrameWnd();
    CEdit_Doc doc;
    BenchVuqView* view = new BenchVuqView();
    CObList set;
    DesignUmgebung() {
        EigenesProfil();
        doc.m_bAutoDelete = FALSE;
        rahmen->CreateEx(0, nullptr, "Bench", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr, 0);
        doc.AddView(view);
        view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 700, 500), rahmen, 1);
        std::srand(90);
        for (int i = 0; i < 500; ++i) {
            CDatenBaustein* block =
                Block(float(std::rand() % 4000), float((std::rand() % 20) * 100), short(i));
            doc.GetBausteine().AddTail(block);
            doc.GetStichfolgeListe().AddTail(block);
            set.AddTail(block);
        }
    }
    ~DesignUmgebung() {
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        rahmen->DestroyWindow();
        ui::ResetForTests();
    }
};

void Flush500QueuedBlocks(benchmark::State& state) {
    DesignUmgebung u;
    for (auto _ : state) {
        u.view->QueueUpdates(&u.doc.GetBausteine());
        u.view->FlushPendingUpdates();
    }
    u.view->KillUpdateTimer();
}
BENCHMARK(Flush500QueuedBlocks)->Unit(benchmark::kMicrosecond);

void SortBausteine500(benchmark::State& state) {
    DesignUmgebung u;
    const UINT regel = UINT(state.range(0));
    const float referenz = 2000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(u.view->SortBausteine(&u.set, regel, &referenz));
        u.view->FlushPendingUpdates();
    }
    u.view->KillUpdateTimer();
}
BENCHMARK(SortBausteine500)->Arg(kSortZeilenLinksRechts)->Arg(kSortReferenzUndNummer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Windows need Qt's widgets; without a display they run off-screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
