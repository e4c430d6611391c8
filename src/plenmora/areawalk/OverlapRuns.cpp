// The overlap runs of the area walk: where a visit is followed beyond its far
// row by areas stitched later the other way, the run goes on some rows into
// them, so that the seam between the two stitch directions is covered.

#include <algorithm>
#include <cmath>
#include <deque>

#include "plenmora/areas/AreaList.h"
#include "plenmora/areawalk/AreaVisit.h"

namespace {

// The side-by-side areas on one end row: from area through side links at
// corner (put in front) and at otherCorner (put at the back).
std::deque<CAreaElement*> RowOfSideNeighbours(CAreaElement& area, int corner, int otherCorner,
                                              int bound) {
    std::deque<CAreaElement*> row{&area};
    const auto contains = [&row](const CAreaElement* a) {
        return std::find(row.begin(), row.end(), a) != row.end();
    };
    const auto extend = [&](int through, bool atFront) {
        CAreaElement* at = &area;
        for (int step = 0; step < bound; ++step) {
            CAreaElement* side = at->GetSideNeighbour(through);
            if (side == nullptr || contains(side)) {
                return;
            }
            if (atFront) {
                row.push_front(side);
            } else {
                row.push_back(side);
            }
            at = side;
        }
    };
    extend(corner, true);
    extend(otherCorner, false);
    return row;
}

// The targets of a run beyond the row end at corner of area: the neighbour
// that continues on the same side (touching the far corner of the same
// side) or on the other side (touching the diagonal corner), when it is
// stitched later the other way.
void FindRunTargets(const CAreaElement& area, int corner, const CAreaVisitList& visits,
                    CAreaElement*& sameCorner, CAreaElement*& otherCorner) {
    if (!area.HasNeighbour(corner)) {
        return;
    }
    const CAreaLink& link = area.m_Links[corner];
    if (!IsOppositeLater(&area, link.m_pArea, visits)) {
        return;
    }
    if (link.m_nCorner == (corner ^ 3) && sameCorner == nullptr) {
        sameCorner = link.m_pArea;
    } else if (link.m_nCorner == (corner ^ 2) && otherCorner == nullptr) {
        otherCorner = link.m_pArea;
    }
}

}  // namespace

void CAreaList::PlanOverlapRuns(uint16_t overlapRows, double maxDistance) {
    if (overlapRows == 0) {
        return;
    }
    InsertBridgeVisits();
    for (const bool firstPass : {true, false}) {
        for (POSITION pos = m_Visits.GetHeadPosition(); pos != nullptr;) {
            PlanVisitOverlap(*NextVisit(m_Visits, pos), overlapRows, maxDistance, firstPass);
        }
    }
}

void CAreaList::InsertBridgeVisits() {
    for (POSITION pos = m_Visits.GetHeadPosition(); pos != nullptr;) {
        const CAreaVisit& visit = *NextVisit(m_Visits, pos);
        if (pos == nullptr) {
            break;
        }
        const CAreaVisit& following = *VisitAt(m_Visits, pos);
        const int k = visit.m_nEntryCorner;
        if (visit.m_bBridge != 0 || visit.m_nDirection == CAreaVisit::Unset || k < 0 || k > 3) {
            continue;
        }
        CAreaElement* area = visit.m_pArea;
        CAreaElement* bridge = area->GetEndNeighbour(k);
        if (bridge == nullptr || area->GetEndNeighbour(k ^ 1) != bridge ||
            bridge->m_nInitialFirstRow != bridge->m_nInitialLastRow ||
            bridge == following.m_pArea) {
            continue;
        }
        CAreaElement* x = bridge->GetEndNeighbour(k);
        CAreaElement* y = bridge->GetEndNeighbour(k ^ 1);
        if (x == nullptr || x == y) {
            continue;
        }
        for (CAreaElement* beyond : {x, y}) {
            CAreaVisit* ofArea = nullptr;
            CAreaVisit* ofBeyond = nullptr;
            CAreaVisit* beyondFirst = nullptr;
            CAreaVisit* ofBridge = nullptr;
            if (beyond == nullptr || !FindVisitPair(area, beyond, m_Visits, ofArea, ofBeyond) ||
                !FindVisitPair(beyond, bridge, m_Visits, beyondFirst, ofBridge) ||
                beyondFirst->m_nDirection == CAreaVisit::Unset ||
                ofBridge->m_nDirection == CAreaVisit::Unset ||
                beyondFirst->m_nDirection == ofBridge->m_nDirection) {
                continue;
            }
            auto inserted = new CAreaVisit;
            inserted->m_pArea = bridge;
            inserted->m_bBridge = 1;
            inserted->m_bPlaceholder = 1;
            inserted->m_bLeaveLastRow = 1;
            inserted->m_bNoConnection = 1;
            inserted->m_nDirection = visit.m_nDirection;
            inserted->m_nEntryCorner = visit.m_nEntryCorner;
            inserted->m_pCurrentArea = visit.m_pCurrentArea;
            inserted->m_nExitCorner = visit.m_nExitCorner;
            inserted->m_EntryPos = visit.m_EntryPos;
            inserted->m_nStartRow = visit.m_nStartRow;
            m_Visits.InsertBefore(pos, inserted);
            break;
        }
    }
}

void CAreaList::PlanVisitOverlap(CAreaVisit& visit, int overlapRows, double maxDistance,
                                 bool firstPass) {
    if (visit.HasChain() || visit.m_nDirection == CAreaVisit::Unset) {
        return;
    }
    CAreaElement& area = *visit.m_pArea;
    const int k = visit.IsDownwards() ? 1 : 2;
    const int bound = int(GetCount());
    // The row of areas at the far end of the visit and the row beyond it.
    const std::deque<CAreaElement*> row = RowOfSideNeighbours(area, k, k ^ 1, bound);
    if (row.front() != &area && row.back() != &area) {
        return;
    }
    CAreaElement* beyond = row.front()->GetEndNeighbour(k);
    if (beyond == nullptr) {
        beyond = row.back()->GetEndNeighbour(k ^ 1);
    }
    if (beyond == nullptr) {
        return;
    }
    const std::deque<CAreaElement*> beyondRow = RowOfSideNeighbours(*beyond, k ^ 3, k ^ 2, bound);
    const auto inBeyondRow = [&beyondRow](const CAreaElement* a) {
        return std::find(beyondRow.begin(), beyondRow.end(), a) != beyondRow.end();
    };
    // Only when this visit is the last to touch the row's ends before the
    // row beyond is stitched does a run over that row make sense.
    POSITION pos = m_Visits.Find(&visit);
    POSITION after = pos;
    NextVisit(m_Visits, after);
    const CAreaVisit* latestAtEnd = nullptr;
    while (pos != nullptr) {
        const CAreaVisit* other = NextVisit(m_Visits, pos);
        if (inBeyondRow(other->m_pArea)) {
            break;
        }
        if (other->m_pArea == row.front() || other->m_pArea == row.back()) {
            latestAtEnd = other;
        }
    }
    CAreaElement* sameCorner = nullptr;
    CAreaElement* otherCorner = nullptr;
    if (latestAtEnd == &visit) {
        if (row.front() == &area) {
            FindRunTargets(area, k, m_Visits, sameCorner, otherCorner);
        }
        if (row.back() == &area) {
            FindRunTargets(area, k ^ 1, m_Visits, sameCorner, otherCorner);
        }
    }
    if (firstPass && sameCorner != nullptr) {
        visit.m_nChainKind = CAreaVisit::SameCorner;
        AssignChainRows(visit, *sameCorner, overlapRows);
        return;
    }
    if (!firstPass && otherCorner != nullptr) {
        visit.m_nChainKind = CAreaVisit::OtherCorner;
        AssignChainRows(visit, *otherCorner, overlapRows);
        return;
    }
    // A partner run: a later visit of the row beyond, entered beside an area
    // across a gap that was stitched the other way, continues into it. The
    // first such visit in list order gets it; kind 8 is tried before kind 4.
    for (POSITION p = after; p != nullptr;) {
        CAreaVisit& later = *NextVisit(m_Visits, p);
        CAreaElement* laterArea = later.m_pArea;
        const int e = later.m_nEntryCorner;
        if (!inBeyondRow(laterArea) || later.HasChain() || e < 0 || e > 3 ||
            later.m_nDirection == CAreaVisit::Unset || later.m_nDirection == visit.m_nDirection ||
            laterArea->m_bChainBarrier != 0) {
            continue;
        }
        CAreaVisit* ofArea = nullptr;
        CAreaVisit* firstOfLater = nullptr;
        if (!FindVisitPair(&area, laterArea, m_Visits, ofArea, firstOfLater) ||
            firstOfLater != &later) {
            continue;
        }
        CAreaElement* across = laterArea->GetSideNeighbour(e);
        const CAreaVisit* acrossVisit =
            across != nullptr ? FindVisitOfArea(m_Visits, across) : nullptr;
        if (acrossVisit == nullptr || acrossVisit->m_nEntryCorner != (e ^ 1) ||
            acrossVisit->m_nDirection == CAreaVisit::Unset) {
            continue;
        }
        // The gap is measured along the row between the two crossings.
        const double gap =
            std::fabs(double(laterArea->m_fPosition[e]) - double(across->m_fPosition[e ^ 1]));
        if (gap <= maxDistance) {
            later.m_nChainKind = CAreaVisit::PartnerNear;
            later.m_pPartner = across;
        } else if (IsVisitedBefore(across, laterArea, m_Visits) &&
                   acrossVisit->m_nDirection != visit.m_nDirection) {
            later.m_nChainKind = CAreaVisit::Partner;
            later.m_pPartner = &area;
        } else {
            continue;
        }
        AssignChainRowsFrom(*across, acrossVisit->m_nDirection ^ 1, *laterArea, false, overlapRows,
                            later.m_Chain);
        return;
    }
}

void CAreaList::AssignChainRows(CAreaVisit& visit, CAreaElement& first, int overlapRows) {
    CAreaElement& area = *visit.m_pArea;
    CAreaVisit* ofArea = nullptr;
    CAreaVisit* ofFirst = nullptr;
    const bool lessOne = visit.m_bLeaveLastRow != 0 &&
                         FindVisitPair(&area, &first, m_Visits, ofArea, ofFirst) &&
                         !IsVisitedBefore(&area, &first, m_Visits);
    AssignChainRowsFrom(first, visit.m_nDirection, area, lessOne, overlapRows, visit.m_Chain);
}

void CAreaList::AssignChainRowsFrom(CAreaElement& first, int32_t direction,
                                    const CAreaElement& reference, bool lessOne, int overlapRows,
                                    CTypedObList<CAreaElement>& chain) {
    int remaining = overlapRows - (lessOne ? 1 : 0);
    int given = 0;
    CAreaElement* at = &first;
    const int corner = direction == CAreaVisit::Downwards ? 0 : 2;
    for (int step = 0; step <= int(GetCount()) && remaining > 0; ++step) {
        chain.AddTail(at);
        at->m_bChainBarrier = 1;
        const int rows = std::clamp(at->m_nRowCount, 0, remaining);
        at->m_nChainRows = rows;
        remaining -= rows;
        given += rows;
        if (remaining <= 0 || !at->HasNeighbour(corner) || !at->HasNeighbour(corner ^ 1)) {
            break;
        }
        CAreaElement* next = at->m_Links[corner].m_pArea;
        if (next == at || at->m_Links[corner ^ 1].m_pArea != next || next->m_bChainBarrier != 0) {
            break;
        }
        CAreaVisit* ofReference = nullptr;
        CAreaVisit* ofNext = nullptr;
        if (!FindVisitPair(&reference, next, m_Visits, ofReference, ofNext) ||
            ofNext->m_nDirection == CAreaVisit::Unset || ofNext->m_nDirection == direction) {
            break;
        }
        at = next;
    }
    // An odd run would end on the far side of the seam: one row less.
    if (given % 2 != 0) {
        for (POSITION pos = chain.GetTailPosition(); pos != nullptr;) {
            const POSITION here = pos;
            CAreaElement* area = chain.GetPrev(pos);
            if (area->m_nChainRows > 0) {
                if (--area->m_nChainRows == 0) {
                    chain.RemoveAt(here);
                }
                break;
            }
        }
    }
}
