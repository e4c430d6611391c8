#pragma once
// Archives in memory for golden-byte tests: store through a callback and get
// the bytes, load from given bytes, and build expected records piece by piece.

#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/core/Archive.h"
#include "platform/core/File.h"

namespace test_support {

using Bytes = std::vector<BYTE>;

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

inline Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

inline Bytes Le16(unsigned value) { return {BYTE(value), BYTE(value >> 8)}; }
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

}  // namespace test_support
