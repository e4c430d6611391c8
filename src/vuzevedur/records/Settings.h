#pragma once
// The working settings every processing step reads. Each processing export
// builds its own from its arguments, so that a result depends on the arguments
// only and calls never see each other's values.

#include <cstdint>

#include "vuzevedur/Vuzevedur.h"

struct CArbeitsEinstellungen {
    int m_Toleranz = 0;              // T: a squared colour distance
    float m_Groessenanteil = 0.0f;   // fraction of the area below which a region is too small
    int64_t m_MinRegionGroesse = 0;  // width * height * fraction, truncated
    PIXEL m_DunkelFarbe{};           // the darkest colour when dark lines are kept

    // Settings for a picture of width x height; the dark colour starts black.
    static CArbeitsEinstellungen For(int width, int height, int tolerance, float sizeFraction);
};
