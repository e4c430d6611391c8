#pragma once
// Helpers for the typed-array tests: a probe that reads an array's block
// bookkeeping, and in-memory archives.

#include <cstring>
#include <initializer_list>
#include <vector>

#include "platform/core/Archive.h"
#include "platform/core/File.h"

namespace array_test {

using Bytes = std::vector<BYTE>;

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

template <class Write>
Bytes StoreBytes(Write write) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return file.GetBytes();
}

// Loads through `read` and returns how many bytes were left unread.
template <class Read>
size_t LoadBytes(Bytes bytes, Read read) {
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    read(ar);
    return size_t(ar.GetRemaining());
}

inline Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

inline Bytes Le16(unsigned value) {
    return {BYTE(value), BYTE(value >> 8)};
}
inline Bytes Le32(uint32_t value) {
    return {BYTE(value), BYTE(value >> 8), BYTE(value >> 16), BYTE(value >> 24)};
}
inline Bytes F32(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return Le32(bits);
}
inline Bytes F64(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    return Join({Le32(uint32_t(bits)), Le32(uint32_t(bits >> 32))});
}
// The array record header: i32 count, u16 element size.
inline Bytes Header(int32_t count, unsigned elementSize) {
    return Join({Le32(uint32_t(count)), Le16(elementSize)});
}

}  // namespace array_test
