// Reads arbitrary bytes as a design's stitch data: the first eight bytes are
// the first record and record count a raw stitch object has stored, the rest
// the 4-byte records. The object reads its range back, a machine-function and
// a marker object are made from each function record, and the list is read
// with a context, which inserts the function objects the needles ask for.
// Wild ranges must stay inside the data and allocate nothing beyond it.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/DataList.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/funktionen/DataStructObject.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/DatenArray.h"
#include "platform/core/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8) {
        return 0;
    }
    int32_t erster = 0;
    int32_t anzahl = 0;
    std::memcpy(&erster, data, 4);
    std::memcpy(&anzahl, data + 4, 4);
    const int n = int((size - 8) / sizeof(StichDaten));
    CDatenArray records;
    for (int i = 0; i < n; ++i) {
        StichDaten record(0, 0);
        std::memcpy(&record, data + 8 + size_t(i) * 4, 4);
        records.Add(record);
    }

    CDataList list;
    auto* stich = new CStichObject();
    stich->SetSaetze(erster, anzahl);
    stich->SetNadel(int16_t(erster & 0x1F));
    list.AddTail(stich);
    for (int i = 0; i < n && i < 16; ++i) {
        list.AddTail(new CSonderObject(records.GetAt(i)));
        list.AddTail(new CDataStructObject(records.GetAt(i)));
    }
    try {
        CEingabeKontext context;
        list.ReadStichdaten(&records, &context);
        list.CountStichdaten(CFloatVect(), &context, nullptr);
        CDatenArray out;
        context.m_nErsterStich = 1;
        list.WriteStichdaten(&out, CFloatVect(), &context);
    } catch (const CMemoryException&) {
    }
    list.DeleteAll();
    return 0;
}
