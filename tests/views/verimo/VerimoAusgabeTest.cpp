// The realistic renderer behind the drawing context: what the context draws
// through it is what the renderer draws when called directly.

#include <array>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "model/DarstellungsKontext.h"
#include "platform/gdi/DC.h"
#include "views/verimo/VerimoAusgabe.h"
#include "views/verimo/VerimoBild.h"

namespace {

std::array<unsigned long, 104> Farben() {
    std::array<unsigned long, 104> f{};
    for (int i = 0; i < 104; ++i) {
        f[size_t(i)] = RGB(BYTE(i * 2), BYTE(200 - i), BYTE(40 + i));
    }
    return f;
}

// A renderer over a 64 x 64 picture, transparent, pen 2, light at 90.
template <class Renderer>
void Vorbereiten(Renderer& r) {
    r.Init(0, 0, 64, 64, 2, 90, 1);
    r.SetScaling(POINT{0, 0}, SIZE{1, 1}, POINT{0, 0}, SIZE{1, 1});
    r.ClearDIBs();
}

QImage Kopie(CVerimo& v) {
    QImage bild(64, 64, QImage::Format_RGB32);
    bild.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&bild);
    v.SetToDevice(dc.GetSafeHdc(), 1, 0);
    return bild;
}

TEST(VerimoAusgabe, StitchRunThroughTheDrawingContextEqualsTheDirectPolyline) {
    std::array<unsigned long, 104> farben = Farben();
    std::vector<POINT> lauf;
    for (int i = 0; i < 30; ++i) {
        lauf.push_back(POINT{4 + (i * 13) % 56, 4 + (i * 29) % 56});
    }

    CVerimoAusgabe ausgabe(farben.data(), 100, 0, 1, 0);
    Vorbereiten(ausgabe);
    QImage geraet(64, 64, QImage::Format_RGB32);
    geraet.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&geraet);
    CDarstellungsKontext k;
    k.m_pVerimo = &ausgabe;
    k.m_Zustand.m_Nadel = 7;
    k.DrawPolyline(&dc, lauf.data(), int(lauf.size()));

    CVerimo direkt(farben.data(), 100, 0, 1, 0);
    Vorbereiten(direkt);
    direkt.SetFarbIndex(7);
    direkt.Polyline(lauf.data(), int(lauf.size()));

    const QImage a = Kopie(ausgabe.Verimo());
    const QImage b = Kopie(direkt);
    EXPECT_EQ(a, b);
    int gesetzt = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            gesetzt += a.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
            // Nothing went to the device context itself.
            EXPECT_EQ(geraet.pixel(x, y), qRgb(255, 255, 255));
        }
    }
    EXPECT_GT(gesetzt, 500);
}

TEST(VerimoAusgabe, SequinThroughTheInterfaceTakesInnerThenOuter) {
    std::array<unsigned long, 104> farben = Farben();
    CVerimoAusgabe ausgabe(farben.data(), 100, 0, 1, 0);
    Vorbereiten(ausgabe);
    CRealistischeAusgabe& schnittstelle = ausgabe;
    schnittstelle.DrawPaillette(CRect(26, 26, 38, 38), CRect(12, 12, 52, 52), 1 * 256 + 2);
    CVerimo direkt(farben.data(), 100, 0, 1, 0);
    Vorbereiten(direkt);
    direkt.DrawPaillette(CRect(26, 26, 38, 38), CRect(12, 12, 52, 52), 1 * 256 + 2);
    const QImage a = Kopie(ausgabe.Verimo());
    EXPECT_EQ(a, Kopie(direkt));
    EXPECT_EQ(a.pixel(32, 32), qRgb(255, 255, 255));
    EXPECT_NE(a.pixel(32, 16), qRgb(255, 255, 255));
}

}  // namespace

namespace {

TEST(VerimoBild, APictureOverTheClipBoxTakesTheStitchesAndCopiesThemOntoTheDevice) {
    QImage bild(64, 64, QImage::Format_RGB32);
    bild.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&bild);
    std::array<COLORREF, 104> farben{};
    farben.fill(RGB(200, 0, 0));
    std::unique_ptr<CSchabloneView::IVerimoBild> realistisch =
        ErzeugeVerimoBild(&dc, CSchabloneView::VerimoWerte(), farben.data());
    ASSERT_NE(realistisch, nullptr);
    const POINT lauf[] = {{4, 4}, {60, 60}, {4, 60}};
    EXPECT_EQ(realistisch->GetAusgabe()->Polyline(lauf, 3), 1);
    realistisch->AufGeraet(&dc);
    int gemalt = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            gemalt += (bild.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        }
    }
    EXPECT_GT(gemalt, 0);
    EXPECT_EQ(ErzeugeVerimoBild(nullptr, CSchabloneView::VerimoWerte(), farben.data()), nullptr);
}

}  // namespace
