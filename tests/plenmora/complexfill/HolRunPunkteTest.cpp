// Travel points of a centred run's path element: break points, the greedy
// spacing of a straight run with its balancing of a short last stitch, the
// area tests in a straight corridor, the sideways and the bend correction,
// and on both benchmark shapes travel points taken from the course, in
// order, end to end and the same twice.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/Spline.h"
#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/complexfill/HolRunPunkte.h"
#include "plenmora/complexfill/MittelWegRecords.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/parameters/FillModes.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// A corridor 0..100 along x, -20..20 across: side 1 the lower edge (from
// node 0 to the last node), side 2 the upper edge run back.
struct Korridor {
    CCurveElement kurve;
    Korridor() {
        CSFloatVectArray ecken;
        for (const CFloatVect& p :
             {CFloatVect(0, -20), CFloatVect(100, -20), CFloatVect(100, 20), CFloatVect(0, 20)}) {
            ecken.Add(CSFloatVect(p, 0));
        }
        kurve.m_FirstRail.Create(ecken, CSpline::OptionPolyline | CSpline::OptionClosed, -1, -1);
        kurve.m_pFirstRail = &kurve.m_FirstRail;
        CCurveNode n0;
        n0.m_dForward = 0.0;
        n0.m_dBackward = 240.0;
        CCurveNode n1;
        n1.m_dForward = 100.0;
        n1.m_dBackward = 140.0;
        kurve.m_Nodes.Add(n0);
        kurve.m_Nodes.Add(n1);
    }
};

CMittelWegPunkt Punkt(double x, double y, double abstand = -1.0) {
    CMittelWegPunkt p;
    p.m_Punkt = CFloatVect(x, y);
    p.m_ZeilenStart = CFloatVect(x, -20.0);
    p.m_ZeilenEnde = CFloatVect(x, 20.0);
    p.m_Abstand = abstand;
    return p;
}

void Fuelle(CHolRunAbschnitt& e, const std::vector<CFloatVect>& punkte, double abstand = -1.0) {
    e.m_Punkte.RemoveAll();
    for (const CFloatVect& p : punkte) {
        e.m_Punkte.Add(Punkt(p.x, p.y, abstand));
    }
    e.m_Punkte.m_Richtung = 1;
}

std::vector<int32_t> BruchPunkte(const CHolRunAbschnitt& e) {
    std::vector<int32_t> v;
    for (INT_PTR i = 0; i < e.m_Punkte.GetSize(); ++i) {
        if ((e.m_Punkte.GetAt(i).m_Marken & CMittelWegPunkt::kBruch) != 0) {
            v.push_back(int32_t(i));
        }
    }
    return v;
}

std::vector<CFloatVect> Gerade(int n, double schritt) {
    std::vector<CFloatVect> v;
    for (int i = 0; i < n; ++i) {
        v.emplace_back(1.0 + schritt * i, 0.0);
    }
    return v;
}

// Along x, then a right-angle turn up at x = 50.
std::vector<CFloatVect> Winkel() {
    std::vector<CFloatVect> v;
    for (int i = 0; i <= 25; ++i) {
        v.emplace_back(2.0 * i, -15.0);
    }
    for (int i = 1; i <= 15; ++i) {
        v.emplace_back(50.0, -15.0 + 2.0 * i);
    }
    return v;
}

TEST(HolRunBruchPunkte, OnlyABendMakesABreakPointAndDegenerateElementsAreSafe) {
    struct Fall {
        const char* name;
        std::vector<CFloatVect> punkte;
        std::vector<int32_t> brueche;
    };
    const std::vector<Fall> faelle = {
        {"one point", {CFloatVect(1, 1)}, {}},
        {"two points", {CFloatVect(1, 1), CFloatVect(5, 1)}, {}},
        // Coinciding points have no mean spacing: no measure, no break.
        {"coinciding points", {CFloatVect(3, 3), CFloatVect(3, 3), CFloatVect(3, 3)}, {}},
        {"straight run", Gerade(40, 1.0), {}},
        {"right angle", Winkel(), {25}},
    };
    for (const Fall& f : faelle) {
        CHolRunAbschnitt e;
        Fuelle(e, f.punkte);
        std::vector<double> dev;
        BerechneHolRunAbweichungen(e, 40.0, dev);
        ASSERT_EQ(dev.size(), f.punkte.size()) << f.name;
        for (double d : dev) {
            EXPECT_TRUE(d == -1.0 || (d >= 0.0 && std::isfinite(d))) << f.name;
        }
        MarkiereHolRunBruchPunkte(e, dev, 10.0);
        EXPECT_EQ(BruchPunkte(e), f.brueche) << f.name;
    }
}

struct Lauf {
    Korridor korridor;
    CCxOutlineParameter p;
    CHolRunAbschnitt e;
    Lauf(const std::vector<CFloatVect>& punkte, uint16_t runMax, uint16_t runMin) {
        p.m_RunMax = runMax;
        p.m_RunMin = runMin;
        p.SetMinStichlaenge(5);
        Fuelle(e, punkte, 20.0);
        e.m_pKurve = &korridor.kurve;
    }
    std::vector<int32_t> Quellen() const {
        std::vector<int32_t> v;
        for (INT_PTR i = 0; i < e.m_HolRunPunkte.GetSize(); ++i) {
            v.push_back(e.m_HolRunPunkte.GetAt(i).m_QuellIndex);
        }
        return v;
    }
};

TEST(BerechneAbschnittPunkte, AStraightRunIsSpacedByRunMaxFromEndToEnd) {
    struct Fall {
        const char* name;
        int n;
        double schritt;
        std::vector<int32_t> quellen;
    };
    // Points 1.0 apart: stitches of RunMax = 20 points; a rest of 8 after
    // the last full stitch is shorter than S and than half the one before,
    // and one stitch of 28 would be too long: the last two are evened out.
    const std::vector<Fall> faelle = {
        {"one point", 1, 1.0, {0}},
        {"two points", 2, 1.0, {0, 1}},
        {"exact stitches", 61, 1.0, {0, 20, 40, 60}},
        {"rest of eight", 49, 1.0, {0, 20, 34, 48}},
    };
    for (const Fall& f : faelle) {
        Lauf l(Gerade(f.n, f.schritt), 20, 10);
        l.p.BerechneAbschnittPunkte(&l.e, 1, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(l.Quellen(), f.quellen) << f.name;
        for (INT_PTR i = 0; i < l.e.m_HolRunPunkte.GetSize(); ++i) {
            const CHolRunPunkt& t = l.e.m_HolRunPunkte.GetAt(i);
            // A straight course is neither bent nor bulged: no correction.
            EXPECT_EQ(t.m_Punkt, l.e.m_Punkte.GetAt(t.m_QuellIndex).m_Punkt) << f.name;
            EXPECT_EQ(t.m_Referenz, t.m_Punkt) << f.name;
        }
    }
}

TEST(BerechneAbschnittPunkte, WithoutACurveOrPointsNothingIsMade) {
    Lauf l(Gerade(10, 1.0), 20, 10);
    l.e.m_pKurve = nullptr;
    l.e.m_HolRunPunkte.Add(CHolRunPunkt());
    l.p.BerechneAbschnittPunkte(&l.e, 1, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(l.e.m_HolRunPunkte.GetSize(), 0);
    Lauf leer({}, 20, 10);
    leer.p.BerechneAbschnittPunkte(&leer.e, 1, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(leer.e.m_HolRunPunkte.GetSize(), 0);
}

TEST(GleicheLetzteHolRunSticheAus, AShortLastStitchIsBalancedOrDropped) {
    struct Fall {
        const char* name;
        std::vector<int32_t> liste;
        std::vector<int32_t> erwartet;
    };
    // Points 1.0 apart on a straight run, S = 10, RunMax = 20, m = 5.
    const std::vector<Fall> faelle = {
        // Last 12 after 20: not below half, kept.
        {"long enough", {0, 20, 32}, {0, 20, 32}},
        // Last 12 after 40: below half, the middle index splits 52 two to
        // one.
        {"balanced after a long stitch", {0, 40, 52}, {0, 35, 52}},
        // Last 10 after 30 (= S, below half): the middle index splits the
        // 40 two to one.
        {"balanced two to one", {0, 30, 40}, {0, 27, 40}},
        // Last 3 after 15: one stitch of 18 instead of two.
        {"dropped", {0, 15, 18}, {0, 18}},
        // Last 3 after 20: 23 stays below 1.2 x RunMax, dropped.
        {"dropped below 1.2 RunMax", {0, 20, 23}, {0, 23}},
        // Last 4 after 30: 34 is beyond 1.2 x RunMax, so the stretch is split
        // evenly instead.
        {"split evenly", {0, 30, 34}, {0, 17, 34}},
        {"two entries untouched", {0, 3}, {0, 3}},
    };
    for (const Fall& f : faelle) {
        Lauf l(Gerade(60, 1.0), 20, 10);
        CHolRunIndexListe liste(f.liste.begin(), f.liste.end());
        GleicheLetzteHolRunSticheAus(l.e, liste, 20.0, 10.0, 5.0);
        EXPECT_EQ(liste, CHolRunIndexListe(f.erwartet.begin(), f.erwartet.end())) << f.name;
    }
}

TEST(PruefeKurzenHolRunStich, AShortStepTakesTheLastIndexBackOrSplitsTheStitchBefore) {
    struct Fall {
        const char* name;
        std::vector<int32_t> liste;
        double d;
        uint8_t q2Gesetzt;
        std::vector<int32_t> listeDanach;
        uint8_t wiederholen;
        double q2Danach;
        std::vector<int32_t> quellenDanach;  // of the travel points 0 and 40
    };
    // F = the last entry, G = F + 5, previous stitch 20, S = 10.
    const std::vector<Fall> faelle = {
        {"short step taken back", {0, 20}, 5.0, 0, {0}, 1, 5.0, {0, 40}},
        {"after a take-back no second one", {0, 20}, 5.0, 1, {0, 20}, 0, -1.0, {0, 40}},
        {"step long enough", {0, 20}, 15.0, 0, {0, 20}, 0, -1.0, {0, 40}},
        {"at a stretch's start the stitch before is split",
         {40},
         5.0,
         0,
         {40},
         0,
         -1.0,
         {0, 20, 40}},
    };
    for (const Fall& f : faelle) {
        Lauf l(Gerade(60, 1.0), 20, 10);
        l.e.m_HolRunPunkte.Add(CHolRunPunkt(l.e.m_Punkte.GetAt(0), 0));
        l.e.m_HolRunPunkte.Add(CHolRunPunkt(l.e.m_Punkte.GetAt(40), 40));
        CHolRunIndexListe liste(f.liste.begin(), f.liste.end());
        int32_t F = liste.back();
        int32_t G = F + 5;
        double q1 = 20.0;
        double q2 = -1.0;
        uint8_t wiederholen = 9;
        PruefeKurzenHolRunStich(l.e, liste, F, G, 59, f.d, q1, q2, f.q2Gesetzt, 10.0, wiederholen);
        EXPECT_EQ(liste, CHolRunIndexListe(f.listeDanach.begin(), f.listeDanach.end())) << f.name;
        EXPECT_EQ(wiederholen, f.wiederholen) << f.name;
        EXPECT_EQ(q2, f.q2Danach) << f.name;
        EXPECT_EQ(l.Quellen(), f.quellenDanach) << f.name;
        if (f.wiederholen != 0) {
            EXPECT_EQ(F, liste.back()) << f.name;
            EXPECT_EQ(G, F) << f.name;
            // One entry left: the stitch before is the travel points' last.
            EXPECT_EQ(q1, 40.0) << f.name;
        }
    }
}

TEST(VerlaesstStreckeFlaeche, OnlyAStitchThroughTheContourLeavesAndTheClearanceIsMeasured) {
    Korridor k;
    struct Fall {
        const char* name;
        CFloatVect a, b;
        bool verlaesst;
        double abstand;
    };
    const std::vector<Fall> faelle = {
        {"along the middle", CFloatVect(10, 0), CFloatVect(60, 0), false, 20.0},
        {"near the lower edge", CFloatVect(10, -15), CFloatVect(60, -18), false, 2.0},
        {"through the lower edge", CFloatVect(10, 0), CFloatVect(30, -30), true, 0.0},
        {"through the upper edge", CFloatVect(50, 10), CFloatVect(55, 25), true, 0.0},
    };
    for (const Fall& f : faelle) {
        const CMittelWegPunkt A = Punkt(f.a.x, f.a.y);
        const CMittelWegPunkt B = Punkt(f.b.x, f.b.y);
        EXPECT_EQ(VerlaesstStreckeFlaeche(A, B, &k.kurve), f.verlaesst) << f.name;
        EXPECT_NEAR(GetStreckeRandAbstand(A, B, &k.kurve), f.abstand, 1e-3) << f.name;
        EXPECT_FALSE(VerlaesstStreckeFlaeche(A, B, nullptr)) << f.name;
        EXPECT_EQ(GetStreckeRandAbstand(A, B, nullptr), 1e9) << f.name;
    }
    // Too near: the stitch comes below 0.8 of the points' clearance.
    CHolRunAbschnitt e;
    Fuelle(e, {CFloatVect(10, -10), CFloatVect(20, -19), CFloatVect(30, -10)}, 10.0);
    e.m_pKurve = &k.kurve;
    EXPECT_FALSE(IsStreckeZuNahAmRand(e, 0, 2));
    e.m_Punkte.ElementAt(1).m_Abstand = -1.0;
    e.m_Punkte.ElementAt(0).m_Punkt = CFloatVect(10, -18);
    EXPECT_TRUE(IsStreckeZuNahAmRand(e, 0, 2));
}

TEST(KorrigiereMittelPunkt, APointMovesAlongItsRowTowardsTheBulgeAtMostHalfway) {
    // A course bulging up by 4 between x = 0 and x = 20.
    std::vector<CFloatVect> punkte;
    for (int i = 0; i <= 20; ++i) {
        const double t = double(i) / 20.0;
        punkte.emplace_back(20.0 * t, 16.0 * t * (1.0 - t));
    }
    CHolRunAbschnitt e;
    Fuelle(e, punkte);
    e.m_HolRunPunkte.m_Richtung = 1;
    double k = 0.0;
    // Towards the next point at 20: the points lie on the positive side, so
    // the correction is negative: move towards the row start by 2.
    const CFloatVect a = KorrigiereMittelPunkt(e, 0, -1, nullptr, 20, &k);
    EXPECT_NEAR(k, -2.0, 1e-4);
    EXPECT_NEAR(a.x, 0.0, 1e-5);
    EXPECT_NEAR(a.y, -2.0, 1e-4);
    // The direction mark flips the row.
    e.m_HolRunPunkte.m_Richtung = -1;
    EXPECT_NEAR(KorrigiereMittelPunkt(e, 0, -1, nullptr, 20, nullptr).y, 2.0, 1e-4);
    // A point added at an element's end keeps its place, k2 still given.
    e.m_Punkte.ElementAt(0).m_Marken = CMittelWegPunkt::kErsterKnoten;
    k = 0.0;
    EXPECT_EQ(KorrigiereMittelPunkt(e, 0, -1, nullptr, 20, &k), e.m_Punkte.GetAt(0).m_Punkt);
    EXPECT_NEAR(k, -2.0, 1e-4);
    // No neighbours, no move; a move is at most half the way to the row end.
    e.m_Punkte.ElementAt(0).m_Marken = 0;
    EXPECT_EQ(KorrigiereMittelPunkt(e, 0, -1, nullptr, -1, nullptr), e.m_Punkte.GetAt(0).m_Punkt);
    e.m_Punkte.ElementAt(0).m_ZeilenStart = CFloatVect(0, -20);
    e.m_Punkte.ElementAt(0).m_ZeilenEnde = CFloatVect(0, 2);
    e.m_HolRunPunkte.m_Richtung = -1;
    EXPECT_NEAR(KorrigiereMittelPunkt(e, 0, -1, nullptr, 20, nullptr).y, 1.0, 1e-4);
}

TEST(KorrigiereHolRunPunkte, AnEndPointTooCloseToTheNeighbourKeepsItsPlace) {
    struct Fall {
        const char* name;
        CFloatVect ende;
        bool korrigiert;
    };
    // The corrected first point lies at (0, -2); the uncorrected at (0, 0).
    const std::vector<Fall> faelle = {
        {"far from the start", CFloatVect(-30, 0), true},
        {"corrected point nearer than m", CFloatVect(0, -4), false},
        {"corrected point near but the uncorrected nearer", CFloatVect(0, 1), true},
    };
    for (const Fall& f : faelle) {
        std::vector<CFloatVect> punkte;
        for (int i = 0; i <= 20; ++i) {
            const double t = double(i) / 20.0;
            punkte.emplace_back(20.0 * t, 16.0 * t * (1.0 - t));
        }
        CHolRunAbschnitt e;
        Fuelle(e, punkte);
        e.m_HolRunPunkte.m_Richtung = 1;
        e.m_HolRunPunkte.Add(CHolRunPunkt(e.m_Punkte.GetAt(0), 0));
        e.m_HolRunPunkte.Add(CHolRunPunkt(e.m_Punkte.GetAt(20), 20));
        KorrigiereHolRunPunkte(e, 5.0, nullptr, &f.ende, nullptr, nullptr);
        const CFloatVect erster = e.m_HolRunPunkte.GetAt(0).m_Punkt;
        EXPECT_NEAR(erster.y, f.korrigiert ? -2.0 : 0.0, 1e-4) << f.name;
        // Without an end point the last travel point has no reference and
        // keeps its place.
        EXPECT_EQ(e.m_HolRunPunkte.GetAt(1).m_Punkt, e.m_Punkte.GetAt(20).m_Punkt) << f.name;
    }
}

TEST(VerschiebeKnickPunkt, ABendPointMovesBackWhileItKeepsItsClearance) {
    Korridor k;
    struct Fall {
        const char* name;
        double y;        // of the bend point and the one before
        double abstand;  // the bend point's clearance
        int16_t endMarke;
        double erwartetDy;  // the move along the row
    };
    const std::vector<Fall> faelle = {
        {"room for the whole step", 0.0, 20.0, 0, -4.0},
        // The whole step would leave 0.5: bisected to the last candidate
        // that keeps 1.5.
        {"bisected near the edge", -15.5, 4.5, 0, -3.0},
        {"end mark", 0.0, 20.0, 1, 0.0},
        {"no clearance", 0.0, -1.0, 0, 0.0},
    };
    for (const Fall& f : faelle) {
        CHolRunAbschnitt e;
        Fuelle(e, {CFloatVect(20, f.y), CFloatVect(50, f.y), CFloatVect(50, 15)});
        e.m_pKurve = &k.kurve;
        e.m_Punkte.ElementAt(1).m_Abstand = f.abstand;
        e.m_Punkte.ElementAt(1).m_EndMarke = f.endMarke;
        double abstand = 0.0;
        double anteil = 0.0;
        const CFloatVect X = e.m_Punkte.GetAt(1).m_Punkt;
        const CFloatVect r = VerschiebeKnickPunkt(e, 1, 0, 2, X, &abstand, &anteil);
        EXPECT_NEAR(r.x, 50.0, 1e-4) << f.name;
        EXPECT_NEAR(r.y - X.y, f.erwartetDy, 1e-4) << f.name;
        if (r == X) {
            EXPECT_EQ(abstand, -1.0) << f.name;
        } else {
            EXPECT_GE(abstand, 1.5 - 1e-6) << f.name;
            EXPECT_NEAR(abstand, 20.0 + r.y, 1e-3) << f.name;
        }
    }
}

// ---- Both benchmark shapes ----

// Every sub-block's centre course as one element, its travel points computed
// (bend correction on); per element the source indices and the points.
std::vector<double> LaufeForm(std::unique_ptr<CxOutlineStruct> (*form)()) {
    CCxOutlineParameter p;
    auto record = form();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    p.Load(*record, 0);
    cxtest::LadeForm(p, *record);
    EXPECT_TRUE(p.BereiteSubBlocksVor());
    std::vector<double> v;
    int elemente = 0;
    for (CSubBlockOutl* b : cxtest::Bloecke(p.m_SubBlocks)) {
        p.SichereMittelVerlauf(b);
        const CULVerlaufPunktArray& verlauf = b->m_MittelVerlauf.m_Punkte;
        if (verlauf.GetSize() == 0) {
            continue;
        }
        CHolRunAbschnitt e;
        for (INT_PTR i = 0; i < verlauf.GetSize(); ++i) {
            e.m_Punkte.Add(CMittelWegPunkt(verlauf.GetAt(i), b, 0));
        }
        e.m_Punkte.m_Richtung = 1;
        e.m_pKurve = b->m_pKurve;
        p.BerechneAbschnittPunkte(&e, 1, nullptr, nullptr, nullptr, nullptr);
        const CHolRunPunktArray& T = e.m_HolRunPunkte;
        const INT_PTR u = e.m_Punkte.GetUpperBound();
        ++elemente;
        EXPECT_GE(T.GetSize(), u > 0 ? 2 : 1);
        EXPECT_EQ(T.GetAt(0).m_QuellIndex, 0);
        EXPECT_EQ(T.GetAt(T.GetUpperBound()).m_QuellIndex, u);
        for (INT_PTR i = 0; i < T.GetSize(); ++i) {
            const CHolRunPunkt& t = T.GetAt(i);
            // Taken from the course, in order; the reference is the course
            // point itself.
            if (i > 0) {
                EXPECT_GT(t.m_QuellIndex, T.GetAt(i - 1).m_QuellIndex);
                // A stitch longer than RunMax only where no nearer course
                // point was left.
                const double stich = (t.m_Referenz - T.GetAt(i - 1).m_Referenz).GetLength();
                if (t.m_QuellIndex - T.GetAt(i - 1).m_QuellIndex > 1) {
                    EXPECT_LE(stich, 1.2 * double(p.m_RunMax) + 1e-3);
                }
            }
            const CMittelWegPunkt& q = e.m_Punkte.GetAt(t.m_QuellIndex);
            EXPECT_EQ(t.m_Referenz, q.m_Punkt);
            // The corrections keep a point near its row: at most half the
            // row sideways and one bend step back.
            const double zeile = (q.m_ZeilenEnde - q.m_ZeilenStart).GetLength();
            EXPECT_LE((t.m_Punkt - q.m_Punkt).GetLength(), 0.5 * zeile + 4.0 + 1e-3);
            v.insert(v.end(), {double(t.m_QuellIndex), double(t.m_Punkt.x), double(t.m_Punkt.y)});
        }
    }
    EXPECT_GT(elemente, 0);
    return v;
}

TEST(BerechneAbschnittPunkte, OnBothShapesTravelPointsFollowTheCourseAndRepeat) {
    for (auto form : {cxshapes::KleineForm, cxshapes::GrosseForm}) {
        const std::vector<double> a = LaufeForm(form);
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, LaufeForm(form));
    }
}

}  // namespace
