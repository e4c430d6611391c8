#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "VaskortFiguren.h"
#include "geometry/GeoConstants.h"
#include "vaskort/exports/VaskortExports.h"
#include "vaskort/konturen/Kontur.h"

using namespace vaskort_test;

namespace {

constexpr double kToleranz = 1.0;
constexpr double kAbstand = 50.0;

std::unique_ptr<CKontur> Bauen(const CSFloatVectArray& punkte, double abstand = kAbstand) {
    return std::make_unique<CKontur>(punkte, CKontur::AussenKontur, kToleranz, true, true, abstand,
                                     nullptr, 0);
}

// A thick C: an outer arc r 500 and an inner arc r 420 about (0, 0), open
// towards +x; its centroid lies in the opening, outside the figure.
CSFloatVectArray CForm() {
    CSFloatVectArray p;
    constexpr int n = 40;
    for (int i = 0; i <= n; ++i) {
        const double a = (40.0 + 280.0 * i / n) * kPi / 180.0;
        p.Add(CSFloatVect(500 * std::cos(a), 500 * std::sin(a), i == 0 || i == n ? kEcke : kBogen));
    }
    for (int i = n; i >= 0; --i) {
        const double a = (40.0 + 280.0 * i / n) * kPi / 180.0;
        p.Add(CSFloatVect(420 * std::cos(a), 420 * std::sin(a), i == 0 || i == n ? kEcke : kBogen));
    }
    p.Add(p.GetAt(0));
    return p;
}

// A regular polygon of 36 corners, one every 10 degrees from angle 0, so that
// node k lies at k x 10 degrees.
CSFloatVectArray Polygon36() {
    CSFloatVectArray p;
    for (int k = 0; k <= 36; ++k) {
        const double a = (k % 36) * 10.0 * kPi / 180.0;
        p.Add(CSFloatVect(1000 * std::cos(a), 1000 * std::sin(a), kEcke));
    }
    return p;
}

CSplinePos PosBei(const CKontur& k, CFloatVect p) {
    double t = 0.0;
    int16_t segment = -1;
    k.Kurve().GetNearestPos(p, &t, &segment);
    return CSplinePos(t, segment);
}

CLage* LageAnhaengen(CKontur& k, CSplinePos pos1, CSplinePos pos2, uint16_t art = 0) {
    auto* lage = new CLage;
    lage->m_Pos1 = pos1;
    lage->m_Pos2 = pos2;
    lage->m_Art = art;
    k.Stichlagen().AddTail(lage);
    return lage;
}

bool AufKontur(const CKontur& k, const CSplinePos& p) {
    return p.segment >= 0 && p.segment < k.Kurve().GetSegmentCount() && p.t >= 0.0 &&
           p.t <= k.Kurve().GetSegmentLength(p.segment) + 1e-9;
}

struct Lagenbild {
    std::vector<double> werte;
    bool operator==(const Lagenbild&) const = default;
};

Lagenbild Bild(const CKontur& k) {
    Lagenbild b;
    for (POSITION pos = k.Stichlagen().GetHeadPosition(); pos != nullptr;) {
        const CLage* l = k.Stichlagen().GetNext(pos);
        for (const CSplinePos* p : {&l->m_MittelPos, &l->m_Pos1, &l->m_Pos2}) {
            b.werte.push_back(double(p->t));
            b.werte.push_back(double(p->segment));
        }
        b.werte.push_back(l->m_Art);
    }
    return b;
}

}  // namespace

// Every figure gets layers whose ends lie on the contour, with the start run
// at the head and the end run at the tail, the same every time.
TEST(StichlagenSuche, InvariantsOnTheSharedFigures) {
    Figur s, v;
    SStroke(s);
    BendV(v);
    const CSFloatVectArray rechteck = RechteckLinks(0, 0, 1000, 200);
    const CSFloatVectArray c = CForm();
    struct Case {
        const char* name;
        const CSFloatVectArray* punkte;
    };
    for (const Case& f : {Case{"s_stroke", &s.aussen}, Case{"bend_v", &v.aussen},
                          Case{"rectangle", &rechteck}, Case{"C shape", &c}}) {
        auto k = Bauen(*f.punkte);
        ASSERT_TRUE(k->StichlagenSuchen()) << f.name;
        EXPECT_EQ(k->GetLagenBerechnet(), 1) << f.name;
        EXPECT_GT(k->MittelLinie().GetSize(), 1) << f.name;
        const CLagenListe& lagen = k->Stichlagen();
        ASSERT_GE(lagen.GetCount(), 2) << f.name;
        for (POSITION pos = lagen.GetHeadPosition(); pos != nullptr;) {
            const CLage* l = lagen.GetNext(pos);
            EXPECT_TRUE(AufKontur(*k, l->m_Pos1)) << f.name;
            EXPECT_TRUE(AufKontur(*k, l->m_Pos2)) << f.name;
            EXPECT_GE(l->Laenge(k->Kurve()), kAbstand) << f.name;
        }
        ASSERT_TRUE(k->GetStartLagenVorhanden()) << f.name;
        ASSERT_TRUE(k->GetEndLagenVorhanden()) << f.name;
        EXPECT_EQ(k->GetAnzahlStartLagen(), 1) << f.name;
        EXPECT_EQ(k->GetAnzahlEndLagen(), 1) << f.name;
        EXPECT_EQ(k->ErsteStartLage(), lagen.GetHead()) << f.name;
        EXPECT_EQ(k->ErsteEndLage(), lagen.GetTail()) << f.name;
        // A start or end layer next to a corner is marked as a corner layer too.
        EXPECT_EQ(lagen.GetHead()->m_Art & ~CLage::Ecke, CLage::Start) << f.name;
        EXPECT_EQ(lagen.GetTail()->m_Art & ~CLage::Ecke, CLage::Ende) << f.name;
        // The start layer lies at the start end, the end layer at the other.
        EXPECT_TRUE(k->LiegtPositionAmStart(lagen.GetHead()->m_Pos1)) << f.name;
        EXPECT_FALSE(k->LiegtPositionAmStart(lagen.GetTail()->m_Pos1)) << f.name;

        const Lagenbild erstes = Bild(*k);
        ASSERT_TRUE(k->StichlagenSuchen()) << f.name;
        EXPECT_EQ(Bild(*k), erstes) << f.name;
        Lagenbild parallel[2];
        std::thread t1([&] {
            auto k1 = Bauen(*f.punkte);
            k1->StichlagenSuchen();
            parallel[0] = Bild(*k1);
        });
        std::thread t2([&] {
            auto k2 = Bauen(*f.punkte);
            k2->StichlagenSuchen();
            parallel[1] = Bild(*k2);
        });
        t1.join();
        t2.join();
        EXPECT_EQ(parallel[0], erstes) << f.name;
        EXPECT_EQ(parallel[1], erstes) << f.name;
    }
}

TEST(StichlagenSuche, RectangleEndsAreItsShortSides) {
    auto k = Bauen(RechteckLinks(0, 0, 1000, 200));
    ASSERT_TRUE(k->StichlagenSuchen());
    ASSERT_EQ(k->Stichlagen().GetCount(), 2);
    const CLage* start = k->Stichlagen().GetHead();
    const CLage* ende = k->Stichlagen().GetTail();
    const CSpline& kurve = k->Kurve();
    EXPECT_NEAR(kurve.GetPointAtPos(start->m_Pos1).x, 0.0, 1e-3);
    EXPECT_NEAR(kurve.GetPointAtPos(start->m_Pos2).x, 0.0, 1e-3);
    EXPECT_NEAR(kurve.GetPointAtPos(ende->m_Pos1).x, 1000.0, 1e-3);
    EXPECT_NEAR(kurve.GetPointAtPos(ende->m_Pos2).x, 1000.0, 1e-3);
    // The two layers run the same way, as layers in order do.
    EXPECT_GT(start->Richtung(kurve).Dot(ende->Richtung(kurve)), 0.0);
}

TEST(StichlagenSuche, InvalidContourGivesNoLayers) {
    auto k = Bauen(Acht());
    ASSERT_TRUE(k->IstUngueltig());
    EXPECT_FALSE(k->StichlagenSuchen());
    EXPECT_TRUE(k->Stichlagen().IsEmpty());
    EXPECT_EQ(k->GetLagenBerechnet(), 0);
}

// A compact convex figure is searched without its centre line; the same
// figure with one concave corner along it.
TEST(StichlagenSuche, CompactConvexFigureIsSearchedWithoutCentreLine) {
    struct Case {
        const char* name;
        CSFloatVectArray punkte;
        bool unbrauchbar;
    };
    const Case cases[] = {
        {"convex 600 x 400", RechteckRechts(0, 0, 600, 400), true},
        {"with a notch", Punkte({{0, 0}, {0, 400}, {600, 400}, {600, 0}, {320, 0}, {300, 30},
                                 {280, 0}, {0, 0}}),
         false},
    };
    for (const Case& c : cases) {
        auto k = Bauen(c.punkte);
        ASSERT_TRUE(k->MittelLinieBerechnen()) << c.name;
        EXPECT_EQ(k->MittelLinieUnbrauchbar(), c.unbrauchbar) << c.name;
        ASSERT_TRUE(k->StichlagenSuchen()) << c.name;
        ASSERT_FALSE(k->Stichlagen().IsEmpty()) << c.name;
        // Layers without a centre line are plain, rib layers are start layers.
        EXPECT_EQ(k->Stichlagen().GetHead()->m_Art, c.unbrauchbar ? 0 : CLage::Start) << c.name;
    }
}

TEST(StichlagenSuche, GivenLayerAfterASearchChangesNothing) {
    auto k = Bauen(RechteckLinks(0, 0, 1000, 200));
    ASSERT_TRUE(k->StichlagenSuchen());
    k->VorgabeLageHinzufuegen(int16_t(0), int16_t(2));
    EXPECT_TRUE(k->VorgabeLagen1().IsEmpty());
    EXPECT_TRUE(k->VorgabeLagen2().IsEmpty());
}

// A given layer near one end becomes that end's run (at the start with its
// ends swapped); the other end keeps its rib layer.
TEST(StichlagenSuche, GivenLayerTakesItsEnd) {
    struct Case {
        const char* name;
        float x;
        bool amStart;
    };
    for (const Case& c : {Case{"near the end", 900.0f, false}, Case{"near the start", 100.0f, true}}) {
        auto k = Bauen(RechteckLinks(0, 0, 1000, 200));
        ASSERT_TRUE(k->StichlagenSuchen()) << c.name;
        // A group names its layers in the orientation of the end run, whose
        // Pos1 lies where the search's end layer has it; the start run
        // holds them swapped.
        const CLage* rippe = c.amStart ? k->Stichlagen().GetHead() : k->Stichlagen().GetTail();
        const float y1 = k->Kurve().GetPointAtPos(rippe->m_Pos1).y;
        const float yGruppe1 = c.amStart ? 200.0f - y1 : y1;
        CLagenListe gruppe;
        CLage* vorgabe = new CLage;
        vorgabe->m_Pos1 = PosBei(*k, CFloatVect(c.x, yGruppe1));
        vorgabe->m_Pos2 = PosBei(*k, CFloatVect(c.x, 200.0f - yGruppe1));
        gruppe.AddTail(vorgabe);
        EXPECT_EQ(k->GruppeAmMittelLinienStart(gruppe), c.amStart) << c.name;

        k->StichlagenLoeschen(true);
        k->VorgabeLageHinzufuegen(vorgabe->m_Pos1, vorgabe->m_Pos2);
        ASSERT_EQ(k->VorgabeLagen1().GetCount(), 1) << c.name;
        ASSERT_TRUE(k->StichlagenSuchen()) << c.name;
        ASSERT_EQ(k->Stichlagen().GetCount(), 2) << c.name;
        const CLage* gegeben = c.amStart ? k->Stichlagen().GetHead() : k->Stichlagen().GetTail();
        EXPECT_EQ(gegeben->m_Art, c.amStart ? CLage::Start : CLage::Ende) << c.name;
        EXPECT_TRUE(gegeben->m_Pos1.IsEqual(c.amStart ? vorgabe->m_Pos2 : vorgabe->m_Pos1))
            << c.name;
        EXPECT_TRUE(gegeben->m_Pos2.IsEqual(c.amStart ? vorgabe->m_Pos1 : vorgabe->m_Pos2))
            << c.name;
        // The given layer survives the search.
        EXPECT_EQ(k->VorgabeLagen1().GetCount(), 1) << c.name;
        // A new group for the same end replaces the stored one.
        k->StichlagenLoeschen(false);
        k->VorgabeLageHinzufuegen(vorgabe->m_Pos1, vorgabe->m_Pos2);
        EXPECT_EQ(k->VorgabeLagen1().GetCount(), 1) << c.name;
        EXPECT_TRUE(k->VorgabeLagen2().IsEmpty()) << c.name;
    }
}

TEST(StichlagenSuche, LiegtPositionAmStart) {
    auto k = Bauen(RechteckLinks(0, 0, 1000, 200));
    const CSplinePos h1 = PosBei(*k, CFloatVect(100, 0));
    const CSplinePos h2 = PosBei(*k, CFloatVect(100, 200));
    const CSplinePos t1 = PosBei(*k, CFloatVect(900, 0));
    const CSplinePos t2 = PosBei(*k, CFloatVect(900, 200));
    LageAnhaengen(*k, h1, h2, CLage::Start);
    EXPECT_FALSE(k->LiegtPositionAmStart(h1)) << "fewer than two layers";
    LageAnhaengen(*k, t1, t2, CLage::Ende);
    EXPECT_TRUE(k->LiegtPositionAmStart(h1)) << "exactly at the head's Pos1";
    EXPECT_TRUE(k->LiegtPositionAmStart(PosBei(*k, CFloatVect(0, 100)))) << "beyond the head";
    EXPECT_FALSE(k->LiegtPositionAmStart(PosBei(*k, CFloatVect(1000, 100)))) << "beyond the tail";
    EXPECT_FALSE(k->LiegtPositionAmStart(PosBei(*k, CFloatVect(500, 200)))) << "midway, side 2";
    EXPECT_TRUE(k->LiegtPositionAmStart(PosBei(*k, CFloatVect(400, 200)))) << "nearer the head";
    EXPECT_FALSE(k->LiegtPositionAmStart(PosBei(*k, CFloatVect(600, 0)))) << "nearer the tail";
}

TEST(StichlagenSuche, LageEntfernenKeepsTheFirstStartLayer) {
    auto k = Bauen(RechteckLinks(0, 0, 1000, 200));
    ASSERT_TRUE(k->StichlagenSuchen());
    const CSplinePos a = PosBei(*k, CFloatVect(200, 0));
    const CSplinePos b = PosBei(*k, CFloatVect(200, 200));
    // A second start layer behind the first.
    auto* zweite = new CLage;
    zweite->m_Pos1 = b;
    zweite->m_Pos2 = a;
    zweite->m_Art = CLage::Start;
    POSITION nachErster = k->Stichlagen().GetHeadPosition();
    k->Stichlagen().InsertAfter(nachErster, zweite);
    // The counts are the search's: one start layer. Removing the first
    // start layer is refused; the stray second one is not counted.
    CLage* erste = k->Stichlagen().GetHead();
    k->LageEntfernen(k->Stichlagen().GetHeadPosition(), erste);
    EXPECT_EQ(k->Stichlagen().GetHead(), erste);
    EXPECT_EQ(k->Stichlagen().GetCount(), 3);
    k->LageEntfernen(k->Stichlagen().Find(zweite), zweite);
    EXPECT_EQ(k->Stichlagen().GetCount(), 2);
    EXPECT_EQ(k->GetAnzahlStartLagen(), 1);
    EXPECT_EQ(k->ErsteStartLage(), erste);
}

TEST(LagenGeometrie, LagenDrehwinkel) {
    auto k = Bauen(Polygon36());
    // Node k lies at k x 10 degrees; a chord from node i (Pos2) to node j
    // (Pos1) through the centre points at j x 10 degrees.
    auto ecke = [&](int j) {
        const double a = j * 10.0 * kPi / 180.0;
        return PosBei(*k, CFloatVect(1000 * std::cos(a), 1000 * std::sin(a)));
    };
    auto sehne = [&](int j) {
        CLage l;
        l.m_Pos1 = ecke(j);
        l.m_Pos2 = ecke((j + 18) % 36);
        return l;
    };
    const CLage a = sehne(35);  // 350 degrees
    const CLage b = sehne(1);   // 10 degrees
    ASSERT_NEAR(a.Winkel(k->Kurve()), 350.0, 1e-3);
    ASSERT_NEAR(b.Winkel(k->Kurve()), 10.0, 1e-3);
    EXPECT_NEAR(k->LagenDrehwinkel(a, b, -1), 20.0, 1e-3);
    EXPECT_NEAR(k->LagenDrehwinkel(a, b, 1), 340.0, 1e-3);
    EXPECT_EQ(k->LagenDrehwinkel(a, b, 0), 0.0);
    EXPECT_NEAR(k->LagenWinkel(a, b), 20.0, 1e-3);
}

TEST(LagenGeometrie, ZwischenLage) {
    auto k = Bauen(RechteckLinks(0, 0, 1000, 200));
    ASSERT_TRUE(k->MittelLinieBerechnen());
    CLage a, b;
    ASSERT_TRUE(k->MittelLinieRippeBeiLaenge(*k->MittelLinienKurve(), 100.0, a.m_Pos1, a.m_Pos2));
    ASSERT_TRUE(k->MittelLinieRippeBeiLaenge(*k->MittelLinienKurve(), 500.0, b.m_Pos1, b.m_Pos2));
    CLage n;
    n.m_Art = CLage::Mitte;
    EXPECT_FALSE(k->ZwischenLage(a, b, n, 1.2, -1));
    EXPECT_EQ(n.m_Pos1.segment, -1);
    EXPECT_EQ(n.m_Art, CLage::Mitte) << "a reset keeps the kind";
    ASSERT_TRUE(k->ZwischenLage(a, b, n, 0.0, -1));
    EXPECT_TRUE(n.m_Pos2.IsEqual(a.m_Pos2));
    ASSERT_TRUE(k->ZwischenLage(a, b, n, 0.5, -1));
    const CFloatVect mitte = k->Kurve().GetPointAtPos(n.m_Pos2);
    const CFloatVect pa = k->Kurve().GetPointAtPos(a.m_Pos2);
    const CFloatVect pb = k->Kurve().GetPointAtPos(b.m_Pos2);
    EXPECT_NEAR(mitte.x, (pa.x + pb.x) / 2.0, 1e-2);
    EXPECT_GE(n.m_MittelPos.segment, 0) << "the layer crosses the centre line";
}

// Without a centre line: one chord, a start and an end layer on it.
TEST(StichlagenOhneMittelLinie, ChordLayers) {
    struct Case {
        const char* name;
        CSFloatVectArray punkte;
    };
    const Case cases[] = {
        {"C shape: its centroid lies outside", CForm()},
        {"triangle of three points", Punkte({{0, 0}, {300, 600}, {600, 0}, {0, 0}})},
        {"circle", Kreis(0, 0, 500, 72, true)},
    };
    for (const Case& c : cases) {
        auto k = Bauen(c.punkte);
        ASSERT_TRUE(k->StichlagenOhneMittelLinie()) << c.name;
        EXPECT_EQ(k->GetLagenBerechnet(), 1) << c.name;
        ASSERT_EQ(k->Stichlagen().GetCount(), 2) << c.name;
        for (POSITION pos = k->Stichlagen().GetHeadPosition(); pos != nullptr;) {
            const CLage* l = k->Stichlagen().GetNext(pos);
            EXPECT_EQ(l->m_Art, 0) << c.name;
            EXPECT_TRUE(AufKontur(*k, l->m_Pos1)) << c.name;
            EXPECT_TRUE(AufKontur(*k, l->m_Pos2)) << c.name;
            EXPECT_EQ(l->m_MittelPos.segment, -1) << c.name;
        }
    }
    EXPECT_FALSE(Bauen(Punkte({{0, 0}, {100, 0}}))->StichlagenSuchen()) << "two points";
}

TEST(StichlagenOhneMittelLinie, OnlyAnEndGroupGiven) {
    auto k = Bauen(RechteckRechts(0, 0, 600, 400));
    k->VorgabeLagen2().AddTail(new CLage);
    CLage& gegeben = *k->VorgabeLagen2().GetHead();
    gegeben.m_Pos1 = PosBei(*k, CFloatVect(500, 400));
    gegeben.m_Pos2 = PosBei(*k, CFloatVect(500, 0));
    ASSERT_TRUE(k->StichlagenOhneMittelLinie());
    ASSERT_EQ(k->Stichlagen().GetCount(), 2);
    const CLage* ende = k->Stichlagen().GetTail();
    EXPECT_EQ(ende->m_Art, CLage::Ende);
    EXPECT_TRUE(ende->m_Pos1.IsEqual(gegeben.m_Pos1));
    EXPECT_EQ(k->GetAnzahlEndLagen(), 1);
    EXPECT_EQ(k->Stichlagen().GetHead()->m_Art, 0);
}

// The layer export hands out the search's layers with t as a fraction of
// the segment, the same on every run.
TEST(StichlagenExport, LayerFormHandsOutTheSearchedLayers) {
    Figur s, v;
    SStroke(s);
    BendV(v);
    for (const CSFloatVectArray* punkte : {&s.aussen, &v.aussen}) {
        auto berechnen = [&] {
            CSPArrayList lagen;
            ErrorVaskort fehler;
            StichlagenBerechnen(*punkte, true, 3.0, lagen, nullptr, &fehler);
            EXPECT_EQ(fehler.code, 0);
            std::vector<double> werte;
            for (POSITION pos = lagen.GetHeadPosition(); pos != nullptr;) {
                const CSPArray* lage = lagen.GetNext(pos);
                EXPECT_EQ(lage->GetSize(), 2);
                for (int i = 0; i < lage->GetSize(); ++i) {
                    EXPECT_GE(double(lage->GetAt(i).t), 0.0);
                    EXPECT_LE(double(lage->GetAt(i).t), 1.0);
                    EXPECT_GE(lage->GetAt(i).segment, 0);
                    werte.push_back(double(lage->GetAt(i).t));
                    werte.push_back(double(lage->GetAt(i).segment));
                }
            }
            lagen.RemoveAll(true);
            return werte;
        };
        const std::vector<double> erste = berechnen();
        // The start and the end layer and the layers between them.
        EXPECT_GT(erste.size(), 8u);
        EXPECT_EQ(berechnen(), erste);
    }
}

// Without a centre line the first group stays and a third replaces the
// second.
TEST(StichlagenSuche, ThirdGivenGroupWithoutCentreLine) {
    auto k = Bauen(Kreis(0, 0, 500, 72, true));
    ASSERT_FALSE(k->MittelLinieBerechnen());
    for (int16_t knoten : {0, 10, 20}) {
        k->VorgabeLageHinzufuegen(knoten, int16_t(knoten + 72 + 36));
    }
    ASSERT_FALSE(k->MittelLinieVorhanden());
    ASSERT_EQ(k->VorgabeLagen1().GetCount(), 1);
    ASSERT_EQ(k->VorgabeLagen2().GetCount(), 1);
    EXPECT_EQ(k->VorgabeLagen1().GetHead()->m_Pos1.segment, 0);
    EXPECT_EQ(k->VorgabeLagen2().GetHead()->m_Pos1.segment, 20);
    // A node index beyond the segment count wraps once.
    EXPECT_EQ(k->VorgabeLagen2().GetHead()->m_Pos2.segment, 20 + 36);
}
