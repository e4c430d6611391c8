// Joining two side-by-side areas across a narrow gap: where the contour
// between their corner crossings barely leaves the row, the two corners are
// made one, so that the rows run on without a travel round the gap; where it
// does leave, the fill travels round it along a row of the area beyond.

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/GeoConstants.h"
#include "geometry/Spline.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/areawalk/AreaVisit.h"
#include "plenmora/areawalk/RowSpans.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/FlaechenParameter.h"

namespace {

using namespace areawalk;

// Row spacing per unit of the density value.
constexpr double kSpacingPerDensity = 0.005;
// A gap whose crossings lie closer than this many row spacings is closed.
constexpr double kCloseGapSpacings = 1.5;
// A contour that bulges less than this many row spacings from the row
// between the two crossings does not separate them.
constexpr double kFlatBulgeSpacings = 0.6;
// IntersectLine's mode for every hit of the infinite line.
constexpr int kEveryHit = 0;
// A curved row's bulge is sampled at this many steps between the crossings.
constexpr int kBulgeSteps = 10;

int CornerRow(const CAreaElement& area, int corner) {
    return corner < 2 ? area.m_nFirstRow : area.m_nLastRow;
}

// The row spacing where the row lies: on a curved row between two
// stitch-direction lines of their own densities, the blend of the two.
double LocalSpacing(const CFlaechenParameter& parameter, const CHashZeile& row) {
    if (row.GetKurve() == nullptr) {
        return parameter.GetZeilenDichte() * kSpacingPerDensity;
    }
    int16_t first = 0;
    int16_t line = 0;
    row.GetLinienIndex(first, line);
    const double f = double(row.GetFraction());
    return ((1.0 - f) * parameter.GetDichte(line - 1) + f * parameter.GetDichte(line)) *
           kSpacingPerDensity;
}

// How far the contour section from..to leaves the row between the two
// crossings: on a straight row its largest distance from the row line, on a
// curved row the largest distance of evenly spaced row points from it.
double Bulge(const CSpline& contour, const CSplinePos& from, const CSplinePos& to,
             const CHashZeile& row, const CHashElement& ca, const CHashElement& cn) {
    if (row.GetKurve() == nullptr) {
        return contour.GetMaxDistanceFromLine(ca.m_Punkt, cn.m_Punkt, from, to, nullptr);
    }
    const CFloatVect direction = RowDirection(ca, cn);
    const double step = (double(cn.m_fAbstand) - double(ca.m_fAbstand)) / kBulgeSteps;
    double largest = 0.0;
    for (int i = 0; i <= kBulgeSteps; ++i) {
        const CFloatVect p = row.GetPunktBeiAbstand(double(ca.m_fAbstand) + i * step, direction);
        double t = 0.0;
        int16_t segment = -1;
        const double d = contour.GetNearestPosBetween(p, &t, &segment, from.segment, to.segment,
                                                      from.t, to.t);
        largest = std::max(largest, d);
    }
    return largest;
}

}  // namespace

bool CAreaList::NearestRowCrossingPos(const CFlaechenParameter& parameter,
                                      const CCurveElement& curve, const CSplinePos& pos,
                                      const CHashZeile& row, CSplinePos& out) const {
    if (parameter.GetRunAbstand() == 0.0) {
        out = pos;
        return true;
    }
    out = kOffContour;
    const CHashElement* first = row.GetFirstElement();
    const CHashElement* last = row.GetLastElement();
    if (first == nullptr || last == nullptr || curve.m_pFirstRail == nullptr ||
        curve.m_pSecondRail == nullptr) {
        return false;
    }
    const CFloatVect direction = RowDirection(*first, *last);
    const CFloatVect point = curve.m_pFirstRail->GetPointAtPos(pos);
    const CFloatVect tangent = curve.m_pFirstRail->GetTangentAtPos(pos);
    // Of the row's hits with a rail that lie behind the position along the
    // contour, the nearest one.
    const auto nearestBehind = [&](const CSpline& rail, CSplinePos* at) {
        CXSplineLineArray hits;
        if (row.GetKurve() != nullptr) {
            row.Schneide(rail, direction, hits);
        } else {
            rail.IntersectLine(CFloatLine(first->m_Punkt, last->m_Punkt), kEveryHit, hits, 0,
                               -1);
        }
        double best = kFarAway;
        for (int i = 0; i < hits.GetSize(); ++i) {
            const CXSplineLine& hit = hits.ElementAt(i);
            if ((hit.point - point).Dot(tangent) >= 0.0) {
                continue;
            }
            const double d = (hit.point - point).GetLength();
            if (d < best) {
                best = d;
                if (at != nullptr) {
                    *at = CSplinePos(hit.t, hit.segment, pos.tag);
                }
            }
        }
        return best;
    };
    const double onRail = nearestBehind(*curve.m_pSecondRail, &out);
    // A curved row that meets the drawn contour first would carry the
    // position across it.
    if (out.segment >= 0 && row.GetKurve() != nullptr &&
        nearestBehind(*curve.m_pFirstRail, nullptr) < onRail) {
        out = kOffContour;
    }
    return out.segment >= 0;
}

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
        CornerRow(a, c) != CornerRow(*n, d) || m_pCurves == nullptr || m_pRows == nullptr) {
        return false;
    }
    const CHashZeile* row = IndexedRow(CornerRow(a, c));
    const CCurveElement* curve = m_pCurves->FindByNr(int(a.m_nContour[c]), false);
    if (row == nullptr || curve == nullptr || curve->m_pFirstRail == nullptr) {
        return false;
    }
    if (!skipMerge && MergeAcrossGap(parameter, *row, *curve, a, c, *n)) {
        return true;
    }
    return !parameter.IsRandArtEinfach() && TravelAroundGap(parameter, visit, *n);
}

bool CAreaList::MergeAcrossGap(const CFlaechenParameter& parameter, const CHashZeile& row,
                               const CCurveElement& curve, CAreaElement& a, int c,
                               CAreaElement& n) {
    const int d = c ^ 1;
    const CHashElement& ca = *a.m_pCrossing[c];
    const CHashElement& cn = *n.m_pCrossing[d];
    CSplinePos first = ca.GetContourPos();
    CSplinePos second = cn.GetContourPos();
    const CSpline& contour = *curve.m_pFirstRail;
    // The contour section between the crossings is the shorter way round.
    if (contour.GetDistanceBetweenPos(first, second, 1) >
        contour.GetDistanceBetweenPos(second, first, 1)) {
        std::swap(first, second);
    }
    const double spacing = LocalSpacing(parameter, row);
    const double bulge = Bulge(contour, first, second, row, ca, cn);
    const double gap = (ca.m_Punkt - cn.m_Punkt).GetLength();
    if (!(kFlatBulgeSpacings * spacing > bulge || gap < kCloseGapSpacings * spacing)) {
        return false;
    }
    // The joined row runs straight across the contour section between the
    // crossings, outside the area, with its needle positions in the gap: a
    // row that barely touches a hole would cut up to 0.6 row spacings (0.15
    // mm at 0.25 mm rows) into it. It lies no deeper outside than the bulge,
    // nor than half the gap. A gap the row does cut into is left to the
    // travel, which crosses a shallow one in one stitch.
    if (std::min(bulge, 0.5 * gap) > kMaxZeilenSchnitt) {
        return false;
    }
    if (!n.m_pPending) {
        n.SavePendingCorner(d);
    }
    n.m_fPosition[d] = a.m_fPosition[c];
    n.m_nSegment[d] = a.m_nSegment[c];
    n.m_fT[d] = a.m_fT[c];
    CHashElement& moved = *n.m_pCrossing[d];
    moved.m_fAbstand = ca.m_fAbstand;
    moved.m_nSegment = ca.m_nSegment;
    moved.m_fT = ca.m_fT;
    moved.m_Punkt = ca.m_Punkt;
    return true;
}

namespace {

// A point this near a hole's curve counts as on its rim.
constexpr double kAmLochrand = 0.5;

// Whether the straight step from a to b, both on the rim of the hole curve,
// cuts across the rim piece between them deeper into the hole than a
// stitch across a gap may.
bool CutsIntoHole(const CCurveElement& curve, const CFloatVect& a, const CFloatVect& b) {
    if (!curve.IsHole() || curve.m_pFirstRail == nullptr ||
        curve.m_pFirstRail->GetSegmentCount() == 0) {
        return false;
    }
    const CSpline& rim = *curve.m_pFirstRail;
    double ta = 0.0;
    double tb = 0.0;
    int16_t sa = -1;
    int16_t sb = -1;
    if (rim.GetNearestPos(a, &ta, &sa) > kAmLochrand ||
        rim.GetNearestPos(b, &tb, &sb) > kAmLochrand || sa < 0 || sb < 0) {
        return false;
    }
    return CAreaList::CutBeyondContour(rim, CSplinePos(ta, sa), CSplinePos(tb, sb), a, b) >
           CAreaList::kMaxAussenSchnitt;
}

}  // namespace

bool CAreaList::TravelAroundGap(CFlaechenParameter& parameter, CAreaVisit& visit,
                                CAreaElement& n) {
    CAreaElement& a = *visit.m_pArea;
    const int c = visit.m_nEntryCorner;
    const int d = c ^ 1;
    // The area that spans both corners on the row beyond the pair's end row:
    // the gap does not reach through it.
    CAreaElement* h = nullptr;
    int cornerA = 0;
    int cornerB = 0;
    if (!FindBridgeArea(a, c, n, d, h, cornerA, cornerB)) {
        return false;
    }
    const int hRow = c < 2 ? a.m_nInitialFirstRow - 1 : a.m_nInitialLastRow + 1;
    const CHashZeile* row = IndexedRow(hRow);
    const CCurveElement* curveA = m_pCurves->FindByNr(int(a.m_nContour[c]), false);
    const CCurveElement* curveN = m_pCurves->FindByNr(int(n.m_nContour[d]), false);
    if (row == nullptr || curveA == nullptr || curveN == nullptr) {
        return false;
    }
    // Both corners must reach that row along their contour.
    CSplinePos onRowA;
    CSplinePos onRowN;
    if (!NearestRowCrossingPos(parameter, *curveA, a.m_pCrossing[c]->GetContourPos(), *row,
                               onRowA) ||
        !NearestRowCrossingPos(parameter, *curveN, n.m_pCrossing[d]->GetContourPos(), *row,
                               onRowN)) {
        return false;
    }
    const CFloatVect target = n.GetCornerPoint(d);
    // The travel steps from A's corner onto the row beyond and back down to
    // N's corner. Where both corners sit on a hole the rows only just touch,
    // such a step slants across the hole's rim, into it: the gap is then
    // not travelled round here.
    CSFloatVectArray way;
    TravelTo(target, *h, hRow, visit.IsDownwards(), parameter, &way);
    way.Add(CSFloatVect(target, 0));
    const CSFloatVect last = parameter.GetLastStich();
    CFloatVect from(last.x, last.y);
    for (int i = 0; i < way.GetSize(); ++i) {
        const CFloatVect to(way.GetAt(i).x, way.GetAt(i).y);
        if (parameter.KreuztFuellKontur(from, to, -1, -1) || CutsIntoHole(*curveA, from, to) ||
            CutsIntoHole(*curveN, from, to)) {
            return false;
        }
        from = to;
    }
    for (int i = 0; i < way.GetSize(); ++i) {
        parameter.AddStich(CFloatVect(way.GetAt(i).x, way.GetAt(i).y), 0, false);
    }
    visit.m_pCurrentArea = &n;
    visit.m_nExitCorner = d;
    visit.m_EntryPos = n.GetCornerCurvePos(d);
    visit.m_EntryPos.tag = int16_t(n.m_nContour[d]);
    visit.m_nStartRow = CornerRow(n, d);
    a.m_nFlags |= CAreaElement::CornerConnected;
    return true;
}
