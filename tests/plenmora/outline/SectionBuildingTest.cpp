/*
 * Builds whole fills from a few shapes and checks the prepared areas by rules that hold for any
 * shape, not by fixed coordinates. AbschnittFill does the work in its constructor: rows, start and
 * entry crossings, then BereiteAbschnitteVor, whose result is kept in prepared. The helpers read
 * that state and compare areas with spans, corner links with rings and blocks with their chain.
 * Later tests alter a prepared fill, by cutting a link or setting a foreign start crossing, and
 * expect the next step to refuse it. The curvature test needs no areas and lays its own rows by
 * hand.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "SectionFixture.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/outline/CrossingCounter.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashList.h"

using namespace outline_fixtures;

namespace {

std::vector<CAreaElement*> Areas(const CAreaList& list) {
    std::vector<CAreaElement*> out;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        out.push_back(list.GetNext(pos));
    }
    return out;
}

// The crossings of row that bound areas.
std::vector<CHashElement*> Gezaehlt(const CHashZeile& row) {
    // A new counter serves each call, so nothing counted in one row carries over to the next. It
    // is shown the crossings in row order, including those it turns down.
    CKreuzungsZaehler counter(false);
    std::vector<CHashElement*> out;
    for (POSITION p = row.m_Elemente.GetHeadPosition(); p != nullptr;) {
        CHashElement* c = row.m_Elemente.GetNext(p);
        if (counter.Zaehlt(*c)) {
            out.push_back(c);
        }
    }
    return out;
}

// Each span between paired counted crossings lies in exactly one area row,
// and the ordinals step by one per row on both sides.
void PruefeSpannen(AbschnittFill& fill) {
    const std::vector<CAreaElement*> areas = Areas(fill.areas());
    for (const CAreaElement* a : areas) {
        // Corners 0 and 1 are the left and right crossing of the first row, 3 and 2 those of the
        // last. Going up the rows the left numbers fall and the right ones rise: an area over rows
        // 0 to 3 that starts with 8 and 1 must end with 8 - 3 = 5 and 1 + 3 = 4.
        EXPECT_EQ(a->m_nOrdinal[3], a->m_nOrdinal[0] - (a->m_nLastRow - a->m_nFirstRow));
        EXPECT_EQ(a->m_nOrdinal[2], a->m_nOrdinal[1] + (a->m_nLastRow - a->m_nFirstRow));
    }
    for (POSITION pos = fill.rows.GetHeadPosition(); pos != nullptr;) {
        const CHashZeile* row = fill.rows.GetNext(pos);
        const std::vector<CHashElement*> counted = Gezaehlt(*row);
        // Crossings pair up as (0,1), (2,3) and so on. Writing i + 1 < size() keeps an empty row
        // out of the loop, where size() - 1 would wrap around, and skips an unpaired last
        // crossing.
        for (size_t i = 0; i + 1 < counted.size(); i += 2) {
            int holders = 0;
            for (const CAreaElement* a : areas) {
                CHashElement* left = nullptr;
                CHashElement* right = nullptr;
                // The row range is tested first, so GetRowCrossings is asked only about rows the
                // area has. Pointers are compared, not numbers: the area must hold these very
                // crossings. A count of 0 means a gap, 2 an overlap.
                if (row->GetNummer() >= a->m_nFirstRow && row->GetNummer() <= a->m_nLastRow &&
                    fill.areas().GetRowCrossings(*a, row->GetNummer(), left, right) &&
                    left == counted[i] && right == counted[i + 1]) {
                    ++holders;
                }
            }
            EXPECT_EQ(holders, 1) << "row " << row->GetNummer() << " span " << i / 2;
        }
    }
}

// Corner links are mutual, and along every crossed contour the walk from a
// corner through its link and on along the partner's side comes back,
// having met every corner on the contour.
void PruefeEckenRinge(AbschnittFill& fill) {
    const std::vector<CAreaElement*> areas = Areas(fill.areas());
    std::set<std::pair<const CAreaElement*, int>> all;
    for (const CAreaElement* a : areas) {
        for (int c = 0; c < 4; ++c) {
            const CAreaLink& link = a->m_Links[c];
            // The next line follows this pointer, so a missing link has to end the helper here.
            ASSERT_NE(link.m_pArea, nullptr) << "area " << a->m_nId << " corner " << c;
            const CAreaLink& back = link.m_pArea->m_Links[link.m_nCorner];
            EXPECT_EQ(back.m_pArea, a);
            EXPECT_EQ(back.m_nCorner, c);
            all.insert({a, c});
        }
    }
    std::set<std::pair<const CAreaElement*, int>> met;
    for (const auto& start : all) {
        // A corner met on an earlier walk belongs to a ring already checked, so each ring is
        // walked once, from the first of its corners in set order.
        if (met.count(start) != 0) {
            continue;
        }
        std::pair<const CAreaElement*, int> at = start;
        const uint32_t contour = at.first->m_nContour[at.second];
        for (size_t steps = 0;; ++steps) {
            // Bounds the walk: a ring cannot have more steps than there are corners, so links that
            // run into a loop without the start fail here instead of hanging the test.
            ASSERT_LE(steps, all.size()) << "ring of contour " << contour << " does not close";
            met.insert(at);
            const CAreaLink& link = at.first->m_Links[at.second];
            const std::pair<const CAreaElement*, int> partner{link.m_pArea, link.m_nCorner};
            EXPECT_EQ(partner.first->m_nContour[partner.second], contour);
            met.insert(partner);
            // Exclusive or with 3 exchanges 0 with 3 and 1 with 2, which is the other end of the
            // same side of the area. A walk that arrives at corner 1 goes on from corner 2, one
            // side further along the contour.
            at = {partner.first, partner.second ^ 3};
            if (at == start) {
                break;
            }
        }
    }
    // The loop itself puts each corner of all into met, so the sizes differ only if a link led to
    // a corner that is not in all.
    EXPECT_EQ(met.size(), all.size());
}

// Exactly one area carries the start mark, and it is the list's start area.
void PruefeStartBereich(AbschnittFill& fill) {
    int marked = 0;
    for (const CAreaElement* a : Areas(fill.areas())) {
        if ((a->m_nFlags & CAreaElement::StartMarked) != 0) {
            ++marked;
            EXPECT_EQ(fill.areas().m_pStartArea, a);
            // The entry row forms an area of its own, so the marked area may not have taken in a
            // neighbouring row.
            EXPECT_EQ(a->m_nRowCount, 1);
        }
    }
    EXPECT_EQ(marked, 1);
}

// Every crossed curve knows its block; following the blocks' continuations
// from any block reaches the entry crossing's block, which has none.
void PruefeBloecke(AbschnittFill& fill) {
    const CCurveList& curves = fill.parameter.m_Kurven;
    // The block is named by the number of the fill curve to which the entry crossing's curve
    // belongs. The entry crossing must be set by now, since its pointer is followed without a
    // test.
    const int entryGroup =
        COutlineParameter::FindeFuellKurve(curves, fill.rows.m_pEintrittsElement->m_nKurve)->m_nNr;
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* curve = curves.GetNext(pos);
        if (curve->IsKind5()) {
            continue;
        }
        ASSERT_GE(curve->m_nSectionStartArea, 0) << "curve " << curve->m_nNr;
        const CAreaElement* end = fill.areas().FindById(curve->m_nSectionStartArea);
        EXPECT_EQ(end->m_nContour[curve->m_nSectionStartCorner] != 0xFFFF, true);
        const bool inEntryBlock = curve->GetFuellKurveNr() == entryGroup;
        // Only curves of the entry block carry a second position; on the others its segment stays
        // negative.
        EXPECT_EQ(curve->m_SecondPos.segment >= 0, inEntryBlock) << "curve " << curve->m_nNr;
        // The continuation chain reaches the entry block without a cycle.
        const CCurveElement* at = COutlineParameter::FindeFuellKurve(curves, curve->m_nNr);
        // m_nNextInSection is the id of an area, not of a curve: the area's m_nGroup gives the
        // curve that leads the next block. A negative value ends the chain. A chain without a
        // cycle visits no curve twice, so hops stays below the number of curves.
        for (int hops = 0; at->m_nNextInSection >= 0; ++hops) {
            ASSERT_LT(hops, int(curves.GetCount()));
            const CAreaElement* next = fill.areas().FindById(at->m_nNextInSection);
            at = COutlineParameter::FindeFuellKurve(curves, int(next->m_nGroup));
            ASSERT_NE(at, nullptr);
        }
        EXPECT_EQ(at->m_nNr, entryGroup);
    }
}

using Form = void (*)(Outlinestruct&);

// The name becomes part of the test's name, so it must be unique in the suite and hold only
// letters, digits and underscores.
struct FormFall {
    const char* name;
    Form form;
};

class SectionInvariants : public ::testing::TestWithParam<FormFall> {};

}  // namespace

TEST_P(SectionInvariants, AreasCoverEverySpanOnceAndLinkIntoClosedRings) {
    Outlinestruct record;
    GetParam().form(record);
    AbschnittFill fill(record);
    ASSERT_TRUE(fill.ok);
    ASSERT_TRUE(fill.prepared) << "status " << fill.parameter.GetFehler();
    // A failed ASSERT in a helper leaves only that helper, so the checks after it still run and
    // report.
    PruefeSpannen(fill);
    PruefeEckenRinge(fill);
    PruefeStartBereich(fill);
    PruefeBloecke(fill);
}

TEST_P(SectionInvariants, EveryBlockStartsOnAClosedRingAndGetsItsDirections) {
    Outlinestruct record;
    GetParam().form(record);
    AbschnittFill fill(record);
    ASSERT_TRUE(fill.prepared);
    CAreaList& areas = fill.areas();
    const CCurveList& curves = fill.parameter.m_Kurven;
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* curve = curves.GetNext(pos);
        if (!curve->IsKind0Or2()) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "block of curve " << curve->m_nNr);
        ASSERT_TRUE(fill.parameter.PruefeStartKontur(areas, *curve));
        // SetzeRichtungen takes no arguments; the start area and the reference row of the block
        // reach it through these two members, which must be set anew for each block before the
        // call.
        areas.m_nCurrentStartId = curve->m_nSectionStartArea;
        areas.m_nReferenceRow = curve->m_nReferenceRow;
        areas.SetzeRichtungen();
        for (const CAreaElement* a : Areas(areas)) {
            // Other blocks' areas are passed over, since their turn comes with their own curve.
            // The start area is left out as well, so nothing is asserted about its direction.
            if (a->m_nGroup == int(curve->m_nNr) && a->m_nId != areas.m_nCurrentStartId) {
                EXPECT_TRUE(a->IsDirectionFixed()) << "area " << a->m_nId;
            }
        }
    }
}

TEST(PruefeStartKontur, AnOpenRingFails) {
    Outlinestruct record;
    RechteckMitLoch(record);
    AbschnittFill fill(record);
    ASSERT_TRUE(fill.prepared);
    const CCurveElement& outer = *fill.parameter.m_Kurven.GetHead();
    // The ring must pass before the cut, so that the failure at the end can come only from the
    // cut.
    ASSERT_TRUE(fill.parameter.PruefeStartKontur(fill.areas(), outer));
    // Cut the ring: two corners on the outer contour lose their link to
    // each other.
    for (CAreaElement* a : Areas(fill.areas())) {
        // The link is copied, not referenced: ClearLink(1) changes the area's own entry, and the
        // partner is still needed after it.
        const CAreaLink link = a->m_Links[1];
        // The start area keeps its links and a corner linked to its own area is passed over, so
        // the cut falls between two different areas further along the ring.
        if (a->m_nId != outer.m_nSectionStartArea && a->m_nContour[1] == outer.m_nNr &&
            link.m_pArea != nullptr && link.m_pArea != a) {
            a->ClearLink(1);
            link.m_pArea->ClearLink(link.m_nCorner);
            break;
        }
    }
    EXPECT_FALSE(fill.parameter.PruefeStartKontur(fill.areas(), outer));
}

// The six shapes run through both TEST_P bodies, which gives twelve tests. A new shape needs only
// a line here.
INSTANTIATE_TEST_SUITE_P(Formen, SectionInvariants,
                         ::testing::Values(FormFall{"Rechteck", RechteckFlaeche},
                                           FormFall{"RechteckMitLoch", RechteckMitLoch},
                                           FormFall{"UForm", UForm},
                                           FormFall{"ZweiNebenkonturen", ZweiNebenkonturen},
                                           FormFall{"Platte150x100", Platte150x100},
                                           FormFall{"Platte300x300", Platte300x300}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// Rows laid by hand over a 700 x 1000 rectangle, each a bent row crossing
// the left and right edges at two heights: below at a, above at b. The
// crossings carry their positions on the rectangle's contour.
struct GebogeneZeilen {
    // The contour and the guide line must be in the record before LoadOutline reads it. The result
    // of BereiteKonturenVor goes to ok, which a test has to check before it calls Zeile, because
    // Zeile uses the contour's first rail.
    explicit GebogeneZeilen(std::initializer_list<CFloatVect> line) {
        SetzeKopf(record);
        SetzeAussenKontur(record, Rechteck(0, 0, 700, 1000));
        SetzeLagelinien(record, {Lagelinie(line)});
        parameter.LoadOutline(record);
        ok = BereiteKonturenVor(parameter);
    }
    ~GebogeneZeilen() { rows.DeleteAll(); }

    void Zeile(double a, double b) {
        const CSpline& rail = *parameter.m_Kurven.GetHead()->m_pFirstRail;
        auto row = new CHashZeile;
        // The count is taken before the row is added, so numbers start at 0 and match the place in
        // the list.
        row->SetNummer(int32_t(rows.GetCount()));
        const CFloatVect points[] = {CFloatVect(0, a), CFloatVect(700, a), CFloatVect(700, b),
                                     CFloatVect(0, b)};
        float along = 0.0f;
        for (const CFloatVect& p : points) {
            auto crossing = new CHashElement;
            crossing->m_nKurve = 0;
            crossing->m_nKurvenArt = 0;
            double t = 0.0;
            rail.GetNearestPos(p, &t, &crossing->m_nSegment);
            crossing->m_fT = float(t);
            crossing->m_Punkt = p;
            // The values 0, 100, 200 and 300 are no measured lengths; they only put the four
            // crossings in the order out along a and back along b.
            crossing->m_fAbstand = along;
            along += 100.0f;
            row->InsertSorted(crossing);
        }
        rows.AddTail(row);
    }

    Outlinestruct record;
    COutlineParameter parameter;
    CHashList rows;
    bool ok = false;
};

}  // namespace

TEST(PruefeLagekruemmung, RowsFoldingBackOverThemselvesFailWithMinus16) {
    // The hook passes x = 0 and x = 700 at height 300, bends beyond the right edge and comes back
    // over both at height 700. These are the heights of the first row below.
    const std::initializer_list<CFloatVect> haken = {CFloatVect(-3000, 300), CFloatVect(900, 300),
                                                     CFloatVect(1000, 500), CFloatVect(900, 700),
                                                     CFloatVect(-200, 700)};
    struct Case {
        const char* name;
        double upperStep;  // how the upper branch moves from row to row
        bool straightLine;
        bool passes;
    };
    // The lower branch goes from 300 to 310 in each case. With step 10 the upper one goes from 700
    // to 710, the same way, and the check fails; with -10 it goes to 690, towards the lower one,
    // and passes. The third case repeats the failing heights with a straight line.
    const Case cases[] = {
        {"both branches move up: the rows fold", 10.0, false, false},
        {"the branches close in: the rows do not fold", -10.0, false, true},
        {"straight rows are not checked", 10.0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GebogeneZeilen z(
            c.straightLine ? std::initializer_list<CFloatVect>{CFloatVect(0, 0), CFloatVect(10, 0)}
                           : haken);
        ASSERT_TRUE(z.ok);
        z.Zeile(300, 700);
        z.Zeile(310, 700 + c.upperStep);
        EXPECT_EQ(z.parameter.PruefeLagekruemmung(z.rows), c.passes);
        EXPECT_EQ(z.parameter.GetFehler(), c.passes ? 0 : -16);
    }
}

TEST(VerknuepfeAbschnitte, AStartCrossingInNoAreaFailsWithoutStatus) {
    Outlinestruct record;
    RechteckFlaeche(record);
    AbschnittFill fill(record);
    ASSERT_TRUE(fill.prepared);
    CHashElement fremd;
    // This crossing stands in no row, so no area can hold it.
    fill.rows.m_pStartElement = &fremd;
    EXPECT_FALSE(fill.parameter.VerknuepfeAbschnitte(fill.rows, fill.areas()));
    EXPECT_EQ(fill.parameter.GetFehler(), 0);
    // fremd is destroyed before fill, so the rows must not keep its address until their own
    // cleanup.
    fill.rows.m_pStartElement = nullptr;
}

TEST(VerknuepfeAbschnitte, EachLinkBetweenFillCurvesLeavesARunToTheNextCurve) {
    Outlinestruct record;
    ZweiNebenkonturen(record);
    AbschnittFill fill(record);
    ASSERT_TRUE(fill.prepared) << fill.parameter.GetFehler();
    const CCurveList& curves = fill.parameter.m_Kurven;
    int runs = 0;
    for (const CAreaElement* a : Areas(fill.areas())) {
        for (int c = 0; c < 4; ++c) {
            const CCornerRun& run = a->m_Runs[c];
            // A negative number marks a corner from which no run leaves.
            if (run.m_nNumber < 0) {
                continue;
            }
            ++runs;
            // In a run m_nCount holds the id of the area where it arrives and m_nNumber the corner
            // there, as the lookups below use them.
            const CAreaElement* target = fill.areas().FindById(run.m_nCount);
            ASSERT_EQ(target->m_nId, run.m_nCount);
            // The run leaves this curve and arrives on another fill curve.
            EXPECT_NE(target->m_nGroup, a->m_nGroup);
            EXPECT_EQ(run.m_Pos.tag, int(a->m_nContour[c]));
            EXPECT_EQ(run.m_SecondPos.tag, int(target->m_nContour[run.m_nNumber]));
            EXPECT_NE(curves.FindByNr(run.m_SecondPos.tag, false), nullptr);
        }
    }
    // Three fill curves, joined by two links.
    EXPECT_EQ(runs, 2);
}
