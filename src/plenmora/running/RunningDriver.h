#pragma once
// The running-stitch calculation of one object (CRunningParameter::
// BerechneRunning) and what it shares with its tests.

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"

class CSplineList;

// The place on the curves nearest to point: the first curve at the smallest
// distance wins; the position's tag is that curve's index. A list without
// curves gives (0, segment 0, curve 0).
CSplinePos FindNearestKurvenPos(const CSplineList& splines, const CFloatVect& point);
