#pragma once
// Analysis and cleaning of contours given as point lists with their point kinds.

#include "geometry/SFloatVectArray.h"
#include "platform/core/Types.h"

// For every point: kind = bits | (kind & ~mask). Clears kinds with bits 0, or
// sets a kind on every point.
void SetPointKinds(CSFloatVectArray& points, WORD bits, WORD mask);
