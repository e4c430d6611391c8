// The complex fill's calculation from the object: the 150 x 100 mm area with
// three round holes on the plain path, and the 300 x 300 mm area with 16
// round holes joined by the punching library's cut lines on the structured
// path (its stitch layers left to the punching library); and the tie-in
// stitches from the default profile along 30 rows. The plain path reports the
// front end's time beside the stitch library's.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "model/outline/OutlineBibliothek.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/berechnung/OutlineStructBau.h"
#include "parameters/VerstickProfil.h"
#include "platform/core/Profile.h"
#include "plenmora/records/FillStructs.h"
#include "vaskort/exports/VaskortExports.h"

namespace {

// Each benchmark builds its fills in code and reports through the state's counters. Both
// CalcStiche benchmarks time the whole call and the library's share apart, and take the front
// end's share as the difference. The plain one runs the library a second time on a record built
// from the same fill, while the structured one puts CxGemessen in the library's place and sums up
// inside the real call. That wrapper works through two globals, so it has to be installed before
// the loop and taken out after it. The tie-in benchmark needs a saved profile, which it keeps in a
// temporary file of its own.
constexpr int kKreisPunkte = 72;
constexpr int16_t kDichte = 500;  // rows 0.25 mm apart
constexpr uint16_t kStichlaenge = 30;
constexpr double kReihenWinkel = 30.0;
constexpr double kGradProRadiant = 57.29577951308232;

// Returns a curve made with new, which the caller has to put in a list or delete.
CSFloatVectArray* Kreis(double mx, double my, double r) {
    auto* kreis = new CSFloatVectArray();
    for (int i = 0; i <= kKreisPunkte; ++i) {
        // The index runs to 72 inclusive and the remainder takes 72 back to 0, so the 73rd point
        // equals the first exactly, with no rounding gap from the cosine of a full turn.
        const double w = 2.0 * M_PI * (i % kKreisPunkte) / kKreisPunkte;
        kreis->Add(CSFloatVect(float(mx + r * std::cos(w)), float(my + r * std::sin(w)),
                               PointKind::Curved | PointKind::Closed));
    }
    return kreis;
}

void Rechteck(CSFloatVectArray& kontur, float b, float h) {
    // The fifth corner repeats the first and so closes the contour.
    for (const CFloatVect& p : {CFloatVect(0, 0), CFloatVect(b, 0), CFloatVect(b, h),
                                CFloatVect(0, h), CFloatVect(0, 0)}) {
        kontur.Add(CSFloatVect(p, PointKind::Straight | PointKind::Closed));
    }
}

void Parameter(COutlineObject& fill) {
    fill.GetStichdichten().SetAt(0, kDichte);
    fill.Stichlaenge = kStichlaenge;
    // Rows at 30 degrees: the direction line stands 90 degrees from them.
    const double w = (90.0 - kReihenWinkel) / kGradProRadiant;
    // For rows at 30 degrees w is 60 degrees, so the line runs from the origin to about (50,
    // 86.6).
    fill.SetStichlageLinie(CFloatVect(), CFloatVect(float(100 * std::cos(w)),
                                                     float(100 * std::sin(w))));
}

void FlaecheDreiLoecher(COutlineObject& fill) {
    Rechteck(fill.GetAussenkurve(), 1500, 1000);
    fill.GetLochkurven().AddTail(Kreis(400, 500, 150));
    fill.GetLochkurven().AddTail(Kreis(900, 300, 100));
    fill.GetLochkurven().AddTail(Kreis(1100, 700, 120));
    Parameter(fill);
}

// The 16 holes cut into the outer contour by the punching library.
void FlaecheSechzehnLoecher(COutlineObject& fill) {
    CSFloatVectArray aussen;
    Rechteck(aussen, 3000, 3000);
    CSFloatVectArrayList loecher;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            loecher.AddTail(Kreis(600 + 600 * i, 600 + 600 * j, 120));
        }
    }
    CSFloatVectArrayList keine;
    CSFloatVectArray ergebnis;
    CSFloatVectArrayList weitere;
    // The empty list keine stands in where no curves are to be given; the joined contour arrives
    // in ergebnis, further curves in weitere.
    SchnitteBerechnen(aussen, keine, loecher, COutlineObject::GetSchnittMindestabstand(), true,
                      true, ergebnis, weitere, nullptr);
    fill.SetKonturen(ergebnis, weitere, keine, kDichte, true);
    fill.Stichlaenge = kStichlaenge;
    // Both lists hold curves by pointer, so they are emptied only after SetKonturen has read
    // weitere.
    loecher.DeleteAll();
    weitere.DeleteAll();
}

double Sekunden(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_OutlineObjectCalcStiche_Einfach150x100(benchmark::State& state) {
    COutlineObject fill;
    FlaecheDreiLoecher(fill);
    double bibliothek = 0.0;
    double gesamt = 0.0;
    int64_t stiche = 0;
    for (auto _ : state) {
        // The same fill serves every iteration, so its calculated mark is cleared first to have
        // the stitches worked out anew.
        fill.SetCalculated(FALSE);
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(fill.CalcStiche(nullptr, 1, CFloatVect()));
        const auto t1 = std::chrono::steady_clock::now();
        gesamt += Sekunden(t1 - t0);
        stiche = fill.GetStichAnzahl();

        // The second library run stays out of the benchmark's own time and is measured with t2
        // alone. The record is built before t2 is taken, so the cost of building it counts as
        // front end.
        state.PauseTiming();
        Outlinestruct record;
        BuildOutlinestruct(fill, record, 0, FALSE);
        CSFloatVectArray aus;
        const auto t2 = std::chrono::steady_clock::now();
        BerechneOutline(record, aus, 0);
        bibliothek += Sekunden(std::chrono::steady_clock::now() - t2);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["stitches"] = double(stiche);
    // Seconds summed over the run become milliseconds per iteration: 1.5 s in the library out of
    // 2.0 s in all, over 100 iterations, gives 15 ms and 5 ms.
    state.counters["library_ms"] = bibliothek / n * 1000.0;
    state.counters["frontend_ms"] = (gesamt - bibliothek) / n * 1000.0;
}
BENCHMARK(BM_OutlineObjectCalcStiche_Einfach150x100)->Unit(benchmark::kMillisecond);

// The structured fill's library entry, timed: the time spent in the
// library, beside the front end's.
CxOutlineBerechnung g_cxBibliothek = nullptr;
double g_cxSekunden = 0.0;

// Passes its arguments and the result through unchanged. It calls through g_cxBibliothek, which
// must therefore be set before the first calculation.
int CxGemessen(CxOutlineStruct& record, int flags, CSFloatVectArray& out,
               RASTERLINIEN_START_ENDE* rse, unsigned char maxRows) {
    const auto t0 = std::chrono::steady_clock::now();
    const int r = g_cxBibliothek(record, flags, out, rse, maxRows);
    g_cxSekunden += Sekunden(std::chrono::steady_clock::now() - t0);
    return r;
}

void BM_OutlineObjectCalcStiche_Gegliedert300x300(benchmark::State& state) {
    COutlineObject vorlage;
    FlaecheSechzehnLoecher(vorlage);
    // The setter hands back the entry it replaces, which is kept both for the wrapper to call and
    // for putting back at the end.
    g_cxBibliothek = SetCxOutlineBerechnung(&CxGemessen);
    // The benchmark library may enter this function several times while it looks for an iteration
    // count, so the sum starts from zero on each entry.
    g_cxSekunden = 0.0;
    double gesamt = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration calculates a fresh clone, so the template is never calculated itself. The
        // clone is destroyed at the end of the loop body, which counts in the benchmark's time but
        // not in gesamt.
        std::unique_ptr<CDataObject> fill(vorlage.Clone());
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(fill->CalcStiche(nullptr, 1, CFloatVect()));
        gesamt += Sekunden(std::chrono::steady_clock::now() - t0);
    }
    // Without this, the next entry would receive CxGemessen as the previous function, and the
    // wrapper would call itself without end.
    SetCxOutlineBerechnung(g_cxBibliothek);
    const double n = double(state.iterations());
    state.counters["library_ms"] = g_cxSekunden / n * 1000.0;
    state.counters["frontend_ms"] = (gesamt - g_cxSekunden) / n * 1000.0;
}
BENCHMARK(BM_OutlineObjectCalcStiche_Gegliedert300x300)->Unit(benchmark::kMillisecond);

void BM_OutlineObjectBerechneAnstick(benchmark::State& state) {
    // The process id in the name keeps benchmarks running at the same time from sharing a profile
    // file.
    const std::string profil = (std::filesystem::temp_directory_path() /
                                ("quillet_bench_anstick_" + std::to_string(::getpid()) + ".ini"))
                                   .string();
    // Has to come before Save, so that the default points go to the temporary file, and stays in
    // force until the loop is done.
    SetProgramProfileName(profil.c_str());
    CVerstickPunktArray punkte;
    CVerstickProfil::SetDefault(punkte);
    CVerstickProfil(false, 1).Save(punkte);
    COutlineObject fill;
    for (int i = 0; i < 30; ++i) {
        auto* reihe = new CSFloatVectArray();
        // Rows lie 2.5 apart and shorten from both ends: the last one, i = 29, runs at x = 72.5
        // from y = 8.7 to 385.5.
        reihe->Add(CSFloatVect(float(2.5 * i), float(0.3 * i), 0));
        reihe->Add(CSFloatVect(float(2.5 * i), float(400 - 0.5 * i), 0));
        fill.m_RasterlinienStartEnde.m_StartLinien.AddTail(reihe);
    }
    CSFloatVectArray stiche;
    for (auto _ : state) {
        // Emptied on every pass, so the counter below shows the stitches of one pass and not a
        // running total.
        stiche.RemoveAll();
        benchmark::DoNotOptimize(fill.BerechneAnstick(stiche, 1));
    }
    state.counters["stitches"] = double(stiche.GetSize());
    // The profile name is reset before the file it points to is removed.
    SetProgramProfileName(nullptr);
    std::filesystem::remove(profil);
}
BENCHMARK(BM_OutlineObjectBerechneAnstick);

}  // namespace

BENCHMARK_MAIN();
