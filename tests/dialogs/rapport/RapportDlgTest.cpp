// The repeat-pattern dialogs: the row operations of 821's table, dialog 821
// loaded from a sequence with its counts, buttons and OK checks, the
// directory 212, dialog 211, and the modeless repeat display 847.

#include "../../controls/ControlTestSupport.h"

#include "dialogs/rapport/RapportDarstellungDlg.h"
#include "dialogs/rapport/RapportFolge.h"
#include "dialogs/rapport/RapportMusterDlg.h"
#include "dialogs/rapport/RapportVerzeichnisDlg.h"
#include "document/EditDoc.h"
#include "platform/core/Profile.h"
#include "platform/ui/controls/ControlWindow.h"
#include "platform/ui/controls/ListBox.h"

#include <QTemporaryDir>

namespace {

// Makes a needle pattern row. The kind is left at the default of RapportSatz, and the number is
// filled in later by Nummeriert.
RapportSatz Muster(const char* nadeln) {
    RapportSatz s;
    s.nadeln = nadeln;
    return s;
}

// Makes a repetition row. start is the number of the row it repeats from, counted from 1 and not
// an index; anzahl is how often.
RapportSatz Wiederholung(int16_t start, int16_t anzahl) {
    RapportSatz s;
    s.art = RapportArt::kWiederholung;
    s.start = start;
    s.anzahl = anzahl;
    return s;
}

// Numbers the rows from 1 in list order. The list is taken by value, so the caller's braces can be
// passed straight in and the numbered copy is returned.
RapportSaetze Nummeriert(RapportSaetze saetze) {
    for (size_t i = 0; i < saetze.size(); ++i) {
        saetze[i].nummer = int16_t(i + 1);
    }
    return saetze;
}

TEST(RapportZeilenTest, InsertDeleteAndCopyRenumberAndFollowTheStarts) {
    // 1: 11, 2: 01, 3: repeat from 2.
    RapportSaetze saetze = Nummeriert({Muster("11"), Muster("01"), Wiederholung(2, 3)});
    // The new empty row goes in at index 1 and pushes "01" from row 2 to row 3. The repetition
    // must follow it, so its start changes from 2 to 3 and its own number from 3 to 4.
    FuegeSatzEin(saetze, 1, RapportArt::kNadelmuster);
    ASSERT_EQ(saetze.size(), 4u);
    EXPECT_EQ(saetze[1].nadeln, CString(""));
    EXPECT_EQ(saetze[1].nummer, 2);
    EXPECT_EQ(saetze[3].nummer, 4);
    EXPECT_EQ(saetze[3].start, 3);  // still the row "01"
    // A repetition inserted at index 2 becomes row 3 and starts out repeating row 2 once. The
    // older repetition moves to index 4, and its start goes from 3 to 4 with the row it points to.
    FuegeSatzEin(saetze, 2, RapportArt::kWiederholung);
    EXPECT_EQ(saetze[2].start, 2);  // the row before it, once
    EXPECT_EQ(saetze[2].anzahl, 1);
    EXPECT_EQ(saetze[4].start, 4);

    // The first row cannot go while the second is a repetition.
    RapportSaetze vorne = Nummeriert({Muster("1"), Wiederholung(1, 2), Muster("0")});
    // Removing row 1 would leave a repetition at the top with nothing before it to repeat.
    EXPECT_FALSE(LoescheSatz(vorne, 0));
    // Index 3 is one past the end and is refused. Neither refusal changes the list, so index 2 in
    // the next call is still the last row.
    EXPECT_FALSE(LoescheSatz(vorne, 3));
    EXPECT_TRUE(LoescheSatz(vorne, 2));
    // With row 1 gone, "11" becomes row 2 and the repetition row 3, so its start drops from 3 to
    // 2.
    RapportSaetze loeschen = Nummeriert({Muster("1"), Muster("0"), Muster("11"), Wiederholung(3, 2)});
    EXPECT_TRUE(LoescheSatz(loeschen, 0));
    EXPECT_EQ(loeschen.back().nummer, 3);
    EXPECT_EQ(loeschen.back().start, 2);

    // A copy goes before the selected row and takes the original's values.
    RapportSaetze kopie = Nummeriert({Muster("10"), Muster("01"), Wiederholung(1, 4)});
    // Both arguments are indexes from 0: first the row to copy, then the place to insert it. Here
    // the repetition at index 2 is copied to index 1 and gets the number 2.
    KopiereSatz(kopie, 2, 1);
    ASSERT_EQ(kopie.size(), 4u);
    EXPECT_TRUE(kopie[1].IstWiederholung());
    EXPECT_EQ(kopie[1].anzahl, 4);
    EXPECT_EQ(kopie[1].nummer, 2);
    // A target equal to the size of the list appends the copy at the end.
    KopiereSatz(kopie, 0, 4);
    EXPECT_EQ(kopie[4].nadeln, CString("10"));
    EXPECT_EQ(kopie[4].nummer, 5);
}

// Adds the two readers shared by the dialog tests below. Both look at live controls and must be
// called from a script step while the dialog is open.
class RapportDlgTest : public ControlTest {
protected:
    static std::vector<CString> Zeilen(ui::DialogDriver& d, int id) {
        // The cast is not checked, so id must name a list box.
        auto* liste = static_cast<CListBox*>(CWnd::FromHandle(d.Item(id)));
        std::vector<CString> texte;
        for (int i = 0; i < liste->GetCount(); ++i) {
            CString t;
            liste->GetText(i, t);
            texte.push_back(t);
        }
        return texte;
    }
    static bool Aktiv(ui::DialogDriver& d, int id) { return ::IsWindowEnabled(d.Item(id)) != FALSE; }
};

TEST_F(RapportDlgTest, DialogMusterShowsTheRowsCountsAndButtons) {
    CRapportMusterDlg dlg;
    dlg.m_nNummer = 1234;
    dlg.m_strName = "Muster";
    // Two patterns of three needles repeated three times take 18 needles; of the 20 given, 2 are
    // free. The list shows the two patterns, the repetition and the end item 999.
    dlg.m_strFolge = "(LLO+OLO)*3<";
    dlg.m_nNadelAnzahl = 20;
    std::vector<CString> zeilen;
    CString frei;
    // The start values are the opposite of what is expected, so a script step that never ran would
    // fail the test.
    bool wiederholungErste = true;
    bool wiederholungZweite = false;
    CString freiUnbegrenzt;
    ui::ModalScript script;
    script.Then(DialogStep("Rapportmuster", [&](ui::DialogDriver& d) {
        zeilen = Zeilen(d, IDC_RM_LISTE);
        frei = d.Text(IDC_RM_FREI);
        // The first row has no row before it, so a repetition cannot be inserted there; from the
        // second row on it can.
        d.Select(IDC_RM_LISTE, 0);
        wiederholungErste = Aktiv(d, IDC_RM_WIEDERHOLUNG);
        d.Select(IDC_RM_LISTE, 1);
        wiederholungZweite = Aktiv(d, IDC_RM_WIEDERHOLUNG);
        // The star stands for an unlimited number of needles, and the free count then shows a star
        // as well.
        d.SetText(IDC_RM_NADELANZAHL, "*");
        freiUnbegrenzt = d.Text(IDC_RM_FREI);
        d.SetText(IDC_RM_NADELANZAHL, "25");
        d.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(zeilen, (std::vector<CString>{"001", "002", "003", "999"}));
    EXPECT_EQ(frei, CString("2"));
    EXPECT_FALSE(wiederholungErste);
    EXPECT_TRUE(wiederholungZweite);
    EXPECT_EQ(freiUnbegrenzt, CString("*"));
    EXPECT_EQ(dlg.m_nNadelAnzahl, 25);
    EXPECT_EQ(dlg.m_strFolge, CString("(LLO+OLO)*3<"));
}

TEST_F(RapportDlgTest, OkRefusesInconsistentNeedleCounts) {
    struct Fall {
        const char* name;
        const char* folge;
        const char* anzahl;
        const char* meldung;
    };
    // The first sequence needs 18 needles and is given 17. The second ends after three rounds,
    // which does not fit an unlimited number.
    const Fall faelle[] = {
        {"more needles than given: 2235", "(LLO+OLO)*3<", "17", "mehr Nadeln als vorgegeben"},
        {"unlimited needles without endless repetition: 2234", "LLO*3<", "*", "unendlich"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CRapportMusterDlg dlg;
        dlg.m_nNummer = 1000;
        dlg.m_strFolge = f.folge;
        ui::ModalScript script;
        script.Then(DialogStep("Rapportmuster", [&](ui::DialogDriver& d) {
                  d.SetText(IDC_RM_NADELANZAHL, f.anzahl);
                  d.Click(IDOK);  // refused, the dialog stays
                  // The refused OK leaves the dialog open, so it takes Cancel to end DoModal.
                  d.Click(IDCANCEL);
              }))
            .AnswerMessageBox(IDOK, f.meldung);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    // An endless repetition with unlimited needles and a number out of range.
    CRapportMusterDlg dlg;
    // 999 lies just below the range, as other tests here are accepted with 1000. The first OK is
    // therefore refused and the second, with 1001, goes through.
    dlg.m_nNummer = 999;
    // The closing > marks an endless repetition, where < ends a limited sequence, so the unlimited
    // needle count is accepted.
    dlg.m_strFolge = "LO>";
    dlg.m_nNadelAnzahl = CRapportMusterDlg::kUnbegrenzt;
    ui::ModalScript script;
    script.Then(DialogStep("Rapportmuster", [&](ui::DialogDriver& d) {
              d.Click(IDOK);
              d.SetText(IDC_RM_NUMMER, "1001");
              d.Click(IDOK);
          }))
        .AnswerMessageBox(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nNummer, 1001u);
    EXPECT_EQ(dlg.m_nNadelAnzahl, CRapportMusterDlg::kUnbegrenzt);
    EXPECT_EQ(dlg.m_strFolge, CString("LO>"));
}

TEST_F(RapportDlgTest, ANewPatternRowIsEditedInPlace) {
    CRapportMusterDlg dlg;
    dlg.m_nNummer = 1000;
    dlg.m_nNadelAnzahl = 10;
    bool offen = false;
    int zelle = -1;
    ui::ModalScript script;
    script.Then(DialogStep("Rapportmuster", [&](ui::DialogDriver& d) {
        // The sequence is empty, so the table holds just the end item. The button inserts a
        // pattern row before it and opens the edit in the needle cell.
        d.Click(IDC_RM_NADELMUSTER);  // before the end item
        offen = ::IsWindowVisible(d.Item(IDC_RM_NADELN)) != FALSE;
        zelle = dlg.GetEditZelle();
        // The keys go to the edit one by one, so its filter is tested too: the x is dropped and
        // 101 remains, which reads LOL in the sequence.
        for (char c : std::string("1x01")) {
            QTest::keyClick(CWnd::FromHandle(d.Item(IDC_RM_NADELN))->GetWidget(), c);
        }
        // Return takes the typed text over into the row before OK builds the sequence.
        QTest::keyClick(CWnd::FromHandle(d.Item(IDC_RM_NADELN))->GetWidget(), Qt::Key_Return);
        d.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(offen);
    EXPECT_EQ(zelle, CRapportMusterDlg::kNadeln);
    EXPECT_EQ(dlg.m_strFolge, CString("LOL<"));
}

TEST_F(RapportDlgTest, TheTableTakesNoMoreThanAHundredRows) {
    std::string folge = "L";
    // Starting at 1 makes kMaxSaetze rows in all, since the first L is already there.
    for (int i = 1; i < CRapportMusterDlg::kMaxSaetze; ++i) {
        folge += "+L";
    }
    folge += "<";
    CRapportMusterDlg dlg;
    dlg.m_nNummer = 1000;
    dlg.m_strFolge = folge.c_str();
    // The count must be a limited one because the sequence ends with <, and large enough for a
    // hundred needles, or OK would refuse it.
    dlg.m_nNadelAnzahl = CRapportMusterDlg::kUnbegrenzt - 1;
    bool nadelmuster = true;
    ui::ModalScript script;
    script.Then(DialogStep("Rapportmuster", [&](ui::DialogDriver& d) {
        d.Select(IDC_RM_LISTE, 3);
        nadelmuster = Aktiv(d, IDC_RM_NADELMUSTER);
        // The table is full, so both insert buttons must have no effect; the size after OK is
        // still 100.
        d.Click(IDC_RM_NADELMUSTER);
        d.Click(IDC_RM_WIEDERHOLUNG);
        d.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(nadelmuster);
    EXPECT_EQ(dlg.GetSaetze().size(), 100u);
}

TEST_F(RapportDlgTest, CopyingARowAsksForItsNumberAndPutsItBeforeTheSelection) {
    CRapportMusterDlg dlg;
    dlg.m_nNummer = 1000;
    dlg.m_strFolge = "LL+OO<";
    dlg.m_nNadelAnzahl = 10;
    CString vorgabe;
    int auswahlDanach = -1;
    ui::ModalScript script;
    script.Then(DialogStep("Rapportmuster", [&](ui::DialogDriver& d) {
              d.Select(IDC_RM_LISTE, 1);
              // This click opens the copy dialog, whose step runs before the click returns. The
              // selection read on the next line is thus the one after the copy.
              d.Click(IDC_RM_KOPIEREN);
              auswahlDanach = int(::SendMessage(d.Item(IDC_RM_LISTE), LB_GETCURSEL, 0, 0));
              d.Click(IDOK);
          }))
        .Then(DialogStep("Datensatz kopieren", [&](ui::DialogDriver& d) {
            vorgabe = d.Text(IDC_DK_SATZ);
            // The suggested number is that of the selected row, 2. Number 3 is refused with a
            // message, and 1 copies "LL" in front of the selected "OO".
            d.SetText(IDC_DK_SATZ, "3");  // beyond the two rows: refused
            d.Click(IDOK);
            d.SetText(IDC_DK_SATZ, "1");
            d.Click(IDOK);
        }))
        .AnswerMessageBox(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(vorgabe, CString("2"));
    // The selection stays on "OO", which the copy has pushed from index 1 to index 2.
    EXPECT_EQ(auswahlDanach, 2);
    EXPECT_EQ(dlg.m_strFolge, CString("LL+LL+OO<"));
}

// Fills a document with two entries, the higher number first, so that a list in ascending order
// must have been sorted by the dialog.
class RapportVerzeichnisTest : public RapportDlgTest {
protected:
    void SetUp() override {
        RapportDlgTest::SetUp();
        Rapport(40000, "gross", "LO<", 65535);
        Rapport(1500, "klein", "L*2<", 8);
        // Cleared after filling, so that a set flag at the end of a test comes from the dialog.
        doc.SetModifiedFlag(FALSE);
    }
    // Puts the entry straight into the document without any of the dialog's checks. WORD leaves
    // room for numbers and counts up to 65535.
    void Rapport(WORD nummer, const char* name, const char* folge, WORD anzahl) {
        CEdit_Doc::RapportEintrag e;
        e.nummer = nummer;
        e.text1 = name;
        e.text2 = folge;
        e.anzahl = anzahl;
        doc.GetRapporte().push_back(e);
    }
    CEdit_Doc doc;
};

TEST_F(RapportVerzeichnisTest, ListsByNumberAndReturnsTheChosenOne) {
    CRapportVerzeichnisDlg dlg;
    dlg.SetDocument(&doc);
    dlg.SetRapportNummer(1500);
    std::vector<CString> zeilen;
    int auswahl = -1;
    ui::ModalScript script;
    script.Then(DialogStep("Rapportmuster Verzeichnis", [&](ui::DialogDriver& d) {
        zeilen = Zeilen(d, IDC_RV_LISTE);
        auswahl = int(::SendMessage(d.Item(IDC_RV_LISTE), LB_GETCURSEL, 0, 0));
        d.Select(IDC_RV_LISTE, 1);
        // The double click is sent to the parent as a notification and closes the dialog like OK.
        ui::NotifyParent(d.Item(IDC_RV_LISTE), LBN_DBLCLK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(zeilen, (std::vector<CString>{"01500", "40000"}));
    EXPECT_EQ(auswahl, 0);
    // Numbers above 32767 come back whole.
    EXPECT_EQ(dlg.GetRapportNummer(), 40000);
}

TEST_F(RapportVerzeichnisTest, WithoutADocumentOrSelectionNothingHappens) {
    CRapportVerzeichnisDlg dlg;
    // Starts with one entry, so that an empty list afterwards proves it was really read.
    std::vector<CString> zeilen{"x"};
    ui::ModalScript script;
    script.Then(DialogStep("Rapportmuster Verzeichnis", [&](ui::DialogDriver& d) {
        zeilen = Zeilen(d, IDC_RV_LISTE);
        // No message box or second dialog is prepared in the script, since these clicks must do
        // nothing without a document.
        d.Click(IDC_RV_BEARBEITEN);
        d.Click(IDC_RV_LOESCHEN);
        d.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(zeilen.empty());
    EXPECT_EQ(dlg.GetRapportNummer(), -1);
}

TEST_F(RapportVerzeichnisTest, NewDuplicateEditAndDelete) {
    CRapportVerzeichnisDlg dlg;
    dlg.SetDocument(&doc);
    CString wieder;
    std::vector<CString> danach;
    ui::ModalScript script;
    script.Then(DialogStep("Rapportmuster Verzeichnis", [&](ui::DialogDriver& d) {
              // New opens the pattern dialog, so the steps further down run before this click
              // returns. The list then holds 1500, 2000 and 40000, and index 0 is the old 1500,
              // which is deleted.
              d.Click(IDC_RV_NEU);
              d.Select(IDC_RV_LISTE, 0);
              d.Click(IDC_RV_LOESCHEN);
              danach = Zeilen(d, IDC_RV_LISTE);
              d.Click(IDCANCEL);
          }))
        .Then(DialogStep("Rapportmuster", [](ui::DialogDriver& d) {
            d.SetText(IDC_RM_NUMMER, "1500");
            d.SetText(IDC_RM_NAME, "ein sehr langer Name mit mehr als zwanzig");
            d.SetText(IDC_RM_NADELANZAHL, "5");
            d.Click(IDOK);
        }))
        .AnswerMessageBox(IDOK, "Rapportmuster <1500> existiert bereits!")
        .Then(DialogStep("Rapportmuster", [&](ui::DialogDriver& d) {
            // After the message about the duplicate the pattern dialog opens again with the values
            // entered. Only the number is changed here, yet name and count still arrive in the
            // document.
            wieder = d.Text(IDC_RM_NUMMER);
            d.SetText(IDC_RM_NUMMER, "2000");
            d.Click(IDOK);
        }))
        .AnswerMessageBox(IDYES, "Rapportmuster <1500> wirklich l\xF6schen?");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(wieder, CString("1500"));
    EXPECT_EQ(danach, (std::vector<CString>{"02000", "40000"}));
    ASSERT_EQ(doc.GetRapporte().size(), 2u);
    // The new entry is at the end of the document's list; the ascending order exists in the list
    // box alone.
    const CEdit_Doc::RapportEintrag& neu = doc.GetRapporte().back();
    EXPECT_EQ(neu.nummer, 2000);
    // The name is cut to 20 characters, which ends exactly after "Name".
    EXPECT_EQ(neu.text1, CString("ein sehr langer Name"));
    EXPECT_EQ(neu.anzahl, 5);
    // No rows were entered, so the sequence consists of its end mark alone.
    EXPECT_EQ(neu.text2, CString("<"));
    EXPECT_TRUE(doc.IsModified());
}

// Adds a profile in a temporary directory and a top-level window that serves as parent and records
// the commands it receives. Both must exist before the dialog, whose constructor reads the profile
// and creates its window.
class RapportDarstellungTest : public RapportDlgTest {
protected:
    void SetUp() override {
        RapportDlgTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        SetProgramProfileName((dir.path() + "/VezEzerevu8.ini").toUtf8().constData());
        ASSERT_TRUE(CreateTopLevel(view, 50, 50, 300, 200));
    }
    void TearDown() override {
        view.DestroyWindow();
        SetProgramProfileName("");
        RapportDlgTest::TearDown();
    }
    // Reads a stored value back; -99 marks a key that was never written. GetProfileInt returns an
    // unsigned value, so the cast is needed to get the negative number back.
    static int Wert(const char* key) { return int(GetProfileInt("RapportView", key, -99)); }

    QTemporaryDir dir;
    NoticeWnd view;
};

TEST_F(RapportDarstellungTest, ZuweisenStoresTheModesKeysAndAsksForARedraw) {
    WriteProfileInt("RapportView", "Nadelanzahl", 4);
    WriteProfileInt("RapportView", "RapportfarbeRGBR", 0x1FF);  // masked to a byte
    // The dialog is modeless: the constructor has already created the window, so no DoModal
    // follows. The test owns the object and deletes it at the end.
    auto* dlg = new CRapportDarstellungDlg(&view, TRUE);
    ASSERT_NE(dlg->m_hWnd, nullptr);
    EXPECT_TRUE(dlg->IsWindowVisible());
    EXPECT_TRUE(dlg->GetDlgItem(IDC_RD_BEIDSEITIG)->IsWindowVisible());
    EXPECT_EQ(dlg->m_nAnzahl, 4);
    // 0x1FF masked to a byte is 255. Green and blue have no key and take their default of 127.
    EXPECT_EQ(dlg->GetRapportFarbe(), RGB(0xFF, 127, 127));
    ui::DialogDriver d(dlg->m_hWnd);
    EXPECT_EQ(d.Text(IDC_RD_LABEL), CString("Nadelanzahl"));
    d.SetText(IDC_RD_ANZAHL, "7");
    d.Check(IDC_RD_BEIDSEITIG, BST_CHECKED);
    d.Check(IDC_RD_EINFARBIG, BST_UNCHECKED);
    d.Click(IDOK);
    // Gives commands posted to the parent time to arrive before view.commands is examined.
    Pump();
    EXPECT_EQ(Wert("Nadelanzahl"), 7);
    EXPECT_EQ(Wert("Beidseitig"), 1);
    EXPECT_EQ(Wert("RapportUni"), 0);
    EXPECT_EQ(Wert("RapportfarbeRGBR"), 255);
    EXPECT_EQ(Wert("RapportfarbeRGBG"), 127);
    // The needle mode leaves the key of the head mode alone.
    EXPECT_EQ(Wert("Kopfanzahl"), -99);
    // With the single-colour box cleared there is no common colour, which is reported as
    // COLORREF(-1).
    EXPECT_EQ(dlg->GetRapportFarbe(), COLORREF(-1));
    EXPECT_EQ(view.commands, (std::vector<WPARAM>{ID_RAPPORT_NEUZEICHNEN}));
    EXPECT_TRUE(dlg->IsWindowVisible());  // stays open
    d.Click(IDCANCEL);
    Pump();
    // Cancel tells the parent with a command instead of destroying the window, whose rectangle can
    // still be read below.
    EXPECT_EQ(view.commands.back(), WPARAM(ID_RAPPORTDARSTELLUNG));
    CRect fenster;
    // The rectangle has to be taken before DestroyWindow; the position stored in the profile is
    // then compared with it.
    dlg->GetWindowRect(&fenster);
    dlg->DestroyWindow();
    delete dlg;
    EXPECT_EQ(Wert("PositionX"), fenster.left);
    EXPECT_EQ(Wert("PositionY"), fenster.top);
}

TEST_F(RapportDarstellungTest, HeadModeUsesTheHeadCountWithoutBothSides) {
    WriteProfileInt("RapportView", "Kopfanzahl", 3);
    // Set to 1 on purpose: in head mode the box is hidden and the stored value must be ignored, so
    // the member stays 0.
    WriteProfileInt("RapportView", "Beidseitig", 1);
    CRapportDarstellungDlg dlg(&view, FALSE);
    EXPECT_FALSE(dlg.GetDlgItem(IDC_RD_BEIDSEITIG)->IsWindowVisible());
    EXPECT_EQ(dlg.m_nAnzahl, 3);
    EXPECT_EQ(dlg.m_bBeidseitig, 0);
    ui::DialogDriver d(dlg.m_hWnd);
    EXPECT_EQ(d.Text(IDC_RD_LABEL), CString("Kopfanzahl"));
    d.SetText(IDC_RD_ANZAHL, "9");
    d.Click(IDOK);
    EXPECT_EQ(Wert("Kopfanzahl"), 9);
    // The count goes to the key of its own mode, and the needle count remains unwritten.
    EXPECT_EQ(Wert("Nadelanzahl"), -99);
    // The dialog is a local object, so its window is destroyed here, before the object ends and
    // before TearDown destroys the parent.
    dlg.DestroyWindow();
}

}  // namespace
