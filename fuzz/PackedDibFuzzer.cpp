// Reads arbitrary bytes as a packed DIB handed over by a scanner, then
// expands its run-length compression and reduces it to 8 bits: header
// counts, compressed runs and deltas must stay inside the bytes and the
// picture.

#include <cstddef>
#include <cstdint>

#include "pictures/DibImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CDibImage picture;
    if (!picture.LoadPackedDib(data, size)) {
        return 0;
    }
    picture.DecompressRle();
    picture.ConvertTo8Bit();
    return 0;
}
