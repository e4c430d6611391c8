#pragma once
// What the picture reduction does with the finished region map: hand the
// pixels left without a region to neighbouring regions, and draw the region
// borders for the user.

#include "vuzevedur/Vuzevedur.h"
#include "vuzevedur/records/Region.h"
#include "vuzevedur/records/RegionMap.h"

// Every pixel of number 0 takes the number of a neighbouring region that
// touches it along a side and continues beside that side, choosing the one
// whose colour in `output` is nearest to the pixel's colour in `colours`;
// its pixel in `output` takes that region's colour. Repeats until nothing
// changes; pixels with no such neighbour stay 0.
void VerteileRestpixel(CRegionMap& map, const DI_IMAGE_VUQ_RGBA& colours,
                       DI_IMAGE_VUQ_RGBA& output);

// Paints `borders` white, then black every pixel of a region of the table that
// lies on the picture's border or has a 4-neighbour of a larger number: the
// border between two regions lies on the side of the lower number.
void ZeichneRegionsGrenzen(DI_IMAGE_VUQ_RGBA& borders, const CRegionMap& map,
                           const CRegionArray& regions);
