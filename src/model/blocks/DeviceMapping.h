#pragma once
// Design points as device pixels of a drawing context, converted in floating
// point with the context's window and viewport origins and extents and
// rounded half away from zero: handles and frame outlines are drawn in
// device pixels so that their size does not follow the zoom.

#include "geometry/FloatVect.h"
#include "platform/core/Rect.h"

class CDC;

CPoint LogicalToDeviceFloat(const CDC& dc, const CFloatVect& p);
