#include "platform/core/ObList.h"

#include "platform/core/Archive.h"
#include "platform/core/ArchiveCount.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)

void CObList::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD_PTR(GetCount()));
        for (POSITION pos = GetHeadPosition(); pos != nullptr;)
            ar << GetNext(pos);
        return;
    }
    const DWORD_PTR count = ar.ReadCount();
    // The shortest object reference is its 2-byte tag.
    EnsureCountFits(ar, count, 2);
    for (DWORD_PTR i = 0; i < count; ++i) {
        CObject* element = nullptr;
        ar >> element;
        AddTail(element);
    }
}
