// The row placement of a whole fill: the rows of a 200 x 200 mm rectangle at
// density 400 (1000 rows of 2000 units, 2.0 apart) fed through the row ring
// and placed, without division and with division by length.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/SFloatVectArray.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

constexpr double kSide = 2000.0;  // 200 mm in design units
constexpr double kRowStep = 2.0;  // density 400 x 0.005
constexpr int kRingSlots = 10;

// Straight rows across the square, alternating in direction.
std::vector<CRasterZeile> Rows() {
    std::vector<CRasterZeile> rows;
    for (double y = kRowStep / 2; y < kSide; y += kRowStep) {
        const bool forward = rows.size() % 2 == 0;
        CRasterZeile row;
        row.m_Line = forward ? CFloatLine(CFloatVect(0, y), CFloatVect(kSide, y))
                             : CFloatLine(CFloatVect(kSide, y), CFloatVect(0, y));
        row.m_dStartPos = forward ? 0.0 : kSide;
        row.m_dEndPos = forward ? kSide : 0.0;
        rows.push_back(row);
    }
    rows.front().m_nFlags |= CRasterZeile::FlagNoConnection;
    return rows;
}

// range(0): the division kind.
void BM_PlaceRectangleRows(benchmark::State& state) {
    const std::vector<CRasterZeile> rows = Rows();
    const uint8_t division = uint8_t(state.range(0));
    CSFloatVectArray output;
    for (auto _ : state) {
        ResetPlenmoraState();
        CFlaechenParameter parameter;
        parameter.m_Teilung = division;
        parameter.m_Dichte = 400;
        CRasterZeilenRing ring(kRingSlots);
        const CFloatVect start = rows.front().GetStartPoint();
        parameter.StartFill(start.x, start.y);
        for (const CRasterZeile& row : rows) {
            parameter.PlaceZeilenBisEnde(ring, row);
        }
        parameter.FlushZeilen(ring);
        parameter.OutputStiche(parameter.GetStartPunkt(), output);
        benchmark::DoNotOptimize(output.GetSize());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(rows.size()));
    state.counters["stitches"] = double(output.GetSize());
    state.SetLabel(division == 0 ? "no division" : "division by length");
}
BENCHMARK(BM_PlaceRectangleRows)
    ->Arg(0)
    ->Arg(5)
    ->ArgName("division")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
