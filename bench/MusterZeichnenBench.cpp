// Drawing the benchmark design square300_16holes (about 155,000 stitches)
// with the display library: (a) a floor written here, the records decoded
// and drawn as one-pixel lines into a raw 24-bit buffer of 1920 x 1080;
// (b) Paint plain into 1920 x 1080, fitted; (c) Paint realistic (thickness
// 0.3 mm, light at 90 degrees) into the 3006 x 3006 picture MusterToPNG
// makes at 254 dpi, in bands; (b') Paint plain into that picture with
// 1- and 3-pixel lines; (d) MusterToPNG at 254 dpi with the
// realistic view, and the PNG writing of such a picture alone. Each prints
// its ratio to the floor. Aims: (b) under 50 ms, (c) well under 0.6 s.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <QImage>

#include "KalvoBenchMuster.h"
#include "kalvo/Kalvo.h"
#include "kalvo/dib/PngSchreiber.h"
#include "kalvo/frame/KalvoApp.h"
#include "platform/gdi/DC.h"

namespace {

constexpr int kBreite = 1920;
constexpr int kHoehe = 1080;
constexpr int kPngSeite = 3006;  // 3000 units and 3 on each side at 254 dpi

struct Muster {
    std::string ordner;
    std::string pfad;
    muster_datei::Bytes bytes;
};

const Muster& BenchMuster() {
    static const Muster m = [] {
        Muster m;
        const auto ordner = std::filesystem::temp_directory_path() /
                            ("quillet_kalvo_zeichnen_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(ordner);
        KalvoApp().SetOrdner(ordner.string().c_str());
        int stiche = 0;
        m.bytes = kalvo_bench::Square300Holes16(&stiche);
        std::printf("square300_16holes: %d stitches, %zu records\n", stiche, m.bytes.size() / 4);
        m.ordner = ordner.string();
        m.pfad = (ordner / "square300_16holes.NC").string();
        muster_datei::SchreibeDatei(m.pfad, m.bytes);
        return m;
    }();
    return m;
}

// The floor: the stitch records decoded from the file's bytes, fitted into
// the buffer and drawn as one-pixel lines (a DDA walk) in one colour.
void BodenZeichnen(const muster_datei::Bytes& bytes, std::vector<uint8_t>& bild) {
    const double skala = std::min(double(kBreite) / 3000, double(kHoehe) / 3000);
    const double ox = (kBreite - 3000 * skala) / 2;
    int x = 0, y = 0;
    double px = ox, py = kHoehe - 1;
    for (size_t o = 0; o + 4 <= bytes.size(); o += 4) {
        const uint16_t w0 = uint16_t(bytes[o] | bytes[o + 1] << 8);
        const uint16_t w1 = uint16_t(bytes[o + 2] | bytes[o + 3] << 8);
        if ((w1 & 0x8000) != 0) {
            if (w1 == 0xE106) {
                break;
            }
            continue;
        }
        const auto erweitere = [](uint16_t w) {
            const int v = w & 0x7FFF;
            return (v & 0x4000) != 0 ? v - 0x8000 : v;
        };
        x += erweitere(w0);
        y += erweitere(w1);
        const double qx = ox + x * skala, qy = kHoehe - 1 - y * skala;
        const int n = int(std::max(std::abs(qx - px), std::abs(qy - py))) + 1;
        for (int i = 0; i <= n; ++i) {
            const int ix = int(px + (qx - px) * i / n), iy = int(py + (qy - py) * i / n);
            if (ix >= 0 && ix < kBreite && iy >= 0 && iy < kHoehe) {
                uint8_t* p = &bild[(size_t(iy) * kBreite + size_t(ix)) * 3];
                p[0] = 200;
                p[1] = 30;
                p[2] = 40;
            }
        }
        px = qx;
        py = qy;
    }
}

// The floor's time in seconds, measured once, for the ratios.
double BodenZeit() {
    static const double zeit = [] {
        std::vector<uint8_t> bild(size_t(kBreite) * kHoehe * 3, 255);
        const auto start = std::chrono::steady_clock::now();
        constexpr int kRunden = 5;
        for (int i = 0; i < kRunden; ++i) {
            BodenZeichnen(BenchMuster().bytes, bild);
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
               kRunden;
    }();
    return zeit;
}

void Verhaeltnis(benchmark::State& state, double sekunden) {
    state.counters["x_floor"] = sekunden / BodenZeit();
}

unsigned long Farbe(int i) {
    return RGB(BYTE(40 * i), BYTE(255 - 50 * i), BYTE(100 + 30 * i));
}

void Farben(CMusterDarst& m) {
    unsigned long f[104];
    for (int i = 0; i < 104; ++i) {
        f[i] = i == 0 ? RGB(255, 255, 255) : Farbe(i % 5);
    }
    m.SetPalette(f);
}

void Realistisch(CMusterDarst& m) {
    m.SetVerimo(1);
    m.SetLinienDicke(3);
    m.SetBeleuchtungEin(1);
    m.SetBeleuchtungsWinkel(90);
    m.SetBeleuchtungsHelligkeit(100);
}

void BM_BodenLinien(benchmark::State& state) {
    std::vector<uint8_t> bild(size_t(kBreite) * kHoehe * 3, 255);
    double summe = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        BodenZeichnen(BenchMuster().bytes, bild);
        summe += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(bild.data());
    }
    Verhaeltnis(state, summe / double(state.iterations()));
}
BENCHMARK(BM_BodenLinien)->Unit(benchmark::kMillisecond);

void BM_PaintSchlicht(benchmark::State& state) {
    QImage image(kBreite, kHoehe, QImage::Format_RGB32);
    CDC dc;
    dc.AttachImage(&image);
    CMusterDarst m(&dc, BenchMuster().pfad.c_str(), 1, 0, 16000);
    Farben(m);
    double summe = 0;
    for (auto _ : state) {
        image.fill(Qt::white);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(m.Paint(CRect(0, 0, kBreite, kHoehe), 0.0, m.GetMusterRect(), 0, 2,
                                         0, nullptr, 0, 1, 1, CPoint(0, 0), CRect(), nullptr));
        summe += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Verhaeltnis(state, summe / double(state.iterations()));
}
BENCHMARK(BM_PaintSchlicht)->Unit(benchmark::kMillisecond);

// The thread colours a picture shows: its distinct colours other than white.
size_t Fadenfarben(const QImage& image) {
    std::vector<QRgb> farben;
    for (int y = 0; y < image.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb f = zeile[x] | 0xFF000000u;
            if (f != 0xFFFFFFFFu && std::find(farben.begin(), farben.end(), f) == farben.end()) {
                farben.push_back(f);
            }
        }
    }
    return farben.size();
}

// Paint plain into the 3006 x 3006 picture of MusterToPNG (1 pixel =
// 0.1 mm) with lines of 1 and of 3 pixels: a wide pen should cost about its
// stroke's pixels, so the 3-pixel picture stays within twice the 1-pixel one.
void BM_PaintSchlichtDick(benchmark::State& state) {
    QImage image(kPngSeite, kPngSeite, QImage::Format_RGB32);
    CDC dc;
    dc.AttachImage(&image);
    CMusterDarst m(&dc, BenchMuster().pfad.c_str(), 1, 0, 16000);
    Farben(m);
    m.SetLinienDicke(double(state.range(0)));
    const CRect muster(-3, 3003, 3003, -3);
    double summe = 0;
    for (auto _ : state) {
        image.fill(Qt::white);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(m.Paint(CRect(0, 0, kPngSeite, kPngSeite), 0.0, muster, 0, 2, 0,
                                         nullptr, 0, 1, 1, CPoint(0, 0), CRect(), nullptr));
        summe += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // The four needles in their own colours.
    state.counters["colours"] = double(Fadenfarben(image));
    Verhaeltnis(state, summe / double(state.iterations()));
}
BENCHMARK(BM_PaintSchlichtDick)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PaintRealistisch(benchmark::State& state) {
    QImage image(kPngSeite, kPngSeite, QImage::Format_RGB32);
    CDC dc;
    dc.AttachImage(&image);
    CMusterDarst m(&dc, BenchMuster().pfad.c_str(), 1, 0, 16000);
    Farben(m);
    Realistisch(m);
    // The rectangle MusterToPNG draws: the header's, 3 units wider each side.
    const CRect muster(-3, 3003, 3003, -3);
    double summe = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(m.Paint(CRect(0, 0, kPngSeite, kPngSeite), 0.0, muster, 0, 2, 0,
                                         nullptr, 0, 1, 1, CPoint(0, 0), CRect(), nullptr));
        summe += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Verhaeltnis(state, summe / double(state.iterations()));
}
BENCHMARK(BM_PaintRealistisch)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MusterToPNG(benchmark::State& state) {
    CMusterDarst m(nullptr, BenchMuster().pfad.c_str(), 1, 0, 16000);
    Farben(m);
    Realistisch(m);
    const std::string ziel = BenchMuster().ordner + "/square300_16holes.png";
    double summe = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(m.MusterToPNG(ziel.c_str(), 254));
        summe += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["bytes"] = double(std::filesystem::file_size(ziel));
    Verhaeltnis(state, summe / double(state.iterations()));
}
BENCHMARK(BM_MusterToPNG)->Unit(benchmark::kMillisecond)->Iterations(1);

// The PNG writing of MusterToPNG alone: the exported picture read back and
// written again.
void BM_PngSchreiben(benchmark::State& state) {
    const std::string quelle = BenchMuster().ordner + "/square300_16holes.png";
    if (!std::filesystem::exists(quelle)) {
        CMusterDarst m(nullptr, BenchMuster().pfad.c_str(), 1, 0, 16000);
        Farben(m);
        Realistisch(m);
        m.MusterToPNG(quelle.c_str(), 254);
    }
    const QImage bild =
        QImage(QString::fromStdString(quelle)).convertToFormat(QImage::Format_RGBA8888);
    std::vector<uint8_t> rgba(size_t(bild.width()) * size_t(bild.height()) * 4);
    for (int y = 0; y < bild.height(); ++y) {
        std::copy_n(bild.constScanLine(y), size_t(bild.width()) * 4,
                    rgba.begin() + std::ptrdiff_t(size_t(y) * size_t(bild.width()) * 4));
    }
    std::vector<uint8_t> png;
    double summe = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(SchreibePng(rgba, bild.width(), bild.height(), 10000, png));
        summe += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Verhaeltnis(state, summe / double(state.iterations()));
}
BENCHMARK(BM_PngSchreiben)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
