// Reads arbitrary bytes as the memory-buffer form of contours with stitch
// layers (double-byte alphabet files hold it), as one element and as a list.
// A record that does not fit must fail with 0 and an empty result; one that
// loads must save back to exactly the bytes it consumed.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "vaskort/ergebnis/KonturMitLagen.h"

namespace {

template <class Object>
void RoundTrip(const Object& object, const uint8_t* data, size_t consumed) {
    if (object.GetBufferSize() != consumed) {
        std::abort();
    }
    std::vector<BYTE> again(consumed);
    if (object.SaveToBuffer(again.data()) != consumed ||
        std::memcmp(again.data(), data, consumed) != 0) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CKonturMitLagen element;
    const size_t used = element.LoadFromBuffer(data, size);
    if (used == 0) {
        if (element.Kontur().GetSize() != 0 || element.Lagen().GetCount() != 0) {
            std::abort();
        }
    } else if (!element.IsLoch()) {
        // A contour without layers drops the layers it read.
        RoundTrip(element, data, used);
    }

    CListeKonturenMitLagen list;
    const size_t listUsed = list.LoadFromBuffer(data, size);
    if (listUsed == 0 && !list.IsEmpty()) {
        std::abort();
    }
    bool anyHole = false;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const bool hole = list.GetNext(pos)->IsLoch();
        anyHole = anyHole || hole;
    }
    if (listUsed != 0 && !anyHole) {
        RoundTrip(list, data, listUsed);
    }
    return 0;
}
