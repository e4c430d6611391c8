// Passes of the line underlay: the pass records, the segment tests, the rail
// fitting and the index points on passes laid by hand across a rectangle
// with upright rows, the stitch output of a pass list, and passes along the
// edge courses of the benchmark shapes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/complexfill/DurchgangPunkte.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/parameters/FillModes.h"
#include "plenmora/records/Durchgang.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

using cxtest::Bloecke;

// A 200 x 100 rectangle (bottom rail a, top rail b) with upright chords at
// xs and one sub-block over it; passes are laid across its upright rows.
struct Feld {
    explicit Feld(const std::vector<double>& xs = {170, 100, 30}) {
        int32_t counter = 0;
        cxtest::AddRechteck(p, 0, 0, 200, 100, xs, counter);
        e = p.m_LagenKurven.GetHead();
        b = cxtest::ErzeugeEinfach(p, e);
        p.m_RunAbst = 8;
        p.m_RunMax = 40;
        p.m_RunMin = 10;
        p.SetMinStichlaenge(2);
    }
    const CSpline& K() const { return *e->m_pFirstRail; }
    // A pass point at (x, y) on the upright row through x, its edge
    // distance its distance from the bottom.
    CDurchgangPunkt Punkt(double x, double y) const {
        CDurchgangPunkt p;
        p.m_Punkt = CFloatVect(x, y);
        p.m_Ende1 = CFloatVect(x, 0);
        p.m_Ende2 = CFloatVect(x, 100);
        p.m_Pos1 = K().GetPos(600 - x);
        p.m_Pos2 = K().GetPos(100 + x);
        p.m_Abstand = y;
        p.m_pBlock = b;
        return p;
    }
    // A pass along rail a through the points.
    void Durchgang(CDurchgang& d, const std::vector<CFloatVect>& punkte) const {
        d.m_Punkte.RemoveAll();
        for (const CFloatVect& q : punkte) {
            d.m_Punkte.Add(Punkt(q.x, q.y));
        }
        d.m_pKurve = e;
        d.m_Querkante = 1;
        d.m_Richtung = 1;
    }
    CCxOutlineParameter p;
    CCurveElement* e = nullptr;
    CSubBlockOutl* b = nullptr;
};

std::vector<CFloatVect> Gerade(double x0, double x1, double y, double schritt) {
    std::vector<CFloatVect> v;
    const int n = int(std::lround(std::abs(x1 - x0) / schritt));
    for (int i = 0; i <= n; ++i) {
        v.emplace_back(x0 + (x1 > x0 ? 1 : -1) * schritt * i, y);
    }
    return v;
}

std::vector<int32_t> Indizes(const CDurchgang& d) {
    std::vector<int32_t> v;
    for (INT_PTR i = 0; i < d.m_IndexPunkte.GetSize(); ++i) {
        v.push_back(d.m_IndexPunkte.GetAt(i).m_Index);
    }
    return v;
}

}  // namespace

// ---- Records ----

TEST(DurchgangRecords, DefaultsAndTheIndexPointOfAPassPoint) {
    const CDurchgangPunkt p;
    EXPECT_EQ(p.m_Punkt, CFloatVect(0, 0));
    EXPECT_EQ(p.m_Pos1.segment, -1);
    EXPECT_EQ(p.m_Pos2.segment, -1);
    EXPECT_EQ(p.m_ZeilenNr, -1);
    EXPECT_EQ(p.m_KnotenIndex, -1);
    EXPECT_EQ(p.m_Abstand, 0.0);
    EXPECT_EQ(p.m_pBlock, nullptr);
    EXPECT_EQ(p.m_Flags, 0);
    const CDurchgangIndexPunkt leer;
    EXPECT_EQ(leer.m_Index, -1);
    EXPECT_EQ(leer.m_Abstand, -1.0);
    Feld f;
    const CDurchgangIndexPunkt ip(f.Punkt(50, 7), 4);
    EXPECT_EQ(ip.m_Index, 4);
    EXPECT_EQ(ip.m_Gespeichert, CFloatVect(50, 7));
    EXPECT_EQ(ip.m_Abstand, 7.0);
    const CDurchgang d;
    EXPECT_EQ(d.m_Querkante, -1);
    EXPECT_EQ(d.m_Richtung, 0);
    EXPECT_EQ(d.m_StartEcke, -1);
    EXPECT_EQ(d.m_Vorlauf.m_VonEcke, -1);
}

TEST(DurchgangRecords, LengthOfARunOfPassPoints) {
    Feld f;
    CDurchgang d;
    f.Durchgang(d, {CFloatVect(0, 0), CFloatVect(3, 4), CFloatVect(3, 10)});
    struct Fall {
        int32_t a;
        int32_t b;
        double laenge;
    };
    for (const Fall c : {Fall{1, 1, 0.0}, Fall{0, 3, 0.0}, Fall{-1, -1, 11.0}, Fall{1, -1, 6.0},
                         Fall{2, 1, 0.0}, Fall{0, 1, 5.0}}) {
        EXPECT_DOUBLE_EQ(d.GetLaenge(c.a, c.b), c.laenge) << c.a << " " << c.b;
    }
}

TEST(DurchgangRecords, CopyTakesEveryMember) {
    Feld f;
    CDurchgang d;
    f.Durchgang(d, {CFloatVect(10, 8), CFloatVect(20, 8)});
    d.m_IndexPunkte.Add(CDurchgangIndexPunkt(d.m_Punkte.GetAt(1), 1));
    d.m_Anlauf.Add(CSFloatVect(1, 2, 0));
    d.m_Uebergang.Add(CSFloatVect(3, 4, 0));
    d.m_pStartBlock = f.b;
    d.m_StartKante = 2;
    d.m_EndEcke = 3;
    d.m_Elemente.Add(CAnfahrPunkt(f.b, 0, 2, 1, 2));
    d.m_Vorlauf = CAnfahrPunkt(f.b, 1, 2, 0, 2);
    d.m_bWendung = 1;
    d.m_bFlag5 = 1;
    CDurchgang k;
    k.Kopiere(d);
    EXPECT_EQ(k.m_Punkte.GetSize(), 2);
    EXPECT_EQ(k.m_IndexPunkte.GetAt(0).m_Index, 1);
    EXPECT_EQ(k.m_Anlauf.GetSize(), 1);
    EXPECT_EQ(k.m_Uebergang.GetAt(0).x, 3.0f);
    EXPECT_EQ(k.m_pKurve, f.e);
    EXPECT_EQ(k.m_Querkante, 1);
    EXPECT_EQ(k.m_pStartBlock, f.b);
    EXPECT_EQ(k.m_StartKante, 2);
    EXPECT_EQ(k.m_EndEcke, 3);
    EXPECT_EQ(k.m_Elemente.GetSize(), 1);
    EXPECT_EQ(k.m_Vorlauf.m_ZuEcke, 0);
    EXPECT_EQ(k.m_bWendung, 1);
    EXPECT_EQ(k.m_bFlag5, 1);

    CDurchgangListe liste;
    liste.AddTail(new CDurchgang);
    liste.AddTail(new CDurchgang);
    liste.DeleteAll();
    EXPECT_TRUE(liste.IsEmpty());
}

// ---- Segment tests ----

TEST(DurchgangTests, ContourCrossingsCountOnlyInsideTheWindows) {
    Feld f;
    // Inside: no crossing.
    EXPECT_FALSE(IsKurveGeschnitten(f.Punkt(100, 8), f.Punkt(120, 8), f.e));
    // Through the bottom rail between the two points' rows.
    EXPECT_TRUE(IsKurveGeschnitten(f.Punkt(100, 8), f.Punkt(110, -10), f.e));
    // With a single chord any crossing counts.
    Feld eins({100});
    EXPECT_TRUE(IsKurveGeschnitten(eins.Punkt(160, 50), eins.Punkt(220, 50), eins.e));
}

TEST(DurchgangTests, TooNearTheRailByRunAbst) {
    struct Fall {
        double x;
        double c;  // the segment's height above the bottom rail
        double kante;
        bool nah;
    };
    Feld f;
    for (const Fall t : {Fall{4.0, 3.3, 10.0, true}, Fall{4.0, 3.5, 10.0, false},
                         Fall{10.0, 8.9, 10.0, true}, Fall{10.0, 9.1, 10.0, false},
                         Fall{10.0, 5.0, 5.0, false}}) {
        CDurchgang d;
        f.Durchgang(d, {CFloatVect(100, t.c), CFloatVect(110, t.c)});
        for (INT_PTR i = 0; i < 2; ++i) {
            d.m_Punkte.ElementAt(i).m_Abstand = t.kante;
        }
        EXPECT_NEAR(GetSeitenFreiraum(true, false, d.m_Punkte.GetAt(0), d.m_Punkte.GetAt(1), f.e,
                                      &f.p.m_SubBlocks),
                    t.c, 0.05);
        EXPECT_EQ(IsZuNahAmRand(d, d.m_Punkte, &f.p.m_SubBlocks, 0, 1, t.x), t.nah)
            << t.x << " " << t.c;
    }
    // A single chord measures nothing: never too near.
    Feld eins({100});
    CDurchgang d;
    eins.Durchgang(d, {CFloatVect(100, 1), CFloatVect(110, 1)});
    EXPECT_EQ(GetSeitenFreiraum(true, false, d.m_Punkte.GetAt(0), d.m_Punkte.GetAt(1), eins.e,
                                nullptr),
              1e9);
    EXPECT_FALSE(IsZuNahAmRand(d, d.m_Punkte, nullptr, 0, 1, 8.0));
}

TEST(DurchgangTests, NoBulgeWhileTheRailStaysNearTheSegment) {
    Feld f;
    CDurchgang d;
    f.Durchgang(d, Gerade(150, 50, 8, 10));
    EXPECT_FALSE(IsSeitenAusbuchtung(d, d.m_Punkte, &f.p.m_SubBlocks, 0, 10, 8.0));
    EXPECT_NEAR(GetMaxSeitenAbstandZuLinie(d.m_Punkte.GetAt(0), d.m_Punkte.GetAt(10), f.e, true, 1,
                                           &f.p.m_SubBlocks),
                8.0, 0.1);
}

// ---- Rail fitting ----

TEST(DurchgangSchiene, ShiftGrowsWithTheBulge) {
    struct Fall {
        double bauch;
        double versatz;
    };
    Feld f;
    for (const Fall c : {Fall{0.5, 1.5}, Fall{1.5, 3.0}, Fall{4.0, 6.0}, Fall{8.0, 11.0}}) {
        CDurchgang d;
        f.Durchgang(d, {CFloatVect(60, 20), CFloatVect(70, 20 - c.bauch), CFloatVect(80, 20)});
        double aus = 0.0;
        const CFloatVect X = GetSchienenVersatz(d, &f.p.m_SubBlocks, 0, -1, nullptr, 2, 25.0, &aus);
        EXPECT_NEAR(aus, c.bauch, 1e-4);
        EXPECT_NEAR(X.x, 60.0, 1e-4);
        EXPECT_NEAR(X.y, 20.0 + c.versatz, 1e-4) << c.bauch;
    }
}

TEST(DurchgangSchiene, StraightPassesAndShortIndexListsStay) {
    Feld f;
    CDurchgang d;
    f.Durchgang(d, Gerade(150, 50, 20, 5));
    for (int32_t i : {0, 5, 10, 20}) {
        d.m_IndexPunkte.Add(CDurchgangIndexPunkt(d.m_Punkte.GetAt(i), i));
    }
    LegeDurchgangAnSchiene(d, 2.0, 8.0, &f.p.m_SubBlocks, nullptr, nullptr, nullptr, nullptr);
    GlaetteDurchgang(d, &f.p.m_SubBlocks, 8.0);
    for (INT_PTR i = 0; i < d.m_IndexPunkte.GetSize(); ++i) {
        EXPECT_EQ(d.m_IndexPunkte.GetAt(i).m_Punkt.m_Punkt, d.P(d.m_IndexPunkte.GetAt(i).m_Index));
    }

    // A bulging pass: one index point is no pair, two are no corner.
    CDurchgang k;
    f.Durchgang(k, {CFloatVect(60, 20), CFloatVect(70, 12), CFloatVect(80, 20)});
    k.m_IndexPunkte.Add(CDurchgangIndexPunkt(k.m_Punkte.GetAt(0), 0));
    LegeDurchgangAnSchiene(k, 2.0, 25.0, &f.p.m_SubBlocks, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(k.m_IndexPunkte.GetAt(0).m_Punkt.m_Punkt, CFloatVect(60, 20));
    k.m_IndexPunkte.Add(CDurchgangIndexPunkt(k.m_Punkte.GetAt(2), 2));
    GlaetteDurchgang(k, &f.p.m_SubBlocks, 25.0);
    EXPECT_EQ(k.m_IndexPunkte.GetAt(0).m_Punkt.m_Punkt, CFloatVect(60, 20));
    EXPECT_EQ(k.m_IndexPunkte.GetAt(1).m_Punkt.m_Punkt, CFloatVect(80, 20));

    // Without a previous pass or point the first index point stays; with
    // one far away it moves away from the bulge. Before an index point of
    // index -1 the point keeps its place.
    LegeDurchgangAnSchiene(k, 2.0, 25.0, &f.p.m_SubBlocks, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(k.m_IndexPunkte.GetAt(0).m_Punkt.m_Punkt, CFloatVect(60, 20));
    const CFloatVect weit(0, 0);
    LegeDurchgangAnSchiene(k, 2.0, 25.0, &f.p.m_SubBlocks, nullptr, &weit, nullptr, nullptr);
    EXPECT_GT(k.m_IndexPunkte.GetAt(0).m_Punkt.m_Punkt.y, 20.0f);
    CDurchgang m;
    f.Durchgang(m, {CFloatVect(60, 20), CFloatVect(70, 12), CFloatVect(80, 20)});
    m.m_IndexPunkte.Add(CDurchgangIndexPunkt(m.m_Punkte.GetAt(0), 0));
    m.m_IndexPunkte.Add(CDurchgangIndexPunkt(m.m_Punkte.GetAt(2), -1));
    LegeDurchgangAnSchiene(m, 2.0, 25.0, &f.p.m_SubBlocks, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(m.m_IndexPunkte.GetAt(0).m_Punkt.m_Punkt, CFloatVect(60, 20));
}

TEST(DurchgangSchiene, StraightContinuationKeepsTheCornerPoint) {
    Feld f;
    CDurchgang d;
    f.Durchgang(d, Gerade(150, 50, 9, 10));
    double e = 0.0;
    double r = 0.0;
    const CFloatVect q0 = d.P(5);
    EXPECT_EQ(PasseIndexPunktAnEcke(d, 5, 0, 10, &f.p.m_SubBlocks, q0, 8.0, &e, &r), q0);
    EXPECT_EQ(d.P(5), q0);  // the pass point is put back after the test
    // Negative indices leave the point and report no distance.
    EXPECT_EQ(PasseIndexPunktAnEcke(d, 5, -1, 10, &f.p.m_SubBlocks, q0, 8.0, &e, &r), q0);
    EXPECT_EQ(e, -1.0);
    EXPECT_EQ(r, 1.0);
}

TEST(DurchgangSchiene, RightAngleTurnMovesBackByTheFullStep) {
    // From (80, 40) down to the corner (100, 20), then on at a right angle
    // towards the rail: the stitch to the moved point would come nearer the
    // rail than the points, so the corner moves back along the pass by G =
    // min(4, |v| / 2), not scaled at 90 degrees; the least rail distance
    // 0.3 x 20 is kept.
    Feld f;
    struct Fall {
        CFloatVect n;  // the next pass point
        double g;
    };
    for (const Fall& c : {Fall{CFloatVect(90, 10), 4.0}, Fall{CFloatVect(97, 17), 0.5 * std::sqrt(18.0)}}) {
        CDurchgang d;
        f.Durchgang(d, {CFloatVect(80, 40), CFloatVect(100, 20), c.n});
        const CFloatVect q0 = d.P(1);
        double e = 0.0;
        double r = 0.0;
        const CFloatVect y = PasseIndexPunktAnEcke(d, 1, 0, 2, &f.p.m_SubBlocks, q0, 25.0, &e, &r);
        const CFloatVect zurueck = (q0 - c.n) * (c.g / (q0 - c.n).GetLength());
        EXPECT_NEAR(y.x, (q0 + zurueck).x, 1e-3) << c.g;
        EXPECT_NEAR(y.y, (q0 + zurueck).y, 1e-3) << c.g;
        EXPECT_NEAR(e, y.y, 1e-3);  // its distance from the bottom rail
        EXPECT_NEAR(r, 1.0, 1e-6);
        EXPECT_EQ(d.P(1), q0);
    }
}

// ---- Index points ----

TEST(DurchgangIndexPunkte, StraightPassIsCoveredInStepsUpToRunMax) {
    Feld f;
    CDurchgang d;
    f.Durchgang(d, Gerade(150, 50, 20, 2));
    BerechneDurchgangPunkte(d, 8.0, 40.0, 10.0, 2.0, &f.p.m_SubBlocks, nullptr, d.P(0), nullptr,
                            d.P(50));
    const std::vector<int32_t> ix = Indizes(d);
    ASSERT_GE(ix.size(), 4u);
    EXPECT_EQ(ix.front(), 0);
    EXPECT_EQ(ix.back(), 50);
    for (INT_PTR i = 0; i < d.m_Punkte.GetSize(); ++i) {
        EXPECT_FALSE(d.m_Punkte.GetAt(i).IsKnick());
    }
    for (size_t i = 1; i < ix.size(); ++i) {
        EXPECT_GT(ix[i], ix[i - 1]);
        EXPECT_LE((d.P(ix[i]) - d.P(ix[i - 1])).GetLength(), 40.0 + 1e-3);
        const CDurchgangIndexPunkt& ip = d.m_IndexPunkte.GetAt(INT_PTR(i));
        EXPECT_EQ(ip.m_Punkt.m_Punkt, d.P(ip.m_Index));  // straight: nothing moves
        EXPECT_EQ(ip.m_Gespeichert, d.P(ip.m_Index));
    }
    // The same pass again gives the same index points.
    BerechneDurchgangPunkte(d, 8.0, 40.0, 10.0, 2.0, &f.p.m_SubBlocks, nullptr, d.P(0), nullptr,
                            d.P(50));
    EXPECT_EQ(Indizes(d), ix);
}

TEST(DurchgangIndexPunkte, ShortPassesAndBreakPoints) {
    Feld f;
    struct Fall {
        std::vector<CFloatVect> punkte;
        std::vector<int32_t> indizes;
    };
    for (const Fall& c : {Fall{{CFloatVect(100, 20)}, {0}},
                          Fall{{CFloatVect(130, 20), CFloatVect(100, 20)}, {0, 1}},
                          Fall{Gerade(100, 94, 20, 2), {0, 3}}}) {
        CDurchgang d;
        f.Durchgang(d, c.punkte);
        BerechneDurchgangPunkte(d, 8.0, 40.0, 10.0, 2.0, &f.p.m_SubBlocks, nullptr, d.P(0), nullptr,
                                d.P(d.m_Punkte.GetUpperBound()));
        EXPECT_EQ(Indizes(d), c.indizes) << c.punkte.size();
        EXPECT_FALSE(d.m_Punkte.GetAt(0).IsKnick());
    }
    // A sharp V: its apex becomes a break point and an index point.
    std::vector<CFloatVect> v = Gerade(140, 100, 20, 2);
    for (const CFloatVect& q : Gerade(100, 140, 50, 2)) {
        v.emplace_back(q.x, 20 + (q.x - 100) * 0.75);
    }
    v.erase(v.begin() + 21);  // the apex only once
    CDurchgang d;
    f.Durchgang(d, v);
    BerechneDurchgangPunkte(d, 8.0, 40.0, 10.0, 2.0, &f.p.m_SubBlocks, nullptr, d.P(0), nullptr,
                            d.P(d.m_Punkte.GetUpperBound()));
    int knicke = 0;
    int32_t knick = -1;
    for (INT_PTR i = 0; i < d.m_Punkte.GetSize(); ++i) {
        if (d.m_Punkte.GetAt(i).IsKnick()) {
            ++knicke;
            knick = int32_t(i);
        }
    }
    EXPECT_EQ(knicke, 1);
    EXPECT_NEAR(double(knick), 20.0, 1.0);
    const std::vector<int32_t> ix = Indizes(d);
    EXPECT_NE(std::find(ix.begin(), ix.end(), knick), ix.end());
}

TEST(DurchgangIndexPunkte, APassPointExactlyTheStepDistanceAwayEndsTheFirstStep) {
    Feld f;
    CDurchgang d;
    f.Durchgang(d, Gerade(110, 100, 20, 2));
    int32_t b = -1;
    bool t = true;
    SucheNaechstenIndexPunkt(d, 0, 5, -1.0, -1.0, &f.p.m_SubBlocks, 8.0, 6.0, 6.0, 2.0, b, t);
    EXPECT_EQ(b, 3);
    EXPECT_FALSE(t);
    // At the stretch's end nothing is left to choose.
    SucheNaechstenIndexPunkt(d, 5, 5, -1.0, -1.0, &f.p.m_SubBlocks, 8.0, 6.0, 6.0, 2.0, b, t);
    EXPECT_EQ(b, 5);
}

TEST(DurchgangIndexPunkte, AShortStepRedoesThePreviousChoice) {
    Feld f;
    CDurchgang d;
    f.Durchgang(d, Gerade(150, 50, 20, 2));
    struct Fall {
        const char* name;
        double g, l, z;
        bool h;
        bool nochmal;
        double zDanach;
    };
    for (const Fall& c : {Fall{"under half the previous step: redone", 4.0, 20.0, -1.0, false, true, 4.0},
                          Fall{"half or more: kept", 10.0, 20.0, -1.0, false, false, -1.0},
                          Fall{"a limit already in force", 4.0, 20.0, 6.0, false, false, -1.0},
                          Fall{"the limit was in force before", 4.0, 20.0, -1.0, true, false, -1.0}}) {
        CIndexListe L{0, 10};
        int32_t a = 10;
        int32_t b = 12;
        double l = c.l;
        double z = c.z;
        bool nochmal = false;
        GleicheKurzenSchrittAus(d, L, a, b, 40, c.g, l, z, c.h, 10.0, nochmal);
        EXPECT_EQ(nochmal, c.nochmal) << c.name;
        EXPECT_EQ(z, c.zDanach) << c.name;
        if (c.nochmal) {
            // The choice of 10 is taken back: the search starts again at 0
            // with no previous step.
            EXPECT_EQ(L, CIndexListe{0}) << c.name;
            EXPECT_EQ(a, 0);
            EXPECT_EQ(b, 0);
            EXPECT_EQ(l, -1.0);
        } else {
            EXPECT_EQ(L, (CIndexListe{0, 10})) << c.name;
            EXPECT_EQ(a, 10);
        }
    }
}

// ---- Stitch output ----

namespace {

struct Ausgabe {
    Ausgabe() {
        f.p.m_ULKonturAnzahl = 1;
        auto* d = new CDurchgang;
        f.Durchgang(*d, Gerade(150, 50, 20, 2));
        d->m_Anlauf.Add(CSFloatVect(180, 50, 0));
        d->m_Anlauf.Add(CSFloatVect(165, 30, 0));
        d->m_Uebergang.Add(CSFloatVect(40, 30, 0));
        d->m_Uebergang.Add(CSFloatVect(30, 50, 0));
        liste.AddTail(d);
    }
    ~Ausgabe() { liste.DeleteAll(); }
    int Anzahl(const CFloatVect& q) const {
        int n = 0;
        for (int i = 0; i < f.p.m_Stiche.GetSize(); ++i) {
            n += CFloatVect(f.p.m_Stiche.GetAt(i)) == q ? 1 : 0;
        }
        return n;
    }
    Feld f;
    CDurchgangListe liste;
};

}  // namespace

TEST(StickeDurchgaenge, OneRepetitionIsLeadInForwardRunAndTransition) {
    Ausgabe a;
    CSFloatVectArray out;
    a.f.p.StickeDurchgaenge(a.liste, &a.f.p.m_SubBlocks, CFloatVect(30, 50), 0, 0, &out);
    const CSFloatVectArray& s = a.f.p.m_Stiche;
    ASSERT_GT(s.GetSize(), 6);
    EXPECT_EQ(CFloatVect(s.GetAt(0)), CFloatVect(180, 50));
    EXPECT_EQ(CFloatVect(s.GetAt(1)), CFloatVect(165, 30));
    EXPECT_EQ(CFloatVect(s.GetLast()), CFloatVect(30, 50));
    EXPECT_EQ(out.GetSize(), 2);
    EXPECT_EQ(a.Anzahl(CFloatVect(180, 50)), 1);
    // The forward run: the index points at y = 20, no step above RunMax.
    for (int i = 2; i + 2 < s.GetSize(); ++i) {
        EXPECT_EQ(s.GetAt(i).y, 20.0f);
        EXPECT_LE((CFloatVect(s.GetAt(i)) - CFloatVect(s.GetAt(i - 1))).GetLength(), 40.0 + 1e-3);
    }
}

TEST(StickeDurchgaenge, TwoRepetitionsRepeatTheLeadInUnlessThePairEdgesMeet) {
    Ausgabe a;
    a.f.p.m_ULKonturAnzahl = 2;
    a.f.p.StickeDurchgaenge(a.liste, &a.f.p.m_SubBlocks, CFloatVect(30, 50), 0, 0, nullptr);
    EXPECT_EQ(a.Anzahl(CFloatVect(180, 50)), 2);
    EXPECT_EQ(a.Anzahl(CFloatVect(30, 50)), 2);

    // Lead-in along pair edge 2 into corner 0, lead-out from corner 0 of the
    // same sub-block: neither the lead-in nor the transition repeats.
    Ausgabe b;
    b.f.p.m_ULKonturAnzahl = 2;
    CDurchgang* d = b.liste.GetHead();
    d->m_Vorlauf = CAnfahrPunkt(b.f.b, 1, 2, 0, 2);
    d->m_Nachlauf = CAnfahrPunkt(b.f.b, 0, 2, 1, 2);
    b.f.p.StickeDurchgaenge(b.liste, &b.f.p.m_SubBlocks, CFloatVect(30, 50), 0, 0, nullptr);
    EXPECT_EQ(b.Anzahl(CFloatVect(180, 50)), 1);
    EXPECT_EQ(b.Anzahl(CFloatVect(30, 50)), 1);

    // With the preparation flag only the forward run.
    Ausgabe c;
    c.f.p.m_ULKonturAnzahl = 3;
    c.f.p.StickeDurchgaenge(c.liste, &c.f.p.m_SubBlocks, CFloatVect(30, 50), 1, 1, nullptr);
    EXPECT_EQ(c.Anzahl(CFloatVect(180, 50)), 1);
    EXPECT_EQ(c.Anzahl(CFloatVect(30, 50)), 0);
}

TEST(BaueDurchgangLauf, GapsBeyondOnePointOneRunMaxGetAConnectingRun) {
    Feld f;
    struct Fall {
        double x;  // the second index point; the first is at (0, 50)
        bool erster;
        bool bleibt;
        bool anlauf;
        int punkte;  // -1: more than the two index points
    };
    for (const Fall c : {Fall{44.0, true, true, false, 2}, Fall{45.0, true, true, false, -1},
                         Fall{20.0, true, false, false, 2}, Fall{20.0, true, true, true, 2},
                         Fall{20.0, true, true, false, -1}, Fall{20.0, false, true, true, -1}}) {
        CDurchgang d;
        f.Durchgang(d, {CFloatVect(0, 50), CFloatVect(float(c.x), 50)});
        d.m_IndexPunkte.Add(CDurchgangIndexPunkt(d.m_Punkte.GetAt(0), 0));
        d.m_IndexPunkte.Add(CDurchgangIndexPunkt(d.m_Punkte.GetAt(1), 1));
        if (c.anlauf) {
            d.m_Anlauf.Add(CSFloatVect(0, 100, 0));
        }
        // The previous point lies 100 below the first index point, except
        // where the cases test the gap between the two index points.
        const CFloatVect vorher = c.x == 20.0 ? CFloatVect(0, -50) : CFloatVect(0, 50);
        CSFloatVectArray out;
        f.p.BaueDurchgangLauf(d, c.erster, true, vorher, c.bleibt, out);
        const int basis = c.erster ? 2 : 2 + int(d.m_Anlauf.GetSize());
        if (c.punkte < 0) {
            EXPECT_GT(out.GetSize(), basis) << c.x;
        } else {
            EXPECT_EQ(out.GetSize(), basis) << c.x << c.bleibt << c.anlauf;
        }
    }
}

// ---- Invariants on the benchmark shapes ----

namespace {

// The first segment of the stitches (from index `ab` on) that leaves the
// area, sampled every unit; -1 when none.
int VerlasseneStrecke(const CSFloatVectArray& s, int ab, double w, double h,
                      const std::vector<cxshapes::Loch>& loecher) {
    for (int i = ab + 1; i < s.GetSize(); ++i) {
        const CFloatVect a = s.GetAt(i - 1);
        const CFloatVect b = s.GetAt(i);
        const int n = 1 + int((b - a).GetLength());
        for (int k = 0; k <= n; ++k) {
            if (!cxshapes::ImGebiet(a + (b - a) * (double(k) / n), w, h, loecher, 0.5)) {
                return i;
            }
        }
    }
    return -1;
}

// Whether the course and the straight line through its points stay inside
// the area.
bool KursImGebiet(const CULVerlaufPunktArray& v, double w, double h,
                  const std::vector<cxshapes::Loch>& loecher) {
    CSFloatVectArray linie;
    for (INT_PTR i = 0; i < v.GetSize(); ++i) {
        linie.Add(CSFloatVect(v.GetAt(i).m_Punkt, 0));
    }
    return VerlasseneStrecke(linie, 0, w, h, loecher) == -1 &&
           cxshapes::ImGebiet(v.GetAt(0).m_Punkt, w, h, loecher, 0.5);
}

}  // namespace

TEST(StickeDurchgaenge, OnePassPerEdgeCourseStaysInsideTheBenchmarkShapes) {
    struct Fall {
        std::unique_ptr<CxOutlineStruct> (*form)();
        double w;
        double h;
        std::vector<cxshapes::Loch> loecher;
        int mindestens;  // passes made
    };
    for (const Fall& c : {Fall{cxshapes::KleineForm, 1500, 1000, cxshapes::KleineLoecher(), 30},
                          Fall{cxshapes::GrosseForm, 3000, 3000, cxshapes::GrosseLoecher(), 100}}) {
        cxtest::ULForm f(c.form(), cxtest::kMaxZeilen);
        // One run: a second one would start the course again from its
        // first point, and a lone pass has no transition leading back there.
        f.p.m_ULKonturAnzahl = 1;
        int durchgaenge = 0;
        for (CSubBlockOutl* b : f.bloecke) {
            for (int16_t quer : {int16_t(1), int16_t(3)}) {
                const CULVerlaufPunktArray& v = b->m_ULVerlauf.GetVerlauf(quer);
                if (v.IsEmpty()) {
                    continue;
                }
                EXPECT_TRUE(KursImGebiet(v, c.w, c.h, c.loecher))
                    << "block " << b->m_Nummer << " edge " << quer;
                std::vector<CSFloatVect> stiche[2];
                for (auto& lauf : stiche) {
                    CDurchgangListe liste;
                    auto* d = new CDurchgang;
                    for (INT_PTR i = 0; i < v.GetSize(); ++i) {
                        d->m_Punkte.Add(CDurchgangPunkt(v.GetAt(i), b));
                    }
                    d->m_pKurve = b->m_pKurve;
                    d->m_Querkante = quer;
                    d->m_Richtung = 1;
                    liste.AddTail(d);
                    f.p.m_Stiche.RemoveAll();
                    f.p.AddStich(CSFloatVect(v.GetAt(0).m_Punkt, 0), 0, false);
                    f.p.StickeDurchgaenge(liste, &f.p.m_SubBlocks, v.GetAt(v.GetUpperBound()).m_Punkt,
                                          0, 0, nullptr);
                    liste.DeleteAll();
                    const int aus = VerlasseneStrecke(f.p.m_Stiche, 0, c.w, c.h, c.loecher);
                    EXPECT_EQ(aus, -1) << "block " << b->m_Nummer << " edge " << quer << " from "
                                       << CFloatVect(f.p.m_Stiche.GetAt(std::max(aus - 1, 0))).x << ","
                                       << CFloatVect(f.p.m_Stiche.GetAt(std::max(aus - 1, 0))).y;
                    for (int i = 0; i < f.p.m_Stiche.GetSize(); ++i) {
                        lauf.push_back(f.p.m_Stiche.GetAt(i));
                    }
                }
                // The same pass twice gives the same stitches.
                ASSERT_EQ(stiche[0].size(), stiche[1].size());
                for (size_t i = 0; i < stiche[0].size(); ++i) {
                    EXPECT_EQ(CFloatVect(stiche[0][i]), CFloatVect(stiche[1][i]));
                }
                ++durchgaenge;
            }
        }
        EXPECT_GE(durchgaenge, c.mindestens);
    }
}
