#pragma once
// The band record the colour-gradient fill passes to the outline fill of one
// band: the contour run that makes the band's travel instead of the blocks.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"

struct VerlaufsBandRecord {
    VerlaufsBandRecord() = default;
    VerlaufsBandRecord(int32_t konturNr, const CSplinePos& von, const CSplinePos& bis,
                       int32_t richtung, const CFloatVect& punkt1, uint8_t punkt1Gesetzt,
                       const CFloatVect& punkt2, uint8_t punkt2Gesetzt)
        : m_nKonturNr(konturNr),
          m_Von(von),
          m_Bis(bis),
          m_nRichtung(richtung),
          m_Punkt1(punkt1),
          m_bPunkt1(punkt1Gesetzt),
          m_Punkt2(punkt2),
          m_bPunkt2(punkt2Gesetzt) {}

    int32_t m_nKonturNr = -1;
    CSplinePos m_Von;
    CSplinePos m_Bis;
    int32_t m_nRichtung = 1;
    CFloatVect m_Punkt1;
    uint8_t m_bPunkt1 = 0;
    CFloatVect m_Punkt2;
    uint8_t m_bPunkt2 = 0;
};
