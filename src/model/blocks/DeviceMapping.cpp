/*
 * Takes a design point relative to the window origin, scales it by viewport over window extent and
 * adds the viewport origin, with one rounding at the very end.
 */
#include "model/blocks/DeviceMapping.h"

#include "geometry/GeoMath.h"
#include "platform/gdi/DC.h"

CPoint LogicalToDeviceFloat(const CDC& dc, const CFloatVect& p) {
    const CPoint windowOrg = dc.GetWindowOrg();
    const CPoint viewportOrg = dc.GetViewportOrg();
    const CSize windowExt = dc.GetWindowExt();
    const CSize viewportExt = dc.GetViewportExt();
    // A zero extent would divide by zero, so the scale becomes 1. With extents 200 and 100, window
    // origin 0 and viewport origin 10, an x of 51 gives 25.5 + 10 = 35.5, rounded to 36.
    const double scaleX = windowExt.cx == 0 ? 1.0 : double(viewportExt.cx) / windowExt.cx;
    const double scaleY = windowExt.cy == 0 ? 1.0 : double(viewportExt.cy) / windowExt.cy;
    return CPoint(RoundToInt((p.x - windowOrg.x) * scaleX + viewportOrg.x),
                  RoundToInt((p.y - windowOrg.y) * scaleY + viewportOrg.y));
}
