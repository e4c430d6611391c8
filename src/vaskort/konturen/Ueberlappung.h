#pragma once
// Where cut figures meet: the contour whose marked segment (a cut edge) was
// examined, the figure on the other side of that cut and the small figure
// between them, with two node indices per figure. The record does not own
// the contours.

#include <cstdint>

#include "platform/core/Object.h"

class CKontur;

class CUeberlappung : public CObject {
public:
    CUeberlappung() { Zuruecksetzen(); }

    // Three null figures, six indices -1.
    void Zuruecksetzen() {
        m_Figur1 = m_Figur2 = m_Figur3 = nullptr;
        for (int i = 0; i < 3; ++i) {
            m_KnotenA[i] = -1;
            m_KnotenB[i] = -1;
        }
    }

    CKontur* m_Figur1;
    CKontur* m_Figur2;
    CKontur* m_Figur3;
    int16_t m_KnotenA[3];
    int16_t m_KnotenB[3];
};

// Places the common layers of the figures that meet at u.
void LagenBeiUeberlappungSetzen(CUeberlappung* u);
// Two figures without a small one: each gets a layer from the common point
// straight across itself, on opposite sides.
void LagenBeiZweiFigurenSetzen(CUeberlappung* u);
