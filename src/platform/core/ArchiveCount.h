#pragma once
// Checks an element count read from an archive against what is left of the
// input before a collection allocates room for it, so that a damaged or
// hostile count fails with CArchiveException::endOfFile instead of allocating.

#include <limits>

#include "platform/core/Archive.h"

// Raises CArchiveException::endOfFile unless `count` elements of at least
// `minBytesEach` stored bytes fit in what is left of `ar`.
inline void EnsureCountFits(const CArchive& ar, DWORD_PTR count, ULONGLONG minBytesEach) {
    const ULONGLONG limit = std::numeric_limits<ULONGLONG>::max();
    const ULONGLONG needed = (minBytesEach != 0 && ULONGLONG(count) > limit / minBytesEach)
                                 ? limit
                                 : ULONGLONG(count) * minBytesEach;
    ar.EnsureRemaining(needed);
}
