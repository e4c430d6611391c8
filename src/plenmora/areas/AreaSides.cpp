// Whether a place on a contour's travel rail lies along the side of an area:
// a travel that would leave an area there would run along rows still to be
// stitched or already covered.

#include "geometry/Spline.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"

namespace {

bool HatPosition(const CAreaElement& area, int corner) {
    return area.GetCornerRailPos(corner).segment >= 0;
}

// A success on an area whose run is stitched already does not count: its
// side is no place to travel from.
bool ZaehltFuer(const CAreaElement& area) {
    return (area.m_nFlags & CAreaElement::RunDone) == 0;
}

// The side of corner k from its end to the other, in the direction the
// contour runs along the area: ordinals rise along the corner-1 side (from
// the first row to the last) and fall along the corner-0 side.
bool AufSeite(const CSpline& rail, const CSplinePos& pos, const CAreaElement& area, int k) {
    const int partner = EndCornerOf(k);
    if (!HatPosition(area, k) || !HatPosition(area, partner)) {
        return false;
    }
    const bool vorwaerts = k == 1 || k == 3;
    const CSplinePos& from = area.GetCornerRailPos(vorwaerts ? k : partner);
    const CSplinePos& to = area.GetCornerRailPos(vorwaerts ? partner : k);
    return rail.IsPosBetween(pos, from, to);
}

// An area whose far end does not go on (no positions there, or both far
// corners linked to the area itself) and whose row at corner k ends on one
// contour at both crossings: that contour turns round between the two
// crossings, from the corner-0 side to the corner-1 side at the first row
// and back at the last row.
bool AufZeilenStueck(const CSpline& rail, const CSplinePos& pos, const CAreaElement& area, int k) {
    const int fernA = EndCornerOf(k);
    const int fernB = fernA ^ 1;
    const bool ohneFernePositionen = !HatPosition(area, fernA) && !HatPosition(area, fernB);
    const bool fernAufSichSelbst =
        area.m_Links[fernA].m_pArea == &area && area.m_Links[fernB].m_pArea == &area;
    const int nachbar = SideCornerOf(k);
    if (!(ohneFernePositionen || fernAufSichSelbst) ||
        area.m_nContour[k] != area.m_nContour[nachbar] || !HatPosition(area, k) ||
        !HatPosition(area, nachbar)) {
        return false;
    }
    const bool ersteZeile = k < 2;
    const CSplinePos& from = area.GetCornerRailPos(ersteZeile ? 0 : 2);
    const CSplinePos& to = area.GetCornerRailPos(ersteZeile ? 1 : 3);
    return rail.IsPosBetween(pos, from, to);
}

}  // namespace

bool CAreaList::IstPosAnBereichsSeite(const CSplinePos& pos, const CCurveList& curves,
                                      const CAreaElement& area, int corner) const {
    if (corner < 0 || corner > 3) {
        return false;
    }
    // The first pass walks from the corner towards the area's other end and
    // on, the second from the other end through the corner and on.
    for (const int k : {corner, EndCornerOf(corner)}) {
        const uint32_t contour = area.m_nContour[k];
        const CCurveElement* curve = curves.FindByNr(int(contour), false);
        if (curve == nullptr || curve->m_pSecondRail == nullptr) {
            continue;
        }
        const CSpline& rail = *curve->m_pSecondRail;
        const int richtung = (k == 1 || k == 3) ? 1 : -1;
        const CAreaElement* vorher = nullptr;
        const CAreaElement* current = &area;
        for (int step = 0; step < int(GetCount()) && current != nullptr; ++step) {
            if (current->m_nContour[k] != contour) {
                break;
            }
            if (vorher != nullptr && HatPosition(*vorher, EndCornerOf(k)) &&
                HatPosition(*current, k) &&
                rail.IsPosBetweenDirected(pos, vorher->GetCornerRailPos(EndCornerOf(k)),
                                          current->GetCornerRailPos(k), richtung)) {
                if (ZaehltFuer(*vorher) || ZaehltFuer(*current)) {
                    return true;
                }
                break;
            }
            if (AufSeite(rail, pos, *current, k) || AufZeilenStueck(rail, pos, *current, k)) {
                if (ZaehltFuer(*current)) {
                    return true;
                }
                break;
            }
            if (!HatPosition(*current, EndCornerOf(k))) {
                break;
            }
            const CAreaElement* next = current->GetEndNeighbour(EndCornerOf(k));
            if (next == &area) {
                break;
            }
            vorher = current;
            current = next;
        }
    }
    return false;
}
