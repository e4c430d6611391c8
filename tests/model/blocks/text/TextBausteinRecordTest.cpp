// The stored forms of the text block and the text line: golden bytes of
// each version, older records read with their defaults, the link resolved
// after loading (old circle angles become lengths) and copies with and
// without serial ids.

#include "TextHilfen.h"

namespace {

using test_support::Bytes;
using test_support::F32;
using test_support::F64;
using test_support::Join;
using test_support::Le16;
using text_test::Gerade;
using text_test::Kreis;
using text_test::Text;
using text_test::TextDesign;
using text_test::TextUmgebung;

// Expected records are put together from the group's own bytes, a version word, the helpline link
// and whatever that version adds. The design supplies the format and the list in which a link is
// looked up.
class TextRecord : public TextUmgebung {
protected:
    // The group's part of the record, as the group writes it.
    Bytes Gruppenteil(CGruppe& block) {
        // The qualified call bypasses the virtual one, so just the group's share is written even
        // if the block is a text or a line.
        return Store(design, [&](CArchive& ar) { block.CGruppe::Serialize(ar); });
    }
    // The virtual call, which writes the full record of whatever block is passed.
    Bytes Speichere(CBaustein& block) {
        return Store(design, [&](CArchive& ar) { block.Serialize(ar); });
    }
    Bytes Liste(const CSFloatVectArray& points) {
        CSFloatVectArray copy;
        copy.Copy(points);
        return Store(design, [&](CArchive& ar) { copy.Serialize(ar); });
    }
    // Name, the four envelope values and both point lists.
    Bytes Huelle(const char* name, double sx, double sy, double angle, double slant,
                 const CSFloatVectArray& first, const CSFloatVectArray& second) {
        // The name is stored with one length byte before its characters, so an empty name is a
        // single 0.
        const std::string s(name);
        return Join({Bytes{BYTE(s.size())}, test_support::Text(s), F64(sx), F64(sy), F64(angle),
                     F64(slant), Liste(first), Liste(second)});
    }

    // Format 1, as opposed to the design with format 0 that the test without a format word uses.
    TextDesign design{1};
};

// Each point gets the same kind, 0x11, since the lists compare whole points and not just
// positions.
CSFloatVectArray Punkte(std::initializer_list<CFloatVect> points) {
    CSFloatVectArray out;
    for (const CFloatVect& p : points) {
        out.Add(CSFloatVect(p, 0x11));
    }
    return out;
}

// Without envelope, helpline and field width the version stays at 2, and link 0 closes the record.
TEST_F(TextRecord, APlainTextEndsAfterItsLinkWord) {
    auto text = Text({"AB"});
    const Bytes expected = Join({Gruppenteil(*text), Le16(2), Le16(0)});
    EXPECT_EQ(Speichere(*text), expected);
}

TEST_F(TextRecord, AnEnvelopeTextIsVersionThreeWithItsLists) {
    auto text = Text({"AB"});
    const CSFloatVectArray first = Punkte({{0, 0}, {100, 20}});
    const CSFloatVectArray second = Punkte({{0, 300}, {100, 320}, {200, 300}});
    // The two lists differ in length, 2 and 3 points, so swapping them would show in the bytes.
    text->SetEnvelopePoints(first, second);
    text->SetEnvelope("*", nullptr);
    const Bytes expected = Join({Gruppenteil(*text), Le16(3), Le16(0),
                                 Huelle("*", 100.0, 100.0, 0.0, 0.0, first, second)});
    EXPECT_EQ(Speichere(*text), expected);
}

TEST_F(TextRecord, AFieldWidthWithoutHelplineIsVersionFiveWithoutPositions) {
    auto text = Text({"AB"});
    // A field width alone raises the version to 5. The envelope is then written too, with an empty
    // name, 100 for both scales and two empty lists, because the width stands behind it.
    text->SetFieldWidth(1234);
    const CSFloatVectArray none;
    // With link 0 the record goes straight from the link to the envelope: positions, layout flags
    // and factors are left out.
    const Bytes expected = Join({Gruppenteil(*text), Le16(5), Le16(0),
                                 Huelle("", 100.0, 100.0, 0.0, 0.0, none, none), Le16(1234)});
    EXPECT_EQ(Speichere(*text), expected);
}

TEST_F(TextRecord, ATextOnAHelplineWritesItsIndexInTheDesignsList) {
    CBausteinList lines;
    CHelplineBaustein* other = Gerade(500);
    CHelplineBaustein* line = Gerade(2000);
    lines.AddTail(other);
    lines.AddTail(line);
    // The link is found through the design's list. The helpline is second there and the link
    // counts from 1, so 2 is written, and 0 is free to mean no helpline.
    design.liste = &lines;
    auto text = Text({"AB"});
    text->AttachToHelpline(line, 0x0A01, 1.0F, 1.0F, 0.0F, 1000.0F);
    text->SetCurveDistance(2.5);
    const CSFloatVectArray none;
    // After the link come three positions, the flags, three factors and the curve distance 2.5,
    // then the envelope and a field width of 0.
    const Bytes expected =
        Join({Gruppenteil(*text), Le16(5), Le16(2), F32(text->GetStartPos()),
              F32(text->GetMiddlePos()), F32(text->GetEndPos()), Le16(text->GetLayoutFlags()),
              F32(1.0F), F32(1.0F), F32(0.0F), F32(2.5F),
              Huelle("", 100.0, 100.0, 0.0, 0.0, none, none), Le16(0)});
    EXPECT_EQ(Speichere(*text), expected);
    EXPECT_EQ(text->GetHelplineLink(), 2);
    // The text goes before the helplines, since it is still attached to one of them.
    text.reset();
    lines.DeleteAll();
}

// A line adds nothing of its own but the version word.
TEST_F(TextRecord, ALineIsTheGroupAndVersionOne) {
    auto text = Text({"AB"});
    CZeile& line = *text->GetFirstLine();
    EXPECT_EQ(Speichere(line), Join({Gruppenteil(line), Le16(1)}));
}

TEST_F(TextRecord, ReadingWithoutFormatWordTakesVersionOne) {
    CTextBaustein source;
    // A design with format 0 writes the group without a format word.
    TextDesign alt{0};
    const Bytes group = Store(alt, [&](CArchive& ar) { source.CGruppe::Serialize(ar); });
    // The text block reads nothing after what the group reads.
    CGruppe plain;
    // The plain group sets the measure: the text must leave just as many bytes unread, or it has
    // read beyond the group.
    const size_t left = Load(alt, group, [&](CArchive& ar) { plain.Serialize(ar); });
    CTextBaustein text;
    // Set beforehand to see that such a record leaves the field width alone.
    text.SetFieldWidth(77);
    EXPECT_EQ(Load(alt, group, [&](CArchive& ar) { text.Serialize(ar); }), left);
    EXPECT_EQ(text.GetTyp(), kTypTextLeer);
    EXPECT_EQ(text.GetHelplineLink(), 0);
    float f = 0;
    float w = 0;
    float j = 0;
    // Without a helpline there are no fit factors to report.
    EXPECT_FALSE(text.GetFitFactors(f, w, j));
    int width = 0;
    EXPECT_TRUE(text.GetFieldWidth(width));  // not part of such a record
}

TEST_F(TextRecord, StoredFormsReadBackWhole) {
    CBausteinList lines;
    CHelplineBaustein* line = Gerade(2000);
    lines.AddTail(line);
    design.liste = &lines;
    auto text = Text({"AB", "C"});
    text->AttachToHelpline(line, 0x0100, 1.0F, 1.0F, 0.0F, 1000.0F);
    text->SetFieldWidth(900);
    const Bytes bytes = Speichere(*text);
    CTextBaustein copy;
    EXPECT_EQ(Load(design, bytes, [&](CArchive& ar) { copy.Serialize(ar); }), 0U);
    // Loading brings back just the link number; the pointer stays null until the list is passed to
    // RelinkHelpline.
    EXPECT_EQ(copy.GetHelpline(), nullptr);
    copy.RelinkHelpline(lines);
    EXPECT_EQ(copy.GetHelpline(), line);
    EXPECT_EQ(copy.GetStartPos(), text->GetStartPos());
    EXPECT_EQ(copy.GetEndPos(), text->GetEndPos());
    EXPECT_EQ(copy.GetLayoutFlags(), text->GetLayoutFlags());
    CString a;
    CString b;
    text->GetText(a);
    copy.GetText(b);
    EXPECT_EQ(a, b);
    // The byte comparison covers the fields that are not checked one by one above.
    EXPECT_EQ(Speichere(copy), bytes);
    text.reset();
    lines.DeleteAll();
}

// A version-4 record of a text on a circle: positions are angles.
TEST_F(TextRecord, OldCircleAnglesBecomeLengthsWhenRelinked) {
    struct Fall {
        const char* name;
        WORD flags;
        float start, middle, end;
        float expectStart, expectMiddle, expectEnd;  // in radians before the radius
        int vertical;
    };
    // A quarter turn in radians, the reference from which the old angles are measured.
    const float b = float(CHelplineBaustein::kHalbPi);
    // Forward, an angle of 1.0 becomes 1.5708 - 1.0 = 0.5708, or about 570.8 at radius 1000. For
    // 2.0 the difference is -0.4292, so a full turn is added and the length is about 5854. The
    // flag 0x0100 marks the backward case, which also ends with vertical position 2.
    const Fall faelle[] = {
        {"forward", 0x0000, 1.0F, 0.5F, 0.0F, b - 1.0F, b - 0.5F, b, 0},
        {"start past the reference wraps", 0x0000, 2.0F, 1.8F, 1.6F,
         b - 2.0F + float(CTextBaustein::kZweiPiFloat), b - 1.8F + float(CTextBaustein::kZweiPiFloat),
         b - 1.6F + float(CTextBaustein::kZweiPiFloat), 0},
        {"backward takes the far side", 0x0100, 0.0F, 0.5F, 1.0F, b, b - 0.5F, b - 1.0F, 2},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CBausteinList lines;
        lines.AddTail(Kreis(1000));
        CTextBaustein empty;
        const CSFloatVectArray none;
        // Version 4 differs from 5 in that no curve distance follows the three factors.
        const Bytes bytes = Join({Gruppenteil(empty), Le16(4), Le16(1), F32(fall.start),
                                  F32(fall.middle), F32(fall.end), Le16(fall.flags), F32(1.0F),
                                  F32(1.0F), F32(0.0F), Huelle("", 100, 100, 0, 0, none, none),
                                  Le16(0)});
        CTextBaustein text;
        EXPECT_EQ(Load(design, bytes, [&](CArchive& ar) { text.Serialize(ar); }), 0U);
        // The radius belongs to the helpline, which is not known while loading. The angles are
        // therefore kept as stored and marked with kTextWinkelAlt.
        EXPECT_EQ(text.GetLayoutFlags(), fall.flags | kTextWinkelAlt);
        EXPECT_EQ(text.GetStartPos(), fall.start);
        // Relinking turns the angles into lengths and removes the mark, so that a later relink
        // does not convert them again.
        text.RelinkHelpline(lines);
        EXPECT_EQ(text.GetLayoutFlags() & kTextWinkelAlt, 0);
        EXPECT_NEAR(text.GetStartPos(), fall.expectStart * 1000.0, 0.05);
        EXPECT_NEAR(text.GetMiddlePos(), fall.expectMiddle * 1000.0, 0.05);
        EXPECT_NEAR(text.GetEndPos(), fall.expectEnd * 1000.0, 0.05);
        EXPECT_EQ(text.GetVerticalPosition(), fall.vertical);
        // Detached before the circle is deleted, because the text lives on until the end of the
        // loop body.
        text.AttachToHelpline(nullptr, 0, 1, 1, 0, 0);
        lines.DeleteAll();
    }
}

TEST_F(TextRecord, ALinkOutsideTheListLaysTheTextStraight) {
    CBausteinList lines;
    lines.AddTail(Gerade(100));
    CTextBaustein empty;
    const CSFloatVectArray none;
    // The list holds one helpline, so 2 is the first number past its end and 500 lies far beyond
    // it.
    for (WORD link : {WORD(2), WORD(500)}) {
        SCOPED_TRACE(link);
        const Bytes bytes =
            Join({Gruppenteil(empty), Le16(5), Le16(link), F32(1), F32(2), F32(3), Le16(0),
                  F32(1), F32(1), F32(0), F32(0), Huelle("", 100, 100, 0, 0, none, none), Le16(0)});
        CTextBaustein text;
        Load(design, bytes, [&](CArchive& ar) { text.Serialize(ar); });
        text.RelinkHelpline(lines);
        EXPECT_EQ(text.GetHelpline(), nullptr);
        // The link is cleared along with the pointer, and the type falls back to that of a text
        // without a helpline.
        EXPECT_EQ(text.GetHelplineLink(), 0);
        EXPECT_EQ(text.GetTyp(), kTypTextLeer);
    }
    lines.DeleteAll();
}

TEST_F(TextRecord, ACopyWithIdsAndACopyOfItKeepTheLinkButNotThePointer) {
    CBausteinList lines;
    CHelplineBaustein* line = Gerade(2000);
    lines.AddTail(line);
    lines.SetParent(0);
    auto text = Text({"AB"});
    text->AttachToHelpline(line, 0, 1.0F, 1.0F, 0.0F, 700.0F);
    // A copy with the same id holds no pointer, since the helpline may be replaced before the copy
    // is used. The link number 1 is what leads it back.
    std::unique_ptr<CTextBaustein> undo(static_cast<CTextBaustein*>(text->CloneWithId()));
    EXPECT_EQ(undo->GetId(), text->GetId());
    EXPECT_EQ(undo->GetHelpline(), nullptr);
    EXPECT_EQ(undo->GetHelplineLink(), 1);
    // A copy of that copy (the commands copy their snapshots again) keeps
    // the link too.
    std::unique_ptr<CTextBaustein> again(static_cast<CTextBaustein*>(undo->CloneWithId()));
    EXPECT_EQ(again->GetHelplineLink(), 1);
    again->RelinkHelpline(lines);
    EXPECT_EQ(again->GetHelpline(), line);
    again.reset();
    // The first copy can still be relinked after the second was made from it and deleted.
    undo->RelinkHelpline(lines);
    EXPECT_EQ(undo->GetHelpline(), line);
    EXPECT_EQ(undo->GetMiddlePos(), text->GetMiddlePos());

    std::unique_ptr<CTextBaustein> plain(static_cast<CTextBaustein*>(text->Clone()));
    EXPECT_NE(plain->GetId(), text->GetId());
    // An ordinary copy gets a new id but keeps the pointer, so it needs no relinking.
    EXPECT_EQ(plain->GetHelpline(), line);
    EXPECT_EQ(Text({})->GetTyp(), kTypTextLeer);
    // Every copy's letters belong to it.
    for (CBuchstabe* letter : text_test::Buchstaben(*plain)) {
        EXPECT_EQ(letter->GetOwner(), plain.get());
    }
    // All texts go before DeleteAll, while the helpline they point to still exists.
    undo.reset();
    plain.reset();
    text.reset();
    lines.DeleteAll();
}

}  // namespace
