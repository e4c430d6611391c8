// The design view's display and settings commands: each command's effect
// on its display word with whether every view of the design redraws, the
// update handlers' checks and enabling, markings, cross size, the drawing
// switches, the repeat window, the grid, help-line and colour dialogs, and
// the stitch-out window's range taken over.

#include "../../views/edit/BlockAnsicht.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/anzeige/AnzeigeDialoge.h"
#include "dialogs/stickablauf/StickAblauf.h"
#include "model/EingabeKontext.h"
#include "model/FreihandEinstellungen.h"
#include "model/ObjektFarben.h"
#include "model/blocks/hilfslinie/HelplineFarben.h"
#include "model/gummiband/Gummiband.h"
#include "platform/core/Profile.h"
#include "platform/ui/app/CmdUI.h"
#include "views/basis/MausWerkzeug.h"

namespace views_test {
namespace {

// The hint a view gets in OnUpdate when it has to draw the design anew. The test views log their
// hints in hinweise, and the redraw checks search that log for this value.
constexpr int kHinweis5 = 5;

// What the fake dialogs were given and answer.
struct DialogSkript {
    INT_PTR antwort = IDOK;
    // The 9s, like the -1 values below, are values no test expects, so a fake that was never
    // called is not mistaken for one that was given zeros.
    BYTE optionen[3] = {9, 9, 9};
    DWORD maskeEin = 0;
    DWORD maskeAus = 0;
    int rapportOption = -1;
    int32_t rapport = -1;
    EditRaster raster;
    std::vector<int> horizontal;
    BOOL hilfslinienAnzeigen = FALSE;
    COLORREF farben[14] = {};
    int farbAufrufe = 0;
    int formen = -1;
};
// The fakes are installed as plain function pointers and carry no context of their own, so they
// reach their script through this global. SetUp replaces it before each test.
DialogSkript g_skript;

// The mask goes in and out: the incoming value is recorded before it is overwritten, and an answer
// other than IDOK leaves the caller's mask as it was.
INT_PTR FakeMarkierungen(CWnd*, const BYTE optionen[3], DWORD& maske) {
    std::copy(optionen, optionen + 3, g_skript.optionen);
    g_skript.maskeEin = maske;
    if (g_skript.antwort == IDOK) {
        maske = g_skript.maskeAus;
    }
    return g_skript.antwort;
}

INT_PTR FakeGitter(CWnd*, EditRaster& raster, int option, int32_t rapport) {
    g_skript.rapportOption = option;
    g_skript.rapport = rapport;
    if (g_skript.antwort == IDOK) {
        raster = g_skript.raster;
    }
    return g_skript.antwort;
}

// The second list, the vertical lines, is left untouched, so whatever the view passed in comes
// back unchanged.
INT_PTR FakeHilfslinien(CWnd*, std::vector<int>& horizontal, std::vector<int>&, BOOL& anzeigen) {
    if (g_skript.antwort == IDOK) {
        horizontal = g_skript.horizontal;
        anzeigen = g_skript.hilfslinienAnzeigen;
    }
    return g_skript.antwort;
}

// Fills the first six colours whatever the answer is, unlike the other fakes, which write only on
// IDOK. A test that scripts IDCANCEL has to allow for that.
INT_PTR FakeZeichnungsfarben(CWnd*, COLORREF* farben) {
    ++g_skript.farbAufrufe;
    for (int i = 0; i < 6; ++i) {
        farben[i] = g_skript.farben[i];
    }
    return g_skript.antwort;
}

// Hands out a bare window and keeps no pointer to it. The recorded form is what tells the tests
// which machine kind the view asked for.
CWnd* FakeRapportFenster(CEdit_View*, int form) {
    g_skript.formen = form;
    return new CWnd();
}

// A stitch-out window that answers a range the test sets.
struct FakeStickAblauf : CEdit_View::StickAblaufFenster {
    BOOL GetRange(int& start, int& current) const override {
        start = s_start;
        current = s_current;
        // TRUE stands for a range taken over, FALSE for a window closed without that.
        return s_uebernommen;
    }
    void Paint(CDC*) override { ++s_gemalt; }
    BOOL HandleKey(UINT key) override {
        s_tasten.push_back(key);
        // Only the space bar is reported as handled, though other keys are logged too.
        return key == VK_SPACE ? TRUE : FALSE;
    }
    static inline int s_gemalt = 0;
    static inline std::vector<UINT> s_tasten;
    static inline int s_start = 0;
    static inline int s_current = 0;
    static inline BOOL s_uebernommen = TRUE;
    static inline int s_geoeffnet = 0;
};
std::unique_ptr<CEdit_View::StickAblaufFenster> FakeOeffne(CEdit_View*) {
    ++FakeStickAblauf::s_geoeffnet;
    return std::make_unique<FakeStickAblauf>();
}

class EditViewAnzeigeTest : public BlockAnsichtTest {
protected:
    void SetUp() override {
        BlockAnsichtTest::SetUp();
        g_skript = DialogSkript();
        CEdit_View::AnzeigeDialoge dialoge;
        dialoge.markierungen = &FakeMarkierungen;
        dialoge.gitter = &FakeGitter;
        dialoge.hilfslinien = &FakeHilfslinien;
        dialoge.zeichnungsfarben = &FakeZeichnungsfarben;
        dialoge.rapportFenster = &FakeRapportFenster;
        CEdit_View::SetAnzeigeDialoge(dialoge);
        CEdit_View::SetStickAblaufErzeuger(&FakeOeffne);
        FakeStickAblauf::s_geoeffnet = 0;
        // A second view of the same document shows whether a command went to the whole design or
        // only to the view that received it.
        andere = new BlockView();
        ASSERT_TRUE(andere->Erzeuge(rahmen, &doc));
        // Cross size, help-line colours, drawing values and free-hand settings are program-wide
        // and survive a single test. They are reset here and again in TearDown, so a failed test
        // does not leak into the next.
        CGummiband::SetKreuzGroesse(10);
        Helpline::ResetFarben();
        CEdit_View::ResetZeichenWerte();
        CEdit_Doc::VergissStartEndeNieZeigen();
        ResetFreihandEinstellungen();
        // Comes last, so that hints logged while the second view was set up are not counted as the
        // effect of a command.
        Leeren();
    }
    void TearDown() override {
        RemoveAnzeigeDialoge();
        // The second view has to go before the base fixture takes down what both views share.
        andere->DestroyWindow();
        Helpline::ResetFarben();
        CEdit_View::ResetZeichenWerte();
        CEdit_Doc::VergissStartEndeNieZeigen();
        ResetFreihandEinstellungen();
        CGummiband::SetKreuzGroesse(10);
        BlockAnsichtTest::TearDown();
    }
    void Leeren() {
        view->hinweise.clear();
        andere->hinweise.clear();
    }
    // Sends the command straight to its handler without asking the update handler first. A command
    // can therefore be sent while its menu entry is disabled, and the handler itself must refuse
    // it.
    void Befehl(UINT id) { view->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    CTestCmdUI Zustand(UINT id, CEdit_View* v = nullptr) {
        CTestCmdUI ui;
        ui.m_nID = id;
        // -1 is neither checked nor unchecked, so an update handler that never sets the check is
        // told apart from one that clears it.
        ui.m_nCheck = -1;
        (v != nullptr ? v : view)->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui;
    }
    // Whether the other view of the design took hint 5 (a broadcast).
    bool Verbreitet() const {
        // Looks at the other view only: the view that received the command may redraw itself
        // without the rest of the design being told.
        return std::count(andere->hinweise.begin(), andere->hinweise.end(), kHinweis5) > 0;
    }
    bool SelbstNeu() const {
        return std::count(view->hinweise.begin(), view->hinweise.end(), kHinweis5) > 0;
    }
    BlockView* andere = nullptr;
};

TEST_F(EditViewAnzeigeTest, EachDisplayCommandChangesItsWordAndBroadcastsOnlyAChange) {
    struct Zeile {
        const char* name;
        bool koordinaten;  // else the stitch word
        DWORD vorher;
        UINT befehl;
        DWORD nachher;
        bool verbreitet;
    };
    // In the coordinate word 0x0100 means shown, 0x0200 pale, 0x0400 black and 0x1000 line
    // colours. Black and line colours replace each other: Schwarz takes 0x1100 to 0x0500, and
    // Linienfarben takes that back to 0x1100. Blass flips 0x0200 but is ignored while 0x1000 is
    // set. In the stitch word 1 is shown, 2 pale and 4 black, so Blass takes 1 to 3.
    const Zeile zeilen[] = {
        {"Nadelfarben clears black", true, 0x1500, 32846, 0x0100, true},
        {"Nadelfarben clears line colours", true, 0x1100, 32846, 0x0100, true},
        {"Nadelfarben unchanged", true, 0x0100, 32846, 0x0100, false},
        {"Blass on", true, 0x0100, 32847, 0x0300, true},
        {"Blass off", true, 0x0300, 32847, 0x0100, true},
        {"Blass ignored with line colours", true, 0x1100, 32847, 0x1100, false},
        {"Schwarz", true, 0x1100, 32848, 0x0500, true},
        {"Linienfarben", true, 0x0500, 32871, 0x1100, true},
        {"Aus hides", true, 0x1100, 32850, 0x1000, true},
        {"Aus shows", true, 0x1000, 32850, 0x1100, true},
        {"vor Stiche", true, 0x0100, 33082, 0x0108, true},
        {"Start/Endpunkt", true, 0x0100, 40004, 0x40100, true},
        {"Stiche Aus", false, 1, 32822, 0, true},
        {"Stiche Nadelfarben", false, 5, 32824, 1, true},
        {"Stiche Nadelfarben unchanged", false, 1, 32824, 1, false},
        {"Stiche Blass", false, 1, 32825, 3, true},
        {"Stiche Schwarz", false, 1, 32854, 5, true},
        {"Stiche Schwarz unchanged", false, 5, 32854, 5, false},
    };
    for (const Zeile& z : zeilen) {
        if (z.koordinaten) {
            view->SetKoordAnzeige(z.vorher);
        } else {
            view->SetStichAnzeige(int(z.vorher));
        }
        // Cleared after the start word is set, so that only hints caused by the command count.
        Leeren();
        Befehl(z.befehl);
        const DWORD wort = z.koordinaten ? view->GetKoordAnzeige() : DWORD(view->GetStichAnzeige());
        EXPECT_EQ(wort, z.nachher) << z.name;
        EXPECT_EQ(Verbreitet(), z.verbreitet) << z.name;
    }
}

TEST_F(EditViewAnzeigeTest, TheFurtherViewCommandsSetTheirMembersAndRedrawAsTheySay) {
    struct Zeile {
        const char* name;
        UINT befehl;
        std::function<int()> wert;
        int nachher;
        bool verbreitet;
    };
    // The order of the rows matters, because each one starts from what the rows before it left.
    // The second repeats the first and so must not broadcast, and Referenzpunkte aus goes back to
    // 0 from the 2 set just before.
    const Zeile zeilen[] = {
        {"Text Koordinaten", 32925, [&] { return view->GetDarstellung(); }, 32925, true},
        {"Text Koordinaten again", 32925, [&] { return view->GetDarstellung(); }, 32925, false},
        {"Referenzpunkte 2", 33080, [&] { return view->GetReferenzpunktAnzeige(); }, 2, true},
        {"Referenzpunkte aus", 32923, [&] { return view->GetReferenzpunktAnzeige(); }, 0, true},
        {"Kurvig", 32897, [&] { return int(view->IsKurvig()); }, 1, true},
        {"Einstichpunkte", 32900, [&] { return int(view->IsEinstichpunkte()); }, 1, true},
        {"Markierungen Alles", 32954, [&] { return int(view->GetMarkierungen()); }, 0x5FFFA3FF, false},
        {"Zeichnung einfarbig", 40008, [&] { return int(view->IsEinfarbig()); }, 1, true},
    };
    for (const Zeile& z : zeilen) {
        Leeren();
        Befehl(z.befehl);
        EXPECT_EQ(z.wert(), z.nachher) << z.name;
        EXPECT_EQ(Verbreitet(), z.verbreitet) << z.name;
    }
    EXPECT_TRUE(SelbstNeu()) << "the markings redraw this view alone";
    // The default passed to the profile read is the opposite of the expected value, so a key that
    // was never written fails the check. Most other profile reads here do the same.
    EXPECT_EQ(GetProfileInt("Einstellungen", "ZeichnungEinfarbig", 0), 1u);
}

TEST_F(EditViewAnzeigeTest, PaleIsDisabledWithLineColoursAndTheRadiosFollowTheWord) {
    view->SetKoordAnzeige(0x1100);
    CTestCmdUI blass = Zustand(32847);
    EXPECT_FALSE(blass.m_bEnabled);
    EXPECT_EQ(blass.m_nCheck, 0);
    EXPECT_EQ(Zustand(32871).m_nCheck, 1);
    EXPECT_EQ(Zustand(32846).m_nCheck, 0);
    EXPECT_EQ(Zustand(32850).m_nCheck, 0) << "Aus is checked only while hidden";

    // 0x0700 is shown, pale and black together (0x0100 + 0x0200 + 0x0400). Pale is a switch beside
    // the colour choice, so both entries are checked at once.
    view->SetKoordAnzeige(0x0700);
    EXPECT_TRUE(Zustand(32847).m_bEnabled);
    EXPECT_EQ(Zustand(32847).m_nCheck, 1);
    EXPECT_EQ(Zustand(32848).m_nCheck, 1);
    EXPECT_EQ(Zustand(32871).m_nCheck, 0);

    // 4 is black without the shown bit. Off and black look at separate bits, so both are checked,
    // and the colour choice is remembered while the stitches are hidden.
    view->SetStichAnzeige(4);
    EXPECT_EQ(Zustand(32822).m_nCheck, 1);
    EXPECT_EQ(Zustand(32854).m_nCheck, 1);
    EXPECT_EQ(Zustand(32824).m_nCheck, 0);
}

TEST_F(EditViewAnzeigeTest, MarkingsOffWithAnEmptyMaskComeBackWithEveryKind) {
    // Switching on with an empty mask would show no marking at all, so the command fills in the
    // full mask, the same one that 32954 sets.
    view->SetMarkierungen(FALSE, 0);
    Befehl(33006);
    EXPECT_TRUE(view->IsMarkierungen());
    EXPECT_EQ(view->GetMarkierungen(), 0x5FFFA3FFu);
    EXPECT_EQ(Zustand(32954).m_nCheck, 1);
    Befehl(33006);
    EXPECT_FALSE(view->IsMarkierungen());
    // The entry stands for markings off, so its check is the reverse of IsMarkierungen.
    EXPECT_EQ(Zustand(33006).m_nCheck, 1);
}

TEST_F(EditViewAnzeigeTest, MarkingsChosenByTheDialogGetTheMachineOptionsAndAnEmptyMaskLeavesThemOff) {
    doc.SetBetriebsart(2);
    view->SetMarkierungen(TRUE, 0x5);
    // OK with nothing chosen counts as switching the markings off, although they were on with mask
    // 0x5 before.
    g_skript.maskeAus = 0;
    Befehl(33005);
    EXPECT_EQ(g_skript.optionen[0], 0);
    EXPECT_EQ(g_skript.optionen[1], 1);
    EXPECT_EQ(g_skript.optionen[2], 1);
    EXPECT_EQ(g_skript.maskeEin, 0x5u);
    EXPECT_FALSE(view->IsMarkierungen());

    // An initial machine state wins over operating mode 2, which is still set: the first option
    // turns on and the other two go back to 0.
    doc.GetAnfangszustand().m_Art = 1;
    g_skript.maskeAus = 0x30;
    Befehl(33005);
    EXPECT_EQ(g_skript.optionen[0], 1) << "with an initial machine state";
    EXPECT_EQ(g_skript.optionen[1], 0);
    EXPECT_EQ(g_skript.optionen[2], 0);
    EXPECT_TRUE(view->IsMarkierungen());
    // A partial mask checks the entry for chosen markings, not the one for all of them.
    EXPECT_EQ(Zustand(33005).m_nCheck, 1);
    EXPECT_EQ(Zustand(32954).m_nCheck, 0);
    doc.GetAnfangszustand().m_Art = 0;
}

TEST_F(EditViewAnzeigeTest, TheLargeCrossAlternatesForAllViewsInStitchModesOnly) {
    view->Setze(kWerkzeugBaustein, kEbeneBausteine);
    EXPECT_FALSE(Zustand(33003).m_bEnabled);
    // The entry is disabled with the block tool, but the command still reaches the handler, which
    // has to leave the size at 10.
    Befehl(33003);
    EXPECT_EQ(CGummiband::GetKreuzGroesse(), 10);

    view->Setze(kWerkzeugStich, kEbeneBausteine);
    // The other view needs a tool that allows the cross as well. It never receives the command, so
    // its check can come only from the shared size.
    andere->Setze(kWerkzeugKoordinaten, kEbeneBausteine);
    Befehl(33003);
    EXPECT_EQ(CGummiband::GetKreuzGroesse(), 1000);
    EXPECT_EQ(Zustand(33003, andere).m_nCheck, 1) << "program-wide";
    Befehl(33003);
    EXPECT_EQ(CGummiband::GetKreuzGroesse(), 10);
    EXPECT_EQ(Zustand(33003, andere).m_nCheck, 0);
}

TEST_F(EditViewAnzeigeTest, QuickInsertAndRubberBandSwitchOnlyInTheirModes) {
    view->Setze(kWerkzeugBaustein, kEbeneBausteine);
    // The start value is read, not assumed. The checks below ask only whether the command flipped
    // it.
    const BOOL gummiband = view->IsGummibandAnzeigen();
    Befehl(33004);
    Befehl(32791);
    EXPECT_EQ(GetQuickDraw(), 0);
    EXPECT_EQ(view->IsGummibandAnzeigen(), gummiband);
    EXPECT_FALSE(Zustand(32791).m_bEnabled);

    view->Setze(kWerkzeugKoordinaten, kEbeneBausteine);
    Befehl(33004);
    Befehl(32791);
    EXPECT_EQ(GetQuickDraw(), 1);
    EXPECT_NE(view->IsGummibandAnzeigen(), gummiband);
    EXPECT_EQ(Zustand(33004).m_nCheck, 1);

    // The two switches do not cover the same modes: in drawing mode the rubber band is available
    // while quick insert is not.
    view->Setze(kWerkzeugZeichnung, kEbeneZeichnung);
    EXPECT_TRUE(Zustand(32791).m_bEnabled);
    EXPECT_FALSE(Zustand(33004).m_bEnabled);
}

TEST_F(EditViewAnzeigeTest, InDrawingModeTheDrawingIsNeverHidden) {
    view->Setze(kWerkzeugZeichnung, kEbeneZeichnung);
    // In drawing mode the command can only show the drawing. Sent while it is shown, it changes
    // nothing and broadcasts nothing; sent while it is hidden, it shows it and tells all views.
    // With the block tool it is an ordinary toggle, so the third call hides it.
    view->ShowZeichnung(true);
    Leeren();
    Befehl(33110);
    EXPECT_TRUE(view->IsZeichnungAnzeigen());
    EXPECT_FALSE(Verbreitet()) << "already shown: nothing to redraw";
    EXPECT_FALSE(Zustand(33110).m_bEnabled);
    view->ShowZeichnung(false);
    Befehl(33110);
    EXPECT_TRUE(view->IsZeichnungAnzeigen());
    EXPECT_TRUE(Verbreitet());

    view->Setze(kWerkzeugBaustein, kEbeneBausteine);
    Befehl(33110);
    EXPECT_FALSE(view->IsZeichnungAnzeigen());
    EXPECT_TRUE(Zustand(33110).m_bEnabled);
}

TEST_F(EditViewAnzeigeTest, TheDrawingPointsSwitchIsStoredInDrawingModeOnly) {
    // Sent before the drawing tool is chosen, so the handler must ignore it and leave the value at
    // 0.
    Befehl(33123);
    EXPECT_EQ(view->GetHelplineEditor().GetDrawPoints(), 0);
    view->Setze(kWerkzeugZeichnung, kEbeneZeichnung);
    Befehl(33123);
    EXPECT_EQ(view->GetHelplineEditor().GetDrawPoints(), 1);
    EXPECT_EQ(GetProfileInt("Helplines", "DrawPoints", 0), 1u);
    EXPECT_EQ(Zustand(33123).m_nCheck, 1);
}

TEST_F(EditViewAnzeigeTest, TheRepeatWindowNeedsAMachineKindAndFollowsIt) {
    // Kind 0: nothing happens, no redraw.
    Befehl(40015);
    EXPECT_EQ(view->GetRapportFenster(), nullptr);
    EXPECT_FALSE(SelbstNeu());
    EXPECT_FALSE(Zustand(40015).m_bEnabled);

    doc.GetAnfangszustand().m_Praesenz1 |= 0x80;  // head selection: kind 1
    ASSERT_EQ(doc.GetMaschinenArt(), 1);
    Befehl(40015);
    ASSERT_NE(view->GetRapportFenster(), nullptr);
    // The form is one less than the machine kind: kind 1 opens form 0, kind 2 opens form 1.
    EXPECT_EQ(g_skript.formen, 0);
    EXPECT_TRUE(SelbstNeu());
    EXPECT_EQ(Zustand(40015).m_nCheck, 1);
    Befehl(40015);
    EXPECT_EQ(view->GetRapportFenster(), nullptr);

    // The head selection bit 0x80 is still set here. The initial machine state takes precedence
    // over it, so the kind becomes 2.
    doc.GetAnfangszustand().m_Art = 1;  // initial machine state: kind 2
    Befehl(40015);
    EXPECT_EQ(g_skript.formen, 1);
    // The machine goes away under the open window: the update closes it.
    doc.GetAnfangszustand().m_Art = 0;
    doc.GetAnfangszustand().m_Praesenz1 &= ~0x80;
    // The hints are cleared before the state is queried, because the update handler itself closes
    // the window and redraws. Asking for the state of this command is not free of side effects.
    Leeren();
    CTestCmdUI ui = Zustand(40015);
    EXPECT_FALSE(ui.m_bEnabled);
    EXPECT_EQ(ui.m_nCheck, 0);
    EXPECT_EQ(view->GetRapportFenster(), nullptr);
    EXPECT_TRUE(SelbstNeu());
}

TEST_F(EditViewAnzeigeTest, TheGridDialogGetsTheRepeatOfTheMachineKindAndStoresTheGrid) {
    // Machine kind 0 has no repeat, so the dialog is given option 0 and a distance of 0.
    Befehl(32818);
    EXPECT_EQ(g_skript.rapportOption, 0);
    EXPECT_EQ(g_skript.rapport, 0);

    doc.GetAnfangszustand().m_Art = 1;
    g_skript.raster.sichtbar = TRUE;
    g_skript.raster.stil = 2;
    g_skript.raster.abstandX = 250;
    g_skript.raster.abstandY = 750;
    Befehl(32818);
    EXPECT_EQ(g_skript.rapportOption, 1);
    EXPECT_EQ(g_skript.rapport, 2708);
    EXPECT_TRUE(view->GetRaster().sichtbar);
    EXPECT_EQ(view->GetRaster().stil, 2);
    // The spacing is held in hundredths and stored as text with two decimals: 250 becomes 2.50.
    EXPECT_EQ(GetProfileString("GRID", "Horizontal", ""), "2.50");
    doc.GetAnfangszustand().m_Art = 0;

    // With head selection the head distance serves as the repeat, and the option stays 0. A
    // distance alone therefore does not mean that option 1 applies.
    doc.GetAnfangszustand().m_Praesenz1 |= 0x80;
    doc.SetKopfabstand(4000);
    Befehl(32818);
    EXPECT_EQ(g_skript.rapportOption, 0);
    EXPECT_EQ(g_skript.rapport, 4000);

    Befehl(32817);
    EXPECT_FALSE(view->GetRaster().sichtbar);
    // The toggle stores the new state at once. The default of 1 makes a missing key fail.
    EXPECT_EQ(GetProfileInt("GRID", "Show", 1), 0u);
    EXPECT_EQ(Zustand(32817).m_nCheck, 0);
}

TEST_F(EditViewAnzeigeTest, HelpLinesAreTakenFromTheDialogAndTheSwitchIsStored) {
    view->SetHilfslinienAnzeigen(FALSE);
    g_skript.horizontal = {100, 250};
    // The lines are taken over while hidden and stay hidden, so nothing visible changes. The next
    // call alters only the switch, and that is enough for a broadcast.
    g_skript.hilfslinienAnzeigen = FALSE;
    Befehl(32816);
    EXPECT_EQ(doc.GetHorizontaleHilfslinien(), (std::vector<int>{100, 250}));
    EXPECT_FALSE(Verbreitet()) << "hidden before and after";
    g_skript.hilfslinienAnzeigen = TRUE;
    Befehl(32816);
    EXPECT_TRUE(view->IsHilfslinienAnzeigen());
    EXPECT_TRUE(Verbreitet());
    EXPECT_EQ(GetProfileString("Helplines", "Show", ""), "") << "the dialog does not store the switch";

    Befehl(32815);
    EXPECT_FALSE(view->IsHilfslinienAnzeigen());
    // This command writes the switch to the profile, which the dialog path above left empty.
    EXPECT_EQ(GetProfileString("Helplines", "Show", ""), "0");
}

TEST_F(EditViewAnzeigeTest, AnUnchangedLineColourCausesNoRedrawAndAChangedOneRedrawsAll) {
    // The real dialog, answered with OK at once: the colours come back as given.
    InstallAnzeigeDialoge();
    Leeren();
    Befehl(32956);
    EXPECT_FALSE(Verbreitet());

    // Only the line colour entry is filled in, since no other dialog is opened in this test. The
    // lambda captures nothing and so converts to the plain function pointer.
    CEdit_View::AnzeigeDialoge dialoge;
    dialoge.linienfarben = [](CWnd*, COLORREF* farben) -> INT_PTR {
        farben[3] = RGB(1, 2, 3);
        return IDOK;
    };
    CEdit_View::SetAnzeigeDialoge(dialoge);
    const COLORREF alt = GetObjektFarbe(3);
    Befehl(32956);
    EXPECT_EQ(GetObjektFarbe(3), RGB(1, 2, 3));
    EXPECT_TRUE(Verbreitet());
    // The object colours are global and TearDown does not reset them, so the old value is put back
    // here.
    SetObjektFarbe(alt, 3);
}

TEST_F(EditViewAnzeigeTest, DrawingColoursAreStoredUnderTheirKeysAndTheActivePointTakesTheLine) {
    // The position fixes the meaning: 0 is the drawing line of the document, 1 the active line, 2
    // the inactive line, 3 the selected point, 4 the inactive point and 5 the centre point. The
    // active point has no entry of its own and takes colour 1.
    const COLORREF neu[6] = {RGB(9, 9, 9), RGB(10, 0, 0), RGB(0, 20, 0), RGB(0, 0, 30),
                             RGB(40, 40, 0), RGB(0, 50, 50)};
    std::copy(neu, neu + 6, g_skript.farben);
    // The lines must be visible, as the broadcast checked below rests on a changed colour of help
    // lines that are shown.
    view->SetHilfslinienAnzeigen(TRUE);
    Befehl(33020);
    EXPECT_EQ(doc.GetZeichenlinienFarbe(), RGB(9, 9, 9));
    // The colour is stored as a decimal number with red in the lowest byte: RGB(9, 9, 9) gives 9 +
    // 9 * 256 + 9 * 65536 = 592137.
    EXPECT_EQ(GetProfileString("Helplines", "Color", ""), std::to_string(RGB(9, 9, 9)));
    EXPECT_EQ(Helpline::GetLinienfarbeAktiv(), RGB(10, 0, 0));
    EXPECT_EQ(Helpline::GetPunktfarbeAktiv(), RGB(10, 0, 0));
    EXPECT_EQ(Helpline::GetLinienfarbeInaktiv(), RGB(0, 20, 0));
    EXPECT_EQ(Helpline::GetPunktfarbeSelektiert(), RGB(0, 0, 30));
    EXPECT_EQ(Helpline::GetPunktfarbeInaktiv(), RGB(40, 40, 0));
    EXPECT_EQ(Helpline::GetMittelpunktfarbe(), RGB(0, 50, 50));
    EXPECT_EQ(CEdit_View::GetLinienfarbeAktiv(), RGB(10, 0, 0)) << "the drawing pass reads them anew";
    EXPECT_TRUE(Verbreitet()) << "help lines are shown and their colour changed";

    Leeren();
    Befehl(33020);
    EXPECT_FALSE(Verbreitet()) << "nothing changed";
}

TEST_F(EditViewAnzeigeTest, TheSettingsSwitchesToggleTheirProgramValues) {
    // The check is the reverse of the stored flag: never showing is the default and leaves the
    // entry unchecked. The command clears the flag, which sets the check and stores 0.
    EXPECT_EQ(Zustand(33041).m_nCheck, 0) << "the dialog is never shown by default";
    Befehl(33041);
    EXPECT_FALSE(CEdit_Doc::IsStartEndeNieZeigen());
    EXPECT_EQ(Zustand(33041).m_nCheck, 1);
    EXPECT_EQ(GetProfileInt("Einstellungen", "Save ShowNever", 1), 0u);

    // The reference-point tool is not chosen yet, so the handler must leave the value as it was.
    // After the switch below, the same command turns it off.
    Befehl(40073);
    EXPECT_TRUE(IsKurvenAnfangFreiAussenkontur()) << "reference-point mode only";
    EXPECT_FALSE(Zustand(40073).m_bEnabled);
    view->Setze(kWerkzeugKoordinaten, kEbeneBausteine);
    Befehl(40073);
    Befehl(40074);
    EXPECT_FALSE(IsKurvenAnfangFreiAussenkontur());
    EXPECT_FALSE(IsKurvenAnfangFreiStepplinie());
    EXPECT_EQ(GetProfileInt("Einstellungen", "KurvenAnfangFreiStepplinie", 1), 0u);
}

TEST_F(EditViewAnzeigeTest, TheFullRedrawShowsEveryBlockAndNeedleAgain) {
    EXPECT_FALSE(Zustand(32950).m_bEnabled);
    CDatenBaustein* a = Dazu(Quadrat(0, 0));
    CDatenBaustein* b = Dazu(Quadrat(200, 0));
    // Three kinds of hiding are set up, a whole block, a stitch range of a block and a needle, and
    // one command has to undo them all. A range of 0 to 0 stands for the whole block.
    a->SetVisible(0);
    b->SetShowRange(2, 3);
    view->GetEingabeKontext()->m_Nadeln.Set(4, false);
    Leeren();
    Befehl(32950);
    EXPECT_NE(a->GetVisible(), 0);
    EXPECT_EQ(b->GetShowFrom(), 0);
    EXPECT_EQ(b->GetShowTo(), 0);
    EXPECT_TRUE(view->GetEingabeKontext()->m_Nadeln.Contains(4));
    EXPECT_TRUE(SelbstNeu());
    // What is shown was reset in this view only, so the other view is not asked to redraw.
    EXPECT_FALSE(Verbreitet());
}

TEST_F(EditViewAnzeigeTest, TheStitchOutWindowOpensOverCalculatedStitchesAndTogglesClosed) {
    EXPECT_FALSE(Zustand(32972).m_bEnabled);
    Dazu(Quadrat(0, 0));
    EXPECT_TRUE(Zustand(32972).m_bEnabled);
    // With no range taken over, closing the window leaves the visibility of the blocks alone. The
    // value is static and not reset by SetUp, so it is put back to TRUE at the end.
    FakeStickAblauf::s_uebernommen = FALSE;
    Befehl(32972);
    EXPECT_EQ(FakeStickAblauf::s_geoeffnet, 1);
    EXPECT_NE(view->GetStickAblauf(), nullptr);
    EXPECT_EQ(Zustand(32972).m_nCheck, 1);
    EXPECT_EQ(view->GetCurrentTool(), FindMausWerkzeug(0)) << "the default tool while it plays";
    // Its path is painted over the design; it takes the keys first.
    FakeStickAblauf::s_gemalt = 0;
    FakeStickAblauf::s_tasten.clear();
    view->Invalidate(FALSE);
    view->UpdateWindow();
    EXPECT_EQ(FakeStickAblauf::s_gemalt, 1);
    view->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(FakeStickAblauf::s_tasten, std::vector<UINT>{VK_SPACE});
    Befehl(32972);
    EXPECT_EQ(view->GetStickAblauf(), nullptr);
    FakeStickAblauf::s_uebernommen = TRUE;
}

TEST_F(EditViewAnzeigeTest, ACalculationErrorShowsTheMessageAndOpensNoWindow) {
    // The block is entered in both lists by hand: the block list holds the design, and the stitch
    // order list is what the calculation runs through.
    auto* block = new UnberechenbarerBaustein();
    doc.GetBausteine().AddTail(block);
    doc.GetStichfolgeListe().AddTail(block);
    Befehl(32972);
    EXPECT_EQ(FakeStickAblauf::s_geoeffnet, 0);
    ASSERT_EQ(boxen.texte.size(), 1u);
    EXPECT_NE(boxen.texte[0].find("Fehler in Berechnung der Stiche!"), std::string::npos);
    EXPECT_EQ(block->CountCalcErrors(), 0) << "the errors are cleared";
}

TEST_F(EditViewAnzeigeTest, TheRangeTakenOverIsWhatTheWindowShowsWhenReopened) {
    CDatenBaustein* bloecke[3] = {Dazu(Quadrat(0, 0)), Dazu(Quadrat(200, 0)), Dazu(Quadrat(0, 200))};
    CStickAblauf ganz;
    ganz.Load(&doc.GetStichfolgeListe(), &doc.GetAnfangszustand());
    const int ende = ganz.GetEnd();
    // More than nine records keep the ranges below valid and distinct. With an end of 10, the
    // second runs from 2 to 7 and the third from 5 to 6.
    ASSERT_GT(ende, 9);
    int zweiterAnfang = 0;
    {
        CEingabeKontext kontext(&doc.GetAnfangszustand());
        kontext.InitMaschinenZustand();
        // The records of the first block, counted from the initial machine state, give the index
        // at which the second block begins, because the records are numbered through from 0.
        zweiterAnfang = bloecke[0]->CountStichdaten(&kontext, nullptr);
    }
    struct Fall {
        int start;
        int current;
    };
    for (const Fall& f : {Fall{0, ende}, Fall{2, ende - 3}, Fall{ende / 2, ende / 2 + 1}, Fall{1, 4},
                          // Ending at the first record of the second block.
                          Fall{1, zweiterAnfang}}) {
        FakeStickAblauf::s_start = f.start;
        FakeStickAblauf::s_current = f.current;
        // The first command opens the window, the second closes it and takes its range over into
        // the blocks' visibility.
        Befehl(32972);
        Befehl(32972);
        CStickAblauf wieder;
        wieder.Load(&doc.GetStichfolgeListe(), &doc.GetAnfangszustand());
        // The range is not stored as such. It is worked out again from what the blocks show, so
        // the round trip holds only if hiding and reading agree at both ends.
        wieder.SetShownRange(&doc.GetStichfolgeListe(), &doc.GetAnfangszustand());
        EXPECT_EQ(wieder.GetStart(), f.start) << f.start << ".." << f.current;
        EXPECT_EQ(wieder.GetCurrent(), f.current) << f.start << ".." << f.current;
        // Shows every block again, so that the range of one row does not narrow the next.
        Befehl(32950);
    }
    // A range inside the second block hides the first and the third.
    view->UebernimmStickBereich(zweiterAnfang + 1, zweiterAnfang + 2);
    EXPECT_EQ(bloecke[0]->GetVisible(), 0);
    EXPECT_NE(bloecke[1]->GetVisible(), 0);
    // The range inside a block counts from the block's own first record: zweiterAnfang + 1 less
    // zweiterAnfang is 1, and the end becomes 2 in the same way.
    EXPECT_EQ(bloecke[1]->GetShowFrom(), 1);
    EXPECT_EQ(bloecke[1]->GetShowTo(), 2);
    EXPECT_EQ(bloecke[2]->GetVisible(), 0);
}

}  // namespace
}  // namespace views_test

namespace views_test {
namespace {

TEST_F(EditViewAnzeigeTest, TheRealStitchOutDialogOpensTakesKeysAndClosesWithTheView) {
    Dazu(Quadrat(0, 0));
    Dazu(Quadrat(200, 0));
    InstallAnzeigeDialoge();
    Befehl(32972);
    ASSERT_NE(view->GetStickAblauf(), nullptr);
    EXPECT_TRUE(view->GetStickAblauf()->HandleKey(VK_END));
    int start = -1;
    int current = -1;
    // Handling a key moves the position in the window but takes nothing over, so GetRange still
    // answers FALSE and closing the window hides no stitches.
    EXPECT_FALSE(view->GetStickAblauf()->GetRange(start, current)) << "not taken over";
    view->Invalidate(FALSE);
    view->UpdateWindow();
    Befehl(32972);
    EXPECT_EQ(view->GetStickAblauf(), nullptr);
    EXPECT_NE(doc.GetStichfolgeListe().GetHead(), nullptr);
    // Opened again and left open: the view takes the window with it.
    Befehl(32972);
    EXPECT_NE(view->GetStickAblauf(), nullptr);
}

}  // namespace
}  // namespace views_test

namespace views_test {
namespace {

QImage Gezeigt(BlockView* view) {
    // The hint makes the view draw the design anew, and UpdateWindow paints at once. Pending Qt
    // events are handled before the buffer is read.
    view->OnUpdate(nullptr, 5, nullptr);
    view->Invalidate(FALSE);
    view->UpdateWindow();
    QCoreApplication::processEvents();
    // A deep copy, because the view goes on painting into the same buffer. Without it, a picture
    // taken earlier could change before it is compared.
    return ui::BackBuffer(view->m_hWnd)->copy();
}

TEST_F(EditViewAnzeigeTest, PictureOfCoordinatesInLineColoursWithGridAndHelpLines) {
    Dazu(Quadrat(0, 0, 600, 1));
    Dazu(Quadrat(800, 100, 400, 2));
    Dazu(Quadrat(300, 800, 500, 3));
    doc.GetHorizontaleHilfslinien() = {200, 900};
    doc.GetVertikaleHilfslinien() = {500};
    view->SetKoordAnzeige(0x0100);
    // The picture for comparison has to be taken before the commands below, with coordinates shown
    // in needle colours.
    const QImage nadelfarben = Gezeigt(view);
    Befehl(32871);  // coordinates in line colours
    Befehl(32817);  // grid
    // 32815 is a toggle, so it is sent only when the help lines are off; otherwise it would hide
    // them.
    if (!view->IsHilfslinienAnzeigen()) {
        Befehl(32815);
    }
    ASSERT_TRUE(view->GetRaster().sichtbar);
    // 32871 has turned 0x0100 into 0x1100. Checking this first makes sure that the picture below
    // shows the intended state.
    ASSERT_EQ(view->GetKoordAnzeige() & 0x1000u, 0x1000u);
    const QImage bild = Gezeigt(view);
    EXPECT_NE(bild, nadelfarben) << "line colours, grid and help lines change the picture";
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/views/ansicht";
    // QImage::save does not create missing folders, so the path has to exist before the picture is
    // written.
    QDir().mkpath(ordner);
    EXPECT_TRUE(bild.save(ordner + "/anzeige_linienfarben_raster_hilfslinien.png"));
}

}  // namespace
}  // namespace views_test
