// Dialog 250: the 82-byte record in and out, band and device swaps with
// their flags, centred holes, twin devices and the program's standard.

#include "../../controls/ControlTestSupport.h"

#include "dialogs/pailletten/PaillettenDlg.h"
#include "platform/core/Profile.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cstring>
#include <vector>

namespace {

// The profile section with the dialog's standard values. The dialog reads it in its constructor,
// so a test that wants its own values must write them before it creates the dialog.
constexpr char kSektion[] = "Einstellungen";

// Each band with its own values: band k has sizes 10k+1 ... and form k.
PaillettenDarstellung Probe() {
    // Band 0 gets the sizes 11 to 14 and band 3 gets 41 to 44, so a value found in the wrong place
    // names the band it came from. Band 1 has distance 0, the centred hole, and both twin flags
    // are set so that the b bands are in use.
    PaillettenDarstellung e;
    for (int k = 0; k < 4; ++k) {
        PaillettenEintrag& b = e.eintrag[k];
        b.lochX = int16_t(10 * k + 11);
        b.lochY = int16_t(10 * k + 12);
        b.aussenX = int16_t(10 * k + 13);
        b.aussenY = int16_t(10 * k + 14);
        b.lochAbstand = k == 1 ? 0 : 5 + k;
        b.form = k;
        b.farbe = RGB(k, 2 * k, 3 * k);
    }
    e.twin1 = 1;
    e.twin2 = 1;
    return e;
}

// The record's bytes as the design stores them: four 20-byte bands, then
// the two twin flags.
std::vector<uint8_t> Bytes(const PaillettenDarstellung& e) {
    std::vector<uint8_t> out;
    // Appends the low n bytes of v, lowest first: 300 with n = 2 gives 44, 1. With n at most 4 the
    // shift stays below the 32 bits of v.
    const auto le = [&out](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) {
            out.push_back(uint8_t(v >> (8 * i)));
        }
    };
    for (const PaillettenEintrag& b : e.eintrag) {
        // Four 2-byte sizes and three 4-byte values make 20 bytes a band, 82 with the two flags.
        // Writing field by field keeps struct padding and the byte order of the machine out of the
        // comparison.
        le(uint16_t(b.lochX), 2);
        le(uint16_t(b.lochY), 2);
        le(uint16_t(b.aussenX), 2);
        le(uint16_t(b.aussenY), 2);
        le(uint32_t(b.lochAbstand), 4);
        le(uint32_t(b.form), 4);
        le(uint32_t(b.farbe), 4);
    }
    out.push_back(e.twin1);
    out.push_back(e.twin2);
    return out;
}

// Points the program profile at an ini file in a fresh temporary directory, so that standards
// written by one test cannot reach the next. SetUp runs before the test body, and therefore before
// a dialog constructor reads the profile.
class PaillettenDlgTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        SetProgramProfileName((dir.path() + "/Pailletten.ini").toUtf8().constData());
    }
    void TearDown() override {
        // The profile name is replaced while the directory still exists; dir is destroyed with the
        // fixture, after TearDown.
        SetProgramProfileName("");
        ControlTest::TearDown();
    }
    static bool Frei(ui::DialogDriver& d, int id) { return ::IsWindowEnabled(d.Item(id)) != FALSE; }
    static bool Gecheckt(ui::DialogDriver& d, int id) {
        return ::SendMessage(d.Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    // Runs the dialog over the record with the clicks; the record after OK.
    PaillettenDarstellung Lauf(CPaillettenDlg& dlg, const PaillettenDarstellung& ein, std::vector<int> klicks) {
        // The record has to be in the dialog before DoModal, and it is fetched after OK has closed
        // it. The script step runs inside DoModal, so it may capture klicks by reference.
        dlg.SetEinrichtung(ein);
        ui::ModalScript script;
        script.Then(DialogStep("Paillettengr", [&](ui::DialogDriver& d) {
            for (int id : klicks) {
                d.Click(id);
            }
            d.Click(IDOK);
        }));
        // EXPECT is needed here because ASSERT returns without a value and cannot be used in a
        // function that returns the record.
        EXPECT_EQ(dlg.DoModal(), IDOK);
        PaillettenDarstellung aus;
        dlg.GetEinrichtung(aus);
        return aus;
    }
    QTemporaryDir dir;
};

TEST_F(PaillettenDlgTest, SwappingTheLeftBandsGivesTheseBytes) {
    CPaillettenDlg dlg;
    // Bands 2 and 3 are exchanged whole: sizes, distance, form and colour. The value 41 that
    // started at offset 60 must now stand at offset 40, and bands 0 and 1 must keep their bytes.
    const PaillettenDarstellung aus = Lauf(dlg, Probe(), {IDC_PA_TAUSCH_LINKS});
    // Left a (offset 40) and left b (offset 60) traded places.
    const std::vector<uint8_t> erwartet = {
        11, 0, 12, 0, 13, 0, 14, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,        // right a
        21, 0, 22, 0, 23, 0, 24, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 2, 3, 0,        // right b
        41, 0, 42, 0, 43, 0, 44, 0, 8, 0, 0, 0, 3, 0, 0, 0, 3, 6, 9, 0,        // left a
        31, 0, 32, 0, 33, 0, 34, 0, 7, 0, 0, 0, 2, 0, 0, 0, 2, 4, 6, 0,        // left b
        1, 1};
    EXPECT_EQ(Bytes(aus), erwartet);
    EXPECT_EQ(dlg.m_bLinksGetauscht, 1);
    EXPECT_EQ(dlg.m_bRechtsGetauscht, 0);
    EXPECT_EQ(dlg.m_bEinrichtungenGetauscht, 0);
}

TEST_F(PaillettenDlgTest, SwappingTheDevicesTwiceGivesTheRecordBack) {
    CPaillettenDlg dlg;
    const PaillettenDarstellung aus =
        Lauf(dlg, Probe(), {IDC_PA_TAUSCH_EINRICHTUNGEN, IDC_PA_TAUSCH_EINRICHTUNGEN});
    // The second swap undoes the first, and the flag goes back to 0 instead of counting the
    // clicks.
    EXPECT_EQ(Bytes(aus), Bytes(Probe()));
    EXPECT_EQ(dlg.m_bEinrichtungenGetauscht, 0);
}

TEST_F(PaillettenDlgTest, ABandSwapThenADeviceSwapMovesTheFlagToTheOtherDevice) {
    CPaillettenDlg dlg;
    // The left swap puts 43 into band 2, and the device swap then moves it to band 0, while the 13
    // of band 0 goes to band 2. The flag for swapped bands travels with the device, so it ends on
    // the right side.
    const PaillettenDarstellung aus = Lauf(dlg, Probe(), {IDC_PA_TAUSCH_LINKS, IDC_PA_TAUSCH_EINRICHTUNGEN});
    EXPECT_EQ(dlg.m_bEinrichtungenGetauscht, 1);
    EXPECT_EQ(dlg.m_bRechtsGetauscht, 1);
    EXPECT_EQ(dlg.m_bLinksGetauscht, 0);
    // Right a now holds what was left b.
    EXPECT_EQ(aus.eintrag[0].aussenX, 43);
    EXPECT_EQ(aus.eintrag[2].aussenX, 13);
}

TEST_F(PaillettenDlgTest, ACentredHoleDisablesItsDistanceAndUncheckingItAsksForOne) {
    CPaillettenDlg dlg;
    PaillettenDarstellung ein = Probe();
    // Distance 0 in the record means a centred hole, which is why the box starts checked and the
    // distance field disabled.
    ein.eintrag[0].lochAbstand = 0;
    dlg.SetEinrichtung(ein);
    const PaillettenBandIds& rechtsA = CPaillettenDlg::kIds[CPaillettenDlg::kRechtsA];
    ui::ModalScript script;
    script
        .Then(DialogStep("Paillettengr", [&](ui::DialogDriver& d) {
            EXPECT_TRUE(Gecheckt(d, rechtsA.zentrisch));
            EXPECT_FALSE(Frei(d, rechtsA.lochAbstand));
            d.Click(rechtsA.zentrisch);
            EXPECT_TRUE(Frei(d, rechtsA.lochAbstand));
            d.Click(IDOK);  // refused: 0.0 is below 0.1 mm
            d.SetText(rechtsA.lochAbstand, "1.27");
            d.Click(IDOK);
        }))
        .AnswerMessageBox(IDOK);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Nothing may remain: the prepared answer was used up by the message box of the first OK.
    EXPECT_EQ(script.Remaining(), 0u);
    PaillettenDarstellung aus;
    dlg.GetEinrichtung(aus);
    // Lengths are kept in tenths of a millimetre and further digits are cut, not rounded: 1.27 mm
    // becomes 12, not 13.
    EXPECT_EQ(aus.eintrag[0].lochAbstand, 12);
}

TEST_F(PaillettenDlgTest, ClearingTheTwinDisablesBandBSkipsItsChecksAndKeepsItsValues) {
    CPaillettenDlg dlg;
    PaillettenDarstellung ein = Probe();
    ein.eintrag[3].aussenX = 900;  // out of range, but not checked without the twin
    const PaillettenBandIds& linksB = CPaillettenDlg::kIds[CPaillettenDlg::kLinksB];
    dlg.SetEinrichtung(ein);
    ui::ModalScript script;
    script.Then(DialogStep("Paillettengr", [&](ui::DialogDriver& d) {
        // Probe sets twin2, so this click clears it.
        d.Click(IDC_PA_TWIN_LINKS);
        // A sample of the band's control kinds: form button, outer size, inner size, centred box
        // and colour.
        for (int id : {linksB.formen[0], linksB.aussenX, linksB.innenY, linksB.zentrisch, linksB.farbe}) {
            EXPECT_FALSE(Frei(d, id)) << id;
        }
        d.Click(IDOK);
    }));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    PaillettenDarstellung aus;
    dlg.GetEinrichtung(aus);
    EXPECT_EQ(aus.twin2, 0);
    // OK accepts the 900 and hands it back unchanged, so switching the twin off loses nothing that
    // was entered for band b.
    EXPECT_EQ(aus.eintrag[3].aussenX, 900);
    EXPECT_EQ(aus.eintrag[3].form, 3);
}

TEST_F(PaillettenDlgTest, TheStandardIsReadAndWrittenAndNotWrittenAfterAFailedCheck) {
    // Written before the dialog exists, because the constructor loads the standard. The checks
    // that follow read m_Baender without opening a window.
    WriteProfileInt(kSektion, "PaillettenGroesseAussen2", 50);
    CPaillettenDlg dlg;
    EXPECT_EQ(dlg.m_Baender[CPaillettenDlg::kLinksA].aussenX, 50);
    EXPECT_EQ(dlg.m_Baender[CPaillettenDlg::kLinksA].aussenY, 50);  // Y follows X
    // No key was written for this band, so these are the dialog's built-in defaults.
    EXPECT_EQ(dlg.m_Baender[CPaillettenDlg::kRechtsA].innenX, 16);
    EXPECT_EQ(dlg.m_Baender[CPaillettenDlg::kRechtsA].farbe, RGB(192, 192, 192));
    EXPECT_EQ(dlg.m_Baender[CPaillettenDlg::kRechtsA].zentrisch, 1);
    const PaillettenBandIds& rechtsA = CPaillettenDlg::kIds[CPaillettenDlg::kRechtsA];
    ui::ModalScript script;
    script
        .Then(DialogStep("Paillettengr", [&](ui::DialogDriver& d) {
            d.SetText(rechtsA.aussenX, "30");
            d.Click(IDC_PA_STANDARD);  // refused: beyond 25.5 mm
            // The default 0 comes back only if the key is missing or 0, so the refused click
            // stored no outer size. 30 mm would be 300 tenths, above the limit of 255.
            EXPECT_EQ(GetProfileInt(kSektion, "PaillettenGroesseAussen", 0), 0u);
            d.SetText(rechtsA.aussenX, "7.0");
            d.Click(IDC_PA_STANDARD);
            // Cancel does not undo the standard: the button has already written it to the profile.
            d.Click(IDCANCEL);
        }))
        .AnswerMessageBox(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(GetProfileInt(kSektion, "PaillettenGroesseAussen", 0), 70u);
    // Typing a new X while the dialog is open leaves Y alone, so 70 and 66 are stored side by
    // side.
    EXPECT_EQ(GetProfileInt(kSektion, "PaillettenGroesseAussenY", 0), 66u);
    // The default 9 tells the cases apart: reading 0 proves that the key was written, and reading
    // 9 for the colour below proves that it was not.
    EXPECT_EQ(GetProfileInt(kSektion, "PaillettenLochAbstand1a", 9), 0u);
    EXPECT_EQ(GetProfileInt(kSektion, "PaillettenFarbe1a", 9), 9u);  // colours are never written
}

TEST_F(PaillettenDlgTest, Screenshot) {
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/dialogs";
    // save does not create directories and would fail without the folder; mkpath also succeeds
    // when it is already there.
    QDir().mkpath(ordner);
    CPaillettenDlg dlg;
    dlg.SetEinrichtung(Probe());
    QImage bild;
    ui::ModalScript script;
    script.Then(DialogStep("Paillettengr", [&](ui::DialogDriver& d) {
        // Pending paint events are handled before the picture is taken, and the grab has to come
        // before Cancel because the window is gone once DoModal returns.
        Pump(20);
        bild = CWnd::FromHandle(d.Window())->GetWidget()->grab().toImage();
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(bild.save(ordner + "/250_beide_twin.png"));
}

}  // namespace
