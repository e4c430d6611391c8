#pragma once
// The point-kind marks of complex-fill contours and the bookkeeping of point
// indices and curve positions when contour points are inserted or removed.
//
// A closed contour stores its first point again as its last; every mark
// operation keeps both copies alike: index 0 of a closed contour also acts on
// the last index and the last index on index 0 (the corner-clearing pair only
// when the first point carries the closed bit 0x0004). Indices are 16-bit.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"

class CSFloatVectArray;
class CSpline;

// Sets x and y of point index (its kind stays); nothing past the last index.
void SetKonturPunkt(CSFloatVectArray& contour, int16_t index, CFloatVect v);

// After point `removed` left contourB: an index of the same contour at or
// behind it moves down by one, wrapping below 0 to contourA's last index; a
// negative index stays.
int16_t KorrigiereIndexNachLoeschen(int16_t& index, const CSFloatVectArray* contourA,
                                    int16_t removed, const CSFloatVectArray* contourB);
// After a point was inserted at `inserted` into contourB.
void KorrigiereIndexNachEinfuegen(int16_t& index, const CSFloatVectArray* contourA,
                                  int16_t inserted, const CSFloatVectArray* contourB);
// A position after point `removed` was taken out (spline: the one before).
void KorrigierePosNachLoeschen(CSplinePos& pos, int16_t removed, const CSpline& spline);
// A position after a point was inserted at the position `inserted`.
void KorrigierePosNachEinfuegen(CSplinePos& pos, CSplinePos inserted);
// The other name of a position at the seam of a closed contour: the start
// (segment 0, t 0) and the end of the last segment.
bool SwapKonturEndPos(const CSFloatVectArray& contour, CSplinePos pos, CSplinePos& out);

bool HasSchnittStartMarke(const CSFloatVectArray& contour, int16_t index);
bool HasSchnittEndMarke(const CSFloatVectArray& contour, int16_t index);
void SetSchnittStartMarke(CSFloatVectArray& contour, int16_t index);
void SetSchnittEndMarke(CSFloatVectArray& contour, int16_t index);
void SetSchnittEcke(CSFloatVectArray& contour, int16_t index);
void SetGeraderPunkt(CSFloatVectArray& contour, int16_t index);
void ClearSchnittStartMarke(CSFloatVectArray& contour, int16_t index);
void ClearSchnittEndMarke(CSFloatVectArray& contour, int16_t index);
void ClearMarke4000(CSFloatVectArray& contour, int16_t index);
void ClearSchnittEcke(CSFloatVectArray& contour, int16_t index);
void ClearSchnittEckMarke(CSFloatVectArray& contour, int16_t index);
