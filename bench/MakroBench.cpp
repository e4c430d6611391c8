// The macro pictures: the fill preview of a 2,000-stitch macro (121 copies)
// into a 400 x 300 control, and the thumbnails of a list of 60 macro files,
// each read from its file as the list draws it.

#include <unistd.h>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QImage>

#include <cmath>
#include <filesystem>
#include <string>

#include "common/ProgramFolders.h"
#include "dialogs/macros/MakroListBox.h"
#include "dialogs/macros/MakroVorschau.h"
#include "geometry/SFloatVectArray.h"
#include "model/MakroDatei.h"
#include "platform/gdi/DC.h"

namespace {

constexpr int kStiche = 2000;
constexpr int kMakros = 60;

// BENCHMARK_MAIN leaves no place to create the application, so each benchmark calls this first.
// Only the first call builds it. argc and argv are static because QApplication keeps referring to
// them for its whole life.
QApplication& Application() {
    static int argc = 1;
    static char name[] = "bench_makro";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// A macro folder of its own with `count` zigzag macros of `stitches` each.
class Ordner {
public:
    Ordner(int count, int stitches)
        : m_path(std::filesystem::temp_directory_path() /
                 ("quillet_bench_makro_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_path);
        // Points the macro path at the new folder before anything is saved, so that saving and
        // later reading by bare name meet there.
        SetPfad(kPfadMakros, CString(m_path.string().c_str()));
        CSFloatVectArray zickzack;
        zickzack.SetSize(0, stitches);
        for (int i = 1; i <= stitches; ++i) {
            // x climbs to exactly 1.0 at the last stitch while y alternates: 0.2 for odd i, -0.2
            // for even. The points thus stay within the corners (0, -0.2) and (1, 0.2) given to
            // SaveMakroDatei.
            zickzack.Add(CSFloatVect(double(i) / stitches, (i % 2) * 0.4 - 0.2, 0));
        }
        for (int i = 0; i < count; ++i) {
            SaveMakroDatei(Name(i), zickzack, CFloatVect(0.0, -0.2), CFloatVect(1.0, 0.2), 80.0);
        }
    }
    ~Ordner() {
        // The path is reset before the folder goes, so it never names a deleted one.
        ResetPfade();
        std::filesystem::remove_all(m_path);
    }
    static CString Name(int i) { return CString(("Makro" + std::to_string(i)).c_str()); }

private:
    std::filesystem::path m_path;
};

void BM_FuellVorschau(benchmark::State& state) {
    Application();
    Ordner ordner(1, kStiche);
    CMakroVorschau vorschau;
    // Only a name is passed, so the folder object has to be built first; declared earlier, it also
    // outlives the preview.
    vorschau.SetMakro(Ordner::Name(0));
    vorschau.SetParameter(100.0, 100.0, 100.0, 100.0, 20.0, 1, 0, 1);
    QImage image(400, 300, QImage::Format_RGB32);
    for (auto _ : state) {
        CDC dc;
        dc.AttachImage(&image);
        vorschau.Zeichnen(dc, CRect(0, 0, 400, 300));
        dc.DeleteDC();
        benchmark::DoNotOptimize(image.constBits());
    }
    // 121 is the number of copies drawn with the parameters above; it is not computed, so changing
    // those means changing it too.
    state.SetItemsProcessed(state.iterations() * 121);
}
BENCHMARK(BM_FuellVorschau)->Unit(benchmark::kMillisecond);

void BM_MakroListeZeichnen(benchmark::State& state) {
    Application();
    Ordner ordner(kMakros, int(state.range(0)));
    // Items of a 400 x 300 list: four columns of 100 pixels, rows of 100.
    QImage image(400, 300, QImage::Format_RGB32);
    for (auto _ : state) {
        CDC dc;
        dc.AttachImage(&image);
        for (int i = 0; i < kMakros; ++i) {
            // The 60 macros share 12 visible cells, each drawn five times per pass. For i = 17 the
            // cell is 5, giving the rectangle (100, 100, 200, 182); the lower 18 pixels of the row
            // stay free.
            const int zelle = i % 12;
            const CRect rect((zelle % 4) * 100, (zelle / 4) * 100, (zelle % 4) * 100 + 100,
                             (zelle / 4) * 100 + 82);
            CMakroListBox::DrawThumbnail(&dc, rect, Ordner::Name(i));
        }
        dc.DeleteDC();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kMakros);
}
// The argument is the stitches per macro, which compares small files with large ones.
BENCHMARK(BM_MakroListeZeichnen)->Arg(50)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
