#pragma once
// Helpers for the typed-array tests: a probe that reads an array's block
// bookkeeping, and in-memory archives.

#include <cstring>
#include <initializer_list>
#include <vector>

#include "support/ArchiveBytes.h"

namespace array_test {

using test_support::Bytes;

// Derives from an array class to read its protected bookkeeping.
template <class Array>
class Probe : public Array {
public:
    int Capacity() const { return this->m_nMaxSize; }
    WORD ElementSize() const { return this->m_nElementSize; }
    // The whole block, capacity x element size bytes.
    Bytes Block() const {
        const size_t bytes = size_t(this->m_nMaxSize) * this->m_nElementSize;
        return this->m_pData == nullptr ? Bytes() : Bytes(this->m_pData, this->m_pData + bytes);
    }
};

using test_support::F32;
using test_support::F64;
using test_support::Join;
using test_support::Le16;
using test_support::Le32;
using test_support::LoadBytes;
using test_support::StoreBytes;

// The array record header: i32 count, u16 element size.
inline Bytes Header(int32_t count, unsigned elementSize) {
    return Join({Le32(uint32_t(count)), Le16(elementSize)});
}

}  // namespace array_test
