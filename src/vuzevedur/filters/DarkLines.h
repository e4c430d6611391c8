#pragma once
// Keeping dark lines: the darkest colour of a picture is spread by one pixel
// before the smoothing steps and its near pixels are restored after them, so
// that thin dark lines survive the reduction.

#include "vuzevedur/Vuzevedur.h"

// The first pixel in scan order nearest to black.
PIXEL FindeDunkelsteFarbe(const DI_IMAGE_VUQ_RGBA& picture);

// For every interior pixel, B takes the first of A(x, y), above, below, left,
// right that lies within `tolerance` of `dark`, else A(x, y). B holds A's
// pixels on entry (a copy of the same size), so only the pixels near a dark
// one are written; the picture's border keeps B's values.
void VerbreiteDunkelFarbe(const DI_IMAGE_VUQ_RGBA& a, DI_IMAGE_VUQ_RGBA& b, const PIXEL& dark,
                          int tolerance);

// Fixed bound of the restore, independent of the tolerance: only pixels that
// are plainly the dark colour come back.
constexpr int kDunkelWiederherstellen = 1000;

// Copies every pixel of A nearer than kDunkelWiederherstellen to `dark` into B.
void StelleDunklePixelWiederHer(const DI_IMAGE_VUQ_RGBA& a, DI_IMAGE_VUQ_RGBA& b,
                                const PIXEL& dark);
