#pragma once
// Smoothing of dithered areas: each pixel off the found lines takes the mean
// of the most uniform 2 x 2 block around it.

#include "vuzevedur/Vuzevedur.h"
#include "vuzevedur/records/RegionMap.h"

// Edge share above which the picture still counts as dithered.
constexpr double kKantenanteilGrenze = 0.1;
// Sum of the two neighbour distances from which a pixel counts as an edge.
constexpr int kKantenSchwelle = 30;

// One pass from b into c (c holds a copy of b): pixels whose line-map value is
// 1 or more keep c's value.
void Antidithering(const DI_IMAGE_VUQ_RGBA& b, DI_IMAGE_VUQ_RGBA& c, const CRegionMap& lines);

// The share of pixels whose distances to the right and lower neighbours add up
// to kKantenSchwelle or more, over width * height; 0 for an empty picture.
double Kantenanteil(const DI_IMAGE_VUQ_RGBA& picture);

// Every interior pixel of target takes the mean of the most uniform of twenty
// three-pixel lines through it in source (target holds a copy of source), so
// that one-pixel lines average along themselves instead of across.
void LinienAntidithering(const DI_IMAGE_VUQ_RGBA& source, DI_IMAGE_VUQ_RGBA& target);
