#pragma once
// The callbacks through which the parallel offset, its loop removal and its
// joint rebuild tell a caller of every point they insert or remove, so that
// the caller can keep its per-point data in step. Plain functions taking the
// caller's context first (each may be null wherever it is passed);
// orientation is that of the source contour.

#include "geometry/SFloatVectArray.h"
#include "geometry/SplinePos.h"

// A point was inserted at index: before and after are the list without and
// with it.
using OffsetPointInsertedFn = void (*)(void* context, const CSFloatVectArray& before, int index,
                                       const CSFloatVectArray& after, int orientation);
// count points were removed from index on.
using OffsetPointsRemovedFn = void (*)(void* context, const CSFloatVectArray& before, int index,
                                       int count, const CSFloatVectArray& after, int orientation);
// The loop removal cut the stretch between two curve positions of the list
// before: count nodes from firstIndex on were removed; the count may run past
// the end of a closed list and go on at its start.
using OffsetRangeRemovedFn = void (*)(void* context, const CSFloatVectArray& before,
                                      const CSFloatVectArray& after, CSplinePos first,
                                      CSplinePos second, int firstIndex, int count);
