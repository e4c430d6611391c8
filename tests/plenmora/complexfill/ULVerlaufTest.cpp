// Edge courses of the line underlay: the record operations, the row gap and
// convergence measures, the courses of one sub-block on rectangles with
// upright chords (placing, balancing, duplicate and end-stretch rows, gap
// rows), the correction at a rail corner, and invariants on the benchmark
// shapes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/Spline.h"
#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/complexfill/ULVerlauf.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/parameters/FillModes.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

using cxtest::Bloecke;

// A w x h rectangle (bottom: B side, rail a; top: A side, rail b) with
// upright chords at xs and one sub-block over it; RunAbst d.
struct Feld {
    Feld(double w, double h, const std::vector<double>& xs, uint16_t d) {
        int32_t counter = 0;
        cxtest::AddRechteck(p, 0, 0, w, h, xs, counter);
        e = p.m_LagenKurven.GetHead();
        b = cxtest::ErzeugeEinfach(p, e);
        p.m_RunAbst = d;
        p.m_Stichlaenge = 30;
        p.m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
        this->w = w;
        this->h = h;
    }
    const CSpline& K() const { return *e->m_pFirstRail; }
    // An upright row at x from the bottom (contour length 2w + 2h - x) to
    // the top (h + x).
    CSubBlockZeile* Zeile(double x) {
        auto* z = new CSubBlockZeile;
        z->m_Punkt1 = CFloatVect(x, 0);
        z->m_Punkt2 = CFloatVect(x, h);
        z->m_Pos1 = K().GetPos(2 * w + 2 * h - x);
        z->m_Pos2 = K().GetPos(h + x);
        z->m_LinienIndex = 0;
        z->m_ZeilenNr = int32_t(b->m_Zeilen.GetCount());
        return z;
    }
    void SetzeZeilen(const std::vector<double>& xs) {
        b->DeleteZeilen();
        b->m_ZeilenRichtung = 1;
        for (double x : xs) {
            b->m_Zeilen.AddTail(Zeile(x));
        }
    }
    CULVerlaufPunkt Punkt(double x) {
        CSubBlockZeile* z = Zeile(x);
        CULVerlaufPunkt v;
        v.m_Ende1 = z->m_Punkt1;
        v.m_Ende2 = z->m_Punkt2;
        v.m_Pos1 = z->m_Pos1;
        v.m_Pos2 = z->m_Pos2;
        v.m_Punkt = (v.m_Ende1 + v.m_Ende2) * 0.5;
        delete z;
        return v;
    }
    CCxOutlineParameter p;
    CCurveElement* e = nullptr;
    CSubBlockOutl* b = nullptr;
    double w = 0.0;
    double h = 0.0;
};

// The distance of the course point from its row, in double: the foot of a
// nearly upright row falls a float step beside it.
double AbstandVonZeile(const CULVerlaufPunkt& v) {
    const double dx = double(v.m_Ende2.x) - v.m_Ende1.x;
    const double dy = double(v.m_Ende2.y) - v.m_Ende1.y;
    const double px = double(v.m_Punkt.x) - v.m_Ende1.x;
    const double py = double(v.m_Punkt.y) - v.m_Ende1.y;
    const double l2 = dx * dx + dy * dy;
    const double t = l2 > 0.0 ? std::clamp((dx * px + dy * py) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(dx * t - px, dy * t - py);
}

}  // namespace

// ---- Records ----

TEST(ULKantenVerlauf, EndPointsAndCounters) {
    CULKantenVerlauf k;
    for (int i = 0; i < 3; ++i) {
        CULVerlaufPunkt v;
        v.m_ZeilenNr = 10 + i;
        k.m_Verlauf1.Add(v);
        v.m_ZeilenNr = 20 + i;
        k.m_Verlauf3.Add(v);
    }
    struct Fall {
        int16_t ecke;
        int32_t zeile;
    };
    for (const Fall f : {Fall{0, 20}, Fall{1, 10}, Fall{2, 22}, Fall{3, 12}, Fall{4, 0}, Fall{-1, 0}}) {
        const CULVerlaufPunkt v = k.GetEndPunkt(f.ecke);
        EXPECT_EQ(v.m_ZeilenNr, f.zeile) << f.ecke;
        if (f.zeile == 0) {
            EXPECT_EQ(v.m_Pos1.segment, -1);
            EXPECT_EQ(v.m_Pos2.segment, -1);
            EXPECT_EQ(v.m_Abstand, 0.0);
        }
    }
    k.m_Verlauf3.RemoveAll();
    EXPECT_EQ(k.GetEndPunkt(0).m_ZeilenNr, 0);
    EXPECT_EQ(k.GetAnzahl(1), 3);
    EXPECT_EQ(k.GetAnzahl(3), 0);
    EXPECT_EQ(k.GetAnzahl(2), 0);

    k.ErhoeheZaehlerAnEcke(1);  // cross edge 1
    k.ErhoeheZaehler(3);
    k.ErhoeheZaehler(3);
    k.ErhoeheZaehler(2);  // no cross edge: nothing
    EXPECT_EQ(k.GetZaehler(1), 1);
    EXPECT_EQ(k.GetZaehlerAnEcke(2), 2);
    k.VermindereZaehlerAnEcke(3);
    k.VermindereZaehlerAnEcke(3);
    EXPECT_EQ(k.GetZaehler(1), 0);  // not below 0
    EXPECT_EQ(k.m_VerbundKante, -1);
    EXPECT_EQ(k.m_Stempel0, -1);
    EXPECT_EQ(k.m_Stempel2, -1);
}

// ---- Measures ----

TEST(ULVerlaufMasse, RowGapAndConvergence) {
    Feld f(200, 100, {170, 30}, 8);
    const CSpline& k = f.K();
    // Upright rows at x = 100 and 110: 10 apart; crossing rows: 0.
    EXPECT_NEAR(GetZeilenAbstand(k, 500, 200, 490, 210), 10.0, 1e-3);
    EXPECT_EQ(GetZeilenAbstand(k, 500, 210, 490, 200), 0.0);
    // Rows converging towards the bottom.
    EXPECT_GT(GetZeilenAbstand(k, 500, 200, 495, 220), 4.0);

    const CFloatLine senkrecht(CFloatVect(0, 0), CFloatVect(0, 10));
    EXPECT_EQ(GetKonvergenzSeite(senkrecht, CFloatLine(CFloatVect(5, 0), CFloatVect(5, 10))), 0);
    EXPECT_EQ(GetKonvergenzSeite(senkrecht, CFloatLine(CFloatVect(5, 0), CFloatVect(7, 10))), 1);
    EXPECT_EQ(GetKonvergenzSeite(senkrecht, CFloatLine(CFloatVect(7, 0), CFloatVect(5, 10))), 2);
    // Meeting farther than ten times the summed lengths: parallel.
    EXPECT_EQ(GetKonvergenzSeite(senkrecht, CFloatLine(CFloatVect(5, 0), CFloatVect(5.1, 10))), 0);
}

TEST(ULVerlaufMasse, RailDistanceAndSideSpline) {
    Feld f(200, 100, {170, 100, 30}, 8);
    const CULVerlaufPunkt v = f.Punkt(100);
    struct Fall {
        double y;
        bool seiteA;
        double abstand;
    };
    for (const Fall c : {Fall{8, true, 8}, Fall{8, false, 92}, Fall{60, false, 40}}) {
        EXPECT_NEAR(GetSeitenAbstand(c.seiteA, CFloatVect(100, c.y), v.m_Pos1, v.m_Pos2, v.m_Ende1,
                                     v.m_Ende2, f.e, &f.p.m_SubBlocks),
                    c.abstand, 1e-2)
            << c.y;
    }
    // Without positions the whole rail is searched; no chords: 0.
    EXPECT_NEAR(GetSeitenAbstand(true, CFloatVect(100, 8), CSplinePos(0.0, -1), v.m_Pos2, v.m_Ende1,
                                 v.m_Ende2, f.e, nullptr),
                8.0, 1e-2);
    CCurveElement leer;
    EXPECT_EQ(GetSeitenAbstand(true, CFloatVect(100, 8), v.m_Pos1, v.m_Pos2, v.m_Ende1, v.m_Ende2,
                               &leer, nullptr),
              0.0);

    // The side spline through the row ends; the corners without rows.
    CSpline s;
    BaueSeitenSpline(f.b, true, s);
    EXPECT_NEAR(s.GetPoint(0.0, -1).x, 170.0, 1e-3);
    EXPECT_NEAR(s.GetLength(), 140.0, 1e-3);
    f.SetzeZeilen({160, 150, 140});
    BaueSeitenSpline(f.b, false, s);
    EXPECT_NEAR(s.GetPoint(0.0, -1).y, 100.0, 1e-3);
    EXPECT_NEAR(s.GetLength(), 20.0, 1e-3);
}

// ---- One sub-block ----

TEST(BerechneULVerlauf, CoursesLieRunAbstInsideTheirRails) {
    Feld f(200, 100, {170, 100, 30}, 8);
    f.p.BerechneULVerlauf(f.b, &f.p.m_SubBlocks);
    const CULKantenVerlauf& k = f.b->m_ULVerlauf;
    EXPECT_EQ(k.m_bBerechnet, 1);
    ASSERT_GT(k.m_Verlauf1.GetSize(), 40);
    ASSERT_EQ(k.m_Verlauf1.GetSize(), k.m_Verlauf3.GetSize());
    for (INT_PTR i = 0; i < k.m_Verlauf1.GetSize(); ++i) {
        const CULVerlaufPunkt& a = k.m_Verlauf1.GetAt(i);
        const CULVerlaufPunkt& b = k.m_Verlauf3.GetAt(i);
        EXPECT_LE(AbstandVonZeile(a), 1e-2);
        EXPECT_LE(AbstandVonZeile(b), 1e-2);
        EXPECT_NEAR(a.m_Punkt.y, 8.0, 0.05) << i;
        EXPECT_NEAR(b.m_Punkt.y, 92.0, 0.05) << i;
        EXPECT_NEAR(a.m_Abstand, 8.0, 0.05);
        EXPECT_NEAR(b.m_Abstand, 8.0, 0.05);
        EXPECT_FALSE(a.IsFest());
    }
    // Rows in node order: x falls from the first chord to the last.
    EXPECT_GT(k.m_Verlauf1.GetAt(0).m_Ende1.x, k.m_Verlauf1.GetAt(1).m_Ende1.x);

    // Deterministic: the same block computed again.
    CULVerlaufPunktArray vorher;
    vorher.Copy(k.m_Verlauf1);
    f.p.BerechneULVerlauf(f.b, &f.p.m_SubBlocks);
    ASSERT_EQ(vorher.GetSize(), k.m_Verlauf1.GetSize());
    for (INT_PTR i = 0; i < vorher.GetSize(); ++i) {
        EXPECT_EQ(vorher.GetAt(i).m_Punkt, k.m_Verlauf1.GetAt(i).m_Punkt);
    }
}

TEST(BerechneULVerlauf, NarrowBlockBalancesBothCoursesToOnePoint) {
    // Rows of 10 with RunAbst 8: the courses cross and meet in the middle,
    // with the smaller measured distance.
    Feld f(200, 10, {170, 30}, 8);
    f.SetzeZeilen({150, 148, 146});
    f.p.BerechneULVerlauf(f.b, &f.p.m_SubBlocks);
    const CULKantenVerlauf& k = f.b->m_ULVerlauf;
    ASSERT_EQ(k.m_Verlauf1.GetSize(), 3);
    for (INT_PTR i = 0; i < 3; ++i) {
        const CULVerlaufPunkt& a = k.m_Verlauf1.GetAt(i);
        const CULVerlaufPunkt& b = k.m_Verlauf3.GetAt(i);
        EXPECT_EQ(a.m_Punkt, b.m_Punkt);
        EXPECT_NEAR(a.m_Punkt.y, 5.0, 0.05);
        EXPECT_NEAR(a.m_Abstand, 5.0, 0.05);
        EXPECT_EQ(a.m_Abstand, b.m_Abstand);
    }
}

TEST(BerechneULVerlauf, RowThatNeverReachesRunAbstGetsItsFarthestPoint) {
    Feld f(200, 10, {170, 30}, 8);
    CULVerlaufPunkt v = f.Punkt(100);
    PlatziereVerlaufPunkt(v, true, 20.0, f.e, &f.p.m_SubBlocks);
    EXPECT_NEAR(v.m_Punkt.y, 10.0, 1e-3);
    EXPECT_NEAR(v.m_Abstand, 10.0, 1e-2);
    v = f.Punkt(100);
    PlatziereVerlaufPunkt(v, false, 3.0, f.e, &f.p.m_SubBlocks);
    EXPECT_NEAR(v.m_Punkt.y, 7.0, 0.05);
    EXPECT_NEAR(v.m_Abstand, 3.0, 0.05);
}

TEST(BerechneULVerlauf, DuplicateEndRowsAreDropped) {
    Feld f(200, 100, {170, 30}, 8);
    f.SetzeZeilen({150, 150, 148, 146, 146});
    f.p.BerechneULVerlauf(f.b, &f.p.m_SubBlocks);
    const CULVerlaufPunktArray& v = f.b->m_ULVerlauf.m_Verlauf1;
    ASSERT_EQ(v.GetSize(), 3);
    EXPECT_EQ(v.GetAt(0).m_ZeilenNr, 1);
    EXPECT_EQ(v.GetAt(2).m_ZeilenNr, 3);
}

TEST(BerechneULVerlauf, RowsOnAnEndStretchAreDroppedOnlyBeyondThree) {
    struct Fall {
        double sehne;  // the first chord; the end stretch is 2 (200 - x) + h
        float erstesX;  // the row of the first course point
    };
    // A 200 x 2 field: rows on the right side lie on the end stretch.
    for (const Fall c : {Fall{199.0, 150.0f}, Fall{199.5, 200.0f}}) {
        Feld f(200, 2, {c.sehne, 30}, 1);
        f.b->DeleteZeilen();
        f.b->m_ZeilenRichtung = 1;
        auto* z = new CSubBlockZeile;
        z->m_Punkt1 = CFloatVect(200, 0.8);
        z->m_Punkt2 = CFloatVect(200, 1.2);
        z->m_Pos1 = f.K().GetPos(202 + 2 - 0.8);
        z->m_Pos2 = f.K().GetPos(202 + 2 - 1.2);
        f.b->m_Zeilen.AddTail(z);
        for (double x : {150.0, 100.0}) {
            f.b->m_Zeilen.AddTail(f.Zeile(x));
        }
        f.p.BerechneULVerlauf(f.b, &f.p.m_SubBlocks);
        ASSERT_FALSE(f.b->m_ULVerlauf.m_Verlauf1.IsEmpty());
        EXPECT_EQ(f.b->m_ULVerlauf.m_Verlauf1.GetAt(0).m_Ende1.x, c.erstesX) << c.sehne;
    }
}

TEST(FuelleZeilenLuecken, WideGapsGetMiddleRowsAndAMissingRowEndsTheLoop) {
    Feld f(200, 100, {170, 100, 30}, 8);
    CULKantenVerlauf& k = f.b->m_ULVerlauf;
    for (double x : {110.0, 100.0}) {
        k.m_Verlauf1.Add(f.Punkt(x));
    }
    k.m_Verlauf3.Copy(k.m_Verlauf1);
    f.p.FuelleZeilenLuecken(f.b);
    // 10 apart: rows at 105 and 102.5 follow the first row.
    ASSERT_EQ(k.m_Verlauf1.GetSize(), 4);
    ASSERT_EQ(k.m_Verlauf3.GetSize(), 4);
    EXPECT_NEAR(k.m_Verlauf1.GetAt(1).m_Ende1.x, 105.0, 1e-2);
    EXPECT_NEAR(k.m_Verlauf1.GetAt(2).m_Ende2.x, 102.5, 1e-2);
    EXPECT_EQ(k.m_Verlauf1.GetAt(1).m_ZeilenNr, k.m_Verlauf1.GetAt(0).m_ZeilenNr);

    // Beyond the first chord no middle row exists: the gap stays and the
    // routine returns.
    k.m_Verlauf1.RemoveAll();
    for (double x : {190.0, 180.0}) {
        k.m_Verlauf1.Add(f.Punkt(x));
    }
    k.m_Verlauf3.Copy(k.m_Verlauf1);
    f.p.FuelleZeilenLuecken(f.b);
    EXPECT_EQ(k.m_Verlauf1.GetSize(), 2);
}

// ---- Corner correction ----

namespace {

// A 200 x 100 field whose bottom dips to a corner at (100, -40), with
// upright chords at xs (A end on the top, B end on the bottom).
void AddKerbe(CCxOutlineParameter& p, const std::vector<double>& xs) {
    constexpr uint16_t kEcke = PointKind::Straight | PointKind::Corner;
    CLagenKurve kurve;
    for (const CFloatVect& pt : {CFloatVect(0, 0), CFloatVect(0, 100), CFloatVect(200, 100),
                                 CFloatVect(200, 0), CFloatVect(100, -40), CFloatVect(0, 0)}) {
        kurve.m_Punkte.Add(CSFloatVect(pt.x, pt.y, kEcke));
    }
    for (double x : xs) {
        CLagenAbschnitt s;
        s.m_Start = CSplinePos(x / 200.0, 1, 0);
        s.m_Ende = x > 100 ? CSplinePos((200.0 - x) / 100.0, 3, 0) : CSplinePos((100.0 - x) / 100.0, 4, 0);
        s.m_Dichte = 500;
        kurve.m_Abschnitte.Add(s);
    }
    int32_t counter = 0;
    p.AddLagenKurve(kurve, counter);
}

std::vector<const CULVerlaufPunkt*> Feste(const CSubBlockListOutl& l) {
    std::vector<const CULVerlaufPunkt*> v;
    for (CSubBlockOutl* b : Bloecke(l)) {
        for (const CULVerlaufPunktArray* a : {&b->m_ULVerlauf.m_Verlauf1, &b->m_ULVerlauf.m_Verlauf3}) {
            for (INT_PTR i = 0; i < a->GetSize(); ++i) {
                if (a->GetAt(i).IsFest()) {
                    v.push_back(&a->GetAt(i));
                }
            }
        }
    }
    return v;
}

struct Kerbe {
    explicit Kerbe(const std::vector<double>& xs) {
        AddKerbe(p, xs);
        e = p.m_LagenKurven.GetHead();
        b = cxtest::ErzeugeEinfach(p, e);
        p.m_RunAbst = 8;
        p.m_Stichlaenge = 30;
        p.m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    }
    CCxOutlineParameter p;
    CCurveElement* e = nullptr;
    CSubBlockOutl* b = nullptr;
};

}  // namespace

TEST(KorrigiereULVerlauf, RailCornerPullsTheNearestCoursePoint) {
    Kerbe k({170, 30});
    ASSERT_EQ(k.e->m_Nodes.GetSize(), 2);
    k.p.BerechneULVerlaeufe(true, -1);
    EXPECT_EQ(k.p.m_SubBlocks.m_bULVerlaeufeBerechnet, 1);
    const std::vector<const CULVerlaufPunkt*> fest = Feste(k.p.m_SubBlocks);
    ASSERT_EQ(fest.size(), 1u);
    const CFloatVect ecke(100, -40);
    const double d = (fest[0]->m_Punkt - ecke).GetLength();
    EXPECT_GE(d, 7.0);
    EXPECT_LE(d, 24.0);
    EXPECT_NEAR(fest[0]->m_Punkt.x, 100.0, 3.0);
    // It is a point of the rail-a course (cross edge 1).
    bool imVerlauf1 = false;
    for (INT_PTR i = 0; i < k.b->m_ULVerlauf.m_Verlauf1.GetSize(); ++i) {
        imVerlauf1 = imVerlauf1 || &k.b->m_ULVerlauf.m_Verlauf1.GetAt(i) == fest[0];
    }
    EXPECT_TRUE(imVerlauf1);
}

TEST(KorrigiereULVerlauf, CornersNearRailEndsOffRailsOrInOtherGroupsAreLeft) {
    // The corner 4.3 from the rail's end (a chord at x = 96).
    Kerbe nah({170, 96});
    nah.p.BerechneULVerlaeufe(true, -1);
    EXPECT_TRUE(Feste(nah.p.m_SubBlocks).empty());

    // A rectangle's corners lie on its caps, on neither rail.
    Feld f(200, 100, {170, 30}, 8);
    f.p.BerechneULVerlaeufe(true, -1);
    EXPECT_TRUE(Feste(f.p.m_SubBlocks).empty());

    // Another group is not corrected; a single-chord element is skipped.
    Kerbe gruppe({170, 30});
    for (CSubBlockOutl* b : Bloecke(gruppe.p.m_SubBlocks)) {
        gruppe.p.BerechneULVerlauf(b, &gruppe.p.m_SubBlocks);
    }
    gruppe.p.KorrigiereULVerlaufAnKurvenEcken(&gruppe.p.m_SubBlocks, gruppe.b->GetGebiet() + 1);
    EXPECT_TRUE(Feste(gruppe.p.m_SubBlocks).empty());
    gruppe.e->m_Nodes.RemoveAt(1);
    gruppe.p.KorrigiereULVerlaufAnKurvenEcken(&gruppe.p.m_SubBlocks, -1);
    EXPECT_TRUE(Feste(gruppe.p.m_SubBlocks).empty());
}

TEST(BerechneULVerlaeufe, SecondListTakesTheFirstListsCourses) {
    Feld f(200, 100, {170, 30}, 8);
    f.p.BerechneULVerlaeufe(true, -1);
    auto* kopie = new CSubBlockOutl;
    kopie->m_Nummer = f.b->m_Nummer;
    kopie->m_pKurve = f.e;
    f.p.m_SubBlocks2.AddTail(kopie);
    f.p.BerechneULVerlaeufe(false, -1);
    EXPECT_EQ(f.p.m_SubBlocks2.m_bULVerlaeufeBerechnet, 1);
    EXPECT_EQ(kopie->m_ULVerlauf.m_bBerechnet, 1);
    ASSERT_EQ(kopie->m_ULVerlauf.m_Verlauf1.GetSize(), f.b->m_ULVerlauf.m_Verlauf1.GetSize());
    EXPECT_EQ(kopie->m_ULVerlauf.m_Verlauf3.GetAt(0).m_Punkt, f.b->m_ULVerlauf.m_Verlauf3.GetAt(0).m_Punkt);
}

// ---- Invariants on the benchmark shapes ----

TEST(BerechneULVerlaeufe, BenchmarkShapesCoursesLieOnTheirRowsAtRunAbst) {
    struct Fall {
        std::unique_ptr<CxOutlineStruct> (*form)();
        INT_PTR maxZeilen;
    };
    for (const Fall c : {Fall{cxshapes::KleineForm, cxtest::kMaxZeilen},
                         Fall{cxshapes::GrosseForm, cxtest::kMaxZeilen}}) {
        cxtest::ULForm f(c.form(), c.maxZeilen);
        const double D = f.p.GetRunAbstand();
        INT_PTR punkte = 0;
        INT_PTR weit = 0;
        for (CSubBlockOutl* b : f.bloecke) {
            const CULKantenVerlauf& k = b->m_ULVerlauf;
            const CSpline& kontur = *b->m_pKurve->m_pFirstRail;
            for (int seite : {1, 3}) {
                const CULVerlaufPunktArray& v = k.GetVerlauf(int16_t(seite));
                const CULVerlaufPunktArray& andere = k.GetVerlauf(int16_t(seite ^ 2));
                for (INT_PTR i = 0; i < v.GetSize(); ++i) {
                    const CULVerlaufPunkt& pt = v.GetAt(i);
                    ++punkte;
                    if (!pt.IsFest()) {
                        EXPECT_LE(AbstandVonZeile(pt), 0.05) << b->m_Nummer << " " << i;
                    }
                    const bool ausgeglichen =
                        i < andere.GetSize() && andere.GetAt(i).m_Punkt == pt.m_Punkt;
                    if (pt.IsFest() || ausgeglichen || b->IsMarkiert()) {
                        continue;
                    }
                    if (pt.m_Abstand >= D - 0.1) {
                        ++weit;
                        continue;
                    }
                    // A row that runs along the contour itself has no inside.
                    const CFloatVect mitte = (pt.m_Ende1 + pt.m_Ende2) * 0.5;
                    if (kontur.GetNearestPos(mitte, nullptr, nullptr) < 1.0) {
                        continue;
                    }
                    // Else no point of the row lies farther from the rail.
                    for (int s = 0; s <= 10; ++s) {
                        const CFloatVect q = pt.m_Ende1 + (pt.m_Ende2 - pt.m_Ende1) * (s / 10.0);
                        EXPECT_LE(GetSeitenAbstand(seite == 1, q, pt.m_Pos1, pt.m_Pos2, pt.m_Ende1,
                                                   pt.m_Ende2, b->m_pKurve, &f.p.m_SubBlocks),
                                  pt.m_Abstand + 0.5)
                            << b->m_Nummer << " " << i;
                    }
                }
            }
        }
        EXPECT_GT(punkte, 500);
        EXPECT_GT(weit, punkte / 2);
    }
}
