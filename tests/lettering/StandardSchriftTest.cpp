// The program's own font: its glyphs, its file, where it is installed and
// that a letter of it is stitched and drawn.

#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <string>

#include "../platform/ui/dialogs/DialogTestSupport.h"
#include "common/ProgramFolders.h"
#include "lettering/katalog/FontKatalog.h"
#include "lettering/standardschrift/StandardSchrift.h"
#include "model/DarstellungsKontext.h"
#include "model/StichObject.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/buchstabe/TextParameter.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/StringList.h"
#include "platform/gdi/DC.h"

namespace {

// A drawing pass over a design begins at its first block.
constexpr DWORD kPassAnfangFuerTest = 0;

// Each test gets its own folder and starts and ends with a reset font registry. The registry, the
// paths and the font list flag outlive a test object, so whatever a test sets there has to be
// undone in TearDown.
class StandardSchriftTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AddBuchstabeTexte();
        CSchrift::ResetFontRegistry();
        // The process id and the test's name keep runs side by side from sharing a folder. A
        // process id can come round again, so a folder left under the same name is removed first.
        m_ordner = std::filesystem::temp_directory_path() /
                   ("standardschrift_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_ordner);
        std::filesystem::create_directories(m_ordner);
    }
    void TearDown() override {
        // Undoes the SetPfad of the install test before the folder it points to is deleted.
        ResetPfade();
        CSchrift::ResetFontRegistry();
        SetFontListChanged(false);
        std::filesystem::remove_all(m_ordner);
        UiTest::TearDown();
    }
    CString Ordner() const { return CString(m_ordner.string().c_str()); }

    // A letter of the font at size 300, placed at the origin.
    static std::unique_ptr<CBuchstabe> Buchstabe(CSchrift& font, WORD code) {
        CTextParameter params;
        params.SetDefaults();
        params.m_pSchrift = &font;
        auto letter = std::make_unique<CBuchstabe>();
        // A result of 0 means the letter could not be built. It is handed on as null, which the
        // tests check before they use the letter.
        if (letter->ApplyTextParams(params, code, false) == 0) {
            return nullptr;
        }
        return letter;
    }
    static int Stiche(CBuchstabe& letter) {
        int n = 0;
        for (POSITION pos = letter.GetDataList()->GetHeadPosition(); pos != nullptr;) {
            // Objects of another class give null in the cast and add nothing; GetNext has moved
            // pos on by then, so the loop goes on.
            if (auto* o = dynamic_cast<CStichObject*>(letter.GetDataList()->GetNext(pos))) {
                n += o->GetStichAnzahl();
            }
        }
        return n;
    }

    std::filesystem::path m_ordner;
};

TEST_F(StandardSchriftTest, EveryLetterDigitAndUmlautHasAStitchedGlyph) {
    CSchrift font;
    BaueStandardSchrift(font);
    EXPECT_STREQ(static_cast<const char*>(font.m_sName), kStandardSchriftTitel);
    EXPECT_EQ(font.m_nArt, kSchriftVFont);
    std::string codes;
    for (int c = 'A'; c <= 'Z'; ++c) {
        codes += char(c);
        // Pairs each capital with its small letter: for 'C' the distance 2 from 'A' leads to 'c'.
        codes += char(c - 'A' + 'a');
    }
    // The escapes are the single-byte Latin-1 codes of the umlauts and the sharp s, so the loop
    // below takes one char for one glyph.
    codes += "0123456789.,!?-+:/'\xC4\xD6\xDC\xE4\xF6\xFC\xDF";
    for (char c : codes) {
        // Where char is signed, '\xC4' is -60 and would widen to 0xFFC4; going through unsigned
        // char keeps the code at 0xC4.
        const WORD code = WORD(static_cast<unsigned char>(c));
        SCOPED_TRACE(std::string(1, c));
        ASSERT_TRUE(font.HasGlyph(code));
        std::unique_ptr<CBuchstabe> letter = Buchstabe(font, code);
        ASSERT_NE(letter, nullptr);
        EXPECT_GT(Stiche(*letter), 10);
        CRect box;
        letter->GetBoundRect(box);
        box.NormalizeRect();
        // At size 300 the grid's seven rows stand 300 high: no glyph
        // reaches beyond them, a descender goes two rows below.
        EXPECT_LE(box.Height(), 300 + 1);
        EXPECT_GT(box.Width(), 0);
        // Five columns of the seven-row grid: 300 * 5 / 7 is 214 in whole numbers, and 1 more is
        // allowed for rounding, so 215 is the widest box.
        EXPECT_LE(box.Width(), 300 * 5 / 7 + 1);
    }
    EXPECT_FALSE(font.HasGlyph('#')) << "only what the grid has";
}

TEST_F(StandardSchriftTest, TheFileFormKeepsTheFontAsBuilt) {
    CSchrift font;
    BaueStandardSchrift(font);
    CSchrift wieder;
    const std::vector<BYTE> bytes = font.ToFontFileBytes();
    // Reading must succeed and writing again must give the same bytes, which also covers the
    // fields that are not compared one by one.
    ASSERT_TRUE(wieder.FromFontFileBytes(bytes.data(), bytes.size()));
    EXPECT_EQ(wieder.ToFontFileBytes(), bytes);
    EXPECT_EQ(wieder.m_Glyphen.size(), font.m_Glyphen.size());
}

TEST_F(StandardSchriftTest, OnlyAnExistingFolderWithoutFontsGetsTheFont) {
    EXPECT_FALSE(InstalliereStandardSchrift(CString()));
    // A missing folder is refused and must not be created on the way, as the next check shows.
    EXPECT_FALSE(InstalliereStandardSchrift(CString((m_ordner / "fehlt").string().c_str())));
    EXPECT_FALSE(std::filesystem::exists(m_ordner / "fehlt"));

    // Cleared first, so that the flag found set afterwards comes from the installation.
    SetFontListChanged(false);
    ASSERT_TRUE(InstalliereStandardSchrift(Ordner()));
    EXPECT_TRUE(IsFontListChanged());
    EXPECT_TRUE(std::filesystem::is_regular_file(m_ordner / "Blockschrift.VFont"));
    EXPECT_FALSE(InstalliereStandardSchrift(Ordner())) << "the folder has a font now";

    // The installed file is the font: listed and loaded by its title.
    SetPfad(kPfadSchriften, Ordner());
    CStringList liste;
    EXPECT_EQ(GetFontList(liste), 1);
    CSchrift font;
    ASSERT_EQ(font.Load(kStandardSchriftTitel), 1);
    CSchrift gebaut;
    BaueStandardSchrift(gebaut);
    EXPECT_EQ(font.ToFontFileBytes(), gebaut.ToFontFileBytes());

    const std::filesystem::path andere = m_ordner / "andere";
    std::filesystem::create_directories(andere);
    // A font file with another ending and a single character in it is enough for the folder to
    // count as having fonts. The temporary stream closes at the end of this statement, so the file
    // is complete before the call.
    std::ofstream(andere / "Eigene.TFont") << "x";
    EXPECT_FALSE(InstalliereStandardSchrift(CString(andere.string().c_str())));
}

TEST_F(StandardSchriftTest, ALetterDrawsItsStitches) {
    CSchrift font;
    BaueStandardSchrift(font);
    QDir().mkpath(QString(QUILLET_TEST_OUTPUT_DIR) + "/lettering");
    std::unique_ptr<CBuchstabe> letter = Buchstabe(font, 'H');
    ASSERT_NE(letter, nullptr);
    CRect box;
    letter->GetBoundRect(box);
    // The bounding box is relative to the letter's origin; adding the origin gives the place where
    // Draw puts it.
    box.OffsetRect(CPoint(int(letter->GetOrigin().x), int(letter->GetOrigin().y)));
    box.NormalizeRect();
    // Filled, as stitches, and both: the display kinds of the design view.
    for (DWORD anzeige : {DWORD(0x40), DWORD(0x80), DWORD(0xC0)}) {
        SCOPED_TRACE(anzeige);
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        // A deep copy, so drawing into image leaves the white reference as it is.
        const QImage leer = image.copy();
        CDC dc;
        dc.AttachImage(&image);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetViewportOrg(0, 0);
        dc.SetViewportExt(400, 400);
        dc.SetWindowExt(400, -400);
        // One unit is one pixel, with y upwards because of the negative window extent. After
        // NormalizeRect bottom is the largest y, so the letter's upper edge lands 50 pixels below
        // the image's top and its left edge 50 pixels in.
        dc.SetWindowOrg(box.left - 50, box.bottom + 50);
        CDarstellungsKontext kontext;
        // Both display bits are cleared before the wanted ones are set, so the context's defaults
        // don't mix into the case.
        kontext.m_dwFlags = (kontext.m_dwFlags & ~DWORD(0xC0)) | anzeige;
        letter->Draw(&dc, &kontext);
        EXPECT_NE(image, leer);
        image.save(QString(QUILLET_TEST_OUTPUT_DIR) + "/lettering/standardschrift_H_" +
                   QString::number(anzeige, 16) + ".png");
    }
}

TEST_F(StandardSchriftTest, AWordInOnePassDrawsEveryLetter) {
    CSchrift font;
    BaueStandardSchrift(font);
    std::vector<std::unique_ptr<CBuchstabe>> woerter;
    // Holds plain pointers to letters that woerter owns.
    CBausteinList liste;
    const std::string wort = "Hallo";
    for (size_t i = 0; i < wort.size(); ++i) {
        CTextParameter params;
        params.SetDefaults();
        params.m_pSchrift = &font;
        // Origins run from 0 to 1000 in steps of 250. With boxes at most 215 wide, neighbours stay
        // apart and one letter's pixels don't count for the next.
        params.m_Position = CFloatVect(float(i) * 250.0F, 0.0F);
        auto letter = std::make_unique<CBuchstabe>();
        ASSERT_EQ(letter->ApplyTextParams(params, WORD(wort[i]), false), 1);
        liste.AddTail(letter.get());
        woerter.push_back(std::move(letter));
    }
    for (DWORD anzeige : {DWORD(0x40), DWORD(0x80), DWORD(0x81)}) {
      // The pass begins with a different needle set in the context each time; the letters have to
      // show whichever it is.
      for (int start : {1, 0, 2}) {
        SCOPED_TRACE(anzeige);
        SCOPED_TRACE(start);
        QImage image(1300, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        CDC dc;
        dc.AttachImage(&image);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetViewportOrg(0, 0);
        dc.SetViewportExt(1300, 400);
        dc.SetWindowExt(1300, -400);
        // The left image edge is x = -50 and the top is y = 350, so the base line y = 0 falls on
        // pixel row 350.
        dc.SetWindowOrg(-50, 350);
        CDarstellungsKontext kontext;
        kontext.m_dwFlags = (kontext.m_dwFlags & ~DWORD(0xC1)) | anzeige | kPassAnfangFuerTest;
        kontext.m_Zustand.SetNadel(start);
        liste.Draw(&dc, &kontext);
        for (size_t i = 0; i < woerter.size(); ++i) {
            CRect box;
            woerter[i]->GetBoundRect(box);
            box.OffsetRect(CPoint(int(woerter[i]->GetOrigin().x), int(woerter[i]->GetOrigin().y)));
            box.NormalizeRect();
            CRect pixel = box;
            dc.LPtoDP(&pixel);
            // LPtoDP turns the y axis over and with it top and bottom, so without this the row
            // loop would not run at all.
            pixel.NormalizeRect();
            int farbig = 0;
            // The ranges are cut to the 1300 by 400 image, since pixel() must not be asked for a
            // point outside it.
            for (int y = std::max(0, int(pixel.top)); y < std::min(400, int(pixel.bottom)); ++y) {
                for (int x = std::max(0, int(pixel.left)); x < std::min(1300, int(pixel.right)); ++x) {
                    farbig += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
                }
            }
            EXPECT_GT(farbig, 100) << "letter " << i;
        }
        image.save(QString(QUILLET_TEST_OUTPUT_DIR) + "/lettering/standardschrift_wort_" +
                   QString::number(anzeige, 16) + "_" + QString::number(start) + ".png");
      }
    }
    // The letters leave the list before woerter deletes them.
    liste.RemoveAll();
}

}  // namespace
