#pragma once
// The point list of every contour, curve outline and stitch sequence. Besides
// its points it keeps the contour's orientation once computed (cleared by
// every change of a point) and whether the list is a closed contour. In the
// archive record the closed flag travels as bit 0x2000 of the first point's
// kind; in memory that bit of the first point is always clear after a
// transfer.

#include "geometry/FloatRect.h"
#include "geometry/SFloatVect.h"
#include "geometry/Transform2D.h"
#include "geometry/TypedArrays.h"
#include "geometry/TypedBasisArray.h"
#include "platform/core/WordArrays.h"

class CSFloatVectArray : public CTypedBasisArray<CSFloatVect, CMarkedPointOutside<CSFloatVect>> {
    DECLARE_SERIAL(CSFloatVectArray)

public:
    CSFloatVectArray() = default;
    // Copies the points, the orientation cache and the closed flag.
    CSFloatVectArray(const CSFloatVectArray& other);
    CSFloatVectArray& operator=(const CSFloatVectArray&) = delete;

    using CTypedBasisArray::GetAt;
    using CTypedBasisArray::GetData;
    using CTypedBasisArray::GetLast;
    CSFloatVect operator[](int index) const { return GetAt(index); }

    // Every member below may change points and so clears the orientation
    // cache, even when it changes nothing (an index out of range). Those
    // that grow the list raise CMemoryException when it cannot grow.
    void SetAt(int index, const CSFloatVect& point) {
        m_nOrientation = 0;
        CTypedBasisArray::SetAt(index, point);
    }
    CSFloatVect& ElementAt(int index) {
        m_nOrientation = 0;
        return CTypedBasisArray::ElementAt(index);
    }
    CSFloatVect& ElementAtLast() { return ElementAt(m_nSize - 1); }
    CSFloatVect& operator[](int index) { return ElementAt(index); }
    void SetAtGrow(int index, const CSFloatVect& point) {
        m_nOrientation = 0;
        CTypedBasisArray::SetAtGrow(index, point);
    }
    int Add(const CSFloatVect& point) {
        m_nOrientation = 0;
        return CTypedBasisArray::Add(point);
    }
    bool SetSize(int newCount, int growBy = -1) {
        m_nOrientation = 0;
        return CBasisArray::SetSize(newCount, growBy);
    }
    void InsertAt(int index, const CSFloatVect& point, int n = 1);
    // Index -1 appends.
    void InsertArrayAt(int index, const CSFloatVectArray& other);
    // The integer points become float points with their kinds.
    void InsertSVectArrayAt(int index, const CSVectArray& other);
    void Append(const CSFloatVectArray& other) { InsertArrayAt(-1, other); }
    // n points at the end that the caller then writes whole, the first of
    // them returned (see CTypedBasisArray::AppendForOverwrite).
    CSFloatVect* AppendForOverwrite(int n) {
        m_nOrientation = 0;
        return CTypedBasisArray::AppendForOverwrite(n);
    }
    // Empties this list and takes source's points with their block, leaving
    // source empty: Append without the copy for an output that holds nothing
    // of its own. Each list keeps its closed flag.
    void TakeElements(CSFloatVectArray& source) {
        if (&source == this) {
            return;
        }
        RemoveAll();
        if (m_nElementSize == sizeof(CSFloatVect) && source.m_nElementSize == sizeof(CSFloatVect)) {
            SwapElements(source);
        } else {
            // A buffer gave one of them another element size: the points
            // are copied as Append copies them.
            Append(source);
            source.RemoveAll();
        }
        m_nOrientation = 0;
        source.m_nOrientation = 0;
    }
    void RemoveAt(int index, int n = 1) {
        m_nOrientation = 0;
        CBasisArray::RemoveAt(index, n);
    }
    // Removes index ... end.
    void RemoveFrom(int index) { RemoveAt(index, m_nSize - index); }
    // Keeps the closed flag.
    void RemoveAll() {
        m_nOrientation = 0;
        CBasisArray::RemoveAll();
    }

    // The points, the orientation cache and the closed flag.
    void Copy(const CSFloatVectArray& source);
    void CopyTo(CSFloatVectArray& destination) const { destination.Copy(*this); }

    // The record with the closed flag in the first point. Records of integer
    // points (element size 6) and of plain vectors (8, kind 0) are converted;
    // any other size but 10 loads as an empty list.
    void Serialize(CArchive& ar) override;
    // The same record without the closed flag: it is not put into the first
    // point when storing and reads as not closed when loading.
    void SerializePoints(CArchive& ar);

    // Stores the closed flag. Setting it also marks the points: every point
    // gets the closed-contour bit, and a first point that did not have it yet
    // becomes a corner (the start of a contour being closed). Clearing it
    // changes no point.
    void SetClosed(bool closed);
    // The closed flag is set and the last point repeats the first exactly.
    bool IsClosed() const { return m_bClosed != 0 && IsFirstEqualLast(); }
    // The stored closed flag alone, whatever the points are.
    bool HasClosedFlag() const { return m_bClosed != 0; }
    // At least 2 points and the last one exactly on the first.
    bool IsFirstEqualLast() const;
    // At least 2 points and the last one inside the open box of half width
    // tolerance around the first.
    bool IsClosedWithin(double tolerance) const;
    // Closes an open list: a last point closer than gap to the first (in
    // distance) becomes a copy of the first, else a copy of the first is
    // appended. Nothing for fewer than 2 points or an already closed list.
    void CloseContour(double gap);

    // 0 while not computed, else the sign of the contour's turning-angle sum.
    SHORT GetOrientationCache() const { return m_nOrientation; }
    // The cached orientation; when it is 0 and compute is set, the turning
    // sum is computed first (it may still be 0 for a degenerate list).
    SHORT GetOrientation(bool compute);
    // Stores the sign of value.
    void SetOrientation(SHORT value) { m_nOrientation = SHORT((value > 0) - (value < 0)); }
    // The sum of the turning angles in whole degrees, each turn taken as
    // incoming minus outgoing direction in [-180, 180]; the contour is closed
    // through its first point whether or not the last point repeats it, and
    // repeated points add no turn. A positive sum is a clockwise contour in a
    // y-up frame. Sets the cache.
    int ComputeOrientation();

    // The point at index has a start or end mark; false behind the last
    // point, true before the first (the out-of-range point reports marks).
    bool HasStartEndMark(int index) const;

    // Removes points closer than minDistance to the previous kept point,
    // merging the kinds of the pair into the survivor. The first and last
    // points, corners and marked points are kept where possible. keepFlags,
    // when given, receives one byte per original point: 1 kept, 0 removed.
    // Returns whether points were removed.
    bool RemoveNearPoints(double minDistance, CByteArray* keepFlags = nullptr);

    // Reverses the point order; the segment bits move to the other end of
    // their segments and the marks of one-segment marked pieces swap, so
    // that the kinds keep their meaning. Negates the orientation cache.
    void Reverse();

    // Which ends ExtendEnds extends.
    enum ExtendWhich : BYTE { ExtendStart = 1, ExtendEnd = 2, ExtendBoth = 3 };
    // Extends an open list along the tangents of the curve through its points
    // by length at the start, the end or both. Nothing for fewer than 2 points.
    void ExtendEnds(BYTE which, double length);

    // Scales (percent), slants and rotates (degrees) every point about origin.
    // The orientation cache is kept, or negated when the transform mirrors.
    void Transform(double sxPercent, double syPercent, double rotation, double slant,
                   const CFloatVect& origin);
    // New lists (closed flag and orientation cache 0) with every point mapped
    // or moved, kinds kept.
    CSFloatVectArray GetTransformed(const CTransform2D& transform) const;
    CSFloatVectArray operator+(const CFloatVect& v) const;
    // Move every point in place by +v and -v.
    void Offset(const CFloatVect& v);
    CSFloatVectArray& operator-=(const CFloatVect& v);

    // The rectangle spanned by the points; all 0 for an empty list.
    CFloatRect GetBoundingRect() const;

protected:
    SHORT m_nOrientation = 0;
    BYTE m_bClosed = 0;

private:
    // A point reference that leaves the orientation cache alone, for the
    // members that decide themselves what becomes of it.
    CSFloatVect& PointRef(int index) { return CTypedBasisArray::ElementAt(index); }

    // Brings a loaded record to 10-byte points.
    void ConvertLoadedPoints();
    // The transfer of both record forms; withClosedFlag puts the closed flag
    // into the record, and loading then takes it from there.
    void SerializeWithFlag(CArchive& ar, bool withClosedFlag);
};
