/*
 * Builds the record of one area visit, narrows the area while the walk runs and puts it back
 * afterwards. CAreaList::AppendVisit constructs the visit and then shrinks the area, so later
 * steps see only what remains to be stitched; BuildVisits restores the areas once the walk has
 * ended. RowCount, FirstRow and LastRow work from the initial row range and so do not depend on
 * whether the area is shrunk at the time. The free functions search the visit list from its head,
 * which matters because an area can be visited more than once.
 */
#include "plenmora/areawalk/AreaVisit.h"

#include <cstdlib>

#include "plenmora/scanrows/HashElement.h"

CAreaVisit::CAreaVisit(CAreaElement* area, int32_t direction, bool leaveLastRow, int32_t corner)
    : m_pArea(area),
      m_nDirection(direction),
      m_bLeaveLastRow(leaveLastRow ? 1 : 0),
      m_nEntryCorner(corner),
      m_pCurrentArea(area),
      m_nExitCorner(corner) {
    if (area == nullptr) {
        return;
    }
    // A corner outside 0 to 3 leaves the entry position at segment -1, but the start row is still
    // set.
    if (corner >= 0 && corner < 4) {
        if (const CHashElement* crossing = area->m_pCrossing[corner]) {
            m_EntryPos = CSplinePos(crossing->m_fT, crossing->m_nSegment, crossing->m_nKurve);
        } else {
            m_EntryPos = CSplinePos(area->m_fT[corner], area->m_nSegment[corner],
                                    int(area->m_nContour[corner]));
        }
    }
    // Taken from the current range, so the visit must be built before its own ShrinkArea. After a
    // downward visit has cut rows 3..9 to 3..3, a later visit starts at row 3 in either direction.
    m_nStartRow = direction == Downwards ? area->m_nLastRow : area->m_nFirstRow;
}

CAreaVisit::~CAreaVisit() {
    m_Chain.RemoveAll();
}

void CAreaVisit::ShrinkArea() {
    CAreaElement& area = *m_pArea;
    // Set ahead of the StateSaved test so that a return visit also lowers the count, from 1 to 0
    // when it takes the left-over row.
    area.m_nRowCount = m_bLeaveLastRow != 0 ? 1 : 0;
    if ((area.m_nFlags & CAreaElement::StateSaved) != 0) {
        return;
    }
    m_bSaved = 1;
    area.m_nFlags |= CAreaElement::StateSaved;
    for (int c = 0; c < 4; ++c) {
        m_nSavedOrdinals[c] = area.m_nOrdinal[c];
    }
    // What is left is the row at the far end of the stitching direction.
    if (m_nDirection == Downwards) {
        // Corners 0 and 1 belong to the first row, 3 and 2 to the last, so the end that moves
        // takes over the ordinals of the end that stays.
        area.m_nLastRow = area.m_nFirstRow;
        area.m_nOrdinal[3] = area.m_nOrdinal[0];
        area.m_nOrdinal[2] = area.m_nOrdinal[1];
    } else {
        area.m_nFirstRow = area.m_nLastRow;
        area.m_nOrdinal[0] = area.m_nOrdinal[3];
        area.m_nOrdinal[1] = area.m_nOrdinal[2];
    }
}

void CAreaVisit::RestoreArea() {
    // Visits that found the area already saved do nothing here, so the caller can run this over
    // the whole list.
    if (m_bSaved == 0) {
        return;
    }
    CAreaElement& area = *m_pArea;
    area.m_nFirstRow = area.m_nInitialFirstRow;
    area.m_nLastRow = area.m_nInitialLastRow;
    area.m_nRowCount = std::abs(area.m_nLastRow - area.m_nFirstRow) + 1;
    area.m_nFlags &= ~uint32_t(CAreaElement::Entered | CAreaElement::StateSaved);
    for (int c = 0; c < 4; ++c) {
        area.m_nOrdinal[c] = m_nSavedOrdinals[c];
    }
    m_bSaved = 0;
}

int CAreaVisit::RowCount() const {
    if (m_bPlaceholder != 0) {
        return 0;
    }
    if (m_bSingleRow != 0) {
        return 1;
    }
    const int rows = std::abs(m_pArea->m_nInitialLastRow - m_pArea->m_nInitialFirstRow) + 1;
    return m_bLeaveLastRow != 0 ? rows - 1 : rows;
}

int CAreaVisit::FirstRow() const {
    if (m_bPlaceholder != 0) {
        return -1;
    }
    // A single-row visit starts at the opposite end from an ordinary one: with rows 3..9 and
    // Downwards, 9 for an ordinary visit and 3 for a single row.
    const bool fromLast = (m_nDirection == Downwards) != (m_bSingleRow != 0);
    return fromLast ? m_pArea->m_nInitialLastRow : m_pArea->m_nInitialFirstRow;
}

int CAreaVisit::LastRow() const {
    if (m_bPlaceholder != 0) {
        return -1;
    }
    // The single row is the one an earlier visit left at its far end.
    if (m_bSingleRow != 0) {
        return FirstRow();
    }
    const CAreaElement& area = *m_pArea;
    // Without this test, an area with only row 5 would yield 6 or 4, outside its range.
    if (m_bLeaveLastRow != 0 && area.m_nInitialFirstRow == area.m_nInitialLastRow) {
        return -1;
    }
    if (m_nDirection == Downwards) {
        // Rows 3..9 downwards with the last row left end at 4, which matches a RowCount of 6.
        return area.m_nInitialFirstRow + (m_bLeaveLastRow != 0 ? 1 : 0);
    }
    return area.m_nInitialLastRow - (m_bLeaveLastRow != 0 ? 1 : 0);
}

CAreaVisit* FindVisitOfArea(const CAreaVisitList& visits, const CAreaElement* area) {
    for (POSITION pos = visits.GetHeadPosition(); pos != nullptr;) {
        CAreaVisit* visit = NextVisit(visits, pos);
        if (visit->m_pArea == area) {
            return visit;
        }
    }
    return nullptr;
}

bool FindVisitPair(const CAreaElement* p, const CAreaElement* q, const CAreaVisitList& visits,
                   CAreaVisit*& visitP, CAreaVisit*& visitQ) {
    visitP = nullptr;
    visitQ = nullptr;
    for (POSITION pos = visits.GetHeadPosition(); pos != nullptr;) {
        CAreaVisit* visit = NextVisit(visits, pos);
        // Tested before p, so passing the same area twice gives false with visitP null. On a false
        // result visitP may still be set.
        if (visit->m_pArea == q) {
            visitQ = visit;
            return visitP != nullptr;
        }
        if (visit->m_pArea == p) {
            visitP = visit;
        }
    }
    return false;
}

bool IsVisitedBefore(const CAreaElement* p, const CAreaElement* q, const CAreaVisitList& visits) {
    for (POSITION pos = visits.GetHeadPosition(); pos != nullptr;) {
        const CAreaVisit* visit = NextVisit(visits, pos);
        if (visit->m_pArea == q) {
            return false;
        }
        if (visit->m_pArea == p) {
            // Meeting p first does not show that q has a visit at all, hence the second search.
            return FindVisitOfArea(visits, q) != nullptr;
        }
    }
    return false;
}

bool IsOppositeLater(const CAreaElement* p, const CAreaElement* q, const CAreaVisitList& visits) {
    CAreaVisit* visitP = nullptr;
    CAreaVisit* visitQ = nullptr;
    // The pair search must stay first: only its true result guarantees that both pointers can be
    // dereferenced.
    return FindVisitPair(p, q, visits, visitP, visitQ) && q->m_bChainBarrier == 0 &&
           visitP->m_nDirection != CAreaVisit::Unset &&
           visitQ->m_nDirection != CAreaVisit::Unset &&
           visitP->m_nDirection != visitQ->m_nDirection;
}
