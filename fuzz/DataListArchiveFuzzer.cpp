// Reads arbitrary bytes as the object list of a design file, for each of the
// design format words and stitches-stored flags a design can carry (the
// first byte picks them). Damaged input must end in one of the class
// library's exceptions, never in a crash or a leak.

#include "ArchivFuzzDesign.h"
#include "model/DataList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CDataList list;
    LeseFuzzArchiv(data, size, 0x0F, true, [&](CArchive& ar) { list.Serialize(ar); });
    list.DeleteAll();
    return 0;
}
