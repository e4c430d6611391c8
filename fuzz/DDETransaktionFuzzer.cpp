// Arbitrary bytes as one frame of the DDE stand-in's wire, as a client
// sends it. The reader never reads past the bytes, keeps names and data
// within their bounds, and a frame it accepts writes back to the same bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/ui/dde/DDETransport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<DDETransaktion> t = DDELeseTransaktion(data, size);
    if (t) {
        if (t->topic.size() > kDDEMaxName || t->item.size() > kDDEMaxName ||
            t->daten.size() > kDDEMaxData) {
            __builtin_trap();
        }
        const std::vector<uint8_t> again = DDESchreibeTransaktion(*t);
        if (again.size() != size || !std::equal(again.begin(), again.end(), data)) {
            __builtin_trap();
        }
        const std::string text = DDETextAusDaten(t->daten.data(), t->daten.size());
        if (text.size() > t->daten.size()) {
            __builtin_trap();
        }
    }
    if (const std::optional<DDEAntwort> a = DDELeseAntwort(data, size);
        a && a->daten.size() > kDDEMaxData) {
        __builtin_trap();
    }
    return 0;
}
