// Dialog 109 and its lists: the free-number search, rows read and written,
// the head column's boxes, the copies between the lists, the results of
// DoModal and when the global file is rewritten.

#include "../../controls/ControlTestSupport.h"

#include "common/ProgramFolders.h"
#include "dialogs/kopfselektion/KoepfeHeaderCtrl.h"
#include "dialogs/kopfselektion/KopfSelektionDatei.h"
#include "dialogs/kopfselektion/KopfSelektionDlg.h"
#include "dialogs/kopfselektion/KopfSelektionListe.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/ui/controls/ControlWindow.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Tests the head-selection list first on its own, then inside the dialog. BaueListe and Belege set
// up a bare list for the tests of numbering, row editing and head boxes. The dialog tests fill
// m_Lokal and m_nNummer, queue a scripted step that works both lists, call DoModal, and then check
// its result, the members and the global file. The dialog reads that file in its constructor, so a
// test must put the file in place before it constructs one.
KopfSelektion Satz(int16_t nummer, const char* name, std::initializer_list<int> koepfe) {
    KopfSelektion satz;
    satz.nummer = nummer;
    // A name of 20 characters fills the field without a terminator; shorter ones are padded with
    // zeros, so records can be compared with memcmp.
    std::strncpy(satz.name, name, sizeof(satz.name));
    for (int kopf : koepfe) {
        satz.SetKopf(kopf, true);
    }
    return satz;
}

class KopfSelektionTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // Puts the global file into the temporary folder, so a dialog test begins without one.
        SetPfad(kPfadProgramm, CString(dir.path().toUtf8().constData()));
    }
    void TearDown() override {
        // The owner window exists in the tests that called BaueListe; the dialog tests leave it
        // uncreated.
        if (owner.m_hWnd != nullptr) {
            owner.DestroyWindow();
        }
        ResetPfade();
        ControlTest::TearDown();
    }
    // A bare list of the three columns in a window of its own.
    void BaueListe() {
        ASSERT_TRUE(CreateTopLevel(owner, 40, 40, 800, 300));
        ASSERT_TRUE(liste.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(5, 5, 795, 295), &owner, 40));
        liste.InsertColumn(0, "Nr.", LVCFMT_RIGHT, 30);
        liste.InsertColumn(1, "Bezeichnung", LVCFMT_LEFT, 130);
        // The hex escape gives the umlaut as one byte. It ends at the p, which is not a hex digit.
        liste.InsertColumn(2, "K\xF6pfe", LVCFMT_LEFT, 600);
    }
    // Appends a row with head 1 on for each number from von to bis. An upper end below the lower
    // one adds none, which the empty-list cases use with 0 and -1.
    void Belege(int von, int bis) {
        for (int n = von; n <= bis; ++n) {
            liste.SatzEinfuegen(-1, Satz(int16_t(n), "", {1}));
        }
    }
    std::string Datei() const { return (dir.path() + "/GlobalKopfSelekt.bin").toStdString(); }
    std::vector<char> DateiBytes() const {
        std::ifstream in(Datei(), std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    }
    // The cast result is dereferenced unchecked, so the ID must be that of one of the two lists.
    static CKopfSelektionListe& Liste(ui::DialogDriver& d, int id) {
        return *dynamic_cast<CKopfSelektionListe*>(CWnd::FromHandle(d.Item(id)));
    }
    // Sends the dialog the notification of a double-click on the focused row, without a mouse. The
    // row must be selected before.
    static void Doppelklick(ui::DialogDriver& d, int id) {
        NMLISTVIEW klick{};
        klick.iItem = Liste(d, id).GetFocusedItem();
        ui::NotifyParent(d.Item(id), klick.hdr, NM_DBLCLK);
    }

    QTemporaryDir dir;
    CWnd owner;
    CKopfSelektionListe liste;
};

TEST_F(KopfSelektionTest, TheFreeNumberSearch) {
    BaueListe();
    struct Fall {
        const char* name;
        int belegtVon;
        int belegtBis;
        int start;
        int frei;
    };
    // The search runs up from the start to 199 and then once more from 1. With 150 to 199 taken,
    // 150 finds nothing and wraps to 1; with 1 to 199 taken the answer is 0, for no free number. A
    // start above 199 is not limited: 250 is returned if no row has it.
    const Fall faelle[] = {
        {"an empty list gives the start", 0, -1, 5, 5},
        {"a start below 1 counts as 1", 0, -1, -3, 1},
        {"taken numbers are skipped", 1, 3, 1, 4},
        {"start 1 with 1 to 199 taken gives 0", 1, 199, 1, 0},
        {"start 150 with 150 to 199 taken wraps once to 1", 150, 199, 150, 1},
        {"start 150 with everything taken gives 0", 1, 199, 150, 0},
        {"a free number above 199 is kept", 1, 199, 250, 250},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        liste.DeleteAllItems();
        Belege(f.belegtVon, f.belegtBis);
        EXPECT_EQ(liste.FreieNummer(f.start), f.frei);
    }
}

TEST_F(KopfSelektionTest, RecordsKeepTheirNumberUnlessTakenAndRowsReadBack) {
    BaueListe();
    liste.SatzEinfuegen(-1, Satz(5, "ABCDEFGHIJKLMNOPQRST", {1, 9, 64}));
    EXPECT_EQ(liste.GetItemText(0, 0), CString("5"));
    EXPECT_EQ(liste.GetItemText(0, 1), CString("ABCDEFGHIJKLMNOPQRST"));
    CString koepfe = liste.GetItemText(0, 2);
    // One character for each head, with head h at index h - 1, so head 64 is at 63.
    ASSERT_EQ(koepfe.GetLength(), 64);
    EXPECT_EQ(koepfe[0], '1');
    EXPECT_EQ(koepfe[8], '1');
    EXPECT_EQ(koepfe[63], '1');
    // Remove returns how many characters it took out, so 3 means that no head besides 1, 9 and 64
    // is on.
    EXPECT_EQ(koepfe.Remove('1'), 3);
    // A copy of a taken number gets the next free one above it.
    EXPECT_EQ(liste.SatzEinfuegen(-1, Satz(5, "b", {2})), 1);
    EXPECT_EQ(liste.GetItemText(1, 0), CString("6"));

    KopfSelektion gelesen;
    ASSERT_TRUE(liste.ZeileLesen(0, gelesen));
    const KopfSelektion erwartet = Satz(5, "ABCDEFGHIJKLMNOPQRST", {1, 9, 64});
    EXPECT_EQ(std::memcmp(&gelesen, &erwartet, sizeof(KopfSelektion)), 0);
    // A row that does not exist is reported with FALSE.
    EXPECT_FALSE(liste.ZeileLesen(7, gelesen));

    // A head text of 70 characters is cut to 64; a short one switches the
    // missing heads off.
    liste.SetItemText(1, 2, CString('1', 70));
    ASSERT_TRUE(liste.ZeileLesen(1, gelesen));
    // Eight bytes of FF are all 64 heads; the six characters too many must not be written past the
    // mask.
    for (uint8_t byte : gelesen.maske) {
        EXPECT_EQ(byte, 0xFF);
    }
    liste.SetItemText(1, 2, "0001");
    ASSERT_TRUE(liste.ZeileLesen(1, gelesen));
    EXPECT_EQ(FirstActiveHead(gelesen), 4);
    // The fourth character is head 4, which is bit 3 of the first mask byte: 0x08.
    EXPECT_EQ(gelesen.maske[0], 0x08);
    for (int i = 1; i < 8; ++i) {
        EXPECT_EQ(gelesen.maske[i], 0);
    }
}

TEST_F(KopfSelektionTest, ANumberAbove199BecomesTheFirstFreeOrTheRowGoes) {
    BaueListe();
    Belege(1, 3);
    liste.SetItemText(1, 0, "250");
    liste.PruefeNummer(1);
    // Typing 250 over row 1 released its number 2. The rows left hold 1 and 3, so the first free
    // number is 2 again.
    EXPECT_EQ(liste.GetItemText(1, 0), CString("2"));
    // With 1 to 199 taken by the other rows the row goes.
    liste.DeleteAllItems();
    Belege(1, 199);
    // 250 is free and therefore accepted as a row beyond the 199, at index 199; the check of the
    // number comes in the next step.
    EXPECT_EQ(liste.SatzEinfuegen(-1, Satz(250, "", {1})), 199);
    EXPECT_EQ(liste.GetItemText(199, 0), CString("250"));
    liste.PruefeNummer(199);
    EXPECT_EQ(liste.GetItemCount(), 199);
    // The last row is number 199 again: the checked row was removed and the others kept their
    // places.
    EXPECT_EQ(liste.GetItemText(198, 0), CString("199"));
}

TEST_F(KopfSelektionTest, AFullListTakesNoNewRows) {
    BaueListe();
    Belege(1, 199);
    liste.AnEndeAnhaengen();
    liste.AmFokusEinfuegen();
    // Number 7 is taken and no other is free, so the record is refused with -1.
    EXPECT_EQ(liste.SatzEinfuegen(-1, Satz(7, "", {1})), -1);
    EXPECT_EQ(liste.GetItemCount(), 199);
}

TEST_F(KopfSelektionTest, AnEmptyRowIsAppendedOnlyAfterARowWithHeads) {
    BaueListe();
    liste.AnEndeAnhaengen();
    ASSERT_EQ(liste.GetItemCount(), 1);
    // The first row may be appended to an empty list, with its 64 heads off.
    EXPECT_EQ(liste.GetItemText(0, 2), CString('0', 64));
    liste.AnEndeAnhaengen();
    // The last row has no head on yet, so a second call adds nothing and empty rows cannot pile
    // up.
    EXPECT_EQ(liste.GetItemCount(), 1);
    // A text shorter than 64 characters is enough to count as a row with a head.
    liste.SetItemText(0, 2, "1");
    liste.AnEndeAnhaengen();
    EXPECT_EQ(liste.GetItemCount(), 2);
    EXPECT_EQ(liste.GetItemText(1, 0), CString("2"));
}

TEST_F(KopfSelektionTest, TheHeadBoxesLieRightToLeftAndAClickTogglesOne) {
    CKoepfeHeaderCtrl koepfe;
    // Width 652: usable 640, pitch 10, boxes 8 wide.
    const CRect zelle(100, 0, 752, 20);
    // Box of head h starts at left + 12 + (64 - h) * 10. Head 64 is at 100 + 12 = 112 and head 1
    // at 112 + 630 = 742.
    EXPECT_EQ(koepfe.KastenX(zelle.left, zelle.Width(), 64), 112);
    EXPECT_EQ(koepfe.KastenX(zelle.left, zelle.Width(), 1), 742);
    struct Fall {
        const char* name;
        int x;
        BOOL getroffen;
        int kopf;  // the head toggled
    };
    // The right edge still counts as a hit: 112 + 8 is 120. At 121 the click falls between two
    // boxes, as head 63 starts at 122.
    const Fall faelle[] = {
        {"head 64's box, left edge", 112, TRUE, 64},
        {"head 64's box, right edge", 120, TRUE, 64},
        {"the gap after head 64's box", 121, FALSE, 0},
        {"head 1's box", 745, TRUE, 1},
        {"left of every box", 105, FALSE, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CString text('0', 64);
        text.SetAt(0, 'x');  // anything but '1' becomes '1'
        const CString vorher = text;
        // The y of 500 lies far below the cell and is ignored: the column is found from x alone.
        EXPECT_EQ(koepfe.EditCell(zelle, CPoint(f.x, 500), text), f.getroffen);
        if (f.getroffen) {
            EXPECT_EQ(text[f.kopf - 1], f.kopf == 1 ? '1' : '1');
            // Puts the toggled character back, so the comparison below shows that no other
            // character was changed and that a miss changed nothing.
            text.SetAt(f.kopf - 1, vorher[f.kopf - 1]);
        }
        EXPECT_EQ(text, vorher);
    }
    // Only as many boxes as the text has characters.
    CString kurz("11");
    // x = 115 is where head 64 would be, but a text of two characters has boxes for heads 1 and 2.
    EXPECT_FALSE(koepfe.EditCell(zelle, CPoint(115, 10), kurz));
    EXPECT_TRUE(koepfe.EditCell(zelle, CPoint(745, 10), kurz));
    // Head 1 is the first character and was on, so 11 becomes 01.
    EXPECT_EQ(kurz, CString("01"));
}

TEST_F(KopfSelektionTest, DrawCellPaintsGreenOnAndGreyOffBoxesInAWhiteCell) {
    CKoepfeHeaderCtrl koepfe;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bild;
    ASSERT_TRUE(bild.CreateCompatibleBitmap(nullptr, 700, 30));
    CBitmap* alt = dc.SelectObject(&bild);
    // A colour that the cell does not use, so the last check can tell that nothing was drawn
    // beyond its right edge.
    dc.FillSolidRect(0, 0, 700, 30, RGB(10, 20, 30));
    CString text('0', 64);
    text.SetAt(0, '1');
    koepfe.DrawCell(&dc, CRect(0, 0, 652, 20), text);
    // The cell starts at x = 0, so head 1's box runs from 642 to 650 and head 64's from 12 to 20.
    // The points checked are inside them, on an outline and at 21, before head 63 starts at 22.
    EXPECT_EQ(dc.GetPixel(646, 10), RGB(0, 255, 0));      // head 1, inside its box
    EXPECT_EQ(dc.GetPixel(16, 10), RGB(128, 128, 128));   // head 64
    EXPECT_EQ(dc.GetPixel(12, 10), RGB(0, 0, 0));         // head 64's outline
    EXPECT_EQ(dc.GetPixel(21, 10), RGB(255, 255, 255));   // between two boxes
    EXPECT_EQ(dc.GetPixel(16, 1), RGB(255, 255, 255));    // above the boxes
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(0, 0, 0));           // the cell's frame
    EXPECT_EQ(dc.GetPixel(660, 10), RGB(10, 20, 30));     // outside the cell
    // A bitmap must not be destroyed while it is selected. bild is destroyed before dc here, so
    // the old bitmap goes back in first.
    dc.SelectObject(alt);
}

// What the caller gets back from one run of the dialog.
struct Lauf {
    INT_PTR ergebnis = 0;
    int nummer = 0;
    bool dateiGeschrieben = false;
};

TEST_F(KopfSelektionTest, TheFiveResultsAndWhenTheGlobalFileIsWritten) {
    struct Fall {
        const char* name;
        int knopf;  // 0: double-click in the local list
        INT_PTR ergebnis;
        int nummer;
        bool geschrieben;
    };
    // The number changes to 8 where the selected row is used; the other ways out leave the 3 the
    // dialog was given. Abbrechen is the one that writes no global file.
    const Fall faelle[] = {
        {"Auswahl verwenden", IDOK, IDOK, 8, true},
        {"a double-click in the local list", 0, IDOK, 8, true},
        {"Kopfschaltung entfernen", IDC_KS_ENTFERNEN, CKopfSelektionDlg::kEndeEntfernen, 3, true},
        {"Alle Koepfe einschalten", IDC_KS_ALLE_KOEPFE, CKopfSelektionDlg::kEndeAlleKoepfe, 3, true},
        {"Schliessen", IDC_KS_SCHLIESSEN, CKopfSelektionDlg::kEndeSchliessen, 3, true},
        {"Abbrechen", IDCANCEL, IDCANCEL, 3, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Removed for each case, so its existence afterwards speaks for this run alone.
        std::filesystem::remove(Datei());
        CKopfSelektionDlg dlg;
        dlg.m_Lokal.Add(Satz(3, "drei", {1}));
        dlg.m_Lokal.Add(Satz(8, "acht", {2}));
        dlg.m_nNummer = 3;
        // Without the flag the button IDC_KS_ENTFERNEN is disabled and its case could not be run.
        dlg.m_bKopfschaltung = 1;
        int vorgewaehlt = -1;
        ui::ModalScript script;
        script.Then(DialogStep("Kopfselektion", [&](ui::DialogDriver& d) {
            CKopfSelektionListe& lokal = Liste(d, IDC_KS_LOKAL);
            vorgewaehlt = lokal.GetFocusedItem();
            // Moves to the row with number 8, away from the preselected row 0 with number 3, so a
            // kept number and a chosen one can be told apart.
            lokal.SelectItem(1);
            if (f.knopf == 0) {
                Doppelklick(d, IDC_KS_LOKAL);
            } else {
                d.Click(f.knopf);
            }
        }));
        EXPECT_EQ(dlg.DoModal(), f.ergebnis);
        // Number 3 was found in the local list and its row focused on opening; -1 would mean that
        // the step did not run.
        EXPECT_EQ(vorgewaehlt, 0);
        EXPECT_EQ(dlg.m_nNummer, f.nummer);
        EXPECT_EQ(std::filesystem::exists(Datei()), f.geschrieben);
    }
}

TEST_F(KopfSelektionTest, CopiesBetweenTheListsGoToTheGlobalFile) {
    CKopfSelektionDlg dlg;
    dlg.m_Lokal.Add(Satz(4, "vier", {5}));
    // A record without heads, to show that the button copies it while a double-click does not.
    dlg.m_Lokal.Add(Satz(6, "ohne", {}));
    std::vector<int> global;
    ui::ModalScript script;
    script.Then(DialogStep("Kopfselektion", [&](ui::DialogDriver& d) {
        CKopfSelektionListe& lokal = Liste(d, IDC_KS_LOKAL);
        CKopfSelektionListe& glob = Liste(d, IDC_KS_GLOBAL);
        lokal.SelectItem(0);
        d.Click(IDC_KS_IN_GLOBAL);
        lokal.SelectItem(1);
        d.Click(IDC_KS_IN_GLOBAL);  // button 4 takes a row without heads
        // Both local rows have arrived in the global list: 2.
        global.push_back(glob.GetItemCount());
        // A double-click on a global row without heads takes nothing.
        glob.SelectItem(1);
        Doppelklick(d, IDC_KS_GLOBAL);
        // The double-click on the row without heads has added nothing, so the local list still has
        // 2 rows.
        global.push_back(lokal.GetItemCount());
        // With heads it is copied, renumbered past the taken 4.
        glob.SelectItem(0);
        Doppelklick(d, IDC_KS_GLOBAL);
        global.push_back(lokal.GetItemCount());
        // The copy of number 4 is the third local row. 4 is taken and 5 is the next free number,
        // so the list of results reads 2, 2, 3, 5.
        global.push_back(std::atoi(lokal.GetItemText(2, 0)));
        d.Click(IDC_KS_SCHLIESSEN);
    }));
    EXPECT_EQ(dlg.DoModal(), CKopfSelektionDlg::kEndeSchliessen);
    EXPECT_EQ(global, (std::vector<int>{2, 2, 3, 5}));
    EXPECT_EQ(dlg.m_Lokal.GetSize(), 3);
    // The global file holds the two copied records.
    CKopfSelektionArray gelesen;
    // Both records kept their numbers 4 and 6, as the global list was empty before.
    ASSERT_EQ(LadeKopfSelektionen(Datei().c_str(), gelesen), KopfDateiStatus::kGelesen);
    ASSERT_EQ(gelesen.GetSize(), 2);
    EXPECT_EQ(gelesen[0].nummer, 4);
    EXPECT_EQ(gelesen[1].nummer, 6);
    EXPECT_EQ(FirstActiveHead(gelesen[0]), 5);

    // The next run starts with them in its global list; Abbrechen after
    // edits leaves the file as it was.
    const std::vector<char> vorher = DateiBytes();
    CKopfSelektionDlg zweiter;
    // Checked before DoModal, since the constructor has already loaded the file.
    EXPECT_EQ(zweiter.m_Global.GetSize(), 2);
    ui::ModalScript abbrechen;
    abbrechen.Then(DialogStep("Kopfselektion", [&](ui::DialogDriver& d) {
        Liste(d, IDC_KS_GLOBAL).DeleteItem(0);
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(zweiter.DoModal(), IDCANCEL);
    // Compares the content, not the mere existence: the file is there either way, but saving after
    // the deletion would have left one record.
    EXPECT_EQ(DateiBytes(), vorher);
}

TEST_F(KopfSelektionTest, RowsThatCannotBeChosen) {
    struct Fall {
        const char* name;
        int16_t nummer;
        bool doppelklick;
        INT_PTR ergebnis;  // -2: the dialog stayed open (closed by the script)
        int gewaehlt;
    };
    // Number 0 closes the dialog neither way. 250 passes with a double-click but not with OK.
    const Fall faelle[] = {
        {"number 0 by double-click", 0, true, -2, 0},
        {"number 0 by OK", 0, false, -2, 0},
        {"number 250 from the file by double-click", 250, true, IDOK, 250},
        {"number 250 from the file by OK", 250, false, -2, 250},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CKopfSelektionDlg dlg;
        dlg.m_Lokal.Add(Satz(f.nummer, "x", {1}));
        // Differs from the expected 0 and 250, so the last check shows that the number is taken
        // over even where the dialog stays open.
        dlg.m_nNummer = 77;
        ui::ModalScript script;
        script.Then(DialogStep("Kopfselektion", [&](ui::DialogDriver& d) {
            CKopfSelektionListe& lokal = Liste(d, IDC_KS_LOKAL);
            if (f.nummer == 0) {
                // Written straight into the cell, because the free-number search raises a start
                // below 1 to 1.
                lokal.SetItemText(0, 0, "0");  // as typed: only numbers above 199 are checked
            }
            lokal.SelectItem(0);
            if (f.doppelklick) {
                Doppelklick(d, IDC_KS_LOKAL);
            } else {
                d.Click(IDOK);
            }
            // The dialog is still open in these cases, and DoModal would not return until
            // something closes it.
            if (f.ergebnis == -2) {
                d.Click(IDC_KS_SCHLIESSEN);
            }
        }));
        const INT_PTR ergebnis = dlg.DoModal();
        EXPECT_EQ(ergebnis, f.ergebnis == -2 ? CKopfSelektionDlg::kEndeSchliessen : f.ergebnis);
        EXPECT_EQ(dlg.m_nNummer, f.gewaehlt);
    }
}

TEST_F(KopfSelektionTest, ADamagedGlobalFileKeepsTheDialogFromShowing) {
    {
        // The stream lives in a block of its own, so the bytes are written and the file closed
        // before the dialog's constructor reads it.
        std::ofstream out(Datei(), std::ios::binary);
        const char bytes[] = {3, 0, 1, 0};  // count 3, no records
        out.write(bytes, sizeof(bytes));
    }
    CKopfSelektionDlg dlg;
    // The constructor notices the damage and remembers it; the message appears when DoModal is
    // called.
    EXPECT_FALSE(dlg.IsGeladen());
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK);
    // The result is -1, as for a dialog that could not be created. The script saw one window, the
    // message box, and no dialog.
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_EQ(script.Remaining(), 0u);
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(script.Seen()[0].kind, ui::ModalKind::MessageBox);
}

TEST_F(KopfSelektionTest, RemovingTheSwitchingNeedsTheFlag) {
    CKopfSelektionDlg dlg;
    dlg.m_bKopfschaltung = 0;
    // Starts as TRUE, so the check fails if the step does not run.
    BOOL aktiv = TRUE;
    ui::ModalScript script;
    script.Then(DialogStep("Kopfselektion", [&](ui::DialogDriver& d) {
        aktiv = ::IsWindowEnabled(d.Item(IDC_KS_ENTFERNEN));
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(aktiv);
}

}  // namespace

namespace {

TEST_F(KopfSelektionTest, DeleteInsertAndAClickBelowTheRowsEditTheList) {
    BaueListe();
    Belege(1, 3);
    Pump();
    liste.SelectItem(1);
    liste.SetFocus();
    QTest::keyClick(liste.GetWidget(), Qt::Key_Delete);
    // Row 1 with number 2 is gone and number 3 has moved up into its place.
    EXPECT_EQ(liste.GetItemCount(), 2);
    EXPECT_EQ(liste.GetItemText(1, 0), CString("3"));
    liste.SelectItem(0);
    QTest::keyClick(liste.GetWidget(), Qt::Key_Insert);
    ASSERT_EQ(liste.GetItemCount(), 3);
    EXPECT_EQ(liste.GetItemText(0, 0), CString("2"));  // the first free number, at the focused row
    EXPECT_EQ(liste.GetFocusedItem(), 0);
    // The last row has a head on: a click below the rows appends one.
    QWidget* viewport = qobject_cast<QAbstractScrollArea*>(liste.GetWidget())->viewport();
    // The point is below the three rows but inside the list. It is sent to the viewport, because a
    // Qt scroll area receives its mouse events there.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(50, 250));
    Pump();
    EXPECT_EQ(liste.GetItemCount(), 4);
    // 1, 2 and 3 are taken again after the insertion, so the appended row gets 4.
    EXPECT_EQ(liste.GetItemText(3, 0), CString("4"));
}

}  // namespace
