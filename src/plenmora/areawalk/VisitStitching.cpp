// Stitching the visits of the area walk: each visit hands its rows to the
// row ring, joined to the visit before when it continues it directly, and
// leaves its area shrunk to the row it leaves for later.

#include <utility>

#include "plenmora/areas/AreaList.h"
#include "plenmora/areawalk/AreaVisit.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

// The area keeps its far end row: the corner fields of that row's ends move
// onto the corners of the row it starts at (upwards 3 and 2 onto 0 and 1).
void ShrinkToFarRow(CAreaElement& area, bool downwards) {
    const int keepLow = downwards ? 0 : 3;
    const int keepHigh = downwards ? 1 : 2;
    // XOR with 3 pairs each corner with the one on the same side at the opposite row: 0 with 3, 1
    // with 2. Shrinking rows 4 to 9 upwards gives 9 to 9, with corners 0 and 1 now equal to 3 and
    // 2.
    const int dropLow = keepLow ^ 3;
    const int dropHigh = keepHigh ^ 3;
    if (downwards) {
        area.m_nLastRow = area.m_nFirstRow;
    } else {
        area.m_nFirstRow = area.m_nLastRow;
    }
    for (const auto& [from, to] : {std::pair{keepLow, dropLow}, std::pair{keepHigh, dropHigh}}) {
        area.m_nOrdinal[to] = area.m_nOrdinal[from];
        area.m_nSegment[to] = area.m_nSegment[from];
        area.m_fT[to] = area.m_fT[from];
    }
}

// The visit's rows in stitching order; false when it has none.
bool VisitRowRange(const CAreaVisit& visit, int& from, int& to) {
    if (visit.m_bPlaceholder != 0 || visit.m_pArea == nullptr) {
        return false;
    }
    // A downward visit yields from above to, so callers must not assume ascending order. A
    // negative value at either end counts as having no rows.
    from = visit.FirstRow();
    to = visit.LastRow();
    return from >= 0 && to >= 0;
}

// The visit stitched next to visit in the list (step 1) or before it (-1).
CAreaVisit* NeighbourVisit(const CAreaVisitList& visits, const CAreaVisit& visit, int step) {
    POSITION pos = visits.Find(const_cast<CAreaVisit*>(&visit));
    if (pos == nullptr) {
        return nullptr;
    }
    // Only the moved position matters here, so the element returned by the list is ignored.
    // Stepping past either end leaves pos null, which becomes a null result.
    if (step > 0) {
        visits.GetNext(pos);
    } else {
        visits.GetPrev(pos);
    }
    return pos != nullptr ? VisitAt(visits, pos) : nullptr;
}

}  // namespace

// Either noLink flag forces a fresh run even if the rows would continue directly. The visit must
// have an area, and previous may be null for the first visit.
void CAreaList::StitchVisitRows(CAreaVisit& visit, bool noLinkA, bool noLinkB,
                                const CAreaVisit* previous, CFlaechenParameter& parameter,
                                CRasterZeilenRing& ring) {
    CAreaElement& area = *visit.m_pArea;
    // The walk's return to the start area stitches the row it left there.
    if (visit.m_bReopen != 0 && area.m_nRowCount == 0) {
        area.m_nRowCount = 1;
    }
    // With one row left and that row to be kept, 1 <= 1 returns here, before the area's range,
    // count or flags change.
    if (area.m_nRowCount <= int(visit.m_bLeaveLastRow)) {
        return;
    }
    const bool down = visit.IsDownwards();
    const int leave = visit.m_bLeaveLastRow != 0 ? 1 : 0;
    // For rows 4 to 9 with one left over, upwards stitches 4 to 8 and keeps 9, while downwards
    // stitches 9 to 5 and keeps 4. The kept row is the one ShrinkToFarRow retains below.
    const int from = down ? area.m_nLastRow : area.m_nFirstRow;
    const int to = down ? area.m_nFirstRow + leave : area.m_nLastRow - leave;

    bool connect = IsDirectContinuation(previous, visit) && !noLinkA && !noLinkB;
    // A run the ring has already closed is not closed twice.
    const CRasterZeile* last = ring.GetCount() > 0 ? ring.GetZeile(ring.GetCount() - 1) : nullptr;
    if (last != nullptr && (last->m_nFlags & CRasterZeile::FlagRunEnd) != 0) {
        connect = false;
    } else if (!connect) {
        parameter.FlushZeilen(ring);
    }
    // The entry position and start row are handed over by address in the visit; VerbindeBereiche
    // reads both later to choose where a contour travel leaves.
    StitchRows(area, from, to, down, connect, false, parameter, ring, &visit, true, false, nullptr,
               nullptr, &visit.m_EntryPos, &visit.m_nStartRow);

    // This must follow the stitching, since StitchRows receives the same area by reference and the
    // shrink overwrites its row range and near corners.
    ShrinkToFarRow(area, down);
    // A count of 0 marks the area as used up although its range still names the far row; a
    // reopening visit raises it to 1 to stitch that row.
    area.m_nRowCount = leave;
    if (leave == 0) {
        area.m_nFlags |= CAreaElement::AllRowsDone;
    }
    area.m_nFlags |= CAreaElement::RunDone | CAreaElement::Entered;
    area.ApplyPendingCorner();
    UnlinkVisitedCorners(leave != 0, area, visit.m_nEntryCorner);
}

// Matching row numbers alone are not enough: the earlier area must also link to this one at the
// corner where its visit ended up, because separate areas can share row numbers.
bool CAreaList::IsDirectContinuation(const CAreaVisit* previous, const CAreaVisit& visit) {
    int prevFrom = 0;
    int prevTo = 0;
    int from = 0;
    int to = 0;
    if (previous == nullptr || !VisitRowRange(*previous, prevFrom, prevTo) ||
        !VisitRowRange(visit, from, to) || previous->m_nEntryCorner < 0 ||
        previous->m_nEntryCorner > 3) {
        return false;
    }
    // An upward visit ending at row 8 needs a successor starting at 9; a downward one ending at 4
    // needs 3.
    const int next = previous->IsDownwards() ? prevTo - 1 : prevTo + 1;
    return from == next &&
           previous->m_pArea->GetEndNeighbour(previous->m_nEntryCorner) == visit.m_pArea;
}

bool CAreaList::TakeRow(CAreaVisit& visit, int row, CAreaVisit*& outVisit, int& outRow,
                        CHashElement*& left, CHashElement*& right) const {
    // Local pointers keep all four outputs untouched when the row has no crossings.
    CHashElement* l = nullptr;
    CHashElement* r = nullptr;
    if (!GetRowCrossings(*visit.m_pArea, row, l, r)) {
        return false;
    }
    outVisit = &visit;
    outRow = row;
    left = l;
    right = r;
    return true;
}

// Inside a visit this simply steps one row; only at the visit's last row does it look to the
// following visit. The given row is expected to belong to the visit, as it is not checked against
// the range.
bool CAreaList::NextRowAcrossVisits(const CAreaVisit& visit, int row, CAreaVisit*& outVisit,
                                    int& outRow, CHashElement*& left,
                                    CHashElement*& right) const {
    int from = 0;
    int to = 0;
    if (!VisitRowRange(visit, from, to)) {
        return false;
    }
    const int step = visit.IsDownwards() ? -1 : 1;
    CAreaVisit* target = const_cast<CAreaVisit*>(&visit);
    int next = row + step;
    if (row == to) {
        CAreaVisit* after = NeighbourVisit(m_Visits, visit, 1);
        int afterFrom = 0;
        int afterTo = 0;
        // The following visit counts only if it runs the same way, starts at exactly the next row
        // and is linked at this visit's corner. The corner is tested for being negative before it
        // is used as an index.
        if (after == nullptr || !VisitRowRange(*after, afterFrom, afterTo) ||
            after->m_nDirection != visit.m_nDirection || afterFrom != next ||
            visit.m_nEntryCorner < 0 ||
            visit.m_pArea->GetEndNeighbour(visit.m_nEntryCorner) != after->m_pArea) {
            return false;
        }
        target = after;
    }
    return TakeRow(*target, next, outVisit, outRow, left, right);
}

bool CAreaList::PrevRowAcrossVisits(const CAreaVisit& visit, int row, CAreaVisit*& outVisit,
                                    int& outRow, CHashElement*& left,
                                    CHashElement*& right) const {
    int from = 0;
    int to = 0;
    if (!VisitRowRange(visit, from, to)) {
        return false;
    }
    // Looking back reverses the step: in a downward visit from 9 to 5, the row before 7 is 8, and
    // the row before 9 must be a preceding visit's last row, 10.
    const int step = visit.IsDownwards() ? 1 : -1;
    CAreaVisit* target = const_cast<CAreaVisit*>(&visit);
    int prev = row + step;
    if (row == from) {
        CAreaVisit* before = NeighbourVisit(m_Visits, visit, -1);
        int beforeFrom = 0;
        int beforeTo = 0;
        // The link is tested from the earlier visit's corner towards this area, the same direction
        // as in NextRowAcrossVisits, so both agree on which visits join.
        if (before == nullptr || !VisitRowRange(*before, beforeFrom, beforeTo) ||
            before->m_nDirection != visit.m_nDirection || beforeTo != prev ||
            before->m_nEntryCorner < 0 ||
            before->m_pArea->GetEndNeighbour(before->m_nEntryCorner) != visit.m_pArea) {
            return false;
        }
        target = before;
    }
    return TakeRow(*target, prev, outVisit, outRow, left, right);
}
