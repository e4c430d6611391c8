// The font preview: the sample laid out in the font's letters and drawn
// inside its 300 x 55 window; characters without a glyph and unknown fonts
// show nothing; hiding closes the window.

#include <QDir>
#include <QImage>

#include <utility>
#include <vector>

#include "../platform/ui/dialogs/DialogTestSupport.h"
#include "lettering/vorschau/SchriftVorschau.h"
#include "model/StichDaten.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/text/TextBaustein.h"

namespace {

class SchriftVorschauTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AddBuchstabeTexte();
        CSchrift::ResetFontRegistry();
        CSchrift::RegisterFont("Block", &Block);
    }
    void TearDown() override {
        CSchrift::ResetFontRegistry();
        UiTest::TearDown();
    }

    // A glyph font of satin columns in a box of 600 x 1000 glyph units: 'A'
    // a slanted column, 'B' a wide one. Letters show their satins filled
    // (not their stitches) in the filled display the preview draws in.
    static void Block(CSchrift& font) {
        font.m_nArt = kSchriftVFont;
        const auto befehl = [](int group, WORD flags, int code, int parameter) {
            StichDaten r;
            r.w0 = WORD(parameter & 0xFF);
            r.w1 = WORD(0x8000 | flags | (group << 8) | code);
            return r;
        };
        const std::pair<WORD, std::vector<CFloatVect>> glyphen[] = {
            {WORD('A'), {{0, 0}, {150, 0}, {450, 1000}, {600, 1000}}},
            {WORD('B'), {{0, 0}, {600, 0}, {0, 1000}, {600, 1000}}},
        };
        for (const auto& [code, punkte] : glyphen) {
            std::vector<StichDaten> daten = {befehl(3, 0x2000, 1, 0), befehl(5, 0, 14, 0)};
            for (const CFloatVect& p : punkte) {
                daten.push_back(StichDaten(int(p.x), int(p.y)));
            }
            daten.push_back(befehl(3, 0x4000, 0, 0));
            SchriftGlyph glyph;
            glyph.code = code;
            glyph.offset = DWORD(font.m_GlyphDaten.GetSize());
            for (const StichDaten& record : daten) {
                font.m_GlyphDaten.Add(record);
            }
            glyph.count = DWORD(daten.size());
            glyph.maxX = 600;
            glyph.maxY = 1000;
            glyph.top = 1000;
            font.m_Glyphen.push_back(glyph);
        }
    }

    // The client area as the window shows it.
    static QImage Bild(CSchriftVorschau& vorschau) {
        vorschau.UpdateWindow();
        const QImage ganz = vorschau.GetWidget()->grab().toImage();
        CRect window;
        vorschau.GetWindowRect(&window);
        CPoint origin(0, 0);
        vorschau.ClientToScreen(&origin);
        CRect client;
        vorschau.GetClientRect(&client);
        return ganz.copy(origin.x - window.left, origin.y - window.top, client.Width(),
                         client.Height());
    }

    // The bounding box of the pixels that are not white.
    static QRect Gezeichnet(const QImage& image) {
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != QColor(Qt::white)) {
                    box |= QRect(x, y, 1, 1);
                }
            }
        }
        return box;
    }
};

TEST_F(SchriftVorschauTest, TheSampleIsDrawnInsideTheWindowBesideTheRectangle) {
    CSchriftVorschau vorschau;
    ASSERT_TRUE(vorschau.Show("Block", "AB?A", CRect(100, 200, 250, 220), nullptr));
    ASSERT_NE(vorschau.GetText(), nullptr);
    EXPECT_EQ(vorschau.GetText()->GetLetterCount(), 3);  // no glyph for '?'
    CRect window;
    vorschau.GetWindowRect(&window);
    EXPECT_EQ(window.Width(), CSchriftVorschau::kBreite);
    EXPECT_EQ(window.Height(), CSchriftVorschau::kHoehe);
    EXPECT_EQ(window.left, 250);
    EXPECT_EQ(window.top, 200);
    const QImage image = Bild(vorschau);
    const QRect drawn = Gezeichnet(image);
    ASSERT_FALSE(drawn.isEmpty());
    // Three letters side by side: wider than high, inside the margin.
    EXPECT_GT(drawn.width(), drawn.height());
    EXPECT_GE(drawn.left(), 2);
    EXPECT_GE(drawn.top(), 2);
    EXPECT_LE(drawn.right(), image.width() - 3);
    EXPECT_LE(drawn.bottom(), image.height() - 3);
    const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/lettering";
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + "/schrift_vorschau.png"));

    // Shown again with another sample and place: updated, not reopened.
    const HWND before = vorschau.m_hWnd;
    ASSERT_TRUE(vorschau.Show("block", "B", CRect(0, 0, 10, 10), nullptr));
    EXPECT_EQ(vorschau.m_hWnd, before);
    EXPECT_EQ(vorschau.GetText()->GetLetterCount(), 1);
    vorschau.GetWindowRect(&window);
    EXPECT_EQ(window.left, 10);
    const QRect one = Gezeichnet(Bild(vorschau));
    EXPECT_LT(one.width(), drawn.width());

    vorschau.Hide();
    EXPECT_EQ(vorschau.m_hWnd, nullptr);
    EXPECT_EQ(vorschau.GetText(), nullptr);
}

TEST_F(SchriftVorschauTest, AnUnknownFontOrASampleWithoutGlyphsShowsABlankWindow) {
    struct Fall {
        const char* name;
        const char* font;
        const char* sample;
    } const faelle[] = {
        {"unknown font", "Script", "AB"},
        {"no glyph", "Block", "??"},
        {"empty sample", "Block", ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CSchriftVorschau vorschau;
        ASSERT_TRUE(vorschau.Show(fall.font, fall.sample, CRect(0, 0, 10, 10), nullptr));
        EXPECT_TRUE(Gezeichnet(Bild(vorschau)).isEmpty());
    }
}

}  // namespace
