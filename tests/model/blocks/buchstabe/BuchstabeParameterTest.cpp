// The lettering values of a letter: setters that ask, refuse and rebuild,
// the connection mode, the text parameter record and the font's glyph.

#include "BuchstabeHilfen.h"
#include "model/blocks/buchstabe/LagenBuchstabe.h"
#include "model/blocks/buchstabe/TextParameter.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"

namespace {

using buchstabe_test::Antwort;
using buchstabe_test::BuchstabeUmgebung;
using buchstabe_test::Kopf;
using buchstabe_test::SetzeGlyphe;
using buchstabe_test::SetzeHandarbeit;

// SetzeGlyphe writes the metrics straight into the fields, so UpdatePlacement has to follow before
// the offsets are right. The tests then start from an advance of 180, which is 600 glyph units at
// 30 %.
class BuchstabeParameter : public BuchstabeUmgebung {
protected:
    void SetUp() override {
        BuchstabeUmgebung::SetUp();
        SetzeGlyphe(letter);
        letter.UpdatePlacement();
    }
    CBuchstabe letter;
};

TEST_F(BuchstabeParameter, UnchangedValuesReturnZeroWithoutAskingOrRebuilding) {
    using Setter = int (CBuchstabe::*)(int);
    struct Fall {
        const char* name;
        Setter setter;
        int value;
    };
    // The values are the ones a letter starts with, so a changed starting value in the letter must
    // be changed here as well.
    const Fall faelle[] = {
        {"size", &CBuchstabe::SetGroesse, 300},
        {"width", &CBuchstabe::SetBreite, 100},
        {"slant", &CBuchstabe::SetKursiv, 0},
        {"rotation", &CBuchstabe::SetDrehwinkel, 0},
        {"stitch angle", &CBuchstabe::SetStichlage, 45},
        {"thickening", &CBuchstabe::SetVerdickung, 100},
        {"trim limit", &CBuchstabe::SetFadenschneidGrenze, 0},
        {"character spacing", &CBuchstabe::SetZeichenAbstand, 0},
        {"space width", &CBuchstabe::SetLeerzeichenBreite, 50},
        {"line spacing", &CBuchstabe::SetZeilenAbstand, 0},
        {"column spacing", &CBuchstabe::SetSpaltenAbstand, 100},
        {"layout mode", &CBuchstabe::SetLayoutMode, 1},
        {"connection mode", &CBuchstabe::SetConnectMode, 0},
        {"needle", &CBuchstabe::SetNeedle, 1},
        {"tie-off limit", &CBuchstabe::SetVerstickGrenze, 0},
    };
    // Edited stitches make the check sharp: a setter that went on in spite of the equal value
    // would have to ask or drop the object. The script is given no answers, and its list of seen
    // boxes must stay empty.
    SetzeHandarbeit(letter, 1);
    ui::ModalScript script;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ((letter.*f.setter)(f.value), 0);
        EXPECT_EQ(letter.GetDataList()->GetCount(), 1);
    }
    EXPECT_TRUE(script.Seen().empty());
}

TEST_F(BuchstabeParameter, ConfirmingSettersAskRefuseAndRebuild) {
    using Setter = int (CBuchstabe::*)(int);
    using Getter = int (CBuchstabe::*)() const;
    struct Fall {
        const char* name;
        Setter setter;
        Getter getter;
        int value;
    };
    // The values must differ from the starting ones, or the setter returns 0 before it asks.
    // Stitch density and division appear here but not among the unchanged values above.
    const Fall faelle[] = {
        {"size", &CBuchstabe::SetGroesse, &CBuchstabe::GetGroesse, 400},
        {"width", &CBuchstabe::SetBreite, &CBuchstabe::GetBreite, 80},
        {"slant", &CBuchstabe::SetKursiv, &CBuchstabe::GetKursiv, 12},
        {"rotation", &CBuchstabe::SetDrehwinkel, &CBuchstabe::GetDrehwinkel, -30},
        {"stitch angle", &CBuchstabe::SetStichlage, &CBuchstabe::GetStichlage, 90},
        {"trim limit", &CBuchstabe::SetFadenschneidGrenze, &CBuchstabe::GetTrimLimit, 3},
        {"stitch density", &CBuchstabe::SetStichdichte, &CBuchstabe::GetStichdichte, 55},
        {"division", &CBuchstabe::SetTeilung, &CBuchstabe::GetTeilung, 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CBuchstabe l;
        SetzeGlyphe(l);
        SetzeHandarbeit(l, 1);
        const int before = (l.*f.getter)();
        {
            // No keeps the stitches, and the next change is refused at once.
            ui::ModalScript script;
            script.Then(Antwort(IDNO, "Stiche wurden"));
            EXPECT_EQ((l.*f.setter)(f.value), 0);
            EXPECT_EQ((l.*f.getter)(), before);
            // The answer No moves the letter from the edited state 1 to the keep state 2. In that
            // state the second call returns 0 without a box, so the script has still seen one.
            EXPECT_EQ(l.GetStitchEditState(nullptr), 2);
            EXPECT_EQ((l.*f.setter)(f.value), 0);
            EXPECT_EQ(script.Seen().size(), 1u);
            EXPECT_EQ(l.GetDataList()->GetCount(), 1);
        }
        // Yes overwrites: the value is stored and the letter rebuilt.
        l.SetStitchEditState(1);
        ui::ModalScript script;
        script.Then(Antwort(IDYES, "Stiche wurden"));
        EXPECT_EQ((l.*f.setter)(f.value), 1);
        EXPECT_EQ((l.*f.getter)(), f.value);
        // Rebuilding drops the calculated objects, the hand-edited stitches among them; the empty
        // list shows that the Yes really gave them up.
        EXPECT_TRUE(l.GetDataList()->IsEmpty());
        EXPECT_EQ(script.Seen().size(), 1u);
    }
}

TEST_F(BuchstabeParameter, SpaceWidthPlacesOnlyASpace) {
    // For the letter 'A' the new space width is stored, but its glyph box and advance stay as they
    // are.
    const float advance = letter.GetOffsetRight();
    EXPECT_EQ(letter.SetLeerzeichenBreite(80), 1);
    EXPECT_EQ(letter.GetLeerzeichenBreite(), 80);
    EXPECT_EQ(letter.m_GlyphMaxX, 600);
    EXPECT_EQ(letter.GetOffsetRight(), advance);

    CBuchstabe space;
    CSchrift font;
    // A font without a single glyph record still delivers character 32: a space has no stitches to
    // look up, and its box comes from the space width.
    ASSERT_EQ(font.LoadGlyph(32, space), 1);
    space.UpdatePlacement();
    EXPECT_EQ(space.SetLeerzeichenBreite(80), 1);
    EXPECT_EQ(space.m_GlyphMaxX, 80);
    // 80 glyph units at 300 %.
    EXPECT_FLOAT_EQ(space.GetOffsetRight(), 240.0F);
}

TEST_F(BuchstabeParameter, ConnectModeWithBit80OnlyClearsTheFlags) {
    letter.SetBlockCalculated(TRUE);
    letter.m_bLoaded = 1;
    letter.m_nConnectMode = 4;
    // Bit 0x80 asks for a rebuild without a new mode: the call reports a change and clears the
    // calculated and loaded flags, while mode 4 stays.
    EXPECT_EQ(letter.SetConnectMode(0x80), 1);
    EXPECT_EQ(letter.GetConnectMode(), 4);
    EXPECT_FALSE(letter.IsBlockCalculated());
    EXPECT_FALSE(letter.IsLoaded());

    // The flags are set again because the call before cleared them; otherwise the checks after
    // mode 6 would pass without proving anything.
    letter.SetBlockCalculated(TRUE);
    letter.m_bLoaded = 1;
    EXPECT_EQ(letter.SetConnectMode(6), 1);
    EXPECT_EQ(letter.GetConnectMode(), 6);
    EXPECT_FALSE(letter.IsBlockCalculated());
    EXPECT_FALSE(letter.IsLoaded());
}

TEST_F(BuchstabeParameter, LetterFlagsKeepTheBitsOutsideTheMask) {
    letter.m_nFontKind = kSchriftRFont;
    letter.m_nLetterFlags = 0x01;
    // The second argument is the mask of bits that may change: 0x01 with value 0x0E under mask
    // 0x0E gives 0x0F. The value 0x0F under the same mask then changes nothing and returns 0, and
    // value 0 under mask 0x01 clears bit 0, leaving 0x0E.
    EXPECT_EQ(letter.SetLetterFlags(0x0E, 0x0E), 1);
    EXPECT_EQ(letter.GetLetterFlags(), 0x0F);
    EXPECT_EQ(letter.SetLetterFlags(0x0F, 0x0E), 0);
    EXPECT_EQ(letter.SetLetterFlags(0x00, 0x01), 1);
    EXPECT_EQ(letter.GetLetterFlags(), 0x0E);
    EXPECT_EQ(letter.GetLetterFlagBits(), 0x0E);
    EXPECT_TRUE(letter.TestLetterFlags());
    EXPECT_EQ(letter.GetPartnerMode(), 0);  // bit 1: the letter is the second one itself
    // With 0x08 alone the letter asks for a partner but is not the second one itself. Being marked
    // as partner is the other way into the second role, so TestLetterFlags turns true with the
    // same flags.
    letter.m_nLetterFlags = 0x08;
    EXPECT_EQ(letter.GetPartnerMode(), 1);
    EXPECT_FALSE(letter.TestLetterFlags());
    letter.m_bPartner = 1;
    EXPECT_TRUE(letter.TestLetterFlags());
    EXPECT_FALSE(letter.IsPlainPartner());
}

// The two flags are independent: clearing the first leaves the second set. The letter has no
// objects here, so this covers the stored values; the functions they produce are covered by
// EndFlagsBecomeTrailingFunctionsOfACalculatedLetter.
TEST_F(BuchstabeParameter, EndFlagsAreStoredOnceAndAddedToTheEndFunctions) {
    EXPECT_EQ(letter.SetEndFlag0(true), 1);
    EXPECT_EQ(letter.SetEndFlag0(true), 0);
    EXPECT_EQ(letter.SetEndFlag1(true), 1);
    EXPECT_TRUE(letter.GetEndFlag0());
    EXPECT_TRUE(letter.GetEndFlag1());
    EXPECT_EQ(letter.SetEndFlag0(false), 1);
    EXPECT_FALSE(letter.GetEndFlag0());
    EXPECT_TRUE(letter.GetEndFlag1());
}

// ---- text parameter records ----

// A font of the kind with a glyph for 'A' (or an alphabet letter 'A').
std::unique_ptr<CSchrift> Schrift(WORD kind, const char* name) {
    auto font = std::make_unique<CSchrift>();
    font->m_sName = name;
    font->m_nArt = kind;
    font->m_Kopf = Kopf(100, 100, 1.0F, 1.0F, 0.0F);
    // The single stitch record is the whole glyph data, and the glyph's count of 1 covers it. A
    // larger count would make LoadGlyph refuse the glyph.
    font->m_GlyphDaten.Add(StichDaten(1, 1));
    SchriftGlyph glyph;
    glyph.code = 'A';
    glyph.count = 1;
    glyph.maxX = 600;
    glyph.maxY = 1000;
    glyph.top = 1000;
    font->m_Glyphen.push_back(glyph);
    // The alphabet letter repeats the box of the glyph, 600 by 1000, so the same helper serves
    // glyph kinds and alphabet kinds with equal metrics. The font owns it through the unique_ptr.
    auto alphabet = std::make_unique<CLagenBuchstabe>();
    alphabet->m_nCharCode = 'A';
    alphabet->m_BoxMax = CFloatVect(600, 1000);
    alphabet->m_fOben = 1000;
    font->m_Alphabet.push_back(std::move(alphabet));
    return font;
}

TEST_F(BuchstabeParameter, ApplyTextParamsSetsTheFlagsByTheFontKind) {
    struct Fall {
        const char* name;
        WORD kind;
        int flags;
    };
    const Fall faelle[] = {{"RFont", kSchriftRFont, 0x0F},
                           {"TFont", kSchriftTFont, 0x0B},
                           {"OFont", kSchriftOFont, 0x00},
                           {"VFont", kSchriftVFont, 0x01}};
    // The record offers bit 0x01 in flag A and 0x0E in flag B, and the font kind decides what the
    // letter takes: RFont takes all of it, TFont loses 0x04, VFont keeps just 0x01 and OFont
    // nothing.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto font = Schrift(f.kind, "F");
        CTextParameter params;
        params.SetDefaults();
        params.m_pSchrift = font.get();
        params.m_FlagA = BYTE(1);
        params.m_FlagB = BYTE(0x0E);
        params.m_nNadel1 = WORD(3);
        params.m_nNadel2 = WORD(7);
        params.m_Groesse = int16_t(150);
        params.m_Position = CFloatVect(100, 200);
        CBuchstabe l;
        EXPECT_EQ(l.ApplyTextParams(params, 'A', false), 1);
        EXPECT_EQ(l.GetLetterFlags(), f.flags);
        // Needle 2 of the record belongs to a letter in the second role, needle 1 to the others,
        // so the needle has to be chosen after the flags are set.
        EXPECT_EQ(l.GetNeedle(), l.TestLetterFlags() ? 7 : 3);
        EXPECT_EQ(l.GetGroesse(), 150);
        EXPECT_EQ(l.GetFontName(), CString("F"));
        EXPECT_EQ(l.GetCharCode(), 'A');
        // Placed with its spacing at the record's position.
        EXPECT_EQ(l.GetPlacementPointAlt(true), CFloatVect(100, 200));
    }
}

TEST_F(BuchstabeParameter, ApplyTextParamsWithoutGlyphKeepsThePreviousGlyph) {
    auto font = Schrift(kSchriftVFont, "F");
    CTextParameter params;
    params.SetDefaults();
    params.m_pSchrift = font.get();
    // Two records set the old glyph apart from the font's 'A', which has one. The failed 'Z' must
    // leave both, and SetFont, which reloads the letter's own character, must replace them with
    // the one.
    letter.m_StitchData.Add(StichDaten(5, 5));
    letter.m_StitchData.Add(StichDaten(6, 6));
    EXPECT_EQ(letter.ApplyTextParams(params, 'Z', false), 0);
    EXPECT_EQ(letter.GetCharCode(), 'A');
    EXPECT_EQ(letter.GetStitchData().GetSize(), 2);
    EXPECT_EQ(letter.SetFont(*font), 1);
    EXPECT_EQ(letter.GetStitchData().GetSize(), 1);
    auto leer = Schrift(kSchriftVFont, "Leer");
    // The font still has its alphabet letter 'A', but a VFont letter is loaded from the glyph
    // list. SetFont therefore fails, and the font name must not change before the glyph has been
    // found.
    leer->m_Glyphen.clear();
    EXPECT_EQ(letter.SetFont(*leer), 0);
    EXPECT_EQ(letter.GetFontName(), CString("F"));
}

TEST_F(BuchstabeParameter, WrittenBackValuesApplyToAnotherLetter) {
    auto font = Schrift(kSchriftVFont, "F");
    letter.m_sFontName = "F";
    letter.m_nGroesse = 420;
    letter.m_nKursiv = 7;
    letter.m_fScaleX = 1.5F;
    letter.m_nNeedle = 9;
    CTextParameter params;
    letter.WriteTextParams(params);
    // The letter knows its font by name, so the record needs a font object to load the 'A' from
    // before it can be applied to another letter.
    params.m_pSchrift = font.get();
    CBuchstabe other;
    EXPECT_EQ(other.ApplyTextParams(params, 'A', false), 1);
    EXPECT_EQ(other.GetGroesse(), 420);
    EXPECT_EQ(other.GetKursiv(), 7);
    EXPECT_EQ(other.GetScaleX(), 1.5F);
    EXPECT_EQ(other.GetNeedle(), 9);
}

TEST_F(BuchstabeParameter, DefinedFontScalesTheSpaceWidthBySpaceValues) {
    struct Fall {
        const char* name;
        WORD oldValue;
        WORD newValue;
        int width;
        short fontSlant;
        int slant;
    };
    // An old space value of 0 gives nothing to scale by: the width stays.
    const Fall faelle[] = {{"doubled", 50, 100, 120, 0, 60},
                           {"old value 0", 0, 100, 60, 0, 60},
                           {"unchanged", 70, 70, 60, 0, 60},
                           {"slant shifted and limited", 50, 50, 60, 30, 80}};
    // The space width follows the ratio of the new font's space value to the old one's: 60 x 100 /
    // 50 = 120. The new font's slant is added to the letter's, 60 + 30 = 90, and limited to 80.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto alt = Schrift(kSchriftVFont, "Alt");
        auto neu = Schrift(kSchriftVFont, "Neu");
        alt->m_nLeerzeichenWert = f.oldValue;
        neu->m_nLeerzeichenWert = f.newValue;
        neu->m_nKursiv = f.fontSlant;
        CBuchstabe l;
        SetzeGlyphe(l);
        l.m_sFontName = "Alt";
        l.m_nLeerzeichenBreite = 60;
        l.m_nKursiv = 60;
        CTextParameter params;
        params.m_pSchrift = neu.get();
        params.m_pVorherigeSchrift = alt.get();
        // Without this mark the record's font counts as not defined, and ApplyDefinedTextParams
        // would leave the letter's font alone.
        params.m_bSchriftDefiniert = true;
        EXPECT_EQ(l.ApplyDefinedTextParams(params), 1);
        EXPECT_EQ(l.GetFontName(), CString("Neu"));
        EXPECT_EQ(l.GetLeerzeichenBreite(), f.width);
        EXPECT_EQ(l.GetKursiv(), f.slant);
    }
}

TEST_F(BuchstabeParameter, DefinedValuesOnlyAreApplied) {
    // A fresh record has no defined values; assigning a field defines it. That is why SetDefaults
    // is not called here: size and slant have to stay undefined to show that they are left at 300
    // and 0.
    CTextParameter params;
    params.m_Breite = int16_t(70);
    params.m_ZeilenAbstand = int16_t(25);
    params.m_ConnectMode = BYTE(5);
    const float advance = letter.GetOffsetRight();
    EXPECT_EQ(letter.ApplyDefinedTextParams(params), 1);
    EXPECT_EQ(letter.GetBreite(), 70);
    EXPECT_EQ(letter.GetZeilenAbstand(), 25);
    EXPECT_EQ(letter.GetConnectMode(), 5);
    EXPECT_EQ(letter.GetGroesse(), 300);
    EXPECT_EQ(letter.GetKursiv(), 0);
    // The smaller advance shows that the placement was calculated again after the width went from
    // 100 to 70.
    EXPECT_LT(letter.GetOffsetRight(), advance);
    // Nothing defined: nothing changes.
    CTextParameter leer;
    EXPECT_EQ(letter.ApplyDefinedTextParams(leer), 0);
}

// ---- the font ----

TEST_F(BuchstabeParameter, FontChecksEveryGlyphRecordAgainstItsData) {
    struct Fall {
        const char* name;
        DWORD offset;
        DWORD count;
        int loaded;
    };
    const Fall faelle[] = {{"inside", 1, 2, 1},
                           {"up to the end", 0, 3, 1},
                           {"empty glyph", 3, 0, 1},
                           {"count beyond the data", 2, 2, 0},
                           {"offset beyond the data", 4, 0, 0},
                           {"offset and count overflow", 0xFFFFFFFF, 2, 0}};
    // The font holds three records, so offset plus count may reach 3 but not pass it: 1 + 2 fits,
    // 2 + 2 does not, and an empty glyph may stand at 3 but not at 4. In 32 bits 0xFFFFFFFF + 2
    // wraps round to 1, so a check on the plain sum would let that row through.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CSchrift font;
        for (int i = 0; i < 3; ++i) {
            // The record's index is its first value, so the check on w0 below proves that copying
            // began at the glyph's offset.
            font.m_GlyphDaten.Add(StichDaten(i, i));
        }
        SchriftGlyph glyph;
        glyph.code = 'x';
        glyph.offset = f.offset;
        glyph.count = f.count;
        font.m_Glyphen.push_back(glyph);
        CBuchstabe l;
        EXPECT_EQ(font.LoadGlyph('x', l), f.loaded);
        EXPECT_EQ(font.HasGlyph('x'), f.loaded == 1);
        if (f.loaded == 1) {
            ASSERT_EQ(l.GetStitchData().GetSize(), int(f.count));
            if (f.count > 0) {
                EXPECT_EQ(l.GetStitchData().GetAt(0).w0, WORD(f.offset));
            }
        } else {
            // A refused glyph leaves the letter untouched, its character code still 0.
            EXPECT_EQ(l.GetCharCode(), 0);
        }
    }
}

TEST_F(BuchstabeParameter, FontValuesComeFromTheHeaderBytesAndFloats) {
    struct Fall {
        const char* name;
        std::vector<BYTE> kopf;
        WORD a, b, ref2, ref4, ref1;
    };
    // Values that fit no WORD are limited: not-a-number and -3.0 become 0, and 1e9 becomes 65535.
    std::vector<BYTE> nan = Kopf(1, 2, std::nanf(""), 1e9F, -3.0F);
    // Kopf takes value B before value A, so 110, 90 is expected as a = 90, b = 110. The floats are
    // stored as hundredths, 0.95 as 95. The 346 bytes still cover both value bytes, which read 7,
    // while the reference heights fall back to 100, 100 and 0 as with no header.
    const Fall faelle[] = {
        {"all values", Kopf(110, 90, 0.95F, 0.8F, 0.7F), 90, 110, 95, 80, 70},
        {"no header", {}, 100, 100, 100, 100, 0},
        {"header ends inside the first float", std::vector<BYTE>(346, 7), 7, 7, 100, 100, 0},
        {"damaged floats", nan, 2, 1, 0, 65535, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CSchrift font;
        font.m_Kopf = f.kopf;
        CBuchstabe l;
        // The space is used because it loads from a font without glyphs and still takes over the
        // header values.
        ASSERT_EQ(font.LoadGlyph(32, l), 1);
        EXPECT_EQ(l.m_nFontValueA, f.a);
        EXPECT_EQ(l.m_nFontValueB, f.b);
        EXPECT_EQ(l.m_nRefHeight2, f.ref2);
        EXPECT_EQ(l.m_nRefHeight4, f.ref4);
        EXPECT_EQ(l.m_nRefHeight1, f.ref1);
    }
}

TEST_F(BuchstabeParameter, AlphabetLetterIsTakenOverRounded) {
    CLagenBuchstabe alphabet;
    alphabet.m_nCharCode = 'B';
    alphabet.m_Punkt[0] = CFloatVect(1, 2);
    alphabet.m_Punkt[1] = CFloatVect(3, 4);
    // The fractions test the rounding, where halves go away from zero: -10.5 becomes -11, 600.5
    // becomes 601, -2.5 becomes -3 and 12.5 becomes 13, while 0.4 falls to 0 and 999.6 rises to
    // 1000.
    alphabet.m_BoxMin = CFloatVect(-10.5, 0.4);
    alphabet.m_BoxMax = CFloatVect(600.5, 999.6);
    alphabet.m_fUnten = -2.5F;
    alphabet.m_fOben = 1000.2F;
    alphabet.m_fAbstandLinks = 12.5F;
    alphabet.m_fWert = 7.0F;
    alphabet.m_Konturen.AddTail(new CKonturMitLagen);
    CBuchstabe l;
    // The alphabet letter must have the letter's own character: 'B' offered to a 'C' is refused,
    // and so is a null pointer.
    l.m_nCharCode = 'C';
    EXPECT_EQ(l.SetAlphabetGlyph(&alphabet), 0);
    EXPECT_EQ(l.SetAlphabetGlyph(nullptr), 0);
    l.m_nCharCode = 'B';
    // Leftovers of an earlier glyph: the second contour list and the stitch record must be gone
    // after the takeover, and size mode 1 must become 3.
    l.m_pKonturen2 = new CListeKonturenMitLagen;
    l.m_StitchData.Add(StichDaten(1, 1));
    l.m_nSizeMode = 1;
    EXPECT_EQ(l.SetAlphabetGlyph(&alphabet), 1);
    EXPECT_EQ(l.m_GlyphMinX, -11);
    EXPECT_EQ(l.m_GlyphMinY, 0);
    EXPECT_EQ(l.m_GlyphMaxX, 601);
    EXPECT_EQ(l.m_GlyphMaxY, 1000);
    EXPECT_EQ(l.m_nGlyphBottom, -3);
    EXPECT_EQ(l.m_nGlyphTop, 1000);
    EXPECT_EQ(l.m_nBearingLeft, 13);
    EXPECT_EQ(l.m_nSizeMode, 3);
    EXPECT_EQ(l.m_AlphaPoint2, CFloatVect(3, 4));
    EXPECT_EQ(l.m_fAlphabetValue, 7.0F);
    EXPECT_TRUE(l.IsConnectionEnabled());
    EXPECT_EQ(l.GetStitchData().GetSize(), 0);
    ASSERT_NE(l.GetKonturen(), nullptr);
    EXPECT_EQ(l.GetKonturen()->GetCount(), 1);
    EXPECT_EQ(l.GetKonturen2(), nullptr);
    // The contour is copied and not shared, since the alphabet letter stays in its font and serves
    // other letters as well.
    EXPECT_NE(l.GetKonturen()->GetHead(), alphabet.m_Konturen.GetHead());
}

}  // namespace

namespace {

TEST_F(BuchstabeParameter, ThickeningBelongsToVFontsOrToThePullOfParameterKinds) {
    struct Fall {
        const char* name;
        WORD kind;
        bool vfontValue;
        int result;
    };
    const Fall faelle[] = {{"VFont", kSchriftVFont, true, 1},
                           {"PFont", kSchriftPFont, false, 1},
                           {"RFont", kSchriftRFont, false, 1},
                           {"OFont", kSchriftOFont, false, 0},
                           {"SFont", kSchriftSFont, false, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CBuchstabe l;
        SetzeGlyphe(l);
        l.m_nFontKind = f.kind;
        int value = 0;
        // A VFont letter has a thickening value of its own; PFont and RFont keep it as the pull of
        // their parameter set, read through GetPullThickening. OFont and SFont have neither, so
        // the setter returns 0 and both getters report nothing.
        EXPECT_EQ(l.GetVerdickung(value), f.vfontValue);
        EXPECT_EQ(l.SetVerdickung(140), f.result);
        if (f.vfontValue) {
            EXPECT_EQ(l.GetVerdickung(value) ? value : 0, 140);
        } else if (f.result == 1) {
            ASSERT_TRUE(l.GetPullThickening(value));
            EXPECT_EQ(value, 140);
            EXPECT_EQ(l.SetVerdickung(140), 0);
        } else {
            EXPECT_FALSE(l.GetPullThickening(value));
        }
    }
}

TEST_F(BuchstabeParameter, BorderFlagAndUnderlays) {
    struct Fall {
        WORD kind;
        BYTE flags;
        bool rand;
    };
    // The border follows flag bit 0x01 for a TFont letter. An OFont letter has none even with the
    // bit set, and a VFont letter has one even without it.
    for (const Fall& f : {Fall{kSchriftTFont, 1, true}, Fall{kSchriftTFont, 0, false},
                          Fall{kSchriftOFont, 1, false}, Fall{kSchriftVFont, 0, true}}) {
        letter.m_nFontKind = f.kind;
        letter.m_nLetterFlags = f.flags;
        EXPECT_EQ(letter.GetRandFlag(), f.rand);
    }
    // Underlay kind 0 is the starting point without underlay; the contour and zigzag switches then
    // add theirs, and a repeated call returns 0.
    letter.m_ParaSatz.SetUnterlegerArt(0);
    EXPECT_FALSE(letter.HasUnterleger());
    EXPECT_EQ(letter.SetKonturUnterleger(true), 1);
    EXPECT_EQ(letter.SetKonturUnterleger(true), 0);
    EXPECT_TRUE(letter.HasUnterleger());
    EXPECT_TRUE(letter.HasKonturUnterleger());
    EXPECT_EQ(letter.SetZickzackUnterleger(true), 1);
    EXPECT_TRUE(letter.HasZickzackUnterleger());
}

TEST_F(BuchstabeParameter, ReapplyTakesTheRecordsValuesAndRebuilds) {
    auto font = Schrift(kSchriftVFont, "F");
    CTextParameter params;
    params.SetDefaults();
    params.m_pSchrift = font.get();
    params.m_Groesse = int16_t(200);
    // For a space the record's word spacing becomes the width of the glyph box, so 90 appears in
    // m_GlyphMaxX.
    params.m_WortAbstand = int16_t(90);
    params.m_nNadel1 = WORD(4);
    CBuchstabe space;
    ASSERT_EQ(font->LoadGlyph(32, space), 1);
    EXPECT_EQ(space.ReapplyTextParams(params), 1);
    EXPECT_EQ(space.GetGroesse(), 200);
    EXPECT_EQ(space.m_GlyphMaxX, 90);
    EXPECT_EQ(space.GetNeedle(), 4);
    // 90 glyph units at 200 %.
    EXPECT_FLOAT_EQ(space.GetOffsetRight(), 180.0F);
}

}  // namespace

namespace {

TEST_F(BuchstabeParameter, EndFlagsBecomeTrailingFunctionsOfACalculatedLetter) {
    // The letter is calculated and its stitches are unedited, so the end flags act on the object
    // list at once and no message box comes up.
    SetzeHandarbeit(letter, 0);
    EXPECT_EQ(letter.SetEndFlag0(true), 1);
    EXPECT_TRUE(letter.HasTrailingStop());
    EXPECT_FALSE(letter.HasTrailingMark5());
    EXPECT_EQ(letter.SetEndFlag1(true), 1);
    EXPECT_TRUE(letter.HasTrailingMark5());
    // Any later end-function update keeps the letter's own ones.
    letter.UpdateEndFunctions(0);
    EXPECT_TRUE(letter.HasTrailingStop());
    EXPECT_EQ(letter.SetEndFlag0(false), 1);
    EXPECT_FALSE(letter.HasTrailingStop());
    EXPECT_TRUE(letter.HasTrailingMark5());
}

TEST_F(BuchstabeParameter, PairRoleSwitchesTheParameterSet) {
    letter.m_nFontKind = kSchriftRFont;
    letter.m_nLetterFlags = 0x04;
    CTextParameter params;
    params.m_ParaSatz1.SetBreite(11);
    params.m_ParaSatz2.SetBreite(22);
    params.m_ParaSatz1.SetAllDefined(FALSE);
    params.m_ParaSatz2.SetAllDefined(FALSE);
    // Bit 0x02 puts the letter in the second role, and its values then come from the second
    // parameter set, width 22. Going back to 0x04 takes the role away and brings in the first set,
    // width 11.
    params.m_FlagB = BYTE(0x06);
    EXPECT_EQ(letter.ApplyDefinedTextParams(params), 1);
    EXPECT_TRUE(letter.TestLetterFlags());
    EXPECT_EQ(letter.GetParaBreite(), 22);
    params.m_FlagB = BYTE(0x04);
    EXPECT_EQ(letter.ApplyDefinedTextParams(params), 1);
    EXPECT_FALSE(letter.TestLetterFlags());
    EXPECT_EQ(letter.GetParaBreite(), 11);
}

TEST_F(BuchstabeParameter, PartnerCloneAndNumberClearTheLoadedFlag) {
    letter.m_bLoaded = 1;
    std::unique_ptr<CBuchstabe> partner(letter.CloneAsPartner());
    EXPECT_TRUE(partner->IsPartner());
    EXPECT_FALSE(partner->IsLoaded());
    EXPECT_FALSE(letter.IsPartner());
    // Cloning marks the copy as partner but does not place it anywhere, so the letter finds no
    // partner yet. The caller owns the copy.
    EXPECT_EQ(letter.GetPartner(), nullptr);
    EXPECT_TRUE(letter.SetNumber(4));
    EXPECT_FALSE(letter.IsLoaded());
    letter.m_bLoaded = 1;
    // Setting the number it already has returns false and leaves the loaded flag alone; a new
    // number clears it.
    EXPECT_FALSE(letter.SetNumber(4));
    EXPECT_TRUE(letter.IsLoaded());
}

TEST_F(BuchstabeParameter, SecondGlyphPartIsCentredOverTheGlyph) {
    letter.m_pZusatzGlyph = new CZusatzGlyph;
    CZusatzGlyph& teil = *letter.m_pZusatzGlyph;
    teil.m_nMinX = 100;
    teil.m_nMaxX = 301;
    teil.m_nBottom = 50;
    teil.m_nTop = 250;
    teil.m_nSizeMode = 3;
    // The reference height of 80 leaves 20 % of the part's height of 200, that is 40, which
    // cancels 10 - 50 = -40. The odd sum 401 shows that the halving drops the remainder.
    letter.m_nRefHeight2 = 80;
    letter.m_nGlyphBottom = 10;
    letter.UpdatePlacement();
    // x: 600 / 2 - 401 / 2 = 300 - 200; y: 10 - 50 + 200 x 20 %.
    EXPECT_EQ(teil.m_nOffsetX, 100);
    EXPECT_EQ(teil.m_nOffsetY, 0);
    EXPECT_DOUBLE_EQ(letter.GetZusatzGlyphHeight(), 200.0);
    EXPECT_DOUBLE_EQ(letter.CalcZusatzGlyphScale().sy, 150.0);
}

TEST_F(BuchstabeParameter, WritingBackSwitchesTheRecordsFontToTheLettersKnownFont) {
    // The font registry is shared by the whole program, so it is emptied before the test and again
    // at its end to keep "Zweit" out of other tests.
    CSchrift::ResetFontRegistry();
    CSchrift::RegisterFont("Zweit", [](CSchrift& f) { f.m_nArt = kSchriftVFont; });
    struct Fall {
        const char* name;
        const char* letterFont;
        const char* recordFont;
        bool defined;
    } const faelle[] = {
        {"known other font", "Zweit", "Zweit", true},
        {"unknown font stays", "Fremd", "Erst", false},
        {"same font", "Erst", "Erst", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Made anew in each round, because writing back changes the font object the record points
        // to: with a known font it turns into "Zweit" itself, while the pointer stays.
        CSchrift font;
        font.m_sName = "Erst";
        letter.m_sFontName = f.letterFont;
        CTextParameter params;
        params.m_pSchrift = &font;
        letter.WriteTextParams(params);
        EXPECT_EQ(font.m_sName, CString(f.recordFont));
        EXPECT_EQ(params.m_bSchriftDefiniert, f.defined);
    }
    CSchrift::ResetFontRegistry();
}

// ---- partners and template designs ----

// A stitch-alphabet letter standing in the one line of a text, and in a
// stitch order of its own.
struct TextMitAlphabetBuchstabe {
    TextMitAlphabetBuchstabe() {
        letter = new CBuchstabe;
        SetzeGlyphe(*letter);
        letter->m_nFontKind = kSchriftRFont;
        letter->UpdatePlacement();
        line = new CZeile;
        line->GetChildren().AddTail(letter);
        text.GetChildren().AddTail(line);
        // The letter stands in the line, but its owner is the text, and a partner made later has
        // to get the same owner.
        letter->SetOwner(&text);
        folge.AddTail(letter);
    }
    // The stitch order merely refers to letters that stand in the text, so it is emptied before
    // the members are destroyed.
    ~TextMitAlphabetBuchstabe() { folge.RemoveAll(); }
    int Anzahl() const { return int(line->GetChildren().GetCount()); }
    CBaustein* Nach(CBaustein* block) const {
        POSITION pos = line->GetChildren().Find(block);
        // GetNextBaustein moves the position on to the following block, or to null after the last
        // one. The block passed in must stand in the line, as the position from Find is used
        // unchecked.
        line->GetChildren().GetNextBaustein(pos);
        return pos != nullptr ? line->GetChildren().GetBaustein(pos) : nullptr;
    }

    CTextBaustein text;
    CZeile* line = nullptr;
    CBuchstabe* letter = nullptr;
    CBausteinList folge;
};

// A template design (or not) whose stitch order is the given list.
class SchablonenDesign : public FakeDesign {
public:
    // The stitch order is held by reference, so the list must outlive the design.
    SchablonenDesign(const CBausteinList& folge, BOOL schablone)
        : FakeDesign(0, FALSE), m_folge(folge), m_schablone(schablone) {}
    const CObList* GetStichfolge() const override { return &m_folge; }
    BOOL IsSchablonenDokument() const override { return m_schablone; }
    BOOL SetAnfangsNadel(int needle) override {
        m_zustand.SetNadel(needle);
        return TRUE;
    }
    const CBausteinList& m_folge;
    BOOL m_schablone;
};

TEST_F(BuchstabeParameter, APairModeMakesTheMissingPartnerAfterTheLetter) {
    TextMitAlphabetBuchstabe t;
    CTextParameter params;
    params.m_ParaSatz2.SetAllDefined(FALSE);
    params.m_ParaSatz2.SetBreite(22);
    // The record names the stitch order the new partner is entered in; it lands there behind the
    // letter, as it does in the line.
    params.m_pListe = &t.folge;
    params.m_FlagB = BYTE(kBuchstabeZweitFuellung);
    EXPECT_EQ(t.letter->ApplyDefinedTextParams(params), 1);
    ASSERT_EQ(t.Anzahl(), 2);
    auto* partner = dynamic_cast<CBuchstabe*>(t.Nach(t.letter));
    ASSERT_NE(partner, nullptr);
    EXPECT_TRUE(partner->IsPartner());
    EXPECT_EQ(t.letter->GetPartner(), partner);
    EXPECT_EQ(partner->GetOwner(), &t.text);
    EXPECT_NE(partner->GetId(), t.letter->GetId());
    EXPECT_TRUE(partner->TestLetterFlags()) << "the partner takes the second role";
    EXPECT_EQ(partner->GetParaBreite(), 22);
    EXPECT_FALSE(t.letter->TestLetterFlags());
    ASSERT_EQ(t.folge.GetCount(), 2);
    EXPECT_EQ(t.folge.GetBaustein(t.folge.GetTailPosition()), partner);

    // The pair stands: the flags again, or another pair mode, make no
    // second partner; the one there takes the new flags.
    params.m_FlagB = BYTE(kBuchstabeZweitUmriss);
    EXPECT_EQ(t.letter->ApplyDefinedTextParams(params), 1);
    EXPECT_EQ(t.Anzahl(), 2);
    // The existing partner took the new pair bits, so changing the mode needs no new letter.
    EXPECT_EQ(partner->GetLetterFlagBits(), int(kBuchstabeZweitUmriss));
}

TEST_F(BuchstabeParameter, NoPartnerWithoutAPairModeOrALine) {
    struct Fall {
        const char* name;
        WORD art;
        BYTE flags;
    } const faelle[] = {
        {"glyph font letter", kSchriftVFont, BYTE(kBuchstabeZweitFuellung)},
        {"the letter takes the second role itself",
         kSchriftRFont, BYTE(kBuchstabeZweitRolle | kBuchstabeZweitFuellung)},
        {"no pair bits", kSchriftRFont, BYTE(0)},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TextMitAlphabetBuchstabe t;
        t.letter->m_nFontKind = fall.art;
        CTextParameter params;
        params.m_FlagB = fall.flags;
        t.letter->ApplyDefinedTextParams(params);
        EXPECT_EQ(t.Anzahl(), 1);
    }
    // A letter in no line has nowhere to put a partner.
    letter.m_nFontKind = kSchriftRFont;
    CTextParameter params;
    params.m_FlagB = BYTE(kBuchstabeZweitFuellung);
    // The values are still applied and reported as a change; just the partner is missing, and
    // MachePartner called directly returns null.
    EXPECT_EQ(letter.ApplyDefinedTextParams(params), 1);
    EXPECT_EQ(letter.MachePartner(params), nullptr);
}

TEST_F(BuchstabeParameter, TheFirstLetterOfATemplateDesignCarriesItsStartingNeedle) {
    struct Fall {
        const char* name;
        BOOL schablone;
        bool ersterBuchstabe;
        int startnadel;
    } const faelle[] = {
        {"first letter of a template design", TRUE, true, 7},
        {"a later letter", TRUE, false, 1},
        {"an ordinary design", FALSE, true, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TextMitAlphabetBuchstabe t;
        CBuchstabe davor;
        // Another letter at the head of the stitch order makes the tested one the second, although
        // it is still the first in its line. The stitch order decides.
        if (!fall.ersterBuchstabe) {
            t.folge.AddHead(&davor);
        }
        SchablonenDesign design(t.folge, fall.schablone);
        design.m_zustand.SetNadel(1);
        CTextParameter params;
        // ReapplyTextParams takes the record as a whole, so it is filled from the letter first and
        // then differs in the needle alone.
        t.letter->WriteTextParams(params);
        params.m_nNadel1 = WORD(7);
        params.m_pSchablonenDokument = &design;
        EXPECT_EQ(t.letter->ReapplyTextParams(params), 1);
        // The letter gets needle 7 in all three rows; what varies is whether the design's starting
        // needle follows.
        EXPECT_EQ(t.letter->GetNeedle(), 7);
        EXPECT_EQ(design.GetAnfangszustand().GetNadel(), fall.startnadel);

        // Only the needle defined: the same through the defined values.
        design.m_zustand.SetNadel(1);
        CTextParameter nadel;
        nadel.m_nNadel1 = WORD(4);
        nadel.m_pSchablonenDokument = &design;
        t.letter->ApplyDefinedTextParams(nadel);
        // In the first row the starting needle follows to 4; in the other two it stays at the 1
        // set just before.
        EXPECT_EQ(design.GetAnfangszustand().GetNadel(), fall.startnadel == 1 ? 1 : 4);
    }
}

}  // namespace
