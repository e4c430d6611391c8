#pragma once
// The archive form the node lists share (internal to their sources): the
// count, then every element in its own archive form. Loading appends the
// elements read to the tail.

#include "platform/core/Archive.h"
#include "platform/core/ArchiveCount.h"
#include "platform/core/NodeList.h"

// `minBytesEach` is the shortest stored form of one element, against which a
// loaded count is checked before anything is added.
template <class TYPE, class ARG_TYPE>
void SerializeNodeListElements(CNodeList<TYPE, ARG_TYPE>& list, CArchive& ar,
                               ULONGLONG minBytesEach) {
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD_PTR(list.GetCount()));
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
            ar << list.GetNext(pos);
        return;
    }
    const DWORD_PTR count = ar.ReadCount();
    EnsureCountFits(ar, count, minBytesEach);
    for (DWORD_PTR i = 0; i < count; ++i) {
        TYPE element{};
        ar >> element;
        list.AddTail(element);
    }
}
