// Arbitrary bytes as a design's stitch data (4-byte records), written as a
// machine stitch file into memory. Whatever the records hold, every move
// record must fit a signed byte in both axes without the value -128, the
// file must be the header and the counted records, and the count at byte
// 19 must be the number of records.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "document/EditDoc.h"
#include "document/maschinendatei/MaschinenDatei.h"
#include "model/stichdaten/DatenArray.h"
#include "platform/core/File.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CDatenArray daten;
    for (size_t i = 0; i + 4 <= size; i += 4) {
        StichDaten satz(0, 0);
        std::memcpy(&satz, data + i, 4);
        daten.Add(satz);
    }
    static CEdit_Doc* doc = new CEdit_Doc;
    CMemFile file;
    CMaschinenDatei datei(file);
    doc->SchreibeMaschinenDatei(datei, daten);
    datei.Close();

    const std::vector<BYTE> bytes = file.GetBytes();
    const size_t n = size_t(datei.GetAnzahl());
    if (bytes.size() != size_t(CMaschinenDatei::kKopfGroesse) + 4 * n) {
        __builtin_trap();
    }
    const uint32_t anzahl = uint32_t(bytes[19]) | (uint32_t(bytes[20]) << 8) |
                            (uint32_t(bytes[21]) << 16) | (uint32_t(bytes[22]) << 24);
    if (anzahl != n) {
        __builtin_trap();
    }
    for (size_t i = CMaschinenDatei::kKopfGroesse; i < bytes.size(); i += 4) {
        if (bytes[i] == 0x80 || bytes[i + 1] == 0x80) {
            __builtin_trap();
        }
    }
    return 0;
}
