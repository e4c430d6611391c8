// The overlap runs of the visits: after a visit the rows go on for a few
// rows into the areas beyond its far row that are stitched later the other
// way, so that the seam between the two directions is covered twice.

#include "plenmora/areas/AreaList.h"
#include "plenmora/areawalk/AreaVisit.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

// The row of area left over by a visit in that direction.
int LeftOverRow(const CAreaElement& area, bool downwards) {
    return downwards ? area.m_nFirstRow : area.m_nLastRow;
}

}  // namespace

bool CAreaList::RunChain(CAreaVisit& visit, CFlaechenParameter& parameter,
                         CRasterZeilenRing& ring) {
    if (parameter.m_OverlapAbs == 0 || !visit.HasChain() || visit.m_Chain.IsEmpty() ||
        visit.m_pArea == nullptr || visit.m_nEntryCorner < 0 || visit.m_nEntryCorner > 3) {
        return false;
    }
    CAreaElement& area = *visit.m_pArea;
    const bool down = visit.IsDownwards();
    const int entry = visit.m_nEntryCorner;
    const int diagonal = entry ^ 2;
    // The left-over row runs first, from the far corner, so that the run goes
    // on from where the row ends.
    const auto stitchLeftOver = [&]() {
        const int row = LeftOverRow(area, down);
        const CFloatVect clamp = area.GetCornerPoint(diagonal);
        StitchRows(area, row, row, down, true, false, parameter, ring, &visit, true, true, &clamp,
                   nullptr, &visit.m_EntryPos, &visit.m_nStartRow);
    };
    // Back onto the visit's end row at its entry side, where the walk goes on.
    const auto travelBack = [&]() {
        const int endRow = LeftOverRow(area, down);
        const int back = entry ^ 3;
        TravelTo(area.GetCornerPoint(back), area, endRow, down, parameter, nullptr);
        visit.m_pCurrentArea = &area;
        visit.m_nStartRow = endRow;
        visit.m_EntryPos = area.GetCornerCurvePos(back);
        visit.m_EntryPos.tag = int16_t(area.m_nContour[back]);
    };

    switch (visit.m_nChainKind) {
    case CAreaVisit::SameCorner:
        if (visit.m_bLeaveLastRow != 0) {
            stitchLeftOver();
        }
        RunChainAreas(visit, true, parameter, ring);
        return true;
    case CAreaVisit::OtherCorner:
        if (visit.m_bLeaveLastRow == 0) {
            parameter.FlushZeilen(ring);
            TravelTo(area.GetCornerPoint(diagonal), area, LeftOverRow(area, down), down,
                     parameter, nullptr);
            RunChainAreas(visit, false, parameter, ring);
        } else {
            stitchLeftOver();
            RunChainAreas(visit, true, parameter, ring);
        }
        travelBack();
        return true;
    case CAreaVisit::Partner:
    case CAreaVisit::PartnerNear: {
        parameter.FlushZeilen(ring);
        CAreaElement* last = visit.m_Chain.GetTail();
        if (visit.m_nChainKind == CAreaVisit::PartnerNear) {
            if (area.GetSideNeighbour(entry) == last) {
                CAreaElement& partner = visit.m_pPartner != nullptr ? *visit.m_pPartner : *last;
                const int startRow =
                    down ? partner.m_nInitialLastRow : partner.m_nInitialFirstRow;
                TravelTo(last->GetCornerPoint(entry), partner, startRow, down, parameter,
                         nullptr);
            }
        } else {
            ConnectAcrossGap(parameter, visit, last, false);
        }
        RunChainAreas(visit, false, parameter, ring);
        return true;
    }
    default:
        return false;
    }
}

void CAreaList::RunChainAreas(CAreaVisit& visit, bool connect, CFlaechenParameter& parameter,
                              CRasterZeilenRing& ring) {
    int32_t direction = visit.m_nDirection;
    CAreaElement* last = visit.m_Chain.IsEmpty() ? nullptr : visit.m_Chain.GetTail();
    if (visit.IsPartnerChain()) {
        const CAreaVisit* partnerVisit = FindVisitOfArea(m_Visits, last);
        if (partnerVisit == nullptr || partnerVisit->m_nDirection == CAreaVisit::Unset) {
            return;
        }
        // The run meets the partner's rows head-on: it goes against them.
        direction = partnerVisit->m_nDirection ^ 1;
    }
    if (!connect) {
        parameter.FlushZeilen(ring);
    }
    bool joinNext = connect;
    const int cornerStep = visit.IsPartnerChain() ? 1 : 3;
    for (POSITION pos = visit.m_Chain.GetHeadPosition(); pos != nullptr;) {
        CAreaElement* area = visit.m_Chain.GetNext(pos);
        const int n = area->m_nChainRows;
        if (n <= 0) {
            continue;
        }
        const bool down = direction == CAreaVisit::Downwards;
        const int from = down ? area->m_nInitialLastRow : area->m_nInitialFirstRow;
        const int to = down ? from - (n - 1) : from + (n - 1);
        StitchRows(*area, from, to, down, joinNext, false, parameter, ring, &visit, true, true,
                   nullptr, nullptr, &visit.m_EntryPos, &visit.m_nStartRow);
        visit.m_pCurrentArea = area;
        visit.m_nExitCorner = visit.m_nEntryCorner ^ cornerStep;
        if (last != nullptr) {
            last->ApplyPendingCorner();
        }
        joinNext = true;
    }
    parameter.FlushZeilen(ring);
}
