#pragma once
// Hand-built fill areas for the area tests: areas with their corner contours,
// ordinals and rows set directly, linked corner to corner.

#include <array>
#include <cstdint>

#include "plenmora/areas/AreaList.h"

namespace area_fixtures {

struct AreaShape {
    int32_t id = 0;
    int32_t firstRow = 0;
    int32_t lastRow = 0;
    std::array<uint32_t, 4> contours{};
    std::array<int32_t, 4> ordinals{};
    uint32_t flags = 0;
};

// Appends an area to the list (which owns it).
inline CAreaElement* AddArea(CAreaList& list, const AreaShape& shape) {
    auto area = new CAreaElement;
    area->m_nId = shape.id;
    area->m_nFirstRow = area->m_nInitialFirstRow = shape.firstRow;
    area->m_nLastRow = area->m_nInitialLastRow = shape.lastRow;
    area->m_nRowCount = shape.lastRow - shape.firstRow + 1;
    area->m_nFlags = shape.flags;
    for (int c = 0; c < 4; ++c) {
        area->m_nContour[c] = shape.contours[c];
        area->m_nOrdinal[c] = area->m_nOrdinalCopy[c] = shape.ordinals[c];
    }
    list.AddTail(area);
    return area;
}

// Links corner ca of a and corner cb of b to each other.
inline void Link(CAreaElement& a, int ca, CAreaElement& b, int cb) {
    a.SetLink(ca, &b, cb);
    b.SetLink(cb, &a, ca);
}

// Every link of every area names an area of the list that still has rows.
inline bool NoLinkToEmptiedArea(const CAreaList& list) {
    POSITION pos = list.GetHeadPosition();
    while (pos != nullptr) {
        const CAreaElement* area = list.GetNext(pos);
        for (const CAreaLink& link : area->m_Links) {
            if (link.m_pArea != nullptr && link.m_nId >= 0 && link.m_pArea->m_nRowCount <= 0) {
                return false;
            }
        }
    }
    return true;
}

// Four areas round a hole (contour 1) inside the outer contour (0): b
// below, l left, r right, u above, two rows each. The outer contour's 12
// ordinals run up the right side and down the left, the hole's 4 up its
// left side and down its right.
struct HoleRing {
    CAreaList list;
    CAreaElement* b = AddArea(list, {0, 0, 1, {0, 0, 0, 0}, {12, 1, 2, 11}});
    CAreaElement* l = AddArea(list, {1, 2, 3, {0, 1, 1, 0}, {10, 1, 2, 9}});
    CAreaElement* r = AddArea(list, {2, 2, 3, {1, 0, 0, 1}, {4, 3, 4, 3}});
    CAreaElement* u = AddArea(list, {3, 4, 5, {0, 0, 0, 0}, {8, 5, 6, 7}});

    // The links along the outer contour.
    void LinkOuter() {
        Link(*b, 2, *r, 1);
        Link(*r, 2, *u, 1);
        Link(*u, 0, *l, 3);
        Link(*l, 0, *b, 3);
        Link(*b, 0, *b, 1);
        Link(*u, 2, *u, 3);
    }
};

}  // namespace area_fixtures
