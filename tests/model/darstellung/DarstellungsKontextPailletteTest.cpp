/*
 * Checks how the sequins of one stitch point are drawn. The drawing context picks entries of its
 * sequin table by kind, works out a hole and an outer rectangle for each, and then either hands
 * both to the recording renderer or draws them with GDI into a small picture. Geometry and choice
 * of entries are read from the recorder; colours, forms and clipping from pixels. The loops
 * rewrite entry 0 or reuse the recorder, so they clear the recorder or start from a white picture
 * before each case.
 */
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "../ModelUmgebung.h"
#include "DarstellungsBild.h"
#include "model/DarstellungsKontext.h"
#include "platform/gdi/GdiTypes.h"

namespace {

// Any lit pixel within r of (x, y).
bool GesetztNahe(const DarstellungsBild& bild, int x, int y, int r = 1) {
    // Gesetzt takes half-open ranges, hence the + 1: r = 1 looks at 3 x 3 pixels, r = 0 at the
    // pixel itself. Positions outside the picture count as white.
    return bild.Gesetzt(x - r, y - r, x + r + 1, y + r + 1) > 0;
}

// Hole width and height come first, then outer width and height, then the hole distance. The four
// sizes are narrowed to 16 bits.
PaillettenEintrag Eintrag(int lx, int ly, int ax, int ay, int abstand, int form = 0,
                          COLORREF farbe = RGB(0, 0, 90)) {
    return PaillettenEintrag{int16_t(lx), int16_t(ly), int16_t(ax), int16_t(ay), abstand, form, farbe};
}

class DarstellungsKontextPaillette : public ModelUmgebung {
protected:
    DarstellungsBild bild{64, 64};
    CDarstellungsKontext k;
    VerimoAufzeichnung verimo;
};

// Worked through for the point (100, 200): a 16 x 16 hole is shifted up until its lower edge lies
// at 205, which gives 189 to 205, centre 197; an outer height of 66 then spans 164 to 230. With
// hole distance 4 the outer edge lies at 205 + 4 = 209, so a height of 40 starts at 169. A width
// of 15 starts at 100 - 7.5, rounded to 92.
TEST_F(DarstellungsKontextPaillette, HoleAndOuterRectangles) {
    struct Fall {
        const char* name;
        PaillettenEintrag e;
        CRect loch, aussen;  // around the stitch point (100, 200)
    } faelle[] = {
        // Large hole: moved so that the point stays 5 from its edge; the
        // outer form is centred on the hole.
        {"centred large hole", Eintrag(16, 16, 66, 66, 0), CRect(92, 189, 108, 205), CRect(67, 164, 133, 230)},
        {"small hole on the point", Eintrag(8, 8, 30, 30, 0), CRect(96, 196, 104, 204), CRect(85, 185, 115, 215)},
        {"hole of 10 on the point", Eintrag(10, 10, 30, 30, 0), CRect(95, 195, 105, 205), CRect(85, 185, 115, 215)},
        // Odd sizes: halves rounded half away from zero.
        {"odd sizes", Eintrag(15, 9, 31, 31, 0), CRect(92, 195, 107, 204), CRect(84, 184, 115, 215)},
        // The hole distance is the gap between the hole's and the outer edge.
        {"hole distance", Eintrag(16, 16, 40, 40, 4), CRect(92, 189, 108, 205), CRect(80, 169, 120, 209)},
    };
    k.m_pVerimo = &verimo;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        k.m_Pailletten.eintrag[0] = f.e;
        verimo.pailletten.clear();
        // Puts the stitch point at device (60, 60), so each sequin overlaps the 64 x 64 picture;
        // one wholly outside would not reach the recorder.
        bild.dc.SetWindowOrg(40, 140);  // the sequin lies in the clip box
        const CRect aussen = k.DrawEinzelPaillette(&bild.dc, CPoint(100, 200), 0, kKeineFarbe);
        EXPECT_EQ(aussen, f.aussen);
        ASSERT_EQ(verimo.pailletten.size(), 1u);
        EXPECT_EQ(verimo.pailletten[0].inner, f.loch);
        EXPECT_EQ(verimo.pailletten[0].outer, f.aussen);
        EXPECT_EQ(verimo.pailletten[0].parameter, 0);
    }
    EXPECT_EQ(bild.Gesetzt(), 0);
}

// The four outer widths differ, so a width tells which entry was used: kind 1 takes entry 2 and
// kind 2 takes entry 1, while 4 and 5 draw a pair. The parameter is the low byte of the entry's
// colour times 256 plus a number from 0 to 3: 0x102 has the low byte 2, which gives 2 * 256 + 0
// for entry 0.
TEST_F(DarstellungsKontextPaillette, KindsPickTheirEntries) {
    k.m_pVerimo = &verimo;
    k.m_Pailletten.eintrag[0] = Eintrag(8, 8, 20, 20, 0, 0x102);  // device 1 a; form 2
    k.m_Pailletten.eintrag[1] = Eintrag(8, 8, 30, 30, 0, 3);      // device 1 b
    k.m_Pailletten.eintrag[2] = Eintrag(8, 8, 40, 40, 0, 1);      // device 2 a
    k.m_Pailletten.eintrag[3] = Eintrag(8, 8, 50, 50, 0, 4);      // device 2 b
    struct Fall {
        int kind;
        std::vector<int> breiten;
        std::vector<int> parameter;
    } faelle[] = {
        {0, {20}, {2 * 256 + 0}},
        {1, {40}, {1 * 256 + 1}},
        {2, {30}, {3 * 256 + 2}},
        {3, {50}, {4 * 256 + 3}},
        {4, {20, 30}, {2 * 256 + 0, 3 * 256 + 2}},
        {5, {40, 50}, {1 * 256 + 1, 4 * 256 + 3}},
        // The kind comes from the design: outside 0 ... 5 nothing at all.
        {6, {}, {}},
        {-1, {}, {}},
    };
    // Moves the logical origin to the middle of the picture, so even the 50 wide sequin, device 7
    // to 57, is inside the clip box.
    bild.dc.SetWindowOrg(-32, -32);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kind);
        verimo.pailletten.clear();
        const CRect r = k.DrawEinzelPaillette(&bild.dc, CPoint(0, 0), f.kind, kKeineFarbe);
        ASSERT_EQ(verimo.pailletten.size(), f.breiten.size());
        for (size_t i = 0; i < f.breiten.size(); ++i) {
            EXPECT_EQ(verimo.pailletten[i].outer.Width(), f.breiten[i]);
            EXPECT_EQ(verimo.pailletten[i].parameter, f.parameter[i]);
        }
        // For a pair the result is as wide as the second sequin, which here is also the wider one:
        // 30 for kind 4. Kinds outside the range must return an empty rectangle.
        const int breit = f.breiten.empty() ? 0 : f.breiten.back();
        EXPECT_EQ(r.Width(), breit);
        EXPECT_EQ(r.IsRectEmpty(), f.breiten.empty());
    }
}

TEST_F(DarstellungsKontextPaillette, ClipBoxDecidesWhetherToDraw) {
    k.m_Pailletten.eintrag[0] = Eintrag(4, 4, 20, 20, 0);
    bild.dc.IntersectClipRect(20, 20, 44, 44);
    struct Fall {
        const char* name;
        CPoint pos;
        bool drawn;
    } faelle[] = {{"inside", {32, 32}, true}, {"partly inside", {14, 32}, true}, {"outside", {5, 5}, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // IntersectClipRect can only narrow the region, so the old clip is removed before it is
        // set again.
        bild.dc.SelectClipRgn(nullptr);
        bild.Leeren();
        bild.dc.IntersectClipRect(20, 20, 44, 44);
        const CRect r = k.DrawEinzelPaillette(&bild.dc, f.pos, 0, kKeineFarbe);
        // The rectangle is returned even when nothing is drawn: at (5, 5) the sequin ends at 15,
        // short of the clip's 20, yet its width is still 20.
        EXPECT_EQ(r.Width(), 20);
        EXPECT_EQ(bild.Gesetzt() > 0, f.drawn);
        k.m_pVerimo = &verimo;
        verimo.pailletten.clear();
        k.DrawEinzelPaillette(&bild.dc, f.pos, 0, kKeineFarbe);
        EXPECT_EQ(verimo.pailletten.size(), f.drawn ? 1u : 0u);
        // Back to GDI, or the next case would light no pixels.
        k.m_pVerimo = nullptr;
    }
}

// kKeineFarbe selects the entry's colour; a colour passed in takes precedence. The 30 wide outer
// form starts at x = 32 - 15 = 17 and the 10 wide hole at 32 - 5 = 27, which are the pixels looked
// at.
TEST_F(DarstellungsKontextPaillette, ColourOfTheArgumentOrTheEntry) {
    k.m_Pailletten.eintrag[0] = Eintrag(10, 10, 30, 30, 0, 0, RGB(0, 0, 90));
    k.DrawEinzelPaillette(&bild.dc, CPoint(32, 32), 0, kKeineFarbe);
    EXPECT_EQ(bild.At(17, 32), RGB(0, 0, 90));
    bild.Leeren();
    k.DrawEinzelPaillette(&bild.dc, CPoint(32, 32), 0, RGB(5, 6, 7));
    EXPECT_EQ(bild.At(17, 32), RGB(5, 6, 7));
    // The hole: an ellipse around the stitch point; its inside stays clear.
    EXPECT_TRUE(GesetztNahe(bild, 27, 32, 0));
    EXPECT_EQ(bild.At(32, 32), kWeiss);
}

// Forms drawn in a 40 x 40 outer rectangle around (32, 32): (12, 12) to
// (52, 52).
struct FormFall {
    const char* name;
    int form;
    std::vector<CPoint> gesetzt;  // a lit pixel within 1
    std::vector<CPoint> frei;     // no lit pixel within 1
};

// Shared by the upright and the flipped test. The diamond's (18, 18) is 14 + 14 = 28 from the
// centre along the axes, beyond the 20 of straight edges, so it lights up only if the sides bulge
// outwards.
const std::vector<FormFall>& FormFaelle() {
    static const std::vector<FormFall> faelle = {
        {"circle", 0, {{12, 32}, {32, 12}, {51, 32}}, {{14, 14}, {50, 50}}},
        {"rounded square", 1, {{12, 32}, {20, 12}, {44, 51}}, {{12, 12}}},
        {"diamond", 2, {{13, 32}, {32, 12}, {18, 18}, {45, 45}}, {{15, 15}, {49, 15}, {15, 49}, {49, 49}}},
        {"four lobes", 3, {{12, 32}, {32, 12}, {22, 22}, {51, 32}}, {{14, 14}, {50, 50}, {26, 32}}},
        {"five-fold", 4, {{51, 32}}, {{12, 32}, {14, 14}}},
    };
    return faelle;
}

TEST_F(DarstellungsKontextPaillette, Forms) {
    for (const FormFall& f : FormFaelle()) {
        SCOPED_TRACE(f.name);
        bild.Leeren();
        k.m_Pailletten.eintrag[0] = Eintrag(2, 2, 40, 40, 0, f.form);
        k.DrawEinzelPaillette(&bild.dc, CPoint(32, 32), 0, kKeineFarbe);
        for (CPoint p : f.gesetzt) {
            EXPECT_TRUE(GesetztNahe(bild, p.x, p.y)) << p.x << "," << p.y;
        }
        for (CPoint p : f.frei) {
            EXPECT_FALSE(GesetztNahe(bild, p.x, p.y)) << p.x << "," << p.y;
        }
        // No form may spill above or below its outer rectangle; row 52, its lower bound, is left
        // out of the check.
        EXPECT_EQ(bild.Gesetzt(0, 0, 64, 12) + bild.Gesetzt(0, 53, 64, 64), 0);
    }
}

TEST_F(DarstellungsKontextPaillette, FormsUnderAMappingWithYUpwards) {
    for (const FormFall& f : FormFaelle()) {
        SCOPED_TRACE(f.name);
        DarstellungsBild gerade(64, 64);
        k.m_Pailletten.eintrag[0] = Eintrag(2, 2, 40, 40, 0, f.form);
        k.DrawEinzelPaillette(&gerade.dc, CPoint(32, 32), 0, kKeineFarbe);
        DarstellungsBild oben(64, 64);
        oben.dc.SetMapMode(MM_ANISOTROPIC);
        oben.dc.SetWindowExt(64, -64);
        oben.dc.SetViewportExt(64, 64);
        // With this origin and the negative extent, device y is 64 - y. The centre 32 maps to
        // itself and a clear point at 15 is looked up at 49.
        oben.dc.SetWindowOrg(0, 64);
        k.DrawEinzelPaillette(&oben.dc, CPoint(32, 32), 0, kKeineFarbe);
        // The arcs still bulge outwards: the flipped figure is drawn, not its
        // complement, so the pixel counts agree and the corners stay clear.
        const int a = gerade.Gesetzt();
        const int b = oben.Gesetzt();
        // Rounding may shift single pixels when the figure is flipped, so an eighth is tolerated:
        // 10 pixels of 80.
        EXPECT_LE(std::abs(a - b), a / 8) << a << " " << b;
        for (CPoint p : f.frei) {
            EXPECT_FALSE(GesetztNahe(oben, p.x, 64 - p.y)) << p.x << "," << p.y;
        }
    }
}

TEST_F(DarstellungsKontextPaillette, RealisticRenderingDrawsNothingWithGdi) {
    k.m_pVerimo = &verimo;
    k.m_Pailletten.eintrag[0] = Eintrag(4, 4, 30, 30, 0);
    k.m_Pailletten.eintrag[1] = Eintrag(4, 4, 20, 20, 0);
    // Goes through DrawPaillette, the call that also makes repeat copies. With no repeat set, kind
    // 4 yields just its two sequins.
    k.DrawPaillette(&bild.dc, CPoint(32, 32), 4, kKeineFarbe);
    EXPECT_EQ(bild.Gesetzt(), 0);
    EXPECT_EQ(verimo.pailletten.size(), 2u);
}

}  // namespace
