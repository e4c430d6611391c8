#pragma once
// The check at the door: metafiles are outside input, so every byte string
// becomes a metafile handle only after it has passed these checks, and no
// reader of a handed-out metafile needs to check a record again.

#include "platform/core/Types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gdi::meta {

// ERROR_SUCCESS when the bytes start an enhanced metafile whose every record
// can be read, with *length set to its size (nBytes; bytes after it are not
// part of it); else the last-error code of the refusal. The rules:
// - EMR_HEADER first: signature " EMF", size at least 88, a multiple of 4,
//   nBytes within the data, the description within the header, nHandles >= 1;
// - every record at least 8 bytes, a multiple of 4, inside nBytes; no second
//   header; the first EMR_EOF ends exactly at nBytes;
// - every record kind this layer or its callers read holds its fixed part,
//   and its counts (points, poly counts that sum to the point count, palette
//   entries, characters, advances, bitmap offsets and sizes) fit its size;
// - object indices lie within the handle table (or name stock objects).
DWORD CheckEnhMetaFile(const uint8_t* data, size_t size, size_t* length);

// As above for a Windows metafile (no placeable header): a header of 9
// words, version 0x100 or 0x300, records of at least 3 words inside the data
// up to META_EOF, parameter counts within their records, bitmaps within
// theirs, and object indices within the object table (a creation needs a
// free slot).
DWORD CheckWinMetaFile(const uint8_t* data, size_t size, size_t* length);

// The object table of a Windows metafile: a created object takes the lowest
// free slot.
class WmfObjectSlots {
public:
    explicit WmfObjectSlots(size_t count) : m_used(count, false) {}
    // The slot taken, or -1 when the table is full.
    int Create();
    bool Valid(uint32_t index) const { return index < m_used.size(); }
    void Delete(uint32_t index);

private:
    std::vector<bool> m_used;
};

// The bytes of the header and colour table of the packed bitmap at `dib`
// (`available` bytes long), or 0 when they do not fit or are no bitmap
// header.
size_t PackedDibInfoSize(const uint8_t* dib, size_t available);

// Whether a Windows-metafile record with this function carries a bitmap
// (the blits without one are exactly 3 words plus the high byte of their
// function long).
bool WmfRecordHasBitmap(WORD function, uint32_t recordWords);

}  // namespace gdi::meta
