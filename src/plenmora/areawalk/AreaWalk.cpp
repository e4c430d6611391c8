// The area walk of CAreaList: the order in which the areas of a contour
// section are filled, one visit per step.

#include <utility>

#include "plenmora/areas/AreaList.h"
#include "plenmora/areawalk/AreaVisit.h"
#include "plenmora/parameters/FlaechenParameter.h"

namespace {

// The status of a walk that finds no way out of an area.
constexpr int32_t kDeadEnd = -4;

// An area entered this often ends the walk: it keeps coming back.
constexpr uint32_t kEntryLimit = 4;

// Direction codes as the exit code stores them (flags & 0xC, shifted).
constexpr uint32_t kCodeUp = 2;
constexpr uint32_t kCodeDown = 3;

// Per index of the neighbour situation at the last row: the attempt at which
// the walk leaves through the exit corner itself (and leaves the last row for
// a later return).
constexpr int kDecisionTable[36] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 1,
                                    1, 1, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0};

// Indices at which a one-row neighbour standing alone beyond the exit corner
// is taken whole instead.
bool TakesLoneRowNeighbour(int index) {
    return index == 6 || index == 7 || index == 11 || index == 15 || index == 17;
}

int RowParity(int row, int referenceRow) {
    return ((row - referenceRow) % 2 + 2) % 2;
}

// Bits of one corner of the exit code: the neighbour exists, it lies beside
// on the row (touches with the given corner), and its fixed direction code.
uint32_t CornerBits(const CAreaElement& area, int corner, int besideCorner, int index) {
    if (!area.HasNeighbour(corner)) {
        return 0;
    }
    const CAreaLink& link = area.m_Links[corner];
    uint32_t bits = 1u << index;
    if (link.m_nCorner == besideCorner) {
        bits |= 0x10u << index;
    }
    if (link.m_pArea->IsDirectionFixed()) {
        bits |= (link.m_pArea->GetDirection() >> 2) << (8 + 2 * index);
    }
    return bits;
}

}  // namespace

struct CAreaList::WalkState {
    WalkState(CAreaElement& walked, uint32_t exitCode, int exitCorner)
        : area(walked), code(exitCode), b(exitCorner), c(exitCorner ^ 1), up(exitCorner < 2) {}

    CAreaElement& area;
    uint32_t code;
    // The exit corner and the other corner of the last stitched row.
    int b;
    int c;
    // The area is stitched downwards: it leaves at its first row.
    bool up;
    int attempt = 0;
    // The preferred attempt for leaving through b; 1 also means "leave the
    // last row".
    int table = 0;
    int index = 0;
    // The corner the visit leaves by, the area entered there and its corner.
    int h = 0;
    CAreaElement* next = nullptr;
    int nextCorner = 0;
    int leave = 0;

    uint32_t OwnCode() const { return up ? kCodeDown : kCodeUp; }
};

void CAreaList::BuildVisits(CFlaechenParameter& parameter, CAreaElement* startArea,
                            bool /*hasMacro*/) {
    while (!m_Visits.IsEmpty()) {
        delete m_Visits.RemoveHead();
    }
    CAreaElement* area = startArea;
    while (area != nullptr) {
        uint32_t code = 0;
        int32_t exitCorner = 0;
        GetExitCode(code, *area, exitCorner);
        int corner = exitCorner;
        CAreaElement* current = area;
        CAreaElement* next = WalkStep(parameter, code, current, *area, corner);
        if (next != nullptr) {
            const uint32_t entries = ((next->m_nFlags >> 7) + 1) & 7;
            next->m_nFlags = (next->m_nFlags & ~uint32_t(CAreaElement::EntryCountMask)) |
                             (entries << 7);
            if (entries == kEntryLimit) {
                break;
            }
        }
        area = next;
    }
    // The areas describe the whole region again; the visits keep the order.
    for (POSITION pos = m_Visits.GetHeadPosition(); pos != nullptr;) {
        NextVisit(m_Visits, pos)->RestoreArea();
    }
    RelinkAll();
}

void CAreaList::GetExitCode(uint32_t& code, const CAreaElement& area, int32_t& exitCorner) const {
    int s = 0;
    int sLast = 0;
    if (area.IsFixedDown()) {
        s = RowStartCorner(area, true);
        sLast = RowStartCorner(area, false);
    } else {
        s = RowStartCorner(area, false);
        sLast = RowStartCorner(area, true);
    }
    const int e = s ^ 1;
    const int x = sLast ^ 1;
    code = CornerBits(area, s, e, 0) | CornerBits(area, e, s, 1) | CornerBits(area, sLast, x, 2) |
           CornerBits(area, x, sLast, 3);
    exitCorner = x;
}

int CAreaList::DecisionIndex(uint32_t code, uint32_t ownCode) {
    const uint32_t opposite = ownCode ^ 1;
    const uint32_t atLastStart = (code >> 12) & 3;
    const uint32_t atExit = (code >> 14) & 3;
    return 18 * int((code & 0x40) != 0) + 9 * int((code & 0x80) != 0) +
           3 * int(atLastStart == ownCode) + 6 * int(atLastStart == opposite) +
           int(atExit == ownCode) + 2 * int(atExit == opposite);
}

CAreaElement* CAreaList::WalkStep(CFlaechenParameter& parameter, uint32_t code,
                                  CAreaElement*& current, CAreaElement& area, int& corner) {
    WalkState w(area, code, corner);
    // Whether to leave the last row, and a row taken over from the
    // neighbours beyond it.
    ChooseExit(w);
    if (!FindWayOut(parameter, w)) {
        return nullptr;
    }
    // The area entered first runs from the corner it is entered by.
    if (w.next->m_nId != m_nCurrentStartId && !w.next->IsDirectionFixed()) {
        w.next->SetDirection(w.nextCorner < 2 ? CAreaElement::FixedUp : CAreaElement::FixedDown);
    }
    corner = w.h;
    AppendVisit(w);
    const bool atStart = w.next->m_nId == m_nCurrentStartId;
    const bool besideStart =
        area.HasNeighbour(w.c) && area.m_Links[w.c].m_nId == m_nCurrentStartId;
    if (atStart || besideStart) {
        return CloseAtStartArea(w, current, corner);
    }
    // Filling the whole area and going on beside it: the column beyond the
    // side corner runs the same way.
    if (w.table == 0 && w.leave == 0 && (w.code & 0x20CC) == 0x0C &&
        w.next->m_nContour[area.m_Links[w.h].m_nCorner ^ 1] != 0) {
        PresetColumnDirection(area, w.h);
    }
    return w.next;
}

void CAreaList::ChooseExit(WalkState& w) {
    if ((w.code & 0x4) == 0) {
        return;
    }
    const uint32_t own = w.OwnCode();
    w.index = DecisionIndex(w.code, own);
    w.table = kDecisionTable[w.index];
    if (w.index < 5 && w.index != 2 && m_nUnderlayMode == 0 &&
        GrowIntoNeighbours(w.area, w.b)) {
        int32_t exitCorner = 0;
        GetExitCode(w.code, w.area, exitCorner);
        w.b = exitCorner;
        w.c = exitCorner ^ 1;
        w.index = DecisionIndex(w.code, own);
        w.table = kDecisionTable[w.index];
    }
    if (TakesLoneRowNeighbour(w.index) && w.area.HasNeighbour(w.b)) {
        const CAreaLink& link = w.area.m_Links[w.b];
        const CAreaElement& beyond = *link.m_pArea;
        if (beyond.m_nRowCount == 1 && !beyond.HasNeighbour(link.m_nCorner ^ 3) &&
            !beyond.HasNeighbour(link.m_nCorner ^ 2)) {
            w.table = 0;
        }
    }
}

bool CAreaList::FindWayOut(CFlaechenParameter& parameter, WalkState& w) {
    CAreaElement& area = w.area;
    for (;;) {
        if (w.attempt == 2 || (!area.HasNeighbour(w.c) && w.table != w.attempt)) {
            parameter.SetFehler(kDeadEnd);
            return false;
        }
        w.h = w.table == w.attempt ? w.b : w.c;
        if (!area.HasNeighbour(w.h)) {
            w.table = 0;
            w.h ^= 1;
            std::swap(w.b, w.c);
        }
        // A corner never linked at all counts as linked to the area itself,
        // as the area building links a lone area's corners.
        const CAreaLink& link = area.m_Links[w.h];
        w.next = link.m_pArea != nullptr ? link.m_pArea : &area;
        w.nextCorner = link.m_pArea != nullptr ? link.m_nCorner : w.h ^ 1;
        w.leave = DecideLeave(w);
        if (w.attempt != 0) {
            w.leave = 1;
        }
        if (w.table < area.m_nRowCount) {
            area.m_nFlags |= CAreaElement::Entered;
        }
        if (w.leave == 0) {
            w.table = 0;
            w.h = w.b;
            return true;
        }
        // Back at the section's start area with nothing beyond it: close there.
        if (w.next->m_nId == m_nCurrentStartId && w.h == w.b) {
            const CAreaLink& beyond = w.next->m_Links[w.nextCorner ^ 3];
            if (beyond.m_pArea == nullptr || beyond.m_nId < 0 ||
                beyond.m_nId == m_nCurrentStartId || beyond.m_pArea == &area) {
                w.table = 0;
                return true;
            }
        }
        int corner = 0;
        CAreaElement* found = SucheInKette(area, w.h, corner, 0);
        if (found != nullptr && found->m_nId != m_nCurrentStartId) {
            w.next = found;
            w.nextCorner = corner;
            w.table ^= w.attempt;
            return true;
        }
        ++w.attempt;
    }
}

int CAreaList::DecideLeave(WalkState& w) const {
    const CAreaElement& area = w.area;
    const CAreaElement& next = *w.next;
    const bool nextDown = (next.m_nFlags & CAreaElement::Downwards) != 0;
    const bool nextEntered = (next.m_nFlags & CAreaElement::Entered) != 0;
    int leave = w.table ^ w.attempt;
    // The area beyond runs on the same way and has rows to come back through.
    if ((!next.IsDirectionFixed() || nextDown == w.up) && (w.code & 0x88) == 0x88 &&
        (next.m_nRowCount > 1 || (!nextEntered && next.HasNeighbour(w.h ^ 2)))) {
        leave = 1;
    }
    // An end neighbour fixed against the walk's direction needs a return.
    if (next.IsDirectionFixed() && w.nextCorner != (w.h ^ 1) &&
        (next.m_nRowCount > 1 || (!nextEntered && next.HasNeighbour(w.h)))) {
        leave |= int(nextDown != w.up);
    }
    if ((w.code & 0x2044) == 0x44 && (w.code & 0x8088) == 0x08) {
        leave = 1;
    }
    // Between two inner contours with the outer contour beyond the exit:
    // leave by the other corner of the last row.
    if (w.index < 5 && w.attempt == 0 && area.m_nContour[w.c] != 0 &&
        area.m_nContour[w.b] != 0 && area.HasNeighbour(w.c) && area.HasNeighbour(w.b)) {
        const CAreaLink& atExit = area.m_Links[w.b];
        if (atExit.m_pArea->m_nContour[atExit.m_nCorner ^ 1] == 0) {
            leave = 1;
            w.table = 1;
            w.h = w.c;
            w.next = area.m_Links[w.c].m_pArea;
            w.nextCorner = area.m_Links[w.c].m_nCorner;
        }
    }
    // The section's start area is entered last.
    if (w.next->m_nId == m_nCurrentStartId && w.table == 0) {
        if (area.HasNeighbour(w.c) && area.m_Links[w.c].m_nId != m_nCurrentStartId) {
            leave = 1;
        }
        const CAreaElement& start = *w.next;
        if (!start.HasNeighbour(w.b) && start.HasNeighbour(w.c) &&
            start.m_Links[w.c].m_pArea != &area) {
            leave = 1;
        }
    }
    return leave;
}

void CAreaList::AppendVisit(WalkState& w) {
    CAreaElement& area = w.area;
    const int32_t direction = w.up ? CAreaVisit::Downwards : CAreaVisit::Upwards;
    auto visit = new CAreaVisit(&area, direction, w.table != 0, w.h);
    m_Visits.AddTail(visit);
    if (w.table < area.m_nRowCount) {
        visit->m_bSingleRow =
            (area.m_nFlags & CAreaElement::StateSaved) != 0 && area.m_nRowCount == 1 ? 1 : 0;
        visit->ShrinkArea();
        UnlinkVisitedCorners(w.table != 0, area, w.b);
    } else {
        visit->m_bPlaceholder = 1;
    }
}

CAreaElement* CAreaList::CloseAtStartArea(WalkState& w, CAreaElement*& current, int& corner) {
    CAreaElement* next = w.next;
    const int32_t direction = w.up ? CAreaVisit::Downwards : CAreaVisit::Upwards;
    if (next->IsIsolated()) {
        corner = w.h ^ 1;
        current = next;
        auto closing = new CAreaVisit(next, direction, false, corner);
        closing->m_bNoConnection = m_nUnderlayMode == 0 ? 1 : 0;
        closing->m_bReopen = 1;
        m_Visits.AddTail(closing);
        closing->ShrinkArea();
        return nullptr;
    }
    if (next->m_nId != m_nCurrentStartId) {
        return next;
    }
    int n = w.nextCorner;
    const int side = n < 2 ? n ^ 1 : n ^ 2;
    if ((next->m_nSideKind[side] & 1) == 0) {
        n = w.area.m_Links[w.h].m_nCorner ^ 3;
    } else {
        // The start area's row at the entry end is stitched again here; what
        // it held before is what the restore brings back.
        int32_t before[4];
        for (int c = 0; c < 4; ++c) {
            before[c] = next->m_nOrdinal[c];
        }
        if (direction == CAreaVisit::Upwards) {
            next->m_nOrdinal[0] = next->m_nOrdinal[3];
            next->m_nOrdinal[1] = next->m_nOrdinal[2];
        } else {
            next->m_nOrdinal[3] = next->m_nOrdinal[0];
            next->m_nOrdinal[2] = next->m_nOrdinal[1];
        }
        n = w.h ^ 1;
        corner = n;
        current = next;
        auto reopen = new CAreaVisit(next, direction, false, n);
        reopen->m_bNoConnection = 1;
        reopen->m_bReopen = 1;
        m_Visits.AddTail(reopen);
        reopen->ShrinkArea();
        if (reopen->m_bSaved != 0) {
            for (int c = 0; c < 4; ++c) {
                reopen->m_nSavedOrdinals[c] = before[c];
            }
        }
    }
    int found = 0;
    return SucheInKette(*next, n, found, 0);
}

void CAreaList::UnlinkVisitedCorners(bool leaveLastRow, CAreaElement& area, int corner) {
    const auto unlink = [&area](int c) {
        const CAreaLink& link = area.m_Links[c];
        if (link.m_pArea == nullptr) {
            return;
        }
        CAreaLink& back = link.m_pArea->m_Links[link.m_nCorner];
        if (back.m_pArea == &area) {
            back.m_nId = -1;
        }
    };
    unlink(corner ^ 2);
    unlink(corner ^ 3);
    if (!leaveLastRow) {
        unlink(corner ^ 1);
        unlink(corner);
    }
}

void CAreaList::RelinkAll() {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CAreaElement* area = GetNext(pos);
        for (CAreaLink& link : area->m_Links) {
            if (link.m_pArea != nullptr) {
                link.m_nId = link.m_pArea->m_nId;
            }
        }
    }
}

int CAreaList::RowStartCorner(const CAreaElement& area, bool upperEnd) const {
    // Parity 0 runs from the larger-position end (corners 1 and 2).
    if (upperEnd) {
        return 2 + (m_nFlipBit ^ RowParity(area.m_nLastRow, m_nReferenceRow));
    }
    return 1 - (m_nFlipBit ^ RowParity(area.m_nFirstRow, m_nReferenceRow));
}
