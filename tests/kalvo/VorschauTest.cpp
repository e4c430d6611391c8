// Previews and picture export: the index preview, the PCX preview read
// back by a small decoder, the ".PCT" preview, the PNG export and the
// preview file names.

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "ZeichnenUmgebung.h"
#include "kalvo/darst/MusterVorschau.h"
#include "platform/gdi/Bitmap.h"

namespace {

using namespace zeichnen_test;

// Checks preview files byte by byte against drawings made here. A test opens a design from a list
// of records, has it write a preview, reads the file back with LiesDatei and compares it with the
// picture Erwartet paints through the same design. LiesDatei gives an empty vector for a file it
// can't open, so tests assert the size before they index. DekodierePcx undoes the run coding so
// that GleichePixel can compare colours, and Erwartet borrows the design's context and hands it
// back.
std::vector<BYTE> LiesDatei(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The drawing tests define the same helper; the unnamed namespaces keep the two apart at link
// time.
Satz Wechsel(int nadel) {
    return Befehl(3, nadel, false, true);
}

// A PCX file read back: 150 x 110 colours through its palette.
struct PcxBild {
    // 4 means one bit per pixel in each plane with the palette in the header, 1 means one byte per
    // pixel with the palette at the file's end.
    int ebenen = 0;
    int ebenenBytes = 0;
    // Row by row from the top, so (x, y) is at y * 150 + x.
    std::vector<COLORREF> pixel;
};

// Needs the full 128-byte header, and for one plane the 769 palette bytes as well; the callers
// assert the size first.
PcxBild DekodierePcx(const std::vector<BYTE>& b) {
    PcxBild bild;
    bild.ebenen = b[65];
    // Low byte first: 20, 0 gives 20 bytes a row, enough for 150 bits.
    bild.ebenenBytes = b[66] | b[67] << 8;
    const int zeilenBytes = bild.ebenen * bild.ebenenBytes;
    std::vector<BYTE> daten;
    size_t i = 128;
    // The 256-colour palette is 768 bytes behind a marker byte; these 769 bytes are not run data.
    const size_t ende = bild.ebenen == 1 ? b.size() - 769 : b.size();
    // The data hold 112 rows although the picture has 110: 112 * 4 * 20 = 8960 bytes for four
    // planes, 112 * 150 = 16800 for one. The last two rows are counted but give no pixels.
    while (i < ende && daten.size() < size_t(112 * zeilenBytes)) {
        const BYTE c = b[i++];
        // Both top bits set mark a run with its length in the low six bits: 0xC7, 7 stands for
        // seven bytes of 7.
        if (c >= 0xC0) {
            daten.insert(daten.end(), size_t(c & 0x3F), b[i++]);
        } else {
            daten.push_back(c);
        }
    }
    // Together the two checks show that the runs neither fall short, nor overshoot, nor leave
    // bytes behind.
    EXPECT_EQ(daten.size(), size_t(112 * zeilenBytes));
    EXPECT_EQ(i, ende);
    for (int y = 0; y < 110; ++y) {
        const BYTE* z = daten.data() + size_t(y * zeilenBytes);
        for (int x = 0; x < 150; ++x) {
            int v = 0;
            if (bild.ebenen == 1) {
                v = z[x];
                const BYTE* p = b.data() + b.size() - 768 + 3 * v;
                bild.pixel.push_back(RGB(p[0], p[1], p[2]));
            } else {
                for (int k = 0; k < 4; ++k) {
                    // Plane k supplies bit k of the colour number, leftmost pixel in the top bit.
                    // Pixel 10 is bit 5 of byte 1; set in planes 0 and 2 only, it gives colour 5,
                    // whose palette entry starts at byte 16 + 15 = 31.
                    v |= ((z[k * bild.ebenenBytes + x / 8] >> (7 - x % 8)) & 1) << k;
                }
                const BYTE* p = b.data() + 16 + 3 * v;
                bild.pixel.push_back(RGB(p[0], p[1], p[2]));
            }
        }
    }
    return bild;
}

class VorschauTest : public ZeichnenUmgebung {
protected:
    // The design as the preview draws it, into a picture of the size.
    void Erwartet(CMusterDarst& m, Bild& b, CRect ziel) {
        const int breite = b.image.width();
        const int hoehe = b.image.height();
        // The context is put back below, because b belongs to the caller and may go before the
        // design does.
        CDC* alt = m.SetDC(&b.dc);
        // Pixels the design doesn't touch must hold its own background colour, or they would
        // differ from the preview.
        b.dc.FillSolidRect(0, 0, breite, hoehe, m.GetPalEntry(0));
        m.Paint(ziel, 0.0, m.GetMusterRect(), 0, 2, 0, nullptr, 0, 1, 1, CPoint(0, 0), CRect(),
                nullptr);
        m.SetDC(alt);
    }
    // The pixels of the PCX preview that equal the design drawn as
    // MusterToBitmap draws it.
    int GleichePixel(CMusterDarst& m, const PcxBild& bild, Bild& erwartet) {
        // The target leaves 3 pixels free on all sides of the 150 x 110 picture. A count reports
        // one failure where a check per pixel could report 16500.
        Erwartet(m, erwartet, CRect(3, 3, 147, 107));
        int gleich = 0;
        for (int y = 0; y < 110; ++y) {
            for (int x = 0; x < 150; ++x) {
                gleich += bild.pixel[size_t(y * 150 + x)] == erwartet.At(x, y) ? 1 : 0;
            }
        }
        return gleich;
    }
    // Up 30 in needle 1, the needle before any change, then right 40 in needle 2 and down 30 in
    // needle 5: the outline fills the rectangle (0, 30, 40, 0).
    std::vector<Satz> DreiNadeln() {
        return {Stich(0, 30), Wechsel(2), Stich(40, 0), Wechsel(5), Stich(0, -30)};
    }
};

TEST_F(VorschauTest, NeedlesOneTwoAndFiveGiveA16ColourPcxOfFourPlanes) {
    // Bit n - 1 stands for needle n: 0x13 has bits 0, 1 and 4 set.
    m_inhalt.kopfKl[4] = 0x13;  // needles 1, 2 and 5
    Bild dc(10, 10);
    CMusterDarst& m = Oeffne(DreiNadeln(), dc, CRect(0, 30, 40, 0));
    m.MusterToBitmap();
    const std::vector<BYTE> b = LiesDatei(Pfad("muster.PCX"));
    ASSERT_GT(b.size(), 128u);
    // The header's fixed bytes.
    const std::vector<BYTE> anfang = {0x0A, 5, 1, 1, 0, 0, 0, 0, 149, 0, 109, 0, 0x80, 2, 0xE0, 1};
    // Numbers are stored low byte first: 149 and 109 are the last column and row, 0x80, 2 is 640
    // and 0xE0, 1 is 480.
    EXPECT_EQ(std::vector<BYTE>(b.begin(), b.begin() + 16), anfang);
    const std::vector<BYTE> mitte = {0, 4, 20, 0, 1, 0};
    // 150 bits need 19 bytes; PCX wants an even number per plane, hence 20.
    EXPECT_EQ(std::vector<BYTE>(b.begin() + 64, b.begin() + 70), mitte);
    EXPECT_EQ(std::vector<BYTE>(b.begin() + 70, b.begin() + 128), std::vector<BYTE>(58, 0));
    // The background was met first (bottom row), so it is number 0.
    EXPECT_EQ(RGB(b[16], b[17], b[18]), F(0));
    Bild erwartet(150, 110);
    EXPECT_EQ(GleichePixel(m, DekodierePcx(b), erwartet), 150 * 110);
    // Guards against two equal pictures that show nothing but background.
    for (int n : {1, 2, 5}) {
        EXPECT_GT(erwartet.Zaehle(F(n)), 20) << n;
    }
}

// Twenty needles and the background are 21 colours, more than the 16 that four planes can number.
TEST_F(VorschauTest, ManyColoursGiveA256ColourPcxWithItsPalette) {
    std::vector<Satz> saetze;
    for (int n = 1; n <= 20; ++n) {
        saetze.push_back(Wechsel(n));
        // Odd needles go up 30 and down 30 in turn, even ones 4 to the right, so the wave ends at
        // x = 10 * 4 = 40, inside the rectangle.
        saetze.push_back(Stich(n % 2 == 0 ? 4 : 0, n % 2 == 0 ? 0 : 30 * (n % 4 == 1 ? 1 : -1)));
    }
    for (int i = 0; i < 3; ++i) {
        // i / 2 runs 0, 0, 1, so bytes 4 and 5 are filled: 16 needles, to which byte 694 adds
        // four.
        m_inhalt.kopfKl[4 + i / 2] = 0xFF;
    }
    m_inhalt.kopfKl[694] = 0x0F;  // 20 needles
    Bild dc(10, 10);
    CMusterDarst& m = Oeffne(saetze, dc, CRect(0, 30, 40, 0));
    m.MusterToBitmap();
    const std::vector<BYTE> b = LiesDatei(Pfad("muster.PCX"));
    ASSERT_GT(b.size(), 128u + 769u);
    EXPECT_EQ(b[3], 8);
    EXPECT_EQ(b[65], 1);
    EXPECT_EQ(b[66] | b[67] << 8, 150);
    EXPECT_EQ(b[b.size() - 769], 0x0C);
    Bild erwartet(150, 110);
    EXPECT_EQ(GleichePixel(m, DekodierePcx(b), erwartet), 150 * 110);
}

TEST_F(VorschauTest, PcxRunsAreCodedUpTo63AndHighBytesAlone) {
    std::vector<BYTE> zeile(70, 7);
    zeile.push_back(0xC5);
    zeile.push_back(1);
    std::vector<BYTE> aus;
    KodierePcxZeile(zeile.data(), zeile.size(), aus);
    // 70 equal bytes split into 63 + 7. 0xC5 would read as a run length, so it goes out as a run
    // of one; the 1 stands for itself.
    EXPECT_EQ(aus, (std::vector<BYTE>{0xFF, 7, 0xC7, 7, 0xC1, 0xC5, 1}));
}

TEST_F(VorschauTest, EmptyDesignGivesAPxxOf8100ZeroBytes) {
    Bild dc(10, 10);
    CMusterDarst& m = Oeffne({}, dc, CRect(0, 0, 0, 0));
    Make_Pxx(&m, Pfad("leer.p00").c_str());
    // 90 x 90 pixels at one byte each, all of them background, index 0.
    EXPECT_EQ(LiesDatei(Pfad("leer.p00")), std::vector<BYTE>(8100, 0));
}

TEST_F(VorschauTest, PxxHoldsThePaletteIndexOfEachPixelAndKeepsTheDesignsColours) {
    Bild dc(10, 10);
    CMusterDarst& m = Oeffne(DreiNadeln(), dc, CRect(0, 30, 40, 0));
    Make_Pxx(&m, Pfad("muster.p00").c_str());
    const std::vector<BYTE> b = LiesDatei(Pfad("muster.p00"));
    ASSERT_EQ(b.size(), 8100u);
    // Checked before the reference is drawn, since that drawing uses the same palette.
    for (int i = 0; i < 104; ++i) {
        ASSERT_EQ(m.GetPalEntry(i), F(i)) << i;
    }
    Bild erwartet(90, 90);
    Erwartet(m, erwartet, CRect(1, 1, 89, 89));
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 90; ++x) {
            const COLORREF c = erwartet.At(x, y);
            // The lowest matching index counts, and a colour outside the palette would be expected
            // as 0.
            int index = 0;
            for (int i = 0; i < 104; ++i) {
                if (F(i) == c) {
                    index = i;
                    break;
                }
            }
            ASSERT_EQ(b[size_t(y * 90 + x)], index) << x << "," << y;
        }
    }
    // Needle 5's line must really be in the file, not only background.
    EXPECT_GT(std::count(b.begin(), b.end(), BYTE(5)), 10);
    EXPECT_EQ(Daten(m).dc, &dc.dc);
}

TEST_F(VorschauTest, WriteProtectedPreviewFilesStayUntouched) {
    Bild dc(10, 10);
    CMusterDarst& m = Oeffne(DreiNadeln(), dc, CRect(0, 30, 40, 0));
    for (const char* name : {"muster.p00", "muster.PCX"}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the mode changes.
        std::ofstream(Pfad(name), std::ios::binary) << "ALT";
        ::chmod(Pfad(name).c_str(), 0444);
    }
    Make_Pxx(&m, Pfad("muster.p00").c_str());
    m.MusterToBitmap();
    for (const char* name : {"muster.p00", "muster.PCX"}) {
        EXPECT_EQ(LiesDatei(Pfad(name)), (std::vector<BYTE>{'A', 'L', 'T'})) << name;
        ::chmod(Pfad(name).c_str(), 0644);
    }
}

TEST_F(VorschauTest, PctRowOf150EqualPixelsIsTwoRuns) {
    // Width and height come first, two bytes each. A set top bit marks a run with its length in
    // the low seven bits: 0xFF is 127 and 0x97 is 23, together 150.
    EXPECT_EQ(PctDatei(std::vector<BYTE>(150, 37), 150, 1),
              (std::vector<BYTE>{150, 0, 1, 0, 0xFF, 37, 0x97, 37}));
    EXPECT_EQ(PctDatei({1, 2, 2}, 3, 1), (std::vector<BYTE>{3, 0, 1, 0, 1, 0x82, 2}));
    EXPECT_EQ(PctCode(RGB(255, 255, 255)), 124);
    EXPECT_EQ(PctCode(RGB(0, 0, 0)), 0);
    // Five steps per channel, red counting 1 and green 5: 64 is step 1, 128 step 2. White comes to
    // 4 + 20 + 100 = 124.
    EXPECT_EQ(PctCode(RGB(64, 128, 0)), 1 + 5 * 2);
}

TEST_F(VorschauTest, SavePctCodesWhatTheContextShowsBesideTheDesign) {
    Bild dc(150, 110);
    CMusterDarst& m = Oeffne(DreiNadeln(), dc, CRect(0, 30, 40, 0));
    dc.dc.FillSolidRect(0, 0, 150, 1, RGB(0, 0, 0));
    // The design was opened but not painted, so the file can only show the black row and the white
    // ones below it.
    MusterDarstZugang::SavePct(m);
    const std::vector<BYTE> b = LiesDatei(Pfad("muster.PCT"));
    // Runs end with their row: 110 rows of two runs at two bytes, although the white rows are all
    // alike.
    ASSERT_EQ(b.size(), 4u + 110u * 4u);
    EXPECT_EQ(std::vector<BYTE>(b.begin(), b.begin() + 12),
              (std::vector<BYTE>{150, 0, 110, 0, 0xFF, 0, 0x97, 0, 0xFF, 124, 0x97, 124}));
}

TEST_F(VorschauTest, PngAt254DpiIsOnePixelPerUnitWithWhiteTransparent) {
    Bild dc(10, 10);
    CMusterDarst& m =
        Oeffne({Stich(100, 0), Stich(0, 50), Stich(-100, 0)}, dc, CRect(0, 50, 100, 0));
    const std::string pfad = Pfad("muster.png");
    ASSERT_EQ(m.MusterToPNG(pfad.c_str(), 254), 0);
    QImage bild(QString::fromStdString(pfad));
    ASSERT_FALSE(bild.isNull());
    // 100 x 50 units at one pixel a unit, plus 6 pixels of margin each way.
    EXPECT_EQ(bild.width(), 106);
    EXPECT_EQ(bild.height(), 56);
    EXPECT_EQ(qAlpha(bild.pixel(0, 0)), 0);
    int deckend = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            if (qAlpha(p) == 255) {
                ++deckend;
                EXPECT_EQ(RGB(qRed(p), qGreen(p), qBlue(p)), F(1));
            }
        }
    }
    // 100 + 50 + 100 units; the tolerance covers end and corner pixels.
    EXPECT_NEAR(deckend, 250, 3);  // the three runs, one pixel a unit
    EXPECT_FALSE(std::filesystem::exists(Pfad("musterTMP.tmp")));
    QDir().mkpath(QUILLET_TEST_OUTPUT_DIR);
    EXPECT_EQ(m.MusterToPNG(QUILLET_TEST_OUTPUT_DIR "/vorschau_muster.png", 254), 0);
}

TEST_F(VorschauTest, PngRefusesABadResolutionAHugePictureAndAClosedDesign) {
    Bild dc(10, 10);
    CMusterDarst& m = Oeffne({Stich(30000, 0)}, dc, CRect(0, 30000, 30000, 0));
    EXPECT_EQ(m.MusterToPNG(Pfad("a.png").c_str(), 0), EINVAL);
    // Ten pixels a unit would make a picture of about 300000 x 300000.
    EXPECT_EQ(m.MusterToPNG(Pfad("a.png").c_str(), 2540), ENOMEM);
    EXPECT_FALSE(std::filesystem::exists(Pfad("a.png")));
    // The file doesn't exist, so there is no open design to export.
    CMusterDarst zu(&dc.dc, Pfad("fehlt.nc").c_str(), 1, 0, 0);
    EXPECT_EQ(zu.MusterToPNG(Pfad("a.png").c_str(), 254), 1);
}

TEST_F(VorschauTest, PngOfARealisticDrawingForAPersonToLookAt) {
    std::vector<Satz> saetze;
    for (int i = 0; i < 60; ++i) {
        // 60 stitches climbing 2 each reach y = 120, the top of the rectangle.
        saetze.push_back(Stich(i % 2 == 0 ? 80 : -80, 2));
        if (i == 30) {
            saetze.push_back(Wechsel(2));
        }
    }
    Bild dc(10, 10);
    CMusterDarst& m = Oeffne(saetze, dc, CRect(0, 120, 80, 0));
    m.SetVerimo(1);
    m.SetLinienDicke(3);
    m.SetBeleuchtungEin(1);
    m.SetBeleuchtungsWinkel(90);
    QDir().mkpath(QUILLET_TEST_OUTPUT_DIR);
    const char* pfad = QUILLET_TEST_OUTPUT_DIR "/vorschau_realistisch.png";
    ASSERT_EQ(m.MusterToPNG(pfad, 254), 0);
    QImage bild(pfad);
    // Only the size is checked, 80 + 6 by 120 + 6; the look is left to the eye.
    EXPECT_EQ(bild.width(), 86);
    EXPECT_EQ(bild.height(), 126);
}

TEST_F(VorschauTest, PreviewNamesCutTheFileNameAtItsLastNc) {
    struct Fall {
        const char* design;
        const char* vorschau;
    };
    // Only the file name is cut, so ".NC" or a dot in a folder stays, with either kind of slash.
    // Case is ignored and what follows ".Nc" goes too, as in "Muster.Nc2". Another extension is
    // replaced; without one the new ending is appended.
    for (const Fall& f : {
             Fall{"C:\\Daten.NC\\muster.nc", "C:\\Daten.NC\\muster.PCX"},
             Fall{"/a/b.nc.x/Muster.Nc2", "/a/b.nc.x/Muster.PCX"},
             Fall{"/a/muster.dst", "/a/muster.PCX"},
             Fall{"/a.b/muster", "/a.b/muster.PCX"},
         }) {
        EXPECT_EQ(VorschauName(f.design, ".PCX"), f.vorschau) << f.design;
    }
    EXPECT_EQ(PngTemporaerName("/a.b/bild"), "/a.b/bildTMP.tmp");
    EXPECT_EQ(PngTemporaerName("/a/bild.png"), "/a/bildTMP.tmp");
}

}  // namespace
