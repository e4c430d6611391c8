#pragma once
// The memory context of a design view's off-screen bitmap. Its text output
// and visibility tests are the base context's on its own bitmap; it exists
// so that a view's preparation can recognise it and map scroll-space
// coordinates onto the bitmap's window, and it knows the size of the bitmap
// selected into it.

#include "platform/gdi/DC.h"

class CDibDC : public CDC {
    DECLARE_DYNCREATE(CDibDC)
public:
    CDibDC() = default;

    // The bitmap's size, pixels.
    CSize m_Size{0, 0};
};
