// The design view in a new user's hands, through the real main frame: the
// wheel scrolls, Shift+wheel scrolls sideways and Ctrl+wheel zooms about the
// point under the pointer; 1:1 draws a square as a square; the first design
// window fills the main window; a cancelled stitch-out leaves the view as it
// was; the stitch display switches change the picture; the design check is
// offered once the design carries an initial machine state; "Abbrechen"
// closes "Abmessungen einstellen". Pictures go to test-output/app/ansicht.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <string>

#include "../support/KnopfKlick.h"
#include "MusterFenster.h"
#include "document/EditDoc.h"
#include "model/MaschinenZustand.h"
#include "platform/ui/app/MDIWnd.h"

namespace progtest {
namespace {

constexpr UINT kCmdLaengenmessung = 33040;
constexpr UINT kCmdBausteinModus = 32835;
constexpr UINT kCmdStickAblauf = 32972;
constexpr UINT kCmdSticheAus = 32822;
constexpr UINT kCmdSticheSchwarz = 32854;
constexpr UINT kCmdSticheNadelfarben = 32824;
constexpr UINT kCmdMusterPruefen = 33042;
constexpr UINT kCmdAnfangszustand = 32966;
constexpr int kIdGrossstick = 1327;
constexpr UINT kCmdMonitorSkalierung = 32843;

QString AnsichtOrdner() {
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/ansicht";
    QDir().mkpath(ordner);
    return ordner;
}

// The pixels of the picture whose colour passes the test.
template <typename Test>
int Zaehle(const QImage& bild, Test test) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            n += test(bild.pixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

// Neither grey nor white nor black: the stitches in their needle colours.
int Farbpixel(const QImage& bild) {
    return Zaehle(bild, [](QRgb c) { return qRed(c) != qGreen(c) || qGreen(c) != qBlue(c); });
}

int Schwarzpixel(const QImage& bild) {
    return Zaehle(bild, [](QRgb c) { return (c & 0xFFFFFF) == 0; });
}

int Unterschiede(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return a.width() * a.height();
    }
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return n;
}

class AnsichtBedienungTest : public MusterFensterUmgebung {
protected:
    static QImage Bild(CEdit_View* view) {
        view->UpdateWindow();
        QCoreApplication::processEvents();
        return view->GetWidget()->grab().toImage();
    }
    // A wheel turn over the client point, as Qt delivers the mouse's.
    static void Rad(CEdit_View* view, CPoint ort, int delta, Qt::KeyboardModifiers tasten) {
        QWidget* w = view->GetWidget();
        const QPointF lokal(ort.x, ort.y);
        QWheelEvent rad(lokal, w->mapToGlobal(lokal), QPoint(), QPoint(0, delta), Qt::NoButton,
                        tasten, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &rad);
        QCoreApplication::processEvents();
    }

};

TEST_F(AnsichtBedienungTest, TheWheelScrollsShiftScrollsSidewaysAndCtrlZoomsAboutThePointer) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    // The length measuring tool has no use for the wheel of its own.
    Befehl(kCmdLaengenmessung);
    // Four times larger: the design is larger than the window.
    view->ZoomBy(3.0);
    QCoreApplication::processEvents();
    CRect client;
    view->GetClientRect(&client);
    const CPoint mitte = client.CenterPoint();
    const QImage anfang = Bild(view);

    const CPoint vorher = view->CScrollView::GetScrollPosition();
    Rad(view, mitte, -120, Qt::NoModifier);
    const CPoint runter = view->CScrollView::GetScrollPosition();
    EXPECT_GT(runter.y, vorher.y) << "the wheel turned towards the user scrolls down";
    EXPECT_EQ(runter.x, vorher.x);
    const QImage gescrollt = Bild(view);
    EXPECT_GT(Unterschiede(anfang, gescrollt), 100) << "the picture moved";

    Rad(view, mitte, -120, Qt::ShiftModifier);
    const CPoint seitlich = view->CScrollView::GetScrollPosition();
    EXPECT_GT(seitlich.x, runter.x) << "Shift turns the wheel sideways";
    EXPECT_EQ(seitlich.y, runter.y);
    Rad(view, mitte, 120, Qt::ShiftModifier);
    EXPECT_EQ(view->CScrollView::GetScrollPosition(), runter);
    Rad(view, mitte, 120, Qt::NoModifier);
    EXPECT_EQ(view->CScrollView::GetScrollPosition(), vorher);

    // Ctrl+wheel at points away from the centre: the design point under the
    // pointer stays under it.
    const CPoint orte[] = {CPoint(client.Width() / 5, client.Height() / 4),
                           CPoint(client.Width() * 4 / 5, client.Height() * 3 / 4)};
    for (const CPoint& ort : orte) {
        for (const int delta : {120, -240}) {
            SCOPED_TRACE(testing::Message() << ort.x << "," << ort.y << " delta " << delta);
            const double z = view->GetZoomFactor();
            const CFloatVect unter = view->ClientToDesign(CFloatVect(float(ort.x), float(ort.y)));
            Rad(view, ort, delta, Qt::ControlModifier);
            EXPECT_NEAR(view->GetZoomFactor(), z + delta / 600.0, 1e-6);
            // The top-left point is kept in whole design units and the scroll
            // position in pixels: to a unit and a half (0.15 mm).
            const CFloatVect jetzt = view->ClientToDesign(CFloatVect(float(ort.x), float(ort.y)));
            EXPECT_NEAR(jetzt.x, unter.x, 1.5);
            EXPECT_NEAR(jetzt.y, unter.y, 1.5);
        }
    }
    // The block tool steps through the blocks with the plain wheel and
    // leaves the view where it is; Shift+wheel still scrolls sideways.
    Befehl(kCmdLaengenmessung);
    Befehl(kCmdBausteinModus);
    const CPoint imBlockmodus = view->CScrollView::GetScrollPosition();
    Rad(view, mitte, -120, Qt::NoModifier);
    EXPECT_EQ(view->CScrollView::GetScrollPosition(), imBlockmodus);
    Rad(view, mitte, -120, Qt::ShiftModifier);
    EXPECT_GT(view->CScrollView::GetScrollPosition().x, imBlockmodus.x);
    EXPECT_TRUE(anfang.save(AnsichtOrdner() + "/rad_vorher.png"));
    EXPECT_TRUE(gescrollt.save(AnsichtOrdner() + "/rad_gescrollt.png"));
    EXPECT_TRUE(Bild(view).save(AnsichtOrdner() + "/rad_gezoomt.png"));
    Beende();
}

// No calibration in the profile: at 1:1 a square of 50 by 50 mm is as many
// pixels wide as high on this screen.
TEST_F(AnsichtBedienungTest, AtOneToOneASquareIsAsWideAsHigh) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), 1.0);
    const CPoint a = view->CDIBSectionView::LogicalToClient(CPoint(0, 0));
    const CPoint b = view->CDIBSectionView::LogicalToClient(CPoint(500, 500));
    EXPECT_GT(std::abs(b.x - a.x), 0);
    EXPECT_EQ(std::abs(b.x - a.x), std::abs(b.y - a.y));
    Beende();
}

// The first design window of a fresh program folder fills the client area
// of the main window.
TEST_F(AnsichtBedienungTest, TheFirstDesignWindowFillsTheMainWindow) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\n");
    frame = Starte();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(m_app->CreateNewDocument(kNeuesMuster), nullptr);
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    CRect client;
    ::GetClientRect(frame->m_hWndMDIClient, &client);
    CRect fenster;
    kind->GetWindowRect(&fenster);
    EXPECT_GE(fenster.Width(), client.Width() * 9 / 10);
    EXPECT_GE(fenster.Height(), client.Height() * 9 / 10);
    EXPECT_TRUE(frame->GetWidget()->window()->grab().toImage().save(AnsichtOrdner() +
                                                                    "/erstes_fenster.png"));
    Beende();
}

// The stitch-out played a few steps far from where the view stood, then
// "Abbrechen": the view is back where it was and shows the design as before.
TEST_F(AnsichtBedienungTest, ACancelledStitchOutLeavesTheViewAsItWas) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    view->ZoomBy(3.0);
    // The view on the last block's corner, away from the first stitch.
    view->SetOrigin(CPoint(300, -100));
    view->OnUpdate(nullptr, 5, nullptr);
    QCoreApplication::processEvents();
    const QImage vorher = Bild(view);
    const CPoint ort = view->GetOrigin();
    ASSERT_GT(Farbpixel(vorher), 50) << "the view shows stitches";

    ASSERT_TRUE(Aktiv(kCmdStickAblauf));
    Befehl(kCmdStickAblauf);
    ASSERT_NE(view->GetStickAblauf(), nullptr);
    QWidget* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == "Stickablauf") {
            dialog = w;
        }
    }
    ASSERT_NE(dialog, nullptr);
    QPushButton* schritt = nullptr;
    QPushButton* abbrechen = nullptr;
    for (QPushButton* knopf : dialog->findChildren<QPushButton*>()) {
        schritt = knopf->text() == ">" ? knopf : schritt;
        abbrechen = knopf->text() == "Abbrechen" ? knopf : abbrechen;
    }
    ASSERT_NE(schritt, nullptr);
    ASSERT_NE(abbrechen, nullptr);
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(schritt, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    const QImage waehrend = Bild(view);
    EXPECT_NE(view->GetOrigin(), ort) << "the view followed the needle";
    QTest::mouseClick(abbrechen, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(view->GetStickAblauf(), nullptr);
    const QImage nachher = Bild(view);
    EXPECT_EQ(view->GetOrigin(), ort);
    EXPECT_LT(Unterschiede(vorher, nachher), 20) << "the view shows the design as before";
    EXPECT_TRUE(vorher.save(AnsichtOrdner() + "/stickablauf_vorher.png"));
    EXPECT_TRUE(waehrend.save(AnsichtOrdner() + "/stickablauf_waehrend.png"));
    EXPECT_TRUE(nachher.save(AnsichtOrdner() + "/stickablauf_abgebrochen.png"));
    Beende();
}

// "Anzeigen > Stiche": "Schwarz" draws the stitches black, "Nadelfarben"
// brings the colours back, "Aus" hides them and a second "Aus" shows them.
TEST_F(AnsichtBedienungTest, TheStitchDisplaySwitchesChangeThePicture) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    view->ZoomBy(1.0);
    QCoreApplication::processEvents();
    const QImage farbig = Bild(view);
    const int farben = Farbpixel(farbig);
    ASSERT_GT(farben, 100);
    Befehl(kCmdSticheSchwarz);
    const QImage schwarz = Bild(view);
    EXPECT_LT(Farbpixel(schwarz), farben / 10) << "no needle colours left";
    EXPECT_GT(Schwarzpixel(schwarz), Schwarzpixel(farbig) + farben / 2);
    Befehl(kCmdSticheNadelfarben);
    EXPECT_EQ(Farbpixel(Bild(view)), farben);
    Befehl(kCmdSticheAus);
    const QImage aus = Bild(view);
    EXPECT_LT(Farbpixel(aus), farben / 10) << "the stitches are hidden";
    Befehl(kCmdSticheAus);
    EXPECT_EQ(Farbpixel(Bild(view)), farben);
    EXPECT_TRUE(farbig.save(AnsichtOrdner() + "/stiche_nadelfarben.png"));
    EXPECT_TRUE(schwarz.save(AnsichtOrdner() + "/stiche_schwarz.png"));
    EXPECT_TRUE(aus.save(AnsichtOrdner() + "/stiche_aus.png"));
    Beende();
}

// The design check needs an initial machine state: greyed without one,
// offered as soon as the design carries one.
TEST_F(AnsichtBedienungTest, TheDesignCheckIsOfferedWithAnInitialMachineState) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    ASSERT_NE(doc, nullptr);
    ASSERT_FALSE(doc->GetStichfolgeListe().IsEmpty());
    // A new design carries none until "Anfangszustand" gives it one: the
    // operating mode "Gro\xDFstick" chosen there.
    ASSERT_TRUE(doc->IsOhneAnfangszustand());
    EXPECT_FALSE(Aktiv(kCmdMusterPruefen));
    ui::ModalScript script;
    ui::ModalScript::Step schritt;
    schritt.kind = ui::ModalKind::Dialog;
    schritt.act = [](HWND dialog) {
        ui::DialogDriver d(dialog);
        d.Check(kIdGrossstick, BST_CHECKED);
        d.Click(IDOK);
    };
    script.Then(schritt);
    // The changed design is not kept when the program ends.
    script.AnswerMessageBox(IDNO, "speichern");
    Befehl(kCmdAnfangszustand);
    EXPECT_EQ(script.Remaining(), 1u);
    EXPECT_FALSE(doc->IsOhneAnfangszustand());
    EXPECT_TRUE(Aktiv(kCmdMusterPruefen));
    Beende();
    EXPECT_EQ(script.Remaining(), 0u);
}

// "Monitor Skalierung" through the frame: the mouse on "Abbrechen" with the
// focus in the width box closes the dialog; nothing is stored.
TEST_F(AnsichtBedienungTest, AbbrechenClosesTheCalibrationDialog) {
    CEdit_View* view = OeffneMuster();
    ASSERT_NE(view, nullptr);
    ui::ModalScript script;
    ui::ModalScript::Step schritt;
    schritt.kind = ui::ModalKind::Dialog;
    schritt.act = [](HWND dialog) {
        ui::DialogDriver(dialog).SetText(1139, "300");
        KlickeKnopfAusBox(dialog, 1139, IDCANCEL);
    };
    script.Then(schritt);
    Befehl(kCmdMonitorSkalierung);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(Profilwert("Calibration", "Width"), "<fehlt>");
    Beende();
}

}  // namespace
}  // namespace progtest
