// The construction drawing of a complex fill, checked on small images.

#include "ZeichnenTestHilfen.h"
#include <cmath>

#include "geometry/Spline.h"
#include "model/outline/lagen/LageOutl.h"
#include "platform/gdi/GdiTypes.h"

using namespace zeichnen_test;
using outline_test::kKurve;

namespace {

// kKeinAktiv is a bit combined with the mode value by OR; it does not overlap the bits of 5.
constexpr int kBearbeiten = 5;
constexpr int kKeinAktiv = 0x2000;

// The drawing tests put small contours into fill, steer DrawKonstruktion through the flags and
// selection in context and through the mode argument, and then count pixels of one colour inside
// boxes. Both box limits are inclusive, so 0 to 8 by 0 to 119 holds 9 x 120 pixels. Further tests
// check the geometry behind the drawing directly: lengthening short lines and joining two contours
// at a cut end.
class Konstruktion : public ZeichnenUmgebung {};

TEST_F(Konstruktion, WithoutTheConstructionFlagNothingIsDrawn) {
    Setze(fill.GetAussenkurve(), Quadrat(10, 10, 80));
    fill.GetLochkurven().AddTail(Quadrat(30, 30, 20));
    fill.GetTeilungslinien().AddTail(Kontur({{20, 20}, {80, 80}}));
    context.m_dwFlags &= ~DarstellungsFlag::Konstruktion;
    // The result is 1 only in the two cases with nothing selected, in mode 0 and in kBearbeiten; a
    // selection or mode 2 gives 0.
    struct Fall {
        const char* name;
        int loch;
        int teilung;
        int punkt;
        int modus;
        int ergebnis;
    } faelle[] = {
        {"nothing current", 0, 0, 0, 0, 1},
        {"a later point", 0, 0, 2, 0, 0},
        {"a hole", 1, 0, 0, 0, 0},
        {"a division line", 0, 1, 0, 0, 0},
        {"mode 2", 0, 0, 0, 2, 0},
        {"the element, nothing current", 0, 0, 0, kBearbeiten, 1},
    };
    for (const Fall& f : faelle) {
        // Reset for each case, so no selection leaks into the next one.
        context.m_EditAuswahl = EditAuswahl{};
        context.m_EditAuswahl.m_Loch = f.loch;
        context.m_EditAuswahl.m_Teilungslinie = f.teilung;
        context.m_EditAuswahl.m_PunktIndex = f.punkt;
        EXPECT_EQ(fill.DrawKonstruktion(&dc, &context, f.modus, CFloatVect(0, 0)), f.ergebnis) << f.name;
    }
    // The image is shared by all the cases, so one look at the end covers every call.
    EXPECT_TRUE(Leer());
}

TEST_F(Konstruktion, OverrideColourPaintsEveryRoleMarkerAndCorner) {
    const COLORREF ueber = RGB(1, 200, 3);
    context.m_crOverride = ueber;
    context.m_dwFlags |= DarstellungsFlag::PunktMarken;
    Setze(fill.GetAussenkurve(), Quadrat(10, 10, 80));
    // Point 2 is the corner opposite the start, (90, 90), where the last check expects its marker.
    fill.GetAussenkurve().ElementAt(2).kind |= 0x0008;
    fill.GetLochkurven().AddTail(Quadrat(30, 30, 20));
    fill.GetInseln().AddTail(Quadrat(60, 60, 10));
    fill.GetLagelinien().AddTail(Kontur({{15, 20, kKurve}, {85, 20, kKurve}}));
    fill.DrawKonstruktion(&dc, &context, kBearbeiten | kKeinAktiv, CFloatVect(0, 0));
    EXPECT_TRUE(NurFarben({ueber}));
    EXPECT_GT(Zaehle(ueber, 29, 29, 51, 51), 40);  // the hole
    EXPECT_GT(Zaehle(ueber, 59, 59, 71, 71), 20);  // the island
    EXPECT_GT(Zaehle(ueber, 20, 19, 80, 21), 30);  // the direction line
    // 87 to 93 is seven pixels each way, so 49 means that the marker is filled completely.
    EXPECT_EQ(Zaehle(ueber, 87, 87, 93, 93), 49);  // the filled corner marker at (90, 90)
}

TEST_F(Konstruktion, IndexMinusOneShowsThePreviousContourOfItsKindActive) {
    Setze(fill.GetAussenkurve(), Quadrat(5, 5, 110));
    fill.GetLochkurven().AddTail(Quadrat(10, 10, 20));
    fill.GetLochkurven().AddTail(Quadrat(60, 60, 20));
    context.m_EditAuswahl.m_Loch = 2;
    context.m_EditAuswahl.m_PunktIndex = -1;
    struct Fall {
        BOOL gummiband;
        bool erstes;
    } faelle[] = {{FALSE, true}, {TRUE, false}};
    for (const Fall& f : faelle) {
        // Wiped for each case; otherwise the hole drawn in the first pass would still count in the
        // second.
        bild.fill(Qt::white);
        view.gummiband = f.gummiband;
        fill.DrawKonstruktion(&dc, &context, 0, CFloatVect(0, 0));
        // The box is 22 x 22 = 484 pixels, so subtracting the white ones leaves what was painted.
        // A hole of side 20 has an outline of about 80 pixels, well over the limit of 40.
        const int erstes = 484 - Zaehle(kWeiss, 9, 9, 30, 30);
        const int zweites = 484 - Zaehle(kWeiss, 59, 59, 80, 80);
        EXPECT_EQ(erstes > 40, f.erstes) << f.gummiband;
        EXPECT_EQ(zweites > 40, !f.erstes) << f.gummiband;
        // The left edge of the outer contour runs at x = 5, inside this strip, so an all-white
        // strip shows that it was not drawn.
        EXPECT_EQ(Zaehle(kWeiss, 0, 0, 8, 119), 9 * 120) << "the outer contour is inactive";
    }
}

TEST_F(Konstruktion, GeneratedInterlockLinesAreDashedAndABadBaseIndexIsReset) {
    auto* gruppe = new CSFloatVectArrayList();
    gruppe->AddTail(Kontur({{20, 10}, {20, 90}}));
    gruppe->AddTail(Kontur({{60, 10}, {60, 90}}));
    fill.GetVerzahnungslinien().AddTail(gruppe);
    fill.m_bFVLinienAuto = 1;
    fill.m_FVBasisLinie = 0;
    fill.DrawKonstruktion(&dc, &context, kBearbeiten, CFloatVect(0, 0));
    const COLORREF farbe = Tabelle(13);
    // Rows 12 to 88 are 77 rows, so a solid line gives at least 77 pixels; the dashed one must
    // stay clearly below that.
    const int basis = Zaehle(farbe, 19, 12, 21, 88);
    const int erzeugt = Zaehle(farbe, 59, 12, 61, 88);
    EXPECT_GE(basis, 77);
    EXPECT_GT(erzeugt, 10);
    EXPECT_LT(erzeugt, 65);
    fill.m_FVBasisLinie = 5;
    fill.DrawKonstruktion(&dc, &context, kBearbeiten, CFloatVect(0, 0));
    EXPECT_EQ(fill.m_FVBasisLinie, 0);
}

TEST_F(Konstruktion, DirectionLinesThatWouldJoinCrosswiseJoinStraight) {
    fill.GetLagelinien().AddTail(Kontur({{10, 20, kKurve}, {50, 20, kKurve}}));
    // This line runs against the first one. Joining start to start would lead from (10, 20) to
    // (50, 40) and cross the other join at (30, 30), the middle of the box that must stay empty.
    fill.GetLagelinien().AddTail(Kontur({{50, 40, kKurve}, {10, 40, kKurve}}));
    fill.DrawKonstruktion(&dc, &context, kBearbeiten, CFloatVect(0, 0));
    const COLORREF farbe = Tabelle(9);
    EXPECT_GT(Zaehle(farbe, 9, 23, 11, 37), 3);   // A to D
    EXPECT_GT(Zaehle(farbe, 49, 23, 51, 37), 3);  // B to C
    EXPECT_EQ(Zaehle(farbe, 25, 25, 35, 35), 0);  // no crossing join
}

// The missing length is split evenly between both ends: a line of 1.5 lacks 0.5 to the minimum of
// 2, so each end moves out by 0.25. Two equal points give no direction and stay put, and a line of
// 3 is long enough already.
TEST_F(Konstruktion, ShortDirectionCurvesAreLengthenedAboutTheirMiddle) {
    struct Fall {
        CFloatVect a, b;
        CFloatVect a2, b2;
    } faelle[] = {
        {{5, 5}, {5, 5}, {5, 5}, {5, 5}},
        {{10, 10}, {11, 10}, {9.5f, 10}, {11.5f, 10}},
        {{0, 0}, {0, -1.5f}, {0, 0.25f}, {0, -1.75f}},
        {{0, 0}, {3, 0}, {0, 0}, {3, 0}},
    };
    for (const Fall& f : faelle) {
        CFloatVect a = f.a;
        CFloatVect b = f.b;
        fill.ErweiterKurzeStrecke(&dc, a, b, false);
        EXPECT_EQ(a, f.a2);
        EXPECT_EQ(b, f.b2);
    }
    EXPECT_DOUBLE_EQ(fill.GetMinLinienLaenge(), 2.0);
    // Computed at ten design units per pixel: 15 pixels are 150 units.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(10, 10);
    dc.SetViewportExt(1, 1);
    CFloatVect a(0, 0);
    CFloatVect b(100, 0);
    // With true the minimum is recomputed from the mapping of dc. The line of 100 lacks 50 to the
    // new 150, so each end moves out by 25.
    fill.ErweiterKurzeStrecke(&dc, a, b, true);
    EXPECT_DOUBLE_EQ(fill.GetMinLinienLaenge(), 150.0);
    EXPECT_EQ(a, CFloatVect(-25, 0));
    EXPECT_EQ(b, CFloatVect(125, 0));
}

}  // namespace

namespace {

// A structured square 10..90 with three vertical direction curves.
class KurvenZeichnen : public ZeichnenUmgebung {
protected:
    void SetUp() override {
        ZeichnenUmgebung::SetUp();
        Setze(fill.GetAussenkurve(), Quadrat(10, 10, 80));
        fill.SwitchToLagenListen();
        int n = 0;
        for (float x : {30.0f, 50.0f, 70.0f}) {
            // The lines overshoot the square by 30 on both sides; the curves they create end on
            // its edges, at y = 10 and y = 90.
            ASSERT_TRUE(fill.AddLagenFromLine(CFloatVect(x, -20), CFloatVect(x, 120), 40, 0, n));
        }
        context.m_nStichlagenModus = kModusStichlagen;
    }
    // The running number of the curve at x.
    int Nummer(float x) {
        // Curves are found by the x of their start point, so the tests do not depend on the order
        // in which they are numbered. Numbers start at 1, which leaves 0 free for no match.
        for (int n = 1; n <= fill.GetStichlagekurvenAnzahl(); ++n) {
            CSFloatVectArray* kontur = nullptr;
            CFloatVect a;
            CFloatVect b;
            // GetStichlagekurve sets kontur, which the spline argument then dereferences. The line
            // therefore needs the C++17 rule that the object expression is evaluated before the
            // arguments.
            fill.GetStichlagekurve(n, &kontur, nullptr, nullptr)->GetPunkte(CSpline(*kontur, true), a, b);
            if (std::fabs(a.x - x) < 0.5f) {
                return n;
            }
        }
        return 0;
    }
};

TEST_F(KurvenZeichnen, CurrentCurveShowsItsHandlesAndSpecialLayersAreDashed) {
    context.m_EditAuswahl.m_Stichlage = Nummer(50);
    CLageOutl* sonder = fill.GetStichlagekurve(Nummer(70), nullptr, nullptr, nullptr);
    sonder->SetSonderlageTyp(SonderlageGehrung);
    fill.DrawKonstruktion(&dc, &context, kBearbeiten, CFloatVect(0, 0));
    const COLORREF aktiv = Tabelle(8);
    EXPECT_EQ(Zaehle(aktiv, 47, 7, 53, 13), 49);   // the start handle
    EXPECT_EQ(Zaehle(aktiv, 47, 87, 53, 93), 49);  // the end handle
    // Rows 20 to 80 are 61 rows, so a solid curve gives at least 61 pixels. The curve at 30
    // reaches this in the active colour too, without being the selected one.
    EXPECT_EQ(Zaehle(aktiv, 49, 20, 51, 80) >= 61, true);  // the solid curve between them
    EXPECT_EQ(Zaehle(aktiv, 29, 20, 31, 80) >= 61, true);  // a curve of the same contour
    const int gestrichelt = Zaehle(aktiv, 69, 20, 71, 80);
    EXPECT_GT(gestrichelt, 10);
    EXPECT_LT(gestrichelt, 55);
}

}  // namespace

#include "../schnitte/SchnittFuellungen.h"

namespace {

class Verbunden : public ZeichnenUmgebung {};

TEST_F(Verbunden, TheTwoContoursOfACutEndJoinIntoOnePath) {
    outline_test::DreiLoecher(fill);
    int16_t n = 0;
    ASSERT_TRUE(fill.SchnittEingeben({1450, -100}, {1450, 1100}, n));
    ASSERT_EQ(fill.GetNebenkonturen().GetCount(), 1);
    CSFloatVectArray* aussen = &fill.GetAussenkurve();
    CSFloatVectArray* neben = fill.GetNebenkonturen().GetAt(0);
    int geprueft = 0;
    for (CSFloatVectArray* kontur : {aussen, neben}) {
        const CSFloatVectArray* andere = kontur == aussen ? neben : aussen;
        for (int i = 0; i < kontur->GetSize(); ++i) {
            // The call may change the index, so it gets a copy and i keeps the original position
            // for the comparisons.
            int16_t index = int16_t(i);
            CSFloatVectArray pfad;
            if (!fill.VerbindeKonturenAmSchnitt(kontur, index, pfad)) {
                EXPECT_EQ(pfad.GetSize(), 0);
                EXPECT_EQ(index, i);
                continue;
            }
            ++geprueft;
            // Both contours whole, the point where it was.
            EXPECT_EQ(pfad.GetSize(), kontur->GetSize() + andere->GetSize());
            // These stop the test on failure, because the next lines read the path at this index.
            ASSERT_GE(index, 0);
            ASSERT_LT(index, pfad.GetSize());
            EXPECT_EQ(CFloatVect(pfad.GetAt(index)), CFloatVect(kontur->GetAt(i)));
            EXPECT_EQ(pfad.GetAt(index).kind, kontur->GetAt(i).kind);
            // A point carrying the full start mark must not be joined. Comparing the masked value
            // with the whole mark lets a kind with only part of its bits through.
            EXPECT_NE(kontur->GetAt(i).kind & SchnittMarke::Start, SchnittMarke::Start);
        }
    }
    // Without this the loop would pass even if every call had refused.
    EXPECT_GE(geprueft, 2);
    // Points that are no cut end join nothing.
    int frei = 0;
    // Looks for the first outer point that is not at a cut; the size limit ends the search if
    // there is none.
    while (frei < aussen->GetSize() && fill.IsSchnittAmKnoten(aussen, int16_t(frei), false)) {
        ++frei;
    }
    ASSERT_LT(frei, aussen->GetSize());
    int16_t index = int16_t(frei);
    CSFloatVectArray pfad;
    // The path is filled beforehand to show that a refused call empties it.
    pfad.Add(CSFloatVect(1, 1, 1));
    EXPECT_FALSE(fill.VerbindeKonturenAmSchnitt(aussen, index, pfad));
    EXPECT_EQ(pfad.GetSize(), 0);
    EXPECT_EQ(index, frei);
}

}  // namespace
