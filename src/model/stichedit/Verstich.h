#pragma once
// How a tie-off before a trim is aimed: the stitched path is read backwards
// from the trim in nearly straight runs.

#include "geometry/FloatVect.h"
#include "platform/core/Types.h"

class CSFloatVectArray;

// The two directions for the tie-off before the trim stitch s of stitches:
// B the last nearly straight run before the trim, A the reversed run before
// it, or, when the path turned back and forth, both the last move (or the
// last run when that move is shorter than 10 units). FALSE when s < 3.
BOOL GetVerstichRichtungen(const CSFloatVectArray& stitches, int s, CFloatVect* A,
                           CFloatVect* B);
