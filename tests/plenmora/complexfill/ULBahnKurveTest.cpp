// The geometry of the turning area underlay: the underlay spacing, the point
// offset and the inner contours of contour elements, the course curves with
// their rows fitted to the inner contour, and their ends.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/complexfill/ULTestHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/ULBahn.h"

namespace {

using cxtest::AddRechteck;

constexpr double kTol = 0.05;

// Whether p lies inside the closed curve (an odd count of crossings of the
// ray to the right).
bool Innen(const CSpline& kontur, const CFloatVect& p) {
    CXSplineLineArray t;
    return kontur.IntersectLine(CFloatLine(p, p + CFloatVect(10.0, 0.3)), 2, t, -1, -1) % 2 == 1;
}

double Abstand(const CSpline& kontur, const CFloatVect& p) {
    double t = 0.0;
    int16_t seg = 0;
    return kontur.GetNearestPos(p, &t, &seg);
}

// ---- Spacing ----

struct AbstandsFall {
    const char* name;
    uint16_t dichte;
    int16_t winkel;
    double abstand;
    int16_t wort;
};

TEST(GetULZeilenAbstand, DensityOverTheAbsoluteCosine) {
    const double c30 = 0.2 / std::cos(30.0 * 3.14159265358979 / 180.0);
    const AbstandsFall faelle[] = {
        {"angle 0", 40, 0, 0.2, 40},
        {"angle 60", 40, 60, 0.4, 80},
        {"angle 30", 40, 30, c30, int16_t(std::lround(c30 * 200.0))},
        {"angle -30", 40, -30, c30, int16_t(std::lround(c30 * 200.0))},
        {"angle 210", 40, 210, c30, int16_t(std::lround(c30 * 200.0))},
    };
    for (const AbstandsFall& f : faelle) {
        CCxOutlineParameter p;
        p.m_UnterlegerDichte = f.dichte;
        p.m_UnterlegerWinkel = uint16_t(f.winkel);
        EXPECT_NEAR(p.GetULZeilenAbstand(), f.abstand, 1e-9) << f.name;
        EXPECT_EQ(p.GetULDichteWort(), f.wort) << f.name;
    }
}

TEST(GetULZeilenAbstand, AnglesOfTheFixedUnderlayNoLongerExplodeTheSpacing) {
    // 270 and -90 are upright rows: the fixed underlay takes them, and the
    // spacing stays at its 60-degree bound instead of dividing by cos 90.
    for (int16_t winkel : {int16_t(90), int16_t(270), int16_t(-90), int16_t(100), int16_t(119)}) {
        CCxOutlineParameter p;
        p.m_UnterlegerDichte = 2000;
        p.m_UnterlegerWinkel = uint16_t(winkel);
        EXPECT_TRUE(p.IsULWinkelFest()) << winkel;
        EXPECT_LE(p.GetULZeilenAbstand(), 20.0 + 1e-9) << winkel;
        EXPECT_GT(p.GetULDichteWort(), 0) << winkel;
    }
    for (int16_t winkel : {int16_t(0), int16_t(60), int16_t(120), int16_t(-30), int16_t(210)}) {
        CCxOutlineParameter p;
        p.m_UnterlegerWinkel = uint16_t(winkel);
        EXPECT_FALSE(p.IsULWinkelFest()) << winkel;
    }
    // The density word of a large density stays within its 16 bits.
    CCxOutlineParameter p;
    p.m_UnterlegerDichte = 60000;
    p.m_UnterlegerWinkel = 60;
    EXPECT_EQ(p.GetULDichteWort(), 0x7FFF);
}

// ---- Point offset ----

// A 400 x 400 square with a point in the middle of every side.
CCurveElement* Quadrat(CCxOutlineParameter& p) {
    int32_t counter = 0;
    CLagenKurve kurve;
    const uint16_t ecke = PointKind::Straight | PointKind::Corner;
    for (const CFloatVect& pt : {CFloatVect(0, 0), CFloatVect(0, 200), CFloatVect(0, 400),
                                 CFloatVect(200, 400), CFloatVect(400, 400), CFloatVect(400, 200),
                                 CFloatVect(400, 0), CFloatVect(200, 0), CFloatVect(0, 0)}) {
        const bool istEcke = (pt.x == 0 || pt.x == 400) && (pt.y == 0 || pt.y == 400);
        kurve.m_Punkte.Add(CSFloatVect(pt.x, pt.y, istEcke ? ecke : PointKind::Straight));
    }
    for (double y : {100.0, 300.0}) {
        CLagenAbschnitt s;
        s.m_Start = CSplinePos(1.0 - y / 400.0, 5, 0);
        s.m_Ende = CSplinePos(y / 400.0, 0, 0);
        (void)s;
    }
    p.AddLagenKurve(kurve, counter);
    return p.m_LagenKurven.GetHead();
}

TEST(VersetzeKurve, MiterFactorsOfAStraightPointAndARightCorner) {
    CCxOutlineParameter p;
    CCurveElement* e = Quadrat(p);
    ASSERT_NE(e, nullptr);
    CSpline s;
    CSFloatVectArray q;
    const double d = 10.0;
    CCxOutlineParameter::VersetzeKurve(e, d, s, &q);
    ASSERT_EQ(q.GetSize(), e->m_nLastSource + 1);
    // The move d x m is cut by 2 above 5; being nearer than d to the contour,
    // it then settles at 0.45 x (its length + its distance).
    auto erwartet = [&](double m) {
        const double L = d * m - 2.0;
        const double D = L / m;
        return (L + D) * 0.45;
    };
    for (int i = 0; i < e->m_nLastSource; ++i) {
        const CFloatVect a = e->m_pSourcePoints->GetAt(i);
        const CFloatVect b = q.GetAt(i);
        const bool istEcke = (a.x == 0 || a.x == 400) && (a.y == 0 || a.y == 400);
        EXPECT_NEAR((b - a).GetLength(), erwartet(istEcke ? std::sqrt(2.0) : 1.0), 0.02) << i;
        EXPECT_TRUE(Innen(*e->m_pFirstRail, b)) << i;
    }
    EXPECT_EQ(CFloatVect(q.GetAt(0)), CFloatVect(q.GetAt(q.GetSize() - 1)));
}

TEST(VersetzeKurve, NarrowRegionAndHairpinPointsStayInside) {
    // A 300 x 8 strip: the opposite side is nearer than d; and a spike
    // whose tip turns back on itself (miter capped at 5).
    for (const std::vector<CFloatVect>& pts :
         {std::vector<CFloatVect>{{0, 0}, {0, 8}, {150, 8}, {300, 8}, {300, 0}, {150, 0}, {0, 0}},
          std::vector<CFloatVect>{{0, 0}, {100, 300}, {105, 300}, {200, 0}, {100, 0}, {0, 0}}}) {
        CCxOutlineParameter p;
        int32_t counter = 0;
        CLagenKurve kurve;
        for (const CFloatVect& pt : pts) {
            kurve.m_Punkte.Add(CSFloatVect(pt.x, pt.y, PointKind::Straight | PointKind::Corner));
        }
        p.AddLagenKurve(kurve, counter);
        CCurveElement* e = p.m_LagenKurven.GetHead();
        ASSERT_NE(e, nullptr);
        CSpline s;
        CSFloatVectArray q;
        CCxOutlineParameter::VersetzeKurve(e, 10.0, s, &q);
        for (int i = 0; i < q.GetSize(); ++i) {
            EXPECT_TRUE(Innen(*e->m_pFirstRail, q.GetAt(i))) << i;
        }
    }
}

// ---- Inner contours ----

TEST(BerechneInnenKontur, EndLinesOfExactlyThreeDistancesGiveStraightEnds) {
    CCxOutlineParameter p;
    int32_t counter = 0;
    AddRechteck(p, 0, 0, 200, 30, {20, 100, 180}, counter);
    CCurveElement* e = p.m_LagenKurven.GetHead();
    CSpline s;
    CSFloatVectArray q;
    CCxOutlineParameter::CULKonturEnden enden;
    ASSERT_EQ(CCxOutlineParameter::BerechneInnenKontur(e, 10.0, s, &q, enden), 1);
    EXPECT_EQ(enden.m_Flag1, 1);
    EXPECT_EQ(enden.m_Flag2, 1);
    // The contour is the band between the end lines, 10 inside the long
    // sides, and its end values lie on the end lines.
    for (int i = 0; i < q.GetSize(); ++i) {
        const CFloatVect pt = q.GetAt(i);
        EXPECT_GE(pt.x, 20.0 - kTol) << i;
        EXPECT_LE(pt.x, 180.0 + kTol) << i;
        EXPECT_NEAR(std::min(std::fabs(pt.y - 10.0), std::fabs(pt.y - 20.0)), 0.0, kTol) << i;
    }
    const CFloatVect b1 = s.GetPoint(enden.m_B1, -1);
    const CFloatVect a1 = s.GetPoint(enden.m_A1, -1);
    const CFloatVect b2 = s.GetPoint(enden.m_B2, -1);
    const CFloatVect a2 = s.GetPoint(enden.m_A2, -1);
    const double x1 = e->m_pFirstRail->GetPoint(e->m_Nodes.GetAt(0).m_dForward, -1).x;
    const double x2 = 200.0 - x1;
    EXPECT_NEAR(b1.x, x1, kTol);
    EXPECT_NEAR(a1.x, x1, kTol);
    EXPECT_NEAR(b2.x, x2, kTol);
    EXPECT_NEAR(a2.x, x2, kTol);
    // The B end of a direction line lies on the bottom, its A end on top.
    EXPECT_NEAR(b1.y, 10.0, kTol);
    EXPECT_NEAR(a1.y, 20.0, kTol);
}

TEST(BerechneInnenKontur, ShortEndLinesFallBackToTheOffsetWithoutStraightEnds) {
    CCxOutlineParameter p;
    int32_t counter = 0;
    AddRechteck(p, 0, 0, 200, 29, {20, 100, 180}, counter);
    CCurveElement* e = p.m_LagenKurven.GetHead();
    CSpline s;
    CSFloatVectArray q;
    CCxOutlineParameter::CULKonturEnden enden;
    ASSERT_EQ(CCxOutlineParameter::BerechneInnenKontur(e, 10.0, s, &q, enden), 1);
    EXPECT_EQ(enden.m_Flag1, 0);
    EXPECT_EQ(enden.m_Flag2, 0);
    EXPECT_EQ(enden.m_A1, -1.0);
    for (int i = 0; i < q.GetSize(); ++i) {
        EXPECT_TRUE(Innen(*e->m_pFirstRail, q.GetAt(i))) << i;
        EXPECT_GE(Abstand(*e->m_pFirstRail, q.GetAt(i)), 10.0 - 0.5) << i;
    }
}

// ---- Benchmark shapes ----

TEST(BerechneInnenKontur, BenchmarkShapesInnerContoursLieInsideTheirElements) {
    for (const ultest::Form& f : ultest::kFormen) {
        CCxOutlineParameter p;
        auto record = f.form();
        cxtest::LadeForm(p, *record);
        int n = 0;
        for (POSITION pos = p.m_LagenKurven.GetHeadPosition(); pos != nullptr; ++n) {
            CCurveElement* e = p.m_LagenKurven.GetNext(pos);
            CSpline s;
            CSFloatVectArray q;
            CCxOutlineParameter::CULKonturEnden enden;
            ASSERT_EQ(CCxOutlineParameter::BerechneInnenKontur(e, 5.0, s, &q, enden), 1)
                << f.name << " " << n;
            for (int i = 0; i < q.GetSize(); ++i) {
                EXPECT_TRUE(Innen(*e->m_pFirstRail, q.GetAt(i))) << f.name << " " << n << " " << i;
            }
        }
    }
}

// The course curve of the element with the given number, for a course
// without neighbours.
struct BahnKurve {
    BahnKurve(CCxOutlineParameter& p, const CCurveElement* e) {
        bahn.m_KurvenNr = e->m_nNr;
        p.BerechneULBahnKurve(&kurve, bahn);
    }
    CULBahn bahn;
    CCurveElement kurve;
};

TEST(BerechneULBahnKurve, BenchmarkShapesRowsEndOnTheInnerContourInsideTheArea) {
    for (const ultest::Form& f : ultest::kFormen) {
        CCxOutlineParameter p;
        auto record = f.form();
        cxtest::LadeForm(p, *record);
        ultest::SetzeULWerte(p);
        const std::vector<cxshapes::Loch> loecher = f.loecher();
        for (POSITION pos = p.m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
            const CCurveElement* e = p.m_LagenKurven.GetNext(pos);
            BahnKurve k(p, e);
            ASSERT_NE(k.bahn.m_Zustand, CULBahn::KurveFehlt) << f.name << " " << e->m_nNr;
            const CSpline& I = k.kurve.m_ThirdSpline;
            ASSERT_GT(k.kurve.m_Nodes.GetSize(), 0) << f.name << " " << e->m_nNr;
            for (int i = 0; i < k.kurve.m_Nodes.GetSize(); ++i) {
                const CCurveNode n = k.kurve.m_Nodes.GetAt(i);
                EXPECT_EQ(n.m_nRowDistance, p.GetULDichteWort());
                const CFloatVect a = I.GetPoint(n.m_dForward, -1);
                const CFloatVect b = I.GetPoint(n.m_dBackward, -1);
                EXPECT_TRUE(cxshapes::StreckeImGebiet(a, b, f.w, f.h, loecher, 1.0))
                    << f.name << " element " << e->m_nNr << " row " << i;
                EXPECT_TRUE(Innen(*e->m_pFirstRail, (a + b) * 0.5))
                    << f.name << " element " << e->m_nNr << " row " << i;
            }
            // The same course curve twice.
            BahnKurve k2(p, e);
            ASSERT_EQ(k2.kurve.m_Nodes.GetSize(), k.kurve.m_Nodes.GetSize());
            for (int i = 0; i < k.kurve.m_Nodes.GetSize(); ++i) {
                EXPECT_EQ(k2.kurve.m_Nodes.GetAt(i).m_dForward,
                          k.kurve.m_Nodes.GetAt(i).m_dForward);
            }
        }
    }
}

}  // namespace

namespace {

// A 300 x 100 rectangle with upright direction lines at 20, 150 and 280.
struct Rechteck {
    explicit Rechteck(uint16_t rand, uint16_t endlage, std::vector<double> xs = {20, 150, 280}) {
        int32_t counter = 0;
        AddRechteck(p, 0, 0, 300, 100, xs, counter);
        p.m_UnterlegerDichte = 2000;
        p.m_UnterlegerWinkel = 0;
        p.m_UnterlegerFlaeche2 = rand;
        p.m_ULFlaecheAbstandEndlage = endlage;
        D = p.m_LagenKurven.GetHead();
        bahn.m_KurvenNr = D->m_nNr;
    }
    // The x of the course curve's first and last row (upright rows).
    double RowX(int i) const {
        const CCurveNode n = kurve.m_Nodes.GetAt(i);
        return kurve.m_ThirdSpline.GetPoint(n.m_dForward, -1).x;
    }
    CCxOutlineParameter p;
    CCurveElement* D = nullptr;
    CULBahn bahn;
    CCurveElement kurve;
};

}  // namespace

TEST(BerechneULBahnKurve, ADirectionCurveWithoutNodesGivesAPlainCopy) {
    Rechteck r(10, 4, {});
    ASSERT_EQ(r.D->m_Nodes.GetSize(), 0);
    r.p.BerechneULBahnKurve(&r.kurve, r.bahn);
    EXPECT_EQ(r.kurve.m_Nodes.GetSize(), 0);
    EXPECT_EQ(r.kurve.m_nNr, r.D->m_nNr);
    EXPECT_EQ(r.kurve.m_ThirdSpline.GetSegmentCount(), 0);
    EXPECT_EQ(r.kurve.m_pFirstRail->GetLength(), r.D->m_pFirstRail->GetLength());
    EXPECT_EQ(r.bahn.m_Zustand, CULBahn::Offen);
    EXPECT_EQ(r.bahn.m_Ende1.m_bAnschliessbar, 0);
}

TEST(BerechneULBahnKurve, EdgeDistanceZeroKeepsTheCurvesOwnContour) {
    Rechteck r(0, 4);
    r.p.BerechneULBahnKurve(&r.kurve, r.bahn);
    EXPECT_NEAR(r.kurve.m_ThirdSpline.GetLength(), r.D->m_pFirstRail->GetLength(), 1e-6);
    EXPECT_EQ(r.bahn.m_Ende1.m_bAnschliessbar, 1);
    EXPECT_EQ(r.bahn.m_Ende2.m_bAnschliessbar, 1);
    ASSERT_EQ(r.kurve.m_Nodes.GetSize(), r.D->m_Nodes.GetSize());
    for (int i = 0; i < r.D->m_Nodes.GetSize(); ++i) {
        EXPECT_EQ(r.kurve.m_Nodes.GetAt(i).m_dForward, r.D->m_Nodes.GetAt(i).m_dForward);
    }
}

TEST(BerechneULBahnEnde, EdgeDistanceZeroSetsBothEndsJoinableAndChangesNothing) {
    Rechteck r(10, 4);
    r.p.BerechneULBahnKurve(&r.kurve, r.bahn);
    r.bahn.m_Ende1.m_bAnschliessbar = 0;
    r.bahn.m_Ende2.m_bAnschliessbar = 0;
    r.p.m_UnterlegerFlaeche2 = 0;
    const int n = r.kurve.m_Nodes.GetSize();
    const double laenge = r.kurve.m_ThirdSpline.GetLength();
    r.p.BerechneULBahnEnde(&r.kurve, r.bahn, 0);
    EXPECT_EQ(r.bahn.m_Ende1.m_bAnschliessbar, 1);
    EXPECT_EQ(r.bahn.m_Ende2.m_bAnschliessbar, 1);
    EXPECT_EQ(r.kurve.m_Nodes.GetSize(), n);
    EXPECT_EQ(r.kurve.m_ThirdSpline.GetLength(), laenge);
}

TEST(BerechneULBahnEnde, TheEndDistanceIsAtMostTheEdgeDistance) {
    struct Fall {
        const char* name;
        uint16_t endlage;
        double erwartet;
    };
    for (const Fall& f :
         {Fall{"end distance 4", 4, 4.0}, Fall{"end distance above the edge distance", 30, 10.0}}) {
        Rechteck r(10, f.endlage);
        r.p.BerechneULBahnKurve(&r.kurve, r.bahn);
        ASSERT_GE(r.kurve.m_Nodes.GetSize(), 2) << f.name;
        const double a = r.RowX(0);
        const double b = r.RowX(r.kurve.m_Nodes.GetSize() - 1);
        EXPECT_NEAR(std::min(a, b), 20.0 + f.erwartet, 0.05) << f.name;
        EXPECT_NEAR(std::max(a, b), 280.0 - f.erwartet, 0.05) << f.name;
    }
}

TEST(BerechneULBahnEnde, AnEndAtAJunctionKeepsNoEndDistance) {
    Rechteck r(10, 4);
    r.bahn.m_Ende1.m_bKnoten = 1;
    r.p.BerechneULBahnKurve(&r.kurve, r.bahn);
    const double a = r.RowX(0);
    const double b = r.RowX(r.kurve.m_Nodes.GetSize() - 1);
    // End 0 stays on the inner contour's end line, end 1 keeps its distance.
    const double x0 = r.D->m_pFirstRail->GetPoint(r.D->m_Nodes.GetAt(0).m_dForward, -1).x;
    EXPECT_NEAR(a, x0, 0.05);
    EXPECT_NEAR(std::fabs(b - (300.0 - x0)), 4.0, 0.05);
}

TEST(PasseULZeilenAnKontur, RowsThatAllCrossAreReplacedOneForOne) {
    Rechteck r(10, 0);
    r.kurve.CreateSourceArrays();
    r.kurve.CopyFrom(*r.D);
    CCxOutlineParameter::CULKonturEnden enden;
    CSFloatVectArray q;
    ASSERT_EQ(
        CCxOutlineParameter::BerechneInnenKontur(&r.kurve, 10.0, r.kurve.m_ThirdSpline, &q, enden),
        1);
    r.kurve.m_pSourcePoints->Copy(q);
    r.p.PasseULZeilenAnKontur(&r.kurve, enden);
    ASSERT_EQ(r.kurve.m_Nodes.GetSize(), r.D->m_Nodes.GetSize());
    // The end rows take the end values of the inner contour.
    EXPECT_EQ(r.kurve.m_Nodes.GetAt(0).m_dForward, enden.m_B1);
    EXPECT_EQ(r.kurve.m_Nodes.GetAt(0).m_dBackward, enden.m_A1);
    const int n = r.kurve.m_Nodes.GetSize();
    EXPECT_EQ(r.kurve.m_Nodes.GetAt(n - 1).m_dForward, enden.m_B2);
    EXPECT_EQ(r.kurve.m_Nodes.GetAt(n - 1).m_dBackward, enden.m_A2);
    // Every row keeps its x and ends on the inner contour 10 inside.
    for (int i = 0; i < n; ++i) {
        const CCurveNode k = r.kurve.m_Nodes.GetAt(i);
        const CFloatVect a = r.kurve.m_ThirdSpline.GetPoint(k.m_dForward, -1);
        const CFloatVect b = r.kurve.m_ThirdSpline.GetPoint(k.m_dBackward, -1);
        const CCurveNode d = r.D->m_Nodes.GetAt(i);
        EXPECT_NEAR(a.x, r.D->m_pFirstRail->GetPoint(d.m_dForward, -1).x, 0.05) << i;
        EXPECT_NEAR(a.y, 10.0, 0.05) << i;
        EXPECT_NEAR(b.y, 90.0, 0.05) << i;
    }
}

namespace {

// The rectangle's course curve with a hand-made inner contour through the
// given corners.
void SetzeInnenKontur(Rechteck& r, const std::vector<CFloatVect>& ecken) {
    r.kurve.CreateSourceArrays();
    r.kurve.CopyFrom(*r.D);
    CSFloatVectArray q;
    for (const CFloatVect& v : ecken) {
        q.Add(CSFloatVect(v, PointKind::Straight | PointKind::Corner));
    }
    q.Add(q.GetAt(0));
    r.kurve.m_pSourcePoints->Copy(q);
    r.kurve.m_nLastSource = int16_t(q.GetSize() - 1);
    ASSERT_NE(r.kurve.m_ThirdSpline.Create(q, 0, -1, r.kurve.m_nLastSource), 0);
}

std::vector<CFloatVect> Kasten(double x0, double x1, double y0 = 30, double y1 = 70) {
    return {CFloatVect(x0, y0), CFloatVect(x1, y0), CFloatVect(x1, y1), CFloatVect(x0, y1)};
}

// The rectangle's rows run from x 280 to x 20.
CCurveNode ReiheBei(const Rechteck& r, double x) {
    for (int i = 0; i < r.kurve.m_Nodes.GetSize(); ++i) {
        const CCurveNode k = r.kurve.m_Nodes.GetAt(i);
        if (std::fabs(r.D->m_pFirstRail->GetPoint(k.m_dForward, -1).x - x) < 1e-6) {
            return k;
        }
    }
    ADD_FAILURE() << "no row at " << x;
    return CCurveNode{};
}

// The x of every row of the course curve on the direction curve.
std::vector<double> ReihenX(const Rechteck& r) {
    std::vector<double> xs;
    for (int i = 0; i < r.kurve.m_Nodes.GetSize(); ++i) {
        xs.push_back(r.D->m_pFirstRail->GetPoint(r.kurve.m_Nodes.GetAt(i).m_dForward, -1).x);
    }
    return xs;
}

struct KonturZeilenFall {
    const char* name;
    std::vector<CFloatVect> kontur;
    std::vector<double> erwartet;  // the rows' x afterwards
};

}  // namespace

// Rows at 20, 150 and 280: a row already crossing twice changes nothing;
// with no row meeting the contour the intervals are halved, from the one
// holding the contour's start, until a row crosses twice, at most 7 rounds
// an interval; a row meeting the contour four times has the intervals on
// either side of it halved.
TEST(SucheULKonturZeilen, RowsAreHalvedUntilOneCrossesTheInnerContourTwice) {
    const std::vector<CFloatVect> kamm = {CFloatVect(100, 20), CFloatVect(150.5, 20),
                                          CFloatVect(150.5, 40), CFloatVect(120, 40),
                                          CFloatVect(120, 60), CFloatVect(150.5, 60),
                                          CFloatVect(150.5, 80), CFloatVect(100, 80)};
    const KonturZeilenFall faelle[] = {
        {"a row crosses twice", Kasten(140, 160), {280, 150, 20}},
        {"first round of the interval holding the start", Kasten(60, 90), {280, 150, 85, 20}},
        {"fourth round", Kasten(200, 210), {280, 206.875, 150, 20}},
        {"beyond seven rounds", Kasten(100.6, 100.9), {280, 150, 20}},
        {"around a row meeting the contour four times", kamm, {280, 150, 117.5, 20}},
    };
    for (const KonturZeilenFall& f : faelle) {
        Rechteck r(10, 0);
        SetzeInnenKontur(r, f.kontur);
        CCxOutlineParameter::SucheULKonturZeilen(&r.kurve, *r.D, r.p.GetULZeilenAbstand());
        const std::vector<double> xs = ReihenX(r);
        ASSERT_EQ(xs.size(), f.erwartet.size()) << f.name;
        for (size_t i = 0; i < xs.size(); ++i) {
            EXPECT_NEAR(xs[i], f.erwartet[i], 0.05) << f.name << " row " << i;
        }
    }
}

// Between a row crossing the contour (x 150 through 100..160) and a missing
// one the boundary is where the row's middle comes within half the row's
// length of the contour (x 210 and x 50), on either side of the crossing
// row; a missing row that near, or a first row that misses, gives nothing.
TEST(SucheULKonturGrenze, HalvesToTheLastRowMeetingTheContourOnEitherSideOfTheCrossingRow) {
    struct Fall {
        const char* name;
        double trifftX;
        double fehltX;
        uint8_t ergebnis;
        double erwartetX;  // the boundary (its upper end), or the row left
    };
    // The rows run from 280 to 20: the missing row lies before or after the
    // crossing one.
    const Fall faelle[] = {
        {"missing row before the crossing one", 150, 280, 1, 210.0},
        {"missing row after the crossing one", 150, 20, 1, 50.0 + 130.0 / 128.0},
        {"missing row within half its length", 150, 190, 0, 190},
        {"first row misses", 20, 280, 0, 280},
    };
    for (const Fall& f : faelle) {
        Rechteck r(10, 0, {20, 150, 190, 280});
        SetzeInnenKontur(r, Kasten(100, 160));
        const CCurveNode trifft = ReiheBei(r, f.trifftX);
        CCurveNode fehlt = ReiheBei(r, f.fehltX);
        EXPECT_EQ(CCxOutlineParameter::SucheULKonturGrenze(&r.kurve, *r.D, trifft, fehlt,
                                                           r.p.GetULZeilenAbstand()),
                  f.ergebnis)
            << f.name;
        const double x = r.D->m_pFirstRail->GetPoint(fehlt.m_dForward, -1).x;
        if (f.ergebnis == 1) {
            // Seven halvings of 130 leave the boundary within 130 / 128.
            EXPECT_LE(x, f.erwartetX) << f.name;
            EXPECT_GE(x, f.erwartetX - 130.0 / 128.0) << f.name;
        } else {
            EXPECT_NEAR(x, f.erwartetX, 1e-6) << f.name;
        }
    }
}

// A row between two rows with crossings that meets the contour four times
// (an inlet from the top reaching under it) gets no pair and is left out.
TEST(PasseULZeilenAnKontur, RowsWithoutTwoCrossingsBetweenRowsWithPairsAreLeftOut) {
    Rechteck r(10, 0);
    SetzeInnenKontur(r, {CFloatVect(15, 10), CFloatVect(285, 10), CFloatVect(285, 90),
                         CFloatVect(120, 90), CFloatVect(120, 50), CFloatVect(200, 50),
                         CFloatVect(200, 40), CFloatVect(100, 40), CFloatVect(100, 90),
                         CFloatVect(15, 90)});
    r.p.PasseULZeilenAnKontur(&r.kurve, CCxOutlineParameter::CULKonturEnden{});
    ASSERT_EQ(r.kurve.m_Nodes.GetSize(), 2);
    for (int i = 0; i < 2; ++i) {
        const CCurveNode k = r.kurve.m_Nodes.GetAt(i);
        const CFloatVect a = r.kurve.m_ThirdSpline.GetPoint(k.m_dForward, -1);
        const CFloatVect b = r.kurve.m_ThirdSpline.GetPoint(k.m_dBackward, -1);
        EXPECT_NEAR(a.x, i == 0 ? 280.0 : 20.0, 0.05) << i;
        EXPECT_NEAR(b.x, a.x, 0.05) << i;
        EXPECT_NEAR(std::fabs(a.y - b.y), 80.0, 0.05) << i;
    }
}

TEST(BerechneULBahnEnde, ARoundedEndIsBuiltOutToTheEndDistance) {
    // End lines 29 long are short of three edge distances: the offset
    // contour rounds the ends inside the end lines at x = 2 and 298, and the
    // end rows are built out to the end distance from them.
    struct Fall {
        const char* name;
        bool knoten;
        double abstand;
        uint8_t anschliessbar;
    };
    for (const Fall& f :
         {Fall{"end distance 4", false, 4.0, 0}, Fall{"a junction end", true, 0.0, 1}}) {
        CCxOutlineParameter p;
        int32_t counter = 0;
        AddRechteck(p, 0, 0, 300, 29, {2, 150, 298}, counter);
        p.m_UnterlegerDichte = 2000;
        p.m_UnterlegerFlaeche2 = 10;
        p.m_ULFlaecheAbstandEndlage = 4;
        const CCurveElement* D = p.m_LagenKurven.GetHead();
        CULBahn bahn;
        bahn.m_KurvenNr = D->m_nNr;
        bahn.m_Ende1.m_bKnoten = f.knoten ? 1 : 0;
        bahn.m_Ende2.m_bKnoten = f.knoten ? 1 : 0;
        CCurveElement kurve;
        p.BerechneULBahnKurve(&kurve, bahn);
        ASSERT_GE(kurve.m_Nodes.GetSize(), 2) << f.name;
        EXPECT_EQ(bahn.m_Ende1.m_bAnschliessbar, f.anschliessbar) << f.name;
        EXPECT_EQ(bahn.m_Ende2.m_bAnschliessbar, f.anschliessbar) << f.name;
        const CSpline& I = kurve.m_ThirdSpline;
        for (int i : {0, kurve.m_Nodes.GetSize() - 1}) {
            const CCurveNode n = kurve.m_Nodes.GetAt(i);
            const CFloatVect a = I.GetPoint(n.m_dForward, -1);
            const CFloatVect b = I.GetPoint(n.m_dBackward, -1);
            const double x = std::min(a.x, 300.0f - a.x);
            EXPECT_NEAR(x, 2.0 + f.abstand, 0.05) << f.name << " row " << i;
            EXPECT_NEAR(b.x, a.x, 0.05) << f.name << " row " << i;
            // The row spans the end line less the edge distance at both ends.
            EXPECT_NEAR((b - a).GetLength(), 29.0 - 20.0, 0.1) << f.name << " row " << i;
        }
        for (int i = 0; i < kurve.m_pSourcePoints->GetSize(); ++i) {
            EXPECT_TRUE(Innen(*D->m_pFirstRail, kurve.m_pSourcePoints->GetAt(i)))
                << f.name << " " << i;
        }
    }
}

TEST(BerechneULKnotenBahn, ANarrowJunctionBuildsTheMeetingCourseOpenAtTheJunction) {
    // A 100 x 60 element whose last direction line (along the contour) is
    // its left side, the junction edge; the chain behind it is 30 deep.
    CCxOutlineParameter p;
    int32_t counter = 0;
    CLagenKurve kurve;
    const uint16_t ecke = PointKind::Straight | PointKind::Corner;
    for (const CFloatVect& pt : {CFloatVect(0, 0), CFloatVect(0, 60), CFloatVect(100, 60),
                                 CFloatVect(100, 0), CFloatVect(0, 0)}) {
        kurve.m_Punkte.Add(CSFloatVect(pt.x, pt.y, ecke));
    }
    for (double x : {0.0, 20.0, 30.0}) {
        CLagenAbschnitt s;
        s.m_Start = x == 0.0 ? CSplinePos(0.0, 1, 0) : CSplinePos(x / 100.0, 1, 0);
        s.m_Ende = x == 0.0 ? CSplinePos(0.0, 0, 0) : CSplinePos(1.0 - x / 100.0, 3, 0);
        s.m_Dichte = 500;
        kurve.m_Abschnitte.Add(s);
    }
    p.AddLagenKurve(kurve, counter);
    CCurveElement* D = p.m_LagenKurven.GetHead();
    ASSERT_EQ(D->m_Nodes.GetSize(), 3);
    CSubBlockOutl* X = cxtest::ErzeugeEinfach(p, D);
    p.m_UnterlegerDichte = 2000;
    p.m_UnterlegerFlaeche2 = 10;
    p.m_ULFlaecheAbstandEndlage = 4;
    for (int16_t marke : {int16_t(0), int16_t(2)}) {
        CULBahn bahn;
        bahn.m_KurvenNr = D->m_nNr;
        bahn.m_KnotenMarke = marke;
        bahn.m_Ende2.m_pKettenEnde = X;
        CCurveElement k;
        p.BerechneULBahnKurve(&k, bahn);
        EXPECT_EQ(bahn.m_bSonderBau, marke == 2 ? 1 : 0) << marke;
        ASSERT_GE(k.m_Nodes.GetSize(), 2) << marke;
        // The junction course runs on to the junction edge at x = 0; the
        // ordinary course curve keeps the end distance 4 from it.
        double minX = 1e9;
        for (int i = 0; i < k.m_pSourcePoints->GetSize(); ++i) {
            const CFloatVect q = k.m_pSourcePoints->GetAt(i);
            minX = std::min(minX, double(q.x));
            EXPECT_TRUE(cxshapes::ImGebiet(q, 100, 60, {}, kTol)) << marke << " " << i;
        }
        EXPECT_NEAR(minX, marke == 2 ? 0.0 : 4.0, 0.05) << marke;
        const CCurveNode n = k.m_Nodes.GetAt(k.m_Nodes.GetSize() - 1);
        const CFloatVect a = k.m_ThirdSpline.GetPoint(n.m_dForward, -1);
        const CFloatVect b = k.m_ThirdSpline.GetPoint(n.m_dBackward, -1);
        if (marke == 2) {
            EXPECT_NEAR(a.x, 0.0, 0.05);
            EXPECT_NEAR(b.x, 0.0, 0.05);
            EXPECT_LT(a.y, b.y);  // the first end on the bottom, as the line's B end
        }
    }
}
