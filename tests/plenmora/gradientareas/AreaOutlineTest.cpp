// The outline of a gradient area assembled from its boundary pieces.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plenmora/records/GradientArea.h"
#include "plenmora/records/GradientAreaOutline.h"

namespace {

CSFloatVectArray Gerade(std::initializer_list<CFloatVect> points) {
    CSFloatVectArray a;
    for (const CFloatVect& p : points) {
        a.Add(CSFloatVect(p, PointKind::Straight));
    }
    return a;
}

std::vector<CFloatVect> Punkte(const CSFloatVectArray& a) {
    std::vector<CFloatVect> out;
    for (int i = 0; i < a.GetSize(); ++i) {
        out.emplace_back(a.GetAt(i).x, a.GetAt(i).y);
    }
    return out;
}

}  // namespace

// The lower half of a 100 x 50 rectangle, cut off by an interlock line at
// y 25: one piece along the contour round its first node, one along the
// line. Segments of the contour: 0 bottom, 1 right, 2 top, 3 left (down).
// The contour piece's ends lie 25 from the nodes beyond them: each adds its
// own point and one a third of the way; the line piece's ends lie on its
// nodes and add nothing but its end, which closes the ring.
TEST(KonturAufbauen, PiecesAddTheNodesTheyPassInTheirDirectionAndPointsNearTheirEnds) {
    const CSFloatVectArray kontur =
        Gerade({CFloatVect(0, 0), CFloatVect(100, 0), CFloatVect(100, 50), CFloatVect(0, 50)});
    const CSFloatVectArray linie = Gerade({CFloatVect(0, 25), CFloatVect(100, 25)});
    struct Fall {
        const char* name;
        bool rueckwaerts;  // the contour piece runs backwards, from the right
        std::vector<CFloatVect> erwartet;
    };
    const Fall faelle[] = {
        {"forwards",
         false,
         {{0, 25}, {0, 16.67f}, {0, 0}, {100, 0}, {100, 16.75f}, {100, 25}}},
        {"backwards: the nodes in reverse",
         true,
         {{100, 25}, {100, 16.67f}, {100, 0}, {0, 0}, {0, 16.75f}, {0, 25}}},
    };
    for (const Fall& fall : faelle) {
        CFarbVerlaufsGebiet area;
        // The line piece first: the contour piece across the first node is
        // chosen as the start.
        auto* quer = new CFarbVerlaufsRandstueck;
        quer->m_nArt = CFarbVerlaufsRandstueck::VerzahnungsStueck;
        quer->m_pVerzahnungen[0] = const_cast<CSFloatVectArray*>(&linie);
        quer->m_nRichtung = fall.rueckwaerts ? 1 : 0;
        quer->m_VerzahnungVon = CSplinePos(fall.rueckwaerts ? 0.0 : 100.0, 0);
        quer->m_VerzahnungBis = CSplinePos(fall.rueckwaerts ? 100.0 : 0.0, 0);
        auto* rand = new CFarbVerlaufsRandstueck;
        rand->m_nArt = CFarbVerlaufsRandstueck::KonturStueck;
        rand->m_pKonturen[0] = const_cast<CSFloatVectArray*>(&kontur);
        rand->m_nRichtung = fall.rueckwaerts ? 0 : 1;
        rand->m_KonturVon = fall.rueckwaerts ? CSplinePos(25.0, 1) : CSplinePos(25.0, 3);
        rand->m_KonturBis = fall.rueckwaerts ? CSplinePos(25.0, 3) : CSplinePos(25.0, 1);
        area.m_Randstuecke.AddTail(quer);
        area.m_Randstuecke.AddTail(rand);
        EXPECT_EQ(area.AnfangsStueck(), area.m_Randstuecke.GetTailPosition()) << fall.name;
        area.KonturAufbauen();
        EXPECT_EQ(area.m_bUmrissGebaut, 1) << fall.name;
        const std::vector<CFloatVect> punkte = Punkte(area.m_Umriss);
        std::string text;
        for (const CFloatVect& p : punkte) {
            text += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
        }
        ASSERT_EQ(punkte.size(), fall.erwartet.size()) << fall.name << ": " << text;
        for (size_t i = 0; i < punkte.size(); ++i) {
            EXPECT_LE((punkte[i] - fall.erwartet[i]).GetLength(), 0.1)
                << fall.name << " " << i << ": " << punkte[i].x << " " << punkte[i].y;
        }
        // Each piece knows where it lies on the outline; the ring closes.
        EXPECT_EQ(rand->m_UmrissVon.segment, 0) << fall.name;
        EXPECT_EQ(rand->m_UmrissBis.segment, 5) << fall.name;
        EXPECT_EQ(quer->m_UmrissVon.segment, 5) << fall.name;
        EXPECT_EQ(quer->m_UmrissBis.segment, 0) << fall.name;
        EXPECT_EQ(area.m_UmrissSpline.GetSegmentCount(), punkte.size()) << fall.name;
    }
}

TEST(AnfangsStueck, ThePieceAcrossTheFirstNodeElseTheOneAfterAnInterlockPieceElseTheHead) {
    struct Fall {
        const char* name;
        int32_t art[3];
        uint8_t flag[3];
        bool naht[3];  // the contour piece runs across the first node
        int erwartet;
    };
    const Fall faelle[] = {
        {"across the first node", {0, 0, 1}, {0, 0, 0}, {false, true, false}, 1},
        {"across with the flag: only when nothing else", {0, 1, 0}, {0, 0, 1}, {false, false, true},
         2},
        {"across without the flag wins over one with it", {0, 0, 0}, {1, 0, 0}, {true, true, false},
         1},
        {"after an interlock piece", {1, 0, 0}, {0, 0, 0}, {false, false, false}, 1},
        {"after the last piece, an interlock piece, round the ring", {0, 0, 1}, {0, 0, 0},
         {false, false, false}, 0},
        {"a flagged piece after an interlock piece does not count", {1, 0, 0}, {0, 1, 0},
         {false, false, false}, 0},
    };
    for (const Fall& fall : faelle) {
        CFarbVerlaufsGebiet area;
        std::vector<POSITION> plaetze;
        for (int i = 0; i < 3; ++i) {
            auto* p = new CFarbVerlaufsRandstueck;
            p->m_nArt = fall.art[i];
            p->m_bZweiteListe[0] = fall.flag[i];
            p->m_nRichtung = 1;
            p->m_KonturVon = CSplinePos(fall.naht[i] ? 10.0 : 2.0, fall.naht[i] ? 3 : 0);
            p->m_KonturBis = CSplinePos(5.0, fall.naht[i] ? 1 : 2);
            plaetze.push_back(area.m_Randstuecke.AddTail(p));
        }
        EXPECT_EQ(area.AnfangsStueck(), plaetze[size_t(fall.erwartet)]) << fall.name;
    }
}

// The lower half of a round contour (eight curved nodes, radius 100) closed
// by a straight interlock chord. The chord bends the outline's spline near
// the contour piece's ends (7.6 off the contour without refinement): points
// of the pieces' own curves go in there, and the places of the pieces on the
// outline still name their end points.
TEST(KonturAufbauen, TheOutlineIsRefinedWhereItStraysFromAPiecesCurve) {
    const CFloatVect mitte(150, 150);
    CSFloatVectArray kontur;
    for (int i = 0; i < 8; ++i) {
        const double w = i * 3.14159265358979 / 4.0;
        kontur.Add(CSFloatVect(mitte + CFloatVect(100 * std::cos(w), 100 * std::sin(w)),
                               PointKind::Curved | PointKind::Closed));
    }
    const CSFloatVectArray linie = Gerade({CFloatVect(50, 150), CFloatVect(250, 150)});
    CFarbVerlaufsGebiet area;
    auto* rand = new CFarbVerlaufsRandstueck;
    rand->m_nArt = CFarbVerlaufsRandstueck::KonturStueck;
    rand->m_pKonturen[0] = &kontur;
    rand->m_nRichtung = 1;
    rand->m_KonturVon = CSplinePos(0.0, 4);
    rand->m_KonturBis = CSplinePos(0.0, 0);
    auto* quer = new CFarbVerlaufsRandstueck;
    quer->m_nArt = CFarbVerlaufsRandstueck::VerzahnungsStueck;
    quer->m_pVerzahnungen[0] = const_cast<CSFloatVectArray*>(&linie);
    quer->m_nRichtung = 0;
    quer->m_VerzahnungVon = CSplinePos(200.0, 0);
    quer->m_VerzahnungBis = CSplinePos(0.0, 0);
    area.m_Randstuecke.AddTail(rand);
    area.m_Randstuecke.AddTail(quer);
    area.KonturAufbauen();
    ASSERT_EQ(area.m_bUmrissGebaut, 1);
    CSpline kreis;
    ASSERT_EQ(kreis.Create(kontur, CSpline::OptionClosed, -1, -1), 1);
    // Five contour nodes and the chord's two points near its start end
    // without refinement; every point on one of the two curves.
    EXPECT_GT(area.m_Umriss.GetSize(), 7);
    for (int i = 0; i < area.m_Umriss.GetSize(); ++i) {
        const CFloatVect p(area.m_Umriss.GetAt(i).x, area.m_Umriss.GetAt(i).y);
        double t = 0.0;
        int16_t seg = -1;
        EXPECT_TRUE(kreis.GetNearestPos(p, &t, &seg) < 0.01 || std::abs(p.y - 150.0) < 0.01) << i;
    }
    const CSpline& umriss = area.m_UmrissSpline;
    const int n = umriss.GetSegmentCount();
    const int von = rand->m_UmrissVon.segment;
    const int bis = rand->m_UmrissBis.segment;
    double schlimmste = 0.0;
    for (int s = von; s != bis; s = (s + 1) % n) {
        for (double f : {0.25, 0.5, 0.75}) {
            const CFloatVect p = umriss.GetPoint(f * umriss.GetSegmentLength(s), s);
            double t = 0.0;
            int16_t seg = -1;
            schlimmste = std::max(schlimmste, kreis.GetNearestPos(p, &t, &seg));
        }
    }
    EXPECT_LT(schlimmste, 4.0);
    const CSFloatVect a = area.m_Umriss.GetAt(von);
    const CSFloatVect b = area.m_Umriss.GetAt(bis);
    EXPECT_LE((CFloatVect(a.x, a.y) - CFloatVect(50, 150)).GetLength(), 1e-3);
    EXPECT_LE((CFloatVect(b.x, b.y) - CFloatVect(250, 150)).GetLength(), 1e-3);
    EXPECT_EQ(quer->m_UmrissVon.segment, bis);
    EXPECT_EQ(quer->m_UmrissBis.segment, von);
}

// Two pieces along the bottom of a 100 x 50 rectangle that meet at x 60;
// their place on the outline is then put inside the outline's segment from
// (40.2, 0) to (60, 0) and their own meeting point moved, as a stray end
// would be: an end more than 1.0 from its contour point and 5.0 inside the
// segment moves to the outline position nearest that point, and the next
// piece's start with it when that piece goes on from the same place.
TEST(VerankereEnden, AStrayEndMovesToTheOutlinePositionNearestItsContourEnd) {
    const CSFloatVectArray kontur =
        Gerade({CFloatVect(0, 0), CFloatVect(100, 0), CFloatVect(100, 50), CFloatVect(0, 50)});
    const CSFloatVectArray linie = Gerade({CFloatVect(0, 25), CFloatVect(100, 25)});
    struct Fall {
        const char* name;
        double umrissT;     // the ends' place inside segment 3 (length 19.8)
        double konturX;     // the first piece's end on the contour
        double naechsterX;  // where the second piece starts on the contour
        double endeT;       // the first piece's end afterwards
        double anfangT;     // the second piece's start afterwards
    };
    const Fall faelle[] = {
        {"moved with the next piece", 10.0, 55.0, 55.0, 14.8, 14.8},
        {"next piece starts elsewhere", 10.0, 55.0, 57.0, 14.8, 10.0},
        {"within 1.0", 10.0, 50.5, 50.5, 10.0, 10.0},
        {"near a node", 3.0, 55.0, 55.0, 3.0, 3.0},
    };
    for (const Fall& fall : faelle) {
        CFarbVerlaufsGebiet area;
        auto stueck = [&](CSplinePos von, CSplinePos bis) {
            auto* p = new CFarbVerlaufsRandstueck;
            p->m_nArt = CFarbVerlaufsRandstueck::KonturStueck;
            p->m_pKonturen[0] = const_cast<CSFloatVectArray*>(&kontur);
            p->m_nRichtung = 1;
            p->m_KonturVon = von;
            p->m_KonturBis = bis;
            area.m_Randstuecke.AddTail(p);
            return p;
        };
        CFarbVerlaufsRandstueck* a = stueck(CSplinePos(25.0, 3), CSplinePos(60.0, 0));
        CFarbVerlaufsRandstueck* b = stueck(CSplinePos(60.0, 0), CSplinePos(25.0, 1));
        auto* quer = new CFarbVerlaufsRandstueck;
        quer->m_nArt = CFarbVerlaufsRandstueck::VerzahnungsStueck;
        quer->m_pVerzahnungen[0] = const_cast<CSFloatVectArray*>(&linie);
        quer->m_nRichtung = 0;
        quer->m_VerzahnungVon = CSplinePos(100.0, 0);
        quer->m_VerzahnungBis = CSplinePos(0.0, 0);
        area.m_Randstuecke.AddTail(quer);
        area.KonturAufbauen();
        ASSERT_EQ(area.m_bUmrissGebaut, 1) << fall.name;
        ASSERT_EQ(a->m_UmrissBis.segment, 4) << fall.name;  // the node (60, 0)
        ASSERT_NEAR(area.m_UmrissSpline.GetPoint(0.0, 3).x, 40.2, 0.1) << fall.name;
        a->m_UmrissBis = b->m_UmrissVon = CSplinePos(fall.umrissT, 3);
        a->m_KonturBis = CSplinePos(fall.konturX, 0);
        b->m_KonturVon = CSplinePos(fall.naechsterX, 0);
        VerankereEnden(area.m_Randstuecke, area.m_UmrissSpline);
        EXPECT_EQ(a->m_UmrissBis.segment, 3) << fall.name;
        EXPECT_NEAR(a->m_UmrissBis.t, fall.endeT, 0.1) << fall.name;
        EXPECT_EQ(b->m_UmrissVon.segment, 3) << fall.name;
        EXPECT_NEAR(b->m_UmrissVon.t, fall.anfangT, 0.1) << fall.name;
    }
}
