// Reads arbitrary bytes as a stored data block (its record without the class
// record), for each design format word and stitches-stored flag (the first
// byte picks them): format word 0 reads the oldest layout without version
// and flag words. Damaged input must end in one of the class library's
// exceptions, never in a crash or a leak.

#include "ArchivFuzzDesign.h"
#include "geometry/SFloatVectArray.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CDatenBaustein block;
    LeseFuzzArchiv(data, size, 0x03, true, [&](CArchive& ar) {
        block.Serialize(ar);
        // A loaded block's stitch output must hold on any values.
        CSFloatVectArray stitches;
        block.AppendStitches(stitches);
    });
    return 0;
}
