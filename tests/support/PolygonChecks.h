#pragma once
// A closed polygon of points in the fill checks of the tests: whether a point
// lies inside (even-odd), its distance to the edges and the enclosed area.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/FloatVect.h"

namespace test_support {

inline bool PolygonEnthaelt(const std::vector<CFloatVect>& punkte, const CFloatVect& p) {
    bool inside = false;
    for (size_t i = 0, j = punkte.size() - 1; i < punkte.size(); j = i++) {
        const CFloatVect& a = punkte[i];
        const CFloatVect& b = punkte[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

inline double PolygonAbstand(const std::vector<CFloatVect>& punkte, const CFloatVect& p) {
    double best = 1e18;
    for (size_t i = 0; i < punkte.size(); ++i) {
        const CFloatLine edge(punkte[i], punkte[(i + 1) % punkte.size()]);
        best = std::min(best, edge.GetDistanceToSegment(p));
    }
    return best;
}

// The signed area (positive counter-clockwise in a y-up frame).
inline double PolygonFlaeche(const std::vector<CFloatVect>& punkte) {
    double flaeche = 0.0;
    for (size_t i = 0; i < punkte.size(); ++i) {
        const CFloatVect& a = punkte[i];
        const CFloatVect& b = punkte[(i + 1) % punkte.size()];
        flaeche += 0.5 * (double(a.x) * b.y - double(b.x) * a.y);
    }
    return flaeche;
}

}  // namespace test_support
