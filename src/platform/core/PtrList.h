#pragma once
// The class library's list of untyped pointers; it never owns its elements.
// Not serialisable.

#include "platform/core/NodeList.h"

class CPtrList : public CNodeList<void*, void*> {
    DECLARE_DYNAMIC(CPtrList)

public:
    explicit CPtrList(INT_PTR blockSize = 10) : CNodeList(blockSize) {}
};
