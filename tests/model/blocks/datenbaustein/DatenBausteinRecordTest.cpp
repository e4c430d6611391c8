// The data block's data: defaults, number, copy, the connection limits and
// its record.

#include <gtest/gtest.h>

#include <memory>

#include "../../ModelUmgebung.h"
#include "geometry/SFloatVectArray.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/funktionen/SonderObject.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Profile.h"

namespace {

using test_support::Bytes;
using test_support::F32;
using test_support::F64;
using test_support::Join;
using test_support::Le16;
using test_support::Le32;
using test_support::Text;

// A frame that is not collapsed, so that storing keeps the block's geometry.
void SetzeRahmen(CDatenBaustein& block) {
    CTransformFrame frame;
    frame.P[0] = CFloatVect(0, 0);
    frame.P[1] = CFloatVect(10, 0);
    frame.P[2] = CFloatVect(10, 5);
    frame.P[3] = CFloatVect(0, 5);
    frame.P[4] = CFloatVect(5, 2);
    block.SetFrameFromCorners(frame);
}

// A new object with nothing but its start set. The tests never delete it themselves: the data list
// it is added to takes it over.
CStichObject* Rohstiche(float x) {
    auto* object = new CStichObject();
    object->SetStartpunkt(CFloatVect(x, 0));
    return object;
}

// The three bytes are stored in this order at the end of the function's record.
CSonderObject* Funktion(BYTE code, BYTE parameter, BYTE wert, float x) {
    auto* object = new CSonderObject();
    object->SetFunktion(code, parameter, wert);
    object->SetStartpunkt(CFloatVect(x, 0));
    return object;
}

// The tag CArchive writes before the first object of a class: the new-class mark 0xFFFF, the
// schema number, the length of the name and the name without a terminator. For CStichObject the
// length is 12. Later objects of the same class would get a short back reference instead, so this
// fits only the first one of each class.
Bytes Klasse(const char* name) {
    return Join({Le16(0xFFFF), Le16(1), Le16(uint16_t(std::strlen(name))), Text(name)});
}

// The eight float coordinates of an object at (x, 0) with no end and extent.
Bytes ObjektKopf(uint16_t kind, float x) {
    // Two 16-bit words and eight floats, 36 bytes in all; what a class adds of its own follows
    // behind.
    return Join(
        {Le16(3), Le16(kind), F32(x), F32(0), F32(0), F32(0), F32(0), F32(0), F32(0), F32(0)});
}

// Fixture for tests that compare stored bytes. Only the data block's own part is spelled out in
// them; the base part comes from the base class itself, so a change of the base layout alters both
// sides of a comparison alike.
class DatenBausteinRecord : public ModelUmgebung {
protected:
    // The stored record of the block's base part, as the base writes it.
    static Bytes BasisTeil(FakeDesign& design, const CDatenBaustein& block) {
        // A plain base object with the block's values writes just the base fields, where
        // serializing the block itself would add the derived part.
        CBaustein basis;
        basis.CopyFrom(block);
        return Store(design, [&](CArchive& ar) { basis.Serialize(ar); });
    }
};

TEST_F(DatenBausteinRecord, StoresVersionNumberFlagWordAndObjectsAndReadsThemBack) {
    // The first argument is the format word that the reading and writing code goes by; 0 selects
    // the oldest layout, as used further down.
    FakeDesign design(1, FALSE);
    CDatenBaustein block;
    SetzeRahmen(block);
    block.SetNumber(3);
    block.SetBlockCalculated(TRUE);
    block.SetStartMode(9);
    block.SetConnectStitchAllowed(TRUE);
    block.GetDataList()->AddTail(Rohstiche(1));
    block.GetDataList()->AddTail(Funktion(1, 0, 0, 2));

    const Bytes bytes = Store(design, [&](CArchive& ar) { block.Serialize(ar); });
    const Bytes stich =
        Join({ObjektKopf(9, 1), Le16(1), Le32(0xFFFFFFFF), Le32(0xFFFFFFFF), Le16(1), Le16(0)});
    const Bytes sonder = Join({ObjektKopf(1, 2), Bytes{1, 0, 0}});
    // After the base part come version 2, number 3, the flag word and the object count 2. The flag
    // word is calculated 0x0001 plus start mode 9 shifted up by four bits, 0x0090, plus allowed
    // 0x0200, which gives 0x0291.
    EXPECT_EQ(bytes, Join({BasisTeil(design, block), Le16(2), Le16(3), Le16(0x0291), Le16(2),
                           Klasse("CStichObject"), stich, Klasse("CSonderObject"), sonder}));

    CDatenBaustein geladen;
    EXPECT_EQ(Load(design, bytes, [&](CArchive& ar) { geladen.Serialize(ar); }), 0u);
    EXPECT_EQ(geladen.GetNumber(), 3);
    EXPECT_TRUE(geladen.IsBlockCalculated());
    EXPECT_EQ(geladen.GetStartMode(), 9);
    EXPECT_TRUE(geladen.IsConnectStitchAllowed());
    // The flags left unset have to come back unset, which shows that no neighbouring bit is read
    // for them.
    EXPECT_FALSE(geladen.IsTiedOff());
    EXPECT_FALSE(geladen.HasTieIn());
    EXPECT_FALSE(geladen.HasConnectStitch());
    EXPECT_FALSE(geladen.IsConnectionEnabled());
    ASSERT_EQ(geladen.GetDataList()->GetCount(), 2);
    const auto* funktion = dynamic_cast<CSonderObject*>(geladen.GetDataList()->GetTail());
    ASSERT_NE(funktion, nullptr);
    EXPECT_EQ(funktion->GetFunktion(), 1);
    EXPECT_EQ(funktion->GetStartpunkt(), CFloatVect(2, 0));
}

TEST_F(DatenBausteinRecord, EveryFlagHasItsOwnBitAndSurvivesTheRoundTrip) {
    // Each flag byte alone, read back from its bit; the stored word shows
    // the bit.
    struct Fall {
        const char* name;
        WORD bit;
    };
    // Together the bits fill 0x03FF without overlap. The start mode takes four of them, so 15 is
    // its largest value and is stored as 0x00F0.
    const Fall faelle[] = {{"calculated", 0x0001},    {"tied off", 0x0002},
                           {"tie-in", 0x0004},        {"connection", 0x0008},
                           {"start mode 15", 0x00F0}, {"connecting stitch", 0x0100},
                           {"allowed", 0x0200}};
    FakeDesign design(1, FALSE);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The flag word is the third word after the base part.
        CDatenBaustein leer;
        SetzeRahmen(leer);
        const Bytes basis = BasisTeil(design, leer);
        // Version 2, number 7, the one flag and no objects.
        const Bytes bytes = Join({basis, Le16(2), Le16(7), Le16(fall.bit), Le16(0)});
        CDatenBaustein geladen;
        EXPECT_EQ(Load(design, bytes, [&](CArchive& ar) { geladen.Serialize(ar); }), 0u);
        const Bytes wieder = Store(design, [&](CArchive& ar) { geladen.Serialize(ar); });
        // Equal bytes show that the flag was read into its own field and written back to the same
        // bit; a flag that was lost or moved would change the word.
        EXPECT_EQ(wieder, bytes);
    }
}

TEST_F(DatenBausteinRecord, HighBitsOfTheFlagWordAreDroppedOnReading) {
    FakeDesign design(1, FALSE);
    CDatenBaustein leer;
    SetzeRahmen(leer);
    const Bytes basis = BasisTeil(design, leer);
    CDatenBaustein geladen;
    // 0xFC00 covers exactly the six bits above the flags in use. They must not reach any field, so
    // storing again gives a zero word.
    Load(design, Join({basis, Le16(2), Le16(0), Le16(0xFC00), Le16(0)}),
         [&](CArchive& ar) { geladen.Serialize(ar); });
    const Bytes wieder = Store(design, [&](CArchive& ar) { geladen.Serialize(ar); });
    EXPECT_EQ(wieder, Join({basis, Le16(2), Le16(0), Le16(0), Le16(0)}));
}

TEST_F(DatenBausteinRecord, FormatWordZeroReadsNoVersionNoFlagsAndCountsAsCalculated) {
    FakeDesign design(0, FALSE);
    auto kurz = [](int16_t x, int16_t y) { return Join({Le16(uint16_t(x)), Le16(uint16_t(y))}); };
    auto punkt = [](float x, float y) { return Join({F32(x), F32(y)}); };
    // The oldest base layout: five 16-bit points, four float corners, four
    // doubles.
    const Bytes basis =
        Join({kurz(0, 0), kurz(10, 5), kurz(100, 200), kurz(0, 0), kurz(5, 2), punkt(0, 0),
              punkt(10, 0), punkt(10, 5), punkt(0, 5), F64(100), F64(100), F64(0), F64(0)});
    // One machine function in the oldest object layout (16-bit points).
    const Bytes sonder =
        Join({Le16(1), kurz(4, 0), kurz(0, 0), kurz(0, 0), kurz(0, 0), Bytes{5, 0, 0}});
    const Bytes bytes =
        Join({basis, Le16(uint16_t(int16_t(-1))), Le16(1), Klasse("CSonderObject"), sonder});
    // Behind the base part come only the number and the object count. The number is a signed
    // 16-bit word, so 0xFFFF has to be read as -1 and not as 65535.
    CDatenBaustein geladen;
    geladen.SetStartMode(3);  // overwritten by the load
    EXPECT_EQ(Load(design, bytes, [&](CArchive& ar) { geladen.Serialize(ar); }), 0u);
    EXPECT_EQ(geladen.GetNumber(), -1);
    EXPECT_EQ(geladen.GetOrigin(), CFloatVect(100, 200));
    // No flag word is stored here, so this value cannot come from the record; reading sets it, and
    // resets the other flags and the start mode.
    EXPECT_TRUE(geladen.IsBlockCalculated());
    EXPECT_FALSE(geladen.IsConnectionEnabled());
    EXPECT_FALSE(geladen.IsConnectStitchAllowed());
    EXPECT_EQ(geladen.GetStartMode(), 0);
    ASSERT_EQ(geladen.GetDataList()->GetCount(), 1);
    EXPECT_EQ(geladen.GetDataList()->GetHead()->GetStartpunkt(), CFloatVect(4, 0));
}

TEST_F(DatenBausteinRecord, TruncatedRecordRaisesAndLeavesNoObjectsBehind) {
    FakeDesign design(1, FALSE);
    CDatenBaustein block;
    SetzeRahmen(block);
    block.GetDataList()->AddTail(Rohstiche(1));
    block.GetDataList()->AddTail(Funktion(1, 0, 0, 2));
    Bytes bytes = Store(design, [&](CArchive& ar) { block.Serialize(ar); });
    // The record ends with the function's three bytes, so the data now runs out after its code. By
    // then the first object has been read completely, and it too must be gone from the list after
    // the exception.
    bytes.resize(bytes.size() - 2);
    CDatenBaustein geladen;
    EXPECT_THROW(Load(design, bytes, [&](CArchive& ar) { geladen.Serialize(ar); }),
                 CArchiveException);
    EXPECT_TRUE(geladen.GetDataList()->IsEmpty());
}

TEST(DatenBaustein, NewBlockIsUnnumberedEmptyAndWithoutConnections) {
    CDatenBaustein block;
    EXPECT_EQ(block.GetNumber(), -1);
    EXPECT_TRUE(block.GetDataList()->IsEmpty());
    EXPECT_FALSE(block.IsBlockCalculated());
    EXPECT_FALSE(block.IsTiedOff());
    EXPECT_FALSE(block.HasTieIn());
    EXPECT_FALSE(block.HasConnectStitch());
    EXPECT_FALSE(block.IsConnectStitchAllowed());
    EXPECT_FALSE(block.IsConnectionEnabled());
    EXPECT_EQ(block.GetStartMode(), 0);
    // With no stitch object in the block both needle queries answer 0.
    EXPECT_EQ(block.GetFirstNeedle(), 0);
    EXPECT_EQ(block.GetLastNeedle(), 0);
}

TEST(DatenBaustein, SetNumberClearsTheJoinOnlyWhenTheNumberChanges) {
    CDatenBaustein block;
    block.SetNumber(4);
    block.SetJoined(TRUE);
    // The return value tells whether the number changed. Setting 4 again must leave the join
    // alone.
    EXPECT_FALSE(block.SetNumber(4));
    EXPECT_TRUE(block.IsJoined());
    EXPECT_TRUE(block.SetNumber(5));
    EXPECT_FALSE(block.IsJoined());
    EXPECT_EQ(block.GetNumber(), 5);
}

TEST(DatenBaustein, CopyClonesTheObjectsAndTheStoredStateOnly) {
    auto quelle = std::make_unique<CDatenBaustein>();
    quelle->GetDataList()->AddTail(Rohstiche(1));
    quelle->GetDataList()->AddTail(Funktion(3, 5, 3, 2));
    quelle->SetNumber(8);
    quelle->SetStartMode(9);
    quelle->SetBlockCalculated(TRUE);
    quelle->SetConnectionsEnabled(true);
    quelle->SetJoined(TRUE);
    quelle->SetShowRange(2, 9);

    std::unique_ptr<CBaustein> kopie(quelle->Clone());
    // Clone returns a base pointer; the cast shows that the copy is a whole data block and not
    // just its base part.
    auto* daten = dynamic_cast<CDatenBaustein*>(kopie.get());
    ASSERT_NE(daten, nullptr);
    EXPECT_NE(daten->GetId(), quelle->GetId());
    EXPECT_EQ(daten->GetNumber(), 8);
    EXPECT_EQ(daten->GetStartMode(), 9);
    EXPECT_TRUE(daten->IsBlockCalculated());
    EXPECT_TRUE(daten->IsConnectionEnabled());
    // The join and the display range belong to the source alone: the copy starts unjoined and with
    // its range at 0, although the source has 2 to 9.
    EXPECT_FALSE(daten->IsJoined());
    EXPECT_EQ(daten->GetShowFrom(), 0);
    ASSERT_EQ(daten->GetDataList()->GetCount(), 2);
    // GetObjectAt counts from 1, so the loop runs from 1 up to and including the count.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_NE(daten->GetDataList()->GetObjectAt(i), quelle->GetDataList()->GetObjectAt(i));
        EXPECT_EQ(daten->GetDataList()->GetObjectAt(i)->GetStartpunkt(),
                  quelle->GetDataList()->GetObjectAt(i)->GetStartpunkt());
    }
    // Deleting the copy leaves the source's objects alone (ASan would see
    // a double free or a use after free).
    kopie.reset();
    EXPECT_EQ(quelle->GetDataList()->GetHead()->GetStartpunkt(), CFloatVect(1, 0));
}

TEST(DatenBaustein, WrappingAnObjectPlacesTheBlockAtItsStart) {
    auto* object = Rohstiche(0);
    object->SetStartpunkt(CFloatVect(30, 40));
    CDatenBaustein block(object, CFloatVect(5, 6));
    // The object's start and the offset add up: (30, 40) + (5, 6) = (35, 46). The object's own
    // start then goes to zero, as it would otherwise be counted twice in the design position.
    EXPECT_EQ(block.GetOrigin(), CFloatVect(35, 46));
    EXPECT_EQ(object->GetStartpunkt(), CFloatVect(0, 0));
    EXPECT_EQ(block.GetDataList()->GetHead(), object);
}

TEST(DatenBaustein, NeedlesOfTheFirstAndLastStitchObject) {
    CDatenBaustein block;
    // Functions stand at both ends of the list and have to be skipped. The parameter 7 would show
    // up as the first needle if this object were taken for a stitch object.
    block.GetDataList()->AddTail(Funktion(3, 7, 1, 0));
    auto* a = Rohstiche(1);
    a->SetNadel(4);
    auto* b = Rohstiche(2);
    b->SetNadel(6);
    block.GetDataList()->AddTail(a);
    block.GetDataList()->AddTail(b);
    block.GetDataList()->AddTail(Funktion(1, 0, 0, 3));
    EXPECT_EQ(block.GetFirstNeedle(), 4);
    EXPECT_EQ(block.GetLastNeedle(), 6);
}

// The limits come from the profile, so these tests need the model environment, unlike the plain
// block tests above.
class DatenBausteinGrenzen : public ModelUmgebung {};

TEST_F(DatenBausteinGrenzen, DefaultsAndProfileValuesAreReadOnEveryCall) {
    CDatenBaustein block;
    EXPECT_EQ(block.GetTieOffLimit(), 5);
    EXPECT_EQ(block.GetTrimLimit(), 127);
    // Set without naming the block, yet the existing block answers with the new values: it keeps
    // no copy of the limits.
    SetTieOffLimit(12);
    SetTrimLimit(80);
    EXPECT_EQ(block.GetTieOffLimit(), 12);
    EXPECT_EQ(block.GetTrimLimit(), 80);
    // Writing the key directly goes past the setter, so the 7 below shows that the getter reads
    // the profile again on each call.
    WriteProfileInt("Einstellungen", "VerstickGrenze", 7);
    EXPECT_EQ(block.GetTieOffLimit(), 7);
}

}  // namespace
