// The standard colours assignment dialog: rows per used needle, assigning
// by double click and by typed number, tables longer than the dialog and
// entries outside the table.

#include <string>

#include "../../controls/ProfilDialogTest.h"
#include "dialogs/farben/StandardfarbenDlg.h"
#include "platform/core/Profile.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/controls/ControlStyles.h"

namespace {

// The reader is handed over as a plain function pointer without any context, so its input and its
// record of the path have to be globals. SetUp resets both for each test.
int g_tabellenEintraege = 0;
std::string g_gelesenerPfad;

// A table whose entry k is colour number 1000 + k of table "S", grey k.
int FakeLeser(KopfFarbe* basis, KopfFarbeEx* erweitert, const char* pfad) {
    g_gelesenerPfad = pfad;
    // At most 99 entries are written, whatever the wanted count, since the next offsets would lie
    // beyond the last entry. The return value is not capped: a count of 120 writes 99 entries and
    // still reports 120.
    for (int k = 1; k <= g_tabellenEintraege && k <= 99; ++k) {
        BYTE* d = k <= 19 ? basis->data() + 2 + 6 * k : erweitert->data() + 12 + 6 * (k - 20);
        const int nummer = 1000 + k;
        // Numbers above 255 need both bytes: 1003 is stored as 235 followed by 3, because 3 * 256
        // + 235 = 1003.
        d[0] = BYTE(nummer & 0xFF);
        d[1] = BYTE(nummer >> 8);
        d[2] = 'S';
        d[3] = d[4] = d[5] = BYTE(k);
    }
    return g_tabellenEintraege;
}

class StandardfarbenTest : public ProfilDialogTest {
protected:
    void SetUp() override {
        ProfilDialogTest::SetUp();
        CStandardfarbenDlg::SetTabellenLeser(&FakeLeser);
        g_tabellenEintraege = 30;
        g_gelesenerPfad.clear();
    }
    void TearDown() override {
        // Removes the class-wide reader so that later tests do not run with FakeLeser.
        CStandardfarbenDlg::SetTabellenLeser(nullptr);
        ProfilDialogTest::TearDown();
    }
    // A design using the needles, needle n in colour number 100 + n of "M".
    static void Vorbereiten(CStandardfarbenDlg& dlg, std::initializer_list<int> nadeln) {
        NadelFarbe farben[CStandardfarbenDlg::kEintraege];
        for (int k = 0; k < CStandardfarbenDlg::kEintraege; ++k) {
            // Index k belongs to needle k + 1, so needle 3 has number 103 and the colour 200/3/0.
            // The green part repeats the needle number, which makes a wrong row easy to recognise.
            farben[k] = NadelFarbe{uint16_t(100 + k + 1), 'M', BYTE(200), BYTE(k + 1), BYTE(0)};
        }
        dlg.SetMusterFarben(farben);
        for (int n : nadeln) {
            dlg.GetZuordnung().AddStartNadel(n, nullptr, n);
        }
    }
    static void Doppelklick(CStandardfarbenDlg& dlg, CListBox& liste, int id, int zeile) {
        // The notification names the list but no row, so the row has to be selected first, as a
        // real double click would do.
        liste.SetCurSel(zeile);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, LBN_DBLCLK), reinterpret_cast<LPARAM>(liste.m_hWnd));
    }
    static std::vector<int> Zuordnung(CStandardfarbenDlg& dlg) {
        std::vector<int> werte;
        int nadel = 0;
        int alt = 0;
        int eintrag = 0;
        // Begin goes back to the first entry and its result guards against an empty list; GetNext
        // then ends the loop when no entry is left. Only the third value, the assigned standard
        // entry, is collected.
        for (BOOL w = dlg.GetZuordnung().Begin(); w && dlg.GetZuordnung().GetNext(&nadel, &alt, &eintrag);) {
            werte.push_back(eintrag);
        }
        return werte;
    }
};

TEST_F(StandardfarbenTest, EveryUsedNeedleGetsARowAssignedToTheSameEntry) {
    CStandardfarbenDlg dlg;
    Vorbereiten(dlg, {1, 3, 7});
    Run(dlg, [&](ui::DialogDriver& d) {
        ASSERT_EQ(dlg.m_muster.GetCount(), 3);
        CString zeile;
        dlg.m_muster.GetText(1, zeile);
        // A row is one text of two lines: above, the needle with its design colour, and below, the
        // standard entry assigned to it. Number and colour are separated by tabs.
        EXPECT_EQ(zeile, CString("N 3\tM 0103\t200/3/0\nN 3\tS 1003\t3/3/3"));
        EXPECT_EQ(dlg.m_standard.GetCount(), 30);
        EXPECT_EQ(dlg.m_muster.GetCurSel(), 0);
        // Only the part after the last backslash is shown, although the reader receives the whole
        // path.
        EXPECT_EQ(d.Text(IDC_SF_DATEI), CString("StandardFarben.nft"));
        d.Click(IDOK);
    });
    EXPECT_EQ(g_gelesenerPfad, "C:\\VuqStart\\NadelFarbTabelle\\StandardFarben.nft") << "the default file";
    EXPECT_EQ(Zuordnung(dlg), (std::vector<int>{1, 3, 7}));
}

TEST_F(StandardfarbenTest, ADoubleClickedStandardRowIsAssignedToTheSelectedDesignRow) {
    WriteProfileString("VUQ FARBEN WIN", "StandardUebernehmenFile", "/tabellen/Meine.nft");
    CStandardfarbenDlg dlg;
    Vorbereiten(dlg, {1, 3, 7});
    Run(dlg, [&](ui::DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SF_DATEI), CString("/tabellen/Meine.nft")) << "no backslash: the whole path";
        // Rows count from 0 and entries from 1: design row 2 is needle 7, and standard row 4 is
        // entry 5, so the last assignment changes from 7 to 5.
        dlg.m_muster.SetCurSel(2);
        Doppelklick(dlg, dlg.m_standard, IDC_SF_STANDARD, 4);
        d.Click(IDOK);
    });
    EXPECT_EQ(Zuordnung(dlg), (std::vector<int>{1, 3, 5}));
}

TEST_F(StandardfarbenTest, ATypedNumberIsAssignedAndZuweisenFirstOnlyEndsTheTyping) {
    struct Fall {
        const char* name;
        const char* text;
        int erwartet;
    };
    // Text without digits and the text "0" both lead to no valid entry, as entries start at 1, so
    // needle 3 keeps its entry 3.
    const Fall faelle[] = {
        {"leading letters dropped", "x12", 12},
        {"no digits", "abc", 3},
        {"zero", "0", 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStandardfarbenDlg dlg;
        Vorbereiten(dlg, {1, 3});
        const INT_PTR result = Run(dlg, [&](ui::DialogDriver& d) {
            // A double click in the design list opens the edit, filled with the entry assigned so
            // far.
            Doppelklick(dlg, dlg.m_muster, IDC_SF_MUSTER, 1);
            EXPECT_TRUE(dlg.IstEditOffen());
            EXPECT_EQ(d.Text(IDC_SF_EDIT), CString("3"));
            d.SetText(IDC_SF_EDIT, f.text);
            // While the edit is open, OK takes over the typed number and closes just the edit; the
            // selected row stays. The second OK closes the dialog.
            d.Click(IDOK);
            EXPECT_FALSE(dlg.IstEditOffen());
            EXPECT_EQ(dlg.m_muster.GetCurSel(), 1);
            d.Click(IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(Zuordnung(dlg), (std::vector<int>{1, f.erwartet}));
    }
}

TEST_F(StandardfarbenTest, ATypedEntryAboveTheStandardCountLeavesTheAssignment) {
    CStandardfarbenDlg dlg;
    Vorbereiten(dlg, {1, 3});
    Run(dlg, [&](ui::DialogDriver& d) {
        Doppelklick(dlg, dlg.m_muster, IDC_SF_MUSTER, 1);
        // The table has 30 entries here, so 150 names none of them and needle 3 stays with entry
        // 3.
        d.SetText(IDC_SF_EDIT, "150");
        d.Click(IDOK);
        d.Click(IDOK);
    });
    EXPECT_EQ(Zuordnung(dlg), (std::vector<int>{1, 3}));
}

TEST_F(StandardfarbenTest, ATableOfMoreEntriesIsTakenUpToEntry99) {
    g_tabellenEintraege = 120;
    CStandardfarbenDlg dlg;
    Vorbereiten(dlg, {1});
    Run(dlg, [&](ui::DialogDriver& d) {
        EXPECT_EQ(dlg.m_standard.GetCount(), 99);
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.GetStandardAnzahl(), 99);
    NadelFarbe farben[CStandardfarbenDlg::kEintraege];
    EXPECT_EQ(dlg.GetStandardFarben(farben), 99);
    EXPECT_EQ(farben[0].nummer, 1001);
    // The array counts from 0, so entry 99 is at index 98 and carries the number 1000 + 99.
    EXPECT_EQ(farben[98].nummer, 1099) << "entry 99 is the last taken";
}

TEST_F(StandardfarbenTest, AnUnreadableTableShowsItsNameOverTheOldColours) {
    // A count of 0 is how the reader reports a table it could not read.
    g_tabellenEintraege = 0;
    WriteProfileString("VUQ FARBEN WIN", "StandardUebernehmenFile", "D:\\fehlt\\Kaputt.nft");
    CStandardfarbenDlg dlg;
    Vorbereiten(dlg, {2});
    Run(dlg, [&](ui::DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SF_DATEI), CString("Kaputt.nft"));
        EXPECT_EQ(dlg.m_standard.GetCount(), 99) << "the design's colours stay the standard";
        d.Click(IDCANCEL);
    });
    // The dialog keeps the full path, although it displayed the bare name and was cancelled.
    EXPECT_EQ(dlg.GetStandardDatei(), CString("D:\\fehlt\\Kaputt.nft"));
    // The colour is taken from the last field of the row text, and the missing blue part counts as
    // 0.
    EXPECT_EQ(CStandardfarbenDlg::TextFarbe("N 1\tS 0001\t10/20"), RGB(10, 20, 0));
}

}  // namespace
