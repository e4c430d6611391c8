// The parameter bars' hot paths: the idle update pass of a full bar (every
// slot asked through the routing, every control updated), and building a
// button bitmap from an 84-image strip in both button sizes.

#include "bars/ParaBar.h"
#include "controls/ParaComboBox.h"
#include "controls/ParaEditBox.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/app/WinApp.h"

#include <benchmark/benchmark.h>
#include <QApplication>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Runs real bars and controls on Qt's offscreen platform, with an image strip that is generated in
// memory and registered as a program resource. The idle benchmark docks a BenchBar in a frame,
// places its controls once and then sends it update messages; the bitmap benchmark loads the same
// strip into a bare tool bar. Both call Application and AddStrip first, because the windows need
// the application and LoadButtonBitmap needs the strip.
constexpr UINT kStrip = 9900;
constexpr int kStripImages = 84;
constexpr int kSlots = 43;
constexpr int kBoxes = 26;
constexpr int kCombos = 2;
// Ids follow the slot order: 42000 to 42025 are boxes, 42026 and 42027 combos, and 42028 to 42042
// the 15 buttons.
constexpr UINT kFirstSlot = 42000;

QApplication& Application() {
    // QApplication keeps references to argc and argv, so they are static like the object itself,
    // which is made once however often the benchmarks are entered.
    static int argc = 1;
    static char name[] = "bench_para_bar";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// 84 images of 16 x 15 on the resources' grey, each with a dark square.
void AddStrip() {
    const int width = kStripImages * 16;
    std::vector<uint8_t> dib(40 + size_t(width) * 15 * 4, 192);
    // The negative height stores the rows top down, so y below counts from the upper edge. At 32
    // bits a pixel the rows need no padding.
    const BITMAPINFOHEADER header{40, width, -15, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::memcpy(dib.data(), &header, 40);
    for (int y = 4; y < 11; ++y) {
        for (int x = 0; x < width; ++x) {
            if (x % 16 >= 4 && x % 16 < 12) {
                // Three bytes are darkened and the fourth keeps 192. The pixel at x = 4, y = 4
                // starts at 40 + (4 * 1344 + 4) * 4 = 21560.
                std::memset(dib.data() + 40 + (size_t(y) * size_t(width) + size_t(x)) * 4, 40, 3);
            }
        }
    }
    gdi::AddBitmapResource(gdi::ModuleHandle(gdi::kProgramModule), kStrip, dib.data(), dib.size());
}

// 43 slots: 26 numeric boxes, two combos, the rest buttons.
class BenchBar : public CParaBar {
public:
    std::vector<std::unique_ptr<CParaEditBox>> boxes;
    std::vector<std::unique_ptr<CParaComboBox>> combos;
    std::vector<UINT> ids;

    BOOL CreateControls(CFrameWnd* pParent) override {
        if (!CToolBar::Create(pParent, WS_CHILD | WS_VISIBLE | CBRS_TOP, 2010) ||
            !LoadButtonBitmap(kStrip)) {
            return FALSE;
        }
        ids.resize(kSlots);
        for (int i = 0; i < kSlots; ++i) {
            ids[size_t(i)] = kFirstSlot + UINT(i);
        }
        SetButtons(ids.data(), kSlots);
        EnableDocking(CBRS_ALIGN_ANY);
        pParent->DockControlBar(this);
        for (int i = 0; i < kBoxes + kCombos; ++i) {
            // For a separator the last argument is a width, not an image index; it reserves 40 or
            // 90 pixels in the bar for the control made below.
            SetButtonInfo(i, ids[size_t(i)], TBBS_SEPARATOR, i < kBoxes ? 40 : 90);
        }
        pParent->RecalcLayout();
        for (int i = 0; i < kBoxes; ++i) {
            boxes.push_back(std::make_unique<CParaEditBox>());
            // The rectangle is only provisional, as UpdateFromSelection places each control by its
            // id.
            boxes.back()->Create(CRect(0, 0, 10, 10), this, ids[size_t(i)], 2);
            boxes.back()->SetParams(3, 1, 0.0, 100.0, FALSE, FALSE);
        }
        for (int i = 0; i < kCombos; ++i) {
            combos.push_back(std::make_unique<CParaComboBox>());
            combos.back()->Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_HASSTRINGS,
                                  CRect(0, 0, 10, 100), this, ids[size_t(kBoxes + i)]);
        }
        return TRUE;
    }
    // Indexes ids, boxes and combos without a check, so CreateControls must have succeeded first.
    void UpdateFromSelection() override {
        for (int i = 0; i < kBoxes; ++i) {
            PlaceControl(ids[size_t(i)], boxes[size_t(i)].get(), 0, 0, 0, 0);
        }
        for (int i = 0; i < kCombos; ++i) {
            PlaceControl(ids[size_t(kBoxes + i)], combos[size_t(i)].get(), 0, 0, 0, 0);
        }
    }
};

void BM_IdleUpdateOfAFullBar(benchmark::State& state) {
    Application();
    AddStrip();
    CWinApp app("Quillet");
    auto* frame = new CFrameWnd;
    frame->CreateEx(0, nullptr, "Rahmen", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1600, 400,
                    nullptr, 0);
    frame->EnableDocking(CBRS_ALIGN_ANY);
    {
        // The inner scope destroys the bar and its controls before the frame that is their parent.
        BenchBar bar;
        if (!bar.CreateControls(frame)) {
            state.SkipWithError("the bar could not be made");
        } else {
            bar.UpdateFromSelection();
            for (auto _ : state) {
                // One iteration is 1000 passes, so a reported 5 ms means 5 microseconds a pass.
                for (int pass = 0; pass < 1000; ++pass) {
                    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
                }
            }
        }
    }
    frame->DestroyWindow();
}
BENCHMARK(BM_IdleUpdateOfAFullBar)->Unit(benchmark::kMillisecond);

void BM_LoadButtonBitmap(benchmark::State& state) {
    Application();
    AddStrip();
    // The size is a static setting shared by the bars, so it is chosen before loading and set back
    // to small afterwards.
    CBasisToolBar::SetLargeButtons(state.range(0) != 0);
    CBasisToolBar bar;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bar.LoadButtonBitmap(kStrip));
    }
    CBasisToolBar::SetLargeButtons(false);
}
BENCHMARK(BM_LoadButtonBitmap)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
