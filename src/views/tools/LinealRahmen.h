#pragma once
// What the mouse tools ask of a design view's frame: its rulers, which drag
// a guide line handed over by a tool, and their repaint when the view
// scrolls itself. The design view's frame implements it.

#include "platform/core/Types.h"

class CWnd;

class CLinealRahmen {
public:
    virtual ~CLinealRahmen() = default;
    // The horizontal or the vertical ruler; null while it is hidden.
    virtual CWnd* GetLineal(BOOL horizontal) = 0;
    // Both visible rulers repaint.
    virtual void InvalidateLineale() = 0;
};
