#pragma once
// Hand-built fill areas for the area tests: areas with their corner contours,
// ordinals and rows set directly, linked corner to corner.

#include <array>
#include <cstdint>

#include "fuellen/areas/AreaList.h"

namespace area_fixtures {

struct AreaSpec {
    int32_t id = 0;
    int32_t firstRow = 0;
    int32_t lastRow = 0;
    std::array<uint32_t, 4> contours{};
    std::array<int32_t, 4> ordinals{};
    uint32_t flags = 0;
};

// Appends an area to the list (which owns it).
inline CAreaElement* AddArea(CAreaList& list, const AreaSpec& spec) {
    auto area = new CAreaElement;
    area->m_nId = spec.id;
    area->m_nFirstRow = area->m_nInitialFirstRow = spec.firstRow;
    area->m_nLastRow = area->m_nInitialLastRow = spec.lastRow;
    area->m_nRowCount = spec.lastRow - spec.firstRow + 1;
    area->m_nFlags = spec.flags;
    for (int c = 0; c < 4; ++c) {
        area->m_nContour[c] = spec.contours[c];
        area->m_nOrdinal[c] = area->m_nOrdinalCopy[c] = spec.ordinals[c];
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

}  // namespace area_fixtures
