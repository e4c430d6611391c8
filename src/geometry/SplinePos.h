#pragma once
// Positions on a curve and the records of curve/curve and curve/line
// intersections. All are elements of typed arrays, laid out exactly as their
// little-endian array records (no padding, alignment 2).

#include <cstddef>
#include <cstdint>

#include "geometry/FloatVect.h"

#pragma pack(push, 2)

// A position on a curve: t is the length along the segment from its start.
class CSplinePos {
public:
    double t = 0.0;
    int16_t segment = 0;
    // Set by the user of a position (a branch or contour number); compared by
    // IsEqual, ignored by the ordering.
    int16_t tag = 0;

    CSplinePos() = default;
    constexpr CSplinePos(double tIn, int segmentIn, int tagIn = 0)
        : t(tIn), segment(int16_t(segmentIn)), tag(int16_t(tagIn)) {}

    // Same segment and tag, t within the position tolerance.
    bool IsEqual(const CSplinePos& o) const;
    bool IsDifferent(const CSplinePos& o) const { return !IsEqual(o); }

    // Order by segment, then t.
    bool operator<(const CSplinePos& o) const {
        return segment < o.segment || (segment == o.segment && t < o.t);
    }
    bool operator>(const CSplinePos& o) const { return o < *this; }
    bool operator<=(const CSplinePos& o) const { return !(o < *this); }
    bool operator>=(const CSplinePos& o) const { return !(*this < o); }
};

// An intersection between two curves.
class CXPoint {
public:
    double t1 = 0.0;
    double t2 = 0.0;
    int16_t segment1 = 0;
    int16_t segment2 = 0;

    CXPoint() = default;
    constexpr CXPoint(int segment1In, double t1In, int segment2In, double t2In)
        : t1(t1In), t2(t2In), segment1(int16_t(segment1In)), segment2(int16_t(segment2In)) {}

    CSplinePos GetPos1() const { return CSplinePos(t1, segment1, 0); }
    CSplinePos GetPos2() const { return CSplinePos(t2, segment2, 0); }
    void SwapCurves();
};

// An intersection between a curve and a straight line.
class CXSplineLine {
public:
    double t = 0.0;
    // Signed distance of the hit along the line from the line's reference point.
    double distance = 0.0;
    int16_t segment = 0;
    CFloatVect point;

    CXSplineLine() = default;
    constexpr CXSplineLine(double tIn, int segmentIn, double distanceIn, const CFloatVect& pointIn)
        : t(tIn), distance(distanceIn), segment(int16_t(segmentIn)), point(pointIn) {}

    CSplinePos GetSplinePos() const { return CSplinePos(t, segment, 0); }
    CSplinePos GetPos() const { return CSplinePos(t, segment, 0); }
    // Whether this hit lies in the forward stretch [from, to) of a closed curve
    // whose segments are 0 ... lastSegment.
    bool IsBetweenWrapped(const CSplinePos& from, const CSplinePos& to, int lastSegment) const;
};

// A link record that is stored and archived but whose fields no code reads.
class CCurveLink {
public:
    double t = -1.0;
    int16_t n1 = -1;
    int16_t n2 = -1;
    int16_t n3 = 0;
    CFloatVect p1{0.0, 0.0};
    CFloatVect p2{0.0, 0.0};
};

#pragma pack(pop)

static_assert(sizeof(CSplinePos) == 12 && alignof(CSplinePos) == 2);
static_assert(offsetof(CSplinePos, t) == 0 && offsetof(CSplinePos, segment) == 8 &&
              offsetof(CSplinePos, tag) == 10);
static_assert(sizeof(CXPoint) == 20 && alignof(CXPoint) == 2);
static_assert(offsetof(CXPoint, t1) == 0 && offsetof(CXPoint, t2) == 8 &&
              offsetof(CXPoint, segment1) == 16 && offsetof(CXPoint, segment2) == 18);
static_assert(sizeof(CXSplineLine) == 26 && alignof(CXSplineLine) == 2);
static_assert(offsetof(CXSplineLine, t) == 0 && offsetof(CXSplineLine, distance) == 8 &&
              offsetof(CXSplineLine, segment) == 16 && offsetof(CXSplineLine, point) == 18);
static_assert(sizeof(CCurveLink) == 30 && alignof(CCurveLink) == 2);
static_assert(offsetof(CCurveLink, t) == 0 && offsetof(CCurveLink, n1) == 8 &&
              offsetof(CCurveLink, n2) == 10 && offsetof(CCurveLink, n3) == 12 &&
              offsetof(CCurveLink, p1) == 14 && offsetof(CCurveLink, p2) == 22);

// Exchange helpers. They take whole records so that no reference ever binds to
// a member of a packed record.
void SwapSplinePos(CSplinePos& a, CSplinePos& b);
void SwapXSplineLine(CXSplineLine& a, CXSplineLine& b);
void SwapDouble(double& a, double& b);
void SwapShort(int16_t& a, int16_t& b);

// Adapts a position after a node was inserted into the curve at split: later
// segments move up by one, and the part of the split segment behind split
// becomes the new segment. Negative segments leave the position unchanged.
void ShiftSplinePosAfterSplit(CSplinePos& pos, const CSplinePos& split);
void ShiftRecordPosAfterSplit(CXSplineLine& record, const CSplinePos& split);
void ShiftRecordPosAfterLineSplit(CXSplineLine& record, const CXSplineLine& splitLine);
// An index at or behind at moves up by one; returns the index.
int ShiftIndexAfterInsert(int index, int at);
