// The picture export of the design view: 500 blocks with 157,000 stitches
// rendered realistically into the export bitmap, made transparent and
// written as PNG, at the default 150 dpi and at 254 dpi (a pixel per
// design unit).

#include <filesystem>
#include <string>

#include "EditViewBenchUmgebung.h"
#include "views/verimo/VerimoAusgabe.h"

namespace {

void BM_ExportPicture(benchmark::State& state) {
    edit_view_bench::ZeichenUmgebung umgebung;
    CEdit_View::SetRealistischerRendererFabrik(&ErzeugeVerimoAusgabe);
    const std::string ziel =
        (std::filesystem::temp_directory_path() / ("quillet_bench_export_" + std::to_string(getpid()) + ".png"))
            .string();
    const int dpi = int(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(umgebung.view->ExportPicture(ziel.c_str(), dpi, FALSE));
    }
    state.counters["bytes"] = double(std::filesystem::file_size(ziel));
    std::filesystem::remove(ziel);
    CEdit_View::SetRealistischerRendererFabrik(nullptr);
}
BENCHMARK(BM_ExportPicture)->Arg(150)->Arg(254)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return edit_view_bench::FensterBenchMain(argc, argv);
}
