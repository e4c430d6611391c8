// Text layout: lines stacked with their pitch, squeezed into field limits,
// texts along help lines between their ranges with fit and compression, the
// range rules of the handles, and invariants on random texts and curves.

#include <cmath>
#include <random>

#include "TextHilfen.h"
#include "model/blocks/text/TextController.h"

namespace {

using text_test::Buchstaben;
using text_test::Gerade;
using text_test::Kreis;
using text_test::Text;
using text_test::TextUmgebung;

// Texts are laid out in two ways here: ArrangeLetters stacks plain lines, and AttachToHelpline
// spreads a text over a range of path distances on a curve. The results are read back from the
// letters, the controller or the start, middle and end positions. The expected numbers rest on the
// test letter, which advances 180 at size 300, so "ABC" is 540 long. The range rules are tried on
// local variables passed to the Adjust methods, and what they allow depends on the selection set
// before. A last test checks general properties on random texts and curves.
class TextLayout : public TextUmgebung {};

// The least distance that start and end keep when one is dragged past the other. Taken from the
// class, so the expected values follow it.
constexpr float kLuecke = CTextBaustein::kMinAbstand;

// ---- plain texts -----------------------------------------------------------

TEST_F(TextLayout, LinesStackByThePitchOfTheirLetters) {
    auto text = Text({"AB", "", "C"});
    CZeile* first = text->GetFirstLine();
    CZeile* empty = text->GetNextLine(first);
    CZeile* third = text->GetNextLine(empty);
    // Size 300 at line spacing 0: 300 down per line; the empty line keeps
    // the pitch of the letter before it.
    EXPECT_FLOAT_EQ(empty->GetOrigin().y - first->GetOrigin().y, -300.0F);
    // The third line therefore stands 600 below the first: a line without letters still takes up a
    // full pitch.
    EXPECT_FLOAT_EQ(third->GetOrigin().y - empty->GetOrigin().y, -300.0F);
    // Letters stand side by side.
    const auto letters = Buchstaben(*text);
    // The glyph is 600 wide in a height of 1000, so at size 300 it advances 600 * 300 / 1000 =
    // 180.
    EXPECT_FLOAT_EQ(letters[1]->GetOrigin().x - letters[0]->GetOrigin().x, 180.0F);
}

TEST_F(TextLayout, ALargerLinePitchMovesTheFollowingLines) {
    auto text = Text({"A", "B"});
    for (CBuchstabe* letter : Buchstaben(*text)) {
        // Writing the field moves nothing by itself; the next ArrangeLetters reads it. The pitch
        // becomes 300 * 150 / 100 = 450.
        letter->m_nZeilenAbstand = 50;  // 150 % of the size
    }
    // The result tells whether anything moved: true now, false for the same call repeated on a
    // finished layout.
    EXPECT_TRUE(text->ArrangeLetters(nullptr, kAusrichtungLinks, nullptr, false));
    CZeile* first = text->GetFirstLine();
    EXPECT_FLOAT_EQ(text->GetNextLine(first)->GetOrigin().y - first->GetOrigin().y, -450.0F);
    // Arranged again nothing moves.
    EXPECT_FALSE(text->ArrangeLetters(nullptr, kAusrichtungLinks, nullptr, false));
}

// The alignment decides which point of the line sits at its origin. With a width of 540 the first
// letter starts at 0, at -540 / 2 = -270 or at -540.
TEST_F(TextLayout, AlignmentShiftsTheLineAgainstItsOrigin) {
    struct Fall {
        const char* name;
        int alignment;
        float firstX;
    };
    const Fall faelle[] = {
        {"left", kAusrichtungLinks, 0.0F},
        {"centred", kAusrichtungMitte, -270.0F},
        {"right", kAusrichtungRechts, -540.0F},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto text = Text({"ABC"});
        text->ArrangeLetters(nullptr, fall.alignment, nullptr, false);
        EXPECT_NEAR(Buchstaben(*text)[0]->GetOrigin().x, fall.firstX, 0.5);
        EXPECT_EQ(text->GetAlignment(), fall.alignment);
    }
}

// A text that fits keeps ratio 1, including one exactly as wide as the field. Once it is too wide
// it is brought to one unit less than the field: 539 gives 538 / 540, about 0.996. A field of 20
// would need about 0.04, and the floor of 0.2 stops it.
TEST_F(TextLayout, AFieldWidthSqueezesOnlyBeyondItsPlay) {
    // "ABC" is 540 wide.
    struct Fall {
        const char* name;
        int fieldWidth;
        float ratio;
    };
    const Fall faelle[] = {
        {"exactly the width", 540, 1.0F},
        {"ten more", 550, 1.0F},
        {"wider field never stretches", 900, 1.0F},
        {"one too wide", 539, 538.0F / 540.0F},
        {"far too wide stops at a fifth", 20, 0.2F},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto text = Text({"ABC"});
        text->SetFieldWidth(fall.fieldWidth);
        CTextController controller;
        text->ArrangeLetters(&controller, kAusrichtungLinks, nullptr, false);
        EXPECT_NEAR(controller.GetWidthRatio(), fall.ratio, 1e-5);
        // The ratio in the controller must also have arrived at the letters themselves.
        for (CBuchstabe* letter : Buchstaben(*text)) {
            EXPECT_NEAR(letter->GetScaleX(), fall.ratio, 1e-5);
        }
    }
}

// The two floors multiply. The height limit shrinks the letters to 0.2 in both directions, which
// leaves 540 * 0.2 = 108 of width. A field of 20 asks for less than a fifth of that, so the width
// step stops at 0.2 as well and the total is 0.04.
TEST_F(TextLayout, RatiosNeverFallBelowTheirFloors) {
    auto text = Text({"ABC"});
    text->SetFieldHeight(10);
    text->SetFieldWidth(20);
    CTextController controller;
    text->ArrangeLetters(&controller, kAusrichtungLinks, nullptr, false);
    EXPECT_NEAR(controller.GetHeightRatio(), 0.2F, 1e-6);
    EXPECT_NEAR(controller.GetWidthRatio(), 0.2F * 0.2F, 1e-6);
    // Without limits the letters come back to their full size.
    text->SetFieldHeight(0);
    text->SetFieldWidth(0);
    text->ArrangeLetters(&controller, kAusrichtungLinks, nullptr, false);
    EXPECT_EQ(controller.GetWidthRatio(), 1.0F);
    EXPECT_EQ(controller.GetHeightRatio(), 1.0F);
}

// ---- texts on help lines ---------------------------------------------------

TEST_F(TextLayout, ATextIsCentredAtItsMiddleWithItsNaturalLength) {
    // Declared before the text, so the line outlives the block attached to it.
    std::unique_ptr<CHelplineBaustein> line(Gerade(2000));
    auto text = Text({"ABC"});
    text->AttachToHelpline(line.get(), 0, 1, 1, 0, 1000);
    // The last argument of the attachment is the middle: 1000 - 270 = 730 and 1000 + 270 = 1270.
    EXPECT_NEAR(text->GetStartPos(), 730.0F, 0.01);
    EXPECT_NEAR(text->GetEndPos(), 1270.0F, 0.01);
    // A middle of "default" is half the line.
    auto other = Text({"A"});
    other->AttachToHelpline(line.get(), 0, 1, 1, 0, CTextBaustein::kMitteVorgabe);
    EXPECT_NEAR(other->GetMiddlePos(), 1000.0F, 0.01);
}

// Spacing mode fills a longer range by widening the gaps, and a single letter has none. The drag
// to 1800 is accepted, yet the end settles one advance of 180 behind the start, and the letter is
// not stretched instead.
TEST_F(TextLayout, OneLetterInSpacingModeKeepsItsLength) {
    std::unique_ptr<CHelplineBaustein> line(Gerade(2000));
    auto text = Text({"A"});
    text->AttachToHelpline(line.get(), kAnpassungAbstand, 1, 1, 0, 1000);
    // The selection comes before the drag, because it decides whether a handle moves one end or
    // the whole text.
    text->CycleSelection(kAuswahlDrehen);
    const float start = text->GetStartPos();
    ASSERT_EQ(text->SetEndPos(1800, false), 1);
    EXPECT_NEAR(text->GetEndPos(), start + 180.0F, 0.01);
    EXPECT_FLOAT_EQ(Buchstaben(*text)[0]->GetScaleX(), 1.0F);
}

TEST_F(TextLayout, AStretchedRangeWidensTheLetters) {
    std::unique_ptr<CHelplineBaustein> line(Gerade(2000));
    auto text = Text({"ABC"});
    text->AttachToHelpline(line.get(), kAnpassungBreite, 1, 1, 0, 1000);
    text->CycleSelection(kAuswahlDrehen);
    // The start lies at 730, so the end goes to 1810, still on the line of 2000. The range of 1080
    // is twice the natural 540, hence scale 2.
    ASSERT_EQ(text->SetEndPos(text->GetStartPos() + 1080.0F, false), 1);
    for (CBuchstabe* letter : Buchstaben(*text)) {
        EXPECT_NEAR(letter->GetScaleX(), 2.0F, 0.01);
    }
}

// A text of 540 on a line of 300 can have a scale of at most 300 / 540, about 0.56.
TEST_F(TextLayout, ATooLongTextIsClippedAndCompressedUntilTheLineGrows) {
    std::unique_ptr<CHelplineBaustein> line(Gerade(300));
    auto text = Text({"ABC"});
    text->AttachToHelpline(line.get(), 0, 1, 1, 0, 150);
    text->ArrangeLetters(nullptr, kAusrichtungMitte, nullptr, true);
    EXPECT_GE(text->GetStartPos(), 0.0F);
    EXPECT_LE(text->GetEndPos(), 300.0F);
    for (CBuchstabe* letter : Buchstaben(*text)) {
        EXPECT_LT(letter->GetScaleX(), 1.0F);
    }
    CSFloatVectArray longer;
    longer.Add(CSFloatVect(CFloatVect(0, 0), kArtGerade));
    longer.Add(CSFloatVect(CFloatVect(3000, 0), kArtGerade));
    line->SetPolyline(longer);
    text->ArrangeLetters(nullptr, kAusrichtungMitte, nullptr, true);
    for (CBuchstabe* letter : Buchstaben(*text)) {
        // On 3000 units the text fits again. The scale is derived from the natural width and not
        // from the compressed one, so it returns to 1.
        EXPECT_FLOAT_EQ(letter->GetScaleX(), 1.0F);
    }
}

// The position is kept relative to the curve, the length is not. Doubling the radius doubles the
// circumference and carries the middle from 2000 to 4000, while the text stays 540 long.
TEST_F(TextLayout, AScaledCircleKeepsTheNaturalLengthAtTheScaledMiddle) {
    std::unique_ptr<CHelplineBaustein> line(Kreis(1000));
    auto text = Text({"ABC"});
    text->AttachToHelpline(line.get(), 0, 1, 1, 0, 2000);
    line->SetRadius(2000);
    text->Relayout();
    EXPECT_NEAR(text->GetMiddlePos(), 4000.0F, 0.05);
    EXPECT_NEAR(text->GetEndPos() - text->GetStartPos(), 540.0F, 0.05);
    // The layout also renews its reference length to the new circumference, the base for scaling
    // the middle next time.
    EXPECT_NEAR(text->GetReferenceLength(), 2000.0 * 2 * CHelplineBaustein::kPi, 1.0);
}

// The distance 1200 stays the anchor and only its role changes. Centred it is the middle, left
// aligned the start with the end at 1560, and right aligned the end with the start at 840.
TEST_F(TextLayout, ChangingTheAlignmentCarriesThePosition) {
    std::unique_ptr<CHelplineBaustein> line(Gerade(3000));
    auto text = Text({"AB"});
    text->AttachToHelpline(line.get(), 0, 1, 1, 0, 1200);
    text->ArrangeLetters(nullptr, kAusrichtungMitte, nullptr, false);
    const float middle = text->GetMiddlePos();
    text->ArrangeLetters(nullptr, kAusrichtungLinks, nullptr, false);
    EXPECT_NEAR(text->GetStartPos(), middle, 0.01);
    EXPECT_NEAR(text->GetEndPos(), middle + 360.0F, 0.01);
    // Left to right: the start becomes the end.
    text->ArrangeLetters(nullptr, kAusrichtungRechts, nullptr, false);
    EXPECT_NEAR(text->GetEndPos(), middle, 0.01);
    EXPECT_NEAR(text->GetStartPos(), middle - 360.0F, 0.01);
}

TEST_F(TextLayout, AZeroLengthClosedHelplineLeavesTheLetters) {
    auto* line = new CHelplineBaustein;
    CSFloatVectArray points;
    for (int i = 0; i < 3; ++i) {
        // Three equal points marked as closed give a curve without length, on which no distance or
        // direction can be worked out.
        points.Add(CSFloatVect(CFloatVect(50, 50), WORD(kArtGerade | kArtGeschlossen)));
    }
    line->SetPolyline(points);
    auto text = Text({"AB"});
    std::vector<CFloatVect> before;
    for (CBuchstabe* letter : Buchstaben(*text)) {
        before.push_back(letter->GetOrigin());
    }
    text->AttachToHelpline(line, 0, 1, 1, 0, CTextBaustein::kMitteVorgabe);
    text->ArrangeLetters(nullptr, kAusrichtungMitte, nullptr, true);
    const auto letters = Buchstaben(*text);
    for (size_t i = 0; i < letters.size(); ++i) {
        // The plain arrangement from before the attachment must survive, and no path distance may
        // be entered.
        EXPECT_EQ(letters[i]->GetOrigin().x, before[i].x);
        EXPECT_EQ(letters[i]->m_fPathDistance, 0.0F);
    }
    delete line;
}

// ---- range rules -----------------------------------------------------------

TEST_F(TextLayout, RangeRulesOnAnOpenLine) {
    std::unique_ptr<CHelplineBaustein> line(Gerade(1000));
    auto text = Text({"A"});
    text->AttachToHelpline(line.get(), 0, 1, 1, 0, 500);
    struct Fall {
        const char* name;
        int selection;
        bool end;
        bool symmetric;
        float s;
        float a, b;          // before
        float expA, expB;    // after
    };
    const Fall faelle[] = {
        {"start past the end leaves a gap", 2, false, false, 700, 400, 600, 600 - kLuecke, 600},
        {"end before the start leaves a gap", 2, true, false, 100, 400, 600, 400, 400 + kLuecke},
        {"start beyond the line is clamped", 2, false, false, -50, 400, 600, 0, 600},
        {"size handles move the whole text", 1, false, false, 450, 400, 600, 450, 650},
        {"the whole text stops at the end", 1, false, false, 900, 400, 600, 800, 1000},
        {"symmetric start", 2, false, true, 350, 400, 600, 350, 650},
        {"symmetric end", 2, true, true, 700, 400, 600, 300, 700},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Set anew for each case, since the same block serves them all; the range itself lives in
        // the local variables.
        text->CycleSelection(fall.selection);
        float a = fall.a;
        float b = fall.b;
        float m = (a + b) / 2;
        if (fall.end) {
            text->AdjustEnd(fall.s, fall.symmetric, a, m, b);
        } else {
            text->AdjustStart(fall.s, fall.symmetric, a, m, b);
        }
        EXPECT_NEAR(a, fall.expA, 1e-3);
        EXPECT_NEAR(b, fall.expB, 1e-3);
        // Whatever the rule did to the ends, the middle has to be brought back between them.
        EXPECT_FLOAT_EQ(m, (a + b) / 2);
    }
}

// On a closed curve a drag is read as the shorter way round. Forward by 0.75 A counts as back by
// 0.25 A, and the end moves the other way by the same amount. With A about 6283 the start would be
// 1000 - 1571 = -571, so one full length is added to both ends. The start then lies between 0 and
// A, while the end may run past A.
TEST_F(TextLayout, SymmetricDragsOnAClosedCurveWrapIntoHalfTheLength) {
    std::unique_ptr<CHelplineBaustein> line(Kreis(1000));
    auto text = Text({"A"});
    text->AttachToHelpline(line.get(), 0, 1, 1, 0, 1000);
    text->CycleSelection(kAuswahlDrehen);
    const float A = float(2 * CHelplineBaustein::kPi * 1000);
    float a = 1000;
    float b = 1400;
    float m = 1200;
    // Three quarters forward is a quarter back.
    text->AdjustStart(a + 0.75F * A, true, a, m, b);
    EXPECT_NEAR(a, 1000 - 0.25F * A + A, 0.5);
    EXPECT_NEAR(b, 1400 + 0.25F * A + A, 0.5);
    EXPECT_GE(a, 0.0F);
    EXPECT_LE(a, A);
}

// The length of 200 is kept and the middle gives way: 950 would need 850 to 1050, so the range
// stops at 800 to 1000. The second call goes on from that result and stops at the other end of the
// line.
TEST_F(TextLayout, TheMiddleMovesTheWholeTextWithinTheLine) {
    std::unique_ptr<CHelplineBaustein> line(Gerade(1000));
    auto text = Text({"A"});
    text->AttachToHelpline(line.get(), 0, 1, 1, 0, 500);
    float a = 400;
    float b = 600;
    float m = 500;
    text->AdjustMiddle(950, a, m, b);
    EXPECT_FLOAT_EQ(a, 800);
    EXPECT_FLOAT_EQ(b, 1000);
    text->AdjustMiddle(-300, a, m, b);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(b, 200);
}

TEST_F(TextLayout, MovingOneLetterLeavesTheOthers) {
    std::unique_ptr<CHelplineBaustein> line(Gerade(3000));
    auto text = Text({"ABC"});
    text->AttachToHelpline(line.get(), 0, 1, 1, 0, 1000);
    const auto letters = Buchstaben(*text);
    // A letter's place on the line is the sum of its laid-out distance and its shift, so the sum
    // is compared and not one of the two.
    const float third = letters[2]->m_fPathDistance + letters[2]->m_fPathShift;
    const float second = letters[1]->m_fPathDistance + letters[1]->m_fPathShift;
    // The index counts from 0, so 1 is the "B". With false it moves alone.
    text->MoveLetterOnHelpline(nullptr, 1, second + 50, false);
    EXPECT_NEAR(letters[1]->m_fPathDistance + letters[1]->m_fPathShift, second + 50, 1e-3);
    EXPECT_NEAR(letters[2]->m_fPathDistance + letters[2]->m_fPathShift, third, 1e-3);
    // With true the following letters go along: "B" goes back by 50 and "C" moves by the same -50
    // from its untouched place.
    text->MoveLetterOnHelpline(nullptr, 1, second, true);
    EXPECT_NEAR(letters[2]->m_fPathDistance + letters[2]->m_fPathShift, third - 50, 1e-3);
}

// ---- invariants ------------------------------------------------------------

// A random open polyline of curved segments.
CHelplineBaustein* Zufallslinie(std::mt19937& rng) {
    std::uniform_real_distribution<float> step(300, 700);
    std::uniform_real_distribution<float> wobble(-300, 300);
    CSFloatVectArray points;
    float x = 0;
    for (int i = 0; i < 6; ++i) {
        points.Add(CSFloatVect(CFloatVect(x, wobble(rng)), kArtKurve));
        x += step(rng);
    }
    auto* line = new CHelplineBaustein;
    line->SetPolyline(points);
    return line;
}

TEST_F(TextLayout, LettersSitOnTheCurveInOrderAndLayoutIsStable) {
    // The fixed seed gives the same sequence of numbers in each run, so a failing round can be
    // repeated.
    std::mt19937 rng(73);
    std::uniform_int_distribution<int> length(1, 12);
    std::uniform_int_distribution<int> vertical(0, 2);
    std::uniform_real_distribution<double> distance(-3, 3);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // Circles come in every third round and backward texts in every second, so the twelve
        // rounds cover each pairing of curve and direction at least twice.
        const bool circle = round % 3 == 0;
        std::unique_ptr<CHelplineBaustein> line(circle ? Kreis(800) : Zufallslinie(rng));
        auto text = Text({std::string(size_t(length(rng)), 'A')});
        text->AttachToHelpline(line.get(), round % 2 == 0 ? 0 : kTextRueckwaerts, 1, 1, 0,
                               CTextBaustein::kMitteVorgabe);
        text->SetVerticalPosition(vertical(rng));
        text->SetCurveDistance(distance(rng));
        CSpline curve;
        // The curve is built from the line a second time as a measure independent of the text;
        // without it the checks below have no meaning.
        ASSERT_TRUE(line->BuildSpline(curve));
        double m = 300;
        // The expected offset of a letter from the curve: 0, half or all of the letter height by
        // vertical position, less ten times the curve distance. Position 1 with distance 2 gives
        // 150 - 20 = 130. The distance is read back from the block, so the value it really holds
        // is used.
        const double e =
            (text->GetVerticalPosition() == 1 ? m / 2 : text->GetVerticalPosition() == 2 ? m : 0) -
            [&] { double d = 0; text->GetCurveDistance(d); return d; }() * 10;
        const auto letters = Buchstaben(*text);
        double previous = -1e9;
        for (CBuchstabe* letter : letters) {
            const double q = letter->m_fPathDistance + letter->m_fPathShift;
            const double L = letter->GetAdvanceWidth() / 2.0;
            // The path distance q belongs to the middle of the letter, but the stored point is its
            // start. Half an advance along the letter's angle leads from one to the other.
            const CFloatVect start = letter->GetOrigin() +
                                     CFloatVect(letter->m_PathPointX, letter->m_PathPointY);
            const CFloatVect centre = start + CFloatVect(std::cos(letter->m_fPathAngle) * L,
                                                         std::sin(letter->m_fPathAngle) * L);
            const double off = (centre - curve.GetPointWrapped(q)).GetLength();
            // Measured as a plain length, so the side of the curve is not checked, only how far
            // off the letter is.
            EXPECT_NEAR(off, std::fabs(e), 2.5);
            // Multiplied by the direction, so that the value grows from letter to letter in
            // backward texts too. Strictly greater also rules out two letters in one place.
            const double along = text->GetDirection() * (q - text->GetStartPos());
            EXPECT_GT(along, previous);
            previous = along;
        }
        // Laying out again changes nothing.
        std::vector<std::array<float, 5>> first;
        for (CBuchstabe* letter : letters) {
            first.push_back({letter->m_fPathDistance, letter->m_fPathShift, letter->m_fPathAngle,
                             float(letter->m_PathPointX), float(letter->m_PathPointY)});
        }
        text->Relayout();
        for (size_t i = 0; i < letters.size(); ++i) {
            // Compared exactly: a second layout from unchanged input must not drift even by
            // rounding.
            EXPECT_EQ(letters[i]->m_fPathDistance, first[i][0]);
            EXPECT_EQ(letters[i]->m_fPathAngle, first[i][2]);
            EXPECT_EQ(letters[i]->m_PathPointX, first[i][3]);
            EXPECT_EQ(letters[i]->m_PathPointY, first[i][4]);
        }
        // Detaches the text while line and block both still exist; the next round builds new ones.
        text->AttachToHelpline(nullptr, 0, 1, 1, 0, 0);
    }
}

}  // namespace
