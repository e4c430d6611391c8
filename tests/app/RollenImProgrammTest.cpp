// Scrolling a design of many stitch blocks in the program's own design
// window with the wheel: after every step the window shows what a full pass
// of the same place shows, though a step draws only the strips the
// off-screen bitmap did not hold.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include "../support/ZickzackBlock.h"
#include "NichtSpeichernHook.h"
#include "ProgrammUmgebung.h"
#include "document/EditDoc.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/MDIWnd.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

constexpr UINT kCmdNeuesMuster = 32768;

class RollenImProgrammTest : public ProgrammUmgebung {
protected:
    void TearDown() override {
        NichtSpeichernHook nein;
        ui::SetModalHook(&nein);
        Beende();
        ui::SetModalHook(nullptr);
        ProgrammUmgebung::TearDown();
    }
};

TEST_F(RollenImProgrammTest, UnderXTheWheelScrollsTheDesignAsAFullPassDrawsIt) {
    SchreibeProfil(
        "[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\n"
        "[Virtual Screen]\nBitmapWidth=10\nBitmapHeight=10\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    frame->SendMessage(WM_COMMAND, kCmdNeuesMuster, 0);
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    kind->ShowWindow(SW_SHOWMAXIMIZED);
    frame->RecalcLayout();
    QCoreApplication::processEvents();
    auto* view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    ASSERT_NE(doc, nullptr);
    for (int i = 0; i < 60; ++i) {
        CDatenBaustein* block = ZickzackBlock(i, 10);
        doc->GetBausteine().AddTail(block);
        doc->GetStichfolgeListe().AddTail(block);
    }
    doc->UpdateAllViews(nullptr, kHinweisAusdehnung, nullptr);
    view->ZoomIn(nullptr);
    view->ZoomIn(nullptr);
    view->UpdateWindow();
    QCoreApplication::processEvents();

    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/rollen";
    QDir().mkpath(ordner);
    int umzuege = 0;
    CRect client;
    view->GetClientRect(&client);
    for (int schritt = 0; schritt < 12; ++schritt) {
        const CRect alt = view->GetImageRect();
        const CPoint vorher = view->GetDeviceScrollPosition();
        // Shift turns the wheel sideways; the plain wheel belongs to the
        // block tool, which steps through the blocks with it.
        const short richtung = schritt < 6 ? -WHEEL_DELTA : WHEEL_DELTA;
        CPoint mitte(client.Width() / 2, client.Height() / 2);
        view->ClientToScreen(&mitte);
        view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, WORD(richtung)),
                          MAKELPARAM(mitte.x, mitte.y));
        view->UpdateWindow();
        QCoreApplication::processEvents();
        ASSERT_NE(view->GetDeviceScrollPosition(), vorher) << "step " << schritt;
        umzuege += view->GetImageRect() != alt ? 1 : 0;
        const QImage gerollt = view->GetWidget()->grab().toImage();
        view->InvalidateDIB(nullptr);
        view->UpdateWindow();
        QCoreApplication::processEvents();
        const QImage voll = view->GetWidget()->grab().toImage();
        ASSERT_EQ(gerollt, voll) << "step " << schritt;
        if (schritt == 5) {
            EXPECT_TRUE(gerollt.save(ordner + "/design_scrolled.png"));
        }
    }
    EXPECT_GE(umzuege, 2);
}

}  // namespace
}  // namespace progtest
