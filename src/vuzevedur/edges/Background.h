#pragma once
// Finding the background colour of a picture from its margins.

#include <optional>

#include "vuzevedur/Vuzevedur.h"

// Which regions of the background colour the edge list leaves out. The values
// are the numbers the edge list building is told.
enum class EHintergrundModus : int {
    Keiner = 0,  // none: every region gets its edges
    Aussen = 1,  // only those running along the picture's border
    Alle = 2,    // all of them
};

// The colour shared by most of the two outermost rows and columns, clustered
// by similarity to a seed (colour distance within tolerance): found when its
// cluster holds more than 70 % of the samples, or more than half of them and
// more than twice the next cluster. Nothing for a picture 4 pixels or less
// wide or high, or when no colour dominates.
std::optional<PIXEL> FindeHintergrund(const DI_IMAGE_VUQ_RGBA& picture, int tolerance);
