#pragma once
// The curve list, which owns its curves, and the curve pointer array, which
// only refers to curves owned elsewhere.

#include "geometry/Spline.h"
#include "geometry/TypedObList.h"
#include "platform/core/PtrArray.h"

// Curves have no serialisation, so neither has the list: it knows its class
// but cannot be created from an archive, and only an empty list can be
// stored or loaded.
class CSplineList : public CTypedObList<CSpline> {
    DECLARE_DYNAMIC(CSplineList)

public:
    explicit CSplineList(INT_PTR blockSize = 10) : CTypedObList(blockSize) {}
    // Deletes every curve.
    ~CSplineList() override;

    using CObList::RemoveAll;
    // Empties the list from the tail; deleteCurves also deletes each curve.
    void RemoveAll(bool deleteCurves);

    using CTypedObList::GetAt;
    // The curve at a 0-based index, or nullptr when there is none.
    CSpline* GetAt(int index) const { return ElementAtIndex(index); }

    // Loading a stored element raises CArchiveException::badClass: no stored
    // object is a curve.
    void Serialize(CArchive& ar) override;
};

// Serialisable by class name, but Serialize transfers nothing: the curves
// belong to someone else and are not part of the record.
class CSplineArray : public CPtrArray {
    DECLARE_SERIAL(CSplineArray)

public:
    CSplineArray() = default;

    // Indices must lie inside the array.
    CSpline* GetAt(INT_PTR index) const { return static_cast<CSpline*>(CPtrArray::GetAt(index)); }
    void SetAt(INT_PTR index, CSpline* curve) { CPtrArray::SetAt(index, curve); }
    // Grows the array to index + 1 with null pointers first when needed.
    void SetAtGrow(INT_PTR index, CSpline* curve) { CPtrArray::SetAtGrow(index, curve); }

    void Serialize(CArchive& ar) override;
};
