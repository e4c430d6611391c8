// Preparing a band's border records: which records stay, how spans and piece
// pairs start, where pieces are cut at the contours, and the side test.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GradientFixture.h"
#include "plenmora/scanrows/HashList.h"

using namespace gradient_fixtures;

namespace {

// A rail point this near the expected one is the same crossing.
constexpr double kNah = 1.0;

struct Band : GeladenesBand {
    Band() { EXPECT_TRUE(Lade()); }
    ~Band() { rows.DeleteAll(); }

    CVerlaufsRand* NeuerRand(int nr, const CFloatVect& a, const CFloatVect& b) {
        auto* rand = new CVerlaufsRand;
        rand->m_nKonturNr = nr;
        rand->m_nRichtung = 1;
        rand->m_ErsteSpanne[0] = Auf(nr, a);
        rand->m_ErsteSpanne[1] = Auf(nr, b);
        parameter.m_VerlaufsRaender.AddTail(rand);
        return rand;
    }
    CVerlaufsRandStueck* NeuesStueck(CVerlaufsRand& rand, int32_t art, int32_t k1, int32_t k2) {
        auto* stueck = new CVerlaufsRandStueck;
        stueck->m_nArt = art;
        stueck->m_nKontur1 = k1;
        stueck->m_nKontur2 = k2;
        stueck->m_nRichtung = 1;
        rand.m_Stuecke.AddTail(stueck);
        return stueck;
    }
    // A kind-1 piece along the straight line from a to b, its pair 3 the
    // whole line.
    CVerlaufsRandStueck* Linienstueck(CVerlaufsRand& rand, int32_t k1, int32_t k2,
                                      const CFloatVect& a, const CFloatVect& b) {
        CVerlaufsRandStueck* stueck = NeuesStueck(rand, CVerlaufsRandStueck::EntlangLinie1, k1, k2);
        Linie(stueck->m_Linie[0], {a, b});
        stueck->Paar(3)[0] = CSplinePos(0.0, 0);
        stueck->Paar(3)[1] = CSplinePos((b - a).GetLength(), 0);
        return stueck;
    }
    // A record on the outer contour's bottom edge with one contour piece.
    CVerlaufsRand* EinfacherRand() {
        CVerlaufsRand* rand = NeuerRand(kAussen, CFloatVect(200, 0), CFloatVect(800, 0));
        CVerlaufsRandStueck* stueck =
            NeuesStueck(*rand, CVerlaufsRandStueck::EntlangKontur, kAussen, kAussen);
        stueck->Paar(1)[0] = rand->m_ErsteSpanne[0];
        stueck->Paar(1)[1] = rand->m_ErsteSpanne[1];
        return rand;
    }
    CFloatVect Punkt2(int nr, const CSplinePos& pos) const {
        return Kurve(nr).m_pSecondRail->GetPointAtPos(pos);
    }
    void Bereite() { parameter.BereiteVerlaufsRaenderVor(rows); }

    CHashList rows;
};

}  // namespace

TEST(BereiteVerlaufsRaenderVor, APlainFillLeavesTheBorderListUntouched) {
    Band band;
    band.parameter.m_StartAmStartpunkt = 0;
    CVerlaufsRand* rand = band.EinfacherRand();
    rand->m_nRichtung = 0;  // would be dropped in a band
    band.Bereite();
    ASSERT_EQ(band.Anzahl(), 1);
    EXPECT_EQ(rand->m_Spanne[0].segment, -1);
    EXPECT_EQ(rand->m_Stuecke.GetHead()->m_ReisePaar[0].segment, -1);
}

TEST(BereiteVerlaufsRaenderVor, RecordsThatDoNotFitTheirContourAreDropped) {
    struct Fall {
        std::string name;
        std::function<void(Band&, CVerlaufsRand&)> aendere;
        bool bleibt;
    };
    const auto schiebeStart = [](double d) {
        return [d](Band& band, CVerlaufsRand& rand) {
            CSplinePos& p = rand.m_Stuecke.GetHead()->Paar(1)[0];
            p = band.Kurve(kAussen).m_pFirstRail->MovePos(p, d);
        };
    };
    const std::vector<Fall> faelle = {
        {"fitting", [](Band&, CVerlaufsRand&) {}, true},
        {"first piece 0.5 off", schiebeStart(0.5), true},
        {"first piece 1.5 off", schiebeStart(1.5), false},
        {"first piece 1.5 off backwards", schiebeStart(-1.5), false},
        {"no contour", [](Band&, CVerlaufsRand& r) { r.m_nKonturNr = -1; }, false},
        // A contour number with no curve (a contour too small to become one)
        // must not bind the record to another curve.
        {"contour without a curve", [](Band&, CVerlaufsRand& r) { r.m_nKonturNr = 5; }, false},
        {"direction 0", [](Band&, CVerlaufsRand& r) { r.m_nRichtung = 0; }, false},
        {"first span unset", [](Band&, CVerlaufsRand& r) { r.m_ErsteSpanne[1].segment = -1; },
         false},
        {"no pieces", [](Band&, CVerlaufsRand& r) { r.DeleteStuecke(); }, false},
        {"whole contour without pieces",
         [](Band&, CVerlaufsRand& r) {
             r.DeleteStuecke();
             r.m_bGanzeKontur = 1;
         },
         true},
        {"last piece on another contour",
         [](Band&, CVerlaufsRand& r) { r.m_Stuecke.GetTail()->m_nKontur2 = kLoch; }, false},
        {"last piece off its end",
         [](Band& band, CVerlaufsRand& r) {
             r.m_Stuecke.GetTail()->Paar(1)[1] = band.Auf(kAussen, CFloatVect(790, 0));
         },
         false},
    };
    for (const Fall& fall : faelle) {
        Band band;
        CVerlaufsRand* rand = band.EinfacherRand();
        fall.aendere(band, *rand);
        band.Bereite();
        EXPECT_EQ(band.Anzahl(), fall.bleibt ? 1 : 0) << fall.name;
    }
}

TEST(BereiteVerlaufsRaenderVor, ASingleWholeContourRecordIsOnlyInitialised) {
    Band band;
    CVerlaufsRand* rand = band.EinfacherRand();
    rand->m_bGanzeKontur = 1;
    band.Bereite();
    ASSERT_EQ(band.Anzahl(), 1);
    EXPECT_EQ(rand->m_bReiseSpanne, 1);
    EXPECT_EQ(rand->m_bZweitesByte, 1);
    EXPECT_TRUE(rand->m_ReiseSpanne[0].IsEqual(rand->m_ErsteSpanne[0]));
    EXPECT_TRUE(rand->m_SuchSpanne[1].IsEqual(rand->m_ErsteSpanne[1]));
    // The pieces are left as they came.
    EXPECT_EQ(rand->m_Stuecke.GetHead()->m_ReisePaar[0].segment, -1);
}

TEST(BereiteVerlaufsRaenderVor, SpansAndPiecePairsStartFromTheSourcePositions) {
    Band band;
    CVerlaufsRand* rand = band.EinfacherRand();
    // A kind-1 piece that reaches no contour keeps its line as its border.
    band.Linienstueck(*rand, -1, -1, CFloatVect(300, 300), CFloatVect(350, 300));
    CVerlaufsRandStueck* ende =
        band.NeuesStueck(*rand, CVerlaufsRandStueck::EntlangKontur, kAussen, kAussen);
    ende->Paar(1)[1] = rand->m_ErsteSpanne[1];
    band.Bereite();
    ASSERT_EQ(band.Anzahl(), 1);
    EXPECT_EQ(rand->m_bReiseSpanne, 0);
    for (const CSplinePos* paar : {rand->m_Spanne, rand->m_SuchSpanne, rand->m_ReiseSpanne}) {
        EXPECT_TRUE(paar[0].IsEqual(rand->m_ErsteSpanne[0]));
        EXPECT_TRUE(paar[1].IsEqual(rand->m_ErsteSpanne[1]));
    }
    const CVerlaufsRandStueck* kontur = rand->m_Stuecke.GetHead();
    EXPECT_TRUE(kontur->m_ReisePaar[1].IsEqual(kontur->Paar(1)[1]));
    EXPECT_TRUE(kontur->Paar(2)[0].IsEqual(kontur->Paar(1)[0]));
    EXPECT_TRUE(kontur->m_ReisePaar2[0].IsEqual(kontur->m_ReisePaar[0]));
    POSITION pos = rand->m_Stuecke.FindIndex(1);
    const CVerlaufsRandStueck* linie = rand->m_Stuecke.GetNext(pos);
    EXPECT_TRUE(linie->Paar(4)[1].IsEqual(linie->Paar(3)[1]));
    EXPECT_TRUE(linie->m_ReisePaar[0].IsEqual(linie->Paar(3)[0]));
    EXPECT_EQ(linie->m_ZeilenRand.GetSize(), 2);
    EXPECT_EQ(linie->m_bStartVerschoben + linie->m_bEndeVerschoben, 0);
}

namespace {

// The record of the band that runs from the outer contour's bottom edge up
// into the hole, along the hole's bottom and back down: two kind-1 pieces
// that cross the second rails of both contours, a contour piece between.
struct DreiStuecke : Band {
    DreiStuecke() {
        rand = NeuerRand(kAussen, CFloatVect(300, 0), CFloatVect(700, 0));
        hinauf = Linienstueck(*rand, kAussen, kLoch, CFloatVect(300, -30), CFloatVect(450, 250));
        hinauf->Paar(1)[0] = rand->m_ErsteSpanne[0];
        entlang = NeuesStueck(*rand, CVerlaufsRandStueck::EntlangKontur, kLoch, kLoch);
        entlang->Paar(1)[0] = Auf(kLoch, CFloatVect(420, 200));
        entlang->Paar(1)[1] = Auf(kLoch, CFloatVect(580, 200));
        hinab = Linienstueck(*rand, kLoch, kAussen, CFloatVect(550, 250), CFloatVect(700, -30));
        hinab->Paar(1)[1] = rand->m_ErsteSpanne[1];
    }
    CVerlaufsRand* rand;
    CVerlaufsRandStueck* hinauf;
    CVerlaufsRandStueck* entlang;
    CVerlaufsRandStueck* hinab;
};

void ErwarteNah(const CFloatVect& p, const CFloatVect& expected, const char* what) {
    EXPECT_LT((p - expected).GetLength(), kNah) << what << " at " << p.x << ", " << p.y;
}

}  // namespace

TEST(BereiteVerlaufsRaenderVor, KindOnePiecesAreCutWhereTheyCrossTheContourRails) {
    DreiStuecke band;
    band.Bereite();
    ASSERT_EQ(band.Anzahl(), 1);
    const CVerlaufsRand& rand = *band.rand;
    // The outer rail runs 8 inside the edge, the hole's 8 outside the hole.
    const CFloatVect untenLinks(300 + 150 * (38.0 / 280.0), 8);
    const CFloatVect lochLinks(300 + 150 * (222.0 / 280.0), 192);
    const CFloatVect lochRechts(550 + 150 * (58.0 / 280.0), 192);
    const CFloatVect untenRechts(550 + 150 * (242.0 / 280.0), 8);

    EXPECT_EQ(band.hinauf->m_bStartVerschoben, 1);
    EXPECT_EQ(band.hinauf->m_bEndeVerschoben, 1);
    CSpline s;
    ASSERT_EQ(s.Create(band.hinauf->m_Linie[0], 0, -1, -1), 1);
    ErwarteNah(s.GetPointAtPos(band.hinauf->Paar(4)[0]), untenLinks, "start on the piece");
    ErwarteNah(s.GetPointAtPos(band.hinauf->m_ReisePaar[1]), lochLinks, "end on the piece");
    ErwarteNah(band.Punkt2(kAussen, band.hinauf->Paar(2)[0]), untenLinks, "start on the rail");

    EXPECT_EQ(rand.m_bReiseSpanne, 1);
    ErwarteNah(band.Punkt2(kAussen, rand.m_Spanne[0]), untenLinks, "span start");
    ErwarteNah(band.Punkt2(kAussen, rand.m_ReiseSpanne[0]), untenLinks, "travel span start");
    ErwarteNah(band.Punkt2(kAussen, rand.m_Spanne[1]), untenRechts, "span end");
    ErwarteNah(band.Punkt2(kAussen, rand.m_ReiseSpanne[1]), untenRechts, "travel span end");

    // The contour piece between takes the cuts as its travel ends.
    EXPECT_EQ(band.entlang->m_bStartVerschoben, 1);
    EXPECT_EQ(band.entlang->m_bEndeVerschoben, 1);
    ErwarteNah(band.Punkt2(kLoch, band.entlang->m_ReisePaar[0]), lochLinks, "contour piece start");
    ErwarteNah(band.Punkt2(kLoch, band.entlang->m_ReisePaar[1]), lochRechts, "contour piece end");
}

TEST(BereiteVerlaufsRaenderVor, APieceWhoseContourHasNoCurveIsSkipped) {
    DreiStuecke band;
    band.hinab->m_nKontur1 = 5;
    band.Bereite();
    ASSERT_EQ(band.Anzahl(), 1);
    EXPECT_EQ(band.hinab->m_bStartVerschoben + band.hinab->m_bEndeVerschoben, 0);
    EXPECT_EQ(band.entlang->m_bEndeVerschoben, 0);
    EXPECT_TRUE(band.rand->m_Spanne[1].IsEqual(band.rand->m_ErsteSpanne[1]));
    EXPECT_EQ(band.hinauf->m_bStartVerschoben, 1);  // the others are cut as before
}

TEST(BereiteVerlaufsRaenderVor, ThePolylineSideDecidesTheTravelSpanFlag) {
    // The first polyline stops short of the outer rail; the contour lies
    // ahead of its end. The second polyline ahead too sets the flag.
    for (const double y : {20.0, 50.0}) {
        Band band;
        CVerlaufsRand* rand = band.EinfacherRand();
        Linie(rand->m_Linie1, {CFloatVect(200, 300), CFloatVect(200, 30)});
        Linie(rand->m_Linie2, {CFloatVect(100, y), CFloatVect(300, y)});
        band.Bereite();
        ASSERT_EQ(band.Anzahl(), 1);
        EXPECT_EQ(rand->m_bReiseSpanne, y < 30.0 ? 1 : 0) << y;
        EXPECT_EQ(rand->m_bZweitesByte, y < 30.0 ? 1 : 0) << y;
    }
}
