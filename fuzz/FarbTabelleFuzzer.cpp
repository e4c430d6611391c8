// The colour-table reader (".ftb") on arbitrary bytes: a table it reads
// must write back as the same whole records; one it refuses keeps the list.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kalvo/farben/FarbTabelle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<FarbTabEintrag> eintraege = {{1, 2}};
    if (!farbtabelle::Lies(data, size, eintraege)) {
        if (size / 6 <= size_t(farbtabelle::kMaxFarben) || eintraege.size() != 1) {
            std::abort();
        }
        return 0;
    }
    const std::vector<BYTE> zurueck = farbtabelle::Schreibe(eintraege);
    if (zurueck.size() != size / 6 * 6 ||
        (!zurueck.empty() && std::memcmp(zurueck.data(), data, zurueck.size()) != 0)) {
        std::abort();
    }
    return 0;
}
