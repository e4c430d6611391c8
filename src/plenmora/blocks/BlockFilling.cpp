// Filling one block: the area it begins with and the travel there, the fill
// directions, the visits of the area walk with the connections between them,
// and the way out towards the end point.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "geometry/Spline.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/areawalk/AreaVisit.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

// The row ring of one block, as large as the row placement looks ahead.
constexpr int kRingPlaetze = 10;

}  // namespace

void COutlineParameter::FuelleBlock(CAreaList& areas, CCurveList& curves,
                                    CCurvePosition* position, void* hookContext,
                                    FuellBlockHook hook) {
    // Such a fill makes only its underlays.
    if (m_FuellOptionByte != 0 && !HasAbschnittRecord()) {
        return;
    }
    const bool hasMacro = HasMakro();
    CAreaElement* first = nullptr;
    WaehleErstenBereich(areas, curves, *position, hasMacro, first);
    if (first == nullptr) {
        // The start contour has no area corner: nothing to walk from.
        return;
    }
    areas.SetzeRichtungen();
    areas.BuildVisits(*this, first, hasMacro);
    if (areas.m_Visits.IsEmpty()) {
        return;
    }
    if (!HasAbschnittRecord()) {
        areas.PlanOverlapRuns(uint16_t(m_OverlapAbs), double(m_RunMax));
    }
    if (hook != nullptr &&
        !hook(hookContext, 0, m_StartByte, &areas, this, m_ReferenzPunkt, m_BandZeile,
              m_ReferenzWert, GetRichtung())) {
        return;
    }

    CRasterZeilenRing ring(kRingPlaetze);
    bool chained = false;
    CAreaVisit* previous = nullptr;
    for (POSITION pos = areas.m_Visits.GetHeadPosition(); pos != nullptr;) {
        CAreaVisit& visit = *NextVisit(areas.m_Visits, pos);
        const bool connected = VerbindeBereiche(previous, visit, areas, curves, ring) != 0;
        if (visit.m_bPlaceholder == 0) {
            areas.StitchVisitRows(visit, connected, chained, previous, *this, ring);
        }
        if (!HasAbschnittRecord()) {
            chained = areas.RunChain(visit, *this, ring);
        }
        previous = &visit;
    }
    FlushZeilen(ring);

    const CAreaVisit& last = *VisitAt(areas.m_Visits, areas.m_Visits.GetTailPosition());
    const int corner = last.m_nEntryCorner;
    if (last.m_pArea == nullptr || corner < 0 || corner > 3) {
        return;
    }
    const uint32_t contour = last.m_pArea->m_nContour[corner];
    if (!hasMacro) {
        FahreZumEndpunkt(uint16_t(contour), areas.m_nReferenceRow, areas, last.m_pArea);
        return;
    }
    if ((m_MakroFlags & kMakroOhneReise) == 0) {
        FahreZumMakroEnde(curves, *position, contour);
    }
}

void COutlineParameter::FahreZumMakroEnde(CCurveList& curves, const CCurvePosition& position,
                                          uint32_t contour) {
    const CCurveElement* curve = curves.FindByNr(int(contour), true);
    if (curve == nullptr || curve->m_pFirstRail == nullptr) {
        return;
    }
    CSplinePos target;
    curve->m_pFirstRail->GetNearestPos(m_EndPunkt, &target.t, &target.segment);
    target.tag = int16_t(curve->m_nNr);
    int mode = 3;
    const CSplinePos from = position.GetSplinePos();
    const double d = CAreaList::CurveDistance(*curve, from, target, mode, true);
    if (d > kReiseSchwelle) {
        AddKonturStiche(curve->m_pFirstRail, from.segment, target.segment, from.t, target.t,
                        int16_t(mode), int16_t(m_RunMax), int16_t(m_RunMin), 0, nullptr, nullptr);
    }
}

void COutlineParameter::WaehleErstenBereich(CAreaList& areas, CCurveList& curves,
                                            const CCurvePosition& position, bool hasMacro,
                                            CAreaElement*& first) {
    first = nullptr;
    const CCurveElement* curve = curves.FindByNr(position.m_nCurve, true);
    if (curve == nullptr) {
        return;
    }
    const CSplinePos p = position.GetSplinePos();
    int nearestCorner = -1;
    const CAreaElement* nearest = areas.FindNearestCorner(*curve, p, nearestCorner);
    if (nearest == nullptr) {
        return;
    }

    // The area whose end row lies farthest from the start row: the block
    // then fills towards the start contour and ends near it.
    const int startRow = curve->m_nReferenceRow;
    double best = -1.0;
    for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
        CAreaElement* area = areas.GetNext(pos);
        bool onCurve = false;
        for (int c = 0; c < 4; ++c) {
            onCurve = onCurve || area->m_nContour[c] == curve->m_nNr;
        }
        if (!onCurve) {
            continue;
        }
        for (const int row : {area->m_nFirstRow, area->m_nLastRow}) {
            const double distance = std::fabs(double(row - startRow));
            if (distance > best) {
                best = distance;
                first = area;
            }
        }
    }
    if (first == nullptr) {
        first = areas.GetHead();
    }

    const int e = areas.GetStartCorner(*first);
    CSplinePos target = first->GetCornerCurvePos(e);
    target.tag = int16_t(curve->m_nNr);
    int mode = areas.IsSideReachable(*nearest, *first, nearestCorner);
    const double d = CAreaList::CurveDistance(*curve, p, target, mode, true);
    const CFloatVect w = curve->m_pFirstRail->GetPointAtPos(target);
    if (hasMacro) {
        return;
    }

    int32_t kind = 0;
    if (IsSprungStattReise()) {
        kind = kSprungStich;
    } else if (d > kReiseSchwelle &&
               !ErreicheEckeDurchZeile(areas, *curve, p, *first, e, w)) {
        AddKonturLaufMitAbstandGeprueft(curve->m_pSecondRail, curve->MapToSecondRail(p),
                                        curve->MapToSecondRail(target), int16_t(mode), true,
                                        CFloatVect(GetLastStich()), true, w, true, true);
    }

    if (HasAbschnittRecord()) {
        return;
    }
    if (IsRandArtEinfach() && (w - CFloatVect(GetLastStich())).GetLength() < GetMinStichlaenge()) {
        RemoveLastStich();
    }
    AddStich(w, kind, false);
}

bool COutlineParameter::NadelBeiKonturPos(const CCurveList& curves, const CSplinePos& pos) const {
    const CCurveElement* curve = curves.FindByNr(pos.tag, false);
    if (curve == nullptr || curve->m_pFirstRail == nullptr || pos.segment < 0 ||
        GetStichAnzahl() == 0) {
        return true;
    }
    const double longest = std::max({double(m_Stichlaenge), double(m_RunMax), double(m_RunAbst)});
    return (curve->m_pFirstRail->GetPointAtPos(pos) - CFloatVect(GetLastStich())).GetLength() <=
           longest;
}

bool COutlineParameter::ErreicheEckeDurchZeile(CAreaList& areas, const CCurveElement& curve,
                                               const CSplinePos& p, CAreaElement& first,
                                               int corner, const CFloatVect& w) {
    // Only an area whose start row ends in itself (a row closing round a
    // contour piece) can be reached along that row.
    if (first.m_Links[corner].m_nId != first.m_nId || m_StartAmStartpunkt == 0) {
        return false;
    }
    const bool firstRow = corner < 2;
    const CSplinePos a = first.GetCornerCurvePos(firstRow ? 0 : 2);
    const CSplinePos b = first.GetCornerCurvePos(firstRow ? 1 : 3);
    if (!curve.m_pFirstRail->IsPosBetweenDirected(p, a, b, 1)) {
        return false;
    }
    areas.TravelTo(w, first, firstRow ? first.m_nInitialFirstRow : first.m_nInitialLastRow,
                   !firstRow, *this, nullptr);
    return true;
}

uint8_t COutlineParameter::VerbindeBereiche(CAreaVisit* previous, CAreaVisit& next,
                                            CAreaList& areas, CCurveList& curves,
                                            CRasterZeilenRing& ring) {
    if (previous == nullptr || next.m_bNoConnection != 0 || previous->m_pArea == nullptr ||
        next.m_pArea == nullptr || previous->m_nEntryCorner < 0 ||
        previous->m_nEntryCorner > 3) {
        return 0;
    }
    CAreaElement& a = *previous->m_pArea;
    const int k = previous->m_nEntryCorner;
    CAreaElement& b = *next.m_pArea;
    const int e = areas.GetStartCorner(b);
    const CAreaLink& link = a.m_Links[k];

    // A travel is needed unless the link at k leads into b where b begins.
    bool travel = link.m_nId != b.m_nId;
    if (((link.m_nCorner ^ e) & 2) != 0 && b.m_nRowCount > 1) {
        travel = true;
    }
    const bool sideLink = link.m_nCorner == (k ^ 1);
    if (sideLink ? ((k ^ e) == 3 || k == e) : (((k ^ e) & 2) == 0 && k != e)) {
        travel = true;
    }
    if (HasAbschnittRecord() && !travel) {
        travel = !CAreaList::IsDirectContinuation(previous, next);
    }
    const bool macro = HasMakro();
    if (macro && (m_MakroFlags & kMakroOhneReise) != 0) {
        travel = false;
    }

    bool connected = false;
    if (a.GetSideNeighbour(k) != nullptr) {
        FlushZeilen(ring);
        if (!previous->IsPartnerChain()) {
            connected =
                areas.ConnectAcrossGap(*this, *previous, &b, travel || next.m_bPlaceholder != 0);
            // Side neighbours whose gap could be neither closed nor travelled
            // round lie apart (a hole side along the row, the two ends of a
            // notch): the needle travels along the contour between them
            // rather than stepping straight across the gap.
            if (!connected && !HasAbschnittRecord() &&
                !(macro && (m_MakroFlags & kMakroOhneReise) != 0)) {
                travel = true;
            }
        }
    }
    if (!travel || (macro && (m_MakroFlags & kMakroReiseUeberKontur) == 0)) {
        return connected ? 1 : 0;
    }

    FlushZeilen(ring);
    // A travel round the gap left the needle at the side neighbour's corner
    // (the visit's position is that corner's): the contour travel leaves
    // from there. From the corner it left, the travel would run back across
    // the gap and return along the contour.
    CAreaElement* exitArea = &a;
    int exitCorner = k;
    if (connected && previous->m_pCurrentArea != nullptr &&
        previous->m_pCurrentArea == a.GetSideNeighbour(k) && previous->m_nExitCorner == (k ^ 1)) {
        exitArea = previous->m_pCurrentArea;
        exitCorner = previous->m_nExitCorner;
    }
    const uint32_t n = exitArea->m_nContour[exitCorner];
    // The visit's position is where its latest row starts; only on the
    // exit contour is it where the travel leaves. Where that row starts on
    // the exit contour too (an area between two sides of one contour), the
    // needle is at the exit corner, the row's other end: the travel left
    // from the row's start, one sewn stitch back across the area.
    CSplinePos from = previous->m_EntryPos;
    if (from.segment < 0 || uint32_t(uint16_t(from.tag)) != n ||
        !NadelBeiKonturPos(curves, from)) {
        CSplinePos corner = exitArea->GetCornerCurvePos(exitCorner);
        corner.tag = int16_t(n);
        if (from.segment < 0 || uint32_t(uint16_t(from.tag)) != n ||
            NadelBeiKonturPos(curves, corner)) {
            from = corner;
        }
    }
    int u = e;
    if (b.m_nContour[e] != n && b.m_nContour[e ^ 1] == n) {
        u = e ^ 1;
    }
    CSplinePos to = b.GetCornerCurvePos(u);
    to.tag = int16_t(b.m_nContour[u]);

    if (IsSprungStattReise()) {
        const CCurveElement* curve = curves.FindByNr(int(b.m_nContour[e]), true);
        if (curve != nullptr && curve->m_pFirstRail != nullptr) {
            AddStich(curve->m_pFirstRail->GetPointAtPos(b.GetCornerCurvePos(e)), kSprungStich,
                     false);
        }
        return connected ? 1 : 0;
    }
    VerbindeUeberKontur(from, to, exitArea, exitCorner, &b, u, previous->m_nStartRow, curves,
                        areas);
    if (u != e) {
        AddGeradenLauf(b.GetCornerPoint(u), b.GetCornerPoint(e), false, nullptr, true);
    }
    m_ZugVersatz = 0.0;
    return 1;
}
