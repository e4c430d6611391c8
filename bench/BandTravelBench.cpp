// The contour travel of a gradient band (COutlineParameter::AddKonturStiche
// with the start-point flag): once round the outer contour of a band whose
// travel meets active border records along the bottom and top edges, each
// passed along a border piece that crosses into the plate. On the two plates
// with circular holes, 0.25 mm rows, 3 mm stitches. Rows, areas, records and
// side chains are made untimed.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>

#include "../tests/plenmora/blocks/BlockFixture.h"
#include "../tests/plenmora/gradient/GradientFixture.h"
#include "geometry/Spline.h"
#include "plenmora/gradient/VerlaufsRand.h"

namespace {

using namespace block_fixtures;

// A record on the outer contour from x0 to x1 of the edge at height y, its
// kind-1 piece leaving the edge there and crossing the plate depth units in.
struct Umweg {
    double x0, x1, y, depth;
};

void AddUmweg(GanzeFuellung& fill, const Umweg& u) {
    COutlineParameter& p = fill.parameter;
    const CCurveElement& curve = *p.m_Kurven.FindByNr(0, false);
    const CSpline& rail1 = *curve.m_pFirstRail;
    const CSpline& rail2 = *curve.m_pSecondRail;
    CSplinePos a = gradient_fixtures::PosAuf(rail1, CFloatVect(u.x0, u.y));
    CSplinePos b = gradient_fixtures::PosAuf(rail1, CFloatVect(u.x1, u.y));
    double xa = u.x0;
    double xb = u.x1;
    // The span runs forwards along the contour.
    if (rail1.GetDistanceBetweenPos(a, b, 1) > rail1.GetDistanceBetweenPos(b, a, 1)) {
        std::swap(a, b);
        std::swap(xa, xb);
    }
    auto* rand = new CVerlaufsRand;
    rand->m_nKonturNr = 0;
    rand->m_nRichtung = 1;
    rand->m_bAktiv = 1;
    rand->m_bReiseSpanne = 1;
    rand->m_nArbeitswert = 1;
    for (CSplinePos* paar : {rand->m_ErsteSpanne, rand->m_Spanne, rand->m_SuchSpanne}) {
        paar[0] = a;
        paar[1] = b;
    }
    rand->m_ReiseSpanne[0] = curve.MapToSecondRail(a);
    rand->m_ReiseSpanne[1] = curve.MapToSecondRail(b);
    auto* piece = new CVerlaufsRandStueck;
    piece->m_nArt = CVerlaufsRandStueck::EntlangLinie1;
    piece->m_nKontur1 = 0;
    piece->m_nRichtung = 1;
    const double inward = u.y > 0 ? -u.depth : u.depth;
    const CFloatVect pa = rail2.GetPointAtPos(rand->m_ReiseSpanne[0]);
    const CFloatVect pb = rail2.GetPointAtPos(rand->m_ReiseSpanne[1]);
    gradient_fixtures::Linie(piece->m_ZeilenRand, {pa, CFloatVect(xa, u.y + inward),
                                                   CFloatVect(xb, u.y + inward), pb});
    CSpline line;
    line.Create(piece->m_ZeilenRand, 0, -1, -1);
    piece->m_ReisePaar[0] = CSplinePos(0.0, 0);
    piece->m_ReisePaar[1] = gradient_fixtures::PosAuf(line, pb);
    rand->m_Stuecke.AddTail(piece);
    p.m_VerlaufsRaender.AddTail(rand);
}

void BandReise(benchmark::State& state, Form form, std::initializer_list<Umweg> umwege,
               const char* label) {
    auto record = Record(form, 0);
    record->m_StartAmStartpunkt = 1;
    GanzeFuellung fill(*record);
    COutlineParameter& p = fill.parameter;
    if (!fill.vorbereitet || !p.BereiteAbschnitteVor(fill.rows, p.m_Bereiche)) {
        state.SkipWithError("the areas cannot be built");
        return;
    }
    p.m_Bereiche.m_pRows = &fill.rows;
    p.m_Bereiche.m_pCurves = &p.m_Kurven;
    for (const Umweg& u : umwege) {
        AddUmweg(fill, u);
    }
    p.OrdneVerlaufsRaender(p.m_Bereiche);
    CSpline* rail = p.m_Kurven.FindByNr(0, false)->m_pSecondRail;
    const CSplinePos von = rail->GetPos(1.0);
    const CSplinePos bis = rail->GetPos(rail->GetLength() - 1.0);
    const CFloatVect start = rail->GetPointAtPos(von);
    CSFloatVectArray out;
    for (auto _ : state) {
        out.RemoveAll();
        p.StartFill(float(start.x), float(start.y));
        p.AddKonturStiche(rail, von.segment, bis.segment, von.t, bis.t, 1, int16_t(p.m_RunMax),
                          int16_t(p.m_RunMin), 0, &out, nullptr);
        benchmark::DoNotOptimize(out.GetData());
    }
    state.counters["stitches"] = double(out.GetSize());
    state.SetLabel(label);
}

void BM_BandReise_Platte150(benchmark::State& state) {
    BandReise(state, outline_fixtures::Platte150x100,
              {Umweg{200, 600, 0, 150}, Umweg{1300, 900, 1000, 150}},
              "150 x 100 mm, 3 holes, 2 border records");
}
void BM_BandReise_Platte300(benchmark::State& state) {
    BandReise(state, outline_fixtures::Platte300x300,
              {Umweg{100, 500, 0, 200}, Umweg{1300, 1700, 0, 200}, Umweg{2900, 2500, 3000, 200},
               Umweg{1700, 1300, 3000, 200}},
              "300 x 300 mm, 16 holes, 4 border records");
}

}  // namespace

BENCHMARK(BM_BandReise_Platte150)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BandReise_Platte300)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
