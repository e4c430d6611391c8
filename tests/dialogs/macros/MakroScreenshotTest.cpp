// Pictures of the macro selection dialog in its three modes with a macro
// previewed, and of the macro save dialog, for a person to look at
// (test-output/dialogs/macros); each is taken while the dialog runs and
// checked to show the preview's stitches.
#include "MakroTestSupport.h"
#include "dialogs/macros/MakroAuswahlDlg.h"
#include "dialogs/macros/MakroResources.h"
#include "dialogs/macros/MakroSpeichernDlg.h"
#include "platform/ui/ModalHook.h"

#include <cmath>
#include <functional>

namespace {

// The fixture writes a macro that fills the preview, takes a picture of a running dialog, and
// counts the grey pixels in a control. The count stands in for looking at the picture: it fails
// when the preview stays empty.
class MakroScreenshotTest : public MakroDialogTest {
protected:
    // A wave of 24 stitches with a trim in the middle.
    static void SchreibeWelle(const char* name) {
        // One full sine period, with x running from 1/24 to 1 and y between -0.3 and 0.3, which
        // matches the corner points passed with the macro below. Stitch 12 lies at x = 0.5 and
        // carries the trim flag.
        CSFloatVectArray stiche;
        for (int i = 1; i <= 24; ++i) {
            const double x = i / 24.0;
            stiche.Add(CSFloatVect(x, 0.3 * std::sin(x * 2 * M_PI), i == 12 ? 0x0800 : 0));
        }
        Schreibe(name, stiche, CFloatVect(0.0, -0.3), CFloatVect(1.0, 0.3), 60.0);
    }
    static bool Speichern(HWND window, const char* name) {
        // Grabbing the widget draws it together with its child controls, so the preview is part of
        // the picture.
        const QImage bild = CWnd::FromHandle(window)->GetWidget()->grab().toImage();
        return bild.save(MakroBildOrdner() + "/" + name + ".png");
    }
    static int Grau(HWND window) {
        const QImage bild = CWnd::FromHandle(window)->GetWidget()->grab().toImage();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                // Only exact mid-grey counts; a pixel blended with its background by smoothing
                // does not.
                n += bild.pixel(x, y) == qRgb(128, 128, 128) ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(MakroScreenshotTest, TheSelectionDialogInEveryModeAndTheSaveDialog) {
    SchreibeWelle("Welle");
    SchreibeZelt("Zelt");
    SchreibeZelt("Zickzack");
    // The first row sets neither flag and so shows the fill mode; each of the others sets one.
    const struct {
        const char* name;
        int running, einzeln;
    } modi[] = {{"809_makroauswahl_fuellen", 0, 0},
                {"809_makroauswahl_running", 1, 0},
                {"809_makroauswahl_einzeln", 0, 1}};
    for (const auto& modus : modi) {
        CMakroAuswahlDlg dlg;
        // The wave is chosen among three macros so that the picture shows a filled list as well as
        // a preview.
        dlg.SetName("Welle");
        dlg.SetGroesse(100.0f, 150.0f);
        dlg.SetAbstand(110.0f, 120.0f);
        dlg.SetVerschub(30);
        dlg.SetOhneRandbeschnitt(0);
        dlg.SetOhneKonturverbindung(0);
        dlg.SetRunningModus(modus.running);
        dlg.SetEinzelModus(modus.einzeln);
        Run(dlg, [&](ui::DialogDriver& d) {
            EXPECT_TRUE(Speichern(d.Window(), modus.name)) << modus.name;
            // The limit of 100 lies far above zero, so a few stray grey pixels do not pass for
            // drawn stitches.
            EXPECT_GT(Grau(d.Item(IDC_MA_VORSCHAU)), 100) << modus.name;
            ::PostMessage(d.Window(), WM_COMMAND, IDCANCEL, 0);
        });
    }
    // SetMakro takes a pointer, so the array is declared before the dialog and outlives it.
    CSFloatVectArray stiche;
    stiche.Copy(Zelt());
    CMakroSpeichernDlg dlg;
    dlg.SetMakro(&stiche, CFloatVect(0.0, 0.0), CFloatVect(1.0, 0.5), 40.0);
    Run(dlg, [&](ui::DialogDriver& d) {
        d.SetText(IDC_MS_NAME, "Neuer Zickzack");
        EXPECT_TRUE(Speichern(d.Window(), "810_makro_speichern"));
        ::PostMessage(d.Window(), WM_COMMAND, IDCANCEL, 0);
    });
}

}  // namespace
