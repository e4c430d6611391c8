#pragma once
// The cross-hair's icon strip (bitmap 173): four columns of 16 pixels and
// five rows of 15. Rows 0, 15, 30 and 45 of columns 0, 16 and 32 are the
// tool icons (reference points, stitch data, drawing lines, length
// measuring) for mouse, tablet and freehand input; column 48 holds the
// insert marker (row 0) and its variant (row 15). Black is the background,
// so an inverting copy leaves the image under it unchanged there.

class CBitmap;

constexpr int kFadenkreuzSymbolBreite = 16;
constexpr int kFadenkreuzSymbolHoehe = 15;
constexpr int kFadenkreuzStreifenBreite = 64;
constexpr int kFadenkreuzStreifenHoehe = 75;

bool ErzeugeFadenkreuzSymbole(CBitmap& bitmap);
