/*
 * Draws function objects into a small off-screen picture and checks both the pixels and the
 * display context they leave behind. The pen starts at (10, 10), and a drawn function moves the
 * known position on and updates the machine state or the display flags. Stitch drawing works on
 * that context, while the construction view takes the input context or none and is judged by its
 * return value and pixels.
 */
#include <gtest/gtest.h>

#include "../ModelUmgebung.h"
#include "../darstellung/DarstellungsBild.h"
#include "model/DarstellungsKontext.h"
#include "model/EingabeKontext.h"
#include "model/funktionen/DataStructObject.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/StichdatenCodes.h"

namespace {

class FunktionsZeichnen : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        k.m_nMaximalerStich = 30;
        k.m_nSticheAusblendenAb = 9999;
        // Gives the context a known position; the expected lines and the cross test's midpoint
        // depend on it.
        k.MoveTo(&bild.dc, CFloatVect(10, 10));
    }
    DarstellungsBild bild{100, 40};
    CDarstellungsKontext k;
};

TEST_F(FunktionsZeichnen, ANeedleChangeDrawsTheWayAndSwitchesTheNeedle) {
    CSonderObject f;
    f.SetFunktion(kFunktionNadelwechsel, 4, 0);
    f.SetStartpunkt(CFloatVect(50, 10));
    EXPECT_EQ(f.DrawStiche(&bild.dc, CFloatVect(10, 0), &k), 1);
    // The offset (10, 0) plus the start point (50, 10) gives the target (60, 10), so the way fills
    // row 10 to the right of the pen.
    EXPECT_GT(bild.Gesetzt(11, 10, 60, 11), 0);
    EXPECT_EQ(k.m_Position, CFloatVect(60, 10));
    EXPECT_EQ(k.m_Zustand.GetNadel(), 4);
}

TEST_F(FunktionsZeichnen, WithoutAKnownPositionThePenOnlyMoves) {
    CSonderObject f;
    f.SetFunktion(kFunktionNadelwechsel, 4, 0);
    f.SetStartpunkt(CFloatVect(50, 10));
    k.m_bPositionBekannt = 0;
    f.DrawStiche(&bild.dc, CFloatVect(), &k);
    EXPECT_EQ(bild.Gesetzt(), 0);
    // Nothing was drawn, but the position must still follow, or the next line would begin at the
    // wrong place.
    EXPECT_EQ(k.m_Position, CFloatVect(50, 10));
}

TEST_F(FunktionsZeichnen, ATrimMarksTheDisplayNotTheMachineState) {
    CSonderObject f;
    f.SetFunktion(kFunktionFadenschneiden, 0, 0);
    f.DrawStiche(&bild.dc, CFloatVect(10, 10), &k);
    EXPECT_NE(k.m_dwFlags & DarstellungsFlag::SchnittAusstehend, 0u);
    EXPECT_FALSE(k.m_Zustand.IsSchnittMarke());
}

TEST_F(FunktionsZeichnen, TheBorerShowsACrossAndNoLine) {
    CSonderObject f;
    f.SetFunktion(kFunktionBohren, 1, 0);
    f.SetStartpunkt(CFloatVect(60, 20));
    k.m_dwFlags |= DarstellungsFlag::GrossePunkte;
    f.DrawStiche(&bild.dc, CFloatVect(), &k);
    // The midpoint between the pen at (10, 10) and the target (60, 20); white here proves that no
    // line was drawn.
    EXPECT_EQ(bild.At(35, 15), kWeiss);
    EXPECT_EQ(bild.At(60, 18), RGB(0, 0, 0));
    EXPECT_EQ(k.m_Zustand.m_Bohren, 1);
}

TEST_F(FunktionsZeichnen, ASequinDropShowsItsSequinInTheConstruction) {
    CEingabeKontext ctx;
    ctx.m_Pailletten.eintrag[0] = PaillettenEintrag{2, 2, 16, 16, 0, 0, RGB(0, 0, 90)};
    CSonderObject f;
    f.SetFunktion(kFunktionPaillette, 0x02, 0);
    f.SetStartpunkt(CFloatVect(40, 20));
    EXPECT_EQ(f.DrawKonstruktion(&bild.dc, &ctx, 2, CFloatVect()), 2);
    EXPECT_EQ(bild.Gesetzt(), 0);
    EXPECT_EQ(f.DrawKonstruktion(&bild.dc, &ctx, 5, CFloatVect()), 3);
    // The area reaches 10 pixels to each side of the sequin's centre (40, 20).
    EXPECT_GT(bild.Gesetzt(30, 10, 50, 30), 0);
}

TEST_F(FunktionsZeichnen, ARepeatMarkerSetsTheRepeatAndMovesTheCopies) {
    CDataStructObject r;
    r.Set(kStructRapport, 7, 0, -2);
    r.SetStartpunkt(CFloatVect(40, 10));
    k.m_nRapportAbstand = 150;
    // Set beforehand to show that a repeat marker clears a pending trim.
    k.m_dwFlags |= DarstellungsFlag::SchnittAusstehend;
    EXPECT_EQ(r.DrawStiche(&bild.dc, CFloatVect(), &k), 1);
    EXPECT_EQ(k.m_Zustand.m_Rapport, 7);
    // Jump -2 times the repeat distance 150.
    EXPECT_EQ(k.m_nRapportOffset, -300);
    EXPECT_EQ(k.m_dwFlags & DarstellungsFlag::SchnittAusstehend, 0u);
    EXPECT_GT(bild.Gesetzt(11, 10, 40, 11), 0);
    EXPECT_EQ(r.DrawKonstruktion(&bild.dc, nullptr, 2, CFloatVect()), 2);
    EXPECT_EQ(r.DrawKonstruktion(&bild.dc, nullptr, 1, CFloatVect()), 3);
}

}  // namespace
