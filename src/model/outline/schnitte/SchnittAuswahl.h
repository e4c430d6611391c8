#pragma once
// The cut line the user picked or is drawing: its two ends as positions on
// contour curves and as points, and a state value of the cut editing.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"

class CSchnittAuswahl {
public:
    // Both positions unset (segment -1), both points (0, 0), value 0.
    void Reset() { *this = CSchnittAuswahl(); }
    // Both positions have a segment >= 0.
    bool IsSet() const { return m_ErstePos.segment >= 0 && m_ZweitePos.segment >= 0; }

    CSplinePos m_ErstePos{0.0, -1, 0};
    CSplinePos m_ZweitePos{0.0, -1, 0};
    CFloatVect m_ErsterPunkt{0.0, 0.0};
    CFloatVect m_ZweiterPunkt{0.0, 0.0};
    int16_t m_nWert = 0;
};
