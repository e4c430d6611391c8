// The needle picker popup: its two forms, the choice, the pushed button,
// the work area, the outside-click hook and the numbers' colour.

#include "../../controls/ProfilDialogTest.h"
#include "dialogs/nadeln/NadelAuswahlDlg.h"
#include "platform/core/Profile.h"
#include "platform/gdi/OwnerDrawTypes.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/SystemMetrics.h"

namespace {

// Runs the needle picker popup with its real window: a step acts while the popup is open, and the
// end code and the chosen needle are read afterwards. The form it opens in depends on m_nSelected
// and on the profile entry NadelnAnzeigenBis99, so both have to be in place before Run. Pushed
// state and number colour are asked from the dialog object itself, which works without an open
// window.
class NadelAuswahlTest : public ProfilDialogTest {
protected:
    void SetUp() override {
        ProfilDialogTest::SetUp();
    }
    void TearDown() override {
        ProfilDialogTest::TearDown();
    }
    static bool Sichtbar(ui::DialogDriver& d, int id) { return ::IsWindowVisible(d.Item(id)) != FALSE; }
    static CRect Fenster(ui::DialogDriver& d) {
        CRect rect;
        CWnd::FromHandle(d.Window())->GetWindowRect(&rect);
        return rect;
    }
    static CRect Arbeitsflaeche() {
        CRect rect;
        SystemParametersInfo(SPI_GETWORKAREA, 0, &rect, 0);
        return rect;
    }
};

TEST_F(NadelAuswahlTest, TheCurrentNeedleChoosesTheForm) {
    struct Fall {
        const char* name;
        int nadel;
        int immer;
        bool erweitert;
        int fokus;
    };
    // Needle 3 has its button in the short form, so only the stored 1 opens the long one. Needle
    // 25 lies beyond button 19 and opens the long form although the entry is 0.
    const Fall faelle[] = {
        {"short", 7, 0, false, IDC_NW_NADEL + 7},
        {"always extended", 3, 1, true, IDC_NW_NADEL + 3},
        {"needle above 19", 25, 0, true, IDC_NW_NADEL + 25},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Written for every case, so that the 1 of the second case does not carry over to the
        // third.
        WriteProfileInt("Einstellungen", "NadelnAnzeigenBis99", f.immer);
        CNadelAuswahlDlg dlg;
        dlg.m_nSelected = f.nadel;
        dlg.m_Position = CPoint(50, 40);
        Run(dlg, [&](ui::DialogDriver& d) {
            // Buttons 20 and 99 are the two ends of the range that only the long form shows; 19 is
            // the last button of the short form.
            EXPECT_EQ(Sichtbar(d, IDC_NW_NADEL + 20), f.erweitert);
            EXPECT_EQ(Sichtbar(d, IDC_NW_NADEL + 99), f.erweitert);
            EXPECT_TRUE(Sichtbar(d, IDC_NW_NADEL + 19));
            EXPECT_EQ(d.Text(IDC_NW_ERWEITERN), CString(f.erweitert ? "-" : "+"));
            EXPECT_EQ(FocusId(), f.fokus);
            EXPECT_EQ(Fenster(d).TopLeft(), CPoint(50, 40));
            d.Click(IDCANCEL);
        });
    }
}

TEST_F(NadelAuswahlTest, ANeedleOutsideTheButtonsOpensWithXPushed) {
    // One value above the last button, 99, and one below zero.
    for (int nadel : {120, -3}) {
        SCOPED_TRACE(nadel);
        CNadelAuswahlDlg dlg;
        dlg.m_nSelected = nadel;
        Run(dlg, [&](ui::DialogDriver& d) {
            EXPECT_EQ(FocusId(), IDC_NW_KEINE);
            // 120 is also above 19, yet it does not open the long form: a number without a button
            // counts as no needle.
            EXPECT_FALSE(Sichtbar(d, IDC_NW_NADEL + 20)) << "the short form";
            d.Click(IDCANCEL);
        });
        // The number is replaced by 0 even though the popup was cancelled.
        EXPECT_EQ(dlg.m_nSelected, 0);
        EXPECT_TRUE(dlg.IstGedrueckt(0, 0)) << "\"X\" is drawn pushed";
    }
}

TEST_F(NadelAuswahlTest, ANeedleOrXIsChosenAndTheCheckBoxIsStored) {
    CNadelAuswahlDlg dlg;
    dlg.m_nSelected = 4;
    EXPECT_EQ(Run(dlg, [](ui::DialogDriver& d) {
                  // The box has to be checked first, because the click on a needle closes the
                  // popup with IDOK.
                  d.Check(IDC_NW_IMMER_ERWEITERT, BST_CHECKED);
                  d.Click(IDC_NW_NADEL + 12);
              }),
              IDOK);
    EXPECT_EQ(dlg.m_nSelected, 12);
    EXPECT_EQ(GetProfileInt("Einstellungen", "NadelnAnzeigenBis99", 0), 1u);

    CNadelAuswahlDlg keine;
    keine.m_nSelected = 0;
    EXPECT_TRUE(keine.IstGedrueckt(0, 0)) << "with needle 0 \"X\" and \"+\" are pushed";
    // "+" shares index 0 with "X", so the pushed state asked for index 0 holds for both buttons.
    EXPECT_EQ(CNadelAuswahlDlg::IndexVon(IDC_NW_ERWEITERN), 0);
    EXPECT_FALSE(keine.IstGedrueckt(5, 0));
    // Needle 5 is not the chosen one, so it is pushed only while the draw state carries
    // ODS_SELECTED.
    EXPECT_TRUE(keine.IstGedrueckt(5, ODS_SELECTED));
    // Relies on the entry stored by the first popup above; the order of the two halves matters.
    EXPECT_EQ(Run(keine, [](ui::DialogDriver& d) {
                  EXPECT_TRUE(Sichtbar(d, IDC_NW_NADEL + 20)) << "stored: always extended";
                  d.Click(IDC_NW_KEINE);
              }),
              IDOK);
    EXPECT_EQ(keine.m_nSelected, 0);
}

TEST_F(NadelAuswahlTest, ThePopupStaysOnTheWorkAreaInBothForms) {
    const CRect arbeit = Arbeitsflaeche();
    CNadelAuswahlDlg dlg;
    dlg.m_nSelected = 1;
    // Only 20 pixels from the lower right corner of the work area, so a larger popup has to move
    // left and up to fit.
    dlg.m_Position = CPoint(arbeit.right - 20, arbeit.bottom - 20);
    Run(dlg, [&](ui::DialogDriver& d) {
        const CRect kurz = Fenster(d);
        EXPECT_LE(kurz.right, arbeit.right);
        EXPECT_LE(kurz.bottom, arbeit.bottom);
        d.Click(IDC_NW_ERWEITERN);
        const CRect lang = Fenster(d);
        EXPECT_GT(lang.Height(), kurz.Height());
        EXPECT_LE(lang.bottom, arbeit.bottom);
        // The long form is taller, so the position that suited the short form no longer does and
        // the top has to rise.
        EXPECT_LT(lang.top, kurz.top) << "moved up again";
        EXPECT_EQ(d.Text(IDC_NW_ERWEITERN), CString("-"));
        d.Click(IDC_NW_ERWEITERN);
        EXPECT_FALSE(Sichtbar(d, IDC_NW_NADEL + 20));
        d.Click(IDCANCEL);
    });
}

TEST_F(NadelAuswahlTest, AClickOnAWindowFrameClosesThePopupAsCancel) {
    CNadelAuswahlDlg dlg;
    dlg.m_nSelected = 2;
    const INT_PTR result = Run(dlg, [](ui::DialogDriver& d) {
        EXPECT_EQ(CNadelAuswahlDlg::BeobachtetesFenster(), d.Window());
        MOUSEHOOKSTRUCT record{};
        record.pt = POINT{5, 5};
        // Hands the message straight to the mouse hooks. The step clicks no button, so it is the
        // hook that has to end the dialog.
        ui::RunMouseHooks(WM_NCLBUTTONDOWN, record);
    });
    EXPECT_EQ(result, IDCANCEL);
    // The watched window is asked from the class, not from an object, so a handle left there would
    // outlive this popup.
    EXPECT_EQ(CNadelAuswahlDlg::BeobachtetesFenster(), nullptr) << "the hook went with the window";
}

TEST_F(NadelAuswahlTest, DarkNeedlesGetWhiteNumbersAndLightOnesBlack) {
    CNadelAuswahlDlg dlg;
    // Indexed by needle number: TextFarbe(1) answers for the colour in entry 1.
    dlg.m_Farben[1] = RGB(0, 0, 128);
    dlg.m_Farben[2] = RGB(255, 255, 0);
    EXPECT_EQ(dlg.TextFarbe(1), RGB(255, 255, 255));
    EXPECT_EQ(dlg.TextFarbe(2), RGB(0, 0, 0));
}

}  // namespace
