#pragma once
// A candidate link between two contour curves of an outline fill: where the
// two curves come nearest, and how near.

#include "geometry/SplinePos.h"
#include "platform/core/Object.h"

class CCurveElement;

class KurvenVerbindung : public CObject {
public:
    KurvenVerbindung() = default;
    KurvenVerbindung(CCurveElement* a, CCurveElement* b) : m_pA(a), m_pB(b) {}

    CCurveElement* m_pA = nullptr;
    CCurveElement* m_pB = nullptr;
    // The nearest places on the first rails of A and B.
    CSplinePos m_PosA{0.0, -1, -1};
    CSplinePos m_PosB{0.0, -1, -1};
    // -1.0 until measured.
    double m_dAbstand = -1.0;
};
