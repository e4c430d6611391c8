// The handle functions of both metafile kinds: opening, reading back and
// deleting.
#include "platform/gdi/metafile/MetaFile.h"

#include "platform/core/LastError.h"
#include "platform/gdi/metafile/MetaFileBytes.h"
#include "platform/gdi/metafile/MetaFileCheck.h"
#include "platform/gdi/metafile/MetaFileStore.h"

#include <algorithm>
#include <cstring>

using namespace gdi::meta;

namespace {

// The way in for enhanced metafiles from file or memory. The check must come before storing, since
// later readers walk the records by their stated lengths. Only the length it reports is kept, so
// bytes after the metafile are dropped; a failure leaves its code in the last error.
HENHMETAFILE AdmitEnhMetaFile(const uint8_t* data, size_t size) {
    size_t length = 0;
    const DWORD error = CheckEnhMetaFile(data, size, &length);
    if (error != ERROR_SUCCESS) {
        SetLastError(error);
        return nullptr;
    }
    return AddEnhMetaFile(std::vector<uint8_t>(data, data + length));
}

// The same gate for the older format, with its own check and its own store.
HMETAFILE AdmitWinMetaFile(const uint8_t* data, size_t size) {
    size_t length = 0;
    const DWORD error = CheckWinMetaFile(data, size, &length);
    if (error != ERROR_SUCCESS) {
        SetLastError(error);
        return nullptr;
    }
    return AddWinMetaFile(std::vector<uint8_t>(data, data + length));
}

// Serves both kinds with one protocol: a null buffer asks for the size, a missing metafile gives
// 0, and otherwise the whole content is copied or nothing. For 100 bytes, an nSize of 99 sets
// ERROR_INSUFFICIENT_BUFFER and returns 0.
UINT CopyBytes(const Bytes& bytes, UINT nSize, void* out) {
    if (bytes == nullptr) {
        return 0;
    }
    if (out == nullptr) {
        return UINT(bytes->size());
    }
    if (nSize < bytes->size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(out, bytes->data(), bytes->size());
    return UINT(bytes->size());
}

// The header record decoded field by field; fields past its size stay 0.
ENHMETAHEADER DecodeHeader(const std::vector<uint8_t>& bytes) {
    const uint8_t* p = bytes.data();
    // The header's own nSize stands at offset 4. It is capped at the structure, so a longer header
    // doesn't lead to reads past the known fields.
    const size_t size = std::min<size_t>(Read32(p + 4), sizeof(ENHMETAHEADER));
    // A field counts only if all four of its bytes lie within the header. With an 88-byte header,
    // cbPixelFormat at offset 88 would end at 92 and so reads as 0.
    auto dword = [&](size_t at) { return at + 4 <= size ? Read32(p + at) : 0u; };
    auto rect = [&](size_t at) {
        return RECTL{LONG(dword(at)), LONG(dword(at + 4)), LONG(dword(at + 8)),
                     LONG(dword(at + 12))};
    };
    auto sizel = [&](size_t at) { return SIZEL{LONG(dword(at)), LONG(dword(at + 4))}; };
    ENHMETAHEADER h{};
    h.iType = dword(offsetof(ENHMETAHEADER, iType));
    h.nSize = dword(offsetof(ENHMETAHEADER, nSize));
    h.rclBounds = rect(offsetof(ENHMETAHEADER, rclBounds));
    h.rclFrame = rect(offsetof(ENHMETAHEADER, rclFrame));
    h.dSignature = dword(offsetof(ENHMETAHEADER, dSignature));
    h.nVersion = dword(offsetof(ENHMETAHEADER, nVersion));
    h.nBytes = dword(offsetof(ENHMETAHEADER, nBytes));
    h.nRecords = dword(offsetof(ENHMETAHEADER, nRecords));
    // These two are 16-bit fields side by side; dword would read both as one value.
    h.nHandles = Read16(p + offsetof(ENHMETAHEADER, nHandles));
    h.sReserved = Read16(p + offsetof(ENHMETAHEADER, sReserved));
    h.nDescription = dword(offsetof(ENHMETAHEADER, nDescription));
    h.offDescription = dword(offsetof(ENHMETAHEADER, offDescription));
    h.nPalEntries = dword(offsetof(ENHMETAHEADER, nPalEntries));
    h.szlDevice = sizel(offsetof(ENHMETAHEADER, szlDevice));
    h.szlMillimeters = sizel(offsetof(ENHMETAHEADER, szlMillimeters));
    h.cbPixelFormat = dword(offsetof(ENHMETAHEADER, cbPixelFormat));
    h.offPixelFormat = dword(offsetof(ENHMETAHEADER, offPixelFormat));
    h.bOpenGL = dword(offsetof(ENHMETAHEADER, bOpenGL));
    h.szlMicrometers = sizel(offsetof(ENHMETAHEADER, szlMicrometers));
    return h;
}

}  // namespace

HENHMETAFILE GetEnhMetaFile(LPCSTR lpszMetaFile) {
    std::vector<uint8_t> bytes;
    // A failed read ends here, before any check, and this function sets no error code of its own.
    if (!ReadWholeFile(lpszMetaFile, bytes)) {
        return nullptr;
    }
    return AdmitEnhMetaFile(bytes.data(), bytes.size());
}

HENHMETAFILE SetEnhMetaFileBits(UINT nSize, const BYTE* pb) {
    // Rejected here because the check reads through the pointer; nSize is left for the check to
    // judge.
    if (pb == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return AdmitEnhMetaFile(pb, nSize);
}

UINT GetEnhMetaFileBits(HENHMETAFILE hEMF, UINT nSize, BYTE* lpData) {
    return CopyBytes(FindEnhMetaFile(hEMF), nSize, lpData);
}

UINT GetEnhMetaFileHeader(HENHMETAFILE hemf, UINT nSize, ENHMETAHEADER* lpEnhMetaHeader) {
    const Bytes bytes = FindEnhMetaFile(hemf);
    if (bytes == nullptr) {
        return 0;
    }
    if (lpEnhMetaHeader == nullptr) {
        // The size query answers the full structure, even if this metafile's header is shorter.
        return sizeof(ENHMETAHEADER);
    }
    const ENHMETAHEADER header = DecodeHeader(*bytes);
    // Unlike CopyBytes, a small buffer is no error: with nSize 88 the first 88 bytes are filled
    // and 88 is returned. A larger nSize is cut to the structure, and the bytes beyond it stay
    // untouched.
    const UINT copied = std::min<UINT>(nSize, sizeof(ENHMETAHEADER));
    std::memcpy(lpEnhMetaHeader, &header, copied);
    return copied;
}

UINT GetEnhMetaFilePaletteEntries(HENHMETAFILE hemf, UINT nNumEntries,
                                  PALETTEENTRY* lpPaletteEntries) {
    const Bytes bytes = FindEnhMetaFile(hemf);
    if (bytes == nullptr) {
        return 0;
    }
    // The checked EMR_EOF record closes the metafile.
    const uint8_t* eof = bytes->data();
    // Each record begins with its type and its length in bytes, so adding the length reaches the
    // next one. The loop has no end test of its own and relies on the check made before the
    // metafile was stored.
    while (Read32(eof) != EMR_EOF) {
        eof += Read32(eof + 4);
    }
    const DWORD count = Read32(eof + offsetof(EMREOF, nPalEntries));
    // With no buffer, the number of entries is returned, whatever nNumEntries says.
    if (lpPaletteEntries == nullptr) {
        return count;
    }
    // The offset counts from the start of the EMR_EOF record, not of the file. With an offset of
    // 16, entry 2 begins 16 + 2 * 4 = 24 bytes into the record.
    const uint8_t* entries = eof + Read32(eof + offsetof(EMREOF, offPalEntries));
    const UINT copied = std::min<UINT>(count, nNumEntries);
    for (UINT i = 0; i < copied; ++i) {
        lpPaletteEntries[i] = PALETTEENTRY{entries[i * 4], entries[i * 4 + 1], entries[i * 4 + 2],
                                           entries[i * 4 + 3]};
    }
    return copied;
}

BOOL DeleteEnhMetaFile(HENHMETAFILE hemf) {
    return RemoveEnhMetaFile(hemf) ? TRUE : FALSE;
}

HMETAFILE GetMetaFile(LPCSTR lpszMetaFile) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(lpszMetaFile, bytes)) {
        return nullptr;
    }
    return AdmitWinMetaFile(bytes.data(), bytes.size());
}

UINT GetMetaFileBitsEx(HMETAFILE hmf, UINT nSize, LPVOID lpvData) {
    return CopyBytes(FindWinMetaFile(hmf), nSize, lpvData);
}

BOOL DeleteMetaFile(HMETAFILE hmf) {
    return RemoveWinMetaFile(hmf) ? TRUE : FALSE;
}
