// Thickening a complex fill: every contour moves by the distance so that the
// area grows (or shrinks), whatever way round it runs; contours stay closed
// and simplified; on a fill with cut lines and direction curves the cuts
// join the same points again and the curves stay valid.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "geometry/Spline.h"
#include "model/outline/OutlineObjectTestHilfen.h"
#include "model/outline/berechnung/VersatzKontext.h"
#include "model/outline/schnitte/SchnittFuellungen.h"

using namespace outline_test;

namespace {

constexpr uint16_t kEckpunkt = kGerade | 0x0008;

// A square of side s at (x, y) with corners marked, either way round.
CSFloatVectArray* Eckquadrat(float x, float y, float s, bool gegenUhr) {
    if (gegenUhr) {
        return Kontur({{x, y, kEckpunkt},
                       {x + s, y, kEckpunkt},
                       {x + s, y + s, kEckpunkt},
                       {x, y + s, kEckpunkt},
                       {x, y, kEckpunkt}});
    }
    return Kontur({{x, y, kEckpunkt},
                   {x, y + s, kEckpunkt},
                   {x + s, y + s, kEckpunkt},
                   {x + s, y, kEckpunkt},
                   {x, y, kEckpunkt}});
}

struct Box {
    float x0 = 1e9f;
    float y0 = 1e9f;
    float x1 = -1e9f;
    float y1 = -1e9f;
};

Box Umriss(const CSFloatVectArray& k) {
    Box b;
    for (int i = 0; i < k.GetSize(); ++i) {
        b.x0 = std::min(b.x0, k.GetAt(i).x);
        b.y0 = std::min(b.y0, k.GetAt(i).y);
        b.x1 = std::max(b.x1, k.GetAt(i).x);
        b.y1 = std::max(b.y1, k.GetAt(i).y);
    }
    return b;
}

void ErwarteUmriss(const CSFloatVectArray& k, float x0, float y0, float x1, float y1) {
    const Box b = Umriss(k);
    EXPECT_NEAR(b.x0, x0, 0.01);
    EXPECT_NEAR(b.y0, y0, 0.01);
    EXPECT_NEAR(b.x1, x1, 0.01);
    EXPECT_NEAR(b.y1, y1, 0.01);
}

bool GleichePunkte(const CSFloatVectArray& a, const CSFloatVectArray& b) {
    if (a.GetSize() != b.GetSize()) {
        return false;
    }
    for (int i = 0; i < a.GetSize(); ++i) {
        if (CFloatVect(a.GetAt(i)) != CFloatVect(b.GetAt(i)) ||
            a.GetAt(i).kind != b.GetAt(i).kind) {
            return false;
        }
    }
    return true;
}

class KomplexVerdicken : public OutlineUmgebung {};

}  // namespace

TEST_F(KomplexVerdicken, OuterContourGrowsAndHoleShrinksWhateverWayTheyRun) {
    // Square 0..1000 with the hole 400..600, each contour either way round.
    struct Fall {
        bool aussenGegenUhr;
        bool lochGegenUhr;
        float d;
    } faelle[] = {{true, false, 10},
                  {false, true, 10},
                  {true, true, 10},
                  {false, false, 10},
                  {true, false, -10}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.aussenGegenUhr << f.lochGegenUhr << " d " << f.d);
        COutlineObject fill;
        Setze(fill.GetAussenkurve(), Eckquadrat(0, 0, 1000, f.aussenGegenUhr));
        fill.GetLochkurven().AddTail(Eckquadrat(400, 400, 200, f.lochGegenUhr));
        fill.SetKonturenClosed(1);
        fill.UpdateExtent(0);
        COutlineObject zweite;
        zweite.CopyFrom(&fill);
        fill.Verdicken(f.d);
        ErwarteUmriss(fill.GetAussenkurve(), -f.d, -f.d, 1000 + f.d, 1000 + f.d);
        const CSFloatVectArray& loch = *fill.GetLochkurven().GetHead();
        ErwarteUmriss(loch, 400 + f.d, 400 + f.d, 600 - f.d, 600 - f.d);
        // Closed, simplified to its corners, and the same from a copy.
        for (const CSFloatVectArray* k :
             {static_cast<const CSFloatVectArray*>(&fill.GetAussenkurve()), &loch}) {
            EXPECT_TRUE(k->IsFirstEqualLast());
            EXPECT_EQ(k->GetSize(), 5);
        }
        zweite.Verdicken(f.d);
        EXPECT_TRUE(GleichePunkte(fill.GetAussenkurve(), zweite.GetAussenkurve()));
        EXPECT_TRUE(GleichePunkte(loch, *zweite.GetLochkurven().GetHead()));
        // The extent follows the contours.
        EXPECT_NEAR(fill.GetExtentMax().x, 1000 + f.d, 0.01);
        EXPECT_NEAR(fill.GetExtentMax().y, 1000 + f.d, 0.01);
    }
}

TEST_F(KomplexVerdicken, BelowOneUnitNoPointMovesButTheContoursAreSimplified) {
    COutlineObject fill;
    // Two points in the middle of the bottom edge carry no shape.
    Setze(fill.GetAussenkurve(), Kontur({{0, 0, kEckpunkt},
                                         {300, 0},
                                         {600, 0},
                                         {1000, 0, kEckpunkt},
                                         {1000, 1000, kEckpunkt},
                                         {0, 1000, kEckpunkt},
                                         {0, 0, kEckpunkt}}));
    fill.SetKonturenClosed(1);
    fill.UpdateExtent(0);
    fill.Verdicken(0.5f);
    const CSFloatVectArray& k = fill.GetAussenkurve();
    ASSERT_EQ(k.GetSize(), 5);
    ErwarteUmriss(k, 0, 0, 1000, 1000);
    for (int i = 0; i < k.GetSize(); ++i) {
        EXPECT_TRUE(k.GetAt(i).x == 0.0f || k.GetAt(i).x == 1000.0f) << i;
    }
}

TEST(KomplexVerdickenAnker, CutEndsMeetWhereTheirTangentLinesCrossWithinTenDistances) {
    // A ends at (100, 0) running along +x; B starts at (110, 10) running
    // along +y: their lines cross at (110, 0), 7.07 from the midpoint
    // (105, 5).
    std::unique_ptr<CSFloatVectArray> a(Kontur({{0, 0}, {100, 0}}));
    std::unique_ptr<CSFloatVectArray> b(Kontur({{110, 10}, {110, 100}}));
    std::unique_ptr<CSFloatVectArray> parallel(Kontur({{100, 10}, {200, 10}}));
    const double r = 5.0 / std::sqrt(50.0);
    struct Fall {
        const char* name;
        const CSFloatVectArray* b;
        double d;
        CFloatVect erwartet;
    } faelle[] = {
        {"crossing within reach", b.get(), 5.0, CFloatVect(110, 0)},
        {"no reach limit at distance 0", b.get(), 0.0, CFloatVect(110, 0)},
        {"crossing beyond 10 |d|", b.get(), -0.5, CFloatVect(105 + 5 * r, 5 - 5 * r)},
        {"parallel ends meet midway", parallel.get(), 5.0, CFloatVect(100, 5)},
    };
    for (const Fall& f : faelle) {
        const CFloatVect p = COutlineObject::BerechneAnkerPunkt(*a, 1, *f.b, 0, f.d);
        EXPECT_NEAR(p.x, f.erwartet.x, 1e-4) << f.name;
        EXPECT_NEAR(p.y, f.erwartet.y, 1e-4) << f.name;
    }
    // Indices off the contours give a point that is there.
    EXPECT_EQ(COutlineObject::BerechneAnkerPunkt(*a, 7, *b, 0, 5.0), CFloatVect(110, 10));
}

TEST_F(KomplexVerdicken, CurveEndsBeyondTheClosingSegmentMoveToItsEnd) {
    // Six points whose last differs from the first: the closed spline adds
    // a sixth segment (index 5).
    COutlineObject fill;
    Setze(fill.GetAussenkurve(),
          Kontur({{0, 0}, {100, 0}, {200, 0}, {200, 100}, {100, 100}, {0, 100}}));
    fill.SwitchToLagenListen();
    auto* lage = new CLageOutl(30, SonderlageKeine);
    lage->SetStartSegment(7);
    lage->SetStartT(0.3);
    lage->SetEndSegment(2);
    lage->SetEndT(0.4);
    fill.GetLagenListe(&fill.GetAussenkurve())->AddTail(lage);
    fill.BegrenzeStichlagen(&fill.GetAussenkurve());
    CSplinePos s;
    CSplinePos e;
    lage->GetRelPositionen(s, e);
    EXPECT_EQ(s.segment, 5);
    EXPECT_DOUBLE_EQ(s.t, 1.0);
    EXPECT_EQ(e.segment, 2);
    EXPECT_DOUBLE_EQ(e.t, 0.4);
}

TEST_F(KomplexVerdicken, ARoundedCornerKeepsCurveEndsAtTheirDistanceFromTheNode) {
    // The square of side 100; the rounding at node 1 spans |P - Q| = 200
    // (before) or 50 (after).
    struct Fall {
        bool after;
        double t;
        double erwartet;
    } faelle[] = {{false, 0.5, 0.25}, {false, 0.9, 0.45}, {true, 0.8, 0.6}, {true, 0.2, 0.0}};
    for (const Fall& f : faelle) {
        COutlineObject fill;
        Setze(fill.GetAussenkurve(), Quadrat(0, 0, 100));
        fill.SwitchToLagenListen();
        const int16_t segment = f.after ? 1 : 0;
        auto* lage = new CLageOutl(30, SonderlageKeine);
        lage->SetStartSegment(segment);
        lage->SetStartT(f.t);
        lage->SetEndSegment(3);
        lage->SetEndT(0.5);
        fill.GetLagenListe(&fill.GetAussenkurve())->AddTail(lage);
        const CFloatVect q = f.after ? CFloatVect(150, 0) : CFloatVect(300, 0);
        fill.VersatzEckeGerundet(&fill.GetAussenkurve(), 1, CFloatVect(100, 0), q, f.after);
        CSplinePos s;
        CSplinePos e;
        lage->GetRelPositionen(s, e);
        EXPECT_NEAR(s.t, f.erwartet, 1e-12) << f.after << " " << f.t;
        EXPECT_DOUBLE_EQ(e.t, 0.5);
    }
}

TEST_F(KomplexVerdicken, CutsJoinTheSamePointsAgainAndCurvesStayValid) {
    // The rectangle with three square holes, two joined by slits from the
    // bottom edge and the right part divided off, with vertical curves.
    COutlineObject fill;
    DreiLoecher(fill, {1000.0f, 500.0f, 100.0f});
    int16_t n = 0;
    ASSERT_TRUE(fill.SchnittEingeben({300, -100}, {300, 500}, n));
    ASSERT_TRUE(fill.SchnittEingeben({750, -100}, {750, 500}, n));
    ASSERT_TRUE(fill.SchnittEingeben({1450, -100}, {1450, 1100}, n));
    fill.UpdateSchnittListe();
    const int schnitte = fill.GetSchnittAnzahl();
    ASSERT_EQ(schnitte, 3);
    const int kurven = fill.GetLagenListen().GetKurvenAnzahl();
    ASSERT_GT(kurven, 0);
    const double vorher = Flaeche(fill);
    fill.UpdateExtent(0);

    fill.Verdicken(10.0f);
    ASSERT_EQ(fill.GetSchnittAnzahl(), schnitte);
    for (int k = 1; k <= schnitte; ++k) {
        CSchnitt* s = fill.GetSchnitt(k);
        // Every edge of the way there has its exact reverse on the way back.
        ASSERT_EQ(s->GetHinweg().GetSize(), s->GetRueckweg().GetSize()) << k;
        const int m = s->GetHinweg().GetSize();
        for (int e = 0; e < m; ++e) {
            EXPECT_TRUE(
                s->GetHinweg().ElementAt(e).IsReversedEdge(s->GetRueckweg().ElementAt(m - 1 - e)))
                << k << " " << e;
        }
    }
    EXPECT_GT(Flaeche(fill), vorher);
    EXPECT_EQ(fill.GetLochkurven().GetCount(), 1);
    EXPECT_EQ(fill.GetLagenListen().GetKurvenAnzahl(), kurven);
    for (int k = 0; k < int(fill.GetLagenListen().GetCount()); ++k) {
        CLagenListe* liste = fill.GetLagenListen().GetAt(k);
        const CSpline s = Geschlossen(*fill.GetKonturByIndex(int16_t(k)));
        for (int c = 0; c < int(liste->GetCount()); ++c) {
            EXPECT_TRUE(liste->GetAt(c)->CheckPositionen(s)) << k << " " << c;
        }
    }
}

TEST_F(KomplexVerdicken, ASlitEndingAtAHoleCornerIsJoinedAgain) {
    // The slit from (300, 0) to the corner (400, 400) of the hole 400..600:
    // at the corner its two sides run on along different hole edges, so the
    // offset drives the two copies of the corner apart.
    COutlineObject fill;
    SetzePunkte(fill.GetAussenkurve(), {{0, 0},
                                        {300, 0, S},
                                        {400, 400, E},
                                        {400, 600},
                                        {600, 600},
                                        {600, 400},
                                        {400, 400, S},
                                        {300, 0, E},
                                        {1000, 0},
                                        {1000, 1000},
                                        {0, 1000},
                                        {0, 0}});
    fill.SetKonturenClosed(1);
    fill.UpdateSchnittListe();
    ASSERT_EQ(fill.GetSchnittAnzahl(), 1);
    fill.UpdateExtent(0);
    const double vorher = Flaeche(fill);
    fill.Verdicken(10.0f);
    ASSERT_EQ(fill.GetSchnittAnzahl(), 1);
    CSchnitt* s = fill.GetSchnitt(1);
    ASSERT_EQ(s->GetHinweg().GetSize(), 1);
    ASSERT_EQ(s->GetRueckweg().GetSize(), 1);
    EXPECT_TRUE(s->GetHinweg().ElementAt(0).IsReversedEdge(s->GetRueckweg().ElementAt(0)));
    EXPECT_GT(Flaeche(fill), vorher);
    // Both copies of the corner sit on one point inside the old hole.
    const CFloatVect ecke = s->GetEndPoint();
    EXPECT_GT(ecke.x, 400.0f);
    EXPECT_GT(ecke.y, 400.0f);
}

TEST_F(KomplexVerdicken, AnLShapeWithCurvesAndARoundHoleGrowsAndShrinksSoundly) {
    // The reflex corner at (400, 400) is trimmed when the fill grows and the
    // convex ones when it shrinks, and the round hole's points move on a
    // curve: the reports reach the curves, the slit and its anchors.
    for (float d : {10.0f, -10.0f}) {
        SCOPED_TRACE(d);
        COutlineObject fill;
        SetzePunkte(fill.GetAussenkurve(),
                    {{0, 0}, {1000, 0}, {1000, 400}, {400, 400}, {400, 1000}, {0, 1000}, {0, 0}});
        auto* kreis = new CSFloatVectArray();
        for (int i = 0; i <= 12; ++i) {
            const double w = -2.0 * M_PI * (i % 12) / 12.0;
            kreis->Add(CSFloatVect(float(700.0 + 100.0 * std::cos(w)),
                                   float(200.0 + 100.0 * std::sin(w)), PointKind::Curved));
        }
        fill.GetLochkurven().AddTail(kreis);
        fill.SetKonturenClosed(1);
        fill.SwitchToLagenListen();
        {
            const CSpline s = Geschlossen(fill.GetAussenkurve());
            for (float y : {900.0f, 700.0f, 500.0f}) {
                auto* lage = new CLageOutl(30, SonderlageKeine);
                lage->SetPositionen(s, CSplinePos(y - 400.0, 3), CSplinePos(1000.0 - y, 5));
                fill.GetLagenListe(&fill.GetAussenkurve())->AddTail(lage);
            }
        }
        int16_t n = 0;
        ASSERT_TRUE(fill.SchnittEingeben({705, -100}, {705, 200}, n));
        fill.UpdateSchnittListe();
        ASSERT_EQ(fill.GetSchnittAnzahl(), 1);
        const int kurven = fill.GetLagenListen().GetKurvenAnzahl();
        fill.UpdateExtent(0);
        const double vorher = Flaeche(fill);
        COutlineObject zweite;
        zweite.CopyFrom(&fill);

        fill.Verdicken(d);
        EXPECT_EQ(d > 0 ? Flaeche(fill) > vorher : Flaeche(fill) < vorher, true);
        ASSERT_EQ(fill.GetSchnittAnzahl(), 1);
        CSchnitt* s = fill.GetSchnitt(1);
        const int m = s->GetHinweg().GetSize();
        ASSERT_EQ(s->GetRueckweg().GetSize(), m);
        for (int e = 0; e < m; ++e) {
            EXPECT_TRUE(
                s->GetHinweg().ElementAt(e).IsReversedEdge(s->GetRueckweg().ElementAt(m - 1 - e)));
        }
        EXPECT_TRUE(fill.GetAussenkurve().IsFirstEqualLast());
        CLagenListe* liste = fill.GetLagenListe(&fill.GetAussenkurve());
        EXPECT_EQ(int(liste->GetCount()), kurven);
        const CSpline neu = Geschlossen(fill.GetAussenkurve());
        for (int c = 0; c < int(liste->GetCount()); ++c) {
            EXPECT_TRUE(liste->GetAt(c)->CheckPositionen(neu)) << c;
        }
        zweite.Verdicken(d);
        EXPECT_TRUE(GleichePunkte(fill.GetAussenkurve(), zweite.GetAussenkurve()));
    }
}

TEST_F(KomplexVerdicken, ANarrowSlotThatClosesTakesItsNodesAlongWithTheCurves) {
    // The slot 490..510 from the top edge 100 deep closes when the fill grows
    // by 15: the offset removes its nodes and the curves across the fill
    // follow the removal.
    COutlineObject fill;
    SetzePunkte(fill.GetAussenkurve(), {{0, 0},
                                        {1000, 0},
                                        {1000, 1000},
                                        {510, 1000},
                                        {510, 900},
                                        {490, 900},
                                        {490, 1000},
                                        {0, 1000},
                                        {0, 0}});
    fill.SetKonturenClosed(1);
    fill.SwitchToLagenListen();
    const CSpline s = Geschlossen(fill.GetAussenkurve());
    CLagenListe* liste = fill.GetLagenListe(&fill.GetAussenkurve());
    // Vertical chords from the bottom edge to the top edge, from the right.
    for (float x : {800.0f, 200.0f}) {
        auto* lage = new CLageOutl(30, SonderlageKeine);
        const CSplinePos oben = x > 500 ? CSplinePos(1000.0 - x, 2) : CSplinePos(490.0 - x, 6);
        lage->SetPositionen(s, CSplinePos(x, 0), oben);
        liste->AddTail(lage);
    }
    fill.UpdateExtent(0);
    COutlineObject zweite;
    zweite.CopyFrom(&fill);
    fill.Verdicken(15.0f);
    const CSFloatVectArray& k = fill.GetAussenkurve();
    EXPECT_TRUE(k.IsFirstEqualLast());
    ErwarteUmriss(k, -15, -15, 1015, 1015);
    EXPECT_LT(k.GetSize(), 9);
    const CSpline neu = Geschlossen(k);
    ASSERT_EQ(liste->GetCount(), 2);
    for (int c = 0; c < 2; ++c) {
        CFloatVect a;
        CFloatVect b;
        ASSERT_TRUE(liste->GetAt(c)->GetPunkte(neu, a, b)) << c;
        // Still a chord from the bottom to the top near its old place.
        EXPECT_NEAR(a.y, -15.0f, 0.5) << c;
        EXPECT_GT(b.y, 900.0f) << c;
        EXPECT_NEAR(a.x, b.x, 50.0) << c;
    }
    zweite.Verdicken(15.0f);
    EXPECT_TRUE(GleichePunkte(k, zweite.GetAussenkurve()));
}

TEST_F(KomplexVerdicken, ACurvedOutlineWithAReflexCornerKeepsItsCurvesValid) {
    // Two bulges meeting at the reflex corner (0, 200): growing trims the
    // curved sides there.
    for (float d : {20.0f, -20.0f}) {
        SCOPED_TRACE(d);
        COutlineObject fill;
        constexpr uint16_t kBogen = PointKind::Curved;
        Setze(fill.GetAussenkurve(), Kontur({{0, 200, uint16_t(kBogen | 0x0008)},
                                             {-150, 280, kBogen},
                                             {-300, 0, kBogen},
                                             {0, -300, kBogen},
                                             {300, 0, kBogen},
                                             {150, 280, kBogen},
                                             {0, 200, uint16_t(kBogen | 0x0008)}}));
        fill.SetKonturenClosed(1);
        fill.SwitchToLagenListen();
        const CSpline s = Geschlossen(fill.GetAussenkurve());
        auto* lage = new CLageOutl(30, SonderlageKeine);
        lage->SetPositionen(s, CSplinePos(s.GetSegmentLength(1) * 0.5, 1),
                            CSplinePos(s.GetSegmentLength(4) * 0.5, 4));
        fill.GetLagenListe(&fill.GetAussenkurve())->AddTail(lage);
        fill.UpdateExtent(0);
        COutlineObject zweite;
        zweite.CopyFrom(&fill);
        fill.Verdicken(d);
        const CSFloatVectArray& k = fill.GetAussenkurve();
        EXPECT_TRUE(k.IsFirstEqualLast());
        const Box b = Umriss(k);
        EXPECT_NEAR(b.y0, -300 - d, 2.0);
        EXPECT_NEAR(b.x1, 300 + d, 2.0);
        const CSpline neu = Geschlossen(k);
        CLagenListe* liste = fill.GetLagenListe(&k);
        ASSERT_EQ(liste->GetCount(), 1);
        EXPECT_TRUE(liste->GetAt(0)->CheckPositionen(neu));
        zweite.Verdicken(d);
        EXPECT_TRUE(GleichePunkte(k, zweite.GetAussenkurve()));
    }
}

TEST_F(KomplexVerdicken, TheOffsetReportsShiftCurvesCutsAndAnchorsWithThePoints) {
    COutlineObject fill;
    DreiLoecher(fill, {1000.0f, 500.0f, 100.0f});
    int16_t n = 0;
    ASSERT_TRUE(fill.SchnittEingeben({300, -100}, {300, 500}, n));
    fill.UpdateSchnittListe();
    fill.BuildKnotenPunkte(fill.GetSchnittAnker());
    CSFloatVectArray& k = fill.GetAussenkurve();
    CLagenListe* liste = fill.GetLagenListe(&k);
    ASSERT_EQ(liste->GetCount(), 3);
    ASSERT_GT(fill.GetSchnittAnker().GetSize(), 0);
    const auto punkte = [&] {
        std::vector<CFloatVect> out;
        const CSpline s = Geschlossen(k);
        for (int c = 0; c < int(liste->GetCount()); ++c) {
            CFloatVect a;
            CFloatVect b;
            EXPECT_TRUE(liste->GetAt(c)->GetPunkte(s, a, b));
            out.push_back(a);
            out.push_back(b);
        }
        return out;
    };
    const std::vector<CFloatVect> kurven = punkte();
    const int kante = fill.GetSchnitt(1)->GetHinweg().ElementAt(0).GetIndex();
    const int anker = fill.GetSchnittAnker().GetAt(0).m_Punkte.GetAt(0).GetIndex();
    ASSERT_GE(kante, 1);
    CVersatzKontext kontext;
    kontext.fill = &fill;
    kontext.kontur = &k;
    kontext.orientierung = fill.GetKonturOrientierung(&k);

    // A point on the bottom edge in front of the cut.
    CSFloatVectArray vorher(k);
    k.InsertAt(1, CSFloatVect(50, 0, kGerade | 0x0008));
    COutlineObject::VersatzPunktEingefuegt(&kontext, vorher, 1, k, kontext.orientierung);
    EXPECT_EQ(fill.GetSchnitt(1)->GetHinweg().ElementAt(0).GetIndex(), kante + 1);
    EXPECT_EQ(fill.GetSchnittAnker().GetAt(0).m_Punkte.GetAt(0).GetIndex(), anker + 1);
    EXPECT_EQ(punkte(), kurven);

    // And out again.
    vorher.Copy(k);
    k.RemoveAt(1);
    COutlineObject::VersatzPunkteEntfernt(&kontext, vorher, 1, 1, k, kontext.orientierung);
    EXPECT_EQ(fill.GetSchnitt(1)->GetHinweg().ElementAt(0).GetIndex(), kante);
    EXPECT_EQ(fill.GetSchnittAnker().GetAt(0).m_Punkte.GetAt(0).GetIndex(), anker);
    EXPECT_EQ(punkte(), kurven);

    // A fill without curves or cuts takes no notice.
    COutlineObject schlicht;
    DreiLoecher(schlicht);
    CVersatzKontext ohne{&schlicht, &schlicht.GetAussenkurve(), 1};
    vorher.Copy(schlicht.GetAussenkurve());
    COutlineObject::VersatzPunktEingefuegt(&ohne, vorher, 1, schlicht.GetAussenkurve(), 1);
    COutlineObject::VersatzPunktEingefuegt(nullptr, vorher, 1, schlicht.GetAussenkurve(), 1);
    EXPECT_EQ(schlicht.GetSchnittAnzahl(), 0);
}

TEST_F(KomplexVerdicken, ABranchStartingInsideACutStaysAtItsShareOfThatCut) {
    // Slit B starts a quarter of the way along slit A: after the move its
    // start sits at the same share of A's moved line.
    COutlineObject fill;
    AstAnSchlitz(fill);
    ASSERT_EQ(fill.GetSchnittAnzahl(), 2);
    fill.UpdateExtent(0);
    fill.Verdicken(10.0f);
    ASSERT_EQ(fill.GetSchnittAnzahl(), 2);
    const CFloatVect a0 = fill.GetSchnitt(1)->GetStartPoint();
    const CFloatVect a1 = fill.GetSchnitt(1)->GetEndPoint();
    const CFloatVect b0 = fill.GetSchnitt(2)->GetStartPoint();
    const CFloatVect erwartet = a0 + (a1 - a0) * 0.25;
    EXPECT_NEAR(b0.x, erwartet.x, 1e-3);
    EXPECT_NEAR(b0.y, erwartet.y, 1e-3);
    EXPECT_NE(a0, CFloatVect(500, 0));
}
