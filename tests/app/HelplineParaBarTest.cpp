// The help-line bar in the running program: "Zeichnungsmodus" chosen on the
// main frame shows it; its shape flyout sets the input word for new lines,
// the values of a selected circle, rectangle or polygon are typed into its
// boxes as single undo steps, and the corner count of a polygon is taken
// only within 3 ... 50.

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QTest>

#include "NichtSpeichernHook.h"
#include "ProgrammUmgebung.h"
#include "bars/FlyoutToolBar.h"
#include "bars/HelplineParaBar.h"
#include "controls/ParaEditBox.h"
#include "document/EditDoc.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineFormen.h"
#include "platform/core/Profile.h"
#include "platform/ui/app/MDIWnd.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineEditor.h"

namespace progtest {
namespace {

// Starts the program for each fixture test, opens a new design and switches on the drawing-line
// tool, then works the bar with clicks, keystrokes and commands. Idle runs the updates that carry
// values between the boxes and the model, and the results are read back from the boxes, the
// editor, the document or the profile. The boxes show millimetres while the model counts in
// tenths, so a radius of 150 reads 15.0. The angle conversion is tested by itself, without a
// running program.
constexpr UINT kHlZeichnungsmodus = 32989;
constexpr UINT kHlRueckgaengig = 32779;
constexpr double kHlPi = 3.14159265358979323846;

class HelplineParaBarTest : public ProgrammUmgebung {
protected:
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        RegisterProgrammParaBars();
        // The default corner count is static and outlives a single test. It is reset here and
        // again in TearDown, because the corner count test leaves it at 50.
        CHelplineSymPolygonBS::ResetDefaults();
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1280 760\nLoadBMPAtNewDesign=0\n");
        m_frame = Starte();
        ASSERT_NE(m_frame, nullptr);
        m_frame->SendMessage(WM_COMMAND, 32768, 0);
        CMDIChildWnd* kind = m_frame->MDIGetActive();
        ASSERT_NE(kind, nullptr);
        kind->ShowWindow(SW_SHOWMAXIMIZED);
        m_frame->RecalcLayout();
        m_view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
        ASSERT_NE(m_view, nullptr);
        m_doc = m_view->GetEditDoc();
        Befehl(kHlZeichnungsmodus);
        Idle();
        ASSERT_NE(Bar(), nullptr) << "the drawing-line tool shows the help-line bar";
    }
    void TearDown() override {
        CHelplineSymPolygonBS::ResetDefaults();
        NichtSpeichernHook nein;
        // The hook is set before Beende and removed while nein still exists, so no modal request
        // can reach a destroyed hook.
        ui::SetModalHook(&nein);
        Beende();
        ui::SetModalHook(nullptr);
        ProgrammUmgebung::TearDown();
    }
    // The result is null when the frame shows another bar or none, which SetUp uses to check that
    // the tool brought up the right one.
    CHelplineParaBar* Bar() const { return dynamic_cast<CHelplineParaBar*>(m_frame->GetParaBar()); }
    CHelplineEditor& Editor() const { return m_view->GetHelplineEditor(); }
    void Befehl(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    void Idle() {
        // The test sends its messages directly and does not run the program's main loop, so the
        // idle updates have to be called by hand. Call this after a command, a selection or a
        // keystroke and before reading what the bar shows.
        for (int i = 0; i < 3; ++i) {
            m_app->OnIdle(0);
            QCoreApplication::processEvents();
        }
    }
    // The line in the design's drawing lines, the one selected line.
    template <class Linie>
    Linie* Waehle(Linie* linie) {
        // The line must not be in the list yet, or the list would hold the same pointer twice.
        // Since it is added at the tail, a test can find it there again after an undo.
        m_doc->GetZeichenlinien().AddTail(linie);
        Editor().SetInsertMode(false);
        Editor().SelectBaustein(linie);
        Idle();
        return linie;
    }
    static void Tippe(CParaEditBox* box, const char* text, bool enter = true) {
        box->SetFocus();
        // The whole text is selected first, so the typed characters replace the old value instead
        // of being added to it.
        box->SetSel(0, -1);
        QTest::keyClicks(box->GetWidget(), text);
        if (enter) {
            QTest::keyClick(box->GetWidget(), Qt::Key_Return);
        }
    }
    static CString Text(CWnd* wnd) {
        CString text;
        wnd->GetWindowText(text);
        return text;
    }
    bool Sichtbar(UINT id) {
        CParaEditBox* box = Bar()->GetEditBox(id);
        return box != nullptr && box->IsWindowVisible();
    }
    void KlickeKnopf(CToolBar& bar, UINT id) {
        CRect rect;
        // The bar must contain the command, since the button is found by its index. The click goes
        // to the button's centre in the bar's own coordinates.
        bar.GetItemRect(bar.CommandToIndex(id), &rect);
        const CPoint mitte = rect.CenterPoint();
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(mitte.x, mitte.y));
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(mitte.x, mitte.y));
    }
    INT_PTR Schritte() { return m_doc->GetUndoManager().GetCount(); }

    CMainFrame* m_frame = nullptr;
    CEdit_View* m_view = nullptr;
    CEdit_Doc* m_doc = nullptr;
};

TEST(HelplineParaBarWinkel, DegreesAreCountedFromTheTopClockwise) {
    struct Fall {
        double bogen;
        int grad;
    };
    // The expected values fit 90 minus the arc in degrees, with 360 added once if that is
    // negative: pi gives -90 and so 270, but 3 pi gives -450 and stays at -90. For -pi/2, adding
    // the half degree to -90 gives -89.5, cut to -89, and 90 + 89 is 179.
    for (const Fall& f : {Fall{0, 90}, Fall{kHlPi / 2, 0}, Fall{kHlPi, 270}, Fall{2 * kHlPi, 90},
                          Fall{-kHlPi / 2, 179} /* the half degree is truncated towards zero */, Fall{3 * kHlPi, -90}}) {
        EXPECT_EQ(CHelplineParaBar::WinkelAnzeige(f.bogen), f.grad) << f.bogen;
    }
    struct Zurueck {
        double grad;
        double bogen;
    };
    // On the way back 0 and 360 both mean the top, pi/2. For 180 the difference 90 - 180 is
    // negative, and the result is 3 pi/2, not -pi/2.
    for (const Zurueck& z : {Zurueck{90, 0}, Zurueck{0, kHlPi / 2}, Zurueck{360, kHlPi / 2}, Zurueck{180, 3 * kHlPi / 2}}) {
        EXPECT_NEAR(CHelplineParaBar::WinkelAusAnzeige(z.grad), z.bogen, 1e-9) << z.grad;
    }
}

TEST_F(HelplineParaBarTest, TheShapeFlyoutSetsTheCircleBitOfTheInputWord) {
    CHelplineParaBar* bar = Bar();
    ASSERT_TRUE(m_view->GetInsertMode()) << "the tool starts with new-line input";
    // The button states are brought up to date in the idle update, so they are read only after it.
    Idle();
    ASSERT_EQ(bar->GetButtonStyle(bar->CommandToIndex(33007)) & TBBS_DISABLED, 0u);
    EXPECT_EQ(bar->GetButtonStyle(bar->CommandToIndex(33014)) & TBBS_HIDDEN, 0u);
    KlickeKnopf(*bar, 33007);
    CFlyoutToolBar* flyout = bar->GetFlyout();
    ASSERT_NE(flyout, nullptr);
    ASSERT_EQ(flyout->GetCount(), 5);
    ASSERT_EQ(flyout->GetItemID(1), 33009u);
    KlickeKnopf(*flyout, 33009);
    EXPECT_NE(Editor().GetKind() & CHelplineParaBar::kWortKreis, 0);
    EXPECT_EQ(bar->GetForm(), 33009u);
    Idle();
    EXPECT_EQ(bar->GetFlyout(), nullptr);
    EXPECT_NE(bar->GetButtonStyle(bar->CommandToIndex(33014)) & TBBS_HIDDEN, 0u) << "only curves have connections";
    UINT id = 0;
    UINT style = 0;
    int image = 0;
    bar->GetButtonInfo(0, id, style, image);
    EXPECT_EQ(image, 26);
    // "Kurve" again: the shape bits go, a connection kind stays.
    Befehl(33008);
    // A word smaller than the circle bit has that bit and all higher ones clear. The connection
    // kind sits in the two lowest bits, which the next check looks at.
    EXPECT_LT(Editor().GetKind(), CHelplineParaBar::kWortKreis);
    EXPECT_NE(Editor().GetKind() & 0x0003, 0);
}

TEST_F(HelplineParaBarTest, ASelectedCircleShowsItsValuesAndTakesTypedOnes) {
    auto* kreis = new CHelplineBaustein();
    kreis->SetCircle(300, 200, 150);
    Waehle(kreis);
    CHelplineParaBar* bar = Bar();
    // The whole mask is compared, so a section that is only partly switched on fails too.
    EXPECT_EQ(bar->GetAbschnitte() & CHelplineParaBar::kAbschnittKreis, CHelplineParaBar::kAbschnittKreis);
    ASSERT_TRUE(Sichtbar(33015));
    EXPECT_TRUE(Sichtbar(33016));
    EXPECT_FALSE(Sichtbar(33126));
    EXPECT_NEAR(ParaEditAtof(Text(bar->GetEditBox(33015))), 15.0, 1e-9);
    EXPECT_NEAR(ParaEditAtof(Text(bar->GetEditBox(33016))), 30.0, 1e-9);
    const int start = CHelplineParaBar::WinkelAnzeige(kreis->GetStartAngle());
    EXPECT_FALSE(Text(bar->GetEditBox(33018)).IsEmpty());
    EXPECT_EQ(ParaEditAtof(Text(bar->GetEditBox(33018))), double(start));
    // An end angle at the top comes out of WinkelAnzeige as 0, but the box shows it as 360.
    int ende = CHelplineParaBar::WinkelAnzeige(kreis->GetEndwinkel());
    EXPECT_EQ(ParaEditAtof(Text(bar->GetEditBox(33019))), double(ende == 0 ? 360 : ende));

    // A radius below 1 mm is raised to it, in one step undo takes back.
    const INT_PTR vorher = Schritte();
    Tippe(bar->GetEditBox(33015), "0.5");
    EXPECT_EQ(Text(bar->GetEditBox(33015)), "1.0");
    // The circle is fetched anew from the editor, so the check does not rely on the edit having
    // kept the object behind kreis.
    auto* jetzt = dynamic_cast<CHelplineBaustein*>(Editor().GetCurrent());
    ASSERT_NE(jetzt, nullptr);
    EXPECT_NEAR(jetzt->GetRadius(), 10, 1e-6);
    EXPECT_GT(Schritte(), vorher);
    Befehl(kHlRueckgaengig);
    // The undo may also have put another object in place, so the circle is looked up in the
    // document, where it is the last line.
    auto* zurueck = dynamic_cast<CHelplineBaustein*>(m_doc->GetZeichenlinien().GetTail());
    ASSERT_NE(zurueck, nullptr);
    EXPECT_NEAR(zurueck->GetRadius(), 150, 1e-6);
}

TEST_F(HelplineParaBarTest, ARectangleTakesWidthAndHeightOfAtLeastFourMillimetres) {
    auto* rechteck = new CHelplineRectBS();
    m_doc->GetZeichenlinien().AddTail(rechteck);
    Editor().SetInsertMode(true);
    // Drawn as the tool draws it: corner, then the opposite corner.
    CHelplineEditorZustand& zustand = Editor();
    rechteck->AddPoint(zustand, CFloatVect(0, 0));
    rechteck->SizeTo(zustand, CFloatVect(300, 200));
    // Drawing needed the rectangle in the list, but Waehle appends it again. Without this removal
    // it would be in the list twice; the object itself lives on.
    m_doc->GetZeichenlinien().RemoveTail();
    Waehle(rechteck);
    CHelplineParaBar* bar = Bar();
    ASSERT_TRUE(Sichtbar(33126));
    EXPECT_TRUE(Sichtbar(33125));
    // The box shows one decimal, so it may differ from the exact width by up to 0.05 mm.
    EXPECT_NEAR(ParaEditAtof(Text(bar->GetEditBox(33126))), rechteck->GetWidth() / 10, 0.051);
    Tippe(bar->GetEditBox(33126), "3.5");
    EXPECT_EQ(Text(bar->GetEditBox(33126)), "4.0");
    auto* jetzt = dynamic_cast<CHelplineRectBS*>(Editor().GetCurrent());
    ASSERT_NE(jetzt, nullptr);
    // The 4.0 mm in the box are 40 units in the model.
    EXPECT_NEAR(jetzt->GetWidth(), 40, 0.5);
}

// Typing into the corner count: "1" waits, "12" is taken, "60" becomes 50
// and "0" is never taken; in new-line input the counts become the default.
TEST_F(HelplineParaBarTest, TheCornerCountIsTakenOnlyWithinThreeToFifty) {
    CHelplineParaBar* bar = Bar();
    ASSERT_TRUE(m_view->GetInsertMode());
    Befehl(33128);
    Idle();
    CParaEditBox* box = bar->GetEditBox(33129);
    ASSERT_TRUE(Sichtbar(33129));
    struct Fall {
        const char* getippt;
        short vorgabe;
    };
    // The cases build on one another, as the default is not reset between them. "1" leaves the
    // initial 5, "60" passes through a valid 6 before it is limited to 50, and "0" leaves that 50
    // in place.
    for (const Fall& f : {Fall{"1", 5}, Fall{"12", 12}, Fall{"60", 50}, Fall{"0", 50}}) {
        SCOPED_TRACE(f.getippt);
        box->SetFocus();
        box->SetSel(0, -1);
        for (const char* c = f.getippt; *c != 0; ++c) {
            QTest::keyClick(box->GetWidget(), *c);
            Idle();  // the update reads the box between keystrokes
            EXPECT_GE(CHelplineSymPolygonBS::DefaultCornerCount, 3);
        }
        EXPECT_EQ(CHelplineSymPolygonBS::DefaultCornerCount, f.vorgabe);
    }
    EXPECT_EQ(Text(box), "0") << "a count below 3 stays as typed until it is completed";
}

TEST_F(HelplineParaBarTest, ThePolygonsCornerCountRunsOnlyForValidCounts) {
    auto* vieleck = new CHelplineSymPolygonBS();
    m_doc->GetZeichenlinien().AddTail(vieleck);
    Editor().SetInsertMode(true);
    CHelplineEditorZustand& zustand = Editor();
    vieleck->AddPoint(zustand, CFloatVect(0, 0));
    vieleck->SizeTo(zustand, CFloatVect(300, 300));
    m_doc->GetZeichenlinien().RemoveTail();
    // Outside new-line input the bar edits the selected polygon.
    if (m_view->GetInsertMode()) {
        Befehl(32827);
    }
    Waehle(vieleck);
    CHelplineParaBar* bar = Bar();
    ASSERT_NE(bar->GetAbschnitte() & CHelplineParaBar::kAbschnittVieleck, 0);
    CParaEditBox* box = bar->GetEditBox(33129);
    ASSERT_TRUE(box->IsWindowVisible());
    // The steps are counted after the polygon was added and selected, so that only the typing can
    // change the number.
    const INT_PTR vorher = Schritte();
    box->SetFocus();
    box->SetSel(0, -1);
    QTest::keyClick(box->GetWidget(), '1');
    Idle();
    EXPECT_EQ(Schritte(), vorher) << "1 is no corner count";
    QTest::keyClick(box->GetWidget(), '2');
    Idle();
    auto* jetzt = dynamic_cast<CHelplineSymPolygonBS*>(Editor().GetCurrent());
    ASSERT_NE(jetzt, nullptr);
    EXPECT_EQ(jetzt->GetCornerCount(), 12);
    // Exactly one step for "12" also shows that the update after the lone "1" changed nothing.
    EXPECT_EQ(Schritte(), vorher + 1);
    box->SetSel(0, -1);
    // Both keys are sent without an Idle between them, so the update called afterwards finds the
    // complete 60 and limits it to 50.
    QTest::keyClicks(box->GetWidget(), "60");
    Idle();
    jetzt = dynamic_cast<CHelplineSymPolygonBS*>(Editor().GetCurrent());
    ASSERT_NE(jetzt, nullptr);
    EXPECT_EQ(jetzt->GetCornerCount(), 50);
}

TEST_F(HelplineParaBarTest, TheParallelShiftIsLimitedAndKeptInTheProfile) {
    auto* linie = new CHelplineBaustein();
    CSFloatVectArray punkte;
    for (CFloatVect p : {CFloatVect(0, 0), CFloatVect(300, 0), CFloatVect(300, 200)}) {
        punkte.Add(CSFloatVect(p, 1));
    }
    linie->SetPolyline(punkte);
    if (m_view->GetInsertMode()) {
        Befehl(32827);
    }
    Waehle(linie);
    CHelplineParaBar* bar = Bar();
    ASSERT_TRUE(Editor().CanDuplicateOffset());
    ASSERT_NE(bar->GetAbschnitte() & CHelplineParaBar::kAbschnittDuplizieren, 0);
    CParaEditBox* box = bar->GetEditBox(33145);
    ASSERT_TRUE(box->IsWindowVisible());
    Tippe(box, "120");
    // The shift is limited to 99.9 mm, and the box shows the limited value rather than the typed
    // 120.
    EXPECT_EQ(Text(box), "99.9");
    const INT_PTR linien = m_doc->GetZeichenlinien().GetCount();
    KlickeKnopf(*bar, 33144);
    // The profile stores the shift in tenths of a millimetre, so 99.9 becomes 999. The 0 passed as
    // default would show up if nothing had been written.
    EXPECT_EQ(int(GetProfileInt("Helplines", "StretchVerschiebung", 0)), 999);
    EXPECT_EQ(m_doc->GetZeichenlinien().GetCount(), linien + 1);
    // 0.05 mm duplicates nothing.
    box->SetWindowText("0.0");
    KlickeKnopf(*bar, 33144);
    // The count is still compared with the one taken before the first click, so the second click
    // must not have added a line.
    EXPECT_EQ(m_doc->GetZeichenlinien().GetCount(), linien + 1);
}

TEST_F(HelplineParaBarTest, ACentreOutsideTheDesignAreaIsPulledOntoItsBorder) {
    auto* kreis = new CHelplineBaustein();
    kreis->SetCircle(300, 200, 150);
    Waehle(kreis);
    CRect design;
    m_view->GetDesignRect(&design);
    CParaEditBox* x = Bar()->GetEditBox(33016);
    ASSERT_TRUE(x->IsWindowVisible());
    Tippe(x, "9000");
    // The right edge is in tenths of a millimetre and the box in millimetres, hence the factor
    // 0.1.
    EXPECT_NEAR(ParaEditAtof(Text(x)), design.right * 0.1, 0.051);
    auto* jetzt = dynamic_cast<CHelplineBaustein*>(Editor().GetCurrent());
    ASSERT_NE(jetzt, nullptr);
    CFloatVect mitte;
    jetzt->GetCenter(mitte);
    EXPECT_NEAR(mitte.x, design.right, 1.0);
    // Only x was typed, so y should stay at 200 unless the design area does not reach that far.
    // std::clamp needs its lower bound first, so top has to be the smaller value of the rectangle.
    EXPECT_NEAR(mitte.y, std::clamp(200.0, double(design.top), double(design.bottom)), 1.0);
}

TEST_F(HelplineParaBarTest, ClosingACurveClearsTheCircleBitOfTheInputWord) {
    // The word starts with the circle bit set, so that its clearing can be seen. Command 33010
    // works as a switch: the first call sets the closed bit and drops the circle, the second takes
    // the closed bit away again.
    Editor().SetKind(WORD(CHelplineParaBar::kWortGerade | CHelplineParaBar::kWortKreis));
    Befehl(33010);
    EXPECT_NE(Editor().GetKind() & CHelplineParaBar::kWortGeschlossen, 0);
    EXPECT_EQ(Editor().GetKind() & CHelplineParaBar::kWortKreis, 0);
    Befehl(33010);
    EXPECT_EQ(Editor().GetKind() & CHelplineParaBar::kWortGeschlossen, 0);
}

}  // namespace
}  // namespace progtest
