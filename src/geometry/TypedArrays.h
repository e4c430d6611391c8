#pragma once
// The typed arrays of numbers, vectors, curve positions and intersection
// records. Each is a run-time class of its own (schema 1) so that lists of
// them can be archived by class name; each offers the members of the shared
// accessor family that its users need.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/SFloatVect.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedBasisArray.h"

class CFloatArray : public CTypedBasisArray<float, CZeroOutside<float>> {
    DECLARE_SERIAL(CFloatArray)

public:
    CFloatArray() = default;

    using CTypedBasisArray::AppendForOverwrite;
    using CTypedBasisArray::ElementAt;
    using CTypedBasisArray::GetAt;
    using CTypedBasisArray::InsertAt;
    using CTypedBasisArray::SetAt;
    using CTypedBasisArray::SetAtGrow;
};

class CFloatVectArray : public CTypedBasisArray<CFloatVect, CZeroOutside<CFloatVect>> {
    DECLARE_SERIAL(CFloatVectArray)

public:
    CFloatVectArray() = default;

    using CTypedBasisArray::Add;
    using CTypedBasisArray::ElementAt;
    using CTypedBasisArray::GetAt;
    using CTypedBasisArray::GetLast;
    using CTypedBasisArray::InsertAt;
    using CTypedBasisArray::operator[];
    using CTypedBasisArray::SetAt;
    using CTypedBasisArray::SetAtGrow;

    // Converts records of 4-byte integer vectors to float vectors.
    void Serialize(CArchive& ar) override;
};

// Stored and archived; no code reads or writes its elements.
class CCurveLinkArray : public CTypedBasisArray<CCurveLink, CZeroOutside<CCurveLink>> {
    DECLARE_SERIAL(CCurveLinkArray)

public:
    CCurveLinkArray() = default;
};

class CSPArray : public CTypedBasisArray<CSplinePos, CZeroOutside<CSplinePos>> {
    DECLARE_SERIAL(CSPArray)

public:
    CSPArray() = default;

    using CTypedBasisArray::Add;
    using CTypedBasisArray::ElementAt;
    using CTypedBasisArray::GetAt;
    using CTypedBasisArray::InsertArrayAt;
    using CTypedBasisArray::InsertAt;
    using CTypedBasisArray::operator[];
    using CTypedBasisArray::SetAt;
    using CTypedBasisArray::SetAtGrow;
};

class CIntArray : public CTypedBasisArray<int32_t, CZeroOutside<int32_t>> {
    DECLARE_SERIAL(CIntArray)

public:
    CIntArray() = default;

    using CTypedBasisArray::Add;
    using CTypedBasisArray::Append;
    using CTypedBasisArray::Contains;
    using CTypedBasisArray::CopyTo;
    using CTypedBasisArray::ElementAt;
    using CTypedBasisArray::GetAt;
    using CTypedBasisArray::InsertArrayAt;
    using CTypedBasisArray::InsertAt;
    using CTypedBasisArray::operator[];
    using CTypedBasisArray::SetAt;
    using CTypedBasisArray::SetAtGrow;

    // Sign-extends records of 16-bit values.
    void Serialize(CArchive& ar) override;
};

class CShortArray : public CTypedBasisArray<int16_t, CZeroOutside<int16_t>> {
    DECLARE_SERIAL(CShortArray)

public:
    CShortArray() = default;

    using CTypedBasisArray::Add;
    using CTypedBasisArray::Append;
    using CTypedBasisArray::Contains;
    using CTypedBasisArray::CopyTo;
    using CTypedBasisArray::ElementAt;
    using CTypedBasisArray::GetAt;
    using CTypedBasisArray::InsertArrayAt;
    using CTypedBasisArray::InsertAt;
    using CTypedBasisArray::operator[];
    using CTypedBasisArray::SetAt;
    using CTypedBasisArray::SetAtGrow;

    // Ascending; equal values keep their order.
    void Sort();
};

class CIntVectArray : public CTypedBasisArray<CIntVect, CZeroOutside<CIntVect>> {
    DECLARE_SERIAL(CIntVectArray)

public:
    CIntVectArray() = default;

    using CTypedBasisArray::ElementAt;
    using CTypedBasisArray::GetAt;
    using CTypedBasisArray::SetAt;
    using CTypedBasisArray::SetAtGrow;

    // GetAt with (0, 0) outside [0, count).
    CIntVect GetAtOrZero(int index) const { return GetAt(index); }
    // ElementAt whose dummy element reads (0, 0) again on every call.
    CIntVect& ElementAtOrZero(int index);
};

class CSVectArray : public CTypedBasisArray<CSVect, CMarkedPointOutside<CSVect>> {
    DECLARE_SERIAL(CSVectArray)

public:
    CSVectArray() = default;
    CSVectArray(const CSVectArray& other);
    CSVectArray& operator=(const CSVectArray&) = delete;

    using CTypedBasisArray::ElementAt;
    using CTypedBasisArray::GetAt;
    using CTypedBasisArray::InsertArrayAt;
    using CTypedBasisArray::SetAt;
    using CTypedBasisArray::SetAtGrow;

    // Records of any element size other than 6 load as an empty array.
    void Serialize(CArchive& ar) override;

private:
    // Reads the typed count when it converts these points into float points.
    friend class CSFloatVectArray;
};

// The intersections of two curves, ordered by their position on either curve
// (segment, then t).
class CXPointArray : public CTypedBasisArray<CXPoint, CZeroOutside<CXPoint>> {
    DECLARE_SERIAL(CXPointArray)

public:
    CXPointArray() = default;

    using CTypedBasisArray::Add;
    using CTypedBasisArray::ElementAt;
    using CTypedBasisArray::GetAt;
    using CTypedBasisArray::InsertArrayAt;
    using CTypedBasisArray::operator[];
    using CTypedBasisArray::SetAt;
    using CTypedBasisArray::SetAtGrow;

    // The first element with the smallest (IndexOfFirst) or the largest
    // (IndexOfLast) position on curve 1 or curve 2; -1 for an empty array.
    int IndexOfFirst(bool onCurve1) const;
    int IndexOfLast(bool onCurve1) const;
    // Selection sort by ascending position: the first smallest of [i, count)
    // goes to i.
    void Sort(bool onCurve1);
};

class CXSplineLineArray : public CTypedBasisArray<CXSplineLine, CZeroOutside<CXSplineLine>> {
    DECLARE_SERIAL(CXSplineLineArray)

public:
    CXSplineLineArray() = default;

    using CTypedBasisArray::Add;
    using CTypedBasisArray::ElementAt;
    using CTypedBasisArray::GetAt;
    using CTypedBasisArray::InsertArrayAt;
    using CTypedBasisArray::operator[];
    using CTypedBasisArray::SetAt;
    using CTypedBasisArray::SetAtGrow;

    // Selection sort by ascending distance along the line: the first
    // strictly smallest of [i, count) is swapped to i. Not stable: a swap
    // can carry a hit behind an equal one.
    void SortiereNachAbstand();
};
