// The program with a design open: the design file chosen through the open
// command (32769) is drawn in its design window; a picture of the main
// window goes to test-output/app/main.

#include <QDir>
#include <QImage>
#include <QWidget>

#include <set>

#include "ProgrammUmgebung.h"
#include "document/DesignBloecke.h"
#include "document/EditDoc.h"
#include "document/ansicht/EditView.h"
#include "platform/ui/ModalHook.h"
#include "views/frame/EditFrame.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/dialogs/Dialog.h"

namespace progtest {
namespace {

constexpr UINT kCmdOeffnen = 32769;

// A design of three blocks of short zigzag stitches.
void SchreibeMuster(const std::string& pfad) {
    CEdit_Doc doc;
    // The document lives on the stack, so it must not delete itself.
    doc.m_bAutoDelete = FALSE;
    // A failing ASSERT in this void helper returns only from the helper; the calling test goes on
    // with its next line.
    ASSERT_TRUE(doc.OnNewDocument());
    const CFloatVect orte[] = {{-300, -200}, {0, 0}, {200, -300}};
    short nummer = 0;
    for (const CFloatVect& ort : orte) {
        const std::initializer_list<CFloatVect> zickzack = {
            {20, 60}, {40, 0}, {60, 60}, {80, 0}, {100, 60}, {120, 0}, {140, 60}, {160, 0},
            {180, 60}, {200, 0}, {220, 60}, {240, 0}, {260, 60}, {280, 0}, {300, 60}};
        // The blocks are numbered 0, 1 and 2 in the order of their origins. The stitch points are
        // the same for each, so only origin and number differ.
        CDatenBaustein* block = design_test::Block(ort, zickzack, nummer++);
        doc.GetBausteine().AddTail(block);
        doc.GetStichfolgeListe().AddTail(block);
    }
    ASSERT_TRUE(doc.OnSaveDocument(pfad.c_str()));
    // Both lists hold the same three pointers. The sequence list is emptied without deleting, then
    // DeleteAll frees each block once; deleting through both would free them twice.
    doc.GetStichfolgeListe().RemoveAll();
    doc.GetBausteine().DeleteAll();
}

int AnzahlPixel(const QImage& image, QRgb farbe) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops the alpha byte, so 0xFFC0C0C0 and 0x00C0C0C0 count as the same
            // colour.
            n += (image.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF) ? 1 : 0;
        }
    }
    return n;
}

std::set<QRgb> Farben(const QImage& image) {
    std::set<QRgb> farben;
    // Every second row and column is sampled, a quarter of the pixels, which keeps the set cheap
    // to build. A colour found only in odd rows or columns is not reported.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            farben.insert(image.pixel(x, y) & 0xFFFFFF);
        }
    }
    return farben;
}

class DesignFensterTest : public ProgrammUmgebung {};

TEST_F(DesignFensterTest, ADesignChosenThroughTheOpenCommandIsDrawnInItsWindow) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const std::string pfad = Pfad("Probe.NC");
    SchreibeMuster(pfad);

    ui::ModalScript script;
    ui::ModalScript::Step waehle;
    waehle.kind = ui::ModalKind::CommonDialog;
    waehle.act = [&](HWND dialog) { ui::DialogDriver(dialog).ChooseFile(pfad.c_str()); };
    // The answer has to be queued before the command is sent, because SendMessage returns only
    // once the modal file dialog has closed.
    script.Then(waehle);
    frame->SendMessage(WM_COMMAND, kCmdOeffnen, 0);
    // Zero remaining steps shows that the dialog really appeared and was answered.
    EXPECT_EQ(script.Remaining(), 0u);
    ASSERT_EQ(m_app->GetOpenDocumentCount(), 1);

    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    auto* view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
    ASSERT_NE(view, nullptr);
    kind->ShowWindow(SW_SHOWMAXIMIZED);
    // Layout and pending events come before the grab, so that the picture has the maximized size
    // and finished painting.
    frame->RecalcLayout();
    QCoreApplication::processEvents();
    view->UpdateWindow();
    QCoreApplication::processEvents();

    const QImage ansicht = view->GetWidget()->grab().toImage();
    EXPECT_GT(AnzahlPixel(ansicht, qRgb(0xC0, 0xC0, 0xC0)), 1000);
    // Beside grey, black and white the stitches bring needle colours.
    std::set<QRgb> farben = Farben(ansicht);
    for (QRgb grund : {qRgb(0xC0, 0xC0, 0xC0), qRgb(0, 0, 0), qRgb(255, 255, 255)}) {
        // Farben stores colours without alpha while qRgb sets it to 0xFF; without the mask erase
        // would find nothing and the check below would pass on the background alone.
        farben.erase(grund & 0xFFFFFF);
    }
    EXPECT_GE(farben.size(), 1u);

    CString titel;
    frame->GetWindowText(titel);
    EXPECT_NE(std::string(titel).find("Probe"), std::string::npos) << std::string(titel);

    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    // QImage::save does not create missing folders, so the path is made first.
    QDir().mkpath(ordner);
    EXPECT_TRUE(frame->GetWidget()->window()->grab().toImage().save(ordner + "/design_open.png"));
    EXPECT_TRUE(ansicht.save(ordner + "/design_view.png"));

    // The same window with grid, guide lines, marks and its rulers.
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    ASSERT_NE(doc, nullptr);
    // The guide lines go straight into the document's lists, so the view is invalidated below
    // before the second picture is taken.
    doc->GetHorizontaleHilfslinien().push_back(50);
    doc->GetVertikaleHilfslinien().push_back(100);
    EditRaster raster;
    raster.sichtbar = TRUE;
    raster.stil = 1;
    view->SetRaster(raster);
    view->SetStartEndMarke(TRUE);
    view->InvalidateDIB(nullptr);
    view->UpdateWindow();
    QCoreApplication::processEvents();
    auto* rahmen = dynamic_cast<CEditFrame*>(kind);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_NE(rahmen->GetLineal(TRUE), nullptr);
    EXPECT_TRUE(rahmen->GetLineal(TRUE)->IsWindowVisible());
    EXPECT_TRUE(kind->GetWidget()->grab().toImage().save(ordner + "/design_window_grid.png"));
    Beende();
}

}  // namespace
}  // namespace progtest
