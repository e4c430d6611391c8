#pragma once
// The class library's list of strings, held by value.

#include "platform/core/NodeList.h"
#include "platform/core/String.h"

class CStringList : public CNodeList<CString, const CString&> {
    DECLARE_SERIAL(CStringList)

public:
    explicit CStringList(INT_PTR blockSize = 10) : CNodeList(blockSize) {}

    // The count, then every string in the archive's string form. Loading
    // appends the strings read to the tail.
    void Serialize(CArchive& ar) override;
};
