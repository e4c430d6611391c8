/*
 * Copies, searches, deletes and archives lists that hold pointers to point and position arrays,
 * and lists of such lists. Removing an element only unlinks it, so each path that drops elements
 * also deletes them or hands them to the caller. Copies are built under a smart pointer that lets
 * go only once the list holds them. Most loads pass an element class and a matching destroy
 * function to SerializeTyped; the contour list drives CListLoad itself because it also converts
 * integer point lists.
 */
#include "geometry/ObjectLists.h"

#include <memory>

// The runtime-class chain leads straight to CObList, passing over the CTypedObList template.
IMPLEMENT_SERIAL(CSFloatVectArrayList, CObList, 1)
IMPLEMENT_SERIAL(CSFloatVectArrayListList, CObList, 1)
IMPLEMENT_SERIAL(CSPArrayList, CObList, 1)
IMPLEMENT_SERIAL(CSPArrayListList, CObList, 1)
IMPLEMENT_SERIAL(CShortArrayList, CObList, 1)
IMPLEMENT_SERIAL(CSVectArrayList, CObList, 1)

namespace {

// A contour list together with its arrays, while it belongs to no list yet.
struct ContourListDeleter {
    void operator()(CSFloatVectArrayList* list) const {
        // The arrays must go first: deleting the list alone would leak them. The pointer must not
        // be null.
        list->DeleteAll();
        delete list;
    }
};
using OwnedContourList = std::unique_ptr<CSFloatVectArrayList, ContourListDeleter>;

void DestroyContourList(CObject* element) {
    ContourListDeleter()(static_cast<CSFloatVectArrayList*>(element));
}

void DestroyPositionList(CObject* element) {
    auto* list = static_cast<CSPArrayList*>(element);
    list->RemoveAll(true);
    delete list;
}

// What a contour list keeps on load: float point lists, and the integer
// point lists of older archives, which it converts.
bool IsPointList(const CObject* element) {
    return element->IsKindOf(RUNTIME_CLASS(CSFloatVectArray)) ||
           element->IsKindOf(RUNTIME_CLASS(CSVectArray));
}

}  // namespace

// ---------------------------------------------------------------------------
// CSFloatVectArrayList

int CSFloatVectArrayList::IndexOf(const CSFloatVectArray* array) const {
    int index = 0;
    for (POSITION pos = GetHeadPosition(); pos != nullptr; ++index) {
        if (GetNext(pos) == array) {
            return index;
        }
    }
    return -1;
}

// An index outside the list finds no position and gives nullptr. The pointer is read before
// RemoveAt, which frees the node holding it; from then on the caller owns the array.
CSFloatVectArray* CSFloatVectArrayList::Detach(int index) {
    const POSITION pos = FindIndex(index);
    if (pos == nullptr) {
        return nullptr;
    }
    CSFloatVectArray* array = GetAt(pos);
    RemoveAt(pos);
    return array;
}

void CSFloatVectArrayList::DeleteAll() {
    while (!IsEmpty()) {
        delete RemoveTail();
    }
}

void CSFloatVectArrayList::InsertCopy(int index, const CSFloatVectArrayList& other) {
    InsertCopies(index, other, [](const CSFloatVectArray& source) {
        auto copy = std::make_unique<CSFloatVectArray>();
        // Filling a new array point by point, instead of copy-constructing it as CopyTo does, is
        // what leaves the closed flag and orientation behind.
        copy->InsertArrayAt(0, source);
        return copy;
    });
}

void CSFloatVectArrayList::CopyTo(CSFloatVectArrayList& destination) const {
    // Copying onto itself would otherwise delete the source arrays before they are read.
    if (&destination == this) {
        return;
    }
    destination.DeleteAll();
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        auto copy = std::make_unique<CSFloatVectArray>(*GetNext(pos));
        destination.AddTail(copy.get());
        // Released only after AddTail has returned: if that throws, the copy is still deleted
        // here.
        copy.release();
    }
}

void CSFloatVectArrayList::Transform(double sxPercent, double syPercent, double rotation,
                                     double slant, const CFloatVect& origin) {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        GetNext(pos)->Transform(sxPercent, syPercent, rotation, slant, origin);
    }
}

CFloatRect CSFloatVectArrayList::GetBoundingRect() const {
    POSITION pos = GetHeadPosition();
    if (pos == nullptr) {
        return CFloatRect();
    }
    // The union starts from the first array's rectangle, so the all-zero default never enters it
    // and cannot pull in the origin.
    CFloatRect rect = GetNext(pos)->GetBoundingRect();
    while (pos != nullptr) {
        rect |= GetNext(pos)->GetBoundingRect();
    }
    return rect;
}

void CSFloatVectArrayList::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        CObList::Serialize(ar);
        return;
    }
    CListLoad load(*this, ar, &CListLoad::DeleteObject);
    load.ReadElements(RUNTIME_CLASS(CBasisArray), &IsPointList);
    // Conversion runs before Commit, so a failure in it still counts as a failed load.
    ConvertIntegerPointLists(load);
    load.Commit();
}

void CSFloatVectArrayList::ConvertIntegerPointLists(CListLoad& load) {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const POSITION current = pos;
        // The untyped GetNext is needed, as an element may not be a CSFloatVectArray yet. It also
        // moves pos on before the current node is removed.
        CObject* element = CObList::GetNext(pos);
        if (!element->IsKindOf(RUNTIME_CLASS(CSVectArray))) {
            continue;
        }
        auto converted = std::make_unique<CSFloatVectArray>();
        converted->InsertSVectArrayAt(0, *static_cast<CSVectArray*>(element));
        AddTail(converted.get());
        converted.release();
        load.Retire(element);
        RemoveAt(current);
    }
}

// ---------------------------------------------------------------------------
// CSFloatVectArrayListList

void CSFloatVectArrayListList::DeleteAll() {
    while (!IsEmpty()) {
        ContourListDeleter()(RemoveTail());
    }
}

void CSFloatVectArrayListList::InsertCopy(int index, const CSFloatVectArrayListList& other) {
    InsertCopies(index, other, [](const CSFloatVectArrayList& source) {
        OwnedContourList copy(new CSFloatVectArrayList);
        copy->InsertCopy(0, source);
        return copy;
    });
}

void CSFloatVectArrayListList::CopyTo(CSFloatVectArrayListList& destination) const {
    if (&destination == this) {
        return;
    }
    destination.DeleteAll();
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        OwnedContourList copy(new CSFloatVectArrayList);
        // If copying fails half way, the deleter frees the new list together with the arrays it
        // already has.
        GetNext(pos)->CopyTo(*copy);
        destination.AddTail(copy.get());
        copy.release();
    }
}

int CSFloatVectArrayListList::IndexOf(const CSFloatVectArray* array) const {
    int first = 0;  // running index of the current list's first array
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const CSFloatVectArrayList* list = GetNext(pos);
        const int index = list->IndexOf(array);
        if (index >= 0) {
            return first + index;
        }
        // With lists of 3 and 2 arrays, the second array of the second list gets 3 + 1 = 4.
        first += int(list->GetCount());
    }
    return -1;
}

void CSFloatVectArrayListList::Serialize(CArchive& ar) {
    SerializeTyped(ar, RUNTIME_CLASS(CSFloatVectArrayList), &DestroyContourList);
}

// ---------------------------------------------------------------------------
// CSPArrayList and the lists of older archives

void CSPArrayList::RemoveAll(bool deleteArrays) {
    // Without deleteArrays the arrays live on, and the caller needs other pointers to them.
    if (deleteArrays) {
        for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
            delete GetNext(pos);
        }
    }
    // Until this call the nodes still hold pointers to the deleted arrays.
    CObList::RemoveAll();
}

void CSPArrayList::InsertCopy(int index, const CSPArrayList& other) {
    InsertCopies(index, other, [](const CSPArray& source) {
        auto copy = std::make_unique<CSPArray>();
        copy->InsertArrayAt(0, source);
        return copy;
    });
}

void CSPArrayList::Serialize(CArchive& ar) {
    SerializeTyped(ar, RUNTIME_CLASS(CSPArray), &CListLoad::DeleteObject);
}

void CSPArrayListList::Serialize(CArchive& ar) {
    // The elements own arrays themselves, so a plain delete of each list would not be enough.
    SerializeTyped(ar, RUNTIME_CLASS(CSPArrayList), &DestroyPositionList);
}

void CShortArrayList::Serialize(CArchive& ar) {
    SerializeTyped(ar, RUNTIME_CLASS(CShortArray), &CListLoad::DeleteObject);
}

void CSVectArrayList::Serialize(CArchive& ar) {
    SerializeTyped(ar, RUNTIME_CLASS(CSVectArray), &CListLoad::DeleteObject);
}
