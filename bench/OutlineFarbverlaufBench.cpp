// The complex fill's colour-gradient calculation from the object: the
// 150 x 100 mm area with three round holes, cut into three areas by two
// interlock groups, and the 300 x 300 mm area with 16 round holes and three
// groups (four areas). Rows 0.25 mm apart, stitch length 3 mm.

#include <benchmark/benchmark.h>

#include <cmath>
#include <initializer_list>

#include "model/outline/OutlineObject.h"

namespace {

constexpr int kKreisPunkte = 72;
constexpr int16_t kDichte = 500;  // rows 0.25 mm apart
constexpr uint16_t kStichlaenge = 30;
// The two curves of a group lie this far apart, reaching this far beyond
// the fill's edges.
constexpr float kGruppenBreite = 60.0f;
constexpr float kUeberstand = 50.0f;

CSFloatVectArray* Kreis(double mx, double my, double r) {
    auto* kreis = new CSFloatVectArray();
    for (int i = 0; i <= kKreisPunkte; ++i) {
        const double w = 2.0 * M_PI * (i % kKreisPunkte) / kKreisPunkte;
        kreis->Add(CSFloatVect(float(mx + r * std::cos(w)), float(my + r * std::sin(w)),
                               PointKind::Curved | PointKind::Closed));
    }
    return kreis;
}

CSFloatVectArray* Senkrechte(float x, float h) {
    auto* k = new CSFloatVectArray();
    k->Add(CSFloatVect(x, -kUeberstand, PointKind::Straight));
    k->Add(CSFloatVect(x, h + kUeberstand, PointKind::Straight));
    return k;
}

void Flaeche(COutlineObject& fill, float b, float h, std::initializer_list<float> gruppen) {
    for (const CFloatVect& p : {CFloatVect(0, 0), CFloatVect(b, 0), CFloatVect(b, h),
                                CFloatVect(0, h), CFloatVect(0, 0)}) {
        fill.GetAussenkurve().Add(CSFloatVect(p, PointKind::Straight | PointKind::Closed));
    }
    for (float x : gruppen) {
        auto* gruppe = new CSFloatVectArrayList();
        gruppe->AddTail(Senkrechte(x - kGruppenBreite / 2, h));
        gruppe->AddTail(Senkrechte(x + kGruppenBreite / 2, h));
        fill.GetVerzahnungslinien().AddTail(gruppe);
    }
    fill.GetStichdichten().SetAt(0, kDichte);
    fill.Stichlaenge = kStichlaenge;
    fill.SetStichlageLinie(CFloatVect(0, 0), CFloatVect(100, 0));
    fill.SetEndOffset(CFloatVect(b, h));
}

void Laufe(benchmark::State& state, COutlineObject& fill) {
    int punkt = 0;
    int kontur = 0;
    int status = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fill.CalcFarbverlauf(0, &punkt, &kontur, &status));
    }
    state.counters["stitches"] = double(fill.GetStichAnzahl());
    state.counters["areas"] = double(fill.m_FVGebietsWerte.GetSize());
}

void BM_CalcFarbverlauf_150x100DreiLoecher(benchmark::State& state) {
    COutlineObject fill;
    Flaeche(fill, 1500, 1000, {650, 1300});
    fill.GetLochkurven().AddTail(Kreis(400, 500, 150));
    fill.GetLochkurven().AddTail(Kreis(900, 300, 100));
    fill.GetLochkurven().AddTail(Kreis(1100, 700, 120));
    Laufe(state, fill);
}
BENCHMARK(BM_CalcFarbverlauf_150x100DreiLoecher)->Unit(benchmark::kMillisecond);

void BM_CalcFarbverlauf_300x300SechzehnLoecher(benchmark::State& state) {
    COutlineObject fill;
    Flaeche(fill, 3000, 3000, {900, 1500, 2100});
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            fill.GetLochkurven().AddTail(Kreis(600 + 600 * i, 600 + 600 * j, 120));
        }
    }
    Laufe(state, fill);
}
BENCHMARK(BM_CalcFarbverlauf_300x300SechzehnLoecher)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
