/*
 * Exercises contour elements on a 400-long square whose second rail is an 80-wide square inset by
 * 10, so that expected values can be worked out by hand. SquareElement builds the element with its
 * source points and both rails, and SetCrossNodes lays nodes across it that pair a length on the
 * bottom edge with one on the top edge. The node tests build on each other: a lookup brackets a
 * length between two neighbouring nodes, an insertion interpolates within that pair, and the
 * search by length combines the two. Further tests cover ownership of the source arrays, copying,
 * end links and contours too small to have a usable shape. The last two tests deal with the
 * position record and with the list that owns its elements.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"

namespace {

constexpr uint16_t S = PointKind::Straight;

void AddPoints(CSFloatVectArray& list, std::initializer_list<CFloatVect> points) {
    for (const CFloatVect& p : points) {
        list.Add(CSFloatVect(p, S));
    }
}

// A closed square of side `size` at `corner`, counter-clockwise (y up), or
// clockwise when reversed. Its lengths run along the bottom edge first.
void MakeSquare(CSFloatVectArray& list, CFloatVect corner, double size, bool reversed = false) {
    // Both orders repeat the corner as fifth point, which closes the polyline and gives it four
    // segments. The reversed order goes up the left edge first, so the length figures used with
    // the cross nodes hold for the unreversed square only.
    const CFloatVect c = corner;
    if (reversed) {
        AddPoints(list, {c, c + CFloatVect(0, size), c + CFloatVect(size, size),
                         c + CFloatVect(size, 0), c});
    } else {
        AddPoints(list, {c, c + CFloatVect(size, 0), c + CFloatVect(size, size),
                         c + CFloatVect(0, size), c});
    }
}

// An outline contour element: the square 100 x 100 as first rail with its
// source points, and the square inset by 10 as second rail.
std::unique_ptr<CCurveElement> SquareElement(bool reversed = false) {
    auto element = std::make_unique<CCurveElement>();
    element->CreateSourceArrays();
    MakeSquare(*element->m_pSourcePoints, CFloatVect(0, 0), 100, reversed);
    // One value per point, 400 to 404, all different, so that a copy can be checked by its last
    // entry.
    for (int i = 0; i < element->m_pSourcePoints->GetSize(); ++i) {
        element->m_pSourceValues->Add(int16_t(400 + i));
    }
    element->m_nLastSource = int16_t(element->m_pSourcePoints->GetUpperBound());
    // EXPECT rather than ASSERT, because the fatal form returns without a value and does not
    // compile in a function that returns one.
    EXPECT_EQ(
        element->m_FirstRail.Create(*element->m_pSourcePoints, CSpline::OptionPolyline, -1, -1), 1);
    CSFloatVectArray inner;
    // The inner square starts at the matching corner and winds the same way, so segment i of one
    // rail lies opposite segment i of the other. The mapping tests depend on this pairing.
    MakeSquare(inner, CFloatVect(10, 10), 80, reversed);
    EXPECT_EQ(element->m_SecondRail.Create(inner, CSpline::OptionPolyline, -1, -1), 1);
    return element;
}

CCurveNode Node(double forward, double backward, int rowDistance) {
    CCurveNode node;
    node.m_dForward = forward;
    node.m_dBackward = backward;
    node.m_nRowDistance = int16_t(rowDistance);
    return node;
}

// Cross lines of the square between its bottom edge (lengths 0 to 100,
// rising) and its top edge (lengths 300 down to 200): a node at x touches the
// bottom at x and the top at 300 - x.
void SetCrossNodes(CCurveElement& element, std::initializer_list<std::pair<double, int>> nodes) {
    // Clearing first lets a test call this again to replace its nodes, as the single-node check
    // does.
    element.m_Nodes.RemoveAll();
    for (const auto& [x, value] : nodes) {
        // For x = 0, 50 and 100 the backward lengths are 300, 250 and 200: they fall while the
        // forward lengths rise, so a search must handle both orders.
        element.m_Nodes.Add(Node(x, 300.0 - x, value));
    }
}

std::vector<double> Forwards(const CCurveElement& element) {
    std::vector<double> lengths;
    for (int i = 0; i < element.m_Nodes.GetSize(); ++i) {
        lengths.push_back(element.m_Nodes.GetAt(i).m_dForward);
    }
    return lengths;
}

bool IsFinitePos(const CSplinePos& pos) {
    return std::isfinite(pos.t);
}

}  // namespace

TEST(CurveElement, ConstructionPointsTheRailsAtItsOwnSplines) {
    CCurveElement element;
    EXPECT_EQ(element.m_pFirstRail, &element.m_FirstRail);
    EXPECT_EQ(element.m_pSecondRail, &element.m_SecondRail);
    EXPECT_EQ(element.m_nNr, 0xFFFF);
    EXPECT_EQ(element.m_pSourcePoints, nullptr);
    EXPECT_EQ(element.m_Nodes.GetSize(), 0);
    // The size is taken with exactly one node in the array, so 30 of the 36 bytes belong to that
    // node.
    element.m_Nodes.Add(CCurveNode());
    EXPECT_EQ(element.m_Nodes.GetBufferSize(), 4u + 2u + 30u) << "nodes are 30-byte records";
}

TEST(CurveElement, SourceArraysAreCreatedOnceAndFreedWithTheElement) {
    CCurveElement element;
    element.CreateSourceArrays();
    CSFloatVectArray* points = element.m_pSourcePoints;
    ASSERT_NE(points, nullptr);
    ASSERT_NE(element.m_pSourceValues, nullptr);
    element.CreateSourceArrays();
    EXPECT_EQ(element.m_pSourcePoints, points) << "a second call keeps the arrays";
    element.DeleteSourceArrays();
    EXPECT_EQ(element.m_pSourcePoints, nullptr);
    EXPECT_EQ(element.m_bOwnsSourceArrays, 0);

    // Arrays the element did not create are left to their owner.
    CSFloatVectArray foreign;
    // The element has just given up its own arrays, so its ownership flag is 0. Deleting must go
    // by that flag and not by the pointer: this array lives on the stack, and freeing it would be
    // undefined behaviour.
    element.m_pSourcePoints = &foreign;
    element.DeleteSourceArrays();
    EXPECT_EQ(element.m_pSourcePoints, &foreign);
    // The foreign array is destroyed before the element, as locals go in reverse order, so the
    // pointer must not stay. Clearing it also lets the element end the test with arrays it created
    // itself.
    element.m_pSourcePoints = nullptr;
    element.CreateSourceArrays();  // freed by the destructor (checked by the leak sanitizer)
}

TEST(CurveElement, SquareContourRailsMapByTheRatioOfTheirSegments) {
    auto element = SquareElement();
    ASSERT_EQ(element->m_FirstRail.GetSegmentCount(), 4);
    ASSERT_EQ(element->m_SecondRail.GetSegmentCount(), 4);

    // Segment 1 is 100 long on the outer square and 80 on the inner one.
    const CSplinePos onSecond = element->MapToSecondRail(CSplinePos(50.0, 1, 7));
    EXPECT_EQ(onSecond.segment, 1);
    EXPECT_DOUBLE_EQ(onSecond.t, 40.0);
    EXPECT_EQ(onSecond.tag, 7);
    const CSplinePos back = element->MapToFirstRail(onSecond);
    EXPECT_DOUBLE_EQ(back.t, 50.0);

    // Length 150 is the whole of segment 0 plus 50 in segment 1. On the inner square that is 80 +
    // 40 = 120, at the point (90, 10 + 40).
    const CSplinePos pos = element->PosOnSecondRail(150.0);
    EXPECT_EQ(pos.segment, 1);
    EXPECT_DOUBLE_EQ(pos.t, 40.0);
    EXPECT_DOUBLE_EQ(element->LengthOnSecondRail(150.0), 120.0);
    // The mapped point lies on the inner square's right edge.
    const CFloatVect point = element->m_SecondRail.GetPointAtPos(pos);
    EXPECT_NEAR(point.x, 90.0, 1e-4);
    EXPECT_NEAR(point.y, 50.0, 1e-4);
}

TEST(CurveElement, DirectionByKind) {
    struct Case {
        const char* name;
        uint8_t kind;
        bool reversed;
        int expected;  // 2: the first rail's orientation
    };
    const Case cases[] = {
        {"outer contour", 0, false, 1},
        {"hole", 1, false, -1},
        {"secondary contour, mark bit set", uint8_t(2 | CCurveElement::KindPreparedMark), false, 1},
        {"kind 5 counter-clockwise", 5, false, 2},
        {"kind 5 clockwise", 5, true, 2},
    };
    // The first three cases share the same counter-clockwise square, so their differing answers
    // come from the kind alone. The winding counts for kind 5 only.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto element = SquareElement(c.reversed);
        element->m_nKind = c.kind;
        const int expected = c.expected == 2 ? element->m_FirstRail.GetOrientation(nullptr, nullptr,
                                                                                   nullptr, nullptr)
                                             : c.expected;
        EXPECT_EQ(element->GetRichtung(), expected);
    }
    // Kind 5 follows the spline: the two windings of the square differ.
    auto ccw = SquareElement(false);
    auto cw = SquareElement(true);
    ccw->m_nKind = cw->m_nKind = 5;
    // Needed beside the next check, which two zero directions would pass as well.
    EXPECT_NE(ccw->GetRichtung(), 0);
    EXPECT_EQ(ccw->GetRichtung(), -cw->GetRichtung());
    // Kind 5 reads its direction from the first rail, so without a rail the answer is 0, neither
    // direction.
    ccw->m_pFirstRail = nullptr;
    EXPECT_EQ(ccw->GetRichtung(), 0);

    CCurveElement kinds;
    // 0x42 has 2 in its low four bits and 0x15 has 5; the upper bits must not influence the
    // queries.
    kinds.m_nKind = 0x42;
    EXPECT_TRUE(kinds.IsKind0Or2());
    EXPECT_FALSE(kinds.IsHole());
    kinds.m_nKind = 0x15;
    EXPECT_TRUE(kinds.IsKind5()) << "only the low four bits are the kind";
}

TEST(CurveElement, FindNodeAtBracketsAndPicksTheNearerNode) {
    auto element = SquareElement();
    // The midpoints between neighbours are 25 and 75 forward, 275 and 225 backward. At a tie the
    // node with the greater length on the searched edge wins: at 25 that is node 1 (50 against 0),
    // at 275 it is node 0 (300 against 250).
    SetCrossNodes(*element, {{0, 400}, {50, 200}, {100, 600}});
    struct Case {
        const char* name;
        double x;
        int node;
        int nearest;
        bool backward;
    };
    const Case cases[] = {
        {"forward, nearer the lower node", 20, 0, 0, false},
        {"forward, nearer the upper node", 40, 0, 1, false},
        {"forward tie goes to the upper node", 25, 0, 1, false},
        {"forward, second pair", 60, 1, 1, false},
        {"backward, nearer the upper node", 270, 0, 1, true},
        {"backward tie goes to the lower node", 275, 0, 0, true},
        {"backward, second pair", 210, 1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The outputs start with values the case does not expect, so a result the call fails to
        // write shows up.
        int node = 99;
        int nearest = 99;
        bool backward = !c.backward;
        ASSERT_TRUE(element->FindNodeAt(c.x, node, nearest, backward));
        EXPECT_EQ(node, c.node);
        EXPECT_EQ(nearest, c.nearest);
        EXPECT_EQ(backward, c.backward);
    }

    int node = 0;
    int nearest = 0;
    bool backward = false;
    // 150 lies on the right edge, between the forward stretch 0 to 100 and the backward stretch
    // 200 to 300. A failed search sets both indices to -1 and does not leave the earlier values in
    // them.
    EXPECT_FALSE(element->FindNodeAt(150, node, nearest, backward)) << "on neither edge";
    EXPECT_EQ(node, -1);
    EXPECT_EQ(nearest, -1);

    // A bracket takes two neighbours, so even a length that hits the only node exactly is not
    // found.
    SetCrossNodes(*element, {{50, 400}});
    EXPECT_FALSE(element->FindNodeAt(50, node, nearest, backward)) << "a single node";
    EXPECT_EQ(node, -1);
}

TEST(CurveElement, InsertLageAmPunktInterpolatesTheRowDistance) {
    struct Case {
        const char* name;
        double x;
        int v0;
        int v1;
        double forward;
        double backward;
        int value;
    };
    // Nodes at 0 and 50 on the bottom edge (250 and 300 on the top edge).
    const Case cases[] = {
        {"forward half way", 25, 400, 200, 25, 275, 300},
        {"forward a fifth", 10, 400, 200, 10, 290, 360},
        {"rising value, half rounds away from zero", 25, 100, 103, 25, 275, 102},
        {"falling value, half rounds away from zero", 25, 103, 100, 25, 275, 102},
        {"backward four fifths", 260, 400, 200, 40, 260, 240},
        {"at the second node", 50, 400, 200, 50, 250, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto element = SquareElement();
        SetCrossNodes(*element, {{0, c.v0}, {50, c.v1}});
        // The second argument names the lower node of the pair, and the new node goes in directly
        // behind it, at index 1.
        ASSERT_TRUE(element->InsertLageAmPunkt(c.x, 0, false));
        ASSERT_EQ(element->m_Nodes.GetSize(), 3);
        const CCurveNode inserted = element->m_Nodes.GetAt(1);
        EXPECT_DOUBLE_EQ(double(inserted.m_dForward), c.forward);
        EXPECT_DOUBLE_EQ(double(inserted.m_dBackward), c.backward);
        EXPECT_EQ(int(inserted.m_nRowDistance), c.value);
        EXPECT_EQ(int(inserted.m_nArt), 0);
        EXPECT_EQ(int(element->m_Nodes.GetAt(2).m_nRowDistance), c.v1) << "the old node moved up";
    }
}

TEST(CurveElement, InsertLageAmPunktClampsTheFractionOverTheSeam) {
    // Forward lengths 390 -> 10 run over the seam of the 400-long square; a
    // negative x counts as lying before 10 but gives a fraction below 0.
    auto element = SquareElement();
    // Without the clamp the row distance would be extrapolated past the 400 of the first node.
    // Both nodes have backward length 0, so the new node gets 0 there too.
    element->m_Nodes.Add(Node(390, 0, 400));
    element->m_Nodes.Add(Node(10, 0, 200));
    ASSERT_TRUE(element->InsertLageAmPunkt(-50, 0, false));
    EXPECT_EQ(int(element->m_Nodes.GetAt(1).m_nRowDistance), 400) << "f clamped to 0";
    EXPECT_DOUBLE_EQ(double(element->m_Nodes.GetAt(1).m_dBackward), 0.0);

    // The same stretch as backward lengths: the fraction beyond 1 is clamped.
    auto backward = SquareElement();
    // Equal forward lengths of -1000 keep x = -50 out of the forward stretch, so the match has to
    // come from the backward lengths. Clamping to 1 then yields the row distance of the second
    // node.
    backward->m_Nodes.Add(Node(-1000, 10, 400));
    backward->m_Nodes.Add(Node(-1000, 390, 200));
    ASSERT_TRUE(backward->InsertLageAmPunkt(-50, 0, false));
    EXPECT_EQ(int(backward->m_Nodes.GetAt(1).m_nRowDistance), 200) << "f clamped to 1";
}

TEST(CurveElement, InsertLageAmPunktRefusesWhatItCannotPlace) {
    auto element = SquareElement();
    SetCrossNodes(*element, {{0, 400}, {50, 200}, {100, 600}});
    const std::vector<double> before = Forwards(*element);
    EXPECT_FALSE(element->InsertLageAmPunkt(150, 0, false)) << "x outside both stretches";
    // 75 lies between nodes 1 and 2, but the call names node 0. The insertion does not look for a
    // better pair, so the caller has to pass the index that belongs to x.
    EXPECT_FALSE(element->InsertLageAmPunkt(75, 0, false)) << "x beyond the pair";
    EXPECT_FALSE(element->InsertLageAmPunkt(75, 2, false)) << "the last node has no successor";
    EXPECT_FALSE(element->InsertLageAmPunkt(25, -1, false));
    // Each ordered comparison with NaN is false, so a range check that only rejects "too small" or
    // "too large" would let it through.
    EXPECT_FALSE(element->InsertLageAmPunkt(std::nan(""), 0, false));
    // x = 25 at node 0 is otherwise a valid request, so the refusal comes from the missing rail.
    element->m_pFirstRail = nullptr;
    EXPECT_FALSE(element->InsertLageAmPunkt(25, 0, false));
    // A refused insertion must leave the node list as it was, since callers go on using their
    // indices.
    EXPECT_EQ(Forwards(*element), before);
}

TEST(CurveElement, FindNodeForLengthInsertsOnlyBeyondTheTolerance) {
    auto element = SquareElement();
    SetCrossNodes(*element, {{0, 400}, {50, 200}, {100, 600}});
    int node = -5;
    // The nearest node is at 50, only 2 away, so the existing index 1 is returned.
    EXPECT_TRUE(element->FindNodeForLength(48, 5.0, node));
    EXPECT_EQ(node, 1);
    EXPECT_EQ(element->m_Nodes.GetSize(), 3) << "within tolerance: no new node";

    // 25 is 25 away from both neighbours, beyond the tolerance of 5. The new node takes index 1
    // with the row distance 300, half way from 400 to 200, and the nodes behind it move up, so
    // indices held from before are out of date.
    EXPECT_TRUE(element->FindNodeForLength(25, 5.0, node));
    EXPECT_EQ(node, 1);
    EXPECT_EQ(Forwards(*element), (std::vector<double>{0, 25, 50, 100}));
    EXPECT_EQ(int(element->m_Nodes.GetAt(1).m_nRowDistance), 300);

    // Found among the backward lengths: the new node takes x as backward length.
    EXPECT_TRUE(element->FindNodeForLength(230, 5.0, node));
    EXPECT_EQ(node, 3);
    EXPECT_DOUBLE_EQ(double(element->m_Nodes.GetAt(3).m_dBackward), 230.0);
    EXPECT_DOUBLE_EQ(double(element->m_Nodes.GetAt(3).m_dForward), 70.0);

    EXPECT_FALSE(element->FindNodeForLength(150, 5.0, node));
    EXPECT_EQ(node, -1);
}

TEST(CurveElement, NodeCopiesAndSetNode) {
    auto element = SquareElement();
    SetCrossNodes(*element, {{0, 400}, {50, 200}});
    CCurveNodeArray copy;
    // Three entries go in and two come out, which shows that the copy replaces the contents of the
    // target array instead of appending to them.
    copy.Add(Node(7, 7, 7));
    copy.Add(Node(8, 8, 8));
    copy.Add(Node(9, 9, 9));
    element->CopyNodes(copy);
    ASSERT_EQ(copy.GetSize(), 2);
    EXPECT_EQ(int(copy.GetAt(1).m_nRowDistance), 200);

    CCurveElement::SetNode(&copy, 1, Node(1, 2, 3));
    EXPECT_EQ(int(copy.GetAt(1).m_nRowDistance), 3);
    CCurveElement::SetNode(&copy, 2, Node(1, 2, 4));
    EXPECT_EQ(copy.GetSize(), 2) << "an index equal to the size changes nothing";
    // A null array is accepted; the check is that the call returns.
    CCurveElement::SetNode(nullptr, 0, Node(1, 2, 4));

    EXPECT_EQ(int(CCurveNode().m_nRowDistance), 400);
    EXPECT_EQ(double(CCurveNode().m_dForward), 0.0);
}

TEST(CurveElement, CopyFromTakesTheListedFieldsOnly) {
    auto source = SquareElement();
    SetCrossNodes(*source, {{0, 400}, {50, 200}});
    source->m_nNr = 3;
    source->m_nKind = 1;
    source->m_nLinkA = 11;
    source->m_nLinkB = 12;
    source->m_nValueAfterLinks = 13;
    source->m_nValueAfterKind = 14;
    source->m_nFirstRow = 15;
    source->m_nLastRow = 16;
    source->m_nReferenceRow = 17;
    source->m_nCrossingCount = 18;

    // A stitch-direction line element with arrays of its own receives the copy.
    CCurveElement target;
    target.CreateSourceArrays();
    // Two points, one value and a rail 300 long differ from the source in every count, so anything
    // left over from the old contour would show.
    AddPoints(*target.m_pSourcePoints, {{0, 0}, {300, 0}});
    target.m_pSourceValues->Add(1);
    ASSERT_EQ(target.m_FirstRail.Create(*target.m_pSourcePoints, CSpline::OptionPolyline, -1, -1),
              1);
    target.m_nKind = 5;
    // The rail pointer is aimed at the other element on purpose. After the copy it must point at
    // the target's own spline, for a pointer into the source would dangle once the source is gone.
    target.m_pFirstRail = &source->m_SecondRail;
    target.CopyFrom(*source);

    EXPECT_EQ(target.m_nNr, 3);
    EXPECT_EQ(target.m_pSourcePoints->GetSize(), 5);
    EXPECT_EQ(target.m_nLastSource, 4);
    EXPECT_EQ(target.m_pSourceValues->GetSize(), 5);
    EXPECT_EQ(target.m_pSourceValues->GetAt(4), 404);
    EXPECT_EQ(Forwards(target), Forwards(*source));
    EXPECT_EQ(target.m_pFirstRail, &target.m_FirstRail);
    EXPECT_EQ(target.m_pSecondRail, &target.m_SecondRail);
    EXPECT_EQ(target.m_FirstRail.GetSegmentCount(), 4);
    EXPECT_DOUBLE_EQ(target.m_FirstRail.GetLength(), 400.0);
    EXPECT_DOUBLE_EQ(target.m_SecondRail.GetLength(), 320.0);
    EXPECT_EQ(target.m_nLinkB, 12);
    EXPECT_EQ(target.m_nValueAfterLinks, 13);
    EXPECT_EQ(target.m_nValueAfterKind, 14);
    EXPECT_EQ(target.m_nFirstRow, 15);
    EXPECT_EQ(target.m_nLastRow, 16);
    EXPECT_EQ(target.m_nReferenceRow, 17);
    // The kind keeps the target's 5 against the source's 1. The source's 11 and 18 in the next two
    // fields do not arrive either, so whoever needs these must set them after the copy.
    EXPECT_EQ(target.m_nKind, 5) << "kind is not copied";
    EXPECT_EQ(target.m_nLinkA, -1);
    EXPECT_EQ(target.m_nCrossingCount, 0);

    // Without source points of its own the target gets none.
    CCurveElement bare;
    // Preset to 9 so that the -1 has to be written by the copy. The index would otherwise point
    // into source points that do not exist.
    bare.m_nLastSource = 9;
    bare.CopyFrom(*source);
    EXPECT_EQ(bare.m_pSourcePoints, nullptr);
    EXPECT_EQ(bare.m_nLastSource, -1);

    // A source with empty rails leaves none of the old curve behind.
    CCurveElement empty;
    // The source has no point array here, but the target does. The target keeps its array and only
    // empties it, which is why the pointer can still be used below.
    target.CopyFrom(empty);
    EXPECT_EQ(target.m_FirstRail.GetSegmentCount(), 0);
    EXPECT_EQ(target.m_pSourcePoints->GetSize(), 0);
    EXPECT_EQ(target.m_nLastSource, -1);
}

TEST(CurveElement, ResetRowInfo) {
    CCurveElement element;
    element.m_nCrossingCount = 4;
    element.m_nFirstRow = 2;
    element.m_nLastRow = 3;
    element.m_nReferenceRow = 5;
    // Resets the crossing count and the first and last row. The reference row is outside the reset
    // and keeps its 5.
    EXPECT_EQ(element.ResetRowInfo(), -1);
    EXPECT_EQ(element.m_nCrossingCount, 0);
    EXPECT_EQ(element.m_nFirstRow, -1);
    EXPECT_EQ(element.m_nLastRow, -1);
    EXPECT_EQ(element.m_nReferenceRow, 5);
}

TEST(CurveElement, EndLinks) {
    CCurveElement element;
    CCurveElement other;
    // Starts on a real element, so that the null after the failed query has to be written by the
    // call.
    CCurveElement* linked = &element;
    uint8_t a = 9;
    uint8_t b = 9;
    EXPECT_FALSE(element.GetEndLink(true, linked, a, b));
    EXPECT_EQ(linked, nullptr);
    EXPECT_EQ(a, 0);

    element.SetEndLink(true, &other, 1, 2);
    // The two ends have separate records, and an element may link to itself. Setting the first end
    // again below must not disturb the 3 and 4 stored here.
    element.SetEndLink(false, &element, 3, 4);
    element.SetEndLink(true, &other, 5, 6);  // replaces the first record
    ASSERT_TRUE(element.GetEndLink(true, linked, a, b));
    EXPECT_EQ(linked, &other);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 6);
    ASSERT_TRUE(element.GetEndLink(false, linked, a, b));
    EXPECT_EQ(linked, &element);
    EXPECT_EQ(b, 4);

    element.ClearEndLink(true);
    EXPECT_FALSE(element.GetEndLink(true, linked, a, b));
    // Storing a null element counts as no link: the query fails and returns 0 for the first value,
    // not the stored 7.
    element.SetEndLink(true, nullptr, 7, 8);
    EXPECT_FALSE(element.GetEndLink(true, linked, a, b)) << "a record without element";
    EXPECT_EQ(a, 0);
}

TEST(CurveElement, DegenerateContoursGiveFiniteResults) {
    struct Case {
        const char* name;
        std::initializer_list<CFloatVect> points;
    };
    const Case cases[] = {
        {"empty", {}},
        {"one point", {{5, 5}}},
        {"duplicate points", {{5, 5}, {5, 5}, {5, 5}}},
        {"two points", {{0, 0}, {10, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCurveElement element;
        element.CreateSourceArrays();
        AddPoints(*element.m_pSourcePoints, c.points);
        element.m_FirstRail.Create(*element.m_pSourcePoints, CSpline::OptionClosed, -1, -1);
        element.m_nKind = 5;
        const int direction = element.GetRichtung();
        EXPECT_TRUE(direction >= -1 && direction <= 1);
        // The second rail was never built, so there is no segment length to form a ratio with, and
        // segment 2 does not exist on it. A plain division would give infinity or NaN here.
        EXPECT_TRUE(IsFinitePos(element.MapToSecondRail(CSplinePos(3.0, 0, 0))));
        EXPECT_TRUE(IsFinitePos(element.MapToFirstRail(CSplinePos(3.0, 2, 0))));
        EXPECT_TRUE(IsFinitePos(element.PosOnSecondRail(7.0)));
        EXPECT_TRUE(std::isfinite(element.LengthOnSecondRail(7.0)));

        // Both nodes sit at length 0, so the stretch between them has no extent and its fraction
        // would be 0 / 0. The row distance must still come out as one of the two end values.
        element.m_Nodes.Add(Node(0, 0, 400));
        element.m_Nodes.Add(Node(0, 0, 200));
        int node = 0;
        int nearest = 0;
        bool backward = false;
        // A contour without segments gives no chord; any chord given is finite.
        if (element.FindNodeAt(0.0, node, nearest, backward) &&
            element.InsertLageAmPunkt(0.0, node, false)) {
            const CCurveNode inserted = element.m_Nodes.GetAt(node + 1);
            EXPECT_TRUE(std::isfinite(double(inserted.m_dForward)) &&
                        std::isfinite(double(inserted.m_dBackward)));
            const int value = inserted.m_nRowDistance;
            EXPECT_TRUE(value == 400 || value == 200);
        }
        CCurveElement copy;
        copy.CopyFrom(element);
        EXPECT_EQ(copy.m_FirstRail.GetSegmentCount(), element.m_FirstRail.GetSegmentCount());
    }
}

TEST(CurvePosition, TakesTheCurveNumberFromTheTag) {
    CCurvePosition position;
    EXPECT_EQ(position.m_nCurve, 0);
    // The tag has its top bit set. The cast below compares the low 16 bits, so the check holds
    // whether or not the member is signed.
    position.SetFromSplinePos(CSplinePos(2.5, 3, 0x8001));
    EXPECT_EQ(uint16_t(position.m_nCurve), 0x8001);
    EXPECT_EQ(position.m_nSegment, 3);
    EXPECT_DOUBLE_EQ(position.m_dT, 2.5);
    CCurvePosition copy(position);
    CCurvePosition assigned;
    assigned.Assign(copy);
    EXPECT_EQ(assigned.m_nSegment, 3);
    EXPECT_DOUBLE_EQ(assigned.m_dT, 2.5);
    EXPECT_TRUE(assigned.IsKindOf(RUNTIME_CLASS(CCurvePosition)));
}

TEST(CurveList, FindByNr) {
    CCurveList empty;
    // Asking for the last element as a fallback still gives null when the list is empty, so
    // callers must check for null in both modes.
    EXPECT_EQ(empty.FindByNr(0, true), nullptr);
    EXPECT_EQ(empty.FindByNr(0, false), nullptr);

    CCurveList list;
    std::vector<CCurveElement*> elements;
    // The number 1 occurs at index 1 and at the tail. This separates the first match from the last
    // element, which is what the fallback returns.
    for (int nr : {0, 1, 0x8000, 1}) {
        auto* element = new CCurveElement;
        element->m_nNr = uint16_t(nr);
        list.AddTail(element);
        elements.push_back(element);
    }
    EXPECT_EQ(list.FindByNr(0, false), elements[0]);
    EXPECT_EQ(list.FindByNr(1, false), elements[1]) << "the first of equal numbers";
    EXPECT_EQ(list.FindByNr(0x8000, false), elements[2]) << "island numbers";
    // The fallback returns an element whose number is 1, not 7. A caller that passes true has to
    // compare the number itself to tell a hit from the fallback.
    EXPECT_EQ(list.FindByNr(7, true), elements[3]) << "missing: the last element";
    EXPECT_EQ(list.FindByNr(7, false), nullptr);
    EXPECT_TRUE(list.IsKindOf(RUNTIME_CLASS(CCurveList)));

    // The list owns its elements and deletes them here, so the pointers kept in the vector must
    // not be used from this point on.
    list.DeleteAll();
    EXPECT_TRUE(list.IsEmpty());
    // The destructor deletes what is left (checked by the leak sanitizer).
    list.AddTail(new CCurveElement);
}
