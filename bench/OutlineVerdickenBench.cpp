// Thickening a complex fill (COutlineObject::Verdicken) by 10: the 300 x 300
// mm fill whose 16 square holes are all joined into the outer contour by cut
// lines, so that the offset reports reach the cut lines and their anchors;
// once more with direction curves around the outer contour, so that the
// corners and cut ends place the curves again.

#include <benchmark/benchmark.h>

#include "../tests/model/outline/schnitte/SchnittFuellungen.h"
#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"

namespace {

using namespace outline_test;

constexpr int kKurven = 24;

void Vorlage(COutlineObject& vorlage, bool mitKurven) {
    SechzehnLoecher(vorlage);
    for (int i = 0; i < kLochReihen; ++i) {
        for (int j = 0; j < kLochReihen; ++j) {
            VerbindeLoch(vorlage, i, j);
        }
    }
    if (mitKurven) {
        // Curves from one side of the outer contour across to the other.
        vorlage.SwitchToLagenListen();
        CLagenListe* liste = vorlage.GetLagenListe(&vorlage.GetAussenkurve());
        const CSpline s = Geschlossen(vorlage.GetAussenkurve());
        const double l = s.GetLength();
        for (int k = 1; k <= kKurven; ++k) {
            auto* lage = new CLageOutl(30, SonderlageKeine);
            const double a = 0.5 * l * k / (kKurven + 1);
            lage->SetPositionen(s, s.GetPos(a), s.GetPos(l - a));
            liste->AddTail(lage);
        }
    }
    vorlage.UpdateExtent(0);
}

void Verdicke(benchmark::State& state, bool mitKurven) {
    COutlineObject vorlage;
    Vorlage(vorlage, mitKurven);
    for (auto _ : state) {
        state.PauseTiming();
        COutlineObject fill;
        fill.CopyFrom(&vorlage);
        state.ResumeTiming();
        fill.Verdicken(10.0f);
        benchmark::DoNotOptimize(fill.GetAussenkurve().GetSize());
    }
}

void BM_VerdickenSechzehnLoecher(benchmark::State& state) { Verdicke(state, false); }
BENCHMARK(BM_VerdickenSechzehnLoecher);

void BM_VerdickenSechzehnLoecherMitKurven(benchmark::State& state) { Verdicke(state, true); }
BENCHMARK(BM_VerdickenSechzehnLoecherMitKurven);

}  // namespace

BENCHMARK_MAIN();
