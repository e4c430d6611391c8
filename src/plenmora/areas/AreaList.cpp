/*
 * Finds areas by id, contour, crossing or nearness with plain list walks from the head, and
 * answers questions about an area's rows through the row index and the ordinals kept at its
 * corners. The reachability walk and the entry cost work on the corner links instead, which count
 * only once the areas carry ids. Corner numbers are combined by exclusive-or throughout: 1
 * switches the side, 3 the end row, 2 both. The start corner depends on the flip bit and reference
 * row of the current section, the entry cost on its row counts, so these must be set before either
 * is asked.
 */
#include "plenmora/areas/AreaList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/Spline.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/scanrows/HashList.h"

IMPLEMENT_DYNAMIC(CAreaList, CObList)

namespace {

// Nearest-corner searches start from here: farther than any contour.
constexpr double kNoCornerYet = 1000000.0;

int RowParity(int row, int referenceRow) {
    // The remainder takes the sign of the dividend, so rows below the reference need the added 2:
    // row 3 against reference 6 gives -3 % 2 = -1, then 1. A negative parity would spoil the
    // exclusive-or with the flip bit in GetStartCorner.
    return ((row - referenceRow) % 2 + 2) % 2;
}

}  // namespace

// Needs m_pRows to be set, which IndexedRow checks before calling. The index only borrows the row
// pointers.
void CAreaList::IndexRows() const {
    const CHashList& rows = *m_pRows;
    m_RowIndex.clear();
    m_RowIndex.reserve(size_t(rows.GetCount()));
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        m_RowIndex.push_back(rows.GetNext(pos));
    }
    // These three values and the size of the index are what IndexedRow compares. An exchange of
    // inner rows alters none of them and so does not renew the index.
    m_pIndexedRows = &rows;
    m_IndexedHead = rows.GetHeadPosition();
    m_IndexedTail = rows.GetTailPosition();
}

CAreaList::~CAreaList() {
    while (!IsEmpty()) {
        delete RemoveTail();
    }
    // The visits are held as CObject pointers; its virtual destructor destroys the full records
    // although their class is only declared here.
    while (!m_Visits.IsEmpty()) {
        delete m_Visits.RemoveHead();
    }
}

void CAreaList::RemoveAndDelete(POSITION pos) {
    // The area must be fetched before its node goes, as pos is no longer valid after RemoveAt.
    // Links that other areas hold to it are not touched.
    delete GetAt(pos);
    RemoveAt(pos);
}

CAreaElement* CAreaList::FindById(int32_t id) const {
    CAreaElement* area = nullptr;
    POSITION pos = GetHeadPosition();
    while (pos != nullptr) {
        area = GetNext(pos);
        if (area->m_nId == id) {
            return area;
        }
    }
    // After a miss this is still the tail, so a caller that needs an exact match has to compare
    // the id itself.
    return area;
}

CAreaElement* CAreaList::FindByCornerContour(int16_t& corner, uint32_t contour) const {
    POSITION pos = GetHeadPosition();
    while (pos != nullptr) {
        CAreaElement* area = GetNext(pos);
        if ((area->m_nFlags & CAreaElement::Entered) != 0) {
            continue;
        }
        for (int c = 0; c < 4; ++c) {
            if (area->m_nContour[c] == contour) {
                corner = int16_t(c);
                return area;
            }
        }
    }
    return nullptr;
}

CAreaElement* CAreaList::FindEndArea(bool topEnd, uint8_t contour, int32_t sideMask) const {
    CAreaElement* best = nullptr;
    POSITION pos = GetHeadPosition();
    while (pos != nullptr) {
        CAreaElement* area = GetNext(pos);
        const bool onSide = ((sideMask & 1) != 0 && area->m_nContour[0] == contour) ||
                            ((sideMask & 2) != 0 && area->m_nContour[1] == contour);
        if (!onSide) {
            continue;
        }
        // Strict comparisons keep the earlier area: with last rows 12, 20 and 20 and topEnd set,
        // the second area is returned.
        if (best == nullptr || (topEnd && area->m_nLastRow > best->m_nLastRow) ||
            (!topEnd && area->m_nFirstRow < best->m_nFirstRow)) {
            best = area;
        }
    }
    return best;
}

bool CAreaList::FindBridgeArea(const CAreaElement& a, int c, const CAreaElement& b, int d,
                               CAreaElement*& area, int& cornerA, int& cornerB) const {
    if (d != (c ^ 1) || a.GetSideNeighbour(c) != &b || m_pRows == nullptr) {
        return false;
    }
    // The range as built is used because stitching shrinks the current one. For c = 1 and a first
    // row of 10 this is row 9; for c = 3 and a last row of 20 it is row 21.
    const CHashZeile* row = IndexedRow(c < 2 ? a.m_nInitialFirstRow - 1 : a.m_nInitialLastRow + 1);
    if (row == nullptr) {
        return false;
    }
    // Below the pair the candidate touches with its last row (corners 2 and 3), above it with its
    // first row (corners 0 and 1).
    const int first = c < 2 ? 2 : 0;
    const int second = c < 2 ? 3 : 1;
    const float lo = std::min(a.m_fPosition[c], b.m_fPosition[d]);
    const float hi = std::max(a.m_fPosition[c], b.m_fPosition[d]);
    POSITION pos = GetHeadPosition();
    while (pos != nullptr) {
        CAreaElement* candidate = GetNext(pos);
        if (candidate->m_nGroup != a.m_nGroup ||
            !row->ContainsElement(candidate->m_pCrossing[first])) {
            continue;
        }
        const float p1 = candidate->m_fPosition[first];
        const float p2 = candidate->m_fPosition[second];
        if (p1 < lo && hi < p2) {
            area = candidate;
            cornerA = first;
            cornerB = second;
            return true;
        }
        // Corner 2 normally has the larger position, so this is the usual branch below the pair:
        // with the pair at 40 and 55 and the candidate's corners 2 and 3 at 90 and 10, cornerA
        // becomes 3 and cornerB 2. In both branches cornerA is the corner with the smaller
        // position.
        if (hi < p1 && p2 < lo) {
            area = candidate;
            cornerA = second;
            cornerB = first;
            return true;
        }
    }
    return false;
}

CAreaElement* CAreaList::FindByCornerElement(const CHashElement* crossing, int16_t& corner) const {
    CAreaElement* found = nullptr;
    corner = -1;
    POSITION pos = GetHeadPosition();
    while (pos != nullptr) {
        CAreaElement* area = GetNext(pos);
        for (int c = 0; c < 4; ++c) {
            if (area->m_pCrossing[c] == crossing) {
                found = area;
                corner = int16_t(c);
                // Leaves only the corner loop; the list walk goes on, so a later area sharing the
                // crossing replaces this one.
                break;
            }
        }
    }
    return found;
}

CAreaElement* CAreaList::FindNearestCorner(const CCurveElement& curve, const CSplinePos& pos,
                                           int& corner) const {
    CAreaElement* nearest = nullptr;
    double nearestLength = kNoCornerYet;
    POSITION listPos = GetHeadPosition();
    while (listPos != nullptr) {
        CAreaElement* area = GetNext(listPos);
        for (int c = 0; c < 4; ++c) {
            if (area->m_nContour[c] != curve.m_nNr) {
                continue;
            }
            // Set afresh for every corner because CurveDistance overwrites it: a returned 1 would
            // limit the next measurement to the forward way.
            int mode = 3;
            const double length =
                std::fabs(CurveDistance(curve, pos, area->GetCornerCurvePos(c), mode, true));
            // On a curve without a first rail every length is 0, so the first corner found on the
            // contour wins.
            if (length < nearestLength) {
                nearestLength = length;
                nearest = area;
                corner = c;
            }
        }
    }
    return nearest;
}

CHashElement* CAreaList::CrossingOf(const CHashZeile& row, uint32_t contour, int ordinal) {
    POSITION pos = row.m_Elemente.GetHeadPosition();
    while (pos != nullptr) {
        CHashElement* crossing = row.m_Elemente.GetNext(pos);
        // The step through uint16_t keeps a negative stored number from widening into a huge
        // value: -1 compares as contour 65535.
        if (uint32_t(uint16_t(crossing->m_nKurve)) == contour && crossing->m_nWert == ordinal) {
            return crossing;
        }
    }
    return nullptr;
}

bool CAreaList::GetRowCrossings(const CAreaElement& area, int row, CHashElement*& left,
                                CHashElement*& right) const {
    const CHashZeile* hashRow = IndexedRow(row);
    if (hashRow == nullptr) {
        // Here left and right stay as they were, while a failed search within an existing row sets
        // at least one of them to null.
        return false;
    }
    return GetRowCrossingsIn(*hashRow, area, row, left, right);
}

double CAreaList::DistanceToRowSpan(const CFloatVect& point, int row, const CAreaElement& area,
                                    const CFloatVect& rowDirection, uint8_t& side) const {
    CHashElement* left = nullptr;
    CHashElement* right = nullptr;
    if (!GetRowCrossings(area, row, left, right)) {
        return -1.0;
    }
    double along = 0.0;
    bool rightSide = false;
    // The row is not null here, since GetRowCrossings has just found it. On the -1.0 return above,
    // side is left unchanged.
    const double distance =
        IndexedRow(row)->Projiziere(point, rowDirection, nullptr, &along, &rightSide);
    side = rightSide ? 1 : 0;
    // From here on left and right mean the smaller and larger position along the row, no longer
    // the corner-0 and corner-1 contours. With crossings at 10 and 50, a foot at 4 is measured to
    // the first crossing, a foot at 30 to the row line.
    if (left->m_fAbstand > right->m_fAbstand) {
        std::swap(left, right);
    }
    if (along < left->m_fAbstand) {
        return (point - left->m_Punkt).GetLength();
    }
    if (along > right->m_fAbstand) {
        return (point - right->m_Punkt).GetLength();
    }
    return std::fabs(distance);
}

void CAreaList::SetSideKinds(const CCurveList& curves) {
    POSITION curvePos = curves.GetHeadPosition();
    while (curvePos != nullptr) {
        const CCurveElement* curve = curves.GetNext(curvePos);
        const uint32_t kind = curve->m_nKind & 0x7F;
        POSITION pos = GetHeadPosition();
        while (pos != nullptr) {
            CAreaElement* area = GetNext(pos);
            for (int side = 0; side < 2; ++side) {
                // An area with the same contour on both sides gets both entries; one whose contour
                // is not in the list keeps its old kinds.
                if (area->m_nContour[side] == curve->m_nNr) {
                    area->m_nSideKind[side] = kind;
                }
            }
        }
    }
}

CAreaElement* CAreaList::HopCorner(const CAreaElement& area, int& corner) {
    if (!area.HasNeighbour(corner)) {
        return nullptr;
    }
    const CAreaLink& link = area.m_Links[corner];
    // Through an end neighbour the corner number stays: leaving at 2 touches 1, and 1 ^ 3 is 2
    // again. Through a side neighbour it turns to the other end row: leaving at 2 touches 3 and
    // gives 0.
    corner = link.m_nCorner ^ 3;
    return link.m_pArea;
}

// Only a fixed downward direction starts at the last row; free and provisional areas count as
// upward. With flip bit 0 and reference row 10, row 14 starts at corner 1 upwards or 2 downwards,
// row 13 at corner 0 or 3, so one parity keeps to one side either way. The flip bit must be 0 or
// 1.
int CAreaList::GetStartCorner(const CAreaElement& area) const {
    if (area.IsFixedDown()) {
        return 2 + (m_nFlipBit ^ RowParity(area.m_nLastRow, m_nReferenceRow));
    }
    return 1 - (m_nFlipBit ^ RowParity(area.m_nFirstRow, m_nReferenceRow));
}

double CAreaList::CurveDistance(const CCurveElement& curve, const CSplinePos& a,
                                const CSplinePos& b, int& mode, bool firstRail) {
    const CSpline* spline = firstRail ? curve.m_pFirstRail : curve.m_pSecondRail;
    if (spline == nullptr) {
        // Without the rail, and likewise when neither direction bit is set, the length is 0 and
        // mode keeps its value.
        return 0.0;
    }
    const double forward =
        (mode & 1) != 0 ? spline->GetLengthBetween(a.segment, b.segment, a.t, b.t, 1) : 0.0;
    const double backward =
        (mode & 2) != 0 ? spline->GetLengthBetween(a.segment, b.segment, a.t, b.t, -1) : 0.0;
    switch (mode & 3) {
        case 1:
            mode = 1;
            return forward;
        case 2:
            mode = -1;
            return backward;
        case 3:
            if (forward < backward) {
                mode = 1;
                return forward;
            }
            mode = -1;
            return backward;
        default:
            return 0.0;
    }
}

int CAreaList::EntryCost(const CAreaElement& current, const CAreaElement& candidate, int corner,
                         int currentCorner, bool fixedDirectionBonus) const {
    // Entering at the last row means stitching downwards: a fixed direction
    // that disagrees forbids the entry.
    const bool entersDownwards = (corner & 2) != 0;
    if (candidate.IsDirectionFixed() &&
        ((candidate.m_nFlags & CAreaElement::Downwards) != 0) != entersDownwards) {
        return -1;
    }
    // A candidate wedged against the outer contour on its far side costs
    // nothing: it must be taken now or never.
    const int diagonal = corner ^ 2;
    const int farEnd = corner ^ 3;
    // A side neighbour at one of these corners would touch with the other one, so the tests
    // require that both neighbours lie beyond the far end row. For entry corner 0 these are
    // corners 2 and 3.
    if (candidate.HasNeighbour(diagonal) && candidate.HasNeighbour(farEnd) &&
        candidate.m_Links[diagonal].m_nCorner != farEnd &&
        candidate.m_Links[farEnd].m_nCorner != diagonal) {
        const CAreaLink& link = candidate.m_Links[diagonal];
        if (link.m_pArea->m_nContour[link.m_nCorner ^ 1] == 0) {
            return 0;
        }
    }
    const int sectionRows = m_nRowsBefore + m_nRowsAfter + 1;
    // The area's share of the section's rows, scaled to 5000: 20 rows of 50 cost 2000. The product
    // is formed in 64 bits because it would exceed an int from 429497 rows on.
    int cost = sectionRows != 0 ? int(int64_t(candidate.m_nRowCount) * 5000 / sectionRows) : 0;
    if (current.GetDirection() != candidate.GetDirection()) {
        if (fixedDirectionBonus) {
            cost -= 500;
        } else {
            const int endRow = corner < 2 ? candidate.m_nFirstRow : candidate.m_nLastRow;
            // Adds the rows between the end where current is left and the row entered: leaving at
            // last row 20 for row 35 adds 15. An entry row lying back inside current's range makes
            // this negative.
            cost += currentCorner < 2 ? current.m_nFirstRow - endRow : endRow - current.m_nLastRow;
        }
    }
    // Open corners and neighbours already entered make a later return dear.
    constexpr int kPenalty = 10000;
    for (int c = 0; c < 4; ++c) {
        if (!candidate.HasNeighbour(c)) {
            cost += kPenalty;
            // Open corners are charged once, however many there are, while the loop below charges
            // each entered neighbour. One penalty outweighs the row share of an area as large as
            // the whole section.
            break;
        }
    }
    for (int c : {farEnd, diagonal}) {
        if (candidate.HasNeighbour(c) &&
            (candidate.m_Links[c].m_pArea->m_nFlags & CAreaElement::Entered) != 0) {
            cost += kPenalty;
        }
    }
    // Negative sums are raised to 0, since -1 is kept for a forbidden entry.
    return cost < 0 ? 0 : cost;
}

int CAreaList::IsSideReachable(const CAreaElement& a, const CAreaElement& b, int corner) const {
    int result = &a == &b ? 2 : 0;
    // Exclusive-or with 3 changes the parity and stays on the same side: corner 1 gives the even
    // start 2 and the odd start 1.
    const int starts[2] = {(corner & 1) == 0 ? corner : corner ^ 3,
                           (corner & 1) != 0 ? corner : corner ^ 3};
    for (int walk = 0; walk < 2; ++walk) {
        // Turning to the other end of an entered area would cross rows
        // already stitched.
        if (starts[walk] != corner && (a.m_nFlags & CAreaElement::Entered) != 0) {
            continue;
        }
        if (WalkColumnsTo(a, b, starts[walk])) {
            result |= 1 << walk;
        }
    }
    return result;
}

bool CAreaList::WalkColumnsTo(const CAreaElement& a, const CAreaElement& b, int corner) const {
    const auto rowWidth = [](const CAreaElement& area, int c) {
        return std::fabs(double(area.m_fPosition[c]) - area.m_fPosition[c ^ 1]);
    };
    const CAreaElement* current = &a;
    int c = corner;
    // Bounds both loops, as links round a hole can form a ring that never reaches b.
    const int budget = 2 * int(GetCount());
    for (int hop = 0; hop < budget; ++hop) {
        if (!current->HasNeighbour(c)) {
            return false;
        }
        const CAreaLink& link = current->m_Links[c];
        if (link.m_pArea != current && link.m_nCorner == (c ^ 1)) {
            // A run of side neighbours along the row: the walk may pass the
            // area beyond it only when that area is no wider than the run
            // or has not been entered yet.
            double width = 0.0;
            const CAreaElement* side = link.m_pArea;
            for (int inRun = 0; inRun < budget; ++inRun) {
                if (side == &b) {
                    return true;
                }
                width += rowWidth(*side, c);
                if (!side->HasNeighbour(c)) {
                    return false;
                }
                const CAreaLink& next = side->m_Links[c];
                if (next.m_nCorner != (c ^ 1)) {
                    if (rowWidth(*next.m_pArea, next.m_nCorner) > width &&
                        (next.m_pArea->m_nFlags & CAreaElement::Entered) != 0) {
                        return false;
                    }
                    break;
                }
                side = next.m_pArea;
            }
        }
        // The hop starts from current, not from the end of the run just examined, so a side
        // neighbour is entered and its column followed to the other end row. The link was checked
        // at the top of the loop, so next is not null.
        const CAreaElement* next = HopCorner(*current, c);
        if (next == &b) {
            return true;
        }
        // Tested after the comparison with b, so that a finished b still counts as reached.
        if ((next->m_nFlags & CAreaElement::RunDone) != 0) {
            return false;
        }
        current = next;
    }
    return false;
}

double CAreaList::CutBeyondContour(const CSpline& contour, const CSplinePos& a,
                                   const CSplinePos& b, const CFloatVect& pa,
                                   const CFloatVect& pb) {
    CSplinePos first = a;
    CSplinePos second = b;
    // Both lengths are measured forwards, so on a closed contour of length 100 with 70 from a to
    // b, the swap selects the piece of 30 from b to a.
    if (contour.GetDistanceBetweenPos(first, second, 1) >
        contour.GetDistanceBetweenPos(second, first, 1)) {
        std::swap(first, second);
    }
    const double bulge = contour.GetMaxDistanceFromLine(pa, pb, first, second, nullptr);
    // With the points 8 apart and a bulge of 6, the result is 4.
    return std::min(bulge, 0.5 * (pa - pb).GetLength());
}
