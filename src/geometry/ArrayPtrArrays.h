#pragma once
// Pointer arrays that hold their own copies of arrays: every array stored is
// a new copy of the one passed in. The destructor releases only the pointer
// storage; the owner calls DeleteAll first.

#include "geometry/SFloatVectArray.h"
#include "geometry/TypedArrays.h"
#include "platform/core/Array.h"

template <class T>
class CArrayCopyPtrArray : public CArray<T*, T*> {
public:
    // Stores a copy of `array` (its elements only) and returns its index.
    INT_PTR Add(const T& array);
    // Stores a copy of `array` at the index, growing the pointer array with
    // null slots first when needed. An array already stored there is not
    // deleted. Nothing happens for a negative index.
    void SetAtGrow(INT_PTR index, const T& array);
    // Deletes every array held and empties the pointer array.
    void DeleteAll();

    // The slot at the index; an index outside the array means slot 0. An
    // empty array has no slot 0: the reference then goes to a null slot
    // that belongs to no array.
    T*& GetAt(INT_PTR index);
    T* GetAt(INT_PTR index) const;
};

class CSVectArrayPtrArray : public CArrayCopyPtrArray<CSVectArray> {};
class CSFloatVectArrayPtrArray : public CArrayCopyPtrArray<CSFloatVectArray> {};
class CSPArrayPtrArray : public CArrayCopyPtrArray<CSPArray> {};

extern template class CArrayCopyPtrArray<CSVectArray>;
extern template class CArrayCopyPtrArray<CSFloatVectArray>;
extern template class CArrayCopyPtrArray<CSPArray>;
