// The letter's record: word counts, golden bytes of the four letter kinds,
// older records, the scale words and the contour lists; text, kind and
// calculation of the block interface.

#include <cstring>

#include "BuchstabeHilfen.h"
#include "vaskort/ergebnis/KonturMitLagen.h"

namespace {

using buchstabe_test::BuchstabeUmgebung;
using buchstabe_test::Rohstiche;
using test_support::Bytes;
using test_support::F32;
using test_support::Join;
using test_support::Le16;
using test_support::Le32;
using test_support::Text;

// Words before the optional groups.
constexpr size_t kBasisBytes = 66 * 2;

// Splits a letter's stored record at known places so a test can compare one piece of it. The
// record runs: data block part, font name with a length byte, count word, 66 base words, optional
// groups, stitch data, contour lists. The helpers build on each other, so a wrong cut in
// Buchstabenteil shifts what Optional and Anzahl return.
class BuchstabeRecord : public BuchstabeUmgebung {
protected:
    // The data block's part of the letter's record, as the data block
    // writes it.
    Bytes DatenTeil(const CBuchstabe& letter) {
        // The letter's data block fields are copied into a plain data block, because serializing
        // the letter itself would write its own part too.
        CDatenBaustein basis;
        basis.CopyFrom(letter);
        // Storing leaves a letter calculated, so the copy is given the same state; otherwise its
        // bytes need not match the start of the letter's record.
        basis.SetBlockCalculated(TRUE);
        return Store(design, [&](CArchive& ar) { basis.Serialize(ar); });
    }
    // The letter is not const here because storing one that is not yet calculated calculates it
    // first and so changes it.
    Bytes Speichere(CBuchstabe& letter) {
        return Store(design, [&](CArchive& ar) { letter.Serialize(ar); });
    }
    size_t Lade(CBuchstabe& letter, const Bytes& bytes) {
        return Load(design, bytes, [&](CArchive& ar) { letter.Serialize(ar); });
    }
    // The letter's own part: from the font name on.
    Bytes Buchstabenteil(CBuchstabe& letter) {
        // The whole record is written before the prefix: writing may calculate the letter, and
        // DatenTeil must copy the state that results.
        const Bytes all = Speichere(letter);
        const Bytes prefix = DatenTeil(letter);
        // Guards the cut. If the data block's bytes differ from the start of the record,
        // everything sliced after them is meaningless. It is an EXPECT because gtest's ASSERT
        // macros need a function returning void.
        EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), all.begin()));
        return Bytes(all.begin() + std::ptrdiff_t(prefix.size()), all.end());
    }
    // The bytes after the 66 base words.
    Bytes Optional(CBuchstabe& letter) {
        const Bytes teil = Buchstabenteil(letter);
        // Length byte, name, count word and base words: for the font name "F" that is 1 + 1 + 2 +
        // 132 = 136 bytes to skip. The single length byte holds for short names like the ones used
        // here.
        const size_t kopf = 1 + size_t(letter.GetFontName().GetLength()) + 2 + kBasisBytes;
        return Bytes(teil.begin() + std::ptrdiff_t(kopf), teil.end());
    }
    // The count word after the font name.
    WORD Anzahl(CBuchstabe& letter) {
        const Bytes teil = Buchstabenteil(letter);
        const size_t at = 1 + size_t(letter.GetFontName().GetLength());
        // The low byte comes first, so 68 is stored as 0x44 0x00.
        return WORD(teil[at] | (teil[at + 1] << 8));
    }

    // Writing and reading back within one test go through this same design.
    FakeDesign design{1, FALSE};
};

// The caller owns the result and wraps it in a unique_ptr. The one-character font name keeps the
// name part at two bytes, and the calculated flag keeps storing from running a calculation that
// could alter the fields a test sets.
CBuchstabe* Buchstabe(WORD kind) {
    auto* letter = new CBuchstabe;
    letter->m_nFontKind = kind;
    letter->m_nCharCode = 'B';
    letter->m_sFontName = "F";
    letter->SetBlockCalculated(TRUE);
    return letter;
}

TEST_F(BuchstabeRecord, CountsTheWordsOfEachOptionalGroup) {
    struct Fall {
        const char* name;
        WORD kind;
        float shift;
        WORD layout;
        WORD count;
    };
    // A VFont letter has the 66 base words plus two scale words. An OFont adds its stitch layer
    // word. RFont adds 11 to TFont: one width word, eight for two more points, two for the
    // alphabet value. Do not derive the count from the tail's length: a TFont letter writes twelve
    // words after the base, yet its count word says 75.
    const Fall faelle[] = {
        {"VFont", kSchriftVFont, 0.0F, 1, 68},
        {"OFont", kSchriftOFont, 0.0F, 1, 69},
        {"TFont", kSchriftTFont, 0.0F, 1, 75},
        {"RFont", kSchriftRFont, 0.0F, 1, 86},
        {"RFont with shift in layout 4", kSchriftRFont, 2.5F, 4, 89},
        {"double-byte OFont", kSchriftOFont | kSchriftDoppelbyte, 0.0F, 1, 69},
        {"protected OFont counts as none", kSchriftOFont | kSchriftGeschuetzt, 0.0F, 1, 68},
        {"VFont with shift", kSchriftVFont, -1.0F, 1, 70},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::unique_ptr<CBuchstabe> letter(Buchstabe(fall.kind));
        // The path shift group depends on the value being nonzero, not positive: -1.0 adds two
        // words to a VFont letter, 68 becoming 70. With 2.5 in layout 4 an RFont letter gains
        // three, the third being the column spacing.
        letter->m_fPathShift = fall.shift;
        letter->m_nLayoutMode = fall.layout;
        EXPECT_EQ(Anzahl(*letter), fall.count);
    }
}

// A VFont letter with a distinct value in every field.
void FuelleVFont(CBuchstabe& letter) {
    letter.m_sFontName = "Block";
    letter.m_nNeedle = 3;
    // The fractions are deliberate: offsets are cut towards zero when written, so 12.7 becomes 12
    // and -3.9 becomes -3, not -4.
    letter.m_fOffsetLeft = 12.7F;
    letter.m_fOffsetRight = -3.9F;
    letter.m_fOffsetBaseline = 40.0F;
    letter.m_LetterRect = CRect(1, 2, 30, -4);
    letter.m_nFontValueA = 90;
    letter.m_nFontValueB = 110;
    letter.m_nRefHeight2 = 95;
    letter.m_nRefHeight4 = 80;
    letter.m_nRefHeight1 = 70;
    letter.m_nFontKind = kSchriftVFont;
    letter.m_nCharCode = 'A';
    letter.m_nGroesse = 300;
    letter.m_nBreite = 90;
    letter.m_nVerdickung = 120;
    letter.m_nZeichenAbstand = -5;
    letter.m_nLeerzeichenBreite = 50;
    letter.m_nZeilenAbstand = 10;
    letter.m_nKursiv = -12;
    letter.m_nDrehwinkel = 15;
    letter.m_ParaSatz.m_Stichdichte = int16_t(40);
    letter.m_ParaSatz.m_UnterlegerDichte = int16_t(25);
    letter.m_ParaSatz.SetKonturUnterleger(TRUE);
    letter.m_ParaSatz.SetZickzackUnterleger(FALSE);
    letter.m_nConnectMode = 3;
    letter.m_nLetterFlags = 1;
    letter.m_nLayoutMode = 1;
    // A negative value in a byte-sized field: it is stored as 0x00FE, so the upper byte of the
    // word stays zero instead of taking the sign.
    letter.m_ParaSatz.m_Teilung = int8_t(-2);
    // The two run values share one word, shortening in the high byte and maximum in the low: 20
    // and 30 give 0x141E.
    letter.m_ParaSatz.SetRunVerkuerzung(20);
    letter.m_ParaSatz.SetRunLaengeMinMax(30);
    letter.m_nVerstickGrenze = 5;
    letter.m_nEndFlags = 2;
    letter.m_GlyphMinX = -10;
    letter.m_GlyphMinY = -20;
    letter.m_GlyphMaxX = 500;
    letter.m_GlyphMaxY = 1000;
    letter.m_nGlyphBottom = 0;
    letter.m_nGlyphTop = 1000;
    letter.m_nSizeMode = 2;
    letter.m_nGlyphValue1 = 1;
    letter.m_nGlyphValue2 = 2;
    letter.m_nGlyphValue3 = 3;
    letter.m_nGlyphValue4 = 4;
    letter.m_nGlyphValue5 = 5;
    letter.m_nBearingLeft = 7;
    letter.m_nBearingRight = -8;
    // All four bytes differ, so a swapped byte or word order would show in the record.
    letter.m_nGlyphFlags = 0x12345678;
    letter.m_nExtraBelow = 3;
    letter.m_nExtraAbove = 4;
    letter.m_nFadenschneidGrenze = 50;
    letter.m_PathPointX = 6;
    letter.m_PathPointY = -7;
    letter.m_fPathDistance = 1.5F;
    letter.m_fPathAngle = 0.25F;
    // Frame coordinates are rounded, unlike the offsets, with halves going away from zero: 0.5
    // becomes 1, -0.5 becomes -1, 20.5 becomes 21 and -2.5 becomes -3, while 10.4 drops to 10.
    letter.m_LetterFrame.P[0] = CFloatVect(0.5, -0.5);
    letter.m_LetterFrame.P[1] = CFloatVect(10.4, 0);
    letter.m_LetterFrame.P[2] = CFloatVect(10, 20.5);
    letter.m_LetterFrame.P[3] = CFloatVect(-2.5, 20);
    letter.m_LetterFrame.R = CFloatVect(3, 4);
    letter.m_fScaleX = 1.0F;
    letter.m_fScaleY = 0.5F;
    letter.m_StitchData.Add(StichDaten(1, 2));
    letter.m_StitchData.Add(StichDaten(3, 4));
    // Marks the letter as finished so that storing writes the values above as they were set.
    letter.SetBlockCalculated(TRUE);
}

TEST_F(BuchstabeRecord, VFontLetterWritesItsGoldenRecordAndReadsItBack) {
    CBuchstabe letter;
    FuelleVFont(letter);
    // clang-format off
    const Bytes erwartet = Join({
        Bytes{5}, Text("Block"), Le16(68),
        Le16(3), Le16(12), Le16(0xFFFD), Le16(40),                  // needle, offsets
        Le16(1), Le16(2), Le16(30), Le16(0xFFFC),                   // letter rectangle
        Le16(90), Le16(110), Le16(95), Le16(80), Le16(70),          // font values
        Le16(5), Le16('A'), Le16(300), Le16(90), Le16(120), Le16(0xFFFB), Le16(50), Le16(10),
        Le16(0xFFF4), Le16(15),                                     // lettering values
        Le16(40), Le16(25),                                         // densities
        Le16(0x0132), Le16(1), Le16(0x00FE), Le16(0x141E),          // flags, layout, division, run
        Le16(5), Le16(2),                                           // tie-off limit, end flags
        Le16(0xFFF6), Le16(0xFFEC), Le16(500), Le16(1000),          // glyph box
        Le16(0), Le16(1000), Le16(2), Le16(1), Le16(2), Le16(3), Le16(4), Le16(5), Le16(7),
        Le16(0xFFF8),                                               // ranges and values
        Le32(0x12345678), Le16(3), Le16(4), Le16(50),               // glyph flags, extras, trim
        Le16(6), Le16(0xFFF9), F32(1.5F), F32(0.25F),               // path
        Le16(1), Le16(0xFFFF), Le16(10), Le16(0), Le16(10), Le16(21), Le16(0xFFFD), Le16(20),
        Le16(3), Le16(4),                                           // frame, rounded
        Le16(10000), Le16(5000),                                    // scale factors
        Le32(2), Le16(4), Le16(1), Le16(2), Le16(3), Le16(4),       // stitch data
    });
    // clang-format on
    EXPECT_EQ(Buchstabenteil(letter), erwartet);

    // Fractions are lost on the first write only. The loaded letter already holds the shortened
    // values, so storing it again has to give identical bytes.
    const Bytes bytes = Speichere(letter);
    CBuchstabe geladen;
    EXPECT_EQ(Lade(geladen, bytes), 0u);
    EXPECT_EQ(Speichere(geladen), bytes);
    EXPECT_TRUE(geladen.IsLoaded());
    EXPECT_EQ(geladen.GetOffsetLeft(), 12.0F);
    EXPECT_EQ(geladen.GetOffsetRight(), -3.0F);
    // The corner was set to -2.5 and comes back as the rounded -3, while the offsets above come
    // back cut.
    EXPECT_EQ(geladen.GetLetterFrame().P[3], CFloatVect(-3, 20));
    EXPECT_EQ(geladen.m_ParaSatz.GetRunMax(), 30);
    EXPECT_EQ(geladen.m_ParaSatz.GetRunVerkuerzung(), 20);
    EXPECT_TRUE(geladen.m_ParaSatz.HasKonturUnterleger());
    EXPECT_FALSE(geladen.m_ParaSatz.HasZickzackUnterleger());
    EXPECT_EQ(geladen.GetConnectMode(), 3);
    EXPECT_EQ(geladen.GetScaleY(), 0.5F);
    EXPECT_EQ(geladen.GetStitchData().GetSize(), 2);
}

TEST_F(BuchstabeRecord, RFontLetterWithPathShiftInLayoutModeFourWritesAllGroups) {
    // RFont together with a path shift and layout 4 is the combination that puts every optional
    // group except the OFont one into a single record.
    std::unique_ptr<CBuchstabe> letter(Buchstabe(kSchriftRFont));
    letter->m_fPathShift = 2.5F;
    letter->m_nLayoutMode = 4;
    letter->m_nStichlage = 30;
    // Each coordinate gets its own value because the points are not stored side by side: the shift
    // and the stitch layer lie between points 1 and 2, and the width between points 2 and 3.
    letter->m_AlphaPoint1 = CFloatVect(1, 2);
    letter->m_AlphaPoint2 = CFloatVect(3, 4);
    letter->m_AlphaPoint3 = CFloatVect(5, 6);
    letter->m_AlphaPoint4 = CFloatVect(7, 8);
    letter->m_fAlphabetValue = 6.5F;
    letter->m_ParaSatz.SetBreite(40);
    letter->m_nSpaltenAbstand = 120;
    letter->m_fScaleX = 2.0F;
    // An empty list still counts. It makes the leading list word 1 and adds a closing zero word
    // after the stitch data.
    letter->m_pKonturen = new CListeKonturenMitLagen;
    EXPECT_EQ(Anzahl(*letter), 89);
    EXPECT_EQ(Optional(*letter), Join({Le16(1), Le16(20000), Le16(10000), F32(1), F32(2), F32(2.5F),
                                       Le16(30), F32(3), F32(4), Le16(40), F32(5), F32(6), F32(7),
                                       F32(8), F32(6.5F), Le16(120), Le32(0), Le16(4), Le16(0)}));

    const Bytes bytes = Speichere(*letter);
    CBuchstabe geladen;
    EXPECT_EQ(Lade(geladen, bytes), 0u);
    EXPECT_EQ(Speichere(geladen), bytes);
    EXPECT_EQ(geladen.m_AlphaPoint4, CFloatVect(7, 8));
    EXPECT_EQ(geladen.m_fAlphabetValue, 6.5F);
    EXPECT_EQ(geladen.GetParaBreite(), 40);
    EXPECT_EQ(geladen.GetSpaltenAbstand(), 120);
    EXPECT_EQ(geladen.m_fPathShift, 2.5F);
    // The empty list must come back as an object, since a null pointer means that no list was
    // stored.
    ASSERT_NE(geladen.GetKonturen(), nullptr);
    EXPECT_EQ(geladen.GetKonturen2(), nullptr);
}

TEST_F(BuchstabeRecord, OFontAndAlphabetLettersWriteTheirGoldenTails) {
    // An OFont tail has no list word. It opens with the stitch layer, -45 as 0xFFD3, then both
    // scale words at 10000 for factor 1, and ends with the empty stitch data.
    std::unique_ptr<CBuchstabe> ofont(Buchstabe(kSchriftOFont));
    ofont->m_nStichlage = -45;
    EXPECT_EQ(Optional(*ofont), Join({Le16(0xFFD3), Le16(10000), Le16(10000), Le32(0), Le16(4)}));

    std::unique_ptr<CBuchstabe> alphabet(Buchstabe(kSchriftTFont));
    alphabet->m_nStichlage = 45;
    alphabet->m_AlphaPoint1 = CFloatVect(-1, 0.5);
    alphabet->m_AlphaPoint2 = CFloatVect(2, 3);
    // Two empty lists make the leading word 2 and put two zero words at the end, one for each
    // list.
    alphabet->m_pKonturen = new CListeKonturenMitLagen;
    alphabet->m_pKonturen2 = new CListeKonturenMitLagen;
    EXPECT_EQ(Optional(*alphabet),
              Join({Le16(2), Le16(10000), Le16(10000), F32(-1), F32(0.5F), Le16(45), F32(2), F32(3),
                    Le32(0), Le16(4), Le16(0), Le16(0)}));
    CBuchstabe geladen;
    Lade(geladen, Speichere(*alphabet));
    EXPECT_NE(geladen.GetKonturen(), nullptr);
    EXPECT_NE(geladen.GetKonturen2(), nullptr);
    EXPECT_EQ(geladen.m_AlphaPoint1, CFloatVect(-1, 0.5));
    // The RFont group's defaults: its points from the alphabet points.
    EXPECT_EQ(geladen.m_AlphaPoint3, CFloatVect(2, 3));
    // The pairing is crossed: point 3 takes point 2, and point 4 takes point 1.
    EXPECT_EQ(geladen.m_AlphaPoint4, CFloatVect(-1, 0.5));
}

TEST_F(BuchstabeRecord, OldRecordOfFortyNineWordsTakesTheDefaults) {
    CBuchstabe quelle;
    FuelleVFont(quelle);
    // Without stitches the data after the words has a fixed form of six bytes, which can be
    // appended by hand once the record has been cut.
    quelle.m_StitchData.RemoveAll();
    const Bytes voll = Speichere(quelle);
    // Position of the count word: after the data block part, the length byte and the five letters
    // of "Block".
    const size_t start = DatenTeil(quelle).size() + 1 + 5;
    // Keeps the count word and the first 49 words, 100 bytes in all. The 49th word is
    // m_nExtraAbove, so the trim limit, path values, frame and scale factors are cut off.
    Bytes alt(voll.begin(), voll.begin() + std::ptrdiff_t(start + 2 + 49 * 2));
    alt[start] = 49;
    alt[start + 1] = 0;
    // The stitch data follows the counted words directly, also in a short record, so it has to be
    // put back behind the cut.
    alt = Join({alt, Le32(0), Le16(4)});

    CBuchstabe geladen;
    // The target is filled with values that differ from the defaults. Only then can the checks
    // below tell a field that reading resets from one it leaves alone.
    CTransformFrame frame;
    frame.P[2] = CFloatVect(7, 7);
    geladen.m_LetterFrame = frame;
    geladen.m_PathPointX = 9;
    geladen.m_fPathAngle = 1.0F;
    geladen.m_nSpaltenAbstand = 7;
    EXPECT_EQ(Lade(geladen, alt), 0u);
    EXPECT_EQ(geladen.GetTrimLimit(), 127);
    EXPECT_EQ(geladen.m_PathPointX, 0);
    EXPECT_EQ(geladen.m_fPathAngle, 0.0F);
    EXPECT_EQ(geladen.m_fPathDistance, 0.0F);
    // The frame is the exception: a record too short to hold it leaves the letter's own frame in
    // place, while the path values go back to zero.
    EXPECT_EQ(geladen.GetLetterFrame(), frame);
    EXPECT_EQ(geladen.GetScaleX(), 1.0F);
    EXPECT_EQ(geladen.GetScaleY(), 1.0F);
    EXPECT_EQ(geladen.GetSpaltenAbstand(), 100);
    // This is the last word the short record still holds, so it proves that defaults start right
    // after it and not earlier.
    EXPECT_EQ(geladen.m_nExtraAbove, 4);
    EXPECT_EQ(geladen.GetGroesse(), 300);
}

TEST_F(BuchstabeRecord, ScaleFactorsAreWrittenInTenThousandthsWithinTheWord) {
    struct Fall {
        float factor;
        WORD word;
        float readBack;
    };
    // The factor times 10000 is held within 0 to 65535: 7.0 would give 70000 and stops at 65535,
    // read back as 6.5535, and -1.0 stops at 0. A factor of 0.00005 is about half a unit and ends
    // as 0.
    const Fall faelle[] = {{1.0F, 10000, 1.0F},
                           {0.5F, 5000, 0.5F},
                           {7.0F, 65535, 6.5535F},
                           {-1.0F, 0, 0.0F},
                           {0.00005F, 0, 0.0F}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.factor);
        // A VFont letter is used because its optional part begins with the scale words, so the
        // first two bytes of the tail are the X factor.
        std::unique_ptr<CBuchstabe> letter(Buchstabe(kSchriftVFont));
        letter->m_fScaleX = fall.factor;
        const Bytes tail = Optional(*letter);
        EXPECT_EQ(Bytes(tail.begin(), tail.begin() + 2), Le16(fall.word));
        CBuchstabe geladen;
        Lade(geladen, Speichere(*letter));
        EXPECT_FLOAT_EQ(geladen.GetScaleX(), fall.readBack);
    }
}

TEST_F(BuchstabeRecord, ContourListWordCountsTheListsAndReadsThatMany) {
    struct Fall {
        const char* name;
        WORD stored;
        bool first;
        bool second;
    };
    // The word is patched in a record of an alphabet letter with both
    // lists; a damaged count above 2 stands for both.
    const Fall faelle[] = {{"none", 0, false, false},
                           {"first only", 1, true, false},
                           {"both", 2, true, true},
                           {"damaged 5 counts as both", 5, true, true}};
    std::unique_ptr<CBuchstabe> letter(Buchstabe(kSchriftTFont));
    letter->m_pKonturen = new CListeKonturenMitLagen;
    letter->m_pKonturen2 = new CListeKonturenMitLagen;
    const Bytes bytes = Speichere(*letter);
    // The list word is the first optional word of an alphabet letter: data block part, length
    // byte, the name "F", count word and 132 base bytes come before it.
    const size_t at = DatenTeil(*letter).size() + 1 + 1 + 2 + kBasisBytes;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Bytes patched = bytes;
        // Changing the low byte is enough, because the stored word is 2 and its high byte is
        // already zero.
        patched[at] = BYTE(fall.stored);
        // Drop the list records the patched word does not announce.
        const int lists = fall.stored > 2 ? 2 : fall.stored;
        // Empty lists take two bytes each and stand last in the record. A patched 0 removes four
        // bytes, 1 removes two, and 2 or 5 remove none.
        patched.resize(patched.size() - size_t(2 - lists) * 2);
        CBuchstabe geladen;
        EXPECT_EQ(Lade(geladen, patched), 0u);
        EXPECT_EQ(geladen.GetKonturen() != nullptr, fall.first);
        EXPECT_EQ(geladen.GetKonturen2() != nullptr, fall.second);
    }
    // A letter with only its first list writes 1.
    delete letter->m_pKonturen2;
    // The pointer is cleared with the delete, because storing decides from the pointers how many
    // lists to write.
    letter->m_pKonturen2 = nullptr;
    EXPECT_EQ(Optional(*letter)[0], 1);
}

TEST_F(BuchstabeRecord, ReadingReplacesTheListsOfTheLetter) {
    std::unique_ptr<CBuchstabe> vfont(Buchstabe(kSchriftVFont));
    const Bytes bytes = Speichere(*vfont);
    CBuchstabe geladen;
    // The VFont record carries no list, so this one can only disappear if reading clears the
    // letter's old lists before it takes the new state.
    geladen.m_pKonturen = new CListeKonturenMitLagen;
    EXPECT_EQ(Lade(geladen, bytes), 0u);
    EXPECT_EQ(geladen.GetKonturen(), nullptr);
}

TEST_F(BuchstabeRecord, StoringAnUncalculatedLetterCalculatesItFirst) {
    CBuchstabe letter;
    letter.GetDataList()->AddTail(Rohstiche(0));
    // Checks the starting point: if the letter counted as calculated already, the final check
    // would pass without storing having done anything.
    ASSERT_FALSE(letter.IsBlockCalculated());
    Speichere(letter);
    EXPECT_TRUE(letter.IsBlockCalculated());
}

TEST_F(BuchstabeRecord, TextKindAndCalculationOfTheBlockInterface) {
    struct Fall {
        WORD code;
        const char* text;
        short typ;
    };
    // A code above 0xFF becomes two characters, high byte first: 0x8140 gives 0x81, then 0x40.
    // Code 32 alone changes the type, to that of a space.
    for (const Fall& fall : {Fall{'A', "A", kTypBuchstabe}, Fall{0x8140, "\x81\x40", kTypBuchstabe},
                             Fall{32, " ", kTypLeerzeichen}}) {
        CBuchstabe letter;
        letter.m_nCharCode = fall.code;
        CString text;
        letter.GetText(text);
        EXPECT_EQ(std::string(text), std::string(fall.text));
        EXPECT_EQ(letter.GetTyp(), fall.typ);
    }

    // A calculated letter without a context does not calculate again.
    CBuchstabe letter;
    letter.GetDataList()->AddTail(Rohstiche(0));
    letter.SetBlockCalculated(TRUE);
    auto* stiche = static_cast<CStichObject*>(letter.GetDataList()->GetHead());
    // This extra point makes the stitch list recognisable. If it still has three points after
    // Calculate, the finished result was left as it stood.
    stiche->GetStiche().Add(CSFloatVect(9, 9, 0));
    EXPECT_FALSE(letter.Calculate(nullptr));
    EXPECT_EQ(stiche->GetStiche().GetSize(), 3);
}

TEST_F(BuchstabeRecord, KindPredicatesKeepTheProtectedBit) {
    struct Fall {
        WORD kind;
        bool vfont, ofont, alphabet, rfont, para, geschuetzt;
    };
    // Bit 0x40 changes none of the kind answers. Bit 0x20 hides the kind from the OFont, alphabet,
    // RFont and para predicates, so 11 | 0x20 is no OFont, but a VFont with that bit is still a
    // VFont. Kind 8 answers to the para predicate alone.
    const Fall faelle[] = {
        {5, true, false, false, false, false, false},
        {5 | 0x20, true, false, false, false, false, true},
        {11, false, true, false, false, false, false},
        {11 | 0x40, false, true, false, false, false, false},
        {11 | 0x20, false, false, false, false, false, true},
        {12, false, false, true, false, true, false},
        {13 | 0x40, false, false, true, true, true, false},
        {13 | 0x20, false, false, false, false, false, true},
        {8, false, false, false, false, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kind);
        CBuchstabe letter;
        letter.m_nFontKind = f.kind;
        EXPECT_EQ(letter.IsVFont(), f.vfont);
        EXPECT_EQ(letter.IsOFont(), f.ofont);
        EXPECT_EQ(letter.IsAlphabetKind(), f.alphabet);
        EXPECT_EQ(letter.IsRFont(), f.rfont);
        EXPECT_EQ(letter.IsParaFontKind(), f.para);
        EXPECT_EQ(letter.TestLetterBit5(), f.geschuetzt);
    }
}

TEST_F(BuchstabeRecord, CopyTakesEveryFieldButTheLoadedFlag) {
    CBuchstabe quelle;
    FuelleVFont(quelle);
    // The kind is changed after filling because a VFont record has no place for contour lists, and
    // the list set next should be part of the compared bytes.
    quelle.m_nFontKind = kSchriftTFont;
    quelle.m_pKonturen = new CListeKonturenMitLagen;
    quelle.m_pZusatzGlyph = new CZusatzGlyph;
    quelle.m_pZusatzGlyph->m_nTop = 9;
    const Bytes bytes = Speichere(quelle);
    CBuchstabe geladen;
    Lade(geladen, bytes);
    ASSERT_TRUE(geladen.IsLoaded());
    // The clone is taken from a letter that was read, the one state in which the loaded flag is
    // set and could wrongly be copied along.
    std::unique_ptr<CBaustein> kopie(geladen.Clone());
    auto* letter = dynamic_cast<CBuchstabe*>(kopie.get());
    ASSERT_NE(letter, nullptr);
    EXPECT_FALSE(letter->IsLoaded());
    EXPECT_EQ(Speichere(*letter), bytes);
    // The additional glyph is checked on a direct copy of the source, where it was set by hand,
    // and not by way of the record.
    CBuchstabe mitTeil;
    mitTeil.CopyFrom(quelle);
    ASSERT_NE(mitTeil.GetZusatzGlyph(), nullptr);
    // The copy needs its own object with equal content; sharing the pointer would let a change to
    // one letter show up in the other.
    EXPECT_NE(mitTeil.GetZusatzGlyph(), quelle.GetZusatzGlyph());
    EXPECT_EQ(mitTeil.GetZusatzGlyph()->m_nTop, 9);
    EXPECT_NE(mitTeil.GetKonturen(), quelle.GetKonturen());
}

}  // namespace

namespace {

TEST_F(BuchstabeRecord, LetterIsStoredAndReadByItsClassRecord) {
    std::unique_ptr<CBuchstabe> letter(Buchstabe(kSchriftOFont));
    letter->m_nStichlage = 12;
    // Writing through a CObject pointer makes the archive put a class record before the letter's
    // data, which the direct Serialize calls elsewhere leave out.
    const Bytes bytes =
        Store(design, [&](CArchive& ar) { ar << static_cast<CObject*>(letter.get()); });
    // Sixteen bytes: the tag 0xFFFF for a class not yet seen in the archive, schema 1, name length
    // 10 and the ten letters of the name.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 16),
              Join({Le16(0xFFFF), Le16(1), Le16(10), Text("CBuchstabe")}));
    CObject* read = nullptr;
    EXPECT_EQ(Load(design, bytes, [&](CArchive& ar) { ar >> read; }), 0u);
    // Ownership is taken before the ASSERT below, which returns at once on failure and would
    // otherwise leak the object.
    std::unique_ptr<CObject> owned(read);
    auto* geladen = dynamic_cast<CBuchstabe*>(read);
    ASSERT_NE(geladen, nullptr);
    EXPECT_EQ(geladen->GetStichlage(), 12);
    geladen->SetBlockCalculated(FALSE);
    EXPECT_FALSE(geladen->IsCalculated(nullptr));
}

}  // namespace
