// The check of a block's start contour: its ring of areas must close, and so
// must the rings along the other contours of its group.

#include "plenmora/parameters/OutlineParameter.h"

bool COutlineParameter::PruefeStartKontur(CAreaList& areas, const CCurveElement& curve) {
    CTypedObList<CCurveElement> group;
    GetKurvenGruppe(curve.m_nNr, group);
    return MarkiereStartRing(areas, group);
}

bool COutlineParameter::MarkiereStartRing(CAreaList& areas,
                                          const CTypedObList<CCurveElement>& group) {
    for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
        areas.GetNext(pos)->SetDirection(0);
    }
    if (group.IsEmpty()) {
        return false;
    }
    const CCurveElement* fill = group.GetHead();
    const CAreaElement* start = areas.FindById(fill->m_nSectionStartArea);
    const int corner = fill->m_nSectionStartCorner;
    // The ring runs along the contour at the fill curve's start corner.
    const CCurveElement* ring = group.GetTail();
    if (start != nullptr && corner >= 0 && corner < 4) {
        for (POSITION pos = group.GetHeadPosition(); pos != nullptr;) {
            const CCurveElement* curve = group.GetNext(pos);
            if (curve->m_nNr == start->m_nContour[corner]) {
                ring = curve;
                break;
            }
        }
    }
    if (!areas.LaufeUmStartKontur(*ring)) {
        return false;
    }
    CTypedObList<CCurveElement> others;
    for (POSITION pos = group.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = group.GetNext(pos);
        if (curve != ring) {
            others.AddTail(curve);
        }
    }
    return areas.CheckContourRings(others);
}
