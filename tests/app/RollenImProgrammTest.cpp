// Scrolling a design of many stitch blocks in the program's own design
// window with the wheel: after every step the window shows what a full pass
// of the same place shows, though a step draws only the strips the
// off-screen bitmap did not hold.

#include <functional>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include "../support/ZickzackBlock.h"
#include "NichtSpeichernHook.h"
#include "ProgrammUmgebung.h"
#include "document/EditDoc.h"
#include "model/ObjektTyp.h"
#include "model/StichObject.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/StichdatenCodes.h"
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
    // The program with a small off-screen bitmap and a new design, maximised,
    // that holds the blocks (in stitch order too), zoomed in twice; null
    // when the program did not start or show the design view.
    CEdit_View* ZeigeMuster(int anzahl, const std::function<CDatenBaustein*(int)>& block) {
        SchreibeProfil(
            "[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\n"
            "[Virtual Screen]\nBitmapWidth=10\nBitmapHeight=10\n");
        CMainFrame* frame = Starte();
        if (frame == nullptr) {
            return nullptr;
        }
        frame->SendMessage(WM_COMMAND, kCmdNeuesMuster, 0);
        CMDIChildWnd* kind = frame->MDIGetActive();
        if (kind == nullptr) {
            return nullptr;
        }
        kind->ShowWindow(SW_SHOWMAXIMIZED);
        frame->RecalcLayout();
        QCoreApplication::processEvents();
        auto* view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
        auto* doc = view != nullptr ? dynamic_cast<CEdit_Doc*>(view->GetDocument()) : nullptr;
        if (doc == nullptr) {
            return nullptr;
        }
        for (int i = 0; i < anzahl; ++i) {
            CDatenBaustein* b = block(i);
            doc->GetBausteine().AddTail(b);
            doc->GetStichfolgeListe().AddTail(b);
        }
        doc->UpdateAllViews(nullptr, kHinweisAusdehnung, nullptr);
        view->ZoomIn(nullptr);
        view->ZoomIn(nullptr);
        view->UpdateWindow();
        QCoreApplication::processEvents();
        return view;
    }
};

TEST_F(RollenImProgrammTest, UnderXTheWheelScrollsTheDesignAsAFullPassDrawsIt) {
    CEdit_View* view = ZeigeMuster(60, [](int i) { return ZickzackBlock(i, 10); });
    ASSERT_NE(view, nullptr);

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

// The pixels of the colour in the picture outside the rectangle.
int FarbPixel(const QImage& bild, COLORREF farbe, const CRect& ausser) {
    const QRgb gesucht = qRgb(GetRValue(farbe), GetGValue(farbe), GetBValue(farbe));
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (!ausser.PtInRect(CPoint(x, y)) && bild.pixel(x, y) == gesucht) {
                ++n;
            }
        }
    }
    return n;
}

// Scrolls the design of ZeigeMuster's blocks of ZickzackBlock(i, 20), whose
// first block leaves the machine in needle 2, with the wheel until the first
// block has left the window: the blocks after it show needle 2's colour in
// the strips a step draws and in a full pass. The fifth step's picture is
// kept under the name.
void PruefeRollenInNadelZwei(CEdit_View* view, const char* name) {
    const auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    const COLORREF nadel1 = doc->GetFarbe(1);
    const COLORREF nadel2 = doc->GetFarbe(2);
    ASSERT_NE(nadel1, nadel2);
    CRect client;
    view->GetClientRect(&client);
    // The design's lower left corner a little inside the window's.
    const CPoint ecke = view->LogicalToClient(CPoint(0, 0)) + view->GetDeviceScrollPosition();
    view->ScrollToPosition(CPoint(ecke.x - 40, ecke.y - client.Height() + 40));
    view->UpdateWindow();
    QCoreApplication::processEvents();

    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/rollen";
    QDir().mkpath(ordner);
    int mitErstem = 0;
    int ohneErsten = 0;
    for (int schritt = 0; schritt < 10; ++schritt) {
        // The first block where the window shows it (a little wider).
        CRect erster(view->LogicalToClient(CPoint(0, 40)), view->LogicalToClient(CPoint(59, 0)));
        erster.NormalizeRect();
        erster.InflateRect(4, 4);
        CRect schnitt;
        const bool sichtbar = schnitt.IntersectRect(&erster, &client) != FALSE;
        const QImage bild = view->GetWidget()->grab().toImage();
        ++(sichtbar ? mitErstem : ohneErsten);
        EXPECT_EQ(FarbPixel(bild, nadel1, erster), 0) << "step " << schritt;
        EXPECT_GT(FarbPixel(bild, nadel2, erster), 1000) << "step " << schritt;
        view->InvalidateDIB(nullptr);
        view->UpdateWindow();
        QCoreApplication::processEvents();
        EXPECT_EQ(view->GetWidget()->grab().toImage(), bild)
            << "step " << schritt << ": the strips show what a full pass shows";
        if (schritt == 4) {
            EXPECT_TRUE(bild.save(ordner + "/" + name));
        }
        CPoint mitte(client.Width() / 2, client.Height() / 2);
        view->ClientToScreen(&mitte);
        const CPoint vorher = view->GetDeviceScrollPosition();
        view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, WORD(-WHEEL_DELTA)),
                          MAKELPARAM(mitte.x, mitte.y));
        view->UpdateWindow();
        QCoreApplication::processEvents();
        ASSERT_NE(view->GetDeviceScrollPosition(), vorher) << "step " << schritt;
    }
    EXPECT_GT(mitErstem, 0);
    EXPECT_GT(ohneErsten, 0);
}

// The first block's own stitches change from needle 1 to needle 2 (only its
// first stitch is sewn in needle 1), so every block after it is sewn in
// needle 2.
TEST_F(RollenImProgrammTest,
       UnderXBlocksAfterANeedleChangeKeepItsColourWhenTheFirstBlockScrollsOut) {
    CEdit_View* view = ZeigeMuster(40, [](int i) {
        CDatenBaustein* block = ZickzackBlock(i, 20);
        if (i == 0) {
            auto* stiche = static_cast<CStichObject*>(block->GetDataList()->GetHead());
            stiche->GetStiche().ElementAt(1).kind = uint16_t(StichFlag::Nadelwechsel | 2);
            stiche->UpdateExtent(0);
        }
        return block;
    });
    ASSERT_NE(view, nullptr);
    PruefeRollenInNadelZwei(view, "needle_change_scrolled.png");
}

// The first block starts with functions that switch to the laser on layer 2;
// every stitch after them, under the laser, takes layer 2's colour.
TEST_F(RollenImProgrammTest, UnderXBlocksBehindLaserFunctionsKeepTheLayerColourWhenScrolled) {
    CEdit_View* view = ZeigeMuster(40, [](int i) {
        CDatenBaustein* block = ZickzackBlock(i, 20);
        if (i == 0) {
            CDataList& objekte = *block->GetDataList();
            const CFloatVect bei = objekte.GetHead()->GetStartpunkt();
            for (const auto& [code, sub] :
                 {std::pair{kFunktionLasermodus, 1}, std::pair{kFunktionLaserebene, 2}}) {
                auto* funktion = new CSonderObject();
                funktion->SetFunktion(BYTE(code), BYTE(sub), 0);
                funktion->SetStartpunkt(bei);
                objekte.AddHead(funktion);
            }
        }
        return block;
    });
    ASSERT_NE(view, nullptr);
    PruefeRollenInNadelZwei(view, "laser_layer_scrolled.png");
}

}  // namespace
}  // namespace progtest
