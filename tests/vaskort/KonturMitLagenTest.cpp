/*
 * Pins down the two storage formats of CKonturMitLagen and its list, and the operations that
 * reshape them. Helpers spell out the expected records byte by byte; a test compares them with
 * what Serialize or SaveToBuffer wrote, then loads the bytes into a fresh object and inspects it.
 * The formats differ: the archive hides the "without layers" state in the first point's kind and
 * counts layers in 16 bits, while the buffer has a leading 16-bit kind and a 32-bit layer count.
 * FillSquare and kSquareRecord describe the same contour and must change together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "support/ArchiveBytes.h"
#include "vaskort/ergebnis/KonturMitLagen.h"

using namespace test_support;

namespace {

// A 32-bit count and the byte size of one element, 6 bytes in front of each array. The count is
// signed so that a test can write -1, which is stored as 0xFFFFFFFF.
Bytes Header(int32_t count, unsigned elementSize) {
    return Join({Le32(uint32_t(count)), Le16(elementSize)});
}

// The tag an MFC archive writes when a class occurs for the first time: 0xFFFF, the schema number,
// the length of the name and the name. Later objects of the class use a short back reference
// instead.
Bytes NewClass(const std::string& name) {
    return Join({Le16(0xFFFF), Le16(1), Le16(unsigned(name.size())), Text(name)});
}

Bytes Point(float x, float y, unsigned kind) {
    return Join({F32(x), F32(y), Le16(kind)});
}

// 8 + 2 + 2 = 12 bytes, the element size given in the headers of layers. The step through uint16_t
// keeps the bits of a negative value, so tag -1 is stored as 0xFFFF.
Bytes Position(double t, int segment, int tag) {
    return Join({F64(t), Le16(unsigned(uint16_t(segment))), Le16(unsigned(uint16_t(tag)))});
}

CSFloatVectArray Points(std::initializer_list<CSFloatVect> points) {
    CSFloatVectArray array;
    for (const CSFloatVect& p : points) {
        array.Add(p);
    }
    return array;
}

CSPArray* Layer(CSplinePos a, CSplinePos b) {
    auto* layer = new CSPArray;
    layer->Add(a);
    layer->Add(b);
    return layer;
}

// A 5-point closed square with two layers of 2 positions each.
void FillSquare(CKonturMitLagen& element) {
    element.SetKontur(Points({{0, 0, 1}, {10, 0, 1}, {10, 10, 1}, {0, 10, 1}, {0, 0, 1}}));
    CSPArrayList layers;
    // The braces give t, segment and tag, and the tag is 0 when left out. t is a fraction of the
    // segment here, so 0.5 is its middle.
    layers.AddTail(Layer({0.5, 0, 7}, {0.25, 2}));
    layers.AddTail(Layer({0.0, 1}, {1.0, 3, -1}));
    element.SetLagen(layers);
    // The element's layers are read after this call, so the tests depend on SetLagen not leaving
    // them tied to the local list.
    layers.RemoveAll(true);
}

// 2 bytes of kind, 6 + 5 * 10 for the points, 4 for the layer count and twice 6 + 2 * 12 for the
// layers make the 122 bytes that the buffer tests expect.
const Bytes kSquareRecord =
    Join({Le16(0), Header(5, 10), Point(0, 0, 1), Point(10, 0, 1), Point(10, 10, 1),
          Point(0, 10, 1), Point(0, 0, 1), Le32(2), Header(2, 12), Position(0.5, 0, 7),
          Position(0.25, 2, 0), Header(2, 12), Position(0.0, 1, 0), Position(1.0, 3, -1)});

std::vector<CSplinePos> LayerPositions(const CKonturMitLagen& element) {
    std::vector<CSplinePos> all;
    for (POSITION pos = element.Lagen().GetHeadPosition(); pos != nullptr;) {
        const CSPArray* layer = element.Lagen().GetNext(pos);
        for (int i = 0; i < layer->GetSize(); ++i) {
            all.push_back(layer->GetAt(i));
        }
    }
    return all;
}

// Takes the segment before t, the reverse of the order in CSplinePos.
void ExpectPos(const CSplinePos& actual, int segment, double t, int tag = 0) {
    EXPECT_EQ(actual.segment, segment);
    EXPECT_DOUBLE_EQ(actual.t, t);
    EXPECT_EQ(actual.tag, tag);
}

}  // namespace

TEST(KonturMitLagenArchive, ContourWithoutLayersCarriesItsKindInTheFirstStoredPointOnly) {
    CKonturMitLagen element;
    element.SetLoch();
    element.SetKontur(Points({{1, 2, 1}, {3, 4, 1}, {1, 2, 1}}));
    const Bytes stored = StoreBytes([&](CArchive& ar) { element.Serialize(ar); });
    EXPECT_EQ(stored,
              Join({Header(3, 10), Point(1, 2, 0x0801), Point(3, 4, 1), Point(1, 2, 1), Le16(0)}));
    // The bit 0x0800 goes into the written bytes only; storing must not alter the kind of the
    // point in memory.
    EXPECT_EQ(element.Kontur().GetAt(0).kind, 1);

    CKonturMitLagen loaded;
    EXPECT_EQ(LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    EXPECT_TRUE(loaded.IsLoch());
    EXPECT_EQ(loaded.Kontur().GetAt(0).kind, 1);
    EXPECT_EQ(loaded.Lagen().GetCount(), 0);
}

TEST(KonturMitLagenArchive, LayersOfAContourWithoutLayersAreDroppedOnLoad) {
    // A record whose first point says "without layers" but that holds one.
    const Bytes record = Join({Header(2, 10), Point(1, 2, 0x0801), Point(1, 2, 1), Le16(1),
                               NewClass("CSPArray"), Header(1, 12), Position(0.5, 0, 0)});
    CKonturMitLagen loaded;
    EXPECT_EQ(LoadBytes(record, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    EXPECT_TRUE(loaded.IsLoch());
    // The bytes of the layer have to be consumed all the same, because further objects can follow
    // in the archive.
    EXPECT_EQ(loaded.Lagen().GetCount(), 0);
}

TEST(KonturMitLagenArchive, AnEmptyContourWithoutLayersLoadsAsAContourWithLayers) {
    CKonturMitLagen element;
    element.SetLoch();
    const Bytes stored = StoreBytes([&](CArchive& ar) { element.Serialize(ar); });
    // Without a point there is no kind that could hold the bit, so the record is just two zero
    // counts and the state is lost.
    EXPECT_EQ(stored, Join({Header(0, 10), Le16(0)}));
    CKonturMitLagen loaded;
    LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_FALSE(loaded.IsLoch());
}

TEST(KonturMitLagenArchive, ListRoundTripsByteForByte) {
    CListeKonturenMitLagen list;
    auto* square = new CKonturMitLagen;
    FillSquare(*square);
    list.AddTail(square);
    auto* hole = new CKonturMitLagen;
    hole->SetLoch();
    hole->SetKontur(Points({{2, 2, 1}, {4, 2, 1}, {2, 2, 1}}));
    list.AddTail(hole);

    // The archive numbers classes and objects in one sequence: class CKonturMitLagen is 1, the
    // square 2, class CSPArray 3 and its first layer 4. An object of a known class therefore
    // starts with 0x8000 plus 1 or 3.
    const Bytes stored = StoreBytes([&](CArchive& ar) { list.Serialize(ar); });
    const Bytes squareContour = Join({Header(5, 10), Point(0, 0, 1), Point(10, 0, 1),
                                      Point(10, 10, 1), Point(0, 10, 1), Point(0, 0, 1)});
    // The second layer array and the second element refer back to their
    // classes (class index 1 and 3, tagged 0x8000).
    EXPECT_EQ(stored, Join({Le16(2), NewClass("CKonturMitLagen"), squareContour, Le16(2),
                            NewClass("CSPArray"), Header(2, 12), Position(0.5, 0, 7),
                            Position(0.25, 2, 0), Le16(0x8003), Header(2, 12), Position(0.0, 1, 0),
                            Position(1.0, 3, -1), Le16(0x8001), Header(3, 10), Point(2, 2, 0x0801),
                            Point(4, 2, 1), Point(2, 2, 1), Le16(0)}));

    CListeKonturenMitLagen loaded;
    EXPECT_EQ(LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    ASSERT_EQ(loaded.GetCount(), 2);
    EXPECT_FALSE(loaded.GetAt(0)->IsLoch());
    EXPECT_TRUE(loaded.GetAt(1)->IsLoch());
    // Storing the loaded list again also covers the points, tags and layer positions that the
    // checks above leave out.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); }), stored);
}

TEST(KonturMitLagenBuffer, ElementAndListRecordsAreGolden) {
    CKonturMitLagen element;
    FillSquare(element);
    // SaveToBuffer gets a bare pointer and no length, so the size must be right before anything is
    // written.
    ASSERT_EQ(element.GetBufferSize(), 122u);
    Bytes buffer(122);
    EXPECT_EQ(element.SaveToBuffer(buffer.data()), 122u);
    EXPECT_EQ(buffer, kSquareRecord);

    CListeKonturenMitLagen list;
    list.AddTail(new CKonturMitLagen);
    list.GetHead()->Copy(element);
    ASSERT_EQ(list.GetBufferSize(), 126u);
    Bytes listBuffer(126);
    EXPECT_EQ(list.SaveToBuffer(listBuffer.data()), 126u);
    EXPECT_EQ(listBuffer, Join({Le32(1), kSquareRecord}));

    CListeKonturenMitLagen loaded;
    EXPECT_EQ(loaded.LoadFromBuffer(listBuffer.data(), listBuffer.size()), 126u);
    ASSERT_EQ(loaded.GetCount(), 1);
    Bytes again(126);
    loaded.SaveToBuffer(again.data());
    EXPECT_EQ(again, listBuffer);
}

TEST(KonturMitLagenBuffer, EveryTruncationFailsCleanly) {
    // Ends at 121 bytes, one short of the full record, and so cuts through counts, points and
    // positions alike.
    for (size_t n = 0; n < kSquareRecord.size(); ++n) {
        CKonturMitLagen element;
        // The element is filled first so that the checks below prove that a failed load clears the
        // old content.
        FillSquare(element);
        EXPECT_EQ(element.LoadFromBuffer(kSquareRecord.data(), n), 0u) << n;
        EXPECT_EQ(element.Kontur().GetSize(), 0) << n;
        EXPECT_EQ(element.Lagen().GetCount(), 0) << n;
    }
    const Bytes list = Join({Le32(1), kSquareRecord});
    for (size_t n = 0; n < list.size(); ++n) {
        CListeKonturenMitLagen loaded;
        loaded.AddTail(new CKonturMitLagen);
        EXPECT_EQ(loaded.LoadFromBuffer(list.data(), n), 0u) << n;
        EXPECT_TRUE(loaded.IsEmpty()) << n;
    }
}

TEST(KonturMitLagenBuffer, DamagedCountsAndSizesFail) {
    struct Case {
        const char* name;
        Bytes record;
    };
    // The two wrong element sizes come with exactly the data they announce, 8 and 10 bytes, so the
    // load has to fail on the size itself and not on missing bytes.
    const Case cases[] = {
        {"kind 2", Join({Le16(2), Header(0, 10), Le32(0)})},
        {"point size 8", Join({Le16(0), Header(1, 8), F32(1), F32(2), Le32(0)})},
        {"negative point count", Join({Le16(0), Header(-1, 10), Le32(0)})},
        {"position size 10",
         Join({Le16(0), Header(0, 10), Le32(1), Header(1, 10), F64(0.5), Le16(0)})},
        {"huge layer count", Join({Le16(0), Header(0, 10), Le32(0xFFFFFFFF)})},
    };
    for (const Case& c : cases) {
        CKonturMitLagen element;
        EXPECT_EQ(element.LoadFromBuffer(c.record.data(), c.record.size()), 0u) << c.name;
        EXPECT_EQ(element.Kontur().GetSize(), 0) << c.name;
    }
    const Bytes hugeList = Le32(0x7FFFFFFF);
    CListeKonturenMitLagen list;
    EXPECT_EQ(list.LoadFromBuffer(hugeList.data(), hugeList.size()), 0u);
}

TEST(KonturMitLagenBuffer, LayersOfAContourWithoutLayersAreReadAndDropped) {
    Bytes record = kSquareRecord;
    // The low byte of the leading kind: 1 stands for a contour without layers.
    record[0] = 1;
    CKonturMitLagen element;
    // The layers count as read although they are dropped; otherwise the next element of a list
    // would start at the wrong byte.
    EXPECT_EQ(element.LoadFromBuffer(record.data(), record.size()), record.size());
    EXPECT_TRUE(element.IsLoch());
    EXPECT_EQ(element.Kontur().GetSize(), 5);
    EXPECT_EQ(element.Lagen().GetCount(), 0);
}

TEST(KonturMitLagen, SetLagenAddsNoneToAContourWithoutLayersAndGetLagenCopiesAll) {
    CKonturMitLagen source;
    FillSquare(source);
    CSPArrayList layers;
    source.GetLagen(layers);
    EXPECT_EQ(layers.GetCount(), 2);

    CKonturMitLagen hole;
    hole.SetLoch();
    hole.SetLagen(layers);
    EXPECT_EQ(hole.Lagen().GetCount(), 0);
    // The list still holds the two layers of the source, so a count of 0 afterwards shows that
    // GetLagen replaces the content of its target.
    hole.GetLagen(layers);
    EXPECT_EQ(layers.GetCount(), 0);
}

TEST(ListeKonturenMitLagen, InsertCopyPlacesTheRunByIndex) {
    // Each element has a single point whose x serves as its name in the expected order.
    auto make = [](std::initializer_list<float> xs) {
        auto list = std::make_unique<CListeKonturenMitLagen>();
        for (float x : xs) {
            auto* e = new CKonturMitLagen;
            e->SetKontur(Points({{x, 0, 1}}));
            list->AddTail(e);
        }
        return list;
    };
    auto order = [](const CListeKonturenMitLagen& list) {
        std::vector<float> xs;
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
            xs.push_back(list.GetNext(pos)->Kontur().GetAt(0).x);
        }
        return xs;
    };
    struct Case {
        int index;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {0, {7, 8, 1, 2}}, {1, {1, 7, 8, 2}}, {2, {1, 2, 7, 8}}, {5, {1, 2, 7, 8}}};
    // One source list serves all cases, so InsertCopy has to leave it intact. Index 2 is the
    // length of the target and appends; 5 lies beyond the end and appends as well.
    const auto other = make({7, 8});
    for (const Case& c : cases) {
        auto list = make({1, 2});
        list->InsertCopy(c.index, *other);
        EXPECT_EQ(order(*list), c.expected) << c.index;
    }
}

TEST(ListeKonturenMitLagen, SetKonturenMakesHolesWithoutLayers) {
    CSFloatVectArrayList figures;
    figures.AddTail(new CSFloatVectArray(Points({{1, 1, 1}})));
    CSFloatVectArrayList holes;
    holes.AddTail(new CSFloatVectArray(Points({{2, 2, 1}})));
    CListeKonturenMitLagen list;
    // The result holds the outer contour, then the figures, then the holes. The arrays in the two
    // lists stay with the caller, which deletes them below.
    list.SetKonturen(Points({{0, 0, 1}}), figures, holes);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_FALSE(list.GetAt(0)->IsLoch());
    EXPECT_FALSE(list.GetAt(1)->IsLoch());
    EXPECT_TRUE(list.GetAt(2)->IsLoch());
    figures.DeleteAll();
    holes.DeleteAll();
}

TEST(KonturMitLagen, ReverseMapsLayerPositionsAndSwapsTheirEnds) {
    CKonturMitLagen element;
    FillSquare(element);  // n = 5 points, last segment 3
    // A position (t, s) inside a segment goes to (1 - t, 3 - s), so (0.25, 2) becomes (0.75, 1). A
    // tag travels with its position.
    element.Reverse();
    const std::vector<CSplinePos> p = LayerPositions(element);
    ASSERT_EQ(p.size(), 4u);
    // Layer 1 was ((0.5, 0, tag 7), (0.25, 2)): ends swapped and mirrored.
    ExpectPos(p[0], 1, 0.75);
    ExpectPos(p[1], 3, 0.5, 7);
    // Layer 2 was ((0, 1), (1, 3, tag -1)): (s, 0) with s > 0 goes to (n - 1 - s, 0).
    ExpectPos(p[2], 0, 0.0, -1);
    // (0, 1) mirrors to the end of segment 2, which is written as the start of the next one: 5 - 1
    // - 1 = 3.
    ExpectPos(p[3], 3, 0.0);
    EXPECT_EQ(element.Kontur().GetAt(1).x, 0.0f);
    EXPECT_EQ(element.Kontur().GetAt(1).y, 10.0f);

    CKonturMitLagen start;
    start.SetKontur(Points({{0, 0, 1}, {10, 0, 1}, {10, 10, 1}, {0, 10, 1}, {0, 0, 1}}));
    CSPArrayList layers;
    // The rule for node positions would send (0, 0) to segment 5 - 1 - 0 = 4, one past the last,
    // so this start needs a case of its own.
    layers.AddTail(Layer({0.0, 0}, {0.5, 1}));
    start.SetLagen(layers);
    layers.RemoveAll(true);
    start.Reverse();
    const std::vector<CSplinePos> q = LayerPositions(start);
    ExpectPos(q[0], 2, 0.5);
    ExpectPos(q[1], 3, 1.0);  // (0, 0) becomes the end of the last segment
}

TEST(KonturMitLagen, RemoveLoneMarksKeepsOnlyPairs) {
    CKonturMitLagen element;
    element.SetKontur(Points({{0, 0, 0x2001},
                              {1, 0, 0x1001},
                              {2, 0, 0x2001},
                              {3, 0, 0x3001},
                              {4, 0, 0x0001},
                              {5, 0, 0x1001}}));
    element.RemoveLoneMarks();
    // A pair is 0x1000 on one point and 0x2000 on the next, as at points 1 and 2. The reverse
    // order at points 0 and 1 does not count, so point 0 loses its mark. Point 3 carries both bits
    // and keeps them without help from a neighbour; point 5 has no successor.
    const unsigned expected[] = {0x0001, 0x1001, 0x2001, 0x3001, 0x0001, 0x0001};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(element.Kontur().GetAt(i).kind, expected[i]) << i;
    }
}

// Regression: a layer dropped by a contour without layers was freed while
// the archive could still refer back to it.
TEST(KonturMitLagenArchive, AReferenceToADroppedLayerIsRefused) {
    const Bytes record =
        Join({Le16(2), NewClass("CKonturMitLagen"), Header(2, 10), Point(1, 2, 0x0801),
              Point(1, 2, 1), Le16(1), NewClass("CSPArray"), Header(1, 12), Position(0.5, 0, 0),
              Le16(0x8001), Header(2, 10), Point(3, 4, 1), Point(3, 4, 1), Le16(1), Le16(4)});
    // The dropped layer has archive index 4, after class 1, the first element 2 and class 3. The
    // closing Le16(4) makes the second element ask for that layer as its own.
    CListeKonturenMitLagen loaded;
    EXPECT_THROW(LoadBytes(record, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);
    // The first element was read completely before the error, yet it must not remain in the list
    // either.
    EXPECT_TRUE(loaded.IsEmpty());
}
