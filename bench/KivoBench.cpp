// The automatic digitizing: page 2's conversion of the vectoriser
// benchmark's greyscale 1,000 x 1,000 picture's fitted edges into contours
// and drawing lines, page 3's punching of those contours, and the
// digitizing of 200 closed drawing lines (50 nests of four) into structured
// fills with satin borders. The vectorising runs once, outside the timing.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "VuzevedurBenchPictures.h"
#include "bars/kivo/DigitizeDrawingLines.h"
#include "bars/kivo/KivoConversion.h"
#include "bars/kivo/KivoParaSatz.h"
#include "bars/kivo/KivoPunchen.h"
#include "document/EditDoc.h"
#include "geometry/Transform2D.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "platform/core/Profile.h"
#include "views/edit/EditView.h"
#include "vuzevedur/Vuzevedur.h"

namespace {

using namespace vuz_bench;

constexpr int kGroesse = 1000;
constexpr double kGlaettung = 50.0;
// 1,000 pixels on 100 mm.
const CTransform2D kMassstab(1.0, 0.0, 0.0, 1.0, 0.0, 0.0);

// The fitted edge list of the greyscale picture, made once.
const CEDGE_RGBA_List& Kanten() {
    // The lambda runs on the first call only, and the list then lives until the program ends. Both
    // users call this before their timing loop, so whichever runs first pays for the vectorising
    // outside its measurement.
    static CEDGE_RGBA_List* kanten = [] {
        DI_IMAGE_VUQ_RGBA* quelle = Zeichnung(kGroesse, true);
        DI_IMAGE_VUQ_RGBA* reduziert =
            DI_ProcessBitmap(quelle, nullptr, nullptr, true, false, kToleranz, kSaeubern);
        AbstaendeZuGrenzen* abstaende = NeueAbstaendeMap(kGroesse, kGroesse);
        CEDGE_RGBA_List* liste = DI_MakeEdgelist(reduziert, abstaende, nullptr, kToleranz / 26,
                                                 kSaeubern, true, true, PIXEL{255, 255, 255, 0});
        // The fitting returns the list to go on with, so its result has to replace the pointer.
        liste = DI_CurveFitting(liste, 3.0f, 3.0f, 20.0, kGlaettung);
        FreeAbstaendeMap(abstaende);
        FreeImage_RGBA(reduziert);
        FreeImage_RGBA(quelle);
        return liste;
    }();
    return *kanten;
}

void BM_KivoConvertEdgeList(benchmark::State& state) {
    const CEDGE_RGBA_List& kanten = Kanten();
    CKivoConversion sheet(nullptr);
    for (auto _ : state) {
        // The same sheet is converted again in every pass. BuildDrawingLines is given no edges of
        // its own, so the conversion has to come first.
        sheet.ConvertEdgeList(kanten, kMassstab, nullptr);
        sheet.BuildDrawingLines();
        benchmark::DoNotOptimize(sheet.m_Zeichnung.GetCount());
    }
    state.counters["edges"] = double(kanten.GetCount());
    state.counters["contours"] = double(sheet.m_Konturen.GetCount());
    state.counters["lines"] = double(sheet.m_Zeichnung.GetCount());
}
BENCHMARK(BM_KivoConvertEdgeList)->Unit(benchmark::kMillisecond);

void BM_KivoPunchen(benchmark::State& state) {
    CKivoConversion sheet(nullptr);
    // Converted once before the loop, so the passes measure the punching alone, always from the
    // same contours.
    sheet.ConvertEdgeList(Kanten(), kMassstab, nullptr);
    const CKivoParaSatz satz;
    const KivoPunchGrenzen grenzen;
    for (auto _ : state) {
        CEdit_Doc doc;
        doc.m_bAutoDelete = FALSE;
        CBausteinList bloecke;
        PunchKivoKonturen(&doc, sheet.m_Konturen, satz, grenzen, bloecke, nullptr, {});
        benchmark::DoNotOptimize(bloecke.GetCount());
        state.counters["blocks"] = double(bloecke.GetCount());
        // The blocks are freed inside the timed pass, so their release counts towards the result,
        // as does building the document.
        bloecke.DeleteAll();
    }
}
BENCHMARK(BM_KivoPunchen)->Unit(benchmark::kMillisecond);

// The implicit public constructor and destructor let the benchmark create and delete a view
// directly.
class BenchEditView : public CEdit_View {};

// Returns a new line that the caller has to hand on or delete. The first corner is repeated as the
// fifth point, which closes the outline.
CHelplineBaustein* Quadrat(float x, float y, float a) {
    CSFloatVectArray p;
    for (const auto& [px, py] : {std::pair{x, y}, {x + a, y}, {x + a, y + a}, {x, y + a}, {x, y}}) {
        p.Add(CSFloatVect(px, py, 0));
    }
    auto* linie = new CHelplineBaustein();
    linie->SetPolyline(p);
    return linie;
}

void BM_DigitizeDrawingLines(benchmark::State& state) {
    static const std::string pfad = (std::filesystem::temp_directory_path() /
                                     ("quillet_bench_kivo_" + std::to_string(getpid()) + ".ini"))
                                        .string();
    // Set before any document or view exists, so that profile access goes to a file of this
    // process. The path is static, which keeps the pointer passed here valid.
    SetProgramProfileName(pfad.c_str());
    VectorKivoAuswahl auswahl;
    auswahl.fuellung = true;
    auswahl.fuellTyp = VectorKivoAuswahl::kGegliedert;
    auswahl.rand = true;
    auswahl.randTyp = VectorKivoAuswahl::kPlattstich;
    int bloecke = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CEdit_Doc doc;
        // The document lives on the stack; with auto-delete on, removing its last view would make
        // it delete itself.
        doc.m_bAutoDelete = FALSE;
        auto* view = new BenchEditView();
        doc.AddView(view);
        // The qualified name calls CVuqView's own version, bypassing any override further down.
        view->CVuqView::SetToolCmd(kWerkzeugBaustein);
        view->SetBearbeitungsart(kArtVektorisieren);
        // 50 nests of four squares: an area, its hole, an island and its hole.
        for (int n = 0; n < 50; ++n) {
            // Nests are 1000 wide on a pitch of 1200, ten to a row: n = 13 starts at (3600, 1200).
            const float x = float(n % 10) * 1200.0f;
            const float y = float(n / 10) * 1200.0f;
            for (int k = 0; k < 4; ++k) {
                // Each square sits 120 inside the previous one on all sides: the edges are 1000,
                // 760, 520 and 280, at offsets 0, 120, 240 and 360.
                view->GetUebernahmeLinien()->AddTail(
                    Quadrat(x + k * 120.0f, y + k * 120.0f, 1000.0f - k * 240.0f));
            }
        }
        CBausteinList linien;
        COLORREF farbe = 0, ersatz = 0;
        CDWordArray ids;
        state.ResumeTiming();
        // Fills the line list and both colours by reference, so it has to run before the choice
        // takes its colour and the digitizing takes the lines.
        CollectDrawingLines(*view, linien, farbe, ersatz);
        auswahl.fuellFarbe = auswahl.randFarbe = farbe;
        DigitizeLines(*view, linien, auswahl, ersatz, ids);
        state.PauseTiming();
        bloecke = int(ids.GetSize());
        // The selection is emptied without deleting, before the document's blocks are destroyed,
        // so it keeps no pointers to them. The view leaves the document before it is deleted.
        view->GetMarkierteBausteine()->RemoveAll();
        view->GetUebernahmeLinien()->DeleteAll();
        doc.GetBausteine().DeleteAll();
        doc.RemoveView(view);
        delete view;
        // The timer has to be running again when the pass ends, since the next one begins by
        // pausing it.
        state.ResumeTiming();
    }
    state.counters["blocks"] = double(bloecke);
    SetProgramProfileName(nullptr);
}
BENCHMARK(BM_DigitizeDrawingLines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // The 0 keeps a platform already set in the environment. It has to come before QApplication,
    // which reads the variable when constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
