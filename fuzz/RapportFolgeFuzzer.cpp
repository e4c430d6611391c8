// Arbitrary bytes as a repeat pattern's needle sequence from a design file.
// Reading never fails and every count stays in the 16-bit range it is
// shown in, for the text and for the text written from its rows (which a
// writing may normalise: empty needle patterns and ranges that begin at a
// repetition do not come back as the same rows).

#include <cstddef>
#include <cstdint>
#include <string>

#include "dialogs/rapport/RapportFolge.h"

namespace {

bool InReichweite(const RapportSaetze& saetze) {
    for (size_t i = 0; i < saetze.size(); ++i) {
        const RapportSatz& s = saetze[i];
        if (s.belegt < -1 || s.summe < -1 || (s.IstWiederholung() && s.anzahl < -1) ||
            s.nummer != int16_t(i + 1)) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const RapportSaetze saetze = LiesRapportFolge(text.c_str());
    if (!InReichweite(saetze) || !InReichweite(LiesRapportFolge(SchreibeRapportFolge(saetze)))) {
        __builtin_trap();
    }
    return 0;
}
