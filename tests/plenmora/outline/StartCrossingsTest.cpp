/*
 * Checks which row crossing a fill takes as its start and which as its entry, on small outlines of
 * rectangles and circles. The fill tests build a record, let ZeilenFill turn it into a loaded
 * parameter and rows, run one search and read the chosen crossing and the row values back from
 * both objects. Expected crossings come from plain searches here that measure the candidates one
 * by one, so no crossing coordinates are written down. The gradient band tests also check the
 * reference that one band leaves for the next. The last test needs no rows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "OutlineFixtures.h"
#include "RowFillFixture.h"
#include "geometry/Spline.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/scanrows/HashList.h"

using namespace outline_fixtures;

namespace {

// 600 x 400 with a square hole and an island in the outer part.
void RechteckMitLochUndInsel(Outlinestruct& record) {
    SetzeKopf(record);
    SetzeAussenKontur(record, Rechteck(0, 0, 600, 400));
    // The tests below address the outer contour as curve 0 and this hole as curve 1, so another
    // hole or contour must not be put in front of it.
    record.m_Loecher.AddTail(Rechteck(200, 100, 300, 200));
    record.m_Inseln.AddTail(Rechteck(400, 250, 500, 350));
}

// The same fill, starting at start.
void MitStartpunkt(Outlinestruct& record, const CFloatVect& start) {
    RechteckMitLochUndInsel(record);
    // The point counts only while this flag is set; with the flag clear the search starts from (0,
    // 0).
    record.m_StartAmStartpunkt = 1;
    record.m_StartPunkt = start;
}

const CCurveElement* KurveMitNr(const COutlineParameter& p, int nr) {
    return p.m_Kurven.FindByNr(nr, false);
}

// The crossing of curve nr nearest along its curve to the curve's nearest
// position to point: what the start and entry searches must find there.
CHashElement* NaechsteKreuzungAufKurve(const ZeilenFill& fill, int nr, const CFloatVect& point) {
    // Neither the lookup nor the rail is checked, so nr must be the number of a listed curve that
    // has a first rail.
    const CSpline& rail = *KurveMitNr(fill.parameter, nr)->m_pFirstRail;
    double t = 0.0;
    int16_t segment = 0;
    rail.GetNearestPos(point, &t, &segment);
    const CSplinePos target(t, segment, 0);
    CHashElement* best = nullptr;
    // Larger than any distance on these outlines, so the first crossing on the curve is taken; a
    // curve without crossings returns null.
    double bestDistance = 1e30;
    for (CHashElement* e : AlleKreuzungen(fill.rows)) {
        if (e->m_nKurve != nr) {
            continue;
        }
        // Measured along the contour and not straight across: near a corner, a crossing on the
        // adjoining side can be closer through the air yet farther along the curve.
        const double d = rail.GetShortestDistanceBetweenPos(e->GetContourPos(), target);
        if (d < bestDistance) {
            bestDistance = d;
            best = e;
        }
    }
    return best;
}

}  // namespace

TEST(SetzeStartKreuzung, TakesTheNearestCrossingOfTheNearestContour) {
    Outlinestruct record;
    // The hole's left side at x = 200 is 10 away, while the nearest outer side, y = 0, is 150
    // away.
    MitStartpunkt(record, CFloatVect(190, 150));  // just left of the hole
    ZeilenFill fill(record);
    ASSERT_TRUE(fill.ok);

    fill.parameter.SetzeStartKreuzung(fill.rows);
    CHashElement* start = fill.rows.m_pStartElement;
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->m_nKurve, 1) << "the hole is the nearest contour";
    EXPECT_EQ(start, NaechsteKreuzungAufKurve(fill, 1, record.m_StartPunkt));
    EXPECT_EQ(start->m_nMarke, COutlineParameter::kMarkeStart);
    // The search leaves the crossing's position in two places, the rows and the parameter's
    // working position, and the two must agree.
    EXPECT_TRUE(fill.rows.m_StartPos.IsEqual(fill.parameter.m_ArbeitsPos));
    EXPECT_EQ(fill.rows.m_StartPos.segment, 3) << "the hole's left side";
}

TEST(SetzeStartKreuzung, ContourWithoutCrossingsIsSkipped) {
    Outlinestruct record;
    // The hole is 50 away on all sides and the outer contour 150, so the hole would win if it
    // still had crossings.
    MitStartpunkt(record, CFloatVect(250, 150));  // the hole's centre
    ZeilenFill fill(record);
    ASSERT_TRUE(fill.ok);
    EntferneKreuzungen(fill.rows, 1);

    fill.parameter.SetzeStartKreuzung(fill.rows);
    CHashElement* start = fill.rows.m_pStartElement;
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->m_nKurve, 0);
    EXPECT_EQ(start, NaechsteKreuzungAufKurve(fill, 0, record.m_StartPunkt));
}

TEST(SetzeStartKreuzung, IslandsAreNeverUsed) {
    Outlinestruct record;
    // The island's sides are 50 away, the outer side y = 400 is 100 away and the hole's corner
    // (300, 200) about 180, so passing over the island leaves the outer contour.
    MitStartpunkt(record, CFloatVect(450, 300));  // the island's centre
    ZeilenFill fill(record);
    ASSERT_TRUE(fill.ok);
    // If no row crossed the island, the test would pass even for a search that accepts island
    // crossings.
    bool islandCrossed = false;
    for (const CHashElement* e : AlleKreuzungen(fill.rows)) {
        islandCrossed = islandCrossed || e->IsExtra();
    }
    ASSERT_TRUE(islandCrossed) << "the rows must cross the island for the case to bite";

    fill.parameter.SetzeStartKreuzung(fill.rows);
    ASSERT_NE(fill.rows.m_pStartElement, nullptr);
    EXPECT_FALSE(fill.rows.m_pStartElement->IsExtra());
    EXPECT_EQ(fill.rows.m_pStartElement, NaechsteKreuzungAufKurve(fill, 0, record.m_StartPunkt));
}

TEST(SetzeStartKreuzung, WithoutStartPointTheOriginCounts) {
    Outlinestruct record;
    SetzeKopf(record);
    // The origin is nearest to the corner (100, 100) and the unused start point lies on the
    // opposite corner, so reading the wrong one picks a crossing at the far end.
    SetzeAussenKontur(record, Rechteck(100, 100, 600, 400));
    record.m_StartPunkt = CFloatVect(600, 400);  // not used: the flag is clear
    ZeilenFill fill(record);
    ASSERT_TRUE(fill.ok);

    fill.parameter.SetzeStartKreuzung(fill.rows);
    EXPECT_EQ(fill.rows.m_pStartElement, NaechsteKreuzungAufKurve(fill, 0, CFloatVect(0, 0)));
}

TEST(SetzeStartKreuzung, WithoutCrossingsNothingChanges) {
    Outlinestruct record;
    RechteckMitLochUndInsel(record);
    ZeilenFill fill(record);
    ASSERT_TRUE(fill.ok);
    // Only the outer contour and the hole are emptied. Crossings on the island stay in the rows
    // and still must not be taken as a fallback.
    EntferneKreuzungen(fill.rows, 0);
    EntferneKreuzungen(fill.rows, 1);
    const CSplinePos before = fill.parameter.m_ArbeitsPos;

    fill.parameter.SetzeStartKreuzung(fill.rows);
    EXPECT_EQ(fill.rows.m_pStartElement, nullptr);
    // Segment -1 marks a position that was never set.
    EXPECT_EQ(fill.rows.m_StartPos.segment, -1);
    EXPECT_TRUE(fill.parameter.m_ArbeitsPos.IsEqual(before));
}

namespace {

// The contour the start search must take for point: of all but the
// islands, the one GetNearestPos finds nearest, the first listed of equally
// near ones.
int NaechsteKonturJedeGemessen(const COutlineParameter& p, const CFloatVect& point) {
    // Stays -1 when the list holds nothing but islands, which the caller rules out before using
    // the number.
    int nearest = -1;
    double best = 1e30;
    for (POSITION pos = p.m_Kurven.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* curve = p.m_Kurven.GetNext(pos);
        if (curve->IsKind5()) {
            continue;
        }
        const double d = curve->m_pFirstRail->GetNearestPos(point, nullptr, nullptr);
        // The strict comparison keeps the first listed of two equally near contours; with <= the
        // last one would win.
        if (d < best) {
            best = d;
            nearest = curve->m_nNr;
        }
    }
    return nearest;
}

}  // namespace

// Contours whose hull lies farther than a contour already measured are left
// out of the search: the contour it takes must still be the nearest one,
// the first listed on a tie, wherever the start point lies.
TEST(SetzeStartKreuzung, TakesTheNearestContourWhereverThePointLies) {
    Outlinestruct record;
    SetzeKopf(record);
    SetzeAussenKontur(record, Rechteck(0, 0, 1500, 1000));
    record.m_Loecher.AddTail(Kreis(400, 500, 150));
    record.m_Loecher.AddTail(Kreis(900, 300, 100));
    record.m_Loecher.AddTail(Rechteck(1000, 600, 1100, 700));
    record.m_Loecher.AddTail(Rechteck(1300, 600, 1400, 700));
    record.m_Inseln.AddTail(Rechteck(600, 800, 700, 900));
    ZeilenFill fill(record);
    ASSERT_TRUE(fill.ok);

    // Distances behind some cases: (560, 500) is 10 from the first circle, whose edge is at x =
    // 550. (1200, 650) is 100 from both squares, so the one listed first must win. (700, 420) is
    // about 133 from the second circle and 160 from the first. A circle's centre lies inside its
    // hull but a full radius from its contour, so a hull distance of 0 must not pass for the
    // contour's distance.
    const struct {
        CFloatVect point;
        const char* where;
    } faelle[] = {
        {{400, 500}, "a circular hole's centre: its hull holds the point"},
        {{900, 300}, "the other circle's centre"},
        {{560, 500}, "just beside the first circle"},
        {{1200, 650}, "half way between the two squares: a tie"},
        {{1050, 650}, "inside a square hole"},
        {{650, 850}, "on the island, which never counts"},
        {{20, 980}, "near the outer corner"},
        {{-400, -300}, "outside the outer contour"},
        {{5000, 500}, "far beyond the right side"},
        {{700, 420}, "between the circles"},
    };
    for (const auto& fall : faelle) {
        // The point is set on the loaded parameter and not on the record, so one fill serves all
        // cases and each search has to replace the result of the one before.
        fill.parameter.m_StartAmStartpunkt = 1;
        fill.parameter.m_StartPunkt = fall.point;
        const int kontur = NaechsteKonturJedeGemessen(fill.parameter, fall.point);
        ASSERT_GE(kontur, 0) << fall.where;
        CHashElement* erwartet = NaechsteKreuzungAufKurve(fill, kontur, fall.point);
        ASSERT_NE(erwartet, nullptr) << fall.where << ": the nearest contour has crossings";

        fill.parameter.SetzeStartKreuzung(fill.rows);
        EXPECT_EQ(fill.rows.m_pStartElement, erwartet) << fall.where;
    }
}

TEST(SetzeEintrittsKreuzung, SetsTheRowParityOfTheNearestCrossing) {
    Outlinestruct record;
    RechteckMitLochUndInsel(record);
    ZeilenFill fill(record);
    ASSERT_TRUE(fill.ok);
    // The outer contour's own corner, at distance 0, so curve 0 is the nearest without doubt.
    const CFloatVect end(600, 400);

    fill.parameter.SetzeEintrittsKreuzung(end, fill.rows);
    CHashElement* entry = fill.rows.m_pEintrittsElement;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry, NaechsteKreuzungAufKurve(fill, 0, end));
    EXPECT_EQ(entry->m_nMarke, COutlineParameter::kMarkeEintritt);
    const CHashZeile* row = fill.rows.FindZeileMitElement(entry);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(fill.parameter.GetReferenzZeile(), row->GetNummer());
    // The direction value is the crossing's place in its pair: 0 where the crossing begins a pair,
    // 1 where it ends one.
    EXPECT_EQ(fill.parameter.GetZeilenRichtungsWert(), row->IsPaarEnde(entry) ? 1 : 0);
    EXPECT_EQ(fill.parameter.m_BandZeile, -1);
    EXPECT_EQ(fill.parameter.m_FesteReferenz, 0) << "only a gradient band leaves its entry";
}

TEST(SetzeEintrittsKreuzung, WithoutCrossingsKeepsTheResetValues) {
    Outlinestruct record;
    RechteckMitLochUndInsel(record);
    ZeilenFill fill(record);
    ASSERT_TRUE(fill.ok);
    // Values a search would not leave by chance, so the zeros and the null below prove that the
    // reset happens before the search and not only when a crossing is found.
    fill.parameter.SetzeReferenzZeile(7);
    fill.parameter.SetzeZeilenRichtung(1);
    fill.rows.m_pEintrittsElement = fill.rows.GetHead()->GetFirstElement();
    EntferneKreuzungen(fill.rows, 0);
    EntferneKreuzungen(fill.rows, 1);

    fill.parameter.SetzeEintrittsKreuzung(CFloatVect(600, 400), fill.rows);
    EXPECT_EQ(fill.rows.m_pEintrittsElement, nullptr);
    EXPECT_EQ(fill.rows.m_EintrittsPos.segment, -1);
    EXPECT_EQ(fill.parameter.GetReferenzZeile(), 0);
    EXPECT_EQ(fill.parameter.GetZeilenRichtungsWert(), 0);
}

TEST(SetzeEintrittsKreuzung, FirstGradientBandLeavesItsEntryForTheNext) {
    Outlinestruct record;
    RechteckMitLochUndInsel(record);
    // Only the start flag is set and no fixed reference is given, which makes this the first band:
    // it stores the point, row and side of its own entry.
    record.m_StartAmStartpunkt = 1;
    ZeilenFill fill(record);
    ASSERT_TRUE(fill.ok);

    fill.parameter.SetzeEintrittsKreuzung(CFloatVect(600, 400), fill.rows);
    const CHashElement* entry = fill.rows.m_pEintrittsElement;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(fill.parameter.m_FesteReferenz, 1);
    EXPECT_EQ(fill.parameter.m_ReferenzPunkt, entry->m_Punkt);
    EXPECT_EQ(fill.parameter.m_BandZeile, fill.parameter.GetReferenzZeile());
    EXPECT_EQ(fill.parameter.m_ReferenzWert, fill.parameter.GetZeilenRichtungsWert());
}

// A band that continues the previous one takes the side of the pair that
// keeps the rows alternating: the previous side, flipped on every row.
TEST(SetzeEintrittsKreuzung, ContinuedBandKeepsTheRowsAlternating) {
    struct Case {
        const char* name;
        int rowsAway;  // of the previous band's row from the entry row
        int32_t side;  // the previous band's side
        bool endsPair;
    };
    // The expected side is the previous side flipped once per row. Side 0 two rows away flips
    // twice and stays 0, which begins a pair; one row away it becomes 1, which ends a pair. Side 1
    // three rows away flips three times to 0 and begins one.
    const Case cases[] = {
        {"same parity, side 0: begins a pair", 2, 0, false},
        {"other parity, side 0: ends a pair", 1, 0, true},
        {"same parity, side 1: ends a pair", 2, 1, true},
        {"other parity, side 1: begins a pair", 3, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outlinestruct record;
        RechteckMitLochUndInsel(record);
        ZeilenFill fill(record);
        ASSERT_TRUE(fill.ok);
        const CFloatVect end(600, 400);
        // This first call, with the start flag still clear, only finds out which row the entry
        // falls on, so that the previous band can be placed relative to it.
        fill.parameter.SetzeEintrittsKreuzung(end, fill.rows);
        const int entryRow = fill.parameter.GetReferenzZeile();
        const CHashZeile* previous = fill.rows.FindZeile(entryRow - c.rowsAway);
        ASSERT_NE(previous, nullptr);

        // These four values stand for what a previous band leaves behind: the flags, a point on
        // its row and its side. The row number itself is not passed on; the search has to find it
        // again from the point.
        fill.parameter.m_StartAmStartpunkt = 1;
        fill.parameter.m_FesteReferenz = 1;
        fill.parameter.m_ReferenzPunkt = previous->GetFirstElement()->m_Punkt;
        fill.parameter.m_ReferenzWert = c.side;
        fill.parameter.SetzeEintrittsKreuzung(end, fill.rows);

        EXPECT_EQ(fill.parameter.m_BandZeile, previous->GetNummer());
        const CHashElement* entry = fill.rows.m_pEintrittsElement;
        ASSERT_NE(entry, nullptr);
        const CHashZeile* row = fill.rows.FindZeileMitElement(entry);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetNummer(), entryRow);
        EXPECT_EQ(row->IsPaarEnde(entry), c.endsPair);
        EXPECT_EQ(entry->m_nMarke, COutlineParameter::kMarkeEintritt);
        // Here the side shows in which crossing of the pair is taken, so the direction value stays
        // 0 even where the entry ends its pair, unlike in a plain fill.
        EXPECT_EQ(fill.parameter.GetZeilenRichtungsWert(), 0);
    }
}

TEST(FindeNaechsteZeile, TheRowThroughThePointWins) {
    Outlinestruct record;
    RechteckMitLochUndInsel(record);
    ZeilenFill fill(record);
    ASSERT_TRUE(fill.ok);
    const CFloatVect d = fill.parameter.GetZeilenRichtung();
    // An empty list has no row to return and gives -1.
    EXPECT_EQ(COutlineParameter::FindeNaechsteZeile(CHashList(), d, CFloatVect(0, 0)), -1);
    for (POSITION pos = fill.rows.GetHeadPosition(); pos != nullptr;) {
        const CHashZeile* row = fill.rows.GetNext(pos);
        if (row->GetElementCount() == 0) {
            continue;
        }
        const CFloatVect onRow = row->GetFirstElement()->m_Punkt;
        EXPECT_EQ(COutlineParameter::FindeNaechsteZeile(fill.rows, d, onRow), row->GetNummer());
    }
}

TEST(SetzeEintrittsKreuzungBeiPunkt, TakesTheNearestCrossingByPoint) {
    Outlinestruct record;
    RechteckMitLochUndInsel(record);
    ZeilenFill fill(record);
    ASSERT_TRUE(fill.ok);
    // 10 from the hole's side x = 300 and 90 from the island's side x = 400.
    const CFloatVect point(310, 140);  // right of the hole

    // The oracle: the nearest crossing point, with its row and index.
    const CHashElement* expected = nullptr;
    int expectedRow = -1;
    int expectedIndex = -1;
    double best = 1e30;
    int r = 0;
    // r counts the rows by their place in the list, rows without crossings included, because the
    // reference row is compared with that place.
    for (POSITION pos = fill.rows.GetHeadPosition(); pos != nullptr; ++r) {
        const CHashZeile* row = fill.rows.GetNext(pos);
        int i = 0;
        for (POSITION p = row->m_Elemente.GetHeadPosition(); p != nullptr; ++i) {
            const CHashElement* e = row->m_Elemente.GetNext(p);
            // Unlike the searches above, this one measures straight to the crossing points, across
            // all curves.
            const double d = (e->m_Punkt - point).GetLength();
            if (d < best) {
                best = d;
                expected = e;
                expectedRow = r;
                expectedIndex = i;
            }
        }
    }

    fill.parameter.SetzeEintrittsKreuzungBeiPunkt(point.x, point.y, fill.rows);
    EXPECT_EQ(fill.rows.m_pEintrittsElement, expected);
    EXPECT_EQ(expected->m_nKurve, 1);
    EXPECT_EQ(expected->m_nMarke, COutlineParameter::kMarkeEintritt);
    EXPECT_EQ(fill.parameter.GetReferenzZeile(), expectedRow);
    // Crossings pair up along the row, so the lowest bit of the index tells the side: index 2
    // begins a pair and gives 0, index 3 ends one and gives 1.
    EXPECT_EQ(fill.parameter.GetZeilenRichtungsWert(), expectedIndex & 1);
}

TEST(HatGeradeZeilen, OnlyWithoutLinesOrOneStraightLine) {
    struct Case {
        const char* name;
        std::vector<int> pointsPerLine;
        bool straight;
    };
    const Case cases[] = {
        {"no line", {}, true},
        {"one line of two points", {2}, true},
        {"one line of three points", {3}, false},
        {"two lines", {2, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSFloatVectArrayList lines;
        for (int n : c.pointsPerLine) {
            auto line = new CSFloatVectArray;
            for (int i = 0; i < n; ++i) {
                // The points lie on one straight line, so it is the number of points that decides
                // and not the shape: three points in line still do not count as straight.
                line->Add(CSFloatVect(10.0 * i, 0.0, PointKind::Straight));
            }
            lines.AddTail(line);
        }
        COutlineParameter parameter;
        parameter.m_pRichtungslinien = &lines;
        EXPECT_EQ(parameter.HatGeradeZeilen(), c.straight);
        lines.DeleteAll();
    }
    // A parameter that was never given a list must answer like one with an empty list.
    COutlineParameter withoutList;
    EXPECT_TRUE(withoutList.HatGeradeZeilen());
}
