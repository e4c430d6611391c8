// The records that follow the contours while nodes come and go, the change
// log of a cut point and the crossing test of a cut.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "VaskortFiguren.h"
#include "vaskort/konturen/Kontur.h"
#include "vaskort/konturen/KonturVerbindung.h"
#include "vaskort/loecher/KonturAenderung.h"

using namespace vaskort_test;

namespace {

constexpr double kToleranz = 1.0;

std::unique_ptr<CKontur> Bauen(const CSFloatVectArray& punkte, int art, CObList* alle = nullptr) {
    auto k = std::make_unique<CKontur>(punkte, art, kToleranz, true, true, 0.0, alle, int16_t(0));
    // The contour enters the list only after its constructor has run, so it cannot find itself
    // there while being built. The list holds a bare pointer and the unique_ptr remains the owner,
    // so the contour must outlive every use of the list.
    if (alle != nullptr) {
        alle->AddTail(k.get());
    }
    return k;
}

// Gives a test a curve of its own, so that the states before and after a change can be held side
// by side.
CSpline Polygon(const CSFloatVectArray& punkte) {
    CSpline s;
    s.Create(punkte, 0, -1, -1);
    return s;
}

}  // namespace

TEST(KonturVerbindung, ValidOnTheLastSegmentOnly) {
    const auto figur = Bauen(RechteckRechts(0, 0, 100, 100), CKontur::AussenKontur);
    const auto loch = Bauen(RechteckLinks(40, 40, 20, 20), CKontur::Loch);
    CKonturVerbindung v;
    EXPECT_FALSE(v.IstGueltig());
    v.m_Kontur1 = figur.get();
    v.m_Kontur2 = loch.get();
    // A rectangle has five points but four segments, 0 to 3. Segment 3 is therefore the last valid
    // one, while 4 is only the index of the closing point.
    v.m_Pos1 = CSplinePos(1.0, 3);
    v.m_Pos2 = CSplinePos(1.0, 3);
    EXPECT_TRUE(v.IstGueltig());
    v.m_Pos2 = CSplinePos(1.0, 4);
    EXPECT_FALSE(v.IstGueltig());
}

TEST(KonturVerbindung, PositionsFollowAnInsertedNode) {
    struct Case {
        const char* name;
        CSplinePos pos;
        CSplinePos erwartet;
    };
    // Segment 2 is cut at distance 10. What lay at 30 is now 30 - 10 = 20 along the new segment 3,
    // and later segments move up by one. The split itself stays at the end of segment 2, so it is
    // not moved to (0, 3).
    const CSplinePos split(10.0, 2);
    const Case cases[] = {
        {"behind the split in its segment", {30.0, 2}, {20.0, 3}},
        {"exactly at the split", {10.0, 2}, {10.0, 2}},
        {"before the split", {5.0, 2}, {5.0, 2}},
        {"later segment", {5.0, 4}, {5.0, 5}},
        {"no segment", {5.0, -1}, {5.0, -1}},
    };
    for (const Case& c : cases) {
        CSplinePos p = c.pos;
        PositionNachEinfuegenAnpassen(p, split);
        EXPECT_EQ(p.segment, c.erwartet.segment) << c.name;
        EXPECT_DOUBLE_EQ(p.t, c.erwartet.t) << c.name;
    }
}

TEST(KonturVerbindung, PositionsFollowADeletedNode) {
    // Nodes (0,0) (0,100) (100,100) (100,0) (0,0); node 2 deleted merges
    // segments 1 and 2 (200 long) into one 141.42 long.
    CSFloatVectArray punkte = RechteckRechts(0, 0, 100, 100);
    const CSpline alt = Polygon(punkte);
    punkte.RemoveAt(2);
    const CSpline neu = Polygon(punkte);
    // The ratio of new to old length, 141.42 / 200 = 0.707. Both curves are needed because
    // distances shrink along with the merged segment.
    const double f = neu.GetSegmentLength(1) / 200.0;
    struct Case {
        const char* name;
        CSplinePos pos;
        bool erhalten;
        CSplinePos erwartet;
    };
    const Case cases[] = {
        {"in segment a - 1 keeps its share", {50.0, 1}, true, {50.0 * f, 1}},
        {"in segment a measured from the end",
         {40.0, 2},
         true,
         {neu.GetSegmentLength(1) - 60.0 * f, 1}},
        {"later segment moves down", {10.0, 3}, true, {10.0, 2}},
        {"earlier segment stays", {10.0, 0}, true, {10.0, 0}},
    };
    // Worked through: 50 along segment 1 becomes 50 * 0.707 = 35.36. In segment 2, 40 leaves 60 to
    // the end, which shrinks to 42.43, so the new distance is 141.42 - 42.43 = 98.99.
    for (const Case& c : cases) {
        CSplinePos p = c.pos;
        EXPECT_EQ(PositionNachLoeschenAnpassen(p, 2, 1, alt, neu), c.erhalten) << c.name;
        EXPECT_EQ(p.segment, c.erwartet.segment) << c.name;
        EXPECT_NEAR(p.t, c.erwartet.t, 1e-9) << c.name;
    }

    // Deleting node 0 loses every position of segment 0.
    CSFloatVectArray ohneStart = RechteckRechts(0, 0, 100, 100);
    const CSpline vorher = Polygon(ohneStart);
    ohneStart.RemoveAt(0);
    const CSpline nachher = Polygon(ohneStart);
    CSplinePos verloren(30.0, 0);
    // With node 0 gone, segment 0 has no predecessor to merge with. The call reports the loss and
    // resets the position to (0, 0) instead of keeping the old distance.
    EXPECT_FALSE(PositionNachLoeschenAnpassen(verloren, 0, 1, vorher, nachher));
    EXPECT_EQ(verloren.segment, 0);
    EXPECT_EQ(verloren.t, 0.0);
    CMerkPunkt m(MerkPunktArt::EckeMinus, 0, 0.0);
    EXPECT_FALSE(MerkPunktNachLoeschenAnpassen(m, 0, 1, vorher, nachher));
    // A lost remembered point is switched to the kind Keine, so that it no longer refers to a
    // node.
    EXPECT_EQ(m.m_Art, MerkPunktArt::Keine);
}

TEST(KonturVerbindung, RotationToNodeThreeOfTen) {
    CSFloatVectArray punkte;
    // A zigzag, so that each node is a real bend; the copy of the first point added afterwards
    // closes it to ten segments.
    for (int i = 0; i < 10; ++i) {
        punkte.Add(CSFloatVect(CFloatVect(i * 10.0, (i % 2) * 10.0), PointKind::Straight));
    }
    punkte.Add(punkte.GetAt(0));
    const CSpline kurve = Polygon(punkte);
    ASSERT_EQ(kurve.GetSegmentCount(), 10);
    CSplinePos a(1.0, 2);
    CSplinePos b(1.0, 3);
    // Segment numbers shift down by 3 modulo 10: 2 goes to 2 - 3 + 10 = 9 and 3 goes to 0. The
    // distance in the segment is untouched.
    PositionNachRotationAnpassen(a, 3, kurve);
    PositionNachRotationAnpassen(b, 3, kurve);
    EXPECT_EQ(a.segment, 9);
    EXPECT_EQ(b.segment, 0);
    EXPECT_EQ(a.t, 1.0);
}

// A cut from near the start of the figure's curve towards a contour below it
// leaves through the figure's last segment: within 10 of the start along the
// curve (across the seam) that is the cut's own end, farther away a crossing.
TEST(KonturVerbindung, CrossingIgnoresHitsAtEitherEndAcrossTheSeam) {
    // Declared before the contours, so it is destroyed after them; they were given its address
    // when they were built.
    CObList alle;
    const auto figur = Bauen(RechteckRechts(0, 0, 1000, 1000), CKontur::AussenKontur, &alle);
    const auto unten = Bauen(RechteckRechts(400, -600, 100, 100), CKontur::Figur, &alle);
    ASSERT_EQ(figur->Punkte().GetAt(0).x, 0.0f);
    // unten's node (400, -500) is its first point.
    ASSERT_EQ(unten->Punkte().GetAt(1).y, -500.0f);
    // From (0, 5) to (400, -500) the cut passes the lower side at x = 3.96. Along the curve that
    // is 5 + 3.96 = 8.96 from the cut's end, below 10, so it does not count.
    EXPECT_FALSE(figur->SchnittKreuztKontur(0, 5.0, unten.get(), 1, 0.0));
    // From (0, 20) the lower side is hit at x = 15.38, which is 35.38 along the curve and
    // therefore a crossing.
    EXPECT_TRUE(figur->SchnittKreuztKontur(0, 20.0, unten.get(), 1, 0.0));
}

// The cut point's change log: which node changes and in what order.
TEST(Schnittpunkt, ChangeLogByNeighbourhood) {
    using A = CKonturAenderung;
    const uint16_t g = PointKind::Straight;
    struct Case {
        const char* name;
        CSFloatVectArray punkte;
        CSplinePos pos;
        int16_t erwarteterKnoten;
        std::vector<int16_t> log;
        bool eingefuegtBit;
        int zusaetzlichePunkte;
        bool ohneEckenwahl;
    };
    // A rectangle whose left side has a plain node at (0, 50).
    auto mitKnoten = [](uint16_t art, float y2) {
        CSFloatVectArray p =
            Punkte({{0, 0}, {0, 50}, {0, y2}, {0, 100}, {100, 100}, {100, 0}, {0, 0}});
        p.ElementAt(1).kind = art;
        return p;
    };
    // The cut at 49.5 lies 0.5 from the node at 50. The plain node is replaced by one farther on
    // before it is deleted, so the contour gains one point: +1 - 1 + 1. With the next node at 51.5
    // there is no space for that replacement, and deletion plus insertion leave the count
    // unchanged.
    const Case cases[] = {
        {"t 0 is a node already", RechteckRechts(0, 0, 100, 100), {0.0, 2}, 2, {}, false, 0, false},
        {"a corner facing the other end is reused",
         RechteckRechts(0, 0, 100, 100),
         {99.5, 0},
         1,
         {},
         false,
         0,
         false},
        {"a plain node is moved aside",
         mitKnoten(g, 75),
         {49.5, 0},
         1,
         {A::Einfuegung, A::Loeschung, A::Einfuegung},
         true,
         1,
         false},
        {"a marked node stays (no corner choice)",
         mitKnoten(g | PointKind::StartMark, 75),
         {49.5, 0},
         1,
         {A::Einfuegung},
         true,
         1,
         true},
        {"no room for a replacement",
         mitKnoten(g, 51.5f),
         {49.5, 0},
         1,
         {A::Loeschung, A::Einfuegung},
         false,
         0,
         false},
    };
    for (const Case& c : cases) {
        const auto k = Bauen(c.punkte, CKontur::AussenKontur);
        ASSERT_EQ(k->Punkte().GetAt(0).x, 0.0f) << c.name;
        const int vorher = k->Punkte().GetSize();
        // SchnittpunktEinfuegen gets a copy, since the table entry is const and the position is
        // passed on as a variable.
        CSplinePos pos = c.pos;
        CAenderungsProtokoll log;
        const int16_t knoten =
            k->SchnittpunktEinfuegen(pos, CFloatVect(50, 50), log, c.ohneEckenwahl);
        EXPECT_EQ(knoten, c.erwarteterKnoten) << c.name;
        std::vector<int16_t> arten;
        for (POSITION p = log.GetHeadPosition(); p != nullptr;) {
            arten.push_back(log.GetNext(p)->m_Art);
        }
        EXPECT_EQ(arten, c.log) << c.name;
        EXPECT_EQ(k->Punkte().GetSize(), vorher + c.zusaetzlichePunkte) << c.name;
        // With an empty log an existing node was reused, so neither the inserted bit nor the
        // height 49.5 applies to it.
        if (!c.log.empty()) {
            EXPECT_EQ((k->Punkte().GetAt(knoten).kind & VaskortPunkt::Eingefuegt) != 0,
                      c.eingefuegtBit)
                << c.name;
            EXPECT_EQ(k->Punkte().GetAt(knoten).y, 49.5f) << c.name;
        }
        // The start is stored twice, as first and last point, and both copies have to agree after
        // each kind of change.
        EXPECT_EQ(k->Punkte().GetAt(0).x, k->Punkte().GetLast().x) << c.name;
    }
}

// A plain start node near the cut end: the contour first gets a new start.
TEST(Schnittpunkt, PlainStartNodeRotatesBeforeItIsDeleted) {
    using A = CKonturAenderung;
    const auto k = Bauen(Punkte({{0, 50}, {0, 100}, {100, 100}, {100, 0}, {0, 0}, {0, 50}}),
                         CKontur::AussenKontur);
    ASSERT_EQ(k->Punkte().GetAt(0).y, 50.0f);
    // Segment 4 runs from (0, 0) up to the start node (0, 50), so the cut lies 0.5 before the
    // seam.
    CSplinePos pos(49.5, 4);
    CAenderungsProtokoll log;
    const int16_t knoten = k->SchnittpunktEinfuegen(pos, CFloatVect(50, 50), log, false);
    std::vector<int16_t> arten;
    for (POSITION p = log.GetHeadPosition(); p != nullptr;) {
        arten.push_back(log.GetNext(p)->m_Art);
    }
    // The replacement comes first, then the rotation, so that the node to be deleted is no longer
    // the start that is stored at both ends. Only then is it removed and the cut point inserted.
    EXPECT_EQ(arten,
              (std::vector<int16_t>{A::Einfuegung, A::Rotation, A::Loeschung, A::Einfuegung}));
    // The returned index must count from the new start, since the rotation has renumbered the
    // nodes.
    EXPECT_EQ(k->Punkte().GetAt(knoten).y, 49.5f);
    EXPECT_EQ(k->Punkte().GetAt(0).y, k->Punkte().GetLast().y);
}
