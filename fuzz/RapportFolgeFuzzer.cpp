// Arbitrary bytes as a repeat pattern's needle sequence from a design file.
// Reading never fails; the rows it gives, written and read again, are the
// same rows (the format is a fixed point after one pass), and every count
// stays in the 16-bit range it is shown in.

#include <cstddef>
#include <cstdint>
#include <string>

#include "dialogs/rapport/RapportFolge.h"

namespace {

bool Gleich(const RapportSaetze& a, const RapportSaetze& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].art != b[i].art || a[i].nadeln != b[i].nadeln || a[i].anzahl != b[i].anzahl ||
            a[i].belegt != b[i].belegt || a[i].summe != b[i].summe) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const RapportSaetze saetze = LiesRapportFolge(text.c_str());
    for (const RapportSatz& s : saetze) {
        if (s.belegt < -1 || s.summe < -1 || (s.IstWiederholung() && s.anzahl < -1)) {
            __builtin_trap();
        }
    }
    const RapportSaetze einmal = LiesRapportFolge(SchreibeRapportFolge(saetze));
    const RapportSaetze zweimal = LiesRapportFolge(SchreibeRapportFolge(einmal));
    if (!Gleich(einmal, zweimal)) {
        __builtin_trap();
    }
    return 0;
}
