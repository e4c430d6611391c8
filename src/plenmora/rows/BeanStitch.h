#pragma once
// The bean stitch: one stitch from A to B gone over several times, so that
// the line stands out. The running-stitch computation applies it to every
// stitch when its bean-stitch option is set.

#include <cstdint>

#include "geometry/FloatVect.h"

class CSFloatVectArray;

// Replaces the stitch from a to b by the pattern of count passes (count 1:
// b alone; up to 3: over and back once) with sideways offsets of up to
// width / 2 when width is not 0, appending the points with kind 0 to output.
// The pattern always ends at b.
void AddBohnenstich(CSFloatVectArray& output, const CFloatVect& a, const CFloatVect& b,
                    int32_t count, int32_t width);

// The point at fraction x of the way from a to b, held to the segment.
CFloatVect PunktAufStrecke(const CFloatVect& a, const CFloatVect& b, double x);
// PunktAufStrecke moved sideways by y along the unit normal of b - a (to the
// left of the way from a to b in a y-up frame).
CFloatVect PunktNebenStrecke(const CFloatVect& a, const CFloatVect& b, double x, double y);
