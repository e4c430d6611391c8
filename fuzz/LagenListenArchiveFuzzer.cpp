// Reads arbitrary bytes as the stitch-direction curves of a complex fill: the
// first byte picks a single curve record, a curve list or the list of lists
// the object stores. Damaged input must end in one of the class library's
// exceptions, never in a crash, a hang or a leak.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/outline/lagen/LagenListenListe.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

namespace {

template <class Read>
void Lies(const std::vector<BYTE>& bytes, Read read) {
    std::vector<BYTE> kopie = bytes;
    try {
        CMemFile file(kopie.data(), UINT(kopie.size()));
        CArchive ar(&file, CArchive::load);
        read(ar);
    } catch (const CArchiveException&) {
    } catch (const CFileException&) {
    } catch (const CMemoryException&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::vector<BYTE> bytes(data + 1, data + size);
    switch (data[0] % 3) {
        case 0: {
            CLageOutl lage;
            Lies(bytes, [&](CArchive& ar) { lage.Serialize(ar); });
            break;
        }
        case 1: {
            CLagenListe liste;
            Lies(bytes, [&](CArchive& ar) { liste.Serialize(ar); });
            liste.DeleteAll();
            break;
        }
        default: {
            CLagenListenListe listen;
            Lies(bytes, [&](CArchive& ar) { listen.Serialize(ar); });
            listen.DeleteAll();
            break;
        }
    }
    return 0;
}
