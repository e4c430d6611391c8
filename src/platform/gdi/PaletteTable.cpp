#include "platform/gdi/PaletteTable.h"

#include <array>
#include <atomic>

namespace {

using Table = std::array<std::atomic<COLORREF>, PALETTE_TABLE_SIZE>;

struct DefaultTable {
    Table entries;
    DefaultTable() {
        // The twenty colours a default palette reserves at its two ends.
        constexpr COLORREF low[10] = {RGB(0, 0, 0),      RGB(128, 0, 0),     RGB(0, 128, 0),
                                      RGB(128, 128, 0),  RGB(0, 0, 128),     RGB(128, 0, 128),
                                      RGB(0, 128, 128),  RGB(192, 192, 192), RGB(192, 220, 192),
                                      RGB(166, 202, 240)};
        constexpr COLORREF high[10] = {RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128),
                                       RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
                                       RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),
                                       RGB(255, 255, 255)};
        for (auto& entry : entries) {
            entry.store(0);
        }
        for (int i = 0; i < 10; ++i) {
            entries[i].store(low[i]);
            entries[PALETTE_TABLE_SIZE - 10 + i].store(high[i]);
        }
    }
};

Table& TheTable() {
    static DefaultTable table;
    return table.entries;
}

}  // namespace

void SetPaletteIndexTable(const COLORREF* colors, int count) {
    if (colors == nullptr || count <= 0) {
        return;
    }
    Table& table = TheTable();
    const int n = count < PALETTE_TABLE_SIZE ? count : PALETTE_TABLE_SIZE;
    for (int i = 0; i < n; ++i) {
        table[i].store(colors[i] & 0x00FFFFFFu);
    }
}

COLORREF GetPaletteIndexColor(UINT index) {
    return index < UINT(PALETTE_TABLE_SIZE) ? TheTable()[index].load() : RGB(0, 0, 0);
}

COLORREF ResolveColor(COLORREF color) {
    if ((color >> 24) == 0x01) {
        return GetPaletteIndexColor(color & 0xFFFF);
    }
    return color & 0x00FFFFFFu;
}
