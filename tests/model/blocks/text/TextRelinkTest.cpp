// Texts on help lines across a block list: links resolved after reading and
// a replaced help line handed on, in groups at any depth; a re-laid text
// queued for its view's next refresh.

#include "TextHilfen.h"

#include "../../FakeView.h"
#include "model/blocks/gruppe/Gruppe.h"

namespace {

using namespace text_test;

using TextRelink = TextUmgebung;

// A view that records the blocks queued for redrawing.
class QueueView : public FakeView {
public:
    // Keeps call order and duplicates, so a text laid out twice shows up as two entries.
    void QueueChangedBlock(CBaustein* block) override { queued.push_back(block); }
    std::vector<CBaustein*> queued;
};

// The lookup lambda captures nothing, so it reaches the test's stack view through this pointer.
// The pointer is set back to null before that view goes out of scope.
QueueView* s_aktiv = nullptr;

// A copy that keeps ids: the stored link without the pointer, as read.
CTextBaustein* WieGelesen(const CTextBaustein& text) {
    // The copy has no owner yet; each caller adds it to a list, whose DeleteAll ends the test.
    return static_cast<CTextBaustein*>(text.CloneWithId());
}

TEST_F(TextRelink, TheListRelinksTextsAtTopLevelAndInsideNestedGroups) {
    CBausteinList lines;
    CHelplineBaustein* first = Gerade(2000);
    CHelplineBaustein* second = Gerade(3000);
    lines.AddTail(first);
    lines.AddTail(second);
    // The lines are numbered here, before any text attaches, since the stored link names a line by
    // that number.
    lines.SetParent(0);
    auto onFirst = Text({"AB"});
    onFirst->AttachToHelpline(first, 0, 1.0F, 1.0F, 0.0F, 700.0F);
    auto onSecond = Text({"CD"});
    onSecond->AttachToHelpline(second, 0, 1.0F, 1.0F, 0.0F, 900.0F);

    CBausteinList design;
    CTextBaustein* top = WieGelesen(*onFirst);
    design.AddTail(top);
    auto* outer = new CGruppe;
    auto* inner = new CGruppe;
    CTextBaustein* nested = WieGelesen(*onSecond);
    inner->GetChildren().AddTail(nested);
    outer->GetChildren().AddTail(inner);
    design.AddTail(outer);
    auto plain = Text({"EF"});
    design.AddTail(plain.release());
    // Both copies must start without a line, or the checks after the relink would prove nothing.
    ASSERT_EQ(top->GetHelpline(), nullptr);
    ASSERT_EQ(nested->GetHelpline(), nullptr);

    design.RelinkTextBlocks(lines);
    EXPECT_EQ(top->GetHelpline(), first);
    EXPECT_EQ(nested->GetHelpline(), second);
    EXPECT_EQ(nested->GetTyp(), kTypTextAufLinie);
    EXPECT_EQ(nested->GetMiddlePos(), onSecond->GetMiddlePos());
    // Index 2 is the text that was never attached; relinking must not give it a line.
    EXPECT_EQ(static_cast<CTextBaustein*>(design.GetAt(2))->GetHelpline(), nullptr);

    // Texts go before the lines they point to, so none outlives its help line.
    design.DeleteAll();
    onFirst.reset();
    onSecond.reset();
    lines.DeleteAll();
}

TEST_F(TextRelink, AReplacedLineTakesEveryTextOnItAndNoOther) {
    CBausteinList lines;
    CHelplineBaustein* old = Gerade(2000);
    // Both lines lie at 2000 on purpose: a replacement that matched by position instead of by
    // pointer would also move the third text.
    CHelplineBaustein* other = Gerade(2000);
    lines.AddTail(old);
    lines.AddTail(other);
    lines.SetParent(0);
    CBausteinList design;
    auto* group = new CGruppe;
    auto a = Text({"AB"});
    auto b = Text({"CD"});
    auto c = Text({"EF"});
    a->AttachToHelpline(old, 0, 1.0F, 1.0F, 0.0F, 700.0F);
    b->AttachToHelpline(old, 0, 1.0F, 1.0F, 0.0F, 900.0F);
    c->AttachToHelpline(other, 0, 1.0F, 1.0F, 0.0F, 900.0F);
    // The raw pointers are taken first because release() empties the owners while the checks still
    // need the texts.
    CTextBaustein* pa = a.get();
    CTextBaustein* pb = b.get();
    CTextBaustein* pc = c.get();
    design.AddTail(a.release());
    group->GetChildren().AddTail(b.release());
    design.AddTail(group);
    design.AddTail(c.release());

    CHelplineBaustein* copy = static_cast<CHelplineBaustein*>(old->CloneWithId());
    lines.AddTail(copy);
    // Renumbers after the append: the copy, third in the list, becomes 3, and the texts handed to
    // it must store that 3 as their link.
    lines.SetParent(0);
    design.ReplaceHelplineLink(old, copy);
    EXPECT_EQ(pa->GetHelpline(), copy);
    EXPECT_EQ(pb->GetHelpline(), copy);
    EXPECT_EQ(pc->GetHelpline(), other);
    EXPECT_EQ(pa->GetHelplineLink(), 3);

    // A null replacement detaches the texts inside groups too, and they stop being of the on-line
    // type.
    design.ReplaceHelplineLink(copy, nullptr);
    EXPECT_EQ(pa->GetHelpline(), nullptr);
    EXPECT_NE(pb->GetTyp(), kTypTextAufLinie);
    EXPECT_EQ(pc->GetHelpline(), other);
    design.DeleteAll();
    lines.DeleteAll();
}

TEST_F(TextRelink, ARelaidTextIsQueuedForTheActiveView) {
    QueueView view;
    s_aktiv = &view;
    SetActiveVuqViewLookup([]() -> CEingabeView* { return s_aktiv; });
    auto text = Text({"AB", "C"});
    // Drops whatever building the text queued, so that the two calls below account for exactly two
    // entries.
    view.queued.clear();
    text->Relayout();
    text->ArrangeLetters(nullptr, kAusrichtungMitte, nullptr, false);
    SetActiveVuqViewLookup(nullptr);
    s_aktiv = nullptr;
    ASSERT_EQ(view.queued.size(), 2U);
    EXPECT_EQ(view.queued[0], text.get());
    EXPECT_EQ(view.queued[1], text.get());
    // Without a view nothing is asked of anyone.
    text->Relayout();
    EXPECT_EQ(view.queued.size(), 2U);
}

}  // namespace
