#pragma once
// What a design view asks of its child frame: the rulers' repaint when the
// view scrolls and their cursor marks. The design child frame implements it.

#include "platform/ui/UiTypes.h"

class CEditRahmen {
public:
    virtual ~CEditRahmen() = default;
    // Bit 0 the horizontal ruler, bit 1 the vertical one, each when visible.
    virtual void InvalidateLineale(int flags) = 0;
    // The rulers' cursor marks and the position pane, design units.
    virtual void SetLinealMarken(int x, int y) = 0;
    // Whether the window is one of the rulers or their corner: the cursor
    // over them still counts as over the design.
    virtual BOOL IsLinealFenster(HWND /*wnd*/) const { return FALSE; }
};
