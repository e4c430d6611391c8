// The row hand-over between neighbouring areas, the direction presets and
// the ring checks of CAreaList.

#include "plenmora/areas/AreaList.h"
#include "geometry/Spline.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/scanrows/HashElement.h"

namespace {

// Whether area and the end area of the contour beyond its neighbour allow a
// row to move: the area that ends that contour must still have rows and a
// fixed direction other than area's.
bool HandOverAllowed(const CAreaList& list, const CAreaElement& area, const CAreaElement& beside,
                     int corner) {
    const uint32_t contour = beside.m_nContour[corner ^ 2];
    const CAreaElement* end = list.FindEndArea(corner > 1, uint8_t(contour), 3);
    if (end == nullptr) {
        return false;
    }
    if (end->m_nContour[corner] == contour) {
        if (!end->HasNeighbour(corner) ||
            (area.GetDirection() ^ end->GetDirection()) == CAreaElement::Downwards) {
            return false;
        }
        end = end->m_Links[corner].m_pArea;
    }
    return end->m_nRowCount > 0 && end->IsDirectionFixed() &&
           end->GetDirection() != area.GetDirection();
}

// One row moves from the end rows of the two neighbours into area.
void MoveEndRow(CAreaElement& area, CAreaElement& s, CAreaElement& t, int corner) {
    if (corner < 2) {
        --area.m_nFirstRow;
        --area.m_nInitialFirstRow;
        --area.m_nOrdinalCopy[1];
        ++area.m_nOrdinalCopy[0];
    } else {
        ++area.m_nLastRow;
        ++area.m_nInitialLastRow;
        ++area.m_nOrdinalCopy[2];
        --area.m_nOrdinalCopy[3];
    }
    ++area.m_nRowCount;
    for (CAreaElement* n : {&s, &t}) {
        if (corner < 2) {
            --n->m_nLastRow;
            --n->m_nInitialLastRow;
            --n->m_nOrdinalCopy[2];
            ++n->m_nOrdinalCopy[3];
        } else {
            ++n->m_nFirstRow;
            ++n->m_nInitialFirstRow;
            ++n->m_nOrdinalCopy[1];
            --n->m_nOrdinalCopy[0];
        }
        --n->m_nRowCount;
    }
}

// area's corner takes the neighbour's touching ordinal; the neighbour's end
// row moves one row away from area.
void TakeOrdinal(CAreaElement& area, int corner, int oldOrdinal, CAreaElement& n, int touching) {
    area.m_nOrdinal[corner] = n.m_nOrdinal[touching];
    n.m_nOrdinal[touching] += n.m_nOrdinal[touching] < oldOrdinal ? -1 : 1;
    const int other = touching ^ 1;
    const int diagonal = other ^ 2;
    if (n.m_nOrdinal[other] < n.m_nOrdinal[diagonal]) {
        ++n.m_nOrdinal[other];
    } else if (n.m_nOrdinal[other] > n.m_nOrdinal[diagonal]) {
        --n.m_nOrdinal[other];
    }
}

}  // namespace

void CAreaList::Bypass(CAreaElement& area, int corner, CAreaElement& emptied, int acrossA,
                       int acrossB) {
    area.m_Links[corner] = emptied.m_Links[corner];
    if (area.m_Links[corner].m_pArea != nullptr && area.m_Links[corner].m_nId >= 0) {
        area.m_Links[corner].m_pArea->SetLink(area.m_Links[corner].m_nCorner, &area, corner);
    }
    const CAreaLink a = emptied.m_Links[acrossA];
    const CAreaLink b = emptied.m_Links[acrossB];
    if (a.m_pArea != nullptr && a.m_nId >= 0) {
        a.m_pArea->m_Links[a.m_nCorner] = b;
    }
    if (b.m_pArea != nullptr && b.m_nId >= 0) {
        b.m_pArea->m_Links[b.m_nCorner] = a;
    }
    for (CAreaLink& link : emptied.m_Links) {
        link = CAreaLink{};
    }
}

bool CAreaList::CutsAcrossBetween(const CAreaElement& a, int c, const CAreaElement& b,
                                  int d) const {
    const CHashElement* ca = a.m_pCrossing[c];
    const CHashElement* cb = b.m_pCrossing[d];
    if (m_pCurves == nullptr || ca == nullptr || cb == nullptr || ca->m_nKurve != cb->m_nKurve) {
        return false;
    }
    const CCurveElement* curve = m_pCurves->FindByNr(int(uint16_t(ca->m_nKurve)), false);
    if (curve == nullptr || curve->m_pFirstRail == nullptr ||
        curve->m_pFirstRail->GetSegmentCount() == 0) {
        return false;
    }
    return CutBeyondContour(*curve->m_pFirstRail, ca->GetContourPos(), cb->GetContourPos(),
                            ca->m_Punkt, cb->m_Punkt) > kMaxZeilenSchnitt;
}

bool CAreaList::GrowIntoNeighbours(CAreaElement& area, int corner) {
    // Step 1: two different neighbours, neither start-marked nor excluded.
    if (corner < 0 || corner > 3 || !area.HasNeighbour(corner) || !area.HasNeighbour(corner ^ 1)) {
        return false;
    }
    CAreaElement& s = *area.m_Links[corner].m_pArea;
    CAreaElement& t = *area.m_Links[corner ^ 1].m_pArea;
    constexpr uint32_t kKept = CAreaElement::StartMarked | CAreaElement::Excluded;
    if (s.m_nId == t.m_nId || ((s.m_nFlags | t.m_nFlags) & kKept) != 0) {
        return false;
    }
    // Steps 2 and 3: the direction of the area that ends the contour between
    // the two neighbours decides.
    if (!HandOverAllowed(*this, area, s, corner)) {
        return false;
    }
    const int sTouching = area.m_Links[corner].m_nCorner;
    const int tTouching = area.m_Links[corner ^ 1].m_nCorner;
    // The grown row runs on from the one neighbour's piece to the other's,
    // straight across the contour between them: not where that contour
    // reaches across the row (a hole whose last row only just cuts it),
    // which would put the row's needle positions in the gap into the hole.
    if (CutsAcrossBetween(s, sTouching ^ 1, t, tTouching ^ 1)) {
        return false;
    }
    const int oldS = area.m_nOrdinal[corner];
    const int oldT = area.m_nOrdinal[corner ^ 1];
    MoveEndRow(area, s, t, corner);
    // Step 5: an emptied neighbour leaves the graph.
    if (s.m_nRowCount <= 0) {
        Bypass(area, corner, s, corner ^ 1, corner ^ 2);
    }
    if (t.m_nRowCount <= 0) {
        Bypass(area, corner ^ 1, t, corner, corner ^ 3);
    }
    // Step 6: the new end row's crossings.
    TakeOrdinal(area, corner, oldS, s, sTouching);
    TakeOrdinal(area, corner ^ 1, oldT, t, tTouching);
    return true;
}

bool CAreaList::PresetColumnDirection(CAreaElement& area, int corner) {
    int c = corner;
    int d = c ^ 1;
    const uint32_t x = area.m_nContour[c];
    const uint32_t y = area.m_nContour[d];
    if (!area.HasNeighbour(d)) {
        return true;
    }
    CAreaElement* n = area.m_Links[d].m_pArea;
    const int w = area.m_Links[d].m_nCorner ^ 2;
    const uint32_t z = n->m_nContour[w];
    for (int step = 0; step < WalkBound(); ++step) {
        if (n->m_nId == m_nCurrentStartId) {
            return true;
        }
        // Step 1: an area between the same two contours runs the same way.
        const auto includes = [&](uint32_t contour) {
            return n->m_nContour[c] == contour || n->m_nContour[d] == contour;
        };
        if (includes(y) && includes(z) && !n->IsDirectionFixed()) {
            n->SetDirection(c < 2 ? CAreaElement::FixedDown : CAreaElement::FixedUp);
        }
        // Step 2: the column turns onto another contour.
        const CAreaLink& link = n->m_Links[c];
        const int t = link.m_nCorner;
        if (t == d && c == w && link.m_nId > 0 && link.m_pArea != nullptr &&
            link.m_pArea->m_nContour[c] != n->m_nContour[c]) {
            return true;
        }
        // Step 3: the column meets the start contour x again beside a fork.
        const int u = t ^ 3;
        d = t ^ 2;
        if (n->HasNeighbour(u) && n->HasNeighbour(d) &&
            n->m_Links[u].m_pArea != n->m_Links[d].m_pArea) {
            const CAreaLink& beyond = n->m_Links[u];
            if (beyond.m_pArea->m_nContour[beyond.m_nCorner ^ 1] == x) {
                return true;
            }
        }
        // Step 4: on through the column.
        if (!n->HasNeighbour(c)) {
            return true;
        }
        n = n->m_Links[c].m_pArea;
        c = u;
    }
    return false;
}

bool CAreaList::MarkRingDirections(CAreaElement& area, int corner) {
    const CAreaLink* link = &area.m_Links[corner];
    if (link->m_pArea == &area) {
        link = &area.m_Links[corner ^ 2];
    }
    for (int step = 0; step < WalkBound(); ++step) {
        CAreaElement* n = link->m_pArea;
        if (n == nullptr || link->m_nId < 0) {
            return false;
        }
        const int exit = link->m_nCorner ^ 3;
        if (n == &area && exit == corner) {
            return true;
        }
        const uint32_t direction = n->GetDirection();
        if (direction == CAreaElement::Downwards) {
            n->SetDirection(exit < 2 ? CAreaElement::FixedDown : CAreaElement::FixedUp);
        } else if ((n->m_nFlags & (CAreaElement::DirectionMask | CAreaElement::StartMarked)) == 0) {
            n->m_nFlags |= CAreaElement::Downwards;
        }
        link = &n->m_Links[exit];
    }
    return false;
}

bool CAreaList::CheckContourRings(const CTypedObList<CCurveElement>& curves) {
    POSITION curvePos = curves.GetHeadPosition();
    while (curvePos != nullptr) {
        const CCurveElement* curve = curves.GetNext(curvePos);
        // Provisional marks of the previous ring do not count for this one.
        POSITION pos = GetHeadPosition();
        while (pos != nullptr) {
            CAreaElement* area = GetNext(pos);
            if (area->GetDirection() == CAreaElement::Downwards) {
                area->SetDirection(0);
            }
        }
        CAreaElement* start = nullptr;
        int16_t corner = -1;
        CAreaElement* named = FindById(curve->m_nSectionStartArea);
        const int namedCorner = curve->m_nSectionStartCorner;
        if (named != nullptr && named->m_nId == curve->m_nSectionStartArea && namedCorner >= 0 &&
            namedCorner < 4) {
            if (named->m_nContour[namedCorner] == curve->m_nNr) {
                start = named;
                corner = int16_t(namedCorner);
            } else if (named->m_nContour[namedCorner ^ 1] == curve->m_nNr) {
                start = named;
                corner = int16_t(namedCorner ^ 1);
            }
        }
        if (start == nullptr) {
            start = FindByCornerContour(corner, curve->m_nNr);
        }
        if (start != nullptr && start->m_nRowCount > 0 && !MarkRingDirections(*start, corner)) {
            return false;
        }
    }
    return true;
}
