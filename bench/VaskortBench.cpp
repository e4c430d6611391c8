// The punching library on the figures every punching benchmark shares
// (tests/vaskort/VaskortFiguren.h):
//   rect150x100_3holes  1500 x 1000 with 72-point holes r 150 at (400, 500),
//                       r 100 at (900, 300) and r 120 at (1100, 700);
//   square300_16holes   3000 x 3000 with holes r 120 at (600 + 600 i, 600 + 600 j);
//   ring_tube           circles r 500 and 350;
//   star8               eight arms 900 x 100 on a disc r 200;
//   bend_v              a stroke 100 wide turning back by 150 degrees after 1000;
//   s_stroke            a stroke 80 wide along an S about 3000 long.
// AutomatischPunchen on each as the library stands, the layer form of
// StichlagenBerechnen (the whole layer search with its refinement) on
// s_stroke, bend_v, star8 and the outer contours of rect150x100_3holes and
// square300_16holes, and 10,000 rays of the punching line cut across
// square300_16holes.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/GeoConstants.h"
#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "vaskort/exports/VaskortExports.h"

#include "../tests/vaskort/VaskortFiguren.h"

namespace {

using namespace vaskort_test;

constexpr int kStrahlen = 10000;

void PunchBench(benchmark::State& state, void (*figur)(Figur&)) {
    Figur f;
    figur(f);
    const CSFloatVectArrayList keine;
    for (auto _ : state) {
        CListeKonturenMitLagen ergebnis;
        ErrorVaskort fehler;
        benchmark::DoNotOptimize(AutomatischPunchen(f.aussen, keine, f.loecher, 2.0, true, false,
                                                    3.0, ergebnis, &fehler));
        ergebnis.DeleteAll();
    }
}

void LagenBench(benchmark::State& state, void (*figur)(Figur&)) {
    Figur f;
    figur(f);
    for (auto _ : state) {
        CSPArrayList lagen;
        ErrorVaskort fehler;
        StichlagenBerechnen(f.aussen, false, 3.0, lagen, nullptr, &fehler);
        benchmark::DoNotOptimize(lagen.GetCount());
        lagen.RemoveAll(true);
    }
}

void BM_Rays_square300_16holes(benchmark::State& state) {
    Figur f;
    Square300Holes16(f);
    std::vector<std::unique_ptr<CSpline>> kurven;
    kurven.push_back(std::make_unique<CSpline>());
    kurven.back()->Create(f.aussen, 0, -1, -1);
    for (POSITION pos = f.loecher.GetHeadPosition(); pos != nullptr;) {
        kurven.push_back(std::make_unique<CSpline>());
        kurven.back()->Create(*f.loecher.GetNext(pos), 0, -1, -1);
    }
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> coordinate(1.0, 2999.0);
    std::uniform_real_distribution<double> winkel(0.0, 2.0 * kPi);
    std::vector<CFloatLine> strahlen(kStrahlen);
    for (CFloatLine& s : strahlen) {
        const CFloatVect p(coordinate(gen), coordinate(gen));
        const double a = winkel(gen);
        s = CFloatLine(p, p + CFloatVect(std::cos(a), std::sin(a)));
    }
    CXSplineLineArray hits;
    for (auto _ : state) {
        for (const CFloatLine& s : strahlen) {
            for (const auto& kurve : kurven) {
                hits.RemoveAll();
                benchmark::DoNotOptimize(kurve->IntersectLine(s, 2, hits, -1, -1));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kStrahlen);
}

}  // namespace

BENCHMARK_CAPTURE(PunchBench, rect150x100_3holes, Rect150x100Holes3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PunchBench, square300_16holes, Square300Holes16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PunchBench, ring_tube, RingTube)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PunchBench, star8, Star8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PunchBench, bend_v, BendV)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PunchBench, s_stroke, SStroke)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LagenBench, s_stroke, SStroke)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LagenBench, bend_v, BendV)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LagenBench, rect150x100_3holes_outer, Rect150x100Holes3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LagenBench, star8, Star8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LagenBench, square300_16holes_outer, Square300Holes16)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rays_square300_16holes)->Unit(benchmark::kMillisecond);

// ---- Hole removal: LoecherEntfernen and SchnitteBerechnen on the figures
// with holes, SchlauchVaskorten on ring_tube with the inner contour joined
// directly and by hole removal.
namespace {

void LoecherBench(benchmark::State& state, void (*figur)(Figur&), bool mitSchnitten) {
    Figur f;
    figur(f);
    const CSFloatVectArrayList keine;
    for (auto _ : state) {
        CSFloatVectArray aussen;
        CSFloatVectArrayList konturen;
        ErrorVaskort fehler;
        benchmark::DoNotOptimize(mitSchnitten
                                     ? SchnitteBerechnen(f.aussen, keine, f.loecher, 2.0, true,
                                                         false, aussen, konturen, &fehler)
                                     : LoecherEntfernen(f.aussen, keine, f.loecher, 2.0, true,
                                                        false, aussen, konturen, &fehler));
        konturen.DeleteAll();
    }
}

void SchlauchBench(benchmark::State& state, bool verbinden) {
    Figur f;
    RingTube(f);
    const CSFloatVectArray& innen = *f.loecher.GetHead();
    for (auto _ : state) {
        CListeKonturenMitLagen ergebnis;
        ErrorVaskort fehler;
        benchmark::DoNotOptimize(SchlauchVaskorten(f.aussen, innen, nullptr, verbinden, 2.0, true,
                                                   false, 3.0, ergebnis, &fehler));
        ergebnis.DeleteAll();
    }
}

}  // namespace

BENCHMARK_CAPTURE(LoecherBench, LoecherEntfernen_rect150x100_3holes, Rect150x100Holes3, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoecherBench, LoecherEntfernen_square300_16holes, Square300Holes16, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoecherBench, SchnitteBerechnen_rect150x100_3holes, Rect150x100Holes3, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoecherBench, SchnitteBerechnen_square300_16holes, Square300Holes16, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoecherBench, SchnitteBerechnen_star8, Star8, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SchlauchBench, ring_tube_joined, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SchlauchBench, ring_tube_by_hole_removal, false)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
