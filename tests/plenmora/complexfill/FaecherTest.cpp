#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "plenmora/complexfill/Faecher.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

constexpr uint16_t E = PointKind::Straight | PointKind::Corner;

// A 1000 x 100 rectangle with the area on the right: left side (lengths 0 to
// 100), top (x = s - 100), right side, bottom (x = 2200 - s).
CSpline Rechteck() {
    CSFloatVectArray pts;
    for (const CFloatVect& p : {CFloatVect(0, 0), CFloatVect(0, 100), CFloatVect(1000, 100),
                                CFloatVect(1000, 0), CFloatVect(0, 0)}) {
        pts.Add(CSFloatVect(p.x, p.y, E));
    }
    return CSpline(pts, true);
}

double Unten(double x) {
    return 2200.0 - x;
}

struct Reihe {
    CFloatVect p1;
    CFloatVect p2;
    double s1;
};

std::vector<Reihe> Reihen(const CSubBlockZeilenListe& list) {
    std::vector<Reihe> r;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockZeile* z = list.GetNext(pos);
        r.push_back({z->m_Punkt1, z->m_Punkt2, z->m_Pos1.t});
    }
    return r;
}

}  // namespace

TEST(Faecher, Vorzeichen) {
    EXPECT_EQ(Vorzeichen(2.0), 1);
    EXPECT_EQ(Vorzeichen(0.0), -1);
    EXPECT_EQ(Vorzeichen(-1.0), -1);
}

TEST(Faecher, NearestCrossingsAheadAndBehind) {
    const CSpline kontur = Rechteck();
    CXPointArray kreuzungen;
    // Positions on the contour at 50 (behind 500), 700, 499 and 500 itself.
    for (double s : {50.0, 700.0, 499.0, 500.0, 2150.0}) {
        const CSplinePos p = kontur.GetPos(s);
        kreuzungen.Add(CXPoint(p.segment, p.t, 0, 0.0));
    }
    ASSERT_EQ(SucheNaechsteKreuzungen(kontur, kreuzungen, 500.0), 2);
    EXPECT_NEAR(kontur.GetLengthAtPos(kreuzungen[0].GetPos1()), 700.0, 1e-9) << "ahead";
    EXPECT_NEAR(kontur.GetLengthAtPos(kreuzungen[1].GetPos1()), 499.0, 1e-9) << "behind";

    // A crossing at the reference counts neither way; one side only stays one.
    CXPointArray eine;
    const CSplinePos p = kontur.GetPos(500.0);
    eine.Add(CXPoint(p.segment, p.t, 0, 0.0));
    const CSplinePos q = kontur.GetPos(600.0);
    eine.Add(CXPoint(q.segment, q.t, 0, 0.0));
    EXPECT_EQ(SucheNaechsteKreuzungen(kontur, eine, 500.0), 1);
}

TEST(Faecher, EvenAndUnevenFanEnds) {
    const CSpline kontur = Rechteck();
    // In the middle of the bottom both sides leave at the same rate: the
    // guide follows the boundary line's angle between them.
    CFaecherLeitkurve gleich(kontur, Unten(500), CFloatVect(500, 100), 0.0);
    EXPECT_NEAR(gleich.GetVerhaeltnis(), 2.0, 1e-3);
    EXPECT_NEAR(gleich.GetRadius(), 100.0, 1e-6);
    CFloatVect punkt;
    ASSERT_TRUE(gleich.GetPunktBeiRadius(punkt, 30.0));
    EXPECT_NEAR(punkt.x, 500.0, 0.05);
    EXPECT_NEAR(punkt.y, 30.0, 0.05);

    // Beside the corner one side turns up the left side: uneven, k = 0, and
    // the four-point guide curve with offset 0 lies on the boundary line.
    CFaecherLeitkurve ungleich(kontur, Unten(20), CFloatVect(20, 100), 0.0);
    EXPECT_EQ(ungleich.GetVerhaeltnis(), 0.0);
    EXPECT_FALSE(ungleich.GetPunktBeiRadius(punkt, 30.0));
    CSpline kurve;
    ungleich.BildeKurve(kurve);
    ASSERT_GT(kurve.GetSegmentCount(), 0);
    for (double s = 0.0; s <= kurve.GetLength(); s += 5.0) {
        EXPECT_NEAR(kurve.GetPoint(s, -1).x, 20.0, 1e-3);
    }
    // The guide line next to it runs straight along the boundary line.
    const CFloatLine g = BildeFaecherLeitlinie(kontur, Unten(20), 120.0, 5.0, 1);
    EXPECT_NEAR(g.B.x, 20.0, 1e-3);
    EXPECT_GT(g.B.y, 0.0);
}

TEST(Faecher, GuideLineWhereTheContourLeavesAlongTheGuide) {
    // The fan end at the corner (0, 0) with the boundary line up the left
    // side: the contour leaves along the guide (theta = 0), and the guide line
    // falls back to the guide direction.
    const CSpline kontur = Rechteck();
    const CFloatLine g = BildeFaecherLeitlinie(kontur, 0.0, 100.0, 5.0, 1);
    EXPECT_TRUE(std::isfinite(g.A.x) && std::isfinite(g.A.y));
    EXPECT_TRUE(std::isfinite(g.B.x) && std::isfinite(g.B.y));
    EXPECT_NEAR(g.A.x, 0.0, 1e-3);
    EXPECT_NEAR(g.B.x, 0.0, 1e-3);
    EXPECT_GT(g.GetLength(), 0.0);
}

TEST(Faecher, FanTest) {
    CFloatVect x;
    bool parallel = false;
    // Parallel lines the same way round, and the other way round.
    EXPECT_TRUE(IstFaecher(CFloatLine({0, 0}, {0, 10}), CFloatLine({5, 0}, {5, 10}), x, parallel,
                           0.01));
    EXPECT_TRUE(parallel);
    EXPECT_FALSE(IstFaecher(CFloatLine({0, 0}, {0, 10}), CFloatLine({5, 10}, {5, 0}), x,
                            parallel, 0.01));
    // Meeting above both: a fan.
    EXPECT_TRUE(IstFaecher(CFloatLine({0, 0}, {2, 10}), CFloatLine({10, 0}, {8, 10}), x, parallel,
                           0.01));
    EXPECT_FALSE(parallel);
    EXPECT_NEAR(x.x, 5.0, 1e-3);
    EXPECT_NEAR(x.y, 25.0, 1e-3);
    // Crossing inside a segment: no fan.
    EXPECT_FALSE(IstFaecher(CFloatLine({0, 0}, {10, 10}), CFloatLine({10, 0}, {0, 10}), x,
                            parallel, 0.01));
}

TEST(Faecher, RowCounts) {
    const CSpline kontur = Rechteck();
    // Parallel rows upright from x = 600 to x = 500, spacing 5.
    EXPECT_EQ(ZaehleParallelReihen(kontur, CFloatVect(0, 1), Unten(600), Unten(500), 5.0), 20);
    EXPECT_EQ(ZaehleParallelReihen(kontur, CFloatVect(0, 0), Unten(600), Unten(500), 5.0), 0);
    EXPECT_EQ(ZaehleParallelReihen(kontur, CFloatVect(0, 1), Unten(600), Unten(500), 0.0), 0);
    // A fan turning about a point high above: about as many rows.
    const int32_t n =
        ZaehleFaecherReihen(kontur, CFloatVect(550, 5000), Unten(600), Unten(500), 5.0, 1);
    EXPECT_GE(n, 19);
    EXPECT_LE(n, 21);
    // A target half a spacing on: at most one row.
    EXPECT_LE(ZaehleFaecherReihen(kontur, CFloatVect(600, 5000), Unten(600), Unten(599.5), 5.0, 1),
              1);
    // A target just behind the start is a walk once around: it still ends.
    EXPECT_LE(ZaehleFaecherReihen(kontur, CFloatVect(600, 5000), Unten(600), Unten(600.5), 5.0, 1),
              kMaxFaecherSchritte);
    // The target on the row line: the step has no length, and the walk ends.
    EXPECT_EQ(ZaehleFaecherReihen(kontur, CFloatVect(600, 5000), Unten(600), Unten(600), 5.0, 1),
              0);
}

TEST(Faecher, StartFan) {
    const CSpline kontur = Rechteck();
    // A boundary line from (500, 0) up to (500, 100); the ordinary rows begin
    // at x = 440, the fan opens forward along the bottom (falling x).
    const double sF = Unten(500);
    const double sO = 600.0;
    CSubBlockZeilenListe list;
    double p = Unten(440);
    ASSERT_TRUE(
        CCxOutlineParameter::LegeStartFaecher(kontur, 3, sF, p, sO, 5.0, 5.0, 0.0, 1, 1, list));
    EXPECT_GE(list.GetCount(), 1);
    EXPECT_TRUE(kontur.IsLengthBetween(p, sF, Unten(440))) << "the ordinary rows begin inside";
    const std::vector<Reihe> reihen = Reihen(list);
    for (const Reihe& r : reihen) {
        EXPECT_NEAR(r.p1.y, 0.0, 1e-3) << "side flag 1: the contour end first";
        EXPECT_LE(r.p1.x, 500.0);
        EXPECT_GE(r.p1.x, 440.0);
    }
    const CSubBlockZeile* erste = list.GetHead();
    EXPECT_EQ(erste->m_Flag1, 1);
    EXPECT_EQ(erste->m_Flag3, 1);
    EXPECT_EQ(erste->m_Pos1.tag, 3);
    EXPECT_EQ(erste->m_Pos2.segment, -1);
    if (list.GetCount() > 1) {
        POSITION pos = list.GetHeadPosition();
        list.GetNext(pos);
        const CSubBlockZeile* zweite = list.GetAt(pos);
        EXPECT_EQ(zweite->m_Flag1, 0);
        EXPECT_EQ(zweite->m_Flag2, 1);
    }

    // The same fan twice gives the same rows.
    CSubBlockZeilenListe noch;
    double p2 = Unten(440);
    ASSERT_TRUE(
        CCxOutlineParameter::LegeStartFaecher(kontur, 3, sF, p2, sO, 5.0, 5.0, 0.0, 1, 1, noch));
    EXPECT_EQ(p2, p);
    const std::vector<Reihe> wieder = Reihen(noch);
    ASSERT_EQ(wieder.size(), reihen.size());
    for (size_t i = 0; i < wieder.size(); ++i) {
        EXPECT_EQ(wieder[i].p1, reihen[i].p1);
        EXPECT_EQ(wieder[i].p2, reihen[i].p2);
    }

    // One counted row only: no fan, the target stays.
    double nah = Unten(492);
    EXPECT_FALSE(
        CCxOutlineParameter::LegeStartFaecher(kontur, 3, sF, nah, sO, 5.0, 5.0, 0.0, 1, 1, list));
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(nah, Unten(492));
}

TEST(Faecher, EndFanHoldsAtMostTwiceItsCountedRows) {
    const CSpline kontur = Rechteck();
    // The ordinary rows ended at x = 560; the boundary line at x = 500 from
    // (500, 0) to (500, 100); the walk runs forward along the bottom.
    const double sF = Unten(500);
    const double sO = 600.0;
    const double p = Unten(560);
    const double e = 5.0;
    CSubBlockZeilenListe list;
    ASSERT_TRUE(
        CCxOutlineParameter::LegeEndFaecher(kontur, 1, p, sF, sO, e, e, 0.0, 0, 1, list));
    // The count the fan walks against, from the same lines.
    const CFloatVect pO = FaecherPunkt(kontur, sO);
    const CFloatVect pP = FaecherPunkt(kontur, p);
    const CFloatLine g = BildeFaecherLeitlinie(kontur, sF, sO, e, -1);
    CFloatVect x;
    bool parallel = false;
    const bool faecher = IstFaecher(CFloatLine(pP, pO), g, x, parallel, 0.01) && !parallel &&
                         (x - pO).GetLength() <= (x - pP).GetLength();
    const double s = kontur.WrapLength(sF - e);
    const int32_t n = faecher ? ZaehleFaecherReihen(kontur, x, p, s, e, 1)
                              : ZaehleParallelReihen(kontur, pO - pP, p, s, e);
    ASSERT_GT(n, 0);
    EXPECT_GE(list.GetCount(), 1);
    EXPECT_LE(list.GetCount(), 2 * n);
    for (const Reihe& r : Reihen(list)) {
        EXPECT_NEAR(r.p2.y, 0.0, 1e-3) << "side flag 0: the contour end second";
        EXPECT_GE(r.p2.x, 500.0 - 1e-3);
        EXPECT_LE(r.p2.x, 560.0 + 1e-3);
    }
    // No spacing: no fan, and no endless walk.
    EXPECT_FALSE(
        CCxOutlineParameter::LegeEndFaecher(kontur, 1, p, sF, sO, 0.0, 0.0, 0.0, 0, 1, list));
}
