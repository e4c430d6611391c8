// Arbitrary bytes as a ring-buffer slot file of the machine. The reader
// never reads past the bytes; when it finds a head record the name and the
// date have their fixed lengths.

#include <cstddef>
#include <cstdint>

#include "document/maschine/RingbufVerwaltung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CString name;
    CString date;
    if (CRingbufVerwaltung::ParseSlot(data, size, name, date)) {
        if (name.GetLength() > 20 || date.GetLength() > 18) {
            __builtin_trap();
        }
    }
    return 0;
}
