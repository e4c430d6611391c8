#include "platform/core/StringList.h"

#include "platform/core/Archive.h"
#include "platform/core/ArchiveCount.h"

IMPLEMENT_SERIAL(CStringList, CObject, 0)

void CStringList::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD_PTR(GetCount()));
        for (POSITION pos = GetHeadPosition(); pos != nullptr;)
            ar << GetNext(pos);
        return;
    }
    const DWORD_PTR count = ar.ReadCount();
    // The shortest stored string is its 1-byte length.
    EnsureCountFits(ar, count, 1);
    for (DWORD_PTR i = 0; i < count; ++i) {
        CString text;
        ar >> text;
        AddTail(text);
    }
}
