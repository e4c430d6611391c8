// The route search of a gradient band's travel: border-side positions, the
// search passes along a record's chain of sides, the route check and a
// search on a band's real areas.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GradientFixture.h"
#include "fuellen/areas/AreaElement.h"
#include "fuellen/gradient/BorderSides.h"
#include "fuellen/gradient/RouteElements.h"
#include "fuellen/gradient/RouteRowRuns.h"
#include "fuellen/gradient/RouteSearch.h"
#include "fuellen/scanrows/HashList.h"
#include "fuellen/scanrows/HashZeile.h"

using namespace gradient_fixtures;

namespace {

// The side is allocated with new and handed over raw; the tests hang it into a record's m_Seiten.
// Its own start and end count only where the record's spans do not take their place.
CRandSeite* Seite(int32_t art, const CSplinePos& start, const CSplinePos& ende) {
    auto* s = new CRandSeite;
    s->m_nArt = art;
    s->m_Start = start;
    s->m_Ende = ende;
    return s;
}

// A record on the outer contour from arc length d0 to d1 along its first
// rail (forwards).
CVerlaufsRand* RandAufKontur(GeladenesBand& band, double d0, double d1) {
    // The new record goes to the tail of the band's m_VerlaufsRaender, so the returned pointer
    // refers to the list's own entry and later changes by a test reach the searches that get this
    // record.
    auto* rand = new CVerlaufsRand;
    rand->m_nKonturNr = kAussen;
    rand->m_nRichtung = 1;
    rand->m_bAktiv = 1;
    rand->m_bReiseSpanne = 1;
    const CCurveElement& c = band.Kurve(kAussen);
    // The three spans get the same first-rail stretch; a test that needs them to differ overwrites
    // one afterwards, as the search span in the failing route search.
    for (CSplinePos* paar : {rand->m_Spanne, rand->m_SuchSpanne, rand->m_ErsteSpanne}) {
        paar[0] = c.m_pFirstRail->GetPos(d0);
        paar[1] = c.m_pFirstRail->GetPos(d1);
    }
    // The travel span is the same stretch carried over to the second rail, so it must be set after
    // m_Spanne. Positions compared with it have to be second-rail positions too.
    rand->m_ReiseSpanne[0] = c.MapToSecondRail(rand->m_Spanne[0]);
    rand->m_ReiseSpanne[1] = c.MapToSecondRail(rand->m_Spanne[1]);
    band.parameter.m_VerlaufsRaender.AddTail(rand);
    return rand;
}

// The segment must match exactly and only t has a tolerance. The end of one segment and the start
// of the next are therefore unequal, even if they name the same point.
bool Gleich(const CSplinePos& a, const CSplinePos& b) {
    return a.segment == b.segment && std::abs(a.t - b.t) < 1e-9;
}

}  // namespace

TEST(RandSeitenPositionen, ChainEndsTakeTheSpansAndTheTargetFollowsTheDirection) {
    GeladenesBand band;
    ASSERT_TRUE(band.Lade());
    CVerlaufsRand* rand = RandAufKontur(band, 100, 900);
    const CSplinePos a(5.0, 1);
    const CSplinePos b(7.0, 1);
    // The three sides share the positions a and b, so a result other than these two can only come
    // from the record's spans or be the zero position.
    CRandSeite* erste = Seite(CRandSeite::KonturSeite1, a, b);
    CRandSeite* mitte = Seite(CRandSeite::KonturSeite0, a, b);
    CRandSeite* letzte = Seite(CRandSeite::KonturSeite0, a, b);
    for (CRandSeite* s : {erste, mitte, letzte}) {
        rand->m_Seiten.AddTail(s);
    }
    struct Fall {
        const char* name;
        uint8_t ganz;
        uint8_t reise;
        // Start and end are indexed by place in the chain: first, middle, last side.
        CSplinePos start[3];
        CSplinePos ende[3];
        CSplinePos ziel[2];  // direction 1, -1
    };
    const CSplinePos xs = rand->m_ReiseSpanne[0];
    const CSplinePos xe = rand->m_ReiseSpanne[1];
    const CSplinePos ss = rand->m_SuchSpanne[0];
    const CSplinePos se = rand->m_SuchSpanne[1];
    const CSplinePos null(0.0, 0);
    // With the travel span, only the outer ends of the chain are replaced: the first start by xs
    // and the last end by xe. Without it the search span supplies those two ends and the inner
    // ones become position 0 on segment 0, while the target still comes from the travel span. On a
    // whole contour no span is used; the target is a in both directions.
    const Fall faelle[] = {
        {"travel span", 0, 1, {xs, a, a}, {b, b, xe}, {xe, xs}},
        {"search span without travel span", 0, 0, {ss, null, null}, {null, null, se}, {xe, xs}},
        {"whole contour: the first contour side's start", 1, 1, {a, a, a}, {b, b, b}, {a, a}},
    };
    for (const Fall& fall : faelle) {
        // Both flags are written for each case, while the spans stay untouched. The last case
        // leaves m_bGanzeKontur at 1, and the check after the loop relies on that, so the
        // whole-contour case has to stay last.
        rand->m_bGanzeKontur = fall.ganz;
        rand->m_bReiseSpanne = fall.reise;
        int i = 0;
        for (const CRandSeite* s : {erste, mitte, letzte}) {
            EXPECT_TRUE(Gleich(RandSeiteStart(*s, *rand), fall.start[i])) << fall.name << i;
            EXPECT_TRUE(Gleich(RandSeiteEnde(*s, *rand), fall.ende[i])) << fall.name << i;
            ++i;
        }
        EXPECT_TRUE(Gleich(VerlaufsRandZiel(*rand, 1), fall.ziel[0])) << fall.name;
        EXPECT_TRUE(Gleich(VerlaufsRandZiel(*rand, -1), fall.ziel[1])) << fall.name;
    }
    // A whole-contour record without a contour side has no target.
    erste->m_nArt = mitte->m_nArt = letzte->m_nArt = CRandSeite::NachbarZeilenEnde;
    // Segment -1 marks the missing target.
    EXPECT_EQ(VerlaufsRandZiel(*rand, 1).segment, -1);
}

TEST(SucheRandSeite, KindZeroSidesComeFirstAndAPositionOffTheRecordHasNone) {
    GeladenesBand band;
    ASSERT_TRUE(band.Lade());
    CVerlaufsRand* rand = RandAufKontur(band, 100, 900);
    const CCurveElement& c = band.Kurve(kAussen);
    // Arc lengths on the first rail are turned into positions, so the stretches below can be read
    // as plain distances.
    const auto auf = [&](double d) { return c.m_pFirstRail->GetPos(d); };
    // Two sides over the same stretch, the kind-1 side listed first, and a
    // middle side of its own.
    CRandSeite* s1 = Seite(CRandSeite::KonturSeite1, auf(100), auf(400));
    CRandSeite* s0 = Seite(CRandSeite::KonturSeite0, auf(200), auf(400));
    CRandSeite* s3 = Seite(CRandSeite::NachbarZeilenEnde, auf(400), auf(900));
    rand->m_Seiten.AddTail(s1);
    rand->m_Seiten.AddTail(s0);
    rand->m_Seiten.AddTail(s3);
    // 300 lies in s1 (100 to 400) and in s0 (200 to 400). s0 wins although s1 stands before it in
    // the list, so the kind decides before the order.
    EXPECT_EQ(SucheRandSeite(auf(300), *rand, c), s0);
    // 150 lies before s0 begins, so the search falls back to the kind-1 side.
    EXPECT_EQ(SucheRandSeite(auf(150), *rand, c), s1);
    EXPECT_EQ(SucheRandSeite(auf(600), *rand, c), s3);
    EXPECT_EQ(SucheRandSeite(auf(950), *rand, c), nullptr);
    rand->DeleteSeiten();
    // 300 found a side before; with the chain emptied the same position gives null.
    EXPECT_EQ(SucheRandSeite(auf(300), *rand, c), nullptr);
}

TEST(SucheWeg, FailsWithoutASideAtTheStartAndWhenTheSideChainComesBack) {
    GeladenesBand band;
    ASSERT_TRUE(band.Lade());
    CVerlaufsRand* rand = RandAufKontur(band, 100, 900);
    const CCurveElement& c = band.Kurve(kAussen);
    const auto auf = [&](double d) { return c.m_pFirstRail->GetPos(d); };
    // Without a travel span the chain ends at the search span's end (200)
    // short of the target; the side after the middle one is the first
    // again.
    rand->m_bReiseSpanne = 0;
    rand->m_SuchSpanne[0] = auf(100);
    // Only the search span is shortened to 200. The target is still taken from the travel span,
    // which ends at 900, so the chain cannot reach it.
    rand->m_SuchSpanne[1] = auf(200);
    CRandSeite* s0 = Seite(CRandSeite::KonturSeite0, auf(100), auf(200));
    CRandSeite* s1 = Seite(CRandSeite::KonturSeite0, auf(200), auf(300));
    rand->m_Seiten.AddTail(s0);
    rand->m_Seiten.AddTail(s1);
    // s0 now stands in the list twice, which is what makes the chain return to its beginning. The
    // second entry is taken out again before the last search.
    rand->m_Seiten.AddTail(s0);
    CEigenerWeg weg;
    // The list starts with a dummy node so that the emptiness check below means something: a
    // failed search has to clear what it was given, not merely add nothing.
    weg.AddTail(new CWegKnoten);
    EXPECT_FALSE(band.parameter.SucheWeg(auf(150), 1, *rand, nullptr, weg));
    EXPECT_TRUE(weg.IsEmpty());
    // A start beyond the record.
    weg.AddTail(new CWegKnoten);
    // 950 lies behind the last side, so there is no side to start from, whatever the chain looks
    // like.
    EXPECT_FALSE(band.parameter.SucheWeg(auf(950), 1, *rand, nullptr, weg));
    EXPECT_TRUE(weg.IsEmpty());
    // A record whose contour has no curve finds no route (no other curve
    // stands in for it).
    rand->m_Seiten.RemoveTail();
    rand->m_bReiseSpanne = 1;
    // The start at 150 is one that lies on a side, so the contour number without a curve is what
    // makes this search fail.
    rand->m_nKonturNr = 77;
    EXPECT_FALSE(band.parameter.SucheWeg(auf(150), 1, *rand, nullptr, weg));
    EXPECT_TRUE(weg.IsEmpty());
}

TEST(PruefeWeg, ARunAcrossAnAreaAfterAContourRunReportsThePassageThroughTheEndInPassZero) {
    GeladenesBand band;
    ASSERT_TRUE(band.Lade());
    CVerlaufsRand* rand = RandAufKontur(band, 100, 900);
    CCurveElement* c = band.parameter.m_Kurven.FindByNr(kAussen, false);
    struct Fall {
        const char* name;
        // One flag per run of the route, in route order; 1 marks a run across an area.
        uint8_t flags[3];
        uint8_t pass;
        uint8_t erwartet;
    };
    // The report is 1 only if a flagged run follows an unflagged one in pass 0. {0, 1, 0} gives 1
    // in pass 0 and 0 in pass 1; {1, 0, 0} has a flagged run but no contour run before it and
    // gives 0.
    const Fall faelle[] = {
        {"plain, then across, pass 0", {0, 1, 0}, 0, 1},
        {"plain, then across, pass 1", {0, 1, 0}, 1, 0},
        {"across first", {1, 0, 0}, 0, 0},
        {"no run across", {0, 0, 0}, 0, 0},
    };
    for (const Fall& fall : faelle) {
        CEigenerWeg weg;
        for (uint8_t flag : fall.flags) {
            // The runs have identical curve, positions and direction, so the cases differ only in
            // their flags and the pass.
            weg.AddTail(new CWegKurve(c, CSplinePos(1.0, 0), CSplinePos(2.0, 0), 1, flag));
        }
        // 7 is neither of the expected values, so an expected 0 also proves that the report was
        // written.
        uint8_t bericht = 7;
        PruefeWeg(band.parameter, weg, *rand, *c, CSplinePos(0.0, 0), CSplinePos(3.0, 0), true,
                  fall.pass, &bericht);
        EXPECT_EQ(bericht, fall.erwartet) << fall.name;
        // The check must leave the three pieces in the route.
        EXPECT_EQ(weg.GetCount(), 3) << fall.name;
    }
}

namespace {

// The band filled up to its areas with a record along the bottom edge
// whose side chain is ordered.
struct BandMitSeiten : GeladenesBand {
    // The order matters: the rows are computed first, the start and entry crossings are set on
    // them, and only then are the areas built from the rows. The record is added before
    // OrdneVerlaufsRaender, which orders the side chains of the records it finds. The steps use
    // EXPECT because the ASSERT macros return from the function, which a constructor does not
    // allow; tests therefore check the chain themselves before using it.
    BandMitSeiten() {
        EXPECT_TRUE(Lade());
        EXPECT_EQ(parameter.CalcZeilen(rows, &parameter.m_Kurven), 1);
        parameter.SetzeStartKreuzung(rows);
        parameter.SetzeEintrittsKreuzung(parameter.m_EndPunkt, rows);
        EXPECT_TRUE(parameter.BereiteAbschnitteVor(rows, parameter.m_Bereiche));
        // The areas keep plain pointers to rows and to the curve list, both part of this object,
        // so they hold only as long as it lives and stays in place.
        parameter.m_Bereiche.m_pRows = &rows;
        parameter.m_Bereiche.m_pCurves = &parameter.m_Kurven;
        rand = RandAufKontur(*this, 150, 850);
        rand->m_nArbeitswert = 1;
        parameter.OrdneVerlaufsRaender(parameter.m_Bereiche);
    }
    // The destructor body runs before the members and the base are destroyed, so the rows are
    // deleted while their list still exists.
    ~BandMitSeiten() { rows.DeleteAll(); }

    CHashList rows;
    CVerlaufsRand* rand = nullptr;
};

// Where a piece starts and ends; false for pieces without places of their
// own (border-piece runs over the whole list, links).
bool Enden(const CWegElement& e, CFloatVect& a, CFloatVect& b) {
    // The type query has to come before the cast, since static_cast checks nothing. For other
    // pieces a and b stay unset, so the caller may use them only after true.
    if (e.IsKurve()) {
        const auto& k = static_cast<const CWegKurve&>(e);
        // m_Von and m_Bis are read on the second rail, the same rail the start position of a
        // search is mapped to.
        a = k.m_pKurve->m_pSecondRail->GetPointAtPos(k.m_Von);
        b = k.m_pKurve->m_pSecondRail->GetPointAtPos(k.m_Bis);
        return true;
    }
    if (e.IsGerade()) {
        a = static_cast<const CWegGerade&>(e).m_Punkt1;
        b = static_cast<const CWegGerade&>(e).m_Punkt2;
        return true;
    }
    return false;
}

}  // namespace

TEST(SucheWeg, RoutesOnABandsAreasAreChainsThatStitchAlongRailsAndRows) {
    BandMitSeiten band;
    ASSERT_FALSE(band.rand->m_Seiten.IsEmpty());
    const CCurveElement& c = band.Kurve(kAussen);
    // Single searches may fail without failing the test, so routes found are counted; otherwise a
    // search that never succeeds would pass unnoticed.
    int gefunden = 0;
    // The starts lie inside the record's stretch from 150 to 850 and each is searched in both
    // directions.
    for (const double x : {200.0, 400.0, 600.0, 800.0}) {
        for (const int16_t k : {int16_t(1), int16_t(-1)}) {
            const CSplinePos p = c.MapToSecondRail(c.m_pFirstRail->GetPos(x));
            CEigenerWeg weg;
            if (!band.parameter.SucheWeg(p, k, *band.rand, nullptr, weg)) {
                EXPECT_TRUE(weg.IsEmpty());
                continue;
            }
            ++gefunden;
            ASSERT_FALSE(weg.IsEmpty());
            // One chain: each piece starts where the one before it ended.
            CFloatVect ende;
            bool erstes = true;
            for (POSITION pos = weg.GetHeadPosition(); pos != nullptr;) {
                CFloatVect a;
                CFloatVect b;
                // A piece without ends is skipped and ende keeps its value, so the next piece with
                // ends is compared with the last known place across the gap.
                if (!Enden(*weg.GetNext(pos), a, b)) {
                    continue;
                }
                if (erstes) {
                    EXPECT_LE((a - c.m_pSecondRail->GetPointAtPos(p)).GetLength(), 1.0) << x;
                } else {
                    EXPECT_LE((a - ende).GetLength(), 1.0) << x << " " << k;
                }
                erstes = false;
                ende = b;
            }
            // Its stitches lie on the contours' rails or on rows.
            CSFloatVectArray out;
            const COutlineParameter::ReiseWerte werte{30, 10, 0, &out};
            // The fill is started at the point where the route begins, before its stitches are
            // added; these are collected in out through werte.
            band.parameter.StartFill(float(c.m_pSecondRail->GetPointAtPos(p).x),
                                     float(c.m_pSecondRail->GetPointAtPos(p).y));
            band.parameter.AddWegStiche(weg, *band.rand, werte);
            for (int i = 0; i < out.GetSize(); ++i) {
                const CFloatVect q(out.GetAt(i).x, out.GetAt(i).y);
                // best becomes the smallest distance from the stitch to either rail of any curve
                // or to any row. The parameters t and s are required outputs that are not used.
                double best = 1e9;
                for (POSITION cp = band.parameter.m_Kurven.GetHeadPosition(); cp != nullptr;) {
                    const CCurveElement* e = band.parameter.m_Kurven.GetNext(cp);
                    double t = 0.0;
                    int16_t s = 0;
                    best = std::min({best, e->m_pFirstRail->GetNearestPos(q, &t, &s),
                                     e->m_pSecondRail->GetNearestPos(q, &t, &s)});
                }
                for (POSITION rp = band.rows.GetHeadPosition(); rp != nullptr;) {
                    const double d = band.rows.GetNext(rp)->Projiziere(
                        q, band.parameter.GetRichtung(), nullptr, nullptr, nullptr);
                    // The projection gives a signed distance, so without the absolute value a row
                    // far away on the negative side would count as the nearest.
                    best = std::min(best, std::abs(d));
                }
                EXPECT_LE(best, 1.0) << q.x << " " << q.y;
            }
            // The same search again gives the same route.
            CEigenerWeg wieder;
            ASSERT_TRUE(band.parameter.SucheWeg(p, k, *band.rand, nullptr, wieder));
            EXPECT_EQ(wieder.GetCount(), weg.GetCount());
        }
    }
    EXPECT_GT(gefunden, 0);
}

TEST(SucheZeilenWeg, ASideWithoutBothAreasOrAPositionOutsideItGivesNoRow) {
    BandMitSeiten band;
    const CCurveElement& c = band.Kurve(kAussen);
    CRandSeite* side = nullptr;
    // The search stops at the first side with both areas, which the row search requires.
    for (POSITION pos = band.rand->m_Seiten.GetHeadPosition(); pos != nullptr && side == nullptr;) {
        CRandSeite* s = band.rand->m_Seiten.GetNext(pos);
        if (s->m_pBereich1 != nullptr && s->m_pBereich2 != nullptr) {
            side = s;
        }
    }
    ASSERT_NE(side, nullptr);
    // The side's own start is used, so a position exactly on its border counts as inside.
    const CSplinePos innen = RandSeiteStart(*side, *band.rand);
    int32_t row = 5;
    CAreaElement* area = nullptr;
    const CFloatVect r = band.parameter.GetRichtung();
    EXPECT_TRUE(SucheZeilenWeg(band.parameter, innen, *band.rand, &c, 1, *side, r, row, area));
    EXPECT_GE(row, 0);
    EXPECT_NE(area, nullptr);
    const CSplinePos aussen = PosAuf(*c.m_pFirstRail, CFloatVect(1000, 300));
    // row and area still hold the result of the successful call, so -1 and null show that a
    // failure resets both outputs.
    EXPECT_FALSE(SucheZeilenWeg(band.parameter, aussen, *band.rand, &c, 1, *side, r, row, area));
    EXPECT_EQ(row, -1);
    EXPECT_EQ(area, nullptr);
    CAreaElement* zweite = side->m_pBereich2;
    side->m_pBereich2 = nullptr;
    // Position and side are those that gave a row above; only the second area is gone, so its
    // absence alone causes the failure. The pointer is put back afterwards to leave the band's
    // record as it was.
    EXPECT_FALSE(SucheZeilenWeg(band.parameter, innen, *band.rand, &c, 1, *side, r, row, area));
    side->m_pBereich2 = zweite;
}

TEST(SucheRandStueck, AHitWithinATravelPairWinsAndOnlyTheEndPiecesReachIntoTheirWidenedPair) {
    GeladenesBand band;
    ASSERT_TRUE(band.Lade());
    // A straight row through o along the fill direction; three row-border
    // pieces cross it square at 200, 400 and 600 along the row, each hit
    // 100 along its own polyline.
    CFloatVect u = band.parameter.GetRichtung();
    // With u at length 1, the factors along the row are distances, directly comparable with
    // m_fAbstand.
    u = u * (1.0 / u.GetLength());
    const CFloatVect n(-u.y, u.x);
    const CFloatVect o(100, 300);
    CHashZeile row;
    row.SetPunkt(o);
    CHashElement von;
    CHashElement bis;
    // von and bis bound the part of the row in which hits count, here 0 to 800 from o.
    von.m_fAbstand = 0.0f;
    bis.m_fAbstand = 800.0f;
    const auto stueck = [&](double along) {
        auto* s = new CVerlaufsRandStueck;
        s->m_nArt = CVerlaufsRandStueck::EntlangLinie1;
        s->m_nRichtung = 1;
        const CFloatVect q = o + u * along;
        // The polyline runs from 100 on one side of the row to 100 on the other, 200 long in all,
        // so the row cuts it at t = 100.
        Linie(s->m_ZeilenRand, {q - n * 100.0, q + n * 100.0});
        return s;
    };
    struct Fall {
        const char* name;
        double paare[3][4];  // per piece: travel pair, second travel pair (t on the polyline)
        double bisAbstand;
        int erwartet;  // index of the piece, -1 none
    };
    // Each hit is at t = 100. In the first case the head holds it only in its second pair (50 to
    // 200), while the middle piece holds it in its first (50 to 150) and wins. In the third case
    // head and tail both hold it only in the second pair, and the tail, coming later, wins. In the
    // last case the limit 150 lies before the nearest hit at 200, so even fitting pairs give
    // nothing.
    const Fall faelle[] = {
        {"within the middle piece's pair, after the head's widened hit",
         {{150, 200, 50, 200}, {50, 150, 50, 150}, {0, 50, 0, 50}}, 800, 1},
        {"only the head's widened pair holds its hit",
         {{150, 200, 50, 200}, {0, 50, 0, 150}, {0, 50, 0, 50}}, 800, 0},
        {"the tail's widened pair; a later candidate replaces the head's",
         {{150, 200, 50, 200}, {0, 50, 0, 50}, {0, 50, 0, 150}}, 800, 2},
        {"a middle piece does not widen", {{0, 50, 0, 50}, {0, 50, 0, 150}, {0, 50, 0, 50}}, 800,
         -1},
        {"hits beyond the row's crossings do not count",
         {{50, 150, 50, 150}, {50, 150, 50, 150}, {50, 150, 50, 150}}, 150, -1},
    };
    for (const Fall& fall : faelle) {
        CVerlaufsRandStueckList pieces;
        // alle keeps the pieces in list order, so the expected index can be turned into the
        // pointer to compare with.
        std::vector<CVerlaufsRandStueck*> alle;
        for (int i = 0; i < 3; ++i) {
            CVerlaufsRandStueck* s = stueck(200.0 + 200.0 * i);
            s->m_ReisePaar[0] = CSplinePos(fall.paare[i][0], 0);
            s->m_ReisePaar[1] = CSplinePos(fall.paare[i][1], 0);
            s->m_ReisePaar2[0] = CSplinePos(fall.paare[i][2], 0);
            s->m_ReisePaar2[1] = CSplinePos(fall.paare[i][3], 0);
            pieces.AddTail(s);
            alle.push_back(s);
        }
        bis.m_fAbstand = float(fall.bisAbstand);
        CVerlaufsRandStueck* piece = nullptr;
        CSplinePos pos;
        CFloatVect point;
        const bool found = SucheRandStueck(band.parameter, row, o, von, bis, pieces, piece, pos,
                                           point);
        EXPECT_EQ(found, fall.erwartet >= 0) << fall.name;
        EXPECT_EQ(piece, fall.erwartet >= 0 ? alle[size_t(fall.erwartet)] : nullptr) << fall.name;
        if (found) {
            EXPECT_NEAR(pos.t, 100.0, 0.5) << fall.name;
            // The hit lies where the piece crosses the row: index 0 at 200, index 2 at 200 + 200 *
            // 2 = 600 from o.
            EXPECT_LE((point - (o + u * (200.0 + 200.0 * fall.erwartet))).GetLength(), 0.5)
                << fall.name;
        }
        // The pieces are deleted only after the checks, because piece and alle point to them.
        while (!pieces.IsEmpty()) {
            delete pieces.RemoveHead();
        }
    }
}
