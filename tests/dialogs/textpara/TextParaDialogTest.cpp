// Dialog 146 "Text Parameter": its fields refreshed from the text
// controller (empty where the letters differ), its notifications to the
// owner with the text bar's codes, and a picture of each page in
// test-output/dialogs/textpara.

#include <QDir>
#include <QImage>

#include "../../controls/ControlTestSupport.h"
#include "dialogs/textpara/TextParaDialog.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/ui/controls/ControlStyles.h"
#include "support/Blockschrift.h"

namespace {


// Sets up a text controller with the letters A, B and C and the dialog under an owner window that
// records the commands it receives. One direction is tested by changing the letters, calling a
// Refresh method and reading the fields. The other is tested by sending WM_COMMAND to the dialog
// or its pages and reading what reaches the owner. The refresh is an explicit call: the tests make
// it after each change to the letters before they look at the dialog.
class TextParaDialogTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // The font registry is shared static state, so it is emptied here and again in TearDown().
        // "Block" must be registered before LadeSchrift() can find it.
        CSchrift::ResetFontRegistry();
        CSchrift::RegisterFont("Block", &Blockschrift);
        c.SetBausteinListe(&liste);
        ASSERT_TRUE(c.LadeSchrift("Block"));
        for (const char* p = "ABC"; *p != 0; ++p) {
            c.InsertZeichen(WORD(*p), true, nullptr);
        }
        ASSERT_TRUE(CreateTopLevel(frame, 50, 50, 300, 200, WS_OVERLAPPEDWINDOW));
        ASSERT_TRUE(dlg.Create(&frame));
    }
    void TearDown() override {
        // Teardown runs against the order of setup: the dialog goes before the window that owns
        // it, and the letters go before the registry their font came from is emptied.
        dlg.DestroyWindow();
        frame.DestroyWindow();
        liste.DeleteAll();
        CSchrift::ResetFontRegistry();
        ControlTest::TearDown();
    }
    std::string Feld(int id) const {
        CString s;
        dlg.GetDlgItemText(id, s);
        return std::string(s);
    }

    CBausteinList liste;
    CTextController c;
    NoticeWnd frame;
    CTextParaDialog dlg;
};

TEST_F(TextParaDialogTest, FieldsShowTheSelectionsCommonValuesAndStayEmptyWhenMixed) {
    c.SelectAll();
    c.SetBreite(80);
    c.SetZeichenabstand(10);
    c.SetStichlage(30);
    // A field with the keyboard focus keeps what is typed: the focus elsewhere.
    dlg.GetDlgItem(IDC_TP_SEITEN)->SetFocus();
    dlg.RefreshAlle(c);
    EXPECT_EQ(Feld(IDC_TP_BREITE), "80");
    EXPECT_EQ(Feld(IDC_TP_ZEICHENABSTAND), "10");
    // 10 % of 30 mm.
    EXPECT_EQ(Feld(IDC_TP_ZEICHENABSTAND_MM), "3.0");
    EXPECT_EQ(Feld(IDC_TP_STICHLAGE), "30");
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_TP_EINSTICH), UINT(BST_UNCHECKED));
    // One letter of another size: the millimetres have no common base.
    c.ClearSelection();
    // With the selection cleared the new size reaches one letter only. The spacing is still 10
    // percent for all three, so that field keeps its value while the one in millimetres goes
    // empty.
    c.SetGroesse(40.0);
    c.SelectAll();
    dlg.RefreshAlle(c);
    EXPECT_EQ(Feld(IDC_TP_ZEICHENABSTAND), "10");
    EXPECT_EQ(Feld(IDC_TP_ZEICHENABSTAND_MM), "");
    c.ClearSelection();
    c.SetBreite(90);
    c.SelectAll();
    // This narrower refresh covers the width field too: with one letter at 90 and the others at 80
    // it goes empty.
    dlg.RefreshAbstaende(c);
    EXPECT_EQ(Feld(IDC_TP_BREITE), "");
}

TEST_F(TextParaDialogTest, BorderButtonsShowTheLettersBorderKind) {
    c.SelectAll();
    dlg.RefreshAlle(c);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_TP_RAND), UINT(BST_UNCHECKED));
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_TP_RUNNING), UINT(BST_UNCHECKED));
    std::vector<CBuchstabe*> letters = c.GetSelectedLetters();
    ASSERT_EQ(letters.size(), 3U);
    for (CBuchstabe* letter : letters) {
        // Both border bits are named in the second argument, so each letter ends up with the
        // filling bit set and the outline bit clear.
        letter->SetLetterFlags(kBuchstabeZweitFuellung, kBuchstabeZweitFuellung | kBuchstabeZweitUmriss);
    }
    dlg.RefreshRandart(c);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_TP_RAND), UINT(BST_CHECKED));
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_TP_RUNNING), UINT(BST_UNCHECKED));
    // Now two letters have the filling and one the outline. Neither kind is common to the
    // selection, so both buttons show the indeterminate state.
    letters[1]->SetLetterFlags(kBuchstabeZweitUmriss, kBuchstabeZweitFuellung | kBuchstabeZweitUmriss);
    dlg.RefreshRandart(c);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_TP_RAND), UINT(BST_INDETERMINATE));
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_TP_RUNNING), UINT(BST_INDETERMINATE));
}

TEST_F(TextParaDialogTest, ChangesGoToTheOwnerWithTheTextBarsCodes) {
    const HWND fenster = dlg.m_hWnd;
    // Empties the owner's record, sends one command and returns a copy of what arrived.
    // SendMessage returns after the handling is done, so nothing needs to be waited for. Comparing
    // the whole vector also proves that exactly one notification was passed on.
    const auto melde = [&](int id, WORD code, HWND from) {
        frame.commands.clear();
        ::SendMessage(from, WM_COMMAND, MAKEWPARAM(id, code), LPARAM(fenster));
        return frame.commands;
    };
    using V = std::vector<WPARAM>;
    EXPECT_EQ(melde(IDC_TP_BREITE, EN_KILLFOCUS, fenster), (V{MAKEWPARAM(IDC_TP_BREITE, kTpFeld)}));
    EXPECT_EQ(melde(IDC_TP_UEBERGANG, CBN_SELCHANGE, fenster), (V{MAKEWPARAM(IDC_TP_UEBERGANG, kTpFeld)}));
    EXPECT_EQ(melde(IDC_TP_RAND, BN_CLICKED, fenster), (V{MAKEWPARAM(IDC_TP_RAND, kTpKnopf)}));
    const HWND fuellung = dlg.GetSeitenDialog(0)->m_hWnd;
    const HWND rand = dlg.GetSeitenDialog(1)->m_hWnd;
    EXPECT_EQ(melde(IDC_TP_ERWEITERT, BN_CLICKED, fuellung), (V{MAKEWPARAM(IDC_TP_ERWEITERT, kTpKnopf)}));
    // The same control id is reported with a different code depending on the page: kTpKnopf from
    // page 0, kTpErweitert from page 1.
    EXPECT_EQ(melde(IDC_TP_ERWEITERT, BN_CLICKED, rand), (V{MAKEWPARAM(IDC_TP_ERWEITERT, kTpErweitert)}));
    EXPECT_EQ(melde(1113, EN_KILLFOCUS, rand), (V{MAKEWPARAM(1113, kTpFeld)}));
    frame.commands.clear();
    // A page change is reported with the id of the page's dialog, not with its index: page 2
    // arrives as IDD_TEXT_SEITE_RANDLINIE.
    dlg.ZeigeSeite(2);
    EXPECT_EQ(frame.commands, (V{MAKEWPARAM(IDD_TEXT_SEITE_RANDLINIE, kTpSeite)}));
    // Enter and Esc leave the window open.
    ::SendMessage(fenster, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(::IsWindow(fenster));
}

TEST_F(TextParaDialogTest, EachPageIsPictured) {
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/dialogs/textpara";
    QDir().mkpath(ordner);
    c.SelectAll();
    dlg.GetDlgItem(IDC_TP_SEITEN)->SetFocus();
    dlg.RefreshAlle(c);
    dlg.ShowWindow(SW_SHOW);
    for (int seite = 0; seite < 3; ++seite) {
        dlg.ZeigeSeite(seite);
        const QImage bild = dlg.GetWidget()->grab().toImage();
        EXPECT_FALSE(bild.isNull());
        // The number in the file name is 857 plus the page index, so pages 0 to 2 give 857, 858
        // and 859.
        EXPECT_TRUE(bild.save(ordner + QString("/146_text_parameter_%1.png").arg(857 + seite)));
    }
}

}  // namespace
