#pragma once
// Snapping of a curve end onto a nearby contour corner, used when curves are
// re-anchored after contour edits and when their handles are dragged.
// Positions are in absolute form (t as a length along the segment).

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"

class CSpline;

// Moves pos onto the corner at the start of its segment when it lies closer
// than d to it along the segment, else onto the corner at the segment's end;
// true when it moved.
bool SnapToEckpunktNah(CSplinePos& pos, const CSpline& spline, double d);
// Moves pos onto the corner at either end of its segment that lies, seen
// from P, almost in direction r, at least a minimum length away, and whose
// direction towards P points into the area; never past `grenze`. True when
// it moved.
bool SnapToEckpunktRichtung(CSplinePos& pos, const CSpline& spline, int16_t orientierung,
                            const CFloatVect& P, const CFloatVect& r, const CSplinePos& grenze);
