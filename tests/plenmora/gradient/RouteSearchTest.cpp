// The route search of a gradient band's travel: border-side positions, the
// search passes along a record's chain of sides, the route check and a
// search on a band's real areas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "GradientFixture.h"
#include "plenmora/areas/AreaElement.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/gradient/BorderSides.h"
#include "plenmora/gradient/RouteElements.h"
#include "plenmora/gradient/RouteRowRuns.h"
#include "plenmora/gradient/RouteSearch.h"
#include "plenmora/scanrows/HashElement.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

using namespace gradient_fixtures;

namespace {

// Allocates the side on the heap and sets kind, start and end; the other members keep what the
// constructor gives them. The caller has to put the pointer into a record's side list.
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
    auto* rand = new CVerlaufsRand;
    rand->m_nKonturNr = kAussen;
    rand->m_nRichtung = 1;
    rand->m_bAktiv = 1;
    rand->m_bReiseSpanne = 1;
    const CCurveElement& c = band.Kurve(kAussen);
    // The three first-rail spans get the same pair here, so a test that needs them to differ must
    // change one afterwards, as the SucheWeg test does with m_SuchSpanne.
    for (CSplinePos* paar : {rand->m_Spanne, rand->m_SuchSpanne, rand->m_ErsteSpanne}) {
        paar[0] = c.m_pFirstRail->GetPos(d0);
        paar[1] = c.m_pFirstRail->GetPos(d1);
    }
    // The travel span lies on the second rail, so its ends are mapped over from the first-rail
    // span. The loop above has to run first, since m_Spanne is the input here.
    rand->m_ReiseSpanne[0] = c.MapToSecondRail(rand->m_Spanne[0]);
    rand->m_ReiseSpanne[1] = c.MapToSecondRail(rand->m_Spanne[1]);
    band.parameter.m_VerlaufsRaender.AddTail(rand);
    return rand;
}

// The segment must match exactly and t within 1e-9. The end of one segment and the start of the
// next therefore count as different, even where they are the same place on the curve.
bool Gleich(const CSplinePos& a, const CSplinePos& b) {
    return a.segment == b.segment && std::abs(a.t - b.t) < 1e-9;
}

}  // namespace

// Three sides form a chain in which the first side's start and the last side's end are replaced by
// the ends of the record's span, while the other positions come from the sides themselves. With
// the travel span, the starts read xs, a, a and the ends b, b, xe.
TEST(RandSeitenPositionen, ChainEndsTakeTheSpansAndTheTargetFollowsTheDirection) {
    GeladenesBand band;
    ASSERT_TRUE(band.Lade());
    CVerlaufsRand* rand = RandAufKontur(band, 100, 900);
    // The sides' own positions lie on segment 1 and serve as markers: where the result equals a or
    // b, it was taken from the side and not from a span.
    const CSplinePos a(5.0, 1);
    const CSplinePos b(7.0, 1);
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
        CSplinePos start[3];
        CSplinePos ende[3];
        // For a travel span the two entries are its end and its start. For a whole contour both
        // are the same position, since the way round leads back to it in either direction.
        CSplinePos ziel[2];  // direction 1, -1
    };
    // Copied from the record once its spans are set, so the table below compares against the
    // values the functions read.
    const CSplinePos xs = rand->m_ReiseSpanne[0];
    const CSplinePos xe = rand->m_ReiseSpanne[1];
    const CSplinePos ss = rand->m_SuchSpanne[0];
    const CSplinePos se = rand->m_SuchSpanne[1];
    // With both flags off, the inner ends of the chain are expected as t 0 on segment 0 and not as
    // the sides' own a or b.
    const CSplinePos null(0.0, 0);
    const Fall faelle[] = {
        {"travel span", 0, 1, {xs, a, a}, {b, b, xe}, {xe, xs}},
        {"search span without travel span", 0, 0, {ss, null, null}, {null, null, se}, {xe, xs}},
        {"whole contour: the first contour side's start", 1, 1, {a, a, a}, {b, b, b}, {a, a}},
    };
    for (const Fall& fall : faelle) {
        // Both flags are set for each case, because the record is shared by all of them. The last
        // case leaves the travel flag on to show that the whole-contour flag takes precedence.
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
    // Segment -1 marks a position that does not exist. The record still has the whole-contour flag
    // from the last case, which this check relies on.
    EXPECT_EQ(VerlaufsRandZiel(*rand, 1).segment, -1);
}

// The lookup prefers a kind-0 side over other kinds regardless of list order. At 300 both s1 (100
// to 400) and s0 (200 to 400) match and s0 wins, although s1 is listed first; at 150 s1 is the one
// match.
TEST(SucheRandSeite, KindZeroSidesComeFirstAndAPositionOffTheRecordHasNone) {
    GeladenesBand band;
    ASSERT_TRUE(band.Lade());
    CVerlaufsRand* rand = RandAufKontur(band, 100, 900);
    const CCurveElement& c = band.Kurve(kAussen);
    // Turns an arc length on the first rail into a position, so sides and queries can be written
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
    EXPECT_EQ(SucheRandSeite(auf(300), *rand, c), s0);
    EXPECT_EQ(SucheRandSeite(auf(150), *rand, c), s1);
    EXPECT_EQ(SucheRandSeite(auf(600), *rand, c), s3);
    // 950 lies past the record's end at 900 and past the last side, so no side is returned.
    EXPECT_EQ(SucheRandSeite(auf(950), *rand, c), nullptr);
    // The side pointers above must not be used after this call; the next check needs a record
    // whose chain is empty.
    rand->DeleteSeiten();
    EXPECT_EQ(SucheRandSeite(auf(300), *rand, c), nullptr);
}

// Covers three ways for the search to fail. In each one the call returns false and leaves the
// route list empty, so a caller never has to clear half a route itself.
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
    // The search span is cut to 100 to 200, while the travel span still reaches to 900. The target
    // is thus farther than the chain can lead.
    rand->m_SuchSpanne[0] = auf(100);
    rand->m_SuchSpanne[1] = auf(200);
    CRandSeite* s0 = Seite(CRandSeite::KonturSeite0, auf(100), auf(200));
    CRandSeite* s1 = Seite(CRandSeite::KonturSeite0, auf(200), auf(300));
    rand->m_Seiten.AddTail(s0);
    rand->m_Seiten.AddTail(s1);
    // The same pointer is listed a second time, so following the chain returns to its first side.
    // The search has to notice this and give up, or it would go round for ever.
    rand->m_Seiten.AddTail(s0);
    CEigenerWeg weg;
    // The list is given a piece beforehand, so the emptiness check below shows that a failed
    // search clears what was already in it.
    weg.AddTail(new CWegKnoten);
    EXPECT_FALSE(band.parameter.SucheWeg(auf(150), 1, *rand, nullptr, weg));
    EXPECT_TRUE(weg.IsEmpty());
    // A start beyond the record.
    weg.AddTail(new CWegKnoten);
    EXPECT_FALSE(band.parameter.SucheWeg(auf(950), 1, *rand, nullptr, weg));
    EXPECT_TRUE(weg.IsEmpty());
    // A record whose contour has no curve finds no route (no other curve
    // stands in for it).
    rand->m_Seiten.RemoveTail();
    // With the repeated side taken out and the travel span switched on again, the causes of the
    // first failure are gone. The start at 150 is inside s0, so the contour number is what makes
    // this search fail.
    rand->m_bReiseSpanne = 1;
    rand->m_nKonturNr = 77;
    EXPECT_FALSE(band.parameter.SucheWeg(auf(150), 1, *rand, nullptr, weg));
    EXPECT_TRUE(weg.IsEmpty());
}

// The report becomes 1 when a flagged piece follows an unflagged one and the pass is 0. Flags 0,
// 1, 0 give 1 in pass 0 and 0 in pass 1; flags 1, 0, 0 give 0, because nothing plain comes before
// the flagged piece.
TEST(PruefeWeg, ARunAcrossAnAreaAfterAContourRunReportsThePassageThroughTheEndInPassZero) {
    GeladenesBand band;
    ASSERT_TRUE(band.Lade());
    CVerlaufsRand* rand = RandAufKontur(band, 100, 900);
    CCurveElement* c = band.parameter.m_Kurven.FindByNr(kAussen, false);
    struct Fall {
        const char* name;
        uint8_t flags[3];
        uint8_t pass;
        uint8_t erwartet;
    };
    const Fall faelle[] = {
        {"plain, then across, pass 0", {0, 1, 0}, 0, 1},
        {"plain, then across, pass 1", {0, 1, 0}, 1, 0},
        {"across first", {1, 0, 0}, 0, 0},
        {"no run across", {0, 0, 0}, 0, 0},
    };
    for (const Fall& fall : faelle) {
        CEigenerWeg weg;
        for (uint8_t flag : fall.flags) {
            // The three pieces have identical ends and direction, so the flags and the pass are
            // what tells the cases apart.
            weg.AddTail(new CWegKurve(c, CSplinePos(1.0, 0), CSplinePos(2.0, 0), 1, flag));
        }
        // 7 is neither of the two expected values, so a case that expects 0 also proves that the
        // report was written.
        uint8_t bericht = 7;
        PruefeWeg(band.parameter, weg, *rand, *c, CSplinePos(0.0, 0), CSplinePos(3.0, 0), true,
                  fall.pass, &bericht);
        EXPECT_EQ(bericht, fall.erwartet) << fall.name;
        // The check may read the route but must leave its pieces in place.
        EXPECT_EQ(weg.GetCount(), 3) << fall.name;
    }
}

namespace {

// The band filled up to its areas with a record along the bottom edge
// whose side chain is ordered.
struct BandMitSeiten : GeladenesBand {
    // The steps build on each other: rows come from the curves, the start and entry crossings are
    // set in those rows, the areas are prepared from them, and the sides are ordered last, using
    // the areas and the record. EXPECT is used because googletest's ASSERT macros cannot be used
    // in a constructor; after a failed step the construction therefore goes on.
    BandMitSeiten() {
        EXPECT_TRUE(Lade());
        EXPECT_EQ(parameter.CalcZeilen(rows, &parameter.m_Kurven), 1);
        parameter.SetzeStartKreuzung(rows);
        parameter.SetzeEintrittsKreuzung(parameter.m_EndPunkt, rows);
        EXPECT_TRUE(parameter.BereiteAbschnitteVor(rows, parameter.m_Bereiche));
        // The area list keeps addresses of members of this object, so a BandMitSeiten must stay
        // where it was built and must not be copied. Both pointers are set before the sides are
        // ordered on the areas.
        parameter.m_Bereiche.m_pRows = &rows;
        parameter.m_Bereiche.m_pCurves = &parameter.m_Kurven;
        rand = RandAufKontur(*this, 150, 850);
        rand->m_nArbeitswert = 1;
        parameter.OrdneVerlaufsRaender(parameter.m_Bereiche);
    }
    // Frees the row objects while the list is still alive. The base class is destroyed later and
    // its area list still points to rows, so nothing may look up a row through it from here on.
    ~BandMitSeiten() { rows.DeleteAll(); }

    CHashList rows;
    // Points to the record that the constructor put into the parameter's list; the tests change
    // its sides through this pointer.
    CVerlaufsRand* rand = nullptr;
};

// Where a piece starts and ends; false for pieces without places of their
// own (border-piece runs over the whole list, links).
bool Enden(const CWegElement& e, CFloatVect& a, CFloatVect& b) {
    if (e.IsKurve()) {
        const auto& k = static_cast<const CWegKurve&>(e);
        // Positions of a contour piece are read on the second rail, the one the travel runs along.
        // On the first rail the points would be off by the distance between the rails and the
        // chain check would fail.
        a = k.m_pKurve->m_pSecondRail->GetPointAtPos(k.m_Von);
        b = k.m_pKurve->m_pSecondRail->GetPointAtPos(k.m_Bis);
        return true;
    }
    if (e.IsGerade()) {
        a = static_cast<const CWegGerade&>(e).m_Punkt1;
        b = static_cast<const CWegGerade&>(e).m_Punkt2;
        return true;
    }
    // a and b are left untouched here, so the caller must test the result before using them.
    return false;
}

}  // namespace

// Searches from four starts in both directions and checks each route that is found in three ways:
// its pieces join up, its stitches lie on a rail or a row, and a second search agrees.
TEST(SucheWeg, RoutesOnABandsAreasAreChainsThatStitchAlongRailsAndRows) {
    BandMitSeiten band;
    ASSERT_FALSE(band.rand->m_Seiten.IsEmpty());
    const CCurveElement& c = band.Kurve(kAussen);
    // Single starts are allowed to have no route. The count makes sure that at least one was
    // found, because otherwise the test would pass without having checked a route.
    int gefunden = 0;
    for (const double x : {200.0, 400.0, 600.0, 800.0}) {
        for (const int16_t k : {int16_t(1), int16_t(-1)}) {
            // x is an arc length on the first rail, within the record's 150 to 850. The start is
            // mapped to the second rail because the route's contour pieces are measured there.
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
            // Stays true until the first piece that has places of its own. That piece is compared
            // with the start of the search, the later ones with the end of the piece before.
            bool erstes = true;
            for (POSITION pos = weg.GetHeadPosition(); pos != nullptr;) {
                CFloatVect a;
                CFloatVect b;
                if (!Enden(*weg.GetNext(pos), a, b)) {
                    // Links and border-piece runs are passed over without changing ende, so the
                    // next piece with places must start where the last such piece stopped.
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
            // The values carry a pointer to out, which receives the stitches, so out has to be
            // declared first and outlive them.
            const COutlineParameter::ReiseWerte werte{30, 10, 0, &out};
            // The fill starts at the very point the search began from, and this must happen before
            // the route is turned into stitches.
            band.parameter.StartFill(float(c.m_pSecondRail->GetPointAtPos(p).x),
                                     float(c.m_pSecondRail->GetPointAtPos(p).y));
            band.parameter.AddWegStiche(weg, *band.rand, werte);
            for (int i = 0; i < out.GetSize(); ++i) {
                const CFloatVect q(out.GetAt(i).x, out.GetAt(i).y);
                // Takes the smallest distance from the stitch to either rail of every curve and to
                // every row. It starts at a value far above the limit of 1.0, so a stitch near
                // none of them fails.
                double best = 1e9;
                for (POSITION cp = band.parameter.m_Kurven.GetHeadPosition(); cp != nullptr;) {
                    const CCurveElement* e = band.parameter.m_Kurven.GetNext(cp);
                    double t = 0.0;
                    int16_t s = 0;
                    best = std::min({best, e->m_pFirstRail->GetNearestPos(q, &t, &s),
                                     e->m_pSecondRail->GetNearestPos(q, &t, &s)});
                }
                for (POSITION rp = band.rows.GetHeadPosition(); rp != nullptr;) {
                    // The projection gives a signed distance from the row, hence the absolute
                    // value below. The three null arguments are results that are not needed here.
                    const double d = band.rows.GetNext(rp)->Projiziere(
                        q, band.parameter.GetRichtung(), nullptr, nullptr, nullptr);
                    best = std::min(best, std::abs(d));
                }
                EXPECT_LE(best, 1.0) << q.x << " " << q.y;
            }
            // The same search again gives the same route.
            CEigenerWeg wieder;
            // By now one search has run and its stitches have been made. Neither may leave
            // anything in the record or the areas that would alter the next search.
            ASSERT_TRUE(band.parameter.SucheWeg(p, k, *band.rand, nullptr, wieder));
            EXPECT_EQ(wieder.GetCount(), weg.GetCount());
        }
    }
    EXPECT_GT(gefunden, 0);
}

// One valid call shows that the chosen side works; then the position and one of the areas are
// spoilt in turn. Without that first call the failures could have some other cause.
TEST(SucheZeilenWeg, ASideWithoutBothAreasOrAPositionOutsideItGivesNoRow) {
    BandMitSeiten band;
    const CCurveElement& c = band.Kurve(kAussen);
    CRandSeite* side = nullptr;
    // Stops at the first side of the chain that has both areas, the precondition for finding a
    // row.
    for (POSITION pos = band.rand->m_Seiten.GetHeadPosition(); pos != nullptr && side == nullptr;) {
        CRandSeite* s = band.rand->m_Seiten.GetNext(pos);
        if (s->m_pBereich1 != nullptr && s->m_pBereich2 != nullptr) {
            side = s;
        }
    }
    ASSERT_NE(side, nullptr);
    const CSplinePos innen = RandSeiteStart(*side, *band.rand);
    // Starts with a plausible row number, so the later comparison with -1 shows that a failed call
    // resets it. The area pointer is likewise filled by the successful call before it has to
    // become null again.
    int32_t row = 5;
    CAreaElement* area = nullptr;
    const CFloatVect r = band.parameter.GetRichtung();
    EXPECT_TRUE(SucheZeilenWeg(band.parameter, innen, *band.rand, &c, 1, *side, r, row, area));
    EXPECT_GE(row, 0);
    EXPECT_NE(area, nullptr);
    // A position on the same contour but away from the chosen side, so the position alone is to
    // blame for the failure.
    const CSplinePos aussen = PosAuf(*c.m_pFirstRail, CFloatVect(1000, 300));
    EXPECT_FALSE(SucheZeilenWeg(band.parameter, aussen, *band.rand, &c, 1, *side, r, row, area));
    EXPECT_EQ(row, -1);
    EXPECT_EQ(area, nullptr);
    CAreaElement* zweite = side->m_pBereich2;
    side->m_pBereich2 = nullptr;
    EXPECT_FALSE(SucheZeilenWeg(band.parameter, innen, *band.rand, &c, 1, *side, r, row, area));
    // The side belongs to the record, so its second area is put back and the fixture is left as it
    // was found.
    side->m_pBereich2 = zweite;
}

// A hit counts if its t lies in the piece's travel pair; the first and last piece may also use
// their second, wider pair as a fallback. In the first case the head holds 100 in 50 to 200, but
// the middle piece holds it in its own pair 50 to 150 and wins.
TEST(SucheRandStueck, AHitWithinATravelPairWinsAndOnlyTheEndPiecesReachIntoTheirWidenedPair) {
    GeladenesBand band;
    ASSERT_TRUE(band.Lade());
    // A straight row through o along the fill direction; three row-border
    // pieces cross it square at 200, 400 and 600 along the row, each hit
    // 100 along its own polyline.
    CFloatVect u = band.parameter.GetRichtung();
    // Scaled to length 1, so that multiplying by u moves by true distances. n is u turned by a
    // right angle and has length 1 as well.
    u = u * (1.0 / u.GetLength());
    const CFloatVect n(-u.y, u.x);
    const CFloatVect o(100, 300);
    CHashZeile row;
    row.SetPunkt(o);
    CHashElement von;
    CHashElement bis;
    // The two crossings bound the part of the row in which hits count, here 0 to 800. The last
    // case lowers the upper bound to 150, short of the first piece at 200, so nothing is found
    // although all pairs hold the hit.
    von.m_fAbstand = 0.0f;
    bis.m_fAbstand = 800.0f;
    const auto stueck = [&](double along) {
        auto* s = new CVerlaufsRandStueck;
        s->m_nArt = CVerlaufsRandStueck::EntlangLinie1;
        s->m_nRichtung = 1;
        const CFloatVect q = o + u * along;
        // The line is 200 long with its middle on the row, so the row meets it at t 100. A pair of
        // 50 to 150 therefore holds the hit and one of 0 to 50 does not.
        Linie(s->m_ZeilenRand, {q - n * 100.0, q + n * 100.0});
        return s;
    };
    struct Fall {
        const char* name;
        // The four numbers are start and end of the travel pair, then start and end of the second
        // pair. In the case without a result the middle piece's second pair 0 to 150 would hold
        // 100, but a middle piece may not use it.
        double paare[3][4];  // per piece: travel pair, second travel pair (t on the polyline)
        double bisAbstand;
        int erwartet;  // index of the piece, -1 none
    };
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
        std::vector<CVerlaufsRandStueck*> alle;
        for (int i = 0; i < 3; ++i) {
            CVerlaufsRandStueck* s = stueck(200.0 + 200.0 * i);
            s->m_ReisePaar[0] = CSplinePos(fall.paare[i][0], 0);
            s->m_ReisePaar[1] = CSplinePos(fall.paare[i][1], 0);
            s->m_ReisePaar2[0] = CSplinePos(fall.paare[i][2], 0);
            s->m_ReisePaar2[1] = CSplinePos(fall.paare[i][3], 0);
            pieces.AddTail(s);
            // This second list does not own the pieces; it allows the result to be compared with a
            // piece by its index.
            alle.push_back(s);
        }
        bis.m_fAbstand = float(fall.bisAbstand);
        CVerlaufsRandStueck* piece = nullptr;
        CSplinePos pos;
        CFloatVect point;
        const bool found = SucheRandStueck(band.parameter, row, o, von, bis, pieces, piece, pos,
                                           point);
        EXPECT_EQ(found, fall.erwartet >= 0) << fall.name;
        // A failed search has to return a null piece; otherwise the pointer must be the very
        // object from the list and not one with equal values.
        EXPECT_EQ(piece, fall.erwartet >= 0 ? alle[size_t(fall.erwartet)] : nullptr) << fall.name;
        if (found) {
            EXPECT_NEAR(pos.t, 100.0, 0.5) << fall.name;
            EXPECT_LE((point - (o + u * (200.0 + 200.0 * fall.erwartet))).GetLength(), 0.5)
                << fall.name;
        }
        // The pieces were allocated for this case and are deleted here by hand, after the last
        // comparison that uses them.
        while (!pieces.IsEmpty()) {
            delete pieces.RemoveHead();
        }
    }
}

namespace {

// The route as text: contour pieces by their t values (segment 0) and
// direction, row pieces by their points' x, links, border-piece runs.
std::string Beschreibe(const CWegListe& weg) {
    std::string out;
    // %g writes short numbers, at most about 13 characters each, so a piece with two of them stays
    // well below 64.
    char buf[64];
    for (POSITION pos = weg.GetHeadPosition(); pos != nullptr;) {
        const CWegElement* e = weg.GetNext(pos);
        if (e->IsKurve()) {
            const auto& k = static_cast<const CWegKurve&>(*e);
            std::snprintf(buf, sizeof buf, "K%g..%g%c ", k.m_Von.t, k.m_Bis.t,
                          k.m_nRichtung > 0 ? '+' : '-');
        } else if (e->IsGerade()) {
            const auto& g = static_cast<const CWegGerade&>(*e);
            std::snprintf(buf, sizeof buf, "G%g>%g ", g.m_Punkt1.x, g.m_Punkt2.x);
        } else {
            // What is neither contour nor row piece is a link, N, or a border-piece run, R. Every
            // piece ends in a blank, so the expected texts do too.
            std::snprintf(buf, sizeof buf, "%s ", e->IsKnoten() ? "N" : "R");
        }
        out += buf;
    }
    return out;
}

}  // namespace

// The row run is handed in from the crossing at 350 to np, and appears in the route turned round.
// With np 100, the plain piece 10..200 is cut to 10..100, G100>350 follows, the flagged piece and
// the link go, and the piece behind the link now starts at 350.
TEST(KuerzeWeg, ARowRunReplacesTheStretchUpToTheLinkAndTheOtherWaysLeadOnBehindTheStart) {
    GeladenesBand band;
    ASSERT_TRUE(band.Lade());
    CCurveElement* c = band.parameter.m_Kurven.FindByNr(kAussen, false);
    const auto kurve = [&](double von, double bis, int16_t d, uint8_t flag) {
        return new CWegKurve(c, CSplinePos(von, 0), CSplinePos(bis, 0), d, flag);
    };
    struct Fall {
        const char* name;
        double np;
        bool vorweg;  // a way the other way round is given
        // Ends of the two pieces that run backwards from 10. With 3 and 1 they cover 10 to 3 and 3
        // to 1, so np 5 is in the first, np 2 in the second and np 0.5 in neither.
        double vorwegBis[2];
        bool gekuerzt;
        const char* erwartet;
    };
    // The route: plain 10..200, flagged 200..300, link, plain 300..500; the
    // row run goes from the crossing f (x 350) to np (x = np).
    const Fall faelle[] = {
        {"the plain piece before the link ends at np", 100, false, {0, 0}, true,
         "K10..100+ G100>350 K350..500+ "},
        {"only the flagged piece reaches np: unchanged", 250, false, {0, 0}, false,
         "K10..200+ K200..300+ N K300..500+ "},
        {"the other way's first piece that reaches np leads", 5, true, {3, 1}, true,
         "K10..5- G5>350 K350..500+ "},
        {"its second piece is the first that reaches np", 2, true, {3, 1}, true,
         "K10..3- K3..2- G2>350 K350..500+ "},
        {"no piece of the other way reaches np: unchanged", 0.5, true, {3, 1}, false,
         "K10..200+ K200..300+ N K300..500+ "},
    };
    for (const Fall& fall : faelle) {
        CEigenerWeg weg;
        weg.AddTail(kurve(10, 200, 1, 0));
        weg.AddTail(kurve(200, 300, 1, 1));
        // The link's position is kept, because it tells KuerzeWeg how far the stretch to be
        // replaced reaches.
        const POSITION n = weg.AddTail(new CWegKnoten);
        weg.AddTail(kurve(300, 500, 1, 0));
        CEigenerWeg zeile;
        zeile.AddTail(new CWegGerade(5, nullptr, CFloatVect(350, 0), CFloatVect(fall.np, 0)));
        // Built in every case but passed on just where the case asks for it; otherwise it has to
        // keep its three pieces or is not looked at.
        CEigenerWeg anders;
        anders.AddTail(kurve(10, fall.vorwegBis[0], -1, 0));
        anders.AddTail(kurve(fall.vorwegBis[0], fall.vorwegBis[1], -1, 0));
        anders.AddTail(new CWegKnoten);
        POSITION resume = nullptr;
        EXPECT_EQ(KuerzeWeg(weg, n, *c, CSplinePos(fall.np, 0), CSplinePos(350, 0), zeile,
                            fall.vorweg ? &anders : nullptr, resume),
                  fall.gekuerzt)
            << fall.name;
        EXPECT_EQ(Beschreibe(weg), fall.erwartet) << fall.name;
        // On success the pieces of the row run move into the route, leaving zeile empty, and
        // resume points to the row piece from which the work can go on.
        if (fall.gekuerzt) {
            EXPECT_TRUE(zeile.IsEmpty()) << fall.name;
            ASSERT_NE(resume, nullptr) << fall.name;
            EXPECT_TRUE(weg.GetAt(resume)->IsGerade()) << fall.name;
            // The other way's pieces are all taken or deleted.
            EXPECT_TRUE(anders.IsEmpty() || !fall.vorweg) << fall.name;
        } else {
            // When nothing is shortened, both input lists must come back complete, since the
            // caller still owns their pieces.
            EXPECT_EQ(zeile.GetCount(), 1) << fall.name;
            EXPECT_EQ(anders.GetCount(), 3) << fall.name;
        }
    }
}

// A row is taken in both directions if its distance is less than a fifth of the other row's.
// Distances 0.5 and 3.5 give 0.7 > 0.5, so the nearer row wins; 1 and 3 give 0.6 < 1, so each
// direction gets a different row.
TEST(SucheZeilenWeg, AClearlyNearestRowWinsAndComparableRowsOnBothSidesFollowTheDirection) {
    BandMitSeiten band;
    const CCurveElement& c = band.Kurve(kAussen);
    const CSpline& rail1 = *c.m_pFirstRail;
    const CFloatVect r = band.parameter.GetRichtung();
    const CFloatVect u = r * (1.0 / r.GetLength());
    // A kind-1 side on the left edge from y 50 to 150, across the area that
    // holds the rows there.
    CSplinePos a = PosAuf(rail1, CFloatVect(0, 50));
    CSplinePos b = PosAuf(rail1, CFloatVect(0, 150));
    // Makes a to b the shorter way in direction 1. Without the swap the side could run round the
    // rest of the contour instead of along the stretch on the left edge.
    if (rail1.GetDistanceBetweenPos(a, b, 1) > rail1.GetDistanceBetweenPos(b, a, 1)) {
        std::swap(a, b);
    }
    auto* rand = new CVerlaufsRand;
    rand->m_nKonturNr = kAussen;
    rand->m_nRichtung = 1;
    rand->m_bReiseSpanne = 1;
    for (CSplinePos* paar : {rand->m_Spanne, rand->m_SuchSpanne, rand->m_ErsteSpanne}) {
        paar[0] = a;
        paar[1] = b;
    }
    rand->m_ReiseSpanne[0] = a;
    rand->m_ReiseSpanne[1] = b;
    band.parameter.m_VerlaufsRaender.AddTail(rand);
    CRandSeite* side = Seite(CRandSeite::KonturSeite1, a, b);
    side->m_nEcke1 = 0;
    side->m_nEcke2 = 0;
    rand->m_Seiten.AddTail(side);
    // A point on the travel rail in the middle of the side, used to find the area whose rows end
    // there.
    const CFloatVect mitte = c.m_pSecondRail->GetPointAtPos(PosAuf(rail1, CFloatVect(0, 100)));
    for (POSITION pos = band.parameter.m_Bereiche.GetHeadPosition(); pos != nullptr;) {
        CAreaElement* area = band.parameter.m_Bereiche.GetNext(pos);
        for (int32_t i = area->m_nFirstRow; i <= area->m_nLastRow; ++i) {
            uint8_t seite = 0;
            const double d =
                band.parameter.m_Bereiche.DistanceToRowSpan(mitte, i, *area, r, seite);
            // A negative distance does not count as a match; otherwise the row must pass within 5
            // of the point. Both area pointers get the same area, so there is one correct answer
            // for the area returned below.
            if (d >= 0.0 && d < 5.0) {
                side->m_pBereich1 = side->m_pBereich2 = area;
            }
        }
    }
    ASSERT_NE(side->m_pBereich1, nullptr);
    CAreaElement* area = side->m_pBereich1;
    // The signed distance of p from the line of row i.
    const auto abstand = [&](const CFloatVect& p, int32_t i) {
        const CFloatVect v = p - band.rows.FindZeile(i)->GetZeilenpunkt();
        // The cross product with a vector of length 1 is the distance from the row's line, and its
        // sign tells on which side p lies.
        return u.x * v.y - u.y * v.x;
    };
    int klar = 0;
    int vergleichbar = 0;
    // The fine steps across several rows produce points close to a row as well as points about
    // midway between two, so both halves of the rule come up.
    for (double y = 80.0; y <= 120.0; y += 0.25) {
        const CSplinePos q = PosAuf(rail1, CFloatVect(0, y));
        const CFloatVect p = c.m_pSecondRail->GetPointAtPos(q);
        // The two rows of the area on either side of p.
        int32_t unten = -1;
        for (int32_t i = area->m_nFirstRow; i < area->m_nLastRow; ++i) {
            // A change of sign means that p lies between rows i and i + 1. The loop ends before
            // the last row so that i + 1 still belongs to the area.
            if ((abstand(p, i) > 0.0) != (abstand(p, i + 1) > 0.0)) {
                unten = i;
            }
        }
        if (unten < 0) {
            continue;
        }
        const double d0 = std::abs(abstand(p, unten));
        const double d1 = std::abs(abstand(p, unten + 1));
        if (std::min(d0, d1) < 0.01 || std::abs(std::max(d0, d1) * 0.2 - std::min(d0, d1)) < 0.01) {
            continue;  // on a row, or at the rule's boundary
        }
        const int32_t naeher = d0 < d1 ? unten : unten + 1;
        int32_t zeile[2] = {-1, -1};
        CAreaElement* bereich = nullptr;
        for (int j = 0; j < 2; ++j) {
            // The same position is asked for in direction 1 and then -1; the two rows are kept
            // side by side for the comparison below.
            ASSERT_TRUE(SucheZeilenWeg(band.parameter, q, *rand, &c, int16_t(j == 0 ? 1 : -1),
                                       *side, r, zeile[j], bereich))
                << y << " " << side->m_pBereich1->m_nFirstRow << " " << unten;
            EXPECT_EQ(bereich, area);
        }
        if (std::max(d0, d1) * 0.2 > std::min(d0, d1)) {
            ++klar;
            EXPECT_EQ(zeile[0], naeher) << y;
            EXPECT_EQ(zeile[1], naeher) << y;
        } else {
            ++vergleichbar;
            // Which direction takes which row is left open; required is that they differ and that
            // both are neighbours of p.
            EXPECT_NE(zeile[0], zeile[1]) << y;
            EXPECT_TRUE(zeile[0] == unten || zeile[0] == unten + 1) << y;
            EXPECT_TRUE(zeile[1] == unten || zeile[1] == unten + 1) << y;
        }
    }
    // Both counts must be above 0, or one half of the rule would have gone unchecked without a
    // failure.
    EXPECT_GT(klar, 0);
    EXPECT_GT(vergleichbar, 0);
}

// The run starts in the middle of a row and heads for its left end. It may stop at a border piece
// on the way; failing that, the row end must lie on a kind-0 side and both row ends of the area on
// the same contour.
TEST(BaueZeilenStueck, ARowEndsOnABorderPieceOrOnlyOnAKindZeroSideOfOneContour) {
    BandMitSeiten band;
    const CCurveElement& c = band.Kurve(kAussen);
    const double laenge = c.m_pFirstRail->GetLength();
    // A whole-contour record whose one side covers the outer contour.
    auto* rand = new CVerlaufsRand;
    rand->m_nKonturNr = kAussen;
    rand->m_nRichtung = 1;
    rand->m_bGanzeKontur = 1;
    rand->m_bReiseSpanne = 1;
    band.parameter.m_VerlaufsRaender.AddTail(rand);
    // The side runs from 1 to 1 before the end of the rail, so it covers the contour except for a
    // short gap around the point where the rail closes.
    CRandSeite* side = Seite(CRandSeite::KonturSeite0, c.m_pFirstRail->GetPos(1.0),
                             c.m_pFirstRail->GetPos(laenge - 1.0));
    rand->m_Seiten.AddTail(side);
    // An area with both row ends on the outer contour, one with a row end on
    // the hole; the middle row of each.
    CAreaElement* aussen = nullptr;
    CAreaElement* gemischt = nullptr;
    for (POSITION pos = band.parameter.m_Bereiche.GetHeadPosition(); pos != nullptr;) {
        CAreaElement* a = band.parameter.m_Bereiche.GetNext(pos);
        // A reference to one of the two pointers, so the test and the assignment below serve both
        // sorts of area, and the first area of each sort is kept.
        CAreaElement*& wahl =
            a->m_nContour[0] == kAussen && a->m_nContour[1] == kAussen ? aussen : gemischt;
        if (wahl == nullptr) {
            wahl = a;
        }
    }
    ASSERT_NE(aussen, nullptr);
    ASSERT_NE(gemischt, nullptr);
    const CFloatVect r = band.parameter.GetRichtung();
    const CFloatVect n = r.GetNormal() * (1.0 / r.GetLength());
    struct Fall {
        const char* name;
        bool gemischt;
        int32_t art;
        bool stueck;  // a border piece crosses the row between p and its left end
        bool ok;
    };
    const Fall faelle[] = {
        {"a border piece in the way completes the route", false, CRandSeite::KonturSeite0, true,
         true},
        {"the row end on a kind-0 side of the one contour", false, CRandSeite::KonturSeite0, false,
         true},
        {"the row end on a kind-1 side", false, CRandSeite::KonturSeite1, false, false},
        {"the area's row ends on two contours", true, CRandSeite::KonturSeite0, false, false},
    };
    for (const Fall& fall : faelle) {
        CAreaElement& area = *(fall.gemischt ? gemischt : aussen);
        const int32_t row = (area.m_nFirstRow + area.m_nLastRow) / 2;
        CHashElement* links = nullptr;
        CHashElement* rechts = nullptr;
        // The crossings must exist, because their points are read on the next line to place p
        // halfway between them.
        ASSERT_TRUE(band.parameter.m_Bereiche.GetRowCrossings(area, row, links, rechts));
        const CFloatVect p = (links->m_Punkt + rechts->m_Punkt) * 0.5;
        // One side serves all cases, so its kind is set anew each time.
        side->m_nArt = fall.art;
        CSpline linie;
        if (fall.stueck) {
            auto* piece = new CVerlaufsRandStueck;
            piece->m_nArt = CVerlaufsRandStueck::EntlangLinie1;
            piece->m_nRichtung = 1;
            // Halfway between p and the left crossing, so the border piece stands in the way
            // before the row end is reached. Its line reaches 50 to either side of the row.
            const CFloatVect m = (p + links->m_Punkt) * 0.5;
            Linie(piece->m_ZeilenRand, {m - n * 50.0, m + n * 50.0});
            linie.Create(piece->m_ZeilenRand, 0, -1, -1);
            piece->m_ReisePaar[0] = CSplinePos(0.0, 0);
            // The travel pair spans the whole line, so a hit anywhere on the piece is accepted.
            piece->m_ReisePaar[1] = PosAuf(linie, m + n * 50.0);
            rand->m_Stuecke.AddTail(piece);
        }
        CEigenerWeg weg;
        ZeilenStueckErgebnis res;
        EXPECT_EQ(BaueZeilenStueck(band.parameter, row, area, p, true, true, *rand, weg, res),
                  fall.ok)
            << fall.name;
        // Done right after the call, so that the next case does not meet this piece, and before
        // any check that could leave the loop body early.
        rand->DeleteStuecke();
        if (!fall.ok) {
            EXPECT_TRUE(weg.IsEmpty()) << fall.name;
            EXPECT_EQ(res.naechsteSeite, nullptr) << fall.name;
            continue;
        }
        ASSERT_FALSE(weg.IsEmpty()) << fall.name;
        ASSERT_TRUE(weg.GetHead()->IsGerade()) << fall.name;
        const auto& g = static_cast<const CWegGerade&>(*weg.GetHead());
        EXPECT_EQ(g.m_nZeile, row) << fall.name;
        // Compared exactly: the start point has to be taken over as it is, not projected or
        // rounded.
        EXPECT_EQ(g.m_Punkt1, p) << fall.name;
        if (fall.stueck) {
            // The route is complete: a row piece up to the border piece and a run along that
            // piece, with no further side to look for.
            EXPECT_EQ(res.erreicht, 1) << fall.name;
            EXPECT_EQ(weg.GetCount(), 2) << fall.name;
            EXPECT_TRUE(weg.GetTail()->IsRand()) << fall.name;
            double t = 0.0;
            int16_t s = 0;
            EXPECT_LE(linie.GetNearestPos(g.m_Punkt2, &t, &s), 0.5) << fall.name;
        } else {
            // Not complete yet: the route ends at the contour, and the result names the side on
            // which the search has to continue.
            EXPECT_EQ(res.erreicht, 0) << fall.name;
            EXPECT_EQ(res.naechsteSeite, side) << fall.name;
            EXPECT_EQ(weg.GetCount(), 1) << fall.name;
            // The run stops near the crossing and need not hit it exactly, hence the wide limit.
            EXPECT_LE((g.m_Punkt2 - links->m_Punkt).GetLength(), 20.0) << fall.name;
        }
    }
}

// The walk compares each row's height with g and stops as soon as the distance no longer shrinks.
// For g 21.5 and heights 0, 10, 20, 5 the distances are 21.5, 11.5, 1.5, 16.5, so row 2 is
// returned, although row 4 at 21 would be nearer.
TEST(SucheBrueckenZeile, StopsAtTheFirstRowThatComesNoNearerAndSkipsRowsWithoutCrossings) {
    // Straight rows along x, crossing contour 0 at x 0 and contour 1 at x
    // 100; the bridge area holds rows 0 to 5, the area beyond it rows 6 to
    // 8. A row height below 0 leaves that row without crossings.
    constexpr double kOhne = -1.0;
    struct Fall {
        const char* name;
        double hoehe[9];
        double g;
        // Corner 0 starts at the bridge area's first row and walks upwards, corner 2 at its last
        // row and walks downwards. With g 21.5 the downward case passes 50, 40, 30, 20 and stops
        // at 5, before row 0 at 22.
        int corner;
        int32_t erwartet;
        bool weiter;  // the area beyond continues the bridge
    };
    const Fall faelle[] = {
        {"nearest row upwards", {0, 10, 20, 30, 40, 50, 60, 70, 80}, 22, 0, 2, true},
        {"a nearer row after a farther one is not reached", {0, 10, 20, 5, 21, 22, 60, 70, 80},
         21.5, 0, 2, true},
        {"rows without crossings before the first are passed",
         {kOhne, kOhne, 40, 30, 20, 50, 60, 70, 80}, 19, 0, 4, true},
        {"a row without crossings after one ends the walk",
         {0, 10, 20, kOhne, 21, 22, 60, 70, 80}, 21.9, 0, 2, true},
        {"downwards from the last row", {22, 5, 20, 30, 40, 50, 60, 70, 80}, 21.5, 2, 2, true},
        {"on into the area beyond", {0, 10, 20, 30, 40, 50, 60, 70, 80}, 69, 0, 7, true},
        {"not into an area beyond on one corner only", {0, 10, 20, 30, 40, 50, 60, 70, 80}, 69,
         0, 5, false},
        {"no row with crossings", {kOhne, kOhne, kOhne, kOhne, kOhne, kOhne, kOhne, kOhne, kOhne},
         5, 0, -1, true},
    };
    const CFloatVect richtung(100, 0);
    for (const Fall& fall : faelle) {
        CHashList rows;
        CAreaList areas;
        areas.m_pRows = &rows;
        auto* bruecke = new CAreaElement;
        auto* jenseits = new CAreaElement;
        areas.AddTail(bruecke);
        areas.AddTail(jenseits);
        bruecke->m_nId = 0;
        jenseits->m_nId = 1;
        bruecke->m_nFirstRow = 0;
        bruecke->m_nLastRow = 5;
        jenseits->m_nFirstRow = 6;
        jenseits->m_nLastRow = 8;
        for (CAreaElement* a : {bruecke, jenseits}) {
            a->m_nContour[0] = 0;
            a->m_nContour[1] = 1;
            a->m_nOrdinal[0] = 20;
            a->m_nOrdinal[1] = 0;
        }
        // The bridge's corners 3 and 2 are joined to corners 0 and 1 of the area beyond. When the
        // case does not continue, one of the two links is missing and the walk has to end at row
        // 5.
        bruecke->SetLink(3, jenseits, 0);
        bruecke->SetLink(2, fall.weiter ? jenseits : nullptr, 1);
        for (int i = 0; i < 9; ++i) {
            auto* row = new CHashZeile;
            row->SetNummer(i);
            row->SetPunkt(CFloatVect(0, fall.hoehe[i]));
            rows.AddTail(row);
            if (fall.hoehe[i] < 0.0) {
                continue;
            }
            // Counts the rows within their own area, so the ordinals start at 20 and 0 again in
            // the area beyond, matching m_nOrdinal. Row 7 has k 1 and gets 19 on contour 0 and 1
            // on contour 1.
            const int k = i - (i < 6 ? 0 : 6);
            for (int seite = 0; seite < 2; ++seite) {
                auto* e = new CHashElement;
                e->m_nKurve = int16_t(seite);
                e->m_nWert = seite == 0 ? 20 - k : k;
                // The row's own point is at x 0 and the row runs along x, so the distance along
                // the row equals the x of the crossing.
                e->m_fAbstand = float(100 * seite);
                e->m_Punkt = CFloatVect(100.0 * seite, fall.hoehe[i]);
                row->InsertSorted(e);
            }
        }
        // 99 is no row of this setup, so the case without any crossing shows that -1 is written on
        // failure.
        int32_t zeile = 99;
        CAreaElement* bereich = nullptr;
        EXPECT_EQ(SucheBrueckenZeile(areas, CFloatVect(50, fall.g), bruecke, fall.corner, richtung,
                                     zeile, bereich),
                  fall.erwartet >= 0)
            << fall.name;
        EXPECT_EQ(zeile, fall.erwartet) << fall.name;
        // Rows 0 to 5 belong to the bridge and 6 to 8 to the area beyond, so the expected area
        // follows from the row; without a row it must be null.
        EXPECT_EQ(bereich, fall.erwartet < 0 ? nullptr : fall.erwartet < 6 ? bruecke : jenseits)
            << fall.name;
        // The rows are allocated anew in every case and freed here, after the last check that
        // needs them.
        rows.DeleteAll();
    }
}
