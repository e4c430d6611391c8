// Building the cut list from the contours' cut marks, and the overlap-area
// queries and validity rule the building relies on.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/outline/LochSchlitze.h"
#include "model/outline/OutlineTestKonturen.h"
#include "model/outline/schnitte/SchnittBau.h"
#include "model/outline/schnitte/SchnittMarken.h"

using namespace outline_test;
using namespace SchnittBau;

namespace {

void SetMarks(CSFloatVectArray& kontur, int i, uint16_t marken) {
    kontur.ElementAt(i).kind = uint16_t(kontur.GetAt(i).kind | marken);
}

// Marks the edges first .. last (each from point i to i + 1) as cut edges.
void MarkEdges(CSFloatVectArray& kontur, int first, int last) {
    for (int i = first; i <= last; ++i) {
        SetMarks(kontur, i, SchnittMarke::Start);
        SetMarks(kontur, i + 1, SchnittMarke::Ende);
    }
}

struct ListeMitBesitz {
    CSchnittListe liste;
    ~ListeMitBesitz() { liste.DeleteAll(); }
};

// The square 0..1000 with a square hole 400..600 joined into it by a slit
// along y = 500 from the right side; `zwischen` extra points on each run of
// the slit. Returns the edge index of the slit's forward and return runs.
struct Schlitz {
    std::unique_ptr<CSFloatVectArray> kontur = std::make_unique<CSFloatVectArray>();
    int hinStart = 0;
    int rueckStart = 0;
    int kanten = 0;

    explicit Schlitz(int zwischen = 0, bool markieren = true) {
        const auto add = [this](float x, float y) {
            kontur->Add(CSFloatVect(x, y, PointKind::Straight | PointKind::Corner));
        };
        add(0, 0);
        add(1000, 0);
        hinStart = kontur->GetSize();
        kanten = zwischen + 1;
        for (int i = 0; i <= zwischen; ++i) {
            add(1000.0f - 400.0f * float(i) / float(kanten), 500);
        }
        add(600, 500);
        add(600, 600);
        add(400, 600);
        add(400, 400);
        add(600, 400);
        rueckStart = kontur->GetSize();
        for (int i = 0; i <= zwischen; ++i) {
            add(600.0f + 400.0f * float(i) / float(kanten), 500);
        }
        add(1000, 500);
        add(1000, 1000);
        add(0, 1000);
        add(0, 0);
        if (markieren) {
            MarkEdges(*kontur, hinStart, hinStart + kanten - 1);
            MarkEdges(*kontur, rueckStart, rueckStart + kanten - 1);
        }
    }
    KonturFolge Folge() const { return {kontur.get()}; }
};

// An overlap area: two one-sided cuts W (A -> X) and C (X -> B) chained at
// the apex X, in a closed contour A, X, B, P, Q, A.
struct Ueberlappung {
    std::unique_ptr<CSFloatVectArray> kontur;
    explicit Ueberlappung(float apexVersatz = 0.0f)
        : kontur(Punkte({{0, 0}, {100, 100}, {200, 0}, {200, -100}, {0, -100}, {0, 0}})) {
        // W: edge 0; C: edge 1, whose start may lie a little off W's end.
        kontur->ElementAt(1).x += 0;
        MarkEdges(*kontur, 0, 0);
        if (apexVersatz != 0.0f) {
            // C then starts at a point of its own.
            kontur->InsertAt(2, CSFloatVect(100.0f + apexVersatz, 100, PointKind::Straight));
            SetMarks(*kontur, 2, SchnittMarke::Start);
            SetMarks(*kontur, 3, SchnittMarke::Ende);
        } else {
            MarkEdges(*kontur, 1, 1);
        }
    }
};

std::vector<int> Indizes(const CKantenPosArray& kette) {
    std::vector<int> indizes;
    for (const CKantenPos& kante : kette) {
        indizes.push_back(kante.GetIndex());
    }
    return indizes;
}

}  // namespace

TEST(SchnittListeBau, NoMarksNoCuts) {
    ListeMitBesitz liste;
    liste.liste.AddTail(new CSchnitt);
    BuildSchnittListe({}, liste.liste);
    EXPECT_TRUE(liste.liste.IsEmpty());
    Schlitz ohne(0, false);
    BuildSchnittListe(ohne.Folge(), liste.liste);
    EXPECT_TRUE(liste.liste.IsEmpty());
}

TEST(SchnittListeBau, SlitToAHoleIsOneCutWithBothRuns) {
    Schlitz schlitz;
    ListeMitBesitz liste;
    BuildSchnittListe(schlitz.Folge(), liste.liste);
    ASSERT_EQ(liste.liste.GetCount(), 1);
    CSchnitt* schnitt = liste.liste.GetHead();
    EXPECT_EQ(Indizes(schnitt->GetHinweg()), (std::vector<int>{schlitz.hinStart}));
    EXPECT_EQ(Indizes(schnitt->GetRueckweg()), (std::vector<int>{schlitz.rueckStart}));
    EXPECT_FALSE(schnitt->GetCoincident().IsValid());
    EXPECT_TRUE(schnitt->SidesShareContour());
    EXPECT_EQ(schnitt->GetStartPoint(), CFloatVect(1000, 500));
    EXPECT_EQ(schnitt->GetEndPoint(), CFloatVect(600, 500));
    EXPECT_TRUE(IsSchnittGueltig(schnitt, liste.liste));
    EXPECT_FALSE(IsUeberlappungsSchnitt(schnitt));
}

TEST(SchnittListeBau, CollinearEdgesFormOneLineAndTheMarksStay) {
    Schlitz schlitz(2);
    std::vector<uint16_t> vorher;
    for (int i = 0; i < schlitz.kontur->GetSize(); ++i) {
        vorher.push_back(schlitz.kontur->GetAt(i).kind);
    }
    ListeMitBesitz liste;
    BuildSchnittListe(schlitz.Folge(), liste.liste);
    ASSERT_EQ(liste.liste.GetCount(), 1);
    const int h = schlitz.hinStart;
    const int r = schlitz.rueckStart;
    EXPECT_EQ(Indizes(liste.liste.GetHead()->GetHinweg()), (std::vector<int>{h, h + 1, h + 2}));
    EXPECT_EQ(Indizes(liste.liste.GetHead()->GetRueckweg()), (std::vector<int>{r, r + 1, r + 2}));
    for (int i = 0; i < schlitz.kontur->GetSize(); ++i) {
        EXPECT_EQ(schlitz.kontur->GetAt(i).kind, vorher[size_t(i)]) << i;
    }
}

TEST(SchnittListeBau, SameContoursGiveTheSameListEveryTime) {
    Schlitz schlitz(3);
    ListeMitBesitz a;
    ListeMitBesitz b;
    BuildSchnittListe(schlitz.Folge(), a.liste);
    BuildSchnittListe(schlitz.Folge(), b.liste);
    ASSERT_EQ(a.liste.GetCount(), b.liste.GetCount());
    EXPECT_EQ(Indizes(a.liste.GetHead()->GetHinweg()), Indizes(b.liste.GetHead()->GetHinweg()));
    EXPECT_EQ(Indizes(a.liste.GetHead()->GetRueckweg()), Indizes(b.liste.GetHead()->GetRueckweg()));
}

TEST(SchnittListeBau, EdgeMarksNeedBothEndsAndALength) {
    // A start mark without the end mark on the next point, and a zero-length
    // edge with both marks, are no cut edges.
    auto kontur = Punkte({{0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    SetMarks(*kontur, 0, SchnittMarke::Start);
    MarkEdges(*kontur, 1, 1);
    CKantenPosArray kanten;
    SammleSchnittKanten({kontur.get()}, kanten);
    EXPECT_TRUE(kanten.IsEmpty());
}

TEST(SchnittListeBau, EdgesTurningBeyondTheCollinearLimitAreSeparateLines) {
    // Two slits end to end whose directions differ by |cross| = 0.02: each
    // turns back at its own end, so each is a line of its own.
    const float dy = 0.02f * 100.0f / std::sqrt(1.0f - 0.02f * 0.02f);
    auto kontur = Punkte({{0, 0}, {100, 0}, {200, dy}, {100, 0}, {0, 0}});
    MarkEdges(*kontur, 0, 3);
    ListeMitBesitz liste;
    BuildSchnittListe({kontur.get()}, liste.liste);
    ASSERT_EQ(liste.liste.GetCount(), 2);
    EXPECT_EQ(Indizes(liste.liste.GetAt(0)->GetHinweg()), (std::vector<int>{0}));
    EXPECT_EQ(Indizes(liste.liste.GetAt(0)->GetRueckweg()), (std::vector<int>{3}));
    EXPECT_EQ(Indizes(liste.liste.GetAt(1)->GetHinweg()), (std::vector<int>{1}));
    EXPECT_EQ(Indizes(liste.liste.GetAt(1)->GetRueckweg()), (std::vector<int>{2}));

    // Within the limit the same shape is one line turning back at its far end.
    const float dyKlein = 0.01f * 100.0f;
    auto gerade = Punkte({{0, 0}, {100, 0}, {200, dyKlein}, {100, 0}, {0, 0}});
    MarkEdges(*gerade, 0, 3);
    BuildSchnittListe({gerade.get()}, liste.liste);
    ASSERT_EQ(liste.liste.GetCount(), 1);
    EXPECT_EQ(Indizes(liste.liste.GetHead()->GetHinweg()), (std::vector<int>{0, 1}));
}

TEST(SchnittListeBau, SharedBoundaryOfTwoContoursRunsForwardInOneAndBackInTheOther) {
    auto a = Punkte({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    auto b = Punkte({{100, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 0}});
    MarkEdges(*a, 1, 1);
    MarkEdges(*b, 3, 3);
    ListeMitBesitz liste;
    BuildSchnittListe({a.get(), b.get()}, liste.liste);
    ASSERT_EQ(liste.liste.GetCount(), 1);
    CSchnitt* schnitt = liste.liste.GetHead();
    EXPECT_EQ(schnitt->GetHinweg().GetAt(0), CKantenPos(a.get(), 1));
    EXPECT_EQ(schnitt->GetRueckweg().GetAt(0), CKantenPos(b.get(), 3));
    EXPECT_FALSE(schnitt->SidesShareContour());
}

TEST(SchnittListeBau, LoneEdgeIsDroppedUnlessAChainedPartnerMakesAnOverlapArea) {
    Schlitz schlitz;
    // Take the return run's marks away: the forward edge stands alone.
    schlitz.kontur->ElementAt(schlitz.rueckStart).kind &= uint16_t(~SchnittMarke::Start);
    ListeMitBesitz liste;
    BuildSchnittListe(schlitz.Folge(), liste.liste);
    EXPECT_TRUE(liste.liste.IsEmpty());

    Ueberlappung flaeche;
    BuildSchnittListe({flaeche.kontur.get()}, liste.liste);
    ASSERT_EQ(liste.liste.GetCount(), 2);
    CSchnitt* w = liste.liste.GetAt(0);
    CSchnitt* c = liste.liste.GetAt(1);
    EXPECT_TRUE(IsEinseitigerSchnitt(w));
    EXPECT_TRUE(IsEinseitigerSchnitt(c));
    EXPECT_TRUE(IsUeberlappungsSchnitt(w));
    int knoten = -1;
    EXPECT_TRUE(FindUeberlappungsEndpunkt(w, c, knoten));
    EXPECT_EQ(knoten, 2);  // B, searched backwards from W
    EXPECT_TRUE(FindUeberlappungsEndpunkt(c, w, knoten));
    EXPECT_EQ(knoten, 5);  // A, searched forwards from C
}

TEST(SchnittListeBau, ChainedCutsMustMeetExactly) {
    Ueberlappung versetzt(0.001f);
    ListeMitBesitz liste;
    BuildSchnittListe({versetzt.kontur.get()}, liste.liste);
    EXPECT_TRUE(liste.liste.IsEmpty());
}

// A fine polygon of a circle whose every edge is marked: each edge continues
// the one before within the collinear limit (400 edges turn by 0.9 degrees),
// all the way round. The walks along a line used to follow such a ring for
// ever; now no walk is longer than the edge set, and the ring's edges stay
// single one-sided records, each chained to its neighbours.
TEST(SchnittListeBau, RingOfNearlyCollinearEdgesEnds) {
    auto ring = std::make_unique<CSFloatVectArray>();
    const int n = 400;
    for (int i = 0; i <= n; ++i) {
        const double w = 2.0 * M_PI * (i % n) / n;
        ring->Add(CSFloatVect(float(1000.0 * std::cos(w)), float(1000.0 * std::sin(w)), PointKind::Straight));
    }
    MarkEdges(*ring, 0, n - 1);
    CKantenPosArray kanten;
    SammleSchnittKanten({ring.get()}, kanten);
    CKantenPos folge;
    ASSERT_TRUE(FindFolgeKante(kanten.GetAt(n - 1), kanten, AmEnde, folge));
    EXPECT_EQ(folge, kanten.GetAt(0));

    ListeMitBesitz liste;
    BuildSchnittListe({ring.get()}, liste.liste);
    EXPECT_EQ(liste.liste.GetCount(), n);
    for (POSITION pos = liste.liste.GetHeadPosition(); pos != nullptr;) {
        EXPECT_TRUE(IsEinseitigerSchnitt(liste.liste.GetNext(pos)));
    }
}

TEST(UeberlappungsSchnitte, ChainedNeighbourPrefersTheOneEndingAtTheStart) {
    auto kontur = Punkte({{0, 0}, {100, 0}, {200, 0}, {300, 50}, {0, 50}, {0, 0}});
    ListeMitBesitz liste;
    auto einseitig = [&](int index) {
        auto* schnitt = new CSchnitt;
        schnitt->GetHinweg().Add({kontur.get(), index});
        liste.liste.AddTail(schnitt);
        return schnitt;
    };
    CSchnitt* danach = einseitig(2);  // starts at the middle cut's end
    CSchnitt* mitte = einseitig(1);
    CSchnitt* davor = einseitig(0);   // ends at the middle cut's start
    EXPECT_EQ(FindVerkettetenSchnittInListe(liste.liste, mitte), davor);
    EXPECT_EQ(FindVerkettetenSchnittInListe(liste.liste, danach), mitte);
    EXPECT_EQ(FindVerkettetenSchnittInListe(liste.liste, nullptr), nullptr);
    EXPECT_EQ(FindEinseitigenSchnittInListe(liste.liste, CFloatVect(200, 0), true), danach);
    EXPECT_EQ(FindEinseitigenSchnittInListe(liste.liste, CFloatVect(200, 0), false), mitte);
    EXPECT_EQ(FindEinseitigenSchnittInListe(liste.liste, CFloatVect(200, 0.001f), false), nullptr);
}

TEST(UeberlappungsSchnitte, ApexQueryAndFarPointMarks) {
    Ueberlappung flaeche;
    ListeMitBesitz liste;
    BuildSchnittListe({flaeche.kontur.get()}, liste.liste);
    ASSERT_EQ(liste.liste.GetCount(), 2);
    MarkUeberlappungsPunkte(liste.liste);
    EXPECT_EQ(flaeche.kontur->GetAt(5).kind & SchnittMarke::Kante, SchnittMarke::Kante);
    EXPECT_EQ(flaeche.kontur->GetAt(2).kind & SchnittMarke::Kante, SchnittMarke::Kante);

    // At A (node 0) W starts and C follows; node 0 is W's own start, and node
    // 5 its twin on the closed contour, so neither is a far point of W.
    CSchnitt* erster = nullptr;
    CSchnitt* zweiter = nullptr;
    EXPECT_FALSE(FindUeberlappungAtPunktInListe(flaeche.kontur.get(), 0, liste.liste, &erster, &zweiter));
    EXPECT_FALSE(FindUeberlappungAtPunktInListe(flaeche.kontur.get(), 5, liste.liste, &erster, &zweiter));
    // At B (node 2) C ends and W leads into it: found backwards, but node 2
    // is C's own end.
    EXPECT_FALSE(FindUeberlappungAtPunktInListe(flaeche.kontur.get(), 2, liste.liste, &erster, &zweiter));
    EXPECT_FALSE(FindUeberlappungAtPunktInListe(flaeche.kontur.get(), 9, liste.liste, nullptr, nullptr));
}

TEST(UeberlappungsSchnitte, ApexQueryFindsTheAreaAtAnotherNodeOfTheSamePoint) {
    // The contour passes A a second time (node 3): there the area is found.
    auto kontur = Punkte({{0, 0}, {100, 100}, {200, 0}, {0, 0}, {0, -100}, {200, -100}, {0, 0}});
    MarkEdges(*kontur, 0, 1);
    ListeMitBesitz liste;
    auto einseitig = [&](int index) {
        auto* schnitt = new CSchnitt;
        schnitt->GetHinweg().Add({kontur.get(), index});
        liste.liste.AddTail(schnitt);
        return schnitt;
    };
    CSchnitt* w = einseitig(0);
    CSchnitt* c = einseitig(1);
    CSchnitt* erster = nullptr;
    CSchnitt* zweiter = nullptr;
    EXPECT_TRUE(FindUeberlappungAtPunktInListe(kontur.get(), 3, liste.liste, &erster, &zweiter));
    EXPECT_EQ(erster, w);
    EXPECT_EQ(zweiter, c);
}

TEST(SchnittListeDienste, FindByEndsEitherWayAndShiftAfterDeletions) {
    Schlitz schlitz(2);
    ListeMitBesitz liste;
    BuildSchnittListe(schlitz.Folge(), liste.liste);
    ASSERT_EQ(liste.liste.GetCount(), 1);
    CSchnitt* schnitt = liste.liste.GetHead();
    EXPECT_EQ(FindSchnitt(liste.liste, CFloatVect(1000, 500), CFloatVect(600, 500)), schnitt);
    EXPECT_EQ(FindSchnitt(liste.liste, CFloatVect(600, 500), CFloatVect(1000, 500)), schnitt);
    EXPECT_EQ(FindSchnitt(liste.liste, CFloatVect(600, 500), CFloatVect(1000, 501)), nullptr);

    CPunktPosArray punkte;
    punkte.Add({});
    GetSchnittEndpunkte(liste.liste, punkte);
    ASSERT_EQ(punkte.GetSize(), 4);
    EXPECT_EQ(punkte.GetAt(0).GetIndex(), schlitz.hinStart);
    EXPECT_EQ(punkte.GetAt(1).GetIndex(), schlitz.hinStart + 3);
    EXPECT_EQ(punkte.GetAt(2).GetIndex(), schlitz.rueckStart);
    EXPECT_EQ(punkte.GetAt(3).GetIndex(), schlitz.rueckStart + 3);
}

TEST(SchnittListeDienste, ThreeDeletionsAtFiveShiftAnEdgeAtNineToSix) {
    auto kontur = Punkte({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0},
                          {9, 0}, {10, 0}, {10, 5}, {0, 0}});
    ListeMitBesitz liste;
    auto* schnitt = new CSchnitt;
    schnitt->GetHinweg().Add({kontur.get(), 9});
    schnitt->GetHinweg().Add({kontur.get(), 4});
    liste.liste.AddTail(schnitt);
    SchnitteOnPointsDeleted(liste.liste, kontur.get(), 5, 3);
    EXPECT_EQ(Indizes(schnitt->GetHinweg()), (std::vector<int>{6, 4}));
    SchnitteOnPointInserted(liste.liste, 4, kontur.get());
    EXPECT_EQ(Indizes(schnitt->GetHinweg()), (std::vector<int>{7, 5}));
    SchnitteOnPointDeleted(liste.liste, 6, kontur.get());
    EXPECT_EQ(Indizes(schnitt->GetHinweg()), (std::vector<int>{6, 5}));
}

TEST(SchnittListeDienste, TidyingClearsOnlyTheMeaninglessEndMarks) {
    auto kontur = Quadrat();
    for (int i = 0; i < kontur->GetSize(); ++i) {
        SetMarks(*kontur, i, SchnittMarke::Kante);
    }
    BereinigeSchnittFlags({kontur.get(), nullptr});
    EXPECT_EQ(kontur->GetAt(0).kind & SchnittMarke::Kante, SchnittMarke::Start);
    EXPECT_EQ(kontur->GetAt(4).kind & SchnittMarke::Kante, SchnittMarke::Ende);
    EXPECT_EQ(kontur->GetAt(2).kind & SchnittMarke::Kante, SchnittMarke::Kante);
}

TEST(SchnittGueltigkeit, EmptyOrStaleRecordsAreInvalid) {
    Schlitz schlitz;
    ListeMitBesitz liste;
    EXPECT_FALSE(IsSchnittGueltig(nullptr, liste.liste));
    CSchnitt leer;
    EXPECT_FALSE(IsSchnittGueltig(&leer, liste.liste));
    EXPECT_FALSE(IsEinseitigerSchnitt(&leer));
    EXPECT_FALSE(IsUeberlappungsSchnitt(&leer));
    CSchnitt veraltet;
    veraltet.GetHinweg().Add({schlitz.kontur.get(), schlitz.hinStart});
    veraltet.GetRueckweg().Add({schlitz.kontur.get(), 99});
    EXPECT_FALSE(IsSchnittGueltig(&veraltet, liste.liste));
}

TEST(SchnittListeBau, SixteenHolesJoinedBySlitsGiveSixteenTwoSidedCuts) {
    LochSchlitzKontur fill;
    ListeMitBesitz liste;
    BuildSchnittListe({&fill.Kontur()}, liste.liste);
    ASSERT_EQ(liste.liste.GetCount(), kLochSpalten * kLochZeilen);
    for (POSITION pos = liste.liste.GetHeadPosition(); pos != nullptr;) {
        CSchnitt* schnitt = liste.liste.GetNext(pos);
        EXPECT_EQ(schnitt->GetHinweg().GetSize(), 1);
        EXPECT_EQ(schnitt->GetRueckweg().GetSize(), 1);
        EXPECT_TRUE(schnitt->SidesShareContour());
        EXPECT_TRUE(schnitt->GetHinweg().GetAt(0).IsReversedEdge(schnitt->GetRueckweg().GetAt(0)));
    }
    // Ordered by the first edge in the contour: the slit from the bottom side
    // into the first column comes first.
    EXPECT_EQ(liste.liste.GetHead()->GetStartPoint(), CFloatVect(kLochAbstand, 0));
}
