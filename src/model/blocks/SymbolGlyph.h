#pragma once
// The symbol strip of the machine functions and object ends: a bitmap
// resource of cells in rows of 20, drawn at design points in device pixels so
// that the symbols keep their size whatever the zoom.

#include "geometry/FloatVect.h"
#include "platform/core/Types.h"

class CDC;

// The strip of the program's resources and its cells.
constexpr UINT kSymbolBitmap = 202;
constexpr int kSymbolZelleBreite = 24;
constexpr int kSymbolZelleHoehe = 23;
constexpr int kSymbolSpalten = 20;
constexpr int kSymbolZeilen = 4;
// Cells: stop, trim, object start and end; needle n is cell n + 39.
constexpr int kSymbolStopp = 1;
constexpr int kSymbolSchneiden = 2;
constexpr int kSymbolStart = 16;
constexpr int kSymbolEnde = 17;
constexpr int kSymbolNadelBasis = 39;
// The symbol kinds a caller asks for.
constexpr int kSymbolArtStopp = 0x1;
constexpr int kSymbolArtNadel = 0x2;
constexpr int kSymbolArtSchneiden = 0x4;

// Copies cell n of the bitmap resource (current resource module) so that the
// cell's lower left corner lies on the point's device pixel. Cell n is column
// n mod 20 of row n / 20 (60 and above: the last row). Nothing is drawn for a
// negative cell, a missing bitmap or when no memory context can be made.
void DrawSymbolGlyph(CDC* dc, CFloatVect punkt, int zelle, int breite, int hoehe, UINT bitmapId);

// Enters the symbol strip into the program's resources (at start and in the
// tests).
void AddSymbolBitmap();
