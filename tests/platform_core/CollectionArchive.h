#pragma once
// In-memory archives for the collection tests: store through a callback and
// get the bytes, or load from given bytes.

#include <string_view>
#include <vector>

#include "platform/core/Archive.h"
#include "platform/core/File.h"

namespace collection_test {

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

template <class Read>
void LoadBytes(Bytes bytes, Read read) {
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    read(ar);
}

// Bytes from a mix of byte values and text, e.g. Join({{0x07, 0x00}, Text("CObList")}).
inline Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}
inline Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace collection_test
