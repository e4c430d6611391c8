#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/records/RasterlinienAbschnitt.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

constexpr double kEps = 1e-3;

void ExpectVect(const CFloatVect& actual, double x, double y, double tolerance = kEps) {
    EXPECT_NEAR(actual.x, x, tolerance) << "y " << actual.y;
    EXPECT_NEAR(actual.y, y, tolerance) << "x " << actual.x;
}

// A closed polygon of straight segments through the corners, in order.
std::unique_ptr<CSpline> Polygon(std::initializer_list<CFloatVect> corners) {
    CSFloatVectArray points;
    for (const CFloatVect& c : corners) {
        points.Add(CSFloatVect(c, PointKind::Straight | PointKind::Closed | PointKind::Corner));
    }
    auto curve = std::make_unique<CSpline>();
    EXPECT_EQ(curve->Create(points, CSpline::OptionPolyline | CSpline::OptionClosed, -1, -1), 1);
    return curve;
}

std::unique_ptr<CSpline> Square(double x0, double y0, double size) {
    return Polygon({CFloatVect(x0, y0), CFloatVect(x0 + size, y0), CFloatVect(x0 + size, y0 + size),
                    CFloatVect(x0, y0 + size)});
}

// An open smooth curve through the points.
std::unique_ptr<CSpline> Smooth(std::initializer_list<CFloatVect> nodes) {
    CSFloatVectArray points;
    for (const CFloatVect& c : nodes) {
        points.Add(CSFloatVect(c, PointKind::Curved));
    }
    auto curve = std::make_unique<CSpline>();
    EXPECT_EQ(curve->Create(points, 0, -1, -1), 1);
    return curve;
}

CHashElement* Crossing(int curve, uint8_t kind, double distance, int segment = 0, double t = 0.0,
                       CFloatVect point = CFloatVect()) {
    auto element = new CHashElement;
    element->m_nWert = 0;
    element->m_nKurve = int16_t(curve);
    element->m_nKurvenArt = kind;
    element->m_fAbstand = float(distance);
    element->m_nSegment = int16_t(segment);
    element->m_fT = float(t);
    element->m_Punkt = point;
    return element;
}

// Cuts the row with the curve and inserts every hit as a crossing, the way the
// row builders do.
void AddCrossings(CHashZeile& row, const CSpline& curve, int number, uint8_t kind,
                  const CFloatVect& direction) {
    CXSplineLineArray hits;
    row.Schneide(curve, direction, hits);
    for (int i = 0; i < hits.GetSize(); ++i) {
        const CXSplineLine hit = hits.GetAt(i);
        row.InsertSorted(Crossing(number, kind, hit.distance, hit.segment, hit.t, hit.point));
    }
}

std::vector<CHashElement*> Elements(const CHashZeile& row) {
    std::vector<CHashElement*> out;
    for (POSITION pos = row.m_Elemente.GetHeadPosition(); pos != nullptr;) {
        out.push_back(row.m_Elemente.GetNext(pos));
    }
    return out;
}

std::vector<std::vector<CHashElement*>> Pairs(const CHashZeile& row, bool withInner) {
    CHashPaarList list;
    row.BuildPaare(list, withInner);
    std::vector<std::vector<CHashElement*>> out;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const CHashPaar* pair = list.GetNext(pos);
        out.emplace_back(pair->GetData(), pair->GetData() + pair->GetSize());
    }
    return out;
}

}  // namespace

// The straight row y = 50 through the square [0, 100] with the hole [30, 70].
TEST(ScanRows, SquareWithHoleGivesTwoInsideSpans) {
    const auto outer = Square(0, 0, 100);
    const auto hole = Square(30, 30, 40);
    const CFloatVect direction(100, 0);
    CHashZeile row;
    row.SetPunkt(CFloatVect(-20, 50));
    // Hole first, so that sorting has work to do.
    AddCrossings(row, *hole, 1, 1, direction);
    AddCrossings(row, *outer, 0, 0, direction);

    const std::vector<CHashElement*> e = Elements(row);
    ASSERT_EQ(e.size(), 4u);
    const double expectedX[] = {0, 30, 70, 100};
    const int expectedCurve[] = {0, 1, 1, 0};
    for (size_t i = 0; i < 4; ++i) {
        ExpectVect(e[i]->m_Punkt, expectedX[i], 50);
        EXPECT_NEAR(e[i]->m_fAbstand, expectedX[i] + 20, kEps) << "distance from the row point";
        EXPECT_EQ(e[i]->m_nKurve, expectedCurve[i]) << i;
        if (i > 0) {
            EXPECT_LT(e[i - 1]->m_fAbstand, e[i]->m_fAbstand) << "sorted along the row";
        }
    }

    const auto pairs = Pairs(row, false);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0], (std::vector<CHashElement*>{e[0], e[1]})) << "[outer, hole]";
    EXPECT_EQ(pairs[1], (std::vector<CHashElement*>{e[2], e[3]})) << "[hole, outer]";
    for (const auto& pair : pairs) {
        EXPECT_EQ(row.GetPartner(pair.front()), pair.back());
        EXPECT_EQ(row.GetPartner(pair.back()), pair.front());
        EXPECT_FALSE(row.IsPaarEnde(pair.front()));
        EXPECT_TRUE(row.IsPaarEnde(pair.back()));
    }

    // An extra-list crossing inside the first span bounds nothing; it joins
    // the pair only when inner crossings are asked for.
    CHashElement* extra = Crossing(7, 0x15, 35);
    row.InsertSorted(extra);
    EXPECT_EQ(Pairs(row, false), pairs);
    const auto withInner = Pairs(row, true);
    ASSERT_EQ(withInner.size(), 2u);
    EXPECT_EQ(withInner[0], (std::vector<CHashElement*>{e[0], extra, e[1]}));
    EXPECT_EQ(row.GetPartner(extra), nullptr);
    EXPECT_FALSE(row.IsPaarEnde(extra));

    // A third ordinary crossing beyond the area stays unpaired.
    CHashElement* odd = Crossing(0, 0, 500);
    row.InsertSorted(odd);
    EXPECT_EQ(Pairs(row, false).size(), 2u);
    EXPECT_EQ(row.GetPartner(odd), nullptr);
    EXPECT_FALSE(row.IsPaarEnde(odd));
    CHashElement stranger;
    EXPECT_EQ(row.GetPartner(&stranger), nullptr);
    EXPECT_FALSE(row.ContainsElement(&stranger));
    EXPECT_TRUE(row.ContainsElement(odd));
}

TEST(ScanRows, RowTangentAtACorner) {
    // The row through the top corner of a diamond only touches it: the cut
    // gives an even number of hits (the line is nudged off the node), so the
    // row pairs up completely.
    const auto diamond =
        Polygon({CFloatVect(50, 0), CFloatVect(100, 50), CFloatVect(50, 100), CFloatVect(0, 50)});
    CHashZeile touching;
    touching.SetPunkt(CFloatVect(0, 100));
    AddCrossings(touching, *diamond, 0, 0, CFloatVect(1, 0));
    EXPECT_EQ(touching.GetElementCount() % 2, 0);
    const auto pairs = Pairs(touching, false);
    EXPECT_EQ(int(pairs.size()) * 2, touching.GetElementCount());
    for (const auto& pair : pairs) {
        EXPECT_NEAR(pair.front()->m_fAbstand, 50, 0.1);
        EXPECT_NEAR(pair.back()->m_fAbstand, 50, 0.1);
    }

    // Two crossings of one corner at the same distance keep their insertion
    // order and make one span of no length; a third one at that distance goes
    // behind them.
    CHashZeile row;
    CHashElement* a = Crossing(0, 0, 50, 1);
    CHashElement* b = Crossing(0, 0, 50, 2);
    CHashElement* c = Crossing(0, 0, 50, 3);
    CHashElement* before = Crossing(0, 0, 10);
    row.InsertSorted(a);
    row.InsertSorted(b);
    row.InsertSorted(before);
    row.InsertSorted(c);
    EXPECT_EQ(Elements(row), (std::vector<CHashElement*>{before, a, b, c}));
    EXPECT_EQ(row.GetFirstElement(), before);
    EXPECT_EQ(row.GetLastElement(), c);
    EXPECT_EQ(row.GetPartner(a), before);
    EXPECT_EQ(row.GetPartner(b), c);
}

// Rows y = 10, 20, ..., 90 crossing the left side of the square [0, 100]
// (segment 3 runs from (0, 100) down to (0, 0)); crossings built by hand so
// that equal distances are exact.
class ScanRowsNearestCrossing : public ::testing::Test {
protected:
    void SetUp() override {
        m_pSquare = Square(0, 0, 100);
        for (int i = 1; i <= 9; ++i) {
            auto row = std::make_unique<CHashZeile>();
            row->SetNummer(i);
            m_Left[i] = Crossing(0, 0, 0, 3, 100 - 10 * i, CFloatVect(0, 10 * i));
            row->InsertSorted(m_Left[i]);
            row->InsertSorted(Crossing(0, 0, 100, 1, 10 * i, CFloatVect(100, 10 * i)));
            // A crossing of another curve right at the query point: not a candidate.
            row->InsertSorted(Crossing(4, 1, 50, 3, 55, CFloatVect(0, 45)));
            m_Rows.AddTail(row.release());
        }
    }

    bool Find(double t, bool skipLinked, CHashElement*& element, CHashZeile*& row) {
        return m_Rows.FindNaechstesElement(0, *m_pSquare, CSplinePos(t, 3, 0), skipLinked, element,
                                           row);
    }

    static void Link(CHashElement* element) {
        static CHashElement other;
        element->m_Links[1].m_pLink = &other;
    }

    std::unique_ptr<CSpline> m_pSquare;
    CHashList m_Rows{10};
    CHashElement* m_Left[10] = {};
};

TEST_F(ScanRowsNearestCrossing, FirstOfEqualCandidatesWins) {
    // (0, 45) lies 5 from the crossings of rows 4 and 5 alike.
    CHashElement* element = nullptr;
    CHashZeile* row = nullptr;
    ASSERT_TRUE(Find(55, false, element, row));
    EXPECT_EQ(element, m_Left[4]);
    EXPECT_EQ(row->GetNummer(), 4);
    EXPECT_EQ(m_Rows.FindZeileMitElement(element), row);

    // Nearer along the curve than any other: found wherever the seed lies.
    ASSERT_TRUE(Find(72, false, element, row));
    EXPECT_EQ(element, m_Left[3]);
}

TEST_F(ScanRowsNearestCrossing, SkippingLinkedCrossingsWalksOn) {
    Link(m_Left[4]);
    Link(m_Left[5]);
    CHashElement* element = nullptr;
    CHashZeile* row = nullptr;
    // Linked crossings are passed over without ending the walk; rows 6 and 3
    // then tie at 15 and the forward walk, run first, keeps row 6.
    ASSERT_TRUE(Find(55, true, element, row));
    EXPECT_EQ(element, m_Left[6]);
    EXPECT_EQ(row->GetNummer(), 6);
    // Without skipping, a link makes no difference.
    ASSERT_TRUE(Find(55, false, element, row));
    EXPECT_EQ(element, m_Left[4]);
}

TEST_F(ScanRowsNearestCrossing, NoCrossingOfTheCurveLeavesOutputsAlone) {
    CHashElement* element = nullptr;
    CHashZeile* row = nullptr;
    EXPECT_FALSE(
        m_Rows.FindNaechstesElement(9, *m_pSquare, CSplinePos(55, 3, 0), false, element, row));
    EXPECT_EQ(element, nullptr);
    EXPECT_EQ(row, nullptr);
}

TEST(ScanRows, StraightRowProjectionAndPointsAtADistance) {
    CHashZeile row;
    row.SetPunkt(CFloatVect(10, 20));
    const CFloatVect direction(100, 0);  // the fill direction, not a unit vector
    ExpectVect(row.GetPunktBeiAbstand(-5, direction), 5, 20);
    ExpectVect(row.GetPunktBeiAbstand(30, direction), 40, 20);
    ExpectVect(row.GetRichtung(30, direction), 100, 0);

    struct Case {
        const char* name;
        CFloatVect p;
        double distance;
        double along;
        bool side;
    };
    const Case cases[] = {
        {"left, ahead", CFloatVect(25, 27), 7, 15, false},
        {"right, behind", CFloatVect(5, 13), 7, -5, true},
        {"on the row point", CFloatVect(10, 20), 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFloatVect foot;
        double along = 0;
        bool side = !c.side;
        EXPECT_NEAR(row.Projiziere(c.p, direction, &foot, &along, &side), c.distance, kEps);
        EXPECT_NEAR(along, c.along, kEps);
        EXPECT_EQ(side, c.side);
        const CFloatVect back = row.GetPunktBeiAbstand(along, direction);
        ExpectVect(foot, back.x, back.y);
    }
    // Outputs are optional.
    EXPECT_NEAR(row.Projiziere(CFloatVect(0, 0), CFloatVect(1, 1), nullptr, nullptr, nullptr),
                std::sqrt(50.0), kEps);

    // Marks: found by key; a missing one sits at -1.0.
    row.AddMarke(3, 12.5, -1);
    row.AddMarke(8, 40.0, 1);
    ASSERT_NE(row.FindMarke(8), nullptr);
    EXPECT_EQ(row.FindMarke(8)->m_nRichtung, 1);
    EXPECT_EQ(row.FindMarke(5), nullptr);
    EXPECT_EQ(row.GetMarkenAbstand(3), 12.5);
    EXPECT_EQ(row.GetMarkenAbstand(5), -1.0);
    ExpectVect(row.GetMarkenPunkt(3, direction), 22.5, 20);
}

TEST(ScanRows, CurvedRowProjectionIntersectionsAndPoints) {
    const auto curve =
        Smooth({CFloatVect(0, 50), CFloatVect(50, 60), CFloatVect(100, 50), CFloatVect(150, 40)});
    CHashZeile row;
    row.SetPunkt(CFloatVect(999, 999));  // not used by a curved row
    row.SetKurve(*curve);
    ASSERT_NE(row.GetKurve(), nullptr);
    ASSERT_NE(row.GetKurve(), curve.get());
    EXPECT_EQ(row.GetKurve()->GetLength(), curve->GetLength());
    const CFloatVect ignored(1, 0);

    for (double s : {20.0, 75.0, 130.0}) {
        SCOPED_TRACE(s);
        const CFloatVect onRow = curve->GetPoint(s, -1);
        ExpectVect(row.GetPunktBeiAbstand(s, ignored), onRow.x, onRow.y);
        CFloatVect tangent = curve->GetTangent(s, -1);
        const CFloatVect rowTangent = row.GetRichtung(s, ignored);
        ExpectVect(rowTangent, tangent.x, tangent.y);
        CFloatVect left = tangent.GetNormal();
        left.SetLength(5.0);

        for (const bool right : {false, true}) {
            const CFloatVect p = right ? onRow - left : onRow + left;
            CFloatVect foot;
            double along = 0;
            bool side = !right;
            EXPECT_NEAR(row.Projiziere(p, ignored, &foot, &along, &side), 5.0, 0.05);
            EXPECT_NEAR(along, s, 0.1);
            EXPECT_EQ(side, right);
            ExpectVect(foot, onRow.x, onRow.y, 0.1);
        }
    }

    // Cut with the square [20, 120]: two hits, listed in the contour's order,
    // whose distances along the row lead back to their points.
    const auto contour = Square(20, 0, 100);
    CXSplineLineArray hits;
    hits.Add(CXSplineLine(1, 1, 1, CFloatVect()));  // emptied first
    row.Schneide(*contour, ignored, hits);
    ASSERT_EQ(hits.GetSize(), 2);
    for (int i = 0; i < hits.GetSize(); ++i) {
        const CXSplineLine hit = hits.GetAt(i);
        const CFloatVect onContour = contour->GetPoint(hit.t, hit.segment);
        ExpectVect(hit.point, onContour.x, onContour.y);
        const CFloatVect onRow = row.GetPunktBeiAbstand(hit.distance, ignored);
        ExpectVect(onRow, hit.point.x, hit.point.y, 0.05);
    }
    const CXSplineLine right = hits.GetAt(0);  // segment 1 comes first on the contour
    const CXSplineLine left = hits.GetAt(1);
    EXPECT_NEAR(right.point.x, 120, 0.05);
    EXPECT_NEAR(left.point.x, 20, 0.05);
    EXPECT_LT(left.distance, right.distance);

    // A curve without segments makes the row straight again.
    row.SetKurve(CSpline());
    EXPECT_EQ(row.GetKurve(), nullptr);
    ExpectVect(row.GetPunktBeiAbstand(1, ignored), 1000, 999);
}

TEST(ScanRows, PieceFromRowRecordForwardAndReversed) {
    CHashZeile scanRow;
    scanRow.SetNummer(7);
    CRasterZeile record;
    record.m_pRow = &scanRow;
    record.m_Line = CFloatLine(CFloatVect(0, 0), CFloatVect(30, 40));
    record.m_StartCurvePos = CSplinePos(1.5, 2, 0);
    record.m_EndCurvePos = CSplinePos(3.5, 4, 1);

    struct Expected {
        CFloatVect start, end;
        int startSegment, endSegment;
    };
    auto check = [](const CRasterlinienAbschnitt& piece, const Expected& e) {
        EXPECT_EQ(piece.m_ZeilenNr, 7);
        ExpectVect(piece.m_StartPunkt, e.start.x, e.start.y);
        ExpectVect(piece.m_EndPunkt, e.end.x, e.end.y);
        EXPECT_EQ(piece.m_KonturStart.segment, e.startSegment);
        EXPECT_EQ(piece.m_KonturEnde.segment, e.endSegment);
    };

    // Straight: a line in stitching direction from 0 to its length.
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "forward");
        scanRow.SetListe(reversed ? -1 : 1);
        const auto piece = CRasterlinienAbschnitt::FromZeile(record);
        const Expected e = reversed ? Expected{CFloatVect(30, 40), CFloatVect(0, 0), 4, 2}
                                    : Expected{CFloatVect(0, 0), CFloatVect(30, 40), 2, 4};
        check(*piece, e);
        EXPECT_EQ(piece->m_StartPos, 0.0);
        EXPECT_NEAR(piece->m_EndePos, 50.0, kEps);
        const CFloatVect first = piece->m_Zeile.GetPoint(0, -1);
        ExpectVect(first, e.start.x, e.start.y);
    }

    // Curved: a copy of the row curve with the record's lengths.
    const auto curve = Smooth({CFloatVect(0, 0), CFloatVect(40, 20), CFloatVect(80, 0)});
    record.m_pCurve = curve.get();
    record.m_dStartPos = 10;
    record.m_dEndPos = 60;
    const CFloatVect p10 = curve->GetPoint(10, -1);
    const CFloatVect p60 = curve->GetPoint(60, -1);
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "forward");
        scanRow.SetListe(reversed ? -1 : 0);
        const auto piece = CRasterlinienAbschnitt::FromZeile(record);
        check(*piece, reversed ? Expected{p60, p10, 4, 2} : Expected{p10, p60, 2, 4});
        EXPECT_EQ(piece->m_StartPos, reversed ? 60.0 : 10.0);
        EXPECT_EQ(piece->m_EndePos, reversed ? 10.0 : 60.0);
        EXPECT_EQ(piece->m_Zeile.GetSegmentCount(), curve->GetSegmentCount());
        EXPECT_EQ(piece->m_Zeile.GetLength(), curve->GetLength());
    }

    // Without a scan row: forward, row number -1.
    record.m_pRow = nullptr;
    const auto piece = CRasterlinienAbschnitt::FromZeile(record);
    EXPECT_EQ(piece->m_ZeilenNr, -1);
    EXPECT_EQ(piece->m_StartPos, 10.0);
}

namespace {

int g_liveRows = 0;
int g_liveCrossings = 0;

class CountedRow : public CHashZeile {
public:
    CountedRow() { ++g_liveRows; }
    ~CountedRow() override { --g_liveRows; }
};

class CountedCrossing : public CHashElement {
public:
    CountedCrossing() { ++g_liveCrossings; }
    ~CountedCrossing() override { --g_liveCrossings; }
};

}  // namespace

TEST(ScanRows, ListOwnsRowsAndRowsOwnCrossings) {
    {
        CHashList rows(10);
        for (int i = 0; i < 3; ++i) {
            auto* row = new CountedRow;
            row->SetNummer(i);
            for (int k = 0; k < 4; ++k) {
                row->InsertSorted(new CountedCrossing);
            }
            row->SetKurve(*Square(0, 0, 10));
            row->AddMarke(1, 2.0, 1);
            rows.AddTail(row);
        }
        EXPECT_EQ(g_liveRows, 3);
        EXPECT_EQ(g_liveCrossings, 12);

        CHashZeile* second = rows.FindZeile(1);
        ASSERT_NE(second, nullptr);
        CHashElement* inSecond = second->GetLastElement();
        EXPECT_EQ(rows.FindZeileMitElement(inSecond), second);
        EXPECT_EQ(rows.GetAt(rows.FindPosMitElement(inSecond)), second);
        EXPECT_EQ(rows.FindZeile(3), nullptr);
        CHashElement stranger;
        EXPECT_EQ(rows.FindZeileMitElement(&stranger), nullptr);
        EXPECT_EQ(rows.FindPosMitElement(&stranger), nullptr);

        rows.DeleteAll();
        EXPECT_TRUE(rows.IsEmpty());
        EXPECT_EQ(g_liveRows, 0);
        EXPECT_EQ(g_liveCrossings, 0);

        rows.AddTail(new CountedRow);
        rows.GetHead()->InsertSorted(new CountedCrossing);
    }
    EXPECT_EQ(g_liveRows, 0) << "the list's destructor deletes its rows";
    EXPECT_EQ(g_liveCrossings, 0);
}

TEST(ScanRows, CrossingSwapAndEmptyPair) {
    CHashElement a;
    CHashElement b;
    a.m_nWert = 1;
    a.m_fAbstand = 2;
    a.m_fT = 3;
    a.m_nSegment = 4;
    a.m_Punkt = CFloatVect(5, 6);
    a.m_nKurve = 7;
    a.m_nKurvenArt = 1;
    a.m_Links[0].m_pLink = &b;
    a.m_nMarke = 2;
    a.Tausche(b);
    EXPECT_EQ(b.m_nWert, 1);
    EXPECT_EQ(b.m_fAbstand, 2);
    EXPECT_EQ(b.m_fT, 3);
    EXPECT_EQ(b.m_nSegment, 4);
    ExpectVect(b.m_Punkt, 5, 6);
    EXPECT_EQ(a.m_nWert, -1);
    EXPECT_EQ(a.m_fAbstand, 0);
    EXPECT_EQ(a.m_nKurve, 7) << "curve number, kind, links and mark stay";
    EXPECT_EQ(a.m_nKurvenArt, 1);
    EXPECT_EQ(a.m_Links[0].m_pLink, &b);
    EXPECT_EQ(a.m_nMarke, 2);
    EXPECT_EQ(b.m_nKurve, -1);
    EXPECT_EQ(b.m_nKurvenArt, 255);
    EXPECT_TRUE(a.IsVerknuepft());
    EXPECT_FALSE(b.IsVerknuepft());
    const CSplinePos pos = b.GetContourPos();
    EXPECT_EQ(pos.t, 3.0);
    EXPECT_EQ(pos.segment, 4);
    EXPECT_EQ(pos.tag, 0);

    CHashPaar empty;
    ASSERT_NE(empty.GetErstes(), nullptr);
    EXPECT_EQ(empty.GetErstes()->m_nKurve, -1);
    EXPECT_EQ(empty.GetErstes()->m_nKurvenArt, 255);
    EXPECT_EQ(empty.GetLetztes()->m_nKurve, -1);
    CHashPaar pair;
    pair.Add(&a);
    pair.Add(&b);
    EXPECT_EQ(pair.GetErstes(), &a);
    EXPECT_EQ(pair.GetLetztes(), &b);
}
