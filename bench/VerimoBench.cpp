// The realistic renderer on the stitches of the benchmark design
// square300_16holes (about 155,000 stitches, 3000 x 3000 units, one unit a
// pixel) in polylines of 100 points, lit, into one 3000 x 3000 24-bit
// picture, beside the floor a plain one-pixel line drawing of the same
// segments into a raw buffer of that size; and 10,000 sequins of one kind
// and of alternating kinds. The ratio to the line floor is printed as a
// counter.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "KalvoBenchMuster.h"
#include "kalvo/Kalvo.h"

namespace {

constexpr int kSeite = 3000;
constexpr int kPunkteProLauf = 100;

// The design's stitches as runs of at most 100 points, broken at jumps.
const std::vector<std::vector<POINT>>& Laeufe() {
    static const std::vector<std::vector<POINT>> laeufe = [] {
        muster_datei::Inhalt inhalt;
        kalvo_bench::CFuellung fuellung(inhalt);
        fuellung.Reihen();
        std::vector<std::vector<POINT>> l(1);
        int x = 0, y = 0;
        bool nadelAn = true;
        l.back().push_back(POINT{0, 0});
        for (const muster_datei::Satz& s : inhalt.saetze) {
            if ((s.w1 & 0x8000) != 0) {
                if (s.w1 == muster_datei::NadelAus().w1 && s.w0 == muster_datei::NadelAus().w0) {
                    nadelAn = false;
                }
                continue;
            }
            // 15-bit signed moves.
            x += int16_t(uint16_t(s.w0 << 1)) >> 1;
            y += int16_t(uint16_t(s.w1 << 1)) >> 1;
            if (!nadelAn || l.back().size() == kPunkteProLauf) {
                const POINT letzter = l.back().back();
                l.emplace_back();
                if (nadelAn) {
                    l.back().push_back(letzter);
                }
            }
            nadelAn = true;
            l.back().push_back(POINT{x, y});
        }
        return l;
    }();
    return laeufe;
}

std::array<unsigned long, 104> Farben() {
    std::array<unsigned long, 104> f{};
    for (int i = 0; i < 104; ++i) {
        f[size_t(i)] = RGB(BYTE(i * 2), BYTE(200 - i), BYTE(40 + i));
    }
    return f;
}

// Design units upward to picture pixels downward.
void Abbildung(CVerimo& v) {
    v.SetScaling(POINT{0, kSeite}, SIZE{1, -1}, POINT{0, 0}, SIZE{1, 1});
}

// One pixel per point of every segment, nothing else.
void Linien(std::vector<uint8_t>& puffer) {
    for (const auto& lauf : Laeufe()) {
        for (size_t i = 1; i < lauf.size(); ++i) {
            const int x0 = lauf[i - 1].x, y0 = kSeite - lauf[i - 1].y;
            const int dx = lauf[i].x - lauf[i - 1].x, dy = -(lauf[i].y - lauf[i - 1].y);
            const int n = std::max(std::abs(dx), std::abs(dy));
            for (int k = 0; k < n; ++k) {
                const int x = x0 + k * dx / n, y = y0 + k * dy / n;
                if (x >= 0 && x < kSeite && y >= 0 && y < kSeite) {
                    uint8_t* p = &puffer[(size_t(y) * kSeite + size_t(x)) * 3];
                    p[0] = p[1] = p[2] = 0x40;
                }
            }
        }
    }
}

double LinienBodenSekunden() {
    static const double sekunden = [] {
        std::vector<uint8_t> puffer(size_t(kSeite) * kSeite * 3, 255);
        const auto start = std::chrono::steady_clock::now();
        constexpr int kDurchgaenge = 3;
        for (int i = 0; i < kDurchgaenge; ++i) {
            Linien(puffer);
        }
        benchmark::DoNotOptimize(puffer.data());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
               kDurchgaenge;
    }();
    return sekunden;
}

void BM_LinienBoden(benchmark::State& state) {
    std::vector<uint8_t> puffer(size_t(kSeite) * kSeite * 3, 255);
    for (auto _ : state) {
        Linien(puffer);
        benchmark::DoNotOptimize(puffer.data());
    }
}
BENCHMARK(BM_LinienBoden)->Unit(benchmark::kMillisecond);

void BM_VerimoPolyline(benchmark::State& state) {
    std::array<unsigned long, 104> farben = Farben();
    CVerimo v(farben.data(), 100, 0, 1, 0);
    v.Init(0, 0, kSeite, kSeite, (unsigned short)state.range(0), 45, 1);
    Abbildung(v);
    const auto& laeufe = Laeufe();
    double sekunden = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        v.ClearDIBs();
        for (size_t i = 0; i < laeufe.size(); ++i) {
            v.SetFarbIndex(BYTE(1 + i % 4));
            v.Polyline(laeufe[i].data(), int(laeufe[i].size()));
        }
        sekunden += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ratio_to_lines"] =
        sekunden / double(state.iterations()) / LinienBodenSekunden();
    state.counters["runs"] = double(laeufe.size());
}
BENCHMARK(BM_VerimoPolyline)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// 10,000 sequins of 40 x 40 pixels with a hole on a grid; range 1 alternates
// the kind, so that every sequin builds its bitmap anew.
void BM_DrawPaillette(benchmark::State& state) {
    std::array<unsigned long, 104> farben = Farben();
    CVerimo v(farben.data(), 100, 0, 1, 0);
    v.Init(0, 0, kSeite, kSeite, 1, 45, 1);
    v.SetScaling(POINT{0, 0}, SIZE{1, 1}, POINT{0, 0}, SIZE{1, 1});
    const bool wechselnd = state.range(0) != 0;
    for (auto _ : state) {
        v.ClearDIBs();
        for (int i = 0; i < 10000; ++i) {
            const int x = (i % 100) * 29, y = (i / 100) * 29;
            const int art = wechselnd ? i % 2 : 0;
            v.DrawPaillette(CRect(x + 14, y + 14, x + 26, y + 26), CRect(x, y, x + 40, y + 40),
                            1 * 256 + art);
        }
    }
}
BENCHMARK(BM_DrawPaillette)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
