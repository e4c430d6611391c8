// The drawing-line tool over a real design view in drawing mode: the 15
// degree snap keeps the length, line input makes a line and adds points,
// a press on a point and a drag move it (one step, undone whole), a
// marquee beside every line selects the points inside it, Backspace
// deletes like Entf and the clipboard takes the selected lines.

#include "EditViewUmgebung.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <cmath>

#include "model/WerkzeugZustand.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "platform/ui/Messages.h"
#include "views/hilfslinie/HelplineEditor.h"
#include "views/hilfslinie/ZeichenlinienZustand.h"
#include "views/tools/BSModusZeichnung.h"

namespace views_test {
namespace {

// Degrees to radians. Polar multiplies by it and Winkel divides by it, so an angle put through
// both comes back in degrees.
constexpr double kGradZeichnungTest = 3.14159265358979323846 / 180.0;

// The trigonometry runs in double and only the result is narrowed to float, so the checks on it
// need a tolerance of about 1e-3 at a length of 250.
CFloatVect Polar(double grad, double laenge) {
    return CFloatVect(float(laenge * std::cos(grad * kGradZeichnungTest)),
                      float(laenge * std::sin(grad * kGradZeichnungTest)));
}

// atan2 gives -180 to 180 degrees; negative results move up a full turn, so -15 is reported as
// 345. Rounding noise just below zero stays as it is, otherwise a segment snapped to 0 would read
// as nearly 360 and miss its expected value.
double Winkel(const CFloatVect& v) {
    const double w = std::atan2(double(v.y), double(v.x)) / kGradZeichnungTest;
    return w < -1e-6 ? w + 360.0 : w;
}

struct FangFall {
    double grad;
    double erwartet;
};

TEST(ZeichnungFangTest, TheSegmentSnapsToFifteenDegreesAndKeepsItsLength) {
    // The nearest multiple of 15 is expected, with halves going up: 52 / 15 is 3.47 and gives 45,
    // 52.5 / 15 is 3.5 and gives 60. -8 goes to -15, which Winkel reports as 345.
    const FangFall faelle[] = {{52, 45}, {52.5, 60}, {-8, 345}, {7.4, 0}, {7.5, 15}, {180, 180}};
    // The reference point is off the origin, so a snap that measured angle or length from the
    // origin would fail here.
    const CFloatVect referenz(100, -40);
    for (const FangFall& fall : faelle) {
        const CFloatVect punkt = referenz + Polar(fall.grad, 250);
        const CFloatVect ergebnis = BSModusZeichnung::SnappeAuf15Grad(referenz, punkt);
        const CFloatVect d = ergebnis - referenz;
        EXPECT_NEAR(Winkel(d), fall.erwartet, 1e-3) << fall.grad;
        EXPECT_NEAR(std::hypot(double(d.x), double(d.y)), 250.0, 1e-3) << fall.grad;
    }
}

// Gives each test a document with one line of three points and a view whose current tool is the
// drawing-line tool. The tests call the tool's handlers directly with design coordinates instead
// of sending mouse messages.
class ZeichnungWerkzeugTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        // The program's tools, as the registry installs them at start.
        SetMausWerkzeugLookup([](int id) -> CMausWerkzeug* { return BSModus::GetTool(id); });
        // Tool and drawing-line state live outside the fixture, so they are reset here and again
        // in TearDown to keep one test from reaching into the next.
        ResetWerkzeugZustand();
        ResetZeichenlinienZustand();
        // The document is a member of the fixture and must not delete itself when its last view
        // closes.
        doc.m_bAutoDelete = FALSE;
        ASSERT_TRUE(doc.OnNewDocument());
        // Added after OnNewDocument, which starts a document with empty contents. The tests rely
        // on the indices: 0 is the free start, 1 the corner at (200, 0), 2 the end at (200, 100).
        linie = Polylinie(doc, {{0, 0}, {200, 0}, {200, 100}});
        view = new UhrEditView();
        ASSERT_TRUE(view->Erzeuge(rahmen, &doc));
        // Existing lines are edited: the insert switch off, which the
        // drawing-line editor takes when the mode begins.
        view->SetInsertMode(FALSE);
        view->SwitchEditMode(kWerkzeugZeichnung, kEbeneZeichnung);
        ASSERT_TRUE(view->IsZeichnungsModus(false));
        ASSERT_FALSE(view->GetHelplineEditor().IsInsertMode());
        // Proves that werkzeug() and the view mean the same object, so calling its handlers acts
        // on the tool the view really uses.
        ASSERT_EQ(view->GetCurrentTool(), &werkzeug());
    }
    void TearDown() override {
        ::ReleaseCapture();
        SetMausWerkzeugLookup(nullptr);
        ResetWerkzeugZustand();
        ResetZeichenlinienZustand();
        // The editor and the history let go of the lines before the document deletes them; in the
        // other order they could still refer to deleted blocks.
        view->GetHelplineEditor().Clear();
        doc.GetUndoManager().Clear();
        doc.GetZeichenlinien().DeleteAll();
        AnsichtUmgebung::TearDown();
    }
    static BSModusZeichnung& werkzeug() {
        // The cast is unchecked and holds only while the lookup installed in SetUp is active and
        // gives a BSModusZeichnung for this id.
        return *static_cast<BSModusZeichnung*>(BSModus::GetTool(kWerkzeugZeichnung));
    }
    // Presses at a, moves through each point of wege and releases at the last one. With an empty
    // list the release falls on a, which makes a plain click. The flags carry the modifier keys;
    // the release leaves out MK_LBUTTON because the button is already up by then.
    void Ziehe(CFloatVect a, std::initializer_list<CFloatVect> wege, UINT flags = 0) {
        view->SetCapture();
        werkzeug().OnLButtonDown(view, MK_LBUTTON | flags, &a);
        CFloatVect letzter = a;
        for (const CFloatVect& p : wege) {
            werkzeug().OnMouseMove(view, MK_LBUTTON | flags, &p);
            letzter = p;
        }
        werkzeug().OnLButtonUp(view, flags, &letzter);
        ::ReleaseCapture();
    }
    // Feeds the keyboard state through a real key event, since MK_CONTROL in the mouse flags does
    // not reach code that asks the keyboard. Each press needs its release, or Ctrl stays down for
    // the steps that follow.
    void Strg(bool gedrueckt) {
        QKeyEvent ev(gedrueckt ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Control,
                     gedrueckt ? Qt::ControlModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(view->GetWidget(), &ev);
    }
    CFloatVect Punkt(CHelplineBaustein* l, int i) {
        CSFloatVect p;
        EXPECT_TRUE(l->GetPoint(p, i));
        return CFloatVect(p.x, p.y);
    }

    CEdit_Doc doc;
    UhrEditView* view = nullptr;
    CHelplineBaustein* linie = nullptr;
};

TEST_F(ZeichnungWerkzeugTest, LineInputMakesALineAndAddsItsPoints) {
    CHelplineEditor& editor = view->GetHelplineEditor();
    editor.SetInsertMode(true);
    const INT_PTR vorher = doc.GetZeichenlinien().GetCount();
    Ziehe(CFloatVect(-300, -300), {});
    ASSERT_EQ(doc.GetZeichenlinien().GetCount(), vorher + 1);
    CHelplineBaustein* neu = editor.GetCurrent();
    ASSERT_NE(neu, nullptr);
    // The second click lies at the same height as the first, so the new segment is at 0 degrees
    // and the 15 degree snap could not change it.
    Ziehe(CFloatVect(-100, -300), {});
    EXPECT_EQ(neu->GetPointCount(), 2);
    EXPECT_EQ(Punkt(neu, 1), CFloatVect(-100, -300));
}

TEST_F(ZeichnungWerkzeugTest, APointDraggedMovesInOneStepThatUndoTakesBack) {
    const CFloatVect ecke = Punkt(linie, 1);
    // Both offsets count from the press point, not from the previous move: the corner ends at
    // (230, 20) and not at the sum (240, 25).
    Ziehe(ecke, {ecke + CFloatVect(10, 5), ecke + CFloatVect(30, 20)});
    EXPECT_EQ(g_nAktion, kZeichenAusgewaehlt);
    CHelplineBaustein* bewegt = view->GetHelplineEditor().GetCurrent();
    ASSERT_NE(bewegt, nullptr);
    EXPECT_EQ(Punkt(bewegt, 1), CFloatVect(230, 20));
    EXPECT_EQ(Punkt(bewegt, 0), CFloatVect(0, 0)) << "only the picked point moves";
    ASSERT_TRUE(view->Undo());
    // The line is read from the document again instead of through linie, because undo may have put
    // another object in its place.
    CHelplineBaustein* zurueck = AlsHelpline(doc.GetZeichenlinien().GetBaustein(
        doc.GetZeichenlinien().GetHeadPosition()));
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(Punkt(zurueck, 1), CFloatVect(200, 0));
}

// With Shift held a drag step is taken at most once per 500 ms.
TEST_F(ZeichnungWerkzeugTest, WithShiftMovesCloserThan500MsApartGiveOneStep) {
    const CFloatVect ecke = Punkt(linie, 1);
    view->SetCapture();
    werkzeug().OnLButtonDown(view, MK_LBUTTON | MK_SHIFT, &ecke);
    // Sets the view's clock before the move, so the test decides how much time passes and does not
    // have to wait.
    auto bewege = [&](CFloatVect p, DWORD uhr) {
        view->uhr = uhr;
        werkzeug().OnMouseMove(view, MK_LBUTTON | MK_SHIFT, &p);
        return Punkt(view->GetHelplineEditor().GetCurrent(), 1);
    };
    EXPECT_EQ(bewege(ecke + CFloatVect(10, 0), 10000), ecke + CFloatVect(10, 0));
    // Within the 500 ms the move is dropped and the point stays at the first step's place.
    EXPECT_EQ(bewege(ecke + CFloatVect(20, 0), 10200), ecke + CFloatVect(10, 0))
        << "200 ms later: no step";
    // The wait counts from the last step taken, at 10000. If the dropped move at 10200 had
    // restarted it, only 400 ms would have passed and the point would not move.
    EXPECT_EQ(bewege(ecke + CFloatVect(30, 0), 10600), ecke + CFloatVect(30, 0))
        << "600 ms after the first: the second step";
    // Released where the last step put the point, so the release itself asks for no further
    // movement.
    const CFloatVect ende = ecke + CFloatVect(30, 0);
    werkzeug().OnLButtonUp(view, MK_SHIFT, &ende);
    ::ReleaseCapture();
}

TEST_F(ZeichnungWerkzeugTest, ACtrlMarqueeBesideEveryLineSelectsThePointsInside) {
    // A click on the line's first point selects the line; the editor reads
    // Ctrl from the keyboard: then the marquee picks its points.
    Ziehe(CFloatVect(0, 0), {});
    ASSERT_EQ(view->GetHelplineEditor().GetCurrent(), linie);
    Strg(true);
    view->SetCapture();
    // The box spans x 150 to 260 and y -50 to 150: points 1 and 2 at x 200 are inside, point 0 at
    // the origin is not. The press is 50 away from the nearest segment, so it starts a marquee and
    // picks no line.
    const CFloatVect a(150, -50);
    const CFloatVect b(260, 150);
    werkzeug().OnLButtonDown(view, MK_LBUTTON | MK_CONTROL, &a);
    EXPECT_EQ(g_nAktion, kZeichenGummiband);
    werkzeug().OnMouseMove(view, MK_LBUTTON | MK_CONTROL, &b);
    werkzeug().OnLButtonUp(view, MK_CONTROL, &b);
    ::ReleaseCapture();
    Strg(false);
    EXPECT_EQ(g_nAktion, kZeichenAusgewaehlt);
    EXPECT_TRUE(werkzeug().CanCopy(view));
    EXPECT_TRUE(linie->IsPointSelected(1));
    EXPECT_TRUE(linie->IsPointSelected(2));
    EXPECT_FALSE(linie->IsPointSelected(0));
}

TEST_F(ZeichnungWerkzeugTest, BackspaceDeletesLikeEntfAndTheClipboardTakesLines) {
    // The whole line picked by a marquee around it.
    view->SetCapture();
    // Leaves 20 units around all three points of the line.
    const CFloatVect a(-20, -20);
    const CFloatVect b(220, 120);
    werkzeug().OnLButtonDown(view, MK_LBUTTON, &a);
    werkzeug().OnMouseMove(view, MK_LBUTTON, &b);
    werkzeug().OnLButtonUp(view, 0, &b);
    ::ReleaseCapture();
    ASSERT_TRUE(werkzeug().CanCopy(view));
    werkzeug().Copy(view);
    EXPECT_EQ(GetZeichnungsAblage().GetCount(), 1);
    EXPECT_TRUE(werkzeug().CanPaste(view));
    ASSERT_TRUE(werkzeug().CanDelete(view));
    // 8 is the character code of Backspace.
    EXPECT_TRUE(werkzeug().OnChar(view, 8));
    EXPECT_NE(doc.GetUndoManager().GetCount(), 0) << "the delete is a command";
    ASSERT_TRUE(view->Undo());
    // After the undo the deleted line is back in the document's list.
    EXPECT_EQ(doc.GetZeichenlinien().GetCount(), 1);
}

}  // namespace
}  // namespace views_test
