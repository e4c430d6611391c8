// The alphabet editor's alphabet: filled from the stitch alphabet of a
// title in code order, its neighbours by code, and setters that answer
// whether they changed anything.

#include <memory>

#include <gtest/gtest.h>

#include "model/blocks/buchstabe/LagenAlphabet.h"
#include "model/blocks/buchstabe/Schrift.h"

namespace {

// Letters in the order given, which is not code order.
void LagenAlphabetUnsortiert(CSchrift& font) {
    // The double-byte bit is what IsDBCS must later report, and it is combined with an alphabet
    // kind.
    font.m_nArt = WORD(kSchriftTFont | kSchriftDoppelbyte);
    font.m_nGroesse = 250;
    // 0x4E00 lies in the middle of the input although it is the highest code, so simply keeping
    // the input order cannot pass.
    for (const WORD code : {WORD('c'), WORD('a'), WORD(0x4E00), WORD('b')}) {
        auto letter = std::make_unique<CLagenBuchstabe>();
        letter->m_nCharCode = code;
        font.m_Alphabet.push_back(std::move(letter));
    }
}

void LagenAlphabetGlyphen(CSchrift& font) {
    // This font registers properly and has a glyph, but its m_Alphabet stays empty. Loading an
    // alphabet from it has to fail for that reason and not because the title is unknown.
    font.m_nArt = kSchriftVFont;
    SchriftGlyph glyph;
    glyph.code = 'a';
    font.m_Glyphen.push_back(glyph);
}

class LagenAlphabetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration goes through static functions and outlives a test object, so TearDown must
        // remove both titles again.
        CSchrift::RegisterFont("Unsortiert", &LagenAlphabetUnsortiert);
        CSchrift::RegisterFont("Glyphen", &LagenAlphabetGlyphen);
    }
    void TearDown() override {
        CSchrift::UnregisterFont("Unsortiert");
        CSchrift::UnregisterFont("Glyphen");
    }
};

TEST_F(LagenAlphabetTest, FilledFromTheTitleInCodeOrderWithItsNeighbours) {
    CLagenAlphabet alphabet;
    // The title is registered as "Unsortiert"; the lower-case form shows that lookup ignores
    // letter case.
    ASSERT_TRUE(alphabet.LadeAusSchrift("unsortiert"));
    EXPECT_TRUE(alphabet.IsGeladen());
    EXPECT_TRUE(alphabet.IsDBCS());
    EXPECT_EQ(alphabet.GetSchriftgroesse(), 250);
    ASSERT_EQ(alphabet.GetAnzahl(), 4);
    const WORD erwartet[] = {'a', 'b', 'c', 0x4E00};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(alphabet.GetBuchstabeAt(i)->m_nCharCode, erwartet[i]) << i;
    }
    EXPECT_EQ(alphabet.GetBuchstabeAt(4), nullptr);
    EXPECT_EQ(alphabet.GetErsterCode(), WORD('a'));
    struct Fall {
        WORD code, vorher, nachher;
    };
    // Zero stands for no neighbour. The code asked for need not be in the alphabet: 'z' lies
    // between 'c' and 0x4E00 and gets both, '0' lies before the first letter, and 0xFFFF after the
    // last.
    const Fall faelle[] = {{'a', 0, 'b'}, {'b', 'a', 'c'}, {0x4E00, 'c', 0},
                           {'0', 0, 'a'}, {'z', 'c', 0x4E00}, {0xFFFF, 0x4E00, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        EXPECT_EQ(alphabet.GetVorherigerCode(f.code), f.vorher);
        EXPECT_EQ(alphabet.GetNaechsterCode(f.code), f.nachher);
    }
    EXPECT_EQ(alphabet.FindBuchstabe('z'), nullptr);
    ASSERT_NE(alphabet.FindBuchstabe('b'), nullptr);
}

TEST_F(LagenAlphabetTest, NoAlphabetUnderTheTitleLeavesItEmpty) {
    CLagenAlphabet alphabet;
    // The alphabet is filled first, so the checks below show that a failed load also drops the
    // earlier letters.
    ASSERT_TRUE(alphabet.LadeAusSchrift("Unsortiert"));
    for (const char* titel : {"Glyphen", "Fehlt", ""}) {
        SCOPED_TRACE(titel);
        EXPECT_FALSE(alphabet.LadeAusSchrift(titel));
        EXPECT_FALSE(alphabet.IsGeladen());
        EXPECT_EQ(alphabet.GetAnzahl(), 0);
        EXPECT_EQ(alphabet.GetErsterCode(), 0);
        EXPECT_EQ(alphabet.GetNaechsterCode(0), 0);
    }
}

TEST_F(LagenAlphabetTest, SettersAnswerWhetherTheyChangedAndALetterReplacesItsCode) {
    CLagenAlphabet alphabet;
    EXPECT_TRUE(alphabet.SetAbstandVor(15));
    EXPECT_FALSE(alphabet.SetAbstandVor(15));
    EXPECT_TRUE(alphabet.SetAbstandNach(-5));
    EXPECT_FALSE(alphabet.SetAbstandNach(-5));
    EXPECT_TRUE(alphabet.SetSchriftgroesse(400));
    EXPECT_FALSE(alphabet.SetSchriftgroesse(400));
    // A new alphabet already has a word spacing of 1.0, so setting that value changes nothing.
    EXPECT_FALSE(alphabet.SetWortabstand(1.0F));
    EXPECT_TRUE(alphabet.SetWortabstand(1.25F));
    EXPECT_FLOAT_EQ(alphabet.GetWortabstand(), 1.25F);
    EXPECT_TRUE(alphabet.SetDBCS(TRUE));
    // The flag is compared as a truth value: 2 means the same as the TRUE already set.
    EXPECT_FALSE(alphabet.SetDBCS(2));
    // Both letters have the code 'q' and differ only in m_fOben, so the remaining value tells
    // which one was kept: the later.
    for (const float wert : {1.0F, 2.0F}) {
        auto letter = std::make_unique<CLagenBuchstabe>();
        letter->m_nCharCode = 'q';
        letter->m_fOben = wert;
        alphabet.SetzeBuchstabe(std::move(letter));
    }
    ASSERT_EQ(alphabet.GetAnzahl(), 1);
    EXPECT_FLOAT_EQ(alphabet.FindBuchstabe('q')->m_fOben, 2.0F);
}

}  // namespace
