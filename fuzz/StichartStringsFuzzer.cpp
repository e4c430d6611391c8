// The stored stitch types of the stitch-type library: arbitrary text as the
// five parameter strings (Para, Para2 ... Para5, one a line) of the element
// kind the first byte picks (0 to 8). Parsing clamps every value into its
// field; the strings built from what was parsed must parse and build again
// to the same strings (the writer's form is a fixed point).
//
// Seeds: fuzz/seeds/stichart_strings, the default texts of each kind.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "parameters/ParaSatz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const int kind = data[0] % 9;
    CParaSatz::StichartStrings strings;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    size_t start = 0;
    for (CString& feld : strings) {
        const size_t ende = std::min(text.find('\n', start), text.size());
        if (start < text.size()) {
            feld = CString(text.substr(start, ende - start).c_str());
        }
        start = ende + 1;
    }
    CParaSatz set;
    set.ParseStichartStrings(kind, strings);
    const CParaSatz::StichartStrings gebaut = set.BuildStichartStrings(kind);
    CParaSatz wieder;
    wieder.ParseStichartStrings(kind, gebaut);
    if (wieder.BuildStichartStrings(kind) != gebaut) {
        std::abort();
    }
    return 0;
}
