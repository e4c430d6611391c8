#include "common/kopfabschnitt/DateiPruefsumme.h"

#include <array>

namespace {

constexpr uint32_t kPolynom = 0xEDB88320u;

constexpr std::array<uint32_t, 256> BaueTabelle() {
    std::array<uint32_t, 256> tabelle{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t wert = i;
        for (int bit = 0; bit < 8; ++bit) {
            wert = (wert & 1u) != 0 ? (wert >> 1) ^ kPolynom : wert >> 1;
        }
        tabelle[i] = wert;
    }
    return tabelle;
}

constexpr std::array<uint32_t, 256> kTabelle = BaueTabelle();

}  // namespace

uint32_t DateiPruefsumme(const uint8_t* daten, size_t anzahl) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < anzahl; ++i) {
        crc = kTabelle[(crc ^ daten[i]) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}
