#pragma once
// The areas of a real fill with the section values set as the block loop
// sets them for the section that starts at the start-marked area, and the
// area the walk begins with chosen as the block filling chooses it.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "../outline/SectionFixture.h"
#include "plenmora/areawalk/AreaVisit.h"

namespace walk_fixtures {

using outline_fixtures::AbschnittFill;

inline std::vector<CAreaElement*> Areas(const CAreaList& list) {
    std::vector<CAreaElement*> out;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        out.push_back(list.GetNext(pos));
    }
    return out;
}

inline std::vector<CAreaVisit*> Visits(const CAreaList& list) {
    std::vector<CAreaVisit*> out;
    for (POSITION pos = list.m_Visits.GetHeadPosition(); pos != nullptr;) {
        out.push_back(NextVisit(list.m_Visits, pos));
    }
    return out;
}

struct WalkFill : AbschnittFill {
    WalkFill(Outlinestruct& record, bool underlay) : AbschnittFill(record) {
        if (ok && prepared && areas().m_pStartArea != nullptr) {
            SetSectionValues(underlay);
            first = ChooseFirstArea();
        }
    }

    // The section entered at the start-marked area: its row is the reference
    // row, its start side the flip bit, and the rows of its group before and
    // after it make the section.
    void SetSectionValues(bool underlay) {
        CAreaList& list = areas();
        const CAreaElement& start = *list.m_pStartArea;
        list.m_nCurrentStartId = start.m_nId;
        list.m_nReferenceRow = parameter.m_ReferenzZeile;
        list.m_nFlipBit = list.m_nStartSide == 1 ? 1 : 0;
        int firstRow = start.m_nFirstRow;
        int lastRow = start.m_nLastRow;
        for (const CAreaElement* area : Areas(list)) {
            if (area->m_nGroup == start.m_nGroup) {
                firstRow = std::min(firstRow, area->m_nFirstRow);
                lastRow = std::max(lastRow, area->m_nLastRow);
            }
        }
        list.m_nRowsBefore = list.m_nReferenceRow - firstRow;
        list.m_nRowsAfter = lastRow - list.m_nReferenceRow;
        list.m_nRunDistance = int16_t(parameter.m_RunAbst);
        list.m_nRunMin = int16_t(parameter.m_RunMin);
        list.m_nRunMax = int16_t(parameter.m_RunMax);
        list.m_nUnderlayMode = underlay ? 1 : 0;
    }

    // Of the areas on the start area's start contour, the one whose first or
    // last row lies farthest from the reference row (the earlier on a tie).
    CAreaElement* ChooseFirstArea() {
        CAreaList& list = areas();
        const CAreaElement& start = *list.m_pStartArea;
        const uint32_t contour = start.m_nContour[list.m_nStartSide == 1 ? 1 : 0];
        CAreaElement* chosen = list.GetHead();
        int farthest = -1;
        for (CAreaElement* area : Areas(list)) {
            if (std::none_of(area->m_nContour, area->m_nContour + 4,
                             [contour](uint32_t c) { return c == contour; })) {
                continue;
            }
            for (int row : {area->m_nFirstRow, area->m_nLastRow}) {
                const int distance = std::abs(row - list.m_nReferenceRow);
                if (distance > farthest) {
                    farthest = distance;
                    chosen = area;
                }
            }
        }
        return chosen;
    }

    // What the block filling does before the walk: the start ring of the
    // entry crossing's block is checked and marked, and every area but the
    // start area gets its direction. False when the ring does not close.
    bool BereiteBlockVor() {
        const CCurveElement* fill = COutlineParameter::FindeFuellKurve(
            parameter.m_Kurven, rows.m_pEintrittsElement->m_nKurve);
        if (fill == nullptr || !parameter.PruefeStartKontur(areas(), *fill)) {
            return false;
        }
        areas().SetzeRichtungen();
        return true;
    }

    // Built, with a first area, and prepared as the block filling leaves the
    // areas before it walks them.
    bool BereitZumGehen() { return prepared && first != nullptr && BereiteBlockVor(); }

    CAreaElement* first = nullptr;
};

}  // namespace walk_fixtures
