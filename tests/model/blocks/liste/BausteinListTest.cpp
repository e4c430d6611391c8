// The block list's structure, lookup and stepping: insertion and removal
// inside groups, ids, numbering and sorting, stepping with and without wrap,
// text-block stepping, hit testing, extents and the combined answers.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "../../ModelUmgebung.h"
#include "../text/TextHilfen.h"
#include "ListenBausteine.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/WordArrays.h"

namespace {

using listen_test::Kasten;
using listen_test::MerkBlock;
using listen_test::TextGruppe;

class BausteinListe : public ModelUmgebung {
protected:
    // Whatever is still in the list is freed here. A test that takes a block out, or fails to
    // insert one, has to delete that block itself.
    ~BausteinListe() override { list.DeleteAll(); }
    // Collects the top level only: a group counts as one entry and its children are not visited.
    // GetNextBaustein returns the block at pos and moves pos on, until it becomes null after the
    // tail.
    std::vector<CBaustein*> Inhalt(const CBausteinList& l) const {
        std::vector<CBaustein*> out;
        for (POSITION pos = l.GetHeadPosition(); pos != nullptr;) {
            out.push_back(l.GetNextBaustein(pos));
        }
        return out;
    }
    // The list { group { child }, top }.
    std::tuple<CGruppe*, CBaustein*, CBaustein*> GruppeUndBlock() {
        auto* group = new CGruppe;
        CBaustein* child = Kasten({0, 0});
        group->GetChildren().AddTail(child);
        CBaustein* top = Kasten({5, 0});
        list.AddTail(group);
        list.AddTail(top);
        // All three pointers remain owned by the list, the child through its group.
        return {group, child, top};
    }
    CDatenBaustein* Daten(short number) {
        auto* b = new CDatenBaustein();
        b->SetNumber(number);
        list.AddTail(b);
        return b;
    }
    CBausteinList list;
};

// The answer is a yes or no, not a count: two blocks still give 1.
TEST_F(BausteinListe, DeleteAllTellsWhetherThereWasAnything) {
    EXPECT_EQ(list.DeleteAll(), 0);
    list.AddTail(Kasten({0, 0}));
    list.AddTail(Kasten({5, 0}));
    EXPECT_EQ(list.DeleteAll(), 1);
    EXPECT_TRUE(list.IsEmpty());
}

// Removal unlinks the block and deletes the groups it leaves empty, but not the block itself,
// which passes to the caller. That is why leaf and other are deleted at the end, while inner and
// outer must not be touched once they have been emptied.
TEST_F(BausteinListe, RemovingTheOnlyChildDeletesEveryEmptiedGroupAbove) {
    // outer { inner { leaf }, other }: removing leaf deletes inner only.
    auto* outer = new CGruppe;
    auto* inner = new CGruppe;
    CBaustein* leaf = Kasten({0, 0});
    CBaustein* other = Kasten({1, 0});
    inner->GetChildren().AddTail(leaf);
    outer->GetChildren().AddTail(inner);
    outer->GetChildren().AddTail(other);
    list.AddTail(outer);
    EXPECT_TRUE(list.RemoveBlock(leaf));
    EXPECT_EQ(Inhalt(outer->GetChildren()), std::vector<CBaustein*>{other});
    EXPECT_EQ(Inhalt(list), std::vector<CBaustein*>{outer});
    // outer { other }: removing other deletes outer as well.
    EXPECT_TRUE(list.RemoveBlock(other));
    EXPECT_TRUE(list.IsEmpty());
    // The leaf is already unlinked but still alive, so this asks about a valid block that the list
    // no longer knows.
    EXPECT_FALSE(list.RemoveBlock(leaf));
    delete leaf;
    delete other;
}

TEST_F(BausteinListe, TheBaseRemovalFromAListReachesIntoAGroup) {
    auto* group = new CGruppe;
    CBaustein* a = Kasten({0, 0});
    CBaustein* b = Kasten({1, 0});
    group->GetChildren().AddTail(a);
    group->GetChildren().AddTail(b);
    list.AddTail(group);
    // The group answers whether it became empty: a is unlinked, the group
    // stays and the answer is no.
    EXPECT_FALSE(a->RemoveFromList(list));
    EXPECT_EQ(Inhalt(group->GetChildren()), std::vector<CBaustein*>{b});
    EXPECT_EQ(Inhalt(list), std::vector<CBaustein*>{group});
    // The removed block now belongs to the test, just as after RemoveBlock.
    delete a;
    // The last child: the emptied group goes as well.
    EXPECT_TRUE(b->RemoveFromList(list));
    EXPECT_TRUE(list.IsEmpty());
    delete b;
}

// A neighbour decides the level as well as the place: the child lies in the group, so the block
// inserted before it becomes a child too. If the neighbour is not found, the answer is 0 and the
// new block stays with the caller, which is why lost can be used again further down.
TEST_F(BausteinListe, InsertionFindsItsPlaceAtTopLevelAndInsideGroups) {
    auto [group, child, top] = GruppeUndBlock();
    CBaustein* before = Kasten({1, 0});
    CBaustein* after = Kasten({2, 0});
    EXPECT_EQ(list.InsertBefore(child, before), 1);
    EXPECT_EQ(list.InsertAfter(top, after), 1);
    EXPECT_EQ(Inhalt(group->GetChildren()), (std::vector<CBaustein*>{before, child}));
    EXPECT_EQ(Inhalt(list), (std::vector<CBaustein*>{group, top, after}));
    CBaustein stranger;
    CBaustein* lost = Kasten({0, 0});
    EXPECT_EQ(list.InsertBefore(&stranger, lost), 0);
    EXPECT_EQ(list.InsertAfter(&stranger, lost), 0);

    // By parent id: into the group at its stored index; at top level at the
    // index, or appended when the index no longer exists.
    group->SetParent(0, 0);
    // SetParent stores a parent id and an index; InsertAtParent then takes the index from the
    // block. Index 1 puts lost between before and child.
    lost->SetParent(group->GetId(), 1);
    EXPECT_TRUE(list.InsertAtParent(group->GetId(), lost));
    EXPECT_EQ(group->GetChildren().GetAt(1), lost);
    CBaustein* second = Kasten({0, 0});
    // Parent id 0 stands for the top level. The list is { group, top, after } here, so index 1
    // places second directly behind the group.
    second->SetParent(0, 1);
    EXPECT_TRUE(list.InsertAtParent(0, second));
    EXPECT_EQ(list.GetAt(1), second);
    CBaustein* far = Kasten({0, 0});
    // The list has four blocks by now, so index 99 does not exist and the block goes to the tail.
    far->SetParent(0, 99);
    EXPECT_TRUE(list.InsertAtParent(0, far));
    EXPECT_EQ(list.GetTail(), far);
    CBaustein* orphan = Kasten({0, 0});
    EXPECT_FALSE(list.InsertAtParent(-12345, orphan));
    // The failed insertion did not take the block over, so it is freed here.
    delete orphan;
}

TEST_F(BausteinListe, ReplaceOverwritesInPlaceAlsoInsideGroups) {
    auto* group = new CGruppe;
    CBaustein* child = Kasten({0, 0});
    group->GetChildren().AddTail(child);
    list.AddTail(group);
    CBaustein* replacement = Kasten({1, 0});
    EXPECT_TRUE(list.Replace(child, replacement));
    EXPECT_EQ(group->GetFirstBaustein(), replacement);
    // The child was already swapped out, so a second replacement finds nothing. Replace does not
    // delete the old block; the test does so below.
    EXPECT_FALSE(list.Replace(child, replacement));
    delete child;
}

TEST_F(BausteinListe, IdsAreFoundAtTopLevelOrInsideGroupsAndZeroNever) {
    auto [group, child, top] = GruppeUndBlock();

    // The second argument decides whether groups are searched. With false the child stays hidden,
    // although its group is in the list.
    EXPECT_EQ(list.FindById(child->GetId(), false), nullptr);
    EXPECT_EQ(list.FindById(child->GetId(), true), child);
    // The top-level lookups answer with the outermost block that contains the one sought, so the
    // child leads to its group and IndexOf gives the group's index 0.
    EXPECT_EQ(list.FindTopLevelById(child->GetId()), group);
    EXPECT_EQ(list.FindTopLevel(child), group);
    EXPECT_EQ(list.IndexOf(child), 0);
    EXPECT_EQ(list.IndexOf(top), 1);
    EXPECT_EQ(list.GetIdAt(list.FindPosById(top->GetId())), top->GetId());
    EXPECT_EQ(list.GetIdAt(nullptr), 0);

    // Id 0 means "no id". The lookups by id answer null for it, and a block that carries it is
    // reported as not in the list, with index -1.
    CBaustein noId;
    noId.SetId(0);
    EXPECT_EQ(list.FindById(0, true), nullptr);
    EXPECT_EQ(list.FindTopLevelById(0), nullptr);
    EXPECT_EQ(list.FindPosById(0), nullptr);
    EXPECT_EQ(list.IndexOf(&noId), -1);
    EXPECT_EQ(list.FindTopLevel(&noId), nullptr);
    EXPECT_EQ(list.GetAt(2), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);

    CDWordArray ids;
    // The 77 shows that GetIds empties the array before filling it: two entries come back, not
    // three. Only top-level ids are listed, so the child's is missing.
    ids.Add(77);
    list.GetIds(&ids);
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_EQ(int(ids[0]), group->GetId());
    EXPECT_EQ(int(ids[1]), top->GetId());
}

TEST_F(BausteinListe, SetParentGivesIdAndPlaceAndGroupsPassTheirOwnId) {
    auto* group = new CGruppe;
    CBaustein* a = Kasten({0, 0});
    CBaustein* b = Kasten({0, 0});
    group->GetChildren().AddTail(a);
    group->GetChildren().AddTail(b);
    list.AddTail(Kasten({0, 0}));
    list.AddTail(group);
    // The argument is the parent id for the top-level blocks, each of which also gets its index;
    // the group is second and gets 1. For its children the group hands down its own id, and their
    // indices start again at 0.
    list.SetParent(0);
    EXPECT_EQ(group->GetParentId(), 0);
    EXPECT_EQ(group->GetIndexInParent(), 1);
    EXPECT_EQ(a->GetParentId(), group->GetId());
    EXPECT_EQ(b->GetIndexInParent(), 1);
}

// Old numbers are overwritten, counting from 0. The box in between uses up no number, so b gets 1
// and not 2.
TEST_F(BausteinListe, NumberingCountsDataBlocksOnly) {
    CDatenBaustein* a = Daten(9);
    list.AddTail(Kasten({0, 0}));
    CDatenBaustein* b = Daten(9);
    list.NumberDataBlocks();
    EXPECT_EQ(a->GetNumber(), 0);
    EXPECT_EQ(b->GetNumber(), 1);
}

// The list starts as { -1, 2, plain, 0, 1 }. The numbered blocks move to the front in ascending
// order, and those left over keep their order behind them.
TEST_F(BausteinListe, SortingByNumberPutsUnnumberedBlocksAfterNumberedOnes) {
    CDatenBaustein* unnumbered = Daten(-1);
    CDatenBaustein* two = Daten(2);
    CBaustein* plain = Kasten({0, 0});
    list.AddTail(plain);
    CDatenBaustein* zero = Daten(0);
    CDatenBaustein* one = Daten(1);
    list.SortDataBlocks(0);
    // The plain block draws nothing forward and is passed by the numbered
    // blocks drawn in front of it.
    EXPECT_EQ(Inhalt(list), (std::vector<CBaustein*>{zero, one, two, unnumbered, plain}));
    // From a start index only the rest is sorted.
    CBausteinList teil;
    // Sorting from index 1 leaves the 3 at the head and orders only { 2, 1 }, which gives { 3, 1,
    // 2 }.
    for (short n : {3, 2, 1}) {
        auto* b = new CDatenBaustein();
        b->SetNumber(n);
        teil.AddTail(b);
    }
    teil.SortDataBlocks(1);
    std::vector<short> numbers;
    for (POSITION pos = teil.GetHeadPosition(); pos != nullptr;) {
        numbers.push_back(static_cast<CDatenBaustein*>(teil.GetNextBaustein(pos))->GetNumber());
    }
    EXPECT_EQ(numbers, (std::vector<short>{3, 1, 2}));
    // A start index behind the tail, 7 in a list of three, has to be accepted.
    teil.SortDataBlocks(7);
    teil.DeleteAll();
}

TEST_F(BausteinListe, SortByComparisonReportsWhetherAnythingMoved) {
    // The answer -1 says that the first argument belongs behind the second, which sorts by
    // ascending x. Equal or ordered pairs give 0.
    auto byX = [](CBaustein* a, CBaustein* b) {
        return a->GetOrigin().x > b->GetOrigin().x ? -1 : 0;
    };
    CBaustein* c = Kasten({3, 0});
    CBaustein* a = Kasten({1, 0});
    CBaustein* b = Kasten({2, 0});
    list.AddTail(c);
    // One block has nothing to be compared with, so nothing moves.
    EXPECT_FALSE(list.Sort(byX));
    list.AddTail(a);
    list.AddTail(b);
    EXPECT_TRUE(list.Sort(byX));
    EXPECT_EQ(Inhalt(list), (std::vector<CBaustein*>{a, b, c}));
    // Sorting an ordered list again reports false, so a caller can tell a real change from none.
    EXPECT_FALSE(list.Sort(byX));
}

// The block pointer is both input and output. A successful step moves it and returns 1; a failed
// one returns 0 and leaves it as it was, also for a block outside the list, where wrapping does
// not help. A null pointer with wrap starts at the head.
TEST_F(BausteinListe, SteppingWrapsOnlyWhenAsked) {
    CBaustein* a = Kasten({0, 0});
    CBaustein* b = Kasten({1, 0});
    CBaustein stranger;
    struct Fall {
        const char* name;
        bool forward;
        CBaustein* from;
        bool wrap;
        int result;
        CBaustein* to;
    };
    CBausteinList empty;
    // The step functions write through a reference to the pointer, so a bare nullptr cannot be
    // passed.
    CBaustein* none = nullptr;
    EXPECT_EQ(empty.StepNext(none, true), 0);
    list.AddTail(a);
    list.AddTail(b);
    const Fall faelle[] = {
        {"next", true, a, false, 1, b},
        {"tail without wrap", true, b, false, 0, b},
        {"tail with wrap gives the head", true, b, true, 1, a},
        {"no block with wrap", true, nullptr, true, 1, a},
        {"no block without wrap", true, nullptr, false, 0, nullptr},
        {"a stranger", true, &stranger, true, 0, &stranger},
        {"previous", false, b, false, 1, a},
        {"head without wrap", false, a, false, 0, a},
        {"head with wrap gives the tail", false, a, true, 1, b},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CBaustein* block = fall.from;
        const int result =
            fall.forward ? list.StepNext(block, fall.wrap) : list.StepPrev(block, fall.wrap);
        EXPECT_EQ(result, fall.result);
        EXPECT_EQ(block, fall.to);
    }
    // These two return the neighbour directly and do not wrap: null stands both for "no neighbour"
    // and for a block that is not in the list.
    EXPECT_EQ(list.GetNextAfter(b), nullptr);
    EXPECT_EQ(list.GetPrevBefore(b), a);
    EXPECT_EQ(list.GetNextAfter(&stranger), nullptr);
}

// Null starts at the outer end: the first text block going forward, the last going back. At either
// end the search returns the block it started from instead of null, so a caller that loops must
// compare the result with its start. Null comes back only for a stranger or a list without blocks.
TEST_F(BausteinListe, TextBlockSteppingWalksIntoGroupsAndStopsAtTheLast) {
    // t1, group { plain, t2 }, plain, t3
    auto* t1 = new TextGruppe;
    auto* group = new CGruppe;
    auto* t2 = new TextGruppe(kTypTextAufLinie);
    group->GetChildren().AddTail(Kasten({0, 0}));
    group->GetChildren().AddTail(t2);
    auto* t3 = new TextGruppe(kTypTextLeer);
    list.AddTail(t1);
    list.AddTail(group);
    list.AddTail(Kasten({0, 0}));
    list.AddTail(t3);
    CBaustein stranger;
    struct Fall {
        CBaustein* from;
        CBaustein* next;
        CBaustein* prev;
    };
    const Fall faelle[] = {
        {nullptr, t1, t3}, {t1, t2, t1}, {t2, t3, t1}, {t3, t3, t2}, {&stranger, nullptr, nullptr},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(list.FindNextTextBlock(fall.from), fall.next);
        EXPECT_EQ(list.FindPrevTextBlock(fall.from), fall.prev);
    }
    CBausteinList empty;
    EXPECT_EQ(empty.FindNextTextBlock(nullptr), nullptr);
}

TEST_F(BausteinListe, TheBlockDrawnLastWinsTheHitTest) {
    CBaustein* under = Kasten({0, 0});
    CBaustein* over = Kasten({5, 5});
    list.AddTail(under);
    list.AddTail(over);
    CNeedleSet all;
    // All needles are selected, so the needle filter excludes no block and position and order
    // alone decide.
    all.SetAll();
    EXPECT_EQ(list.HitTest(CFloatVect(7, 7), all), over);
    // (2,2) lies before the upper block's corner at (5,5), so the lower block answers.
    EXPECT_EQ(list.HitTest(CFloatVect(2, 2), all), under);
    EXPECT_EQ(list.HitTest(CFloatVect(40, 40), all), nullptr);
}

TEST_F(BausteinListe, ExtentsUniteTheBlocksButNeverSpaceLetters) {
    // Starts with other values to show that a list without extent resets the rectangle to zero.
    CRect rect(1, 1, 2, 2);
    list.GetBoundRect(rect, false);
    EXPECT_EQ(rect, CRect(0, 0, 0, 0));
    auto* space = new MerkBlock("S", nullptr, {-100, -100}, kTypLeerzeichen);
    space->SetBox(CFloatVect(0, 0), CFloatVect(5, 5));
    list.AddTail(space);
    list.GetBoundRect(rect, false);
    EXPECT_EQ(rect, CRect(0, 0, 0, 0));
    list.AddTail(Kasten({10, 20}, {5, 5}));
    list.AddTail(Kasten({-2.5f, 0}, {4, 30}));
    list.GetBoundRect(rect, false);
    // Right is 10 + 5 = 15 from the first box, bottom is 30 from the second, which reaches past 20
    // + 5 = 25. The left edge -2.5 is rounded outwards to -3, so no part of a block is cut off.
    EXPECT_EQ(rect, CRect(-3, 0, 15, 30));
}

TEST_F(BausteinListe, CombinedAnswersOfAnEmptyListAndOfMixedOnes) {
    // With no block to contradict it, an empty list counts as calculated, while the questions for
    // "any block" are answered with no.
    EXPECT_TRUE(list.IsCalculated());
    EXPECT_FALSE(list.HasStitchObjects());
    EXPECT_FALSE(list.TestLetterFlags());
    EXPECT_FALSE(list.GetStitchEditState());
    EXPECT_EQ(list.CountCalcErrors(), 0);
    CNeedleSet needles;
    // The set is full beforehand to prove that GetNeedleSet clears it and does not merely add to
    // it.
    needles.SetAll();
    list.GetNeedleSet(needles);
    EXPECT_TRUE(needles.IsEmpty());

    // A calculated and an uncalculated data block: not all calculated.
    auto* calculated = new CDatenBaustein();
    calculated->SetBlockCalculated(TRUE);
    auto* raw = new CDatenBaustein();
    auto* o = new CStichObject(kObjektFlaeche);
    o->GetStiche().Add(CSFloatVect(0, 0, 0));
    raw->GetDataList()->AddTail(o);
    list.AddTail(calculated);
    list.AddTail(raw);
    // The expected value comes from the blocks' own answers: the list is calculated only if both
    // are.
    EXPECT_EQ(list.IsCalculated(), calculated->IsCalculated(nullptr) && raw->IsCalculated(nullptr));
    EXPECT_TRUE(list.HasStitchObjects());
    raw->SetStitchEditState(1);
    EXPECT_EQ(list.GetStitchEditState(), raw->GetStitchEditState(nullptr) != 0);
    list.GetNeedleSet(needles);
    CNeedleSet own;
    raw->GetNeedleSet(own);
    // The other block has no objects and adds no needle, so the list's set must equal that of raw,
    // needle by needle.
    for (int n = 1; n <= CNeedleSet::kNadelAnzahl; ++n) {
        EXPECT_EQ(needles.Contains(n), own.Contains(n)) << n;
    }
}

}  // namespace

namespace {

using text_test::Gerade;

// Builds a text with one empty line and attaches it to the helpline. The text belongs to the
// caller until it is put into a list.
CTextBaustein* TextAuf(CHelplineBaustein* linie) {
    auto* text = new CTextBaustein;
    text->GetChildren().AddTail(new CZeile);
    text->AttachToHelpline(linie, 0x0100, 1.0F, 1.0F, 0.0F, 100.0F);
    return text;
}

TEST_F(BausteinListe, TextBlocksAtAnyDepthRelinkAndMoveToAReplacingLine) {
    CBausteinList linien;
    CHelplineBaustein* erste = Gerade(500);
    CHelplineBaustein* zweite = Gerade(2000);
    linien.AddTail(erste);
    linien.AddTail(zweite);
    // Gives the two lines their index, 0 and 1, by which a stored text refers to its line.
    linien.SetParent(0);
    CTextBaustein* oben = TextAuf(zweite);
    CTextBaustein* innen = TextAuf(zweite);
    auto* gruppe = new CGruppe;
    auto* tiefer = new CGruppe;
    tiefer->GetChildren().AddTail(innen);
    gruppe->GetChildren().AddTail(tiefer);
    list.AddTail(oben);
    list.AddTail(gruppe);
    list.AddTail(Kasten({0, 0}));
    // Stored texts know only the place of their line in the list.
    oben->ReplaceHelpline(zweite, nullptr);
    EXPECT_EQ(oben->GetHelplineLink(), 0);
    // The clone stands for a text just loaded: it keeps the link number but has no pointer to the
    // line yet. RemoveAll only unlinks, so the old text is deleted separately, after its group has
    // let go of it.
    auto* geladen = static_cast<CTextBaustein*>(innen->CloneWithId());
    tiefer->GetChildren().RemoveAll();
    delete innen;
    tiefer->GetChildren().AddTail(geladen);
    EXPECT_EQ(geladen->GetHelpline(), nullptr);
    // The link number is turned back into a pointer, even two groups deep. The text oben was
    // detached and has link 0, so it stays without a line.
    list.RelinkTextBlocks(linien);
    EXPECT_EQ(geladen->GetHelpline(), zweite);
    EXPECT_EQ(oben->GetHelpline(), nullptr);

    list.ReplaceHelplineLink(zweite, erste);
    EXPECT_EQ(geladen->GetHelpline(), erste);
    // The line at index 0 has link 1: a link is the index plus one, which leaves 0 free for "no
    // line".
    EXPECT_EQ(geladen->GetHelplineLink(), 1);
    list.ReplaceHelplineLink(erste, nullptr);
    EXPECT_EQ(geladen->GetHelpline(), nullptr);
    // The texts go before the lines they may refer to. The fixture's destructor later finds an
    // empty list, which DeleteAll accepts.
    list.DeleteAll();
    linien.DeleteAll();
}

}  // namespace
