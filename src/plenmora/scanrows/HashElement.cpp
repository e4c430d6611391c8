/*
 * Exchanges the position data of two crossings, gives access to the two ends of a span, and
 * deletes the pairs a list owns.
 */
#include "plenmora/scanrows/HashElement.h"

#include <utility>

IMPLEMENT_DYNAMIC(CHashElement, CObject)

// ---- CHashElement ----

void CHashElement::Tausche(CHashElement& other) {
    std::swap(m_nWert, other.m_nWert);
    std::swap(m_fAbstand, other.m_fAbstand);
    std::swap(m_fT, other.m_fT);
    std::swap(m_nSegment, other.m_nSegment);
    std::swap(m_Punkt, other.m_Punkt);
}

// ---- CHashPaar ----

CHashElement* CHashPaar::GetErstes() const {
    if (IsEmpty()) {
        static CHashElement empty;
        return &empty;
    }
    return GetAt(0);
}

// Its empty crossing is a different object from the one GetErstes returns, so the two ends of an
// empty pair do not compare equal.
CHashElement* CHashPaar::GetLetztes() const {
    if (IsEmpty()) {
        static CHashElement empty;
        return &empty;
    }
    return GetAt(GetUpperBound());
}

CHashPaarList::~CHashPaarList() {
    DeleteAll();
}

void CHashPaarList::DeleteAll() {
    while (!IsEmpty()) {
        delete RemoveTail();
    }
}
