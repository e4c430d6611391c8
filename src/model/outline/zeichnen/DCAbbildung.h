#pragma once
// A snapshot of a device context's mapping (viewport and window extents and
// origins): design points to device pixels and the design length of a pixel.

#include "geometry/FloatVect.h"
#include "platform/core/Rect.h"

class CDC;

class CDCAbbildung {
public:
    explicit CDCAbbildung(const CDC& dc);
    // (p - window origin) x viewport extent / window extent + viewport origin.
    POINT Abbilden(CFloatVect p) const;
    // Design units per device pixel along x (1 for a degenerate mapping).
    double EinheitenProPixel() const;

private:
    double m_vx;
    double m_vy;
    double m_wx;
    double m_wy;
    double m_vox;
    double m_voy;
    double m_wox;
    double m_woy;
};
