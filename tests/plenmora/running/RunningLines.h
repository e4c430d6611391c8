#pragma once
// Running lines of every kind the stitch walk meets: straight, a gentle wave
// of short straight pieces, smooth bends, tight curves, sharp corners, the
// longest line one curve holds with small curves joining it. Shared by the
// pinned-stitch tests and the benchmarks.

#include <cmath>
#include <cstdint>

#include "../../support/FnvHash.h"
#include "geometry/SFloatVectArray.h"
#include "plenmora/records/RunningStructs.h"

namespace running_lines {

// A gently waving polyline of `count` points, 3 units apart.
inline void FillPolyline(RunningStruct& record, int count) {
    for (int i = 0; i < count; ++i) {
        const double x = 3.0 * i;
        record.m_Linie.Add(CSFloatVect(x, 40.0 * std::sin(x / 150.0), PointKind::Straight));
    }
    record.m_EndPunkt = CFloatVect(record.m_Linie.GetLast());
}

// A straight main line with `edges` / 2 side curves standing on it, each cut
// into two network pieces where it joins.
inline void FillNetwork(RunningStruct& record, int edges) {
    const int sides = edges / 2;
    const double length = 50.0 * (sides + 1);
    record.m_Linie.Add(CSFloatVect(0.0, 0.0, PointKind::Straight));
    record.m_Linie.Add(CSFloatVect(length, 0.0, PointKind::Straight));
    for (int i = 1; i <= sides; ++i) {
        auto* side = new CSFloatVectArray;
        const double x = 50.0 * i;
        side->Add(CSFloatVect(x, -60.0, PointKind::Straight));
        side->Add(CSFloatVect(x, 60.0, PointKind::Straight));
        record.m_WeitereKurven.AddTail(side);
    }
    record.m_EndPunkt = CFloatVect(length, 0.0);
}

// The waving main line of `count` points with eight small curves: four cross
// it, four lie beside it and join at their nearest approach.
inline void FillLongNetwork(RunningStruct& record, int count) {
    FillPolyline(record, count);
    constexpr int kSmallCurves = 8;
    const double length = 3.0 * (count - 1);
    for (int i = 0; i < kSmallCurves; ++i) {
        const double x = length * (i + 1) / (kSmallCurves + 1);
        const double y = 40.0 * std::sin(x / 150.0);
        const double offset = i % 2 == 0 ? -30.0 : 3000.0;
        auto* small = new CSFloatVectArray;
        for (int k = 0; k < 5; ++k) {
            small->Add(CSFloatVect(x + 10.0 * k, y + offset + 12.0 * k, PointKind::Straight));
        }
        record.m_WeitereKurven.AddTail(small);
    }
}

// A smooth curve through nodes 40 units apart that swing up and down by 15,
// 45 and 90 units in turn: bends from wide to tight, on which most stitches
// are pulled back before their chord keeps to the curve. `length` is the
// length of the node polygon in design units (the curve is a little longer).
inline void FillBends(RunningStruct& record, int length) {
    const double swings[] = {15.0, 45.0, 90.0};
    double along = 0.0;
    CFloatVect previous(0.0, 0.0);
    record.m_Linie.Add(CSFloatVect(previous, PointKind::Curved));
    for (int i = 1; along < length; ++i) {
        const double swing = swings[(i / 2) % 3];
        const CFloatVect next(40.0 * i, i % 2 == 0 ? swing : -swing);
        along += std::hypot(double(next.x) - previous.x, double(next.y) - previous.y);
        record.m_Linie.Add(CSFloatVect(next, PointKind::Curved));
        previous = next;
    }
    record.m_EndPunkt = CFloatVect(record.m_Linie.GetLast());
}

// A smooth spiral of `turns` turns, its radius shrinking from 400 to 20
// units: the curve bends ever tighter under stitches of the same length.
inline void FillSpiral(RunningStruct& record, int turns) {
    constexpr int kNodesPerTurn = 12;
    const int nodes = turns * kNodesPerTurn;
    for (int i = 0; i <= nodes; ++i) {
        const double angle = 2.0 * M_PI * i / kNodesPerTurn;
        const double radius = 400.0 - 380.0 * i / nodes;
        record.m_Linie.Add(
            CSFloatVect(radius * std::cos(angle), radius * std::sin(angle), PointKind::Curved));
    }
    record.m_EndPunkt = CFloatVect(record.m_Linie.GetLast());
}

// A zigzag of straight pieces `count` long, 100 units each, turning by 120
// degrees at every node: each node is a corner.
inline void FillZigzag(RunningStruct& record, int count) {
    for (int i = 0; i <= count; ++i) {
        record.m_Linie.Add(CSFloatVect(50.0 * i, i % 2 == 0 ? 0.0 : 86.6, PointKind::Straight));
    }
    record.m_EndPunkt = CFloatVect(record.m_Linie.GetLast());
}

// One straight line `length` units long.
inline void FillStraight(RunningStruct& record, int length) {
    record.m_Linie.Add(CSFloatVect(0.0, 0.0, PointKind::Straight));
    record.m_Linie.Add(CSFloatVect(length, 0.0, PointKind::Straight));
    record.m_EndPunkt = CFloatVect(double(length), 0.0);
}

// The fingerprint of every stitch's coordinates (their bits) and point kind.
inline uint64_t StitchHash(const CSFloatVectArray& stitches) {
    CFnvHash hash;
    for (int i = 0; i < stitches.GetSize(); ++i) {
        const CSFloatVect& s = stitches.GetAt(i);
        hash.Add(s.x);
        hash.Add(s.y);
        hash.Add(uint16_t(s.kind));
    }
    return hash.Value();
}

}  // namespace running_lines
