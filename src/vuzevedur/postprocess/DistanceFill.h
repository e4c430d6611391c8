#pragma once
// Distances of a region's pixels to its border, as the edge tracing stores
// them in a distance map; the post-processing measures the thickness of
// small regions with it.

#include <cstdint>
#include <vector>

#include "vuzevedur/Vuzevedur.h"
#include "vuzevedur/records/Directions.h"
#include "vuzevedur/records/RegionMap.h"

// Fills `map` for region `region` over `box` of the region map: the region
// plane takes the numbers of `regions`, the distance plane 1 for pixels on the
// picture's border or beside another region, then 2, 3, ... inwards. `map`
// covers the picture from `origin` on (the whole picture, or only the box).
// Returns the largest distance given (1 when only the border exists, 0 for a
// region without pixels in the box).
uint16_t FuelleRegionsAbstaende(const CRegionMap& regions, int32_t region, const CPixelBox& box,
                                AbstaendeZuGrenzen& map, int originX, int originY);

// Whether the largest distance FuelleRegionsAbstaende gives region `region`
// over `box` is 2 or less, found without a map: a pixel's distance up to 3
// follows from its neighbourhood and the boxes of the first two rings, so
// only the border pixels and their neighbours are looked at after one scan of
// the box. `border` and `second` are work lists kept by the caller.
bool IstHoechstensZweiDick(const CRegionMap& regions, int32_t region, const CPixelBox& box,
                           std::vector<CPixelPos>& border, std::vector<CPixelPos>& second);
