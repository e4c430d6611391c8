/*
 * Converts points between logical and device coordinates, one axis at a time, in 64-bit integers.
 * ToDevice and ToLogical share Transform and pass it the window and viewport values in opposite
 * order, so the two directions round by the same rule. Transform divides by an extent without
 * checking it. The setters therefore refuse zero extents, and KeepIsotropic keeps at least one
 * unit.
 */
#include "platform/gdi/Mapping.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kDeviceDpi = 96;

// Integer division in C++ truncates towards zero, so a negative quotient with a remainder is
// lowered by one: -3 / 2 gives -1, and this returns -2.
int64_t FloorDiv(int64_t num, int64_t den) {
    // den > 0
    int64_t q = num / den;
    if ((num % den) != 0 && num < 0) {
        --q;
    }
    return q;
}

LONG ClampLong(int64_t v) {
    if (v > std::numeric_limits<LONG>::max()) {
        return std::numeric_limits<LONG>::max();
    }
    if (v < std::numeric_limits<LONG>::min()) {
        return std::numeric_limits<LONG>::min();
    }
    return LONG(v);
}

// offset + value * num / den rounded half up; den != 0.
LONG Transform(LONG value, LONG fromOrg, LONG fromExt, LONG toExt, LONG toOrg) {
    int64_t num = (int64_t(value) - fromOrg) * toExt;
    int64_t den = fromExt;
    // FloorDiv needs a positive divisor, so a negative extent passes its sign to the numerator.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // Doubling both sides adds the half without a fraction: -7 over 2 becomes floor((-14 + 2) / 4)
    // = -3, so -3.5 rounds up.
    return ClampLong(int64_t(toOrg) + FloorDiv(2 * num + den, 2 * den));
}

int Sign(LONG v) {
    return v < 0 ? -1 : 1;
}

}  // namespace

int MulDiv(int a, int b, int c) {
    if (c == 0) {
        return -1;
    }
    int64_t num = int64_t(a) * b;
    int64_t den = c;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // Rounding the magnitude and restoring the sign sends halves away from zero: -7 * 1 / 2 gives
    // -4, where Transform gives -3.
    const int64_t magnitude = (std::llabs(num) + den / 2) / den;
    const int64_t result = num < 0 ? -magnitude : magnitude;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min()) {
        return -1;
    }
    return int(result);
}

bool Mapping::SetMode(int newMode) {
    LONG unitsPerInch = 0;
    switch (newMode) {
        case MM_TEXT:
            windowExt = {1, 1};
            viewportExt = {1, 1};
            mode = newMode;
            return true;
        case MM_ISOTROPIC:
        case MM_ANISOTROPIC:
            mode = newMode;
            if (mode == MM_ISOTROPIC) {
                KeepIsotropic();
            }
            return true;
        case MM_LOMETRIC:
            unitsPerInch = 254;
            break;
        case MM_HIMETRIC:
            unitsPerInch = 2540;
            break;
        case MM_LOENGLISH:
            unitsPerInch = 100;
            break;
        case MM_HIENGLISH:
            unitsPerInch = 1000;
            break;
        case MM_TWIPS:
            unitsPerInch = 1440;
            break;
        default:
            return false;
    }
    mode = newMode;
    windowExt = {unitsPerInch, unitsPerInch};
    // The negative y extent turns the axis: in MM_LOMETRIC, logical y 254 lands at device y -96.
    viewportExt = {kDeviceDpi, -kDeviceDpi};
    return true;
}

bool Mapping::SetWindowExt(SIZE ext) {
    return SetExtent(windowExt, ext);
}

bool Mapping::SetViewportExt(SIZE ext) {
    return SetExtent(viewportExt, ext);
}

bool Mapping::SetExtent(SIZE& extent, SIZE ext) {
    if (!HasFreeExtents() || ext.cx == 0 || ext.cy == 0) {
        return false;
    }
    // KeepIsotropic only ever shrinks the viewport extent, so in MM_ISOTROPIC a window extent set
    // after the viewport extent can cut the latter down. Setting the window extent first avoids
    // working from a reduced viewport.
    extent = ext;
    if (mode == MM_ISOTROPIC) {
        KeepIsotropic();
    }
    return true;
}

void Mapping::KeepIsotropic() {
    // Compare |vx / wx| with |vy / wy| exactly and shrink the larger scale.
    const int64_t wx = std::llabs(windowExt.cx);
    const int64_t wy = std::llabs(windowExt.cy);
    const int64_t vx = std::llabs(viewportExt.cx);
    const int64_t vy = std::llabs(viewportExt.cy);
    // Cross products compare the two ratios without dividing, so no rounding can hide a
    // difference.
    const int64_t xScaled = vx * wy;
    const int64_t yScaled = vy * wx;
    if (xScaled > yScaled) {
        // Window 100 by 100 with viewport 200 by 50 gives 100 * 50 / 100 = 50, so the viewport
        // becomes 50 by 50. The sign is put back to keep the axis direction.
        int cx = MulDiv(int(wx), int(vy), int(wy));
        viewportExt.cx = Sign(viewportExt.cx) * (cx < 1 ? 1 : cx);
    } else if (yScaled > xScaled) {
        int cy = MulDiv(int(wy), int(vx), int(wx));
        viewportExt.cy = Sign(viewportExt.cy) * (cy < 1 ? 1 : cy);
    }
}

POINT Mapping::ToDevice(POINT logical) const {
    return {Transform(logical.x, windowOrg.x, windowExt.cx, viewportExt.cx, viewportOrg.x),
            Transform(logical.y, windowOrg.y, windowExt.cy, viewportExt.cy, viewportOrg.y)};
}

POINT Mapping::ToLogical(POINT device) const {
    return {Transform(device.x, viewportOrg.x, viewportExt.cx, windowExt.cx, windowOrg.x),
            Transform(device.y, viewportOrg.y, viewportExt.cy, windowExt.cy, windowOrg.y)};
}
