#pragma once
// Splitting a picture into 4-connected regions of similar colour.

#include <cstdint>

#include "vuzevedur/Vuzevedur.h"
#include "vuzevedur/records/RegionMap.h"

// Cells go in blocks of this many through the row tests of the fill, which
// the compiler widens; the cells after the last whole block go one by one.
constexpr int32_t kZellenBlock = 8;

// How many of the `count` cells from `cells` on are not 0 (belong to a
// region), counted in whole blocks up to the first block with a 0.
int32_t BelegteZellen(const int32_t* cells, int32_t count);

// Numbers the regions of picture into map (which must be all zero): every
// pixel joins the region of the first seed, in scan order, that reaches it
// through 4-neighbours each within `tolerance` of the pixel it is reached from
// and within 2 * tolerance of the seed. Returns the number of regions.
int MakeRegions(const DI_IMAGE_VUQ_RGBA& picture, CRegionMap& map, int tolerance);

// Region 2 is the region of the seed (x, y), which must lie inside the
// picture; every other pixel gets 1. Returns 2.
int PunktRegion(const DI_IMAGE_VUQ_RGBA& picture, CRegionMap& map, int x, int y, int tolerance);
