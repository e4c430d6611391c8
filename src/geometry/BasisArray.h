#pragma once
// The growable array of fixed-size raw elements on which every point, position
// and number list rests. Its block comes from the C run-time heap that all
// deliverables share, so an array filled by one library may be grown, emptied
// or freed by another; its raw elements are written unchanged into archives
// and memory buffers:
//
//   i32 element count n, u16 element size s, n x s element bytes
//
// Sizes are counted in elements of the current element size. Failed
// allocations leave the array as it was.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/core/Object.h"
#include "platform/core/Types.h"

class CBasisArray : public CObject {
    DECLARE_SERIAL(CBasisArray)

public:
    // Dynamic creation uses element size 1; an archive then supplies the real one.
    explicit CBasisArray(WORD elementSize = 1);
    ~CBasisArray() override;
    CBasisArray(const CBasisArray&) = delete;
    CBasisArray& operator=(const CBasisArray&) = delete;

    int GetSize() const { return m_nSize; }
    int GetUpperBound() const { return m_nSize - 1; }

    // Resizes to newCount elements; growBy other than -1 first replaces the
    // growth step. Growing past the capacity reallocates to at least
    // capacity + growBy elements, and to capacity + half the capacity when
    // that is more (so that appending stays linear), falling back to the
    // plain step when the larger block cannot be had; new elements are zero;
    // shrinking keeps the block and a count of 0 frees it. False (array
    // unchanged apart from the growth step) for a negative count or a failed
    // allocation.
    bool SetSize(int newCount, int growBy = -1) {
        // Within the block, the frequent case, nothing is allocated: only the
        // elements that become part of the array are zeroed.
        if (growBy == -1 && newCount > 0 && newCount <= m_nMaxSize) {
            if (newCount > m_nSize) {
                std::memset(ElementBytes(m_nSize), 0, size_t(newCount - m_nSize) * m_nElementSize);
            }
            m_nSize = newCount;
            return true;
        }
        return ResizeBlock(newCount, growBy);
    }
    // Empties the array and frees the block; the growth step is kept.
    void RemoveAll() { SetSize(0, -1); }
    // Shrinks the block to the count.
    void FreeExtra();

    // Opens n zero elements at index; an index at or behind the end grows the
    // array to index + n. False (nothing changed) for a negative index or n,
    // a count beyond the i32 range or a failed allocation.
    bool InsertEmpty(int index, int n);
    // Removes up to n elements from index on; a negative index removes from 0
    // with n shortened by it. The block is kept.
    void RemoveAt(int index, int n = 1) {
        // Cutting off the tail and emptying (an empty array included) are
        // by far the most frequent calls, and need neither a move nor a call.
        if (index >= m_nSize) {
            return;
        }
        if (index >= 0 && n >= m_nSize - index) {
            m_nSize = index;
            return;
        }
        RemoveClosingUp(index, n);
    }

    void Serialize(CArchive& ar) override;

    // The memory-buffer form: the bytes of the archive record above.
    size_t GetBufferSize() const;
    // Writes GetBufferSize() bytes; the buffer must be that large.
    size_t SaveToBuffer(BYTE* buffer) const;
    // Reads one record from at most `available` bytes and returns the bytes it
    // consumed, or 0 (array unchanged) when the record does not fit into them
    // or its block cannot be allocated. The element size read replaces the
    // array's own; no conversion of older element sizes takes place and a
    // negative count reads as 0.
    size_t LoadFromBuffer(const BYTE* buffer, size_t available);
    // The same for a buffer that the caller knows to hold a whole record (one
    // written by SaveToBuffer); the count and element size are taken from it.
    size_t LoadFromBuffer(const BYTE* buffer);

protected:
    // Replaces the block by `count` elements of newSize bytes, each made from
    // the element at the same index by `convert`(old bytes, new bytes); the
    // new block holds exactly count elements. Raises CMemoryException when the
    // block cannot be allocated (conversions happen only while loading).
    void ConvertElements(WORD newSize, void (*convert)(const BYTE* from, BYTE* to));
    // Frees the block and sets the element size: an empty array of newSize.
    void DropElements(WORD newSize);
    // InsertEmpty without the zeroing of the gap, for callers that write
    // every byte of the n elements at index themselves: the elements from
    // index on move up in one go, and a gap behind the end is preceded by
    // zero elements as in InsertEmpty.
    bool OpenGap(int index, int n);

    BYTE* ElementBytes(int index) const { return m_pData + size_t(index) * m_nElementSize; }

    BYTE* m_pData = nullptr;
    WORD m_nElementSize;
    int32_t m_nSize = 0;
    int32_t m_nMaxSize = 0;
    int32_t m_nGrowBy = 10;

private:
    // Room for count elements without touching the count or the elements:
    // a first block holds exactly count, a grown one follows the growth
    // rule of SetSize. The bytes behind the count are not cleared; whatever
    // makes them part of the array zeroes or writes them. False (array
    // unchanged) when the block cannot be had.
    bool Reserve(int32_t count);
    // SetSize for everything but a count within the block.
    bool ResizeBlock(int newCount, int growBy);
    // RemoveAt for the calls that move the elements behind the removed ones
    // down (or that have a negative index).
    void RemoveClosingUp(int index, int n);
    // Resizes to count elements of elementSize bytes. A different element size
    // needs a new block (capacities are counted in elements); the old one is
    // freed only once the new one exists.
    bool Reshape(WORD elementSize, int count);
    // The block reallocated to capacity elements (contents kept), or null
    // with the block untouched.
    BYTE* GrowBlock(int32_t capacity);
    void MoveElements(size_t to, size_t from, size_t count);
};
