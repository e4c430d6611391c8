// The chain of area sides along a border record: the side decision, the
// collection, ordering, merging and checking of the sides, and the chain a
// real band gets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GradientFixture.h"
#include "plenmora/areas/AreaElement.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/gradient/BorderSides.h"
#include "plenmora/scanrows/HashElement.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

using namespace gradient_fixtures;

namespace {

// Returns a raw owning pointer: a list or Leere has to take the side over. The two areas are only
// referenced, so they must outlive it.
CRandSeite* Seite(int32_t art, CAreaElement* a, int ea, CAreaElement* b, int eb) {
    auto* side = new CRandSeite;
    side->m_nArt = art;
    side->m_pBereich1 = a;
    side->m_nEcke1 = int16_t(ea);
    side->m_pBereich2 = b;
    side->m_nEcke2 = int16_t(eb);
    return side;
}

// GetNext returns the side at pos and moves pos on, which is why the loop header has no step of
// its own.
std::vector<int32_t> Arten(const CRandSeitenList& list) {
    std::vector<int32_t> out;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        out.push_back(list.GetNext(pos)->m_nArt);
    }
    return out;
}

// Deletes each side after unlinking it. The tests that build their own list call this before the
// list goes out of scope.
void Leere(CRandSeitenList& list) {
    while (!list.IsEmpty()) {
        delete list.RemoveTail();
    }
}

}  // namespace

// The sides of all cases are allocated up front and reach a list only inside the loop, so each
// case must be handed over exactly once.
TEST(PruefeRandSeiten, AcceptsAlternatingJoinedSidesAndEmptiesAnyOtherChain) {
    CAreaElement a;
    CAreaElement b;
    CAreaElement c;
    struct Fall {
        std::string name;
        std::vector<CRandSeite*> seiten;
        bool closed;
        bool ok;
    };
    std::vector<Fall> faelle;
    // The chain reads a3 to a0, a0 to b1, b1 to b2: each side starts at the area and corner where
    // the one before it ended, and the kind 3 side separates the two contour kinds 0 and 1.
    faelle.push_back({"contour, neighbours' row end, other contour",
                      {Seite(0, &a, 3, &a, 0), Seite(3, &a, 0, &b, 1), Seite(1, &b, 1, &b, 2)},
                      false,
                      true});
    // Both sides meet at a's corner 0, so the repeated contour kind is what sets this chain apart
    // from a valid one.
    faelle.push_back({"two contour sides in a row",
                      {Seite(0, &a, 3, &a, 0), Seite(0, &a, 0, &b, 3)},
                      false,
                      false});
    // The kinds alternate and the corner number 0 matches, but the area changes from a to c. A
    // joint needs area and corner to agree.
    faelle.push_back({"sides that do not join",
                      {Seite(0, &a, 3, &a, 0), Seite(3, &c, 0, &b, 1)},
                      false,
                      false});
    // Corners 0 and 1 lie at one row end, 2 and 3 at the other. A kind 1 side has to change ends,
    // as b1 to b2 does above.
    faelle.push_back({"kind 1 within one row end", {Seite(1, &a, 0, &a, 1)}, false, false});
    // The opposite rule to kind 1: 0 to 2 changes row ends, while the accepted kind 3 side goes
    // from 0 to 1.
    faelle.push_back({"kind 3 across the area", {Seite(3, &a, 0, &b, 2)}, false, false});
    // The corners suit a row end here. It is the kind itself that may not remain in a checked
    // chain.
    faelle.push_back({"a row end across one area left", {Seite(2, &a, 0, &a, 1)}, false, false});
    faelle.push_back({"a missing area", {Seite(0, &a, 3, nullptr, 0)}, false, false});
    // The ring ends at a's corner 3, where its head starts, and the kinds 3 and 0 differ across
    // that seam as well.
    faelle.push_back({"closed ring",
                      {Seite(0, &a, 3, &a, 0), Seite(3, &a, 0, &b, 1), Seite(1, &b, 1, &b, 2),
                       Seite(3, &b, 2, &a, 3)},
                      true,
                      true});
    // The inner joint at a's corner 0 holds. Only the wrap fails, because the tail ends at b's
    // corner 1 and the head starts at a's corner 3.
    faelle.push_back({"closed ring whose tail does not join the head",
                      {Seite(0, &a, 3, &a, 0), Seite(3, &a, 0, &b, 1)},
                      true,
                      false});
    for (Fall& fall : faelle) {
        CRandSeitenList list;
        for (CRandSeite* side : fall.seiten) {
            list.AddTail(side);
        }
        EXPECT_EQ(PruefeRandSeiten(list, fall.closed), fall.ok) << fall.name;
        // A refused chain must come back with no sides at all, so fall.seiten is used for its size
        // only from here on and its pointers are not followed again.
        EXPECT_EQ(int(list.GetCount()), fall.ok ? int(fall.seiten.size()) : 0) << fall.name;
        Leere(list);
    }
}

TEST(VerschmelzeRandSeiten, JoinsSidesThatContinueEachOther) {
    CAreaElement a;
    CAreaElement b;
    a.m_nId = 0;
    b.m_nId = 1;
    // b continues a beyond a's last row: a's corner 2 links to b's corner 1.
    a.SetLink(2, &b, 1);
    // The link is entered on both areas, so it can be followed from either one.
    b.SetLink(1, &a, 2);
    {
        CRandSeitenList list;
        list.AddTail(Seite(1, &a, 0, &a, 2));
        // The first side ends at a2 and this one starts at b1. Area and corner both differ, and
        // only the link makes them the same place, so the merged side runs from a0 to b2.
        list.AddTail(Seite(1, &b, 1, &b, 2));
        VerschmelzeRandSeiten(list, false);
        ASSERT_EQ(list.GetCount(), 1);
        const CRandSeite& side = *list.GetHead();
        EXPECT_EQ(side.m_pBereich1, &a);
        EXPECT_EQ(side.m_nEcke1, 0);
        EXPECT_EQ(side.m_pBereich2, &b);
        EXPECT_EQ(side.m_nEcke2, 2);
        Leere(list);
    }
    {
        // A contour side followed by a row end from its end: one contour side.
        CRandSeitenList list;
        list.AddTail(Seite(0, &a, 3, &a, 0));
        list.AddTail(Seite(2, &a, 0, &a, 1));
        list.AddTail(Seite(3, &a, 1, &b, 0));
        // a3 to a0 and a0 to a1 become one kind 0 side from a3 to a1. That new end is where the
        // kind 3 side begins, so the chain stays joined.
        VerschmelzeRandSeiten(list, false);
        EXPECT_EQ(Arten(list), (std::vector<int32_t>{0, 3}));
        EXPECT_EQ(list.GetHead()->m_nEcke1, 3);
        EXPECT_EQ(list.GetHead()->m_nEcke2, 1);
        Leere(list);
    }
    {
        // An open chain does not end in a row end across one area.
        CRandSeitenList list;
        // No contour side precedes this row end that could absorb it. It is kept and turned into
        // kind 0, so the chain still has two sides.
        list.AddTail(Seite(2, &a, 2, &a, 3));
        list.AddTail(Seite(3, &a, 3, &b, 2));
        VerschmelzeRandSeiten(list, false);
        EXPECT_EQ(Arten(list), (std::vector<int32_t>{0, 3}));
        Leere(list);
    }
    {
        // A whole-contour chain wraps: the tail continues into the head.
        CRandSeitenList list;
        list.AddTail(Seite(1, &b, 1, &b, 2));
        list.AddTail(Seite(3, &b, 2, &a, 0));
        list.AddTail(Seite(1, &a, 0, &a, 2));
        // With the closed flag the tail a0 to a2 continues through the link into the head b1 to
        // b2. The joined side takes the head's place and starts at a0, leaving two of the three
        // sides.
        VerschmelzeRandSeiten(list, true);
        EXPECT_EQ(Arten(list), (std::vector<int32_t>{1, 3}));
        EXPECT_EQ(list.GetHead()->m_pBereich1, &a);
        EXPECT_EQ(list.GetHead()->m_nEcke1, 0);
        Leere(list);
    }
}

namespace {

// Rows of hand-made crossings of the band's outer contour: the first or
// the second crossing of each pair on the record's stretch.
struct Zeilen {
    // Keeps pointers to its own rows and to a curve of the band, so it must not be copied and the
    // band has to outlive it.
    explicit Zeilen(const GeladenesBand& band) {
        areas.m_pRows = &rows;
        curve = &band.Kurve(kAussen);
        rand.m_nKonturNr = kAussen;
        rand.m_nRichtung = 1;
        // The stretch runs forwards along the rail from one end to the other.
        CSplinePos a = band.Auf(kAussen, CFloatVect(200, 0));
        CSplinePos b = band.Auf(kAussen, CFloatVect(800, 0));
        const CSpline& rail = *curve->m_pFirstRail;
        // On the closed contour there are two ways between the points: roughly 600 along the
        // bottom edge and 2600 round the rest. Swapping makes the forward way from a to b the
        // short one.
        if (rail.GetDistanceBetweenPos(a, b, 1) > rail.GetDistanceBetweenPos(b, a, 1)) {
            std::swap(a, b);
        }
        rand.m_SuchSpanne[0] = a;
        rand.m_SuchSpanne[1] = b;
        aufRand = band.Auf(kAussen, CFloatVect(500, 0));
        // This point lies on the opposite edge, outside the stretch, so a crossing placed here
        // must not count for the record.
        abseits = band.Auf(kAussen, CFloatVect(500, 600));
    }
    ~Zeilen() { rows.DeleteAll(); }

    // Each row gets exactly one crossing on the stretch. The distances 10 and 20 fix which is
    // first, and numbering continues over repeated calls because the count is read before the row
    // is added.
    void Add(int count, bool firstOnBorder) {
        for (int i = 0; i < count; ++i) {
            auto* row = new CHashZeile;
            row->SetNummer(int32_t(rows.GetCount()));
            row->InsertSorted(Kreuzung(10.0, firstOnBorder ? aufRand : abseits));
            row->InsertSorted(Kreuzung(20.0, firstOnBorder ? abseits : aufRand));
            rows.AddTail(row);
        }
    }
    static CHashElement* Kreuzung(double distance, const CSplinePos& pos) {
        auto* e = new CHashElement;
        e->m_nKurve = kAussen;
        e->m_nKurvenArt = 0;
        e->m_fAbstand = float(distance);
        e->m_fT = float(pos.t);
        e->m_nSegment = pos.segment;
        return e;
    }

    CHashList rows;
    CAreaList areas;
    const CCurveElement* curve;
    CVerlaufsRand rand;
    CSplinePos aufRand;
    CSplinePos abseits;
};

}  // namespace

TEST(BestimmeRandSeite, RowsCrossingTheStretchOnceDecideAndCountingStopsAfterSix) {
    GeladenesBand band;
    ASSERT_TRUE(band.Lade());
    struct Fall {
        int zuerst;  // rows whose first crossing lies on the stretch
        int danach;  // rows whose second crossing does, after those
        // -1 when the rows mostly meet the stretch with their first crossing, 1 when mostly with
        // their second, 2 when no row decides.
        int16_t seite;
    };
    // In the case of 7 and 10 the later rows are the majority, yet -1 is expected, because the
    // count has ended before they are reached.
    for (const Fall& fall : {Fall{3, 2, -1}, Fall{2, 3, 1}, Fall{7, 10, -1}, Fall{0, 4, 1},
                             Fall{0, 0, 2}}) {
        Zeilen zeilen(band);
        zeilen.Add(fall.zuerst, true);
        zeilen.Add(fall.danach, false);
        EXPECT_EQ(BestimmeRandSeite(zeilen.rand, *zeilen.curve, band.parameter, zeilen.areas),
                  fall.seite)
            << fall.zuerst << " / " << fall.danach;
    }
}

TEST(BestimmeRandSeite, RowsCrossingTheStretchTwiceAskTheTwoPolylines) {
    GeladenesBand band;
    ASSERT_TRUE(band.Lade());
    for (const bool ersteVorne : {true, false}) {
        Zeilen zeilen(band);
        auto* row = new CHashZeile;
        row->SetPunkt(CFloatVect(0, 300));
        // Both crossings lie on the stretch, so their order says nothing about the side and the
        // record's two lines have to decide.
        row->InsertSorted(Zeilen::Kreuzung(10.0, zeilen.aufRand));
        row->InsertSorted(Zeilen::Kreuzung(20.0, zeilen.aufRand));
        zeilen.rows.AddTail(row);
        // The rows run along the fill direction from (0, 300).
        const CFloatVect richtung = band.parameter.GetRichtung();
        const CFloatVect n = richtung.GetNormal() * (1.0 / richtung.GetLength());
        // Dividing by the length turns the offsets 50, 100 and 200 below into true distances,
        // whatever length the direction vector has.
        const CFloatVect u = richtung * (1.0 / richtung.GetLength());
        const CFloatVect nah = CFloatVect(0, 300) + u * 100.0;
        const CFloatVect fern = CFloatVect(0, 300) + u * 200.0;
        const CFloatVect& erste = ersteVorne ? nah : fern;
        const CFloatVect& zweite = ersteVorne ? fern : nah;
        // Each line reaches 50 to either side of the row and is cut by it in the middle. With
        // m_Linie1 at 100 and m_Linie2 at 200 the answer is 1, and with the two exchanged it is
        // -1.
        Linie(zeilen.rand.m_Linie1, {erste - n * 50.0, erste + n * 50.0});
        Linie(zeilen.rand.m_Linie2, {zweite - n * 50.0, zweite + n * 50.0});
        EXPECT_EQ(BestimmeRandSeite(zeilen.rand, *zeilen.curve, band.parameter, zeilen.areas),
                  ersteVorne ? 1 : -1);
    }
}

namespace {

// The band filled up to its areas, a record on the outer contour's bottom
// edge from x0 to x1.
struct BandFlaechen : GeladenesBand {
    // The steps build on each other: rows from the curves, then the start and entry crossings,
    // then the areas. ASSERT macros cannot be used in a constructor, so a failed step is reported
    // and the next ones still run.
    BandFlaechen() {
        EXPECT_TRUE(Lade());
        EXPECT_EQ(parameter.CalcZeilen(rows, &parameter.m_Kurven), 1);
        parameter.SetzeStartKreuzung(rows);
        parameter.SetzeEintrittsKreuzung(parameter.m_EndPunkt, rows);
        EXPECT_TRUE(parameter.BereiteAbschnitteVor(rows, parameter.m_Bereiche));
        parameter.m_Bereiche.m_pRows = &rows;
        parameter.m_Bereiche.m_pCurves = &parameter.m_Kurven;
    }
    ~BandFlaechen() { rows.DeleteAll(); }

    // The record is added to the band's list and the returned pointer is only for access, so
    // callers do not delete it.
    CVerlaufsRand* NeuerRand(double x0, double x1, int16_t seite) {
        auto* rand = new CVerlaufsRand;
        rand->m_nKonturNr = kAussen;
        rand->m_nRichtung = 1;
        rand->m_nArbeitswert = seite;
        const CSpline& rail1 = *Kurve(kAussen).m_pFirstRail;
        const CSpline& rail2 = *Kurve(kAussen).m_pSecondRail;
        // The stretch runs forwards along the rail from one end to the other.
        CSplinePos a = PosAuf(rail1, CFloatVect(x0, 0));
        CSplinePos b = PosAuf(rail1, CFloatVect(x1, 0));
        // Picks the short way round as in Zeilen. When x0 equals x1 both distances are the same
        // and nothing is swapped.
        if (rail1.GetDistanceBetweenPos(a, b, 1) > rail1.GetDistanceBetweenPos(b, a, 1)) {
            std::swap(a, b);
        }
        for (CSplinePos* paar : {rand->m_ErsteSpanne, rand->m_Spanne, rand->m_SuchSpanne}) {
            paar[0] = a;
            paar[1] = b;
        }
        // The travel span is held in positions of the second rail, which cannot be compared with
        // those of the first, so both ends are mapped across.
        rand->m_ReiseSpanne[0] = Kurve(kAussen).MapToSecondRail(a);
        rand->m_ReiseSpanne[1] = Kurve(kAussen).MapToSecondRail(b);
        rand->m_bReiseSpanne = 1;
        (void)rail2;
        parameter.m_VerlaufsRaender.AddTail(rand);
        return rand;
    }

    CHashList rows;
};

}  // namespace

TEST(OrdneVerlaufsRaender, ARecordOnTheBandsEdgeGetsAJoinedAlternatingChainWithinItsSpan) {
    for (const int16_t seite : {int16_t(1), int16_t(-1)}) {
        BandFlaechen band;
        CVerlaufsRand* rand = band.NeuerRand(150.0, 850.0, seite);
        band.parameter.OrdneVerlaufsRaender(band.parameter.m_Bereiche);
        ASSERT_FALSE(rand->m_Seiten.IsEmpty()) << seite;
        const CSpline& rail2 = *band.Kurve(kAussen).m_pSecondRail;
        const CRandSeite* q = nullptr;
        for (POSITION pos = rand->m_Seiten.GetHeadPosition(); pos != nullptr;) {
            const CRandSeite* s = rand->m_Seiten.GetNext(pos);
            EXPECT_NE(s->m_nArt, CRandSeite::ZeilenEnde);
            // An unset position has segment -1. Stopping here keeps such a position out of the
            // directed comparison below.
            ASSERT_GE(s->m_Start.segment, 0);
            ASSERT_GE(s->m_Ende.segment, 0);
            EXPECT_TRUE(rail2.IsPosBetweenDirected(s->m_Start, rand->m_ReiseSpanne[0],
                                                   rand->m_ReiseSpanne[1], 1));
            EXPECT_TRUE(rail2.IsPosBetweenDirected(s->m_Ende, rand->m_ReiseSpanne[0],
                                                   rand->m_ReiseSpanne[1], 1));
            // q is the side before s and is null for the head, which has nothing to join.
            if (q != nullptr) {
                EXPECT_NE(q->m_nArt, s->m_nArt);
                EXPECT_EQ(q->m_pBereich2, s->m_pBereich1);
                EXPECT_EQ(q->m_nEcke2, s->m_nEcke1);
            }
            q = s;
        }
        // Calling again gives the same chain.
        const std::vector<int32_t> arten = Arten(rand->m_Seiten);
        // The record already holds its sides now. Adding to them instead of rebuilding the chain
        // would make the kinds longer than the first result.
        band.parameter.OrdneVerlaufsRaender(band.parameter.m_Bereiche);
        EXPECT_EQ(Arten(rand->m_Seiten), arten);
    }
}

TEST(OrdneVerlaufsRaender, AnUndecidedSideAddsNoContourSides) {
    BandFlaechen band;
    CVerlaufsRand* rand = band.NeuerRand(150.0, 850.0, 2);
    CRandSeitenList list;
    // Collects directly, without the later merging, which is why plain row ends are still allowed
    // among the kinds.
    SammleRandSeiten(*rand, band.Kurve(kAussen), band.parameter, band.parameter.m_Bereiche,
                     list);
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const int32_t art = list.GetNext(pos)->m_nArt;
        EXPECT_TRUE(art == CRandSeite::ZeilenEnde || art == CRandSeite::NachbarZeilenEnde) << art;
    }
    Leere(list);
}

TEST(OrdneVerlaufsRaender, AStretchBetweenTwoCornersGetsNoSides) {
    BandFlaechen band;
    // The two nearest corners on the outer contour's bottom edge around x = 500.
    const CCurveElement& curve = band.Kurve(kAussen);
    const CSpline& rail1 = *curve.m_pFirstRail;
    const CSplinePos mitte = PosAuf(rail1, CFloatVect(500, 0));
    double vor = 1e9;
    double nach = 1e9;
    for (POSITION pos = band.parameter.m_Bereiche.GetHeadPosition(); pos != nullptr;) {
        const CAreaElement* area = band.parameter.m_Bereiche.GetNext(pos);
        for (int c = 0; c < 4; ++c) {
            // A corner on another contour has a position on a different rail, so its distance to
            // mitte would be meaningless.
            if (int(area->m_nContour[c]) != kAussen) {
                continue;
            }
            const CSplinePos p = area->GetCornerCurvePos(c);
            // Both distances are measured forwards, from the corner to the middle and from the
            // middle to the corner. The two minima therefore belong to the nearest corner behind
            // and the nearest one ahead.
            vor = std::min(vor, rail1.GetDistanceBetweenPos(p, mitte, 1));
            nach = std::min(nach, rail1.GetDistanceBetweenPos(mitte, p, 1));
        }
    }
    ASSERT_GT(vor + nach, 2.0);
    CVerlaufsRand* rand = band.NeuerRand(500.0, 500.0, 1);
    // Only the search span is changed. With corners 10 behind and 20 ahead it would run from 4
    // behind to 8 ahead, clear of both.
    rand->m_SuchSpanne[0] = rail1.MovePos(mitte, -0.4 * vor);
    rand->m_SuchSpanne[1] = rail1.MovePos(mitte, 0.4 * nach);
    band.parameter.OrdneVerlaufsRaender(band.parameter.m_Bereiche);
    EXPECT_TRUE(rand->m_Seiten.IsEmpty());
}
