// Dialog 249 "Verimo Einstellung": its settings from and to the profile
// section "Verimo", the length edit that follows "Stiche ab", and the
// commands it posts to its view.

#include "../../controls/HauptfensterTest.h"

#include "dialogs/verimo/VerimoEinstellungDlg.h"

#include <vector>

namespace {

// Runs the modeless dialog with view as its parent. The view collects the commands it receives, so
// tests can compare them as a list.
class VerimoTest : public HauptfensterTest {
protected:
    void SetUp() override {
        HauptfensterTest::SetUp();
        ASSERT_TRUE(CreateTopLevel(view, 50, 50, 300, 200));
    }
    void TearDown() override {
        // The object is not freed with its window, so the fixture deletes it. The dialog goes
        // before the view that is its parent, and a test that never opened it leaves the pointer
        // null.
        if (dlg != nullptr) {
            dlg->DestroyWindow();
            delete dlg;
        }
        view.DestroyWindow();
        HauptfensterTest::TearDown();
    }
    // Settings a test wants shown must be in the profile before this call.
    void Oeffne() {
        dlg = new CVerimoEinstellungDlg;
        ASSERT_TRUE(dlg->Create(&view));
        dlg->ShowWindow(SW_SHOW);
    }
    // -99 is a value none of the tests store, so it stands for a key that was never written.
    static int Wert(const char* key) { return int(GetProfileInt("Verimo", key, -99)); }

    NoticeWnd view;
    CVerimoEinstellungDlg* dlg = nullptr;
};

TEST_F(VerimoTest, TheStoredSettingsAreShownWithTheirUnits) {
    // Thickness is stored in thousandths and the length in tenths: 350 is shown as 0.35 and 45 as
    // 4.5.
    WriteProfileInt("Verimo", "Strichdicke", 350);
    WriteProfileInt("Verimo", "AublendenAb", 45);
    WriteProfileInt("Verimo", "BeleuchtungEin", 1);
    Oeffne();
    ui::DialogDriver d(dlg->m_hWnd);
    EXPECT_DOUBLE_EQ(dlg->m_dStrichdicke, 0.35);
    EXPECT_EQ(d.Text(IDC_VE_STRICHDICKE), CString("0.35"));
    EXPECT_EQ(d.Text(IDC_VE_AUSBLENDEN_AB), CString("4.5"));
    // Brightness, angle and the two check boxes besides the light were not written above, so these
    // are the defaults.
    EXPECT_EQ(d.Text(IDC_VE_HELLIGKEIT), CString("100"));
    EXPECT_EQ(d.Text(IDC_VE_WINKEL), CString("90"));
    EXPECT_TRUE(Gecheckt(d, IDC_VE_LICHTQUELLE));
    EXPECT_TRUE(Gecheckt(d, IDC_VE_STICHE_AB));
    EXPECT_TRUE(Gecheckt(d, IDC_VE_FADENSCHNEIDEN));
    EXPECT_TRUE(Aktiv(d.Item(IDC_VE_AUSBLENDEN_AB)));
}

TEST_F(VerimoTest, ZuweisenStoresTheSettingsWithoutLosingTheLastThousandth) {
    Oeffne();
    ui::DialogDriver d(dlg->m_hWnd);
    d.SetText(IDC_VE_STRICHDICKE, "0.35");  // 0.35 x 1000 is 349.99... in binary
    d.SetText(IDC_VE_HELLIGKEIT, "150");
    d.SetText(IDC_VE_WINKEL, "45");
    d.SetText(IDC_VE_AUSBLENDEN_AB, "2.3");
    d.Check(IDC_VE_FADENSCHNEIDEN, BST_UNCHECKED);
    d.Click(IDOK);
    // The command is posted, not sent, so it reaches the view only when messages are pumped.
    Pump();
    EXPECT_EQ(Wert("Strichdicke"), 350);
    EXPECT_EQ(Wert("Helligkeit"), 150);
    EXPECT_EQ(Wert("BeleuchtungWinkel"), 45);
    // The light was not touched here: the whole set of settings is stored, with off as its
    // default.
    EXPECT_EQ(Wert("BeleuchtungEin"), 0);
    EXPECT_EQ(Wert("AublendenAktiv"), 1);
    EXPECT_EQ(Wert("AublendenAb"), 23);
    EXPECT_EQ(Wert("Fadenschneiden"), 0);
    // Comparing the whole list also proves that no second command was posted.
    EXPECT_EQ(view.commands, (std::vector<WPARAM>{ID_VERIMO_NEUZEICHNEN}));
    EXPECT_TRUE(dlg->IsWindowVisible());  // stays open
}

TEST_F(VerimoTest,
       WithoutSticheAbTheLengthIsDisabledAndAnInvalidBrightnessStoresNothingButRedraws) {
    Oeffne();
    ui::DialogDriver d(dlg->m_hWnd);
    d.Check(IDC_VE_STICHE_AB, BST_UNCHECKED);
    EXPECT_FALSE(Aktiv(d.Item(IDC_VE_AUSBLENDEN_AB)));
    // 150 was accepted in the test above; 250 is refused with a message.
    d.SetText(IDC_VE_HELLIGKEIT, "250");
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK);
    d.Click(IDOK);
    Pump();
    EXPECT_EQ(script.Remaining(), 0u);
    for (const char* key : {"Strichdicke", "Helligkeit", "AublendenAktiv", "Fadenschneiden"}) {
        // The valid settings are missing too: one bad value keeps the whole set from being stored.
        EXPECT_EQ(Wert(key), -99) << key;
    }
    EXPECT_EQ(view.commands, (std::vector<WPARAM>{ID_VERIMO_NEUZEICHNEN}));
}

TEST_F(VerimoTest, BeendenAsksTheViewToSwitchOffAndDestroyingStoresThePosition) {
    Oeffne();
    ui::DialogDriver d(dlg->m_hWnd);
    d.Click(IDCANCEL);
    Pump();
    // Cancel does not close the window itself; it only posts the command to the view.
    EXPECT_EQ(view.commands, (std::vector<WPARAM>{ID_VERIMO}));
    // The command goes to the parent given to Create, not to the main window.
    EXPECT_TRUE(main.commands.empty());
    // Taken before the window is destroyed, because afterwards it has no position to compare with.
    const CRect r = Fenster(*dlg);
    dlg->DestroyWindow();
    EXPECT_EQ(Wert("PositionX"), r.left);
    EXPECT_EQ(Wert("PositionY"), r.top);
}

}  // namespace
