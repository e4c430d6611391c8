// The contour runs on the travel rails of the 300 x 300 mm plate with 16
// round holes: each rail run round once (the contour run into an output
// array), the shorter way between two places on it with and without ends
// kept clear of nearby stitches (into the working stitches), and straight
// runs from hole to hole.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "../tests/plenmora/outline/InsetFixture.h"
#include "../tests/plenmora/outline/OutlineFixtures.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/parameters/PlenmoraState.h"

namespace {

constexpr uint16_t kRunAbst = 10;

// The plate with its travel rails.
struct Platte {
    Platte() : platte(outline_fixtures::Platte300x300) {
        COutlineParameter& p = platte.m_Parameter;
        p.m_RunAbst = kRunAbst;
        p.BerechneInnenkonturen(p.m_Kurven, COutlineParameter::InnenkonturModus::Schiene);
        POSITION pos = p.m_Kurven.GetHeadPosition();
        while (pos != nullptr) {
            rails.push_back(p.m_Kurven.GetNext(pos)->m_pSecondRail);
        }
    }
    inset_fixture::VorbereitetePlatte platte;
    std::vector<CSpline*> rails;
};

int64_t Stiche(const COutlineParameter& p) {
    return p.GetStichAnzahl();
}

void BM_KonturSticheRundum(benchmark::State& state) {
    ResetPlenmoraState();
    Platte plate;
    COutlineParameter& p = plate.platte.m_Parameter;
    CSFloatVectArray output;
    int64_t stitches = 0;
    for (auto _ : state) {
        stitches = 0;
        for (CSpline* rail : plate.rails) {
            output.RemoveAll();
            p.AddKonturSticheZwischenLaengen(rail, 0.0, rail->GetLength(), 1, int16_t(p.m_RunMax),
                                             int16_t(p.m_RunMin), 0, &output, nullptr);
            stitches += output.GetSize();
        }
        benchmark::DoNotOptimize(stitches);
    }
    state.SetItemsProcessed(state.iterations() * stitches);
    state.counters["stitches"] = double(stitches);
}
BENCHMARK(BM_KonturSticheRundum)->Unit(benchmark::kMillisecond);

// range(0): 0 plain shorter way, 1 with both ends kept clear of the current
// and the target point.
void BM_KuerzererKonturLauf(benchmark::State& state) {
    ResetPlenmoraState();
    Platte plate;
    COutlineParameter& p = plate.platte.m_Parameter;
    const bool clear = state.range(0) != 0;
    int64_t stitches = 0;
    for (auto _ : state) {
        stitches = 0;
        for (CSpline* rail : plate.rails) {
            const double length = rail->GetLength();
            const CFloatVect start = rail->GetPoint(0.1 * length, -1);
            p.StartFill(start.x, start.y);
            if (clear) {
                p.AddFreienKonturLauf(rail, 0.1 * length, 0.55 * length, 1, start,
                                      rail->GetPoint(0.55 * length, -1));
            } else {
                p.AddKuerzerenKonturLauf(rail, 0.1 * length, 0.55 * length);
            }
            stitches += Stiche(p);
        }
        benchmark::DoNotOptimize(stitches);
    }
    state.SetItemsProcessed(state.iterations() * stitches);
    state.counters["stitches"] = double(stitches);
    state.SetLabel(clear ? "ends kept clear" : "shorter way");
}
BENCHMARK(BM_KuerzererKonturLauf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GeradenLauf(benchmark::State& state) {
    ResetPlenmoraState();
    Platte plate;
    COutlineParameter& p = plate.platte.m_Parameter;
    std::vector<CFloatVect> starts;
    for (CSpline* rail : plate.rails) {
        starts.push_back(rail->GetPoint(0.0, -1));
    }
    int64_t stitches = 0;
    for (auto _ : state) {
        p.StartFill(starts.front().x, starts.front().y);
        for (size_t i = 1; i < starts.size(); ++i) {
            p.AddGeradenLauf(starts[i - 1], starts[i], false, nullptr, true);
        }
        stitches = Stiche(p);
        benchmark::DoNotOptimize(stitches);
    }
    state.SetItemsProcessed(state.iterations() * stitches);
    state.counters["stitches"] = double(stitches);
}
BENCHMARK(BM_GeradenLauf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
