// The drawing context's hot paths: a design of 157,000 stitches drawn with
// twelve head copies, as stitch runs and as single lines, into a 2000 x 2000
// picture; the expansion of a 2000-position repeat pattern; the band between
// two rails of 2,000 points.

#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/KopfSelektion.h"
#include "geometry/SFloatVectArray.h"
#include "model/DarstellungsKontext.h"
#include "model/darstellung/FillSpline.h"
#include "model/darstellung/RapportMuster.h"
#include "platform/core/PtrList.h"
#include "platform/gdi/DC.h"

namespace {

constexpr int kBild = 2000;
constexpr int kStiche = 157000;
constexpr int kKoepfe = 12;
constexpr int kKopfAbstand = 1500;  // 0.01 mm: 150 units between heads

// A seeded walk of stitches of up to 40 units inside the left part of the
// picture, so that the copies stay on it.
std::vector<POINT> Stiche() {
    std::vector<POINT> p(kStiche);
    unsigned state = 53;
    auto zufall = [&state](int n) {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % unsigned(n));
    };
    int x = 100, y = 1000;
    for (POINT& q : p) {
        x = std::clamp(x + zufall(81) - 40, 0, 199);
        y = std::clamp(y + zufall(81) - 40, 0, kBild - 1);
        q = POINT{x, y};
    }
    return p;
}

// Repeats from the pattern "(LO)>" (argument 0) or from a head table with
// every odd head (argument 1).
struct Rapport {
    RapportMuster muster;
    CPtrList liste;
    CKopfSelektionArray koepfe;

    Rapport() {
        muster.nummer = 1000;
        muster.folge = "(LO)>";
        muster.anzahl = 2;
        liste.AddTail(&muster);
        KopfSelektion k;
        k.nummer = 1;
        for (int kopf = 1; kopf <= 64; kopf += 2) {
            k.SetKopf(kopf, true);
        }
        koepfe.Add(k);
    }
    void Setzen(CDarstellungsKontext& kontext, bool tabelle) {
        kontext.SetRapport(kKoepfe, kKopfAbstand, RGB(200, 0, 0), tabelle ? nullptr : &liste,
                           tabelle ? &koepfe : nullptr);
        kontext.m_Zustand.m_Rapport = 1000;
        kontext.m_Zustand.m_Kopfselektion = 1;
    }
};

// The picture drawn on.
struct Leinwand {
    QImage bild{kBild, kBild, QImage::Format_RGB32};
    CDC dc;
    Leinwand() { dc.AttachImage(&bild); }
};

void DrawPolylineMitKopien(benchmark::State& state) {
    const std::vector<POINT> stiche = Stiche();
    Leinwand leinwand;
    CDC& dc = leinwand.dc;
    Rapport rapport;
    for (auto _ : state) {
        CDarstellungsKontext kontext;
        rapport.Setzen(kontext, state.range(0) != 0);
        kontext.DrawPolyline(&dc, stiche.data(), int(stiche.size()));
    }
    state.SetItemsProcessed(state.iterations() * kStiche);
}
BENCHMARK(DrawPolylineMitKopien)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void LineToMitKopien(benchmark::State& state) {
    const std::vector<POINT> stiche = Stiche();
    Leinwand leinwand;
    CDC& dc = leinwand.dc;
    Rapport rapport;
    for (auto _ : state) {
        CDarstellungsKontext kontext;
        kontext.m_nSticheAusblendenAb = 9999;
        rapport.Setzen(kontext, state.range(0) != 0);
        kontext.MoveTo(&dc, CFloatVect(stiche[0].x, stiche[0].y));
        for (const POINT& p : stiche) {
            kontext.LineTo(&dc, CFloatVect(p.x, p.y), TRUE);
        }
    }
    state.SetItemsProcessed(state.iterations() * kStiche);
}
BENCHMARK(LineToMitKopien)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ExpandRapportMuster2000(benchmark::State& state) {
    std::vector<char> positionen(kRapportPositionen);
    for (auto _ : state) {
        ExpandRapportMuster("((LO3)(LLO)2+OOL3+L)>", positionen);
        benchmark::DoNotOptimize(positionen.data());
    }
}
BENCHMARK(ExpandRapportMuster2000);

void FillSpline2000(benchmark::State& state) {
    CSFloatVectArray eins, zwei;
    for (int i = 0; i < 2000; ++i) {
        const double x = 10 + i * 0.9;
        eins.Add(CSFloatVect(x, 500 + 200 * std::sin(i * 0.01), PointKind::Curved));
        zwei.Add(CSFloatVect(x, 1200 + 200 * std::sin(i * 0.01), PointKind::Curved));
    }
    Leinwand leinwand;
    for (auto _ : state) {
        FillSpline(&leinwand.dc, CFloatVect(0, 0), &eins, &zwei, nullptr);
    }
}
BENCHMARK(FillSpline2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
