// The alphabet bar in the running program: opening an alphabet puts it in
// the parameter bar's place; a character or code typed into its boxes goes
// to that letter; its buttons, pressed as commands through the main frame,
// step through the alphabet (asking before a changed letter is left),
// switch the edit levels, change the point forms and make the overlap area
// as undoable steps; its value boxes change the alphabet; a double-byte
// alphabet widens the code box and takes two characters.

#include <memory>

#include <QCoreApplication>
#include <QTest>

#include "AlphabetFixture.h"
#include "app/ParaBarRegistry.h"
#include "bars/alphabet/AlphEditParaBar.h"
#include "controls/ParaEditBox.h"
#include "document/undo/UndoManager.h"
#include "model/EingabeKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/schnitte/SchnittFuellungen.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/bars/ToolBar.h"

namespace progtest {
namespace {

constexpr UINT kAlphTestRueckgaengig = 32779;
constexpr UINT kAlphTestWiederherstellen = 33146;

class AlphabetParaBarTest : public AlphabetUmgebung {
protected:
    void SetUp() override {
        AlphabetUmgebung::SetUp();
        // The program registers its bars at start; the shell reset took them away.
        RegisterProgrammParaBars();
    }
    void TearDown() override {
        if (m_app) {
            SchliesseOhneFrage();
        }
        AlphabetUmgebung::TearDown();
    }
    CAlphEditParaBar* Bar() const {
        return m_frame != nullptr ? dynamic_cast<CAlphEditParaBar*>(m_frame->GetParaBar()) : nullptr;
    }
    void Idle() {
        m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        QCoreApplication::processEvents();
    }
    void Befehl(UINT id) {
        m_frame->SendMessage(WM_COMMAND, id, 0);
        Idle();
    }
    // What the frame's update routing offers for the command, as the bar's
    // buttons and the popup palettes show it.
    struct Zustand : CCmdUI {
        void Enable(BOOL on) override { an = on != FALSE; }
        void SetCheck(int check) override { markiert = check != 0; }
        bool an = false;
        bool markiert = false;
    };
    Zustand Frage(UINT id) {
        Idle();
        Zustand zustand;
        zustand.m_nID = id;
        zustand.DoUpdate(m_frame, TRUE);
        return zustand;
    }
    bool Aktiv(UINT id) { return Frage(id).an; }
    bool Markiert(UINT id) { return Frage(id).markiert; }
    // Typed into the box as a person types, then Enter.
    void Tippe(CEdit& box, const char* text, bool enter) {
        box.SetFocus();
        box.SetSel(0, -1);
        QTest::keyClicks(box.GetWidget(), text);
        if (enter) {
            QTest::keyClick(box.GetWidget(), Qt::Key_Return);
        }
        Idle();
    }
    CString Text(CWnd& box) {
        CString text;
        box.GetWindowText(text);
        return text;
    }
    bool BoxAktiv(UINT id) {
        Idle();
        CParaEditBox* box = Bar()->GetEditBox(id);
        return box != nullptr && box->IsWindowEnabled();
    }
    // A letter added to the open alphabet: a triangle with the code.
    static void NeuerBuchstabe(CAlphEditView* view, WORD code) {
        auto letter = std::make_unique<CLagenBuchstabe>();
        letter->m_nCharCode = code;
        letter->m_Konturen.AddTail(FixtureKontur({{0, 0}, {200, 0}, {100, 300}}));
        letter->m_BoxMin = CFloatVect(0, 0);
        letter->m_BoxMax = CFloatVect(200, 300);
        letter->m_fUnten = -30;
        letter->m_fOben = 350;
        view->GetDocument()->GetAlphabet().SetzeBuchstabe(std::move(letter));
    }
    // A change of the letter as the tools make it: its base line moved.
    static void Aendere(CAlphEditView* view) { ASSERT_TRUE(view->DropFrame(kGriffGrundlinie, CFloatVect(0, 10))); }
};

TEST_F(AlphabetParaBarTest, OpeningAnAlphabetShowsTheBarWithTheFirstLetter) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    Idle();
    ParaBarArt art = ParaBarArt::Prog;
    ASSERT_TRUE(m_frame->GetParaBarArt(art));
    EXPECT_EQ(art, ParaBarArt::AlphEdit);
    CAlphEditParaBar* bar = Bar();
    ASSERT_NE(bar, nullptr) << "the frame makes the alphabet bar, not the bare one";
    EXPECT_TRUE(bar->IsWindowVisible());
    EXPECT_EQ(bar->GetCount(), CAlphEditParaBar::kSlotAnzahl);
    EXPECT_EQ(bar->GetButtonBitmapId(), kAlphBarBitmap);
    EXPECT_EQ(bar->GetCode(), WORD('A'));
    EXPECT_EQ(Text(bar->GetZeichenBox()), CString("A"));
    EXPECT_EQ(Text(*bar->GetEditBox(kAlphIdCode)), CString("65"));
    EXPECT_TRUE(bar->GetZeichenBox().IsWindowVisible());
    // The fields stand in their slots.
    for (UINT id : {UINT(kAlphIdZeichen), UINT(kAlphIdCode), UINT(kAlphIdWortabstand)}) {
        CRect slot;
        CRect box;
        bar->GetItemRect(bar->CommandToIndex(id), &slot);
        CWnd* feld = id == kAlphIdZeichen ? static_cast<CWnd*>(&bar->GetZeichenBox()) : bar->GetEditBox(id);
        feld->GetWindowRect(&box);
        bar->ScreenToClient(&box);
        EXPECT_EQ(box.left, slot.left) << id;
    }
    // The bars that moved for the switch leave the window active and the
    // keys with the letter.
    EXPECT_EQ(CWnd::GetActiveWindow(), static_cast<CWnd*>(m_frame));
    EXPECT_EQ(CWnd::GetFocus(), static_cast<CWnd*>(view));
    // The picture tool keeps the bar.
    Befehl(kWerkzeugAlphabetBild);
    EXPECT_EQ(Bar(), bar);
    EXPECT_TRUE(bar->IsWindowVisible());
}

// What is enabled over the letter's states: unchanged and changed.
TEST_F(AlphabetParaBarTest, EnablingFollowsTheLetter) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    struct Fall {
        UINT id;
        bool unveraendert;
        bool geaendert;
    };
    const Fall faelle[] = {
        {kAlphIdNeuLaden, false, true},     {kAlphIdUebernehmen, false, true},
        {kAlphIdOriginal, false, true},     {kAlphIdTrueType, false, false},
        {kAlphIdHinzufuegen, false, false}, {kAlphIdVorheriges, true, true},
        {kAlphIdNaechstes, true, true},     {kAlphIdVorbreiteSymbol, true, true},
        {kAlphIdWortabstandSymbol, true, true},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Aktiv(f.id), f.unveraendert) << "unchanged " << f.id;
    }
    EXPECT_TRUE(BoxAktiv(kAlphIdGroesse));
    // The edit levels with the letter as the context's element.
    Befehl(kAlphIdSonderlagen);
    EXPECT_TRUE(Aktiv(kAlphIdSchnitte));
    EXPECT_TRUE(Aktiv(kAlphIdKonturen));
    Aendere(view);
    for (const Fall& f : faelle) {
        EXPECT_EQ(Aktiv(f.id), f.geaendert) << "changed " << f.id;
    }
    EXPECT_FALSE(BoxAktiv(kAlphIdGroesse)) << "no new size while the letter is changed";
    // Taking the letter over leaves it unchanged.
    Befehl(kAlphIdUebernehmen);
    EXPECT_FALSE(view->IsBuchstabeGeaendert());
    EXPECT_FLOAT_EQ(view->GetDocument()->GetAlphabet().FindBuchstabe('A')->m_fUnten, -20.0F);
    EXPECT_FALSE(Aktiv(kAlphIdUebernehmen));
    // Reloading drops a change without asking.
    Aendere(view);
    ui::ModalScript still;
    Befehl(kAlphIdNeuLaden);
    EXPECT_TRUE(still.Seen().empty());
    EXPECT_FALSE(view->IsBuchstabeGeaendert());
    EXPECT_EQ(view->GetZeichen(), WORD('A'));
    EXPECT_FLOAT_EQ(view->GetDocument()->GetAlphabet().FindBuchstabe('A')->m_fUnten, -20.0F);
}

// "Nachfolgendes Zeichen" ends at code 255 of a single-byte alphabet.
TEST_F(AlphabetParaBarTest, NextIsDisabledAtTheLastSingleByteCode) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    NeuerBuchstabe(view, 255);
    ASSERT_TRUE(view->GeheZuZeichen(255, FALSE));
    EXPECT_FALSE(Aktiv(kAlphIdNaechstes));
    EXPECT_TRUE(Aktiv(kAlphIdVorheriges));
    Befehl(kAlphIdVorheriges);
    EXPECT_EQ(view->GetZeichen(), WORD('C'));
    EXPECT_TRUE(Aktiv(kAlphIdNaechstes));
}

TEST_F(AlphabetParaBarTest, ATypedCharacterGoesToItsLetterAndASpaceBecomesTheFirstCode) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    Idle();
    CAlphEditParaBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    Tippe(bar->GetZeichenBox(), "B", false);
    EXPECT_EQ(Text(bar->GetZeichenBox()), CString("B"));
    EXPECT_EQ(CWnd::GetFocus(), &bar->GetZeichenBox());
    EXPECT_EQ(view->GetZeichen(), WORD('B'));
    EXPECT_EQ(bar->GetCode(), WORD('B'));
    EXPECT_EQ(Text(*bar->GetEditBox(kAlphIdCode)), CString("66"));
    // A space is below the first printing character: "!" (33), which the
    // alphabet lacks, so the view stays.
    Tippe(bar->GetZeichenBox(), " ", false);
    EXPECT_EQ(Text(bar->GetZeichenBox()), CString("!"));
    EXPECT_EQ(Text(*bar->GetEditBox(kAlphIdCode)), CString("33"));
    EXPECT_EQ(bar->GetCode(), WORD(33));
    EXPECT_EQ(view->GetZeichen(), WORD('B'));
}

TEST_F(AlphabetParaBarTest, ATypedCodeGoesToItsLetterOnEnterAndOnTab) {
    for (bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "enter" : "tab");
        CAlphEditView* view = Oeffne();
        ASSERT_NE(view, nullptr);
        Idle();
        CParaEditBox* box = Bar()->GetEditBox(kAlphIdCode);
        Tippe(*box, "67", enter);
        if (!enter) {
            QTest::keyClick(box->GetWidget(), Qt::Key_Tab);
            Idle();
        }
        EXPECT_EQ(view->GetZeichen(), WORD('C'));
        EXPECT_EQ(Text(Bar()->GetZeichenBox()), CString("C"));
        SchliesseOhneFrage();
    }
}

// 33193 with a changed letter asks 33199: Yes takes it over, No drops it,
// Cancel stays on the letter with its change; an unchanged one goes on
// without asking.
TEST_F(AlphabetParaBarTest, NextAfterAChangeAsksOnce) {
    struct Fall {
        const char* name;
        INT_PTR antwort;
        WORD zeichen;
        float grundlinieA;
    };
    const Fall faelle[] = {
        {"yes", IDYES, 'B', -20.0F},
        {"no", IDNO, 'B', -30.0F},
        {"cancel", IDCANCEL, 'A', -30.0F},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CAlphEditView* view = Oeffne();
        ASSERT_NE(view, nullptr);
        Idle();
        Aendere(view);
        {
            ui::ModalScript script;
            script.AnswerMessageBox(f.antwort, "\xFC" "bernommen");
            Befehl(kAlphIdNaechstes);
            EXPECT_EQ(script.Remaining(), 0u);
            EXPECT_EQ(script.Seen().size(), 1u);
        }
        EXPECT_EQ(view->GetZeichen(), f.zeichen);
        EXPECT_EQ(Bar()->GetCode(), f.zeichen);
        EXPECT_FLOAT_EQ(view->GetDocument()->GetAlphabet().FindBuchstabe('A')->m_fUnten, f.grundlinieA);
        EXPECT_EQ(view->IsBuchstabeGeaendert() != FALSE, f.antwort == IDCANCEL);
        if (f.antwort != IDCANCEL) {
            ui::ModalScript still;
            Befehl(kAlphIdVorheriges);
            EXPECT_EQ(view->GetZeichen(), WORD('A'));
            EXPECT_TRUE(still.Seen().empty());
        }
        SchliesseOhneFrage();
    }
}

// The edit levels and what each marks.
TEST_F(AlphabetParaBarTest, EditLevelsSwitchTheViewsModeAndSpecialLayers) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    Befehl(kAlphIdSonderlagen);
    struct Fall {
        UINT befehl;
        int modus;
        bool sonder;
    };
    const Fall faelle[] = {
        {kAlphIdSchnitte, kAlphModusSchnitte, true},
        {kAlphIdStichlagen, kAlphModusLagen, false},
        {kAlphIdSonderlagen, kAlphModusLagen, true},
        {kAlphIdKonturen, kAlphModusKonturen, true},
        {kAlphIdStichlagen, kAlphModusLagen, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.befehl);
        Befehl(f.befehl);
        EXPECT_EQ(view->GetEditMode(), f.modus);
        EXPECT_EQ(view->GetPunchKontext()->m_bSonderlage != 0, f.sonder);
        EXPECT_TRUE(Markiert(f.befehl));
        for (UINT andere : {UINT(kAlphIdKonturen), UINT(kAlphIdStichlagen), UINT(kAlphIdSonderlagen),
                            UINT(kAlphIdSchnitte)}) {
            if (andere != f.befehl) {
                EXPECT_FALSE(Markiert(andere)) << andere;
            }
        }
    }
    // The point forms only at the contour level.
    EXPECT_FALSE(Aktiv(kAlphIdKurve));
    Befehl(kAlphIdKonturen);
    EXPECT_TRUE(Aktiv(kAlphIdKurve));
}

// "kurve (K)" and "Ecke" are steps of the undo; the stitch preview switches.
TEST_F(AlphabetParaBarTest, PointFormsAreUndoneAndThePreviewSwitches) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    Befehl(kAlphIdSonderlagen);
    Befehl(kAlphIdKonturen);
    CEingabeKontext* k = view->GetPunchKontext();
    CUndoManager& undo = view->GetDocument()->GetUndoManager();
    ASSERT_TRUE(Markiert(kAlphIdGerade));
    Befehl(kAlphIdKurve);
    EXPECT_EQ(k->GetPunktTyp() == 1 || k->GetPunktTyp() == 3, true);
    EXPECT_TRUE(Markiert(kAlphIdKurve));
    EXPECT_TRUE(undo.CanUndo());
    const BOOL ecke = k->GetEcke();
    Befehl(kAlphIdEcke);
    EXPECT_NE(k->GetEcke(), ecke);
    Befehl(kAlphTestRueckgaengig);
    EXPECT_EQ(k->GetEcke(), ecke);
    Befehl(kAlphTestRueckgaengig);
    EXPECT_TRUE(Markiert(kAlphIdGerade));
    EXPECT_FALSE(undo.CanUndo());

    ASSERT_TRUE(view->IsStichvorschau());
    EXPECT_TRUE(Markiert(kAlphIdVorschau));
    Befehl(kAlphIdVorschauMenue);
    EXPECT_FALSE(view->IsStichvorschau());
    EXPECT_FALSE(Markiert(kAlphIdVorschau));
    EXPECT_FALSE(Aktiv(kAlphIdVorschauNeu));
    Befehl(kAlphIdVorschau);
    EXPECT_TRUE(view->IsStichvorschau());
}

// The overlap area between two cuts is one step: undone, the cut is back
// as it was; redone, the area is there again.
TEST_F(AlphabetParaBarTest, TheOverlapAreaIsOneUndoStep) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    Befehl(kAlphIdSonderlagen);
    COutlineObject* fill = CAlphEditDoc::GetFlaeche(view->GetBuchstabenBlock(), 0);
    ASSERT_NE(fill, nullptr);
    // The letter becomes a square cut into three from its top middle.
    using outline_test::E;
    using outline_test::S;
    CSFloatVectArray u;
    outline_test::SetzePunkte(u, {{500, 1000}, {0, 1000}, {0, 0}, {100, 0, S}, {500, 1000, E}});
    auto* q = new CSFloatVectArray();
    outline_test::SetzePunkte(*q, {{500, 1000, S}, {100, 0, E}, {900, 0, S}, {500, 1000, E}});
    auto* v = new CSFloatVectArray();
    outline_test::SetzePunkte(*v, {{500, 1000, S}, {900, 0, E}, {1000, 0}, {1000, 1000}, {500, 1000}});
    fill->GetAussenkurve().Copy(u);
    fill->GetNebenkonturen().RemoveAll();
    fill->GetNebenkonturen().AddTail(q);
    fill->GetNebenkonturen().AddTail(v);
    fill->SetKonturenClosed(1);
    fill->UpdateSchnittListe();
    const auto schnitt = int16_t(fill->GetSchnittNummer(fill->FindSchnitt(CFloatVect(500, 1000), CFloatVect(100, 0))));
    ASSERT_GT(schnitt, 0);
    Befehl(kAlphIdSchnitte);
    CEingabeKontext* k = view->GetPunchKontext();
    k->m_EditAuswahl.m_Schnitt = schnitt;
    ASSERT_TRUE(Aktiv(kAlphIdUeberlappung));
    EXPECT_TRUE(Markiert(kAlphIdUeberlappung)) << "checked while the cut can be made";
    CUndoManager& undo = view->GetDocument()->GetUndoManager();
    EXPECT_FALSE(undo.CanUndo());
    Befehl(kAlphIdUeberlappung);
    ASSERT_TRUE(undo.CanUndo());
    EXPECT_EQ(undo.GetUndoName(), CString("\xDC" "berlappungsgebiet erzeugen"));
    fill = CAlphEditDoc::GetFlaeche(view->GetBuchstabenBlock(), 0);
    EXPECT_TRUE(fill->HasUeberlappung(k->m_EditAuswahl.m_Schnitt));
    Befehl(kAlphTestRueckgaengig);
    EXPECT_FALSE(undo.CanUndo());
    fill = CAlphEditDoc::GetFlaeche(view->GetBuchstabenBlock(), 0);
    EXPECT_FALSE(fill->HasUeberlappung(schnitt));
    Befehl(kAlphTestWiederherstellen);
    EXPECT_TRUE(undo.CanUndo());
    fill = CAlphEditDoc::GetFlaeche(view->GetBuchstabenBlock(), 0);
    EXPECT_TRUE(fill->HasUeberlappung(view->GetPunchKontext()->m_EditAuswahl.m_Schnitt));
}

// The four values: typed and confirmed with Enter they change the alphabet.
TEST_F(AlphabetParaBarTest, TheValueBoxesChangeTheAlphabet) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    Idle();
    CAlphEditParaBar* bar = Bar();
    CAlphEditDoc* doc = view->GetDocument();
    ASSERT_FALSE(doc->IsModified());
    Tippe(*bar->GetEditBox(kAlphIdWortabstand), "50", true);
    EXPECT_FLOAT_EQ(doc->GetWortabstand(), 0.5F);
    EXPECT_TRUE(doc->IsModified());
    Tippe(*bar->GetEditBox(kAlphIdVorbreite), "-12", true);
    int prozent = 0;
    ASSERT_TRUE(doc->GetAbstandVor(prozent));
    EXPECT_EQ(prozent, -12);
    Tippe(*bar->GetEditBox(kAlphIdNachbreite), "7", true);
    ASSERT_TRUE(doc->GetAbstandNach(prozent));
    EXPECT_EQ(prozent, 7);
    Tippe(*bar->GetEditBox(kAlphIdGroesse), "12.5", true);
    EXPECT_EQ(doc->GetSchriftgroesse(), 125);
    // The boxes follow the alphabet when it changes elsewhere.
    doc->SetWortabstand(0.25F);
    Idle();
    EXPECT_EQ(Text(*bar->GetEditBox(kAlphIdWortabstand)), CString("25.0"));
}

// A new font size reloads the letter, so it is refused while the letter
// has changes: the box shows the alphabet's size again.
TEST_F(AlphabetParaBarTest, AFontSizeIsRefusedWhileTheLetterIsChanged) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    Idle();
    CAlphEditDoc* doc = view->GetDocument();
    const int vorher = doc->GetSchriftgroesse();
    Aendere(view);
    CParaEditBox* box = Bar()->GetEditBox(kAlphIdGroesse);
    // Typed as if the box were still enabled: Enter reaches the bar.
    box->EnableWindow(TRUE);
    Tippe(*box, "20", true);
    EXPECT_EQ(doc->GetSchriftgroesse(), vorher);
    EXPECT_TRUE(view->IsBuchstabeGeaendert()) << "the change is kept";
    CString erwartet;
    erwartet.Format("%.1f", vorher * 0.1);
    EXPECT_EQ(Text(*box), erwartet);
}

// A double-byte alphabet: the code box widens and takes codes up to
// 65535; two characters typed make one code, high byte first.
TEST_F(AlphabetParaBarTest, ADoubleByteAlphabetTakesTwoCharacters) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    Idle();
    CAlphEditParaBar* bar = Bar();
    CRect schmal;
    bar->GetItemRect(bar->CommandToIndex(kAlphIdCode), &schmal);
    view->GetDocument()->GetAlphabet().SetDBCS(TRUE);
    const WORD code = WORD(('A' << 8) | 'B');
    NeuerBuchstabe(view, code);
    Idle();
    EXPECT_TRUE(bar->IsDBCS());
    CRect breit;
    bar->GetItemRect(bar->CommandToIndex(kAlphIdCode), &breit);
    EXPECT_EQ(breit.Width() - schmal.Width(), 20);
    EXPECT_EQ(bar->GetZeichenBox().GetLimitText(), 2u);
    Tippe(bar->GetZeichenBox(), "AB", false);
    EXPECT_EQ(view->GetZeichen(), code);
    EXPECT_EQ(Text(*bar->GetEditBox(kAlphIdCode)), CString("16706"));
    EXPECT_TRUE(Aktiv(kAlphIdNaechstes)) << "codes go on to 65535";
    // The code box takes the code typed, above 255.
    Tippe(*bar->GetEditBox(kAlphIdCode), "65", true);
    EXPECT_EQ(view->GetZeichen(), WORD('A'));
    Tippe(*bar->GetEditBox(kAlphIdCode), "16706", true);
    EXPECT_EQ(view->GetZeichen(), code);
    EXPECT_EQ(Text(bar->GetZeichenBox()), CString("AB"));
}

}  // namespace
}  // namespace progtest
