// Direction curves on a changed node list: node shifts, thinning,
// re-found ends, invalid curves and removed stretches.

#include <cmath>

#include "LagenTestHilfen.h"
#include "platform/core/WordArrays.h"

using namespace lagen_test;

namespace {

// The square 0..100 with an extra node in the middle of its lower edge: six
// points, five segments (50, 50, 100, 100, 100).
CSFloatVectArray* QuadratMitMitte() {
    // Node 1 is the extra one. Removing it joins segments 0 and 1 into one of length 100 and moves
    // the numbers of the later segments down by one.
    return Kontur({{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
}

// The node goes into the given segment at the distance d from that segment's start. d is a length,
// while startT and endT are fractions of the segments that exist after the insertion.
struct EinfuegeFall {
    const char* name;
    int segment;
    double d;
    int startSeg;
    double startT;
    int endSeg;
    double endT;
};

class ShiftInserted : public ::testing::TestWithParam<EinfuegeFall> {};

// A curve from 25 along segment 0 to the middle of segment 2 of the square.
TEST_P(ShiftInserted, MovesEndsIntoTheSplitSegments) {
    const EinfuegeFall& f = GetParam();
    std::unique_ptr<CSFloatVectArray> quadrat(outline_test::Quadrat(0, 0, 100));
    const CSpline alt(*quadrat, true);
    ListeMitBesitz l;
    l.liste.AddTail(Lage(0, 0.25, 2, 0.5));
    // The spline is the one from before the insertion, because d, the segment number and the
    // stored fractions all refer to the old contour.
    COutlineObject::ShiftLagenForInsertedPoint(&l.liste, alt, f.d, f.segment);
    CSplinePos s;
    CSplinePos e;
    l.liste.GetHead()->GetRelPositionen(s, e);
    EXPECT_EQ(s.segment, f.startSeg);
    EXPECT_NEAR(s.t, f.startT, 1e-9);
    EXPECT_EQ(e.segment, f.endSeg);
    EXPECT_NEAR(e.t, f.endT, 1e-9);
}

// In BeforeTheEnd the node sits at 20 on segment 0. The curve's start at 25 is then 5 into the
// remaining 80, so it becomes segment 1 with 5 / 80, and the end moves from segment 2 to 3. A node
// exactly on the start gives fraction 0 of the new segment, not 1 of the old. The names become
// parts of test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ShiftInserted,
    ::testing::Values(EinfuegeFall{"AtTheEnd", 0, 25.0, 1, 0.0, 3, 0.5},
                      EinfuegeFall{"BehindTheEnd", 0, 50.0, 0, 0.5, 3, 0.5},
                      EinfuegeFall{"BeforeTheEnd", 0, 20.0, 1, 5.0 / 80.0, 3, 0.5},
                      EinfuegeFall{"InTheEndSegment", 2, 20.0, 0, 0.25, 3, 30.0 / 80.0},
                      EinfuegeFall{"AfterBothEnds", 3, 50.0, 0, 0.25, 2, 0.5}),
    [](const auto& info) { return info.param.name; });

// A contour with a duplicated point has a segment of (almost) no length; a
// node put at that segment's very end gives 0 / 0 in the shift. The stored
// fraction must be a number.
TEST(ShiftInserted, ZeroLengthSegmentStoresNoNaN) {
    std::unique_ptr<CSFloatVectArray> kontur(
        Kontur({{0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}));
    const CSpline alt(*kontur, true);
    // Makes sure that the contour really has the degenerate segment; without it the test would
    // pass without reaching the division.
    ASSERT_LT(alt.GetSegmentLength(1), 0.01);
    ListeMitBesitz l;
    l.liste.AddTail(Lage(1, 1.0, 3, 0.5));
    // The node goes to the full length of segment 1 and the curve starts there at fraction 1.0, so
    // both the offset behind the node and the length left are zero.
    COutlineObject::ShiftLagenForInsertedPoint(&l.liste, alt, alt.GetSegmentLength(1), 1);
    CSplinePos s;
    CSplinePos e;
    l.liste.GetHead()->GetRelPositionen(s, e);
    EXPECT_TRUE(std::isfinite(s.t));
    // The start goes to the beginning of the segment behind the node, and the end moves up from
    // segment 3 to 4.
    EXPECT_EQ(s.segment, 2);
    EXPECT_EQ(s.t, 0.0);
    EXPECT_EQ(e.segment, 4);
}

TEST(ShiftRemoved, MergesTheTwoSegmentsAroundTheNode) {
    std::unique_ptr<CSFloatVectArray> kontur(QuadratMitMitte());
    const CSpline alt(*kontur, true);
    ListeMitBesitz l;
    l.liste.AddTail(Lage(1, 0.5, 3, 0.5));   // (75, 0) to (50, 100)
    l.liste.AddTail(Lage(0, 0.5, 4, 0.25));  // (25, 0) to (0, 75)
    COutlineObject::ShiftLagenForRemovedPoint(&l.liste, alt, 1);
    // Enden lists four numbers per curve: start segment, start fraction, end segment, end
    // fraction. The start 25 into old segment 1 is 50 + 25 = 75 along the joined one, hence 0.75;
    // the one 25 into segment 0 becomes 0.25. Ends behind the node keep their fraction and lose
    // one from the segment number.
    EXPECT_EQ(Enden(l.liste), (std::vector<double>{0, 0.75, 2, 0.5, 0, 0.25, 3, 0.25}));
}

TEST(ShiftRemoved, NodeZeroKeepsOnlyCurvesAwayFromTheSeam) {
    std::unique_ptr<CSFloatVectArray> kontur(QuadratMitMitte());
    const CSpline alt(*kontur, true);
    ListeMitBesitz l;
    l.liste.AddTail(Lage(1, 0.5, 3, 0.5));   // kept
    l.liste.AddTail(Lage(0, 0.5, 3, 0.25));  // touches segment 0
    l.liste.AddTail(Lage(1, 0.5, 4, 0.5));   // touches the last segment
    // The contour begins and closes at node 0, so its removal affects segments 0 and 4. A curve
    // with an end on either is dropped; the remaining one is only renumbered, from 1 and 3 to 0
    // and 2.
    COutlineObject::ShiftLagenForRemovedPoint(&l.liste, alt, 0);
    EXPECT_EQ(Enden(l.liste), (std::vector<double>{0, 0.5, 2, 0.5}));
}

TEST(RemoveLagenInKonturRange, RemovesCurvesWithAnEndOnTheStretchOnly) {
    std::unique_ptr<CSFloatVectArray> quadrat(outline_test::Quadrat(0, 0, 100));
    const CSpline spline(*quadrat, true);
    ListeMitBesitz l;
    l.liste.AddTail(Lage(0, 0.5, 2, 0.5));  // start on segment 0
    l.liste.AddTail(Lage(3, 0.5, 1, 0.5));  // away from it
    l.liste.AddTail(Lage(1, 0.0, 3, 0.0));  // on node 1, outside the drawn-in stretch
    // The stretch from node 0 to node 1 is segment 0. The curve starting exactly on node 1
    // survives because the stretch is drawn in at its ends.
    COutlineObject::RemoveLagenInKonturRange(&l.liste, spline, 0, 1);
    EXPECT_EQ(Enden(l.liste), (std::vector<double>{3, 0.5, 1, 0.5, 1, 0, 3, 0}));
}

TEST(RemoveLagenInKonturRange, StretchUnderTwoRemovesNothing) {
    std::unique_ptr<CSFloatVectArray> kontur(
        Kontur({{0, 0}, {1.5f, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}));
    const CSpline spline(*kontur, true);
    ListeMitBesitz l;
    l.liste.AddTail(Lage(0, 0.5, 3, 0.5));
    // Segment 0 is only 1.5 long here, so even the curve that starts in its middle stays.
    COutlineObject::RemoveLagenInKonturRange(&l.liste, spline, 0, 1);
    EXPECT_EQ(l.liste.GetCount(), 1);
}

// The square's vertical chord at x = 50; the square runs counter-clockwise,
// so its area lies on the left (orientation -1).
TEST(RefindLageEnd, FindsTheLeavingCrossingAndNeedsAnOrientation) {
    std::unique_ptr<CSFloatVectArray> quadrat(outline_test::Quadrat(0, 0, 100));
    const CSpline spline(*quadrat, true);
    ASSERT_EQ(spline.GetOrientation(nullptr, nullptr, nullptr, nullptr), -1);
    // Here the first value is a length along the segment, unlike the fractions given to Lage; the
    // results below are lengths as well.
    const CSplinePos start(50.0, 0, 0);
    const CSplinePos ende(50.0, 2, 0);
    CSplinePos out;
    ASSERT_TRUE(COutlineObject::RefindLageEnd(start, ende, spline, spline, -1, 0, out, -1));
    EXPECT_EQ(out.segment, 2);
    EXPECT_NEAR(out.t, 50.0, 1e-6);
    // Only the argument after the orientation changes from 0 to 1, and the other end of the chord
    // is found: segment 0 in place of segment 2.
    ASSERT_TRUE(COutlineObject::RefindLageEnd(start, ende, spline, spline, -1, 1, out, -1));
    EXPECT_EQ(out.segment, 0);
    EXPECT_NEAR(out.t, 50.0, 1e-6);
    EXPECT_FALSE(COutlineObject::RefindLageEnd(start, ende, spline, spline, 0, 0, out, -1));
    // A failed search resets the segment to -1, so the 0 of the call before does not stay behind
    // as a seemingly valid result.
    EXPECT_EQ(out.segment, -1);
}

TEST(MapLageToNewKontur, RecordTooShortOrEqualEndsFail) {
    std::unique_ptr<CSFloatVectArray> quadrat(outline_test::Quadrat(0, 0, 100));
    const CSpline spline(*quadrat, true);
    CByteArray kurz;
    // Two entries cover nodes 0 and 1 only, so there is nothing to read for the end on node 3.
    kurz.SetSize(2);
    CSplinePos s;
    CSplinePos e;
    EXPECT_FALSE(COutlineObject::MapLageToNewKontur({0, 1, 0}, {0, 3, 0}, spline, spline, -1,
                                                    kurz, s, e));
    CByteArray alle;
    alle.SetSize(5);
    for (int i = 0; i < 5; ++i) {
        alle.SetAt(i, 1);
    }
    // Every node is marked as kept, so the record is not the obstacle: the call fails because both
    // ends fall on node 1 and the curve would have no length.
    EXPECT_FALSE(COutlineObject::MapLageToNewKontur({0, 1, 0}, {0, 1, 0}, spline, spline, -1,
                                                    alle, s, e));
    ASSERT_TRUE(COutlineObject::MapLageToNewKontur({0, 1, 0}, {0, 3, 0}, spline, spline, -1,
                                                   alle, s, e));
    // With every node kept the ends go to the same node numbers as before.
    EXPECT_EQ(s.segment, 1);
    EXPECT_EQ(e.segment, 3);
}

class ReanchorListe : public outline_test::OutlineUmgebung {};

TEST_F(ReanchorListe, NullRecordKeepsCurvesOnNodes) {
    auto objekt = Fuellung(QuadratMitMitte());
    CLagenListe& liste = AussenListe(*objekt);
    liste.AddTail(Lage(1, 0.0, 4, 0.0));  // (50, 0) to (0, 100)
    const CSpline alt(objekt->GetAussenkurve(), true);
    const std::vector<double> vorher = Enden(liste);
    // Without a record no node counts as dropped, so the ends on nodes 1 and 4 must come back with
    // the same numbers and fractions.
    objekt->ReanchorLagenListe(&objekt->GetAussenkurve(), alt, nullptr, 0);
    EXPECT_EQ(Enden(liste), vorher);
}

// Thinning drops the middle node of the lower edge: the chord from it to
// the opposite side is found again by its crossings.
TEST_F(ReanchorListe, ThinnedNodesAreRefoundOnTheNewContour) {
    auto objekt = Fuellung(Kontur({{0, 0}, {50, 0}, {100, 0}, {100, 100}, {50, 100}, {0, 100},
                                   {0, 0}}));
    CLagenListe& liste = AussenListe(*objekt);
    liste.AddTail(Lage(1, 0.0, 4, 0.0));  // (50, 0) to (50, 100)
    CSFloatVectArray& kontur = objekt->GetAussenkurve();
    // Built before the contour is replaced, because the curve's stored ends can only be read
    // against the old nodes.
    const CSpline alt(kontur, true);
    CByteArray behalten;
    // One entry per old point, 1 for kept and 0 for dropped. The zeros at indices 1 and 4 are (50,
    // 0) and (50, 100), exactly the two nodes on which the curve ends, so neither end can be
    // carried over by its number.
    for (BYTE b : {1, 0, 1, 1, 0, 1, 1}) {
        behalten.Add(b);
    }
    outline_test::Setze(kontur, outline_test::Quadrat(0, 0, 100));
    objekt->ReanchorLagenListe(&kontur, alt, &behalten, 0);
    ASSERT_EQ(liste.GetCount(), 1);
    const CSpline neu(kontur, true);
    CFloatVect a;
    CFloatVect b;
    // Read against the new contour, where both points now lie in the middle of an edge and no
    // longer on a node.
    ASSERT_TRUE(liste.GetHead()->GetPunkte(neu, a, b));
    EXPECT_NEAR(a.x, 50.0, 0.01);
    EXPECT_NEAR(a.y, 0.0, 0.01);
    EXPECT_NEAR(b.x, 50.0, 0.01);
    EXPECT_NEAR(b.y, 100.0, 0.01);
}

TEST_F(ReanchorListe, RemoveInvalidLagenDropsCurvesBeyondTheContour) {
    auto objekt = Fuellung(outline_test::Quadrat(0, 0, 100));
    CLagenListe& liste = AussenListe(*objekt);
    liste.AddTail(Lage(0, 0.5, 2, 0.5));
    liste.AddTail(Lage(0, 0.5, 7, 0.5));  // segment 7 does not exist
    liste.AddTail(Lage(1, 0.5, 1, 0.5));  // both ends equal
    objekt->RemoveInvalidLagen();
    // The square has segments 0 to 3, so only the first curve has two existing and different ends.
    EXPECT_EQ(Enden(liste), (std::vector<double>{0, 0.5, 2, 0.5}));
}

TEST_F(ReanchorListe, UpdateEndpunktPutsTheEndOnAContour) {
    auto objekt = Fuellung(outline_test::Quadrat(0, 0, 100));
    objekt->SetEndpunkt(CFloatVect(40, 30));
    // From (40, 30) the lower edge is 30 away and the left edge 40, so the point drops to (40, 0).
    // The second call finds it already on the contour and returns false.
    EXPECT_TRUE(objekt->UpdateEndpunkt());
    const CFloatVect ende = objekt->GetEndpunkt();
    EXPECT_NEAR(ende.x, 40.0, 0.01);  // the lower edge is nearest
    EXPECT_NEAR(ende.y, 0.0, 0.01);
    EXPECT_FALSE(objekt->UpdateEndpunkt());
}

}  // namespace
