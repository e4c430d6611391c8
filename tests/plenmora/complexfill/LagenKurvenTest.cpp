/*
 * Loads contour records with their chords into CCurveElement objects and checks the cleaned
 * points, the order of the chords, their node fields and the later preparation. Small helpers
 * build a record point by point and chord by chord; a chord end is given there as a fraction of a
 * contour segment, while the loaded node holds it as a length along the contour. Loading comes
 * first and PrepareLagenKurven second, since the latter works on the loaded elements and may
 * remove chords or whole contours and add end chords.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "geometry/Spline.h"
#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/complexfill/KonturPunkte.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/FillStructs.h"

namespace {

// The kind decides what may happen to a point of a very short segment: corners stay, curve points
// may be moved and plain straight points may be removed.
constexpr uint16_t S = PointKind::Straight;
constexpr uint16_t C = PointKind::Curved;
constexpr uint16_t E = PointKind::Straight | PointKind::Corner;

struct P {
    double x;
    double y;
    uint16_t kind;
};

// Returns the record without chords. The caller adds them to m_Abschnitte before loading, or
// releases the record into a list.
std::unique_ptr<CLagenKurve> Kurve(std::initializer_list<P> points) {
    auto kurve = std::make_unique<CLagenKurve>();
    for (const P& p : points) {
        kurve->m_Punkte.Add(CSFloatVect(p.x, p.y, p.kind));
    }
    return kurve;
}

// A chord from (t, segment) of the A end to (t, segment) of the B end.
CLagenAbschnitt Sehne(double tA, int segA, double tB, int segB, int16_t dichte = 500,
                      int16_t art = 0) {
    CLagenAbschnitt s;
    // The fraction runs from 0 at the start of the segment to 1 at its end, and segment i starts
    // at point i.
    s.m_Start = CSplinePos(tA, segA, 0);
    s.m_Ende = CSplinePos(tB, segB, 0);
    s.m_Dichte = dichte;
    s.m_Art = art;
    return s;
}

// The 200 x 100 rectangle with the area on the right: left side (lengths 0 to
// 100), top (100 to 300, x = s - 100), right side, bottom (400 to 600,
// x = 600 - s).
std::unique_ptr<CLagenKurve> Rechteck() {
    // The segments are 0 for the left side, 1 for the top, 2 for the right side and 3 for the
    // bottom. The last point repeats the first, so the contour is already closed.
    return Kurve({{0, 0, E}, {0, 100, E}, {200, 100, E}, {200, 0, E}, {0, 0, E}});
}

// An upright chord of the rectangle at x.
CLagenAbschnitt Aufrecht(double x, int16_t dichte = 500) {
    // The bottom runs against x, hence 1 - x / 200 there. For x = 150 the ends are 0.75 of the
    // top, length 250, and 0.25 of the bottom, length 450.
    return Sehne(x / 200.0, 1, 1.0 - x / 200.0, 3, dichte);
}

// The loaded contour is appended to the list, so the tail is the one just added. The counter
// starts at 0 on each call; tests that load several contours keep their own counter.
CCurveElement* Lade(CCxOutlineParameter& parameter, CLagenKurve& kurve) {
    int32_t counter = 0;
    parameter.AddLagenKurve(kurve, counter);
    return parameter.m_LagenKurven.GetTail();
}

// The B ends in node order. On the rectangle they rise along the bottom, whereas the A ends from
// Rueckwaerts fall along the top.
std::vector<double> Vorwaerts(const CCurveElement& e) {
    std::vector<double> v;
    for (int i = 0; i < e.m_Nodes.GetSize(); ++i) {
        v.push_back(e.m_Nodes.GetAt(i).m_dForward);
    }
    return v;
}

std::vector<double> Rueckwaerts(const CCurveElement& e) {
    std::vector<double> v;
    for (int i = 0; i < e.m_Nodes.GetSize(); ++i) {
        v.push_back(e.m_Nodes.GetAt(i).m_dBackward);
    }
    return v;
}

void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected,
                double tolerance) {
    // Guards the indexing below. A failed assertion in a helper leaves only the helper, so the
    // calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "index " << i;
    }
}

}  // namespace

TEST(LagenKurven, ClosingMovesTheLastPointOrAddsOne) {
    struct Case {
        const char* name;
        double lastY;
        int expectedCount;
    };
    const Case cases[] = {
        {"5.0 away: moved onto the first", 5.0, 5},
        {"beyond 5.0: a closing point", 5.1, 6},
    };
    // The first point is (0, 0), so lastY is the gap itself. A gap of exactly 5.0 still moves the
    // last point and the count stays 5; 5.1 keeps the point and adds a sixth.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto kurve = Kurve({{0, 0, E}, {0, 100, E}, {200, 100, E}, {200, 0, E}, {0, c.lastY, E}});
        CCxOutlineParameter parameter;
        const CCurveElement* e = Lade(parameter, *kurve);
        ASSERT_NE(e, nullptr);
        const CSFloatVectArray& pts = *e->m_pSourcePoints;
        EXPECT_EQ(pts.GetSize(), c.expectedCount);
        EXPECT_EQ(CFloatVect(pts.GetLast()), CFloatVect(0, 0));
        // The points store floats, and 5.1 has no exact value in either type, so the expected
        // value is narrowed before the exact comparison.
        EXPECT_EQ(kurve->m_Punkte.GetLast().y, float(c.lastY)) << "the record stays as it was";
    }
}

TEST(LagenKurven, ChordOnTheClosingSegmentOfAClosedContour) {
    // Regression: segment -1 names the closing segment also when the contour
    // arrives closed (here the bottom, the last segment).
    auto kurve = Rechteck();
    // The chord at x = 100 is entered first, yet it comes out as node 1, because the one at x =
    // 150 has the smaller B length, 450 against 500. Both its ends lie in the middle of their
    // segments.
    kurve->m_Abschnitte.Add(Sehne(0.5, 1, 0.5, -1));
    kurve->m_Abschnitte.Add(Aufrecht(150));
    CCxOutlineParameter parameter;
    const CCurveElement* e = Lade(parameter, *kurve);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->m_Nodes.GetSize(), 2);
    EXPECT_NEAR(e->m_Nodes.GetAt(1).m_dForward, 500.0, 1e-6);
    EXPECT_NEAR(e->m_Nodes.GetAt(1).m_dBackward, 200.0, 1e-6);
}

TEST(LagenKurven, ShortSegments) {
    // Two corners 1.0 apart both stay.
    auto ecken = Kurve({{0, 0, E}, {0, 100, E}, {100, 100, E}, {101, 100, E}, {200, 100, E},
                        {200, 0, E}, {0, 0, E}});
    CCxOutlineParameter p1;
    const CCurveElement* e1 = Lade(p1, *ecken);
    ASSERT_NE(e1, nullptr);
    // The straight run of the top has points at x = 100 and 101. As both are corners, all seven
    // points are kept.
    EXPECT_EQ(e1->m_pSourcePoints->GetSize(), 7);

    // A removable curve point beside a segment more than five times longer
    // moves into it: the short segment grows by 2 x (2.0 - 1.0).
    auto schieben = Kurve({{0, 0, E}, {0, 100, E}, {100, 100, C}, {101, 100, C}, {200, 100, E},
                           {200, 0, E}, {0, 0, E}});
    CCxOutlineParameter p2;
    const CCurveElement* e2 = Lade(p2, *schieben);
    ASSERT_NE(e2, nullptr);
    ASSERT_EQ(e2->m_pSourcePoints->GetSize(), 7);
    const CFloatVect a = e2->m_pSourcePoints->GetAt(2);
    const CFloatVect b = e2->m_pSourcePoints->GetAt(3);
    // Between the points the gap was 1.0. Growing by 2 x (2.0 - 1.0) gives 3.0, and the number of
    // points stays 7.
    EXPECT_NEAR((b - a).GetLength(), 3.0, 0.05);

    // A removable straight point is removed; the chord beyond keeps its place.
    auto weg = Kurve({{0, 0, E}, {0, 100, E}, {100, 100, S}, {101, 100, S}, {200, 100, E},
                      {200, 0, E}, {0, 0, E}});
    // Segment 3 runs from x = 101 to x = 200, so its middle is x = 150.5. Removing a point before
    // it shifts the segment numbers, and the chord end has to be carried over to the new
    // numbering.
    weg->m_Abschnitte.Add(Sehne(0.5, 3, 0.5, 5));
    weg->m_Abschnitte.Add(Aufrecht(150));
    // Measured on the untouched record, before loading. The removed point lies on a straight line,
    // so the length up to the chord must not change.
    const double vorher = CSpline(weg->m_Punkte, true).GetLengthAtRelPos(CSplinePos(0.5, 3, 0));
    CCxOutlineParameter p3;
    const CCurveElement* e3 = Lade(p3, *weg);
    ASSERT_NE(e3, nullptr);
    EXPECT_EQ(e3->m_pSourcePoints->GetSize(), 6);
    const CFloatVect chordA = e3->m_FirstRail.GetPoint(e3->m_Nodes.GetAt(1).m_dBackward, -1);
    EXPECT_NEAR(chordA.x, 150.5, 0.01);
    EXPECT_NEAR(e3->m_Nodes.GetAt(1).m_dBackward, vorher, 0.01);
}

TEST(LagenKurven, TooFewPointsAddNothing) {
    auto kurve = Kurve({{0, 0, E}, {100, 0, E}});
    CCxOutlineParameter parameter;
    int32_t counter = 3;
    parameter.AddLagenKurve(*kurve, counter);
    EXPECT_TRUE(parameter.m_LagenKurven.IsEmpty());
    // A contour that is not added uses up no number, so the next one still gets 3.
    EXPECT_EQ(counter, 3);
}

TEST(LagenKurven, ChordsComeOutOrderedAlongTheContour) {
    // The B side runs forward along the bottom (falling x), the A side along
    // the top (rising x): the first chord has the largest x. Reversed input
    // is turned round; the inner chords are sorted between the outer two.
    const std::vector<std::vector<double>> orders = {
        {150, 100, 50, 25}, {25, 50, 100, 150}, {150, 50, 100, 25}, {25, 100, 50, 150}};
    for (const auto& order : orders) {
        auto kurve = Rechteck();
        for (double x : order) {
            kurve->m_Abschnitte.Add(Aufrecht(x));
        }
        CCxOutlineParameter parameter;
        const CCurveElement* e = Lade(parameter, *kurve);
        ASSERT_NE(e, nullptr);
        ExpectNear(Vorwaerts(*e), {450, 500, 550, 575}, 1e-6);
        ExpectNear(Rueckwaerts(*e), {250, 200, 150, 125}, 1e-6);
    }
}

TEST(LagenKurven, NodeFieldsAndDefaultNode) {
    auto kurve = Rechteck();
    // x = 150 has the smaller B length, so this chord becomes node 0 and the one at x = 50 node 1.
    CLagenAbschnitt s = Aufrecht(150, 600);
    s.m_Art = 1;
    s.m_Wort1 = -7;
    s.m_Wort2 = 9;
    kurve->m_Abschnitte.Add(s);
    CLagenAbschnitt t = Aufrecht(50, 300);
    t.m_Art = 4;  // unknown kinds count as 0
    kurve->m_Abschnitte.Add(t);
    kurve->m_Wert = 33;
    CCxOutlineParameter parameter;
    const CCurveElement* e = Lade(parameter, *kurve);
    ASSERT_NE(e, nullptr);
    const CCurveNode n0 = e->m_Nodes.GetAt(0);
    EXPECT_EQ(int(n0.m_nRowDistance), 600);
    EXPECT_EQ(int(n0.m_nArt), 1);
    // The two words of the record land in separate node fields with their sign kept, while the
    // side word starts at 0, with no side given.
    EXPECT_EQ(int(n0.m_nFaecherWort), -7);
    EXPECT_EQ(int(n0.m_nEinzugWort), 9);
    EXPECT_EQ(int(n0.m_nSeitenWort), 0);
    EXPECT_EQ(int(e->m_Nodes.GetAt(1).m_nArt), 0);
    EXPECT_TRUE(e->HasLageTyp1());
    EXPECT_EQ(e->m_nKonturWert, 33);
    EXPECT_EQ(e->m_nKonturWort, 1);
    EXPECT_EQ(e->GetGebiet(), -1);
    // An index outside the nodes gives a default node instead of a failure. Its density is 400,
    // which GetZeilenAbstand turns into 2.0.
    EXPECT_EQ(int(e->m_Nodes.GetAt(-1).m_nRowDistance), 400);
    EXPECT_EQ(int(e->m_Nodes.GetAt(2).m_nRowDistance), 400);
    EXPECT_DOUBLE_EQ(e->m_Nodes.GetAt(-1).GetZeilenAbstand(), 2.0);
}

TEST(LagenKurven, PrepareDropsEmptyChordsAndSingleChordContours) {
    CCxOutlineParameter parameter;
    // No end chord fits under this stitch length: the caps add nothing.
    parameter.m_MinStichlaenge = 1000;
    int32_t counter = 0;
    // The first contour has three chords and the second two, and each holds one with both lengths
    // 0.0. Once these are dropped, two chords remain in the first contour, which is enough, and
    // one in the second, which is not.
    auto a = Rechteck();
    a->m_Abschnitte.Add(Sehne(0.0, 0, 0.0, 0));  // both lengths 0.0
    a->m_Abschnitte.Add(Sehne(1.0, 1, 0.0, 3));  // the right side itself
    a->m_Abschnitte.Add(Sehne(0.0, 1, 1.0, 3));  // the left side itself
    parameter.AddLagenKurve(*a, counter);
    auto b = Rechteck();
    b->m_Abschnitte.Add(Sehne(0.0, 0, 0.0, 0));
    b->m_Abschnitte.Add(Aufrecht(100));
    parameter.AddLagenKurve(*b, counter);
    ASSERT_EQ(parameter.m_LagenKurven.GetCount(), 2);

    parameter.PrepareLagenKurven();
    ASSERT_EQ(parameter.m_LagenKurven.GetCount(), 1) << "one chord left: dropped";
    const CCurveElement* e = parameter.m_LagenKurven.GetHead();
    // Both contours took their number from the same counter, so 0 shows that the first one
    // survived.
    EXPECT_EQ(e->m_nNr, 0);
    EXPECT_EQ(e->m_Nodes.GetSize(), 2);

    // The sides themselves as chords: both caps are straight.
    CCxOutlineParameter gerade;
    auto c = Rechteck();
    c->m_Abschnitte.Add(Sehne(1.0, 1, 0.0, 3));
    c->m_Abschnitte.Add(Sehne(0.0, 1, 1.0, 3));
    Lade(gerade, *c);
    // This object keeps its default stitch length, so here it is the straight caps that prevent
    // end chords and not the length limit.
    gerade.PrepareLagenKurven();
    ASSERT_EQ(gerade.m_LagenKurven.GetCount(), 1);
    EXPECT_EQ(gerade.m_LagenKurven.GetHead()->m_Nodes.GetSize(), 2)
        << "straight caps get no end chord";
}

TEST(LagenKurven, CurvedCapsGetEndChords) {
    auto kurve = Rechteck();
    kurve->m_Abschnitte.Add(Aufrecht(150));
    kurve->m_Abschnitte.Add(Aufrecht(50));
    CCxOutlineParameter parameter;
    Lade(parameter, *kurve);
    parameter.PrepareLagenKurven();
    ASSERT_EQ(parameter.m_LagenKurven.GetCount(), 1);
    const CCurveElement* e = parameter.m_LagenKurven.GetHead();
    // Three row spacings (2.5 each) short of each cap's far side, parallel
    // to the chord there: the rows end on it, and nothing fills the cap
    // beyond.
    ExpectNear(Vorwaerts(*e), {407.5, 450, 550, 592.5}, 0.5);
    ExpectNear(Rueckwaerts(*e), {292.5, 250, 150, 107.5}, 0.5);
    // The new end chord carries the density of the chords given in the record.
    EXPECT_EQ(int(e->m_Nodes.GetAt(0).m_nRowDistance), 500);
}

TEST(LagenKurven, LoaderBuildsEveryContourRecord) {
    CxOutlineStruct record;
    auto a = Rechteck();
    a->m_Abschnitte.Add(Aufrecht(150, 250));
    a->m_Abschnitte.Add(Aufrecht(50));
    // This contour has no chords. It is still loaded and numbered; only PrepareLagenKurven, not
    // called here, would look at the number of chords.
    auto b = Kurve({{300, 0, E}, {300, 50, E}, {400, 50, E}, {400, 0, E}, {300, 0, E}});
    b->m_Wert = 5;
    record.m_LagenKurven.AddTail(a.release());
    record.m_LagenKurven.AddTail(b.release());

    CCxOutlineParameter parameter;
    // Bit 0x2 of the second argument marks the fill as a template fill. The second load below
    // takes the same record without it.
    parameter.Load(record, 0x2);
    ASSERT_EQ(parameter.m_LagenKurven.GetCount(), 2);
    EXPECT_EQ(parameter.m_LagenKurven.GetHead()->m_nNr, 0);
    EXPECT_EQ(parameter.m_LagenKurven.GetTail()->m_nNr, 1);
    EXPECT_EQ(parameter.m_LagenKurven.GetTail()->m_nKonturWert, 5);
    EXPECT_EQ(parameter.m_LagenKurven.GetHead()->m_Nodes.GetSize(), 2);
    EXPECT_EQ(parameter.m_SchabloneVorbereitet, 1) << "a template fill takes the first density";

    CCxOutlineParameter ohneSchablone;
    ohneSchablone.Load(record, 0);
    EXPECT_EQ(ohneSchablone.m_SchabloneVorbereitet, 0);
}

TEST(LagenKurven, BenchmarkShapesLoad) {
    struct Case {
        const char* name;
        std::unique_ptr<CxOutlineStruct> (*make)();
        int pieces;
        int chords;  // per piece
    };
    const Case cases[] = {
        {"1500 x 1000, three holes", cxshapes::KleineForm, 4, 3},
        {"3000 x 3000, sixteen holes", cxshapes::GrosseForm, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = c.make();
        ASSERT_EQ(record->m_LagenKurven.GetCount(), c.pieces);
        for (POSITION pos = record->m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
            const CLagenKurve* piece = record->m_LagenKurven.GetNext(pos);
            ASSERT_EQ(piece->m_Abschnitte.GetSize(), c.chords);
            for (int i = 0; i < c.chords; ++i) {
                // A segment of -1 would name the closing segment. In these shapes every chord end
                // has to name its segment directly.
                ASSERT_GE(piece->m_Abschnitte[i].m_Start.segment, 0) << "chord " << i;
                ASSERT_GE(piece->m_Abschnitte[i].m_Ende.segment, 0) << "chord " << i;
            }
        }
        CCxOutlineParameter parameter;
        parameter.Load(*record, 0);
        ASSERT_EQ(parameter.m_LagenKurven.GetCount(), c.pieces);
        for (POSITION pos = parameter.m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
            const CCurveElement* e = parameter.m_LagenKurven.GetNext(pos);
            ASSERT_EQ(e->m_Nodes.GetSize(), c.chords);
            // Along the contour: every B end lies forward of the one before.
            const CSpline& kontur = *e->m_pFirstRail;
            double weg = 0.0;
            for (int i = 1; i < c.chords; ++i) {
                // Distances are taken forward along the contour, so a chord out of order costs
                // almost a full turn. On a contour 600 long, B ends at 450, 500, 550 add up to
                // 100, but 500, 450, 550 give 550 + 100 = 650, more than the length.
                weg += kontur.GetDistanceBetween(e->m_Nodes.GetAt(i - 1).m_dForward,
                                                 e->m_Nodes.GetAt(i).m_dForward, 1);
            }
            EXPECT_LT(weg, kontur.GetLength()) << "the B ends run once around at most";
        }
        // Called only after the chord counts are checked, because it may add end chords. The
        // number of pieces must not change.
        parameter.PrepareLagenKurven();
        EXPECT_EQ(parameter.m_LagenKurven.GetCount(), c.pieces);
    }
}
