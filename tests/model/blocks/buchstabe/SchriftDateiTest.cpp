// Glyph font files: the byte layout, loading by title from the font folder,
// writing back, and the refusal of every file that is cut short, too long
// or inconsistent.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BuchstabeHilfen.h"
#include "common/ProgramFolders.h"
#include "model/StichDaten.h"

namespace buchstabe_test {
namespace {

// A font of one glyph 'A' with one stitch record and a two-byte header.
void KleineSchrift(CSchrift& font) {
    // The values are picked for the byte layout: negative ones show the sign, and 0x0102 and
    // 0x01020304 show the byte order. Adding a header byte or a glyph here moves the offsets used
    // for the damaged files.
    font.m_nArt = kSchriftVFont;
    font.m_nKursiv = -3;
    font.m_nLeerzeichenWert = 50;
    font.m_nGroesse = 0x0102;
    font.m_Kopf = {0xAB, 0xCD};
    SchriftGlyph glyph;
    glyph.code = 'A';
    glyph.count = 1;
    glyph.minX = -1;
    glyph.maxX = 600;
    glyph.maxY = 1000;
    glyph.top = 1000;
    glyph.wert[4] = 7;
    glyph.flags = 0x01020304;
    font.m_Glyphen.push_back(glyph);
    // The negative second value appears in the file as FE 7F, that is 0x7FFE: the low 15 bits of
    // -2 with the top bit clear.
    font.m_GlyphDaten.Add(StichDaten(5, -2));
}

// Gives each test an empty font folder of its own and points the font path at it. Path and font
// registry are shared by the whole process, so both are reset on the way out.
class SchriftDateiTest : public BuchstabeUmgebung {
protected:
    void SetUp() override {
        BuchstabeUmgebung::SetUp();
        // Fonts registered earlier would take precedence over files of the same title, so the
        // registry starts out empty.
        CSchrift::ResetFontRegistry();
        // Process id and test name together keep test programs that run at the same time out of
        // each other's folders.
        m_ordner = std::filesystem::temp_directory_path() /
                   ("schriftdatei_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_ordner);
        std::filesystem::create_directories(m_ordner);
        SetPfad(kPfadSchriften, m_ordner.string().c_str());
    }
    void TearDown() override {
        ResetPfade();
        CSchrift::ResetFontRegistry();
        std::filesystem::remove_all(m_ordner);
        BuchstabeUmgebung::TearDown();
    }
    void Schreibe(const std::string& name, const std::vector<BYTE>& bytes) {
        // The stream is a temporary and closes at the end of the statement, so the bytes are in
        // the file before a test goes on to load it.
        std::ofstream(m_ordner / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::vector<BYTE> Lies(const std::string& name) {
        // If the file cannot be opened, the result is an empty vector, which then fails the
        // comparison with the expected bytes.
        std::ifstream in(m_ordner / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::vector<BYTE> KleineBytes() {
        CSchrift font;
        KleineSchrift(font);
        return font.ToFontFileBytes();
    }

    std::filesystem::path m_ordner;
};

TEST_F(SchriftDateiTest, TheFileFormHasItsByteLayout) {
    // The whole file has 74 bytes: 14 up to the header length, 6 for that length and the header, 4
    // for the glyph count, 42 for the glyph, 4 for the record count and 4 for the one record.
    const std::vector<BYTE> erwartet = {
        'Q', 'F', 'N', 'T', 1, 0,                  // signature, version
        5, 0, 0xFD, 0xFF, 50, 0, 0x02, 0x01,       // kind, slant, space value, size
        2, 0, 0, 0, 0xAB, 0xCD,                    // header
        1, 0, 0, 0,                                // one glyph:
        'A', 0, 0, 0, 0, 0, 1, 0, 0, 0,            // code, offset, count
        0xFF, 0xFF, 0, 0, 0x58, 0x02, 0xE8, 0x03,  // box
        0, 0, 0xE8, 0x03, 0, 0, 0, 0, 0, 0,        // bottom, top, size mode, bearings
        0, 0, 0, 0, 0, 0, 0, 0, 7, 0,              // five glyph values
        0x04, 0x03, 0x02, 0x01,                    // flags
        1, 0, 0, 0, 5, 0, 0xFE, 0x7F,              // one record
    };
    EXPECT_EQ(KleineBytes(), erwartet);
}

TEST_F(SchriftDateiTest, AFontFileLoadsByItsTitleInAnyLetterCase) {
    Schreibe("Klein.VFont", KleineBytes());
    EXPECT_TRUE(CSchrift::IsFontRegistered("kLEIN"));
    CSchrift font;
    ASSERT_EQ(font.Load("klein"), 1);
    // The font takes its name from the spelling of the file, not from the title that was asked
    // for.
    EXPECT_STREQ(static_cast<const char*>(font.m_sName), "Klein");
    EXPECT_EQ(font.m_nArt, kSchriftVFont);
    EXPECT_EQ(font.m_nKursiv, -3);
    EXPECT_EQ(font.m_nGroesse, 0x0102);
    ASSERT_EQ(font.m_GlyphDaten.GetSize(), 1);
    EXPECT_TRUE(font.m_GlyphDaten.GetAt(0) == StichDaten(5, -2));

    CBuchstabe letter;
    ASSERT_EQ(font.LoadGlyph('A', letter), 1);
    EXPECT_STREQ(static_cast<const char*>(letter.GetFontName()), "Klein");
    EXPECT_EQ(letter.m_GlyphMaxX, 600);
    EXPECT_EQ(letter.m_nGlyphValue5, 7);
    EXPECT_EQ(letter.m_StitchData.GetSize(), 1);
    EXPECT_EQ(font.LoadGlyph('B', letter), 0);
}

TEST_F(SchriftDateiTest, OnlyGlyphFontFilesOfTheFontFolderAreRead) {
    // The contents are valid each time, so a refusal can only come from the name or from the entry
    // being a folder.
    Schreibe("Alphabet.TFont", KleineBytes());
    Schreibe("Klein.VFont.bak", KleineBytes());
    std::filesystem::create_directories(m_ordner / "Ordner.VFont");
    CSchrift font;
    for (const char* titel : {"Alphabet", "Klein", "Ordner", "", "../Klein"}) {
        SCOPED_TRACE(titel);
        EXPECT_FALSE(CSchrift::IsFontRegistered(titel));
        EXPECT_EQ(font.Load(titel), 0);
    }
    // The folder and its files still exist; only the path setting is gone, and without it the
    // title must not be found.
    ResetPfade();
    Schreibe("Klein.PFont", KleineBytes());
    EXPECT_EQ(font.Load("Klein"), 0) << "no font folder, no files";
}

TEST_F(SchriftDateiTest, ARegisteredFontGoesBeforeTheFileOfItsTitle) {
    Schreibe("Klein.VFont", KleineBytes());
    // The builder sets a different kind from the file's, which shows where the loaded font came
    // from.
    CSchrift::RegisterFont("Klein", [](CSchrift& f) { f.m_nArt = kSchriftPFont; });
    CSchrift font;
    ASSERT_EQ(font.Load("Klein"), 1);
    EXPECT_EQ(font.m_nArt, kSchriftPFont);
    EXPECT_EQ(font.SaveFontFile(), FALSE) << "a built font has no file to go to";
    EXPECT_EQ(Lies("Klein.VFont"), KleineBytes());
}

TEST_F(SchriftDateiTest, SavingWritesAStoredGlyphBackIntoTheFile) {
    Schreibe("Klein.VFont", KleineBytes());
    CSchrift font;
    ASSERT_EQ(font.Load("Klein"), 1);
    CBuchstabe letter;
    SetzeGlyphe(letter);
    // The code is set after SetzeGlyphe so that the glyph is stored as 'B', a code the file does
    // not have yet.
    letter.m_nCharCode = 'B';
    CDatenArray daten;
    daten.Add(StichDaten(1, 1));
    daten.Add(StichDaten(2, 3));
    ASSERT_EQ(font.StoreGlyph(letter, daten), 1);
    ASSERT_EQ(font.SaveFontFile(), TRUE);
    EXPECT_EQ(Lies("Klein.VFont"), font.ToFontFileBytes());
    // Saving goes through a neighbouring file ending in .neu, which must not be left behind after
    // success.
    EXPECT_FALSE(std::filesystem::exists(m_ordner / "Klein.VFont.neu"));

    // A second font object reads the file again, so the new glyph cannot come from the memory of
    // the first.
    CSchrift wieder;
    ASSERT_EQ(wieder.Load("Klein"), 1);
    CBuchstabe b;
    ASSERT_EQ(wieder.LoadGlyph('B', b), 1);
    EXPECT_EQ(b.m_StitchData.GetSize(), 2);
}

TEST_F(SchriftDateiTest, AFailedSaveKeepsTheOldFile) {
    Schreibe("Klein.VFont", KleineBytes());
    CSchrift font;
    ASSERT_EQ(font.Load("Klein"), 1);
    // The temporary file's place is taken by a folder: the write fails.
    std::filesystem::create_directories(m_ordner / "Klein.VFont.neu");
    // Without a change in memory, old and new bytes would be equal and the comparison below could
    // not tell whether the file had been overwritten.
    font.m_nKursiv = 9;
    EXPECT_EQ(font.SaveFontFile(), FALSE);
    EXPECT_EQ(Lies("Klein.VFont"), KleineBytes());
}

// Puts a little-endian u32 at the offset.
void SetzeU32(std::vector<BYTE>& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + size_t(i)] = BYTE(v >> (8 * i));
    }
}

TEST_F(SchriftDateiTest, DamagedFilesAreRefusedAndLeaveTheFontEmpty) {
    // These offsets hold for KleineSchrift only. Six bytes of signature and version plus four
    // words give 14; length field and two header bytes lead to 20; glyph count and code lead to
    // 26; the record count follows the glyph at 66.
    constexpr size_t kKopfLaengeBei = 14;
    constexpr size_t kGlyphenBei = 20;
    constexpr size_t kOffsetBei = 26;
    constexpr size_t kRecordsBei = 66;
    // Several values are chosen to overflow 32-bit sums: offset 0xFFFFFFFF plus one record wraps
    // to 0, and 0x40000000 records of four bytes also come to 0. A bounds check calculated that
    // way would let them pass.
    struct Fall {
        const char* name;
        std::function<void(std::vector<BYTE>&)> aendern;
    } const faelle[] = {
        {"other signature", [](std::vector<BYTE>& b) { b[0] = 'X'; }},
        {"newer version", [](std::vector<BYTE>& b) { b[4] = 2; }},
        {"stitch alphabet kind", [](std::vector<BYTE>& b) { b[6] = kSchriftTFont; }},
        {"protected kind", [](std::vector<BYTE>& b) { b[6] = kSchriftVFont | kSchriftGeschuetzt; }},
        {"header longer than the file",
         [](std::vector<BYTE>& b) { SetzeU32(b, kKopfLaengeBei, 0xFFFFFFF0U); }},
        {"glyph count beyond the file",
         [](std::vector<BYTE>& b) { SetzeU32(b, kGlyphenBei, 0x10000000U); }},
        {"glyph outside the data", [](std::vector<BYTE>& b) { SetzeU32(b, kOffsetBei, 1); }},
        {"glyph offset wrapping around",
         [](std::vector<BYTE>& b) { SetzeU32(b, kOffsetBei, 0xFFFFFFFFU); }},
        {"record count beyond the file",
         [](std::vector<BYTE>& b) { SetzeU32(b, kRecordsBei, 0x40000000U); }},
        {"a byte after the end", [](std::vector<BYTE>& b) { b.push_back(0); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::vector<BYTE> bytes = KleineBytes();
        fall.aendern(bytes);
        CSchrift font;
        // The font is filled beforehand, so the empty glyphs, data and header afterwards are the
        // work of the refused load.
        KleineSchrift(font);
        EXPECT_FALSE(font.FromFontFileBytes(bytes.data(), bytes.size()));
        EXPECT_TRUE(font.m_Glyphen.empty());
        EXPECT_EQ(font.m_GlyphDaten.GetSize(), 0);
        EXPECT_TRUE(font.m_Kopf.empty());
    }
    const std::vector<BYTE> ganz = KleineBytes();
    // Tries every shorter length from 0 to 73 bytes, so a cut inside any field has to be noticed.
    for (size_t n = 0; n < ganz.size(); ++n) {
        CSchrift font;
        EXPECT_FALSE(font.FromFontFileBytes(ganz.data(), n)) << "cut after " << n << " bytes";
    }
    CSchrift font;
    // The counterpart to the loop: with the full length the same bytes are accepted.
    EXPECT_TRUE(font.FromFontFileBytes(ganz.data(), ganz.size()));
    Schreibe("Kaputt.VFont", std::vector<BYTE>(ganz.begin(), ganz.end() - 1));
    EXPECT_EQ(font.Load("Kaputt"), 0);
    // A refused file must not stay attached to the font as the place it was loaded from.
    EXPECT_TRUE(font.m_sDatei.IsEmpty());
}

}  // namespace
}  // namespace buchstabe_test
