/*
 * Tests the contour side of COutlineParameter and the helper IsNestingVoteDecided. Contours from
 * an Outlinestruct are loaded, turned into numbered curves, checked for crossings, nested by
 * parent and then pruned, and the tests follow that order. Point arrays are changed in place on
 * the way: closed, thinned and sometimes reversed, so results given in the caller's drawing order
 * have to be mapped back. Curves keep pointing at those arrays, so arrays and records must outlive
 * the curves built from them. Tests that fill a local CCurveList empty it themselves at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "OutlineFixtures.h"
#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "plenmora/outline/NestingVote.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/RasterlinienAbschnitt.h"

using namespace outline_fixtures;

namespace {

// A parameter loaded from record, whose contours it then points at.
struct Geladen {
    // The parameter points into the record, so a test declares the record first; locals are
    // destroyed in reverse order, and the record then outlives it.
    explicit Geladen(Outlinestruct& record) { parameter.LoadOutline(record); }
    COutlineParameter parameter;
};

// Copies the pointers for access by index. The curves still belong to the list, so the result is
// stale once the list is pruned or deleted; call it again after such a step.
std::vector<CCurveElement*> Kurven(const CCurveList& list) {
    std::vector<CCurveElement*> out;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        out.push_back(list.GetNext(pos));
    }
    return out;
}

// The order of calls matters: a usable hole gets its number from its place in this list, counted
// on from the outer contour's 0.
void AddLoch(Outlinestruct& record, CSFloatVectArray* points) {
    record.m_Loecher.AddTail(points);
}

// A bow tie: segments 0 and 2 cross at (50, 50).
CSFloatVectArray* Schleife() {
    // Its two triangles turn opposite ways and cancel out: the shoelace terms are 0, -10000, 10000
    // and 0. It thus has no orientation, a case the reversal rule must still settle.
    return Polygon(
        {CFloatVect(0, 0), CFloatVect(100, 100), CFloatVect(100, 0), CFloatVect(0, 100)});
}

}  // namespace

// The contour is closed inside the caller's array, so the point count shows which way was taken.
// (3, 3) is about 4.24 from the start and is moved, leaving 4 points; (0, 100) is 100 away, so a
// fifth point is added.
TEST(AddKonturKurve, ClosesByMovingANearEndOrAppendingTheStart) {
    struct Case {
        const char* name;
        CFloatVect last;
        int expectedCount;
    };
    const Case cases[] = {
        {"end within 5.0 moves onto the start", CFloatVect(3.0, 3.0), 4},
        {"end farther than 5.0 gets the start appended", CFloatVect(0.0, 100.0), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CSFloatVectArray> points(
            Polygon({CFloatVect(0, 0), CFloatVect(100, 0), CFloatVect(100, 100), c.last}));
        COutlineParameter parameter;
        CCurveList list;
        int nr = 0;
        parameter.AddKonturKurve(points.get(), &nr, 0, &list, nullptr);
        ASSERT_EQ(list.GetCount(), 1);
        EXPECT_EQ(points->GetSize(), c.expectedCount);
        // Exact comparison is intended: the last point must be a copy of the start, not merely
        // close to it.
        EXPECT_EQ(points->GetLast().x, points->GetAt(0).x);
        EXPECT_EQ(points->GetLast().y, points->GetAt(0).y);
        EXPECT_EQ(nr, 1);
        // The source range ends at the closing point, so it is compared with the array as it
        // stands after the call.
        EXPECT_EQ(list.GetHead()->m_nLastSource, points->GetUpperBound());
        EXPECT_EQ(list.GetHead()->m_pSourcePoints, points.get());
        EXPECT_EQ(list.GetHead()->m_nFirstCrossing, 1);
        // The curve points at the array, which the unique_ptr frees at the end of this pass, so
        // the curve goes first.
        list.DeleteAll();
    }
}

TEST(AddKonturKurve, NearPointsCollapseKeepingCornerAndStraightFlags) {
    // Clockwise in a y-up frame, so that an outer contour keeps its order.
    std::unique_ptr<CSFloatVectArray> points(new CSFloatVectArray);
    points->Add(CSFloatVect(0, 0, kEcke));
    points->Add(CSFloatVect(0, 100, kEcke));
    // This point starts out curved and without the corner flag, so the flags found on it later can
    // only come from the neighbour merged into it.
    points->Add(CSFloatVect(100, 100, PointKind::Curved));
    // 1.4 from the point before: merged into it, passing on corner and straightness.
    points->Add(CSFloatVect(101, 101, kEcke));
    points->Add(CSFloatVect(100, 0, kEcke));
    COutlineParameter parameter;
    CCurveList list;
    int nr = 0;
    parameter.AddKonturKurve(points.get(), &nr, 0, &list, nullptr);
    ASSERT_EQ(list.GetCount(), 1);
    ASSERT_FALSE(list.GetHead()->IsUmgekehrt());
    // Five points went in. One is merged away and one is added to close the contour, as (100, 0)
    // is 100 from the start; without the merge there would be 6.
    ASSERT_EQ(points->GetSize(), 5);  // four corners and the closing point
    const CSFloatVect kept = points->GetAt(2);
    // The earlier point of the pair keeps its place: neither (101, 101) nor a midpoint may appear.
    EXPECT_EQ(kept.x, 100.0f);
    EXPECT_EQ(kept.y, 100.0f);
    EXPECT_NE(kept.kind & PointKind::Corner, 0);
    EXPECT_NE(kept.kind & PointKind::Straight, 0);
    EXPECT_EQ(kept.kind & PointKind::Curved, 0);
    list.DeleteAll();
}

// The two points are only 1 apart, so the same input covers both limits that a given start lifts:
// the least distance between points and the least number of them.
TEST(AddKonturKurve, GivenStartKeepsNearPointsAndShortContours) {
    std::unique_ptr<CSFloatVectArray> points(Polygon({CFloatVect(0, 0), CFloatVect(1, 0)}));
    COutlineParameter parameter;
    CCurveList list;
    int nr = 0;
    parameter.AddKonturKurve(points.get(), &nr, 0, &list, nullptr);
    EXPECT_EQ(list.GetCount(), 0) << "two points without a given start";
    parameter.m_bStartGegeben = 1;
    int16_t group = 7;
    parameter.AddKonturKurve(points.get(), &nr, 0, &list, &group);
    ASSERT_EQ(list.GetCount(), 1);
    // The curve takes the counter's value before it is raised: 7 goes to the curve and 8 is left
    // for the next one. Calls that need no group pass null.
    EXPECT_EQ(list.GetHead()->GetGruppenIndex(), 7);
    EXPECT_EQ(group, 8);
    list.DeleteAll();
}

// The same rectangle is drawn both ways round for each kind. The resulting sign must depend on the
// kind alone, so that later steps need not know how the caller drew it.
TEST(AddKonturKurve, OrientsEvenKindsOneWayAndOddKindsTheOther) {
    for (uint8_t kind : {uint8_t(0), uint8_t(1), uint8_t(2), uint8_t(5)}) {
        // Cast to int, since a uint8_t would be printed as a character.
        SCOPED_TRACE(int(kind));
        int reversedCount = 0;
        for (bool clockwise : {false, true}) {
            std::unique_ptr<CSFloatVectArray> points(Rechteck(0, 0, 200, 100));
            if (clockwise) {
                points->Reverse();
            }
            COutlineParameter parameter;
            CCurveList list;
            int nr = 0;
            parameter.AddKonturKurve(points.get(), &nr, kind, &list, nullptr);
            ASSERT_EQ(list.GetCount(), 1);
            const CCurveElement* curve = list.GetHead();
            const int orientation =
                curve->m_pFirstRail->GetOrientation(nullptr, nullptr, nullptr, nullptr);
            if (kind % 2 == 0) {
                EXPECT_GT(orientation, 0);
            } else {
                EXPECT_LT(orientation, 0);
            }
            reversedCount += curve->IsUmgekehrt() ? 1 : 0;
            list.DeleteAll();
        }
        // The two drawings have opposite orientations, so reaching one common sign takes exactly
        // one reversal. A count of 0 or 2 would mean that the flag does not match what was done to
        // the points.
        EXPECT_EQ(reversedCount, 1) << "exactly one of the two drawings is turned round";
    }
}

TEST(AddKonturKurven, NumbersKindsInOrderSkippingShortContours) {
    Outlinestruct record;
    SetzeAussenKontur(record, Rechteck(0, 0, 1000, 1000));
    // Takes no number when it is skipped, so the next hole becomes 1 and the secondary contour 2,
    // without a gap.
    AddLoch(record, Polygon({CFloatVect(10, 10), CFloatVect(20, 10)}));  // too short
    AddLoch(record, Rechteck(100, 100, 200, 200));
    record.m_NebenKonturen.AddTail(Rechteck(2000, 0, 3000, 1000));
    record.m_Inseln.AddTail(Rechteck(300, 300, 400, 400));
    Geladen g(record);
    g.parameter.AddKonturKurven(false);
    const auto curves = Kurven(g.parameter.m_Kurven);
    ASSERT_EQ(curves.size(), 4u);
    EXPECT_EQ(curves[0]->m_nNr, 0);
    EXPECT_EQ(curves[0]->GetKind(), 0);
    EXPECT_EQ(curves[1]->m_nNr, 1);
    EXPECT_EQ(curves[1]->GetKind(), 1);
    EXPECT_EQ(curves[2]->m_nNr, 2);
    EXPECT_EQ(curves[2]->GetKind(), 2);
    // Islands are numbered from a base of their own, so the number of holes and secondary contours
    // before them does not shift their numbers.
    EXPECT_EQ(curves[3]->m_nNr, COutlineParameter::kErsteInselNr);
    EXPECT_EQ(curves[3]->GetKind(), 5);

    // A second parameter on the same record, whose arrays the first one has already worked on.
    // With true, two of the four usable contours become curves.
    COutlineParameter onlyHoles;
    onlyHoles.LoadOutline(record);
    onlyHoles.AddKonturKurven(true);
    EXPECT_EQ(onlyHoles.m_Kurven.GetCount(), 2);
}

// The contour given for a fault between two curves is the one with the higher number: the outer
// contour is 0 and the holes are 1 and 2, so both pairs below report 2.
TEST(PruefeKurven, ReportsTheFirstFault) {
    struct Case {
        const char* name;
        void (*build)(Outlinestruct&);
        int status;
        int contour;
    };
    const Case cases[] = {
        {"plate with holes passes", [](Outlinestruct& r) { Platte150x100(r); }, 0, 0},
        {"hole touching the outer contour",
         [](Outlinestruct& r) {
             SetzeAussenKontur(r, Rechteck(0, 0, 1000, 1000));
             AddLoch(r, Rechteck(100, 100, 200, 200));
             // Only the corner (0, 500) lies on the outer contour's left edge, and the rest is
             // inside. Touching at a single point already counts as crossing.
             AddLoch(r, Polygon({CFloatVect(0, 500), CFloatVect(300, 400), CFloatVect(300, 600)}));
         },
         -6, 2},
        {"hole crossing a hole",
         [](Outlinestruct& r) {
             SetzeAussenKontur(r, Rechteck(0, 0, 1000, 1000));
             AddLoch(r, Rechteck(100, 100, 300, 300));
             // Overlaps the first hole between 200 and 300 both ways, while both holes stay clear
             // of the outer contour, so the fault can only come from the pair of holes.
             AddLoch(r, Rechteck(200, 200, 400, 400));
         },
         -6, 2},
        {"outer contour crossing itself",
         [](Outlinestruct& r) { SetzeAussenKontur(r, Schleife()); }, -10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outlinestruct record;
        c.build(record);
        Geladen g(record);
        g.parameter.AddKonturKurven(false);
        EXPECT_EQ(g.parameter.PruefeKurven(g.parameter.m_Kurven), c.status == 0);
        EXPECT_EQ(g.parameter.GetFehler(), c.status);
        // The contour number is compared only after a failure; the passing case makes no claim
        // about it.
        if (c.status != 0) {
            EXPECT_EQ(g.parameter.GetFehlerKontur(), c.contour);
        }
    }
}

// A reversed curve numbers its segments from the other end, so a fault found on it must be
// translated before it is reported. With the 4 segments of the closed bow tie, s becomes 3 - s.
TEST(PruefeKurven, SelfCrossingIsReportedInTheCallersPointOrder) {
    // Drawn as an outer contour the bow tie keeps its order; drawn as a hole
    // its orientation (none) is not negative, so it is reversed.
    for (bool asHole : {false, true}) {
        SCOPED_TRACE(asHole ? "hole, reversed" : "outer contour");
        // A separate copy in drawing order, as the array in the record is closed and may be
        // reversed. It stays at 4 points and so has no closing segment.
        std::unique_ptr<CSFloatVectArray> original(Schleife());
        Outlinestruct record;
        if (asHole) {
            // Far larger than the bow tie, so that the hole neither touches nor crosses it and the
            // self-crossing is the only fault.
            SetzeAussenKontur(record, Rechteck(-1000, -1000, 1000, 1000));
            AddLoch(record, Schleife());
        } else {
            SetzeAussenKontur(record, Schleife());
        }
        Geladen g(record);
        g.parameter.AddKonturKurven(false);
        const CCurveElement* curve = g.parameter.m_Kurven.FindByNr(asHole ? 1 : 0, false);
        ASSERT_NE(curve, nullptr);
        EXPECT_EQ(curve->IsUmgekehrt(), asHole);
        EXPECT_FALSE(g.parameter.PruefeKurven(g.parameter.m_Kurven));
        EXPECT_EQ(g.parameter.GetFehler(), -10);
        EXPECT_EQ(g.parameter.GetFehlerKontur(), asHole ? 1 : 0);
        // The reported segment of the caller's drawing passes the crossing.
        const int segment = g.parameter.GetFehlerPunkt();
        ASSERT_GE(segment, 0);
        ASSERT_LT(segment + 1, original->GetSize());
        const CFloatLine line(original->GetAt(segment), original->GetAt(segment + 1));
        // Segments 0 and 2 pass through (50, 50), and either may be reported. On the reversed
        // curve they are 3 and 1: passed on untranslated, 3 would fail the range check and 1, the
        // edge x = 100, lies 50 away.
        EXPECT_LT(line.GetDistanceToSegment(CFloatVect(50, 50)), 0.5) << "segment " << segment;
    }
}

TEST(PruefeKurven, SegmentCountOutsideTheSixteenBitRangeFails) {
    struct Case {
        const char* name;
        int points;
        int status;
    };
    // Segment indices are 16-bit: above 0x7FFF segments the curve cannot be
    // built and is rejected like one without segments.
    const Case cases[] = {
        {"one point", 1, -15},
        {"triangle", 3, 0},
        {"0x8000 segments", 0x8000, -15},
        {"0x8001 segments", 0x8001, -15},
        {"40000 segments", 40000, -15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CSFloatVectArray> points(
            c.points == 3 ? Polygon({CFloatVect(0, 0), CFloatVect(100, 0), CFloatVect(50, 80)})
                          : Kreis(0, 0, 100000, c.points));
        COutlineParameter parameter;
        parameter.m_bStartGegeben = 1;  // keeps every point
        CCurveList list;
        int nr = 0;
        parameter.AddKonturKurve(points.get(), &nr, 0, &list, nullptr);
        // Building the list entry succeeds even for these counts; it is PruefeKurven that turns
        // them down. The failure therefore shows up only when the check is run.
        ASSERT_EQ(list.GetCount(), 1);
        EXPECT_EQ(parameter.PruefeKurven(list), c.status == 0);
        EXPECT_EQ(parameter.GetFehler(), c.status);
        list.DeleteAll();
    }
}

TEST(PruefeKurven, MissingElementFailsWithMinusFive) {
    COutlineParameter parameter;
    CCurveList list;
    // The cast makes the null an element pointer, so that an entry without a curve is added.
    list.AddTail(static_cast<CCurveElement*>(nullptr));
    EXPECT_FALSE(parameter.PruefeKurven(list));
    EXPECT_EQ(parameter.GetFehler(), -5);
    // Takes the null entry out; there is no curve behind it to delete.
    list.RemoveAll();
}

// The probes of the nesting end once the rest cannot change the leader:
// the most votes, the first voted for on a tie, a curve not voted for yet
// ranking last. Each case against every way the remaining votes could go.
TEST(IsNestingVoteDecided, OnlyWhenNoWayOfTheRemainingVotesChangesTheLeader) {
    // Used only for their distinct addresses. The cases vote for at most the first three, which
    // leaves curves[3] free as the curve nobody has voted for yet.
    CCurveElement curves[4];
    struct Case {
        const char* name;
        std::vector<int> counts;  // in the order of first vote
        int remaining;
        bool decided;
    };
    // Order decides ties. With {3, 1} and 2 left, the second can only reach 3 and loses to the
    // earlier curve; with {1, 3} the first reaches 3 and takes the lead. Likewise {1, 4, 2} is
    // settled with 2 left, but with 3 left the first curve gets to 4.
    const Case cases[] = {
        {"no votes yet", {}, 10, false},
        {"no votes left, none given", {}, 0, false},
        {"5 of 10, alone", {5}, 5, true},
        {"4 of 10, alone: a new curve could tie and lose, or pass", {4}, 6, false},
        {"leader first, a tie possible", {3, 1}, 2, true},
        {"leader second, a tie possible", {1, 3}, 2, false},
        {"leader second, no tie possible", {1, 4}, 2, true},
        {"two level, nothing left", {2, 2}, 0, true},
        {"two level, one left", {2, 2}, 1, false},
        {"three curves", {1, 4, 2}, 2, true},
        {"three curves, the last can tie", {1, 4, 2}, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CNestingStimme> votes;
        for (size_t k = 0; k < c.counts.size(); ++k) {
            votes.push_back({&curves[k], c.counts[k]});
        }
        EXPECT_EQ(IsNestingVoteDecided(votes, c.remaining), c.decided);
        // Every way the remaining votes may go: to a voted curve or a new one.
        const auto leaderOf = [](std::vector<CNestingStimme> v) {
            // Must be a stable sort: curves with equal votes keep the order of their first vote,
            // which is the tie rule itself.
            std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
                return a.m_nStimmen > b.m_nStimmen;
            });
            return v.empty() ? nullptr : v.front().m_pKurve;
        };
        const CCurveElement* now = leaderOf(votes);
        // Without votes there is no leader to hold on to, so this counts as open even when no
        // votes remain.
        bool changes = votes.empty();
        // One digit per remaining vote, naming the entry it goes to; the highest digit stands for
        // the new curve. For {1, 4, 2} with 3 left that makes 4 * 4 * 4 = 64 ways.
        std::vector<int> choice(size_t(c.remaining), 0);
        const int options = int(votes.size()) + 1;
        // Runs at least once: with no votes remaining there are no digits, the votes are compared
        // as they stand, and the loop ends.
        for (;;) {
            std::vector<CNestingStimme> after = votes;
            for (const int pick : choice) {
                if (pick == options - 1) {
                    // Added at the end, so the new curve loses ties. One newcomer is enough, since
                    // votes spread over several would only make each of them weaker.
                    after.push_back({&curves[3], 1});
                    continue;
                }
                ++after[size_t(pick)].m_nStimmen;
            }
            // Votes for the new curve are one entry.
            std::vector<CNestingStimme> merged;
            // Merging keeps the place of the first entry for a curve, so the order of first vote
            // survives for the tie rule.
            for (const CNestingStimme& v : after) {
                auto it = std::find_if(merged.begin(), merged.end(),
                                       [&](const auto& m) { return m.m_pKurve == v.m_pKurve; });
                if (it == merged.end()) {
                    merged.push_back(v);
                } else {
                    it->m_nStimmen += v.m_nStimmen;
                }
            }
            changes = changes || leaderOf(merged) != now;
            size_t k = 0;
            // Counts up like an odometer: a digit that reaches the limit goes back to 0 and
            // carries into the next. When the carry runs past the last digit, all ways have been
            // tried.
            while (k < choice.size() && ++choice[k] == options) {
                choice[k++] = 0;
            }
            if (k == choice.size()) {
                break;
            }
        }
        // Checks both directions: deciding too early could give a wrong parent, and deciding too
        // late would fail here as well.
        EXPECT_EQ(c.decided, !changes);
    }
}

// The nesting without passing over intersecting curves ends its probes once
// the leading vote is certain; with the pass-over every probe votes. Where no
// contours cross, both must give every curve the same parent: nests several
// deep, holes and islands side by side, curves outside everything and the
// plates with a grid of holes.
TEST(SucheUmgebendeKurven, EndingTheProbesEarlyKeepsEveryParent) {
    // Numbers follow the order of adding, and the expected parents are not written out: the run
    // with the pass-over serves as the reference for the run without it.
    const auto nest = [](Outlinestruct& record) {
        SetzeAussenKontur(record, Rechteck(0, 0, 1000, 1000));
        AddLoch(record, Rechteck(100, 100, 500, 500));
        AddLoch(record, Rechteck(200, 200, 300, 300));
        AddLoch(record, Rechteck(2000, 2000, 2100, 2100));
        AddLoch(record, Kreis(750, 250, 120));
        record.m_NebenKonturen.AddTail(Rechteck(600, 600, 900, 900));
        record.m_NebenKonturen.AddTail(Rechteck(650, 650, 700, 700));
        record.m_Inseln.AddTail(Rechteck(350, 350, 450, 450));
        record.m_Inseln.AddTail(Kreis(750, 250, 60));
        record.m_Inseln.AddTail(Rechteck(220, 220, 280, 280));
    };
    const auto ring = [](Outlinestruct& record) {
        SetzeAussenKontur(record, Kreis(0, 0, 900));
        // Six centres on a circle of 500 lie 500 apart. The sizes grow from 150 to 250, and the
        // largest neighbours, 230 and 250, add up to 480, so the holes do not meet.
        for (int k = 0; k < 6; ++k) {
            const double a = 2.0 * kPi * k / 6;
            AddLoch(record, Kreis(500 * std::cos(a), 500 * std::sin(a), 150 + 20 * k));
        }
        AddLoch(record,
                Polygon({CFloatVect(-100, -100), CFloatVect(100, -60), CFloatVect(0, 150)}));
    };
    using Fill = void (*)(Outlinestruct&);
    // The unary plus turns a lambda without captures into a plain function pointer, which gives
    // all four entries the same type.
    const std::pair<const char*, Fill> plates[] = {{"nests", +nest},
                                                   {"ring of holes", +ring},
                                                   {"300 x 300 mm", &Platte300x300},
                                                   {"150 x 100 mm", &Platte150x100}};
    for (const auto& [name, fill] : plates) {
        SCOPED_TRACE(name);
        std::vector<int32_t> parents[2];
        for (const bool passOver : {false, true}) {
            // Built anew for each run, because making the curves changes the point arrays; both
            // runs then start from the same drawing.
            Outlinestruct record;
            fill(record);
            Geladen g(record);
            g.parameter.AddKonturKurven(false);
            // The two ways need agree only where no contours cross, so this precondition is
            // checked before the nesting.
            ASSERT_TRUE(g.parameter.PruefeKurven(g.parameter.m_Kurven));
            g.parameter.SucheUmgebendeKurven(passOver);
            for (const CCurveElement* curve : Kurven(g.parameter.m_Kurven)) {
                parents[passOver ? 1 : 0].push_back(curve->GetElternNr());
            }
        }
        EXPECT_EQ(parents[0], parents[1]);
        // Two empty lists would also be equal, so this makes sure that parents were really
        // compared.
        ASSERT_FALSE(parents[0].empty());
        EXPECT_EQ(parents[0][0], CCurveElement::KeinElternteil);
    }
}

TEST(BereinigeKurven, PrunesCurvesThatBoundNothing) {
    Outlinestruct record;
    SetzeAussenKontur(record, Rechteck(0, 0, 1000, 1000));
    AddLoch(record, Rechteck(100, 100, 500, 500));                 // 1: kept
    AddLoch(record, Rechteck(200, 200, 300, 300));                 // 2: hole in hole
    AddLoch(record, Rechteck(2000, 2000, 2100, 2100));             // 3: outside everything
    record.m_NebenKonturen.AddTail(Rechteck(600, 600, 900, 900));  // 4: inside the outer
    record.m_Inseln.AddTail(Rechteck(350, 350, 450, 450));         // island in hole 1
    record.m_Inseln.AddTail(Rechteck(600, 100, 700, 200));         // island in the outer
    Geladen g(record);
    ASSERT_TRUE(BereiteKonturenVor(g.parameter));
    const auto curves = Kurven(g.parameter.m_Kurven);
    // Of seven contours three remain: the outer one, the hole directly in it and the island
    // directly in it. An island inside a hole is dropped, as is a secondary contour inside the
    // outer one.
    ASSERT_EQ(curves.size(), 3u);
    EXPECT_EQ(curves[0]->GetKind(), 0);
    EXPECT_EQ(curves[0]->m_nNr, 0);
    EXPECT_EQ(curves[0]->GetElternNr(), -1);
    EXPECT_EQ(curves[1]->GetKind(), 1);
    EXPECT_EQ(curves[1]->m_nNr, 1);
    EXPECT_EQ(curves[1]->GetElternNr(), 0);
    EXPECT_EQ(curves[1]->GetFuellKurveNr(), 0);
    EXPECT_EQ(curves[2]->GetKind(), 5);
    // Second in the list of islands, so it has the base number plus 1. Dropping the first island
    // does not close the gap; survivors keep their numbers here.
    EXPECT_EQ(curves[2]->m_nNr, COutlineParameter::kErsteInselNr + 1);
    EXPECT_EQ(curves[2]->GetFuellKurveNr(), 0);
}

TEST(BereinigeKurven, OutermostFillCurveBecomesTheHead) {
    // The outer contour lies in a hole of a larger secondary contour.
    Outlinestruct record;
    // From outside in the nesting is secondary contour, hole, outer contour. Before the clean-up
    // these have the numbers 2, 1 and 0, so the head of the list is the innermost curve.
    SetzeAussenKontur(record, Rechteck(400, 400, 600, 600));
    AddLoch(record, Rechteck(200, 200, 800, 800));
    record.m_NebenKonturen.AddTail(Rechteck(0, 0, 1000, 1000));
    Geladen g(record);
    ASSERT_TRUE(BereiteKonturenVor(g.parameter));
    const auto curves = Kurven(g.parameter.m_Kurven);
    ASSERT_EQ(curves.size(), 3u);
    EXPECT_EQ(curves[0]->GetKind(), 0) << "the secondary contour, new head";
    // Tells the contours apart by their points, since kinds and numbers have been reassigned: the
    // former outer contour has no x below 400 and the hole none below 200.
    EXPECT_EQ(curves[0]->m_pSourcePoints->GetAt(0).x, 0.0f);
    EXPECT_EQ(curves[1]->GetKind(), 2) << "the former outer contour";
    EXPECT_EQ(curves[2]->GetKind(), 1);
    for (size_t i = 0; i < curves.size(); ++i) {
        // With a new head the curves are numbered again by their place in the list, so parent
        // numbers must be translated along with them.
        EXPECT_EQ(curves[i]->m_nNr, i);
    }
    // The former outer contour, now 1, lies in the hole, now 2, which lies in the new head 0.
    // Parent numbers left from before would point at the wrong curves.
    EXPECT_EQ(curves[1]->GetElternNr(), 2);
    EXPECT_EQ(curves[2]->GetElternNr(), 0);
    EXPECT_EQ(curves[2]->GetFuellKurveNr(), 0);
}

TEST(FindeFuellKurve, CycleOfParentsEnds) {
    COutlineParameter parameter;
    for (int i = 0; i < 2; ++i) {
        auto curve = new CCurveElement;
        curve->m_nNr = uint16_t(i);
        curve->m_nKind = CCurveElement::KindHole;
        // Curve 0 names 1 as its parent and curve 1 names 0. Both are holes, so a walk up the
        // parents never meets a curve to fill and has to stop by itself.
        curve->SetElternNr(1 - i);
        parameter.m_Kurven.AddTail(curve);
    }
    EXPECT_EQ(COutlineParameter::FindeFuellKurve(parameter.m_Kurven, 0), nullptr);
    // No curve has the number 7, so the search ends without a result at its first step.
    EXPECT_EQ(COutlineParameter::FindeFuellKurve(parameter.m_Kurven, 7), nullptr);
}

TEST(SpiegleAbschnitte, MirrorsPositionsOnReversedCurvesOnly) {
    Outlinestruct record;
    std::unique_ptr<CSFloatVectArray> drawn(Rechteck(0, 0, 400, 100));
    SetzeAussenKontur(record, Rechteck(0, 0, 400, 100));
    AddLoch(record, Rechteck(100, 20, 300, 80));
    Geladen g(record);
    g.parameter.AddKonturKurven(true);
    const auto curves = Kurven(g.parameter.m_Kurven);
    ASSERT_EQ(curves.size(), 2u);
    // Both rectangles are drawn the same way round, but an outer contour and a hole need opposite
    // orientations. Exactly one is reversed, whichever way the fixture draws them.
    ASSERT_NE(curves[0]->IsUmgekehrt(), curves[1]->IsUmgekehrt());
    const int reversedNr = curves[0]->IsUmgekehrt() ? 0 : 1;
    const CSpline& reversed = *curves[size_t(reversedNr)]->m_pFirstRail;

    CRasterlinienAbschnListe sections;
    auto section = new CRasterlinienAbschnitt;
    section->m_KonturStart = CSplinePos(10.0, 1, reversedNr);
    // One section has an end on each curve, so the two ends must be treated separately, each by
    // the curve it names.
    section->m_KonturEnde = CSplinePos(5.0, 0, 1 - reversedNr);
    sections.AddTail(section);
    g.parameter.m_pAbschnitte = &sections;
    g.parameter.SpiegleAbschnitte();
    // Distance and segment both count from the other end. Of 4 segments, segment 1 becomes 4 - 1 -
    // 1 = 2, and a point 10 after its start lies 10 before its end, at the segment's length less
    // 10.
    EXPECT_DOUBLE_EQ(section->m_KonturStart.t, reversed.GetSegmentLength(1) - 10.0);
    EXPECT_EQ(section->m_KonturStart.segment, reversed.GetSegmentCount() - 2);
    // The curve for this end kept its order, so the position must come back unchanged.
    EXPECT_DOUBLE_EQ(section->m_KonturEnde.t, 5.0);
    EXPECT_EQ(section->m_KonturEnde.segment, 0);
    // The parameter was given only the address of this local list, so the section is deleted here,
    // after its last use.
    sections.DeleteAll();
}
