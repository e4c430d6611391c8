#pragma once
// Point lists of the figures the punching tests share. Corners are straight
// points (kind 1); "rechts" lists run with the figure on their right-hand
// side (clockwise with y upwards), "links" lists the other way.

#include <cmath>
#include <initializer_list>

#include "geometry/GeoConstants.h"
#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"

namespace vaskort_test {

inline CSFloatVectArray Punkte(std::initializer_list<CFloatVect> punkte, uint16_t kind = 0x0001) {
    CSFloatVectArray array;
    for (const CFloatVect& p : punkte) {
        array.Add(CSFloatVect(p, kind));
    }
    return array;
}

// The rectangle (x, y) .. (x + w, y + h), closed, starting at (x, y).
inline CSFloatVectArray RechteckRechts(float x, float y, float w, float h) {
    return Punkte({{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}});
}
inline CSFloatVectArray RechteckLinks(float x, float y, float w, float h) {
    return Punkte({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}});
}

// A circle of n nodes (curve points of a closed contour, so that closing it
// makes no corner at its start), running the given way.
inline CSFloatVectArray Kreis(float cx, float cy, float r, int n, bool rechts) {
    CSFloatVectArray array;
    for (int i = 0; i <= n; ++i) {
        const double a = (rechts ? -2.0 : 2.0) * kPi * (i % n) / n;
        array.Add(CSFloatVect(cx + r * std::cos(a), cy + r * std::sin(a), 0x0006));
    }
    return array;
}

// A figure eight: its first and third segments cross at (50, 50).
inline CSFloatVectArray Acht() {
    return Punkte({{0, 0}, {100, 100}, {100, 0}, {0, 100}, {0, 0}});
}

// Owns the arrays it is given.
class Liste : public CSFloatVectArrayList {
public:
    Liste() = default;
    Liste(std::initializer_list<CSFloatVectArray> arrays) {
        for (const CSFloatVectArray& a : arrays) {
            AddTail(new CSFloatVectArray(a));
        }
    }
    ~Liste() override { DeleteAll(); }
};

}  // namespace vaskort_test
