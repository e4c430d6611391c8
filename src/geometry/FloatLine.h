#pragma once
// Straight segments between two float points: intersections, feet of
// perpendiculars and distances, plus the three-way orientation test.

#include "geometry/FloatRect.h"
#include "geometry/FloatVect.h"

class CFloatLine {
public:
    CFloatVect A;
    CFloatVect B;

    CFloatLine() = default;
    CFloatLine(const CFloatVect& a, const CFloatVect& b) : A(a), B(b) {}

    double GetLength() const { return (B - A).GetLength(); }
    CFloatVect GetDirection() const { return B - A; }
    void Offset(const CFloatVect& v);

    // Intersection of the infinite lines AB and q1q2. Parallel lines give q1
    // and found false; found is written only when passed.
    CFloatVect IntersectLines(const CFloatVect& q1, const CFloatVect& q2,
                              bool* found = nullptr) const;
    // Whether the segments AB and q1q2 intersect; touching and collinear
    // overlaps count.
    bool IntersectsSegment(const CFloatVect& q1, const CFloatVect& q2) const;
    // Foot of the perpendicular from p on the infinite line AB. Lines within
    // the slope tolerances of an axis are treated as axis-parallel.
    CFloatVect GetFoot(const CFloatVect& p) const;
    double GetDistanceToLine(const CFloatVect& p) const;
    double GetDistanceToSegment(const CFloatVect& p) const;
    // The foot when it lies on the segment, else the nearer end (B on a tie).
    CFloatVect GetNearestPoint(const CFloatVect& p) const;
    // Whether the perpendicular from p meets the segment; false when A == B.
    bool IsFootOnSegment(const CFloatVect& p) const;
    // Whether the segment meets the rectangle. Only the left, top and right
    // edges are tested for crossings.
    bool IntersectsRect(const CFloatRect& rect) const;
};

// Orientation of d2 relative to d1 (difference vectors from a common point):
// 1 counter-clockwise, -1 clockwise. Collinear vectors give -1 when they point
// in opposite directions, 1 when d2 reaches further than d1, else 0.
// Products of two floats are exact in double, so the comparisons below decide
// the orientation exactly for the given coordinates. Inline, as the nesting
// and crossing tests call it in their inner loops.
inline int Ccw(const CFloatVect& d1, const CFloatVect& d2) {
    const double lhs = double(d1.x) * d2.y;
    const double rhs = double(d1.y) * d2.x;
    if (lhs > rhs) {
        return 1;
    }
    if (lhs < rhs) {
        return -1;
    }
    if (double(d1.x) * d2.x < 0.0 || double(d1.y) * d2.y < 0.0) {
        return -1;
    }
    const double len1 = double(d1.x) * d1.x + double(d1.y) * d1.y;
    const double len2 = double(d2.x) * d2.x + double(d2.y) * d2.y;
    return len2 > len1 ? 1 : 0;
}
