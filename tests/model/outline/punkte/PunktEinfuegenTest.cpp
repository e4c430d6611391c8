// Inserting points into a complex fill through the element input context:
// the merge with a near point, the closing snap, closed contours, the
// tangent check on generated cut marks, direction lines, islands and the
// two-click creation of direction curves and cut lines.
#include <gtest/gtest.h>

#include <cmath>

#include "model/EingabeKontext.h"
#include "model/outline/OutlineObjectTestHilfen.h"
#include "model/outline/punkte/PunktTestHilfen.h"
#include "model/outline/schnitte/SchnittMarken.h"

using namespace outline_test;
using namespace punkte_test;

namespace {

// Every case builds its own fill, makes it current through Waehle, sets the selection in kontext
// and then inserts by coordinates. The contour numbers in the selection count from 1, with 0 for
// none, while m_PunktIndex counts from 0 and names the point that the new one follows. Whether a
// point went in shows in the return value, the point count and the moved index, so a change to one
// of them has to fit the other two.
class PunktEinfuegen : public PunktUmgebung {};

// The selected point is (300, 300), so f.abstand is the plain distance in x. At 1.5 the click
// counts as a hit on that point: nothing is added, the result is FALSE and the existing point
// takes the corner if one was asked for. At 2.5 a fourth point goes in, so the merge limit lies
// between the two.
TEST_F(PunktEinfuegen, PointNearAHolePointMergesAndTakesTheCornerRequest) {
    struct Fall {
        const char* name;
        float abstand;
        uint16_t form;
        BOOL ergebnis;
        int punkte;
        bool ecke;
    };
    for (const Fall& f : {Fall{"near, corner asked", 1.5f, 0x0009, FALSE, 3, true},
                          Fall{"near, no corner", 1.5f, 0x0001, FALSE, 3, false},
                          Fall{"far enough", 2.5f, 0x0009, TRUE, 4, false}}) {
        SCOPED_TRACE(f.name);
        COutlineObject fill;
        Setze(fill.GetAussenkurve(), Quadrat(0, 0, 1000));
        fill.GetLochkurven().AddTail(Kontur({{100, 100}, {300, 100}, {300, 300}}));
        Waehle(fill);
        kontext.m_EditAuswahl.m_Loch = 1;
        kontext.m_EditAuswahl.m_PunktIndex = 2;
        kontext.m_wFlaechenForm = f.form;
        EXPECT_EQ(fill.InsertPunkt(&kontext, CFloatVect(300 + f.abstand, 300)), f.ergebnis);
        const CSFloatVectArray& loch = *fill.GetLochkurven().GetAt(0);
        ASSERT_EQ(loch.GetSize(), f.punkte);
        // Index 2 is the old point in each row, because an added point goes behind it to index 3.
        // That is why the far row expects no corner here although one was requested.
        EXPECT_EQ((loch.GetAt(2).kind & PointKind::Corner) != 0, f.ecke);
        // The corner request is used up either way.
        EXPECT_EQ(kontext.m_wFlaechenForm & PointKind::Corner, 0);
    }
}

TEST_F(PunktEinfuegen, LastPointNearTheFirstSnapsOntoIt) {
    struct Fall {
        float abstand;
        bool gefangen;
    };
    // The rows bracket the snap distance: at 4.9 the new point takes the place of (0, 0), at 5.1
    // it stays where it was put.
    for (const Fall& f : {Fall{4.9f, true}, Fall{5.1f, false}}) {
        SCOPED_TRACE(f.abstand);
        COutlineObject fill;
        Setze(fill.GetAussenkurve(), Kontur({{0, 0}, {1000, 0}, {1000, 1000}}));
        Waehle(fill);
        kontext.m_EditAuswahl.m_PunktIndex = 2;
        // 0.6 and 0.8 of the distance: the point lies that far from (0, 0).
        const CFloatVect p(0.6f * f.abstand, 0.8f * f.abstand);
        // Snapping is no refusal. The point is added in both rows, and the result, the index, the
        // modified flag and the coordinate status do not depend on it.
        EXPECT_TRUE(fill.InsertPunkt(&kontext, p));
        const CSFloatVectArray& aussen = fill.GetAussenkurve();
        ASSERT_EQ(aussen.GetSize(), 4);
        EXPECT_EQ(aussen.IsFirstEqualLast(), f.gefangen);
        EXPECT_EQ(kontext.m_EditAuswahl.m_PunktIndex, 3);
        EXPECT_TRUE(fill.IsModified());
        EXPECT_EQ(fill.GetKoordStatus(), 1);
    }
}

// Index -1 asks for a place before the first point, which in a closed contour must stay equal to
// the last. InsertPunkt puts the point behind the first one instead, at index 1, so the closure
// holds; InsertPunkte refuses and leaves contour and selection as they were.
TEST_F(PunktEinfuegen, ClosedSecondaryContourAtIndexZero) {
    for (bool liste : {false, true}) {
        SCOPED_TRACE(liste ? "InsertPunkte" : "InsertPunkt");
        COutlineObject fill;
        Setze(fill.GetAussenkurve(), Quadrat(0, 0, 1000));
        fill.GetNebenkonturen().AddTail(Quadrat(2000, 0, 500));
        fill.GetNebenkonturen().GetAt(0)->SetClosed(true);
        Waehle(fill);
        kontext.m_EditAuswahl.m_Nebenkontur = 1;
        kontext.m_EditAuswahl.m_PunktIndex = -1;
        // 50 below the middle of the bottom edge, which runs from (2000, 0) to (2500, 0), and so
        // far from both corners that no merge interferes.
        const CFloatVect p(2250, -50);
        BOOL r = FALSE;
        if (liste) {
            CSFloatVectArray punkte;
            punkte.Add(CSFloatVect(p, 1));
            r = fill.InsertPunkte(&kontext, &punkte);
        } else {
            r = fill.InsertPunkt(&kontext, p);
        }
        const CSFloatVectArray& neben = *fill.GetNebenkonturen().GetAt(0);
        if (liste) {
            EXPECT_FALSE(r);
            EXPECT_EQ(neben.GetSize(), 5);
            EXPECT_EQ(kontext.m_EditAuswahl.m_PunktIndex, -1);
        } else {
            EXPECT_TRUE(r);
            ASSERT_EQ(neben.GetSize(), 6);
            EXPECT_EQ(CFloatVect(neben.GetAt(1)), p);
            EXPECT_EQ(kontext.m_EditAuswahl.m_PunktIndex, 1);
            EXPECT_TRUE(neben.IsClosed());
        }
    }
}

TEST_F(PunktEinfuegen, TangentCheckClearsGeneratedMarksOnTurnedNodes) {
    // A point inserted above the middle of the bottom edge turns the edge at
    // both of its nodes by the same angle.
    constexpr uint16_t kMarken = SchnittMarke::Eingefuegt | SchnittMarke::Ecke;
    struct Fall {
        double sinus;
        bool behalten;
    };
    // The rows bracket the limit for the sine of the turn: 0.16 is about 9.2 degrees and keeps the
    // marks, 0.18 is about 10.4 degrees and loses them.
    for (const Fall& f : {Fall{0.16, true}, Fall{0.18, false}}) {
        SCOPED_TRACE(f.sinus);
        COutlineObject fill;
        Setze(fill.GetAussenkurve(), Quadrat(0, 0, 1000));
        fill.SetKonturenClosed(1);
        CSFloatVectArray& aussen = fill.GetAussenkurve();
        // Points 0 and 4 are the same corner of the closed square, and 1 is the other end of the
        // bottom edge. Both copies of the shared corner carry the marks, so that they can be
        // checked alike.
        for (int i : {0, 1, 4}) {
            aussen.ElementAt(i).kind |= kMarken | PointKind::Corner | PointKind::Closed;
        }
        fill.SwitchToLagenListen();
        Waehle(fill);
        kontext.m_EditAuswahl.m_PunktIndex = 0;
        // The new point is 500 away from either node along the edge, so a rise of 500 * tan(angle)
        // gives the wanted turn at both: about 81 for 0.16 and 91.5 for 0.18.
        const double h = 500.0 * std::tan(std::asin(f.sinus));
        ASSERT_TRUE(fill.InsertPunkt(&kontext, CFloatVect(500.0f, float(h))));
        ASSERT_EQ(aussen.GetSize(), 6);
        EXPECT_EQ(kontext.m_EditAuswahl.m_PunktIndex, 1);
        // The insertion at index 1 moves the old points 1 and 4 to 2 and 5. The corner itself has
        // to survive in both rows; only the generated marks depend on the angle.
        for (int i : {0, 2, 5}) {
            SCOPED_TRACE(i);
            EXPECT_EQ((aussen.GetAt(i).kind & kMarken) == kMarken, f.behalten);
            EXPECT_NE(aussen.GetAt(i).kind & PointKind::Corner, 0);
        }
    }
}

TEST_F(PunktEinfuegen, DirectionLinesAndIslands) {
    COutlineObject fill;
    Setze(fill.GetAussenkurve(), Quadrat(0, 0, 1000));
    fill.GetStichdichten().RemoveAll();
    fill.GetStichdichten().Add(30);
    Waehle(fill);
    // 45 here against 30 in the fill shows which line brought a density along: the first line goes
    // with the 30 already there, the line put before it adds 45 in front.
    kontext.m_Stichdichte.Set(45);
    EditAuswahl& a = kontext.m_EditAuswahl;
    // A new line past the count, then a line before it (index -1).
    a.m_Lagelinie = 5;
    EXPECT_TRUE(fill.InsertPunkt(&kontext, CFloatVect(10, 10)));
    EXPECT_EQ(a.m_Lagelinie, 1);
    EXPECT_TRUE(fill.InsertPunkt(&kontext, CFloatVect(20, 10)));
    a.m_PunktIndex = -1;
    EXPECT_TRUE(fill.InsertPunkt(&kontext, CFloatVect(30, 10)));
    ASSERT_EQ(fill.GetLagelinien().GetCount(), 2);
    EXPECT_EQ(fill.GetLagelinien().GetAt(0)->GetSize(), 1);
    EXPECT_EQ(fill.GetLagelinien().GetAt(1)->GetSize(), 2);
    EXPECT_EQ(fill.GetLagelinien().GetAt(1)->GetAt(1).kind, PointKind::Curved);
    ASSERT_EQ(fill.GetStichdichten().GetSize(), 2);
    EXPECT_EQ(fill.GetStichdichten()[0], 45);
    EXPECT_EQ(fill.GetStichdichten()[1], 30);
    // A new island copies the last division word.
    a.m_Lagelinie = 0;
    fill.GetInseln().AddTail(Quadrat(100, 100, 50));
    // The value needs more than 16 bits, so a copy narrowed to 16 bits would arrive as 0x2345 and
    // fail below.
    fill.GetInselTeilungen().Add(0x12345);
    // One island exists, so number 2 is the next free one and the click starts a new island.
    a.m_Insel = 2;
    EXPECT_TRUE(fill.InsertPunkt(&kontext, CFloatVect(500, 500)));
    EXPECT_EQ(a.m_Insel, 2);
    ASSERT_EQ(fill.GetInselTeilungen().GetSize(), 2);
    EXPECT_EQ(fill.GetInselTeilungen()[1], 0x12345u);
    // With curve lists the direction lines take no points.
    a.m_Insel = 0;
    // Without the old lines, the count of 0 at the end proves that the refused click did not start
    // one.
    fill.GetLagelinien().DeleteAll();
    fill.SwitchToLagenListen();
    a.m_Lagelinie = 1;
    EXPECT_FALSE(fill.InsertPunkt(&kontext, CFloatVect(10, 10)));
    EXPECT_EQ(fill.GetLagelinien().GetCount(), 0);
}

TEST_F(PunktEinfuegen, TwoClicksMakeACurveOrACutLine) {
    struct Fall {
        const char* name;
        int modus;
        CFloatVect p1;
        CFloatVect p2;
    };
    // The curve line at x = 200 crosses the outer contour at y = 0 and y = 1000 and passes left of
    // the hole. The cut line at x = 750 enters at y = 0, meets the hole at y = 400 and ends in its
    // middle.
    for (const Fall& f : {Fall{"curve", kModusStichlagen, {200, -100}, {200, 1100}},
                          Fall{"cut", kModusSchnitte, {750, -100}, {750, 500}}}) {
        SCOPED_TRACE(f.name);
        COutlineObject fill;
        SetzePunkte(fill.GetAussenkurve(), {{0, 0}, {1500, 0}, {1500, 1000}, {0, 1000}, {0, 0}});
        fill.GetLochkurven().AddTail(Kontur({{650, 400}, {850, 400}, {850, 600}, {650, 600}, {650, 400}}));
        fill.SetKonturenClosed(1);
        Waehle(fill);
        kontext.m_nStichlagenModus = f.modus;
        // FALSE on the first click means that no object exists yet, not that the click was lost:
        // the pending flag is set, and the second click builds the object and clears it.
        EXPECT_FALSE(fill.InsertPunkt(&kontext, f.p1));
        EXPECT_EQ(kontext.m_bErsterPunktAusstehend, 1);
        EXPECT_TRUE(fill.InsertPunkt(&kontext, f.p2));
        EXPECT_EQ(kontext.m_bErsterPunktAusstehend, 0);
        if (f.modus == kModusStichlagen) {
            EXPECT_EQ(kontext.m_EditAuswahl.m_Stichlage, 1);
            EXPECT_EQ(fill.GetStichlagekurvenAnzahl(), 1);
        } else {
            EXPECT_EQ(kontext.m_EditAuswahl.m_Schnitt, 1);
            EXPECT_EQ(fill.GetSchnittAnzahl(), 1);
        }
    }
}

// (1, 1) and (999, 1) lie about 1.4 from the ends of the selected segment and drop out. The two
// points between them remain, so the size is 3 + 2 = 5 and the index moves from 0 to 2, the last
// point added.
TEST_F(PunktEinfuegen, RunOfPointsDropsEndsNearNeighboursAndAdvancesTheIndex) {
    COutlineObject fill;
    Setze(fill.GetAussenkurve(), Kontur({{0, 0}, {1000, 0}, {1000, 1000}}));
    Waehle(fill);
    kontext.m_EditAuswahl.m_PunktIndex = 0;
    CSFloatVectArray punkte;
    for (const CFloatVect p : {CFloatVect(1, 1), CFloatVect(300, 0), CFloatVect(600, 0),
                               CFloatVect(999, 1)}) {
        punkte.Add(CSFloatVect(p, 1));
    }
    EXPECT_TRUE(fill.InsertPunkte(&kontext, &punkte));
    const CSFloatVectArray& aussen = fill.GetAussenkurve();
    ASSERT_EQ(aussen.GetSize(), 5);
    EXPECT_EQ(CFloatVect(aussen.GetAt(1)), CFloatVect(300, 0));
    EXPECT_EQ(CFloatVect(aussen.GetAt(2)), CFloatVect(600, 0));
    EXPECT_EQ(kontext.m_EditAuswahl.m_PunktIndex, 2);
}

}  // namespace

namespace {

TEST_F(PunktEinfuegen, SegmentOfACutTakesNoPointInAStructuredFill) {
    // Segment 1 of the outer contour is the first edge of the cut up to
    // hole 1; segment 14 is plain.
    struct Fall {
        int index;
        BOOL ergebnis;
        int neuerIndex;
    };
    for (const Fall& f : {Fall{1, FALSE, 1}, Fall{14, TRUE, 15}}) {
        SCOPED_TRACE(f.index);
        COutlineObject fill;
        ZweiLochSchlitze(fill);
        const int vorher = fill.GetAussenkurve().GetSize();
        Waehle(fill);
        kontext.m_EditAuswahl.m_PunktIndex = f.index;
        const CFloatVect mitte = (CFloatVect(fill.GetAussenkurve().GetAt(f.index)) +
                                  CFloatVect(fill.GetAussenkurve().GetAt(f.index + 1))) *
                                 0.5f;
        // A refusal must leave no trace: size, index and modified flag stay as they were. Behind
        // index 14 the new point becomes 15, and the two cuts survive in both rows.
        EXPECT_EQ(fill.InsertPunkt(&kontext, mitte + CFloatVect(3, 0)), f.ergebnis);
        EXPECT_EQ(fill.GetAussenkurve().GetSize(), vorher + (f.ergebnis ? 1 : 0));
        EXPECT_EQ(kontext.m_EditAuswahl.m_PunktIndex, f.neuerIndex);
        EXPECT_EQ(fill.GetSchnittAnzahl(), 2);
        EXPECT_EQ(fill.IsModified() != 0, f.ergebnis != FALSE);
    }
}

}  // namespace
