#pragma once
// The thickness of a small region, as the post-processing measures line
// pieces: the distances of its pixels to its border, as the edge tracing
// stores them in a distance map, without building the map.

#include <cstdint>
#include <vector>

#include "vuzevedur/Vuzevedur.h"
#include "vuzevedur/records/Directions.h"
#include "vuzevedur/records/RegionMap.h"

// Whether the largest distance of region `region`'s pixels over `box` to
// its border (1 on the picture's border or beside another region, then 2, 3,
// ... inwards, as a distance map stores them) is 2 or less, found without a
// map: a pixel's distance up to 3 follows from its neighbourhood and the
// boxes of the first two rings, so only the border pixels and their
// neighbours are looked at after one scan of the box. `border` and `second` are work lists kept by the caller.
bool IstHoechstensZweiDick(const CRegionMap& regions, int32_t region, const CPixelBox& box,
                           std::vector<CPixelPos>& border, std::vector<CPixelPos>& second);
