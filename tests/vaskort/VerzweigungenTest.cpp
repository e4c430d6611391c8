// Branch cuts and the split of a contour along them: the pieces cover the
// figure, every cut is a marked straight edge of exactly two pieces, and a
// split loop always ends.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "KonturPositionen.h"
#include "VaskortFiguren.h"
#include "vaskort/abbruch/VaskortAbbruch.h"
#include "vaskort/exports/Vaskort.h"
#include "vaskort/exports/VaskortExports.h"
#include "vaskort/konturen/Kontur.h"
#include "vaskort/konturen/Ueberlappung.h"

using namespace vaskort_test;

namespace {

constexpr double kToleranz = 2.0;
constexpr uint16_t kMarkeStart = 0x1000;
constexpr uint16_t kMarkeEnde = 0x2000;

CKontur* Kontur(const CObList& liste, int i) {
    return static_cast<CKontur*>(liste.GetAt(liste.FindIndex(i)));
}

// The area enclosed by a closed curve, from samples 1 unit apart.
double Flaeche(const CSpline& kurve) {
    const double laenge = kurve.GetLength();
    const int n = std::max(16, int(laenge));
    double summe = 0.0;
    CFloatVect vorher = kurve.GetPointWrapped(0.0);
    for (int i = 1; i <= n; ++i) {
        const CFloatVect p = kurve.GetPointWrapped(laenge * i / n);
        summe += double(vorher.x) * p.y - double(p.x) * vorher.y;
        vorher = p;
    }
    return std::fabs(summe) / 2.0;
}

// A Y: three strokes 100 wide meeting at the origin.
CSFloatVectArray Ypsilon() {
    return Punkte({{-50, -600}, {-50, -30}, {-480, 220}, {-430, 310}, {0, 60},
                   {430, 310}, {480, 220}, {50, -30}, {50, -600}, {-50, -600}});
}

// Every marked straight edge (start 0x1000, next point 0x2000) of every
// piece, as its two end points.
struct Kante {
    CFloatVect a;
    CFloatVect b;
};
std::vector<Kante> MarkierteKanten(const CKontur& k) {
    std::vector<Kante> kanten;
    const CSFloatVectArray& p = k.Punkte();
    for (int i = 0; i + 1 < p.GetSize(); ++i) {
        if ((p.GetAt(i).kind & kMarkeStart) != 0 && (p.GetAt(i + 1).kind & kMarkeEnde) != 0) {
            kanten.push_back({CFloatVect(p.GetAt(i)), CFloatVect(p.GetAt(i + 1))});
        }
    }
    return kanten;
}

bool GleicheKante(const Kante& x, const Kante& y) {
    return (x.a == y.a && x.b == y.b) || (x.a == y.b && x.b == y.a);
}

struct Aufgeloest {
    std::unique_ptr<CVaskort> arbeiter;
    double flaecheVorher = 0.0;
    CObList teile;
};

void Aufloesen(const CSFloatVectArray& aussen, Aufgeloest& out) {
    out.arbeiter = std::make_unique<CVaskort>(aussen, nullptr, nullptr, kToleranz, true, 3.0, false,
                                              nullptr, nullptr);
    CKontur* k = Kontur(out.arbeiter->Konturen(), 0);
    out.flaecheVorher = Flaeche(k->Kurve());
    EXPECT_TRUE(k->VerzweigungenAufloesen(out.teile));
}

class VerzweigungenAufloesen : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { ResetVaskortAbbrechen(); }
    void TearDown() override {
        // The pieces after the first belong to the test.
        POSITION pos = r.teile.GetHeadPosition();
        r.teile.GetNext(pos);
        while (pos != nullptr) {
            delete static_cast<CKontur*>(r.teile.GetNext(pos));
        }
    }
    Aufgeloest r;
};

}  // namespace

// Pieces cover the figure, and each cut edge lies in exactly two pieces
// with the same end points.
TEST_P(VerzweigungenAufloesen, PiecesAddUpAndShareEveryCut) {
    if (GetParam() == 0) {
        Figur f;
        Star8(f);
        Aufloesen(f.aussen, r);
    } else {
        Aufloesen(Ypsilon(), r);
    }
    // The Y loses its stem; the V that is left is a bend, not a branch.
    const int erwartet = GetParam() == 0 ? 8 : 2;
    EXPECT_GE(r.teile.GetCount(), erwartet);
    double summe = 0.0;
    std::vector<Kante> alle;
    std::vector<std::vector<Kante>> jeTeil;
    for (POSITION pos = r.teile.GetHeadPosition(); pos != nullptr;) {
        const auto* k = static_cast<const CKontur*>(r.teile.GetNext(pos));
        EXPECT_FALSE(k->IstUngueltig());
        EXPECT_TRUE(k->Punkte().IsFirstEqualLast());
        summe += Flaeche(k->Kurve());
        jeTeil.push_back(MarkierteKanten(*k));
        alle.insert(alle.end(), jeTeil.back().begin(), jeTeil.back().end());
    }
    EXPECT_NEAR(summe, r.flaecheVorher, 0.01 * r.flaecheVorher);
    EXPECT_GE(alle.size(), size_t(2 * (erwartet - 1)));
    for (const Kante& kante : alle) {
        int teile = 0;
        for (const auto& kanten : jeTeil) {
            for (const Kante& k : kanten) {
                if (GleicheKante(k, kante)) {
                    ++teile;
                    break;
                }
            }
        }
        EXPECT_EQ(teile, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Figuren, VerzweigungenAufloesen, ::testing::Values(0, 1));

// ---- Forgotten areas ----

// A change that never stops the walk (an end move that moves nothing) ends
// after the cap, as after a failed change.
TEST(VergesseneGebiete, RestartsAreCapped) {
    int durchgaenge = 0;
    EXPECT_EQ(CKontur::NeustartsBegrenzen(5, [&] {
                  ++durchgaenge;
                  return true;
              }),
              5);
    EXPECT_EQ(durchgaenge, 5);
    // A walk that finds nothing more runs once.
    durchgaenge = 0;
    EXPECT_EQ(CKontur::NeustartsBegrenzen(5, [&] {
                  ++durchgaenge;
                  return false;
              }),
              0);
    EXPECT_EQ(durchgaenge, 1);
}

TEST(VergesseneGebiete, ConvexFigureHasNone) {
    ResetVaskortAbbrechen();
    CVaskort v(RechteckLinks(0, 0, 1000, 300), nullptr, nullptr, kToleranz, true, 3.0, false,
               nullptr, nullptr);
    CKontur* k = Kontur(v.Konturen(), 0);
    k->StichlagenSuchen();
    EXPECT_FALSE(k->HatVergessenesGebiet());
    CObList neue;
    k->VergesseneGebieteAbtrennen(neue);
    EXPECT_TRUE(neue.IsEmpty());
    // Only concave corners are asked.
    bool trennen = true;
    EXPECT_FALSE(k->IstVergessenesGebiet(CMerkPunkt(MerkPunktArt::EckePlus, 1, 0.0), trennen));
    EXPECT_FALSE(trennen);
}

// ---- The whole punching run ----

namespace {

using FigurBauen = void (*)(Figur&);

std::vector<BYTE> Bytes(const CListeKonturenMitLagen& liste) {
    std::vector<BYTE> bytes(liste.GetBufferSize());
    liste.SaveToBuffer(bytes.data());
    return bytes;
}

bool Punchen(const Figur& f, CListeKonturenMitLagen& ergebnis, ErrorVaskort& fehler) {
    const Liste keine;
    return AutomatischPunchen(f.aussen, keine, f.loecher, kToleranz, true, false, 3.0, ergebnis,
                              &fehler);
}

class GanzerLauf : public ::testing::TestWithParam<FigurBauen> {
protected:
    void SetUp() override { ResetVaskortAbbrechen(); }
    void TearDown() override { ResetVaskortAbbrechen(); }
};

}  // namespace

// Every contour closed, every layer end on a segment of its contour, no
// error, and the same bytes on a second run.
TEST_P(GanzerLauf, ClosedContoursLayersOnThemAndTheSameTwice) {
    Figur f;
    GetParam()(f);
    CListeKonturenMitLagen ergebnis;
    ErrorVaskort fehler;
    ASSERT_TRUE(Punchen(f, ergebnis, fehler));
    EXPECT_EQ(fehler.code, 0);
    ASSERT_FALSE(ergebnis.IsEmpty());
    for (POSITION pos = ergebnis.GetHeadPosition(); pos != nullptr;) {
        const CKonturMitLagen* k = ergebnis.GetNext(pos);
        const CSFloatVectArray& p = k->Kontur();
        ASSERT_GE(p.GetSize(), 4);
        EXPECT_TRUE(p.IsFirstEqualLast());
        const int segmente = p.GetSize() - 1;
        for (POSITION l = k->Lagen().GetHeadPosition(); l != nullptr;) {
            const CSPArray* lage = k->Lagen().GetNext(l);
            for (int i = 0; i < lage->GetSize(); ++i) {
                const CSplinePos e = lage->GetAt(i);
                EXPECT_GE(e.segment, 0);
                EXPECT_LT(e.segment, segmente);
                EXPECT_GE(e.t, 0.0);
                EXPECT_LE(e.t, 1.0);
            }
        }
    }
    CListeKonturenMitLagen zweiter;
    ASSERT_TRUE(Punchen(f, zweiter, fehler));
    EXPECT_EQ(Bytes(zweiter), Bytes(ergebnis));
    ergebnis.DeleteAll();
    zweiter.DeleteAll();
}

// square300_16holes in small: four holes, the same pattern (the full one
// takes too long under the sanitizers; the benchmark runs it).
void Square150Holes4(Figur& f) {
    RechteckLinks(0, 0, 1500, 1500).CopyTo(f.aussen);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            f.loecher.AddTail(
                new CSFloatVectArray(Kreis(500 + 500 * i, 500 + 500 * j, 120, 24, false)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Figuren, GanzerLauf,
                         ::testing::Values(&Rect150x100Holes3, &Square150Holes4, &Star8, &BendV));

// Eight threads at once give what one run gives; a cancel before the run
// gives false and nothing.
TEST(GanzerLaufParallel, EightThreadsGiveWhatOneGivesAndACancelGivesNothing) {
    ResetVaskortAbbrechen();
    Figur f;
    Star8(f);
    CListeKonturenMitLagen seriell;
    ErrorVaskort fehler;
    ASSERT_TRUE(Punchen(f, seriell, fehler));
    const std::vector<BYTE> erwartet = Bytes(seriell);
    seriell.DeleteAll();
    std::vector<std::vector<BYTE>> ergebnisse(8);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            CListeKonturenMitLagen ergebnis;
            ErrorVaskort eigener;
            if (Punchen(f, ergebnis, eigener)) {
                ergebnisse[i] = Bytes(ergebnis);
            }
            ergebnis.DeleteAll();
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(ergebnisse[i], erwartet) << i;
    }

    VaskortAbbrechen();
    CListeKonturenMitLagen abgebrochen;
    EXPECT_FALSE(Punchen(f, abgebrochen, fehler));
    EXPECT_TRUE(abgebrochen.IsEmpty());
    ResetVaskortAbbrechen();
}

// A cancel at any moment of a run: either the run ended first and gave its
// whole result, or it gives false and nothing.
TEST(GanzerLaufParallel, ACancelDuringARunGivesNothingOrTheWholeResult) {
    ResetVaskortAbbrechen();
    Figur f;
    Star8(f);
    CListeKonturenMitLagen ganz;
    ErrorVaskort fehler;
    ASSERT_TRUE(Punchen(f, ganz, fehler));
    const std::vector<BYTE> erwartet = Bytes(ganz);
    ganz.DeleteAll();
    int abgebrochen = 0;
    for (const int ms : {0, 20, 60, 150}) {
        ResetVaskortAbbrechen();
        CListeKonturenMitLagen ergebnis;
        ErrorVaskort eigener;
        bool erfolg = true;
        std::thread lauf([&] { erfolg = Punchen(f, ergebnis, eigener); });
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        VaskortAbbrechen();
        lauf.join();
        if (erfolg) {
            EXPECT_EQ(Bytes(ergebnis), erwartet) << ms;
        } else {
            EXPECT_TRUE(ergebnis.IsEmpty()) << ms;
            ++abgebrochen;
        }
        ergebnis.DeleteAll();
    }
    ResetVaskortAbbrechen();
    // A cancel right after the start always lands within the run.
    EXPECT_GE(abgebrochen, 1);
}

// ---- Where cut figures meet ----

namespace {

// A closed list of straight corners with kind bits added at given indices.
CSFloatVectArray MitMarken(std::initializer_list<CFloatVect> punkte, int start, int ende) {
    CSFloatVectArray p = Punkte(punkte);
    p.ElementAt(start).kind |= kMarkeStart;
    p.ElementAt(ende).kind |= kMarkeEnde;
    return p;
}

}  // namespace

TEST(Ueberlappung, TwoFiguresMeetingAtACutEndGiveATwoFigureRecord) {
    CObList alle;
    // P's cut edge runs up from (0, 0); H's ends at (0, 0), coming from the left.
    CKontur p(MitMarken({{0, 0}, {0, 200}, {200, 200}, {200, 0}, {0, 0}}, 0, 1),
              CKontur::Figur, 1.0, true, true, 3.0, &alle, 0);
    CKontur h(MitMarken({{-200, 0}, {0, 0}, {0, -200}, {-200, -200}, {-200, 0}}, 0, 1),
              CKontur::Figur, 1.0, true, true, 3.0, &alle, 0);
    alle.AddTail(&p);
    alle.AddTail(&h);
    CUeberlappung u;
    ASSERT_TRUE(p.UeberlappungSuchen(0, u, alle));
    EXPECT_EQ(u.m_Figur1, &p);
    EXPECT_EQ(u.m_Figur2, &h);
    EXPECT_EQ(u.m_Figur3, nullptr);
    EXPECT_EQ(u.m_KnotenA[0], 0);
    EXPECT_EQ(u.m_KnotenB[0], 1);
    EXPECT_EQ(u.m_KnotenA[1], 0);
    EXPECT_EQ(u.m_KnotenB[1], 1);
    EXPECT_EQ(u.m_KnotenA[2], -1);

    // H's edge has no partner ending at its start point: no record.
    EXPECT_FALSE(h.UeberlappungSuchen(0, u, alle));
    EXPECT_EQ(u.m_Figur1, nullptr);
    EXPECT_EQ(u.m_KnotenA[0], -1);
    alle.RemoveAll();
}

TEST(Ueberlappung, AParallelPartnerGivesNoRecord) {
    CObList alle;
    // The two sides of one cut: the same edge both ways.
    CKontur links(MitMarken({{0, 0}, {0, 200}, {500, 200}, {500, 0}, {0, 0}}, 2, 3),
                  CKontur::Figur, 1.0, true, true, 3.0, &alle, 0);
    CKontur rechts(MitMarken({{500, 0}, {500, 200}, {1000, 200}, {1000, 0}, {500, 0}}, 0, 1),
                   CKontur::Figur, 1.0, true, true, 3.0, &alle, 0);
    alle.AddTail(&links);
    alle.AddTail(&rechts);
    CUeberlappung u;
    EXPECT_FALSE(rechts.UeberlappungSuchen(0, u, alle));
    EXPECT_FALSE(links.UeberlappungSuchen(2, u, alle));
    alle.RemoveAll();
}

// The small figure between two cut figures gets a start layer on its cut
// edge and an end layer when it is short; one whose end layer is more than
// twice its cut edge, or one with a branch point, keeps none.
TEST(Ueberlappung, OnlyASmallFigureWithoutBranchesGetsItsTwoLayers) {
    ResetVaskortAbbrechen();
    struct Fall {
        const char* name;
        CSFloatVectArray punkte;
        bool lagen;
    };
    const Fall faelle[] = {
        // Node 0 (0, 0) to node 1 (0, 100) is the cut edge in each; the T
        // has its stem on the top.
        {"short_bar", RechteckRechts(0, 0, 300, 100), true},
        {"widening", Punkte({{0, 0}, {0, 100}, {300, 400}, {300, -300}, {0, 0}}), false},
        {"branching", Punkte({{0, 0}, {0, 100}, {150, 100}, {150, 400}, {250, 400}, {250, 100},
                              {400, 100}, {400, 0}, {0, 0}}),
         false},
    };
    for (const Fall& f : faelle) {
        CKontur k(f.punkte, CKontur::Figur, 1.0, true, true, 3.0, nullptr, 0);
        ASSERT_EQ(CFloatVect(k.Punkte().GetAt(1)), CFloatVect(0, 100)) << f.name;
        EXPECT_EQ(k.SetzeLagenFuerKleineFigurBeiUeberlappung(1, 0), f.lagen) << f.name;
        EXPECT_EQ(k.Stichlagen().GetCount(), f.lagen ? 2 : 0) << f.name;
        EXPECT_EQ(k.GetLagenBerechnet(), f.lagen ? 1 : 0) << f.name;
        // The T is refused for its branch point, the others have none.
        EXPECT_EQ(k.ZweigPunkte().IsEmpty(), std::string(f.name) != "branching") << f.name;
    }
}

// ---- Branch cuts and the split along one ----

namespace {

// The enclosed area of a contour's node polygon.
double PolygonFlaeche(const CSFloatVectArray& p) {
    double summe = 0.0;
    for (int i = 0; i + 1 < p.GetSize(); ++i) {
        summe += double(p.GetAt(i).x) * p.GetAt(i + 1).y - double(p.GetAt(i + 1).x) * p.GetAt(i).y;
    }
    return std::fabs(summe) / 2.0;
}

CLage* VorgabeLage(CSplinePos a, CSplinePos b) {
    auto* lage = new CLage;
    lage->m_Pos1 = a;
    lage->m_Pos2 = b;
    return lage;
}

}  // namespace

TEST(ZweigTrennung, AContourWithoutBranchPointsComesBackAlone) {
    ResetVaskortAbbrechen();
    CKontur k(RechteckRechts(0, 0, 1000, 200), CKontur::Figur, 1.0, true, true, 3.0, nullptr, 0);
    const CSFloatVectArray vorher(k.Punkte());
    CObList teile;
    EXPECT_TRUE(k.VerzweigungenAufloesen(teile));
    ASSERT_EQ(teile.GetCount(), 1);
    EXPECT_EQ(teile.GetHead(), &k);
    ASSERT_EQ(k.Punkte().GetSize(), vorher.GetSize());
    for (int i = 0; i < vorher.GetSize(); ++i) {
        EXPECT_EQ(CFloatVect(k.Punkte().GetAt(i)), CFloatVect(vorher.GetAt(i)));
    }
}

// Both sides carry the cut as a marked straight segment between two cut
// corners, the area is kept, and a given layer goes with the side it lies on.
TEST(ZweigTrennung, BothSidesCarryTheCutAndTheGivenLayerGoesWithItsSide) {
    CKontur k(RechteckRechts(0, 0, 1000, 200), CKontur::Figur, 1.0, true, true, 3.0, nullptr, 0);
    // Segment 1 is the top edge from (0, 200), segment 3 the bottom edge
    // from (1000, 0).
    ASSERT_EQ(CFloatVect(k.Punkte().GetAt(1)), CFloatVect(0, 200));
    k.VorgabeLagen1().AddTail(VorgabeLage(CSplinePos(800.0, 1), CSplinePos(200.0, 3)));
    CZweigSchnitt schnitt;
    schnitt.m_Pos1 = CSplinePos(500.0, 1);
    schnitt.m_Pos2 = CSplinePos(500.0, 3);
    schnitt.m_Kosten = 1.0;
    std::unique_ptr<CKontur> teil(k.TrenneAnSchnitt(schnitt, false));
    ASSERT_NE(teil, nullptr);
    EXPECT_NEAR(PolygonFlaeche(k.Punkte()) + PolygonFlaeche(teil->Punkte()), 200000.0, 1.0);
    for (const CKontur* c : {&k, teil.get()}) {
        const std::vector<Kante> kanten = MarkierteKanten(*c);
        ASSERT_EQ(kanten.size(), 1u);
        EXPECT_TRUE(GleicheKante(kanten[0], {CFloatVect(500, 200), CFloatVect(500, 0)}));
        for (int i = 0; i < c->Punkte().GetSize(); ++i) {
            const CSFloatVect& p = c->Punkte().GetAt(i);
            if (p.x == 500.0f) {
                EXPECT_EQ(p.kind & 0x8008, 0x8008) << i;
            }
        }
    }
    EXPECT_TRUE(k.VorgabeLagen1().IsEmpty());
    ASSERT_EQ(teil->VorgabeLagen1().GetCount(), 1);
    const CLage* lage = teil->VorgabeLagen1().GetHead();
    EXPECT_EQ(teil->Kurve().GetPointAtPos(lage->m_Pos1), CFloatVect(800, 200));
    EXPECT_EQ(teil->Kurve().GetPointAtPos(lage->m_Pos2), CFloatVect(800, 0));
}

// Ends within 1.0 of a cut end stay, snapped onto its node; a list that
// loses more ends than it keeps is emptied.
TEST(ZweigTrennung, GivenLayersAtTheCutEndsSnapAndMostlyRemovedGroupsGo) {
    CKontur k(Punkte({{0, 0}, {0, 100}, {0, 200}, {100, 200}, {200, 200}, {200, 100}, {200, 0},
                      {100, 0}, {0, 0}}),
              CKontur::Figur, 1.0, true, true, 3.0, nullptr, 0);
    CSpline alt;
    alt.CopySegments(k.Kurve(), 0, -1);
    // Segments 2, 3 and 4 go away (from 2 to 5).
    k.VorgabeLagen1().AddTail(VorgabeLage(CSplinePos(0.5, 2), CSplinePos(10.0, 6)));
    k.VorgabeLagen1().AddTail(VorgabeLage(CSplinePos(99.5, 4), CSplinePos(5.0, 7)));
    k.VorgabeLagen2().AddTail(VorgabeLage(CSplinePos(10.0, 3), CSplinePos(10.0, 7)));
    k.VorgabeLagenAnpassen(2, 5, alt);
    ASSERT_EQ(k.VorgabeLagen1().GetCount(), 2);
    const CLage* a = k.VorgabeLagen1().GetHead();
    EXPECT_EQ(int(a->m_Pos1.segment), 2);
    EXPECT_EQ(double(a->m_Pos1.t), 0.0);
    EXPECT_EQ(int(a->m_Pos2.segment), 4);
    EXPECT_EQ(double(a->m_Pos2.t), 10.0);
    const CLage* b = k.VorgabeLagen1().GetTail();
    EXPECT_EQ(int(b->m_Pos1.segment), 3);
    EXPECT_EQ(double(b->m_Pos1.t), 0.0);
    EXPECT_EQ(int(b->m_Pos2.segment), 5);
    EXPECT_TRUE(k.VorgabeLagen2().IsEmpty());
}

// The side-0 opposite position of a corner counts only more than 20 along
// the curve from the side-1 one; without a side-1 position (-1) that lets
// only positions beyond 19 through.
TEST(ZweigSchnitte, TheSideZeroPositionMustLieApartFromSideOne) {
    const double keine = CKontur::kKeineSeiteEins;
    EXPECT_FALSE(CKontur::SeiteNullGetrennt(keine, 0.0));
    EXPECT_FALSE(CKontur::SeiteNullGetrennt(keine, 19.0));
    EXPECT_TRUE(CKontur::SeiteNullGetrennt(keine, 19.5));
    EXPECT_FALSE(CKontur::SeiteNullGetrennt(100.0, 80.0));
    EXPECT_FALSE(CKontur::SeiteNullGetrennt(100.0, 120.0));
    EXPECT_TRUE(CKontur::SeiteNullGetrennt(100.0, 79.5));
    EXPECT_TRUE(CKontur::SeiteNullGetrennt(100.0, 120.5));
}

// Four sharp convex corners on the way are never a smooth arc; the short
// way past one slight concave bend is.
TEST(ZweigSchnitte, FourSharpCornersAreNoSmoothArc) {
    CKontur k(Punkte({{0, 0}, {100, 500}, {0, 1000}, {1000, 1000}, {1000, 0}, {0, 0}}),
              CKontur::Figur, 1.0, true, true, 3.0, nullptr, 0);
    const CSplinePos a(250.0, 1);
    const CSplinePos b(250.0, 0);
    EXPECT_FALSE(k.IstGlatterBogen(a, b));
    EXPECT_TRUE(k.IstGlatterBogen(b, a));
}

namespace {

// A 1000 x 60 bar (figure on the right of its run) whose top edge folds
// back in a Z at x 500: from (490, 60) to (500 + z, 60), back to
// (500 - z, 60 - 2z), on to (510, 60 - 2z) and up to the top again. From
// the cut end at (500, 60) there are three crossings of the line x 500:
// at the top, and 2.41 z and 4.83 z further along the curve. start
// names the point the list starts with (0: the lower left corner).
struct ZBalken {
    CSFloatVectArray punkte;
    ZBalken(float z, int start) {
        const std::vector<CFloatVect> ecken = {{0, 0},          {0, 60},
                                               {490, 60},       {500 + z, 60},
                                               {500 - z, 60 - 2 * z}, {510, 60 - 2 * z},
                                               {510 + 2 * z, 60}, {1000, 60},
                                               {1000, 0}};
        for (int i = 0; i <= int(ecken.size()); ++i) {
            punkte.Add(CSFloatVect(ecken[(start + i) % ecken.size()], 1));
        }
    }
};

struct KreuzungsFall {
    const char* name;
    float z;
    int start;
    bool kreuzt;
};

}  // namespace

class ZweigSchnittKreuzung : public ::testing::TestWithParam<KreuzungsFall> {};

// Crossings within 10 along the curve of a cut end are the end itself, also
// when the start of the closed curve lies between them; one beyond is a
// crossing. (The cut is 60 long: no crossing lies near its extended ends
// by 0.05 of its length, so the arc rule alone decides.)
TEST_P(ZweigSchnittKreuzung, CrossingsNearAnEndAlongTheCurve) {
    const KreuzungsFall& f = GetParam();
    const ZBalken balken(f.z, f.start);
    const CKontur k(balken.punkte, CKontur::Figur, 1.0, true, true, 3.0, nullptr, 0);
    ASSERT_FALSE(k.IstUngueltig());
    const CSplinePos a = AufSegmentAb(k, CFloatVect(490, 60), 10.0);
    const CSplinePos b = AufSegmentAb(k, CFloatVect(1000, 0), 500.0);
    ASSERT_EQ(k.Kurve().GetPointAtPos(a), CFloatVect(500, 60));
    EXPECT_EQ(k.ZweigSchnittKreuztKontur(a, b), f.kreuzt);
    EXPECT_EQ(k.ZweigSchnittKreuztKontur(b, a), f.kreuzt);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZweigSchnittKreuzung,
    ::testing::Values(KreuzungsFall{"within_10", 2.0f, 0, false},
                      KreuzungsFall{"beyond_10", 3.0f, 0, true},
                      // The list starts at (500 + z, 60): the end lies just
                      // before the seam, the crossings just after it.
                      KreuzungsFall{"within_10_across_the_seam", 2.0f, 3, false},
                      KreuzungsFall{"beyond_10_across_the_seam", 3.0f, 3, true}),
    [](const ::testing::TestParamInfo<KreuzungsFall>& i) { return std::string(i.param.name); });

// ---- Sharp bends ----

// Ribs whose ends on the inner side nearly meet (a gap of at most a fifth
// of the narrower rib) make a sharp bend; crossing ribs always do.
TEST(KnickTeilung, GapTest) {
    CKontur k(RechteckRechts(0, 0, 1000, 100), CKontur::Figur, 1.0, true, true, 3.0, nullptr, 0);
    // Segment 1 runs along the top from x 0, segment 3 along the bottom
    // from x 1000.
    const CSplinePos a1(100.0, 1);
    const CSplinePos a2(900.0, 3);
    EXPECT_FALSE(k.IstZwischenraumZuGross(a1, a2, CSplinePos(80.0, 1), CSplinePos(920.0, 3), true));
    EXPECT_TRUE(k.IstZwischenraumZuGross(a1, a2, CSplinePos(70.0, 1), CSplinePos(930.0, 3), true));
    // The second rib's inner end lies between the first rib's ends.
    EXPECT_FALSE(k.IstZwischenraumZuGross(a1, a2, CSplinePos(500.0, 1), CSplinePos(500.0, 3), true));
}

// The V is split in three at its bend (two new figures); the angle taken is
// kept for the next figure, and a bend not 10 degrees beyond a refused one
// is left whole.
TEST(KnickTeilung, TheVIsSplitAndTheThresholdsCarryOver) {
    ResetVaskortAbbrechen();
    Figur f;
    BendV(f);
    auto neu = [&](double& abgelehnt, double& angenommen) {
        CVaskort v(f.aussen, nullptr, nullptr, kToleranz, true, 3.0, false, nullptr, nullptr);
        CKontur* k = Kontur(v.Konturen(), 0);
        CObList neue;
        k->GemeinsameLageSuchen(abgelehnt, angenommen, neue);
        const int anzahl = neue.GetCount();
        for (POSITION pos = neue.GetHeadPosition(); pos != nullptr;) {
            EXPECT_FALSE(static_cast<CKontur*>(neue.GetNext(pos))->IstUngueltig());
        }
        while (!neue.IsEmpty()) {
            delete static_cast<CKontur*>(neue.RemoveHead());
        }
        return anzahl;
    };
    double abgelehnt = 0.0;
    double angenommen = 360.0;
    EXPECT_EQ(neu(abgelehnt, angenommen), 2);
    EXPECT_GT(angenommen, 130.0);
    EXPECT_LT(angenommen, 360.0);
    const double knick = angenommen;
    // Refused at knick - 5: knick is not 10 beyond it.
    double a2 = knick - 5.0;
    double b2 = 360.0;
    EXPECT_EQ(neu(a2, b2), 0);
    EXPECT_EQ(a2, knick - 5.0);
    double a3 = knick - 15.0;
    double b3 = 360.0;
    EXPECT_EQ(neu(a3, b3), 2);
}
