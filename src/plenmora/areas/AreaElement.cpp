/*
 * Maintains the corner data of an area: its links, its places on the curves and the crossings
 * there. A corner can be saved from its crossing into a single pending record and later written
 * back to both the area and the crossing, which keeps the two in step. Curve positions are refined
 * by a search stored with the corner.
 */
#include "plenmora/areas/AreaElement.h"

#include "plenmora/scanrows/HashElement.h"

IMPLEMENT_DYNAMIC(CAreaElement, CObject)

void CAreaElement::SetLink(int corner, CAreaElement* area, int touchingCorner) {
    // Sets this side only; the area at the other end needs its own call.
    m_Links[corner].m_pArea = area;
    m_Links[corner].m_nId = area != nullptr ? area->m_nId : -1;
    m_Links[corner].m_nCorner = touchingCorner;
}

CSplinePos CAreaElement::GetCornerCurvePos(int corner) const {
    return CSplinePos(m_fT[corner], m_nSegment[corner], 0);
}

void CAreaElement::SucheCornerRailPos(int corner) const {
    CCornerRailQuery& query = m_RailQuery[corner];
    const CCornerRailQuery::Search search = query.m_pSearch;
    // Cleared before the call, so the search runs once even if it finds nothing.
    query.m_pSearch = nullptr;
    CSplinePos found;
    if (search(query, found)) {
        // The refined position keeps the old tag.
        found.tag = m_CurvePos[corner].tag;
        m_CurvePos[corner] = found;
    }
}

CFloatVect CAreaElement::GetCornerPoint(int corner) const {
    return m_pCrossing[corner] != nullptr ? m_pCrossing[corner]->m_Punkt : CFloatVect();
}

void CAreaElement::SavePendingCorner(int corner) {
    const CHashElement* crossing = m_pCrossing[corner];
    if (crossing == nullptr) {
        return;
    }
    // Replaces any corner saved earlier.
    m_pPending = std::make_unique<CPendingCorner>();
    m_pPending->m_nCorner = corner;
    m_pPending->m_fPosition = crossing->m_fAbstand;
    m_pPending->m_dT = crossing->m_fT;
    m_pPending->m_nSegment = crossing->m_nSegment;
    m_pPending->m_Point = crossing->m_Punkt;
}

void CAreaElement::ApplyPendingCorner() {
    if (!m_pPending) {
        return;
    }
    const CPendingCorner& pending = *m_pPending;
    const int corner = pending.m_nCorner;
    m_fPosition[corner] = pending.m_fPosition;
    m_nSegment[corner] = pending.m_nSegment;
    m_fT[corner] = float(pending.m_dT);
    if (CHashElement* crossing = m_pCrossing[corner]) {
        crossing->m_fAbstand = pending.m_fPosition;
        crossing->m_nSegment = pending.m_nSegment;
        crossing->m_fT = float(pending.m_dT);
        crossing->m_Punkt = pending.m_Point;
    }
    m_pPending.reset();
}
