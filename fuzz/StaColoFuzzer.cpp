// The binary printer default "sta_colo.bin" on arbitrary bytes: whatever it
// accepts must fill blocks A from the file and keep a mask in use; what it
// refuses must leave the set as it was.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "kalvo/farben/FarbSatz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CFarbSatz satz;
    satz.Nadel(0, 5).r = 9;
    const CFarbSatz vorher = satz;
    if (!LiesStaColo(data, size, satz)) {
        if (size >= size_t(CFarbSatz::kKopfFarbeGroesse) || satz.aFarben != vorher.aFarben ||
            satz.aFarbenEx != vorher.aFarbenEx) {
            std::abort();
        }
        return 0;
    }
    if (satz.wKollektionen == 0) {
        std::abort();
    }
    BYTE kopf[CFarbSatz::kKopfFarbeGroesse];
    BYTE kopfEx[CFarbSatz::kKopfFarbeExGroesse];
    satz.InKopf(kopf, kopfEx);
    for (size_t i = 2; i < sizeof(kopf); ++i) {
        if (kopf[i] != data[i]) {
            std::abort();
        }
    }
    return 0;
}
