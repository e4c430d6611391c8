// The text block and line as blocks: kinds, selection states, lines and
// letters with attached second parts, the layout values of a text on a help
// line, the help line letting its texts go, and the text controller finding
// its current objects again.

#include "TextHilfen.h"
#include "model/blocks/text/TextController.h"

namespace {

using text_test::Angehaengt;
using text_test::Buchstabe;
using text_test::Gerade;
using text_test::Kreis;
using text_test::Text;
using text_test::TextUmgebung;
using text_test::Zeile;

// Builds small texts with the helpers, drives them through their public calls and compares the
// results with fixed values. Text, line and letter are checked as one chain: the text steps
// through its lines, a line counts and finds its letters, and each result is compared as a pointer
// to the very object. A test that attaches a text to a help line either detaches it with a null
// help line or deletes the help line to see the link dropped. The controller test goes one step
// further and deletes objects the controller still points to.
class TextBlock : public TextUmgebung {};

TEST_F(TextBlock, TheKindFollowsHelplineAndEnvelope) {
    auto text = Text({"AB"});
    // The letters do not matter for the kind: "AB" without an envelope and without a help line
    // still reports kTypTextLeer.
    EXPECT_EQ(text->GetTyp(), kTypTextLeer);
    EXPECT_EQ(text->GetFirstLine()->GetTyp(), kTypZeile);
    text->SetEnvelope("*", nullptr);
    EXPECT_EQ(text->GetTyp(), kTypText);
    std::unique_ptr<CHelplineBaustein> line(Gerade(1000));
    // The help line outranks the envelope set above, so the kind changes although the envelope is
    // still there.
    text->AttachToHelpline(line.get(), 0, 1, 1, 0, 500);
    EXPECT_EQ(text->GetTyp(), kTypTextAufLinie);
    EXPECT_TRUE(line->HasAttached());
    // A null help line detaches. The envelope has survived, so the kind falls back to kTypText and
    // not to kTypTextLeer.
    text->AttachToHelpline(nullptr, 0, 1, 1, 0, 0);
    EXPECT_EQ(text->GetTyp(), kTypText);
    EXPECT_FALSE(line->HasAttached());
}

TEST_F(TextBlock, SelectionCyclesThroughTheStatesOfItsKind) {
    struct Fall {
        const char* name;
        bool envelope;
        std::vector<int> states;
    };
    // Each list holds the results of successive CycleSelection(-1) calls on one text. A plain text
    // alternates between 1 and 2. An envelope adds state 3, which comes first, so the cycle reads
    // 3, 1, 2 and starts again.
    const Fall faelle[] = {
        {"plain text", false, {1, 2, 1, 2}},
        {"envelope text", true, {3, 1, 2, 3, 1}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto text = Text({"A"});
        if (fall.envelope) {
            text->SetEnvelope("*", nullptr);
        }
        for (int expected : fall.states) {
            text->CycleSelection(-1);
            EXPECT_EQ(text->GetSelection(), expected);
        }
        // The steps above left the plain text at 2 and the envelope text at 1. From there -2 gives
        // 1 and 3, in both cases the state before and also the first of the cycle.
        text->CycleSelection(-2);
        EXPECT_EQ(text->GetSelection(), fall.envelope ? 3 : 1);
        // A plain text has no state 3, so asking for it leaves 1.
        text->CycleSelection(3);
        EXPECT_EQ(text->GetSelection(), fall.envelope ? 3 : 1);
    }
}

TEST_F(TextBlock, LinesStepAndAForeignLineStartsAtTheEnds) {
    auto text = Text({"A", "B", "C"});
    CZeile* first = text->GetFirstLine();
    CZeile* second = text->GetNextLine(first);
    CZeile* third = text->GetNextLine(second);
    EXPECT_EQ(text->GetNextLine(third), nullptr);
    EXPECT_EQ(text->GetPrevLine(first), nullptr);
    // Null stands for the place outside the lines: stepping back from it enters at the last line,
    // stepping on from it at the first. A loop can therefore start with null and end when null
    // comes back.
    EXPECT_EQ(text->GetPrevLine(nullptr), third);
    EXPECT_EQ(text->GetNextLine(nullptr), first);
    // A line of no text is treated like null and not refused, so a step from it says nothing about
    // membership. The lookup by id below does tell the difference.
    CZeile foreign;
    EXPECT_EQ(text->GetNextLine(&foreign), first);
    EXPECT_EQ(text->GetPrevLine(&foreign), third);
    EXPECT_EQ(text->FindLineById(second->GetId()), second);
    EXPECT_EQ(text->FindLineById(foreign.GetId()), nullptr);
}

TEST_F(TextBlock, AttachedLettersShareTheirBaseLettersNumber) {
    // A, B with an attached mark, C.
    auto* line = new CZeile;
    CBuchstabe* a = Buchstabe('A');
    CBuchstabe* b = Buchstabe('B');
    CBuchstabe* mark = Angehaengt();
    CBuchstabe* c = Buchstabe('C');
    for (CBuchstabe* l : {a, b, mark, c}) {
        line->GetChildren().AddTail(l);
    }
    CTextBaustein text;
    text.GetChildren().AddTail(line);
    // The line holds four letters, but the attached mark has no number of its own.
    EXPECT_EQ(text.GetLetterCount(), 3);
    EXPECT_EQ(a->GetOwner(), &text);

    struct Fall {
        const char* name;
        int n;
        CBaustein* expected;
    };
    // A line numbers its letters from 1, and 0 means no letter. The mark is skipped, so 3 is C
    // although C is the fourth child, and a number past the end gives the last letter.
    const Fall faelle[] = {
        {"zero", 0, nullptr}, {"first", 1, a},  {"second", 2, b},
        {"third", 3, c},      {"beyond", 9, c},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(line->GetLetterAt(fall.n), fall.expected);
    }
    // The mark answers with the 2 of its base letter B, which is why C follows with 3.
    EXPECT_EQ(line->GetLetterIndex(mark), 2);
    EXPECT_EQ(line->GetLetterIndex(c), 3);
    // Null counts as the place before the first letter and gives 0. A letter from outside the line
    // gives -1, so the two cases stay apart.
    EXPECT_EQ(line->GetLetterIndex(nullptr), 0);
    CBuchstabe outside;
    EXPECT_EQ(line->GetLetterIndex(&outside), -1);
    // The flag decides about attached letters: with true the step from B passes over the mark to
    // C, with false it stops at the mark.
    EXPECT_EQ(line->GetNextLetter(b, true), c);
    EXPECT_EQ(line->GetNextLetter(b, false), mark);
    EXPECT_EQ(line->GetPrevLetter(c, true), b);
    EXPECT_EQ(text.GetAttachedLetter(b), mark);
    EXPECT_EQ(text.GetAttachedLetter(a), nullptr);
    // The text counts from 0, unlike the line: 2 is C here, while the line's GetLetterAt(2) is B.
    EXPECT_EQ(text.GetLetterAt(2), c);
    EXPECT_EQ(text.FindLineOfLetter(mark), line);
    CString s;
    text.GetText(s);
    EXPECT_EQ(s, CString("ABC"));
}

TEST_F(TextBlock, TheLastLetterBeyondTheCountSkipsATrailingMark) {
    auto* line = new CZeile;
    CBuchstabe* a = Buchstabe('A');
    line->GetChildren().AddTail(a);
    line->GetChildren().AddTail(Angehaengt());
    CTextBaustein text;
    text.GetChildren().AddTail(line);
    // The mark is the last child, yet a number past the end and GetLastLetter(true) both go back
    // to the base letter A.
    EXPECT_EQ(line->GetLetterAt(5), a);
    EXPECT_EQ(line->GetLastLetter(true), a);
}

TEST_F(TextBlock, BlankTextsHoldOnlySpaces) {
    EXPECT_TRUE(Text({})->IsBlank());
    // An empty line counts as blank too. In the next case the x in the second line is enough to
    // make the whole text not blank.
    EXPECT_TRUE(Text({"  ", ""})->IsBlank());
    EXPECT_FALSE(Text({" ", " x"})->IsBlank());
}

TEST_F(TextBlock, VerticalPositionReadsThreeAsZero) {
    std::unique_ptr<CHelplineBaustein> line(Gerade(3000));
    struct Fall {
        WORD flags;
        int expected;
    };
    // The position sits in the two bits 0x0C00: 0x0400 reads as 1, 0x0800 as 2, and both together
    // would be 3, which reads as 0. In 0x0F0F the same two bits are set among others, so it gives
    // 0 as well.
    const Fall faelle[] = {{0x0000, 0}, {0x0400, 1}, {0x0800, 2}, {0x0C00, 0}, {0x0F0F, 0}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.flags);
        auto text = Text({"A"});
        text->AttachToHelpline(line.get(), fall.flags, 1, 1, 0, 1000);
        EXPECT_EQ(text->GetVerticalPosition(), fall.expected);
        // The help line serves every pass, while the text ends with this one, so the link is
        // undone first.
        text->AttachToHelpline(nullptr, 0, 1, 1, 0, 0);
    }
}

TEST_F(TextBlock, TheFarSideNegatesTheCurveDistance) {
    std::unique_ptr<CHelplineBaustein> line(Gerade(3000));
    auto text = Text({"AB"});
    text->AttachToHelpline(line.get(), 0, 1, 1, 0, 1000);
    EXPECT_EQ(text->SetCurveDistance(3.0), 1);
    struct Schritt {
        int position;
        double distance;
    };
    // The repeated 2 shows that the sign follows from the position and is not flipped by each
    // call: the distance stays at -3 and returns to 3 with position 0.
    const Schritt schritte[] = {{1, 3.0}, {2, -3.0}, {2, -3.0}, {0, 3.0}};
    for (const Schritt& s : schritte) {
        text->SetVerticalPosition(s.position);
        double mm = 0;
        EXPECT_TRUE(text->GetCurveDistance(mm));
        EXPECT_DOUBLE_EQ(mm, s.distance);
    }
    // The bits kept as defaults reach the profile and new texts.
    text->SetUpright(true);
    // Forgetting comes before the query, so the value must be fetched anew. The exact comparison
    // also shows that no other layout bit was kept.
    CTextBaustein::ForgetLayoutDefaults();
    EXPECT_EQ(CTextBaustein::GetLayoutDefaults(), kTextAufrecht);
    text->AttachToHelpline(nullptr, 0, 1, 1, 0, 0);
}

TEST_F(TextBlock, SettersWithoutHelplineRefuse) {
    auto text = Text({"AB"});
    EXPECT_EQ(text->SetStartPos(10, false), 0);
    EXPECT_EQ(text->SetEndPos(10, false), 0);
    EXPECT_EQ(text->SetMiddlePos(10), 0);
    EXPECT_EQ(text->SetCurveDistance(1), 0);
    EXPECT_EQ(text->SetStartAngle(10, false), 0);
    // A refused GetCurveDistance leaves the caller's value alone. GetFitFactors below differs: it
    // also returns false but writes neutral values, turning f from 0 into 1 and j from 9 into 0.
    double value = 7;
    EXPECT_FALSE(text->GetCurveDistance(value));
    EXPECT_EQ(value, 7);
    float f = 0;
    float w = 0;
    float j = 9;
    EXPECT_FALSE(text->GetFitFactors(f, w, j));
    EXPECT_EQ(f, 1.0F);
    EXPECT_EQ(j, 0.0F);
}

TEST_F(TextBlock, TurningTheDirectionSwapsStartAndEnd) {
    std::unique_ptr<CHelplineBaustein> line(Kreis(1000));
    auto text = Text({"ABC"});
    text->AttachToHelpline(line.get(), 0, 1, 1, 0, 2000);
    const float start = text->GetStartPos();
    const float end = text->GetEndPos();
    text->SetForward(false);
    EXPECT_EQ(text->GetDirection(), -1);
    // The text keeps its stretch of the circle but is measured from the other end, so the old end
    // becomes the start.
    EXPECT_NEAR(text->GetStartPos(), end, 1.0);
    EXPECT_NEAR(text->GetEndPos(), start, 1.0);
    text->SetForward(true);
    EXPECT_TRUE(text->IsForward());
    EXPECT_NEAR(text->GetStartPos(), start, 1.0);
    text->AttachToHelpline(nullptr, 0, 1, 1, 0, 0);
}

TEST_F(TextBlock, ADestroyedHelplineLetsItsTextsGo) {
    // A raw pointer, because the test deletes the help line itself while both texts are still
    // attached.
    auto* line = Gerade(2000);
    auto first = Text({"AB"});
    auto second = Text({"C"});
    first->AttachToHelpline(line, 0, 1, 1, 0, 500);
    second->AttachToHelpline(line, 0, 1, 1, 0, 1500);
    CRect area;
    line->InvalidateAttachedTexts(area);
    EXPECT_FALSE(area.IsRectEmpty());
    delete line;
    // Neither text may keep a pointer to the deleted line. Without an envelope their kind falls
    // back to kTypTextLeer.
    for (CTextBaustein* text : {first.get(), second.get()}) {
        EXPECT_EQ(text->GetHelpline(), nullptr);
        EXPECT_EQ(text->GetHelplineLink(), 0);
        EXPECT_EQ(text->GetTyp(), kTypTextLeer);
    }
}

TEST_F(TextBlock, RemovingALineClosesTheGap) {
    auto text = Text({"A", "B", "C"});
    CZeile* second = text->GetNextLine(text->GetFirstLine());
    CZeile* third = text->GetNextLine(second);
    // Both values are read before the removal, since the third line moves with it. Were the lines
    // at 0, -500 and -1000, the gap would be -500 and the third line would end at -500.
    const float y3 = third->GetOrigin().y;
    const float gap = second->GetOrigin().y - text->GetFirstLine()->GetOrigin().y;
    text->RemoveLine(second);
    // RemoveLine only takes the line out of the text; the caller has to delete it.
    std::unique_ptr<CZeile> removed(second);
    EXPECT_EQ(text->GetNextLine(text->GetFirstLine()), third);
    EXPECT_FLOAT_EQ(third->GetOrigin().y, y3 - gap);
}

TEST_F(TextBlock, SplittingOffTheSecondLineMakesANewBlock) {
    auto text = Text({"AB", "CD"});
    std::unique_ptr<CTextBaustein> split(text->SplitOffSecondLine());
    ASSERT_NE(split, nullptr);
    CString s;
    split->GetText(s);
    EXPECT_EQ(s, CString("CD"));
    // Each letter points to its block, so the split must pass that pointer on to the new text.
    for (CBuchstabe* letter : text_test::Buchstaben(*split)) {
        EXPECT_EQ(letter->GetOwner(), split.get());
    }
    EXPECT_EQ(text->GetNextLine(text->GetFirstLine()), nullptr);
    // One line is left, so there is nothing to split off and the answer is null.
    EXPECT_EQ(text->SplitOffSecondLine(), nullptr);
}

TEST_F(TextBlock, ResyncForgetsADeletedTextBlock) {
    CBausteinList design;
    auto* text = Text({"AB", "C"}).release();
    design.AddTail(text);
    CTextController controller;
    controller.SetBausteinListe(&design);
    CZeile* line = text->GetNextLine(text->GetFirstLine());
    // Set before the callback is installed, so this call is not in the count at the end.
    controller.SetCurrent(text, line, line->GetFirstBaustein());
    int told = 0;
    controller.SetAnzeige([](CTextController&, void* user) { ++*static_cast<int*>(user); }, &told);
    EXPECT_TRUE(controller.Resync(false));
    EXPECT_EQ(controller.GetCurrentLetter(), line->GetFirstBaustein());

    // The letter goes first, then the whole block.
    CBaustein* letter = line->GetFirstBaustein();
    line->RemoveChild(letter);
    delete letter;
    // The controller still holds the address of the deleted letter. That address may be compared
    // with what the design contains but not followed. False reports the loss, and text and line
    // remain current.
    EXPECT_FALSE(controller.Resync(false));
    EXPECT_EQ(controller.GetCurrentText(), text);
    EXPECT_EQ(controller.GetCurrentLine(), line);
    EXPECT_EQ(controller.GetCurrentLetter(), nullptr);

    controller.SetCurrent(text, line, nullptr);
    // The block leaves the design before it is deleted, so the list never holds a dead pointer
    // when Resync searches it.
    design.RemoveBlock(text);
    delete text;
    controller.Resync(true);
    EXPECT_EQ(controller.GetCurrentText(), nullptr);
    EXPECT_EQ(controller.GetCurrentLine(), nullptr);
    EXPECT_EQ(controller.GetCurrentLetter(), nullptr);
    EXPECT_EQ(told, 3);
}

TEST_F(TextBlock, FrameWidthMovesOnlyTheRightCornersAndTheBoxSizeIsItsSpan) {
    CZeile line;
    CTransformFrame frame;
    frame.P[0] = CFloatVect(10, 20);
    frame.P[1] = CFloatVect(50, 25);
    frame.P[2] = CFloatVect(55, 80);
    frame.P[3] = CFloatVect(12, 75);
    line.SetFrameFromCorners(frame);
    // Each right corner is placed from the left corner of its own side: 10 + 30.5 = 40.5 and 12 +
    // 30.5 = 42.5. The heights 25 and 80 stay.
    line.SetFrameWidth(30.5);
    line.GetFrame(frame, 0);
    EXPECT_EQ(frame.P[0], CFloatVect(10, 20));
    EXPECT_EQ(frame.P[1], CFloatVect(40.5F, 25));
    EXPECT_EQ(frame.P[2], CFloatVect(42.5F, 80));
    EXPECT_EQ(frame.P[3], CFloatVect(12, 75));
    line.SetBox(CFloatVect(-5, 2), CFloatVect(20, 12));
    // The span is taken per axis: 20 - (-5) = 25 and 12 - 2 = 10.
    EXPECT_EQ(line.GetBoxSize(), CFloatVect(25, 10));
}

}  // namespace
