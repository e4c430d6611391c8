// Reads arbitrary bytes as a stored building block ("CBaustein" record with
// its class record), for each design format word (the first byte picks it):
// format word 0 reads the oldest layout without a version word. Damaged input
// must end in one of the class library's exceptions, never in a crash or a
// leak.

#include <memory>

#include "ArchivFuzzDesign.h"
#include "model/NeedleSet.h"
#include "model/blocks/Baustein.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<CObject> object;
    LeseFuzzArchiv(data, size, 0x03, false, [&](CArchive& ar) {
        CObject* read = nullptr;
        ar >> read;
        object.reset(read);
        if (auto* block = dynamic_cast<CBaustein*>(read)) {
            // What a loaded block offers at once must hold on any values.
            CRect rect;
            block->GetBoundRectWithRef(rect);
            block->GetFrameRect(rect);
            block->HitTest(CFloatVect(0, 0), CNeedleSet(-1));
        }
    });
    return 0;
}
