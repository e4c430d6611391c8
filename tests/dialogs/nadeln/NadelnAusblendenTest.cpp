// The needle hiding dialog: which needles it offers, what it returns and
// the two display switches.
#include "../../controls/ProfilDialogTest.h"
#include "dialogs/nadeln/NadelnAusblendenDlg.h"
#include "platform/ui/ModalHook.h"

namespace {

// Gives the tests their needle sets and a check-state reader. A test hands its data to the dialog
// first, looks at the controls inside the function passed to Run, and reads the dialog's results
// after Run has returned.
class NadelnAusblendenTest : public ProfilDialogTest {
protected:
    static CNeedleSet Nadeln(std::initializer_list<int> nadeln) {
        CNeedleSet set;
        for (int n : nadeln) {
            set.Set(n, true);
        }
        return set;
    }
    // An indeterminate box would count as not checked, since the state must equal BST_CHECKED.
    static bool Checked(ui::DialogDriver& d, int id) {
        return ::SendMessage(d.Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
};

TEST_F(NadelnAusblendenTest, UnusedNeedlesAreDisabledCheckedAndReturnedAsHidden) {
    const CNeedleSet used = Nadeln({1, 3});
    EXPECT_EQ(CNadelnAusblendenDlg::FormFuer(used), IDD_NADELN_AUSBLENDEN);
    CNadelnAusblendenDlg dlg(CNadelnAusblendenDlg::FormFuer(used));
    dlg.SetUsedNeedles(used);
    EXPECT_EQ(Run(dlg, [](ui::DialogDriver& d) {
                  for (int n = 1; n <= 19; ++n) {
                      const bool benutzt = n == 1 || n == 3;
                      // IsWindowEnabled returns a BOOL, so the comparison with FALSE turns it into
                      // a bool that can be compared with benutzt.
                      EXPECT_EQ(::IsWindowEnabled(d.Item(IDC_NA_NADEL + n)) != FALSE, benutzt) << n;
                      EXPECT_EQ(Checked(d, IDC_NA_NADEL + n), !benutzt) << n;
                  }
                  // Control ids count up from IDC_NA_NADEL by needle number, so a null item at 20
                  // shows that this form ends at needle 19.
                  EXPECT_EQ(d.Item(IDC_NA_NADEL + 20), nullptr);
                  d.Click(IDOK);
              }),
              IDOK);
    const CNeedleSet hidden = dlg.GetHiddenNeedles();
    for (int n = 1; n <= 19; ++n) {
        EXPECT_EQ(hidden.Contains(n), n != 1 && n != 3) << n;
    }
    EXPECT_FALSE(hidden.Contains(20)) << "only the form's needles come back";
}

TEST_F(NadelnAusblendenTest, TheLongFormOpensForNeedleTwentyAndShowsOnlyItsColours) {
    // Needle 20 is used and hidden: its box starts checked but stays enabled, and unchecking it
    // takes 20 out of the result. Needle 21 is unused, so it comes back hidden without a click.
    const CNeedleSet used = Nadeln({2, 20});
    ASSERT_EQ(CNadelnAusblendenDlg::FormFuer(used), IDD_NADELN_AUSBLENDEN_99);
    CNadelnAusblendenDlg lang(IDD_NADELN_AUSBLENDEN_99);
    EXPECT_EQ(lang.GetNeedleCount(), 99);
    lang.SetUsedNeedles(used);
    lang.SetHiddenNeedles(Nadeln({20}));
    COLORREF farben[CNadelnAusblendenDlg::kNadeln];
    for (int i = 0; i < CNadelnAusblendenDlg::kNadeln; ++i) {
        // The red part equals the index, so a colour that lands in the wrong box is noticed; index
        // 40 gives RGB(40, 80, 215).
        farben[i] = RGB(i, 2 * i, 255 - i);
    }
    lang.SetNeedleColors(farben);
    Run(lang, [&](ui::DialogDriver& d) {
        EXPECT_TRUE(Checked(d, IDC_NA_NADEL + 20));
        EXPECT_TRUE(::IsWindowEnabled(d.Item(IDC_NA_NADEL + 20)));
        EXPECT_NE(d.Item(IDC_NA_NADEL + 99), nullptr);
        // m_boxen counts from 0 and the control ids from 1, so needle 99 is element 98.
        EXPECT_EQ(lang.m_boxen[98].m_hWnd, d.Item(IDC_NA_FARBE + 99));
        d.Check(IDC_NA_NADEL + 20, BST_UNCHECKED);
        d.Click(IDOK);
    });
    EXPECT_FALSE(lang.GetHiddenNeedles().Contains(20));
    EXPECT_TRUE(lang.GetHiddenNeedles().Contains(21));

    // The short form keeps the colours beyond its count without a window.
    CNadelnAusblendenDlg kurz(IDD_NADELN_AUSBLENDEN);
    kurz.SetNeedleColors(farben);
    kurz.SetUsedNeedles(Nadeln({1}));
    Run(kurz, [&](ui::DialogDriver& d) {
        EXPECT_EQ(kurz.m_boxen[0].GetColor(), farben[0]);
        EXPECT_EQ(kurz.m_boxen[0].m_hWnd, d.Item(IDC_NA_FARBE + 1));
        // Element 40 belongs to needle 41, beyond the 19 of the short form: it has no window but
        // must still hold its colour.
        EXPECT_EQ(kurz.m_boxen[40].m_hWnd, nullptr);
        EXPECT_EQ(kurz.m_boxen[40].GetColor(), farben[40]);
        d.Click(IDCANCEL);
    });
}

TEST_F(NadelnAusblendenTest, TheSwitchesShowTheInverseOfTheDisplayFlags) {
    // One case: the flags before, the clicks, and the flags after. In the first case both flags
    // are 1, so both boxes start clear; checking the first one turns its flag to 0 while the other
    // stays 1.
    struct Fall {
        BYTE koord, laser;
        UINT klickKoord, klickLaser;
        BYTE koordDanach, laserDanach;
    };
    for (const Fall& f : {Fall{1, 1, BST_CHECKED, BST_UNCHECKED, 0, 1}, Fall{0, 0, BST_UNCHECKED, BST_UNCHECKED, 1, 1},
                          Fall{1, 0, BST_UNCHECKED, BST_CHECKED, 1, 0}}) {
        CNadelnAusblendenDlg dlg;
        dlg.SetUsedNeedles(Nadeln({1}));
        dlg.m_bKoordinaten = f.koord;
        dlg.m_bLaser = f.laser;
        Run(dlg, [&](ui::DialogDriver& d) {
            EXPECT_EQ(Checked(d, IDC_NA_KOORD_AUS), f.koord == 0);
            EXPECT_EQ(Checked(d, IDC_NA_LASER_AUS), f.laser == 0);
            EXPECT_TRUE(::IsWindowVisible(d.Item(IDC_NA_LASER_AUS)));
            d.Check(IDC_NA_KOORD_AUS, f.klickKoord);
            d.Check(IDC_NA_LASER_AUS, f.klickLaser);
            d.Click(IDOK);
        });
        EXPECT_EQ(dlg.m_bKoordinaten, f.koordDanach);
        EXPECT_EQ(dlg.m_bLaser, f.laserDanach);
    }
}

}  // namespace
