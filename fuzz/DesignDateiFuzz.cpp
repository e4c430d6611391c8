// Arbitrary bytes as the archive section of a design file, behind a stitch
// section of one end record and completed by a right trailer, so that the
// reader gets past the checks of the file's frame. Whatever is read must be
// refused cleanly or read whole, and a design read whole is saved again.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "document/DateiPruefsumme.h"
#include "document/EditDoc.h"
#include "model/StichDaten.h"

namespace {

void HaengeU32An(std::vector<BYTE>& bytes, uint32_t wert) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(BYTE(wert >> (8 * i)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StichDaten ende;
    ende.SetEnde();
    std::vector<BYTE> datei = {BYTE(ende.w0), BYTE(ende.w0 >> 8), BYTE(ende.w1),
                               BYTE(ende.w1 >> 8)};
    const auto offset = uint32_t(datei.size());
    datei.insert(datei.end(), data, data + size);
    HaengeU32An(datei, offset);
    HaengeU32An(datei, uint32_t(size));
    HaengeU32An(datei, DateiPruefsumme(datei.data(), datei.size()));
    datei.insert(datei.end(), {'Q', 'N', 'C', '1'});

    CEdit_Doc doc;
    if (doc.LeseDesignBytes(datei) != CEdit_Doc::kDateiOk) {
        return 0;
    }
    doc.BaueStichfolgeNeu();
    // Whatever was read whole must be writable without a crash.
    std::vector<BYTE> geschrieben;
    doc.SchreibeDesignBytes(geschrieben);
    return 0;
}
