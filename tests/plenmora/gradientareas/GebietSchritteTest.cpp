// Steps of a gradient area's calculation: the start point and the underlay.

#include <gtest/gtest.h>

#include <memory>

#include "../outline/OutlineFixtures.h"
#include "plenmora/gradientareas/FarbVerlaufParameter.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/records/GradientStructs.h"

namespace {

using outline_fixtures::Rechteck;

void Setze(CSFloatVectArray& into, CSFloatVectArray* points) {
    into.Copy(*points);
    delete points;
}

// A 100 x 60 mm gradient: the record's outer contour, one hole (the
// record's secondary contour, index 1) and one island (the record's hole,
// index 2) at x 700..800; areas 1 (left half) and 2 (right half) in group
// 5, whose contour is the whole rectangle. Area 2 holds the island.
struct ZweiGebiete {
    ZweiGebiete() {
        outline_fixtures::SetzeKopf(r);
        Setze(r.m_AussenKontur, Rechteck(0, 0, 1000, 600));
        r.m_NebenKonturen.AddTail(Rechteck(200, 200, 300, 300));
        r.m_Loecher.AddTail(Rechteck(700, 200, 800, 300));
        r.m_UnterlegerArt = 0x02;
        for (int id : {1, 2}) {
            auto* g = new CFarbVerlaufsGebiet;
            g->m_nId = id;
            g->m_nGruppe = 5;
            Setze(g->m_GruppenKontur, Rechteck(0, 0, 1000, 600));
            Setze(g->m_EigeneKontur, id == 1 ? Rechteck(0, 0, 500, 600) : Rechteck(500, 0, 1000, 600));
            g->m_Inseln.Add(id == 2 ? 1 : 0);
            // On the group contour's bottom edge, in the area.
            g->m_StartPos = CSplinePos(id == 1 ? 100.0 : 600.0, 0);
            r.m_Gebiete.AddTail(g);
        }
        r.m_AktuellesGebiet = 2;
        r.m_LetzterPunkt = CFloatVect(-50, -50);
    }
    OutlineFarbverlaufStruct r;
};

}  // namespace

TEST(BerechneStartPunkt, TheGroupContoursPointUnlessTheContourStartNamesAnotherContour) {
    struct Fall {
        const char* name;
        CSplinePos gruppe;
        CSplinePos kontur;
        CFloatVect erwartet;
    };
    const Fall faelle[] = {
        {"group contour", CSplinePos(0.0, 0), CSplinePos(0.0, -1, 1), CFloatVect(0, 0)},
        {"on the hole", CSplinePos(0.0, 0), CSplinePos(0.0, 0, 1), CFloatVect(200, 200)},
        {"on the island", CSplinePos(0.0, 0), CSplinePos(0.0, 0, 2), CFloatVect(700, 200)},
        {"index 0 is the group contour", CSplinePos(0.0, 0), CSplinePos(0.0, 0, 0), CFloatVect(0, 0)},
        {"an index that names nothing", CSplinePos(0.0, 0), CSplinePos(0.0, 0, 9), CFloatVect(0, 0)},
        {"a segment beyond the contour", CSplinePos(0.0, 0), CSplinePos(0.0, 40, 1),
         CFloatVect(0, 0)},
        {"no start on the group contour", CSplinePos(0.0, -1), CSplinePos(0.0, -1, 0),
         CFloatVect(-50, -50)},
    };
    for (const Fall& fall : faelle) {
        ZweiGebiete v;
        CFarbVerlaufsGebiet& quelle = *v.r.m_Gebiete.GetTail();
        quelle.m_StartPos = fall.gruppe;
        quelle.m_KonturStartPos = fall.kontur;
        CFarbVerlaufParameter p;
        p.Laden(0, v.r);
        const CFloatVect s = p.BerechneStartPunkt();
        EXPECT_LE((s - fall.erwartet).GetLength(), 0.01) << fall.name << ": " << s.x << " " << s.y;
        EXPECT_EQ(p.m_StartPunkt, s) << fall.name;
    }
}

TEST(UnterlegerBerechnen, PerAreaOrOncePerGroupAndInsideItsContour) {
    struct Fall {
        const char* name;
        uint16_t bits;
        uint8_t proGruppe;
        bool gruppeGenaeht;
        int32_t gruppe;
        bool erwartet;
        double xMin;  // the underlay keeps to x >= xMin
    };
    const Fall faelle[] = {
        {"no underlay bits", 0x80, 0, false, 5, false, 0},
        {"the area alone", 0x02, 0, false, 5, true, 500},
        {"the group", 0x02, 1, false, 5, true, 0},
        {"the group already sewn", 0x02, 1, true, 5, false, 0},
        {"no group", 0x02, 1, false, -1, false, 0},
    };
    for (const Fall& fall : faelle) {
        ZweiGebiete v;
        v.r.m_UnterlegerArt = fall.bits;
        v.r.m_FVUnterlegerUeberGruppe = fall.proGruppe;
        if (fall.gruppeGenaeht) {
            v.r.m_GruppenMitUnterleger.Add(5);
        }
        v.r.m_Gebiete.GetTail()->m_nGruppe = fall.gruppe;
        CFarbVerlaufParameter p;
        p.Laden(0, v.r);
        p.BerechneStartPunkt();
        // Every fill run advances the library's state: each run starts
        // from the reset state.
        ResetPlenmoraState();
        CSFloatVectArray out;
        out.Add(CSFloatVect(1, 1, 0));
        EXPECT_EQ(p.UnterlegerBerechnen(out), fall.erwartet) << fall.name;
        EXPECT_EQ(out.GetSize() > 0, fall.erwartet) << fall.name;
        if (out.GetSize() > 0) {
            // It begins where the area's fill starts.
            const CSFloatVect a = out.GetAt(0);
            EXPECT_LE((CFloatVect(a.x, a.y) - p.m_StartPunkt).GetLength(), 1.0) << fall.name;
        }
        for (int i = 0; i < out.GetSize(); ++i) {
            const CSFloatVect q = out.GetAt(i);
            EXPECT_TRUE(q.x >= fall.xMin - 1 && q.x <= 1001 && q.y >= -1 && q.y <= 601)
                << fall.name << ": " << i << " of " << out.GetSize() << " " << q.x << " " << q.y
                << " start " << p.m_StartPunkt.x;
            // Nothing inside the island the area holds.
            EXPECT_FALSE(q.x > 701 && q.x < 799 && q.y > 201 && q.y < 299)
                << fall.name << ": " << q.x << " " << q.y;
        }
        // The same again gives the same stitches.
        ResetPlenmoraState();
        CSFloatVectArray wieder;
        p.UnterlegerBerechnen(wieder);
        ASSERT_EQ(wieder.GetSize(), out.GetSize()) << fall.name;
        for (int i = 0; i < out.GetSize(); ++i) {
            EXPECT_EQ(wieder.GetAt(i).x, out.GetAt(i).x) << fall.name;
            EXPECT_EQ(wieder.GetAt(i).y, out.GetAt(i).y) << fall.name;
        }
    }
}

TEST(FuellStructAufbauen, TheAssembledOutlineWithTheAreasIslandsItsEndAndItsEntry) {
    ZweiGebiete v;
    // Area 2 bounded by one contour piece round the whole group contour is
    // not needed: its outline is given assembled.
    CFarbVerlaufsGebiet& quelle = *v.r.m_Gebiete.GetTail();
    Setze(quelle.m_Umriss, Rechteck(500, 0, 1000, 600));
    quelle.m_bUmrissGebaut = 1;
    quelle.m_EndPos = CSplinePos(400.0, 2, 0);  // on the group contour's top edge
    quelle.m_bHatEintritt = 1;
    quelle.m_EintrittsPunkt = CFloatVect(500, 300);
    quelle.m_nEintrittsSeite = 1;
    v.r.m_UnterlegerArt = 0x83;
    CFarbVerlaufParameter p;
    p.Laden(0x01, v.r);
    p.BerechneStartPunkt();
    Outlinestruct local;
    ASSERT_TRUE(p.FuellStructAufbauen(local));
    EXPECT_EQ(local.m_AussenKontur.GetSize(), 4);
    EXPECT_EQ(local.m_AussenKontur.GetAt(0).x, 500.0f);
    EXPECT_EQ(local.m_NebenKonturen.GetCount(), 0);
    ASSERT_EQ(local.m_Loecher.GetCount(), 1);  // the island the area holds
    EXPECT_EQ(local.m_Loecher.GetHead()->GetAt(0).x, 700.0f);
    EXPECT_EQ(local.m_Richtungslinien.GetCount(), 0);
    EXPECT_EQ(local.m_ZeilenUmriss.GetSize(), 4);
    EXPECT_EQ(local.m_UnterlegerArt, 0x80);
    EXPECT_EQ(local.m_StartPunkt, CFloatVect(600, 0));
    EXPECT_LE((local.m_EndPunkt - CFloatVect(600, 600)).GetLength(), 0.01);
    EXPECT_EQ(local.m_FesteReferenz, 1);
    EXPECT_EQ(local.m_ReferenzPunkt, CFloatVect(500, 300));
    EXPECT_EQ(local.m_ReferenzWert, 1);
    EXPECT_EQ(local.m_Dichte, v.r.m_Dichte);
    // An area without an outline has no cover fill.
    CFarbVerlaufsGebiet& area = *p.m_pAktuellesGebiet;
    area.m_Umriss.RemoveAll();
    area.m_bUmrissGebaut = 0;
    Outlinestruct leer;
    EXPECT_FALSE(p.FuellStructAufbauen(leer));
}
