// Drawing a stitch object of 157,000 stitches into a 2000 x 2000 picture,
// off-screen: the runs of whole points, the jumps and hidden stitches of a
// seeded walk, a needle change every 5,000 stitches.

#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>

#include "model/DarstellungsKontext.h"
#include "model/StichObject.h"
#include "platform/gdi/DC.h"

namespace {

constexpr int kBild = 2000;
constexpr int kStiche = 157000;
constexpr int kNadelwechselAbstand = 5000;

void Fuellen(CStichObject& objekt) {
    CSFloatVectArray& stiche = objekt.GetStiche();
    stiche.SetSize(0, kStiche);
    unsigned state = 54;
    auto zufall = [&state](int n) {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % unsigned(n));
    };
    int x = kBild / 2, y = kBild / 2;
    for (int i = 0; i < kStiche; ++i) {
        // Mostly short stitches, now and then a jump.
        const int weite = zufall(50) == 0 ? 301 : 41;
        x = std::clamp(x + zufall(weite) - weite / 2, 0, kBild - 1);
        y = std::clamp(y + zufall(weite) - weite / 2, 0, kBild - 1);
        const uint16_t flags = i > 0 && i % kNadelwechselAbstand == 0
                                   ? uint16_t(StichFlag::Nadelwechsel | (1 + i / kNadelwechselAbstand % 9))
                                   : uint16_t(0);
        stiche.Add(CSFloatVect(x, y, flags));
    }
}

void DrawStiche157000(benchmark::State& state) {
    QImage bild(kBild, kBild, QImage::Format_RGB32);
    CDC dc;
    dc.AttachImage(&bild);
    CStichObject objekt;
    Fuellen(objekt);
    for (auto _ : state) {
        CDarstellungsKontext kontext;
        kontext.m_nMaximalerStich = 127;
        kontext.m_nSticheAusblendenAb = 250;
        benchmark::DoNotOptimize(objekt.DrawStiche(&dc, CFloatVect(0, 0), &kontext));
    }
    state.SetItemsProcessed(state.iterations() * kStiche);
}
BENCHMARK(DrawStiche157000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Drawing goes through Qt's GUI layer; without a display it runs off-screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
