#pragma once
// The preview files' names and byte layouts, apart from the drawing that
// fills them.

#include <array>
#include <string>
#include <vector>

#include "kalvo/darst/MusterDarstDaten.h"

// The design path with its file name cut at the last ".NC" (any letter
// case), else at its extension, and `endung` appended.
std::string VorschauName(const std::string& designPfad, const char* endung);
// The PNG's temporary file beside it: the name up to the last "." of the
// file name followed by "TMP.tmp".
std::string PngTemporaerName(const std::string& pfad);

// One PCX line's bytes run-length coded onto `aus` (runs of 2..63 and bytes
// of 0xC0 and more as 0xC0 | n, byte).
void KodierePcxZeile(const BYTE* zeile, size_t n, std::vector<BYTE>& aus);
// The PCX preview of 150 x 110 palette indices (top row first): 16 colours
// in 4 planes when `farben` <= 16 or the picture holds fewer than 17
// values, else 256 colours with the palette appended. `ebenenBytes`
// (optional) receives the bytes per line and plane.
std::vector<BYTE> PcxDatei(const std::vector<BYTE>& indizes,
                           const std::array<COLORREF, kPalettenGroesse>& palette, int farben,
                           int* ebenenBytes);
// The ".PCT" preview of colour codes, rows run-length coded (0x80 + n).
std::vector<BYTE> PctDatei(const std::vector<BYTE>& codes, int breite, int hoehe);
BYTE PctCode(COLORREF c);
