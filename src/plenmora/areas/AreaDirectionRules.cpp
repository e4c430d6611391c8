// The fill directions of a block's areas: each area is stitched upwards from
// its first row or downwards from its last, and the rules below choose so
// that neighbouring areas join where one ends and the next begins.

#include <cstdint>

#include "plenmora/areas/AreaList.h"

namespace {

// Dropping the two low bits leaves the number that the rules compare with kCodeUp and kCodeDown; a
// direction of 12, for instance, gives code 3.
int CodeOf(const CAreaElement& area) {
    return int(area.GetDirection() >> 2);
}

void SetCode(CAreaElement& area, int code) {
    area.SetDirection(uint32_t(code) << 2);
}

// The neighbour at corner when the corner has one (a link naming the area
// itself is none).
CAreaElement* NeighbourAt(const CAreaElement& area, int corner) {
    return area.HasNeighbour(corner) ? area.m_Links[corner].m_pArea : nullptr;
}

// Whether the link at corner names area.
bool Names(const CAreaElement& from, int corner, const CAreaElement& area) {
    // Pointer and recorded id must both match, so a link whose id no longer fits the area does not
    // count even if its pointer does.
    return from.m_Links[corner].m_pArea == &area && from.m_Links[corner].m_nId == area.m_nId;
}

}  // namespace

// Runs one rule at a time over the areas whose direction is still open. A newly fixed area can
// satisfy a rule that failed for its neighbour before, so a change made by rules 1 to 5 leads back
// to rule 0.
void CAreaList::SetzeRichtungen() {
    int below = 0;
    int above = 0;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const CAreaElement* area = GetNext(pos);
        // An area that spans the reference row counts on both sides: with reference row 10, rows 5
        // to 15 raise both counters, rows 5 to 8 only the first.
        below += area->m_nFirstRow < m_nReferenceRow ? 1 : 0;
        above += area->m_nLastRow > m_nReferenceRow ? 1 : 0;
    }
    // Equal counts give down. Only rule 5 uses this default; the other rules decide from links,
    // rows and neighbours.
    const uint8_t defaultCode = below > above ? kCodeUp : kCodeDown;

    // Every change fixes an area that was free, so the rounds end.
    int rule = 0;
    while (rule <= 5) {
        bool changed = false;
        bool restart = false;
        bool done = false;
        for (POSITION pos = GetHeadPosition(); pos != nullptr && !restart && !done;) {
            CAreaElement& area = *GetNext(pos);
            // The current start area is not put to any rule here, and rule 5 leaves it out of its
            // own search as well.
            if (area.m_nId == m_nCurrentStartId) {
                continue;
            }
            if (area.IsDirectionFixed()) {
                restart = rule == 5 && changed;
                continue;
            }
            switch (rule) {
                case 0:
                    changed |= RegelEnden(area);
                    break;
                case 1:
                    changed |= RegelLage(area);
                    break;
                case 2:
                    changed |= RegelEndkette(area);
                    break;
                case 3:
                    changed |= RegelUebergang(area);
                    break;
                case 4:
                    changed |= RegelGegenueber(area);
                    break;
                default:
                    // Without a change the areas stay as they are, and so would
                    // the answer for every further free area of this round.
                    changed |= RegelNaechsterBereich(defaultCode);
                    // Rule 5 searches the whole list itself, whichever area this loop has reached,
                    // so one call settles the round either way.
                    restart = changed;
                    done = !changed;
                    break;
            }
        }
        // If rule 3 changes an area, the next pass is rule 0; a change by rule 0 still moves on to
        // rule 1. Rule 5 without a change raises the number to 6, which ends the loop.
        if (restart || (rule > 0 && changed)) {
            rule = 0;
        } else {
            ++rule;
        }
    }
}

// An area with nothing linked before its first row starts there and runs up; one with nothing
// after its last row runs down. The first test wins when both ends are free.
bool CAreaList::RegelEnden(CAreaElement& area) {
    if (!area.HasNeighbour(0) && !area.HasNeighbour(1)) {
        area.SetDirection(CAreaElement::FixedUp);
        return true;
    }
    if (!area.HasNeighbour(2) && !area.HasNeighbour(3)) {
        area.SetDirection(CAreaElement::FixedDown);
        return true;
    }
    // Two areas side by side that close each other's row end between two
    // outer-contour corners start together.
    for (int i = 0; i < 4; ++i) {
        // For i = 0 the pair closes when q's corner 0 names area and area's corner 1 names q; both
        // of those corners must lie on contour 0.
        CAreaElement* q = area.GetSideNeighbour(i);
        if (q == nullptr || q->IsDirectionFixed() || !Names(*q, i, area) ||
            !Names(area, i ^ 1, *q) || q->m_nContour[i] != 0 || area.m_nContour[i ^ 1] != 0) {
            continue;
        }
        q->SetDirection(i < 2 ? CAreaElement::FixedUp : CAreaElement::FixedDown);
        area.SetDirection(q->GetDirection());
        return true;
    }
    return false;
}

// Looks along the links of each corner for an area that already has a direction and lies wholly
// beyond this one, and takes over its direction.
bool CAreaList::RegelLage(CAreaElement& area) {
    constexpr int kMaxSchritte = 101;
    for (int i = 0; i < 4; ++i) {
        if (area.m_Links[i].m_nId < 0) {
            continue;
        }
        // Records on which side of its row's other corner this corner lies; the walk goes on only
        // while the next area keeps that order, and the step limit ends it if the links form a
        // ring.
        const bool s = area.m_fPosition[i] > area.m_fPosition[i ^ 1];
        const CAreaElement* y = &area;
        for (int steps = 0; steps < kMaxSchritte && y->HasNeighbour(i); ++steps) {
            const CAreaElement* z = y->m_Links[i].m_pArea;
            if ((z->m_fPosition[i] > y->m_fPosition[i ^ 1]) != s ||
                z->GetSideNeighbour(i) == nullptr) {
                break;
            }
            y = z;
        }
        if (y->m_Links[i].m_nId < 0 || y->m_Links[i].m_pArea == nullptr) {
            continue;
        }
        const CAreaElement& n = *y->m_Links[i].m_pArea;
        // The rows must not overlap: an area ending at row 7 follows an upward one that starts at
        // row 8, but not one that starts at row 7.
        if (i >= 2 && CodeOf(n) == kCodeUp && area.m_nLastRow < n.m_nFirstRow) {
            area.SetDirection(CAreaElement::FixedUp);
            return true;
        }
        if (i < 2 && CodeOf(n) == kCodeDown && n.m_nLastRow < area.m_nFirstRow) {
            area.SetDirection(CAreaElement::FixedDown);
            return true;
        }
    }
    return false;
}

bool CAreaList::RegelEndkette(CAreaElement& area) {
    // The end of corners c and c ^ 1 qualifies for code when no corner has a
    // side neighbour and each neighbour chain beyond it runs that way.
    const auto qualifies = [this, &area](int c, int code) {
        for (const int corner : {c, c ^ 1}) {
            if (area.GetSideNeighbour(corner) != nullptr) {
                return false;
            }
        }
        for (const int corner : {c, c ^ 1}) {
            const CAreaElement* chain = NeighbourAt(area, corner);
            // A corner without a neighbour has an empty chain and raises no objection. The bound
            // ends the walk when the links lead round in a circle.
            for (int steps = 0; chain != nullptr && steps < WalkBound(); ++steps) {
                if (CodeOf(*chain) != code) {
                    return false;
                }
                // From corner 0 the chain leaves each area by corner 2 and goes on only if that
                // link touches corner 3 of the next; any other contact ends it.
                const CAreaLink& next = chain->m_Links[corner ^ 2];
                chain = chain->HasNeighbour(corner ^ 2) && next.m_nCorner == (corner ^ 3)
                            ? next.m_pArea
                            : nullptr;
            }
        }
        return true;
    };
    if (qualifies(0, kCodeUp)) {
        SetCode(area, kCodeUp);
    }
    if (qualifies(2, kCodeDown)) {
        SetCode(area, kCodeDown);
        return true;
    }
    return false;
}

// Decides an area within a side-by-side group from the areas at its two sides: s next to it at
// corner i, and r past the last one in the other direction. Both must be fixed, otherwise the next
// corner is tried.
bool CAreaList::RegelUebergang(CAreaElement& area) {
    for (int i = 0; i < 4; ++i) {
        CAreaElement* s = area.GetSideNeighbour(i);
        if (s == nullptr) {
            continue;
        }
        const int j = i ^ 1;
        // The last of the side-by-side areas beyond corner j, and R past it.
        const CAreaElement* q = &area;
        for (int steps = 0; steps < WalkBound(); ++steps) {
            const CAreaLink& link = q->m_Links[j];
            if (link.m_nId < 0 || link.m_pArea == nullptr || link.m_nCorner != i ||
                link.m_pArea == &area || link.m_pArea == q) {
                break;
            }
            q = link.m_pArea;
        }
        const CAreaLink& beyond = q->m_Links[j];
        // A walk that comes back to the area has gone round a ring, so there is no separate area
        // on the far side to compare with.
        if (beyond.m_nId < 0 || beyond.m_nId == area.m_nId || beyond.m_pArea == nullptr) {
            continue;
        }
        const CAreaElement& r = *beyond.m_pArea;
        if (!s->IsDirectionFixed() || !r.IsDirectionFixed()) {
            continue;
        }
        // The area diagonally beyond r has a say only if the link touches its corner i ^ 2. It
        // must then be fixed, and must not run up for corners 0 and 1 or down for corners 2 and 3.
        if (const CAreaElement* t = NeighbourAt(r, i ^ 3);
            t != nullptr && r.m_Links[i ^ 3].m_nCorner == (i ^ 2)) {
            if (!t->IsDirectionFixed() || (CodeOf(*t) == kCodeUp && i < 2) ||
                (CodeOf(*t) == kCodeDown && i >= 2)) {
                continue;
            }
        }
        const int codeS = CodeOf(*s);
        const int codeR = CodeOf(r);
        if (codeS != codeR && ((codeR == kCodeUp && i < 2) || (codeR == kCodeDown && i >= 2))) {
            // The far side's direction is taken here only if the whole run of side neighbours at
            // corner i shares the code of s; this test comes before the contour check, so it also
            // applies at inner contours.
            const CAreaElement* y = &area;
            bool otherMet = false;
            for (int steps = 0; steps < WalkBound(); ++steps) {
                const CAreaElement* z = y->GetSideNeighbour(i);
                if (z == nullptr) {
                    break;
                }
                if (CodeOf(*z) != codeS) {
                    otherMet = true;
                    break;
                }
                y = z;
            }
            if (!otherMet) {
                SetCode(area, codeR);
                return true;
            }
        }
        if (area.m_nContour[i] != 0) {
            continue;
        }
        if (codeS != codeR) {
            SetCode(area, codeR);
            return true;
        }
        // With equal codes on both sides the corner decides: at i = 0, up on both sides gives
        // down, and down stays down; at i = 2, down on both sides gives up.
        int code = codeS;
        if (code == kCodeUp && i < 2) {
            code = kCodeDown;
        } else if (code == kCodeDown && i >= 2) {
            code = kCodeUp;
        }
        SetCode(area, code);
        CAreaElement* y = &area;
        for (int steps = 0; steps < WalkBound(); ++steps) {
            CAreaElement* z = y->GetSideNeighbour(j);
            // The new code spreads over the neighbours on side j until one has a direction above
            // Downwards, the provisional mark; zero and the mark itself are overwritten.
            if (z == nullptr || z->GetDirection() > CAreaElement::Downwards) {
                break;
            }
            SetCode(*z, code);
            y = z;
        }
        return true;
    }
    return false;
}

// Handles an area whose row end lies between two different neighbours with fixed but differing
// directions, and leaves start-marked and excluded areas alone.
bool CAreaList::RegelGegenueber(CAreaElement& area) {
    if ((area.m_nFlags & (CAreaElement::StartMarked | CAreaElement::Excluded)) != 0) {
        return false;
    }
    bool changed = false;
    for (int i = 0; i < 4; ++i) {
        const CAreaElement* a = NeighbourAt(area, i);
        const CAreaElement* b = NeighbourAt(area, i ^ 1);
        if (a == nullptr || b == nullptr || a == b || area.GetSideNeighbour(i) != nullptr ||
            area.GetSideNeighbour(i ^ 1) != nullptr) {
            continue;
        }
        if (a->IsDirectionFixed() && b->IsDirectionFixed() &&
            a->GetDirection() != b->GetDirection()) {
            // There is no early return, so if both row ends qualify, corners 2 and 3 are written
            // last and the area ends up with FixedUp.
            area.SetDirection(i < 2 ? CAreaElement::FixedDown : CAreaElement::FixedUp);
            changed = true;
        }
    }
    return changed;
}

// Goes through the free areas in row order, from the lowest first row when up or the highest last
// row when down, until one continues an already fixed area. That one gets the default direction,
// and the call ends.
bool CAreaList::RegelNaechsterBereich(uint8_t defaultCode) {
    const bool up = defaultCode == kCodeUp;
    const int rowLimit = m_nRowsBefore + m_nRowsAfter + 1;
    // The rows the next candidate may start at (up) or end at (down).
    int bound = up ? INT32_MIN : INT32_MAX;
    bool changed = false;
    for (;;) {
        CAreaElement* best = nullptr;
        for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
            CAreaElement* area = GetNext(pos);
            if (area->IsDirectionFixed() || (area->m_nFlags & CAreaElement::Entered) != 0 ||
                area->m_nId == m_nCurrentStartId) {
                continue;
            }
            if (up) {
                // On equal rows the later list entry wins: first rows 4, 4 and 9 yield the second
                // 4, then the first 4, then 9.
                if (area->m_nFirstRow <= rowLimit && area->m_nFirstRow >= bound &&
                    (best == nullptr || area->m_nFirstRow <= best->m_nFirstRow)) {
                    best = area;
                }
            } else if (area->m_nLastRow <= bound &&
                       (best == nullptr || area->m_nLastRow >= best->m_nLastRow)) {
                best = area;
            }
        }
        if (best == nullptr) {
            break;
        }
        // The mark keeps a rejected candidate from being chosen again, which matters because bound
        // still admits its own row.
        best->m_nFlags |= CAreaElement::Entered;
        bound = up ? best->m_nFirstRow : best->m_nLastRow;
        // The area that continues it beyond its end row towards the way.
        const int c = up ? 2 : 0;
        const CAreaElement* column = nullptr;
        // When up, c is 2: corner 0 must touch corner 3 of the other area, or corner 1 its corner
        // 2. If both do, the second assignment stands.
        if (best->HasNeighbour(c ^ 2) && best->m_Links[c ^ 2].m_nCorner == (c ^ 1)) {
            column = best->m_Links[c ^ 2].m_pArea;
        }
        if (best->HasNeighbour(c ^ 3) && best->m_Links[c ^ 3].m_nCorner == c) {
            column = best->m_Links[c ^ 3].m_pArea;
        }
        if (column != nullptr && column->IsDirectionFixed()) {
            SetCode(*best, defaultCode);
            if (best->m_nContour[c ^ 1] != 0) {
                FolgeSpalte(*best, c);
            }
            if (best->m_nContour[c] != 0) {
                FolgeSpalte(*best, c ^ 1);
            }
            changed = true;
            break;
        }
    }
    // The marks serve this one search; left standing, they would hide the rejected areas from the
    // next call.
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        GetNext(pos)->m_nFlags &= ~uint32_t(CAreaElement::Entered);
    }
    return changed;
}

// Follows an inner contour from area towards its end area and fixes the free areas on the way:
// down for corners 0 and 1, up for 2 and 3. Contour 0 is not followed.
void CAreaList::FolgeSpalte(CAreaElement& area, int corner) {
    const uint32_t contour = area.m_nContour[corner];
    if (contour == 0) {
        return;
    }
    const bool down = corner < 2;
    const CAreaElement* end = FindEndArea(!down, uint8_t(contour), 3);
    if (end == nullptr) {
        return;
    }
    const int limit = down ? end->m_nFirstRow : end->m_nLastRow;
    const CAreaElement* current = &area;
    int c = corner;
    for (int steps = 0; steps < WalkBound(); ++steps) {
        // Down to the contour's lowest area, or up to its highest.
        if (down ? current->m_nFirstRow <= limit : current->m_nLastRow >= limit) {
            return;
        }
        CAreaElement* next = HopCorner(*current, c);
        if (next == nullptr) {
            return;
        }
        // Only along a hole's (or island's) side.
        if ((next->m_nSideKind[IsLowSideCorner(c) ? 0 : 1] & 1) == 0) {
            return;
        }
        // An area that is already fixed keeps its direction, but the walk continues past it.
        if (!next->IsDirectionFixed()) {
            next->SetDirection(c < 2 ? CAreaElement::FixedDown : CAreaElement::FixedUp);
        }
        current = next;
    }
}
