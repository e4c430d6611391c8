// The stitch-programming bar's machine functions in the running program: a
// new design, stitch mode chosen through the main frame, stitches clicked
// into the design window so that a data block is current; the bar's
// buttons and boxes insert and toggle the functions at the current stitch
// as single undo steps, their pictures and check marks follow the stitch,
// and locked or refused input changes nothing.

#include <functional>
#include <string>

#include <QCoreApplication>
#include <QTest>

#include "NichtSpeichernHook.h"
#include "ProgrammUmgebung.h"
#include "bars/ProgParaBar.h"
#include "common/KopfSelektion.h"
#include "controls/ParaEditBox.h"
#include "dialogs/nadeln/NadelAuswahlDlg.h"
#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/running/RunningObject.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/MDIWnd.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

constexpr UINT kFnRueckgaengig = 32779;
constexpr UINT kFnWiederherstellen = 33146;
constexpr UINT kFnStichmodus = 32836;

// A block that reports itself as a letter: the bar locks its functions.
class FnBuchstabenBlock : public CDatenBaustein {
public:
    short GetTyp() const override { return kTypBuchstabe; }
};

class ProgFunktionenTest : public ProgrammUmgebung {
protected:
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        RegisterProgrammParaBars();
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1280 760\nLoadBMPAtNewDesign=0\n");
        m_frame = Starte();
        ASSERT_NE(m_frame, nullptr);
        m_frame->SendMessage(WM_COMMAND, 32768, 0);
        CMDIChildWnd* kind = m_frame->MDIGetActive();
        ASSERT_NE(kind, nullptr);
        kind->ShowWindow(SW_SHOWMAXIMIZED);
        m_frame->RecalcLayout();
        QCoreApplication::processEvents();
        m_view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
        ASSERT_NE(m_view, nullptr);
        m_doc = m_view->GetEditDoc();
        ASSERT_NE(m_doc, nullptr);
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
    void Klicke(CPoint p) {
        m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        m_view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    // Stitch mode through the main frame and three stitches clicked: their
    // block is current, the current stitch its last one.
    void StichmodusMitBlock() {
        Befehl(kFnStichmodus);
        ASSERT_TRUE(m_view->IsStichModus(false));
        for (CPoint p : {CPoint(300, 300), CPoint(360, 330), CPoint(420, 290)}) {
            Klicke(p);
        }
        ASSERT_NE(Kontext()->GetBlock(), nullptr);
        Idle();
    }
    UINT Stil(UINT id) {
        CProgParaBar* bar = Bar();
        const int index = bar->CommandToIndex(id);
        return index < 0 ? TBBS_HIDDEN : bar->GetButtonStyle(index);
    }
    bool Frei(UINT id) { return (Stil(id) & TBBS_DISABLED) == 0; }
    bool Gedrueckt(UINT id) { return (Stil(id) & TBBS_CHECKED) != 0; }
    int Bild(UINT id) {
        CProgParaBar* bar = Bar();
        UINT found = 0;
        UINT style = 0;
        int image = -1;
        const int index = bar->CommandToIndex(id);
        if (index >= 0) {
            bar->GetButtonInfo(index, found, style, image);
        }
        return image;
    }
    // The function at the current stitch: present and its value.
    bool Da(int code, int* wert = nullptr) {
        CEingabeKontext* context = Kontext();
        int w = 0;
        const bool da = context->GetBlock() != nullptr &&
                        context->GetBlock()->QueryFunctionAtCurrent(context, code, &w, nullptr) != 0;
        if (wert != nullptr && da) {
            *wert = w;
        }
        return da;
    }
    INT_PTR Schritte() { return m_doc->GetUndoManager().GetCount(); }
    static void Tippe(CParaEditBox* box, const char* text) {
        box->SetFocus();
        box->SetSel(0, -1);
        QTest::keyClicks(box->GetWidget(), text);
        QTest::keyClick(box->GetWidget(), Qt::Key_Return);
    }
    static CString Text(CWnd* wnd) {
        CString text;
        wnd->GetWindowText(text);
        return text;
    }
    // The manual layout laid out anew for the changed design.
    void NeuLayout() {
        Bar()->UpdateFromSelection();
        Idle();
    }

    CMainFrame* m_frame = nullptr;
    CEdit_View* m_view = nullptr;
    CEdit_Doc* m_doc = nullptr;
};

TEST_F(ProgFunktionenTest, StopFromTheMainFrameStandsAtTheCurrentStitchAndUndoTakesItOut) {
    StichmodusMitBlock();
    CProgParaBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetLayoutArt(), kProgLayoutManuell);
    EXPECT_TRUE(Frei(32902));
    EXPECT_FALSE(Gedrueckt(32902));
    const INT_PTR vorher = Schritte();
    Befehl(32902);
    EXPECT_TRUE(Da(1)) << "a stop at the current stitch";
    EXPECT_EQ(Schritte(), vorher + 1);
    Idle();
    EXPECT_TRUE(Gedrueckt(32902));
    Befehl(kFnRueckgaengig);
    EXPECT_FALSE(Da(1));
    Idle();
    EXPECT_FALSE(Gedrueckt(32902));
}

// The lock rule over the toggles, a value button and the sequin button.
TEST_F(ProgFunktionenTest, FunctionButtonsFollowTheLockRule) {
    StichmodusMitBlock();
    CEingabeKontext* context = Kontext();
    CDatenBaustein* datenBlock = context->GetBlock();
    struct Fall {
        UINT id;
        bool ohneBlock;
        bool datenBlock;
        bool berechnet;
        bool buchstabe;
    };
    const Fall faelle[] = {
        {32906, false, true, false, false}, {32902, false, true, true, false}, {32903, false, true, true, false},
        {32904, false, true, false, false}, {33034, false, true, false, false}, {32964, false, true, false, false},
        {32905, false, true, false, false},
    };
    auto pruefe = [&](const char* lage, bool Fall::*erwartet) {
        Idle();
        for (const Fall& f : faelle) {
            EXPECT_EQ(Frei(f.id), f.*erwartet) << lage << " " << f.id;
        }
    };
    pruefe("data block", &Fall::datenBlock);

    // A calculated element past its first point: stop and trim stay.
    auto* linie = new CRunningObject();
    datenBlock->GetDataList()->AddTail(linie);
    context->m_pObject = linie;
    context->m_EditAuswahl.m_PunktIndex = 1;
    pruefe("calculated element", &Fall::berechnet);
    context->m_EditAuswahl.m_PunktIndex = 0;

    // A letter block: nothing is allowed and a press does nothing.
    auto* buchstabe = new FnBuchstabenBlock();
    m_doc->GetBausteine().AddTail(buchstabe);
    m_doc->GetStichfolgeListe().AddTail(buchstabe);
    context->Reset(TRUE);
    context->SetElement(buchstabe);
    ASSERT_EQ(context->GetBlock(), buchstabe);
    pruefe("letter block", &Fall::buchstabe);
    const INT_PTR vorher = Schritte();
    for (UINT id : {32902u, 32906u, 32905u, 32964u}) {
        Befehl(id);
    }
    EXPECT_EQ(Schritte(), vorher);

    context->Reset(TRUE);
    pruefe("no block", &Fall::ohneBlock);
}

TEST_F(ProgFunktionenTest, MossChainAndWrapShowTheValueAndCheckOnlyAFunctionAtTheStitch) {
    StichmodusMitBlock();
    CEingabeKontext* context = Kontext();
    // The K head brings moss, chain and wrap into the layout.
    context->m_Zustand.m_Kopfart = 1;
    context->m_Zustand.m_Moos = 0;
    Idle();
    ASSERT_GE(Bar()->CommandToIndex(33035), 0);
    EXPECT_EQ(Bild(33035), 19) << "moss pressed while the value is 0";
    EXPECT_FALSE(Gedrueckt(33035)) << "but no function at the stitch";
    EXPECT_EQ(Bild(33036), 20);
    Befehl(33036);
    int wert = -1;
    ASSERT_TRUE(Da(12, &wert));
    EXPECT_EQ(wert, 1);
    Idle();
    EXPECT_EQ(Bild(33036), 21);
    EXPECT_TRUE(Gedrueckt(33036));
    EXPECT_FALSE(Gedrueckt(33035));
    EXPECT_EQ(Bild(33037), 22);
}

TEST_F(ProgFunktionenTest, NeedleStatusTogglesAndItsPictureFollows) {
    StichmodusMitBlock();
    const int vorher = Kontext()->GetMaschinenFunktion(2);
    EXPECT_EQ(Bild(32906), vorher != 0 ? 11 : 10);
    Befehl(32906);
    int wert = -1;
    ASSERT_TRUE(Da(2, &wert));
    EXPECT_EQ(wert != 0, vorher == 0);
    Idle();
    EXPECT_EQ(Bild(32906), wert != 0 ? 11 : 10);
    EXPECT_TRUE(Gedrueckt(32906));
}

TEST_F(ProgFunktionenTest, SpeedOnAStitchWithoutOneInsertsTheMaximumAndTheBoxShowsMax) {
    // A design with speed functions shows the speed pair.
    m_doc->GetAnfangszustand().m_Praesenz1 |= 0x8000;
    StichmodusMitBlock();
    NeuLayout();
    ASSERT_GE(Bar()->CommandToIndex(33155), 0);
    Kontext()->m_Zustand.m_Drehzahl = 100;
    ASSERT_FALSE(Da(254));
    Befehl(33155);
    int wert = 0;
    ASSERT_TRUE(Da(254, &wert));
    EXPECT_EQ(wert, 255);
    Idle();
    EXPECT_TRUE(Gedrueckt(33155));
    EXPECT_EQ(Text(Bar()->GetEditBox(33156)), "Max.");
    // 900 typed: speed 90.
    Tippe(Bar()->GetEditBox(33156), "900");
    ASSERT_TRUE(Da(254, &wert));
    EXPECT_EQ(wert, 90);
    m_view->SetFocus();
    Idle();
    EXPECT_EQ(Text(Bar()->GetEditBox(33156)), "900");
}

TEST_F(ProgFunktionenTest, MaximumStitchTypedInMillimetresIsStoredInTenths) {
    StichmodusMitBlock();
    Tippe(Bar()->GetEditBox(33068), "8.5");
    int wert = 0;
    ASSERT_TRUE(Da(255, &wert));
    EXPECT_EQ(wert, 85);
    m_view->SetFocus();
    Idle();
    EXPECT_TRUE(Gedrueckt(32964));
}

// The checked boxes: a number the design does not list is refused with its
// message and the box keeps the focus; nothing is recorded.
TEST_F(ProgFunktionenTest, RefusedNumbersShowTheirMessageAndKeepTheFocus) {
    struct Fall {
        UINT box;
        bool mitZustand;
        const char* getippt;
        const char* meldung;
    };
    const Fall faelle[] = {
        {33091, false, "7", "Kopfselektion <7> ist nicht g\xFCltig!"},
        {33056, true, "1500", "Rapportmuster <1500> ist nicht g\xFCltig!"},
        {33062, true, "5", "Text <5> ist nicht g\xFCltig!"},
    };
    StichmodusMitBlock();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.box);
        if (f.mitZustand) {
            m_doc->GetAnfangszustand().m_Art = kZustandMit;
        } else {
            m_doc->GetAnfangszustand().m_Art = kZustandOhne;
            m_doc->GetAnfangszustand().m_Praesenz1 |= 0x80;  // machine kind 1
        }
        NeuLayout();
        CParaEditBox* box = Bar()->GetEditBox(f.box);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->IsWindowVisible());
        const INT_PTR vorher = Schritte();
        ui::ModalScript script;
        script.AnswerMessageBox(IDOK, f.meldung);
        Tippe(box, f.getippt);
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_EQ(Schritte(), vorher);
        EXPECT_EQ(CWnd::GetFocus(), box);
    }
    // A listed head selection and a small repeat number are taken.
    m_doc->GetAnfangszustand().m_Art = kZustandMit;
    NeuLayout();
    const INT_PTR vorher = Schritte();
    Tippe(Bar()->GetEditBox(33056), "12");
    EXPECT_EQ(Schritte(), vorher + 1);
}

// The small thread guide holds 1 ... 4: the box keeps its number there.
TEST_F(ProgFunktionenTest, TheSmallThreadGuideBoxTakesOneToFour) {
    StichmodusMitBlock();
    m_doc->GetAnfangszustand().m_Art = kZustandMit;
    NeuLayout();
    CParaEditBox* box = Bar()->GetEditBox(33061);
    ASSERT_TRUE(box->IsWindowVisible());
    struct Fall {
        const char* getippt;
        int wert;
    };
    for (const Fall& f : {Fall{"0", 1}, Fall{"4", 4}, Fall{"1", 1}, Fall{"5", 4}}) {
        SCOPED_TRACE(f.getippt);
        const INT_PTR vorher = Schritte();
        Tippe(box, f.getippt);
        int wert = Kontext()->GetMaschinenFunktion(136);
        Da(136, &wert);
        EXPECT_EQ(Schritte(), vorher + 1);
        EXPECT_EQ(wert, f.wert);
        m_view->SetFocus();
        Idle();
        EXPECT_EQ(ParaEditAtof(Text(box)), f.wert);
    }
}

// The sequin family over device multiplicity, the sequin value and drilling.
TEST_F(ProgFunktionenTest, SequinButtonsFollowDevicesValueAndDrilling) {
    StichmodusMitBlock();
    CEingabeKontext* context = Kontext();
    struct Knopf {
        UINT id;
        int bild;
        bool frei;
    };
    struct Fall {
        const char* name;
        bool twin1;
        bool twin2;
        int paillette;  // the machine state's sequin bits
        int geraet;     // 1 right, 2 left
        bool bohren;
        Knopf knoepfe[6];
    };
    const Fall faelle[] = {
        {"single devices, off", false, false, 0, 1, false,
         {{32905, 55, true}, {33270, 61, false}, {33272, 65, false}, {33255, 45, true}, {33271, 63, false},
          {33273, 67, false}}},
        {"multiple devices, off", true, true, 0, 1, false,
         {{32905, 57, true}, {33270, 61, true}, {33272, 65, true}, {33255, 59, true}, {33271, 63, true},
          {33273, 67, true}}},
        {"device 1 on: device 2 locked", true, true, 1, 1, false,
         {{32905, 58, true}, {33270, 61, true}, {33272, 65, true}, {33255, 59, false}, {33271, 63, false},
          {33273, 67, false}}},
        {"drilling", true, true, 0, 1, true,
         {{32905, -2, false}, {33270, -2, false}, {33272, -2, false}, {33255, -2, false}, {33271, -2, false},
          {33273, -2, false}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m_doc->GetKopfKl()[768] = f.twin1 ? 1 : 0;
        m_doc->GetKopfKl()[769] = f.twin2 ? 1 : 0;
        context->m_Zustand.m_Paillette = uint8_t(f.paillette);
        context->m_Zustand.m_PaillettenEinrichtung = uint8_t(f.geraet);
        context->m_Zustand.m_PaillettenVariante = 1;
        context->m_Zustand.m_Bohren = f.bohren ? 1 : 0;
        Idle();
        for (const Knopf& k : f.knoepfe) {
            EXPECT_EQ(Frei(k.id), k.frei) << k.id;
            if (k.bild != -2) {
                EXPECT_EQ(Bild(k.id), k.bild) << k.id;
            }
            EXPECT_FALSE(Gedrueckt(k.id)) << k.id;
        }
    }
    context->m_Zustand.m_Bohren = 0;
    context->m_Zustand.m_Paillette = 0;
    // Size 2 of device 2 at the current stitch: one step, its button checked.
    const INT_PTR vorher = Schritte();
    Befehl(33271);
    EXPECT_EQ(Schritte(), vorher + 1);
    int wert = 0;
    ASSERT_TRUE(Da(11, &wert));
    EXPECT_EQ(wert, 0x10 | (2 << 2) | 1);
    Idle();
    EXPECT_TRUE(Gedrueckt(33271));
    EXPECT_EQ(Bild(33271), 64);
    EXPECT_FALSE(Gedrueckt(33255));
    Befehl(kFnRueckgaengig);
    EXPECT_FALSE(Da(11));
}

TEST_F(ProgFunktionenTest, HeadSelectionAsksItsDialogAndTheNeedlePickerChangesTheNeedle) {
    m_doc->GetAnfangszustand().m_Praesenz1 |= 0x80;  // machine kind 1
    StichmodusMitBlock();
    NeuLayout();
    ASSERT_GE(Bar()->CommandToIndex(33090), 0);
    // The head-selection dialog, cancelled: nothing is inserted.
    ui::ModalScript script;
    script.Then({ui::ModalKind::Dialog, "", nullptr, true, IDCANCEL});
    Befehl(33090);
    EXPECT_FALSE(Da(15));

    // The needle picker, answered with needle 4.
    const int nadel = Kontext()->GetNadel();
    ASSERT_NE(nadel, 4);
    EXPECT_TRUE(Frei(32916));
    ui::ModalScript picker;
    ui::ModalScript::Step waehle;
    waehle.kind = ui::ModalKind::Dialog;
    waehle.act = [](HWND hwnd) {
        if (auto* dlg = dynamic_cast<CNadelAuswahlDlg*>(CWnd::FromHandlePermanent(hwnd))) {
            dlg->SendMessage(WM_COMMAND, MAKEWPARAM(CNadelAuswahlDlg::ButtonId(4), BN_CLICKED), 0);
        }
    };
    picker.Then(waehle);
    Befehl(32916);
    EXPECT_EQ(Kontext()->GetNadel(), 4);
    Idle();
    EXPECT_EQ(ParaEditAtof(Text(Bar()->GetEditBox(32901))), 4) << "the box shows the needle";
    Befehl(kFnRueckgaengig);
    EXPECT_EQ(Kontext()->GetNadel(), nadel);
}

// The laser on at the current stitch: the bar takes the laser layout, the
// needle is locked; the beam is a toggle of that layout.
TEST_F(ProgFunktionenTest, TheLaserSwitchesToTheLaserLayoutAndLocksTheNeedle) {
    StichmodusMitBlock();
    ASSERT_GE(Bar()->CommandToIndex(33201), 0);
    EXPECT_LT(Bar()->CommandToIndex(33256), 0);
    EXPECT_TRUE(Frei(32916));
    Befehl(33201);
    ASSERT_TRUE(Da(32));
    Kontext()->m_Zustand.m_LaserModus = 1;  // the state at the stitch after it
    Idle();
    EXPECT_EQ(Bar()->GetLayoutArt(), kProgLayoutLaser);
    EXPECT_GE(Bar()->CommandToIndex(33256), 0);
    EXPECT_EQ(Bild(33201), 48);
    EXPECT_FALSE(Frei(32916));
    EXPECT_FALSE(Bar()->GetEditBox(32901)->IsWindowEnabled());
    Befehl(33256);
    EXPECT_TRUE(Da(33));
    Idle();
    EXPECT_TRUE(Gedrueckt(33256));
    // The laser layer box: layer 3 at the stitch.
    Tippe(Bar()->GetEditBox(33085), "3");
    int wert = 0;
    ASSERT_TRUE(Da(34, &wert));
    EXPECT_EQ(wert, 3);
    // The laser off again: the manual layout comes back.
    Kontext()->m_Zustand.m_LaserModus = 0;
    Idle();
    EXPECT_EQ(Bar()->GetLayoutArt(), kProgLayoutManuell);
    EXPECT_LT(Bar()->CommandToIndex(33256), 0);
}

// Operating mode 2 shows the head buttons: the current head without a head
// function at the stitch is disabled, another one is inserted and checked.
TEST_F(ProgFunktionenTest, TheCurrentHeadIsDisabledUntilAHeadFunctionStandsAtTheStitch) {
    m_doc->SetBetriebsart(2);
    StichmodusMitBlock();
    Kontext()->m_Zustand.m_Kopfart = 0;
    NeuLayout();
    ASSERT_GE(Bar()->CommandToIndex(33174), 0);
    EXPECT_FALSE(Frei(33174)) << "F is the head and no head function is at the stitch";
    EXPECT_TRUE(Frei(33176));
    EXPECT_TRUE(Frei(33178));
    Befehl(33178);
    int wert = -1;
    ASSERT_TRUE(Da(17, &wert));
    EXPECT_EQ(wert, 2);
    Idle();
    EXPECT_TRUE(Gedrueckt(33178));
    EXPECT_FALSE(Gedrueckt(33174));
}

TEST_F(ProgFunktionenTest, TheRepeatJumpButtonNeedsAJumpAtTheStitchAndTheMaximumUsesTheRememberedValue) {
    m_doc->GetAnfangszustand().m_Praesenz1 |= 0x80;  // machine kind 1
    StichmodusMitBlock();
    NeuLayout();
    ASSERT_GE(Bar()->CommandToIndex(33092), 0);
    const INT_PTR vorher = Schritte();
    Befehl(33092);
    EXPECT_EQ(Schritte(), vorher) << "no repeat jump at the stitch";
    Tippe(Bar()->GetEditBox(33093), "5");
    int wert = 0;
    ASSERT_TRUE(Da(16, &wert));
    EXPECT_EQ(wert, 5);
    m_view->SetFocus();
    Idle();
    EXPECT_TRUE(Gedrueckt(33092));

    // Without a maximum at the stitch the button takes the remembered one.
    Kontext()->m_nMaxStichWert = 60;
    ASSERT_FALSE(Da(255));
    Befehl(32964);
    ASSERT_TRUE(Da(255, &wert));
    EXPECT_EQ(wert, 60);
}

}  // namespace
}  // namespace progtest
