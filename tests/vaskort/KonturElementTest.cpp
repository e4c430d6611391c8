/*
 * Checks how a contour curve is broken into corners, straights and arcs, and what is then read
 * from these pieces. Small helpers build point lists, which become a CSpline; ZerlegeInElemente
 * fills a list with the pieces in running order, and the tests compare their kinds, sides and
 * start positions. One test builds the piece list by hand, so that the lookup by position is
 * checked apart from the decomposition. The CKontur tests cover its corner queries, feature points
 * and centre line pieces. A CSplinePos is written as distance along the segment, then segment
 * index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "VaskortFiguren.h"
#include "geometry/Spline.h"
#include "vaskort/konturen/Kontur.h"
#include "vaskort/konturen/KonturElement.h"

using namespace vaskort_test;

namespace {

CSpline Kurve(const CSFloatVectArray& punkte) {
    CSpline kurve;
    kurve.Create(punkte, 0, -1, -1);
    return kurve;
}

std::vector<ElementArt> Arten(const CKonturElementListe& liste) {
    std::vector<ElementArt> arten;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        arten.push_back(liste.GetNext(pos)->m_Art);
    }
    return arten;
}

// A polyline whose segments of length 100 run in the given directions.
CSFloatVectArray Richtungen(std::initializer_list<double> grad) {
    // Gives one point more than there are directions and adds no closing copy, so the curve stays
    // open unless the directions themselves lead back to the origin.
    CSFloatVectArray punkte;
    CFloatVect p(0, 0);
    punkte.Add(CSFloatVect(p, 0x0001));
    for (double g : grad) {
        p += CFloatVect(100.0 * std::cos(g * kPi / 180.0), 100.0 * std::sin(g * kPi / 180.0));
        punkte.Add(CSFloatVect(p, 0x0001));
    }
    return punkte;
}

// An L-shaped figure (right-hand material) starting at its concave corner.
CSFloatVectArray LFigur() {
    // The last point repeats the first, which closes the ring. Node 0 is the one left turn; the
    // other five nodes turn right.
    return Punkte({{200, 200}, {400, 200}, {400, 0}, {0, 0}, {0, 400}, {200, 400}, {200, 200}});
}

}  // namespace

TEST(KonturElemente, ASharpPolygonAlternatesCornersAndStraights) {
    CKonturElementListe liste;
    ZerlegeInElemente(Kurve(RechteckRechts(0, 0, 100, 50)), liste);
    // The ring is closed, so node 0 counts as a corner too and leads the list, ahead of the first
    // side.
    const std::vector<ElementArt> erwartet = {
        ElementArt::EckePlus, ElementArt::Gerade, ElementArt::EckePlus, ElementArt::Gerade,
        ElementArt::EckePlus, ElementArt::Gerade, ElementArt::EckePlus, ElementArt::Gerade};
    EXPECT_EQ(Arten(liste), erwartet);
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        const CKonturElement* e = liste.GetNext(pos);
        if (e->IstEcke()) {
            EXPECT_NEAR(static_cast<const CEcke*>(e)->m_Winkel, 90.0, 1e-3);
        }
    }
}

// Three segments have two inner nodes, hence two corners between three straights. Both turns go
// left, which makes them EckeMinus, where the right turns of the rectangle give EckePlus.
TEST(KonturElemente, AnOpenCurveHasNoCornerAtItsStart) {
    CKonturElementListe liste;
    ZerlegeInElemente(Kurve(Richtungen({0, 90, 180})), liste);
    const std::vector<ElementArt> erwartet = {ElementArt::Gerade, ElementArt::EckeMinus,
                                              ElementArt::Gerade, ElementArt::EckeMinus,
                                              ElementArt::Gerade};
    EXPECT_EQ(Arten(liste), erwartet);
}

TEST(KonturElemente, StraightsMergeByTheirPlainDirectionDifference) {
    struct Case {
        const char* name;
        CSFloatVectArray punkte;
        int geraden;
    };
    // From 359 to 1 the real turn is 2 degrees, but the plain difference is 358, so the run breaks
    // there.
    const Case cases[] = {
        {"359 and 1 degrees", Richtungen({359, 1}), 2},
        {"drifting by 5 degrees", Richtungen({10, 15, 20, 24, 30, 35}), 2},
        {"one direction", Richtungen({45, 45, 45}), 1},
    };
    for (const Case& c : cases) {
        CKonturElementListe liste;
        ZerlegeInElemente(Kurve(c.punkte), liste);
        EXPECT_EQ(liste.GetCount(), c.geraden) << c.name;
        // A break between two straights adds no corner piece: it raises the count but leaves the
        // kinds alone.
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            EXPECT_EQ(liste.GetNext(pos)->m_Art, ElementArt::Gerade) << c.name;
        }
    }
    // The drifting run breaks where it leaves the first direction by more
    // than 15 degrees: 10 .. 24 are one straight.
    CKonturElementListe liste;
    ZerlegeInElemente(Kurve(Richtungen({10, 15, 20, 24, 30, 35})), liste);
    // Segment 4 is the one at 30 degrees: 24 - 10 = 14 still fits, 30 - 10 = 20 does not, although
    // neighbours differ by 6 at most. The last segment, 35, is measured against 30 and stays with
    // it.
    EXPECT_EQ(liste.GetTail()->GetStartPos().segment, 4);
}

TEST(KonturElemente, BendsToOppositeSidesAreSeparateArcs) {
    CSFloatVectArray s;
    // One full sine period over a length of 1000, so the bend changes sides at x = 500.
    for (int i = 0; i <= 40; ++i) {
        const double x = i * 25.0;
        s.Add(CSFloatVect(x, 200.0 * std::sin(x / 1000.0 * 2.0 * kPi), 0x0002));
    }
    CKonturElementListe liste;
    ZerlegeInElemente(Kurve(s), liste);
    int boegen = 0;
    const CBogen* vorher = nullptr;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        const CKonturElement* e = liste.GetNext(pos);
        // Only arcs that follow each other directly must differ in side. Another piece between
        // them clears the predecessor, because arcs separated that way may bend alike.
        if (e->m_Art != ElementArt::Bogen) {
            vorher = nullptr;
            continue;
        }
        const auto* bogen = static_cast<const CBogen*>(e);
        if (vorher != nullptr) {
            EXPECT_NE(bogen->m_Seite, vorher->m_Seite);
        }
        vorher = bogen;
        ++boegen;
    }
    EXPECT_GE(boegen, 2);
}

TEST(KonturElemente, FindeStueckAnPosFindsPiecesThatWrapOverTheEnd) {
    CKonturElementListe liste;
    liste.AddTail(new CEckePlus(0, 90.0));
    liste.AddTail(new CGerade(CSplinePos(10.0, 0), CSplinePos(5.0, 2), 0.0));
    // Runs from 50 on segment 3 over the end to 20 on segment 0, and so overlaps the straight
    // between 10 and 20 on segment 0.
    liste.AddTail(new CBogen(CSplinePos(50.0, 3), CSplinePos(20.0, 0), 1, 40.0));
    struct Case {
        CSplinePos pos;
        ElementArt art;
    };
    // The first two positions lie on the arc before and after the wrap. 15 on segment 0 lies on
    // both pieces, and the straight, earlier in the list, is expected.
    const Case cases[] = {{CSplinePos(60.0, 3), ElementArt::Bogen},
                          {CSplinePos(5.0, 0), ElementArt::Bogen},
                          {CSplinePos(15.0, 0), ElementArt::Gerade},
                          {CSplinePos(80.0, 1), ElementArt::Gerade}};
    for (const Case& c : cases) {
        const CKonturElement* e = FindeStueckAnPos(liste, c.pos);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->m_Art, c.art);
    }
    // The straight ends at 5 on segment 2 and the arc begins at 50 on segment 3; a position in
    // this gap belongs to no piece.
    EXPECT_EQ(FindeStueckAnPos(liste, CSplinePos(10.0, 2)), nullptr);
}

TEST(KonturElemente, FeaturePointsOfAnLShape) {
    CKontur kontur(LFigur(), CKontur::AussenKontur, 1.0, true, true, 0.0, nullptr, 0);
    CSPArray minus;
    kontur.EckenPositionenMinus(minus, true);
    ASSERT_EQ(minus.GetSize(), 1);
    EXPECT_EQ(minus.GetAt(0).segment, 0);
    CSPArray plus;
    kontur.EckenPositionenPlus(plus, false);
    EXPECT_EQ(plus.GetSize(), 5);
    CSPArray alle;
    kontur.EckenPositionen(alle, false);
    EXPECT_EQ(alle.GetSize(), 6);
    // A corner sits exactly at its node; 10 further along the same segment there is none.
    EXPECT_TRUE(kontur.HatEcke(CSplinePos(0.0, 3)));
    EXPECT_FALSE(kontur.HatEcke(CSplinePos(10.0, 3)));
    EXPECT_TRUE(kontur.IstEckeMinus(0));
    EXPECT_FALSE(kontur.IstEckeMinus(1));

    // Near the end of the last segment the next node is node 0.
    const CSpline& kurve = kontur.Kurve();
    const int16_t letztes = int16_t(kurve.GetSegmentCount() - 1);
    EXPECT_TRUE(kontur.IstNaheEckeMinus(kurve, letztes, kurve.GetSegmentLength(letztes) - 10.0));
    // Here the nearest corner is node 3, 50 back, and it is convex, so it must not count.
    EXPECT_FALSE(kontur.IstNaheEckeMinus(kurve, 3, 50.0));
}

TEST(KonturElemente, BendsOfACircleAreConvexFeaturePoints) {
    CKontur kontur(Kreis(0, 0, 500, 8, true), CKontur::Figur, 1.0, true, true, 0.0, nullptr, 0);
    for (POSITION pos = kontur.MerkPunkte().GetHeadPosition(); pos != nullptr;) {
        const CMerkPunkt* p = kontur.MerkPunkte().GetNext(pos);
        EXPECT_TRUE(p->m_Art == MerkPunktArt::KruemmungNegativ ||
                    p->m_Art == MerkPunktArt::EckePlus);
    }
}

TEST(KonturElemente, PositionenZwischenIsStrictAndFollowsTheWayFromAToB) {
    const CSpline kurve = Kurve(RechteckRechts(0, 0, 100, 100));
    CSPArray quelle;
    for (int s = 0; s < 4; ++s) {
        quelle.Add(CSplinePos(0.0, s));
        quelle.Add(CSplinePos(50.0, s));
    }
    CSPArray out;
    // Both ends are in the source list but are left out, which leaves (50, 1), (0, 2) and (50, 2).
    EXPECT_EQ(PositionenZwischen(out, kurve, CSplinePos(0.0, 1), CSplinePos(0.0, 3), quelle), 3);
    EXPECT_EQ(out.GetAt(0).segment, 1);
    EXPECT_EQ(out.GetAt(2).segment, 2);
    // Over the end: (50, 3) first, then (0, 0) and (50, 0).
    EXPECT_EQ(PositionenZwischen(out, kurve, CSplinePos(0.0, 3), CSplinePos(0.0, 1), quelle), 3);
    // The output array is reused: segment 3 in front shows that the earlier result was replaced,
    // and that the order follows the way, not the source list.
    EXPECT_EQ(out.GetAt(0).segment, 3);
    EXPECT_EQ(out.GetAt(1).segment, 0);
    EXPECT_DOUBLE_EQ(out.GetAt(2).t, 50.0);
}

TEST(KonturElemente, AGentleCentreLineArcBecomesAStraight) {
    CKontur kontur(RechteckRechts(-100, -500, 1200, 1000), CKontur::AussenKontur, 1.0, true, true,
                   0.0, nullptr, 0);
    // An arc of radius 1500 over 8 degrees: curved segment by segment, but
    // turning too little to count as a bend of the centre line.
    CSFloatVectArray bogen;
    for (int i = 0; i <= 8; ++i) {
        const double a = (i - 4) * kPi / 180.0;
        bogen.Add(CSFloatVect(1500.0 * std::sin(a) + 500.0, 1500.0 * (1.0 - std::cos(a)), 0x0002));
    }
    kontur.MittelLinieVorgeben(bogen);
    CKonturElementListe elemente;
    ZerlegeInElemente(*kontur.MittelLinienKurve(), elemente);
    const std::vector<ElementArt> arten = Arten(elemente);
    // The plain decomposition still sees an arc here, so the straights expected below come from
    // how the contour forms its centre line pieces.
    EXPECT_NE(std::find(arten.begin(), arten.end(), ElementArt::Bogen), arten.end());
    ASSERT_GE(kontur.MittelLinienStuecke().GetCount(), 1);
    for (POSITION pos = kontur.MittelLinienStuecke().GetHeadPosition(); pos != nullptr;) {
        EXPECT_EQ(kontur.MittelLinienStuecke().GetNext(pos)->m_Art, ElementArt::Gerade);
    }
}
