// Reads arbitrary bytes as a range of a design's stitch data and rebuilds
// objects from it: the first byte chooses the mode, the next two 16-bit
// values the first and end index (wild ones included), the rest are the
// 4-byte records. The objects made are written back as stitch data. Ranges
// and values taken from the records must stay inside the data and tables.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/EingabeKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/stichdaten/DatenArray.h"
#include "platform/core/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kKopf = 5;
    if (size < kKopf) {
        return 0;
    }
    const int mode = data[0] & 7;
    int16_t erster = 0;
    int16_t ende = 0;
    std::memcpy(&erster, data + 1, 2);
    std::memcpy(&ende, data + 3, 2);
    const int n = int((size - kKopf) / sizeof(StichDaten));
    CDatenArray records;
    for (int i = 0; i < n; ++i) {
        StichDaten record(0, 0);
        std::memcpy(&record, data + kKopf + size_t(i) * 4, 4);
        records.Add(record);
    }
    try {
        CDatenBaustein block;
        CEingabeKontext context;
        CFloatVect endPosition;
        block.ConvertStitchesToObjects(&endPosition, &context, &records, mode, erster, ende,
                                       (data[0] & 8) != 0 ? 1 : 0);
        CEingabeKontext writer;
        writer.m_nErsterStich = 1;
        CDatenArray out;
        block.WriteStitchData2(&out, nullptr, &writer);
    } catch (const CMemoryException&) {
    }
    return 0;
}
