// Reads arbitrary bytes as an archived object (the typed arrays register their
// classes, so a class record may name any of them) and as the memory-buffer
// form of a point list and a position list. Damaged input must end in one of
// the class library's exceptions or a failed load, never in a crash.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "geometry/TypedArrays.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<BYTE> bytes(data, data + size);
    try {
        CMemFile file(bytes.data(), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load);
        std::unique_ptr<CObject> object(ar.ReadObject(nullptr));
    } catch (const CArchiveException&) {
    } catch (const CFileException&) {
    } catch (const CMemoryException&) {
    }

    CSFloatVectArray points;
    if (points.LoadFromBuffer(data, size) != 0) {
        points.GetAt(0);
        points.GetLast();
    }
    CSPArray positions;
    positions.LoadFromBuffer(data, size);
    positions.GetAt(positions.GetSize() - 1);
    return 0;
}
