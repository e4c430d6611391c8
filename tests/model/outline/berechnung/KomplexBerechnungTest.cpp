// The complex fill's calculation: the contour records of the structured
// fill, the path choice, the plain fill through the stitch library and the
// bookkeeping of success and failure.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/flaechen/FlaechenLaden.h"
#include "model/outline/LochSchlitze.h"
#include "model/outline/OutlineBibliothek.h"
#include "model/outline/OutlineObjectTestHilfen.h"
#include "model/outline/berechnung/CxOutlineStructBau.h"
#include "plenmora/records/FillStructs.h"

using namespace outline_test;

namespace {

// GoogleTest builds a new fixture object for each test, so every test starts with a fresh fill and
// nothing carries over from one test to the next.
class KomplexBerechnung : public OutlineUmgebung {
protected:
    COutlineObject fill;
};

// A closed contour of 9 points (8 segments) whose orientation is -1.
void NeunPunkte(COutlineObject& fill) {
    // The last point repeats the first to close the contour, so nine points give segments 0 to 7.
    // The mirrored segment numbers in the first test count on this.
    Setze(fill.GetAussenkurve(), Kontur({{0, 0},
                                         {500, 0},
                                         {1000, 0},
                                         {1000, 500},
                                         {1000, 1000},
                                         {500, 1000},
                                         {0, 1000},
                                         {0, 500},
                                         {0, 0}}));
    // The list is turned round only when its sign comes out positive, so the helper ends with the
    // same orientation whichever way the points above were typed. Reversing keeps (0, 0) at both
    // ends, so the contour stays closed.
    if (fill.GetKonturOrientierung(&fill.GetAussenkurve()) > 0) {
        fill.GetAussenkurve().Reverse();
    }
    // The orientation was asked for before the possible reversal, so the stored value is set back
    // to 0 rather than left over from the old direction. The caller asserts that -1 is then
    // reported.
    fill.GetAussenkurve().SetOrientation(0);
}

// Builds a curve from segment s0 at parameter t0 to segment s1 at parameter t1, with the given
// density. The result is a raw pointer that the tests hand straight to a list with AddTail and
// never delete themselves.
CLageOutl* Kurve(int16_t s0, double t0, int16_t s1, double t1, int16_t dichte) {
    auto* kurve = new CLageOutl(dichte, 0);
    // CSplinePos takes the parameter first and the segment second, the reverse of this helper's
    // argument order, so a swap here would compile quietly through number conversion.
    kurve->SetRelPositionen(nullptr, CSplinePos(t0, s0, 0), CSplinePos(t1, s1, 0));
    return kurve;
}

// In the reversed contour segment s becomes 7 - s and parameter t becomes 1 - t, while each
// curve's start stays its start. The curve that was added last comes first in the record.
TEST_F(KomplexBerechnung, RecordsOfAReversedContourAreMirroredAndReordered) {
    NeunPunkte(fill);
    ASSERT_EQ(fill.GetKonturOrientierung(&fill.GetAussenkurve()), -1);
    fill.SwitchToLagenListen();
    CLagenListe& liste = *fill.GetLagenListen().GetAt(0);
    liste.AddTail(Kurve(2, 0.25, 5, 0.75, 50));
    liste.AddTail(Kurve(0, 0.5, 3, 0.5, 300));
    CLagenKurve element;
    int code = -1;
    int kontur = -1;
    int punkt = -1;
    ASSERT_TRUE(CalcStichlagen(fill, element, 0, 0, -1, code, kontur, punkt));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(element.m_Wert, -1);
    ASSERT_EQ(element.m_Punkte.GetSize(), 9);
    ASSERT_EQ(element.m_Abschnitte.GetSize(), 2);
    const CLagenAbschnitt& erster = element.m_Abschnitte[0];
    // The curve added second, from segment 0 to segment 3, turns into 7 to 4. Its parameter 0.5 is
    // its own mirror image, and its density of 300 passes through unchanged.
    EXPECT_EQ(erster.m_Start.segment, 7 - 0);
    EXPECT_DOUBLE_EQ(erster.m_Start.t, 0.5);
    EXPECT_EQ(erster.m_Ende.segment, 7 - 3);
    EXPECT_EQ(erster.m_Dichte, 300);
    const CLagenAbschnitt& zweiter = element.m_Abschnitte[1];
    // The curve added first ran from segment 2 at 0.25 to segment 5 at 0.75. Mirrored, it starts
    // at 7 - 2 = 5 with 1 - 0.25 = 0.75 and ends at 7 - 5 = 2 with 0.25.
    EXPECT_EQ(zweiter.m_Start.segment, 5);
    EXPECT_DOUBLE_EQ(zweiter.m_Start.t, 0.75);
    EXPECT_EQ(zweiter.m_Ende.segment, 2);
    EXPECT_DOUBLE_EQ(zweiter.m_Ende.t, 0.25);
    // Raised in the record only.
    EXPECT_EQ(zweiter.m_Dichte, 200);
    // The object's own curve must still hold 50 after the record got 200, otherwise a calculation
    // would change the user's data.
    EXPECT_EQ(liste.GetAt(0)->GetDichte(), 50);
    // The record's points run the other way.
    EXPECT_EQ(CFloatVect(element.m_Punkte.GetAt(1)), CFloatVect(fill.GetAussenkurve().GetAt(7)));
}

// SwitchToLagenListen is deliberately not called, so the contour has no curve list at all. That
// differs from an empty list, which the next test shows being filled.
TEST_F(KomplexBerechnung, ContourWithoutCurveListReportsCodeOne) {
    Setze(fill.GetAussenkurve(), Quadrat(0, 0, 1000));
    fill.GetLochkurven().AddTail(Quadrat(100, 100, 10));
    CLagenKurve element;
    // Starts at 0 so that the expected 1 has to come from the call.
    int code = 0;
    int kontur = -1;
    int punkt = -1;
    EXPECT_FALSE(CalcStichlagen(fill, element, 0, 0, -1, code, kontur, punkt));
    EXPECT_EQ(code, 1);
    EXPECT_EQ(kontur, 0);
    // The fill has only an outer contour and one hole, so 3 as the third argument fails as well.
    // Only the return value is checked here.
    EXPECT_FALSE(CalcStichlagen(fill, element, 3, 0, -1, code, kontur, punkt));
}

TEST_F(KomplexBerechnung, EmptyCurveListGetsLayersFromThePunching) {
    Setze(fill.GetAussenkurve(), Quadrat(0, 0, 1000));
    fill.GetNebenkonturen().AddTail(Quadrat(2000, 0, 600));
    // Called after the secondary contour is added, so that both contours get a list; the loop
    // below reads lists 0 and 1.
    fill.SwitchToLagenListen();
    CxOutlineStruct record;
    BuildCxOutlineStruct(fill, record, 0);
    EXPECT_EQ(record.m_Status, 0);
    ASSERT_EQ(record.m_LagenKurven.GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const CLagenListe* liste = fill.GetLagenListen().GetAt(i);
        // The lists were empty before the build, so the computed layers are written back into the
        // object and not just into the record. Each layer then has one section in the contour's
        // record.
        EXPECT_GT(liste->GetCount(), 0);
        const CLagenKurve* element = record.m_LagenKurven.GetAt(record.m_LagenKurven.FindIndex(i));
        EXPECT_EQ(element->m_Abschnitte.GetSize(), liste->GetCount());
        EXPECT_EQ(element->m_Abschnitte[0].m_Dichte, 500);
    }
}

// An outer contour of a single point counts as empty. The build changes the fill itself: the last
// secondary contour moves into the outer place, and its curve list moves from index 1 to index 0.
TEST_F(KomplexBerechnung, EmptyOuterContourTakesTheLastSecondaryWithItsCurves) {
    Setze(fill.GetAussenkurve(), Kontur({{5, 5}}));
    fill.GetNebenkonturen().AddTail(Quadrat(2000, 0, 600));
    fill.SwitchToLagenListen();
    // The density 400 marks this curve, so the check after the build can tell that list 1 survived
    // and the outer contour's own list went.
    fill.GetLagenListen().GetAt(1)->AddTail(Kurve(0, 0.5, 2, 0.5, 400));
    CxOutlineStruct record;
    BuildCxOutlineStruct(fill, record, 0);
    EXPECT_EQ(fill.GetNebenkonturen().GetCount(), 0);
    EXPECT_EQ(CFloatVect(fill.GetAussenkurve().GetAt(0)), CFloatVect(2000, 0));
    ASSERT_EQ(fill.GetLagenListen().GetCount(), 1);
    ASSERT_EQ(fill.GetLagenListen().GetAt(0)->GetCount(), 1);
    EXPECT_EQ(fill.GetLagenListen().GetAt(0)->GetAt(0)->GetDichte(), 400);
    ASSERT_EQ(record.m_LagenKurven.GetCount(), 1);

    // With no secondary contour to move up, the build ends with no contour record.
    COutlineObject einzeln;
    Setze(einzeln.GetAussenkurve(), Kontur({{5, 5}}));
    einzeln.SwitchToLagenListen();
    CxOutlineStruct leer;
    BuildCxOutlineStruct(einzeln, leer, 0);
    EXPECT_EQ(leer.m_LagenKurven.GetCount(), 0);
}

// ---- CalcStiche

// Every stitch of the fill lies in the square 0..1000 (within a unit) and
// outside the square 330..470 that the hole encloses.
void PruefeInnen(const CSFloatVectArray& stiche) {
    for (int i = 0; i < stiche.GetSize(); ++i) {
        const CSFloatVect s = stiche.GetAt(i);
        ASSERT_TRUE(s.x > -1 && s.x < 1001 && s.y > -1 && s.y < 1001) << i;
        // The hole is a slightly crooked quadrilateral whose edges reach at most x 320.4 and y
        // 320.7 on the low sides and at least x 480.2 and y 470.9 on the high sides. The square
        // from 330 to 470 therefore lies wholly within it.
        ASSERT_FALSE(s.x > 330 && s.x < 470 && s.y > 330 && s.y < 470) << i;
    }
}

TEST_F(KomplexBerechnung, PlainFillRaisesLowDensitiesAndStaysInside) {
    Setze(fill.GetAussenkurve(), Quadrat(0, 0, 1000));
    fill.GetLochkurven().AddTail(
        Kontur({{310.3f, 320.7f}, {480.2f, 305.1f}, {490.6f, 470.9f}, {320.4f, 485.3f}, {310.3f, 320.7f}}));
    fill.SetStichlageLinie(CFloatVect(0, 0), CFloatVect(86.6f, 50));
    // The two densities show that only the first entry is raised: 50 becomes 200, while the 150
    // added behind it stays, although it is below 200 too.
    fill.GetStichdichten().SetAt(0, 50);
    fill.GetStichdichten().Add(150);
    fill.SetEndOffset(CFloatVect(1000, 1000));
    // An old error is planted so that the check for 0 proves a successful run clears it.
    fill.SetFehlerCode(-6);
    ASSERT_TRUE(fill.CalcStiche(nullptr, 0, CFloatVect())) << fill.GetFehlerCode();
    EXPECT_EQ(fill.GetStichdichten().GetAt(0), 200);
    EXPECT_EQ(fill.GetStichdichten().GetAt(1), 150);
    EXPECT_EQ(fill.GetFehlerCode(), 0);
    EXPECT_TRUE(fill.IsCalculated());
    EXPECT_FALSE(fill.IsStartVerschoben());
    EXPECT_FALSE(fill.IsEndGeaendert());
    ASSERT_GT(fill.GetStiche().GetSize(), 100);
    PruefeInnen(fill.GetStiche());

    // Calculated: nothing to do. Marked: the same stitches again.
    CSFloatVectArray erste;
    // A copy is needed because the recalculation below writes into the fill's own stitch list.
    erste.Copy(fill.GetStiche());
    EXPECT_TRUE(fill.CalcStiche(nullptr, 0, CFloatVect()));
    // Without this mark the next call would return at once, as the one above does, and the
    // comparison would prove nothing about repeatability.
    fill.SetCoordEditState(1);
    ASSERT_TRUE(fill.CalcStiche(nullptr, 0, CFloatVect()));
    ASSERT_EQ(fill.GetStiche().GetSize(), erste.GetSize());
    for (int i = 0; i < erste.GetSize(); ++i) {
        ASSERT_EQ(fill.GetStiche().GetAt(i), erste.GetAt(i)) << i;
    }
}

// With stitch status 1 the call reports success without touching the list. IsCalculated stays
// false, so a TRUE result alone does not mean that stitches were computed.
TEST_F(KomplexBerechnung, HandEditedStitchesAreLeftAlone) {
    Setze(fill.GetAussenkurve(), Quadrat(0, 0, 1000));
    fill.GetStiche().Add(CSFloatVect(1, 2, 0));
    fill.SetStichStatus(1);
    EXPECT_TRUE(fill.CalcStiche(nullptr, 0, CFloatVect()));
    EXPECT_EQ(fill.GetStiche().GetSize(), 1);
    EXPECT_FALSE(fill.IsCalculated());
}

// The call gives up before the error code is reset, so the planted -6 is still there. Compare the
// outer contour of one point in the last test, where the code is replaced.
TEST_F(KomplexBerechnung, NoOuterPointsKeepsThePreviousError) {
    fill.SetFehlerCode(-6);
    EXPECT_FALSE(fill.CalcStiche(nullptr, 0, CFloatVect()));
    EXPECT_EQ(fill.GetFehlerCode(), -6);
}

TEST_F(KomplexBerechnung, HoleWithCutLinesFailsWithMissingCut) {
    LochSchlitzKontur schlitze;
    fill.GetAussenkurve().Copy(schlitze.Kontur());
    fill.GetLochkurven().AddTail(Quadrat(100, 100, 50));
    // The outer curve was copied in directly, so the cut list has to be brought up to date by
    // hand. The assertion below makes sure there are cuts, since the expected error depends on
    // them.
    fill.UpdateSchnittListe();
    ASSERT_GT(fill.GetSchnittAnzahl(), 0);
    EXPECT_FALSE(fill.CalcStiche(nullptr, 0, CFloatVect()));
    EXPECT_EQ(fill.GetFehlerCode(), kFehlerSchnitteFehlen);
    EXPECT_EQ(fill.GetFehlerKontur(), 1);
    EXPECT_EQ(fill.GetFehlerPunkt(), 0);
}

TEST_F(KomplexBerechnung, StructuredFillPreparesItsCurvesAndTheLibraryFillsIt) {
    LochSchlitzKontur schlitze;
    fill.SetKonturen(schlitze.Kontur(), CSFloatVectArrayList(), CSFloatVectArrayList(), 500, false);
    // The name stands for no macro set up here; finding it unchanged at the end shows that the
    // structured path left it alone.
    fill.MakroName = "Irgendein";
    ASSERT_EQ(fill.GetLagenListen().GetCount(), 1);
    EXPECT_TRUE(fill.CalcStiche(nullptr, 0, CFloatVect()));
    EXPECT_EQ(fill.GetFehlerCode(), 0);
    EXPECT_TRUE(fill.IsCalculated());
    EXPECT_GT(fill.GetStiche().GetSize(), 10);
    // The structured fill never loads the macro; its layers came from the
    // automatic punching and stay.
    EXPECT_EQ(fill.MakroName, CString("Irgendein"));
    EXPECT_GT(fill.GetLagenListen().GetAt(0)->GetCount(), 0);
}

// The line at y = 500 runs right across the square and splits it into two halves, which is where
// the two area entries come from.
TEST_F(KomplexBerechnung, InterlockLinesWithoutMacroTakeTheGradientPath) {
    Setze(fill.GetAussenkurve(), Quadrat(0, 0, 1000));
    auto* gruppe = new CSFloatVectArrayList();
    gruppe->AddTail(Kontur({{0, 500}, {1000, 500}}));
    fill.GetVerzahnungslinien().AddTail(gruppe);
    fill.SetEndOffset(CFloatVect(1000, 1000));
    ASSERT_TRUE(fill.CalcStiche(nullptr, 0, CFloatVect())) << fill.GetFehlerCode();
    EXPECT_EQ(fill.GetFehlerCode(), 0);
    // Two areas, each stitched once, after the gradient's first point.
    EXPECT_EQ(fill.m_FVGebietsWerte.GetSize(), 2);
    ASSERT_GT(fill.GetStiche().GetSize(), 100);
    EXPECT_EQ(fill.GetStiche().GetAt(0), CSFloatVect(0, 0, 0));
}

// A macro shape of two points for any name.
double Welle(const CString&, CSFloatVectArray& shape, CFloatVect& min, CFloatVect& max) {
    shape.Add(CSFloatVect(0, 0, 1));
    shape.Add(CSFloatVect(10, 4, 1));
    min = CFloatVect(0, 0);
    max = CFloatVect(10, 5);
    return 2.0;
}

// Uses the same square and the same interlock line as the test before; the macro is what moves the
// fill from the gradient path to the plain one.
TEST_F(KomplexBerechnung, AMacroWithInterlockLinesTakesThePlainPath) {
    const MakroDateiLader vorher = SetMakroDateiLader(&Welle);
    Setze(fill.GetAussenkurve(), Quadrat(0, 0, 1000));
    fill.GetVerzahnungslinien().AddTail(new CSFloatVectArrayList());
    fill.GetVerzahnungslinien().GetHead()->AddTail(Kontur({{0, 500}, {1000, 500}}));
    fill.SetEndOffset(CFloatVect(1000, 1000));
    fill.MakroName = "welle";
    fill.MakroBreite = 50;
    fill.MakroHoehe = 100;
    fill.MakroAbstand = 200;
    // The result is kept in a variable so that the previous loader is back in place before an
    // assertion can leave the test. Otherwise Welle would stay installed for the tests that
    // follow.
    const BOOL r = fill.CalcStiche(nullptr, 0, CFloatVect());
    SetMakroDateiLader(vorher);
    ASSERT_TRUE(r) << fill.GetFehlerCode();
    // A filled shape shows that the loader was really called during the calculation.
    EXPECT_GT(fill.MakroForm.GetSize(), 0);
    // No gradient areas: the fill went through the plain export.
    EXPECT_EQ(fill.m_FVGebietsWerte.GetSize(), 0);
    const CSFloatVectArray& stiche = fill.GetStiche();
    ASSERT_GT(stiche.GetSize(), 100);
    for (int i = 0; i < stiche.GetSize(); ++i) {
        const CSFloatVect p = stiche.GetAt(i);
        ASSERT_TRUE(p.x > -1 && p.x < 1001 && p.y > -1 && p.y < 1001) << i;
    }
    EXPECT_EQ(fill.GetVerzahnungslinien().GetCount(), 1);
}

// What the structured fill's library call received, and what it answers.
struct CxAufruf {
    int aufrufe = 0;
    int flags = -1;
    unsigned char maxRows = 0;
    RASTERLINIEN_START_ENDE* rse = nullptr;
    int kurven = 0;
    int r = 1;
    int status = 0;
    int kontur = 0;
    int punkt = 0;
};
CxAufruf g_cx;

int CxAttrappe(CxOutlineStruct& record, int flags, CSFloatVectArray& out,
               RASTERLINIEN_START_ENDE* rse, unsigned char maxRows) {
    ++g_cx.aufrufe;
    g_cx.flags = flags;
    g_cx.maxRows = maxRows;
    g_cx.rse = rse;
    g_cx.kurven = int(record.m_LagenKurven.GetCount());
    // The list is emptied first, so after a call it holds exactly these two stitches however often
    // the calculation is repeated.
    out.RemoveAll();
    out.Add(CSFloatVect(10, 20, 0));
    out.Add(CSFloatVect(30, 40, 0));
    // The status is written only when one is set, so a code that the struct already carries
    // survives the call. The test of the layer code relies on this.
    if (g_cx.status != 0) {
        record.m_Status = g_cx.status;
        record.m_FehlerKontur = g_cx.kontur;
        record.m_FehlerPunkt = g_cx.punkt;
    }
    return g_cx.r;
}

// The structured fill with the library's call stood in for.
class StrukturierteBerechnung : public KomplexBerechnung {
protected:
    void SetUp() override {
        KomplexBerechnung::SetUp();
        g_cx = CxAufruf();
        // The setter returns the function installed before. It is saved ahead of the assertion
        // below because TearDown runs even when SetUp fails.
        vorher = SetCxOutlineBerechnung(&CxAttrappe);
        // One curve across the square, so no layer has to be computed.
        Setze(fill.GetAussenkurve(), Quadrat(0, 0, 1000));
        fill.SwitchToLagenListen();
        // The curve goes from the middle of side 0 to the middle of the opposite side 2.
        fill.GetLagenListen().GetAt(0)->AddTail(Kurve(0, 0.5, 2, 0.5, 300));
        ASSERT_TRUE(fill.HasLagenOrSchnitte());
    }
    void TearDown() override {
        SetCxOutlineBerechnung(vorher);
        KomplexBerechnung::TearDown();
    }
    CxOutlineBerechnung vorher = nullptr;
};

TEST_F(StrukturierteBerechnung, ASuccessfulCallGivesItsStitchesAndClearsTheError) {
    fill.SetFehlerCode(-6);
    ASSERT_TRUE(fill.CalcStiche(nullptr, 0, CFloatVect()));
    EXPECT_EQ(g_cx.aufrufe, 1);
    EXPECT_EQ(g_cx.flags, 0);
    // The object's own start-and-end record, at most 30 lines per list.
    EXPECT_EQ(g_cx.rse, &fill.m_RasterlinienStartEnde);
    EXPECT_EQ(g_cx.maxRows, 30);
    EXPECT_EQ(g_cx.kurven, 1);
    ASSERT_EQ(fill.GetStiche().GetSize(), 2);
    EXPECT_EQ(fill.GetStiche().GetAt(1), CSFloatVect(30, 40, 0));
    EXPECT_EQ(fill.GetFehlerCode(), 0);
    EXPECT_TRUE(fill.IsCalculated());
}

// Success needs both a result other than 0 and a status of 0. Result 1 with status -3 fails with
// -3, and result 0 with status 0 falls back to code 1 at contour 0, point 0.
TEST_F(StrukturierteBerechnung, TheLibrarysStatusAndErrorPlaceAreReported) {
    struct Fall {
        const char* name;
        int r;
        int status;
        int code;
        int kontur;
        int punkt;
    };
    const Fall faelle[] = {
        {"status -100 from the library", 0, -100, -100, 2, 7},
        {"a result with a status still fails", 1, -3, -3, 1, 4},
        {"no result and no status is code 1", 0, 0, 1, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        g_cx.r = f.r;
        g_cx.status = f.status;
        g_cx.kontur = f.kontur;
        g_cx.punkt = f.punkt;
        // Marks the fill for a new calculation in each round, so that no case is answered from an
        // earlier state.
        fill.SetCoordEditState(1);
        EXPECT_FALSE(fill.CalcStiche(nullptr, 0, CFloatVect()));
        EXPECT_EQ(fill.GetFehlerCode(), f.code);
        EXPECT_EQ(fill.GetFehlerKontur(), f.kontur);
        EXPECT_EQ(fill.GetFehlerPunkt(), f.punkt);
        EXPECT_FALSE(fill.IsCalculated());
        // The stitch list keeps what the library left in it.
        EXPECT_EQ(fill.GetStiche().GetSize(), 2);
    }
}

TEST_F(StrukturierteBerechnung, WithoutAStandInTheLibrarysDriverFillsTheArea) {
    SetCxOutlineBerechnung(nullptr);
    // One old stitch is planted, so the final check asks for more than 1 rather than more than 0.
    fill.GetStiche().Add(CSFloatVect(1, 2, 0));
    EXPECT_TRUE(fill.CalcStiche(nullptr, 0, CFloatVect())) << fill.GetFehlerCode();
    EXPECT_EQ(g_cx.aufrufe, 0);
    EXPECT_EQ(fill.GetFehlerCode(), 0);
    EXPECT_GT(fill.GetStiche().GetSize(), 1);
}

TEST_F(StrukturierteBerechnung, ALayerCodeOfTheStructStaysUnlessTheLibraryReportsOne) {
    // A secondary contour without a curve list: the struct notes code 1 for
    // contour 1 before the call.
    fill.GetNebenkonturen().AddTail(Quadrat(2000, 0, 600));
    struct Fall {
        const char* name;
        int r;
        int status;
        int code;
        int kontur;
    };
    const Fall faelle[] = {
        {"the library succeeds", 1, 0, 1, 1},
        {"the library's own status wins", 0, -3, -3, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        g_cx.r = f.r;
        g_cx.status = f.status;
        g_cx.kontur = 0;
        g_cx.punkt = 0;
        fill.SetCoordEditState(1);
        EXPECT_FALSE(fill.CalcStiche(nullptr, 0, CFloatVect()));
        EXPECT_EQ(fill.GetFehlerCode(), f.code);
        EXPECT_EQ(fill.GetFehlerKontur(), f.kontur);
    }
}

TEST_F(StrukturierteBerechnung, AnOuterContourOfOnePointGivesNoContourAndFailsWithCodeOne) {
    SetCxOutlineBerechnung(nullptr);
    Setze(fill.GetAussenkurve(), Kontur({{10, 10}}));
    // Unlike a fill with no outer points at all, this one gets as far as the library call, so the
    // old -6 gives way to code 1.
    fill.SetFehlerCode(-6);
    EXPECT_FALSE(fill.CalcStiche(nullptr, 0, CFloatVect()));
    EXPECT_EQ(fill.GetFehlerCode(), 1);
    EXPECT_EQ(fill.GetFehlerKontur(), 0);
    EXPECT_EQ(fill.GetFehlerPunkt(), 0);
}

}  // namespace
