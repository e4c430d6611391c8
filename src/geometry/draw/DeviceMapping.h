#pragma once
// Design coordinates to device pixels through a device context's mapping.

#include "platform/core/Types.h"

class CDC;

// The device point of the logical point (x, y) under dc's current window and
// viewport origins and extents: viewport origin + viewport extent x (x -
// window origin) / window extent, each step in single precision as the
// drawing code has always done it, rounded half away from zero. This can
// differ by one pixel from CDC::LPtoDP, which rounds exactly and halves up.
// (0, 0) for a null dc.
POINT MapLogicalToDevice(const CDC* dc, float x, float y);
