// The direction curves at the corners of a thickening: the anchor curve K of
// a corner pair and its counterpart J, the curves beside K placed again by
// their lengths towards K, the corners that hold a curve end, and the
// invariants of a gegliedert fill with holes thickened out and in again.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "geometry/Spline.h"
#include "model/outline/OutlineObjectTestHilfen.h"
#include "model/outline/berechnung/VerdickenEcken.h"
#include "model/outline/berechnung/VerdickenStichlagen.h"
#include "model/outline/schnitte/SchnittFuellungen.h"

using namespace outline_test;

namespace {

struct Ende {
    int segment;
    double t;  // length along the segment
};

struct Kurve {
    Ende start;
    Ende ende;
};

// A list of curves in absolute form, numbered 1..n.
void Fuelle(CLagenListe& liste, const CSpline& s, std::initializer_list<Kurve> kurven) {
    for (const Kurve& k : kurven) {
        auto* lage = new CLageOutl(30, SonderlageKeine);
        lage->SetPositionen(s, CSplinePos(k.start.t, k.start.segment),
                            CSplinePos(k.ende.t, k.ende.segment));
        liste.AddTail(lage);
    }
    liste.SetNummern();
}

void ErwarteKurve(CLageOutl* lage, const CSpline& s, Kurve soll, const char* name) {
    CSplinePos start;
    CSplinePos ende;
    ASSERT_TRUE(lage->GetPositionen(s, start, ende)) << name;
    EXPECT_EQ(start.segment, soll.start.segment) << name;
    EXPECT_NEAR(start.t, soll.start.t, 1e-3) << name;
    EXPECT_EQ(ende.segment, soll.ende.segment) << name;
    EXPECT_NEAR(ende.t, soll.ende.t, 1e-3) << name;
}

// The square 0..100 before and -10..110 after growing by 10; its corner
// pair (0, 2) with (0, 2). Old curves in list order: A before the anchor
// K, K running from the far corner into corner 0, B after K.
constexpr Kurve kA{{3, 60}, {2, 40}};
constexpr Kurve kK{{3, 95}, {1, 95}};
constexpr Kurve kB{{0, 30}, {1, 60}};
constexpr Kurve kJ{{3, 114}, {1, 114}};
// Where the point-level re-anchoring left A and B.
constexpr Kurve kIrgendwo{{0, 60}, {2, 60}};

class VerdickenStichlagen : public OutlineUmgebung {
protected:
    void TearDown() override {
        alt.DeleteAll();
        neu.DeleteAll();
        OutlineUmgebung::TearDown();
    }
    std::unique_ptr<CSFloatVectArray> o{Quadrat(0, 0, 100)};
    std::unique_ptr<CSFloatVectArray> n{Quadrat(-10, -10, 120)};
    CSpline so = GeschlossenerSpline(*o);
    CSpline sn = GeschlossenerSpline(*n);
    CLagenListe alt;
    CLagenListe neu;
    COutlineObject fill;
};

}  // namespace

TEST_F(VerdickenStichlagen, CurvesBesideTheAnchorKeepTheirLengthsTowardsIt) {
    Fuelle(alt, so, {kA, kK, kB});
    Fuelle(neu, sn, {kIrgendwo, kJ, kIrgendwo});
    fill.StichlagenAnKnotenpaarAnpassen(*o, so, alt, n.get(), sn, neu, -1, 0, 2, 0, 2);
    // A: 35 behind K's start and 45 beyond K's end, now measured from J.
    ErwarteKurve(neu.GetAt(0), sn, {{3, 79}, {2, 39}}, "A");
    ErwarteKurve(neu.GetAt(1), sn, kJ, "J stays");
    // B: 35 beyond K's start, 35 behind K's end.
    ErwarteKurve(neu.GetAt(2), sn, {{0, 29}, {1, 79}}, "B");
    EXPECT_EQ(neu.GetAt(0)->GetNummer(), 1);
    EXPECT_EQ(neu.GetAt(0)->GetDichte(), 30);
}

TEST_F(VerdickenStichlagen, WithoutAUsableAnchorNothingMoves) {
    struct Fall {
        const char* name;
        Kurve k;        // the old anchor candidate
        bool jDa;       // whether the new list holds its counterpart
        int16_t c, e;   // the old corner nodes
    } faelle[] = {
        {"no counterpart of K", kK, false, 0, 2},
        {"no curve ends next to corner c", {{1, 40}, {2, 60}}, true, 0, 2},
        {"K too far from the corner for its length", {{0, 45}, {0, 55}}, true, 0, 2},
    };
    for (const Fall& f : faelle) {
        Fuelle(alt, so, {kA, f.k});
        if (f.jDa) {
            Fuelle(neu, sn, {kIrgendwo, kJ});
        } else {
            Fuelle(neu, sn, {kIrgendwo});
        }
        fill.StichlagenAnKnotenpaarAnpassen(*o, so, alt, n.get(), sn, neu, -1, f.c, f.e, 0, 2);
        ErwarteKurve(neu.GetAt(0), sn, kIrgendwo, f.name);
        alt.DeleteAll();
        neu.DeleteAll();
    }
}

TEST_F(VerdickenStichlagen, APlacementThatBreaksTheOldProportionsIsRefused) {
    // The curve's lengths towards K were 35 : 45; a reference curve placed
    // before it whose stretch to J shrank to almost nothing scales the start
    // side only, so the new proportion falls outside the allowed spread.
    Fuelle(alt, so, {kA, kK});
    Fuelle(neu, sn, {kIrgendwo, kJ});
    CStichlagenPlatzierung p;
    p.altSpline = &so;
    p.neuSpline = &sn;
    p.neuKontur = n.get();
    p.altKnoten[0] = 0;
    p.altKnoten[1] = 2;
    p.neuKnoten[0] = 0;
    p.neuKnoten[1] = 2;
    p.richtung = 1;
    p.neu = neu.GetAt(0);
    p.altStart = CSplinePos(60, 3);
    p.altEnde = CSplinePos(40, 2);
    p.kStart = CSplinePos(95, 3);
    p.kEnde = CSplinePos(95, 1);
    p.jStart = CSplinePos(114, 3);
    p.jEnde = CSplinePos(114, 1);
    p.verhaeltnisK = 35.0 / 45.0;
    EXPECT_TRUE(fill.PlatziereStichlage(p));
    ErwarteKurve(neu.GetAt(0), sn, {{3, 79}, {2, 39}}, "accepted");

    neu.GetAt(0)->SetPositionen(sn, CSplinePos(60, 0), CSplinePos(60, 2));
    p.hatReferenz = true;
    p.refAltStart = CSplinePos(20, 3);  // 75 before K's start, 85 beyond its end
    p.refAltEnde = CSplinePos(80, 2);
    p.refStart = CSplinePos(110, 3);    // but only 4 before J's start now
    p.refEnde = CSplinePos(86, 2);
    EXPECT_FALSE(fill.PlatziereStichlage(p));
    ErwarteKurve(neu.GetAt(0), sn, kIrgendwo, "refused");
}

TEST_F(VerdickenStichlagen, HoldingNodes) {
    // The contour 0..100 with a straight node at (50, 0): nodes 0 (0, 0),
    // 1 (50, 0), 2 (100, 0), 3 (100, 100), 4 (0, 100).
    std::unique_ptr<CSFloatVectArray> c(
        Kontur({{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}));
    const CSpline s = GeschlossenerSpline(*c);
    struct Fall {
        const char* name;
        int16_t x;
        CFloatVect q;
        CFloatVect w;
        bool haft;
    } faelle[] = {
        {"line into corner 2", 2, {50, 50}, {50, -50}, true},
        {"line into the corner after a straight node", 1, {50, 50}, {50, -50}, true},
        {"line into a straight node only", 1, {50, 50}, {0, -50}, false},
        {"line missing node and next node by more than 2 degrees", 2, {50, 50}, {45, -50}, false},
        {"line into corner 3", 3, {50, 50}, {50, 50}, true},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(fill.IsHaftknoten(c.get(), f.x, s, f.x, f.q, f.w), f.haft) << f.name;
    }
    // A cut joining sharply at the straight node holds there.
    std::unique_ptr<CSFloatVectArray> b(Kontur({{50, 0}, {50, -100}}));
    CKnotenPunkt anker;
    anker.m_ErsteKante.Set(c.get(), 1);
    anker.m_ZweiteKante.Set(b.get(), 0);
    fill.GetSchnittAnker().Add(anker);
    EXPECT_TRUE(fill.IsHaftknoten(c.get(), 1, s, 1, {50, 50}, {0, -50}));
    fill.GetSchnittAnker().RemoveAll();
}

TEST_F(VerdickenStichlagen, ThickeningPlacesTheCurvesAtTheCornerAfterTheAnchor) {
    Setze(fill.GetAussenkurve(), Quadrat(0, 0, 100));
    fill.SetKonturenClosed(1);
    fill.SwitchToLagenListen();
    CLagenListe* liste = fill.GetLagenListe(&fill.GetAussenkurve());
    liste->DeleteAll();
    Fuelle(*liste, so, {kA, kK, kB});
    fill.UpdateExtent(0);
    ASSERT_EQ(liste->GetCount(), 3);
    fill.Verdicken(10.0f);
    const CSpline s = GeschlossenerSpline(fill.GetAussenkurve());
    ASSERT_EQ(liste->GetCount(), 3);
    ErwarteKurve(liste->GetAt(0), s, {{3, 79}, {2, 39}}, "A");
    ErwarteKurve(liste->GetAt(2), s, {{0, 29}, {1, 79}}, "B");
}

TEST_F(VerdickenStichlagen, OutAndInAgainEveryCurveStaysValidAndTheResultRepeats) {
    struct Fall {
        const char* name;
        float d;
    } faelle[] = {{"grow then shrink", 10.0f}, {"shrink then grow", -10.0f}, {"wide", 30.0f}};
    for (const Fall& f : faelle) {
        // Two holes joined by slits from the bottom edge, the right part
        // divided off; curves meet the corners of the slits and contours.
        COutlineObject a;
        COutlineObject b;
        int kurven = 0;
        for (COutlineObject* fuellung : {&a, &b}) {
            DreiLoecher(*fuellung, {1000.0f, 500.0f, 100.0f});
            int16_t nr = 0;
            ASSERT_TRUE(fuellung->SchnittEingeben({300, -100}, {300, 500}, nr)) << f.name;
            ASSERT_TRUE(fuellung->SchnittEingeben({750, -100}, {750, 500}, nr)) << f.name;
            ASSERT_TRUE(fuellung->SchnittEingeben({1450, -100}, {1450, 1100}, nr)) << f.name;
            fuellung->UpdateSchnittListe();
            kurven = fuellung->GetLagenListen().GetKurvenAnzahl();
            ASSERT_GT(kurven, 0) << f.name;
            fuellung->UpdateExtent(0);
            fuellung->Verdicken(f.d);
            fuellung->Verdicken(-f.d);
        }
        EXPECT_EQ(a.GetLagenListen().GetKurvenAnzahl(), kurven) << f.name;
        EXPECT_EQ(a.GetSchnittAnzahl(), 3) << f.name;
        for (int k = 0; k < int(a.GetLagenListen().GetCount()); ++k) {
            CLagenListe* la = a.GetLagenListen().GetAt(k);
            CLagenListe* lb = b.GetLagenListen().GetAt(k);
            const CSFloatVectArray& ka = *a.GetKonturByIndex(int16_t(k));
            const CSFloatVectArray& kb = *b.GetKonturByIndex(int16_t(k));
            ASSERT_EQ(ka.GetSize(), kb.GetSize()) << f.name;
            for (int i = 0; i < ka.GetSize(); ++i) {
                EXPECT_EQ(CFloatVect(ka.GetAt(i)), CFloatVect(kb.GetAt(i))) << f.name << " " << i;
            }
            const CSpline s = GeschlossenerSpline(ka);
            ASSERT_EQ(la->GetCount(), lb->GetCount()) << f.name;
            for (int c = 0; c < int(la->GetCount()); ++c) {
                EXPECT_TRUE(la->GetAt(c)->CheckPositionen(s)) << f.name << " " << c;
                CSplinePos sa, ea, sb, eb;
                la->GetAt(c)->GetRelPositionen(sa, ea);
                lb->GetAt(c)->GetRelPositionen(sb, eb);
                EXPECT_TRUE(sa.segment == sb.segment && sa.t == sb.t && ea.segment == eb.segment &&
                            ea.t == eb.t)
                    << f.name << " " << c;
                EXPECT_NE(sa.segment == ea.segment && sa.t == ea.t, true) << f.name << " " << c;
            }
        }
    }
}
