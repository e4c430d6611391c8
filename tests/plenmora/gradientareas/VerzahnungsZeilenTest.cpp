// The records an interlock zone leaves on the rows, the row ends placed from
// them, and the hook's guards.

#include <algorithm>

#include <gtest/gtest.h>

#include "LinkesGebiet.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/gradientareas/FarbVerlaufParameter.h"
#include "plenmora/records/VerlaufsRandRecord.h"
#include "plenmora/scanrows/HashElement.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

namespace {

const CFloatVect kRechts(1.0, 0.0);

using zwei_gebiete::LinkesGebiet;
using zwei_gebiete::Zeile;

// Rows of the given numbers, 2.5 apart from y 100, running to x 530 through
// the zone (470..530), with their records hung and their ends placed.
std::vector<CHashZeile*> EndenGesetzt(LinkesGebiet& g, CHashList& rows,
                                      const std::vector<int>& nummern,
                                      const COutlineParameter* owner = nullptr) {
    std::vector<CHashZeile*> zeilen;
    for (int nr : nummern) {
        zeilen.push_back(Zeile(rows, nr, 100.0 + 2.5 * nr, 530.0));
    }
    EXPECT_EQ(g.p.VerzahnungsZeilen(rows, *g.n, kRechts), int(nummern.size()));
    g.p.SetzeZeilenEnden(rows, *g.n, kRechts, owner);
    return zeilen;
}

}  // namespace

TEST(VerzahnungsZeilen, RowsEndingInTheZoneGetBothCrossingsTheLimitAndTheDirection) {
    LinkesGebiet g;
    ASSERT_NE(g.n, nullptr);
    CHashList rows;
    CHashZeile* innen = Zeile(rows, 0, 100.0, 530.0);
    CHashZeile* davor = Zeile(rows, 1, 102.5, 400.0);
    // Beyond the curves' ends (600): their straight continuation still meets it.
    CHashZeile* jenseits = Zeile(rows, 2, 650.0, 530.0);
    EXPECT_EQ(g.p.VerzahnungsZeilen(rows, *g.n, kRechts), 2);
    for (CHashZeile* row : {innen, jenseits}) {
        const CHashMarke* m = row->FindMarke(g.n->m_nLaufNr);
        ASSERT_NE(m, nullptr);
        EXPECT_NEAR(m->m_dErsteKreuzung, 470.0, 1e-3);
        EXPECT_NEAR(m->m_dZweiteKreuzung, 530.0, 1e-3);
        // The partner's outline begins where the zone begins: no limit inside.
        EXPECT_NEAR(m->m_dGrenze, 530.0, 1e-3);
        EXPECT_EQ(m->m_nRichtung, 1);
        EXPECT_EQ(m->m_dAbstand, CHashMarke::kUngesetzt);
    }
    EXPECT_EQ(davor->FindMarke(g.n->m_nLaufNr), nullptr);
    // Computing again replaces the records.
    EXPECT_EQ(g.p.VerzahnungsZeilen(rows, *g.n, kRechts), 2);
    EXPECT_EQ(innen->m_Marken.GetCount(), 1);
}

// The partner's outline cuts through the zone at x 510: the limit keeps the
// minimum edge distance (2) before it.
TEST(VerzahnungsZeilen, APartnerOutlineInsideTheZoneLimitsTheEnds) {
    LinkesGebiet g;
    CFarbVerlaufsGebiet* b = g.p.FindeGebiet(2);
    b->m_Umriss.RemoveAll();
    b->m_Umriss.Append(*std::unique_ptr<CSFloatVectArray>(
        outline_fixtures::Rechteck(510, 0, 1000, 600)));
    ASSERT_EQ(b->m_UmrissSpline.Create(b->m_Umriss, CFarbVerlaufsGebiet::kUmrissOption, -1, -1),
              1);
    b->m_bUmrissGebaut = 1;
    CHashList rows;
    CHashZeile* row = Zeile(rows, 0, 100.0, 530.0);
    ASSERT_EQ(g.p.VerzahnungsZeilen(rows, *g.n, kRechts), 1);
    EXPECT_NEAR(row->FindMarke(g.n->m_nLaufNr)->m_dGrenze, 508.0, 1e-3);
}

// A zone curve that turns to run along the rows at its end: the straight
// continuation is made once and bounded, and rows it never meets get no
// record.
TEST(VerzahnungsZeilen, ACurveRunningAlongTheRowsIsContinuedOnceAndMissedRowsGetNoRecord) {
    LinkesGebiet g;
    CSFloatVectArray* links = g.p.GetVerzahnung(0);
    links->RemoveAll();
    links->Add(CSFloatVect(470.0, 0.0, PointKind::Straight));
    links->Add(CSFloatVect(470.0, 300.0, PointKind::Straight));
    links->Add(CSFloatVect(480.0, 300.0, PointKind::Straight));
    CHashList rows;
    CHashZeile* unten = Zeile(rows, 0, 100.0, 530.0);
    CHashZeile* oben = Zeile(rows, 1, 400.0, 530.0);
    EXPECT_EQ(g.p.VerzahnungsZeilen(rows, *g.n, kRechts), 1);
    EXPECT_NE(unten->FindMarke(g.n->m_nLaufNr), nullptr);
    EXPECT_EQ(oben->FindMarke(g.n->m_nLaufNr), nullptr);
}

// Five rows: turns (0, 1), (2, 3) and (4). The fixed side's turns take the
// sequence (0.25, 0.75) plus half the overlap (7.5), clamped to the limit;
// the rows' crossings move to the ends.
TEST(SetzeZeilenEnden, TheFixedSideFollowsTheSequenceAndTheLaterSideReachesPastIt) {
    struct Fall {
        const char* name;
        bool partnerFertig;
        std::vector<double> enden;
    };
    const Fall faelle[] = {
        {"fixed", false, {492.5, 492.5, 522.5, 522.5, 492.5}},
        // The partner's turns took the same sequence from its side of the
        // zone (507.5, 477.5, ...): 15 deeper than those.
        {"later", true, {522.5, 522.5, 492.5, 492.5, 522.5}},
    };
    for (const Fall& fall : faelle) {
        LinkesGebiet g;
        g.p.m_FVStichUeberlapp = 15.0;
        g.n->m_pPartner->m_bFertig = fall.partnerFertig ? 1 : 0;
        CHashList rows;
        const std::vector<CHashZeile*> zeilen = EndenGesetzt(g, rows, {0, 1, 2, 3, 4});
        for (size_t i = 0; i < zeilen.size(); ++i) {
            EXPECT_NEAR(zeilen[i]->FindMarke(g.n->m_nLaufNr)->m_dAbstand, fall.enden[i], 1e-3)
                << fall.name << " " << i;
            EXPECT_NEAR(zeilen[i]->GetLastElement()->m_fAbstand, fall.enden[i], 1e-3)
                << fall.name << " " << i;
            EXPECT_NEAR(zeilen[i]->GetLastElement()->m_Punkt.x, fall.enden[i], 1e-3)
                << fall.name << " " << i;
        }
    }
}

// The later side (partner done), sequence (0.25, 0.75), overlap 15: the
// partner's turns end at 507.5 and 477.5, this side's 15 past them. With the
// strong method a later turn more than the spread (1.15 rows; 2.3 without
// the extended edge) away from the neighbouring fixed turn reaches past that
// one too: row 2 missing, the second turn goes to 522.5 as well.
TEST(SetzeZeilenEnden, TheStrongMethodCoversAMissingRowAgainstTheNeighbouringTurn) {
    struct Fall {
        const char* name;
        std::vector<int> nummern;
        uint8_t methode;
        uint8_t erweitert;
        std::vector<double> enden;
    };
    const Fall faelle[] = {
        {"strong, a row missing", {0, 1, 3, 4}, 1, 1, {522.5, 522.5, 522.5, 522.5}},
        {"without the method", {0, 1, 3, 4}, 0, 1, {522.5, 522.5, 492.5, 492.5}},
        {"strong, no row missing", {0, 1, 2, 3}, 1, 1, {522.5, 522.5, 492.5, 492.5}},
        {"strong, edge not extended", {0, 1, 3, 4}, 1, 0, {522.5, 522.5, 492.5, 492.5}},
    };
    for (const Fall& fall : faelle) {
        LinkesGebiet g;
        g.p.m_FVStichUeberlapp = 15.0;
        g.p.m_FVMethodeStarkeVerzahnung = fall.methode;
        g.p.m_bErweiterterRand = fall.erweitert;
        g.n->m_pPartner->m_bFertig = 1;
        COutlineParameter owner;
        owner.m_Dichte = 500.0;  // rows 2.5 apart
        CHashList rows;
        const std::vector<CHashZeile*> zeilen = EndenGesetzt(g, rows, fall.nummern, &owner);
        for (size_t i = 0; i < zeilen.size(); ++i) {
            EXPECT_NEAR(zeilen[i]->FindMarke(g.n->m_nLaufNr)->m_dAbstand, fall.enden[i], 1e-3)
                << fall.name << " " << i;
        }
    }
}

// One fraction (0.5) and no overlap put every turn 30 deep: the middle turn
// moves the minimum difference away so that the ends form no groove. A
// contact of kind 0 is not simulated: its rows keep the plain fill's ends.
TEST(SetzeZeilenEnden, EqualDepthsAreBrokenUpAndKindZeroKeepsThePlainEnds) {
    struct Fall {
        const char* name;
        double minDiff;
        int32_t art;
        std::vector<double> enden;
    };
    const double u = CHashMarke::kUngesetzt;
    const Fall faelle[] = {
        {"groove broken up", 5.0, 1, {500, 500, 505, 505, 500}},
        {"minimum 0", 0.0, 1, {500, 500, 500, 500, 500}},
        {"kind 0", 5.0, 0, {u, u, u, u, u}},
    };
    for (const Fall& fall : faelle) {
        LinkesGebiet g;
        g.p.m_FVStichUeberlapp = 0.0;
        g.p.m_FVMindestDiffGraben = fall.minDiff;
        g.p.m_FVReihe.RemoveAll();
        g.p.m_FVReihe.Add(0.5);
        g.n->m_nArt = fall.art;
        CHashList rows;
        const std::vector<CHashZeile*> zeilen = EndenGesetzt(g, rows, {0, 1, 2, 3, 4});
        for (size_t i = 0; i < zeilen.size(); ++i) {
            EXPECT_NEAR(zeilen[i]->FindMarke(g.n->m_nLaufNr)->m_dAbstand, fall.enden[i], 1e-3)
                << fall.name << " " << i;
            const double letzte = fall.enden[i] == u ? 530.0 : fall.enden[i];
            EXPECT_NEAR(zeilen[i]->GetLastElement()->m_fAbstand, letzte, 1e-3)
                << fall.name << " " << i;
        }
    }
}

TEST(FarbVerlaufCallback, ANullOrForeignContextOrAMissingWalkGivesFalse) {
    LinkesGebiet g;
    CHashList rows;
    CAreaList walk;
    walk.m_pRows = &rows;
    CAreaList ohneZeilen;
    COutlineParameter owner;
    CHashZeile fremd;
    struct Fall {
        const char* name;
        void* context;
        CAreaList* walk;
        bool erwartet;
    };
    const Fall faelle[] = {
        {"null context", nullptr, &walk, false},
        {"foreign object", &fremd, &walk, false},
        {"no walk", &g.p, nullptr, false},
        {"walk without rows", &g.p, &ohneZeilen, false},
        {"the parameter object", &g.p, &walk, true},
    };
    for (const Fall& fall : faelle) {
        for (uint8_t start : {uint8_t(0), uint8_t(1)}) {
            EXPECT_EQ(CFarbVerlaufParameter::FarbVerlaufCallback(
                          fall.context, start, 0, fall.walk, &owner, CFloatVect(1, 2), 3, 1,
                          CFloatVect()),
                      fall.erwartet)
                << fall.name << " " << int(start);
        }
    }
    // The section call of the own run stored the owner's entry.
    EXPECT_EQ(g.a->m_bHatEintritt, 1);
    EXPECT_EQ(g.a->m_EintrittsPunkt, CFloatVect(1, 2));
    EXPECT_EQ(g.a->m_nEintrittsSeite, 1);
    // A partner run ends in its first section.
    EXPECT_FALSE(CFarbVerlaufParameter::FarbVerlaufCallback(&g.p, 0, 1, &walk, &owner, CFloatVect(),
                                                            0, 0, CFloatVect()));
}

// The cut record of the left area's contact: its stretch on the assembled
// outline, keyed by the piece's sequence number, active, with one piece
// record per zone piece along the right curve.
TEST(SchnittRecordsAufbauen, OneActiveRecordPerContactWithItsZonePieces) {
    LinkesGebiet g;
    g.a->KonturAufbauen();
    Outlinestruct local;
    g.p.SchnittRecordsAufbauen(local);
    ASSERT_EQ(local.m_VerlaufsRaender.GetCount(), 1);
    const VerlaufsRandRecord* r = local.m_VerlaufsRaender.GetHead();
    EXPECT_EQ(r->m_KonturNr, 0);
    EXPECT_EQ(r->m_Wert, g.n->m_nLaufNr);
    EXPECT_EQ(r->m_Aktiv, 1);
    EXPECT_EQ(r->m_GanzeKontur, 0);
    EXPECT_EQ(r->m_Richtung, 1);
    EXPECT_TRUE(r->m_SpanStart.IsEqual(g.n->m_pErstes->m_UmrissVon));
    EXPECT_TRUE(r->m_SpanEnde.IsEqual(g.n->m_pLetztes->m_UmrissBis));
    EXPECT_EQ(r->m_Randlinie1.GetSize(), 4);  // the outer contour
    ASSERT_EQ(r->m_Randlinie2.GetSize(), 2);  // the zone's left curve
    EXPECT_EQ(r->m_Randlinie2.GetAt(0).x, 470.0f);
    ASSERT_EQ(r->m_Stuecke.GetCount(), 2);
    double von = 0.0;
    for (POSITION pos = r->m_Stuecke.GetHeadPosition(); pos != nullptr;) {
        const VerlaufsRandStueckRecord* s = r->m_Stuecke.GetNext(pos);
        EXPECT_EQ(s->m_Art, VerlaufsRandStueckRecord::EntlangLinie1);
        EXPECT_EQ(s->m_Linie1.GetAt(0).x, 530.0f);
        EXPECT_EQ(s->m_Richtung, 1);
        EXPECT_TRUE(s->m_Paar2[0].IsEqual(CSplinePos(von, 0)));
        EXPECT_TRUE(s->m_Paar2[1].IsEqual(CSplinePos(von + 300.0, 0)));
        von += 300.0;
    }
    // Rebuilding replaces the records.
    g.p.SchnittRecordsAufbauen(local);
    EXPECT_EQ(local.m_VerlaufsRaender.GetCount(), 1);
}

// The zone's curves leave the rectangle through its right edge at a flat
// angle near the bottom corner ((1028,-60)-(829,660) and (1092,-60)-(893,660)
// in 1000 x 600): the rows there end on the outer contour (x 1000) inside
// the zone, some below the partner's outline (which begins where the first
// curve leaves the edge, y 41.3). No row end, fixed or later side, may pass
// the contour crossing it replaces.
TEST(SetzeZeilenEnden, RowEndsStayOnTheirOutlineWhereTheZoneCrossesTheContourAtAFlatAngle) {
    for (bool partnerFertig : {false, true}) {
        LinkesGebiet g;
        for (int k = 0; k < 2; ++k) {
            CSFloatVectArray* curve = g.p.GetVerzahnung(k);
            curve->RemoveAll();
            curve->Add(CSFloatVect(1028.0 + 64.0 * k, -60.0, PointKind::Straight));
            curve->Add(CSFloatVect(829.0 + 64.0 * k, 660.0, PointKind::Straight));
        }
        // The partner: the part of the rectangle right of the first curve.
        CFarbVerlaufsGebiet* b = g.p.FindeGebiet(2);
        b->m_Umriss.RemoveAll();
        const double yKante = -60.0 + 720.0 * 28.0 / 199.0;
        const double xOben = 1028.0 - 199.0 * 660.0 / 720.0;
        b->m_Umriss.Add(CSFloatVect(1000.0, yKante, PointKind::Straight));
        b->m_Umriss.Add(CSFloatVect(1000.0, 600.0, PointKind::Straight));
        b->m_Umriss.Add(CSFloatVect(xOben, 600.0, PointKind::Straight));
        b->m_Umriss.Add(CSFloatVect(1000.0, yKante, PointKind::Straight));
        ASSERT_EQ(b->m_UmrissSpline.Create(b->m_Umriss, CFarbVerlaufsGebiet::kUmrissOption, -1, -1),
                  1);
        b->m_bUmrissGebaut = 1;
        b->m_bFertig = partnerFertig ? 1 : 0;
        g.p.m_FVStichUeberlapp = 15.0;
        // Rows 2.5 apart from y 0 to 300, each from x 0 to the right edge.
        CHashList rows;
        std::vector<CHashZeile*> zeilen;
        for (int nr = 0; nr <= 120; ++nr) {
            zeilen.push_back(Zeile(rows, nr, 2.5 * nr, 1000.0));
        }
        ASSERT_GT(g.p.VerzahnungsZeilen(rows, *g.n, kRechts), 50);
        g.p.SetzeZeilenEnden(rows, *g.n, kRechts, nullptr);
        int gesetzt = 0;
        for (const CHashZeile* row : zeilen) {
            EXPECT_LE(double(row->GetLastElement()->m_fAbstand), 1000.0 + 1e-3)
                << partnerFertig << " " << row->GetNummer();
            const CHashMarke* m = row->FindMarke(g.n->m_nLaufNr);
            if (m != nullptr && m->m_dAbstand != CHashMarke::kUngesetzt) {
                EXPECT_LE(m->m_dAbstand, 1000.0 + 1e-3) << partnerFertig << " " << row->GetNummer();
                ++gesetzt;
            }
        }
        EXPECT_GT(gesetzt, 50) << partnerFertig;
    }
}

// A route step along the left area's stretch of the outer contour: its zone
// towards the right area becomes a cut record of the travel (the zone's
// stretch from the bottom edge at 530 to the top edge at 470, keyed from 0,
// active when the right area is done), unless the route comes from or goes
// on to the right area.
TEST(WegSchnittRecords, AZoneTowardsAThirdAreaBecomesACutRecordOfTheTravel) {
    struct Fall {
        const char* name;
        int32_t vorher;
        int32_t nachher;
        uint8_t fertig;
        int records;
    };
    const Fall faelle[] = {
        {"partner still to come", 7, 8, 0, 1},
        {"partner done", 7, 8, 1, 1},
        {"coming from the partner", 2, 8, 0, 0},
        {"going on to the partner", 7, 2, 0, 0},
    };
    for (const Fall& fall : faelle) {
        LinkesGebiet g;
        g.n->m_pPartner->m_bFertig = fall.fertig;
        CVerlaufsRandListe records;
        g.p.WegSchnittRecords(*g.a, fall.vorher, fall.nachher, records);
        ASSERT_EQ(records.GetCount(), fall.records) << fall.name;
        if (fall.records == 0) {
            continue;
        }
        const VerlaufsRandRecord* r = records.GetHead();
        EXPECT_EQ(r->m_KonturNr, 0) << fall.name;
        EXPECT_EQ(r->m_Wert, 0) << fall.name;
        EXPECT_EQ(r->m_Aktiv, fall.fertig) << fall.name;
        EXPECT_EQ(r->m_GanzeKontur, 0) << fall.name;
        EXPECT_EQ(r->m_Richtung, 1) << fall.name;
        EXPECT_TRUE(r->m_SpanStart.IsEqual(CSplinePos(530.0, 0))) << fall.name;
        EXPECT_TRUE(r->m_SpanEnde.IsEqual(CSplinePos(470.0, 2))) << fall.name;
        EXPECT_EQ(r->m_Randlinie2.GetAt(0).x, 470.0f) << fall.name;
        EXPECT_EQ(r->m_Stuecke.GetCount(), 2) << fall.name;
        // A second call replaces the records.
        g.p.WegSchnittRecords(*g.a, fall.vorher, fall.nachher, records);
        EXPECT_EQ(records.GetCount(), 1) << fall.name;
        DeleteVerlaufsRandList(records);
    }
}

// A route step along the left area's outer contour from the bottom edge at
// x 200 round to the top edge at x 200 passes the zone towards the right
// area. While that area is still to come the travel runs round the far edge
// at x 1000; once it is done, the cut record takes the travel across the
// zone along the zone's pieces, so it never reaches the right area's side.
// The outer contour runs counter-clockwise and so is reversed in the fill:
// the record's positions must be read in the sense of the reversed curve.
TEST(SchrittEntlangKontur, ATravelPastADoneNeighboursZoneKeepsToTheZoneAsItsCutRecordSays) {
    const auto reise = [](uint8_t fertig) {
        LinkesGebiet g;
        g.n->m_pPartner->m_bFertig = fertig;
        g.p.m_LetzterPunkt = CFloatVect(200.0, 5.0);
        CFarbVerlaufsWegSchritt step;
        step.m_nGebiet = 1;
        step.m_Von = CSplinePos(200.0, 0, 0);
        step.m_Bis = CSplinePos(800.0, 2, 0);
        step.m_nRichtung = 1;
        Outlinestruct local;
        COutlineParameter travel;
        EXPECT_TRUE(g.p.ReiseVorbereiten(local, travel));
        EXPECT_TRUE(g.p.SchrittEntlangKontur(travel, step, *g.a, 7, 8));
        CSFloatVectArray stiche;
        stiche.Copy(travel.m_Stiche);
        return stiche;
    };
    const auto groesstesX = [](const CSFloatVectArray& s) {
        double x = 0.0;
        for (int i = 0; i < s.GetSize(); ++i) {
            x = std::max(x, double(s.GetAt(i).x));
        }
        return x;
    };
    const CSFloatVectArray rund = reise(0);
    const CSFloatVectArray quer = reise(1);
    ASSERT_GT(rund.GetSize(), 10);
    ASSERT_GT(quer.GetSize(), 10);
    EXPECT_GT(groesstesX(rund), 900.0);
    EXPECT_LE(groesstesX(quer), zwei_gebiete::kZoneRechts + 1.0);
    for (int i = 0; i < quer.GetSize(); ++i) {
        const CSFloatVect p = quer.GetAt(i);
        EXPECT_TRUE(p.x >= -1.0 && p.y >= -1.0 && p.y <= 601.0) << i << ": " << p.x << " " << p.y;
    }
    // Both ends are where the step's ends are.
    EXPECT_NEAR(quer.GetAt(quer.GetSize() - 1).x, 200.0, 40.0);
    EXPECT_GT(quer.GetAt(quer.GetSize() - 1).y, 560.0);
    const CSFloatVectArray nochmal = reise(1);
    ASSERT_EQ(nochmal.GetSize(), quer.GetSize());
    for (int i = 0; i < quer.GetSize(); ++i) {
        ASSERT_EQ(nochmal.GetAt(i), quer.GetAt(i)) << i;
    }
}

// Route steps along the left area's outer contour that start or end inside
// the done right area's zone span (the bottom edge from x 530 on, the top
// edge up to x 470), either way round: the travel's own fill has rows and
// areas, so the route from the step's end inside the span to the zone's
// pieces is found and the travel keeps to the zone instead of running round
// the far edge at x 1000. It stays inside the outline, ends at the step's
// end and repeats.
TEST(SchrittEntlangKontur, AStepStartingOrEndingInsideAZoneSpanKeepsToTheZone) {
    struct Fall {
        const char* name;
        CSplinePos von;
        CSplinePos bis;
        int32_t richtung;
        CFloatVect anfang;
        CFloatVect ende;
    };
    // The bottom edge is segment 0 (x = t), the top edge segment 2 (x = 1000 - t).
    const Fall faelle[] = {
        {"starts inside", CSplinePos(600.0, 0, 0), CSplinePos(800.0, 2, 0), 1, {600.0, 5.0},
         {200.0, 600.0}},
        {"ends inside", CSplinePos(200.0, 0, 0), CSplinePos(400.0, 2, 0), 1, {200.0, 5.0},
         {600.0, 600.0}},
        {"starts inside, backwards", CSplinePos(400.0, 2, 0), CSplinePos(200.0, 0, 0), -1,
         {600.0, 595.0}, {200.0, 0.0}},
        {"ends inside, backwards", CSplinePos(800.0, 2, 0), CSplinePos(600.0, 0, 0), -1,
         {200.0, 595.0}, {600.0, 0.0}},
    };
    for (const Fall& fall : faelle) {
        const auto reise = [&fall]() {
            LinkesGebiet g;
            g.n->m_pPartner->m_bFertig = 1;
            g.p.m_LetzterPunkt = fall.anfang;
            CFarbVerlaufsWegSchritt step;
            step.m_nGebiet = 1;
            step.m_Von = fall.von;
            step.m_Bis = fall.bis;
            step.m_nRichtung = fall.richtung;
            Outlinestruct local;
            COutlineParameter travel;
            EXPECT_TRUE(g.p.ReiseVorbereiten(local, travel)) << fall.name;
            EXPECT_TRUE(g.p.SchrittEntlangKontur(travel, step, *g.a, 7, 8)) << fall.name;
            CSFloatVectArray stiche;
            stiche.Copy(travel.m_Stiche);
            return stiche;
        };
        const CSFloatVectArray s = reise();
        ASSERT_GT(s.GetSize(), 10) << fall.name;
        double groesstesX = 0.0;
        for (int i = 0; i < s.GetSize(); ++i) {
            const CSFloatVect p = s.GetAt(i);
            groesstesX = std::max(groesstesX, double(p.x));
            EXPECT_TRUE(p.x >= -1.0 && p.x <= 1001.0 && p.y >= -1.0 && p.y <= 601.0)
                << fall.name << " " << i << ": " << p.x << " " << p.y;
        }
        EXPECT_LE(groesstesX, 650.0) << fall.name;
        const CSFloatVect last = s.GetAt(s.GetSize() - 1);
        EXPECT_NEAR(last.x, fall.ende.x, 40.0) << fall.name;
        EXPECT_NEAR(last.y, fall.ende.y, 40.0) << fall.name;
        const CSFloatVectArray nochmal = reise();
        ASSERT_EQ(nochmal.GetSize(), s.GetSize()) << fall.name;
        for (int i = 0; i < s.GetSize(); ++i) {
            ASSERT_EQ(nochmal.GetAt(i), s.GetAt(i)) << fall.name << " " << i;
        }
    }
}
