// The stitch-programming bar's complex-fill commands, parallel interlock
// line and sequin automatic in the running program: the main frame's tool
// bar commands reach the bar first while it shows, the parallel line is
// added by a click on its button after a distance was typed, and the
// sequin automatic of a clicked running line switches in one undo step.

#include <functional>

#include <QCoreApplication>
#include <QTest>

#include "ProbeMuster.h"
#include "NichtSpeichernHook.h"
#include "ProgrammUmgebung.h"
#include "bars/FlyoutToolBar.h"
#include "bars/ProgParaBar.h"
#include "controls/ParaEditBox.h"
#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "platform/core/Profile.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/MDIWnd.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

constexpr UINT kKxRueckgaengig = 32779;
constexpr UINT kKxWiederherstellen = 33146;

CSFloatVectArray* KxLinie(std::initializer_list<CFloatVect> punkte) {
    auto* linie = new CSFloatVectArray();
    for (CFloatVect p : punkte) {
        linie->Add(CSFloatVect(p, 0));
    }
    return linie;
}

class ProgKomplexTest : public ProgrammUmgebung {
protected:
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        RegisterProgrammParaBars();
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1280 760\n");
        m_frame = Starte();
        ASSERT_NE(m_frame, nullptr);
        const std::string pfad = Pfad("Probe.NC");
        SchreibeMuster(pfad);
        CMDIChildWnd* kind = OeffneUeberDialog(*m_frame, pfad);
        ASSERT_NE(kind, nullptr);
        m_view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
        ASSERT_NE(m_view, nullptr);
        // Reference-point mode, insert mode: the input kinds can be chosen.
        Befehl(32837);
        Befehl(32827);
    }
    void TearDown() override {
        NichtSpeichernHook nein;
        ui::SetModalHook(&nein);
        Beende();
        ui::SetModalHook(nullptr);
        ProgrammUmgebung::TearDown();
    }
    CProgParaBar* Bar() const { return dynamic_cast<CProgParaBar*>(m_frame->GetParaBar()); }
    CEingabeKontext* Kontext() const { return m_view->GetEingabeKontext(); }
    void Befehl(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    void Idle() {
        for (int i = 0; i < 2; ++i) {
            m_app->OnIdle(0);
            QCoreApplication::processEvents();
        }
    }
    // The state the main frame's routing gives the command.
    CTestCmdUI Zustand(UINT id) {
        CTestCmdUI ui;
        ui.m_nID = id;
        ui.m_nCheck = -1;
        ui.DoUpdate(m_frame, FALSE);
        return ui;
    }
    // A 40 by 30 mm complex fill in the first block, the current element.
    COutlineObject* Fuellung() {
        auto* block = dynamic_cast<CDatenBaustein*>(m_view->GetEditDoc()->GetBausteine().GetHead());
        auto* fill = new COutlineObject();
        CSFloatVectArray* aussen = fill->GetKonturByIndex(0);
        for (CFloatVect p : {CFloatVect(0, 0), CFloatVect(400, 0), CFloatVect(400, 300), CFloatVect(0, 300)}) {
            aussen->Add(CSFloatVect(p, 2));
        }
        block->GetDataList()->AddTail(fill);
        Kontext()->SelectForEdit(block, fill);
        return fill;
    }
    void KlickeKnopf(UINT id) {
        CRect rect;
        Bar()->GetItemRect(Bar()->CommandToIndex(id), &rect);
        const CPoint mitte = rect.CenterPoint();
        Bar()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(mitte.x, mitte.y));
        Bar()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(mitte.x, mitte.y));
    }
    INT_PTR Schritte() { return m_view->GetEditDoc()->GetUndoManager().GetCount(); }

    CMainFrame* m_frame = nullptr;
    CEdit_View* m_view = nullptr;
};

TEST_F(ProgKomplexTest, EditLevelsFollowTheCurrentFillThroughTheMainFrame) {
    Befehl(33077);
    Idle();
    ASSERT_TRUE(Bar()->IsWindowVisible());
    // No complex fill: outer contours checked, the rest disabled.
    {
        const CTestCmdUI aussen = Zustand(33179);
        EXPECT_TRUE(aussen.m_bEnabled);
        EXPECT_EQ(aussen.m_nCheck, 1);
        for (UINT id : {33180u, 32781u, 33181u, 33203u, 33204u, 33185u, 33300u}) {
            EXPECT_FALSE(Zustand(id).m_bEnabled) << id;
        }
    }
    COutlineObject* fill = Fuellung();
    for (UINT id : {33180u, 32781u, 33181u, 33203u, 33204u}) {
        EXPECT_TRUE(Zustand(id).m_bEnabled) << id;
    }
    // Stitch layers: level 1, insert mode on, "Stichlagen (W)" checked.
    Kontext()->SetEinfuegeModus(FALSE);
    Befehl(33180);
    EXPECT_EQ(Kontext()->GetStichlagenModus(), 1);
    EXPECT_EQ(Zustand(33180).m_nCheck, 1);
    EXPECT_EQ(Zustand(32781).m_nCheck, 0);
    EXPECT_EQ(Zustand(33179).m_nCheck, 0);
    // The special-layer flag alone, without a special layer type, still shows plain layers.
    Kontext()->SetSonderlage(1);
    Kontext()->m_SonderlageTyp = int16_t(0);
    EXPECT_EQ(Zustand(33180).m_nCheck, 1);
    EXPECT_EQ(Zustand(32781).m_nCheck, 0);
    Kontext()->m_SonderlageTyp = int16_t(1);
    EXPECT_EQ(Zustand(33180).m_nCheck, 0);
    EXPECT_EQ(Zustand(32781).m_nCheck, 1);
    // Contour cuts: level 2, insert on, so carrying a cut out stays disabled.
    Befehl(33181);
    EXPECT_EQ(Kontext()->GetStichlagenModus(), 2);
    EXPECT_TRUE(Kontext()->IsEinfuegeModus());
    EXPECT_EQ(Zustand(33181).m_nCheck, 1);
    EXPECT_FALSE(Zustand(33185).m_bEnabled);
    const CTestCmdUI ueberlappung = Zustand(33300);
    EXPECT_FALSE(ueberlappung.m_bEnabled);
    EXPECT_EQ(ueberlappung.m_nCheck, 0) << "no cut with an overlap area is selected";
    Befehl(33179);
    EXPECT_EQ(Kontext()->GetStichlagenModus(), 0);

    // An island makes the fill no plain one: only outer contours stay.
    fill->GetInseln().AddTail(KxLinie({{100, 100}, {150, 100}, {150, 150}, {100, 100}}));
    EXPECT_TRUE(Zustand(33179).m_bEnabled);
    for (UINT id : {33180u, 32781u, 33181u, 33203u, 33204u}) {
        EXPECT_FALSE(Zustand(id).m_bEnabled) << id;
    }
}

// A distance typed into 33353 and a click on 33352: the distance is read as
// typed, limited to 99.9 mm, kept in the profile in tenths, and the fill
// gets the parallel line as one undo step.
TEST_F(ProgKomplexTest, AClickOnTheParallelButtonAddsTheLineAtTheTypedDistance) {
    struct Fall {
        const char* getippt;
        const char* gezeigt;  // null: as typed
        int profil;           // 12345: unchanged
        bool linie;
    };
    const Fall faelle[] = {
        {"150", "99.9", 999, true},
        {"-150", "-99.9", -999, true},
        {"-2.5", nullptr, -25, true},
        {"0", nullptr, 12345, false},
        {"0.1", nullptr, 1, false},
    };
    Befehl(32801);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        WriteProfileInt("Verzahnung", "FVParallelVersch", 12345);
        COutlineObject* fill = Fuellung();
        auto* paar = new CSFloatVectArrayList();
        paar->AddTail(KxLinie({{100, 50}, {300, 250}}));
        fill->GetVerzahnungslinien().AddTail(paar);
        Kontext()->m_EditAuswahl.m_Verzahnungslinie = 1;
        Idle();
        CProgParaBar* bar = Bar();
        ASSERT_GE(bar->CommandToIndex(33352), 0) << "the interlock group shows";
        EXPECT_TRUE(Zustand(33352).m_bEnabled);
        CParaEditBox* box = bar->GetEditBox(33353);
        ASSERT_TRUE(box->IsWindowVisible());
        box->SetFocus();
        box->SetSel(0, -1);
        QTest::keyClicks(box->GetWidget(), f.getippt);
        const INT_PTR vorher = Schritte();
        KlickeKnopf(33352);
        CString text;
        box->GetWindowText(text);
        if (f.gezeigt != nullptr) {
            EXPECT_EQ(text, f.gezeigt);
        }
        EXPECT_EQ(int(GetProfileInt("Verzahnung", "FVParallelVersch", 0)), f.profil);
        EXPECT_EQ(fill->GetVerzahnungslinienAnzahl(), f.linie ? 2 : 1);
        if (!f.linie) {
            EXPECT_EQ(Schritte(), vorher) << "nothing recorded";
        } else {
            EXPECT_EQ(Kontext()->m_EditAuswahl.m_Verzahnungslinie, 2) << "the new line is current";
            EXPECT_FALSE(Zustand(33352).m_bEnabled);
            Befehl(kKxRueckgaengig);
            EXPECT_EQ(fill->GetVerzahnungslinienAnzahl(), 1);
        }
    }
}

TEST_F(ProgKomplexTest, TheDistanceBoxLimitsItsValueOnEnterWithoutACommand) {
    Befehl(32801);
    COutlineObject* fill = Fuellung();
    auto* paar = new CSFloatVectArrayList();
    paar->AddTail(KxLinie({{100, 50}, {300, 250}}));
    fill->GetVerzahnungslinien().AddTail(paar);
    Idle();
    CParaEditBox* box = Bar()->GetEditBox(33353);
    ASSERT_TRUE(box->IsWindowVisible());
    WriteProfileInt("Verzahnung", "FVParallelVersch", 7);
    const INT_PTR vorher = Schritte();
    box->SetFocus();
    box->SetSel(0, -1);
    QTest::keyClicks(box->GetWidget(), "-120");
    QTest::keyClick(box->GetWidget(), Qt::Key_Return);
    CString text;
    box->GetWindowText(text);
    EXPECT_EQ(text, "-99.9");
    EXPECT_EQ(Schritte(), vorher);
    EXPECT_EQ(int(GetProfileInt("Verzahnung", "FVParallelVersch", 0)), 7);
}

// A running line clicked in line input; the sequin automatic on with type 0
// sets type 1 in the same step, off keeps the type, undo and redo restore both.
TEST_F(ProgKomplexTest, TheSequinAutomaticSwitchesARunningLineInOneStep) {
    Befehl(32826);
    for (CPoint p : {CPoint(300, 200), CPoint(420, 260), CPoint(520, 220)}) {
        m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        m_view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    CEingabeKontext* context = Kontext();
    auto* linie = dynamic_cast<CRunningObject*>(context->GetCurrentObject());
    ASSERT_NE(linie, nullptr);
    ASSERT_EQ(context->GetSonderstichArt(), 0);
    Idle();
    EXPECT_FALSE(Zustand(40058).m_bEnabled) << "the machine state has no sequins";
    context->m_Zustand.m_Paillette = 1;
    Idle();
    EXPECT_TRUE(Zustand(40058).m_bEnabled);
    EXPECT_LT(Bar()->CommandToIndex(40065), 0);
    // Choosing a type while the line has no sequin automatic does nothing.
    const INT_PTR anfang = Schritte();
    Befehl(40061);
    EXPECT_EQ(Schritte(), anfang);

    KlickeKnopf(40058);
    EXPECT_EQ(Schritte(), anfang + 1);
    EXPECT_TRUE(context->GetSonderstichAktiv());
    EXPECT_EQ(context->GetSonderstichArt(), 1);
    EXPECT_EQ(linie->PaillettenStichArt, 1);
    EXPECT_NE(linie->PaillettenStich, 0);
    Idle();
    EXPECT_GE(Bar()->CommandToIndex(40065), 0) << "the layout shows the stitch type button";
    EXPECT_EQ(Zustand(40058).m_nCheck, 1);
    EXPECT_EQ(Zustand(40059).m_nCheck, 1);

    // The flyout of 40065 and its third type.
    Befehl(40065);
    CFlyoutToolBar* flyout = Bar()->GetFlyout();
    ASSERT_NE(flyout, nullptr);
    ASSERT_EQ(flyout->GetCount(), 6);
    EXPECT_EQ(flyout->GetItemID(2), 40061u);
    CRect knopf;
    flyout->GetItemRect(2, &knopf);
    flyout->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(knopf.CenterPoint().x, knopf.CenterPoint().y));
    flyout->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(knopf.CenterPoint().x, knopf.CenterPoint().y));
    EXPECT_EQ(context->GetSonderstichArt(), 3);
    Idle();
    EXPECT_EQ(Bar()->GetFlyout(), nullptr);

    // Off keeps the type.
    Befehl(40058);
    EXPECT_FALSE(context->GetSonderstichAktiv());
    EXPECT_EQ(context->GetSonderstichArt(), 3);
    Idle();
    EXPECT_LT(Bar()->CommandToIndex(40065), 0);

    // Three steps back: off, the type, on.
    Befehl(kKxRueckgaengig);
    EXPECT_TRUE(context->GetSonderstichAktiv());
    Befehl(kKxRueckgaengig);
    EXPECT_EQ(context->GetSonderstichArt(), 1);
    Befehl(kKxRueckgaengig);
    EXPECT_FALSE(context->GetSonderstichAktiv());
    EXPECT_EQ(context->GetSonderstichArt(), 0);
    Befehl(kKxWiederherstellen);
    EXPECT_TRUE(context->GetSonderstichAktiv());
    EXPECT_EQ(context->GetSonderstichArt(), 1);
}

// A running line with a further curve cannot switch its sequin automatic
// on, but one in sequin automatic can always switch it off.
TEST_F(ProgKomplexTest, FurtherCurvesLockTheSequinAutomaticOnlyWhenItIsOff) {
    Befehl(32826);
    for (CPoint p : {CPoint(300, 200), CPoint(420, 260)}) {
        m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        m_view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    auto* linie = dynamic_cast<CRunningObject*>(Kontext()->GetCurrentObject());
    ASSERT_NE(linie, nullptr);
    Kontext()->m_Zustand.m_Paillette = 1;
    linie->Kurven.AddTail(KxLinie({{0, 0}, {50, 50}}));
    Idle();
    EXPECT_FALSE(Zustand(40058).m_bEnabled);
    linie->PaillettenStich = 1;
    linie->PaillettenStichArt = 2;
    Kontext()->m_Zustand.m_Paillette = 0;
    Idle();
    const CTestCmdUI an = Zustand(40058);
    EXPECT_TRUE(an.m_bEnabled);
    EXPECT_EQ(an.m_nCheck, 1);
}

}  // namespace
}  // namespace progtest
