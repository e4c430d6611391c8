// Arbitrary bytes as the global head-selection file. The reader either
// refuses them with an empty list or reads a list whose records, written
// again, give back exactly the bytes it consumed.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/kopfabschnitt/KopfAbschnitt.h"
#include "dialogs/kopfselektion/KopfSelektionDatei.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<BYTE> bytes(data, data + size);
    CMemFile datei(bytes.data(), UINT(bytes.size()));
    CKopfSelektionArray liste;
    const KopfDateiStatus status = LadeKopfSelektionen(datei, liste);
    if (status != KopfDateiStatus::kGelesen) {
        if (liste.GetSize() != 0) {
            __builtin_trap();
        }
        return 0;
    }
    CMemFile aus;
    {
        CArchive ar(&aus, CArchive::store);
        SerialisiereKopfSelektionen(ar, liste);
        ar.Close();
    }
    const std::vector<BYTE> geschrieben = aus.GetBytes();
    // A u32 count below 65535 is read but written in the short form.
    const size_t kopf = size >= 2 && data[0] == 0xFF && data[1] == 0xFF && liste.GetSize() < 0xFFFF ? 4 : 0;
    const size_t gelesen = geschrieben.size() + kopf;
    if (gelesen > size || std::vector<BYTE>(geschrieben.begin() + 2, geschrieben.end()) !=
                              std::vector<BYTE>(data + (gelesen - geschrieben.size()) + 2, data + gelesen)) {
        __builtin_trap();
    }
    return 0;
}
