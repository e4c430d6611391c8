/*
 * Checks the growth, the element handling and the stored form of the array classes built on
 * CArray. Capacities are compared with a small simulation of the growth rule and read through a
 * derived template. Content checks copy an array into a std::vector, so that one comparison covers
 * length and order. The archive tests store through Serialize, compare with fixed bytes and load
 * back; damaged input must raise an exception while the capacity is still zero.
 */
#include "platform/core/Array.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CollectionArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/PtrArray.h"
#include "platform/core/WordArrays.h"

using namespace collection_test;

namespace {

// Reads the capacity, which the arrays keep to themselves.
template <class Base>
struct WithCapacity : Base {
    INT_PTR Capacity() const { return this->m_nMaxSize; }
};

// The capacity after `adds` single Adds to an empty array with the automatic
// step, simulated from the rule: grow by size/8 clamped to 4..1024, at least
// to the new size.
INT_PTR CapacityAfterAdds(INT_PTR adds) {
    INT_PTR capacity = 0;
    for (INT_PTR size = 1; size <= adds; ++size) {
        // size counts the element being added, so size - 1 is the number already held when the
        // array is full. For the 41st add that is 40: 40 / 8 = 5, and the capacity goes from 40 to
        // 45.
        if (size > capacity)
            capacity = std::max(size, capacity + std::clamp<INT_PTR>((size - 1) / 8, 4, 1024));
    }
    return capacity;
}

// Derived arrays such as CDWordArray match too, as both template arguments are deduced from their
// CArray base. For an emptied array GetData is null; null plus zero is valid and gives an empty
// vector.
template <class TYPE, class ARG_TYPE>
std::vector<TYPE> Elements(const CArray<TYPE, ARG_TYPE>& array) {
    return std::vector<TYPE>(array.GetData(), array.GetData() + array.GetSize());
}

TEST(ArrayTest, CapacityFollowsTheGrowthRule) {
    // A few values by hand, so that the simulation itself is pinned down.
    const struct {
        INT_PTR adds;
        INT_PTR capacity;
    } known[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {9, 12}, {33, 36}, {41, 45}};
    for (const auto& k : known)
        EXPECT_EQ(CapacityAfterAdds(k.adds), k.capacity) << k.adds;

    std::vector<INT_PTR> sizes;
    for (INT_PTR n = 0; n <= 40; ++n)
        sizes.push_back(n);
    // Up to 40 adds the step is the minimum of 4. 10000 also reaches the upper limit: from 8200
    // elements on, size / 8 would pass 1024.
    sizes.push_back(10000);
    for (INT_PTR n : sizes) {
        WithCapacity<CArray<int>> array;
        for (INT_PTR i = 0; i < n; ++i)
            EXPECT_EQ(array.Add(int(i)), i);
        EXPECT_EQ(array.GetSize(), n);
        EXPECT_EQ(array.Capacity(), CapacityAfterAdds(n)) << "after " << n << " adds";
    }
}

TEST(ArrayTest, GivenGrowByAndFreeExtra) {
    // With a step of 16, the 17th add takes the capacity from 16 to 32. The first allocation is
    // the larger of size and step: 3 with step 100 gives 100, 50 with step 4 gives 50. A step of
    // zero means the automatic rule, so 5 adds end at 8.
    const struct {
        const char* name;
        INT_PTR growBy;
        INT_PTR firstSize;  // set with the grow-by
        INT_PTR adds;
        INT_PTR capacity;
    } cases[] = {
        {"GrowBy16FromEmpty", 16, 0, 17, 32},
        {"GrowBy100FirstSetSize", 100, 3, 0, 100},
        {"SetSizeBeyondStep", 4, 50, 0, 50},
        {"GrowByZeroIsAutomatic", 0, 0, 5, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WithCapacity<CArray<int>> array;
        array.SetSize(c.firstSize, c.growBy);
        for (INT_PTR i = 0; i < c.adds; ++i)
            array.Add(1);
        EXPECT_EQ(array.Capacity(), c.capacity);
        array.FreeExtra();
        EXPECT_EQ(array.Capacity(), array.GetSize());
    }
}

TEST(ArrayTest, NewElementsAreValueInitialised) {
    CArray<int> array;
    array.SetSize(5);
    EXPECT_EQ(Elements(array), std::vector<int>(5, 0));
    array[4] = 7;
    array.SetSize(2);  // keeps the capacity: the old slot must be cleared again
    array.SetSize(5);
    EXPECT_EQ(array[4], 0);
    // Index 7 lies past the size of 5, so the array grows to 8 and the skipped slots 5 and 6 must
    // read as zero.
    array.SetAtGrow(7, 3);
    EXPECT_EQ(Elements(array), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 3}));
    EXPECT_EQ(array.GetUpperBound(), 7);
    array.RemoveAll();
    EXPECT_TRUE(array.IsEmpty());
    EXPECT_EQ(array.GetData(), nullptr);
}

using Strings = std::vector<std::string>;

TEST(ArrayTest, InsertAndRemoveMoveTheElements) {
    // The operations start from a, b, c, d. Those with the array itself as source are the delicate
    // ones: a[3] refers into the storage that the insertion replaces, and inserting or appending
    // the array to itself must take the old four elements, not ones already shifted. Append
    // returns the index of the first new element, here 4.
    const struct {
        const char* name;
        std::function<void(CArray<std::string>&)> operation;
        Strings expected;
    } cases[] = {
        {"InsertTwoInMiddle",
         [](auto& a) { a.InsertAt(1, "x", 2); },
         {"a", "x", "x", "b", "c", "d"}},
        {"InsertAtHead", [](auto& a) { a.InsertAt(0, "x"); }, {"x", "a", "b", "c", "d"}},
        {"InsertAtEnd", [](auto& a) { a.InsertAt(4, "x"); }, {"a", "b", "c", "d", "x"}},
        {"InsertPastEndFills",
         [](auto& a) { a.InsertAt(6, "x"); },
         {"a", "b", "c", "d", "", "", "x"}},
        {"InsertOwnElement",
         [](auto& a) { a.InsertAt(0, a[3], 3); },
         {"d", "d", "d", "a", "b", "c", "d"}},
        {"InsertArray",
         [](auto& a) {
             CArray<std::string> other;
             other.Add("p");
             other.Add("q");
             a.InsertAt(2, &other);
         },
         {"a", "b", "p", "q", "c", "d"}},
        {"InsertSelf",
         [](auto& a) { a.InsertAt(1, &a); },
         {"a", "a", "b", "c", "d", "b", "c", "d"}},
        {"RemoveHead", [](auto& a) { a.RemoveAt(0); }, {"b", "c", "d"}},
        {"RemoveTwoInMiddle", [](auto& a) { a.RemoveAt(1, 2); }, {"a", "d"}},
        {"RemoveTail", [](auto& a) { a.RemoveAt(3); }, {"a", "b", "c"}},
        {"RemoveEverything", [](auto& a) { a.RemoveAt(0, 4); }, {}},
        {"AppendSelf",
         [](auto& a) { EXPECT_EQ(a.Append(a), 4); },
         {"a", "b", "c", "d", "a", "b", "c", "d"}},
        {"CopyOver",
         [](auto& a) {
             CArray<std::string> other;
             other.Add("z");
             a.Copy(other);
         },
         {"z"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CArray<std::string> array;
        for (const char* text : {"a", "b", "c", "d"})
            array.Add(text);
        array.FreeExtra();  // so that every insertion reallocates
        c.operation(array);
        EXPECT_EQ(Elements(array), c.expected);
    }
}

TEST(ArrayTest, AddingAnOwnElementSurvivesReallocation) {
    CArray<std::string> array;
    array.Add(std::string(40, 'q'));  // longer than the short-string buffer
    // The argument refers to the array's own first element. When an Add reallocates, the value
    // must be taken before the old block is freed; a long string keeps its text on the heap, so a
    // stale reference would point at freed text.
    for (int i = 0; i < 100; ++i)
        array.Add(array[0]);
    EXPECT_EQ(Elements(array), Strings(101, std::string(40, 'q')));
}

TEST(ArrayTest, ArchiveBytes) {
    CDWordArray dwords;
    dwords.Add(1);
    dwords.Add(0x12345678);
    CWordArray words;
    words.Add(0xABCD);
    words.Add(1);
    CByteArray bytes;
    for (BYTE b : {1, 2, 0xFF})
        bytes.Add(b);
    CArray<double> doubles;
    doubles.Add(1.0);
    doubles.Add(-2.5);

    // The count comes first, then the elements in little-endian form. 1.0 is 0x3FF0000000000000,
    // so its last two bytes are F0 3F; -2.5 ends in 04 C0.
    const struct {
        const char* name;
        CObject* array;
        Bytes expected;
    } cases[] = {
        {"DWords", &dwords, {0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x78, 0x56, 0x34, 0x12}},
        {"Words", &words, {0x02, 0x00, 0xCD, 0xAB, 0x01, 0x00}},
        {"Bytes", &bytes, {0x03, 0x00, 0x01, 0x02, 0xFF}},
        {"Doubles",
         &doubles,
         {0x02, 0x00, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0x04, 0xC0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes stored = StoreBytes([&](CArchive& ar) { c.array->Serialize(ar); });
        EXPECT_EQ(stored, c.expected);
        const Bytes again = StoreBytes([&](CArchive& ar) {
            // Loads into the array that still holds its elements: Serialize must replace them,
            // since appending would double the count in the bytes stored next.
            LoadBytes(stored, [&](CArchive& in) { c.array->Serialize(in); });
            c.array->Serialize(ar);
        });
        EXPECT_EQ(again, c.expected) << "after loading back";
    }
    EXPECT_EQ(Elements(dwords), (std::vector<DWORD>{1, 0x12345678}));
    EXPECT_EQ(Elements(doubles), (std::vector<double>{1.0, -2.5}));

    // As an object: the class record names the array.
    const Bytes asObject = StoreBytes([&](CArchive& ar) { ar << &dwords; });
    // The record has the new-class tag, schema 0 and name length 11, then the same bytes that
    // Serialize gave alone.
    const Bytes expectedObject =
        Join({{0xFF, 0xFF, 0x00, 0x00, 0x0B, 0x00}, Text("CDWordArray"), cases[0].expected});
    EXPECT_EQ(asObject, expectedObject);
    CObject* loaded = nullptr;
    LoadBytes(asObject, [&](CArchive& ar) { ar >> loaded; });
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(loaded->IsKindOf(RUNTIME_CLASS(CDWordArray)));
    EXPECT_EQ(Elements(*static_cast<CDWordArray*>(loaded)), Elements(dwords));
    delete loaded;
}

TEST(ArrayTest, CountEscapeFrom0xFFFF) {
    const struct {
        INT_PTR size;
        Bytes countBytes;
    } cases[] = {
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        CByteArray array;
        array.SetSize(c.size);
        // 7 is odd, so the pattern runs through all 256 byte values before repeating, and lost or
        // shifted bytes show up.
        for (INT_PTR i = 0; i < c.size; ++i)
            array[i] = BYTE(i * 7);
        const Bytes stored = StoreBytes([&](CArchive& ar) { array.Serialize(ar); });
        ASSERT_EQ(stored.size(), c.countBytes.size() + size_t(c.size));
        EXPECT_EQ(Bytes(stored.begin(), stored.begin() + c.countBytes.size()), c.countBytes);
        EXPECT_EQ(Bytes(stored.begin() + c.countBytes.size(), stored.end()), Elements(array));

        CByteArray loaded;
        LoadBytes(stored, [&](CArchive& ar) {
            loaded.Serialize(ar);
            EXPECT_EQ(ar.GetRemaining(), 0u);
        });
        EXPECT_EQ(Elements(loaded), Elements(array));
    }
}

TEST(ArrayTest, DamagedCountsRaiseBeforeAllocating) {
    const Bytes hugeCount = Join({{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, Bytes(10, 0)});
    WithCapacity<CByteArray> bytes;
    WithCapacity<CWordArray> words;
    WithCapacity<CDWordArray> dwords;
    WithCapacity<CArray<double>> doubles;
    // Five words need 10 bytes and 9 follow; three DWords need 12 and 11 follow. Comparing the
    // element count with the remaining bytes, without the element size, would let both pass.
    const struct {
        const char* name;
        CObject* array;
        std::function<INT_PTR()> capacity;
        Bytes input;
    } cases[] = {
        {"BytesHugeCount", &bytes, [&] { return bytes.Capacity(); }, hugeCount},
        {"DoublesHugeCount", &doubles, [&] { return doubles.Capacity(); }, hugeCount},
        {"WordsFiveInNineBytes", &words, [&] { return words.Capacity(); },
         Join({{0x05, 0x00}, Bytes(9, 1)})},
        {"DWordsThreeInElevenBytes", &dwords, [&] { return dwords.Capacity(); },
         Join({{0x03, 0x00}, Bytes(11, 1)})},
        {"EscapedCountCutShort",
         &bytes,
         [&] { return bytes.Capacity(); },
         {0xFF, 0xFF, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            LoadBytes(c.input, [&](CArchive& ar) { c.array->Serialize(ar); });
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
        // The array has to compare the count with the remaining bytes before it allocates, or a
        // damaged count could ask for gigabytes.
        EXPECT_EQ(c.capacity(), 0);
    }
}

TEST(ArrayTest, RunTimeClasses) {
    CByteArray bytes;
    CWordArray words;
    CDWordArray dwords;
    CUIntArray uints;
    CPtrArray pointers;
    const struct {
        const CObject* array;
        const char* name;
        bool serializable;
    } cases[] = {
        {&bytes, "CByteArray", true},    {&words, "CWordArray", true},
        {&dwords, "CDWordArray", true},  {&uints, "CUIntArray", false},
        {&pointers, "CPtrArray", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CRuntimeClass* cls = c.array->GetRuntimeClass();
        EXPECT_STREQ(cls->m_lpszClassName, c.name);
        // Serializable arrays carry schema 0 and can be found by name, as loading an object record
        // requires; for the NO_SCHEMA ones FromName gives null.
        EXPECT_EQ(cls->m_wSchema, c.serializable ? 0u : NO_SCHEMA);
        EXPECT_EQ(c.array->IsSerializable(), c.serializable);
        EXPECT_EQ(CRuntimeClass::FromName(c.name), c.serializable ? cls : nullptr);
    }

    // Untyped pointers have no stored form.
    pointers.Add(&bytes);
    EXPECT_THROW(StoreBytes([&](CArchive& ar) { pointers.Serialize(ar); }), CArchiveException);
}

}  // namespace
