/*
 * Holds one process-wide table of colours and turns COLORREF values into plain RGB through it. The
 * table is filled with the standard colours on first use, and SetPaletteIndexTable overwrites it
 * from the start. Entries are atomic one by one, not as a whole, so a reader during an update may
 * see old and new entries side by side.
 */
#include "platform/gdi/PaletteTable.h"

#include <array>
#include <atomic>

namespace {

using Table = std::array<std::atomic<COLORREF>, PALETTE_TABLE_SIZE>;

// The twenty colours a default palette reserves, ten at each of its ends.
constexpr COLORREF kStandard[STANDARD_PALETTE_SIZE] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192),
    RGB(192, 220, 192), RGB(166, 202, 240), RGB(255, 251, 240), RGB(160, 160, 164),
    RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};

struct DefaultTable {
    Table entries;
    DefaultTable() {
        constexpr int kHalf = STANDARD_PALETTE_SIZE / 2;
        for (auto& entry : entries) {
            entry.store(0);
        }
        for (int i = 0; i < kHalf; ++i) {
            entries[i].store(kStandard[i]);
            // The second ten go to the far end: i = 0 fills entry 246 and i = 9 fills entry 255.
            entries[PALETTE_TABLE_SIZE - kHalf + i].store(kStandard[kHalf + i]);
        }
    }
};

Table& TheTable() {
    // A function-local static is built once, on the first call, even if several threads arrive
    // together.
    static DefaultTable table;
    return table.entries;
}

}  // namespace

COLORREF StandardPaletteColor(int index) {
    return index >= 0 && index < STANDARD_PALETTE_SIZE ? kStandard[index] : RGB(0, 0, 0);
}

void SetPaletteIndexTable(const COLORREF* colors, int count) {
    if (colors == nullptr || count <= 0) {
        return;
    }
    Table& table = TheTable();
    const int n = count < PALETTE_TABLE_SIZE ? count : PALETTE_TABLE_SIZE;
    for (int i = 0; i < n; ++i) {
        // Dropping the high byte stores plain RGB, so an entry never refers to another entry.
        table[i].store(colors[i] & 0x00FFFFFFu);
    }
}

COLORREF GetPaletteIndexColor(UINT index) {
    return index < UINT(PALETTE_TABLE_SIZE) ? TheTable()[index].load() : RGB(0, 0, 0);
}

COLORREF ResolveColor(COLORREF color) {
    // High byte 0x01 marks an index: 0x01000003 reads entry 3.
    if ((color >> 24) == 0x01) {
        return GetPaletteIndexColor(color & 0xFFFF);
    }
    return color & 0x00FFFFFFu;
}
