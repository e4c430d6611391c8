#pragma once
// An edge's chain as the curve fit works on it: an array of points in chain
// order, closed (the point after the last is the first), with the corner
// strength of every point. The fit reads the chain into it and writes the
// result back into the edge's own point objects.

#include <cstdint>
#include <vector>

#include "vuzevedur/Vuzevedur.h"

struct CFitPunkt {
    float m_X = 0;
    float m_Y = 0;
    uint16_t m_Flags = 0;
    float m_Staerke = 0;  // corner strength; 0 for points that are no corner
    // Sums of the ten window positions of the corner search, kept for its check.
    int m_FensterX = 0;
    int m_FensterY = 0;
    bool m_Eingefuegt = false;  // put in by the corner check, which does not check it again

    bool IstEcke() const { return (m_Flags & kEdgePointCorner) != 0; }
    // A point that stops being a corner loses its flag and its strength.
    void KeineEcke() {
        m_Flags = uint16_t(m_Flags & ~kEdgePointCorner);
        m_Staerke = 0;
    }
};

using CFitKette = std::vector<CFitPunkt>;

// The points of edge's chain, in order.
void LadeKette(const CEDGE_RGBA& edge, CFitKette& chain);
// Makes edge's chain hold exactly `chain`: its point objects are reused in
// order, missing ones added and surplus ones deleted.
void SchreibeKette(const CFitKette& chain, CEDGE_RGBA& edge);
