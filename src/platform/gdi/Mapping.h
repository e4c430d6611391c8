#pragma once
// The logical-to-device transform of a device context: a mapping mode with
// window and viewport origins and extents,
//   device = (logical - windowOrg) * viewportExt / windowExt + viewportOrg,
// rounded to the nearest device unit, halves towards positive infinity, so
// that a whole-unit scroll of either origin moves every point alike.
//
// The metric and English modes assume a 96 dpi device with square pixels,
// whatever image the context draws on: their extents are fixed at
// (units per inch, units per inch) over (96, -96), y pointing up.

#include "platform/gdi/GdiTypes.h"

struct Mapping {
    int mode = MM_TEXT;
    POINT windowOrg{0, 0};
    POINT viewportOrg{0, 0};
    SIZE windowExt{1, 1};
    SIZE viewportExt{1, 1};

    // False for an unknown mode. The metric, English and text modes set
    // their fixed extents; the two free modes keep the current extents (so
    // that a metric mode can seed an isotropic one).
    bool SetMode(int newMode);
    // False, changing nothing, in a fixed mode or for a zero extent. In
    // MM_ISOTROPIC the viewport extent is then reduced along one axis so that
    // a logical unit is equally long in x and y.
    bool SetWindowExt(SIZE ext);
    bool SetViewportExt(SIZE ext);

    POINT ToDevice(POINT logical) const;
    POINT ToLogical(POINT device) const;
    // Device units per logical unit along x and y (signed).
    double ScaleX() const { return double(viewportExt.cx) / double(windowExt.cx); }
    double ScaleY() const { return double(viewportExt.cy) / double(windowExt.cy); }
    // Whether the mode lets the program set the extents.
    bool HasFreeExtents() const { return mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC; }

private:
    // The common rule of the two extent setters, for `extent` being one of them.
    bool SetExtent(SIZE& extent, SIZE ext);
    void KeepIsotropic();
};

// a * b / c rounded to the nearest integer, halves away from zero; -1 when c
// is 0 or the result does not fit (the Windows MulDiv contract).
int MulDiv(int a, int b, int c);
