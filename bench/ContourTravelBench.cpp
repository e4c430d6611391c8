// The travels between contour curves and the contour underlay: straight
// travels across the 300 x 300 mm plate with 16 round holes (each following
// the holes in its way), travels from every hole to the outer contour and
// from hole to hole, the nearest linked corner on the rectangle with two
// secondary contours, and the contour underlay of the plate.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "../tests/plenmora/outline/InsetFixture.h"
#include "../tests/plenmora/outline/OutlineFixtures.h"
#include "../tests/plenmora/outline/SectionFixture.h"
#include "../tests/plenmora/outline/TravelChecks.h"
#include "geometry/Spline.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/records/FillStructs.h"

namespace {

// The plate with its travel rails.
struct Platte {
    Platte() : platte(outline_fixtures::Platte300x300) {
        COutlineParameter& p = platte.m_Parameter;
        p.BerechneInnenkonturen(p.m_Kurven, COutlineParameter::InnenkonturModus::Schiene);
        for (POSITION pos = p.m_Kurven.GetHeadPosition(); pos != nullptr;) {
            curves.push_back(p.m_Kurven.GetNext(pos));
        }
    }
    inset_fixture::VorbereitetePlatte platte;
    std::vector<CCurveElement*> curves;  // the outer contour first
};

void BM_FahreGeradeOhneKreuzung(benchmark::State& state) {
    ResetPlenmoraState();
    Platte plate;
    COutlineParameter& p = plate.platte.m_Parameter;
    const CCurveElement* outer = plate.curves.front();
    const CSpline& rail = *outer->m_pSecondRail;
    const double length = rail.GetLength();
    int64_t stitches = 0;
    for (auto _ : state) {
        stitches = 0;
        for (int k = 0; k < 12; ++k) {
            const CSplinePos from = rail.GetPos(length * (0.03 + 0.083 * k));
            const CSplinePos to = rail.GetPos(length * std::fmod(0.51 + 0.137 * k, 1.0));
            const CFloatVect a = rail.GetPointAtPos(from);
            p.StartFill(a.x, a.y);
            p.FahreGeradeOhneKreuzung(outer, from, outer, to, false, false);
            stitches += p.GetStichAnzahl();
        }
        benchmark::DoNotOptimize(stitches);
    }
    state.counters["stitches"] = double(stitches);
}
BENCHMARK(BM_FahreGeradeOhneKreuzung)->Unit(benchmark::kMillisecond);

// range(0): 0 from every hole to the outer contour (FahreZurHauptkurve), 1
// from every hole to the next one (FahreZwischenKurven).
void BM_FahreZwischenKurven(benchmark::State& state) {
    ResetPlenmoraState();
    Platte plate;
    COutlineParameter& p = plate.platte.m_Parameter;
    const bool toOuter = state.range(0) == 0;
    int64_t stitches = 0;
    for (auto _ : state) {
        stitches = 0;
        for (size_t i = 1; i < plate.curves.size(); ++i) {
            const CCurveElement* hole = plate.curves[i];
            CSplinePos from = hole->m_pFirstRail->GetPos(0.25 * hole->m_pFirstRail->GetLength());
            from.tag = int16_t(hole->m_nNr);
            const CFloatVect a = hole->m_pSecondRail->GetPointAtPos(hole->MapToSecondRail(from));
            p.StartFill(a.x, a.y);
            CSplinePos out;
            if (toOuter) {
                p.FahreZurHauptkurve(p.m_Bereiche, from, out);
            } else {
                const CCurveElement* next = plate.curves[i % (plate.curves.size() - 1) + 1];
                p.FahreZwischenKurven(hole, hole->MapToSecondRail(from), next, out);
            }
            stitches += p.GetStichAnzahl();
        }
        benchmark::DoNotOptimize(stitches);
    }
    state.counters["stitches"] = double(stitches);
}
BENCHMARK(BM_FahreZwischenKurven)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// From eight places round the curve whose corners lead to the other fill
// curves, to the nearest such corner.
void BM_FahreZurNaechstenEcke(benchmark::State& state) {
    ResetPlenmoraState();
    Outlinestruct record;
    outline_fixtures::ZweiNebenkonturen(record);
    travel_checks::ReiseFill fill(record);
    COutlineParameter& p = fill.parameter;
    const CCurveElement* linked = fill.VerbundeneKurve();
    if (!fill.prepared || linked == nullptr) {
        state.SkipWithError("no linked corner");
        return;
    }
    const CSpline& rail = *linked->m_pFirstRail;
    int64_t stitches = 0;
    for (auto _ : state) {
        stitches = 0;
        for (int k = 0; k < 8; ++k) {
            CSplinePos start = rail.GetPos(rail.GetLength() * k / 8.0);
            start.tag = int16_t(linked->m_nNr);
            const CFloatVect a =
                linked->m_pSecondRail->GetPointAtPos(linked->MapToSecondRail(start));
            p.StartFill(a.x, a.y);
            CAreaElement* area = nullptr;
            int16_t corner = -1;
            CSplinePos position;
            p.FahreZurNaechstenEcke(fill.areas(), start, linked, area, corner, position);
            stitches += p.GetStichAnzahl();
        }
        benchmark::DoNotOptimize(stitches);
    }
    state.counters["stitches"] = double(stitches);
}
BENCHMARK(BM_FahreZurNaechstenEcke)->Unit(benchmark::kMillisecond);

// The contour underlay of the plate from its outer contour: the underlay
// rails rebuilt, the holes hung off the tree and the walk round all of it.
void BM_AddKonturUnterleger(benchmark::State& state) {
    ResetPlenmoraState();
    Platte plate;
    COutlineParameter& p = plate.platte.m_Parameter;
    p.m_UnterlegerSwing1 = uint16_t(state.range(0));
    CCurvePosition start;
    start.m_nCurve = 0;
    int64_t stitches = 0;
    for (auto _ : state) {
        p.StartFill(0.0f, 0.0f);
        p.AddKonturUnterleger(p.m_Kurven, start);
        stitches = p.GetStichAnzahl();
        benchmark::DoNotOptimize(stitches);
    }
    state.counters["stitches"] = double(stitches);
}
BENCHMARK(BM_AddKonturUnterleger)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
