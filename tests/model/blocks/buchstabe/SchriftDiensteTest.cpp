// Fonts by name: the in-memory registry, loading by title, the font kind
// answers and the slant a font suggests.
#include <gtest/gtest.h>

#include "BuchstabeHilfen.h"

namespace buchstabe_test {
namespace {

class SchriftDiensteTest : public ::testing::Test {
protected:
    void SetUp() override { CSchrift::ResetFontRegistry(); }
    void TearDown() override { CSchrift::ResetFontRegistry(); }
};

void Alphabet(CSchrift& font, WORD art) {
    font.m_nArt = art;
    font.m_Kopf = Kopf(1, 2, 1.0f, 1.0f, 1.0f);
    font.m_nKursiv = 12;
}

TEST_F(SchriftDiensteTest, LoadsOnlyRegisteredTitlesInAnyLetterCase) {
    CSchrift::RegisterFont("Block", [](CSchrift& f) { Alphabet(f, kSchriftTFont); });
    struct Fall {
        const char* name;
        const char* title;
        int result;
        const char* loadedName;
    } const faelle[] = {
        {"exact title", "Block", 1, "Block"},
        {"other letter case", "bLOCK", 1, "Block"},
        {"unknown title", "Script", 0, ""},
        {"empty title", "", 0, ""},
        {"path around the title", "fonts/Block", 0, ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CSchrift font;
        font.m_nKursiv = 40;  // left over from an earlier font
        font.m_Kopf.assign(10, 1);
        EXPECT_EQ(font.Load(fall.title), fall.result);
        EXPECT_STREQ(static_cast<const char*>(font.m_sName), fall.loadedName);
        if (fall.result == 0) {
            EXPECT_TRUE(font.m_Kopf.empty());
            EXPECT_EQ(font.GetStandardLage(), 0);
        }
    }
}

TEST_F(SchriftDiensteTest, UnregisterAndResetForgetFonts) {
    CSchrift::RegisterFont("A", [](CSchrift& f) { Alphabet(f, kSchriftTFont); });
    CSchrift::RegisterFont("B", [](CSchrift& f) { Alphabet(f, kSchriftRFont); });
    CSchrift::UnregisterFont("a");
    CSchrift font;
    EXPECT_EQ(font.Load("A"), 0);
    EXPECT_EQ(font.Load("B"), 1);
    CSchrift::ResetFontRegistry();
    EXPECT_FALSE(CSchrift::IsFontRegistered("B"));
    EXPECT_EQ(font.Load("B"), 0);
}

TEST_F(SchriftDiensteTest, RegisteringTwiceReplacesTheBuilderAndDirection) {
    CSchrift::RegisterFont(
        "A", [](CSchrift& f) { Alphabet(f, kSchriftTFont); }, true);
    CSchrift::RegisterFont(
        "A", [](CSchrift& f) { Alphabet(f, kSchriftRFont); }, false);
    CSchrift font;
    ASSERT_EQ(font.Load("A"), 1);
    EXPECT_EQ(font.m_nArt, kSchriftRFont);
    EXPECT_FALSE(font.IsRechtsNachLinksSchrift());
}

TEST_F(SchriftDiensteTest, KindAnswersFollowTheRegisteredFont) {
    struct Fall {
        const char* name;
        WORD art;
        bool rightToLeft;
        BOOL dbcs;
    } const faelle[] = {
        {"stitch alphabet", kSchriftTFont, false, FALSE},
        {"double-byte T alphabet", WORD(kSchriftTFont | kSchriftDoppelbyte), false, TRUE},
        {"double-byte R alphabet", WORD(kSchriftRFont | kSchriftDoppelbyte), false, TRUE},
        {"protected double-byte alphabet",
         WORD(kSchriftRFont | kSchriftDoppelbyte | kSchriftGeschuetzt), false, TRUE},
        {"glyph font with the double-byte bit", WORD(kSchriftVFont | kSchriftDoppelbyte), false,
         FALSE},
        {"right-to-left alphabet", kSchriftRFont, true, FALSE},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const WORD art = fall.art;
        CSchrift::RegisterFont(
            "F", [art](CSchrift& f) { Alphabet(f, art); }, fall.rightToLeft);
        CSchrift font;
        ASSERT_EQ(font.Load("F"), 1);
        EXPECT_EQ(font.IsDBCS(), fall.dbcs);
        EXPECT_EQ(font.IsRechtsNachLinksSchrift(), fall.rightToLeft);
        EXPECT_EQ(font.GetStandardLage(), 12);
    }
}

TEST_F(SchriftDiensteTest, SavingAFontTheProgramBuiltIsRefusedAndChangesNothing) {
    CSchrift::RegisterFont("A", [](CSchrift& f) { Alphabet(f, kSchriftTFont); });
    CSchrift font;
    ASSERT_EQ(font.Load("A"), 1);
    EXPECT_EQ(font.SaveFontFile(), FALSE);
    EXPECT_STREQ(static_cast<const char*>(font.m_sName), "A");
    EXPECT_EQ(font.m_Kopf.size(), size_t(CSchrift::kKopfLaenge));
}

TEST_F(SchriftDiensteTest, StandardSlantNeedsAHeader) {
    CSchrift font;
    font.m_nKursiv = 15;
    EXPECT_EQ(font.GetStandardLage(), 0);
    font.m_Kopf = Kopf(0, 0, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(font.GetStandardLage(), 15);
}

}  // namespace
}  // namespace buchstabe_test
