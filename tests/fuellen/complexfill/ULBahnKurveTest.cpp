// The geometry of the turning area underlay: the underlay spacing, the point
// offset and the inner contours of contour elements, the course curves with
// their rows fitted to the inner contour, and their ends.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "fuellen/complexfill/CxShapes.h"
#include "fuellen/complexfill/CxTestHilfen.h"
#include "fuellen/curves/CurveElement.h"
#include "fuellen/parameters/CxOutlineParameter.h"
#include "fuellen/records/ULBahn.h"
#include "geometry/FloatLine.h"
#include "geometry/Spline.h"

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

struct FormFall {
    const char* name;
    std::unique_ptr<CxOutlineStruct> (*form)();
    std::vector<cxshapes::Loch> (*loecher)();
    double w;
    double h;
};

const FormFall kFormen[] = {
    {"small", &cxshapes::KleineForm, &cxshapes::KleineLoecher, 1500, 1000},
    {"large", &cxshapes::GrosseForm, &cxshapes::GrosseLoecher, 3000, 3000},
};

TEST(BerechneInnenKontur, BenchmarkShapesInnerContoursLieInsideTheirElements) {
    for (const FormFall& f : kFormen) {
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
    for (const FormFall& f : kFormen) {
        CCxOutlineParameter p;
        auto record = f.form();
        cxtest::LadeForm(p, *record);
        p.m_UnterlegerDichte = 2000;
        p.m_UnterlegerWinkel = 30;
        p.m_UnterlegerFlaeche2 = 10;
        p.m_ULFlaecheAbstandEndlage = 4;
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
                EXPECT_EQ(k2.kurve.m_Nodes.GetAt(i).m_dForward, k.kurve.m_Nodes.GetAt(i).m_dForward);
            }
        }
    }
}

}  // namespace
