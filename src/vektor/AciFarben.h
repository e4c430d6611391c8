#pragma once
// The DXF colour numbers: the 256 RGB colours of the published colour index
// (0 black, 1 to 9 the named colours, 10 to 249 the hue and shade series,
// 250 to 255 the grey ramp). The import looks colours up, the export finds
// the nearest number.

#include "platform/core/Types.h"

constexpr int kAciAnzahl = 256;

COLORREF AciFarbe(int index);
// The index 0 to 254 whose colour is nearest in the sum of squared
// differences of red, green and blue; on equal sums the lower index.
int NaechsteAciFarbe(COLORREF farbe);
