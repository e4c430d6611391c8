#pragma once
// Where a bar stood: its window rectangle (or its floating frame's) in
// screen coordinates and, when docked, the dock bar that held it. The
// dockable main tool bars and the parameter bars keep one each, so that a
// bar that was hidden or floated away comes back where the user left it.

#include "platform/ui/bars/ControlBar.h"

struct BarPlacement {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    BYTE bDocked = 0;
    CDockBar* pDockBar = nullptr;  // null when floating

    void Reset() { *this = BarPlacement(); }
    bool HasPosition() const { return x != 0 || y != 0; }
};

// The small frame a floating bar lives in; null while it is docked.
CFrameWnd* GetFloatingFrameOf(const CControlBar& bar);

// The bar's window rectangle, of its floating frame while it floats, with
// its dock bar while docked.
BarPlacement CaptureBarPlacement(const CControlBar& bar);

// Docked: into the remembered dock bar at the remembered rectangle. Not
// docked: a docked bar floats at the remembered point (top alignment), a
// floating one has its frame moved there (no size, z-order or activation
// change). Nothing for a bar without a dock site.
void ApplyBarPlacement(CControlBar& bar, const BarPlacement& placement);

// Floating: the bar itself is shown or hidden, a bar shown again has its
// frame laid out anew, and the frame follows the show command. Docked: the
// bar alone, and with recalcDocked the dock site lays itself out again.
void ShowBarWindow(CControlBar& bar, int nCmdShow, bool recalcDocked);
