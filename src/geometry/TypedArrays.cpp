#include "geometry/TypedArrays.h"

#include <cstring>
#include <functional>
#include <utility>

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CFloatArray, CBasisArray, 1)
IMPLEMENT_SERIAL(CFloatVectArray, CBasisArray, 1)
IMPLEMENT_SERIAL(CCurveLinkArray, CBasisArray, 1)
IMPLEMENT_SERIAL(CSPArray, CBasisArray, 1)
IMPLEMENT_SERIAL(CIntArray, CBasisArray, 1)
IMPLEMENT_SERIAL(CShortArray, CBasisArray, 1)
IMPLEMENT_SERIAL(CIntVectArray, CBasisArray, 1)
IMPLEMENT_SERIAL(CSVectArray, CBasisArray, 1)
IMPLEMENT_SERIAL(CXPointArray, CBasisArray, 1)
IMPLEMENT_SERIAL(CXSplineLineArray, CBasisArray, 1)

namespace {

// Older records held integer vectors: i16 x, i16 y.
void IntVectToFloatVect(const BYTE* from, BYTE* to) {
    int16_t xy[2];
    std::memcpy(xy, from, sizeof xy);
    const float converted[2] = {float(xy[0]), float(xy[1])};
    std::memcpy(to, converted, sizeof converted);
}

void ShortToInt(const BYTE* from, BYTE* to) {
    int16_t value;
    std::memcpy(&value, from, sizeof value);
    const int32_t extended = value;
    std::memcpy(to, &extended, sizeof extended);
}

}  // namespace

void CFloatVectArray::Serialize(CArchive& ar) {
    CBasisArray::Serialize(ar);
    if (ar.IsLoading() && m_nElementSize == sizeof(CIntVect)) {
        ConvertElements(sizeof(CFloatVect), IntVectToFloatVect);
    }
}

void CIntArray::Serialize(CArchive& ar) {
    CBasisArray::Serialize(ar);
    if (ar.IsLoading() && m_nElementSize == sizeof(int16_t)) {
        ConvertElements(sizeof(int32_t), ShortToInt);
    }
}

void CShortArray::Sort() {
    const int n = GetTypedCount();
    auto* values = reinterpret_cast<int16_t*>(m_pData);
    for (int end = n - 1; end > 0; --end) {
        bool swapped = false;
        for (int i = 0; i < end; ++i) {
            if (values[i + 1] < values[i]) {
                std::swap(values[i], values[i + 1]);
                swapped = true;
            }
        }
        if (!swapped) {
            break;
        }
    }
}

CIntVect& CIntVectArray::ElementAtOrZero(int index) {
    if (!IsInRange(index)) {
        Dummy() = CIntVect(0, 0);
    }
    return ElementAt(index);
}

CSVectArray::CSVectArray(const CSVectArray& other) : CTypedBasisArray() {
    InsertArrayAt(0, other);
}

void CSVectArray::Serialize(CArchive& ar) {
    CBasisArray::Serialize(ar);
    if (ar.IsLoading() && m_nElementSize != sizeof(CSVect)) {
        DropElements(sizeof(CSVect));
    }
}

namespace {

CSplinePos KeyOf(const CXPoint& point, bool onCurve1) {
    return onCurve1 ? point.GetPos1() : point.GetPos2();
}

// The first of the n keys that is ahead of every other by `isAhead`; -1 for
// n == 0. A later equal key never replaces an earlier one.
template <class KeyAt, class IsAhead>
int IndexOfExtreme(int n, KeyAt keyAt, IsAhead isAhead) {
    if (n == 0) {
        return -1;
    }
    int best = 0;
    CSplinePos bestKey = keyAt(0);
    for (int i = 1; i < n; ++i) {
        const CSplinePos key = keyAt(i);
        if (isAhead(key, bestKey)) {
            best = i;
            bestKey = key;
        }
    }
    return best;
}

}  // namespace

int CXPointArray::IndexOfFirst(bool onCurve1) const {
    return IndexOfExtreme(
        GetTypedCount(), [&](int i) { return KeyOf(GetAt(i), onCurve1); }, std::less<>());
}

int CXPointArray::IndexOfLast(bool onCurve1) const {
    return IndexOfExtreme(
        GetTypedCount(), [&](int i) { return KeyOf(GetAt(i), onCurve1); }, std::greater<>());
}

void CXPointArray::Sort(bool onCurve1) {
    const int n = GetTypedCount();
    for (int i = 0; i + 1 < n; ++i) {
        int smallest = i;
        CSplinePos smallestKey = KeyOf(GetAt(i), onCurve1);
        for (int j = i + 1; j < n; ++j) {
            const CSplinePos key = KeyOf(GetAt(j), onCurve1);
            if (key < smallestKey) {
                smallest = j;
                smallestKey = key;
            }
        }
        if (smallest != i) {
            const CXPoint moved = GetAt(smallest);
            SetAt(smallest, GetAt(i));
            SetAt(i, moved);
        }
    }
}

void CXSplineLineArray::SortiereNachAbstand() {
    const int n = GetTypedCount();
    for (int i = 0; i + 1 < n; ++i) {
        int smallest = i;
        for (int j = i + 1; j < n; ++j) {
            if (GetAt(j).distance < GetAt(smallest).distance) {
                smallest = j;
            }
        }
        if (smallest != i) {
            const CXSplineLine moved = GetAt(smallest);
            SetAt(smallest, GetAt(i));
            SetAt(i, moved);
        }
    }
}
