// The vector exchange: a DXF of 100,000 LWPOLYLINE, ARC and SPLINE entities
// with 500 block insertions, an Illustrator file of 50,000 paths, and the
// DXF export of 10,000 curved help lines.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "vektor/AI_KonturImport.h"
#include "vektor/DXF_Import.h"
#include "vektor/WriteDXF.h"

namespace {

class DxfFest : public CDXF_Import {
protected:
    bool FrageGroesse(double, double, double& mmBreite, double& mmHoehe) override {
        mmBreite = 500;
        mmHoehe = 500;
        return true;
    }
};

std::string Pfad(const char* name) {
    return (std::filesystem::temp_directory_path() /
            ("quillet_bench_" + std::to_string(::getpid()) + name))
        .string();
}

std::string Zahl(double v) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.3f", v);
    return text;
}

const std::string& DxfDatei() {
    static const std::string pfad = [] {
        std::string t =
            "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n10\n0\n20\n0\n"
            "0\nLWPOLYLINE\n90\n3\n70\n1\n10\n0\n20\n0\n42\n0.5\n10\n10\n20\n0\n10\n5\n20\n8\n"
            "0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
        for (int i = 0; i < 100000; ++i) {
            const std::string x = Zahl(i % 1000), y = Zahl(i / 1000);
            switch (i % 3) {
                case 0:
                    t += "0\nLWPOLYLINE\n90\n4\n70\n0\n10\n" + x + "\n20\n" + y + "\n10\n" + x +
                         "\n20\n1\n42\n0.3\n10\n2\n20\n" + y + "\n10\n3\n20\n4\n";
                    break;
                case 1:
                    t += "0\nARC\n10\n" + x + "\n20\n" + y + "\n40\n5\n50\n10\n51\n200\n";
                    break;
                default:
                    t += "0\nSPLINE\n71\n3\n74\n4\n11\n" + x + "\n21\n" + y +
                         "\n11\n3\n21\n4\n11\n6\n21\n2\n11\n9\n21\n7\n";
                    break;
            }
            if (i % 200 == 0) {
                t += "0\nINSERT\n2\nB\n10\n" + x + "\n20\n" + y + "\n50\n30\n";
            }
        }
        t += "0\nENDSEC\n0\nEOF\n";
        const std::string p = Pfad(".dxf");
        std::ofstream(p, std::ios::binary) << t;
        return p;
    }();
    return pfad;
}

const std::string& AiDatei() {
    static const std::string pfad = [] {
        std::string t =
            "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 1000 1000\n%%EndComments\n%%EndProlog\n";
        for (int i = 0; i < 50000; ++i) {
            const std::string x = Zahl(i % 1000), y = Zahl(i / 50.0);
            t += x + " " + y + " m\n" + x + " 5 L\n1 2 3 4 " + x + " " + y + " c\n0 0 1 Xa\nf\n";
        }
        const std::string p = Pfad(".ai");
        std::ofstream(p, std::ios::binary) << t;
        return p;
    }();
    return pfad;
}

void DxfImport(benchmark::State& state) {
    const std::string& pfad = DxfDatei();
    for (auto _ : state) {
        DxfFest import;
        import.Import(pfad.c_str());
        delete import.GetResult();
    }
}
BENCHMARK(DxfImport)->Unit(benchmark::kMillisecond);

void AiImport(benchmark::State& state) {
    const std::string& pfad = AiDatei();
    for (auto _ : state) {
        CAI_KonturImport import(pfad.c_str());
        import.Import();
        delete import.GetResult();
    }
}
BENCHMARK(AiImport)->Unit(benchmark::kMillisecond);

void DxfExport(benchmark::State& state) {
    CObList linien;
    for (int i = 0; i < 10000; ++i) {
        CSFloatVectArray punkte;
        for (int k = 0; k < 4; ++k) {
            punkte.Add(CSFloatVect(i % 100 * 50 + k * 40, i / 100 * 50 + (k % 2) * 30, kArtKurve));
        }
        auto* h = new CHelplineBaustein;
        h->SetPolyline(punkte);
        linien.AddTail(h);
    }
    const std::string pfad = Pfad("_export.dxf");
    for (auto _ : state) {
        WriteDXF(&linien, pfad.c_str());
    }
    for (POSITION pos = linien.GetHeadPosition(); pos != nullptr;) {
        delete linien.GetNext(pos);
    }
    std::filesystem::remove(pfad);
}
BENCHMARK(DxfExport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The import's wait cursor needs Qt's application; off-screen here.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(DxfDatei());
    std::filesystem::remove(AiDatei());
    return 0;
}
