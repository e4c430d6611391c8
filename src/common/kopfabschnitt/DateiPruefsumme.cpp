#include "common/kopfabschnitt/DateiPruefsumme.h"

#include <array>

namespace {

constexpr uint32_t kPolynom = 0xEDB88320u;

// Eight tables: table 0 is the usual one of a byte; table k holds what a
// byte contributes k bytes further back, so that eight bytes are taken in
// one step (each byte is still read once).
using Tabellen = std::array<std::array<uint32_t, 256>, 8>;

constexpr Tabellen BaueTabellen() {
    Tabellen tabellen{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t wert = i;
        for (int bit = 0; bit < 8; ++bit) {
            wert = (wert & 1u) != 0 ? (wert >> 1) ^ kPolynom : wert >> 1;
        }
        tabellen[0][i] = wert;
    }
    for (size_t k = 1; k < tabellen.size(); ++k) {
        for (uint32_t i = 0; i < 256; ++i) {
            const uint32_t vorher = tabellen[k - 1][i];
            tabellen[k][i] = tabellen[0][vorher & 0xFFu] ^ (vorher >> 8);
        }
    }
    return tabellen;
}

constexpr Tabellen kTabellen = BaueTabellen();

uint32_t Wort(const uint8_t* b) {
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

}  // namespace

uint32_t DateiPruefsumme(const uint8_t* daten, size_t anzahl) {
    const auto& t = kTabellen;
    uint32_t crc = 0xFFFFFFFFu;
    size_t i = 0;
    for (; i + 8 <= anzahl; i += 8) {
        const uint32_t a = Wort(daten + i) ^ crc;
        const uint32_t b = Wort(daten + i + 4);
        crc = t[7][a & 0xFFu] ^ t[6][(a >> 8) & 0xFFu] ^ t[5][(a >> 16) & 0xFFu] ^ t[4][a >> 24] ^
              t[3][b & 0xFFu] ^ t[2][(b >> 8) & 0xFFu] ^ t[1][(b >> 16) & 0xFFu] ^ t[0][b >> 24];
    }
    for (; i < anzahl; ++i) {
        crc = t[0][(crc ^ daten[i]) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}
