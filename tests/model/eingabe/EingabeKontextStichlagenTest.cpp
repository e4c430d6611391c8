// Stitch layers and cuts of a complex fill edited through the element input
// context: the special layer, carrying out a cut, the overlap toggle, and the
// cut and layer computation of the punching library.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "geometry/Spline.h"
#include "model/EingabeKontext.h"
#include "model/FakeView.h"
#include "model/ModelUmgebung.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/OutlineTexte.h"
#include "model/outline/lagen/LageOutl.h"
#include "model/outline/schnitte/SchnittFuellungen.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/UiTypes.h"
#include "vaskort/VaskortFiguren.h"

using namespace outline_test;

namespace {

// The context edits `fill` as the current object of `block`. The fill starts without contours, so
// each test that computes something on it supplies the geometry first.
class KontextStichlagen : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        AddOutlineTexte();
        k.SetView(&view);
        k.m_nStichModus = 0;
        k.m_nEingabeArt = kEingabeGegliedert;
        fill = new COutlineObject();
        block.GetDataList()->AddTail(fill);
        k.m_pBlock = &block;
        k.m_pObject = fill;
    }
    void TearDown() override {
        EXPECT_TRUE(ui::TakeModalFailures().empty());
        ModelUmgebung::TearDown();
    }
    // A script that expects exactly one message box holding `text`.
    static void ErwarteMeldung(ui::ModalScript& script, const char* text) {
        ui::ModalScript::Step box;
        box.kind = ui::ModalKind::MessageBox;
        box.textContains = text;
        // The box is answered at once, so the call under test returns by itself. The check of
        // Remaining() against 0 afterwards is what proves that the box appeared.
        box.answerAtOnce = true;
        box.answer = IDOK;
        script.Then(box);
    }
    FakeView view;
    CEingabeKontext k;
    CDatenBaustein block;
    COutlineObject* fill = nullptr;
};

// The distance from p to the nearest segment of a point list.
double AbstandZurKontur(const CSFloatVectArray& kontur, CFloatVect p) {
    // Starts at the largest double, so a list with fewer than two points returns that value and
    // fails a "closer than" check. No segment from the last point back to the first is added: a
    // closed contour must repeat its first point.
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i + 1 < kontur.GetSize(); ++i) {
        const CFloatVect a(kontur.GetAt(i));
        const CFloatVect b(kontur.GetAt(i + 1));
        const CFloatVect d = b - a;
        const double l2 = double(d.x) * d.x + double(d.y) * d.y;
        // t is the foot of the perpendicular along the segment, clamped to its ends; a segment of
        // zero length takes t = 0 and so measures to a. For a = (0, 0), b = (10, 0), p = (15, 5),
        // t is 150 / 100 = 1.5, clamped to 1, and the distance is sqrt(25 + 25), about 7.07.
        double t = l2 > 0.0 ? ((p.x - a.x) * double(d.x) + (p.y - a.y) * double(d.y)) / l2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        const double dx = a.x + t * d.x - p.x;
        const double dy = a.y + t * d.y - p.y;
        best = std::min(best, std::sqrt(dx * dx + dy * dy));
    }
    return best;
}

TEST(KontextSonderlage, TypeWhenExactlyOneOfFlagAndArgumentIsSet) {
    CEingabeKontext k;
    k.m_SonderlageTyp.Set(1);
    struct Fall {
        BYTE flag;
        BOOL argument;
        int16_t typ;
    };
    // A TRUE argument inverts the flag for this one query: flag 1 then gives 0, and flag 0 gives
    // the stored type 1.
    for (const Fall f : {Fall{1, FALSE, 1}, Fall{1, TRUE, 0}, Fall{0, TRUE, 1}, Fall{0, FALSE, 0}}) {
        k.SetSonderlage(f.flag);
        EXPECT_EQ(k.GetSonderlageTyp(f.argument), f.typ) << int(f.flag) << f.argument;
    }
}

TEST_F(KontextStichlagen, LayersNeedAFillWithoutDirectionLinesAndIslands) {
    fill->GetAussenkurve().Copy(vaskort_test::RechteckLinks(0, 0, 1500, 1000));
    // The first pass fills the direction lines, the second the islands. DeleteAll() at the end of
    // a pass leaves the other list as the only reason for the refusal.
    for (const bool insel : {false, true}) {
        CSFloatVectArrayList& liste = insel ? fill->GetInseln() : fill->GetLagelinien();
        liste.AddTail(new CSFloatVectArray(vaskort_test::RechteckLinks(100, 100, 50, 50)));
        k.m_nStichlagenModus = kModusPunkte;
        EXPECT_FALSE(k.LagenBerechnen()) << insel;
        EXPECT_FALSE(fill->HasLagenListen()) << insel;
        EXPECT_EQ(k.m_nStichlagenModus, kModusPunkte) << insel;
        liste.DeleteAll();
    }
    // Without a complex fill nothing happens.
    k.m_pObject = nullptr;
    // Starts as TRUE, so the FALSE below must have been written by SchnitteBerechnen(), even with
    // no fill to work on.
    BOOL changed = TRUE;
    EXPECT_FALSE(k.LagenBerechnen());
    EXPECT_FALSE(k.SchnitteBerechnen(changed));
    EXPECT_FALSE(changed);
}

TEST_F(KontextStichlagen, OneHoleIsCutInAndThenTheLayersFollow) {
    fill->GetAussenkurve().Copy(vaskort_test::RechteckLinks(0, 0, 1500, 1000));
    fill->GetLochkurven().AddTail(
        new CSFloatVectArray(vaskort_test::Kreis(400, 500, 150, vaskort_test::kKreisPunkte, false)));
    fill->SetKonturenClosed(1);
    {
        // While the hole is still separate, the layer computation refuses with one message and
        // leaves the hole and the layer lists as they were.
        ui::ModalScript script;
        ErwarteMeldung(script, "Erzeugen Sie bitte zuerst eine Verbindung");
        EXPECT_FALSE(k.LagenBerechnen());
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_EQ(fill->GetLochkurven().GetCount(), 1);
    EXPECT_FALSE(fill->HasLagenListen());

    BOOL changed = FALSE;
    // Success dissolves the hole into cuts: the hole list becomes empty, cut editing starts and
    // cut 1 is selected. Cut numbers begin at 1; 0 stands for no selection.
    ASSERT_TRUE(k.SchnitteBerechnen(changed));
    EXPECT_TRUE(changed);
    EXPECT_TRUE(fill->GetLochkurven().IsEmpty());
    ASSERT_GT(fill->GetSchnittAnzahl(), 0);
    EXPECT_EQ(k.m_nStichlagenModus, kModusSchnitte);
    EXPECT_EQ(k.m_EditAuswahl.m_Schnitt, 1);
    EXPECT_TRUE(block.IsModified());
    EXPECT_TRUE(k.IsSchnittGewaehlt());

    // Cleared because the cut computation has already marked the block; only then does the next
    // check speak for LagenBerechnen() alone.
    block.SetModified(FALSE);
    ASSERT_TRUE(k.LagenBerechnen());
    EXPECT_EQ(k.m_nStichlagenModus, kModusStichlagen);
    EXPECT_TRUE(block.IsModified());
    const int anzahl = fill->GetStichlagekurvenAnzahl();
    ASSERT_GT(anzahl, 0);
    EXPECT_EQ(k.m_EditAuswahl.m_Stichlage, fill->GetErsteStichlagekurveDerKontur(0));
    EXPECT_EQ(k.m_EditAuswahl.m_Schnitt, 0);
    // Layer lines are numbered from 1 to the count. Each call also hands back the contour its line
    // belongs to, and both points of the line must lie within 1 unit of that contour, not just of
    // some contour of the fill.
    for (int n = 1; n <= anzahl; ++n) {
        CSFloatVectArray* kontur = nullptr;
        CLageOutl* lage = fill->GetStichlagekurve(n, &kontur, nullptr, nullptr);
        ASSERT_NE(lage, nullptr) << n;
        ASSERT_NE(kontur, nullptr) << n;
        CFloatVect a;
        CFloatVect b;
        ASSERT_TRUE(lage->GetPunkte(CSpline(*kontur, true), a, b)) << n;
        EXPECT_LT(AbstandZurKontur(*kontur, a), 1.0) << n;
        EXPECT_LT(AbstandZurKontur(*kontur, b), 1.0) << n;
    }
}

TEST_F(KontextStichlagen, TheSameFillTwiceGivesTheSameCutsAndLayers) {
    // The ASSERT macros return from the enclosing function, so the lambda returns void and passes
    // its results through references. A failure inside leaves only the lambda: counts not yet
    // written keep their 0 and the test body goes on.
    const auto rechne = [](COutlineObject& f, CSFloatVectArray& aussen, int& schnitte,
                           int& lagen) {
        f.GetAussenkurve().Copy(vaskort_test::RechteckLinks(0, 0, 1500, 1000));
        f.GetLochkurven().AddTail(new CSFloatVectArray(
            vaskort_test::Kreis(900, 300, 100, vaskort_test::kKreisPunkte, false)));
        f.SetKonturenClosed(1);
        CEingabeKontext kontext;
        kontext.m_nStichModus = 0;
        kontext.m_pObject = &f;
        BOOL changed = FALSE;
        ASSERT_TRUE(kontext.SchnitteBerechnen(changed));
        schnitte = f.GetSchnittAnzahl();
        ASSERT_TRUE(kontext.LagenBerechnen());
        lagen = f.GetStichlagekurvenAnzahl();
        aussen.Copy(f.GetAussenkurve());
        kontext.m_pObject = nullptr;
    };
    COutlineObject a;
    COutlineObject b;
    CSFloatVectArray aussenA;
    CSFloatVectArray aussenB;
    int schnitteA = 0;
    int schnitteB = 0;
    int lagenA = 0;
    int lagenB = 0;
    rechne(a, aussenA, schnitteA, lagenA);
    rechne(b, aussenB, schnitteB, lagenB);
    EXPECT_GT(lagenA, 0);
    EXPECT_EQ(schnitteA, schnitteB);
    EXPECT_EQ(lagenA, lagenB);
    ASSERT_EQ(aussenA.GetSize(), aussenB.GetSize());
    for (int i = 0; i < aussenA.GetSize(); ++i) {
        // Compared without tolerance, in position and point kind: the computation has to be
        // repeatable exactly, not merely similar.
        EXPECT_EQ(CFloatVect(aussenA.GetAt(i)), CFloatVect(aussenB.GetAt(i))) << i;
        EXPECT_EQ(aussenA.GetAt(i).kind, aussenB.GetAt(i).kind) << i;
    }
}

TEST_F(KontextStichlagen, ALibraryFailureLeavesTheFillAndShowsTheError) {
    fill->GetAussenkurve().Copy(vaskort_test::Acht());
    fill->GetLochkurven().AddTail(new CSFloatVectArray(vaskort_test::RechteckRechts(20, 40, 10, 10)));
    fill->SetKonturenClosed(1);
    // Taken before the call, so that a contour changed halfway through the failed computation
    // shows up as a different point count.
    const int punkte = fill->GetAussenkurve().GetSize();
    BOOL changed = TRUE;
    {
        ui::ModalScript script;
        ErwarteMeldung(script, "");
        EXPECT_FALSE(k.SchnitteBerechnen(changed));
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_FALSE(changed);
    EXPECT_EQ(fill->GetAussenkurve().GetSize(), punkte);
    EXPECT_EQ(fill->GetLochkurven().GetCount(), 1);
    EXPECT_EQ(fill->GetSchnittAnzahl(), 0);
    EXPECT_FALSE(block.IsModified());
    // The report was shown once: the code is gone.
    EXPECT_EQ(fill->GetFehlerCode(), 0);
}

TEST_F(KontextStichlagen, AContourErrorOfTheLayerSearchIsShownOnce) {
    fill->GetAussenkurve().Copy(vaskort_test::Acht());
    fill->SetKonturenClosed(1);
    {
        ui::ModalScript script;
        ErwarteMeldung(script, "");
        // Unlike the refusal for an unconnected hole, a contour error met here still returns TRUE.
        // It reaches the user through the message, after which the error code is 0.
        EXPECT_TRUE(k.LagenBerechnen());
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_EQ(fill->GetFehlerCode(), 0);
}

TEST_F(KontextStichlagen, CarryingOutACutWaitsForInsertModeOff) {
    ZweiLochSchlitze(*fill);
    ASSERT_EQ(fill->GetSchnittAnzahl(), 2);
    k.m_nStichlagenModus = kModusSchnitte;
    k.m_EditAuswahl.m_Schnitt = 1;
    EXPECT_TRUE(k.KannSchnittDurchfuehren());
    // In insert mode the call returns FALSE and touches neither the cuts, the selection nor the
    // block's modified state, so the same cut can be carried out once the mode is off.
    k.SetEinfuegeModus(TRUE);
    EXPECT_FALSE(k.SchnittDurchfuehren());
    EXPECT_EQ(fill->GetSchnittAnzahl(), 2);
    EXPECT_EQ(k.m_EditAuswahl.m_Schnitt, 1);
    EXPECT_FALSE(block.IsModified());

    k.SetEinfuegeModus(FALSE);
    EXPECT_TRUE(k.SchnittDurchfuehren());
    EXPECT_EQ(fill->GetSchnittAnzahl(), 1);
    EXPECT_EQ(k.m_EditAuswahl.m_Schnitt, 0);
    EXPECT_TRUE(block.IsModified());
    // One cut is left, but the selection went to 0 with the one carried out, so the command is
    // unavailable again.
    EXPECT_FALSE(k.KannSchnittDurchfuehren());
}

// The square 0..1000 divided from the apex (500, 1000) by two cuts to
// (100, 0) and (900, 0): the wedge between them can become an overlap area.
void Keil(COutlineObject& fill) {
    // Three closed contours share two cuts. A cut edge runs from a point marked S to the following
    // one marked E and occurs in both neighbours in opposite directions: (100, 0) to (500, 1000)
    // closes u, and q opens with (500, 1000) to (100, 0).
    CSFloatVectArray u;
    SetzePunkte(u, {{500, 1000}, {0, 1000}, {0, 0}, {100, 0, S}, {500, 1000, E}});
    auto* q = new CSFloatVectArray();
    SetzePunkte(*q, {{500, 1000, S}, {100, 0, E}, {900, 0, S}, {500, 1000, E}});
    auto* v = new CSFloatVectArray();
    SetzePunkte(*v, {{500, 1000, S}, {900, 0, E}, {1000, 0}, {1000, 1000}, {500, 1000}});
    fill.GetAussenkurve().Copy(u);
    fill.GetNebenkonturen().AddTail(q);
    fill.GetNebenkonturen().AddTail(v);
    fill.SetKonturenClosed(1);
    fill.UpdateSchnittListe();
}

TEST_F(KontextStichlagen, OverlapToggleThroughTheContext) {
    Keil(*fill);
    // Looked up by its end points, so the test does not depend on the order in which the cuts are
    // numbered.
    const auto schnitt =
        int16_t(fill->GetSchnittNummer(fill->FindSchnitt(CFloatVect(500, 1000), CFloatVect(100, 0))));
    ASSERT_GT(schnitt, 0);
    k.m_EditAuswahl.m_Schnitt = schnitt;
    // Only cut editing offers it.
    k.m_nStichlagenModus = kModusStichlagen;
    EXPECT_FALSE(k.KannUeberlappung());
    EXPECT_FALSE(k.UeberlappungErzeugen());
    k.m_nStichlagenModus = kModusSchnitte;
    EXPECT_TRUE(k.KannUeberlappung());
    EXPECT_FALSE(k.IsUeberlappung());
    // Ctrl inverts the insert mode: all layers, no toggle.
    view.ctrl = TRUE;
    EXPECT_FALSE(k.KannUeberlappung());
    EXPECT_FALSE(k.UeberlappungErzeugen());
    EXPECT_EQ(fill->GetNebenkonturen().GetCount(), 2);
    view.ctrl = FALSE;

    // Making the overlap takes away one of the two secondary contours, which may number the cuts
    // anew. Only a selection above 0 is required, not the old number.
    ASSERT_TRUE(k.UeberlappungErzeugen());
    EXPECT_EQ(view.geaendert, TRUE);
    EXPECT_EQ(fill->GetNebenkonturen().GetCount(), 1);
    ASSERT_GT(k.m_EditAuswahl.m_Schnitt, 0);
    EXPECT_TRUE(k.IsUeberlappung());
    // Pressed again it takes the area back and leaves no cut selected.
    ASSERT_TRUE(k.UeberlappungErzeugen());
    EXPECT_EQ(k.m_EditAuswahl.m_Schnitt, 0);
    EXPECT_FALSE(k.IsSchnittBearbeitung());
}

}  // namespace
