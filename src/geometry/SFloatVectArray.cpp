/*
 * Edits, copies and archives a list of 10-byte points, with an orientation and a closed flag kept
 * beside them. Insertions set the orientation to 0, since added points can change it, while a copy
 * takes both values from its source. In an archive the closed flag travels as the end-mark bit of
 * the first point, set just before the base class transfers the elements and cleared again
 * afterwards. Loading also converts two older record layouts.
 */
#include "geometry/SFloatVectArray.h"

#include <cstring>
#include <vector>

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CSFloatVectArray, CBasisArray, 1)

namespace {

// Older records held integer points: i16 x, i16 y, u16 kind.
void SVectToSFloatVect(const BYTE* from, BYTE* to) {
    int16_t xy[2];
    std::memcpy(xy, from, sizeof xy);
    const float converted[2] = {float(xy[0]), float(xy[1])};
    std::memcpy(to, converted, sizeof converted);
    // The kind moves from byte 4 of the 6-byte record to byte 8 of the 10-byte one.
    std::memcpy(to + 8, from + 4, 2);
}

// Records of plain vectors: f32 x, f32 y; the points get kind 0.
void FloatVectToSFloatVect(const BYTE* from, BYTE* to) {
    std::memcpy(to, from, 8);
    to[8] = 0;
    to[9] = 0;
}

}  // namespace

CSFloatVectArray::CSFloatVectArray(const CSFloatVectArray& other) : CTypedBasisArray() {
    Copy(other);
}

void CSFloatVectArray::InsertAt(int index, const CSFloatVect& point, int n) {
    m_nOrientation = 0;
    CTypedBasisArray::InsertAt(index, point, n);
}

void CSFloatVectArray::InsertArrayAt(int index, const CSFloatVectArray& other) {
    m_nOrientation = 0;
    // An index of -1 appends.
    CTypedBasisArray::InsertArrayAt(index == -1 ? m_nSize : index, other);
}

void CSFloatVectArray::InsertSVectArrayAt(int index, const CSVectArray& other) {
    m_nOrientation = 0;
    const int n = other.GetTypedCount();
    // Unlike in InsertArrayAt, -1 does not append here: any negative index inserts nothing, though
    // the orientation is already reset.
    if (n == 0 || !HasTypedView() || index < 0) {
        return;
    }
    GrowOrThrow(OpenTypedGap(index, n));
    for (int i = 0; i < n; ++i) {
        CTypedBasisArray::SetAt(index + i, CSFloatVect(other.GetAt(i)));
    }
}

void CSFloatVectArray::Copy(const CSFloatVectArray& source) {
    if (&source == this) {
        return;
    }
    if (!HasTypedView()) {
        // A buffer gave this list an element size too small for its points.
        DropElements(sizeof(CSFloatVect));
    }
    const int n = source.GetTypedCount();
    GrowOrThrow(CBasisArray::SetSize(n));
    if (n > 0) {
        std::memcpy(m_pData, source.m_pData, size_t(n) * sizeof(CSFloatVect));
    }
    m_nOrientation = source.m_nOrientation;
    m_bClosed = source.m_bClosed;
}

// The element size alone tells the layouts apart: 10 bytes are current points, 6 integer points, 8
// plain vectors. Elements of any other size are dropped.
void CSFloatVectArray::ConvertLoadedPoints() {
    switch (m_nElementSize) {
        case sizeof(CSFloatVect):
            break;
        case sizeof(CSVect):
            ConvertElements(sizeof(CSFloatVect), SVectToSFloatVect);
            break;
        case sizeof(CFloatVect):
            ConvertElements(sizeof(CSFloatVect), FloatVectToSFloatVect);
            break;
        default:
            DropElements(sizeof(CSFloatVect));
            break;
    }
}

void CSFloatVectArray::SerializeWithFlag(CArchive& ar, bool withClosedFlag) {
    auto clearFirstMark = [this] {
        if (GetTypedCount() > 0) {
            CTypedBasisArray::ElementAt(0).kind &= uint16_t(~PointKind::EndMark);
        }
    };
    if (ar.IsStoring() && withClosedFlag && GetTypedCount() > 0) {
        CSFloatVect& first = CTypedBasisArray::ElementAt(0);
        if (m_bClosed) {
            first.kind |= PointKind::EndMark;
        } else {
            first.kind &= uint16_t(~PointKind::EndMark);
        }
    }
    m_nOrientation = 0;
    try {
        CBasisArray::Serialize(ar);
    } catch (...) {
        // The flag bit must not stay behind in memory when the transfer fails.
        clearFirstMark();
        throw;
    }
    if (ar.IsLoading()) {
        ConvertLoadedPoints();
        // Must follow the conversion, which gives every record a kind; plain vectors got kind 0
        // and so load as open.
        m_bClosed = withClosedFlag && GetTypedCount() > 0 &&
                    (CTypedBasisArray::GetAt(0).kind & PointKind::EndMark) != 0;
    }
    // Runs after storing and loading alike, even without the closed flag, so the first point keeps
    // no end mark in memory.
    clearFirstMark();
}

void CSFloatVectArray::Serialize(CArchive& ar) {
    SerializeWithFlag(ar, true);
}

void CSFloatVectArray::SerializePoints(CArchive& ar) {
    SerializeWithFlag(ar, false);
}
