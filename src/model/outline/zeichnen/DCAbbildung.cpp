// The device context's mapping, read once.
#include "model/outline/zeichnen/DCAbbildung.h"

#include <cmath>

#include "platform/gdi/DC.h"

// Copies the extents and origins into doubles, so later conversions divide without integer
// truncation and keep the mapping as it was at construction.
CDCAbbildung::CDCAbbildung(const CDC& dc) {
    const CSize v = dc.GetViewportExt();
    const CSize w = dc.GetWindowExt();
    const CPoint vo = dc.GetViewportOrg();
    const CPoint wo = dc.GetWindowOrg();
    m_vx = v.cx;
    m_vy = v.cy;
    m_wx = w.cx;
    m_wy = w.cy;
    m_vox = vo.x;
    m_voy = vo.y;
    m_wox = wo.x;
    m_woy = wo.y;
}

POINT CDCAbbildung::Abbilden(CFloatVect p) const {
    // With zero origins, viewport extent 200 over window extent 100 takes x 10 to 20; a zero
    // window extent gives scale 1.
    const double sx = m_wx != 0.0 ? m_vx / m_wx : 1.0;
    const double sy = m_wy != 0.0 ? m_vy / m_wy : 1.0;
    return POINT{LONG(std::lround((p.x - m_wox) * sx + m_vox)),
                 LONG(std::lround((p.y - m_woy) * sy + m_voy))};
}

double CDCAbbildung::EinheitenProPixel() const {
    if (m_vx == 0.0 || m_wx == 0.0) {
        return 1.0;
    }
    return std::fabs(m_wx / m_vx);
}
