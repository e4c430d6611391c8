// "Farben definieren", opened from "Standardfarben": its languages, the
// name checks before saving, the questions of OK and Cancel, and the list
// editing with the colour editor.

#include <QTest>

#include "FarbDlgUmgebung.h"
#include "kalvo/Kalvo.h"
#include "kalvo/farbdlg/FarbDlgTexte.h"
#include "kalvo/farbdlg/FarbenDefinierenDlg.h"
#include "kalvo/farbdlg/StandardfarbenDlg.h"
#include "kalvo/farben/FarbTabelle.h"
#include "platform/ui/Messages.h"
#include "platform/ui/controls/ListBox.h"

namespace {

using muster_test::FarbDlgUmgebung;

constexpr COLORREF kRot = RGB(200, 10, 10);

class FarbenDefinierenDlgTest : public FarbDlgUmgebung {
protected:
    void SetUp() override {
        FarbDlgUmgebung::SetUp();
        CString alpha("Alpha");
        // Two entries, each a colour with its number. The tests below build on them: a list count
        // of 2, and the entry with colour RGB(1, 2, 3) and number 1200 at index 1.
        ASSERT_TRUE(farbtabelle::Speichere(alpha, {{kRot, 1}, {RGB(1, 2, 3), 1200}}));
    }
    // The definition dialog from the standard colours' button, with the
    // steps that follow it.
    void Definiere(unsigned flags, const char* titel, std::function<void(ui::DialogDriver&)> act,
                   std::vector<ui::ModalScript::Step> danach = {}) {
        // All steps are queued before StandardfarbenAuswahl runs, because the dialogs are driven
        // from within that call.
        ui::ModalScript script;
        script.Then(DialogStep("", [](ui::DialogDriver& d) {
            d.Click(IDC_SF_DEFINIEREN);
            // Closes the outer dialog as well, so that StandardfarbenAuswahl returns to the test.
            d.Click(IDCANCEL);
        }));
        script.Then(DialogStep(titel, std::move(act)));
        // Follow-up boxes are expected in the order of the vector, so a test lists its questions
        // in the order they appear.
        for (auto& s : danach) {
            script.Then(std::move(s));
        }
        StandardfarbenAuswahl(flags, nullptr);
        // A question that was expected but did not come leaves its step in the script and fails
        // here.
        EXPECT_EQ(script.Remaining(), 0u);
        // Seen()[0] is the standard colours' dialog and Seen()[1] the definition dialog; 0 stands
        // for a definition dialog that did not open.
        m_gesehen = script.Seen().size() > 1 ? script.Seen()[1].id : 0;
    }
    static ui::ModalScript::Step Frage(INT_PTR antwort, const char* text) {
        ui::ModalScript::Step s;
        s.kind = ui::ModalKind::MessageBox;
        s.textContains = text;
        // The answer is posted, not sent: the box's own message loop takes it after this function
        // has returned.
        s.act = [antwort](HWND box) { PostMessage(box, WM_COMMAND, WPARAM(antwort), 0); };
        return s;
    }
    // A name typed into the box as the user types it.
    static void TippeName(ui::DialogDriver& d, const char* name) {
        d.SetText(IDC_FD_NAME, name);
        // The edit notification is sent by hand, control id in the low word and code in the high
        // word, so that the dialog reacts to the text as to typing.
        CWnd::FromHandle(d.Window())
            ->SendMessage(WM_COMMAND, MAKELONG(IDC_FD_NAME, CBN_EDITCHANGE),
                          LPARAM(d.Item(IDC_FD_NAME)));
    }
    static CListBox* Liste(ui::DialogDriver& d) {
        // As in MFC, FromHandlePermanent finds only a window object the dialog itself has
        // attached, so the cast holds as long as the dialog keeps this control as a CListBox.
        return static_cast<CListBox*>(CWnd::FromHandlePermanent(d.Item(IDC_FD_TABELLE)));
    }
    UINT m_gesehen = 0;
};

TEST_F(FarbenDefinierenDlgTest, LanguagesZeroAndElevenOpenTheEnglishTemplate) {
    for (const unsigned sprache : {0u, 11u}) {
        Definiere(sprache, "define colors", [](ui::DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_FD_NAME), "Alpha.ftb");
            EXPECT_EQ(Liste(d)->GetCount(), 2);
            EXPECT_EQ(d.Text(IDC_FD_NEU), "New");
            d.Click(IDCANCEL);
        });
        // Both languages must arrive at the same dialog template, not just at the same title.
        EXPECT_EQ(m_gesehen, 122u) << sprache;
    }
}

TEST_F(FarbenDefinierenDlgTest, NewNameWithATakenFirstLetterIsRefused) {
    Definiere(2, "define colors",
              [](ui::DialogDriver& d) {
                  // "Apfel" shares its A with the existing "Alpha"; after the message box the
                  // focus is back on the name, ready for a correction.
                  TippeName(d, "Apfel");
                  d.Click(IDC_FD_SPEICHERN);
                  EXPECT_EQ(FocusId(), IDC_FD_NAME);
                  d.Click(IDCANCEL);
              },
              {Frage(IDOK, "unique first letter")});
    EXPECT_FALSE(farbdlg::TabelleExistiert("Apfel.ftb"));
}

TEST_F(FarbenDefinierenDlgTest, NameWithAFolderIsRefusedAsAnIllegalName) {
    Definiere(2, "define colors",
              [](ui::DialogDriver& d) {
                  // Z is not taken by "Alpha", so the folder part alone can cause this refusal.
                  TippeName(d, "../Zeder");
                  d.Click(IDC_FD_SPEICHERN);
                  d.Click(IDCANCEL);
              },
              {Frage(IDOK, "Illegal Name")});
    EXPECT_FALSE(std::filesystem::exists(m_ordner / "Zeder.ftb"));
}

TEST_F(FarbenDefinierenDlgTest, ExistingTableTypedWithUpperCaseExtensionAsksBeforeOverwriting) {
    Definiere(2, "define colors",
              [](ui::DialogDriver& d) {
                  // Name and extension both differ from "Alpha.ftb" in case, and it still has to
                  // count as the same table.
                  TippeName(d, "alpha.FTB");
                  // Makes the list differ from the file: 3 entries against 2. After the answer No
                  // the file must still load with 2.
                  d.Click(IDC_FD_EINFUEGEN);
                  d.Click(IDC_FD_SPEICHERN);
                  d.Click(IDCANCEL);
              },
              {Frage(IDNO, "overwrite")});
    std::vector<FarbTabEintrag> eintraege;
    CString name("Alpha");
    ASSERT_TRUE(farbtabelle::Lade(name, eintraege));
    EXPECT_EQ(eintraege.size(), 2u);
}

TEST_F(FarbenDefinierenDlgTest, CancelDiscardsWithoutAQuestionAndOkAsks) {
    // No message box is queued for this run: New followed by Cancel has to close without asking.
    Definiere(2, "define colors", [](ui::DialogDriver& d) {
        d.Click(IDC_FD_NEU);
        d.Click(IDCANCEL);
    });
    Definiere(2, "define colors",
              [](ui::DialogDriver& d) {
                  d.Click(IDC_FD_EINFUEGEN);
                  EXPECT_EQ(Liste(d)->GetCount(), 3);
                  // OK raises two questions in turn, whether to save and, as "Alpha" exists,
                  // whether to overwrite it.
                  d.Click(IDOK);
              },
              {Frage(IDYES, "save the Color table"), Frage(IDYES, "overwrite")});
    std::vector<FarbTabEintrag> eintraege;
    CString name("Alpha");
    ASSERT_TRUE(farbtabelle::Lade(name, eintraege));
    // 2 + 1 entries. This also shows that the cancelled run before left the file alone, although
    // New had been clicked there.
    ASSERT_EQ(eintraege.size(), 3u);
    // The inserted entry lies between the two old ones and starts as middle grey with the number
    // 0.
    EXPECT_EQ(eintraege[1].nummer, 0);
    EXPECT_EQ(eintraege[1].farbe, RGB(128, 128, 128));
}

TEST_F(FarbenDefinierenDlgTest, NumberTypedInPlaceEndsOnLosingTheFocus) {
    Definiere(2, "define colors", [](ui::DialogDriver& d) {
        Liste(d)->SetFocus();
        d.Select(IDC_FD_TABELLE, 1);
        // The double click opens the number field in place over entry 1, whose number is 1200.
        CWnd::FromHandle(d.Window())
            ->SendMessage(WM_COMMAND, MAKELONG(IDC_FD_TABELLE, LBN_DBLCLK),
                          LPARAM(d.Item(IDC_FD_TABELLE)));
        ASSERT_EQ(FocusId(), IDC_FD_NUMMER);
        d.SetText(IDC_FD_NUMMER, "77");
        // Taking the focus away from the field is what ends the input; no key or button confirms
        // it.
        Liste(d)->SetFocus();
        CString text;
        Liste(d)->GetText(1, text);
        EXPECT_EQ(text, "77");
        // The colour travels in the item data and must survive the change of the item's text.
        EXPECT_EQ(COLORREF(Liste(d)->GetItemData(1)), RGB(1, 2, 3));
        EXPECT_TRUE(CWnd::FromHandle(d.Item(IDC_FD_SPEICHERN))->IsWindowEnabled());
        d.Click(IDCANCEL);
    });
}

}  // namespace
