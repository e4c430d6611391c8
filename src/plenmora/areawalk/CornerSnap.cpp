// Making an area's corner meet its neighbour's: where a finished area lies
// just beyond, the two corners of a shared row end take one crossing, so
// that the rows of both areas end at the same place.

#include <algorithm>
#include <cmath>

#include "plenmora/areas/AreaList.h"
#include "plenmora/areawalk/RowSpans.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

namespace {

using namespace areawalk;

// The ordinal of corner's side one row further up (up) or down: it falls
// along the corner-0 side and rises along the corner-1 side, numbers wrapping
// round the contour's crossing count.
int StepOrdinal(int ordinal, int corner, bool up, int count) {
    const int perRowUp = IsLowSideCorner(corner) ? -1 : 1;
    ordinal += up ? perRowUp : -perRowUp;
    if (count > 0) {
        if (ordinal < 1) {
            ordinal = count;
        } else if (ordinal > count) {
            ordinal = 1;
        }
    }
    return ordinal;
}

// Whether x lies strictly between a and b.
bool StrictlyBetween(float x, float a, float b) {
    return std::min(a, b) < x && x < std::max(a, b);
}

}  // namespace

bool CAreaList::SnapCornerToNeighbour(CAreaElement& area, bool stepIn, bool lookBelow,
                                      int corner) {
    if (corner < 0 || corner > 3 || !area.HasNeighbour(corner) || m_pRows == nullptr) {
        return false;
    }
    CAreaElement& n = *area.m_Links[corner].m_pArea;
    const int d = area.m_Links[corner].m_nCorner & 3;
    if (n.m_nRowCount > 1 && !HasFinishedAreaNear(area, n, d, corner, lookBelow)) {
        return false;
    }
    const bool up = corner < 2;
    int h = up ? area.m_nFirstRow : area.m_nLastRow;
    const uint32_t contour = area.m_nContour[corner];
    int ordinalA = area.m_nOrdinal[corner];
    int ordinalN = n.m_nOrdinal[d];
    if (stepIn) {
        const CCurveElement* curve =
            m_pCurves != nullptr ? m_pCurves->FindByNr(int(contour), false) : nullptr;
        const int count = curve != nullptr ? curve->m_nCrossingCount : 0;
        h += up ? 1 : -1;
        ordinalA = StepOrdinal(ordinalA, corner, up, count);
        ordinalN = StepOrdinal(ordinalN, d, up, count);
    }
    const CHashZeile* row = IndexedRow(h);
    if (row == nullptr) {
        return false;
    }
    const CHashElement* source = CrossingOf(*row, contour, ordinalN);
    CHashElement* own = CrossingOf(*row, contour, ordinalA);
    if (source == nullptr || own == nullptr) {
        return false;
    }
    // Copied before writing: source and own may be one crossing.
    const float position = source->m_fAbstand;
    const int16_t segment = source->m_nSegment;
    const float t = source->m_fT;
    const CFloatVect point = source->m_Punkt;
    own->m_fAbstand = position;
    own->m_nSegment = segment;
    own->m_fT = t;
    own->m_Punkt = point;
    area.m_fPosition[corner] = position;
    area.m_nSegment[corner] = segment;
    area.m_fT[corner] = t;
    return true;
}

bool CAreaList::HasFinishedAreaNear(const CAreaElement& area, const CAreaElement& n, int d,
                                    int corner, bool lookBelow) const {
    // The nearest finished area counts; every gap found narrows the search.
    double limit = 2.0 * m_nRunDistance;
    bool found = false;
    const int lo = lookBelow ? 2 : 0;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const CAreaElement* p = GetNext(pos);
        if ((p->m_nFlags & CAreaElement::AllRowsDone) == 0) {
            continue;
        }
        const int gap =
            lookBelow ? area.m_nFirstRow - p->m_nLastRow : p->m_nFirstRow - area.m_nLastRow;
        if (gap < 0 || !(gap < limit)) {
            continue;
        }
        const float a = p->m_fPosition[lo];
        const float b = p->m_fPosition[lo + 1];
        if (StrictlyBetween(area.m_fPosition[corner], a, b) ||
            StrictlyBetween(n.m_fPosition[d], a, b)) {
            limit = gap;
            found = true;
        }
    }
    return found;
}
