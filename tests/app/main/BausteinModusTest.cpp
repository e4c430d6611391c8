// Block editing in the running program: a design opened in its window, the
// mode palette's "Bausteinmodus" button pressed, a block clicked and dragged
// with mouse messages to the design view, stepped to with the arrow keys
// and deleted with Entf; "Rückgängig" (32779) puts each change back.

#include <QCoreApplication>

#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "document/EditDoc.h"
#include "document/ansicht/edit/EditView.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/ui/Input.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/bars/ToolBar.h"

namespace progtest {
namespace {

constexpr UINT kCmdRueckgaengig = 32779;

class BausteinModusTest : public ProgrammUmgebung {
protected:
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
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const std::string pfad = Pfad("Probe.NC");
    SchreibeMuster(pfad);
    CEdit_View* view = OeffneImFenster(*m_app, frame, pfad);
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    ASSERT_NE(doc, nullptr);

    // The mode palette's button switches the view to block editing.
    CDockToolBar& modus = frame->GetPalette(kPaletteModus2);
    const int knopf = modus.CommandToIndex(kWerkzeugBaustein);
    ASSERT_GE(knopf, 0);
    frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    modus.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    CRect rechteck;
    modus.GetItemRect(knopf, &rechteck);
    const CPoint mitte = rechteck.CenterPoint();
    modus.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(mitte.x, mitte.y));
    modus.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(mitte.x, mitte.y));
    ASSERT_TRUE(view->IsBausteinModus(false));

    CBaustein* mittlerer = BausteinBei(doc, CFloatVect(0, 0));
    ASSERT_NE(mittlerer, nullptr);
    // Press on the block, drag it 80 units right and 40 down, release.
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ProbeLParam(view, CFloatVect(150, 30)));
    EXPECT_EQ(Markiert(view), mittlerer) << "the press selects the block under it";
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
    doc->SetModifiedFlag(FALSE);
    Beende();
}

}  // namespace
}  // namespace progtest
