#pragma once
// The accessor family the typed arrays share. A typed array looks at its block
// as `count` elements of its own type, one after the other from the start of
// the block. An archive or buffer may have given the array a different element
// size; while that is at least the type's size the typed elements still lie
// inside the block, and when it is smaller the array reads as empty to its
// typed accessors (reads give the out-of-range value, writes are dropped).
//
// Every accessor checks its index: reads outside [0, count) give the class's
// out-of-range value, writes there are dropped, and element references there
// go to a dummy element that belongs to no array.
//
// The growing operations (SetAtGrow, Add, InsertAt, InsertArrayAt, Append,
// CopyTo) raise CMemoryException when the block cannot grow (no memory, or a
// count beyond the i32 range); the array is then as it was. They never drop
// data silently.

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "geometry/BasisArray.h"
#include "geometry/SFloatVect.h"
#include "platform/core/Exceptions.h"

// The out-of-range value of most arrays: an all-zero element.
template <class T>
struct CZeroOutside {
    static T Value() { return std::bit_cast<T>(std::array<BYTE, sizeof(T)>{}); }
};

// The out-of-range value of the point arrays: (0, 0) with the kind that
// reports every mark.
template <class T>
struct CMarkedPointOutside {
    static T Value() { return T(0, 0, PointKind::OutOfRange); }
};

template <class T, class Outside>
class CTypedBasisArray : public CBasisArray {
    static_assert(std::is_trivially_copyable_v<T>, "elements are moved as raw bytes");
    static_assert(sizeof(T) <= 0xFFFF);

protected:
    CTypedBasisArray() : CBasisArray(WORD(sizeof(T))) {}

    // Each class makes public the members of this family that it offers.

    T GetAt(int index) const {
        if (!IsInRange(index)) {
            return Outside::Value();
        }
        T value;
        std::memcpy(static_cast<void*>(&value), TypedBytes(index), sizeof(T));
        return value;
    }
    void SetAt(int index, const T& value) {
        if (IsInRange(index)) {
            std::memcpy(TypedBytes(index), static_cast<const void*>(&value), sizeof(T));
        }
    }
    // Outside [0, count) the reference is to the class's dummy element:
    // writes through it reach no array.
    T& ElementAt(int index) {
        if (!IsInRange(index)) {
            return Dummy();
        }
        return reinterpret_cast<T*>(m_pData)[index];
    }
    T& operator[](int index) { return ElementAt(index); }
    T operator[](int index) const { return GetAt(index); }
    T GetLast() const { return GetAt(m_nSize - 1); }
    // The elements as one run of count values, for readers that want them
    // without a copy; null while the array reads as empty to its typed
    // accessors. Valid until the array next changes its size.
    const T* GetData() const {
        return HasTypedView() && m_nSize > 0 ? reinterpret_cast<const T*>(m_pData) : nullptr;
    }
    T& ElementAtLast() { return ElementAt(m_nSize - 1); }

    // Grows the array to index + 1 elements first when index is at or behind
    // the end.
    void SetAtGrow(int index, const T& value) {
        if (!HasTypedView() || index < 0) {
            return;
        }
        // Appending within the block to elements of exactly the type's size:
        // what growing by one and writing would leave, without the zeroing.
        if (index == m_nSize && index < m_nMaxSize && m_nElementSize == sizeof(T)) {
            std::memcpy(TypedBytes(index), static_cast<const void*>(&value), sizeof(T));
            ++m_nSize;
            return;
        }
        if (index >= m_nSize) {
            GrowOrThrow(index < std::numeric_limits<int>::max() && SetSize(index + 1));
        }
        SetAt(index, value);
    }
    // The index of the new element, or -1 when the array reads as empty to
    // its typed accessors.
    int Add(const T& value) {
        const int index = m_nSize;
        SetAtGrow(index, value);
        return m_nSize > index ? index : -1;
    }
    // n copies of value at index.
    void InsertAt(int index, const T& value, int n = 1) {
        if (!HasTypedView() || n <= 0 || index < 0) {
            return;
        }
        GrowOrThrow(OpenTypedGap(index, n));
        for (int i = index; i < index + n; ++i) {
            SetAt(i, value);
        }
    }
    // Other's elements in their order at index; other may be this array.
    void InsertArrayAt(int index, const CTypedBasisArray& other) {
        const int n = other.GetTypedCount();
        if (n == 0 || !HasTypedView()) {
            return;
        }
        const size_t bytes = size_t(n) * sizeof(T);
        std::vector<BYTE> copy;
        const BYTE* source = other.m_pData;
        if (&other == this) {
            copy.assign(source, source + bytes);
            source = copy.data();
        }
        if (index < 0) {
            return;
        }
        GrowOrThrow(OpenTypedGap(index, n));
        std::memcpy(TypedBytes(index), source, bytes);
    }
    void Append(const CTypedBasisArray& other) { InsertArrayAt(m_nSize, other); }
    // Grows the array by n elements that the caller then writes whole, and
    // gives the first of them: what SetSize(GetSize() + n) and writing them
    // would leave, without zeroing them first. Null, changing nothing, for
    // n <= 0 or an array that reads as empty to its typed accessors.
    T* AppendForOverwrite(int n) {
        if (n <= 0 || !HasTypedView()) {
            return nullptr;
        }
        const int index = m_nSize;
        if (m_nElementSize == sizeof(T) && n <= m_nMaxSize - index) {
            m_nSize = index + n;  // within the block, the frequent case
        } else {
            GrowOrThrow(OpenTypedGap(index, n));
        }
        return reinterpret_cast<T*>(TypedBytes(index));
    }
    // Gives this array other's elements with their block and other this
    // array's; the growth steps stay with their arrays.
    void SwapElements(CTypedBasisArray& other) {
        std::swap(m_pData, other.m_pData);
        std::swap(m_nElementSize, other.m_nElementSize);
        std::swap(m_nSize, other.m_nSize);
        std::swap(m_nMaxSize, other.m_nMaxSize);
    }
    // Empties destination and appends this array to it.
    void CopyTo(CTypedBasisArray& destination) const {
        if (&destination != this) {
            destination.RemoveAll();
            destination.Append(*this);
        }
    }
    // Linear search.
    bool Contains(const T& value) const {
        const int n = GetTypedCount();
        for (int i = 0; i < n; ++i) {
            if (GetAt(i) == value) {
                return true;
            }
        }
        return false;
    }

    // Opens n elements at index that the caller then writes whole. They are
    // not zeroed first, unless a loaded element size wider than the type
    // leaves bytes of each element that the typed writes do not reach.
    bool OpenTypedGap(int index, int n) {
        return m_nElementSize == sizeof(T) ? OpenGap(index, n) : InsertEmpty(index, n);
    }

    // The class library's answer to a block that cannot grow.
    static void GrowOrThrow(bool grown) {
        if (!grown) {
            throw CMemoryException();
        }
    }

    bool HasTypedView() const { return m_nElementSize >= sizeof(T); }
    int GetTypedCount() const { return HasTypedView() ? m_nSize : 0; }
    bool IsInRange(int index) const { return HasTypedView() && index >= 0 && index < m_nSize; }
    BYTE* TypedBytes(int index) const { return m_pData + size_t(index) * sizeof(T); }

    // One per class, initialised like the out-of-range value; per thread, so
    // that arrays used on different threads do not share it.
    static T& Dummy() {
        thread_local T dummy = Outside::Value();
        return dummy;
    }
};
