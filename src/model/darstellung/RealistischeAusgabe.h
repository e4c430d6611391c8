#pragma once
// What the drawing context hands to the realistic renderer in place of GDI:
// the display library's renderer implements this, tests record the calls.

#include "platform/core/Rect.h"
#include "platform/core/Types.h"

class CRealistischeAusgabe {
public:
    virtual ~CRealistischeAusgabe() = default;
    // The colour (0 to 104) of the following Polyline calls.
    virtual void SetFarbIndex(unsigned char farbe) = 0;
    // count - 1 segments through the points (count at most 65535); 0 for
    // fewer than two points, else 1.
    virtual int Polyline(const POINT* points, int count) = 0;
    // One sequin whose disc fills the outer rectangle and whose hole is the
    // ellipse in the inner one; parameter = form * 256 + kind.
    virtual void DrawPaillette(CRect inner, CRect outer, int parameter) = 0;
};
