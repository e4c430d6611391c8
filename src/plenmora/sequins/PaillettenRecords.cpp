#include "plenmora/sequins/PaillettenRecords.h"

namespace Pailletten {

namespace {
// The sequin bit of a stitch flag word; the 5-bit code follows in bits 0-4
// and again in bits 5-9.
constexpr uint16_t kPaillettenBit = 0x2000;
constexpr uint16_t kCodeDoppelt = 33;
}  // namespace

Stichart StichartAusDialog(int16_t dialogWert) {
    switch (dialogWert) {
        case int16_t(DialogStichart::DreiPunktReihe):
            return Stichart::DreiPunktReihe;
        case int16_t(DialogStichart::YStich):
            return Stichart::YStich;
        case int16_t(DialogStichart::IStich):
            return Stichart::IStich;
        case int16_t(DialogStichart::EStich):
            return Stichart::EStich;
        case int16_t(DialogStichart::VStich):
            return Stichart::VStich;
        default:
            return Stichart::ZweiPunktReihe;
    }
}

EinrichtungBand EinrichtungUndBand(int16_t paillettenModus) {
    switch (paillettenModus) {
        case 1:
            return {1, 1};
        case 2:
            return {0, 2};
        case 3:
            return {1, 2};
        case 4:
            return {0, 3};
        case 5:
            return {1, 3};
        default:
            return {0, 1};
    }
}

uint16_t PaillettenFlagwort(int32_t art, int16_t einrichtung, int16_t band) {
    int32_t code = -1;
    if (art == PailletteAbwerfen) {
        code = ((4 * einrichtung + band) * 4 + 3) % 32;
    } else if (art == AnderesBandAbwerfen) {
        if (band == 1) {
            code = 16 * einrichtung + 11;
        } else if (band == 2) {
            code = 16 * einrichtung + 7;
        }
    }
    if (code < 0) {
        return 0;
    }
    return uint16_t(kPaillettenBit + kCodeDoppelt * code);
}

std::unique_ptr<PaillettenKontext> NeuerPaillettenKontext() {
    return std::make_unique<PaillettenKontext>();
}

}  // namespace Pailletten
