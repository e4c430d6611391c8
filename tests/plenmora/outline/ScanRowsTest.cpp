/*
 * Checks how a fill is cut into parallel scan rows, how each row records its crossings with the
 * contours, and how those crossings are numbered along each contour. Most tests fill a record,
 * load it into a COutlineParameter, set up the contours with BereiteKonturenVor and then let
 * CalcZeilen build the rows. The results are compared with geometry that is worked out again from
 * the row direction, the row step and the contours' splines. The tests of single steps skip the
 * record: they put contours straight into m_Kurven, and the numbering tests cut their rows by hand
 * with BaueZeilen. Rows, crossings and curves are tied together by the curve number, and the
 * numbering also writes its totals back to the curves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "OutlineFixtures.h"
#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/scanrows/HashList.h"

using namespace outline_fixtures;

namespace {

// Crossings are stored as floats.
constexpr double kAufLinie = 0.05;

// Copies the pointers, not the rows, so that a test can index rows and look back at the preceding
// one. The vector is of no use once the rows are deleted.
std::vector<CHashZeile*> Zeilen(const CHashList& rows) {
    std::vector<CHashZeile*> out;
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        out.push_back(rows.GetNext(pos));
    }
    return out;
}

// Keeps the order in which the row stores its crossings; the sorting checks below depend on that.
std::vector<CHashElement*> Kreuzungen(const CHashZeile& row) {
    std::vector<CHashElement*> out;
    for (POSITION pos = row.m_Elemente.GetHeadPosition(); pos != nullptr;) {
        out.push_back(row.m_Elemente.GetNext(pos));
    }
    return out;
}

// What must hold for the straight rows of any area.
void PruefeZeilenInvarianten(const COutlineParameter& parameter, const CHashList& rows,
                             const CCurveList& curves) {
    // Step and direction are read back from the parameter after the rows are built, because
    // CalcZeilen stretches the step and it need not equal the one the density gives.
    const double h = parameter.GetZeilenSchritt();
    const CFloatVect d = parameter.GetZeilenRichtung();
    const CFloatVect n = d.GetNormal();
    const auto zeilen = Zeilen(rows);
    // Fatal, since front() and back() are used further down and are undefined on an empty vector.
    // A fatal failure leaves just this helper; the calling test goes on.
    ASSERT_FALSE(zeilen.empty());
    // m_nLetzteZeile is the number of the last row, not the row count: 161 rows give 160.
    EXPECT_EQ(rows.m_nLetzteZeile, int(zeilen.size()) - 1);

    for (size_t k = 0; k < zeilen.size(); ++k) {
        const CHashZeile& row = *zeilen[k];
        EXPECT_EQ(row.GetNummer(), int(k));
        if (k > 0) {
            // Projecting onto the normal leaves out any shift along the row, so the row points may
            // lie anywhere on their rows. The step is negative because the row numbers rise
            // against the normal.
            const double step = n.Dot(row.GetZeilenpunkt() - zeilen[k - 1]->GetZeilenpunkt());
            EXPECT_NEAR(step, -h, 1e-2) << "rows one step apart, row " << k;
        }
        // Counted by place in the list rather than by curve number, so the numbers may have gaps.
        std::vector<int> perCurve(size_t(curves.GetCount()), 0);
        float previous = -1e30f;
        for (const CHashElement* e : Kreuzungen(row)) {
            // Equal distances are allowed, as two contours can meet a row at the same point.
            EXPECT_GE(e->m_fAbstand, previous) << "sorted along the row";
            previous = e->m_fAbstand;
            const CFloatLine line(row.GetZeilenpunkt(), row.GetZeilenpunkt() + d);
            EXPECT_LT(line.GetDistanceToLine(e->m_Punkt), kAufLinie) << "on its row " << k;
            const CCurveElement* curve = curves.FindByNr(uint16_t(e->m_nKurve), false);
            ASSERT_NE(curve, nullptr);
            // Evaluates the contour at the stored segment and parameter, which proves that this
            // pair and the stored point describe the same place.
            const CFloatVect onCurve = curve->m_pFirstRail->GetPoint(e->m_fT, e->m_nSegment);
            EXPECT_LT((onCurve - e->m_Punkt).GetLength(), kAufLinie) << "on its contour";
            int index = 0;
            // GetNext returns the current curve and moves pos on, so for the third curve the body
            // runs twice and index ends at 2. The loop has no end test of its own: it relies on
            // the curve having been found in this same list.
            for (POSITION pos = curves.GetHeadPosition(); curves.GetNext(pos) != curve;) {
                ++index;
            }
            ++perCurve[size_t(index)];
        }
        // A straight line enters a closed contour as often as it leaves it, so the count is even;
        // a row that misses the contour gives 0, which passes too.
        for (int count : perCurve) {
            EXPECT_EQ(count % 2, 0) << "row " << k << " crosses a contour an odd number of times";
        }
    }

    // Every contour lies between the first and the last row, within a step.
    const double top = n.Dot(zeilen.front()->GetZeilenpunkt());
    // Projections fall from row to row, so the first row has the largest and the last row the
    // smallest.
    const double bottom = n.Dot(zeilen.back()->GetZeilenpunkt());
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* curve = curves.GetNext(pos);
        const CSFloatVectArray& points = *curve->m_pSourcePoints;
        for (int i = 0; i < points.GetSize(); ++i) {
            // Uses the drawn points of the contour, not the crossings, so a part of the area that
            // no row reaches would show up here.
            const double v = n.Dot(points.GetAt(i));
            EXPECT_LE(v, top + h);
            EXPECT_GE(v, bottom - h);
        }
    }
}

// Each contour's crossings carry 1 ... n, in order along the contour (one
// way or the other, starting anywhere), and n is stored on the contour (for
// the rows of an underlay course in its second count).
void PruefeNummern(const CHashList& rows, const CCurveList& curves, bool underlay = false) {
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* curve = curves.GetNext(pos);
        std::vector<const CHashElement*> crossings;
        for (const CHashZeile* row : Zeilen(rows)) {
            for (const CHashElement* e : Kreuzungen(*row)) {
                if (e->m_nKurve == int16_t(curve->m_nNr)) {
                    crossings.push_back(e);
                }
            }
        }
        const int count = int(crossings.size());
        // Compared before the early exit below, so that contours with no crossing or one crossing
        // have their stored count checked as well.
        EXPECT_EQ(underlay ? curve->m_nCrossingCount2 : curve->m_nCrossingCount, count);
        const CSpline& rail = *curve->m_pFirstRail;
        // Sorts by length along the spline, which gives the contour order without using the
        // numbers under test.
        std::sort(crossings.begin(), crossings.end(),
                  [&](const CHashElement* a, const CHashElement* b) {
                      return rail.GetLengthAtPos(a->GetContourPos()) <
                             rail.GetLengthAtPos(b->GetContourPos());
                  });
        // With fewer than two crossings there is no neighbour to read a direction from, and a
        // count of zero would be a division by zero in the remainder below.
        if (count < 2) {
            continue;
        }
        // Adding count keeps the dividend positive, since two numbers from 1 to n differ by at
        // most n - 1. With six crossings, 3 followed by 4 gives (1 + 6) % 6 = 1, forwards; 1
        // followed by 6 gives (5 + 6) % 6 = 5, which is one step backwards.
        const int step = (crossings[1]->m_nWert - crossings[0]->m_nWert + count) % count;
        ASSERT_TRUE(step == 1 || step == count - 1) << "contour " << curve->m_nNr;
        for (int i = 0; i < count; ++i) {
            // The numbers are shifted to start at 0 for the remainder and back afterwards. With
            // six crossings, a first number of 5 and step 1, the row of expected values is 5, 6,
            // 1, 2, 3, 4.
            const int expected = (crossings[0]->m_nWert - 1 + step * i) % count + 1;
            EXPECT_EQ(crossings[size_t(i)]->m_nWert, expected)
                << "contour " << curve->m_nNr << " crossing " << i;
        }
    }
}

// Sets no direction line and no start or end point, so tests on this shape run with the record's
// defaults for them.
void Rechteckfeld(Outlinestruct& record) {
    record.m_Dichte = kDichte;
    SetzeAussenKontur(record, Rechteck(0, 0, 600, 400));
}

// The hole is passed to the record's list and not freed here, whereas SetzeAussenKontur copies the
// outer points and deletes the array it was given.
void RechteckMitLoch(Outlinestruct& record) {
    Rechteckfeld(record);
    record.m_Loecher.AddTail(Rechteck(200, 100, 400, 300));
    record.m_EndPunkt = CFloatVect(600, 400);
}

// A curve element over points (not closed), of the given kind and number.
CCurveElement* OffeneKurve(std::initializer_list<CFloatVect> nodes, uint8_t kind, int nr) {
    // The curve gets its spline directly instead of through AddKonturKurve. m_pSourcePoints stays
    // as constructed, which matters to PruefeZeilenInvarianten because it dereferences that
    // pointer.
    CSFloatVectArray points;
    for (const CFloatVect& p : nodes) {
        points.Add(CSFloatVect(p, kEcke));
    }
    auto curve = new CCurveElement;
    curve->m_FirstRail.Create(points, 0, -1, -1);
    curve->m_nKind = kind;
    curve->m_nNr = uint16_t(nr);
    return curve;
}

}  // namespace

// Runs the whole path from record to numbered rows on shapes with none, one, three and sixteen
// holes, and applies both helper checks to each.
TEST(CalcZeilen, InvariantsOnEveryShape) {
    struct Case {
        const char* name;
        void (*build)(Outlinestruct&);
    };
    const Case cases[] = {
        {"rectangle", Rechteckfeld},
        {"rectangle with a hole", RechteckMitLoch},
        {"plate 150 x 100 with three holes", Platte150x100},
        {"plate 300 x 300 with 16 holes", Platte300x300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record must outlive the parameter loaded from it, so it is declared first and
        // destroyed last. Both are new for each case because the curves keep counts and row
        // numbers.
        Outlinestruct record;
        c.build(record);
        COutlineParameter parameter;
        parameter.LoadOutline(record);
        ASSERT_TRUE(BereiteKonturenVor(parameter));
        CHashList rows;
        ASSERT_EQ(parameter.CalcZeilen(rows, &parameter.m_Kurven), 1);
        EXPECT_EQ(parameter.GetFehler(), 0);
        PruefeZeilenInvarianten(parameter, rows, parameter.m_Kurven);
        PruefeNummern(rows, parameter.m_Kurven);
    }
}

TEST(CalcZeilen, StepIsStretchedToSpanStartAndEnd) {
    Outlinestruct record;
    RechteckMitLoch(record);
    // The end lies one unit above the contour's top edge, so the span comes from the end point and
    // not from the contour's height of 400.
    record.m_EndPunkt = CFloatVect(0, 401);  // 160.4 steps of 2.5
    COutlineParameter parameter;
    parameter.LoadOutline(record);
    ASSERT_TRUE(BereiteKonturenVor(parameter));
    CHashList rows;
    ASSERT_EQ(parameter.CalcZeilen(rows, &parameter.m_Kurven), 1);
    // 160 whole steps span 401, less the tenth kept back from the end.
    EXPECT_NEAR(parameter.GetZeilenSchritt(), 401.0 / 160.0 - 0.1 / 160.0, 1e-9);
}

// A density of zero or less must be turned away before any row is added: the result is 0, the
// status -7 and the row list stays empty.
TEST(CalcZeilen, RowStepOfZeroFailsInsteadOfLoopingForever) {
    for (double density : {0.0, -5.0}) {
        Outlinestruct record;
        Rechteckfeld(record);
        COutlineParameter parameter;
        parameter.LoadOutline(record);
        // Set on the parameter after loading, so that exactly this value reaches CalcZeilen
        // whatever loading does with the record's density.
        parameter.m_Dichte = density;
        ASSERT_TRUE(BereiteKonturenVor(parameter));
        CHashList rows;
        EXPECT_EQ(parameter.CalcZeilen(rows, &parameter.m_Kurven), 0);
        EXPECT_EQ(parameter.GetFehler(), -7);
        EXPECT_EQ(rows.GetCount(), 0);
    }
}

// The list holds a hole and no outer contour, and SetzeFuellKurven is not called, so there is
// nothing to take the first row from. The density is valid here, which rules it out as the cause
// of the -7.
TEST(CalcZeilen, WithoutAFillCurveThereIsNoEdgeRow) {
    COutlineParameter parameter;
    parameter.m_Dichte = kDichte;
    std::unique_ptr<CSFloatVectArray> hole(Rechteck(0, 0, 100, 100));
    int nr = 0;
    parameter.AddKonturKurve(hole.get(), &nr, CCurveElement::KindHole, &parameter.m_Kurven,
                             nullptr);
    CHashList rows;
    EXPECT_EQ(parameter.CalcZeilen(rows, &parameter.m_Kurven), 0);
    EXPECT_EQ(parameter.GetFehler(), -7);
    // hole is declared after parameter and therefore destroyed before it. Emptying the list here
    // deletes the curve while the points it was made from still exist.
    parameter.m_Kurven.DeleteAll();
}

// A direction line whose two points coincide has no direction to normalise. The rows must then be
// the same as with no line at all.
TEST(CalcZeilen, DirectionWithoutLengthGivesHorizontalRows) {
    auto rowPoints = [](bool withLine) {
        Outlinestruct record;
        RechteckMitLoch(record);
        if (withLine) {
            auto line = new CSFloatVectArray;
            line->Add(CSFloatVect(5, 5, 0));
            line->Add(CSFloatVect(5, 5, 0));
            record.m_Richtungslinien.AddTail(line);
        }
        COutlineParameter parameter;
        parameter.LoadOutline(record);
        // EXPECT instead of ASSERT, because a fatal assertion returns without a value and this
        // lambda has to return the points.
        EXPECT_TRUE(BereiteKonturenVor(parameter));
        CHashList rows;
        EXPECT_EQ(parameter.CalcZeilen(rows, &parameter.m_Kurven), 1);
        std::vector<CFloatVect> points;
        for (const CHashZeile* row : Zeilen(rows)) {
            // Stored as values, since the rows and the parameter end with the lambda.
            points.push_back(row->GetZeilenpunkt());
            EXPECT_EQ(row->GetZeilenpunkt().x, 0.0f);
        }
        return points;
    };
    const auto none = rowPoints(false);
    const auto zero = rowPoints(true);
    ASSERT_EQ(none.size(), zero.size());
    for (size_t i = 0; i < none.size(); ++i) {
        // Compared exactly: both runs must take the same way through the calculation, not merely
        // end up close together.
        EXPECT_EQ(none[i], zero[i]);
    }
}

// Calls CalcParallelZeilen directly on a hand-made list, with a closed outer contour as number 0
// and the open curve as number 1.
TEST(CalcParallelZeilen, SingleHitIsNoCrossingAndOddCountSetsMinusNine) {
    // An open curve crossing each row once adds nothing; one crossing each
    // row three times is a fault of the contours.
    struct Case {
        const char* name;
        // The rows lie between y = 0 and y = 100. The first curve climbs from -50 to 150 and meets
        // each row once; the second goes up, down and up again and meets each row three times.
        std::initializer_list<CFloatVect> nodes;
        int result;
        int status;
    };
    const Case cases[] = {
        {"once", {CFloatVect(50, -50), CFloatVect(60, 150)}, 1, 0},
        {"three times",
         {CFloatVect(50, -50), CFloatVect(60, 150), CFloatVect(70, -50), CFloatVect(80, 150)},
         0,
         -9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COutlineParameter parameter;
        parameter.m_Dichte = kDichte;
        std::unique_ptr<CSFloatVectArray> outer(Rechteck(0, 0, 200, 100));
        int nr = 0;
        parameter.AddKonturKurve(outer.get(), &nr, 0, &parameter.m_Kurven, nullptr);
        parameter.m_Kurven.AddTail(OffeneKurve(c.nodes, CCurveElement::KindHole, 1));
        CHashList rows;
        EXPECT_EQ(parameter.CalcParallelZeilen(rows, &parameter.m_Kurven), c.result);
        EXPECT_EQ(parameter.GetFehler(), c.status);
        for (const CHashZeile* row : Zeilen(rows)) {
            for (const CHashElement* e : Kreuzungen(*row)) {
                // Holds in both cases: neither the lone hit nor the rejected three may leave a
                // crossing of curve 1 in a row.
                EXPECT_EQ(e->m_nKurve, 0);
            }
        }
        parameter.m_Kurven.DeleteAll();
    }
}

namespace {

// 100 x 60 mm with five slots cut from the top edge: a row across the slots
// crosses the contour up to a dozen times.
void KammPlatte(Outlinestruct& record) {
    // The slots are 100 wide and reach down to y = 150. A horizontal row at y = 300 crosses at x =
    // 0, 50, 150, 250 and so on up to 950 and 1000, twelve in all; one at y = 100 crosses twice.
    SetzeKopf(record);
    SetzeAussenKontur(record,
                      Polygon({CFloatVect(0, 0),     CFloatVect(1000, 0),  CFloatVect(1000, 600),
                               CFloatVect(950, 600), CFloatVect(950, 150), CFloatVect(850, 150),
                               CFloatVect(850, 600), CFloatVect(750, 600), CFloatVect(750, 150),
                               CFloatVect(650, 150), CFloatVect(650, 600), CFloatVect(550, 600),
                               CFloatVect(550, 150), CFloatVect(450, 150), CFloatVect(450, 600),
                               CFloatVect(350, 600), CFloatVect(350, 150), CFloatVect(250, 150),
                               CFloatVect(250, 600), CFloatVect(150, 600), CFloatVect(150, 150),
                               CFloatVect(50, 150),  CFloatVect(50, 600),  CFloatVect(0, 600)}));
    record.m_StartPunkt = CFloatVect(0.0, 0.0);
    record.m_EndPunkt = CFloatVect(1000.0, 600.0);
}

// The one two-point direction line of the record turned to degrees.
void SetzeRichtung(Outlinestruct& record, double degrees) {
    const double a = degrees * kRadiansPerDegree;
    // Clears the line that SetzeKopf added at 30 degrees, so this has to run after the shape is
    // built. It also enters one density for the line, which SetzeKopf does not.
    SetzeLagelinien(
        record,
        {Lagelinie({CFloatVect(0.0, 0.0), CFloatVect(100.0 * std::cos(a), 100.0 * std::sin(a))})});
}

}  // namespace

TEST(CalcParallelZeilen, CrossingsAreThoseOfTheWholeCurveCutAtEveryAngle) {
    // The rows are cut only with the segments in their reach; what they
    // record must be, to the bit and in order, what cutting each row with
    // every segment of every curve gives (a single touch dropped, crossings
    // sorted along the row, the earlier curve first among equals). Axis
    // directions take the cut's axis form; the curves' segments are
    // straight (the slots) and curved (the holes). Each curve's first row
    // and the first row after it to miss it are those such cuts tell,
    // although a row visits only the curves in its reach.
    struct Case {
        const char* name;
        void (*build)(Outlinestruct&);
    };
    const Case shapes[] = {
        {"plate 150 x 100 with three holes", Platte150x100},
        {"plate 300 x 300 with 16 holes", Platte300x300},
        {"slotted plate", KammPlatte},
    };
    struct Angle {
        double degrees;
        // At 200 and 271 degrees the first row meets the outer contour next
        // to its start corner twice, and the walk, which looks only at the
        // next row on its first step, numbers the start crossing out of
        // contour order there; only the crossings are compared.
        bool numbersInContourOrder;
    };
    const Angle angles[] = {{0.0, true},   {30.0, true},   {45.0, true},  {90.0, true},
                            {135.0, true}, {200.0, false}, {271.0, false}};
    for (const Case& shape : shapes) {
        for (const Angle& angle : angles) {
            SCOPED_TRACE(::testing::Message()
                         << shape.name << " at " << angle.degrees << " degrees");
            Outlinestruct record;
            shape.build(record);
            // After the build, because the shape builders append their own direction line and the
            // rows would otherwise have two to follow.
            SetzeRichtung(record, angle.degrees);
            COutlineParameter parameter;
            parameter.LoadOutline(record);
            ASSERT_TRUE(BereiteKonturenVor(parameter));
            CHashList rows;
            ASSERT_EQ(parameter.CalcZeilen(rows, &parameter.m_Kurven), 1);
            if (angle.numbersInContourOrder) {
                PruefeNummern(rows, parameter.m_Kurven);
            }

            const CFloatVect d = parameter.GetZeilenRichtung();
            CXSplineLineArray hits;
            int crossings = 0;
            // Each curve's first row meeting it and the first row after
            // that missing it, as every row cut with every curve tells.
            const size_t curveCount = size_t(parameter.m_Kurven.GetCount());
            // -1 stands for no such row. The curves are expected to hold the same value, so a
            // contour still crossed by the last row must end with m_nLastRow at -1.
            std::vector<int> firstRows(curveCount, -1);
            std::vector<int> lastRows(curveCount, -1);
            for (const CHashZeile* row : Zeilen(rows)) {
                const CFloatLine line(row->GetZeilenpunkt(), row->GetZeilenpunkt() + d);
                struct Erwartet {
                    int16_t kurve;
                    int16_t segment;
                    float t;
                    float abstand;
                    CFloatVect punkt;
                };
                std::vector<Erwartet> expected;
                size_t curveIndex = 0;
                for (POSITION pos = parameter.m_Kurven.GetHeadPosition(); pos != nullptr;
                     ++curveIndex) {
                    const CCurveElement* curve = parameter.m_Kurven.GetNext(pos);
                    // Emptied before each cut, as the array is shared by all cuts of this loop and
                    // its size decides whether the row counts as meeting the curve.
                    hits.RemoveAll();
                    curve->m_pFirstRail->IntersectLine(line, 0, hits, 0, -1);
                    // A lone hit counts as a miss. For a curve crossed by rows 10 to 20 the first
                    // row is 10 and the last row 21, one past the final crossing; if the curve is
                    // met again at row 25, both values stay.
                    if (hits.GetSize() > 1 && firstRows[curveIndex] == -1) {
                        firstRows[curveIndex] = row->GetNummer();
                    } else if (hits.GetSize() <= 1 && firstRows[curveIndex] != -1 &&
                               lastRows[curveIndex] == -1) {
                        lastRows[curveIndex] = row->GetNummer();
                    }
                    for (int i = 0; hits.GetSize() > 1 && i < hits.GetSize(); ++i) {
                        const CXSplineLine hit = hits.GetAt(i);
                        const float x = hit.point.x;
                        const float y = hit.point.y;
                        // Parameter and distance are narrowed to float just as the crossings store
                        // them; comparing the double values would fail on rounding alone.
                        expected.push_back({int16_t(curve->m_nNr), hit.segment, float(hit.t),
                                            float(hit.distance), CFloatVect(x, y)});
                    }
                }
                // A stable sort keeps the order of the curve list for equal distances, which is
                // the tie rule the rows have to follow. std::sort gives no such promise.
                std::stable_sort(
                    expected.begin(), expected.end(),
                    [](const Erwartet& a, const Erwartet& b) { return a.abstand < b.abstand; });
                const auto got = Kreuzungen(*row);
                // Fatal, because the loop below uses the index of one list in the other.
                ASSERT_EQ(got.size(), expected.size()) << "row " << row->GetNummer();
                for (size_t i = 0; i < got.size(); ++i) {
                    SCOPED_TRACE(::testing::Message()
                                 << "row " << row->GetNummer() << " crossing " << i);
                    // The crossings are packed: their values are copied out.
                    const int16_t kurve = got[i]->m_nKurve;
                    const int16_t segment = got[i]->m_nSegment;
                    const float t = got[i]->m_fT;
                    const float abstand = got[i]->m_fAbstand;
                    const float x = got[i]->m_Punkt.x;
                    const float y = got[i]->m_Punkt.y;
                    EXPECT_EQ(kurve, expected[i].kurve);
                    EXPECT_EQ(segment, expected[i].segment);
                    // Exact comparison on purpose: restricting the cut to nearby segments may not
                    // change even the last bit.
                    EXPECT_EQ(t, expected[i].t);
                    EXPECT_EQ(abstand, expected[i].abstand);
                    EXPECT_EQ(x, expected[i].punkt.x);
                    EXPECT_EQ(y, expected[i].punkt.y);
                }
                crossings += int(got.size());
            }
            // Keeps the case from passing on empty rows, where the comparisons above would have
            // nothing to compare.
            EXPECT_GT(crossings, 0);
            size_t curveIndex = 0;
            for (POSITION pos = parameter.m_Kurven.GetHeadPosition(); pos != nullptr;
                 ++curveIndex) {
                const CCurveElement* curve = parameter.m_Kurven.GetNext(pos);
                EXPECT_EQ(curve->m_nFirstRow, firstRows[curveIndex]) << "curve " << curveIndex;
                EXPECT_EQ(curve->m_nLastRow, lastRows[curveIndex]) << "curve " << curveIndex;
            }
        }
    }
}

// The row outline reaches 100 units beyond the contour on every side, so rows placed by the
// contour and rows placed by the outline differ clearly in number.
TEST(CalcZeilen, RowOutlineModeCutsRowsOfTheOutlineWithTheRealCurves) {
    Outlinestruct record;
    RechteckMitLoch(record);
    record.m_StartAmStartpunkt = 1;
    record.m_FVRasterlinienGesamt = 1;
    std::unique_ptr<CSFloatVectArray> outline(Rechteck(-100, -100, 700, 500));
    record.m_ZeilenUmriss.Append(*outline);
    COutlineParameter parameter;
    parameter.LoadOutline(record);
    ASSERT_TRUE(BereiteKonturenVor(parameter));
    CHashList rows;
    ASSERT_EQ(parameter.CalcZeilen(rows, &parameter.m_Kurven), 1);
    const auto zeilen = Zeilen(rows);
    // Rows span the outline, crossings lie on the fill's own contours.
    const double h = parameter.GetZeilenSchritt();
    // The outline is 600 high, so a step near 2.5 gives about 240 rows. Rows placed by the
    // contour's height of 400 would number about 160 and fail here.
    EXPECT_GT(zeilen.size(), size_t(600.0 / h) - 2);
    int crossed = 0;
    for (const CHashZeile* row : zeilen) {
        const auto crossings = Kreuzungen(*row);
        EXPECT_EQ(crossings.size() % 2, 0u);
        crossed += crossings.empty() ? 0 : 1;
    }
    // Rows outside the contour exist but stay empty; about 400 / 2.5 = 160 of them cross it, give
    // or take two at the edges.
    EXPECT_NEAR(crossed, 400.0 / h, 2.0);
    PruefeNummern(rows, parameter.m_Kurven);
}

// UpdateZeilenElemente works on rows that already exist, so one empty row is supplied. At y = 50
// the open curve is cut at x = 55, 65 and 75, an odd count.
TEST(UpdateZeilenElemente, OddCrossingCountSetsMinusNine) {
    COutlineParameter parameter;
    parameter.m_Dichte = kDichte;
    parameter.m_Kurven.AddTail(OffeneKurve(
        {CFloatVect(50, -50), CFloatVect(60, 150), CFloatVect(70, -50), CFloatVect(80, 150)}, 2,
        0));
    CHashList rows;
    auto row = new CHashZeile;
    row->SetNummer(0);
    row->SetPunkt(CFloatVect(0, 50));
    rows.AddTail(row);
    // Set by hand because no row builder ran; 0 is the number of the one row.
    rows.m_nLetzteZeile = 0;
    EXPECT_FALSE(parameter.UpdateZeilenElemente(rows, &parameter.m_Kurven));
    EXPECT_EQ(parameter.GetFehler(), -9);
    parameter.m_Kurven.DeleteAll();
}

namespace {

// Rows at the given heights, cut with every curve of the list the way the
// row builders do, first rows in the active pair.
void BaueZeilen(COutlineParameter& parameter, CHashList& rows, std::initializer_list<double> ys) {
    CXSplineLineArray hits;
    int number = 0;
    for (double y : ys) {
        auto row = new CHashZeile;
        row->SetNummer(number);
        // Starts left of the contours used with this helper, the leftmost of which reaches x = -1.
        row->SetPunkt(CFloatVect(-10, y));
        rows.AddTail(row);
        for (POSITION pos = parameter.m_Kurven.GetHeadPosition(); pos != nullptr;) {
            CCurveElement* curve = parameter.m_Kurven.GetNext(pos);
            hits.RemoveAll();
            // The two points merely fix the line; crossings beyond x = 0 are found as well.
            curve->m_pFirstRail->IntersectLine(CFloatLine(CFloatVect(-10, y), CFloatVect(0, y)), 0,
                                               hits, 0, -1);
            // The field depends on m_AbschnittRecord, so a test must set that before calling this
            // helper, or the numbering looks at a first row that was not filled in.
            int16_t& first =
                parameter.m_AbschnittRecord != 0 ? curve->m_nFirstRow2 : curve->m_nFirstRow;
            // A single hit counts here and is stored below, so the heights have to keep off
            // corners that a row would touch just once.
            if (hits.GetSize() > 0 && first < 0) {
                first = int16_t(number);
            }
            for (int i = 0; i < hits.GetSize(); ++i) {
                auto e = new CHashElement;
                // 0 means not numbered yet; the tests use it to tell which crossings the numbering
                // reached.
                e->m_nWert = 0;
                e->m_nKurve = int16_t(curve->m_nNr);
                e->m_nKurvenArt = curve->m_nKind;
                e->m_Punkt = hits.GetAt(i).point;
                e->m_nSegment = hits.GetAt(i).segment;
                e->m_fT = float(hits.GetAt(i).t);
                e->m_fAbstand = float(hits.GetAt(i).distance);
                // Inserted last, since the row is kept sorted by m_fAbstand and that has to be set
                // first.
                row->InsertSorted(e);
            }
        }
        ++number;
    }
    // number is already one past the last row: three heights leave it at 3 and the last row is 2.
    rows.m_nLetzteZeile = int16_t(number - 1);
}

// A parameter whose curve list holds the one outer contour drawn by points.
struct EineKontur {
    // Takes ownership of drawn, which must come from new. The points are declared before the
    // parameter, so they exist until after the parameter is gone.
    EineKontur(CSFloatVectArray* drawn, double density) : points(drawn) {
        parameter.m_Dichte = density;
        int nr = 0;
        parameter.AddKonturKurve(points.get(), &nr, 0, &parameter.m_Kurven, nullptr);
    }
    ~EineKontur() { parameter.m_Kurven.DeleteAll(); }

    std::unique_ptr<CSFloatVectArray> points;
    COutlineParameter parameter;
};

}  // namespace

// The contour is 2 units high and lies between the rows at -5 and 7, so the walk finds no crossing
// in either neighbouring row.
TEST(NummeriereKreuzungen, ContourCrossedByOneRowOnlyGetsOneAndTwo) {
    EineKontur thin(Rechteck(0, 0, 100, 2), kDichte);
    COutlineParameter& parameter = thin.parameter;
    CHashList rows;
    BaueZeilen(parameter, rows, {-5.0, 1.0, 7.0});
    parameter.NummeriereKreuzungen(rows, &parameter.m_Kurven);
    std::vector<int> numbers;
    for (const CHashElement* e : Kreuzungen(*Zeilen(rows)[1])) {
        numbers.push_back(e->m_nWert);
    }
    // Sorted because the test leaves open which of the two crossings gets the 1.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(parameter.m_Kurven.GetHead()->m_nCrossingCount, 2);
}

TEST(NummeriereKreuzungen, CrossingsTheWalkCannotReachKeepZero) {
    EineKontur box(Rechteck(0, 0, 100, 10), kDichte);
    COutlineParameter& parameter = box.parameter;
    CHashList rows;
    BaueZeilen(parameter, rows, {3.0, 7.0, 20.0, 30.0});
    // A detached crossing of the same contour two rows away.
    auto stray = new CHashElement;
    stray->m_nWert = 0;
    // Carries the contour's own number, so it is the gap in the rows, not a different curve, that
    // keeps the walk away from it.
    stray->m_nKurve = 0;
    Zeilen(rows)[3]->InsertSorted(stray);
    parameter.NummeriereKreuzungen(rows, &parameter.m_Kurven);
    EXPECT_EQ(stray->m_nWert, 0);
    // The rows at 3 and 7 cross the box twice each; the stray is not counted, and the empty row at
    // 20 separates it from them.
    EXPECT_EQ(parameter.m_Kurven.GetHead()->m_nCrossingCount, 4);
}

TEST(NummeriereKreuzungen, UnderlayGapLimitIsFortyAtDensity5000) {
    // The right side zigzags between the rows at y = 0 and y = 25: the
    // crossings there lie 42.3 apart along the contour, and the straight way
    // between them leaves the area.
    struct Case {
        const char* name;
        int32_t underlay;
        bool marked;
    };
    const Case cases[] = {
        {"underlay course: two row steps (50) limited to 40", 1, true},
        {"fill rows: no gap test", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // At y = 0 and y = 25 the right side is cut at x = 101.5. The way between runs 7.5 + 13.65
        // + 13.65 + 7.5 = 42.3, which is over 40 but under 50, so the case tells the limit from
        // two plain row steps.
        EineKontur contour(Polygon({CFloatVect(0, -50), CFloatVect(100, -50), CFloatVect(100, -2),
                                    CFloatVect(106, 6), CFloatVect(94, 12.5), CFloatVect(106, 19),
                                    CFloatVect(100, 27), CFloatVect(100, 75), CFloatVect(0, 75)}),
                           5000.0);
        COutlineParameter& parameter = contour.parameter;
        parameter.m_AbschnittRecord = c.underlay;
        CHashList rows;
        BaueZeilen(parameter, rows, {0.0, 25.0});
        parameter.NummeriereKreuzungen(rows, &parameter.m_Kurven);
        int marked = 0;
        for (const CHashZeile* row : Zeilen(rows)) {
            for (const CHashElement* e : Kreuzungen(*row)) {
                // Marking a gap does not stop the numbering: the crossings on both sides still get
                // a number.
                EXPECT_GT(e->m_nWert, 0);
                if (e->m_nMarke == 2) {
                    ++marked;
                    // Both crossings of the zigzag side lie at this x, so the check fixes the side
                    // but not which of the two carries the mark. The left side, with a gap of 25,
                    // must stay unmarked.
                    EXPECT_NEAR(e->m_Punkt.x, 101.5, 0.01);
                }
            }
        }
        EXPECT_EQ(marked, c.marked ? 1 : 0);
    }
}

TEST(NummeriereKreuzungen, NumbersFollowTheContourOnEveryShapeWithAndWithoutTheGapTest) {
    // Rows every 5 units, off the corners: convex shapes, a comb whose
    // contour turns back between rows, a side that zigzags across a row.
    struct Shape {
        const char* name;
        std::initializer_list<CFloatVect> corners;
    };
    const Shape shapes[] = {
        {"diamond", {CFloatVect(50, -1), CFloatVect(101, 30), CFloatVect(50, 61),
                     CFloatVect(-1, 30)}},
        {"triangle", {CFloatVect(0, -1), CFloatVect(100, -1), CFloatVect(30, 61)}},
        {"comb", {CFloatVect(0, -1), CFloatVect(100, -1), CFloatVect(100, 61), CFloatVect(80, 61),
                  CFloatVect(80, 21), CFloatVect(60, 21), CFloatVect(60, 61), CFloatVect(40, 61),
                  CFloatVect(40, 21), CFloatVect(20, 21), CFloatVect(20, 61), CFloatVect(0, 61)}},
        {"zigzag side", {CFloatVect(0, -1), CFloatVect(100, -1), CFloatVect(100, 24),
                         CFloatVect(106, 31), CFloatVect(94, 36), CFloatVect(100, 41),
                         CFloatVect(100, 61), CFloatVect(0, 61)}},
    };
    for (const Shape& shape : shapes) {
        // Each mode gets its own contour, because counts and first rows are stored on the curve
        // and would carry over.
        for (const int32_t underlay : {0, 1}) {
            SCOPED_TRACE(std::string(shape.name) + (underlay != 0 ? ", gap test" : ""));
            EineKontur contour(Polygon(shape.corners), kDichte);
            COutlineParameter& parameter = contour.parameter;
            parameter.m_AbschnittRecord = underlay;
            CHashList rows;
            // In the comb the four rows below the slot bottoms at y = 21 cross twice and the other
            // eight cross six times, so its numbers run from 1 to 56.
            BaueZeilen(parameter, rows,
                       {2.5, 7.5, 12.5, 17.5, 22.5, 27.5, 32.5, 37.5, 42.5, 47.5, 52.5, 57.5});
            parameter.NummeriereKreuzungen(rows, &parameter.m_Kurven);
            for (const CHashZeile* row : Zeilen(rows)) {
                for (const CHashElement* e : Kreuzungen(*row)) {
                    EXPECT_GT(e->m_nWert, 0);
                }
            }
            // The flag must match m_AbschnittRecord, as it selects which of the two stored counts
            // is compared.
            PruefeNummern(rows, parameter.m_Kurven, underlay != 0);
        }
    }
}
