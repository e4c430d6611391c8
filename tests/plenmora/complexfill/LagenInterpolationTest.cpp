/*
 * Checks how a chord is placed between two neighbouring chords of a contour, first by a fan, then
 * by the ratio of lengths, and what is built on that: inserted chords, row counts, blocked
 * stretches beside boundary lines and the side of a chord. Flaeche loads one rectangle without
 * chords and appends them straight to the nodes of its element, so a test must add them in contour
 * order, which means falling x. Mit and Beide read nodes 0 and 1, call the construction and gather
 * its outputs in an Ergebnis. Positions are lengths along the contour, and Oben and Unten turn an
 * x into such a length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>

#include "geometry/Spline.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/FillStructs.h"

namespace {

constexpr uint16_t E = PointKind::Straight | PointKind::Corner;

// A w x 100 rectangle with the area on the right: left side (lengths 0 to
// 100), top (x = s - 100), right side, bottom (x = 2w + 200 - s).
struct Flaeche {
    // The points run up the left side and then clockwise, and the last repeats the first, so the
    // contour arrives closed. With w = 200 the top covers lengths 100 to 300 and the bottom 400 to
    // 600.
    explicit Flaeche(double w) : breite(w) {
        CLagenKurve kurve;
        for (const CFloatVect& p : {CFloatVect(0, 0), CFloatVect(0, 100), CFloatVect(w, 100),
                                    CFloatVect(w, 0), CFloatVect(0, 0)}) {
            kurve.m_Punkte.Add(CSFloatVect(p.x, p.y, E));
        }
        int32_t counter = 0;
        parameter.AddLagenKurve(kurve, counter);
        element = parameter.m_LagenKurven.GetHead();
    }
    double Oben(double x) const { return 100.0 + x; }
    // The bottom is walked from right to left, so the length falls as x grows: with a width of
    // 200, x = 150 gives 450 and x = 50 gives 550.
    double Unten(double x) const { return 2.0 * breite + 200.0 - x; }
    // Chord i of the element from the bottom at xb to the top at xt.
    void Sehne(double xb, double xt, int16_t dichte = 400, int32_t art = 0) {
        // The B end on the bottom goes into m_dForward and the A end on the top into m_dBackward.
        // A density of 400 stands for a row spacing of 2.0.
        CCurveNode n;
        n.m_dForward = Unten(xb);
        n.m_dBackward = Oben(xt);
        n.m_nRowDistance = dichte;
        n.m_nArt = art;
        element->m_Nodes.Add(n);
    }
    // Returns a copy. A test that changes a node has to write it back with SetAt, or the element
    // keeps the old values.
    CCurveNode Knoten(int i) const { return element->m_Nodes.GetAt(i); }

    double breite;
    CCxOutlineParameter parameter;
    CCurveElement* element = nullptr;
};

// The outcome of one construction: a and b are the contour lengths of the new chord's A and B
// ends, f its place between the two chords, 0 on the first and 1 on the second.
struct Ergebnis {
    bool ok;
    double a;
    double b;
    double f;
};

// One construction between chords 0 and 1 of the element.
using Konstruktion = bool (CCurveElement::*)(double, double, double, double, double, bool,
                                              double&, double&, double&) const;

Ergebnis Mit(Konstruktion k, const Flaeche& fl, double s) {
    Ergebnis r{};
    const CCurveNode k1 = fl.Knoten(0);
    const CCurveNode k2 = fl.Knoten(1);
    // Each chord is passed with its A end, m_dBackward, before its B end, m_dForward. Swapping the
    // two would put the ends on the wrong sides of the rectangle.
    r.ok = (fl.element->*k)(s, k1.m_dBackward, k1.m_dForward, k2.m_dBackward, k2.m_dForward,
                            false, r.a, r.b, r.f);
    return r;
}

Ergebnis Faecher(const Flaeche& fl, double s) {
    return Mit(&CCurveElement::InterpoliereLageFaecher, fl, s);
}

Ergebnis Laenge(const Flaeche& fl, double s) {
    return Mit(&CCurveElement::InterpoliereLageLaenge, fl, s);
}

// Runs the combined construction, which tries the fan and falls back on the length ratio. Beyond
// the values Mit passes, it needs the row spacing, here 2.0, and the kinds of both chords.
Ergebnis Beide(const Flaeche& fl, double s, bool pruefen = false) {
    Ergebnis r{};
    const CCurveNode k1 = fl.Knoten(0);
    const CCurveNode k2 = fl.Knoten(1);
    r.ok = fl.element->InterpoliereLage(s, k1.m_dBackward, k1.m_dForward, k2.m_dBackward,
                                        k2.m_dForward, pruefen, 2.0, k1.m_nArt, k2.m_nArt, r.a,
                                        r.b, &r.f);
    return r;
}

}  // namespace

// With chords at x = 150 and x = 50 the fraction is (150 - x) / 100, so x = 125 gives 0.25. The
// given position may lie on either side; the construction finds the opposite end.
TEST(LagenInterpolation, ParallelChords) {
    Flaeche fl(200);
    fl.Sehne(150, 150);
    fl.Sehne(50, 50);
    struct Case {
        const char* name;
        double s;
        double a;
        double b;
        double f;
    };
    const Case cases[] = {
        {"on chord 1 (B end)", fl.Unten(150), fl.Oben(150), fl.Unten(150), 0.0},
        {"on chord 2 (B end)", fl.Unten(50), fl.Oben(50), fl.Unten(50), 1.0},
        {"halfway, B side", fl.Unten(100), fl.Oben(100), fl.Unten(100), 0.5},
        {"a quarter, A side", fl.Oben(125), fl.Oben(125), fl.Unten(125), 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Ergebnis& r : {Faecher(fl, c.s), Beide(fl, c.s), Beide(fl, c.s, true)}) {
            ASSERT_TRUE(r.ok);
            EXPECT_NEAR(r.a, c.a, 0.05);
            EXPECT_NEAR(r.b, c.b, 0.05);
            EXPECT_NEAR(r.f, c.f, 1e-3);
        }
        // Between upright chords both sides are 100 long, so the length ratio has to agree with
        // the fan here.
        const Ergebnis l = Laenge(fl, c.s);
        ASSERT_TRUE(l.ok);
        EXPECT_NEAR(l.a, c.a, 0.05);
        EXPECT_NEAR(l.f, c.f, 1e-3);
    }
}

TEST(LagenInterpolation, LinesMeetingFarAwayCountAsParallel) {
    Flaeche fl(200);
    fl.Sehne(150, 150);
    // The gap is 100 at the bottom and 99.995 at the top. It shrinks by 0.005 per 100 of height,
    // which gives the far meeting point.
    fl.Sehne(50, 50.005f);  // the lines meet 2 000 000 away
    const Ergebnis r = Faecher(fl, fl.Unten(100));
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.a, fl.Oben(100), 0.01) << "parallel to chord 1";
}

TEST(LagenInterpolation, FanBetweenConvergingChords) {
    Flaeche fl(200);
    fl.Sehne(160, 140);
    fl.Sehne(40, 60);
    // The gap between the chords falls from 120 at the bottom to 80 at the top, so their lines
    // meet at (100, 300). The line from there to x = 100 on the bottom crosses the top at x = 100
    // too.
    const Ergebnis r = Faecher(fl, fl.Unten(100));
    ASSERT_TRUE(r.ok);
    // Symmetric fan: the middle chord is upright.
    EXPECT_NEAR(r.a, fl.Oben(100), 0.05);
    EXPECT_NEAR(r.f, 0.5, 1e-3);
    const Ergebnis nah = Faecher(fl, fl.Unten(150));
    ASSERT_TRUE(nah.ok);
    EXPECT_GT(nah.f, 0.0);
    EXPECT_LT(nah.f, 0.5);
}

TEST(LagenInterpolation, FanFailsFiveTimesNearerToOneChord) {
    // Chord 1 upright at x = 990 meets the steep chord 2 (from (90, 0) to
    // (840, 100)) 20 above its top, 150 from chord 2's top: the fan fails and
    // the length ratio takes over.
    Flaeche fl(1000);
    fl.Sehne(990, 990);
    fl.Sehne(90, 840);
    // x = 500 lies 410 of the 900 from chord 2 to chord 1 along the bottom. The same share of the
    // 150 between the tops gives x = 840 + 68.33, about 908.33.
    const double s = fl.Unten(500);
    EXPECT_FALSE(Faecher(fl, s).ok);
    const Ergebnis l = Laenge(fl, s);
    const Ergebnis r = Beide(fl, s);
    ASSERT_TRUE(l.ok);
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.a, fl.Oben(840 + 410.0 / 900.0 * 150.0), 0.01);
    // Exact equality shows that the combined call hands on the result of the length ratio. The B
    // end is the given position itself, not a recomputed one.
    EXPECT_DOUBLE_EQ(r.a, l.a);
    EXPECT_DOUBLE_EQ(r.b, s);
}

TEST(LagenInterpolation, OutsideBothSidesFails) {
    Flaeche fl(200);
    fl.Sehne(150, 150);
    fl.Sehne(50, 50);
    // The three positions lie on the left side, on the bottom to the right of chord 1 and on the
    // top to the left of chord 2. None is between the chords, and a failed fan sets both lengths
    // to -1.
    for (double s : {50.0, fl.Unten(180), fl.Oben(20)}) {
        SCOPED_TRACE(s);
        const Ergebnis f = Faecher(fl, s);
        EXPECT_FALSE(f.ok);
        EXPECT_EQ(f.a, -1.0);
        EXPECT_EQ(f.b, -1.0);
        EXPECT_FALSE(Laenge(fl, s).ok);
        EXPECT_FALSE(Beide(fl, s).ok);
    }
}

TEST(LagenInterpolation, InsertedChordTakesTheDensityAtItsFraction) {
    Flaeche fl(200);
    fl.Sehne(150, 150, 400);
    fl.Sehne(50, 50, 600);
    // The index names the first chord of the pair. The new chord lies halfway, so its density is
    // the mean of 400 and 600, and it takes index 1 between the old two.
    ASSERT_TRUE(fl.element->InsertLageAmPunkt(fl.Unten(100), 0, true));
    ASSERT_EQ(fl.element->m_Nodes.GetSize(), 3);
    const CCurveNode n = fl.Knoten(1);
    EXPECT_EQ(int(n.m_nRowDistance), 500);
    EXPECT_NEAR(n.m_dForward, fl.Unten(100), 1e-9);
    EXPECT_NEAR(n.m_dBackward, fl.Oben(100), 0.05);
    EXPECT_EQ(int(n.m_nArt), 0);
    EXPECT_FALSE(fl.element->InsertLageAmPunkt(50.0, 0, false)) << "outside the pair";
    // After the insertion there are three nodes, so index 2 is the last one and has no partner.
    EXPECT_FALSE(fl.element->InsertLageAmPunkt(fl.Unten(100), 2, false)) << "no next node";

    double a = 0.0;
    double b = 0.0;
    int index = -1;
    uint8_t seite = 9;
    // The chords now stand at x = 150, 100 and 50. x = 75 on the bottom falls into the pair
    // starting at 1, side 0; x = 125 on the top falls into the pair starting at 0, side 1. The odd
    // start values of index and seite show that both are written.
    ASSERT_TRUE(fl.element->GetLageAmPunkt(fl.Unten(75), false, 2.0, a, b, index, seite));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(seite, 0);
    EXPECT_NEAR(a, fl.Oben(75), 0.05);
    ASSERT_TRUE(fl.element->GetLageAmPunkt(fl.Oben(125), false, 2.0, a, b, index, seite));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(seite, 1);
    EXPECT_NEAR(b, fl.Unten(125), 0.05);
}

TEST(LagenInterpolation, LagenSummeIsTheReferenceSideLength) {
    Flaeche fl(200);
    fl.Sehne(150, 150, 400);
    fl.Sehne(100, 100, 600);
    fl.Sehne(50, 50, 400);
    // The sum is a length along the contour from x = 150 to x = 50, so the density of 600 in the
    // middle does not change it.
    EXPECT_NEAR(fl.element->GetLagenSumme(0, 2), 100.0, 1e-9);
    EXPECT_NEAR(fl.element->GetLagenSumme(2, 0), 100.0, 1e-9) << "order of the indices";
    EXPECT_NEAR(fl.element->GetLagenSumme(1, 9), 50.0, 1e-9) << "limited to the last node";
    EXPECT_EQ(fl.element->GetLagenSumme(3, 5), 0.0);
    // The row count is the length divided by the spacing, 100 / 2.0 = 50. A spacing of 0 gives 0
    // instead of a division by zero.
    EXPECT_NEAR(fl.element->GetReihenZahl(fl.Knoten(0), fl.Knoten(2), 2.0, 0), 50.0, 1e-9);
    EXPECT_EQ(fl.element->GetReihenZahl(fl.Knoten(0), fl.Knoten(2), 0.0, 1), 0.0);
}

TEST(LagenInterpolation, BlockedStretchBesideABoundaryLine) {
    Flaeche fl(200);
    fl.Sehne(150, 150, 400, 0);
    fl.Sehne(50, 50, 400, 1);  // a boundary line
    ASSERT_TRUE(fl.element->HasLageTyp1());
    // The line moved one spacing (2.0) towards chord 1 bounds the rows; the
    // stretch between it and the boundary line is blocked.
    double r = 0.0;
    // The second argument picks the end of the blocked stretch, which here runs from x = 50 to
    // about x = 52. 1 moves onto the boundary line, 0 to the end towards chord 1, and 2 to
    // whichever is nearer: x = 50.5 is 0.5 from one and 1.5 from the other.
    ASSERT_TRUE(fl.element->VerschiebeAusSperre(fl.Unten(51), 1, r));
    EXPECT_NEAR(r, fl.Unten(50), 1e-9);
    ASSERT_TRUE(fl.element->VerschiebeAusSperre(fl.Unten(51), 0, r));
    EXPECT_GT(r, fl.Unten(53) - 1e-6);
    EXPECT_LT(r, fl.Unten(51));
    ASSERT_TRUE(fl.element->VerschiebeAusSperre(fl.Unten(50.5), 2, r));
    EXPECT_NEAR(r, fl.Unten(50), 1e-9) << "the nearer end";
    // Outside the stretch the call returns false but still writes r, with the position it was
    // given.
    EXPECT_FALSE(fl.element->VerschiebeAusSperre(fl.Unten(100), 1, r));
    EXPECT_DOUBLE_EQ(r, fl.Unten(100));
    EXPECT_TRUE(fl.element->IsInSperre(fl.element->m_pFirstRail->GetPos(fl.Oben(51))));
    EXPECT_FALSE(fl.element->IsInSperre(fl.element->m_pFirstRail->GetPos(fl.Oben(100))));

    Flaeche ohne(200);
    ohne.Sehne(150, 150);
    ohne.Sehne(50, 50);
    EXPECT_FALSE(ohne.element->VerschiebeAusSperre(ohne.Unten(51), 1, r));
    EXPECT_DOUBLE_EQ(r, ohne.Unten(51)) << "no boundary line: unchanged";
    EXPECT_FALSE(ohne.element->IsInSperre(CSplinePos(1.0, 3, 0)));
}

TEST(LagenInterpolation, SideOfAChordBetweenItsNeighbours) {
    struct Case {
        const char* name;
        double vorB, vorA, nachB, nachA;
        int16_t seite;
    };
    const Case cases[] = {
        {"the later neighbour leans more", 160, 140, 30, 70, 0},
        {"the earlier neighbour leans more", 170, 130, 40, 60, 1},
        {"both turn the same way", 160, 140, 60, 40, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flaeche fl(200);
        fl.Sehne(c.vorB, c.vorA);
        fl.Sehne(100, 100);
        fl.Sehne(c.nachB, c.nachA);
        CSubBlockOutl block;
        block.m_pKurve = fl.element;
        // Chord 1 stands upright at x = 100 between two leaning neighbours. In the first case they
        // lean by 20 and 40 and the side is 0, in the second by 40 and 20 and it is 1. The outer
        // chords lack a neighbour on one side and give -1.
        EXPECT_EQ(block.GetKurvenSeite(1), c.seite);
        EXPECT_EQ(block.GetKurvenSeite(0), -1) << "an outer chord";
        EXPECT_EQ(block.GetKurvenSeite(2), -1);
    }

    Flaeche fl(200);
    fl.Sehne(150, 150);
    fl.Sehne(50, 50);
    CSubBlockOutl block;
    block.m_pKurve = fl.element;
    // The block spans chords 0 and 1: its last curve index names the start
    // of its last strip.
    block.m_ErsteKurve = 0;
    block.m_LetzteKurve = 0;
    block.m_ZeilenRichtung = 1;
    EXPECT_EQ(block.GetStartKurvenIndex(), 0);
    EXPECT_EQ(block.GetEndKurvenIndex(), 1) << "the exit chord";
    bool berechnet = true;
    EXPECT_EQ(block.GetEndKurvenSeite(berechnet), -1) << "no side given";
    EXPECT_FALSE(berechnet);
    for (int16_t wort : {int16_t(1), int16_t(2)}) {
        CCurveNode n = fl.Knoten(1);
        // The low bits carry the side: 1 stands for side 1 and 2 for side 0. The extra 0x10 shows
        // that other bits of the word do not disturb the reading.
        n.m_nSeitenWort = int16_t(0x10 | wort);
        fl.element->m_Nodes.SetAt(1, n);
        EXPECT_EQ(block.GetEndKurvenSeite(berechnet), wort == 1 ? 1 : 0);
        EXPECT_FALSE(berechnet);
    }
    // The node still holds the word 0x12 from the last round, so a side is stored. Kind 1
    // overrides it, and the side is computed all the same.
    CCurveNode n = fl.Knoten(1);
    n.m_nArt = 1;
    fl.element->m_Nodes.SetAt(1, n);
    EXPECT_TRUE(block.IsEndKurveTyp1());
    EXPECT_FALSE(block.IsStartKurveTyp1());
    block.GetEndKurvenSeite(berechnet);
    EXPECT_TRUE(berechnet) << "a boundary chord's side is always computed";
    block.m_ZeilenRichtung = -1;
    EXPECT_EQ(block.GetStartKurvenIndex(), 1);
    EXPECT_EQ(block.GetEndKurvenIndex(), 0);
    EXPECT_TRUE(block.IsStartKurveTyp1()) << "rows the other way";
}
