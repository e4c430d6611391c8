// Dialogs 125 (stretch and rotate with its preview), 815 (duplicate
// offset), 196 (distance adjustment) and 816 (stitch division): the stated
// cases, played as their commands run them.

#include "../../controls/ControlTestSupport.h"

#include "dialogs/transform/DehnenDrehenDlg.h"
#include "dialogs/transform/StichdatenDlg.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

#include <QTemporaryDir>
#include <cmath>

namespace {

// Runs each test on a fresh profile file, so the dialogs start from their defaults and a stored
// value can only come from the test itself.
class TransformDlgTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // A failed ASSERT in SetUp skips the test body, so no dialog runs on a profile path
        // without a folder.
        ASSERT_TRUE(dir.isValid());
        SetProgramProfileName((dir.path() + "/VezEzerevu8.ini").toUtf8().constData());
    }
    void TearDown() override {
        SetProgramProfileName("");
        ControlTest::TearDown();
    }
    // Asks the control itself for its state, so a test sees what the user would see and not what a
    // dialog member holds.
    static bool Gecheckt(ui::DialogDriver& d, int id) {
        return ::SendMessage(d.Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    QTemporaryDir dir;
};

TEST_F(TransformDlgTest, TheSizeInMillimetresFollowsThePercentage) {
    CDehnenDrehenDlg dlg(nullptr, CDehnenDrehenDlg::kBaustein);
    dlg.m_dBreite = 100;
    dlg.m_dHoehe = 100;
    // 25.04 has more digits than the edit shows. It appears as 25.0, and that rounded size becomes
    // the new base: 25.0 x 150 / 100 = 37.5, where 25.04 would have given 37.56.
    dlg.m_dBasisBreite = 25.04;
    dlg.m_dBasisHoehe = 10;
    CString mmVorher;
    CString mmNachher;
    ui::ModalScript script;
    script.Then(DialogStep("Dehnen und Drehen", [&](ui::DialogDriver& d) {
        mmVorher = d.Text(IDC_DD_BREITE_MM);
        // The millimetre text is read directly after this, so the dialog must recompute it while
        // the edit is being changed and not only on OK.
        d.SetText(IDC_DD_BREITE, "150");
        mmNachher = d.Text(IDC_DD_BREITE_MM);
        d.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Compared as a number, so the check does not depend on whether the text carries a trailing
    // zero.
    EXPECT_DOUBLE_EQ(std::atof(mmVorher), 25.0);
    EXPECT_EQ(mmNachher, CString("37.5"));
    EXPECT_DOUBLE_EQ(dlg.m_dBasisBreite, 25.0);
    EXPECT_DOUBLE_EQ(dlg.m_dBreite, 150.0);
}

TEST_F(TransformDlgTest, SizesBelowFivePercentBecomeFiveWithTheirSign) {
    struct Fall {
        const char* breite;
        double erwartet;
    };
    // Zero has no sign and becomes +5, -3 becomes -5, and 4.99 shows that the limit applies to
    // fractions just under it. -250 is far enough from zero to stay as typed.
    for (const Fall& f : {Fall{"0", 5}, Fall{"-3", -5}, Fall{"4.99", 5}, Fall{"-250", -250}}) {
        SCOPED_TRACE(f.breite);
        CDehnenDrehenDlg dlg(nullptr, CDehnenDrehenDlg::kBaustein);
        dlg.m_dBreite = 100;
        dlg.m_dHoehe = 100;
        ui::ModalScript script;
        script.Then(DialogStep("Dehnen und Drehen", [&](ui::DialogDriver& d) {
            d.SetText(IDC_DD_BREITE, f.breite);
            d.Click(IDOK);
        }));
        // The raised sizes are accepted silently: OK closes the dialog at the first click.
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_DOUBLE_EQ(dlg.m_dBreite, f.erwartet);
    }
}

TEST_F(TransformDlgTest, PercentagesOfZeroGiveFiniteBaseSizes) {
    // The constructor leaves every number 0; the base sizes must not become
    // infinite when a caller forgets to set the percentages.
    CDehnenDrehenDlg dlg(nullptr, CDehnenDrehenDlg::kBaustein);
    // Only the base sizes are set; the percentages stay 0 on purpose.
    dlg.m_dBasisBreite = 20;
    dlg.m_dBasisHoehe = 30;
    CString mm;
    ui::ModalScript script;
    script.Then(DialogStep("Dehnen und Drehen", [&](ui::DialogDriver& d) {
        // With a percentage of 0 the height must still show its base size of 30, neither 0 nor an
        // infinite value.
        mm = d.Text(IDC_DD_HOEHE_MM);
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(std::isfinite(dlg.m_dBasisBreite));
    EXPECT_TRUE(std::isfinite(dlg.m_dBasisHoehe));
    EXPECT_DOUBLE_EQ(dlg.m_dBasisBreite, 20.0);
    EXPECT_DOUBLE_EQ(dlg.m_dBasisHoehe, 30.0);
    EXPECT_DOUBLE_EQ(std::atof(mm), 30.0);
}

TEST_F(TransformDlgTest, ARotationOf360IsNotPreviewedAndRefusedOnOk) {
    CDehnenDrehenDlg dlg(nullptr, CDehnenDrehenDlg::kBaustein);
    dlg.m_dBreite = 100;
    dlg.m_dHoehe = 100;
    // Both start values differ from the expected 0 and -45, so the checks cannot pass if the step
    // never ran.
    double vorschau = 1;
    double nachGueltig = 0;
    ui::ModalScript script;
    script.Then(DialogStep("Dehnen und Drehen", [&](ui::DialogDriver& d) {
              d.SetText(IDC_DD_DREHWINKEL, "360");
              // The preview keeps its former angle of 0 while 360 stands in the edit.
              vorschau = dlg.m_Vorschau.m_dDrehung;
              d.SetText(IDC_DD_DREHWINKEL, "45");
              // A valid angle reaches the preview at once, with its sign turned: 45 typed is -45
              // there.
              nachGueltig = dlg.m_Vorschau.m_dDrehung;
              d.SetText(IDC_DD_DREHWINKEL, "360");
              // OK brings up the message box and leaves the dialog open, so the step has to cancel
              // it; hence DoModal returns IDCANCEL.
              d.Click(IDOK);
              d.Click(IDCANCEL);
          }))
        .AnswerMessageBox(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Nothing left in the script means that the message box really appeared and was answered.
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(vorschau, 0.0);
    EXPECT_DOUBLE_EQ(nachGueltig, -45.0);
}

TEST_F(TransformDlgTest, ThePreviewScalesBothFiguresByTheLargerPercentage) {
    CDehnenDrehenVorschau vorschau;
    // The larger percentage, 300, is drawn at full size. The result therefore gets 300/300 = 1
    // across and 100/300 = 1/3 down, and the reference 100/300 = 1/3 both ways.
    vorschau.Set(300, 100, 0, 0);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bild;
    ASSERT_TRUE(bild.CreateCompatibleBitmap(nullptr, 100, 100));
    // The former bitmap is kept so it can be selected again at the end: bild is destroyed before
    // dc, and a bitmap must not be deleted while a DC holds it.
    CBitmap* alt = dc.SelectObject(&bild);
    // Zeichne also sets the centre it draws around: a square of 100 gives (50, 50), from which the
    // pixels below are counted.
    vorschau.Zeichne(dc, CRect(0, 0, 100, 100));
    EXPECT_EQ(vorschau.m_nMitteX, 50);
    EXPECT_EQ(vorschau.m_nMitteY, 50);
    // The reference at a third: (20, -35) lands at (7, -12); the result at
    // full width and a third of the height: (20, -12).
    EXPECT_EQ(dc.GetPixel(50 + 7, 50 - 12), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(50 + 20, 50 - 12), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(50 + 20, 50 - 35), RGB(192, 192, 192));  // nothing at full height
    EXPECT_EQ(dc.GetPixel(98, 98), RGB(128, 128, 128));           // the sunken frame
    dc.SelectObject(alt);
}

TEST_F(TransformDlgTest, DuplicateOffsetsAreStoredInTenthsHalfAwayFromZero) {
    CDuplizierVerschiebungDlg dlg;
    ui::ModalScript script;
    script.Then(DialogStep("Duplizierverschiebung", [&](ui::DialogDriver& d) {
        // In tenths: 12.34 is 123.4 and becomes 123, -0.05 is -0.5 and becomes -1, -12.25 is
        // -122.5 and becomes -123. Both halves move away from zero.
        d.SetText(IDC_DV_HORIZONTAL, "12.34");
        d.SetText(IDC_DV_VERTIKAL, "-0.05");
        d.SetText(IDC_DV_DREHWINKEL, "-12.25");
        d.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(GetProfileInt("Einstellungen", "VerschiebungX", 99), 123u);
    // GetProfileInt returns an unsigned number, so negative entries need the cast. The default 99
    // would show a missing key.
    EXPECT_EQ(int(GetProfileInt("Einstellungen", "VerschiebungY", 99)), -1);
    EXPECT_EQ(int(GetProfileInt("Einstellungen", "Drehwinkel", 99)), -123);
    // The duplicate commands read them back without showing the dialog.
    CDuplizierVerschiebungDlg gelesen;
    // The constructor alone has read the profile; this dialog is never opened.
    EXPECT_EQ(gelesen.m_nVerschiebungX, 123);
    EXPECT_EQ(gelesen.m_nVerschiebungY, -1);
    // The stored -123 tenths come back as -12.3; the typed -12.25 is not kept.
    EXPECT_DOUBLE_EQ(gelesen.m_dDrehung, -12.3);
}

TEST_F(TransformDlgTest, AnIrregularRhythmReopensWithTheRhythmEditDisabled) {
    CDistanzAnpassungDlg dlg;
    ui::ModalScript script;
    script.Then(DialogStep("Distanzanpassung", [&](ui::DialogDriver& d) {
        d.SetText(IDC_DA_STEPPSTICH, "150");
        // A rhythm of 4 is chosen first and then replaced by the irregular one, so the test also
        // shows that the later choice wins.
        d.Click(IDC_DA_RHYTHMUS);
        d.SetText(IDC_DA_RHYTHMUS_WERT, "4");
        d.Click(IDC_DA_IRREGULAER);
        d.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // One field carries both choices: the marker for irregular takes the place of the number 4.
    EXPECT_EQ(dlg.m_nRhythmus, CDistanzAnpassungDlg::kIrregulaer);
    EXPECT_EQ(dlg.m_nSteppstichDistanz, 150);
    EXPECT_EQ(dlg.m_nPlattstichDistanz, 150);  // follows the running-stitch distance

    CDistanzAnpassungDlg wieder;
    // Only the rhythm is carried over, as a stand-alone value from the first run.
    wieder.m_nRhythmus = dlg.m_nRhythmus;
    // Each flag starts opposite to its expected value, so a step that never ran is noticed.
    bool irregulaer = false;
    bool rhythmus = true;
    bool wertAktiv = true;
    CString wert;
    ui::ModalScript zweites;
    zweites.Then(DialogStep("Distanzanpassung", [&](ui::DialogDriver& d) {
        irregulaer = Gecheckt(d, IDC_DA_IRREGULAER);
        rhythmus = Gecheckt(d, IDC_DA_RHYTHMUS);
        wertAktiv = ::IsWindowEnabled(d.Item(IDC_DA_RHYTHMUS_WERT)) != FALSE;
        wert = d.Text(IDC_DA_RHYTHMUS_WERT);
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(wieder.DoModal(), IDCANCEL);
    EXPECT_TRUE(irregulaer);
    EXPECT_FALSE(rhythmus);
    EXPECT_FALSE(wertAktiv);
    // The edit shows 1, neither the marker value nor the 4 typed earlier.
    EXPECT_EQ(wert, CString("1"));
}

TEST_F(TransformDlgTest, StitchDivisionChecksOnlyTheLengthsItsKindUses) {
    struct Fall {
        const char* name;
        int art;
        const char* laenge;
        bool refused;
        int gespeichert;
    };
    // Lengths are kept in tenths of a millimetre. 0.5 is stored as 5 where the kind does not check
    // it; a refused entry leaves the 40 the dialog began with. 2.35 is 23.5 tenths and is cut to
    // 23, unlike the duplicate offsets, which round.
    const Fall faelle[] = {
        {"none accepts any length", IDC_ST_KEINE, "0.5", false, 5},
        {"simple refuses 0.5 mm", IDC_ST_EINFACH, "0.5", true, 40},
        {"simple stores 2.35 mm as 23", IDC_ST_EINFACH, "2.35", false, 23},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStichteilungDlg dlg;
        bool laengeAktiv = false;
        bool minimumAktiv = true;
        ui::ModalScript script;
        script.Then(DialogStep("Stichteilung", [&](ui::DialogDriver& d) {
            // The kind is chosen before the length, because it decides which edits are enabled and
            // which lengths OK checks.
            d.Click(f.art);
            laengeAktiv = ::IsWindowEnabled(d.Item(IDC_ST_LAENGE)) != FALSE;
            minimumAktiv = ::IsWindowEnabled(d.Item(IDC_ST_MINIMUM)) != FALSE;
            d.SetText(IDC_ST_LAENGE, f.laenge);
            d.Click(IDOK);
            // A refused OK leaves the dialog open, so this case has to close it itself.
            if (f.refused) {
                d.Click(IDCANCEL);
            }
        }));
        if (f.refused) {
            // The answer is scripted only where a message is due; otherwise it would be left over
            // and Remaining would not be 0.
            script.AnswerMessageBox(IDOK);
        }
        EXPECT_EQ(dlg.DoModal(), f.refused ? IDCANCEL : IDOK);
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_EQ(laengeAktiv, f.art != IDC_ST_KEINE);
        // Neither kind in the table uses the minimum, so its edit is disabled in each case.
        EXPECT_FALSE(minimumAktiv);
        EXPECT_EQ(dlg.m_nLaenge, f.gespeichert);
    }
}

}  // namespace
