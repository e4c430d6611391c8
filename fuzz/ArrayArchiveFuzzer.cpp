// Reads arbitrary bytes as an archived array or list (the typed arrays and
// their lists register their classes, so a class record may name any), as
// the records of a contour list and a list of contour lists loaded in place,
// and as the memory-buffer form of a point list and a position list. Damaged
// input must end in one of the class library's exceptions or a failed load,
// never in a crash or a leak.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/TypedArrays.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

namespace {

// Walks a loaded contour list through its typed accessors, so that an element
// of another class would show up under the sanitizers.
void Visit(const CSFloatVectArrayList& list) {
    list.GetBoundingRect();
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        list.IndexOf(list.GetNext(pos));
    }
}

// Frees a loaded object as its owner would: the typed lists leave their
// elements to their owners, who rely on every element being their own.
void Destroy(CObject* object) {
    if (object == nullptr) {
        return;
    }
    if (object->IsKindOf(RUNTIME_CLASS(CSFloatVectArrayListList))) {
        auto* lists = static_cast<CSFloatVectArrayListList*>(object);
        for (POSITION pos = lists->GetHeadPosition(); pos != nullptr;) {
            Visit(*lists->GetNext(pos));
        }
        lists->DeleteAll();
    } else if (object->IsKindOf(RUNTIME_CLASS(CSFloatVectArrayList))) {
        Visit(*static_cast<CSFloatVectArrayList*>(object));
        static_cast<CSFloatVectArrayList*>(object)->DeleteAll();
    } else if (object->IsKindOf(RUNTIME_CLASS(CSPArrayList))) {
        static_cast<CSPArrayList*>(object)->RemoveAll(true);
    } else if (object->IsKindOf(RUNTIME_CLASS(CSPArrayListList))) {
        auto* lists = static_cast<CSPArrayListList*>(object);
        while (CSPArrayList* list = lists->RemoveTail()) {
            list->RemoveAll(true);
            delete list;
        }
    } else if (object->IsKindOf(RUNTIME_CLASS(CShortArrayList)) ||
               object->IsKindOf(RUNTIME_CLASS(CSVectArrayList))) {
        auto* list = static_cast<CObList*>(object);
        while (!list->IsEmpty()) {
            delete list->RemoveTail();
        }
    }
    delete object;
}

// Runs `read` on an archive over the bytes; the class library's exceptions
// are the expected outcome of damaged input.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<BYTE> bytes(data, data + size);
    // A plain CObList owns nothing and leaves its elements to its owner even
    // when a load fails halfway, so only the classes that own or are elements
    // are read as the root.
    for (const CRuntimeClass* root :
         {RUNTIME_CLASS(CBasisArray), RUNTIME_CLASS(CSFloatVectArrayList),
          RUNTIME_CLASS(CSFloatVectArrayListList), RUNTIME_CLASS(CSPArrayList),
          RUNTIME_CLASS(CSPArrayListList), RUNTIME_CLASS(CShortArrayList),
          RUNTIME_CLASS(CSVectArrayList)}) {
        ReadArchive(bytes, [root](CArchive& ar) { Destroy(ar.ReadObject(root)); });
    }

    CSFloatVectArrayList contours;
    ReadArchive(bytes, [&](CArchive& ar) { contours.Serialize(ar); });
    Visit(contours);
    contours.DeleteAll();
    CSFloatVectArrayListList contourLists;
    ReadArchive(bytes, [&](CArchive& ar) { contourLists.Serialize(ar); });
    contourLists.DeleteAll();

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
