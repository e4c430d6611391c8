// Pictures of the main window for a person to look at
// (test-output/app/main): as started, with large buttons, with the popup
// palettes at a point and in the embedded layout. Each also checks what it
// must show.

#include <QDir>
#include <QPainter>
#include <QWidget>

#include "../QemTestPeer.h"
#include "AlphabetFixture.h"
#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "document/ansicht/edit/EditView.h"
#include "parameters/bars/FlyoutToolBar.h"
#include "parameters/bars/ProgParaBar.h"
#include "parameters/bars/alphabet/AlphEditParaBar.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/dialogs/Dialog.h"

namespace progtest {
namespace {

QString OutputFolder() {
    const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(folder);
    return folder;
}

CRect RectOf(const CWnd& wnd) {
    CRect rect;
    wnd.GetWindowRect(&rect);
    return rect;
}

// The frame and the visible floating bar frames, drawn where they stand.
QImage Bild(CMainFrame& frame) {
    std::vector<CWnd*> windows{&frame};
    // Popups wait far off the screen until they pop up.
    for (UINT id : {kPopupModus1, kPopupModus2, kPopupZoom}) {
        if (!frame.IsPopupShown()) {
            break;
        }
        CFrameWnd* floating = GetFloatingFrameOf(frame.GetPopup(id));
        if (floating != nullptr && floating->IsWindowVisible()) {
            windows.push_back(floating);
        }
    }
    CRect all;
    for (CWnd* wnd : windows) {
        all.UnionRect(&all, RectOf(*wnd));
    }
    QImage image(all.Width(), all.Height(), QImage::Format_RGB32);
    image.fill(QColor(0, 128, 128));
    QPainter painter(&image);
    for (CWnd* wnd : windows) {
        const CRect rect = RectOf(*wnd);
        painter.drawImage(rect.left - all.left, rect.top - all.top, wnd->GetWidget()->window()->grab().toImage());
    }
    return image;
}

// How many different colours a row of the picture holds.
int FarbenInZeile(const QImage& image, int y) {
    std::set<QRgb> colours;
    for (int x = 0; x < image.width(); ++x) {
        colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

class ScreenshotTest : public ProgrammUmgebung {
protected:
    void Speichere(CMainFrame& frame, const char* name, QImage* out = nullptr) {
        // The bars as a person sees them once the program is idle: buttons
        // enabled or disabled, the status panes filled.
        frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        frame.RecalcLayout();
        QCoreApplication::processEvents();
        const QImage image = Bild(frame);
        EXPECT_TRUE(image.save(OutputFolder() + "/" + name + ".png")) << name;
        if (out != nullptr) {
            *out = image;
        }
    }
};

TEST_F(ScreenshotTest, TheMainWindowAsStartedWithLargeButtonsAndWithPopups) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=20 20 820 560\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    QImage image;
    Speichere(*frame, "main_window", &image);
    // The main tool bar's row carries its glyphs.
    const CRect tools = RectOf(frame->GetMainToolBar());
    const CRect window = RectOf(*frame);
    EXPECT_GT(FarbenInZeile(image, tools.CenterPoint().y - window.top), 4);

    frame->SendMessage(WM_COMMAND, ID_GROSSE_BUTTONS, 0);
    Speichere(*frame, "main_window_large");
    EXPECT_EQ(RectOf(frame->GetMainToolBar()).Height() > tools.Height(), true);
    frame->SendMessage(WM_COMMAND, ID_GROSSE_BUTTONS, 0);

    frame->SwitchParaBar(32801, 0, 300, 300);
    ASSERT_TRUE(frame->IsPopupShown());
    Speichere(*frame, "main_window_popups", &image);
    EXPECT_GT(image.width(), window.Width() - 1);
    Beende();
}

TEST_F(ScreenshotTest, TheEmbeddedLayout) {
    QemTestPeer peer(QemSocketPath(), QemTestPeer::Antwort::Richtig);
    ASSERT_TRUE(peer.Lauscht());
    SchreibeProfil();
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    QImage image;
    Speichere(*frame, "main_window_embedded", &image);
    EXPECT_EQ(image.size(), QSize(kEingebettetBreite, kEingebettetHoehe));
    Beende();
}

// The stitch-programming bar over a design in the reference-point mode:
// the outer-contour layout, the manual layout of a design with an initial
// machine state (machine kind 2) and the open division flyout.
TEST_F(ScreenshotTest, TheStitchProgrammingBarLayoutsAndItsDivisionFlyout) {
    RegisterProgrammParaBars();
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1180 700\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const std::string pfad = Pfad("Probe.NC");
    SchreibeMuster(pfad);
    CMDIChildWnd* kind = OeffneUeberDialog(*frame, pfad);
    ASSERT_NE(kind, nullptr);
    auto* view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
    ASSERT_NE(view, nullptr);
    frame->SendMessage(WM_COMMAND, 32837, 0);
    frame->SendMessage(WM_COMMAND, 32827, 0);  // insert mode: the input kinds can be chosen
    frame->SendMessage(WM_COMMAND, 32801, 0);
    m_app->OnIdle(0);
    frame->SendMessage(WM_COMMAND, 32881, 0);  // both sides: both fringe boxes
    frame->SendMessage(WM_COMMAND, 32874, 0);  // simple division: percent and length
    for (int i = 0; i < 3; ++i) {
        m_app->OnIdle(0);
    }
    auto* bar = dynamic_cast<CProgParaBar*>(frame->GetParaBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetLayoutArt(), 32801u);
    QImage image;
    Speichere(*frame, "prog_bar_outer_contour", &image);
    // The bar's row shows its pictures and boxes.
    const CRect barRect = RectOf(*bar);
    const CRect window = RectOf(*frame);
    EXPECT_GT(FarbenInZeile(image, barRect.CenterPoint().y - window.top), 4);

    // The division flyout below its button.
    frame->SendMessage(WM_COMMAND, 32872, 0);
    CFlyoutToolBar* flyout = bar->GetFlyout();
    ASSERT_NE(flyout, nullptr);
    frame->RecalcLayout();
    QCoreApplication::processEvents();
    QImage mitFlyout = Bild(*frame);
    CFrameWnd* floating = flyout->GetFloatingFrame();
    ASSERT_NE(floating, nullptr);
    {
        QPainter painter(&mitFlyout);
        const CRect rect = RectOf(*floating);
        painter.drawImage(rect.left - window.left, rect.top - window.top,
                          floating->GetWidget()->window()->grab().toImage());
    }
    EXPECT_TRUE(mitFlyout.save(OutputFolder() + "/prog_bar_division_flyout.png"));
    CRect knopf;
    bar->GetItemRect(bar->CommandToIndex(32872), &knopf);
    bar->ClientToScreen(&knopf);
    EXPECT_EQ(RectOf(*floating).left, knopf.left);
    flyout->SendMessage(WM_LBUTTONUP, CFlyoutToolBar::kOutsideClick, LPARAM(-1));

    // Stitch-data editing of a design with an initial machine state: the Schiffli layout.
    view->GetEditDoc()->GetAnfangszustand().m_Art = kZustandMit;
    frame->SendMessage(WM_COMMAND, 32836, 0);
    m_app->OnIdle(0);
    bar->UpdateFromSelection();
    ASSERT_EQ(bar->GetLayoutArt(), kProgLayoutManuell);
    EXPECT_EQ(bar->GetItemID(0), 33043u);
    Speichere(*frame, "prog_bar_manual_kind2");
    ui::ModalScript nichtSpeichern;
    nichtSpeichern.AnswerMessageBox(IDNO, "speichern");
    Beende();
}

// The alphabet bar in the parameter bar's place while a letter is edited,
// for a single-byte alphabet and for a double-byte one (the wider code box).
TEST_F(ScreenshotTest, TheAlphabetBarOverALetterBeingEdited) {
    RegisterProgrammParaBars();
    CSchrift::RegisterFont(kFixtureTitel, &BaueFixture);
    for (bool dbcs : {false, true}) {
        SCOPED_TRACE(dbcs ? "dbcs" : "single byte");
        SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\nMainWindowSize=0 0 1000 640\n");
        CMainFrame* frame = Starte();
        ASSERT_NE(frame, nullptr);
        const std::string pfad = Pfad("Fixture.TFont");
        SchreibeDatei(pfad, "alphabet");
        ASSERT_NE(m_app->OpenDocumentFile(pfad.c_str()), nullptr);
        // The bar comes once the window's activation is done.
        QCoreApplication::processEvents();
        CMDIChildWnd* kind = frame->MDIGetActive();
        ASSERT_NE(kind, nullptr);
        kind->ShowWindow(SW_SHOWMAXIMIZED);
        auto* view = dynamic_cast<CAlphEditView*>(kind->GetActiveView());
        ASSERT_NE(view, nullptr);
        if (dbcs) {
            view->GetDocument()->GetAlphabet().SetDBCS(TRUE);
        }
        // A letter being edited: its contour level, a changed base line.
        frame->SendMessage(WM_COMMAND, kAlphIdKonturen, 0);
        ASSERT_TRUE(view->DropFrame(kGriffGrundlinie, CFloatVect(0, 10)));
        for (int i = 0; i < 3; ++i) {
            m_app->OnIdle(0);
        }
        view->ZoomToRect(CRect(-120, -90, 350, 410));
        auto* bar = dynamic_cast<CAlphEditParaBar*>(frame->GetParaBar());
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->IsDBCS(), dbcs ? TRUE : FALSE);
        QImage image;
        Speichere(*frame, dbcs ? "alphabet_bar_dbcs" : "alphabet_bar", &image);
        const CRect barRect = RectOf(*bar);
        const CRect window = RectOf(*frame);
        EXPECT_GT(FarbenInZeile(image, barRect.CenterPoint().y - window.top), 4);
        ui::ModalScript nichtSpeichern;
        nichtSpeichern.AnswerMessageBox(IDNO, "speichern");
        Beende();
        m_app.reset();
    }
    CSchrift::UnregisterFont(kFixtureTitel);
}

}  // namespace
}  // namespace progtest
