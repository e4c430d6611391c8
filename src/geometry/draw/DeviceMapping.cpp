#include "geometry/draw/DeviceMapping.h"

#include "geometry/GeoMath.h"
#include "platform/gdi/DC.h"

namespace {

// Every intermediate is stored as a float, so the result does not depend on
// how the compiler would otherwise widen them.
int MapAxis(float value, LONG windowOrg, LONG windowExt, LONG viewportOrg, LONG viewportExt) {
    const float relative = value - float(windowOrg);
    const float scaled = float(viewportExt) * relative;
    const float quotient = scaled / float(windowExt);
    const float device = float(viewportOrg) + quotient;
    return RoundToInt(device);
}

}  // namespace

POINT MapLogicalToDevice(const CDC* dc, float x, float y) {
    if (dc == nullptr) {
        return POINT{0, 0};
    }
    const CPoint windowOrg = dc->GetWindowOrg();
    const CSize windowExt = dc->GetWindowExt();
    const CPoint viewportOrg = dc->GetViewportOrg();
    const CSize viewportExt = dc->GetViewportExt();
    return POINT{MapAxis(x, windowOrg.x, windowExt.cx, viewportOrg.x, viewportExt.cx),
                 MapAxis(y, windowOrg.y, windowExt.cy, viewportOrg.y, viewportExt.cy)};
}
