#include <gtest/gtest.h>

#include <QImage>

#include "../zoom/ProfilUmgebung.h"
#include "parameters/VerstickProfil.h"
#include "platform/gdi/DC.h"

namespace {

constexpr QRgb kAussen = qRgb(10, 200, 30);
// The picker rectangle: the editor area at a fifth, inside a larger image.
const CRect kRechteck(10, 20, 10 + 126, 20 + 102);

// Whether a pixel of the colour lies within one pixel of the editor point.
bool FarbeBei(const QImage& bild, int x, int y, QRgb farbe) {
    const int px = kRechteck.left + (x + 15) / 5;
    const int py = kRechteck.bottom - (y + 5) / 5;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (bild.pixel(px + dx, py + dy) == farbe) {
                return true;
            }
        }
    }
    return false;
}

int Anzahl(const QImage& bild, QRgb farbe) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            n += bild.pixel(x, y) == farbe ? 1 : 0;
        }
    }
    return n;
}

class DrawPreviewTest : public ProfilUmgebung {
protected:
    QImage Zeichne(int nummer) {
        QImage bild(160, 140, QImage::Format_RGB32);
        bild.fill(kAussen);
        CDC dc;
        dc.AttachImage(&bild);
        dc.SetBkColor(RGB(255, 255, 255));
        EXPECT_TRUE(CVerstickProfil(false, nummer).DrawPreview(&dc, kRechteck));
        dc.DeleteDC();
        return bild;
    }
    static bool NurImRechteck(const QImage& bild) {
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                if (!kRechteck.PtInRect(CPoint(x, y)) && bild.pixel(x, y) != kAussen) {
                    return false;
                }
            }
        }
        return true;
    }
};

TEST_F(DrawPreviewTest, NoProfileShowsItsSymbol) {
    const QImage bild = Zeichne(0);
    EXPECT_TRUE(FarbeBei(bild, 100, 250, qRgb(64, 64, 64)));
    EXPECT_TRUE(FarbeBei(bild, 600, 50, qRgb(255, 64, 64)));
    EXPECT_TRUE(FarbeBei(bild, 575, 50, qRgb(255, 64, 64)));
    EXPECT_EQ(bild.pixel(kRechteck.left + 2, kRechteck.top + 2), qRgb(255, 255, 255));
    EXPECT_TRUE(NurImRechteck(bild));
}

TEST_F(DrawPreviewTest, ProfileShowsDefaultTieInAndTieOff) {
    CVerstickPunktArray an;
    an.Add(CPoint(0, 0));
    an.Add(CPoint(300, 250));
    an.Add(CPoint(600, 0));
    ASSERT_TRUE(CVerstickProfil(false, 1).Save(an));
    CVerstickPunktArray ver;
    ver.Add(CPoint(0, 400));
    ver.Add(CPoint(600, 400));
    ASSERT_TRUE(CVerstickProfil(true, 1).Save(ver));
    const QImage bild = Zeichne(1);
    EXPECT_TRUE(FarbeBei(bild, 150, 125, qRgb(0, 0, 0)));
    EXPECT_TRUE(FarbeBei(bild, 450, 125, qRgb(0, 0, 0)));
    EXPECT_TRUE(FarbeBei(bild, 300, 400, qRgb(255, 0, 0)));
    EXPECT_GT(Anzahl(bild, qRgb(127, 127, 127)), 20);
    EXPECT_EQ(Anzahl(bild, qRgb(64, 64, 64)), 0);
    EXPECT_TRUE(NurImRechteck(bild));
}

TEST_F(DrawPreviewTest, ProfileWithoutStoredPointsShowsTheDefaultOnly) {
    const QImage bild = Zeichne(3);
    EXPECT_GT(Anzahl(bild, qRgb(127, 127, 127)), 20);
    EXPECT_EQ(Anzahl(bild, qRgb(0, 0, 0)), 0);
    EXPECT_EQ(Anzahl(bild, qRgb(255, 0, 0)), 0);
}

}  // namespace
