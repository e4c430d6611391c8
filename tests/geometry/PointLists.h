/*
 * Builds curve node lists from any range of points, in order; a braced list needs its own overload
 * because templates cannot deduce one.
 */
#pragma once
// Point lists for curve fixtures.

#include <cmath>
#include <initializer_list>

#include "geometry/SFloatVectArray.h"

template <class Points>
CSFloatVectArray MakePoints(const Points& points) {
    CSFloatVectArray list;
    for (const CSFloatVect& p : points) {
        list.Add(p);
    }
    return list;
}

inline CSFloatVectArray MakePoints(std::initializer_list<CSFloatVect> points) {
    return MakePoints<std::initializer_list<CSFloatVect>>(points);
}
