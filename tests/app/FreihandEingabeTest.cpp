// Freehand punching through the program: in a new design's reference-point
// mode with running-line input, "F" switches freehand input on, and a drag
// across the design window adds the thinned stroke to the running line as
// one undoable step.

#include <cmath>
#include <functional>

#include <QTest>

#include "NichtSpeichernHook.h"
#include "ProgrammUmgebung.h"
#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/FreihandEinstellungen.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/running/RunningObject.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/MDIWnd.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

// Plays mouse and keyboard by sending window messages to a running program and judges the outcome
// by one number, the point count of the design's running line. The count is taken after two plain
// clicks, again after the freehand drag and once more after undo. Comparing the three shows
// whether the stroke arrived, whether it was thinned and whether it went away as a whole.
LPARAM FreihandPunkt(CPoint p) {
    return MAKELPARAM(p.x, p.y);
}

// The points of the design's only running line.
int FreihandLinienPunkte(CEdit_Doc* doc) {
    // The result is -1 when the design does not hold exactly one block or the block has no running
    // line, so a missing line cannot pass for a short one.
    if (doc->GetStichfolgeListe().GetCount() != 1) {
        return -1;
    }
    auto* block = dynamic_cast<CDatenBaustein*>(doc->GetStichfolgeListe().GetHead());
    for (POSITION pos = block == nullptr ? nullptr : block->GetDataList()->GetHeadPosition();
         pos != nullptr;) {
        if (auto* linie = dynamic_cast<CRunningObject*>(block->GetDataList()->GetNext(pos))) {
            // Curve 0 has one entry fewer than the line has points: after the two clicks of the
            // test it holds one entry and the result is 2.
            return 1 + linie->GetKurve(0)->GetSize();
        }
    }
    return -1;
}

class FreihandEingabeTest : public ProgrammUmgebung {
protected:
    void TearDown() override {
        g_nAktion = kAktionKeine;
        NichtSpeichernHook nein;
        // The hook has to be set before Beende and taken out before nein goes out of scope, or the
        // global hook would point to a dead object.
        ui::SetModalHook(&nein);
        Beende();
        ui::SetModalHook(nullptr);
        ResetFreihandEinstellungen();
        ProgrammUmgebung::TearDown();
    }
    CMainFrame* frame = nullptr;
};

TEST_F(FreihandEingabeTest, ADragWithFreehandOnAddsTheThinnedStrokeToTheRunningLine) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\n");
    frame = Starte();
    ASSERT_NE(frame, nullptr);
    frame->SendMessage(WM_COMMAND, 32768, 0);
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    kind->ShowWindow(SW_SHOWMAXIMIZED);
    frame->RecalcLayout();
    // The view follows the mouse only while the main window is active.
    frame->SetActiveWindow();
    QCoreApplication::processEvents();
    auto* view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    frame->SendMessage(WM_COMMAND, 32837, 0);
    view->SendMessage(WM_CHAR, 'r', 0);
    ASSERT_EQ(view->GetEingabeKontext()->GetEingabeArtFeld(), kEingabeLinie);
    for (CPoint p : {CPoint(100, 100), CPoint(150, 110)}) {
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, FreihandPunkt(p));
        view->SendMessage(WM_LBUTTONUP, 0, FreihandPunkt(p));
    }
    const int vorher = FreihandLinienPunkte(doc);
    ASSERT_EQ(vorher, 2);

    view->SendMessage(WM_CHAR, 'f', 0);
    ASSERT_TRUE(view->IsFreihand()) << "F: freehand input";
    SetFreihandMindestdauer(20);
    const CPoint start(200, 120);
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, FreihandPunkt(start));
    for (int i = 1; i <= 60; ++i) {
        // The x values run from 205 to 500. The last move has y = 120 + int(40 * sin 9.0) = 136,
        // the same point at which the button is released.
        const CPoint p(200 + i * 5, 120 + int(40 * std::sin(i * 0.15)));
        view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, FreihandPunkt(p));
    }
    // Sending the moves takes hardly any time, so the wait makes the drag outlast the minimum
    // duration of 20 set above.
    QTest::qWait(40);
    const CPoint ende(500, 120 + int(40 * std::sin(9.0)));
    view->SendMessage(WM_LBUTTONUP, 0, FreihandPunkt(ende));
    const int nachher = FreihandLinienPunkte(doc);
    // With 2 points before the stroke, 5 to 41 points pass; a line that kept all sixty moves would
    // have more.
    EXPECT_GE(nachher, vorher + 3) << "the stroke came in as a line";
    EXPECT_LT(nachher, vorher + 40) << "thinned";

    frame->SendMessage(WM_COMMAND, 32779, 0);
    EXPECT_EQ(FreihandLinienPunkte(doc), vorher) << "the stroke is one undoable step";
    view->SetFreihand(FALSE);
}

}  // namespace
}  // namespace progtest
