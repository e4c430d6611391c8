#pragma once
// Archives in memory for golden-byte tests: store through a callback and get
// the bytes, load from given bytes, and build expected records piece by piece.

#include <cstring>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Archive.h"
#include "platform/core/File.h"

namespace test_support {

using Bytes = std::vector<BYTE>;

// The archive's default buffer; a small one (at least 16) makes the archive
// refill in the middle of records.
constexpr int kArchiveBufferSize = 4096;

template <class Write>
Bytes StoreBytes(Write write, int bufferSize = kArchiveBufferSize) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store, bufferSize);
        write(ar);
        ar.Close();
    }
    return file.GetBytes();
}

// A loading archive over its own copy of the bytes, for tests that read in
// several steps and look at what is left between them.
class ArchiveLoader {
public:
    explicit ArchiveLoader(Bytes bytes, int bufferSize = kArchiveBufferSize)
        : m_bytes(std::move(bytes)),
          m_file(m_bytes.data(), UINT(m_bytes.size())),
          m_ar(&m_file, CArchive::load, bufferSize) {}
    CArchive& ar() { return m_ar; }

private:
    Bytes m_bytes;
    CMemFile m_file;
    CArchive m_ar;
};

// Loads through `read` and returns how many bytes were left unread.
template <class Read>
size_t LoadBytes(Bytes bytes, Read read) {
    ArchiveLoader loader(std::move(bytes));
    read(loader.ar());
    return size_t(loader.ar().GetRemaining());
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
