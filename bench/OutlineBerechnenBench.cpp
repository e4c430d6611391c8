// The outline export OutlineBerechnen end to end on the plain 50 x 50 mm
// plate and the two plates with circular holes (0.25 mm rows, 3 mm stitches,
// 30 degrees), without and with the contour and area underlays (bits
// 0x08 | 0x02), on the 3-hole plate along two stitch-direction lines, and
// on the plates with holes with the turn along the contour.
// Beside them, as the yardstick, a plain scan-line fill of each plate: rows
// cut by the contour polygons, stitches evenly along each span, no travel,
// no underlay. The calculation edits its record, so every run gets a fresh
// one, made untimed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "../tests/plenmora/exports/OutlineShapes.h"
#include "plenmora/exports/OutlineExport.h"

namespace {

using namespace outline_shapes;

// A record of form as the fill tests use it, with the simple turn of a new
// fill object unless told another.
std::unique_ptr<Outlinestruct> BenchRecord(Form form, uint16_t underlay,
                                           RandArt kind = RandArt::Einfach) {
    auto record = Record(form, underlay);
    record->m_RandArt = uint8_t(kind);
    return record;
}

void Outline(benchmark::State& state, Form form, uint16_t underlay, const char* label,
             RandArt kind = RandArt::Einfach) {
    int64_t stitches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto record = BenchRecord(form, underlay, kind);
        CSFloatVectArray out;
        state.ResumeTiming();
        const int result = OutlineBerechnen(*record, out, 0);
        state.PauseTiming();
        if (result != 1) {
            state.SkipWithError("the fill failed");
            break;
        }
        stitches = out.GetSize();
        state.ResumeTiming();
    }
    state.counters["stitches"] = double(stitches);
    state.SetLabel(label);
}

// The yardstick: rows at the fill angle one row step apart, cut by every
// side of the record's polygons, stitched evenly along each span.
int64_t ScanLineFill(const Outlinestruct& record, double angle, double step, double length,
                     std::vector<CFloatVect>& out) {
    std::vector<std::pair<CFloatVect, CFloatVect>> sides;
    auto addPolygon = [&sides](const CSFloatVectArray& points) {
        for (int i = 0; i < points.GetSize(); ++i) {
            sides.emplace_back(CFloatVect(points.GetAt(i)),
                               CFloatVect(points.GetAt((i + 1) % points.GetSize())));
        }
    };
    addPolygon(record.m_AussenKontur);
    for (POSITION pos = record.m_Loecher.GetHeadPosition(); pos != nullptr;) {
        addPolygon(*record.m_Loecher.GetNext(pos));
    }
    const double a = angle * kRadiansPerDegree;
    const CFloatVect d(std::cos(a), std::sin(a));
    const CFloatVect n(-d.y, d.x);
    double low = 1e18;
    double high = -1e18;
    for (const auto& side : sides) {
        low = std::min(low, double(n.Dot(side.first)));
        high = std::max(high, double(n.Dot(side.first)));
    }
    out.clear();
    std::vector<double> cuts;
    cuts.reserve(64);
    for (double h = low + 0.5 * step; h < high; h += step) {
        cuts.clear();
        for (const auto& [p, q] : sides) {
            const double hp = n.Dot(p) - h;
            const double hq = n.Dot(q) - h;
            if ((hp < 0.0) != (hq < 0.0)) {
                cuts.push_back(d.Dot(p + (q - p) * (hp / (hp - hq))));
            }
        }
        std::sort(cuts.begin(), cuts.end());
        for (size_t i = 0; i + 1 < cuts.size(); i += 2) {
            const int count = std::max(1, int(std::ceil((cuts[i + 1] - cuts[i]) / length)));
            for (int k = 0; k <= count; ++k) {
                const double s = cuts[i] + (cuts[i + 1] - cuts[i]) * k / count;
                out.push_back(n * h + d * s);
            }
        }
    }
    return int64_t(out.size());
}

void BM_OutlineBerechnen_Platte50(benchmark::State& state) {
    Outline(state, Platte50x50, 0, "50 x 50 mm");
}
void BM_OutlineBerechnen_Platte50_Unterleger(benchmark::State& state) {
    Outline(state, Platte50x50, 0x0A, "50 x 50 mm, contour and area underlay");
}
void BM_OutlineBerechnen_Platte150(benchmark::State& state) {
    Outline(state, Platte150x100, 0, "150 x 100 mm, 3 holes");
}
void BM_OutlineBerechnen_Platte150_Unterleger(benchmark::State& state) {
    Outline(state, Platte150x100, 0x0A, "150 x 100 mm, 3 holes, contour and area underlay");
}
void BM_OutlineBerechnen_Platte300(benchmark::State& state) {
    Outline(state, Platte300x300, 0, "300 x 300 mm, 16 holes");
}
void BM_OutlineBerechnen_Platte300_Unterleger(benchmark::State& state) {
    Outline(state, Platte300x300, 0x0A, "300 x 300 mm, 16 holes, contour and area underlay");
}
void BM_OutlineBerechnen_Platte150_ZweiLagelinien(benchmark::State& state) {
    Outline(state, Platte150x100ZweiLagelinien, 0, "150 x 100 mm, 3 holes, two direction lines");
}
// The turn along the contour, which follows a hole's rim where two rows end
// on it.
void BM_OutlineBerechnen_Platte150_Konturwende(benchmark::State& state) {
    Outline(state, Platte150x100, 0, "150 x 100 mm, 3 holes, turn along the contour", RandArt::Kontur);
}
void BM_OutlineBerechnen_Platte300_Konturwende(benchmark::State& state) {
    Outline(state, Platte300x300, 0, "300 x 300 mm, 16 holes, turn along the contour", RandArt::Kontur);
}
void ScanLine(benchmark::State& state, Form form, const char* label) {
    auto record = BenchRecord(form, 0);
    std::vector<CFloatVect> out;
    int64_t stitches = 0;
    for (auto _ : state) {
        stitches = ScanLineFill(*record, kRichtungGrad, kDichte * COutlineParameter::kZeilenSchrittProDichte,
                                kStichlaenge, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["stitches"] = double(stitches);
    state.SetLabel(label);
}
void BM_ScanLineFill_Platte50(benchmark::State& state) {
    ScanLine(state, Platte50x50, "50 x 50 mm: plain scan-line fill, the yardstick");
}
void BM_ScanLineFill_Platte150(benchmark::State& state) {
    ScanLine(state, Platte150x100, "150 x 100 mm, 3 holes: plain scan-line fill, the yardstick");
}
void BM_ScanLineFill_Platte300(benchmark::State& state) {
    ScanLine(state, Platte300x300, "300 x 300 mm, 16 holes: plain scan-line fill, the yardstick");
}

}  // namespace

BENCHMARK(BM_OutlineBerechnen_Platte50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineBerechnen_Platte50_Unterleger)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineBerechnen_Platte150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineBerechnen_Platte150_Unterleger)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineBerechnen_Platte300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineBerechnen_Platte300_Unterleger)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineBerechnen_Platte150_ZweiLagelinien)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineBerechnen_Platte150_Konturwende)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineBerechnen_Platte300_Konturwende)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanLineFill_Platte50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanLineFill_Platte150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanLineFill_Platte300)->Unit(benchmark::kMillisecond);

// The arc turn and the split turn on the 300 x 300 mm plate, whose rows meet
// its sixteen holes on short chords: every turn there is checked against the
// hole it ends on.
namespace {

void OutlineTurn(benchmark::State& state, RandArt kind, const char* label) {
    int64_t stitches = 0;
    bool failed = false;
    for (auto _ : state) {
        state.PauseTiming();
        auto record = Record(Platte300x300, 0);
        record->m_RandArt = uint8_t(kind);
        CSFloatVectArray out;
        state.ResumeTiming();
        if (OutlineBerechnen(*record, out, 0) != 1) {
            failed = true;
        }
        stitches = out.GetSize();
    }
    if (failed) {
        state.SkipWithError("the fill failed");
    }
    state.counters["stitches"] = double(stitches);
    state.SetLabel(label);
}
void BM_OutlineBerechnen_Platte300_Bogen(benchmark::State& state) {
    OutlineTurn(state, RandArt::Bogen, "300 x 300 mm, 16 holes, arc turns");
}
void BM_OutlineBerechnen_Platte300_Geteilt(benchmark::State& state) {
    OutlineTurn(state, RandArt::Geteilt, "300 x 300 mm, 16 holes, split turns");
}

}  // namespace

BENCHMARK(BM_OutlineBerechnen_Platte300_Bogen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineBerechnen_Platte300_Geteilt)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
