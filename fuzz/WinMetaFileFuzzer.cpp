// Arbitrary bytes as a Windows metafile: converted into an enhanced one and
// enumerated.

#include <cstddef>
#include <cstdint>

#include "MetaFileWalk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const METAFILEPICT picture{MM_ANISOTROPIC, 2540, 2540, nullptr};
    HENHMETAFILE emf = SetWinMetaFileBits(UINT(size), data, nullptr, &picture);
    if (emf == nullptr) {
        return 0;
    }
    fuzz_metafile::CheckEnumeration(emf);
    DeleteEnhMetaFile(emf);
    return 0;
}
