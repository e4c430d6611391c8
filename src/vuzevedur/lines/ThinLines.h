#pragma once
// The thin-line search: lines one pixel wide get one colour and become
// 4-connected before the regions are built, so that the 4-connected region
// filling keeps every line in one piece.

#include "vuzevedur/Vuzevedur.h"
#include "vuzevedur/records/RegionMap.h"

// Finds the thin lines of picture, paints each accepted line in its colour,
// bridges one-pixel gaps, joins lines that meet, marks lines two pixels wide
// (negative numbers) and fills a corner pixel at every diagonal step of a
// line. lines (all zero on entry) receives the line numbers (1, 2, ... for
// accepted lines); scratch is all zero on entry and on return.
void DuenneLinienSuchenUndVerdicken(DI_IMAGE_VUQ_RGBA& picture, CRegionMap& scratch,
                                    CRegionMap& lines, int tolerance);
