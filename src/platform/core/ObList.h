#pragma once
// The class library's list of object pointers. The list never owns its
// elements: neither RemoveAll nor the destructor deletes them; their owner
// (usually a derived list's delete-all operation) does.

#include "platform/core/NodeList.h"

class CObList : public CNodeList<CObject*, CObject*> {
    DECLARE_SERIAL(CObList)

public:
    explicit CObList(INT_PTR blockSize = 10) : CNodeList(blockSize) {}

    // The count, then every element as an object reference (class record on a
    // class's first use, back-reference for an object written before).
    // Loading appends the elements read to the tail.
    void Serialize(CArchive& ar) override;
};
