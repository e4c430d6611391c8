#pragma once
// Lists of the typed arrays: contour lists (one CSFloatVectArray per
// contour), lists of contour lists, curve-position lists and the lists that
// older archives hold. They are archived as the plain object list (count, then
// every element with its class record), so their class names and schema 1
// are part of the stored files.
//
// A list's destructor never deletes its elements: the owner calls the list's
// delete-all operation first (DeleteAll, or RemoveAll(true)), or deletes the
// elements itself. A load that fails part way deletes what it had read.

#include "geometry/FloatRect.h"
#include "geometry/FloatVect.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/TypedArrays.h"
#include "geometry/TypedObList.h"

class CSFloatVectArrayList : public CTypedObList<CSFloatVectArray> {
    DECLARE_SERIAL(CSFloatVectArrayList)

public:
    explicit CSFloatVectArrayList(INT_PTR blockSize = 10) : CTypedObList(blockSize) {}

    using CTypedObList::GetAt;
    // The array at a 0-based index, or nullptr when there is none.
    CSFloatVectArray* GetAt(int index) const { return ElementAtIndex(index); }
    // The index of the first element that is `array`, or -1.
    int IndexOf(const CSFloatVectArray* array) const;
    // Takes the array at the index out of the list without deleting it;
    // nullptr when there is none.
    CSFloatVectArray* Detach(int index);

    // Deletes every array, from the tail, and empties the list.
    void DeleteAll();
    // Inserts a copy of every array of `other` (points and kinds only: the
    // copies are open and their orientation is not computed) in front of the
    // element at the index, keeping their order; an index at or past the end
    // appends them, a negative one inserts at the head. `other` may be this
    // list.
    void InsertCopy(int index, const CSFloatVectArrayList& other);
    // Deletes the destination's arrays, then gives it a full copy (points,
    // closed flag, orientation) of every array in order.
    void CopyTo(CSFloatVectArrayList& destination) const;

    // CSFloatVectArray::Transform on every array.
    void Transform(double sxPercent, double syPercent, double rotation, double slant,
                   const CFloatVect& origin);
    // The union of the arrays' bounding rectangles; all 0 for an empty list.
    CFloatRect GetBoundingRect() const;

    // Loading accepts the integer point lists (CSVectArray) of older archives
    // and converts them: the converted arrays are appended behind the ones
    // that were stored as float point lists, in their own order.
    void Serialize(CArchive& ar) override;

private:
    void ConvertIntegerPointLists(CListLoad& load);
};

class CSFloatVectArrayListList : public CTypedObList<CSFloatVectArrayList> {
    DECLARE_SERIAL(CSFloatVectArrayListList)

public:
    explicit CSFloatVectArrayListList(INT_PTR blockSize = 10) : CTypedObList(blockSize) {}

    // Deletes every list with its arrays, from the tail, and empties the list.
    void DeleteAll();
    // Inserts, in front of the element at the index (or at the end, as
    // CSFloatVectArrayList::InsertCopy), a new list per list of `other`
    // holding open copies of its arrays.
    void InsertCopy(int index, const CSFloatVectArrayListList& other);
    // Deletes the destination's lists, then gives it a full copy of every list.
    void CopyTo(CSFloatVectArrayListList& destination) const;
    // The running index of `array` over the arrays of all lists in order, or -1.
    int IndexOf(const CSFloatVectArray* array) const;

    void Serialize(CArchive& ar) override;
};

class CSPArrayList : public CTypedObList<CSPArray> {
    DECLARE_SERIAL(CSPArrayList)

public:
    explicit CSPArrayList(INT_PTR blockSize = 10) : CTypedObList(blockSize) {}

    using CObList::RemoveAll;
    // Empties the list; deleteArrays also deletes every array.
    void RemoveAll(bool deleteArrays);
    // As CSFloatVectArrayList::InsertCopy, with copies of the positions.
    void InsertCopy(int index, const CSPArrayList& other);

    using CTypedObList::GetAt;
    // The array at a 0-based index, or nullptr when there is none.
    CSPArray* GetAt(int index) const { return ElementAtIndex(index); }

    void Serialize(CArchive& ar) override;
};

// Held by older archives; its owner deletes the lists and their arrays.
class CSPArrayListList : public CTypedObList<CSPArrayList> {
    DECLARE_SERIAL(CSPArrayListList)

public:
    explicit CSPArrayListList(INT_PTR blockSize = 10) : CTypedObList(blockSize) {}

    void Serialize(CArchive& ar) override;
};

// Held by older archives; its owner deletes the arrays.
class CShortArrayList : public CTypedObList<CShortArray> {
    DECLARE_SERIAL(CShortArrayList)

public:
    explicit CShortArrayList(INT_PTR blockSize = 10) : CTypedObList(blockSize) {}

    void Serialize(CArchive& ar) override;
};

// Held by older archives; its owner deletes the arrays.
class CSVectArrayList : public CTypedObList<CSVectArray> {
    DECLARE_SERIAL(CSVectArrayList)

public:
    explicit CSVectArrayList(INT_PTR blockSize = 10) : CTypedObList(blockSize) {}

    void Serialize(CArchive& ar) override;
};
