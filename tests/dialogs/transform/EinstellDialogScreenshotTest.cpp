// Pictures of the settings and transform dialogs for a person to look at
// (test-output/dialogs): 159, 158 with the repeat grid on, 210 in
// small-stitch and large-stitch mode, 819, 125 with its letter preview,
// 815, 196 and 816.

#include "../../controls/ControlTestSupport.h"

#include "dialogs/anfangszustand/AnfangszustandDlg.h"
#include "dialogs/layout/GitterDlg.h"
#include "dialogs/layout/HilfslinienDlg.h"
#include "dialogs/startende/StartEndpunktDlg.h"
#include "dialogs/transform/DehnenDrehenDlg.h"
#include "dialogs/transform/StichdatenDlg.h"
#include "document/EditDoc.h"
#include "model/MaschinenZustand.h"
#include "platform/core/Profile.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Makes the folder on each call, which is harmless because mkpath also succeeds when it exists,
// while QImage::save creates no folders itself.
QString Bild(const char* name) {
    const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/dialogs";
    QDir().mkpath(folder);
    return folder + "/" + name;
}

// Each test runs with its own profile file in a temporary folder, so settings kept by a dialog
// cannot change the picture of another.
class EinstellDialogScreenshotTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // Set before a test builds its dialogs, so that whatever they read or store goes to this
        // file.
        SetProgramProfileName((dir.path() + "/VezEzerevu8.ini").toUtf8().constData());
        // A static call, so what it resets is not tied to one document and could carry over
        // between tests; TearDown repeats it for the tests that follow.
        CEdit_Doc::VergissStartEndeNieZeigen();
    }
    void TearDown() override {
        CEdit_Doc::VergissStartEndeNieZeigen();
        // The name is cleared while the folder still exists: dir is removed with the fixture
        // object, after TearDown.
        SetProgramProfileName("");
        ControlTest::TearDown();
    }
    // Runs the dialog, saves its picture and cancels it; the picture's size.
    QSize Aufnahme(CDialog& dlg, const char* caption, const char* datei,
                   const std::function<void(ui::DialogDriver&)>& vorher = {}) {
        QImage bild;
        // The step is scripted first and runs inside DoModal below. It may capture locals by
        // reference because they outlive that call.
        ui::ModalScript script;
        script.Then(DialogStep(caption, [&](ui::DialogDriver& d) {
            // An empty std::function tests false, so callers without preparation go straight to
            // the picture.
            if (vorher) {
                vorher(d);
            }
            Pump(20);
            // The grab must happen inside the step, after the preparation and while the dialog
            // window still exists.
            bild = CWnd::FromHandle(d.Window())->GetWidget()->grab().toImage();
            // Ends the modal loop; without it DoModal would not return.
            d.Click(IDCANCEL);
        }));
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_TRUE(bild.save(Bild(datei)));
        // If the step never ran, the image is still null and its size empty, which is what the
        // callers' isEmpty checks catch.
        return bild.size();
    }
    QTemporaryDir dir;
};

TEST_F(EinstellDialogScreenshotTest, HelpLinesAndGrid) {
    CHilfslinienDlg hilfslinien;
    // Negative, zero and positive positions, so the list shows a sign too.
    for (int p : {-150, 0, 125, 300}) {
        hilfslinien.m_Horizontal.Add(p);
    }
    EXPECT_FALSE(Aufnahme(hilfslinien, "Hilfslinien einrichten", "hilfslinien_159.png").isEmpty());
    CGitterDlg gitter;
    gitter.m_Gitter = GitterEinstellung{500, 500, 1, kGitterKreuze, 1};
    gitter.SetzeRapport(2, 0);
    CString h;
    // The spacing text is read within the step because the controls are gone once DoModal has
    // returned.
    EXPECT_FALSE(Aufnahme(gitter, "Gittereinstellungen", "gitter_158.png",
                          [&](ui::DialogDriver& d) { h = d.Text(IDC_GI_H_ABSTAND); })
                     .isEmpty());
    EXPECT_EQ(h, CString("27.08"));
}

TEST_F(EinstellDialogScreenshotTest, InitialStateInBothModes) {
    CEdit_Doc doc;
    doc.OnNewDocument();
    CMaschinenZustand klein;
    CAnfangszustandDlg kleinDlg;
    // The state is handed over before the dialog opens, since Aufnahme only runs it.
    kleinDlg.FromMaschinenZustand(klein, &doc);
    const QSize kleinGroesse = Aufnahme(kleinDlg, "Anfangszustand", "anfangszustand_210_kleinstick.png");
    CMaschinenZustand gross;
    gross.m_Art = kZustandMit;
    // Adds one bit and leaves the others of the default state as they are.
    gross.m_Praesenz1 |= 0x1000;
    CAnfangszustandDlg grossDlg;
    grossDlg.FromMaschinenZustand(gross, &doc);
    const QSize grossGroesse = Aufnahme(grossDlg, "Anfangszustand", "anfangszustand_210_grossstick.png");
    // The two modes are told apart by height alone: the second dialog must come out taller. What
    // is drawn inside is left to the person looking at the pictures.
    EXPECT_GT(grossGroesse.height(), kleinGroesse.height());
}

TEST_F(EinstellDialogScreenshotTest, StartAndEndPoint) {
    CStartEndpunktDlg dlg;
    StartEndWerte werte;
    werte.startModus = CStartEndpunktDlg::kFrei;
    // Gives 0x2005: the mode number sits in the low bits and the flag above them, so neither
    // disturbs the other.
    werte.endModus = 5 | 0x2000;
    werte.startPunkt = CPoint(-123, 45);
    werte.endOffset = CPoint(100, 0);
    dlg.SetWerte(werte);
    EXPECT_FALSE(Aufnahme(dlg, "Start und Endpunkt setzen", "start_endpunkt_819.png").isEmpty());
}

TEST_F(EinstellDialogScreenshotTest, StretchAndRotateWithItsPreview) {
    CDehnenDrehenDlg dlg(nullptr, CDehnenDrehenDlg::kBaustein);
    // Width above 100, height below it and both angles non-zero, so the preview's figures differ
    // in every respect.
    dlg.m_dBreite = 150;
    dlg.m_dHoehe = 80;
    dlg.m_dDrehung = 30;
    dlg.m_dKippung = 15;
    dlg.m_dBasisBreite = 40;
    dlg.m_dBasisHoehe = 20;
    EXPECT_FALSE(Aufnahme(dlg, "Dehnen und Drehen", "dehnen_drehen_125.png").isEmpty());
}

TEST_F(EinstellDialogScreenshotTest, DuplicateDistanceAndDivision) {
    CDuplizierVerschiebungDlg duplizieren;
    // EXPECT and not ASSERT, so a failure here still lets the next two dialogs have their pictures
    // taken.
    EXPECT_FALSE(Aufnahme(duplizieren, "Duplizierverschiebung", "duplizierverschiebung_815.png").isEmpty());
    CDistanzAnpassungDlg distanz;
    distanz.m_nRhythmus = 3;
    EXPECT_FALSE(Aufnahme(distanz, "Distanzanpassung", "distanzanpassung_196.png").isEmpty());
    CStichteilungDlg teilung;
    teilung.m_nArt = CStichteilungDlg::kIrregulaer;
    EXPECT_FALSE(Aufnahme(teilung, "Stichteilung", "stichteilung_816.png").isEmpty());
}

}  // namespace
