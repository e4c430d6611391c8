#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "VaskortFiguren.h"
#include "geometry/FloatLine.h"
#include "vaskort/konturen/Kontur.h"

using namespace vaskort_test;

namespace {

constexpr double kAbstand = 50.0;

std::unique_ptr<CKontur> Kontur(const CSFloatVectArray& punkte) {
    return std::make_unique<CKontur>(punkte, CKontur::AussenKontur, 1.0, true, true, kAbstand,
                                     nullptr, 0);
}

CSplinePos Bei(const CKontur& k, CFloatVect p) {
    double t = 0.0;
    int16_t segment = -1;
    k.Kurve().GetNearestPos(p, &t, &segment);
    return CSplinePos(t, segment);
}

// Appends a layer from the contour point nearest p1 to the one nearest p2.
CLage* Lage(CKontur& k, CFloatVect p1, CFloatVect p2, uint16_t art = 0) {
    auto* l = new CLage;
    l->m_Pos1 = Bei(k, p1);
    l->m_Pos2 = Bei(k, p2);
    l->m_Art = art;
    k.Stichlagen().AddTail(l);
    return l;
}

// Every position of every layer, and the kinds, in list order.
std::vector<double> Bild(const CKontur& k) {
    std::vector<double> b;
    for (POSITION pos = k.Stichlagen().GetHeadPosition(); pos != nullptr;) {
        const CLage* l = k.Stichlagen().GetNext(pos);
        for (const CSplinePos* p : {&l->m_MittelPos, &l->m_Pos1, &l->m_Pos2}) {
            b.push_back(double(p->t));
            b.push_back(double(p->segment));
        }
        b.push_back(l->m_Art);
    }
    return b;
}

// An L: a bar 100 wide and 1200 tall on a foot 600 wide and 300 tall.
CSFloatVectArray LMitFuss() {
    return Punkte({{0, 0}, {600, 0}, {600, 300}, {100, 300}, {100, 1500}, {0, 1500}, {0, 0}});
}

// A bar 2000 x 100 whose right end forks into a long and a short prong.
CSFloatVectArray GabelStab() {
    return Punkte({{0, 0},
                   {2000, 0},
                   {2600, -500},
                   {2680, -440},
                   {2120, 50},
                   {2250, 180},
                   {2190, 240},
                   {2050, 100},
                   {0, 100},
                   {0, 0}});
}

struct Fall {
    const char* name;
    CSFloatVectArray punkte;
};

std::vector<Fall> Figuren() {
    Figur s, v, stern;
    SStroke(s);
    BendV(v);
    Star8(stern);
    std::vector<Fall> f;
    f.push_back({"s_stroke", CSFloatVectArray(s.aussen)});
    f.push_back({"bend_v", CSFloatVectArray(v.aussen)});
    f.push_back({"star8", CSFloatVectArray(stern.aussen)});
    f.push_back({"L with a wide foot", LMitFuss()});
    f.push_back({"forked bar", GabelStab()});
    return f;
}

bool AufKontur(const CKontur& k, const CSplinePos& p) {
    return p.segment >= 0 && p.segment < k.Kurve().GetSegmentCount() && p.t >= 0.0 &&
           p.t <= k.Kurve().GetSegmentLength(p.segment) + 1e-9;
}

// A run of n layers of the given kind at the head (or the tail) of the list.
int Lauf(const CKontur& k, bool amStart, uint16_t art) {
    int n = 0;
    POSITION pos = amStart ? k.Stichlagen().GetHeadPosition() : k.Stichlagen().GetTailPosition();
    while (pos != nullptr) {
        const CLage* l = amStart ? k.Stichlagen().GetNext(pos) : k.Stichlagen().GetPrev(pos);
        if ((l->m_Art & art) == 0) {
            break;
        }
        ++n;
    }
    return n;
}

}  // namespace

// The whole search with its refinement and the hook correction: every layer
// end on the contour, the start and end runs at the head and the tail with
// their counts, the same layers on every run and on parallel threads.
TEST(StichlagenVerfeinern, InvariantsOnTheSharedFigures) {
    for (const Fall& f : Figuren()) {
        auto k = Kontur(f.punkte);
        ASSERT_TRUE(k->StichlagenSuchen()) << f.name;
        k->HakenKorrigieren();
        const CLagenListe& lagen = k->Stichlagen();
        ASSERT_GE(lagen.GetCount(), 2) << f.name;
        for (POSITION pos = lagen.GetHeadPosition(); pos != nullptr;) {
            const CLage* l = lagen.GetNext(pos);
            EXPECT_TRUE(AufKontur(*k, l->m_Pos1)) << f.name;
            EXPECT_TRUE(AufKontur(*k, l->m_Pos2)) << f.name;
        }
        if (k->GetStartLagenVorhanden()) {
            EXPECT_GE(Lauf(*k, true, CLage::Start), 1) << f.name;
            EXPECT_LE(Lauf(*k, true, CLage::Start), k->GetAnzahlStartLagen()) << f.name;
            ASSERT_NE(k->ErsteStartLage(), nullptr) << f.name;
            EXPECT_TRUE(k->ErsteStartLage()->IstStart()) << f.name;
        }
        if (k->GetEndLagenVorhanden()) {
            EXPECT_GE(Lauf(*k, false, CLage::Ende), 1) << f.name;
            ASSERT_NE(k->ErsteEndLage(), nullptr) << f.name;
            EXPECT_TRUE(k->ErsteEndLage()->IstEnde()) << f.name;
        }
        const std::vector<double> erstes = Bild(*k);
        ASSERT_TRUE(k->StichlagenSuchen()) << f.name;
        k->HakenKorrigieren();
        EXPECT_EQ(Bild(*k), erstes) << f.name;
        std::vector<double> parallel[2];
        std::thread t1([&] {
            auto k1 = Kontur(f.punkte);
            k1->StichlagenSuchen();
            k1->HakenKorrigieren();
            parallel[0] = Bild(*k1);
        });
        std::thread t2([&] {
            auto k2 = Kontur(f.punkte);
            k2->StichlagenSuchen();
            k2->HakenKorrigieren();
            parallel[1] = Bild(*k2);
        });
        t1.join();
        t2.join();
        EXPECT_EQ(parallel[0], parallel[1]) << f.name;
    }
}

// Along the S the refinement fills the run between the ends, and no two
// neighbouring layers cross.
TEST(StichlagenVerfeinern, SStrokeLayersDoNotCross) {
    Figur s;
    SStroke(s);
    auto k = Kontur(s.aussen);
    ASSERT_TRUE(k->StichlagenSuchen());
    const CLagenListe& lagen = k->Stichlagen();
    EXPECT_GT(lagen.GetCount(), 10);
    POSITION pos = lagen.GetHeadPosition();
    const CLage* vorher = lagen.GetNext(pos);
    while (pos != nullptr) {
        const CLage* l = lagen.GetNext(pos);
        EXPECT_FALSE(l->Schneidet(*vorher, k->Kurve()));
        vorher = l;
    }
}

// The balancing is capped at 50 calls for all ranges together, but every
// range gets at least one call.
TEST(StichlagenVerfeinern, SpreadBalancingCallCap) {
    struct Case {
        const char* name;
        int bereiche;
        int aendertBis;  // calls that still change something, per range
        int aufrufe;
    };
    for (const Case& c : {Case{"nothing to do", 3, 0, 3}, Case{"one range, always", 1, 1000, 50},
                          Case{"three ranges, always", 3, 1000, 52},
                          Case{"two calls each", 5, 2, 15}, Case{"many ranges", 60, 0, 60}}) {
        std::vector<int> jeBereich(size_t(c.bereiche), 0);
        const int n = CKontur::SpreizungsAufrufeVerteilen(c.bereiche, [&](int i) {
            return ++jeBereich[size_t(i)] <= c.aendertBis;
        });
        EXPECT_EQ(n, c.aufrufe) << c.name;
        for (int i = 0; i < c.bereiche; ++i) {
            EXPECT_GE(jeBereich[size_t(i)], 1) << c.name;
        }
    }
}

// Side distances of two ribs across a 2000 x 1000 rectangle: the earlier at
// x = 100, the later one d1 further on the bottom and d2 on the top.
TEST(StichlagenVerfeinern, RibBalanceAndSideRatio) {
    struct Case {
        const char* name;
        float d1, d2;
        bool ausgeglichen;
    };
    auto k = Kontur(RechteckLinks(0, 0, 2000, 1000));
    for (const Case& c : {Case{"100/250", 100, 250, true}, Case{"100/251", 100, 251, false},
                          Case{"250/100", 250, 100, true}, Case{"equal", 100, 100, false},
                          Case{"one side 0", 0, 100, false}}) {
        k->Stichlagen().DeleteAll();
        const CLage* p = Lage(*k, {100, 0}, {100, 1000});
        const CLage* q = Lage(*k, {100 + c.d1, 0}, {100 + c.d2, 1000});
        EXPECT_EQ(k->RippenAusgeglichen(*p, *q), c.ausgeglichen) << c.name;
        EXPECT_EQ(k->SeitenVerhaeltnis(*p, *q) > 2.5, !c.ausgeglichen && c.d1 != c.d2) << c.name;
    }
}

// Layers 40 apart on both sides are too dense even when short; 60 apart they
// stay unless the shorter layer exceeds three times their distance.
TEST(StichlagenVerfeinern, TooDenseLayersAreThinned) {
    struct Case {
        const char* name;
        float hoehe, abstand;
        int bleiben;
    };
    for (const Case& c : {Case{"40 apart, 100 long", 100, 40, 3}, Case{"60 apart, 100 long", 100, 60, 4},
                          Case{"60 apart, 200 long", 200, 60, 3}}) {
        auto k = Kontur(RechteckLinks(0, 0, 2000, c.hoehe));
        for (float x : {200.0f, 1000.0f, 1000.0f + c.abstand, 1800.0f}) {
            Lage(*k, {x, 0}, {x, c.hoehe});
        }
        k->LagenAbstandPruefen();
        EXPECT_EQ(k->Stichlagen().GetCount(), c.bleiben) << c.name;
    }
}

// A layer whose ends lie in the wrong order is removed when plain and turned
// round when it is a start layer; layers in order stay as they are.
TEST(StichlagenVerfeinern, OrderTurnsOrRemoves) {
    auto k = Kontur(RechteckLinks(0, 0, 2000, 1000));
    Lage(*k, {100, 0}, {100, 1000});
    Lage(*k, {500, 1000}, {500, 0});
    Lage(*k, {900, 0}, {900, 1000});
    k->LagenOrdnen();
    EXPECT_EQ(k->Stichlagen().GetCount(), 2);

    k->Stichlagen().DeleteAll();
    Lage(*k, {100, 0}, {100, 1000});
    CLage* gedreht = Lage(*k, {500, 1000}, {500, 0}, CLage::Start);
    const CSplinePos vorher1 = gedreht->m_Pos1;
    Lage(*k, {900, 0}, {900, 1000});
    const std::vector<double> vorOrdnung = Bild(*k);
    k->LagenOrdnen();
    ASSERT_EQ(k->Stichlagen().GetCount(), 3);
    EXPECT_TRUE(gedreht->m_Pos2.IsEqual(vorher1));

    k->LagenOrdnen();  // now in order: nothing changes any more
    const std::vector<double> geordnet = Bild(*k);
    k->LagenOrdnen();
    EXPECT_EQ(Bild(*k), geordnet);
    EXPECT_NE(geordnet, vorOrdnung);
}

// A pentagon 1000 wide with a convex corner at (500, 300) in its top side.
CSFloatVectArray Giebel() {
    return Punkte({{0, 0}, {0, 100}, {500, 300}, {1000, 100}, {1000, 0}, {0, 0}});
}

// A corner 3 beyond a layer end (tolerance about 11) takes that end and marks
// the layer; a start layer keeps its end; a corner far from both layers gets
// a layer of its own.
TEST(StichlagenVerfeinern, CornerLayers) {
    const CFloatVect ecke(500, 300);
    auto oben = [](float x) {
        return CFloatVect(x, x <= 500 ? 100 + x * 0.4f : 300 - (x - 500) * 0.4f);
    };
    {
        auto k = Kontur(Giebel());
        CLage* a = Lage(*k, {497, 0}, oben(497));
        Lage(*k, {700, 0}, oben(700));
        k->EckLagenSetzen();
        EXPECT_EQ(k->Stichlagen().GetCount(), 2);
        EXPECT_TRUE(k->Kurve().GetPointAtPos(a->m_Pos2).IsNear(ecke, 1e-3));
        EXPECT_NE(a->m_Art & CLage::Ecke, 0);
    }
    {
        auto k = Kontur(Giebel());
        CLage* a = Lage(*k, {497, 0}, oben(497), CLage::Start);
        Lage(*k, {700, 0}, oben(700));
        const CSplinePos vorher = a->m_Pos2;
        k->EckLagenSetzen();
        EXPECT_TRUE(a->m_Pos2.IsEqual(vorher));
    }
    {
        auto k = Kontur(Giebel());
        Lage(*k, {200, 0}, oben(200));
        Lage(*k, {800, 0}, oben(800));
        k->EckLagenSetzen();
        ASSERT_EQ(k->Stichlagen().GetCount(), 3);
        POSITION pos = k->Stichlagen().GetHeadPosition();
        k->Stichlagen().GetNext(pos);
        const CLage* neu = k->Stichlagen().GetAt(pos);
        EXPECT_EQ(neu->m_Art, CLage::Ecke);
        EXPECT_TRUE(k->Kurve().GetPointAtPos(neu->m_Pos2).IsNear(ecke, 1e-3));
    }
}

// Without a centre-line object, or with one layer, the hook correction
// leaves the contour as it is.
TEST(StichlagenVerfeinern, HookCorrectionWithoutItsInputsChangesNothing) {
    auto k = Kontur(RechteckLinks(0, 0, 2000, 200));
    Lage(*k, {100, 0}, {100, 200});
    Lage(*k, {900, 0}, {900, 200});
    const std::vector<double> vorher = Bild(*k);
    k->HakenKorrigieren();
    EXPECT_EQ(Bild(*k), vorher);
    EXPECT_FALSE(k->MittelLinieVorhanden());

    auto g = Kontur(GabelStab());
    ASSERT_TRUE(g->StichlagenSuchen());
    while (g->Stichlagen().GetCount() > 1) {
        g->Stichlagen().DeleteAt(g->Stichlagen().GetTailPosition());
    }
    const std::vector<double> einzeln = Bild(*g);
    g->HakenKorrigieren();
    EXPECT_EQ(Bild(*g), einzeln);
}

// Of three layers in a row, the middle one goes when it is nearly parallel
// to both neighbours and a layer interpolated at its place runs the same
// way; tilted by 14 degrees against that layer it stays.
TEST(StichlagenVerfeinern, ThinningKeepsLayersWithTheirOwnDirection) {
    struct Case {
        const char* name;
        float unten, oben;  // x of the middle layer at the bottom and the top
        int bleiben;
    };
    for (const Case& c : {Case{"parallel", 1000, 1000, 2}, Case{"tilted 14 degrees", 950, 1050, 3}}) {
        auto k = Kontur(RechteckLinks(0, 0, 2000, 400));
        Lage(*k, {200, 0}, {200, 400});
        Lage(*k, {c.unten, 0}, {c.oben, 400});
        Lage(*k, {1800, 0}, {1800, 400});
        k->LagenAusduennen();
        EXPECT_EQ(k->Stichlagen().GetCount(), c.bleiben) << c.name;
    }
}

// A quarter turn between two neighbours gets one layer between them, halfway
// along both sides, which turns by half.
TEST(StichlagenVerfeinern, QuarterTurnGetsOneMiddleLayer) {
    auto k = Kontur(Punkte({{0, 0}, {600, 0}, {600, 100}, {100, 100}, {100, 1000}, {0, 1000}, {0, 0}}));
    const CLage* a = Lage(*k, {0, 800}, {100, 800});
    const CLage* c = Lage(*k, {400, 0}, {400, 100});
    k->DrehungBegrenzen();
    ASSERT_EQ(k->Stichlagen().GetCount(), 3);
    POSITION pos = k->Stichlagen().GetHeadPosition();
    EXPECT_EQ(k->Stichlagen().GetNext(pos), a);
    const CLage* e = k->Stichlagen().GetNext(pos);
    EXPECT_EQ(k->Stichlagen().GetNext(pos), c);
    EXPECT_TRUE(k->Kurve().GetPointAtPos(e->m_Pos1).IsNear(CFloatVect(0, 200), 1e-2));
    EXPECT_TRUE(k->Kurve().GetPointAtPos(e->m_Pos2).IsNear(CFloatVect(100, 300), 1e-2));
    EXPECT_NEAR(k->LagenWinkel(*a, *e), 45.0, 1e-3);
}
