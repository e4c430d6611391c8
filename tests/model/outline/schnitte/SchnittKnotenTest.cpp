// Contour nodes for cut ends: reuse, insertion, moving a free neighbour aside
// and the references kept valid.

#include <gtest/gtest.h>

#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "model/outline/konturen/KnotenAnPos.h"
#include "model/outline/schnitte/SchnittFuellungen.h"

using namespace outline_test;

namespace {

}  // namespace

TEST(InsertKnotenAnPos, SnapsWithinTheBoxToleranceOtherwiseInserts) {
    struct Fall {
        const char* name;
        CSplinePos pos;
        int excluded;
        int16_t node;
        bool inserted;
        int points;
    } faelle[] = {
        {"node position", {0.0, 1}, -1, 1, false, 5},
        {"1.9 before the next node", {98.1, 0}, -1, 1, false, 5},
        {"2.0 before the next node", {98.0, 0}, -1, 1, true, 6},
        {"1.9 after the start node", {1.9, 1}, -1, 1, false, 5},
        {"excluded next node", {98.1, 0}, 1, 1, true, 6},
        {"excluded start node", {1.9, 1}, 1, 2, true, 6},
    };
    for (const Fall& f : faelle) {
        CSFloatVectArray k;
        SetzePunkte(k, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
        const CSpline s = Geschlossen(k);
        CSplinePos pos = f.pos;
        bool inserted = false;
        EXPECT_EQ(InsertKnotenAnPos(pos, k, s, inserted, f.excluded), f.node) << f.name;
        EXPECT_EQ(inserted, f.inserted) << f.name;
        EXPECT_EQ(k.GetSize(), f.points) << f.name;
        if (inserted) {
            // No cut runs along these edges, so the new node carries the inserted mark and no
            // other.
            EXPECT_EQ(k.GetAt(f.node).kind & SchnittMarke::Alle, SchnittMarke::Eingefuegt) << f.name;
        }
    }
}

TEST(InsertKnotenAnPos, NodeInACutEdgeSplitsItAndACurveNodeOnAStraightSegmentStraightens) {
    CSFloatVectArray k;
    SetzePunkte(k, {{0, 0, S}, {100, 0, E}, {100, 100}, {0, 100}, {0, 0}});
    // The spline must be built while the edge is still straight. Node 0 is turned into a curve
    // node only afterwards, so contour and spline disagree and the insertion has to go by the
    // spline.
    const CSpline s = Geschlossen(k);
    k.ElementAt(0).kind = uint16_t((k.GetAt(0).kind & ~PointKind::Straight) | PointKind::Curved);
    // Node 4 is the closing copy of node 0, so both need the same kind.
    k.ElementAt(4).kind = k.GetAt(0).kind;
    CSplinePos pos(50.0, 0);
    bool inserted = false;
    ASSERT_EQ(InsertKnotenAnPos(pos, k, s, inserted, -1), 1);
    // The new node lies inside the cut from node 0 to node 1, so besides being inserted it is
    // marked as part of a cut edge.
    EXPECT_EQ(k.GetAt(1).kind & SchnittMarke::Alle, SchnittMarke::Eingefuegt | SchnittMarke::Kante);
    EXPECT_EQ(k.GetAt(0).kind & PointKind::SegmentBits, PointKind::Straight);
    EXPECT_EQ(CFloatVect(k.GetAt(1)), CFloatVect(50, 0));
}

// Node 2 is the one smooth point between the corners 1 and 3. Without it nothing in the contour
// would record the bulge out to (150, 50).
TEST(IsFormKnoten, OnlyTheSingleInnerNodeOfACurvedRun) {
    CSFloatVectArray k;
    const uint16_t kurve = PointKind::Curved;
    k.Add(CSFloatVect(0, 0, PointKind::Straight | PointKind::Corner));
    k.Add(CSFloatVect(100, 0, kurve | PointKind::Corner));
    k.Add(CSFloatVect(150, 50, kurve));
    k.Add(CSFloatVect(100, 100, PointKind::Straight | PointKind::Corner));
    k.Add(CSFloatVect(0, 100, PointKind::Straight | PointKind::Corner));
    k.Add(CSFloatVect(0, 0, PointKind::Straight | PointKind::Corner));
    EXPECT_TRUE(IsFormKnoten(k, 2));
    // Corners at both ends of the curve, plain corners, the closing point, and 9, which lies past
    // the six points and must give false.
    for (int node : {0, 1, 3, 4, 5, 9}) {
        EXPECT_FALSE(IsFormKnoten(k, node)) << node;
    }
}

class SetzeSchnittKnotenTest : public ::testing::Test {
protected:
    COutlineObject fill;
    // Bound to the fill's own outer contour, so it must be declared after fill. Tests set the
    // points through k and see there what the call changed.
    CSFloatVectArray& k = fill.GetAussenkurve();
};

TEST_F(SetzeSchnittKnotenTest, NodePositionIsKept) {
    SetzePunkte(k, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    CSpline s = Geschlossen(k);
    CSplinePos pos(0.0, 2);
    EXPECT_EQ(fill.SetzeSchnittKnoten(pos, &k, s, -1, nullptr, nullptr, nullptr, nullptr, false, false), 2);
    EXPECT_EQ(k.GetSize(), 5);
}

TEST_F(SetzeSchnittKnotenTest, CornerNeighbourWhoseAngleTheCutEntersIsReused) {
    SetzePunkte(k, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    CSpline s = Geschlossen(k);
    CSplinePos pos(99.0, 0);
    // Seen from the corner (100, 0), this target lies midway between the edges to (0, 0) and (100,
    // 100), so a cut from the corner runs into the area and no new node is needed 1 unit beside
    // it.
    const CFloatVect innen(50, 50);
    EXPECT_EQ(fill.SetzeSchnittKnoten(pos, &k, s, -1, &innen, nullptr, nullptr, nullptr, false, false), 1);
    EXPECT_EQ(k.GetSize(), 5);
}

TEST_F(SetzeSchnittKnotenTest, FreeSmoothNeighbourMovesAsideAndTheEndIsMarkedInserted) {
    SetzePunkte(k, {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    // Without the corner bit the node at (50, 0) is smooth and may be shifted along its straight
    // line.
    k.ElementAt(1).kind = PointKind::Straight;
    CSpline s = Geschlossen(k);
    CSPArray halten;
    halten.Add(CSplinePos(25.0, 1));  // (75, 0)
    halten.Add(CSplinePos(50.0, 2));  // (100, 50)
    CPunktPosArray knoten;
    knoten.Add(CPunktPos(&k, 2));
    // The cut end at (49, 0) is 1 away from the smooth node. The end takes index 1; the old node
    // moves to (52.5, 0), 3.5 from the end, and becomes node 2.
    CSplinePos pos(49.0, 0);
    const CFloatVect ziel(49, 100);
    const int16_t n = fill.SetzeSchnittKnoten(pos, &k, s, -1, &ziel, &knoten, &halten, nullptr, false, false);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(CFloatVect(k.GetAt(1)), CFloatVect(49, 0));
    EXPECT_EQ(k.GetAt(1).kind & SchnittMarke::Eingefuegt, SchnittMarke::Eingefuegt);
    EXPECT_EQ(CFloatVect(k.GetAt(2)), CFloatVect(52.5, 0));
    // The moved node belonged to the contour before the cut, so it must not count as inserted.
    EXPECT_EQ(k.GetAt(2).kind & SchnittMarke::Alle, 0);
    EXPECT_EQ(k.GetSize(), 7);
    // Every reference still names its point.
    EXPECT_EQ(CFloatVect(k.GetAt(knoten.GetAt(0).GetIndex())), CFloatVect(100, 0));
    // The positions are now relative to the new nodes and need a spline of the changed contour:
    // (75, 0) was 25 along segment 1 and is 22.5 along segment 2.
    const CSpline neu = Geschlossen(k);
    EXPECT_TRUE(neu.GetPointAtPos(halten.GetAt(0)).IsNear(CFloatVect(75, 0), 1e-3));
    EXPECT_TRUE(neu.GetPointAtPos(halten.GetAt(1)).IsNear(CFloatVect(100, 50), 1e-3));
}

TEST_F(SetzeSchnittKnotenTest, NeighbourThatCannotMoveIsDroppedAndTheEndNotMarked) {
    // Moving (50, 0) to 52.5 as above would put it only 0.5 from the corner at 53, so there is no
    // room for it.
    SetzePunkte(k, {{0, 0}, {50, 0}, {53, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    k.ElementAt(1).kind = PointKind::Straight;
    CSpline s = Geschlossen(k);
    CSplinePos pos(49.0, 0);
    const int16_t n = fill.SetzeSchnittKnoten(pos, &k, s, -1, nullptr, nullptr, nullptr, nullptr, false, false);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(k.GetSize(), 7);
    EXPECT_EQ(CFloatVect(k.GetAt(1)), CFloatVect(49, 0));
    // The end takes the place of the dropped node and the point count stays 7. The inserted mark
    // would wrongly call it an extra node.
    EXPECT_EQ(k.GetAt(1).kind & SchnittMarke::Eingefuegt, 0);
    EXPECT_EQ(CFloatVect(k.GetAt(2)), CFloatVect(53, 0));
}

// Node 0 and the closing point are the same place and have to move together, here from (0, 50) to
// (0, 47.5), away from the end at (0, 51).
TEST_F(SetzeSchnittKnotenTest, MovingNodeZeroKeepsTheContourClosed) {
    SetzePunkte(k, {{0, 50}, {0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 50}});
    k.ElementAt(0).kind = PointKind::Straight;
    k.ElementAt(5).kind = PointKind::Straight;
    CSpline s = Geschlossen(k);
    CSPArray halten;
    halten.Add(CSplinePos(10.0, 0));  // (0, 40)
    CSplinePos pos(49.0, 4);          // (0, 51)
    const int16_t n = fill.SetzeSchnittKnoten(pos, &k, s, -1, nullptr, nullptr, &halten, nullptr, false, false);
    ASSERT_TRUE(k.IsFirstEqualLast());
    EXPECT_EQ(CFloatVect(k.GetAt(n)), CFloatVect(0, 51));
    EXPECT_EQ(CFloatVect(k.GetAt(0)), CFloatVect(0, 47.5));
    EXPECT_EQ(k.GetSize(), 7);
    const CSpline neu = Geschlossen(k);
    // The kept point was 10 along segment 0; as that segment now starts at 47.5, it must be 7.5
    // along to stay at (0, 40).
    EXPECT_TRUE(neu.GetPointAtPos(halten.GetAt(0)).IsNear(CFloatVect(0, 40), 1e-3));
}
