// Pictures of the settings, option, quick-start and about dialogs for a
// person to look at (test-output/dialogs/einstellungen), each taken while
// the dialog runs and checked to show more than one colour.
#include <QDir>
#include <QImage>

#include <functional>
#include <memory>

#include "../../controls/ControlTestSupport.h"
#include "dialogs/ausrichtung/AusrichtungDlg.h"
#include "dialogs/bearbeiten/LaserAutomatikDlg.h"
#include "dialogs/bearbeiten/MusterPruefenDlg.h"
#include "dialogs/bearbeiten/SaeubernDlg.h"
#include "dialogs/bilder/DateiSuchenDlg.h"
#include "dialogs/einstellungen/EinfacheEinstellungen.h"
#include "dialogs/einstellungen/TastaturDlg.h"
#include "dialogs/einstellungen/UndoSchritteDlg.h"
#include "dialogs/info/AboutDlg.h"
#include "dialogs/schnellstart/SchnellstartDlg.h"
#include "dialogs/zoom/ZoomfaktorDlg.h"
#include "platform/ui/ModalHook.h"

namespace {

// mkpath also creates missing parent folders and succeeds when the folder is already there, so
// calling this once per picture does no harm. Its result is not looked at here: a folder that
// cannot be made shows up as a failed save in the test.
QString Ordner() {
    const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/dialogs/einstellungen";
    QDir().mkpath(folder);
    return folder;
}

// Compares a grid of every third pixel with the top left one and stops at the first difference.
// Columns 0, 3, 6 and so on are looked at, so a lone line at x = 1 goes unnoticed. The picture
// must not be empty, because pixel (0, 0) is read before the loops check the size.
bool MehrfarbigBild(const QImage& bild) {
    const QRgb erste = bild.pixel(0, 0);
    for (int y = 0; y < bild.height(); y += 3) {
        for (int x = 0; x < bild.width(); x += 3) {
            if (bild.pixel(x, y) != erste) {
                return true;
            }
        }
    }
    return false;
}

class EinstellungsScreenshotTest : public DialogTest {};

TEST_F(EinstellungsScreenshotTest, EveryDialogIsPictured) {
    // The table holds factories instead of dialogs, so a dialog is built when its turn comes and
    // destroyed before the next one. The name is both the file name and the label of a failure;
    // two equal names would overwrite one picture with the other.
    const struct {
        const char* name;
        std::function<std::unique_ptr<CDialog>()> make;
    } dialoge[] = {
        {"243_schnellstart", [] { return std::make_unique<CSchnellstartDlg>(); }},
        {"100_info", [] { return std::make_unique<CAboutDlg>(); }},
        {"213_muster_pruefen", [] { return std::make_unique<CMusterPruefenDlg>(); }},
        {"177_autoscroll", [] { return std::make_unique<CAutoScrollDlg>(); }},
        {"806_saeubern", [] { return std::make_unique<CSaeubernDlg>(); }},
        {"217_koordinaten_saeubern", [] { return std::make_unique<CKoordinatenSaeubernDlg>(); }},
        {"217_koordinaten_saeubern_stichdistanz",
         [] {
             auto dlg = std::make_unique<CKoordinatenSaeubernDlg>();
             // The mode has to be set before DoModal, since the picture is taken while the dialog
             // runs.
             dlg->SetStichdistanzModus(true);
             return dlg;
         }},
        {"142_datei_suchen", [] { return std::make_unique<CDateiSuchenDlg>(); }},
        {"165_freihand", [] { return std::make_unique<CFreihandDlg>(); }},
        {"140_standard", [] { return std::make_unique<CStandardParameterDlg>(); }},
        {"860_laserautomatik", [] { return std::make_unique<CLaserAutomatikDlg>(); }},
        {"246_tastatur", [] { return std::make_unique<CTastaturDlg>(); }},
        {"178_undo_schritte", [] { return std::make_unique<CUndoSchritteDlg>(); }},
        {"209_ausrichtung", [] { return std::make_unique<CAusrichtungDlg>(false); }},
        {"209_ausrichtung_feld", [] { return std::make_unique<CAusrichtungDlg>(true); }},
        {"132_zoomfaktor", [] { return std::make_unique<CZoomfaktorDlg>(); }},
    };
    for (const auto& d : dialoge) {
        std::unique_ptr<CDialog> dlg = d.make();
        // Both flags start as false, so a step that never ran fails the expectations below.
        bool gespeichert = false;
        bool farbig = false;
        ui::ModalScript script;
        // The step may capture these locals by reference because it runs inside DoModal, before
        // they go out of scope. It posts IDCANCEL instead of sending it, so the step can finish
        // before the dialog closes.
        script.Then(DialogStep("", [&](ui::DialogDriver& driver) {
            CWnd* fenster = CWnd::FromHandle(driver.Window());
            const QImage bild = fenster->GetWidget()->grab().toImage();
            farbig = MehrfarbigBild(bild);
            gespeichert = bild.save(Ordner() + "/" + d.name + ".png");
            ::PostMessage(driver.Window(), WM_COMMAND, IDCANCEL, 0);
        }));
        dlg->DoModal();
        EXPECT_TRUE(gespeichert) << d.name;
        EXPECT_TRUE(farbig) << d.name;
        EXPECT_EQ(script.Remaining(), 0u) << d.name;
    }
}

}  // namespace
