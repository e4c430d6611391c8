#pragma once
// The colour files read whole, bounded by what their reader can use.

#include <cstddef>
#include <vector>

#include "platform/core/Types.h"

namespace farbdateien {

// At most `grenze` bytes from the start of the file; `laenger` (optional)
// tells whether the file holds more. False when it cannot be opened or read.
bool LiesAnfang(const char* pfad, size_t grenze, std::vector<BYTE>& daten, bool* laenger = nullptr);

}  // namespace farbdateien
