// The small option dialogs: their ranges, how millimetres become 0.1 mm,
// what they store, and the file question that repeats until answered.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../../controls/ControlTestSupport.h"
#include "dialogs/bearbeiten/LaserAutomatikDlg.h"
#include "dialogs/bearbeiten/MusterPruefenDlg.h"
#include "dialogs/bearbeiten/SaeubernDlg.h"
#include "dialogs/bilder/DateiSuchenDlg.h"
#include "dialogs/einstellungen/EinfacheEinstellungen.h"
#include "model/FreihandEinstellungen.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "platform/core/Profile.h"
#include "platform/ui/ModalHook.h"

namespace {

class EinfacheDialogeTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        m_ordner = std::filesystem::temp_directory_path() / ("quillet_einfache_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_ordner);
        m_profil = (m_ordner / "profil.ini").string();
        std::ofstream(m_profil).close();
        SetProgramProfileName(m_profil.c_str());
        ResetFreihandEinstellungen();
        ResetOpenImportDialogShown();
    }
    void TearDown() override {
        ResetFreihandEinstellungen();
        ResetOpenImportDialogShown();
        SetProgramProfileName(nullptr);
        std::filesystem::remove_all(m_ordner);
        DialogTest::TearDown();
    }
    static INT_PTR Run(CDialog& dlg, const char* caption, std::function<void(ui::DialogDriver&)> act) {
        ui::ModalScript script;
        script.Then(DialogStep(caption, std::move(act)));
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(script.Remaining(), 0u);
        return result;
    }
    // Whether reading the controls refuses the text typed into the edit; a
    // refusal is expected to show the range message.
    template <class Dlg>
    static bool Refused(Dlg& dlg, const char* caption, int id, const char* text, bool expected = true) {
        bool refused = false;
        ui::ModalScript script;
        script.Then(DialogStep(caption, [&](ui::DialogDriver& d) {
            d.SetText(id, text);
            refused = dlg.UpdateData(TRUE) == FALSE;
            d.Click(IDCANCEL);
        }));
        if (expected) {
            script.AnswerMessageBox(IDOK, "zwischen");
        }
        dlg.DoModal();
        EXPECT_EQ(script.Remaining(), 0u) << text;
        return refused;
    }

    std::filesystem::path m_ordner;
    std::string m_profil;
};

TEST_F(EinfacheDialogeTest, DesignCheckStoresItsValuesAndAFastRunOfOneAsTwo) {
    CMusterPruefenDlg dlg;
    const INT_PTR result = Run(dlg, "Muster", [](ui::DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_MP_RAPPORTZAHL), CString("5"));
        d.SetText(IDC_MP_RAPPORTZAHL, "127");
        d.SetText(IDC_MP_SCHNELLGANG_EIN, "1");
        d.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(GetProfileInt("Schiffli", "Rapportzahl", 0), 127u);
    EXPECT_EQ(GetProfileInt("Schiffli", "Schnellgangzahl1", 0), 2u);
    EXPECT_EQ(GetProfileInt("Schiffli", "Schnellgangzahl2", 0), 2u);
    CMusterPruefenDlg zuGross;
    EXPECT_TRUE(Refused(zuGross, "Muster", IDC_MP_RAPPORTZAHL, "4"));
}

TEST_F(EinfacheDialogeTest, CleaningTakesMillimetresUpToJustBelowAHundredAsTenthsTruncated) {
    for (const char* gut : {"0.0", "99.9"}) {
        CSaeubernDlg dlg;
        EXPECT_FALSE(Refused(dlg, "Saeubern", IDC_SB_VON, gut, false)) << gut;
    }
    CSaeubernDlg zuGross;
    EXPECT_TRUE(Refused(zuGross, "Saeubern", IDC_SB_BIS, "100.0"));

    CSaeubernDlg dlg;
    const INT_PTR result = Run(dlg, "Saeubern", [](ui::DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SB_VON), CString("0.0"));
        d.SetText(IDC_SB_VON, "9.95");
        d.SetText(IDC_SB_BIS, "1.5");
        d.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_nVon, 99);
    EXPECT_EQ(dlg.m_nBis, 15);
}

TEST_F(EinfacheDialogeTest, CoordinateCleaningOffersTheStitchDistanceOnlyWhenAsked) {
    // The alphabet editor's form: no stitch distance, the caption of the
    // template without a line-cleaning menu item.
    CKoordinatenSaeubernDlg ohne;
    Run(ohne, "Koordinaten s\xE4ubern", [](ui::DialogDriver& d) {
        EXPECT_FALSE(::IsWindowVisible(d.Item(IDC_KS_STICHDISTANZ)));
        EXPECT_FALSE(::IsWindowVisible(d.Item(IDC_KS_STICHDISTANZ_WERT)));
        EXPECT_FALSE(::IsWindowEnabled(d.Item(IDC_KS_MINDESTABSTAND_WERT)));
        d.Check(IDC_KS_MINDESTABSTAND, BST_CHECKED);
        EXPECT_TRUE(::IsWindowEnabled(d.Item(IDC_KS_MINDESTABSTAND_WERT)));
        d.Check(IDC_KS_KURVE, BST_CHECKED);
        d.Check(IDC_KS_GERADE, BST_CHECKED);
        EXPECT_EQ(::SendMessage(d.Item(IDC_KS_KURVE), BM_GETCHECK, 0, 0), BST_UNCHECKED);
        // A stitch distance that is not offered is never checked.
        d.SetText(IDC_KS_STICHDISTANZ_WERT, "0");
        d.Click(IDOK);
    });
    short mindest = 0, distanz = 0;
    EXPECT_EQ(ohne.GetResult(mindest, distanz), koordinatensaeubern::kMindestabstand | koordinatensaeubern::kGerade);
    EXPECT_EQ(mindest, 30);

    CKoordinatenSaeubernDlg mit;
    mit.SetStichdistanzModus(true);
    Run(mit, "Koordinaten", [](ui::DialogDriver& d) {
        EXPECT_TRUE(::IsWindowVisible(d.Item(IDC_KS_STICHDISTANZ)));
        d.Check(IDC_KS_STICHDISTANZ, BST_CHECKED);
        d.SetText(IDC_KS_STICHDISTANZ_WERT, "2.5");
        d.Click(IDOK);
    });
    EXPECT_EQ(mit.GetResult(mindest, distanz), koordinatensaeubern::kStichdistanz);
    EXPECT_EQ(distanz, 250);
    CKoordinatenSaeubernDlg zuKlein;
    zuKlein.SetStichdistanzModus(true);
    zuKlein.m_bStichdistanz = TRUE;
    EXPECT_TRUE(Refused(zuKlein, "Koordinaten", IDC_KS_STICHDISTANZ_WERT, "0.5"));
}

TEST_F(EinfacheDialogeTest, TheFileQuestionRepeatsUntilTheFileExistsOrIsIgnored) {
    const std::string vorhanden = (m_ordner / "bild.bmp").string();
    std::ofstream(vorhanden) << "x";
    CString pfad((m_ordner / "fehlt.bmp").string().c_str());
    {
        ui::ModalScript script;
        script.Then(DialogStep("Achtung", [](ui::DialogDriver& d) {
            d.SetText(IDC_DS_PFAD, "noch/nicht/da.bmp");
            d.Click(IDOK);
        }));
        script.Then(DialogStep("Achtung", [&](ui::DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_DS_PFAD), CString("noch/nicht/da.bmp"));
            d.SetText(IDC_DS_PFAD, vorhanden.c_str());
            d.Click(IDOK);
        }));
        EXPECT_TRUE(SucheDatei(pfad));
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_EQ(pfad, CString(vorhanden.c_str()));
    }
    CString fehlt((m_ordner / "fehlt.bmp").string().c_str());
    ui::ModalScript script;
    script.Then(DialogStep("Achtung", [](ui::DialogDriver& d) { d.Click(IDC_DS_IGNORIEREN); }));
    EXPECT_FALSE(SucheDatei(fehlt));
    EXPECT_EQ(fehlt, CString((m_ordner / "fehlt.bmp").string().c_str()));
    // An existing file asks nothing.
    CString da(vorhanden.c_str());
    EXPECT_TRUE(SucheDatei(da));
}

TEST_F(EinfacheDialogeTest, FreehandShowsATenForANonPositiveStoredValueAndStoresMilliseconds) {
    WriteProfileString("Einstellungen", "FreihandKurvenglaettung", "0");
    WriteProfileString("Einstellungen", "FreihandPunktabstand", "-2");
    CFreihandDlg dlg;
    dlg.AusEinstellungen(true);
    Run(dlg, "Freihand", [](ui::DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_FH_GLAETTUNG), CString("10"));
        EXPECT_EQ(d.Text(IDC_FH_PUNKTABSTAND), CString("10"));
        EXPECT_EQ(d.Text(IDC_FH_DAUER), CString("0.5"));
        d.SetText(IDC_FH_DAUER, "1.2345");
        d.Click(IDOK);
    });
    dlg.InEinstellungen();
    ResetFreihandEinstellungen();
    EXPECT_EQ(GetFreihandMindestdauer(), 1234);
    EXPECT_TRUE(IsFreihandmodus());
}

TEST_F(EinfacheDialogeTest, LimitsAndLaserLengthAreMillimetresKeptInTenths) {
    CStandardParameterDlg standard;
    Run(standard, "Standard", [](ui::DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SP_VERSTECHEN), CString("0.5"));
        EXPECT_EQ(d.Text(IDC_SP_FADENSCHNEIDEN), CString("12.7"));
        d.SetText(IDC_SP_VERSTECHEN, "0.87");
        d.Click(IDOK);
    });
    EXPECT_EQ(GetTieOffLimitSetting(), 8);
    EXPECT_EQ(GetTrimLimitSetting(), 127);
    CStandardParameterDlg null;
    EXPECT_TRUE(Refused(null, "Standard", IDC_SP_VERSTECHEN, "0"));

    CLaserAutomatikDlg laser;
    Run(laser, "Laser", [](ui::DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_LA_LAENGE), CString("25"));
        d.SetText(IDC_LA_LAENGE, "3.33");
        d.Click(IDOK);
    });
    EXPECT_EQ(laser.GetLaenge(), 33);
    EXPECT_EQ(GetProfileInt("Einstellungen", "LaserAutomatikLaenge", 0), 33u);
}

TEST_F(EinfacheDialogeTest, AutoScrollSlidersCarryIntervalAndDistance) {
    CAutoScrollDlg dlg;
    dlg.m_bAktiv = TRUE;
    dlg.m_nZeit = -120;
    dlg.m_nWeg = 300;
    Run(dlg, "AutoScroll", [](ui::DialogDriver& d) {
        EXPECT_EQ(::SendMessage(d.Item(IDC_AS_GLAETTUNG), TBM_GETPOS, 0, 0), -120);
        EXPECT_EQ(::SendMessage(d.Item(IDC_AS_GESCHWINDIGKEIT), TBM_GETPOS, 0, 0), 300);
        EXPECT_EQ(::SendMessage(d.Item(IDC_AS_GLAETTUNG), TBM_GETRANGEMIN, 0, 0), -250);
        d.Check(IDC_AS_AKTIV, BST_UNCHECKED);
        d.Click(IDOK);
    });
    EXPECT_FALSE(dlg.m_bAktiv);
    EXPECT_EQ(dlg.m_nZeit, -120);
    EXPECT_EQ(dlg.m_nWeg, 300);
}

TEST_F(EinfacheDialogeTest, TheOpenImportSwitchStoresItsInverse) {
    EXPECT_TRUE(IsOpenImportDialogShown());
    SetOpenImportDialogShown(FALSE);
    EXPECT_FALSE(IsOpenImportDialogShown());
    EXPECT_EQ(GetProfileInt("OpenImport", "NichtMehrAnzeigen", 0), 1u);
    ResetOpenImportDialogShown();
    EXPECT_FALSE(IsOpenImportDialogShown());
}

}  // namespace
