/*
 * Pins the bytes that the typed arrays write to an archive or a plain buffer, by comparing them
 * with records assembled by hand. Both ways use a six-byte header, count and element size,
 * followed by the elements. Serialize also carries the closed flag of a point list in its first
 * point and converts older element sizes on load, whereas the buffer functions do neither. Bad
 * input differs too: truncated or oversized archive records throw CArchiveException, while a
 * buffer load returns 0 and keeps the old content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ArrayTestSupport.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/TypedArrays.h"
#include "platform/core/Exceptions.h"

using namespace array_test;

namespace {

// The array is taken by non-const reference because storing can change it: an open list loses the
// end mark of its first point.
template <class Array>
Bytes Store(Array& array) {
    return StoreBytes([&](CArchive& ar) { array.Serialize(ar); });
}

// Requiring zero bytes left over shows that a load consumes its whole record, even where the
// elements are then discarded.
template <class Array>
void Load(Array& array, const Bytes& bytes) {
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { array.Serialize(ar); }), 0u)
        << "bytes left over";
}

CSFloatVectArray ClosedTriangleStart() {
    CSFloatVectArray points;
    points.Add(CSFloatVect(1, 2, 0x0005));
    points.Add(CSFloatVect(3, 4, 0x0005));
    points.SetClosed(true);
    return points;
}

// The closed flag is bit 0x2000 of the first kind, so 0x0005 is written as 0x2005 and the second
// point stays 0x0005. The record takes 6 + 2 * 10 = 26 bytes.
const Bytes kClosedRecord =
    Join({Header(2, 10), F32(1), F32(2), Le16(0x2005), F32(3), F32(4), Le16(0x0005)});

}  // namespace

TEST(ArrayRecord, ClosedPointListCarriesFlagInFirstPointOnly) {
    CSFloatVectArray points = ClosedTriangleStart();
    EXPECT_EQ(Store(points), kClosedRecord);
    // The flag goes into the record only; after storing, the kind in memory must read as before.
    EXPECT_EQ(points.GetAt(0).kind, 0x0005);

    CSFloatVectArray loaded;
    Load(loaded, kClosedRecord);
    EXPECT_TRUE(loaded.HasClosedFlag());
    ASSERT_EQ(loaded.GetSize(), 2);
    EXPECT_EQ(loaded.GetAt(0).kind, 0x0005);
    EXPECT_EQ(loaded.GetAt(1).x, 3.0f);
}

// In an open list the bit would make the record load as closed, so storing clears it, in the array
// as well: 0x2003 becomes 0x0003.
TEST(ArrayRecord, OpenListClearsAStrayEndMarkOfItsFirstPoint) {
    CSFloatVectArray points;
    points.Add(CSFloatVect(1, 2, 0x2003));
    EXPECT_EQ(Store(points), Join({Header(1, 10), F32(1), F32(2), Le16(0x0003)}));
    EXPECT_EQ(points.GetAt(0).kind, 0x0003);

    // An empty list has no first point to hold the flag, so closedness is lost. Loading must also
    // reset the flag that the target had before.
    CSFloatVectArray empty;
    empty.SetClosed(true);
    const Bytes emptyRecord = Store(empty);
    EXPECT_EQ(emptyRecord, Header(0, 10));
    CSFloatVectArray loaded;
    loaded.SetClosed(true);
    Load(loaded, emptyRecord);
    EXPECT_FALSE(loaded.HasClosedFlag());
}

TEST(ArrayRecord, SerializePointsLeavesTheFlagOut) {
    CSFloatVectArray points = ClosedTriangleStart();
    const Bytes record = StoreBytes([&](CArchive& ar) { points.SerializePoints(ar); });
    EXPECT_EQ(record,
              Join({Header(2, 10), F32(1), F32(2), Le16(0x0005), F32(3), F32(4), Le16(0x0005)}));

    CSFloatVectArray loaded;
    loaded.SetClosed(true);
    // Reading a flagged record through SerializePoints strips the bit from the kind but leaves the
    // list open, although it was closed beforehand.
    LoadBytes(kClosedRecord, [&](CArchive& ar) { loaded.SerializePoints(ar); });
    EXPECT_FALSE(loaded.HasClosedFlag());
    EXPECT_EQ(loaded.GetAt(0).kind, 0x0005);
}

TEST(ArrayRecord, IntAndPositionRecords) {
    CIntArray ints;
    ints.Add(-1);
    ints.Add(7);
    EXPECT_EQ(Store(ints), Join({Header(2, 4), Le32(0xFFFFFFFF), Le32(7)}));

    // A position takes 12 bytes: the double, then two 16-bit numbers, with -2 stored as 0xFFFE.
    CSPArray positions;
    positions.Add(CSplinePos(1.5, 3, -2));
    const Bytes record = Join({Header(1, 12), F64(1.5), Le16(3), Le16(0xFFFE)});
    EXPECT_EQ(Store(positions), record);

    CSPArray loaded;
    Load(loaded, record);
    ASSERT_EQ(loaded.GetSize(), 1);
    EXPECT_EQ(loaded.GetAt(0).t, 1.5);
    EXPECT_EQ(loaded.GetAt(0).tag, -2);
    EXPECT_EQ(Store(loaded), record);
}

TEST(ArrayRecord, OlderElementSizesConvertOnLoad) {
    struct Case {
        std::string name;
        Bytes record;
        Bytes storedAgain;  // the record of the loaded array
    };
    // Six-byte points hold signed 16-bit coordinates, so 0xFFFD becomes -3. Eight-byte ones have
    // no kind and get 0. Sizes 4 and 0 cannot be converted and leave an empty list with the
    // current element size of 10.
    const Case cases[] = {
        {"points from integer points", Join({Header(1, 6), Le16(0xFFFD), Le16(5), Le16(0x1234)}),
         Join({Header(1, 10), F32(-3), F32(5), Le16(0x1234)})},
        {"points from vectors", Join({Header(1, 8), F32(1.25f), F32(-2)}),
         Join({Header(1, 10), F32(1.25f), F32(-2), Le16(0)})},
        {"points from size 4", Join({Header(2, 4), Le32(1), Le32(2)}), Header(0, 10)},
        {"points from size 0", Header(3, 0), Header(0, 10)},
    };
    for (const Case& c : cases) {
        Probe<CSFloatVectArray> points;
        Load(points, c.record);
        EXPECT_EQ(points.ElementSize(), 10) << c.name;
        // Conversion has to leave a block that fits exactly, with no spare capacity.
        EXPECT_EQ(points.Capacity(), points.GetSize()) << c.name;
        EXPECT_EQ(Store(points), c.storedAgain) << c.name;
    }

    CFloatVectArray vects;
    Load(vects, Join({Header(2, 4), Le16(0xFFFF), Le16(2), Le16(300), Le16(0x8000)}));
    EXPECT_EQ(Store(vects), Join({Header(2, 8), F32(-1), F32(2), F32(300), F32(-32768)}));

    CIntArray ints;
    Load(ints, Join({Header(2, 2), Le16(0xFFFF), Le16(7)}));
    EXPECT_EQ(Store(ints), Join({Header(2, 4), Le32(0xFFFFFFFF), Le32(7)}));

    CSVectArray svects;
    // The element added beforehand shows that a record of unusable size replaces old content with
    // an empty list instead of keeping it.
    svects.SetAtGrow(0, CSVect(1, 1, 1));
    Load(svects, Join({Header(1, 10), Bytes(10, 0x11)}));
    EXPECT_EQ(svects.GetSize(), 0);
    EXPECT_EQ(Store(svects), Header(0, 6));

    // An integer-point record whose first point has the flag bit is closed.
    CSFloatVectArray closed;
    Load(closed, Join({Header(1, 6), Le16(1), Le16(2), Le16(0x2001)}));
    EXPECT_TRUE(closed.HasClosedFlag());
    EXPECT_EQ(closed.GetAt(0).kind, 0x0001);
}

TEST(ArrayRecord, UnknownSizesAreTakenAsReadAndNegativeCountsAreEmpty) {
    // A float list with 3-byte elements keeps them, but its typed accessors
    // see nothing that could lie outside the block.
    Probe<CFloatArray> odd;
    const Bytes oddRecord = Join({Header(2, 3), Bytes{1, 2, 3, 4, 5, 6}});
    Load(odd, oddRecord);
    EXPECT_EQ(odd.GetSize(), 2);
    EXPECT_EQ(odd.ElementSize(), 3);
    EXPECT_EQ(odd.GetAt(0), 0.0f);
    // Neither write may reach the 6-byte block, so the record stored afterwards must equal the one
    // loaded.
    odd.SetAtGrow(5, 1.0f);
    odd.ElementAt(1) = 2.0f;
    EXPECT_EQ(Store(odd), oddRecord);

    // Wider elements: the floats are read from the start of the block.
    CFloatArray wide;
    Load(wide, Join({Header(1, 8), F32(2.5f), F32(9)}));
    EXPECT_EQ(wide.GetAt(0), 2.5f);
    // Growing to index 1 makes two 8-byte elements, 16 bytes, but the float is written at byte 4,
    // over the 9. The rest is zero.
    wide.SetAtGrow(1, 4.0f);
    EXPECT_EQ(Store(wide), Join({Header(2, 8), F32(2.5f), F32(4), Bytes(8, 0)}));

    CIntArray negative;
    negative.Add(5);
    Load(negative, Header(-4, 4));
    EXPECT_EQ(negative.GetSize(), 0);

    CBasisArray* raw = static_cast<CBasisArray*>(RUNTIME_CLASS(CBasisArray)->CreateObject());
    std::unique_ptr<CBasisArray> owner(raw);
    // The untyped base class keeps any element size: 6 header bytes and one 5-byte element make
    // 11.
    Load(*raw, Join({Header(1, 5), Bytes{1, 2, 3, 4, 5}}));
    EXPECT_EQ(raw->GetBufferSize(), 11u);
}

TEST(ArrayRecord, ObjectReferenceRoundTrip) {
    CSFloatVectArray points = ClosedTriangleStart();
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ar.WriteObject(&points); });
    const std::string name = "CSFloatVectArray";
    // On first use of a class the archive writes the tag 0xFFFF, the schema number, the length of
    // the name and the name itself; the array's own record follows.
    EXPECT_EQ(bytes, Join({Le16(0xFFFF), Le16(1), Le16(unsigned(name.size())),
                           Bytes(name.begin(), name.end()), kClosedRecord}));

    std::unique_ptr<CObject> object;
    LoadBytes(bytes,
              [&](CArchive& ar) { object.reset(ar.ReadObject(RUNTIME_CLASS(CSFloatVectArray))); });
    auto* loaded = dynamic_cast<CSFloatVectArray*>(object.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsKindOf(RUNTIME_CLASS(CBasisArray)));
    EXPECT_TRUE(loaded->HasClosedFlag());
    ASSERT_EQ(loaded->GetSize(), 2);
    EXPECT_EQ(loaded->GetAt(1).y, 4.0f);
}

TEST(ArrayRecord, EveryTruncationRaisesArchiveException) {
    CSFloatVectArray points = ClosedTriangleStart();
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ar.WriteObject(&points); });
    // Cutting at each length covers a break within the class tag, the name, the header and the
    // points.
    for (size_t length = 0; length < bytes.size(); ++length) {
        const Bytes cut(bytes.begin(), bytes.begin() + long(length));
        EXPECT_THROW(
            LoadBytes(
                cut, [](CArchive& ar) { std::unique_ptr<CObject> object(ar.ReadObject(nullptr)); }),
            CArchiveException)
            << "length " << length;
    }
}

TEST(ArrayRecord, HugeCountsFailBeforeAllocating) {
    const Bytes records[] = {
        Join({Header(0x7FFFFFFF, 0xFFFF), Bytes(16, 0)}),
        Join({Header(0x40000000, 10), Bytes(16, 0)}),
    };
    for (const Bytes& record : records) {
        CSFloatVectArray points;
        EXPECT_THROW(LoadBytes(record, [&](CArchive& ar) { points.Serialize(ar); }),
                     CArchiveException);
        CBasisArray raw;
        EXPECT_THROW(LoadBytes(record, [&](CArchive& ar) { raw.Serialize(ar); }),
                     CArchiveException);
    }
}

TEST(ArrayBuffer, RoundTripIsTheRecordWithoutFlagOrConversion) {
    CSFloatVectArray points = ClosedTriangleStart();
    Bytes buffer(points.GetBufferSize());
    ASSERT_EQ(buffer.size(), 26u);
    EXPECT_EQ(points.SaveToBuffer(buffer.data()), 26u);
    EXPECT_EQ(buffer, StoreBytes([&](CArchive& ar) { points.SerializePoints(ar); }));

    CSFloatVectArray loaded;
    EXPECT_EQ(loaded.LoadFromBuffer(buffer.data(), buffer.size()), 26u);
    EXPECT_FALSE(loaded.HasClosedFlag());
    EXPECT_EQ(loaded.GetAt(1).y, 4.0f);
    EXPECT_EQ(loaded.LoadFromBuffer(buffer.data()), 26u);

    // No conversion: integer points stay 6-byte elements.
    Probe<CSFloatVectArray> old;
    const Bytes oldRecord = Join({Header(1, 6), Le16(1), Le16(2), Le16(3)});
    // The return value is the number of bytes consumed, 6 + 6 = 12. As the elements are not 10
    // bytes wide, GetAt does not read them, and the kind is 0xFFFF instead of 3.
    EXPECT_EQ(old.LoadFromBuffer(oldRecord.data(), oldRecord.size()), 12u);
    EXPECT_EQ(old.ElementSize(), 6);
    EXPECT_EQ(old.GetAt(0).kind, 0xFFFF);
}

TEST(ArrayBuffer, ShortBuffersLeaveTheArrayUnchanged) {
    CSPArray positions;
    positions.Add(CSplinePos(2.0, 1, 0));
    positions.Add(CSplinePos(3.0, 1, 0));
    Bytes buffer(positions.GetBufferSize());
    positions.SaveToBuffer(buffer.data());

    CSPArray target;
    target.Add(CSplinePos(9.0, 9, 9));
    // The lengths run from 0 to one byte short of the record, so both an incomplete header and
    // incomplete elements must be refused before the target is touched.
    for (size_t length = 0; length < buffer.size(); ++length) {
        EXPECT_EQ(target.LoadFromBuffer(buffer.data(), length), 0u) << "length " << length;
        ASSERT_EQ(target.GetSize(), 1);
        EXPECT_EQ(target.GetAt(0).t, 9.0);
    }
    EXPECT_EQ(target.LoadFromBuffer(buffer.data(), buffer.size() + 5), buffer.size());
    EXPECT_EQ(target.GetAt(1).t, 3.0);

    const Bytes huge = Header(0x7FFFFFFF, 0xFFFF);
    // The header is complete but promises far more than the buffer holds; the two positions loaded
    // before must survive.
    EXPECT_EQ(target.LoadFromBuffer(huge.data(), huge.size()), 0u);
    EXPECT_EQ(target.GetSize(), 2);
}
