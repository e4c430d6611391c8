#pragma once
// Small helpers shared by the sewing of the area underlay's courses and the
// travels between sub-blocks.

#include <algorithm>
#include <cstdint>

#include "geometry/FloatLine.h"
#include "geometry/SFloatVect.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/records/SubBlockOutl.h"

// The corner an edge leads to from a corner: across the cross edge (corner
// xor 2) for an odd edge, the corner itself for an even one.
inline int16_t GetZielEcke(int16_t ecke, int16_t kante) {
    return IsUngeradeKante(kante) != 0 ? int16_t(ecke ^ 2) : ecke;
}

namespace ulbahn {

// A ray long enough to leave any design.
constexpr double kStrahl = 100000.0;

inline CFloatVect Punkt(const CSFloatVect& s) {
    return CFloatVect(s.x, s.y);
}

// The position of the curve nearest p, with its distance when asked.
inline CSplinePos NaechstePos(const CSpline& s, const CFloatVect& p, double* abstand = nullptr) {
    double t = 0.0;
    int16_t seg = -1;
    const double d = s.GetNearestPos(p, &t, &seg);
    if (abstand != nullptr) {
        *abstand = d;
    }
    return CSplinePos(t, seg, 0);
}

// The crossings of the ray to the right from p with the curve (its parity
// tells inside from outside).
inline int StrahlTreffer(const CSpline& s, const CFloatVect& p) {
    CXSplineLineArray t;
    const int n = s.IntersectLine(CFloatLine(p, p + CFloatVect(kStrahl, 0.0)), 2, t, -1, -1);
    return std::max(n, 0);
}

// The length of the spline from its start to node k.
inline double KnotenLaenge(const CSpline& s, int k) {
    return k <= 0 ? 0.0 : s.GetLengthBetween(0, k - 1);
}

// s moved out of the end zone from 'von' forward to 'bis' to the nearer of
// its borders; the second border on a tie.
inline double AusEndZone(const CSpline& ref, double s, double von, double bis) {
    if (!ref.IsLengthBetween(s, von, bis)) {
        return s;
    }
    const double a = ref.GetDistanceBetween(von, s, 1);
    const double b = ref.GetDistanceBetween(s, bis, 1);
    return a < b ? von : bis;
}

}  // namespace ulbahn
