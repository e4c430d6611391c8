#pragma once
// Positions on a contour named by the point that begins their segment, so
// that a test does not depend on how the contour numbers its points.

#include <gtest/gtest.h>

#include "vaskort/konturen/Kontur.h"

namespace vaskort_test {

// The position at distance t along the segment that starts at point p.
inline CSplinePos AufSegmentAb(const CKontur& k, CFloatVect p, double t) {
    for (int i = 0; i + 1 < k.Punkte().GetSize(); ++i) {
        if (CFloatVect(k.Punkte().GetAt(i)) == p) {
            return CSplinePos(t, int16_t(i));
        }
    }
    ADD_FAILURE() << "no node at " << p.x << ", " << p.y;
    return CSplinePos(0.0, -1);
}

}  // namespace vaskort_test
