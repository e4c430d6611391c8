// Joining two side-by-side areas across a narrow gap: where the contour
// between their corner crossings barely leaves the row, the two corners are
// made one, so that the rows run on without a travel round the gap.

#include <algorithm>
#include <cmath>

#include "fuellen/areas/AreaList.h"
#include "fuellen/areawalk/AreaVisit.h"
#include "fuellen/areawalk/RowSpans.h"
#include "fuellen/curves/CurveElement.h"
#include "fuellen/curves/CurveList.h"
#include "fuellen/parameters/FlaechenParameter.h"
#include "geometry/Spline.h"

namespace {

using namespace areawalk;

// Row spacing per unit of the density value.
constexpr double kSpacingPerDensity = 0.005;
// A gap whose crossings lie closer than this many row spacings is closed.
constexpr double kCloseGapSpacings = 1.5;
// A contour that bulges less than this many row spacings from the row
// between the two crossings does not separate them.
constexpr double kFlatBulgeSpacings = 0.6;

int CornerRow(const CAreaElement& area, int corner) {
    return corner < 2 ? area.m_nFirstRow : area.m_nLastRow;
}

}  // namespace

bool CAreaList::ConnectAcrossGap(CFlaechenParameter& parameter, CAreaVisit& visit,
                                 CAreaElement* /*target*/, bool skipMerge) {
    if (parameter.HasAbschnittRecord() || m_nUnderlayMode != 0 || parameter.HasMakro() ||
        visit.m_pArea == nullptr || visit.m_nEntryCorner < 0 || visit.m_nEntryCorner > 3) {
        return false;
    }
    CAreaElement& a = *visit.m_pArea;
    const int c = visit.m_nEntryCorner;
    const int d = c ^ 1;
    CAreaElement* n = a.GetSideNeighbour(c);
    if (n == nullptr || a.m_pCrossing[c] == nullptr || n->m_pCrossing[d] == nullptr ||
        CornerRow(a, c) != CornerRow(*n, d) || skipMerge || m_pCurves == nullptr ||
        m_pRows == nullptr) {
        return false;
    }
    const CHashZeile* row = RowObject(*m_pRows, CornerRow(a, c));
    const CCurveElement* curve = m_pCurves->FindByNr(int(a.m_nContour[c]), false);
    // The bulge of a curved row is measured against the row curve, which this
    // join does not do.
    if (row == nullptr || row->GetKurve() != nullptr || curve == nullptr ||
        curve->m_pFirstRail == nullptr) {
        return false;
    }
    const CHashElement& ca = *a.m_pCrossing[c];
    const CHashElement& cn = *n->m_pCrossing[d];
    CSplinePos first = ca.GetContourPos();
    CSplinePos second = cn.GetContourPos();
    const CSpline& contour = *curve->m_pFirstRail;
    // The contour section between the crossings is the shorter way round.
    if (contour.GetDistanceBetweenPos(first, second, 1) >
        contour.GetDistanceBetweenPos(second, first, 1)) {
        std::swap(first, second);
    }
    const double spacing = parameter.GetZeilenDichte() * kSpacingPerDensity;
    const double bulge = contour.GetMaxDistanceFromLine(ca.m_Punkt, cn.m_Punkt, first, second,
                                                        nullptr);
    const double gap = (ca.m_Punkt - cn.m_Punkt).GetLength();
    if (!(kFlatBulgeSpacings * spacing > bulge || gap < kCloseGapSpacings * spacing)) {
        return false;
    }
    if (!n->m_pPending) {
        n->SavePendingCorner(d);
    }
    n->m_fPosition[d] = a.m_fPosition[c];
    n->m_nSegment[d] = a.m_nSegment[c];
    n->m_fT[d] = a.m_fT[c];
    CHashElement& moved = *n->m_pCrossing[d];
    moved.m_fAbstand = ca.m_fAbstand;
    moved.m_nSegment = ca.m_nSegment;
    moved.m_fT = ca.m_fT;
    moved.m_Punkt = ca.m_Punkt;
    return true;
}
