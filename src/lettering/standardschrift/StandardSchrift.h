#pragma once
// The program's own stitch font, "Blockschrift": a glyph font whose letters
// are laid on a grid of five by seven cells, each lit cell run of a column
// one satin column. It goes into a font folder that holds no font yet, so
// that a fresh installation can write texts from the start.

#include "platform/core/String.h"

class CSchrift;

constexpr const char* kStandardSchriftTitel = "Blockschrift";

// Fills the font (emptied first) with the glyphs of the program's font.
void BaueStandardSchrift(CSchrift& font);

// Writes the program's font as "Blockschrift.VFont" into the folder when
// the folder exists and the font catalogue finds no font in it; true when
// the file was written. A folder with fonts of its own is left alone.
bool InstalliereStandardSchrift(const CString& folder);
