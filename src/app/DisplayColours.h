#pragma once
// The display colours of the views: the application's default colour array
// and whether the views draw with it instead of a design's own colours.

#include "platform/gdi/GdiTypes.h"

class CPalette;
struct BITMAPINFO;

// The application's use-display-colours flag ("Standardfarben benutzen").
int UseStandardfarben();
// count entries of the default colour array from index.
void GetDisplayColours(COLORREF* dst, int index, int count);
// The 208 default colours as quads into the colour table behind the header.
void GetDisplayPaletteEntries(BITMAPINFO* info);
// A logical palette (version 0x300) of the 208 colours, PC_NOCOLLAPSE each.
void CreateDisplayPalette(CPalette* out);
