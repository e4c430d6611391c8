#pragma once
// Small helpers the row-turn sources share (internal to them).

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/SFloatVect.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace row_turn {

// The side of a cross product: 1 left, -1 right, 0 on the line.
inline int Seite(double cross) {
    return cross > 0.0 ? 1 : (cross < 0.0 ? -1 : 0);
}

inline bool HatFlag(const CRasterZeile& row, uint32_t flag) {
    return (row.m_nFlags & flag) != 0;
}

// +1 when a curved row runs forward on its curve.
inline double Laufrichtung(const CRasterZeile& row) {
    return row.m_dEndPos >= row.m_dStartPos ? 1.0 : -1.0;
}

inline CFloatVect Punkt(const CSFloatVect& stitch) {
    return CFloatVect(stitch.x, stitch.y);
}

}  // namespace row_turn
