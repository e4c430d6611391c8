/*
 * Checks the stitch object from its record bytes to its geometry. Stitches are held relative to
 * the start point, which is why moving, reversing and rounding must keep start, stitches and end
 * offset in step. Function count, stitch lengths and extent are derived values that go stale when
 * the list changes, so the tests call the matching update before relying on them. Record tests
 * store through a fake design, compare exact bytes and load them again; the final test covers the
 * static settings cache.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ModelUmgebung.h"
#include "model/StichObject.h"
#include "platform/core/Profile.h"

namespace {

using test_support::Bytes;
using test_support::F32;
using test_support::Join;
using test_support::Le16;
using test_support::Le32;

struct Stich {
    float x, y;
    uint16_t flags;
};

// Replaces the list and refreshes the function count, which the needle lookup depends on. Extent,
// end offset and stitch lengths are left alone; tests that need them call their update afterwards.
void SetStiche(CStichObject& object, const std::vector<Stich>& stiche) {
    object.GetStiche().RemoveAll();
    for (const Stich& s : stiche) {
        object.GetStiche().Add(CSFloatVect(s.x, s.y, s.flags));
    }
    object.UpdateFunktionsAnzahl();
}

// Coordinates are compared exactly, so expected values must be what float arithmetic really
// yields.
void ExpectStiche(const CStichObject& object, const std::vector<Stich>& expected) {
    // Stops this helper before GetAt can run past a shorter list. The assertion returns only from
    // here; the calling test goes on.
    ASSERT_EQ(object.GetStichAnzahl(), int(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const CSFloatVect s = object.GetStiche().GetAt(int(i));
        EXPECT_EQ(s.x, expected[i].x) << "stitch " << i;
        EXPECT_EQ(s.y, expected[i].y) << "stitch " << i;
        EXPECT_EQ(s.kind, expected[i].flags) << "stitch " << i;
    }
}

// The design object's part of a raw stitch object at (10, 20) without extent.
Bytes DataObjectTeil(float endX, float endY) {
    // Version word 3 and type word 9 come first, then the start, the end offset relative to it,
    // and the upper and lower extent corners, all zero here.
    return Join(
        {Le16(3), Le16(9), F32(10), F32(20), F32(endX), F32(endY), F32(0), F32(0), F32(0), F32(0)});
}

std::unique_ptr<CStichObject> Roh() {
    auto object = std::make_unique<CStichObject>();
    object->SetStartpunkt(CFloatVect(10, 20));
    return object;
}

class StichObjectRecord : public ModelUmgebung {};

// The record version depends on the first stitch. With an empty list or a first stitch at (0, 0)
// version 1 is enough; otherwise version 2 appends its two floats, as with 0.5 here. The further
// stitch (3, 4) is lost because this design does not store stitches.
TEST_F(StichObjectRecord, FirstStitchAtOriginWritesVersionOne) {
    FakeDesign design(1, FALSE);
    auto object = Roh();
    object->SetSaetze(7, 12);
    object->SetNadel(5);
    const Bytes bytes = Store(design, [&](CArchive& ar) { object->Serialize(ar); });
    EXPECT_EQ(bytes, Join({DataObjectTeil(0, 0), Le16(1), Le32(7), Le32(12), Le16(5), Le16(0)}));

    SetStiche(*object, {{0.5f, 0, 0}, {3, 4, 0}});
    const Bytes zwei = Store(design, [&](CArchive& ar) { object->Serialize(ar); });
    EXPECT_EQ(zwei, Join({DataObjectTeil(0, 0), Le16(2), Le32(7), Le32(12), Le16(5), Le16(0),
                          F32(0.5f), F32(0)}));

    CStichObject loaded;
    EXPECT_EQ(Load(design, zwei, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    // Without stored stitches only the first stitch comes back.
    ExpectStiche(loaded, {{0.5f, 0, 0}});
    EXPECT_EQ(loaded.GetErsterSatz(), 7);
    EXPECT_EQ(loaded.GetSatzAnzahl(), 12);
    EXPECT_EQ(loaded.GetGespeicherteNadel(), 5);
}

// Gives each stored part a value other than its default, so that a bit packed in the wrong place
// shows up in the word or after loading.
TEST_F(StichObjectRecord, FlagWordIsPackedAndUnpacked) {
    FakeDesign design(1, FALSE);
    auto object = Roh();
    object->SetModeBits(2);
    object->SetModeBit2(TRUE);
    object->SetFarbcodeModus(TRUE);
    object->SetVerbindungsBit(ObjektFlag::StartVerbindung | ObjektFlag::NaechsteVerbindung, TRUE);
    // State 2 is accepted only from state 1, so both calls are needed, in this order.
    object->SetStichStatus(1);
    object->SetStichStatus(2);
    object->SetVerstickenFaellig(1);
    const Bytes bytes = Store(design, [&](CArchive& ar) { object->Serialize(ar); });
    // needle on 0x1, borer 0x4, connections 0x30, state 2 in bits 8-11,
    // tie-off due 0x4000, colour code 0x8000
    EXPECT_EQ(bytes, Join({DataObjectTeil(0, 0), Le16(1), Le32(0xFFFFFFFF), Le32(0xFFFFFFFF),
                           Le16(1), Le16(0xC235)}));

    CStichObject loaded;
    Load(design, bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetModeBits(), 1);  // a needle status of 2 reloads as 1
    EXPECT_TRUE(loaded.GetModeBit2());
    EXPECT_TRUE(loaded.IsFarbcodeModus());
    // The stored low byte is 0x35 but the flags in memory read 0x3D: the two layouts differ, and
    // loading has to translate between them.
    EXPECT_EQ(loaded.GetFlags() & ObjektFlag::Objektbits, 0x3D);
    EXPECT_EQ(loaded.GetStichStatus(), 2);
    EXPECT_EQ(loaded.IsVerstickenFaellig(), 1);
}

// The same object is stored under two designs. The head is identical in both; only the design's
// setting decides whether the list follows it.
TEST_F(StichObjectRecord, StitchListTravelsOnlyWhenTheDesignStoresStitches) {
    FakeDesign design(1, TRUE);
    auto object = Roh();
    SetStiche(*object, {{0, 0, 0}, {10, 0, StichFlag::Fadenschneiden}, {10, 10, 0}});
    // Fills the end offset and the upper corner, both (10, 10), which the head then carries.
    // Without it they would be written as zero.
    object->UpdateExtent(0);
    const Bytes bytes = Store(design, [&](CArchive& ar) { object->Serialize(ar); });
    const Bytes punkte =
        Join({F32(0), F32(0), Le16(0), F32(10), F32(0), Le16(0x0800), F32(10), F32(10), Le16(0)});
    const Bytes kopf =
        Join({Le16(3), Le16(9), F32(10), F32(20), F32(10), F32(10), F32(10), F32(10), F32(0),
              F32(0), Le16(1), Le32(0xFFFFFFFF), Le32(0xFFFFFFFF), Le16(1), Le16(0)});
    // After the head come the number of stitches, 3, and a size word of 10, which matches the
    // bytes of one point: two floats and a 16-bit flag word.
    EXPECT_EQ(bytes, Join({kopf, Le32(3), Le16(10), punkte}));

    CStichObject loaded;
    EXPECT_EQ(Load(design, bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    ExpectStiche(loaded, {{0, 0, 0}, {10, 0, 0x0800}, {10, 10, 0}});
    // The record has no field for the function count, so loading must count again; the trim on the
    // second stitch makes it 1.
    EXPECT_EQ(loaded.GetFunktionsAnzahl(), 1);
    EXPECT_EQ(loaded.GetExtentMax(), CFloatVect(10, 10));
    EXPECT_EQ(loaded.GetEndpunkt(), CFloatVect(20, 30));

    FakeDesign ohne(1, FALSE);
    const Bytes kurz = Store(ohne, [&](CArchive& ar) { object->Serialize(ar); });
    EXPECT_EQ(kurz, kopf);
}

TEST_F(StichObjectRecord, EmptyListReloadsWithOneStitch) {
    // Format word 0: no version words, version 1 with 16-bit points.
    FakeDesign design(0, FALSE);
    // Type 9 and start (10, 20) are followed by six zero words for end offset and extent corners,
    // then first record 3, count 4, needle 2 and the flag word.
    const Bytes bytes = Join({Le16(9), Le16(10), Le16(20), Le16(0), Le16(0), Le16(0), Le16(0),
                              Le16(0), Le16(0), Le32(3), Le32(4), Le16(2), Le16(0x0001)});
    CStichObject loaded;
    EXPECT_EQ(Load(design, bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    // No first stitch is in this record, so one at the origin is supplied: a loaded object does
    // not come back with an empty list.
    ExpectStiche(loaded, {{0, 0, 0}});
    EXPECT_EQ(loaded.GetTyp(), kObjektStich);
    EXPECT_EQ(loaded.GetStartpunkt(), CFloatVect(10, 20));
    EXPECT_EQ(loaded.GetErsterSatz(), 3);
    EXPECT_EQ(loaded.GetModeBits(), 1);
}

TEST(StichObject, NeedleAtStitchFollowsNeedleChanges) {
    CStichObject object;
    object.SetNadel(3);
    SetStiche(object, {{0, 0, 0},
                       {1, 0, StichFlag::Nadelwechsel | 7},
                       {2, 0, 0},
                       {3, 0, StichFlag::Nadelwechsel | 9}});
    // For index 0 and below the object's own needle counts, whatever changes follow.
    EXPECT_EQ(object.GetNadelAtStich(0), 3);
    EXPECT_EQ(object.GetNadelAtStich(-1), 3);
    EXPECT_EQ(object.GetNadelAtStich(1), 7);
    // Index 2 already gives 9, the needle of the change on stitch 3. An index beyond the end is
    // limited and gives the same.
    EXPECT_EQ(object.GetNadelAtStich(2), 9);
    EXPECT_EQ(object.GetNadelAtStich(5), 9);

    CStichObject zwei;
    zwei.SetNadel(3);
    SetStiche(zwei, {{0, 0, 0}, {1, 0, StichFlag::Nadelwechsel | 7}});
    // Limited to index 0, then only stitch 1 is looked at.
    EXPECT_EQ(zwei.GetNadelAtStich(5), 7);

    CStichObject ohneFunktionen;
    ohneFunktionen.SetNadel(4);
    // Added directly instead of through SetStiche, so UpdateFunktionsAnzahl does not run. With a
    // count of 0 the lookup skips the list and returns the object's needle 4.
    ohneFunktionen.GetStiche().Add(CSFloatVect(0, 0, 0));
    ohneFunktionen.GetStiche().Add(CSFloatVect(1, 0, StichFlag::Nadelwechsel | 7));
    EXPECT_EQ(ohneFunktionen.GetNadelAtStich(1), 4);  // the function count is still 0
}

// Both setters report whether something changed, hence FALSE for the repeated value. The stored
// number stays 1020; only in colour code mode does GetNadel translate it, here to needle 2.
TEST(StichObject, ColourCodeModeGivesTheNeedleOfTheCode) {
    CStichObject object;
    EXPECT_TRUE(object.SetNadel(1020));
    EXPECT_FALSE(object.SetNadel(1020));
    EXPECT_EQ(object.GetNadel(), 1020);
    EXPECT_TRUE(object.SetFarbcodeModus(TRUE));
    EXPECT_FALSE(object.SetFarbcodeModus(TRUE));
    EXPECT_EQ(object.GetNadel(), 2);
}

// A stitch object whose calculated flag is watched.
class RechenObjekt : public CStichObject {
public:
    RechenObjekt() : CStichObject(kObjektRunning) {}
    // Returns the previous value. The unnamed namespace keeps this class apart from the one of the
    // same name in RechenFakes.h, whose SetCalculated returns TRUE regardless of the old value.
    BOOL SetCalculated(BOOL calculated) override {
        const BOOL previous = m_calculated;
        m_calculated = calculated;
        return previous;
    }
    BOOL m_calculated = TRUE;
};

// State 2 from state 0 is refused and leaves the calculated flag alone. Entering 1, or 2 from 1,
// clears the flag; going back to 0 does not touch it. The flag is set again between the steps so
// that each effect is seen by itself.
TEST(StichObject, StitchStateTwoNeedsStateOne) {
    RechenObjekt object;
    object.SetStichStatus(2);
    EXPECT_EQ(object.GetStichStatus(), 0);
    EXPECT_TRUE(object.m_calculated);
    object.SetStichStatus(1);
    EXPECT_FALSE(object.m_calculated);
    object.m_calculated = TRUE;
    object.SetStichStatus(2);
    EXPECT_EQ(object.GetStichStatus(), 2);
    EXPECT_FALSE(object.m_calculated);
    object.m_calculated = TRUE;
    object.SetStichStatus(0);
    EXPECT_TRUE(object.m_calculated);
}

// A length belongs to the stitch it ends at. Three steps of length 5 tie, so index 1 is both
// longest and shortest; in the second list the lengths 1, 10 and 0.5 give index 2 and index 3.
TEST(StichObject, StitchLengthsKeepTheEarlierIndexOnTies) {
    CStichObject object;
    SetStiche(object, {{0, 0, 0}, {3, 4, 0}, {6, 8, 0}, {9, 12, 0}});
    object.UpdateStichLaengen();
    CFloatVect step;
    EXPECT_EQ(object.GetLaengsterStich(&step), 1);
    EXPECT_EQ(step, CFloatVect(3, 4));
    EXPECT_EQ(object.GetKuerzesterStich(), 1);

    SetStiche(object, {{0, 0, 0}, {1, 0, 0}, {11, 0, 0}, {11.5f, 0, 0}});
    // The lengths are cached results and SetStiche does not renew them; without this call the
    // answers would still describe the previous list.
    object.UpdateStichLaengen();
    EXPECT_EQ(object.GetLaengsterStich(nullptr), 2);
    EXPECT_EQ(object.GetKuerzesterStich(), 3);

    SetStiche(object, {{0, 0, 0}});
    object.UpdateStichLaengen();
    // A preset value shows that the output is not written when there is no step to report; a
    // single stitch gives index 0.
    step = CFloatVect(5, 5);
    EXPECT_EQ(object.GetLaengsterStich(&step), 0);
    EXPECT_EQ(step, CFloatVect(5, 5));
}

// The old end becomes the start: (10, 20) + (5, 8) = (15, 28). The stitches are then re-based on
// it by subtracting (5, 8), so (5, 0) becomes (0, -8). The flags travel with their points, which
// leaves the needle change on the first stitch.
TEST(StichObject, ReverseKeepsEachFunctionWithItsStitch) {
    auto object = Roh();
    SetStiche(*object, {{0, 0, 0}, {5, 0, StichFlag::Stop}, {5, 8, StichFlag::Nadelwechsel | 3}});
    object->Reverse();
    EXPECT_EQ(object->GetStartpunkt(), CFloatVect(15, 28));
    ExpectStiche(*object,
                 {{0, 0, StichFlag::Nadelwechsel | 3}, {0, -8, StichFlag::Stop}, {-5, -8, 0}});
    EXPECT_EQ(object->GetEndpunkt(), CFloatVect(10, 20));
    EXPECT_EQ(object->GetFunktionsAnzahl(), 2);
}

// Raw stitches are offsets from the start, so a shift must change the start alone; applied to the
// stitches as well, it would count twice.
TEST(StichObject, TranslationMovesOnlyTheStartOfRawStitches) {
    auto object = Roh();
    SetStiche(*object, {{0, 0, 0}, {5, 0, StichFlag::Fadenschneiden}, {5, 8, 0}});
    const CTransform2D verschiebung(1, 0, 0, 1, 100, -50);
    EXPECT_EQ(object->Transform(nullptr, &verschiebung), 1);
    EXPECT_EQ(object->GetStartpunkt(), CFloatVect(110, -30));
    ExpectStiche(*object, {{0, 0, 0}, {5, 0, StichFlag::Fadenschneiden}, {5, 8, 0}});
    // Only Transform has run since the list was set, so it must refresh end offset and extent
    // itself, even for a pure shift.
    EXPECT_EQ(object->GetEndOffset(), CFloatVect(5, 8));
    EXPECT_EQ(object->GetExtentMax(), CFloatVect(5, 8));

    // Other kinds map their stitches as points by themselves.
    CStichObject running(kObjektRunning);
    SetStiche(running, {{1, 1, 0}});
    running.Transform(nullptr, &verschiebung);
    // Here the shift is applied to the stitch itself: (1, 1) + (100, -50).
    ExpectStiche(running, {{101, -49, 0}});
}

// The x y term makes the result depend on the absolute position, so offsets cannot be mapped by
// themselves: (2, 2) alone would give (4, 6), not (4, 70). Start and origin are therefore added
// before mapping, and the mapped start is subtracted afterwards.
TEST(StichObject, EnvelopeTransformMapsAbsoluteStitches) {
    auto object = Roh();
    SetStiche(*object, {{0, 0, 0}, {2, 0, 0}, {2, 2, StichFlag::Stop}});
    // x' = 2x, y' = y + x y about the origin (1, 1).
    const CTransform2D envelope(2, 0, 0, 0, 1, 1);
    object->TransformRelativ(nullptr, &envelope, CFloatVect(1, 1));
    // q = map(11, 21) = (22, 21 + 231) = (22, 252); start = q - origin.
    EXPECT_EQ(object->GetStartpunkt(), CFloatVect(21, 251));
    // (13, 21) -> (26, 294); (13, 23) -> (26, 322).
    ExpectStiche(*object, {{0, 0, 0}, {4, 42, 0}, {4, 70, StichFlag::Stop}});
    EXPECT_EQ(object->GetEndOffset(), CFloatVect(4, 70));
}

// Halves round away from zero: 0.5 to 1 and -1.5 to -2. Subtracting the rounded reference keeps
// the first stitch at (0, 0); without that it would land at (1, 0). The start is rounded on its
// own, and the end offset follows the new last stitch.
TEST(StichObject, RoundingSnapsRawStitchesAboutTheReference) {
    auto object = Roh();
    object->SetStartpunkt(CFloatVect(10.4f, 20.6f));
    SetStiche(*object, {{0, 0, 0}, {2.3f, -1.5f, StichFlag::Stop}});
    object->RoundKoordinaten(CFloatVect(0.5f, 0));
    // rounded(2.8, -1.5) - rounded(0.5, 0) = (3, -2) - (1, 0)
    ExpectStiche(*object, {{0, 0, 0}, {2, -2, StichFlag::Stop}});
    EXPECT_EQ(object->GetEndOffset(), CFloatVect(2, -2));
    EXPECT_EQ(object->GetStartpunkt(), CFloatVect(10, 21));
}

class StichObjectExtent : public ModelUmgebung {};

// The sequin is centred on the stitch before it: 100 plus half of 30 gives 115, where its own
// stitch at 110 would give 125. Half of 21 is 10.5 and widens to 11 in both directions. The lower
// x stays 0 because 100 - 15 is still above it, and the end offset ignores the sequin.
TEST_F(StichObjectExtent, SequinsWidenTheExtentAroundThePreviousStitch) {
    WriteProfileInt("Einstellungen", "PaillettenGroesseAussen2", 30);
    WriteProfileInt("Einstellungen", "PaillettenGroesseAussen2Y", 21);
    CStichObject object;
    // Sub-code 0x15: left device, variant a, on: mode 1.
    SetStiche(object, {{0, 0, 0}, {100, 0, 0}, {110, 0, StichFlag::Paillette | 0x15}});
    EXPECT_EQ(object.UpdateExtent(0), 1);
    EXPECT_EQ(object.GetExtentMax(), CFloatVect(115, 11));
    EXPECT_EQ(object.GetExtentMin(), CFloatVect(0, -11));
    EXPECT_EQ(object.GetEndOffset(), CFloatVect(110, 0));
    EXPECT_EQ(object.GetFunktionsAnzahl(), 1);
}

// A running object clones as a plain stitch object, so the kind is dropped while stitches, needle
// and mode bits are kept.
TEST(StichObject, CopyKeepsUnusedFlagBitsAndClonesAsRawStitches) {
    CStichObject source(kObjektRunning);
    SetStiche(source, {{0, 0, 0}, {4, 4, StichFlag::Stop}});
    source.SetNadel(6);
    source.SetModeBits(1);
    source.UpdateStichLaengen();
    const std::unique_ptr<CDataObject> clone(source.Clone());
    // Must hold before the static_cast below, which does not check the type itself.
    ASSERT_EQ(clone->GetTyp(), kObjektStich);
    const auto& copy = static_cast<const CStichObject&>(*clone);
    ExpectStiche(copy, {{0, 0, 0}, {4, 4, StichFlag::Stop}});
    EXPECT_EQ(copy.GetGespeicherteNadel(), 6);
    EXPECT_EQ(copy.GetModeBits(), 1);
    EXPECT_EQ(copy.GetFunktionsAnzahl(), 1);
    // No update ran on the clone, so its function count and stitch lengths must have been copied
    // along with the list.
    EXPECT_EQ(copy.GetLaengsterStich(nullptr), 1);
    // Copying is deep.
    source.GetStiche().ElementAt(1).x = 99;
    EXPECT_EQ(copy.GetStiche().GetAt(1).x, 4.0f);
}

// The stored end offset counts only while the list is empty: (10, 20) + (3, 3). Once there are
// stitches, the last one decides, giving (11, 22).
TEST(StichObject, EndPointAndEmptiness) {
    auto object = Roh();
    object->SetEndOffset(CFloatVect(3, 3));
    EXPECT_EQ(object->GetEndpunkt(), CFloatVect(13, 23));
    EXPECT_TRUE(object->IsEmpty());
    SetStiche(*object, {{0, 0, 0}, {1, 2, 0}});
    EXPECT_EQ(object->GetEndpunkt(), CFloatVect(11, 22));
    EXPECT_FALSE(object->IsEmpty());
    EXPECT_EQ(object->MoveStiche(CFloatVect(1, 1), TRUE), 2);
    // The vector is subtracted, taking (1, 2) to (0, 1), while the first stitch stays at the
    // origin.
    ExpectStiche(*object, {{0, 0, 0}, {0, 1, 0}});
}

class StichEinstellungen : public ModelUmgebung {};

// The cache is static and shared by all stitch objects, so it must be empty when this test starts,
// or the defaults 127 and 9999 would not be seen.
TEST_F(StichEinstellungen, ReadOnceAndCached) {
    EXPECT_EQ(CStichObject::GetMaximalerStich(), 127);
    EXPECT_EQ(CStichObject::GetSticheAusblendenAb(), 9999);
    EXPECT_FALSE(CStichObject::IsFadenschneidenAusblenden());
    WriteProfileInt("Einstellungen", "MaximalerStich", 80);
    EXPECT_EQ(CStichObject::GetMaximalerStich(), 127);  // the cache holds
    CStichObject::ResetEinstellungen();
    EXPECT_EQ(CStichObject::GetMaximalerStich(), 80);

    CStichObject::SetMaximalerStich(50);  // the dialog has written the profile
    EXPECT_EQ(CStichObject::GetMaximalerStich(), 50);
    // This setter changes only the cache: the profile still holds the 80 written above. The two
    // setters below do write the profile.
    EXPECT_EQ(GetProfileInt("Einstellungen", "MaximalerStich", 0), 80u);

    CStichObject::SetSticheAusblendenAb(400);
    CStichObject::SetFadenschneidenAusblenden(7);
    EXPECT_EQ(GetProfileInt("Einstellungen", "SticheAusblendenAb", 0), 400u);
    // The 7 is stored as 1: any nonzero value counts as on.
    EXPECT_EQ(GetProfileInt("Einstellungen", "FadenschneidenAusblenden", 0), 1u);
    // Drops the cached values, so that the next reads prove what was written to the profile.
    CStichObject::ResetEinstellungen();
    EXPECT_EQ(CStichObject::GetSticheAusblendenAb(), 400);
    EXPECT_TRUE(CStichObject::IsFadenschneidenAusblenden());
}

}  // namespace
