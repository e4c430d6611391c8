// The stitch-direction curves of a complex fill: a round fill of 2,000
// contour points carrying a ladder of 100 curves. The re-anchoring after one
// moved point (COutlineObject::ReanchorLagenForMovedPoint), moving the point
// out and back in turn, and the side-effect-free drag of a whole curve
// (COutlineObject::DragLageHandle) that the preview runs on every mouse move.

#include <benchmark/benchmark.h>

#include <cmath>

#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"

namespace {

constexpr int kPunkte = 2000;
constexpr int kKurven = 100;
constexpr double kRadius = 3000.0;
constexpr double kPi = 3.14159265358979323846;

CSplinePos WinkelPos(double grad) {
    const double schritt = 360.0 / kPunkte;
    const int segment = int(grad / schritt);
    return CSplinePos(grad / schritt - segment, segment, 0);
}

void Fuelle(COutlineObject& fill) {
    CSFloatVectArray& kontur = fill.GetAussenkurve();
    for (int i = 0; i <= kPunkte; ++i) {
        const double w = 2.0 * kPi * (i % kPunkte) / kPunkte;
        kontur.Add(CSFloatVect(float(kRadius * std::cos(w)), float(kRadius * std::sin(w)), 0x0002));
    }
    fill.SwitchToLagenListen();
    CLagenListe& liste = *fill.GetLagenListe(&kontur);
    for (int k = 0; k < kKurven; ++k) {
        auto* lage = new CLageOutl(40, 0);
        lage->SetRelPositionen(nullptr, WinkelPos(359.0 - 1.7 * k), WinkelPos(181.0 + 1.7 * k));
        liste.AddTail(lage);
    }
}

void BM_ReanchorLagenForMovedPoint(benchmark::State& state) {
    COutlineObject fill;
    Fuelle(fill);
    CSFloatVectArray& kontur = fill.GetAussenkurve();
    // A node under the ends of the middle curves (about 275 degrees).
    const int z = kPunkte * 275 / 360;
    const CSFloatVect original = kontur.GetAt(z);
    bool aussen = false;
    for (auto _ : state) {
        const CSpline alt(kontur, true);
        aussen = !aussen;
        const float f = aussen ? 1.002f : 1.0f;
        kontur.SetAt(z, CSFloatVect(original.x * f, original.y * f, original.kind));
        fill.ReanchorLagenForMovedPoint(&kontur, alt, z);
    }
    benchmark::DoNotOptimize(fill.GetStichlagekurvenAnzahl());
}
BENCHMARK(BM_ReanchorLagenForMovedPoint);

void BM_DragLageHandle(benchmark::State& state) {
    COutlineObject fill;
    Fuelle(fill);
    const CSpline spline(fill.GetAussenkurve(), true);
    CSplinePos start;
    CSplinePos ende;
    int nummer = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fill.DragLageHandle(50, spline, COutlineObject::kGriffGanz,
                                                     CFloatVect(40.0f, -2400.0f), start, ende,
                                                     nummer));
    }
}
BENCHMARK(BM_DragLageHandle);

}  // namespace

BENCHMARK_MAIN();
