// Switching the design window's edit modes in the running program, with
// the mode commands sent to the main frame and mouse and key messages to
// the design view: what each switch carries over into the new mode (the
// element, the text block, the drawing lines in work) and the state the
// mouse tools start from.

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include "../document/DesignBloecke.h"
#include "../support/Blockschrift.h"
#include "NichtSpeichernHook.h"
#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "app/MainFrame.h"
#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/MDIWnd.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineEditor.h"

namespace progtest {
namespace {

constexpr UINT kMwBaustein = 32835;
constexpr UINT kMwStich = 32836;
constexpr UINT kMwText = 32838;
constexpr UINT kMwZeichnung = 32989;
constexpr UINT kMwZeichnungBausteine = 33095;  // block mode on the drawing lines
constexpr UINT kMwEinfuegen = 32827;
constexpr int kMwInArbeit = 2;

// The check mark an update handler gave.
struct ModusWechselHaken : CCmdUI {
    int check = -1;
    void SetCheck(int c) override { check = c; }
};

class ModusWechselTest : public ProgrammUmgebung {
protected:
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        g_nAktion = kAktionKeine;
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\n");
        m_frame = Starte();
        ASSERT_NE(m_frame, nullptr);
        CSchrift::ResetFontRegistry();
        CSchrift::RegisterFont("Block", &Blockschrift);
        Befehl(32768);
        CMDIChildWnd* kind = m_frame->MDIGetActive();
        ASSERT_NE(kind, nullptr);
        kind->ShowWindow(SW_SHOWMAXIMIZED);
        m_frame->RecalcLayout();
        QCoreApplication::processEvents();
        m_view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
        ASSERT_NE(m_view, nullptr);
        m_doc = m_view->GetEditDoc();
    }
    void TearDown() override {
        g_nAktion = kAktionKeine;
        NichtSpeichernHook nein;
        ui::SetModalHook(&nein);
        Beende();
        ui::SetModalHook(nullptr);
        CSchrift::ResetFontRegistry();
        ProgrammUmgebung::TearDown();
    }
    void Befehl(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    void Klicke(CPoint p) {
        m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        m_view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    int Haken(UINT id) {
        ModusWechselHaken haken;
        haken.m_nID = id;
        haken.DoUpdate(m_frame, TRUE);
        return haken.check;
    }
    CBaustein* Markiert() const {
        CBausteinList* m = m_view->GetMarkierteBausteine();
        return m->GetCount() == 1 ? m->GetBaustein(m->GetHeadPosition()) : nullptr;
    }

    CMainFrame* m_frame = nullptr;
    CEdit_View* m_view = nullptr;
    CEdit_Doc* m_doc = nullptr;
};

// A new window starts with its insert switch on; the drawing-line editor
// takes it when the mode begins, so the first click starts a new line.
TEST_F(ModusWechselTest, DrawingModeTakesTheViewsInsertModeSoTheFirstClicksDrawALine) {
    ASSERT_TRUE(m_view->GetInsertMode());
    Befehl(kMwZeichnung);
    ASSERT_TRUE(m_view->IsZeichnungsModus(false));
    EXPECT_TRUE(m_view->GetHelplineEditor().IsInsertMode());
    EXPECT_EQ(Haken(kMwEinfuegen), 1) << "\"Einf\xFCgen\" shows what the clicks will do";
    Klicke(CPoint(200, 200));
    Klicke(CPoint(400, 220));
    ASSERT_EQ(m_doc->GetZeichenlinien().GetCount(), 1);
    auto* linie = dynamic_cast<CHelplineBaustein*>(m_doc->GetZeichenlinien().GetHead());
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(linie->GetPointCount(), 2);

    // One press of "Einfügen" turns to editing the lines drawn.
    Befehl(kMwEinfuegen);
    EXPECT_FALSE(m_view->GetHelplineEditor().IsInsertMode());
    EXPECT_EQ(Haken(kMwEinfuegen), 0);
    m_doc->SetModifiedFlag(FALSE);
}

// Block mode with a data block selected: stitch data takes it as the
// element, and the tools start with an element in work; back in block
// mode it is selected again and nothing is in work.
TEST_F(ModusWechselTest, TheElementCarriedIntoStitchDataIsInWorkForTheTools) {
    CDatenBaustein* block = design_test::Block({-100.0F, -50.0F}, {{20, 60}, {40, 0}, {60, 60}}, 0);
    m_doc->GetBausteine().AddTail(block);
    m_doc->GetStichfolgeListe().AddTail(block);
    Befehl(kMwBaustein);
    m_view->SelectBaustein(block, false);
    g_nAktion = kAktionKeine;

    Befehl(kMwStich);
    ASSERT_TRUE(m_view->IsStichModus(false));
    EXPECT_EQ(m_view->GetEingabeKontext()->GetBlock(), block);
    EXPECT_EQ(Markiert(), nullptr);
    EXPECT_EQ(g_nAktion, kMwInArbeit);

    Befehl(kMwBaustein);
    EXPECT_EQ(Markiert(), block);
    EXPECT_EQ(m_view->GetEingabeKontext()->GetBlock(), nullptr);
    EXPECT_EQ(g_nAktion, kAktionKeine);
}

// A typed text is the selected block once block mode is chosen; chosen
// again, text mode puts the caret behind the text's last letter.
TEST_F(ModusWechselTest, TextModeHandsItsTextToBlockModeAndTakesASelectedTextBack) {
    CTextController& text = *m_view->GetTextController();
    ASSERT_TRUE(text.LadeSchrift("Block"));
    Befehl(kMwText);
    ASSERT_TRUE(m_view->IsTextModus(false));
    Klicke(CPoint(200, 200));
    m_view->SendMessage(WM_CHAR, 'x', 0);
    m_view->SendMessage(WM_CHAR, 'y', 0);
    CTextBaustein* block = text.GetCurrentText();
    ASSERT_NE(block, nullptr);

    Befehl(kMwBaustein);
    EXPECT_EQ(Markiert(), block) << "the text leaves text mode selected";

    text.SetCurrent(nullptr, nullptr, nullptr);
    Befehl(kMwText);
    ASSERT_TRUE(m_view->IsTextModus(false));
    EXPECT_EQ(text.GetCurrentText(), block);
    ASSERT_NE(block->GetFirstLine(), nullptr);
    EXPECT_EQ(text.GetCurrentLine(), block->GetFirstLine());
    EXPECT_EQ(text.GetCurrentLetter(), block->GetFirstLine()->GetLastLetter(true));
    EXPECT_NE(text.GetCurrentLetter(), nullptr);
    EXPECT_EQ(Markiert(), nullptr);
    m_doc->SetModifiedFlag(FALSE);
}

// The drawing lines in work become block mode's selection on the drawing
// level, and go back into work when drawing mode is chosen again.
TEST_F(ModusWechselTest, DrawingLinesInWorkAreBlockModesSelectionOnTheDrawingLevelAndBack) {
    CHelplineBaustein* linie = design_test::Linie(300.0F);
    linie->RecalcExtents();
    m_doc->GetZeichenlinien().AddTail(linie);
    Befehl(kMwZeichnung);
    CHelplineEditor& editor = m_view->GetHelplineEditor();
    m_view->SetInsertMode(FALSE);
    editor.SetInsertMode(false);
    editor.SelectBaustein(linie);
    ASSERT_EQ(editor.HasSelection(), 1);

    Befehl(kMwZeichnungBausteine);
    ASSERT_TRUE(m_view->IsBausteinModus(false));
    EXPECT_EQ(m_view->GetEditLevel(), int(kEbeneZeichnung));
    EXPECT_EQ(Markiert(), linie);
    EXPECT_EQ(g_nAktion, kAktionKeine);

    editor.Clear();
    m_view->SetInsertMode(TRUE);
    Befehl(kMwZeichnung);
    ASSERT_TRUE(m_view->IsZeichnungsModus(false));
    EXPECT_TRUE(editor.IsEdited(linie));
    EXPECT_FALSE(editor.IsInsertMode()) << "lines in work are edited, not continued";
    EXPECT_FALSE(m_view->GetInsertMode());
    EXPECT_EQ(g_nAktion, kMwInArbeit);
    EXPECT_EQ(Markiert(), nullptr);
}

}  // namespace
}  // namespace progtest
