// The gradient areas along the interlock lines, their holes and underlay
// boundaries, and their order from the start point to the end point.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "FarbverlaufFixtures.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "model/outline/farbverlauf/Farbverlauf.h"
#include "plenmora/records/GradientArea.h"

using namespace farbverlauf_test;

namespace {

// Starts inverted, with min above max, so the first point sets both ends. An outline without
// points keeps 1e9 and -1e9, a span that contains no x.
struct Spanne {
    float min = 1e9f;
    float max = -1e9f;
};

Spanne XSpanne(const CSFloatVectArray& points) {
    Spanne s;
    for (int i = 0; i < points.GetSize(); ++i) {
        s.min = std::min(s.min, points.GetAt(i).x);
        s.max = std::max(s.max, points.GetAt(i).x);
    }
    return s;
}

// Shares one area list between the builder, the ordering call and the lookup helpers. A test sets
// up fill, calls Baue, then looks areas up by position or id instead of by their place in the
// list. Tests that build in a loop empty the list before the next Baue, and pointers from an
// earlier round must not be used after that.
class Gebiete : public FarbverlaufUmgebung {
protected:
    ~Gebiete() override { areas.DeleteAll(); }
    void Baue() { fill.BerechneVerzahnungsgebiete(areas, inside, 0); }
    // The areas' outlines' x ranges, left to right.
    std::vector<Spanne> Spannen(bool underlay = false) const {
        // Reads the stitched outline or, for underlay, the separate underlay boundary. The latter
        // can have no points and then yields an inverted span.
        std::vector<Spanne> out;
        for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
            const CFarbVerlaufsGebiet* a = areas.GetNext(pos);
            out.push_back(XSpanne(underlay ? a->m_EigeneKontur : a->m_Umriss));
        }
        // Sorting by left edge makes the result independent of the order in which the areas were
        // built. It also works for overlapping areas: 0..530 comes before 470..1000.
        std::sort(out.begin(), out.end(), [](Spanne a, Spanne b) { return a.min < b.min; });
        return out;
    }
    // Returns the first area whose x range strictly contains x, or null. Inside a band two areas
    // qualify and list order would decide, so callers pass an x that only one area covers, such as
    // 100 or 900 with a band at 470..530.
    CFarbVerlaufsGebiet* GebietBei(float x) const {
        for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
            CFarbVerlaufsGebiet* a = areas.GetNext(pos);
            const Spanne s = XSpanne(a->m_Umriss);
            if (s.min < x && x < s.max) {
                return a;
            }
        }
        return nullptr;
    }
    // Gives null for an id that no area has, which is how Kette notices the end of a chain.
    CFarbVerlaufsGebiet* GebietMitId(int32_t id) const {
        for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
            CFarbVerlaufsGebiet* a = areas.GetNext(pos);
            if (a->m_nId == id) {
                return a;
            }
        }
        return nullptr;
    }
    // The ids along the chain from the first.
    std::vector<int32_t> Kette(int32_t first) const {
        // Each area's m_nWert is taken as the id of its successor. The limit of ten entries ends
        // the walk if the links form a ring, and the size check in the test then fails instead of
        // the loop hanging.
        std::vector<int32_t> out;
        for (const CFarbVerlaufsGebiet* a = GebietMitId(first); a != nullptr && out.size() < 10;
             a = GebietMitId(a->m_nWert)) {
            out.push_back(a->m_nId);
        }
        return out;
    }
    CFarbVerlaufsGebietListe areas;
    CIntArray inside;
};

void ErwarteSpanne(Spanne s, float min, float max) {
    EXPECT_NEAR(s.min, min, 0.5f);
    EXPECT_NEAR(s.max, max, 0.5f);
}

// Each area extends to the farther of the two curves: the left one to 530, the right one back to
// 470. The 60 wide strip between them is therefore in both.
TEST_F(Gebiete, TwoCurvesGiveTwoAreasThatBothCoverTheBand) {
    Rechteck(1000, 600);
    fill.GetVerzahnungslinien().AddTail(Gruppe({Senkrechte(470, 600), Senkrechte(530, 600)}));
    Baue();
    const std::vector<Spanne> s = Spannen();
    ASSERT_EQ(s.size(), 2u);
    ErwarteSpanne(s[0], 0, 530);
    ErwarteSpanne(s[1], 470, 1000);
    // Ids are fresh, increasing numbers.
    EXPECT_NE(areas.GetHead()->m_nId, areas.GetTail()->m_nId);
    EXPECT_GT(areas.GetHead()->m_nId, 0);
}

// With a single curve there is no band, so both spans share the border at 500 and do not overlap.
TEST_F(Gebiete, OneCurveGivesTwoAreasThatMeetAlongIt) {
    Rechteck(1000, 600);
    fill.GetVerzahnungslinien().AddTail(Gruppe({Senkrechte(500, 600)}));
    Baue();
    const std::vector<Spanne> s = Spannen();
    ASSERT_EQ(s.size(), 2u);
    ErwarteSpanne(s[0], 0, 500);
    ErwarteSpanne(s[1], 500, 1000);
}

TEST_F(Gebiete, DegenerateHolesAndSecondaryContoursMakeNoCrossings) {
    Rechteck(1000, 600);
    fill.GetVerzahnungslinien().AddTail(Gruppe({Senkrechte(500, 600)}));
    // All three points lie on y = 300, so this hole runs out to 600 and back without enclosing
    // anything, yet it passes over the curve at x = 500. The next one has just two points.
    fill.GetLochkurven().AddTail(Kontur({{400, 300}, {600, 300}, {401, 300}}));
    fill.GetLochkurven().AddTail(Kontur({{400, 100}, {600, 100}}));
    // This square also straddles the curve at 500; the spans expected below are the same as with
    // no secondary contour.
    fill.GetNebenkonturen().AddTail(Quadrat(450, 400, 100));
    Baue();
    const std::vector<Spanne> s = Spannen();
    ASSERT_EQ(s.size(), 2u);
    ErwarteSpanne(s[0], 0, 500);
    ErwarteSpanne(s[1], 500, 1000);
}

TEST_F(Gebiete, AHoleBelongsToTheAreaItLiesInUnlessACurveCutsIt) {
    Rechteck(1000, 600);
    fill.GetVerzahnungslinien().AddTail(Gruppe({Senkrechte(700, 600)}));
    fill.GetLochkurven().AddTail(Kreis(300, 300, 100, 24));  // in the left area
    fill.GetLochkurven().AddTail(Kreis(700, 300, 50, 24));   // on the curve
    // Both holes are listed by their index, in the order they were added above.
    inside.Add(0);
    inside.Add(1);
    Baue();
    ASSERT_EQ(areas.GetCount(), 2);
    const CFarbVerlaufsGebiet* links = GebietBei(100);
    const CFarbVerlaufsGebiet* rechts = GebietBei(900);
    ASSERT_NE(links, nullptr);
    ASSERT_NE(rechts, nullptr);
    // m_Inseln is indexed by hole. Hole 0 spans x 200..400 and lies wholly left of the curve at
    // 700, so the left area alone is marked. Hole 1 spans 650..750, is cut by the curve, and is
    // marked in neither area.
    EXPECT_EQ(links->m_Inseln.GetAt(0), 1);
    EXPECT_EQ(links->m_Inseln.GetAt(1), 0);
    EXPECT_EQ(rechts->m_Inseln.GetAt(0), 0);
    EXPECT_EQ(rechts->m_Inseln.GetAt(1), 0);
}

TEST_F(Gebiete, UnderlayOutlineLeavesTheBandOutOnlyWithAnUnderlayPerArea) {
    struct Fall {
        const char* name;
        uint16_t underlay;
        uint8_t perGroup;
        bool outline;
    };
    const Fall faelle[] = {{"no underlay", 0, 0, false},
                           {"underlay once per group", 1, 1, false},
                           {"underlay per area", 1, 0, true}};
    for (const Fall& f : faelle) {
        // The cases share one fixture, so the areas and curves of the previous case have to go
        // before the next is built.
        areas.DeleteAll();
        Rechteck(1000, 600);
        fill.GetVerzahnungslinien().DeleteAll();
        fill.GetVerzahnungslinien().AddTail(Gruppe({Senkrechte(470, 600), Senkrechte(530, 600)}));
        fill.UnterlegerArtFlags = f.underlay;
        fill.m_FVUnterlegerUeberGruppe = f.perGroup;
        Baue();
        ASSERT_EQ(areas.GetCount(), 2) << f.name;
        if (!f.outline) {
            // Without an underlay per area the separate boundary stays empty.
            EXPECT_EQ(areas.GetHead()->m_EigeneKontur.GetSize(), 0) << f.name;
            continue;
        }
        const std::vector<Spanne> s = Spannen(true);
        // The underlay stops at the nearer curve on each side, leaving 470..530 free, whereas the
        // stitched outlines overlap there.
        ErwarteSpanne(s[0], 0, 470);
        ErwarteSpanne(s[1], 530, 1000);
    }
}

// ---- Order

TEST_F(Gebiete, AreasAreChainedFromTheStartAreaToTheEndArea) {
    // Three areas result: 0..530, 470..1000 and 1000..1500. Rechteck puts the start at the origin
    // and the end at (1500, 600), so the chain runs left to right.
    Rechteck(1500, 600);
    fill.GetVerzahnungslinien().AddTail(Gruppe({Senkrechte(470, 600), Senkrechte(530, 600)}));
    fill.GetVerzahnungslinien().AddTail(Gruppe({Senkrechte(1000, 600)}));
    Baue();
    int32_t first = -1;
    ASSERT_TRUE(fill.OrdneGebiete(areas, fill.GetVerzahnungslinien(), inside, first));
    const std::vector<int32_t> kette = Kette(first);
    ASSERT_EQ(kette.size(), 3u);
    EXPECT_EQ(kette[0], GebietBei(100)->m_nId);
    EXPECT_EQ(kette[1], GebietBei(800)->m_nId);
    EXPECT_EQ(kette[2], GebietBei(1400)->m_nId);
    const CFarbVerlaufsGebiet* end = GebietBei(1400);
    // A mark of 1 denotes the end area.
    EXPECT_EQ(end->m_Marke, 1);
    EXPECT_EQ(GebietBei(100)->m_Marke, 0);
    // Without travel each exit is the next area's entry.
    const CFarbVerlaufsGebiet* a = GebietMitId(kette[0]);
    const CFarbVerlaufsGebiet* b = GebietMitId(kette[1]);
    EXPECT_TRUE(a->m_EndPos.IsEqual(b->m_StartPos));
    EXPECT_TRUE(a->m_Weg.IsEmpty());
    // The first entry is the start point, the last exit the end point.
    const CSpline s(fill.GetAussenkurve(), true);
    // Entry and exit are positions on the outer contour's spline, so they are turned back into
    // points to compare them with the start and end.
    EXPECT_TRUE(s.GetPointAtPos(a->m_StartPos).IsNear(CFloatVect(0, 0), 0.5));
    EXPECT_TRUE(s.GetPointAtPos(end->m_EndPos).IsNear(CFloatVect(1500, 600), 0.5));
}

TEST_F(Gebiete, EndBesideTheStartTravelsToTheFarAreaFirst) {
    Rechteck(1500, 600);
    fill.GetVerzahnungslinien().AddTail(Gruppe({Senkrechte(470, 600), Senkrechte(530, 600)}));
    fill.GetVerzahnungslinien().AddTail(Gruppe({Senkrechte(1000, 600)}));
    // Has to follow Rechteck, which sets the end to the far corner. Start and end now both lie in
    // the left area.
    fill.SetEndOffset(CFloatVect(0, 600));
    Baue();
    int32_t first = -1;
    ASSERT_TRUE(fill.OrdneGebiete(areas, fill.GetVerzahnungslinien(), inside, first));
    const std::vector<int32_t> kette = Kette(first);
    ASSERT_EQ(kette.size(), 3u);
    // The area holding the end must be stitched last, so although the start lies in it too, the
    // chain begins at the far side.
    EXPECT_EQ(kette[0], GebietBei(1400)->m_nId);
    EXPECT_EQ(kette[1], GebietBei(800)->m_nId);
    EXPECT_EQ(kette[2], GebietBei(100)->m_nId);
    // The far area is reached by travel through the two others.
    const CFarbVerlaufsWegListe& weg = GebietMitId(kette[0])->m_Weg;
    // The travel is stored with the area it leads to and has one entry per area passed through, in
    // order from the start; the destination itself is not among them.
    ASSERT_EQ(weg.GetCount(), 2);
    EXPECT_EQ(weg.GetHead()->m_nGebiet, GebietBei(100)->m_nId);
    EXPECT_EQ(weg.GetTail()->m_nGebiet, GebietBei(800)->m_nId);
    EXPECT_EQ(weg.GetHead()->m_nRichtung, weg.GetTail()->m_nRichtung);
}

TEST_F(Gebiete, StartNearAHoleEntersOnTheOuterContour) {
    // The start point (0, 0) lies in a hole of the left area.
    Setze(fill.GetAussenkurve(), Kontur({{-500, -300}, {1000, -300}, {1000, 300}, {-500, 300}, {-500, -300}}));
    fill.GetLochkurven().AddTail(Kreis(0, 0, 50, 24));
    fill.GetVerzahnungslinien().AddTail(Gruppe({Senkrechte(300, 300)}));
    // Senkrechte begins at y = -50, which suits a fill whose lower edge is at 0. Here that edge is
    // at -300, so the first point is moved to -350 to make the curve cross it.
    fill.GetVerzahnungslinien().GetHead()->GetHead()->SetAt(0, CSFloatVect(300, -350, kGerade));
    inside.Add(0);
    struct Fall {
        const char* name;
        CFloatVect end;
        bool travel;
    };
    // The first end lies right of the curve at 300, so the start area comes first and needs no
    // travel. The second lies in the start area itself, so the far area is stitched first and
    // reached by travel.
    for (const Fall& f : {Fall{"end in the far area", CFloatVect(1000, 300), false},
                          Fall{"end in the start area", CFloatVect(-500, 300), true}}) {
        fill.SetEndOffset(f.end);
        areas.DeleteAll();
        Baue();
        int32_t first = -1;
        ASSERT_TRUE(fill.OrdneGebiete(areas, fill.GetVerzahnungslinien(), inside, first)) << f.name;
        const CFarbVerlaufsGebiet* a = GebietMitId(first);
        ASSERT_NE(a, nullptr) << f.name;
        // Tag 0 is the outer contour and tag 1 the hole. The entry is on the outer contour in both
        // cases, even though the hole is nearer to the start.
        EXPECT_EQ(a->m_StartPos.tag, 0) << f.name;
        if (!f.travel) {
            EXPECT_EQ(a, GebietBei(0)) << f.name;
            // Without travel, the position on the hole is kept in the area itself.
            EXPECT_EQ(a->m_KonturStartPos.tag, 1) << f.name;
            EXPECT_TRUE(a->m_Weg.IsEmpty()) << f.name;
        } else {
            EXPECT_EQ(a, GebietBei(600)) << f.name;
            ASSERT_FALSE(a->m_Weg.IsEmpty()) << f.name;
            EXPECT_EQ(a->m_Weg.GetHead()->m_nRichtung, 0) << f.name;
            // With travel, the first leg begins on the hole instead, and the area's own contour
            // start stays unset, shown by segment -1.
            EXPECT_EQ(a->m_Weg.GetHead()->m_Von.tag, 1) << f.name;
            EXPECT_EQ(a->m_KonturStartPos.segment, -1) << f.name;
        }
    }
}

TEST_F(Gebiete, AnEndPointInTheBandBelongsToTheAreaOfTheNearerCurve) {
    // Both areas cover the band 470..530: an end point beside the curve
    // at 470 ends the area on its left, one beside 530 the area on its right.
    struct Fall {
        float x;
        float endAreaAt;
    };
    // 480 is 10 from the curve at 470 and 50 from the one at 530, so the left area ends the fill;
    // 520 is the mirror case.
    for (const Fall& f : {Fall{480, 100}, Fall{520, 900}}) {
        areas.DeleteAll();
        Rechteck(1000, 600);
        fill.GetVerzahnungslinien().DeleteAll();
        fill.GetVerzahnungslinien().AddTail(Gruppe({Senkrechte(470, 600), Senkrechte(530, 600)}));
        fill.SetEndOffset(CFloatVect(f.x, 600));
        Baue();
        int32_t first = -1;
        ASSERT_TRUE(fill.OrdneGebiete(areas, fill.GetVerzahnungslinien(), inside, first)) << f.x;
        EXPECT_EQ(GebietBei(f.endAreaAt)->m_Marke, 1) << f.x;
        // Mirroring the probe about the middle, 100 to 900 or back, picks the other area, which
        // must not be marked as the end.
        EXPECT_EQ(GebietBei(1000 - f.endAreaAt)->m_Marke, 0) << f.x;
        // The end area is stitched last.
        const std::vector<int32_t> kette = Kette(first);
        ASSERT_EQ(kette.size(), 2u) << f.x;
        EXPECT_EQ(kette.back(), GebietBei(f.endAreaAt)->m_nId) << f.x;
    }
}

TEST_F(Gebiete, AnEmptyAreaListHasNoOrder) {
    Rechteck(1000, 600);
    // Preset to a value that is no valid result, so the check shows that a failed call still
    // resets it to -1.
    int32_t first = 5;
    EXPECT_FALSE(fill.OrdneGebiete(areas, fill.GetVerzahnungslinien(), inside, first));
    EXPECT_EQ(first, -1);
}

}  // namespace

namespace {

// A lone crossing on a contour: its walk finds no next crossing and fails
// with an error; a crossing that may only walk against the contour's sense
// starts no walk at all.
TEST(GebietsWalk, AWalkWithoutANextCrossingFailsWithAnError) {
    using namespace farbverlauf;
    // The crossing only borrows the contour and the curve. Both serve the two cases and are
    // deleted after the loop, once no crossing refers to them.
    CSFloatVectArray* kontur = Quadrat(0, 0, 1000);
    CSFloatVectArray* kurve = Kontur({{500, -50}, {500, 1050}});
    struct Fall {
        const char* name;
        int16_t orientation;
        bool error;
    };
    for (const Fall& f : {Fall{"walks and fails", 1, true}, Fall{"does not fit", -1, false}}) {
        CSchnittpunktListe crossings;
        CBrueckenListe connectors;
        auto* s = new CVerzahnungsSchnittpunkt();
        s->m_pKontur = kontur;
        s->m_nKonturNr = 0;
        s->m_KonturSpline = std::make_shared<const CSpline>(*kontur, true);
        s->m_pKurve = kurve;
        s->m_nKurvenIndex = 0;
        s->m_KurvenSpline = std::make_shared<const CSpline>(*kurve, false);
        // Both positions describe the point (500, 0): 500 along the contour's first edge, and 50
        // along the curve, which starts at y = -50.
        s->m_KonturPos = CSplinePos(500.0, 0);
        s->m_KurvenPos = CSplinePos(50.0, 0);
        s->m_nOrientierung = f.orientation;
        // The plus walk is permitted in both cases, so the orientation alone decides whether it
        // starts.
        s->m_bDarfPlus = 1;
        crossings.AddTail(s);
        CFarbVerlaufsGebietListe areas;
        // Preset to the opposite of the expected result, so the check passes only if the call
        // writes the flag.
        bool error = !f.error;
        BaueGebiete(crossings, connectors, areas, error);
        EXPECT_EQ(error, f.error) << f.name;
        EXPECT_TRUE(areas.IsEmpty()) << f.name;
        // The crossing counts as walked even when its orientation rules the walk out.
        EXPECT_EQ(s->m_bGelaufenPlus, 1) << f.name;
        crossings.DeleteAll();
    }
    delete kontur;
    delete kurve;
}

}  // namespace
