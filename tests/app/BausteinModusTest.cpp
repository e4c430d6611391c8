// Block editing in the running program: a design opened in its window, the
// mode palette's "Bausteinmodus" button pressed, a block clicked and dragged
// with mouse messages to the design view, stepped to with the arrow keys
// and deleted with Entf; "Rückgängig" (32779) puts each change back. A
// right click shows the mode's palettes at the cursor.

#include <QCoreApplication>

#include <cmath>
#include <vector>

#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "app/ProgrammResourcen.h"
#include "document/EditDoc.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/gummiband/Gummiband.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/Accelerator.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/bars/ToolBar.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineEditor.h"

namespace progtest {
namespace {

constexpr UINT kCmdRueckgaengig = 32779;

class BausteinModusTest : public ProgrammUmgebung {
protected:
    // The program started with the sample design open in its window.
    void StarteMitMuster(CMainFrame*& frame, CEdit_View*& view) {
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\n");
        frame = Starte();
        ASSERT_NE(frame, nullptr);
        const std::string pfad = Pfad("Probe.NC");
        SchreibeMuster(pfad);
        view = OeffneImFenster(*m_app, frame, pfad);
        ASSERT_NE(view, nullptr);
    }
    // A click on the mode palette's button of the command, as the user
    // clicks it once the palette took the buttons' states.
    static void KlickeModusKnopf(CMainFrame* frame, UINT befehl) {
        CDockToolBar& modus = frame->GetPalette(kPaletteModus2);
        const int knopf = modus.CommandToIndex(befehl);
        ASSERT_GE(knopf, 0);
        frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        modus.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        CRect rechteck;
        modus.GetItemRect(knopf, &rechteck);
        const CPoint mitte = rechteck.CenterPoint();
        modus.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(mitte.x, mitte.y));
        modus.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(mitte.x, mitte.y));
    }
    static CBaustein* BausteinBei(CEdit_Doc* doc, CFloatVect origin) {
        CBausteinList& liste = doc->GetBausteine();
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            CBaustein* block = liste.GetNextBaustein(pos);
            if (block->GetOrigin() == origin) {
                return block;
            }
        }
        return nullptr;
    }
    static CBaustein* Markiert(CEdit_View* view) {
        CBausteinList* m = view->GetMarkierteBausteine();
        return m->GetCount() == 1 ? m->GetBaustein(m->GetHeadPosition()) : nullptr;
    }
};

TEST_F(BausteinModusTest, TheMousePicksAndDragsABlockInBlockModeAndUndoPutsItBack) {
    CMainFrame* frame = nullptr;
    CEdit_View* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StarteMitMuster(frame, view));
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    ASSERT_NE(doc, nullptr);

    // The mode palette's button switches the view to block editing.
    ASSERT_NO_FATAL_FAILURE(KlickeModusKnopf(frame, kWerkzeugBaustein));
    ASSERT_TRUE(view->IsBausteinModus(false));

    CBaustein* mittlerer = BausteinBei(doc, CFloatVect(0, 0));
    ASSERT_NE(mittlerer, nullptr);
    // Press on the block, drag it 80 units right and 40 down, release.
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ProbeLParam(view, CFloatVect(150, 30)));
    EXPECT_EQ(Markiert(view), mittlerer) << "the press selects the block under it";
    // The status line tells the marked block's size (30 x 6 mm) and stitches.
    const std::string status(frame->GetStatusBar().GetPaneText(0));
    EXPECT_NE(status.find("Gr\xF6\xDF" "e 30.0 x 6.0 mm"), std::string::npos) << status;
    EXPECT_NE(status.find("Stiche"), std::string::npos) << status;
    view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, ProbeLParam(view, CFloatVect(190, 10)));
    view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, ProbeLParam(view, CFloatVect(230, -10)));
    view->SendMessage(WM_LBUTTONUP, 0, ProbeLParam(view, CFloatVect(230, -10)));
    QCoreApplication::processEvents();
    const CFloatVect verschoben = mittlerer->GetOrigin();
    EXPECT_NEAR(verschoben.x, 80, 3);
    EXPECT_NEAR(verschoben.y, -40, 3);
    EXPECT_TRUE(doc->IsModified());

    frame->SendMessage(WM_COMMAND, kCmdRueckgaengig, 0);
    // Back by the way it went (the press point lay in a pixel's middle).
    EXPECT_NEAR(mittlerer->GetOrigin().x, 0, 1e-3) << "undo puts it back";
    EXPECT_NEAR(mittlerer->GetOrigin().y, 0, 1e-3) << "undo puts it back";

    // The arrow key walks to the next block, Entf deletes it, undo restores it.
    view->SendMessage(WM_KEYDOWN, VK_RIGHT, 1);
    CBaustein* naechster = Markiert(view);
    ASSERT_NE(naechster, nullptr);
    EXPECT_NE(naechster, mittlerer);
    const int id = naechster->GetId();
    view->SendMessage(WM_KEYDOWN, VK_DELETE, 1);
    EXPECT_EQ(doc->GetBausteine().GetCount(), 2);
    frame->SendMessage(WM_COMMAND, kCmdRueckgaengig, 0);
    EXPECT_EQ(doc->GetBausteine().GetCount(), 3);
    EXPECT_NE(view->FindBaustein(id), nullptr) << "the block is back with its id";

    // A right click asks the frame for the mode's palettes at the cursor.
    const CFloatVect rechts(100, 20);
    view->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, ProbeLParam(view, rechts));
    view->SendMessage(WM_RBUTTONUP, 0, ProbeLParam(view, rechts));
    POINT bildschirm = ProbePixel(view, rechts);
    view->ClientToScreen(&bildschirm);
    EXPECT_EQ(frame->GetPopupPoint(), CPoint(bildschirm.x, bildschirm.y));
    doc->SetModifiedFlag(FALSE);
    Beende();
}

// The mode palette's "Zeichnungsmodus" button: a drawing line's point
// pressed and dragged moves it, Backspace deletes it, undo brings both back.
TEST_F(BausteinModusTest, TheMouseMovesADrawingLinesPointInDrawingMode) {
    CMainFrame* frame = nullptr;
    CEdit_View* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StarteMitMuster(frame, view));
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    ASSERT_NE(doc, nullptr);
    CSFloatVectArray punkte;
    for (const CFloatVect& p : {CFloatVect(-200, 0), CFloatVect(-100, 0), CFloatVect(-100, -100)}) {
        punkte.Add(CSFloatVect(p, kArtGerade));
    }
    auto* linie = new CHelplineBaustein();
    linie->SetPolyline(punkte);
    doc->GetZeichenlinien().AddTail(linie);
    const int id = linie->GetId();

    ASSERT_NO_FATAL_FAILURE(KlickeModusKnopf(frame, kWerkzeugZeichnung));
    ASSERT_TRUE(view->IsZeichnungsModus(false));
    // Drawing mode starts with new-line input; "Einfügen" switches to
    // editing the lines there.
    ASSERT_TRUE(view->GetHelplineEditor().IsInsertMode());
    frame->SendMessage(WM_COMMAND, 32827, 0);
    ASSERT_FALSE(view->GetHelplineEditor().IsInsertMode());

    const CFloatVect ecke(-100, 0);
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ProbeLParam(view, ecke));
    view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, ProbeLParam(view, ecke + CFloatVect(20, 20)));
    view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, ProbeLParam(view, ecke + CFloatVect(40, 30)));
    view->SendMessage(WM_LBUTTONUP, 0, ProbeLParam(view, ecke + CFloatVect(40, 30)));
    CHelplineBaustein* bewegt = AlsHelpline(view->FindInZeichnung(id));
    ASSERT_NE(bewegt, nullptr);
    CSFloatVect p;
    ASSERT_TRUE(bewegt->GetPoint(p, 1));
    EXPECT_NEAR(p.x, -60, 3);
    EXPECT_NEAR(p.y, 30, 3);
    view->SendMessage(WM_CHAR, 8, 1);
    CHelplineBaustein* ohne = AlsHelpline(view->FindInZeichnung(id));
    ASSERT_NE(ohne, nullptr);
    EXPECT_EQ(ohne->GetPointCount(), 2) << "Backspace deletes the picked point like Entf";
    frame->SendMessage(WM_COMMAND, kCmdRueckgaengig, 0);
    frame->SendMessage(WM_COMMAND, kCmdRueckgaengig, 0);
    CHelplineBaustein* zurueck = AlsHelpline(view->FindInZeichnung(id));
    ASSERT_NE(zurueck, nullptr);
    ASSERT_TRUE(zurueck->GetPoint(p, 1));
    EXPECT_NEAR(p.x, -100, 1e-3);
    EXPECT_NEAR(p.y, 0, 1e-3);
    doc->SetModifiedFlag(FALSE);
    Beende();
}

// "Anzeigen > Längenmessung" (Ctrl+L) lays the measuring over the mode: the
// band's free end follows the mouse, Esc ends it.
TEST_F(BausteinModusTest, LengthMeasuringIsOnTheViewMenuAndCtrlLAndEscEndsIt) {
    CMainFrame* frame = nullptr;
    CEdit_View* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StarteMitMuster(frame, view));
    HMENU menu = ::LoadMenu(nullptr, MAKEINTRESOURCE(IDR_MUSTER));
    ASSERT_NE(menu, nullptr);
    char text[128] = {};
    EXPECT_GT(::GetMenuString(menu, kWerkzeugLaengenmessung, text, sizeof text, MF_BYCOMMAND), 0);
    EXPECT_STREQ(text, "L\xE4ngenmessung\tStrg+L");
    ::DestroyMenu(menu);
    const std::vector<ACCEL> tasten = Tastenliste(IDR_MUSTER);
    ASSERT_FALSE(tasten.empty());
    bool strgL = false;
    for (const ACCEL& t : tasten) {
        strgL = strgL || (t.key == 'L' && (t.fVirt & FCONTROL) != 0 && t.cmd == kWerkzeugLaengenmessung);
    }
    EXPECT_TRUE(strgL);

    frame->SendMessage(WM_COMMAND, kWerkzeugLaengenmessung, 0);
    ASSERT_EQ(view->GetBearbeitungsart(), kArtLaengenmessung);
    CFloatVect start;
    ASSERT_TRUE(view->GetGummiband()->GetPoint(&start, 1));
    const CFloatVect ziel = start + CFloatVect(60, 80);
    view->SendMessage(WM_MOUSEMOVE, 0, ProbeLParam(view, ziel));
    CFloatVect strecke;
    EXPECT_TRUE(view->GetLaengenmessung(&strecke));
    EXPECT_NEAR(std::hypot(double(strecke.x), double(strecke.y)), 100.0, 3.0);
    frame->SendMessage(WM_COMMAND, 3, 0);
    EXPECT_EQ(view->GetBearbeitungsart(), kArtKeine);
    Beende();
}

}  // namespace
}  // namespace progtest
