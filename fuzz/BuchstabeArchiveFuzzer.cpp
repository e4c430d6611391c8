// Reads arbitrary bytes as a stored letter block (its record without the
// class record), for each design format word and stitches-stored flag (the
// first byte picks them). The counted words, the contour-list word and the
// stitch data come from the file; damaged input must end in one of the
// class library's exceptions, never in a crash or a leak.

#include "ArchivFuzzDesign.h"
#include "geometry/SFloatVectArray.h"
#include "model/blocks/buchstabe/Buchstabe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CBuchstabe letter;
    LeseFuzzArchiv(data, size, 0x03, true, [&](CArchive& ar) {
        letter.Serialize(ar);
        // A loaded letter is placed and framed on any values.
        letter.UpdatePlacement();
        CTransformFrame frame;
        letter.GetFrame(frame, 1);
        CSFloatVectArray stitches;
        letter.AppendStitches(stitches);
    });
    return 0;
}
