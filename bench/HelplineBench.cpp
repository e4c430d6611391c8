// The help line's parallel line over a long polyline, as one mouse step of
// the parallel-line drag, and picking among many help lines.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineEditorZustand.h"
#include "platform/core/Rect.h"

namespace {

constexpr int kPunkte = 5000;

void BM_HelplineOffsetLine(benchmark::State& state) {
    CSFloatVectArray points;
    points.SetSize(0, kPunkte);
    for (int i = 0; i < kPunkte; ++i) {
        // A gentle wave: no loops, every point curved.
        points.Add(CSFloatVect(i * 4.0, 60.0 * std::sin(i * 0.01), 0x0002));
    }
    CHelplineBaustein line;
    line.SetPolyline(points);
    line.SaveState();
    float distance = 20;
    for (auto _ : state) {
        line.OffsetLine(distance);
        distance = distance == 20 ? 25 : 20;
        benchmark::DoNotOptimize(line.GetPointCount());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kPunkte);
}
BENCHMARK(BM_HelplineOffsetLine)->Unit(benchmark::kMillisecond);

constexpr int kLinien = 2000;

// Picking over a design full of help lines: polylines, circles and arcs,
// each asked in turn as the editor does under the mouse.
void BM_HelplinePickForEditing(benchmark::State& state) {
    std::vector<std::unique_ptr<CHelplineBaustein>> lines;
    lines.reserve(kLinien);
    for (int i = 0; i < kLinien; ++i) {
        auto line = std::make_unique<CHelplineBaustein>();
        const float x = float((i % 50) * 200);
        const float y = float((i / 50) * 200);
        if (i % 3 == 0) {
            line->SetCircle(x, y, 80);
            if (i % 2 == 0) {
                line->SetEndAngle(3.5);
            }
        } else {
            CSFloatVectArray points;
            for (int k = 0; k < 8; ++k) {
                points.Add(CSFloatVect(x + k * 20.0, y + ((k % 2) ? 60.0 : 0.0), 0x0002));
            }
            line->SetPolyline(points);
        }
        lines.push_back(std::move(line));
    }
    CHelplineEditorZustand editor;
    int picked = 0;
    int n = 0;
    for (auto _ : state) {
        const int x = (n * 37) % 10000;
        const int y = (n * 53) % 8000;
        ++n;
        const CRect pick(x - 5, y - 5, x + 6, y + 6);
        for (auto& line : lines) {
            picked += line->PickForEditing(editor, pick, false) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(picked);
    state.SetItemsProcessed(int64_t(state.iterations()) * kLinien);
}
BENCHMARK(BM_HelplinePickForEditing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
