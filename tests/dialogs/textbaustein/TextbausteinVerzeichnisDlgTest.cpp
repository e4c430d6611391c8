// Dialogs 820 and 214: the text modules of a design listed by number,
// preselected, added, edited (a taken number refused with 2227) and
// deleted, and the columns a row shows.

#include "../../controls/ControlTestSupport.h"

#include "dialogs/textbaustein/TextbausteinDlg.h"
#include "dialogs/textbaustein/TextbausteinVerzeichnisDlg.h"
#include "dialogs/verzeichnis/VerzeichnisZeile.h"
#include "document/EditDoc.h"
#include "platform/ui/controls/ControlWindow.h"
#include "platform/ui/controls/ListBox.h"

namespace {

// Runs the directory dialog over a document with two text modules and compares the rows, the
// selection and the document afterwards. A script queued before DoModal() supplies one step for
// each dialog that opens, nested entry dialogs and message boxes included, in the order they
// appear. The steps copy what they see into locals of the test, which are checked once the dialog
// has ended. The last two tests do without the document and try the entry dialog and the text
// helpers directly.
class TextbausteinTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // 12 goes in before 7, so rows reading 00007, 00012 show an order by number and not by
        // insertion.
        Modul(12, "zwoelf");
        Modul(7, "sieben");
        // Cleared so that a later IsModified() reflects the dialog's work and not this setup.
        doc.SetModifiedFlag(FALSE);
    }
    // Appends straight to the document's list, with no check for a number already taken.
    void Modul(WORD nummer, const char* text) {
        CEdit_Doc::TextfunktionEintrag e;
        e.nummer = nummer;
        e.text = text;
        doc.GetTextfunktionen().push_back(e);
    }
    // Reads the rows from the live list box, so it can be called only from a step while the dialog
    // is open.
    static std::vector<CString> Zeilen(ui::DialogDriver& d) {
        CListBox* liste = static_cast<CListBox*>(CWnd::FromHandle(d.Item(IDC_TBV_LISTE)));
        std::vector<CString> texte;
        for (int i = 0; i < liste->GetCount(); ++i) {
            CString t;
            liste->GetText(i, t);
            texte.push_back(t);
        }
        return texte;
    }
    // Gives LB_ERR, which is -1, when no row is selected.
    static int Auswahl(ui::DialogDriver& d) {
        return int(::SendMessage(d.Item(IDC_TBV_LISTE), LB_GETCURSEL, 0, 0));
    }
    // The pointer leads into the document's own list, so it must not be kept across a change of
    // that list. The result is null when the number is missing, and tests use that to prove a
    // deletion.
    const CEdit_Doc::TextfunktionEintrag* Finde(WORD nummer) {
        for (const auto& e : doc.GetTextfunktionen()) {
            if (e.nummer == nummer) {
                return &e;
            }
        }
        return nullptr;
    }

    CEdit_Doc doc;
};

TEST_F(TextbausteinTest, RowsAreOrderedByNumberAndTheNumberIsPreselected) {
    struct Fall {
        const char* name;
        WORD vorwahl;
        int auswahl;
        // GetSelected() after OK. For the missing number 8 it is 0xFFFF and not 8, because the
        // result follows the selected row and not the number passed in.
        WORD ergebnis;
    };
    const Fall faelle[] = {
        {"12 selects row 00012", 12, 1, 12},
        {"0xFFFF selects nothing", 0xFFFF, -1, 0xFFFF},
        {"a missing number selects nothing", 8, -1, 0xFFFF},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CTextbausteinVerzeichnisDlg dlg;
        dlg.SetDocument(&doc);
        dlg.SetSelected(f.vorwahl);
        std::vector<CString> zeilen;
        // Neither a row index nor the -1 of an empty selection, so a step that never ran cannot
        // pass for the "selects nothing" cases.
        int auswahl = -2;
        ui::ModalScript script;
        script.Then(DialogStep("Textbaustein Verzeichnis", [&](ui::DialogDriver& d) {
            zeilen = Zeilen(d);
            auswahl = Auswahl(d);
            d.Click(IDOK);
        }));
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(zeilen, (std::vector<CString>{"00007", "00012"}));
        EXPECT_EQ(auswahl, f.auswahl);
        EXPECT_EQ(dlg.GetSelected(), f.ergebnis);
    }
}

TEST_F(TextbausteinTest, ADoubleClickEndsWithTheRowsNumber) {
    CTextbausteinVerzeichnisDlg dlg;
    dlg.SetDocument(&doc);
    ui::ModalScript script;
    script.Then(DialogStep("Textbaustein Verzeichnis", [&](ui::DialogDriver& d) {
        d.Select(IDC_TBV_LISTE, 0);
        // The notification carries no row, so row 0 has to be selected first. The dialog then ends
        // with IDOK and no button is clicked.
        ui::NotifyParent(d.Item(IDC_TBV_LISTE), LBN_DBLCLK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetSelected(), 7);
}

TEST_F(TextbausteinTest, EditingSevenToTheExistingTwelveShows2227AndKeepsSeven) {
    CTextbausteinVerzeichnisDlg dlg;
    dlg.SetDocument(&doc);
    CString wiederGezeigt;
    ui::ModalScript script;
    script.Then(DialogStep("Textbaustein Verzeichnis", [&](ui::DialogDriver& d) {
              d.Select(IDC_TBV_LISTE, 0);
              // This click returns only after the nested entry dialog and its message box are
              // finished. The Cancel below therefore closes the directory after all the later
              // steps have run.
              d.Click(IDC_TBV_BEARBEITEN);
              d.Click(IDCANCEL);
          }))
        .Then(DialogStep("Textbaustein", [](ui::DialogDriver& d) {
            d.SetText(IDC_TB_NUMMER, "12");
            d.SetText(IDC_TB_TEXT, "neu");
            d.Click(IDOK);
        }))
        .AnswerMessageBox(IDOK, "Text <12> existiert bereits!")
        .Then(DialogStep("Textbaustein", [&](ui::DialogDriver& d) {
            // The second "Textbaustein" step shows that the entry dialog comes back after the
            // refusal with the typed values, 12 and "neu", and not with those of module 7.
            wiederGezeigt = d.Text(IDC_TB_NUMMER) + "/" + d.Text(IDC_TB_TEXT);
            d.Click(IDCANCEL);
        }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Zero means that each queued step and message box was really used. Without this check a
    // dialog that failed to appear could go unnoticed.
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(wiederGezeigt, CString("12/neu"));
    ASSERT_NE(Finde(7), nullptr);
    EXPECT_EQ(Finde(7)->text, CString("sieben"));
    EXPECT_EQ(Finde(12)->text, CString("zwoelf"));
}

TEST_F(TextbausteinTest, NewEditAndDeleteChangeTheDocumentAtOnce) {
    CTextbausteinVerzeichnisDlg dlg;
    dlg.SetDocument(&doc);
    std::vector<CString> nachNeu;
    std::vector<CString> nachBearbeiten;
    int auswahlNachNeu = -1;
    ui::ModalScript script;
    script.Then(DialogStep("Textbaustein Verzeichnis", [&](ui::DialogDriver& d) {
              d.Click(IDC_TBV_NEU);
              nachNeu = Zeilen(d);
              auswahlNachNeu = Auswahl(d);
              d.Select(IDC_TBV_LISTE, 1);  // 00009
              d.Click(IDC_TBV_BEARBEITEN);
              nachBearbeiten = Zeilen(d);
              // With 9 renumbered to 30 the rows are 00007, 00012, 00030, so row 0 is still module
              // 7, the one named in the question answered with IDYES.
              d.Select(IDC_TBV_LISTE, 0);
              d.Click(IDC_TBV_LOESCHEN);
              d.Click(IDCANCEL);
          }))
        .Then(DialogStep("Textbaustein", [](ui::DialogDriver& d) {
            d.SetText(IDC_TB_NUMMER, "9");
            d.SetText(IDC_TB_TEXT, "neun\r\nzweite Zeile");
            d.Click(IDOK);
        }))
        .Then(DialogStep("Textbaustein", [](ui::DialogDriver& d) {
            // Only the number is typed here. The text "neun" with its second line must come
            // through the edit unchanged, which is checked on module 30 at the end.
            d.SetText(IDC_TB_NUMMER, "30");
            d.Click(IDOK);
        }))
        .AnswerMessageBox(IDYES, "Text <7> wirklich l\xF6schen?");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(nachNeu, (std::vector<CString>{"00007", "00009", "00012"}));
    EXPECT_EQ(auswahlNachNeu, 1);
    EXPECT_EQ(nachBearbeiten, (std::vector<CString>{"00007", "00012", "00030"}));
    EXPECT_EQ(Finde(7), nullptr);
    ASSERT_NE(Finde(30), nullptr);
    EXPECT_EQ(Finde(30)->text, CString("neun\r\nzweite Zeile"));
    // A real month is 1 to 12, so a value other than 0 shows that the entry was given a date.
    EXPECT_NE(Finde(30)->datum.monat, 0);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(TextbausteinTest, TheEntryRefusesNumbersOutsideOneTo65000) {
    CTextbausteinDlg dlg;
    ui::ModalScript script;
    script.Then(DialogStep("Textbaustein", [](ui::DialogDriver& d) {
              // 65001 brings the one message box and leaves the dialog open, so the same step can
              // type 65000, the highest accepted number, and end it with OK.
              d.SetText(IDC_TB_NUMMER, "65001");
              d.Click(IDOK);
              d.SetText(IDC_TB_NUMMER, "65000");
              d.Click(IDOK);
          }))
        .AnswerMessageBox(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nNummer, 65000u);
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(TextbausteinTest, TheColumnsOfARow) {
    const CString sechzig(std::string(60, 'x').c_str());
    // Two limits act on the name column: 60 characters are cut to 40, and "kurz\r\nzwei" ends at
    // the line break, leaving four.
    EXPECT_EQ(CTextbausteinVerzeichnisDlg::NamenText(sechzig + "\nmehr").GetLength(), 40);
    EXPECT_EQ(CTextbausteinVerzeichnisDlg::NamenText("kurz\r\nzwei"), CString("kurz"));
    const CEdit_Doc::AenderungsDatum datum = DatumAus(2024, 3, 5, 9, 7, 1);
    // The year is stored as an offset from 1980: 2024 gives 44 and 2008 gives 28.
    EXPECT_EQ(datum.jahr, 44);
    EXPECT_EQ(DatumAus(2008, 1, 1, 0, 0, 0).jahr, 28);
    // The day is padded with a blank to two places, the seconds are dropped, and the text ends
    // with a blank.
    EXPECT_EQ(FormatiereDatum(datum), CString(" 5.03.2024 09:07 "));
}

}  // namespace
