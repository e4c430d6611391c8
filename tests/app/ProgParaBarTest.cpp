// The stitch-programming bar in the running program: the main frame makes it
// for the stitch-data and reference-point modes; with a design open the
// reference-point mode lays it out for the input kind chosen on the palette,
// and a value typed into one of its boxes changes the element input context
// and the current element as one step under Bearbeiten > Rückgängig.

#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "bars/FlyoutToolBar.h"
#include "bars/ProgParaBar.h"
#include "common/ProgramFolders.h"
#include "controls/ParaEditBox.h"
#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"
#include "platform/gdi/DC.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/controls/ControlMessages.h"
#include "platform/ui/dialogs/Dialog.h"
#include "templates/stencil/StencilAuswahlDlg.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

// Sent once for each step to be taken back. Every edit below that counts as one undo step must be
// reversed by exactly one of these.
constexpr UINT kProgRueckgaengig = 32779;
constexpr UINT kProgEinfuegen = 32827;

// Starts the whole program for each test with no design open; a test that needs one calls
// OeffneMuster. Commands go through Befehl to the main frame, and Idle then lets the bar catch up,
// so layout and visibility are checked after an Idle, while values in the input context can be
// read as soon as the command returns.
class ProgParaBarTest : public ProgrammUmgebung {
protected:
    // The order matters: the base class sets up the environment first, then the bars are
    // registered and the profile is written, and only then does Starte bring up the frame that
    // uses them. If the frame is missing, the fatal assertion keeps the test body from running,
    // but TearDown still runs.
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        // The program registers its bars at start; the shell reset took them away.
        RegisterProgrammParaBars();
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1100 760\n");
        m_frame = Starte();
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override {
        // The changed design is not saved.
        ui::ModalScript script;
        // The script has to exist before Beende, because the save question comes up while the
        // program closes. It answers No to the message box whose text contains "speichern".
        script.AnswerMessageBox(IDNO, "speichern");
        Beende();
        ProgrammUmgebung::TearDown();
    }
    // Asks the frame anew on each call. The cast gives null when the frame has no parameter bar or
    // one of another class, which is why the tests assert on the result before using it.
    CProgParaBar* Bar() const { return dynamic_cast<CProgParaBar*>(m_frame->GetParaBar()); }
    // One idle pass followed by the pending Qt events. A change of layout takes effect in this
    // pass; button states of a layout that has just been built may need a second call.
    void Idle() {
        m_app->OnIdle(0);
        QCoreApplication::processEvents();
    }
    // SendMessage returns after the command has been handled, so context values may be checked on
    // the next line without waiting.
    void Befehl(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    // The probe design chosen through Datei > Öffnen.
    CEdit_View* OeffneMuster() {
        // The sample is written to a file of the test's own and opened by way of the dialog. The
        // result is null if no child window appears or its active view is not a CEdit_View, so
        // callers assert on it first.
        const std::string pfad = Pfad("Probe.NC");
        SchreibeMuster(pfad);
        CMDIChildWnd* kind = OeffneUeberDialog(*m_frame, pfad);
        if (kind == nullptr) {
            return nullptr;
        }
        return dynamic_cast<CEdit_View*>(kind->GetActiveView());
    }
    // Typed into the box as the user types, then Enter.
    static void Tippe(CParaEditBox* box, const char* text) {
        // Selecting the whole text makes the typed characters replace the old value instead of
        // being added to it; Return then commits the entry.
        box->SetFocus();
        box->SetSel(0, -1);
        QTest::keyClicks(box->GetWidget(), text);
        QTest::keyClick(box->GetWidget(), Qt::Key_Return);
    }
    // The order of the conditions guards the calls: null pointer, then missing window handle, then
    // visibility. A box that was never created therefore counts as not visible, just like a hidden
    // one.
    static bool Sichtbar(CWnd* wnd) { return wnd != nullptr && wnd->m_hWnd != nullptr && wnd->IsWindowVisible(); }
    // The command must be in the current layout, since CommandToIndex gives -1 for one that is
    // not.
    static UINT Stil(CToolBar& bar, UINT id) { return bar.GetButtonStyle(bar.CommandToIndex(id)); }

    CMainFrame* m_frame = nullptr;
};

TEST_F(ProgParaBarTest, WithoutADesignTheBarShowsTheManualLayoutWithEveryCommandDisabled) {
    CProgParaBar* bar = Bar();
    ASSERT_NE(bar, nullptr) << "the frame makes the stitch-programming bar";
    EXPECT_EQ(bar->GetLayoutArt(), kProgLayoutManuell);
    EXPECT_EQ(bar->GetItemID(0), 32916u);
    EXPECT_EQ(bar->GetButtonBitmapId(), kProgBitmapManuell);
    EXPECT_EQ(bar->CommandToIndex(33091), -1) << "machine kind 0 has no head selection";
    // Runs the button update directly instead of waiting for an idle pass. TRUE asks for buttons
    // whose command has no handler to be disabled.
    bar->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    for (int i = 0; i < bar->GetCount(); ++i) {
        // Separators and entries with id 0 carry no command, so their disabled bit says nothing
        // and they are passed over.
        if (bar->GetItemID(i) != 0 && (bar->GetButtonStyle(i) & TBBS_SEPARATOR) == 0) {
            EXPECT_NE(bar->GetButtonStyle(i) & TBBS_DISABLED, 0u) << bar->GetItemID(i);
        }
    }
}

// The sequin stitch types are left to the rest of the routing while no
// design view is active; the bar's other commands stay its own.
TEST_F(ProgParaBarTest, WithoutADesignViewTheSequinStitchTypesTravelOn) {
    CProgParaBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsWindowVisible());
    // FALSE from OnCmdMsg means that the bar did not take the command, so the routing goes on to
    // the next target. TRUE, as for 40058 and 33352 below, ends it at the bar.
    for (UINT id = 40059; id <= 40064; ++id) {
        EXPECT_FALSE(bar->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)) << id;
    }
    EXPECT_TRUE(bar->OnCmdMsg(40058, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(bar->OnCmdMsg(33352, CN_COMMAND, nullptr, nullptr));
}

TEST_F(ProgParaBarTest, KoordinatenmodusShowsTheBarAndATypedFringeIsOneUndoStep) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    Befehl(32837);
    Idle();
    CProgParaBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(view->IsKoordinatenModus());
    // The input kinds are chosen in insert mode ("Einfügen").
    Befehl(kProgEinfuegen);
    ASSERT_TRUE(view->GetEingabeKontext()->IsEinfuegeModus());
    EXPECT_TRUE(bar->IsWindowVisible());

    // The palette's outer contour lays the bar out for it.
    Befehl(32801);
    Idle();
    CEingabeKontext* context = view->GetEingabeKontext();
    ASSERT_NE(context, nullptr);
    ASSERT_EQ(context->GetEingabeArt(), 32801);
    EXPECT_EQ(bar->GetLayoutArt(), 32801u);
    EXPECT_EQ(bar->GetButtonBitmapId(), kProgBitmapElement);
    UINT id = 0;
    UINT style = 0;
    int image = 0;
    bar->GetButtonInfo(2, id, style, image);
    EXPECT_EQ(id, 32938u);
    EXPECT_EQ(image, 3);
    EXPECT_TRUE(Sichtbar(bar->GetEditBox(32898)));
    EXPECT_TRUE(Sichtbar(&bar->GetStichartCombo()));
    EXPECT_FALSE(Sichtbar(bar->GetEditBox(32943))) << "the line's length is not in this layout";

    // The border flyout's one-sided border brings the fringe box.
    const int randVorher = context->GetRandArt();
    Befehl(32880);
    Idle();
    EXPECT_EQ(context->GetRandArt(), 1);
    CParaEditBox* fransen = bar->GetEditBox(32884);
    ASSERT_TRUE(Sichtbar(fransen));
    EXPECT_EQ(bar->CommandToIndex(32884), 13);
    const int16_t fransenVorher = context->m_Rand0Irreg;
    // If the fringe were 25 already, typing 25% would change nothing and the checks on the entry
    // and its undo would prove nothing.
    ASSERT_NE(fransenVorher, 25);

    Tippe(fransen, "25%");
    // The percent sign belongs to the text only: "25%" is stored as the plain number 25, and the
    // box shows it with the sign again.
    EXPECT_EQ(context->m_Rand0Irreg.Get(), 25);
    Idle();
    CString text;
    fransen->GetWindowText(text);
    EXPECT_EQ(text, "25%");

    // One step back gives the fringe back, the next the border.
    Befehl(kProgRueckgaengig);
    // Steps come back newest first: the fringe was typed after the border was chosen, so the first
    // undo must leave the border kind at 1. Once the border is undone too, the next idle pass
    // takes the fringe box out of the layout.
    EXPECT_EQ(context->m_Rand0Irreg.Get(), fransenVorher);
    EXPECT_EQ(context->GetRandArt(), 1);
    Befehl(kProgRueckgaengig);
    EXPECT_EQ(context->GetRandArt(), randVorher);
    Idle();
    EXPECT_FALSE(Sichtbar(bar->GetEditBox(32884)));

    // With the design closed the bar goes back to the manual layout.
    ui::ModalScript script;
    script.AnswerMessageBox(IDNO, "speichern");
    m_frame->MDIGetActive()->SendMessage(WM_CLOSE, 0, 0);
    Idle();
    EXPECT_EQ(bar->GetLayoutArt(), kProgLayoutManuell);
    EXPECT_EQ(bar->GetItemID(0), 32916u);
}

TEST_F(ProgParaBarTest, TheStitchDistanceBoxChangesTheCurrentElementInOneUndoStep) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    Befehl(32837);
    Befehl(kProgEinfuegen);
    Befehl(32801);
    Idle();
    CEingabeKontext* context = view->GetEingabeKontext();
    ASSERT_NE(context, nullptr);
    // A complex fill in the design's first block becomes the current element.
    auto* block = dynamic_cast<CDatenBaustein*>(view->GetEditDoc()->GetBausteine().GetHead());
    ASSERT_NE(block, nullptr);
    auto* fill = new COutlineObject();
    // Contour 0 is the outer one. The coordinates are tenths of a millimetre, so 400 by 300 makes
    // a fill of 40 by 30 mm.
    CSFloatVectArray* aussen = fill->GetKonturByIndex(0);
    for (CFloatVect p : {CFloatVect(0, 0), CFloatVect(400, 0), CFloatVect(400, 300), CFloatVect(0, 300)}) {
        aussen->Add(CSFloatVect(p, 2));
    }
    // The fill is handed to the block's list before it is selected, so the context edits an
    // element that is already part of the design. The test does not delete it.
    block->GetDataList()->AddTail(fill);
    context->SelectForEdit(block, fill);
    ASSERT_EQ(context->GetCurrentObject(), fill);
    Idle();

    CProgParaBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    CParaEditBox* distanz = bar->GetEditBox(32898);
    ASSERT_TRUE(Sichtbar(distanz));
    CParaSatz vorher;
    fill->GetParameter(&vorher);
    const int16_t dichteVorher = vorher.m_Stichdichte;
    // The old density must differ from the one typed later, or neither the change nor its undo
    // could be seen.
    ASSERT_NE(dichteVorher, 250);
    CString text;
    distanz->GetWindowText(text);
    // The element keeps the distance in hundredths, the box shows it in whole units: 250 is shown
    // as 2.5. The tolerance of 0.005 allows for rounding to two decimals.
    EXPECT_NEAR(ParaEditAtof(text), dichteVorher / 100.0, 0.005) << "the box shows the element's distance";

    Tippe(distanz, "2.5");
    CParaSatz nachher;
    ASSERT_NE(context->GetCurrentObject(), nullptr);
    // The element is fetched from the context again instead of through fill, so the check does not
    // depend on the edit having kept the same object.
    context->GetCurrentObject()->GetParameter(&nachher);
    EXPECT_EQ(nachher.m_Stichdichte.Get(), 250);
    EXPECT_NEAR(context->GetStichdichte(), 2.5, 1e-9);

    // The outer contour's conversions open their drop-down in three columns
    // under the first button of the group.
    Idle();
    const int umwandlung = bar->CommandToIndex(33315);
    ASSERT_EQ(umwandlung, 29);
    // The flyout part needs an enabled button. The other branch records a failure without ending
    // the test, so the undo at the end is still checked.
    if ((bar->GetButtonStyle(umwandlung) & TBBS_DISABLED) == 0) {
        CRect pfeil;
        bar->GetItemRect(umwandlung, &pfeil);
        // Three pixels in from the right edge the click lands on the drop-down arrow and not on
        // the face of the button.
        bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pfeil.right - 3, pfeil.CenterPoint().y));
        bar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pfeil.right - 3, pfeil.CenterPoint().y));
        CFlyoutToolBar* flyout = bar->GetFlyout();
        ASSERT_NE(flyout, nullptr);
        EXPECT_EQ(flyout->GetCount(), 6);
        EXPECT_EQ(flyout->GetColumns(), 3);
        EXPECT_EQ(flyout->GetItemID(0), 33339u);
        CRect erster;
        bar->GetItemRect(27, &erster);
        // GetItemRect gives client coordinates, the frame's window rectangle is in screen
        // coordinates. Without the conversion the two left edges could not be compared.
        bar->ClientToScreen(&erster);
        CRect lage;
        flyout->GetFloatingFrame()->GetWindowRect(&lage);
        EXPECT_EQ(lage.left, erster.left);
    } else {
        ADD_FAILURE() << "the conversion of the current fill is disabled";
    }

    // A single undo has to restore the distance, which also shows that opening the flyout recorded
    // no step of its own.
    Befehl(kProgRueckgaengig);
    CParaSatz zurueck;
    ASSERT_NE(context->GetCurrentObject(), nullptr);
    context->GetCurrentObject()->GetParameter(&zurueck);
    EXPECT_EQ(zurueck.m_Stichdichte.Get(), dichteVorher);
}

TEST_F(ProgParaBarTest, OutOfRangeDivisionAndFringeValuesAreKeptAndShown) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    Befehl(32837);
    Befehl(kProgEinfuegen);
    Befehl(32801);
    Idle();
    Befehl(32874);  // simple division
    Befehl(32880);  // one-sided border
    Idle();
    CEingabeKontext* context = view->GetEingabeKontext();
    CProgParaBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(context->GetTeilung(), 1);
    CParaEditBox* teilung = bar->GetEditBox(32886);
    ASSERT_TRUE(Sichtbar(teilung));
    struct Fall {
        const char* getippt;
        int lowByte;
        const char* gezeigt;
    };
    // The low byte is read as signed: positive values are percentages, negative ones a length in
    // tenths. 300% is limited to 100. 13 would be -130, which does not fit, so it stops at -128
    // and is shown as 12.8.
    for (const Fall& f : {Fall{"300%", 100, "100%"}, Fall{"13", -128, "12.8"}}) {
        SCOPED_TRACE(f.getippt);
        Tippe(teilung, f.getippt);
        EXPECT_EQ(int(int8_t(context->m_TeilungWert.Get() & 0xFF)), f.lowByte);
        CString text;
        teilung->GetWindowText(text);
        EXPECT_EQ(text, f.gezeigt);
    }
    CParaEditBox* fransen = bar->GetEditBox(32884);
    ASSERT_TRUE(Sichtbar(fransen));
    // The fringe has the same upper limit for percentages: 150% is stored as 100.
    Tippe(fransen, "150%");
    EXPECT_EQ(context->m_Rand0Irreg.Get(), 100);
}

TEST_F(ProgParaBarTest, TheDivisionButtonOpensItsFlyoutAndAFlyoutButtonSetsTheKind) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    Befehl(32837);
    Befehl(kProgEinfuegen);
    Befehl(32798);
    Idle();
    CProgParaBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Stil(*bar, 32872) & TBBS_DISABLED, 0u);
    Befehl(32872);
    CFlyoutToolBar* flyout = bar->GetFlyout();
    ASSERT_NE(flyout, nullptr);
    EXPECT_EQ(flyout->GetCount(), 6);
    EXPECT_EQ(flyout->GetItemID(2), 32920u);
    EXPECT_EQ(flyout->GetButtonBitmapId(), kProgBitmapElement);
    // A click on "rhythmisch" sends its command to the main frame.
    CRect knopf;
    // The position in the flyout is not the value that is set: the button at index 4 sets division
    // kind 3.
    flyout->GetItemRect(4, &knopf);
    const CPoint mitte = knopf.CenterPoint();
    flyout->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(mitte.x, mitte.y));
    flyout->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(mitte.x, mitte.y));
    EXPECT_EQ(view->GetEingabeKontext()->GetTeilung(), 3);
    Idle();
    EXPECT_EQ(bar->GetFlyout(), nullptr) << "the closed flyout is deleted by the next update";
    // The box for the rhythm is part of the layout for this division kind, so it gets its place
    // only after the idle pass.
    EXPECT_EQ(bar->CommandToIndex(32889), 19);
}

TEST_F(ProgParaBarTest, RhythmZeroBecomesOneAndTheMinimumStitchAlsoWritesTheMaximum) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    Befehl(32837);
    Befehl(kProgEinfuegen);
    Befehl(32826);
    Idle();
    CProgParaBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(Sichtbar(bar->GetEditBox(32943))) << "line input shows its stitch length";
    // From line to outer contour: the line's length leaves, the distance comes.
    Befehl(32801);
    Idle();
    EXPECT_FALSE(Sichtbar(bar->GetEditBox(32943)));
    EXPECT_TRUE(Sichtbar(bar->GetEditBox(32898)));
    EXPECT_EQ(bar->GetItemID(27), 33337u);
    CEingabeKontext* context = view->GetEingabeKontext();

    Befehl(32876);  // rhythmic division
    Idle();
    CParaEditBox* rhythmus = bar->GetEditBox(32889);
    ASSERT_TRUE(Sichtbar(rhythmus));
    Tippe(rhythmus, "0");
    EXPECT_EQ(context->m_Rhythmus.Get(), 1);
    CString text;
    rhythmus->GetWindowText(text);
    EXPECT_EQ(text, "1");

    Befehl(32875);  // irregular division
    Idle();
    CParaEditBox* minimum = bar->GetEditBox(32887);
    CParaEditBox* maximum = bar->GetEditBox(32888);
    ASSERT_TRUE(Sichtbar(minimum));
    ASSERT_TRUE(Sichtbar(maximum));
    // Only the text is replaced here and nothing is committed. Enter in the minimum box must pick
    // up this text as well: 2 is stored as 20 and 6.5 as 65, both in tenths.
    maximum->SetWindowText("6.5");
    Tippe(minimum, "2");
    EXPECT_EQ(context->m_MinLaenge.Get(), 20);
    EXPECT_EQ(context->m_MaxLaenge.Get(), 65);
}

TEST_F(ProgParaBarTest, AnActiveStencilIsSwitchedOffAtOnceAndAnInactiveOneOpensTheDialog) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    SetPfad(kPfadSchablonen, CString(m_folder.string().c_str()));
    Befehl(32837);
    Befehl(kProgEinfuegen);
    Befehl(32801);
    CEingabeKontext* context = view->GetEingabeKontext();
    context->m_SchabloneName = CString("Kreis");
    // The width is kept in tenths, so 35 appears in the dialog as 3.5. The offset of 4 is passed
    // on unscaled.
    context->m_SchabloneBreite = uint16_t(35);
    context->m_SchabloneVerschub = uint8_t(4);
    context->m_SchabloneFlags = uint8_t(1);
    // The first pass lays the bar out for the outer contour, the next one
    // updates the buttons of the new layout.
    Idle();
    Idle();
    CProgParaBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(Stil(*bar, 32892) & TBBS_CHECKED, 0u);

    Befehl(32892);
    // Switching off sets the top bit and leaves the lowest one alone, 0x01 becoming 0x81. Name,
    // width and offset stay, so the dialog can be preset with them.
    EXPECT_EQ(context->m_SchabloneFlags.Get(), 0x81);
    EXPECT_EQ(context->m_SchabloneName.Get(), "Kreis");
    Idle();
    EXPECT_EQ(Stil(*bar, 32892) & TBBS_CHECKED, 0u);

    // Off, the button opens the dialog preset with the kept values; cancelled, nothing changes.
    CString name;
    double breite = 0;
    int verschub = -1;
    ui::ModalScript script;
    ui::ModalScript::Step dialog;
    dialog.kind = ui::ModalKind::Dialog;
    // Runs while the dialog is open, inside the Befehl call below. The fields are copied into the
    // locals before EndDialog, because the dialog can no longer be asked once that call has
    // returned.
    dialog.act = [&](HWND hwnd) {
        if (auto* dlg = dynamic_cast<CStencilAuswahlDlg*>(CWnd::FromHandlePermanent(hwnd))) {
            name = dlg->m_strName;
            breite = dlg->m_dBreite;
            verschub = dlg->m_nVerschub;
            dlg->EndDialog(IDCANCEL);
        }
    };
    script.Then(dialog);
    const INT_PTR schritte = view->GetEditDoc()->GetUndoManager().GetCount();
    Befehl(32892);
    // Shows that the dialog really opened. Without this, the checks for unchanged values would
    // also pass if the command had done nothing.
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(name, "Kreis");
    EXPECT_DOUBLE_EQ(breite, 3.5);
    EXPECT_EQ(verschub, 4);
    EXPECT_EQ(context->m_SchabloneFlags.Get(), 0x81);
    EXPECT_EQ(view->GetEditDoc()->GetUndoManager().GetCount(), schritte);
}

TEST_F(ProgParaBarTest, TheParameterSheetWithoutACurrentElementAppliesNothing) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    Befehl(32837);
    Befehl(kProgEinfuegen);
    Befehl(32801);
    Idle();
    CEingabeKontext* context = view->GetEingabeKontext();
    ASSERT_EQ(context->GetCurrentObject(), nullptr);
    const int16_t dichte = context->m_Stichdichte;
    ui::ModalScript script;
    // The sheet is closed with OK, not cancelled, so it is the missing current element that keeps
    // the values from being applied.
    script.Then({ui::ModalKind::PropertySheet, "", nullptr, true, IDOK});
    const INT_PTR schritte = view->GetEditDoc()->GetUndoManager().GetCount();
    Befehl(32894);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(view->GetEditDoc()->GetUndoManager().GetCount(), schritte);
    EXPECT_EQ(context->m_Stichdichte.Get(), dichte);
}

TEST_F(ProgParaBarTest, TheNeedleBoxTakesTheColourOfTheNeedleTypedBeforeItIsCommitted) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    Befehl(32836);
    Idle();
    CProgParaBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    CParaEditBox* nadel = bar->GetEditBox(32901);
    ASSERT_TRUE(Sichtbar(nadel));
    nadel->SetFocus();
    nadel->SetSel(0, -1);
    // No Return follows, so the needle is not committed and the colour has to come from the text
    // in the box.
    QTest::keyClicks(nadel->GetWidget(), "3");
    COLORREF erwartet = 0;
    // Asks the view for a single colour, starting at needle 3, as the value to compare with.
    view->GetNadelFarben(&erwartet, 3, 1);
    // One pixel is enough: the device context needs something to draw on, but only its background
    // colour is read.
    QImage flaeche(1, 1, QImage::Format_RGB32);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&flaeche));
    // Sends the bar the message an edit box's parent gets before the box is painted. The handler
    // sets the background colour in the device context and returns the brush.
    const LRESULT pinsel = bar->SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                            reinterpret_cast<LPARAM>(nadel->m_hWnd));
    EXPECT_NE(pinsel, 0);
    EXPECT_EQ(dc.GetBkColor(), erwartet);
    // 0 keeps the bar's colours.
    nadel->SetSel(0, -1);
    QTest::keyClicks(nadel->GetWidget(), "0");
    // An unusual colour is set beforehand as a marker. If it is still there after the message, the
    // handler has not set a background for needle 0.
    dc.SetBkColor(RGB(1, 2, 3));
    bar->SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                     reinterpret_cast<LPARAM>(nadel->m_hWnd));
    EXPECT_EQ(dc.GetBkColor(), RGB(1, 2, 3));
}

}  // namespace
}  // namespace progtest
