#pragma once
// The bytes behind the metafile handles: checked once when they enter, kept
// unchanged until the handle is deleted. Handles are numbers issued here.

#include "platform/gdi/metafile/MetaFile.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace gdi::meta {

using Bytes = std::shared_ptr<const std::vector<uint8_t>>;

// A new handle for checked bytes.
HENHMETAFILE AddEnhMetaFile(std::vector<uint8_t> bytes);
HMETAFILE AddWinMetaFile(std::vector<uint8_t> bytes);
// The bytes of a live handle, or nullptr (last error ERROR_INVALID_HANDLE).
Bytes FindEnhMetaFile(HENHMETAFILE handle);
Bytes FindWinMetaFile(HMETAFILE handle);
bool RemoveEnhMetaFile(HENHMETAFILE handle);
bool RemoveWinMetaFile(HMETAFILE handle);

// A whole file read into memory, refused beyond kMaxMetaFileBytes; false
// with the last error set.
bool ReadWholeFile(LPCSTR path, std::vector<uint8_t>& bytes);

}  // namespace gdi::meta
