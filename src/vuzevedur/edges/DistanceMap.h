#pragma once
// Filling the caller's distance map after the region building: per region the
// distance of every pixel to the region's border, and the region's inner
// distance in its record.

#include "vuzevedur/Vuzevedur.h"
#include "vuzevedur/records/Region.h"
#include "vuzevedur/records/RegionMap.h"

// For every region of the table (1 to its last index): the region plane takes
// the numbers of `regions` (over the whole picture); the region's pixels get 1
// on the picture's border or beside another region, then 2, 3, ... inwards,
// each pass only strictly inside the box of the pixels of the pass before.
// The region's inner distance becomes the last distance given. `map` has the
// size of `regions`.
void FuelleAbstandsKarte(const CRegionMap& regions, CRegionArray& table, AbstaendeZuGrenzen& map);
