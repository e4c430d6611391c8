// The macro preview: its size and stitch figures, and what it paints in the
// fill, row and single modes, cut at the border or not.
#include "MakroTestSupport.h"
#include "dialogs/macros/MakroListBox.h"
#include "dialogs/macros/MakroVorschau.h"

#include <QImage>

namespace {

constexpr QRgb kGrau = qRgb(128, 128, 128);
constexpr QRgb kFlaeche = qRgb(192, 192, 192);

// 406 x 206 pixels: a work area of exactly 400 x 200 inside the border.
constexpr int kBreite = 406;
constexpr int kHoehe = 206;

class MakroVorschauTest : public MakroDialogTest {
protected:
    static QImage Malen(CMakroVorschau& vorschau) {
        Bild bild(kBreite, kHoehe);
        vorschau.Zeichnen(bild.dc, CRect(0, 0, kBreite, kHoehe));
        bild.Fertig();
        return bild.image;
    }
    // The columns whose grey pixel lies highest of all, in runs: one run per
    // tent apex.
    static int Gipfel(const QImage& image) {
        int oben = image.height();
        std::vector<int> hoechste(size_t(image.width()), image.height());
        for (int x = 3; x < image.width() - 3; ++x) {
            for (int y = 3; y < image.height() - 3; ++y) {
                if (image.pixel(x, y) == kGrau) {
                    hoechste[size_t(x)] = y;
                    oben = std::min(oben, y);
                    break;
                }
            }
        }
        int runs = 0;
        bool inRun = false;
        for (int x = 0; x < image.width(); ++x) {
            const bool gipfel = hoechste[size_t(x)] <= oben + 1;
            runs += gipfel && !inRun ? 1 : 0;
            inRun = gipfel;
        }
        return runs;
    }
    static int GrauInSpalten(const QImage& image, int from, int to) {
        int n = 0;
        for (int x = from; x < to; ++x) {
            for (int y = 3; y < image.height() - 3; ++y) {
                n += image.pixel(x, y) == kGrau ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(MakroVorschauTest, SizeAndStitchFigures) {
    SchreibeZelt("Zelt");
    CSFloatVectArray gleich;
    gleich.Add(CSFloatVect(1.0, 0.0, 0));
    gleich.Add(CSFloatVect(1.0, 0.0, 0));
    Schreibe("Gleich", gleich, CFloatVect(0.0, 0.0), CFloatVect(1.0, 0.5), 40.0);
    Schreibe("Lang", Zelt(), CFloatVect(0.0, 0.0), CFloatVect(1.0, 0.5), 25000.0);
    Schreibe("Einer", CSFloatVectArray(), CFloatVect(0.0, 0.0), CFloatVect(1.0, 0.5), 40.0);

    const struct {
        const char* name;
        double laenge, hoehe, kuerzester, laengster;
    } faelle[] = {
        {"", 1.0, 1.0, 0.0, 0.0},
        {"Fehlt", 1.0, 1.0, 0.0, 0.0},
        // Steps of the tent at 100 %: (0.5, 0.5) x 40 and again.
        {"Zelt", 40.0, 20.0, std::hypot(20.0, 20.0), std::hypot(20.0, 20.0)},
        // Coinciding stitches: no step longer than 0.
        {"Gleich", 40.0, 20.0, -1.0, 0.0},
        {"Lang", 10000.0, 12500.0, std::hypot(12500.0, 12500.0), std::hypot(12500.0, 12500.0)},
        {"Einer", 40.0, 20.0, 0.0, 0.0},
    };
    for (const auto& fall : faelle) {
        CMakroVorschau vorschau;
        vorschau.SetMakro(fall.name);
        EXPECT_DOUBLE_EQ(vorschau.GetLaenge(), fall.laenge) << fall.name;
        EXPECT_DOUBLE_EQ(vorschau.GetHoehe(), fall.hoehe) << fall.name;
        EXPECT_NEAR(vorschau.GetKuerzesterStich(), fall.kuerzester, 1e-9) << fall.name;
        EXPECT_NEAR(vorschau.GetLaengsterStich(), fall.laengster, 1e-9) << fall.name;
    }
    // The size scales the steps: half the width, the same height.
    CMakroVorschau vorschau;
    vorschau.SetMakro("Zelt");
    vorschau.SetParameter(50.0, 100.0, 100.0, 100.0, 0.0, 0, 0, 1);
    EXPECT_NEAR(vorschau.GetLaengsterStich(), std::hypot(10.0, 20.0), 1e-9);
    EXPECT_EQ(vorschau.GetName(), CString("Zelt"));
    vorschau.SetMakro("Fehlt");
    EXPECT_TRUE(vorschau.GetName().IsEmpty());
}

TEST_F(MakroVorschauTest, SequinsCountFromTwoStitches) {
    SchreibeZelt("Paillette", 0x2000 | 3);
    CSFloatVectArray eine;
    eine.Add(CSFloatVect(1.0, 0.0, 0x2003));
    Schreibe("Eine", eine, CFloatVect(0.0, 0.0), CFloatVect(1.0, 0.5), 40.0);
    CMakroVorschau vorschau;
    vorschau.SetMakro("Paillette");
    EXPECT_TRUE(vorschau.HasPailletten());
    vorschau.SetMakro("Eine");
    EXPECT_FALSE(vorschau.HasPailletten());
}

TEST_F(MakroVorschauTest, WithoutRowDistanceOrSingleElevenCopiesInOneRow) {
    SchreibeZelt("Zelt");
    CMakroVorschau vorschau;
    vorschau.SetMakro("Zelt");
    // 35 % apart: apexes 28 pixels apart, all eleven inside the picture.
    vorschau.SetParameter(100.0, 100.0, 35.0, 0.0, 50.0, 1, 1, 1);
    const QImage reihe = Malen(vorschau);
    EXPECT_EQ(Gipfel(reihe), 11);
    // One row: nothing above or below the tent's height around the middle.
    for (int y : {3, kHoehe - 4}) {
        for (int x = 3; x < kBreite - 3; ++x) {
            ASSERT_NE(reihe.pixel(x, y), kGrau) << x << "," << y;
        }
    }
    vorschau.m_bEinzeln = 1;
    EXPECT_EQ(Gipfel(Malen(vorschau)), 1);
}

TEST_F(MakroVorschauTest, TrimZeroLeavesOutCopiesThatDoNotFitTrimOneCutsThem) {
    SchreibeZelt("Zelt");
    CMakroVorschau vorschau;
    vorschau.SetMakro("Zelt");
    vorschau.SetParameter(100.0, 100.0, 100.0, 100.0, 0.0, 0, 0, 0);
    const QImage ohne = Malen(vorschau);
    vorschau.SetParameter(100.0, 100.0, 100.0, 100.0, 0.0, 0, 0, 1);
    const QImage mit = Malen(vorschau);
    // Copies stand at -250 .. 250 logical units in the picture (0.8 pixels
    // each): the copies at -300 and 200 do not fit, so 40 pixels at each
    // side stay empty unless they are cut.
    EXPECT_EQ(GrauInSpalten(ohne, 3, 3 + 38), 0);
    EXPECT_EQ(GrauInSpalten(ohne, kBreite - 3 - 38, kBreite - 3), 0);
    EXPECT_GT(GrauInSpalten(ohne, 3 + 42, kBreite - 3 - 42), 0);
    EXPECT_GT(GrauInSpalten(mit, 3, 3 + 38), 0);
    EXPECT_GT(GrauInSpalten(mit, kBreite - 3 - 38, kBreite - 3), 0);
    // Cut at the work area: the border stays as it was.
    for (int x = 2; x < kBreite - 2; ++x) {
        ASSERT_NE(mit.pixel(x, 1), kGrau) << x;
        ASSERT_NE(mit.pixel(x, kHoehe - 1), kGrau) << x;
    }
}

TEST_F(MakroVorschauTest, ASequinMacroIgnoresMirrorVertical) {
    SchreibeZelt("Zelt");
    // The same shape with a sequin on its apex; odd rows turn over in x.
    SchreibeZelt("Paillette", 0x2000 | 3);
    auto bild = [this](const char* name, int mirrorV) {
        CMakroVorschau vorschau;
        vorschau.SetMakro(name);
        // A half-copy shift makes a row turned over in x differ.
        vorschau.SetParameter(100.0, 100.0, 150.0, 100.0, 30.0, 0, mirrorV, 1);
        return Malen(vorschau);
    };
    EXPECT_EQ(bild("Paillette", 1), bild("Paillette", 0));
    EXPECT_EQ(bild("Paillette", 0), bild("Zelt", 0));
    EXPECT_NE(bild("Zelt", 1), bild("Zelt", 0));
}

TEST_F(MakroVorschauTest, WithoutStitchesOnlyTheFrame) {
    Schreibe("Leer", CSFloatVectArray(), CFloatVect(0.0, 0.0), CFloatVect(1.0, 0.5), 40.0);
    for (const char* name : {"Leer", "Fehlt"}) {
        CMakroVorschau vorschau;
        vorschau.SetMakro(name);
        const QImage bild = Malen(vorschau);
        // Sunken: grey at the top left, white at the bottom right, the face inside.
        EXPECT_EQ(bild.pixel(0, 0), kGrau) << name;
        EXPECT_EQ(bild.pixel(kBreite - 1, kHoehe - 1), qRgb(255, 255, 255)) << name;
        for (int y = 2; y < kHoehe - 2; ++y) {
            for (int x = 2; x < kBreite - 2; ++x) {
                ASSERT_EQ(bild.pixel(x, y), kFlaeche) << name << " " << x << "," << y;
            }
        }
    }
}

TEST_F(MakroVorschauTest, TheThumbnailOfFewerThanTwoStitchesDrawsNothing) {
    CSFloatVectArray einer;
    einer.Add(CSFloatVect(1.0, 0.0, 0));
    Schreibe("Einer", einer, CFloatVect(0.0, 0.0), CFloatVect(1.0, 0.5), 40.0);
    SchreibeZelt("Zelt");
    for (const char* name : {"Einer", "Fehlt"}) {
        Bild bild(60, 40);
        bild.dc.SetBkColor(RGB(0, 0, 255));
        CMakroListBox::DrawThumbnail(&bild.dc, CRect(0, 0, 60, 40), name);
        bild.Fertig();
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 60; ++x) {
                ASSERT_EQ(bild.image.pixel(x, y), qRgb(255, 255, 255)) << name;
            }
        }
    }
    // A tent fills the rectangle with the background and draws its lines.
    Bild bild(60, 40);
    bild.dc.SetBkColor(RGB(0, 0, 255));
    CMakroListBox::DrawThumbnail(&bild.dc, CRect(0, 0, 60, 40), "Zelt");
    bild.Fertig();
    EXPECT_EQ(bild.image.pixel(0, 0), qRgb(0, 0, 255));
    int grau = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            grau += bild.image.pixel(x, y) == kGrau ? 1 : 0;
        }
    }
    EXPECT_GT(grau, 40);
}

}  // namespace
