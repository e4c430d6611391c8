// Making overlap areas: two cuts meeting at the top of a square turn the
// wedge between them into an area both neighbours cover; the toggle makes
// it and takes it back.

#include <gtest/gtest.h>

#include <memory>

#include "model/outline/schnitte/SchnittFuellungen.h"

using namespace outline_test;

namespace {

// The square 0..1000 divided from the apex X (500, 1000) by the cuts S to
// (100, 0) and P to (900, 0): U the left piece (outer contour), Q the wedge
// X, (100, 0), (900, 0), V the right piece. All three counter-clockwise.
// wedgeOuter makes the wedge the outer contour instead.
void Keil(COutlineObject& fill, bool wedgeOuter) {
    CSFloatVectArray u;
    SetzePunkte(u, {{500, 1000}, {0, 1000}, {0, 0}, {100, 0, S}, {500, 1000, E}});
    CSFloatVectArray q;
    SetzePunkte(q, {{500, 1000, S}, {100, 0, E}, {900, 0, S}, {500, 1000, E}});
    auto* v = new CSFloatVectArray();
    SetzePunkte(*v, {{500, 1000, S}, {900, 0, E}, {1000, 0}, {1000, 1000}, {500, 1000}});
    fill.GetAussenkurve().Copy(wedgeOuter ? q : u);
    fill.GetNebenkonturen().AddTail(new CSFloatVectArray(wedgeOuter ? u : q));
    fill.GetNebenkonturen().AddTail(v);
    fill.SetKonturenClosed(1);
    fill.UpdateSchnittListe();
}

int16_t NummerVon(COutlineObject& fill, CFloatVect a, CFloatVect b) {
    return int16_t(fill.GetSchnittNummer(fill.FindSchnitt(a, b)));
}

const CFloatVect kX(500, 1000);
const CFloatVect kS(100, 0);
const CFloatVect kP(900, 0);

TEST(UeberlappungErzeugen, WedgeGoesToBothNeighboursAndTheToggleTakesItBack) {
    for (const bool aussen : {false, true}) {
        COutlineObject fill;
        Keil(fill, aussen);
        ASSERT_EQ(fill.GetSchnittAnzahl(), 2);
        const int16_t s = NummerVon(fill, kX, kS);
        ASSERT_GT(s, 0);
        const double ganz = 1000.0 * 1000.0;
        const double keil = 800.0 * 1000.0 / 2.0;
        ASSERT_NEAR(Flaeche(fill), ganz, 1e-3);
        EXPECT_TRUE(fill.CanToggleUeberlappung(s)) << aussen;
        EXPECT_FALSE(fill.HasUeberlappung(s));

        int16_t neu = -1;
        ASSERT_TRUE(fill.ToggleUeberlappung(s, neu)) << aussen;
        // The wedge contour is gone, both neighbours cover the wedge.
        EXPECT_EQ(fill.GetNebenkonturen().GetCount(), 1) << aussen;
        EXPECT_NEAR(Flaeche(fill), ganz + keil, 1e-3) << aussen;
        // The selected cut lies where the partner ran, in an overlap area.
        ASSERT_GT(neu, 0) << aussen;
        CSchnitt* gewaehlt = fill.GetSchnitt(neu);
        const bool aufP = (gewaehlt->GetStartPoint() == kX && gewaehlt->GetEndPoint() == kP) ||
                          (gewaehlt->GetStartPoint() == kP && gewaehlt->GetEndPoint() == kX);
        EXPECT_TRUE(aufP) << aussen;
        EXPECT_TRUE(fill.HasUeberlappung(neu)) << aussen;
        EXPECT_TRUE(fill.IsEinseitigerSchnitt(gewaehlt)) << aussen;
        EXPECT_TRUE(fill.CanToggleUeberlappung(neu)) << aussen;

        // Pressed again: removed, no cut selected, the wedge its own piece.
        int16_t danach = -1;
        ASSERT_TRUE(fill.ToggleUeberlappung(neu, danach)) << aussen;
        EXPECT_EQ(danach, 0) << aussen;
        EXPECT_NEAR(Flaeche(fill), ganz, 1e-3) << aussen;
        EXPECT_EQ(fill.GetNebenkonturen().GetCount(), 2) << aussen;
        EXPECT_EQ(fill.GetSchnittAnzahl(), 2) << aussen;
        EXPECT_GT(NummerVon(fill, kX, kP), 0) << aussen;
    }
}

TEST(UeberlappungErzeugen, RefusedWithoutAPartnerAtExactlyOneEnd) {
    COutlineObject fill;
    Keil(fill, false);
    int16_t neu = -1;
    EXPECT_FALSE(fill.CanToggleUeberlappung(0));
    EXPECT_FALSE(fill.ToggleUeberlappung(3, neu));
    EXPECT_EQ(neu, 0);
}

TEST(UeberlappungErzeugen, MovingTheFreeEndOfOneHalfLeavesOneTwoSidedCut) {
    COutlineObject fill;
    Keil(fill, false);
    int16_t neu = 0;
    ASSERT_TRUE(fill.ToggleUeberlappung(NummerVon(fill, kX, kS), neu));
    ASSERT_GT(neu, 0);
    // The half along P runs from (900, 0) to the apex; its free end slides
    // along the wedge's bottom to (700, 0).
    CSchnitt* haelfte = fill.GetSchnitt(neu);
    ASSERT_TRUE(fill.IsEinseitigerSchnitt(haelfte));
    const int freiesEnde = haelfte->GetStartPoint() == kX ? 1 : 0;
    CSchnittAuswahl out;
    EXPECT_FALSE(fill.PreviewSchnittEdit(neu, 1 - freiesEnde, CFloatVect(700, 0), out));
    ASSERT_TRUE(fill.PreviewSchnittEdit(neu, freiesEnde, CFloatVect(700, 0), out));
    const CFloatVect ziel = freiesEnde == 0 ? out.m_ErsterPunkt : out.m_ZweiterPunkt;
    EXPECT_NEAR(ziel.x, 700.0, 0.05);
    EXPECT_EQ(ziel.y, 0.0f);
    const int16_t danach = fill.EditSchnitt(uint16_t(neu), int16_t(freiesEnde), CFloatVect(700, 0));
    ASSERT_GT(danach, 0);
    EXPECT_EQ(fill.GetSchnittAnzahl(), 1);
    CSchnitt* s = fill.GetSchnitt(danach);
    EXPECT_FALSE(fill.IsEinseitigerSchnitt(s));
    EXPECT_EQ(s, fill.FindSchnitt(kX, ziel));
    EXPECT_NEAR(Flaeche(fill), 1000.0 * 1000.0, 1e-3);
}

TEST(UeberlappungErzeugen, CutsEndingAtTwoNodesNearTheApexAreMadeToMeet) {
    // S ends at (490, 1000), P at (510, 1000); the wedge's apex stretch
    // between them dips to (500, 980), where both cuts come to meet.
    COutlineObject fill;
    CSFloatVectArray* u = &fill.GetAussenkurve();
    SetzePunkte(*u, {{490, 1000}, {0, 1000}, {0, 0}, {100, 0, S}, {490, 1000, E}});
    auto* q = new CSFloatVectArray();
    SetzePunkte(
        *q, {{490, 1000, S}, {100, 0, E}, {900, 0, S}, {510, 1000, E}, {500, 980}, {490, 1000}});
    auto* v = new CSFloatVectArray();
    SetzePunkte(*v, {{510, 1000, S}, {900, 0, E}, {1000, 0}, {1000, 1000}, {510, 1000}});
    fill.GetNebenkonturen().AddTail(q);
    fill.GetNebenkonturen().AddTail(v);
    fill.SetKonturenClosed(1);
    fill.UpdateSchnittListe();
    ASSERT_EQ(fill.GetSchnittAnzahl(), 2);
    const double ganz = Flaeche(fill);
    const CFloatVect m(500, 980);
    const int16_t s = NummerVon(fill, CFloatVect(490, 1000), kS);
    ASSERT_GT(s, 0);
    ASSERT_TRUE(fill.CanToggleUeberlappung(s));
    int16_t neu = 0;
    ASSERT_TRUE(fill.ToggleUeberlappung(s, neu));
    EXPECT_EQ(fill.GetNebenkonturen().GetCount(), 1);
    // Both neighbours now also cover the wedge M, (100, 0), (900, 0).
    EXPECT_NEAR(Flaeche(fill), ganz + 800.0 * 980.0 / 2.0, 1e-2);
    EXPECT_EQ(fill.GetSchnittAnzahl(), 2);
    EXPECT_GT(NummerVon(fill, m, kS), 0);
    EXPECT_GT(NummerVon(fill, m, kP), 0);
}

TEST(UeberlappungErzeugen, AThirdCutNearTheApexWithinTheLengthToleranceRefuses) {
    // S is about 1077 long: the box around its ends is 0.02 x 1077 = 21.5.
    // A slit from the top edge into a hole in U ends 20 (inside) or 30
    // (outside) from the apex.
    struct Fall {
        float x;
        bool angeboten;
    };
    for (const Fall& f : {Fall{480, false}, Fall{470, true}}) {
        COutlineObject fill;
        Keil(fill, false);
        auto* loch = new CSFloatVectArray();
        SetzePunkte(*loch, {{200, 700}, {300, 700}, {300, 800}, {200, 800}, {200, 700}});
        fill.GetLochkurven().AddTail(loch);
        const CFloatVect ziel(250, 750);
        const CFloatVect rand(f.x, 1000);
        int16_t nummer = 0;
        ASSERT_TRUE(fill.SchnittEingeben(rand + (rand - ziel) * 0.1, ziel, nummer)) << f.x;
        ASSERT_EQ(fill.GetSchnittAnzahl(), 3) << f.x;
        EXPECT_EQ(fill.CanToggleUeberlappung(NummerVon(fill, kX, kS)), f.angeboten) << f.x;
    }
}

TEST(UeberlappungErzeugen, TheApexToleranceIsTwoPercentOfTheCutButAtLeastOneAndAHalf) {
    // A fill h high cut by S straight down from (500, h) and by P from
    // (500 + gap, h) to (900, 0): S is h long, and P's apex end counts as
    // S's partner while the gap stays inside the tolerance.
    struct Fall {
        const char* name;
        float h;
        float gap;
        bool angeboten;
    };
    const Fall faelle[] = {
        {"short cut, inside 1.5", 50, 1.4f, true},
        {"short cut, beyond 1.5", 50, 1.6f, false},
        {"200 long, inside 4.0", 200, 3.9f, true},
        {"200 long, beyond 4.0", 200, 4.1f, false},
    };
    for (const Fall& f : faelle) {
        COutlineObject fill;
        const float x = 500 + f.gap;
        SetzePunkte(fill.GetAussenkurve(),
                    {{500, f.h}, {0, f.h}, {0, 0}, {500, 0, S}, {500, f.h, E}});
        auto* q = new CSFloatVectArray();
        SetzePunkte(*q, {{500, f.h, S}, {500, 0, E}, {900, 0, S}, {x, f.h, E}, {500, f.h}});
        auto* v = new CSFloatVectArray();
        SetzePunkte(*v, {{x, f.h, S}, {900, 0, E}, {1000, 0}, {1000, f.h}, {x, f.h}});
        fill.GetNebenkonturen().AddTail(q);
        fill.GetNebenkonturen().AddTail(v);
        fill.SetKonturenClosed(1);
        fill.UpdateSchnittListe();
        ASSERT_EQ(fill.GetSchnittAnzahl(), 2) << f.name;
        const int16_t s = NummerVon(fill, CFloatVect(500, f.h), CFloatVect(500, 0));
        ASSERT_GT(s, 0) << f.name;
        EXPECT_EQ(fill.CanToggleUeberlappung(s), f.angeboten) << f.name;
    }
}

TEST(UeberlappungErzeugen, EveryAcceptedDragOfAHalfsFreeEndCommitsThePreviewedEnd) {
    // The free end of the half along P dragged over a grid: each accepted
    // preview commits one two-sided cut from the apex to the previewed end,
    // the overlap gone and the area whole again; each refusal changes nothing.
    int angenommen = 0;
    for (float x = 50; x <= 1000; x += 75) {
        for (float y : {-40.0f, 0.0f, 60.0f, 400.0f}) {
            COutlineObject fill;
            Keil(fill, false);
            int16_t neu = 0;
            ASSERT_TRUE(fill.ToggleUeberlappung(NummerVon(fill, kX, kS), neu));
            CSchnitt* haelfte = fill.GetSchnitt(neu);
            const int freiesEnde = haelfte->GetStartPoint() == kX ? 1 : 0;
            const CFloatVect ziehen(x, y);
            CSchnittAuswahl vorschau;
            const bool ok = fill.PreviewSchnittEdit(neu, freiesEnde, ziehen, vorschau);
            const CFloatVect ende =
                freiesEnde == 0 ? vorschau.m_ErsterPunkt : vorschau.m_ZweiterPunkt;
            const double vorher = Flaeche(fill);
            const int16_t danach = fill.EditSchnitt(uint16_t(neu), int16_t(freiesEnde), ziehen);
            if (!ok) {
                EXPECT_EQ(danach, 0) << x << "," << y;
                EXPECT_NEAR(Flaeche(fill), vorher, 1e-6) << x << "," << y;
                continue;
            }
            ++angenommen;
            ASSERT_GT(danach, 0) << x << "," << y;
            CSchnitt* s = fill.GetSchnitt(danach);
            EXPECT_FALSE(fill.IsEinseitigerSchnitt(s)) << x << "," << y;
            EXPECT_EQ(s, fill.FindSchnitt(kX, ende)) << x << "," << y;
            EXPECT_NEAR(Flaeche(fill), 1000.0 * 1000.0, 1e-2) << x << "," << y;
        }
    }
    EXPECT_GT(angenommen, 3);
}

}  // namespace
