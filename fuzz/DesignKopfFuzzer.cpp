// Arbitrary bytes as a design's header section. Whatever is read, writing it, reading that back into a fresh
// document and writing again must give the same bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "document/EditDoc.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

namespace {

std::vector<BYTE> Schreibe(CEdit_Doc& doc) {
    CMemFile datei;
    {
        CArchive ar(&datei, CArchive::store);
        doc.SerializeKopf(ar);
        ar.Close();
    }
    return datei.GetBytes();
}

bool Lese(CEdit_Doc& doc, std::vector<BYTE> bytes) {
    CMemFile datei(bytes.data(), UINT(bytes.size()));
    CArchive ar(&datei, CArchive::load);
    try {
        doc.SerializeKopf(ar);
    } catch (const CException&) {
        ar.Abort();
        return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CEdit_Doc doc;
    if (!Lese(doc, std::vector<BYTE>(data, data + size))) {
        return 0;
    }
    const std::vector<BYTE> erst = Schreibe(doc);
    CEdit_Doc zweit;
    if (!Lese(zweit, erst) || Schreibe(zweit) != erst) {
        __builtin_trap();
    }
    return 0;
}
