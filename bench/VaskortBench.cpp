// The punching library on the figures every punching benchmark shares:
//   rect150x100_3holes  1500 x 1000 with 72-point holes r 150 at (400, 500),
//                       r 100 at (900, 300) and r 120 at (1100, 700);
//   square300_16holes   3000 x 3000 with holes r 120 at (600 + 600 i, 600 + 600 j);
//   ring_tube           circles r 500 and 350;
//   star8               eight arms 900 x 100 on a disc r 200;
//   bend_v              a stroke 100 wide turning back by 150 degrees after 1000;
//   s_stroke            a stroke 80 wide along an S about 3000 long.
// AutomatischPunchen on each as the library stands, and 10,000 rays of the
// punching line cut across square300_16holes.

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

namespace {

constexpr uint16_t kEcke = PointKind::Straight;
constexpr uint16_t kBogen = PointKind::Curved | PointKind::Closed;
constexpr int kKreisPunkte = 72;
constexpr int kStrahlen = 10000;

struct Figur {
    CSFloatVectArray aussen;
    CSFloatVectArrayList loecher;
    Figur() = default;
    Figur(const Figur&) = delete;
    ~Figur() { loecher.DeleteAll(); }
};

CSFloatVectArray Kreis(double cx, double cy, double r, int n) {
    CSFloatVectArray p;
    for (int i = 0; i <= n; ++i) {
        const double a = 2.0 * kPi * (i % n) / n;
        p.Add(CSFloatVect(cx + r * std::cos(a), cy + r * std::sin(a), kBogen));
    }
    return p;
}

CSFloatVectArray Rechteck(double w, double h) {
    CSFloatVectArray p;
    for (const CFloatVect& c : {CFloatVect(0, 0), CFloatVect(w, 0), CFloatVect(w, h),
                                CFloatVect(0, h), CFloatVect(0, 0)}) {
        p.Add(CSFloatVect(c, kEcke));
    }
    return p;
}

// The outline of a stroke of the given width along a centre line: its left
// side forward, its right side back.
CSFloatVectArray Strich(const std::vector<CFloatVect>& mitte, double breite, uint16_t kind) {
    const int n = int(mitte.size());
    std::vector<CFloatVect> links(n);
    std::vector<CFloatVect> rechts(n);
    for (int i = 0; i < n; ++i) {
        const CFloatVect vor = i + 1 < n ? mitte[i + 1] - mitte[i] : mitte[i] - mitte[i - 1];
        const CFloatVect nach = i > 0 ? mitte[i] - mitte[i - 1] : vor;
        CFloatVect n1 = nach;
        n1.SetLength(1.0);
        CFloatVect n2 = vor;
        n2.SetLength(1.0);
        CFloatVect normale = (n1.GetNormal() + n2.GetNormal());
        // A mitre: the offset point lies on both offset lines.
        const double laenge = breite / 2.0 / std::sqrt((1.0 + n1.Dot(n2)) / 2.0);
        normale.SetLength(laenge);
        links[i] = mitte[i] + normale;
        rechts[i] = mitte[i] - normale;
    }
    CSFloatVectArray p;
    for (int i = 0; i < n; ++i) {
        p.Add(CSFloatVect(links[i], kind));
    }
    for (int i = n - 1; i >= 0; --i) {
        p.Add(CSFloatVect(rechts[i], kind));
    }
    p.Add(p.GetAt(0));
    return p;
}

void Rect150x100Holes3(Figur& f) {
    Rechteck(1500, 1000).CopyTo(f.aussen);
    f.loecher.AddTail(new CSFloatVectArray(Kreis(400, 500, 150, kKreisPunkte)));
    f.loecher.AddTail(new CSFloatVectArray(Kreis(900, 300, 100, kKreisPunkte)));
    f.loecher.AddTail(new CSFloatVectArray(Kreis(1100, 700, 120, kKreisPunkte)));
}

void Square300Holes16(Figur& f) {
    Rechteck(3000, 3000).CopyTo(f.aussen);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            f.loecher.AddTail(
                new CSFloatVectArray(Kreis(600 + 600 * i, 600 + 600 * j, 120, kKreisPunkte)));
        }
    }
}

void RingTube(Figur& f) {
    Kreis(0, 0, 500, kKreisPunkte).CopyTo(f.aussen);
    f.loecher.AddTail(new CSFloatVectArray(Kreis(0, 0, 350, kKreisPunkte)));
}

void Star8(Figur& f) {
    const double innen = std::sqrt(200.0 * 200.0 - 50.0 * 50.0);
    const double halbeBreite = std::asin(50.0 / 200.0);
    auto gedreht = [](double a, double x, double y) {
        return CFloatVect(x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a));
    };
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4.0;
        for (const CFloatVect& c : {gedreht(a, innen, -50), gedreht(a, 900, -50),
                                    gedreht(a, 900, 50), gedreht(a, innen, 50)}) {
            f.aussen.Add(CSFloatVect(c, kEcke));
        }
        // The disc between this arm and the next.
        for (int s = 1; s < 4; ++s) {
            const double b = a + halbeBreite + s * (kPi / 4.0 - 2.0 * halbeBreite) / 4.0;
            f.aussen.Add(CSFloatVect(200.0 * std::cos(b), 200.0 * std::sin(b), kBogen));
        }
    }
    f.aussen.Add(f.aussen.GetAt(0));
}

void BendV(Figur& f) {
    const double a = 150.0 * kPi / 180.0;
    Strich({CFloatVect(0, 0), CFloatVect(1000, 0),
            CFloatVect(1000 + 1000 * std::cos(a), 1000 * std::sin(a))},
           100.0, kEcke)
        .CopyTo(f.aussen);
}

void SStroke(Figur& f) {
    // Two half circles of opposite bend, together 3000 long.
    const double r = 3000.0 / (2.0 * kPi);
    constexpr int kSchritte = 30;
    std::vector<CFloatVect> mitte;
    for (int i = 0; i <= kSchritte; ++i) {
        const double t = kPi * i / kSchritte;
        mitte.emplace_back(r * std::sin(t), r - r * std::cos(t));
    }
    for (int i = 1; i <= kSchritte; ++i) {
        const double t = kPi * i / kSchritte;
        mitte.emplace_back(-r * std::sin(t), 3.0 * r - r * std::cos(t));
    }
    Strich(mitte, 80.0, kBogen).CopyTo(f.aussen);
}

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
BENCHMARK(BM_Rays_square300_16holes)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
