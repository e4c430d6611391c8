/*
 * Checks the base behaviour of CDataObject: its stored record in three versions, its geometry, its
 * change flags and the colours of the object kinds. End point and extents are held relative to the
 * start, which is why many cases compare absolute sums after a move. The record cases pass bytes
 * through Store and Load with a FakeDesign whose file version decides how an old record is read.
 * The colour cases work on a table shared by the program and run in the model fixture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ModelUmgebung.h"
#include "model/DataObject.h"
#include "platform/core/Exceptions.h"

namespace {

using test_support::Bytes;
using test_support::F32;
using test_support::Join;
using test_support::Le16;

// An object of the given kind with every point of its record distinct.
std::unique_ptr<CDataObject> Beispiel(int32_t kind) {
    // The two ExtendBounds calls push the extents out in opposite directions: (50, 60) becomes the
    // largest corner and (-7, -8) the smallest. The fractions .5 and .25 are exact in binary, so
    // the floats can be compared for equality.
    auto object = std::make_unique<CDataObject>(kind);
    object->SetStartpunkt(CFloatVect(100.5f, -20.25f));
    object->SetEndOffset(CFloatVect(30, 40));
    object->ExtendBounds(50, 60);
    object->ExtendBounds(-7, -8);
    return object;
}

// Four points as x and y words in record order: start, end offset, largest extent, smallest
// extent. A negative value goes in as its 16-bit two's complement, -5 as 0xFFFB, and must come
// back signed.
Bytes Punkte16(int a, int b, int c, int d, int e, int f, int g, int h) {
    return Join({Le16(WORD(a)), Le16(WORD(b)), Le16(WORD(c)), Le16(WORD(d)), Le16(WORD(e)),
                 Le16(WORD(f)), Le16(WORD(g)), Le16(WORD(h))});
}

class DataObjectRecord : public ModelUmgebung {};

TEST_F(DataObjectRecord, StoresVersionThreeWithFloatPoints) {
    FakeDesign design(1, FALSE);
    const auto object = Beispiel(kObjektSegment);
    const Bytes bytes = Store(design, [&](CArchive& ar) { object->Serialize(ar); });
    // Version 3 and kind 22, then the four points as floats: 2 + 2 + 8 * 4 = 36 bytes.
    EXPECT_EQ(bytes, Join({Le16(3), Le16(22), F32(100.5f), F32(-20.25f), F32(30), F32(40), F32(50),
                           F32(60), F32(-7), F32(-8)}));

    CDataObject loaded;
    EXPECT_EQ(Load(design, bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    EXPECT_EQ(loaded.GetTyp(), kObjektSegment);
    EXPECT_EQ(loaded.GetStartpunkt(), CFloatVect(100.5f, -20.25f));
    EXPECT_EQ(loaded.GetEndOffset(), CFloatVect(30, 40));
    EXPECT_EQ(loaded.GetExtentMax(), CFloatVect(50, 60));
    EXPECT_EQ(loaded.GetExtentMin(), CFloatVect(-7, -8));
    // Change flags are not stored.
    EXPECT_FALSE(loaded.IsStartVerschoben());
    EXPECT_FALSE(loaded.IsEndGeaendert());
    EXPECT_EQ(loaded.IsModified(), 0);
}

// One old record: the file version given to the design, the bytes to read and the kind expected
// after loading. The points are the same in all cases.
struct AltRecord {
    const char* name;
    WORD fileVersion;
    Bytes bytes;
    int32_t kind;
};

TEST_F(DataObjectRecord, ReadsOlderVersionsWithSixteenBitPoints) {
    const Bytes punkte = Punkte16(-5, 6, 7, 8, 9, 10, -11, -12);
    // In the third case the first Le16(2) is the record's version and the second its kind. With
    // file version 0 the first word is already the kind.
    const AltRecord cases[] = {
        // Without a format word there is no version word: version 1, where
        // kind 2 was raw stitch data.
        {"version 1 kind 2 is raw stitches", 0, Join({Le16(2), punkte}), kObjektStich},
        {"version 1 keeps other kinds", 0, Join({Le16(20), punkte}), kObjektFlaeche},
        {"version 2 keeps kind 2", 4, Join({Le16(2), Le16(2), punkte}), kObjektDataStruct},
    };
    for (const AltRecord& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDesign design(c.fileVersion, FALSE);
        CDataObject loaded;
        EXPECT_EQ(Load(design, c.bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
        EXPECT_EQ(loaded.GetTyp(), c.kind);
        EXPECT_EQ(loaded.GetStartpunkt(), CFloatVect(-5, 6));
        EXPECT_EQ(loaded.GetEndOffset(), CFloatVect(7, 8));
        EXPECT_EQ(loaded.GetExtentMax(), CFloatVect(9, 10));
        EXPECT_EQ(loaded.GetExtentMin(), CFloatVect(-11, -12));
    }
}

TEST_F(DataObjectRecord, ArchiveWithoutDesignReadsVersionOne) {
    CDataObject loaded;
    // With no design there is no file version to ask, so the first word is taken as the kind and 2
    // becomes raw stitches, as in version 1.
    const size_t left = test_support::LoadBytes(Join({Le16(2), Punkte16(1, 2, 3, 4, 5, 6, 7, 8)}),
                                                [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(loaded.GetTyp(), kObjektStich);
}

TEST_F(DataObjectRecord, ShortRecordRaises) {
    FakeDesign design(1, FALSE);
    CDataObject loaded;
    // The record breaks off after the first of its eight floats.
    EXPECT_THROW(
        Load(design, Join({Le16(3), Le16(9), F32(1)}), [&](CArchive& ar) { loaded.Serialize(ar); }),
        CArchiveException);
}

TEST(DataObject, NullObjectHasKindZero) {
    const CDataObject* missing = nullptr;
    // The static form takes the pointer as an argument, so a null object can be asked for its kind
    // without a call through it.
    EXPECT_EQ(CDataObject::GetTyp(missing), kObjektPlain);
    CDataObject stich(kObjektStich);
    EXPECT_EQ(CDataObject::GetTyp(&stich), kObjektStich);
}

TEST(DataObject, MovesCountOnlyBeyondHalfAUnit) {
    CDataObject a(kObjektSonder);
    a.MoveBy(CFloatVect(0.3, 0.3));  // length 0.42
    EXPECT_EQ(a.GetStartpunkt(), CFloatVect(0.3, 0.3));
    EXPECT_FALSE(a.IsStartVerschoben());
    a.MoveBy(CFloatVect(0.5, 0));  // the length must exceed 0.5
    // The start is now at (0.8, 0.3), more than 0.5 from where it began, and still unmarked: each
    // move is measured by itself and small ones don't add up. The next one has length 0.51 and
    // counts.
    EXPECT_FALSE(a.IsStartVerschoben());
    a.MoveBy(CFloatVect(0.5, 0.1));
    EXPECT_TRUE(a.IsStartVerschoben());

    CDataObject b(kObjektSonder);
    b.SetStartpunkt(CFloatVect(0.25, 0.25));
    EXPECT_FALSE(b.IsStartVerschoben());
    // The limit differs from MoveBy: there a move of exactly 0.5 does not count, here a difference
    // of exactly 0.5 on one axis does.
    b.SetStartpunkt(CFloatVect(0.25, 0.75));  // 0.5 away on one axis is not near
    EXPECT_TRUE(b.IsStartVerschoben());

    CDataObject c(kObjektSonder);
    c.SetEndOffset(CFloatVect(0.49, 0));
    EXPECT_FALSE(c.IsEndGeaendert());
    // Takes an absolute point. The start is at the origin, so the offset is (2, 0) as well, and
    // the extent grows to take in the new end.
    c.SetEndpunkt(CFloatVect(2, 0));
    EXPECT_TRUE(c.IsEndGeaendert());
    EXPECT_EQ(c.GetExtentMax(), CFloatVect(2, 0));
}

TEST(DataObject, MoveByKeepsAbsoluteEndAndExtent) {
    CDataObject a(kObjektPlain);
    a.SetStartpunkt(CFloatVect(10, 10));
    a.SetEndOffset(CFloatVect(5, -5));
    a.ExtendBounds(5, 3);
    // The start goes to (12, 14) and the relative values give way by the same amount: the end
    // offset becomes (3, -9) and the largest extent (3, -1). The absolute points (15, 5) and (15,
    // 13) stay.
    a.MoveBy(CFloatVect(2, 4));
    EXPECT_EQ(a.GetEndpunkt(), CFloatVect(15, 5));
    EXPECT_EQ(a.GetStartpunkt() + a.GetExtentMax(), CFloatVect(15, 13));
}

TEST(DataObject, RectOfAPointIsOneByOne) {
    CDataObject a(kObjektPlain);
    a.SetStartpunkt(CFloatVect(10.5, -3.5));  // rounds to (11, -4)
    const CRect rect = a.GetRect();
    EXPECT_EQ(rect, CRect(11, -4, 12, -3));
    a.ExtendBounds(4.4f, 2.6f);
    // The far corner is at (14.9, -0.9), which gives 15 and -1. The extra unit that a bare point
    // gets is not added to an object with an extent.
    EXPECT_EQ(a.GetRect(), CRect(11, -4, 15, -1));
}

TEST(DataObject, BaseBoundingRectAlwaysHoldsTheOrigin) {
    CDataObject a(kObjektPlain);
    a.SetStartpunkt(CFloatVect(10, 20));
    a.SetEndOffset(CFloatVect(5, 5));
    CFloatRect rect(1, 1, 2, 2);
    // The far corner is start plus end offset, (15, 25). The near corner is 0 and not the start at
    // (10, 20), because the origin is joined in.
    EXPECT_TRUE(a.GetBoundingRect(nullptr, &rect));
    EXPECT_EQ(rect.Left(), 0.0f);
    EXPECT_EQ(rect.Top(), 0.0f);
    EXPECT_EQ(rect.Right(), 15.0f);
    EXPECT_EQ(rect.Bottom(), 25.0f);
}

// A function object that needs a jump to its start.
class SprungObjekt : public CDataObject {
public:
    // The answer is fixed and ignores both points, so a test chooses the branch that ChainFrom
    // takes.
    explicit SprungObjekt(BOOL sprung) : CDataObject(kObjektSonder), m_sprung(sprung) {}
    BOOL NeedsSprung(CFloatVect, CFloatVect) override { return m_sprung; }
    BOOL m_sprung;
};

TEST(DataObject, ChainFromPlacesObjectsWithoutJumpAtThePosition) {
    const CFloatVect origin(100, 100);
    CFloatVect position(130, 150);
    SprungObjekt ohne(FALSE);
    ohne.SetEndOffset(CFloatVect(1, 2));
    // The position is absolute and the start relative to origin: (130, 150) - (100, 100) = (30,
    // 50). Afterwards position is moved to the object's end, (131, 152), for the next object in
    // the chain.
    ohne.ChainFrom(origin, &position);
    EXPECT_EQ(ohne.GetStartpunkt(), CFloatVect(30, 50));
    EXPECT_EQ(position, CFloatVect(131, 152));

    SprungObjekt mit(TRUE);
    mit.SetStartpunkt(CFloatVect(7, 7));
    mit.ChainFrom(origin, &position);
    EXPECT_EQ(mit.GetStartpunkt(), CFloatVect(7, 7));
    // An object with a jump keeps its start, and the chain goes on from its end: origin (100, 100)
    // plus (7, 7), with an end offset of zero.
    EXPECT_EQ(position, CFloatVect(107, 107));

    // Objects with stitches keep their place.
    CDataObject stich(kObjektStich);
    stich.SetStartpunkt(CFloatVect(1, 1));
    stich.ChainFrom(origin, &position);
    EXPECT_EQ(stich.GetStartpunkt(), CFloatVect(1, 1));
}

TEST(DataObject, BaseEditsMoveTheStartAndMarkModified) {
    CDataObject a(kObjektPlain);
    a.SetStartpunkt(CFloatVect(10, 10));
    // Takes the new absolute point and returns the way moved: (13, 6) - (10, 10).
    EXPECT_EQ(a.SetPunkt(nullptr, CFloatVect(13, 6)), CFloatVect(3, -4));
    EXPECT_EQ(a.IsModified(), 1);
    // Cleared so that the flag seen after MoveAll was set by MoveAll.
    a.SetModified(0);
    EXPECT_EQ(a.MoveAll(nullptr, CFloatVect(1, 1)), CFloatVect(1, 1));
    EXPECT_EQ(a.GetStartpunkt(), CFloatVect(14, 7));
    EXPECT_EQ(a.IsModified(), 1);
    CFloatVect out;
    // The result is false, yet the start point is written to out.
    EXPECT_FALSE(a.GetStichPos(nullptr, &out, TRUE));
    EXPECT_EQ(out, CFloatVect(14, 7));
    // The given point is added to the start and the sum rounded: (14.4, 7.6) becomes (14, 8).
    EXPECT_EQ(a.GetStartStich(CFloatVect(0.4, 0.6)), CFloatVect(14, 8));
}

TEST(DataObject, RoundingSnapsOnlyObjectsWithoutConstruction) {
    const CFloatVect reference(0.4, 0.6);
    CDataObject funktion(kObjektSonder);
    // Rounded by itself 2.3 would give 2 on both axes. The sum with the reference is what gets
    // rounded, so x becomes 3.
    funktion.SetStartpunkt(CFloatVect(2.3, 2.3));
    funktion.RoundKoordinaten(reference);
    // rounded(2.7, 2.9) - rounded(0.4, 0.6) = (3, 3) - (0, 1)
    EXPECT_EQ(funktion.GetStartpunkt(), CFloatVect(3, 2));

    CDataObject flaeche(kObjektFlaeche);
    flaeche.SetStartpunkt(CFloatVect(2.3, 2.3));
    flaeche.RoundKoordinaten(reference);
    EXPECT_EQ(flaeche.GetStartpunkt(), CFloatVect(2.3, 2.3));
}

TEST(DataObject, CloneCopiesGeometryButNotKindOrFlags) {
    const auto original = Beispiel(kObjektFlaeche);
    original->SetModified(1);
    const std::unique_ptr<CDataObject> copy(original->Clone());
    // Clone of the base class gives a plain object whatever the kind of the original, so code that
    // needs the kind cannot read it from the copy.
    EXPECT_EQ(copy->GetTyp(), kObjektPlain);
    EXPECT_EQ(copy->GetStartpunkt(), original->GetStartpunkt());
    EXPECT_EQ(copy->GetEndOffset(), original->GetEndOffset());
    EXPECT_EQ(copy->GetExtentMin(), original->GetExtentMin());
    EXPECT_EQ(copy->IsModified(), 0);
    EXPECT_FALSE(copy->IsStartVerschoben());
}

class ObjektFarbenTest : public ModelUmgebung {};

TEST_F(ObjektFarbenTest, IndexZeroStandsInForMissingEntries) {
    EXPECT_TRUE(SetObjektFarbe(RGB(1, 2, 3), 0));
    // The result tells whether the colour changed: the same colour again gives false, and so does
    // index 14, which lies past the last entry, 13.
    EXPECT_FALSE(SetObjektFarbe(RGB(1, 2, 3), 0));
    EXPECT_FALSE(SetObjektFarbe(RGB(9, 9, 9), 14));
    EXPECT_EQ(GetObjektFarbe(0), RGB(1, 2, 3));
    EXPECT_EQ(GetObjektFarbe(14), RGB(1, 2, 3));
    EXPECT_EQ(GetObjektFarbe(13), RGB(0, 0, 255));
    EXPECT_EQ(GetObjektFarbe(8), RGB(255, 0, 0));
}

TEST_F(ObjektFarbenTest, StandardColoursComeFromTheProfile) {
    WriteProfileString("Einstellungen", "Standard Loch aktiv Farbe", "1 2 3");
    // Not a colour, so index 6 is expected to come out with its built-in standard colour.
    WriteProfileString("Einstellungen", "Standard Insel aktiv Farbe", "kaputt");
    // Reads the profile, so the entries have to be written before. Indexes 1 and 13 have no entry
    // here and get built-in standard colours; for 13 that is a different one from the blue it has
    // before loading.
    LoadStandardObjektFarben();
    EXPECT_EQ(GetObjektFarbe(1), RGB(255, 128, 128));
    EXPECT_EQ(GetObjektFarbe(4), RGB(1, 2, 3));
    EXPECT_EQ(GetObjektFarbe(6), RGB(0, 176, 176));
    EXPECT_EQ(GetObjektFarbe(13), RGB(164, 186, 253));
}

}  // namespace
