// Zoom and screen calibration in the running program: the calibration and
// the maximum zoom of the profile map every design window, the calibration
// dialog rescales the open windows, "gewählte Objekte" fits the selection
// of each editing kind, the zoom palettes' third button follows the kind
// of the active view, the scroll area covers the largest design extent and
// a further window on a design shows it.

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <string>

#include "AlphabetFixture.h"
#include "MusterFenster.h"
#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "document/DesignBloecke.h"
#include "model/EingabeKontext.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/MDIWnd.h"
#include "views/hilfslinie/HelplineEditor.h"
#include "views/zoom/ZoomWerte.h"

namespace progtest {
namespace {

constexpr UINT kCmdMaxZoom = 33033;
constexpr UINT kCmd1zu1 = 32830;
constexpr UINT kCmdGewaehlteObjekte = 32840;
constexpr UINT kCmdStandard = 33157;
constexpr UINT kCmdMonitorSkalierung = 32843;
constexpr UINT kCmdNeuesFenster = 57648;
constexpr UINT kCmdBausteinModus = 32835;
constexpr UINT kCmdStichModus = 32836;
constexpr UINT kCmdZeichnungModus = 32989;

class ZoomImProgrammTest : public MusterFensterUmgebung {
protected:
    // Pixels between two design points 100 units (1 cm) apart.
    static CSize PixelProZentimeter(CEdit_View* view) {
        const CPoint a = view->LogicalToClient(CPoint(0, 0));
        const CPoint b = view->LogicalToClient(CPoint(100, 100));
        return CSize(std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
    static CSize Erwartet(int breite, int hoehe) {
        return CSize(GetSystemMetrics(SM_CXSCREEN) * 10 / breite, GetSystemMetrics(SM_CYSCREEN) * 10 / hoehe);
    }
    // The centre of what the window shows (design units).
    static CPoint SichtMitte(CEdit_View* view) {
        CRect client;
        view->GetClientRect(&client);
        const CFloatVect m = view->ClientToDesign(CFloatVect(client.Width() / 2.0f, client.Height() / 2.0f));
        return CPoint(int(std::lround(m.x)), int(std::lround(m.y)));
    }
};

TEST_F(ZoomImProgrammTest, TheProfilesCalibrationAndMaximumZoomMapTheDesignWindow) {
    CEdit_View* view = OeffneMuster("[Calibration]\nWidth=130\nHeight=100\nMaxZoom=50\n");
    ASSERT_NE(view, nullptr);
    const CSize kalibrierung = Erwartet(130, 100);
    EXPECT_EQ(view->GetCalibration(), kalibrierung);
    EXPECT_DOUBLE_EQ(view->GetMaxZoom(), 5.0);

    Befehl(kCmd1zu1);
    ASSERT_DOUBLE_EQ(view->GetZoomFactor(), 1.0);
    // At 1:1 one centimetre of the design is the calibration's pixels.
    EXPECT_EQ(PixelProZentimeter(view), kalibrierung);
    // The scroll area is the largest extent the coordinate range allows at
    // the maximum zoom, at the current factor.
    CSize extent;
    zoomwerte::GetMaxExtent(&extent);
    EXPECT_EQ(view->GetTotalSize(), CSize(int(kalibrierung.cx * double(extent.cx) / 100.0),
                                          int(kalibrierung.cy * double(extent.cy) / 100.0)));

    Befehl(kCmdMaxZoom);
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), 5.0);
    EXPECT_FALSE(Aktiv(kCmdMaxZoom)) << "at the maximum";
    EXPECT_EQ(view->GetTotalSize(), CSize(int(kalibrierung.cx * double(extent.cx) * 5.0 / 100.0),
                                          int(kalibrierung.cy * double(extent.cy) * 5.0 / 100.0)));
    Beende();
}

TEST_F(ZoomImProgrammTest, TheCalibrationDialogRescalesTheOpenWindowsAndLowersTheirZoom) {
    CEdit_View* view = OeffneMuster("[Calibration]\nWidth=260\nHeight=200\nMaxZoom=100\n");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCalibration(), Erwartet(260, 200));
    Befehl(kCmdMaxZoom);
    ASSERT_DOUBLE_EQ(view->GetZoomFactor(), 10.0);

    ui::ModalScript script;
    ui::ModalScript::Step schritt;
    schritt.kind = ui::ModalKind::Dialog;
    schritt.textContains = "Abmessungen";
    schritt.act = [](HWND dialog) {
        ui::DialogDriver d(dialog);
        d.SetText(1139, "130");
        d.SetText(1140, "100");
        d.SetText(1141, "4");
        d.Click(IDOK);
    };
    script.Then(schritt);
    Befehl(kCmdMonitorSkalierung);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(Profilwert("Calibration", "Width"), "130");
    EXPECT_EQ(Profilwert("Calibration", "MaxZoom"), "40");

    const CSize kalibrierung = Erwartet(130, 100);
    EXPECT_EQ(view->GetCalibration(), kalibrierung);
    EXPECT_DOUBLE_EQ(view->GetMaxZoom(), 4.0);
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), 4.0) << "the window came down to the new maximum";
    const CSize pixel = PixelProZentimeter(view);
    EXPECT_EQ(pixel, CSize(kalibrierung.cx * 4, kalibrierung.cy * 4));
    Beende();
}

TEST_F(ZoomImProgrammTest, SelectedObjectsFitTheSelectionOfEachEditingKind) {
    CEdit_View* view = OeffneMuster("");
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    ASSERT_NE(doc, nullptr);
    // The middle block of the design: its origin (0, 0), stitches from
    // (20, 0) to (300, 60).
    auto* block = dynamic_cast<CDatenBaustein*>(doc->GetBausteine().GetAt(doc->GetBausteine().FindIndex(1)));
    ASSERT_NE(block, nullptr);

    // Stitch data: the element picked at one of its stitches.
    Befehl(kCmdStichModus);
    EXPECT_FALSE(Aktiv(kCmdGewaehlteObjekte)) << "no element yet";
    Befehl(kCmd1zu1);
    view->PickElement(CFloatVect(100, 60), FALSE);
    CEingabeKontext* eingabe = view->GetEingabeKontext();
    ASSERT_NE(eingabe, nullptr);
    ASSERT_EQ(eingabe->GetBlock(), block);
    ASSERT_NE(eingabe->GetCurrentObject(), nullptr);
    ASSERT_TRUE(Aktiv(kCmdGewaehlteObjekte));
    CRect objekt = eingabe->GetCurrentObject()->GetRect();
    Befehl(kCmdGewaehlteObjekte);
    objekt.OffsetRect(CPoint(int(block->GetOrigin().x), int(block->GetOrigin().y)));
    EXPECT_GT(view->GetZoomFactor(), 1.5) << "a 28 by 6 mm object fills the window";
    const CPoint mitte = SichtMitte(view);
    EXPECT_NEAR(mitte.x, objekt.CenterPoint().x, 3);
    EXPECT_NEAR(mitte.y, objekt.CenterPoint().y, 3);

    // Drawing lines: the line the drawing-line editor has selected.
    auto* linie = design_test::Linie(6000);
    linie->MoveBy(CFloatVect(-3000, 500));
    doc->GetZeichenlinien().AddTail(linie);
    Befehl(kCmdZeichnungModus);
    Befehl(kCmd1zu1);
    EXPECT_FALSE(Aktiv(kCmdGewaehlteObjekte)) << "no line selected";
    view->GetHelplineEditor().SetCurrent(linie);
    ASSERT_TRUE(Aktiv(kCmdGewaehlteObjekte));
    Befehl(kCmdGewaehlteObjekte);
    EXPECT_LT(view->GetZoomFactor(), 1.0) << "a 60 cm line";
    EXPECT_NEAR(SichtMitte(view).x, 0, 30);
    EXPECT_NEAR(SichtMitte(view).y, 500, 30);

    // Block editing still fits the marked blocks, and only while some are.
    Befehl(kCmdBausteinModus);
    Befehl(kCmd1zu1);
    CBausteinList* markiert = view->GetMarkierteBausteine();
    ASSERT_NE(markiert, nullptr);
    markiert->RemoveAll();
    EXPECT_FALSE(Aktiv(kCmdGewaehlteObjekte)) << "nothing marked";
    markiert->AddTail(block);
    ASSERT_TRUE(Aktiv(kCmdGewaehlteObjekte));
    Befehl(kCmdGewaehlteObjekte);
    CRect bloecke;
    markiert->GetBoundRect(bloecke, false);
    EXPECT_NEAR(SichtMitte(view).x, bloecke.CenterPoint().x, 3);
    EXPECT_NEAR(SichtMitte(view).y, bloecke.CenterPoint().y, 3);
    markiert->RemoveAll();
    Beende();
}

TEST_F(ZoomImProgrammTest, AFurtherWindowOnTheDesignShowsTheDesign) {
    CEdit_View* erste = OeffneMuster("");
    ASSERT_NE(erste, nullptr);
    CRect inhalt = CVuqView::VereinteGrenzen({erste->GetBausteine()});
    inhalt.NormalizeRect();
    Befehl(kCmdNeuesFenster);
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    auto* zweite = dynamic_cast<CEdit_View*>(kind->GetActiveView());
    ASSERT_NE(zweite, nullptr);
    ASSERT_NE(zweite, erste);
    QCoreApplication::processEvents();
    zweite->UpdateWindow();
    QCoreApplication::processEvents();
    CRect sichtbar;
    zweite->CVuqView::GetVisibleRect(&sichtbar);
    sichtbar.NormalizeRect();
    CRect schnitt;
    EXPECT_TRUE(schnitt.IntersectRect(&sichtbar, &inhalt)) << "the window shows the design";
    // In the middle, as opening the design shows it.
    EXPECT_NEAR(sichtbar.CenterPoint().x, inhalt.CenterPoint().x, sichtbar.Width() / 10);
    EXPECT_NEAR(sichtbar.CenterPoint().y, inhalt.CenterPoint().y, sichtbar.Height() / 10);
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(ordner);
    EXPECT_TRUE(kind->GetWidget()->grab().toImage().save(ordner + "/new_window.png"));
    Beende();
}

TEST_F(ZoomImProgrammTest, TheZoomPalettesThirdButtonIsOneToOneInDesignWindows) {
    CEdit_View* view = OeffneMuster("");
    ASSERT_NE(view, nullptr);
    // As an alphabet window left it.
    frame->SetZoomButton(2, kCmdStandard, 6);
    ASSERT_EQ(frame->GetPalette(kPaletteZoom).GetItemID(2), kCmdStandard);
    frame->GetPalette(kPaletteZoom).SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_EQ(frame->GetPalette(kPaletteZoom).GetItemID(2), kCmd1zu1);
    EXPECT_EQ(frame->GetPopup(kPopupZoom).GetItemID(2), kCmd1zu1);
    Beende();
}

using ZoomImAlphabetTest = AlphabetUmgebung;

TEST_F(ZoomImAlphabetTest, TheAlphabetWindowOffersItsStandardSizeOnThePalette) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_frame->GetPalette(kPaletteZoom).GetItemID(2), kCmdStandard);
    EXPECT_EQ(m_frame->GetPopup(kPopupZoom).GetItemID(2), kCmdStandard);
    // The idle update keeps it there while the alphabet window is active.
    m_frame->GetPalette(kPaletteZoom).SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_EQ(m_frame->GetPalette(kPaletteZoom).GetItemID(2), kCmdStandard);
    EXPECT_EQ(m_frame->GetPalette(kPaletteZoom).GetButtonStyle(2) & TBBS_DISABLED, 0u);

    // The letter's frame fills the window.
    m_frame->SendMessage(WM_COMMAND, kCmdMaxZoom, 0);
    const double gross = view->GetZoomFactor();
    m_frame->SendMessage(WM_COMMAND, kCmdStandard, 0);
    EXPECT_LT(view->GetZoomFactor(), gross);
    const AktuellerBuchstabe* b = view->GetDocument()->GetAktuellerBuchstabe();
    ASSERT_NE(b, nullptr);
    const CFloatVect mitte((b->GetVorbreite() + b->GetNachbreite()) / 2 + b->GetPosition().x,
                           (b->GetGrundlinie() + b->GetOberlaenge()) / 2 + b->GetPosition().y);
    CRect client;
    view->GetClientRect(&client);
    const CFloatVect sicht = view->ClientToDesign(CFloatVect(client.Width() / 2.0f, client.Height() / 2.0f));
    EXPECT_NEAR(sicht.x, mitte.x, 3);
    EXPECT_NEAR(sicht.y, mitte.y, 3);
    SchliesseOhneFrage();
}

}  // namespace
}  // namespace progtest
