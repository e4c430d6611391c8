/*
 * Compares, orders around a closed curve, exchanges and renumbers curve positions and intersection
 * records. The record shifts all go through ShiftSplinePosAfterSplit, so one rule decides which
 * segment a position belongs to once a node is inserted.
 */
#include "geometry/SplinePos.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Positions on one segment closer than this along the curve are the same
// position (a hundredth of a design unit).
constexpr double kSamePositionTolerance = 0.01;

}  // namespace

// The end of one segment and the start of the next compare as different, even where they are the
// same point.
bool CSplinePos::IsEqual(const CSplinePos& o) const {
    return segment == o.segment && tag == o.tag && std::fabs(t - o.t) < kSamePositionTolerance;
}

void CXPoint::SwapCurves() {
    const double t = t1;
    t1 = t2;
    t2 = t;
    const int16_t s = segment1;
    segment1 = segment2;
    segment2 = s;
}

bool CXSplineLine::IsBetweenWrapped(const CSplinePos& from, const CSplinePos& to,
                                    int lastSegment) const {
    if (from.segment == to.segment) {
        if (from.t < to.t) {
            return segment == from.segment && from.t <= t && t < to.t;
        }
        // The stretch runs past the last segment, and equal ends mean the whole curve. From t = 5
        // to t = 3 on one segment, only 3 <= t < 5 there is outside.
        return segment != from.segment || t >= from.t || t < to.t;
    }
    if (segment == from.segment) {
        return t >= from.t;
    }
    if (segment == to.segment) {
        return t < to.t;
    }
    // Walk the closed curve forward; the walk is bounded so that segments
    // outside 0 ... lastSegment end it instead of looping forever.
    const int steps = std::max(lastSegment, 0) + 2;
    // Whichever end comes first decides: with lastSegment 4, from on 3 and to on 1, segment 4
    // steps to 0, then 1 (inside), while 2 steps to 3 (outside).
    int s = segment;
    for (int i = 0; i < steps; ++i) {
        s = s >= lastSegment ? 0 : s + 1;
        if (s == to.segment) {
            return true;
        }
        if (s == from.segment) {
            return false;
        }
    }
    return false;
}

void SwapSplinePos(CSplinePos& a, CSplinePos& b) {
    const CSplinePos t = a;
    a = b;
    b = t;
}

void SwapXSplineLine(CXSplineLine& a, CXSplineLine& b) {
    const CXSplineLine t = a;
    a = b;
    b = t;
}

void SwapDouble(double& a, double& b) {
    std::swap(a, b);
}

void SwapShort(int16_t& a, int16_t& b) {
    std::swap(a, b);
}

void ShiftSplinePosAfterSplit(CSplinePos& pos, const CSplinePos& split) {
    if (pos.segment < 0 || split.segment < 0) {
        return;
    }
    // A position exactly at the split stays at the end of the earlier segment. Split at t = 3 on
    // segment 2, t = 7 there becomes t = 4 on segment 3.
    if (pos.segment > split.segment) {
        pos.segment = int16_t(pos.segment + 1);
    } else if (pos.segment == split.segment && pos.t > split.t) {
        pos.t -= split.t;
        pos.segment = int16_t(pos.segment + 1);
    }
}

void ShiftRecordPosAfterSplit(CXSplineLine& record, const CSplinePos& split) {
    CSplinePos pos = record.GetPos();
    ShiftSplinePosAfterSplit(pos, split);
    // Only t and segment change; distance and point stay as they were.
    record.t = pos.t;
    record.segment = pos.segment;
}

void ShiftRecordPosAfterLineSplit(CXSplineLine& record, const CXSplineLine& splitLine) {
    ShiftRecordPosAfterSplit(record, splitLine.GetPos());
}

int ShiftIndexAfterInsert(int index, int at) {
    return index >= at ? index + 1 : index;
}
