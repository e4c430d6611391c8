// The metafile import: an enhanced metafile of 100,000 records (polylines,
// Béziers, ellipses and path brackets) and a Windows metafile of 50,000
// records, which is converted, measured and imported.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>

#include <filesystem>
#include <fstream>
#include <string>

#include "../tests/support/MetaFileWriter.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "platform/ui/Wnd.h"
#include "vektor/MetaImport.h"

namespace {

using metafile_test::EmfWriter;
using metafile_test::WmfWriter;

class MetaFest : public CMetaImport {
public:
    MetaFest() : CMetaImport(&View()) {}

protected:
    bool FrageGroesse(double, double, double& mmBreite, double& mmHoehe) override {
        mmBreite = 500;
        mmHoehe = 500;
        return true;
    }

private:
    static CWnd& View() {
        static CWnd view;
        return view;
    }
};

std::string Pfad(const char* name) {
    return (std::filesystem::temp_directory_path() /
            ("quillet_bench_" + std::to_string(::getpid()) + name))
        .string();
}

std::string Schreibe(const std::vector<uint8_t>& bytes, const char* name) {
    const std::string p = Pfad(name);
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return p;
}

const std::string& EmfDatei() {
    static const std::string pfad = [] {
        EmfWriter w;
        w.SetMapMode(2);
        for (int i = 0; i < 100000; i += 4) {
            const int x = i % 1000, y = i / 1000;
            w.Poly(EMR_POLYLINE, {{x, y}, {x + 10, y}, {x + 10, y + 10}});
            w.Poly(EMR_POLYBEZIER, {{x, y}, {x, y + 20}, {x + 20, y + 20}, {x + 20, y}});
            w.Box(EMR_ELLIPSE, {x, y, x + 30, y + 15});
            w.Record(i % 8 == 0 ? EMR_BEGINPATH : EMR_ENDPATH, {});
        }
        return Schreibe(w.Finish(), ".emf");
    }();
    return pfad;
}

const std::string& WmfDatei() {
    static const std::string pfad = [] {
        WmfWriter w;
        w.SetMapMode(8);
        w.SetWindowExt(2000, 2000);
        w.SetViewportExt(2000, 2000);
        for (int i = 0; i < 50000; i += 2) {
            const int x = i % 1000, y = i / 100;
            w.Poly(META_POLYLINE, {{x, y}, {x + 10, y + 5}, {x + 20, y}});
            w.Box(META_ELLIPSE, {x, y, x + 30, y + 15});
        }
        return Schreibe(w.Finish(), ".wmf");
    }();
    return pfad;
}

void Import(benchmark::State& state, const std::string& pfad) {
    for (auto _ : state) {
        MetaFest import;
        import.Import(pfad.c_str());
        delete import.GetResult();
    }
}

void EmfImport(benchmark::State& state) {
    Import(state, EmfDatei());
}
BENCHMARK(EmfImport)->Unit(benchmark::kMillisecond);

void WmfImport(benchmark::State& state) {
    Import(state, WmfDatei());
}
BENCHMARK(WmfImport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The import's wait cursor needs Qt's application; off-screen here.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(EmfDatei());
    std::filesystem::remove(WmfDatei());
    return 0;
}
