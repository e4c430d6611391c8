// The running line in the element input: point editing with the start and
// end point kept on the line, navigation over the curves, drawing, the
// clean-up and the sequin settings after a mirror.

#include <gtest/gtest.h>

#include <cmath>

#include "../ModelUmgebung.h"
#include "../darstellung/DarstellungsBild.h"
#include "model/EingabeKontext.h"
#include "model/flaechen/FlaechenObject.h"
#include "model/running/RunningObject.h"

namespace {

constexpr uint16_t kGerade = PointKind::Straight;

class RunningEingabe : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        ctx.m_nStichModus = 0;
        ctx.m_wRunningForm = kGerade;
    }
    // A straight line through design points; the start lands on the first.
    void Linie(std::initializer_list<CFloatVect> punkte, uint16_t repeat = 1) {
        CSFloatVectArray linie;
        for (const CFloatVect& p : punkte) {
            linie.Add(CSFloatVect(p, kGerade));
        }
        // The line count is set before the curves are handed over because the place of the end
        // point depends on it: an odd count ends on the last point, an even one on the first.
        run.LinienRepeat = repeat;
        // With the start at the origin the points passed in count as design coordinates. SetKurven
        // then moves the start to the first point, so {50, 20}, {150, 20} is held as offsets (0,
        // 0) and (100, 0).
        run.SetStartpunkt(CFloatVect(0, 0));
        run.SetKurven(linie, nullptr);
    }
    // Takes design coordinates and stores them as offsets from the start point, so it has to be
    // called after Linie has fixed that point.
    void Kurve(std::initializer_list<CFloatVect> punkte) {
        CSFloatVectArray kurve;
        for (const CFloatVect& p : punkte) {
            kurve.Add(CSFloatVect(p - run.GetStartpunkt(), kGerade));
        }
        run.AddKurve(kurve);
    }
    // Curve 0 is the line itself and the further curves count from 1, whereas GetKurvenAnzahl
    // counts just the further ones. Adding the start point makes positions comparable before and
    // after an edit that moves it.
    CFloatVect Absolut(int kurve, int i) { return run.GetStartpunkt() + run.GetKurve(kurve)->GetAt(i); }
    CFloatVect EndeAbsolut() const { return run.GetStartpunkt() + run.GetEndOffset(); }
    // Selects the point the next edit works on. An index of -1 stands for no point yet, as needed
    // before the first insertion into a curve.
    void Auf(int kurve, int index) {
        ctx.m_nAktuelleKurve = kurve;
        ctx.m_EditAuswahl.m_PunktIndex = index;
    }

    CEingabeKontext ctx;
    CRunningObject run;
};

TEST_F(RunningEingabe, InsertingBeyondTheCurvesCreatesOneNewCurve) {
    Linie({{50, 20}, {150, 20}});
    // The second round has one further curve and selects number 1 + 4 = 5, yet the new curve must
    // become number 2. The gap is closed and the context is corrected to the curve that really
    // exists.
    for (int nummer : {1, 4}) {
        SCOPED_TRACE(nummer);
        const int vorher = run.GetKurvenAnzahl();
        Auf(vorher + nummer, -1);
        EXPECT_TRUE(run.InsertPunkt(&ctx, CFloatVect(70, 60)));
        EXPECT_EQ(run.GetKurvenAnzahl(), vorher + 1);
        EXPECT_EQ(ctx.m_nAktuelleKurve, vorher + 1);
        EXPECT_EQ(ctx.m_EditAuswahl.m_PunktIndex, 0);
        EXPECT_EQ(Absolut(vorher + 1, 0), CFloatVect(70, 60));
    }
    EXPECT_EQ(run.GetKoordStatus(), 1);
}

// One pass ends at the appended point (250, 20). Two passes run there and back, so the end stays
// on the start point (50, 20).
TEST_F(RunningEingabe, AppendingMovesTheEndPointOnlyForAnOddLineCount) {
    struct Fall {
        uint16_t repeat;
        CFloatVect ende;
    } faelle[] = {{1, CFloatVect(250, 20)}, {2, CFloatVect(50, 20)}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.repeat);
        // Both cases share one object, so further curves are cleared before the line is set up
        // again.
        run.Kurven.DeleteAll();
        Linie({{50, 20}, {150, 20}}, f.repeat);
        Auf(0, 1);
        run.InsertPunkt(&ctx, CFloatVect(250, 20));
        EXPECT_EQ(run.Linie.GetSize(), 3);
        EXPECT_EQ(EndeAbsolut(), f.ende);
        EXPECT_EQ(run.GetStartpunkt(), CFloatVect(50, 20));
    }
}

TEST_F(RunningEingabe, TheFirstPointsOfANewLineCarryTheEndPoint) {
    run.SetStartpunkt(CFloatVect(10, 10));
    // The line is empty, so the first insertion creates point 0 on the start point. The second one
    // follows it as point 1 and takes the end point with it.
    Auf(0, -1);
    run.InsertPunkt(&ctx, CFloatVect(10, 10));
    run.InsertPunkt(&ctx, CFloatVect(60, 10));
    EXPECT_EQ(EndeAbsolut(), CFloatVect(60, 10));
    EXPECT_EQ(ctx.m_EditAuswahl.m_PunktIndex, 1);
}

TEST_F(RunningEingabe, DeletingTheFirstPointMovesOnlyTheStartPoint) {
    Linie({{50, 20}, {150, 20}, {150, 120}});
    Kurve({{0, 0}, {10, 0}});
    // These positions are read before the deletion because the stored offsets change as soon as
    // the start point moves.
    const CFloatVect zweiter = Absolut(0, 1), dritter = Absolut(0, 2), ende = EndeAbsolut();
    const CFloatVect nebenkurve = Absolut(1, 1);
    Auf(0, 0);
    EXPECT_TRUE(run.DeletePunkt(&ctx, 1));
    EXPECT_EQ(run.Linie.GetSize(), 2);
    EXPECT_EQ(run.GetStartpunkt(), zweiter);
    EXPECT_EQ(Absolut(0, 0), zweiter);
    EXPECT_EQ(Absolut(0, 1), dritter);
    EXPECT_EQ(EndeAbsolut(), ende);
    // The start goes from (50, 20) to (150, 20), so the offset of this point has to go from (-40,
    // -20) to (-140, -20) for it to stay at (10, 0). Without that rebasing the further curve would
    // jump by 100 units.
    EXPECT_EQ(Absolut(1, 1), nebenkurve);
}

TEST_F(RunningEingabe, DeletingTheLastPointOfAnOddLineTakesTheEndPointBack) {
    Linie({{50, 20}, {150, 20}, {150, 120}});
    Auf(0, 2);
    run.DeletePunkt(&ctx, 0);
    // The end sat on the deleted point (150, 120) and must fall back to the new last point,
    // because one pass finishes there. The selection steps back with it from index 2 to 1.
    EXPECT_EQ(EndeAbsolut(), CFloatVect(150, 20));
    EXPECT_EQ(ctx.m_EditAuswahl.m_PunktIndex, 1);
}

TEST_F(RunningEingabe, DeletingWithMinusOneLeavesOnePointAndNoCurves) {
    Linie({{50, 20}, {150, 20}, {150, 120}});
    Kurve({{0, 0}, {10, 0}});
    // A stitch is added so that the count of 0 below proves the stitches are dropped together with
    // the points.
    run.GetStiche().Add(CSFloatVect(0, 0, 0));
    Auf(1, 1);
    // The selection is on the further curve, but -1 acts on the whole object: the further curves
    // go, one point of the line remains and the selection returns to it.
    EXPECT_TRUE(run.DeletePunkt(&ctx, -1));
    EXPECT_EQ(run.Linie.GetSize(), 1);
    EXPECT_EQ(run.GetKurvenAnzahl(), 0);
    EXPECT_EQ(run.GetStichAnzahl(), 0);
    EXPECT_EQ(ctx.m_nAktuelleKurve, 0);
    EXPECT_EQ(ctx.m_EditAuswahl.m_PunktIndex, 0);
}

TEST_F(RunningEingabe, AFurtherCurveThatBecomesEmptyIsRemoved) {
    Linie({{50, 20}, {150, 20}});
    Kurve({{0, 0}});
    Auf(1, 0);
    EXPECT_TRUE(run.DeletePunkt(&ctx, 1));
    EXPECT_EQ(run.GetKurvenAnzahl(), 0);
    EXPECT_EQ(ctx.m_nAktuelleKurve, 0);
    // With curve 1 gone the selection moves to the last point of the curve before it, which is
    // point 1 of the line.
    EXPECT_EQ(ctx.m_EditAuswahl.m_PunktIndex, 1);
}

TEST_F(RunningEingabe, MovingTheCurveWithTheStartPointLeavesTheOthersInPlace) {
    Linie({{50, 20}, {150, 20}});
    Kurve({{0, 100}, {40, 100}});
    const CFloatVect nebenkurve = Absolut(1, 0);
    Auf(0, 0);
    EXPECT_EQ(run.MoveAll(&ctx, CFloatVect(5, 7)), CFloatVect(5, 7));
    EXPECT_EQ(run.GetStartpunkt(), CFloatVect(55, 27));
    EXPECT_EQ(Absolut(0, 1), CFloatVect(155, 27));
    EXPECT_EQ(EndeAbsolut(), CFloatVect(155, 27));
    // Moving the start by (5, 7) would drag the other curves along, as they are stored relative to
    // it. The offset of this point therefore changes from (-50, 80) to (-55, 73).
    EXPECT_EQ(Absolut(1, 0), nebenkurve);
}

TEST_F(RunningEingabe, MovingTheFirstPointTakesTheStartPointAlong) {
    Linie({{50, 20}, {150, 20}});
    Auf(0, 0);
    // The return value is the shift actually made, (40, 30) - (50, 20) = (-10, 10). Point 1 stays
    // at (150, 20), so its offset grows from (100, 0) to (110, -10).
    EXPECT_EQ(run.SetPunkt(&ctx, CFloatVect(40, 30)), CFloatVect(-10, 10));
    EXPECT_EQ(run.GetStartpunkt(), CFloatVect(40, 30));
    EXPECT_EQ(Absolut(0, 1), CFloatVect(150, 20));
    EXPECT_EQ(EndeAbsolut(), CFloatVect(150, 20));
}

TEST_F(RunningEingabe, PointFlagsOfTheCurrentPoint) {
    Linie({{50, 20}, {150, 20}});
    Auf(0, 1);
    EXPECT_TRUE(run.SetEckpunkt(&ctx, TRUE));
    EXPECT_TRUE(run.IsEckpunkt(&ctx));
    EXPECT_TRUE(run.SetVerbindungsart(&ctx, 1));
    EXPECT_TRUE(run.IsKurvenpunkt(&ctx));
    // The context's form for new points follows the connection just set, so input continues in the
    // same manner.
    EXPECT_EQ(ctx.m_wRunningForm & PointKind::Curved, PointKind::Curved);
    EXPECT_TRUE(run.SetKonturClosed(&ctx, TRUE));
    // The contour is already closed, so the second call reports that nothing changed.
    EXPECT_FALSE(run.SetKonturClosed(&ctx, TRUE));
    EXPECT_TRUE(run.IsKonturClosed(&ctx));
    // The line has two points, so index 5 points nowhere. Setter and query must both answer false
    // instead of reaching past the array.
    Auf(0, 5);
    EXPECT_FALSE(run.SetEckpunkt(&ctx, FALSE));
    EXPECT_FALSE(run.IsEckpunkt(&ctx));
}

TEST_F(RunningEingabe, NavigationWalksAcrossTheCurves) {
    Linie({{50, 20}, {150, 20}});
    Kurve({{0, 100}, {40, 100}});
    EXPECT_TRUE(run.GotoLetzterStich(&ctx));
    EXPECT_EQ(ctx.m_nAktuelleKurve, 1);
    EXPECT_EQ(ctx.m_EditAuswahl.m_PunktIndex, 1);
    EXPECT_EQ(ctx.GetEingabeArtFeld(), kEingabeLinie);
    // From point 1 of curve 1 the first step back reaches point 0 of that curve, the second
    // crosses over to the last point of the line.
    EXPECT_TRUE(run.GotoVorherigerStich(&ctx));
    EXPECT_TRUE(run.GotoVorherigerStich(&ctx));
    EXPECT_EQ(ctx.m_nAktuelleKurve, 0);
    EXPECT_EQ(ctx.m_EditAuswahl.m_PunktIndex, 1);
    EXPECT_TRUE(run.GotoNaechsterStich(&ctx));
    EXPECT_EQ(ctx.m_nAktuelleKurve, 1);
    EXPECT_EQ(run.GetAktuellerStich(&ctx), CFloatVect(0, 100));
    EXPECT_TRUE(run.GotoErsterStich(&ctx));
    // A step that cannot move the selection returns false. This holds for a jump to the first
    // point when already there and for a step back from it.
    EXPECT_FALSE(run.GotoErsterStich(&ctx));
    EXPECT_FALSE(run.GotoVorherigerStich(&ctx));
    CFloatVect p;
    EXPECT_TRUE(run.GetNaechsterStich(&ctx, &p));
    EXPECT_EQ(p, CFloatVect(150, 20));
    // The closest point is (40, 100), 2 units away in x and 3 in y, which gives the distance
    // sqrt(4 + 9). The search covers all curves and moves the selection from the line to curve 1.
    EXPECT_NEAR(run.SelectNaechsterPunkt(&ctx, CFloatVect(38, 103)), std::sqrt(13.0), 1e-6);
    EXPECT_EQ(ctx.m_nAktuelleKurve, 1);
    EXPECT_EQ(ctx.m_EditAuswahl.m_PunktIndex, 1);
}

TEST_F(RunningEingabe, TheHitTestFindsPointsThenCurvesAndMarksHitsBetweenPoints) {
    Linie({{50, 20}, {150, 20}});
    Kurve({{0, 100}, {40, 100}});
    ctx.m_dwFlags |= DarstellungsFlag::Konstruktion;
    struct Fall {
        const char* name;
        CFloatVect mitte;
        int kurve, index;
        bool zwischen;
    };
    // The segment runs from x = 50 to 150, so 60 lies at 0.1 and 140 at 0.9 of it. Hits in the
    // outer fifths snap to the nearer point; 80, at 0.3, counts as between points. The index of
    // such a hit is that of the point before it.
    const Fall faelle[] = {
        {"end point", {150, 20}, 0, 1, false},
        {"middle of the segment", {100, 21}, 0, 0, true},
        {"at 0.3 of the segment", {80, 21}, 0, 0, true},
        {"first fifth picks the start", {60, 21}, 0, 0, false},
        {"last fifth picks the end", {140, 21}, 0, 1, false},
        {"further curve", {20, 101}, 1, 0, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The selection is put back because the search depends on the current point and would
        // otherwise start from the hit of the previous case.
        Auf(0, 0);
        const CRect rect(int(f.mitte.x) - 3, int(f.mitte.y) - 3, int(f.mitte.x) + 3, int(f.mitte.y) + 3);
        ASSERT_TRUE(run.FindStichInRect(&ctx, &rect));
        EXPECT_EQ(ctx.m_nAktuelleKurve, f.kurve);
        EXPECT_EQ(ctx.m_EditAuswahl.m_PunktIndex, f.index);
        EXPECT_EQ(ctx.m_bZwischenPunkt != 0, f.zwischen);
        EXPECT_EQ(ctx.GetEingabeArtFeld(), kEingabeLinie);
        CFloatVect p;
        EXPECT_TRUE(run.GetStichPos(&ctx, &p, TRUE));
        if (f.zwischen) {
            // The hit lies on the line under the rectangle's centre.
            EXPECT_NEAR(p.x, f.mitte.x, 0.5);
            // The cases between points aim one unit below the line, so a centre at y = 21 must
            // give a position at y = 20, on the line and not at the centre of the rectangle.
            EXPECT_NEAR(p.y, f.mitte.y - 1, 0.5);
        } else {
            EXPECT_EQ(p, Absolut(f.kurve, f.index));
        }
    }
}

TEST_F(RunningEingabe, ThePointSearchWrapsOnceAndAMissOrTheSearchLockForgetsTheElement) {
    Linie({{50, 20}, {150, 20}});
    Kurve({{0, 100}, {40, 100}});
    ctx.m_dwFlags |= DarstellungsFlag::Konstruktion;
    const CRect start(48, 18, 53, 23);
    // The selection starts on the last point of the last curve, so point 0 of the line can be
    // found only if the search goes on from the beginning.
    Auf(1, 1);
    ASSERT_TRUE(run.FindStichInRect(&ctx, &start));
    EXPECT_EQ(ctx.m_nAktuelleKurve, 0);
    EXPECT_EQ(ctx.m_EditAuswahl.m_PunktIndex, 0);
    const CRect daneben(200, 200, 210, 210);
    Auf(1, 1);
    // The element is entered in the context so that the null pointer after the miss shows it was
    // removed.
    ctx.m_pObject = &run;
    EXPECT_FALSE(run.FindStichInRect(&ctx, &daneben));
    EXPECT_EQ(ctx.GetCurrentObject(), nullptr);
    EXPECT_EQ(ctx.m_nAktuelleKurve, 0);
    Auf(1, 1);
    ctx.m_pObject = &run;
    // This is the same rectangle that gave a hit above, so the lock alone accounts for the
    // failure, and it clears the element just like a miss.
    ctx.m_bSuchSperre = 1;
    EXPECT_FALSE(run.FindStichInRect(&ctx, &start));
    EXPECT_EQ(ctx.GetCurrentObject(), nullptr);
}

TEST_F(RunningEingabe, ForgettingTheSelectionForgetsTheCurve) {
    // No curves are needed here, since Reset works on the context alone.
    Auf(2, 3);
    ctx.Reset(0);
    EXPECT_EQ(ctx.m_nAktuelleKurve, 0);
}

TEST_F(RunningEingabe, TheBoundingRectIsTheCurrentCurvesInDesignCoordinates) {
    Linie({{50, 20}, {150, 20}});
    // The points are held as (10, 80) and (-10, 110) from the start (50, 20). The expected edges
    // 40, 100, 60 and 130 show that the start is added back and the line itself is left out.
    Kurve({{60, 100}, {40, 130}});
    CFloatRect r;
    Auf(1, 0);
    ASSERT_TRUE(run.GetBoundingRect(&ctx, &r));
    EXPECT_EQ(r.Left(), 40);
    EXPECT_EQ(r.Top(), 100);
    EXPECT_EQ(r.Right(), 60);
    EXPECT_EQ(r.Bottom(), 130);
    // Curves 0 and 1 exist, so number 2 yields false and no rectangle.
    Auf(2, 0);
    EXPECT_FALSE(run.GetBoundingRect(&ctx, &r));
}

TEST_F(RunningEingabe, CleanupThinsCornersFlagsAndRecalculates) {
    Linie({{0, 0}, {3, 0}, {4, 0}, {10, 0}, {20, 0}});
    run.Linie[1].kind |= PointKind::Corner;
    // With a minimum distance of 5 the point at 3 is too close to 0 but is protected as a corner.
    // The point at 4 is 1 away from it and goes; the one at 10 is 7 away and stays.
    EXPECT_TRUE(run.CleanupKonturen(nullptr, Bereinigung::Ausduennen, 5, 0));
    ASSERT_EQ(run.Linie.GetSize(), 4);  // the corner at 3 stays, 4 goes
    EXPECT_EQ(run.Linie.GetAt(1).x, 3);
    EXPECT_EQ(run.Linie.GetAt(2).x, 10);
    EXPECT_EQ(run.GetKoordStatus(), 1);
    EXPECT_TRUE(run.CleanupKonturen(nullptr, Bereinigung::EckenEntfernen, 5, 0));
    EXPECT_EQ(run.Linie.GetAt(1).kind & PointKind::Corner, 0);
    // The corner flag went in the call before, so there is nothing left to change and the result
    // is false.
    EXPECT_FALSE(run.CleanupKonturen(nullptr, Bereinigung::EckenEntfernen, 5, 0));
}

TEST_F(RunningEingabe, MirroringSwapsTheSequinDeviceAndSizes) {
    Linie({{0, 0}, {100, 0}});
    run.PaillettenStich = 1;
    struct Fall {
        int16_t vorher;
        BYTE geraete, links, rechts;
        int16_t nachher;
    } faelle[] = {{0, 1, 0, 0, 1}, {1, 0, 1, 0, 3}, {0, 0, 0, 1, 2}, {3, 1, 0, 0, 2}};
    // In these cases a device swap flips bit 0 and a size swap flips bit 1. Mode 1 with a size
    // swap becomes 3, and mode 3 with a device swap becomes 2 because its size bit is kept.
    for (const Fall& f : faelle) {
        run.PaillettenModus = f.vorher;
        run.MirrorPailletten(&ctx, f.geraete, f.links, f.rechts);
        EXPECT_EQ(run.PaillettenModus, f.nachher) << f.vorher;
        EXPECT_EQ(ctx.m_EditAuswahl.m_PunktIndex, 1);
    }
}

class RunningZeichnen : public RunningEingabe {
protected:
    DarstellungsBild bild{200, 80};
};

TEST_F(RunningZeichnen, TheConstructionShowsEveryCurveWhileEdited) {
    Linie({{20, 20}, {180, 20}});
    Kurve({{20, 60}, {180, 60}});
    ctx.m_Position = CFloatVect(0, 0);
    Auf(0, 0);
    const int bits = run.DrawKonstruktion(&bild.dc, &ctx, 5, CFloatVect(0, 0));
    EXPECT_EQ(bits, 1);
    EXPECT_NE(bild.At(60, 20), kWeiss);  // beside the direction arrow of the current range
    EXPECT_NE(bild.At(100, 60), kWeiss);
    // The image is cleared between the draws, otherwise pixels of the earlier one would satisfy or
    // spoil the next checks.
    bild.Leeren();
    EXPECT_EQ(run.DrawKonstruktion(&bild.dc, &ctx, 1, CFloatVect(0, 0)), 1);
    EXPECT_NE(bild.At(100, 20), kWeiss);
    EXPECT_EQ(bild.At(100, 60), kWeiss);  // only the current curve
    bild.Leeren();
    ctx.m_dwFlags &= ~DarstellungsFlag::Konstruktion;
    // Without the construction flag the return value is 0 and the image stays blank, whatever the
    // third argument asks for.
    EXPECT_EQ(run.DrawKonstruktion(&bild.dc, &ctx, 5, CFloatVect(0, 0)), 0);
    EXPECT_EQ(bild.Gesetzt(), 0);
}

TEST_F(RunningZeichnen, ThePreviewShowsTheLineInTheNeedleColourBeforeTheStitches) {
    Linie({{20, 20}, {180, 20}});
    CDarstellungsKontext k;
    k.MoveTo(&bild.dc, CFloatVect(20, 20));
    EXPECT_EQ(run.DrawStiche(&bild.dc, CFloatVect(0, 0), &k), 1);
    EXPECT_EQ(bild.At(100, 20), NadelRGB(1));
    bild.Leeren();
    k.m_dwFlags |= DarstellungsFlag::GefuellteAnsicht;
    run.DrawStiche(&bild.dc, CFloatVect(0, 0), &k);
    EXPECT_EQ(bild.Gesetzt(), 0);  // no stitches yet, no preview
}

}  // namespace
