/*
 * Covers the block itself: ids and copies, saved state, moving, rectangles, transform values, and
 * the record it writes to an archive. The plain tests work on blocks in memory, often laid out by
 * Einrichten and then pushed into odd states through the setters of GeometrieBaustein. The archive
 * tests build expected bytes by hand from small helpers and compare them with what Store produces,
 * or feed them to Load through Lesen. The numbers in EckenUndWerte and ExpectGeladen belong
 * together, so a change to one needs the same change in the other.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../ModelUmgebung.h"
#include "GeometrieBaustein.h"
#include "geometry/SFloatVectArray.h"
#include "model/blocks/Baustein.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ObList.h"
#include "platform/core/WordArrays.h"

namespace {

using test_support::Bytes;
using test_support::F32;
using test_support::F64;
using test_support::Join;
using test_support::Le16;
using test_support::Text;

Bytes Punkt(float x, float y) {
    return Join({F32(x), F32(y)});
}

Bytes KurzPunkt(int16_t x, int16_t y) {
    return Join({Le16(uint16_t(x)), Le16(uint16_t(y))});
}

// The header an MFC archive puts before the first object of a class: the new-class tag 0xFFFF, the
// schema number, the length of the class name and the name without a closing zero. "CBaustein" has
// 9 letters.
Bytes KlassenKopf() {
    return Join({Le16(0xFFFF), Le16(1), Le16(9), Text("CBaustein")});
}

// The corners and values every record of these tests carries.
Bytes EckenUndWerte() {
    // Four corners of 8 bytes and four doubles, 64 bytes in all. These fields are the same in all
    // record versions tested here; the versions differ in what comes before them.
    return Join({Punkt(1, 2), Punkt(3, 4), Punkt(5, 6), Punkt(7, 8), F64(120), F64(80), F64(30),
                 F64(10)});
}

void ExpectGeladen(const CBaustein& b, CFloatVect boxMin, CFloatVect boxMax, CFloatVect origin,
                   CFloatVect end, CFloatVect ref) {
    EXPECT_EQ(b.GetBoxMin(), boxMin);
    EXPECT_EQ(b.GetBoxMax(), boxMax);
    EXPECT_EQ(b.GetOrigin(), origin);
    EXPECT_EQ(b.GetEndPoint(), end);
    EXPECT_EQ(b.GetRefPoint(), ref);
    CTransformFrame frame;
    b.GetFrame(frame, 0);
    // The corners must be the stored ones. Worked out from box and origin they would be different,
    // so this also shows that loading does not rebuild the frame.
    EXPECT_EQ(frame.P[0], CFloatVect(1, 2));
    EXPECT_EQ(frame.P[3], CFloatVect(7, 8));
    double sx, sy, angle, slant;
    b.GetTransformValues(sx, sy, angle, slant);
    EXPECT_EQ(sx, 120);
    EXPECT_EQ(sy, 80);
    EXPECT_EQ(angle, 30);
    EXPECT_EQ(slant, 10);
}

class BausteinArchiv : public ModelUmgebung {
protected:
    // Reads a whole "CBaustein" object from the bytes under the format word.
    std::unique_ptr<CBaustein> Lesen(WORD formatWord, const Bytes& record, size_t* left = nullptr) {
        FakeDesign design(formatWord, FALSE);
        CObject* object = nullptr;
        // Load hands back the number of bytes nobody read. Callers compare it with 0 to show that
        // the record was consumed to its end.
        const size_t rest = Load(design, Join({KlassenKopf(), record}),
                                 [&](CArchive& ar) { ar >> object; });
        if (left != nullptr) {
            *left = rest;
        }
        auto* block = dynamic_cast<CBaustein*>(object);
        EXPECT_NE(block, nullptr);
        // The caller owns the object the archive created. It is null if the object was of another
        // class, which is why callers check it before use.
        return std::unique_ptr<CBaustein>(block);
    }
};

TEST(Baustein, IdsCountUpAndClonesGetNewOnesUnlessMadeWithId) {
    CBaustein a;
    CBaustein b;
    EXPECT_EQ(b.GetId(), a.GetId() + 1);
    EXPECT_EQ(g_nLastBausteinId, b.GetId());
    std::unique_ptr<CBaustein> clone(a.Clone());
    EXPECT_EQ(clone->GetId(), b.GetId() + 1);
    // CloneWithId makes two live blocks with the same id, so an id alone does not identify a
    // block.
    std::unique_ptr<CBaustein> withId(CBaustein::CloneWithId(&a));
    EXPECT_EQ(withId->GetId(), a.GetId());
    EXPECT_EQ(CBaustein::Clone(nullptr), nullptr);
    EXPECT_EQ(CBaustein::CloneWithId(nullptr), nullptr);
    EXPECT_EQ(CBaustein::GetId(nullptr), 0);
    CBaustein::SetId(nullptr, 5);  // ignored

    CDWordArray ids;
    a.CollectIds(ids);
    withId->CollectIds(ids);
    // CollectIds appends to the array and does not remove duplicates: the block and its clone give
    // two equal entries.
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_EQ(ids[0], DWORD(a.GetId()));
    EXPECT_EQ(ids[1], DWORD(a.GetId()));
}

TEST(Baustein, CopyTakesGeometrySelectionAndParentButNotIdFlagsOrSavedState) {
    GeometrieBaustein source;
    Einrichten(source, CFloatVect(-10, -20), CFloatVect(100, 50), CFloatVect(5, 7));
    source.SetzeWerte(120, 80, 30, 10);
    source.SetEndPoint(CFloatVect(9, 9));
    source.CycleSelection(2);
    source.SetParent(77, 3);
    source.SetVisible(0);
    source.SetModified(1);
    // Sets the source's moved guard and takes its origin from (5, 7) to (6, 8). The target must
    // get the new origin but not the guard.
    source.MoveBy(CFloatVect(1, 1));

    CBaustein target;
    // The target gets a saved state before the copy, because a block that never had one would pass
    // the last check without proving anything.
    target.SaveState();
    target.CopyFrom(source);
    EXPECT_EQ(target.GetOrigin(), source.GetOrigin());
    EXPECT_EQ(target.GetBoxMin(), source.GetBoxMin());
    EXPECT_EQ(target.GetEndPoint(), CFloatVect(9, 9));
    EXPECT_EQ(target.GetRefPoint(), source.GetRefPoint());
    CTransformFrame a, b;
    source.GetFrame(a, 0);
    target.GetFrame(b, 0);
    EXPECT_TRUE(a == b);
    double sx, sy, angle, slant;
    target.GetTransformValues(sx, sy, angle, slant);
    EXPECT_EQ(sx, 120);
    EXPECT_EQ(slant, 10);
    EXPECT_EQ(target.GetSelection(), 2);
    EXPECT_EQ(target.GetParentId(), 77);
    EXPECT_EQ(target.GetIndexInParent(), 3);
    EXPECT_NE(target.GetId(), source.GetId());
    EXPECT_EQ(target.GetVisible(), 1);
    EXPECT_EQ(target.IsModified(), 0);
    EXPECT_TRUE(target.MoveBy(CFloatVect(1, 1)));  // its own guard was not copied
    EXPECT_EQ(target.IsStateSaved(), 0);
}

TEST(Baustein, SavedStateKeepsTheOriginUntilDiscarded) {
    CBaustein b;
    // Preset to something other than the expected value, so the check shows that the call writes
    // (0, 0) when no state is saved rather than leaving the argument alone.
    CFloatVect saved(9, 9);
    b.GetSavedOrigin(saved);
    EXPECT_EQ(saved, CFloatVect(0, 0));
    EXPECT_EQ(b.IsStateSaved(), 0);
    b.SetOrigin(CFloatVect(4, 5));
    b.SaveState();
    b.SetOrigin(CFloatVect(40, 50));
    b.SaveState();  // reuses the record with the new origin
    b.SetOrigin(CFloatVect(1, 1));
    b.GetSavedOrigin(saved);
    EXPECT_EQ(saved, CFloatVect(40, 50));
    EXPECT_EQ(b.IsStateSaved(), 1);
    b.DiscardState();
    EXPECT_EQ(b.IsStateSaved(), 0);
    b.GetSavedOriginRaw(saved);
    EXPECT_EQ(saved, CFloatVect(0, 0));
}

TEST(Baustein, MovingMovesFrameAndReferencePointOncePerPass) {
    GeometrieBaustein b;
    Einrichten(b, CFloatVect(0, 0), CFloatVect(100, 50), CFloatVect(10, 10));
    // SetOrigin returns the old origin and shifts frame and reference point by the difference,
    // here (10, 20): corner 0 goes to (20, 30) and the reference point from (60, 35) to (70, 55).
    EXPECT_EQ(b.SetOrigin(CFloatVect(20, 30)), CFloatVect(10, 10));
    CTransformFrame f;
    b.GetFrame(f, 0);
    EXPECT_EQ(f.P[0], CFloatVect(20, 30));
    EXPECT_EQ(f.P[2], CFloatVect(120, 80));
    EXPECT_EQ(f.R, CFloatVect(70, 55));

    EXPECT_TRUE(b.MoveBy(CFloatVect(1, 2)));
    // The first move sets a guard that turns further moves into no-ops until ClearMoved. A block
    // reached twice in one pass is thus shifted once. ClearMoved reports whether the guard was
    // set.
    EXPECT_FALSE(b.MoveBy(CFloatVect(1, 2)));
    EXPECT_EQ(b.GetOrigin(), CFloatVect(21, 32));
    EXPECT_TRUE(b.ClearMoved());
    EXPECT_FALSE(b.ClearMoved());
    b.GetFrame(f, 0);
    EXPECT_EQ(f.P[1], CFloatVect(121, 32));
    EXPECT_EQ(f.R, CFloatVect(71, 57));

    EXPECT_EQ(b.SetOriginRaw(CFloatVect(0, 0)), CFloatVect(21, 32));
    b.GetFrame(f, 0);
    EXPECT_EQ(f.P[0], CFloatVect(21, 32));  // the raw setter leaves the frame
}

TEST(Baustein, RectanglesRoundHalvesAwayFromZero) {
    CBaustein b;
    b.SetBox(CFloatVect(-2.5f, 0.5f), CFloatVect(-2.5f, 3.49f));
    b.SetOriginRaw(CFloatVect(-0.5f, 10.5f));
    // Has to follow SetOriginRaw, which leaves the frame alone; this call lays the frame out again
    // from box and origin, and GetFrameRect below depends on it.
    b.ResetTransform();
    CRect rect;
    b.GetBoundRect(rect);
    // This rectangle is the box alone, without the origin: -2.5 rounds to -3, 0.5 to 1 and 3.49 to
    // 3. Left and right would both be -3, so right moves to -2.
    EXPECT_EQ(rect, CRect(-3, 1, -2, 3));  // empty width grows by one
    b.SetRefPoint(CFloatVect(20.5f, 0));
    b.GetBoundRectWithRef(rect);
    // Here box and origin are rounded separately and then added: left is -3 + -1 = -4 and bottom
    // is 3 + 11 = 14. The rounded reference point (21, 0) then stretches the right and top sides.
    EXPECT_EQ(rect, CRect(-4, 0, 21, 14));
    CBaustein::GetBoundRectWithRef(nullptr, rect);
    EXPECT_TRUE(rect.IsRectNull());
    b.GetFrameRect(rect);
    // The frame adds before it rounds, so left is -2.5 - 0.5 = -3 and not -4. An empty width stays
    // empty in this rectangle.
    EXPECT_EQ(rect, CRect(-3, 11, -3, 14));

    CFloatVect p;
    b.GetCenter(p);
    EXPECT_EQ(p, CFloatVect(-3, 12.495f));
    b.GetMinCorner(p);
    EXPECT_EQ(p, CFloatVect(-3, 11));
    b.GetMaxCorner(p);
    EXPECT_EQ(p, CFloatVect(-3, 13.99f));
}

TEST(Baustein, RectanglesOfHugeValuesDoNotOverflow) {
    CBaustein b;
    b.SetBox(CFloatVect(-3e9f, -3e9f), CFloatVect(3e9f, 3e9f));
    b.SetOriginRaw(CFloatVect(3e9f, -3e9f));
    b.SetRefPoint(CFloatVect(-1e30f, 1e30f));
    CRect rect;
    b.GetBoundRectWithRef(rect);
    // Every value is limited to plus or minus 1000000000 before it is added, so a sum of two still
    // fits into 32 bits. Right is 1e9 from the box plus 1e9 from the origin; left would be 0
    // without the reference point, which pulls it to -1e9.
    EXPECT_EQ(rect, CRect(-1000000000, -2000000000, 2000000000, 1000000000));
    EXPECT_TRUE(b.IntersectsRect(CRect(5, -5, 6, -4)));
}

TEST(Baustein, RectangleTestsOfWholeAndPartialCover) {
    GeometrieBaustein b;
    Einrichten(b, CFloatVect(0, 0), CFloatVect(100, 50), CFloatVect(10, 10));
    const CNeedleSet alle(-1);
    EXPECT_TRUE(b.IsInsideRect(CRect(200, 100, 0, 0), alle));  // normalised first
    // The block reaches to x = 110, so a rectangle ending at 100 covers it partly, and partly is
    // not inside.
    EXPECT_FALSE(b.IsInsideRect(CRect(0, 0, 100, 100), alle));
    EXPECT_TRUE(b.IntersectsRect(CRect(100, 50, 120, 70)));
    // Starts one unit right of the block's edge at 110.
    EXPECT_FALSE(b.IntersectsRect(CRect(111, 0, 120, 70)));
    b.SetVisible(2);  // only bit 0 counts
    EXPECT_FALSE(b.IsInsideRect(CRect(0, 0, 200, 200), alle));
    b.SetVisible(1);
    // The block's needles include 2 but not 4, so it passes the filter once needle 2 is added. As
    // with HitTest, one shared needle is enough.
    b.nadeln = CNeedleSet(3);
    CNeedleSet vier;
    vier.Set(4, true);
    EXPECT_FALSE(b.IsInsideRect(CRect(0, 0, 200, 200), vier));
    vier.Set(2, true);
    EXPECT_TRUE(b.IsInsideRect(CRect(0, 0, 200, 200), vier));
}

TEST(Baustein, FrameFromCornersGivesAngleAndSlant) {
    CBaustein b;
    CTransformFrame f;
    f.P[0] = CFloatVect(0, 0);
    f.P[1] = CFloatVect(0, 100);   // edge 0-1 at +90 degrees
    f.P[2] = CFloatVect(-50, 150);
    f.P[3] = CFloatVect(-50, 50);
    f.R = CFloatVect(3, 3);
    b.SetFrameFromCorners(f);
    double sx, sy, angle, slant;
    b.GetTransformValues(sx, sy, angle, slant);
    EXPECT_EQ(sx, 100);
    EXPECT_EQ(sy, 100);
    EXPECT_NEAR(angle, -90, 1e-9);
    // Side 0-3 points to (-50, 50), which is 135 degrees. Taking off the 90 of edge 0-1 and the 90
    // of a right angle leaves a slant of -45.
    EXPECT_NEAR(slant, 135 - 90 - 90, 1e-9);
    EXPECT_EQ(b.GetRefPoint(), CFloatVect(3, 3));
}

TEST(Baustein, ApplyTransformHandsTheProductToSetTransform) {
    GeometrieBaustein b;
    Einrichten(b, CFloatVect(0, 0), CFloatVect(100, 50), CFloatVect(0, 0));
    b.SetzeWerte(200, 100, 0, 0);
    CTransform2D half;
    half.Set(50, 50, 0, 0);
    // Scales are percentages: halving 200 and 100 gives 100 and 50. The block is a
    // GeometrieBaustein because a plain CBaustein ignores SetTransform, as the next test shows.
    b.ApplyTransform(half);
    double sx, sy, angle, slant;
    b.GetTransformValues(sx, sy, angle, slant);
    EXPECT_NEAR(sx, 100, 1e-9);
    EXPECT_NEAR(sy, 50, 1e-9);
    EXPECT_NEAR(angle, 0, 1e-9);
    CTransform2D none;
    CBaustein::GetTransform(nullptr, none);
    // A null block yields the identity, so callers can go on calculating with the result.
    EXPECT_EQ(none.m11, 1.0);
    EXPECT_EQ(none.m22, 1.0);
}

TEST(Baustein, PlainBlockAnswersTheBaseBehaviour) {
    CBaustein b;
    Einrichten(b, CFloatVect(0, 0), CFloatVect(100, 50), CFloatVect(10, 10));
    EXPECT_EQ(b.GetTyp(), 0);
    EXPECT_TRUE(b.IsCalculated(nullptr));
    // Starts full so that the check shows GetNeedleSet clearing the set, not just adding nothing
    // to it.
    CNeedleSet needles(-1);
    b.GetNeedleSet(needles);
    EXPECT_TRUE(needles.IsEmpty());
    CSFloatVectArray stitches;
    EXPECT_EQ(b.AppendStitches(stitches), 0);
    EXPECT_EQ(stitches.GetSize(), 0);

    CTransformFrame before;
    b.GetFrame(before, 0);
    // The base class reports the identity as the change and leaves frame and values alone. Code
    // that applies the returned change to something else then has no effect either.
    const CTransform2D change = b.SetTransform(150, 50, 45, 10);
    EXPECT_EQ(change.m11, 1.0);
    EXPECT_EQ(change.m12, 0.0);
    EXPECT_EQ(change.m21, 0.0);
    EXPECT_EQ(change.m22, 1.0);
    EXPECT_EQ(change.dx, 0.0);
    EXPECT_EQ(change.dy, 0.0);
    CTransformFrame after;
    b.GetFrame(after, 0);
    EXPECT_TRUE(before == after);
    double sx, sy, angle, slant;
    b.GetTransformValues(sx, sy, angle, slant);
    EXPECT_EQ(sx, 100);
    EXPECT_EQ(angle, 0);

    EXPECT_EQ(b.FindContaining(&b), &b);
    EXPECT_EQ(b.FindContaining(nullptr), nullptr);
    CFloatRect stitchRect;
    b.GetStitchRect(stitchRect);
    EXPECT_EQ(stitchRect.Right(), 1.0f);
    EXPECT_EQ(stitchRect.Bottom(), 1.0f);
    // SetVisible returns the previous value.
    EXPECT_EQ(b.SetVisible(0), 1);
    EXPECT_EQ(b.GetVisible(), 0);
}

TEST(Baustein, RemoveFromListTakesOutTheMemberThatHeldTheBlock) {
    CBaustein* first = new CBaustein;
    CBaustein* second = new CBaustein;
    CObList list;
    list.AddTail(first);
    list.AddTail(second);
    EXPECT_TRUE(second->RemoveFromList(list));
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetHead(), first);
    EXPECT_FALSE(second->RemoveFromList(list));
    // RemoveFromList unlinks the block without deleting it, so it is still valid for the second
    // call above and has to be freed here.
    delete second;
    CObList leaves;
    first->CollectLeaves(leaves);
    EXPECT_EQ(leaves.GetHead(), first);
    delete first;
}

// ---- the stored record ---------------------------------------------------

TEST_F(BausteinArchiv, GoldenBytesOfVersion2AndReadBackEqual) {
    GeometrieBaustein b;
    Einrichten(b, CFloatVect(-10, -20), CFloatVect(100, 50), CFloatVect(5.5f, 7.25f));
    b.SetEndPoint(CFloatVect(3, -4));
    b.SetRefPoint(CFloatVect(1.5f, -2.5f));
    b.SetzeWerte(120, 80, 30, 10);
    // Box and origin would put corner 1 at (105.5, -12.75). Moving it by hand makes the bytes show
    // that the corners are written as they are, not derived again.
    b.SetzeEcke(1, CFloatVect(111, -13));

    FakeDesign design(1, FALSE);
    const Bytes bytes = Store(design, [&](CArchive& ar) { ar << static_cast<CObject*>(&b); });
    // Version 2 in order: version word, box minimum and maximum, origin, end point, reference
    // point, the four corners, then scale x, scale y, angle and slant. That is 2 + 9 * 8 + 4 * 8 =
    // 106 bytes.
    const Bytes record = Join({Le16(2), Punkt(-10, -20), Punkt(100, 50), Punkt(5.5f, 7.25f),
                               Punkt(3, -4), Punkt(1.5f, -2.5f), Punkt(-4.5f, -12.75f),
                               Punkt(111, -13), Punkt(105.5f, 57.25f), Punkt(-4.5f, 57.25f),
                               F64(120), F64(80), F64(30), F64(10)});
    EXPECT_EQ(record.size(), 106u);
    // Although the block is a GeometrieBaustein, the archive names the class CBaustein, and so a
    // CBaustein comes back when it is read.
    EXPECT_EQ(bytes, Join({KlassenKopf(), record}));

    size_t left = 1;
    const auto loaded = Lesen(1, record, &left);
    EXPECT_EQ(left, 0u);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetRuntimeClass(), RUNTIME_CLASS(CBaustein));
    CTransformFrame a, c;
    b.GetFrame(a, 0);
    loaded->GetFrame(c, 0);
    EXPECT_TRUE(a == c);
    EXPECT_EQ(loaded->GetBoxMin(), CFloatVect(-10, -20));
    EXPECT_EQ(loaded->GetEndPoint(), CFloatVect(3, -4));
    double sx, sy, angle, slant;
    loaded->GetTransformValues(sx, sy, angle, slant);
    EXPECT_EQ(sx, 120);
    EXPECT_EQ(sy, 80);
    EXPECT_EQ(angle, 30);
    EXPECT_EQ(slant, 10);
}

TEST_F(BausteinArchiv, StoringRepairsAFrameCollapsedOntoCorner0) {
    GeometrieBaustein b;
    Einrichten(b, CFloatVect(0, 0), CFloatVect(100, 50), CFloatVect(10, 10));
    b.SetzeWerte(120, 80, 30, 10);
    // Puts corner 2 on corner 0, so the diagonal has no length. Storing then writes corners laid
    // out from box and origin, with the scales at 100 and angle and slant at 0 in place of 120,
    // 80, 30 and 10.
    b.SetzeEcke(2, CFloatVect(10, 10));
    b.SetModified(1);
    FakeDesign design(1, FALSE);
    // Calls Serialize directly, so the bytes start at the version word with no class header in
    // front.
    const Bytes bytes = Store(design, [&](CArchive& ar) { b.Serialize(ar); });
    EXPECT_EQ(bytes, Join({Le16(2), Punkt(0, 0), Punkt(100, 50), Punkt(10, 10), Punkt(0, 0),
                           Punkt(60, 35), Punkt(10, 10), Punkt(110, 10), Punkt(110, 60),
                           Punkt(10, 60), F64(100), F64(100), F64(0), F64(0)}));
    // Storing also clears the modified flag.
    EXPECT_EQ(b.IsModified(), 0);
}

TEST_F(BausteinArchiv, OlderRecordsCarrySixteenBitPoints) {
    // The extremes -32768 and 32767 show that the coordinates are read with their sign. The
    // corners that follow are floats even in these old records.
    const Bytes shortPoints = Join({KurzPunkt(-10, -20), KurzPunkt(100, 50), KurzPunkt(5, -7),
                                    KurzPunkt(-32768, 32767), KurzPunkt(1, 2)});
    struct Case {
        const char* name;
        WORD formatWord;
        Bytes record;
    };
    // With format word 0 the record has no version word and starts with the points at once.
    // Reading a version there would shift all later fields by two bytes.
    const Case cases[] = {
        {"version 1", 1, Join({Le16(1), shortPoints, EckenUndWerte()})},
        {"version 0", 2, Join({Le16(0), shortPoints, EckenUndWerte()})},
        {"format word 0", 0, Join({shortPoints, EckenUndWerte()})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t left = 1;
        const auto loaded = Lesen(c.formatWord, c.record, &left);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(left, 0u);
        ExpectGeladen(*loaded, CFloatVect(-10, -20), CFloatVect(100, 50), CFloatVect(5, -7),
                      CFloatVect(-32768, 32767), CFloatVect(1, 2));
    }
}

TEST_F(BausteinArchiv, ALoadedBlockIsVisibleUnselectedUnmodifiedWithAFreshId) {
    const Bytes record = Join({Le16(2), Punkt(0, 0), Punkt(1, 1), Punkt(2, 2), Punkt(3, 3),
                               Punkt(4, 4), EckenUndWerte()});
    // Taken before loading, because the constructor that runs during the load draws the next id
    // from the same counter.
    const int before = g_nLastBausteinId;
    const auto loaded = Lesen(1, record);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetId(), before + 1);
    EXPECT_EQ(loaded->GetVisible(), 1);
    EXPECT_EQ(loaded->GetSelection(), 0);
    EXPECT_EQ(loaded->IsModified(), 0);
    EXPECT_EQ(loaded->IsStateSaved(), 0);
    EXPECT_EQ(loaded->GetParentId(), 0);
    EXPECT_EQ(loaded->GetIndexInParent(), -1);
}

TEST_F(BausteinArchiv, ARecordCutShortRaisesTheArchiveException) {
    const Bytes record = Join({Le16(2), Punkt(0, 0), Punkt(1, 1), Punkt(2, 2), Punkt(3, 3),
                               Punkt(4, 4), EckenUndWerte()});
    // The cuts fall into the version word, the first box point, the third corner and the last byte
    // of the slant. Each must raise the exception, and the object pointer must stay null so that
    // no half-read block is handed out.
    for (size_t cut : {size_t(1), size_t(8), size_t(60), record.size() - 1}) {
        SCOPED_TRACE(cut);
        FakeDesign design(1, FALSE);
        const Bytes shortened = Join({KlassenKopf(), Bytes(record.begin(), record.begin() + cut)});
        CObject* object = nullptr;
        EXPECT_THROW(Load(design, shortened, [&](CArchive& ar) { ar >> object; }),
                     CArchiveException);
        EXPECT_EQ(object, nullptr);
    }
}

}  // namespace
