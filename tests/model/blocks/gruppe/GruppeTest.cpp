// The group block: combined answers of its children, kinds, visibility,
// moves once per pass, scaling and turning about its reference point,
// removal and copies of children, extents and storage of members.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../../FakeView.h"
#include "../../ModelUmgebung.h"
#include "../liste/ListenBausteine.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "platform/core/WordArrays.h"

namespace {

using listen_test::Kasten;
using listen_test::MerkBlock;
using listen_test::TextGruppe;

// A child that a test adds passes to the group, and the test deletes it itself only after it has
// been unlinked again.
class Gruppe : public ModelUmgebung {
protected:
    // Lists the direct children in list order, so a sub-group counts as one entry. GetNextBaustein
    // moves pos on, which is why the loop has no step of its own.
    static std::vector<CBaustein*> Kinder(const CGruppe& g) {
        std::vector<CBaustein*> out;
        for (POSITION pos = g.GetChildren().GetHeadPosition(); pos != nullptr;) {
            out.push_back(g.GetChildren().GetNextBaustein(pos));
        }
        return out;
    }
    CBaustein* Add(CBaustein* child) {
        group.GetChildren().AddTail(child);
        return child;
    }
    CGruppe group;
};

// A data block with raw stitches at the absolute points.
CDatenBaustein* Stichblock(std::initializer_list<CFloatVect> punkte) {
    auto* b = new CDatenBaustein();
    auto* o = new CStichObject();
    o->SetStartpunkt(CFloatVect(0, 0));
    for (const CFloatVect& p : punkte) {
        o->GetStiche().Add(CSFloatVect(p, 0));
    }
    // The extents are built from the inside out, first the object's and then the block's, before
    // the transform is reset.
    o->UpdateExtent(0);
    b->GetDataList()->AddTail(o);
    b->RecalcExtents();
    b->ResetTransform();
    return b;
}

// Reads the points in stitch order and drops their kinds, so two calls before and after a change
// can be compared index by index.
std::vector<CFloatVect> Absolut(CDatenBaustein& b) {
    CSFloatVectArray stitches;
    b.AppendStitches(stitches);
    std::vector<CFloatVect> out;
    for (int i = 0; i < stitches.GetSize(); ++i) {
        out.push_back(CFloatVect(stitches.GetAt(i).x, stitches.GetAt(i).y));
    }
    return out;
}

TEST_F(Gruppe, TheKindFollowsTheChildren) {
    struct Fall {
        std::vector<short> kinds;
        short expected;
    };
    // One text child is enough to make the group a text group, and one child on a line outranks
    // plain text: kTypText with kTypTextAufLinie gives kTypGruppeAufLinie. Without children the
    // kind is kTypNormal.
    const Fall faelle[] = {
        {{}, kTypNormal},
        {{kTypNormal, kTypNormal}, kTypNormal},
        {{kTypNormal, kTypBuchstabe}, kTypGruppeText},
        {{kTypText, kTypTextAufLinie}, kTypGruppeAufLinie},
        {{kTypGruppeAufLinie}, kTypGruppeAufLinie},
        {{kTypZeile, kTypGruppeText}, kTypGruppeText},
    };
    for (const Fall& fall : faelle) {
        CGruppe g;
        for (short kind : fall.kinds) {
            g.GetChildren().AddTail(new MerkBlock("x", nullptr, {0, 0}, kind));
        }
        EXPECT_EQ(g.GetTyp(), fall.expected) << fall.kinds.size();
        EXPECT_TRUE(g.IsGroup());
    }
}

// The combined answer has three values: 0 when all children are hidden, 1 when all are shown, 2
// when they differ. SetVisible returns the combined state from before the call.
TEST_F(Gruppe, VisibilityIsCombinedAndSetOnEveryChild) {
    EXPECT_EQ(group.GetVisible(), 1);  // its own flag without children
    CBaustein* shown = Add(Kasten({0, 0}));
    CBaustein* hidden = Add(Kasten({0, 0}));
    hidden->SetVisible(0);
    EXPECT_EQ(group.GetVisible(), 2);
    EXPECT_EQ(group.SetVisible(0), 2);
    EXPECT_EQ(shown->GetVisible(), 0);
    EXPECT_EQ(group.GetVisible(), 0);
    EXPECT_EQ(group.SetVisible(1), 0);
    EXPECT_EQ(group.GetVisible(), 1);
    // A mixed sub-group makes the whole mixed.
    auto* sub = new CGruppe;
    sub->GetChildren().AddTail(Kasten({0, 0}));
    sub->GetChildren().AddTail(Kasten({0, 0}));
    // One hidden child of two gives the sub-group the answer 2, and that alone makes the outer
    // group answer 2 although its other children are both shown.
    sub->GetFirstBaustein()->SetVisible(0);
    Add(sub);
    EXPECT_EQ(group.GetVisible(), 2);
}

TEST_F(Gruppe, MovingTwiceInOnePassMovesOnce) {
    CBaustein* child = Add(Kasten({1, 2}));
    group.ClearMoved();
    // The first call marks the group as moved, so the second returns false and shifts nothing
    // until ClearMoved: the child stands at 1 + 10 = 11, not at 21.
    EXPECT_TRUE(group.MoveBy(CFloatVect(10, 0)));
    EXPECT_FALSE(group.MoveBy(CFloatVect(10, 0)));
    EXPECT_EQ(child->GetOrigin().x, 11.0f);
    EXPECT_EQ(group.GetOrigin().x, 10.0f);
    group.ClearMoved();
    // A new origin moves the children by the difference.
    EXPECT_EQ(group.SetOrigin(CFloatVect(0, 5)).x, 10.0f);
    // The origin went from (10, 0) to (0, 5), a difference of (-10, 5), which takes the child from
    // (11, 2) to (1, 7).
    EXPECT_EQ(child->GetOrigin().x, 1.0f);
    EXPECT_EQ(child->GetOrigin().y, 7.0f);
}

TEST_F(Gruppe, ScalingPutsEachChildCentreAtTheScaledPlace) {
    CBaustein* a = Add(Kasten({10, 10}, {4, 4}));
    CBaustein* b = Add(Kasten({-20, 6}, {2, 8}));
    const CFloatVect c(5, 5);
    // The origins must be saved before Scale changes them, because the expected places are
    // measured from the old origins and not from the old centres.
    std::vector<CFloatVect> saved = {a->GetOrigin(), b->GetOrigin()};
    group.Scale(2.0, &c);
    const CBaustein* kids[] = {a, b};
    for (int i = 0; i < 2; ++i) {
        CFloatVect centre;
        kids[i]->GetCenter(centre);
        // For the first child this is 5 + 2 * (10 - 5) = 15, for the second 5 + 2 * (-20 - 5) =
        // -45.
        EXPECT_FLOAT_EQ(centre.x, c.x + 2 * (saved[i].x - c.x)) << i;
        EXPECT_FLOAT_EQ(centre.y, c.y + 2 * (saved[i].y - c.y)) << i;
    }
}

TEST_F(Gruppe, TurningTurnsChildrenAboutTheGroupsPointAndCarriesTheirOwnPoints) {
    CDatenBaustein* child = Stichblock({{10, 0}, {20, 0}, {20, 5}});
    Add(child);
    const CFloatVect own(15, 2);
    child->SetRefPoint(own);
    group.RecalcExtents();
    group.ResetTransform();
    const CFloatVect r(0, 0);
    group.SetRefPoint(r);
    const std::vector<CFloatVect> before = Absolut(*child);

    const CTransform2D change = group.SetTransform(100, 100, 90, 0);
    CTransform2D expected;
    expected.Set(100, 100, 90, 0);
    // Turning a unit vector compares the returned change with a transform set to the same four
    // values, without reading the matrix itself.
    const CFloatVect probe = change.Transform(CFloatVect(1, 0));
    EXPECT_NEAR(probe.x, expected.Transform(CFloatVect(1, 0)).x, 1e-6);
    EXPECT_NEAR(probe.y, expected.Transform(CFloatVect(1, 0)).y, 1e-6);
    const std::vector<CFloatVect> after = Absolut(*child);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        // The transform works about zero, so the point is first taken relative to the reference
        // point and shifted back afterwards.
        const CFloatVect want = expected.Transform(before[i] - r) + r;
        // The tolerance leaves room for stitches that land on whole units, where rounding shifts a
        // coordinate by up to 0.5. The reference point below is held to 1e-3 instead.
        EXPECT_NEAR(after[i].x, want.x, 0.51) << i;
        EXPECT_NEAR(after[i].y, want.y, 0.51) << i;
    }
    const CFloatVect carried = expected.Transform(own - r) + r;
    EXPECT_NEAR(child->GetRefPoint().x, carried.x, 1e-3);
    EXPECT_NEAR(child->GetRefPoint().y, carried.y, 1e-3);
    double sx = 0;
    double sy = 0;
    double angle = 0;
    double slant = 0;
    group.GetTransformValues(sx, sy, angle, slant);
    EXPECT_EQ(angle, 90.0);
}

// The answer is the previous child, or the next one if there is none before it, or null once the
// list is empty. A block that is no child also gives null, so null alone does not tell whether
// something was removed.
TEST_F(Gruppe, RemoveChildAnswersTheNeighbour) {
    CBaustein* a = Add(Kasten({0, 0}));
    CBaustein* b = Add(Kasten({0, 0}));
    CBaustein* c = Add(Kasten({0, 0}));
    CBaustein stranger;
    EXPECT_EQ(group.RemoveChild(&stranger), nullptr);
    EXPECT_EQ(group.RemoveChild(b), a);
    EXPECT_EQ(group.RemoveChild(a), c);
    EXPECT_EQ(group.RemoveChild(c), nullptr);
    EXPECT_TRUE(group.IsEmpty());
    // RemoveChild only unlinks, so the three blocks belong to the test again and would leak
    // without these deletes.
    delete a;
    delete b;
    delete c;
}

// The search goes down into sub-groups. A sub-group that loses its last child is deleted with it,
// so sub must not be used after the first call, while the removed block itself survives and is
// deleted by the test.
TEST_F(Gruppe, RemoveBausteinDeletesEmptiedSubGroupsAndTellsWhetherEmpty) {
    auto* sub = new CGruppe;
    CBaustein* deep = Kasten({0, 0});
    sub->GetChildren().AddTail(deep);
    Add(sub);
    CBaustein* other = Add(Kasten({0, 0}));
    EXPECT_FALSE(group.RemoveBaustein(deep));  // sub went, other stays
    EXPECT_EQ(Kinder(group), std::vector<CBaustein*>{other});
    EXPECT_TRUE(group.RemoveBaustein(other));
    EXPECT_TRUE(group.IsEmpty());
    EXPECT_TRUE(group.RemoveBaustein(&group));
    CBaustein stranger;
    // The group is empty here and the answer is still false, so false also stands for a block that
    // was not found.
    EXPECT_FALSE(group.RemoveBaustein(&stranger));
    delete deep;
    delete other;
}

TEST_F(Gruppe, CopiesCloneChildrenWithNewOrKeptIds) {
    CBaustein* a = Add(Kasten({1, 0}));
    auto* sub = new CGruppe;
    CBaustein* deep = Kasten({2, 0});
    sub->GetChildren().AddTail(deep);
    Add(sub);
    std::unique_ptr<CBaustein> same(group.CloneWithId());
    std::unique_ptr<CBaustein> fresh(group.Clone());
    auto* s = dynamic_cast<CGruppe*>(same.get());
    auto* f = dynamic_cast<CGruppe*>(fresh.get());
    ASSERT_NE(s, nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(s->GetId(), group.GetId());
    EXPECT_NE(f->GetId(), group.GetId());
    CDWordArray ids;
    s->CollectLeafIds(ids);
    // Only leaves are collected: the sub-group adds the id of its child but not its own, which
    // gives two ids for three blocks below the group.
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_EQ(int(ids[0]), a->GetId());
    EXPECT_EQ(int(ids[1]), deep->GetId());
    CDWordArray freshIds;
    f->CollectLeafIds(freshIds);
    ASSERT_EQ(freshIds.GetSize(), 2);
    EXPECT_NE(int(freshIds[0]), a->GetId());
    EXPECT_NE(s->GetFirstBaustein(), a);
    CObList leaves;
    // The list starts with the group itself, and the call puts the leaves in its place, so the
    // count is 2 and not 3.
    leaves.AddTail(&group);
    group.CollectLeafList(leaves);
    ASSERT_EQ(leaves.GetCount(), 2);
    EXPECT_EQ(leaves.GetHead(), a);
    EXPECT_EQ(leaves.GetTail(), deep);
}

TEST_F(Gruppe, AnEmptyGroupAnswersNeutrally) {
    // The text and the rectangle further down start with content, which proves that the group
    // overwrites them and does not just leave them alone.
    CString text("x");
    group.GetText(text);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(group.GetLetterCount(), 0);
    EXPECT_TRUE(group.IsBlank());
    EXPECT_TRUE(group.IsCalculated(nullptr));
    // This holds for every one of no children and is therefore true, while IsHelpline answers
    // false for the same empty group.
    EXPECT_TRUE(group.IsPolylineHelpline());
    EXPECT_FALSE(group.IsHelpline());
    EXPECT_FALSE(group.HasStitchObjects());
    EXPECT_EQ(group.CountStichdaten(nullptr, nullptr), 0);
    CFloatRect rect(1, 1, 2, 2);
    group.GetStitchRect(rect);
    EXPECT_TRUE(rect.IsNull());
    // Without children there is nothing to form a union from, so RecalcExtents keeps the box that
    // was set by hand.
    group.SetBox(CFloatVect(1, 2), CFloatVect(3, 4));
    group.RecalcExtents();
    EXPECT_EQ(group.GetBoxMax().x, 3.0f);
}

TEST_F(Gruppe, DrawingLineColourGoesToEveryLineAndComesFromTheFirstLineOrGroup) {
    EXPECT_EQ(group.GetHelplineLineColor(), -1);
    Add(Kasten({0, 0}));
    EXPECT_EQ(group.GetHelplineLineColor(), -1);
    auto* innen = new CGruppe;
    auto* tief = new CHelplineBaustein;
    innen->GetChildren().AddTail(tief);
    auto* oben = new CHelplineBaustein;
    Add(innen);
    Add(oben);
    group.SetHelplineLineColor(0x123456);
    EXPECT_EQ(tief->GetLineColor(), COLORREF(0x123456));
    EXPECT_EQ(oben->GetLineColor(), COLORREF(0x123456));
    // The inner group comes first and answers for itself.
    tief->SetLineColor(0x00FF00);
    EXPECT_EQ(group.GetHelplineLineColor(), 0x00FF00);
    // This deletes the inner line too, so tief is gone from here on. The inner group still comes
    // first and answers -1, and the search does not go on to the outer line although that one has
    // a colour.
    innen->GetChildren().DeleteAll();
    EXPECT_EQ(group.GetHelplineLineColor(), -1);
}

TEST_F(Gruppe, TextsAndCountsAreThoseOfTheChildren) {
    auto* a = new MerkBlock("a", nullptr, {0, 0}, kTypBuchstabe);
    a->m_text = "Ab";
    auto* b = new MerkBlock("b", nullptr, {0, 0}, kTypBuchstabe);
    b->m_text = "c";
    Add(a);
    Add(b);
    CString text;
    group.GetText(text);
    EXPECT_EQ(text, CString("Abc"));
    // The children's stitch records add up.
    Add(Stichblock({{0, 0}, {5, 0}, {9, 0}}));
    CEingabeKontext kontext;
    // The two letters hold no stitch objects, so the sum must equal the count of the last child
    // alone. The check below for more than 0 rules out that both sides are merely zero.
    EXPECT_EQ(group.CountStichdaten(&kontext, nullptr),
              static_cast<CDatenBaustein*>(group.GetChildren().GetTail())
                  ->CountStichdaten(nullptr, nullptr));
    EXPECT_GT(group.CountStichdaten(nullptr, nullptr), 0);
}

TEST_F(Gruppe, ExtentsAreTheUnionRelativeToTheOriginWithTheLastEndPoint) {
    Add(Kasten({10, 10}, {5, 5}));
    CBaustein* last = Add(Kasten({30, -4}, {2, 2}));
    last->SetEndPoint(CFloatVect(1, 1));
    // The blank is last in the list and far away, so it would show at once if it widened the box
    // or supplied the end point.
    auto* space = new MerkBlock("s", nullptr, {500, 500}, kTypLeerzeichen);
    space->SetBox(CFloatVect(0, 0), CFloatVect(9, 9));
    Add(space);
    // The raw setter leaves the children where they are. MoveBy or SetOrigin would carry them
    // along and spoil the expected numbers.
    group.SetOriginRaw(CFloatVect(10, 0));
    group.RecalcExtents();
    // The child boxes span x from 10 to 32 and y from -4 to 15. Less the origin (10, 0) this gives
    // 0 to 22 and -4 to 15.
    EXPECT_EQ(group.GetBoxMin().x, 0.0f);
    EXPECT_EQ(group.GetBoxMin().y, -4.0f);
    EXPECT_EQ(group.GetBoxMax().x, 22.0f);
    EXPECT_EQ(group.GetBoxMax().y, 15.0f);
    // The last child that is no blank ends at (30 + 1, -4 + 1), which is (21, -3) relative to the
    // group's origin.
    EXPECT_EQ(group.GetEndPoint().x, 21.0f);
    EXPECT_EQ(group.GetEndPoint().y, -3.0f);
}

TEST_F(Gruppe, StrippingUnlinksEmptiedChildrenWithoutDeletingThem) {
    CBaustein* empty = Add(Kasten({0, 0}));  // strips to nothing
    auto* keep = new CDatenBaustein();
    auto* fill = new CStichObject(kObjektFlaeche);
    fill->GetStiche().Add(CSFloatVect(0, 0, 0));
    keep->GetDataList()->AddTail(fill);
    Add(keep);
    EXPECT_EQ(group.StripObjects(), 1);
    EXPECT_EQ(Kinder(group), std::vector<CBaustein*>{keep});
    EXPECT_TRUE(group.IsModified());
    delete empty;
}

TEST_F(Gruppe, ParentIdsAndInsertionAtTheGroupsOwnId) {
    CBaustein* a = Add(Kasten({0, 0}));
    group.SetParent(0, 3);
    EXPECT_EQ(group.GetIndexInParent(), 3);
    EXPECT_EQ(a->GetParentId(), group.GetId());
    CBaustein* b = Kasten({0, 0});
    // The block must know its parent and index before the insertion: index 0 puts it ahead of the
    // child that is already there.
    b->SetParent(group.GetId(), 0);
    EXPECT_TRUE(group.InsertAtParent(group.GetId(), b));
    EXPECT_EQ(group.GetFirstBaustein(), b);
    EXPECT_EQ(group.FindContaining(a), &group);
    EXPECT_EQ(group.FindContaining(&group), nullptr);
}

}  // namespace

namespace {

using listen_test::MerkBlock;
using listen_test::TextGruppe;

class GruppeUmwandlung : public ModelUmgebung {};

TEST_F(GruppeUmwandlung, ATextOfOneLetterBecomesAGroupOfOnePlainDataBlock) {
    // text { line { letter, empty letter } }, the letters in the stitch order.
    auto* text = new TextGruppe(kTypText);
    auto* line = new TextGruppe(kTypZeile);
    auto* letter = new MerkBlock("L", nullptr, {5, 5}, kTypBuchstabe);
    auto* fill = new CStichObject(kObjektFlaeche);
    fill->GetStiche().Add(CSFloatVect(0, 0, 0));
    letter->GetDataList()->AddTail(fill);
    auto* empty = new MerkBlock("E", nullptr, {9, 9}, kTypBuchstabe);
    line->GetChildren().AddTail(letter);
    line->GetChildren().AddTail(empty);
    text->GetChildren().AddTail(line);
    // The design list holds the text, which owns the letters through its line. The stitch order
    // only points at the same letters, so the conversion has to keep both in step.
    CBausteinList designBlocks;
    designBlocks.AddTail(text);
    CBausteinList stitchOrder;
    stitchOrder.AddTail(letter);
    stitchOrder.AddTail(empty);

    auto* result = new CGruppe;
    EXPECT_EQ(result->ConvertToPlainBlocks(*text, stitchOrder, designBlocks), 1);
    EXPECT_TRUE(text->IsEmpty());
    ASSERT_EQ(result->GetCount(), 1);
    CBaustein* plain = result->GetFirstBaustein();
    // This asks for the exact class, where a dynamic_cast would also accept a derived one.
    EXPECT_EQ(typeid(*plain), typeid(CDatenBaustein));
    EXPECT_EQ(plain->GetTyp(), kTypNormal);
    EXPECT_FALSE(static_cast<CDatenBaustein*>(plain)->IsConnectionEnabled());
    EXPECT_EQ(static_cast<CDatenBaustein*>(plain)->GetDataList()->GetCount(), 1);
    EXPECT_EQ(plain->GetOrigin().x, 5.0f);
    // The stitch order holds the new block in the letter's place, and the
    // dropped empty letter nowhere.
    ASSERT_EQ(stitchOrder.GetCount(), 1);
    EXPECT_EQ(stitchOrder.GetHead(), plain);
    // Replace only swaps the entry, so the emptied text has to be deleted separately.
    designBlocks.Replace(text, result);
    delete text;
    // This deletes the result together with its plain block. The stitch order still points at that
    // block, so its entries are dropped without deleting a second time.
    designBlocks.DeleteAll();
    stitchOrder.RemoveAll();
}

}  // namespace

namespace {

// A child that counts the operations it was asked to do.
class ZaehlKind : public CBaustein {
public:
    // Every operation answers with a count above zero, so a group that returns 0 is not passing on
    // a child's result.
    int NotifyChildren() override { return ++calls; }
    int NotifyChildrenWithArg(int) override { return ++calls; }
    int RemoveStitchesInRange(int, int) override { return ++calls; }
    int ProcessRawStitches(int, int, int) override { return ++calls; }
    int ApplyParameters(CParaSatz*) override { return ++calls; }
    int Reverse() override { return ++calls; }
    int UniteChildBoxes(int, int, int) override { return ++calls; }
    int calls = 0;
};

class GruppeWeitergabe : public ModelUmgebung {};

TEST_F(GruppeWeitergabe, ChildOperationsReachEveryChildAndMarkTheGroupModified) {
    struct Fall {
        const char* name;
        int (*call)(CGruppe&);
    };
    const Fall faelle[] = {
        {"NotifyChildren", [](CGruppe& g) { return g.NotifyChildren(); }},
        {"NotifyChildrenWithArg", [](CGruppe& g) { return g.NotifyChildrenWithArg(3); }},
        {"RemoveStitchesInRange", [](CGruppe& g) { return g.RemoveStitchesInRange(1, 2); }},
        {"ProcessRawStitches", [](CGruppe& g) { return g.ProcessRawStitches(1, 2, 3); }},
        {"ApplyParameters", [](CGruppe& g) { return g.ApplyParameters(nullptr); }},
        {"Reverse", [](CGruppe& g) { return g.Reverse(); }},
        {"UniteChildBoxes", [](CGruppe& g) { return g.UniteChildBoxes(1, 2, 3); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A new group for each row keeps the modified mark and the call counts of one operation
        // from covering for another.
        CGruppe g;
        auto* a = new ZaehlKind;
        auto* b = new ZaehlKind;
        g.GetChildren().AddTail(a);
        g.GetChildren().AddTail(b);
        EXPECT_EQ(fall.call(g), 0);
        EXPECT_EQ(a->calls, 1);
        EXPECT_EQ(b->calls, 1);
        EXPECT_TRUE(g.IsModified());
    }
}

}  // namespace

namespace {

// The lookup is a plain function pointer and cannot carry the fixture along, so the view is
// reached through this variable.
FakeView* s_ansicht = nullptr;
CEingabeView* AktiveAnsicht() {
    return s_ansicht;
}

class GruppeGriffe : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        s_ansicht = &m_view;
        SetActiveVuqViewLookup(&AktiveAnsicht);
    }
    void TearDown() override {
        // The view dies with the fixture, so both the pointer and the lookup are cleared before
        // the base class is torn down.
        s_ansicht = nullptr;
        SetActiveVuqViewLookup(nullptr);
        ModelUmgebung::TearDown();
    }
    FakeView m_view;
};

TEST_F(GruppeGriffe, GroupsOnAHelpLineOfferOnlyTheMoveHandle) {
    // The origin (10, 10) plus the upper box corner (100, 50).
    const CFloatVect corner2(110, 60);
    for (short childKind : {kTypNormal, kTypTextAufLinie}) {
        CGruppe g;
        g.GetChildren().AddTail(new MerkBlock("t", nullptr, {10, 10}, childKind));
        g.SetBox(CFloatVect(0, 0), CFloatVect(100, 50));
        g.SetOriginRaw(CFloatVect(10, 10));
        g.ResetTransform();
        g.CycleSelection(-2);
        // The same point is hit in both rounds: a plain child gives the corner handle there, a
        // child on a line turns it into the handle for moving.
        const int expected = childKind == kTypNormal ? kHandleCorner0 + 2 : kHandleInside;
        EXPECT_EQ(g.HitTestHandle(corner2), expected) << childKind;
        EXPECT_EQ(g.HitTestHandle(CFloatVect(-500, -500)), kHandleNone);
    }
}

}  // namespace
