/*
 * Checks the complex fill as a data model and leaves its storage aside: start values, contour and
 * curve addressing, densities, copying, error reports and geometric queries. Two ways of counting
 * meet here. Selections of a hole, island, line or secondary contour are 1-based with 0 for none,
 * while the plain contour index starts at 0 with the outer contour. Fuelle builds contours whose
 * coordinates tell them apart, and many checks compare pointers to prove that the fill's own curve
 * is meant.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "OutlineObjectTestHilfen.h"
#include "geometry/FloatLine.h"
#include "model/EingabeKontext.h"
#include "parameters/ParaSatz.h"
#include "vaskort/ergebnis/ErrorVaskort.h"

namespace {

using namespace outline_test;

class OutlineObjectTest : public OutlineUmgebung {};

// A fill with the given numbers of secondary contours, holes and islands.
void Fuelle(COutlineObject& o, int neben, int loecher, int inseln) {
    Setze(o.GetAussenkurve(), Quadrat(0, 0, 1000));
    for (int i = 0; i < neben; ++i) {
        // Side 300 at a spacing of 500 keeps the secondary contours apart, and x = 2000, 2500 and
        // so on identifies each.
        o.GetNebenkonturen().AddTail(Quadrat(2000.0f + 500.0f * float(i), 0, 300));
    }
    for (int i = 0; i < loecher; ++i) {
        o.GetLochkurven().AddTail(Quadrat(100.0f + 200.0f * float(i), 100, 100));
    }
    for (int i = 0; i < inseln; ++i) {
        // All islands get the same place, so coordinates cannot tell several of them apart.
        o.GetInseln().AddTail(Quadrat(100, 600, 100));
        // The division list must grow with the island list, as entry i belongs to island i.
        o.GetInselTeilungen().Add(0);
    }
}

TEST_F(OutlineObjectTest, DefaultValuesAndProgramWideGradientDefaults) {
    COutlineObject o;
    EXPECT_EQ(o.GetTyp(), kObjektOutline);
    ASSERT_EQ(o.GetStichdichten().GetSize(), 1);
    EXPECT_EQ(o.GetStichdichten().GetAt(0), 500);
    EXPECT_EQ(o.GetVerkuerzung(), 100);
    EXPECT_EQ(o.GetSchnittOption(), 1);
    EXPECT_DOUBLE_EQ(o.GetMinLinienLaenge(), 2.0);
    // This row and the gradient values below come from the program-wide defaults, which SetUp
    // resets before each test so that no earlier test can change them.
    EXPECT_STREQ(o.m_FVReihe, "1.0, 0.3, 0.7, 0.5, 0.0, 0.8, 0.4");
    EXPECT_DOUBLE_EQ(o.m_FVMindestDiffGraben, 5.0);
    EXPECT_DOUBLE_EQ(o.m_FVMindestRandAbstand, 2.0);
    EXPECT_EQ(o.m_FVBasisLinie, -1);
    EXPECT_DOUBLE_EQ(o.m_FVVerzahnBreite, 20.0);
    EXPECT_FALSE(o.IsGegliedert());
    EXPECT_EQ(o.GetEingabeKommando(), kKomplexAussenkontur);
}

TEST_F(OutlineObjectTest, ContextValuesAndStructuredInputStartsWithOneCurveList) {
    CEingabeKontext context;
    context.m_Stichdichte.Set(420);
    context.m_Verkuerzung.Set(80);
    context.m_Flaechenoptimiert.Set(true);
    context.m_FVMindestBreite.Set(3.5);
    context.m_FVReihe.Set(CString("0.5, 1.0"));
    {
        COutlineObject o(context);
        EXPECT_EQ(o.GetStichdichten().GetAt(0), 420);
        EXPECT_EQ(o.GetVerkuerzung(), 80);
        EXPECT_EQ(o.GetDistanzkompensation(), 1);
        EXPECT_DOUBLE_EQ(o.m_FVMindestBreite, 3.5);
        EXPECT_STREQ(o.m_FVReihe, "0.5, 1.0");
        EXPECT_FALSE(o.HasLagenListen());
    }
    // The same context is used again with one change: structured input makes the constructor
    // create a curve list at once, where the fill above had none.
    context.m_nEingabeArt = kKomplexGegliedert;
    COutlineObject gegliedert(context);
    EXPECT_EQ(gegliedert.GetLagenListen().GetCount(), 1);
    EXPECT_TRUE(gegliedert.IsGegliedert());
    EXPECT_EQ(gegliedert.GetEingabeKommando(), kKomplexGegliedert);
}

TEST_F(OutlineObjectTest, ContourIndicesTakeTheLaterKindsFirstAndClamp) {
    COutlineObject o;
    Fuelle(o, 2, 1, 0);
    struct Fall {
        const char* name;
        int loch, insel, linie, neben, verzahnung;
        CSFloatVectArray* erwartet;
    };
    // Secondary index 5 with two contours is clamped to the second, GetAt(1). A hole index wins
    // over a secondary index given at the same time. Indices into empty lists are passed over
    // until only the outer contour is left.
    const Fall faelle[] = {
        {"secondary clamped to the second", 0, 0, 0, 5, 0, o.GetNebenkonturen().GetAt(1)},
        {"the hole before the secondary", 1, 0, 0, 2, 0, o.GetLochkurven().GetAt(0)},
        {"empty lists fall through", 0, 3, 2, 0, 4, &o.GetAussenkurve()},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(o.GetKontur(f.loch, f.insel, f.linie, f.neben, f.verzahnung), f.erwartet)
            << f.name;
    }
    COutlineObject ohne;
    EXPECT_EQ(ohne.GetKontur(0, 0, 0, 3, 0), &ohne.GetAussenkurve());
    // This index counts from 0 over the outer contour and then the secondary ones, so 2 is the
    // second secondary contour. It does not clamp: 3 and -1 give null. Holes have no place in this
    // count and answer -1.
    EXPECT_EQ(o.GetKonturByIndex(2), o.GetNebenkonturen().GetAt(1));
    EXPECT_EQ(o.GetKonturByIndex(3), nullptr);
    EXPECT_EQ(o.GetKonturByIndex(-1), nullptr);
    EXPECT_EQ(o.GetKonturIndex(o.GetNebenkonturen().GetAt(1)), 2);
    EXPECT_EQ(o.GetKonturIndex(o.GetLochkurven().GetAt(0)), -1);
}

TEST_F(OutlineObjectTest, ContourCopiesForTheCutComputation) {
    COutlineObject o;
    Fuelle(o, 2, 1, 1);
    CSFloatVectArrayList alle;
    // The list starts with a square of side 1 to show that the call empties it first; otherwise
    // there would be one entry more and x = 1 in the first.
    alle.AddTail(Quadrat(0, 0, 1));
    o.GetAlleKonturen(alle);
    ASSERT_EQ(alle.GetCount(), 4);
    EXPECT_EQ(alle.GetAt(0)->GetAt(1).x, 1000.0f);
    EXPECT_EQ(alle.GetAt(2)->GetAt(0).x, 2500.0f);
    EXPECT_EQ(alle.GetAt(3)->GetAt(0).x, 100.0f);
    // The entries are copies. The DeleteAll calls at the end rely on this, since with the fill's
    // own pointers they would destroy its contours.
    EXPECT_NE(alle.GetAt(3), o.GetLochkurven().GetAt(0));
    CSFloatVectArray aussen;
    CSFloatVectArrayList neben;
    CSFloatVectArrayList loecher;
    o.GetKonturen(aussen, neben);
    o.GetLoecher(loecher);
    EXPECT_EQ(aussen.GetSize(), o.GetAussenkurve().GetSize());
    EXPECT_EQ(neben.GetCount(), 2);
    EXPECT_EQ(loecher.GetCount(), 1);
    alle.DeleteAll();
    neben.DeleteAll();
    loecher.DeleteAll();
}

TEST_F(OutlineObjectTest, SteppingVisitsEveryCurveOnce) {
    COutlineObject o;
    Fuelle(o, 1, 2, 1);
    std::vector<CSFloatVectArray*> besucht;
    int loch = 0, insel = 0, linie = 0, neben = 0, verzahnung = 0;
    // All indices at 0 already stand for the outer contour, so the loop must visit before it
    // steps. NextKonturIndex changes the indices in place and returns false after the last curve.
    do {
        besucht.push_back(o.GetKontur(loch, insel, linie, neben, verzahnung));
    } while (o.NextKonturIndex(loch, insel, linie, neben, verzahnung));
    const std::vector<CSFloatVectArray*> erwartet = {
        &o.GetAussenkurve(), o.GetNebenkonturen().GetAt(0), o.GetLochkurven().GetAt(0),
        o.GetLochkurven().GetAt(1), o.GetInseln().GetAt(0)};
    EXPECT_EQ(besucht, erwartet);
}

TEST_F(OutlineObjectTest, IslandDivisionWordsPackAndUnpack) {
    COutlineObject o;
    Fuelle(o, 0, 0, 1);
    o.SetInselTeilung(1, 2, 20, 60);
    // The first value takes the low 4 bits, the second the next 12 and the third the upper 16: 2 +
    // 20 * 16 + 60 * 65536 = 3932482.
    EXPECT_EQ(o.GetInselTeilungen().GetAt(0), DWORD((60 << 16) | (20 << 4) | 2));
    int erster = 0;
    int zweiter = 0;
    EXPECT_EQ(o.GetInselTeilung(1, erster, zweiter), 2);
    EXPECT_EQ(erster, 20);
    EXPECT_EQ(zweiter, 60);
    // 4103 does not fit into 12 bits; only 4103 - 4096 = 7 is kept, and the neighbouring values
    // stay intact.
    o.SetInselTeilung(1, 3, 4096 + 7, 5);
    EXPECT_EQ(o.GetInselTeilung(1, erster, zweiter), 3);
    EXPECT_EQ(erster, 7);
    // There is no island 2, so the call is ignored and adds no word.
    o.SetInselTeilung(2, 1, 1, 1);
    EXPECT_EQ(o.GetInselTeilungen().GetSize(), 1);
}

TEST_F(OutlineObjectTest, DirectionVectorCreatesTheFirstLine) {
    COutlineObject o;
    EXPECT_TRUE(o.HatEinfacheStichlage());
    // Without a line the direction falls back to (100, 0). Setting one creates a line from the
    // origin to the given vector.
    EXPECT_EQ(o.GetStichlageRichtung(), CFloatVect(100, 0));
    EXPECT_EQ(o.SetStichlageRichtung(CFloatVect(0, 50)), 1);
    ASSERT_EQ(o.GetLagelinien().GetCount(), 1);
    const CSFloatVectArray& linie = *o.GetLagelinien().GetAt(0);
    ASSERT_EQ(linie.GetSize(), 2);
    EXPECT_EQ(CFloatVect(linie.GetAt(0)), CFloatVect(0, 0));
    EXPECT_EQ(CFloatVect(linie.GetAt(1)), CFloatVect(0, 50));
    EXPECT_EQ(linie.GetAt(0).kind, kKurve);
    EXPECT_EQ(linie.GetAt(1).kind, kKurve);
    EXPECT_EQ(o.GetStichlageRichtung(), CFloatVect(0, 50));
    // A second line ends the simple case, and from then on setting the one line is refused.
    o.GetLagelinien().AddTail(Kontur({{0, 0}, {10, 10}}));
    EXPECT_FALSE(o.SetStichlageLinie(CFloatVect(1, 1), CFloatVect(2, 2)));
    EXPECT_FALSE(o.HatEinfacheStichlage());
}

TEST_F(OutlineObjectTest, DensitiesPerLineAndPerCurve) {
    COutlineObject o;
    o.GetLagelinien().AddTail(Kontur({{0, 0}, {10, 0}}));
    o.GetLagelinien().AddTail(Kontur({{0, 5}, {10, 5}}));
    o.SetAlleStichdichten(300);
    ASSERT_EQ(o.GetStichdichten().GetSize(), 2);
    // Clears the change mark, so that the status checked at the end comes from the calls below.
    o.ResetGeometrieAenderung();
    // Line numbers are 1-based: 3 is past the two lines and changes nothing, while 2 reaches entry
    // 1.
    o.SetStichdichte(3, 0, 700);
    EXPECT_EQ(o.GetStichdichten().GetAt(1), 300);
    o.SetStichdichte(2, 0, 700);
    EXPECT_EQ(o.GetStichdichten().GetAt(1), 700);
    CEingabeKontext context;
    context.m_EditAuswahl.m_Lagelinie = 2;
    EXPECT_EQ(o.GetStichdichte(context), 700);
    context.m_EditAuswahl.m_Lagelinie = 3;
    // Reading for a missing line answers -1, whereas writing to one is silently ignored.
    EXPECT_EQ(o.GetStichdichte(context), -1);
    o.SkaliereStichdichten(1.5);
    // 300 * 1.5 = 450 and 700 * 1.5 = 1050: each density is scaled from its own value.
    EXPECT_EQ(o.GetStichdichten().GetAt(0), 450);
    EXPECT_EQ(o.GetStichdichten().GetAt(1), 1050);
    EXPECT_EQ(o.GetKoordStatus(), 1);
}

TEST_F(OutlineObjectTest, CurvesAreNumberedOverAllLists) {
    COutlineObject o;
    Fuelle(o, 1, 0, 0);
    o.SwitchToLagenListen();
    ASSERT_EQ(o.GetLagenListen().GetCount(), 2);
    CLagenListe* aussen = o.GetLagenListen().GetAt(0);
    CLagenListe* neben = o.GetLagenListen().GetAt(1);
    // The curve in the outer list gets number 1, the two in the secondary list get 2 and 3. Number
    // 3 is therefore the second curve of that list, and k counts within the list from 1.
    aussen->AddTail(new CLageOutl(400, 0));
    neben->AddTail(new CLageOutl(410, 0));
    neben->AddTail(new CLageOutl(420, 0));
    CSFloatVectArray* kontur = nullptr;
    CLagenListe* liste = nullptr;
    int k = 0;
    const CLageOutl* kurve = o.GetStichlagekurve(3, &kontur, &liste, &k);
    ASSERT_NE(kurve, nullptr);
    EXPECT_EQ(kurve->GetDichte(), 420);
    EXPECT_EQ(kontur, o.GetNebenkonturen().GetAt(0));
    EXPECT_EQ(liste, neben);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(o.GetStichlagekurve(4, &kontur, &liste, &k), nullptr);
    // On a miss the outputs are cleared too, so the results of the previous call do not linger.
    EXPECT_EQ(kontur, nullptr);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(o.GetStichlagekurvenNummer(neben, 1), 2);
    EXPECT_EQ(o.GetStichlagekurvenNummer(neben, 3), 0);
    EXPECT_EQ(o.GetErsteStichlagekurveDerKontur(1), 2);
    EXPECT_EQ(o.GetKonturIndexDerStichlagekurve(1), 0);
    EXPECT_EQ(o.GetKonturDerLagenListe(neben), o.GetNebenkonturen().GetAt(0));
    EXPECT_EQ(o.GetLagenListe(&o.GetAussenkurve()), aussen);
    EXPECT_EQ(o.GetStichlagekurvenAnzahl(), 3);
    // With neither a line nor a curve chosen, the density goes to every curve in both lists.
    o.SetStichdichte(0, 0, 250);
    EXPECT_EQ(aussen->GetAt(0)->GetDichte(), 250);
    EXPECT_EQ(neben->GetAt(1)->GetDichte(), 250);
    CEingabeKontext context;
    context.m_EditAuswahl.m_Stichlage = 9;
    // Curve 9 does not exist, yet the answer is 250 and not the -1 that a missing line gives.
    EXPECT_EQ(o.GetStichdichte(context), 250);
}

TEST_F(OutlineObjectTest, SwitchToCurveListsDropsLinesIslandsAndInterlockOnce) {
    COutlineObject o;
    Fuelle(o, 1, 0, 1);
    o.GetLagelinien().AddTail(Kontur({{0, 0}, {10, 0}}));
    o.GetStichdichten().Add(600);
    auto* gruppe = new CSFloatVectArrayList();
    gruppe->AddTail(Kontur({{0, 0}, {5, 5}}));
    o.GetVerzahnungslinien().AddTail(gruppe);
    EXPECT_EQ(o.SwitchToLagenListen(), 1);
    EXPECT_EQ(o.GetLagelinien().GetCount(), 0);
    EXPECT_EQ(o.GetInseln().GetCount(), 0);
    EXPECT_EQ(o.GetInselTeilungen().GetSize(), 0);
    EXPECT_EQ(o.GetVerzahnungslinienAnzahl(), 0);
    EXPECT_EQ(o.GetStichdichten().GetSize(), 1);
    // One list for the outer contour and one for the secondary contour.
    EXPECT_EQ(o.GetLagenListen().GetCount(), 2);
    o.GetNebenkonturen().AddTail(Quadrat(5000, 0, 10));
    // A second call reports success but converts nothing: the contour added in between gets no
    // list, so there are still two lists for three contours.
    EXPECT_EQ(o.SwitchToLagenListen(), 1);
    EXPECT_EQ(o.GetLagenListen().GetCount(), 2);
}

TEST_F(OutlineObjectTest, CopyIsDeepAndKeepsTheTargetsOwnSettings) {
    COutlineObject quelle;
    Fuelle(quelle, 1, 1, 1);
    quelle.SetInselTeilung(1, 2, 3, 4);
    quelle.SetVerkuerzungWert(70);
    quelle.m_FVBasisLinie = 2;
    quelle.SetSchnittOption(0);
    quelle.SetMinLinienLaenge(7.0);
    COutlineObject ziel;
    // These two settings stay with the target, so both get values that differ from the source's.
    ziel.SetSchnittOption(1);
    ziel.SetMinLinienLaenge(3.0);
    ziel.CopyFrom(&quelle);
    EXPECT_EQ(ziel.GetSchnittOption(), 1);
    EXPECT_DOUBLE_EQ(ziel.GetMinLinienLaenge(), 3.0);
    EXPECT_EQ(ziel.GetVerkuerzung(), 70);
    EXPECT_EQ(ziel.m_FVBasisLinie, 2);
    ASSERT_EQ(ziel.GetNebenkonturen().GetCount(), 1);
    EXPECT_NE(ziel.GetNebenkonturen().GetAt(0), quelle.GetNebenkonturen().GetAt(0));
    EXPECT_EQ(ziel.GetInselTeilungen().GetAt(0), quelle.GetInselTeilungen().GetAt(0));
    // Clone hands out a new object through the base type. The caller owns it, and the cast proves
    // that the full type was copied.
    std::unique_ptr<CDataObject> klon(quelle.Clone());
    auto* kopie = dynamic_cast<COutlineObject*>(klon.get());
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->GetLochkurven().GetCount(), 1);
    EXPECT_EQ(kopie->GetAussenkurve().GetSize(), quelle.GetAussenkurve().GetSize());
}

TEST_F(OutlineObjectTest, VaskortErrorsNameHolesAndSecondaryContours) {
    COutlineObject o;
    Fuelle(o, 2, 3, 0);
    struct Fall {
        int16_t isHole, index;
        int kontur;
    };
    // Contour numbers count the holes first. Hole index 2 becomes 2 + 1 = 3; secondary index 2
    // comes behind the three holes, 3 + 2 = 5. The outer contour, index 0 without the hole flag,
    // is 0.
    for (const Fall& f : {Fall{1, 0, 1}, Fall{1, 2, 3}, Fall{0, 2, 5}, Fall{0, 0, 0}}) {
        ErrorVaskort report;
        report.code = -7;
        report.isHole = f.isHole;
        report.contourIndex = f.index;
        report.segment = 4;
        o.SetFehlerAusErrorVaskort(report);
        EXPECT_EQ(o.GetFehlerCode(), -7);
        EXPECT_EQ(o.GetFehlerPunkt(), 4);
        EXPECT_EQ(o.GetFehlerKontur(), f.kontur) << f.isHole << "/" << f.index;
    }
    o.SetFehlerSchnitteFehlen();
    EXPECT_EQ(o.GetFehlerCode(), -25);
    EXPECT_EQ(o.GetFehlerKontur(), 1);
}

TEST_F(OutlineObjectTest, PointBesideAContourKeepsClearOfTheOthers) {
    COutlineObject o;
    Setze(o.GetAussenkurve(), Quadrat(0, 0, 1000));
    o.GetLochkurven().AddTail(Quadrat(450, 10, 100));
    CFloatVect p;
    o.GetPunktNebenKontur(p, 0, 0, CSplinePos(500.0, 0), 0.0);
    EXPECT_EQ(p, CFloatVect(500, 0));
    o.GetPunktNebenKontur(p, 0, 0, CSplinePos(500.0, 0), 40.0);
    // The hole lies 10 above the contour: the point stays below it.
    EXPECT_NEAR(p.x, 500.0, 0.01);
    EXPECT_GT(p.y, 0.0);
    EXPECT_LE(p.y, 10.0);
    // At x = 100 no hole is near, so the point gets the full distance of 40.
    o.GetPunktNebenKontur(p, 0, 0, CSplinePos(100.0, 0), 40.0);
    EXPECT_NEAR(p.y, 40.0, 0.01);
}

TEST_F(OutlineObjectTest, NearestCrossingOfASegmentWithAnyCurve) {
    COutlineObject o;
    Setze(o.GetAussenkurve(), Quadrat(0, 0, 1000));
    o.GetLochkurven().AddTail(Quadrat(400, 400, 200));
    // The start lies inside the hole. Going up, the segment meets the hole's edge at y = 600 and
    // the outer contour at y = 1000, and the nearer one counts.
    CFloatVect p(500, 500);
    EXPECT_TRUE(o.FindeNaechstenSchnittpunkt(CFloatLine(CFloatVect(500, 500), CFloatVect(500, 1500)),
                                             p));
    EXPECT_NEAR(p.y, 600.0, 0.01);
    CFloatVect q(5000, 5000);
    EXPECT_FALSE(o.FindeNaechstenSchnittpunkt(
        CFloatLine(CFloatVect(5000, 5000), CFloatVect(6000, 5000)), q));
    // Without a crossing the output point keeps the value it came with.
    EXPECT_EQ(q, CFloatVect(5000, 5000));
}

}  // namespace
