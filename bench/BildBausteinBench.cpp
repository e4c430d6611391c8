// Tracing a picture block: a 2,000 x 1,500 pixel picture with a red disc
// about 400 pixels wide on white, the seed in the disc, the default
// "AutoTrace" settings (with the pre-processing).

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "document/bild/BildBaustein.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "pictures/DibImage.h"
#include "platform/core/ObList.h"
#include "platform/ui/ModalHook.h"

namespace {

constexpr int kBreite = 2000;
constexpr int kHoehe = 1500;
constexpr double kRadius = 200.0;

// The size question of the first placement, answered with Cancel.
class AbbrechenHook : public ui::ModalHook {
public:
    bool AnswerAtOnce(const ui::ModalRequest& request, INT_PTR& answer) override {
        answer = request.cancelAnswer;
        return true;
    }
    void WindowUp(const ui::ModalRequest&, HWND, std::function<void(INT_PTR)>) override {}
    void Finished(const ui::ModalRequest&, INT_PTR) override {}
};

std::unique_ptr<CBildBaustein> Scheibe() {
    const size_t stride = size_t(DibStride(kBreite, 24));
    std::vector<BYTE> bits(stride * kHoehe, 255);
    for (int y = 0; y < kHoehe; ++y) {
        for (int x = 0; x < kBreite; ++x) {
            if (std::hypot(x - kBreite / 2.0, y - kHoehe / 2.0) < kRadius) {
                BYTE* p = bits.data() + size_t(y) * stride + size_t(x) * 3;
                p[0] = 0;
                p[1] = 0;
            }
        }
    }
    std::vector<BYTE> header(kDibHeaderBlock, 0);
    auto* info = reinterpret_cast<BITMAPINFOHEADER*>(header.data());
    info->biSize = 40;
    info->biWidth = kBreite;
    info->biHeight = kHoehe;
    info->biPlanes = 1;
    info->biBitCount = 24;
    info->biXPelsPerMeter = 10000;
    info->biYPelsPerMeter = 10000;
    CDibImage picture;
    picture.LoadInfoAndBits(reinterpret_cast<const BITMAPINFO*>(header.data()), bits.data());
    AbbrechenHook hook;
    ui::ModalHook* before = ui::SetModalHook(&hook);
    auto block = std::make_unique<CBildBaustein>();
    block->SetPicture(picture, 0);
    ui::SetModalHook(before);
    return block;
}

void BM_BildAutoTrace(benchmark::State& state) {
    const std::unique_ptr<CBildBaustein> block = Scheibe();
    // The disc's centre: the picture hangs below its origin.
    const CFloatVect seed(float(kBreite / 2.0), float(-kHoehe / 2.0));
    for (auto _ : state) {
        CObList lines;
        benchmark::DoNotOptimize(block->AutoTrace(seed, lines));
        while (!lines.IsEmpty()) {
            delete lines.RemoveHead();
        }
    }
}
BENCHMARK(BM_BildAutoTrace)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
