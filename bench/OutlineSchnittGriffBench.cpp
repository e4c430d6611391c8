// Dragging a cut line's handle (COutlineObject::PreviewSchnittEdit), once
// per mouse move: the 300 x 300 mm fill with its 16 square holes all joined
// by cut lines; the cut of the first hole has its end on the outer contour
// dragged sideways (handle 0 or 1 by which end lies there), its end on the
// hole dragged along the hole, and the whole line dragged sideways.

#include <benchmark/benchmark.h>

#include "../tests/model/outline/schnitte/SchnittFuellungen.h"
#include "model/outline/OutlineObject.h"

namespace {

using namespace outline_test;

struct Griffe {
    COutlineObject fill;
    int nummer = 0;
    int aussenGriff = 0;

    Griffe() {
        SechzehnLoecher(fill);
        for (int i = 0; i < kLochReihen; ++i) {
            for (int j = 0; j < kLochReihen; ++j) {
                VerbindeLoch(fill, i, j);
            }
        }
        // The cut from below into the first hole runs up x = 550.
        for (int n = 1; n <= fill.GetSchnittAnzahl(); ++n) {
            CSchnitt* s = fill.GetSchnitt(n);
            if (s->GetStartPoint() == CFloatVect(550, 0) ||
                s->GetEndPoint() == CFloatVect(550, 0)) {
                nummer = n;
                aussenGriff = s->GetStartPoint().y == 0.0f ? 0 : 1;
            }
        }
    }
};

void Vorschau(benchmark::State& state, int griff, CFloatVect punkt) {
    Griffe g;
    const int handle = griff == 2 ? 2 : (griff == 0 ? g.aussenGriff : 1 - g.aussenGriff);
    CSchnittAuswahl auswahl;
    if (g.nummer == 0 || !g.fill.PreviewSchnittEdit(g.nummer, handle, punkt, auswahl)) {
        state.SkipWithError("the preview refuses the drag");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(g.fill.PreviewSchnittEdit(g.nummer, handle, punkt, auswahl));
    }
}

void BM_SchnittGriffAussenEnde(benchmark::State& state) {
    Vorschau(state, 0, CFloatVect(520, 100));
}
void BM_SchnittGriffLochEnde(benchmark::State& state) {
    Vorschau(state, 1, CFloatVect(580, 450));
}
void BM_SchnittGriffGanz(benchmark::State& state) {
    Vorschau(state, 2, CFloatVect(580, 300));
}
BENCHMARK(BM_SchnittGriffAussenEnde);
BENCHMARK(BM_SchnittGriffLochEnde);
BENCHMARK(BM_SchnittGriffGanz);

}  // namespace

BENCHMARK_MAIN();
