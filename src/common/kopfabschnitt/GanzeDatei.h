#pragma once
// A design file read whole into memory, and written whole through a
// temporary file that replaces the target only when complete: the document
// and the display library both open and store design files this way.

#include <cstddef>
#include <vector>

#include "platform/core/Types.h"

// Only regular files are read: a pipe, device or folder of the name (whose
// opening could block or whose reading never ends) gives false at once, as a
// file that cannot be opened or read (or is beyond 4 GB) does.
bool LeseGanzeDatei(const char* pfad, std::vector<BYTE>& bytes);
// At most `grenze` bytes from the start of the file, for readers that need
// no more; `laenger` (optional) tells whether the file holds more.
bool LeseDateiAnfang(const char* pfad, size_t grenze, std::vector<BYTE>& bytes,
                     bool* laenger = nullptr);
// False when it cannot be written; the old file then stays as it was.
bool SchreibeGanzeDatei(const char* pfad, const std::vector<BYTE>& bytes);
