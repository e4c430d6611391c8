// Scan rows along stitch-direction lines: blends between two lines, the
// checks of the lines, and the row step read back from a row.

#include <gtest/gtest.h>

#include <cmath>

#include "OutlineFixtures.h"
#include "geometry/Spline.h"
#include "plenmora/scanrows/HashList.h"

using namespace outline_fixtures;

namespace {

// A crossing point is taken on the row; the crossing search accepts the
// contour within its tolerance of 2.0, reached where a row grazes a circle.
constexpr double kKreuzungsGenauigkeit = 0.1;
constexpr double kKreuzungsToleranz = 2.0;

// A loaded, checked fill of record, which the test keeps alive.
struct Fill {
    explicit Fill(Outlinestruct& record) {
        p.LoadOutline(record);
        ok = BereiteKonturenVor(p);
    }
    ~Fill() { rows.DeleteAll(); }

    COutlineParameter p;
    CHashList rows;
    bool ok = false;
};

// What must hold for any set of curved rows: each crosses each curve an even
// number of times, every crossing lies on its row and on its curve, and
// neighbouring rows lie about one step apart.
void PruefeZeilen(COutlineParameter& p, CHashList& rows) {
    const double h = p.GetDichte(0) * COutlineParameter::kZeilenSchrittProDichte;
    CFloatVect previousMiddle;
    bool first = true;
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        CHashZeile* row = rows.GetNext(pos);
        SCOPED_TRACE(testing::Message() << "row " << row->GetNummer());
        const CSpline* curve = row->GetKurve();
        ASSERT_NE(curve, nullptr);
        for (POSITION c = p.m_Kurven.GetHeadPosition(); c != nullptr;) {
            const CCurveElement* contour = p.m_Kurven.GetNext(c);
            int count = 0;
            for (POSITION e = row->m_Elemente.GetHeadPosition(); e != nullptr;) {
                const CHashElement* x = row->m_Elemente.GetNext(e);
                if (x->m_nKurve != int16_t(contour->m_nNr)) {
                    continue;
                }
                ++count;
                const CFloatVect onRow = curve->GetPoint(x->m_fAbstand, -1);
                const CFloatVect onContour = contour->m_pFirstRail->GetPointAtPos(x->GetContourPos());
                EXPECT_LT((onRow - x->m_Punkt).GetLength(), kKreuzungsGenauigkeit) << "on its row";
                EXPECT_LT((onContour - x->m_Punkt).GetLength(), kKreuzungsToleranz) << "on its contour";
            }
            EXPECT_EQ(count % 2, 0) << "contour " << contour->m_nNr;
        }
        const CFloatVect middle = curve->GetPoint(curve->GetLength() * 0.5, -1);
        if (!first) {
            const double gap = (middle - previousMiddle).GetLength();
            EXPECT_GT(gap, 0.5 * h);
            EXPECT_LT(gap, 1.6 * h);
        }
        previousMiddle = middle;
        first = false;
    }
}

void Rechteck1000x500(Outlinestruct& record) {
    SetzeKopf(record);
    SetzeAussenKontur(record, Rechteck(0.0, 0.0, 1000.0, 500.0));
    record.m_EndPunkt = CFloatVect(1000.0, 500.0);
}

}  // namespace

TEST(CurvedRows, TwoParallelLinesGiveBlendedRowsEndingOnTheTrimmedLastLine) {
    Outlinestruct record;
    Rechteck1000x500(record);
    SetzeLagelinien(record, {Lagelinie({CFloatVect(-100, -100), CFloatVect(1100, -100)}),
                             Lagelinie({CFloatVect(-100, 600), CFloatVect(1100, 600)})});
    Fill fill(record);
    ASSERT_TRUE(fill.ok);
    ASSERT_EQ(fill.p.BildeLagelinienZeilen(fill.rows, &fill.p.m_Kurven), 1) << fill.p.GetFehler();

    // The outer lines were trimmed to just reach the area.
    const CSFloatVectArray& firstLine = *record.m_Richtungslinien.GetHead();
    const CSFloatVectArray& lastLine = *record.m_Richtungslinien.GetTail();
    EXPECT_NEAR(firstLine[0].y, 0.0, 3.0);
    EXPECT_NEAR(lastLine[0].y, 500.0, 3.0);

    // Parallel lines: every row is the straight blend between them.
    ASSERT_GT(fill.rows.GetCount(), 150);
    for (POSITION pos = fill.rows.GetHeadPosition(); pos != nullptr;) {
        const CHashZeile* row = fill.rows.GetNext(pos);
        const CSpline& curve = *row->GetKurve();
        const double y = firstLine[0].y * (1.0 - row->GetFraction()) +
                         lastLine[0].y * row->GetFraction();
        EXPECT_NEAR(curve.GetPoint(0.0, -1).y, y, 0.01);
        EXPECT_NEAR(curve.GetPoint(curve.GetLength(), -1).y, y, 0.01);
        int16_t pair = 0;
        int16_t step = 0;
        row->GetLinienIndex(pair, step);
        EXPECT_EQ(pair, 1);
    }
    const CHashZeile* last = fill.rows.GetTail();
    EXPECT_EQ(last->GetFraction(), 1.0f) << "the last row lies on the trimmed last line";
    EXPECT_NEAR(last->GetKurve()->GetPoint(0.0, -1).y, lastLine[0].y, 1e-3);
    EXPECT_EQ(fill.rows.m_nLetzteZeile, last->GetNummer());
    PruefeZeilen(fill.p, fill.rows);
}

TEST(CurvedRows, FanningLinesOverThePlateKeepTheRowInvariants) {
    Outlinestruct record;
    Platte150x100ZweiLagelinien(record);
    Fill fill(record);
    ASSERT_TRUE(fill.ok);
    ASSERT_EQ(fill.p.BildeLagelinienZeilen(fill.rows, &fill.p.m_Kurven), 1) << fill.p.GetFehler();
    EXPECT_GT(fill.rows.GetCount(), 300);
    PruefeZeilen(fill.p, fill.rows);
    // Every contour is crossed by the rows and numbered along it.
    for (POSITION c = fill.p.m_Kurven.GetHeadPosition(); c != nullptr;) {
        const CCurveElement* contour = fill.p.m_Kurven.GetNext(c);
        EXPECT_NE(contour->m_nFirstRow, -1);
        EXPECT_NE(contour->m_nLastRow, -1);
        EXPECT_GT(contour->m_nCrossingCount, 0);
    }
}

TEST(CurvedRows, ARowMeetingAContourOnceFailsWithOddCrossings) {
    // The rows end ever farther inside the area: soon one crosses the outer
    // contour only once.
    Outlinestruct record;
    Rechteck1000x500(record);
    record.m_Loecher.AddTail(Kreis(850.0, 250.0, 60.0));
    SetzeLagelinien(record, {Lagelinie({CFloatVect(-100, 100), CFloatVect(1100, 100)}),
                             Lagelinie({CFloatVect(-100, 400), CFloatVect(500, 400)})});
    Fill fill(record);
    ASSERT_TRUE(fill.ok);
    EXPECT_EQ(fill.p.CalcKurvenZeilen(fill.rows, &fill.p.m_Kurven), 0);
    EXPECT_EQ(fill.p.GetFehler(), -9);
}

TEST(CurvedRows, CrossingLinesFailWithNoRowBetweenThem) {
    Outlinestruct record;
    Rechteck1000x500(record);
    SetzeLagelinien(record, {Lagelinie({CFloatVect(-100, -100), CFloatVect(1100, -100)}),
                             Lagelinie({CFloatVect(-100, 100), CFloatVect(1100, 400)}),
                             Lagelinie({CFloatVect(-100, 400), CFloatVect(1100, 100)}),
                             Lagelinie({CFloatVect(-100, 600), CFloatVect(1100, 600)})});
    Fill fill(record);
    ASSERT_TRUE(fill.ok);
    EXPECT_EQ(fill.p.BildeLagelinienZeilen(fill.rows, &fill.p.m_Kurven), 0);
    EXPECT_EQ(fill.p.GetFehler(), -14);
}

TEST(CurvedRows, TheRowStepBlendsTheDensitiesOfBothLines) {
    Outlinestruct record;
    Rechteck1000x500(record);
    SetzeLagelinien(record, {Lagelinie({CFloatVect(0, 0), CFloatVect(10, 0)}),
                             Lagelinie({CFloatVect(0, 10), CFloatVect(10, 10)})});
    record.m_Stichdichten.SetAt(0, 400);
    record.m_Stichdichten.SetAt(1, 800);
    COutlineParameter p;
    p.LoadOutline(record);
    CHashZeile straight;
    EXPECT_DOUBLE_EQ(p.GetZeilenAbstand(straight), kDichte * 0.005);
    CHashZeile curved;
    curved.SetLinienIndex(1, 3);
    curved.SetLagenAnteil(0.25f);
    EXPECT_DOUBLE_EQ(p.GetZeilenAbstand(curved), (0.75 * 400 + 0.25 * 800) * 0.005);
}

namespace {

// Whether p lies inside the rectangle from the origin to (w, h).
bool ImRechteck(const CFloatVect& p, double w, double h) {
    return p.x > 0.0 && p.x < w && p.y > 0.0 && p.y < h;
}

}  // namespace

TEST(CurvedRows, ARowPassingAContourCornerWithinTheToleranceGetsNoCrossingThere) {
    // Copies of one gently curved line: near the plate's bottom the rows
    // pass its lower corners half a unit away before they enter it.
    Outlinestruct record;
    Platte150x100(record);
    SetzeLagelinien(record, {Lagelinie({CFloatVect(-100.0, -100.0), CFloatVect(750.0, -40.0),
                                        CFloatVect(1600.0, -100.0)})});
    Fill fill(record);
    ASSERT_TRUE(fill.ok);
    ASSERT_EQ(fill.p.BildeLagelinienZeilen(fill.rows, &fill.p.m_Kurven), 1) << fill.p.GetFehler();
    EXPECT_GT(fill.rows.GetCount(), 350);
    PruefeZeilen(fill.p, fill.rows);
    // Along every row the outer contour's crossings alternate entering and
    // leaving the plate.
    const CCurveElement& outer = *fill.p.m_Kurven.GetHead();
    for (POSITION pos = fill.rows.GetHeadPosition(); pos != nullptr;) {
        const CHashZeile* row = fill.rows.GetNext(pos);
        SCOPED_TRACE(testing::Message() << "row " << row->GetNummer());
        const CSpline& curve = *row->GetKurve();
        double previous = 0.0;
        bool inside = false;
        for (POSITION e = row->m_Elemente.GetHeadPosition(); e != nullptr;) {
            const CHashElement* x = row->m_Elemente.GetNext(e);
            if (x->m_nKurve != int16_t(outer.m_nNr)) {
                continue;
            }
            // A third of the way: one row's apex touches the top side halfway.
            const CFloatVect before =
                curve.GetPoint((2.0 * previous + x->m_fAbstand) / 3.0, -1);
            EXPECT_EQ(ImRechteck(before, 1500.0, 1000.0), inside)
                << "before the crossing at " << double(x->m_Punkt.x) << ", " << double(x->m_Punkt.y);
            inside = !inside;
            previous = x->m_fAbstand;
        }
        EXPECT_FALSE(inside);
    }
}
