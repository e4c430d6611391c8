/*
 * Checks the growing arrays of numbers and points: how their blocks grow, what they answer for an
 * index outside the count, and how the point list keeps its cached orientation in step with its
 * points. A typical test fills a small array, runs one operation and compares the contents; arrays
 * wrapped in Probe also show their capacity or raw block. ASSERT lines check the state that later
 * lines rely on, so a wrong start ends the test early instead of causing misleading failures. The
 * sorting tests contain ties on purpose, because the order of equal records shows which swaps the
 * sort made.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ArrayTestSupport.h"
#include "geometry/DoubleArray.h"
#include "geometry/PointArray.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/TypedArrays.h"
#include "platform/core/Exceptions.h"

using namespace array_test;

namespace {

// Copies the elements out through GetAt, so a failed comparison prints whole lists and not just
// the first differing element.
std::vector<int> Values(const CIntArray& array) {
    std::vector<int> values;
    for (int i = 0; i < array.GetSize(); ++i) {
        values.push_back(array.GetAt(i));
    }
    return values;
}

// Appends 1, 2, ... count behind whatever the array already holds. No value is zero, so a zero in
// a later result must come from the operation under test.
void FillCounting(CIntArray& array, int count) {
    for (int i = 0; i < count; ++i) {
        array.Add(i + 1);
    }
}

// Looks at the half-open byte range [from, to) and does not check it against the size of the
// block, so callers must make sure that to lies within it.
bool AllZero(const Bytes& bytes, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        if (bytes[i] != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The spare room behind the count is not cleared when a block grows: what
// makes it part of the array zeroes or writes it (see the next tests).
TEST(BasisArrayGrowth, FirstBlockIsExactThenGrowsByStep) {
    Probe<CIntArray> array;
    // The first block has exactly the 5 elements asked for; the step of 10 only counts from the
    // next growth on, which gives 5 + 10 = 15.
    ASSERT_TRUE(array.SetSize(5, 10));
    EXPECT_EQ(array.Capacity(), 5);

    EXPECT_EQ(array.Add(42), 5);
    EXPECT_EQ(array.GetSize(), 6);
    EXPECT_EQ(array.Capacity(), 15);
    const Bytes block = array.Block();
    // 15 elements of 4 bytes each. This has to hold before AllZero indexes the block.
    ASSERT_EQ(block.size(), 60u);
    EXPECT_EQ(array.GetAt(5), 42);
    // Bytes 0 to 19 are the five elements SetSize made. The check stops there because element 5
    // holds 42 and the room behind it has no promised content.
    EXPECT_TRUE(AllZero(block, 0, 20));
}

// Elements cut off stay in the block; no growing operation may bring their
// values back, whether it stays within the block or reallocates it.
TEST(BasisArrayGrowth, StaleElementsNeverComeBack) {
    struct Case {
        const char* name;
        std::function<void(CIntArray&)> grow;
        std::vector<int> expected;
    };
    // The lambdas below capture this list by reference, so it has to outlive the table of cases.
    CIntArray two;
    FillCounting(two, 2);
    // Each case starts from {1, 2, 3} with the old values 4 to 10 still lying in slots 3 to 9.
    // InsertAt(5, 9), for example, has to zero slots 3 and 4 before it writes slot 5; without that
    // the result would read 1, 2, 3, 4, 5, 9.
    const Case cases[] = {
        {"SetSize within the block", [](CIntArray& a) { a.SetSize(6); }, {1, 2, 3, 0, 0, 0}},
        {"SetSize beyond the block",
         [](CIntArray& a) { a.SetSize(40); },
         [] {
             std::vector<int> v(40, 0);
             v[0] = 1, v[1] = 2, v[2] = 3;
             return v;
         }()},
        {"InsertEmpty at the end", [](CIntArray& a) { a.InsertEmpty(3, 2); }, {1, 2, 3, 0, 0}},
        {"InsertEmpty behind the end", [](CIntArray& a) { a.InsertEmpty(5, 1); }, {1, 2, 3, 0, 0, 0}},
        {"InsertEmpty inside", [](CIntArray& a) { a.InsertEmpty(1, 2); }, {1, 0, 0, 2, 3}},
        {"InsertAt behind the end", [](CIntArray& a) { a.InsertAt(5, 9); }, {1, 2, 3, 0, 0, 9}},
        {"InsertAt inside", [](CIntArray& a) { a.InsertAt(0, 9, 2); }, {9, 9, 1, 2, 3}},
        {"InsertArrayAt behind the end",
         [&](CIntArray& a) { a.InsertArrayAt(4, two); },
         {1, 2, 3, 0, 1, 2}},
        {"InsertArrayAt inside", [&](CIntArray& a) { a.InsertArrayAt(2, two); }, {1, 2, 1, 2, 3}},
        {"SetAtGrow behind the end", [](CIntArray& a) { a.SetAtGrow(5, 9); }, {1, 2, 3, 0, 0, 9}},
        {"Add", [](CIntArray& a) { a.Add(9); }, {1, 2, 3, 9}},
    };
    for (const Case& c : cases) {
        Probe<CIntArray> array;
        FillCounting(array, 10);
        array.RemoveAt(3, 7);
        // Fixes which cases stay within the block: with 11 slots only SetSize(40) has to
        // reallocate, as the other results have at most 6 elements. Another growth rule would
        // quietly change what the cases cover.
        ASSERT_EQ(array.Capacity(), 11) << c.name;
        c.grow(array);
        EXPECT_EQ(Values(array), c.expected) << c.name;
    }
}

TEST(BasisArrayGrowth, ShrinkKeepsBlockAndRegrowthZeroesStaleElements) {
    Probe<CIntArray> array;
    FillCounting(array, 10);
    const int capacity = array.Capacity();
    array.SetSize(3);
    EXPECT_EQ(array.Capacity(), capacity);
    // Slots 3 to 5 still hold 4, 5 and 6 from the filling, so the zeroes expected next prove that
    // regrowth clears them.
    array.SetSize(6);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(Values(array), (std::vector<int>{1, 2, 3, 0, 0, 0}));

    // SetSize and RemoveAt leave the capacity alone; FreeExtra trims it to the count, and
    // RemoveAll gives the block up altogether.
    array.FreeExtra();
    EXPECT_EQ(array.Capacity(), 6);
    array.RemoveAll();
    EXPECT_EQ(array.Capacity(), 0);
    EXPECT_TRUE(array.Block().empty());
}

TEST(BasisArrayGrowth, InsertEmptyInsideAndBehindTheEnd) {
    CIntArray array;
    FillCounting(array, 3);
    // Index 7 lies four places behind the three elements, so the array gains those 4 gap elements
    // as well as the 2 asked for: 3 + 4 + 2 = 9.
    array.InsertEmpty(7, 2);
    EXPECT_EQ(Values(array), (std::vector<int>{1, 2, 3, 0, 0, 0, 0, 0, 0}));

    CIntArray inside;
    FillCounting(inside, 4);
    inside.InsertEmpty(1, 2);
    EXPECT_EQ(Values(inside), (std::vector<int>{1, 0, 0, 2, 3, 4}));

    // A negative index is refused with false and leaves the count at 4 + 2 = 6.
    EXPECT_FALSE(inside.InsertEmpty(-1, 2));
    EXPECT_EQ(inside.GetSize(), 6);
}

// The elements appended for overwriting are the caller's to write: they are
// the array's at once, in a block grown by the rule SetSize follows.
TEST(BasisArrayGrowth, AppendForOverwriteGrowsLikeSetSize) {
    Probe<CFloatArray> array;
    Probe<CFloatArray> twin;
    // Both arrays are filled in the same way so that they start with equal capacity; only then
    // does comparing their capacities later say something about the growth rule.
    for (int i = 0; i < 3; ++i) {
        array.SetAtGrow(i, float(i + 1));
        twin.SetAtGrow(i, float(i + 1));
    }
    EXPECT_EQ(array.AppendForOverwrite(0), nullptr);
    EXPECT_EQ(array.AppendForOverwrite(-2), nullptr);
    EXPECT_EQ(array.GetSize(), 3);

    // Past the block, then within it.
    for (const int n : {20, 2}) {
        const int before = array.GetSize();
        // Element 2 with value 3 in the first round, and the last value written there, 100 + 19 =
        // 119, in the second. It must survive a reallocation as well as an append in place.
        const float lastBefore = array.GetAt(before - 1);
        float* const written = array.AppendForOverwrite(n);
        ASSERT_NE(written, nullptr);
        ASSERT_EQ(array.GetSize(), before + n);
        // The returned pointer is the place of the first new element in the current block, so it
        // has to be taken after the growth.
        EXPECT_EQ(written, &array.ElementAt(before));
        for (int k = 0; k < n; ++k) {
            written[k] = float(100 + k);
        }
        ASSERT_TRUE(twin.SetSize(before + n));
        EXPECT_EQ(array.Capacity(), twin.Capacity()) << n;
        EXPECT_EQ(array.GetAt(before - 1), lastBefore) << "the elements before stay";
        EXPECT_EQ(array.GetAt(before + n - 1), float(100 + n - 1));
    }

    // A record of narrower elements leaves no float to write.
    CFloatArray narrow;
    // Two elements of 2 bytes each. The array takes its element size from the record, so a float
    // pointer into this block would write 4 bytes where an element has 2; AppendForOverwrite
    // returns null and leaves the count alone.
    const Bytes record = Join({Header(2, 2), Le16(1), Le16(2)});
    ASSERT_EQ(narrow.LoadFromBuffer(record.data(), record.size()), record.size());
    EXPECT_EQ(narrow.AppendForOverwrite(3), nullptr);
    EXPECT_EQ(narrow.GetSize(), 2);
}

TEST(BasisArrayGrowth, RemoveAtClipsToTheArray) {
    struct Case {
        const char* name;
        int index;
        int n;
        std::vector<int> expected;
    };
    // The range is [index, index + n) cut to the array. Index -2 with n = 5 covers -2 to 2, so
    // only the elements 0, 1 and 2 go; index -5 with n = 5 ends before element 0 and removes
    // nothing.
    const Case cases[] = {
        {"negative index shortens n", -2, 5, {4, 5, 6, 7, 8, 9, 10}},
        {"n clipped at the end", 8, 5, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"middle", 3, 2, {1, 2, 3, 6, 7, 8, 9, 10}},
        {"index at count", 10, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"negative index eats n", -5, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        CIntArray array;
        FillCounting(array, 10);
        array.RemoveAt(c.index, c.n);
        EXPECT_EQ(Values(array), c.expected) << c.name;
    }
}

// Appending once copied the whole block every ten elements: appending n
// elements took time in n squared.
TEST(BasisArrayGrowth, AppendingReallocatesLogarithmicallyOften) {
    // Growth by half needs about 30 reallocations for this count, since 1.5 to the power of 30 is
    // roughly 190000; a fixed step of ten would need about 20000. The bound of 40 leaves room for
    // rounding while the block is small.
    constexpr int kElements = 200000;
    // Growing by half the capacity each time from the first element.
    constexpr int kMostReallocations = 40;
    Probe<CSFloatVectArray> points;
    int reallocations = 0;
    int capacity = points.Capacity();
    for (int i = 0; i < kElements; ++i) {
        points.Add(CSFloatVect(i, -i, 0));
        if (points.Capacity() != capacity) {
            ++reallocations;
            capacity = points.Capacity();
        }
    }
    EXPECT_LE(reallocations, kMostReallocations);
    ASSERT_EQ(points.GetSize(), kElements);
    // Whole numbers of this size are exact in a float, so comparing for equality is sound here.
    EXPECT_EQ(points.GetAt(kElements - 1), CSFloatVect(kElements - 1, -(kElements - 1), 0));
    // The step asked for still holds where it is the larger one.
    Probe<CIntArray> stepped;
    // Half of the capacity of 100 would be 50, which is less than the step of 1000, so the next
    // block has 100 + 1000 = 1100 elements.
    ASSERT_TRUE(stepped.SetSize(100, 1000));
    stepped.Add(1);
    EXPECT_EQ(stepped.Capacity(), 1100);
}

// A growing operation that could not grow once dropped its data silently.
TEST(BasisArrayGrowth, AGrowthThatCannotBeHadRaisesTheMemoryException) {
    constexpr int kBeyondTheCount = std::numeric_limits<int>::max();
    CIntArray ints;
    FillCounting(ints, 3);
    CIntArray three;
    FillCounting(three, 3);
    CSFloatVectArray points;
    points.Add(CSFloatVect(1, 2, 0));
    CSVectArray integerPoints;
    integerPoints.SetAtGrow(0, CSVect(3, 4, 0));
    struct Case {
        const char* name;
        std::function<void()> grow;
    };
    // Index plus added elements comes to one more than the largest int in each case, for example
    // (max - 1) + 2 for InsertAt. The new count cannot be represented, so the operation must give
    // up before it computes a size from a wrapped number.
    const Case cases[] = {
        {"SetAtGrow", [&] { ints.SetAtGrow(kBeyondTheCount, 5); }},
        {"InsertAt", [&] { ints.InsertAt(kBeyondTheCount - 1, 5, 2); }},
        {"InsertArrayAt", [&] { ints.InsertArrayAt(kBeyondTheCount - 2, three); }},
        {"point InsertAt", [&] { points.InsertAt(kBeyondTheCount, CSFloatVect(0, 0, 0)); }},
        {"InsertSVectArrayAt", [&] { points.InsertSVectArrayAt(kBeyondTheCount, integerPoints); }},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(c.grow(), CMemoryException) << c.name;
    }
    // The exception must come before anything is moved or written: the lists are as they were, not
    // partly shifted.
    EXPECT_EQ(Values(ints), (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(points.GetSize(), 1);
    EXPECT_EQ(points.GetAt(0), CSFloatVect(1, 2, 0));
    // A negative index is no growth: nothing happens, as before.
    EXPECT_NO_THROW(ints.InsertAt(-1, 5));
    EXPECT_EQ(ints.GetSize(), 3);
}

TEST(CheckedAccessors, OutOfRangeReadsWritesAndDummy) {
    CFloatArray floats;
    // Growing to index 2 creates the elements 0 and 1 as zeroes. GetAt(0) below therefore reads a
    // real element, while -1 and 3 give zero because they are out of range.
    floats.SetAtGrow(2, 1.5f);
    EXPECT_EQ(floats.GetAt(-1), 0.0f);
    EXPECT_EQ(floats.GetAt(3), 0.0f);
    EXPECT_EQ(floats.GetAt(0), 0.0f);
    EXPECT_EQ(floats.GetAt(2), 1.5f);

    CSFloatVectArray points;
    points.Add(CSFloatVect(1, 2, 0x0001));
    // The index equal to the count is the first one outside. Points answer with (0, 0) and kind
    // 0xFFFF, so a caller can tell a miss from a real point at the origin.
    const CSFloatVect outside = points.GetAt(points.GetSize());
    EXPECT_EQ(outside.x, 0.0f);
    EXPECT_EQ(outside.y, 0.0f);
    EXPECT_EQ(outside.kind, 0xFFFF);
    EXPECT_EQ(points.GetLast().kind, 0x0001);

    // SetAt drops a write outside the count and never grows the list; growing is left to
    // SetAtGrow.
    points.SetAt(1, CSFloatVect(7, 7, 7));
    EXPECT_EQ(points.GetSize(), 1);

    // Writes through the dummy reach no array, and the dummy starts as the
    // out-of-range point.
    CSFloatVect& dummy = points.ElementAt(-1);
    EXPECT_EQ(dummy.kind, 0xFFFF);
    dummy = CSFloatVect(9, 9, 9);
    EXPECT_EQ(points.GetAt(0).x, 1.0f);
    EXPECT_EQ(points.GetSize(), 1);

    CSFloatVectArray empty;
    EXPECT_EQ(empty.GetLast().kind, 0xFFFF);
}

TEST(CheckedAccessors, ElementAtOrZeroResetsItsDummyOnEveryCall) {
    CIntVectArray vects;
    vects.SetAtGrow(0, CIntVect(3, 4));
    // This writes (8, 8) into the shared dummy. If the next call did not reset it, the miss at
    // index 5 would read back (8, 8) instead of zero.
    vects.ElementAtOrZero(5) = CIntVect(8, 8);
    const CIntVect again = vects.ElementAtOrZero(5);
    EXPECT_EQ(again.x, 0);
    EXPECT_EQ(again.y, 0);
    EXPECT_EQ(vects.GetAtOrZero(0).y, 4);
    EXPECT_EQ(vects.GetAtOrZero(1).x, 0);
}

TEST(TypedAccessors, InsertAtAndInsertArrayAtIncludingItself) {
    CIntArray array;
    FillCounting(array, 3);
    array.InsertAt(1, 9, 2);
    EXPECT_EQ(Values(array), (std::vector<int>{1, 9, 9, 2, 3}));

    // The source is the array being changed. Its five elements 1, 9, 9, 2, 3 must go in as they
    // were before the tail moved up; reading them after the shift would pick up moved values.
    array.InsertArrayAt(2, array);
    EXPECT_EQ(Values(array), (std::vector<int>{1, 9, 1, 9, 9, 2, 3, 9, 2, 3}));

    CIntArray other;
    FillCounting(other, 2);
    other.Append(other);
    EXPECT_EQ(Values(other), (std::vector<int>{1, 2, 1, 2}));
    EXPECT_TRUE(other.Contains(2));
    EXPECT_FALSE(other.Contains(3));

    other.CopyTo(array);
    EXPECT_EQ(Values(array), Values(other));
    // Copying a list onto itself must leave it alone; clearing the target first would lose the
    // source.
    other.CopyTo(other);
    EXPECT_EQ(other.GetSize(), 4);
}

TEST(TypedAccessors, ShortArraySortsAscendingAndComparesAsShort) {
    CShortArray shorts;
    // The two ends of interest are -32768, which an unsigned comparison would sort last, and the
    // repeated 5, which must be kept.
    for (int16_t v : {5, -3, 5, 0, -32768, 2}) {
        shorts.Add(v);
    }
    shorts.Sort();
    std::vector<int> sorted;
    for (int i = 0; i < shorts.GetSize(); ++i) {
        sorted.push_back(shorts.GetAt(i));
    }
    EXPECT_EQ(sorted, (std::vector<int>{-32768, -3, 0, 2, 5, 5}));
    EXPECT_TRUE(shorts.Contains(int16_t(-32768)));
    EXPECT_FALSE(shorts.Contains(int16_t(1)));

    // With a count of 0 nothing is inserted, and the gap between the 6 elements and index 10 is
    // not filled either.
    shorts.InsertAt(10, 7, 0);
    EXPECT_EQ(shorts.GetSize(), 6);
}

TEST(TypedAccessors, PointListsConvertIntegerPoints) {
    CSVectArray svects;
    // Index 1 in an empty list also makes a zero element 0, so the copy has two points and the one
    // to look for stands at index 1.
    svects.SetAtGrow(1, CSVect(-3, 4, 0x1002));
    const CSVectArray copy(svects);
    ASSERT_EQ(copy.GetSize(), 2);
    EXPECT_EQ(copy.GetAt(1).kind, 0x1002);

    CSFloatVectArray points;
    points.Add(CSFloatVect(0.5, 0.5, 0));
    points.InsertSVectArrayAt(0, copy);
    ASSERT_EQ(points.GetSize(), 3);
    EXPECT_EQ(points.GetAt(1).x, -3.0f);
    EXPECT_EQ(points.GetAt(1).y, 4.0f);
    EXPECT_EQ(points.GetAt(1).kind, 0x1002);
    EXPECT_EQ(points.GetAt(2).x, 0.5f);

    // A negative index still inserts here, unlike CIntArray::InsertAt, which ignores it. The list
    // doubles from 3 to 6 points, and the point with kind 0x1002 appears again at 1 + 3 = 4.
    points.InsertArrayAt(-1, points);
    EXPECT_EQ(points.GetSize(), 6);
    EXPECT_EQ(points.GetAt(4).kind, 0x1002);
    points.RemoveFrom(2);
    EXPECT_EQ(points.GetSize(), 2);
}

TEST(SFloatVectArrayCache, EveryPointChangeClearsTheOrientation) {
    using Op = std::function<void(CSFloatVectArray&)>;
    CSVectArray svects;
    svects.SetAtGrow(0, CSVect(1, 1, 0));
    CSFloatVectArray other;
    other.Add(CSFloatVect(1, 1, 0));
    // Calls that hand out a writable reference clear the cache too, even if nothing is written,
    // because the list cannot see a later write through the reference. Calls outside the range
    // clear it as well, although no point changes.
    const std::vector<std::pair<std::string, Op>> ops = {
        {"SetAt outside", [](auto& a) { a.SetAt(99, CSFloatVect(0, 0, 0)); }},
        {"ElementAt outside", [](auto& a) { a.ElementAt(-1); }},
        {"ElementAt inside", [](auto& a) { a.ElementAt(0); }},
        {"ElementAtLast", [](auto& a) { a.ElementAtLast(); }},
        {"operator[]", [](auto& a) { a[0]; }},
        {"SetAtGrow", [](auto& a) { a.SetAtGrow(5, CSFloatVect(0, 0, 0)); }},
        {"Add", [](auto& a) { a.Add(CSFloatVect(0, 0, 0)); }},
        {"SetSize", [](auto& a) { a.SetSize(2); }},
        {"InsertAt", [](auto& a) { a.InsertAt(0, CSFloatVect(0, 0, 0)); }},
        {"InsertArrayAt", [&](auto& a) { a.InsertArrayAt(0, other); }},
        {"InsertSVectArrayAt", [&](auto& a) { a.InsertSVectArrayAt(0, svects); }},
        {"Append", [&](auto& a) { a.Append(other); }},
        {"RemoveAt", [](auto& a) { a.RemoveAt(0); }},
        {"RemoveFrom", [](auto& a) { a.RemoveFrom(1); }},
        {"RemoveAll", [](auto& a) { a.RemoveAll(); }},
        {"AppendForOverwrite", [](auto& a) { *a.AppendForOverwrite(1) = CSFloatVect(0, 0, 0); }},
        {"TakeElements", [](auto& a) {
             CSFloatVectArray source;
             a.TakeElements(source);
         }},
    };
    for (const auto& [name, op] : ops) {
        CSFloatVectArray points;
        points.Add(CSFloatVect(0, 0, 0));
        points.Add(CSFloatVect(1, 0, 0));
        points.Add(CSFloatVect(1, 1, 0));
        // Only the sign is kept, so -7 is stored as -1. The check that follows proves that the
        // cache was set; without it an operation could pass with a cache that was 0 from the
        // start.
        points.SetOrientation(-7);
        ASSERT_EQ(points.GetOrientationCache(), -1);
        op(points);
        EXPECT_EQ(points.GetOrientationCache(), 0) << name;
    }
}

TEST(SFloatVectArrayCache, CopiesCarryOrientationAndClosedFlag) {
    CSFloatVectArray points;
    points.Add(CSFloatVect(0, 0, 0));
    points.Add(CSFloatVect(4, 0, 0));
    points.SetOrientation(3);
    points.SetClosed(true);

    // The const reference selects the reading operator[], which leaves the cache alone; the
    // writable one clears it, as the test above shows.
    const CSFloatVectArray& constPoints = points;
    EXPECT_EQ(constPoints[1].x, 4.0f);
    EXPECT_EQ(points.GetOrientationCache(), 1);

    const CSFloatVectArray copy(points);
    CSFloatVectArray target;
    target.Add(CSFloatVect(9, 9, 9));
    points.CopyTo(target);
    // The cast gives both pointers the same type, which the braced list needs to deduce its
    // element type.
    for (const CSFloatVectArray* a : {&copy, static_cast<const CSFloatVectArray*>(&target)}) {
        EXPECT_EQ(a->GetSize(), 2);
        EXPECT_EQ(a->GetAt(1).x, 4.0f);
        EXPECT_EQ(a->GetOrientationCache(), 1);
        EXPECT_TRUE(a->HasClosedFlag());
    }

    // RemoveAll drops the points and the cached orientation, but the closed flag belongs to the
    // list and stays.
    target.RemoveAll();
    EXPECT_TRUE(target.HasClosedFlag());
    EXPECT_EQ(target.GetSize(), 0);
}

// The output of a fill takes the working list's block: the same points as
// an Append to the emptied output, the source left empty, each list with its
// own closed flag and both caches cleared; a list of other element size is
// copied instead.
TEST(SFloatVectArrayCache, TakeElementsHandsOverThePoints) {
    CSFloatVectArray source;
    source.Add(CSFloatVect(1, 2, 3));
    source.Add(CSFloatVect(4, 5, 6));
    source.SetOrientation(1);
    CSFloatVectArray output;
    output.Add(CSFloatVect(9, 9, 9));
    output.SetClosed(true);
    output.SetOrientation(-1);
    // Kept to tell a handed-over block from a copied one: after the call the output must point at
    // this same address.
    const CSFloatVect* const block = source.GetData();

    output.TakeElements(source);
    EXPECT_EQ(output.GetData(), block);
    ASSERT_EQ(output.GetSize(), 2);
    EXPECT_EQ(output.GetAt(1).y, 5.0f);
    EXPECT_EQ(output.GetAt(1).kind, 6);
    EXPECT_TRUE(output.HasClosedFlag());
    EXPECT_EQ(output.GetOrientationCache(), 0);
    EXPECT_EQ(source.GetSize(), 0);
    EXPECT_FALSE(source.HasClosedFlag());
    EXPECT_EQ(source.GetOrientationCache(), 0);
    // The emptied source has to be usable again with a block of its own; if it still shared the
    // old one, this point would overwrite the output's first.
    source.Add(CSFloatVect(7, 7, 0));
    EXPECT_EQ(source.GetSize(), 1);
    EXPECT_EQ(output.GetSize(), 2);

    // Taking from itself must do nothing, since emptying the source would otherwise empty the
    // output.
    output.TakeElements(output);
    EXPECT_EQ(output.GetSize(), 2);

    // A buffer gave the source wider elements: its points, as the typed
    // accessors read them, are copied as Append copies them.
    CSFloatVectArray wide;
    // One element of 12 bytes: x, y, the kind and 2 more bytes. A point has only 10, so with this
    // block the output would step through its points at the wrong distance; the points are copied
    // one by one and the extra 0xFFFF is left behind.
    const Bytes record = Join({Header(1, 12), F32(1.5f), F32(-2), Le16(4), Le16(0xFFFF)});
    ASSERT_EQ(wide.LoadFromBuffer(record.data(), record.size()), record.size());
    CSFloatVectArray copied;
    copied.TakeElements(wide);
    ASSERT_EQ(copied.GetSize(), 1);
    EXPECT_EQ(copied.GetAt(0).x, 1.5f);
    EXPECT_EQ(copied.GetAt(0).kind, 4);
    EXPECT_EQ(wide.GetSize(), 0);
}

TEST(XPointArrayOrder, FirstSmallestWinsAndSelectionSortSwaps) {
    // Curve-1 keys: A (1, 5), B (0, 3), C (1, 5), D (0, 3), E (0, 1); t2 names them.
    CXPointArray xpoints;
    xpoints.Add(CXPoint(1, 5.0, 9, 1.0));  // A
    xpoints.Add(CXPoint(0, 3.0, 9, 2.0));  // B
    xpoints.Add(CXPoint(1, 5.0, 0, 3.0));  // C
    xpoints.Add(CXPoint(0, 3.0, 9, 4.0));  // D
    xpoints.Add(CXPoint(0, 1.0, 0, 5.0));  // E

    // Keys compare by segment first and then by t. On curve 2 the keys are A (9, 1), B (9, 2), C
    // (0, 3), D (9, 4), E (0, 5), so C is the first and D the last.
    EXPECT_EQ(xpoints.IndexOfFirst(true), 4);
    EXPECT_EQ(xpoints.IndexOfLast(true), 0);  // A and C tie: the first wins
    EXPECT_EQ(xpoints.IndexOfFirst(false), 2);
    EXPECT_EQ(xpoints.IndexOfLast(false), 3);

    xpoints.Sort(true);
    std::vector<double> order;
    for (int i = 0; i < xpoints.GetSize(); ++i) {
        order.push_back(xpoints.GetAt(i).t2);
    }
    // E to the front swaps A behind C: selection sort is not stable.
    EXPECT_EQ(order, (std::vector<double>{5.0, 2.0, 4.0, 3.0, 1.0}));

    CXPointArray empty;
    EXPECT_EQ(empty.IndexOfFirst(true), -1);
    EXPECT_EQ(empty.IndexOfLast(false), -1);
}

TEST(XSplineLineArrayOrder, SortsByDistanceWithTheSelectionSortsSwaps) {
    // Distances 4, 2, 4, 2, 1; t names the hits A ... E.
    CXSplineLineArray hits;
    const double distances[] = {4.0, 2.0, 4.0, 2.0, 1.0};
    for (int i = 0; i < 5; ++i) {
        hits.Add(CXSplineLine(double(i), 0, distances[i], CFloatVect(0.0, 0.0)));
    }
    // The distances have the same pattern of ties as the keys in the test above, so the swaps are
    // the same: E B D C A, or 4, 1, 3, 2, 0 by t.
    hits.SortiereNachAbstand();
    std::vector<double> order;
    for (int i = 0; i < hits.GetSize(); ++i) {
        order.push_back(hits.GetAt(i).t);
        if (i > 0) {
            EXPECT_LE(hits.GetAt(i - 1).distance, hits.GetAt(i).distance);
        }
    }
    // E to the front swaps A behind C; the first of equal later ones wins.
    EXPECT_EQ(order, (std::vector<double>{4.0, 1.0, 3.0, 2.0, 0.0}));
}

TEST(TemplateArrays, DoubleAndPointLists) {
    CDoubleArray doubles;
    doubles.Add(2.5);
    EXPECT_EQ(doubles.GetAt(0), 2.5);
    EXPECT_EQ(doubles.GetAt(1), 0.0);

    CPointArray points;
    points.Add(CPoint(3, -4));
    EXPECT_TRUE(points.Contains(CPoint(3, -4)));
    EXPECT_FALSE(points.Contains(CPoint(-4, 3)));
}
