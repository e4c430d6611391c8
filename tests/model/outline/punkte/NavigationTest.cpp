// Stepping through a complex fill's points, the rubber band's anchors and
// the hit test on points, segments, curve handles and cut handles.

#include <cmath>
#include <random>
#include <vector>

#include "PunkteTestHilfen.h"
#include "geometry/Spline.h"
#include "model/outline/lagen/LagenListe.h"

using namespace punkte_test;
using outline_test::kKurve;

namespace {

// Drives the selection of a complex fill by stepping, by position queries and by clicks, and
// compares it with hand-computed places. The contours are stored relative to the fill's start
// point while the queries return absolute positions, so the first fixture puts that start far from
// the origin. Results go through the shared context: a call changes its selection, and the test
// reads that back with Lies or from the fields. Later fixtures switch the context to the edit
// levels for direction curves and cuts, and a seeded random walk covers a fill with every contour
// kind.
const CFloatVect kStart(1000, 2000);

// The list holds plain pointers, so the contours are deleted first and the entries dropped
// straight after, before the dangling pointers can be used.
void Leere(CSFloatVectArrayList& liste) {
    for (int k = 0; k < liste.GetCount(); ++k) {
        delete liste.GetAt(k);
    }
    liste.RemoveAll();
}

class Navigation : public PunkteUmgebung {
protected:
    // Outer square 0..100 (closed by its repeated point), a secondary square,
    // a hole, an open direction line; the start point away from the origin.
    void SetUp() override {
        PunkteUmgebung::SetUp();
        fill.SetStartpunkt(kStart);
        Setze(fill.GetAussenkurve(), Quadrat(0, 0, 100));
        fill.GetNebenkonturen().AddTail(Quadrat(200, 0, 100));
        fill.GetLochkurven().AddTail(Quadrat(20, 20, 20));
        fill.GetLagelinien().AddTail(Kontur({{0, 50, kKurve}, {100, 50, kKurve}}));
    }
    // Takes the step as a member pointer so that one loop serves both directions. The path holds
    // the starting selection and then the selection after every successful step; the first FALSE
    // ends it.
    std::vector<Auswahl> Schritte(BOOL (COutlineObject::*schritt)(CEingabeKontext*)) {
        std::vector<Auswahl> weg{Lies()};
        while ((fill.*schritt)(&context)) {
            weg.push_back(Lies());
            // A walk that does not stop is cut off at 101 entries, so it fails the comparison and
            // does not hang the test.
            if (weg.size() > 100) {
                break;
            }
        }
        return weg;
    }
};

// The path has 5 + 5 + 5 + 2 = 17 places: outer contour, secondary contour, hole and direction
// line. The repeated last point of a closed square counts as a place of its own. The backward walk
// starts where the forward one stopped, so its path is read in reverse.
TEST_F(Navigation, ForwardWalkVisitsEveryPointInWalkOrderAndBackwardRetracesIt) {
    Stelle({});
    const std::vector<Auswahl> vor = Schritte(&COutlineObject::GotoNaechsterStich);
    std::vector<Auswahl> erwartet;
    for (int i = 0; i < 5; ++i) erwartet.push_back({.punkt = i});
    for (int i = 0; i < 5; ++i) erwartet.push_back({.neben = 1, .punkt = i});
    for (int i = 0; i < 5; ++i) erwartet.push_back({.loch = 1, .punkt = i});
    for (int i = 0; i < 2; ++i) erwartet.push_back({.linie = 1, .punkt = i});
    EXPECT_EQ(vor, erwartet);
    const std::vector<Auswahl> zurueck = Schritte(&COutlineObject::GotoVorherigerStich);
    EXPECT_EQ(std::vector<Auswahl>(zurueck.rbegin(), zurueck.rend()), erwartet);
}

// With holes and direction lines gone, the secondary contour is the last one with points. The
// failed step must leave the selection where it was.
TEST_F(Navigation, WalkEndsAtTheLastSecondaryContourWithoutFurtherKinds) {
    Leere(fill.GetLochkurven());
    Leere(fill.GetLagelinien());
    Stelle({.neben = 1, .punkt = 4});
    EXPECT_FALSE(fill.GotoNaechsterStich(&context));
    EXPECT_EQ(Lies(), (Auswahl{.neben = 1, .punkt = 4}));
}

TEST_F(Navigation, WalkSkipsGeneratedInterlockLinesAndGoesOnIntoTheDivisionLines) {
    auto* gruppe = new CSFloatVectArrayList();
    gruppe->AddTail(Kontur({{10, 10}, {10, 90}}));
    gruppe->AddTail(Kontur({{30, 10}, {30, 90}}));
    fill.GetVerzahnungslinien().AddTail(gruppe);
    fill.m_bFVLinienAuto = 1;
    fill.m_FVBasisLinie = 1;  // the second curve is the base; the first is generated
    fill.GetTeilungslinien().AddTail(Kontur({{5, 5}, {95, 95}}));
    Stelle({.linie = 1, .punkt = 1});
    ASSERT_TRUE(fill.GotoNaechsterStich(&context));
    EXPECT_EQ(Lies(), (Auswahl{.verzahnung = 2, .punkt = 0}));
    // Two steps: first to point 1 of the interlock line, then across into the division line.
    ASSERT_TRUE(fill.GotoNaechsterStich(&context));
    ASSERT_TRUE(fill.GotoNaechsterStich(&context));
    EXPECT_EQ(Lies(), (Auswahl{.teilung = 1, .punkt = 0}));
    // From the first division line's first point back to the last contour.
    ASSERT_TRUE(fill.GotoVorherigerStich(&context));
    EXPECT_EQ(Lies(), (Auswahl{.verzahnung = 2, .punkt = 1}));
    EXPECT_TRUE(fill.GotoLetzterStich(&context));
    EXPECT_EQ(Lies(), (Auswahl{.teilung = 1, .punkt = 1}));
    // The selection is already on the last point, and a jump that changes nothing returns FALSE.
    EXPECT_FALSE(fill.GotoLetzterStich(&context));
}

TEST_F(Navigation, FirstPointResetsEveryNumberAndReportsOnlyAChange) {
    Stelle({.loch = 1, .punkt = 3});
    const int vorher = view.ganzesFenster;
    EXPECT_TRUE(fill.GotoErsterStich(&context));
    EXPECT_EQ(Lies(), Auswahl{});
    // The counter must grow by exactly one for the jump that really moves the selection.
    EXPECT_EQ(view.ganzesFenster, vorher + 1);
    EXPECT_FALSE(fill.GotoErsterStich(&context));
    EXPECT_EQ(context.m_nEingabeArt, kKomplexAussenkontur);
}

TEST_F(Navigation, RubberBandAnchorByPosition) {
    // An open secondary contour whose first point differs from its last.
    fill.GetNebenkonturen().AddTail(Kontur({{400, 0}, {500, 0}, {500, 100}}));
    Leere(fill.GetLagelinien());
    // A value no contour point has, so an output that was not written can be told from a computed
    // one. The row for index 0 of the open contour subtracts the start again because the check
    // below adds it to each row.
    const CFloatVect unveraendert(-7, -7);
    struct Fall {
        const char* name;
        Auswahl auswahl;
        BOOL current;
        BOOL ergebnis;
        CFloatVect punkt;  // relative to the start
    } faelle[] = {
        {"current point", {.neben = 1, .punkt = 2}, TRUE, TRUE, {300, 100}},
        {"point before", {.neben = 1, .punkt = 2}, FALSE, TRUE, {300, 0}},
        {"index 0 of a closed contour", {.neben = 1, .punkt = 0}, FALSE, TRUE, {200, 100}},
        {"index 0 of an open contour", {.neben = 2, .punkt = 0}, FALSE, FALSE, unveraendert - kStart},
        {"beyond the last point", {.neben = 2, .punkt = 9}, TRUE, FALSE, {500, 100}},
        {"no point: the previous contour's last", {.loch = 1, .punkt = -1}, TRUE, TRUE, {500, 100}},
        {"no point on the outer contour", {.punkt = -1}, TRUE, FALSE, {0, 0}},
    };
    // A FALSE result does not mean an untouched output: index 9 on the open contour still yields
    // its last point (500, 100), and index -1 on the outer contour yields the start point. For the
    // hole without a point, the anchor is the last point of secondary contour 2.
    for (const Fall& f : faelle) {
        Stelle(f.auswahl);
        CFloatVect out = unveraendert;
        EXPECT_EQ(fill.GetStichPos(&context, &out, f.current), f.ergebnis) << f.name;
        EXPECT_EQ(out, kStart + f.punkt) << f.name;
    }
}

// From the repeated point 4 of the square the next place is point 1, since point 0 has the same
// position. On the open direction line there is no next point, and both the last index and one
// beyond it return FALSE with the last point.
TEST_F(Navigation, NextPointAndCurrentPoint) {
    struct Fall {
        Auswahl auswahl;
        BOOL ergebnis;
        CFloatVect naechster;
    } faelle[] = {
        {{.punkt = 1}, TRUE, {100, 100}},
        {{.punkt = 4}, TRUE, {100, 0}},  // closed: on past the repeated point
        {{.linie = 1, .punkt = 1}, FALSE, {100, 50}},
        {{.linie = 1, .punkt = 7}, FALSE, {100, 50}},
    };
    for (const Fall& f : faelle) {
        Stelle(f.auswahl);
        CFloatVect out;
        EXPECT_EQ(fill.GetNaechsterStich(&context, &out), f.ergebnis) << f.auswahl;
        EXPECT_EQ(out, kStart + f.naechster) << f.auswahl;
    }
    // The current point clamps the index and hands its kind to the next point.
    fill.GetAussenkurve().ElementAt(4).kind = 0x0002 | 0x0004;
    // A different kind is put in first, so the value 0x0006 below can only have come from point 4.
    context.m_wFlaechenForm = 0x0001;
    Stelle({.punkt = 12});
    EXPECT_EQ(fill.GetAktuellerStich(&context), kStart);
    // Point 4 lies on the start point, as does the answer for no point at all, so the position
    // alone would not show the clamping; the index does.
    EXPECT_EQ(context.m_EditAuswahl.m_PunktIndex, 4);
    EXPECT_EQ(context.m_wFlaechenForm, 0x0006);
    Stelle({.punkt = -1});
    EXPECT_EQ(fill.GetAktuellerStich(&context), kStart);
    EXPECT_EQ(fill.GetAktuelleKontur(&context), nullptr);
}

// A click rectangle of 4 x 4 about a point given relative to the start.
CRect Klick(CFloatVect p) {
    // The start offset is added because clicks are absolute: (30, 0) gives the rectangle from
    // (1028, 1998) to (1032, 2002).
    const int x = int(kStart.x + p.x);
    const int y = int(kStart.y + p.y);
    return CRect(x - 2, y - 2, x + 2, y + 2);
}

// The click picks the nearer end of the segment, so 30 gives point 0 and 60 gives point 1. Near an
// end, at 10 or 90, the segment is hit without a grab. The rectangle reaches 2 to either side and
// therefore contains neither end point itself.
TEST_F(Navigation, SegmentClickPicksAPointAndSetsTheGrabInTheMiddleShare) {
    context.m_dwFlags |= DarstellungsFlag::Konstruktion;
    // Clicks on the outer contour's first segment, (0, 0) to (100, 0).
    struct Fall {
        float anteil;  // x of the click, in per cent of the segment
        int punkt;
        BYTE griff;
    } faelle[] = {{30, 0, 1}, {10, 0, 0}, {60, 1, 1}, {90, 1, 0}};
    for (const Fall& f : faelle) {
        // The selection starts on another contour, so a hit has to change it.
        Stelle({.neben = 1, .punkt = 3});
        const CRect r = Klick({f.anteil, 0});
        ASSERT_TRUE(fill.FindStichInRect(&context, &r)) << f.anteil;
        EXPECT_EQ(Lies(), (Auswahl{.punkt = f.punkt})) << f.anteil;
        EXPECT_EQ(context.m_bSegmentGetroffen, f.griff) << f.anteil;
        if (f.griff != 0) {
            // The grabbed point is kept relative to the start, while GetStichPos returns it as an
            // absolute position and prefers it to the selected corner.
            EXPECT_EQ(context.m_SegmentPunkt, CFloatVect(f.anteil, 0)) << f.anteil;
            CFloatVect anker;
            EXPECT_TRUE(fill.GetStichPos(&context, &anker, TRUE));
            EXPECT_EQ(anker, kStart + CFloatVect(f.anteil, 0));
        }
    }
}

// Both points, (0, 50) and (1, 51), lie in the rectangle, so the result depends on where the
// search begins: from index 1 it must find 2 and not go back to 0.
TEST_F(Navigation, PointSearchStartsAtTheCurrentPointAndWraps) {
    context.m_dwFlags |= DarstellungsFlag::Konstruktion;
    // Points 0 and 2 of the direction line share one click rectangle.
    Setze(*fill.GetLagelinien().GetAt(0), Kontur({{0, 50, kKurve}, {80, 50, kKurve}, {1, 51, kKurve}}));
    const CRect r = Klick({0, 50});
    struct Fall {
        int ab;
        int gefunden;
    } faelle[] = {{0, 0}, {1, 2}, {2, 2}};
    for (const Fall& f : faelle) {
        Stelle({.linie = 1, .punkt = f.ab});
        ASSERT_TRUE(fill.FindStichInRect(&context, &r));
        EXPECT_EQ(Lies(), (Auswahl{.linie = 1, .punkt = f.gefunden})) << f.ab;
    }
    // From another contour the first pass finds the later point only after
    // the outer contour; the point of the outer contour itself wins there.
    Stelle({.loch = 1, .punkt = 0});
    const CRect ecke = Klick({100, 100});
    ASSERT_TRUE(fill.FindStichInRect(&context, &ecke));
    EXPECT_EQ(Lies(), (Auswahl{.punkt = 2}));
}

TEST_F(Navigation, HiddenConstructionFindsNoPointAndResetsTheContext) {
    context.m_pObject = nullptr;
    context.m_dwFlags &= ~DarstellungsFlag::Konstruktion;
    Stelle({.punkt = 1});
    // The click lies exactly on point 1 of the outer contour, so the miss is due to the hidden
    // construction and not to the position.
    const CRect r = Klick({100, 0});
    EXPECT_FALSE(fill.FindStichInRect(&context, &r));
    EXPECT_EQ(Lies(), (Auswahl{}));
}

// The clicks are absolute. (1203, 2004) is (203, 4) from the start, 3 and 4 away from (200, 0),
// hence 5. The other two lie 1 beside a division line point and a hole corner. In the cut mode the
// call returns -1 in place of a distance.
TEST_F(Navigation, NearestPointOverAllContoursAndTheDivisionLines) {
    fill.GetTeilungslinien().AddTail(Kontur({{60, 60}, {70, 70}}));
    struct Fall {
        CPoint p;
        double abstand;
        Auswahl auswahl;
    } faelle[] = {
        {{1203, 2004}, 5.0, {.neben = 1, .punkt = 0}},
        {{1069, 2070}, 1.0, {.teilung = 1, .punkt = 1}},
        {{1041, 2040}, 1.0, {.loch = 1, .punkt = 2}},
    };
    for (const Fall& f : faelle) {
        Stelle({.linie = 1, .punkt = 1});
        EXPECT_DOUBLE_EQ(fill.SelectNaechsterKonturPunkt(&context, f.p), f.abstand);
        EXPECT_EQ(Lies(), f.auswahl);
    }
    context.m_nStichlagenModus = kModusSchnitte;
    EXPECT_EQ(fill.SelectNaechsterKonturPunkt(&context, CPoint(0, 0)), -1.0);
}

// ---- edit levels 1 and 2

class Kurven : public PunkteUmgebung {
protected:
    void SetUp() override {
        PunkteUmgebung::SetUp();
        Setze(fill.GetAussenkurve(), Quadrat(0, 0, 100));
        fill.SwitchToLagenListen();
        int n = 0;
        // The lines run from y = -20 to y = 120 and so cross the square completely. They give
        // curves 1 to 3 from left to right, and the edit mode is switched on after they exist.
        for (float x : {20.0f, 50.0f, 80.0f}) {
            ASSERT_TRUE(fill.AddLagenFromLine(CFloatVect(x, -20), CFloatVect(x, 120), 40, 0, n));
        }
        context.m_nStichlagenModus = kModusStichlagen;
        context.m_dwFlags |= DarstellungsFlag::Konstruktion;
    }
    // The two ends of curve n.
    std::pair<CFloatVect, CFloatVect> Enden(int n) {
        // The curve stores its ends relative to a contour, so the contour it belongs to is fetched
        // along with it and turned into a closed spline.
        CSFloatVectArray* kontur = nullptr;
        CLageOutl* lage = fill.GetStichlagekurve(n, &kontur, nullptr, nullptr);
        CFloatVect a;
        CFloatVect b;
        EXPECT_TRUE(lage->GetPunkte(CSpline(*kontur, true), a, b));
        return {a, b};
    }
};

// Point index 0 is the start of the curve and 1 its end. The rubber band anchor is the middle of
// the two, whichever end is selected. Stepping changes the curve number and not the point index.
TEST_F(Kurven, CurrentPositionIsTheHandleOfTheCurrentCurve) {
    context.m_EditAuswahl.m_Stichlage = 2;
    const auto [a, b] = Enden(2);
    context.m_EditAuswahl.m_PunktIndex = 0;
    EXPECT_EQ(fill.GetAktuellerStich(&context), a);
    context.m_EditAuswahl.m_PunktIndex = 1;
    EXPECT_EQ(fill.GetAktuellerStich(&context), b);
    CFloatVect mitte;
    EXPECT_TRUE(fill.GetStichPos(&context, &mitte, TRUE));
    EXPECT_EQ(mitte, (a + b) * 0.5);
    // Stepping runs over the curves and stops at both ends.
    EXPECT_TRUE(fill.GotoNaechsterStich(&context));
    EXPECT_EQ(context.m_EditAuswahl.m_Stichlage, 3);
    EXPECT_FALSE(fill.GotoNaechsterStich(&context));
    EXPECT_TRUE(fill.GotoErsterStich(&context));
    EXPECT_EQ(context.m_EditAuswahl.m_Stichlage, 1);
    EXPECT_FALSE(fill.GotoVorherigerStich(&context));
    EXPECT_TRUE(fill.GotoLetzterStich(&context));
    EXPECT_EQ(context.m_EditAuswahl.m_Stichlage, 3);
}

// The position query itself switches the mode back, so a caller must read the mode again after it.
TEST_F(Kurven, TooFewOuterPointsReturnToPointEditing) {
    Setze(fill.GetAussenkurve(), Kontur({{0, 0}, {100, 0}}));
    context.m_EditAuswahl.m_Stichlage = 1;
    fill.GetAktuellerStich(&context);
    EXPECT_EQ(context.m_nStichlagenModus, kModusPunkte);
}

// The curve is 100 long and the rectangle reaches 2 to either side. A click at 0.15 is thus 15
// away from the end and still yields handle 0, while the middle yields 2. A click 10 beside the
// curve yields -1.
TEST_F(Kurven, HandleHitByTheQuarterRule) {
    const auto [anfang, ende] = Enden(2);  // the vertical curve at x = 50
    // A lambda may not capture a structured binding (C++20 compilers differ).
    const auto a = anfang;
    const auto b = ende;
    const auto bei = [&](double anteil) {
        const CFloatVect p = a + (b - a) * anteil;
        return CRect(int(p.x) - 2, int(p.y) - 2, int(p.x) + 2, int(p.y) + 2);
    };
    struct Fall {
        double anteil;
        int griff;
    } faelle[] = {{0.0, 0}, {0.15, 0}, {0.5, 2}, {0.85, 1}, {1.0, 1}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(fill.TestStichlagekurvenGriff(2, bei(f.anteil)), f.griff) << f.anteil;
    }
    EXPECT_EQ(fill.TestStichlagekurvenGriff(2, CRect(60, 40, 64, 44)), -1);
    // The hit test selects the curve with its handle and switches to edit
    // level 1, from point editing too when no contour point or segment is hit.
    context.m_nStichlagenModus = kModusPunkte;
    // This place is 15 away from the nearest edge of the square, so point editing finds no point
    // or segment there and the hit goes to the curve.
    const CRect r = bei(0.85);
    ASSERT_TRUE(fill.FindStichInRect(&context, &r));
    EXPECT_EQ(context.m_nStichlagenModus, kModusStichlagen);
    EXPECT_EQ(context.m_EditAuswahl.m_Stichlage, 2);
    EXPECT_EQ(context.m_EditAuswahl.m_PunktIndex, 1);
    EXPECT_EQ(context.m_nEingabeArt, kKomplexGegliedert);
}

// A square with a hole 3 to the right of its left edge, joined by a cut of
// length 3, and one with a cut of length 20.
class Schnitte : public PunkteUmgebung {
protected:
    // The cut line runs at y = 25 from outside the square to 10 inside the hole. It crosses the
    // outer edge at x = 0 and the hole's edge at x = lochX, so the cut is lochX long.
    void Fuellung(float lochX) {
        Setze(fill.GetAussenkurve(), Quadrat(0, 0, 100));
        fill.GetLochkurven().AddTail(Quadrat(lochX, 10, 30));
        fill.SetKonturenClosed(1);
        int16_t n = 0;
        ASSERT_TRUE(fill.SchnittEingeben(CFloatVect(-10, 25), CFloatVect(lochX + 10, 25), n));
        ASSERT_EQ(fill.GetSchnittAnzahl(), 1);
        ASSERT_TRUE(fill.GetSchnitt(1)->GetEndpoints(a, b));
        context.m_nStichlagenModus = kModusSchnitte;
        context.m_dwFlags |= DarstellungsFlag::Konstruktion;
    }
    int Griff(double anteil) {
        const CFloatVect p = a + (b - a) * anteil;
        const int x = int(std::lround(p.x));
        const int y = int(std::lround(p.y));
        const CRect r(x - 1, y - 1, x + 1, y + 1);
        // Cleared before each click, so the cut number and the handle checked below come from this
        // hit alone.
        context.m_EditAuswahl = EditAuswahl{};
        if (!fill.FindStichInRect(&context, &r)) {
            return -1;
        }
        EXPECT_EQ(context.m_EditAuswahl.m_Schnitt, 1);
        EXPECT_EQ(context.m_nStichlagenModus, kModusSchnitte);
        return context.m_EditAuswahl.m_PunktIndex;
    }
    CFloatVect a;
    CFloatVect b;
};

// On a cut of length 3 the clicks round to places one unit from the nearer end, and that end is
// returned; neither click gives the middle handle.
TEST_F(Schnitte, ShortCutGivesItsNearerEnd) {
    Fuellung(3);
    ASSERT_NEAR((b - a).GetLength(), 3.0, 1e-3);
    EXPECT_EQ(Griff(0.34), 0);
    EXPECT_EQ(Griff(0.67), 1);
    context.m_EditAuswahl.m_Schnitt = 1;
    context.m_EditAuswahl.m_PunktIndex = 1;
    EXPECT_EQ(fill.GetAktuellerStich(&context), b);
}

// The clicks fall 2, 10 and 18 units along the cut: inside the first quarter, in the middle and
// inside the last quarter.
TEST_F(Schnitte, LongCutGivesItsQuartersAndTheMiddle) {
    Fuellung(20);
    ASSERT_NEAR((b - a).GetLength(), 20.0, 1e-3);
    EXPECT_EQ(Griff(0.1), 0);
    EXPECT_EQ(Griff(0.5), 2);
    EXPECT_EQ(Griff(0.9), 1);
}

}  // namespace

namespace {

// Seeded random steps over a fill of every contour kind: every position
// names a point of a visible contour, a step forward is undone by a step
// back, and the same seed walks the same way.
class Zufallsweg : public PunkteUmgebung {
protected:
    void SetUp() override {
        PunkteUmgebung::SetUp();
        Setze(fill.GetAussenkurve(), Quadrat(0, 0, 100));
        fill.GetNebenkonturen().AddTail(Quadrat(200, 0, 50));
        fill.GetNebenkonturen().AddTail(Kontur({{300, 0}, {350, 0}}));
        fill.GetLochkurven().AddTail(Quadrat(10, 10, 10));
        // A hole without points offers no place to stand on, so the walk has to pass over it in
        // both directions.
        fill.GetLochkurven().AddTail(Kontur({}));
        fill.GetInseln().AddTail(Quadrat(50, 50, 10));
        fill.GetLagelinien().AddTail(Kontur({{0, 50, kKurve}, {100, 50, kKurve}}));
        auto* gruppe = new CSFloatVectArrayList();
        gruppe->AddTail(Kontur({{10, 0}, {10, 90}}));
        gruppe->AddTail(Kontur({{30, 0}, {30, 90}, {40, 95}}));
        fill.GetVerzahnungslinien().AddTail(gruppe);
        fill.m_bFVLinienAuto = 1;
        // Makes the second interlock line the base, so the first one counts as generated and must
        // not be entered.
        fill.m_FVBasisLinie = 1;
        fill.GetTeilungslinien().AddTail(Kontur({{5, 5}, {95, 95}}));
    }
    std::vector<Auswahl> Weg(unsigned seed, int schritte) {
        std::mt19937 zufall(seed);
        Stelle({});
        std::vector<Auswahl> weg;
        for (int s = 0; s < schritte; ++s) {
            const Auswahl vorher = Lies();
            switch (zufall() % 4) {
            case 0:
                // The step is undone and compared with the place before, then taken again so that
                // the walk still moves on. At the end of the walk the step returns FALSE and there
                // is nothing to undo.
                if (fill.GotoNaechsterStich(&context)) {
                    const Auswahl nachher = Lies();
                    EXPECT_TRUE(fill.GotoVorherigerStich(&context));
                    EXPECT_EQ(Lies(), vorher) << "back from " << nachher;
                    fill.GotoNaechsterStich(&context);
                }
                break;
            case 1:
                fill.GotoVorherigerStich(&context);
                break;
            case 2:
                fill.GotoErsterStich(&context);
                break;
            default:
                fill.GotoLetzterStich(&context);
                break;
            }
            const Auswahl a = Lies();
            // Division lines are left out of this check. For the other kinds, a missing contour
            // counts as size 0, so the range check fails without reading through a null pointer.
            if (a.teilung == 0) {
                const CSFloatVectArray* kontur = fill.GetAktuelleKontur(&context);
                EXPECT_NE(kontur, nullptr);
                EXPECT_GE(a.punkt, 0);
                EXPECT_LT(a.punkt, kontur != nullptr ? kontur->GetSize() : 0) << a;
                // The selection counts interlock lines from 1 and the query counts them from 0,
                // hence the - 1.
                EXPECT_FALSE(a.verzahnung > 0 && fill.IsAutoVerzahnungslinie(a.verzahnung - 1)) << a;
            }
            weg.push_back(a);
        }
        return weg;
    }
};

TEST_F(Zufallsweg, StepsStayOnVisiblePointsAndAreRepeatable) {
    for (unsigned seed : {1u, 7u, 42u}) {
        const std::vector<Auswahl> erster = Weg(seed, 300);
        // Both runs use the same fill, and Weg resets the selection first. Equal paths therefore
        // also need the stepping to leave nothing behind in the fill or the context that affects a
        // later walk.
        EXPECT_EQ(Weg(seed, 300), erster) << seed;
    }
}

}  // namespace
