/*
 * Compares a stored contour point with another and keeps its index in step as points come and go;
 * contours are told apart by address, so an equal copy does not match.
 */
#include "model/outline/konturen/PunktPos.h"

#include "geometry/SFloatVectArray.h"

bool CPunktPos::Matches(const CSFloatVectArray* kontur, int index) const {
    if (kontur != m_pKontur || kontur == nullptr) {
        return false;
    }
    if (index == m_nIndex) {
        return true;
    }
    // Point 0 and the last point of a contour closed by a repeated point are
    // one point.
    if (!kontur->IsFirstEqualLast()) {
        return false;
    }
    const int letzter = kontur->GetSize() - 1;
    return (index == 0 && m_nIndex == letzter) || (index == letzter && m_nIndex == 0);
}

void CPunktPos::ShiftOnDelete(const CSFloatVectArray* kontur, int i) {
    if (kontur == m_pKontur && m_nIndex >= i) {
        --m_nIndex;
    }
}

void CPunktPos::ShiftOnInsert(const CSFloatVectArray* kontur, int i) {
    // An insertion at 3 turns index 3 into 4, because the point stored there moves up.
    if (kontur == m_pKontur && m_nIndex >= i) {
        ++m_nIndex;
    }
}

int CPunktPosArray::Add(const CPunktPos& punkt) {
    m_Punkte.push_back(punkt);
    return GetSize() - 1;
}
