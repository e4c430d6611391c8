// The satin's stitch display with the construction preview, and the fill's
// division lines.

#include <vector>

#include <gtest/gtest.h>

#include "../ModelUmgebung.h"
#include "../darstellung/DarstellungsBild.h"
#include "model/DarstellungsKontext.h"
#include "model/EingabeKontext.h"
#include "model/darstellung/ObjektZeichnen.h"
#include "model/segment/SegmentObject.h"

namespace {

constexpr uint16_t kDef = SegmentPunkt::Definiert | PointKind::Straight;

// The band covers y = 20 to 60 on an image 200 wide and 80 high, so rows 70 and 75 stay free for
// checks outside it. The tests pick pixels which one element alone can reach, which is why the
// coordinates here must not shift without the expectations.
class SegmentZeichnen : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        // Rails along y = 20 and y = 60 with rungs at x = 20, 100, 180.
        for (float x : {20.0f, 100.0f, 180.0f}) {
            // The centre point carries no Mittelmarke, so the satin is built from its two rails
            // and not from a centre line.
            satin.AddIndex(CSFloatVect(x, 20, kDef), CSFloatVect(x, 60, kDef),
                           CSFloatVect(x, 40, PointKind::Straight));
        }
        // Three stitches across the band at x = 50..54.
        satin.GetStiche().Add(CSFloatVect(50, 20, 0));
        // This stitch runs down x = 50, between the rungs at 20 and 100, so the pixel (50, 40) can
        // be coloured by a stitch but not by a rung.
        satin.GetStiche().Add(CSFloatVect(50, 60, 0));
        satin.GetStiche().Add(CSFloatVect(54, 20, 0));
        k.m_nSticheAusblendenAb = 9999;
        k.m_nMaximalerStich = 127;
        // Starting on the first stitch keeps a line from some other position out of the picture.
        k.MoveTo(&bild.dc, CFloatVect(50, 20));
        satin.SetModeBits(1);
        satin.SetNadel(2);
        k.m_dwFlags |= DarstellungsFlag::ObjektNadel;
    }
    DarstellungsBild bild{200, 80};
    CDarstellungsKontext k;
    CSegmentObject satin;
};

// The rails are sampled at x = 140, between the rungs at 100 and 180 and far from the stitches.
// The white pixel at (140, 40) shows that the preview draws outlines and does not fill the band.
// Afterwards the context stands on the last stitch, so drawing can go on from there.
TEST_F(SegmentZeichnen, ThePreviewShowsRailsAndRungsBeforeTheStitches) {
    EXPECT_EQ(satin.DrawStiche(&bild.dc, CFloatVect(0, 0), &k), 1);
    EXPECT_EQ(bild.At(140, 20), NadelRGB(2));  // rail 0
    EXPECT_EQ(bild.At(140, 60), NadelRGB(2));  // rail 1
    EXPECT_EQ(bild.At(100, 40), NadelRGB(2));  // the middle rung
    EXPECT_EQ(bild.At(50, 40), NadelRGB(2));   // a stitch
    EXPECT_EQ(bild.At(140, 40), kWeiss);
    EXPECT_EQ(k.m_Position, CFloatVect(54, 20));
}

TEST_F(SegmentZeichnen, WithoutTheConstructionOnlyTheStitchesAreDrawn) {
    // SetUp never sets this flag, yet the test before sees the preview: a new context starts with
    // it on, and it has to be cleared here.
    k.m_dwFlags &= ~DarstellungsFlag::Konstruktion;
    satin.DrawStiche(&bild.dc, CFloatVect(0, 0), &k);
    EXPECT_EQ(bild.At(140, 20), kWeiss);
    EXPECT_EQ(bild.At(100, 40), kWeiss);
    EXPECT_NE(bild.At(50, 40), kWeiss);
}

TEST_F(SegmentZeichnen, TheFilledViewFillsTheBandBetweenTheRails) {
    k.m_dwFlags |= DarstellungsFlag::GefuellteAnsicht;
    satin.DrawStiche(&bild.dc, CFloatVect(0, 0), &k);
    // The same pixel is white in the unfilled preview. The one at y = 70 lies 10 below rail 1 and
    // shows that the fill ends at the rail.
    EXPECT_EQ(bild.At(140, 40), NadelRGB(2));
    EXPECT_EQ(bild.At(140, 70), kWeiss);
}

TEST_F(SegmentZeichnen, TheDrawingHandsBackOnlyItsOwnDisplayBits) {
    // Bit 28 stands for a flag the drawing knows nothing about. The mask 0x8300000 leaves bits 20,
    // 21 and 27 out of the comparison; bit 28 is outside the mask, so losing it would fail the
    // test.
    k.m_dwFlags |= 0x10000000;
    const DWORD vorher = k.m_dwFlags;
    satin.DrawStiche(&bild.dc, CFloatVect(0, 0), &k);
    EXPECT_EQ(k.m_dwFlags & ~DWORD(0x8300000), vorher & ~DWORD(0x8300000));
}

TEST_F(SegmentZeichnen, DivisionLinesAreDrawnBesideTheStitches) {
    CSFloatVectArray linie;
    linie.Add(CSFloatVect(20, 75, PointKind::Straight));
    linie.Add(CSFloatVect(180, 75, PointKind::Straight));
    // The list holds the heap copy until DeleteAll at the end. EXPECT lets the test run on after a
    // failure, so that line is still reached.
    satin.Teilungslinien.AddTail(new CSFloatVectArray(linie));
    // Stitch drawing takes the line's colour from table entry 11, while the fill's construction in
    // the next test takes it from entry 10. At y = 75 the line is clear of rail 1, so nothing else
    // colours the pixel.
    SetObjektFarbe(RGB(0, 0, 170), 11);
    satin.DrawStiche(&bild.dc, CFloatVect(0, 0), &k);
    EXPECT_EQ(bild.At(100, 75), RGB(0, 0, 170));
    satin.Teilungslinien.DeleteAll();
}

TEST_F(SegmentZeichnen, TheFillsConstructionDrawsItsDivisionLines) {
    CSFloatVectArray linie;
    linie.Add(CSFloatVect(20, 75, PointKind::Straight));
    linie.Add(CSFloatVect(180, 75, PointKind::Straight));
    satin.Teilungslinien.AddTail(new CSFloatVectArray(linie));
    CEingabeKontext ctx;
    ctx.m_nStichModus = 0;
    ctx.m_Position = CFloatVect(0, 0);
    ctx.m_EditAuswahl.m_Teilungslinie = 1;
    ctx.m_EditAuswahl.m_PunktIndex = -1;
    SetObjektFarbe(RGB(0, 0, 170), 10);
    // The qualified call goes past the satin's own DrawKonstruktion, so the fill's part is tested
    // by itself, without rails and rungs.
    satin.CFlaechenObject::DrawKonstruktion(&bild.dc, &ctx, 1, CFloatVect());
    EXPECT_EQ(bild.At(100, 75), RGB(0, 0, 170));
    EXPECT_EQ(bild.At(20, 75), RGB(255, 0, 0));  // a point marker
    satin.Teilungslinien.DeleteAll();
}

// Adds an input context with no index selected (-1); a test that needs a current index sets it
// before drawing.
class SegmentKonstruktion : public SegmentZeichnen {
protected:
    void SetUp() override {
        SegmentZeichnen::SetUp();
        ctx.m_nStichModus = 0;
        ctx.m_Position = CFloatVect(0, 0);
        ctx.m_EditAuswahl.m_PunktIndex = -1;
    }
    CEingabeKontext ctx;
};

// Clearing the flag suppresses every pixel, but the call still returns 1, so its result does not
// depend on whether the construction is visible.
TEST_F(SegmentKonstruktion, WithoutTheConstructionFlagTheBitsAreStillComputed) {
    ctx.m_dwFlags &= ~DarstellungsFlag::Konstruktion;
    ctx.m_EditAuswahl.m_PunktIndex = 0;
    ctx.m_EditAuswahl.m_Loch = 0;
    EXPECT_EQ(satin.DrawKonstruktion(&bild.dc, &ctx, 5, CFloatVect(0, 0)), 1);
    EXPECT_EQ(bild.Gesetzt(), 0);
}

TEST_F(SegmentKonstruktion, TheOverrideColourTakesRailsRungsAndMarkers) {
    ctx.m_crOverride = RGB(0, 0, 170);
    ctx.m_dwFlags |= 0x4000;
    satin.DrawKonstruktion(&bild.dc, &ctx, 1, CFloatVect(0, 0));
    EXPECT_EQ(bild.At(140, 20), RGB(0, 0, 170));
    EXPECT_EQ(bild.At(140, 60), RGB(0, 0, 170));
    EXPECT_EQ(bild.At(100, 40), RGB(0, 0, 170));
    // One pixel up and left of the point (100, 20), this is off both the rail's row and the rung's
    // column, so a marker must have coloured it.
    EXPECT_EQ(bild.At(99, 19), RGB(0, 0, 170));  // the marker of rail-0 point 1
}

TEST_F(SegmentKonstruktion, BranchesTakeTheTableColoursOfTheirState) {
    CSegmentObject zweige;
    const float xs[] = {20, 60, 120, 160};
    for (int i = 0; i < 4; ++i) {
        // The mark at index 2 splits the satin into indices 0 to 1 and 2 to 3. The pixels at x =
        // 40 and x = 140 are the middles of the two rail pieces.
        const uint16_t art = uint16_t(kDef | (i == 2 ? SegmentPunkt::Zweiganfang : 0));
        zweige.AddIndex(CSFloatVect(xs[i], 20, art), CSFloatVect(xs[i], 60, kDef),
                        CSFloatVect(xs[i], 40, PointKind::Straight));
    }
    // Each branch uses two neighbouring entries, the first when it holds the current index and the
    // second when it does not: entries 0 and 1 for branch 0, entries 2 and 3 for branch 1. Four
    // different colours make any mix-up show.
    const COLORREF farben[4] = {RGB(10, 0, 0), RGB(20, 0, 0), RGB(30, 0, 0), RGB(40, 0, 0)};
    for (unsigned i = 0; i < 4; ++i) {
        SetObjektFarbe(farben[i], i);
    }
    ctx.m_dwFlags |= DarstellungsFlag::Tabellenfarben;
    ctx.m_EditAuswahl.m_PunktIndex = 3;
    zweige.DrawKonstruktion(&bild.dc, &ctx, 1, CFloatVect(0, 0));
    EXPECT_EQ(bild.At(40, 20), farben[1]);   // branch 0, inactive
    EXPECT_EQ(bild.At(140, 20), farben[2]);  // branch 1 holds the current index
    bild.Leeren();
    ctx.m_EditAuswahl.m_PunktIndex = 1;
    zweige.DrawKonstruktion(&bild.dc, &ctx, 1, CFloatVect(0, 0));
    EXPECT_EQ(bild.At(40, 20), farben[0]);
    EXPECT_EQ(bild.At(140, 20), farben[3]);
}

TEST_F(SegmentKonstruktion, AnInBetweenDragMovesTheRunOfLikeMarkedIndicesWithItsRungs) {
    // Hit between rail-0 points 1 and 2 at (140, 20), dragged 10 up.
    ctx.m_EditAuswahl.m_PunktIndex = 1;
    ctx.m_bZwischenPunkt = 1;
    ctx.m_ZwischenPunkt = CFloatVect(140, 20);
    // With the markers off, the pixels near the rail points can be coloured by rails and rungs
    // alone.
    ctx.m_dwFlags &= ~DarstellungsFlag::PunktMarken;
    const CFloatVect cursor(140, 10);
    const int modus = KonturModus::Verschieben;
    satin.DrawTeil(&bild.dc, 0, 2, CFloatVect(0, 0), &ctx, modus, 0, cursor, FALSE, kKeineFarbe);
    EXPECT_NE(bild.At(140, 10), kWeiss);  // rail 0 as dragged
    EXPECT_EQ(bild.At(140, 20), kWeiss);  // not where it was
    // The drag from y = 20 to y = 10 lifts the whole run by 10, so the rungs now start at y = 10
    // and cover y = 15, which was above the band before.
    EXPECT_NE(bild.At(20, 15), kWeiss);   // every rung reaches the dragged rail
    EXPECT_NE(bild.At(100, 15), kWeiss);
    EXPECT_NE(bild.At(140, 60), kWeiss);  // rail 1 stays

    // A differently marked centre point ends the run: index 0 stays put.
    bild.Leeren();
    // Index 0 now differs from indices 1 and 2, which still match the hit index. Those two keep
    // moving, while the rung at x = 20 stays where it was.
    satin.Mittellinie().ElementAt(0).kind |= SegmentPunkt::Mittelmarke;
    satin.DrawTeil(&bild.dc, 0, 2, CFloatVect(0, 0), &ctx, modus, 0, cursor, FALSE, kKeineFarbe);
    EXPECT_NE(bild.At(140, 10), kWeiss);
    EXPECT_EQ(bild.At(20, 15), kWeiss);  // the plain rung at index 0 starts at y = 20
    EXPECT_NE(bild.At(20, 25), kWeiss);
    EXPECT_NE(bild.At(100, 15), kWeiss);

    // Without the in-between hit only point k follows the cursor.
    bild.Leeren();
    ctx.m_bZwischenPunkt = 0;
    satin.DrawTeil(&bild.dc, 0, 2, CFloatVect(0, 0), &ctx, modus, 0, cursor, FALSE, kKeineFarbe);
    EXPECT_NE(bild.At(140, 10), kWeiss);
    // Point 1 sits at the cursor (140, 10) and point 2 still at (180, 20), so the rail passes x =
    // 160 at about y = 15, inside this one-pixel-wide window.
    EXPECT_GT(bild.Gesetzt(160, 11, 161, 20), 0);  // from the cursor to rail-0 point 2
    EXPECT_EQ(bild.At(20, 15), kWeiss);
}

}  // namespace
