#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

// A record told apart by its start position.
CRasterZeile Row(double tag) {
    CRasterZeile row;
    row.m_dStartPos = tag;
    row.m_Line = CFloatLine(CFloatVect(tag, 0), CFloatVect(tag, 10));
    return row;
}

void ExpectVect(const CFloatVect& actual, double x, double y) {
    EXPECT_NEAR(actual.x, x, 1e-4);
    EXPECT_NEAR(actual.y, y, 1e-4);
}

}  // namespace

TEST(RowRing, TenSlotsHoldNineRecords) {
    CRasterZeilenRing ring(10);
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(ring.Push(Row(i))) << i;
    }
    EXPECT_FALSE(ring.Push(Row(99))) << "the 10th push";
    EXPECT_EQ(ring.GetCount(), 9);
    CRasterZeile out;
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(ring.Pop(out));
        EXPECT_EQ(out.m_dStartPos, i) << "first in, first out";
    }
    EXPECT_EQ(ring.At(9)->m_dStartPos, 0.0) << "the refused record was not stored";
    out = Row(42);
    EXPECT_FALSE(ring.Pop(out));
    EXPECT_EQ(out.m_dStartPos, 42.0) << "a failed pop leaves the output alone";
    EXPECT_EQ(ring.GetTaken(), 9);
}

TEST(RowRing, WrapsAroundInFifoOrderAgainstAQueue) {
    CRasterZeilenRing ring(4);
    std::deque<double> oracle;
    double next = 0;
    double lastPopped = -1;
    // Two pushes and one pop per round until full, then drain, twice over.
    for (int round = 0; round < 40; ++round) {
        const bool draining = (round / 10) % 2 == 1;
        if (!draining) {
            for (int k = 0; k < 2; ++k) {
                const bool pushed = ring.Push(Row(next));
                EXPECT_EQ(pushed, oracle.size() < 3);
                if (pushed) {
                    oracle.push_back(next);
                }
                ++next;
            }
        }
        CRasterZeile out;
        const bool popped = ring.Pop(out);
        ASSERT_EQ(popped, !oracle.empty());
        if (popped) {
            EXPECT_EQ(out.m_dStartPos, oracle.front());
            lastPopped = oracle.front();
            oracle.pop_front();
            EXPECT_EQ(ring.GetZeile(-1)->m_dStartPos, lastPopped);
        }
        ASSERT_EQ(ring.GetCount(), int(oracle.size()));
        for (int i = 0; i < int(oracle.size()); ++i) {
            EXPECT_EQ(ring.GetZeile(i)->m_dStartPos, oracle[size_t(i)]);
        }
    }
    EXPECT_GT(next, 8) << "the write index went round the ring more than once";
}

TEST(RowRing, GetZeileReachesBackToTakenRecords) {
    CRasterZeilenRing ring(10);
    ring.Push(Row(1));
    CRasterZeile out;
    ASSERT_TRUE(ring.Pop(out));
    EXPECT_EQ(ring.GetZeile(-1), ring.At(0)) << "the popped record's slot";
    EXPECT_EQ(ring.GetZeile(0), ring.At(1));
    EXPECT_EQ(ring.GetZeile(9), ring.At(0));
    // Offsets of more than one turn still land inside the ring.
    EXPECT_EQ(ring.GetZeile(-25), ring.At(6));
    EXPECT_EQ(ring.GetZeile(31), ring.At(2));
    EXPECT_EQ(ring.At(10), nullptr);
    EXPECT_EQ(ring.At(-1), nullptr);
}

TEST(RowRing, WithoutSlotsNothingIsStored) {
    for (int slots : {0, -3}) {
        SCOPED_TRACE(slots);
        CRasterZeilenRing ring(slots);
        EXPECT_FALSE(ring.Push(Row(1)));
        CRasterZeile out;
        EXPECT_FALSE(ring.Pop(out));
        EXPECT_EQ(ring.GetZeile(0), nullptr);
        EXPECT_EQ(ring.At(0), nullptr);
        ring.SetLink(5);
        EXPECT_EQ(ring.GetCount(), 0);
    }
    CRasterZeilenRing one(1);
    EXPECT_FALSE(one.Push(Row(1))) << "a single slot holds no record";
}

TEST(RowRing, SetLinkMarksTheOldestRecord) {
    CRasterZeilenRing ring(5);
    ring.SetLink(3);
    EXPECT_EQ(ring.At(0)->m_nLink, 0) << "an empty ring is left alone";
    ring.Push(Row(1));
    ring.Push(Row(2));
    ring.SetLink(2);
    CRasterZeile out;
    ring.Pop(out);
    EXPECT_EQ(out.m_nLink, 2);
    ring.Pop(out);
    EXPECT_EQ(out.m_nLink, 0);
}

TEST(RowRecord, FreshRecord) {
    const CRasterZeile row;
    EXPECT_EQ(row.m_pCurve, nullptr);
    EXPECT_EQ(row.m_pRow, nullptr);
    EXPECT_EQ(row.m_StartCurvePos.segment, -1);
    EXPECT_EQ(row.m_EndCurvePos.tag, -1);
    EXPECT_EQ(row.m_nFlags, 0u);
    EXPECT_EQ(row.m_nLink, 0);
}

TEST(RowRecord, StraightRowPointsAndDirections) {
    CRasterZeile row;
    row.m_Line = CFloatLine(CFloatVect(1.25f, -3.5f), CFloatVect(4.25f, 0.5f));
    row.m_dStartPos = 7;  // positions do not move the points of a straight row
    EXPECT_EQ(row.GetStartPoint(), CFloatVect(1.25f, -3.5f));
    EXPECT_EQ(row.GetEndPoint(), CFloatVect(4.25f, 0.5f));
    ExpectVect(row.GetStartDirection(), 0.6, 0.8);
    ExpectVect(row.GetEndDirection(), 0.6, 0.8);

    CRasterZeile point;
    point.m_Line = CFloatLine(CFloatVect(2, 2), CFloatVect(2, 2));
    const CFloatVect d = point.GetStartDirection();
    EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.y));
    EXPECT_EQ(d, CFloatVect(0, 0)) << "a row of no length has no direction";
}

TEST(RowRecord, CurvedRowFollowsItsCurveInEitherDirection) {
    // An L: along x to (100, 0), then up to (100, 100).
    CSFloatVectArray points;
    points.Add(CSFloatVect(0, 0, PointKind::Straight));
    points.Add(CSFloatVect(100, 0, PointKind::Straight));
    points.Add(CSFloatVect(100, 100, PointKind::Straight));
    CSpline curve;
    ASSERT_EQ(curve.Create(points, CSpline::OptionPolyline, -1, -1), 1);

    CRasterZeile row;
    row.m_pCurve = &curve;
    row.m_Line = CFloatLine(CFloatVect(-7, -7), CFloatVect(-7, -7));  // not used on a curved row
    row.m_dStartPos = 50;
    row.m_dEndPos = 150;
    ExpectVect(row.GetStartPoint(), 50, 0);
    ExpectVect(row.GetEndPoint(), 100, 50);
    ExpectVect(row.GetStartDirection(), 1, 0);
    ExpectVect(row.GetEndDirection(), 0, 1);

    // Run against the curve: the directions turn round.
    row.m_dStartPos = 150;
    row.m_dEndPos = 50;
    ExpectVect(row.GetStartPoint(), 100, 50);
    ExpectVect(row.GetStartDirection(), 0, -1);
    ExpectVect(row.GetEndDirection(), -1, 0);
}

TEST(RowRecord, DeleteAllRowsEmptiesTheList) {
    CRasterZeilenList list;
    for (int i = 0; i < 3; ++i) {
        list.AddTail(new CRasterZeile(Row(i)));
    }
    DeleteAllRows(list);  // the leak sanitizer checks the records are gone
    EXPECT_TRUE(list.IsEmpty());
    DeleteAllRows(list);
}
