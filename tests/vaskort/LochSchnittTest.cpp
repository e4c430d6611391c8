// The enclosing-contour search, the hole cut and the tube join on the
// worker, and the cut cost with its searches.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "VaskortFiguren.h"
#include "vaskort/abbruch/VaskortAbbruch.h"
#include "vaskort/exports/Vaskort.h"
#include "vaskort/exports/VaskortExports.h"
#include "vaskort/konturen/Kontur.h"

using namespace vaskort_test;

namespace {

constexpr double kToleranz = 2.0;

CKontur* Kontur(const CObList& liste, int i) {
    POSITION pos = liste.FindIndex(i);
    return pos != nullptr ? static_cast<CKontur*>(liste.GetAt(pos)) : nullptr;
}

std::unique_ptr<CVaskort> Arbeiter(const CSFloatVectArray& aussen, const Liste& figuren,
                                   const Liste& loecher) {
    return std::make_unique<CVaskort>(aussen, &figuren, &loecher, kToleranz, true, 3.0, true,
                                      nullptr, nullptr);
}

// The marked segments i (point i has the start mark, i + 1 the end mark).
std::vector<int> Bruecken(const CKontur& k) {
    CIntArray paare;
    k.MarkenPaare(paare);
    std::vector<int> out;
    for (int i = 0; i < paare.GetSize(); ++i) {
        out.push_back(paare.GetAt(i));
    }
    return out;
}

class LochSchnitt : public ::testing::Test {
protected:
    void SetUp() override { VaskortAbbruchLoeschen(); }
};

}  // namespace

TEST_F(LochSchnitt, InnermostEnclosingContourWins) {
    const Liste figuren{RechteckRechts(200, 200, 600, 600)};
    const Liste loecher{RechteckLinks(400, 400, 200, 200), RechteckLinks(450, 450, 50, 50)};
    const auto v = Arbeiter(RechteckLinks(0, 0, 1000, 1000), figuren, loecher);
    const CObList& k = v->Konturen();
    ASSERT_EQ(k.GetCount(), 4);
    bool abbruch = true;
    // The hole lies in the outer contour and in the figure: the figure.
    EXPECT_EQ(Kontur(k, 2)->SucheUmgebendeKontur(k, &abbruch), Kontur(k, 1));
    EXPECT_FALSE(abbruch);
    // A hole in a hole is enclosed by that hole.
    EXPECT_EQ(Kontur(k, 3)->SucheUmgebendeKontur(k, &abbruch), Kontur(k, 2));
    // Not a hole: none.
    EXPECT_EQ(Kontur(k, 1)->SucheUmgebendeKontur(k, &abbruch), nullptr);
}

// A hole in no figure becomes a figure; an island in a hole becomes one and
// takes the hole inside it.
TEST_F(LochSchnitt, OutsideHolesAndIslandsBecomeFigures) {
    const Liste figuren{RechteckRechts(300, 300, 400, 400)};
    const Liste loecher{RechteckLinks(200, 200, 600, 600), RechteckLinks(450, 450, 100, 100),
                        RechteckLinks(2000, 0, 100, 100)};
    const auto v = Arbeiter(RechteckLinks(0, 0, 1000, 1000), figuren, loecher);
    ASSERT_TRUE(v->LoecherEntfernen(true));
    EXPECT_FALSE(v->HatLoecher());
    const CObList& k = v->Konturen();
    ASSERT_EQ(k.GetCount(), 3);
    // outer + cut-in hole, island + its hole, the former outside hole.
    EXPECT_GE(Kontur(k, 0)->Punkte().GetSize(), 5 + 5 + 1);
    EXPECT_GE(Kontur(k, 1)->Punkte().GetSize(), 5 + 5 + 1);
    EXPECT_EQ(Kontur(k, 2)->Punkte().GetSize(), 5);
    EXPECT_EQ(Kontur(k, 2)->GetArt(), CKontur::Figur);
    EXPECT_EQ(Bruecken(*Kontur(k, 0)).size(), 2u);
    EXPECT_EQ(Bruecken(*Kontur(k, 1)).size(), 2u);
}

// Splicing a hole of n points after node k: n + 1 more points (plus extra
// points), node k again after the hole, and two marked straight bridges of
// equal length run in opposite directions.
TEST_F(LochSchnitt, CutSplicesTheHoleBetweenTwoOppositeBridges) {
    const Liste loecher{RechteckLinks(400, 400, 200, 200)};
    const auto v = Arbeiter(RechteckLinks(0, 0, 1000, 1000), Liste{}, loecher);
    ASSERT_TRUE(v->LoecherEntfernen(true));
    ASSERT_EQ(v->Konturen().GetCount(), 1);
    const CKontur& figur = *Kontur(v->Konturen(), 0);
    const CSFloatVectArray& p = figur.Punkte();
    EXPECT_GE(p.GetSize(), 5 + 5 + 1);
    const std::vector<int> b = Bruecken(figur);
    ASSERT_EQ(b.size(), 2u);
    const int i = b[0];
    const int j = b[1];
    EXPECT_EQ(CFloatVect(p.GetAt(i)), CFloatVect(p.GetAt(j + 1)));
    EXPECT_EQ(CFloatVect(p.GetAt(i + 1)), CFloatVect(p.GetAt(j)));
    EXPECT_EQ(j - i, 5);  // the hole's points with its closing copy
    EXPECT_TRUE(figur.Kurve().IsSegmentStraight(i));
    EXPECT_TRUE(figur.Kurve().IsSegmentStraight(j));
}

TEST_F(LochSchnitt, CrossingHoleFailsNamingTheGivenHole) {
    // The first hole lies outside: it becomes a figure before the second is
    // looked at, yet the report names the second hole as given.
    const Liste loecher{RechteckLinks(2000, 0, 100, 100), RechteckLinks(400, 400, 200, 200),
                        RechteckLinks(900, 400, 200, 200)};
    CSFloatVectArray aussen;
    Liste konturen;
    ErrorVaskort fehler;
    EXPECT_FALSE(LoecherEntfernen(RechteckLinks(0, 0, 1000, 1000), Liste{}, loecher, kToleranz,
                                  true, false, aussen, konturen, &fehler));
    EXPECT_EQ(fehler.code, -6);
    EXPECT_EQ(fehler.isHole, 1);
    EXPECT_EQ(fehler.contourIndex, 2);
}

TEST_F(LochSchnitt, TubeJoinsItsInnerContourAtBothStarts) {
    Figur f;
    RingTube(f);
    const Liste loecher{*f.loecher.GetHead()};
    const auto v = Arbeiter(f.aussen, Liste{}, loecher);
    const int m = Kontur(v->Konturen(), 0)->Punkte().GetSize();
    const int n = Kontur(v->Konturen(), 1)->Punkte().GetSize();
    ASSERT_TRUE(v->InnenKonturImSchlauchVerbinden(true, false));
    ASSERT_EQ(v->Konturen().GetCount(), 1);
    const CKontur& k = *Kontur(v->Konturen(), 0);
    EXPECT_GE(k.Punkte().GetSize(), m + n + 1);
    EXPECT_LE(k.Punkte().GetSize(), m + n + 5);
    EXPECT_EQ(Bruecken(k).size(), 2u);
}

TEST_F(LochSchnitt, TubeWithAThirdContourFallsBackToHoleRemoval) {
    Figur f;
    RingTube(f);
    const Liste loecher{*f.loecher.GetHead()};
    const Liste figuren{RechteckRechts(2000, 0, 100, 100)};
    const auto mitAusweg = Arbeiter(f.aussen, figuren, loecher);
    EXPECT_TRUE(mitAusweg->InnenKonturImSchlauchVerbinden(true, false));
    EXPECT_EQ(mitAusweg->Konturen().GetCount(), 2);
    EXPECT_FALSE(mitAusweg->HatLoecher());
    const auto ohneAusweg = Arbeiter(f.aussen, figuren, loecher);
    EXPECT_FALSE(ohneAusweg->InnenKonturImSchlauchVerbinden(true, true));
    EXPECT_TRUE(ohneAusweg->HatLoecher());
}

TEST_F(LochSchnitt, FigureWithoutHolesIsUnchanged) {
    const auto v = Arbeiter(RechteckLinks(0, 0, 1000, 500), Liste{}, Liste{});
    CSFloatVectArray vorher(Kontur(v->Konturen(), 0)->Punkte());
    ASSERT_TRUE(v->LoecherEntfernen(true));
    const CSFloatVectArray& nachher = Kontur(v->Konturen(), 0)->Punkte();
    ASSERT_EQ(nachher.GetSize(), vorher.GetSize());
    for (int i = 0; i < vorher.GetSize(); ++i) {
        EXPECT_EQ(nachher.GetAt(i).x, vorher.GetAt(i).x);
        EXPECT_EQ(nachher.GetAt(i).y, vorher.GetAt(i).y);
    }
}

// ---- Cut cost ----

TEST(SchnittKosten, RightAngleCostsNineTimesItsLength) {
    const auto v = Arbeiter(RechteckLinks(0, 0, 100, 100), Liste{}, Liste{});
    const CKontur& k = *Kontur(v->Konturen(), 0);
    const CFloatVect p(0, 0);
    const CFloatVect q(0, 100);
    const CFloatVect oben(0, 1);
    const CFloatVect rechts(1, 0);
    EXPECT_NEAR(k.SeitenKosten(true, p, q, oben, oben, rechts, rechts), 900.0, 1e-6);
    EXPECT_NEAR(k.Verbindungskosten(p, q, oben, oben, rechts, rechts), 900.0, 1e-6);
}

TEST(SchnittKosten, AngleRuleLinearOrSquared) {
    for (bool linear : {true, false}) {
        const CVaskort v(RechteckLinks(0, 0, 100, 100), nullptr, nullptr, kToleranz, linear, 3.0,
                         true, nullptr, nullptr);
        const CKontur& k = *Kontur(v.Konturen(), 0);
        const CFloatVect p(0, 0);
        const CFloatVect q(0, 100);
        const CFloatVect oben(0, 1);
        // The cut arrives at 22.5 and at 45 degrees off the target's tangent.
        auto a = [&](double grad) {
            const double w = grad * kPi / 180.0;
            const CFloatVect t(std::sin(w), std::cos(w));
            return (k.SeitenKosten(true, p, q, oben, oben, t, t) / 100.0 - 1.0) / 8.0;
        };
        EXPECT_NEAR(a(45.0) / a(22.5), linear ? 2.0 : 4.0, 1e-6) << linear;
    }
}

TEST(SchnittKosten, ConcaveEndsMakeACutCheaper) {
    const auto v = Arbeiter(RechteckLinks(0, 0, 100, 100), Liste{}, Liste{});
    const CKontur& k = *Kontur(v->Konturen(), 0);
    const CFloatVect p(0, 0);
    const CFloatVect q(0, 100);
    const CFloatVect oben(0, 1);
    // A left turn of 90 degrees at p (a concave corner of a figure kept on
    // the right), the cut leaving straight on along the incoming edge: the
    // same angles as from a smooth point, a quarter turn of concavity less.
    const CFloatVect links(-1, 0);
    EXPECT_NEAR(k.Verbindungskosten(p, q, oben, links, oben, oben), 100.0 / 2.0, 1e-6);
    EXPECT_NEAR(k.Verbindungskosten(p, q, oben, oben, oben, oben), 100.0, 1e-6);
}

TEST(SchnittKosten, RayTouchingOnlyAtItsStartTakesThatHit) {
    const auto v = Arbeiter(RechteckRechts(0, 0, 100, 100), Liste{}, Liste{});
    const CKontur& k = *Kontur(v->Konturen(), 0);
    int16_t segment = -1;
    double t = -1.0;
    // From a point of the bottom edge straight away from the square.
    const CFloatVect unten(0, -1);
    EXPECT_GE(k.StrahlVerbindung(true, CFloatVect(50, 0), unten, unten, segment, t), 0.0);
    EXPECT_EQ(segment, 3);
    EXPECT_NEAR(t, 50.0, 1e-3);
}

// ---- Branch points ----

TEST(ZweigPunkte, StarArmsBranchAndTheProbeLeavesTheContourAlone) {
    Figur f;
    Star8(f);
    const auto v = std::make_unique<CVaskort>(f.aussen, nullptr, nullptr, kToleranz, true, 3.0,
                                              false, nullptr, nullptr);
    CKontur& k = *Kontur(v->Konturen(), 0);
    const CSFloatVectArray vorher(k.Punkte());
    const int segmente = k.Kurve().GetSegmentCount();
    k.SucheVerzweigungen();
    EXPECT_GE(k.ZweigPunkte().GetCount(), 4);
    ASSERT_EQ(k.Punkte().GetSize(), vorher.GetSize());
    for (int i = 0; i < vorher.GetSize(); ++i) {
        EXPECT_EQ(CFloatVect(k.Punkte().GetAt(i)), CFloatVect(vorher.GetAt(i)));
    }
    EXPECT_EQ(k.Kurve().GetSegmentCount(), segmente);
    // Kinds that are not concave never branch and hand out no positions.
    CSPArray positionen;
    positionen.Add(CSplinePos(1.0, 1));
    for (MerkPunktArt art :
         {MerkPunktArt::EckePlus, MerkPunktArt::KruemmungNegativ, MerkPunktArt::Keine}) {
        EXPECT_FALSE(k.IstVerzweigungsPunkt(CMerkPunkt(art, 1, 0.0), &positionen));
        EXPECT_EQ(positionen.GetSize(), 0);
    }
}

TEST(ZweigPunkte, ConvexFigureHasNone) {
    const auto v = Arbeiter(RechteckLinks(0, 0, 1000, 500), Liste{}, Liste{});
    CKontur& k = *Kontur(v->Konturen(), 0);
    k.SucheVerzweigungen();
    EXPECT_EQ(k.ZweigPunkte().GetCount(), 0);
}

// Through the export: the joined tube comes out as one contour, the same
// with and without the direct join.
TEST_F(LochSchnitt, TubeExportHandsOutOneContour) {
    Figur f;
    RingTube(f);
    for (bool verbinden : {true, false}) {
        CListeKonturenMitLagen ergebnis;
        ErrorVaskort fehler;
        EXPECT_TRUE(SchlauchVaskorten(f.aussen, *f.loecher.GetHead(), nullptr, verbinden, kToleranz,
                                      true, false, 3.0, ergebnis, &fehler))
            << verbinden;
        EXPECT_EQ(ergebnis.GetCount(), 1) << verbinden;
        EXPECT_EQ(fehler.code, 0) << verbinden;
        ergebnis.DeleteAll();
    }
}

// ---- Hole connection search ----

// A plain rectangle has no concave feature point; a square hole (run with
// its material, the figure, on the right) has four concave corners: every
// candidate starts on the hole.
TEST_F(LochSchnitt, CandidatesFromTheHoleSideStartOnTheHole) {
    const auto v = Arbeiter(RechteckLinks(0, 0, 1000, 1000), Liste{},
                            Liste{RechteckLinks(300, 400, 200, 200)});
    CKontur* figur = Kontur(v->Konturen(), 0);
    CKontur* loch = Kontur(v->Konturen(), 1);
    CTypedObList<CKontur> loecher;
    loecher.AddTail(loch);
    CVerbindungsListe kandidaten;
    figur->VerbindungenSuchen(loecher, kandidaten);
    ASSERT_FALSE(kandidaten.IsEmpty());
    for (POSITION pos = kandidaten.GetHeadPosition(); pos != nullptr;) {
        const CKonturVerbindung& k = *kandidaten.GetNext(pos);
        EXPECT_TRUE(k.IstGueltig());
        EXPECT_EQ(k.m_Kontur1, loch);
        EXPECT_EQ(k.m_Kontur2, figur);
        EXPECT_EQ(k.m_Punkt1.m_Art, MerkPunktArt::EckeMinus);
        EXPECT_EQ(k.m_Punkt2.m_Art, MerkPunktArt::Keine);
        EXPECT_GE(k.m_Kosten, 0.0);
    }
}

// A round hole gives no corner to start from and its bends are no branches:
// one candidate between the nearest points of both curves.
TEST_F(LochSchnitt, RoundHoleFallsBackToTheNearestPoints) {
    const auto v =
        Arbeiter(RechteckLinks(0, 0, 1000, 1000), Liste{}, Liste{Kreis(300, 500, 100, 24, false)});
    CKontur* figur = Kontur(v->Konturen(), 0);
    CTypedObList<CKontur> loecher;
    loecher.AddTail(Kontur(v->Konturen(), 1));
    CVerbindungsListe kandidaten;
    figur->VerbindungenSuchen(loecher, kandidaten);
    ASSERT_EQ(kandidaten.GetCount(), 1);
    const CKonturVerbindung& k = *kandidaten.GetHead();
    EXPECT_EQ(k.m_Kontur1, figur);
    EXPECT_EQ(k.m_Punkt1.m_Art, MerkPunktArt::Keine);
    EXPECT_EQ(k.m_Punkt2.m_Art, MerkPunktArt::Keine);
    const CFloatVect a = figur->Kurve().GetPointAtPos(k.m_Pos1);
    const CFloatVect b = k.m_Kontur2->Kurve().GetPointAtPos(k.m_Pos2);
    EXPECT_NEAR((b - a).GetLength(), 200.0, 1.0);
    EXPECT_NEAR(a.x, 0.0, 1e-3);
}

// An arc winds around when it turns at least 30 degrees to the left and
// more than 90 to the right: a polyline heading east turns left, then right.
TEST(ZweigPunkte, ArcTurningBothWays) {
    struct Case {
        const char* name;
        double links;
        double rechts;
        bool erwartet;
    };
    const Case cases[] = {
        {"31 left, 91 right", 31.0, 91.0, true},
        {"31 left, 89 right", 31.0, 89.0, false},
        {"29 left, 91 right", 29.0, 91.0, false},
    };
    for (const Case& c : cases) {
        const double a = c.links * kPi / 180.0;
        const double b = (c.links - c.rechts) * kPi / 180.0;
        const CFloatVect n1(500, 0);
        const CFloatVect n2 = n1 + CFloatVect(300 * std::cos(a), 300 * std::sin(a));
        const CFloatVect n3 = n2 + CFloatVect(300 * std::cos(b), 300 * std::sin(b));
        const CSFloatVectArray punkte =
            Punkte({{0, 0}, n1, n2, n3, {n3.x, -1000}, {0, -1000}, {0, 0}});
        const auto v = Arbeiter(punkte, Liste{}, Liste{});
        const CKontur& k = *Kontur(v->Konturen(), 0);
        ASSERT_EQ(CFloatVect(k.Punkte().GetAt(1)), n1) << c.name;
        EXPECT_EQ(k.BogenDrehtSich(CSplinePos(50.0, 0), CSplinePos(50.0, 2), 30.0), c.erwartet)
            << c.name;
    }
}
