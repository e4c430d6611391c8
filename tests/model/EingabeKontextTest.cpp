#include <gtest/gtest.h>

#include "FakeView.h"
#include "ModelUmgebung.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Region.h"

namespace {

// Stand-ins for data blocks: the context only passes their addresses on.
CDatenBaustein* Block(int n) {
    // The array is static so that the same n yields the same address on every call, which lets
    // tests compare the pointers. n must stay within 0 to 3, and the result may only be compared
    // or passed on, since no real block lies behind it.
    static char blocks[4];
    return reinterpret_cast<CDatenBaustein*>(&blocks[n]);
}

// An object whose edit rectangle is chosen by the test.
class RechteckObjekt : public CDataObject {
public:
    RechteckObjekt(BOOL hat, CFloatRect rect)
        : CDataObject(kObjektSegment), m_hat(hat), m_rect(rect) {}
    // The rectangle is filled in even when the answer is FALSE, so a caller that ignored the
    // return value would show up as an unexpected entry in the view's rectangles.
    BOOL GetBoundingRect(CEingabeKontext*, CFloatRect* out) override {
        *out = m_rect;
        return m_hat;
    }
    // Moves nothing and reports success; the counter lets InsertModeAndKeys see that the step back
    // was asked for.
    BOOL GotoVorherigerStich(CEingabeKontext*) override {
        ++zurueck;
        return TRUE;
    }
    BOOL m_hat;
    CFloatRect m_rect;
    int zurueck = 0;
};

class EingabeKontextTest : public ModelUmgebung {};

TEST_F(EingabeKontextTest, FreshContext) {
    CEingabeKontext k;
    EXPECT_EQ(k.GetBlock(), nullptr);
    EXPECT_EQ(k.GetCurrentObject(), nullptr);
    EXPECT_EQ(k.GetObject(), nullptr);
    EXPECT_EQ(k.m_nEingabeArt, kEingabeManuell);
    EXPECT_EQ(k.m_nVorherigeEingabeArt, kEingabePaarweise);
    EXPECT_EQ(k.m_nParameterEingabeArt, kEingabePaarweise);
    EXPECT_EQ(k.m_wRunningForm, 2);
    EXPECT_EQ(k.m_wFlaechenForm, 2);
    EXPECT_EQ(k.m_wSchiene1Form, 2);
    EXPECT_EQ(k.m_wSchiene2Form, 2);
    EXPECT_EQ(k.m_nStichModus, 1);
    EXPECT_EQ(k.m_nErsterStich, 1);
    EXPECT_EQ(k.m_bSchienenEnde, 1);
    EXPECT_EQ(k.m_Suche.minLaenge, 128);
    EXPECT_EQ(k.m_Suche.maxLaenge, 16000);
    // The drawing-context part with its defaults, the parameter set with its own.
    EXPECT_EQ(k.m_dwFlags, 0x2141u);
    EXPECT_EQ(k.m_crOverride, kKeineFarbe);
    EXPECT_EQ(k.m_nMaximalerStich, 127);
    EXPECT_EQ(k.m_nSticheAusblendenAb, 9999);
    // The needle set is checked at its edges: 1 and 128 are in it from the start, 0 is not.
    EXPECT_TRUE(k.m_Nadeln.Contains(1));
    EXPECT_TRUE(k.m_Nadeln.Contains(128));
    EXPECT_FALSE(k.m_Nadeln.Contains(0));
    EXPECT_EQ(k.m_nGesamt, 1);
    // The cast picks the parameter-set base, so the comparison covers that part alone and not the
    // rest of the context.
    EXPECT_TRUE(static_cast<const CParaSatz&>(k) == CParaSatz());
    EXPECT_FALSE(k.IsGummibandModus());  // no owner
    // Without an owner there is nobody to update, and the call reports 0 instead of failing.
    EXPECT_EQ(k.UpdateViews(5, nullptr), 0);
}

TEST_F(EingabeKontextTest, InitialStateIsCopied) {
    CMaschinenZustand anfang;
    anfang.m_Nadel = 9;
    // 0x1111 differs from the default 0x0306, so the check below can tell a copied flag word from
    // an untouched one.
    anfang.m_Praesenz1 = 0x1111;
    CEingabeKontext k(&anfang);
    EXPECT_EQ(k.m_Zustand.m_Nadel, 9u);
    EXPECT_EQ(k.m_Zustand.m_Praesenz1, 0x0306);  // the flag words are not copied
}

TEST_F(EingabeKontextTest, ResetKeepsOrForgetsTheElement) {
    FakeView view;
    CEingabeKontext k;
    k.SetView(&view);
    RechteckObjekt object(TRUE, CFloatRect(0, 0, 10, 10));
    RechteckObjekt gemerkt(TRUE, CFloatRect());
    k.m_pBlock = Block(0);
    k.m_pObject = &object;
    k.m_pGemerktesObject = &gemerkt;
    k.m_EditAuswahl.m_PunktIndex = 4;
    k.m_EditAuswahl.m_Loch = 2;
    k.m_EditAuswahl.m_Schnitt = 3;
    k.m_bZiehen = 1;
    k.m_bSchienenEnde = 0;
    // A fresh context is on manual input, so finding the line command after the reset proves that
    // it survived.
    k.m_nEingabeArt = kEingabeLinie;

    // Reset(0) clears the editing state only: the selection indices go to 0 and the two flags back
    // to 0 and 1, while object, block and input command stay and no rectangle is invalidated.
    k.Reset(0);
    EXPECT_EQ(k.GetCurrentObject(), &object);
    EXPECT_EQ(k.GetBlock(), Block(0));
    EXPECT_EQ(k.m_EditAuswahl.m_PunktIndex, 0);
    EXPECT_EQ(k.m_EditAuswahl.m_Loch, 0);
    EXPECT_EQ(k.m_EditAuswahl.m_Schnitt, 0);
    EXPECT_EQ(k.m_bZiehen, 0);
    EXPECT_EQ(k.m_bSchienenEnde, 1);
    EXPECT_EQ(k.m_nEingabeArt, kEingabeLinie);
    EXPECT_TRUE(view.rechtecke.empty());

    // Reset(1) also drops the pointers to element, block and remembered object. It may only forget
    // them, never delete them: both objects live on this test's stack.
    k.Reset(1);
    EXPECT_EQ(k.GetCurrentObject(), nullptr);
    EXPECT_EQ(k.GetBlock(), nullptr);
    EXPECT_EQ(k.m_pGemerktesObject, nullptr);
    EXPECT_EQ(k.m_pNachbarBlock, nullptr);
    // The element's feedback was invalidated before it was forgotten.
    ASSERT_EQ(view.rechtecke.size(), 1u);
}

TEST_F(EingabeKontextTest, ElementFeedbackIsItsRectangleInDeviceUnits) {
    FakeView view;
    CEingabeKontext k;
    k.SetView(&view);
    RechteckObjekt object(TRUE, CFloatRect(1, 2, 11, 12));
    k.m_pObject = &object;
    // The object's rectangle is relative to the block origin, so it is moved by (10, 20) before
    // anything else. The left edge runs from 1 to 11, widened to 10, then 10 * 2 + 100 = 120 and
    // 120 - 6 = 114.
    k.m_BlockOrigin = CFloatVect(10, 20);
    k.InvalidateElement();
    ASSERT_EQ(view.rechtecke.size(), 1u);
    // (11, 22, 21, 32) one unit wider each side, doubled and shifted, then
    // 6 pixels wider each side.
    EXPECT_EQ(view.rechtecke[0], CRect(114, 86, 150, 122));
    EXPECT_EQ(view.ganzesFenster, 0);

    // While the construction is hidden the whole window goes too.
    k.m_dwFlags &= ~DarstellungsFlag::Konstruktion;
    k.InvalidateElement();
    EXPECT_EQ(view.ganzesFenster, 1);
}

TEST_F(EingabeKontextTest, ElementWithoutEditRectangleInvalidatesTheWholeWindow) {
    FakeView view;
    CEingabeKontext k;
    k.SetView(&view);
    RechteckObjekt object(FALSE, CFloatRect(1, 2, 3, 4));
    k.m_pObject = &object;
    k.InvalidateElement();
    EXPECT_EQ(view.ganzesFenster, 1);
    EXPECT_TRUE(view.rechtecke.empty());
}

TEST_F(EingabeKontextTest, PendingFeedbackCoversTheWholeExtentOnce) {
    FakeView view;
    CEingabeKontext k;
    k.SetView(&view);
    RechteckObjekt object(FALSE, CFloatRect());
    object.SetStartpunkt(CFloatVect(5, 5));
    // The extent grows relative to the starting point, so it becomes (5, 5, 15, 25). One unit
    // wider that is (4, 4, 16, 26), in device units (108, 58, 132, 102), and 6 pixels on each side
    // give the rectangle expected below.
    object.ExtendBounds(10, 20);
    k.m_pObject = &object;
    // The pending flag makes the next call use the object's extent in place of its edit rectangle,
    // which this object refuses to give. That call clears the flag, so the detour is taken once.
    k.m_bFeedbackAusstehend = 1;
    k.InvalidateElement();
    EXPECT_EQ(k.m_bFeedbackAusstehend, 0);
    ASSERT_EQ(view.rechtecke.size(), 1u);
    EXPECT_EQ(view.rechtecke[0], CRect(102, 52, 138, 108));
    k.InvalidateElement();
    EXPECT_EQ(view.ganzesFenster, 1);  // now the object is asked, and has none
    // Where the element was shown is drawn again all the same.
    ASSERT_EQ(view.rechtecke.size(), 2u);
    EXPECT_EQ(view.rechtecke[1], view.rechtecke[0]);
}

TEST_F(EingabeKontextTest, ViewUpdatesGoToTheOwner) {
    FakeView view;
    CEingabeKontext k;
    // No owner is attached yet, hence 0; the same call returns 1 further down.
    EXPECT_EQ(k.UpdateElementBlock(), 0);
    k.SetFenster(&view);
    k.m_pBlock = Block(1);
    EXPECT_EQ(k.UpdateElementBlock(), 1);
    EXPECT_EQ(view.letzterBlock, Block(1));
    EXPECT_EQ(k.UpdateRegion(CRect(1, 2, 3, 4)), 1);
    // Both kinds of update land in the one hint list, so their order is checked too: block first,
    // region second.
    ASSERT_EQ(view.hints, (std::vector<int>{kHintBaustein, kHintRegion}));
    k.SetModified(TRUE);
    EXPECT_EQ(view.geaendert, TRUE);
    k.InvalidateRect(CRect(0, 0, 5, 5));
    k.InvalidateView();
    // Only InvalidateView raises this counter; the rectangle sent just before goes into the view's
    // list of rectangles.
    EXPECT_EQ(view.ganzesFenster, 1);
    EXPECT_TRUE(k.IsGummibandModus());
}

TEST_F(EingabeKontextTest, InputCommandChangeStartsTheRefreshOfADesignView) {
    FakeView view;
    CEingabeKontext k;
    k.SetView(&view);
    // Manual input is already set in a fresh context, so this is no change and starts no timer.
    k.SetEingabeArt(kEingabeManuell);
    EXPECT_EQ(view.timerStarts, 0);
    k.SetEingabeArt(kEingabeLinie);
    EXPECT_EQ(view.timerStarts, 1);
    EXPECT_EQ(k.m_nEingabeArt, kEingabeLinie);

    FakeView alphabet;
    CEingabeKontext a;
    // Attached through SetFenster alone, the context has an owner but no design view, so the same
    // change of command starts nothing.
    a.SetFenster(&alphabet);
    a.SetEingabeArt(kEingabeLinie);
    EXPECT_EQ(alphabet.timerStarts, 0);
}

TEST_F(EingabeKontextTest, InsertModeAndKeys) {
    FakeView view;
    CEingabeKontext k;
    k.SetView(&view);
    RechteckObjekt object(TRUE, CFloatRect());
    k.m_pObject = &object;
    k.SetEinfuegeModus(TRUE);
    EXPECT_TRUE(k.IsEinfuegeModus());
    EXPECT_TRUE(k.IsEinfuegen());
    // Holding Ctrl suspends inserting for the moment: IsEinfuegen turns false while the mode
    // itself stays on.
    view.ctrl = TRUE;
    EXPECT_FALSE(k.IsEinfuegen());
    EXPECT_TRUE(k.IsEinfuegeModus());
    EXPECT_FALSE(k.IsAlt());
    view.alt = TRUE;
    EXPECT_TRUE(k.IsAlt());

    // Switching to overwriting steps back onto a point when none is current.
    k.m_bGeradeLagen = 1;
    // Index -1 is the case without a current point, in which the switch calls GotoVorherigerStich
    // on the object; the counter below shows exactly one call.
    k.m_EditAuswahl.m_PunktIndex = -1;
    k.SetEinfuegeModus(FALSE);
    EXPECT_EQ(k.m_bGeradeLagen, 0);
    EXPECT_EQ(object.zurueck, 1);
    // The count covers both switches of the mode, on and off.
    EXPECT_EQ(view.gummibandRefreshes, 2);
}

// The stored mode is reported only when the object is an outline and m_nStichModus is 0; otherwise
// the answer is 0, although the field keeps its value. The steps add one condition at a time, then
// swap the object for a segment to lose the mode again.
TEST_F(EingabeKontextTest, EditModeCountsOnlyForComplexFillsOutsideStitchMode) {
    CEingabeKontext k;
    k.m_nStichlagenModus = kModusSchnitte;
    EXPECT_EQ(k.GetStichlagenModus(), 0);
    CDataObject fill(kObjektOutline);
    k.m_pObject = &fill;
    EXPECT_EQ(k.GetStichlagenModus(), 0);  // stitch mode
    k.m_nStichModus = 0;
    EXPECT_EQ(k.GetStichlagenModus(), kModusSchnitte);
    CDataObject satin(kObjektSegment);
    k.m_pObject = &satin;
    EXPECT_EQ(k.GetStichlagenModus(), 0);
    k.SetSonderlage(1);
    EXPECT_EQ(k.m_bSonderlage, 1);
}

TEST_F(EingabeKontextTest, EditFeedbackRefreshesOnlyForShownHandles) {
    FakeView view;
    CEingabeKontext k;
    k.SetView(&view);
    RechteckObjekt object(FALSE, CFloatRect());
    k.m_pObject = &object;
    k.m_nEingabeArt = kEingabeGegliedert;
    // Points mode does not cause a refresh, although an object and a view are present.
    k.m_nStichlagenModus = kModusPunkte;
    k.RefreshEditFeedback();
    EXPECT_EQ(view.ganzesFenster, 0);
    // The object has no edit rectangle, so the refresh shows up as the whole window and not as a
    // rectangle.
    k.m_nStichlagenModus = kModusStichlagen;
    k.RefreshEditFeedback();
    EXPECT_EQ(view.ganzesFenster, 1);
    // With the view's coordinate mode off the refresh is dropped, and the counter stays at 1.
    view.koordinaten = FALSE;
    k.RefreshEditFeedback();
    EXPECT_EQ(view.ganzesFenster, 1);
}

// Three cases: an owner with a design passes on that design's initial state, a context without
// owner takes it from the view the active-view lookup finds, and with neither of them defaults are
// set for part of the fields.
TEST_F(EingabeKontextTest, MachineStateFromTheOwnersDesignOrTheDefaults) {
    FakeDesign design(1, FALSE);
    design.m_zustand.m_Nadel = 12;
    design.m_zustand.m_Moos = 5;
    FakeView view;
    view.design = &design;
    CEingabeKontext k;
    k.SetView(&view);
    k.InitMaschinenZustand();
    EXPECT_EQ(k.m_Zustand.m_Nadel, 12u);
    EXPECT_EQ(k.m_Zustand.m_Moos, 5);

    CEingabeKontext lokal;
    lokal.m_Zustand.m_Nadel = 7;
    lokal.m_Zustand.m_Langsamgang = 1;
    lokal.m_Zustand.m_Bremswalze = 4;
    lokal.InitMaschinenZustand();
    EXPECT_EQ(lokal.m_Zustand.m_Nadel, 1u);
    EXPECT_EQ(lokal.m_Zustand.m_Langsamgang, 0);
    EXPECT_EQ(lokal.m_Zustand.m_Bremswalze, 4);  // not among the defaults

    // A lambda without captures may name a static variable but not a local one, hence the static
    // pointer.
    static FakeView* aktiv = &view;
    SetActiveVuqViewLookup([]() -> CEingabeView* { return aktiv; });
    lokal.InitMaschinenZustand();
    // The lookup leads to a view on this test's stack, so it has to be removed before that view
    // goes out of scope.
    SetActiveVuqViewLookup(nullptr);
    EXPECT_EQ(lokal.m_Zustand.m_Nadel, 12u);
}

TEST_F(EingabeKontextTest, AlphabetEditorFallsBackToItsLetter) {
    FakeView alphabet;
    CDataObject letter(kObjektOutline);
    alphabet.buchstabe = &letter;
    CEingabeKontext k;
    k.SetFenster(&alphabet);
    EXPECT_EQ(k.GetObject(), &letter);
    CDataObject eigenes(kObjektStich);
    // An object of the context's own takes precedence over the letter, which stays set in the
    // view.
    k.m_pObject = &eigenes;
    EXPECT_EQ(k.GetObject(), &eigenes);
}

TEST_F(EingabeKontextTest, BlockMembershipIsAskedOfTheBlockModel) {
    // Not linked: as before any data block exists.
    CEingabeKontext::SetBausteinEnthaelt(nullptr);
    CEingabeKontext k;
    CDataObject object(kObjektStich);
    k.m_pObject = &object;
    k.m_pBlock = Block(2);
    EXPECT_FALSE(k.IsObjectInBlock());
    // This answer rests on the block alone, so the result flips with m_pBlock while the object
    // stays the same.
    CEingabeKontext::SetBausteinEnthaelt(
        [](const CDatenBaustein* block, const CDataObject*) -> BOOL { return block == Block(2); });
    EXPECT_TRUE(k.IsObjectInBlock());
    k.m_pBlock = Block(3);
    EXPECT_FALSE(k.IsObjectInBlock());
    // The function is set for the class, not for one context, and would otherwise reach into later
    // tests.
    CEingabeKontext::SetBausteinEnthaelt(nullptr);
}

TEST_F(EingabeKontextTest, ObjectsStartAtTheContextsPositionWithItsNeedle) {
    CEingabeKontext k;
    k.m_Position = CFloatVect(12, -3);
    k.m_Zustand.m_Nadel = 6;
    k.m_Zustand.m_NadelStatus = 2;
    k.m_Zustand.m_Bohren = 1;
    // The constructor takes its position and needle from the context as they are at this moment,
    // so both must be set beforehand.
    CStichObject stich(&k, kObjektRunning);
    EXPECT_EQ(stich.GetStartpunkt(), CFloatVect(12, -3));
    EXPECT_EQ(stich.GetTyp(), kObjektRunning);
    EXPECT_EQ(stich.GetGespeicherteNadel(), 6);
    EXPECT_EQ(stich.GetModeBits(), 2);
    EXPECT_TRUE(stich.GetModeBit2());
    EXPECT_FALSE(stich.IsFarbcodeModus());

    // With kZustandMit the object stores the colour code from m_Rapport and not m_Nadel, which
    // still holds 6. The code 1003 then reads back as needle 4.
    k.m_Zustand.m_Art = kZustandMit;
    k.m_Zustand.m_Rapport = 1003;
    CStichObject farbe(&k, kObjektStich);
    EXPECT_EQ(farbe.GetGespeicherteNadel(), 1003);
    EXPECT_TRUE(farbe.IsFarbcodeModus());
    EXPECT_EQ(farbe.GetNadel(), 4);
}

TEST_F(EingabeKontextTest, DrawingContextTakesTheCachedSettings) {
    // Both entries have to be in the profile before the context is built. It then starts with 60
    // and 1, while the threshold without an entry keeps its default of 9999.
    WriteProfileInt("Einstellungen", "MaximalerStich", 60);
    WriteProfileInt("Einstellungen", "FadenschneidenAusblenden", 1);
    CDarstellungsKontext d;
    EXPECT_EQ(d.m_nMaximalerStich, 60);
    EXPECT_EQ(d.m_bFadenschneidenAusblenden, 1);
    EXPECT_EQ(d.m_nSticheAusblendenAb, 9999);
    EXPECT_EQ(d.m_Zustand.m_Nadel, 1u);
    EXPECT_EQ(d.m_pTransform, nullptr);
    EXPECT_EQ(d.m_Pailletten.eintrag[3].aussenX, 0);
    // A copy is member by member.
    CDarstellungsKontext kopie = d;
    EXPECT_EQ(kopie.m_nMaximalerStich, 60);
}

}  // namespace
