#include "plenmora/curves/CurveList.h"

IMPLEMENT_DYNAMIC(CCurveList, CObList)

CCurveList::~CCurveList() {
    DeleteAll();
}

void CCurveList::DeleteAll() {
    while (!IsEmpty()) {
        delete RemoveTail();
    }
}

CCurveElement* CCurveList::FindByNr(int nr, bool lastWhenMissing) const {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CCurveElement* element = GetNext(pos);
        if (element != nullptr && int(element->m_nNr) == nr) {
            return element;
        }
    }
    return lastWhenMissing ? GetTail() : nullptr;
}

void CCurveList::ResetBesucht(bool erledigt) {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CCurveElement* e = GetNext(pos);
        e->m_bBesucht = 0;
        if (erledigt) {
            e->m_nErledigt = 0;
        }
    }
}
