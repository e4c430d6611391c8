#pragma once
// Splitting a picture into 4-connected regions of similar colour.

#include "vuzevedur/Vuzevedur.h"
#include "vuzevedur/records/RegionMap.h"

// Numbers the regions of picture into map (which must be all zero): every
// pixel joins the region of the first seed, in scan order, that reaches it
// through 4-neighbours each within `tolerance` of the pixel it is reached from
// and within 2 * tolerance of the seed. Returns the number of regions.
int MakeRegions(const DI_IMAGE_VUQ_RGBA& picture, CRegionMap& map, int tolerance);

// Region 2 is the region of the seed (x, y), which must lie inside the
// picture; every other pixel gets 1. Returns 2.
int PunktRegion(const DI_IMAGE_VUQ_RGBA& picture, CRegionMap& map, int x, int y, int tolerance);
