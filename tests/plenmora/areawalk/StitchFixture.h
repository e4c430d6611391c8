#pragma once
// A walked fill whose visits are stitched through a parameter of their own
// that keeps every row record as the row placement takes it, so that tests
// can see which rows were handed over, in which order and which way.

#include <algorithm>
#include <vector>

#include "WalkFixture.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace walk_fixtures {

// An outline parameter loaded from the same record as the fill, with its
// contours set up for the row turns, that records the rows it places.
struct RecordingParameter : COutlineParameter {
    explicit RecordingParameter(Outlinestruct& record) {
        LoadOutline(record);
        ready = outline_fixtures::BereiteKonturenVor(*this);
    }
    int32_t PlaceZeilenStiche(CRasterZeilenRing& ring) override {
        if (const CRasterZeile* next = ring.GetZeile(0)) {
            placed.push_back(*next);
        }
        return COutlineParameter::PlaceZeilenStiche(ring);
    }
    std::vector<CRasterZeile> placed;
    bool ready = false;
};

// Ring size of the outline fill's row placement.
constexpr int kRingSlots = 10;

// The visits of the walked fill, each stitched after the one before it, and
// the ring closed at the end.
inline void StitchAllVisits(CAreaList& list, CFlaechenParameter& parameter) {
    CRasterZeilenRing ring(kRingSlots);
    const CAreaVisit* previous = nullptr;
    for (CAreaVisit* visit : Visits(list)) {
        list.StitchVisitRows(*visit, false, false, previous, parameter, ring);
        previous = visit;
    }
    parameter.FlushZeilen(ring);
}

// Distance of p from the segment ab.
inline double SegmentDistance(const CFloatVect& p, const CFloatVect& a, const CFloatVect& b) {
    const CFloatVect ab = b - a;
    const double len2 = ab.Dot(ab);
    const double t = len2 > 0.0 ? std::clamp((p - a).Dot(ab) / len2, 0.0, 1.0) : 0.0;
    return (p - (a + ab * t)).GetLength();
}

// Signed distance of p from a closed polygon: positive inside.
inline double InsideDistance(const CSFloatVectArray& polygon, const CFloatVect& p) {
    bool inside = false;
    double nearest = 1e30;
    const int n = polygon.GetSize();
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const CFloatVect a = polygon.GetAt(i);
        const CFloatVect b = polygon.GetAt(j);
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
        nearest = std::min(nearest, SegmentDistance(p, a, b));
    }
    return inside ? nearest : -nearest;
}

}  // namespace walk_fixtures
