// The neighbour pieces of a gradient area, found from the boundary pieces.

#include <gtest/gtest.h>

#include "ZweiGebieteZone.h"
#include "plenmora/gradientareas/FarbVerlaufParameter.h"

namespace {

CFarbVerlaufsGebiet* Nr(CFarbVerlaufParameter& p, int id) {
    return p.FindeGebiet(id);
}

std::vector<CFarbVerlaufsRandstueck*> Stuecke(const CFarbVerlaufsStueckVerweise& list) {
    std::vector<CFarbVerlaufsRandstueck*> out;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        out.push_back(list.GetNext(pos));
    }
    return out;
}

std::vector<CFarbVerlaufsRandstueck*> Ring(const CFarbVerlaufsBandListe& list) {
    std::vector<CFarbVerlaufsRandstueck*> out;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        out.push_back(list.GetNext(pos));
    }
    return out;
}

}  // namespace

// Three strips: the middle area meets both others, each contact once on each
// side, its zone starting at the partner's curve.
TEST(NachbarnAufbauen, EachContactGivesOneKindOnePieceOnEachSide) {
    OutlineFarbverlaufStruct r;
    r.m_AussenKontur.Append(
        *std::unique_ptr<CSFloatVectArray>(outline_fixtures::Rechteck(0, 0, 1500, 600)));
    zwei_gebiete::Streifen(r, 1500, 600, {500.0, 1000.0});
    CFarbVerlaufParameter p;
    p.Laden(0, r);
    for (int id : {1, 2, 3}) {
        Nr(p, id)->NachbarnAufbauen(p.m_Gebiete, p.m_Verzahnungslinien);
    }
    CFarbVerlaufsGebiet* links = Nr(p, 1);
    CFarbVerlaufsGebiet* mitte = Nr(p, 2);
    CFarbVerlaufsGebiet* rechts = Nr(p, 3);
    ASSERT_EQ(links->m_Nachbarn.GetCount(), 1);
    ASSERT_EQ(mitte->m_Nachbarn.GetCount(), 2);
    ASSERT_EQ(rechts->m_Nachbarn.GetCount(), 1);

    const CFarbVerlaufsNachbar* l = links->m_Nachbarn.GetHead();
    EXPECT_EQ(l->m_nArt, 1);
    EXPECT_EQ(l->m_pPartner, mitte);
    const auto ring = Ring(links->m_Randstuecke);
    EXPECT_EQ(Stuecke(l->m_Stuecke), (std::vector<CFarbVerlaufsRandstueck*>{ring[1], ring[2]}));
    EXPECT_EQ(l->m_pEndStuecke[0], ring[0]);
    EXPECT_EQ(l->m_pEndStuecke[1], ring[3]);
    EXPECT_EQ(l->m_Zone.GetCount(), 2);
    // The zone of the left area starts at the left curve of the pair.
    EXPECT_EQ(l->m_pVerzahnung, p.GetVerzahnung(0));

    const CFarbVerlaufsNachbar* m1 = mitte->m_Nachbarn.GetHead();
    const CFarbVerlaufsNachbar* m2 = mitte->m_Nachbarn.GetTail();
    EXPECT_EQ(m1->m_pPartner, rechts);
    EXPECT_EQ(m1->m_pVerzahnung, p.GetVerzahnung(2));
    EXPECT_EQ(m2->m_pPartner, links);
    EXPECT_EQ(m2->m_pVerzahnung, p.GetVerzahnung(1));
    EXPECT_EQ(Stuecke(m2->m_Weitere), Stuecke(l->m_Stuecke));
    EXPECT_EQ(Stuecke(l->m_Weitere), Stuecke(m2->m_Stuecke));
    EXPECT_EQ(rechts->m_Nachbarn.GetHead()->m_pPartner, mitte);
}

TEST(NachbarnAufbauen, WithoutAMatchOrWithFewerThanFourPiecesThereIsNoContact) {
    struct Fall {
        const char* name;
        void (*aendere)(OutlineFarbverlaufStruct&);
    };
    const Fall faelle[] = {
        {"the partner's run ends elsewhere",
         [](OutlineFarbverlaufStruct& r) {
             CFarbVerlaufsRandstueck* last = r.m_Gebiete.GetTail()->m_Randstuecke.GetTail();
             last->m_VerzahnungBis = CSplinePos(50.0, 0);
         }},
        {"three pieces: no kind-1 pass",
         [](OutlineFarbverlaufStruct& r) {
             CFarbVerlaufsBandListe& ring = r.m_Gebiete.GetHead()->m_Randstuecke;
             const POSITION third = ring.FindIndex(2);
             delete ring.GetAt(third);
             ring.RemoveAt(third);
         }},
        {"the pair has one curve only",
         [](OutlineFarbverlaufStruct& r) {
             CSFloatVectArrayList* pair = r.m_Verzahnungslinien.GetHead();
             // The curve stays in the record's lists, as a second pair.
             auto* single = new CSFloatVectArrayList;
             single->AddTail(pair->RemoveTail());
             r.m_Verzahnungslinien.AddTail(single);
         }},
    };
    for (const Fall& fall : faelle) {
        zwei_gebiete::Zone z;
        fall.aendere(z.r);
        CFarbVerlaufParameter p;
        p.Laden(0, z.r);
        CFarbVerlaufsGebiet* a = Nr(p, 1);
        a->NachbarnAufbauen(p.m_Gebiete, p.m_Verzahnungslinien);
        EXPECT_EQ(a->m_Nachbarn.GetCount(), 0) << fall.name;
    }
}

// A run along a curve without pair is a kind-0 contact; a piece that the
// kind-1 pass took is not taken again.
TEST(NachbarnAufbauen, ACurveWithoutPairGivesAKindZeroContactAndAPieceIsUsedOnce) {
    zwei_gebiete::Zone z;
    // Both areas run along the left curve: the right one of the pair goes.
    CSFloatVectArrayList* pair = z.r.m_Verzahnungslinien.GetHead();
    CSFloatVectArray* rechts = pair->RemoveTail();
    CSFloatVectArray* links = pair->GetHead();
    for (CFarbVerlaufsRandstueck* s : Ring(z.r.m_Gebiete.GetHead()->m_Randstuecke)) {
        if (s->m_pVerzahnungen[0] == rechts) {
            s->m_pVerzahnungen[0] = links;
            s->m_VerzahnungNr[0] = 0;
        }
    }
    delete rechts;
    CFarbVerlaufParameter p;
    p.Laden(0, z.r);
    CFarbVerlaufsGebiet* a = Nr(p, 1);
    a->NachbarnAufbauen(p.m_Gebiete, p.m_Verzahnungslinien);
    ASSERT_EQ(a->m_Nachbarn.GetCount(), 1);
    const CFarbVerlaufsNachbar* n = a->m_Nachbarn.GetHead();
    EXPECT_EQ(n->m_nArt, 0);
    EXPECT_EQ(n->m_pPartner, Nr(p, 2));
    EXPECT_EQ(n->m_pVerzahnung, p.GetVerzahnung(0));
    EXPECT_EQ(n->m_Stuecke.GetCount(), 2);
    // Rebuilding replaces the list.
    a->NachbarnAufbauen(p.m_Gebiete, p.m_Verzahnungslinien);
    EXPECT_EQ(a->m_Nachbarn.GetCount(), 1);
}
