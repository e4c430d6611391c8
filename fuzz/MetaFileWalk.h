#pragma once
// What every accepted enhanced metafile must enumerate as: records of at
// least 8 bytes in multiples of 4 that start with the header, end with
// EMR_EOF and cover its bytes exactly. Aborts otherwise.

#include <cstddef>
#include <cstdlib>

#include "platform/gdi/metafile/MetaFile.h"

namespace fuzz_metafile {

struct Walk {
    size_t bytes = 0;
    DWORD first = 0;
    DWORD last = 0;
};

inline int Visit(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
    auto* walk = reinterpret_cast<Walk*>(data);
    if (walk->bytes == 0) {
        walk->first = record->iType;
    }
    if (record->nSize < 8 || record->nSize % 4 != 0) {
        std::abort();
    }
    walk->bytes += record->nSize;
    walk->last = record->iType;
    return 1;
}

inline void CheckEnumeration(HENHMETAFILE emf) {
    Walk walk;
    if (!EnumEnhMetaFile(nullptr, emf, Visit, &walk, nullptr) ||
        walk.bytes != GetEnhMetaFileBits(emf, 0, nullptr) || walk.first != EMR_HEADER ||
        walk.last != EMR_EOF) {
        std::abort();
    }
}

}  // namespace fuzz_metafile
