// The connections along the contour between area visits
// (COutlineParameter::VerbindeUeberKontur) over every pair of corners on one
// contour of the areas of the 300 x 300 mm plate with 16 holes; the areas
// and their travel rails are built once, untimed.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "../tests/plenmora/outline/OutlineFixtures.h"
#include "plenmora/scanrows/HashList.h"

namespace {

using namespace outline_fixtures;

// Prepares one outline fill, gathers the corners of its areas, pairs those that share a contour
// number and then times the connection of each pair. All steps work on the same parameter object
// and row list, so their order matters: rows first, then rails and crossings, then the areas. The
// pairs hold bare pointers to the areas, so m_Bereiche must keep them until the last iteration is
// over.
struct Ecke {
    CAreaElement* area;
    int corner;
};

// range(0): 1 with the section-record word (an underlay course).
void BM_VerbindeUeberKontur(benchmark::State& state) {
    Outlinestruct record;
    Platte300x300(record);
    COutlineParameter parameter;
    parameter.LoadOutline(record);
    CHashList rows;
    // The rows are calculated only if the contours could be prepared; any result but 1 ends the
    // run before timing starts.
    if (!BereiteKonturenVor(parameter) || parameter.CalcZeilen(rows, &parameter.m_Kurven) != 1) {
        state.SkipWithError("the rows cannot be built");
        return;
    }
    parameter.BerechneInnenkonturen(parameter.m_Kurven,
                                    COutlineParameter::InnenkonturModus::Schiene);
    parameter.SetzeStartKreuzung(rows);
    parameter.SetzeEintrittsKreuzung(parameter.m_EndPunkt, rows);
    if (!parameter.BereiteAbschnitteVor(rows, parameter.m_Bereiche)) {
        state.SkipWithError("the areas cannot be built");
        rows.DeleteAll();
        return;
    }
    // Set after the areas are built, so both arguments go through the same preparation.
    parameter.m_AbschnittRecord = int32_t(state.range(0));
    std::vector<Ecke> ecken;
    for (POSITION pos = parameter.m_Bereiche.GetHeadPosition(); pos != nullptr;) {
        CAreaElement* area = parameter.m_Bereiche.GetNext(pos);
        for (int c = 0; c < 4; ++c) {
            ecken.push_back({area, c});
        }
    }
    std::vector<std::pair<Ecke, Ecke>> paare;
    for (const Ecke& a : ecken) {
        for (const Ecke& b : ecken) {
            // Pairs are ordered and a corner is never paired with itself: four corners on one
            // contour give 12 pairs, each way counted separately.
            if ((a.area != b.area || a.corner != b.corner) &&
                a.area->m_nContour[a.corner] == b.area->m_nContour[b.corner]) {
                paare.emplace_back(a, b);
            }
        }
    }
    int64_t stitches = 0;
    for (auto _ : state) {
        // Reset per iteration, so the counter shows one pass over the pairs, however many
        // iterations run.
        stitches = 0;
        for (const auto& [from, to] : paare) {
            const CFloatVect start = from.area->GetCornerPoint(from.corner);
            parameter.StartFill(float(start.x), float(start.y));
            // Corners 0 and 1 pass the area's first row, corners 2 and 3 its last.
            parameter.VerbindeUeberKontur(
                from.area->GetCornerCurvePos(from.corner), to.area->GetCornerCurvePos(to.corner),
                from.area, from.corner, to.area, to.corner,
                from.corner < 2 ? from.area->m_nFirstRow : from.area->m_nLastRow,
                parameter.m_Kurven, parameter.m_Bereiche);
            stitches += parameter.GetStichAnzahl();
        }
    }
    state.counters["pairs"] = double(paare.size());
    state.counters["stitches"] = double(stitches);
    state.SetLabel(state.range(0) == 0 ? "fill" : "underlay course");
    rows.DeleteAll();
}

}  // namespace

BENCHMARK(BM_VerbindeUeberKontur)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
