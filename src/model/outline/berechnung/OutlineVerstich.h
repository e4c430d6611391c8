#pragma once
// The geometry of the complex fill's tie-in and tie-off stitches: a profile
// laid along the border path through one end of every fill row at the start
// (or the end) of the fill. A row is a point list of its two ends; a row list
// holds neighbouring rows in order; k (0 or 1) picks the end on the border.

#include "geometry/FloatVect.h"

class CSFloatVectArray;
class CSFloatVectArrayList;

// The length of the polyline through the k-th end of every row.
double GetRandPfadLaenge(const CSFloatVectArrayList& rows, int k);
// The row at the start of the step of that polyline in which the length
// from its start first reaches x; the last row beyond the end, the first
// row of a one-row list. Null for an empty list.
const CSFloatVectArray* FindeReiheBeiLaenge(const CSFloatVectArrayList& rows, int k, float x);
// The design point of a profile position: x along the border path, y into
// the row there, y kept between minFrac and maxFrac of the row's length.
void GetProfilPunkt(CFloatVect& result, const CSFloatVectArrayList& rows, int k, float x, float y,
                    float minFrac, float maxFrac);
