// GetData and Calc_Statistik on arbitrary records. The first 8 bytes choose
// the scale, angle, codes and the delivery's call size; the rest are the
// stitch records of a design file (an end record is added), written by the
// tests' design-file writer to a file of this process.


#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "MusterFuzzHilfen.h"
#include "kalvo/Kalvo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8) {
        return 0;
    }
    muster_datei::Inhalt inhalt = musterfuzz::SaetzeAb(data, size, 8);
    inhalt.kopfG[6] = data[4];
    inhalt.kopfG[10] = data[5];
    const std::string pfad = musterfuzz::Ordner("quillet_fuzz_muster_") + "/muster.NC";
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
