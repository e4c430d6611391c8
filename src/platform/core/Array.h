#pragma once
// The class library's growable array template. Elements are constructed and
// destroyed properly, so TYPE may be any copyable type; new elements are
// value-initialised (zero for arithmetic types and pointers).
//
// Growth: when a size exceeds the capacity, the capacity becomes
// max(new size, capacity + step), where the step is the grow-by value when one
// was set (> 0) and otherwise size / 8 clamped to 4..1024, the size being the
// one before the change.
//
// Preconditions (not checked, for speed): indices passed to the element
// accessors, SetAt and RemoveAt lie inside the array; InsertAt's index is not
// negative. A negative size or one too large to allocate raises
// CMemoryException.
//
// Serialisation: the element count (CArchive::WriteCount), then the elements
// through SerializeElements. Arithmetic elements are stored value by value,
// little-endian, through the archive's operators; another element type needs
// an overload `void SerializeElements(CArchive&, T*, INT_PTR count)` declared
// next to T. An array whose element type has none can be used but not
// serialised: Serialize raises CArchiveException::genericException.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Archive.h"
#include "platform/core/ArchiveCount.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace array_detail {

// Arithmetic types the archive can store: integers of 1, 2, 4 or 8 bytes,
// float and double.
template <class T>
concept StorableArithmetic = std::is_arithmetic_v<T> &&
    (std::same_as<T, float> || std::same_as<T, double> ||
     (std::is_integral_v<T> &&
      (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8)));

// The fixed-width type an integer of T's size and signedness travels as.
template <class T>
using WireInteger = std::conditional_t<
    sizeof(T) == 2, std::conditional_t<std::is_signed_v<T>, int16_t, uint16_t>,
    std::conditional_t<sizeof(T) == 4, std::conditional_t<std::is_signed_v<T>, int32_t, uint32_t>,
                       std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>>;

}  // namespace array_detail

template <array_detail::StorableArithmetic TYPE>
void SerializeElements(CArchive& ar, TYPE* elements, INT_PTR count) {
    if constexpr (std::same_as<TYPE, bool>) {
        for (INT_PTR i = 0; i < count; ++i) {
            if (ar.IsStoring()) {
                ar << BYTE(elements[i] ? 1 : 0);
            } else {
                BYTE value = 0;
                ar >> value;
                elements[i] = value != 0;
            }
        }
    } else if constexpr (sizeof(TYPE) == 1) {
        // Bytes have no byte order: transfer them as one block.
        if (ar.IsStoring()) {
            const unsigned char* bytes = reinterpret_cast<const unsigned char*>(elements);
            for (INT_PTR done = 0; done < count;) {
                const INT_PTR chunk = std::min<INT_PTR>(count - done, INT_PTR(1) << 30);
                ar.Write(bytes + done, UINT(chunk));
                done += chunk;
            }
        } else if (count > 0) {
            ar.ReadExact(elements, size_t(count));
        }
    } else {
        using Wire = std::conditional_t<std::is_floating_point_v<TYPE>, TYPE,
                                        array_detail::WireInteger<TYPE>>;
        for (INT_PTR i = 0; i < count; ++i) {
            if (ar.IsStoring()) {
                ar << Wire(elements[i]);
            } else {
                Wire value{};
                ar >> value;
                elements[i] = TYPE(value);
            }
        }
    }
}

namespace array_detail {

template <class T>
concept HasElementSerializer = requires(CArchive& ar, T* elements, INT_PTR count) {
    SerializeElements(ar, elements, count);
};

// The fewest bytes one stored element can take, for checking a stored count
// against what is left of the input.
template <class T>
constexpr ULONGLONG MinStoredElementSize() {
    if constexpr (StorableArithmetic<T>)
        return sizeof(T);
    else
        return 1;
}

}  // namespace array_detail

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    CArray() = default;
    ~CArray() override { Release(); }
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;

    INT_PTR GetSize() const { return m_nSize; }
    INT_PTR GetCount() const { return m_nSize; }
    INT_PTR GetUpperBound() const { return m_nSize - 1; }
    bool IsEmpty() const { return m_nSize == 0; }

    // Size 0 releases the storage. A `growBy` of 0 or more replaces the grow-by
    // value (0: the automatic step); -1 keeps it.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
        if (growBy >= 0)
            m_nGrowBy = growBy;
        if (newSize < 0 || newSize > MaxSize())
            throw CMemoryException();
        if (newSize == 0) {
            Release();
            return;
        }
        if (newSize <= m_nMaxSize) {
            if (newSize > m_nSize)
                std::uninitialized_value_construct(m_pData + m_nSize, m_pData + newSize);
            else
                std::destroy(m_pData + newSize, m_pData + m_nSize);
            m_nSize = newSize;
            return;
        }
        const INT_PTR step = m_nGrowBy > 0 ? m_nGrowBy : std::clamp<INT_PTR>(m_nSize / 8, 4, 1024);
        const INT_PTR grown = step > MaxSize() - m_nMaxSize ? MaxSize() : m_nMaxSize + step;
        Reallocate(std::max(newSize, grown), newSize);
    }

    // Shrinks the capacity to the size.
    void FreeExtra() {
        if (m_nSize == m_nMaxSize)
            return;
        if (m_nSize == 0)
            Release();
        else
            Reallocate(m_nSize, m_nSize);
    }

    void RemoveAll() { SetSize(0, -1); }

    TYPE& GetAt(INT_PTR index) { return m_pData[index]; }
    const TYPE& GetAt(INT_PTR index) const { return m_pData[index]; }
    void SetAt(INT_PTR index, ARG_TYPE element) { m_pData[index] = element; }
    TYPE& ElementAt(INT_PTR index) { return m_pData[index]; }
    const TYPE& ElementAt(INT_PTR index) const { return m_pData[index]; }
    TYPE& operator[](INT_PTR index) { return m_pData[index]; }
    const TYPE& operator[](INT_PTR index) const { return m_pData[index]; }

    TYPE* GetData() { return m_pData; }
    const TYPE* GetData() const { return m_pData; }

    // The element may live in this array: it is copied before the array grows.
    void SetAtGrow(INT_PTR index, ARG_TYPE element) {
        if (index < m_nSize) {
            m_pData[index] = element;
            return;
        }
        TYPE value(element);
        SetSize(index + 1, -1);
        m_pData[index] = std::move(value);
    }

    // Returns the new element's index.
    INT_PTR Add(ARG_TYPE element) {
        const INT_PTR index = m_nSize;
        SetAtGrow(index, element);
        return index;
    }

    // Appends the elements of `source` (which may be this array); returns the
    // index of the first one appended.
    INT_PTR Append(const CArray& source) {
        const INT_PTR oldSize = m_nSize;
        const INT_PTR count = source.m_nSize;
        SetSize(oldSize + count, -1);
        for (INT_PTR i = 0; i < count; ++i)
            m_pData[oldSize + i] = source.m_pData[i];
        return oldSize;
    }

    void Copy(const CArray& source) {
        if (&source == this)
            return;
        SetSize(source.m_nSize, -1);
        std::copy(source.m_pData, source.m_pData + source.m_nSize, m_pData);
    }

    // Inserts `count` copies of `element` before `index`; an index at or past
    // the end first grows the array to it.
    void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1) {
        if (count <= 0)
            return;
        TYPE value(element);
        OpenGap(index, count);
        std::fill(m_pData + index, m_pData + index + count, value);
    }

    // Inserts the elements of `source` (which may be this array) before `index`.
    void InsertAt(INT_PTR index, const CArray* source) {
        if (source == nullptr || source->m_nSize == 0)
            return;
        if (source == this) {
            CArray copy;
            copy.Copy(*this);
            InsertAt(index, &copy);
            return;
        }
        OpenGap(index, source->m_nSize);
        std::copy(source->m_pData, source->m_pData + source->m_nSize, m_pData + index);
    }

    void RemoveAt(INT_PTR index, INT_PTR count = 1) {
        if (count <= 0)
            return;
        std::move(m_pData + index + count, m_pData + m_nSize, m_pData + index);
        std::destroy(m_pData + m_nSize - count, m_pData + m_nSize);
        m_nSize -= count;
    }

    void Serialize(CArchive& ar) override {
        if constexpr (!array_detail::HasElementSerializer<TYPE>) {
            throw CArchiveException(CArchiveException::genericException);
        } else {
            CObject::Serialize(ar);
            if (ar.IsStoring()) {
                ar.WriteCount(DWORD_PTR(m_nSize));
            } else {
                const DWORD_PTR count = ar.ReadCount();
                EnsureCountFits(ar, count, array_detail::MinStoredElementSize<TYPE>());
                SetSize(INT_PTR(count), -1);
            }
            SerializeElements(ar, m_pData, m_nSize);
        }
    }

protected:
    static constexpr INT_PTR MaxSize() { return PTRDIFF_MAX / INT_PTR(sizeof(TYPE)); }

    // Moves the elements from `index` on up by `count`, growing the array.
    // The gap holds moved-from elements, which the caller overwrites.
    void OpenGap(INT_PTR index, INT_PTR count) {
        if (count > MaxSize() - std::max(index, m_nSize))
            throw CMemoryException();
        if (index >= m_nSize) {
            SetSize(index + count, -1);
            return;
        }
        const INT_PTR oldSize = m_nSize;
        SetSize(oldSize + count, -1);
        std::move_backward(m_pData + index, m_pData + oldSize, m_pData + oldSize + count);
    }

    // New storage for `capacity` elements holding the current ones followed by
    // value-initialised ones up to `newSize`.
    void Reallocate(INT_PTR capacity, INT_PTR newSize) {
        std::allocator<TYPE> allocator;
        TYPE* data = allocator.allocate(size_t(capacity));
        const INT_PTR kept = std::min(m_nSize, newSize);
        INT_PTR constructed = 0;
        try {
            std::uninitialized_move(m_pData, m_pData + kept, data);
            constructed = kept;
            std::uninitialized_value_construct(data + kept, data + newSize);
        } catch (...) {
            std::destroy(data, data + constructed);
            allocator.deallocate(data, size_t(capacity));
            throw;
        }
        Release();
        m_pData = data;
        m_nSize = newSize;
        m_nMaxSize = capacity;
    }

    void Release() {
        if (m_pData == nullptr)
            return;
        std::destroy(m_pData, m_pData + m_nSize);
        std::allocator<TYPE>().deallocate(m_pData, size_t(m_nMaxSize));
        m_pData = nullptr;
        m_nSize = m_nMaxSize = 0;
    }

    TYPE* m_pData = nullptr;
    INT_PTR m_nSize = 0;
    INT_PTR m_nMaxSize = 0;  // capacity
    INT_PTR m_nGrowBy = 0;   // 0: the automatic step
};
