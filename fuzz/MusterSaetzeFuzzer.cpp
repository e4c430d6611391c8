// GetData and Calc_Statistik on arbitrary records. The first 8 bytes choose
// the scale, angle, codes and the delivery's call size; the rest are the
// stitch records of a design file (an end record is added), written by the
// tests' design-file writer to a file of this process.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../tests/support/MusterDateiSchreiber.h"
#include "muster/Kalvo.h"
#include "muster/frame/KalvoApp.h"

namespace {

const std::string& Ordner() {
    static const std::string ordner = [] {
        const auto pfad = std::filesystem::temp_directory_path() /
                          ("quillet_fuzz_muster_" + std::to_string(::getpid()));
        std::filesystem::create_directories(pfad);
        KalvoApp().SetOrdner(pfad.string().c_str());
        return pfad.string();
    }();
    return ordner;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8) {
        return 0;
    }
    muster_datei::Inhalt inhalt;
    for (size_t o = 8; o + 4 <= size; o += 4) {
        inhalt.saetze.push_back(muster_datei::Satz{uint16_t(data[o] | data[o + 1] << 8),
                                                   uint16_t(data[o + 2] | data[o + 3] << 8)});
    }
    inhalt.saetze.push_back(muster_datei::Ende());
    inhalt.kopfG[6] = data[4];
    inhalt.kopfG[10] = data[5];
    const std::string pfad = Ordner() + "/muster.NC";
    muster_datei::SchreibeDatei(pfad, muster_datei::Schreibe(inhalt));

    CMusterDarst darst(nullptr, pfad.c_str(), data[6] % 2 == 0 ? 1 : 10, 0, 16000);
    darst.SetFaktoren(25.0 * (1 + data[0] % 16), 25.0 * (1 + data[1] % 16), data[2] * 1.5,
                      uint16_t(data[3] | (data[7] & 0x8F) << 8));
    const int n = 1 + data[6] % 64;
    std::vector<BYTE> puffer(size_t(4 * n));
    darst.GetDataInit();
    for (size_t runde = 0; runde < 4 * size + 64; ++runde) {
        const int k = darst.GetData(puffer.data(), n);
        if (k > n) {
            __builtin_trap();
        }
        if (k <= 0) {
            break;
        }
    }
    long links = -10;
    long rechts = 10;
    darst.SetRapportAnzahl(data[7]);
    darst.SetRapportbreite(uint16_t(data[4] * 7));
    darst.BestimmeMaxMustersizeMitRapportSprung(links, rechts, nullptr);

    STAT_AUSWAHL auswahl{};
    auswahl.laengsterStich = data[5];
    auswahl.histogrammAuswahl[0] = 0xFFFFFFFFu;
    auswahl.histogrammAuswahl[2] = 0xFFFFFFFFu;
    STATISTIK statistik{};
    statistik.groesse = sizeof(STATISTIK);
    std::vector<BYTE> histogramm(4 + 8 * 3);
    reinterpret_cast<HISTOGRAMM*>(histogramm.data())->kapazitaet = 3;
    std::vector<BYTE> stopps(8 + 12 * 2);
    reinterpret_cast<STOP_NADEL*>(stopps.data())->kapazitaet = 2;
    darst.Calc_Statistik(&auswahl, &statistik, reinterpret_cast<HISTOGRAMM*>(histogramm.data()),
                         reinterpret_cast<STOP_NADEL*>(stopps.data()));
    return 0;
}
