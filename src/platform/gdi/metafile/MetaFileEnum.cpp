// Enumeration of the records of an enhanced metafile.
#include "platform/core/LastError.h"
#include "platform/gdi/metafile/MetaFile.h"
#include "platform/gdi/metafile/MetaFileBytes.h"
#include "platform/gdi/metafile/MetaFileStore.h"

#include <vector>

using namespace gdi::meta;

BOOL EnumEnhMetaFile(HDC hdc, HENHMETAFILE hmf, ENHMFENUMPROC proc, LPVOID param,
                     const RECT* /*lpRect*/) {
    if (proc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Held for the whole walk: deleting the handle in the callback leaves
    // the records alive until it returns.
    const Bytes bytes = FindEnhMetaFile(hmf);
    if (bytes == nullptr) {
        return FALSE;
    }
    const int handles = Read16(bytes->data() + offsetof(ENHMETAHEADER, nHandles));
    std::vector<HGDIOBJ> table(size_t(handles), nullptr);
    table[0] = reinterpret_cast<HGDIOBJ>(hmf);
    auto* handleTable = reinterpret_cast<HANDLETABLE*>(table.data());
    // The checked records lie end to end up to the end of the bytes, each
    // on a 4-byte boundary of the vector's storage.
    size_t offset = 0;
    while (offset < bytes->size()) {
        const auto* record = reinterpret_cast<const ENHMETARECORD*>(bytes->data() + offset);
        if (proc(hdc, handleTable, record, handles, reinterpret_cast<LPARAM>(param)) == 0) {
            return FALSE;
        }
        offset += Read32(bytes->data() + offset + 4);
    }
    return TRUE;
}
