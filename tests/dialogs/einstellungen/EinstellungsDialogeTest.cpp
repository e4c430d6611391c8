// The keyboard, undo-steps, alignment and zoom-factor dialogs: their
// ranges, what they store and the alignment choices' rules.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../../controls/ControlTestSupport.h"
#include "dialogs/ausrichtung/AusrichtungDlg.h"
#include "dialogs/einstellungen/TastaturDlg.h"
#include "dialogs/einstellungen/UndoSchritteDlg.h"
#include "dialogs/zoom/ZoomfaktorDlg.h"
#include "document/undo/UndoManager.h"
#include "platform/core/Profile.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/SystemMetrics.h"

namespace {

class EinstellungsDialogeTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        m_profil = (std::filesystem::temp_directory_path() /
                    ("quillet_einstellungsdialoge_" + std::to_string(::getpid()) + ".ini"))
                       .string();
        std::ofstream(m_profil).close();
        SetProgramProfileName(m_profil.c_str());
        ResetMaxUndoCount();
    }
    void TearDown() override {
        ResetMaxUndoCount();
        SetProgramProfileName(nullptr);
        std::filesystem::remove(m_profil);
        DialogTest::TearDown();
    }
    // Runs the dialog with one scripted step; its result.
    static INT_PTR Run(CDialog& dlg, const char* caption, std::function<void(ui::DialogDriver&)> act) {
        ui::ModalScript script;
        script.Then(DialogStep(caption, std::move(act)));
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(script.Remaining(), 0u);
        return result;
    }
    static bool Enabled(ui::DialogDriver& d, int id) { return ::IsWindowEnabled(d.Item(id)) != FALSE; }
    static bool Checked(ui::DialogDriver& d, int id) {
        return ::SendMessage(d.Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    std::string m_profil;
};

TEST_F(EinstellungsDialogeTest, KeyboardStepsOutsideTheirRangeAreRefused) {
    for (const char* falsch : {"0", "100"}) {
        CTastaturDlg dlg;
        bool refused = false;
        ui::ModalScript script;
        script.Then(DialogStep("Tastatur", [&](ui::DialogDriver& d) {
            d.SetText(IDC_TA_LINKS, falsch);
            refused = dlg.UpdateData(TRUE) == FALSE;
            d.Click(IDCANCEL);
        }));
        script.AnswerMessageBox(IDOK, "zwischen");
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_TRUE(refused) << falsch;
        EXPECT_EQ(script.Remaining(), 0u);
    }
    // Nothing was written by the refused reads.
    EXPECT_EQ(GetProfileInt("Einstellungen", "PfeilLinks", -1), UINT(-1));
}

TEST_F(EinstellungsDialogeTest, KeyboardShowsAndStoresStepsAndPageKeyActions) {
    WriteProfileInt("Einstellungen", "PageUp", 1);
    CTastaturDlg dlg;
    const INT_PTR result = Run(dlg, "Tastatur", [](ui::DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TA_OBEN), CString("10"));
        EXPECT_EQ(d.Text(IDC_TA_PAGE_UP), CString("Zoom -"));
        EXPECT_EQ(d.Text(IDC_TA_PAGE_DOWN), CString("Zoom +"));
        d.SetText(IDC_TA_RECHTS, "99");
        d.Select(IDC_TA_PAGE_DOWN, kPageZoomMinus);
        d.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(GetProfileInt("Einstellungen", "PfeilRechts", 0), 99u);
    EXPECT_EQ(GetProfileInt("Einstellungen", "PfeilLinks", 0), 1u);
    EXPECT_EQ(GetProfileInt("Einstellungen", "PageDown", 0), 1u);
}

TEST_F(EinstellungsDialogeTest, UndoStepsShowTheLeastForASmallStoredCountAndStoreTheTypedOne) {
    WriteProfileInt("UndoManager", "MaxUndoCount", 5);
    CUndoSchritteDlg dlg;
    const INT_PTR result = Run(dlg, "Schritte", [](ui::DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_US_ANZAHL), CString("10"));
        d.SetText(IDC_US_ANZAHL, "120");
        d.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(GetMaxUndoCount(), 120);
    EXPECT_EQ(GetProfileInt("UndoManager", "MaxUndoCount", 0), 120u);
}

TEST_F(EinstellungsDialogeTest, AlignmentWithoutFieldCentresBothWaysWithEverythingElseOff) {
    CAusrichtungDlg dlg(false);
    const INT_PTR result = Run(dlg, "Ausrichtung", [](ui::DialogDriver& d) {
        EXPECT_TRUE(Checked(d, IDC_AR_HMITTE));
        EXPECT_TRUE(Checked(d, IDC_AR_VMITTE));
        for (int id : {IDC_AR_LINKS, IDC_AR_RECHTS, IDC_AR_OBEN, IDC_AR_UNTEN}) {
            EXPECT_FALSE(Checked(d, id)) << id;
        }
        for (int id : {IDC_AR_BREITE, IDC_AR_HOEHE, IDC_AR_BREITE_NOTWENDIG, IDC_AR_HOEHE_NOTWENDIG,
                       IDC_AR_TYPOGRAPHISCH, IDC_AR_ABSTAND_LINKS, IDC_AR_ABSTAND_UNTEN}) {
            EXPECT_FALSE(Enabled(d, id)) << id;
        }
        d.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    std::array<int, 4> abstaende{1, 1, 1, 1};
    EXPECT_EQ(dlg.GetResult(abstaende), 0x3300);
    EXPECT_EQ(abstaende, (std::array<int, 4>{0, 0, 0, 0}));
    // Without field mode nothing is stored.
    EXPECT_EQ(GetProfileInt("Zentrieren", "Used", 7), 7u);
}

TEST_F(EinstellungsDialogeTest, OneAlignmentChoiceADirectionAndTheAdjustmentsFollowTheCentre) {
    WriteProfileInt("Zentrieren", "Used", 0x3300 | ausrichtung::kBreiteAnpassen);
    CAusrichtungDlg dlg(true);
    const INT_PTR result = Run(dlg, "Ausrichtung", [](ui::DialogDriver& d) {
        EXPECT_TRUE(Checked(d, IDC_AR_BREITE));
        EXPECT_TRUE(Enabled(d, IDC_AR_BREITE));
        EXPECT_TRUE(Enabled(d, IDC_AR_BREITE_NOTWENDIG));
        d.Check(IDC_AR_LINKS, BST_CHECKED);
        EXPECT_FALSE(Checked(d, IDC_AR_HMITTE));
        EXPECT_FALSE(Enabled(d, IDC_AR_BREITE));
        EXPECT_FALSE(Enabled(d, IDC_AR_BREITE_NOTWENDIG));
        // Unchecking the choice leaves the direction without one.
        d.Check(IDC_AR_LINKS, BST_UNCHECKED);
        d.SetText(IDC_AR_ABSTAND_LINKS, "12.36");
        d.SetText(IDC_AR_ABSTAND_UNTEN, "-3");
        d.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    std::array<int, 4> abstaende{};
    const int flags = dlg.GetResult(abstaende);
    EXPECT_EQ((flags >> ausrichtung::kHorizontalBit) & 3, 0);
    EXPECT_EQ((flags >> ausrichtung::kVertikalBit) & 3, ausrichtung::kMitte);
    EXPECT_EQ(abstaende, (std::array<int, 4>{123, 0, 0, -30}));
    EXPECT_EQ(GetProfileInt("Zentrieren", "Links", 0), 123u);
    EXPECT_EQ(int(GetProfileInt("Zentrieren", "Unten", 0)), -30);
    EXPECT_EQ(int(GetProfileInt("Zentrieren", "Used", 0)), flags);
}

TEST_F(EinstellungsDialogeTest, TheZoomFactorWindowIsMovedBackIntoTheWorkArea) {
    const CRect area(0, 0, 1000, 800);
    const CSize size(200, 80);
    const struct {
        CPoint wanted;
        CPoint placed;
    } cases[] = {
        {{100, 100}, {100, 100}}, {{-50, -20}, {0, 0}}, {{950, 780}, {800, 720}}, {{990, -5}, {800, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CZoomfaktorDlg::InDenArbeitsbereich(c.wanted, size, area), c.placed)
            << c.wanted.x << "," << c.wanted.y;
    }
    CZoomfaktorDlg dlg;
    dlg.m_fFaktor = 2.5;
    dlg.m_fMaxFaktor = 8.0;
    dlg.m_Position = CPoint(100000, 100000);
    CRect bereich;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &bereich, 0);
    const INT_PTR result = Run(dlg, "", [&](ui::DialogDriver& d) {
        CRect r;
        ::GetWindowRect(d.Window(), &r);
        EXPECT_LE(r.right, bereich.right);
        EXPECT_LE(r.bottom, bereich.bottom);
        EXPECT_EQ(d.Text(IDC_ZF_FAKTOR), CString("2.5"));
        d.SetText(IDC_ZF_FAKTOR, "4");
        d.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_DOUBLE_EQ(dlg.m_fFaktor, 4.0);
}

}  // namespace
