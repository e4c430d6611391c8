#pragma once
// The colour table that PALETTEINDEX colours refer to. The display is a
// true-colour device, so a palette-index colour is looked up here when it is
// drawn; the program fills the table with its needle and display colours.

#include "platform/core/Types.h"

constexpr int PALETTE_TABLE_SIZE = 256;
constexpr int STANDARD_PALETTE_SIZE = 20;

// Entry `index` (0 to 19) of the default palette: the twenty standard
// system colours; black for another index.
COLORREF StandardPaletteColor(int index);

// Replaces the entries from 0 up to `count` (at most PALETTE_TABLE_SIZE) with
// plain RGB colours; later entries keep their colours. Until the program sets
// them, entries 0 to 9 and 246 to 255 hold the twenty standard system colours
// and the others are black.
void SetPaletteIndexTable(const COLORREF* colors, int count);
// The colour of one entry; black for an index outside the table.
COLORREF GetPaletteIndexColor(UINT index);
// The plain RGB colour a COLORREF stands for: palette-index colours through
// the table, palette-relative and plain colours by their red, green and blue.
COLORREF ResolveColor(COLORREF color);
