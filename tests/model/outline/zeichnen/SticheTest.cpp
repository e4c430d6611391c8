// A complex fill beside its stitches: the contours or the filled area.

#include "ZeichnenTestHilfen.h"

using namespace zeichnen_test;

namespace {

// The three squares stay apart on purpose: the outer curve spans 5 to 60, the hole 20 to 40 and
// the secondary contour 70 to 110. A pixel can therefore be told by its position alone.
class Stiche : public ZeichnenUmgebung {
protected:
    void SetUp() override {
        ZeichnenUmgebung::SetUp();
        Setze(fill.GetAussenkurve(), Quadrat(5, 5, 55));
        fill.GetLochkurven().AddTail(Quadrat(20, 20, 20));
        fill.GetNebenkonturen().AddTail(Quadrat(70, 70, 40));
    }
};

TEST_F(Stiche, FilledAreaLeavesTheHolesOpen) {
    CDarstellungsKontext dk;
    dk.m_dwFlags = DarstellungsFlag::Konstruktion | DarstellungsFlag::GefuellteAnsicht |
                   DarstellungsFlag::Tabellenfarben | DarstellungsFlag::Kurvig;
    EXPECT_EQ(fill.DrawStiche(&dc, CFloatVect(0, 0), &dk), 1);
    const COLORREF farbe = Tabelle(1);
    struct Fall {
        int x, y;
        COLORREF erwartet;
    } faelle[] = {
        {10, 10, farbe}, {50, 12, farbe}, {30, 30, kWeiss}, {90, 90, farbe}, {65, 65, kWeiss}, {115, 5, kWeiss},
    };
    // (30, 30) lies in the hole and (65, 65) in the gap between 60 and 70, so both must stay
    // white. (90, 90) shows that the secondary contour is filled with table entry 1 as well.
    for (const Fall& f : faelle) {
        EXPECT_EQ(Pixel(f.x, f.y), f.erwartet) << f.x << ", " << f.y;
    }
    EXPECT_TRUE(NurFarben({farbe}));
}

TEST_F(Stiche, ContourViewDrawsTheContoursByRole) {
    CDarstellungsKontext dk;
    dk.m_dwFlags = DarstellungsFlag::Konstruktion | DarstellungsFlag::Tabellenfarben |
                   DarstellungsFlag::Kurvig;
    fill.DrawStiche(&dc, CFloatVect(0, 0), &dk);
    EXPECT_EQ(Pixel(10, 10), kWeiss);
    EXPECT_EQ(Pixel(30, 30), kWeiss);
    // The limits stay below the perimeters of 4 x 55 = 220, 4 x 20 = 80 and 4 x 40 = 160 pixels,
    // which leaves room for corners and overlaps.
    EXPECT_GT(Zaehle(Tabelle(1), 4, 4, 61, 61), 150);
    EXPECT_GT(Zaehle(Tabelle(5), 19, 19, 41, 41), 60);
    EXPECT_GT(Zaehle(Tabelle(3), 69, 69, 111, 111), 120);
    EXPECT_TRUE(NurFarben({Tabelle(1), Tabelle(3), Tabelle(5)}));
    // Without the construction flag only stitches are drawn: there are none.
    bild.fill(Qt::white);
    dk.m_dwFlags = DarstellungsFlag::Tabellenfarben;
    fill.DrawStiche(&dc, CFloatVect(0, 0), &dk);
    EXPECT_TRUE(Leer());
}

TEST(FuellSchritte, EveryThreePixelsWithinFiveAndTenThousandSteps) {
    struct Fall {
        double laenge;
        double proPixel;
        int schritte;
        double schritt;
    } faelle[] = {
        {300, 1, 100, 3}, {3000, 10, 100, 30}, {10, 1, 5, 2}, {1e6, 1, 10000, 100}, {12000, 0.1, 10000, 1.2},
    };
    // 300 units at 1 unit per pixel give 300 / 3 = 100 steps of 3. 10 units would give about 3
    // steps, so the lower bound of 5 applies and the step shrinks to 2. 12000 at 0.1 would need
    // 40000 steps, is capped at 10000 and gets a step of 1.2.
    for (const Fall& f : faelle) {
        double schritt = 0;
        EXPECT_EQ(COutlineObject::FuellSchritte(f.laenge, f.proPixel, schritt), f.schritte) << f.laenge;
        EXPECT_NEAR(schritt, f.schritt, 1e-9) << f.laenge;
    }
}

}  // namespace
