#pragma once
// The class library's array of untyped pointers; it never owns its elements.
// Not serialisable.

#include "platform/core/Array.h"

class CPtrArray : public CArray<void*, void*> {
    DECLARE_DYNAMIC(CPtrArray)
};
