/*
 * Draws stitches through a CDarstellungsKontext into a 64 x 64 picture and checks the result by
 * counting lit pixels and reading single ones. A test sets the context's limits, machine state and
 * flags, then calls MoveTo and LineTo, which share m_Position: a line starts where the last one
 * ended, drawn or not. DrawStich, DrawPolyline and DrawPunkte are checked against the same
 * picture, and a recording renderer takes its place in the last drawing tests. The fixture is
 * built anew for a test but not for a table row, so the loops clear the picture and set again the
 * state their rows vary.
 */
#include <vector>

#include <gtest/gtest.h>

#include "../ModelUmgebung.h"
#include "DarstellungsBild.h"
#include "model/DarstellungsKontext.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"

namespace {

// Lit pixels of a horizontal line of n pixels in a pen style: the
// platform's dash runs are 18 on, 6 off and its dots 3 on, 3 off.
int Erwartet(int style, int n) {
    const int an = style == PS_DASH ? 18 : 3;
    const int aus = style == PS_DASH ? 6 : 3;
    if (style == PS_SOLID) {
        return n;
    }
    // Counted pixel by pixel because the line may end inside a period. For n = 20 a dash gives 18
    // and dots give 3 + 3 + 3 + 2 = 11, against 20 for a solid line, so the count alone tells the
    // styles apart.
    int lit = 0;
    for (int i = 0; i < n; ++i) {
        lit += i % (an + aus) < an ? 1 : 0;
    }
    return lit;
}

class DarstellungsKontextStriche : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        // Lengths below 30 are solid, 30 to 49 dotted and 50 or more hidden. Both limits are set
        // here, so the tests don't depend on the display settings the constructor reads.
        k.m_nMaximalerStich = 30;
        k.m_nSticheAusblendenAb = 50;
    }
    DarstellungsBild bild{64, 64};
    CDarstellungsKontext k;
};

TEST_F(DarstellungsKontextStriche, StyleByLengthAndMachineState) {
    // The second row is solid by its larger side, 29; its euclidean length of about 35.2 would
    // already be dotted. The rows of length 20 are below the dash limit, so there the machine
    // state alone picks the style.
    struct Fall {
        const char* name;
        int dx, dy;
        BOOL stich;
        int nadelStatus, laser, strahl;
        int style;  // -1: hidden
    } faelle[] = {
        {"below the dash limit", 29, 0, TRUE, 1, 0, 0, PS_SOLID},
        {"maximum norm, not euclidean", 29, 20, TRUE, 1, 0, 0, PS_SOLID},
        {"at the dash limit", 30, 0, TRUE, 1, 0, 0, PS_DOT},
        {"one below the hide limit", 49, 0, TRUE, 1, 0, 0, PS_DOT},
        {"at the hide limit", 50, 0, TRUE, 1, 0, 0, -1},
        {"hide limit by maximum norm", 10, 50, TRUE, 1, 0, 0, -1},
        {"a move", 10, 0, FALSE, 1, 0, 0, PS_DOT},
        {"needle off", 20, 0, TRUE, 0, 0, 0, PS_DOT},
        {"laser beam off", 20, 0, TRUE, 1, 1, 0, PS_DASH},
        {"laser beam on", 20, 0, TRUE, 1, 1, 1, PS_DOT},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bild.Leeren();
        k.m_Zustand.m_NadelStatus = uint8_t(f.nadelStatus);
        k.m_Zustand.m_LaserModus = uint8_t(f.laser);
        k.m_Zustand.m_LaserStrahl = uint8_t(f.strahl);
        // The same needle in all rows. The colour check behind the loop expects entry 1 and not 3,
        // so with the laser on the colour doesn't come from the needle.
        k.m_Zustand.m_Nadel = 3;
        k.MoveTo(&bild.dc, CFloatVect(2, 2));
        k.LineTo(&bild.dc, CFloatVect(2 + f.dx, 2 + f.dy), f.stich);
        // Holds for the hidden rows too: the position moves on even when nothing is drawn.
        EXPECT_TRUE(k.m_Position.IsAt(float(2 + f.dx), float(2 + f.dy)));
        // A line lights one pixel for each step along its longer side and leaves out its end
        // point, so (29, 20) gives 29. The longest line ends at 52, inside the picture, so a count
        // of 0 is not caused by clipping.
        const int n = std::max(f.dx, f.dy);
        EXPECT_EQ(bild.Gesetzt(), f.style < 0 ? 0 : Erwartet(f.style, n));
    }
    // The colour of the last line: the laser layer's palette entry.
    EXPECT_EQ(bild.At(2, 2), NadelRGB(1));
}

TEST_F(DarstellungsKontextStriche, Colours) {
    // The rows show the precedence: the text colour flag 0x200000 beats the override, and the
    // override beats the needle colours. Flag 0x2 moves the lookup by 100 entries, 7 to 107 and
    // 120 to 220, which is past the palette. 65536 + 7 would turn into needle 7 if it were cut to
    // 16 bits.
    struct Fall {
        const char* name;
        DWORD flags;
        COLORREF override;
        int nadel;
        COLORREF farbe;
    } faelle[] = {
        {"needle", 0, kKeineFarbe, 7, NadelRGB(7)},
        {"second colour set", 0x2, kKeineFarbe, 7, NadelRGB(107)},
        {"no needle colours", 0x4, kKeineFarbe, 7, RGB(0, 0, 0)},
        {"no needle colours, light", 0x6, kKeineFarbe, 7, RGB(0xC0, 0xC0, 0xC0)},
        {"override", 0x2, RGB(9, 8, 7), 7, RGB(9, 8, 7)},
        {"text colour", 0x200000, RGB(9, 8, 7), 7, RGB(1, 2, 3)},
        // Beyond the palette of the design: black, never a wrapped entry.
        {"beyond the palette", 0x2, kKeineFarbe, 120, RGB(0, 0, 0)},
        {"beyond 16 bits", 0, kKeineFarbe, 65536 + 7, RGB(0, 0, 0)},
    };
    bild.dc.SetTextColor(RGB(1, 2, 3));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bild.Leeren();
        k.m_dwFlags = f.flags;
        k.m_crOverride = f.override;
        k.m_Zustand.m_Nadel = uint32_t(f.nadel);
        k.MoveTo(&bild.dc, CFloatVect(2, 2));
        // Ten units are below the dash limit, so the line is solid and pixel 5 is certain to be
        // lit.
        k.LineTo(&bild.dc, CFloatVect(12, 2), TRUE);
        EXPECT_EQ(bild.At(5, 2), f.farbe);
    }
}

TEST_F(DarstellungsKontextStriche, HiddenTrimAndRepeatJumpOnlyMoveThePen) {
    // A flag alone hides nothing: 0x100000 also needs m_bFadenschneidenAusblenden, and 0x8000000 a
    // repeat count above 0 from SetRapport.
    struct Fall {
        const char* name;
        DWORD flags;
        BYTE hideTrims;
        int anzahl;
        bool drawn;
    } faelle[] = {
        {"trim, hidden", 0x100000, 1, 0, false},
        {"trim, shown", 0x100000, 0, 0, true},
        {"repeat jump with head repeats", 0x8000000, 0, 2, false},
        {"repeat jump without head repeats", 0x8000000, 0, 0, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bild.Leeren();
        k.m_dwFlags = f.flags;
        k.m_bFadenschneidenAusblenden = f.hideTrims;
        k.SetRapport(f.anzahl, 200, kKeineFarbe, nullptr, nullptr);
        k.MoveTo(&bild.dc, CFloatVect(2, 2));
        k.LineTo(&bild.dc, CFloatVect(12, 2), TRUE);
        EXPECT_EQ(bild.Gesetzt() > 0, f.drawn);
        // The next line starts at the end of the hidden one.
        k.m_dwFlags = 0;
        bild.Leeren();
        k.SetRapport(0, 0, kKeineFarbe, nullptr, nullptr);
        // No MoveTo before this call: the line must start at (12, 2), where the line above ended.
        // That lights rows 2 to 11 of column 12; the total of 10 shows that there is nothing
        // elsewhere.
        k.LineTo(&bild.dc, CFloatVect(12, 12), TRUE);
        EXPECT_EQ(bild.Gesetzt(12, 0, 13, 64), 10);
        EXPECT_EQ(bild.Gesetzt(), 10);
    }
}

TEST_F(DarstellungsKontextStriche, PositionsAreRoundedHalfAwayFromZero) {
    // The two halves rule out other roundings: half to even would turn 2.5 into 2, and adding 0.5
    // and rounding down would turn -3.5 into -3.
    k.MoveTo(&bild.dc, CFloatVect(2.5, -3.5));
    EXPECT_TRUE(k.m_Position.IsAt(3, -4));
    EXPECT_EQ(bild.dc.GetCurrentPosition(), CPoint(3, -4));
    k.LineTo(&bild.dc, CFloatVect(10.4, 4.5), TRUE);
    EXPECT_TRUE(k.m_Position.IsAt(10, 5));
    // The next length is measured from the whole-unit point: 40 from 10 is
    // hidden at 40, though 39.6 from the unrounded 10.4.
    k.m_nSticheAusblendenAb = 40;
    bild.Leeren();
    k.LineTo(&bild.dc, CFloatVect(50, 5), TRUE);
    EXPECT_EQ(bild.Gesetzt(), 0);
}

TEST_F(DarstellungsKontextStriche, Visibility) {
    // Needles 1 to 128 can be visible. In laser mode neither the needle number nor the switch for
    // normal stitches counts: needle 200 is visible with normal stitches off, and only
    // m_bLaserSticheSichtbar decides.
    struct Fall {
        const char* name;
        int nadel;
        bool ausDemSatz;
        BYTE normal, laserModus, laserSichtbar;
        BOOL sichtbar;
    } faelle[] = {
        {"needle 1", 1, false, 1, 0, 1, TRUE},
        {"needle 128", 128, false, 1, 0, 1, TRUE},
        {"needle 0", 0, false, 1, 0, 1, FALSE},
        {"needle 129", 129, false, 1, 0, 1, FALSE},
        {"needle taken out", 5, true, 1, 0, 1, FALSE},
        {"normal stitches off", 5, false, 0, 0, 1, FALSE},
        {"laser shown", 200, false, 0, 1, 1, TRUE},
        {"laser hidden", 5, false, 1, 1, 0, FALSE},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new context for each row, because the body changes the needle set and
        // m_bKoordinatenAlleNadeln.
        CDarstellungsKontext c;
        c.m_Zustand.m_Nadel = uint32_t(f.nadel);
        c.m_Zustand.m_LaserModus = f.laserModus;
        c.m_bNormaleSticheSichtbar = f.normal;
        c.m_bLaserSticheSichtbar = f.laserSichtbar;
        c.m_Nadeln.Set(5, !f.ausDemSatz);
        EXPECT_EQ(c.IsNadelSichtbar(), f.sichtbar);
        // Coordinates are visible for whatever needle until m_bKoordinatenAlleNadeln is cleared;
        // from then on they follow the needle's visibility.
        EXPECT_TRUE(c.IsKoordinatenSichtbar());
        c.m_bKoordinatenAlleNadeln = 0;
        EXPECT_EQ(c.IsKoordinatenSichtbar(), f.sichtbar);
    }
}

TEST_F(DarstellungsKontextStriche, DrawStichRestoresTheFlagsAndGrowsTheBounds) {
    k.m_dwFlags = 0x40;
    bild.dc.SetTextColor(RGB(1, 2, 3));
    // The last argument holds flags for this one stitch: the text colour is used, yet m_dwFlags is
    // 0x40 again afterwards.
    k.DrawStich(&bild.dc, CFloatVect(3, 4), CFloatVect(13, 4), 0x200000);
    EXPECT_EQ(k.m_dwFlags, 0x40u);
    EXPECT_EQ(bild.At(5, 4), RGB(1, 2, 3));
    // Unlike LineTo, DrawStich does not carry the position on to the end of the stitch.
    EXPECT_TRUE(k.m_Position.IsAt(0, 0));
    EXPECT_EQ(k.m_bBoundsValid, 1);
    // Right and bottom are exclusive, so the largest coordinates 13 and 4 become 14 and 5.
    EXPECT_EQ(k.m_Bounds, CRect(3, 4, 14, 5));
    k.DrawStich(&bild.dc, CFloatVect(20, 30), CFloatVect(19, 31), 0);
    // The rectangle only grows: 20 and 31 push the far corner to (21, 32), while the near corner
    // keeps the first stitch's (3, 4).
    EXPECT_EQ(k.m_Bounds, CRect(3, 4, 21, 32));
    // A stitch at the hide limit changes nothing.
    bild.Leeren();
    // Were this stitch counted, its start at (0, 0) would pull the near corner away from (3, 4).
    k.DrawStich(&bild.dc, CFloatVect(0, 0), CFloatVect(50, 0), 0);
    EXPECT_EQ(bild.Gesetzt(), 0);
    EXPECT_EQ(k.m_Bounds, CRect(3, 4, 21, 32));
}

TEST_F(DarstellungsKontextStriche, DrawPolyline) {
    const POINT run[] = {{2, 2}, {30, 2}, {30, 20}, {10, 20}};
    k.m_Zustand.m_Nadel = 4;
    k.DrawPolyline(&bild.dc, run, 4);
    const auto polyline = bild.Pixel();
    // The sides are 28, 18 and 20 long. Shared corners count once and the last point stays unlit,
    // which makes 66.
    EXPECT_EQ(polyline.size(), size_t(28 + 18 + 20));
    EXPECT_EQ(bild.At(30, 10), NadelRGB(4));
    EXPECT_TRUE(k.m_Position.IsAt(10, 20));
    EXPECT_EQ(bild.dc.GetCurrentPosition(), CPoint(10, 20));
    // As segments: the same picture.
    bild.Leeren();
    k.m_bPolylineSegmente = 1;
    k.DrawPolyline(&bild.dc, run, 4);
    EXPECT_EQ(bild.Pixel(), polyline);
    // One point draws nothing but becomes the position; behind a hidden trim
    // with the needle off nothing is drawn.
    bild.Leeren();
    k.DrawPolyline(&bild.dc, run + 1, 1);
    EXPECT_TRUE(k.m_Position.IsAt(30, 2));
    k.m_Zustand.m_NadelStatus = 0;
    // With the needle off and the trim hidden the run is dropped, but its last point still becomes
    // the position, as with a hidden LineTo.
    k.m_dwFlags |= 0x100000;
    k.m_bFadenschneidenAusblenden = 1;
    k.DrawPolyline(&bild.dc, run, 4);
    EXPECT_EQ(bild.Gesetzt(), 0);
    EXPECT_TRUE(k.m_Position.IsAt(10, 20));
}

TEST_F(DarstellungsKontextStriche, DrawPunkteInDevicePixels) {
    // The mode comes first because GDI ignores extents in MM_TEXT. The scale is 2, so 11 maps to
    // (11 - 1) * 2 + 4 = 24, and a mark drawn in logical units would come out twice as large.
    bild.dc.SetMapMode(MM_ANISOTROPIC);
    bild.dc.SetWindowExt(10, 10);
    bild.dc.SetViewportExt(20, 20);
    bild.dc.SetWindowOrg(1, 1);
    bild.dc.SetViewportOrg(4, 4);
    bild.dc.SetTextColor(RGB(1, 2, 3));
    const POINT punkt[] = {{11, 11}};  // device (24, 24)
    struct Fall {
        const char* name;
        DWORD flags;
        BOOL kreuz;
        int pixel;
    } faelle[] = {
        {"pixel", 0, FALSE, 1},
        // The pen draws the square's edge; the brush fills its middle.
        {"square", 0x20, FALSE, 8},
        {"cross", 0x20, TRUE, 9},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bild.Leeren();
        k.m_dwFlags = f.flags;
        k.DrawPunkte(&bild.dc, punkt, 1, f.kreuz);
        // Only the square leaves its centre without the text colour: 3 x 3 pixels less the middle
        // are the 8 expected below.
        EXPECT_EQ(bild.At(24, 24) == RGB(1, 2, 3), f.pixel != 8);
        EXPECT_EQ(bild.Gesetzt(), f.pixel);
        EXPECT_EQ(bild.At(23, 23) != kWeiss, !f.kreuz && f.flags != 0);
        EXPECT_EQ(bild.At(26, 24) != kWeiss, f.kreuz == TRUE);
    }
    // The mapping is back as it was.
    EXPECT_EQ(bild.dc.GetMapMode(), MM_ANISOTROPIC);
    EXPECT_EQ(bild.dc.GetWindowOrg(), CPoint(1, 1));
}

TEST_F(DarstellungsKontextStriche, RealisticRendererTakesOnlySolidLines) {
    VerimoAufzeichnung verimo;
    k.m_pVerimo = &verimo;
    k.m_Zustand.m_Nadel = 9;
    // Four kinds of call follow, and two of them reach the renderer: the short stitch and the
    // polyline. The move and the line of 38 are dotted, and they are dropped, as the points are,
    // instead of going to the picture.
    k.MoveTo(&bild.dc, CFloatVect(2, 2));
    k.LineTo(&bild.dc, CFloatVect(12, 2), TRUE);
    k.LineTo(&bild.dc, CFloatVect(20, 2), FALSE);
    k.LineTo(&bild.dc, CFloatVect(20, 40), TRUE);  // dash length: dotted
    const POINT run[] = {{20, 40}, {25, 40}, {25, 45}};
    k.DrawPolyline(&bild.dc, run, 3);
    k.DrawPunkte(&bild.dc, run, 3, FALSE);
    EXPECT_EQ(bild.Gesetzt(), 0);
    ASSERT_EQ(verimo.linien.size(), 2u);
    EXPECT_EQ(verimo.linien[0].size(), 2u);
    EXPECT_EQ(verimo.linien[0][0].x, 2);
    EXPECT_EQ(verimo.linien[0][1].x, 12);
    EXPECT_EQ(verimo.linien[1].size(), 3u);
    EXPECT_EQ(verimo.farben, (std::vector<unsigned char>{9, 9}));
    // The current position follows along although the picture gets no pixel.
    EXPECT_EQ(bild.dc.GetCurrentPosition(), CPoint(25, 45));
}

TEST_F(DarstellungsKontextStriche, RealisticRunsBeyondTheRenderersLimitGoInPieces) {
    VerimoAufzeichnung verimo;
    k.m_pVerimo = &verimo;
    std::vector<POINT> run(70000);
    for (size_t i = 0; i < run.size(); ++i) {
        // Neighbouring points differ, so the start of the second piece can be told: index 65534 is
        // (34, 1310), index 65535 is (35, 1310). The step from x = 49 back to 0 is longer than the
        // dash limit, yet the run isn't split there: a polyline is not styled segment by segment.
        run[i] = POINT{int(i % 50), int(i / 50)};
    }
    k.DrawPolyline(&bild.dc, run.data(), int(run.size()));
    ASSERT_EQ(verimo.linien.size(), 2u);
    EXPECT_EQ(verimo.linien[0].size(), 65535u);
    // The second piece repeats the last point of the first, index 65534, so that the line has no
    // gap: 70000 - 65534 = 4466 points.
    EXPECT_EQ(verimo.linien[1].size(), run.size() - 65534);
    EXPECT_EQ(verimo.linien[1][0].x, run[65534].x);
    EXPECT_EQ(verimo.linien[1][0].y, run[65534].y);
}

TEST_F(DarstellungsKontextStriche, ProgressCountsATotalBelowOneAsOne) {
    // A total of 0 or -7 counts as 1, so 3 drawn give 300 percent: there is no division by zero,
    // and no cap at 100.
    struct Fall {
        int gezeichnet, gesamt, prozent;
    } faelle[] = {{50, 200, 25}, {3, 0, 300}, {3, -7, 300}, {0, 1, 0}};
    for (const Fall& f : faelle) {
        CDarstellungsKontext c;
        c.m_nGesamt = f.gesamt;
        c.AddFortschritt(f.gezeichnet);
        EXPECT_EQ(c.GetFortschritt(), f.prozent);
    }
}

TEST_F(DarstellungsKontextStriche, ConstructorReadsTheDisplaySettings) {
    // The setters must run before the context is built, since the constructor reads them. The
    // fixture's k already exists here and can't show them.
    CStichObject::SetMaximalerStich(77);
    CStichObject::SetSticheAusblendenAb(500);
    CStichObject::SetFadenschneidenAusblenden(TRUE);
    const CDarstellungsKontext c;
    EXPECT_EQ(c.m_nMaximalerStich, 77);
    EXPECT_EQ(c.m_nSticheAusblendenAb, 500);
    EXPECT_EQ(c.m_bFadenschneidenAusblenden, 1);
    EXPECT_TRUE(c.m_Nadeln.IsFull());
    // None of the flags 0x2, 0x4, 0x100000, 0x200000 and 0x8000000 is in this default, so tests
    // that leave m_dwFlags alone draw in the plain needle colours.
    EXPECT_EQ(c.m_dwFlags, 0x2141u);
}

}  // namespace
