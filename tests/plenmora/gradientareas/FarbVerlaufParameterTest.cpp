// The intake of a colour-gradient area call, the contour lookups, the entry
// hand-back and take-over, and the joining of stitch pieces.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "plenmora/gradientareas/FarbVerlaufParameter.h"
#include "plenmora/records/GradientStructs.h"

namespace {

// x doubles as the line's identity: the tests read it back through X to tell which line an index
// or pointer reached. The caller takes over the pointer.
CSFloatVectArray* Linie(double x) {
    auto* a = new CSFloatVectArray;
    a->Add(CSFloatVect(x, 0.0, 0));
    a->Add(CSFloatVect(x, 10.0, 0));
    return a;
}

// Null and empty arrays both give -1, a value no line of the fixture starts at, so a wrong lookup
// shows up as a plain mismatch instead of a crash.
double X(const CSFloatVectArray* a) {
    return a != nullptr && a->GetSize() > 0 ? double(a->GetAt(0).x) : -1.0;
}

// A record with the outer contour at x 0, secondary contours (the holes
// here) at 1 and 2, holes (the second contours here) at 3, 4 and 5, two
// interlock line pairs (20, 21) and (22), further contours at 30, and areas
// 7 and 8.
struct Verlauf {
    Verlauf() {
        // The outer contour is a member of the record, so the line is copied in and the temporary
        // freed; the lists below take the new pointers themselves.
        r.m_AussenKontur.Copy(*std::unique_ptr<CSFloatVectArray>(Linie(0)));
        for (double x : {1.0, 2.0}) {
            r.m_NebenKonturen.AddTail(Linie(x));
        }
        for (double x : {3.0, 4.0, 5.0}) {
            r.m_Loecher.AddTail(Linie(x));
        }
        // The pairs have unequal sizes, two lines and one, so a flat index has to cross from one
        // into the next: 0 and 1 give 20 and 21, 2 gives 22.
        auto* paar1 = new CSFloatVectArrayList;
        paar1->AddTail(Linie(20));
        paar1->AddTail(Linie(21));
        auto* paar2 = new CSFloatVectArrayList;
        paar2->AddTail(Linie(22));
        r.m_Verzahnungslinien.AddTail(paar1);
        r.m_Verzahnungslinien.AddTail(paar2);
        r.m_Verlaufslinien.AddTail(Linie(30));
        for (int32_t id : {7, 8}) {
            auto* g = new CFarbVerlaufsGebiet;
            g->m_nId = id;
            r.m_Gebiete.AddTail(g);
        }
    }
    CFarbVerlaufsGebiet& Gebiet(int i) { return *r.m_Gebiete.GetAt(r.m_Gebiete.FindIndex(i)); }

    OutlineFarbverlaufStruct r;
};

}  // namespace

TEST(FarbVerlaufParameter, TheSequenceIsKeptWithinZeroAndOneAndAnEmptyOneBecomesOne) {
    // Comparisons of NaN with a limit are false, so what a clamp makes of it depends on how its
    // comparisons are written; 0 is the expected result.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall {
        const char* name;
        std::vector<double> ein;
        std::vector<double> aus;
    };
    const Fall faelle[] = {
        {"empty", {}, {1.0}},
        {"below, inside and above", {-0.5, 0.3, 2.0}, {0.0, 0.3, 1.0}},
        {"not a number", {nan, 1.0}, {0.0, 1.0}},
    };
    for (const Fall& fall : faelle) {
        Verlauf v;
        for (double x : fall.ein) {
            v.r.m_FVReihe.Add(x);
        }
        CFarbVerlaufParameter p;
        p.Laden(0, v.r);
        ASSERT_EQ(size_t(p.m_FVReihe.GetSize()), fall.aus.size()) << fall.name;
        for (size_t i = 0; i < fall.aus.size(); ++i) {
            EXPECT_EQ(p.m_FVReihe.GetAt(INT_PTR(i)), fall.aus[i]) << fall.name;
        }
    }
}

TEST(FarbVerlaufParameter, TakesTheSettingsAndTheEdgeKindDecidesTheExtendedEdge) {
    // This one is not loaded, so these are the constructor's values; the loop below shows Laden
    // replacing some of them, such as the minimum distance 10 by the record's 7.
    CFarbVerlaufParameter leer;
    EXPECT_EQ(leer.m_FVStichUeberlapp, 15.0);
    EXPECT_EQ(leer.m_FVStichUeberlappExtra, 25.0);
    EXPECT_EQ(leer.m_FVMindestRandAbstand, 2.0);
    EXPECT_EQ(leer.m_FVMindestDiffGraben, 5.0);
    EXPECT_EQ(leer.m_FVUnterlegerUeberGruppe, 1);
    EXPECT_EQ(leer.GetMinAbstand(), 10.0);
    EXPECT_EQ(leer.m_nNachbarArt, 4);
    // 2 and 3 lie on either side of the limit: of the two, 3 alone switches the extended edge on.
    for (const uint8_t art : {uint8_t(2), uint8_t(3)}) {
        Verlauf v;
        v.r.m_RandArt = art;
        v.r.m_FVStichUeberlapp = 4.0;
        v.r.m_FVMethodeStarkeVerzahnung = 1;
        v.r.m_MinimalerStich = 7;
        v.r.m_VorherigesGebiet = 8;
        v.r.m_LetzterPunkt = CFloatVect(3, 4);
        v.r.m_GruppenMitUnterleger.Add(5);
        CFarbVerlaufParameter p;
        p.Laden(0x21, v.r);
        EXPECT_EQ(p.m_bErweiterterRand, art > 2 ? 1 : 0);
        EXPECT_EQ(p.m_nFlags, 0x21);
        EXPECT_EQ(p.m_FVStichUeberlapp, 4.0);
        EXPECT_EQ(p.m_FVMethodeStarkeVerzahnung, 1);
        EXPECT_EQ(p.GetMinAbstand(), 7.0);
        EXPECT_EQ(p.m_nVorherigesGebiet, 8);
        EXPECT_EQ(p.m_LetzterPunkt, CFloatVect(3, 4));
        ASSERT_EQ(p.m_GruppenMitUnterleger.GetSize(), 1);
        EXPECT_EQ(p.m_GruppenMitUnterleger.GetAt(0), 5);
    }
}

TEST(FarbVerlaufParameter, ContoursAndInterlockCurvesByIndex) {
    Verlauf v;
    CFarbVerlaufParameter p;
    p.Laden(0, v.r);
    // 0 the outer contour, then the holes (the record's secondary
    // contours), then the second contours (the record's holes).
    const double kontur[] = {0, 1, 2, 3, 4, 5};
    // One outer contour and two holes come first, so index 3 is the first of the second contours:
    // 3 - 1 - 2 = 0, the line at x = 3.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(X(p.GetKontur(i)), kontur[i]) << i;
    }
    EXPECT_EQ(p.GetKontur(-1), nullptr);
    EXPECT_EQ(p.GetKontur(6), nullptr);
    EXPECT_NE(p.GetKontur(0), &v.r.m_AussenKontur);
    const double kurve[] = {20, 21, 22};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(X(p.GetVerzahnung(i)), kurve[i]) << i;
    }
    EXPECT_EQ(p.GetVerzahnung(-1), nullptr);
    EXPECT_EQ(p.GetVerzahnung(3), nullptr);
}

TEST(FarbVerlaufParameter, ContourIndicesAsTheAreasOwnStructSeesThem) {
    Verlauf v;
    CFarbVerlaufParameter p;
    p.Laden(0, v.r);
    CFarbVerlaufsGebiet area;
    // Second contours 0 and 2 (indices 3 and 5) lie in the area; a flag
    // counts by its low byte.
    area.m_Inseln.Add(0x101);
    // This value tells a test of the low byte from a test against zero: 0x100 is not zero, yet its
    // low byte is, so second contour 1 stays outside the area.
    area.m_Inseln.Add(0x100);
    area.m_Inseln.Add(1);
    struct Fall {
        int32_t index;
        uint8_t zweite;
        int32_t erwartet;
    };
    // The outer contour is local 0 and is found with zweite 0 but not with zweite 1. With zweite 1
    // the area's second contours are numbered from 1 on, leaving out those not in the area: index
    // 3 gives 1, index 4 gives -1, index 5 gives 2. Holes and indices outside the contours give
    // -1.
    for (const Fall& f : {Fall{-1, 0, -1}, Fall{0, 0, 0}, Fall{1, 0, -1}, Fall{3, 0, -1},
                          Fall{3, 1, 1}, Fall{4, 1, -1}, Fall{5, 1, 2}, Fall{0, 1, -1},
                          Fall{2, 1, -1}, Fall{6, 1, -1}}) {
        EXPECT_EQ(p.LokalerKonturIndex(&area, f.index, f.zweite), f.erwartet)
            << f.index << " " << int(f.zweite);
    }
    EXPECT_EQ(p.LokalerKonturIndex(nullptr, 0, 0), -1);
}

TEST(FarbVerlaufParameter, AreasAreCopiedWithTheirPiecesPointingAtTheCopies) {
    Verlauf v;
    v.r.m_AktuellesGebiet = 8;
    CFarbVerlaufsGebiet& quelle = v.Gebiet(1);
    quelle.m_nGruppe = 3;
    quelle.m_bFertig = 1;
    quelle.m_StartPos = CSplinePos(2.5, 1, 0);
    quelle.m_bHatEintritt = 1;
    quelle.m_EintrittsPunkt = CFloatVect(5, 6);
    quelle.m_nEintrittsSeite = 1;
    quelle.m_nEintrittsZeile = 9;
    auto* schritt = new CFarbVerlaufsWegSchritt;
    schritt->m_nGebiet = 7;
    quelle.m_Weg.AddTail(schritt);
    CSFloatVectArray fremd;
    auto* stueck = new CFarbVerlaufsRandstueck;
    stueck->m_pKonturen[0] = &v.r.m_AussenKontur;
    stueck->m_pKonturen[1] = v.r.m_Loecher.GetAt(1);         // a second contour
    // The last pair's one line, flat index 2 for GetVerzahnung. The next entry points at a hole
    // instead, which shows that the interlock slots are matched against more than the interlock
    // lines.
    stueck->m_pVerzahnungen[0] = v.r.m_Verzahnungslinien.GetTail()->GetHead();
    stueck->m_pVerzahnungen[1] = v.r.m_NebenKonturen.GetAt(0);  // a hole
    stueck->m_pLinien[0] = &fremd;
    stueck->m_pLinien[1] = v.r.m_Verlaufslinien.GetHead();
    stueck->m_nArt = CFarbVerlaufsRandstueck::VerzahnungsStueck;
    stueck->m_VerzahnungVon = CSplinePos(1.5, 2, 0);
    quelle.m_Randstuecke.AddTail(stueck);
    quelle.m_Randstuecke.AddTail(nullptr);
    CFarbVerlaufParameter p;
    p.Laden(0, v.r);
    ASSERT_EQ(p.m_Gebiete.GetCount(), 2);
    ASSERT_NE(p.m_pAktuellesGebiet, nullptr);
    const CFarbVerlaufsGebiet& g = *p.m_pAktuellesGebiet;
    EXPECT_NE(&g, &quelle);
    EXPECT_EQ(g.m_nId, 8);
    EXPECT_EQ(g.m_nGruppe, 3);
    EXPECT_EQ(g.m_bFertig, 1);
    EXPECT_EQ(g.m_StartPos.t, 2.5);
    EXPECT_EQ(g.m_bHatEintritt, 1);
    EXPECT_EQ(g.m_EintrittsPunkt, CFloatVect(5, 6));
    EXPECT_EQ(g.m_nEintrittsSeite, 1);
    EXPECT_EQ(g.m_nEintrittsZeile, -1);  // the entry row is not taken over
    ASSERT_EQ(g.m_Weg.GetCount(), 1);
    EXPECT_NE(g.m_Weg.GetHead(), schritt);
    EXPECT_EQ(g.m_Weg.GetHead()->m_nGebiet, 7);
    // The null piece has no copy; the piece's pointers name the copies at
    // the same places, the foreign one none.
    ASSERT_EQ(g.m_Randstuecke.GetCount(), 1);
    const CFarbVerlaufsRandstueck& s = *g.m_Randstuecke.GetHead();
    // A pointer copied as it was would still name the record's arrays and could dangle once the
    // record is gone, so the array at the same place among the copies is expected instead.
    EXPECT_EQ(s.m_pKonturen[0], &p.m_AussenKontur);
    EXPECT_EQ(s.m_pKonturen[1], p.m_ZweiteKonturen.GetAt(1));
    EXPECT_EQ(s.m_pVerzahnungen[0], p.GetVerzahnung(2));
    EXPECT_EQ(s.m_pVerzahnungen[1], p.m_Loecher.GetAt(0));
    EXPECT_EQ(s.m_pLinien[0], nullptr);
    EXPECT_EQ(s.m_pLinien[1], p.m_Verlaufslinien.GetHead());
    EXPECT_EQ(s.m_nArt, CFarbVerlaufsRandstueck::VerzahnungsStueck);
    EXPECT_EQ(s.m_VerzahnungVon.t, 1.5);
    // No area with the current identifier.
    v.r.m_AktuellesGebiet = 99;
    // Loading a second time replaces what the first load left: the areas stay at two instead of
    // growing to four, and the current area goes back to null.
    p.Laden(0, v.r);
    EXPECT_EQ(p.m_pAktuellesGebiet, nullptr);
    EXPECT_EQ(p.m_Gebiete.GetCount(), 2);
}

TEST(FarbVerlaufParameter, EntryDataGoBackOnlyToAListOfTheSameCount) {
    Verlauf v;
    // Set in the record so that the write-back has to clear it: a 0 must go back as well as a 1.
    v.Gebiet(0).m_bHatEintritt = 1;
    CFarbVerlaufParameter p;
    p.Laden(0, v.r);
    CFarbVerlaufsGebiet& erstes = *p.m_Gebiete.GetHead();
    CFarbVerlaufsGebiet& zweites = *p.m_Gebiete.GetTail();
    erstes.m_bHatEintritt = 0;
    zweites.m_bHatEintritt = 1;
    zweites.m_EintrittsPunkt = CFloatVect(1, 2);
    zweites.m_nEintrittsSeite = 0;
    zweites.m_nEintrittsZeile = 12;
    p.EintrittZurueckschreiben(v.r.m_Gebiete);
    EXPECT_EQ(v.Gebiet(0).m_bHatEintritt, 0);
    EXPECT_EQ(v.Gebiet(1).m_bHatEintritt, 1);
    EXPECT_EQ(v.Gebiet(1).m_EintrittsPunkt, CFloatVect(1, 2));
    EXPECT_EQ(v.Gebiet(1).m_nEintrittsSeite, 0);
    EXPECT_EQ(v.Gebiet(1).m_nEintrittsZeile, -1);
    // A list of another count is left alone.
    v.r.m_Gebiete.AddTail(new CFarbVerlaufsGebiet);
    zweites.m_EintrittsPunkt = CFloatVect(9, 9);
    p.EintrittZurueckschreiben(v.r.m_Gebiete);
    EXPECT_EQ(v.Gebiet(1).m_EintrittsPunkt, CFloatVect(1, 2));
}

TEST(FarbVerlaufParameter, NeighbourPiecesAreNumberedAndTheFirstPartnerWithAnEntryGivesIt) {
    Verlauf v;
    v.r.m_AktuellesGebiet = 7;
    auto* partnerOhne = new CFarbVerlaufsGebiet;
    auto* partnerMit = new CFarbVerlaufsGebiet;
    auto* partnerSpaeter = new CFarbVerlaufsGebiet;
    v.r.m_Gebiete.AddTail(partnerOhne);
    v.r.m_Gebiete.AddTail(partnerMit);
    v.r.m_Gebiete.AddTail(partnerSpaeter);
    struct Fall {
        int32_t seite;
        uint8_t stark;
        int32_t erwartet;
    };
    // A side above 0 counts as 1, and the strong method then swaps the two: 2 becomes 1 without it
    // and 0 with it. -1 passes unchanged either way.
    for (const Fall& f : {Fall{0, 0, 0}, Fall{1, 0, 1}, Fall{2, 0, 1}, Fall{-1, 0, -1},
                          Fall{0, 1, 1}, Fall{1, 1, 0}, Fall{2, 1, 0}, Fall{-1, 1, -1}}) {
        v.r.m_FVMethodeStarkeVerzahnung = f.stark;
        CFarbVerlaufParameter p;
        p.Laden(0, v.r);
        CFarbVerlaufsGebiet& area = *p.m_pAktuellesGebiet;
        // Laden copied the areas, so the partners are looked up again by index: 0 and 1 are the
        // fixture's two, 2 to 4 the three added here. Entries are set on the copies, after
        // loading.
        POSITION pos = p.m_Gebiete.FindIndex(2);
        CFarbVerlaufsGebiet* ohne = p.m_Gebiete.GetNext(pos);
        CFarbVerlaufsGebiet* mit = p.m_Gebiete.GetNext(pos);
        CFarbVerlaufsGebiet* spaeter = p.m_Gebiete.GetNext(pos);
        mit->m_bHatEintritt = 1;
        mit->m_EintrittsPunkt = CFloatVect(4, 4);
        mit->m_nEintrittsSeite = f.seite;
        spaeter->m_bHatEintritt = 1;
        spaeter->m_EintrittsPunkt = CFloatVect(8, 8);
        // The order matters: a piece without a partner and one whose partner has no entry must be
        // passed over, and mit must win over spaeter, which has an entry too.
        for (CFarbVerlaufsGebiet* partner : {static_cast<CFarbVerlaufsGebiet*>(nullptr), ohne, mit,
                                             spaeter}) {
            auto* n = new CFarbVerlaufsNachbar;
            n->m_pPartner = partner;
            area.m_Nachbarn.AddTail(n);
        }
        p.NummeriereNachbarn();
        int32_t nr = 0;
        for (POSITION np = area.m_Nachbarn.GetHeadPosition(); np != nullptr; ++nr) {
            EXPECT_EQ(area.m_Nachbarn.GetNext(np)->m_nLaufNr, nr);
        }
        // The counter holds the last number given, not the count: four pieces run from 0 to 3.
        EXPECT_EQ(p.m_nStueckZaehler, 3);
        p.UebernimmEintritt();
        EXPECT_EQ(area.m_bHatEintritt, 1);
        EXPECT_EQ(area.m_EintrittsPunkt, CFloatVect(4, 4));
        EXPECT_EQ(area.m_nEintrittsSeite, f.erwartet) << f.seite << " " << int(f.stark);
        // An entry already there stays.
        mit->m_EintrittsPunkt = CFloatVect(5, 5);
        p.UebernimmEintritt();
        EXPECT_EQ(area.m_EintrittsPunkt, CFloatVect(4, 4));
    }
}

TEST(AnhaengenMitAbstand, ALastPointCloserThanTheMinimumToThePieceGoes) {
    struct Fall {
        const char* name;
        double abstand;  // of the piece's first point from the last point
        double minimum;
        int erwartet;    // points afterwards
    };
    // out ends at x = 10. A piece starting at 14 is 4 away, less than 5, so the 10 goes and 0, 14,
    // 30 remain; at 15 the distance equals the minimum and nothing goes. With minimum 0 even a
    // piece starting on the last point leaves both.
    const Fall faelle[] = {
        {"closer than the minimum", 4.0, 5.0, 3},
        {"exactly at the minimum", 5.0, 5.0, 4},
        {"minimum 0", 0.0, 0.0, 4},
    };
    for (const Fall& fall : faelle) {
        CSFloatVectArray out;
        out.Add(CSFloatVect(0, 0, 0));
        out.Add(CSFloatVect(10, 0, 0));
        CSFloatVectArray piece;
        piece.Add(CSFloatVect(10 + fall.abstand, 0, 0));
        piece.Add(CSFloatVect(30, 0, 0));
        AnhaengenMitAbstand(out, piece, fall.minimum);
        ASSERT_EQ(out.GetSize(), fall.erwartet) << fall.name;
        EXPECT_EQ(out.GetAt(out.GetSize() - 1).x, 30.0f) << fall.name;
        // The second last point must be the piece's own first: of the two close points it is the
        // one already in out that gives way.
        EXPECT_EQ(out.GetAt(out.GetSize() - 2).x, float(10 + fall.abstand)) << fall.name;
    }
    // With nothing in out there is no last point to measure from, and the piece's one point is
    // simply added.
    CSFloatVectArray leer;
    CSFloatVectArray piece;
    piece.Add(CSFloatVect(1, 1, 0));
    AnhaengenMitAbstand(leer, piece, 5.0);
    EXPECT_EQ(leer.GetSize(), 1);
}
