/*
 * Moves, clones, searches and saves the design objects of an owning list. Transfers hand over
 * plain pointers, so an object belongs in one list at a time, and only DeleteAll frees what it
 * removes. The queries walk from the head and pass the question or edit on to the objects' own
 * methods; access by number counts from 1.
 */
#include "model/DataList.h"

#include <algorithm>
#include <memory>

IMPLEMENT_SERIAL(CDataList, CObList, 1)

void CDataList::DeleteAll() {
    // Each object leaves the list before it is deleted, so the list never holds a pointer to a
    // freed object.
    while (!IsEmpty()) {
        delete RemoveHead();
    }
}

void CDataList::InsertClones(int n, const CDataList* source) {
    InsertCopies(n, *source, [](const CDataObject& object) {
        return std::unique_ptr<CDataObject>(object.Clone());
    });
}

POSITION CDataList::InsertBeforeOrHead(POSITION position, CDataObject* object) {
    return position == nullptr ? AddHead(object) : InsertBefore(position, object);
}

POSITION CDataList::InsertListAfter(POSITION position, CDataList* source) {
    POSITION first = nullptr;
    // The position follows the last object inserted, which keeps the order: A and B moved behind X
    // give X, A, B. The source must be another list, because the loop ends only once it is empty.
    while (!source->IsEmpty()) {
        CDataObject* object = source->RemoveHead();
        position = position == nullptr ? AddTail(object) : InsertAfter(position, object);
        if (first == nullptr) {
            first = position;
        }
    }
    return first;
}

CRect CDataList::GetBoundingRect() const {
    CRect rect;
    // The flag keeps the initial (0, 0, 0, 0) out of the union: a single object at (10, 10, 20,
    // 20) gives just that rectangle, not one reaching to the origin.
    bool first = true;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const CRect r = GetNext(pos)->GetRect();
        if (first) {
            rect = r;
            first = false;
        } else {
            rect.left = std::min(rect.left, r.left);
            rect.top = std::min(rect.top, r.top);
            rect.right = std::max(rect.right, r.right);
            rect.bottom = std::max(rect.bottom, r.bottom);
        }
    }
    return rect;
}

BOOL CDataList::HasMittelLinienMarke() const {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        if (GetNext(pos)->HasMittelLinienMarke()) {
            return TRUE;
        }
    }
    return FALSE;
}

void CDataList::ClearMittelLinienMarken(CDatenBaustein* block) {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        GetNext(pos)->ClearMittelLinienMarken(block);
    }
}

BOOL CDataList::CleanupKonturen(CDatenBaustein* block, int flags, int minDistance, int value) {
    BOOL changed = FALSE;
    // There is no early exit: the remaining objects are cleaned too after one has reported a
    // change.
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        if (GetNext(pos)->CleanupKonturen(block, flags, minDistance, value)) {
            changed = TRUE;
        }
    }
    return changed;
}

CDataObject* CDataList::GetNextObject(const CDataObject* object) const {
    POSITION pos = Find(object);
    if (pos == nullptr) {
        return nullptr;
    }
    GetNext(pos);
    return pos == nullptr ? nullptr : GetAt(pos);
}

CDataObject* CDataList::GetPrevObject(const CDataObject* object) const {
    POSITION pos = Find(object);
    if (pos == nullptr) {
        return nullptr;
    }
    GetPrev(pos);
    return pos == nullptr ? nullptr : GetAt(pos);
}

CDataObject* CDataList::GetObjectAt(int n) const {
    return n < 1 ? nullptr : ElementAtIndex(n - 1);
}

int CDataList::GetObjectIndex(const CDataObject* object) const {
    int index = 1;
    for (POSITION pos = GetHeadPosition(); pos != nullptr; ++index) {
        if (GetNext(pos) == object) {
            return index;
        }
    }
    return 0;
}

void CDataList::Serialize(CArchive& ar) {
    SerializeTyped(ar, RUNTIME_CLASS(CDataObject), &CListLoad::DeleteObject);
}
