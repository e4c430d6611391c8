// The text bar in the running program: the main frame makes it for the
// text tool ("Textmodus"), switches its needle field for designs with an
// initial machine state, and every box and button changes the selected
// letters of the open design through the view's text controller, each
// change one step under Bearbeiten > Rückgängig.

#include <QCoreApplication>
#include <QTest>

#include <vector>

#include "AlphabetFixture.h"
#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "app/MainFrame.h"
#include "bars/BarPlacement.h"
#include "bars/FlyoutToolBar.h"
#include "bars/textbar/SchriftComboBox.h"
#include "bars/textbar/TextParaBar.h"
#include "controls/ParaEditBox.h"
#include "dialogs/nadeln/NadelAuswahlDlg.h"
#include "dialogs/rapport/RapportVerzeichnisDlg.h"
#include "dialogs/textpara/TextParaDialog.h"
#include "dialogs/textvorlage/TextVorlagenKatalog.h"
#include "document/EditDoc.h"
#include "lettering/katalog/FontMru.h"
#include "model/ProgrammHilfen.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/bars/ToolTips.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/Dialog.h"
#include "support/Blockschrift.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

// Command numbers the tests send themselves. The undo command goes to the main frame through
// Befehl, the tool switch to the active design window through FensterBefehl.
constexpr UINT kTextRueckgaengig = 32779;
constexpr UINT kTextModus = 32838;

// Builds the same font as Blockschrift and then changes its kind, so a difference between "VFont"
// and "TFont" in these tests comes from m_nArt alone.
void TextBarTFont(CSchrift& font) {
    Blockschrift(font);
    font.m_nArt = kSchriftTFont;
}

// The letters of the first line: each one's partner flag, in order.
std::vector<bool> PartnerFolge(const CTextController& c) {
    std::vector<bool> folge;
    const CTextBaustein* text = c.GetCurrentText();
    const CZeile* line = text != nullptr ? text->GetFirstLine() : nullptr;
    // Without a text or a first line the result is empty. It then differs from the expected
    // sequences, so the comparison fails instead of the test crashing.
    if (line == nullptr) {
        return folge;
    }
    // The loop has no step expression because GetNextBaustein moves pos on itself, and pos becomes
    // null after the last child.
    for (POSITION pos = line->GetChildren().GetHeadPosition(); pos != nullptr;) {
        const auto* letter = dynamic_cast<const CBuchstabe*>(line->GetChildren().GetNextBaustein(pos));
        // A child that is not a CBuchstabe is entered as false and not skipped, so the index in
        // the result stays the child's position in the line.
        folge.push_back(letter != nullptr && letter->IsPartner());
    }
    return folge;
}

// Starts the whole program for each test with two registered fonts and shuts it down afterwards.
// The helpers go through the same messages, focus changes and idle passes as the running program,
// so a test reads the bar after Idle and the letters through the text controller.
class TextParaBarTest : public ProgrammUmgebung {
protected:
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        // The para bars, the fonts and the profile are all in place before Starte, so the program
        // already finds them while it comes up.
        RegisterProgrammParaBars();
        CSchrift::ResetFontRegistry();
        CSchrift::RegisterFont("VFont", &Blockschrift);
        CSchrift::RegisterFont("TFont", &TextBarTFont);
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1100 760\n");
        m_frame = Starte();
        // A fatal failure here makes the test framework skip the test body, which is why Bar,
        // Befehl and FensterBefehl use m_frame without a check. TearDown still runs.
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override {
        // The tests leave changed designs behind, and closing them can ask whether to save. The
        // script has to exist before Beende and outlive it, or the question would stay open with
        // nobody to answer it.
        ui::ModalScript script;
        script.AnswerMessageBox(IDNO, "speichern");
        Beende();
        // The font registry is static and outlives the program object. Emptying it keeps a font
        // registered inside one test from reaching the next.
        CSchrift::ResetFontRegistry();
        ProgrammUmgebung::TearDown();
    }
    // Looks the bar up on each call, since a tool switch or RebuildBars can put another one in its
    // place. The result is null when the frame's current bar is of another kind.
    CTextParaBar* Bar() const { return dynamic_cast<CTextParaBar*>(m_frame->GetParaBar()); }
    // The bar's boxes, button states and images are brought up to date in the idle pass, so a test
    // calls this between changing the letters and reading the bar. The second line lets Qt deliver
    // what the pass has queued.
    void Idle() {
        m_app->OnIdle(0);
        QCoreApplication::processEvents();
    }
    // SendMessage returns after the command has been handled, so its effect on the letters can be
    // tested on the next line. Only the bar's display still needs Idle.
    void Befehl(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    // The command as the design window's menu or palette sends it.
    void FensterBefehl(UINT id) { m_frame->MDIGetActive()->SendMessage(WM_COMMAND, id, 0); }
    // Writes the sample design to disk and opens it by way of the file dialog. Null means that no
    // window was opened or that its view is of another type, and callers assert on that first.
    CEdit_View* OeffneMuster() {
        const std::string pfad = Pfad("Probe.NC");
        SchreibeMuster(pfad);
        CMDIChildWnd* kind = OeffneUeberDialog(*m_frame, pfad);
        return kind != nullptr ? dynamic_cast<CEdit_View*>(kind->GetActiveView()) : nullptr;
    }
    // A text "AB" typed in the font, both letters selected; the second one
    // 40 mm high when sizes should differ.
    CTextController* Buchstaben(CEdit_View* view, const char* font, bool verschieden) {
        CTextController* c = view->GetTextController();
        // EXPECT and not ASSERT, because the fatal form returns without a value and so does not
        // compile in a function that returns a pointer.
        EXPECT_TRUE(c->LadeSchrift(font));
        // The current position is cleared and the caret put at the origin before the first letter,
        // so "AB" does not depend on what the controller pointed at before.
        c->SetCurrent(nullptr, nullptr, nullptr);
        c->m_CaretPoint = CFloatVect(0, 0);
        EXPECT_TRUE(c->TippeZeichen('A'));
        EXPECT_TRUE(c->TippeZeichen('B'));
        if (verschieden) {
            // Without a selection the size applies to the letter at the caret, the B just typed. A
            // keeps its default, 30 mm for "VFont" as the spacing test reads it, so the two are 30
            // and 40 mm high.
            c->ClearSelection();
            c->SetGroesse(40.0);
        }
        c->SelectAll();
        return c;
    }
    std::string Text(UINT id) const {
        CString text;
        Bar()->GetEditBox(id)->GetWindowText(text);
        return std::string(text);
    }
    // Typed into the box, then the focus goes back to the design window.
    void Tippe(CEdit_View* view, UINT id, const char* text) {
        CParaEditBox* box = Bar()->GetEditBox(id);
        box->SetFocus();
        // Selects the whole content so that the keys replace it. Typing "12" into a box showing
        // "30.0" must give "12" and not a mixture of both.
        box->SetSel(0, -1);
        QTest::keyClicks(box->GetWidget(), text);
        // Losing the focus is what applies the typed value, so no Enter key is needed. The events
        // are processed afterwards so that the change has arrived when the helper returns.
        view->SetFocus();
        QCoreApplication::processEvents();
    }
    // Tests compare this count with one taken just before the action, because setting up the
    // letters may already have left steps of its own.
    INT_PTR Schritte(CEdit_View* view) const { return view->GetEditDoc()->GetUndoManager().GetCount(); }
    // Finds the button by its command and not by its slot, so the check holds wherever the button
    // stands on the bar.
    static UINT Stil(CToolBar& bar, UINT id) { return bar.GetButtonStyle(bar.CommandToIndex(id)); }
    static int Bild(CToolBar& bar, UINT id) {
        UINT nID = 0;
        UINT style = 0;
        int image = -1;
        bar.GetButtonInfo(bar.CommandToIndex(id), nID, style, image);
        return image;
    }

    CMainFrame* m_frame = nullptr;
};

TEST_F(TextParaBarTest, TextmodusMakesTheTextBarAndTheDesignsStateChoosesNeedleOrRepeat) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    CEdit_Doc* doc = view->GetEditDoc();
    struct Fall {
        int art;
        UINT slot0;
        UINT slot1;
    };
    // Slot 0 holds the button and slot 1 the number box belonging to it. With an initial state
    // they are 33043 and 33056, without one 32916 and 32901.
    for (const Fall& fall : {Fall{kZustandMit, 33043, 33056}, Fall{kZustandOhne, 32916, 32901}}) {
        // The state is written straight into the document, which tells the bar nothing. The bar
        // takes it up at the next switch to the text tool.
        doc->GetAnfangszustand().m_Art = fall.art;
        // Another tool in between: each switch to the text tool decides anew.
        FensterBefehl(32835);
        Idle();
        FensterBefehl(kTextModus);
        Idle();
        CTextParaBar* bar = Bar();
        ASSERT_NE(bar, nullptr) << "the text tool has the text bar";
        EXPECT_TRUE(bar->IsWindowVisible());
        EXPECT_EQ(bar->GetItemID(0), fall.slot0);
        EXPECT_EQ(bar->GetItemID(1), fall.slot1);
        EXPECT_TRUE(bar->GetEditBox(fall.slot1)->IsWindowVisible());
        EXPECT_EQ(bar->GetItemID(3), 32909u);
        EXPECT_TRUE(bar->GetSchriftCombo().IsWindowVisible());
    }
    // Runs after the loop, so it looks at the bar of the last case, the design without an initial
    // state.
    EXPECT_EQ(Bar()->GetCount(), CTextParaBar::kSlotAnzahl);
    EXPECT_EQ(Bar()->GetItemID(2), 0u) << "without FormatvorlageVerwenden no template combo";
}

// Made on its own the bar waits floating out of sight, laid out in a row,
// and gives the keyboard back to the main frame.
TEST_F(TextParaBarTest, TheNewBarWaitsParkedOutOfSightAndTheFrameKeepsTheFocus) {
    CTextParaBar parked;
    ASSERT_TRUE(parked.CreateControls(m_frame));
    EXPECT_TRUE(parked.IsFloating());
    CRect ort;
    if (CFrameWnd* mini = GetFloatingFrameOf(parked)) {
        mini->GetWindowRect(&ort);
    }
    EXPECT_EQ(ort.TopLeft(), CPoint(15000, 15000));
    // The top alignment bit stands for a horizontal row, although the bar is floating and not
    // docked to an edge.
    EXPECT_NE(parked.GetBarStyle() & CBRS_ALIGN_TOP, 0u);
    EXPECT_EQ(CWnd::GetFocus(), m_frame);
    // The window is destroyed by hand while the frame that is its parent still exists. The object
    // itself goes at the end of the test.
    parked.DestroyWindow();
}

// Under X, where windows take the focus as on a desktop: the text tool's
// bar is docked and the keys still reach the design window.
TEST_F(TextParaBarTest, UnderXTheTextToolDocksTheBarAndLeavesTheKeyboardToTheFrame) {
    const char* plattform = std::getenv("QT_QPA_PLATFORM");
    // Other Qt platforms need not move the focus as a desktop does, so the test is skipped there
    // and not counted as passed. An unset variable is treated the same way.
    if (plattform == nullptr || std::string(plattform) != "xcb") {
        GTEST_SKIP() << "window focus under Xvfb: run with QT_QPA_PLATFORM=xcb, as scripts/test.sh does";
    }
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    view->SetFocus();
    FensterBefehl(kTextModus);
    Idle();
    CTextParaBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->IsFloating()) << "docked where the user can reach it";
    EXPECT_TRUE(bar->IsWindowVisible());
    CWnd* fokus = CWnd::GetFocus();
    // Accepts the frame itself or any window inside it, except the bar, its parameter dialog and
    // their children. No focus at all fails the test.
    EXPECT_TRUE(fokus == m_frame || (fokus != nullptr && m_frame->IsChild(fokus) &&
                                     !bar->IsChild(fokus) && !Bar()->GetDialog().IsChild(fokus)));
}

TEST_F(TextParaBarTest, TypingASizeSetsBothLettersInOneUndoStep) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    FensterBefehl(kTextModus);
    CTextController* c = Buchstaben(view, "VFont", true);
    Idle();
    // An empty box is how the bar shows a mixed value. The needle is common to both letters and is
    // therefore written out.
    EXPECT_EQ(Text(32913), "") << "the letters differ in size";
    EXPECT_EQ(Text(32901), "1") << "both have needle 1";

    const INT_PTR vorher = Schritte(view);
    Tippe(view, 32913, "12");
    double mm = 0;
    // GetGroesse succeeds only when the selected letters agree on one size, so this line already
    // shows that both were changed, not just one.
    ASSERT_TRUE(c->GetGroesse(mm));
    EXPECT_DOUBLE_EQ(mm, 12.0);
    EXPECT_EQ(Schritte(view), vorher + 1);
    Idle();
    // After the focus has left, the idle pass writes the value back in the bar's own form with one
    // decimal: "12" typed becomes "12.0".
    EXPECT_EQ(Text(32913), "12.0");

    Befehl(kTextRueckgaengig);
    // The failing call is the expected result: the heights are 30 and 40 mm again and there is no
    // common size to return.
    EXPECT_FALSE(c->GetGroesse(mm)) << "undo gives both their own sizes back";
}

TEST_F(TextParaBarTest, AFocusedBoxIsNeverRewrittenAndAnEmptyBoxAppliesNothing) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    FensterBefehl(kTextModus);
    CTextController* c = Buchstaben(view, "VFont", false);
    Idle();
    EXPECT_EQ(Text(32915), "0");
    CParaEditBox* box = Bar()->GetEditBox(32915);
    box->SetFocus();
    box->SetWindowText("1");
    // The letters still have slant 0, so an idle pass that refreshed this box would turn the typed
    // "1" back into "0".
    Idle();
    EXPECT_EQ(Text(32915), "1") << "the box with the focus keeps what is typed";
    // An empty box stands for mixed values and must not be read as zero. Leaving it adds no undo
    // step.
    box->SetWindowText("");
    const INT_PTR vorher = Schritte(view);
    view->SetFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(Schritte(view), vorher);
    // Starts at a value no letter has, so the final 0 must have been written by GetKursiv.
    int degrees = -1;
    ASSERT_TRUE(c->GetKursiv(degrees));
    EXPECT_EQ(degrees, 0);
}

TEST_F(TextParaBarTest, AlignmentThickeningAndSatinFollowTheFontKind) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    FensterBefehl(kTextModus);
    CTextController* c = Buchstaben(view, "VFont", false);
    Idle();
    CTextParaBar* bar = Bar();
    Befehl(32895);
    int command = 0;
    ASSERT_TRUE(c->GetAusrichtung(command));
    EXPECT_EQ(command, 32895);
    Idle();
    EXPECT_NE(Stil(*bar, 32895) & TBBS_CHECKED, 0u);
    EXPECT_EQ(Stil(*bar, 32899) & TBBS_CHECKED, 0u);
    // A VFont: whole percent, standard 100; no satin switch.
    EXPECT_NE(Stil(*bar, 32849) & TBBS_DISABLED, 0u);
    Tippe(view, 32914, "150");
    int value = 0;
    ASSERT_TRUE(c->GetVerdickung(value));
    EXPECT_EQ(value, 150);
    // Puts the thickening back to the standard of the font kind: 100 for a VFont, 0 for the TFont
    // further down.
    Befehl(32917);
    ASSERT_TRUE(c->GetVerdickung(value));
    EXPECT_EQ(value, 100);

    // A TFont: millimetres sent as tenths, standard 0; the satin switch acts.
    Befehl(32917);
    ASSERT_TRUE(c->SetSchriftName("TFont"));
    Idle();
    EXPECT_EQ(Stil(*bar, 32849) & TBBS_DISABLED, 0u);
    // For a TFont the box is in millimetres and the controller counts tenths: "1.5" is stored as
    // 15 and shown as "1.5" again. The same box passes "150" through as 150 for a VFont.
    Tippe(view, 32914, "1.5");
    ASSERT_TRUE(c->GetVerdickung(value));
    EXPECT_EQ(value, 15);
    Idle();
    EXPECT_EQ(Text(32914), "1.5");
    Befehl(32917);
    ASSERT_TRUE(c->GetVerdickung(value));
    EXPECT_EQ(value, 0);
    // The satin button shows the letters' common execution.
    BYTE satin = 0;
    ASSERT_TRUE(c->GetPlattstich(satin));
    EXPECT_EQ(Bild(*bar, 32849), satin != 0 ? 26 : 25);
}

// Checks the rule as a plain function, without a design: a flag value and whether a centre line is
// allowed give the button's image and the flyout item to mark.
TEST_F(TextParaBarTest, TheUnderlayRuleGivesImageAndMarkedItem) {
    struct Fall {
        int flags;
        bool mitte;
        int bild;
        UINT befehl;
    };
    // The second column matters only where 0x20 is set. 0x28 gives image 28 with a centre line and
    // 27 without, the same as no flags; 0x2C gives 31 or falls back to 30, as 0x04 alone does. The
    // other rows give the same result both ways.
    const Fall faelle[] = {
        {0x00, true, 27, 33154},  {0x01, true, 29, 32911},  {0x08, true, 29, 32911},
        {0x28, true, 28, 33122},  {0x04, true, 30, 32912},  {0x02, true, 30, 32912},
        {0x0C, true, 32, 33153},  {0x2C, true, 31, 33152},  {0x00, false, 27, 33154},
        {0x01, false, 29, 32911}, {0x08, false, 29, 32911}, {0x28, false, 27, 33154},
        {0x04, false, 30, 32912}, {0x02, false, 30, 32912}, {0x0C, false, 32, 33153},
        {0x2C, false, 30, 32912},
    };
    for (const Fall& fall : faelle) {
        const TextUnterlegerAnzeige anzeige = TextUnterlegerFuer(fall.flags, fall.mitte);
        // The flags appear in decimal in a failure message, so 0x28 reads as 40, followed by 1 or
        // 0 for the centre line.
        EXPECT_EQ(anzeige.bild, fall.bild) << fall.flags << " " << fall.mitte;
        EXPECT_EQ(anzeige.befehl, fall.befehl) << fall.flags << " " << fall.mitte;
    }
}

TEST_F(TextParaBarTest, TheUnderlayAndDivisionFlyoutsSetTheLetters) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    FensterBefehl(kTextModus);
    CTextController* c = Buchstaben(view, "VFont", false);
    ASSERT_TRUE(c->SetSchriftName("TFont"));
    Idle();
    CTextParaBar* bar = Bar();
    // The first command only opens the flyout. The choice is a second command, sent to the frame
    // like any other.
    Befehl(33117);
    ASSERT_NE(bar->GetFlyout(), nullptr);
    EXPECT_EQ(bar->GetFlyout()->GetCount(), 6);
    EXPECT_EQ(bar->GetFlyout()->GetItemID(4), 33152u);
    Befehl(33152);
    int flags = 0;
    ASSERT_TRUE(c->GetUnterleger(flags));
    const bool mitte = c->ErlaubtMittellinie();
    Idle();
    // The expected image is worked out from the flags the letters really have and from what their
    // font allows, so the test follows the rule and not a fixed number.
    EXPECT_EQ(Bild(*bar, 33117), TextUnterlegerFuer(flags, mitte).bild);

    Befehl(32981);
    ASSERT_NE(bar->GetFlyout(), nullptr);
    EXPECT_EQ(bar->GetFlyout()->GetItemID(2), 32920u);
    Befehl(32920);
    int kind = -1;
    ASSERT_TRUE(c->GetTeilung(kind));
    // The command's place in the flyout is not the stored value: the third entry, 32920, sets
    // division kind 5, and the button then shows image 13.
    EXPECT_EQ(kind, 5);
    Idle();
    EXPECT_EQ(Bild(*bar, 32981), 13);
}

TEST_F(TextParaBarTest, TheRepeatDirectorysNumberReachesTheLetters) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    CEdit_Doc* doc = view->GetEditDoc();
    // Must be set before the switch to the text tool, because that switch decides whether slot 0
    // offers the repeat directory or the needle picker.
    doc->GetAnfangszustand().m_Art = kZustandMit;
    CEdit_Doc::RapportEintrag eintrag;
    eintrag.nummer = 1200;
    eintrag.text1 = "Bordüre";
    doc->GetRapporte().push_back(eintrag);
    FensterBefehl(kTextModus);
    CTextController* c = Buchstaben(view, "VFont", false);
    Idle();
    ASSERT_EQ(Bar()->GetItemID(0), 33043u);

    ui::ModalScript script;
    ui::ModalScript::Step waehle;
    waehle.kind = ui::ModalKind::Dialog;
    // Runs while the dialog is open inside Befehl, which does not return until the dialog ends.
    // The step therefore has to be queued before the command is sent.
    waehle.act = [](HWND hwnd) {
        CWnd* dlg = CWnd::FromHandlePermanent(hwnd);
        ASSERT_NE(dynamic_cast<CRapportVerzeichnisDlg*>(dlg), nullptr);
        // The directory holds the single entry 1200, so index 0 chooses it.
        dlg->GetDlgItem(IDC_RV_LISTE)->SendMessage(LB_SETCURSEL, 0, 0);
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
    };
    script.Then(waehle);
    Befehl(33043);
    // An unused step would mean that the dialog never opened, and the checks below would then tell
    // nothing about it.
    EXPECT_EQ(script.Remaining(), 0u);
    int needle = 0;
    ASSERT_TRUE(c->GetNadel(needle));
    EXPECT_EQ(needle, 1200);
    Idle();
    EXPECT_EQ(Text(33056), "1200");

    // A typed number the design has no pattern for is ignored.
    Tippe(view, 33056, "1300");
    // No pattern 1300 is in the directory, so the letters keep 1200 although the box was left with
    // another number in it.
    ASSERT_TRUE(c->GetNadel(needle));
    EXPECT_EQ(needle, 1200);
}

TEST_F(TextParaBarTest, TheNeedlePickerOpensBelowItsButtonWithTheDesignsColours) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    CEdit_Doc* doc = view->GetEditDoc();
    FensterBefehl(kTextModus);
    CTextController* c = Buchstaben(view, "VFont", false);
    Idle();
    ASSERT_EQ(Bar()->GetItemID(0), 32916u);
    CRect knopf;
    Bar()->GetItemRect(0, &knopf);
    // The button's rectangle is in the bar's own coordinates, while the dialog's position is on
    // the screen. Its lower left corner is where the picker should open.
    Bar()->ClientToScreen(&knopf);
    int vorgabe = -1;
    CPoint lage;
    bool farben = true;
    ui::ModalScript script;
    ui::ModalScript::Step waehle;
    waehle.kind = ui::ModalKind::Dialog;
    // Captures by reference to carry the findings out of the dialog, which is gone once Befehl
    // returns. They are checked afterwards, in the test itself.
    waehle.act = [&](HWND hwnd) {
        auto* dlg = dynamic_cast<CNadelAuswahlDlg*>(CWnd::FromHandlePermanent(hwnd));
        ASSERT_NE(dlg, nullptr);
        vorgabe = dlg->m_nSelected;
        lage = dlg->m_Position;
        // Needles count from 1 up to and including kNadeln, so index 0 is left out of the
        // comparison.
        for (int n = 1; n <= CNadelAuswahlDlg::kNadeln; ++n) {
            farben = farben && dlg->m_Farben[n] == doc->GetFarbe(n);
        }
        // Sets the choice directly in the dialog object instead of clicking a needle. Ending with
        // IDOK is what makes the bar apply it.
        dlg->m_nSelected = 7;
        dlg->EndDialog(IDOK);
    };
    script.Then(waehle);
    Befehl(32916);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(vorgabe, 1);
    EXPECT_EQ(lage, CPoint(knopf.left, knopf.bottom));
    EXPECT_TRUE(farben);
    int needle = 0;
    ASSERT_TRUE(c->GetNadel(needle));
    EXPECT_EQ(needle, 7);
}

TEST_F(TextParaBarTest, TheParameterDialogsSpacingInPercentAndMillimetres) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    FensterBefehl(kTextModus);
    CTextController* c = Buchstaben(view, "VFont", false);
    double size = 0;
    ASSERT_TRUE(c->GetGroesse(size));
    // The figures below rest on this height: 50 percent of 30 mm is 15.0 mm, and 6 mm of 30 mm is
    // 20 percent.
    ASSERT_DOUBLE_EQ(size, 30.0);
    Idle();
    CTextParaBar* bar = Bar();
    CTextParaDialog& dlg = bar->GetDialog();
    EXPECT_FALSE(dlg.IsWindowVisible());
    Befehl(32910);
    ASSERT_TRUE(dlg.IsWindowVisible());
    Idle();
    EXPECT_NE(Stil(*bar, 32910) & TBBS_CHECKED, 0u);

    // Its notices go to the frame, which hands them to the bar.
    dlg.GetDlgItem(IDC_TP_STICHLAGE)->SetFocus();
    dlg.SetDlgItemText(IDC_TP_ZEICHENABSTAND, "50");
    // The notice is sent by hand, with the control in the low word, kTpFeld in the high word and
    // the dialog's window as the sender. The partner field is read right after it, without an idle
    // pass.
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TP_ZEICHENABSTAND, kTpFeld), LPARAM(dlg.m_hWnd));
    int percent = 0;
    ASSERT_TRUE(c->GetZeichenabstand(percent));
    EXPECT_EQ(percent, 50);
    CString text;
    dlg.GetDlgItemText(IDC_TP_ZEICHENABSTAND_MM, text);
    EXPECT_EQ(text, "15.0");
    dlg.SetDlgItemText(IDC_TP_ZEICHENABSTAND_MM, "6");
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TP_ZEICHENABSTAND_MM, kTpFeld), LPARAM(dlg.m_hWnd));
    ASSERT_TRUE(c->GetZeichenabstand(percent));
    EXPECT_EQ(percent, 20);
    dlg.GetDlgItemText(IDC_TP_ZEICHENABSTAND, text);
    EXPECT_EQ(text, "20");

    // Outside the text tool the dialog goes.
    FensterBefehl(32835);
    Idle();
    FensterBefehl(kTextModus);
    Idle();
    // Coming back to the text tool does not open the dialog again. The bar is looked up afresh,
    // because the tool switches may have replaced the one used above.
    EXPECT_FALSE(Bar()->GetDialog().IsWindowVisible());
}

// "Rand" in the text parameter dialog puts the alphabet letters into a pair
// mode: each gets its border letter made right after it, in one undo step.
TEST_F(TextParaBarTest, TheBorderCheckButtonMakesAPartnerBesideEachLetter) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    FensterBefehl(kTextModus);
    // A stitch alphabet (the TextParaBarTest registry is reset on tear-down).
    CSchrift::RegisterFont(kFixtureTitel, &BaueFixture);
    CTextController* c = Buchstaben(view, kFixtureTitel, false);
    Idle();
    Befehl(32910);
    CTextParaDialog& dlg = Bar()->GetDialog();
    ASSERT_TRUE(dlg.IsWindowVisible());
    Idle();
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_TP_RAND), UINT(BST_UNCHECKED));
    ASSERT_EQ(PartnerFolge(*c), (std::vector<bool>{false, false}));

    const INT_PTR vorher = Schritte(view);
    dlg.GetDlgItem(IDC_TP_RAND)->SendMessage(BM_CLICK, 0, 0);
    QCoreApplication::processEvents();
    // The order is A, its partner, B, its partner. Each partner stands directly behind its own
    // letter and not at the end of the line.
    EXPECT_EQ(PartnerFolge(*c), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(Schritte(view), vorher + 1);
    BYTE kind = 0;
    ASSERT_TRUE(c->GetRandart(kind));
    EXPECT_EQ(kind, BYTE(kBuchstabeZweitFuellung));
    Idle();
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_TP_RAND), UINT(BST_CHECKED));
    // The partners are stitched: their own stitches, the border's role.
    const auto* a = dynamic_cast<const CBuchstabe*>(c->GetCurrentText()->GetFirstLine()->GetChildren().GetHead());
    // The head of the line is the letter A itself, since partners come after their letters. Its
    // own link must lead to the partner.
    ASSERT_NE(a, nullptr);
    const CBuchstabe* partner = a->GetPartner();
    ASSERT_NE(partner, nullptr);
    EXPECT_TRUE(partner->TestLetterFlags());

    Befehl(kTextRueckgaengig);
    EXPECT_EQ(PartnerFolge(*c), (std::vector<bool>{false, false})) << "undo takes the partners away";
    Befehl(ID_EDIT_REDO);
    EXPECT_EQ(PartnerFolge(*c), (std::vector<bool>{false, true, false, true})) << "redo makes them again";
}

// "Füllung" applies the three check buttons as they stand, like the two
// border buttons; while one of those shows the letters' mixed state it
// changes nothing.
TEST_F(TextParaBarTest, TheFillCheckButtonAppliesTheBorderButtonsAsShown) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    FensterBefehl(kTextModus);
    CSchrift::RegisterFont(kFixtureTitel, &BaueFixture);
    CTextController* c = Buchstaben(view, kFixtureTitel, false);
    Idle();
    Befehl(32910);
    CTextParaDialog& dlg = Bar()->GetDialog();
    ASSERT_TRUE(dlg.IsWindowVisible());
    Idle();
    struct Fall {
        const char* name;
        UINT rand;
        std::vector<bool> partner;
    } const faelle[] = {
        {"mixed border", BST_INDETERMINATE, {false, false}},
        {"border shown", BST_CHECKED, {false, true, false, true}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Changes only what the border button shows. The letters are touched by the click on the
        // fill button, which reads all the buttons together.
        dlg.CheckDlgButton(IDC_TP_RAND, fall.rand);
        dlg.GetDlgItem(IDC_TP_FUELLUNG)->SendMessage(BM_CLICK, 0, 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(PartnerFolge(*c), fall.partner);
    }
}

TEST_F(TextParaBarTest, WithoutALengthTheFieldLeavesTheBarWithoutLayingItOutAgain) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    FensterBefehl(kTextModus);
    CTextController* c = Buchstaben(view, "VFont", false);
    Idle();
    CTextParaBar* bar = Bar();
    // Without a maximum length the field is not on the bar.
    EXPECT_EQ(bar->GetItemID(CTextParaBar::kLaengenSlot), 0u);
    // A hundred idle passes must leave this counter alone. If the missing field were taken off
    // again on each pass, the bar would be laid out a hundred times for nothing.
    const int layouts = bar->GetLayoutZaehler();
    for (int i = 0; i < 100; ++i) {
        Idle();
    }
    EXPECT_EQ(bar->GetLayoutZaehler(), layouts) << "a removed field is not laid out again";
    // Gives the text a maximum length, and the next idle pass brings the field back into its slot.
    Befehl(33159);
    double mm = 0;
    ASSERT_TRUE(c->GetMaxTextLaenge(mm));
    Idle();
    EXPECT_EQ(bar->GetItemID(CTextParaBar::kLaengenSlot), CTextParaBar::kLaengenFeld);
    EXPECT_TRUE(bar->GetEditBox(CTextParaBar::kLaengenFeld)->IsWindowVisible());
    (void)c;
}

TEST_F(TextParaBarTest, TheSatinToolTipIsCutToItsBuffer) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    FensterBefehl(kTextModus);
    CTextController* c = Buchstaben(view, "VFont", false);
    ASSERT_TRUE(c->SetSchriftName("TFont"));
    BYTE satin = 0;
    ASSERT_TRUE(c->GetPlattstich(satin));
    // The tip's text comes from a different string resource for each execution, and the one in use
    // is the one replaced below.
    const UINT name = satin != 0 ? 32849 : 32959;
    Idle();
    char tip[CTextParaBar::kTipLaenge];
    ASSERT_TRUE(Bar()->SatinTip(tip, int(sizeof tip)));
    EXPECT_STREQ(tip, satin != 0 ? "Plattstich" : "Steppstich");
    // Through the bar's tool-tip request as the tool tip asks for it.
    TOOLTIPTEXTA request{};
    request.hdr.code = TTN_NEEDTEXTA;
    request.hdr.idFrom = 32849;
    Bar()->SendMessage(WM_NOTIFY, 32849, LPARAM(&request));
    // The request sent as a message must give the same text as the direct call.
    EXPECT_STREQ(request.szText, tip);

    const CString alt = LoadResString(name);
    // The tip is the part after the line break. The hundred characters put there are more than the
    // buffer holds, so the cut has to happen.
    gdi::SetStringResource(gdi::ModuleHandle(gdi::kProgramModule), name, ("\n" + std::string(100, 'x')).c_str());
    ASSERT_TRUE(Bar()->SatinTip(tip, int(sizeof tip)));
    EXPECT_EQ(std::string(tip), std::string(79, 'x')) << "79 characters and the closing zero";
    // The string table belongs to the program module and not to this test, so the old text is put
    // back for the tests that follow.
    gdi::SetStringResource(gdi::ModuleHandle(gdi::kProgramModule), name, alt);
}

TEST_F(TextParaBarTest, StopAndTrimActOnTheLetterAtTheCaretOnly) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    FensterBefehl(kTextModus);
    CTextController* c = Buchstaben(view, "VFont", false);
    Idle();
    EXPECT_NE(Stil(*Bar(), 32902) & TBBS_DISABLED, 0u) << "letters are selected";
    const INT_PTR vorher = Schritte(view);
    // Sent although the button is disabled, to show that the command itself does nothing while
    // letters are selected.
    Befehl(32902);
    EXPECT_EQ(Schritte(view), vorher);
    // Without a selection the commands act on the letter at the caret, and the button becomes
    // available.
    c->ClearSelection();
    Idle();
    EXPECT_EQ(Stil(*Bar(), 32902) & TBBS_DISABLED, 0u);
    Befehl(32902);
    bool on = false;
    ASSERT_TRUE(c->GetStopAn(on));
    EXPECT_TRUE(on);
    Befehl(32903);
    ASSERT_TRUE(c->GetFadenschneiden(on));
    EXPECT_TRUE(on);
    Idle();
    EXPECT_NE(Stil(*Bar(), 32902) & TBBS_CHECKED, 0u);
    EXPECT_NE(Stil(*Bar(), 32903) & TBBS_CHECKED, 0u);
    // Stop and trim are two separate steps, so a single undo takes back just the trim, which came
    // last.
    Befehl(kTextRueckgaengig);
    ASSERT_TRUE(c->GetFadenschneiden(on));
    EXPECT_FALSE(on);
}

TEST_F(TextParaBarTest, TheTemplateComboComesWithItsSettingWhenTheBarIsMadeAgain) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    FensterBefehl(kTextModus);
    Idle();
    EXPECT_EQ(Bar()->GetItemID(2), 0u);
    EXPECT_EQ(Bar()->GetVorlagenCombo().m_hWnd, nullptr);
    SetFormatvorlageVerwenden(true);
    // The setting is read when the bar is made, so changing it has no effect on the existing bar.
    // The pointer has to be fetched again afterwards.
    m_frame->RebuildBars();
    Idle();
    CTextParaBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetItemID(2), CTextParaBar::kVorlagenBox);
    ASSERT_NE(bar->GetVorlagenCombo().m_hWnd, nullptr);
    EXPECT_TRUE(bar->GetVorlagenCombo().IsWindowVisible());
    // The setting belongs to the whole process, and the other tests expect slot 2 to be empty.
    SetFormatvorlageVerwenden(false);
}

}  // namespace
}  // namespace progtest
