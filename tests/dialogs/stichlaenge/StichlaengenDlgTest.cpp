// Dialogs 814, 846, 813 (one stitch length each) and 206 (the nine
// stitch-distance ramps): the stated cases, what each writes to the
// profile, and the cached minimum stitch setting behind 813.

#include "../../controls/ControlTestSupport.h"

#include "dialogs/stichlaenge/StichdistanzRampenDlg.h"
#include "dialogs/stichlaenge/StichlaengenDlg.h"
#include "model/ProgrammHilfen.h"
#include "platform/core/Profile.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr char kSektion[] = "Einstellungen";

// Each test has a profile file of its own in a temporary folder. It starts without any key, so a
// setting that a test did not write shows its default.
class StichlaengenDlgTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        SetProgramProfileName((dir.path() + "/Stichlaengen.ini").toUtf8().constData());
        // The minimum stitch setting is cached outside the fixture. It is cleared after the
        // profile name is set, so that the next request reads the new file, and again in
        // TearDown(), so that no value passes to another test.
        ResetMinimalerStich();
    }
    void TearDown() override {
        ResetMinimalerStich();
        SetProgramProfileName("");
        ControlTest::TearDown();
    }
    QTemporaryDir dir;
};

// Describes one dialog with a single value. neu makes a fresh object for each case, because the
// dialog takes its value from the settings when it is constructed; edit is the id of its input
// field and key the profile entry it writes.
struct EinWertFall {
    const char* name;
    std::unique_ptr<CStichlaengeDlg> (*neu)();
    int edit;
    const char* key;
};

// The tests pick rows by index through their member fall, so the order counts: 0 is 814, 1 is 846
// and 2 is 813.
const EinWertFall kEinWertFaelle[] = {
    {"814 dashed from", [] { return std::unique_ptr<CStichlaengeDlg>(new CMaximalerStichDlg); }, IDC_SL_WERT,
     "MaximalerStich"},
    {"846 hidden from", [] { return std::unique_ptr<CStichlaengeDlg>(new CSticheAusblendenDlg); }, IDC_SL_WERT,
     "SticheAusblendenAb"},
    {"813 minimum stitch", [] { return std::unique_ptr<CStichlaengeDlg>(new CMinimalerStichDlg); },
     IDC_SL_MINIMAL_WERT, "MinimalerStich"},
};

// Enters the text and presses OK; a refused value must bring the range
// message, after which the dialog is cancelled. The dialog's result.
INT_PTR Eingabe(CStichlaengeDlg& dlg, int edit, const char* text, bool gueltig) {
    ui::ModalScript script;
    script.Then(DialogStep("", [&](ui::DialogDriver& d) {
        d.SetText(edit, text);
        d.Click(IDOK);
        // A refused OK leaves the dialog open, and DoModal() would not return without this Cancel.
        if (!gueltig) {
            d.Click(IDCANCEL);
        }
    }));
    // Queued just for refused values; with a valid one no box appears and the answer would be left
    // over in the script.
    if (!gueltig) {
        script.AnswerMessageBox(IDOK);
    }
    const INT_PTR ergebnis = dlg.DoModal();
    EXPECT_EQ(script.Remaining(), 0u);
    return ergebnis;
}

TEST_F(StichlaengenDlgTest, MissingSettingsShowTheirDefaults) {
    const struct {
        const char* name;
        int fall;
        const char* gezeigt;
    } faelle[] = {{"dashed from 12.7", 0, "12.7"}, {"hidden from 999.9", 1, "999.9"}, {"minimum 0.5", 2, "0.5"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const EinWertFall& e = kEinWertFaelle[f.fall];
        std::unique_ptr<CStichlaengeDlg> dlg = e.neu();
        CString text;
        ui::ModalScript script;
        script.Then(DialogStep("", [&](ui::DialogDriver& d) {
            // Copied out while the dialog exists, for the comparison after it has closed.
            text = d.Text(e.edit);
            d.Click(IDCANCEL);
        }));
        EXPECT_EQ(dlg->DoModal(), IDCANCEL);
        EXPECT_EQ(text, CString(f.gezeigt));
    }
    // Settings are kept in tenths of a millimetre, so the 0.5 shown by dialog 813 is 5 here.
    EXPECT_EQ(GetMinimalerStichEinstellung(), 5);
}

TEST_F(StichlaengenDlgTest, ValuesOutOfRangeAreRefusedAndWriteNothing) {
    const struct {
        int fall;
        const char* text;
    } faelle[] = {{0, "0"}, {1, "0"}, {2, "0"}, {2, "25.6"}, {0, "1000"}, {1, "keine"}};
    // The limits differ by dialog: 25.6 is too much for 813, where the next test accepts 25.5, and
    // 1000 is too much for 814, while 846 takes 9999.9.
    for (const auto& f : faelle) {
        const EinWertFall& e = kEinWertFaelle[f.fall];
        SCOPED_TRACE(std::string(e.name) + " " + f.text);
        std::unique_ptr<CStichlaengeDlg> dlg = e.neu();
        EXPECT_EQ(Eingabe(*dlg, e.edit, f.text, false), IDCANCEL);
        // The default -7 comes back if the key is missing, which shows that nothing was written.
        // GetProfileInt() returns an unsigned value, hence -7u.
        EXPECT_EQ(GetProfileInt(kSektion, e.key, -7), -7u);
    }
}

TEST_F(StichlaengenDlgTest, OkStoresTheTruncatedTenthsOfAMillimetre) {
    const struct {
        int fall;
        const char* text;
        int erwartet;
    } faelle[] = {{0, "2.35", 23}, {1, "0.1", 1}, {2, "25.5", 255}, {2, "2.3", 23}, {1, "9999.9", 99999}};
    for (const auto& f : faelle) {
        const EinWertFall& e = kEinWertFaelle[f.fall];
        SCOPED_TRACE(std::string(e.name) + " " + f.text);
        std::unique_ptr<CStichlaengeDlg> dlg = e.neu();
        ASSERT_EQ(Eingabe(*dlg, e.edit, f.text, true), IDOK);
        EXPECT_EQ(dlg->m_nWert, f.erwartet);
        EXPECT_EQ(int(GetProfileInt(kSektion, e.key, -7)), f.erwartet);
    }
    // 813 also set the cached program setting.
    EXPECT_EQ(GetMinimalerStichEinstellung(), 23);
}

TEST_F(StichlaengenDlgTest, AMinimumStitchOfZeroInTheProfileIsReadAgainOnEveryRequest) {
    // Written past the dialog, straight into the profile, so the cached setting does not learn of
    // it.
    WriteProfileInt(kSektion, "MinimalerStich", 0);
    EXPECT_EQ(GetMinimalerStichEinstellung(), 0);
    WriteProfileInt(kSektion, "MinimalerStich", 7);
    EXPECT_EQ(GetMinimalerStichEinstellung(), 7);
    WriteProfileInt(kSektion, "MinimalerStich", 9);
    EXPECT_EQ(GetMinimalerStichEinstellung(), 7);  // kept once it is 1 or more
    CMinimalerStichDlg dlg;
    // The dialog starts from the cached setting, 7, and not from the 9 that is in the profile by
    // now.
    EXPECT_EQ(dlg.m_nWert, 7);
}

TEST_F(StichlaengenDlgTest, AnEmptyProfileShowsTheStandardRampInAllNineAndOkWritesIt) {
    CStichdistanzRampenDlg dlg;
    std::vector<double> gezeigt;
    ui::ModalScript script;
    script.Then(DialogStep("Stichdistanzrampen", [&](ui::DialogDriver& d) {
        for (const auto& edits : CStichdistanzRampenDlg::kEdits) {
            for (int id : edits) {
                gezeigt.push_back(std::atof(d.Text(id)));
            }
        }
        d.Click(IDOK);
    }));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(gezeigt.size(), 45u);
    // A ramp is distance, percentage, distance, distance, percentage. Distances are stored in
    // tenths and shown in millimetres, percentages are the same in both: "30 10 50 90 10" appears
    // as 3.0, 10, 5.0, 9.0, 10.
    const double standard[] = {3.0, 10, 5.0, 9.0, 10};
    for (size_t i = 0; i < gezeigt.size(); ++i) {
        EXPECT_DOUBLE_EQ(gezeigt[i], standard[i % 5]) << i;
    }
    for (int n = 1; n <= 9; ++n) {
        const std::string key = "Rampe" + std::to_string(n);
        EXPECT_EQ(GetProfileString(kSektion, key.c_str(), ""), "30 10 50 90 10") << key;
    }
}

TEST_F(StichlaengenDlgTest, RampTextsReadFiveNumbersUntilTheFirstThatIsNone) {
    const struct {
        const char* text;
        StichdistanzRampe erwartet;
    } faelle[] = {
        {"12 5", {1.2, 5, 0, 0, 0}},
        {"30 10 50 90 10", {3.0, 10, 5.0, 9.0, 10}},
        {"  -4 +7 20x 3 4", {-0.4, 7, 2.0, 0, 0}},
        {"30 ab 50 90 10", {3.0, 0, 0, 0, 0}},
        {"", {0, 0, 0, 0, 0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        // Reading ends at the first thing that is no number, and the remaining fields become 0,
        // not the standard values. In "20x" the 20 still counts as 2.0, but the x ends the
        // reading, so 3 and 4 are not taken.
        const StichdistanzRampe r = CStichdistanzRampenDlg::LeseRampe(f.text);
        EXPECT_DOUBLE_EQ(r.m_dUnten, f.erwartet.m_dUnten);
        EXPECT_EQ(r.m_nUntenProzent, f.erwartet.m_nUntenProzent);
        EXPECT_DOUBLE_EQ(r.m_dMitte, f.erwartet.m_dMitte);
        EXPECT_DOUBLE_EQ(r.m_dOben, f.erwartet.m_dOben);
        EXPECT_EQ(r.m_nObenProzent, f.erwartet.m_nObenProzent);
    }
}

TEST_F(StichlaengenDlgTest, ARampOutOfRangeKeepsTheDialogOpenAndWritesNoneOfTheNine) {
    WriteProfileString(kSektion, "Rampe4", "12 5");
    CStichdistanzRampenDlg dlg;
    // Index 3 is the ramp with the key Rampe4; the constructor has already read it.
    EXPECT_DOUBLE_EQ(dlg.m_Rampen[3].m_dUnten, 1.2);
    ui::ModalScript script;
    script
        .Then(DialogStep("Stichdistanzrampen", [&](ui::DialogDriver& d) {
            d.SetText(CStichdistanzRampenDlg::kEdits[0][0], "4.25");
            // The bad value is in the last field of the last ramp, and a good change in the first.
            // Had the dialog written ramp by ramp while checking, Rampe1 would be in the profile.
            d.SetText(CStichdistanzRampenDlg::kEdits[8][4], "100");
            d.Click(IDOK);  // refused: 100 %
            d.Click(IDCANCEL);
        }))
        .AnswerMessageBox(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(GetProfileString(kSektion, "Rampe1", "-"), "-");
    EXPECT_EQ(GetProfileString(kSektion, "Rampe4", "-"), "12 5");
    // Unchecked order: a ramp whose values do not rise is written as it is.
    CStichdistanzRampenDlg zweiter;
    ui::ModalScript weiter;
    weiter.Then(DialogStep("Stichdistanzrampen", [&](ui::DialogDriver& d) {
        d.SetText(CStichdistanzRampenDlg::kEdits[0][0], "4.25");
        d.SetText(CStichdistanzRampenDlg::kEdits[0][2], "1");
        d.Click(IDOK);
    }));
    EXPECT_EQ(zweiter.DoModal(), IDOK);
    // 4.25 is cut to 42 tenths and the middle distance 1 becomes 10, below the lower one; the
    // other three fields keep their standard values.
    EXPECT_EQ(GetProfileString(kSektion, "Rampe1", "-"), "42 10 10 90 10");
    // OK writes the nine ramps in full, so the short text "12 5" comes back with its missing
    // numbers as zeros.
    EXPECT_EQ(GetProfileString(kSektion, "Rampe4", "-"), "12 5 0 0 0");
}

TEST_F(StichlaengenDlgTest, Screenshot206) {
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/dialogs";
    QDir().mkpath(ordner);
    CStichdistanzRampenDlg dlg;
    QImage bild;
    ui::ModalScript script;
    script.Then(DialogStep("Stichdistanzrampen", [&](ui::DialogDriver& d) {
        // Lets the window handle its pending events before the picture is taken, which has to
        // happen inside the step, while the window exists.
        Pump(20);
        bild = CWnd::FromHandle(d.Window())->GetWidget()->grab().toImage();
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(bild.save(ordner + "/206_stichdistanzrampen.png"));
}

}  // namespace
