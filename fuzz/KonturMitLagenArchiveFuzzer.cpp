// Reads arbitrary bytes as the archive form of contours with stitch layers
// (alphabet files hold them): as an object of either class, as a list loaded
// in place and as an element loaded in place. Damaged input must end in one
// of the class library's exceptions, never in a crash or a leak, and what
// loads must keep the element invariants.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "vaskort/ergebnis/KonturMitLagen.h"

namespace {

template <class Read>
void ReadArchive(std::vector<BYTE>& bytes, Read read) {
    try {
        CMemFile file(bytes.data(), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load);
        read(ar);
    } catch (const CArchiveException&) {
    } catch (const CFileException&) {
    } catch (const CMemoryException&) {
    }
}

// A loaded element holds no layers when it is a contour without layers, and
// never keeps the archive's kind bit.
void Check(const CKonturMitLagen& element) {
    if (element.IsLoch() && element.Lagen().GetCount() != 0) {
        std::abort();
    }
    if (element.Kontur().GetSize() > 0 && (element.Kontur().GetAt(0).kind & 0x0800) != 0) {
        std::abort();
    }
}

void Check(const CListeKonturenMitLagen& list) {
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        Check(*list.GetNext(pos));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<BYTE> bytes(data, data + size);
    ReadArchive(bytes, [](CArchive& ar) {
        CObject* object = ar.ReadObject(RUNTIME_CLASS(CListeKonturenMitLagen));
        if (object != nullptr) {
            Check(*static_cast<CListeKonturenMitLagen*>(object));
        }
        delete object;
    });
    ReadArchive(bytes, [](CArchive& ar) {
        CObject* object = ar.ReadObject(RUNTIME_CLASS(CKonturMitLagen));
        if (object != nullptr) {
            Check(*static_cast<CKonturMitLagen*>(object));
        }
        delete object;
    });
    CListeKonturenMitLagen list;
    ReadArchive(bytes, [&](CArchive& ar) { list.Serialize(ar); });
    Check(list);
    CKonturMitLagen element;
    ReadArchive(bytes, [&](CArchive& ar) { element.Serialize(ar); });
    return 0;
}
