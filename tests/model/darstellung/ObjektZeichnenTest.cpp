/*
 * Checks the drawing helpers for point markers, lines, symbol cells, start and end marks and
 * contours by reading pixels of a 100 x 100 picture. Several tests halve the mapping first, to
 * separate what is scaled, the position, from what keeps its pixel size, the mark itself. The
 * contour tests pass a point list, a current index and mode flags to DrawKontur and look for
 * pixels on particular segments. They also check the rectangle it returns and that the caller's
 * list stays unchanged.
 */
#include <gtest/gtest.h>

#include "../ModelUmgebung.h"
#include "DarstellungsBild.h"
#include "geometry/SFloatVectArray.h"
#include "model/DataObject.h"
#include "model/blocks/SymbolGlyph.h"
#include "model/darstellung/ObjektZeichnen.h"
#include "model/gummiband/GummibandFarbe.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"

namespace {

constexpr uint16_t kGerade = PointKind::Straight | KonturPunkt::Gezeichnet;
constexpr COLORREF kSchwarz = RGB(0, 0, 0);

class ObjektZeichnen : public ModelUmgebung {
protected:
    void SetUp() override {
        // The base environment is set up first, and the symbol bitmap is then added to it.
        ModelUmgebung::SetUp();
        AddSymbolBitmap();
    }
    // Two design units to a device pixel.
    void Verkleinert() {
        bild.dc.SetMapMode(MM_ANISOTROPIC);
        bild.dc.SetWindowExt(100, 100);
        bild.dc.SetViewportExt(50, 50);
    }
    DarstellungsBild bild{100, 100};
};

TEST_F(ObjektZeichnen, APointMarkerKeepsItsPixelSizeUnderAScaledMapping) {
    Verkleinert();
    // Size 2 means two pixels to each side of the centre, 2 * 2 + 1 = 5, in device pixels and not
    // in design units. The equal counts for the whole picture and for the square show that nothing
    // lies outside.
    DrawPunktMarke(&bild.dc, CFloatVect(80, 60), 2, TRUE, RGB(200, 0, 0));
    // Mapped to (40, 30): a square of 5 x 5 pixels.
    EXPECT_EQ(bild.Gesetzt(), 25);
    EXPECT_EQ(bild.Gesetzt(38, 28, 43, 33), 25);
    EXPECT_EQ(bild.At(40, 30), RGB(200, 0, 0));
    EXPECT_EQ(bild.dc.GetMapMode(), MM_ANISOTROPIC);  // the mapping comes back
}

TEST_F(ObjektZeichnen, LineToPunktDrawsFromThePenAndLeavesItOnTheRoundedPoint) {
    Verkleinert();
    bild.dc.MoveTo(20, 20);
    // The line goes from pixel 10 to pixel 60 with the end left out, so 50 are lit. The position
    // is kept in design units, with 120.4 rounded to 120.
    LineToPunkt(&bild.dc, CFloatVect(120.4f, 20.0f));
    EXPECT_EQ(bild.Gesetzt(10, 10, 60, 11), 50);
    EXPECT_EQ(bild.dc.GetCurrentPosition(), CPoint(120, 20));
}

TEST_F(ObjektZeichnen, SymbolGlyphCopiesTheCellWithItsLowerLeftCornerOnThePoint) {
    Verkleinert();
    // The end cell: a staff in column 0 from row 1 down, a red flag.
    DrawSymbolGlyph(&bild.dc, CFloatVect(40, 80), kSymbolEnde, kSymbolZelleBreite,
                    kSymbolZelleHoehe, kSymbolBitmap);
    // Only the point is mapped; the cell is copied pixel for pixel. It ends on the row above the
    // point, so row 40 itself stays white.
    const int x = 20, unten = 40;  // the mapped point
    EXPECT_EQ(bild.At(x, unten - 1), kSchwarz);
    EXPECT_EQ(bild.At(x, unten - kSymbolZelleHoehe + 1), kSchwarz);
    EXPECT_EQ(bild.At(x, unten), kWeiss);
    EXPECT_EQ(bild.At(x + 3, unten - kSymbolZelleHoehe + 2), RGB(200, 0, 0));
    EXPECT_EQ(bild.Gesetzt(0, 0, x, 100), 0);
    EXPECT_EQ(bild.Gesetzt(x + kSymbolZelleBreite, 0, 100, 100), 0);
}

TEST_F(ObjektZeichnen, SymbolGlyphDrawsNothingWithoutItsBitmap) {
    // No bitmap is registered under 9999.
    DrawSymbolGlyph(&bild.dc, CFloatVect(40, 80), kSymbolEnde, kSymbolZelleBreite,
                    kSymbolZelleHoehe, 9999);
    EXPECT_EQ(bild.Gesetzt(), 0);
}

TEST_F(ObjektZeichnen, StartAndEndAsCrossesAndRings) {
    CDataObject objekt;
    objekt.SetStartpunkt(CFloatVect(20, 20));
    // The end is given relative to the start: 20 + 40, plus the drawing offset 5, gives 65.
    objekt.SetEndOffset(CFloatVect(40, 40));
    objekt.DrawStartEnde(&bild.dc, CFloatVect(5, 5), nullptr, FALSE);
    // The start (25, 25): a cross of 15 pixels each way, no ring.
    EXPECT_EQ(bild.Gesetzt(18, 25, 33, 26), 15);
    EXPECT_EQ(bild.Gesetzt(25, 18, 26, 33), 15);
    EXPECT_EQ(bild.At(28, 28), kWeiss);
    // The end (65, 65): the cross and the outer ring.
    EXPECT_EQ(bild.Gesetzt(58, 65, 73, 66), 15);
    EXPECT_GT(bild.Gesetzt(60, 60, 64, 64), 0);  // the outer ring's upper left arc
}

TEST_F(ObjektZeichnen, StartAndEndAsSymbolCells) {
    CDataObject objekt;
    objekt.SetStartpunkt(CFloatVect(10, 40));
    objekt.SetEndOffset(CFloatVect(50, 40));
    objekt.DrawStartEnde(&bild.dc, CFloatVect(0, 0), nullptr, TRUE);
    // Both cells stand on their points, (10, 40) and (60, 80), so the tested pixels lie three
    // columns to the right of them and well above.
    EXPECT_EQ(bild.At(13, 22), RGB(0, 150, 0));  // the start pennant
    EXPECT_EQ(bild.At(63, 60), RGB(200, 0, 0));  // the end flag
}

class KonturZeichnen : public ObjektZeichnen {
protected:
    void TearDown() override {
        // The band colour is shared state outside the fixture, so it is set back to black for the
        // tests that follow.
        SetGummibandFarbe(RGB(0, 0, 0));
        ObjektZeichnen::TearDown();
    }
    CSFloatVectArray Kontur(std::initializer_list<CFloatVect> punkte, uint16_t art = kGerade) {
        CSFloatVectArray k;
        for (const CFloatVect& p : punkte) {
            k.Add(CSFloatVect(p, art));
        }
        return k;
    }
    CRect Zeichnen(const CSFloatVectArray& k, int mode, CFloatVect origin = CFloatVect()) {
        // Index -1 means that there is no current point, and the empty last argument is then only
        // a placeholder.
        return DrawKontur(&bild.dc, origin, &k, -1, mode, CSFloatVect());
    }
};

TEST_F(KonturZeichnen, ClosingDependsOnTheGap) {
    struct Fall {
        const char* name;
        float letztesY;
        bool schliessend;
    } faelle[] = {
        {"gap 30: the closing segment is drawn", 40, true},
        {"gap 60: built, not drawn", 70, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bild.Leeren();
        // The last point lies straight below the first, so the gap is letztesY - 10, and (10, 25)
        // can only be lit by the closing segment.
        const CSFloatVectArray k = Kontur({{10, 10}, {60, 10}, {60, f.letztesY}, {10, f.letztesY}});
        const CRect r = Zeichnen(k, KonturModus::Schliessen);
        EXPECT_EQ(bild.At(10, 25) != kWeiss, f.schliessend);
        EXPECT_NE(bild.At(35, 10), kWeiss);
        EXPECT_LE(r.left, 10);
        EXPECT_GE(r.bottom, int(f.letztesY));
        EXPECT_EQ(k.GetSize(), 4);  // the caller's list is not changed
    }
}

TEST_F(KonturZeichnen, AGapOfFourAppendsNothing) {
    // First and last point are four units apart, and (10, 12) lies between them.
    const CSFloatVectArray k = Kontur({{10, 14}, {60, 14}, {60, 40}, {10, 10}});
    Zeichnen(k, KonturModus::Schliessen);
    EXPECT_EQ(bild.At(10, 12), kWeiss);
}

TEST_F(KonturZeichnen, OnePointGivesTheEmptyRectangleThereAndDrawsNothing) {
    const CSFloatVectArray k = Kontur({{12.4f, 7.6f}});
    // The point is rounded to (12, 8); equal edges make the rectangle empty.
    EXPECT_EQ(Zeichnen(k, KonturModus::Schliessen), CRect(12, 8, 12, 8));
    EXPECT_EQ(bild.Gesetzt(), 0);
}

TEST_F(KonturZeichnen, OnlyStretchesOfDrawnPointsAreDrawnUnlessAllAreAsked) {
    CSFloatVectArray k = Kontur({{10, 10}, {30, 10}, {50, 10}, {70, 10}});
    // Without the drawn flag the point splits the list. Points 0 and 1 form a run, while point 3
    // is left alone and makes no line.
    k[2].kind = PointKind::Straight;  // ends the first run
    Zeichnen(k, 0, CFloatVect(0, 20));
    EXPECT_NE(bild.At(20, 30), kWeiss);
    EXPECT_EQ(bild.At(40, 30), kWeiss);
    EXPECT_EQ(bild.At(60, 30), kWeiss);
    // No clearing is needed in between: the two pixels tested next were just found white.
    const CRect r = Zeichnen(k, KonturModus::AlleSegmente, CFloatVect(0, 20));
    EXPECT_NE(bild.At(40, 30), kWeiss);
    EXPECT_NE(bild.At(60, 30), kWeiss);
    // The picture is moved down by 20, but the rectangle stays in the contour's own coordinates,
    // around y = 10.
    EXPECT_LT(r.bottom, 20);  // without the origin
}

TEST_F(KonturZeichnen, TheMovePreviewDrawsThePointAtItsNewPlace) {
    const CSFloatVectArray k = Kontur({{10, 10}, {50, 10}, {90, 10}});
    SetGummibandFarbe(RGB(0, 0, 200));
    // The path is now (10, 10), (50, 50), (90, 10), so the old place (50, 10) is off it. The
    // preview point has kind 0, yet its segment is drawn.
    DrawKontur(&bild.dc, CFloatVect(), &k, 1, KonturModus::Verschieben | KonturModus::OhnePfeil,
               CSFloatVect(50, 50, 0));
    EXPECT_EQ(bild.At(50, 10), kWeiss);
    EXPECT_EQ(bild.At(30, 30), RGB(0, 0, 200));  // the current range in the band colour
    // The preview works without touching the caller's point.
    EXPECT_EQ(k[1].y, 10.0f);
}

TEST_F(KonturZeichnen, TheInsertPreviewJoinsTheNewPointBehindTheCurrentOne) {
    const CSFloatVectArray k = Kontur({{10, 10}, {90, 10}});
    SetGummibandFarbe(RGB(0, 0, 200));
    // The pixels tested below, (30, 35) and (70, 35), are the middles of the two new segments.
    // Only the one that starts at the current point is checked for the band colour.
    DrawKontur(&bild.dc, CFloatVect(), &k, 0, KonturModus::Einfuegen | KonturModus::OhnePfeil,
               CSFloatVect(50, 60, kGerade));
    // Drawn through the inserted point: 10,10 -> 50,60 -> 90,10, not straight across.
    EXPECT_EQ(bild.At(50, 10), kWeiss);
    EXPECT_NE(bild.At(30, 35), kWeiss);
    EXPECT_NE(bild.At(70, 35), kWeiss);
    EXPECT_EQ(bild.At(30, 35), RGB(0, 0, 200));  // the current range
    EXPECT_EQ(k.GetSize(), 2);
}

TEST_F(KonturZeichnen, MarkedDrawingShowsOnlyTheMarkedStretches) {
    CSFloatVectArray k = Kontur({{10, 10}, {30, 10}, {50, 10}, {70, 10}});
    // The flag is added to the kind, so the points stay straight and drawn. A segment needs both
    // ends marked: 50 to 70 qualifies, while 30 to 50 has just one marked end.
    k[2].kind |= KonturPunkt::Markiert;
    k[3].kind |= KonturPunkt::Markiert;
    Zeichnen(k, KonturModus::Markiert);
    EXPECT_EQ(bild.At(20, 10), kWeiss);
    EXPECT_EQ(bild.At(40, 10), kWeiss);
    EXPECT_NE(bild.At(60, 10), kWeiss);
}

}  // namespace
