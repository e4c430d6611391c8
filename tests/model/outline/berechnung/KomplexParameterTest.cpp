// The complex fill's exchange with a parameter set, its completeness and
// extent, and the error report that moves the input context to the cause.

#include <gtest/gtest.h>

#include <cmath>

#include "model/EingabeKontext.h"
#include "model/outline/LochSchlitze.h"
#include "model/outline/OutlineObjectTestHilfen.h"
#include "model/outline/OutlineTexte.h"
#include "parameters/ParaSatz.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/UiTypes.h"

using namespace outline_test;

namespace {

// The square 0..100 is the outer contour in every test, including those of the derived error
// fixture.
class KomplexParameter : public OutlineUmgebung {
protected:
    void SetUp() override {
        OutlineUmgebung::SetUp();
        Setze(fill.GetAussenkurve(), Quadrat(0, 0, 100));
    }
    COutlineObject fill;
};

// Angles are in tenths of a degree, counted from the y axis and positive towards x: (0, 100) gives
// 0, (100, 100) gives 450, (100, 0) gives 900 and (-100, 0) gives -900.
TEST_F(KomplexParameter, FillAngleOfTheSingleDirectionLine) {
    struct Fall {
        CFloatVect ende;
        int16_t winkel;
    };
    for (const Fall& f : {Fall{{0, 100}, 0}, Fall{{100, 0}, 900}, Fall{{100, 100}, 450},
                          Fall{{-100, 0}, -900}}) {
        fill.SetStichlageLinie(CFloatVect(), f.ende);
        CParaSatz set;
        // Cleared beforehand, so that the true checked below can only come from GetParameter.
        set.m_Uebernahme[CParaSatz::UebStichlageFlaeche] = false;
        fill.GetParameter(&set);
        EXPECT_EQ(set.m_StichlageFlaeche.Get(), f.winkel) << f.ende.x << "," << f.ende.y;
        EXPECT_TRUE(set.m_Uebernahme[CParaSatz::UebStichlageFlaeche]);
    }
}

// The set is first read from the fill and then written back, so that its angle matches the line.
// Only after the angle changes to 900 may the line turn, from (0, 100) to (100, 0), keeping its
// length of 100.
TEST_F(KomplexParameter, SetParameterTurnsTheDirectionLineToTheAngle) {
    fill.SetStichlageLinie(CFloatVect(), CFloatVect(0, 100));
    CParaSatz set;
    fill.GetParameter(&set);
    fill.SetCalculated(TRUE);
    // Unchanged values turn nothing.
    fill.SetParameter(&set);
    EXPECT_EQ(fill.GetStichlageRichtung(), CFloatVect(0, 100));

    set.m_StichlageFlaeche.Set(900);
    fill.SetParameter(&set);
    const CFloatVect r = fill.GetStichlageRichtung();
    EXPECT_NEAR(r.x, 100.0, 1e-3);
    EXPECT_NEAR(r.y, 0.0, 1e-3);
    // The turned line makes the calculated state set above invalid.
    EXPECT_FALSE(fill.IsCalculated());
}

TEST_F(KomplexParameter, SetParameterAppliesDensityShorteningAndCompensation) {
    CParaSatz set;
    fill.GetParameter(&set);
    set.m_Stichdichte.Set(300);
    set.m_Verkuerzung.Set(80);
    set.m_Flaechenoptimiert.Set(true);
    set.m_FVStichUeberlapp.Set(7.5);
    fill.SetParameter(&set);
    EXPECT_EQ(fill.GetStichdichten().GetAt(0), 300);
    EXPECT_EQ(fill.GetVerkuerzung(), 80);
    // The area optimisation switch in the set arrives in the fill as distance compensation 1.
    EXPECT_EQ(fill.GetDistanzkompensation(), 1);
    EXPECT_EQ(fill.m_FVStichUeberlapp, 7.5);

    // A set built with FALSE counts just the values set afterwards as defined. SetDefinedParameter
    // therefore changes the density to 250 and leaves the shortening 80 and the overlap 7.5 from
    // the first call alone.
    CParaSatz nurDichte(FALSE);
    nurDichte.m_Stichdichte.Set(250);
    fill.SetDefinedParameter(&nurDichte);
    EXPECT_EQ(fill.GetStichdichten().GetAt(0), 250);
    EXPECT_EQ(fill.GetVerkuerzung(), 80);
    EXPECT_EQ(fill.m_FVStichUeberlapp, 7.5);
}

// Mode and both values of an island's division belong together, so setting one of them must carry
// the others over. Changing only the mode to rhythmic keeps 12 and 34.
TEST_F(KomplexParameter, DefinedDivisionValuesRebuildTheCurrentIslandWord) {
    fill.GetInseln().AddTail(Quadrat(20, 20, 10));
    fill.SetInselTeilung(1, kTeilungIrregulaer, 12, 34);
    CParaSatz set(FALSE);
    // Islands are selected from 1; this picks the single island of the fill.
    set.m_EditAuswahl.m_Insel = 1;
    set.m_Teilung.Set(kTeilungRhythmisch);
    fill.SetDefinedParameter(&set);
    int erster = 0;
    int zweiter = 0;
    EXPECT_EQ(fill.GetInselTeilung(1, erster, zweiter), kTeilungRhythmisch);
    EXPECT_EQ(erster, 12);
    EXPECT_EQ(zweiter, 34);

    set.m_Stichlaenge.Set(55);
    set.m_Teilung.Set(kTeilungRegelmaessig);
    fill.SetDefinedParameter(&set);
    EXPECT_EQ(fill.GetInselTeilung(1, erster, zweiter), kTeilungRegelmaessig);
    // In regular mode the stitch length 55 is the second value, and the first one falls back to 0
    // instead of keeping the old 12.
    EXPECT_EQ(erster, 0);
    EXPECT_EQ(zweiter, 55);
}

TEST_F(KomplexParameter, SpecialLayerValuesTravelBothWays) {
    fill.SwitchToLagenListen();
    // The pointer stays in use after AddTail, to check further down that the curve in the list was
    // changed in place.
    auto* gehrung = new CLageOutl(500, SonderlageGehrung);
    gehrung->SetGehrungUeberlappung(7);
    fill.GetLagenListen().GetAt(0)->AddTail(gehrung);
    fill.GetLagenListen().GetAt(0)->AddTail(new CLageOutl(500, SonderlageKeine));
    CParaSatz set;
    // Curves are selected from 1: 1 is the mitre curve, 2 the plain one.
    set.m_EditAuswahl.m_Stichlage = 1;
    set.m_Uebernahme[CParaSatz::AlleSonderlagen] = true;
    fill.GetParameter(&set);
    EXPECT_TRUE(set.m_SonderlageAktiv.Get());
    EXPECT_EQ(set.m_SonderlageTyp.Get(), SonderlageGehrung);
    EXPECT_EQ(set.m_GehrungUeberlappung.Get(), 7);
    // Reading one curve clears the request for all special layers, so a set that was just read
    // does not by itself write to every special curve.
    EXPECT_FALSE(set.m_Uebernahme[CParaSatz::AlleSonderlagen]);

    set.m_EditAuswahl.m_Stichlage = 2;
    fill.GetParameter(&set);
    EXPECT_FALSE(set.m_SonderlageAktiv.Get());

    // To every special-layer curve: the plain curve stays plain.
    CParaSatz alle(FALSE);
    alle.m_GehrungEckenrundung.Set(9);
    alle.m_Uebernahme[CParaSatz::AlleSonderlagen] = true;
    fill.SetDefinedParameter(&alle);
    EXPECT_EQ(gehrung->GetGehrungEckenrundung(), 9);
    // Only the corner rounding was defined, so the type of the curve must survive.
    EXPECT_EQ(gehrung->GetSonderlageTyp(), SonderlageGehrung);
    EXPECT_EQ(fill.GetLagenListen().GetAt(0)->GetAt(1)->GetGehrungEckenrundung(), 0);
}

TEST_F(KomplexParameter, SetVerkuerzungComparesFirst) {
    fill.SetCalculated(TRUE);
    // The shortening already stands at 100, so nothing changes: the result is 0 and the calculated
    // state survives. A real change returns 1 and drops that state.
    EXPECT_EQ(fill.SetVerkuerzung(100), 0);
    EXPECT_TRUE(fill.IsCalculated());
    EXPECT_EQ(fill.SetVerkuerzung(70), 1);
    EXPECT_EQ(fill.GetVerkuerzung(), 70);
    EXPECT_FALSE(fill.IsCalculated());
}

// A plain outer contour is enough by itself. With cuts the fill also needs direction curves, and
// an empty layer list does not count: it is complete only after the first curve is added.
TEST_F(KomplexParameter, CompletenessByMode) {
    EXPECT_TRUE(fill.IsComplete());
    COutlineObject leer;
    EXPECT_FALSE(leer.IsComplete());

    COutlineObject schnitte;
    LochSchlitzKontur schlitze;
    schnitte.GetAussenkurve().Copy(schlitze.Kontur());
    // The contour was copied straight into the fill, so the cut list has to be derived from its
    // marks first.
    schnitte.UpdateSchnittListe();
    EXPECT_FALSE(schnitte.IsComplete());
    schnitte.SwitchToLagenListen();
    EXPECT_FALSE(schnitte.IsComplete());
    schnitte.GetLagenListen().GetAt(0)->AddTail(new CLageOutl(500, 0));
    EXPECT_TRUE(schnitte.IsComplete());
}

// The hole reaches x = -50, the island y = 210 and the end offset x = 300. The direction line runs
// up to y = 900 and must not count, which is what the exact 210 proves.
TEST_F(KomplexParameter, ExtentCoversHolesIslandsAndTheEndButNotLines) {
    fill.GetLochkurven().AddTail(Quadrat(-50, 10, 20));
    fill.GetInseln().AddTail(Kontur({{10, 200}, {20, 210}}));
    fill.SetStichlageLinie(CFloatVect(0, 0), CFloatVect(0, 900));
    fill.SetEndOffset(CFloatVect(300, 50));
    fill.UpdateExtent(0);
    EXPECT_LE(fill.GetExtentMin().x, -50.0f);
    EXPECT_GE(fill.GetExtentMax().x, 300.0f);
    EXPECT_FLOAT_EQ(fill.GetExtentMax().y, 210.0f);
}

// The first stitch lies at start + stitch + offset = (100, 100) + (5, 5) + (10, 0) = (115, 105).
// From (115.5, 105.5) it is less than 1 away on both axes; from (116, 105) it is exactly 1 away in
// x, and that already needs a jump.
TEST_F(KomplexParameter, NeedsSprungUnlessTheFirstStitchIsWithinOne) {
    fill.SetStartpunkt(CFloatVect(100, 100));
    fill.GetStiche().Add(CSFloatVect(5, 5, 0));
    EXPECT_FALSE(fill.NeedsSprung(CFloatVect(10, 0), CFloatVect(115.5f, 105.5f)));
    EXPECT_TRUE(fill.NeedsSprung(CFloatVect(10, 0), CFloatVect(116, 105)));
}

TEST_F(KomplexParameter, BoundingRectOfTheCurrentContourMovedByTheStart) {
    fill.SetStartpunkt(CFloatVect(1000, 500));
    fill.GetLochkurven().AddTail(Kontur({{10, 10}, {30, 40}}));
    CEingabeKontext kontext;
    kontext.m_pObject = &fill;
    kontext.m_nStichModus = 0;
    // Selects the first hole, so the rectangle is the hole's 10..30 by 10..40 moved by the start
    // (1000, 500), not that of the square.
    kontext.m_EditAuswahl.m_Loch = 1;
    CFloatRect rect;
    ASSERT_TRUE(fill.GetBoundingRect(&kontext, &rect));
    EXPECT_EQ(rect.TopLeft(), CFloatVect(1010, 510));
    EXPECT_EQ(rect.BottomRight(), CFloatVect(1030, 540));

    // In cut mode the same selection yields no rectangle.
    kontext.m_nStichlagenModus = kModusSchnitte;
    EXPECT_FALSE(fill.GetBoundingRect(&kontext, &rect));
}

// ---- the error report

class KomplexFehler : public KomplexParameter {
protected:
    void SetUp() override {
        KomplexParameter::SetUp();
        AddOutlineTexte();
        // Two contours of each sort, so that an error number can point to a second one and a
        // mix-up between the sorts would show.
        fill.GetLochkurven().AddTail(Quadrat(10, 10, 5));
        fill.GetLochkurven().AddTail(Quadrat(30, 30, 5));
        fill.GetNebenkonturen().AddTail(Quadrat(200, 0, 50));
        fill.GetNebenkonturen().AddTail(Quadrat(300, 0, 50));
        fill.GetInseln().AddTail(Quadrat(50, 50, 5));
        fill.GetInseln().AddTail(Quadrat(60, 60, 5));
    }
    // Reports the error and expects one box whose text holds `text`.
    int Melde(int code, int kontur, int punkt, const char* text) {
        fill.SetFehlerCode(code);
        fill.FehlerKontur = kontur;
        fill.FehlerPunkt = punkt;
        // The script has to be in place before ReportFehler runs, since it is what answers the
        // box.
        ui::ModalScript script;
        ui::ModalScript::Step box;
        box.kind = ui::ModalKind::MessageBox;
        box.textContains = text;
        box.answerAtOnce = true;
        box.answer = IDOK;
        script.Then(box);
        const int result = fill.ReportFehler(&kontext);
        // Nothing remaining means the expected box really appeared. The report also has to reset
        // the error code, which is checked next.
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_EQ(fill.GetFehlerCode(), 0);
        return result;
    }
    CEingabeKontext kontext;
};

TEST_F(KomplexFehler, CrossingContoursSelectTheContourOfTheErrorNumber) {
    struct Fall {
        int kontur;
        int loch;
        int neben;
        int insel;
    };
    // Contours are numbered with the outer one as 0, then the holes, then the secondary contours:
    // with two holes, 2 is the second hole and 2 + 2 the second secondary contour. Islands have
    // bit 0x8000 set and count from 0, so 0x8001 is island 2 in the selection, which counts from
    // 1.
    for (const Fall& f : {Fall{0, 0, 0, 0}, Fall{2, 2, 0, 0}, Fall{2 + 2, 0, 2, 0},
                          Fall{0x8001, 0, 0, 2}}) {
        SCOPED_TRACE(f.kontur);
        // Leftover selections that the report must clear, or the user would land on a line instead
        // of the contour point.
        kontext.m_EditAuswahl.m_Lagelinie = 3;
        kontext.m_EditAuswahl.m_Teilungslinie = 1;
        kontext.SetAlleLagen(1);
        EXPECT_EQ(Melde(-6, f.kontur, 7, "Konturen schneiden sich"), 1);
        EXPECT_EQ(kontext.GetAlleLagen(), 0);
        EXPECT_EQ(kontext.m_EditAuswahl.m_Loch, f.loch);
        EXPECT_EQ(kontext.m_EditAuswahl.m_Nebenkontur, f.neben);
        EXPECT_EQ(kontext.m_EditAuswahl.m_Insel, f.insel);
        EXPECT_EQ(kontext.m_EditAuswahl.m_PunktIndex, 7);
        EXPECT_EQ(kontext.m_EditAuswahl.m_Lagelinie, 0);
        EXPECT_EQ(kontext.m_EditAuswahl.m_Teilungslinie, 0);
        // The input kind is the outer contour's in all four cases, even when a hole or an island
        // is selected.
        EXPECT_EQ(kontext.m_nEingabeArt, kKomplexAussenkontur);
    }
}

// A code without a cause to show still brings up its box, with the number in positive form, but
// keeps selection and mode as they were.
TEST_F(KomplexFehler, UnknownCodeShowsTheHintAndLeavesTheContext) {
    kontext.m_EditAuswahl.m_Loch = 2;
    kontext.m_EditAuswahl.m_PunktIndex = 4;
    kontext.SetAlleLagen(1);
    EXPECT_EQ(Melde(-3, 1, 1, "Fehler 3"), 0);
    EXPECT_EQ(kontext.GetAlleLagen(), 1);
    EXPECT_EQ(kontext.m_EditAuswahl.m_Loch, 2);
    EXPECT_EQ(kontext.m_EditAuswahl.m_PunktIndex, 4);
}

TEST_F(KomplexFehler, MissingCutSelectsTheHoleWithoutCurveMode) {
    kontext.m_nStichlagenModus = kModusStichlagen;
    kontext.m_EditAuswahl.m_Nebenkontur = 1;
    kontext.SetAlleLagen(1);
    // The result is 0 as for an unknown code, yet the context does change: callers cannot tell
    // from 0 that the selection stayed the same.
    EXPECT_EQ(Melde(kFehlerSchnitteFehlen, 1, 0, "Schnittlinie ein"), 0);
    EXPECT_EQ(kontext.GetAlleLagen(), 0);
    EXPECT_EQ(kontext.m_nStichlagenModus, kModusPunkte);
    EXPECT_EQ(kontext.m_EditAuswahl.m_Loch, 1);
    EXPECT_EQ(kontext.m_EditAuswahl.m_Nebenkontur, 0);
}

// Does not go through Melde, because the caption is checked as well as the text. The report also
// has to manage without an input context.
TEST_F(KomplexFehler, LoopErrorShowsItsTextInTheTitledBox) {
    fill.SetFehlerCode(kFehlerSchleife);
    ui::ModalScript script;
    ui::ModalScript::Step box;
    box.kind = ui::ModalKind::MessageBox;
    box.answerAtOnce = true;
    box.answer = IDOK;
    script.Then(box);
    fill.ReportFehler(nullptr);
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(script.Seen()[0].caption, CString("Fehler bei Aussenkontur"));
    // Find returns -1 when the text does not occur, so any other value means it was found.
    EXPECT_NE(script.Seen()[0].text.Find("Fehler A\n"), -1);
    EXPECT_NE(script.Seen()[0].text.Find("Schleife in einer Kontur"), -1);
}

}  // namespace
