// Entering a cut line (COutlineObject::SchnittEingeben): the 300 x 300 mm
// fill with 16 square holes, 15 of them already joined into the outer contour
// by cut lines, and the last one joined by a segment drawn from the hole
// below it into it.

#include <benchmark/benchmark.h>

#include <utility>

#include "model/outline/OutlineObject.h"

namespace {

constexpr int kSpalten = 4;
constexpr float kAbstand = 600.0f;
constexpr float kHalb = 120.0f;
constexpr float kSeite = 3000.0f;

CSFloatVectArray* Quadrat(float x0, float y0, float x1, float y1) {
    auto* k = new CSFloatVectArray();
    const uint16_t art = PointKind::Straight | PointKind::Corner;
    for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}) {
        k->Add(CSFloatVect(x, y, art));
    }
    return k;
}

float Mitte(int i) { return kAbstand * float(i + 1); }

// The segment that joins hole (i, j): from below the area for the lowest
// hole of a column, otherwise from the middle of the hole below it.
void Verbinde(COutlineObject& fill, int i, int j) {
    const float x = Mitte(i) + (j == 0 ? -50.0f : 50.0f);
    const float von = j == 0 ? -100.0f : Mitte(j - 1);
    int16_t nummer = 0;
    fill.SchnittEingeben(CFloatVect(x, von), CFloatVect(x, Mitte(j)), nummer);
}

void Vorbereiten(COutlineObject& fill) {
    CSFloatVectArray* aussen = Quadrat(0, 0, kSeite, kSeite);
    fill.GetAussenkurve().Copy(*aussen);
    delete aussen;
    for (int i = 0; i < kSpalten; ++i) {
        for (int j = 0; j < kSpalten; ++j) {
            fill.GetLochkurven().AddTail(
                Quadrat(Mitte(i) - kHalb, Mitte(j) - kHalb, Mitte(i) + kHalb, Mitte(j) + kHalb));
        }
    }
    fill.SetKonturenClosed(1);
    for (int i = 0; i < kSpalten; ++i) {
        for (int j = 0; j < kSpalten; ++j) {
            if (i != kSpalten - 1 || j != kSpalten - 1) {
                Verbinde(fill, i, j);
            }
        }
    }
}

void BM_SchnittEingebenLetztesLoch(benchmark::State& state) {
    COutlineObject vorlage;
    Vorbereiten(vorlage);
    for (auto _ : state) {
        state.PauseTiming();
        COutlineObject fill;
        fill.CopyFrom(&vorlage);
        fill.UpdateSchnittListe();
        state.ResumeTiming();
        Verbinde(fill, kSpalten - 1, kSpalten - 1);
        benchmark::DoNotOptimize(fill.GetSchnittAnzahl());
    }
}
BENCHMARK(BM_SchnittEingebenLetztesLoch);

}  // namespace

BENCHMARK_MAIN();
