// The block loop of a gradient band (COutlineParameter::FuelleFlaechen with
// the start-point flag and border records): the border preparation with its
// row-following borders and the side chains, then the blocks. On the two
// plates with circular holes, 0.25 mm rows, 3 mm stitches; the records are
// laid along the outer contour, with contour pieces and with kind-1 pieces
// that cross the plate along marked rows. Rows and records are made untimed.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>

#include "../tests/plenmora/blocks/BlockFixture.h"
#include "../tests/plenmora/gradient/GradientFixture.h"
#include "plenmora/scanrows/HashZeile.h"

namespace {

using namespace block_fixtures;

struct Rand {
    double x;        // where the border crosses the plate (kind 1), or
    double x0, x1;   // the stretch of the bottom edge (kind 0)
    bool quer;
};

// A record on the outer contour: a contour piece along the bottom edge from
// x0 to x1, or a kind-1 piece crossing the plate at x, with its row marks.
void AddRand(GanzeFuellung& fill, const Rand& r, int32_t key, double height) {
    COutlineParameter& p = fill.parameter;
    const CCurveElement& curve = *p.m_Kurven.FindByNr(0, false);
    const CSpline& rail = *curve.m_pFirstRail;
    auto* rand = new CVerlaufsRand;
    rand->m_nKonturNr = 0;
    rand->m_nRichtung = 1;
    rand->m_nWert = key;
    rand->m_bAktiv = 1;
    auto* piece = new CVerlaufsRandStueck;
    piece->m_nKontur1 = 0;
    piece->m_nKontur2 = 0;
    piece->m_nRichtung = 1;
    if (r.quer) {
        rand->m_ErsteSpanne[0] = gradient_fixtures::PosAuf(rail, CFloatVect(r.x, 0));
        rand->m_ErsteSpanne[1] = gradient_fixtures::PosAuf(rail, CFloatVect(r.x, height));
        piece->m_nArt = CVerlaufsRandStueck::EntlangLinie1;
        gradient_fixtures::Linie(piece->m_Linie[0],
                                 {CFloatVect(r.x, -30), CFloatVect(r.x, height + 30)});
        piece->Paar(3)[0] = CSplinePos(0.0, 0);
        piece->Paar(3)[1] = CSplinePos(height + 60.0, 0);
        const CFloatVect richtung = p.GetRichtung();
        for (POSITION pos = fill.rows.GetHeadPosition(); pos != nullptr;) {
            CHashZeile* row = fill.rows.GetNext(pos);
            double along = 0.0;
            row->Projiziere(CFloatVect(r.x, row->GetZeilenpunkt().y), richtung, nullptr, &along,
                            nullptr);
            row->AddMarke(key, along, 1);
        }
    } else {
        rand->m_ErsteSpanne[0] = gradient_fixtures::PosAuf(rail, CFloatVect(r.x0, 0));
        rand->m_ErsteSpanne[1] = gradient_fixtures::PosAuf(rail, CFloatVect(r.x1, 0));
    }
    piece->Paar(1)[0] = rand->m_ErsteSpanne[0];
    piece->Paar(1)[1] = rand->m_ErsteSpanne[1];
    rand->m_Stuecke.AddTail(piece);
    p.m_VerlaufsRaender.AddTail(rand);
}

// The plate made a gradient band with horizontal rows.
void MachBand(Outlinestruct& record) {
    outline_fixtures::SetzeLagelinien(
        record, {outline_fixtures::Lagelinie({CFloatVect(0, 0), CFloatVect(100, 0)})});
    record.m_StartAmStartpunkt = 1;
    record.m_FVUeberlapp = 5.0;
}

void Verlaufsband(benchmark::State& state, Form form, double height,
                  std::initializer_list<Rand> raender, const char* label) {
    int64_t stitches = 0;
    int64_t sides = 0;
    bool filled = false;
    for (auto _ : state) {
        state.PauseTiming();
        auto record = Record(form, 0);
        MachBand(*record);
        GanzeFuellung fill(*record);
        if (!fill.vorbereitet) {
            state.SkipWithError("the rows cannot be built");
            break;
        }
        int32_t key = 1;
        for (const Rand& r : raender) {
            AddRand(fill, r, key++, height);
        }
        state.ResumeTiming();
        filled = fill.Fuelle() == 1;
        state.PauseTiming();
        stitches = fill.parameter.m_Stiche.GetSize();
        // A band whose records all fail still fills: that is measured too,
        // but said.
        sides = 0;
        for (POSITION pos = fill.parameter.m_VerlaufsRaender.GetHeadPosition(); pos != nullptr;) {
            const CVerlaufsRand* rand = fill.parameter.GetNextVerlaufsRand(pos);
            sides += rand == nullptr ? 0 : int64_t(rand->m_Seiten.GetCount());
        }
        state.ResumeTiming();
        if (!filled) {
            state.SkipWithError("the fill failed");
            break;
        }
    }
    state.counters["stitches"] = double(stitches);
    state.counters["border sides"] = double(sides);
    state.SetLabel(label);
}

void BM_Verlaufsband_Platte150(benchmark::State& state) {
    Verlaufsband(state, outline_fixtures::Platte150x100, 1000.0,
                 {Rand{0, 100, 700, false}, Rand{1300, 0, 0, true}},
                 "150 x 100 mm, 3 holes, 2 border records");
}
void BM_Verlaufsband_Platte300(benchmark::State& state) {
    Verlaufsband(state, outline_fixtures::Platte300x300, 3000.0,
                 {Rand{0, 100, 500, false}, Rand{0, 1300, 1700, false}, Rand{300, 0, 0, true},
                  Rand{2700, 0, 0, true}},
                 "300 x 300 mm, 16 holes, 4 border records");
}

}  // namespace

BENCHMARK(BM_Verlaufsband_Platte150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Verlaufsband_Platte300)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
