/*
 * Checks the lists and pointer arrays that hold geometry arrays by address: what their copies
 * contain, who deletes the elements, and what they write to and accept from an archive. Helpers
 * build small tagged arrays on the heap, and guards or matching destroy functions free them,
 * because most of these containers leave their elements alone. Archive tests store to bytes, load
 * them back and compare, or load records assembled by hand. One table pairs each archived class
 * with a maker and a destroyer, and drives the round-trip, truncation and damage tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ArrayTestSupport.h"
#include "geometry/ArrayPtrArrays.h"
#include "geometry/ObjectLists.h"
#include "geometry/SplineList.h"
#include "platform/core/Exceptions.h"

using namespace array_test;

namespace {

// A contour whose first point's x is `tag`, so that arrays can be told apart
// after copies and loads.
CSFloatVectArray* Contour(float tag, bool closed = false) {
    // The caller, or the list it hands the array to, must free it. The two points differ in x, y
    // and kind, so a copy that mixes up points or fields can be noticed.
    auto* points = new CSFloatVectArray;
    points->Add(CSFloatVect(tag, 1, 0x0001));
    points->Add(CSFloatVect(tag + 0.5f, -2, 0x0002));
    points->SetClosed(closed);
    return points;
}

// The 16-bit integer counterpart, used to test conversion on load. The caller owns the result, and
// the tag is again the first point's x.
CSVectArray* IntegerContour(int tag) {
    auto* points = new CSVectArray;
    points->SetAtGrow(0, CSVect(tag, 3, 0x0008));
    points->SetAtGrow(1, CSVect(tag + 1, -4, 0x0001));
    return points;
}

// Reduces a list to the first x of each array in list order, so a test can compare order and
// content at once. Each array needs at least one point.
std::vector<float> Tags(const CSFloatVectArrayList& list) {
    std::vector<float> tags;
    // GetNext returns the element at pos and moves pos on. It becomes null after the tail, which
    // ends the loop, and is null from the start for an empty list.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        tags.push_back(list.GetNext(pos)->GetAt(0).x);
    }
    return tags;
}

// Deletes a list's arrays when the test ends, however it ends.
template <class List>
struct DeleteAllOnExit {
    // Declare the guard after its list. Locals are destroyed in reverse order, so the guard then
    // runs while the list still exists.
    List& list;
    ~DeleteAllOnExit() { list.DeleteAll(); }
};

// ---- Archive records written by hand -------------------------------------

Bytes NewClass(const std::string& name) {
    // A class seen for the first time is written as the tag 0xFFFF, a schema number, the name's
    // length and the name without a terminator, each number taking 16 bits. That puts 6 bytes
    // before the name.
    Bytes bytes = Join({Le16(0xFFFF), Le16(1), Le16(unsigned(name.size()))});
    bytes.insert(bytes.end(), name.begin(), name.end());
    return bytes;
}
Bytes ClassRef(unsigned index) {
    // The high bit marks a class that the archive already knows. Classes and objects share one
    // numbering from 1, so a first new class is 1 and the object following it is 2.
    return Le16(0x8000 | index);
}
Bytes ObjectRef(unsigned index) {
    // A plain number refers to an object read earlier, and 0 stands for a null pointer.
    return Le16(index);
}
Bytes PointRecord(float x) {
    // One point of 10 bytes: two 4-byte floats and a 16-bit kind.
    return Join({Header(1, 10), F32(x), F32(0), Le16(0x0001)});
}

// Stores through a pointer, so the class record comes before the contents. Calling Serialize
// directly writes the contents alone.
template <class Object>
Bytes StoreObject(const Object& object) {
    return StoreBytes([&](CArchive& ar) { ar << &object; });
}

// Loads one object; the caller owns it.
CObject* LoadObject(const Bytes& bytes) {
    CObject* object = nullptr;
    // A null class argument accepts an object of any class. LoadBytes reports how many bytes
    // remain, so a loader that stops early is noticed even if the object looks right.
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { object = ar.ReadObject(nullptr); }), 0u)
        << "bytes left over";
    return object;
}

CArchiveException::Cause LoadCause(const Bytes& bytes, CObject& list) {
    // Reads straight into an existing list, so the bytes start with the element count and not with
    // a class record. A load that raises nothing yields none, which makes a test expecting a cause
    // fail.
    try {
        LoadBytes(bytes, [&](CArchive& ar) { list.Serialize(ar); });
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

}  // namespace

// ---------------------------------------------------------------------------
// Copies and lookups

TEST(ContourList, InsertCopyPutsCopiesInFrontOfTheIndexInSourceOrder) {
    struct Case {
        const char* name;
        int index;
        std::vector<float> expected;
    };
    // The index names the element that the copies go in front of, and it is clamped at both ends:
    // -1 acts like 0, and 7 in a list of three acts like 3.
    const Case cases[] = {
        {"middle", 1, {0, 10, 11, 1, 2}},
        {"head", 0, {10, 11, 0, 1, 2}},
        {"negative stays at the head", -1, {10, 11, 0, 1, 2}},
        {"at the end", 3, {0, 1, 2, 10, 11}},
        {"past the end", 7, {0, 1, 2, 10, 11}},
    };
    CSFloatVectArrayList source;
    DeleteAllOnExit<CSFloatVectArrayList> sourceGuard{source};
    source.AddTail(Contour(10));
    source.AddTail(Contour(11));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSFloatVectArrayList list;
        DeleteAllOnExit<CSFloatVectArrayList> guard{list};
        for (float tag : {0.0f, 1.0f, 2.0f}) {
            list.AddTail(Contour(tag));
        }
        list.InsertCopy(c.index, source);
        EXPECT_EQ(Tags(list), c.expected);
        // IndexOf compares addresses, so -1 proves that the source's first array itself was not
        // put into the list.
        EXPECT_EQ(list.IndexOf(source.GetHead()), -1) << "copies are new arrays";
        EXPECT_EQ(Tags(source), (std::vector<float>{10, 11}));
    }
}

TEST(ContourList, InsertCopyIntoItselfCopiesTheListAsItWas) {
    CSFloatVectArrayList list;
    DeleteAllOnExit<CSFloatVectArrayList> guard{list};
    list.AddTail(Contour(0));
    list.AddTail(Contour(1));
    // The source grows during this call. Only the two original elements may be copied, in front of
    // index 1: 0, then the copies 0 and 1, then 1. A traversal that met its own insertions would
    // add more.
    list.InsertCopy(1, list);
    EXPECT_EQ(Tags(list), (std::vector<float>{0, 0, 1, 1}));
}

TEST(ContourList, InsertCopyMakesOpenCopiesAndCopyToFullOnes) {
    CSFloatVectArrayList source;
    DeleteAllOnExit<CSFloatVectArrayList> sourceGuard{source};
    source.AddTail(Contour(5, true));
    // A value other than 0 makes it visible which copy keeps the cached orientation: InsertCopy is
    // expected to reset it, CopyTo to carry it over.
    source.GetHead()->SetOrientation(-1);

    CSFloatVectArrayList inserted;
    DeleteAllOnExit<CSFloatVectArrayList> insertedGuard{inserted};
    inserted.InsertCopy(0, source);
    ASSERT_EQ(inserted.GetCount(), 1);
    EXPECT_FALSE(inserted.GetHead()->HasClosedFlag());
    EXPECT_EQ(inserted.GetHead()->GetOrientationCache(), 0);
    EXPECT_EQ(inserted.GetHead()->GetSize(), 2);

    CSFloatVectArrayList copied;
    DeleteAllOnExit<CSFloatVectArrayList> copiedGuard{copied};
    copied.AddTail(Contour(99));  // replaced, and deleted, by CopyTo
    source.CopyTo(copied);
    EXPECT_EQ(Tags(copied), (std::vector<float>{5}));
    EXPECT_TRUE(copied.GetHead()->HasClosedFlag());
    EXPECT_EQ(copied.GetHead()->GetOrientationCache(), -1);
    EXPECT_NE(copied.GetHead(), source.GetHead());
}

TEST(ContourList, IndexLookupsAndDetach) {
    CSFloatVectArrayList list;
    DeleteAllOnExit<CSFloatVectArrayList> guard{list};
    for (float tag : {0.0f, 1.0f, 2.0f}) {
        list.AddTail(Contour(tag));
    }
    EXPECT_EQ(list.GetAt(-1), nullptr);
    EXPECT_EQ(list.GetAt(3), nullptr);
    EXPECT_EQ(list.GetAt(2)->GetAt(0).x, 2.0f);
    EXPECT_EQ(list.IndexOf(list.GetAt(2)), 2);

    EXPECT_EQ(list.Detach(3), nullptr);
    EXPECT_EQ(list.Detach(-1), nullptr);
    // Detach hands the array to the caller. The unique_ptr frees it, and the guard frees only the
    // two that remain in the list.
    std::unique_ptr<CSFloatVectArray> detached(list.Detach(1));
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(detached->GetAt(0).x, 1.0f);
    EXPECT_EQ(Tags(list), (std::vector<float>{0, 2}));
}

TEST(ContourList, BoundingRectSpansEveryPointAndTransformReachesEveryArray) {
    CSFloatVectArrayList list;
    DeleteAllOnExit<CSFloatVectArrayList> guard{list};
    // With no points the rectangle is the null one, not a leftover of the search's starting
    // values.
    EXPECT_TRUE(list.GetBoundingRect().IsNull());

    list.AddTail(Contour(3));
    list.AddTail(Contour(-7));
    // The extremes now come from different arrays: right 3.5 from the first, left -7 and bottom 9
    // from the second. A result based on one array alone would fail.
    list.GetTail()->Add(CSFloatVect(1, 9, 0x0001));
    // Oracle: one array holding every point of the list.
    CSFloatVectArray all;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        all.Append(*list.GetNext(pos));
    }
    const CFloatRect expected = all.GetBoundingRect();
    const CFloatRect rect = list.GetBoundingRect();
    EXPECT_EQ(rect.Left(), expected.Left());
    EXPECT_EQ(rect.Top(), expected.Top());
    EXPECT_EQ(rect.Right(), expected.Right());
    EXPECT_EQ(rect.Bottom(), expected.Bottom());

    const CFloatVect origin(2, -1);
    // The oracle goes through the same call with the same arguments, so coordinates can be
    // compared for exact equality. Its rectangle was taken before this, while both still held the
    // original points.
    all.Transform(150, 80, 30, 10, origin);
    list.Transform(150, 80, 30, 10, origin);
    // i counts on across the arrays while k restarts in each, matching the order in which they
    // were appended to the oracle.
    int i = 0;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const CSFloatVectArray* points = list.GetNext(pos);
        for (int k = 0; k < points->GetSize(); ++k, ++i) {
            EXPECT_EQ(points->GetAt(k).x, all.GetAt(i).x);
            EXPECT_EQ(points->GetAt(k).y, all.GetAt(i).y);
        }
    }
}

TEST(ContourListList, IndexOfRunsAcrossTheLists) {
    CSFloatVectArrayListList lists;
    DeleteAllOnExit<CSFloatVectArrayListList> guard{lists};
    auto* first = new CSFloatVectArrayList;
    auto* second = new CSFloatVectArrayList;
    lists.AddTail(first);
    lists.AddTail(second);
    for (float tag : {0.0f, 1.0f, 2.0f}) {
        first->AddTail(Contour(tag));
    }
    second->AddTail(Contour(3));
    second->AddTail(Contour(4));

    // The index counts arrays through all lists in order: three in the first list, then position 1
    // in the second, so 3 + 1 = 4.
    EXPECT_EQ(lists.IndexOf(second->GetAt(1)), 4);
    EXPECT_EQ(lists.IndexOf(first->GetAt(0)), 0);
    std::unique_ptr<CSFloatVectArray> stranger(Contour(9));
    EXPECT_EQ(lists.IndexOf(stranger.get()), -1);
}

TEST(ContourListList, InsertCopyAndCopyToCopyEveryArray) {
    CSFloatVectArrayListList lists;
    DeleteAllOnExit<CSFloatVectArrayListList> guard{lists};
    auto* only = new CSFloatVectArrayList;
    only->AddTail(Contour(1, true));
    lists.AddTail(only);

    // Inserting the list of lists into itself at 0 puts the copy at the head and moves the
    // original to the tail. The inner arrays are copied as open ones, as in the single list.
    lists.InsertCopy(0, lists);
    ASSERT_EQ(lists.GetCount(), 2);
    EXPECT_EQ(lists.GetTail(), only);
    EXPECT_EQ(Tags(*lists.GetHead()), (std::vector<float>{1}));
    EXPECT_FALSE(lists.GetHead()->GetHead()->HasClosedFlag());

    CSFloatVectArrayListList copy;
    DeleteAllOnExit<CSFloatVectArrayListList> copyGuard{copy};
    lists.CopyTo(copy);
    ASSERT_EQ(copy.GetCount(), 2);
    // CopyTo keeps the closed flag. The tail is the one to look at, since the head's array had
    // already lost its flag in the insertion above.
    EXPECT_TRUE(copy.GetTail()->GetHead()->HasClosedFlag());
    EXPECT_EQ(lists.IndexOf(copy.GetTail()->GetHead()), -1);
}

TEST(PositionList, InsertCopyAndIndexLookup) {
    CSPArrayList source;
    auto* positions = new CSPArray;
    positions->Add(CSplinePos(2.5, 3, 7));
    source.AddTail(positions);

    CSPArrayList list;
    list.AddTail(new CSPArray);
    list.InsertCopy(0, source);
    ASSERT_EQ(list.GetCount(), 2);
    // The inserted element must be a new array. If the source's own were shared, the two
    // RemoveAll(true) calls at the end would delete it twice.
    ASSERT_NE(list.GetAt(0), positions);
    const CSplinePos copied = list.GetAt(0)->GetAt(0);
    EXPECT_EQ(double(copied.t), 2.5);
    EXPECT_EQ(copied.tag, 7);
    EXPECT_EQ(list.GetAt(2), nullptr);
    list.RemoveAll(true);
    source.RemoveAll(true);
    EXPECT_TRUE(list.IsEmpty());
}

// ---------------------------------------------------------------------------
// Who deletes the elements (a wrong answer shows as a leak, a double free or
// a use after free under the sanitizers)

TEST(ListOwnership, OnlyTheDeleteAllOperationsAndTheCurveListDeleteElements) {
    // The array is owned outside the list, so writing to it after the list has gone shows that
    // neither RemoveAll(false) nor the destructor deleted it.
    std::unique_ptr<CSPArray> kept(new CSPArray);
    {
        CSPArrayList list;
        list.AddTail(kept.get());
        list.RemoveAll(false);
        EXPECT_TRUE(list.IsEmpty());
    }
    kept->Add(CSplinePos(1.0, 0));

    // The list on the next line is a temporary that is destroyed at the end of its statement. The
    // Add afterwards would touch freed memory if the destructor deleted elements.
    std::unique_ptr<CSFloatVectArray> contour(Contour(1));
    { CSFloatVectArrayList(10).AddTail(contour.get()); }
    contour->Add(CSFloatVect(0, 0, 0));

    // Static because a member function of a local class cannot use automatic variables of the
    // enclosing function. It is reset below so that a repeated run in one process starts from 0.
    static int destroyed = 0;
    struct CountedCurve : CSpline {
        ~CountedCurve() override { ++destroyed; }
    };
    destroyed = 0;
    {
        // Unlike the array lists, this one deletes its curves in its destructor, so leaving the
        // block must raise the count to 2.
        CSplineList curves;
        curves.AddTail(new CountedCurve);
        curves.AddTail(new CountedCurve);
    }
    EXPECT_EQ(destroyed, 2);

    CountedCurve held;
    CSplineList curves;
    curves.AddTail(&held);
    EXPECT_EQ(curves.GetAt(0), &held);
    EXPECT_EQ(curves.GetAt(-1), nullptr);
    EXPECT_EQ(curves.GetAt(1), nullptr);
    // held lives on the stack, so it has to be taken out without deletion before curves is
    // destroyed. Otherwise the list's destructor would delete it.
    curves.RemoveAll(false);
    EXPECT_EQ(destroyed, 2);
}

TEST(ListOwnership, RemoveTailOfAnEmptyShortArrayListIsNull) {
    CShortArrayList list;
    // A null result on an empty list is what the destroy helpers below rely on to end their loops.
    EXPECT_EQ(list.RemoveTail(), nullptr);
    std::unique_ptr<CShortArray> numbers(new CShortArray);
    list.AddTail(numbers.get());
    EXPECT_EQ(list.RemoveTail(), numbers.get());
    EXPECT_TRUE(list.IsEmpty());
}

// ---------------------------------------------------------------------------
// Archives

TEST(ListArchive, ContourListGoldenBytes) {
    CSFloatVectArrayList list;
    DeleteAllOnExit<CSFloatVectArrayList> guard{list};
    auto* first = new CSFloatVectArray;
    first->Add(CSFloatVect(1, 2, 0x0005));  // already marked as a closed contour's point
    // The closed flag travels inside the stored kinds: 0x0005 is written as 0x2005, and loading
    // sets the flag and gives 0x0005 back.
    first->SetClosed(true);
    auto* second = new CSFloatVectArray;
    second->Add(CSFloatVect(3, 4, 0x0002));
    list.AddTail(first);
    list.AddTail(second);

    // The first array brings its class, which becomes number 1, and is itself number 2. The second
    // can therefore name its class by reference and omit the name.
    const Bytes expected =
        Join({Le16(2), NewClass("CSFloatVectArray"), Header(1, 10), F32(1), F32(2), Le16(0x2005),
              ClassRef(1), Header(1, 10), F32(3), F32(4), Le16(0x0002)});
    const Bytes bytes = StoreBytes([&](CArchive& ar) { list.Serialize(ar); });
    EXPECT_EQ(bytes, expected);

    CSFloatVectArrayList loaded;
    DeleteAllOnExit<CSFloatVectArrayList> loadedGuard{loaded};
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    ASSERT_EQ(Tags(loaded), (std::vector<float>{1, 3}));
    EXPECT_TRUE(loaded.GetHead()->HasClosedFlag());
    EXPECT_FALSE(loaded.GetTail()->HasClosedFlag());
    EXPECT_EQ(loaded.GetHead()->GetAt(0).kind, 0x0005);
}

TEST(ListArchive, IntegerPointListsAreConvertedAndMovedBehind) {
    struct Case {
        const char* name;
        std::vector<CBasisArray*> stored;  // given to the plain list below
        std::vector<float> expected;
    };
    Case cases[] = {
        {"integer list in the middle", {Contour(1), IntegerContour(2), Contour(3)}, {1, 3, 2}},
        {"only integer lists keep their order", {IntegerContour(5), IntegerContour(6)}, {5, 6}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A plain object list writes a count and then each element with its class, the same layout
        // as the contour list, but it can hold integer and float arrays together.
        CObList plain;
        for (CBasisArray* array : c.stored) {
            plain.AddTail(array);
        }
        const Bytes bytes = StoreBytes([&](CArchive& ar) { plain.Serialize(ar); });
        // The plain list does not own its elements. They are freed once their bytes exist, before
        // anything is loaded.
        for (CBasisArray* array : c.stored) {
            delete array;
        }

        CSFloatVectArrayList loaded;
        DeleteAllOnExit<CSFloatVectArrayList> guard{loaded};
        EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
        // Float arrays keep their places and converted ones follow them, each group in its stored
        // order: 1, integer 2, 3 becomes 1, 3, 2.
        EXPECT_EQ(Tags(loaded), c.expected);
        for (POSITION pos = loaded.GetHeadPosition(); pos != nullptr;) {
            const CSFloatVectArray* points = loaded.GetNext(pos);
            EXPECT_TRUE(points->IsKindOf(RUNTIME_CLASS(CSFloatVectArray)));
            EXPECT_FALSE(points->HasClosedFlag());
            EXPECT_EQ(points->GetSize(), 2);
        }
    }
    // The kinds and coordinates of a converted list.
    CSFloatVectArrayList loaded;
    DeleteAllOnExit<CSFloatVectArrayList> guard{loaded};
    // An integer point takes 6 bytes, three 16-bit values. -3 is stored as 0xFFFD and must be read
    // back as signed. The kind 0x2008 arrives unchanged, bit 0x2000 included.
    LoadBytes(Join({Le16(1), NewClass("CSVectArray"), Header(1, 6), Le16(uint16_t(-3)), Le16(9),
                    Le16(0x2008)}),
              [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(loaded.GetCount(), 1);
    EXPECT_EQ(loaded.GetHead()->GetAt(0).x, -3.0f);
    EXPECT_EQ(loaded.GetHead()->GetAt(0).y, 9.0f);
    EXPECT_EQ(loaded.GetHead()->GetAt(0).kind, 0x2008);
}

namespace {

// Every archived list class, filled, with the operation that frees it.
struct ListCase {
    // Must equal the runtime class name exactly, since the round-trip test compares it with the
    // stored bytes and with the loaded object.
    const char* name;
    CObject* (*make)();
    // Each class needs its own way of being freed, since deleting most of these lists leaves their
    // elements behind.
    void (*destroy)(CObject*);
};

CObject* MakeContours() {
    auto* list = new CSFloatVectArrayList;
    list->AddTail(Contour(1, true));
    list->AddTail(Contour(2));
    return list;
}
void DestroyContours(CObject* object) {
    // The arrays have to go first: once the list is deleted, nothing else holds their addresses.
    static_cast<CSFloatVectArrayList*>(object)->DeleteAll();
    delete object;
}
CObject* MakeContourLists() {
    auto* lists = new CSFloatVectArrayListList;
    lists->AddTail(static_cast<CSFloatVectArrayList*>(MakeContours()));
    // An empty list between two filled ones covers a count of 0 in the middle of an archive, with
    // more records following it.
    lists->AddTail(new CSFloatVectArrayList);
    lists->AddTail(static_cast<CSFloatVectArrayList*>(MakeContours()));
    return lists;
}
void DestroyContourLists(CObject* object) {
    static_cast<CSFloatVectArrayListList*>(object)->DeleteAll();
    delete object;
}
CObject* MakePositions() {
    auto* list = new CSPArrayList;
    for (int i = 0; i < 2; ++i) {
        auto* positions = new CSPArray;
        positions->Add(CSplinePos(0.25 * i, i, -1));
        list->AddTail(positions);
    }
    return list;
}
void DestroyPositions(CObject* object) {
    static_cast<CSPArrayList*>(object)->RemoveAll(true);
    delete object;
}
CObject* MakePositionLists() {
    auto* lists = new CSPArrayListList;
    lists->AddTail(static_cast<CSPArrayList*>(MakePositions()));
    lists->AddTail(static_cast<CSPArrayList*>(MakePositions()));
    return lists;
}
void DestroyPositionLists(CObject* object) {
    auto* lists = static_cast<CSPArrayListList*>(object);
    // Takes the inner lists out one by one, because each must free its position arrays before it
    // is deleted itself. The loop ends on the null from an empty list.
    while (CSPArrayList* list = lists->RemoveTail()) {
        DestroyPositions(list);
    }
    delete lists;
}
// Serves list types whose RemoveTail returns the element's own pointer type and null when the list
// is empty.
template <class List>
void DestroyArrays(CObject* object) {
    auto* list = static_cast<List*>(object);
    while (auto* array = list->RemoveTail()) {
        delete array;
    }
    delete list;
}
CObject* MakeShorts() {
    auto* list = new CShortArrayList;
    auto* numbers = new CShortArray;
    numbers->Add(-5);
    numbers->Add(7);
    list->AddTail(numbers);
    // An empty array after a filled one covers an element that has a header but no values.
    list->AddTail(new CShortArray);
    return list;
}
CObject* MakeIntegerContours() {
    auto* list = new CSVectArrayList;
    list->AddTail(IntegerContour(4));
    return list;
}
CObject* MakeCurveRefs() {
    auto* curves = new CSplineArray;
    // Growing an empty array to index 1 leaves two null slots, so no curve is needed and a plain
    // delete frees everything.
    curves->SetAtGrow(1, nullptr);
    return curves;
}
void DeleteObject(CObject* object) {
    delete object;
}

// The order matters: the test of damaged lists picks entries 0, 1 and 2 by position.
const ListCase kListCases[] = {
    {"CSFloatVectArrayList", &MakeContours, &DestroyContours},
    {"CSFloatVectArrayListList", &MakeContourLists, &DestroyContourLists},
    {"CSPArrayList", &MakePositions, &DestroyPositions},
    {"CSPArrayListList", &MakePositionLists, &DestroyPositionLists},
    {"CShortArrayList", &MakeShorts, &DestroyArrays<CShortArrayList>},
    {"CSVectArrayList", &MakeIntegerContours, &DestroyArrays<CSVectArrayList>},
    {"CSplineArray", &MakeCurveRefs, &DeleteObject},
};

}  // namespace

TEST(ListArchive, EveryListClassRoundTripsByteForByte) {
    for (const ListCase& c : kListCases) {
        SCOPED_TRACE(c.name);
        CObject* original = c.make();
        const Bytes bytes = StoreObject(*original);
        c.destroy(original);
        // Skips the three 16-bit words in front of the class name, 6 bytes in all.
        EXPECT_EQ(Bytes(bytes.begin() + 6, bytes.begin() + 6 + std::string(c.name).size()),
                  Bytes(c.name, c.name + std::string(c.name).size()))
            << "class name of the record";

        CObject* loaded = LoadObject(bytes);
        ASSERT_NE(loaded, nullptr);
        EXPECT_STREQ(loaded->GetRuntimeClass()->m_lpszClassName, c.name);
        // Storing the loaded object again and comparing bytes checks all archived content without
        // a comparison written for each class.
        EXPECT_EQ(StoreObject(*loaded), bytes);
        c.destroy(loaded);
    }
}

TEST(ListArchive, TruncatedArchiveRaisesAtEveryLengthWithoutLeaks) {
    for (const ListCase& c : kListCases) {
        SCOPED_TRACE(c.name);
        CObject* original = c.make();
        const Bytes bytes = StoreObject(*original);
        c.destroy(original);
        // Every cut is tried, from no bytes up to all but the last, so the data ends once inside
        // or between each of the fields.
        for (size_t length = 0; length < bytes.size(); ++length) {
            const Bytes prefix(bytes.begin(), bytes.begin() + std::ptrdiff_t(length));
            try {
                CObject* loaded = nullptr;
                LoadBytes(prefix, [&](CArchive& ar) { loaded = ar.ReadObject(nullptr); });
                // Reached only if a shortened archive loads without raising. When it raises,
                // loaded stays null and the test has nothing to free, so whatever was built by
                // then must be released by the loading code.
                c.destroy(loaded);
                ADD_FAILURE() << "a prefix of " << length << " bytes loaded";
            } catch (const CArchiveException&) {
            }
        }
    }
}

TEST(ListArchive, CurveListsStoreAndLoadOnlyWhenEmpty) {
    CSplineList curves;
    EXPECT_THROW(StoreObject(curves), CArchiveException) << "no dynamic creation, no record";
    // Called directly, Serialize writes no class record, so an empty list is just its 16-bit count
    // of 0.
    const Bytes empty = StoreBytes([&](CArchive& ar) { curves.Serialize(ar); });
    EXPECT_EQ(empty, Le16(0));
    EXPECT_EQ(LoadBytes(empty, [&](CArchive& ar) { curves.Serialize(ar); }), 0u);

    // A well-formed array of the wrong class must be refused by its class and must not remain in
    // the list.
    EXPECT_EQ(LoadCause(Join({Le16(1), NewClass("CSFloatVectArray"), PointRecord(1)}), curves),
              CArchiveException::badClass);
    EXPECT_TRUE(curves.IsEmpty());

    CSplineArray refs;
    EXPECT_TRUE(StoreBytes([&](CArchive& ar) { refs.Serialize(ar); }).empty());
}

// Damaged and hostile archives: the list raises, keeps nothing it read, and
// never frees an object twice.
TEST(ListArchive, DamagedListsRaiseAndKeepNothing) {
    struct Case {
        const char* name;
        const ListCase& list;
        Bytes bytes;
        CArchiveException::Cause cause;
    };
    const ListCase& contours = kListCases[0];
    const ListCase& contourLists = kListCases[1];
    const ListCase& positions = kListCases[2];
    // These records take the numbers 1 for the list class, 2 for the list, 3 for the array class
    // and 4 for the array. In the cases below ObjectRef(2) therefore names the first list again
    // and ObjectRef(4) its array. In the converted case, 4 names the integer array that the first
    // list replaced.
    const Bytes firstList = Join(
        {NewClass("CSFloatVectArrayList"), Le16(1), NewClass("CSFloatVectArray"), PointRecord(1)});
    const Case cases[] = {
        {"another array class in a contour list", contours,
         Join({Le16(2), NewClass("CSFloatVectArray"), PointRecord(1), NewClass("CIntArray"),
               Header(0, 4)}),
         CArchiveException::badClass},
        {"another array class in a position list", positions,
         Join({Le16(1), NewClass("CShortArray"), Header(0, 2)}), CArchiveException::badClass},
        {"a null element", contours,
         Join({Le16(2), NewClass("CSFloatVectArray"), PointRecord(1), Le16(0)}),
         CArchiveException::badClass},
        {"the same array twice", contours,
         Join({Le16(2), NewClass("CSFloatVectArray"), PointRecord(1), ObjectRef(2)}),
         CArchiveException::badIndex},
        {"an array of an earlier list", contourLists,
         Join({Le16(2), firstList, ClassRef(1), Le16(1), ObjectRef(4)}),
         CArchiveException::badIndex},
        {"a converted array of an earlier list", contourLists,
         Join({Le16(2), NewClass("CSFloatVectArrayList"), Le16(1), NewClass("CSVectArray"),
               Header(1, 6), Le16(1), Le16(2), Le16(0), ClassRef(1), Le16(1), ObjectRef(4)}),
         CArchiveException::badIndex},
        {"the same list twice", contourLists, Join({Le16(2), firstList, ObjectRef(2)}),
         CArchiveException::badIndex},
        {"truncated after a whole list", contourLists,
         Join({Le16(2), firstList, ClassRef(1), Le16(1)}), CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A list that already holds elements keeps them, and only them.
        CObject* list = c.list.make();
        // The common base gives access to the count whichever list class the case uses.
        auto* objects = static_cast<CObList*>(list);
        const INT_PTR before = objects->GetCount();
        EXPECT_EQ(LoadCause(c.bytes, *list), c.cause);
        EXPECT_EQ(objects->GetCount(), before) << "the elements read are gone again";
        // Frees the elements the list had before the load. An element that was deleted on failure
        // but left in the list would be freed a second time here.
        c.list.destroy(list);
    }
}

TEST(ListArchive, AListOfListsDoesNotTakeItselfAsAnElement) {
    // The list of lists is object 2 as soon as its class record is read, before its elements
    // follow, so the reference leads back to the object still being loaded.
    const Bytes bytes = Join({NewClass("CSFloatVectArrayListList"), Le16(1), ObjectRef(2)});
    EXPECT_THROW(
        LoadBytes(bytes, [&](CArchive& ar) { std::unique_ptr<CObject>(ar.ReadObject(nullptr)); }),
        CArchiveException);
}

// ---------------------------------------------------------------------------
// Pointer arrays

template <class Array>
class OwningPointerArray : public ::testing::Test {};

using OwningPointerArrays =
    ::testing::Types<CSVectArrayPtrArray, CSFloatVectArrayPtrArray, CSPArrayPtrArray>;
// Each typed test below runs once for each of the three owning array classes.
TYPED_TEST_SUITE(OwningPointerArray, OwningPointerArrays);

TYPED_TEST(OwningPointerArray, StoresCopiesAndClampsIndices) {
    using Element = std::remove_pointer_t<
        std::remove_reference_t<decltype(std::declval<TypeParam&>().GetAt(0))>>;
    // Element is the class a slot points to, found by stripping the reference and then the pointer
    // from what GetAt returns. The size of 3 set next lets a copy be recognised by its content.
    Element source;
    source.SetSize(3);

    TypeParam pointers;
    EXPECT_EQ(pointers.GetAt(0), nullptr) << "an empty array has a null slot of no array";
    EXPECT_EQ(pointers.Add(source), 0);
    // Writing to index 3 of an array with one slot grows it to four and leaves slots 1 and 2 null.
    // The negative index that follows must not change the size.
    pointers.SetAtGrow(3, source);
    pointers.SetAtGrow(-1, source);
    ASSERT_EQ(pointers.GetSize(), 4);
    EXPECT_EQ(pointers.GetAt(1), nullptr);
    EXPECT_EQ(pointers.GetAt(2), nullptr);
    ASSERT_NE(pointers.GetAt(0), nullptr);
    EXPECT_NE(pointers.GetAt(0), &source);
    EXPECT_NE(pointers.GetAt(0), pointers.GetAt(3));
    EXPECT_EQ(pointers.GetAt(3)->GetSize(), 3);
    // GetAt returns a reference to the slot, so comparing addresses shows that -1 and 4, both out
    // of range, resolve to slot 0.
    EXPECT_EQ(&pointers.GetAt(-1), &pointers.GetAt(0));
    EXPECT_EQ(&pointers.GetAt(4), &pointers.GetAt(0));

    // Frees the copies and empties the array. The source was never stored itself, so it keeps its
    // three elements.
    pointers.DeleteAll();
    EXPECT_EQ(pointers.GetSize(), 0);
    EXPECT_EQ(source.GetSize(), 3);
}

TEST(CurvePointerArray, GrowsWithNullSlotsAndOwnsNothing) {
    CSpline curve;
    CSplineArray curves;
    curves.SetAtGrow(2, &curve);
    ASSERT_EQ(curves.GetSize(), 3);
    EXPECT_EQ(curves.GetAt(0), nullptr);
    EXPECT_EQ(curves.GetAt(2), &curve);
    // The same stack object now fills two slots when the array is destroyed. An array that deleted
    // its curves would fail here under the sanitizers.
    curves.SetAt(0, &curve);
    EXPECT_EQ(curves.GetAt(0), &curve);
}
